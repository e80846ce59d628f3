// A pile-head deflection given beyond the maximum allowable deflection
// (tests/fixtures/loads/imposed_head_deflection.inp, limit 100 in): the case
// would converge at once to a forbidden deflection (1e12 in used to end
// normally with a head rotation of 5.08 rad and a summary of asterisks), so
// the run stops with the excess-deflection error, Runtime Error No. 9,
// before the case is solved. Deflections within the limit still run.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using ketra_test::Run_Folder;

namespace {

std::string fn_Fixture_With_Case(std::string_view c_Case) {
    std::ifstream in(KETRA_FIXTURE_DIR "/loads/imposed_head_deflection.inp", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string c_Input = s.str();
    const std::string c_Given = "1  4  1.0E12  0.0  50000.0  1 ";
    const std::size_t i = c_Input.find(c_Given);
    if (i == std::string::npos) return "";
    return c_Input.replace(i, c_Given.size(), std::string(c_Case) + " ");
}

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

TEST(Imposed_Head_Deflection, BeyondTheLimitIsTheExcessDeflectionError) {
    struct Case {
        std::string_view c_Case;  // the load case line: number, type, deflection, second value, axial, 1
        int i_Status;
        std::string_view c_Given;  // the deflection as the message states it
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"1  4  1.0E12  0.0  50000.0  1", 209, "  1.0000E+12", "far beyond the limit"},
        {"1  4  -150.0  0.0  50000.0  1", 209, " -1.5000E+02", "beyond the limit, the other way"},
        {"1  4  100.0  0.0  50000.0  1", 209, "  1.0000E+02", "at the limit (the iteration's test is the same)"},
        {"1  5  250.0  0.0  50000.0  1", 209, "  2.5000E+02", "deflection and slope"},
        {"1  4  2.0  0.0  50000.0  1", 0, "", "within the limit"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("imposed");
        D.Write_Standard_Names();
        D.Write("M_vs_EI_report_names.txt", "mc_1.txt\nmc_2.txt\nmc_3.txt\n");
        const std::string c_Input = fn_Fixture_With_Case(C.c_Case);
        ASSERT_FALSE(c_Input.empty());
        D.Write(Run_Folder::Input, c_Input);
        EXPECT_EQ(D.Run(), C.i_Status);
        const std::string c_Report = D.Read(Run_Folder::Report);
        const std::string c_Messages = D.Read(Run_Folder::Messages);
        if (C.i_Status == 0) {
            EXPECT_TRUE(fn_Contains(c_Messages, "This analysis ended normally"));
            continue;
        }
        for (const std::string& c_File : {c_Report, c_Messages}) {
            EXPECT_TRUE(fn_Contains(c_File, "**** Runtime Error No. 9 ****\r\n")) << c_File;
            EXPECT_TRUE(fn_Contains(c_File,
                                    "Problem:  The pile-head deflection given for load case 1 is larger than the "
                                    "specified\r\n          excess deflection limit.\r\n"
                                    "          The given deflection of the pile head is " +
                                        std::string(C.c_Given) + " in \r\n"
                                        "          The specified excess deflection limit is   1.0000E+02 in \r\n"));
            EXPECT_TRUE(fn_Contains(c_File, "The analysis ended due to runtime error No. 9.\r\n"));
            EXPECT_FALSE(fn_Contains(c_File, "ended normally"));
            EXPECT_FALSE(fn_Contains(c_File, "*******"));  // no summary of asterisks
        }
    }
}

}  // namespace
