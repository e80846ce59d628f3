// Bar circles, square strand patterns and the tendon table, against
// positions and table rows worked out by hand.
#include "section/bar_layouts.h"

#include "base/analysis_state.h"
#include "base/run_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Point = std::pair<double, double>;

// Reads the whole file in binary mode, so the CR LF line ends the report writes are kept; the
// error-block expectations below compare against "\r\n" and depend on this.
std::string fn_Read_File(const std::filesystem::path& c_Path) {
    std::ifstream f(c_Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Each test starts from a cleared analysis state, with its own report file open and two coordinate
// tables that the layout routines fill through 1-based indexes.
class BarLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Analysis_State();
        // The test name plus a random number makes the file name differ between tests and between
        // runs, so two tests do not write to one report.
        c_Report_Path_ = std::filesystem::temp_directory_path() /
                         (std::string("ketra_bar_layouts_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                          std::to_string(std::random_device{}()) + ".out");
        Reopen_Report();
    }
    void TearDown() override {
        Files.Report.Close();
        std::filesystem::remove(c_Report_Path_);
    }
    // Closes before opening, so a test can call this again to start a fresh report for each case,
    // as the error-table test does after clearing the state.
    void Reopen_Report() {
        Files.Report.Close();
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
    }
    // Closes the report before reading it back, so a test that still needs to write afterwards
    // must call Reopen_Report first.
    std::string fn_Report() {
        Files.Report.Close();
        return fn_Read_File(c_Report_Path_);
    }
    // Tables prefilled with a mark, to see which entries a routine writes.
    void Mark_Tables() {
        // 99 is not a coordinate any case here produces, so a 99 shows an entry the routine left
        // alone and a 0 shows an entry it cleared.
        X.Fill(99.0);
        Y.Fill(99.0);
    }
    // Only the first P.size() entries are checked; table entry k holds vector element k - 1.
    void Expect_Points(const std::vector<Point>& P, double rd_Tol = 1e-12) {
        for (std::size_t i = 0; i < P.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            SCOPED_TRACE("point " + std::to_string(k));
            EXPECT_NEAR(X(k), P[i].first, rd_Tol);
            EXPECT_NEAR(Y(k), P[i].second, rd_Tol);
        }
    }

    // Value-initialised, so entries a routine never touches read 0 until Mark_Tables fills them.
    Bar_Coordinates X{};
    Bar_Coordinates Y{};
    std::filesystem::path c_Report_Path_;
};

// ---------------------------------------------------------------------------
// Bar circles.

TEST_F(BarLayouts, SingleBarsAtEqualAnglesOnTheBarCircle) {
    // D = 30, cover 3, d = 1: R = (30 - 1)/2 - 3 = 11.5; sin 60 R = 9.959292143521045.
    const double R = 11.5;
    const double h = 9.959292143521045;
    // n bundles of one bar each, with the expected centres in table order.
    struct Case {
        int n;
        std::vector<Point> P;
    };
    // Bundles start on the +x axis and step 360/n degrees counterclockwise; for n = 6 the second
    // bar sits at 60 degrees, at (R cos 60, R sin 60) = (5.75, h).
    const std::vector<Case> Cases = {
        {1, {{0.0, 0.0}}},                                               // one bar: the centre
        {2, {{R, 0.0}, {-R, 0.0}}},
        {4, {{R, 0.0}, {0.0, R}, {-R, 0.0}, {0.0, -R}}},
        {6, {{R, 0.0}, {R / 2, h}, {-R / 2, h}, {-R, 0.0}, {-R / 2, -h}, {R / 2, -h}}},
    };
    // Each case marks the tables again, so a value left over from the previous case cannot pass as
    // a result of this one.
    for (const Case& c : Cases) {
        SCOPED_TRACE("bundles " + std::to_string(c.n));
        Mark_Tables();
        double d = 1.0;
        bool b_Done = false;
        // The bar diameter is passed by reference because the routine may rewrite it (see the test
        // of diameters beyond 100).
        Autoposition_Bars_Circle(X, Y, 30.0, 3.0, d, c.n, 1, b_Done);
        EXPECT_TRUE(b_Done);
        EXPECT_EQ(S.IERR, 0);
        Expect_Points(c.P);
        // The circle routine zeroes every entry after the last bar, up to Max_Bars, and does not
        // leave the 99 mark there.
        for (int k = c.n + 1; k <= Max_Bars; ++k) {
            ASSERT_EQ(X(k), 0.0) << k;  // the rest is cleared
            ASSERT_EQ(Y(k), 0.0) << k;
        }
    }
    // Valid input writes nothing to the report.
    EXPECT_EQ(fn_Report(), "");
}

TEST_F(BarLayouts, BundlesOfTwoAndThreeBarsTouch) {
    const double R = 11.5;
    const double d = 1.0;
    // Two bars, one bundle: side by side at the centre, whatever R.
    {
        Mark_Tables();
        double rd_d = d;
        bool b_Done = false;
        Autoposition_Bars_Circle(X, Y, 30.0, 3.0, rd_d, 1, 2, b_Done);
        // With a single bundle the two bars sit at +-d/2 on the x axis, 1 in apart for d = 1.
        Expect_Points({{-0.5, 0.0}, {0.5, 0.0}});
        EXPECT_EQ(X(3), 0.0);
    }
    // Bundles of two on four angles: the pair straddles the bundle's angle,
    // on radius R, the arc between the two centres equal to one diameter.
    {
        Mark_Tables();
        double rd_d = d;
        bool b_Done = false;
        Autoposition_Bars_Circle(X, Y, 30.0, 3.0, rd_d, 4, 2, b_Done);
        for (int b = 1; b <= 4; ++b) {
            SCOPED_TRACE("bundle " + std::to_string(b));
            // The angle of each bar of pair b; bars 2b-1 and 2b belong to bundle b.
            const double a1 = std::atan2(Y(2 * b - 1), X(2 * b - 1));
            const double a2 = std::atan2(Y(2 * b), X(2 * b));
            EXPECT_NEAR(std::hypot(X(2 * b - 1), Y(2 * b - 1)), R, 1e-12);
            EXPECT_NEAR(std::hypot(X(2 * b), Y(2 * b)), R, 1e-12);
            // std::remainder wraps the angle difference into [-pi, pi], so a pair that straddles
            // the +x axis (for example -0.0435 and +0.0435 rad) is not read as almost 2 pi apart;
            // the angle times R is the arc length, which must equal d.
            EXPECT_NEAR(std::remainder(a2 - a1, 2 * M_PI) * R, d, 1e-12);
            // The direction of the sum of the two position vectors is the pair's mid-angle, which
            // must be bundle b's angle of (b - 1) x 90 degrees.
            const double rd_Mid = std::atan2(Y(2 * b - 1) + Y(2 * b), X(2 * b - 1) + X(2 * b));
            EXPECT_NEAR(std::remainder(rd_Mid - (b - 1) * M_PI / 2, 2 * M_PI), 0.0, 1e-12);
        }
        EXPECT_EQ(X(9), 0.0);
    }
    // Bundles of three, one bundle: the third bar sits d sin 60 inside the
    // circle on the bundle's angle, close to touching the other two.
    {
        Mark_Tables();
        double rd_d = d;
        bool b_Done = false;
        Autoposition_Bars_Circle(X, Y, 30.0, 3.0, rd_d, 1, 3, b_Done);
        // 0.5 / 11.5 = 0.04348 rad, half the arc of one 1 in diameter; the outer bars sit at
        // +-that angle and the third on the x axis at 11.5 - 0.866 = 10.634.
        const double rd_Half = 0.5 / R;  // half the angle of one diameter
        Expect_Points({{R * std::cos(rd_Half), -R * std::sin(rd_Half)},
                       {R * std::cos(rd_Half), R * std::sin(rd_Half)},
                       {R - 0.8660254037844386, 0.0}});
        // Only within 1 %, because the two outer bars are spaced along the arc and not along the
        // chord, so they do not touch exactly.
        EXPECT_NEAR(std::hypot(X(3) - X(1), Y(3) - Y(1)), d, 0.01 * d);
        EXPECT_EQ(X(4), 0.0);
    }
}

TEST_F(BarLayouts, CircleErrorsWriteTheirBlocksAndSetTheStopCode) {
    // Each case gives its inputs, the stop code expected afterwards, the expected value of the
    // done flag and the error numbers expected in the report, in order.
    struct Case {
        std::string_view c_Why;
        double D, cover, d;
        int n, per;
        int i_IERR;
        bool b_Done;
        std::vector<int> i_Blocks;  // runtime error numbers written, in order
    };
    // The stop code is 200 plus the last block's number: cover -1 writes 41, no bundle 42 and 5
    // bars per bundle 43, so the code kept is 243. Only the two cases with a bad diameter report
    // that the layout was not done.
    const std::vector<Case> Cases = {
        {"bar wider than the pile", 10.0, 1.0, 11.0, 4, 1, 239, false, {39}},
        {"pile diameter of zero", 0.0, 1.0, 0.0, 4, 1, 240, false, {40}},
        {"negative pile diameter and bar", -5.0, 1.0, -6.0, 4, 1, 240, false, {40}},
        {"cover of zero", 30.0, 0.0, 1.0, 4, 1, 241, true, {41}},
        {"no bundle", 30.0, 3.0, 1.0, 0, 1, 242, true, {42}},
        {"301 bundles", 30.0, 3.0, 1.0, 301, 1, 242, true, {42}},
        {"more bars than the tables hold", 30.0, 3.0, 1.0, 150, 3, 242, true, {42}},
        {"four bars per bundle", 30.0, 3.0, 1.0, 4, 4, 243, true, {43}},
        {"no bar per bundle", 30.0, 3.0, 1.0, 4, 0, 243, true, {43}},
        {"circle radius zero", 30.0, 14.5, 1.0, 4, 1, 244, true, {44}},
        {"several: the last one is kept", 30.0, -1.0, 1.0, 0, 5, 243, true, {41, 42, 43}},
    };
    // Indexed by error number minus 39, so block 39 is the first message and block 44 the last.
    const std::vector<std::string> c_Problems = {
        "Problem:  Input rebar diameter is greater than pile diameter.",
        "Problem:  Input pile diameter is less than zero.",
        "Problem:  Clear cover over rebar is less than zero.",
        "Problem:  Number of bar bundles is less than zero or greater than 300.",
        "Problem:  Number of bars per bundle is less than zero or greater than 3.",
        "Problem:  Computed diameter of rebar circle is less than or equal to zero."};
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.c_Why));
        // Clearing the state and reopening the report per case keeps the stop code and the report
        // text limited to this case.
        Clear_Analysis_State();
        Reopen_Report();
        Mark_Tables();
        double d = c.d;
        // The flag starts opposite to its expected value, so the test can only pass if the routine
        // sets the flag itself.
        bool b_Done = !c.b_Done;
        Autoposition_Bars_Circle(X, Y, c.D, c.cover, d, c.n, c.per, b_Done);
        EXPECT_EQ(S.IERR, c.i_IERR);
        EXPECT_EQ(b_Done, c.b_Done);
        std::string c_Expected;
        for (int N : c.i_Blocks) {
            // Blocks 39 and 40 end with "Correct the pile geometry data." and blocks 41 to 44 with
            // "Correct pile geometry data."; each heading is followed by three blank-line CR LFs.
            const std::string c_Solution =
                N <= 40 ? "Solution: Correct the pile geometry data." : "Solution: Correct pile geometry data.";
            c_Expected += "**** RUNTIME ERROR NO. " + std::to_string(N) + " ****\r\n\r\n\r\n" +
                          c_Problems[static_cast<std::size_t>(N - 39)] + "\r\n" + c_Solution + "\r\n\r\n";
        }
        EXPECT_EQ(fn_Report(), c_Expected);
        // Counts the layout refuses place no bar.
        if (c.i_IERR == 242 || c.i_IERR == 243) {
            for (int k = 1; k <= Max_Bars; ++k) ASSERT_EQ(X(k), 0.0) << k;
        }
    }
}

