// Summary of pile-head responses: the table of several cases in both report
// widths and unit systems, the LRFD forms, the maxima lines, the plot
// records Line 13, and the marking of a case without stored results.
//
// The three cases of most tests (US units):
//   1: type 1, V 1500 lb, M 250000 in-lb, P 1000 lb; y 0.5, S -0.05,
//      Vtop -50, Mmax 3e6, Vmax -83347.333.
//   2: type 4, y 0.25 in, M 0, P 0; did not converge: no stored results.
//   3: type 2, V -2000 lb, S 0, P 0; y -0.75, S 0.01, Vtop -2000,
//      Mmax -5e5, Vmax 2000.
// Largest |y| is case 3's -0.75, largest |S| case 1's -0.05 rad,
// -0.05 * 180 / 3.141592654 = -2.864789 degrees.
#include "analysis/case_results.h"
#include "analysis/lrfd_checks.h"
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "report/pile_head_summary.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Owns the three output files of one summary run: the constructor opens the report, plot and
// message files in the run folder and the destructor closes them. Copying is deleted so that only
// one object ever closes the shared Files streams.
class Files_Capture {
public:
    explicit Files_Capture(char c_Decimal = '.') {
        EXPECT_TRUE(Files.Report.Open((Folder_.Path() / "report.txt").string(), c_Decimal));
        // The report and message files take the given decimal symbol, but the plot file is always
        // opened with a point. That is why the decimal-comma test still expects " -5.0000000E+01"
        // in the first plot record.
        EXPECT_TRUE(Files.Plot.Open((Folder_.Path() / "plot.txt").string(), '.'));
        EXPECT_TRUE(Files.Message.Open((Folder_.Path() / "messages.txt").string(), c_Decimal));
    }
    ~Files_Capture() { Close(); }
    Files_Capture(const Files_Capture&) = delete;
    Files_Capture& operator=(const Files_Capture&) = delete;

    // For one object, Close is reached up to three times: by the caller, inside Lines, and in the
    // destructor.
    void Close() {
        Files.Report.Close();
        Files.Plot.Close();
        Files.Message.Close();
    }
    // Closing before reading ensures every line the summary wrote is in the file. The name must be
    // one of the three opened in the constructor.
    std::vector<std::string> Lines(std::string_view c_Name) {
        Close();
        return Folder_.Lines(c_Name);
    }

private:
    // All three files live in this folder, and Lines reads them back from it by name.
    ketra_test::Run_Folder Folder_{"pile_head_summary"};
};

// The report lines and plot records of one run, each file split into lines for comparison.
struct Summary_Output {
    std::vector<std::string> Report;
    std::vector<std::string> Plot;
};

// Runs in the order of a full run. The pile-head maxima come first, so the maxima lines at the end
// of the report have values to show. The LRFD checks run only when the LRFD flag is set, and the
// writer runs last.
Summary_Output fn_Run_Summary(char c_Decimal = '.') {
    Files_Capture F(c_Decimal);
    Compute_Pile_Head_Maxima();  // as the road does before the summary
    if (S.b_UseLRFD) Compute_LRFD_Checks();
    Write_Pile_Head_Summary();
    // This explicit Close flushes the report and plot before either is read back; each Lines call
    // below closes again.
    F.Close();
    return {F.Lines("report.txt"), F.Lines("plot.txt")};
}

// The same run without computing the maxima, and its output is discarded. A test can preset the
// maxima and the head condition and then see whether the writer alone changes them.
void fn_Run_Summary_Without_Maxima() {
    Files_Capture F('.');
    Write_Pile_Head_Summary();
    F.Close();
}

// A run of n blanks for building fixed-width expected lines; n is expected to be zero or more.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
const std::string Rule80(80, '-');

// Joins the cells with i_Gap blanks between neighbours and none at either end, so Cells({"ab",
// "c"}, 2) gives "ab  c". A leading empty cell, as in the wide LRFD test, leaves just the gap at
// the start, and an empty list gives "".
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

// Marks case k as having stored results and fills its five summary values. A case never passed
// here keeps the stored flag Clear_Analysis_State left and is printed as not converged.
void Store_Case(int k, double Y, double Sl, double V_Top, double M_Max, double V_Max) {
    S.b_Head_Results_Stored(k) = true;
    S.Sum_Y_Top(k) = Y;
    S.Sum_S_Top(k) = Sl;
    S.Sum_V_Top(k) = V_Top;
    S.Sum_M_Max(k) = M_Max;
    S.Sum_V_Max(k) = V_Max;
}

