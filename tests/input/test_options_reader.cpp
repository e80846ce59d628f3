// The OPTIONS section: every option line and the variables it sets, the range
// tests of the mesh and iteration limits with their exact message blocks, and
// the options a run cannot do without. Fixtures are hand-written input texts.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_reader.h"

#include "support/reader_harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

using ketra_test::fn_Block;
using ketra_test::fn_Contains;
using ketra_test::fn_Read_Input;
using ketra_test::Read_Outcome;

namespace {

// The values every run with load cases needs, after the unit system.
constexpr std::string_view c_Required =
    "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n1.0E-5\n";

// Builds a complete input text in this order: OPTIONS, the unit line, the four required options,
// the case lines, END OPTIONS and END. The case lines come last, so a case that repeats an option
// overrides the default. With "NumberPileIncrements\n40\n" the reader sees 100 and then 40, and
// must keep 40. A case "Units SI" likewise follows the USCS line.
std::string fn_Options_File(std::string_view c_Lines, std::string_view c_Units = "Units USCS") {
    return "OPTIONS\n" + std::string(c_Units) + "\n" + std::string(c_Required) + std::string(c_Lines) +
           "END OPTIONS\nEND\n";
}

// ---------------------------------------------------------------------------

TEST(Options_Reader, EveryOptionLineSetsItsVariables) {
    // Each case pairs option lines with a predicate over the shared state S and a label that
    // SCOPED_TRACE shows when a check fails. The predicate is called only after the read, so it
    // sees the state that read left.
    struct Case {
        std::string_view c_Lines;
        std::function<bool()> fn_Holds;
        std::string_view c_Why;
    };
    // Each switch is given as YES followed by NO because a run starts cleared. NO alone would pass
    // even if the reader ignored it; YES then NO shows that NO resets the flag. In the cyclic
    // case, the count 20 is taken from the front of a line that has a note after it, and it
    // survives a later "Loading STATIC". After PrintSummaryOnly NO, one more line is read as the
    // print increment, here 5.
    const Case cases[] = {
        {"Units USCS\n", [] { return S.IUNITS == 1; }, "US customary"},
        {"Units SI\n", [] { return S.IUNITS == 2; }, "SI"},
        {"UseLRFD YES\n", [] { return S.b_UseLRFD; }, "LRFD on"},
        {"UseLRFD YES\nUseLRFD NO\n", [] { return !S.b_UseLRFD; }, "LRFD off"},
        {"ComputeEIOnly YES\n", [] { return S.i_Analysis_Type == 2; }, "EI only"},
        {"ComputeEIOnly NO\n", [] { return S.i_Analysis_Type == 3; }, "EI then load cases"},
        {"", [] { return S.i_Analysis_Type == 0; }, "load cases only when not given"},
        {"Loading CYCLIC\n100.0\n", [] { return S.b_Cyclic && S.rd_Num_Cycles == 100.0; }, "cyclic with its cycles"},
        {"Loading CYCLIC\n20 cycles of storm loading\nLoading STATIC\n",
         [] { return !S.b_Cyclic && S.rd_Num_Cycles == 20.0; }, "static after cyclic"},
        {"UsePYModifiers YES\n", [] { return S.b_UsePYModifiers && S.Num_PY_Modifier_Points == 1; },
         "modifiers on: one point"},
        {"UsePYModifiers YES\nUsePYModifiers NO\n", [] { return !S.b_UsePYModifiers && S.Num_PY_Modifier_Points == 0; },
         "modifiers off: no point"},
        {"UseTipShear YES\n", [] { return S.b_UseTipShear; }, "tip shear on"},
        {"UseTipShear YES\nUseTipShear NO\n", [] { return !S.b_UseTipShear; }, "tip shear off"},
        {"UseDistributedLoading ALL\nUseDistributedLoading ONE\n",
         [] { return S.b_UseDistributedLoading_ONE && !S.b_UseDistributedLoading_ALL; }, "ONE replaces ALL"},
        {"UseDistributedLoading ONE\nUseDistributedLoading ALL\n",
         [] { return !S.b_UseDistributedLoading_ONE && S.b_UseDistributedLoading_ALL; }, "ALL replaces ONE"},
        {"UseDistributedLoading ALL\nUseDistributedLoading NO\n",
         [] { return !S.b_UseDistributedLoading_ONE && !S.b_UseDistributedLoading_ALL; }, "no distributed loads"},
        {"UseSoilMovement ALL\nUseSoilMovement ONE\n",
         [] { return S.b_UseSoilMovement_ONE && !S.b_UseSoilMovement_ALL; }, "ONE movement profile"},
        {"UseSoilMovement ONE\nUseSoilMovement ALL\n",
         [] { return !S.b_UseSoilMovement_ONE && S.b_UseSoilMovement_ALL; }, "ALL movement profiles"},
        {"UseSoilMovement ONE\nUseSoilMovement NO\n",
         [] { return !S.b_UseSoilMovement_ONE && !S.b_UseSoilMovement_ALL; }, "no soil movement"},
        {"ComputeKmatrix YES\n", [] { return S.b_ComputeKmatrix; }, "stiffness matrix on"},
        {"ComputeKmatrix YES\nComputeKmatrix NO\n", [] { return !S.b_ComputeKmatrix; }, "stiffness matrix off"},
        {"ComputePushover YES\n", [] { return S.b_ComputePushover; }, "push-over on"},
        {"ComputePushover YES\nComputePushover NO\n", [] { return !S.b_ComputePushover; }, "push-over off"},
        {"ComputePileBuckling YES\n", [] { return S.b_ComputePileBuckling; }, "buckling on"},
        {"ComputePileBuckling YES\nComputePileBuckling NO\n", [] { return !S.b_ComputePileBuckling; }, "buckling off"},
        {"NumberPileIncrements\n40\n", [] { return S.NumberPileIncrements == 40; }, "40 increments"},
        {"NumberPileIncrements\n500\n", [] { return S.NumberPileIncrements == 500; }, "500 increments"},
        {"IterationsLimit\n30\n", [] { return S.IterationsLimit == 30; }, "30 iterations"},
        {"IterationsLimit\n1000\n", [] { return S.IterationsLimit == 1000; }, "1000 iterations"},
        {"MaxDeflectionLimit\n1e-9\n", [] { return S.MaxDeflectionLimit == 1.0e-9; }, "tiny deflection limit"},
        {"ConvergenceTolerance\n0.1\n", [] { return S.ConvergenceTolerance == 0.1; },
         "US tolerance at its upper limit"},
        {"ConvergenceTolerance\n1.0E-10\n", [] { return S.ConvergenceTolerance == 1.0e-10; },
         "US tolerance at its lower limit"},
        {"PrintPYCurves YES\n", [] { return S.i_PrintPYCurves == 1 && S.b_PrintPYCurves; }, "print p-y curves"},
        {"PrintPYCurves YES\nPrintPYCurves NO\n", [] { return S.i_PrintPYCurves == 0 && !S.b_PrintPYCurves; },
         "no p-y curves"},
        {"", [] { return !S.b_PrintSummaryOnly && S.b_PrintAll; }, "print all by default"},
        {"PrintSummaryOnly YES\n", [] { return S.b_PrintSummaryOnly && !S.b_PrintAll; }, "summary only"},
        {"PrintSummaryOnly YES\nPrintSummaryOnly NO\n5\n",
         [] { return !S.b_PrintSummaryOnly && S.b_PrintAll && S.i_Print_Increment == 5; }, "print every 5th node"},
        {"PrintNarrowReport YES\n", [] { return S.b_NarrowReport; }, "narrow report"},
        {"PrintNarrowReport YES\nPrintNarrowReport NO\n", [] { return !S.b_NarrowReport; }, "wide report"},
        {"ComputeShearCapacity YES\n", [] { return S.b_ComputeShearCapacity; }, "shear capacity on"},
        {"ComputeShearCapacity YES\nComputeShearCapacity NO\n", [] { return !S.b_ComputeShearCapacity; },
         "shear capacity off"},
        {"ComputeInteraction YES\nAASHTO\n", [] { return S.b_ComputeInteraction && S.i_Interaction_Code == 1; },
         "AASHTO"},
        {"ComputeInteraction YES\nACI318\n", [] { return S.b_ComputeInteraction && S.i_Interaction_Code == 2; },
         "ACI318"},
        {"ComputeInteraction YES\n'Eurocode2  '\n", [] { return S.b_ComputeInteraction && S.i_Interaction_Code == 3; },
         "Eurocode2, trailing blanks do not count"},
        {"ComputeInteraction YES\nAASHTO   the code of the bridge owner\n",
         [] { return S.b_ComputeInteraction && S.i_Interaction_Code == 1; }, "a comment after the code"},
        {"ComputeInteraction YES\nAASHTO\nComputeInteraction NO\n", [] { return !S.b_ComputeInteraction; },
         "interaction off"},
        {"Units GENERAL\nunits si\nUseLRFD  YES\n", [] { return S.IUNITS == 1 && !S.b_UseLRFD; },
         "lines that name no option are passed over"},
    };
    // Each case is read as a run of its own. The two cases with no lines expect defaults (analysis
    // type 0, print all), which depends on every run starting from the cleared state described at
    // RequiredOptions.
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const auto R = fn_Read_Input(fn_Options_File(C.c_Lines));
        // Status 0 is success. On failure the report text is streamed, so the error that stopped
        // the read shows in the test log.
        EXPECT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_TRUE(C.fn_Holds());
        // b_Options_Read is set only by an accepted section, as RequiredOptions checks against the
        // status.
        EXPECT_TRUE(S.b_Options_Read);
        // The progress line must appear with its \r\n terminator, matching the CRLF endings that
        // every expected message in these tests carries.
        EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading analysis options\r\n"));
    }
}

