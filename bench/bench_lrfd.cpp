// Cost of a whole LRFD run: the reinforced concrete drilled shaft of the
// examples with twenty load combinations of its dead, live and wind loads.
// Every combination has its own factored thrust, so the section analysis
// computes twenty moment-curvature curves before the twenty load cases.
#include "support/run_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string fn_Twenty_Combinations_Input() {
    std::ifstream in(std::string(KETRA_EXAMPLES_DIR) + "/drilled_shaft_lrfd/drilled_shaft_lrfd.inp");
    std::stringstream s;
    s << in.rdbuf();
    const std::string c_Input = s.str();
    std::string c_Cases = "LRFD FACTORS AND CASES\n20\n";
    for (int i = 1; i <= 20; ++i) {
        // Dead load factors from 0.90 to 1.47, live or wind loads by turns.
        char c_Line[160];
        const double rd_DL = 0.90 + 0.03 * (i - 1);
        const double rd_LL = i % 2 == 1 ? 1.75 : 0.0;
        const double rd_W = i % 2 == 0 ? 1.40 : 0.0;
        std::snprintf(c_Line, sizeof c_Line, "%d %.2f %.2f 0 0 %.2f 0 0 0 0 0 0 0 0 0.75 0.90\n", i, rd_DL, rd_LL,
                      rd_W);
        c_Cases += c_Line;
        c_Cases += "Combination " + std::to_string(i) + "\n";
    }
    return c_Input.substr(0, c_Input.find("LRFD FACTORS AND CASES")) + c_Cases + "END\n";
}

void BM_LRFD_Drilled_Shaft_Twenty_Combinations(benchmark::State& state) {
    ketra_test::Run_Folder D("bench_lrfd");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, fn_Twenty_Combinations_Input());
    // One moment-curvature report file per thrust.
    std::string c_Names;
    for (int k = 1; k <= 20; ++k) c_Names += "shaft_mc_" + std::to_string(k) + ".txt\n";
    D.Write("M_vs_EI_report_names.txt", c_Names);
    if (D.Run() != 0) state.SkipWithError("the LRFD run did not end normally");
    for (auto _ : state) benchmark::DoNotOptimize(D.Run());
}
BENCHMARK(BM_LRFD_Drilled_Shaft_Twenty_Combinations)->Unit(benchmark::kMillisecond);

}  // namespace