// Builds the three cases described at the top of the file from a cleared state, with print-all on
// and US units. Case 2 gets its loads but no stored results.
void Set_Three_Cases() {
    Clear_Analysis_State();
    S.b_PrintAll = true;
    S.IUNITS = i_USCS;
    S.Num_Load_Cases = 3;
    // The state tables count cases from 1, so element k - 1 of each array goes to case k. V1 is
    // load 1 and V2 is load 2 of each head condition.
    const int Type[] = {1, 4, 2};
    const double V1[] = {1500.0, 0.25, -2000.0};
    const double V2[] = {250000.0, 0.0, 0.0};
    const double P[] = {1000.0, 0.0, 0.0};
    for (int k = 1; k <= 3; ++k) {
        S.i_Load_Type(k) = Type[k - 1];
        S.rd_Load_Cond1(k) = V1[k - 1];
        S.rd_Load_Cond2(k) = V2[k - 1];
        S.rd_Load_Axial(k) = P[k - 1];
    }
    // -83347 - 1/3 = -83347.333..., which the wide table rounds to "-83347." and the plot writes
    // as -8.3347333E+04.
    Store_Case(1, 0.5, -0.05, -50.0, 3.0e6, -83347.0 - 1.0 / 3.0);
    Store_Case(3, -0.75, 0.01, -2000.0, -5.0e5, 2000.0);
}

const std::string Line_13_US = "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)";
const std::string Line_13_SI = "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";

TEST(Pile_Head_Summary, Wide_US_Table_Maxima_And_Plot_Records) {
    Set_Three_Cases();
    // A slot of the unconverged case that holds numbers must not show them.
    S.Sum_Y_Top(2) = 9.0;
    // If the stored flag were ignored, 9.0 would become the maximum deflection instead of -0.75,
    // and 0.9 the maximum rotation.
    S.Sum_S_Top(2) = 0.9;
    const Summary_Output O = fn_Run_Summary();
    // Ten columns wide, the width of each result column in the wide table.
    const std::string Not_Conv = "Not Conv. ";
    // 25 lines: 14 lines of headings and type definitions, three heading rows and a dash rule, one
    // row per case, two empty lines and the two maxima lines. A rotation of -0.05 rad prints as
    // -2.864789 degrees.
    const std::vector<std::string> Expected = {
        "",
        Rule80,
        Blanks(12) + "Summary of Pile-head Responses for Conventional Analyses",
        Rule80,
        "",
        "Definitions of Pile-head Loading Conditions:",
        "",
        "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
        "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
        "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
        "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
        "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
        "",
        "",
        Cells({"Load", "Load ", "          ", "   Load   ", "          ", "   Axial  ", " Pile-head", " Pile-head",
               " Max Shear", "Max Moment"},
              1),
        Cells({"Case", "Type ", " Pile-head", "   Type   ", " Pile-head", "  Loading ", "Deflection", " Rotation ",
               "  in Pile ", "  in Pile "},
              1),
        Cells({" No.", " 1   ", "  Load 1  ", "    2     ", "  Load 2  ", "    lbs   ", "  inches  ", "  radians ",
               "    lbs   ", "  in-lbs  "},
              1),
        "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------",
        Cells({"  1 ", "V, lb", "     1500.", " M, in-lb ", "   250000.", " 1000.0000", "    0.5000", "  -0.05000",
               "   -83347.", "  3000000."},
              1),
        Cells({"  2 ", "y, in", "    0.2500", " M, in-lb ", "      0.00", "      0.00", Not_Conv, Not_Conv, Not_Conv,
               Not_Conv},
              1),
        Cells({"  3 ", "V, lb", "    -2000.", "  S, rad  ", "      0.00", "      0.00", "   -0.7500", "   0.01000",
               "     2000.", "  -500000."},
              1),
        "",
        "",
        "Maximum pile-head deflection = -0.7500000000 inches",
        "Maximum pile-head rotation   = -0.0500000000 radians = -2.864789 deg. ",
    };
    // The size is checked first so the loop below never reads past the end of the report.
    ASSERT_EQ(O.Report.size(), Expected.size());
    for (std::size_t k = 0; k < Expected.size(); ++k) {
        SCOPED_TRACE("report line " + std::to_string(k + 1));
        EXPECT_EQ(O.Report[k], Expected[k]);
    }
    const std::vector<std::string> Expected_Plot = {
        " -5.0000000E+01  5.0000000E-01  3.0000000E+06 -8.3347333E+04 -5.0000000E-02" + Blanks(29) + Line_13_US,
        "  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00" + Blanks(29) + Line_13_US,
        " -2.0000000E+03 -7.5000000E-01 -5.0000000E+05  2.0000000E+03  1.0000000E-02" + Blanks(29) + Line_13_US,
    };
    EXPECT_EQ(O.Plot, Expected_Plot);
    // The maxima keep their sign: -0.75 comes from case 3 and -0.05 from case 1, the largest
    // magnitudes, while case 2's 9.0 and 0.9 are not counted.
    EXPECT_DOUBLE_EQ(S.rd_Max_Top_Deflection, -0.75);
    EXPECT_DOUBLE_EQ(S.rd_Max_Top_Rotation, -0.05);
    EXPECT_EQ(S.IERR, 0);
}

