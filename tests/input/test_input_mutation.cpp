// Robustness of the whole road of a run against damaged input data files:
// the valid fixtures are cut, shuffled and corrupted thousands of times with
// a recorded seed, and every run must come back with a status (an error or
// success), never a crash, a hang or a sanitizer report.
#include "support/input_mutation.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using ketra_test::fn_Mutate;
using ketra_test::Run_Folder;

namespace {

constexpr unsigned Mutation_Seed = 20261212;  // recorded so that a failure can be replayed
constexpr int Mutations_Per_Seed_File = 250;

std::vector<std::string> fn_Seed_Files() {
    std::vector<std::string> v;
    for (const char* c_Root : {KETRA_FIXTURE_DIR, KETRA_EXAMPLES_DIR}) {
        if (!std::filesystem::exists(c_Root)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(c_Root)) {
            if (e.is_regular_file() && e.path().extension() == ".inp") {
                std::ifstream in(e.path(), std::ios::binary);
                std::ostringstream s;
                s << in.rdbuf();
                v.push_back(s.str());
            }
        }
    }
    std::sort(v.begin(), v.end());  // the same order whatever the directory order
    if (v.empty()) v.push_back("ZIRUVU8\nTITLE\na\nb\nc\nd\ne\nEND\n");
    return v;
}

// A known status: success, a warning, an input or runtime error, or the
// internal error of the strength lookups; never the internal defect (291),
// which only an index outside a table or a stray exception gives.
bool fn_Status_Is_Known(int i_Status) {
    constexpr int i_Internal_Defect = 291;
    return i_Status <= 0 || (i_Status > 100 && i_Status < 200) ||
           (i_Status > 200 && i_Status < 300 && i_Status != i_Internal_Defect) || i_Status == 999;
}

TEST(Input_Mutation, DamagedFilesEndWithAStatusNeverACrash) {
    const std::vector<std::string> seeds = fn_Seed_Files();
    std::mt19937 g(Mutation_Seed);
    Run_Folder D("mutation");
    D.Write_Standard_Names();
    int i_Runs = 0;
    for (const std::string& c_Seed : seeds) {
        for (int m = 0; m < Mutations_Per_Seed_File; ++m) {
            const std::string c_Input = fn_Mutate(c_Seed, g);
            D.Write(Run_Folder::Input, c_Input);
            const int i_Status = D.Run();
            ++i_Runs;
            ASSERT_TRUE(fn_Status_Is_Known(i_Status)) << "seed " << Mutation_Seed << ", run " << i_Runs
                                                      << ", status " << i_Status << ", input:\n" << c_Input;
            ASSERT_TRUE(D.Exists(Run_Folder::Messages));
        }
    }
    EXPECT_GE(i_Runs, Mutations_Per_Seed_File);
}

}  // namespace
