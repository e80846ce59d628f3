// Liquefied sand p-y curves after Rollins et al. (2005): points of the curve
// at a shallow depth (limited at its value at 150 mm) and a deep one
// (limited at 15 kN/m), the diameter factor, the depth of the coefficients
// below the first layer, and the same curve in US customary and SI units,
// through the generator, against hand computation in kN/m and mm; and a
// whole pile through liquefied sand over sand.
#include "soil/py_liquefied_sand.h"
#include "soil/test_soil_profile.h"

#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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

// One liquefied sand layer from the pile head to 10 m (or the same in
// inches) over a second one to 20 m, gamma' = 9 kN/m3 (or the same in pci),
// a 0.6 m pile, nodes at the given depths in the unit of the run.
void Liquefied_Sand(int i_Units, std::initializer_list<double> depths) {
    const bool b_SI = i_Units == i_SI;
    const double L = b_SI ? 1.0 : 1.0 / rd_m_per_in;  // run length per m
    const double g = b_SI ? 9.0 : 9.0 / rd_kN_m3_per_pci;
    soil_test::Start(i_Units);
    soil_test::Add_Layer(7, 0.0, 10.0 * L, {g}, {g});
    soil_test::Add_Layer(7, 10.0 * L, 20.0 * L, {g}, {g});
    soil_test::Set_Pile(20.0 * L, 0.6 * L);
    soil_test::Set_Nodes(depths);
}