// Cover 0 raises stop code 241 yet still lays the bars out on R = (30 - 1)/2 - 0 = 14.5.
TEST_F(BarLayouts, ACoverOfZeroStillPlacesTheBars) {
    double d = 1.0;
    bool b_Done = false;
    Autoposition_Bars_Circle(X, Y, 30.0, 0.0, d, 4, 1, b_Done);
    EXPECT_EQ(S.IERR, 241);
    EXPECT_TRUE(b_Done);
    Expect_Points({{14.5, 0.0}, {0.0, 14.5}, {-14.5, 0.0}, {0.0, -14.5}});
}

// The diameter 150 comes back as 0, so the radius is (400 - 0)/2 - 10 = 190 and no error code is
// set.
TEST_F(BarLayouts, BarDiameterBeyondOneHundredIsTakenAsZero) {
    double d = 150.0;
    bool b_Done = false;
    Autoposition_Bars_Circle(X, Y, 400.0, 10.0, d, 2, 1, b_Done);
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(S.IERR, 0);
    Expect_Points({{190.0, 0.0}, {-190.0, 0.0}});  // R = 400/2 - 10
}

// ---------------------------------------------------------------------------
// Square strand patterns. W = 20, cover 2, d = 1: a = (20 - 1)/2 - 2 = 7.5.

