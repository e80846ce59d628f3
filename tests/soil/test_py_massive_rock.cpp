// Massive rock p-y curves after Liang, Yang and Nusairat (2009): the
// Hoek-Brown constants, the equivalent Mohr-Coulomb parameters, the shallow
// and deep ultimate resistances and the hyperbola at a shallow depth (the
// wedge governs) and a deep one (flow around governs), against hand
// computation; the printed points lie on p/p_u = t/(1 + t).
#include "soil/py_massive_rock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double rd_Relative = 1e-6;

void Expect_Relative(double v, double Expected) { EXPECT_NEAR(v, Expected, rd_Relative * std::abs(Expected)); }

TEST(PY_Massive_Rock, Hoek_Brown_Constants) {
    struct Case {
        double mi, GSI, mb, s, a;
        const char* c_Source;
    };
    const Case Cases[] = {
        {10.0, 100.0, 10.0, 1.0, 0.5, "GSI 100: mb = mi, s = 1, a = max(0.5, 0.15)"},
        {10.0, 50.0, 1.6767724875179706, 0.0038659201394728076, 0.5, "10 exp(-50/28), exp(-50/9), a = 0.5"},
        {10.0, 30.0, 0.820849986238988, 0.0004189421234483841, 0.5, "10 exp(-70/28), exp(-70/9), 0.65 - 0.15"},
        {5.0, 20.0, 0.28716309633808673, 0.00013791280933656192, 0.55, "5 exp(-80/28), exp(-80/9), 0.65 - 0.1"},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE(R.c_Source);
        const Hoek_Brown_Constants HB = fn_Hoek_Brown_Constants(R.mi, R.GSI);
        Expect_Relative(HB.mb, R.mb);
        Expect_Relative(HB.s, R.s);
        Expect_Relative(HB.a, R.a);
    }
    // Em = Ei / 100 exp(GSI / 21.7): 1e6 / 100 x exp(50 / 21.7) = 100156.359
    Expect_Relative(fn_Em_Computed_MassRock(1.0e6, 50.0), 100156.35935834446);
}

// A rock socket under 120 in of soil: qu = 2000 psi, mi = 10, GSI = 50,
// nu = 0.25, Ei = 1e6 psi (Em computed, 100156.359 psi), mean effective unit
// weight 0.05 pci, b = 36 in, EI = 3.3e11 lb-in^2.
//   mb = 1.67677249, s = 0.00386592014, a = 0.5
//   K_i = (b/12) Em exp(-2 nu) (EI/(Em b^4))^0.284 = 220677.553 lb/in^2 (both depths)
// H = 4 in (z = 124 in): sigma3s = 0.05 x 4/3 = 0.0666667 psi, sigma3d = 6.2 psi
//   sigma1 = sigma3 + qu (mb sigma3/qu + s)^a; D = sigma1 - sigma3;
//   sigma_n = sigma3 + D^2/(0.5 qu mb + 2 D); tau = (sigma_n - sigma3) sqrt(1 + qu mb/(2 D));
//   phi = pi/2 - asin(2 tau/D); c = tau - sigma_n tan(phi):
//   sigma1s = 125.315420, phis = 1.05525241 rad, cs = 16.3924692 psi
//   C1 = (cs + K0 sigma_m tan phis) H tan(beta)/cos(xi) = 288.531447; C2 = 2039.68655; C3 = 7051.44068;
//   C4 = 0.380405463; C5 = 0; p_us = 7820.16325 < p_ud = 11375.7043: the wedge governs
// H = 120 in (z = 240 in): sigma3s = 2 psi, sigma3d = 12 psi:
//   p_us = 126502.342 > p_ud = b (pi/4 sigma1d - P_active + 2 tau_max/3) = 12829.3575:
//   sigma1d = 248.021652, tau_max = 5.4194 sqrt(2000) = 242.362936
struct Depth_Case {
    double H, z, sigma3s;
    double s1s, phis, cs, C1, C2, C3, C4, C5, p_us;
    double s1d, phid, cd, P_active, p_ud;
    const char* c_Source;
};
const Depth_Case Depths[] = {
    {4.0, 124.0, 0.05 * 4.0 / 3.0, 125.31542004526771, 1.0552524072763998, 16.392469246413874, 288.53144697131006,
     2039.6865503615365, 7051.440681442495, 0.38040546269846215, 0.0, 7820.1632496916545, 196.6091893872616,
     0.9525916007759025, 21.68481602653238, 0.0, 11375.704327751322, "shallow: the wedge governs"},
    {120.0, 240.0, 2.0, 150.89852419672638, 1.014437844268326, 18.045509060818414, 9257.627071546029,
     43666.72619307544, 103271.45911596203, 362.49727927971963, 0.0, 126502.34202200445, 248.0216520964179,
     0.8951837041990385, 26.48050907782168, 0.0, 12829.357464101724, "deep: flow around governs"},
};

