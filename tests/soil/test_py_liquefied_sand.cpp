// Liquefied sand p-y curves after Rollins et al. (2005): points of the curve
// at a shallow depth (limited at its value at 150 mm) and a deep one
// (limited at 15 kN/m), the diameter factor, the depth of the coefficients
// below the first layer, and the same curve in US customary and SI units,
// against hand computation in kN/m and mm.
#include "soil/py_liquefied_sand.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double rd_Rel = 1e-6;                  // relative tolerance of the hand-computed values
constexpr double rd_m_per_in = 0.0254;
constexpr double rd_lb_in_per_kN_m = 5.710146660845636;
constexpr double rd_kN_m3_per_pci = 271.4471378;

// A 0.6 m pile: Pd = 3.81 ln(0.6) + 5.6 = 3.6537544.
// z = 1 m: A = 3e-7 x 2^6.05 = 1.98770865e-5, B = 2.8 x 2^0.11 = 3.0218391,
//   C = 2.85 x 2^-0.41 = 2.1449766; p150 = A (150 B)^C = 9.9126179 kN/m < 15:
//   Pu = Pd p150 = 36.218271 kN/m, Yu = 150 mm.
// z = 3 m: A = 3e-7 x 4^6.05 = 1.31699523e-3, B = 3.2612540, C = 1.6143595;
//   p150 = 28.931120 > 15: limited, Pu = 15 Pd = 54.806316 kN/m,
//   Yu = (15/A)^(1/C)/B = 99.857557 mm.
struct Point_Case {
    double z_m, y_m, p_kN_m;
    const char* c_Source;
};
const Point_Case Points[] = {
    {1.0, 0.01, 0.10870248322960345, "Pd A (3.0218391 x 10)^2.1449766"},
    {1.0, 0.05, 3.4317352781548514, "Pd A (3.0218391 x 50)^2.1449766"},
    {1.0, 0.1, 15.178053538374911, "Pd A (3.0218391 x 100)^2.1449766"},
    {1.0, 0.2, 36.21827093477335, "beyond 150 mm: Pu = Pd p150"},
    {3.0, 0.01, 1.3349667872593396, "Pd A (3.2612540 x 10)^1.6143595"},
    {3.0, 0.05, 17.94152494457505, "Pd A (3.2612540 x 50)^1.6143595"},
    {3.0, 0.1, 54.80631560177362, "beyond Yu = 99.86 mm: 15 Pd"},
    {3.0, 0.2, 54.80631560177362, "beyond Yu: 15 Pd"},
};

TEST(PY_LiqSand_Curve, Points_At_Two_Depths_SI) {
    for (const Point_Case& C : Points) {
        SCOPED_TRACE(C.c_Source);
        const Liq_Sand_Curve Curve = fn_Curve_LiqSand(0.6, fn_Reference_Depth_LiqSand(true, C.z_m, 9.0, true), true);
        EXPECT_NEAR(fn_p_LiqSand(Curve, C.y_m), C.p_kN_m, rd_Rel * C.p_kN_m);
    }
}

TEST(PY_LiqSand_Curve, US_Customary_Gives_The_Same_Curve) {
    // The same pile, depths and deflections in inches; p in lb/in.
    for (const Point_Case& C : Points) {
        SCOPED_TRACE(C.c_Source);
        const double z_in = C.z_m / rd_m_per_in;
        const Liq_Sand_Curve Curve =
            fn_Curve_LiqSand(0.6 / rd_m_per_in, fn_Reference_Depth_LiqSand(true, z_in, 0.03, false), false);
        const double p_lb_in = C.p_kN_m * rd_lb_in_per_kN_m;
        EXPECT_NEAR(fn_p_LiqSand(Curve, C.y_m / rd_m_per_in), p_lb_in, rd_Rel * p_lb_in);
    }
}

