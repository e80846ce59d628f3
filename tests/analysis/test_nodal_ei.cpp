// The nodal EI update against hand-made moment-curvature tables: the secant
// EI of one node on one curve (below the first moment, below the first
// curvature, between points, on a flat part, at and beyond the last point),
// the curvature of the head, interior and last nodes, the interpolation
// between two thrust levels, elastic sections passed over, elastic-plastic
// nodes at and below their plastic moment, and a run without thrust levels.
#include "analysis/nodal_ei.h"

#include "base/analysis_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

constexpr double rd_Kips = 1000.0;  // US customary tables are in kips
constexpr double h = 10.0;          // increment, in

// Level 1 (100 kips) and level 2 (200 kips) of section 1, kip-in and rad/in.
constexpr std::array<double, 4> Phi_1 = {1.0e-6, 1.0e-5, 1.0e-4, 1.0e-3};
constexpr std::array<double, 4> M_1 = {29.0, 200.0, 400.0, 450.0};
constexpr std::array<double, 4> M_2 = {30.0, 250.0, 500.0, 550.0};

void Set_Curve(int s, int l, const std::array<double, 4>& Phi, const std::array<double, 4>& M) {
    S.Num_Mphi_Points(s, l) = 4;
    for (int k = 1; k <= 4; ++k) {
        S.Phi_Table(s, l)(k) = Phi[static_cast<std::size_t>(k - 1)];
        S.M_Table(s, l)(k) = M[static_cast<std::size_t>(k - 1)];
        S.EI_Table(s, l)(k) = M[static_cast<std::size_t>(k - 1)] / Phi[static_cast<std::size_t>(k - 1)];
    }
}

// A pile of five nodes 10 in apart in one steel-pipe section (type 4),
// EI = 2.9e10 lb-in2 along it, US customary units, at rest.
void Start(int i_Section_Type = i_Type_Steel_Pipe) {
    Clear_Analysis_State();
    S.IUNITS = i_USCS;
    S.Num_Nodes = 5;
    S.rd_Increment = h;
    S.Num_Sections = 1;
    S.Section(1).i_Section_Type = i_Section_Type;
    S.Num_Section_End_Points = 2;
    S.X_Section_Point_bph(1) = 0.0;
    S.X_Section_Point_bph(2) = 40.0;
    for (int k = 1; k <= 2; ++k) {
        S.E_Section_Point(k) = 2.9e7;
        S.I_Section_Point(k) = 1000.0;
        S.D_Section_Point(k) = 24.0;
        S.A_Section_Point(k) = 100.0;
    }
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.X_bph(i) = (i - 1) * h;
        S.i_Section_of_Node(i) = 1;
        S.EI(i) = 2.9e10;
        S.EI_Initial(i) = 2.9e10;
    }
    S.Num_Thrust_Levels = 2;
    S.rd_Thrust_Level(1) = 100.0;
    S.rd_Thrust_Level(2) = 200.0;
    Set_Curve(1, 1, Phi_1, M_1);
    Set_Curve(1, 2, Phi_1, M_2);
}

// Deflections that give node 3 the curvature phi (nodes 2 and 3 at rest).
void Set_Curvature_Of_Node_3(double phi) { S.Y(4) = phi * h * h; }

