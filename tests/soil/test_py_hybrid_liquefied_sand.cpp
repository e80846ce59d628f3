// Hybrid p-y curves for liquefied sand after Franke and Rollins (2013): the
// strength and epsilon-50 from the blow count, the diameter factor, points
// of the hybrid curve at a shallow depth (the dilative curve crosses the
// residual parabola once) and a deep one (they cross twice), the printed
// deflections with their bounded count, and the same curve in US customary
// units, against hand computation in kN/m and m; the generator's printed
// points and moduli, and a whole pile through hybrid liquefied sand.
#include "soil/py_hybrid_liquefied_sand.h"
#include "soil/test_soil_profile.h"

#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double rd_Rel = 1e-6;  // relative tolerance of the hand-computed values
constexpr double rd_m_per_in = 0.0254;
constexpr double rd_lb_in_per_kN_m = 5.710146660845636;
constexpr double rd_kN_m3_per_pci = 271.4471378;
constexpr double rd_psf_per_kPa = 20.8854351212083;

TEST(PY_HyLiqSnd_Curve, Strength_And_Epsilon_50_From_The_Blow_Count) {
    struct Case {
        double N, Sr_psf, eps50;
        const char* c_Source;
    };
    const Case Cases[] = {
        {0.0, 0.0, 0.05, "N = 0: no strength; 0.1537 held at 0.05"},
        {2.5, 43.9644535, 0.05, "87.928907 x 2.5 / 5; 0.1537 e^-0.5725 = 0.0867 held at 0.05"},
        {5.0, 87.928907, 0.048911016164387415, "line and cubic agree at 5; 0.1537 e^-1.145"},
        {10.0, 247.806937, 0.015564655186941879,
         "0.083467 x 1000 + 2.000777 x 100 - 12.642774 x 10 + 90.689977; 0.1537 e^-2.29"},
        {16.0, 742.485337, 0.003939298455769563, "the cubic at 16; 0.1537 e^-3.664"},
        {30.0, 742.485337, 0.0005, "beyond 16 the value at 16; 0.1537 e^-6.87 = 0.00016 held at 0.0005"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_NEAR(fn_Sr_from_N_psf_HyLiqSnd(C.N), C.Sr_psf, rd_Rel * C.Sr_psf + 1e-12);
        EXPECT_NEAR(fn_Eps50_from_N_HyLiqSnd(C.N), C.eps50, rd_Rel * C.eps50);
    }
}

TEST(PY_HyLiqSnd_Curve, Diameter_Factor_Is_Continuous_At_0_3_m) {
    EXPECT_NEAR(fn_Pd_HyLiqSnd(0.3), 1.0128636155181834, 1e-12);
    EXPECT_NEAR(fn_Pd_HyLiqSnd(0.3 * (1.0 - 1e-12)), 1.0128636155181834, 1e-9);
    EXPECT_NEAR(fn_Pd_HyLiqSnd(0.15), 1.0128636155181834 / 2.0, 1e-12);
    EXPECT_NEAR(fn_Pd_HyLiqSnd(0.6), 3.6537543734515747, 1e-12);
}

// SI, first layer, b = 0.6 m, gamma' = 9 kN/m3, N = 10: Sr = 247.806937 psf
// = 11.865060 kPa, eps50 = 0.01556466, y50 = 2.5 x 0.6 x eps50 = 0.02334698 m,
// 8 y50 = 0.1867759 m, Pd = 3.6537544.
HyLiqSnd_Input fn_Layer_1_SI(double z_t) {
    return {0.6, z_t, 9.0, 247.806937 / rd_psf_per_kPa, fn_Eps50_from_N_HyLiqSnd(10.0), true};
}

struct Point_Case {
    double z_m, y_m, p_kN_m;
    const char* c_Source;
};
// z = 1 m: Np = 3 + 9 x 1/11.865060 + 0.5 x 1/0.6 = 4.5918630, pu_res = Np Sr b
//   = 32.689638 kN/m; dilative A = 1.98770865e-5, B = 3.0218391, C = 2.1449766,
//   p150 = 9.9126179, Pu_dil = 36.218271, Yu_dil = 0.15 m;
//   y_1i = ((1/y50)^(1/3) pu_res / (2 Pd A B^C 1000^C))^(1/(C - 1/3)) = 0.13614336 m.
// z = 4 m: Np = 9.3674520, pu_res = 64.071323; A = 5.0803049e-3, B = 3.3422946,
//   C = 1.4732185, p150 = 48.281419 > 15: Pu_dil = 15 Pd = 54.806316,
//   Yu_dil = (15/A)^(1/C)/B/1000 = 0.06783897 m; y_1i = 0.05785839 m;
//   second crossing y_2 = y50 (2 Pu_dil/pu_res)^3 = 0.11690188 m.
const Point_Case Points[] = {
    {1.0, 0.005, 0.024577469408637153, "dilative: Pd A (1000 B 0.005)^C"},
    {1.0, 0.05, 3.4317352781548514, "dilative: Pd A (1000 B 0.05)^C"},
    {1.0, 0.1, 15.178053538374911, "dilative below the parabola 0.5 pu_res (0.1/y50)^(1/3) = 26.46"},
    {1.0, 0.15, 30.38553882255745, "parabola: 0.5 x 32.689638 (0.15/y50)^(1/3) below pd = 36.22"},
    {1.0, 0.3, 32.68963757720485, "beyond 8 y50: pu_res"},
    {4.0, 0.005, 1.1759721610973157, "dilative: Pd A (1000 B 0.005)^C"},
    {4.0, 0.05, 34.963549966623944, "dilative below the parabola"},
    {4.0, 0.1, 52.026360009255185, "parabola: 0.5 x 64.071323 (0.1/y50)^(1/3) below Pu_dil"},
    {4.0, 0.15, 54.80631560177362, "beyond y_2: Pu_dil = 15 Pd"},
};

TEST(PY_HyLiqSnd_Curve, Points_At_Two_Depths_SI) {
    for (const Point_Case& C : Points) {
        SCOPED_TRACE(C.c_Source);
        const HyLiqSnd_Curve Curve = fn_Curve_HyLiqSnd(fn_Layer_1_SI(C.z_m), true);
        EXPECT_NEAR(fn_p_HyLiqSnd(Curve, C.y_m), C.p_kN_m, rd_Rel * C.p_kN_m);
    }
}

TEST(PY_HyLiqSnd_Curve, US_Customary_Gives_The_Same_Curve) {
    // The same soil in in, psi and pci; p in lb/in.
    for (const Point_Case& C : Points) {
        SCOPED_TRACE(C.c_Source);
        const HyLiqSnd_Input In{0.6 / rd_m_per_in, C.z_m / rd_m_per_in, 9.0 / rd_kN_m3_per_pci, 247.806937 / 144.0,
                                fn_Eps50_from_N_HyLiqSnd(10.0), true};
        const HyLiqSnd_Curve Curve = fn_Curve_HyLiqSnd(In, false);
        const double p_lb_in = C.p_kN_m * rd_lb_in_per_kN_m;
        EXPECT_NEAR(fn_p_HyLiqSnd(Curve, C.y_m / rd_m_per_in), p_lb_in, rd_Rel * p_lb_in);
    }
}

TEST(PY_HyLiqSnd_Curve, Crossings_Of_The_Two_Curves) {
    const HyLiqSnd_Curve Shallow = fn_Curve_HyLiqSnd(fn_Layer_1_SI(1.0), true);
    EXPECT_EQ(Shallow.Type, HyLiqSnd_Crossing::Dilative_Then_Residual);
    EXPECT_NEAR(Shallow.pu_res, 32.68963757720485, rd_Rel * 32.69);
    EXPECT_NEAR(Shallow.y_1i, 0.13614335656956467, rd_Rel * 0.136);
    EXPECT_NEAR(Shallow.p_1i, 29.419503582842808, rd_Rel * 29.42);
    const HyLiqSnd_Curve Deep = fn_Curve_HyLiqSnd(fn_Layer_1_SI(4.0), true);
    EXPECT_EQ(Deep.Type, HyLiqSnd_Crossing::Crossing_Twice);
    EXPECT_NEAR(Deep.Yu_dil, 0.06783897242485773, rd_Rel * 0.0678);
    EXPECT_NEAR(Deep.y_1i, 0.057858394877824786, rd_Rel * 0.0579);
    EXPECT_NEAR(Deep.y_2, 0.11690188022191866, rd_Rel * 0.117);
    EXPECT_NEAR(Deep.p_2, 54.80631560177362, rd_Rel * 54.8);
    // The curve never exceeds the lesser of the two limits.
    for (double y = 0.0; y < 0.5; y += 0.001) EXPECT_LE(fn_p_HyLiqSnd(Deep, y), fn_pu_HyLiqSnd(Deep) * (1 + 1e-15));

    struct Case {
        double b, z, Sr_kPa, eps50;
        HyLiqSnd_Crossing Type;
        const char* c_Source;
    };
    // 0.3 m pile at 0.5 m, N = 5 strengths: Pu_dil = 8.4331176, Yu_dil = 0.15 m.
    const Case Cases[] = {
        {0.3, 0.5, 10.0, 0.002, HyLiqSnd_Crossing::Dilative_Below_Plateau,
         "8 y50 = 0.012 < 0.15, pu_res = 12.85 > Pu_dil, y_1i = 0.275 > 0.15"},
        {0.3, 0.5, 4.210058660004254, 0.002, HyLiqSnd_Crossing::Dilative_To_Plateau,
         "8 y50 = 0.012, pu_res = 6.19 < Pu_dil, y_1i = 0.194 > 0.15"},
        {0.3, 0.5, 4.210058660004254, 0.01, HyLiqSnd_Crossing::Dilative_To_Plateau,
         "8 y50 = 0.06 < 0.15, pu_res < Pu_dil, y_1i = 0.1497 within 0.15 but beyond 8 y50"},
        {0.6, 1.0, 40.0, 0.05, HyLiqSnd_Crossing::Dilative_Only,
         "8 y50 = 0.6 > 0.15, pu_res = 97.4 > Pu_dil = 36.2, y_1i = 0.2007 > 0.15"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_EQ(fn_Curve_HyLiqSnd({C.b, C.z, 9.0, C.Sr_kPa, C.eps50, true}, true).Type, C.Type);
    }
    // Dilative to the plateau: y_2 = (pu_res/(Pd A B^C))^(1/C)/1000 = 0.13197526 m.
    const HyLiqSnd_Curve T3 = fn_Curve_HyLiqSnd({0.3, 0.5, 9.0, 4.210058660004254, 0.002, true}, true);
    EXPECT_NEAR(T3.y_2, 0.13197526451654928, rd_Rel * 0.132);
}

TEST(PY_HyLiqSnd_Curve, Below_The_First_Layer_The_Depth_Is_The_Vertical_Stress) {
    // gamma' = 8 kN/m3 at 2 m: z_r = 8 x 2 / 10 = 1.6 m; A = 3e-7 x 2.6^6.05 = 9.72097911e-5,
    // B = 3.1103202, C = 1.9262196, Pd = 3.6537544; p(0.05) = Pd A (50 B)^C (dilative).
    const HyLiqSnd_Curve C = fn_Curve_HyLiqSnd({0.6, 2.0, 8.0, 247.806937 / rd_psf_per_kPa, 0.015564655186941879, false},
                                               true);
    EXPECT_DOUBLE_EQ(C.z_r, 1.6);
    EXPECT_NEAR(fn_p_HyLiqSnd(C, 0.05), 5.919559932346858, rd_Rel * 5.92);
    EXPECT_NEAR(fn_p_HyLiqSnd(C, 0.1), 22.497760334162106, rd_Rel * 22.5);
}

TEST(PY_HyLiqSnd_Curve, Printed_Deflections_Of_Both_Crossings) {
    // Crossing once at z = 1 m: ns = trunc(17 x 29.419504/32.689638) - 1 = 14;
    // y_j = (j - 1) y_1i / 13 for j = 2..14, y_15 = y_1i + (8 y50 - y_1i)/2,
    // y_16 = max(8 y50, 0.15) = 0.18677586, y_17 = 1.5 y_16.
    const auto y2 = fn_Printed_Deflections_HyLiqSnd(fn_Curve_HyLiqSnd(fn_Layer_1_SI(1.0), true));
    const double Expected_2[] = {0.0, 0.010472565889966513, 0.020945131779933027, 0.03141769766989954,
                                 0.04189026355986605, 0.05236282944983257, 0.06283539533979908,
                                 0.07330796122976559, 0.0837805271197321, 0.09425309300969861,
                                 0.10472565889966513, 0.11519822478963164, 0.12567079067959816,
                                 0.13614335656956467, 0.1614596094064336, 0.18677586224330256,
                                 0.28016379336495384};
    // Crossing twice at z = 4 m: y_j = (j - 1) y_1i / 8 for j = 2..8, y_9 = y_1i,
    // y_(9+m) = y_1i + m (y_2 - y_1i)/7, y_16 = y_2, y_17 = 1.5 y_2.
    const auto y4 = fn_Printed_Deflections_HyLiqSnd(fn_Curve_HyLiqSnd(fn_Layer_1_SI(4.0), true));
    const double Expected_4[] = {0.0, 0.007232299359728098, 0.014464598719456196, 0.021696898079184294,
                                 0.028929197438912393, 0.03616149679864049, 0.04339379615836859,
                                 0.050626095518096687, 0.057858394877824786, 0.06629317849840963,
                                 0.07472796211899446, 0.08316274573957931, 0.09159752936016415,
                                 0.100032312980749, 0.10846709660133383, 0.11690188022191866, 0.175352820332878};
    for (int j = 0; j < 17; ++j) {
        SCOPED_TRACE(j + 1);
        EXPECT_NEAR(y2[static_cast<std::size_t>(j)], Expected_2[j], rd_Rel * Expected_2[j]);
        EXPECT_NEAR(y4[static_cast<std::size_t>(j)], Expected_4[j], rd_Rel * Expected_4[j]);
    }
}

TEST(PY_HyLiqSnd_Curve, Count_Of_The_First_Printed_Segment_Is_Bounded) {
    // b = 0.6 m at 6 m, N = 2: Sr = 35.171563 psf = 1.6840235 kPa, eps50 = 0.05,
    // pu_res = 9.0937267, p_1i = 1.2538226: trunc(17 p_1i / pu_res) - 1 = 1, held at 2,
    // so the crossing is the second point and every point is finite and ascending.
    const HyLiqSnd_Curve C = fn_Curve_HyLiqSnd({0.6, 6.0, 9.0, 87.928907 * 2.0 / 5.0 / rd_psf_per_kPa, 0.05, true}, true);
    ASSERT_EQ(C.Type, HyLiqSnd_Crossing::Dilative_Then_Residual);
    EXPECT_NEAR(C.p_1i, 1.2538226436750612, rd_Rel * 1.25);
    const auto y = fn_Printed_Deflections_HyLiqSnd(C);
    EXPECT_NEAR(y[1], C.y_1i, 1e-15);
    for (std::size_t j = 1; j < y.size(); ++j) {
        EXPECT_TRUE(std::isfinite(y[j]));
        EXPECT_GT(y[j], y[j - 1]);
    }
}

TEST(PY_HyLiqSnd_Curve, No_Residual_Strength_Gives_No_Resistance) {
    // N = 0 with no input strength: Sr = 0, the residual curve is 0 everywhere.
    const HyLiqSnd_Curve C = fn_Curve_HyLiqSnd({0.6, 1.0, 9.0, 0.0, 0.05, true}, true);
    EXPECT_EQ(C.pu_res, 0.0);
    for (const double y : {0.0, 0.01, 0.1, 1.0}) EXPECT_EQ(fn_p_HyLiqSnd(C, y), 0.0);
}

// One hybrid liquefied sand layer from the pile head to 8 m (or the same
// in inches): gamma' = 9 kN/m3, (N1)60-cs = 10 at both ends, no residual
// strength and no epsilon-50 given (both from the blow count); a 0.6 m pile.
void Hybrid_Sand(int i_Units, std::initializer_list<double> depths) {
    const bool b_SI = i_Units == i_SI;
    const double L = b_SI ? 1.0 : 1.0 / rd_m_per_in;  // run length per m
    const double g = b_SI ? 9.0 : 9.0 / rd_kN_m3_per_pci;
    soil_test::Start(i_Units);
    soil_test::Add_Layer(17, 0.0, 8.0 * L, {g}, {g});
    S.rd_SPT_N(1) = 10.0;
    S.rd_SPT_N(2) = 10.0;
    soil_test::Set_Pile(8.0 * L, 0.6 * L);
    soil_test::Set_Nodes(depths);
}

// The generator's printed points at z = 1 m (crossing once) and z = 4 m
// (crossing twice), at the deflections of Printed_Deflections_Of_Both_Crossings.
TEST(PY_HyLiqSnd, Printed_Points_At_Two_Depths) {
    struct Case {
        double z;
        int j;
        double y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        {1.0, 2, 0.010472565889966513, 0.12001980009758863, "dilative: Pd A (1000 B y)^C"},
        {1.0, 14, 0.13614335656956467, 29.419503582842797, "the crossing y_1i, p_1i"},
        {1.0, 15, 0.1614596094064336, 31.14042161077766, "parabola 0.5 pu_res (y/y50)^(1/3)"},
        {1.0, 17, 0.28016379336495384, 32.68963757720485, "pu_res"},
        {4.0, 5, 0.028929197438912393, 15.614543167476365, "dilative"},
        {4.0, 9, 0.057858394877824786, 43.352309203225914, "first crossing"},
        {4.0, 12, 0.08316274573957931, 48.92524942589803, "parabola between the crossings"},
        {4.0, 16, 0.11690188022191866, 54.80631560177362, "second crossing: Pu_dil"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        Hybrid_Sand(i_SI, {C.z});
        S.i_PrintPYCurves = 1;
        S.X_Vert_PY(1) = C.z;
        Compute_PY_HyLiqSnd(1);
        ASSERT_EQ(S.IERR, 0);
        const PY_Printed_Curve& R = S.PY_Printed(1);
        ASSERT_EQ(R.Form, PY_Printed_Form::Hybrid_Liquefied_Sand);
        EXPECT_TRUE(R.Hybrid_Liquefied_Sand.b_Sr_From_N);
        EXPECT_FALSE(R.Hybrid_Liquefied_Sand.b_Eps50_Given);
        EXPECT_TRUE(R.Hybrid_Liquefied_Sand.b_Last_In_Layer);
        EXPECT_EQ(R.Hybrid_Liquefied_Sand.i_Crossing, C.z < 2.0 ? 2 : 4);
        const PY_Printed_Point& Q = R.Points[static_cast<std::size_t>(C.j - 1)];
        EXPECT_NEAR(Q.y, C.y, rd_Rel * C.y);
        EXPECT_NEAR(Q.p, C.p, rd_Rel * C.p);
    }
}

// The same layer in US customary units: the printed points convert to the
// SI points, and the moduli at the same deflections too.
TEST(PY_HyLiqSnd, US_Customary_And_SI_Give_The_Same_Curve) {
    for (const double z_m : {1.0, 4.0}) {
        SCOPED_TRACE(z_m);
        Hybrid_Sand(i_SI, {z_m});
        S.i_PrintPYCurves = 1;
        S.X_Vert_PY(1) = z_m;
        Compute_PY_HyLiqSnd(1);
        const PY_Printed_Curve SI = S.PY_Printed(1);
        Hybrid_Sand(i_USCS, {z_m / rd_m_per_in});
        S.i_PrintPYCurves = 1;
        S.X_Vert_PY(1) = z_m / rd_m_per_in;
        Compute_PY_HyLiqSnd(1);
        const PY_Printed_Curve& US = S.PY_Printed(1);
        for (std::size_t j = 0; j < SI.Points.size(); ++j) {
            SCOPED_TRACE(j + 1);
            EXPECT_NEAR(US.Points[j].y * rd_m_per_in, SI.Points[j].y, 1e-6 * SI.Points[16].y);
            EXPECT_NEAR(US.Points[j].p / rd_lb_in_per_kN_m, SI.Points[j].p, 1e-6 * SI.Points[16].p);
        }
        for (const double y_m : {0.01, 0.1, 0.3}) {
            Hybrid_Sand(i_SI, {z_m});
            S.Y(1) = y_m;
            Compute_PY_HyLiqSnd(1);
            const double Es_SI = S.Es(1);
            Hybrid_Sand(i_USCS, {z_m / rd_m_per_in});
            S.Y(1) = y_m / rd_m_per_in;
            Compute_PY_HyLiqSnd(1);
            const double Es_US = Es_SI * rd_lb_in_per_kN_m * rd_m_per_in;
            EXPECT_NEAR(S.Es(1), Es_US, 1e-6 * Es_US);
        }
    }
}

TEST(PY_HyLiqSnd, Moduli_And_The_Epsilon_50_Of_Each_Point) {
    // No resistance at no deflection; at z = 1 m and y = 0.1 m the dilative
    // curve, 15.178054 kN/m.
    Hybrid_Sand(i_SI, {1.0});
    Compute_PY_HyLiqSnd(1);
    EXPECT_EQ(S.Es(1), 0.0);
    S.Y(1) = 0.1;
    Compute_PY_HyLiqSnd(1);
    EXPECT_NEAR(S.Es(1), 15.178053538374911 / 0.1, rd_Rel * 151.8);

    // Epsilon-50 given at the top only: the points where it interpolates to
    // more than 0 use it, the bottom point falls back to the blow count
    // (0.01556466), so y50 never becomes 0.
    Hybrid_Sand(i_SI, {0.0, 8.0});
    S.rd_Eps50(1) = 0.02;
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 0.0;
    S.X_Vert_PY(2) = 8.0;
    Compute_PY_HyLiqSnd(1);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_TRUE(S.PY_Printed(1).Hybrid_Liquefied_Sand.b_Eps50_Given);
    EXPECT_DOUBLE_EQ(S.PY_Printed(1).Hybrid_Liquefied_Sand.eps50, 0.02);
    EXPECT_FALSE(S.PY_Printed(2).Hybrid_Liquefied_Sand.b_Eps50_Given);
    EXPECT_NEAR(S.PY_Printed(2).Hybrid_Liquefied_Sand.eps50, 0.015564655186941879, 1e-12);
    EXPECT_GT(S.PY_Printed(2).Hybrid_Liquefied_Sand.y50, 0.0);
    EXPECT_FALSE(S.PY_Printed(1).Hybrid_Liquefied_Sand.b_Last_In_Layer);
    EXPECT_TRUE(S.PY_Printed(2).Hybrid_Liquefied_Sand.b_Last_In_Layer);
}

// A whole run in US customary units: a 24-in steel pipe pile, 60 ft long,
// through 12 ft of hybrid liquefied sand ((N1)60-cs 10 to 12, gamma' = 60
// pcf) into sand (Reese et al.), 10 kips of head shear and 50 kips of axial
// load, with a printed curve at 6 ft.
constexpr std::string_view Hybrid_Sand_Pile =
    "ZIRUVU8\n"
    "TITLE\nPipe pile through hybrid liquefied sand\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nUseLRFD NO\nLoading STATIC\n"
    "NumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n1.0E-5\nPrintPYCurves YES\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
    "END OPTIONS\n"
    "LOADING\n1\n1  1  10000.0  0.0  50000.0  1\n"
    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n2\n17  0.0  12.0\n60.0  10.0  0.0  0.0\n60.0  12.0  0.0  0.0\n"
    "5  12.0  70.0\n60.0  35.0  90.0\n60.0  35.0  90.0\n"
    "DEPTHS OF PRINTED P-Y CURVES\n1\n1  6.0\n"
    "END\n";

TEST(PY_HyLiqSnd, Whole_Pile_Converges_And_Its_Soil_Reactions_Balance_The_Head_Load) {
    ketra_test::Run_Folder D("hybrid_sand_pile");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, Hybrid_Sand_Pile);
    EXPECT_EQ(D.Run(), 0);
    ASSERT_TRUE(S.b_Head_Results_Stored(1));
    EXPECT_NEAR(S.Sum_V_Top(1), 10000.0, 1e-6);
    double rd_Sum = 0.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        rd_Sum += S.p_All(i, 1) * S.rd_Increment * (i == 1 || i == S.Num_Nodes ? 0.5 : 1.0);
    }
    EXPECT_NEAR(rd_Sum, -10000.0, 1e-6 * 10000.0);
    const auto R = D.Lines(ketra_test::Run_Folder::Report);
    EXPECT_EQ(std::count(R.begin(), R.end(), "p-y Curve Computed Using the Hybrid Model for Liquefied Sand"), 1);
}

TEST(PY_HyLiqSnd, Residual_Strength_At_One_End_Only_Is_Input_Error_93) {
    std::string c_Input(Hybrid_Sand_Pile);
    const std::string c_Bottom = "60.0  12.0  0.0  0.0";
    c_Input.replace(c_Input.find(c_Bottom), c_Bottom.size(), "60.0  12.0  300.0  0.0");
    ketra_test::Run_Folder D("hybrid_sand_one_end");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, c_Input);
    EXPECT_EQ(D.Run(), 193);
    const auto R = D.Lines(ketra_test::Run_Folder::Report);
    EXPECT_NE(std::find(R.begin(), R.end(), "**** Input Data Error No. 93 ****"), R.end());
    EXPECT_NE(std::find(R.begin(), R.end(),
                        "          of 0.000 psf at its top and 300.000 psf at its bottom. Between the two ends"),
              R.end());
}

}  // namespace
