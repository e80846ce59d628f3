// Sections whose dimensions or moduli cannot give a meaningful bending
// stiffness are refused when they are read (Input Data Error No. 43). A zero
// width or diameter is left to the echo of the pile properties, a zero
// modulus or inertia of an elastic section to the first solution.
#include "base/analysis_state.h"
#include "support/reader_harness.h"

#include <gtest/gtest.h>

#include <string>

using ketra_test::fn_Contains;
using ketra_test::fn_Read_Input;

namespace {

const std::string c_Options =
    "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n1.0E-5\nEND OPTIONS\n";

std::string fn_Pipe(const std::string& c_D, const std::string& c_t, const std::string& c_Fy, const std::string& c_E) {
    return "SECTIONS\n1\n1\n4\n60.0\n0.0\n" + c_D + "\n" + c_t + "\n" + c_Fy + "\n" + c_E + "\n";
}

std::string fn_Round_Elastic(const std::string& c_E, const std::string& c_I_Top, const std::string& c_I_Bot) {
    return "SECTIONS\n1\n1\n11\n60.0\n2\n" + c_E + "\n24.0\n24.0\n452.4\n452.4\n" + c_I_Top + "\n" + c_I_Bot + "\n";
}

TEST(Section_Stiffness, MeaninglessSectionsAreRefusedWhenRead) {
    struct Case {
        std::string c_Section;
        std::string c_Problem;  // the Problem line, empty when the section is accepted
    };
    const Case cases[] = {
        {fn_Pipe("24.0", "0.5", "36000.0", "29000000.0"), ""},
        {fn_Pipe("24.0", "12.0", "36000.0", "29000000.0"), ""},  // a solid bar: wall = radius
        {fn_Pipe("24.0", "0.0", "36000.0", "29000000.0"), "Problem:  The wall thickness of section 1 is 0.0000E+00."},
        {fn_Pipe("24.0", "20.0", "36000.0", "29000000.0"), "Problem:  The wall thickness of section 1 is 2.0000E+01."},
        {fn_Pipe("0.0", "0.5", "36000.0", "29000000.0"), ""},
        {fn_Pipe("-24.0", "0.5", "36000.0", "29000000.0"), ""},
        {fn_Pipe("24.0", "0.5", "36000.0", "0.0"),
         "Problem:  The elastic modulus of the steel of section 1 is 0.0000E+00."},
        {fn_Pipe("24.0", "0.5", "-1.0", "29000000.0"),
         "Problem:  The yield stress of the steel of section 1 is -1.0000E+00."},
        {fn_Round_Elastic("4000000.0", "16286.0", "16286.0"), ""},
        {fn_Round_Elastic("0.0", "16286.0", "16286.0"), ""},
        {fn_Round_Elastic("4000000.0", "0.0", "16286.0"), ""},
        {fn_Round_Elastic("-1.0", "16286.0", "16286.0"), "Problem:  The elastic modulus of section 1 is -1.0000E+00."},
        {fn_Round_Elastic("4000000.0", "-5.0", "16286.0"),
         "Problem:  The moment of inertia at the top of section 1 is -5.0000E+00."},
        {fn_Round_Elastic("4000000.0", "16286.0", "-5.0"),
         "Problem:  The moment of inertia at the bottom of section 1 is -5.0000E+00."},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Section);
        const ketra_test::Read_Outcome R = fn_Read_Input(c_Options + C.c_Section + "END\n");
        if (C.c_Problem.empty()) {
            EXPECT_EQ(R.i_Status, 0) << R.c_Report;
            continue;
        }
        EXPECT_EQ(R.i_Status, 143);
        EXPECT_TRUE(fn_Contains(R.c_Report, "\r\n\r\n**** Input Data Error No. 43 ****\r\n\r\n" + C.c_Problem + "\r\n"))
            << R.c_Report;
        EXPECT_TRUE(fn_Contains(R.c_Report, "Ketra ended prematurely due to input error number INP00043"));
    }
}

}  // namespace
