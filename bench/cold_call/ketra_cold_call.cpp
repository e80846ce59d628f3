// The first call of KGO in a fresh process: the soft-clay pipe pile (101
// nodes, ten load cases) run once in each of several child processes, each
// forked from a parent that never called the engine, so that every call
// meets the engine's state as a newly loaded library does.
//   ketra_cold_call [PROCESSES]
// Prints the time of each call and the least and the middle of them.
#include "run/kgo.h"
#include "soft_clay_pipe_pile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Interface_Version = 8006;
constexpr int Decimal_Point_Mode = 1;

void Write_File(const std::filesystem::path& p, const std::string& c_Bytes) {
    std::ofstream(p, std::ios::binary) << c_Bytes;
}

// Runs one call in a child process; returns its time in microseconds, or a
// negative number when the child failed or the run did not end normally.
double fn_One_Cold_Call(const std::filesystem::path& p_Dir) {
    int fd[2];
    if (pipe(fd) != 0) return -1.0;
    const pid_t pid = fork();
    if (pid < 0) return -1.0;
    if (pid == 0) {
        close(fd[0]);
        std::filesystem::current_path(p_Dir);
        const auto t0 = std::chrono::steady_clock::now();
        const int i_Status = KGO(Interface_Version, Decimal_Point_Mode);
        const auto t1 = std::chrono::steady_clock::now();
        double rd_Us = std::chrono::duration<double, std::micro>(t1 - t0).count();
        if (i_Status != 0) rd_Us = -1.0;
        if (write(fd[1], &rd_Us, sizeof rd_Us) != sizeof rd_Us) _exit(1);
        _exit(0);
    }
    close(fd[1]);
    double rd_Us = -1.0;
    if (read(fd[0], &rd_Us, sizeof rd_Us) != sizeof rd_Us) rd_Us = -1.0;
    close(fd[0]);
    int i_Wait = 0;
    waitpid(pid, &i_Wait, 0);
    return rd_Us;
}

}  // namespace

int main(int argc, char** argv) {
    const int i_Processes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const std::filesystem::path p_Dir =
        std::filesystem::temp_directory_path() / ("ketra_cold_call_" + std::to_string(getpid()));
    std::filesystem::create_directories(p_Dir);
    Write_File(p_Dir / "NAMES.DAT", "pile.inp\npile.out\npile.plt\npile.msg\n");
    Write_File(p_Dir / "M_vs_EI_report_names.txt", "");
    Write_File(p_Dir / "pile.inp", ketra_bench::fn_Soft_Clay_Pipe_Pile_Input(100, 10));

    std::vector<double> rd_Times;
    for (int k = 0; k < i_Processes; ++k) {
        const double rd_Us = fn_One_Cold_Call(p_Dir);
        if (rd_Us < 0.0) {
            std::fprintf(stderr, "ketra_cold_call: the run failed in process %d\n", k + 1);
            std::filesystem::remove_all(p_Dir);
            return 1;
        }
        rd_Times.push_back(rd_Us);
        std::printf("process %3d: first call %10.1f us\n", k + 1, rd_Us);
    }
    std::filesystem::remove_all(p_Dir);
    std::sort(rd_Times.begin(), rd_Times.end());
    std::printf("soft-clay pipe pile, 101 nodes, 10 load cases, first call in a fresh process:\n");
    std::printf("  least %.1f us, middle %.1f us over %d processes\n", rd_Times.front(),
                rd_Times[rd_Times.size() / 2], i_Processes);
    return 0;
}
