// API sand p-y curves (API RP 2A, after O'Neill and Murchison 1983): points
// of the static and cyclic curves at a shallow depth (the wedge governs) and
// a deep one (the flow-around resistance governs), the sloping-ground
// direction factor, and the printed step, against hand computation.
#include "soil/py_api_sand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double rd_Rel = 1e-6;  // relative tolerance of the hand-computed values

// phi = 35 degrees: alpha = 17.5, beta = 62.5 degrees, K0 = 0.4,
// Ka = tan^2(27.5) = 0.2709901, Kp = tan^2(62.5) = 3.6901723;
// C1 = tan(beta)(Kp tan(alpha) + K0 (tan(phi) sin(beta)(1/cos(alpha) + 1) - tan(alpha))) = 2.9704475
// C2 = Kp - Ka = 3.4191823; C3 = Kp^2 (Kp + K0 tan(phi)) - Ka = 53.7934533
Sand_Angles fn_Phi_35() { return fn_Sand_Angles(35.0 * std::numbers::pi / 180.0); }

TEST(PY_APISand_Curve, Level_Ground_Coefficients) {
    const Sand_Angles G = fn_Phi_35();
    const API_Sand_Coefficients C = fn_API_Sand_Coefficients(G, G.Ka);
    EXPECT_NEAR(C.C1, 2.970447517890318, rd_Rel * 2.970447517890318);
    EXPECT_NEAR(C.C2, 3.4191822780225216, rd_Rel * 3.4191822780225216);
    EXPECT_NEAR(C.C3, 53.79345331515343, rd_Rel * 53.79345331515343);
}

// US customary: gamma' = 0.03 pci, b = 24 in, k = 90 pci, layer 1 (z = z_t).
TEST(PY_APISand_Curve, Points_At_Two_Depths_Static_And_Cyclic) {
    struct Case {
        double z;
        bool b_Cyclic;
        double y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        // z = 36 in: Pus = (C1 36 + C2 24) 0.03 x 36 = 204.11620; Pud = C3 24 0.03 36 = 1394.3263;
        // pu = Pus (shallow); static A = 3 - 0.8 x 36/24 = 1.8, A pu = 367.40917; k z = 3240
        {36.0, false, 0.05, 152.25844972601172, "367.40917 tanh(3240 x 0.05 / 367.40917)"},
        {36.0, false, 0.3, 363.7270202556802, "367.40917 tanh(3240 x 0.3 / 367.40917)"},
        {36.0, false, 1.5, 367.4091674530741, "367.40917 tanh(3240 x 1.5 / 367.40917)"},
        // cyclic A = 0.9: A pu = 183.70458
        {36.0, true, 0.05, 129.94255815501657, "183.70458 tanh(3240 x 0.05 / 183.70458)"},
        {36.0, true, 0.3, 183.69526525569924, "183.70458 tanh(3240 x 0.3 / 183.70458)"},
        // z = 600 in: Pus = (C1 600 + C2 24) 0.03 x 600 = 33557.920; Pud = C3 24 0.03 600 = 23238.772;
        // pu = Pud (deep); A = max(0.9, 3 - 20) = 0.9, A pu = 20914.895; k z = 54000
        {600.0, false, 0.05, 2685.100440435945, "20914.895 tanh(54000 x 0.05 / 20914.895)"},
        {600.0, false, 0.3, 13585.846910165497, "20914.895 tanh(54000 x 0.3 / 20914.895)"},
        {600.0, true, 1.5, 20896.806528492496, "20914.895 tanh(54000 x 1.5 / 20914.895)"},
    };
    const Sand_Angles G = fn_Phi_35();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        const API_Sand_Resistance R = fn_pu_APISand(G, 0.03, C.z, C.z, 24.0, 0.0, C.y);
        const API_Sand_Curve Curve{fn_A_APISand(C.z, 24.0, C.b_Cyclic), R.pu, 90.0, C.z};
        EXPECT_NEAR(fn_p_APISand(Curve, C.y), C.p, rd_Rel * C.p);
    }
}

TEST(PY_APISand_Curve, Shallow_And_Deep_Resistances) {
    const Sand_Angles G = fn_Phi_35();
    const API_Sand_Resistance Shallow = fn_pu_APISand(G, 0.03, 36.0, 36.0, 24.0, 0.0, 0.0);
    EXPECT_NEAR(Shallow.Pus, 204.1162041419193, rd_Rel * 204.1162041419193);
    EXPECT_NEAR(Shallow.Pud, 1394.3263099287767, rd_Rel * 1394.3263099287767);
    EXPECT_DOUBLE_EQ(Shallow.pu, Shallow.Pus);
    const API_Sand_Resistance Deep = fn_pu_APISand(G, 0.03, 600.0, 600.0, 24.0, 0.0, 0.0);
    EXPECT_NEAR(Deep.Pus, 33557.91993732116, rd_Rel * 33557.91993732116);
    EXPECT_NEAR(Deep.Pud, 23238.771832146278, rd_Rel * 23238.771832146278);
    EXPECT_DOUBLE_EQ(Deep.pu, Deep.Pud);
}

