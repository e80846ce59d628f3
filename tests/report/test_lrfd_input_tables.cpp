// The LRFD tables of the input echo, line by line against hand-worked
// values: two dead loads of 1000 and 500 lbs and a live load of 200 lbs
// (with a uniform profile), a combination 1.25 DL + 1.75 LL (horizontal
// force 1.25*1500 + 1.75*200 = 2225) and one of live load alone; then the
// narrow report, the batter transform, the SI headings and the thrust list.
#include "analysis/lrfd_loads.h"
#include "base/analysis_state.h"
#include "report/lrfd_input_tables.h"
#include "support/echo_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using ketra_test::Expect_Lines;
using Lines = std::vector<std::string>;

namespace {

// Load type codes: a group of type 1 is echoed as "Dead Load (DL)" and of type 2 as "Live Load
// (LL)". The same codes are the first index of rd_Load_Factor, so each factor lines up with the DL
// or LL column of the factor summary.
constexpr int DL = 1;
constexpr int LL = 2;

// Builds the rule lines and title indents of the expected report from a count, so that a heading
// of 80 dashes reads as fn_Dashes(80) and not as a long literal.
std::string fn_Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }
std::string fn_Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Combination names are expected padded with blanks to 256 characters wherever the report prints
// them, so "Strength I" becomes 10 letters and 246 blanks. A longer name would be cut to 256 by
// resize.
std::string fn_Name256(std::string c) {
    c.resize(256, ' ');
    return c;
}

// Gives every test here the shared state S, Start and Report_Lines, which are used after the
// writer has run.
class LRFD_Input_Tables : public ketra_test::Report_Writer_Test {
protected:
    // The loads and combinations of the header comment.
    void Set_Loads(int i_Units) {
        // Start comes first so that every load and combination set after it belongs to the run
        // being written. BatterTransform depends on this when it calls Set_Loads again for its
        // second run.
        Start(i_Units);
        // Groups are numbered from 1, while the arrays H, M, V and T are read at j - 1. The DL
        // totals come to H 1000 + 500 = 1500, M 20000 + 10000 = 30000 and V 50000 + 30000 = 80000,
        // with a count of 2.
        S.Num_LRFD_Loads = 3;
        const double H[] = {1000.0, 500.0, 200.0};
        const double M[] = {20000.0, 10000.0, 4000.0};
        const double V[] = {50000.0, 30000.0, 10000.0};
        const int T[] = {DL, DL, LL};
        for (int j = 1; j <= 3; ++j) {
            S.i_LRFD_Load_Type(j) = T[j - 1];
            S.rd_LRFD_H(j) = H[j - 1];
            S.rd_LRFD_M(j) = M[j - 1];
            S.rd_LRFD_V(j) = V[j - 1];
        }
        // Only group 3 gets a profile: two points at depths 0 and 10 of 5 lb/inch each. Groups 1
        // and 2 are expected with 0 in the "Number of Dist. Lds." column.
        S.Num_LRFD_Dist_Points(3) = 2;
        S.X_LRFD_Dist_bph(1, 3) = 0.0;
        S.rd_LRFD_Dist_Load(1, 3) = 5.0;
        S.X_LRFD_Dist_bph(2, 3) = 10.0;
        S.rd_LRFD_Dist_Load(2, 3) = 5.0;
        // Combination 2 sets only an LL factor. Its DL cell is expected as "--", and its loads are
        // 1.6 * 200 = 320, 1.6 * 4000 = 6400 and 1.6 * 10000 = 16000.
        S.Num_LRFD_Combinations = 2;
        S.rd_Load_Factor(DL, 1) = 1.25;
        S.rd_Load_Factor(LL, 1) = 1.75;
        S.rd_Phi_Flexure(1) = 0.75;
        S.rd_Phi_Shear(1) = 0.9;
        S.c_Combination_Name(1) = "Strength I";
        S.rd_Load_Factor(LL, 2) = 1.6;
        S.rd_Phi_Flexure(2) = 0.9;
        S.rd_Phi_Shear(2) = 0.75;
        S.c_Combination_Name(2) = "Live only";
    }
};

