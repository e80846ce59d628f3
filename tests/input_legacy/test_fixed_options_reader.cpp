// The fixed-order options of the earlier layouts: the state a block leaves
// equals the state of the same options in the current OPTIONS section, the
// lines are taken in their fixed order and no further, and every refusal
// gives its exact status and message block.
#include "base/analysis_state.h"
#include "input/options_reader.h"
#include "input/value_reader.h"
#include "input_legacy/fixed_options_reader.h"

#include "support/reader_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using ketra_test::fn_Block;
using ketra_test::fn_Contains;
using ketra_test::fn_Read_Input_With;
using ketra_test::Read_Outcome;

namespace {

// A layout-2 block, one entry per line 1..18 (no line 16a).
std::vector<std::string> fn_Layout2_Lines() {
    return {"Units SI",
            "UseLRFD NO",
            "ComputeKmatrix YES",
            "UseTipShear YES",
            "UseSoilMovement YES",
            "UsePYModifiers YES",
            "ComputeEIOnly NO",
            "Loading CYCLIC   100",
            "IterationsLimit 200",
            "MaxDeflectionLimit 50.0",
            "ConvergenceTolerance 1.0E-5",
            "NumberPileIncrements 120",
            "PrintSummaryOnly NO",
            "PrintIncrement 2",
            "PrintPYCurves YES",
            "ComputeInteraction NO",
            "ComputePushover YES",
            "ComputePileBuckling YES"};
}

// The block with line i_Line (1-based) replaced.
std::string fn_Layout2_With(int i_Line, std::string_view c_Replacement) {
    std::vector<std::string> lines = fn_Layout2_Lines();
    lines[i_Line - 1] = std::string(c_Replacement);
    std::string c;
    // Every line, the last one included, ends in "\n". Text a caller appends, such as "END\n",
    // therefore starts its own line after the block.
    for (const std::string& l : lines) c += l + "\n";
    return c;
}

std::string fn_Layout2() { return fn_Layout2_With(1, "Units SI"); }

std::vector<std::pair<std::string, double>> fn_Option_Fields() {
    // Every field is widened to double so that flags, counts and reals fit in one vector. The
    // values are taken when this is called, so a read must be snapshotted before the next read
    // overwrites them. The fixed order lets two snapshots be paired by index.
    return {{"IUNITS", S.IUNITS},
            {"b_UseLRFD", S.b_UseLRFD},
            {"b_ComputeKmatrix", S.b_ComputeKmatrix},
            {"b_UseTipShear", S.b_UseTipShear},
            {"b_UseSoilMovement_ONE", S.b_UseSoilMovement_ONE},
            {"b_UseSoilMovement_ALL", S.b_UseSoilMovement_ALL},
            {"b_UsePYModifiers", S.b_UsePYModifiers},
            {"Num_PY_Modifier_Points", S.Num_PY_Modifier_Points},
            {"i_Analysis_Type", S.i_Analysis_Type},
            {"b_Cyclic", S.b_Cyclic},
            {"rd_Num_Cycles", S.rd_Num_Cycles},
            {"IterationsLimit", S.IterationsLimit},
            {"MaxDeflectionLimit", S.MaxDeflectionLimit},
            {"ConvergenceTolerance", S.ConvergenceTolerance},
            {"NumberPileIncrements", S.NumberPileIncrements},
            {"b_PrintSummaryOnly", S.b_PrintSummaryOnly},
            {"b_PrintAll", S.b_PrintAll},
            {"i_Print_Increment", S.i_Print_Increment},
            {"i_PrintPYCurves", S.i_PrintPYCurves},
            {"b_PrintPYCurves", S.b_PrintPYCurves},
            {"b_ComputeInteraction", S.b_ComputeInteraction},
            {"i_Interaction_Code", S.i_Interaction_Code},
            {"b_ComputePushover", S.b_ComputePushover},
            {"b_ComputePileBuckling", S.b_ComputePileBuckling},
            {"b_UseDistributedLoading_ONE", S.b_UseDistributedLoading_ONE},
            {"b_UseDistributedLoading_ALL", S.b_UseDistributedLoading_ALL}};
}

std::vector<std::pair<std::string, double>> fn_Fields_After(std::string_view c_Body, void (*fn_Reader)()) {
    // The status check only reports. The snapshot is still taken after a failed read, and the
    // report is printed to show why the read failed.
    const Read_Outcome R = fn_Read_Input_With(c_Body, fn_Reader);
    EXPECT_EQ(R.i_Status, 0) << R.c_Report;
    return fn_Option_Fields();
}

void Expect_Same_Fields(const std::vector<std::pair<std::string, double>>& a,
                        const std::vector<std::pair<std::string, double>>& b) {
    // With differing sizes the index loop would pair the wrong fields, so the comparison stops
    // there. Each field's name is traced so that a mismatch names the field.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].first);
        EXPECT_EQ(a[i].second, b[i].second);
    }
}

