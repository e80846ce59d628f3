// LRFD performance section of the summary: the wide and narrow tables with
// their verdict lines and warnings, and the governing-case blocks, on the
// two combinations of lrfd_check_fixture.h (numbers worked out there).
#include "analysis/lrfd_check_fixture.h"
#include "analysis/lrfd_checks.h"
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "report/lrfd_governing_case.h"
#include "report/lrfd_tables.h"
#include "report/pile_head_summary.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ketra_test::Set_Two_Combinations;

// The report lines written by f, with the plot and message files open too.
template <class F>
std::vector<std::string> fn_Report_Of(F&& f, char c_Decimal = '.') {
    // The report, plot and message files are opened in a folder for this test. Only the report
    // takes the chosen decimal symbol; the other two always use '.'.
    ketra_test::Run_Folder Folder{"lrfd_tables"};
    EXPECT_TRUE(Files.Report.Open((Folder.Path() / "report.txt").string(), c_Decimal));
    EXPECT_TRUE(Files.Plot.Open((Folder.Path() / "plot.txt").string(), '.'));
    EXPECT_TRUE(Files.Message.Open((Folder.Path() / "messages.txt").string(), '.'));
    f();
    // Every file is closed before the report is read back, so Folder.Lines sees everything f
    // wrote.
    Files.Report.Close();
    Files.Plot.Close();
    Files.Message.Close();
    return Folder.Lines("report.txt");
}

// The LRFD performance section: the lines after the maxima of the summary.
std::vector<std::string> fn_Performance_Section(char c_Decimal = '.') {
    // The checks must run before the summary is written, because the writer prints the results
    // stored by Compute_LRFD_Checks.
    Compute_LRFD_Checks();
    const std::vector<std::string> c_Lines = fn_Report_Of([] { Write_Pile_Head_Summary(); }, c_Decimal);
    for (std::size_t k = 0; k < c_Lines.size(); ++k) {
        if (c_Lines[k].find("LRFD Performance by Load Case Combination") != std::string::npos) {
            // The section is taken from two lines above its title, which are the blank line and
            // the 80-dash rule that open Title_Block. It runs to the end of the report.
            return {c_Lines.begin() + static_cast<std::ptrdiff_t>(k - 2), c_Lines.end()};
        }
    }
    // ADD_FAILURE does not stop the test. The empty result then makes the size and line checks
    // that follow fail as well.
    ADD_FAILURE() << "no LRFD performance section";
    return {};
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
const std::string Rule80(80, '-');
// The width of every table cell; C and the numeric cells are all this wide.
const std::string Dashes12(12, '-');

// A label of 10 characters (blank-padded) centred in 12 columns.
std::string C(std::string_view c_Text) {
    std::string c(c_Text);
    c.resize(10, ' ');
    return " " + c + " ";
}

// Joins the cells with i_Gap blanks between each pair and nothing before the first or after the
// last. The wide tables use a gap of 1 and the narrow tables a gap of 4.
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

// Compares c_Expected against c_Got starting at c_Got[i_From]. The ASSERT stops early when c_Got
// is too short, and each message gives the 1-based line within the section.
void Expect_Lines(const std::vector<std::string>& c_Got, const std::vector<std::string>& c_Expected,
                  std::size_t i_From = 0) {
    ASSERT_GE(c_Got.size(), i_From + c_Expected.size());
    for (std::size_t k = 0; k < c_Expected.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(i_From + k + 1) + " of the section");
        EXPECT_EQ(c_Got[i_From + k], c_Expected[k]);
    }
}

const std::vector<std::string> Title_Block = {
    "", Rule80, Blanks(20) + "LRFD Performance by Load Case Combination", Rule80, ""};

// Fits a combination name to the 45-column name column, padding with blanks or cutting.
std::string Name45(std::string_view c_Name) {
    std::string c(c_Name);
    c.resize(45, ' ');
    return c;
}

