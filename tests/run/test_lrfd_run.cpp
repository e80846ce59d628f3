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
#include <regex>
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

namespace {
// Small changes to the fixture above and to examples/drilled_shaft_lrfd, run
// whole: a section without a shear capacity, load type codes that name no
// load type, and runs of the sections' bending stiffness only.

std::string fn_Read_File(const std::string& c_Path) {
    std::ifstream in(c_Path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const std::string c_Example_Dir = std::string(KETRA_EXAMPLES_DIR) + "/drilled_shaft_lrfd/";
std::string fn_Example() { return fn_Read_File(c_Example_Dir + "drilled_shaft_lrfd.inp"); }
std::string fn_Example_Names() { return fn_Read_File(c_Example_Dir + "M_vs_EI_report_names.txt"); }

// The text with one part replaced (the part must be there).
std::string fn_Changed(std::string c_Text, const std::string& c_From, const std::string& c_To) {
    const std::size_t i = c_Text.find(c_From);
    EXPECT_NE(i, std::string::npos) << c_From;
    if (i != std::string::npos) c_Text.replace(i, c_From.size(), c_To);
    return c_Text;
}

// The elastic-plastic pile above (plastic moment 300000 in-lbs, shear
// capacity 8000 lbs) given as two sections of 30 ft, the lower one without
// a shear capacity.
std::string fn_Two_Section_Fixture() {
    const std::string c_Input = fn_Elastic_Plastic_Fixture();
    const std::string c_Shape = "3\n29000000.0\n300000.0\n300000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2549.3\n2549.3\n";
    return fn_Changed(fn_Changed(c_Input, "1               number of sections\n1               section number\n", "2\n1\n"),
                      "12\n60.0\n8000.0\n8000.0\n" + c_Shape,
                      "12\n30.0\n8000.0\n8000.0\n" + c_Shape + "2\n12\n30.0\n0.0\n0.0\n" + c_Shape);
}

const std::string c_EI_Only_Example = fn_Changed(fn_Example(), "ComputeEIOnly NO", "ComputeEIOnly YES");

// The load cases of a run whose wind load has a type code of no load type:
// the combinations factor the dead and live loads only (1.25 x 2000 and
// 0.9 x 2000 lbs of shear with wind), and no node carries the wind's
// distributed load.
void Check_Wind_Of_No_Type() {
    EXPECT_EQ(S.rd_Load_Cond1(1), 4250.0);
    EXPECT_EQ(S.rd_Load_Cond1(2), 2500.0);
    EXPECT_EQ(S.rd_Load_Cond1(3), 1800.0);
    EXPECT_EQ(S.rd_LRFD_Total_H(5), 0.0);
    for (int i = 1; i <= S.Num_Nodes; ++i) ASSERT_EQ(S.q(i), 0.0) << "node " << i;
}

// The thrust levels of a bending-stiffness run of the example: its
// factored axial forces 1.25 x 250000 + 1.75 x 100000 = 487500,
// 1.25 x 250000 = 312500 and 0.9 x 250000 = 225000 lbs, in kips, one
// moment-against-curvature report file each.
void Check_Example_Thrust_Levels() {
    ASSERT_EQ(S.Num_Thrust_Levels, 3);
    EXPECT_EQ(S.rd_Thrust_Level(1), 225.0);
    EXPECT_EQ(S.rd_Thrust_Level(2), 312.5);
    EXPECT_EQ(S.rd_Thrust_Level(3), 487.5);
    EXPECT_GT(S.Num_Mphi_Points(1, 3), 0);
}

TEST(LRFD_Run, OutcomesOfSmallChangesToTheInput) {
    struct Fragment {
        std::string c_Text;  // a piece of the report
        int i_Count;         // times it appears (0: absent)
    };
    struct Row {
        const char* c_Why;
        std::string c_Input;
        std::string c_Names;             // moment-against-curvature report names
        int i_Status;
        std::string c_Ending;            // the error block's first line, or the normal end
        std::vector<Fragment> Fragments;
        void (*fn_Check)();              // checks of the state after the run, or none
        int i_MvsEI_Files;               // moment-against-curvature report files written
    };
    const std::string c_Normal_End = "\r\nThis analysis ended normally \r\n";
    const Row Rows[] = {
        {"a lower section without a shear capacity: capacity 0, FAIL in every combination, and it governs",
         fn_Two_Section_Fixture(), "", -400, c_Normal_End,
         {{"         0.90           0.0000 ", 3},
          {"     Infinity     FAIL   ", 3},
          // 0.75 x 300000 and 0.90 x 8000 above; 229369 > 225000 in 1.25 DL + 1.4 W.
          {"        0.75          225000.      229369.     1.019417     FAIL         0.90            7200. ", 1},
          {"\r\n4 LRFD load combinations have failed.\r\n", 1},
          {"The following warning was reported 4 times", 1},
          {"LRFD Load Case No.                    = 1\r\nPile Section No.                      = 2\r\n"
           "Node Number of Maximum Shear Force    = 1\r\n", 1},
          {"Factored Shear Capacity at Node       = 0.00 lbs\r\nFraction of Allowable Shear Capacity  = Infinity\r\n",
           1}},
         nullptr, 0},
        {"wind of load type code 0: listed without a type text, in no total, factored by no combination",
         fn_Changed(fn_Fixture(), "3  5  3000.0", "3  0  3000.0"), "", 0, c_Normal_End,
         {{"\r\n   3           3000.00          0.00          0.00        2\r\n", 1},
          {"\r\nWind Loads    (W)          0.00          0.00          0.00         0\r\n", 1},
          {"Factored Horizontal Force =                  2500.00 lbs\r\n", 1},
          {"Factored Horizontal Force =                  1800.00 lbs\r\n", 1},
          {"Distributed Lateral Loads for LRFD:", 0}},
         Check_Wind_Of_No_Type, 0},
        {"wind of load type code 14: the same",
         fn_Changed(fn_Fixture(), "3  5  3000.0", "3 14  3000.0"), "", 0, c_Normal_End,
         {{"\r\n   3           3000.00          0.00          0.00        2\r\n", 1},
          {"\r\nWind Loads    (W)          0.00          0.00          0.00         0\r\n", 1},
          {"Distributed Lateral Loads for LRFD:", 0}},
         Check_Wind_Of_No_Type, 0},
        {"the example's bending stiffness only: the factored axial thrusts of its combinations",
         c_EI_Only_Example, fn_Example_Names(), 0, c_Normal_End,
         {{"\r\nAxial thrust force values were determined from LRFD load combinations\r\n", 1},
          {"\r\n   1               225.000 ", 1},
          {"\r\n   2               312.500 ", 1},
          {"\r\n   3               487.500 ", 1},
          {"Axial Thrust Force =    487.500 kips", 1},
          {"Unfactored Loading Groups for LRFD Analysis", 0}},
         Check_Example_Thrust_Levels, 3},
        {"the same with an AXIAL THRUST LOADS section: the factored thrusts all the same",
         fn_Changed(c_EI_Only_Example, "LRFD LOADS", "AXIAL THRUST LOADS\n1\n1 100000.0\nLRFD LOADS"),
         fn_Example_Names(), 0, c_Normal_End,
         {{"\r\n   1               225.000 ", 1}, {"\r\n   3               487.500 ", 1}, {"100.000", 0}},
         Check_Example_Thrust_Levels, 3},
        {"the example's bending stiffness only without load combinations: no thrust to compute at",
         fn_Changed(c_EI_Only_Example, "LRFD FACTORS AND CASES", "END\nLRFD FACTORS AND CASES"),
         fn_Example_Names(), 187, "\r\n**** Input Data Error No. 87 ****\r\n",
         {{"Problem:  The bending stiffness of the sections is to be computed (ComputeEIOnly YES)\r\n"
           "          at the factored axial thrusts of the LRFD load combinations (UseLRFD YES),\r\n"
           "          but the input data file gives no LRFD load combination.\r\n",
           1},
          {"Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness", 0}},
         nullptr, 0},
        {"bending stiffness only without LRFD and without axial thrusts: no thrust to compute at",
         fn_Changed(c_EI_Only_Example, "UseLRFD YES", "UseLRFD NO"), fn_Example_Names(), 187,
         "\r\n**** Input Data Error No. 87 ****\r\n",
         {{"          but the input data file gives no axial thrust force.\r\n", 1}}, nullptr, 0},
    };
    for (const Row& W : Rows) {
        SCOPED_TRACE(W.c_Why);
        ketra_test::Run_Folder D("lrfd_outcome");
        D.Write_Standard_Names();
        D.Write(ketra_test::Run_Folder::Input, W.c_Input);
        D.Write("M_vs_EI_report_names.txt", W.c_Names);
        EXPECT_EQ(D.Run(), W.i_Status);
        const std::string c_Report = D.Read(ketra_test::Run_Folder::Report);
        EXPECT_TRUE(fn_Contains(c_Report, W.c_Ending));
        for (const Fragment& F : W.Fragments) {
            EXPECT_EQ(fn_Count(c_Report, F.c_Text), static_cast<std::size_t>(F.i_Count)) << F.c_Text;
        }
        if (W.fn_Check != nullptr) W.fn_Check();
        const std::vector<std::string> c_Names = {"drilled_shaft_lrfd_mc_1.txt", "drilled_shaft_lrfd_mc_2.txt",
                                                  "drilled_shaft_lrfd_mc_3.txt"};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(D.Exists(c_Names[static_cast<std::size_t>(k)]), k < W.i_MvsEI_Files);
    }
}

// A run with decimal commas writes every number of its LRFD tables with a
// comma: the echo of the loads and combinations, the nodal distributed
// loads, the performance table with its resistance factors and the
// governing-case blocks.
TEST(LRFD_Run, CommaRunWritesEveryLRFDNumberWithAComma) {
    ketra_test::Run_Folder D("lrfd_comma");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, fn_Elastic_Plastic_Fixture());
    ASSERT_EQ(D.Run(8006, 2), -400);
    const std::string c_Report = D.Read(ketra_test::Run_Folder::Report);
    // The factors 0.75 and 0.90 of every row, centred in 12 columns.
    EXPECT_EQ(fn_Count(c_Report, "        0,75          225000,"), 3u);
    EXPECT_EQ(fn_Count(c_Report, "         0,90            7200,"), 3u);
    EXPECT_TRUE(fn_Contains(c_Report, "Structural Resistance Factor for Flexure = 0,750\r\n"));
    // The governing shear entry: 6700 lbs of 1.25 DL + 1.4 W against
    // 0.90 x 8000 = 7200 lbs.
    EXPECT_TRUE(fn_Contains(c_Report, "Maximum Developed Shear Force         = 6700,00 lbs\r\n"
                                      "Factored Shear Capacity at Node       = 7200,00 lbs\r\n"
                                      "Fraction of Allowable Shear Capacity  = 0,9306\r\n"));
    // No number with a decimal point in the LRFD parts of the report.
    const std::regex c_Point_Number(R"(\d\.\d|\d\. )");
    const std::pair<std::string_view, std::string_view> Parts[] = {
        {"Unfactored Loading Groups for LRFD Analysis", "Number   Factored Axial Thrust"},
        {"Distributed Lateral Loads for LRFD:", "Computed Values of Pile Loading"},
        {"LRFD Performance by Load Case Combination", "Summary of Warning Messages"},
    };
    for (const auto& [c_From, c_To] : Parts) {
        SCOPED_TRACE(std::string(c_From));
        const std::size_t i_From = c_Report.find(c_From);
        ASSERT_NE(i_From, std::string::npos);
        const std::size_t i_To = c_Report.find(c_To, i_From);
        ASSERT_NE(i_To, std::string::npos);
        // The combination names are texts of the input, not numbers.
        const std::string c_Part = std::regex_replace(c_Report.substr(i_From, i_To - i_From),
                                                      std::regex(R"((0\.9|1\.25) DL \+ 1\.(4|75) (W|LL))"), "");
        std::smatch m;
        EXPECT_FALSE(std::regex_search(c_Part, m, c_Point_Number)) << m.str() << " in\n" << c_Part;
    }
}

}  // namespace
