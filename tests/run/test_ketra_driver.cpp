// The command-line driver: it runs one analysis in the folder it is given,
// prints the status with the paths of the report and plot files, and exits
// with 0 for success or warnings and 1 for an error.
#include "../../tools/run_file_look.h"
#include "support/reader_harness.h"
#include "support/run_driver.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using ketra_test::Driver_Result;
using ketra_test::fn_Run_Driver;
using ketra_test::Run_Folder;

namespace {

// The kernel stamps a file with its coarse clock, a few milliseconds behind
// the real time, and the driver holds a file whose change time lies within
// that step of the run's start as one that may have changed. A test that
// writes old outputs waits this long before it starts the run.
constexpr std::chrono::milliseconds Beyond_Clock_Step{50};

// The closing line of the driver's output ("ketra: the analysis failed ..."
// up to its line end), empty when there is none. It goes to the standard
// error stream, which the pipe may deliver before the status line.
std::string fn_Closing_Line_In(const std::string& c_Output) {
    const std::size_t i_Closing = c_Output.find("ketra: the analysis failed");
    if (i_Closing == std::string::npos) return {};
    return c_Output.substr(i_Closing, c_Output.find('\n', i_Closing) - i_Closing);
}

// The text with every {D} replaced by the folder.
std::string fn_In_Folder(std::string c_Text, const std::filesystem::path& p_Dir) {
    for (std::size_t i; (i = c_Text.find("{D}")) != std::string::npos;) c_Text.replace(i, 3, p_Dir.string());
    return c_Text;
}

TEST(Ketra_Driver, ExitCodeAndReportPaths) {
    Run_Folder D("driver");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, "XIRUVU8\n");
    Driver_Result R = fn_Run_Driver(D.Path().string());
    EXPECT_EQ(R.i_Exit, 1);
    EXPECT_NE(R.c_Output.find("ketra: status 117: the analysis stopped on Input Data Error No. 17; report: " +
                              (D.Path() / "pile.out").string() + "; plot: " + (D.Path() / "pile.plt").string()),
              std::string::npos)
        << R.c_Output;
    EXPECT_TRUE(D.Exists(Run_Folder::Report));

    R = fn_Run_Driver("--help");
    EXPECT_EQ(R.i_Exit, 0);
    EXPECT_NE(R.c_Output.find("Usage: ketra [--comma] DIR"), std::string::npos);

    R = fn_Run_Driver((D.Path() / "no_such_folder").string());
    EXPECT_EQ(R.i_Exit, 2);
    EXPECT_NE(R.c_Output.find("ketra: cannot change to folder"), std::string::npos);
}

