// Cost of writing the results of one load case: the report block (pile-head
// conditions, the node table of 101 nodes, the output summary) and the plot
// records of the nodes, from the results that a whole run of the soft-clay
// pipe pile left in the state. The counter per_field divides the time by the
// number fields written (ten in each table row, six in each plot record).
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "report/load_case_results.h"
#include "soft_clay_pipe_pile.h"
#include "support/run_folder.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Write_Load_Case_Results(benchmark::State& state) {
    constexpr int i_Increments = 100;
    constexpr int i_Cases = 10;
    ketra_test::Run_Folder D("bench_case_tables");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, ketra_bench::fn_Soft_Clay_Pipe_Pile_Input(i_Increments, i_Cases));
    if (D.Run() != 0) {
        state.SkipWithError("the soft-clay pipe pile did not end normally");
        return;
    }
    // The state keeps the last case's results after the run.
    const int L = S.Num_Load_Cases;
    const int i_Passes = S.i_Iteration;
    if (!Files.Report.Open((D.Path() / "case.out").string(), '.') ||
        !Files.Plot.Open((D.Path() / "case.plt").string(), '.')) {
        state.SkipWithError("the files of the benchmark cannot be opened");
        return;
    }
    constexpr int Cases_Per_File = 100;  // the files start again now and then
    int k = 0;
    for (auto _ : state) {
        Write_Load_Case_Results(L, i_Passes);
        if (++k % Cases_Per_File == 0) {
            Files.Report.Rewind();
            Files.Plot.Rewind();
        }
    }
    Files.Report.Close();
    Files.Plot.Close();
    constexpr int Fields_Per_Node = 10 + 6;
    state.counters["per_field"] = benchmark::Counter(
        static_cast<double>(Fields_Per_Node * (i_Increments + 1)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Write_Load_Case_Results)->Unit(benchmark::kMicrosecond);

}  // namespace
