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

// ---- the generator: printed curves, moduli, errors and a whole pile ----
#include "soil/py_frame.h"
#include "soil/rock_socket_run.h"
#include "soil/test_soil_profile.h"

#include <string>

namespace {

constexpr int CemSilt = 11;

// One cemented silt layer from the ground surface at the pile head to
// 600 in: c 10 psi, phi 35 degrees, gamma' 0.04 pci; k 560 pci given, or
// (k = 0) the default of the criteria; a 24-in pile.
void US_Cemented_Silt(std::initializer_list<double> depths, double k, double c = 10.0) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.04, c, 35.0, 0.0};
    soil_test::Add_Layer(CemSilt, 0.0, 600.0, P, P);
    S.rd_k_Top(1) = k;
    S.rd_k_Bot(1) = k;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes(depths);
}

// Printed curves at z = 24 and 480 in (the hand computation above), static
// with k = 560 pci given and cyclic with the default k = 200 + 60 pci, with
// pm 0.8 and ym 1.2: point j is (1.2 y_j, 0.8 p(y_j)) at the type-1
// deflections 0, yk, yk + j (ym - yk)/13, ym, yu and 1.05 yu.
TEST(PY_Cemented_Silt, Printed_Points_At_A_Shallow_And_A_Deep_Depth) {
    struct Case {
        double z;
        bool b_Cyclic;
        int j;
        double y, p;
    };
    const Case Cases[] = {
        {24, false, 1, 0.0, 0.0},
        {24, false, 2, 0.08637461727617946, 773.9165707945681},
        {24, false, 3, 0.1166534928703195, 789.4867667257702},
        {24, false, 4, 0.14693236846445953, 801.6554057575914},
        {24, false, 5, 0.1772112440585996, 811.6736170542146},
        {24, false, 6, 0.20749011965273964, 820.2046495014971},
        {24, false, 7, 0.23776899524687967, 827.6436494276652},
        {24, false, 8, 0.2680478708410197, 834.2455401037611},
        {24, false, 9, 0.2983267464351598, 840.1846039383933},
        {24, false, 10, 0.3286056220292998, 845.5853835966763},
        {24, false, 11, 0.3588844976234398, 850.540040819356},
        {24, false, 12, 0.3891633732175799, 855.1187322004095},
        {24, false, 13, 0.41944224881171993, 859.3761272501911},
        {24, false, 14, 0.44972112440586, 863.3556735590419},
        {24, false, 15, 0.48, 867.092484597398},
        {24, false, 16, 1.08, 938.9344150003399},
        {24, false, 17, 1.1340000000000001, 938.9344150003399},
        {480, false, 1, 0.0, 0.0},
        {480, false, 2, 0.11120604376124749, 19928.123042015548},
        {480, false, 3, 0.1395748096257669, 21394.62423745568},
        {480, false, 4, 0.16794357549028632, 22668.19762496304},
        {480, false, 5, 0.1963123413548058, 23801.283165950157},
        {480, false, 6, 0.2246811072193252, 24826.728768912577},
        {480, false, 7, 0.25304987308384463, 25766.62200492112},
        {480, false, 8, 0.28141863894836405, 26636.606594377175},
        {480, false, 9, 0.3097874048128834, 27448.211680061977},
        {480, false, 10, 0.3381561706774029, 28210.205516304602},
        {480, false, 11, 0.36652493654192236, 28929.429016967253},
        {480, false, 12, 0.3948937024064418, 29611.3334244546},
        {480, false, 13, 0.42326246827096115, 30260.340624342603},
        {480, false, 14, 0.4516312341354806, 30880.092452153116},
        {480, false, 15, 0.48, 31473.627945147247},
        {480, false, 16, 1.08, 19178.768394486382},
        {480, false, 17, 1.1340000000000001, 19178.768394486382},
        {24, true, 1, 0.0, 0.0},
        {24, true, 2, 0.20008555310354473, 832.3559009107463},
        {24, true, 3, 0.2216174336340413, 836.3403728388738},
        {24, true, 4, 0.24314931416453783, 839.9715986746796},
        {24, true, 5, 0.2646811946950344, 843.3083249323454},
        {24, true, 6, 0.28621307522553097, 846.3956782509539},
        {24, true, 7, 0.30774495575602756, 849.2690863791794},
        {24, true, 8, 0.3292768362865241, 851.9568803034969},
        {24, true, 9, 0.35080871681702064, 854.4820769577402},
        {24, true, 10, 0.3723405973475172, 856.8636341978071},
        {24, true, 11, 0.39387247787801377, 859.1173552662779},
        {24, true, 12, 0.4154043584085103, 861.2565541543001},
        {24, true, 13, 0.4369362389390069, 863.2925539974575},
        {24, true, 14, 0.4584681194695034, 865.235066444345},
        {24, true, 15, 0.48, 867.092484597398},
        {24, true, 16, 1.08, 816.449812346144},
        {24, true, 17, 1.1340000000000001, 816.449812346144},
        {480, true, 1, 0.0, 0.0},
        {480, true, 2, 0.3394788910384462, 28244.643734398724},
        {480, true, 3, 0.3502882071124119, 28522.674563454675},
        {480, true, 4, 0.3610975231863775, 28794.867933485075},
        {480, true, 5, 0.3719068392603432, 29061.515793682665},
        {480, true, 6, 0.3827161553343089, 29322.887506606043},
        {480, true, 7, 0.3935254714082746, 29579.23217890718},
        {480, true, 8, 0.4043347874822403, 29830.780694625482},
        {480, true, 9, 0.41514410355620596, 30077.747495885298},
        {480, true, 10, 0.4259534196301716, 30320.332148091242},
        {480, true, 11, 0.43676273570413726, 30558.720720471058},
        {480, true, 12, 0.44757205177810294, 30793.08700775049},
        {480, true, 13, 0.4583813678520687, 31023.593614611997},
        {480, true, 14, 0.46919068392603436, 31250.39292120063},
        {480, true, 15, 0.48, 31473.627945147247},
        {480, true, 16, 1.08, 19178.768394486382},
        {480, true, 17, 1.1340000000000001, 19178.768394486382},
    };
    for (const bool b_Cyclic : {false, true}) {
        for (const double z : {24.0, 480.0}) {
            US_Cemented_Silt({z}, b_Cyclic ? 0.0 : 560.0);
            S.b_Cyclic = b_Cyclic;
            soil_test::Set_Multipliers(0.8, 1.2, 0.0, 600.0);
            S.i_PrintPYCurves = 1;
            S.X_Vert_PY(1) = z;
            Compute_PY_CemSilt(1);
            ASSERT_EQ(S.IERR, 0);
            const PY_Printed_Curve& R = S.PY_Printed(1);
            EXPECT_EQ(R.Form, PY_Printed_Form::Cemented_Silt);
            EXPECT_EQ(R.Cemented_Silt.i_Type, 1);
            EXPECT_EQ(R.Cemented_Silt.k, b_Cyclic ? 260.0 : 560.0);
            for (const Case& C : Cases) {
                if (C.z != z || C.b_Cyclic != b_Cyclic) continue;
                SCOPED_TRACE("z = " + std::to_string(z) + (b_Cyclic ? " cyclic" : " static") + ", point " +
                             std::to_string(C.j));
                const PY_Printed_Point& Q = R.Points[static_cast<std::size_t>(C.j - 1)];
                EXPECT_NEAR(Q.y, C.y, 1e-6 * C.y);
                EXPECT_NEAR(Q.p, C.p, 1e-6 * C.p);
            }
        }
    }
}

