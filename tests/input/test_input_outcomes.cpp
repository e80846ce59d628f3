// Whole runs of damaged copies of one small input file: inputs that the
// reader lets through because the run then stops on its own numbered error
// (in the echo of the input or in the first solution) or runs soundly. Each
// row names its status, the title of its error block (or that the run ended
// normally) and the first line of the message.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ketra_test::Run_Folder;

std::string fn_Read_Text(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// A 24-inch steel pipe pile, 60 ft long, in soft clay, one free-head case
// of 10 kips shear and 50 kips axial (US customary units).
std::string fn_Base() {
    std::string c = fn_Read_Text(std::filesystem::path(KETRA_FIXTURE_DIR) / "input" / "pipe_in_soft_clay.inp");
    std::string c_Out;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if (c[i] != '\r') c_Out += c[i];
    }
    return c_Out;
}

// The base file with the first occurrence of c_From replaced by c_To.
std::string fn_Damaged(std::string_view c_From, std::string_view c_To) {
    std::string c = fn_Base();
    const std::size_t i = c.find(c_From);
    EXPECT_NE(i, std::string::npos) << c_From;
    if (i == std::string::npos) return c;
    return c.substr(0, i) + std::string(c_To) + c.substr(i + c_From.size());
}

// The text from the keyword line c_From up to (without) the keyword line c_To.
std::string fn_Block_Of(std::string_view c_From, std::string_view c_To) {
    const std::string c = fn_Base();
    const std::size_t i = c.find(std::string(c_From) + "\n");
    const std::size_t j = c.find(std::string(c_To) + "\n", i);
    return c.substr(i, j - i);
}

// The base file with one of its sections moved before OPTIONS.
std::string fn_Moved_Before_Options(std::string_view c_Keyword, std::string_view c_Next) {
    const std::string c_Block = fn_Block_Of(c_Keyword, c_Next);
    std::string c = fn_Base();
    c.erase(c.find(c_Block), c_Block.size());
    return c.insert(c.find("OPTIONS\n"), c_Block);
}

const std::string c_Pipe_Lines =
    "4               section type: steel pipe pile\n"
    "60.0            section length, ft\n"
    "0.0             shear capacity, lbs (0: none given)\n"
    "24.0            outside diameter, in\n";

// The pipe as an elastic round section: E psi, widths in, areas in2, inertias in4.
std::string fn_Elastic(std::string_view c_Shape, std::string_view c_E, std::string_view c_I) {
    return "11\n60.0\n" + std::string(c_Shape) + "\n" + std::string(c_E) + "\n24.0\n24.0\n36.91\n36.91\n" +
           std::string(c_I) + "\n" + std::string(c_I) + "\n";
}
const std::string c_Pipe_Type_Lines = c_Pipe_Lines +
                                      "0.5             wall thickness, in\n"
                                      "36000.0         yield stress of the steel, psi\n"
                                      "29000000.0      elastic modulus of the steel, psi\n";

// The pile cut to 20 ft, with tip shear and the curve given by its lines.
std::string fn_Short_Pile_With_Tip_Shear(std::string_view c_Curve) {
    std::string c = fn_Damaged("END\n", "TIP SHEAR\n" + std::string(c_Curve) + "END\n");
    c.replace(c.find("60.0            section length"), 4, "20.0");
    return c.replace(c.find("UseTipShear NO"), 14, "UseTipShear YES");
}

// The clay cut at 30 ft above a second layer given by its layer line (whose
// property lines, if any, are those of the clay).
std::string fn_Two_Layers(std::string_view c_Layer_Line) {
    const std::string c_Clay = "50.0   400.0  0.02\n50.0  1500.0  0.01\n";
    const bool b_Frozen = c_Layer_Line.substr(0, 2) == "18";
    return fn_Damaged(fn_Block_Of("SOIL LAYERS", "END"), "SOIL LAYERS\n2\n1 0.0 30.0\n" + c_Clay +
                                                            std::string(c_Layer_Line) + "\n" +
                                                            (b_Frozen ? std::string() : c_Clay));
}

// Concrete of 4000 psi with 0.75 in aggregate, default tensile strength and
// stress-strain curve, and no bars.
const std::string c_Plain_Concrete =
    "4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\nNo rebar\n";

struct Outcome_Case {
    std::string_view c_Why;
    std::string c_Input;
    int i_Status;
    // Error: the title line of the block and the first line after it, in the
    // report, and in the runtime message file too when b_Both_Files. A run
    // that ends normally (status 0 or a warning) has no title.
    std::string c_Title;
    std::string c_First_Line;
    bool b_Both_Files;
};