TEST(PY_APISand_Curve, Static_A_Falls_To_The_Cyclic_Value) {
    EXPECT_DOUBLE_EQ(fn_A_APISand(0.0, 24.0, false), 3.0);
    EXPECT_DOUBLE_EQ(fn_A_APISand(2.625 * 24.0, 24.0, false), 0.9);
    EXPECT_DOUBLE_EQ(fn_A_APISand(10.0 * 24.0, 24.0, false), 0.9);
    EXPECT_DOUBLE_EQ(fn_A_APISand(0.0, 24.0, true), 0.9);
}

// Effective slope angle 10 degrees: cos^2(10) - cos^2(35) = 0.298806;
// Ka_s = cos(10)(cos(10) - sqrt(H))/(cos(10) + sqrt(H)) = 0.2817509;
// t = tan(10) tan(62.5) = 0.3387210. The wedge of Reese, Cox and Koop with
// R: Pst = g' z [tan(b)/tan(b - phi)(b/R + z tan(b) tan(a)/R^2) - Ka_s b
//   + K0 z tan(phi) sin(b)/(cos(a) tan(b - phi)) W + K0 z tan(b)(tan(phi) sin(b) - tan(a)) W],
// D1 = t/R, W = 4 D1^3 - 3 D1^2 + 1; Psd = (K0 tan(phi) tan^4(b) + Ka (tan^8(b) - 1)) b g' z.
TEST(PY_APISand_Curve, Sloping_Ground_Follows_The_Direction_Of_Deflection) {
    struct Case {
        double z, d, Pus, Pud;
        const char* c_Source;
    };
    const double theta = 10.0 * std::numbers::pi / 180.0;
    const Case Cases[] = {
        {36.0, 0.3, 137.58634639261481, 1394.326309928777, "downslope push: R = 1 + t = 1.3387210"},
        {36.0, -0.3, 357.5197143021561, 1394.326309928777, "upslope push: R = 1 - t = 0.6612790"},
        {36.0, 0.0, 137.58634639261481, 1394.326309928777, "no deflection: the weaker side, R = 1 + t"},
        {600.0, 0.3, 21469.38831137614, 23238.77183214628, "deep, downslope: the wedge still governs"},
        {600.0, -0.3, 63450.07244666283, 23238.77183214628, "deep, upslope: the flow-around value governs"},
    };
    const Sand_Angles G = fn_Phi_35();
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        const API_Sand_Resistance R = fn_pu_APISand(G, 0.03, C.z, C.z, 24.0, theta, C.d);
        EXPECT_NEAR(R.Pus, C.Pus, rd_Rel * C.Pus);
        EXPECT_NEAR(R.Pud, C.Pud, rd_Rel * C.Pud);
        EXPECT_DOUBLE_EQ(R.pu, std::min(R.Pus, R.Pud));
    }
}

TEST(PY_APISand_Curve, Direction_Factor_Needs_No_Earlier_Point) {
    // Every call decides R from its own deflection and slope.
    const double t = 0.25;
    EXPECT_DOUBLE_EQ(fn_Direction_Factor_APISand(0.1, 0.2, t), 1.25);
    EXPECT_DOUBLE_EQ(fn_Direction_Factor_APISand(-0.1, 0.2, t), 0.75);
    EXPECT_DOUBLE_EQ(fn_Direction_Factor_APISand(0.1, -0.2, t), 0.75);
    EXPECT_DOUBLE_EQ(fn_Direction_Factor_APISand(-0.1, -0.2, t), 1.25);
    EXPECT_DOUBLE_EQ(fn_Direction_Factor_APISand(0.0, -0.2, t), 1.25);
    EXPECT_DOUBLE_EQ(fn_Direction_Factor_APISand(5e-15, 0.2, t), 1.25);
}

TEST(PY_APISand_Curve, Ground_Surface_And_No_Resistance_Give_Zero) {
    EXPECT_EQ(fn_p_APISand({3.0, 0.0, 90.0, 0.0}, 0.5), 0.0);
    EXPECT_EQ(fn_p_APISand({3.0, 100.0, 90.0, 0.0}, 0.5), 0.0);
    EXPECT_EQ(fn_p_APISand({1.8, 0.0, 90.0, 36.0}, 0.5), 0.0);  // no tanh(0/0)
    EXPECT_EQ(fn_p_APISand({1.8, 204.1, 90.0, 36.0}, 0.0), 0.0);
}

TEST(PY_APISand_Curve, Printed_Step_Reaches_Tanh_Pi) {
    // z = 36 static: step = (pi/16) 367.40917 / 3240 = 0.02226581; p(16 step) = A pu tanh(pi).
    const API_Sand_Curve C{1.8, 204.1162041419193, 90.0, 36.0};
    const double d = fn_Print_Step_APISand(C, false);
    EXPECT_NEAR(d, std::numbers::pi / 16.0 * 1.8 * 204.1162041419193 / 3240.0, 1e-15);
    EXPECT_NEAR(fn_p_APISand(C, 16.0 * d), 1.8 * 204.1162041419193 * 0.99627207622075, 1e-6);
    EXPECT_DOUBLE_EQ(fn_Print_Step_APISand({0.9, 0.0, 0.0, 0.0}, false), 0.05);
    EXPECT_DOUBLE_EQ(fn_Print_Step_APISand({0.9, 0.0, 0.0, 0.0}, true), 0.00127);
}

}  // namespace
