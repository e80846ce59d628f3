// Text files of a run: lines are read up to a limit, only regular files are
// read, and a failed write or close of an output file is kept and reported.
#include "base/text_file.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>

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

}  // namespace
