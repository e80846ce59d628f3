// Whole runs of the engine through KGO: the version test, NAMES.DAT and the
// run files, the input tag, the end block and the return status.
#include "base/analysis_state.h"
#include "base/warning_log.h"
#include "run/run_road.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

using ketra_test::fn_Without_Clock_Lines;
using ketra_test::Run_Folder;

namespace {

// Substring test used by every check below: true when c_Part occurs anywhere in c_Text, including
// when c_Part is empty.
bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

// A version number other than the one accepted here makes the run return 99 before the report,
// plot or message file is created; the loop then checks that a refusal leaves nothing behind that
// would change the next accepted run.
TEST(Kgo_Road, RefusedVersionTouchesNoFile) {
    Run_Folder D("version");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, "XIRUVU8\n");
    // Neighbours of the accepted 8006 on both sides, zero and its negation; the test expects each
    // of them to be refused.
    for (int i_Version : {8005, 8007, 0, -8006}) {
        SCOPED_TRACE(i_Version);
        EXPECT_EQ(D.Run(i_Version, 1), 99);
        EXPECT_FALSE(D.Exists(Run_Folder::Report));
        EXPECT_FALSE(D.Exists(Run_Folder::Plot));
        EXPECT_FALSE(D.Exists(Run_Folder::Messages));
    }
    // The next accepted call behaves as if the refused ones had not happened.
    EXPECT_EQ(D.Run(8006, 1), 117);
}

// Each input below has a first item other than the expected tag, so the run stops at input error
// 17 and returns 100 + 17 = 117.
TEST(Kgo_Road, WrongTagEndsWithInputError17) {
    struct Case {
        std::string_view c_Input;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"XIRUVU8\nTITLE\n", "first item differs in its first character"},
        {"ZIRUVU7\n", "first item differs in its last character"},
        {"zirUVU8\n", "case counts"},
        {"   \n\n  \n", "a file of blanks has no item"},
        {"ZIRUVU\n", "a shorter word is padded with blanks"},
        {",ZIRUVU8\n", "an empty first item"},
    };
    // A fresh folder per case keeps the files of one case out of the next one's checks.
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("tag");
        D.Write_Standard_Names();
        D.Write(Run_Folder::Input, C.c_Input);
        EXPECT_EQ(D.Run(), 117);
        const std::string c_Messages = D.Read(Run_Folder::Messages);
        EXPECT_TRUE(fn_Contains(c_Messages, "Reading of input data completed\r\n"));
        EXPECT_TRUE(fn_Contains(c_Messages, "**** Input Data Error No. 17 ****\r\n"));
        EXPECT_TRUE(fn_Contains(c_Messages, "The analysis ended due to input error No. 17.\r\n"));
        const std::string c_Report = D.Read(Run_Folder::Report);
        // The report block explains error 17 with the pile-property text and the code INP00017,
        // which is not the wording of the message file; the text must appear exactly, line endings
        // included.
        EXPECT_TRUE(fn_Contains(c_Report,
                                "\r\n\r\n**** Input Data Error No. 17 ****\r\n\r\n"
                                "The number of points to define the pile properties is 2 to 40, not the input "
                                "value of 0\r\n\r\n\r\n\r\n"
                                "Ketra ended prematurely due to input error number INP00017\r\n"
                                "\r\nThe analysis ended due to input error No. 17.\r\n\r\n"));
        // A run stopped by an input error must not also claim a normal end.
        EXPECT_FALSE(fn_Contains(c_Report, "ended normally"));
        // The echo ended the run: only Line 1 is in the plot file, exactly 15 characters.
        EXPECT_EQ(D.Read(Run_Folder::Plot), "    0    0    0\r\n");
    }
}

