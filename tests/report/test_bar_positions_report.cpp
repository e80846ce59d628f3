// Bars of a drilled shaft as the analysis uses them: the bar circle placed
// by the section driver with 1, 2 and 3 bars per bundle and the
// edge-to-edge spacing of neighbouring bundles; the bar table, the note and
// the smallest clear spacing of the report; the choice of the pair.
//
// Spacings are worked by hand on the circle of bar centres of radius
// R = (D - d)/2 - cover; a bar diameter d subtends beta = d / R there, the two
// outer bars of a bundle lie at +-beta/2 about its axis.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/unit_labels.h"
#include "report/bar_positions_report.h"
#include "report/section_report.h"
#include "section/section_driver.h"
#include "section/section_properties.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

std::string R12(std::string_view c) { return std::string(12 - c.size(), ' ') + std::string(c); }

class Bar_Positions : public ::testing::Test {
protected:
    Run_Folder D{"bar_positions"};

    void TearDown() override { Files.Report.Close(); }
    void Start(int i_Units) {
        Files.Report.Close();
        Clear_Analysis_State();
        S.IUNITS = i_Units;
        Set_Unit_Labels(i_Units);
        ASSERT_TRUE(Files.Report.Open((D.Path() / "r.out").string(), '.'));
        S.Num_Sections = 1;
        S.i_Section = 1;
        S.i_Sect_Units = i_Units;
    }
    std::vector<std::string> Report_Lines() {
        Files.Report.Close();
        return D.Lines("r.out");
    }
    // Work bars given one by one: diameter, area, centre.
    void Work_Bars(const std::vector<std::array<double, 4>>& Bars) {
        S.Num_Bars_Work = static_cast<int>(Bars.size());
        for (int i = 1; i <= S.Num_Bars_Work; ++i) {
            const auto& B = Bars[static_cast<std::size_t>(i - 1)];
            S.rd_Bar_Dia_Work(i) = B[0];
            S.rd_Bar_Area_Work(i) = B[1];
            S.rd_Bar_X_Work(i) = B[2];
            S.rd_Bar_Y_Work(i) = B[3];
        }
    }
};

// A 36 in drilled shaft with a circle of 12 (or 6) bars of 1 in, cover 3 in:
// R = (36 - 1)/2 - 3 = 14.5 in.
void Shaft_With_Circle(Section_Data& D, int n, int i_Per_Bundle, double rd_Offset) {
    D.i_Section_Type = i_Type_Drilled_Shaft;
    D.rd_Section_Length = 240.0;
    D.rd_Diameter = 36.0;
    D.rd_Fc = 4000.0;
    D.rd_Rebar_Fy = 60000.0;
    D.rd_Rebar_E = 29.0e6;
    D.b_Rebar_In_Circle = true;
    D.NumBars = n;
    D.i_Num_Bundles = n / i_Per_Bundle;
    D.Num_Bars_Per_Bundle = i_Per_Bundle;
    D.rd_Bar_Diameter = 1.0;
    D.rd_Bar_Area = 0.79;
    D.rd_Concrete_Cover = 3.0;
    D.rd_Cage_Offset = rd_Offset;
    D.rd_Aggregate_Size = 0.75;
}

TEST_F(Bar_Positions, EdgeToEdgeSpacingOfBundles) {
    constexpr double R = 14.5;
    constexpr double beta = 1.0 / R;
    const double pi = std::acos(-1.0);
    struct Case {
        int n;
        int i_Per_Bundle;
        double rd_Spacing;      // edge-to-edge spacing of the block
        double rd_Min_Spacing;  // smallest clear spacing of the report
        const char* c_Where;
    };
    const double rd_Inner = R - std::sqrt(3.0) / 2.0;  // third bar of a bundle, d sin 60 deg inside
    const std::vector<Case> Cases = {
        // 6 single bars 60 deg apart: |P1 P2| - d = 2 R sin 30 deg - 1 = 13.5
        {6, 1, 13.5, 13.5, "bars 1 and 2"},
        // 6 bundles of 2: bar 2 at +beta/2, bar 3 at 60 deg - beta/2:
        // 2 R sin((60 deg - beta)/2) - 1 = 12.625526
        {12, 2, 2.0 * R * std::sin((pi / 3.0 - beta) / 2.0) - 1.0, 2.0 * R * std::sin((pi / 3.0 - beta) / 2.0) - 1.0,
         "bars 2 and 3"},
        // 4 bundles of 3: bar 2 at +beta/2, bar 4 at 90 deg - beta/2:
        // 2 R sin((90 deg - beta)/2) - 1 = 18.786940; the inner bars 3 and 6
        // of neighbouring bundles are closer: sqrt(2) (R - sin 60 deg) - 1 =
        // 18.281352
        {12, 3, 2.0 * R * std::sin((pi / 2.0 - beta) / 2.0) - 1.0, std::sqrt(2.0) * rd_Inner - 1.0, "bars 2 and 4"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Where);
        Start(1);
        Shaft_With_Circle(S.Section(1), C.n, C.i_Per_Bundle, 0.0);
        Set_Up_Section_Analysis();
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.rd_Bar_Spacing, C.rd_Spacing, 1e-9);
        EXPECT_EQ(S.Num_Bars_Work, C.n);
        // The bundles really are touching pairs: bars 1 and 2 of a bundle of
        // two are one diameter apart, centre to centre.
        if (C.i_Per_Bundle == 2) {
            const double dx = S.rd_Bar_X_Work(2) - S.rd_Bar_X_Work(1);
            const double dy = S.rd_Bar_Y_Work(2) - S.rd_Bar_Y_Work(1);
            EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 2.0 * R * std::sin(beta / 2.0), 1e-12);
        }
        // The report's smallest clear spacing over all pairs (touching bars
        // of a bundle do not count).
        double s = 0.0;
        int i = 0;
        int j = 0;
        Find_Min_Bar_Spacing(s, i, j);
        EXPECT_NEAR(s, C.rd_Min_Spacing, 1e-9);
    }
}

