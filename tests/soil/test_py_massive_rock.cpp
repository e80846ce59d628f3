// Massive rock p-y curves after Liang, Yang and Nusairat (2009): the
// Hoek-Brown constants, the equivalent Mohr-Coulomb parameters, the shallow
// and deep ultimate resistances and the hyperbola at a shallow depth (the
// wedge governs) and a deep one (flow around governs), against hand
// computation; the printed points lie on p/p_u = t/(1 + t).
#include "soil/py_massive_rock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

namespace {

// The reference width of K_i is one foot in both unit systems: the same
// socket in SI units (b = 0.9144 m, Em and K_i in kPa, EI in kN-m^2) gives
// the US customary K_i = 220677.553 psi times 6.894757293 kPa/psi.
TEST(PY_Massive_Rock, Initial_Modulus_In_Both_Unit_Systems) {
    constexpr double kPa_per_psi = 6.894757293168361;
    constexpr double kN_m2_per_lb_in2 = 4.4482216152605e-3 * 0.0254 * 0.0254;
    const double Em = fn_Em_Computed_MassRock(1.0e6, 50.0);
    const double K_US = fn_K_i_MassRock(36.0, Em, 0.25, 3.3e11, 1);
    const double K_SI = fn_K_i_MassRock(36.0 * 0.0254, Em * kPa_per_psi, 0.25, 3.3e11 * kN_m2_per_lb_in2, 2);
    EXPECT_NEAR(K_US, 220677.55274818972, 1e-6 * 220677.55274818972);
    EXPECT_NEAR(K_SI, K_US * kPa_per_psi, 1e-9 * K_US * kPa_per_psi);
}

}  // namespace

// ---- the generator: printed curves, moduli, errors and a whole pile ----
#include "soil/py_node_cache.h"
#include "soil/rock_socket_run.h"
#include "soil/test_soil_profile.h"

#include <limits>
#include <string>