TEST_F(BarLayouts, SquarePatternsForEveryRemainderOfFour) {
    // Half the distance between strand rows: the centres of the corner strands lie at (+-a, +-a).
    constexpr double a = 7.5;
    struct Case {
        int N;
        int i_Routine;
        std::vector<Point> P;
    };
    // Order is counterclockwise from the bottom-left corner: bottom row, right side, top row, left
    // side. Odd counts append the centre strand last.
    const std::vector<Point> Eight = {{-a, -a}, {0, -a}, {a, -a}, {a, 0}, {a, a}, {0, a}, {-a, a}, {-a, 0}};
    std::vector<Point> Nine = Eight;
    Nine.push_back({0, 0});
    // Ten strands: routine 1 rows of 4 and sides of 1, routine 2 rows of 3
    // and sides of 2 (spacing 2a/3 = 5, the right side shifted up).
    const std::vector<Point> Ten_1 = {{-a, -a}, {-2.5, -a}, {2.5, -a}, {a, -a}, {a, 0},
                                      {a, a},   {2.5, a},   {-2.5, a}, {-a, a}, {-a, 0}};
    const std::vector<Point> Ten_2 = {{-a, -a}, {0, -a}, {a, -a}, {a, 0},  {a, 5},
                                      {a, a},   {0, a},  {-a, a}, {-a, 0}, {-a, -5}};
    std::vector<Point> Eleven_1 = Ten_1;
    Eleven_1.push_back({0, 0});
    std::vector<Point> Eleven_2 = Ten_2;
    Eleven_2.push_back({0, 0});
    const std::vector<Point> Twelve = {{-a, -a}, {-2.5, -a}, {2.5, -a}, {a, -a}, {a, 0},  {a, 5},
                                       {a, a},   {2.5, a},   {-2.5, a}, {-a, a}, {-a, 0}, {-a, -5}};
    // Sixteen: rows of 5, sides of 3 at spacing 2a/4 = 3.75, centred.
    const std::vector<Point> Sixteen = {{-a, -a},   {-3.75, -a}, {0, -a}, {3.75, -a}, {a, -a}, {a, -3.75},
                                        {a, 0},     {a, 3.75},   {a, a},  {3.75, a},  {0, a},  {-3.75, a},
                                        {-a, a},    {-a, 3.75},  {-a, 0}, {-a, -3.75}};
    const std::vector<Point> Four = {{-a, -a}, {a, -a}, {a, a}, {-a, a}};
    std::vector<Point> Five = Four;
    Five.push_back({0, 0});
    // For six strands, routine 1 puts the extra pair mid-row on bottom and top, and routine 2 puts
    // it mid-side on right and left.
    const std::vector<Point> Six_1 = {{-a, -a}, {0, -a}, {a, -a}, {a, a}, {0, a}, {-a, a}};
    const std::vector<Point> Six_2 = {{-a, -a}, {a, -a}, {a, 0}, {a, a}, {-a, a}, {-a, 0}};
    std::vector<Point> Seven_1 = Six_1;
    Seven_1.push_back({0, 0});
    std::vector<Point> Seven_2 = Six_2;
    Seven_2.push_back({0, 0});
    const std::vector<Case> Cases = {
        {4, 1, Four},       {4, 2, Four},       {5, 1, Five},        {5, 2, Five},
        {6, 1, Six_1},      {6, 2, Six_2},      {7, 1, Seven_1},     {7, 2, Seven_2},
        {8, 1, Eight},      {8, 2, Eight},      {9, 1, Nine},        {9, 2, Nine},
        {10, 1, Ten_1},     {10, 2, Ten_2},     {11, 1, Eleven_1},   {11, 2, Eleven_2},
        {12, 1, Twelve},    {12, 2, Twelve},    {16, 1, Sixteen},    {16, 2, Sixteen},
        // Fewer than four strands: the centre, then a diagonal pair.
        {1, 1, {{0, 0}}},   {1, 2, {{0, 0}}},   {2, 1, {{-a, -a}, {a, a}}}, {2, 2, {{-a, -a}, {a, a}}},
        {3, 1, {{-a, -a}, {a, a}, {0, 0}}},     {3, 2, {{-a, -a}, {a, a}, {0, 0}}},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE("N = " + std::to_string(c.N) + ", routine " + std::to_string(c.i_Routine));
        // Guards the expectations themselves: each list must hold exactly N points.
        ASSERT_EQ(static_cast<int>(c.P.size()), c.N);
        Mark_Tables();
        bool b_Done = false;
        if (c.i_Routine == 1) {
            Autoposition_Strands_Square_1(X, Y, 20.0, 2.0, 1.0, c.N, b_Done);
        } else {
            Autoposition_Strands_Square_2(X, Y, 20.0, 2.0, 1.0, c.N, b_Done);
        }
        EXPECT_TRUE(b_Done);
        Expect_Points(c.P);
        // The square routines leave entry N + 1 holding its 99 mark, unlike the circle routine,
        // which zeroes the rest of the table.
        EXPECT_EQ(X(c.N + 1), 99.0);  // nothing written beyond N
        EXPECT_EQ(Y(c.N + 1), 99.0);
    }
    EXPECT_EQ(S.IERR, 0);
}