// The cage offset moves the work bars, not the positions in the section
// record.
TEST_F(Bar_Positions, CageOffsetShiftsTheWorkBars) {
    Start(1);
    Shaft_With_Circle(S.Section(1), 6, 1, 1.5);
    Set_Up_Section_Analysis();
    ASSERT_EQ(S.IERR, 0);
    // Bar 1 on the +x axis at R = 14.5 in, lifted by 1.5 in.
    EXPECT_NEAR(S.rd_Bar_X_Work(1), 14.5, 1e-12);
    EXPECT_NEAR(S.rd_Bar_Y_Work(1), 1.5, 1e-12);
    EXPECT_NEAR(S.Section(1).rd_Bar_Y(1), 0.0, 1e-12);
    EXPECT_NEAR(S.rd_Bar_Y_Work(2) - S.Section(1).rd_Bar_Y(2), 1.5, 1e-12);
}

// Casing sections place the circle inside the casing: D - 2t.
TEST_F(Bar_Positions, CasingCircleInsideTheWall) {
    Start(1);
    Section_Data& D = S.Section(1);
    Shaft_With_Circle(D, 6, 1, 0.0);
    D.i_Section_Type = i_Type_Shaft_With_Casing;
    D.rd_Casing_Wall = 1.0;
    D.rd_Casing_Fy = 36000.0;
    D.rd_Casing_E = 29.0e6;
    Set_Up_Section_Analysis();
    ASSERT_EQ(S.IERR, 0);
    // R = (34 - 1)/2 - 3 = 13.5 in
    EXPECT_NEAR(S.rd_Bar_X_Work(1), 13.5, 1e-12);
    EXPECT_NEAR(S.rd_Bar_Spacing, 13.5 - 1.0, 1e-9);
}

// Three listed bars at (0, 10), (0, -10), (5, 1): clear distances 19,
// sqrt(106) - 1 = 9.295630 and sqrt(146) - 1 = 11.083046; the ratio to an
// aggregate of 0.75 in is 12.39.
TEST_F(Bar_Positions, ReportOfListedBars) {
    Start(1);
    Work_Bars({{1.0, 0.79, 0.0, 10.0}, {1.0, 0.79, 0.0, -10.0}, {1.0, 0.79, 5.0, 1.0}});
    S.rd_Aggregate_Work = 0.75;
    Find_Min_Bar_Spacing(S.rd_Min_Bar_Spacing, S.i_Min_Spacing_Bar_1, S.i_Min_Spacing_Bar_2);
    Write_Bar_Positions();
    const std::vector<std::string> c_Expected = {
        "Reinforcing Bar Dimensions and Positions Used in Computations:",
        "",
        "     Bar          Bar Diam.      Bar Area          X              Y     ",
        "    Number         inches         sq. in.        inches         inches  ",
        "  ----------     ----------     ----------     ----------     ----------",
        "      1        " + R12("1.000000") + "   " + R12("0.790000") + "   " + R12("0.00000") + "   " + R12("10.000000"),
        "      2        " + R12("1.000000") + "   " + R12("0.790000") + "   " + R12("0.00000") + "   " + R12("-10.000000"),
        "      3        " + R12("1.000000") + "   " + R12("0.790000") + "   " + R12("5.000000") + "   " + R12("1.000000"),
        "",
        "",
        "NOTE: The positions of the above rebars were input by the user",
        "",
        "Minimum spacing between any two bars not equal to zero =  9.296 inches",
        "between bars 1 and 3.",
        "",
        "Ratio of bar spacing to maximum aggregate size = 12.39",
        "",
    };
    EXPECT_EQ(Report_Lines(), c_Expected);
}