// Written by the two Then_Next_Line readers, it shows which line the options block left unread.
// The ordering test clears it before each case so that a value from an earlier case cannot pass.
std::string c_Next_Line;  // the line after the options block, read as a keyword line

void Read_Layout1_Then_Next_Line() {
    // The next line is read only when the options read left IERR at 0, so a refused block is not
    // asked for one more line.
    Read_Options_Layout1();
    if (S.IERR == 0) Read_Keyword_Line(c_Next_Line);
}

void Read_Layout2_Then_Next_Line() {
    Read_Options_Layout2();
    if (S.IERR == 0) Read_Keyword_Line(c_Next_Line);
}

void Read_Layout2_After_Modifier_Points() {
    // A nonzero count set before the read lets the test tell a count cleared by "UsePYModifiers
    // NO" from one that was already 0.
    S.Num_PY_Modifier_Points = 5;
    Read_Options_Layout2();
}

// ---------------------------------------------------------------------------

TEST(Fixed_Options_Reader, Layout2StateEqualsTheCurrentOptionsSection) {
    // The current section puts numbers on the line after their keyword. Here "UseSoilMovement ONE"
    // is expected to match layout 2's "YES", and "Loading CYCLIC" then "100.0" to match the cycles
    // in columns 18 to 20. "ACI318" after "ComputeInteraction YES" stands for layout 2's extra
    // code line.
    const auto current = fn_Fields_After(
        "Units SI\nUseLRFD NO\nComputeKmatrix YES\nUseTipShear YES\nUseSoilMovement ONE\nUsePYModifiers YES\n"
        "ComputeEIOnly NO\nLoading CYCLIC\n100.0\nIterationsLimit\n200\nMaxDeflectionLimit\n50.0\n"
        "ConvergenceTolerance\n1.0E-5\nNumberPileIncrements\n120\nPrintSummaryOnly NO\n2\nPrintPYCurves YES\n"
        "ComputeInteraction YES\nACI318\nComputePushover YES\nComputePileBuckling YES\nEND OPTIONS\n",
        Read_Options);
    const auto earlier = fn_Fields_After(fn_Layout2_With(16, "ComputeInteraction YES\nCode ACI318"),
                                         Read_Options_Layout2);
    Expect_Same_Fields(current, earlier);
    // If both readers agreed on a wrong value, the comparison would still pass, so these two are
    // pinned outright: 100 cycles, and code 2 for ACI318.
    EXPECT_EQ(S.rd_Num_Cycles, 100.0);
    EXPECT_EQ(S.i_Interaction_Code, 2);
}

TEST(Fixed_Options_Reader, Layout1StateEqualsTheCurrentOptionsSection) {
    // In the current section, summary-only output has no print increment line after it. The
    // earlier block below gives "PrintIncrement 0" in that place, and every other setting is the
    // same.
    const auto current = fn_Fields_After(
        "Units USCS\nUseLRFD YES\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
        "ComputeEIOnly YES\nLoading STATIC\nIterationsLimit\n30\nMaxDeflectionLimit\n100.0\n"
        "ConvergenceTolerance\n1.0E-5\nNumberPileIncrements\n500\nPrintSummaryOnly YES\nPrintPYCurves NO\n"
        "ComputeInteraction NO\nEND OPTIONS\n",
        Read_Options);
    const auto earlier = fn_Fields_After(
        "Units USCS\nUseLRFD YES\nComputeKmatrix NO\nUseTipShear NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
        "ComputeEIOnly YES\nLoading STATIC\nIterations 30\nMaxDeflectionLimit 100.0\nTolerance 1.0E-5\n"
        "Increments 500\nPrintSummaryOnly YES\nPrintIncrement 0\nPrintPYCurves NO\nComputeInteraction NO\n",
        Read_Options_Layout1);
    Expect_Same_Fields(current, earlier);
}

