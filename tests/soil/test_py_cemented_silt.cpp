// Cemented silt (c-phi soil) p-y curves: points of the static and cyclic
// curves at a shallow and a deep depth against hand computation from the
// published formulas, the three curve types, the default modulus, the
// guarded line intersection and the flat curve without friction.
#include "soil/py_cemented_silt.h"
#include "soil/py_sand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double rd_Relative = 1e-6;

// The curve of a c-phi soil with c = 10 psi, phi = 35 degrees,
// gamma' = 0.04 pci, b = 24 in, on level ground, at the depth z (= z_e) with
// the subgrade modulus k, assembled from the pure pieces.
Cem_Silt_Curve fn_Curve(double z, double k, bool b_Cyclic, double c = 10.0, double rd_Gamma = 0.04) {
    const double b = 24.0;
    const Sand_Angles G = fn_Sand_Angles(35.0 * std::numbers::pi / 180.0);
    const double Pst = fn_pu_Wedge_Sand(G, rd_Gamma, z, z, b, G.Ka);
    const double Psd = fn_pu_Flow_Around_Sand(G, rd_Gamma, z, b);
    double A = 0.0;
    double B = 0.0;
    Compute_Sand_Table_A_B(z, b, b_Cyclic, A, B);
    const double Puc = fn_pu_Cohesive_CemSilt(c, b, fn_Np_CemSilt(c, rd_Gamma, z, z, b));
    return fn_Cem_Silt_Curve(std::min(Pst, Psd), Puc, A, b, k * z);
}

// Hand computation (alpha = 17.5, beta = 62.5 degrees, K0 = 0.4,
// Ka = tan^2(27.5) = 0.270990; ym = b/60 = 0.4 in, yu = 3b/80 = 0.9 in):
// z = 24 in (z/b = 1): Pst = g z [z K0 tan(phi) sin(beta)/(cos(alpha) tan(beta-phi)) - Ka b
//     + (z tan(alpha) tan(beta) + b) tan(beta)/tan(beta-phi) + z K0 tan(beta)(tan(phi) sin(beta) - tan(alpha))]
//     = 147.21707 lb/in < Psd = g b z [K0 tan(phi) tan^4(beta) + Ka (tan^8(beta) - 1)] = 1239.4012;
//   Np = 3 + 0.5 x 1 + 0.04 x 24/10 = 3.596, Pu,c = 10 x 24 x 3.596 = 863.04;
//   Pm = 1.5 x 147.21707 + 863.04 = 1083.86561.
//   static A = 2.11: Pu = 1173.66802, m = (Pu - Pm)/0.5 = 179.604826, n = Pm/(|m| ym) = 15.0868107,
//     C = Pm / ym^(1/n) = 1151.73381; k = 560 pci, kx = 13440: yk = (C/kx)^(n/(n-1)) = 0.0719788 (type 1)
//   cyclic A = 1.07: Pu = 1020.56227, m = -126.606681, n = 21.4022199, C = 1131.27668;
//     k = 260 pci, kx = 6240: yk = 0.166737958 (type 1)
// z = 480 in (z/b = 20): Psd = 24788.0233 < Pst = 28951.2035 (flow governs);
//   Np = 3 + 10 + 1.92 > 9: Pu,c = 9 c b = 2160; Pm = 39342.0349; A = 0.88: Pu = 23973.4605,
//   m = -30737.1489, n = 3.19987673, C = 52386.3166;
//   static kx = 560 x 480 = 268800: yk = 0.0926717031; cyclic kx = 124800: yk = 0.282899076
TEST(PY_Cemented_Silt, Points_At_A_Shallow_And_A_Deep_Depth) {
    struct Case {
        double z, k;
        bool b_Cyclic;
        double y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        {24, 560, false, 0.035989423865074775, 483.697856746605, "initial line: 13440 x y"},
        {24, 560, false, 0.2359894238650748, 1046.6115299923836, "parabola: 1151.73381 y^(1/15.0868107)"},
        {24, 560, false, 0.4, 1083.8656057467474, "at ym: Pm"},
        {24, 560, false, 0.6, 1119.7865709482185, "line: Pm + 179.604826 (0.6 - 0.4)"},
        {24, 560, false, 1.2, 1173.6680187504248, "beyond yu: Pu"},
        {24, 260, true, 0.08336898045981031, 520.2224380692163, "initial line: 6240 y"},
        {24, 260, true, 0.2833689804598103, 1066.54816909366, "parabola: 1131.27668 y^(1/21.4022199)"},
        {24, 260, true, 0.6, 1058.5442696211203, "line: Pm - 126.606681 (0.6 - 0.4)"},
        {24, 260, true, 1.2, 1020.5622654326799, "beyond yu: Pu"},
        {480, 560, false, 0.046335851567186455, 12455.07690125972, "initial line: 268800 y"},
        {480, 560, false, 0.24633585156718646, 33811.381820934126, "parabola: 52386.3166 y^(1/3.19987673)"},
        {480, 560, false, 0.6, 33194.60515610363, "line: Pm - 30737.1489 x 0.2"},
        {480, 560, false, 1.2, 23973.460493107978, "beyond yu: Pu"},
        {480, 260, true, 0.14144953793268591, 17652.9023339992, "initial line: 124800 y"},
        {480, 260, true, 0.34144953793268595, 37443.5300063298, "parabola"},
        {480, 260, true, 1.2, 23973.460493107978, "beyond yu: Pu"},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE(R.c_Source);
        const Cem_Silt_Curve C = fn_Curve(R.z, R.k, R.b_Cyclic);
        EXPECT_EQ(C.i_Type, 1);
        EXPECT_NEAR(fn_p_CemSilt(C, R.y), R.p, rd_Relative * R.p);
    }
}