// The 13 rows of the totals table with the dead and live load totals.
Lines fn_Totals_Rows() {
    const char* Texts[] = {"Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)",
                           "Wind Loads    (W)", "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)",
                           "Live Roof    (Lr)", "Rain Loads   (Rn)", "Snow Loads   (Sn)", "Temperature  (Tm)",
                           "Special      (Sp)"};
    Lines R;
    R.push_back(std::string(Texts[0]) + "       1500.00      30000.00      80000.00         2");
    R.push_back(std::string(Texts[1]) + "        200.00       4000.00      10000.00         1");
    // Types 3 to 13 (EQ to Sp) have no groups, so they are expected with zero forces and a count
    // of 0. Texts[t - 1] keeps the row order the same as the Texts order.
    for (int t = 3; t <= 13; ++t) R.push_back(std::string(Texts[t - 1]) + "          0.00          0.00          0.00         0");
    return R;
}

TEST_F(LRFD_Input_Tables, WholeTablesOfAUSRun) {
    Set_Loads(i_USCS);
    Write_LRFD_Load_Tables();
    // A load type with no factor in a combination prints as this 7-column cell. c_Others repeats
    // it for the 11 types EQ to Sp, which neither combination sets.
    const std::string c_No_Factor = "    -- ";
    std::string c_Others;
    for (int t = 3; t <= 13; ++t) c_Others += c_No_Factor;
    Lines E = {
        "",
        fn_Dashes(80),
        fn_Blanks(19) + "Unfactored Loading Groups for LRFD Analysis",
        fn_Dashes(80),
        "",
        "Number of Loading Groups = 3",
        "",
        "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ",
        "Group          Type            lbs         in-lbs          lbs       Dist. Lds. ",
        "-----  -----------------  ------------  ------------  ------------  ------------",
        "   1    Dead Load   (DL)       1000.00      20000.00      50000.00        0",
        "   2    Dead Load   (DL)        500.00      10000.00      30000.00        0",
        "   3    Live Load   (LL)        200.00       4000.00      10000.00        2",
        "",
        "",
        "Number of Distributed Loading Points Input for Load Group 3 = 2",
        "",
        "Point           Depth          Distributed Load",
        "                  ft               lb/inch   ",
        "-----     ----------------     ----------------",
        "   1                 0.00                 5.00",
        "   2                10.00                 5.00",
        "",
        "",
        "Totals of Unfactored Loads by Load Type for LRFD Analyses:",
        fn_Dashes(58),
        "",
        "Number of Defined Unfactored Load Cases = 3",
        "",
        "This table presents the sum of unfactored pile-head loads for each load type.",
        "",
        "      Load         Horiz. Force     Moment      Axial Force    Number of ",
        "      Type              lbs         in-lbs         lbs           Loads   ",
        "-----------------  ------------  ------------  ------------  ------------",
    };
    // The totals rows come straight after the heading of the unfactored totals table.
    for (const std::string& c : fn_Totals_Rows()) E.push_back(c);
    // The factor summary, the factored loads of each combination, their totals and the sorted
    // thrust list. The list is ascending, so 16000 (combination 2) comes before 117500
    // (combination 1).
    const Lines E2 = {
        "",
        "",
        "",
        fn_Dashes(77),
        "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ",
        fn_Dashes(77),
        "",
        "Number of Factored Load Combinations = 2",
        "",
        "Summary of Load and Resistance Factors:",
        fn_Dashes(39),
        "",
        " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   "
        "V Rf   Name",
        "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
        "----   ---------------------",
        "  1    1.25   1.75" + c_Others + "   0.75   0.90   " + fn_Name256("Strength I"),
        "  2 " + c_No_Factor + "   1.60" + c_Others + "   0.90   0.75   " + fn_Name256("Live only"),
        "",
        "",
        "",
        fn_Dashes(78),
        fn_Blanks(18) + "Computed Factored Loads for LRFD Analyses",
        fn_Dashes(78),
        "",
        "Factored Load Combination No. 1",
        fn_Dashes(33),
        "",
        "Load Combination Name = " + fn_Name256("Strength I"),
        "",
        "Structural Resistance Factor for Flexure = 0.750",
        "Structural Resistance Factor for Shear   = 0.900",
        "",
        "Factored Load =  1.25*DL + 1.75*LL ",
        "",
        "Factored Horizontal Force =                  2225.00 lbs",   // 1.25*1500 + 1.75*200
        "Factored Vertical Force   =                117500.00 lbs",   // 1.25*80000 + 1.75*10000
        "Factored Moment           =                 44500.00 in-lbs",  // 1.25*30000 + 1.75*4000
        "",
        "Factored Load Combination No. 2",
        fn_Dashes(33),
        "",
        "Load Combination Name = " + fn_Name256("Live only"),
        "",
        "Structural Resistance Factor for Flexure = 0.900",
        "Structural Resistance Factor for Shear   = 0.750",
        "",
        "Factored Load =  + 1.60*LL ",
        "",
        "Factored Horizontal Force =                   320.00 lbs",
        "Factored Vertical Force   =                 16000.00 lbs",
        "Factored Moment           =                  6400.00 in-lbs",
        "",
        "",
        "Totals of Factored Loads by Load Combination:",
        fn_Dashes(45),
        "",
        "",
        "      Load             Factored           Factored           Factored      ",
        "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ",
        "     Number               lbs              in-lbs               lbs        ",
        "----------------   ----------------   ----------------   ----------------   "
        "--------------------------------------------------------------",
        "        1                   2225.00           44500.00          117500.00   " + fn_Name256("Strength I"),
        "        2                    320.00            6400.00           16000.00   " + fn_Name256("Live only"),
        "",
        "",
        "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:",
        fn_Dashes(66),
        "",
        "Number of Unique Axial Thrust Values = 2",
        "",
        "Number   Factored Axial Thrust",
        "------   ---------------------",
        "   1       16000.000",
        "   2      117500.000",
    };
    // Both parts are joined and compared line for line against the whole report, so an extra or
    // missing blank line anywhere fails the test.
    E.insert(E.end(), E2.begin(), E2.end());
    Expect_Lines(Report_Lines(), E);

    // What the analysis takes from the tables: the factored head loads and
    // the thrust levels in kips, with the level of each combination.
    EXPECT_EQ(S.rd_Factored_H(1), 2225.0);
    // The thrust levels are the factored axial forces divided by 1000: 16000 gives 16.0 and 117500
    // gives 117.5. Each combination is mapped to the rank of its own thrust in the sorted list, so
    // combination 1 gets 2 and combination 2 gets 1.
    EXPECT_EQ(S.Num_Thrust_Levels, 2);
    EXPECT_EQ(S.rd_Thrust_Level(1), 16.0);
    EXPECT_EQ(S.rd_Thrust_Level(2), 117.5);
    EXPECT_EQ(S.i_Combination_Thrust_Index(1), 2);
    EXPECT_EQ(S.i_Combination_Thrust_Index(2), 1);
}