TEST(Fixed_Options_Reader, LinesAreTakenInTheirFixedOrderAndNoFurther) {
    struct Case {
        std::string c_Body;
        void (*fn_Reader)();
        std::string_view c_Next;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {fn_Layout2() + "END\n", Read_Layout2_Then_Next_Line, "END", "layout 2 takes 18 lines"},
        {fn_Layout2_With(16, "ComputeInteraction YES\nCode AASHTO") + "TITLE\n", Read_Layout2_Then_Next_Line,
         "TITLE", "layout 2 takes 19 lines with an interaction code"},
        {fn_Layout2(), Read_Layout1_Then_Next_Line, "ComputePushover YES", "layout 1 stops after line 16"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        c_Next_Line.clear();
        const Read_Outcome R = fn_Read_Input_With(C.c_Body, C.fn_Reader);
        EXPECT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(c_Next_Line, C.c_Next);
        // Each read, whichever layout it uses, writes "Reading analysis options" to the runtime
        // messages.
        EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading analysis options"));
    }
}

TEST(Fixed_Options_Reader, LinesSetTheirFields) {
    struct Case {
        int i_Line;
        std::string_view c_Line;
        bool (*fn_Holds)();
        std::string_view c_Why;
    };
    const Case cases[] = {
        {1, "Units GENERAL", [] { return S.IUNITS == 3; }, "general units"},
        {1, "Units SI    ", [] { return S.IUNITS == 2; }, "trailing blanks do not count"},
        {8, "Loading STATIC   250", [] { return !S.b_Cyclic && S.rd_Num_Cycles == 250.0; },
         "static loading keeps its cycles"},
        {8, "LoadingXCYCLIC", [] { return S.b_Cyclic && S.rd_Num_Cycles == 0.0; }, "columns 1 to 8 are not read"},
        {8, "Loading CYCLIC    20 cycles", [] { return S.b_Cyclic && S.rd_Num_Cycles == 20.0; },
         "nothing after column 20 is read"},
        {9, "IterationsLimit 1000", [] { return S.IterationsLimit == 1000; }, "highest iterations limit"},
        {12, "NumberPileIncrements 40", [] { return S.NumberPileIncrements == 40; }, "fewest increments"},
        {13, "PrintSummaryOnly YES", [] { return S.b_PrintSummaryOnly && !S.b_PrintAll && S.i_Print_Increment == 2; },
         "summary only still reads the print increment"},
        {15, "PrintPYCurves NO", [] { return S.i_PrintPYCurves == 0 && !S.b_PrintPYCurves; }, "no p-y curves"},
        {17, "ComputePushover NO", [] { return !S.b_ComputePushover && S.b_ComputePileBuckling; }, "push-over off"},
        {18, "ComputePileBuckling yes", [] { return !S.b_ComputePileBuckling; }, "any other text is off"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const Read_Outcome R = fn_Read_Input_With(fn_Layout2_With(C.i_Line, C.c_Line), Read_Options_Layout2);
        EXPECT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_TRUE(C.fn_Holds());
    }
}

TEST(Fixed_Options_Reader, ModifiersOffClearTheModifierPoints) {
    const Read_Outcome R =
        fn_Read_Input_With(fn_Layout2_With(6, "UsePYModifiers NO"), Read_Layout2_After_Modifier_Points);
    EXPECT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_PY_Modifier_Points, 0);
    EXPECT_FALSE(S.b_UsePYModifiers);
}

TEST(Fixed_Options_Reader, RefusalsGiveTheirStatusAndBlock) {
    // The units refusal echoes the refused line padded with blanks to 256 characters. "units SI"
    // therefore shows as its 8 characters followed by 248 blanks.
    const std::string c_Padded_Units = [] {
        std::string c = "units SI";
        c.resize(256, ' ');
        return c;
    }();
    struct Case {
        std::string c_Body;
        int i_Status;
        std::string c_Report_Block;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {fn_Layout2_With(1, "units SI"), 176,
         fn_Block({"", "", "***** Input Error No. 76 *****", "", "The value for engineering units is unrecognized.",
                   "", c_Padded_Units, "", ""}),
         "lower-case units"},
        {fn_Layout2_With(1, " Units SI"), 176, fn_Block({"***** Input Error No. 76 *****"}), "leading blank"},
        {fn_Layout2_With(2, "UseLRFD yes"), 195,
         fn_Block({"", "INPUT ERROR - Unrecognized command for LRFD analysis option"}), "LRFD switch"},
        {fn_Layout2_With(3, "ComputeKmatrix"), 195,
         fn_Block({"", "INPUT ERROR - Unrecognized command for compute pile-head stiffness matrix option"}),
         "stiffness switch"},
        {fn_Layout2_With(4, "UseTipShear ON"), 195,
         fn_Block({"", "INPUT ERROR - Unrecognized command for tip shear option"}), "tip shear switch"},
        {fn_Layout2_With(5, "UseSoilMovement ONE"), 195,
         fn_Block({"", "INPUT ERROR - Unrecognized command for soil movement option", ""}), "soil movement switch"},
        {fn_Layout2_With(6, " UsePYModifiers NO"), 195,
         fn_Block({"", "INPUT ERROR - Unrecognized command for use of p-y modifiers option"}), "modifier switch"},
        {fn_Layout2_With(7, "ComputeEIOnly"), 195,
         fn_Block({"", "INPUT ERROR - Unrecognized command for compute nonlinear EI only option"}), "EI switch"},
        {fn_Layout2_With(8, "Loading DYNAMIC"), 195,
         fn_Block({"INPUT ERROR - Unrecognized command for loading type option"}), "loading type"},
        {fn_Layout2_With(9, "IterationsLimit 29"), 195,
         fn_Block({"***** Input Data Error No. 95 *****", "",
                   "Problem: Input value for iterations limit = 29 and is less than 30 iteractions",
                   "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}),
         "too few iterations"},
        {fn_Layout2_With(9, "IterationsLimit 1001"), 195,
         fn_Block({"Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions"}),
         "too many iterations"},
        {fn_Layout2_With(1, "Units USCS"), 0, "", "US units accept the tolerance"},
        {fn_Layout2_With(11, "ConvergenceTolerance 1.0E-30"), 167,
         fn_Block({"", "**** Input Data Error No. 67 ****"}), "SI tolerance too small"},
        {fn_Layout2_With(11, "ConvergenceTolerance 0.003"), 168, fn_Block({"**** Input Data Error No. 68 ****"}),
         "SI tolerance too large"},
        {fn_Layout2_With(12, "NumberPileIncrements 39"), 155,
         fn_Block({"**** Input Data Error No. 55 ****", "",
                   "Problem:  The number of pile increments is less than 40."}),
         "too few increments"},
        {fn_Layout2_With(12, "NumberPileIncrements 501"), 156, fn_Block({"**** Input Data Error No. 56 ****"}),
         "too many increments"},
        {fn_Layout2_With(13, "PrintSummaryOnly"), 195,
         fn_Block({"", "INPUT ERROR - Unrecognized command for print summary only option"}), "summary switch"},
        {fn_Layout2_With(15, "PrintPYCurves 1"), 195,
         fn_Block({"", "INPUT ERROR - Unrecognized command for p-y curve output depths option"}), "p-y switch"},
        {fn_Layout2_With(16, "ComputeInteraction"), 195,
         fn_Block({"INPUT ERROR - Unrecognized command for compute interaction option"}), "interaction switch"},
        {fn_Layout2_With(16, "ComputeInteraction YES\nCode ACI"), 195,
         fn_Block({"INPUT ERROR - Unrecognized command for interaction code option"}), "interaction code"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        // Each report block is matched as contained text, so a short block checks only its own
        // lines, wherever they appear in the report.
        const Read_Outcome R = fn_Read_Input_With(C.c_Body, Read_Options_Layout2);
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        EXPECT_TRUE(fn_Contains(R.c_Report, C.c_Report_Block)) << R.c_Report;
    }
}

TEST(Fixed_Options_Reader, ToleranceIsTestedOnlyForUSAndSIUnits) {
    struct Case {
        std::string_view c_Units;
        int i_Status;
    };
    // The same tolerance of 1.0E-30 is refused with 165 under USCS and with 167 under SI. Under
    // GENERAL units it passes, since it is not tested there.
    const Case cases[] = {{"Units GENERAL", 0}, {"Units USCS", 165}, {"Units SI", 167}};
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Units);
        std::string c_Body = fn_Layout2_With(11, "ConvergenceTolerance 1.0E-30");
        c_Body.replace(0, std::string_view("Units SI").size(), C.c_Units);
        const Read_Outcome R = fn_Read_Input_With(c_Body, Read_Options_Layout2);
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
    }
}

}  // namespace
