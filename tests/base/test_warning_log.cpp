// The warning log: counting, its limits, the warning texts and the summary
// in the output report file.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "base/warning_log.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Reads the report in binary mode so the CR LF line ends reach the comparison as written, with no
// translation.
std::string fn_Read_File(const std::filesystem::path& c_Path) {
    std::ifstream f(c_Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The bytes of whole report lines.
std::string fn_Lines(const std::vector<std::string>& c_Lines) {
    // Each line, the last one included, gets its own CR LF. For example, {"a", ""} gives
    // "a\r\n\r\n", so an empty string in the list is an empty report line.
    std::string c_Bytes;
    for (const std::string& c_Line : c_Lines) c_Bytes += c_Line + "\r\n";
    return c_Bytes;
}

// The lines of a text joined by '\n'.
std::vector<std::string> fn_Split(std::string_view c_Text) {
    // An empty text gives no lines. A text ending in '\n' gives a last empty line: "a\nb\n" yields
    // "a", then "b" with "" left, and the final find returns npos, so substr pushes "". This is
    // how the warning tests see a closing empty line.
    std::vector<std::string> c_Lines;
    if (c_Text.empty()) return c_Lines;
    for (;;) {
        const std::size_t i_End = c_Text.find('\n');
        c_Lines.emplace_back(c_Text.substr(0, i_End));
        if (i_End == std::string_view::npos) return c_Lines;
        c_Text.remove_prefix(i_End + 1);
    }
}

// The section title block in front of the summary: the line before it is
// closed (here an empty line, no line being open), a rule, the title from
// column 41 - 27/2 = 28, a rule and an empty line.
std::string fn_Summary_Title() {
    const std::string c_Rule(80, '-');
    return fn_Lines({"", c_Rule, std::string(27, ' ') + "Summary of Warning Messages", c_Rule, ""});
}

// The count line, its empty line and the text of warning k.
std::string fn_Summary_Entry(int k, int i_Count) {
    // The count is written with std::to_string and no padding, so 37 gives "reported 37 times" and
    // 10000 gives "reported 10000 times". SummaryCountsAreWrittenInTheColumnsTheyNeed checks
    // exactly this.
    std::string c_Bytes = fn_Lines({"The following warning was reported " +
                                        std::to_string(i_Count) + " times",
                                    ""});
    // Splitting on '\n' and ending each piece with CR LF turns the stored text into report lines.
    // A text ending in '\n' adds a final empty report line. A number with no text adds nothing
    // after the count block.
    return c_Bytes + fn_Lines(fn_Split(fn_Warning_Text(k)));
}

// Records the same code n times in a row. An n of zero or less records nothing.
void Record_Times(int i_Code, int n) {
    for (int i = 0; i < n; ++i) Record_Warning(i_Code);
}

// Each test starts from a cleared shared state S and a report file of its own. The file name holds
// the test name and a random number, so two tests do not share a file.
class WarningLog : public ::testing::Test {
protected:
    void SetUp() override {
        // Record_Warning, the tape and the summary all work on the shared S and Files, so the
        // state left by an earlier test must be reset here.
        Clear_Analysis_State();
        c_Report_Path_ = std::filesystem::temp_directory_path() /
                         (std::string("ketra_warning_log_") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                          std::to_string(std::random_device{}()) + ".out");
        // If the report cannot be opened, the ASSERT stops the test before any summary is written.
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
    }
    void TearDown() override {
        // The report file is removed after every test, so nothing is left in the temporary folder.
        Files.Report.Close();
        std::filesystem::remove(c_Report_Path_);
    }
    // The report is closed before it is read because Text_Out buffers lines. Reading while it is
    // still open could miss lines not yet written out.
    std::string fn_Report() {
        Files.Report.Close();
        return fn_Read_File(c_Report_Path_);
    }

    std::filesystem::path c_Report_Path_;
};

// ---------------------------------------------------------------------------
// Counting.

TEST_F(WarningLog, RecordCountsByNumberAndListsTheCodeAtItsCount) {
    // The count is kept under the number without its sign (3041). The list keeps the code as given
    // (-3041) in the slot of the count it reached.
    Record_Warning(-3041);
    EXPECT_EQ(S.i_Warning_Count(3041), 1);
    EXPECT_EQ(S.Num_Warnings, 1);
    EXPECT_EQ(S.i_Warning_List(1), -3041);

    Record_Warning(-3041);
    EXPECT_EQ(S.i_Warning_Count(3041), 2);
    EXPECT_EQ(S.Num_Warnings, 2);
    EXPECT_EQ(S.i_Warning_List(2), -3041);

    Record_Warning(-302);
    EXPECT_EQ(S.i_Warning_Count(302), 1);
    EXPECT_EQ(S.Num_Warnings, 1);  // the count of the warning just recorded
    // Slot 1 now holds -302, the last code to reach count 1. Slot 2 keeps -3041.
    EXPECT_EQ(S.i_Warning_List(1), -302);
    EXPECT_EQ(S.i_Warning_List(2), -3041);
    EXPECT_EQ(fn_Num_Distinct_Warnings(), 2);
}

TEST_F(WarningLog, CountStopsAtTenThousand) {
    // The 10001st recording changes nothing: the count, Num_Warnings and slot 10000 all stay at
    // the cap.
    Record_Times(-3041, 10001);
    EXPECT_EQ(S.i_Warning_Count(3041), 10000);
    EXPECT_EQ(S.Num_Warnings, 10000);
    EXPECT_EQ(S.i_Warning_List(10000), -3041);

    // Recording -302 sets Num_Warnings to 1. The capped -3041 then sets it back to 10000 without
    // taking slot 1 from -302.
    Record_Warning(-302);
    Record_Warning(-3041);
    EXPECT_EQ(S.i_Warning_Count(3041), 10000);
    EXPECT_EQ(S.Num_Warnings, 10000);
    EXPECT_EQ(S.i_Warning_List(1), -302);
}

// The counts, the list and the last count of the log, to compare two ways
// of recording.
struct Log_Snapshot {
    std::vector<int> Counts;
    std::vector<int> List;
    int Num_Warnings;
    // The defaulted comparison (C++20) compares all three members, so a difference in any count or
    // list slot fails the test.
    bool operator==(const Log_Snapshot&) const = default;
};
// Reads S through a const reference, so only the const accessors are used. It covers numbers 1 to
// Max_Warning_Number - 1 and list slots 1 to Max_Warning_Count.
Log_Snapshot fn_Log_Snapshot() {
    const Analysis_State& C = S;
    Log_Snapshot L{{}, {}, C.Num_Warnings};
    for (int k = 1; k < Max_Warning_Number; ++k) L.Counts.push_back(C.i_Warning_Count(k));
    for (int c = 1; c <= Max_Warning_Count; ++c) L.List.push_back(C.i_Warning_List(c));
    return L;
}

// A computation repeated n times records its warnings n times. Recorded
// once under the tape and replayed n - 1 times, they leave the same counts
// (up to their limit of 10000), the same list of codes by count and the
// same last count as the n recordings, whatever was recorded before.
TEST_F(WarningLog, ATapeReplayedGivesWhatTheRepeatedRecordingsGive) {
    struct Case {
        const char* c_What;
        std::vector<int> Before;  // recorded before the tape
        std::vector<int> Taped;   // the warnings of one repetition, in order
        int n;                    // repetitions
    };
    // In the third case, -330 reaches 3 + 6000 * 2 = 12003 recordings and must stop at 10000 both
    // ways. In the last case, 0 and -12345 are ignored, so only -316 counts, 3 times.
    const Case Cases[] = {
        {"two codes interleaved, five times", {-302}, {-308, -330, -308, -331}, 5},
        {"one repetition: nothing replayed", {}, {-308, -331}, 1},
        {"counts passing their limit of 10000", {-330, -330, -330}, {-330, -331, -330}, 6000},
        {"a repetition without warnings", {-3041}, {}, 7},
        {"codes that are not warning numbers", {}, {0, -12345, -316}, 3},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        Clear_Analysis_State();
        // The reference run records every repetition one by one after the warnings of Before.
        for (const int i_Code : C.Before) Record_Warning(i_Code);
        for (int r = 0; r < C.n; ++r) {
            for (const int i_Code : C.Taped) Record_Warning(i_Code);
        }
        const Log_Snapshot Repeated = fn_Log_Snapshot();

        Clear_Analysis_State();
        for (const int i_Code : C.Before) Record_Warning(i_Code);
        // Before is recorded outside the tape, so the replays must add to counts and list slots
        // that are already filled.
        Start_Warning_Tape();
        for (const int i_Code : C.Taped) Record_Warning(i_Code);
        // True means the tape kept every warning recorded since its start.
        EXPECT_TRUE(fn_Stop_Warning_Tape());
        // A single repetition replays zero times, which leaves the log exactly as the one taped
        // recording left it.
        Replay_Warning_Tape(C.n - 1);
        EXPECT_TRUE(fn_Log_Snapshot() == Repeated);
    }
    // A tape stopped or replayed records nothing more.
    Clear_Analysis_State();
    Start_Warning_Tape();
    Record_Warning(-308);
    EXPECT_TRUE(fn_Stop_Warning_Tape());
    // Recorded after the stop, so it is counted once but not taped. The two replays then add -308
    // twice and once: 1 + 2 + 1 = 4.
    Record_Warning(-330);
    Replay_Warning_Tape(2);
    Replay_Warning_Tape(1);
    EXPECT_EQ(S.i_Warning_Count(308), 4);
    EXPECT_EQ(S.i_Warning_Count(330), 1);
}

// More warnings than the tape keeps are all counted, and the tape says it
// cannot be replayed.
TEST_F(WarningLog, ATapeThatOverflowsCannotBeReplayed) {
    // The tape takes Max_Taped_Warnings codes, and one more makes it overflow. Every recording is
    // still counted. A new Start_Warning_Tape begins a fresh tape that reports true again.
    Start_Warning_Tape();
    Record_Times(-308, Max_Taped_Warnings);
    Record_Warning(-331);
    EXPECT_FALSE(fn_Stop_Warning_Tape());
    EXPECT_EQ(S.i_Warning_Count(308), Max_Taped_Warnings);
    EXPECT_EQ(S.i_Warning_Count(331), 1);
    Start_Warning_Tape();
    Record_Warning(-308);
    EXPECT_TRUE(fn_Stop_Warning_Tape());
}

TEST_F(WarningLog, TheNumberIsTheCodeWithoutItsSign) {
    // 302 and -302 both count under number 302, and each keeps its own sign in the list slot of
    // the count it reached.
    Record_Warning(302);
    Record_Warning(-302);
    EXPECT_EQ(S.i_Warning_Count(302), 2);
    EXPECT_EQ(S.i_Warning_List(1), 302);
    EXPECT_EQ(S.i_Warning_List(2), -302);
}

TEST_F(WarningLog, NumbersOutsideOneToNineThousandNineHundredNinetyNineAreIgnored) {
    // Numbers of 10000 and above, and 0, are ignored. INT_MIN has no positive counterpart in int,
    // so the test also checks that recording it does not throw.
    constexpr int Codes[] = {0, -10000, 10000, -10001, 12345, INT_MIN, INT_MAX, -INT_MAX};
    for (const int i_Code : Codes) {
        SCOPED_TRACE("code " + std::to_string(i_Code));
        Clear_Analysis_State();
        // Num_Warnings is set to 7 first, so that an ignored code is shown to leave it as it was
        // rather than setting it.
        S.Num_Warnings = 7;
        EXPECT_NO_THROW(Record_Warning(i_Code));
        EXPECT_EQ(S.Num_Warnings, 7);
        EXPECT_EQ(fn_Num_Distinct_Warnings(), 0);
    }
    // The edges that are warning numbers.
    Clear_Analysis_State();
    // The edge numbers 1 and 9999 are counted.
    Record_Warning(-1);
    Record_Warning(-9999);
    EXPECT_EQ(S.i_Warning_Count(1), 1);
    EXPECT_EQ(S.i_Warning_Count(9999), 1);
    EXPECT_EQ(fn_Num_Distinct_Warnings(), 2);
}

TEST_F(WarningLog, ClearingEmptiesTheCountsOnly) {
    // Clear_Warning_Counts zeroes every count but keeps Num_Warnings (1, from -400) and the list
    // slots.
    Record_Times(-302, 3);
    Record_Warning(-400);
    Clear_Warning_Counts();
    EXPECT_EQ(S.i_Warning_Count(302), 0);
    EXPECT_EQ(S.i_Warning_Count(400), 0);
    EXPECT_EQ(fn_Num_Distinct_Warnings(), 0);
    EXPECT_EQ(S.Num_Warnings, 1);
    EXPECT_EQ(S.i_Warning_List(1), -400);
    EXPECT_EQ(S.i_Warning_List(3), -302);
}

// ---------------------------------------------------------------------------
// The warning texts.

TEST_F(WarningLog, TextOfWarning302) {
    const std::vector<std::string> c_Expected = {
        "",
        "**** Warning ****",
        "",
        "An unreasonable value was input for friction angle has been specified",
        "for a soil layer defined uisng the sand criteria. The input value is",
        "either smaller than 20 degrees or higher than 48 degrees. The input",
        "data should be checked for correctness.",
        "",
    };
    // The text starts with '\n' and ends with '\n', which gives the first and last empty lines.
    // The size is asserted before the loop so the index stays within c_Lines, and SCOPED_TRACE
    // names the failing line.
    const std::vector<std::string> c_Lines = fn_Split(fn_Warning_Text(302));
    ASSERT_EQ(c_Lines.size(), c_Expected.size());
    for (std::size_t i = 0; i < c_Expected.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(c_Lines[i], c_Expected[i]);
    }
}

TEST_F(WarningLog, TextOfWarning355) {
    const std::vector<std::string> c_Expected = {
        "",
        "**** Warning - Possible Design Error ****",
        "",
        "Maximum moment capacity was reached at maximum compressive strains that are",
        "smaller than 0.003. This usually indicates that the pile section is under-",
        "reinforced. The user should carefully examine the moment-curve results to",
        "determine if additional reinforcement or higher prestressing force is needed",
        "to achieve the necessary moment capacity.",
        "",
    };
    const std::vector<std::string> c_Lines = fn_Split(fn_Warning_Text(355));
    ASSERT_EQ(c_Lines.size(), c_Expected.size());
    for (std::size_t i = 0; i < c_Expected.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(c_Lines[i], c_Expected[i]);
    }
}

TEST_F(WarningLog, TextOfWarning3041KeepsItsTrailingBlank) {
    const std::vector<std::string> c_Expected = {
        "",
        "**** Warning ****",
        "",
        "An unreasonable input value for shear strength has been specified for a soil",
        "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
        "Please check your input data for correctness.",
        "",
    };
    const std::vector<std::string> c_Lines = fn_Split(fn_Warning_Text(3041));
    ASSERT_EQ(c_Lines.size(), c_Expected.size());
    for (std::size_t i = 0; i < c_Expected.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(c_Lines[i], c_Expected[i]);
    }
}

TEST_F(WarningLog, TextOfWarning400EndsWithoutAnEmptyLine) {
    const std::vector<std::string> c_Expected = {
        "",
        "**** Warning - Failure for One or More LRFD Load Cases ****",
        "",
        "This warning message is provided to alert the user that one or more of ",
        "LRFD load cases has overloaded the moment capacity of the pile.",
    };
    // This text does not end with '\n', so fn_Split gives no final empty line.
    const std::vector<std::string> c_Lines = fn_Split(fn_Warning_Text(400));
    ASSERT_EQ(c_Lines.size(), c_Expected.size());
    for (std::size_t i = 0; i < c_Expected.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(c_Lines[i], c_Expected[i]);
    }
}

TEST_F(WarningLog, EveryWarningNumberHasItsTextAndNoOtherNumberHasOne) {
    struct Case {
        int k;
        std::size_t i_Lines;
        std::string_view c_First_Non_Empty;
    };
    constexpr Case Cases[] = {
        {302, 8, "**** Warning ****"},
        {303, 7, "**** Warning ****"},
        {305, 6, "***** Warning *****"},
        {308, 9, "**** Warning ****"},
        {316, 6, "***** Warning *****"},
        {317, 6, "**** Warning - Possible Input Data Error ****"},
        {330, 3, "WARNING:  The ratio of rock mass modulus to uniaxial compressive strength "},
        {331, 3, "WARNING:  The ratio of intact rock modulus to uniaxial compressive strength "},
        {354, 7, "**** Warning - Possible Modelling Error ****"},
        {355, 9, "**** Warning - Possible Design Error ****"},
        {356, 5, "WARNING:  The maximum compression loading specified for the pile buckling "},
        {400, 5, "**** Warning - Failure for One or More LRFD Load Cases ****"},
        {3041, 7, "**** Warning ****"}, {3042, 7, "**** Warning ****"},
        {3051, 7, "**** Warning ****"}, {3052, 8, "**** Warning ****"},
        {3053, 7, "**** Warning ****"}, {3054, 7, "**** Warning ****"},
        {3061, 7, "**** Warning ****"}, {3062, 7, "**** Warning ****"},
        {3063, 7, "**** Warning ****"}, {3064, 7, "**** Warning ****"},
        {3071, 7, "**** Warning ****"}, {3072, 7, "**** Warning ****"},
        {3073, 7, "**** Warning ****"}, {3074, 7, "**** Warning ****"},
        {3261, 8, "**** Warning ****"}, {3262, 8, "**** Warning ****"},
        {3263, 8, "**** Warning ****"}, {3264, 8, "**** Warning ****"},
    };
    // The search runs one step past each end of 1 to 9999, so exactly the 30 numbers listed may
    // have text.
    int i_With_Text = 0;
    for (int k = -1; k <= 10001; ++k)
        if (!fn_Warning_Text(k).empty()) ++i_With_Text;
    EXPECT_EQ(i_With_Text, static_cast<int>(std::size(Cases)));

    for (const Case& c : Cases) {
        SCOPED_TRACE("warning " + std::to_string(c.k));
        const std::vector<std::string> c_Lines = fn_Split(fn_Warning_Text(c.k));
        ASSERT_EQ(c_Lines.size(), c.i_Lines);
        // c_First stays empty if every line of the text is empty.
        std::string c_First;
        for (const std::string& c_Line : c_Lines)
            if (!c_Line.empty()) {
                c_First = c_Line;
                break;
            }
        EXPECT_EQ(c_First, c.c_First_Non_Empty);
    }
}

TEST_F(WarningLog, TextsKeepTheirWordingAsWritten) {
    struct Case {
        int k;
        std::size_t i_Line;  // 1-based
        std::string_view c_Line;
    };
    constexpr Case Cases[] = {
        {303, 4, "soil layer defined uisng the API sand criteria. The input value is either"},
        {305, 4, "This may indicate that the pile is too weak or is under-reinforced, "},
        {305, 6, "data and increase the amount of steel reinforcement if necessary."},
        {308, 6, "The input value is outside of the range of 1,000 to 2,500 psi "},
        {308, 7, "(6,895 to 17,237 kPa)."},
        {330, 2, "          for massive rock appears to be outside the usual range of values. "},
        {3051, 4, "An unreasonable input value for shear strength has been specified for a layer."},
        {3052, 7, "correctness."},
        {3053, 6, "less than 23.94kPa. Please check your input data for correctness."},
        {3054, 4, "An unreasonable input value for shear strength has been specified for a layer. "},
        {3071, 5, "for a soil defined using the weak rock criteria. The input value is less "},
        {3074, 4, "An unreasonable input value for unconfined compressive strength has been"},
        {3262, 6, "The input value is greater than 8,000 psf."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE("warning " + std::to_string(c.k) + " line " + std::to_string(c.i_Line));
        const std::vector<std::string> c_Lines = fn_Split(fn_Warning_Text(c.k));
        // Guards the 1-based index before it is used.
        ASSERT_GE(c_Lines.size(), c.i_Line);
        EXPECT_EQ(c_Lines[c.i_Line - 1], c.c_Line);
    }
}

// ---------------------------------------------------------------------------
// The summary.

TEST_F(WarningLog, SummaryListsWarningsInAscendingOrderWithTheirCounts) {
    // -3041 is recorded before -302, but the summary lists 302 first because it lists numbers in
    // ascending order.
    Record_Times(-3041, 2);
    Record_Warning(-302);
    Write_Warning_Summary();
    // After the summary, Num_Warnings holds the number of distinct warnings written.
    EXPECT_EQ(S.Num_Warnings, 2);
    EXPECT_EQ(fn_Report(),
              fn_Summary_Title() + fn_Summary_Entry(302, 1) + fn_Summary_Entry(3041, 2));
}

TEST_F(WarningLog, SummaryOfTheTwoWarningsByteForByte) {
    Record_Times(-3041, 2);
    Record_Warning(-302);
    Write_Warning_Summary();
    const std::string c_Rule(80, '-');
    // The same summary as above, given line by line instead of through the helpers.
    EXPECT_EQ(fn_Report(),
              fn_Lines({
                  "",
                  c_Rule,
                  "                           Summary of Warning Messages",
                  c_Rule,
                  "",
                  "The following warning was reported 1 times",
                  "",
                  "",
                  "**** Warning ****",
                  "",
                  "An unreasonable value was input for friction angle has been specified",
                  "for a soil layer defined uisng the sand criteria. The input value is",
                  "either smaller than 20 degrees or higher than 48 degrees. The input",
                  "data should be checked for correctness.",
                  "",
                  "The following warning was reported 2 times",
                  "",
                  "",
                  "**** Warning ****",
                  "",
                  "An unreasonable input value for shear strength has been specified for a soil",
                  "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
                  "Please check your input data for correctness.",
                  "",
              }));
}

TEST_F(WarningLog, SummaryCountsAreWrittenInTheColumnsTheyNeed) {
    struct Case {
        int i_Code;
        int i_Times;
        int i_Reported;
    };
    constexpr Case Cases[] = {
        {-3052, 37, 37},
        {-3041, 10001, 10000},
        {-400, 1, 1},
        {-356, 9, 9},
    };
    // Each case clears the state and then closes the report to read it. It reopens the report
    // afterwards, and since Open replaces the file's content, the next case starts from an empty
    // report.
    for (const Case& c : Cases) {
        SCOPED_TRACE("warning " + std::to_string(c.i_Code) + " recorded " +
                     std::to_string(c.i_Times) + " times");
        Clear_Analysis_State();
        Record_Times(c.i_Code, c.i_Times);
        Write_Warning_Summary();
        EXPECT_EQ(S.Num_Warnings, 1);
        Files.Report.Close();
        EXPECT_EQ(fn_Read_File(c_Report_Path_),
                  fn_Summary_Title() + fn_Summary_Entry(-c.i_Code, c.i_Reported));
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
    }
}

TEST_F(WarningLog, SummaryOfANumberWithoutTextHasOnlyItsCountLine) {
    // 9999 has no text, so its entry is only the count line and an empty line.
    Record_Warning(-9999);
    Write_Warning_Summary();
    EXPECT_EQ(S.Num_Warnings, 1);
    EXPECT_EQ(fn_Report(),
              fn_Summary_Title() + fn_Lines({"The following warning was reported 1 times", ""}));
}

TEST_F(WarningLog, SummaryWithoutWarnings) {
    const std::string c_No_Warnings =
        fn_Lines({"", "", "No error or warning messages were generated by this analysis.", ""});
    {
        SCOPED_TRACE("nothing recorded");
        // Num_Warnings is set to 3 first, to show that a summary with nothing recorded sets it to
        // 0.
        S.Num_Warnings = 3;
        Write_Warning_Summary();
        EXPECT_EQ(S.Num_Warnings, 0);
        Files.Report.Close();
        EXPECT_EQ(fn_Read_File(c_Report_Path_), c_No_Warnings);
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
    }
    {
        SCOPED_TRACE("every count cleared by a later load case");
        Clear_Analysis_State();
        Record_Times(-3041, 4);
        Record_Warning(-400);
        // Every count is cleared while Num_Warnings stays 1. The summary still finds no warning
        // and writes the no-warnings text.
        Clear_Warning_Counts();
        EXPECT_EQ(S.Num_Warnings, 1);
        Write_Warning_Summary();
        EXPECT_EQ(S.Num_Warnings, 0);
        Files.Report.Close();
        EXPECT_EQ(fn_Read_File(c_Report_Path_), c_No_Warnings);
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
    }
}

TEST_F(WarningLog, SummaryAfterAClearingListsOnlyTheLaterWarnings) {
    // The clearing drops -355, so the summary lists only 303 and then 3052.
    Record_Warning(-355);  // during the input echo
    Clear_Warning_Counts();  // start of the first load case
    Record_Times(-3052, 3);
    Record_Warning(-303);
    Write_Warning_Summary();
    EXPECT_EQ(S.Num_Warnings, 2);
    EXPECT_EQ(fn_Report(),
              fn_Summary_Title() + fn_Summary_Entry(303, 1) + fn_Summary_Entry(3052, 3));
}

}  // namespace