TEST(PY_Massive_Rock, Ultimate_Resistance_At_A_Shallow_And_A_Deep_Depth) {
    const Hoek_Brown_Constants HB = fn_Hoek_Brown_Constants(10.0, 50.0);
    for (const Depth_Case& R : Depths) {
        SCOPED_TRACE(R.c_Source);
        const Mohr_Coulomb_Equivalent Ms = fn_Equivalent_Mohr_Coulomb(R.sigma3s, 2000.0, HB);
        Expect_Relative(Ms.sigma1, R.s1s);
        Expect_Relative(Ms.phi, R.phis);
        Expect_Relative(Ms.c, R.cs);
        const Mass_Rock_Shallow W = fn_pu_Shallow_MassRock(36.0, R.H, 0.05, R.sigma3s, Ms.c, Ms.phi);
        Expect_Relative(W.C1, R.C1);
        Expect_Relative(W.C2, R.C2);
        Expect_Relative(W.C3, R.C3);
        Expect_Relative(W.C4, R.C4);
        EXPECT_EQ(W.C5, R.C5);
        Expect_Relative(W.p_us, R.p_us);
        const Mohr_Coulomb_Equivalent Md = fn_Equivalent_Mohr_Coulomb(0.05 * R.z, 2000.0, HB);
        Expect_Relative(Md.sigma1, R.s1d);
        Expect_Relative(Md.phi, R.phid);
        Expect_Relative(Md.c, R.cd);
        const Mass_Rock_Deep D = fn_pu_Deep_MassRock(36.0, Md.sigma1, 0.05 * R.z, Md.c, Md.phi, 2000.0, 1);
        EXPECT_EQ(D.P_active, R.P_active);
        Expect_Relative(D.tau_max, 242.36293594524724);
        Expect_Relative(D.p_ud, R.p_ud);
    }
}

