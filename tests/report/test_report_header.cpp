// The banner, the file list and the date line that open the report.
#include "base/analysis_state.h"
#include "base/platform.h"
#include "base/run_files.h"
#include "report/report_header.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

using ketra_test::Run_Folder;

namespace {

// Each row gives a path and the four parts expected back. Backslash and slash both count as
// separators, the folder keeps its trailing separator, and the extension starts at the last dot of
// the final piece. "d:/mixed\\sep/a.b.c" splits into "d:", "/mixed\\sep/", "a.b" and ".c". In
// "data/run.1/pile" the dot lies in the folder, so the extension is empty.
TEST(Report_Header, SplitsPathsWithEitherSeparator) {
    struct Case {
        std::string_view c_Path, c_Drive, c_Folder, c_Name, c_Extension;
    };
    const Case cases[] = {
        {"C:\\Piles\\Job 7\\shaft.lp12", "C:", "\\Piles\\Job 7\\", "shaft", ".lp12"},
        {"/home/eng/piles/shaft.inp", "", "/home/eng/piles/", "shaft", ".inp"},
        {"data/run.1/pile", "", "data/run.1/", "pile", ""},
        {"d:/mixed\\sep/a.b.c", "d:", "/mixed\\sep/", "a.b", ".c"},
        {"shaft.report", "", "", "shaft", ".repo"},  // an extension is kept in 5 characters
        {"pile.inp   ", "", "", "pile", ".inp"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Path);
        const Path_Parts P = fn_Split_Path(C.c_Path);
        EXPECT_EQ(P.c_Drive, C.c_Drive);
        EXPECT_EQ(P.c_Folder, C.c_Folder);
        EXPECT_EQ(P.c_Name, C.c_Name);
        EXPECT_EQ(P.c_Extension, C.c_Extension);
    }
}

// The date starts at offset 15 in a 35-column field, so the time label always starts at offset 50.
// "Date:  March 3, 2015" is 20 characters, padded with 15 blanks.
TEST(Report_Header, DateLineColumns) {
    // 9:05:07 on 3 March 2015: date from column 16, time from column 51.
    EXPECT_EQ(fn_Date_Time_Line({2015, 3, 3, 9, 5, 7}),
              std::string(15, ' ') + "Date:  March 3, 2015" + std::string(15, ' ') + "Time:   9:05:07");
    // The hour is right-aligned in two columns while minutes and seconds keep leading zeros, so
    // hour 23 leaves two blanks after "Time:" where hour 9 leaves three.
    EXPECT_EQ(fn_Date_Time_Line({2026, 12, 31, 23, 59, 0}).substr(50), "Time:  23:59:00");
    EXPECT_EQ(fn_Date_Time_Line({2026, 9, 30, 0, 0, 0}).substr(15, 30), "Date:  September 30, 2026     ");
    // A month outside 1 to 12 gives an empty string rather than a partial line.
    EXPECT_EQ(fn_Date_Time_Line({2026, 13, 1, 0, 0, 0}), "");
}

// Each test gets a run folder of its own and clears the shared analysis state. It then opens the
// global report and message files with '.' as the decimal symbol. Close_And_Read closes both files
// before reading either one back.
class Report_File : public ::testing::Test {
protected:
    // D must come first because members are initialised in declaration order and both paths call
    // D.Path().
    Run_Folder D{"header"};
    std::string c_Report = (D.Path() / "r.out").string();
    std::string c_Messages = (D.Path() / "r.msg").string();
    void SetUp() override {
        Clear_Analysis_State();
        Files.Report.Open(c_Report, '.');
        Files.Message.Open(c_Messages, '.');
    }
    std::vector<std::string> Close_And_Read(std::string_view c_Name) {
        Files.Report.Close();
        Files.Message.Close();
        return D.Lines(c_Name);
    }
};

// The expected lines pin the split: up to three lines of 80 columns, with a short last one padded
// with blanks. A fourth piece then holds at most 16 characters and gets no padding. So 242
// characters give 80, 80, 80 and "dd", and 300 characters stop after 256. An empty path still
// writes one blank line of 80.
TEST_F(Report_File, PathPiecesOfEightyColumns) {
    struct Case {
        std::string c_Path;
        std::vector<std::string> c_Lines;
    };
    const std::string a80(80, 'a');
    const Case cases[] = {
        {"", {std::string(80, ' ')}},
        {a80, {a80}},
        {a80 + "b", {a80, "b" + std::string(79, ' ')}},
        {std::string(240, 'c') + "dd", {std::string(80, 'c'), std::string(80, 'c'), std::string(80, 'c'), "dd"}},
        {std::string(300, 'e'), {std::string(80, 'e'), std::string(80, 'e'), std::string(80, 'e'), std::string(16, 'e')}},
    };
    for (const Case& C : cases) Write_Path_Pieces(C.c_Path);
    std::vector<std::string> expected;
    for (const Case& C : cases) expected.insert(expected.end(), C.c_Lines.begin(), C.c_Lines.end());
    EXPECT_EQ(Close_And_Read("r.out"), expected);
}

// Lines before index 14 are checked only at fixed indices. From index 14 on, the whole rest of the
// report is compared, so the file list must end with exactly two blank lines.
TEST_F(Report_File, BannerAndWideFileList) {
    S.c_Version_Text = "2015-08.006";
    S.c_Input_File_Name = "/jobs/bridge/pier3.inp";
    S.c_Report_File_Name = "/jobs/bridge/pier3.out";
    S.c_Plot_File_Name = "/jobs/bridge/pier3.plt";
    S.c_Run_Message_File_Name = "/jobs/bridge/pier3.msg";
    Write_Report_Header();
    const std::vector<std::string> v = Close_And_Read("r.out");
    ASSERT_GE(v.size(), 30u);
    EXPECT_EQ(v[0], std::string(80, '='));
    EXPECT_EQ(v[2], std::string(21, ' ') + "Ketra for Windows, Version 2015-08.006");  // column 22
    EXPECT_EQ(v[4], std::string(17, ' ') + "Analysis of Individual Piles and Drilled Shafts");
    EXPECT_EQ(v[5], std::string(16, ' ') + "Subjected to Lateral Loading Using the p-y Method");
    EXPECT_EQ(v[7], std::string(80, '='));
    EXPECT_EQ(v[11], std::string(29, ' ') + "Files Used for Analysis");
    const std::vector<std::string> tail(v.begin() + 14, v.end());
    const std::vector<std::string> expected = {"Path to file locations:",
                                               "/jobs/bridge/",
                                               "",
                                               "Name of input data file:      ",
                                               "pier3.inp",
                                               "",
                                               "Name of output report file:   ",
                                               "pier3.out",
                                               "",
                                               "Name of plot output file:     ",
                                               "pier3.plt",
                                               "",
                                               "Name of runtime message file: ",
                                               "pier3.msg",
                                               "",
                                               ""};
    EXPECT_EQ(tail, expected);
    // The message file was closed by Close_And_Read above, so it can be read here. It puts the
    // path label and the folder together on one line.
    const std::vector<std::string> m = D.Lines("r.msg");
    ASSERT_GE(m.size(), 7u);
    EXPECT_EQ(m[0], "File Path and Names Used for Analysis:");
    EXPECT_EQ(m[2], "Path to file locations:       /jobs/bridge/");
    EXPECT_EQ(m[7], "Name of output report file:  ");
}

}  // namespace
