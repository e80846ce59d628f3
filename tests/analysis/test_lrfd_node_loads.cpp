// Nodal values of the LRFD distributed loads: the integral of a profile over
// an interval worked by hand (steps, trapezoids, clipped ends), the nodal
// loads of whole meshes, and the nodal loads of a step and a trapezoidal
// profile integrated back to the total load and moment of the profile.
#include "analysis/lrfd_node_loads.h"

#include "analysis/node_model.h"
#include "base/analysis_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

using Point = std::pair<double, double>;  // depth, load per unit length

Load_Profile fn_Profile(std::initializer_list<Point> Points) {
    Load_Profile P{};
    for (const Point& Q : Points) {
        ++P.Num_Points;
        P.X_Depth(P.Num_Points) = Q.first;
        P.rd_Load(P.Num_Points) = Q.second;
    }
    return P;
}

TEST(LRFD_Node_Loads, ProfileIntegralByHand) {
    // A step at depth 2: load 1 above, 3 below.
    const Load_Profile Step = fn_Profile({{0.0, 1.0}, {2.0, 1.0}, {2.0, 3.0}, {4.0, 3.0}});
    // A trapezoid: 0 at 2, 6 from 4 to 8, 0 at 10 (area 6 + 24 + 6 = 36).
    const Load_Profile Trap = fn_Profile({{2.0, 0.0}, {4.0, 6.0}, {8.0, 6.0}, {10.0, 0.0}});
    struct Row {
        const Load_Profile* P;
        double a, b, I;
        const char* c_Source;
    };
    const std::array<Row, 15> Rows = {{
        {&Step, 1.5, 2.5, 2.0, "straddles the step: (2-1.5)*1 + 3*(2.5-2)"},
        {&Step, 2.0, 3.0, 3.0, "starts on the step: the load below it, 3*1"},
        {&Step, 1.0, 2.0, 1.0, "ends on the step: the load above it, 1*1"},
        {&Step, 3.5, 5.0, 1.5, "runs past the last point: 3*(4-3.5)"},
        {&Step, -1.0, 0.5, 0.5, "starts above the first point: 1*0.5"},
        {&Step, 4.0, 5.0, 0.0, "meets the profile in a point"},
        {&Step, 4.5, 6.0, 0.0, "below the profile"},
        {&Step, -1.0, 10.0, 8.0, "the whole profile: 2*1 + 2*3"},
        {&Trap, 0.0, 1.5, 0.0, "above the profile"},
        {&Trap, 3.0, 5.0, 10.5, "(3+6)/2*1 + 6*1"},
        {&Trap, 7.0, 9.0, 10.5, "6*1 + (6+3)/2*1"},
        {&Trap, 4.5, 5.5, 6.0, "inside one segment: 6*1"},
        {&Trap, 2.5, 3.5, 3.0, "inside the rising segment: (1.5+4.5)/2*1"},
        {&Trap, 3.0, 9.0, 33.0, "4.5 + 24 + 4.5"},
        {&Trap, 0.0, 12.0, 36.0, "the whole trapezoid"},
    }};
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Source);
        EXPECT_NEAR(fn_Profile_Integral(*R.P, R.a, R.b), R.I, 1e-12);
    }
}

// An interval with one point of the profile inside it takes the trapezoids
// on either side of the point, to the last digit: 20 lb/in to 60 in, then
// falling to 0 at 120 in; over [57.6, 62.4] the load at 62.4 is 19.2 and the
// integral 2.4 * (20 + 20) / 2 + 2.4 * (20 + 19.2) / 2 = 95.04.
TEST(LRFD_Node_Loads, ProfileIntegralAcrossOnePoint) {
    const Load_Profile P = fn_Profile({{0.0, 20.0}, {60.0, 20.0}, {120.0, 0.0}});
    const double a = 57.6;
    const double b = 62.4;
    const double w_b = 20.0 + (0.0 - 20.0) * (b - 60.0) / (120.0 - 60.0);
    EXPECT_EQ(fn_Profile_Integral(P, a, b), ((60.0 - a) * (20.0 + 20.0) + (b - 60.0) * (20.0 + w_b)) / 2.0);
    EXPECT_NEAR(fn_Profile_Integral(P, a, b), 95.04, 1e-12);
}

