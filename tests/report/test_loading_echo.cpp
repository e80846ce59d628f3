// The pile-head loading table, the tip shear curve with its check, the
// depths of printed p-y curves with their checks, and the buckling control
// data of the input echo.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_defaults.h"
#include "report/loading_echo.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

// Tests for the writers that echo pile-head loading, the tip shear curve, the depths of printed
// p-y curves and the buckling control data into the report. Each test fills fields of the global
// analysis state S, calls one writer, then closes the report and message files and compares their
// lines with the text it expects. SetUp clears S, opens both files with '.' as the decimal mark
// and sets US unit labels. Reading either file closes both, so a test that writes again must call
// Open_Files first. A failed input check sets S.IERR to 100 plus the error number. It writes an
// error block to the message file and to the report, and the report then ends with a stop line.
const std::string c_Rule(80, '-');

// Builds a run of n spaces, used to centre a title on the 80-column rule.
std::string fn_Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The depths of printed p-y curves as a run has them: selected when the input
// is read, then echoed.
void Select_And_Write_PY_Output_Depths() {
    Select_PY_Output_Depths();
    Write_PY_Output_Depths();
}

// S is global and outlives each test, so every test starts from Clear_Analysis_State. Loops that
// run several cases clear it again themselves, because SetUp runs only once per test.
class Loading_Echo : public ::testing::Test {
protected:
    // Both output files, r.out and r.msg, are written under the path this folder gives.
    Run_Folder D{"loading_echo"};
    void SetUp() override {
        Clear_Analysis_State();
        // The character is the decimal mark used for numbers written to the files.
        // PYOutputDepthsFromGroundToTip opens with ',' and expects commas in its tables.
        Open_Files('.');
        Set_US_Labels();
    }
    void Open_Files(char c_Decimal) {
        // Both files are closed first, so this can be called while they are still open, for
        // example to switch the decimal mark or to start a new case.
        Files.Report.Close();
        Files.Message.Close();
        Files.Report.Open((D.Path() / "r.out").string(), c_Decimal);
        Files.Message.Open((D.Path() / "r.msg").string(), c_Decimal);
    }
    // Each label has a fixed width, padded with trailing blanks ("in " is three characters), so
    // the report columns line up. Set_SI_Labels keeps the same widths.
    static void Set_US_Labels() {
        S.IUNITS = i_USCS;
        S.c_Unit_Depth = "ft";
        S.c_Unit_Length = "in ";
        S.c_Unit_Force = "lbs";
        S.c_Unit_Moment = "in-lb";
    }
    static void Set_SI_Labels() {
        S.IUNITS = i_SI;
        S.c_Unit_Depth = "m ";
        S.c_Unit_Length = "m  ";
        S.c_Unit_Force = "kN ";
        S.c_Unit_Moment = "kN-m ";
    }
    // Closing flushes what the writers wrote before the lines are read back. After this call
    // nothing more can be written until Open_Files runs again.
    std::vector<std::string> Report() {
        Files.Report.Close();
        Files.Message.Close();
        return D.Lines("r.out");
    }
    std::vector<std::string> Messages() {
        Files.Report.Close();
        Files.Message.Close();
        return D.Lines("r.msg");
    }
    // Closes the files for tests that never read them back.
    void TearDown() override {
        Files.Report.Close();
        Files.Message.Close();
    }
};

// The expected title block is five lines: a blank line, the rule, the centred title, the rule and
// a blank line. For the 39-character buckling title, 39 / 2 is 19 in integer division, which gives
// 40 - 19 = 21 leading blanks. Because the block is five lines long, index 5 of a report is the
// first line after the title.
std::vector<std::string> fn_Title(const std::string& c_Title) {
    return {"", c_Rule, fn_Blanks(40 - static_cast<int>(c_Title.size()) / 2) + c_Title, c_Rule, ""};
}

// Returns the last non-empty line, or an empty string when every line is empty or there are none.
// Message blocks may end in blank lines.
std::string fn_Last_Text_Line(const std::vector<std::string>& v) {
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        if (!it->empty()) return *it;
    }
    return {};
}

// Takes the first list by value and returns it with the second appended.
std::vector<std::string> fn_Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------------------
// Buckling control

