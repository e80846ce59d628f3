// Sand p-y curves after API RP 2A (O'Neill and Murchison 1983): points of
// the static and cyclic curves at a shallow depth (the wedge governs) and a
// deep one (the flow-around resistance governs), the sloping-ground
// direction factor, the printed curves, the moduli of the generator, its
// errors and warning, and a whole pile, against hand computation.
#include "soil/py_api_sand.h"
#include "soil/test_soil_profile.h"

#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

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

// One API sand layer from the pile head to 600 in: phi = 35 degrees,
// gamma' = 0.03 pci, k = 90 pci; a 24-in pile; nodes at the given depths.
void US_API_Sand(std::initializer_list<double> depths, double phi = 35.0, double k = 90.0) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.03, 0.0, phi, 0.0};
    soil_test::Add_Layer(6, 0.0, 600.0, P, P);
    S.rd_k_Top(1) = k;
    S.rd_k_Bot(1) = k;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes(depths);
}

// The printed points are y_j = (j - 1) d with d = (pi/16) A pu / (k z) and
// p_j = A pu tanh((j - 1) pi / 16).
TEST(PY_APISand, Printed_Points_At_Two_Depths_Static_And_Cyclic) {
    struct Case {
        double z;
        bool b_Cyclic;
        int j;
        double y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        // z = 36 in, static: A pu = 1.8 x 204.11620 = 367.40917, d = (pi/16) 367.40917 / 3240
        {36.0, false, 2, 0.02226562386843362, 71.2276159005933, "367.40917 tanh(pi/16)"},
        {36.0, false, 9, 0.17812499094746895, 336.97017607733903, "367.40917 tanh(pi/2)"},
        {36.0, false, 17, 0.3562499818949379, 366.0394940833831, "367.40917 tanh(pi)"},
        // z = 36 in, cyclic: A pu = 0.9 x 204.11620 = 183.70458
        {36.0, true, 2, 0.01113281193421681, 35.61380795029665, "183.70458 tanh(pi/16)"},
        {36.0, true, 17, 0.17812499094746895, 183.01974704169155, "183.70458 tanh(pi)"},
        // z = 600 in: the deep resistance Pud = 23238.772 governs, A = 0.9 both ways,
        // A pu = 20914.895, d = (pi/16) 20914.895 / 54000
        {600.0, false, 2, 0.07604870298575017, 4054.6568093897486, "20914.895 tanh(pi/16)"},
        {600.0, false, 9, 0.6083896238860014, 19182.144477502643, "20914.895 tanh(pi/2)"},
        {600.0, true, 17, 1.2167792477720027, 20836.92551582939, "20914.895 tanh(pi)"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_API_Sand({C.z});
        S.b_Cyclic = C.b_Cyclic;
        S.i_PrintPYCurves = 1;
        S.X_Vert_PY(1) = C.z;
        S.Es(1) = 7.0;
        Compute_PY_APISand(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_EQ(S.Es(1), 7.0);  // print mode leaves the moduli alone
        const PY_Printed_Curve& R = S.PY_Printed(1);
        ASSERT_EQ(R.Form, PY_Printed_Form::API_Sand);
        EXPECT_EQ(R.Points[0].y, 0.0);
        EXPECT_EQ(R.Points[0].p, 0.0);
        const PY_Printed_Point& Q = R.Points[static_cast<std::size_t>(C.j - 1)];
        EXPECT_NEAR(Q.y, C.y, rd_Rel * C.y);
        EXPECT_NEAR(Q.p, C.p, rd_Rel * C.p);
        // The governing resistance changes between the two depths.
        EXPECT_EQ(R.API_Sand.pu, C.z < 100.0 ? R.API_Sand.Pus : R.API_Sand.Pud);
        EXPECT_FALSE(R.API_Sand.b_Default_k);
    }
}

TEST(PY_APISand, Moduli_Of_The_Nodes) {
    struct Case {
        double Y, pm, ym, Es;
        const char* c_Source;
    };
    const Case Cases[] = {
        {0.0, 1.0, 1.0, 3240.0, "no deflection: k z = 90 x 36, without multipliers"},
        {0.0, 0.8, 1.5, 3240.0, "no deflection: k z, the multipliers do not apply"},
        {0.3, 1.0, 1.0, 363.7270202556802 / 0.3, "367.40917 tanh(3240 x 0.3 / 367.40917) / 0.3"},
        {-0.3, 1.0, 1.0, 363.7270202556802 / 0.3, "level ground: the sign does not matter"},
        {0.45, 0.8, 1.5, 0.8 * 363.7270202556802 / (1.5 * 0.3), "pm p(Y/ym) / Y"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_API_Sand({36.0});
        if (C.pm != 1.0 || C.ym != 1.0) soil_test::Set_Multipliers(C.pm, C.ym, 0.0, 600.0);
        S.Y(1) = C.Y;
        Compute_PY_APISand(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), C.Es, rd_Rel * C.Es);
    }
    // At the ground surface there is no resistance.
    US_API_Sand({0.0});
    S.Y(1) = 0.5;
    Compute_PY_APISand(1);
    EXPECT_EQ(S.Es(1), 0.0);
}

// On ground sloping at -10 degrees with no deflection, every point takes
// the weaker side, R = 1 + t, of its own: Pus = 137.58635 lb/in at 36 in.
// No earlier point leaves a factor behind (R = 0 would have put the deep
// resistance in its place).
TEST(PY_APISand, Direction_Factor_Is_Decided_At_Every_Point) {
    US_API_Sand({36.0, 36.0});
    S.rd_Ground_Slope = -10.0 * std::numbers::pi / 180.0;
    S.rd_Slope_Minus_Batter = S.rd_Ground_Slope;
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 36.0;
    S.X_Vert_PY(2) = 36.0;
    Compute_PY_APISand(1);
    ASSERT_EQ(S.IERR, 0);
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(S.PY_Printed(k).API_Sand.Pus, 137.58634639261481, rd_Rel * 137.6);
        EXPECT_NEAR(S.PY_Printed(k).API_Sand.Pud, 1394.326309928777, rd_Rel * 1394.3);
    }
    // With soil movement the node at rest in moving soil has a deflection
    // relative to the soil but none of its own: the weaker side again.
    US_API_Sand({36.0});
    S.rd_Ground_Slope = -10.0 * std::numbers::pi / 180.0;
    S.rd_Slope_Minus_Batter = S.rd_Ground_Slope;
    S.b_UseSoilMovement_ALL = true;
    S.Y_Soil_Node(1) = -0.3;
    Compute_PY_APISand(1);
    ASSERT_EQ(S.IERR, 0);
    // 1.8 x 137.58635 tanh(3240 x 0.3 / (1.8 x 137.58635)) / 0.3
    const double Apu = 1.8 * 137.58634639261481;
    EXPECT_NEAR(S.Es(1), Apu * std::tanh(3240.0 * 0.3 / Apu) / 0.3, rd_Rel * 800.0);
}

TEST(PY_APISand, Default_Modulus_Without_Writing_The_Layer) {
    // k = 0: the default of Reese et al. for 35 degrees below the water table
    // (0.03 pci <= 0.045 pci): ((0.0166 x 35 - 1.55262) x 35 + 58.42955) x 35
    // - 769.18353 = 85.61622 pci; at no deflection Es = k z = 85.61622 x 36.
    US_API_Sand({36.0}, 35.0, 0.0);
    S.rd_k_Bot(1) = 50.0;
    Compute_PY_APISand(1);
    EXPECT_NEAR(S.Es(1), 85.61622 * 36.0, 1e-9);
    EXPECT_EQ(S.rd_k_Top(1), 0.0);
    EXPECT_EQ(S.rd_k_Bot(1), 50.0);
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 36.0;
    Compute_PY_APISand(1);
    EXPECT_TRUE(S.PY_Printed(1).API_Sand.b_Default_k);
    EXPECT_NEAR(S.PY_Printed(1).API_Sand.k, 85.61622, 1e-9);
}

TEST(PY_APISand, Implausible_Friction_Angle_Is_Warning_303) {
    US_API_Sand({36.0, 72.0}, 19.0);
    S.Y(1) = 0.2;
    S.Y(2) = 0.2;
    Compute_PY_APISand(1);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_EQ(S.i_Warning_Count(303), 2);  // once per point
    EXPECT_GT(S.Es(1), 0.0);
}

TEST(PY_APISand, Unstable_Slope_Is_Input_Error_2) {
    // cos^2(theta) - cos^2(phi) < 1e-10 when the effective slope reaches phi.
    US_API_Sand({36.0}, 30.0);
    S.rd_Ground_Slope = 32.0 * std::numbers::pi / 180.0;
    S.rd_Slope_Minus_Batter = S.rd_Ground_Slope;
    soil_test::Captured_Files F("api_sand_102");
    Compute_PY_APISand(1);
    F.Close();
    EXPECT_EQ(S.IERR, 102);
    for (const auto& Lines : {F.Report(), F.Message()}) {
        EXPECT_TRUE(soil_test::fn_Has_Line(Lines, "**** Input Data Error No. 2 ****"));
        EXPECT_TRUE(soil_test::fn_Has_Line(Lines, "API criteria for sand for layer 1."));
        EXPECT_TRUE(soil_test::fn_Has_Line(Lines, "In this case, for layer 1 the ground slope angle is 32.00 degrees "));
    }
}

// A whole run: a 24-in steel pipe pile, 60 ft long, in API sand (gamma' =
// 60 pcf, phi = 35 degrees, k = 90 pci) under 10 kips of head shear and
// 50 kips of axial load, with printed curves at 3 and 50 ft.
std::string fn_API_Sand_Pile(std::string_view c_Loading, std::string_view c_Phi_Top) {
    return "ZIRUVU8\n"
           "TITLE\nPipe pile in API sand\n\n\n\n\n"
           "OPTIONS\nUnits USCS\nUseLRFD NO\nLoading " + std::string(c_Loading) + "\n" +
           "NumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100.0\n"
           "ConvergenceTolerance\n1.0E-5\nPrintPYCurves YES\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
           "END OPTIONS\n"
           "LOADING\n1\n1  1  10000.0  0.0  50000.0  1\n"
           "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
           "SOIL LAYERS\n1\n6  0.0  70.0\n60.0  " + std::string(c_Phi_Top) + "  90.0\n60.0  35.0  90.0\n" +
           "DEPTHS OF PRINTED P-Y CURVES\n2\n1  3.0\n2  50.0\n"
           "END\n";
}

// The soil reactions along the pile, trapezoidal over the nodes.
double fn_Soil_Reaction_Sum() {
    double rd_Sum = 0.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        rd_Sum += S.p_All(i, 1) * S.rd_Increment * (i == 1 || i == S.Num_Nodes ? 0.5 : 1.0);
    }
    return rd_Sum;
}