// These cases, together with the refused ones above, show how the tag is matched. Leading blank
// lines, quotes, a comma after the item and any text after its seventh character are all accepted.
// The refused "ZIRUVU", padded with a blank, shows that the first seven characters decide.
TEST(Kgo_Road, AcceptedTagHandsTheFileToTheReader) {
    for (std::string_view c_First : {"ZIRUVU8\n", "ZIRUVU8 more words here\n", "ZIRUVU8XYZ\n", "\n\n  ZIRUVU8,x\n",
                                     "'ZIRUVU8'\n"}) {
        SCOPED_TRACE(c_First);
        Run_Folder D("tag_ok");
        D.Write_Standard_Names();
        D.Write(Run_Folder::Input, c_First);
        // Only the tag is tested; what the rest of such an input leads to is not checked, so the
        // test asks for anything except 117.
        EXPECT_NE(D.Run(), 117);
        EXPECT_FALSE(fn_Contains(D.Read(Run_Folder::Messages), "Input Data Error No. 17"));
    }
}

// A zero-byte input is its own error, 25, so the status is 100 + 25 = 125.
TEST(Kgo_Road, EmptyInputFileIsInputError25) {
    Run_Folder D("empty");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, "");
    EXPECT_EQ(D.Run(), 125);
    const std::string c_Messages = D.Read(Run_Folder::Messages);
    // rfind with position 0 is a starts-with test: the message file must begin with the error 25
    // block, with no reading banner before it.
    EXPECT_EQ(c_Messages.rfind("\r\n\r\n**** Input Data Error No. 25 ****\r\n\r\n"
                               "Size of the input data file is 0 bytes. No analysis could be performed.\r\n\r\n"
                               "\r\nThe analysis ended due to input error No. 25.\r\n\r\n",
                               0),
              0u);
    // The report uses different wording for the same error ("Length of input file ... can be") and
    // must equal this text in full.
    EXPECT_EQ(D.Read(Run_Folder::Report),
              "\r\n\r\nKetra ended prematurely due to input error number INP00025\r\n"
              "\r\n**** Input Data Error No. 25 ****\r\n\r\n"
              "Length of input file is 0 bytes. No analysis can be performed.\r\n"
              "\r\nThe analysis ended due to input error No. 25.\r\n\r\n");
    // Unlike error 17, error 25 writes nothing to the plot file.
    EXPECT_EQ(D.Read(Run_Folder::Plot), "");
}