// Softer initial lines at z = 24 in, static: k = 80 pci, kx = 1920:
//   ymu = (Pm - m ym)/(kx - m) = 1012.02368/1740.39517 = 0.581490739 in [ym, yu): type 2;
//   k = 40 pci, kx = 960: yur = Pu/kx = 1.22257085 >= yu: type 3.
TEST(PY_Cemented_Silt, Tri_Linear_And_Bi_Linear_Curves) {
    struct Case {
        double k;
        int i_Type;
        double y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        {80, 2, 0.29074536934681317, 558.2311091458813, "type 2, initial line 1920 y"},
        {80, 2, 0.7407453693468131, 1145.0651185210938, "type 2, kx ymu + m (y - ymu)"},
        {80, 2, 1.2, 1173.6680187504248, "type 2, beyond yu: Pu"},
        {40, 3, 0.6112854264325129, 586.8340093752124, "type 3, initial line 960 y"},
        {40, 3, 1.8338562792975388, 1173.6680187504248, "type 3, beyond yur: Pu"},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE(R.c_Source);
        const Cem_Silt_Curve C = fn_Curve(24.0, R.k, false);
        EXPECT_EQ(C.i_Type, R.i_Type);
        EXPECT_NEAR(fn_p_CemSilt(C, R.y), R.p, rd_Relative * R.p);
    }
}

TEST(PY_Cemented_Silt, Curve_Is_Continuous_Where_Its_Pieces_Join) {
    for (const bool b_Cyclic : {false, true}) {
        for (const double z : {24.0, 480.0}) {
            SCOPED_TRACE(z);
            const Cem_Silt_Curve C = fn_Curve(z, b_Cyclic ? 260.0 : 560.0, b_Cyclic);
            ASSERT_EQ(C.i_Type, 1);
            // The parabola meets the line at ym and the line meets Pu at yu;
            // at yk the initial line meets the parabola.
            EXPECT_NEAR(C.C * std::pow(C.ym, 1.0 / C.n), C.Pm, 1e-9 * C.Pm);
            EXPECT_NEAR(C.Pm + C.m * (C.yu - C.ym), C.Pu, 1e-9 * C.Pu);
            EXPECT_NEAR(C.kx * C.yk, C.C * std::pow(C.yk, 1.0 / C.n), 1e-9 * C.Pm);
        }
    }
}

