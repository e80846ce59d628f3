// Operating-system services: the path that an open of a name reaches, links
// to files not made yet and links through folders included, and writes to a
// pipe whose reader has gone, which fail without a signal and leave the
// thread's signal mask and the process's signal handling as they were.
#include "base/platform.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <pthread.h>
#include <string>
#include <unistd.h>

using ketra_test::Run_Folder;
namespace fs = std::filesystem;

namespace {

TEST(Platform, NamesResolveToThePathAnOpenReaches) {
    Run_Folder D("resolve");
    const fs::path R = fs::canonical(D.Path());  // the folder's own path, without links
    fs::create_directories(D.Path() / "sub" / "deeper");
    D.Write("x", "x\n");
    auto link = [&D](const std::string& c_Name, const fs::path& p_Target) {
        fs::create_symlink(p_Target, D.Path() / c_Name);
    };
    link("dangling", "new.txt");
    link("chain1", "chain2");
    link("chain2", "./chain3");
    link("chain3", "new.txt");
    link("absolute", R / "sub" / "new.txt");
    link("sub/up", "../x");
    link("sub/here", "x");
    link("deep", "sub/deeper");
    link("nowhere", "nodir/new.txt");
    link("dangling_up", "nodir/../new.txt");
    link("dir_link", "newdir/");
    link("loop1", "loop2");
    link("loop2", "loop1");

    struct Case {
        std::string c_Path;
        std::string c_Resolved;  // "" when the path cannot be resolved
        std::string_view c_Why;
    };
    const std::string r = R.string();
    const Case cases[] = {
        {"x", r + "/x", "a plain name, relative to the working folder"},
        {"./x", r + "/x", "a dot"},
        {"sub/../x", r + "/x", "a folder and back"},
        {"sub//deeper/./../../x", r + "/x", "doubled separators, dots and two folders back"},
        {r + "/x", r + "/x", "an absolute name"},
        {"new.txt", r + "/new.txt", "a file not made yet"},
        {"dangling", r + "/new.txt", "a link to a file not made yet is that file"},
        {"chain1", r + "/new.txt", "a chain of three links to a file not made yet"},
        {"absolute", r + "/sub/new.txt", "a link by absolute path"},
        {"sub/up", r + "/x", "a relative link is read from the link's folder: up one"},
        {"sub/here", r + "/sub/x", "a relative link is read from the link's folder, not the working one"},
        {"deep/../x", r + "/sub/x", "'..' after a linked folder leaves the folder the link reaches"},
        {"nowhere", r + "/nodir/new.txt", "a link into a folder that does not exist"},
        {"nodir/../x", r + "/nodir/../x", "past a missing folder the name is taken as written, '..' too"},
        {"dangling_up", r + "/nodir/../new.txt", "a link through a missing folder reaches nothing past it"},
        {"dir_link", r + "/newdir/", "a link whose target ends with '/' names a folder, not a file"},
        {"sub/", r + "/sub", "an existing folder named with a trailing '/'"},
        {"loop1", "", "a loop of links"},
        {"", "", "an empty name"},
    };
    const fs::path p_Before = fs::current_path();
    fs::current_path(D.Path());
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        EXPECT_EQ(fn_Resolved_Path(C.c_Path), C.c_Resolved) << C.c_Path;
    }
    fs::current_path(p_Before);
}

bool fn_Pipe_Signal_In(const sigset_t& Set) { return sigismember(&Set, SIGPIPE) == 1; }

// A write to a pipe whose reading end is closed: EPIPE, and the process goes
// on whatever the host has done with SIGPIPE before. A SIGPIPE that the host
// had pending stays pending for it; the one the write raised does not.
TEST(Platform, AWriteToAPipeWhoseReaderHasGoneFailsWithoutASignal) {
    struct Case {
        bool b_Host_Blocks;   // the host's thread blocks SIGPIPE itself
        bool b_Host_Pending;  // ... and has one pending already
        std::string_view c_Why;
    };
    const Case cases[] = {
        {false, false, "default handling: the signal would end the process"},
        {true, false, "blocked by the host, none pending"},
        {true, true, "blocked by the host with one pending"},
    };
    sigset_t Pipe_Signal;
    sigemptyset(&Pipe_Signal);
    sigaddset(&Pipe_Signal, SIGPIPE);
    sigset_t Original_Mask;
    ASSERT_EQ(::pthread_sigmask(SIG_SETMASK, nullptr, &Original_Mask), 0);
    ASSERT_FALSE(fn_Pipe_Signal_In(Original_Mask));
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        if (C.b_Host_Blocks) ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &Pipe_Signal, nullptr), 0);
        if (C.b_Host_Pending) ASSERT_EQ(::pthread_kill(::pthread_self(), SIGPIPE), 0);
        struct sigaction Handling_Before {};
        ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &Handling_Before), 0);

        int fd[2];
        ASSERT_EQ(::pipe(fd), 0);
        ::close(fd[0]);
        int i_Error = 0;
        EXPECT_FALSE(fn_Write_Bytes(fd[1], "a line nobody reads\r\n", i_Error));
        EXPECT_EQ(i_Error, EPIPE);
        ::close(fd[1]);

        sigset_t Mask;
        ::pthread_sigmask(SIG_SETMASK, nullptr, &Mask);
        EXPECT_EQ(fn_Pipe_Signal_In(Mask), C.b_Host_Blocks);
        sigset_t Pending;
        ::sigpending(&Pending);
        EXPECT_EQ(fn_Pipe_Signal_In(Pending), C.b_Host_Pending);
        struct sigaction Handling_After {};
        ::sigaction(SIGPIPE, nullptr, &Handling_After);
        EXPECT_EQ(Handling_After.sa_handler, Handling_Before.sa_handler);
        EXPECT_EQ(Handling_After.sa_flags, Handling_Before.sa_flags);

        // The host's own signal is taken back here before the next case.
        if (fn_Pipe_Signal_In(Pending)) {
            const timespec No_Wait{0, 0};
            EXPECT_EQ(::sigtimedwait(&Pipe_Signal, nullptr, &No_Wait), SIGPIPE);
        }
        ::pthread_sigmask(SIG_SETMASK, &Original_Mask, nullptr);
    }
}

}  // namespace
