// Cost of reading an input data file of about 2,000 lines: 40 soil layers,
// 100 load cases and a distributed-load profile of 17 points for each case.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_reader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string fn_Large_Input() {
    std::string c = "ZIRUVU8\nTITLE\nreading benchmark\n\n\n\n\n"
                    "OPTIONS\nUnits USCS\nUseDistributedLoading ALL\nNumberPileIncrements\n100\n"
                    "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
                    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
                    "SOIL LAYERS\n40\n";
    for (int k = 0; k < 40; ++k) {
        // Layer k spans 2k to 2k+2 ft, so the 40 layers run from 0 to 80 ft; for k = 39 the line
        // reads 78.0 to 80.0.
        c += "1 " + std::to_string(2 * k) + ".0 " + std::to_string(2 * k + 2) + ".0\n";
        c += "50.0 400.0 0.02\n50.0 420.0 0.02\n";
    }
    c += "LOADING\n100\n";
    // Case L takes a shear of 100·L, from 100.0 for the first case to 10000.0 for the last.
    for (int L = 1; L <= 100; ++L) c += std::to_string(L) + " 1 " + std::to_string(100 * L) + ".0 0.0 0.0 1\n";
    for (int L = 1; L <= 100; ++L) {
        c += "17\n";
        // Point j lies at depth 3(j-1) with value 10.0, so each profile runs from 0 to 48.
        for (int j = 1; j <= 17; ++j) c += std::to_string(j) + " " + std::to_string(3 * (j - 1)) + ".0 10.0\n";
    }
    return c + "END\n";
}

void BM_Read_2000_Line_Input(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ketra_bench_read_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string c_Input = fn_Large_Input();
    std::ofstream((dir / "in.inp").string(), std::ios::binary) << c_Input;
    Files.Report.Open((dir / "out.txt").string(), '.');
    Files.Message.Open((dir / "msg.txt").string(), '.');
    int i_Lines = 0;
    for (auto _ : state) {
        // Clearing the state each pass means every read starts from the same empty state.
        Clear_Analysis_State();
        Files.Input.Open((dir / "in.inp").string());
        std::string c_Tag;
        // The tag line is read here, so Read_Input_Data starts on the line after it.
        Files.Input.Read_Line(c_Tag);
        Read_Input_Data();
        i_Lines = Files.Input.Lines_Read();
        Files.Input.Close();
        // Rewinding keeps the report and message files from growing over the passes.
        Files.Report.Rewind();
        Files.Message.Rewind();
        if (S.IERR != 0) state.SkipWithError("the benchmark input was refused");
    }
    // The counter holds the line count of the last pass only.
    state.counters["lines"] = i_Lines;
    Files.Report.Close();
    Files.Message.Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Read_2000_Line_Input)->Unit(benchmark::kMicrosecond);

}  // namespace
