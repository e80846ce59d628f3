// Cost of one finite-difference solution of the beam-column on springs: the
// banded elimination, the pile-head system and the substitution. The cost
// must grow linearly with the number of nodes.
#include "analysis/fd_solver.h"

#include "base/analysis_state.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// A pile of n nodes with EI and Es varying along it, a distributed load over
// its upper part, an axial load and a shear and moment at the head.
void BM_FD_Solution(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::size_t i_Entries = static_cast<std::size_t>(n) + 1;
    std::vector<double> EI(i_Entries), Es(i_Entries), q(i_Entries);
    for (int j = 1; j <= n; ++j) {
        EI[static_cast<std::size_t>(j)] = 1.0e10 * (1.0 + 0.2 * std::sin(0.01 * j));
        Es[static_cast<std::size_t>(j)] = 1000.0 + 10.0 * j;
        q[static_cast<std::size_t>(j)] = j < n / 10 ? 20.0 : 0.0;
    }
    std::vector<double> a(i_Entries), d(i_Entries), b(i_Entries), g(i_Entries), p(i_Entries);
    std::vector<double> y(i_Entries + 1, 0.0);
    FD_Beam_Column B;
    B.EI = EI;
    B.Es = Es;
    B.q = q;
    B.rd_Increment = 6000.0 / n;
    B.rd_Axial_Load = 1.0e5;
    B.Head.i_Head_BC_Type = 1;
    B.Head.rd_Head_V = 1.0e4;
    B.Head.rd_Head_M = 1.0e6;
    const FD_Band_Coefficients C{a, d, b, g, p};
    {
        FD_Head_System H;
        double rd_Phantom1 = 0.0;
        if (fn_Solve_FD_Band(B, C, H, y, rd_Phantom1).Status != FD_Solve_Status::Solved) {
            state.SkipWithError("the pile of the benchmark has no solution");
            return;
        }
    }
    for (auto _ : state) {
        FD_Head_System H;
        double rd_Phantom1 = 0.0;
        const FD_Pivot_Report R = fn_Solve_FD_Band(B, C, H, y, rd_Phantom1);
        benchmark::DoNotOptimize(R);
        benchmark::DoNotOptimize(y.data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_FD_Solution)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

}  // namespace

namespace {

// One solution pass over the state (Solve_FD_Pass): the gathering of the
// node tables, the solution and the deflections written back, for a pile of
// state.range(0) nodes of one elastic section. The counter per_node is the
// time of a pass divided by the nodes.
void BM_FD_Pass_On_State(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Clear_Analysis_State();
    S.Num_Nodes = n;
    S.Num_Sections = 1;
    S.Section(1).i_Section_Type = i_Type_Elastic;
    for (int j = 1; j <= n; ++j) {
        S.i_Section_of_Node(j) = 1;
        S.EI(j) = 1.0e10 * (1.0 + 0.2 * std::sin(0.01 * j));
        S.Es(j) = 1000.0 + 10.0 * j;
        S.q(j) = j < n / 10 ? 20.0 : 0.0;
    }
    S.rd_Increment = 6000.0 / n;
    S.rd_Axial_Load = 1.0e5;
    S.i_Head_BC_Type = 1;
    S.rd_Head_V = 1.0e4;
    S.rd_Head_M = 1.0e6;
    Solve_FD_Pass(1);
    if (S.IERR > 0) {
        state.SkipWithError("the pile of the benchmark has no solution");
        return;
    }
    for (auto _ : state) {
        Solve_FD_Pass(2);
        benchmark::DoNotOptimize(S.rd_dY_Max);
    }
    state.counters["per_node"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                              benchmark::Counter::kInvert);
    Clear_Analysis_State();
}
BENCHMARK(BM_FD_Pass_On_State)->Arg(100)->Arg(500);

}  // namespace
