// The keyword loop of the input data file and the sections it reads itself
// (LOADING, SOIL MOVEMENTS, DEPTHS OF PRINTED P-Y CURVES, FOUNDATION
// STIFFNESS, PILE PUSHOVER ANALYSIS DATA, PILE BUCKLING ANALYSIS DATA), and
// every numbered input error of the reader, its options and small sections.
// Fixtures are hand-written input texts; expected values are worked out from
// the grammar of the input data file (feet times 12, millimetres / 1000).
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_reader.h"
#include "input/thrust_levels.h"
#include "support/reader_harness.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using ketra_test::Run_Folder;

using ketra_test::fn_Block;
using ketra_test::fn_Contains;
using ketra_test::fn_Read_Input;
using ketra_test::Read_Outcome;

namespace {

// Pads a line with blanks to 256 characters, the width at which the error block shows the
// offending line. An empty line becomes 256 blanks, and the blank-line test relies on that.
// `resize` also shortens, so a longer line would be cut to 256.
std::string fn_Padded_256(std::string_view c) {
    std::string p(c);
    p.resize(256, ' ');
    return p;
}

// An OPTIONS section with everything a run with load cases needs.
std::string fn_Options(std::string_view c_Extra = "", std::string_view c_Units = "Units USCS") {
    // `c_Units` comes first and `c_Extra` goes just before END OPTIONS. Each line of `c_Extra`
    // must end in a newline, because it is pasted in as it stands.
    return "OPTIONS\n" + std::string(c_Units) +
           "\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
           "ConvergenceTolerance\n1.0E-5\n" +
           std::string(c_Extra) + "END OPTIONS\n";
}

// The block of Input Error No. 99 for a line, as both files show it.
std::string fn_Error_99_Block(std::string_view c_Line) {
    // Builds the full expected block: two empty lines, the title, an empty line, the message, an
    // empty line, the padded line and two more empty lines. Comparing the whole block checks the
    // layout as well as the wording.
    return fn_Block({"", "", "***** Input Error No. 99 *****", "",
                     "The following line is unrecognized or is out-of-order", "", fn_Padded_256(c_Line), "", ""});
}

// ---------------------------------------------------------------------------
// Keyword lines.

TEST(Input_Reader, KeywordLinesAreComparedWhole) {
    // One keyword line with the status it must give. Status 0 means the file was accepted; 199 is
    // the stop code of error 99, that is, 100 plus the error number.
    struct Case {
        std::string c_Keyword_Line;
        int i_Status;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"OPTIONS", 0, "the keyword itself"},
        {"OPTIONS    ", 0, "trailing blanks are removed"},
        {"options", 199, "case counts"},
        {" OPTIONS", 199, "a leading blank counts"},
        {"OPTIONS 1", 199, "nothing else may stand on the line"},
        {"OPTIONS,", 199, "not even a comma"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const std::string c_Options = fn_Options();
        // "OPTIONS" is seven characters, so `substr(7)` keeps the newline and the rest of the
        // section. The case's line then stands in place of the keyword, and nothing else in the
        // file changes.
        const Read_Outcome R = fn_Read_Input(C.c_Keyword_Line + c_Options.substr(7) + "END\n");
        EXPECT_EQ(R.i_Status, C.i_Status);
        if (C.i_Status == 199) {
            // The line is used exactly as written, so the leading blank of " OPTIONS" stays in the
            // expected block. The trailing-blank case would differ, but it has status 0 and never
            // reaches here.
            std::string c_Trimmed = C.c_Keyword_Line;
            EXPECT_TRUE(fn_Contains(R.c_Report, fn_Error_99_Block(c_Trimmed)));
            EXPECT_TRUE(fn_Contains(R.c_Messages, fn_Error_99_Block(c_Trimmed)));
        }
    }
}

// "LOADINGS" is a near miss of a real keyword; an extra letter is enough to make it unrecognized.
// Each expected text is two blocks joined, so the test also checks that nothing stands between
// them.
TEST(Input_Reader, UnrecognizedLineBlockInBothFilesReportFirst) {
    const Read_Outcome R = fn_Read_Input(fn_Options() + "LOADINGS\nEND\n");
    EXPECT_EQ(R.i_Status, 199);
    // The report: the block, then the logger's line.
    EXPECT_TRUE(
        fn_Contains(R.c_Report, fn_Error_99_Block("LOADINGS") +
                                    fn_Block({"", "", "Ketra ended prematurely due to input error number INP00099"})));
    // The runtime message file: the progress lines, then the same block.
    EXPECT_TRUE(fn_Contains(R.c_Messages, fn_Block({"Input of data begun", "", "Reading analysis options"}) +
                                              fn_Error_99_Block("LOADINGS")));
}

TEST(Input_Reader, EmptyOrBlankLineBetweenSectionsShows256Blanks) {
    // The three gaps have sizes 1, 7 and 2, which is what the trace prints to tell them apart. The
    // "\r\n" case shows that a lone carriage return reads as an empty line, since the expected
    // block pads "" to 256 blanks.
    for (std::string_view c_Gap : {"\n", "      \n", "\r\n"}) {
        SCOPED_TRACE(static_cast<int>(c_Gap.size()));
        const Read_Outcome R = fn_Read_Input(fn_Options() + std::string(c_Gap) + "END\n");
        EXPECT_EQ(R.i_Status, 199);
        EXPECT_TRUE(fn_Contains(R.c_Report, fn_Error_99_Block("")));
        EXPECT_TRUE(fn_Contains(R.c_Messages, fn_Error_99_Block("")));
    }
}

TEST(Input_Reader, EndStopsTheReadingAndLaterLinesAreIgnored) {
    // The lines after END are not keywords, and some are not even text a section would accept. A
    // status of 0 therefore shows they are never read.
    const Read_Outcome R = fn_Read_Input(fn_Options() + "END\nanything at all\n1 2 3\n");
    EXPECT_EQ(R.i_Status, 0);
    EXPECT_TRUE(S.b_Options_Read);
}

TEST(Input_Reader, FileWithoutEndStopsWithInputError91) {
    // The options section is complete, but the file ends without END. That gives error 91, stop
    // code 191, the same error as a file ending inside a value list.
    const Read_Outcome R = fn_Read_Input(fn_Options());
    EXPECT_EQ(R.i_Status, 191);
    EXPECT_TRUE(fn_Contains(R.c_Report, "**** Input Data Error No. 91 ****\r\n"));
}

TEST(Input_Reader, GroupEffectKeywordsGiveTheSameResult) {
    for (std::string_view c_Keyword : {"GROUPEFF", "GROUP EFFECT FACTORS"}) {
        SCOPED_TRACE(c_Keyword);
        // Each point line gives an index, a depth, a p-multiplier and a y-multiplier. The depth of
        // 10.0 is expected back as 10.0 under USCS units, so this section does not convert feet to
        // inches while reading.
        const Read_Outcome R = fn_Read_Input(fn_Options("UsePYModifiers YES\n") + std::string(c_Keyword) +
                                             "\n2\n1 0.0 0.8 1.0\n2 10.0 0.6 1.2\nEND\n");
        ASSERT_EQ(R.i_Status, 0);
        EXPECT_EQ(S.Num_PY_Modifier_Points, 2);
        EXPECT_EQ(S.X_PY_Modifier_bph(2), 10.0);
        EXPECT_EQ(S.rd_P_Multiplier(2), 0.6);
        EXPECT_EQ(S.rd_Y_Multiplier(2), 1.2);
    }
}

// A section read before OPTIONS is read as in US customary input: in a US
// customary file it reads the same as after OPTIONS.
TEST(Input_Reader, SectionsBeforeUSCustomaryOptionsReadAsAfterThem) {
    struct Case {
        std::string c_Section;
        std::string_view c_Why;
    };
    // Each case is one section. It is read once ahead of OPTIONS and once after it, and both reads
    // must leave identical values.
    const Case cases[] = {
        {"SOIL LAYERS\n1\n1 0.0 50.0\n60.0 500.0 0.02\n60.0 900.0 0.01\n", "one soft clay layer"},
        {"LOADING\n2\n1 1 1000.0 0.0 5000.0 0\n2 2 2000.0 0.0 0.0 1\n", "two load cases"},
        {"AXIAL THRUST LOADS\n2\n1 300.0\n2 100.0\n", "two thrusts"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        // The values the three sections set, as a list to compare.
        auto fn_Values = [] {
            return std::vector<double>{static_cast<double>(S.i_Number_of_Layers), S.X_Layer_Bot_bph(1), S.rd_Cu(2),
                                       static_cast<double>(S.Num_Load_Cases), S.rd_Load_Cond1(2),
                                       S.rd_Load_Axial(1), S.b_Compute_Ytop_vs_Length(2) ? 1.0 : 0.0};
        };
        // The section comes first here, so it is read before any unit system is known. Equal lists
        // then show that the reader treats that state as US customary.
        const Read_Outcome R_Before = fn_Read_Input(C.c_Section + fn_Options() + "END\n");
        ASSERT_EQ(R_Before.i_Status, 0) << R_Before.c_Report;
        const std::vector<double> Before = fn_Values();
        const Read_Outcome R_After = fn_Read_Input(fn_Options() + C.c_Section + "END\n");
        ASSERT_EQ(R_After.i_Status, 0) << R_After.c_Report;
        // `std::vector` equality compares element by element with exact double equality. Any
        // scaling applied in one order and not the other would show up here.
        EXPECT_EQ(Before, fn_Values());
    }
}

// A section that reads only under a switch of the options reads nothing
// before OPTIONS: its first value line is an unrecognized line.
TEST(Input_Reader, SwitchedSectionsBeforeOptionsLeaveTheirLinesUnread) {
    struct Case {
        std::string_view c_Keyword;
        std::string_view c_Unread_Line;
    };
    // For DEPTHS, SOIL MOVEMENTS, PUSHOVER and BUCKLING, the count line "2" is the first line
    // refused. For both group-effect keywords the count line is consumed and the first point line
    // is refused.
    const Case cases[] = {
        {"DEPTHS OF PRINTED P-Y CURVES", "2"},
        {"GROUPEFF", "1 0.0 0.8 1.0"},
        {"GROUP EFFECT FACTORS", "1 0.0 0.8 1.0"},
        {"SOIL MOVEMENTS", "2"},
        {"PILE PUSHOVER ANALYSIS DATA", "2"},
        {"PILE BUCKLING ANALYSIS DATA", "2"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Keyword);
        // The title takes TITLE plus five lines, so the switched keyword is the seventh line of
        // this text. All four point-like lines are supplied so that every keyword has something
        // after its count.
        const Read_Outcome R = fn_Read_Input("TITLE\na\nb\nc\nd\ne\n" + std::string(C.c_Keyword) +
                                             "\n2\n1 0.0 0.8 1.0\n2 10.0 0.6 1.2\n" + fn_Options() + "END\n");
        EXPECT_EQ(R.i_Status, 199);
        EXPECT_TRUE(fn_Contains(R.c_Report, fn_Error_99_Block(C.c_Unread_Line)));
        EXPECT_TRUE(fn_Contains(R.c_Messages, fn_Error_99_Block(C.c_Unread_Line)));
    }
}

// Sections scaled while read (SECTIONS: millimetres to metres) are refused
// before SI options, with the section named; the others may stand anywhere.
TEST(Input_Reader, ScaledSectionsMustFollowSIOptions) {
    // SECTIONS with a count of 0 is enough to trigger error 80, stop code 180. The check depends
    // only on where the section stands, not on its content.
    const Read_Outcome R =
        fn_Read_Input("TITLE\na\nb\nc\nd\ne\nSECTIONS\n0\n" + fn_Options("", "Units SI") + "END\n");
    EXPECT_EQ(R.i_Status, 180);
    const std::string c_Problem = "Problem:  The section SECTIONS on line 8 stands before the OPTIONS section;";
    EXPECT_TRUE(fn_Contains(R.c_Report, fn_Block({"", "", "**** Input Data Error No. 80 ****", "", c_Problem})));
    EXPECT_TRUE(fn_Contains(R.c_Messages, c_Problem));

    // Every section here stands before SI options and must still be accepted. FOUNDATION STIFFNESS
    // gives method 0, which reads only three lines (0, 10, 0), as the study-control test shows.
    // SOIL LAYERS and LOADING are the same texts the ordering test uses.
    const Read_Outcome R_Others = fn_Read_Input(
        "TITLE\na\nb\nc\nd\ne\nTIP SHEAR\n0\nPILE BATTER AND SLOPE\n0\n0\n"
        "FOUNDATION STIFFNESS\n0\n10\n0\nAXIAL THRUST LOADS\n0\nSOIL LAYERS\n1\n1 0.0 50.0\n60.0 500.0 0.02\n"
        "60.0 900.0 0.01\nLOADING\n1\n1 1 1000.0 0.0 0.0 1\n" +
        fn_Options("", "Units SI") + "END\n");
    EXPECT_EQ(R_Others.i_Status, 0) << R_Others.c_Report;
}

TEST(Input_Reader, EndWithoutOptionsIsRefused) {
    const Read_Outcome R = fn_Read_Input("TITLE\na\nb\nc\nd\ne\nEND\n");
    EXPECT_EQ(R.i_Status, 178);
    EXPECT_TRUE(fn_Contains(R.c_Report, fn_Block({"**** Input Data Error No. 78 ****", "",
                                                  "Problem:  The input data file reached END on line 8 without an "
                                                  "OPTIONS section,"})));
}

// ---------------------------------------------------------------------------
// LOADING

TEST(Loading, CasesAreFilledInTheOrderTheyStand) {
    // The leading index of each case line (7, 1, 1) is not used to pick a slot. The three rows
    // land in slots 1, 2 and 3 in the order they stand, as the expected table shows.
    const Read_Outcome R = fn_Read_Input(fn_Options() +
                                         "LOADING\n3\n"
                                         "7 1 100.0 200.0 300.0 1\n"
                                         "1 2 -5.5 0.001 0.0 0\n"
                                         "1 5 0.25 0.0 1.0E4 2\n"
                                         "END\n");
    ASSERT_EQ(R.i_Status, 0);
    ASSERT_EQ(S.Num_Load_Cases, 3);
    struct Row {
        int i_Type;
        double rd_Cond1, rd_Cond2, rd_Axial;
        bool b_Length_Study;
    };
    // Case 1 has flag 1, so no length study; cases 2 and 3 have flags 0 and 2, so both study. The
    // floating values are taken as written, for example 1.0E4 read as 1.0e4.
    const Row expected[] = {{1, 100.0, 200.0, 300.0, false}, {2, -5.5, 0.001, 0.0, true}, {5, 0.25, 0.0, 1.0e4, true}};
    for (int g = 1; g <= 3; ++g) {
        SCOPED_TRACE(g);
        const Row& E = expected[g - 1];
        EXPECT_EQ(S.i_Load_Type(g), E.i_Type);
        EXPECT_EQ(S.rd_Load_Cond1(g), E.rd_Cond1);
        EXPECT_EQ(S.rd_Load_Cond2(g), E.rd_Cond2);
        EXPECT_EQ(S.rd_Load_Axial(g), E.rd_Axial);
        EXPECT_EQ(S.b_Compute_Ytop_vs_Length(g), E.b_Length_Study);
    }
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading pile head loading data\r\n"));
}

// The last value of a case line asks for the pile-length study unless it is 1.
TEST(Loading, LengthStudyFlagRule) {
    struct Case {
        int i_Flag;
        bool b_Study;
    };
    // Flags 0, 2 and -1 all ask for the study. Only exactly 1 turns it off, so negative flags are
    // accepted rather than refused.
    for (const Case& C : {Case{1, false}, Case{0, true}, Case{2, true}, Case{-1, true}}) {
        SCOPED_TRACE(C.i_Flag);
        const Read_Outcome R =
            fn_Read_Input(fn_Options() + "LOADING\n1\n7 1 100.0 0.0 0.0 " + std::to_string(C.i_Flag) + "\nEND\n");
        ASSERT_EQ(R.i_Status, 0);
        EXPECT_EQ(S.b_Compute_Ytop_vs_Length(1), C.b_Study);
    }
}

TEST(Loading, CountsFromNoneToTheCapacityOfTheTables) {
    // The counts 0, 1 and 100 cover no cases, one case and the largest accepted count; 101 is
    // refused with error 57 in the error table.
    for (int n : {0, 1, 100}) {
        SCOPED_TRACE(n);
        std::string c_Body = fn_Options() + "LOADING\n" + std::to_string(n) + "\n";
        // Case g carries g.0 as its first condition value, so the check below on slot n shows that
        // the last line read landed in the last slot.
        for (int g = 1; g <= n; ++g) c_Body += std::to_string(g) + " 1 " + std::to_string(g) + ".0 0.0 0.0 1\n";
        const Read_Outcome R = fn_Read_Input(c_Body + "END\n");
        ASSERT_EQ(R.i_Status, 0);
        EXPECT_EQ(S.Num_Load_Cases, n);
        if (n > 0) { EXPECT_EQ(S.rd_Load_Cond1(n), static_cast<double>(n)); }
    }
}

// Under UseDistributedLoading ONE, a count line and its points follow the case lines and fill
// profile 0. Only the depths are scaled, and only in US units: the load values 5.0 and 7.5 come
// back unchanged in both systems.
TEST(Loading, DistributedLoadDepthsInFeetBecomeInches) {
    struct Case {
        std::string_view c_Units;
        double rd_Depth2;
        std::string_view c_Why;
    };
    for (const Case& C : {Case{"Units USCS", 120.0, "10 ft = 120 in"}, Case{"Units SI", 10.0, "metres are kept"}}) {
        SCOPED_TRACE(C.c_Why);
        const Read_Outcome R = fn_Read_Input(fn_Options("UseDistributedLoading ONE\n", C.c_Units) +
                                             "LOADING\n1\n1 1 100.0 0.0 0.0 1\n2\n1 0.0 5.0\n2 10.0 7.5\nEND\n");
        ASSERT_EQ(R.i_Status, 0);
        EXPECT_EQ(S.Num_Dist_Load_Points(0), 2);
        EXPECT_EQ(S.X_Dist_Load_bph(0)(1), 0.0);
        EXPECT_EQ(S.X_Dist_Load_bph(0)(2), C.rd_Depth2);
        EXPECT_EQ(S.rd_Dist_Load(0)(1), 5.0);
        EXPECT_EQ(S.rd_Dist_Load(0)(2), 7.5);
    }
}

TEST(Loading, ProfilePerCaseAndTheirClearing) {
    // First per-case profiles; then, after a second OPTIONS section, one
    // profile of 0 points, which clears the points of every profile but
    // leaves the counts of the per-case profiles.
    const std::string c_First = fn_Options("UseDistributedLoading ALL\n") +
                                "LOADING\n2\n1 1 1.0 0.0 0.0 1\n2 1 2.0 0.0 0.0 1\n"
                                "3\n1 0.0 1.0\n2 1.0 2.0\n3 2.0 3.0\n"
                                "2\n1 0.0 4.0\n2 5.0 6.0\n";
    // Under ALL, each case gets its own profile, numbered from 1, with its own count line. Case 1
    // has 3 points and case 2 has 2.
    Read_Outcome R = fn_Read_Input(c_First + "END\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_Dist_Load_Points(1), 3);
    EXPECT_EQ(S.Num_Dist_Load_Points(2), 2);
    // Depth 2.0 ft × 12 = 24 in. Likewise 5.0 ft × 12 = 60 in on the next line.
    EXPECT_EQ(S.X_Dist_Load_bph(1)(3), 24.0);  // 2 ft
    EXPECT_EQ(S.X_Dist_Load_bph(2)(2), 60.0);  // 5 ft
    EXPECT_EQ(S.rd_Dist_Load(2)(2), 6.0);

    // The second OPTIONS section carries only the UseDistributedLoading switch and is still
    // accepted. Profile 0 then reads a count of 0.
    R = fn_Read_Input(c_First +
                      "OPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\n"
                      "LOADING\n2\n1 1 1.0 0.0 0.0 1\n2 1 2.0 0.0 0.0 1\n0\nEND\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_Dist_Load_Points(0), 0);
    EXPECT_EQ(S.Num_Dist_Load_Points(1), 3);
    EXPECT_EQ(S.Num_Dist_Load_Points(2), 2);
    // Slot 0 and profiles 1 and 2 are checked at points 1 to 3. Every point of every profile is
    // zero, even though profiles 1 and 2 keep their counts of 3 and 2.
    for (int s = 0; s <= 2; ++s) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(S.X_Dist_Load_bph(s)(j), 0.0);
            EXPECT_EQ(S.rd_Dist_Load(s)(j), 0.0);
        }
    }

    // A per-case profile of 0 points clears its first two points only.
    R = fn_Read_Input(c_First + "LOADING\n2\n1 1 1.0 0.0 0.0 1\n2 1 2.0 0.0 0.0 1\n0\n1\n1 9.0 9.0\nEND\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_Dist_Load_Points(1), 0);
    EXPECT_EQ(S.X_Dist_Load_bph(1)(2), 0.0);
    EXPECT_EQ(S.rd_Dist_Load(1)(2), 0.0);
    EXPECT_EQ(S.X_Dist_Load_bph(1)(3), 24.0);
    // 9.0 ft × 12 = 108 in, which replaces case 2's first depth of 0.
    EXPECT_EQ(S.X_Dist_Load_bph(2)(1), 108.0);
}

TEST(Loading, DistributedLoadCountsAreCheckedAgainstTheProfileCapacity) {
    struct Case {
        std::string c_Body;
        int i_Status;
        std::string_view c_Problem;
    };
    const std::string c_One = fn_Options("UseDistributedLoading ONE\n") + "LOADING\n1\n1 1 1.0 0.0 0.0 1\n";
    const std::string c_All = fn_Options("UseDistributedLoading ALL\n") +
                              "LOADING\n2\n1 1 1.0 0.0 0.0 1\n1 1 1.0 0.0 0.0 1\n2\n1 0 1\n2 1 1\n";
    std::string c_Fifty;
    // Point j sits at j feet, so the 50-point case ends at 50 ft × 12 = 600 in, which is checked
    // below.
    for (int j = 1; j <= 50; ++j) c_Fifty += std::to_string(j) + " " + std::to_string(j) + ".0 1.0\n";
    // 50 points is the capacity and is accepted. 51 points and -1 points are both refused with
    // error 58, and the message states the count as given. The per-case form names the load case
    // instead of "all load cases".
    const Case cases[] = {
        {c_One + "50\n" + c_Fifty + "END\n", 0, ""},
        {c_One + "51\n" + c_Fifty + "51 51.0 1.0\nEND\n", 158,
         "Problem:  The distributed-load profile for all load cases is given 51 points on line 17."},
        {c_One + "-1\nEND\n", 158,
         "Problem:  The distributed-load profile for all load cases is given -1 points on line 17."},
        {c_All + "51\nEND\n", 158,
         "Problem:  The distributed-load profile of load case 2 is given 51 points on line 21."},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Problem);
        const Read_Outcome R = fn_Read_Input(C.c_Body);
        EXPECT_EQ(R.i_Status, C.i_Status);
        if (C.i_Status != 0) { EXPECT_TRUE(fn_Contains(R.c_Report, std::string(C.c_Problem) + "\r\n")); }
        if (C.i_Status == 0) { EXPECT_EQ(S.X_Dist_Load_bph(0)(50), 600.0); }
    }
}

// ---------------------------------------------------------------------------
// SOIL MOVEMENTS

TEST(Soil_Movements, OneProfileInBothUnitSystems) {
    struct Case {
        std::string_view c_Units;
        double rd_Movement;
        std::string_view c_Why;
    };
    // Movements are given in millimetres under SI and scaled while read: 25 mm / 1000 = 0.025 m.
    // Under USCS the value stays as given.
    for (const Case& C : {Case{"Units SI", 0.025, "25 mm = 0.025 m"}, Case{"Units USCS", 25.0, "inches are kept"}}) {
        SCOPED_TRACE(C.c_Why);
        const Read_Outcome R = fn_Read_Input(fn_Options("UseSoilMovement ONE\n", C.c_Units) +
                                             "SOIL MOVEMENTS\n2\n1 0.0 25.0\n2 5.0 0.0\nEND\n");
        ASSERT_EQ(R.i_Status, 0);
        EXPECT_EQ(S.Num_Soil_Movement_Points(0), 2);
        EXPECT_EQ(S.rd_Soil_Movement(0)(1), C.rd_Movement);
        EXPECT_EQ(S.X_Soil_Movement_bph(0)(2), 5.0);  // depths are converted later with the other depths
        EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading soil movement data\r\n"));
    }
}

TEST(Soil_Movements, ProfilePerCase) {
    // Two cases with UseSoilMovement ALL give two profiles, of 2 and 3 points. The second
    // profile's 10 mm becomes 0.01 m, and its depth of 2.0 m is kept.
    const Read_Outcome R =
        fn_Read_Input(fn_Options("UseSoilMovement ALL\n", "Units SI") +
                      "LOADING\n2\n1 1 1.0 0.0 0.0 1\n2 1 2.0 0.0 0.0 1\n"
                      "SOIL MOVEMENTS\n2\n1 0.0 10.0\n2 3.0 0.0\n3\n1 0.0 20.0\n2 1.0 10.0\n3 2.0 0.0\n"
                      "END\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_Soil_Movement_Points(1), 2);
    EXPECT_EQ(S.Num_Soil_Movement_Points(2), 3);
    EXPECT_EQ(S.rd_Soil_Movement(2)(2), 0.01);
    EXPECT_EQ(S.X_Soil_Movement_bph(2)(3), 2.0);
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading multiple soil movement profile data\r\n"));
}

TEST(Soil_Movements, CountsFromTwoToAHundred) {
    // The counts 1 and 101 fall just outside the accepted range of 2 to 100, and 2 and 100 fall
    // just inside. The same error number 53 covers both ends.
    for (int n : {1, 2, 100, 101}) {
        SCOPED_TRACE(n);
        std::string c_Body = fn_Options("UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n" + std::to_string(n) + "\n";
        for (int j = 1; j <= n; ++j) c_Body += std::to_string(j) + " " + std::to_string(j) + ".0 1.0\n";
        const Read_Outcome R = fn_Read_Input(c_Body + "END\n");
        const bool b_Accepted = n >= 2 && n <= 100;
        EXPECT_EQ(R.i_Status, b_Accepted ? 0 : 153);
        if (!b_Accepted) {
            // The runtime message file first, then the report.
            const std::string c_Block =
                fn_Block({"**** Input Data Error No. 53 ****", "",
                          "Number of lines specified for soil movement data = " + std::to_string(n),
                          "The number of lines of soil movement data cannot be less than 2 or "
                          "exceed 100.",
                          ""});
            EXPECT_TRUE(fn_Contains(R.c_Messages, c_Block));
            EXPECT_TRUE(fn_Contains(R.c_Report, c_Block + fn_Block({"", "",
                                                                    "Ketra ended prematurely due to input "
                                                                    "error number INP00053"})));
        }
    }
}

TEST(Soil_Movements, WithoutTheSwitchTheValueLinesReachTheKeywordLoop) {
    // Without UseSoilMovement the section reads nothing. Its count line "2" is then the first line
    // the keyword loop refuses.
    const Read_Outcome R = fn_Read_Input(fn_Options() + "SOIL MOVEMENTS\n2\n1 0.0 25.0\n2 5.0 0.0\nEND\n");
    EXPECT_EQ(R.i_Status, 199);
    EXPECT_TRUE(fn_Contains(R.c_Report, fn_Error_99_Block("2")));
}

// ---------------------------------------------------------------------------
// DEPTHS OF PRINTED P-Y CURVES

TEST(PY_Output_Depths, SortedAndFreedOfRepeats) {
    struct Case {
        std::string c_Depths;
        std::vector<double> expected;
        std::string_view c_Why;
    };
    // Depths within 1e-6 of each other count as one. 10.0000001 is 1e-7 from 10.0, so only 10.0 is
    // kept, which is both the first read and the smaller. 3.000002 is 2e-6 from 3.0, so both are
    // kept.
    const Case cases[] = {
        {"4\n1 10.0\n2 5.0\n3 10.0000001\n4 20.0\n", {5.0, 10.0, 20.0}, "within 1e-6 of 10"},
        {"3\n1 3.0\n2 3.000002\n3 1.0\n", {1.0, 3.0, 3.000002}, "2e-6 apart are two depths"},
        {"4\n1 2.0\n2 2.0\n3 2.0\n4 2.0\n", {2.0}, "four equal depths"},
        {"0\n", {}, "no depths"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        // Each case ends with the sorted, repeat-free list as stored in slots 1 onward. The count
        // field holds the length after repeats are dropped.
        const Read_Outcome R =
            fn_Read_Input(fn_Options("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n" + C.c_Depths + "END\n");
        ASSERT_EQ(R.i_Status, 0);
        ASSERT_EQ(S.Num_PY_Output_Depths, static_cast<int>(C.expected.size()));
        for (std::size_t k = 0; k < C.expected.size(); ++k) {
            EXPECT_EQ(S.X_PY_Output_bph(static_cast<int>(k) + 1), C.expected[k]);
        }
    }
}

TEST(PY_Output_Depths, WithPrintPYCurvesNoTheCountLineIsUnrecognized) {
    // With PrintPYCurves NO the keyword is taken but no value lines are read, so the count line
    // "1" is refused.
    const Read_Outcome R =
        fn_Read_Input(fn_Options("PrintPYCurves NO\n") + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\nEND\n");
    EXPECT_EQ(R.i_Status, 199);
    EXPECT_TRUE(fn_Contains(R.c_Report, fn_Error_99_Block("1")));
}

// A count of 0 or less reads no depth.
TEST(PY_Output_Depths, CountIsCheckedAgainstTheHundredRecords) {
    // With -1, no record is read, yet the stored count stays -1. With 100, record k gives depth
    // 101 - k, so the records are read in descending order. With 101, the count is refused before
    // any record.
    for (int n : {-1, 100, 101}) {
        SCOPED_TRACE(n);
        std::string c_Body =
            fn_Options("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(n) + "\n";
        for (int k = 1; k <= n; ++k) c_Body += std::to_string(k) + " " + std::to_string(101 - k) + ".0\n";
        const Read_Outcome R = fn_Read_Input(c_Body + "END\n");
        if (n < 0) {
            ASSERT_EQ(R.i_Status, 0);
            EXPECT_EQ(S.Num_PY_Output_Depths, n);
        } else if (n == 100) {
            ASSERT_EQ(R.i_Status, 0);
            EXPECT_EQ(S.Num_PY_Output_Depths, 100);
            // After sorting, the descending input 100 to 1 puts 1.0 in slot 1 and 100.0 in slot
            // 100.
            EXPECT_EQ(S.X_PY_Output_bph(1), 1.0);
            EXPECT_EQ(S.X_PY_Output_bph(100), 100.0);
        } else {
            EXPECT_EQ(R.i_Status, 159);
            EXPECT_TRUE(fn_Contains(R.c_Report, "Problem:  The number of depths of printed p-y curves is " +
                                                    std::to_string(n) + " on line 15.\r\n"));
        }
    }
}

// ---------------------------------------------------------------------------
// FOUNDATION STIFFNESS, PILE PUSHOVER ANALYSIS DATA, PILE BUCKLING ANALYSIS DATA

TEST(Study_Control, FoundationStiffnessIsReadWhateverTheSwitch) {
    struct Case {
        std::string c_Lines;
        int i_Method;
        double rd_Max_Y, rd_Max_S;
    };
    // Method 2 reads five lines: method, point count, distribution, largest deflection and largest
    // rotation. Method 0 reads only the first three and leaves both maxima at 0. ComputeKmatrix NO
    // does not stop either read.
    const Case cases[] = {{"2\n20\n1\n1.5\n0.01\n", 2, 1.5, 0.01}, {"0\n20\n1\n", 0, 0.0, 0.0}};
    for (const Case& C : cases) {
        SCOPED_TRACE(C.i_Method);
        const Read_Outcome R =
            fn_Read_Input(fn_Options("ComputeKmatrix NO\n") + "FOUNDATION STIFFNESS\n" + C.c_Lines + "END\n");
        ASSERT_EQ(R.i_Status, 0);
        EXPECT_EQ(S.i_Kmatrix_Method, C.i_Method);
        EXPECT_EQ(S.Num_Kmatrix_Points, 20);
        EXPECT_EQ(S.i_Kmatrix_Distribution, 1);
        EXPECT_EQ(S.rd_Kmatrix_Max_Y, C.rd_Max_Y);
        EXPECT_EQ(S.rd_Kmatrix_Max_S, C.rd_Max_S);
    }
}

TEST(Study_Control, CountsAbove101GetANoteOnly) {
    // 102 points gives a note titled "INPUT ERROR" without a number, and the run goes on with
    // status 0. The same holds for 150 buckling steps below.
    Read_Outcome R = fn_Read_Input(fn_Options() + "FOUNDATION STIFFNESS\n0\n102\n0\nEND\n");
    EXPECT_EQ(R.i_Status, 0);
    EXPECT_TRUE(fn_Contains(R.c_Report, fn_Block({"**** INPUT ERROR ****", "",
                                                  "Problem:  The number of point for K matrix  = 102 and exceeds the "
                                                  "maximum of 101"})));
    // Fixity 1, then 150 loads, then the five head values 1 to 5, so the section consumes exactly
    // seven lines.
    R = fn_Read_Input(fn_Options("ComputePileBuckling YES\n") +
                      "PILE BUCKLING ANALYSIS DATA\n1\n150\n1\n2\n3\n4\n5\nEND\n");
    EXPECT_EQ(R.i_Status, 0);
    EXPECT_TRUE(fn_Contains(R.c_Report,
                            "Problem:  The number of pile buckling steps = 150 and exceeds the maximum of 101\r\n"));
}

TEST(Study_Control, PushoverUserListOf150IsReadWithItsNote) {
    std::string c_Values;
    // Value k is written as k.0E-2, so the 150th value is 150 × 0.01 = 1.5. That value is checked
    // to show that the whole list was read despite the note.
    for (int k = 1; k <= 150; ++k) c_Values += std::to_string(k) + ".0E-2\n";
    const Read_Outcome R = fn_Read_Input(fn_Options("ComputePushover YES\n") +
                                         "PILE PUSHOVER ANALYSIS DATA\n2\n2\n150\n" + c_Values + "1000.0\nEND\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.i_Pushover_Fixity, 2);
    EXPECT_EQ(S.i_Pushover_Distribution, 2);
    EXPECT_EQ(S.Num_Pushover_Points, 150);
    EXPECT_EQ(S.rd_Pushover_Y(150), 1.5);
    EXPECT_EQ(S.rd_Pushover_Axial, 1000.0);
    EXPECT_TRUE(
        fn_Contains(R.c_Report, "Problem:  The number of pushover steps = 150 and exceeds the maximum of 101\r\n"));
}

TEST(Study_Control, PushoverSpacedDeflections) {
    // Distribution 1 reads no list. It reads a count, the largest deflection (2.0), the smallest
    // (0.01) and then the thrust (500.0).
    const Read_Outcome R = fn_Read_Input(fn_Options("ComputePushover YES\n") +
                                         "PILE PUSHOVER ANALYSIS DATA\n0\n1\n20\n2.0\n0.01\n500.0\nEND\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_Pushover_Points, 20);
    EXPECT_EQ(S.rd_Pushover_Max_Y, 2.0);
    EXPECT_EQ(S.rd_Pushover_Min_Y, 0.01);
    EXPECT_EQ(S.rd_Pushover_Axial, 500.0);
}

TEST(Study_Control, BucklingReadsAllFiveHeadValues) {
    const Read_Outcome R =
        fn_Read_Input(fn_Options("ComputePileBuckling YES\n") +
                      "PILE BUCKLING ANALYSIS DATA\n0\n30\n100.0\n200.0\n0.001\n5.0E6\n1.0E6\nEND\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.i_Buckling_Fixity, 0);
    EXPECT_EQ(S.Num_Buckling_Loads, 30);
    EXPECT_EQ(S.rd_Buckling_V, 100.0);
    EXPECT_EQ(S.rd_Buckling_M, 200.0);
    EXPECT_EQ(S.rd_Buckling_S, 0.001);
    EXPECT_EQ(S.rd_Buckling_R, 5.0e6);
    EXPECT_EQ(S.rd_Buckling_Max_Q, 1.0e6);
}

TEST(Study_Control, StudiesSwitchedOffLeaveTheirLinesToTheKeywordLoop) {
    for (std::string_view c_Keyword : {"PILE PUSHOVER ANALYSIS DATA", "PILE BUCKLING ANALYSIS DATA"}) {
        SCOPED_TRACE(c_Keyword);
        // With the study switched off, the count line "0" right after the keyword is the line
        // refused.
        const Read_Outcome R = fn_Read_Input(fn_Options() + std::string(c_Keyword) + "\n0\nEND\n");
        EXPECT_EQ(R.i_Status, 199);
        EXPECT_TRUE(fn_Contains(R.c_Report, fn_Error_99_Block("0")));
    }
}

// ---------------------------------------------------------------------------
// Every numbered input error of the reader, its options and small sections:
// a minimal input that raises it, the stop code and the exact title line.

TEST(Input_Errors, EveryNumberedErrorOfTheReader) {
    struct Case {
        std::string c_Body;
        int i_Status;
        std::string_view c_Title;
        std::string_view c_Why;
    };
    // Most cases start from the complete options of `fn_Options`, so that only the section under
    // test can raise the error.
    const std::string O = fn_Options();
    // One combination line followed by its name line. Both are needed so that the section reads to
    // its end and reaches its factor check.
    const std::string c_Zero_Factors = "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nall zero\n";
    // Each case pairs a minimal input with its stop code (100 plus the error number) and the exact
    // title. Note that the titles differ in their number of asterisks from error to error.
    const Case cases[] = {
        {O + "SOIL MOVEMENTS\n2\nEND\n", 199, "***** Input Error No. 99 *****",
         "a value line reaches the keyword loop"},
        {"OPTIONS\nUnits USCS\nComputeEIOnly YES\nComputeInteraction YES\naashto\nEND OPTIONS\nEND\n", 199,
         "***** Input Error No. 99 *****", "interaction code in lower case"},
        {"OPTIONS\nUnits USCS\nNumberPileIncrements\n39\nEND OPTIONS\nEND\n", 155, "**** Input Data Error No. 55 ****",
         "39 increments"},
        {"OPTIONS\nUnits USCS\nNumberPileIncrements\n501\nEND OPTIONS\nEND\n", 156, "**** Input Data Error No. 56 ****",
         "501 increments"},
        {"OPTIONS\nIterationsLimit\n29\nEND OPTIONS\nEND\n", 181, "***** Input Data Error No. 81 *****",
         "29 iterations"},
        {"OPTIONS\nIterationsLimit\n1001\nEND OPTIONS\nEND\n", 181, "***** Input Data Error No. 81 *****",
         "1001 iterations"},
        {"OPTIONS\nMaxDeflectionLimit\n0.0\nEND OPTIONS\nEND\n", 175, "**** Input Data Error No. 75 ****",
         "deflection limit 0"},
        {"OPTIONS\nUnits USCS\nConvergenceTolerance\n1.0E-11\nEND OPTIONS\nEND\n", 165,
         "**** Input Data Error No. 65 ****", "US tolerance too small"},
        {"OPTIONS\nUnits USCS\nConvergenceTolerance\n0.11\nEND OPTIONS\nEND\n", 166,
         "**** Input Data Error No. 66 ****", "US tolerance too large"},
        {"OPTIONS\nUnits SI\nConvergenceTolerance\n1.0E-12\nEND OPTIONS\nEND\n", 167,
         "**** Input Data Error No. 67 ****", "SI tolerance too small"},
        {"OPTIONS\nUnits SI\nConvergenceTolerance\n0.003\nEND OPTIONS\nEND\n", 168, "**** Input Data Error No. 68 ****",
         "SI tolerance too large"},
        {"OPTIONS\nConvergenceTolerance\n0.003\nUnits SI\nEND OPTIONS\nEND\n", 168, "**** Input Data Error No. 68 ****",
         "tolerance before the unit system, tested at END OPTIONS"},
        {O + "OPTIONS\nUseSoilMovement ONE\nEND OPTIONS\nSOIL MOVEMENTS\n1\n1 0.0 1.0\nEND\n", 153,
         "**** Input Data Error No. 53 ****", "one soil movement point"},
        {O + "LOADING\n101\nEND\n", 157, "**** Input Data Error No. 57 ****", "101 load cases"},
        {fn_Options("UseDistributedLoading ONE\n") + "LOADING\n0\n51\nEND\n", 158, "**** Input Data Error No. 58 ****",
         "51 distributed-load points"},
        {fn_Options("PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n101\nEND\n", 159,
         "**** Input Data Error No. 59 ****", "101 printed p-y depths"},
        {fn_Options("ComputePushover YES\n") + "PILE PUSHOVER ANALYSIS DATA\n0\n2\n201\nEND\n", 164,
         "**** Input Data Error No. 64 ****", "201 user push-over deflections"},
        {fn_Options("UsePYModifiers YES\n") + "GROUP EFFECT FACTORS\n81\nEND\n", 169,
         "**** Input Data Error No. 69 ****", "81 p-y modifier points"},
        {O + "LRFD FACTORS AND CASES\n1\n" + c_Zero_Factors + "END\n", 172, "***** Input Data Error No. 72 *****",
         "all load factors zero"},
        {O + "TIP SHEAR\n51\nEND\n", 174, "**** Input Data Error No. 74 ****", "51 tip shear points"},
        {fn_Options("UseTipShear YES\n") + "TIP SHEAR\n-1\nEND\n", 174, "**** Input Data Error No. 74 ****",
         "negative number of tip shear points under tip shear"},
        {O + "AXIAL THRUST LOADS\n101\nEND\n", 177, "**** Input Data Error No. 77 ****", "101 axial thrusts"},
        {"OPTIONS\nNumberPileIncrements\n100\nEND OPTIONS\nEND\n", 178, "**** Input Data Error No. 78 ****",
         "no unit system"},
        {"END\n", 178, "**** Input Data Error No. 78 ****", "no OPTIONS section"},
        {"OPTIONS\nUnits USCS\nEND OPTIONS\nEND\n", 179, "**** Input Data Error No. 79 ****",
         "no pile increments for a run with load cases"},
        {"SECTIONS\n0\n" + fn_Options("", "Units SI") + "END\n", 180, "**** Input Data Error No. 80 ****",
         "SECTIONS before SI options: its millimetres were not scaled"},
        {O + "LOADING\n1\n1 1 x 0 0 1\nEND\n", 190, "**** Input Data Error No. 90 ****", "a value that is no number"},
        {O + "LOADING\n1\n1 1 1.0\n", 191, "**** Input Data Error No. 91 ****", "the file ends inside a value list"},
        {"OPTIONS\nUnits USCS\n", 191, "**** Input Data Error No. 91 ****", "no END OPTIONS"},
        {O + "LRFD FACTORS AND CASES\n101\nEND\n", 194, "***** Input Data Error No. 94 *****", "101 combinations"},
        {O + "LRFD LOADS\n1\n1 1 100.0 0.0 0.0 51\nEND\n", 195, "***** Input Data Error No. 95 *****",
         "51 LRFD distributed-load points"},
        {O + "LRFD LOADS\n1\n1 1 100.0 0.0 0.0 2\n1 0.0 1.0\n3 1.0 1.0\nEND\n", 196,
         "***** Input Data Error No. 96 *****", "LRFD point out of order"},
        {O + "LRFD LOADS\n1\n2 1 100.0 0.0 0.0 0\nEND\n", 197, "***** Input Data Error No. 97 *****",
         "LRFD load out of order"},
        {O + "LRFD LOADS\n0\nEND\n", 198, "***** Input Data Error No. 98 *****", "no LRFD load"},
    };
    // Every case must give its stop code, its title and the logger's INP line; a case that fails
    // prints its whole report.
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const Read_Outcome R = fn_Read_Input(C.c_Body);
        EXPECT_EQ(R.i_Status, C.i_Status);
        // The title must stand at the start of a line, either after a newline or at the very start
        // of the report, and must end in CR LF. This keeps a title from matching inside a longer
        // line.
        EXPECT_TRUE(fn_Contains(R.c_Report, "\n" + std::string(C.c_Title) + "\r\n") ||
                    R.c_Report.rfind(std::string(C.c_Title) + "\r\n", 0) == 0)
            << R.c_Report;
        // The logger writes the error number padded to five digits: stop code 153 gives "53" and
        // then "INP00053". This holds only for stop codes 100 to 199.
        const std::string c_Number = std::to_string(C.i_Status - 100);
        EXPECT_TRUE(fn_Contains(R.c_Report, "Ketra ended prematurely due to input error number INP" +
                                                std::string(5 - c_Number.size(), '0') + c_Number + "\r\n"));
    }
}

// ---------------------------------------------------------------------------
// A whole fixture file with every section of the keyword loop and the small
// sections, read field by field.

std::string fn_Fixture_Text(std::string_view c_Name) {
    // The fixture sits in the input folder under `KETRA_FIXTURE_DIR`, a path fixed at build time.
    return ketra_test::fn_File_Text((std::filesystem::path(KETRA_FIXTURE_DIR) / "input" / std::string(c_Name)).string());
}

TEST(Input_Reader, FixtureWithEverySectionInSIUnits) {
    const std::string c_File = fn_Fixture_Text("every_reader_section_si.inp");
    // An empty text stops the test here, before the first line is cut off below.
    ASSERT_FALSE(c_File.empty());
    // The first line of the fixture is dropped before reading, which matches the +1 line-number
    // rule. If the text had no newline, `npos + 1` would wrap to 0 and the whole text would be
    // kept.
    const Read_Outcome R = fn_Read_Input(c_File.substr(c_File.find('\n') + 1));
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    struct Row {
        double rd_Actual, rd_Expected;
        std::string_view c_Where;
    };
    // Every field is checked against one expected value with exact equality. Integers and booleans
    // are converted to double so that one table holds them all.
    const Row rows[] = {
        {S.rd_Num_Cycles, 50.0, "Loading CYCLIC value line"},
        {double(S.NumberPileIncrements), 200.0, "NumberPileIncrements"},
        {S.ConvergenceTolerance, 2.54e-7, "ConvergenceTolerance"},
        {double(S.Num_Load_Cases), 2.0, "LOADING count"},
        {double(S.i_Load_Type(2)), 2.0, "case 2 shear and slope"},
        {S.rd_Load_Cond1(2), 150.0, "case 2 shear"},
        {S.rd_Load_Axial(2), 800.0, "case 2 axial load"},
        {double(S.b_Compute_Ytop_vs_Length(1)), 0.0, "case 1 flag 1: no length study"},
        {double(S.b_Compute_Ytop_vs_Length(2)), 1.0, "case 2 flag 0: length study"},
        {double(S.Num_Dist_Load_Points(0)), 2.0, "distributed-load points"},
        {S.X_Dist_Load_bph(0)(2), 5.0, "SI depths are kept in metres"},
        {S.rd_Dist_Load(0)(1), 10.0, "distributed load at the head"},
        {double(S.Num_Soil_Movement_Points(0)), 3.0, "soil movement points"},
        {S.rd_Soil_Movement(0)(1), 0.03, "30 mm = 0.03 m"},
        {S.X_Soil_Movement_bph(0)(3), 4.0, "movement depth in metres"},
        {double(S.Num_PY_Output_Depths), 2.0, "6, 1.5, 6: one repeat dropped"},
        {S.X_PY_Output_bph(1), 1.5, "sorted ascending"},
        {S.X_PY_Output_bph(2), 6.0, "sorted ascending"},
        {double(S.Num_Tip_Shear_Points), 2.0, "tip shear points"},
        {S.rd_Tip_Shear(2), 50.0, "tip shear force"},
        {S.rd_Ground_Slope, 5.0 * 3.141592653589793 / 180.0, "5 degrees in radians"},
        {S.rd_Pile_Batter, 0.0, "no batter"},
        {double(S.Num_PY_Modifier_Points), 2.0, "p-y modifier points"},
        {S.X_PY_Modifier_bph(2), 20.0, "modifier depth"},
        {S.rd_P_Multiplier(1), 0.7, "p-multiplier"},
        {double(S.i_Kmatrix_Method), 2.0, "stiffness method 2"},
        {double(S.Num_Kmatrix_Points), 10.0, "stiffness points"},
        {S.rd_Kmatrix_Max_Y, 0.05, "largest head deflection"},
        {S.rd_Kmatrix_Max_S, 0.01, "largest head rotation"},
        {double(S.i_Pushover_Fixity), 2.0, "push-over free and fixed head"},
        {double(S.Num_Pushover_Points), 3.0, "push-over deflections"},
        {S.rd_Pushover_Y(3), 0.1, "third user deflection"},
        {S.rd_Pushover_Axial, 400.0, "push-over thrust"},
        {double(S.Num_Buckling_Loads), 40.0, "buckling loads"},
        {S.rd_Buckling_V, 10.0, "buckling head shear"},
        {S.rd_Buckling_Max_Q, 5000.0, "largest compression load"},
    };
    // The trace names the field, so a failing row is identified even though all rows share one
    // `EXPECT_EQ`.
    for (const Row& W : rows) {
        SCOPED_TRACE(W.c_Where);
        EXPECT_EQ(W.rd_Actual, W.rd_Expected);
    }
    EXPECT_EQ(S.c_Problem_Title(2).Trimmed(), "SI units: depths m, forces kN, soil movements mm");
    // The progress lines must appear in this exact order with nothing between them. This checks
    // both which sections the fixture holds and the order the reader takes them in.
    EXPECT_TRUE(fn_Contains(R.c_Messages,
                            fn_Block({"Input of data begun", "", "Reading title data", "Reading analysis options",
                                      "Reading pile head loading data", "Reading soil movement data",
                                      "Reading p-y output depths and optional y-values data", "Reading tip shear data",
                                      "Reading pile batter and ground slope angles", "Reading p-y multiplier data"})));
}

// ---------------------------------------------------------------------------
// Whole runs through KGO.

TEST(Input_Reader, AcceptedFileGoesOnToTheEcho) {
    // A whole run in its own folder: the input is written under the standard names, and `Run`
    // returns the stop code. The first line of the input text comes before the options.
    Run_Folder D("h3_whole");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, "ZIRUVU8\n" + fn_Options() + "LOADING\n1\n1 1 1000.0 0.0 0.0 1\nEND\n");
    const int i_Status = D.Run();
    const std::string c_Messages = D.Read(Run_Folder::Messages);
    // "Reading of input data completed" shows that the reader finished before the later stop.
    EXPECT_TRUE(
        fn_Contains(c_Messages, fn_Block({"Input of data begun", "", "Reading analysis options",
                                          "Reading pile head loading data", "Reading of input data completed"})));
    // Without sections the echo's first check stops the run.
    EXPECT_EQ(i_Status, 117);
    // The loading values are still in place after the run has stopped.
    EXPECT_EQ(S.Num_Load_Cases, 1);
    EXPECT_EQ(S.rd_Load_Cond1(1), 1000.0);
}

TEST(Input_Reader, ErrorEndsTheRunWithItsStopCode) {
    Run_Folder D("h3_whole_error");
    D.Write_Standard_Names();
    // A lower-case keyword is refused with error 99, as the first test shows. Here it is checked
    // through a whole run.
    D.Write(Run_Folder::Input, "ZIRUVU8\n" + fn_Options() + "loading\nEND\n");
    EXPECT_EQ(D.Run(), 199);
    const std::string c_Report = D.Read(Run_Folder::Report);
    // After the reader's block come the logger's line and a final line naming error No. 99, with
    // nothing between them.
    EXPECT_TRUE(fn_Contains(
        c_Report,
        fn_Error_99_Block("loading") + fn_Block({"", "", "Ketra ended prematurely due to input error number INP00099",
                                                 "", "The analysis ended due to input error No. 99.", ""})));
    // The reader never reports completion when it stops on an error.
    EXPECT_FALSE(fn_Contains(D.Read(Run_Folder::Messages), "Reading of input data completed"));
}

// The example input file: every section it has is accepted by its reader.
TEST(Input_Reader, ExampleFilePipeInSoftClay) {
    const std::string c_File = fn_Fixture_Text("pipe_in_soft_clay.inp");
    ASSERT_FALSE(c_File.empty());
    Run_Folder D("h3_example");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, c_File);
    const int i_Status = D.Run();
    // The codes 153 to 199 span every reader stop code in the error table. Any other status means
    // the reader accepted the file and a later stage decided the outcome.
    EXPECT_FALSE(i_Status >= 153 && i_Status <= 199) << "stopped by the input reader: " << i_Status;
    EXPECT_FALSE(fn_Contains(D.Read(Run_Folder::Report), "Input Error No. 99"));
    // After the run, the fields hold the example's options, title and single load case exactly as
    // written, including a load-type-1 case with no length study.
    EXPECT_EQ(S.IUNITS, i_USCS);
    EXPECT_EQ(S.i_Analysis_Type, i_EI_And_Lateral);
    EXPECT_EQ(S.NumberPileIncrements, 100);
    EXPECT_EQ(S.IterationsLimit, 500);
    EXPECT_EQ(S.MaxDeflectionLimit, 100.0);
    EXPECT_EQ(S.ConvergenceTolerance, 1.0e-5);
    EXPECT_TRUE(S.b_Options_Read);
    EXPECT_EQ(S.c_Problem_Title(1).Trimmed(), "Steel pipe pile in soft clay");
    EXPECT_EQ(S.Num_Load_Cases, 1);
    EXPECT_EQ(S.i_Load_Type(1), 1);
    EXPECT_EQ(S.rd_Load_Cond1(1), 10000.0);
    EXPECT_EQ(S.rd_Load_Cond2(1), 0.0);
    EXPECT_EQ(S.rd_Load_Axial(1), 50000.0);
    EXPECT_FALSE(S.b_Compute_Ytop_vs_Length(1));
}

}  // namespace