TEST(LRFD_Node_Loads, ProfileIntegralIsAdditive) {
    // Splitting an interval anywhere (between points, on a point, on a step)
    // does not change the integral: I(a, c) = I(a, b) + I(b, c).
    const Load_Profile P = fn_Profile({{1.0, 2.0}, {3.0, 5.0}, {3.0, -1.0}, {4.5, 0.5}, {4.5, 4.0}, {4.5, 6.0},
                                       {7.0, 6.0}, {8.0, 0.0}});
    // Whole profile: (2+5)/2*2 + (-1+0.5)/2*1.5 + 6*2.5 + 6/2*1 = 7 - 0.375 + 15 + 3.
    EXPECT_NEAR(fn_Profile_Integral(P, 0.0, 9.0), 24.625, 1e-12);
    struct Row {
        double a, b, c;
    };
    const std::array<Row, 8> Rows = {{
        {0.0, 2.0, 9.0}, {0.0, 3.0, 9.0}, {1.0, 4.5, 8.0}, {2.5, 3.7, 7.5},
        {3.0, 4.5, 4.6}, {4.4, 4.5, 4.6}, {0.5, 7.0, 7.9}, {3.2, 3.3, 3.4},
    }};
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.b);
        EXPECT_NEAR(fn_Profile_Integral(P, R.a, R.c),
                    fn_Profile_Integral(P, R.a, R.b) + fn_Profile_Integral(P, R.b, R.c), 1e-12);
    }
}

// An SI pile of length L in n increments with LRFD loads of the given types
// and profiles (depths in metres).
void Set_Pile(double L, int n) {
    Clear_Analysis_State();
    S.IUNITS = i_SI;
    S.NumberPileIncrements = n;
    S.rd_Pile_Length = L;
    Build_Pile_Mesh();
}

void Add_LRFD_Load(int t, std::initializer_list<Point> Points) {
    const int j = ++S.Num_LRFD_Loads;
    S.i_LRFD_Load_Type(j) = t;
    int k = 0;
    for (const Point& Q : Points) {
        ++k;
        S.X_LRFD_Dist_bph(k, j) = Q.first;
        S.rd_LRFD_Dist_Load(k, j) = Q.second;
    }
    S.Num_LRFD_Dist_Points(j) = k;
}

double fn_Tributary(int i) { return (i == 1 || i == S.Num_Nodes) ? 0.5 * S.rd_Increment : S.rd_Increment; }

TEST(LRFD_Node_Loads, UniformProfileGivesItsLoadAtEveryNode) {
    Set_Pile(20.0, 40);
    Add_LRFD_Load(1, {{0.0, 10.0}, {20.0, 10.0}});
    Compute_LRFD_Node_Loads();
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(S.rd_Node_Dist_Load_by_Type(i, 1), 10.0, 1e-12);
        EXPECT_EQ(S.rd_Node_Dist_Load_by_Type(i, 2), 0.0);
    }
}

TEST(LRFD_Node_Loads, UsCustomaryDepthsInFeet) {
    // 600 in in 48 increments of 12.5 in; 5 lb/in from 0 to 10 ft = 120 in.
    Clear_Analysis_State();
    S.IUNITS = i_USCS;
    S.NumberPileIncrements = 48;
    S.rd_Pile_Length = 600.0;
    Build_Pile_Mesh();
    Add_LRFD_Load(2, {{0.0, 5.0}, {10.0, 5.0}});
    Compute_LRFD_Node_Loads();
    struct Row {
        int i;
        double q;
        const char* c_Source;
    };
    const std::array<Row, 4> Rows = {{
        {1, 5.0, "head node, [0, 6.25]"},
        {10, 5.0, "node at 112.5 in, [106.25, 118.75] all loaded"},
        {11, 0.5, "node at 125 in: 5*(120-118.75)/12.5"},
        {12, 0.0, "node at 137.5 in, below the profile"},
    }};
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Source);
        EXPECT_NEAR(S.rd_Node_Dist_Load_by_Type(R.i, 2), R.q, 1e-12);
    }
}