const std::string c_Title_99 = "***** Input Error No. 99 *****";
const std::string c_Unrecognized = "The following line is unrecognized or is out-of-order";

std::vector<Outcome_Case> fn_Cases() {
    const std::string c_17 = "**** Input Data Error No. 17 ****";
    const std::string c_27 = "**** Input Data Error No. 27 ****";
    const std::string c_28 = "**** Runtime Error No. 28 has occured when computing top deflection ****";
    const std::string c_Frozen_Layer = "SOIL LAYERS\n1\n18 0.0 70.0\n";
    return {
        {"no section", fn_Damaged(fn_Block_Of("SECTIONS", "SOIL LAYERS"), "SECTIONS\n0\n"), 117, c_17,
         "The number of points to define the pile properties is 2 to 40, not the input value of 0", true},
        {"a negative count of sections", fn_Damaged(fn_Block_Of("SECTIONS", "SOIL LAYERS"), "SECTIONS\n-1\n"), 117,
         c_17, "The number of points to define the pile properties is 2 to 40, not the input value of -2", true},
        {"a count of sections far below zero: twice the count held at the end of the int range",
         fn_Damaged(fn_Block_Of("SECTIONS", "SOIL LAYERS"), "SECTIONS\n-1073741825\n"), 117, c_17,
         "The number of points to define the pile properties is 2 to 40, not the input value of -2147483648", true},
        {"elastic section with E of 0", fn_Damaged(c_Pipe_Type_Lines, fn_Elastic("2", "0.0", "2549.0")), 228, c_28,
         "Top deflection is Not-A-Number after iteration 1", false},
        {"elastic section with I of 0", fn_Damaged(c_Pipe_Type_Lines, fn_Elastic("2", "29000000.0", "0.0")), 228,
         c_28, "Top deflection is Not-A-Number after iteration 1", false},
        {"pipe diameter of 0", fn_Damaged("24.0            outside diameter", "0.0 outside diameter"), 127, c_27,
         "Problem:  Zero values for one of the following values were entered for ", true},
        {"negative pipe diameter", fn_Damaged("24.0            outside diameter", "-24.0 outside diameter"), 127,
         c_27, "Problem:  Zero values for one of the following values were entered for ", true},
        {"rectangular width of 0",
         fn_Damaged(c_Pipe_Type_Lines, "0\n60.0\n0.0\n24.0\n0.0\n" + c_Plain_Concrete), 127, c_27,
         "Problem:  Zero values for one of the following values were entered for ", true},
        {"drilled shaft diameter of 0", fn_Damaged(c_Pipe_Type_Lines, "1\n60.0\n0.0\n0.0\n" + c_Plain_Concrete),
         127, c_27, "Problem:  Zero values for one of the following values were entered for ", true},
        {"section type code 15", fn_Damaged("4               section type", "15 section type"), 199, c_Title_99,
         c_Unrecognized, true},
        {"elastic shape code 7", fn_Damaged(c_Pipe_Type_Lines, fn_Elastic("7", "29000000.0", "2549.0")), 199,
         c_Title_99, c_Unrecognized, true},
        {"lowest layer bottom above its top", fn_Two_Layers("1 40.0 20.0"), 118, "**** Input Data Error No. 18 ****",
         "Problem: The depth at the bottom of the lowermost soil layer is   2.0000E+01", true},
        {"DEPTHS before OPTIONS", fn_Damaged("OPTIONS\n", "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10.0\nOPTIONS\n"), 199,
         c_Title_99, c_Unrecognized, true},
        {"GROUP EFFECT FACTORS before OPTIONS",
         fn_Damaged("OPTIONS\n", "GROUP EFFECT FACTORS\n2\n1 0.0 0.8 1.0\n2 10.0 0.6 1.2\nOPTIONS\n"), 199,
         c_Title_99, c_Unrecognized, true},
        {"SOIL MOVEMENTS before OPTIONS",
         fn_Damaged("OPTIONS\n", "SOIL MOVEMENTS\n2\n1 0.0 1.0\n2 10.0 0.0\nOPTIONS\n"), 199, c_Title_99,
         c_Unrecognized, true},
        {"PUSHOVER before OPTIONS",
         fn_Damaged("OPTIONS\n", "PILE PUSHOVER ANALYSIS DATA\n1\n0\n10\n1.0\n0.01\n0.0\nOPTIONS\n"), 199, c_Title_99,
         c_Unrecognized, true},
        {"BUCKLING before OPTIONS",
         fn_Damaged("OPTIONS\n", "PILE BUCKLING ANALYSIS DATA\n0\n10\n1000.0\n0.0\n0.0\n0.0\n1.0e6\nOPTIONS\n"), 199,
         c_Title_99, c_Unrecognized, true},
        {"SECTIONS before SI OPTIONS",
         [] {
             std::string c = fn_Moved_Before_Options("SECTIONS", "SOIL LAYERS");
             return c.replace(c.find("Units USCS"), 10, "Units SI");
         }(),
         180, "**** Input Data Error No. 80 ****",
         "Problem:  The section SECTIONS on line 8 stands before the OPTIONS section;", true},
        {"SECTIONS before OPTIONS", fn_Moved_Before_Options("SECTIONS", "SOIL LAYERS"), -3041, "", "", false},
        {"SOIL LAYERS before OPTIONS", fn_Moved_Before_Options("SOIL LAYERS", "END"), -3041, "", "", false},
        {"LOADING before OPTIONS", fn_Moved_Before_Options("LOADING", "SECTIONS"), -3041, "", "", false},
        {"negative count of axial thrusts", fn_Damaged("LOADING\n", "AXIAL THRUST LOADS\n-1\nLOADING\n"), -3041, "",
         "", false},
        {"negative count of load cases", fn_Damaged(fn_Block_Of("LOADING", "SECTIONS"), "LOADING\n-1\n"), 0, "", "",
         false},
        {"negative count of printed p-y depths",
         [] {
             std::string c = fn_Damaged("END\n", "DEPTHS OF PRINTED P-Y CURVES\n-1\nEND\n");
             return c.replace(c.find("PrintPYCurves NO"), 16, "PrintPYCurves YES");
         }(),
         -3041, "", "", false},
        {"negative count of p-y modifiers",
         [] {
             std::string c = fn_Damaged("END\n", "GROUP EFFECT FACTORS\n-1\nEND\n");
             return c.replace(c.find("UsePYModifiers NO"), 17, "UsePYModifiers YES");
         }(),
         -3041, "", "", false},
        {"negative count of tip shear points, tip shear off", fn_Damaged("END\n", "TIP SHEAR\n-1\nEND\n"), -3041, "",
         "", false},
        {"one-point tip shear curve, 20 ft pile", fn_Short_Pile_With_Tip_Shear("1\n1 0.0 2000.0\n"), 0, "", "",
         false},
        {"frozen soil below the clay", fn_Two_Layers("18 30.0 70.0"), 230, " ***** Runtime Error No. 30 *****", "",
         false},
        {"frozen soil", fn_Damaged(fn_Block_Of("SOIL LAYERS", "END"), c_Frozen_Layer), 0, "", "", false},
    };
}