// Weak rock mass where the active pressure and C5 are not zero: qu = 50
// psi, mi = 5, GSI = 20 (a = 0.55), gamma = 0.06 pci, b = 24 in, H = 600 in,
// z = 720 in: sigma3s = 0.06 x 200 = 12 psi, sigma3d = 43.2 psi.
//   C5 = max(0, K0 b (gamma H - 2 cs/|tan(45 - xi)| + sigma3s)) = 804.693874
//   P_active = sigma3d t^2 - 2 cd |t| with t = tan(45 - phid/2) = 25.4488200
TEST(PY_Massive_Rock, Active_Pressure_Terms) {
    const Hoek_Brown_Constants HB = fn_Hoek_Brown_Constants(5.0, 20.0);
    const Mohr_Coulomb_Equivalent Ms = fn_Equivalent_Mohr_Coulomb(12.0, 50.0, HB);
    Expect_Relative(Ms.sigma1, 23.495673937347508);
    Expect_Relative(Ms.phi, 0.2402555242698461);
    Expect_Relative(Ms.c, 1.5698140737272794);
    const Mass_Rock_Shallow W = fn_pu_Shallow_MassRock(24.0, 600.0, 0.06, 12.0, Ms.c, Ms.phi);
    Expect_Relative(W.C1, 5523.413231851151);
    Expect_Relative(W.C2, 24585.706601370897);
    Expect_Relative(W.C3, 6553.7459469331325);
    Expect_Relative(W.C4, 17609.898350528187);
    Expect_Relative(W.C5, 804.6938744126873);
    Expect_Relative(W.p_us, 23935.279670266926);
    const Mohr_Coulomb_Equivalent Md = fn_Equivalent_Mohr_Coulomb(43.2, 50.0, HB);
    const Mass_Rock_Deep D = fn_pu_Deep_MassRock(24.0, Md.sigma1, 43.2, Md.c, Md.phi, 50.0, 1);
    Expect_Relative(D.P_active, 25.448819961743986);
    Expect_Relative(D.tau_max, 38.32094489962376);
    Expect_Relative(D.p_ud, 1254.6471672190432);
    // K_i = (24/12) x 502.691345 x exp(-0.6) x (1e10/(502.691345 x 24^4))^0.284
    Expect_Relative(fn_K_i_MassRock(24.0, fn_Em_Computed_MassRock(20000.0, 20.0), 0.3, 1.0e10, 1),
                    1764.6766685055823);
}

// Points of the hyperbola p = y / (1/K_i + y/p_u), K_i = 220677.553:
// at the shallow depth p_u = 7820.16325, at the deep one p_u = 12829.3575.
TEST(PY_Massive_Rock, Points_At_A_Shallow_And_A_Deep_Depth) {
    struct Case {
        double p_u, y, p;
        const char* c_Source;
    };
    const double K_i = fn_K_i_MassRock(36.0, fn_Em_Computed_MassRock(1.0e6, 50.0), 0.25, 3.3e11, 1);
    Expect_Relative(K_i, 220677.55274818972);
    const Case Cases[] = {
        {7820.1632496916545, 0.003937450895764681, 782.0163249691655, "t = 1/9: p = 0.1 p_u"},
        {7820.1632496916545, 0.035437058061882125, 3910.081624845827, "t = 1: p = p_u / 2"},
        {7820.1632496916545, 0.8504893934851695, 7507.356719703987, "t = 24: p = 0.96 p_u"},
        {7820.1632496916545, 1.0205872721822034, 7557.74166413153, "t = 28.8: p = 28.8/29.8 p_u"},
        {12829.357464101724, 0.006459579349715546, 1282.9357464101724, "t = 1/9"},
        {12829.357464101724, 0.05813621414743991, 6414.678732050862, "t = 1"},
        {12829.357464101724, 1.3952691395385555, 12316.183165537654, "t = 24"},
        {12829.357464101724, 1.6743229674462665, 12398.84211295737, "t = 28.8"},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE(R.c_Source);
        Expect_Relative(fn_p_MassRock(K_i, R.p_u, R.y), R.p);
    }
    EXPECT_EQ(fn_p_MassRock(K_i, 7820.0, 0.0), 0.0);
}

TEST(PY_Massive_Rock, Printed_Points_Lie_On_The_Hyperbola) {
    const double K_i = 220677.55274818972;
    const double p_u = 7820.1632496916545;
    const double Ratio[17] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96,
                              28.8 / 29.8};
    const auto y = fn_Printed_Deflections_MassRock(K_i, p_u);
    for (int k = 0; k < 17; ++k) {
        SCOPED_TRACE(k + 1);
        const double t = y[static_cast<std::size_t>(k)] * K_i / p_u;
        const double p = fn_p_MassRock(K_i, p_u, y[static_cast<std::size_t>(k)]);
        EXPECT_NEAR(p / p_u, t / (1.0 + t), 1e-12);
        EXPECT_NEAR(p / p_u, Ratio[k], 1e-9);
    }
}

}  // namespace
