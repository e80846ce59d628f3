// Cost of whole runs of the engine.
#include "support/run_folder.h"

#include <benchmark/benchmark.h>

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