namespace {

constexpr int MassRock = 16;

// One massive rock layer from the ground surface at the pile head to 600 in
// (so H = z = x): gamma' 0.05 pci, qu 2000 psi, mi 10, GSI 50, nu 0.25,
// Ei 1e6 psi, Em computed; a 36-in pile of EI 3.3e11 lb-in^2.
void US_Massive_Rock(std::initializer_list<double> depths) {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(MassRock, 0.0, 600.0, {0.05}, {0.05});
    for (int k = 1; k <= 2; ++k) {
        S.rd_qu_Rock(k) = 2000.0;
        S.rd_HB_mi(k) = 10.0;
        S.rd_GSI(k) = 50.0;
        S.rd_Poisson(k) = 0.25;
        S.rd_Ei(k) = 1.0e6;
        S.rd_Em(k) = 0.0;
    }
    soil_test::Set_Pile(600.0, 36.0);
    soil_test::Set_Nodes(depths);
    S.Num_Sections = 1;
    S.i_First_Node_of_Section(1) = 1;
    for (int i = 1; i <= S.Num_Nodes; ++i) S.EI_Initial(i) = 3.3e11;
}

// Printed curves at H = z = 4 in (sigma3s = 0.05 x 4/3, sigma3d = 0.2 psi:
// p_us = 7820.16325 < p_ud = 9413.80563, the wedge governs) and at
// H = z = 120 in (sigma3s = 2, sigma3d = 6 psi: p_ud = 11320.0194 < p_us =
// 126502.342, flow around governs); K_i = 220677.553 lb/in^2. Point j is
// (1.2 y_j, 0.8 p(y_j)) at y_j = (p_u/K_i) t_j, p = p_u t/(1 + t).
TEST(PY_Massive_Rock, Printed_Points_At_A_Shallow_And_A_Deep_Depth) {
    struct Case {
        double H;
        int j;
        double y, p;
    };
    const Case Cases[] = {
        {4.0, 1, 0.0, 0.0},
        {4.0, 2, 0.004724941074917616, 625.6130599753324},
        {4.0, 3, 0.010631117418564637, 1251.2261199506647},
        {4.0, 4, 0.018224772717539375, 1876.8391799259969},
        {4.0, 5, 0.028349646449505696, 2502.4522399013294},
        {4.0, 6, 0.04252446967425855, 3128.065299876662},
        {4.0, 7, 0.0637867045113878, 3753.6783598519937},
        {4.0, 8, 0.09922376257326992, 4379.2914198273265},
        {4.0, 9, 0.1700978786970342, 5004.904479802659},
        {4.0, 10, 0.24097199482079837, 5317.711009790325},
        {4.0, 11, 0.3827202270683268, 5630.517539777992},
        {4.0, 12, 0.4577634088464308, 5724.359498774292},
        {4.0, 13, 0.5649679542437211, 5818.201457770592},
        {4.0, 14, 0.6662166915633841, 5880.762763768124},
        {4.0, 15, 0.8079649238109133, 5943.324069765658},
        {4.0, 16, 1.0205872721822034, 6005.8853757631905},
        {4.0, 17, 1.224704726618644, 6046.193331305225},
        {120.0, 1, 0.0, 0.0},
        {120.0, 2, 0.0068395534479241205, 905.6015500670028},
        {120.0, 3, 0.015388995257829271, 1811.2031001340056},
        {120.0, 4, 0.026381134727707322, 2716.8046502010084},
        {120.0, 5, 0.041037320687544725, 3622.406200268011},
        {120.0, 6, 0.061555981031317084, 4528.007750335014},
        {120.0, 7, 0.0923339715469756, 5433.609300402017},
        {120.0, 8, 0.1436306224064065, 6339.2108504690195},
        {120.0, 9, 0.24622392412526833, 7244.812400536022},
        {120.0, 10, 0.34881722584413005, 7697.613175569524},
        {120.0, 11, 0.5540038292818535, 8150.413950603026},
        {120.0, 12, 0.6626320311018259, 8286.254183113078},
        {120.0, 13, 0.8178151765589277, 8422.094415623127},
        {120.0, 14, 0.9643770361573013, 8512.654570629826},
        {120.0, 15, 1.169563639595026, 8603.214725636528},
        {120.0, 16, 1.4773435447516075, 8693.774880643226},
        {120.0, 17, 1.7728122537019289, 8752.12236306365},
    };
    for (const double H : {4.0, 120.0}) {
        US_Massive_Rock({H});
        soil_test::Set_Multipliers(0.8, 1.2, 0.0, 600.0);
        S.i_PrintPYCurves = 1;
        S.X_Vert_PY(1) = H;
        Compute_PY_MassRock(1);
        ASSERT_EQ(S.IERR, 0);
        const PY_Printed_Curve& R = S.PY_Printed(1);
        EXPECT_EQ(R.Form, PY_Printed_Form::Massive_Rock);
        EXPECT_EQ(R.Massive_Rock.p_u, H == 4.0 ? R.Massive_Rock.p_us : R.Massive_Rock.p_ud);
        for (const Case& C : Cases) {
            if (C.H != H) continue;
            SCOPED_TRACE("H = " + std::to_string(H) + ", point " + std::to_string(C.j));
            const PY_Printed_Point& Q = R.Points[static_cast<std::size_t>(C.j - 1)];
            EXPECT_NEAR(Q.y, C.y, 1e-6 * C.y);
            EXPECT_NEAR(Q.p, C.p, 1e-6 * C.p);
            // The printed points lie on p/p_u = t/(1 + t), t = y K_i / p_u.
            const double t = Q.y / 1.2 * R.Massive_Rock.K_i / R.Massive_Rock.p_u;
            EXPECT_NEAR(Q.p / 0.8 / R.Massive_Rock.p_u, t / (1.0 + t), 1e-12);
        }
    }
}

// Moduli with pm 0.8, ym 1.2: at rest K_i / ym = 183897.961 (no
// p-multiplier); at Y = 0.01 and 0.5 in, pm p(Y/ym) / Y.
TEST(PY_Massive_Rock, Moduli_At_A_Shallow_And_A_Deep_Depth) {
    struct Case {
        double H, Y, Es;
        const char* c_Source;
    };
    const Case Cases[] = {
        {4.0, 0.0, 183897.96062349144, "at rest: K_i / ym"},
        {4.0, 0.01, 119108.87703487578, "hyperbola, p_u = p_us"},
        {4.0, 0.5, 11531.517838282238, "hyperbola, p_u = p_us"},
        {120.0, 0.0, 183897.96062349144, "at rest, deep"},
        {120.0, 0.01, 126558.47030741688, "hyperbola, p_u = p_ud"},
        {120.0, 0.5, 16126.647754758735, "hyperbola, p_u = p_ud"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_Massive_Rock({C.H});
        soil_test::Set_Multipliers(0.8, 1.2, 0.0, 600.0);
        S.Y(1) = C.Y;
        Compute_PY_MassRock(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), C.Es, 1e-6 * C.Es);
    }
}

// The initial EI of each node, EI_Initial, not its present EI: K_i =
// 220677.553 lb/in^2 for EI = 3.3e11 lb-in^2 at both depths (the rock mass
// modulus and Poisson's ratio are the same), so at rest Es = K_i / ym =
// 183897.961 with ym = 1.2. A node without EI (a section whose EI is not
// known yet) has K_i = 0 and no resistance; a node whose EI_Initial is not
// a number takes the EI of the node before it (none before the first).
TEST(PY_Massive_Rock, Initial_EI_Of_The_Nodes) {
    constexpr double EI = 3.3e11;
    constexpr double K = 183897.96062349144;
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double EI1, EI2;  // EI_Initial of the nodes at 120 and 240 in
        double Y;         // deflection of both nodes, in
        double Es1, Es2;
        const char* c_Source;
    };
    const Case Cases[] = {
        {EI, EI, 0.0, K, K, "K_i / ym at both nodes"},
        {0.0, EI, 0.0, 0.0, K, "no EI yet at node 1: K_i = 0"},
        {0.0, 0.0, 0.5, 0.0, 0.0, "no EI yet, deflected: no resistance"},
        {EI, NaN, 0.0, K, K, "node 2 takes the EI of node 1"},
        {NaN, EI, 0.0, 0.0, K, "node 1 has no node before it"},
        {0.0, NaN, 0.0, 0.0, 0.0, "node 2 takes the zero EI of node 1"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_Massive_Rock({120.0, 240.0});
        soil_test::Set_Multipliers(0.8, 1.2, 0.0, 600.0);
        S.EI_Initial(1) = C.EI1;
        S.EI_Initial(2) = C.EI2;
        S.EI(1) = S.EI(2) = 1.0e10;  // cracked: not the EI of the curve
        S.Y(1) = S.Y(2) = C.Y;
        Compute_PY_MassRock(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), C.Es1, 1e-9 * C.Es1);
        EXPECT_NEAR(S.Es(2), C.Es2, 1e-9 * C.Es2);
    }
}

