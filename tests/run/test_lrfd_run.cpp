// Whole LRFD runs through KGO on a linear problem
// (tests/fixtures/loads/lrfd_elastic_pile.inp): an elastic pipe pile in an
// elastic subgrade under three combinations of dead, live and wind loads,
// the wind also as a uniform distributed load of 10 lb/in over the 60 ft
// pile. Each combination is a shear-and-moment case with its factored head
// loads; its soil reactions balance its factored head shear plus its
// factored distributed load (equilibrium of the horizontal forces).
#include "analysis/load_case.h"
#include "base/analysis_state.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string fn_Fixture() {
    std::ifstream in(KETRA_FIXTURE_DIR "/loads/lrfd_elastic_pile.inp", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::size_t fn_Count(const std::string& c_Text, const std::string& c_Part) {
    std::size_t n = 0;
    for (std::size_t i = c_Text.find(c_Part); i != std::string::npos; i = c_Text.find(c_Part, i + 1)) ++n;
    return n;
}

bool fn_Contains(const std::string& c_Text, const std::string& c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

struct Combination {
    double H, M, V;    // factored head shear, moment, axial force (lbs, in-lbs)
    double Q;          // factored distributed load over the pile, lbs
    const char* c_Source;
};
constexpr Combination Combinations[] = {
    {4250.0, 87500.0, 195000.0, 0.0, "1.25*2000 + 1.75*1000; 1.75*50000; 1.25*100000 + 1.75*40000"},
    {6700.0, 0.0, 125000.0, 10080.0, "1.25*2000 + 1.4*3000; 1.25*100000; 1.4*10*720"},
    {6000.0, 0.0, 90000.0, 10080.0, "0.9*2000 + 1.4*3000; 0.9*100000; 1.4*10*720"},
};

TEST(LRFD_Run, CombinationsRunAsShearAndMomentCases) {
    const ketra_test::Run_Files R = ketra_test::fn_Run_Input("lrfd_run", fn_Fixture());
    EXPECT_EQ(R.i_Status, 0);
    EXPECT_TRUE(fn_Contains(R.c_Report, "This analysis ended normally"));

    // An LRFD case names its combination and shows no pile-head conditions
    // block: its node table follows the name after two empty lines.
    EXPECT_FALSE(fn_Contains(R.c_Report, "Pile-head conditions are"));
    std::string c_Name = "1.25 DL + 1.75 LL";
    c_Name.resize(256, ' ');
    EXPECT_TRUE(fn_Contains(R.c_Report, "\r\n\r\nLoad Case No. 1:  " + c_Name + "\r\n\r\n\r\n   Depth    Deflect. "));

    // The echo tables in place of the pile-head loading.
    EXPECT_TRUE(fn_Contains(R.c_Report, "Unfactored Loading Groups for LRFD Analysis\r\n"));
    EXPECT_FALSE(fn_Contains(R.c_Report, "Pile-head Loading and Pile-head Fixity Conditions"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "Number of Unique Axial Thrust Values = 3\r\n"));

    for (int L = 1; L <= 3; ++L) {
        const Combination& C = Combinations[L - 1];
        SCOPED_TRACE(C.c_Source);
        const std::string c_L = std::to_string(L);
        EXPECT_TRUE(fn_Contains(R.c_Report, "for Lateral Loading for LRFD Load Case Number " + c_L + "\r\n"));
        EXPECT_TRUE(fn_Contains(R.c_Plot, "Line 11: Num. points on Ytop vs. Length curve for LRFD load case " + c_L +
                                              "\r\n"));
        EXPECT_TRUE(fn_Contains(R.c_Messages, "Computing lateral response of pile for load number " + c_L + "\r\n"));
        EXPECT_TRUE(fn_Contains(R.c_Messages, "Completed analysis of load case " + c_L + "\r\n"));

        // The head condition of the case: its factored loads.
        EXPECT_TRUE(S.b_Head_Results_Stored(L));
        EXPECT_EQ(S.i_Load_Type(L), 1);
        EXPECT_EQ(S.rd_Load_Cond1(L), C.H);
        EXPECT_EQ(S.rd_Load_Cond2(L), C.M);
        EXPECT_EQ(S.rd_Load_Axial(L), C.V);

        // Horizontal equilibrium: the soil reactions over the tributary
        // lengths of the nodes (h/2 at the head and the tip) balance the
        // head shear and the distributed load (the discrete equations hold
        // it to rounding).
        const int N = S.Num_Nodes;
        const double h = S.rd_Increment;
        double rd_Soil = 0.0;
        for (int i = 1; i <= N; ++i) rd_Soil += S.p_All(i, L) * ((i == 1 || i == N) ? 0.5 * h : h);
        const double rd_Applied = C.H + C.Q;
        EXPECT_NEAR(rd_Soil + rd_Applied, 0.0, 1e-6 * rd_Applied) << "soil " << rd_Soil;
    }
    // The thrust levels of the sections are the factored axial forces in
    // kips; the last case, 0.9 DL + 1.4 W, took the level of its own thrust.
    ASSERT_EQ(S.Num_Thrust_Levels, 3);
    EXPECT_EQ(S.rd_Thrust_Level(1), 90.0);
    EXPECT_EQ(S.rd_Thrust_Level(2), 125.0);
    EXPECT_EQ(S.rd_Thrust_Level(3), 195.0);
    EXPECT_EQ(S.i_Combination_Thrust_Index(3), 1);
    EXPECT_EQ(S.i_Thrust_Level_Sel, 1);
    // The nodal distributed loads are reported once per combination, and
    // no pile-length study runs in an LRFD run.
    EXPECT_EQ(fn_Count(R.c_Report, "Distributed Lateral Loads for LRFD:\r\n"), 3u);
    EXPECT_EQ(fn_Count(R.c_Report, "Sums of Distributed Lateral Load Per Unit Length due to Wind Loads"), 3u);
    EXPECT_FALSE(fn_Contains(R.c_Report, "Pile-head Deflection vs. Pile Length"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "Summary of Pile Responses for LRFD Analyses\r\n"));
    EXPECT_EQ(fn_Count(R.c_Plot, "Line 13:"), 3u);

    // An elastic section has no factored capacity: it is never judged, and
    // with every fraction 0 the first combination and section govern.
    EXPECT_TRUE(fn_Contains(R.c_Report,
                            "  1     1        0.75       Infinite        208381.      N/A          N/A            4250."));
    EXPECT_TRUE(fn_Contains(R.c_Report, "All LRFD load combinations have passed for all pile sections.\r\n"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "LRFD Load Case No.                    = 1\r\n"
                                        "Pile Section No.                      = 1\r\n"));
}

}  // namespace

namespace {
int Num_Node_Load_Reports = 0;
void Count_Node_Load_Report() { ++Num_Node_Load_Reports; }

// A study trial of an LRFD run rebuilds the nodal LRFD loads on its nodes
// and reports them; its nodes carry the factored distributed load of the
// combination it names (the stiffness and push-over steps name the last
// combination, as the load case before them left it), or none.
TEST(LRFD_Run, StudyTrialsCarryTheDistributedLoadOfTheirCombination) {
    const ketra_test::Run_Files R = ketra_test::fn_Run_Input("lrfd_trials", fn_Fixture());
    ASSERT_EQ(R.i_Status, 0);
    struct Row {
        int i_Combination;
        double q;           // lb/in at every node
        const char* c_Source;
    };
    const Row Rows[] = {
        {3, 14.0, "1.4 * 10 lb/in of wind"},
        {1, 0.0, "no wind in 1.25 DL + 1.75 LL"},
        {0, 0.0, "no combination: no distributed load"},
    };
    for (const Row& W : Rows) {
        SCOPED_TRACE(W.c_Source);
        Num_Node_Load_Reports = 0;
        Study_Trial T{};
        T.rd_Pile_Length = S.rd_Run_Pile_Length;
        T.i_Soil_Movement_Profile = -1;
        T.i_Head_BC_Type = 4;
        T.rd_Head_Value_1 = 0.1;
        T.i_LRFD_Combination = W.i_Combination;
        T.Report_LRFD_Node_Loads = Count_Node_Load_Report;
        S.q.Fill(-1.0);
        testing::internal::CaptureStderr();  // the runtime message file of the run is closed
        Set_Up_Study_Trial(T, "trial");
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(S.IERR, 0);
        EXPECT_EQ(Num_Node_Load_Reports, 1);
        for (int i = 1; i <= S.Num_Nodes; ++i) {
            ASSERT_NEAR(S.q(i), W.q, 1e-12) << "node " << i;
            EXPECT_NEAR(S.rd_Node_Dist_Load_by_Type(i, 5), 10.0, 1e-12) << "node " << i;
        }
    }
}
}  // namespace

namespace {
// The same pile as an elastic-plastic section with a plastic moment of
// 300000 in-lbs and a shear capacity of 8000 lbs. Its moments stay below
// the plastic moment, so it behaves as the elastic pile; the factored
// capacities are 0.75 x 300000 = 225000 in-lbs and 0.90 x 8000 = 7200 lbs.
// The largest moments of the elastic pile are 208381, 229369 and 204783
// in-lbs: only 1.25 DL + 1.4 W exceeds its factored moment capacity.
std::string fn_Elastic_Plastic_Fixture() {
    std::string c_Input = fn_Fixture();
    const std::string c_Elastic = "11              section type: elastic\n";
    const std::size_t i_From = c_Input.find(c_Elastic);
    const std::size_t i_To = c_Input.find("SOIL LAYERS");
    EXPECT_NE(i_From, std::string::npos);
    EXPECT_NE(i_To, std::string::npos);
    return c_Input.substr(0, i_From) +
           "12\n60.0\n8000.0\n8000.0\n3\n29000000.0\n300000.0\n300000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n"
           "2549.3\n2549.3\n" +
           c_Input.substr(i_To);
}

TEST(LRFD_Run, ElasticPlasticSectionIsJudgedAgainstItsFactoredCapacities) {
    const ketra_test::Run_Files R = ketra_test::fn_Run_Input("lrfd_elastic_plastic", fn_Elastic_Plastic_Fixture());
    // A run that ends with warnings returns the code of its warning.
    ASSERT_EQ(R.i_Status, -400);
    const double rd_Mom_Capacity = 0.75 * 300000.0;
    const double rd_Shear_Capacity = 0.90 * 8000.0;
    const double rd_Elastic_Moments[] = {208381.0, 229369.0, 204783.0};
    const double rd_Head_Shears[] = {4250.0, 6700.0, 6000.0};
    for (int L = 1; L <= 3; ++L) {
        SCOPED_TRACE(L);
        EXPECT_NEAR(std::fabs(S.M_Max_Sec(1, L)), rd_Elastic_Moments[L - 1], 1.0);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Capacity(1, L), rd_Mom_Capacity);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Fraction(1, L), std::fabs(S.M_Max_Sec(1, L)) / rd_Mom_Capacity);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Shear_Capacity(1, L), rd_Shear_Capacity);
        // The largest shear is the head shear.
        EXPECT_NEAR(S.rd_LRFD_Shear_Fraction(1, L), rd_Head_Shears[L - 1] / rd_Shear_Capacity, 1e-9);
    }
    // With a shear capacity the wide table also has the shear columns.
    EXPECT_TRUE(fn_Contains(R.c_Report, "   FAIL   "));
    EXPECT_EQ(fn_Count(R.c_Report, "   FAIL   "), 1u);
    EXPECT_EQ(fn_Count(R.c_Report, "   Pass   "), 5u);
    EXPECT_TRUE(fn_Contains(R.c_Report, "1 LRFD load combinations have failed.\r\n"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "**** Warning - Failure for One or More LRFD Load Cases ****"));
    // The governing moment entry is the failing combination; the governing
    // shear entry is the combination with the largest head shear, 6700 lbs.
    EXPECT_TRUE(fn_Contains(R.c_Report, "The load case and pile section with the greatest level of developed moment \r\n"
                                        "capacity:\r\n\r\n"
                                        "LRFD Load Case No.                    = 2\r\n"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "The load case and pile section with the greatest level of developed shear \r\n"
                                        "capacity:\r\n\r\n"
                                        "LRFD Load Case No.                    = 2\r\n"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "Maximum Developed Shear Force         = 6700.00 lbs\r\n"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "Factored Shear Capacity at Node       = 7200.00 lbs\r\n"));
    EXPECT_TRUE(fn_Contains(R.c_Report, "Fraction of Allowable Shear Capacity  = 0.9306"));
}
}  // namespace

