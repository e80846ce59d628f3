// The results of one load case computed from the solution in the node
// arrays: the stored results, the maxima overall and per section, the
// zero-deflection count, the equilibrium check and the pile-head stiffness
// terms, all without writing a report. The quadratic pile of most tests is
// described in quadratic_pile_fixture.h.
#include "analysis/case_results.h"
#include "analysis/fd_solver.h"
#include "analysis/quadratic_pile_fixture.h"
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ketra_test::Set_Quadratic_Pile;
using ketra_test::Y_Shape;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(Load_Case_Results, Section_Envelopes_Per_Section) {
    // Nodes 1-2 in section 1, nodes 3-5 in section 2.
    Set_Quadratic_Pile();
    S.Num_Sections = 2;
    S.Section(2).i_Section_Type = i_Type_Elastic;
    S.i_Section_of_Node(3) = 2;
    S.i_Section_of_Node(4) = 2;
    S.i_Section_of_Node(5) = 2;
    S.b_PrintSummaryOnly = true;
    Compute_Load_Case_Results(2);
    // Section 1: M 1e6 at nodes 1 and 2 (the first wins), V 83295.333 at node 2.
    EXPECT_NEAR(S.M_Max_Sec(1, 2), 1.0e6, 1e-3);
    EXPECT_EQ(S.i_Node_M_Max_Sec(1, 2), 1);
    EXPECT_NEAR(S.V_Max_Sec(1, 2), 83295.0 + 1.0 / 3.0, 1e-3);
    // Section 2: M 3e6 at node 3, V -83347.333 at node 4.
    EXPECT_NEAR(S.M_Max_Sec(2, 2), 3.0e6, 1e-3);
    EXPECT_EQ(S.i_Node_M_Max_Sec(2, 2), 3);
    EXPECT_NEAR(S.V_Max_Sec(2, 2), -83347.0 - 1.0 / 3.0, 1e-3);
    EXPECT_EQ(S.i_Node_M_Max_Sec(3, 2), 0);
}

TEST(Load_Case_Results, Zero_Deflection_Points) {
    struct Case {
        std::vector<double> Y;
        int i_Expected;
        const char* c_Source;
    };
    const Case Cases[] = {
        {{1.0, 0.5, 0.4, 0.3, 0.1}, 1, "0.3, 0.1 at the last two nodes: -0.1 below the tip"},
        {{1.0, -0.5, 0.4, -0.3, -0.4}, 3, "three changes along the pile, none below the tip"},
        {{1.0, -0.5, 0.4, -0.3, -0.1}, 4, "-0.3, -0.1 give +0.1 below the tip: a fourth change"},
        {{1.0, 0.0, -1.0, -2.0, -3.0}, 0, "a node at exactly 0 is never counted"},
        {{0.0, 0.0, 0.0, 0.0, 0.0}, 0, "no deflection"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        Clear_Analysis_State();
        S.Num_Nodes = static_cast<int>(c.Y.size());
        for (int i = 1; i <= S.Num_Nodes; ++i) S.Y(i) = c.Y[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(fn_Count_Zero_Deflection_Points(), c.i_Expected);
    }
}

TEST(Load_Case_Results, Equilibrium_Check_By_Hand) {
    // Moments from y: M = EI 0.001 = 1e6, 1e6, 3e6, 2e6, 1e6 (node 5 with the
    // point y(60) below it, which is not the solver's moment-free tip).
    // Node 3: (1e6 - 6e6 + 2e6)/144 + 1000 * 0.001 + 200 * (-0.412) - 2.5
    //       = -20833.333 + 1 - 82.4 - 2.5 = -20917.233.
    // Node 4: (3e6 - 4e6 + 1e6)/144 + 1 + 300 * (-0.652) - 0 = -194.6.
    Set_Quadratic_Pile();
    Check_Case_Equilibrium();
    EXPECT_EQ(S.i_Node_Equilibrium_Residual_Max, 3);
    EXPECT_NEAR(S.rd_Equilibrium_Residual_Max, 20833.0 + 1.0 / 3.0 - 1.0 + 82.4 + 2.5, 1e-6);
    EXPECT_NEAR(S.rd_Equilibrium_Term_Max, 20833.0 + 1.0 / 3.0, 1e-6);
}

TEST(Load_Case_Results, Equilibrium_Check_Of_A_Solver_Solution) {
    // A 41-node pile on springs solved by the finite-difference solver: the
    // residual of every checked node is round-off against the terms.
    Clear_Analysis_State();
    S.Num_Sections = 1;
    S.Section(1).i_Section_Type = i_Type_Elastic;
    S.Num_Nodes = 41;
    S.rd_Increment = 6.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.X_bph(i) = 6.0 * (i - 1);
        S.EI(i) = i < 20 ? 4.0e10 : 2.5e10;
        S.Es(i) = 50.0 * i;
        S.q(i) = i < 5 ? 10.0 : 0.0;
        S.i_Section_of_Node(i) = 1;
    }
    S.i_Head_BC_Type = 1;
    S.rd_Head_V = 20000.0;
    S.rd_Head_M = 1.0e6;
    S.rd_Axial_Load = 150000.0;
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    Check_Case_Equilibrium();
    EXPECT_GT(S.i_Node_Equilibrium_Residual_Max, 2);
    EXPECT_LT(S.i_Node_Equilibrium_Residual_Max, 41);
    EXPECT_GT(S.rd_Equilibrium_Term_Max, 1.0);
    EXPECT_LT(S.rd_Equilibrium_Residual_Max, 1e-8 * S.rd_Equilibrium_Term_Max);
}

TEST(Load_Case_Results, Equilibrium_Check_Needs_Four_Nodes) {
    Clear_Analysis_State();
    S.Num_Nodes = 3;
    S.rd_Increment = 1.0;
    Check_Case_Equilibrium();
    EXPECT_EQ(S.i_Node_Equilibrium_Residual_Max, 0);
    EXPECT_EQ(S.rd_Equilibrium_Residual_Max, 0.0);
}

TEST(Load_Case_Results, Case_Numbers_Beyond_The_Tables_Store_Nothing_There) {
    // Case 150 is beyond the 100 cases of the node and section tables but
    // within the 204 head entries; case 300 is beyond both.
    Set_Quadratic_Pile();
    S.b_PrintSummaryOnly = true;
    Compute_Load_Case_Results(150);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_TRUE(S.b_Head_Results_Stored(150));
    EXPECT_DOUBLE_EQ(S.Sum_Y_Top(150), 0.5);
    Compute_Load_Case_Results(300);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.rd_M_Max_Case, 3.0e6, 1e-3);
}