// The curves of a load case are first made before the nodal EI of a
// nonlinear section is known (EI_Initial 0: K_i = 0), then kept for the
// passes of the case; once the section's EI is set they are made again
// with it and equal curves made with that EI from the start (Es at rest
// and at Y = 0.01 in of the deep node, as in Moduli_At_A_Shallow_And_A_Deep_Depth).
TEST(PY_Massive_Rock, Curves_Made_Again_With_The_Section_EI) {
    US_Massive_Rock({120.0});
    soil_test::Set_Multipliers(0.8, 1.2, 0.0, 600.0);
    Start_PY_Node_Set_Up();
    S.EI_Initial(1) = 0.0;
    Compute_PY_MassRock(1);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Es(1), 0.0);
    S.EI_Initial(1) = 3.3e11;
    Compute_PY_MassRock(1);
    EXPECT_NEAR(S.Es(1), 183897.96062349144, 1e-9 * 183897.96062349144);
    S.Y(1) = 0.01;
    Compute_PY_MassRock(1);
    EXPECT_NEAR(S.Es(1), 126558.47030741688, 1e-6 * 126558.47030741688);
    ASSERT_EQ(S.IERR, 0);
}

// No strength and no rock mass modulus are input errors, never a modulus
// that is not a number; an initial EI below zero gives no finite modulus.
TEST(PY_Massive_Rock, Unusable_Input_Is_Refused) {
    struct Case {
        std::function<void()> Spoil;
        int i_IERR;
        const char* c_Title;
    };
    const Case Cases[] = {
        {[] { S.rd_qu_Rock(1) = S.rd_qu_Rock(2) = 0.0; }, 189, "**** Input Data Error No. 89 ****"},
        {[] { S.rd_Ei(1) = S.rd_Ei(2) = 0.0; }, 189, "**** Input Data Error No. 89 ****"},
        {[] { S.EI_Initial(1) = -3.3e11; }, 256, "**** Runtime Error No. 56 ****"},
        {[] { S.rd_Poisson(1) = S.rd_Poisson(2) = 0.6; }, 186, "***** Input Error No. 86 *****"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Title);
        US_Massive_Rock({120.0});
        C.Spoil();
        soil_test::Captured_Files F("massive_rock_refused");
        Compute_PY_MassRock(1);
        F.Close();
        EXPECT_EQ(S.IERR, C.i_IERR);
        EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), C.c_Title));
    }
}

// A shaft socketed 30 ft into massive rock (sandstone, mi 17; GSI 50;
// Ei/qu = 150, 299 at the interface, where the strength is (2 c + qu)/2) under
// 10 ft of soft clay converges and balances the head shear. With Ei = 1e6
// psi (Ei/qu = 500, 997 at the interface) the rock warns (-331) at each of
// its 76 nodes, from 10 ft down, every time its curves are made: with n
// passes 76 (101 + n) times.
TEST(PY_Massive_Rock, Whole_Pile_Socket_Balances_The_Head_Shear) {
    struct Case {
        const char* c_Point;  // the rock's property line, top and bottom
        int i_Status;
    };
    const Case Cases[] = {
        {"150.0 2000.0 10 0.25 50.0 300000.0 0.0", 0},
        {"150.0 2000.0 10 0.25 50.0 1000000.0 0.0", -331},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Point);
        ketra_test::Run_Folder D("massive_rock_socket");
        D.Write_Standard_Names();
        D.Write(ketra_test::Run_Folder::Input, rock_test::fn_Socket_Input(MassRock, C.c_Point, C.c_Point));
        const int i_Status = D.Run();
        EXPECT_EQ(i_Status, C.i_Status);
        EXPECT_EQ(S.IERR, 0);
        EXPECT_NEAR(rock_test::fn_Sum_Of_Soil_Reactions(), -50000.0, 1e-6 * 50000.0);
        if (C.i_Status == 0) continue;
        const int Num_Rock_Nodes = S.i_BottomNodeInLayer(2) - S.i_TopNodeInLayer(2) + 1;
        ASSERT_EQ(Num_Rock_Nodes, 76);
        rock_test::Expect_Rock_Warning_Count(D, 331, Num_Rock_Nodes);
    }
}

}  // namespace
