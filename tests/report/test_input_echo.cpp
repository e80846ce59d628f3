// The input echo: the order and layout of its short blocks, the cross-checks
// of the input groups with their message blocks and stop codes, and whole
// runs of a US and an SI example whose echoed blocks are compared line by
// line with text written by hand from the report layouts.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_defaults.h"
#include "input/input_reader.h"
#include "input/unit_labels.h"
#include "report/input_echo.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

// Eighty dashes, the rule drawn above and below every centred section title in the report;
// fn_Title_Index looks for a title between two of these, and fn_Section ends a section at the next
// one.
const std::string c_Rule(80, '-');
// The US example: every Echo_State test reloads it in SetUp, the consistency cases change one
// field of it in memory, and the cycle-count runs edit its text before running it.
const std::string c_US_Example = std::string(KETRA_FIXTURE_DIR) + "/input/pipe_in_soft_clay.inp";
// The SI example is used only by the whole-run SI test, which expects fourteen section titles in a
// fixed order from it.
const std::string c_SI_Example = std::string(KETRA_FIXTURE_DIR) + "/echo/si_every_echo_block.inp";

using Lines = std::vector<std::string>;

// Reads the whole file in binary mode, so line endings reach fn_Replace exactly as stored; the
// "\n" searched for there must match them byte for byte.
std::string fn_Read_File(const std::string& c_Path) {
    std::ifstream f(c_Path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Only the first occurrence is replaced, and the text is taken by value so the caller's copy is
// untouched. A missing c_Old fails the test without stopping it, prints the text sought and
// returns the input unchanged, so a changed example file shows up as a failure here rather than as
// a silent static run.
std::string fn_Replace(std::string c_Text, std::string_view c_Old, std::string_view c_New) {
    const std::size_t i = c_Text.find(c_Old);
    EXPECT_NE(i, std::string::npos) << c_Old;
    if (i != std::string::npos) c_Text.replace(i, c_Old.size(), c_New);
    return c_Text;
}

// Index of the line holding the centred title, or the size of v.
std::size_t fn_Title_Index(const Lines& v, const std::string& c_Title) {
    // A title is centred by indenting it 40 - size/2 spaces, with integer division: "Static
    // Loading Type" has 19 characters, so 40 - 9 = 31 spaces. A title whose indent differs by one
    // blank is not found.
    const std::string c_Line = std::string(static_cast<std::size_t>(40 - static_cast<int>(c_Title.size()) / 2), ' ') + c_Title;
    // The scan starts at 1 and stops one line short of the end so that v[i - 1] and v[i + 1]
    // always exist. A line counts as a title only with a rule on both sides, so the same words in
    // body text never match, and the first framed match wins.
    for (std::size_t i = 1; i + 1 < v.size(); ++i) {
        if (v[i] == c_Line && v[i - 1] == c_Rule && v[i + 1] == c_Rule) return i;
    }
    return v.size();
}

// The lines of the section under the title: after its closing rule and
// empty line, up to the rule of the next section title (the empty line that
// a section title writes before its rule is therefore the last line).
Lines fn_Section(const Lines& v, const std::string& c_Title) {
    // The title line is at i, its closing rule at i + 1, and the section text starts at i + 3
    // after the empty line that follows that rule.
    const std::size_t i = fn_Title_Index(v, c_Title);
    // An absent title gives a one-line placeholder naming it, so an EXPECT_EQ on the section
    // prints which title was missing instead of comparing with an empty vector.
    if (i == v.size()) return {"(no section " + c_Title + ")"};
    // The search for the end starts past the title's own closing rule at i + 1. If no later rule
    // exists, the section runs to the end of the report, which is why the block tests append
    // c_Rule before calling fn_Section.
    std::size_t j = i + 2;
    while (j < v.size() && v[j] != c_Rule) ++j;
    // The returned lines include the trailing empty lines before the next title's rule, which is
    // why the expected blocks end with extra "" entries.
    return Lines(v.begin() + static_cast<long>(i) + 3, v.begin() + static_cast<long>(j));
}

// Position of the lines of b as a contiguous run in a, or npos.
std::size_t fn_Find_Run(const Lines& a, const Lines& b) {
    // An empty b is reported as not found, so an empty expected block can never pass a search by
    // matching anywhere. A block longer than a cannot fit.
    if (b.empty() || b.size() > a.size()) return std::string::npos;
    // Returns the first position where all of b matches consecutive lines of a. Each line must be
    // equal as a whole, with its trailing blanks.
    for (std::size_t i = 0; i + b.size() <= a.size(); ++i) {
        if (std::equal(b.begin(), b.end(), a.begin() + static_cast<long>(i))) return i;
    }
    return std::string::npos;
}

// Whole-line equality, so a line with extra trailing blanks or a different number format does not
// count.
bool fn_Has_Line(const Lines& v, std::string_view c) { return std::find(v.begin(), v.end(), c) != v.end(); }

// a is taken by value and returned with b appended. This builds expected blocks piece by piece and
// adds the closing rule that fn_Section needs after a block written last.
Lines fn_Join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------------------
// Direct calls: the state of an example as the reader leaves it, with the
// report and the runtime message file on temporary files.

class Echo_State : public ::testing::Test {
protected:
    // The folder whose Path() holds r.out and r.msg, the report and the runtime message file that
    // Open_Files reopens for each load.
    Run_Folder D{"input_echo"};
    // Every Echo_State test starts from the US example as read. Echo_Blocks replaces this with an
    // empty state.
    void SetUp() override { Load(c_US_Example); }
    // Reads an input data file as a run does before the echo.
    void Load(const std::string& c_Path) {
        // Closing and clearing first lets Load run again inside a loop, as ConsistencyChecks does,
        // without a previous case's files or changed fields carrying over.
        Close_Files();
        Clear_Analysis_State();
        S.b_PrintAll = true;
        S.c_Decimal_Mode = "POINT";
        Open_Files();
        // The first line of the input is read into c_Tag and must read Ok before Read_Input_Data
        // is called, so the reader starts on the line after it.
        ASSERT_TRUE(Files.Input.Open(c_Path));
        std::string c_Tag;
        ASSERT_EQ(Files.Input.Read_Line(c_Tag), Read_Status::Ok);
        Read_Input_Data();
        Files.Input.Close();
        // The reader must leave IERR at 0 for the example, so any stop code seen later comes from
        // the echo's own checks.
        ASSERT_EQ(S.IERR, 0);
        Set_Unit_Labels(S.IUNITS);
        // The top of each layer below the first is the bottom of the layer above. With two layers,
        // top(2) = bot(1) and top(3) = bot(2); index 1 is never written by the loop, so setting it
        // from the ground surface afterwards is independent of the loop.
        for (int c = 1; c <= S.i_Number_of_Layers; ++c) S.X_Layer_Top_bph(c + 1) = S.X_Layer_Bot_bph(c);
        S.X_Layer_Top_bph(1) = S.X_Ground_Surface_bph;
        // Defaults are settled only after the layer tops are filled in, on the state exactly as
        // loaded.
        Apply_Input_Defaults();
        // Both files are rewound after reading, so the echo writes from the start of each file.
        Files.Report.Rewind();
        Files.Message.Rewind();
    }
    void Open_Files() {
        Files.Report.Open((D.Path() / "r.out").string(), '.');
        Files.Message.Open((D.Path() / "r.msg").string(), '.');
    }
    // Static because it acts only on the global Files, and TearDown, Report and Messages all share
    // it.
    static void Close_Files() {
        Files.Report.Close();
        Files.Message.Close();
    }
    // Closing before reading puts all buffered output on disk. It also leaves both files closed,
    // so nothing more can be written after a test reads the report.
    Lines Report() {
        Close_Files();
        return D.Lines("r.out");
    }
    Lines Messages() {
        Close_Files();
        return D.Lines("r.msg");
    }
    // Closes the files even when an assertion ended the test before Report or Messages ran.
    void TearDown() override { Close_Files(); }
};

// The unchanged example must pass every check: IERR stays 0 and the message file ends with the
// completion line followed by one empty line.
TEST_F(Echo_State, ExampleEchoPassesItsChecks) {
    Write_Input_Echo();
    EXPECT_EQ(S.IERR, 0);
    const Lines m = Messages();
    // Makes sure there are two lines before indexing from the back.
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[m.size() - 2], "Output of input data completed");
    EXPECT_EQ(m.back(), "");
}

// One row per check of the echo and per boundary it names: the change of the
// example's input, the stop code and the message block (written to the
// runtime message file and then, identically, to the report, where the stop
// line follows it).
TEST_F(Echo_State, ConsistencyChecks) {
    // A check is described by the field it changes, the stop code 100 + error number it must leave
    // in IERR (117 for No. 17), and the exact lines of its message block.
    struct Case {
        const char* c_Why;
        std::function<void()> Change;
        int i_Stop;    // 0: the echo completes
        Lines c_Block; // the block of the error the run ends with
        // Left empty when the report repeats the message block word for word. Only the No. 29 case
        // fills it, because its report wording breaks the lines differently and uses different
        // spacing.
        Lines c_Report_Block = {};  // the block in the report when its text differs
    };
    // The No. 17 block for a count of 0 is shared by the plain zero case and by the case that also
    // sets bad cycles, so both must produce exactly the same six lines.
    const Lines c_Block_17_Count_0 = {
        "", "", "**** Input Data Error No. 17 ****", "",
        "The number of points to define the pile properties is 2 to 40, not the input value of 0", ""};
    // Not a case of its own: the 1.5-cycle case looks this block up to check that it precedes No.
    // 22. The count 1.5 is shown here as 1.
    const Lines c_Block_28_Cycles_1 = {
        "",
        "",
        "**** Input Data Error No. 28 ****",
        "",
        "Problem:  Cyclic loading type was specified and the number of cycles of loading",
        "are outside the valid range of 2 to 5,000.",
        "",
        "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
        "or specify static loading.",
        "Number of cycles of loading = 1",
        "",
        "",
    };
    // The rows pair each limit with its neighbour: 0, 1 and 41 end points; a soil bottom at 59
    // against 60 with the tip at 60; 1.5, 2, 5000 and 6000 cycles; p-multiplier depths above, at
    // and below the ground surface.
    const Case cases[] = {
        {"no section end points", [] { S.Num_Section_End_Points = 0; }, 117, c_Block_17_Count_0},
        {"one end point: the block about the pile tip follows",
         [] { S.Num_Section_End_Points = 1; },
         117,
         {"", "", "**** Input Data Error No. 17 ****", "",
          "The number of points to define the pile properties is 2 to 40, not the input value of 1", "",
          "The number of input values for pile diameter = 1 ", "Please add the properties for the tip of the pile.",
          ""}},
        {"41 end points", [] { S.Num_Section_End_Points = 41; }, 117,
         {"", "", "**** Input Data Error No. 17 ****", "",
          "The number of points to define the pile properties is 2 to 40, not the input value of 41", ""}},
        {"a later check does not hide the count of end points",
         [] {
             // Two faults at once, no end points and one cycle. The stop stays 117 and the No. 17
             // block stays last in the message file, so the cycle fault neither replaces the code
             // nor writes after it.
             S.Num_Section_End_Points = 0;
             S.b_Cyclic = true;
             S.rd_Num_Cycles = 1.0;
         },
         117, c_Block_17_Count_0},
        {"soil profile ends above the pile tip", [] { S.X_Layer_Bot_bph(1) = 59.0; }, 118,
         {"**** Input Data Error No. 18 ****", "",
          "Problem: The depth at the bottom of the lowermost soil layer is   5.9000E+01",
          "         This depth is higher than the tip of the pile at   6.0000E+01.",
          "Solution: Increase the depth of the soil profile or shorten the pile length.", ""}},
        {"soil profile ends exactly at the pile tip", [] { S.X_Layer_Bot_bph(1) = 60.0; }, 0, {}},
        {"no soil layer at all", [] { S.i_Number_of_Layers = 0; }, 118,
         {"**** Input Data Error No. 18 ****", "",
          "Problem: No soil layer was entered, so no soil supports the pile down to its tip at   6.0000E+01.",
          "Solution: Enter the soil and rock layers down to the tip of the pile.", ""}},
        {"first soil depth below the ground surface", [] { S.X_Unit_Weight_Point_bph(1) = 0.5; }, 119,
         {"**** Input Data Error No. 19 ****", "", "The depth of the first point of the data for effective unit",
          "is located at       0.5000 below the top of the pile.", "The ground surface is located at       0.0000.",
          "The first point for the effective unit weight should be located",
          "at the same elevation as the ground surface.", ""}},
        {"first soil depth above the ground surface", [] { S.X_Unit_Weight_Point_bph(1) = -0.25; }, 120,
         {"**** Input Data Error No. 20 ****", "",
          "Problem:  The first depth of the soil profile is located at -0.2500",
          "          below the top of the pile.",
          "          The ground surface is elevation is located at 0.0000.",
          "Solution: Correct the input data so that the first depth of the soil profile ",
          "          data is be located at the same elevation as the ground surface.", ""}},
        {"first p-multiplier depth above the ground surface",
         [] {
             // A first p-multiplier depth of -1 lies above a ground surface at 0 and gives No. 21.
             // The second point only makes a count of 2 possible.
             S.b_UsePYModifiers = true;
             S.Num_PY_Modifier_Points = 2;
             S.X_PY_Modifier_bph(1) = -1.0;
             S.X_PY_Modifier_bph(2) = 70.0;
         },
         121,
         {"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
          "          located at  -1.0000E+00 below the top of the pile.",
          "          The ground surface is located at   0.0000E+00.",
          "Solution: Correct the input data so that the first depth for ",
          "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""}},
        {"first p-multiplier depth at the ground surface",
         [] {
             // A first depth exactly at the ground surface passes.
             S.b_UsePYModifiers = true;
             S.Num_PY_Modifier_Points = 1;
             S.X_PY_Modifier_bph(1) = 0.0;
         },
         0, {}},
        {"first p-multiplier depth below the ground surface",
         [] {
             // A first depth below the ground surface also passes here. This differs from the
             // unit-weight profile, where a depth below the surface is No. 19.
             S.b_UsePYModifiers = true;
             S.Num_PY_Modifier_Points = 1;
             S.X_PY_Modifier_bph(1) = 1.0;
         },
         0, {}},
        {"1.5 cycles: the range block in the cyclic section, then No. 22",
         [] {
             // 1.5 is below the range of 2 to 5000. It writes the No. 28 range block during the
             // cyclic section, and the run then ends with No. 22, so IERR is 122.
             S.b_Cyclic = true;
             S.rd_Num_Cycles = 1.5;
         },
         122,
         {"**** Input Data Error No. 22 ****", "", "Loading was specified as cyclic, but the number of cycles of ",
          "loading was specified as            1 (must range from 2 to 5000).", ""}},
        {"6000 cycles: only the range block, the echo completes",
         [] {
             // 6000 is above the range. Only the No. 28 block is written, IERR is 128, and the
             // echo still writes its completion line.
             S.b_Cyclic = true;
             S.rd_Num_Cycles = 6000.0;
         },
         128,
         {"", "", "**** Input Data Error No. 28 ****", "",
          "Problem:  Cyclic loading type was specified and the number of cycles of loading",
          "are outside the valid range of 2 to 5,000.", "",
          "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
          "or specify static loading.", "Number of cycles of loading = 6000", "", ""}},
        {"2 cycles", [] { S.b_Cyclic = true; S.rd_Num_Cycles = 2.0; }, 0, {}},
        {"5000 cycles", [] { S.b_Cyclic = true; S.rd_Num_Cycles = 5000.0; }, 0, {}},
        {"p-y curve asked for above the ground surface",
         [] {
             // A p-y output depth of -1 lies above the ground surface and gives No. 29. Its report
             // block differs from its message block, hence the second block in this row.
             S.i_PrintPYCurves = 1;
             S.b_PrintPYCurves = true;
             S.Num_PY_Output_Depths = 1;
             S.X_PY_Output_bph(1) = -1.0;
         },
         129,
         {"**** Input Data Error No. 29 ****", "",
          "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.", "",
          "Solution:  Specify a depth between the ground surface and pile tip.", ""},
         {"**** Input Data Error No. 29 ****", "",
          "Problem:  A depth above the ground surface was specified for the printing ", "          of a p-y curve.", "",
          "Solution: Specify a depth between the ground surface and pile tip.", ""}},
        {"p-y curve asked for below the pile tip",
         [] {
             // A depth of 61 lies below the tip at 60 and gives No. 30.
             S.i_PrintPYCurves = 1;
             S.b_PrintPYCurves = true;
             S.Num_PY_Output_Depths = 1;
             S.X_PY_Output_bph(1) = 61.0;
         },
         130,
         {"**** Input Data Error No. 30 ****", "", "",
          "Problem:  Printing of a p-y curve was specified below the pile tip.", "", "",
          "Solution:  Specify printing depths only for depths above the pile tip.", "", "",
          "Input Point 1 at 61.00 ft was not printed because it is below the pile tip."}},
        {"tip shear curve not starting at 0",
         [] {
             // A tip shear curve whose first displacement is 0.001 instead of 0 is flagged at
             // point 1 as No. 50.
             S.b_UseTipShear = true;
             S.Num_Tip_Shear_Points = 2;
             S.rd_Tip_Displacement(1) = 0.001;
             S.rd_Tip_Displacement(2) = 0.01;
         },
         150,
         {"**** Input Data Error No. 50 ****", "",
          "Problem:   The input data for shear resistance at the pile tip appears to be in ",
          "           error at point 1.", "",
          "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
          "           increase in deflection and magnitude."}},
        {"bending stiffness only: the soil checks are skipped",
         [] {
             // With only bending stiffness asked for, a soil bottom 50 above the tip and one cycle
             // both go unflagged, and the stop stays 0.
             S.i_Analysis_Type = i_EI_Only;
             S.X_Layer_Bot_bph(1) = 10.0;
             S.b_Cyclic = true;
             S.rd_Num_Cycles = 1.0;
         },
         0, {}},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        // Each case starts again from the file, so the changes of earlier cases never add up.
        Load(c_US_Example);
        C.Change();
        Apply_Input_Defaults();  // the change is input: settled as the reader settles it
        Write_Input_Echo();
        EXPECT_EQ(S.IERR, C.i_Stop);
        // Report and Messages each close both files; the order of the two calls does not change
        // what either reads.
        const Lines r = Report();
        const Lines m = Messages();
        // An accepted case only needs the completion line as the second-to-last message line.
        if (C.i_Stop == 0) {
            ASSERT_GE(m.size(), 2u);
            EXPECT_EQ(m[m.size() - 2], "Output of input data completed");
            continue;
        }
        // Rebuilds the code printed in the stop line: 117 gives "INP00017" and 150 gives
        // "INP00050".
        const std::string c_Code = "INP000" + std::to_string(C.i_Stop - 100);
        // The block may sit anywhere in the message file as a contiguous run.
        EXPECT_NE(fn_Find_Run(m, C.c_Block), std::string::npos);
        const Lines& c_Report_Block = C.c_Report_Block.empty() ? C.c_Block : C.c_Report_Block;
        // In the report the block must be followed directly by two empty lines and the
        // premature-end line that carries the code.
        EXPECT_NE(fn_Find_Run(r, fn_Join(c_Report_Block, {"", "", "Ketra ended prematurely due to input error number " + c_Code})),
                  std::string::npos);
        // A check of the end writes nothing after its block; the range test
        // of the cycles lets the echo go on to its end.
        if (C.i_Stop == 128) {
            // The range check of the cycles does not stop the echo, so the completion line follows
            // its block.
            EXPECT_EQ(m[m.size() - 2], "Output of input data completed");
        } else if (C.i_Stop < 129 || C.i_Stop > 130) {
            if (C.i_Stop != 150) {
                EXPECT_EQ(Lines(m.end() - static_cast<long>(C.c_Block.size()), m.end()), C.c_Block);
            }
        }
        // The three six-line No. 17 cases (counts 0 and 41, and the combined fault) must not carry
        // the pile-tip hint that only the count of 1 adds.
        if (C.i_Stop == 117 && C.c_Block.size() == 6) {
            EXPECT_FALSE(fn_Has_Line(m, "Please add the properties for the tip of the pile."));
        }
        // The 1.5-cycle case must show both blocks, with the No. 28 block earlier in the message
        // file than the No. 22 block.
        if (C.i_Stop == 122) {
            // Both blocks, the range block first.
            const std::size_t i_28 = fn_Find_Run(m, c_Block_28_Cycles_1);
            const std::size_t i_22 = fn_Find_Run(m, C.c_Block);
            EXPECT_NE(i_28, std::string::npos);
            EXPECT_LT(i_28, i_22);
        }
    }
}

// An EI-only run writes none of the six blocks below, but it still writes the structural block
// that the last check requires.
TEST_F(Echo_State, EiOnlyRunWritesNoLoadingSoilOrControlBlock) {
    S.i_Analysis_Type = i_EI_Only;
    // These flags are set to show that they alone do not bring the stiffness-control or tip-shear
    // blocks into an EI-only echo.
    S.b_ComputeKmatrix = true;
    S.b_UseTipShear = true;
    Write_Input_Echo();
    EXPECT_EQ(S.IERR, 0);
    const Lines r = Report();
    for (const char* c_Title : {"Control Data for Pile-head Stiffness Computations", "Ground Slope and Pile Batter Angles",
                                "Soil and Rock Layering Information", "Static Loading Type",
                                "Pile-head Loading and Pile-head Fixity Conditions", "Shear Resistance Curve at Pile Tip"}) {
        SCOPED_TRACE(c_Title);
        EXPECT_EQ(fn_Title_Index(r, c_Title), r.size());
    }
    EXPECT_LT(fn_Title_Index(r, "Pile Structural Properties and Geometry"), r.size());
}

// With LRFD on, the pile-head loading block is replaced by the LRFD loading groups and the sorted
// thrust table, and the echo still completes.
TEST_F(Echo_State, LrfdRunEchoesTheLrfdTablesInPlaceOfThePileHeadLoading) {
    S.b_UseLRFD = true;
    Write_Input_Echo();
    EXPECT_EQ(S.IERR, 0);
    const Lines r = Report();
    EXPECT_EQ(fn_Title_Index(r, "Pile-head Loading and Pile-head Fixity Conditions"), r.size());
    EXPECT_LT(fn_Title_Index(r, "Unfactored Loading Groups for LRFD Analysis"), r.size());
    EXPECT_TRUE(fn_Has_Line(r, "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:"));
    const Lines m = Messages();
    EXPECT_EQ(m[m.size() - 2], "Output of input data completed");
}

// ---------------------------------------------------------------------------
// Short blocks

class Echo_Blocks : public Echo_State {
protected:
    // Skips Load: the state is empty with US units and the files are open. Each test then sets
    // only the fields of one block and calls that block's writer directly.
    void SetUp() override {
        Close_Files();
        Clear_Analysis_State();
        Open_Files();
        S.IUNITS = i_USCS;
        Set_Unit_Labels(i_USCS);
    }
};

TEST_F(Echo_Blocks, KmatrixMethodsAndDistributions) {
    struct Case {
        int i_Method, i_Distribution;
        Lines c_Lines;
    };
    // The count line appears for every method, including an unknown one.
    const std::string c_Count = "  Number of K-matrix points to generate                =            5";
    // Distribution 1 prints arithmetic and 0 prints logarithmic. Method 2 prints the maximum
    // displacement and rotation but no distribution line. Method 7 with distribution 7 prints only
    // the count line.
    const Case cases[] = {
        {0, 1, {"  Computation Method 0 - Use loads from Load Case 1", "", c_Count,
                "  Point distribution method                            = arithmetic distribution", "", "", ""}},
        {1, 0, {"  Computation Method 1 - Use maximum displacements computed for Load Case 1", "", c_Count,
                "  Point distribution method                            = logarithmic distribution", "", "", ""}},
        {2, 2, {"  Computation Method 2 - Use user-specified maximum pile-head displacements", "",
                "  - Maximum pile-head displacement                     =     1.500000 in",
                "  - Maximum pile-head rotation                         =     0.010000 radians", c_Count, "", "", ""}},
        {7, 7, {c_Count, "", "", ""}},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.i_Method);
        // Reopening per case leaves exactly one block in each report.
        Close_Files();
        Open_Files();
        S.i_Kmatrix_Method = C.i_Method;
        S.i_Kmatrix_Distribution = C.i_Distribution;
        S.Num_Kmatrix_Points = 5;
        S.rd_Kmatrix_Max_Y = 1.5;
        S.rd_Kmatrix_Max_S = 0.01;
        Write_Kmatrix_Control();
        const Lines r = Report();
        // The block is the last thing in the report, so a rule is appended for fn_Section to find
        // its end.
        EXPECT_EQ(fn_Section(fn_Join(r, {c_Rule}), "Control Data for Pile-head Stiffness Computations"), C.c_Lines);
    }
}

// Fixity 1 and distribution 1 give fixed head and arithmetic spacing, with 20 points between the
// minimum and maximum deflections.
TEST_F(Echo_Blocks, PushoverGeneratedPoints) {
    S.i_Pushover_Fixity = 1;
    S.i_Pushover_Distribution = 1;
    S.Num_Pushover_Points = 20;
    S.rd_Pushover_Min_Y = 0.05;
    S.rd_Pushover_Max_Y = 5.0;
    Write_Pushover_Control();
    EXPECT_EQ(fn_Section(fn_Join(Report(), {c_Rule}), "Control Data for Pushover Analysis"),
              (Lines{
                  "Pile-head fixity condition                             = fixed head",
                  "Number of pushover points to generate                  =           20",
                  "Pushover point distribution method                     =   arithmetic",
                  "",
                  "Minimum pushover pile-head deflection                  =     0.050000 in ",  // unit untrimmed
                  "Maximum pushover pile-head deflection                  =     5.000000 in ",
                  "",
                  "",
                  "",
              }));
}

TEST_F(Echo_Blocks, PushoverUserListIsHeldToItsTable) {
    // A distribution code above 2 is a user list too; the reader does not
    // hold its count to the 200 values of the list.
    S.i_Pushover_Fixity = 5;
    // Distribution 3 and a count of 250, which the reader would not have limited.
    S.i_Pushover_Distribution = 3;
    S.Num_Pushover_Points = 250;
    Write_Pushover_Control();
    const Lines v = fn_Section(fn_Join(Report(), {c_Rule}), "Control Data for Pushover Analysis");
    // Fixity line, count line, empty line, three heading lines, 200 rows and three trailing empty
    // lines: 209 in all. The count line still says 250, but the table stops at 200 rows.
    ASSERT_EQ(v.size(), 1u + 1 + 1 + 3 + 200 + 3);
    EXPECT_EQ(v[1], "  Number of user-defined pushover displacement values = 250");
    EXPECT_EQ(v[3], "     Point          Displacement");
    EXPECT_EQ(v[4], "      No.                in");
    // Row 200 shows 0.0000 because the cleared state holds no list values.
    EXPECT_EQ(v[205], "      200                 0.0000");
}

// Modifiers switched on with zero points still write the count line and the heading, with no rows
// under it.
TEST_F(Echo_Blocks, ModifiersWithoutPoints) {
    S.b_UsePYModifiers = true;
    Write_PY_Modifiers();
    EXPECT_EQ(fn_Section(fn_Join(Report(), {c_Rule}), "p-y Modification Factors for Group Action"),
              (Lines{"Distribution of p-y modifiers with depth defined using 0 points", "",
                     "Point      Depth X         p-mult         y-mult", " No.          ft",
                     "-----     ----------     ----------     ----------", "", "", "", ""}));
}

// Two load cases. Case 1 has two points, with point 2 at depth 10 and a movement of 1.25 at point
// 1; every other value is 0 from the cleared state. Case 2 has 0 points and gets only its count
// line and heading.
TEST_F(Echo_Blocks, SoilMovementsForEveryCase) {
    S.b_UseSoilMovement_ALL = true;
    S.Num_Load_Cases = 2;
    S.Num_Soil_Movement_Points(1) = 2;
    S.X_Soil_Movement_bph(1)(2) = 10.0;
    S.rd_Soil_Movement(1)(1) = 1.25;
    Write_Soil_Movements();
    const Lines c_Heading = {"Point       Depth X     Soil Movement", " No.           ft             in ",
                             "-----     ----------    -------------"};
    Lines expected = {"Profile of soil movement with depth for load case 1 defined using 2 points", ""};
    expected = fn_Join(expected, c_Heading);
    expected = fn_Join(expected, {"  1          0.00000        1.25000", "  2         10.00000        0.00000", ""});
    expected = fn_Join(expected, {"Profile of soil movement with depth for load case 2 defined using 0 points", ""});
    expected = fn_Join(expected, c_Heading);
    expected = fn_Join(expected, {"", "", ""});
    EXPECT_EQ(fn_Section(fn_Join(Report(), {c_Rule}), "Lateral Soil Movements Applied to Individual Load Cases"),
              expected);
}

TEST_F(Echo_Blocks, DistributedLoadsPerCase) {
    // Shown only when the profile for all cases has points; a per-case
    // profile of 2 points shows its count line alone.
    S.b_UseDistributedLoading_ALL = true;
    S.Num_Load_Cases = 2;
    // Index 0 is the profile for all cases. It must have points, or the writer writes nothing; the
    // next test relies on this.
    S.Num_Dist_Load_Points(0) = 2;
    // Case 1 with 2 points shows only its count line, while case 2 with 3 points gets the table
    // below it.
    S.Num_Dist_Load_Points(1) = 2;
    S.Num_Dist_Load_Points(2) = 3;
    S.X_Dist_Load_bph(2)(2) = 120.0;
    S.X_Dist_Load_bph(2)(3) = 240.0;
    S.rd_Dist_Load(2)(1) = 10.0;
    S.rd_Dist_Load(2)(2) = 5.5;
    Write_Distributed_Loads();
    EXPECT_EQ(fn_Section(fn_Join(Report(), {c_Rule}), "Distributed Lateral Loading for Individual Load Cases"),
              (Lines{
                  "Distributed lateral load intensity for Load Case 1 defined using 2 points",
                  "",
                  "Distributed lateral load intensity for Load Case 2 defined using 3 points",
                  "",
                  "Point           Depth X            Dist. Load",
                  " No.               in                lb/in",  // units from columns 20 and 38
                  "-----          ----------          ----------",
                  "  1               0.000              10.000",  // I3, F20.3, F20.3
                  "  2             120.000               5.500",
                  "  3             240.000               0.000",
                  "",
                  "",
                  "",
                  "",
              }));
}

// The profile for all cases, at index 0, keeps 0 points, so case 1's three points produce no
// output at all.
TEST_F(Echo_Blocks, DistributedLoadsNeedPointsInTheProfileForAllCases) {
    S.b_UseDistributedLoading_ALL = true;
    S.Num_Load_Cases = 1;
    S.Num_Dist_Load_Points(1) = 3;
    Write_Distributed_Loads();
    EXPECT_EQ(Report(), Lines{});
}

TEST_F(Echo_Blocks, ProfilesBeyondTheTablesAreNotRead) {
    // More load cases than the per-case profile tables hold: the blocks stop
    // at the last profile the tables hold.
    S.Num_Load_Cases = 150;
    S.b_UseSoilMovement_ALL = true;
    S.b_UseDistributedLoading_ALL = true;
    // Without points in the profile for all cases, the distributed-load block would be empty for a
    // reason other than the table limit.
    S.Num_Dist_Load_Points(0) = 2;
    Write_Soil_Movements();
    Write_Distributed_Loads();
    const Lines r = Report();
    EXPECT_TRUE(fn_Has_Line(r, "Profile of soil movement with depth for load case 100 defined using 0 points"));
    EXPECT_FALSE(fn_Has_Line(r, "Profile of soil movement with depth for load case 101 defined using 0 points"));
    EXPECT_TRUE(fn_Has_Line(r, "Distributed lateral load intensity for Load Case 100 defined using 0 points"));
    EXPECT_FALSE(fn_Has_Line(r, "Distributed lateral load intensity for Load Case 101 defined using 0 points"));
}

// ---------------------------------------------------------------------------
// Whole runs

TEST(Input_Echo_Run, UsExampleBlocks) {
    // A whole run through the program with the standard file names. The message file must hold the
    // begun line and the completed line, each followed by an empty line.
    Run_Folder D("echo_us");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Read_File(c_US_Example));
    D.Run();
    const Lines r = D.Lines(Run_Folder::Report);
    const Lines m = D.Lines(Run_Folder::Messages);
    EXPECT_TRUE(fn_Find_Run(m, {"Output of input data begun", ""}) != std::string::npos);
    EXPECT_TRUE(fn_Find_Run(m, {"Output of input data completed", ""}) != std::string::npos);

    // Order of the sections.
    std::size_t i_Last = 0;
    // Each title must be present and come strictly after the previous one. i_Last starts at 0, and
    // a title can never be found at index 0.
    for (const char* c_Title : {"Problem Title", "Program Options and Settings", "Pile Structural Properties and Geometry",
                                "Ground Slope and Pile Batter Angles", "Soil and Rock Layering Information",
                                "Static Loading Type", "Pile-head Loading and Pile-head Fixity Conditions"}) {
        SCOPED_TRACE(c_Title);
        const std::size_t i = fn_Title_Index(r, c_Title);
        EXPECT_LT(i, r.size());
        EXPECT_GT(i, i_Last);
        i_Last = i;
    }

    const Lines c_Title_Lines = fn_Section(r, "Problem Title");
    ASSERT_EQ(c_Title_Lines.size(), 8u);  // five lines, two empty lines, the next title's
    EXPECT_EQ(c_Title_Lines[0].size(), 256u);  // each title line in full
    EXPECT_EQ(c_Title_Lines[0].substr(0, 28), "Steel pipe pile in soft clay");
    EXPECT_EQ(c_Title_Lines[5], "");

    // The example's slope and batter are both 0, shown in degrees and again in radians.
    EXPECT_EQ(fn_Section(r, "Ground Slope and Pile Batter Angles"),
              (Lines{
                  "Ground Slope Angle                                     =        0.000 degrees",
                  "                                                       =        0.000 radians",
                  "",
                  "Pile Batter Angle                                      =        0.000 degrees",
                  "                                                       =        0.000 radians",
                  "",
                  "",
              }));
    EXPECT_EQ(fn_Section(r, "Static Loading Type"),
              (Lines{"Static loading criteria were used when computing p-y curves for all analyses.", "", "",
                     ""}));  // the last empty line opens the next section title
    // One load of type 1, a shear of 10000 lbs with zero moment and a thrust of 50000, followed by
    // the fixed legend.
    EXPECT_EQ(fn_Section(r, "Pile-head Loading and Pile-head Fixity Conditions"),
              (Lines{
                  "Number of loads specified = 1",
                  "",
                  "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ",
                  " No.    Type             1                       2                 Force, lbs      vs. Pile Length",
                  "-----   ----   --------------------   -----------------------   ----------------   ---------------",
                  "   1     1     V =       10000. lbs   M =       0.0000 in-lbs            50000.          No",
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
                  "",  // the empty line before the next section title
              }));
}

// The SI example switches on every optional block, so the order list also covers the stiffness,
// pushover, buckling, modifier, movement, distributed-load, tip-shear and p-y output blocks.
TEST(Input_Echo_Run, SiExampleBlocks) {
    Run_Folder D("echo_si");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Read_File(c_SI_Example));
    D.Run();
    const Lines r = D.Lines(Run_Folder::Report);

    std::size_t i_Last = 0;
    // Fourteen titles, each required present and after the one before it.
    for (const char* c_Title :
         {"Program Options and Settings", "Pile Structural Properties and Geometry",
          "Control Data for Pile-head Stiffness Computations", "Control Data for Pushover Analysis",
          "Control Data for Pile Buckling Analysis", "Ground Slope and Pile Batter Angles",
          "Soil and Rock Layering Information", "p-y Modification Factors for Group Action",
          "Lateral Soil Movements Applied to All Load Cases", "Cyclic Loading Type",
          "Distributed Lateral Loading Used For All Load Cases", "Pile-head Loading and Pile-head Fixity Conditions",
          "Shear Resistance Curve at Pile Tip", "Specified Depths for Output of p-y Curves"}) {
        SCOPED_TRACE(c_Title);
        const std::size_t i = fn_Title_Index(r, c_Title);
        EXPECT_LT(i, r.size());
        EXPECT_GT(i, i_Last);
        i_Last = i;
    }

    EXPECT_EQ(fn_Section(r, "Control Data for Pile-head Stiffness Computations"),
              (Lines{
                  "  Computation Method 2 - Use user-specified maximum pile-head displacements",
                  "",
                  "  - Maximum pile-head displacement                     =     0.050000 m",
                  "  - Maximum pile-head rotation                         =     0.010000 radians",
                  "  Number of K-matrix points to generate                =           10",
                  "  Point distribution method                            = logarithmic distribution",
                  "",
                  "",
                  "",
                  "",  // the empty line before the next section title
              }));
    EXPECT_EQ(fn_Section(r, "Control Data for Pushover Analysis"),
              (Lines{
                  "Pile-head fixity condition                             = free and fixed head",
                  "",
                  "  Number of user-defined pushover displacement values = 3",
                  "",
                  "     Point          Displacement",
                  "      No.                m",  // unit from column 26
                  "  ------------      ------------",
                  "        1               0.010000",  // I9, 11 blanks, Write_Real_Value of width 12
                  "        2               0.050000",
                  "        3               0.100000",
                  "",
                  "",
                  "",
                  "",  // the empty line before the next section title
              }));
    // Buckling control with shear and slope fixity, 40 axial loads and a 5000 kN maximum.
    EXPECT_EQ(fn_Section(r, "Control Data for Pile Buckling Analysis"),
              (Lines{
                  "Pile-head fixity condition for pile buckling analysis  = shear and slope",
                  "Number of axial loads for buckling analysis            =           40",
                  "Pile-head shear force for buckling analysis            =    10.000000 kN",
                  "Pile-head slope for buckling analysis                  =    0.0010000 radians",
                  "Maximum compression load for buckling analysis         =        5000. kN",
                  "",
                  "",
                  "",
                  "",  // the empty line before the next section title
              }));
    // Slope 5 degrees and batter -2.5 degrees, stored in radians by the reader.
    EXPECT_EQ(fn_Section(r, "Ground Slope and Pile Batter Angles"),
              (Lines{
                  "Ground Slope Angle                                     =        5.000 degrees",
                  "                                                       =        0.087 radians",
                  "",
                  "Pile Batter Angle                                      =       -2.500 degrees",
                  "                                                       =       -0.044 radians",
                  "",
                  "",
              }));
    // Two modifier points, at 1 m and 20 m.
    EXPECT_EQ(fn_Section(r, "p-y Modification Factors for Group Action"),
              (Lines{
                  "Distribution of p-y modifiers with depth defined using 2 points",
                  "",
                  "Point      Depth X         p-mult         y-mult",
                  " No.          m",
                  "-----     ----------     ----------     ----------",
                  "  1            1.000         0.7000         1.0000",  // I3, F17.3, F15.4, F15.4
                  "  2           20.000         0.8500         1.0000",
                  "",
                  "",
                  "",
                  "",  // the empty line before the next section title
              }));
    // Movements given in mm are held in m.
    EXPECT_EQ(fn_Section(r, "Lateral Soil Movements Applied to All Load Cases"),
              (Lines{
                  "Profile of soil movement with depth defined using 2 points",
                  "",
                  "Point       Depth X     Soil Movement",
                  " No.           m              m  ",  // both labels untrimmed, from columns 16 and 31
                  "-----     ----------    -------------",
                  "  1          1.00000        0.03000",  // I3, 2X, F15.5, F15.5
                  "  2          4.00000        0.00000",
                  "",
                  "",
                  "",
                  "",  // the empty line before the next section title
              }));
    // A cyclic run with 100 cycles shows the count on the third line of the section, the same line
    // the cycle-count test reads.
    EXPECT_EQ(fn_Section(r, "Cyclic Loading Type"),
              (Lines{"Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
                     "Number of cycles of loading = 100", "",
                     ""}));  // the last empty line opens the next section title
    EXPECT_EQ(fn_Section(r, "Distributed Lateral Loading Used For All Load Cases"),
              (Lines{
                  "Distributed lateral load intensity defined using 3 points",
                  "",
                  "Point           Depth X            Dist. Load",
                  " No.               m                 kN/m",
                  "-----          ----------          ----------",
                  "  1               0.000              10.000",
                  "  2               2.500               5.000",
                  "  3               5.000               0.000",
                  "",
                  "",
                  "",
                  "",  // the empty line before the next section title
              }));
    // Load 2 is type 4, a deflection and moment, so its top-y column reads N.A.; the legend says
    // top y is only computed for types 1 to 3.
    EXPECT_EQ(fn_Section(r, "Pile-head Loading and Pile-head Fixity Conditions"),
              fn_Join(Lines{
                          "Number of loads specified = 2",
                          "",
                          "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ",
                          " No.    Type             1                       2                 Force, kN       vs. Pile Length",
                          "-----   ----   --------------------   -----------------------   ----------------   ---------------",
                          "   1     1     V =   100.000000 kN    M =       0.0000 m-kN       500.000000000          No",
                          "   2     4     y =     0.010000 m     M =    25.000000 m-kN       800.000000000          N.A.",
                          "",
                      },
                      Lines{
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
                          "",  // the empty line before the next section title
                      }));
    // The tip shear curve starts at (0, 0), so No. 50 is not raised.
    EXPECT_EQ(fn_Section(r, "Shear Resistance Curve at Pile Tip"),
              (Lines{
                  "Point     Displacement     Tip Shear Force",
                  " No.           m                   kN",
                  "-----     ------------     ---------------",
                  "   1          0.000               0.000",
                  "   2          0.010              50.000",
                  "",
                  "",
                  "",
                  "",  // the empty line before the next section title
              }));
    // Ground 1 m below the pile head: the depth at the ground surface is kept.
    EXPECT_EQ(fn_Section(r, "Specified Depths for Output of p-y Curves"),
              (Lines{
                  "Lateral load-transfer (p-y) curves are computed and output at 2 depths.",
                  "(Note that load-transfer values are computeded at the specified depths and ",
                  "may differ from values computed at nodal points )",
                  "",
                  "",
                  "Depth      Depth Below Pile Head      Depth Below Ground Surface",
                  " No.                 m                          m",
                  "-----      ---------------------      --------------------------",
                  "  1                 1.000                      0.000",
                  "  2                 6.000                      5.000",
                  "",
                  "Depth of ground surface below top of pile = 1.0000 m",
                  "",
                  "",
                  "",
                  "",  // the empty line before the next section title
              }));
}