// The results are in the state once computed, before any report is written
// and with no output file open: the soil reactions balance the head shear
// and the maxima are those of the node results.
TEST(Load_Case_Results, Results_Available_Without_The_Report) {
    // A 41-node pile on linear springs under a head shear of 20 kips and a
    // head moment, solved by the finite-difference solver.
    Clear_Analysis_State();
    S.Num_Sections = 1;
    S.Section(1).i_Section_Type = i_Type_Elastic;
    S.Num_Nodes = 41;
    S.rd_Increment = 6.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.X_bph(i) = 6.0 * (i - 1);
        S.EI(i) = 4.0e10;
        S.Es(i) = 50.0 * i;
        S.i_Section_of_Node(i) = 1;
    }
    S.i_Head_BC_Type = 1;
    S.rd_Head_V = 20000.0;
    S.rd_Head_M = 1.0e6;
    S.Num_Load_Cases = 1;
    Solve_FD_Pass(1);
    ASSERT_EQ(S.IERR, 0);
    ASSERT_FALSE(Files.Report.Is_Open());
    Compute_Load_Case_Results(1);

    // Equilibrium: the head shear is carried by the soil. The reactions p of
    // the nodes, integrated by the trapezoid rule over the increments, sum
    // to -V at the head (p acts against the deflection); the finite-difference
    // equations balance to round-off.
    double rd_Sum_p = 0.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        rd_Sum_p += S.p_Node(i) * S.rd_Increment * (i == 1 || i == S.Num_Nodes ? 0.5 : 1.0);
    }
    EXPECT_NEAR(S.Sum_V_Top(1), 20000.0, 1e-6 * 20000.0);
    EXPECT_NEAR(rd_Sum_p, -S.Sum_V_Top(1), 1e-6 * 20000.0);
    EXPECT_LT(S.rd_Equilibrium_Residual_Max, 1e-8 * S.rd_Equilibrium_Term_Max);

    // Maxima: the stored ones are the largest magnitudes of the node results,
    // at the depth of their node.
    double rd_M = 0.0;
    double rd_V = 0.0;
    int i_M = 0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        if (std::fabs(S.M_Node(i)) > std::fabs(rd_M)) {
            rd_M = S.M_Node(i);
            i_M = i;
        }
        if (std::fabs(S.V_Node(i)) > std::fabs(rd_V)) rd_V = S.V_Node(i);
    }
    ASSERT_GT(i_M, 0);
    EXPECT_EQ(S.rd_M_Max_Case, rd_M);
    EXPECT_EQ(S.X_M_Max_Case, S.X_bph(i_M));
    EXPECT_EQ(S.rd_V_Max_Case, rd_V);
    EXPECT_EQ(S.Sum_M_Max(1), rd_M);
    EXPECT_EQ(S.M_Max_Sec(1, 1), rd_M);
    EXPECT_EQ(S.i_Node_M_Max_Sec(1, 1), i_M);
    EXPECT_TRUE(S.b_Head_Results_Stored(1));
    EXPECT_EQ(S.p_All(10, 1), S.p_Node(10));
}

