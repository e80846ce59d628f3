// Whole runs of the push-over study. On the linear problem of
// tests/fixtures/studies/elastic_pile_elastic_subgrade.inp (EI = 7.39297e10
// lb-in2, k b = 2400 lb/in2, a long pile) the head of a beam on an elastic
// foundation (Hetenyi, 1946) takes V = y k b / (2 beta) with a free head and
// V = y k b / beta with a fixed head, whose moment is then V / (2 beta). On
// soft clay (tests/fixtures/buckling/elastic_pipe_thrust.inp) the curve of
// head shear against head deflection rises and bends over.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using ketra_test::Run_Folder;

namespace {

constexpr double rd_EI = 29.0e6 * 2549.3;   // lb-in2
constexpr double rd_Spring = 100.0 * 24.0;  // k b, lb/in2
const double rd_Beta = std::pow(rd_Spring / (4.0 * rd_EI), 0.25);

std::string fn_Read_File(const std::string& c_Path) {
    std::ifstream in(c_Path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string fn_Edited(std::string c, const std::vector<std::pair<std::string, std::string>>& Edits) {
    for (const auto& [c_Old, c_New] : Edits) {
        const std::size_t i = c.find(c_Old);
        if (i == std::string::npos) return "";
        c.replace(i, c_Old.size(), c_New);
    }
    return c;
}

std::string fn_Linear_Input(std::string_view c_Pushover) {
    std::string c = fn_Read_File(KETRA_FIXTURE_DIR "/studies/elastic_pile_elastic_subgrade.inp");
    const std::size_t i = c.find("PILE BUCKLING ANALYSIS DATA");
    const std::size_t j = c.find("END\n", i);
    if (i == std::string::npos || j == std::string::npos) return "";
    c.replace(i, j - i, "PILE PUSHOVER ANALYSIS DATA\n" + std::string(c_Pushover));
    return fn_Edited(c, {{"ComputePushover NO", "ComputePushover YES"},
                         {"ComputePileBuckling YES", "ComputePileBuckling NO"}});
}

std::string fn_Soft_Clay_Input(std::string_view c_Pushover, std::string_view c_Limit, std::string_view c_Tolerance) {
    return fn_Edited(fn_Read_File(KETRA_FIXTURE_DIR "/buckling/elastic_pipe_thrust.inp"),
                     {{"ComputePushover NO", "ComputePushover YES"},
                      {"1  1  10000.0  0.0  6.0E6  1", "1  1  10000.0  0.0  0.0  1"},
                      {"IterationsLimit\n500", "IterationsLimit\n" + std::string(c_Limit)},
                      {"ConvergenceTolerance\n1.0E-5", "ConvergenceTolerance\n" + std::string(c_Tolerance)},
                      {"\nEND\n", "\nPILE PUSHOVER ANALYSIS DATA\n" + std::string(c_Pushover) + "END\n"}});
}

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

using Run_Result = ketra_test::Run_Files;

Run_Result fn_Run(const std::string& c_Input) { return ketra_test::fn_Run_Input("pushover_study", c_Input); }

// The "Line 17" records: step, head type, Y, M top, M max, V max, depths.
struct PO_Row {
    int j, i_Type;
    double Y, M_Top, M_Max, V_Max, X_M, X_V;
};
std::vector<PO_Row> fn_PO_Rows(const std::string& c_Plot) {
    std::vector<PO_Row> v;
    std::istringstream in(c_Plot);
    for (std::string c; std::getline(in, c);) {
        if (!fn_Contains(c, "Line 17:")) continue;
        std::array<double, 6> f{};
        for (std::size_t k = 0; k < 6; ++k) f[k] = std::stod(c.substr(10 + 15 * k, 15));
        v.push_back({std::stoi(c.substr(0, 5)), std::stoi(c.substr(5, 5)), f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    return v;
}

// The head shears of the report table, by step (column 4 of the wide table).
std::vector<double> fn_Report_Shears(const std::string& c_Report) {
    std::vector<double> v;
    std::istringstream in(c_Report);
    for (std::string c; std::getline(in, c);) {
        if (!fn_Contains(c, "Free-head") && !fn_Contains(c, "Fixed-head")) continue;
        if (c.size() < 41 || c.compare(0, 5, "    ") == 0 && !std::isdigit(static_cast<unsigned char>(c[4]))) continue;
        v.push_back(std::stod(c.substr(30, 11)));
    }
    return v;
}

TEST(Pushover_Run, LinearProblemShearIsProportionalToDeflection) {
    const Run_Result R = fn_Run(fn_Linear_Input("2\n1\n10\n0.1\n0.01\n0.0\n"));
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    EXPECT_TRUE(fn_Contains(R.c_Plot, "   10   10    2"));
    const std::vector<PO_Row> P = fn_PO_Rows(R.c_Plot);
    const std::vector<double> V = fn_Report_Shears(R.c_Report);
    ASSERT_EQ(P.size(), 20u);
    ASSERT_EQ(V.size(), 20u);
    for (std::size_t j = 0; j < 20; ++j) {
        SCOPED_TRACE(j + 1);
        const bool b_Free = j < 10;
        EXPECT_EQ(P[j].i_Type, b_Free ? 4 : 5);
        EXPECT_NEAR(P[j].Y, 0.01 * (j % 10 + 1), 1e-9);
        // Proportional: the largest shear and moment (eight digits in the
        // plot record) per unit deflection the same at every step.
        const std::size_t i_First = b_Free ? 0 : 10;
        EXPECT_NEAR((P[j].V_Max / P[j].Y) / (P[i_First].V_Max / P[i_First].Y), 1.0, 1e-6);
        EXPECT_NEAR((P[j].M_Max / P[j].Y) / (P[i_First].M_Max / P[i_First].Y), 1.0, 1e-6);
        EXPECT_EQ(P[j].X_M, P[i_First].X_M);
        const double rd_Closed = b_Free ? rd_Spring / (2.0 * rd_Beta) : rd_Spring / rd_Beta;
        EXPECT_NEAR(V[j] / P[j].Y / rd_Closed, 1.0, 0.01);
        // The head moment under its label: zero with a free head, V/(2 beta)
        // with a fixed one.
        if (b_Free) {
            EXPECT_NEAR(P[j].M_Top, 0.0, 1e-6 * P[j].M_Max);
        } else {
            EXPECT_NEAR(std::abs(P[j].M_Top) / (V[j] / (2.0 * rd_Beta)), 1.0, 0.01);
        }
    }
}

// Soft clay: a free head pushed from 0.1 to 2 in. The shear rises with the
// deflection and its rate falls: a monotonic, concave push-over curve.
TEST(Pushover_Run, SoftClayCurveIsMonotonicAndConcave) {
    const Run_Result R = fn_Run(fn_Soft_Clay_Input("0\n1\n10\n2.0\n0.1\n0.0\n", "500", "1.0E-5"));
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    const std::vector<PO_Row> P = fn_PO_Rows(R.c_Plot);
    const std::vector<double> V = fn_Report_Shears(R.c_Report);
    ASSERT_EQ(P.size(), 10u);
    ASSERT_EQ(V.size(), 10u);
    double rd_Last_Slope = V[0] / P[0].Y;
    for (std::size_t j = 1; j < 10; ++j) {
        SCOPED_TRACE(j + 1);
        EXPECT_GT(V[j], V[j - 1]);
        const double rd_Slope = (V[j] - V[j - 1]) / (P[j].Y - P[j - 1].Y);
        EXPECT_LT(rd_Slope, rd_Last_Slope);
        rd_Last_Slope = rd_Slope;
        EXPECT_GE(P[j].M_Max, P[j - 1].M_Max);
    }
}

// A fixity or spacing that defines no head types or deflections runs the
// steps on the rows of the load table as they stand: row 1 is load case 1,
// here a fixed head pushed 0.05 in (V = y k b / beta = 12643 lbs; a free
// head takes half of it), and the rows after it, which no case fills, hold
// no head condition and no deflection. The writer has rows only for the
// fixities 0, 1 and 2.
TEST(Pushover_Run, CodesWithoutStepsRunOnTheRowsAsTheyStand) {
    struct Case {
        std::string c_Data;
        std::string c_Line_16;          // "Line 16": free-head steps, fixed-head steps, fixity
        std::vector<std::string> Rows;  // the report rows of the steps, up to the shear
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"7\n1\n2\n0.1\n0.05\n0.0\n", "    0    1    7", {},
         "fixity 7: step 1 takes load case 1's fixed head at the arithmetic 0.05 in, step 2 an empty row"},
        {"-1\n0\n2\n0.1\n0.05\n0.0\n", "    0    1   -1", {}, "a negative fixity: the same steps"},
        {"1\n3\n2\n0.0\n", "    0    2    1",
         {"    1    Fixed-head    0.05000     12626.", "    2    Fixed-head       0.00       0.00"},
         "spacing 3: fixed heads at the deflections of rows 1 and 2, load case 1's 0.05 in and none"},
        {"2\n-1\n1\n0.0\n", "    1    1    2",
         {"    1     Free-head    0.05000      6329.", "    2    Fixed-head    0.05000     12626."},
         "both fixities with spacing -1: row 1's 0.05 in, free head, then copied to the fixed-head step"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const std::string c_Input = fn_Edited(fn_Linear_Input(C.c_Data),
                                              {{"1  2  10000.0  0.0  0.0  1 ", "1  5  0.05  0.0  0.0  1 "}});
        ASSERT_FALSE(c_Input.empty());
        const Run_Result R = fn_Run(c_Input);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_TRUE(fn_Contains(R.c_Plot, C.c_Line_16 + " "));
        EXPECT_EQ(fn_PO_Rows(R.c_Plot).size(), C.Rows.size());
        for (const std::string& c_Row : C.Rows) EXPECT_TRUE(fn_Contains(R.c_Report, "\r\n" + c_Row)) << c_Row;
        EXPECT_TRUE(fn_Contains(R.c_Messages, "This analysis ended normally"));
    }
}

TEST(Pushover_Run, ControlDataThatCannotGiveACurveAreInputErrors) {
    struct Case {
        std::string c_Data;
        std::string c_Problem;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"2\n1\n102\n0.1\n0.01\n0.0\n",
         "Problem:  The PILE PUSHOVER ANALYSIS DATA asks for 102 push-over deflections.",
         "102 deflections: past the 101 that the step tables are sized for"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const std::string c_Input = fn_Linear_Input(C.c_Data);
        ASSERT_FALSE(c_Input.empty());
        const Run_Result R = fn_Run(c_Input);
        EXPECT_EQ(R.i_Status, 144);
        for (const std::string& c_File : {R.c_Report, R.c_Messages}) {
            EXPECT_TRUE(fn_Contains(c_File, "**** Input Data Error No. 44 ****\r\n\r\n" + C.c_Problem + "\r\n"))
                << c_File;
        }
        EXPECT_FALSE(fn_Contains(R.c_Report, "Results of Push-over Analysis"));
    }
}

// A step at the iterations limit ends the study with Runtime Error No. 48
// and writes nothing of it: no table of the steps before it.
TEST(Pushover_Run, AStepThatDoesNotConvergeIsRuntimeError48) {
    const Run_Result R = fn_Run(fn_Soft_Clay_Input("1\n1\n4\n50.0\n1.0\n0.0\n", "30", "2.0E-6"));
    EXPECT_EQ(R.i_Status, 248);
    EXPECT_TRUE(fn_Contains(R.c_Report, "**** Runtime Error No. 48 ****\r\n\r\n"
                                        "The limit on iterations has been reached in computing pile pushover "
                                        "analysis. \r\n"));
    EXPECT_FALSE(fn_Contains(R.c_Report, "Results of Push-over Analysis"));
    EXPECT_FALSE(fn_Contains(R.c_Plot, "Line 16"));
    EXPECT_FALSE(fn_Contains(R.c_Plot, "Line 17"));
    EXPECT_FALSE(fn_Contains(R.c_Messages, "ended normally"));
}

}  // namespace
