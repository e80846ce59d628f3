// Cost of one whole run through the command-line driver, started as a host
// starts it: a process of its own, its output streams sent to the null
// device. The example's old report, plot and runtime message file hold
// range(0) bytes of filler, made again before each run outside the timing;
// the driver's look at the old outputs must not grow with their size.
// KETRA_BENCH_DRIVER names another driver to time (that of an older build).
#include "support/run_folder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

const char* fn_Driver_Path() {
    const char* c_Path = std::getenv("KETRA_BENCH_DRIVER");
    return c_Path != nullptr && *c_Path != '\0' ? c_Path : KETRA_CLI_PATH;
}

// Runs the driver on the folder and waits for it; its exit code, -1 when it
// could not be started or did not exit by itself.
int fn_Driver_Exit(const char* c_Driver, const std::string& c_Dir) {
    posix_spawn_file_actions_t Actions;
    ::posix_spawn_file_actions_init(&Actions);
    ::posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&Actions, 1, 2);
    std::string c_Program = c_Driver;
    std::string c_Folder = c_Dir;
    std::array<char*, 3> c_Arguments = {c_Program.data(), c_Folder.data(), nullptr};
    pid_t i_Child = 0;
    const int i_Spawned = ::posix_spawn(&i_Child, c_Driver, &Actions, nullptr, c_Arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&Actions);
    if (i_Spawned != 0) return -1;
    int i_Wait = 0;
    while (::waitpid(i_Child, &i_Wait, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(i_Wait) ? WEXITSTATUS(i_Wait) : -1;
}

void BM_Driver_Run_Over_Old_Outputs(benchmark::State& state) {
    const std::filesystem::path p_Example = std::filesystem::path(KETRA_EXAMPLES_DIR) / "pipe_in_soft_clay";
    ketra_test::Run_Folder D("bench_driver");
    std::filesystem::copy(p_Example, D.Path(), std::filesystem::copy_options::recursive |
                                                   std::filesystem::copy_options::overwrite_existing);
    // Lines of text, as an old report holds.
    std::string c_Filler;
    const std::string c_Line = "old output of an earlier run, kept as filler of a fixed size\r\n";
    while (c_Filler.size() < static_cast<std::size_t>(state.range(0))) c_Filler += c_Line;
    c_Filler.resize(static_cast<std::size_t>(state.range(0)));
    const char* c_Driver = fn_Driver_Path();
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* c_Old :
             {"pipe_in_soft_clay_report.txt", "pipe_in_soft_clay_plot.txt", "pipe_in_soft_clay_messages.txt"}) {
            D.Write(c_Old, c_Filler);
        }
        state.ResumeTiming();
        if (fn_Driver_Exit(c_Driver, D.Path().string()) != 0) {
            state.SkipWithError("the example did not end normally through the driver");
            break;
        }
    }
}
BENCHMARK(BM_Driver_Run_Over_Old_Outputs)
    ->Arg(100 * 1024)
    ->Arg(50 * 1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