TEST(PY_APISand, Whole_Pile_Converges_And_Its_Soil_Reactions_Balance_The_Head_Load) {
    for (const char* c_Loading : {"STATIC", "CYCLIC\n100"}) {
        SCOPED_TRACE(c_Loading);
        ketra_test::Run_Folder D("api_sand_pile");
        D.Write_Standard_Names();
        D.Write(ketra_test::Run_Folder::Input, fn_API_Sand_Pile(c_Loading, "35.0"));
        EXPECT_EQ(D.Run(), 0);
        ASSERT_TRUE(S.b_Head_Results_Stored(1));
        EXPECT_NEAR(S.Sum_V_Top(1), 10000.0, 1e-6);
        EXPECT_GT(S.Y_Top_Case(1), 0.0);
        // No distributed load: the soil takes the head shear.
        EXPECT_NEAR(fn_Soil_Reaction_Sum(), -10000.0, 1e-6 * 10000.0);
        const auto R = D.Lines(ketra_test::Run_Folder::Report);
        EXPECT_TRUE(std::any_of(R.begin(), R.end(),
                                [](const std::string& c) { return c.rfind("This analysis ended normally", 0) == 0; }));
        const std::string c_Title = std::string("p-y Curve Computed Using API Sand Criteria for ") +
                                    (c_Loading[0] == 'S' ? "Static" : "Cyclic") + " Loading";
        EXPECT_EQ(std::count(R.begin(), R.end(), c_Title), 2);
    }
}

TEST(PY_APISand, Zero_Friction_Angle_Is_Input_Error_1) {
    ketra_test::Run_Folder D("api_sand_phi_0");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, fn_API_Sand_Pile("STATIC", "0.0"));
    EXPECT_EQ(D.Run(), 101);
    const auto R = D.Lines(ketra_test::Run_Folder::Report);
    EXPECT_NE(std::find(R.begin(), R.end(), "**** Input Data Error No. 1 ****"), R.end());
    EXPECT_NE(std::find(R.begin(), R.end(), "curve using the API sand criteria for layer 1."), R.end());
}

}  // namespace
