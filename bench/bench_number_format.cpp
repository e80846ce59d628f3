// Cost of one number field: the real-value field of the report tables, the
// ES15.7 field of the plot records and the ES12.4 field of the progress
// lines, over values of the magnitudes a pile analysis prints (a quarter of
// them exact ties).
#include "base/number_format.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::vector<double> fn_Printed_Values() {
    std::vector<double> v;
    for (int k = 0; k < 256; ++k) {
        const double rd_Magnitude = std::pow(10.0, (k % 17) - 8);
        v.push_back((k % 4 == 0 ? 0.125 : 1.0 + 0.37 * std::sin(k)) * rd_Magnitude * (k % 3 == 0 ? -1.0 : 1.0));
    }
    return v;
}

void BM_Format_Real_Value_13(benchmark::State& state) {
    const std::vector<double> v = fn_Printed_Values();
    for (auto _ : state) {
        for (const double x : v) benchmark::DoNotOptimize(fn_Format_Real_Value(x, 13, '.'));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(v.size()));
}
BENCHMARK(BM_Format_Real_Value_13);

void BM_Format_Scientific_15_7(benchmark::State& state) {
    const std::vector<double> v = fn_Printed_Values();
    for (auto _ : state) {
        for (const double x : v) benchmark::DoNotOptimize(fn_Format_Scientific(x, 15, 7, '.'));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(v.size()));
}
BENCHMARK(BM_Format_Scientific_15_7);

void BM_Format_Fixed_12_4(benchmark::State& state) {
    const std::vector<double> v = fn_Printed_Values();
    for (auto _ : state) {
        for (const double x : v) benchmark::DoNotOptimize(fn_Format_Fixed(x, 12, 4, '.'));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(v.size()));
}
BENCHMARK(BM_Format_Fixed_12_4);

}  // namespace