TEST(LRFD_Node_Loads, LoadsOfOneTypeAddUpAndOtherTypesStayApart) {
    Set_Pile(10.0, 40);
    Add_LRFD_Load(5, {{0.0, 2.0}, {10.0, 2.0}});
    Add_LRFD_Load(5, {{0.0, 3.0}, {10.0, 3.0}});
    Add_LRFD_Load(1, {{0.0, 7.0}, {10.0, 7.0}});
    Add_LRFD_Load(0, {{0.0, 100.0}, {10.0, 100.0}});  // no load type: belongs to none
    S.Num_LRFD_Loads += 1;                            // a load without a profile
    S.i_LRFD_Load_Type(S.Num_LRFD_Loads) = 5;
    Compute_LRFD_Node_Loads();
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(S.rd_Node_Dist_Load_by_Type(i, 5), 5.0, 1e-12);
        EXPECT_NEAR(S.rd_Node_Dist_Load_by_Type(i, 1), 7.0, 1e-12);
        double rd_Others = 0.0;
        for (int t = 2; t <= 4; ++t) rd_Others += std::abs(S.rd_Node_Dist_Load_by_Type(i, t));
        EXPECT_EQ(rd_Others, 0.0);
    }
}

// Total load and moment about the pile head of the nodal loads: each node's
// mean load times its tributary length, acting at the node.
std::pair<double, double> fn_Nodal_Resultants(int t) {
    double F = 0.0;
    double M = 0.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        const double f = S.rd_Node_Dist_Load_by_Type(i, t) * fn_Tributary(i);
        F += f;
        M += f * S.X_bph(i);
    }
    return {F, M};
}

TEST(LRFD_Node_Loads, NodalLoadsIntegrateBackToTheProfile) {
    // Step: 1 from 0.8 to 2.3 m, 3 from 2.3 to 7.1 m; the step lies inside
    // a node's interval on both meshes. Load 1.5 + 14.4 = 15.9; moment
    // (2.3^2 - 0.8^2)/2 + 3 (7.1^2 - 2.3^2)/2 = 2.325 + 67.68 = 70.005.
    // Total variation of the load along the pile: 1 + 2 + 3 = 6.
    // Trapezoid: 0 at 3.1, 6 from 5.2 to 9.7, 0 at 12.4. Load 6.3 + 27 + 8.1
    // = 41.4; moment 6.3*(3.1 + 1.4) + 27*7.45 + 8.1*(9.7 + 0.9)
    // = 28.35 + 201.15 + 85.86 = 315.36. Total variation 12.
    // A node's load F acts at the node instead of at the centroid of its
    // share of the profile; on an interval of length h centred on the node
    // the moment error is at most (oscillation of the load) h^2/4, so the
    // whole error is at most (total variation) h^2/4.
    struct Row {
        int t;
        double F, M, rd_Variation;
        const char* c_Source;
    };
    const std::array<Row, 2> Rows = {{
        {1, 15.9, 70.005, 6.0, "step profile"},
        {4, 41.4, 315.36, 12.0, "trapezoidal profile"},
    }};
    for (const int n : {40, 400}) {
        Set_Pile(20.0, n);
        Add_LRFD_Load(1, {{0.8, 1.0}, {2.3, 1.0}, {2.3, 3.0}, {7.1, 3.0}});
        Add_LRFD_Load(4, {{3.1, 0.0}, {5.2, 6.0}, {9.7, 6.0}, {12.4, 0.0}});
        Compute_LRFD_Node_Loads();
        const double h = S.rd_Increment;
        for (const Row& R : Rows) {
            SCOPED_TRACE(R.c_Source);
            SCOPED_TRACE(n);
            const auto [F, M] = fn_Nodal_Resultants(R.t);
            EXPECT_NEAR(F, R.F, 1e-12 * R.F);
            EXPECT_NEAR(M, R.M, R.rd_Variation * h * h / 4.0);
        }
    }
}

TEST(LRFD_Node_Loads, ProfileStartingBelowTheHead) {
    // 4 kN/m from 5 m to the tip of a 10 m pile in 40 increments of 0.25 m:
    // the node at 5 m has [4.875, 5.125], half of it loaded: mean 2.
    Set_Pile(10.0, 40);
    Add_LRFD_Load(3, {{5.0, 4.0}, {10.0, 4.0}});
    Compute_LRFD_Node_Loads();
    EXPECT_EQ(S.rd_Node_Dist_Load_by_Type(20, 3), 0.0);        // 4.75 m, [4.625, 4.875]
    EXPECT_NEAR(S.rd_Node_Dist_Load_by_Type(21, 3), 2.0, 1e-12);  // 5 m
    EXPECT_NEAR(S.rd_Node_Dist_Load_by_Type(22, 3), 4.0, 1e-12);  // 5.25 m
    EXPECT_NEAR(S.rd_Node_Dist_Load_by_Type(41, 3), 4.0, 1e-12);  // tip, [9.875, 10]
}

}  // namespace