// The wide table has 15 cells per row. The moment fractions are 899999 / 900000 = 0.999999, which
// passes, |-3603600| / 3600000 = 1.001 and 1800000 / 1800000 = 1.0, which fail, and 0.5, which
// passes. The shear fractions are 60000 / 75000 = 0.8, which passes, 5000 / 0 and 9000 / 0 =
// Infinity, which fail, and 1.0, which fails.
TEST(LRFD_Tables, Wide_Table_With_Shear_Columns_And_Governing_Cases) {
    Set_Two_Combinations();
    const std::vector<std::string> O = fn_Performance_Section();
    std::vector<std::string> Expected = Title_Block;
    const std::vector<std::string> Table = {
        Cells({"    ", "       ", C(""), C(" Factored "), C("  Maximum "), C("Fact. Mom."), C(" Pass/Fail"), C(""),
               C(" Factored "), C("  Maximum "), C("Fac. Shear"), C(" Pass/Fail"), C(""), C(""), Blanks(44)},
              1),
        Cells({"Load", "       ", C("Resistance"), C("  Moment  "), C("  Moment  "), C(" Fraction "), C(" for LRFD "),
               C("Resistance"), C("   Shear  "), C("   Shear  "), C(" Fraction "), C(" for LRFD "), C(" Pile-top "),
               C(" Pile-top "), Blanks(44)},
              1),
        Cells({"Case", "Section", C("  Factor  "), C(" Capacity "), C(" Developed"), C(" Developed"), C("  Moment  "),
               C("  Factor  "), C(" Capacity "), C(" Developed"), C(" Developed"), C("   Shear  "), C("Deflection"),
               C(" Rotation "), Blanks(44)},
              1),
        Cells({" No.", "  No.  ", C("for Moment"), C("of Section"), C("in Section"), C("in Section"), C("of Section"),
               C(" for Shear"), C("of Section"), C("in Section"), C("in Section"), C("in Section"), C(" Developed"),
               C(" Developed"), "        Name of Load Case Combination        "},
              1),
        Cells({"    ", "       ", C(""), C("  in-lbs  "), C("  in-lbs  "), C(""), C(""), C(""), C("    lbs   "),
               C("    lbs   "), C(""), C(""), C("  inches  "), C("  Radians "), Blanks(44)},
              1),
        Cells({"----", "-------", Dashes12, Dashes12, Dashes12, Dashes12, Dashes12, Dashes12, Dashes12, Dashes12,
               Dashes12, Dashes12, Dashes12, Dashes12, std::string(45, '-')},
              1),
        // Just below 1.0 passes; 1.001 and exactly 1.0 fail; a section
        // without a shear capacity has a capacity of 0 and fails in shear.
        Cells({"  1 ", "   1   ", C("   0.90   "), "     900000.", "     899999.", "    0.999999", C("   Pass   "),
               C("   0.75   "), "      75000.", "     -60000.", "    0.800000", C("   Pass   "), "    0.500000",
               "   -0.004000", Name45("Strength I")},
              1),
        Cells({"    ", "   2   ", C("   0.90   "), "    3600000.", "   -3603600.", "    1.001000", C("   FAIL   "),
               C("   0.75   "), "      0.0000", "      -5000.", "    Infinity", C("   FAIL   "), "    0.500000",
               "   -0.004000", Name45("Strength I")},
              1),
        Cells({"  2 ", "   1   ", C("   0.90   "), "    1800000.", "    1800000.", "    1.000000", C("   FAIL   "),
               C("   0.75   "), "      75000.", "      75000.", "    1.000000", C("   FAIL   "), "    0.250000",
               "   -0.002000", Name45("Service I")},
              1),
        Cells({"    ", "   2   ", C("   0.90   "), "    3600000.", "    1800000.", "    0.500000", C("   Pass   "),
               C("   0.75   "), "      0.0000", "       9000.", "    Infinity", C("   FAIL   "), "    0.250000",
               "   -0.002000", Name45("Service I")},
              1),
        "",
        "5 LRFD load combinations have failed.",
        // Section 2 is not checked node by node: no node lines.
        "",
        "",
        "The load case and pile section with the greatest level of developed moment ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 1",
        "Pile Section No.                      = 2",
        "",
        "",
        // The first infinite shear fraction governs: section 2 of
        // combination 1, checked as a whole (node 1).
        "The load case and pile section with the greatest level of developed shear ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 1",
        "Pile Section No.                      = 2",
        "Node Number of Maximum Shear Force    = 1",
        "Depth of Maximum Developed Shear      = 0.00 ft",
        "Maximum Developed Shear Force         = -5000.00 lbs",
        "Factored Shear Capacity at Node       = 0.00 lbs",
        "Fraction of Allowable Shear Capacity  = Infinity",
    };
    Expected.insert(Expected.end(), Table.begin(), Table.end());
    // The sizes must match exactly, so nothing may be written after the shear block.
    EXPECT_EQ(O.size(), Expected.size());
    Expect_Lines(O, Expected);
    // One warning 400 per FAIL cell: two moment cells and three shear cells.
    EXPECT_EQ(S.i_Warning_Count(400), 5);
    EXPECT_EQ(S.IERR, 0);
}