// Printed points of layer 1 at z = 1 m (the listed deflections) and z = 3 m
// (limited: deflections (j - 1) Yu / 15, Yu = 99.857557 mm), SI.
TEST(PY_LiqSand, Printed_Points_At_Two_Depths) {
    struct Case {
        double z;
        int j;
        double y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        {1.0, 2, 0.003, 0.008216309384154545, "Pd A (3.0218391 x 3)^2.1449766"},
        {1.0, 4, 0.01, 0.10870248322960345, "Pd A (3.0218391 x 10)^2.1449766"},
        {1.0, 9, 0.06, 5.0740611918623495, "Pd A (3.0218391 x 60)^2.1449766"},
        {1.0, 16, 0.15, 36.21827093477335, "at 150 mm: Pu = Pd p150"},
        {1.0, 17, 0.1575, 36.21827093477335, "beyond: Pu"},
        {3.0, 2, 0.006657170468030956, 0.6921440141557659, "Yu/15: Pd A (3.2612540 x 6.657)^1.6143595"},
        {3.0, 9, 0.053257363744247645, 19.86590709952151, "8 Yu/15"},
        {3.0, 16, 0.09985755702046434, 54.80631560177362, "Yu: 15 Pd"},
        {3.0, 17, 0.10485043487148756, 54.80631560177362, "1.05 Yu: 15 Pd"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        Liquefied_Sand(i_SI, {C.z});
        S.i_PrintPYCurves = 1;
        S.X_Vert_PY(1) = C.z;
        Compute_PY_LiqSand(1);
        ASSERT_EQ(S.IERR, 0);
        const PY_Printed_Curve& R = S.PY_Printed(1);
        ASSERT_EQ(R.Form, PY_Printed_Form::Liquefied_Sand);
        const PY_Printed_Point& Q = R.Points[static_cast<std::size_t>(C.j - 1)];
        EXPECT_NEAR(Q.y, C.y, rd_Rel * C.y);
        EXPECT_NEAR(Q.p, C.p, rd_Rel * C.p);
    }
}

// The same layers in US customary units give the same moduli after
// conversion: Es in lb/in/in = Es in kN/m/m x 5.710147 x 0.0254, at depths in
// both layers (below the first the depth is the vertical stress / 10 kN/m3).
TEST(PY_LiqSand, US_Customary_And_SI_Give_The_Same_Curve) {
    const double rd_Es_US_per_SI = rd_lb_in_per_kN_m * rd_m_per_in;
    for (const double z_m : {1.0, 3.0, 12.0, 17.0}) {
        for (const double y_m : {0.002, 0.02, 0.08, 0.12, 0.3}) {
            SCOPED_TRACE("z = " + std::to_string(z_m) + " m, y = " + std::to_string(y_m) + " m");
            Liquefied_Sand(i_SI, {z_m});
            S.Y(1) = y_m;
            Compute_PY_LiqSand(z_m < 10.0 ? 1 : 2);
            ASSERT_EQ(S.IERR, 0);
            const double Es_SI = S.Es(1);
            Liquefied_Sand(i_USCS, {z_m / rd_m_per_in});
            S.Y(1) = y_m / rd_m_per_in;
            Compute_PY_LiqSand(z_m < 10.0 ? 1 : 2);
            ASSERT_EQ(S.IERR, 0);
            EXPECT_GT(Es_SI, 0.0);
            EXPECT_NEAR(S.Es(1), Es_SI * rd_Es_US_per_SI, 1e-6 * Es_SI * rd_Es_US_per_SI);
        }
    }
    // The limited printed curve has the same points in both unit systems.
    Liquefied_Sand(i_SI, {3.0});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 3.0;
    Compute_PY_LiqSand(1);
    const PY_Printed_Curve SI = S.PY_Printed(1);
    Liquefied_Sand(i_USCS, {3.0 / rd_m_per_in});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 3.0 / rd_m_per_in;
    Compute_PY_LiqSand(1);
    const PY_Printed_Curve& US = S.PY_Printed(1);
    for (std::size_t j = 0; j < SI.Points.size(); ++j) {
        SCOPED_TRACE(j + 1);
        EXPECT_NEAR(US.Points[j].y * rd_m_per_in, SI.Points[j].y, 1e-6 * SI.Points[16].y);
        EXPECT_NEAR(US.Points[j].p / rd_lb_in_per_kN_m, SI.Points[j].p, 1e-6 * SI.Points[16].p);
    }
}

TEST(PY_LiqSand, Moduli_Of_The_Nodes) {
    // z = 1 m: no resistance at no deflection (zero initial slope); at 0.05 m
    // p = 3.4317353 kN/m, with pm = 0.8 and ym = 1.5 at Y = 0.075 m:
    // Es = 0.8 x 3.4317353 / 0.075.
    Liquefied_Sand(i_SI, {1.0});
    Compute_PY_LiqSand(1);
    EXPECT_EQ(S.Es(1), 0.0);
    soil_test::Set_Multipliers(0.8, 1.5, 0.0, 20.0);
    S.Y(1) = 0.075;
    Compute_PY_LiqSand(1);
    EXPECT_NEAR(S.Es(1), 0.8 * 3.4317352781548514 / 0.075, rd_Rel * 36.6);
}

// A whole run in SI units: a 0.6 m steel pipe pile, 18 m long, through 4 m
// of liquefied sand (gamma' = 9 kN/m3) into sand (Reese et al., phi = 35
// degrees, k = 24430 kN/m3), 50 kN of head shear and 200 kN of axial load,
// with printed curves at 1 and 3 m.
constexpr std::string_view Liquefied_Sand_Pile =
    "ZIRUVU8\n"
    "TITLE\nPipe pile through liquefied sand\n\n\n\n\n"
    "OPTIONS\nUnits SI\nUseLRFD NO\nLoading STATIC\n"
    "NumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n2.54\n"
    "ConvergenceTolerance\n2.54e-07\nPrintPYCurves YES\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
    "END OPTIONS\n"
    "LOADING\n1\n1  1  50.0  0.0  200.0  1\n"
    "SECTIONS\n1\n1\n4\n18.0\n0.0\n609.6\n12.7\n248211.26\n199947961.5\n"
    "SOIL LAYERS\n2\n7  0.0  4.0\n9.0\n9.0\n5  4.0  22.0\n9.5  35.0  24430.0\n9.5  35.0  24430.0\n"
    "DEPTHS OF PRINTED P-Y CURVES\n2\n1  1.0\n2  3.0\n"
    "END\n";

TEST(PY_LiqSand, Whole_Pile_Converges_And_Its_Soil_Reactions_Balance_The_Head_Load) {
    ketra_test::Run_Folder D("liquefied_sand_pile");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, Liquefied_Sand_Pile);
    EXPECT_EQ(D.Run(), 0);
    ASSERT_TRUE(S.b_Head_Results_Stored(1));
    EXPECT_NEAR(S.Sum_V_Top(1), 50.0, 1e-9);
    double rd_Sum = 0.0;
    double rd_Liquefied = 0.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        const double rd_Share = S.p_All(i, 1) * S.rd_Increment * (i == 1 || i == S.Num_Nodes ? 0.5 : 1.0);
        rd_Sum += rd_Share;
        if (S.X_Vert_bph(i) < 4.0) rd_Liquefied += rd_Share;
    }
    EXPECT_NEAR(rd_Sum, -50.0, 1e-6 * 50.0);
    EXPECT_LT(rd_Liquefied, 0.0);  // the liquefied layer carries some of it
    const auto R = D.Lines(ketra_test::Run_Folder::Report);
    EXPECT_EQ(std::count(R.begin(), R.end(), "p-y Curve Computed Using Liquefied Sand Criteria"), 2);
}

}  // namespace