// At rest the modulus is the initial slope kx = k z (no multipliers):
// 560 x 24 = 13440; beyond yu, pm Pu / |Y| = 0.8 x 1173.66802 / 1.2.
TEST(PY_Cemented_Silt, Moduli_At_Rest_And_Beyond_yu) {
    US_Cemented_Silt({24.0}, 560.0);
    soil_test::Set_Multipliers(0.8, 1.2, 0.0, 600.0);
    Compute_PY_CemSilt(1);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_DOUBLE_EQ(S.Es(1), 13440.0);
    S.Y(1) = 1.2;
    Compute_PY_CemSilt(1);
    EXPECT_NEAR(S.Es(1), 0.8 * 1173.6680187504248 / 1.2, 1e-9 * 1000.0);
}

TEST(PY_Cemented_Silt, Unusable_Input_Is_Refused) {
    struct Case {
        double c, phi, k_Bot, rd_Slope_Deg;
        int i_IERR;
        const char* c_Title;
    };
    const Case Cases[] = {
        {0.0, 35.0, 560.0, 0.0, 148, "**** Input Data Error No. 48 ****"},   // c = 0 at the first node too
        {10.0, 0.0, 560.0, 0.0, 110, "**** Input Data Error No. 10 ****"},
        {10.0, 35.0, 560.0, 40.0, 223, "**** Runtime Error No. 23 ****"},
        // k from 560 pci at the top to -5600 at the bottom: -4368 pci at 480 in gives no curve type.
        {10.0, 35.0, -5600.0, 0.0, 246, "**** Runtime Error No. 46 ****"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Title);
        US_Cemented_Silt({0.0, 480.0}, 560.0, C.c);
        S.rd_k_Bot(1) = C.k_Bot;
        S.rd_Phi(1) = S.rd_Phi(2) = C.phi;
        S.rd_Ground_Slope = S.rd_Slope_Minus_Batter = C.rd_Slope_Deg * 3.141592653589793 / 180.0;
        soil_test::Captured_Files F("cemented_silt_refused");
        Compute_PY_CemSilt(1);
        F.Close();
        EXPECT_EQ(S.IERR, C.i_IERR);
        EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), C.c_Title));
    }
}

// The frame refuses a negative modulus as it refuses one that is not a
// number: Runtime Error 56, never a soil that pushes the pile.
TEST(PY_Cemented_Silt, Negative_Modulus_Stops_The_Run) {
    US_Cemented_Silt({24.0}, 560.0);
    S.Es(1) = 100.0;
    EXPECT_TRUE(fn_Check_Usable_Modulus(1, 24.0, "cemented silt"));
    EXPECT_EQ(S.IERR, 0);
    S.Es(1) = -100.0;
    soil_test::Captured_Files F("negative_modulus");
    EXPECT_FALSE(fn_Check_Usable_Modulus(1, 24.0, "cemented silt"));
    F.Close();
    EXPECT_EQ(S.IERR, 256);
    EXPECT_TRUE(soil_test::fn_Has_Line(
        F.Report(), "The computed value of soil modulus computed in cemented silt is negative for node number 1."));
}

// A pile through 10 ft of soft clay into cemented silt (c 1440 psf,
// phi 35 degrees, k 560 pci) converges and balances the head shear.
TEST(PY_Cemented_Silt, Whole_Pile_Balances_The_Head_Shear) {
    ketra_test::Run_Folder D("cemented_silt_pile");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input,
            rock_test::fn_Socket_Input(CemSilt, "120.0 1440.0 35.0 0.0 560.0", "120.0 1440.0 35.0 0.0 560.0"));
    const int i_Status = D.Run();
    EXPECT_EQ(i_Status, 0);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_NEAR(rock_test::fn_Sum_Of_Soil_Reactions(), -50000.0, 1e-6 * 50000.0);
}

}  // namespace
