// Every call of KGO starts from a clean state: a run made in a process that
// has already run other analyses, large and small, writes the same files,
// byte for byte (the date, time and run-time lines aside), as the same run
// made alone in a fresh process by the command-line driver.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

std::string fn_Read_File(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A problem: an example folder, or a fixture input with the standard names
// and a list of moment-curvature report names.
struct Problem {
    std::string c_What;
    std::string c_Example;  // folder under examples/, or empty
    std::string c_Fixture;  // input under tests/fixtures/, or empty
};

void Set_Up(const Problem& P, const Run_Folder& D) {
    if (!P.c_Example.empty()) {
        std::filesystem::copy(std::filesystem::path(KETRA_EXAMPLES_DIR) / P.c_Example, D.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        return;
    }
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Read_File(std::filesystem::path(KETRA_FIXTURE_DIR) / P.c_Fixture));
    std::string c_Names;
    for (int k = 1; k <= 100; ++k) c_Names += "mc_" + std::to_string(k) + ".txt\n";
    D.Write("M_vs_EI_report_names.txt", c_Names);
}

// The files a run wrote, by name, without their clock lines.
std::vector<std::pair<std::string, std::string>> fn_Run_Files(const Run_Folder& D) {
    std::vector<std::pair<std::string, std::string>> Files;
    for (const auto& E : std::filesystem::directory_iterator(D.Path())) {
        Files.emplace_back(E.path().filename().string(), ketra_test::fn_Without_Clock_Lines(fn_Read_File(E.path())));
    }
    std::sort(Files.begin(), Files.end());
    return Files;
}

TEST(Clean_State, EachRunInOneProcessWritesWhatAFreshProcessWrites) {
    // Small and large problems in turn: one elastic section and a few
    // nodes after four sections with moment-curvature analyses, twelve soil
    // layers, studies and combinations, and the other way round.
    const std::vector<Problem> Problems = {
        {"pipe pile in soft clay", "pipe_in_soft_clay", ""},
        {"four sections, twelve layers, every study (SI)", "", "units/units_si.inp"},
        {"pipe pile in soft clay after the large SI problem", "pipe_in_soft_clay", ""},
        {"drilled shaft with nonlinear bending", "drilled_shaft_nonlinear", ""},
        {"fixed-head H-pile in sand", "hpile_fixed_head_sand", ""},
        {"four sections, twelve layers, every study (US)", "", "units/units_us.inp"},
        {"pipe pile with nonlinear bending", "pipe_nonlinear_bending", ""},
        {"layered clay over sand", "layered_clay_over_sand", ""},
        {"pipe pile in soft clay, last", "pipe_in_soft_clay", ""},
    };
    for (const Problem& P : Problems) {
        SCOPED_TRACE(P.c_What);
        Run_Folder In_Process("clean_state_in_process");
        Set_Up(P, In_Process);
        const int i_Status = In_Process.Run();

        Run_Folder Fresh("clean_state_fresh");
        Set_Up(P, Fresh);
        const std::string c_Command =
            std::string(KETRA_CLI_PATH) + " " + Fresh.Path().string() + " >/dev/null 2>&1";
        ASSERT_NE(std::system(c_Command.c_str()), -1);

        const auto A = fn_Run_Files(In_Process);
        const auto B = fn_Run_Files(Fresh);
        ASSERT_EQ(A.size(), B.size());
        for (std::size_t k = 0; k < A.size(); ++k) {
            SCOPED_TRACE(A[k].first);
            EXPECT_EQ(A[k].first, B[k].first);
            EXPECT_TRUE(A[k].second == B[k].second) << "the file differs from the fresh process's";
        }
        EXPECT_GT(A.size(), 4u);
        (void)i_Status;
    }
}

}  // namespace