TEST(Load_Case_Results, Stiffness_Terms_Without_The_Report) {
    // Stiffness study with n = 1: step 1 of zero rotation (y 0.25, V 1000,
    // M -2e5) stored by hand, step 2 of zero deflection from the quadratic
    // pile (S -0.05, V -50, M 1e6).
    Set_Quadratic_Pile();
    S.b_Kmatrix_Run = true;
    S.Num_Kmatrix_Points = 1;
    S.Num_Load_Cases = 2;
    S.Y_Top_Case(1) = 0.25;
    S.M_Top_Case(1) = -2.0e5;
    S.V_Top_Case(1) = 1000.0;
    ASSERT_FALSE(Files.Report.Is_Open());
    Compute_Load_Case_Results(2);
    EXPECT_DOUBLE_EQ(S.rd_K22(1), 4000.0);   // |1000 / 0.25|
    EXPECT_DOUBLE_EQ(S.rd_K32(1), 8.0e5);    // |-2e5 / 0.25|
    EXPECT_NEAR(S.rd_K23(2), 1000.0, 1e-6);  // |-50 / -0.05|
    EXPECT_NEAR(S.rd_K33(2), 2.0e7, 1e-3);   // |1e6 / -0.05|
    // A stiffness step leaves the load cases' node tables alone.
    EXPECT_EQ(S.M_All(1, 2), 0.0);
}

// A whole run of one load case: a 24-in steel pipe pile, 60 ft long, in soft
// clay under 10 kips of head shear and 50 kips of axial load.
constexpr std::string_view Pipe_In_Soft_Clay =
    "ZIRUVU8\n"
    "TITLE\nPipe pile in soft clay\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nUseLRFD NO\nLoading STATIC\n"
    "NumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
    "END OPTIONS\n"
    "LOADING\n1\n1  1  10000.0  0.0  50000.0  1\n"
    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n1\n1  0.0  70.0\n50.0   400.0  0.02\n50.0  1500.0  0.01\n"
    "END\n";

TEST(Load_Case_Results, Whole_Run_Results_And_Equilibrium) {
    ketra_test::Run_Folder D("load_case_run");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, Pipe_In_Soft_Clay);
    D.Run();
    ASSERT_TRUE(S.b_Head_Results_Stored(1));
    // Head condition type 1: the head shear and moment are the given ones.
    EXPECT_NEAR(S.Sum_V_Top(1), 10000.0, 1e-6);
    EXPECT_NEAR(S.M_Top_Case(1), 0.0, 1e-6);
    EXPECT_GT(S.Sum_Y_Top(1), 0.0);
    // The beam-column equation holds at every node of the converged solution.
    EXPECT_GT(S.i_Node_Equilibrium_Residual_Max, 2);
    EXPECT_LT(S.rd_Equilibrium_Residual_Max, 1e-6 * S.rd_Equilibrium_Term_Max);
    const std::vector<std::string> P = D.Lines(ketra_test::Run_Folder::Plot);
    std::size_t i_Line_10 = 0;
    std::size_t i_Line_13 = 0;
    for (const std::string& c : P) {
        if (c.size() > 104 && c.compare(104, 8, "Line 10(") == 0) ++i_Line_10;
        if (c.size() > 104 && c.compare(104, 8, "Line 13:") == 0) ++i_Line_13;
    }
    EXPECT_EQ(i_Line_10, 101u);
    EXPECT_EQ(i_Line_13, 1u);
    EXPECT_NE(std::find(P.begin(), P.end(),
                        "    1  101    1" + Blanks(89) + "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"),
              P.end());
}

}  // namespace
