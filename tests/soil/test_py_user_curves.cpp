// User-input p-y curves: the points of the printed curve against hand
// interpolation at two depths of a layer, along y on the layer's top and
// bottom curves and then in depth; a deflection below the first point of a
// curve follows its first segment, one beyond its last keeps the last p;
// the initial modulus is the secant to the second point; the moduli at the
// nodes (a battered pile included), soil movement, and a whole-pile run in
// equilibrium.
#include "soil/py_user_curves.h"
#include "soil/py_criterion_checks.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

// The layer from 120 in to 360 in below the pile head.
// Top curve (x = 120 in):    y = 0, 0.1, 0.3, 1.0, 3.0 in;  p = 0, 200, 400, 500, 520 lb/in.
// Bottom curve (x = 360 in): y = 0.05, 0.2, 0.6, 2.0 in;    p = 150, 500, 800, 900 lb/in.
constexpr std::array<double, 5> Top_y = {0.0, 0.1, 0.3, 1.0, 3.0};
constexpr std::array<double, 5> Top_p = {0.0, 200.0, 400.0, 500.0, 520.0};
constexpr std::array<double, 4> Bot_y = {0.05, 0.2, 0.6, 2.0};
constexpr std::array<double, 4> Bot_p = {150.0, 500.0, 800.0, 900.0};
constexpr double d_T = 120.0, d_B = 360.0, b = 24.0;

struct Printed_Point {
    double x;
    int k;
    double y, p;
};
constexpr Printed_Point Printed_Points[] = {
    // x = 150 in: w = (x - 120)/240 = 0.125; k0 = 2000 + 500 w = 2062.5
    {150.0, 1, 0.0, 4.16666666666667},  // top point 1 0, bottom points 1-2 33.33333333333336
    {150.0, 2, 0.0048000000000000004, 13.966666666666665},  // top points 1-2 9.6, bottom points 1-2 44.53333333333333
    {150.0, 3, 0.03, 65.41666666666667},  // top points 1-2 60.0, bottom points 1-2 103.33333333333333
    {150.0, 4, 0.06, 126.66666666666666},  // top points 1-2 120.0, bottom points 1-2 173.33333333333331
    {150.0, 5, 0.09, 187.91666666666666},  // top points 1-2 180.0, bottom points 1-2 243.33333333333331
    {150.0, 6, 0.12, 231.66666666666666},  // top points 2-3 220.0, bottom points 1-2 313.33333333333326
    {150.0, 7, 0.15000000000000002, 266.6666666666667},  // top points 2-3 250.00000000000003, bottom points 1-2 383.33333333333337
    {150.0, 8, 0.18, 301.6666666666667},  // top points 2-3 280.0, bottom points 1-2 453.3333333333333
    {150.0, 9, 0.21000000000000002, 334.6875},  // top points 2-3 310.0, bottom points 2-3 507.5
    {150.0, 10, 0.24, 363.75},  // top points 2-3 340.0, bottom points 2-3 530.0
    {150.0, 11, 0.27, 392.8125},  // top points 2-3 370.0, bottom points 2-3 552.5
    {150.0, 12, 0.30000000000000004, 421.875},  // top points 3-4 400.0, bottom points 2-3 575.0
    {150.0, 13, 0.33, 428.4375},  // top points 3-4 404.2857142857143, bottom points 2-3 597.5
    {150.0, 14, 0.36, 435.0},  // top points 3-4 408.57142857142856, bottom points 2-3 620.0
    {150.0, 15, 0.96, 535.7142857142857},  // top points 3-4 494.2857142857143, bottom points 3-4 825.7142857142857
    {150.0, 16, 1.7999999999999998, 555.2142857142857},  // top points 4-5 508.0, bottom points 3-4 885.7142857142857
    {150.0, 17, 2.4000000000000004, 562.25},  // top points 4-5 514.0, bottom last p 900
    // x = 330 in: w = (x - 120)/240 = 0.875; k0 = 2000 + 500 w = 2437.5
    {330.0, 1, 0.0, 29.166666666666686},  // top point 1 0, bottom points 1-2 33.33333333333336
    {330.0, 2, 0.0048000000000000004, 40.166666666666664},  // top points 1-2 9.6, bottom points 1-2 44.53333333333333
    {330.0, 3, 0.03, 97.91666666666666},  // top points 1-2 60.0, bottom points 1-2 103.33333333333333
    {330.0, 4, 0.06, 166.66666666666666},  // top points 1-2 120.0, bottom points 1-2 173.33333333333331
    {330.0, 5, 0.09, 235.41666666666666},  // top points 1-2 180.0, bottom points 1-2 243.33333333333331
    {330.0, 6, 0.12, 301.66666666666663},  // top points 2-3 220.0, bottom points 1-2 313.33333333333326
    {330.0, 7, 0.15000000000000002, 366.6666666666667},  // top points 2-3 250.00000000000003, bottom points 1-2 383.33333333333337
    {330.0, 8, 0.18, 431.66666666666663},  // top points 2-3 280.0, bottom points 1-2 453.3333333333333
    {330.0, 9, 0.21000000000000002, 482.8125},  // top points 2-3 310.0, bottom points 2-3 507.5
    {330.0, 10, 0.24, 506.25},  // top points 2-3 340.0, bottom points 2-3 530.0
    {330.0, 11, 0.27, 529.6875},  // top points 2-3 370.0, bottom points 2-3 552.5
    {330.0, 12, 0.30000000000000004, 553.125},  // top points 3-4 400.0, bottom points 2-3 575.0
    {330.0, 13, 0.33, 573.3482142857142},  // top points 3-4 404.2857142857143, bottom points 2-3 597.5
    {330.0, 14, 0.36, 593.5714285714286},  // top points 3-4 408.57142857142856, bottom points 2-3 620.0
    {330.0, 15, 0.96, 784.2857142857142},  // top points 3-4 494.2857142857143, bottom points 3-4 825.7142857142857
    {330.0, 16, 1.7999999999999998, 838.5},  // top points 4-5 508.0, bottom points 3-4 885.7142857142857
    {330.0, 17, 2.4000000000000004, 851.75},  // top points 4-5 514.0, bottom last p 900
};