// Without unit weight there is no frictional part: Pm = Pu = Pu,c and the
// curve is min(kx y, Pu). c = 10 psi, z = 24 in: Np = 3 + 0.5 = 3.5,
// Pu = 10 x 24 x 3.5 = 840 lb/in; kx = 560 x 24 = 13440.
TEST(PY_Cemented_Silt, No_Frictional_Part_Gives_The_Bi_Linear_Curve) {
    const Cem_Silt_Curve C = fn_Curve(24.0, 560.0, false, 10.0, 0.0);
    EXPECT_EQ(C.i_Type, 3);
    EXPECT_NEAR(fn_p_CemSilt(C, 0.03), 403.2, 1e-9);
    EXPECT_NEAR(fn_p_CemSilt(C, 0.5), 840.0, 1e-9);
    EXPECT_TRUE(std::isfinite(fn_p_CemSilt(C, 0.2)));
}

TEST(PY_Cemented_Silt, Line_Intersection_Of_Parallel_Lines_Is_At_Infinity) {
    EXPECT_DOUBLE_EQ(fn_Line_Intersection_Y(3.0, 0.0, 1.0, 4.0), 2.0);
    EXPECT_EQ(fn_Line_Intersection_Y(2.0, 0.0, 2.0, 5.0), std::numeric_limits<double>::infinity());
    EXPECT_EQ(fn_Line_Intersection_Y(0.0, 0.0, 0.0, 5.0), std::numeric_limits<double>::infinity());
}

// At the ground surface of the first layer kx = 0: the curve is p = 0 and
// its printed points are finite.
TEST(PY_Cemented_Silt, No_Initial_Stiffness_At_The_Ground_Surface) {
    const Cem_Silt_Curve C = fn_Curve(0.0, 560.0, false);
    EXPECT_EQ(C.i_Type, 3);
    for (const double y : fn_Printed_Deflections_CemSilt(C)) {
        EXPECT_TRUE(std::isfinite(y));
        EXPECT_EQ(fn_p_CemSilt(C, y), 0.0);
    }
}

TEST(PY_Cemented_Silt, Default_Subgrade_Modulus) {
    struct Case {
        double c, phi, gamma;
        bool b_Cyclic;
        int i_Units;
        double k;
        const char* c_Source;
    };
    const Case Cases[] = {
        {10.0, 35.0, 0.04, false, 1, 560.0, "class 2 static 500 + submerged 30-36 degrees 60"},
        {10.0, 35.0, 0.04, true, 1, 260.0, "class 2 cyclic 200 + 60"},
        {6.944444444444445, 30.0, 0.05, false, 1, 525.0, "1000 psf is class 2 (500); 30 degrees lowest class above water (25)"},
        {6.9, 36.0, 0.05, false, 1, 340.0, "below 1000 psf class 1 (250); 36 degrees middle class above water (90)"},
        {30.0, 40.0, 0.03, true, 1, 925.0, "class 4 cyclic 800 + above 36 degrees submerged 125"},
        {20.0, 40.0, 0.05, false, 1, 1225.0, "class 3 static 1000 + above 36 degrees above water 225"},
        {50.0, 25.0, 13.0, false, 2, 135723.6 + 6786.18, "SI: class 2 static + 30 degrees above water"},
        {200.0, 33.0, 10.0, true, 2, 217157.7 + 16286.83, "SI: class 4 cyclic + middle class submerged"},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE(R.c_Source);
        EXPECT_NEAR(fn_Default_k_CemSilt(R.c, R.phi, R.gamma, R.b_Cyclic, R.i_Units), R.k, 1e-9 * R.k);
    }
}

}  // namespace