struct Run_Outcome {
    int i_Status;
    std::string c_Report;
    std::string c_Messages;
};

Run_Outcome fn_Run(const std::string& c_Input) {
    Run_Folder D("outcomes");
    D.Write_Standard_Names();
    D.Write("M_vs_EI_report_names.txt", "mphi_1.txt\n");
    D.Write(Run_Folder::Input, c_Input);
    const int i_Status = D.Run();
    return {i_Status, D.Read(Run_Folder::Report), D.Read(Run_Folder::Messages)};
}

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

// The pile-head deflection of the first load case, inches; NaN without one.
double fn_Head_Deflection(const std::string& c_Report) {
    constexpr std::string_view c_Label = "Pile-head deflection             =";
    const std::size_t i = c_Report.find(c_Label);
    if (i == std::string::npos) return std::nan("");
    return std::stod(c_Report.substr(i + c_Label.size(), 20));
}

TEST(Input_Outcomes, DamagedFilesEndOnTheirNumberedErrorOrRunSoundly) {
    const Run_Outcome Base = fn_Run(fn_Base());
    ASSERT_EQ(Base.i_Status, -3041);
    const double rd_Base_Y = fn_Head_Deflection(Base.c_Report);
    ASSERT_GT(rd_Base_Y, 0.0);
    for (const Outcome_Case& C : fn_Cases()) {
        SCOPED_TRACE(std::string(C.c_Why));
        const Run_Outcome R = fn_Run(C.c_Input);
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        if (C.i_Status > 0) {
            // The title, an empty line, then the first line of the message.
            const std::string c_Opening = C.c_Title + "\r\n\r\n" + C.c_First_Line;
            EXPECT_TRUE(fn_Contains(R.c_Report, c_Opening)) << R.c_Report;
            if (C.b_Both_Files) EXPECT_TRUE(fn_Contains(R.c_Messages, c_Opening)) << R.c_Messages;
            EXPECT_TRUE(std::isnan(fn_Head_Deflection(R.c_Report)));
            continue;
        }
        EXPECT_FALSE(fn_Contains(R.c_Report, "ended prematurely"));
        // Files that read the same as the base file give the same report.
        const std::string_view c_Read_As_Base[] = {"SECTIONS before OPTIONS", "SOIL LAYERS before OPTIONS",
                                                   "LOADING before OPTIONS", "negative count of axial thrusts",
                                                   "negative count of tip shear points, tip shear off"};
        if (std::find(std::begin(c_Read_As_Base), std::end(c_Read_As_Base), C.c_Why) != std::end(c_Read_As_Base)) {
            EXPECT_EQ(ketra_test::fn_Without_Clock_Lines(R.c_Report),
                      ketra_test::fn_Without_Clock_Lines(Base.c_Report));
        }
    }
}

