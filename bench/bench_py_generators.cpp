// Cost per node and pass of each p-y generator. A whole run of one load
// case sets the problem up (a 24-in steel pipe pile, 60 ft long, in one
// layer of the criterion from the ground surface to 70 ft; the rock-type
// criteria under 10 ft of soft clay around a 36-in shaft; the liquefied
// sands from the surface to 20 ft over sand); the generator of
// the criterion's layer is then called again and again over its nodes at
// fixed deflections, as the passes of a load case call it.
#include "base/analysis_state.h"
#include "soil/py_dispatch.h"
#include "support/run_folder.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

enum class Layout { One_Layer, Under_Clay, Over_Sand };

struct Criterion_Case {
    int i_Code;          // soil model code of the layer under test
    Layout i_Layout;     // where the layer lies
    const char* c_Top;   // property lines of the layer, top and bottom
    const char* c_Bottom;
};

// The layer lines in the US customary units of the input: depths ft, unit
// weights pcf, clay strengths psf, rock strengths and moduli psi, k pci.
constexpr Criterion_Case Cases[] = {
    {1, Layout::One_Layer, "50.0 400.0 0.02", "50.0 1200.0 0.01"},
    {2, Layout::One_Layer, "55.0 1500.0 0.007 500.0", "60.0 3000.0 0.005 1000.0"},
    {3, Layout::One_Layer, "55.0 1500.0 0.007", "60.0 3000.0 0.005"},
    {4, Layout::One_Layer, "55.0 1500.0 0.007 500.0", "60.0 3000.0 0.005 1000.0"},
    {5, Layout::One_Layer, "60.0 35.0 90.0", "60.0 35.0 90.0"},
    {6, Layout::One_Layer, "60.0 35.0 90.0", "60.0 35.0 90.0"},
    {7, Layout::Over_Sand, "60.0", "60.0"},
    {8, Layout::Under_Clay, "140.0 500.0 50000.0 50.0 0.0005", "140.0 500.0 50000.0 50.0 0.0005"},
    {9, Layout::Under_Clay, "150.0 3000.0", "150.0 3000.0"},
    {10, Layout::One_Layer, "110.0 1 10.0 0.0 0.0 0.0", "110.0 1 30.0 0.0 0.0 0.0"},
    {11, Layout::Under_Clay, "120.0 1440.0 35.0 0.0 560.0", "120.0 1440.0 35.0 0.0 560.0"},
    {12, Layout::One_Layer, "95.0 300.0", "96.0 600.0"},
    {13, Layout::One_Layer, "60.0 500.0", "60.0 1500.0"},
    {14, Layout::One_Layer, "110.0 5\n0.0 0.0\n0.1 300.0\n0.5 800.0\n2.0 1200.0\n10.0 1300.0",
     "112.0 5\n0.0 0.0\n0.1 3000.0\n0.5 8000.0\n2.0 12000.0\n10.0 13000.0"},
    {15, Layout::One_Layer, "50.0 400.0 0.02 0.25", "50.0 1200.0 0.01 0.25"},
    {16, Layout::Under_Clay, "150.0 2000.0 10 0.25 50.0 300000.0 0.0", "150.0 2000.0 10 0.25 50.0 300000.0 0.0"},
    {17, Layout::Over_Sand, "60.0 10.0 0.0 0.0", "60.0 12.0 0.0 0.0"},
};

std::string fn_Options(int i_Increments) {
    return "OPTIONS\nUnits USCS\nLoading STATIC\nNumberPileIncrements\n" + std::to_string(i_Increments) +
           "\nIterationsLimit\n500\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n";
}

std::string fn_Input(const Criterion_Case& C, int i_Increments) {
    const std::string c_Layer = std::to_string(C.i_Code);
    if (C.i_Layout == Layout::Under_Clay) {
        return "ZIRUVU8\nTITLE\nshaft in rock under soft clay\n\n\n\n\n" + fn_Options(i_Increments) +
               "SECTIONS\n1\n1\n11\n40.0\n2\n4000000.0\n36.0\n36.0\n1017.876\n1017.876\n82447.96\n82447.96\n"
               "SOIL LAYERS\n2\n1 0.0 10.0\n50.0 500.0 0.01\n50.0 500.0 0.01\n" + c_Layer + " 10.0 60.0\n" +
               C.c_Top + "\n" + C.c_Bottom + "\nLOADING\n1\n1 1 50000.0 0.0 0.0 1\nEND\n";
    }
    return "ZIRUVU8\nTITLE\nsteel pipe pile, one soil layer\n\n\n\n\n" + fn_Options(i_Increments) +
           "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"
           "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n" +
           (C.i_Layout == Layout::Over_Sand
                ? std::string("SOIL LAYERS\n2\n") + c_Layer + " 0.0 20.0\n" + C.c_Top + "\n" + C.c_Bottom +
                      "\n5 20.0 70.0\n60.0 35.0 90.0\n60.0 35.0 90.0\n"
                : "SOIL LAYERS\n1\n" + c_Layer + " 0.0 70.0\n" + C.c_Top + "\n" + C.c_Bottom + "\n") +
           "END\n";
}

// Arguments: the criterion's soil model code and the number of nodes.
void BM_PY_Generator(benchmark::State& state) {
    const int i_Code = static_cast<int>(state.range(0));
    const int i_Nodes = static_cast<int>(state.range(1));
    const Criterion_Case* C = nullptr;
    for (const Criterion_Case& K : Cases) {
        if (K.i_Code == i_Code) C = &K;
    }
    if (C == nullptr) {
        state.SkipWithError("no case for the soil model code");
        return;
    }
    ketra_test::Run_Folder D("bench_py_generator_" + std::to_string(i_Code) + "_" + std::to_string(i_Nodes));
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, fn_Input(*C, i_Nodes - 1));
    // A status below 0 is a run that ended normally with warnings.
    if (D.Run() > 0) {
        state.SkipWithError("the set-up run did not end normally");
        return;
    }
    const int L = C->i_Layout == Layout::Under_Clay ? 2 : 1;
    const Soil_Model_Row* Row = fn_PY_Model_of_Layer(L);
    if (Row == nullptr || S.i_TopNodeInLayer(L) == 0) {
        state.SkipWithError("the layer holds no node");
        return;
    }
    const int i_First = S.i_TopNodeInLayer(L);
    const int i_Last = S.i_BottomNodeInLayer(L);
    // Fixed deflections that fall from 1 in at the head to nearly nothing
    // at the tip, over every piece of the curves.
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.Y(i) = 1.0 * std::exp(-6.0 * (i - 1) / (S.Num_Nodes - 1.0)) + 1.0e-4;
    }
    for (auto _ : state) {
        S.Num_Layers_Done = 0;
        S.i_Layer_First_Node = i_First;
        S.i_Layer_Last_Node = i_Last;
        Run_PY_Generator(*Row, L);
        benchmark::DoNotOptimize(S.Es(i_First));
    }
    if (S.IERR > 0) state.SkipWithError("the generator stopped the run");
    state.counters["nodes"] = static_cast<double>(i_Last - i_First + 1);
    state.counters["per_node_pass"] = benchmark::Counter(
        static_cast<double>(i_Last - i_First + 1),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PY_Generator)
    ->ArgsProduct({{1, 15, 5, 6, 13, 2, 3, 4, 7, 8, 9, 10, 11, 12, 14, 16, 17}, {100, 500}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
