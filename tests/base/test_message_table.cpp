// The message tables: every key is unique, the number in a block's title is
// the number of its stop code, and the errors of the engine's own have
// numbers that no other error uses, the numbers the README lists.
#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/run_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// N of the numbered errors of the input and the analysis: Input Data Error
// No. N (stop code 100 + N) and Runtime Error No. N (200 + N). Input errors
// of other titles ("Input Error No. 99", "INPUT ERROR NO. 61") count with the
// input.
constexpr std::array Input_Error_Numbers = {1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                            18, 19, 20, 21, 22, 23, 25, 27, 28, 29, 30, 31, 45, 46, 48,
                                            49, 50, 53, 55, 56, 60, 61, 62, 63, 65, 66, 67, 68, 70, 71,
                                            72, 73, 75, 76, 81, 83, 84, 85, 86, 94, 95, 96, 97, 98, 99};
constexpr std::array Runtime_Error_Numbers = {2,  3,  4,  5,  6,  9,  10, 11, 13, 14, 15, 16, 17, 20, 22, 23, 24,
                                              25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                                              42, 43, 44, 45, 46, 47, 48};

// Stop codes of the engine's own errors: refusals of input data and states
// that the numbered errors above do not cover. The README lists the same.
constexpr std::array Own_Stop_Codes = {106, 107, 124, 126, 132, 133, 134, 135, 136, 137, 138, 139, 140,
                                       141, 142, 143, 144, 147, 151, 152, 154, 157, 158, 159, 164, 169,
                                       174, 177, 178, 179, 180, 182, 187, 188, 189, 190, 191, 192, 193,
                                       207, 208, 253, 254, 255, 256, 257, 258, 290, 291};

bool fn_Is_Numbered_Error(int i_Stop_Code) {
    const int N = i_Stop_Code % 100;
    if (i_Stop_Code / 100 == 1) return std::ranges::find(Input_Error_Numbers, N) != Input_Error_Numbers.end();
    if (i_Stop_Code / 100 == 2) return std::ranges::find(Runtime_Error_Numbers, N) != Runtime_Error_Numbers.end();
    return false;
}

bool fn_Is_Own_Error(int i_Stop_Code) {
    return std::ranges::find(Own_Stop_Codes, i_Stop_Code) != Own_Stop_Codes.end();
}

std::vector<Message_Entry> fn_All_Entries() {
    std::vector<Message_Entry> v;
    for (auto fn_Table : {fn_Run_Messages, fn_Input_Reader_Messages, fn_Section_Reader_Messages,
                          fn_Soil_Reader_Messages, fn_Analysis_Messages, fn_Section_Analysis_Messages,
                          fn_PY_Messages, fn_Report_Messages, fn_Iteration_Messages, fn_Echo_Messages,
                          fn_Properties_Echo_Messages, fn_Mphi_Messages,
                          fn_Section_Report_Messages, fn_Legacy_Reader_Messages}) {
        for (const Message_Entry& E : fn_Table()) v.push_back(E);
    }
    return v;
}

TEST(Message_Table, KeysAreUnique) {
    std::map<std::pair<int, int>, int> seen;
    for (const Message_Entry& E : fn_All_Entries()) {
        const int n = ++seen[{E.key.i_Stop_Code, E.key.i_Variant}];
        EXPECT_EQ(n, 1) << "key " << E.key.i_Stop_Code << "." << E.key.i_Variant << " appears twice";
    }
}

TEST(Message_Table, TitlesCarryTheNumberOfTheStopCode) {
    const std::regex title(R"((Input Data Error|Input Error|Runtime Error|INPUT ERROR|RUNTIME ERROR) NO?\.? (\d+))",
                           std::regex::icase);
    for (const Message_Entry& E : fn_All_Entries()) {
        for (std::string_view c_Text : {E.c_US, E.c_SI}) {
            std::smatch m;
            const std::string s(c_Text);
            if (!std::regex_search(s, m, title)) continue;
            const int N = std::stoi(m[2].str());
            const bool b_Input = m[1].str().front() == 'I' || m[1].str().front() == 'i';
            SCOPED_TRACE(s.substr(0, 80));
            EXPECT_EQ(E.key.i_Stop_Code, (b_Input ? 100 : 200) + N);
        }
    }
}

