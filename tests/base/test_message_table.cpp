// The message tables: every key is unique, and the number in a block's title
// is the number of its stop code.
#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/run_messages.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

namespace {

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

TEST(Message_Table, ValuesFillThePlaceholdersInOrder) {
    Clear_Analysis_State();
    EXPECT_EQ(fn_Message_Text(Run_Message::Run_File_Names_Clash, {"input data file", "output report file", "a.inp"}),
              "\n\n**** Runtime Error No. 7 ****\n\nThe input data file and the output report file have the same "
              "name:\na.inp\nEach run file needs a name of its own. No analysis was performed.");
    EXPECT_EQ(fn_Message_Text(Message_Key{299, 99}), "**** Message 299.99 ****");
}

}  // namespace
