// Whole runs of the buckling study on a linear problem
// (tests/fixtures/studies/elastic_pile_elastic_subgrade.inp): an elastic pipe
// pile, EI = 7.39297e10 lb-in2, in an elastic subgrade of k b = 2400 lb/in2,
// 60 ft long (6.8/beta). The tip is free and carries the full thrust, so the
// pile buckles at the tip as a semi-infinite beam on an elastic foundation
// with a free end (Hetenyi, 1946): with y = A e^(r1 x) + B e^(r2 x), r1, r2 the
// decaying roots of EI r^4 + P r^2 + k b = 0, the free-end conditions
// y'' = 0 and EI y''' + P y' = 0 have a solution when
// r1 r2 (r2 - r1)(r1 r2 - P/EI) = 0, and r1 r2 = sqrt(k b / EI), so
// Pcr = sqrt(k b EI) = 1.33203e7 lbs: half the 2 sqrt(k b EI) of a beam
// without ends, which a pile with a free tip cannot reach.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using ketra_test::Run_Folder;

namespace {

constexpr double rd_EI = 29.0e6 * 2549.3;        // lb-in2
constexpr double rd_Spring = 100.0 * 24.0;       // k b, lb/in2
const double rd_Pcr_Free_Tip = std::sqrt(rd_Spring * rd_EI);

std::string fn_Input(const std::vector<std::pair<std::string, std::string>>& Edits) {
    std::ifstream in(KETRA_FIXTURE_DIR "/studies/elastic_pile_elastic_subgrade.inp", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string c = s.str();
    for (const auto& [c_Old, c_New] : Edits) {
        const std::size_t i = c.find(c_Old);
        if (i == std::string::npos) return "";
        c.replace(i, c_Old.size(), c_New);
    }
    return c;
}

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

double fn_Value_After(const std::string& c_Text, std::string_view c_Label) {
    const std::size_t i = c_Text.find(c_Label);
    if (i == std::string::npos) return NAN;
    return std::stod(c_Text.substr(i + c_Label.size(), 14));
}

// The capacity after its limits: the second field of "Line 17a".
double fn_Plot_Capacity(const std::string& c_Plot) {
    const std::size_t i = c_Plot.find("Line 17a:");
    if (i == std::string::npos) return NAN;
    const std::size_t i_Line = c_Plot.rfind('\n', i) + 1;
    return std::stod(c_Plot.substr(i_Line + 5, 15));
}

int fn_Count(const std::string& c_Text, std::string_view c_Part) {
    int n = 0;
    for (std::size_t i = c_Text.find(c_Part); i != std::string::npos; i = c_Text.find(c_Part, i + 1)) ++n;
    return n;
}

using Run_Result = ketra_test::Run_Files;

Run_Result fn_Run(const std::string& c_Input) { return ketra_test::fn_Run_Input("buckling_study", c_Input); }

// The thrust rises to 2 sqrt(k b EI) in steps of 5 % of it: the trials stop
// at the tip's buckling load, and the capacity is the last thrust with a
// solution, within one step below sqrt(k b EI).
TEST(Pile_Buckling_Run, LongElasticPileBucklesAtTheFreeTipLoad) {
    const std::string c_Input = fn_Input({{"10                        axial loads", "41 axial loads"},
                                          {"2.4E7                     largest", "2.66406E7 largest"}});
    ASSERT_FALSE(c_Input.empty());
    const Run_Result R = fn_Run(c_Input);
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    const double rd_Capacity = fn_Plot_Capacity(R.c_Plot);
    EXPECT_LE(rd_Capacity, rd_Pcr_Free_Tip * 1.0001);
    EXPECT_GE(rd_Capacity, rd_Pcr_Free_Tip * 0.95);
    EXPECT_TRUE(fn_Contains(R.c_Report, "Axial Buckling capacity is limited by the peak axial thrust reached in the \r\n"
                                        "buckling analysis.\r\n"));
    // Trials 1..21 have thrusts up to 1.33203e7 (0.99999 Pcr) and solutions;
    // trial 22 is beyond the buckling load.
    EXPECT_TRUE(fn_Contains(R.c_Plot, "   21 "));
    EXPECT_EQ(fn_Count(R.c_Plot, "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"), 1);
    EXPECT_EQ(fn_Count(R.c_Plot, "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"), 21);
    EXPECT_EQ(fn_Count(R.c_Messages, "Computing lateral response of pile buckling trial "), 22);
    EXPECT_TRUE(fn_Contains(R.c_Messages, "This analysis ended normally"));
}

// Below the buckling load every trial has a solution: the head deflection
// grows with the thrust, and the capacity is the largest load.
TEST(Pile_Buckling_Run, BelowTheBucklingLoadEveryTrialIsRecorded) {
    const Run_Result R = fn_Run(fn_Input({{"2.4E7                     largest", "1.2E7 largest"}}));
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    EXPECT_EQ(fn_Count(R.c_Plot, "Line 18: axial thrust (lbs)"), 10);
    EXPECT_EQ(fn_Plot_Capacity(R.c_Plot), 1.2e7);
    EXPECT_TRUE(fn_Contains(R.c_Report, "Axial Buckling capacity is limited by the axial structural capacity of the "));
    // Head deflection at zero thrust against the closed form of a long pile
    // with a fixed head, half of an endless beam under 2 V:
    // y = V beta / (k b) (Hetenyi, 1946).
    const double rd_Beta = std::pow(rd_Spring / (4.0 * rd_EI), 0.25);
    const double rd_Y0 = 10000.0 * rd_Beta / rd_Spring;
    EXPECT_NEAR(fn_Value_After(R.c_Report, "Lateral pile deflection at zero axial thrust, y(1)     = ") / rd_Y0, 1.0, 0.01);
}

// A steel pipe section in a run without the section analysis: neither its
// plastic moment nor its axial structural capacity is known, so no
// percentage of the plastic moment is printed, and the largest compression
// load, which limits the capacity, is said to stand in for the structural
// capacity.
TEST(Pile_Buckling_Run, WithoutTheSectionAnalysisTheLargestLoadStandsInForTheStructuralCapacity) {
    const Run_Result R = fn_Run(fn_Input({{"ComputeEIOnly NO\n", ""},
                                          {"11              section type: elastic\n", "4\n"},
                                          {"3               elastic shape: pipe\n"
                                           "29000000.0      elastic modulus, psi\n"
                                           "24.0            outside diameter at the top, in\n",
                                           "0.0\n24.0\n0.5\n36000.0\n29000000.0\n"},
                                          {"24.0            outside diameter at the bottom, in\n"
                                           "0.5             wall thickness at the top, in\n"
                                           "0.5             wall thickness at the bottom, in\n"
                                           "36.91           area at the top, in2: pi/4 (24^2 - 23^2)\n"
                                           "36.91           area at the bottom, in2\n"
                                           "2549.3          moment of inertia at the top, in4: pi/64 (24^4 - 23^4)\n"
                                           "2549.3          moment of inertia at the bottom, in4\n",
                                           ""},
                                          {"2.4E7                     largest", "1.2E7 largest"}}));
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    EXPECT_EQ(fn_Plot_Capacity(R.c_Plot), 1.2e7);
    EXPECT_TRUE(fn_Contains(R.c_Report, "The plastic moment capacity of pile section 1 is not available: the section "
                                        "analysis was not run.\r\n"));
    EXPECT_FALSE(fn_Contains(R.c_Report, "% of the plastic moment capacity"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "The axial structural capacity of the pile is not available (the section "
                                        "analysis was not run):\r\nthe maximum compression load stands in for it.\r\n"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "Axial Buckling capacity is limited by the axial structural capacity of the "));
}

TEST(Pile_Buckling_Run, ControlDataThatCannotGiveACapacityAreInputErrors) {
    struct Case {
        std::string c_Old;
        std::string c_New;
        std::string c_Problem;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"10                        axial loads", "1 axial loads",
         "Problem:  The pile buckling analysis asks for 1 axial load.", "one trial: its thrust step is 0/0"},
        {"10                        axial loads", "102 axial loads",
         "Problem:  The pile buckling analysis asks for 102 axial loads.", "more trials than the results hold"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const std::string c_Input = fn_Input({{C.c_Old, C.c_New}});
        ASSERT_FALSE(c_Input.empty());
        const Run_Result R = fn_Run(c_Input);
        EXPECT_EQ(R.i_Status, 144);
        for (const std::string& c_File : {R.c_Report, R.c_Messages}) {
            EXPECT_TRUE(fn_Contains(c_File, "**** Input Data Error No. 44 ****\r\n\r\n" + C.c_Problem + "\r\n"))
                << c_File;
        }
        EXPECT_FALSE(fn_Contains(R.c_Report, "Results of Pile Buckling Analysis"));
    }
}

// A fixity code of 3 or more, or below 0, gives a head type without head
// values of the study: the trials keep the head condition that load case 1
// left. Type 4 imposes its deflection, never set (0), and the moment that
// load case 1's fixed head took, V / (2 beta) = 526789 in-lb (Hetenyi, 1946);
// type 0 or 6 is no head condition and leaves the head at rest. A zero head
// deflection at zero thrust cuts the fit to the first trial: capacity 0,
// limited by the peak thrust of the fit's one trial. The trials end at the
// thrust beyond the buckling load of the pile held at its head (the
// seventh, 1.6e7 lbs).
TEST(Pile_Buckling_Run, AFixityWithoutHeadValuesKeepsTheHeadConditionOfTheLastAnalysis) {
    struct Case {
        std::string c_Code;
        std::string c_Row_6;  // trial 6 of the table, 1.33e7 lbs: thrust, deflection, moment
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"3", "       6          13333333.         0.0000       -526172.", "3: deflection 0 and the case's moment"},
        {"5", "       6          13333333.         0.0000         0.0000", "5: no head condition"},
        {"-1", "       6          13333333.         0.0000         0.0000", "-1: no head condition"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const Run_Result R = fn_Run(fn_Input({{"1                         pile-head condition", C.c_Code + " condition"}}));
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_TRUE(fn_Contains(R.c_Report, "\r\n" + C.c_Row_6));
        EXPECT_FALSE(fn_Contains(R.c_Report, "Pile-head Condition"));
        EXPECT_EQ(fn_Count(R.c_Messages, "Computing lateral response of pile buckling trial "), 7);
        EXPECT_TRUE(fn_Contains(R.c_Plot, "    1  0.0000000E+00  0.0000000E+00  1.0000000E+00"));
        EXPECT_EQ(fn_Count(R.c_Plot, "Line 18: axial thrust (lbs)"), 1);
        EXPECT_TRUE(fn_Contains(R.c_Report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "));
    }
}

// Every trial converges with a head deflection beyond the limit: no trial
// is recorded, and the study stops with Runtime Error No. 47 and no table.
TEST(Pile_Buckling_Run, NoRecordedTrialIsRuntimeError47) {
    const Run_Result R = fn_Run(fn_Input({{"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n0.01"}}));
    EXPECT_EQ(R.i_Status, 247);
    EXPECT_TRUE(fn_Contains(R.c_Report, "**** Runtime Error No. 47 ****\r\n\r\n"
                                        "Problem: No computations for pile buckling were successful.\r\n"));
    EXPECT_FALSE(fn_Contains(R.c_Report, "   Trial          Axial        Pile Head"));
    EXPECT_FALSE(fn_Contains(R.c_Report, "Pile buckling capacity"));
    EXPECT_TRUE(fn_Contains(R.c_Plot, "    0  0.0000000E+00  0.0000000E+00"));
    EXPECT_FALSE(fn_Contains(R.c_Plot, "Line 17a"));
    EXPECT_FALSE(fn_Contains(R.c_Messages, "ended normally"));
}

}  // namespace
