// The fatal-error logger: code texts, the stop line in the output report
// file and the stop code.
#include "base/analysis_state.h"
#include "base/run_errors.h"
#include "base/run_files.h"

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

// Binary mode keeps each CR LF as written, so the bytes compare exactly.
std::string fn_Read_File(const std::filesystem::path& c_Path) {
    std::ifstream f(c_Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The bytes of whole report lines.
std::string fn_Lines(const std::vector<std::string>& c_Lines) {
    // Each entry becomes one line ended by CR LF; an empty entry gives an empty line.
    std::string c_Bytes;
    for (const std::string& c_Line : c_Lines) c_Bytes += c_Line + "\r\n";
    return c_Bytes;
}

// Every test starts from a cleared state with the report and the runtime
// message file open on fresh temporary files.
class RunErrors : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from a cleared analysis state, as the loops below also do between
        // cases. The test name and a random number give every test and every run its own file
        // names, and an ASSERT failure here stops the test before its body.
        Clear_Analysis_State();
        const std::string c_Stem =
            std::string("ketra_run_errors_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
            std::to_string(std::random_device{}());
        c_Report_Path_ = std::filesystem::temp_directory_path() / (c_Stem + ".out");
        c_Message_Path_ = std::filesystem::temp_directory_path() / (c_Stem + ".msg");
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
        ASSERT_TRUE(Files.Message.Open(c_Message_Path_.string(), '.'));
    }
    void TearDown() override {
        Files.Report.Close();
        Files.Message.Close();
        // The path-only remove returns false rather than throwing when a file is already gone.
        std::filesystem::remove(c_Report_Path_);
        std::filesystem::remove(c_Message_Path_);
    }
    std::string fn_Report() {
        // Closing first makes the file hold all that was written. The report stays closed
        // afterwards, so this is the last report read in a test.
        Files.Report.Close();
        return fn_Read_File(c_Report_Path_);
    }
    std::string fn_Message() {
        Files.Message.Close();
        return fn_Read_File(c_Message_Path_);
    }

    std::filesystem::path c_Report_Path_;
    std::filesystem::path c_Message_Path_;
};

constexpr std::string_view c_Input_Stop = "Ketra ended prematurely due to input error number ";
constexpr std::string_view c_Runtime_Stop = "Ketra ended prematurely due to runtime error number ";

TEST_F(RunErrors, CodeTextCarriesTheErrorsOwnNumberInFiveDigits) {
    struct Case {
        int N;
        std::string_view c_Input;
        std::string_view c_Runtime;
    };
    // The code text is INP or RUN followed by the number in five zero-padded digits. A number
    // below 0 or above 99999 gives five asterisks, so the text keeps its 8 characters.
    constexpr Case Cases[] = {
        {1, "INP00001", "RUN00001"},     {11, "INP00011", "RUN00011"},
        {25, "INP00025", "RUN00025"},    {53, "INP00053", "RUN00053"},
        {99, "INP00099", "RUN00099"},    {999, "INP00999", "RUN00999"},
        {0, "INP00000", "RUN00000"},     {99999, "INP99999", "RUN99999"},
        {-1, "INP*****", "RUN*****"},    {100000, "INP*****", "RUN*****"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE("N = " + std::to_string(c.N));
        EXPECT_EQ(fn_Input_Error_Code(c.N), c.c_Input);
        EXPECT_EQ(fn_Runtime_Error_Code(c.N), c.c_Runtime);
        EXPECT_EQ(fn_Input_Error_Code(c.N).size(), 8u);
    }
}

TEST_F(RunErrors, LogRunErrorWritesTheStopLineAndSetsTheStopCode) {
    // Input error 25 adds this explanatory block after its stop line.
    const std::string c_Block_25 = fn_Lines({"", "**** Input Data Error No. 25 ****", "",
                                             "Length of input file is 0 bytes. No analysis can be performed."});
    struct Case {
        std::string_view c_Code;
        int i_Number;
        std::string c_Expected;
    };
    // Each written stop line follows two empty lines. The rows with stop codes from 1 to 199 or
    // from 201 to 299 write one. Codes 0, 200, 300 and 999, negative codes, INT_MIN and INT_MAX
    // write nothing, though S.IERR takes the number in every row.
    const std::vector<Case> Cases = {
        {"INP00053", 153, fn_Lines({"", "", std::string(c_Input_Stop) + "INP00053"})},
        {"RUN00011", 211, fn_Lines({"", "", std::string(c_Runtime_Stop) + "RUN00011"})},
        {"INP00025", 125, fn_Lines({"", "", std::string(c_Input_Stop) + "INP00025"}) + c_Block_25},
        // The edges of the two families.
        {"INP00001", 1, fn_Lines({"", "", std::string(c_Input_Stop) + "INP00001"})},
        {"INP00099", 199, fn_Lines({"", "", std::string(c_Input_Stop) + "INP00099"})},
        {"RUN00001", 201, fn_Lines({"", "", std::string(c_Runtime_Stop) + "RUN00001"})},
        {"RUN00099", 299, fn_Lines({"", "", std::string(c_Runtime_Stop) + "RUN00099"})},
        // Stop codes outside both families write nothing.
        {"RUN00999", 999, ""},
        {"RUN00000", 200, ""},
        {"INP00000", 0, ""},
        {"INP00005", -5, ""},
        {"RUN00100", 300, ""},
        {"RUN00000", INT_MIN, ""},
        {"RUN00000", INT_MAX, ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE("stop code " + std::to_string(c.i_Number));
        // Clearing the state and reopening the report keep each case apart. The reopen starts the
        // file empty, as the expected bytes hold only this case's lines.
        Clear_Analysis_State();
        Log_Run_Error(c.c_Code, c.i_Number);
        EXPECT_EQ(S.IERR, c.i_Number);
        Files.Report.Close();
        EXPECT_EQ(fn_Read_File(c_Report_Path_), c.c_Expected);
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
    }
}

TEST_F(RunErrors, NothingGoesToTheRuntimeMessageFile) {
    Log_Run_Error("INP00053", 153);
    EXPECT_EQ(S.IERR, 153);
    // The stop line goes to the report only.
    EXPECT_EQ(fn_Message(), "");
    EXPECT_EQ(fn_Report(), fn_Lines({"", "", std::string(c_Input_Stop) + "INP00053"}));
}

TEST_F(RunErrors, InternalErrorOfTheStrengthLookupsOnlySetsTheStopCode) {
    // Stop code 999 lies outside both families, so only S.IERR changes.
    Log_Run_Error("RUN00999", 999);
    EXPECT_EQ(S.IERR, 999);
    EXPECT_EQ(fn_Report(), "");
    EXPECT_EQ(fn_Message(), "");
}

TEST_F(RunErrors, StopWithoutTheStopLineOnlySetsTheStopCode) {
    for (const int i_Stop : {128, 228}) {
        SCOPED_TRACE(i_Stop);
        // Codes 128 and 228 lie within the two families, yet this call writes nothing to either
        // file.
        Log_Run_Error_Without_Stop_Line(i_Stop);
        EXPECT_EQ(S.IERR, i_Stop);
    }
    EXPECT_EQ(fn_Report(), "");
    EXPECT_EQ(fn_Message(), "");
}

TEST_F(RunErrors, TheCodeTextIsPrintedInEightCharacters) {
    // The code text is padded or cut to 8 characters: INP53 gains three blanks and RUN000110 loses
    // its last digit. Each call adds its own two empty lines.
    Log_Run_Error("INP53", 153);
    Log_Run_Error("RUN000110", 211);
    EXPECT_EQ(fn_Report(), fn_Lines({"", "", std::string(c_Input_Stop) + "INP53   ", "", "",
                                     std::string(c_Runtime_Stop) + "RUN00011"}));
}

// Log_Input_Error(N) sets stop code 100 + N and Log_Runtime_Error(N) sets 200 + N, with the code
// text built as in the first test: input error 53 gives 153 and INP00053.
TEST_F(RunErrors, InputAndRuntimeLoggersAddTheFamilyToTheNumber) {
    struct Case {
        bool b_Input;
        int N;
        int i_Stop_Code;
        std::string c_Expected;
    };
    const std::vector<Case> Cases = {
        {true, 53, 153, fn_Lines({"", "", std::string(c_Input_Stop) + "INP00053"})},
        {true, 99, 199, fn_Lines({"", "", std::string(c_Input_Stop) + "INP00099"})},
        {false, 11, 211, fn_Lines({"", "", std::string(c_Runtime_Stop) + "RUN00011"})},
        {false, 48, 248, fn_Lines({"", "", std::string(c_Runtime_Stop) + "RUN00048"})},
        {true, 25, 125,
         fn_Lines({"", "", std::string(c_Input_Stop) + "INP00025", "",
                   "**** Input Data Error No. 25 ****", "",
                   "Length of input file is 0 bytes. No analysis can be performed."})},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE((c.b_Input ? "input error " : "runtime error ") + std::to_string(c.N));
        Clear_Analysis_State();
        if (c.b_Input)
            Log_Input_Error(c.N);
        else
            Log_Runtime_Error(c.N);
        EXPECT_EQ(S.IERR, c.i_Stop_Code);
        Files.Report.Close();
        EXPECT_EQ(fn_Read_File(c_Report_Path_), c.c_Expected);
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
    }
}

}  // namespace
