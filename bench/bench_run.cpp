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

#include "soil/rock_socket_run.h"

namespace {

// A 36-inch shaft under a head shear of 50 kips, through 10 ft of soft clay
// into a rock socket (massive rock, whose layer sets its own moduli at the
// start of each load case) or, for comparison, into soft clay only; with
// range(0) pile increments. The counter "per_node" is the time of a run per
// node: the start of a case costs time in proportion to the nodes, so it
// stays level from 100 to 500 increments.
std::string fn_Socket(bool b_Rock, int i_Increments) {
    if (b_Rock) {
        return rock_test::fn_Socket_Input(16, "150.0 2000.0 10 0.25 50.0 300000.0 0.0",
                                          "150.0 2000.0 10 0.25 50.0 300000.0 0.0", i_Increments);
    }
    return rock_test::fn_Socket_Input(1, "50.0 500.0 0.01", "50.0 500.0 0.01", i_Increments);
}

void Run_Socket(benchmark::State& state, bool b_Rock) {
    const int i_Increments = static_cast<int>(state.range(0));
    ketra_test::Run_Folder D(b_Rock ? "bench_rock_socket" : "bench_clay_socket");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, fn_Socket(b_Rock, i_Increments));
    if (D.Run() != 0) state.SkipWithError("the socket run did not end normally");
    for (auto _ : state) benchmark::DoNotOptimize(D.Run());
    state.counters["per_node"] =
        benchmark::Counter(i_Increments + 1, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Massive_Rock_Socket(benchmark::State& state) { Run_Socket(state, true); }
void BM_Soft_Clay_Only(benchmark::State& state) { Run_Socket(state, false); }
BENCHMARK(BM_Massive_Rock_Socket)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Soft_Clay_Only)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A 24-in steel pipe pile, 60 ft long, with ten load cases of growing head
// shear, in the given soil profile: the whole run of the engine.
std::string fn_Pipe_Pile_Run(const std::string& c_Soil_Layers) {
    std::string c = "ZIRUVU8\nTITLE\nrun benchmark\n\n\n\n\n"
                    "OPTIONS\nUnits USCS\nUseLRFD NO\nLoading STATIC\nNumberPileIncrements\n100\n"
                    "IterationsLimit\n500\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
                    "PrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\nEND OPTIONS\n"
                    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n" +
                    c_Soil_Layers + "LOADING\n10\n";
    for (int L = 1; L <= 10; ++L) c += std::to_string(L) + " 1 " + std::to_string(1500 * L) + ".0 0.0 20000.0 1\n";
    return c + "END\n";
}

void Run_Pipe_Pile(benchmark::State& state, const char* c_Tag, const std::string& c_Soil_Layers) {
    ketra_test::Run_Folder D(c_Tag);
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, fn_Pipe_Pile_Run(c_Soil_Layers));
    if (D.Run() != 0) state.SkipWithError("the pile run did not end normally");
    for (auto _ : state) benchmark::DoNotOptimize(D.Run());
}

// Soft clay (Matlock) alone: the reference of the soil criteria.
void BM_Pile_In_Soft_Clay(benchmark::State& state) {
    Run_Pipe_Pile(state, "bench_soft_clay", "SOIL LAYERS\n1\n1  0.0  70.0\n60.0  500.0  0.01\n60.0  1200.0  0.005\n");
}
BENCHMARK(BM_Pile_In_Soft_Clay)->Unit(benchmark::kMillisecond);

// Hybrid liquefied sand, liquefied sand, API sand and Piedmont residual
// soil, one layer of each.
void BM_Pile_In_Liquefied_And_API_Sands_And_Piedmont(benchmark::State& state) {
    Run_Pipe_Pile(state, "bench_sands",
                  "SOIL LAYERS\n4\n"
                  "17  0.0  6.0\n60.0  10.0  0.0  0.0\n60.0  12.0  0.0  0.0\n"
                  "7  6.0  12.0\n60.0\n60.0\n"
                  "6  12.0  40.0\n60.0  35.0  90.0\n60.0  36.0  90.0\n"
                  "10  40.0  70.0\n110.0  1  20.0  0.0  0.0  0.0\n110.0  1  30.0  0.0  0.0  0.0\n");
}
BENCHMARK(BM_Pile_In_Liquefied_And_API_Sands_And_Piedmont)->Unit(benchmark::kMillisecond);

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