namespace {
// An LRFD run with the pile-head stiffness study: its steps run after the
// performance tables, each on the nodal LRFD loads rebuilt and reported
// again (three combinations and 2 x 3 steps: nine node-load reports).
TEST(LRFD_Run, StiffnessStudyFollowsThePerformanceTables) {
    std::string c_Input = fn_Fixture();
    c_Input.replace(c_Input.find("ComputeKmatrix NO"), 17, "ComputeKmatrix YES");
    c_Input.replace(c_Input.rfind("END"), 3, "FOUNDATION STIFFNESS\n2\n3\n0\n1.0\n0.01\nEND");
    const ketra_test::Run_Files R = ketra_test::fn_Run_Input("lrfd_stiffness", c_Input);
    ASSERT_EQ(R.i_Status, 0) << R.c_Messages;
    EXPECT_EQ(fn_Count(R.c_Report, "Distributed Lateral Loads for LRFD:\r\n"), 9u);
    const std::size_t i_Performance = R.c_Report.find("LRFD Performance by Load Case Combination");
    const std::size_t i_Stiffness = R.c_Report.find("Computed Pile-head Stiffness Matrix Values");
    ASSERT_NE(i_Performance, std::string::npos);
    ASSERT_NE(i_Stiffness, std::string::npos);
    EXPECT_LT(i_Performance, i_Stiffness);
    EXPECT_TRUE(fn_Contains(R.c_Report, "This analysis ended normally"));
}
}  // namespace
