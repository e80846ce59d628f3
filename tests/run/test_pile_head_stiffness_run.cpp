// Whole runs of the pile-head stiffness study. On the linear problem of
// tests/fixtures/studies/elastic_pile_elastic_subgrade.inp (EI = 7.39297e10
// lb-in2, k b = 2400 lb/in2, 60 ft = 6.8/beta long) the head of a long beam
// on an elastic foundation (Hetenyi, 1946) has the flexibility
// [y; theta] = (2 beta / k b) [1, beta; beta, 2 beta^2] [V; M], whose inverse
// gives K22 = k b / beta, K23 = K32 = k b / (2 beta^2), K33 = k b / (2 beta^3).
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

// The linear fixture with the stiffness study in place of the buckling study.
std::string fn_Linear_Input(std::string_view c_Stiffness, int i_Increments = 100) {
    std::string c = fn_Read_File(KETRA_FIXTURE_DIR "/studies/elastic_pile_elastic_subgrade.inp");
    const std::size_t i = c.find("PILE BUCKLING ANALYSIS DATA");
    const std::size_t j = c.find("END\n", i);
    if (i == std::string::npos || j == std::string::npos) return "";
    c.replace(i, j - i, "FOUNDATION STIFFNESS\n" + std::string(c_Stiffness));
    return fn_Edited(c, {{"ComputeKmatrix NO", "ComputeKmatrix YES"},
                         {"ComputePileBuckling YES", "ComputePileBuckling NO"},
                         {"NumberPileIncrements\n100", "NumberPileIncrements\n" + std::to_string(i_Increments)}});
}

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

using Run_Result = ketra_test::Run_Files;

Run_Result fn_Run(const std::string& c_Input) { return ketra_test::fn_Run_Input("stiffness_study", c_Input); }

// The "Line 15" records: V, M, K22, K23, K32, K33, ytop, theta.
struct K_Row {
    double V, M, K22, K23, K32, K33, Y, S;
};
std::vector<K_Row> fn_K_Rows(const std::string& c_Plot) {
    std::vector<K_Row> v;
    std::istringstream in(c_Plot);
    for (std::string c; std::getline(in, c);) {
        if (!fn_Contains(c, "Line 15:")) continue;
        std::array<double, 8> f{};
        for (std::size_t k = 0; k < 8; ++k) f[k] = std::stod(c.substr(15 * k, 15));
        v.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    }
    return v;
}

TEST(Pile_Head_Stiffness_Run, LinearProblemMatchesTheLongBeamOnAnElasticFoundation) {
    const Run_Result R = fn_Run(fn_Linear_Input("2\n10\n1\n0.1\n0.001\n"));
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    const std::vector<K_Row> K = fn_K_Rows(R.c_Plot);
    ASSERT_EQ(K.size(), 10u);
    EXPECT_TRUE(fn_Contains(R.c_Plot, "   10"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "  Computations Based on Input Maximum Displacements\r\n"));
    EXPECT_EQ(std::count(R.c_Messages.begin(), R.c_Messages.end(), '\n') > 20, true);
    struct Term {
        double K_Row::*p;
        double rd_Closed_Form;
        std::string_view c_Name;
    };
    const Term terms[] = {
        {&K_Row::K22, rd_Spring / rd_Beta, "K22 = k b / beta"},
        {&K_Row::K32, rd_Spring / (2.0 * rd_Beta * rd_Beta), "K32 = k b / (2 beta^2)"},
        {&K_Row::K23, rd_Spring / (2.0 * rd_Beta * rd_Beta), "K23 = k b / (2 beta^2)"},
        {&K_Row::K33, rd_Spring / (2.0 * rd_Beta * rd_Beta * rd_Beta), "K33 = k b / (2 beta^3)"},
    };
    for (const Term& T : terms) {
        SCOPED_TRACE(T.c_Name);
        // A linear problem: every step gives the same stiffness.
        for (const K_Row& k : K) EXPECT_NEAR(k.*T.p / (K[0].*T.p), 1.0, 1e-6);
        EXPECT_NEAR(K[0].*T.p / T.rd_Closed_Form, 1.0, 0.01);
    }
    // The steps: deflections 0.01 .. 0.1 in, rotations 0.0001 .. 0.001.
    for (std::size_t j = 0; j < K.size(); ++j) {
        EXPECT_NEAR(K[j].Y, 0.01 * (j + 1), 1e-9);
        EXPECT_NEAR(K[j].S, 0.0001 * (j + 1), 1e-12);
    }
}