TEST_F(BarLayouts, SquarePatternsNeverWriteBeyondTheTables) {
    // Counts of zero, below zero or beyond the 300 entries of the tables are refused silently: no
    // exception, the done flag set, and entry 1 still holds the mark.
    for (int N : {0, -4, 301, 1000000}) {
        SCOPED_TRACE(N);
        Mark_Tables();
        bool b_Done = false;
        EXPECT_NO_THROW(Autoposition_Strands_Square_1(X, Y, 20.0, 2.0, 1.0, N, b_Done));
        EXPECT_NO_THROW(Autoposition_Strands_Square_2(X, Y, 20.0, 2.0, 1.0, N, b_Done));
        EXPECT_TRUE(b_Done);
        EXPECT_EQ(X(1), 99.0);
    }
    // 300 strands, the most the tables hold, fill them exactly.
    bool b_Done = false;
    Mark_Tables();
    // N equal to Max_Bars writes the last entry, so the limit is inclusive.
    Autoposition_Strands_Square_1(X, Y, 20.0, 2.0, 1.0, Max_Bars, b_Done);
    EXPECT_NE(X(Max_Bars), 99.0);
}

// ---------------------------------------------------------------------------
// Tendon table.

struct Tendon_Row {
    // Tendon type code, size code, diameter and area in inch units, fpu in psi, and the modulus
    // expected in a US run and in an SI run.
    int t, s;
    double d, A, fpu, E_US, E_SI;
};