// Without a shear capacity for section 1, the rows keep only the shear developed of the shear
// group. The unit line switches to kN-m, kN and meters.
TEST(LRFD_Tables, Wide_SI_Table_Without_Shear_Capacity) {
    Set_Two_Combinations();
    S.IUNITS = i_SI;
    S.Section(1).b_Shear_Capacity_Given = false;
    const std::vector<std::string> O = fn_Performance_Section();
    const std::vector<std::string> Expected = {
        Cells({" No.", "  No.  ", C("for Moment"), C("of Section"), C("in Section"), C("in Section"), C("of Section"),
               C("in Section"), C(" Developed"), C(" Developed"), "        Name of Load Case Combination        "},
              1),
        Cells({"    ", "       ", C(""), C("   kN-m   "), C("   kN-m   "), C(""), C(""), C("    kN    "),
               C("  meters  "), C("  Radians "), Blanks(44)},
              1),
        Cells({"----", "-------", Dashes12, Dashes12, Dashes12, Dashes12, Dashes12, Dashes12, Dashes12, Dashes12,
               std::string(45, '-')},
              1),
        Cells({"  1 ", "   1   ", C("   0.90   "), "     900000.", "     899999.", "    0.999999", C("   Pass   "),
               "     -60000.", "    0.500000", "   -0.004000", Name45("Strength I")},
              1),
    };
    Expect_Lines(O, Expected, 8);
    // Four rows, the empty line, the verdict, and the moment block only.
    ASSERT_EQ(O.size(), 8u + 3u + 4u + 2u + 7u);
    EXPECT_EQ(O[16], "2 LRFD load combinations have failed.");
    EXPECT_EQ(O.back(), "Pile Section No.                      = 2");
    EXPECT_EQ(S.i_Warning_Count(400), 2);
}

// The narrow report splits the check into a moment table and a shear table, each with 6 cells at a
// gap of 4 and its own verdict: 2 moment failures and 3 shear failures. There are still 5 warnings
// in all.
TEST(LRFD_Tables, Narrow_Report_Writes_A_Moment_Table_Then_A_Shear_Table) {
    Set_Two_Combinations();
    S.b_NarrowReport = true;
    const std::vector<std::string> O = fn_Performance_Section();
    std::vector<std::string> Expected = Title_Block;
    const std::vector<std::string> Tables = {
        Cells({"    ", "       ", C(""), C(" Factored "), C("  Maximum "), C(" Pass/Fail")}, 4),
        Cells({"Load", "       ", C("Resistance"), C("  Moment  "), C("  Moment  "), C(" for LRFD ")}, 4),
        Cells({"Case", "Section", C("  Factor  "), C(" Capacity "), C(" Developed"), C("  Moment  ")}, 4),
        Cells({" No.", "  No.  ", C("for Moment"), C("of Section"), C("in Section"), C("of Section")}, 4),
        Cells({"    ", "       ", C(""), C("  in-lbs  "), C("  in-lbs  "), C("")}, 4),
        Cells({"----", "-------", Dashes12, Dashes12, Dashes12, Dashes12}, 4),
        Cells({"  1 ", "   1   ", C("   0.90   "), "     900000.", "     899999.", C("   Pass   ")}, 4),
        Cells({"    ", "   2   ", C("   0.90   "), "    3600000.", "   -3603600.", C("   FAIL   ")}, 4),
        Cells({"  2 ", "   1   ", C("   0.90   "), "    1800000.", "    1800000.", C("   FAIL   ")}, 4),
        Cells({"    ", "   2   ", C("   0.90   "), "    3600000.", "    1800000.", C("   Pass   ")}, 4),
        "",
        "2 LRFD load combinations have failed.",
        "",
        Cells({"    ", "       ", C(""), C(" Factored "), C("  Maximum "), C(" Pass/Fail")}, 4),
        Cells({"Load", "       ", C("Resistance"), C("   Shear  "), C("   Shear  "), C(" for LRFD ")}, 4),
        Cells({"Case", "Section", C("  Factor  "), C(" Capacity "), C(" Developed"), C("   Shear  ")}, 4),
        Cells({" No.", "  No.  ", C(" for Shear"), C("of Section"), C("in Section"), C("in Section")}, 4),
        Cells({"    ", "       ", C(""), C("    lbs   "), C("    lbs   "), C("")}, 4),
        Cells({"----", "-------", Dashes12, Dashes12, Dashes12, Dashes12}, 4),
        Cells({"  1 ", "   1   ", C("   0.75   "), "      75000.", "     -60000.", C("   Pass   ")}, 4),
        Cells({"    ", "   2   ", C("   0.75   "), "      0.0000", "      -5000.", C("   FAIL   ")}, 4),
        Cells({"  2 ", "   1   ", C("   0.75   "), "      75000.", "      75000.", C("   FAIL   ")}, 4),
        Cells({"    ", "   2   ", C("   0.75   "), "      0.0000", "       9000.", C("   FAIL   ")}, 4),
        "",
        "3 LRFD load combinations have failed.",
        "",
        "",
        "The load case and pile section with the greatest level of developed moment ",
    };
    Expected.insert(Expected.end(), Tables.begin(), Tables.end());
    Expect_Lines(O, Expected);
    // The 16 lines not listed are the rest of the moment block (6 lines) and the whole shear block
    // (10 lines), as in the wide test.
    EXPECT_EQ(O.size(), Expected.size() + 16u);
    EXPECT_EQ(S.i_Warning_Count(400), 5);
}

