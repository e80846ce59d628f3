// The command-line driver: it runs one analysis in the folder it is given,
// prints the status with the paths of the report and plot files, and exits
// with 0 for success or warnings and 1 for an error.
#include "support/run_driver.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>

using ketra_test::Driver_Result;
using ketra_test::fn_Run_Driver;
using ketra_test::Run_Folder;

namespace {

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
// reads it again for its closing line.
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
    EXPECT_NE(R.c_Output.find("(status 117); it changed the output report file " + (D.Path() / "pile.out").string()),
              std::string::npos)
        << R.c_Output;
    EXPECT_NE(R.c_Output.find("; see the runtime message file " + (D.Path() / "pile.msg").string() + "\n"),
              std::string::npos)
        << R.c_Output;
}

// After a failed run the driver names the outputs that the run changed, as
// they were before and after it, and nothing else: not the file times alone,
// which may not move, nor a device such as the null device.
TEST(Ketra_Driver, WordsAfterAFailedRunSayWhatChanged) {
    const std::filesystem::path p_Example = std::filesystem::path(KETRA_EXAMPLES_DIR) / "pipe_in_soft_clay";
    const std::string c_Input = ketra_test::fn_Read_File(p_Example / "pipe_in_soft_clay.inp");
    const std::size_t i_Last_End = c_Input.rfind("\nEND");
    ASSERT_NE(i_Last_End, std::string::npos);
    const std::string c_Without_End = c_Input.substr(0, i_Last_End + 1);

    struct Row {
        const char* c_Tag;
        const char* c_Report_Names;  // M_vs_EI_report_names.txt; nullptr keeps the example's
        bool b_Without_End;          // the input ends without END
        const char* c_Messages;      // line 4 of NAMES.DAT
        std::string c_Environment;
        std::string c_Closing;       // the closing line, {D} standing for the folder
        std::vector<const char*> c_Unchanged;
    };
    const std::string c_Changed_All =
        "; it changed the output report file {D}/pipe_in_soft_clay_report.txt, the plot output file "
        "{D}/pipe_in_soft_clay_plot.txt and the runtime message file {D}/pipe_in_soft_clay_messages.txt";
    const Row Rows[] = {
        {"refused_at_set_up", "a.txt\n./a.txt\n", false, "pipe_in_soft_clay_messages.txt", "",
         "ketra: the analysis failed (status 208) before any of its files was changed; the message is above, and no "
         "file of the folder was written",
         {"pipe_in_soft_clay_report.txt", "pipe_in_soft_clay_plot.txt", "pipe_in_soft_clay_messages.txt"}},
        {"error_after_start", nullptr, true, "pipe_in_soft_clay_messages.txt", "",
         "ketra: the analysis failed (status 191)" + c_Changed_All +
             "; see the runtime message file {D}/pipe_in_soft_clay_messages.txt",
         {}},
        {"messages_to_null_device", nullptr, true, "/dev/null", "",
         "ketra: the analysis failed (status 191); it changed the output report file "
         "{D}/pipe_in_soft_clay_report.txt and the plot output file {D}/pipe_in_soft_clay_plot.txt; see the output "
         "report file {D}/pipe_in_soft_clay_report.txt",
         {"pipe_in_soft_clay_messages.txt"}},
        {"refused_after_report_emptied", nullptr, false, "pipe_in_soft_clay_messages.txt",
         ketra_test::fn_Refusing_Environment("renameat=2,ftruncate=1"),
         "ketra: the analysis failed (status 207); it changed the output report file {D}/pipe_in_soft_clay_report.txt; "
         "see the output report file {D}/pipe_in_soft_clay_report.txt",
         {"pipe_in_soft_clay_plot.txt", "pipe_in_soft_clay_messages.txt"}},
    };
    for (const Row& W : Rows) {
        SCOPED_TRACE(W.c_Tag);
        Run_Folder D(std::string("driver_words_") + W.c_Tag);
        std::filesystem::copy(p_Example, D.Path(), std::filesystem::copy_options::recursive |
                                                      std::filesystem::copy_options::overwrite_existing);
        D.Write("NAMES.DAT", std::string("pipe_in_soft_clay.inp\npipe_in_soft_clay_report.txt\n"
                                         "pipe_in_soft_clay_plot.txt\n") +
                                 W.c_Messages + "\n");
        if (W.c_Report_Names != nullptr) D.Write("M_vs_EI_report_names.txt", W.c_Report_Names);
        if (W.b_Without_End) D.Write("pipe_in_soft_clay.inp", c_Without_End);
        for (const char* c_Old : {"pipe_in_soft_clay_report.txt", "pipe_in_soft_clay_plot.txt",
                                  "pipe_in_soft_clay_messages.txt"}) {
            D.Write(c_Old, std::string("old ") + c_Old + "\r\n");
        }

        const Driver_Result R = fn_Run_Driver(D.Path().string(), W.c_Environment);
        EXPECT_EQ(R.i_Exit, 1) << R.c_Output;
        // The closing line goes to the standard error stream, which the pipe
        // may deliver before the status line.
        const std::size_t i_Closing = R.c_Output.find("ketra: the analysis failed");
        ASSERT_NE(i_Closing, std::string::npos) << R.c_Output;
        const std::string c_Closing = R.c_Output.substr(i_Closing, R.c_Output.find('\n', i_Closing) - i_Closing);
        std::string c_Expected = W.c_Closing;
        for (std::size_t i; (i = c_Expected.find("{D}")) != std::string::npos;) {
            c_Expected.replace(i, 3, D.Path().string());
        }
        EXPECT_EQ(c_Closing, c_Expected);
        for (const char* c_Old : W.c_Unchanged) {
            EXPECT_EQ(D.Read(c_Old), std::string("old ") + c_Old + "\r\n") << c_Old;
        }
    }
}

}  // namespace