TEST(Kgo_Road, NamesFileProblemsStopWithClearMessages) {
    struct Case {
        bool b_Write_Names;
        std::string c_Names;
        int i_Status;
        std::string_view c_Stderr;
        std::string_view c_Why;
    };
    // One character over the 256-character limit named in the expected messages.
    const std::string c_Long(257, 'a');
    const Case cases[] = {
        {false, "", 202, "Contents of file NAMES.DAT is corrupted.", "no NAMES.DAT"},
        {true, "pile.inp\npile.out\npile.plt\n", 217,
         "Run message filename information is corrupted. No analysis performed.", "three lines"},
        {true, "", 217, "Input data filename information corrupted. No analysis was performed.", "empty file"},
        {true, "pile.inp\n   \npile.plt\npile.msg\n", 217,
         "Output filename information is corrupted. No analysis was performed.", "blank report name"},
        {true, "pile.inp\npile.out\n\npile.msg\n", 217,
         "Plot output filename information is corrupted. No analysis was performed.", "blank plot name"},
        {true, c_Long + "\npile.out\npile.plt\npile.msg\n", 203,
         "The path on line 1 of NAMES.DAT is longer than 256 characters.", "input path too long"},
        {true, "pile.inp\npile.out\npile.plt\n" + c_Long + "\n", 206,
         "The path on line 4 of NAMES.DAT is longer than 256 characters.", "message path too long"},
        {true, "missing.inp\npile.out\npile.plt\npile.msg\n", 207,
         "The input data file could not be opened:", "input file missing"},
        {true, "pile.inp\nno_such_folder/pile.out\npile.plt\npile.msg\n", 207,
         "The output report file could not be opened:", "report folder missing"},
        {true, "pile.inp\npile.out\nno_such_folder/pile.plt\npile.msg\n", 207,
         "The plot output file could not be opened:", "plot folder missing"},
        {true, "pile.inp\npile.out\npile.plt\nno_such_folder/pile.msg\n", 207,
         "The runtime message file could not be opened:", "message folder missing"},
        {true, "pile.inp\npile.inp\npile.plt\npile.msg\n", 207,
         "The input data file and the output report file have the same name:", "report over the input"},
        {true, "pile.inp\npile.out\n./pile.out\npile.msg\n", 207,
         "The output report file and the plot output file have the same name:", "two outputs, one file"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("names");
        if (C.b_Write_Names) D.Write("NAMES.DAT", C.c_Names);
        // An empty moment-curvature names file is written so that none of these cases stops at
        // that file's own check (status 208).
        D.Write("M_vs_EI_report_names.txt", "");
        D.Write(Run_Folder::Input, "XIRUVU8\n");
        testing::internal::CaptureStderr();
        const int i_Status = D.Run();
        const std::string c_Stderr = testing::internal::GetCapturedStderr();
        EXPECT_EQ(i_Status, C.i_Status);
        EXPECT_TRUE(fn_Contains(c_Stderr, C.c_Stderr)) << c_Stderr;
        // Even when NAMES.DAT names the input as the report, the input file keeps its contents.
        EXPECT_EQ(D.Read(Run_Folder::Input), "XIRUVU8\n");  // never overwritten
    }
}

// An output in a folder that does not exist is refused before any output is
// opened: the report of an earlier run keeps what it holds, and the block
// goes to the standard error stream.
TEST(Kgo_Road, FailedOpenOfMessageFileLeavesTheEarlierReport) {
    Run_Folder D("msgopen");
    D.Write("NAMES.DAT", "pile.inp\npile.out\npile.plt\nno_such_folder/pile.msg\n");
    D.Write("M_vs_EI_report_names.txt", "");
    D.Write(Run_Folder::Input, "XIRUVU8\n");
    // Seeds a report from an earlier run, so the check below can see whether this run truncated
    // it.
    D.Write(Run_Folder::Report, "earlier report\r\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(D.Run(), 207);
    const std::string c_Stderr = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fn_Contains(c_Stderr, "**** Runtime Error No. 7 ****\n\nThe runtime message file could not be opened:\n"
                                      "no_such_folder/pile.msg\n"))
        << c_Stderr;
    EXPECT_EQ(D.Read(Run_Folder::Report), "earlier report\r\n");
    // The plot output is not even created when the message file is refused.
    EXPECT_FALSE(std::filesystem::exists(D.Path() / "pile.plt"));
}

// The names file is needed and holds at most 100 names: a missing file, a 101st name or a
// 300-character name each end in runtime error 8 (status 208).
TEST(Kgo_Road, MomentCurvatureReportNames) {
    struct Case {
        bool b_Write;
        std::string c_Names;
        int i_Status;
        std::string_view c_Why;
    };
    std::string c_Hundred;
    // Builds exactly 100 lines, mc1.txt to mc100.txt.
    for (int k = 1; k <= 100; ++k) c_Hundred += "mc" + std::to_string(k) + ".txt\n";
    const Case cases[] = {
        {false, "", 208, "file missing"},
        {true, c_Hundred, 117, "100 names fit"},
        {true, c_Hundred + "mc101.txt\n", 208, "a 101st name is refused"},
        {true, "a.txt\n" + std::string(300, 'b') + "\n", 208, "a name longer than a path"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("mvsei");
        D.Write("NAMES.DAT", "pile.inp\npile.out\npile.plt\npile.msg\n");
        if (C.b_Write) D.Write("M_vs_EI_report_names.txt", C.c_Names);
        D.Write(Run_Folder::Input, "XIRUVU8\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(D.Run(), C.i_Status);
        testing::internal::GetCapturedStderr();
        // After a run that reached the input check (117), all 100 names are counted.
        if (C.i_Status == 117) { EXPECT_EQ(S.Num_MvsEI_Report_Names, 100); }
    }
}

// The run ends at input error 17, so no moment-curvature work is done and its time prints as
// 0.000. Both the POINT (mode 1) and COMMA (mode 2) runs write the times with a point.
TEST(Kgo_Road, EndBlockWritesRunTimesWithADecimalPoint) {
    for (int i_Mode : {1, 2}) {
        SCOPED_TRACE(i_Mode);
        Run_Folder D("times");
        D.Write_Standard_Names();
        D.Write(Run_Folder::Input, "XIRUVU8\n");
        EXPECT_EQ(D.Run(8006, i_Mode), 117);
        // The last three lines of the message file are the moment-curvature time, a blank line and
        // the total time.
        const std::vector<std::string> v = D.Lines(Run_Folder::Messages);
        ASSERT_GE(v.size(), 3u);
        EXPECT_EQ(v[v.size() - 3], "Runtime for moment-curvature computations = 0.000 seconds");
        EXPECT_EQ(v[v.size() - 2], "");
        // Starts-with test: the whole run must take under one second, printed as "0." followed by
        // the digits.
        EXPECT_EQ(v.back().rfind("Runtime for entire analysis by Ketra      = 0.", 0), 0u);
        EXPECT_EQ(v.back().substr(v.back().size() - 8), " seconds");
        EXPECT_EQ(S.c_Decimal_Mode.View(), i_Mode == 2 ? "COMMA" : "POINT");
    }
}

// Status rule traced from the cases: a nonzero IERR is returned as it is; otherwise no warning
// gives 0, a single distinct warning code gives that code however often it was recorded, and two
// distinct codes give -300.
TEST(Kgo_Road, ReturnStatusFollowsErrorsAndWarnings) {
    struct Case {
        int i_IERR;
        std::vector<int> i_Warnings;
        int i_Status;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {0, {}, 0, "no error, no warning"},
        {0, {-302}, -302, "one warning"},
        {0, {-3052, -3052, -3052}, -3052, "one warning recorded three times"},
        {0, {-302, -3041, -3041}, -300, "two distinct warnings"},
        {153, {-302, -3041}, 153, "an error and warnings"},
        {999, {}, 999, "internal error of the strength lookups"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        testing::internal::CaptureStderr();
        // Each case starts its own run before setting IERR and recording warnings, so the status
        // depends only on that case's rows.
        Run_Start_Up(1, 0.0);
        S.IERR = C.i_IERR;
        for (int i_Code : C.i_Warnings) Record_Warning(i_Code);
        EXPECT_EQ(Run_End_Block(), C.i_Status);
        testing::internal::GetCapturedStderr();
    }
}

// Alternating two folders (A, B, A, B) shows that a run's output depends only on its input and not
// on the run before it. Clock lines are removed because the run times differ between calls.
TEST(Kgo_Road, RepeatedRunsDependOnlyOnTheirInput) {
    Run_Folder A("repeat_a");
    A.Write_Standard_Names();
    A.Write(Run_Folder::Input, "XIRUVU8\n");
    Run_Folder B("repeat_b");
    B.Write_Standard_Names();
    B.Write(Run_Folder::Input, "");

    ASSERT_EQ(A.Run(), 117);
    const std::string c_Report_A1 = fn_Without_Clock_Lines(A.Read(Run_Folder::Report));
    const std::string c_Plot_A1 = A.Read(Run_Folder::Plot);
    const std::string c_Messages_A1 = fn_Without_Clock_Lines(A.Read(Run_Folder::Messages));
    ASSERT_EQ(B.Run(), 125);
    const std::string c_Report_B = B.Read(Run_Folder::Report);
    ASSERT_EQ(A.Run(), 117);
    EXPECT_EQ(fn_Without_Clock_Lines(A.Read(Run_Folder::Report)), c_Report_A1);
    EXPECT_EQ(A.Read(Run_Folder::Plot), c_Plot_A1);
    EXPECT_EQ(fn_Without_Clock_Lines(A.Read(Run_Folder::Messages)), c_Messages_A1);
    ASSERT_EQ(B.Run(), 125);
    EXPECT_EQ(B.Read(Run_Folder::Report), c_Report_B);
}

}  // namespace