// Brackets the SI limits of the convergence tolerance from both sides. 0.00254 and 2.5E-12 are
// accepted. 0.003 fails with 168 (error 68, too large) and 2.4E-12 fails with 167, the too-small
// status. Input error statuses are 100 plus the error number throughout these tests.
TEST(Options_Reader, SIToleranceLimits) {
    struct Case {
        std::string_view c_Value;
        int i_Status;
    };
    for (const Case& C : {Case{"0.00254", 0}, Case{"2.5E-12", 0}, Case{"0.003", 168}, Case{"2.4E-12", 167}}) {
        SCOPED_TRACE(C.c_Value);
        // Units SI comes first, so the SI limits apply. The tolerance line follows c_Required, so
        // it replaces the 1.0E-5 given there.
        const auto R = fn_Read_Input("OPTIONS\nUnits SI\n" + std::string(c_Required) + "ConvergenceTolerance\n" +
                                     std::string(C.c_Value) + "\nEND OPTIONS\nEND\n");
        EXPECT_EQ(R.i_Status, C.i_Status);
    }
}

// Exact blocks, in the files and the order each error writes them.
TEST(Options_Reader, RangeErrorBlocks) {
    // b_Report and b_Messages say in which output file the block must appear. Each is compared
    // with the result of fn_Contains rather than only asserted true, so false demands that the
    // block be absent from that file.
    struct Case {
        std::string_view c_Lines;
        int i_Status;
        std::string c_Block;
        bool b_Report, b_Messages;
        std::string_view c_Why;
    };
    // These cases and the accepted ones above fix the limits. Pile increments run from 40 to 500:
    // 39 gives error 55 and 501 gives error 56. Iterations run from 30 to 1000, with error 81 on
    // both sides and the value echoed in its problem line. The deflection limit must be above zero
    // (75). The US tolerance runs from 1E-10 to 0.1 (65 and 66). Error 81 goes to the report only.
    const Case cases[] = {
        {"NumberPileIncrements\n39\n", 155,
         fn_Block({"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.",
                   "",
                   "Solution: Increase the number of pile increments to more than 40, preferably more than 100 "
                   "increments."}),
         true, true, "39 increments"},
        {"NumberPileIncrements\n501\n", 156,
         fn_Block({"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.",
                   "", "Solution: Limit the number of pile increments to 500 or less."}),
         true, true, "501 increments"},
        {"IterationsLimit\n29\n", 181,
         fn_Block({"***** Input Data Error No. 81 *****", "",
                   "Problem: Input value for iterations limit = 29 and is less than 30 iteractions",
                   "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}),
         true, false, "29 iterations"},
        {"IterationsLimit\n1001\n", 181,
         fn_Block({"***** Input Data Error No. 81 *****", "",
                   "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions",
                   "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}),
         true, false, "1001 iterations"},
        {"MaxDeflectionLimit\n0\n", 175,
         fn_Block({"", "**** Input Data Error No. 75 ****", "",
                   "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
                   "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.",
                   ""}),
         true, true, "no deflection limit"},
        {"ConvergenceTolerance\n0.11\n", 166,
         fn_Block({"", "**** Input Data Error No. 66 ****", "",
                   "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                   "The recommended value for convergence tolerance is 0.00001 inches.", ""}),
         true, true, "US tolerance above 0.1"},
        {"ConvergenceTolerance\n-1.0E-5\n", 165,
         fn_Block({"", "**** Input Data Error No. 65 ****", "",
                   "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                   "The recommended value for convergence tolerance is 0.00001 inches.", ""}),
         true, true, "negative US tolerance"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        // Only the unit line and the tested option are given, with none of the other required
        // options. The status is still the range error, not the missing-option status 179.
        const auto R = fn_Read_Input("OPTIONS\nUnits USCS\n" + std::string(C.c_Lines) + "END OPTIONS\nEND\n");
        EXPECT_EQ(R.i_Status, C.i_Status);
        // Block and flag are checked per file, so a block written to the wrong file fails even
        // when it is present in the right one.
        EXPECT_EQ(fn_Contains(R.c_Report, C.c_Block), C.b_Report) << R.c_Report;
        EXPECT_EQ(fn_Contains(R.c_Messages, C.c_Block), C.b_Messages) << R.c_Messages;
    }
}

// The SI too-large block is checked by position, not just presence: it must close the message file
// and open the report. No mesh or iteration option is given, yet 168 is returned rather than 179.
TEST(Options_Reader, SIToleranceBlock) {
    const auto R = fn_Read_Input("OPTIONS\nUnits SI\nConvergenceTolerance\n0.003\nEND OPTIONS\nEND\n");
    EXPECT_EQ(R.i_Status, 168);
    const std::string c_Block = fn_Block({"", "**** Input Data Error No. 68 ****", "",
                                          "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                                          "The recommended value for convergence tolerance is 2.54E-7 meters.", ""});
    // The runtime message file first, then the report.
    EXPECT_EQ(R.c_Messages.substr(R.c_Messages.size() - c_Block.size()), c_Block);
    // rfind with start position 0 can match only at index 0, which makes this a starts-with test
    // on the report.
    EXPECT_EQ(R.c_Report.rfind(c_Block, 0), 0u);
}

// A tolerance given before the unit system is tested in the unit system the
// section ends with.
TEST(Options_Reader, ToleranceBeforeTheUnitSystemIsTestedAtTheEnd) {
    // Each case puts the tolerance before any unit line and the unit line after it. 0.05 is within
    // the US limit of 0.1 but above the SI limit of 0.00254. So 0.05 passes after Units USCS and
    // fails with 168 after Units SI. 0 fails with 165, the too-small status, in USCS.
    struct Case {
        std::string_view c_Value, c_Units;
        int i_Status;
    };
    for (const Case& C : {Case{"0.05", "Units USCS", 0}, Case{"0.05", "Units SI", 168}, Case{"0", "Units USCS", 165},
                          Case{"0.003", "Units SI", 168}}) {
        SCOPED_TRACE(std::string(C.c_Value) + " " + std::string(C.c_Units));
        // No other tolerance line follows, so the only value tested is the one read before the
        // unit system was known. The deflection limit of 10 is within range, so it stops nothing.
        const auto R =
            fn_Read_Input("OPTIONS\nConvergenceTolerance\n" + std::string(C.c_Value) + "\n" + std::string(C.c_Units) +
                          "\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n10\n"
                          "END OPTIONS\nEND\n");
        EXPECT_EQ(R.i_Status, C.i_Status);
    }
}

// A run starts from a cleared state: what the file does not give is 0, which
// no analysis can use. The unit system is required of every file; the mesh
// and the iteration limits of every run with load cases.
TEST(Options_Reader, RequiredOptions) {
    // Each case leaves out one piece. c_Problem holds the expected problem line, or, for the two
    // passing cases, a label used only by SCOPED_TRACE.
    struct Case {
        std::string c_Options;
        int i_Status;
        std::string_view c_Problem;
    };
    const std::string c_Inc = "NumberPileIncrements\n100\n";
    const std::string c_Its = "IterationsLimit\n100\n";
    const std::string c_Max = "MaxDeflectionLimit\n100.0\n";
    const std::string c_Tol = "ConvergenceTolerance\n1.0E-5\n";
    const Case cases[] = {
        {c_Inc + c_Its + c_Max + c_Tol, 178, "Problem:  The OPTIONS section ending on line 11 gives no unit system."},
        {"Units SI\n" + c_Its + c_Max + c_Tol, 179,
         "Problem:  The option NumberPileIncrements is not given in the OPTIONS section ending on line 10;"},
        {"Units SI\n" + c_Inc + c_Max + c_Tol, 179,
         "Problem:  The option IterationsLimit is not given in the OPTIONS section ending on line 10;"},
        {"Units SI\n" + c_Inc + c_Its + c_Tol, 179,
         "Problem:  The option MaxDeflectionLimit is not given in the OPTIONS section ending on line 10;"},
        {"Units SI\n" + c_Inc + c_Its + c_Max, 179,
         "Problem:  The option ConvergenceTolerance is not given in the OPTIONS section ending on line 10;"},
        {"Units SI\nComputeEIOnly NO\n", 179,
         "Problem:  The option NumberPileIncrements is not given in the OPTIONS section ending on line 5;"},
        {"Units SI\nNumberPileIncrements 100\n100\n" + c_Its + c_Max + c_Tol, 179,
         "Problem:  The option NumberPileIncrements is not given in the OPTIONS section ending on line 12;"},
        {"Units SI\nComputeEIOnly YES\n", 0, "an EI-only run has no mesh"},
        {"Units USCS\n" + c_Inc + c_Its + c_Max + c_Tol, 0, "all given"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Problem);
        const auto R = fn_Read_Input("OPTIONS\n" + C.c_Options + "END OPTIONS\nEND\n");
        EXPECT_EQ(R.i_Status, C.i_Status);
        // b_Options_Read must be false on every failure and true on success.
        EXPECT_EQ(S.b_Options_Read, C.i_Status == 0);
        if (C.i_Status != 0) {
            // The problem line, with its CRLF ending, is sought in both the report and the runtime
            // message file.
            EXPECT_TRUE(fn_Contains(R.c_Report, std::string(C.c_Problem) + "\r\n")) << R.c_Report;
            EXPECT_TRUE(fn_Contains(R.c_Messages, std::string(C.c_Problem) + "\r\n"));
        }
    }
}

// A second OPTIONS section changes only what it names.
TEST(Options_Reader, SecondOptionsSectionKeepsTheFirst) {
    // The second section names neither a unit system nor the mesh and iteration options, yet the
    // run returns 0. The values kept from the first section satisfy the required-option check, and
    // only PrintPYCurves changes.
    const auto R = fn_Read_Input("OPTIONS\nUnits SI\n" + std::string(c_Required) +
                                 "END OPTIONS\nOPTIONS\nPrintPYCurves YES\nEND OPTIONS\nEND\n");
    EXPECT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.IUNITS, 2);
    EXPECT_EQ(S.NumberPileIncrements, 100);
    EXPECT_EQ(S.i_PrintPYCurves, 1);
}

TEST(Options_Reader, UnknownInteractionCodeShowsTheOptionLine) {
    // ComputeEIOnly YES keeps the mesh options from being required. That leaves the interaction
    // code "Eurocode" as the only error, since it matches none of the three codes accepted above.
    const auto R = fn_Read_Input(
        "OPTIONS\nUnits USCS\nComputeEIOnly YES\nComputeInteraction YES\nEurocode\n"
        "END OPTIONS\nEND\n");
    EXPECT_EQ(R.i_Status, 199);
    // The line echoed in the block is the option line "ComputeInteraction YES", not the code line
    // that failed, padded with blanks to 256 characters.
    std::string c_Shown = "ComputeInteraction YES";
    c_Shown.resize(256, ' ');
    const std::string c_Block =
        fn_Block({"", "", "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order",
                  "", c_Shown, "", ""});
    // The heading that names the interaction code option goes to the report directly before the
    // block. The message file gets the block alone, as the next two checks require.
    EXPECT_TRUE(
        fn_Contains(R.c_Report, "INPUT ERROR - Unrecognized command for interaction code option\r\n" + c_Block));
    EXPECT_TRUE(fn_Contains(R.c_Messages, c_Block));
    EXPECT_FALSE(fn_Contains(R.c_Messages, "INPUT ERROR - Unrecognized command"));
}

TEST(Options_Reader, SectionWithoutEndOptions) {
    const auto R = fn_Read_Input("OPTIONS\nUnits USCS\nEND\nLOADING\n");
    EXPECT_EQ(R.i_Status, 191);
    EXPECT_TRUE(fn_Contains(R.c_Report, fn_Block({"**** Input Data Error No. 91 ****", "",
                                                  "Problem:  The input data file ended after line 5 inside the OPTIONS "
                                                  "section,"})));
}

}  // namespace