// Reciprocity: K23 = K32 for the pile, and the finite-difference head
// reactions approach it as the mesh is refined, with the error falling as
// (beta h)^2.
TEST(Pile_Head_Stiffness_Run, ReciprocityImprovesWithTheSquareOfTheIncrement) {
    std::vector<double> Gaps;
    for (int i_Increments : {100, 200, 400}) {
        SCOPED_TRACE(i_Increments);
        const Run_Result R = fn_Run(fn_Linear_Input("2\n1\n1\n0.1\n0.001\n", i_Increments));
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        const std::vector<K_Row> K = fn_K_Rows(R.c_Plot);
        ASSERT_EQ(K.size(), 1u);
        const double h = 720.0 / i_Increments;
        const double rd_Gap = std::abs(K[0].K23 - K[0].K32) / K[0].K32;
        EXPECT_LT(rd_Gap, rd_Beta * h * rd_Beta * h);
        Gaps.push_back(rd_Gap);
    }
    EXPECT_GT(Gaps[0] / Gaps[1], 3.5);
    EXPECT_GT(Gaps[1] / Gaps[2], 3.5);
}

TEST(Pile_Head_Stiffness_Run, LogarithmicStepsCrowdTowardsTheMaximum) {
    const Run_Result R = fn_Run(fn_Linear_Input("2\n4\n0\n1.0\n0.01\n"));
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    const std::vector<K_Row> K = fn_K_Rows(R.c_Plot);
    ASSERT_EQ(K.size(), 4u);
    // x(1) = X/4, x(k) = x(1) + (X - x(1)) ln k / ln 4.
    const double x[] = {0.25, 0.625, 0.844361, 1.0};
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_NEAR(K[j].Y, x[j], 1e-6);
        EXPECT_NEAR(K[j].S, 0.01 * x[j], 1e-8);
    }
}

// Method 0 pushes with the shear of load case 1 at zero slope and turns with
// its moment at zero deflection; a zero moment becomes 1 in-lb.
TEST(Pile_Head_Stiffness_Run, Method0UsesTheLoadsOfLoadCase1) {
    const Run_Result R = fn_Run(fn_Linear_Input("0\n2\n1\n"));
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    const std::vector<K_Row> K = fn_K_Rows(R.c_Plot);
    ASSERT_EQ(K.size(), 2u);
    EXPECT_NEAR(K[0].V, 5000.0, 1e-6);
    EXPECT_NEAR(K[1].V, 10000.0, 1e-6);
    // Row j pairs push j with turn N + j: moments 1/2 and 1 in-lb.
    EXPECT_NEAR(K[0].M, 0.5, 1e-9);
    EXPECT_NEAR(K[1].M, 1.0, 1e-9);
    EXPECT_NEAR(K[0].K22 / (rd_Spring / rd_Beta), 1.0, 0.01);
    EXPECT_NEAR(K[0].K33 / (rd_Spring / (2.0 * rd_Beta * rd_Beta * rd_Beta)), 1.0, 0.01);
    EXPECT_TRUE(fn_Contains(R.c_Report, "  Computations Based on Loads Defined in Load Case 1\r\n"));
}