// 38 rows: 7, 8, 5, 6, 6 and 6 sizes for types 0 to 5, the size codes in each type counting up
// from 0.
const std::vector<Tendon_Row> Tendon_Rows = {
    {0, 0, 0.34, 0.058, 250000, 28000, 193053204.0},   {0, 1, 0.25, 0.036, 250000, 28000, 193053204.0},
    {0, 2, 0.3125, 0.058, 250000, 28000, 193053204.0}, {0, 3, 0.375, 0.080, 250000, 28000, 193053204.0},
    {0, 4, 0.4375, 0.108, 250000, 28000, 193053204.0}, {0, 5, 0.5, 0.144, 250000, 28000, 193053204.0},
    {0, 6, 0.6, 0.216, 250000, 28000, 193053204.0},
    {1, 0, 0.34, 0.058, 270000, 28000, 193053204.0},   {1, 1, 0.375, 0.085, 270000, 28000, 193053204.0},
    {1, 2, 0.4375, 0.115, 270000, 28000, 193053204.0}, {1, 3, 0.5, 0.153, 270000, 28000, 193053204.0},
    {1, 4, 0.5, 0.167, 270000, 28000, 193053204.0},    {1, 5, 0.5625, 0.192, 270000, 28000, 193053204.0},
    {1, 6, 0.6, 0.217, 270000, 28000, 193053204.0},    {1, 7, 0.7, 0.294, 270000, 28000, 193053204.0},
    {2, 0, 0.375, 0.085, 300000, 28000, 193053204.0},  {2, 1, 0.438, 0.115, 300000, 28000, 193053204.0},
    {2, 2, 0.5, 0.153, 300000, 28000, 193053204.0},    {2, 3, 0.5, 0.167, 300000, 28000, 193053204.0},
    {2, 4, 0.6, 0.217, 300000, 28000, 193053204.0},
    {3, 0, 0.75, 0.442, 145000, 29000, 199947761.3},   {3, 1, 0.875, 0.601, 145000, 29000, 199947761.3},
    {3, 2, 1.0, 0.785, 145000, 29000, 199947761.3},    {3, 3, 1.125, 0.994, 145000, 29000, 199947761.3},
    {3, 4, 1.25, 1.227, 145000, 29000, 199947761.3},   {3, 5, 1.375, 1.485, 145000, 29000, 199947761.3},
    {4, 0, 0.75, 0.442, 160000, 29000, 199947761.3},   {4, 1, 0.875, 0.601, 160000, 29000, 199947761.3},
    {4, 2, 1.0, 0.785, 160000, 29000, 199947761.3},    {4, 3, 1.125, 0.994, 160000, 29000, 199947761.3},
    {4, 4, 1.25, 1.227, 160000, 29000, 199947761.3},   {4, 5, 1.375, 1.485, 160000, 29000, 199947761.3},
    {5, 0, 0.625, 0.28, 157000, 29000, 199947761.3},   {5, 1, 1.0, 0.85, 150000, 29000, 199947761.3},
    {5, 2, 1.0, 0.85, 160000, 29000, 199947761.3},     {5, 3, 1.25, 1.25, 150000, 29000, 199947761.3},
    {5, 4, 1.25, 1.25, 160000, 29000, 199947761.3},    {5, 5, 1.375, 1.58, 150000, 29000, 199947761.3},
};