TEST(LRFD_Tables, Narrow_Report_Without_Shear_Capacity_Has_The_Moment_Table_Only) {
    Set_Two_Combinations();
    S.b_NarrowReport = true;
    S.Section(1).b_Shear_Capacity_Given = false;
    const std::vector<std::string> O = fn_Performance_Section();
    // The count is 5 title lines, 6 headings, 4 rows, a blank and the verdict, one more blank, and
    // the 7-line moment block. That puts the verdict at O[16] and the moment block title at O[20].
    ASSERT_EQ(O.size(), 5u + 6u + 4u + 2u + 1u + 7u);
    EXPECT_EQ(O[16], "2 LRFD load combinations have failed.");
    EXPECT_EQ(O[17], "");
    EXPECT_EQ(O[18], "");
    EXPECT_EQ(O[20], "The load case and pile section with the greatest level of developed moment ");
    EXPECT_EQ(S.i_Warning_Count(400), 2);
}

TEST(LRFD_Tables, Elastic_Section_Has_Infinite_Capacity_And_Never_Fails) {
    Set_Two_Combinations();
    S.Num_Load_Cases = 1;
    S.Section(2).i_Section_Type = i_Type_Elastic;
    S.M_Max_Sec(2, 1) = 1.0e10;
    const std::vector<std::string> O = fn_Performance_Section();
    const std::string N = C("    N/A   ");
    Expect_Lines(O,
                 {Cells({"    ", "   2   ", C("   0.90   "), C(" Infinite "), "  1.0000E+10", N, N, C("   0.75   "),
                         C(" Infinite "), "      -5000.", N, N, "    0.500000", "   -0.004000", Name45("Strength I")},
                        1),
                  "", "All LRFD load combinations have passed for all pile sections."},
                 12);
    EXPECT_EQ(S.i_Warning_Count(400), 0);
}

TEST(LRFD_Tables, A_Fraction_That_Is_Not_A_Number_Is_Printed_And_Fails) {
    Set_Two_Combinations();
    S.Num_Load_Cases = 1;
    S.Mn_Table(1, 1) = 0.0;  // 0 / 0
    S.M_Max_Sec(1, 1) = 0.0;
    S.M_Max_Sec(2, 1) = 0.0;
    const std::vector<std::string> O = fn_Performance_Section();
    ASSERT_GT(O.size(), 14u);
    // Write_Real_Value fits its "  Not-a-Number" to the 12 columns.
    EXPECT_EQ(O[11].substr(0, 77), Cells({"  1 ", "   1   ", C("   0.90   "), "      0.0000", "      0.0000",
                                          "  Not-a-Numb", C("   FAIL   ")},
                                         1));
    // The moment cell of section 1 and the shear cell of section 2, which
    // has no shear capacity.
    EXPECT_EQ(O[14], "2 LRFD load combinations have failed.");
    // The governing moment entry stays (1, 1): no fraction is above 0.
    EXPECT_EQ(O[20], "LRFD Load Case No.                    = 1");
    // With the maxima of section 2 set to 0, its moment fraction is 0 / 3600000 = 0. The NaN of
    // section 1 is not above 0 either.
    EXPECT_EQ(O[21], "Pile Section No.                      = 1");
}

