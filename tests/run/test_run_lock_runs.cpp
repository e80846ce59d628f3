// Whole runs under the run lock of their folder. A lock that the host holds
// on NAMES.DAT (the run's own process, or one it descends from, as "flock
// NAMES.DAT ketra ." leaves it) lets the run go on at once, and is still
// held, in its mode, afterwards. A lock of another process (a run of the
// folder that is still going, a process that is stopped, a process that the
// host started) is waited for, once the run has said so and named the
// process. A holder that cannot be told apart from the host refuses the run
// with every file as it was, and a file system that gives no lock leaves the
// run unlocked.
#include "support/example_run.h"
#include "support/reader_harness.h"
#include "support/run_driver.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using ketra_test::fn_Contains;
using ketra_test::fn_Whole_Output;
using ketra_test::Run_Folder;

namespace {

constexpr const auto& Output_Names = ketra_test::Example_Output_Names;

// A process apart from the run that takes the run lock of the folder: a
// child of the test, so neither the run's own process nor one it descends
// from. It holds the lock for a while and ends, or stops itself while
// holding it, as a run that is stuck does.
class Lock_Holder {
public:
    enum class Then { Hold, End_After_Hold, Stop };
    Lock_Holder(const Run_Folder& D, Then What, int i_Hold_Milliseconds = 0) {
        int fd_Pipe[2];
        if (::pipe(fd_Pipe) != 0) return;
        const std::string c_Names = (D.Path() / "NAMES.DAT").string();
        i_Process_ = ::fork();
        if (i_Process_ == 0) {
            ::close(fd_Pipe[0]);
            const int fd = ::open(c_Names.c_str(), O_RDONLY | O_CLOEXEC);
            const char c_Held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!::write(fd_Pipe[1], &c_Held, 1);
            if (What == Then::Stop) ::raise(SIGSTOP);
            if (What == Then::Hold) {
                for (;;) ::pause();
            }
            const timespec t{i_Hold_Milliseconds / 1000, (i_Hold_Milliseconds % 1000) * 1000000L};
            ::nanosleep(&t, nullptr);
            ::_exit(0);
        }
        ::close(fd_Pipe[1]);
        char c_Held = 'n';
        b_Holds_ = i_Process_ > 0 && ::read(fd_Pipe[0], &c_Held, 1) == 1 && c_Held == 'y';
        ::close(fd_Pipe[0]);
    }
    ~Lock_Holder() { End(); }
    Lock_Holder(const Lock_Holder&) = delete;
    Lock_Holder& operator=(const Lock_Holder&) = delete;

