// Whole runs of an elastic pipe pile in soft clay under a growing axial
// thrust (tests/fixtures/buckling/elastic_pipe_thrust.inp). Below the
// buckling load the head moves with the shear; beyond it the run stops with
// Runtime Error No. 57 naming the thrust, in both files, and reports no
// result: never a head moving against the shear, never a vanishing
// deflection under an absurd thrust.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using ketra_test::Run_Folder;

namespace {

std::string fn_Fixture_With_Thrust(std::string_view c_Thrust) {
    std::ifstream in(KETRA_FIXTURE_DIR "/buckling/elastic_pipe_thrust.inp", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string c_Input = s.str();
    const std::string c_Case = "1  1  10000.0  0.0  6.0E6  1 ";
    const std::size_t i = c_Input.find(c_Case);
    if (i == std::string::npos) return "";
    return c_Input.replace(i, c_Case.size(), "1  1  10000.0  0.0  " + std::string(c_Thrust) + "  1 ");
}

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

TEST(Thrust_Beyond_Buckling, StopsTheRunAndNamesTheThrust) {
    struct Case {
        std::string_view c_Thrust;
        int i_Status;
        std::string_view c_Named;  // the thrust as the message names it
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"5.0E4", 0, "", "a working thrust"},
        {"3.0E6", 0, "", "just below the buckling load: the head still moves with the shear"},
        {"6.0E6", 257, "6.0000E+06 lbs", "beyond the buckling load (it used to end normally, head against the shear)"},
        {"1.0E12", 257, "1.0000E+12 lbs", "absurd (it used to end normally with 1.4e-5 in)"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Run_Folder D("buckling");
        D.Write_Standard_Names();
        const std::string c_Input = fn_Fixture_With_Thrust(C.c_Thrust);
        ASSERT_FALSE(c_Input.empty());
        D.Write(Run_Folder::Input, c_Input);
        EXPECT_EQ(D.Run(), C.i_Status);
        const std::string c_Report = D.Read(Run_Folder::Report);
        const std::string c_Messages = D.Read(Run_Folder::Messages);
        if (C.i_Status == 0) {
            EXPECT_TRUE(fn_Contains(c_Messages, "This analysis ended normally"));
            // Equilibrium with the shear of +10 kips: the head moves with it.
            const std::size_t i = c_Report.find("Pile-head deflection             =");
            ASSERT_NE(i, std::string::npos);
            EXPECT_GT(std::stod(c_Report.substr(i + 34, 16)), 0.0);
            continue;
        }
        for (const std::string& c_File : {c_Report, c_Messages}) {
            EXPECT_TRUE(fn_Contains(c_File, "**** Runtime Error No. 57 ****\r\n\r\n"
                                            "Problem:  The axial thrust of load case 1, " +
                                                std::string(C.c_Named) + ", is beyond the buckling load\r\n"))
                << c_File;
            EXPECT_TRUE(fn_Contains(c_File, "The analysis ended due to runtime error No. 57.\r\n"));
            EXPECT_FALSE(fn_Contains(c_File, "ended normally"));
            EXPECT_FALSE(fn_Contains(c_File, "Pile-head deflection             ="));
        }
        EXPECT_TRUE(fn_Contains(c_Report, "Ketra ended prematurely due to runtime error number RUN00057\r\n"));
    }
}

}  // namespace
