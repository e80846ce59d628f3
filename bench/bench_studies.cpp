// Cost of the studies after the load cases, as whole runs of the engine.
#include "support/run_folder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The layered example (pipe pile through soft clay into sand) with the
// pile-head stiffness matrix of 2 x 10 steps scaled to the loads of its load
// case 1: the whole run, the load case and its 20 nonlinear steps.
void BM_Layered_Example_Stiffness_Matrix_2x10(benchmark::State& state) {
    std::ifstream in(std::string(KETRA_EXAMPLES_DIR) + "/layered_clay_over_sand/layered_clay_over_sand.inp");
    std::stringstream s;
    s << in.rdbuf();
    std::string c_Input = s.str();
    const std::size_t i_Options = c_Input.find("ComputeEIOnly NO\n");
    const std::size_t i_End = c_Input.rfind("END\n");
    if (i_Options == std::string::npos || i_End == std::string::npos) {
        state.SkipWithError("the layered example has changed");
        return;
    }
    c_Input.replace(i_End, 4, "FOUNDATION STIFFNESS\n0\n10\n1\nEND\n");
    c_Input.insert(i_Options, "ComputeKmatrix YES\n");
    ketra_test::Run_Folder D("bench_stiffness");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, c_Input);
    if (D.Run() != 0) state.SkipWithError("the stiffness run did not end normally");
    for (auto _ : state) benchmark::DoNotOptimize(D.Run());
}
BENCHMARK(BM_Layered_Example_Stiffness_Matrix_2x10)->Unit(benchmark::kMillisecond);

}  // namespace