    bool Holds() const { return b_Holds_; }
    int Process() const { return i_Process_; }
    // Ends the holder now, wherever it is.
    void End() {
        if (i_Process_ <= 0) return;
        ::kill(i_Process_, SIGKILL);
        ::waitpid(i_Process_, nullptr, 0);
        i_Process_ = -1;
    }

private:
    int i_Process_ = -1;
    bool b_Holds_ = false;
};

// True when another open of the folder's NAMES.DAT can take a lock of the
// kind now (and lets it go again).
bool fn_Lock_Free(const Run_Folder& D, int i_Kind) {
    const int fd = ::open((D.Path() / "NAMES.DAT").c_str(), O_RDONLY | O_CLOEXEC);
    const bool b_Free = fd >= 0 && ::flock(fd, i_Kind | LOCK_NB) == 0;
    if (fd >= 0) ::close(fd);
    return b_Free;
}

std::string fn_Waiting_Notice(int i_Process) {
    return "Waiting for another run of this folder (process " + std::to_string(i_Process) +
           ") to end: it holds the lock of NAMES.DAT.";
}

// True where the row may run here: a row that starts the run in a
// namespace of processes of its own, with its own /proc, needs a machine
// that lets it (asked once), and is skipped with a word elsewhere. Such
// rows end the run with SIGKILL should it ever wait: the first process of
// a namespace takes no other signal from outside it, and unshare passes
// none on.
bool fn_Row_Runs_Here(bool b_Needs_Namespaces, const char* c_Case) {
    static const bool b_Namespaces_Allowed =
        std::system("unshare -pf --kill-child --mount-proc true >/dev/null 2>&1") == 0;
    if (!b_Needs_Namespaces || b_Namespaces_Allowed) return true;
    std::printf("[ SKIPPED ROW ] %s: no namespace of processes can be made here\n", c_Case);
    return false;
}

void Expect_Whole_Outputs(const Run_Folder& D) {
    for (const std::string_view c : Output_Names) EXPECT_TRUE(fn_Whole_Output(D.Path() / c, c));
}

void Expect_Old_Outputs(const Run_Folder& D) {
    for (const std::string_view c : Output_Names) EXPECT_EQ(D.Read(c), "earlier " + std::string(c) + "\r\n") << c;
}

// The host holds the lock: the run goes on at once (a run that waited
// would say so, and "timeout" would end one that waits for ever), and the
// host's lock is still held afterwards in its mode.
TEST(Run_File_Lock, ALockTheHostHoldsIsNotWaitedFor) {
    ASSERT_FALSE(ketra_test::fn_Reference_Outputs().empty());
    struct Row {
        const char* c_Case;
        std::string c_Command;  // run in the folder
        std::vector<std::string> c_Also;  // more words the command prints
        bool b_Needs_Namespaces = false;
    };
    const Row Rows[] = {
        {"flock NAMES.DAT ketra .", "timeout 30 flock NAMES.DAT {ketra} .", {}},
        {"flock -o: the parent alone holds it", "timeout 30 flock -o NAMES.DAT {ketra} .", {}},
        {"flock -s: a shared lock", "timeout 30 flock -s NAMES.DAT {ketra} .", {}},
        {"flock NAMES.DAT sh -c 'ketra .': the grandparent's, held afterwards",
         "timeout 30 flock NAMES.DAT sh -c '{ketra} . && { flock -n -s NAMES.DAT true; echo shared=$?; "
         "flock -n NAMES.DAT true; echo exclusive=$?; }'",
         {"shared=1", "exclusive=1"}},
        {"flock -s NAMES.DAT sh -c 'ketra .': still shared afterwards",
         "timeout 30 flock -s NAMES.DAT sh -c '{ketra} . && { flock -n -s NAMES.DAT true; echo shared=$?; "
         "flock -n NAMES.DAT true; echo exclusive=$?; }'",
         {"shared=0", "exclusive=1"}},
        {"taken through the shell's open by a process that has ended", "( flock 9 && timeout 30 {ketra} . ) 9<NAMES.DAT",
         {}},
        {"held by the parent's open alone, its taker ended",
         "( flock 9 && timeout 30 {ketra} . 9<&- ; flock -n NAMES.DAT true; echo exclusive=$? ) 9<NAMES.DAT",
         {"exclusive=1"}},
        {"flock -o, where /proc hides the first process of the system",
         "timeout 30 flock -o NAMES.DAT env " + ketra_test::fn_Refusing_Environment("") +
             " KETRA_REFUSE_OPEN=/proc/1/stat:EACCES {ketra} .",
         {}},
        {"the run in a namespace of processes of its own, through its own descriptor",
         "timeout -s KILL 30 flock NAMES.DAT unshare -pf --kill-child --mount-proc {ketra} .", {}, true},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Case);
        if (!fn_Row_Runs_Here(R.b_Needs_Namespaces, R.c_Case)) continue;
        Run_Folder D("run_lock_host");
        ketra_test::Write_Example_Run(D);
        ketra_test::Write_Old_Outputs(D);
        const ketra_test::Driver_Result Res = ketra_test::fn_Run_Shell("cd " + D.Path().string() + " && " + R.c_Command);
        EXPECT_TRUE(fn_Contains(Res.c_Output, "ketra: status 0: the analysis ended normally")) << Res.c_Output;
        EXPECT_FALSE(fn_Contains(Res.c_Output, "Waiting")) << Res.c_Output;
        for (const std::string& c : R.c_Also) EXPECT_TRUE(fn_Contains(Res.c_Output, c)) << c << "\n" << Res.c_Output;
        Expect_Whole_Outputs(D);
        EXPECT_TRUE(fn_Lock_Free(D, LOCK_EX));  // and the host has let it go at its end
    }

