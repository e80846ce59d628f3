// Every example of examples/ runs end to end and ends normally, with the
// plot records of its load cases in order.
#include "base/analysis_state.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using ketra_test::fn_Read_File;
using ketra_test::Run_Folder;

namespace {

TEST(Examples, EveryExampleEndsNormally) {
    struct Case {
        std::string_view c_Name;
        int i_Cases;  // load cases of the example
    };
    const Case cases[] = {{"pipe_in_soft_clay", 1},
                          {"hpile_fixed_head_sand", 2},
                          {"layered_clay_over_sand", 4},
                          {"drilled_shaft_nonlinear", 2},
                          {"pipe_nonlinear_bending", 3}};
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Name);
        const std::filesystem::path src = std::filesystem::path(KETRA_EXAMPLES_DIR) / std::string(C.c_Name);
        Run_Folder D("example");
        D.Write_Standard_Names();
        D.Write(Run_Folder::Input, fn_Read_File(src / (std::string(C.c_Name) + ".inp")));
        D.Write("M_vs_EI_report_names.txt", fn_Read_File(src / "M_vs_EI_report_names.txt"));
        ASSERT_EQ(D.Run(), 0) << D.Read(Run_Folder::Messages);
        EXPECT_NE(D.Read(Run_Folder::Report).find("This analysis ended normally "), std::string::npos);
        // Line 9 announces the load cases; one Line 13 per case follows the cases.
        int i_Line10 = 0;
        int i_Line13 = 0;
        for (const std::string& c_Record : D.Lines(Run_Folder::Plot)) {
            if (c_Record.size() < 104) continue;
            const std::string c_Label = c_Record.substr(104);
            if (c_Label.rfind("Line 9:", 0) == 0) { EXPECT_EQ(std::stoi(c_Record.substr(0, 5)), C.i_Cases); }
            if (c_Label.rfind("Line 10(", 0) == 0) ++i_Line10;
            if (c_Label.rfind("Line 13:", 0) == 0) ++i_Line13;
        }
        EXPECT_EQ(i_Line13, C.i_Cases);
        EXPECT_EQ(i_Line10, C.i_Cases * S.Num_Nodes);
    }
}

}  // namespace