// Printed points at f b (b = 24 in) with f = 0, 0.0002, 0.00125, 0.0025,
// 0.00375, 0.005, 0.00625, 0.0075, 0.00875, 0.01, 0.01125, 0.0125, 0.01375,
// 0.015, 0.04, 0.075, 0.1. On each curve p is interpolated on the segment
// between the points named (points 1-2 also below the first point), and
// p = p_T + (p_B - p_T) w with w = (x - 120) / 240.
TEST(PY_User_Curves, Printed_Points_Against_Hand_Interpolation) {
    for (const Printed_Point& R : Printed_Points) {
        SCOPED_TRACE("x = " + std::to_string(R.x) + ", point " + std::to_string(R.k));
        const double y = fn_Printed_y_UserPY(b, R.k);
        EXPECT_NEAR(y, R.y, 1e-6 * std::abs(R.y));
        const double p_T = fn_p_User_Curve(Top_y, Top_p, y);
        const double p_B = fn_p_User_Curve(Bot_y, Bot_p, y);
        EXPECT_NEAR(fn_Depth_Interpolation_UserPY(p_T, p_B, d_T, d_B, R.x), R.p, 1e-6 * std::abs(R.p));
    }
}

TEST(PY_User_Curves, Below_The_First_Point_The_First_Segment_Holds) {
    // Bottom curve below y = 0.05: p = 150 + 350 (y - 0.05) / 0.15, not the
    // last segment 800 + 100 (y - 0.6) / 1.4 (757.143 at y = 0).
    //   y = 0:    150 - 350 x 0.05 / 0.15 = 33.333333333333336
    //   y = 0.02: 150 - 350 x 0.03 / 0.15 = 80
    EXPECT_NEAR(fn_p_User_Curve(Bot_y, Bot_p, 0.0), 33.333333333333336, 1e-9);
    EXPECT_NEAR(fn_p_User_Curve(Bot_y, Bot_p, 0.02), 80.0, 1e-9);
    EXPECT_EQ(fn_p_User_Curve(Bot_y, Bot_p, 0.05), 150.0);
}

TEST(PY_User_Curves, Curve_Is_Continuous_At_Its_Points) {
    // The interpolation on neighbouring segments meets at each point, and
    // the last p holds beyond the last point.
    for (std::size_t j = 1; j < Top_y.size(); ++j) {
        SCOPED_TRACE(j);
        const double y = Top_y[j];
        EXPECT_NEAR(fn_p_User_Curve(Top_y, Top_p, y * (1 - 1e-9)), Top_p[j], 1e-5);
        EXPECT_NEAR(fn_p_User_Curve(Top_y, Top_p, y * (1 + 1e-9)), Top_p[j], 1e-5);
    }
    EXPECT_EQ(fn_p_User_Curve(Top_y, Top_p, 30.0), 520.0);
}