// Returns the position of the first line equal to c, or R.size() when there is none. EXPECT_EQ
// against R.size() therefore checks that a line is absent, and EXPECT_NE checks that it is
// present.
std::size_t fn_Index(const Lines& R, const std::string& c) {
    return static_cast<std::size_t>(std::find(R.begin(), R.end(), c) - R.begin());
}

// The narrow report leaves out the factor summary and the name column of
// the factored totals.
TEST_F(LRFD_Input_Tables, NarrowReport) {
    Set_Loads(i_USCS);
    S.b_NarrowReport = true;
    Write_LRFD_Load_Tables();
    const Lines R = Report_Lines();
    // In the narrow report the factor summary is absent altogether.
    EXPECT_EQ(fn_Index(R, "Summary of Load and Resistance Factors:"), R.size());
    const std::size_t k = fn_Index(R, "Totals of Factored Loads by Load Combination:");
    // E holds 11 lines, so k + 10 < R.size() is what keeps the slice k .. k + 11 inside R.
    ASSERT_LT(k + 10, R.size());
    const Lines E = {
        "Totals of Factored Loads by Load Combination:",
        fn_Dashes(45),
        "",
        "",
        "      Load             Factored           Factored           Factored    ",
        "   Combination       Horiz. Force          Moment           Vert. Force  ",
        "     Number               lbs              in-lbs               lbs      ",
        "----------------   ----------------   ----------------   ----------------",
        "        1                   2225.00           44500.00          117500.00",
        "        2                    320.00            6400.00           16000.00",
        "",
    };
    // The narrow totals table is expected without the name column and without the trailing blanks
    // that the wide headings carry.
    Expect_Lines(Lines(R.begin() + static_cast<long>(k), R.begin() + static_cast<long>(k + E.size())), E);
    // With the summary gone, the combination count is followed by four blank lines and then the
    // 78-dash rule above "Computed Factored Loads".
    const std::size_t n = fn_Index(R, "Number of Factored Load Combinations = 2");
    ASSERT_LT(n + 5, R.size());
    EXPECT_EQ(R[n + 1], "");
    EXPECT_EQ(R[n + 2], "");
    EXPECT_EQ(R[n + 3], "");
    EXPECT_EQ(R[n + 4], "");
    EXPECT_EQ(R[n + 5], fn_Dashes(78));
}