TEST_F(Loading_Echo, BucklingControlByFixity) {
    struct Case {
        int i_Fixity;
        // For fixity code 3 this list is empty.
        std::vector<std::string> c_Lines;  // between the title and the three empty lines
    };
    // These three lines are the same for every fixity code, so they are shared between the cases.
    const std::string c_Count = "Number of axial loads for buckling analysis            =           40";
    const std::string c_Shear = "Pile-head shear force for buckling analysis            =  1000.000000 lbs";
    const std::string c_Max = "Maximum compression load for buckling analysis         =      500000. lbs";
    const Case cases[] = {
        {0,
         {"Pile-head fixity condition for pile buckling analysis  = shear and moment", c_Count, c_Shear,
          "Pile-head moment for buckling analysis                 =      -20000. in-lb", c_Max}},
        {1,
         {"Pile-head fixity condition for pile buckling analysis  = shear and slope", c_Count, c_Shear,
          "Pile-head slope for buckling analysis                  =     0.002000 radians", c_Max}},
        {2,
         {"Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness", c_Count,
          c_Shear, "Pile-head rotational stiffness for buckling analysis   =   1.0000E+10 in-lb/radian", c_Max}},
        {3, {}},  // another code: the title and the empty lines only
    };
    // Report() closed the files in the previous pass, so each case reopens them. Each case expects
    // a report holding only its own block.
    for (const Case& C : cases) {
        SCOPED_TRACE(C.i_Fixity);
        Open_Files('.');
        // Every condition value is set in every case. The expected lines show only the one that
        // matches the fixity: moment for 0, slope for 1 and rotational stiffness for 2.
        S.i_Buckling_Fixity = C.i_Fixity;
        S.Num_Buckling_Loads = 40;
        S.rd_Buckling_V = 1000.0;
        S.rd_Buckling_M = -20000.0;
        S.rd_Buckling_S = 0.002;
        S.rd_Buckling_R = 1.0e10;
        S.rd_Buckling_Max_Q = 500000.0;
        Write_Buckling_Control();
        // Expected report: the title, the case's lines, then three empty lines.
        EXPECT_EQ(Report(), fn_Join(fn_Join(fn_Title("Control Data for Pile Buckling Analysis"), C.c_Lines), {"", "", ""}));
    }
}

// ---------------------------------------------------------------------------
// Pile-head loading

void Set_Load(int L, int t, double v1, double v2, double p, bool b_Ytop) {
    // The tables are indexed from 1, as every loop in this file counts from 1.
    S.i_Load_Type(L) = t;
    S.rd_Load_Cond1(L) = v1;
    S.rd_Load_Cond2(L) = v2;
    S.rd_Load_Axial(L) = p;
    S.b_Compute_Ytop_vs_Length(L) = b_Ytop;
}

// The same legend follows the table in both the wide and the narrow layouts.
const std::vector<std::string> c_Loading_Legend = {
    "",
    "V = shear force applied normal to pile axis",
    "M = bending moment applied to pile head",
    "y = lateral deflection normal to pile axis",
    "S = pile slope relative to original pile batter angle",
    "R = rotational stiffness applied to pile head",
    "Values of top y vs. pile lengths can be computed only for load types with",
    "specified shear loading (Load Types 1, 2, and 3).",
    "Thrust force is assumed to be acting axially for all pile batter angles.",
    "",
    "",
};