// Each row is written to bar 7 of section 3: diameter to rd_Bar_A and area to rd_Bar_B, scaled in
// SI by 0.0254 and 0.0254 squared (for example, 0.5 in becomes 0.0127). Bar 6 must stay 0, so only
// the given bar is written.
TEST_F(BarLayouts, EveryTendonTableRowInBothUnitSystems) {
    for (int i_Units : {i_USCS, i_SI}) {
        for (const Tendon_Row& r : Tendon_Rows) {
            SCOPED_TRACE("units " + std::to_string(i_Units) + " type " + std::to_string(r.t) + " size " +
                         std::to_string(r.s));
            Clear_Analysis_State();
            S.IUNITS = i_Units;
            S.i_Section = 3;
            Set_Strand_Properties(7, r.t, r.s);
            const Section_Data& D = S.Section(3);
            const double f = i_Units == i_SI ? 0.0254 : 1.0;
            EXPECT_DOUBLE_EQ(D.rd_Bar_A(7), r.d * f);
            EXPECT_DOUBLE_EQ(D.rd_Bar_B(7), r.A * f * f);
            EXPECT_EQ(D.rd_Strand_Fpu, r.fpu);  // psi in both systems
            EXPECT_EQ(D.rd_Rebar_E, i_Units == i_SI ? r.E_SI : r.E_US);
            EXPECT_EQ(D.rd_Bar_A(6), 0.0);      // other strands untouched
        }
    }
    EXPECT_EQ(static_cast<int>(Tendon_Rows.size()), 38);
}