// Method 1 scales its steps to the head deflection and rotation of load
// case 1, here a free head under 10 kips: y = 2 V beta / k b and
// theta = 2 V beta^2 / k b (Hetenyi, 1946).
TEST(Pile_Head_Stiffness_Run, Method1ScalesToTheDisplacementsOfLoadCase1) {
    const std::string c_Input = fn_Edited(fn_Linear_Input("1\n2\n1\n"),
                                          {{"1  2  10000.0  0.0  0.0  1", "1  1  10000.0  0.0  0.0  1"}});
    ASSERT_FALSE(c_Input.empty());
    const Run_Result R = fn_Run(c_Input);
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    const std::vector<K_Row> K = fn_K_Rows(R.c_Plot);
    ASSERT_EQ(K.size(), 2u);
    EXPECT_NEAR(K[1].Y / (2.0 * 10000.0 * rd_Beta / rd_Spring), 1.0, 0.01);
    EXPECT_NEAR(K[1].S / (2.0 * 10000.0 * rd_Beta * rd_Beta / rd_Spring), 1.0, 0.01);
    EXPECT_NEAR(K[0].Y / K[1].Y, 0.5, 1e-9);
    EXPECT_NEAR(K[0].K23 / (rd_Spring / (2.0 * rd_Beta * rd_Beta)), 1.0, 0.01);
    EXPECT_TRUE(fn_Contains(R.c_Report, "  Computations Based Maximum Displacements Computed in Load Case 1\r\n"));
}

// Counts past the tables, and steps that would divide by a zero maximum or
// by a zero displacement of load case 1.
TEST(Pile_Head_Stiffness_Run, ControlDataThatCannotGiveStiffnessesAreInputErrors) {
    struct Case {
        std::string c_Stiffness;
        std::string c_Problem;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"2\n102\n1\n0.1\n0.001\n", "Problem:  The FOUNDATION STIFFNESS asks for 102 stiffness points.",
         "102 points: past the 101 that the step tables are sized for"},
        {"2\n10\n1\n0.0\n0.001\n",
         "Problem:  The maximum pile-head deflection or rotation of the FOUNDATION STIFFNESS",
         "method 2 with a zero deflection: K = V/0"},
        {"2\n10\n1\n0.1\n0.0\n",
         "Problem:  The maximum pile-head deflection or rotation of the FOUNDATION STIFFNESS",
         "method 2 with a zero rotation: K = M/0"},
        {"1\n10\n1\n",
         "Problem:  The FOUNDATION STIFFNESS scales its steps to the pile-head deflection and",
         "method 1 on a load case 1 of zero head slope: K = M/0"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const std::string c_Input = fn_Linear_Input(C.c_Stiffness);
        ASSERT_FALSE(c_Input.empty());
        const Run_Result R = fn_Run(c_Input);
        EXPECT_EQ(R.i_Status, 144);
        for (const std::string& c_File : {R.c_Report, R.c_Messages}) {
            EXPECT_TRUE(fn_Contains(c_File, "**** Input Data Error No. 44 ****\r\n\r\n" + C.c_Problem + "\r\n"))
                << c_File;
        }
        EXPECT_FALSE(fn_Contains(R.c_Report, "Computed Pile-head Stiffness Matrix Values"));
        EXPECT_FALSE(fn_Contains(R.c_Plot, "Line 15"));
    }
}

