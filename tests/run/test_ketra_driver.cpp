// The command-line driver: it runs one analysis in the folder it is given,
// prints the status with the paths of the report and plot files, and exits
// with 0 for success or warnings and 1 for an error.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

using ketra_test::Run_Folder;

namespace {

struct Driver_Result {
    int i_Exit;
    std::string c_Output;
};

Driver_Result fn_Run_Driver(const std::string& c_Arguments) {
    const std::string c_Command = std::string(KETRA_CLI_PATH) + " " + c_Arguments + " 2>&1";
    Driver_Result R{-1, {}};
    FILE* p = ::popen(c_Command.c_str(), "r");
    if (p == nullptr) return R;
    std::array<char, 512> c_Buffer{};
    while (std::fgets(c_Buffer.data(), static_cast<int>(c_Buffer.size()), p) != nullptr) R.c_Output += c_Buffer.data();
    const int i_Wait = ::pclose(p);
    R.i_Exit = WIFEXITED(i_Wait) ? WEXITSTATUS(i_Wait) : -1;
    return R;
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
// reads it again for its closing line.
TEST(Ketra_Driver, NamesFileThatIsAFifoDoesNotHold) {
    Run_Folder D("driver_fifo");
    ASSERT_EQ(::mkfifo((D.Path() / "NAMES.DAT").c_str(), 0600), 0);
    D.Write("M_vs_EI_report_names.txt", "");
    const Driver_Result R = fn_Run_Driver(D.Path().string());
    EXPECT_EQ(R.i_Exit, 1);
    EXPECT_NE(R.c_Output.find("NAMES.DAT is a FIFO (named pipe), not a regular file"), std::string::npos) << R.c_Output;
    EXPECT_NE(R.c_Output.find("ketra: status 202: the analysis stopped on Runtime Error No. 2"), std::string::npos);
    EXPECT_NE(R.c_Output.find("ketra: the analysis failed (status 202) before its files were opened; the message is "
                              "above, and no file of the folder was written"),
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
    EXPECT_NE(R.c_Output.find("(status 208) before its files were opened"), std::string::npos) << R.c_Output;
    EXPECT_EQ(D.Read("pile.msg"), "earlier messages\r\n");

    // Once the files are open, the driver names the runtime message file.
    D.Write("M_vs_EI_report_names.txt", "");
    R = fn_Run_Driver(D.Path().string());
    EXPECT_EQ(R.i_Exit, 1);
    EXPECT_NE(R.c_Output.find("(status 117); see the runtime message file " + (D.Path() / "pile.msg").string()),
              std::string::npos)
        << R.c_Output;
}

}  // namespace
