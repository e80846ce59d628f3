// An output between its opening and its start: how its old content is
// replaced (a new file renamed over the old one only where the name alone
// reaches a file of the run's own, in a folder whose names can be removed;
// a cut in place otherwise), what the preparation leaves in the folder, and
// that an abandoned preparation leaves the folder as it was.
#include "base/run_file_access.h"
#include "support/file_attributes.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using ketra_test::Run_Folder;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> fn_Names_In(const fs::path& p) {
    std::vector<std::string> v;
    for (const auto& E : fs::directory_iterator(p)) v.push_back(E.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

ino_t fn_Inode(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(Run_File_Access, AnOutputIsReplacedByANewFileOnlyWhereItsNameAloneReachesAFileOfItsOwn) {
    const bool b_Root = ::geteuid() == 0;
    struct Case {
        std::string_view c_Why;
        std::function<bool(const Run_Folder&)> Prepare;  // false where the machine does not allow it
        Output_Step Step;
        bool b_New_File;  // the started output is a new file (another file number)
    };
    auto old = [](const Run_Folder& D) {
        D.Write("out.txt", "old content\r\n");
        return true;
    };
    const Case cases[] = {
        {"a plain old file", old, Output_Step::Rename, true},
        {"an empty old file", [](const Run_Folder& D) { D.Write("out.txt", ""); return true; }, Output_Step::Keep,
         false},
        {"no old file", [](const Run_Folder&) { return true; }, Output_Step::Create, true},
        {"an old file with a second name",
         [&old](const Run_Folder& D) {
             old(D);
             fs::create_hard_link(D.Path() / "out.txt", D.Path() / "other.txt");
             return true;
         },
         Output_Step::Cut, false},
        {"a link to an old file",
         [](const Run_Folder& D) {
             D.Write("target.txt", "old content\r\n");
             fs::create_symlink("target.txt", D.Path() / "out.txt");
             return true;
         },
         Output_Step::Cut, false},
        {"an old file of another owner",
         [&old, b_Root](const Run_Folder& D) {
             return b_Root && old(D) && ::chown((D.Path() / "out.txt").c_str(), 1, static_cast<gid_t>(-1)) == 0;
         },
         Output_Step::Cut, false},
        {"an old file in an append-only folder",
         [&old](const Run_Folder& D) { return old(D) && ketra_test::fn_Set_Append_Only(D.Path(), true); },
         Output_Step::Cut, false},
        {"an old file with a file mounted over its name",
         [&old](const Run_Folder& D) {
             D.Write("host.txt", "old content\r\n");  // the file bound over the old one
             return old(D) && ::mount((D.Path() / "host.txt").c_str(), (D.Path() / "out.txt").c_str(), nullptr,
                                      MS_BIND, nullptr) == 0;
         },
         Output_Step::Cut, false},
        {"an old file with an attribute of the user",
         [&old](const Run_Folder& D) {
             return old(D) && ::setxattr((D.Path() / "out.txt").c_str(), "user.checked_by", "jd", 2, 0) == 0;
         },
         Output_Step::Cut, false},
        {"an old file on a file system without a free file number",
         [](const Run_Folder& D) {
             // The folder itself becomes a small file system, filled with
             // empty files until it has no file number left.
             if (::mount("tmpfs", D.Path().c_str(), "tmpfs", 0, "size=64k,nr_inodes=16") != 0) return false;
             D.Write("out.txt", "old content\r\n");
             for (int i = 0;; ++i) {
                 const int fd = ::open((D.Path() / ("f" + std::to_string(i))).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
                 if (fd < 0) return errno == ENOSPC;
                 ::close(fd);
             }
         },
         Output_Step::Cut, false},
        {"an old file of another group, which the new file keeps",
         [&old, b_Root](const Run_Folder& D) {
             return b_Root && old(D) && ::chown((D.Path() / "out.txt").c_str(), static_cast<uid_t>(-1), 1) == 0;
         },
         Output_Step::Rename, true},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        for (const bool b_Start : {false, true}) {
            Run_Folder D("access_replace");
            if (!C.Prepare(D)) {
                std::printf("[ SKIPPED ROW ] %s: not allowed here\n", std::string(C.c_Why).c_str());
                ::umount2((D.Path() / "out.txt").c_str(), MNT_DETACH);
                ::umount2(D.Path().c_str(), MNT_DETACH);
                break;
            }
            const fs::path p_Out = D.Path() / "out.txt";
            if (fs::exists(p_Out) && !fs::is_symlink(p_Out)) ::chmod(p_Out.c_str(), 0640);
            struct stat st_Old {};
            const bool b_Old = ::stat(p_Out.c_str(), &st_Old) == 0;
            const std::vector<std::string> Names_Before = fn_Names_In(D.Path());

            Output_File O;
            File_Kind Kind = File_Kind::Regular;
            int i_Error = 0;
            ASSERT_TRUE(fn_Open_Output_Unchanged(p_Out.string(), O, Kind, i_Error));
            EXPECT_EQ(fn_Names_In(D.Path()), Names_Before);  // the open makes nothing
            ASSERT_TRUE(fn_Prepare_Output(O, i_Error)) << i_Error;
            EXPECT_EQ(O.Step, C.Step);
            if (b_Start) {
                const int fd = fn_Start_Output(O, i_Error);
                ASSERT_GE(fd, 3);
                EXPECT_EQ(::write(fd, "new\r\n", 5), 5);
                ::close(fd);
                EXPECT_EQ(D.Read("out.txt"), "new\r\n");
                std::vector<std::string> Names_After = Names_Before;
                if (!b_Old) Names_After.push_back("out.txt");
                std::sort(Names_After.begin(), Names_After.end());
                EXPECT_EQ(fn_Names_In(D.Path()), Names_After);  // no passing name is left
                if (b_Old) {
                    EXPECT_EQ(fn_Inode(p_Out) != st_Old.st_ino, C.b_New_File);
                    struct stat st_New {};
                    ASSERT_EQ(::stat(p_Out.c_str(), &st_New), 0);
                    EXPECT_EQ(st_New.st_mode & 07777, st_Old.st_mode & 07777);
                    EXPECT_EQ(st_New.st_gid, st_Old.st_gid);
                    EXPECT_EQ(st_New.st_uid, st_Old.st_uid);
                }
            } else {
                Abandon_Output(O);
                EXPECT_EQ(fn_Names_In(D.Path()), Names_Before);  // what the preparation made is gone
                if (b_Old) {
                    EXPECT_EQ(D.Read("out.txt"), b_Old && st_Old.st_size > 0 ? "old content\r\n" : "");
                }
            }
            ketra_test::fn_Set_Append_Only(D.Path(), false);
            // What a row mounted is taken away before the folder is removed.
            ::umount2((D.Path() / "out.txt").c_str(), MNT_DETACH);
            ::umount2(D.Path().c_str(), MNT_DETACH);
        }
    }
}

// Two runs never write one file at once: an old output whose lock another
// run holds is refused, and so is one whose name reaches another file once
// the lock is taken (a run that replaced it since it was opened has let it
// go). The refused output is left as it was, and nothing is made beside it.
TEST(Run_File_Access, AnOutputThatAnotherRunHoldsOrReplacedIsRefused) {
    struct Case {
        std::string_view c_Why;
        std::function<int(const Run_Folder&)> Meanwhile;  // after the open; a descriptor to close at the end, or -1
        int i_Error;
        std::string c_Left;  // what out.txt holds afterwards
    };
    const Case cases[] = {
        {"another run holds the file",
         [](const Run_Folder& D) {
             const int fd = ::open((D.Path() / "out.txt").c_str(), O_RDONLY | O_CLOEXEC);
             EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
             return fd;
         },
         Error_Output_In_Use, "old content\r\n"},
        {"another run put its new file under the name",
         [](const Run_Folder& D) {
             D.Write("other.txt", "the other run's report\r\n");
             fs::rename(D.Path() / "other.txt", D.Path() / "out.txt");
             return -1;
         },
         Error_Output_Moved, "the other run's report\r\n"},
        {"the name was removed",
         [](const Run_Folder& D) {
             fs::remove(D.Path() / "out.txt");
             return -1;
         },
         Error_Output_Moved, ""},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("access_held");
        D.Write("out.txt", "old content\r\n");
        Output_File O;
        File_Kind Kind = File_Kind::Regular;
        int i_Error = 0;
        ASSERT_TRUE(fn_Open_Output_Unchanged((D.Path() / "out.txt").string(), O, Kind, i_Error));
        const int fd_Held = C.Meanwhile(D);
        const std::vector<std::string> Names_Before = fn_Names_In(D.Path());
        EXPECT_FALSE(fn_Prepare_Output(O, i_Error));
        EXPECT_EQ(i_Error, C.i_Error);
        Abandon_Output(O);
        EXPECT_EQ(fn_Names_In(D.Path()), Names_Before);
        EXPECT_EQ(D.Read("out.txt"), C.c_Left);
        if (fd_Held >= 0) ::close(fd_Held);
    }
    EXPECT_EQ(fn_Output_Error_Text(Error_Output_In_Use), "Another run is writing this file");
    EXPECT_EQ(fn_Output_Error_Text(Error_Output_Moved), "Its name reaches another file than the one opened");
    EXPECT_EQ(fn_Output_Error_Text(ENOSPC), "No space left on device");
}

// A missing output is tried where an open of its name would make it, as the
// system follows the name, and nothing is made by the try.
TEST(Run_File_Access, AMissingOutputIsTriedWhereTheSystemWouldMakeIt) {
    Run_Folder D("access_try");
    fs::create_directory(D.Path() / "sub");
    fs::create_symlink("sub/x.txt", D.Path() / "into_sub");
    fs::create_symlink("sub/../y.txt", D.Path() / "through_sub");
    fs::create_symlink("nosub/../y.txt", D.Path() / "through_nosub");
    fs::create_symlink("newdir/", D.Path() / "to_folder_name");
    fs::create_symlink(D.Path() / "sub" / "abs.txt", D.Path() / "absolute");
    fs::create_symlink("into_sub", D.Path() / "chain");
    const std::vector<std::string> Names_Before = fn_Names_In(D.Path());
    struct Case {
        std::string c_Name;
        int i_Error;            // 0 when an output can be made there
        std::string c_Made_At;  // where it is made, within the folder
    };
    const Case cases[] = {
        {"new.txt", 0, "new.txt"},
        {"into_sub", 0, "sub/x.txt"},
        {"through_sub", 0, "y.txt"},
        {"chain", 0, "sub/x.txt"},
        {"absolute", 0, "sub/abs.txt"},
        {"through_nosub", ENOENT, ""},
        {"to_folder_name", EISDIR, ""},
        {"nodir/x.txt", ENOENT, ""},
        {"new.txt/", EISDIR, ""},
        {std::string(256, 'n'), ENAMETOOLONG, ""},
    };
    const fs::path p_Before = fs::current_path();
    fs::current_path(D.Path());
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Name);
        int i_Error = -1;
        EXPECT_EQ(fn_Output_Can_Be_Opened(C.c_Name, i_Error), C.i_Error == 0);
        if (C.i_Error != 0) EXPECT_EQ(i_Error, C.i_Error);
        EXPECT_EQ(fn_Names_In(D.Path()), Names_Before);
        EXPECT_TRUE(fs::is_empty(D.Path() / "sub"));
        if (C.i_Error != 0) continue;
        Output_File O;
        File_Kind Kind = File_Kind::Regular;
        ASSERT_TRUE(fn_Open_Output_Unchanged(C.c_Name, O, Kind, i_Error));
        const int fd = fn_Start_Output(O, i_Error);
        ASSERT_GE(fd, 3);
        ::close(fd);
        EXPECT_TRUE(fs::is_regular_file(D.Path() / C.c_Made_At));
        fs::remove(D.Path() / C.c_Made_At);
    }
    fs::current_path(p_Before);
}

}  // namespace