TEST(PY_User_Curves, Two_Point_Curve) {
    // Two points (0.1, 100) and (0.5, 300): p = 100 + 500 (y - 0.1) on the
    // one segment, also below it (y = 0.05: 75); 300 beyond.
    const std::array<double, 2> y = {0.1, 0.5};
    const std::array<double, 2> p = {100.0, 300.0};
    EXPECT_NEAR(fn_p_User_Curve(y, p, 0.05), 75.0, 1e-9);
    EXPECT_NEAR(fn_p_User_Curve(y, p, 0.3), 200.0, 1e-9);
    EXPECT_EQ(fn_p_User_Curve(y, p, 0.7), 300.0);
    EXPECT_NEAR(fn_Initial_Modulus_User_Curve(y, p), 600.0, 1e-9);
}

TEST(PY_User_Curves, Initial_Modulus_Between_The_Curves) {
    // k_T = 200 / 0.1 = 2000, k_B = 500 / 0.2 = 2500 lb/in2; at x = 150 in
    // w = 0.125: k0 = 2062.5; at x = 330: 2437.5. Outside the curves' depths
    // the layer says nothing: 0.
    const double k_T = fn_Initial_Modulus_User_Curve(Top_y, Top_p);
    const double k_B = fn_Initial_Modulus_User_Curve(Bot_y, Bot_p);
    EXPECT_DOUBLE_EQ(k_T, 2000.0);
    EXPECT_DOUBLE_EQ(k_B, 2500.0);
    EXPECT_DOUBLE_EQ(fn_Depth_Interpolation_UserPY(k_T, k_B, d_T, d_B, 150.0), 2062.5);
    EXPECT_DOUBLE_EQ(fn_Depth_Interpolation_UserPY(k_T, k_B, d_T, d_B, 330.0), 2437.5);
    EXPECT_EQ(fn_Depth_Interpolation_UserPY(k_T, k_B, d_T, d_B, d_T), k_T);
    EXPECT_EQ(fn_Depth_Interpolation_UserPY(k_T, k_B, d_T, d_B, d_B), k_B);
    EXPECT_EQ(fn_Depth_Interpolation_UserPY(k_T, k_B, d_T, d_B, 361.0), 0.0);
}

constexpr int UserPY = 14;

template <std::size_t n>
void Set_Curve(int k, double d, const std::array<double, n>& y, const std::array<double, n>& p) {
    S.Num_User_PY_Points(k) = static_cast<int>(n);
    S.rd_User_PY_p(k, 0) = d;
    for (std::size_t j = 0; j < n; ++j) {
        S.rd_User_PY_y(k, static_cast<int>(j + 1)) = y[j];
        S.rd_User_PY_p(k, static_cast<int>(j + 1)) = p[j];
    }
}

// A layer from 120 to 360 in below the pile head with the two curves of the
// tables, the ground surface at the pile head, a 24-in pile, nodes at the
// given depths (along the pile; vertical depths the same unless set).
void US_User_Layer(std::initializer_list<double> depths) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.05, 0.0, 0.0, 0.0};
    soil_test::Add_Layer(UserPY, d_T, d_B, P, P);
    S.X_Ground_Surface_bph = 0.0;
    Set_Curve(1, d_T, Top_y, Top_p);
    Set_Curve(2, d_B, Bot_y, Bot_p);
    soil_test::Set_Pile(480.0, b);
    soil_test::Set_Nodes(depths);
}

TEST(PY_User_Curves, Secant_Modulus_At_The_Nodes) {
    //   x = 150, y = 0.2:  top 300 (points 2-3), bottom 500 (point 2); 300 +
    // 200 x 0.125 = 325; / 0.2
    //   x = 330, y = 0.2:  300 + 200 x 0.875 = 475; / 0.2
    //   x = 150, y = 0.02: top 40, bottom 80 (first segment below its first point); 45; / 0.02
    //   y = 0: the interpolated initial modulus k0 = 2000 + 500 w, without multipliers
    struct Case {
        double x, Y;
        bool b_Multipliers;
        double Es;
    };
    const Case Cases[] = {
        {150.0, 0.2, false, 1625.0}, {330.0, 0.2, false, 2375.0}, {150.0, 0.02, false, 2250.0},
        {150.0, -0.2, false, 1625.0}, {150.0, 0.0, true, 2062.5}, {330.0, 0.0, false, 2437.5},
        {150.0, 0.3, true, 0.8 * 1625.0 / 1.5},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE("x = " + std::to_string(R.x) + ", Y = " + std::to_string(R.Y));
        US_User_Layer({R.x});
        if (R.b_Multipliers) soil_test::Set_Multipliers(0.8, 1.5, 0.0, 480.0);
        S.Y(1) = R.Y;
        Compute_PY_UserPY(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), R.Es, 1e-9 * R.Es);
    }
}

