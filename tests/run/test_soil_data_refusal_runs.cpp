// Layer data that give a p-y criterion no curve stop a whole run with Input
// Data Error No. 89: the caller reads status 189, the report and the runtime
// message file carry the block and the closing line, and the report the stop
// line with the code INP00089. Each case is the soft clay example with its
// soil spoiled.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using ketra_test::Run_Folder;
namespace fs = std::filesystem;

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

TEST(Soil_Data_Refusal_Runs, StatusTitleAndClosingLines) {
    struct Case {
        std::vector<std::pair<std::string_view, std::string_view>> c_Edits;  // line start -> replacement
        std::string_view c_Problem;  // the first problem line of the block
        std::string_view c_Why;
    };
    const Case cases[] = {
        {{{"END\n", "PILE BATTER AND SLOPE\n45.0\n0.0\nEND\n"}},
         "Problem:  The effective slope angle (ground slope minus pile batter) is 45.00 degrees",
         "soft clay under a ground slope of 45 degrees"},
        {{{"1  0.0  70.0 ", "4  0.0  70.0 "},
          {"50.0   400.0  0.02 ", "50.0  2000.0  0.005  -500.0 "},
          {"50.0  1200.0  0.01 ", "50.0  2500.0  0.005  -500.0 "}},
         "Problem:  The initial modulus k at the top of soil layer 1 of stiff clay without",
         "stiff clay with an initial modulus k of -500 pci"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("soil_data_refusal");
        fs::copy(fs::path(KETRA_EXAMPLES_DIR) / "pipe_in_soft_clay", D.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::string c_Input = D.Read("pipe_in_soft_clay.inp");
        for (const auto& [c_From, c_To] : C.c_Edits) {
            const std::size_t i = c_Input.rfind(c_From);
            ASSERT_NE(i, std::string::npos) << c_From;
            c_Input.replace(i, c_From.size(), c_To);
        }
        D.Write("pipe_in_soft_clay.inp", c_Input);
        EXPECT_EQ(D.Run(), 189);
        const std::string c_Report = D.Read("pipe_in_soft_clay_report.txt");
        const std::string c_Messages = D.Read("pipe_in_soft_clay_messages.txt");
        for (const std::string* c_File : {&c_Report, &c_Messages}) {
            EXPECT_TRUE(fn_Contains(*c_File, "**** Input Data Error No. 89 ****\r\n"));
            EXPECT_TRUE(fn_Contains(*c_File, std::string(C.c_Problem) + "\r\n"));
            EXPECT_TRUE(fn_Contains(*c_File, "The analysis ended due to input error No. 89."));
        }
        EXPECT_TRUE(fn_Contains(c_Report, "Ketra ended prematurely due to input error number INP00089\r\n"));
    }
}

}  // namespace