// A batter of 10 degrees turns H = 1000, V = 0 into a shear of
// 1000 cos 10 = 984.81 and an axial force of -1000 sin 10 = -173.65; a
// batter of 0.5e-6 rad gives no transform table.
TEST_F(LRFD_Input_Tables, BatterTransform) {
    // One DL group with only H = 1000 and a factor of 1.0 gives factored loads H 1000, M 0 and V
    // 0. The run is in SI units, which the kN headings further down check.
    Start(i_SI);
    S.Num_LRFD_Loads = 1;
    S.i_LRFD_Load_Type(1) = DL;
    S.rd_LRFD_H(1) = 1000.0;
    S.Num_LRFD_Combinations = 1;
    S.rd_Load_Factor(DL, 1) = 1.0;
    S.rd_Phi_Flexure(1) = 0.75;
    S.rd_Phi_Shear(1) = 0.75;
    S.c_Combination_Name(1) = "Battered";
    // Ten degrees in radians, which the table converts back and prints as 10.000 degrees.
    S.rd_Pile_Batter = 10.0 * 3.141592653589793 / 180.0;
    Write_LRFD_Load_Tables();
    const Lines R = Report_Lines();
    const std::size_t k = fn_Index(R, "Factored Loads Transformed for Pile Batter by Load Combination:");
    // E has 27 lines, so k + 26 < R.size() keeps the slice inside R.
    ASSERT_LT(k + 26, R.size());
    const Lines E = {
        "Factored Loads Transformed for Pile Batter by Load Combination:",
        fn_Dashes(63),
        "",
        "Horizontal and vertical loads are transformed into transverse shear and axial loads",
        "using the following:",
        "",
        "Pile PileBatter =  10.000 degrees",
        "",
        "Transformation Matrix and Equations:",
        "",
        "   T(1,1) =  Cos(PileBatter) =   0.9848",
        "   T(1,2) = Sin(PileBatter) =   0.1736",
        "",
        "   T(2,1) = -Sin(PileBatter) =  -0.1736",
        "   T(2,2) = Cos(PileBatter) =   0.9848",
        "",
        "",
        "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force",
        "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force",
        "",
        "",
        "      Load             Factored           Factored          Factored",
        "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ",
        "----------------   ----------------   ----------------   ----------------   "
        "--------------------------------------------------------------",
        "        1                    984.81               0.00            -173.65" + fn_Name256("Battered"),
        "",
        "",
    };
    // The transformed row: shear 1000 * cos 10 = 984.81 and axial 1000 * -sin 10 = -173.65, with
    // the moment left at 0.
    Expect_Lines(Lines(R.begin() + static_cast<long>(k), R.begin() + static_cast<long>(k + E.size())), E);
    // The factored totals before it show the forces as summed.
    EXPECT_NE(fn_Index(R, "        1                   1000.00               0.00               0.00   " +
                              fn_Name256("Battered")),
              R.size());
    // SI headings.
    EXPECT_NE(fn_Index(R, "Group          Type            kN           kN-m           kN        Dist. Lds. "), R.size());
    EXPECT_NE(fn_Index(R, "      Type              kN           kN-M           kN           Loads   "), R.size());
    EXPECT_NE(fn_Index(R, "     Number               kN                kN-m                kN         "), R.size());
    EXPECT_NE(fn_Index(R, "Factored Horizontal Force =                  1000.00 kN"), R.size());
    EXPECT_NE(fn_Index(R, "Factored Moment           =                     0.00 kN-m"), R.size());
    // The thrust list, printed with three decimals, holds the transformed axial force -173.648
    // rather than the summed vertical force of 0.
    EXPECT_NE(fn_Index(R, "   1        -173.648"), R.size()) << "the thrust list holds the axial force";

    // A second run in the same test, with the full loads of Set_Loads and a batter of only 0.5e-6
    // rad.
    Set_Loads(i_USCS);
    S.rd_Pile_Batter = 0.5e-6;
    Write_LRFD_Load_Tables();
    const Lines R2 = Report_Lines();
    // A batter this small writes no transform table, and the factored horizontal force keeps its
    // summed value of 1.25 * 1500 + 1.75 * 200 = 2225.
    EXPECT_EQ(fn_Index(R2, "Factored Loads Transformed for Pile Batter by Load Combination:"), R2.size());
    EXPECT_EQ(S.rd_Factored_H(1), 2225.0);
}