// Counts of 0 or less read no item: no load case gives a report without
// results; no printed p-y depth and no p-y modifier give the results of the
// file without them.
TEST(Input_Outcomes, NegativeCountsReadNoItem) {
    const double rd_Base_Y = fn_Head_Deflection(fn_Run(fn_Base()).c_Report);
    for (const Outcome_Case& C : fn_Cases()) {
        if (C.c_Why.substr(0, 14) != "negative count") continue;
        SCOPED_TRACE(std::string(C.c_Why));
        const Run_Outcome R = fn_Run(C.c_Input);
        ASSERT_LE(R.i_Status, 0) << R.c_Report;
        if (C.c_Why == "negative count of load cases") {
            EXPECT_TRUE(std::isnan(fn_Head_Deflection(R.c_Report)));
        } else {
            EXPECT_EQ(fn_Head_Deflection(R.c_Report), rd_Base_Y);
        }
    }
}

// A single point of the tip shear curve gives its force at every tip
// deflection: the same results as a flat curve of two points.
TEST(Input_Outcomes, OnePointTipShearCurveActsAsAFlatCurve) {
    const Run_Outcome One = fn_Run(fn_Short_Pile_With_Tip_Shear("1\n1 0.0 2000.0\n"));
    const Run_Outcome Flat = fn_Run(fn_Short_Pile_With_Tip_Shear("2\n1 0.0 2000.0\n2 100.0 2000.0\n"));
    const Run_Outcome None = fn_Run(fn_Short_Pile_With_Tip_Shear("1\n1 0.0 0.0\n"));
    ASSERT_EQ(One.i_Status, 0) << One.c_Report;
    ASSERT_EQ(Flat.i_Status, 0) << Flat.c_Report;
    ASSERT_EQ(None.i_Status, 0) << None.c_Report;
    const double y = fn_Head_Deflection(One.c_Report);
    EXPECT_EQ(y, fn_Head_Deflection(Flat.c_Report));
    EXPECT_NE(y, fn_Head_Deflection(None.c_Report));  // the force acts
}

// A frozen-soil layer keeps the starting secant modulus, 50000 psi, at every
// node: a beam on an elastic foundation. Free head, shear V, long pile
// (Hetenyi, 1946): y = 2 V beta / k, beta = (k / 4EI)^(1/4). Here
// I = pi/64 (24^4 - 23^4) = 2549.3 in4, EI = 7.393e10 lb-in2,
// beta = 0.02028 /in and y = 2 x 10000 x 0.02028 / 50000 = 0.00811 in; the
// axial thrust and the finite differences move it by well under 2 percent.
TEST(Input_Outcomes, FrozenSoilKeepsTheStartingModulus) {
    const Run_Outcome R = fn_Run(fn_Damaged(fn_Block_Of("SOIL LAYERS", "END"), "SOIL LAYERS\n1\n18 0.0 70.0\n"));
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    const double rd_EI = 29.0e6 * std::numbers::pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const double rd_k = 50000.0;
    const double rd_Beta = std::pow(rd_k / (4.0 * rd_EI), 0.25);
    const double rd_Y = 2.0 * 10000.0 * rd_Beta / rd_k;
    EXPECT_NEAR(fn_Head_Deflection(R.c_Report), rd_Y, 0.02 * rd_Y);
}

}  // namespace
