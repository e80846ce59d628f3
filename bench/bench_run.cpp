// Cost of whole runs of the engine.
#include "soft_clay_pipe_pile.h"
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

namespace {

// Passes of the solution summed over the cases of a report ("Number of
// iterations" of every case).
long fn_Passes_In_Report(const std::string& c_Report) {
    const std::string c_Key = "Number of iterations";
    long n_Passes = 0;
    for (std::size_t i = c_Report.find(c_Key); i != std::string::npos; i = c_Report.find(c_Key, i + 1)) {
        const std::size_t i_Eq = c_Report.find('=', i);
        if (i_Eq != std::string::npos) n_Passes += std::stol(c_Report.substr(i_Eq + 1, 20));
    }
    return n_Passes;
}

// The soft-clay pipe pile (one elastic section, SI units) with
// state.range(0) increments and state.range(1) load cases: the whole call of
// KGO, warm (the same process ran it before). The counter per_node_pass
// divides the time of a call by nodes x passes; it stays level when the cost
// grows linearly in both.
void BM_Soft_Clay_Pipe_Pile(benchmark::State& state) {
    const int i_Increments = static_cast<int>(state.range(0));
    const int i_Cases = static_cast<int>(state.range(1));
    ketra_test::Run_Folder D("bench_soft_clay_" + std::to_string(i_Increments) + "_" + std::to_string(i_Cases));
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, ketra_bench::fn_Soft_Clay_Pipe_Pile_Input(i_Increments, i_Cases));
    if (D.Run() != 0) {
        state.SkipWithError("the soft-clay pipe pile did not end normally");
        return;
    }
    const long n_Passes = fn_Passes_In_Report(D.Read(ketra_test::Run_Folder::Report));
    for (auto _ : state) benchmark::DoNotOptimize(D.Run());
    state.counters["passes"] = static_cast<double>(n_Passes);
    state.counters["per_node_pass"] = benchmark::Counter(
        static_cast<double>(n_Passes) * (i_Increments + 1),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The reference problem: 101 nodes, ten load cases.
BENCHMARK(BM_Soft_Clay_Pipe_Pile)->Args({100, 10})->Unit(benchmark::kMillisecond);
// Growth in nodes and in load cases.
BENCHMARK(BM_Soft_Clay_Pipe_Pile)
    ->ArgsProduct({{50, 100, 200, 400, 500}, {1, 10, 50}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