// A method or spacing that defines no steps runs step k on row k of the
// load table as it stands: here two load cases, a fixed head under 10 kips
// and a head turned 0.001 rad without deflection, give the four stiffnesses
// of one point, whatever the maxima of method 2 (not used, not refused).
TEST(Pile_Head_Stiffness_Run, AMethodOrSpacingWithoutStepsRunsOnTheLoadCases) {
    struct Case {
        std::string c_Stiffness;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"5\n1\n1\n", "method 5"},
        {"-1\n1\n0\n", "method -1"},
        {"0\n1\n2\n", "method 0 with spacing 2"},
        {"2\n1\n-1\n0.1\n0.001\n", "method 2 with spacing -1"},
        {"2\n1\n3\n0.0\n0.0\n", "method 2 with spacing 3 and zero maxima"},
    };
    const std::string c_Case_1 = "1  2  10000.0  0.0  0.0  1 ";
    std::vector<K_Row> First;
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const std::string c_Input = fn_Edited(fn_Linear_Input(C.c_Stiffness),
                                              {{"1                                  number of load cases", "2"},
                                               {c_Case_1, c_Case_1 + "\n2  5  0.0  0.001  0.0  1 "}});
        ASSERT_FALSE(c_Input.empty());
        const Run_Result R = fn_Run(c_Input);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        const std::vector<K_Row> K = fn_K_Rows(R.c_Plot);
        ASSERT_EQ(K.size(), 1u);
        // Step 1 is load case 1 (shear 10 kips, zero slope), step 2 load
        // case 2 (zero deflection, slope 0.001): their head values.
        EXPECT_EQ(K[0].V, 10000.0);
        EXPECT_EQ(K[0].S, 0.001);
        EXPECT_NEAR(K[0].Y / (10000.0 * rd_Beta / rd_Spring), 1.0, 0.01);
        EXPECT_NEAR(K[0].K22 / (rd_Spring / rd_Beta), 1.0, 0.01);
        EXPECT_NEAR(K[0].K32 / (rd_Spring / (2.0 * rd_Beta * rd_Beta)), 1.0, 0.01);
        EXPECT_NEAR(K[0].K23 / (rd_Spring / (2.0 * rd_Beta * rd_Beta)), 1.0, 0.01);
        EXPECT_NEAR(K[0].K33 / (rd_Spring / (2.0 * rd_Beta * rd_Beta * rd_Beta)), 1.0, 0.01);
        // The same two analyses every time.
        if (First.empty()) First = K;
        EXPECT_EQ(K[0].K22, First[0].K22);
        EXPECT_EQ(K[0].K33, First[0].K33);
        // A method without steps of its own has no method line.
        EXPECT_EQ(fn_Contains(R.c_Report, "  Computations Based"), C.c_Why.find("method 0") == 0 ||
                                                                    C.c_Why.find("method 2") == 0);
    }
}

// A step that reaches the iterations limit ends the study: Runtime Error
// No. 45, no stiffness values, never a table of numbers of earlier steps.
TEST(Pile_Head_Stiffness_Run, AStepThatDoesNotConvergeEndsTheStudyWithRuntimeError45) {
    const std::string c_Input =
        fn_Edited(fn_Read_File(KETRA_FIXTURE_DIR "/buckling/elastic_pipe_thrust.inp"),
                  {{"ComputeKmatrix NO", "ComputeKmatrix YES"},
                   {"1  1  10000.0  0.0  6.0E6  1", "1  1  10000.0  0.0  0.0  1"},
                   {"IterationsLimit\n500", "IterationsLimit\n30"},
                   {"ConvergenceTolerance\n1.0E-5", "ConvergenceTolerance\n2.0E-6"},
                   {"\nEND\n", "\nFOUNDATION STIFFNESS\n2\n4\n1\n50.0\n0.2\nEND\n"}});
    ASSERT_FALSE(c_Input.empty());
    const Run_Result R = fn_Run(c_Input);
    EXPECT_EQ(R.i_Status, 245);
    EXPECT_TRUE(fn_Contains(R.c_Report, "A computational error occurred when computing the pile-head stiffness matrix\r\n"
                                        "\r\nLoading step = 2\r\nIteration Count = 30\r\n"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "Ketra ended prematurely due to runtime error number RUN00045"));
    EXPECT_FALSE(fn_Contains(R.c_Report, "Computed Pile-head Stiffness Matrix Values"));
    EXPECT_FALSE(fn_Contains(R.c_Plot, "Line 14"));
    EXPECT_FALSE(fn_Contains(R.c_Messages, "ended normally"));
}

}  // namespace
