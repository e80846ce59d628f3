// Text files of a run: lines are read up to a limit, only regular files are
// read, and a failed write or close of an output file is kept and reported.
#include "base/text_file.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

using ketra_test::Run_Folder;

namespace {

TEST(Text_File, LinesAreReadUpToTheLimit) {
    struct Case {
        std::string c_Line;
        Read_Status i_Status;
        std::size_t i_Length;
        std::string_view c_Why;
    };
    const std::size_t L = Max_Text_Line_Length;
    const Case cases[] = {
        {std::string(L, 'a') + "\n", Read_Status::Ok, L, "exactly the limit"},
        {std::string(L, 'a') + "\r\n", Read_Status::Ok, L, "the limit and a CR LF end"},
        {std::string(L + 1, 'a') + "\n", Read_Status::Too_Long, L, "one character more"},
        {std::string(10 * L, 'a'), Read_Status::Too_Long, L, "far longer, without a line end"},
        {std::string("a\0b", 3) + "\n", Read_Status::Ok, 3, "a NUL is a character of the line"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("text_in");
        D.Write("f.txt", C.c_Line + "next\n");
        Text_In F;
        ASSERT_TRUE(F.Open((D.Path() / "f.txt").string()));
        std::string c_Line;
        EXPECT_EQ(F.Read_Line(c_Line), C.i_Status);
        EXPECT_EQ(c_Line.size(), C.i_Length);
    }
}

TEST(Text_File, OnlyRegularFilesAreRead) {
    Run_Folder D("text_kind");
    ASSERT_EQ(::mkfifo((D.Path() / "fifo").c_str(), 0600), 0);
    D.Write("plain.txt", "x\n");
    struct Case {
        std::string c_Path;
        bool b_Opens;
        File_Kind Kind;
    };
    const Case cases[] = {
        {(D.Path() / "plain.txt").string(), true, File_Kind::Regular},
        {(D.Path() / "fifo").string(), false, File_Kind::Fifo},
        {D.Path().string(), false, File_Kind::Folder},
        {"/dev/zero", false, File_Kind::Character_Device},
        {(D.Path() / "missing").string(), false, File_Kind::Regular},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Path);
        Text_In F;
        EXPECT_EQ(F.Open(C.c_Path), C.b_Opens);
        EXPECT_EQ(F.Kind_Found(), C.Kind);
    }
}

// An output is created or replaced when it is missing, a regular file or a
// character device; a FIFO (whether a process reads it or not), a socket and
// a folder are refused with their kind, without waiting and without a byte
// written.
TEST(Text_File, OutputsAreWrittenOnlyToFilesAndCharacterDevices) {
    Run_Folder D("text_out_kind");
    ASSERT_EQ(::mkfifo((D.Path() / "fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((D.Path() / "read_fifo").c_str(), 0600), 0);
    const int fd_Reader = ::open((D.Path() / "read_fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd_Reader, 0);
    D.Write("old.txt", "old content\r\n");
    struct Case {
        std::string c_Path;
        bool b_Opens;
        File_Kind Kind;
        int i_Error;
    };
    const Case cases[] = {
        {(D.Path() / "new.txt").string(), true, File_Kind::Regular, 0},
        {(D.Path() / "old.txt").string(), true, File_Kind::Regular, 0},
        {"/dev/null", true, File_Kind::Regular, 0},
        {(D.Path() / "fifo").string(), false, File_Kind::Fifo, 0},
        {(D.Path() / "read_fifo").string(), false, File_Kind::Fifo, 0},
        {D.Path().string(), false, File_Kind::Folder, 0},
        {(D.Path() / "missing" / "x.txt").string(), false, File_Kind::Regular, ENOENT},
        {"/dev/zero", true, File_Kind::Regular, 0},
        {"/proc/self/comm", false, File_Kind::Kernel_File, 0},
    };
    std::vector<Case> All(std::begin(cases), std::end(cases));
    // A device of the machine, made here with the numbers of the kernel's
    // log (where the test may make device nodes): refused without an open.
    if (::mknod((D.Path() / "kernel_log").c_str(), S_IFCHR | 0600, ::makedev(1, 11)) == 0) {
        All.push_back({(D.Path() / "kernel_log").string(), false, File_Kind::Machine_Device, 0});
    }
    for (const Case& C : All) {
        SCOPED_TRACE(C.c_Path);
        Text_Out F;
        EXPECT_EQ(F.Open(C.c_Path, '.'), C.b_Opens);
        EXPECT_EQ(F.Kind_Found(), C.Kind);
        EXPECT_EQ(F.Failure_Error(), C.i_Error);
        F.Line("new line");
        EXPECT_EQ(F.Close(), C.b_Opens);
    }
    EXPECT_EQ(D.Read("new.txt"), "new line\r\n");
    EXPECT_EQ(D.Read("old.txt"), "new line\r\n");
    char c_Byte = 0;
    EXPECT_EQ(::read(fd_Reader, &c_Byte, 1), 0);  // no writer left, nothing was written
    ::close(fd_Reader);
}

TEST(Text_File, FailedWritesAreKept) {
    Text_Out F;
    ASSERT_TRUE(F.Open("/dev/full", '.'));
    F.Line("a line the device refuses");
    EXPECT_FALSE(F.Failed());  // still buffered
    EXPECT_FALSE(F.Flush());
    EXPECT_TRUE(F.Failed());
    EXPECT_EQ(F.Failure_Error(), ENOSPC);
    F.Line("later lines are dropped");
    EXPECT_FALSE(F.Close());
    EXPECT_TRUE(F.Failed());

    Run_Folder D("text_out");
    Text_Out G;
    ASSERT_TRUE(G.Open((D.Path() / "ok.txt").string(), '.'));
    G.Line("fine");
    EXPECT_TRUE(G.Close());
    EXPECT_FALSE(G.Failed());
    EXPECT_EQ(D.Read("ok.txt"), "fine\r\n");
}

TEST(Text_File, PiecesOfALineSurviveAFlushInTheMiddle) {
    Run_Folder D("text_pieces");
    Text_Out F;
    ASSERT_TRUE(F.Open((D.Path() / "f.txt").string(), '.'));
    F.Line("first");
    F.Put("abc");
    EXPECT_EQ(F.Next_Column(), 4);
    EXPECT_TRUE(F.Flush());  // the finished line goes out; the open one stays
    EXPECT_EQ(D.Read("f.txt"), "first\r\n");
    F.Put("def");
    EXPECT_EQ(F.Next_Column(), 7);
    F.End_Line();
    F.Put("open at the close");
    EXPECT_TRUE(F.Close());
    EXPECT_EQ(D.Read("f.txt"), "first\r\nabcdef\r\nopen at the close\r\n");
}

TEST(Text_File, RewindStartsTheFileAgain) {
    Run_Folder D("text_rewind");
    Text_Out F;
    ASSERT_TRUE(F.Open((D.Path() / "f.txt").string(), '.'));
    F.Line("still buffered");
    F.Rewind();
    F.Line("kept 1");
    EXPECT_TRUE(F.Flush());
    F.Line("written, then rewound");
    EXPECT_TRUE(F.Flush());
    F.Rewind();
    F.Line("kept 2");
    EXPECT_TRUE(F.Close());
    EXPECT_EQ(D.Read("f.txt"), "kept 2\r\n");
}

// An old file of the name is replaced whole: its content goes, its
// permission bits stay; a file reached by a second hard link or through a
// symbolic link is cut in place, so every name of it shows the new content.
TEST(Text_File, OldContentIsReplacedWhateverNamesTheFile) {
    namespace fs = std::filesystem;
    const std::string c_Old(100000, 'o');
    struct Case {
        const char* c_What;
        void (*Prepare)(const Run_Folder& D, const std::string& c_Old);
        const char* c_Written;     // the name opened
        const char* c_Also_Shows;  // another name that must show the new content, or ""
    };
    const Case cases[] = {
        {"a plain old file", [](const Run_Folder& D, const std::string& c) { D.Write("out.txt", c); }, "out.txt", ""},
        {"an empty old file", [](const Run_Folder& D, const std::string&) { D.Write("out.txt", ""); }, "out.txt", ""},
        {"no old file", [](const Run_Folder&, const std::string&) {}, "out.txt", ""},
        {"an old file with a second hard link",
         [](const Run_Folder& D, const std::string& c) {
             D.Write("out.txt", c);
             fs::create_hard_link(D.Path() / "out.txt", D.Path() / "other.txt");
         },
         "out.txt", "other.txt"},
        {"a symbolic link to an old file",
         [](const Run_Folder& D, const std::string& c) {
             D.Write("target.txt", c);
             fs::create_symlink("target.txt", D.Path() / "out.txt");
         },
         "out.txt", "target.txt"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_What);
        Run_Folder D("text_replace");
        C.Prepare(D, c_Old);
        const fs::path p_Out = D.Path() / C.c_Written;
        const bool b_Link = fs::is_symlink(p_Out);
        if (fs::exists(p_Out)) fs::permissions(p_Out, fs::perms(0640));
        Text_Out F;
        ASSERT_TRUE(F.Open(p_Out.string(), '.'));
        F.Line("new");
        EXPECT_TRUE(F.Close());
        EXPECT_EQ(D.Read(C.c_Written), "new\r\n");
        if (*C.c_Also_Shows != '\0') EXPECT_EQ(D.Read(C.c_Also_Shows), "new\r\n");
        EXPECT_EQ(fs::is_symlink(p_Out), b_Link);
        if (std::string_view(C.c_What) != "no old file") {
            EXPECT_EQ(fs::status(p_Out).permissions() & fs::perms::all, fs::perms(0640));
        }
    }
}

// An output opened in two steps: until it is started nothing of the file is
// changed and no line reaches it; an output abandoned unstarted is left as
// it was, and one that the opening made is removed again, at the path the
// name reached (a link to a file not made yet keeps the link).
TEST(Text_File, AnOutputOpenedUnchangedIsChangedOnlyOnceStarted) {
    namespace fs = std::filesystem;
    struct Case {
        const char* c_What;
        void (*Prepare)(const Run_Folder& D);
        bool b_Start;
        const char* c_Name;                // the name opened
        std::vector<std::string> Present;  // the names of the folder afterwards
        std::string c_Content;             // of c_Name afterwards, when it is present
    };
    auto old_file = [](const Run_Folder& D) { D.Write("out.txt", "old content\r\n"); };
    auto nothing = [](const Run_Folder&) {};
    auto dangling = [](const Run_Folder& D) { fs::create_symlink("target.txt", D.Path() / "out.txt"); };
    const Case cases[] = {
        {"an old file abandoned", old_file, false, "out.txt", {"out.txt"}, "old content\r\n"},
        {"an old file started", old_file, true, "out.txt", {"out.txt"}, "new\r\n"},
        {"a new file abandoned", nothing, false, "out.txt", {}, ""},
        {"a new file started", nothing, true, "out.txt", {"out.txt"}, "new\r\n"},
        {"a link to a file not made yet, abandoned", dangling, false, "out.txt", {"out.txt"}, ""},
        {"a link to a file not made yet, started", dangling, true, "out.txt", {"out.txt", "target.txt"}, "new\r\n"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_What);
        Run_Folder D("text_unchanged");
        C.Prepare(D);
        Text_Out F;
        ASSERT_TRUE(F.Open_Unchanged((D.Path() / C.c_Name).string(), '.'));
        EXPECT_TRUE(F.Is_Open());
        EXPECT_FALSE(F.Is_Started());
        F.Line("before the start");  // goes nowhere: the file is not the run's yet
        EXPECT_FALSE(F.Flush());
        if (C.b_Start) {
            ASSERT_TRUE(F.Start());
            F.Line("new");
            EXPECT_TRUE(F.Close());
        } else {
            F.Abandon();
            EXPECT_FALSE(F.Is_Open());
        }
        std::vector<std::string> Present;
        for (const auto& E : fs::directory_iterator(D.Path())) Present.push_back(E.path().filename().string());
        std::sort(Present.begin(), Present.end());
        EXPECT_EQ(Present, C.Present);
        if (fs::exists(D.Path() / C.c_Name)) EXPECT_EQ(D.Read(C.c_Name), C.c_Content);
    }
}

// Whether a file can be written at a name is found by trying, and the try
// leaves the folder as it was: an old file keeps its content, a file made
// for the try is removed again.
TEST(Text_File, AnOutputNameIsTriedWithoutAChange) {
    namespace fs = std::filesystem;
    Run_Folder D("output_try");
    D.Write("old.txt", "old\r\n");
    fs::create_symlink("new_target.txt", D.Path() / "dangling");
    fs::create_directory(D.Path() / "sub");
    const std::string p = D.Path().string() + "/";
    struct Case {
        std::string c_Path;
        bool b_Can;
        int i_Error;
    };
    const Case cases[] = {
        {p + "old.txt", true, 0},
        {p + "new.txt", true, 0},
        {p + "dangling", true, 0},
        {p + "sub/new.txt", true, 0},
        {"/dev/null", true, 0},
        {p + "nodir/new.txt", false, ENOENT},
        {p + "new.txt/", false, EISDIR},
        {p + "old.txt/", false, ENOTDIR},
        {p + std::string(256, 'a'), false, ENAMETOOLONG},
        {"/proc/self/fd/999", false, ENOENT},
        {"/dev/fd/999", false, ENOENT},
        {p + "sub", false, EINVAL},  // a kind of file that takes no output
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Path);
        int i_Error = -1;
        EXPECT_EQ(fn_Output_Can_Be_Opened(C.c_Path, i_Error), C.b_Can);
        if (!C.b_Can) EXPECT_EQ(i_Error, C.i_Error);
    }
    std::vector<std::string> Present;
    for (const auto& E : fs::directory_iterator(D.Path())) Present.push_back(E.path().filename().string());
    std::sort(Present.begin(), Present.end());
    EXPECT_EQ(Present, (std::vector<std::string>{"dangling", "old.txt", "sub"}));
    EXPECT_TRUE(fs::is_empty(D.Path() / "sub"));
    EXPECT_EQ(D.Read("old.txt"), "old\r\n");
}

// A file that refuses further bytes in the middle of a long text: the file
// holds every byte up to the refusal and the failure is kept (a limit on
// the size of written files stands in for a full disk).
TEST(Text_File, AWriteRefusedInTheMiddleIsAFailure) {
    constexpr rlim_t Limit_Bytes = 100000;
    rlimit Old{};
    if (::getrlimit(RLIMIT_FSIZE, &Old) != 0 || (Old.rlim_max != RLIM_INFINITY && Old.rlim_max < Limit_Bytes)) {
        GTEST_SKIP() << "the size of written files cannot be limited here";
    }
    Run_Folder D("text_cut");
    std::string c_Expected;
    const auto Old_Handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Small = Old;
    Small.rlim_cur = Limit_Bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
    Text_Out F;
    bool b_Opened = F.Open((D.Path() / "long.txt").string(), '.');
    bool b_Failed_Before_Close = false;
    for (int i = 1; b_Opened && i <= 30000; ++i) {
        const std::string c_Line = "line " + std::to_string(i);
        F.Line(c_Line);
        c_Expected += c_Line + "\r\n";
        if (i % 1000 == 0 && !F.Flush()) b_Failed_Before_Close = true;
    }
    const bool b_Closed = F.Close();
    ::setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, Old_Handler);
    ASSERT_TRUE(b_Opened);
    EXPECT_TRUE(b_Failed_Before_Close);
    EXPECT_FALSE(b_Closed);
    EXPECT_TRUE(F.Failed());
    EXPECT_EQ(F.Failure_Error(), EFBIG);
    EXPECT_EQ(D.Read("long.txt"), c_Expected.substr(0, Limit_Bytes));
}

TEST(Text_File, LinesOfAFailedFileGoToStandardErrorWhenAsked) {
    Text_Out F;
    F.Echo_To_Stderr_When_Closed(true);
    ASSERT_TRUE(F.Open("/dev/full", '.'));
    F.Line("refused");
    EXPECT_FALSE(F.Flush());
    testing::internal::CaptureStderr();
    F.Put("after ");
    F.Line("the failure");
    const std::string c_Stderr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(c_Stderr, "after the failure\n");
    EXPECT_FALSE(F.Close());
}

}  // namespace