// Columns: case 1-4, type and "V = " or "y = " 5-19, condition 1 20-31,
// its unit from 32, label from 39, condition 2 43-54, its unit from 55,
// axial thrust 65-79, then 9 blanks and the pile-length column.
TEST_F(Loading_Echo, WideUsTableOfEveryLoadType) {
    // Six cases are declared, and the count line reports all six, even though only five rows
    // follow.
    S.Num_Load_Cases = 6;
    Set_Load(1, 1, 10000.0, 0.0, 50000.0, true);
    Set_Load(2, 2, 10000.0, 0.001, 50000.0, false);
    Set_Load(3, 3, 10000.0, 1.0e9, 50000.0, true);
    Set_Load(4, 4, 0.5, 10000.0, 50000.0, true);
    Set_Load(5, 5, 0.5, 0.0, 0.0, true);
    // Type 4 and 5 rows show "N.A." in the last column although their flag is true; only types 1
    // to 3 show Yes or No. Condition 1 is V for types 1 to 3 and y for types 4 and 5. Condition 2
    // is M, S, R, M and S in that order.
    Set_Load(6, 6, 1.0, 1.0, 1.0, true);  // a type outside 1..5 gets no row
    Write_Pile_Head_Loading();
    std::vector<std::string> expected = fn_Title("Pile-head Loading and Pile-head Fixity Conditions");
    expected = fn_Join(expected, {
        "Number of loads specified = 6",
        "",
        "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ",
        " No.    Type             1                       2                 Force, lbs      vs. Pile Length",
        "-----   ----   --------------------   -----------------------   ----------------   ---------------",
        "   1     1     V =       10000. lbs   M =       0.0000 in-lbs            50000.          Yes",
        "   2     2     V =       10000. lbs   S =    0.0010000 in/in             50000.          No",
        "   3     3     V =       10000. lbs   R =   1.0000E+09 in-lbs            50000.          Yes",
        "   4     4     y =     0.500000 in    M =       10000. in-lbs            50000.          N.A.",
        "   5     5     y =     0.500000 in    S =       0.0000 in/in          0.0000000          N.A.",
    });
    // An axial force of 50000 prints as "50000." but 0 prints as "0.0000000", so the number format
    // depends on the value.
    EXPECT_EQ(Report(), fn_Join(expected, c_Loading_Legend));
}

// In the narrow layout the pile-length column and its header are dropped. The SI moment unit in
// the rows reads "m-kN".
TEST_F(Loading_Echo, NarrowSiTableHasNoPileLengthColumn) {
    Set_SI_Labels();
    S.b_NarrowReport = true;
    S.Num_Load_Cases = 2;
    Set_Load(1, 1, 100.0, 0.0, 500.0, false);
    Set_Load(2, 2, 150.0, 0.0, 800.0, true);
    Write_Pile_Head_Loading();
    std::vector<std::string> expected = fn_Title("Pile-head Loading and Pile-head Fixity Conditions");
    expected = fn_Join(expected, {
        "Number of loads specified = 2",
        "",
        "Load    Load         Condition               Condition            Axial Thrust  ",
        " No.    Type             1                       2                 Force, kN    ",
        "-----   ----   --------------------   -----------------------   ----------------",
        "   1     1     V =   100.000000 kN    M =       0.0000 m-kN       500.000000000",
        "   2     2     V =   150.000000 kN    S =       0.0000 m/m        800.000000000",
    });
    EXPECT_EQ(Report(), fn_Join(expected, c_Loading_Legend));
}