TEST(PY_User_Curves, Battered_Pile_Interpolates_At_The_Vertical_Depth) {
    // A node at the vertical depth 350 in lies inside the layer; along a
    // battered pile its depth is 370 in, below the bottom curve. The curves
    // belong to vertical depths: w = (350 - 120) / 240 = 0.9583333; at
    // y = 0.2, p = 300 + 200 w = 491.6667, Es = 2458.3333.
    US_User_Layer({370.0});
    S.X_Vert_bph(1) = 350.0;
    S.Y(1) = 0.2;
    Compute_PY_UserPY(1);
    EXPECT_NEAR(S.Es(1), (300.0 + 200.0 * 230.0 / 240.0) / 0.2, 1e-9);
}

TEST(PY_User_Curves, Soil_Movement_Loads_The_Pile) {
    US_User_Layer({150.0});
    S.b_UseSoilMovement_ONE = true;
    S.Y(1) = 0.5;
    S.Y_Soil_Node(1) = 0.3;
    Compute_PY_UserPY(1);
    EXPECT_NEAR(S.Es(1), 1625.0, 1e-9);
    EXPECT_NEAR(S.q(1), 0.3 * 1625.0, 1e-9);
}

TEST(PY_User_Curves, Whole_Pile_Run_Converges_In_Equilibrium) {
    // A 24-in steel pipe pile, 60 ft long, free head, 10 kips of head shear.
    // User curves at the ground surface and at 70 ft, the deeper one ten times as strong.
    // The run converges, the soil reactions balance the head shear, and the
    // curves printed at 10 ft and 40 ft are the criterion's.
    struct Layer_Case {
        const char* c_Layer;
        const char* c_Line7;
    };
    const Layer_Case Cases[] = {
        {"14 0.0 70.0\n110.0 5\n0.0 0.0\n0.1 300.0\n0.5 800.0\n2.0 1200.0\n10.0 1300.0\n"
            "112.0 5\n0.0 0.0\n0.1 3000.0\n0.5 8000.0\n2.0 12000.0\n10.0 13000.0\n",
         "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. "},
    };
    for (const Layer_Case& L : Cases) {
        for (const double rd_Cycles : {0.0}) {
            SCOPED_TRACE(std::string(L.c_Layer) + (rd_Cycles > 0.0 ? "cyclic" : "static"));
            soil_test::Expect_Converged_In_Equilibrium(
                soil_test::fn_Run_Whole_Pile(soil_test::fn_Whole_Pile_Input(L.c_Layer, rd_Cycles)), L.c_Line7);
        }
    }
}

TEST(PY_User_Curves, Printed_Curves) {
    // The generator in print mode at the depths of the table: each printed
    // curve holds the table's points; nothing is stored in Es and nothing is
    // written.
    for (const double x : {150.0, 330.0}) {
        SCOPED_TRACE("x = " + std::to_string(x));
        US_User_Layer({x});
        S.i_PrintPYCurves = 1;
        S.X_Vert_PY(1) = x;
        S.Es(1) = 7.0;
        soil_test::Captured_Files F("user_print");
        Compute_PY_UserPY(1);
        F.Close();
        ASSERT_EQ(S.IERR, 0);
        EXPECT_EQ(S.Es(1), 7.0);
        EXPECT_TRUE(F.Report().empty());
        const PY_Printed_Curve& C = S.PY_Printed(1);
        EXPECT_EQ(C.Form, PY_Printed_Form::User_Curves);
        for (const Printed_Point& R : Printed_Points) {
            if (R.x != x) continue;
            SCOPED_TRACE(R.k);
            soil_test::Expect_Printed_Value(C.Points[static_cast<std::size_t>(R.k - 1)].y, R.y);
            soil_test::Expect_Printed_Value(C.Points[static_cast<std::size_t>(R.k - 1)].p, R.p);
        }
    }
}

}  // namespace