// Listed sizes run from 0 to the type's largest size; -1 and largest + 1 are not listed. Types
// outside 0 to 5 report -1 as their largest size and list no size.
TEST_F(BarLayouts, SizeCodesOfEachTendonType) {
    const int i_Largest[Num_Tendon_Types] = {6, 7, 4, 5, 5, 5};
    for (int t = 0; t < Num_Tendon_Types; ++t) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(fn_Tendon_Type_Listed(t));
        EXPECT_EQ(fn_Largest_Tendon_Size(t), i_Largest[t]);
        EXPECT_TRUE(fn_Tendon_Size_Listed(t, 0));
        EXPECT_TRUE(fn_Tendon_Size_Listed(t, i_Largest[t]));
        EXPECT_FALSE(fn_Tendon_Size_Listed(t, i_Largest[t] + 1));
        EXPECT_FALSE(fn_Tendon_Size_Listed(t, -1));
    }
    for (int t : {-1, 6, 100}) {
        EXPECT_FALSE(fn_Tendon_Type_Listed(t));
        EXPECT_EQ(fn_Largest_Tendon_Size(t), -1);
        EXPECT_FALSE(fn_Tendon_Size_Listed(t, 0));
    }
}

TEST_F(BarLayouts, CodesOutsideTheTableLeaveTheStrandUnchanged) {
    // The modulus and fpu expected after the call; a modulus of 5 means it must stay unchanged,
    // and any other value only means it must change.
    struct Case {
        int t, s;
        double rd_E;    // modulus afterwards: the type still sets it
        double rd_Fpu;  // fpu afterwards
    };
    // Strand 1 holds 1.0 / 2.0 and the section E 5 and fpu 7 before the call.
    for (int i_Units : {i_USCS, i_SI}) {
        // Types 6 and -1 change nothing. Type 1 with size 8 leaves the strand alone but still sets
        // the modulus and fpu 270000. Type 5 with size 6 sets the modulus but keeps fpu 7, as fpu
        // varies by size within type 5.
        for (const Case& c : {Case{6, 0, 5.0, 7.0}, Case{-1, 2, 5.0, 7.0}, Case{1, 8, 0.0, 270000.0},
                              Case{5, 6, 0.0, 7.0}}) {
            SCOPED_TRACE("units " + std::to_string(i_Units) + " type " + std::to_string(c.t) + " size " +
                         std::to_string(c.s));
            Clear_Analysis_State();
            S.IUNITS = i_Units;
            S.i_Section = 1;
            Section_Data& D = S.Section(1);
            D.rd_Bar_A(1) = 1.0;
            D.rd_Bar_B(1) = 2.0;
            D.rd_Rebar_E = 5.0;
            D.rd_Strand_Fpu = 7.0;
            Set_Strand_Properties(1, c.t, c.s);
            EXPECT_EQ(D.rd_Bar_A(1), 1.0);
            EXPECT_EQ(D.rd_Bar_B(1), 2.0);
            EXPECT_EQ(D.rd_Strand_Fpu, c.rd_Fpu);
            // The exact modulus a known type writes for an unlisted size is not checked, only that
            // the old value 5 was replaced.
            if (c.rd_E == 5.0) {
                EXPECT_EQ(D.rd_Rebar_E, 5.0);
            } else {
                EXPECT_NE(D.rd_Rebar_E, 5.0);
            }
        }
    }
}

}  // namespace