TEST(Nodal_EI, Curvature_Of_The_Nodes) {
    Start();
    S.rd_Y_Node0 = 0.3;
    S.Y(1) = 0.1;
    S.Y(2) = -0.2;
    S.Y(3) = 0.05;
    S.Y(4) = 0.0;
    S.Y(5) = 7.0;
    S.Y(6) = 99.0;  // the phantom below the tip is not used
    struct Case {
        int i;
        double phi;
        const char* c_Source;
    };
    const Case Cases[] = {
        {1, std::abs(-0.2 - 0.2 + 0.3) / 100.0, "head: |Y(2) - 2 Y(1) + Y(0)| / h^2 = 0.1 / 100"},
        {2, std::abs(0.05 + 0.4 + 0.1) / 100.0, "|Y(3) - 2 Y(2) + Y(1)| / h^2 = 0.55 / 100"},
        {3, std::abs(0.0 - 0.1 - 0.2) / 100.0, "|Y(4) - 2 Y(3) + Y(2)| / h^2 = 0.3 / 100"},
        {4, std::abs(7.0 - 0.0 + 0.05) / 100.0, "|Y(5) - 2 Y(4) + Y(3)| / h^2 = 7.05 / 100"},
        {5, 0.0, "the last node: 0"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_DOUBLE_EQ(fn_Node_Curvature(C.i), C.phi);
    }
}

TEST(Nodal_EI, Secant_EI_On_One_Curve) {
    struct Case {
        double M_Node;  // kip-in
        double phi;     // rad/in
        double EI;      // lb-in2
        const char* c_Source;
    };
    const Case Cases[] = {
        {20.0, 5.5e-6, 2.9e7 * rd_Kips, "moment below M(1) = 29: the first-point EI 29 / 1e-6"},
        {29.0, 5.5e-6, 2.9e7 * rd_Kips, "moment equal to M(1): the first-point EI"},
        {-100.0, 5.0e-7, 2.9e7 * rd_Kips, "curvature below Phi(1): the first-point EI"},
        {100.0, 1.0e-6, 2.9e7 * rd_Kips, "curvature equal to Phi(1): the first-point EI"},
        {100.0, 5.5e-6, (29.0 + 171.0 * 0.5) / 5.5e-6 * rd_Kips,
         "halfway between points 1 and 2: M = 29 + (200 - 29) 4.5e-6 / 9e-6 = 114.5"},
        {-300.0, 1.0e-5, 200.0 / 1.0e-5 * rd_Kips, "on point 2 (the segment ending there): 200 / 1e-5"},
        {300.0, 5.5e-5, 300.0 / 5.5e-5 * rd_Kips, "halfway between points 2 and 3: M = 300"},
        {450.0, 1.0e-3, 450.0 / 1.0e-3 * rd_Kips, "on the last point: M(n) / phi"},
        {450.0, 2.0e-3, 450.0 / 2.0e-3 * rd_Kips, "beyond the last point: M(n) / phi, still falling"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        Start();
        S.M_Node(3) = C.M_Node;
        Set_Curvature_Of_Node_3(C.phi);
        ASSERT_NEAR(fn_Node_Curvature(3), C.phi, 1e-15);
        EXPECT_NEAR(fn_EI_from_Mphi(3, 1, 1), C.EI, 1e-9 * C.EI);
        EXPECT_DOUBLE_EQ(S.EI_Initial(3), 2.9e7 * rd_Kips);
    }
}

TEST(Nodal_EI, Flat_Part_Of_A_Curve) {
    Start();
    Set_Curve(1, 1, Phi_1, {29.0, 200.0, 400.0, 400.0});
    S.M_Node(3) = 400.0;
    Set_Curvature_Of_Node_3(5.0e-4);
    EXPECT_NEAR(fn_EI_from_Mphi(3, 1, 1), 400.0 / 5.0e-4 * rd_Kips, 1e-6);
}

TEST(Nodal_EI, SI_Tables_Are_Not_Scaled) {
    Start();
    S.IUNITS = i_SI;
    S.M_Node(3) = 300.0;  // kN-m
    Set_Curvature_Of_Node_3(5.5e-5);
    EXPECT_NEAR(fn_EI_from_Mphi(3, 1, 1), 300.0 / 5.5e-5, 1e-6);
    EXPECT_DOUBLE_EQ(S.EI_Initial(3), 2.9e7);
}

TEST(Nodal_EI, Curve_Without_Points_Keeps_The_Node_EI) {
    Start();
    S.Num_Mphi_Points(1, 1) = 0;
    S.EI(3) = 1.234e10;
    S.EI_Initial(3) = 5.0e9;
    S.M_Node(3) = 300.0;
    Set_Curvature_Of_Node_3(5.5e-5);
    EXPECT_DOUBLE_EQ(fn_EI_from_Mphi(3, 1, 1), 1.234e10);
    EXPECT_DOUBLE_EQ(S.EI_Initial(3), 5.0e9);
}

TEST(Nodal_EI, Update_Interpolates_Between_Thrust_Levels) {
    // Node 3 has the curvature 5.5e-6 and, with EI = 2.9e10 lb-in2, the moment
    // 2.9e10 x 5.5e-6 = 159500 lb-in = 159.5 kip-in, above both first moments.
    // Level 1: M = 29 + 171 x 0.5 = 114.5; level 2: M = 30 + 220 x 0.5 = 140.
    const double E1 = 114.5 / 5.5e-6 * rd_Kips;
    const double E2 = 140.0 / 5.5e-6 * rd_Kips;
    // The last node has no curvature: the first-point EI of each level,
    // 2.9e10 and 3.0e10 lb-in2, interpolated the same way.
    struct Case {
        int l;
        double P;
        double EI;
        double EI_Initial;
        double EI_Last;
        const char* c_Source;
    };
    const Case Cases[] = {
        {1, 150.0, 0.5 * (E1 + E2), 3.0e10, 2.95e10, "halfway: the mean; EI_Initial of level 2"},
        {1, 125.0, E2 - (E2 - E1) * 0.75, 3.0e10, 2.925e10, "a quarter of the way"},
        {1, 100.0, E1, 2.9e10, 2.9e10, "at the first level: level 1 alone"},
        {1, 50.0, E1, 2.9e10, 2.9e10, "below the first level: level 1 alone"},
        {2, 200.0, E2, 3.0e10, 3.0e10, "at the last level: level 2 alone"},
        {2, 300.0, E2, 3.0e10, 3.0e10, "above the last level: level 2 alone"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        Start();
        Set_Curvature_Of_Node_3(5.5e-6);
        Update_Nodal_EI(C.l, C.P);
        EXPECT_NEAR(S.M_Node(3), 159.5, 1e-9);  // kept in kip-in
        EXPECT_NEAR(S.EI(3), C.EI, 1e-9 * C.EI);
        EXPECT_DOUBLE_EQ(S.EI_Initial(3), C.EI_Initial);
        EXPECT_NEAR(S.EI(5), C.EI_Last, 1e-9 * C.EI_Last);
    }
}

TEST(Nodal_EI, No_Thrust_Levels_Leaves_The_EI) {
    // Without thrust levels the level is 0: no table may be read and the EI
    // stays as the case set it.
    Start();
    S.Num_Thrust_Levels = 0;
    Set_Curvature_Of_Node_3(5.5e-5);
    S.M_Node(3) = -7.0;
    Update_Nodal_EI(0, 50.0);
    for (int i = 1; i <= S.Num_Nodes; ++i) EXPECT_EQ(S.EI(i), 2.9e10);
    EXPECT_EQ(S.M_Node(3), -7.0);  // not even the moments are recomputed
}

TEST(Nodal_EI, Elastic_Section_Is_Passed_Over) {
    Start(i_Type_Elastic);
    S.EI(3) = 1.5e10;
    Set_Curvature_Of_Node_3(5.5e-5);
    Update_Nodal_EI(1, 100.0);
    EXPECT_EQ(S.EI(3), 1.5e10);
    EXPECT_EQ(S.EI_Initial(3), 2.9e10);
}

TEST(Nodal_EI, Elastic_Plastic_Node_At_And_Below_Its_Plastic_Moment) {
    // An elastic-plastic section (type 12, round, EI = 2.9e10 lb-in2). Node 3
    // has the curvature 1e-4 and so the moment 2.9e10 x 1e-4 = 2.9e6 lb-in.
    struct Case {
        double Mp;   // lb-in
        double EI;   // lb-in2
        const char* c_Source;
    };
    const double rd_M = 2.9e10 * 1.0e-4;
    const Case Cases[] = {
        {1.5e6, 1.5e6 / 1.0e-4, "above Mp: Mp / phi"},
        {rd_M, rd_M / 1.0e-4, "at Mp: Mp / phi (the elastic EI again)"},
        {3.0e6, 2.9e10, "below Mp: the elastic EI of the depth"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        Start(i_Type_Elastic_Plastic);
        Section_Data& D = S.Section(1);
        D.i_Elastic_Shape = i_Shape_Circular;
        D.rd_Elastic_E = 2.9e7;
        D.rd_Elastic_I_Top = 1000.0;
        D.rd_Elastic_I_Bot = 1000.0;
        D.rd_Elastic_Width_Top = 24.0;
        D.rd_Elastic_Width_Bot = 24.0;
        // The table's first moment is small: Mp / 100 of the first point.
        Set_Curve(1, 1, {1.0e-6, 2.0e-6, 3.0e-6, 4.0e-6}, {0.5, 1.0, 1.5, 1.5});
        for (int i = 1; i <= S.Num_Nodes; ++i) S.M_Plastic(i) = C.Mp;
        S.EI_Initial(3) = 0.0;
        Set_Curvature_Of_Node_3(1.0e-4);
        Update_Nodal_EI(1, 100.0);
        EXPECT_NEAR(S.EI(3), C.EI, 1e-9 * C.EI);
        if (C.Mp > rd_M) { EXPECT_DOUBLE_EQ(S.EI_Initial(3), 2.9e10); }
        // The last node has no curvature: the elastic EI.
        EXPECT_DOUBLE_EQ(S.EI(5), 2.9e10);
    }
}

}  // namespace

namespace {

TEST(Nodal_EI, Section_With_Thrusts_Of_Its_Own_Chooses_Its_Own_Level) {
    // The run's levels are 100 and 200 kips; section 1's curves were made at
    // 0 and 300 kips (say, user curves). At P = 150 the run's level is 1,
    // while the section's own level is 1 of (0, 300): the EI is interpolated
    // half-way between the curves of the section: with node 3 as above,
    // E1 = 114.5 / 5.5e-6 and E2 = 140 / 5.5e-6 (kip-in2), at 150/300 = 0.5.
    const double E1 = 114.5 / 5.5e-6 * rd_Kips;
    const double E2 = 140.0 / 5.5e-6 * rd_Kips;
    struct Case {
        double P;
        double EI;
        const char* c_Source;
    };
    const Case Cases[] = {
        {150.0, E2 - (E2 - E1) * (300.0 - 150.0) / 300.0, "half-way between the section's own levels"},
        {75.0, E2 - (E2 - E1) * (300.0 - 75.0) / 300.0, "a quarter of the way"},
        {0.0, E1, "at the section's first level"},
        {400.0, E2, "above the section's last level"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        Start();
        S.Num_Section_Thrusts(1) = 2;
        S.rd_Section_Thrust(1, 1) = 0.0;
        S.rd_Section_Thrust(1, 2) = 300.0;
        Set_Curvature_Of_Node_3(5.5e-6);
        Update_Nodal_EI(fn_Level_Of_Thrust(C.P, 2, [](int k) { return S.rd_Thrust_Level(k); }), C.P);
        EXPECT_NEAR(S.EI(3), C.EI, 1e-9 * C.EI);
    }
}

TEST(Nodal_EI, Level_Of_A_Thrust_In_A_List) {
    const std::array<double, 3> T = {0.0, 100.0, 250.0};
    auto t = [&T](int k) { return T[static_cast<std::size_t>(k - 1)]; };
    struct Case {
        double P;
        int n;
        int l;
    };
    const Case Cases[] = {{-5.0, 3, 1}, {0.0, 3, 1}, {50.0, 3, 1}, {100.0, 3, 2}, {249.9, 3, 2},
                          {250.0, 3, 3}, {1e6, 3, 3}, {10.0, 0, 0}, {10.0, 1, 1}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.P);
        EXPECT_EQ(fn_Level_Of_Thrust(C.P, C.n, t), C.l);
    }
}

}  // namespace