// The narrow SI form still has 25 lines, but the definitions switch to kN and kN-m and the table
// drops the load columns.
TEST(Pile_Head_Summary, Narrow_SI_Table) {
    Set_Three_Cases();
    S.IUNITS = i_SI;
    S.b_NarrowReport = true;
    const Summary_Output O = fn_Run_Summary();
    ASSERT_EQ(O.Report.size(), 25u);
    EXPECT_EQ(O.Report[7], "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
    // Twelve columns wide, matching the narrow result columns.
    const std::string Not_Conv = " Not Conv.  ";
    const std::vector<std::string> Expected = {
        Cells({"Load", "    ", "  Pile-head ", "  Pile-head ", "  Max Shear ", " Max Moment "}, 3),
        Cells({"Case", "Load", " Deflection ", "  Rotation  ", "   in Pile  ", "   in Pile  "}, 3),
        Cells({" No.", "Type", "   meters   ", "   radians  ", "     kN     ", "    kN-m    "}, 3),
        Cells({"----", "----", "------------", "------------", "------------", "------------"}, 3),
        // Case number, head condition type (a number), y, S, Vmax, Mmax in 12 columns.
        Cells({"  1 ", "  1 ", "    0.500000", "   -0.050000", "     -83347.", "    3000000."}, 3),
        Cells({"  2 ", "  4 ", Not_Conv, Not_Conv, Not_Conv, Not_Conv}, 3),
        Cells({"  3 ", "  2 ", "   -0.750000", "    0.010000", "       2000.", "    -500000."}, 3),
    };
    for (std::size_t k = 0; k < Expected.size(); ++k) {
        SCOPED_TRACE("table line " + std::to_string(k + 1));
        EXPECT_EQ(O.Report[14 + k], Expected[k]);
    }
    // Only the unit label changes in SI; the value -0.75 is printed as stored, without conversion.
    EXPECT_EQ(O.Report[23], "Maximum pile-head deflection = -0.7500000000 meters");
    ASSERT_EQ(O.Plot.size(), 3u);
    EXPECT_EQ(O.Plot[0].substr(104), Line_13_SI);
}

// With a decimal comma, the table rows use it ("1500,"), while the maxima lines and the plot
// records keep a point.
TEST(Pile_Head_Summary, Decimal_Comma_In_Rows_Point_In_Maxima) {
    Set_Three_Cases();
    const Summary_Output O = fn_Run_Summary(',');
    ASSERT_EQ(O.Report.size(), 25u);
    // The 21 characters are the case number (4), a blank, the type label "V, lb" (5), a blank, and
    // the 10-column load 1 field.
    EXPECT_EQ(O.Report[18].substr(0, 21), "  1  V, lb      1500,");
    EXPECT_EQ(O.Report[23], "Maximum pile-head deflection = -0.7500000000 inches");
    EXPECT_EQ(O.Plot[0].substr(0, 15), " -5.0000000E+01");
}

// Cases 1 and 3 now tie in magnitude, 0.5 against -0.5 and 0.02 against -0.02. The earlier case
// wins, so both maxima print positive, and 0.02 x 180 / 3.141592654 = 1.145916 degrees.
TEST(Pile_Head_Summary, Equal_Magnitudes_Keep_The_Earlier_Case) {
    Set_Three_Cases();
    Store_Case(1, 0.5, 0.02, 0.0, 0.0, 0.0);
    Store_Case(3, -0.5, -0.02, 0.0, 0.0, 0.0);
    const Summary_Output O = fn_Run_Summary();
    ASSERT_EQ(O.Report.size(), 25u);
    EXPECT_EQ(O.Report[23], "Maximum pile-head deflection = 0.5000000000 inches");
    EXPECT_EQ(O.Report[24], "Maximum pile-head rotation   = 0.0200000000 radians = 1.145916 deg. ");
}

TEST(Pile_Head_Summary, No_Cases_And_Other_Unit_Code) {
    // No definitions, no unit heading line, no deflection line, no Line 13;
    // the rotation line prints zero.
    Clear_Analysis_State();
    // Unit code 3 is neither i_USCS nor i_SI.
    S.IUNITS = 3;
    S.Num_Load_Cases = 0;
    const Summary_Output O = fn_Run_Summary();
    // The table heading has two rows instead of three, since the third row is the unit line. The
    // definitions heading stays, with no type lines under it.
    const std::vector<std::string> Expected = {
        "",
        Rule80,
        Blanks(12) + "Summary of Pile-head Responses for Conventional Analyses",
        Rule80,
        "",
        "Definitions of Pile-head Loading Conditions:",
        "",
        Cells({"Load", "Load ", "          ", "   Load   ", "          ", "   Axial  ", " Pile-head", " Pile-head",
               " Max Shear", "Max Moment"},
              1),
        Cells({"Case", "Type ", " Pile-head", "   Type   ", " Pile-head", "  Loading ", "Deflection", " Rotation ",
               "  in Pile ", "  in Pile "},
              1),
        "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------",
        "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg. ",
    };
    EXPECT_EQ(O.Report, Expected);
    EXPECT_TRUE(O.Plot.empty());
}

TEST(Pile_Head_Summary, Head_Type_Without_Labels_Leaves_Blank_Columns) {
    Set_Three_Cases();
    S.Num_Load_Cases = 1;
    // Code 7 is outside types 1 to 5, which are the types with column labels.
    S.i_Load_Type(1) = 7;
    const Summary_Output O = fn_Run_Summary();
    ASSERT_GE(O.Report.size(), 19u);
    // 33 characters: the case number (4), a blank, five blank type-1 label columns, a blank, load
    // 1 "     1500.", then 12 blanks. Those 12 are the gap, the empty 10-column type-2 label, and
    // the next gap.
    EXPECT_EQ(O.Report[18].substr(0, 33), "  1        " + std::string("     1500.") + Blanks(12));
}

TEST(Pile_Head_Summary, More_Cases_Than_The_Tables_Hold) {
    // The result tables hold 100 cases: the summary stops there.
    Clear_Analysis_State();
    S.IUNITS = i_USCS;
    // 150 cases are requested, but only the first 100 are filled.
    S.Num_Load_Cases = 150;
    for (int k = 1; k <= 100; ++k) {
        S.i_Load_Type(k) = 1;
        // y = 0.001 k grows with k, so case 100 holds the largest deflection, 0.1.
        Store_Case(k, 0.001 * k, 0.0, 0.0, 0.0, 0.0);
    }
    const Summary_Output O = fn_Run_Summary();
    // Stopping at the table capacity raises no error.
    EXPECT_EQ(S.IERR, 0);
    EXPECT_EQ(O.Plot.size(), 100u);
    // There are 18 lines before the first row, then 100 rows, two empty lines and the two maxima
    // lines. With every slope 0, the rotation line still prints.
    ASSERT_EQ(O.Report.size(), 18u + 100u + 4u);
    EXPECT_EQ(O.Report[117].substr(0, 4), "100 ");
    EXPECT_EQ(O.Report[120], "Maximum pile-head deflection = 0.1000000000 inches");
}

TEST(Pile_Head_Summary, LRFD_Narrow_Table_Then_Performance_Tables) {
    Set_Three_Cases();
    // LRFD in the narrow form with only cases 1 and 2. Case 2 now has stored results, so no row is
    // marked not converged.
    S.b_UseLRFD = true;
    S.b_NarrowReport = true;
    S.Num_Load_Cases = 2;
    Store_Case(2, -0.25, 0.004, 10.0, 1.0e5, -1500.0);
    const Summary_Output O = fn_Run_Summary();
    // The LRFD table lists y, Mmax, Vmax and S in that order. Case 3 lies outside the two cases,
    // so the maximum deflection is case 1's 0.5 rather than -0.75.
    const std::vector<std::string> Expected = {
        "",
        Rule80,
        Blanks(19) + "Summary of Pile Responses for LRFD Analyses",
        Rule80,
        "",
        "                         Maximum        Maximum                 ",
        "Load     Pile-head       Moment          Shear        Pile-Head ",
        "Case    Deflection       in Pile        in Pile       Rotation  ",
        " No.      inches         in-lbs           lbs          radians  ",
        "----   ------------   ------------   ------------   ------------",
        // y, Mmax, Vmax, S in 13 columns, two blanks apart.
        Cells({"  1 ", "    0.5000000", "     3000000.", "      -83347.", "   -0.0500000"}, 2),
        Cells({"  2 ", "   -0.2500000", "      100000.", "       -1500.", "    0.0040000"}, 2),
        "",
        "",
        "Maximum pile-head deflection = 0.5000000000 inches",
        "Maximum pile-head rotation   = -0.0500000000 radians = -2.864789 deg. ",
    };
    // At least this many lines, since the LRFD performance tables follow the expected lines.
    ASSERT_GE(O.Report.size(), Expected.size());
    for (std::size_t k = 0; k < Expected.size(); ++k) {
        SCOPED_TRACE("report line " + std::to_string(k + 1));
        EXPECT_EQ(O.Report[k], Expected[k]);
    }
    EXPECT_EQ(O.Plot.size(), 2u);
    // The LRFD performance section follows (test_lrfd_tables.cpp).
    ASSERT_GT(O.Report.size(), Expected.size() + 3);
    // The performance heading comes two lines after the last maxima line.
    EXPECT_EQ(O.Report[Expected.size() + 2], Blanks(20) + "LRFD Performance by Load Case Combination");
    EXPECT_EQ(S.IERR, 0);
}

TEST(Pile_Head_Summary, LRFD_Headings_Of_Another_Unit_Code) {
    // Neither US nor SI: the narrow heading keeps only its rule, the wide
    // heading is empty; the rows follow.
    struct Case {
        // Selects the narrow or the wide report form for the pass.
        bool b_Narrow;
        std::vector<std::string> Heading;
        const char* c_Source;
    };
    const Case Cases[] = {
        {true, {"----   ------------   ------------   ------------   ------------"}, "narrow"},
        {false, {}, "wide"},
    };
    // Each pass rebuilds the state, so the two forms share no settings.
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        Set_Three_Cases();
        S.b_UseLRFD = true;
        S.b_NarrowReport = c.b_Narrow;
        S.IUNITS = 3;
        S.Num_Load_Cases = 1;
        const Summary_Output O = fn_Run_Summary();
        const std::size_t n = c.Heading.size();
        ASSERT_GE(O.Report.size(), 6u + n);
        EXPECT_EQ(O.Report[2], Blanks(19) + "Summary of Pile Responses for LRFD Analyses");
        EXPECT_EQ(O.Report[4], "");
        for (std::size_t k = 0; k < n; ++k) EXPECT_EQ(O.Report[5 + k], c.Heading[k]);
        EXPECT_EQ(O.Report[5 + n].substr(0, 4), "  1 ");
    }
}