// Factored axial forces 5000, 3000 and 5000 lbs: the list 3000, 5000, the
// thrust levels 3 and 5 kips and the indices 2, 1, 2.
TEST_F(LRFD_Input_Tables, DistinctThrusts) {
    // A vertical load of 1000 times the factors 5, 3 and 5 gives 5000, 3000 and 5000. The
    // duplicate 5000 is listed once, so two unique values remain.
    Start(i_USCS);
    S.Num_LRFD_Loads = 1;
    S.i_LRFD_Load_Type(1) = DL;
    S.rd_LRFD_V(1) = 1000.0;
    S.Num_LRFD_Combinations = 3;
    const double f[] = {5.0, 3.0, 5.0};
    for (int i = 1; i <= 3; ++i) S.rd_Load_Factor(DL, i) = f[i - 1];
    Write_LRFD_Load_Tables();
    const Lines R = Report_Lines();
    const std::size_t k = fn_Index(R, "Number of Unique Axial Thrust Values = 2");
    ASSERT_LT(k + 5, R.size());
    EXPECT_EQ(R[k + 3], "------   ---------------------");
    EXPECT_EQ(R[k + 4], "   1        3000.000");
    EXPECT_EQ(R[k + 5], "   2        5000.000");
    // The thrust list is the last thing written: no line follows its second entry.
    EXPECT_EQ(R.size(), k + 6);
    EXPECT_EQ(S.Num_Unique_LRFD_Thrusts, 2);
    EXPECT_EQ(S.Num_Thrust_Levels, 2);
    EXPECT_EQ(S.rd_Thrust_Level(1), 3.0);
    EXPECT_EQ(S.rd_Thrust_Level(2), 5.0);
    EXPECT_EQ(S.i_Combination_Thrust_Index(1), 2);
    EXPECT_EQ(S.i_Combination_Thrust_Index(2), 1);
    EXPECT_EQ(S.i_Combination_Thrust_Index(3), 2);
}

}  // namespace
