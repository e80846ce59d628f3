// Whole runs whose outputs cannot all be replaced by a new file renamed over
// the old one: a file bound over an output's name, a file system without a
// free file number, a rename that the system refuses. Each output is then
// cut in place and written through its own name, and the run ends as it
// would have with new files. Two runs started at once in one folder never
// leave a run that reports success with outputs that are not whole; a limit
// of file size stops the run with its error and leaves the process living;
// a report of the list that cannot be made says why.
#include "support/example_run.h"
#include "support/reader_harness.h"
#include "support/run_driver.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using ketra_test::fn_Contains;
using ketra_test::fn_Reference_Outputs;
using ketra_test::fn_Whole_Output;
using ketra_test::Write_Example_Run;
using ketra_test::Write_Old_Outputs;
using ketra_test::Run_Folder;
namespace fs = std::filesystem;

namespace {

constexpr const auto& Output_Names = ketra_test::Example_Output_Names;

// Mounts a small file system at the folder, with room for i_Files files.
bool fn_Mount_Small_File_System(const fs::path& p, int i_Files) {
    fs::create_directories(p);
    const std::string c_Options = "size=4m,nr_inodes=" + std::to_string(i_Files);
    return ::mount("tmpfs", p.c_str(), "tmpfs", 0, c_Options.c_str()) == 0;
}

// Fills the folder's file system with empty files until it has no free file
// number left, then frees i_Free of them again.
void Fill_File_Numbers(const fs::path& p, int i_Free) {
    int n = 0;
    for (;; ++n) {
        const int fd = ::open((p / ("filler_" + std::to_string(n))).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        if (fd < 0) {
            EXPECT_EQ(errno, ENOSPC);
            break;
        }
        ::close(fd);
    }
    for (int k = 1; k <= i_Free && k <= n; ++k) fs::remove(p / ("filler_" + std::to_string(n - k)));
}

TEST(Run_File_Replacement, OutputsThatCannotBeRenamedOverAreWrittenThroughTheirNames) {
    ASSERT_FALSE(fn_Reference_Outputs().empty());
    struct Case {
        std::string_view c_Why;
        std::string c_Outputs_In;  // the folder of the report, plot and message file
        std::string c_Reports_In;  // the folder of the reports of the list
        // The free file numbers of a small file system at full/ once the old
        // outputs are written, or -1 for none.
        int i_Free_File_Numbers;
        // Binds a file over the output of this name ("" for none).
        std::string c_Bound;
    };
    const Case cases[] = {
        {"a file bound over the report", "", "", -1, "pile.out"},
        {"a file bound over the plot", "", "", -1, "pile.plt"},
        {"a file bound over the runtime message file", "", "", -1, "pile.msg"},
        {"a file bound over a report of the list", "", "", -1, "mc_1.txt"},
        {"outputs and reports of the list on a file system without a free file number", "full/", "full/", 0, ""},
        {"outputs and reports of the list on a file system with one free file number", "full/", "full/", 1, ""},
        {"only the reports of the list on a file system without a free file number", "", "full/", 0, ""},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("replacement_cut");
        Write_Example_Run(D, C.c_Outputs_In, C.c_Reports_In);
        bool b_Here = C.i_Free_File_Numbers < 0 || fn_Mount_Small_File_System(D.Path() / "full", 64);
        Write_Old_Outputs(D, C.c_Outputs_In, C.c_Reports_In);
        if (b_Here && C.i_Free_File_Numbers >= 0) Fill_File_Numbers(D.Path() / "full", C.i_Free_File_Numbers);
        const fs::path p_Bound = D.Path() / C.c_Bound;
        const fs::path p_Host = D.Path() / ("host_" + C.c_Bound);
        if (b_Here && !C.c_Bound.empty()) {
            D.Write("host_" + C.c_Bound, "the host's file\r\n");
            b_Here = ::mount(p_Host.c_str(), p_Bound.c_str(), nullptr, MS_BIND, nullptr) == 0;
        }
        if (b_Here) {
            EXPECT_EQ(D.Run(), 0);
            for (const std::string_view c : Output_Names) {
                const std::string c_In = c.starts_with("mc_") ? C.c_Reports_In : C.c_Outputs_In;
                // The file bound over a name is the host's own file, which
                // holds the output written through that name.
                EXPECT_TRUE(fn_Whole_Output(c == C.c_Bound ? p_Host : D.Path() / (c_In + std::string(c)), c));
            }
        } else {
            std::printf("[ SKIPPED ROW ] %s: not allowed here\n", std::string(C.c_Why).c_str());
        }
        if (!C.c_Bound.empty()) ::umount2(p_Bound.c_str(), MNT_DETACH);
        if (C.i_Free_File_Numbers >= 0) ::umount2((D.Path() / "full").c_str(), MNT_DETACH);
    }
}

// A rename that the system refuses at the start, for the first output or a
// later one, falls back to the cut of the old file in place: the run ends
// normally with every output whole. Only where the cut is refused too does
// the run stop, with every file as it was when nothing had been put in
// place yet.
TEST(Run_File_Replacement, ARenameThatTheSystemRefusesFallsBackToACut) {
    ASSERT_FALSE(fn_Reference_Outputs().empty());
    struct Case {
        std::string_view c_Refusals;
        int i_Exit;
        std::string c_Text;   // in what the driver wrote
        bool b_Files_Kept;    // every file as it was
    };
    const Case cases[] = {
        {"renameat=1", 0, "ketra: status 0: the analysis ended normally", false},
        {"renameat=2", 0, "ketra: status 0: the analysis ended normally", false},
        {"renameat=1+:EXDEV", 0, "ketra: status 0: the analysis ended normally", false},
        {"renameat=1,ftruncate=1:EIO", 1,
         "The output report file could not be replaced:\npile.out\nDevice or resource busy.\nNo file of the run was "
         "changed.",
         true},
        {"renameat=2,ftruncate=1:EIO", 1,
         "The plot output file could not be replaced:\npile.plt\nDevice or resource busy.\nThe system refused a step "
         "that every test before allowed, after the output report file had\nbeen emptied for this run.",
         false},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Refusals);
        Run_Folder D("replacement_refused");
        Write_Example_Run(D);
        Write_Old_Outputs(D, "", "");
        std::map<std::string, std::string> Before;
        for (const auto& E : fs::directory_iterator(D.Path())) {
            Before[E.path().filename().string()] = ketra_test::fn_Read_File(E.path());
        }
        const ketra_test::Driver_Result R =
            ketra_test::fn_Run_Driver(D.Path().string(), ketra_test::fn_Refusing_Environment(C.c_Refusals));
        EXPECT_EQ(R.i_Exit, C.i_Exit) << R.c_Output;
        EXPECT_TRUE(fn_Contains(R.c_Output, C.c_Text)) << R.c_Output;
        std::map<std::string, std::string> After;
        for (const auto& E : fs::directory_iterator(D.Path())) {
            After[E.path().filename().string()] = ketra_test::fn_Read_File(E.path());
        }
        if (C.b_Files_Kept) EXPECT_TRUE(After == Before);
        if (C.i_Exit == 0) {
            for (const std::string_view c : Output_Names) EXPECT_TRUE(fn_Whole_Output(D.Path() / c, c));
            EXPECT_EQ(After.size(), Before.size());  // no passing file is left
        }
    }
}

// Two runs started together whose outputs are there already. In one folder
// the second waits for the first, and both end normally. In two folders
// whose NAMES.DAT name the same outputs, the run that meets the other's
// outputs is refused before it changes a file. Either way a run that ends
// normally leaves every output whole.
TEST(Run_File_Replacement, TwoRunsAtOnceLeaveWholeOutputs) {
    ASSERT_FALSE(fn_Reference_Outputs().empty());
#if defined(__SANITIZE_ADDRESS__)
    constexpr int Rounds = 30;
#else
    constexpr int Rounds = 150;
#endif
    for (const bool b_Two_Folders : {false, true}) {
        SCOPED_TRACE(b_Two_Folders ? "two folders that share their outputs" : "one folder");
        Run_Folder D("replacement_together");
        Run_Folder E("replacement_together_other");
        Write_Example_Run(D);
        Write_Old_Outputs(D, "", "");
        // The second folder names the first folder's outputs.
        Write_Example_Run(E, D.Path().string() + "/", D.Path().string() + "/");
        const Run_Folder& Second = b_Two_Folders ? E : D;
        int i_Refused = 0;
        int i_Both_Ended = 0;
        for (int k = 0; k < Rounds; ++k) {
            SCOPED_TRACE("round " + std::to_string(k));
            std::map<std::string, std::string> Before;
            for (const std::string_view c : Output_Names) Before[std::string(c)] = D.Read(c);
            std::FILE* p_A = ketra_test::fn_Start_Driver(D.Path().string());
            std::FILE* p_B = ketra_test::fn_Start_Driver(Second.Path().string());
            const std::array<ketra_test::Driver_Result, 2> R = {ketra_test::fn_Finish_Driver(p_A),
                                                                ketra_test::fn_Finish_Driver(p_B)};
            bool b_Any_Ended = false;
            for (const ketra_test::Driver_Result& r : R) {
                if (r.i_Exit == 0) {
                    b_Any_Ended = true;
                    continue;
                }
                // The only other way a run may end here: refused, having
                // changed nothing, and only where the folders differ.
                EXPECT_TRUE(b_Two_Folders) << r.c_Output;
                EXPECT_EQ(r.i_Exit, 1) << r.c_Output;
                EXPECT_TRUE(fn_Contains(r.c_Output, "is being written by another run, or another process changed it"))
                    << r.c_Output;
                EXPECT_TRUE(fn_Contains(r.c_Output, "No file of the run was changed.")) << r.c_Output;
                ++i_Refused;
            }
            if (R[0].i_Exit == 0 && R[1].i_Exit == 0) ++i_Both_Ended;
            for (const std::string_view c : Output_Names) {
                if (b_Any_Ended) {
                    EXPECT_TRUE(fn_Whole_Output(D.Path() / c, c));
                } else {
                    EXPECT_EQ(D.Read(c), Before[std::string(c)]) << c;
                }
            }
            if (HasFailure()) break;
        }
        // Nothing is left beside the outputs.
        for (const auto& F : fs::directory_iterator(D.Path())) {
            EXPECT_FALSE(F.path().filename().string().starts_with(".ketra-")) << F.path();
        }
        std::printf("two runs at once (%s): %d rounds, %d refused runs, %d rounds where both ended normally\n",
                    b_Two_Folders ? "two folders" : "one folder", Rounds, i_Refused, i_Both_Ended);
    }
}

// What a run in a child process under a limit of file size reports to its
// parent: its status, and whether the signal mask, the disposition of
// SIGXFSZ and its pending signals were as before the call.
struct Limited_Run {
    int i_Status = 0;
    int b_Mask_Kept = 0;
    int b_Disposition_Kept = 0;
    int b_None_Pending = 0;
};

TEST(Run_File_Replacement, AFileSizeLimitStopsTheRunWithAnError) {
    constexpr rlim_t Limit_Bytes = 32 * 1024;  // the example's report is several times larger
    // In the host's own process.
    {
        Run_Folder D("replacement_size_limit");
        Write_Example_Run(D);
        int fd_Pipe[2];
        ASSERT_EQ(::pipe(fd_Pipe), 0);
        const pid_t i_Child = ::fork();
        ASSERT_GE(i_Child, 0);
        if (i_Child == 0) {
            ::close(fd_Pipe[0]);
            const rlimit Limit{Limit_Bytes, Limit_Bytes};
            ::setrlimit(RLIMIT_FSIZE, &Limit);
            sigset_t Mask_Before;
            sigset_t Mask_After;
            struct sigaction Before {};
            struct sigaction After {};
            ::pthread_sigmask(SIG_SETMASK, nullptr, &Mask_Before);
            ::sigaction(SIGXFSZ, nullptr, &Before);
            Limited_Run L;
            L.i_Status = D.Run();
            ::pthread_sigmask(SIG_SETMASK, nullptr, &Mask_After);
            ::sigaction(SIGXFSZ, nullptr, &After);
            sigset_t Pending;
            sigemptyset(&Pending);
            ::sigpending(&Pending);
            L.b_Mask_Kept = sigismember(&Mask_Before, SIGXFSZ) == sigismember(&Mask_After, SIGXFSZ) &&
                            sigismember(&Mask_Before, SIGPIPE) == sigismember(&Mask_After, SIGPIPE);
            L.b_Disposition_Kept = Before.sa_handler == After.sa_handler;
            L.b_None_Pending = sigismember(&Pending, SIGXFSZ) == 0;
            (void)!::write(fd_Pipe[1], &L, sizeof L);
            ::_exit(0);
        }
        ::close(fd_Pipe[1]);
        Limited_Run L;
        const ssize_t n = ::read(fd_Pipe[0], &L, sizeof L);
        ::close(fd_Pipe[0]);
        int i_Wait = 0;
        ::waitpid(i_Child, &i_Wait, 0);
        ASSERT_TRUE(WIFEXITED(i_Wait)) << "the process was ended by signal " << WTERMSIG(i_Wait);
        ASSERT_EQ(n, static_cast<ssize_t>(sizeof L));
        EXPECT_EQ(L.i_Status, 207);
        EXPECT_TRUE(L.b_Mask_Kept);
        EXPECT_TRUE(L.b_Disposition_Kept);
        EXPECT_TRUE(L.b_None_Pending);
        EXPECT_TRUE(fn_Contains(D.Read("pile.msg"), "File too large")) << D.Read("pile.msg");
    }
    // Through the driver, as "ulimit -f" leaves it to the shell's children.
    {
        Run_Folder D("replacement_size_limit_driver");
        Write_Example_Run(D);
        const ketra_test::Driver_Result R =
            ketra_test::fn_Run_Driver(D.Path().string(), "ulimit -f " + std::to_string(Limit_Bytes / 512) + ";");
        EXPECT_EQ(R.i_Exit, 1) << R.c_Output;
        EXPECT_TRUE(fn_Contains(R.c_Output, "ketra: status 207: the analysis stopped on Runtime Error No. 7")) << R.c_Output;
        EXPECT_TRUE(fn_Contains(D.Read("pile.msg"), "File too large")) << D.Read("pile.msg");
    }
}

// A report of the list that cannot be made or written when its curve comes
// stops the run with Runtime Error No. 8 and says why: the system's reason,
// or the other run that holds it.
TEST(Run_File_Replacement, AReportOfTheListThatCannotBeWrittenSaysWhy) {
    struct Case {
        std::string_view c_Why;
        std::function<std::function<void()>(const Run_Folder&)> Prepare;  // gives what undoes it; empty: not here
        std::string c_Outputs_In;
        std::string c_Text;
    };
    const Case cases[] = {
        {"a file system with room for the outputs but not for the report of the list",
         [](const Run_Folder& D) -> std::function<void()> {
             if (!fn_Mount_Small_File_System(D.Path() / "full", 64)) return {};
             Write_Example_Run(D, "full/", "full/");
             // Each name is tried at set-up, while there is room for it; the
             // three outputs made at the start take the last file numbers.
             Fill_File_Numbers(D.Path() / "full", 3);
             return [p = D.Path() / "full"] { ::umount2(p.c_str(), MNT_DETACH); };
         },
         "full/", "The moment-against-curvature report file of section 1, axial thrust no. 1\r\ncould not be "
         "created:\r\nfull/mc_1.txt\r\nNo space left on device.\r\n"},
        {"a report that another run writes",
         [](const Run_Folder& D) -> std::function<void()> {
             D.Write("mc_1.txt", "another run's curve\r\n");
             const int fd = ::open((D.Path() / "mc_1.txt").c_str(), O_RDONLY | O_CLOEXEC);
             EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
             return [fd] { ::close(fd); };
         },
         "", "The moment-against-curvature report file of section 1, axial thrust no. 1\r\ncould not be "
         "created:\r\nmc_1.txt\r\nAnother run is writing this file.\r\n"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("replacement_list_report");
        Write_Example_Run(D);
        const std::function<void()> Undo = C.Prepare(D);
        if (!Undo) {
            std::printf("[ SKIPPED ROW ] %s: not allowed here\n", std::string(C.c_Why).c_str());
            continue;
        }
        testing::internal::CaptureStderr();
        EXPECT_EQ(D.Run(), 208);
        testing::internal::GetCapturedStderr();
        const std::string c_Messages = D.Read(C.c_Outputs_In + "pile.msg");
        EXPECT_TRUE(fn_Contains(c_Messages, C.c_Text)) << c_Messages;
        EXPECT_TRUE(fn_Contains(D.Read(C.c_Outputs_In + "pile.out"), C.c_Text));
        if (C.c_Outputs_In.empty()) EXPECT_EQ(D.Read("mc_1.txt"), "another run's curve\r\n");
        Undo();
    }
}

}  // namespace