// With one combination, one section and the narrow layout, the first row is O[11]. Values, factors
// and the governing shear block all print a comma in place of the point.
TEST(LRFD_Tables, Decimal_Comma_In_Values_Factors_And_Governing_Case) {
    Set_Two_Combinations();
    S.Num_Load_Cases = 1;
    S.Num_Sections = 1;
    S.b_NarrowReport = true;
    const std::vector<std::string> O = fn_Performance_Section(',');
    ASSERT_GT(O.size(), 11u);
    EXPECT_EQ(O[11], Cells({"  1 ", "   1   ", C("   0,90   "), "     900000,", "     899999,", C("   Pass   ")}, 4));
    const std::vector<std::string> Governing_Shear = {
        "Depth of Maximum Developed Shear      = 0,00 ft",
        "Maximum Developed Shear Force         = -60000,00 lbs",
        "Factored Shear Capacity at Node       = 75000,00 lbs",
        "Fraction of Allowable Shear Capacity  = 0,8000",
    };
    // The governing shear block closes the section, so its last four lines are matched against the
    // tail of the output.
    Expect_Lines(O, Governing_Shear, O.size() - Governing_Shear.size());
}

TEST(LRFD_Tables, A_Combination_Name_Is_Cut_At_45_Characters) {
    Set_Two_Combinations();
    S.Num_Load_Cases = 1;
    S.Num_Sections = 1;
    const std::string c_Name = "Strength I with the wind on the structure and on the live load, 1.25 DC";
    S.c_Combination_Name(1) = c_Name;
    const std::vector<std::string> O = fn_Performance_Section();
    ASSERT_GT(O.size(), 11u);
    // The last 46 characters of the row are the one-blank gap and the first 45 characters of the
    // name.
    EXPECT_EQ(O[11].substr(O[11].size() - 46), " " + c_Name.substr(0, 45));
}

TEST(LRFD_Tables, Governing_Tapered_Section_Names_Its_Node_In_SI) {
    // Section 2, tapered elastic-plastic, nodes 3-5 at 10, 15 and 20 m with
    // plastic moments 2000, 1500, 1000 kN-m and shear capacities 500, 400,
    // 300 kN. Combination 1: M 900, -1080, 450 kN-m give r = 0.5, -0.8,
    // 0.5 (phi_f 0.9): node 4, capacity 1350, fraction 0.8, above 0.999999
    // of section 1 of combination 2 once that is lowered. V 100, -150, 150
    // kN give r = 0.2667, -0.5, 0.6667 (phi_v 0.75): node 5, capacity 225.
    Set_Two_Combinations();
    // Only combination 1 is checked. The depths 5 * (i - 1) put nodes 4 and 5 at 15 and 20 m.
    // Setting the maxima of section 1 to 0 keeps its fractions at 0, so section 2 governs.
    S.IUNITS = i_SI;
    S.Num_Load_Cases = 1;
    for (int i = 1; i <= 5; ++i) S.X_bph(i) = 5.0 * (i - 1);
    S.M_Max_Sec(1, 1) = 0.0;
    S.V_Max_Sec(1, 1) = 0.0;
    Section_Data& D = S.Section(2);
    D.i_Section_Type = i_Type_Elastic_Plastic;
    D.i_Elastic_Shape = i_Shape_Rectangular;
    D.b_Tapered_Section = true;
    D.b_Shear_Capacity_Given = true;
    D.rd_Shear_Capacity = 500.0;
    const double Mp[] = {2000.0, 1500.0, 1000.0};
    const double Vp[] = {500.0, 400.0, 300.0};
    const double M[] = {900.0, -1080.0, 450.0};
    const double V[] = {100.0, -150.0, 150.0};
    // For nodes 3 to 5, M_Plastic holds the plastic moments and M_Plastic2 the shear capacities.
    // The governing capacities are 0.9 * 1500 = 1350 at node 4 and 0.75 * 300 = 225 at node 5.
    for (int i = 3; i <= 5; ++i) {
        S.M_Plastic(i) = Mp[i - 3];
        S.M_Plastic2(i) = Vp[i - 3];
        S.M_All(i, 1) = M[i - 3];
        S.V_All(i, 1) = V[i - 3];
    }
    const std::vector<std::string> O = fn_Performance_Section();
    const std::vector<std::string> Expected = {
        "",
        "",
        "The load case and pile section with the greatest level of developed moment ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 1",
        "Pile Section No.                      = 2  (Note this section is tapered)",
        "Node Number of Max. Developed Moment  = 4",
        "Depth of Maximum Developed Moment     = 15.00 m",
        "Maximum Developed Bending Moment      = -1080. kN-m",
        "Factored Moment Capacity at Node      = 1350. kN-m",
        "Fraction of Allowable Moment Capacity = 0.8000",
        "",
        "",
        "The load case and pile section with the greatest level of developed shear ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 1",
        "Pile Section No.                      = 2  (Note this section is tapered)",
        "Node Number of Maximum Shear Force    = 5",
        "Depth of Maximum Developed Shear      = 20.00 m ",
        "Maximum Developed Shear Force         = 150.00 kN ",
        "Factored Shear Capacity at Node       = 225.00 kN ",
        "Fraction of Allowable Shear Capacity  = 0.6667",
    };
    ASSERT_GE(O.size(), Expected.size());
    // Only the two governing blocks at the end of the section are compared.
    Expect_Lines(O, Expected, O.size() - Expected.size());
}

