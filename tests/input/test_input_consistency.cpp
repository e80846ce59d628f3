// Input that would silently give a wrong analysis: a later OPTIONS section
// that changes the unit system of data already read, and a load case whose
// pile-head condition type is none of the five.
#include "base/analysis_state.h"
#include "support/reader_harness.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <string>

using ketra_test::fn_Contains;
using ketra_test::fn_Read_Input;

namespace {

// Eleven lines of options in US customary units; the cases put it first so that the units are set
// before any data are read.
const std::string c_US_Options =
    "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n1.0E-5\nEND OPTIONS\n";
// The same options with Units SI, and the tolerance turned into metres: 1.0E-5 x 0.0254 = 2.54E-7.
// Each replace gives the length of the text it removes: 10 for "Units USCS" and 6 for "1.0E-5".
std::string fn_SI_Options() {
    std::string c = c_US_Options;
    c.replace(c.find("Units USCS"), 10, "Units SI");
    c.replace(c.find("1.0E-5"), 6, "2.54E-7");
    return c;
}

// One pipe section, 60 ft long, given in the units in force when it is read; a later OPTIONS
// section may not change those units.
const std::string c_Pipe = "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";

TEST(Input_Consistency, UnitSystemCannotChangeAfterDataWereRead) {
    struct Case {
        std::string c_Body;
        int i_Status;
        std::string_view c_Why;
    };
    // Only the first row changes the units after the pipe was read, and it ends with status 180,
    // which this test pairs with Input Data Error No. 80. The second row repeats USCS after the
    // pipe. The third row switches from SI to USCS before any data, so the reader takes it.
    const Case cases[] = {
        {c_US_Options + c_Pipe + "OPTIONS\nUnits SI\nEND OPTIONS\nEND\n", 180, "US sections, then SI"},
        {c_US_Options + c_Pipe + "OPTIONS\nUnits USCS\nPrintNarrowReport YES\nEND OPTIONS\nEND\n", 0,
         "a later OPTIONS section with the same units"},
        {fn_SI_Options() + c_US_Options + c_Pipe + "END\n", 0,
         "the units changed before any data were read"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const ketra_test::Read_Outcome R = fn_Read_Input(C.c_Body);
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        // A row that reads cleanly has no error block to look for.
        if (C.i_Status == 0) continue;
        EXPECT_TRUE(fn_Contains(R.c_Report,
                                "**** Input Data Error No. 80 ****\r\n\r\n"
                                "Problem:  The OPTIONS section on line 23 changes the unit system after\r\n"))
            << R.c_Report;
    }
}

TEST(Input_Consistency, LoadTypeMustBeOneToFive) {
    // 1 and 5 are the bounds that must pass; 0 and 6 lie just outside them, and -1 lies below
    // them.
    for (int i_Type : {0, 1, 5, 6, -1}) {
        SCOPED_TRACE(i_Type);
        // Load case 1 always has type 1, so only case 2 can be refused, and the message names it.
        const ketra_test::Read_Outcome R = fn_Read_Input(c_US_Options + "LOADING\n2\n1 1 1000.0 0.0 0.0 1\n2 " +
                                                         std::to_string(i_Type) + " 1000.0 0.0 0.0 1\nEND\n");
        const bool b_Valid = i_Type >= 1 && i_Type <= 5;
        // A refusal ends with status 182, and its report holds Input Data Error No. 82 quoting the
        // type as read.
        EXPECT_EQ(R.i_Status, b_Valid ? 0 : 182);
        if (b_Valid) continue;
        EXPECT_TRUE(fn_Contains(R.c_Report, "**** Input Data Error No. 82 ****\r\n\r\n"
                                            "Problem:  Load case 2 on line 16 has the pile-head condition type " +
                                                std::to_string(i_Type) + ".\r\n"))
            << R.c_Report;
    }
}

}  // namespace

namespace {

// A layer above the lowest one is checked as it is read; the lowest layer,
// from the bottom of the layer above, once the pile length is known: a
// bottom above the pile tip is left to the echo (the soil profile does not
// reach the tip), a bottom at or below the tip is refused here.
TEST(Input_Consistency, SoilLayerBottomMayNotLieAboveItsTop) {
    // Each layer line is followed by two property lines, here the same line twice.
    const std::string c_Clay = "50.0 400.0 0.02\n50.0 400.0 0.02\n";
    const std::string c_Sand = "115.0 34.0 90.0\n115.0 34.0 90.0\n";
    // The pipe cut to 10 ft, so that a lowest layer ending at 20 ft lies below its tip.
    const std::string c_Short_Pipe = "SECTIONS\n1\n1\n4\n10.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n";
    struct Case {
        std::string c_Layers;
        int i_Status;
        std::string c_Problem;
        std::string_view c_Why;
    };
    // Layer lines read as type, top, bottom. The second to fourth rows refuse a lowest layer whose
    // bottom lies above its top and at or below the tip. With no SECTIONS the pile has no length,
    // so a bottom at 20 ft is below its tip; with the 10 ft pile it is too. With the 60 ft pile
    // the same 30-to-20 layer ends above the tip and is let through. The fifth row takes the top
    // of the lowest layer from the bottom above, 30 rather than its own 40, so 30 to 35 passes.
    // Equal top and bottom also pass.
    const Case cases[] = {
        {"SOIL LAYERS\n3\n1 0.0 30.0\n" + c_Clay + "5 30.0 20.0\n" + c_Sand + "5 20.0 40.0\n" + c_Sand, 154,
         "Problem:  The bottom of soil layer 2 (line 18 of the input data file) lies\r\n"
         "          above its top: top   3.0000E+01 ft, bottom   2.0000E+01 ft.\r\n",
         "a layer above the lowest"},
        {"SOIL LAYERS\n2\n1 0.0 30.0\n" + c_Clay + "5 30.0 20.0\n" + c_Sand, 154,
         "Problem:  The bottom of soil layer 2, the lowest layer, lies above its top:\r\n"
         "          top   3.0000E+01 ft, bottom   2.0000E+01 ft.\r\n",
         "the lowest layer, its bottom below the tip of a pile of no length"},
        {c_Short_Pipe + "SOIL LAYERS\n2\n1 0.0 30.0\n" + c_Clay + "5 30.0 20.0\n" + c_Sand, 154,
         "Problem:  The bottom of soil layer 2, the lowest layer, lies above its top:\r\n",
         "the lowest layer, its bottom below the tip of a 10 ft pile"},
        {"SOIL LAYERS\n1\n1 30.0 20.0\n" + c_Clay, 154,
         "Problem:  The bottom of soil layer 1, the lowest layer, lies above its top:\r\n",
         "a single layer"},
        {"SOIL LAYERS\n2\n1 0.0 30.0\n" + c_Clay + "5 40.0 35.0\n" + c_Sand, 0, "",
         "the lowest layer from the bottom of the layer above: 30 to 35"},
        {c_Pipe + "SOIL LAYERS\n2\n1 0.0 30.0\n" + c_Clay + "5 30.0 20.0\n" + c_Sand,
         0, "", "the lowest layer, its bottom above the tip of a 60 ft pile: left to the echo"},
        {"SOIL LAYERS\n2\n1 0.0 20.0\n" + c_Clay + "5 20.0 20.0\n" + c_Sand, 0, "",
         "a layer of no thickness is kept"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const ketra_test::Read_Outcome R = fn_Read_Input(c_US_Options + C.c_Layers + "END\n");
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        if (C.i_Status == 0) continue;
        // Every refusal is status 154 with Input Data Error No. 54. Only the start of the problem
        // text is compared, so a row may check one line or two.
        EXPECT_TRUE(fn_Contains(R.c_Report, "**** Input Data Error No. 54 ****\r\n\r\n" + C.c_Problem)) << R.c_Report;
    }
}

// ComputeEIOnly YES without an AXIAL THRUST LOADS section is refused with status 187 and Input
// Data Error No. 87. The same folder is then reused for a file that has one thrust.
TEST(Input_Consistency, BendingStiffnessOnlyNeedsAnAxialThrust) {
    const std::string c_Input = "ZIRUVU8\nTITLE\nno thrust\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n" +
                                c_Pipe + "END\n";
    ketra_test::Run_Folder D("ei_no_thrust");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, c_Input);
    EXPECT_EQ(D.Run(), 187);
    EXPECT_TRUE(fn_Contains(D.Read(ketra_test::Run_Folder::Report),
                            "**** Input Data Error No. 87 ****\r\n\r\n"
                            "Problem:  The bending stiffness of the sections is to be computed (ComputeEIOnly YES),\r\n"));
    // With a thrust the same file runs.
    D.Write(ketra_test::Run_Folder::Input, "ZIRUVU8\nTITLE\nthrust\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
                                           "END OPTIONS\n" + c_Pipe + "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n");
    D.Write("M_vs_EI_report_names.txt", "mc1.txt\n");
    EXPECT_EQ(D.Run(), 0);
}

}  // namespace
