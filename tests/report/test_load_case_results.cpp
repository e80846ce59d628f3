// Report of one load case: the report block (both report widths, US and
// SI), the plot records Line 9 and Line 10, and the pile-head stiffness
// report, written after the results are computed as a run computes them.
// The quadratic pile of most tests is described in
// tests/analysis/quadratic_pile_fixture.h: moments M = 1e6, 1e6, 3e6, 2e6, 0,
// shears V = -50, 83295.333, 41640.667, -83347.333, 0, slopes -0.05, -0.038,
// -0.026, -0.014, -0.008, deflections 0.5, -0.028, -0.412, -0.652, -0.748
// and soil reactions p = 0, 2.8, 82.4, 195.6, 299.2.
#include "analysis/case_results.h"
#include "analysis/quadratic_pile_fixture.h"
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "report/load_case_results.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Opens the report, plot and message files of a temporary folder and closes
// them again, whatever the test does.
class Files_Capture {
public:
    // The report and message files take the decimal character asked for, but the plot file is
    // always opened with a point. The decimal-comma tests rely on this: the report shows "1500,0"
    // while the plot still reads "5.0000000E-01".
    explicit Files_Capture(char c_Decimal = '.') {
        EXPECT_TRUE(Files.Report.Open((Folder_.Path() / "report.txt").string(), c_Decimal));
        EXPECT_TRUE(Files.Plot.Open((Folder_.Path() / "plot.txt").string(), '.'));
        EXPECT_TRUE(Files.Message.Open((Folder_.Path() / "messages.txt").string(), c_Decimal));
    }
    // Closing in the destructor means the files are closed even when an ASSERT leaves the test
    // early. The next test can then open the same files again. Close also runs after Report_Lines
    // or Plot_Lines have already closed them, so a second call must do no harm.
    ~Files_Capture() { Close(); }
    // Copying is forbidden so that only one object closes the files it opened.
    Files_Capture(const Files_Capture&) = delete;
    Files_Capture& operator=(const Files_Capture&) = delete;

    // The files are closed before reading, so the reader sees everything written. After this call
    // the capture is over: nothing written later reaches the folder through it.
    std::vector<std::string> Report_Lines() {
        Close();
        return Folder_.Lines("report.txt");
    }
    std::vector<std::string> Plot_Lines() {
        Close();
        return Folder_.Lines("plot.txt");
    }

private:
    void Close() {
        Files.Report.Close();
        Files.Plot.Close();
        Files.Message.Close();
    }
    // The temporary folder is built before the constructor body runs, so Path() is valid when the
    // three files are opened.
    ketra_test::Run_Folder Folder_{"load_case_results"};
};

using ketra_test::Set_Quadratic_Pile;
using ketra_test::Y_Shape;