TEST(PY_LiqSand_Curve, Limit_And_Its_Deflection) {
    const Liq_Sand_Curve Shallow = fn_Curve_LiqSand(0.6, 1.0, true);
    EXPECT_FALSE(Shallow.b_Limited);
    EXPECT_NEAR(Shallow.p150, 9.912617880922086, rd_Rel * 9.912617880922086);
    EXPECT_NEAR(Shallow.Pu, 36.21827093477335, rd_Rel * 36.21827093477335);
    EXPECT_DOUBLE_EQ(Shallow.Yu, 0.15);
    const Liq_Sand_Curve Deep = fn_Curve_LiqSand(0.6, 3.0, true);
    EXPECT_TRUE(Deep.b_Limited);
    EXPECT_NEAR(Deep.Yu, 0.09985755702046434, rd_Rel * 0.09985755702046434);
    EXPECT_NEAR(Deep.Pu, 54.80631560177362, rd_Rel * 54.80631560177362);
    // The power curve reaches the limit at Yu: no step.
    EXPECT_NEAR(fn_p_LiqSand(Deep, Deep.Yu * (1.0 - 1e-9)), Deep.Pu, 1e-6 * Deep.Pu);
    const Liq_Sand_Curve Deep_US = fn_Curve_LiqSand(0.6 / rd_m_per_in, 3.0, false);
    EXPECT_NEAR(Deep_US.Yu, 99.85755702046434 / 25.4, rd_Rel * 3.93);
}

TEST(PY_LiqSand_Curve, Diameter_Factor) {
    EXPECT_DOUBLE_EQ(fn_Pd_LiqSand(0.3), 1.0);
    EXPECT_NEAR(fn_Pd_LiqSand(0.6), 3.6537543734515747, 1e-12);
    EXPECT_DOUBLE_EQ(fn_Pd_LiqSand(0.15), 0.5);
    EXPECT_EQ(fn_Pd_LiqSand(0.0), 0.0);
    EXPECT_EQ(fn_p_LiqSand(fn_Curve_LiqSand(0.0, 1.0, true), 0.1), 0.0);
}

TEST(PY_LiqSand_Curve, Depth_Below_The_First_Layer_Is_The_Vertical_Stress) {
    // SI: 9 kN/m3 x 2.5 m / 10 kN/m3 = 2.25 m; US: the same soil in pci and in,
    // divided by 10 kN/m3 in pci.
    EXPECT_DOUBLE_EQ(fn_Reference_Depth_LiqSand(false, 2.5, 9.0, true), 2.25);
    EXPECT_NEAR(fn_Reference_Depth_LiqSand(false, 2.5 / rd_m_per_in, 9.0 / rd_kN_m3_per_pci, false), 2.25,
                1e-9);
    EXPECT_DOUBLE_EQ(fn_Reference_Depth_LiqSand(true, 2.5, 9.0, true), 2.5);
    EXPECT_NEAR(fn_Reference_Depth_LiqSand(true, 100.0, 0.03, false), 2.54, 1e-12);
    // z_r = 2.25 m: p150 = 3e-7 x 3.25^6.05 (150 x 2.8 x 3.25^0.11)^(2.85 x 3.25^-0.41) = 19.238663 kN/m.
    EXPECT_NEAR(fn_Curve_LiqSand(0.6, 2.25, true).p150, 19.238662547041667, rd_Rel * 19.24);
}

TEST(PY_LiqSand_Curve, Printed_Deflections) {
    const auto Free = fn_Printed_Deflections_LiqSand(fn_Curve_LiqSand(0.6, 1.0, true));
    EXPECT_EQ(Free[0], 0.0);
    EXPECT_DOUBLE_EQ(Free[15], 0.15);
    EXPECT_DOUBLE_EQ(Free[16], 0.1575);
    const auto Free_US = fn_Printed_Deflections_LiqSand(fn_Curve_LiqSand(24.0, 1.0, false));
    EXPECT_DOUBLE_EQ(Free_US[15], 150.0 / 25.4);
    const Liq_Sand_Curve Deep = fn_Curve_LiqSand(0.6, 3.0, true);
    const auto Limited = fn_Printed_Deflections_LiqSand(Deep);
    EXPECT_EQ(Limited[0], 0.0);
    EXPECT_DOUBLE_EQ(Limited[1], Deep.Yu / 15.0);
    EXPECT_DOUBLE_EQ(Limited[14], 14.0 * Deep.Yu / 15.0);
    EXPECT_DOUBLE_EQ(Limited[15], Deep.Yu);
    EXPECT_DOUBLE_EQ(Limited[16], 1.05 * Deep.Yu);
}

}  // namespace
