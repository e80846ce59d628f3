// Cost of whole runs of the engine.
#include "support/run_folder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A run that stops at the input tag: start-up, NAMES.DAT, opening the four
// files, the report header and the end block.
void BM_Run_Stopped_At_Tag(benchmark::State& state) {
    ketra_test::Run_Folder D("bench_tag");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, "XIRUVU8\n");
    for (auto _ : state) benchmark::DoNotOptimize(D.Run());
}
BENCHMARK(BM_Run_Stopped_At_Tag)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The layered example (pipe pile through soft clay into sand) with ten
// load cases of growing shear: the whole run of the engine.
void BM_Layered_Example_Ten_Cases(benchmark::State& state) {
    std::ifstream in(std::string(KETRA_EXAMPLES_DIR) + "/layered_clay_over_sand/layered_clay_over_sand.inp");
    std::stringstream s;
    s << in.rdbuf();
    std::string c_Input = s.str();
    const std::size_t i_Loading = c_Input.find("LOADING\n");
    std::string c_Cases = "LOADING\n10\n";
    for (int L = 1; L <= 10; ++L) {
        c_Cases += std::to_string(L) + " 1 " + std::to_string(2000 * L) + ".0 0.0 20000.0 1\n";
    }
    c_Input = c_Input.substr(0, i_Loading) + c_Cases + "END\n";
    ketra_test::Run_Folder D("bench_layered");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, c_Input);
    if (D.Run() != 0) state.SkipWithError("the layered example did not end normally");
    for (auto _ : state) benchmark::DoNotOptimize(D.Run());
}
BENCHMARK(BM_Layered_Example_Ten_Cases)->Unit(benchmark::kMillisecond);

}  // namespace