TEST(Pile_Head_Summary, Leaves_The_Head_Condition_And_Maxima_Alone) {
    // The summary only reads: the head condition of the last case solved and
    // the maxima computed after the load cases stay as they were.
    Set_Three_Cases();
    // The head type and the maxima are set to values no run of these cases would give, so any
    // write by the summary would show.
    S.i_Head_BC_Type = 5;
    S.rd_Max_Top_Deflection = 1.25;
    S.rd_Max_Top_Rotation = -0.125;
    // The runner skips the maxima step, so the preset values are still in place when the writer
    // runs.
    fn_Run_Summary_Without_Maxima();
    EXPECT_EQ(S.i_Head_BC_Type, 5);
    EXPECT_EQ(S.rd_Max_Top_Deflection, 1.25);
    EXPECT_EQ(S.rd_Max_Top_Rotation, -0.125);
}

TEST(Pile_Head_Summary, LRFD_Wide_Heading_And_Result_Columns) {
    Set_Three_Cases();
    S.b_UseLRFD = true;
    S.IUNITS = i_SI;
    // The wide LRFD form in SI with a single case.
    S.Num_Load_Cases = 1;
    const Summary_Output O = fn_Run_Summary();
    ASSERT_GE(O.Report.size(), 11u);
    EXPECT_EQ(O.Report[6],
              "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          "
              "Pile-Head  ");
    EXPECT_EQ(O.Report[8],
              " No.        kN              kN-m           kN             meters           kN-m            kN             "
              "radians   ");
    EXPECT_EQ(O.Report[9],
              "----  --------------  --------------  --------------  --------------  --------------  --------------  "
              "--------------");
    // Case number, three factored head loads, then y, Mmax, Vmax, S in 14
    // columns two blanks apart.
    const std::string& Row = O.Report[10];
    // A 4-column case number and seven 14-column fields, each after two blanks: 4 + 7 x 16 = 116.
    ASSERT_EQ(Row.size(), 4u + 7u * 16u);
    EXPECT_EQ(Row.substr(0, 4), "  1 ");
    // Offset 52 = 4 + 3 x 16 skips the case number and the three factored head loads. The leading
    // empty cell supplies the two blanks before y.
    EXPECT_EQ(Row.substr(52), Cells({"", "    0.50000000", "      3000000.", "       -83347.", "   -0.05000000"}, 2));
}

}  // namespace
