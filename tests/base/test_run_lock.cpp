// Who holds the run lock of a folder, judged from what the system shows:
// the host (this process or one it descends from) lets the run go on at
// once, another process is waited for, and a holder that cannot be told
// apart from the host refuses the run.
#include "base/run_lock.h"

#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

TEST(Run_Lock, HoldersAreJudgedFromTheLockTableAndTheDescriptorsOfTheChain) {
    // The run is process 100, started by 50, started by 1.
    const std::vector<int> Chain = {100, 50, 1};
    // Each row hands fn_Judge_Run_Lock a fixed Run_Lock_Evidence, so no process or file is
    // touched. The second field lists the takers, each as a process number with a living flag, and
    // 0 stands for a process that cannot be seen.
    struct Row {
        const char* c_Case;
        Run_Lock_Evidence E;
        Run_Lock_Holder Holder;
        int i_Process;
        Run_Lock_Doubt Doubt;
    };
    // A living taker in the chain gives Host even when the chain is not followed to its end, and
    // so does a row whose last flag is set. A living outsider gives Other with its number unless
    // the chain is unfinished. An ended taker with no chain open gives Other with 0, or Unknown
    // when the fifth field is false. A taker numbered 0, or an empty list, gives Hidden_Process.
    const Row Rows[] = {
        {"an open of the parent holds it, its taker has ended", {true, {{400, false}}, Chain, true, true, true},
         Run_Lock_Holder::Host, 0, Run_Lock_Doubt::None},
        {"the parent took it", {true, {{50, true}}, Chain, true, true, false}, Run_Lock_Holder::Host, 0,
         Run_Lock_Doubt::None},
        {"the run's own process took it", {true, {{100, true}}, Chain, true, false, false}, Run_Lock_Holder::Host, 0,
         Run_Lock_Doubt::None},
        {"shared with the host and another process", {true, {{700, true}, {50, true}}, Chain, true, true, false},
         Run_Lock_Holder::Host, 0, Run_Lock_Doubt::None},
        {"the table cannot be read, but an open of the chain holds it", {false, {}, Chain, true, false, true},
         Run_Lock_Holder::Host, 0, Run_Lock_Doubt::None},
        {"another living process", {true, {{700, true}}, Chain, true, false, false}, Run_Lock_Holder::Other, 700,
         Run_Lock_Doubt::None},
        {"the first living taker is named", {true, {{600, false}, {700, true}}, Chain, true, true, false},
         Run_Lock_Holder::Other, 700, Run_Lock_Doubt::None},
        {"its taker has ended, and no open of the chain holds it", {true, {{400, false}}, Chain, true, true, false},
         Run_Lock_Holder::Other, 0, Run_Lock_Doubt::None},
        {"its taker has ended, and an ancestor could not be read", {true, {{400, false}}, Chain, true, false, false},
         Run_Lock_Holder::Unknown, 0, Run_Lock_Doubt::Unread_Ancestors},
        {"the table cannot be read", {false, {}, Chain, true, true, false}, Run_Lock_Holder::Unknown, 0,
         Run_Lock_Doubt::No_Lock_Table},
        {"a process of another namespace", {true, {{0, false}}, Chain, true, true, false}, Run_Lock_Holder::Unknown, 0,
         Run_Lock_Doubt::Hidden_Process},
        {"a hidden process beside a living one", {true, {{700, true}, {0, false}}, Chain, true, true, false},
         Run_Lock_Holder::Unknown, 0, Run_Lock_Doubt::Hidden_Process},
        {"another living process, and the chain not followed to its end", {true, {{700, true}}, Chain, false, false, false},
         Run_Lock_Holder::Unknown, 0, Run_Lock_Doubt::Unknown_Ancestors},
        {"the parent took it, and the chain not followed to its end", {true, {{50, true}}, Chain, false, false, false},
         Run_Lock_Holder::Host, 0, Run_Lock_Doubt::None},
        {"no lock of this system (another machine's)", {true, {}, Chain, true, true, false}, Run_Lock_Holder::Unknown, 0,
         Run_Lock_Doubt::Hidden_Process},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Case);
        const Run_Lock_Look L = fn_Judge_Run_Lock(R.E);
        EXPECT_EQ(L.Holder, R.Holder);
        EXPECT_EQ(L.i_Process, R.i_Process);
        EXPECT_EQ(L.Doubt, R.Doubt);
        // No judged row reports the lock as taken.
        EXPECT_FALSE(L.b_Locked);
    }
}

// A look from this process: a lock of another open of this process is the
// host's, and is left as it was.
TEST(Run_Lock, ALookTakesAFreeLockAndLeavesTheHostsAsItWas) {
    ketra_test::Run_Folder D("run_lock_look");
    // The run lock is opened on this file's path.
    D.Write("NAMES.DAT", "pile.inp\npile.out\npile.plt\npile.msg\n");
    const std::string c_Names = (D.Path() / "NAMES.DAT").string();
    struct Row {
        const char* c_Case;
        int i_Host_Lock;  // 0: none
        Run_Lock_Holder Holder;
        bool b_Locked;
    };
    const Row Rows[] = {
        {"free", 0, Run_Lock_Holder::None, true},
        {"held by this process, exclusive", LOCK_EX, Run_Lock_Holder::Host, false},
        {"held by this process, shared", LOCK_SH, Run_Lock_Holder::Host, false},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Case);
        // fd_Host is a separate open of the same file by this process. flock locks belong to an
        // open, so the look's own open cannot share an exclusive lock with it, yet the look still
        // reports Host.
        const int fd_Host = ::open(c_Names.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd_Host, 0);
        if (R.i_Host_Lock != 0) ASSERT_EQ(::flock(fd_Host, R.i_Host_Lock | LOCK_NB), 0);
        int fd = fn_Open_Run_Lock(c_Names);
        // A descriptor above 2 cannot be a standard stream.
        ASSERT_GT(fd, 2);
        // A free lock is taken by the look, while a lock held by the host is left untaken.
        const Run_Lock_Look L = fn_Look_At_Run_Lock(fd);
        EXPECT_EQ(L.Holder, R.Holder);
        EXPECT_EQ(L.b_Locked, R.b_Locked);
        // Release_Run_Lock takes fd by reference and sets it to -1.
        Release_Run_Lock(fd);
        EXPECT_EQ(fd, -1);
        // The host's lock is held as before, in its mode.
        const int fd_Other = ::open(c_Names.c_str(), O_RDONLY | O_CLOEXEC);
        // A third open probes what is left. An exclusive try succeeds only when the host held
        // nothing, which shows the look's lock was released. A shared try fails only under the
        // host's exclusive lock, which shows the host's lock kept its mode.
        EXPECT_EQ(::flock(fd_Other, LOCK_EX | LOCK_NB) == 0, R.i_Host_Lock == 0);
        ::flock(fd_Other, LOCK_UN);
        EXPECT_EQ(::flock(fd_Other, LOCK_SH | LOCK_NB) == 0, R.i_Host_Lock != LOCK_EX);
        ::close(fd_Other);
        ::close(fd_Host);
    }
}

}  // namespace