    // A program that locks NAMES.DAT and calls the engine in its own process.
    for (const int i_Kind : {LOCK_EX, LOCK_SH}) {
        SCOPED_TRACE(i_Kind == LOCK_EX ? "this process, exclusive" : "this process, shared");
        Run_Folder D("run_lock_host_process");
        ketra_test::Write_Example_Run(D);
        ketra_test::Write_Old_Outputs(D);
        const int fd = ::open((D.Path() / "NAMES.DAT").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(::flock(fd, i_Kind), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(D.Run(), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        Expect_Whole_Outputs(D);
        EXPECT_FALSE(fn_Lock_Free(D, LOCK_EX));
        EXPECT_EQ(fn_Lock_Free(D, LOCK_SH), i_Kind == LOCK_SH);
        ::close(fd);
        EXPECT_TRUE(fn_Lock_Free(D, LOCK_EX));
    }
}

// Another process holds the lock: the run says once that it waits and for
// which process, waits, and then runs as it would have alone.
TEST(Run_File_Lock, ALockOfAnotherProcessIsWaitedForAndNamed) {
    ASSERT_FALSE(ketra_test::fn_Reference_Outputs().empty());
    // Through the driver: the run's first line says that it waits and names
    // the holder; the holder keeps the lock a while longer, and the run
    // changes nothing meanwhile; once the holder has ended the run goes on.
    struct Row {
        const char* c_Case;
        Lock_Holder::Then What;
        bool b_Linked;  // the run's folder has for NAMES.DAT a link to the holder's
    };
    const Row Rows[] = {
        {"a process apart from the run", Lock_Holder::Then::Hold, false},
        {"folders whose NAMES.DAT is one file take turns", Lock_Holder::Then::Hold, true},
        {"a run that is stuck (stopped while it holds the lock)", Lock_Holder::Then::Stop, false},
    };
    for (const Row& W : Rows) {
        SCOPED_TRACE(W.c_Case);
        Run_Folder D("run_lock_other");
        Run_Folder E("run_lock_other_linked");
        ketra_test::Write_Example_Run(D);
        ketra_test::Write_Example_Run(E);
        if (W.b_Linked) {
            std::filesystem::remove(E.Path() / "NAMES.DAT");
            std::filesystem::create_symlink(D.Path() / "NAMES.DAT", E.Path() / "NAMES.DAT");
        }
        const Run_Folder& Run_In = W.b_Linked ? E : D;
        ketra_test::Write_Old_Outputs(Run_In);
        Lock_Holder H(D, W.What);
        ASSERT_TRUE(H.Holds());
        std::FILE* p = ketra_test::fn_Start_Driver(Run_In.Path().string(), "timeout 60");
        ASSERT_NE(p, nullptr);
        std::array<char, 512> c_Line{};
        const std::string c_First =
            std::fgets(c_Line.data(), static_cast<int>(c_Line.size()), p) != nullptr ? c_Line.data() : "";
        EXPECT_EQ(c_First, fn_Waiting_Notice(H.Process()) + "\n");
        const timespec t_Longer{1, 0};
        ::nanosleep(&t_Longer, nullptr);
        Expect_Old_Outputs(Run_In);  // nothing is touched while the run waits
        H.End();
        const ketra_test::Driver_Result R = ketra_test::fn_Finish_Driver(p);
        EXPECT_EQ(R.i_Exit, 0) << c_First << R.c_Output;
        EXPECT_TRUE(fn_Contains(R.c_Output, "ketra: status 0: the analysis ended normally")) << R.c_Output;
        EXPECT_FALSE(fn_Contains(R.c_Output, "Waiting")) << R.c_Output;  // said once
        Expect_Whole_Outputs(Run_In);
    }
    // A process that the host started holds it: the host's child is another
    // run, and the host's own call waits for it.
    {
        Run_Folder D("run_lock_host_child");
        ketra_test::Write_Example_Run(D);
        ketra_test::Write_Old_Outputs(D);
        Lock_Holder H(D, Lock_Holder::Then::End_After_Hold, 1000);
        ASSERT_TRUE(H.Holds());
        // The host's own signals (a timer here, its handler installed
        // without restarting calls) cut the pauses short and change nothing.
        struct sigaction Tick {};
        struct sigaction Before {};
        Tick.sa_handler = [](int) {};
        ::sigaction(SIGALRM, &Tick, &Before);
        const itimerval Every_2_ms{{0, 2000}, {0, 2000}};
        ::setitimer(ITIMER_REAL, &Every_2_ms, nullptr);
        testing::internal::CaptureStderr();
        const int i_Status = D.Run();
        const itimerval Stop{};
        ::setitimer(ITIMER_REAL, &Stop, nullptr);
        ::sigaction(SIGALRM, &Before, nullptr);
        EXPECT_EQ(i_Status, 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), fn_Waiting_Notice(H.Process()) + "\n");
        Expect_Whole_Outputs(D);
        EXPECT_TRUE(fn_Lock_Free(D, LOCK_EX));  // the run let its own lock go at its end
    }
}

// What cannot be judged is not waited for: the run is refused, every file
// as it was. A file system that gives no lock leaves the run unlocked, as
// it always has.
TEST(Run_File_Lock, AHolderThatCannotBeToldFromTheHostRefusesTheRun) {
    ASSERT_FALSE(ketra_test::fn_Reference_Outputs().empty());
    const std::string c_Refused =
        "NAMES.DAT is locked by a process that this run cannot tell apart from its host:\n";
    struct Row {
        const char* c_Case;
        bool b_Other_Holder;     // a process apart from the run holds the lock
        std::string c_Command;   // run in the folder
        std::string c_Reason;    // the refusal's reason; "" for a run that ends normally
        bool b_Needs_Namespaces = false;
    };
    const std::string c_Preload = ketra_test::fn_Refusing_Environment("");
    const Row Rows[] = {
        {"the table of locks cannot be read", true,
         "timeout 30 env " + c_Preload + " KETRA_REFUSE_OPEN=/proc/locks:EACCES {ketra} .",
         "The system's table of locks (/proc/locks) cannot be read."},
        {"nothing of /proc can be read, the host holds the lock", false,
         "timeout 30 flock NAMES.DAT env " + c_Preload + " KETRA_REFUSE_OPEN=/proc/:EACCES {ketra} .",
         "The system's table of locks (/proc/locks) cannot be read."},
        {"/proc hides a process that the run descends from", true,
         "timeout 30 env " + c_Preload + " KETRA_REFUSE_OPEN=/proc/1/stat:EACCES {ketra} .",
         "The processes that this run descends from cannot all be found in /proc."},
        {"the holder lives in another namespace of processes", true, "timeout -s KILL 30 unshare -pf --kill-child --mount-proc {ketra} .",
         "It is held by a process that this run cannot see.", true},
        {"the host holds it from another namespace of processes", false,
         "timeout -s KILL 30 flock -o NAMES.DAT unshare -pf --kill-child --mount-proc {ketra} .",
         "It is held by a process that this run cannot see.", true},
        {"a file system that gives no lock on a file open for reading", true,
         "timeout 30 env " + ketra_test::fn_Refusing_Environment("flock=1+:EBADF") + " {ketra} .",
         ""},
        {"a file system without locks", true,
         "timeout 30 env " + ketra_test::fn_Refusing_Environment("flock=1+:ENOLCK") + " {ketra} .",
         ""},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Case);
        if (!fn_Row_Runs_Here(R.b_Needs_Namespaces, R.c_Case)) continue;
        Run_Folder D("run_lock_unknown");
        ketra_test::Write_Example_Run(D);
        ketra_test::Write_Old_Outputs(D);
        std::optional<Lock_Holder> H;
        if (R.b_Other_Holder) {
            H.emplace(D, Lock_Holder::Then::Hold);
            ASSERT_TRUE(H->Holds());
        }
        const ketra_test::Driver_Result Res = ketra_test::fn_Run_Shell("cd " + D.Path().string() + " && " + R.c_Command);
        EXPECT_FALSE(fn_Contains(Res.c_Output, "Waiting")) << Res.c_Output;
        if (R.c_Reason.empty()) {
            EXPECT_EQ(Res.i_Exit, 0) << Res.c_Output;
            Expect_Whole_Outputs(D);
        } else {
            EXPECT_EQ(Res.i_Exit, 1) << Res.c_Output;
            EXPECT_TRUE(fn_Contains(Res.c_Output, "**** Runtime Error No. 7 ****\n\n" + c_Refused + R.c_Reason + "\n"))
                << Res.c_Output;
            EXPECT_TRUE(fn_Contains(Res.c_Output, "No file of the run was changed.")) << Res.c_Output;
            Expect_Old_Outputs(D);
        }
    }
}

}  // namespace