TEST_F(Bar_Positions, EdgeCasesOfTheReport) {
    struct Case {
        const char* c_What;
        int i_Units;
        std::vector<std::array<double, 4>> Bars;
        double rd_Aggregate;
        std::vector<std::string> c_Tail;  // the last lines of the report
        bool b_Heading;
    };
    const std::vector<Case> Cases = {
        {"one bar: table and note, no spacing", 1, {{1.0, 0.79, 5.0e-06, 2.0}}, 0.75,
         {"      1        " + R12("1.000000") + "   " + R12("0.790000") + "   " + R12("0.00000") + "   " +
              R12("2.000000"),
          "", "", "NOTE: The positions of the above rebars were input by the user", ""},
         true},
        {"aggregate size 0: no ratio line", 1, {{1.0, 0.79, 0.0, 3.0}, {1.0, 0.79, 0.0, -3.0}}, 0.0,
         {"Minimum spacing between any two bars not equal to zero =  5.000 inches", "between bars 1 and 2.", ""},
         true},
        {"SI spacing 0.05 m in millimetres", 2, {{0.02, 0.0003, 0.0, 0.035}, {0.02, 0.0003, 0.0, -0.035}}, 0.0,
         {"Minimum spacing between any two bars not equal to zero =  50.00 millimeters", "between bars 1 and 2.", ""},
         true},
        {"unit code neither 1 nor 2: no heading, millimetres", 0, {{0.02, 0.0003, 0.0, 0.035},
                                                                    {0.02, 0.0003, 0.0, -0.035}},
         0.0, {"Minimum spacing between any two bars not equal to zero =  50.00 millimeters", "between bars 1 and 2.", ""},
         false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        Start(C.i_Units);
        Work_Bars(C.Bars);
        S.rd_Aggregate_Work = C.rd_Aggregate;
        Find_Min_Bar_Spacing(S.rd_Min_Bar_Spacing, S.i_Min_Spacing_Bar_1, S.i_Min_Spacing_Bar_2);
        Write_Bar_Positions();
        const std::vector<std::string> c_Lines = Report_Lines();
        ASSERT_GE(c_Lines.size(), C.c_Tail.size());
        const std::vector<std::string> c_Tail(c_Lines.end() - static_cast<long>(C.c_Tail.size()), c_Lines.end());
        EXPECT_EQ(c_Tail, C.c_Tail);
        EXPECT_EQ(c_Lines.front() == "Reinforcing Bar Dimensions and Positions Used in Computations:", C.b_Heading);
    }
}

TEST_F(Bar_Positions, NoBarsNoReport) {
    Start(1);
    S.Num_Bars_Work = 0;
    Write_Bar_Positions();
    EXPECT_TRUE(Report_Lines().empty());
}

TEST_F(Bar_Positions, ChoiceOfThePair) {
    struct Case {
        const char* c_What;
        std::vector<std::array<double, 4>> Bars;
        double rd_Spacing;
        int i_First;
        int i_Second;
    };
    const std::vector<Case> Cases = {
        {"fewer than two bars", {{1.0, 1.0, 0.0, 0.0}}, 0.0, 1, 1},
        // bars 1 and 2 touch (clear 0); 1-3: 4 - 1 = 3; 2-3: 3 - 1 = 2
        {"touching bars do not count", {{1.0, 1.0, 0.0, 0.0}, {1.0, 1.0, 1.0, 0.0}, {1.0, 1.0, 4.0, 0.0}}, 2.0, 2, 3},
        // equal clear distances: the first pair in the scan is kept
        {"ties keep the first pair", {{1.0, 1.0, 0.0, 0.0}, {1.0, 1.0, 3.0, 0.0}, {1.0, 1.0, 6.0, 0.0}}, 2.0, 1, 2},
        // every pair touches or overlaps: the clear distance of bars 1 and 2
        {"no pair apart: bars 1 and 2", {{1.0, 1.0, 0.0, 0.0}, {1.0, 1.0, 0.5, 0.0}, {1.0, 1.0, 1.0, 0.0}}, -0.5, 1,
         2},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        Start(1);
        Work_Bars(C.Bars);
        double s = -99.0;
        int i = -1;
        int j = -1;
        Find_Min_Bar_Spacing(s, i, j);
        EXPECT_NEAR(s, C.rd_Spacing, 1e-12);
        EXPECT_EQ(i, C.i_First);
        EXPECT_EQ(j, C.i_Second);
    }
}

}  // namespace