TEST(Message_Table, OwnErrorsTakeNoNumberOfTheNumberedErrors) {
    EXPECT_TRUE(std::ranges::is_sorted(Own_Stop_Codes));
    EXPECT_EQ(std::ranges::adjacent_find(Own_Stop_Codes), Own_Stop_Codes.end());
    for (const int i_Stop : Own_Stop_Codes) {
        SCOPED_TRACE(i_Stop);
        EXPECT_TRUE((i_Stop > 100 && i_Stop < 200) || (i_Stop > 200 && i_Stop < 300));
        EXPECT_FALSE(fn_Is_Numbered_Error(i_Stop));
    }
}

TEST(Message_Table, EveryErrorOfTheTablesIsNumberedOrOwn) {
    // Each stop code of an error row is one of the numbered errors or one of
    // the engine's own; each own stop code has its rows. Stop code 0 keys
    // warnings and notes, 999 the internal error of the strength lookups.
    std::set<int> c_Own_Seen;
    for (const Message_Entry& E : fn_All_Entries()) {
        const int i_Stop = E.key.i_Stop_Code;
        if (i_Stop == 0 || i_Stop == 999) continue;
        SCOPED_TRACE(std::to_string(i_Stop) + "." + std::to_string(E.key.i_Variant));
        EXPECT_NE(fn_Is_Numbered_Error(i_Stop), fn_Is_Own_Error(i_Stop));
        if (fn_Is_Own_Error(i_Stop)) c_Own_Seen.insert(i_Stop);
    }
    EXPECT_EQ(std::vector<int>(c_Own_Seen.begin(), c_Own_Seen.end()),
              std::vector<int>(Own_Stop_Codes.begin(), Own_Stop_Codes.end()));
}

TEST(Message_Table, ReadmeListsEveryOwnError) {
    // The rows "| status | error | what it refuses |" of the README's section
    // on the errors of the engine's own, in order.
    std::ifstream f(KETRA_README_PATH);
    ASSERT_TRUE(f.good());
    const std::regex row(R"(^\| (\d{3}) \| (Input Data Error|Runtime Error) No\. (\d+) \| .+ \|$)");
    std::vector<int> c_Listed;
    bool b_In_Section = false;
    for (std::string c_Line; std::getline(f, c_Line);) {
        if (c_Line.starts_with("#")) b_In_Section = c_Line == "### Errors of the engine's own";
        std::smatch m;
        if (!b_In_Section || !std::regex_match(c_Line, m, row)) continue;
        const int i_Stop = std::stoi(m[1].str());
        SCOPED_TRACE(c_Line.substr(0, 40));
        EXPECT_EQ(i_Stop, (m[2].str() == "Runtime Error" ? 200 : 100) + std::stoi(m[3].str()));
        c_Listed.push_back(i_Stop);
    }
    EXPECT_EQ(c_Listed, std::vector<int>(Own_Stop_Codes.begin(), Own_Stop_Codes.end()));
}

TEST(Message_Table, ValuesFillThePlaceholdersInOrder) {
    Clear_Analysis_State();
    EXPECT_EQ(fn_Message_Text(Run_Message::Run_File_Names_Clash, {"input data file", "output report file", "a.inp"}),
              "\n\n**** Runtime Error No. 7 ****\n\nThe input data file and the output report file have the same "
              "name:\na.inp\nEach run file needs a name of its own. No analysis was performed.");
    EXPECT_EQ(fn_Message_Text(Message_Key{299, 99}), "**** Message 299.99 ****");
}

}  // namespace