// Case L computed and reported, in the order of a run.
void Compute_And_Write_Case(int L, int i_Iterations) {
    // Write reads the results that Compute stores in the analysis state, so the calls must come in
    // this order, as in a run.
    Compute_Load_Case_Results(L);
    Write_Load_Case_Results(L, i_Iterations);
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// Rule80 is the line of 80 dashes that frames each report heading.
const std::string Rule80(80, '-');

// The cells joined with the same gap after every cell but the last.
std::string Cells(std::initializer_list<std::string_view> c_Cells, int i_Gap) {
    std::string c_Line;
    bool b_First = true;
    for (const std::string_view c : c_Cells) {
        if (!b_First) c_Line += Blanks(i_Gap);
        c_Line += c;
        b_First = false;
    }
    return c_Line;
}

// The report lines of case L of the quadratic pile.
std::vector<std::string> fn_Case_Report(int L = 1, int i_Iterations = 7) {
    // F is built before the case is computed, so the files are open while Write runs. Report_Lines
    // then reads them back once they are closed.
    Files_Capture F;
    Compute_And_Write_Case(L, i_Iterations);
    return F.Report_Lines();
}

// Each wide column is a 10-character cell, and one blank separates cells. The rows below follow
// the same layout.
const std::string Wide_Head1 = Cells({"   Depth  ", " Deflect. ", "  Bending ", "   Shear  ", "   Slope  ", "   Total  ",
                                      "  Bending ", " Soil Res.", " Soil Spr.", " Distrib. "},
                                     1);
const std::string Wide_Units_US = Cells({"   feet   ", "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ",
                                         "   psi*   ", "  in-lb^2 ", "  lb/inch ", "  lb/inch ", "  lb/inch "},
                                        1);

TEST(Load_Case_Results, Wide_US_Report_Block) {
    Set_Quadratic_Pile();
    // The fixture's own print increment gives table rows for nodes 1, 3 and 5 only.
    const std::vector<std::string> R = fn_Case_Report();
    // Node 1: depth 0 ft, y 0.5, M 1e6, V -50, S -0.05, stress |P|/A + |M| c/I
    // = 1000/100 + 1e6 * 6/1000 = 6010, EI 1e9, p 0, Es h / 2 = 0, q 0.
    const std::string Row1 = Cells({"      0.00", "    0.5000", "  1000000.", "  -50.0000", "  -0.05000", "     6010.",
                                    "  1.00E+09", "      0.00", "      0.00", "      0.00"},
                                   1);
    // Node 3: 2 ft, y -0.412, M 3e6, V 41640.667, S -0.026, stress 18010,
    // EI 3e9, p 82.4, Es h = 2400, q 2.5.
    const std::string Row3 = Cells({"    2.0000", "   -0.4120", "  3000000.", "    41641.", "  -0.02600", "    18010.",
                                    "  3.00E+09", "   82.4000", "     2400.", "    2.5000"},
                                   1);
    // Node 5 (tip): 4 ft, y -0.748, M 0, V 0, S -0.008, stress 10, EI 1e9,
    // p 299.2, Es h / 2 = 2400, q 0.
    const std::string Row5 = Cells({"    4.0000", "   -0.7480", "      0.00", "      0.00", "  -0.00800", "   10.0000",
                                    "  1.00E+09", "  299.2000", "     2400.", "      0.00"},
                                   1);
    // In the summary the maximum moment is 3e6 at node 3, which is 2 ft down. The maximum shear is
    // taken by magnitude and keeps its sign: |-83347.333| beats 83295.333, so the reported value
    // is -83347 at node 4, 3 ft down. The deflection changes sign once, from 0.5 to -0.028, so
    // there is one zero deflection point.
    const std::vector<std::string> Expected = {
        "",
        "",
        Rule80,
        Blanks(17) + "Computed Values of Pile Loading and Deflection",
        Blanks(19) + "for Lateral Loading for Load Case Number 1",
        Rule80,
        "",
        "Pile-head conditions are Shear and Moment (Loading Type 1)",
        "",
        "Shear force at pile head" + Blanks(31) + "=       1500.0 lbs",
        "Applied moment at pile head" + Blanks(28) + "=     250000.5 in-lbs",
        "Axial thrust load on pile head" + Blanks(25) + "=       1000.0 lbs",
        "",
        Wide_Head1,
        Cells({"     X    ", "     y    ", "  Moment  ", "   Force  ", "     S    ", "  Stress  ", " Stiffness",
               "     p    ", "   Es*h   ", " Lat. Load"},
              1),
        Wide_Units_US,
        Cells({"----------", "----------", "----------", "----------", "----------", "----------", "----------",
               "----------", "----------", "----------"},
              1),
        Row1,
        Row3,
        Row5,
        "",
        "* The above values of total stress are combined axial and bending stresses. ",
        "",
        "",
        "Output Summary for Load Case No. 1:",
        "",
        "Pile-head deflection             =     0.50000000 inches",
        "Computed slope at pile head      =    -0.05000000 radians",
        "Maximum bending moment           =       3000000. inch-lbs",
        "Maximum shear force              =        -83347. lbs",
        "Depth of maximum bending moment  =     2.00000000 feet below pile head",
        "Depth of maximum shear force     =     3.00000000 feet below pile head",
        "Number of iterations             =              7",
        "Number of zero deflection points =              1",
        "",
    };
    // Checking the size first keeps the indexed loop below within range. The trace gives the
    // failing line numbered from 1.
    ASSERT_EQ(R.size(), Expected.size());
    for (std::size_t k = 0; k < Expected.size(); ++k) {
        SCOPED_TRACE("report line " + std::to_string(k + 1));
        EXPECT_EQ(R[k], Expected[k]);
    }
}

TEST(Load_Case_Results, Narrow_SI_Node_Table_And_Summary) {
    Set_Quadratic_Pile();
    // The same stored numbers are printed with SI labels and formats, with no conversion of units.
    // Depths are shown as stored: the tip is 48.00000 in SI but 4.0000 ft in the US report, and
    // the maximum moment sits at 24 m against 24 / 12 = 2 ft.
    S.IUNITS = i_SI;
    S.b_NarrowReport = true;
    S.i_Print_Increment = 4;  // nodes 1 and 5
    const std::vector<std::string> R = fn_Case_Report();
    // Narrow: depth, deflection, moment, shear, soil reaction, EI; cells of 11
    // with two blanks after each; SI depths are not divided.
    const std::vector<std::string> Expected_Table = {
        " " + Cells({"   Depth  ", " Deflect. ", "  Bending ", "   Shear  ", " Soil Res.", "  Bending "}, 3) + "  ",
        " " + Cells({"     X    ", "     y    ", "  Moment  ", "   Force  ", "     p    ", " Stiffness"}, 3) + "  ",
        " " + Cells({"  meters  ", "  meters  ", "   kN-m   ", "    kN    ", "   kN/m   ", "  kN-m^2  "}, 3) + "  ",
        Cells({"-----------", "-----------", "-----------", "-----------", "-----------", "-----------"}, 2) + "  ",
        Cells({"      0.000", "    0.50000", "   1000000.", "  -50.00000", "      0.000", "  1.000E+09"}, 2) + "  ",
        Cells({"   48.00000", "   -0.74800", "      0.000", "      0.000", "  299.20000", "  1.000E+09"}, 2) + "  ",
    };
    const std::vector<std::string> Expected_Head = {
        "Shear force at pile head" + Blanks(31) + "=     1500.000 kN",
        "Applied moment at pile head" + Blanks(28) + "=   250000.500 kN-m",
        "Axial thrust load on pile head" + Blanks(25) + "=     1000.000 kN",
    };
    // With 31 lines, every index read below, up to R[27], is within range.
    ASSERT_GE(R.size(), 31u);
    // The head conditions stand at the same lines as in the wide report, indices 9 to 11. The
    // table then starts at index 13, after one empty line.
    for (std::size_t k = 0; k < Expected_Head.size(); ++k) EXPECT_EQ(R[9 + k], Expected_Head[k]);
    for (std::size_t k = 0; k < Expected_Table.size(); ++k) {
        SCOPED_TRACE("table line " + std::to_string(k + 1));
        EXPECT_EQ(R[13 + k], Expected_Table[k]);
    }
    // No notes in the narrow report: the output summary follows the table.
    EXPECT_EQ(R[19], "");
    EXPECT_EQ(R[20], "Output Summary for Load Case No. 1:");
    EXPECT_EQ(R[22], "Pile-head deflection             =     0.50000000 meters");
    EXPECT_EQ(R[24], "Maximum bending moment           =       3000000. kN-m");
    EXPECT_EQ(R[25], "Maximum shear force              =        -83347. kN");
    EXPECT_EQ(R[26], "Depth of maximum bending moment  =    24.00000000 meters below pile head");
    EXPECT_EQ(R[27], "Depth of maximum shear force     =    36.00000000 meters below pile head");
}

TEST(Load_Case_Results, Decimal_Comma_In_Report_Point_In_Plot) {
    Set_Quadratic_Pile();
    // Only the report and message files use the comma here; the plot file keeps points.
    Files_Capture F(',');
    Compute_And_Write_Case(1, 7);
    const std::vector<std::string> P = F.Plot_Lines();
    ASSERT_FALSE(P.empty());
    EXPECT_EQ(P[1].substr(0, 30), "  0.0000000E+00  5.0000000E-01");
}

TEST(Load_Case_Results, Decimal_Comma_Head_Conditions) {
    Set_Quadratic_Pile();
    Files_Capture F(',');
    Compute_And_Write_Case(1, 7);
    const std::vector<std::string> R = F.Report_Lines();
    ASSERT_GE(R.size(), 10u);
    // In the report, the comma replaces the point inside the number itself.
    EXPECT_EQ(R[9], "Shear force at pile head" + Blanks(31) + "=       1500,0 lbs");
}

TEST(Load_Case_Results, Plot_Line_9_And_Line_10) {
    Set_Quadratic_Pile();
    Files_Capture F;
    Compute_And_Write_Case(1, 7);
    const std::vector<std::string> P = F.Plot_Lines();
    ASSERT_EQ(P.size(), 6u);  // Line 9 and one Line 10 per node, whatever the print increment
    // The three integer fields read, in order, the number of loads, the number of nodes (5) and
    // the unit code (1), as the trailing label describes.
    EXPECT_EQ(P[0], "    3    5    1" + Blanks(89) + "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    // Each value is printed in a 15-character exponent field. The plot gives depths in inches, so
    // node 4 is at 36 inches here but at 3.0000 ft in the report.
    EXPECT_EQ(P[1], "  0.0000000E+00  5.0000000E-01  1.0000000E+06 -5.0000000E+01  0.0000000E+00  1.0000000E+09" +
                        Blanks(14) + "Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");
    // Node 4: depth 36 in, y -0.652, M 2e6, V -83347.333, p 195.6, EI 2e9.
    EXPECT_EQ(P[4], "  3.6000000E+01 -6.5200000E-01  2.0000000E+06 -8.3347333E+04  1.9560000E+02  2.0000000E+09" +
                        Blanks(14) + "Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");
}

TEST(Load_Case_Results, Plot_Line_10_SI_Label_And_No_Line_9_After_Case_1) {
    Set_Quadratic_Pile();
    S.IUNITS = i_SI;
    // Summary-only mode suppresses report lines but still writes the plot records.
    S.b_PrintSummaryOnly = true;
    Files_Capture F;
    Compute_And_Write_Case(2, 7);
    const std::vector<std::string> P = F.Plot_Lines();
    ASSERT_EQ(P.size(), 5u);
    // The label starts at column 104: six fields of 15 characters make 90, followed by 14 blanks.
    EXPECT_EQ(P[2].substr(104), "Line 10(  3) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
}

TEST(Load_Case_Results, Summary_Only_Writes_No_Report_Lines_But_Stores_Everything) {
    Set_Quadratic_Pile();
    S.b_PrintSummaryOnly = true;
    Files_Capture F;
    Compute_And_Write_Case(1, 7);
    // With summary only, the report gets no lines at all for the case, yet every result below is
    // still stored for case 1.
    EXPECT_TRUE(F.Report_Lines().empty());
    EXPECT_TRUE(S.b_Head_Results_Stored(1));
    EXPECT_DOUBLE_EQ(S.Sum_Y_Top(1), 0.5);
    EXPECT_NEAR(S.Sum_S_Top(1), -0.05, 1e-12);
    EXPECT_NEAR(S.Sum_V_Top(1), -50.0, 1e-6);
    EXPECT_NEAR(S.Sum_M_Max(1), 3.0e6, 1e-3);
    // The largest shear by magnitude is stored with its sign, -83347.333, not the largest signed
    // value 83295.333.
    EXPECT_NEAR(S.Sum_V_Max(1), -83347.0 - 1.0 / 3.0, 1e-3);
    EXPECT_NEAR(S.M_Top_Case(1), 1.0e6, 1e-3);
    EXPECT_NEAR(S.V_Top_Case(1), -50.0, 1e-6);
    EXPECT_NEAR(S.M_Max_Sec(1, 1), 3.0e6, 1e-3);
    // Node 3, at 24 inches, carries the largest moment of section 1 for case 1.
    EXPECT_EQ(S.i_Node_M_Max_Sec(1, 1), 3);
    EXPECT_NEAR(S.V_Max_Sec(1, 1), -83347.0 - 1.0 / 3.0, 1e-3);
    // The node tables are indexed by node first and case second.
    EXPECT_NEAR(S.M_All(4, 1), 2.0e6, 1e-3);
    EXPECT_NEAR(S.V_All(2, 1), 83295.0 + 1.0 / 3.0, 1e-3);
    EXPECT_NEAR(S.p_All(5, 1), 299.2, 1e-9);
    EXPECT_DOUBLE_EQ(S.EI_All(3, 1), 3e9);
    // This is the deflection at node 2, 12 inches down, as the fixture's shape gives it.
    EXPECT_DOUBLE_EQ(S.Y_All(2, 1), Y_Shape(12.0));
    EXPECT_EQ(S.Num_Zero_Deflection_Points, 1);
}


TEST(Load_Case_Results, Maxima_And_Their_Depths_Are_Cleared_For_Every_Case) {
    // Case 1 has its largest moment at node 3; case 2 has no deflection at
    // all. Case 2 must report depth 0 and no section node, not case 1's.
    Set_Quadratic_Pile();
    S.b_PrintSummaryOnly = true;
    {
        Files_Capture F;
        Compute_And_Write_Case(1, 7);
    }
    // After case 1 the depth of the largest moment is 24, which is node 3 in inches.
    EXPECT_DOUBLE_EQ(S.X_M_Max_Case, 24.0);
    // With every deflection zero, including the phantom nodes, case 2 has no moment, no shear and
    // no sign change to find.
    S.Y.Fill(0.0);
    S.rd_Y_Phantom0 = 0.0;
    S.rd_Y_Phantom1 = 0.0;
    // These values are planted in case 2's section entries to show that computing the case resets
    // them, rather than keeping whatever was there.
    S.i_Node_M_Max_Sec(1, 2) = 4;  // as an earlier use of the entry could have left it
    S.M_Max_Sec(1, 2) = 7.0;
    S.V_Max_Sec(1, 2) = 7.0;
    // Turning the report back on, with analysis type 0, gives a heading and output summary that
    // can be checked.
    S.b_PrintSummaryOnly = false;
    S.i_Analysis_Type = 0;
    const std::vector<std::string> R = fn_Case_Report(2, 6);
    EXPECT_EQ(S.rd_M_Max_Case, 0.0);
    EXPECT_EQ(S.X_M_Max_Case, 0.0);
    EXPECT_EQ(S.X_V_Max_Case, 0.0);
    EXPECT_EQ(S.M_Max_Sec(1, 2), 0.0);
    EXPECT_EQ(S.V_Max_Sec(1, 2), 0.0);
    EXPECT_EQ(S.i_Node_M_Max_Sec(1, 2), 0);
    EXPECT_EQ(S.Num_Zero_Deflection_Points, 0);
    // Analysis type 0: heading and output summary, no table.
    // Case 2 has no head condition in the load table (type 0): no lines for it.
    ASSERT_EQ(R.size(), 19u);
    EXPECT_EQ(R[7], "");
    EXPECT_EQ(R[8], "Output Summary for Load Case No. 2:");
    // A zero maximum prints in a different format from the nonzero values in case 1, with six
    // decimals in a narrower field.
    EXPECT_EQ(R[12], "Maximum bending moment           =       0.000000 inch-lbs");
    EXPECT_EQ(R[14], "Depth of maximum bending moment  =       0.000000 feet below pile head");
    EXPECT_EQ(R[15], "Depth of maximum shear force     =       0.000000 feet below pile head");
}

TEST(Load_Case_Results, Print_Increment_Selects_Rows) {
    struct Case {
        int i_Increment;
        std::size_t i_Rows;
        const char* c_Source;
    };
    const Case Cases[] = {
        {1, 5, "every node"},
        {3, 2, "nodes 1 and 4; the tip is not on the sequence"},
        {4, 2, "nodes 1 and 5"},
        {10, 1, "increment beyond the pile: node 1 only"},
        {0, 1, "increment 0: node 1 only"},
        {-2, 1, "negative increment: node 1 only"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        // The pile is set up again for each case, so one increment cannot leak into the next.
        Set_Quadratic_Pile();
        S.i_Print_Increment = c.i_Increment;
        const std::vector<std::string> R = fn_Case_Report();
        // Rows stand between the dash line (line 17) and the empty line before the note.
        std::size_t i_Rows = 0;
        // Index 17 is the first row, because the dash line is at index 16. Counting stops at the
        // first empty line or at the end of the report.
        for (std::size_t k = 17; k < R.size() && !R[k].empty(); ++k) ++i_Rows;
        // Increment 3 gives nodes 1 and 4. The tip, node 5, is added only when the sequence
        // reaches it, as increment 4 does. An increment of zero or below, or one past the last
        // node, still prints node 1.
        EXPECT_EQ(i_Rows, c.i_Rows);
    }
}

TEST(Load_Case_Results, Nonlinear_Section_Note) {
    Set_Quadratic_Pile();
    // A drilled shaft section brings in the note on nonlinear moment-curvature.
    S.Section(1).i_Section_Type = i_Type_Drilled_Shaft;
    S.Num_Section_End_Points = 0;  // no stress: the section tables are not set up here
    const std::vector<std::string> R = fn_Case_Report();
    ASSERT_GE(R.size(), 28u);
    // The rows for nodes 1, 3 and 5 fill indices 17 to 19. The note starts after the empty line at
    // 20, where the wide US report printed its stress note.
    EXPECT_EQ(R[20], "");
    EXPECT_EQ(R[21], "* This analysis computed pile response using nonlinear moment-curvature rela-  ");
    // The note runs over six lines, indices 21 to 26, with an empty line after it.
    EXPECT_EQ(R[26], "  magnitude of bending moment developed in the pile.");
    EXPECT_EQ(R[27], "");
}

TEST(Load_Case_Results, Head_Condition_Blocks) {
    struct Case {
        int i_Type;
        int i_Units;
        double V1, V2, P;
        std::vector<std::string> Expected;  // lines from the title on
        const char* c_Source;
    };
    // The label is padded to 55 characters, so "=" lands in column 56. For example, "Shear force
    // at pile head" has 24 characters, and 24 + 31 blanks = 55, matching the earlier expected
    // lines.
    auto At56 = [](std::string c_Label) {
        c_Label.resize(55, ' ');
        return c_Label + "= ";
    };
    // The five cases show how each loading type writes its block. Type 2 treats a slope of 5e-11
    // as zero, which means a fixed head, while -0.002 means a rotated head. Type 3 has no empty
    // line after its title and writes "lb" for the shear. Type 4 prints a displacement with six
    // decimals and a moment with three. Type 5 labels the axial load "on" rather than "at".
    const Case Cases[] = {
        {2, i_USCS, 100.0, 5e-11, 0.0,
         {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
          At56("Shear force at pile head") + "       100.0 lbs", At56("Rotation of pile head") + "   5.000E-11 radians",
          At56("Axial load at pile head") + "         0.0 lbs", "",
          "(Zero slope for this load indicates fixed-head conditions)", ""},
         "type 2, slope 5e-11 is a fixed head"},
        {2, i_SI, 100.0, -0.002, 10.0,
         {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
          At56("Shear force at pile head") + "       100.0 kN", At56("Rotation of pile head") + "  -2.000E-03 radians",
          At56("Axial load at pile head") + "        10.0 kN", "",
          "(Non-zero slope for this load does indicates rotated pile-head condition)", ""},
         "type 2 SI, F12.1 forces"},
        {3, i_USCS, 100.0, 1.0e8, 0.0,
         {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
          At56("Shear force at pile head") + "       100.0 lb", At56("Rotational stiffness") + " 100000000.0 in-lb/rad",
          At56("Axial load at pile head") + "         0.0 lbs", ""},
         "type 3: no empty line after the title"},
        {4, i_SI, 0.0125, -30.0, 5.0,
         {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
          At56("Displacement of pile head") + "    0.012500 meters", At56("Moment at pile head") + "     -30.000 kN-m",
          At56("Axial load at pile head") + "       5.000 kN", ""},
         "type 4 SI"},
        {5, i_USCS, 0.5, 0.0, 2000.0,
         {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
          At56("Displacement of pile head") + "    0.500000 inches", At56("Rotation of pile head") + "   0.000E+00 radians",
          At56("Axial load on pile head") + "      2000.0 lbs", ""},
         "type 5 US"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        Set_Quadratic_Pile();
        S.IUNITS = c.i_Units;
        // Load-table entry 1 is overwritten, so case 1 reports these head conditions instead of
        // the fixture's own.
        S.i_Load_Type(1) = c.i_Type;
        S.rd_Load_Cond1(1) = c.V1;
        S.rd_Load_Cond2(1) = c.V2;
        S.rd_Load_Axial(1) = c.P;
        const std::vector<std::string> R = fn_Case_Report();
        ASSERT_GE(R.size(), 7 + c.Expected.size());
        // Index 7 is the head-conditions title, after two empty lines, the framed two-line heading
        // and one empty line.
        for (std::size_t k = 0; k < c.Expected.size(); ++k) EXPECT_EQ(R[7 + k], c.Expected[k]);
    }
}

TEST(Load_Case_Results, Head_Condition_Type_Outside_Range_Writes_Nothing) {
    Set_Quadratic_Pile();
    // Type 0 is outside the load types 1 to 5, so no head-conditions block is written.
    S.i_Load_Type(1) = 0;
    S.i_Analysis_Type = 0;
    const std::vector<std::string> R = fn_Case_Report();
    ASSERT_GE(R.size(), 9u);
    // With no head block and no table, the summary title comes right after a single empty line.
    EXPECT_EQ(R[7], "");
    EXPECT_EQ(R[8], "Output Summary for Load Case No. 1:");
}

// The heading of an LRFD case names its combination; the case has no
// pile-head conditions block, even with a row of the pile-head load table
// in place: the output summary follows the two empty lines after the name.
TEST(Load_Case_Results, LRFD_Heading_With_Combination_Name) {
    Set_Quadratic_Pile();
    S.b_UseLRFD = true;
    S.c_Combination_Name(1) = "Strength I";
    S.i_Analysis_Type = 0;
    // A full row of the pile-head load table is set, to show that an LRFD case ignores it.
    S.i_Load_Type(1) = 1;
    S.rd_Load_Cond1(1) = 100.0;
    S.rd_Load_Cond2(1) = 2000.0;
    const std::vector<std::string> R = fn_Case_Report();
    ASSERT_GE(R.size(), 13u);
    EXPECT_EQ(R[4], Blanks(17) + "for Lateral Loading for LRFD Load Case Number 1");
    EXPECT_EQ(R[5], Rule80);
    EXPECT_EQ(R[6], "");
    std::string c_Name = "Strength I";
    // The combination name is written in a 256-character field, padded with blanks.
    c_Name.resize(256, ' ');
    EXPECT_EQ(R[7], "Load Case No. 1:  " + c_Name);
    EXPECT_EQ(R[8], "");
    EXPECT_EQ(R[9], "");
    EXPECT_EQ(R[10], "");
    EXPECT_EQ(R[11], "Output Summary for Load Case No. 1:");
}






// Stiffness study with n = 2: steps 1 and 2 of zero rotation and 3 and 4 of
// zero deflection. Steps 1..3 are stored by hand; step 4 comes from the
// quadratic pile: y 0.5, S -0.05, M 1e6, V -50.
void Set_Stiffness_Steps() {
    Set_Quadratic_Pile();
    S.b_Kmatrix_Run = true;
    S.b_PrintSummaryOnly = true;
    S.Num_Kmatrix_Points = 2;
    S.Num_Load_Cases = 4;
    S.i_Kmatrix_Method = 1;
    // Steps 1 and 2 have zero slope and step 3 has zero deflection, as the zero-rotation and
    // zero-deflection conditions require. Step 4 is not stored here because computing case 4
    // stores it.
    const double Y[] = {0.25, -0.5, 0.0};
    const double Sl[] = {0.0, 0.0, 0.002};
    const double M[] = {-2.0e5, 3.0e5, 4.0e5};
    const double V[] = {1000.0, -1500.0, 800.0};
    for (int j = 1; j <= 3; ++j) {
        S.Y_Top_Case(j) = Y[j - 1];
        S.S_Top_Case(j) = Sl[j - 1];
        S.M_Top_Case(j) = M[j - 1];
        S.V_Top_Case(j) = V[j - 1];
    }
}

TEST(Load_Case_Results, Stiffness_Values_From_Head_Responses) {
    Set_Stiffness_Steps();
    Files_Capture F;
    // The stiffnesses are found only when the last step, 2n = 4, is computed. Each one is the
    // absolute ratio of a head reaction to the head deflection or rotation of its step.
    Compute_And_Write_Case(4, 9);
    struct Case {
        double rd_Got;
        double rd_Expected;
        const char* c_Source;
    };
    // The values are read after case 4 is computed, when the array is built.
    const Case Cases[] = {
        {S.rd_K22(1), 4000.0, "K22(1) = |1000 / 0.25|"},
        {S.rd_K32(1), 8.0e5, "K32(1) = |-2e5 / 0.25|"},
        {S.rd_K22(2), 3000.0, "K22(2) = |-1500 / -0.5|"},
        {S.rd_K32(2), 6.0e5, "K32(2) = |3e5 / -0.5|"},
        {S.rd_K23(3), 4.0e5, "K23(3) = |800 / 0.002|"},
        {S.rd_K33(3), 2.0e8, "K33(3) = |4e5 / 0.002|"},
        {S.rd_K23(4), 1000.0, "K23(4) = |-50 / -0.05| from the node state"},
        {S.rd_K33(4), 2.0e7, "K33(4) = |1e6 / -0.05| from the node state"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        EXPECT_NEAR(c.rd_Got, c.rd_Expected, 1e-6 * c.rd_Expected);
    }
    const std::vector<std::string> P = F.Plot_Lines();
    ASSERT_EQ(P.size(), 3u);  // no Line 9 or Line 10 in stiffness steps
    EXPECT_EQ(P[0], "    2" + Blanks(99) + "Line 14: Number of stiffness matrix K-values computed");
    // Row 1 pairs step 1 with step 3: |V1|, |M3|, K22(1), K23(3), K32(1), K33(3), |y1|, |S3|.
    EXPECT_EQ(P[1],
              "  1.0000000E+03  4.0000000E+05  4.0000000E+03  4.0000000E+05  8.0000000E+05  2.0000000E+08"
              "  2.5000000E-01  2.0000000E-03  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    // Row 2 pairs step 2 with step 4: |V2| = 1500 and |M4| = 1e6 from the computed node state.
    EXPECT_EQ(P[2].substr(0, 30), "  1.5000000E+03  1.0000000E+06");
}

TEST(Load_Case_Results, Stiffness_Report) {
    Set_Stiffness_Steps();
    // The stiffness report takes SI labels, with no conversion of the stored values.
    S.IUNITS = i_SI;
    Files_Capture F;
    Compute_And_Write_Case(4, 9);
    const std::vector<std::string> R = F.Report_Lines();
    // The zero-rotation table lists steps 1 and 2, and the zero-displacement table lists steps 3
    // and 4. Each row is made of 13-character fields.
    const std::vector<std::string> Expected = {
        "",
        "",
        Rule80,
        Blanks(19) + "    Computed Pile-head Stiffness Matrix Values   ",
        Blanks(19) + "   K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head  ",
        Rule80,
        "",
        "Computation Method Used for Pile-head Stiffnesses",
        "-------------------------------------------------",
        "",
        "  Computations Based Maximum Displacements Computed in Load Case 1",
        "",
        "",
        "  The K[2,2] and K[3,2] stiffnesses are computed using the zero rotation and ",
        "  shear pile-head condition. ",
        "",
        "  K[2,2] = abs(Shear Reaction/Top y)",
        "  K[3,2] = abs(Moment Reaction/Top y)",
        "",
        "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
        "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
        "     meters       radians       kN          kN-m          kN/m        kN-m/m  ",
        "  -----------  -----------  -----------  -----------  -----------  -----------",
        // y 0.25, |S| 0, |V| 1000, |M| 2e5, K22 4000, K32 8e5, 13 columns each.
        "    0.2500000      0.00000 1000.0000000      200000.        4000.      800000.",
        "   -0.5000000      0.00000        1500.      300000.        3000.      600000.",
        "",
        "  The K[2,3] and K[3,3] stiffnesses are computed using the zero displacment and ",
        "  moment pile-head condition. ",
        "",
        "  K[2,3] = abs(Shear Reaction/Top Rotation) ",
        "  K[3,3] = abs(Moment Reaction/Top Rotation)",
        "",
        "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
        "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
        "     meters       radians       kN           kN-m        kN/rad      kN-m/rad ",
        "  -----------  -----------  -----------  -----------  -----------  -----------",
        "      0.00000    0.0020000  800.0000000      400000.      400000.   200000000.",
        // Step 4 from the node state: y 0.5, |S| 0.05, |V| 50, |M| 1e6, K23
        // 1000 (its last digits are round-off of the solution), K33 2e7.
        "    0.5000000    0.0500000   50.0000000     1000000.",
        "",
    };
    ASSERT_EQ(R.size(), Expected.size());
    for (std::size_t k = 0; k < Expected.size(); ++k) {
        SCOPED_TRACE("report line " + std::to_string(k + 1));
        // This is the step 4 row, six fields of 13 characters making 78. The first four fields
        // fill 52 characters. The K23 field, characters 52 to 64, is skipped because it carries
        // round-off, and K33 is checked from character 65.
        if (k == Expected.size() - 2) {
            ASSERT_EQ(R[k].size(), 78u);
            EXPECT_EQ(R[k].substr(0, 52), Expected[k]);
            EXPECT_EQ(R[k].substr(65), "    20000000.");
            continue;
        }
        EXPECT_EQ(R[k], Expected[k]);
    }
}

TEST(Load_Case_Results, Stiffness_Values_Only_On_The_Last_Step) {
    Set_Stiffness_Steps();
    Files_Capture F;
    // Case 3 is not the last step, so no stiffness is computed yet. With summary only, it writes
    // no report lines.
    Compute_And_Write_Case(3, 9);
    EXPECT_TRUE(F.Report_Lines().empty());
    EXPECT_EQ(S.rd_K22(1), 0.0);
    // Stiffness steps record head results but leave the load cases' node and
    // section tables alone.
    EXPECT_NEAR(S.Y_Top_Case(3), 0.5, 1e-12);
    // The node and section tables for case 3 keep the zeros they had before.
    EXPECT_EQ(S.M_All(1, 3), 0.0);
    EXPECT_EQ(S.M_Max_Sec(1, 3), 0.0);
}


}  // namespace