// With a unit code that is neither US nor SI, the unit line under the header is left out. The
// dashes therefore follow the header directly at index 8. With no loads there are no rows, and
// index 9 is the legend's first blank line.
TEST_F(Loading_Echo, UnknownUnitSystemWritesNoUnitLine) {
    S.IUNITS = 3;
    S.Num_Load_Cases = 0;
    Write_Pile_Head_Loading();
    const std::vector<std::string> v = Report();
    ASSERT_GE(v.size(), 10u);
    EXPECT_EQ(v[7], "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
    EXPECT_EQ(v[8], "-----   ----   --------------------   -----------------------   ----------------   ---------------");
    EXPECT_EQ(v[9], "");
}

// Counts beyond the capacity of their tables show the entries the tables
// hold and read nothing past them.
TEST_F(Loading_Echo, CountsBeyondTheTablesAreHeldToTheirCapacity) {
    // Each count here exceeds what its table holds: 150 loads against 100 rows, 60 tip points
    // against 50, 120 depths against 100, and 70 y-values against 50.
    S.Num_Load_Cases = 150;
    for (int L = 1; L <= 100; ++L) Set_Load(L, 1, 1.0, 0.0, 0.0, true);
    S.Num_Tip_Shear_Points = 60;
    // The displacements run 0, 0.01, ... 0.49 and strictly increase from 0, so the tip curve check
    // passes. Point 50 is 0.49.
    for (int k = 1; k <= 50; ++k) S.rd_Tip_Displacement(k) = 0.01 * (k - 1);
    S.rd_Pile_Length = 60.0;
    S.i_PrintPYCurves = 1;
    S.Num_PY_Output_Depths = 120;
    // Every depth is 10 ft, within the 60 ft pile, so no depth check fails.
    S.X_PY_Output_bph.Fill(10.0);
    S.Num_PY_Output_Y(1) = 70;
    Write_Pile_Head_Loading();
    Write_Tip_Shear_Curve();
    Select_And_Write_PY_Output_Depths();
    const std::vector<std::string> v = Report();
    auto fn_Count_Starting = [&v](const std::string& c_Start) {
        int n = 0;
        // rfind with position 0 matches only at the start, so this counts lines that begin with
        // c_Start.
        for (const std::string& c : v) n += c.rfind(c_Start, 0) == 0 ? 1 : 0;
        return n;
    };
    EXPECT_EQ(fn_Count_Starting("Number of loads specified = 150"), 1);
    EXPECT_EQ(fn_Count_Starting(" 100     1     V = "), 1);
    EXPECT_EQ(fn_Count_Starting(" 101     1     V = "), 0);
    // Written as I4, 5X, F10.3: point 50 and its displacement 0.490.
    EXPECT_EQ(fn_Count_Starting("  50          0.490"), 1);  // the 50th and last tip shear point
    EXPECT_EQ(S.IERR, 0);
    // The selection step lowers the depth count to the 100 the table holds.
    EXPECT_EQ(S.Num_PY_Output_Depths, 100);
    // The y-values were never set, so each row prints a zero value after the I3 point number and
    // 13 blanks.
    EXPECT_EQ(fn_Count_Starting(" 50" + std::string(13, ' ') + "0.0000"), 1);  // the 50th and last y-value of curve 1
}

// ---------------------------------------------------------------------------
// Tip shear curve

TEST_F(Loading_Echo, TipShearCurveTable) {
    Set_SI_Labels();
    S.Num_Tip_Shear_Points = 2;
    // Point 1 keeps its cleared values of (0,0), which is the first point the check requires.
    S.rd_Tip_Displacement(2) = 0.01;
    S.rd_Tip_Shear(2) = 50.0;
    Write_Tip_Shear_Curve();
    const std::vector<std::string> expected = fn_Join(fn_Title("Shear Resistance Curve at Pile Tip"), {
        "Point     Displacement     Tip Shear Force",
        " No.           m                   kN",  // units from columns 16 and 36
        "-----     ------------     ---------------",
        "   1          0.000               0.000",  // I4, 5X, F10.3, 10X, F10.3
        "   2          0.010              50.000",
        "",
        "",
        "",
    });
    EXPECT_EQ(Report(), expected);
    EXPECT_EQ(S.IERR, 0);
}

// Both counts, -1 and 0, are expected to give the same error block naming 0 points.
TEST_F(Loading_Echo, TipShearCurveNeedsAPoint) {
    // Shear resistance at the tip is used (the curve is echoed only then):
    // no point gives no force; a single point gives its force everywhere.
    for (int n : {-1, 0}) {
        SCOPED_TRACE(n);
        // State and files are reset on each pass, so an IERR left by the previous count cannot
        // carry over.
        Clear_Analysis_State();
        Set_US_Labels();
        Open_Files('.');
        S.Num_Tip_Shear_Points = n;
        Write_Tip_Shear_Curve();
        const std::vector<std::string> m = Messages();
        // 150 is 100 plus error number 50.
        EXPECT_EQ(S.IERR, 150);
        const std::vector<std::string> c_Block = {
            "**** Input Data Error No. 50 ****",
            "",
            "Problem:   Shear resistance at the pile tip was specified with 0 points.",
            "           At least 1 point is needed to define the curve.",
            "",
            "Solution:  Enter the curve of shear resistance at the pile tip with 1 or more",
            "           points, starting at (0,0), or do not use shear resistance at the tip.",
        };
        ASSERT_GE(m.size(), c_Block.size());
        // Only the leading lines of the message file are compared; further lines may follow the
        // block.
        EXPECT_EQ(std::vector<std::string>(m.begin(), m.begin() + static_cast<long>(c_Block.size())), c_Block);
    }
    Clear_Analysis_State();
    Set_US_Labels();
    Open_Files('.');
    // A single point with a nonzero shear passes, even though its displacement stays at the
    // cleared value.
    S.Num_Tip_Shear_Points = 1;
    S.rd_Tip_Shear(1) = 500.0;
    Write_Tip_Shear_Curve();
    EXPECT_EQ(S.IERR, 0);
}

TEST_F(Loading_Echo, TipShearCurveChecks) {
    struct Case {
        std::vector<double> rd_Y;
        int i_Point;  // 0: the curve passes
        const char* c_Why;
    };
    const Case cases[] = {
        {{0.0, 0.01, 0.02}, 0, "starts at 0 and increases"},
        {{0.001, 0.01}, 1, "a first displacement of 0.001 fails at point 1"},
        {{0.0, 0.01, 0.01}, 3, "two equal displacements fail at the second of them"},
        {{0.0, 0.02, 0.01}, 3, "a decreasing displacement"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Clear_Analysis_State();
        Set_US_Labels();
        Open_Files('.');
        S.Num_Tip_Shear_Points = static_cast<int>(C.rd_Y.size());
        for (int k = 1; k <= S.Num_Tip_Shear_Points; ++k) {
            S.rd_Tip_Displacement(k) = C.rd_Y[static_cast<std::size_t>(k - 1)];
            // The shear values, 100, 200, ..., play no part in these checks.
            S.rd_Tip_Shear(k) = 100.0 * k;
        }
        Write_Tip_Shear_Curve();
        const std::vector<std::string> v = Report();
        const std::vector<std::string> m = Messages();
        // A passing curve writes no messages, and the report ends in three empty lines.
        if (C.i_Point == 0) {
            EXPECT_EQ(S.IERR, 0);
            EXPECT_TRUE(m.empty());
            ASSERT_GE(v.size(), 3u);
            EXPECT_EQ(std::vector<std::string>(v.end() - 3, v.end()), std::vector<std::string>(3, ""));
            if (C.rd_Y.empty()) { EXPECT_EQ(v[v.size() - 4], ""); }
            continue;
        }
        // Every failing case gives error 50 and names the first point that broke the rule.
        EXPECT_EQ(S.IERR, 150);
        const std::vector<std::string> c_Block = {
            "**** Input Data Error No. 50 ****",
            "",
            "Problem:   The input data for shear resistance at the pile tip appears to be in ",
            "           error at point " + std::to_string(C.i_Point) + ".",
            "",
            "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
            "           increase in deflection and magnitude.",
        };
        EXPECT_EQ(m, c_Block);
        // In the report the block follows the table, then the stop line.
        const std::size_t n_Table = 5 + 3 + C.rd_Y.size();
        // After the table come the error block, two empty lines and the stop line.
        ASSERT_EQ(v.size(), n_Table + c_Block.size() + 3);
        EXPECT_EQ(std::vector<std::string>(v.begin() + static_cast<long>(n_Table), v.end()),
                  fn_Join(c_Block, {"", "", "Ketra ended prematurely due to input error number INP00050"}));
    }
}

// ---------------------------------------------------------------------------
// Depths of printed p-y curves

TEST_F(Loading_Echo, PYOutputDepthsFromGroundToTip) {
    // Ground 2 ft below the pile head, pile 60 ft long: the depths at the
    // ground surface and at the tip are kept.
    S.X_Ground_Surface_bph = 2.0;
    // The depths 2 and 60 lie exactly on the ground surface and the tip, and both are accepted.
    S.rd_Pile_Length = 60.0;
    S.i_PrintPYCurves = 1;
    S.Num_PY_Output_Depths = 3;
    S.X_PY_Output_bph(1) = 2.0;
    S.X_PY_Output_bph(2) = 12.5;
    S.X_PY_Output_bph(3) = 60.0;
    // Only depth 2 has user y-values, so only its curve gets a y-value table.
    S.Num_PY_Output_Y(2) = 2;
    S.rd_PY_Output_Y(2, 1) = 0.1;
    S.rd_PY_Output_Y(2, 2) = 1.5;
    // This reopens the files with a comma as the decimal mark, replacing the '.' files SetUp
    // opened. The depth below ground is the depth below the pile head minus 2: for example, 12.5 -
    // 2 = 10.5.
    Open_Files(',');
    Select_And_Write_PY_Output_Depths();
    const std::vector<std::string> expected = fn_Join(fn_Title("Specified Depths for Output of p-y Curves"), {
        "Lateral load-transfer (p-y) curves are computed and output at 3 depths.",
        "(Note that load-transfer values are computeded at the specified depths and ",
        "may differ from values computed at nodal points )",
        "",
        "",
        "Depth      Depth Below Pile Head      Depth Below Ground Surface",
        " No.                 ft                         ft",  // units from columns 22 and 49
        "-----      ---------------------      --------------------------",
        "  1                 2,000                      0,000",  // I3, F22.3, F27.3
        "  2                12,500                     10,500",
        "  3                60,000                     58,000",
        "",
        // Formatted through a text buffer: a decimal point even in comma mode.
        "Depth of ground surface below top of pile = 2.0000 ft",
        "User-specified y-values for p-y curve 2 at 12,500 ft",
        "",
        "Point          y-value    ",
        " No.              in",
        "-----     ----------------",
        "  1           0,100000",  // I3, 7 blanks, Write_Real_Value of width 12
        "  2           1,500000",
        "",
        "",
        "",
        "",
    });
    EXPECT_EQ(Report(), expected);
    // When every depth passes, the count and the print flag stay as given.
    EXPECT_EQ(S.Num_PY_Output_Depths, 3);
    EXPECT_EQ(S.i_PrintPYCurves, 1);
    EXPECT_EQ(S.IERR, 0);
}

// No depths are given, so the count stays 0 and the table has no rows.
TEST_F(Loading_Echo, PYOutputDepthsWithoutDepths) {
    S.i_PrintPYCurves = 1;
    S.X_Ground_Surface_bph = 0.0;
    S.rd_Pile_Length = 60.0;
    Select_And_Write_PY_Output_Depths();
    const std::vector<std::string> v = Report();
    // With no depths left, the print flag is turned off.
    EXPECT_EQ(S.i_PrintPYCurves, 0);  // no p-y curves are printed during the load cases
    ASSERT_GE(v.size(), 14u);
    EXPECT_EQ(v[5], "Lateral load-transfer (p-y) curves are computed and output at 0 depths.");
    EXPECT_EQ(v[12], "-----      ---------------------      --------------------------");
    EXPECT_EQ(v[13], "");
    EXPECT_EQ(v[14], "Depth of ground surface below top of pile = 0.0000 ft");
}

// Input Data Errors No. 29 (above the ground surface or above the pile head)
// and No. 30 (below the pile tip): the list keeps the depths accepted before.
TEST_F(Loading_Echo, PYOutputDepthChecks) {
    struct Case {
        std::vector<double> X;
        // 129 and 130 are 100 plus error numbers 29 and 30.
        int i_Stop;              // 0, 129 or 130
        int i_Kept;              // depths in the rebuilt list
        const char* c_Last_Line; // last line of the message file block
        const char* c_Why;
    };
    // Cases: the bounds 2 and 60 are accepted. 1.99 fails first, so no depth is kept. 60.004 lies
    // below the tip and prints as 60.00. In the last case the check stops at 70, so the depth 1.0
    // that follows it is never tested.
    const Case cases[] = {
        {{2.0, 60.0}, 0, 2, "", "at the ground surface and at the tip"},
        {{1.99, 10.0}, 129, 0, "Solution:  Specify a depth between the ground surface and pile tip.",
         "a little above the ground surface"},
        {{5.0, 60.004}, 130, 1,
         "Input Point 2 at 60.00 ft was not printed because it is below the pile tip.",
         "below the tip: the depth with two decimals"},
        {{5.0, 70.0, 1.0}, 130, 1, "Input Point 2 at 70.00 ft was not printed because it is below the pile tip.",
         "the first failing depth ends the list"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Clear_Analysis_State();
        Set_US_Labels();
        Open_Files('.');
        S.X_Ground_Surface_bph = 2.0;
        S.rd_Pile_Length = 60.0;
        S.i_PrintPYCurves = 1;
        S.Num_PY_Output_Depths = static_cast<int>(C.X.size());
        for (int k = 1; k <= S.Num_PY_Output_Depths; ++k) S.X_PY_Output_bph(k) = C.X[static_cast<std::size_t>(k - 1)];
        Select_And_Write_PY_Output_Depths();
        const std::vector<std::string> v = Report();
        const std::vector<std::string> m = Messages();
        EXPECT_EQ(S.IERR, C.i_Stop);
        EXPECT_EQ(S.Num_PY_Output_Depths, C.i_Kept);
        // The print flag stays on only when at least one depth is kept.
        EXPECT_EQ(S.i_PrintPYCurves, C.i_Kept > 0 ? 1 : 0);
        if (C.i_Stop == 0) {
            EXPECT_TRUE(m.empty());
            continue;
        }
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.front(), "**** Input Data Error No. " + std::to_string(C.i_Stop - 100) + " ****");
        EXPECT_EQ(fn_Last_Text_Line(m), C.c_Last_Line);
        // The report: the title, then the block and the stop line.
        ASSERT_GE(v.size(), 6u);
        // The first line after the title is the error block, so no depth table is written once a
        // check fails.
        EXPECT_EQ(v[5], m.front());
        // The stop line gives the error number after "INP000", for example INP00029.
        EXPECT_EQ(v.back(), "Ketra ended prematurely due to input error number INP000" + std::to_string(C.i_Stop - 100));
    }
}

// The same error 29 block is worded differently in the two files. The message file does not indent
// its continuation line and puts two blanks after "Solution:". The report indents the
// continuation, puts one blank after "Solution:", and adds empty lines and the stop line.
TEST_F(Loading_Echo, PYDepthAboveGroundBlocksDifferByFile) {
    S.X_Ground_Surface_bph = 0.0;
    S.rd_Pile_Length = 60.0;
    S.i_PrintPYCurves = 1;
    S.Num_PY_Output_Depths = 1;
    // With the ground at the pile head, -1 lies above both, and this gives error 29.
    S.X_PY_Output_bph(1) = -1.0;  // above the pile head
    Select_And_Write_PY_Output_Depths();
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "**** Input Data Error No. 29 ****",
                              "",
                              "Problem:  A depth above the ground surface was specified for the printing",
                              "of a p-y curve.",
                              "",
                              "Solution:  Specify a depth between the ground surface and pile tip.",
                              "",
                          }));
    EXPECT_EQ(Report(), fn_Join(fn_Title("Specified Depths for Output of p-y Curves"),
                                {
                                    "**** Input Data Error No. 29 ****",
                                    "",
                                    "Problem:  A depth above the ground surface was specified for the printing ",
                                    "          of a p-y curve.",
                                    "",
                                    "Solution: Specify a depth between the ground surface and pile tip.",
                                    "",
                                    "",
                                    "",
                                    "Ketra ended prematurely due to input error number INP00029",
                                }));
    EXPECT_EQ(S.IERR, 129);
}

TEST_F(Loading_Echo, PYDepthBelowTipBlock) {
    S.X_Ground_Surface_bph = 0.0;
    S.rd_Pile_Length = 60.0;
    S.i_PrintPYCurves = 1;
    S.Num_PY_Output_Depths = 1;
    // The depth 65.125 lies below the 60 ft tip and appears in the block as 65.13, with two
    // decimals.
    S.X_PY_Output_bph(1) = 65.125;
    Select_And_Write_PY_Output_Depths();
    const std::vector<std::string> c_Block = {
        "**** Input Data Error No. 30 ****",
        "",
        "",
        "Problem:  Printing of a p-y curve was specified below the pile tip.",
        "",
        "",
        "Solution:  Specify printing depths only for depths above the pile tip.",
        "",
        "",
        "Input Point 1 at 65.13 ft was not printed because it is below the pile tip.",
    };
    EXPECT_EQ(Messages(), c_Block);
    // For error 30 the report repeats the message file's block word for word, then adds two empty
    // lines and the stop line.
    EXPECT_EQ(Report(), fn_Join(fn_Join(fn_Title("Specified Depths for Output of p-y Curves"), c_Block),
                                {"", "", "Ketra ended prematurely due to input error number INP00030"}));
}

}  // namespace
