// Run folders built to hurt: run files that are NAMES.DAT, the list of report
// names or each other (by name, hard link or symbolic link, a link to a file
// not made yet included), special files in place of the files a run reads or
// writes, report names that repeat, control characters in paths, input
// beyond what the reader can use, and output files that refuse writes. Every
// case stops with its status and message, and no file that was there before
// the run is changed unless the run may replace it.
#include "support/file_attributes.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <mqueue.h>
#include <set>
#include <string>
#include <sys/mman.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using ketra_test::Run_Folder;
namespace fs = std::filesystem;

namespace {

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

std::string fn_Example_Input() {
    Run_Folder D("example_copy");
    fs::copy_file(fs::path(KETRA_EXAMPLES_DIR) / "pipe_in_soft_clay" / "pipe_in_soft_clay.inp", D.Path() / "x.inp");
    return D.Read("x.inp");
}

std::string fn_Names(std::string_view c_Input, std::string_view c_Report, std::string_view c_Plot,
                     std::string_view c_Messages) {
    return std::string(c_Input) + "\n" + std::string(c_Report) + "\n" + std::string(c_Plot) + "\n" +
           std::string(c_Messages) + "\n";
}

// A folder for a whole run of the example: NAMES.DAT with these names, the
// two moment-curvature report names the example needs and its input data.
void Write_Example_Run(const Run_Folder& D, const std::string& c_Names) {
    D.Write("NAMES.DAT", c_Names);
    D.Write("M_vs_EI_report_names.txt", "mc_1.txt\nmc_2.txt\n");
    D.Write("pile.inp", fn_Example_Input());
}

// Takes a file system mounted by a test away again at the end of the test.
struct Unmount_At_End {
    fs::path p;
    ~Unmount_At_End() { ::umount(p.c_str()); }
};

// The folder a of a run folder mounted a second time as its folder b, where
// the machine lets the test mount it, until the end of the test: a/x and b/x
// are then one file that no comparison of names tells apart.
struct Second_Mount {
    explicit Second_Mount(const Run_Folder& D) : p_B(D.Path() / "b") {
        const fs::path p_A = D.Path() / "a";
        fs::create_directory(p_A);
        fs::create_directory(p_B);
        b_Mounted = ::mount(p_A.c_str(), p_B.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    Second_Mount(const Second_Mount&) = delete;
    Second_Mount& operator=(const Second_Mount&) = delete;
    ~Second_Mount() {
        if (b_Mounted) ::umount(p_B.c_str());
    }
    fs::path p_B;
    bool b_Mounted = false;
};

// The bytes of every regular file of the folder and its folders, by path
// within the folder (symbolic links to files followed).
std::map<std::string, std::string> fn_Regular_Files(const Run_Folder& D) {
    std::map<std::string, std::string> m;
    for (const auto& E : fs::recursive_directory_iterator(D.Path())) {
        std::error_code ec;
        const std::string c_Name = E.path().lexically_relative(D.Path()).string();
        if (fs::is_regular_file(E.path(), ec)) m[c_Name] = D.Read(c_Name);
    }
    return m;
}

// The names of every file of the folder and its folders, of any kind.
std::set<std::string> fn_All_Names(const Run_Folder& D) {
    std::set<std::string> Names;
    for (const auto& E : fs::recursive_directory_iterator(D.Path())) {
        Names.insert(E.path().lexically_relative(D.Path()).string());
    }
    return Names;
}

void Make_Fifo(const Run_Folder& D, std::string_view c_Name) {
    ASSERT_EQ(::mkfifo((D.Path() / std::string(c_Name)).c_str(), 0600), 0);
}

void Make_Socket(const Run_Folder& D, std::string_view c_Name) {
    const std::string c_Path = (D.Path() / std::string(c_Name)).string();
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    ASSERT_LT(c_Path.size(), sizeof(a.sun_path));
    c_Path.copy(a.sun_path, c_Path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof(a)), 0);
    ::close(fd);  // the socket file stays in the folder
}

// Where the block of a case must be found.
enum class Seen_In { Stderr, Both_Files, Stderr_And_Messages, Stderr_And_Report };

struct Case {
    std::string_view c_Why;
    std::function<void(const Run_Folder&)> Prepare;  // after the standard folder is written
    int i_Status;
    std::string c_Text;
    Seen_In Where;
    bool b_Outputs_Kept;  // the outputs of an earlier run are kept (refused before any was opened)
    // A standard stream of the host (0, 1 or 2) that is a file of the folder
    // during the run, as after "< f", "> f" or "2>> f", or -1; the file
    // holds the host's earlier lines, and the stream's place is at its end.
    int i_Host_Stream = -1;
    std::string_view c_Host_File = {};
    bool b_Host_Appends = false;
};

// The host's earlier lines in the file of its stream.
constexpr std::string_view Host_Earlier_Lines = "the host's earlier lines\n";

TEST(Run_File_Safety, DamagedRunFoldersStopWithoutDestroyingAFile) {
    const std::string c_Input = fn_Example_Input();
    ASSERT_FALSE(c_Input.empty());
    const std::string c_Standard = fn_Names("pile.inp", "pile.out", "pile.plt", "pile.msg");
    auto names = [](std::string c_Names) { return [c_Names](const Run_Folder& D) { D.Write("NAMES.DAT", c_Names); }; };
    auto list = [](std::string c_Names) {
        return [c_Names](const Run_Folder& D) { D.Write("M_vs_EI_report_names.txt", c_Names); };
    };
    auto replace = [](std::string_view c_Name, std::function<void(const Run_Folder&, std::string_view)> make) {
        return [c_Name, make](const Run_Folder& D) {
            fs::remove(D.Path() / std::string(c_Name));
            make(D, c_Name);
        };
    };
    auto fifo = [](const Run_Folder& D, std::string_view c_Name) { Make_Fifo(D, c_Name); };
    auto folder = [](const Run_Folder& D, std::string_view c_Name) { fs::create_directory(D.Path() / c_Name); };
    auto socket = [](const Run_Folder& D, std::string_view c_Name) { Make_Socket(D, c_Name); };
    auto link_to = [](std::string_view c_Target) {
        return [c_Target](const Run_Folder& D, std::string_view c_Name) {
            fs::create_symlink(fs::path(c_Target), D.Path() / c_Name);
        };
    };
    auto hard_link = [](std::string c_Target, std::string c_Name) {
        return [c_Target, c_Name](const Run_Folder& D) {
            fs::create_hard_link(D.Path() / c_Target, D.Path() / c_Name);
        };
    };
    auto then = [](std::function<void(const Run_Folder&)> a, std::function<void(const Run_Folder&)> b) {
        return [a, b](const Run_Folder& D) {
            a(D);
            b(D);
        };
    };
    auto make = [](std::string_view c_Name, std::function<void(const Run_Folder&, std::string_view)> make_it) {
        return [c_Name, make_it](const Run_Folder& D) { make_it(D, c_Name); };
    };
    auto earlier = [](std::string c_Name) {
        return [c_Name](const Run_Folder& D) { D.Write(c_Name, "earlier curve of " + c_Name + "\r\n"); };
    };
    // A FIFO with a process waiting to read it: the test holds the reading
    // end open until the run is over.
    std::vector<int> Readers;
    auto fifo_with_reader = [&Readers](const Run_Folder& D, std::string_view c_Name) {
        Make_Fifo(D, c_Name);
        const int fd = ::open((D.Path() / std::string(c_Name)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        Readers.push_back(fd);
    };
    auto absolute_link_to = [](std::string c_Target) {
        return [c_Target](const Run_Folder& D, std::string_view c_Name) {
            fs::create_symlink(D.Path() / c_Target, D.Path() / c_Name);
        };
    };

    // Set-ups that the machine may refuse (a mount, a file attribute) say
    // so here, and what they leave to undo is undone after the row.
    std::string c_Not_Here;
    std::vector<std::function<void()>> Undo;
    auto held_by_another_run = [&Undo](const Run_Folder& D) {
        // Another run writes the plot: it holds the file's lock.
        const int fd = ::open((D.Path() / "pile.plt").c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        Undo.push_back([fd] { ::close(fd); });
    };
    constexpr int Sealed_Descriptor = 200;  // a number of its own, for a name that the row can spell
    auto sealed_plot = [&c_Not_Here, &Undo](const Run_Folder& D) {
        // A memory file whose seal forbids it to shrink, held by the host and
        // named by its descriptor: its cut is refused by the system.
        const int fd = ::memfd_create("sealed_plot", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (fd < 0 || ::dup2(fd, Sealed_Descriptor) != Sealed_Descriptor) {
            c_Not_Here = "no sealed memory file can be made here";
            if (fd >= 0) ::close(fd);
            return;
        }
        ::close(fd);
        constexpr std::string_view c_Old = "earlier sealed plot\r\n";
        EXPECT_EQ(::write(Sealed_Descriptor, c_Old.data(), c_Old.size()), static_cast<ssize_t>(c_Old.size()));
        EXPECT_EQ(::fcntl(Sealed_Descriptor, F_ADD_SEALS, F_SEAL_SHRINK), 0);
        Undo.push_back([c_Old] {
            std::string c(64, '\0');
            const ssize_t n = ::pread(Sealed_Descriptor, c.data(), c.size(), 0);
            EXPECT_EQ(c.substr(0, n > 0 ? static_cast<std::size_t>(n) : 0), c_Old);
            ::close(Sealed_Descriptor);
        });
        D.Write("NAMES.DAT", fn_Names("pile.inp", "pile.out", "/proc/self/fd/" + std::to_string(Sealed_Descriptor),
                                      "pile.msg"));
    };
    // The queues of one system are seen in every mount of them: the names
    // are the process's own.
    static const std::string c_New_Queue = "/ketra_new_q_" + std::to_string(::getpid());
    auto message_queue = [&c_Not_Here, &Undo](const Run_Folder& D) {
        // The kernel's message queues, mounted in the folder, with a queue
        // that holds a message: a queue made anew would hold none.
        const fs::path p_Queues = D.Path() / "mq";
        fs::create_directory(p_Queues);
        if (::mount("mqueue", p_Queues.c_str(), "mqueue", 0, nullptr) != 0) {
            c_Not_Here = "the message queues cannot be mounted here";
            return;
        }
        const std::string c_Queue = "/ketra_run_q_" + std::to_string(::getpid());
        const mqd_t q = ::mq_open(c_Queue.c_str(), O_CREAT | O_WRONLY, 0600, nullptr);
        if (q != static_cast<mqd_t>(-1)) {
            EXPECT_EQ(::mq_send(q, "waiting", 7, 0), 0);
            ::mq_close(q);
        }
        Undo.push_back([p_Queues, c_Queue] {
            ::mq_unlink(c_Queue.c_str());
            ::mq_unlink(c_New_Queue.c_str());  // made by no run, unless one goes wrong
            ::umount(p_Queues.c_str());
        });
        fs::create_symlink("mq" + c_Queue, D.Path() / "queue.lnk");
    };
    auto append_only = [&c_Not_Here, &Undo](const Run_Folder& D) {
        // A folder where names can be made but not removed: the earlier
        // outputs are gone, the report names are new, and the input named
        // in NAMES.DAT is missing, so that the run is refused.
        for (const char* c : {"pile.out", "pile.plt", "pile.msg"}) fs::remove(D.Path() / c);
        D.Write("M_vs_EI_report_names.txt", "mc_1.txt\nmc_2.txt\n");
        D.Write("NAMES.DAT", fn_Names("missing.inp", "pile.out", "pile.plt", "pile.msg"));
        if (!ketra_test::fn_Set_Append_Only(D.Path(), true)) {
            c_Not_Here = "no folder can be made append-only here";
            return;
        }
        Undo.push_back([p = D.Path()] { ketra_test::fn_Set_Append_Only(p, false); });
    };
    const std::string c_Long_Line(5000, '1');
    const Case cases[] = {
        // Run files that would replace what the run reads, by name.
        {"report named NAMES.DAT", names(fn_Names("pile.inp", "NAMES.DAT", "pile.plt", "pile.msg")), 207,
         "The output report file is the file NAMES.DAT that the run reads its names from:\nNAMES.DAT\n",
         Seen_In::Stderr, true},
        {"plot file named like the list of report names",
         names(fn_Names("pile.inp", "pile.out", "./M_vs_EI_report_names.txt", "pile.msg")), 207,
         "The plot output file is the file M_vs_EI_report_names.txt that the run reads its names from:",
         Seen_In::Stderr, true},
        {"two run files of one name",
         then(make("sub", folder), names(fn_Names("pile.inp", "pile.out", "sub/../pile.out", "pile.msg"))), 207,
         "The output report file and the plot output file have the same name:", Seen_In::Stderr, true},
        {"a run file named through a folder that does not exist and back",
         names(fn_Names("pile.inp", "pile.out", "sub/../pile.out", "pile.msg")), 207,
         "The plot output file could not be opened:\nsub/../pile.out\n", Seen_In::Stderr, true},
        // ... and by identity.
        {"report hard-linked to the input data file",
         then(hard_link("pile.inp", "linked.out"), names(fn_Names("pile.inp", "linked.out", "pile.plt", "pile.msg"))),
         207, "The input data file and the output report file are one file under two names:\npile.inp\nlinked.out\n",
         Seen_In::Stderr, true},
        {"runtime message file hard-linked to NAMES.DAT",
         then(names(fn_Names("pile.inp", "pile.out", "pile.plt", "names.lnk")), hard_link("NAMES.DAT", "names.lnk")),
         207, "The runtime message file is the file NAMES.DAT that the run reads its names from:\nnames.lnk\n",
         Seen_In::Stderr, true},
        // An output that cannot be opened is found before any output is:
        // the report and messages of the earlier run are kept.
        {"plot file in a folder that does not exist", names(fn_Names("pile.inp", "pile.out", "nodir/pile.plt", "pile.msg")),
         207, "The plot output file could not be opened:\nnodir/pile.plt\n", Seen_In::Stderr, true},
        // A name that passes every comparison of names but reaches no file
        // an open could make: found by trying, before any output is opened.
        {"plot file named with a trailing slash", names(fn_Names("pile.inp", "pile.out", "p.txt/", "pile.msg")), 207,
         "The plot output file could not be opened:\np.txt/\n", Seen_In::Stderr, true},
        {"report named with a trailing slash after an old file",
         names(fn_Names("pile.inp", "pile.plt/", "new.plt", "pile.msg")), 207,
         "The output report file could not be opened:\npile.plt/\n", Seen_In::Stderr, true},
        {"runtime message file named with a part of 256 bytes",
         names(fn_Names("pile.inp", "pile.out", "pile.plt", std::string(256, 'm'))), 207,
         "The runtime message file could not be opened:\n" + std::string(256, 'm') + "\n", Seen_In::Stderr, true},
        {"report name in a folder that does not exist", list("mc1.txt\nnodir/mc2.txt\n"), 208,
         "Line 2 of the file M_vs_EI_report_names.txt names a file that cannot be written:\nnodir/mc2.txt\n"
         "No such file or directory.\nCheck that its folder exists and may be written to. No analysis was "
         "performed.\n",
         Seen_In::Stderr, true},
        {"report name with a trailing slash", list("mc1.txt/\nmc2.txt\n"), 208,
         "Line 1 of the file M_vs_EI_report_names.txt names a file that cannot be written:\nmc1.txt/\n"
         "Is a directory.\n",
         Seen_In::Stderr, true},
        {"report name with a trailing slash after an old file", then(earlier("mc1.txt"), list("mc0.txt\nmc1.txt/\n")),
         208,
         "Line 2 of the file M_vs_EI_report_names.txt names a file that cannot be written:\nmc1.txt/\n"
         "Not a directory.\n",
         Seen_In::Stderr, true},
        {"report name with a part of 256 bytes", list("mc1.txt\nmc2.txt\n" + std::string(256, 'c') + "\n"), 208,
         "Line 3 of the file M_vs_EI_report_names.txt names a file that cannot be written:\n" +
             std::string(256, 'c') + "\nFile name too long.\n",
         Seen_In::Stderr, true},
        {"report name a link into a folder that does not exist",
         then(make("mc.lnk", link_to("nodir/mc.txt")), list("mc.lnk\n")), 208,
         "Line 1 of the file M_vs_EI_report_names.txt names a file that cannot be written:\nmc.lnk\n"
         "No such file or directory.\n",
         Seen_In::Stderr, true},
        {"runtime message file a loop of symbolic links",
         then(make("l1", link_to("l2")), then(make("l2", link_to("l1")), names(fn_Names("pile.inp", "pile.out", "pile.plt", "l1")))),
         207, "The runtime message file could not be opened:\nl1\n", Seen_In::Stderr, true},
        {"plot file a symbolic link to the input data file",
         then(replace("link.plt", link_to("pile.inp")), names(fn_Names("pile.inp", "pile.out", "link.plt", "pile.msg"))),
         207, "The input data file and the plot output file", Seen_In::Stderr, true},
        // Names in the list of moment-curvature report files.
        {"report name that is the input data file", list("mc1.txt\npile.inp\n"), 208,
         "Line 2 of the file M_vs_EI_report_names.txt names the input data file:\npile.inp\n", Seen_In::Stderr, true},
        {"report name that is NAMES.DAT", list("NAMES.DAT\n"), 208,
         "Line 1 of the file M_vs_EI_report_names.txt names the file NAMES.DAT:", Seen_In::Stderr, true},
        {"report name that is the list itself", list("M_vs_EI_report_names.txt\n"), 208,
         "names the file M_vs_EI_report_names.txt:", Seen_In::Stderr, true},
        {"report name that is the runtime message file", list("pile.msg\n"), 208,
         "Line 1 of the file M_vs_EI_report_names.txt names the runtime message file:", Seen_In::Stderr, true},
        {"report name hard-linked to the input data file", then(hard_link("pile.inp", "copy.txt"), list("copy.txt\n")),
         208,
         "Line 1 of the file M_vs_EI_report_names.txt names the input data file under another name:\npile.inp\n"
         "copy.txt\n",
         Seen_In::Stderr, true},
        {"moment-curvature report file on a device that refuses writes", list("/dev/full\nmc_2.txt\n"), 208,
         "The moment-against-curvature report file of section 1, axial thrust no. 1\ncould not be written:\n"
         "/dev/full\nNo space left on device.\n",
         Seen_In::Both_Files, false},
        // Files that are not regular files are not read.
        {"input data file a FIFO", replace("pile.inp", fifo), 207,
         "The input data file is not a regular file:\npile.inp\nIt is a FIFO (named pipe), and only a regular file",
         Seen_In::Stderr, true},
        {"input data file a folder", replace("pile.inp", folder), 207, "It is a folder, and only a regular file",
         Seen_In::Stderr, true},
        {"input data file a never-ending device", names(fn_Names("/dev/zero", "pile.out", "pile.plt", "pile.msg")), 207,
         "The input data file is not a regular file:\n/dev/zero\nIt is a character device", Seen_In::Stderr, true},
        {"input data file a socket", replace("pile.inp", socket), 207, "It is a socket, and only a regular file",
         Seen_In::Stderr, true},
        {"NAMES.DAT a FIFO", replace("NAMES.DAT", fifo), 202,
         "Contents of file NAMES.DAT is corrupted.\nNAMES.DAT is a FIFO (named pipe), not a regular file",
         Seen_In::Stderr, true},
        {"NAMES.DAT a folder", replace("NAMES.DAT", folder), 202, "NAMES.DAT is a folder, not a regular file",
         Seen_In::Stderr, true},
        {"list of report names a FIFO", replace("M_vs_EI_report_names.txt", fifo), 208,
         "The file M_vs_EI_report_names.txt is a FIFO (named pipe), not a regular file, and is not read.",
         Seen_In::Stderr, true},
        {"list of report names a link to a never-ending device",
         replace("M_vs_EI_report_names.txt", link_to("/dev/zero")), 208,
         "The file M_vs_EI_report_names.txt is a character device, not a regular file", Seen_In::Stderr, true},
        // Control characters in paths are refused, never cut.
        {"NUL inside the input path", names(fn_Names(std::string("pi\0le.inp", 9), "pile.out", "pile.plt", "pile.msg")),
         203, "The path on line 1 of NAMES.DAT holds a control character (column 3).", Seen_In::Stderr, true},
        {"escape inside the plot path", names(fn_Names("pile.inp", "pile.out", "pile\x1b.plt", "pile.msg")), 205,
         "The path on line 3 of NAMES.DAT holds a control character (column 5).", Seen_In::Stderr, true},
        {"tab inside the message path", names(fn_Names("pile.inp", "pile.out", "pile.plt", "pi\tle.msg")), 206,
         "The path on line 4 of NAMES.DAT holds a control character (column 3).", Seen_In::Stderr, true},
        {"NUL inside a report name", list(std::string("m\0c.txt\n", 8)), 208,
         "Line 1 of the file M_vs_EI_report_names.txt holds a control character (column 2).", Seen_In::Stderr, true},
        {"a NAMES.DAT line far longer than a path", names(std::string(100000, 'a') + "\npile.out\npile.plt\npile.msg\n"),
         203, "The path on line 1 of NAMES.DAT is longer than 256 characters.", Seen_In::Stderr, true},
        // Input beyond what the reader can use.
        {"input line longer than any the reader uses",
         [&c_Long_Line](const Run_Folder& D) { D.Write("pile.inp", "ZIRUVU8\nTITLE\n" + c_Long_Line + "\n"); }, 192,
         "Problem:  Line 3 of the input data file is longer than 4096 characters, the longest", Seen_In::Both_Files,
         false},
        {"input data file larger than the tables can hold",
         [](const Run_Folder& D) {
             D.Write("pile.inp", "ZIRUVU8\n");
             fs::resize_file(D.Path() / "pile.inp", std::uintmax_t{64} * 1024 * 1024 + 1);  // sparse
         },
         192, "Problem:  The input data file holds 67108865 bytes, more than the 67108864 bytes", Seen_In::Both_Files,
         false},
        // Output files that refuse writes: the run fails, never "ends normally".
        {"report on a device that refuses writes", names(fn_Names("pile.inp", "/dev/full", "pile.plt", "pile.msg")), 207,
         "The output report file could not be written:\n/dev/full\nNo space left on device.\n",
         Seen_In::Stderr_And_Messages, false},
        {"plot file on a device that refuses writes", names(fn_Names("pile.inp", "pile.out", "/dev/full", "pile.msg")),
         207, "The plot output file could not be written:\n/dev/full\nNo space left on device.\n",
         Seen_In::Stderr_And_Messages, false},
        {"runtime message file on a device that refuses writes",
         names(fn_Names("pile.inp", "pile.out", "pile.plt", "/dev/full")), 207,
         "The runtime message file could not be written:\n/dev/full\nNo space left on device.\n",
         Seen_In::Stderr_And_Report, false},
        // Symbolic links to files not made yet: an open through the link
        // would create the target, so the link and the target's own name
        // are one file.
        {"report a link to the plot file, which does not exist yet",
         then(make("r_link.txt", link_to("plot.txt")), names(fn_Names("pile.inp", "r_link.txt", "plot.txt", "pile.msg"))),
         207, "The output report file and the plot output file are one file under two names:\nr_link.txt\nplot.txt\n",
         Seen_In::Stderr, true},
        {"runtime message file a chain of links to the report, which does not exist yet",
         then(then(make("m1.lnk", link_to("m2.lnk")), make("m2.lnk", link_to("./new.out"))),
              names(fn_Names("pile.inp", "new.out", "pile.plt", "m1.lnk"))),
         207, "The output report file and the runtime message file are one file under two names:\nnew.out\nm1.lnk\n",
         Seen_In::Stderr, true},
        {"plot file a link by absolute path to the runtime message file, which does not exist yet",
         then(make("p.lnk", absolute_link_to("new.msg")), names(fn_Names("pile.inp", "pile.out", "p.lnk", "new.msg"))),
         207, "The plot output file and the runtime message file are one file under two names:\np.lnk\nnew.msg\n",
         Seen_In::Stderr, true},
        {"plot file a link into a folder that does not exist, named again as the runtime message file",
         then(make("p.lnk", link_to("nodir/x.txt")), names(fn_Names("pile.inp", "pile.out", "p.lnk", "./nodir/x.txt"))),
         207, "The plot output file and the runtime message file are one file under two names:\np.lnk\n./nodir/x.txt\n",
         Seen_In::Stderr, true},
        {"report a link to the input data file's name in another spelling",
         then(then(make("sub", folder), make("r.lnk", link_to("sub/../pile.inp"))),
              names(fn_Names("pile.inp", "r.lnk", "pile.plt", "pile.msg"))),
         207, "The input data file and the output report file are one file under two names:\npile.inp\nr.lnk\n",
         Seen_In::Stderr, true},
        // A report name that repeats an earlier one, under any name.
        {"one report name on two lines", then(earlier("mc_a.txt"), list("mc_a.txt\nmc_a.txt\nmc_c.txt\n")), 208,
         "Lines 1 and 2 of the file M_vs_EI_report_names.txt name one file:\nmc_a.txt\nmc_a.txt\n",
         Seen_In::Stderr, true},
        {"one report name in two spellings, a blank line between", list("mc_a.txt\n\n./mc_a.txt\n"), 208,
         "Lines 1 and 3 of the file M_vs_EI_report_names.txt name one file:\nmc_a.txt\n./mc_a.txt\n",
         Seen_In::Stderr, true},
        {"a report name that is a link to an earlier one not made yet",
         then(make("mc_b.lnk", link_to("mc_a.txt")), list("mc_0.txt\nmc_a.txt\nmc_b.lnk\n")), 208,
         "Lines 2 and 3 of the file M_vs_EI_report_names.txt name one file:\nmc_a.txt\nmc_b.lnk\n",
         Seen_In::Stderr, true},
        {"a report name hard-linked to an earlier one",
         then(then(earlier("mc_a.txt"), hard_link("mc_a.txt", "mc_h.txt")), list("mc_h.txt\nmc_a.txt\n")), 208,
         "Lines 1 and 2 of the file M_vs_EI_report_names.txt name one file:\nmc_h.txt\nmc_a.txt\n",
         Seen_In::Stderr, true},
        {"a report name that is a link to a plot file not there before the run",
         then(then(make("mc.lnk", link_to("new.plt")), names(fn_Names("pile.inp", "pile.out", "new.plt", "pile.msg"))),
              list("mc.lnk\n")),
         208,
         "Line 1 of the file M_vs_EI_report_names.txt names the plot output file under another name:\n"
         "new.plt\nmc.lnk\n",
         Seen_In::Stderr, true},
        // Outputs that are not files: a FIFO, whose reader may never read or
        // quit halfway, a folder or a socket.
        {"report a FIFO whose reader is waiting", replace("pile.out", fifo_with_reader), 207,
         "The output report file is not a regular file:\npile.out\nIt is a FIFO (named pipe), and a run file is "
         "written only to a regular file or to a character\ndevice such as /dev/null. No analysis was performed.\n",
         Seen_In::Stderr, true},
        {"plot file a FIFO that no process reads", replace("pile.plt", fifo), 207,
         "The plot output file is not a regular file:\npile.plt\nIt is a FIFO (named pipe)", Seen_In::Stderr, true},
        {"runtime message file a link to a FIFO whose reader is waiting",
         then(make("pipe", fifo_with_reader),
              then(make("m.lnk", link_to("pipe")), names(fn_Names("pile.inp", "pile.out", "pile.plt", "m.lnk")))),
         207, "The runtime message file is not a regular file:\nm.lnk\nIt is a FIFO (named pipe)", Seen_In::Stderr,
         true},
        {"report a folder", replace("pile.out", folder), 207,
         "The output report file is not a regular file:\npile.out\nIt is a folder, and", Seen_In::Stderr, true},
        {"plot file a socket", replace("pile.plt", socket), 207,
         "The plot output file is not a regular file:\npile.plt\nIt is a socket, and", Seen_In::Stderr, true},
        {"moment-curvature report a FIFO whose reader is waiting",
         then(make("mc.fifo", fifo_with_reader), list("mc_1.txt\nmc.fifo\n")), 208,
         "Line 2 of the file M_vs_EI_report_names.txt names a FIFO (named pipe), not a regular file:\nmc.fifo\n"
         "A moment-curvature report file is written only to a regular file or to a character\n"
         "device such as /dev/null. No analysis was performed.\n",
         Seen_In::Stderr, true},
        {"moment-curvature report a folder", then(make("mc_dir", folder), list("mc_dir\n")), 208,
         "Line 1 of the file M_vs_EI_report_names.txt names a folder, not a regular file:\nmc_dir\n",
         Seen_In::Stderr, true},
        // No output is replaced until every output can be: a file that
        // another run writes, or a cut that the system refuses, leaves the
        // first as it was.
        {"plot held by another run", held_by_another_run, 207,
         "The plot output file is being written by another run, or another process changed it\nsince this run "
         "opened it:\npile.plt\nAnother run is writing this file.\nNo file of the run was changed.",
         Seen_In::Stderr, true},
        {"plot a sealed memory file named by its descriptor", sealed_plot, 207,
         "The plot output file could not be replaced:\n/proc/self/fd/200\nOperation not permitted.\n",
         Seen_In::Stderr, true},
        // A regular file that the host holds as a standard stream is the
        // host's: refused under any name, in every position.
        {"report /dev/stdout, the host's output appended to a file", names(fn_Names("pile.inp", "/dev/stdout", "pile.plt",
                                                                              "pile.msg")),
         207,
         "The output report file is the file of the host's standard output stream:\n/dev/stdout\nThe host reads or "
         "writes that file itself",
         Seen_In::Stderr, true, 1, "host.log", true},
        {"plot /dev/stdout, the host's output written to a file", names(fn_Names("pile.inp", "pile.out", "/dev/stdout",
                                                                          "pile.msg")),
         207, "The plot output file is the file of the host's standard output stream:\n/dev/stdout\n", Seen_In::Stderr,
         true, 1, "host.log", false},
        {"runtime message file /dev/stderr, the host's errors appended to a file",
         names(fn_Names("pile.inp", "pile.out", "pile.plt", "/dev/stderr")), 207,
         "The runtime message file is the file of the host's standard error stream:\n/dev/stderr\n", Seen_In::Stderr,
         true, 2, "host.err", true},
        {"report the file of the host's errors by its own name", names(fn_Names("pile.inp", "host.err", "pile.plt",
                                                                         "pile.msg")),
         207, "The output report file is the file of the host's standard error stream:\nhost.err\n", Seen_In::Stderr,
         true, 2, "host.err", false},
        {"report the file the host's input is read from", names(fn_Names("pile.inp", "host.in", "pile.plt", "pile.msg")),
         207, "The output report file is the file of the host's standard input stream:\nhost.in\n", Seen_In::Stderr,
         true, 0, "host.in", false},
        {"report name /dev/stdout, the host's output appended to a file", list("mc_1.txt\n/dev/stdout\n"), 208,
         "Line 2 of the file M_vs_EI_report_names.txt names the file of the host's standard output stream:\n"
         "/dev/stdout\n",
         Seen_In::Stderr, true, 1, "host.log", true},
        {"report name /dev/stderr, the host's errors written to a file", list("/dev/stderr\n"), 208,
         "Line 1 of the file M_vs_EI_report_names.txt names the file of the host's standard error stream:\n"
         "/dev/stderr\n",
         Seen_In::Stderr, true, 2, "host.err", false},
        // Files of the kernel's interface beyond /proc and /sys.
        {"plot file a message queue that holds a message",
         then(message_queue, names(fn_Names("pile.inp", "pile.out", "queue.lnk", "pile.msg"))), 207,
         "The plot output file is not a regular file:\nqueue.lnk\nIt is a file of the kernel's interface",
         Seen_In::Stderr, true},
        {"runtime message file a message queue not made yet",
         then(message_queue, names(fn_Names("pile.inp", "pile.out", "pile.plt", "mq" + c_New_Queue))), 207,
         "The runtime message file could not be opened:\nmq" + c_New_Queue + "\n", Seen_In::Stderr, true},
        // A link to a file not made yet reaches what the system reaches:
        // nothing past a folder that does not exist, and no file at a name
        // that ends with '/'.
        {"plot file a link through a missing folder and back",
         then(make("p.lnk", link_to("nosub/../new.plt")), names(fn_Names("pile.inp", "pile.out", "p.lnk", "pile.msg"))),
         207, "The plot output file could not be opened:\np.lnk\n", Seen_In::Stderr, true},
        {"report a link to a name that ends with '/'",
         then(make("r.lnk", link_to("newdir/")), names(fn_Names("pile.inp", "r.lnk", "pile.plt", "pile.msg"))), 207,
         "The output report file could not be opened:\nr.lnk\n", Seen_In::Stderr, true},
        {"report name a link through a missing folder and back, next to the name it seems to be",
         then(make("mc.lnk", link_to("nosub/../mc_1.txt")), list("mc.lnk\n")), 208,
         "Line 1 of the file M_vs_EI_report_names.txt names a file that cannot be written:\nmc.lnk\n"
         "No such file or directory.\n",
         Seen_In::Stderr, true},
        {"report name a link to a name that ends with '/'", then(make("mc.lnk", link_to("mc_dir/")), list("mc.lnk\n")),
         208,
         "Line 1 of the file M_vs_EI_report_names.txt names a file that cannot be written:\nmc.lnk\nIs a directory.\n",
         Seen_In::Stderr, true},
        // A folder whose names cannot be removed: no file is made there
        // until the run is accepted.
        {"an append-only folder, the input data file missing", append_only, 207,
         "The input data file could not be opened:\nmissing.inp\n", Seen_In::Stderr, true},
        {"an append-only folder, a report name that cannot be written",
         then(append_only, [](const Run_Folder& D) {
             D.Write("NAMES.DAT", fn_Names("pile.inp", "pile.out", "pile.plt", "pile.msg"));
             D.Write("M_vs_EI_report_names.txt", "mc_1.txt\nnodir/mc_2.txt\n");
         }),
         208, "Line 2 of the file M_vs_EI_report_names.txt names a file that cannot be written:\nnodir/mc_2.txt\n",
         Seen_In::Stderr, true},
    };

    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("safety");
        D.Write("NAMES.DAT", c_Standard);
        D.Write("M_vs_EI_report_names.txt", "");
        D.Write("pile.inp", c_Input);
        // The files of an earlier run.
        D.Write("pile.out", "earlier report\r\n");
        D.Write("pile.plt", "earlier plot\r\n");
        D.Write("pile.msg", "earlier messages\r\n");
        c_Not_Here.clear();
        if (C.i_Host_Stream >= 0) D.Write(C.c_Host_File, Host_Earlier_Lines);
        C.Prepare(D);
        if (!c_Not_Here.empty()) {
            std::printf("[ SKIPPED ROW ] %s: %s\n", std::string(C.c_Why).c_str(), c_Not_Here.c_str());
            for (auto it = Undo.rbegin(); it != Undo.rend(); ++it) (*it)();
            Undo.clear();
            continue;
        }
        const std::map<std::string, std::string> Before = fn_Regular_Files(D);
        const std::set<std::string> Names_Before = fn_All_Names(D);

        testing::internal::CaptureStderr();
        // The host's stream on the file of the folder, its place at the end
        // of the host's earlier lines.
        int fd_Host_Saved = -1;
        if (C.i_Host_Stream >= 0) {
            const int i_Flags = C.i_Host_Stream == 0 ? O_RDONLY : (O_WRONLY | (C.b_Host_Appends ? O_APPEND : 0));
            const int fd_File = ::open((D.Path() / C.c_Host_File).c_str(), i_Flags | O_CLOEXEC);
            if (C.i_Host_Stream > 0) ::lseek(fd_File, 0, SEEK_END);
            fd_Host_Saved = ::dup(C.i_Host_Stream);
            ::dup2(fd_File, C.i_Host_Stream);
            ::close(fd_File);
        }
        const int i_Status = D.Run();
        if (fd_Host_Saved >= 0) {
            ::dup2(fd_Host_Saved, C.i_Host_Stream);
            ::close(fd_Host_Saved);
        }
        std::string c_Stderr = testing::internal::GetCapturedStderr();
        EXPECT_EQ(i_Status, C.i_Status);
        if (C.i_Host_Stream >= 0) {
            // The host's file keeps its earlier lines, and holds after them
            // what the run wrote to the stream, whole: the refusal's block
            // on standard error, nothing on the others.
            const std::string c_Host = D.Read(C.c_Host_File);
            EXPECT_EQ(c_Host.substr(0, Host_Earlier_Lines.size()), Host_Earlier_Lines);
            const std::string c_Written = c_Host.substr(std::min(c_Host.size(), Host_Earlier_Lines.size()));
            if (C.i_Host_Stream == 2) {
                EXPECT_EQ(c_Written.rfind("\n\n**** Runtime Error No. ", 0), 0U) << c_Written;
                EXPECT_TRUE(fn_Contains(c_Written, "Runtime for entire analysis")) << c_Written;
                c_Stderr = c_Written;
            } else {
                EXPECT_EQ(c_Written, "");
            }
        }

        auto crlf = [](const std::string& c) {
            std::string o;
            for (char ch : c) {
                if (ch == '\n') o += '\r';
                o += ch;
            }
            return o;
        };
        const bool b_Stderr = C.Where != Seen_In::Both_Files;
        const bool b_Messages = C.Where == Seen_In::Both_Files || C.Where == Seen_In::Stderr_And_Messages;
        const bool b_Report = C.Where == Seen_In::Both_Files || C.Where == Seen_In::Stderr_And_Report;
        if (b_Stderr) { EXPECT_TRUE(fn_Contains(c_Stderr, C.c_Text)) << c_Stderr; }
        if (b_Messages) { EXPECT_TRUE(fn_Contains(D.Read("pile.msg"), crlf(C.c_Text))) << D.Read("pile.msg"); }
        if (b_Report) { EXPECT_TRUE(fn_Contains(D.Read("pile.out"), crlf(C.c_Text))) << D.Read("pile.out"); }
        for (const auto& E : fs::directory_iterator(D.Path())) {
            std::error_code ec;
            if (!fs::is_regular_file(E.path(), ec)) continue;  // a FIFO is not read: it would hold the test
            EXPECT_FALSE(fn_Contains(D.Read(E.path().filename().string()), "ended normally"));
        }
        for (const int fd : Readers) ::close(fd);
        Readers.clear();

        // Nothing that was there before is changed, but the outputs that
        // the run was asked to replace and the host's own stream.
        for (const auto& [c_Name, c_Bytes] : Before) {
            const bool b_Output = c_Name == "pile.out" || c_Name == "pile.plt" || c_Name == "pile.msg";
            if ((b_Output && !C.b_Outputs_Kept) || (C.i_Host_Stream >= 0 && c_Name == C.c_Host_File)) continue;
            SCOPED_TRACE(c_Name);
            EXPECT_TRUE(D.Read(c_Name) == c_Bytes);
        }
        if (C.b_Outputs_Kept) {
            EXPECT_EQ(fn_All_Names(D), Names_Before);  // and no file is added
        }
        for (auto it = Undo.rbegin(); it != Undo.rend(); ++it) (*it)();
        Undo.clear();
    }
}

// The lowest n descriptors that are free now: those that the files a run
// opens next take, in turn.
std::vector<int> fn_Next_Free_Descriptors(int n) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
    for (const int fd : v) ::close(fd);
    return v;
}

// Names of descriptors (/proc/self/fd/N, /dev/fd/N, /proc/PID/fd/N) reach a
// file only while N is open, so that a check of the name before the opens
// and the open itself could reach two files. Every position of NAMES.DAT and
// of the list is tried with the descriptors that the run's own files take
// in turn (NAMES.DAT, held to the run's end, then the report, the plot file
// and the runtime message file, then the list and, once it is closed, the
// input data file, each at the lowest free number), and with a descriptor that the host holds open on
// a file of the run. A name that reaches no file is refused as one that
// cannot be opened; one that reaches a file of the run, by name or once
// open, as that file under another name. Each is refused before anything is
// written, every file as it was.
TEST(Run_File_Safety, DescriptorNamesAreJudgedByTheFileTheyReach) {
    const std::string c_Input = fn_Example_Input();
    const std::string c_Pid = std::to_string(::getpid());
    enum Spelling { Proc_Self, Dev_Fd, Proc_Pid };
    struct Case {
        std::string_view c_Why;
        std::string_view c_Held;  // a file of the folder that the host holds open, or ""
        int i_Names_Line;         // 1..4: the line of NAMES.DAT named by the descriptor, or 0
        int i_List_Line;          // 1..2: the line of the list named by the descriptor, or 0
        Spelling Spelled;
        int i_Free;  // the descriptor: the i-th free one (0 the lowest), or -1 for the held one
        int i_Status;
        std::string c_Text;  // @ stands for the descriptor's name
    };
    const std::string c_Cannot = "names a file that cannot be written:\n@\nNo such file or directory.\n";
    constexpr int Report = 0, Plot = 1, Messages = 2, List_Or_Input = 3, Unused = 4;
    const Case cases[] = {
        {"report: the descriptor the input data file takes", "", 2, 0, Proc_Self, List_Or_Input, 207,
         "The output report file could not be opened:\n@\n"},
        {"report: the input data file's descriptor, through /dev/fd", "", 2, 0, Dev_Fd, List_Or_Input, 207,
         "The output report file could not be opened:\n@\n"},
        {"plot file: the report's descriptor", "", 3, 0, Dev_Fd, Report, 207,
         "The output report file and the plot output file are one file under two names:\npile.out\n@\n"},
        {"runtime message file: the report's descriptor", "", 4, 0, Proc_Self, Report, 207,
         "The output report file and the runtime message file are one file under two names:\npile.out\n@\n"},
        {"runtime message file: the plot file's descriptor, by process number", "", 4, 0, Proc_Pid, Plot, 207,
         "The plot output file and the runtime message file are one file under two names:\npile.plt\n@\n"},
        {"runtime message file: its own descriptor", "", 4, 0, Dev_Fd, Messages, 207,
         "The runtime message file could not be opened:\n@\n"},
        {"input data file: the report's descriptor", "", 1, 0, Proc_Self, Report, 207,
         "The input data file and the output report file are one file under two names:\n@\npile.out\n"},
        {"input data file: the runtime message file's descriptor", "", 1, 0, Dev_Fd, Messages, 207,
         "The input data file and the runtime message file are one file under two names:\n@\npile.msg\n"},
        {"list line 1: the report's descriptor", "", 0, 1, Proc_Self, Report, 208,
         "Line 1 of the file M_vs_EI_report_names.txt names the output report file under another name:\n"
         "pile.out\n@\n"},
        {"list line 2: the runtime message file's descriptor", "", 0, 2, Dev_Fd, Messages, 208,
         "Line 2 of the file M_vs_EI_report_names.txt names the runtime message file under another name:\n"
         "pile.msg\n@\n"},
        {"list line 2: the plot file's descriptor, by process number", "", 0, 2, Proc_Pid, Plot, 208,
         "Line 2 of the file M_vs_EI_report_names.txt names the plot output file under another name:\n"
         "pile.plt\n@\n"},
        {"list line 1: the list's own descriptor while it is read", "", 0, 1, Proc_Self, List_Or_Input, 208,
         "Line 1 of the file M_vs_EI_report_names.txt names the file M_vs_EI_report_names.txt under another "
         "name:\nM_vs_EI_report_names.txt\n@\n"},
        {"list line 2: a descriptor that is not open", "", 0, 2, Dev_Fd, Unused, 208,
         "Line 2 of the file M_vs_EI_report_names.txt " + c_Cannot},
        {"report: a descriptor the host holds on the input data file", "pile.inp", 2, 0, Proc_Self, -1, 207,
         "The input data file and the output report file are one file under two names:\npile.inp\n@\n"},
        {"plot file: a descriptor the host holds on the old report", "pile.out", 3, 0, Dev_Fd, -1, 207,
         "The output report file and the plot output file are one file under two names:\npile.out\n@\n"},
        {"runtime message file: a descriptor the host holds on NAMES.DAT", "NAMES.DAT", 4, 0, Proc_Pid, -1, 207,
         "The runtime message file is the file NAMES.DAT that the run reads its names from:\n@\n"},
        {"report: a descriptor the host holds on the list", "M_vs_EI_report_names.txt", 2, 0, Dev_Fd, -1, 207,
         "The output report file is the file M_vs_EI_report_names.txt that the run reads its names from:\n@\n"},
        {"list line 2: a descriptor the host holds on the input data file", "pile.inp", 0, 2, Dev_Fd, -1, 208,
         "Line 2 of the file M_vs_EI_report_names.txt names the input data file under another name:\n"
         "pile.inp\n@\n"},
        {"list line 1: a descriptor the host holds on the old runtime message file", "pile.msg", 0, 1, Proc_Self, -1,
         208,
         "Line 1 of the file M_vs_EI_report_names.txt names the runtime message file under another name:\n"
         "pile.msg\n@\n"},
    };
    auto open_descriptors = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
    };
    const auto i_Open_Before = open_descriptors();
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("descriptor_names");
        D.Write("pile.inp", c_Input);
        D.Write("pile.out", "earlier report\r\n");
        D.Write("pile.plt", "earlier plot\r\n");
        D.Write("pile.msg", "earlier messages\r\n");
        D.Write("NAMES.DAT", fn_Names("pile.inp", "pile.out", "pile.plt", "pile.msg"));
        D.Write("M_vs_EI_report_names.txt", "mc_1.txt\nmc_2.txt\n");

        testing::internal::CaptureStderr();
        int fd_Held = -1;
        if (!C.c_Held.empty()) {
            fd_Held = ::open((D.Path() / C.c_Held).c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fd_Held, 3);
        }
        // The lowest free descriptor is the run's lock on NAMES.DAT, held
        // to the end of the run; the files take the ones after it.
        const std::vector<int> Free = fn_Next_Free_Descriptors(6);
        const int fd = C.i_Free < 0 ? fd_Held : Free[static_cast<std::size_t>(C.i_Free) + 1];
        const std::string c_Prefix = C.Spelled == Proc_Self ? "/proc/self/fd/"
                                     : C.Spelled == Dev_Fd  ? "/dev/fd/"
                                                            : "/proc/" + c_Pid + "/fd/";
        const std::string c_Name = c_Prefix + std::to_string(fd);
        if (C.i_Names_Line > 0) {
            std::array<std::string, 4> N = {"pile.inp", "pile.out", "pile.plt", "pile.msg"};
            N[static_cast<std::size_t>(C.i_Names_Line - 1)] = c_Name;
            D.Write("NAMES.DAT", fn_Names(N[0], N[1], N[2], N[3]));
        } else {
            D.Write("M_vs_EI_report_names.txt", C.i_List_Line == 1 ? c_Name + "\nmc_2.txt\n" : "mc_1.txt\n" + c_Name + "\n");
        }
        const std::map<std::string, std::string> Before = fn_Regular_Files(D);
        const int i_Status = D.Run();
        if (fd_Held >= 0) ::close(fd_Held);
        const std::string c_Stderr = testing::internal::GetCapturedStderr();

        EXPECT_EQ(i_Status, C.i_Status);
        std::string c_Text = C.c_Text;
        c_Text.replace(c_Text.find('@'), 1, c_Name);
        EXPECT_TRUE(fn_Contains(c_Stderr, c_Text)) << c_Stderr;
        EXPECT_EQ(fn_Regular_Files(D), Before);  // the same files, byte for byte, and no other
    }
    EXPECT_EQ(open_descriptors(), i_Open_Before);  // no refusal leaves a file open
}

// A host that has closed its standard streams: the engine opens every file
// above descriptor 2 and leaves 0, 1 and 2 closed, so that a message for
// standard error never lands in a run file. A run refused for its runtime
// message file has the block of that refusal once in its report; a normal
// run writes the report it writes with the streams open.
TEST(Run_File_Safety, AHostWithoutStandardStreamsGetsNoRunFileOnThem) {
    struct Case {
        std::string_view c_Why;
        std::vector<int> Closed;  // the host's standard streams closed during the run
        std::string_view c_Messages;
        int i_Status;
    };
    const Case cases[] = {
        {"input and error streams closed, messages refused", {0, 2}, "/dev/full", 207},
        {"all three closed, messages refused", {0, 1, 2}, "/dev/full", 207},
        {"error stream closed, a normal run", {2}, "pile.msg", 0},
        {"all three closed, a normal run", {0, 1, 2}, "pile.msg", 0},
    };
    Run_Folder D_Open("streams_open");
    Write_Example_Run(D_Open, fn_Names("pile.inp", "pile.out", "pile.plt", "pile.msg"));
    ASSERT_EQ(D_Open.Run(), 0);
    const std::string c_Report_Streams_Open = ketra_test::fn_Without_Clock_Lines(D_Open.Read("pile.out"));
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        // A fresh folder: each output keeps the descriptor it is opened at.
        Run_Folder D("streams_closed");
        Write_Example_Run(D, fn_Names("pile.inp", "pile.out", "pile.plt", std::string(C.c_Messages)));
        std::fflush(stdout);
        std::fflush(stderr);
        std::map<int, int> Saved;
        for (const int fd : C.Closed) {
            Saved[fd] = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
            ASSERT_GE(Saved[fd], 10);
            ::close(fd);
        }
        const int i_Status = D.Run();
        std::vector<int> Still_Closed;
        for (const int fd : C.Closed) {
            if (::fcntl(fd, F_GETFD) == -1) Still_Closed.push_back(fd);
        }
        for (const auto& [fd, fd_Saved] : Saved) {
            ::dup2(fd_Saved, fd);
            ::close(fd_Saved);
        }
        EXPECT_EQ(i_Status, C.i_Status);
        EXPECT_EQ(Still_Closed, C.Closed);
        const std::string c_Report = D.Read("pile.out");
        if (C.i_Status == 0) {
            EXPECT_EQ(ketra_test::fn_Without_Clock_Lines(c_Report), c_Report_Streams_Open);
        } else {
            const std::string c_Block = "The runtime message file could not be written:\r\n/dev/full\r\n";
            const std::size_t i_First = c_Report.find(c_Block);
            EXPECT_NE(i_First, std::string::npos) << c_Report;
            EXPECT_EQ(c_Report.find(c_Block, i_First + 1), std::string::npos) << c_Report;
            EXPECT_EQ(c_Report.find("The runtime message file could not be written:\n"), std::string::npos);
        }
    }
}

// A file system that fills up in the middle of the report: stood in for by a
// limit on the size of the files the process writes, which holds for every
// user, root included. The report is cut at the limit and the run fails.
TEST(Run_File_Safety, ReportCutByAFullFileSystemIsAFailure) {
    constexpr rlim_t Limit_Bytes = 8192;  // the example's report is far longer, its messages far shorter
    rlimit Old{};
    if (::getrlimit(RLIMIT_FSIZE, &Old) != 0 || (Old.rlim_max != RLIM_INFINITY && Old.rlim_max < Limit_Bytes)) {
        GTEST_SKIP() << "the size of written files cannot be limited here";
    }
    Run_Folder D("full");
    Write_Example_Run(D, fn_Names("pile.inp", "pile.out", "pile.plt", "pile.msg"));

    // Beyond the limit a write fails with EFBIG instead of ending the process.
    const auto Old_Handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit Small = Old;
    Small.rlim_cur = Limit_Bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
    testing::internal::CaptureStderr();
    const int i_Status = D.Run();
    const std::string c_Stderr = testing::internal::GetCapturedStderr();
    ::setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, Old_Handler);