TEST(Ketra_Driver, AnExampleEndsNormally) {
    Run_Folder D("driver_example");
    std::filesystem::copy(std::filesystem::path(KETRA_EXAMPLES_DIR) / "hpile_fixed_head_sand", D.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const Driver_Result R = fn_Run_Driver("--comma " + D.Path().string());
    EXPECT_EQ(R.i_Exit, 0) << R.c_Output;
    EXPECT_NE(R.c_Output.find("ketra: status 0: the analysis ended normally"), std::string::npos);
    // Decimal commas in the report.
    EXPECT_NE(D.Read("hpile_fixed_head_sand_report.txt").find("50,000 ft"), std::string::npos);
}

// A NAMES.DAT that is a FIFO holds neither the engine nor the driver, which
// reads the names of the outputs only from a regular file.
TEST(Ketra_Driver, NamesFileThatIsAFifoDoesNotHold) {
    Run_Folder D("driver_fifo");
    ASSERT_EQ(::mkfifo((D.Path() / "NAMES.DAT").c_str(), 0600), 0);
    D.Write("M_vs_EI_report_names.txt", "");
    const Driver_Result R = fn_Run_Driver(D.Path().string());
    EXPECT_EQ(R.i_Exit, 1);
    EXPECT_NE(R.c_Output.find("NAMES.DAT is a FIFO (named pipe), not a regular file"), std::string::npos) << R.c_Output;
    EXPECT_NE(R.c_Output.find("ketra: status 202: the analysis stopped on Runtime Error No. 2"), std::string::npos);
    EXPECT_NE(R.c_Output.find("ketra: the analysis failed (status 202) before any of its files was changed; the "
                              "message is above, and no file of the folder was written"),
              std::string::npos)
        << R.c_Output;
}

// A run refused before its files are opened sends no one to the runtime
// message file of an earlier run, which it left as it was.
TEST(Ketra_Driver, ARefusedRunPointsToItsMessageWhereItIs) {
    Run_Folder D("driver_refused");
    D.Write("NAMES.DAT", "pile.inp\npile.out\npile.plt\npile.msg\n");
    D.Write("M_vs_EI_report_names.txt", "mc_a.txt\n./mc_a.txt\n");
    D.Write(Run_Folder::Input, "XIRUVU8\n");
    D.Write("pile.msg", "earlier messages\r\n");
    std::this_thread::sleep_for(Beyond_Clock_Step);
    Driver_Result R = fn_Run_Driver(D.Path().string());
    EXPECT_EQ(R.i_Exit, 1);
    EXPECT_NE(R.c_Output.find("Lines 1 and 2 of the file M_vs_EI_report_names.txt name one file"), std::string::npos)
        << R.c_Output;
    EXPECT_NE(R.c_Output.find("(status 208) before any of its files was changed"), std::string::npos) << R.c_Output;
    EXPECT_EQ(D.Read("pile.msg"), "earlier messages\r\n");

    // Once the files are open, the driver names the runtime message file.
    D.Write("M_vs_EI_report_names.txt", "");
    R = fn_Run_Driver(D.Path().string());
    EXPECT_EQ(R.i_Exit, 1);
    EXPECT_EQ(fn_Closing_Line_In(R.c_Output),
              fn_In_Folder("ketra: the analysis failed (status 117); during the run the output report file "
                           "{D}/pile.out, the plot output file {D}/pile.plt and the runtime message file {D}/pile.msg "
                           "changed; see the runtime message file {D}/pile.msg",
                           D.Path()))
        << R.c_Output;
}

// After a failed run the driver names the outputs that changed during the
// run, judged by what each was before and after it, and nothing else: not a
// device such as the null device, which keeps nothing as a file. It says
// where the message went.
TEST(Ketra_Driver, WordsAfterAFailedRunSayWhatChanged) {
    const std::filesystem::path p_Example = std::filesystem::path(KETRA_EXAMPLES_DIR) / "pipe_in_soft_clay";
    const std::string c_Input = ketra_test::fn_Read_File(p_Example / "pipe_in_soft_clay.inp");
    const std::size_t i_Last_End = c_Input.rfind("\nEND");
    ASSERT_NE(i_Last_End, std::string::npos);
    const std::string c_Without_End = c_Input.substr(0, i_Last_End + 1);
    const std::string c_Example_Outputs =
        "pipe_in_soft_clay_report.txt\npipe_in_soft_clay_plot.txt\npipe_in_soft_clay_messages.txt\n";
    const std::vector<std::pair<std::string, std::string>> c_Example_Old_Files = {
        {"pipe_in_soft_clay_report.txt", "old pipe_in_soft_clay_report.txt\r\n"},
        {"pipe_in_soft_clay_plot.txt", "old pipe_in_soft_clay_plot.txt\r\n"},
        {"pipe_in_soft_clay_messages.txt", "old pipe_in_soft_clay_messages.txt\r\n"}};
    // Larger than the limit of file size of its row, 2 blocks of 1024 bytes.
    const std::string c_Long_Old_Report(4096, 'x');

    struct Row {
        const char* c_Tag;
        std::string c_Outputs;        // lines 2 to 4 of NAMES.DAT
        const char* c_Report_Names;   // M_vs_EI_report_names.txt; nullptr keeps the example's
        bool b_Without_End;           // the input ends without END
        std::string c_Before;         // put before the driver's command
        std::vector<std::pair<std::string, std::string>> c_Old_Files;  // written before the run
        std::string c_Closing;        // the closing line, {D} standing for the folder
        std::vector<std::string> c_Unchanged;  // old files left as they were
    };
    const std::string c_Changed_All =
        "; during the run the output report file {D}/pipe_in_soft_clay_report.txt, the plot output file "
        "{D}/pipe_in_soft_clay_plot.txt and the runtime message file {D}/pipe_in_soft_clay_messages.txt changed";
    const Row Rows[] = {
        {"refused_at_set_up", c_Example_Outputs, "a.txt\n./a.txt\n", false, "", c_Example_Old_Files,
         "ketra: the analysis failed (status 208) before any of its files was changed; the message is above, and no "
         "file of the folder was written",
         {"pipe_in_soft_clay_report.txt", "pipe_in_soft_clay_plot.txt", "pipe_in_soft_clay_messages.txt"}},
        {"error_after_start", c_Example_Outputs, nullptr, true, "", c_Example_Old_Files,
         "ketra: the analysis failed (status 191)" + c_Changed_All +
             "; see the runtime message file {D}/pipe_in_soft_clay_messages.txt",
         {}},
        {"messages_to_null_device",
         "pipe_in_soft_clay_report.txt\npipe_in_soft_clay_plot.txt\n/dev/null\n", nullptr, true, "",
         c_Example_Old_Files,
         "ketra: the analysis failed (status 191); during the run the output report file "
         "{D}/pipe_in_soft_clay_report.txt and the plot output file {D}/pipe_in_soft_clay_plot.txt changed; see the "
         "output report file {D}/pipe_in_soft_clay_report.txt",
         {"pipe_in_soft_clay_messages.txt"}},
        // The report, put in place first, was emptied when the plot could be
        // neither renamed over its old file nor cut in place; the message
        // file was never started, and the message is above.
        {"refused_after_report_emptied", c_Example_Outputs, nullptr, false,
         ketra_test::fn_Refusing_Environment("renameat=2,ftruncate=1"), c_Example_Old_Files,
         "ketra: the analysis failed (status 207); during the run the output report file "
         "{D}/pipe_in_soft_clay_report.txt changed; the message is above",
         {"pipe_in_soft_clay_plot.txt", "pipe_in_soft_clay_messages.txt"}},
        // Every output a device: the message went to the standard error
        // stream or to one of them. The report of the list is cut short by
        // the limit of file size; its name loses its blanks, tab and CR as
        // the engine reads it.
        {"outputs_devices_list_report_cut", "/dev/null\n/dev/zero\n/dev/urandom\n", "mc_1.txt \t\r\n", false,
         "ulimit -f 2;", {{"mc_1.txt", c_Long_Old_Report}},
         "ketra: the analysis failed (status 208); during the run the moment-against-curvature report file "
         "{D}/mc_1.txt changed; the message is above or went to the runtime message file /dev/urandom and the output "
         "report file /dev/null",
         {}},
    };
    for (const Row& W : Rows) {
        SCOPED_TRACE(W.c_Tag);
        Run_Folder D(std::string("driver_words_") + W.c_Tag);
        std::filesystem::copy(p_Example, D.Path(), std::filesystem::copy_options::recursive |
                                                      std::filesystem::copy_options::overwrite_existing);
        D.Write("NAMES.DAT", "pipe_in_soft_clay.inp\n" + W.c_Outputs);
        if (W.c_Report_Names != nullptr) D.Write("M_vs_EI_report_names.txt", W.c_Report_Names);
        if (W.b_Without_End) D.Write("pipe_in_soft_clay.inp", c_Without_End);
        for (const auto& [c_Name, c_Bytes] : W.c_Old_Files) D.Write(c_Name, c_Bytes);
        std::this_thread::sleep_for(Beyond_Clock_Step);

        const Driver_Result R = fn_Run_Driver(D.Path().string(), W.c_Before);
        EXPECT_EQ(R.i_Exit, 1) << R.c_Output;
        EXPECT_EQ(fn_Closing_Line_In(R.c_Output), fn_In_Folder(W.c_Closing, D.Path())) << R.c_Output;
        for (const std::string& c_Old : W.c_Unchanged) {
            EXPECT_EQ(D.Read(c_Old), "old " + c_Old + "\r\n") << c_Old;
        }
    }
}

// Two folders whose NAMES.DAT name one report: the second is refused while
// the report is locked, and another process appends to the report during
// that run. The driver says the report changed during the run, never that
// the run changed it (the engine's message says no file of the run was).
// The other process holds the run lock of the second folder, so that the
// run waits for it; it changes the report once the run has said that it
// waits, so that its change falls within the run however slow the start.
TEST(Ketra_Driver, AnotherProcessChangesTheReportDuringARefusedRun) {
    Run_Folder D("driver_shared_report");
    Run_Folder E("driver_shared_report_other");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, "XIRUVU8\n");
    D.Write(Run_Folder::Report, "old report\r\n");
    const std::string c_Report = (D.Path() / Run_Folder::Report).string();
    E.Write("NAMES.DAT", "pile.inp\n" + c_Report + "\npile.plt\npile.msg\n");
    E.Write("M_vs_EI_report_names.txt", "");
    E.Write(Run_Folder::Input, "XIRUVU8\n");
    const std::string c_Names_Of_E = (E.Path() / "NAMES.DAT").string();
    std::this_thread::sleep_for(Beyond_Clock_Step);

    // The lock of a run of another folder on the report.
    const int fd_Report = ::open(c_Report.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd_Report, 0);
    ASSERT_EQ(::flock(fd_Report, LOCK_EX), 0);

    std::array<int, 2> fd_Held{};  // the child says it holds the run lock
    std::array<int, 2> fd_Go{};    // the test says the run waits
    ASSERT_EQ(::pipe2(fd_Held.data(), O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(fd_Go.data(), O_CLOEXEC), 0);
    const pid_t i_Child = ::fork();
    ASSERT_GE(i_Child, 0);
    if (i_Child == 0) {
        // Calls that are safe in the child of a process with threads only.
        ::close(fd_Held[0]);
        ::close(fd_Go[1]);
        const int fd_Names = ::open(c_Names_Of_E.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_Names < 0 || ::flock(fd_Names, LOCK_EX) != 0) ::_exit(2);
        const char c_Held = 'h';
        if (::write(fd_Held[1], &c_Held, 1) != 1) ::_exit(3);
        char c_Go = 0;
        if (::read(fd_Go[0], &c_Go, 1) != 1) ::_exit(5);
        const int fd_Append = ::open(c_Report.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        constexpr std::string_view c_Line = "written by another process\r\n";
        if (fd_Append < 0 || ::write(fd_Append, c_Line.data(), c_Line.size()) != static_cast<ssize_t>(c_Line.size())) {
            ::_exit(4);
        }
        ::_exit(0);
    }
    ::close(fd_Held[1]);
    ::close(fd_Go[0]);
    char c_Held = 0;
    const bool b_Held = ::read(fd_Held[0], &c_Held, 1) == 1;
    ::close(fd_Held[0]);
    Driver_Result R{-1, {}};
    if (b_Held) {
        std::FILE* p = ketra_test::fn_Start_Driver(E.Path().string(), "timeout 60");
        std::array<char, 512> c_Line{};
        // The first line is the engine's word that it waits for the child.
        std::string c_First;
        if (p != nullptr && std::fgets(c_Line.data(), static_cast<int>(c_Line.size()), p) != nullptr) {
            c_First = c_Line.data();
        }
        EXPECT_TRUE(c_First.starts_with("Waiting for another run of this folder (process " +
                                        std::to_string(i_Child) + ") to end"))
            << c_First;
        const char c_Go = 'g';
        EXPECT_EQ(::write(fd_Go[1], &c_Go, 1), 1);
        R = ketra_test::fn_Finish_Driver(p);
        R.c_Output = c_First + R.c_Output;
    }
    ::close(fd_Go[1]);
    int i_Wait = 0;
    ::waitpid(i_Child, &i_Wait, 0);
    ::close(fd_Report);
    ASSERT_TRUE(b_Held);
    EXPECT_TRUE(WIFEXITED(i_Wait) && WEXITSTATUS(i_Wait) == 0) << i_Wait;

    EXPECT_EQ(R.i_Exit, 1) << R.c_Output;
    EXPECT_TRUE(ketra_test::fn_Contains(R.c_Output, "is being written by another run")) << R.c_Output;
    EXPECT_TRUE(ketra_test::fn_Contains(R.c_Output, "No file of the run was changed.")) << R.c_Output;
    EXPECT_EQ(fn_Closing_Line_In(R.c_Output), "ketra: the analysis failed (status 207); during the run the output "
                                           "report file " + c_Report + " changed; the message is above")
        << R.c_Output;
    EXPECT_FALSE(ketra_test::fn_Contains(R.c_Output, "it changed")) << R.c_Output;
    EXPECT_EQ(D.Read(Run_Folder::Report), "old report\r\nwritten by another process\r\n");
}

// An output named by a file of the kernel's interface is refused by the
// engine without an open, and the driver does not open it either: it looks
// at the file's status only. The system's own log of the opens of the
// driver and the engine (strace) names no open of the file, and the
// kernel's settings behind it are as they were.
TEST(Ketra_Driver, NoOpenOfAFileOfTheKernelsInterface) {
    if (std::system("strace -f -o /dev/null true > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "strace is missing or cannot trace here";
    }
    const std::filesystem::path p_Example = std::filesystem::path(KETRA_EXAMPLES_DIR) / "pipe_in_soft_clay";
    struct Row {
        const char* c_Tag;
        const char* c_Outputs;       // lines 2 to 4 of NAMES.DAT
        const char* c_Report_Names;  // M_vs_EI_report_names.txt
        const char* c_Kernel_File;   // the file of the kernel's interface named
        const char* c_Refusal;       // the status line of the refusal
    };
    const Row Rows[] = {
        {"plot", "pile.out\n/proc/sys/kernel/hostname\npile.msg\n", "", "/proc/sys/kernel/hostname",
         "ketra: status 207: the analysis stopped on Runtime Error No. 7"},
        {"list_report", "pile.out\npile.plt\npile.msg\n", "mc_1.txt\n/proc/sys/kernel/domainname\n",
         "/proc/sys/kernel/domainname", "ketra: status 208: the analysis stopped on Runtime Error No. 8"},
    };
    for (const Row& W : Rows) {
        SCOPED_TRACE(W.c_Tag);
        Run_Folder D(std::string("driver_kernel_file_") + W.c_Tag);
        D.Write("pile.inp", ketra_test::fn_Read_File(p_Example / "pipe_in_soft_clay.inp"));
        D.Write("NAMES.DAT", std::string("pile.inp\n") + W.c_Outputs);
        D.Write("M_vs_EI_report_names.txt", W.c_Report_Names);
        utsname Names_Before{};
        ASSERT_EQ(::uname(&Names_Before), 0);

        const std::string c_Log = (D.Path() / "opens.log").string();
        const Driver_Result R =
            fn_Run_Driver(D.Path().string(), "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -e "
                                             "trace=open,openat,openat2 -o " + c_Log);
        EXPECT_EQ(R.i_Exit, 1) << R.c_Output;
        EXPECT_TRUE(ketra_test::fn_Contains(R.c_Output, W.c_Refusal)) << R.c_Output;
        const std::string c_Opens = ketra_test::fn_Read_File(c_Log);
        // The log holds the opens of the run: that of its NAMES.DAT at least.
        EXPECT_TRUE(ketra_test::fn_Contains(c_Opens, "NAMES.DAT")) << c_Opens;
        EXPECT_FALSE(ketra_test::fn_Contains(c_Opens, std::string("\"") + W.c_Kernel_File + "\"")) << c_Opens;
        // A file of the kernel's interface is no file of the run's data: the
        // refused run changed none.
        EXPECT_TRUE(ketra_test::fn_Contains(R.c_Output, "ketra: the analysis failed (status " +
                                                            std::string(W.c_Refusal).substr(14, 3) +
                                                            ") before any of its files was changed"))
            << R.c_Output;

        utsname Names_After{};
        ASSERT_EQ(::uname(&Names_After), 0);
        EXPECT_STREQ(Names_After.nodename, Names_Before.nodename);
        EXPECT_STREQ(Names_After.domainname, Names_Before.domainname);
    }
}

// What two looks at a file tell: changed, certainly unchanged, or in doubt
// when the file's change time lies within one step of its clock before the
// start of the run. The start is 1000.5 s; the coarse clock steps by 4 ms.
TEST(Ketra_Driver, VerdictsOfTwoLooks) {
    using ketra_driver::File_Look;
    using ketra_driver::File_Verdict;
    constexpr timespec t_Start = {1000, 500000000};
    constexpr timespec t_Coarse = {0, 4000000};
    // A regular file of 100 bytes, number 42, both times at t.
    auto regular = [](timespec t) { return File_Look{true, S_IFREG, 8, 1, 42, 100, t, t}; };
    auto with = [](File_Look L, auto change) {
        change(L);
        return L;
    };
    const File_Look Old = regular({990, 123456789});
    const File_Look Missing{};
    const File_Look Whole_Second_Modified = with(regular({999, 1000}), [](File_Look& L) { L.t_Modified = {999, 0}; });
    const File_Look Null_Device{true, S_IFCHR, 0, 5, 4, 0, {1000, 600000000}, {1000, 600000000}};
    struct Row {
        const char* c_Tag;
        File_Look Before;
        File_Look After;
        File_Verdict Expected;
    };
    const Row Rows[] = {
        {"missing before and after", Missing, Missing, File_Verdict::Unchanged},
        {"made", Missing, Old, File_Verdict::Changed},
        {"removed", Old, Missing, File_Verdict::Changed},
        {"same old file", Old, Old, File_Verdict::Unchanged},
        {"written: size and times", Old, with(regular({1000, 510000000}), [](File_Look& L) { L.i_Size = 300; }),
         File_Verdict::Changed},
        {"replaced: another file number", Old, with(Old, [](File_Look& L) { L.i_Inode = 43; }),
         File_Verdict::Changed},
        {"another file system", Old, with(Old, [](File_Look& L) { L.i_Device_Minor = 2; }), File_Verdict::Changed},
        {"mode changed: change time only", Old,
         with(Old, [](File_Look& L) { L.t_Changed = {1000, 520000000}; }), File_Verdict::Changed},
        {"written within the second, same size: modification time", Old,
         with(Old, [](File_Look& L) { L.t_Modified = {990, 123456790}; }), File_Verdict::Changed},
        {"a device whose times moved", Null_Device,
         with(Null_Device, [](File_Look& L) { L.t_Modified = L.t_Changed = {1000, 700000000}; }),
         File_Verdict::Unchanged},
        {"a file that became a device", Old, Null_Device, File_Verdict::Unchanged},
        {"a file of the kernel's interface whose times moved",
         with(regular({1000, 600000000}), [](File_Look& L) { L.b_Kernel_File = true; }),
         with(regular({1000, 700000000}), [](File_Look& L) { L.b_Kernel_File = true; }), File_Verdict::Unchanged},
        // 1000.497 + 0.004 = 1000.501 > 1000.5
        {"changed 3 ms before the start", regular({1000, 497000000}), regular({1000, 497000000}),
         File_Verdict::May_Have_Changed},
        // 1000.496 + 0.004 = 1000.5, not after the start
        {"changed one step before the start", regular({1000, 496000000}), regular({1000, 496000000}),
         File_Verdict::Unchanged},
        // 999.999 + 0.004 carries into the next second: 1000.003 < 1000.5
        {"changed half a second before the start", regular({999, 999000000}), regular({999, 999000000}),
         File_Verdict::Unchanged},
        // Whole seconds: a step of 2 s, 999 + 2 = 1001 > 1000.5.
        {"whole seconds, 1.5 s before the start", regular({999, 0}), regular({999, 0}),
         File_Verdict::May_Have_Changed},
        // 998 + 2 = 1000 < 1000.5
        {"whole seconds, 2.5 s before the start", regular({998, 0}), regular({998, 0}), File_Verdict::Unchanged},
        // A change time off the whole second: the coarse step, 999.000001 + 0.004 < 1000.5
        {"whole-second modification time only", Whole_Second_Modified, Whole_Second_Modified,
         File_Verdict::Unchanged},
        // After the start, and equal: a FIFO is judged as any file that is not a device.
        {"a FIFO whose status changed after the start",
         with(regular({1000, 600000000}), [](File_Look& L) { L.i_Type = S_IFIFO; }),
         with(regular({1000, 600000000}), [](File_Look& L) { L.i_Type = S_IFIFO; }), File_Verdict::May_Have_Changed},
    };
    for (const Row& W : Rows) {
        SCOPED_TRACE(W.c_Tag);
        EXPECT_EQ(ketra_driver::fn_Verdict(W.Before, W.After, t_Start, t_Coarse), W.Expected);
    }
}

// The closing line after a failed run, from the verdicts on its files.
TEST(Ketra_Driver, ClosingWordsFromVerdicts) {
    using ketra_driver::File_Verdict;
    using ketra_driver::Judged_File;
    using ketra_driver::Watched_Kind;
    constexpr File_Verdict Unchanged = File_Verdict::Unchanged;
    constexpr File_Verdict Changed = File_Verdict::Changed;
    constexpr File_Verdict In_Doubt = File_Verdict::May_Have_Changed;
    // Regular files of the folder /w before and after the run, unless the row says otherwise.
    const Judged_File Report{Watched_Kind::Report, "/w/pile.out", Unchanged, false, true};
    const Judged_File Plot{Watched_Kind::Plot, "/w/pile.plt", Unchanged, false, true};
    const Judged_File Messages{Watched_Kind::Messages, "/w/pile.msg", Unchanged, false, true};
    const Judged_File Curve{Watched_Kind::MvsEI_Report, "/w/mc_1.txt", Unchanged, false, true};
    auto as = [](Judged_File F, File_Verdict V) {
        F.Verdict = V;
        return F;
    };
    auto device = [](Judged_File F, const char* c_Path) {
        F.c_Path = c_Path;
        F.b_Device = true;
        F.b_Regular_After = false;
        return F;
    };
    auto gone = [](Judged_File F) {
        F.Verdict = File_Verdict::Changed;
        F.b_Regular_After = false;
        return F;
    };
    const std::string c_Failed = "ketra: the analysis failed (status 207)";
    struct Row {
        const char* c_Tag;
        std::vector<Judged_File> Files;
        std::string c_Closing_After_Status;  // the line after "(status 207)"
    };
    const Row Rows[] = {
        {"nothing changed", {Report, Plot, Messages, Curve},
         " before any of its files was changed; the message is above, and no file of the folder was written"},
        {"nothing changed, report to the null device", {device(Report, "/dev/null"), Plot, Messages},
         " before any of its files was changed; the message is above, and no file of the folder was written"},
        {"nothing changed, messages to the null device", {Report, Plot, device(Messages, "/dev/null")},
         "; no file of the run changed during it; the message is above or went to the runtime message file "
         "/dev/null"},
        {"nothing changed, report and messages to devices",
         {device(Report, "/dev/null"), Plot, device(Messages, "/dev/tty")},
         "; no file of the run changed during it; the message is above or went to the runtime message file "
         "/dev/tty and the output report file /dev/null"},
        {"report and messages changed", {as(Report, Changed), Plot, as(Messages, Changed)},
         "; during the run the output report file /w/pile.out and the runtime message file /w/pile.msg changed; "
         "see the runtime message file /w/pile.msg"},
        {"every file changed", {as(Report, Changed), as(Plot, Changed), as(Messages, Changed), as(Curve, Changed)},
         "; during the run the output report file /w/pile.out, the plot output file /w/pile.plt, the runtime "
         "message file /w/pile.msg and the moment-against-curvature report file /w/mc_1.txt changed; see the "
         "runtime message file /w/pile.msg"},
        {"report changed, messages in doubt", {as(Report, Changed), Plot, as(Messages, In_Doubt)},
         "; during the run the output report file /w/pile.out changed, and the runtime message file /w/pile.msg "
         "may have changed; the message is in the runtime message file /w/pile.msg if it changed, else above"},
        {"only doubts", {as(Report, In_Doubt), as(Plot, In_Doubt), Messages},
         "; during the run the output report file /w/pile.out and the plot output file /w/pile.plt may have "
         "changed; the message is above"},
        {"messages to a device, report changed", {as(Report, Changed), Plot, device(Messages, "/dev/null")},
         "; during the run the output report file /w/pile.out changed; see the output report file /w/pile.out"},
        {"messages to a device, report in doubt", {as(Report, In_Doubt), Plot, device(Messages, "/dev/null")},
         "; during the run the output report file /w/pile.out may have changed; the message is above or went to "
         "the runtime message file /dev/null"},
        {"messages to a device, report removed", {gone(Report), Plot, device(Messages, "/dev/null")},
         "; during the run the output report file /w/pile.out changed; the message is above or went to the "
         "runtime message file /dev/null"},
        // Another process may have changed the report: it tells nothing.
        {"report changed, messages unchanged", {as(Report, Changed), Plot, Messages},
         "; during the run the output report file /w/pile.out changed; the message is above"},
        {"report changed, messages not named", {as(Report, Changed), Plot},
         "; during the run the output report file /w/pile.out changed; the message is above"},
        {"messages removed", {Report, Plot, gone(Messages)},
         "; during the run the runtime message file /w/pile.msg changed; the message is above"},
        {"a report of the list in doubt", {Report, Plot, Messages, as(Curve, In_Doubt)},
         "; during the run the moment-against-curvature report file /w/mc_1.txt may have changed; the message is "
         "above"},
    };
    for (const Row& W : Rows) {
        SCOPED_TRACE(W.c_Tag);
        EXPECT_EQ(ketra_driver::fn_Closing_Line(207, W.Files), c_Failed + W.c_Closing_After_Status);
    }
}

}  // namespace