// Whole runs of the US example with its "Loading STATIC" line replaced by "Loading CYCLIC" and a
// cycle count on the next line.
TEST(Input_Echo_Run, CycleCountBoundaries) {
    struct Case {
        const char* c_Cycles;
        int i_Stop;
        bool b_Block_22;
    };
    const Case cases[] = {
        {"1.5", 122, true},   // the range block in the cyclic section, then No. 22 at the end
        {"6000", 128, false}, // only the range block; the echo completes
        {"2", -1, false},     // accepted: the run goes on past the echo
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Cycles);
        Run_Folder D("echo_cycles");
        D.Write_Standard_Names();
        D.Write(Run_Folder::Input,
                fn_Replace(fn_Read_File(c_US_Example), "Loading STATIC\n", "Loading CYCLIC\n" + std::string(C.c_Cycles) + "\n"));
        // With an input error, the run's status equals the stop code 100 + error number.
        const int i_Status = D.Run();
        const Lines r = D.Lines(Run_Folder::Report);
        const Lines m = D.Lines(Run_Folder::Messages);
        if (C.i_Stop > 0) {
            EXPECT_EQ(i_Status, C.i_Stop);
        } else {
            // Any status from 100 to 199 would count as an input error, so the accepted count must
            // fall outside that band.
            EXPECT_NE(i_Status / 100, 1);  // no input error
        }
        // The count line shows 6000 for the too-high case, 1 for 1.5 (chosen because its text
        // starts with '1'), and 2 for the accepted count.
        const std::string c_Shown = std::string("Number of cycles of loading = ") + (C.i_Stop == 128 ? "6000" : C.c_Cycles[0] == '1' ? "1" : "2");
        // at(2) makes a short or missing section fail with an exception instead of reading past
        // the end.
        EXPECT_EQ(fn_Section(r, "Cyclic Loading Type").at(2), c_Shown);
        // The No. 28 block appears in both files exactly for the two rejected counts.
        EXPECT_EQ(fn_Has_Line(r, "**** Input Data Error No. 28 ****"), C.i_Stop > 0);
        EXPECT_EQ(fn_Has_Line(m, "**** Input Data Error No. 28 ****"), C.i_Stop > 0);
        EXPECT_EQ(fn_Has_Line(r, "**** Input Data Error No. 22 ****"), C.b_Block_22);
        // Only No. 22 stops the echo before its completion line; 6000 and 2 both reach it.
        EXPECT_EQ(fn_Has_Line(m, "Output of input data completed"), !C.b_Block_22);
        if (C.i_Stop > 0) {
            // A rejected run's report names the error number, 22 or 28, in its closing line.
            EXPECT_TRUE(fn_Has_Line(r, "The analysis ended due to input error No. " + std::to_string(C.i_Stop - 100) + "."));
        }
    }
}

}  // namespace
