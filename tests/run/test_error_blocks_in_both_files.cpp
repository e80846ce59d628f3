// The error blocks of the section analysis, Runtime Errors No. 8 (the names
// and files of the moment-curvature reports) and No. 53 (a section that
// cannot be analysed), reach the runtime message file as well as the report.
// Each case is an example of the project with one value spoiled.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using ketra_test::Run_Folder;
namespace fs = std::filesystem;

namespace {

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

std::string fn_Crlf(std::string_view c) {
    std::string o;
    for (char ch : c) {
        if (ch == '\n') o += '\r';
        o += ch;
    }
    return o;
}

TEST(Error_Blocks, SectionAnalysisErrorsReachBothFiles) {
    struct Case {
        std::string_view c_Example;
        std::string_view c_From;      // a line of the example's input ...
        std::string_view c_To;        // ... and what it becomes
        std::string_view c_Names;     // the moment-curvature report names, or "" for the example's own
        int i_Status;
        std::string_view c_Text;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"drilled_shaft_nonlinear", "4000.0          concrete compressive strength", "0.5             concrete",
         "", 253,
         "**** Runtime Error No. 53 ****\n\nProblem:  The compressive strength of the concrete of section 1 is "
         "too small for the\n",
         "concrete of 0.5 psi"},
        {"pipe_in_soft_clay", "", "", "\n", 208,
         "**** Runtime Error No. 8 ****\n\nThe moment-against-curvature report file of section 1, axial thrust "
         "no. 1 needs\nname no. 1 of the file M_vs_EI_report_names.txt, which is blank.\n",
         "a blank name for the first report"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("both_files");
        fs::copy(fs::path(KETRA_EXAMPLES_DIR) / C.c_Example, D.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string c_Input_Name = std::string(C.c_Example) + ".inp";
        std::string c_Input = D.Read(c_Input_Name);
        if (!C.c_From.empty()) {
            const std::size_t i = c_Input.find(C.c_From);
            ASSERT_NE(i, std::string::npos);
            c_Input.replace(i, C.c_From.size(), C.c_To);
            D.Write(c_Input_Name, c_Input);
        }
        if (!C.c_Names.empty()) D.Write("M_vs_EI_report_names.txt", C.c_Names);
        testing::internal::CaptureStderr();
        EXPECT_EQ(D.Run(), C.i_Status);
        testing::internal::GetCapturedStderr();
        for (std::string_view c_Kind : {"_report.txt", "_messages.txt"}) {
            const std::string c_File = D.Read(std::string(C.c_Example) + std::string(c_Kind));
            SCOPED_TRACE(c_Kind);
            EXPECT_TRUE(fn_Contains(c_File, fn_Crlf(C.c_Text))) << c_File;
            EXPECT_FALSE(fn_Contains(c_File, "ended normally"));
        }
    }
}

}  // namespace
