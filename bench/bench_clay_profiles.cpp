// Cost of whole runs through a ten-layer profile of the clay, loess and
// user-curve criteria against the same run through ten layers of soft clay:
// a 24-in pipe pile, 60 ft long, ten load cases of growing head shear.
#include "support/run_folder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The property lines of one layer of each criterion, top and bottom.
std::string fn_Layer_Lines(int i_Code) {
    switch (i_Code) {
        case 1: return "50.0 600.0 0.01\n50.0 900.0 0.01\n";
        case 2: return "55.0 1500.0 0.007 500.0\n60.0 3000.0 0.005 1000.0\n";
        case 3: return "55.0 1500.0 0.007\n60.0 3000.0 0.005\n";
        case 4: return "55.0 1500.0 0.007 500.0\n60.0 3000.0 0.005 1000.0\n";
        case 12: return "95.0 300.0\n96.0 600.0\n";
        case 14:
            return "110.0 5\n0.0 0.0\n0.1 300.0\n0.5 800.0\n2.0 1200.0\n10.0 1300.0\n"
                   "112.0 5\n0.0 0.0\n0.1 3000.0\n0.5 8000.0\n2.0 12000.0\n10.0 13000.0\n";
        case 15: return "50.0 600.0 0.01 0.25\n50.0 900.0 0.01 0.25\n";
        default: return "";
    }
}

std::string fn_Ten_Layer_Input(const int (&i_Codes)[10]) {
    std::string c = "ZIRUVU8\nTITLE\nten-layer benchmark\n\n\n\n\n"
                    "OPTIONS\nUnits USCS\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
                    "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
                    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
                    "SOIL LAYERS\n10\n";
    for (int L = 0; L < 10; ++L) {
        c += std::to_string(i_Codes[L]) + " " + std::to_string(7 * L) + ".0 " + std::to_string(7 * L + 7) + ".0\n";
        c += fn_Layer_Lines(i_Codes[L]);
    }
    c += "LOADING\n10\n";
    for (int k = 1; k <= 10; ++k) c += std::to_string(k) + " 1 " + std::to_string(2000 * k) + ".0 0.0 0.0 1\n";
    return c + "END\n";
}

void Run_Profile(benchmark::State& state, const int (&i_Codes)[10]) {
    ketra_test::Run_Folder D("bench_clay_profiles");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, fn_Ten_Layer_Input(i_Codes));
    if (D.Run() > 0) state.SkipWithError("the ten-layer run did not end normally");
    for (auto _ : state) benchmark::DoNotOptimize(D.Run());
}

void BM_Ten_Layers_Soft_Clay(benchmark::State& state) {
    const int i_Codes[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    Run_Profile(state, i_Codes);
}
BENCHMARK(BM_Ten_Layers_Soft_Clay)->Unit(benchmark::kMillisecond);

// Soft clay with J, stiff clay with free water, without free water, with k,
// loess and user curves, twice over.
void BM_Ten_Layers_Clays_Loess_User(benchmark::State& state) {
    const int i_Codes[10] = {15, 2, 3, 4, 12, 14, 15, 2, 3, 4};
    Run_Profile(state, i_Codes);
}
BENCHMARK(BM_Ten_Layers_Clays_Loess_User)->Unit(benchmark::kMillisecond);

}  // namespace