    EXPECT_EQ(i_Status, 207);
    EXPECT_TRUE(fn_Contains(c_Stderr, "The output report file could not be written:\npile.out\nFile too large.\n"))
        << c_Stderr;
    const std::string c_Messages = D.Read("pile.msg");
    EXPECT_TRUE(fn_Contains(c_Messages, "**** Runtime Error No. 7 ****\r\n\r\nThe output report file could not be "
                                        "written:\r\npile.out\r\nFile too large.\r\n"));
    EXPECT_TRUE(fn_Contains(c_Messages, "The analysis ended due to runtime error No. 7.\r\n"));
    EXPECT_FALSE(fn_Contains(c_Messages, "ended normally"));
    EXPECT_LE(fs::file_size(D.Path() / "pile.out"), Limit_Bytes);
}

// A real small file system that fills up while the report is written, where
// the machine lets the test mount one (a tmpfs of 16 KiB); skipped elsewhere.
TEST(Run_File_Safety, ReportOnAFullFileSystemIsAFailure) {
    Run_Folder D("tmpfs");
    const fs::path p_Small = D.Path() / "small";
    fs::create_directory(p_Small);
    if (::mount("tmpfs", p_Small.c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "a small file system cannot be mounted here";
    }
    const Unmount_At_End Guard{p_Small};
    Write_Example_Run(D, fn_Names("pile.inp", "small/pile.out", "small/pile.plt", "pile.msg"));
    testing::internal::CaptureStderr();
    const int i_Status = D.Run();
    const std::string c_Stderr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(i_Status, 207);
    EXPECT_TRUE(fn_Contains(c_Stderr, "could not be written:\nsmall/pile.")) << c_Stderr;
    EXPECT_TRUE(fn_Contains(c_Stderr, "No space left on device.\n")) << c_Stderr;
    const std::string c_Messages = D.Read("pile.msg");
    EXPECT_TRUE(fn_Contains(c_Messages, "The analysis ended due to runtime error No. 7.\r\n"));
    EXPECT_FALSE(fn_Contains(c_Messages, "ended normally"));
}

// A standard error stream that is a pipe whose reader has gone: the blocks
// that go there are lost, but the run ends with its status, and the process
// (the host of the engine) goes on.
TEST(Run_File_Safety, AStandardErrorWhoseReaderHasGoneEndsNoProcess) {
    struct Case {
        std::string c_Names;
        int i_Status;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {fn_Names("pile.inp", "pile.out", "pile.out", "pile.msg"), 207,
         "a clash of names, reported while no run file is open"},
        {"pile.inp\npile.out\npile.plt\n", 217, "a blank name, reported to the standard error stream only"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("stderr_pipe");
        Write_Example_Run(D, C.c_Names);
        int fd[2];
        ASSERT_EQ(::pipe(fd), 0);
        ::close(fd[0]);
        const int fd_Stderr = ::dup(STDERR_FILENO);
        ASSERT_GE(fd_Stderr, 0);
        ::dup2(fd[1], STDERR_FILENO);
        ::close(fd[1]);
        const int i_Status = D.Run();
        ::dup2(fd_Stderr, STDERR_FILENO);
        ::close(fd_Stderr);
        EXPECT_EQ(i_Status, C.i_Status);
        EXPECT_FALSE(D.Exists("pile.out"));
    }
}

// One folder mounted a second time, where the machine lets the test mount it
// (skipped elsewhere): a/x and b/x are then one file that no comparison of
// names tells apart, and neither exists before the run. Two outputs that
// meet there, or a moment-curvature report name that meets an output there,
// are refused before any file is changed: the file made for the first of
// them is removed again, and the earlier file of the run keeps what it holds.
TEST(Run_File_Safety, FilesThatMeetThroughASecondMountAreRefused) {
    struct Case {
        std::string_view c_Why;
        std::string c_Names;
        std::string c_List;      // "" for the example's own
        std::string c_Earlier;   // an output of an earlier run, which keeps its content
        int i_Status;
        std::string c_Text;
        std::vector<std::string> Absent;  // after the run
    };
    const Case cases[] = {
        {"the report and the plot file", fn_Names("pile.inp", "a/x.out", "b/x.out", "pile.msg"), "", "pile.msg", 207,
         "**** Runtime Error No. 7 ****\n\nThe output report file and the plot output file are one file under two "
         "names:\na/x.out\nb/x.out\n",
         {"a/x.out"}},
        {"a moment-curvature report and the report", fn_Names("pile.inp", "a/x.out", "pile.plt", "pile.msg"),
         "mc_1.txt\nb/x.out\n", "pile.plt", 208,
         "Line 2 of the file M_vs_EI_report_names.txt names the output report file under another name:\na/x.out\n"
         "b/x.out\n",
         {"a/x.out", "pile.msg"}},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("bind");
        const Second_Mount Mount(D);
        if (!Mount.b_Mounted) GTEST_SKIP() << "a folder cannot be mounted a second time here";
        Write_Example_Run(D, C.c_Names);
        if (!C.c_List.empty()) D.Write("M_vs_EI_report_names.txt", C.c_List);
        const std::string c_Earlier_Content = "earlier " + C.c_Earlier + "\r\n";
        D.Write(C.c_Earlier, c_Earlier_Content);
        testing::internal::CaptureStderr();
        const int i_Status = D.Run();
        const std::string c_Stderr = testing::internal::GetCapturedStderr();
        EXPECT_EQ(i_Status, C.i_Status);
        EXPECT_TRUE(fn_Contains(c_Stderr, C.c_Text)) << c_Stderr;
        EXPECT_EQ(D.Read(C.c_Earlier), c_Earlier_Content);
        for (const std::string& c_Name : C.Absent) EXPECT_FALSE(D.Exists(c_Name)) << c_Name;
    }
}

// A file of the kernel's interface and a character device of the machine
// take what is written to them as settings or commands: neither is an
// output, refused before it is opened, whatever name reaches it. The name
// of the test's own thread, a file of /proc, stays as it was; the device is
// a node made here with the numbers of the kernel's log (skipped where the
// test may not make device nodes).
TEST(Run_File_Safety, KernelFilesAndMachineDevicesAreNoOutputs) {
    struct Case {
        std::string_view c_Why;
        std::string c_Names;  // NAMES.DAT, or "" for the standard one
        std::string c_List;
        bool b_Needs_Node;
        int i_Status;
        std::string c_Text;
    };
    const Case cases[] = {
        {"plot file a file of /proc", fn_Names("pile.inp", "pile.out", "/proc/self/comm", "pile.msg"), "", false, 207,
         "The plot output file is not a regular file:\n/proc/self/comm\nIt is a file of the kernel's interface "
         "(/proc, /sys), and a run file is written only to a regular file or to a character\ndevice such as "
         "/dev/null. No analysis was performed.\n"},
        {"report a link to a file of /proc", fn_Names("pile.inp", "comm.lnk", "pile.plt", "pile.msg"), "", false, 207,
         "The output report file is not a regular file:\ncomm.lnk\nIt is a file of the kernel's interface"},
        {"report name a file of /proc", "", "mc_1.txt\n/proc/self/comm\n", false, 208,
         "Line 2 of the file M_vs_EI_report_names.txt names a file of the kernel's interface (/proc, /sys), not a "
         "regular file:\n/proc/self/comm\n"},
        {"runtime message file a device of the machine", fn_Names("pile.inp", "pile.out", "pile.plt", "kernel_log"), "",
         true, 207,
         "The runtime message file is not a regular file:\nkernel_log\nIt is a character device other than a "
         "terminal or /dev/null and its like, and a run file"},
        {"report name a device of the machine", "", "kernel_log\n", true, 208,
         "Line 1 of the file M_vs_EI_report_names.txt names a character device other than a terminal or /dev/null "
         "and its like, not a regular file:\nkernel_log\n"},
    };
    const std::string c_Comm_Before = ketra_test::fn_Read_File("/proc/self/comm");
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("kernel_files");
        Write_Example_Run(D, C.c_Names.empty() ? fn_Names("pile.inp", "pile.out", "pile.plt", "pile.msg") : C.c_Names);
        if (!C.c_List.empty()) D.Write("M_vs_EI_report_names.txt", C.c_List);
        fs::create_symlink("/proc/self/comm", D.Path() / "comm.lnk");
        if (C.b_Needs_Node && ::mknod((D.Path() / "kernel_log").c_str(), S_IFCHR | 0600, ::makedev(1, 11)) != 0) {
            continue;  // no device node can be made here
        }
        testing::internal::CaptureStderr();
        const int i_Status = D.Run();
        const std::string c_Stderr = testing::internal::GetCapturedStderr();
        EXPECT_EQ(i_Status, C.i_Status);
        EXPECT_TRUE(fn_Contains(c_Stderr, C.c_Text)) << c_Stderr;
        EXPECT_FALSE(D.Exists("pile.out"));
        EXPECT_EQ(ketra_test::fn_Read_File("/proc/self/comm"), c_Comm_Before);
    }
}

// A block device holds a disk that no run may overwrite: refused before it
// is opened. The node made here names a loop device that no disk is bound
// to, so that nothing could be written even through an open. Skipped where
// the test may not make device nodes.
TEST(Run_File_Safety, ABlockDeviceIsNoOutput) {
    Run_Folder D("block");
    if (::mknod((D.Path() / "disk").c_str(), S_IFBLK | 0600, ::makedev(7, 250)) != 0) {
        GTEST_SKIP() << "a device node cannot be made here";
    }
    Write_Example_Run(D, fn_Names("pile.inp", "pile.out", "disk", "pile.msg"));
    testing::internal::CaptureStderr();
    const int i_Status = D.Run();
    const std::string c_Stderr = testing::internal::GetCapturedStderr();
    EXPECT_EQ(i_Status, 207);
    EXPECT_TRUE(fn_Contains(c_Stderr, "The plot output file is not a regular file:\ndisk\nIt is a block device, and"))
        << c_Stderr;
    EXPECT_FALSE(D.Exists("pile.out"));
}

// A character device is an output like a file: the plot records of a run
// that needs none are sent to /dev/null, and the analysis ends normally.
TEST(Run_File_Safety, PlotFileOnTheNullDeviceIsAccepted) {
    Run_Folder D("dev_null");
    Write_Example_Run(D, fn_Names("pile.inp", "pile.out", "/dev/null", "pile.msg"));
    EXPECT_EQ(D.Run(), 0);
    EXPECT_TRUE(fn_Contains(D.Read("pile.msg"), "This analysis ended normally"));
    EXPECT_TRUE(fn_Contains(D.Read("pile.out"), "This analysis ended normally"));
}

}  // namespace