TEST(LRFD_Tables, Governing_Case_Without_Tables_Reads_The_Last_Check) {
    // The writer of the governing case alone, in a US run: the depth of node
    // 4 is 180 in = 15 ft.
    Set_Two_Combinations();
    Section_Data& D = S.Section(1);
    D.i_Section_Type = i_Type_Elastic_Plastic;
    D.i_Elastic_Shape = i_Shape_Circular;
    D.b_Tapered_Section = true;
    // The checks run first. The governing entry and the stored moment results of section 1 in
    // combination 2 are then overwritten, so the writer prints these values and not the computed
    // ones.
    Compute_LRFD_Checks();
    S.i_Gov_Mom_Combination = 2;
    S.i_Gov_Mom_Section = 1;
    S.i_LRFD_Mom_Node(1, 2) = 4;
    S.rd_LRFD_Mom_Developed(1, 2) = -1234567.4;
    S.rd_LRFD_Mom_Capacity(1, 2) = 2000000.6;
    S.rd_LRFD_Mom_Fraction(1, 2) = 0.61728351;
    // Clearing the shear capacity after the checks leaves only the moment block to be written.
    S.Section(1).b_Shear_Capacity_Given = false;
    // Every number carries the decimal symbol of the report.
    for (const char c_Decimal : {'.', ','}) {
        // Each pass writes a fresh report with '.' and then ',', so the same lines must come out
        // with either symbol.
        SCOPED_TRACE(c_Decimal);
        const std::string d(1, c_Decimal);
        const std::vector<std::string> O = fn_Report_Of([] { Write_Governing_LRFD_Case(); }, c_Decimal);
        // The values are rounded for printing: -1234567.4 prints as "-1234567.", 2000000.6 as
        // "2000001." and 0.61728351 as "0.6173".
        const std::vector<std::string> Expected = {
            "",
            "",
            "The load case and pile section with the greatest level of developed moment ",
            "capacity:",
            "",
            "LRFD Load Case No.                    = 2",
            "Pile Section No.                      = 1  (Note this section is tapered)",
            "Node Number of Max. Developed Moment  = 4",
            "Depth of Maximum Developed Moment     = 15" + d + "00 ft",
            "Maximum Developed Bending Moment      = -1234567" + d + " in-lbs",
            "Factored Moment Capacity at Node      = 2000001" + d + " in-lbs",
            "Fraction of Allowable Moment Capacity = 0" + d + "6173",
        };
        EXPECT_EQ(O, Expected);
    }
}

}  // namespace
