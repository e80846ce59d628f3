// Sand p-y curves after Reese, Cox and Koop (1974): points of the static and
// cyclic curves against hand computation with the tabulated A and B, the
// default modulus, the ground surface, the friction-angle checks, the
// unstable slope and the printed curve computed into the state.
#include "soil/py_sand.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int Sand = 5;

// One sand layer from the pile head to 600 in: phi = 35 degrees,
// gamma' = 0.03 pci, k = 90 pci; a 24-in pile; nodes at the given depths.
void US_Sand(std::initializer_list<double> depths, double phi = 35.0, double k = 90.0) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.03, 0.0, phi, 0.0};
    soil_test::Add_Layer(Sand, 0.0, 600.0, P, P);
    S.rd_k_Top(1) = k;
    S.rd_k_Bot(1) = k;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes(depths);
}

// Hand computation at z = 60 in (z/b = 2.5, a table point):
//   alpha = 17.5, beta = 62.5 degrees, K0 = 0.4, Ka = tan^2(27.5) = 0.27099
//   Pst = g' z [K0 z tan(phi) sin(beta) / (tan(beta - phi) cos(alpha))
//         + tan(beta)/tan(beta - phi) (b + z tan(beta) tan(alpha))
//         + K0 z tan(beta)(tan(phi) sin(beta) - tan(alpha)) - Ka b] = 468.517 lb/in
//   Psd = (K0 tan(phi) tan^4(beta) + Ka (tan^8(beta) - 1)) b g' z = 2323.88 lb/in
//   Ps = 468.517; ym = b/60 = 0.4; yu = 3b/80 = 0.9; kx = k z = 5400 lb/in^2
//   static A = 1.23, B = 0.86: pu = 576.276, pm = 402.925, m = 346.703,
//     n = pm/(m ym) = 2.90541, C = pm / ym^(1/n) = 552.318, yk = (C/kx)^(n/(n-1)) = 0.030911
//   cyclic A = 0.98, B = 0.77: pu = 459.147, pm = 360.758, m = 196.777,
//     n = 4.58333, C = 440.595, yk = 0.040543
TEST(PY_Sand, Points_Of_The_Static_And_Cyclic_Curves) {
    struct Case {
        bool b_Cyclic;
        double Y, rd_Es;
        const char* c_Source;
    };
    const Case Cases[] = {
        {false, 0.001, 5400.0, "below yk: the initial line, Es = kx"},
        {false, 0.1, 2500.3635702470942, "parabola: 552.318 x 0.1^(1/2.90541) = 250.036; /0.1"},
        {false, 0.6, 787.1085706557813, "line: 402.925 + 346.703 x (0.6 - 0.4) = 472.265; /0.6"},
        {false, 1.2, 480.2299315012952, "beyond yu: pu / 1.2"},
        {true, 0.1, 2665.984015921987, "parabola: 440.595 x 0.1^(1/4.58333) = 266.598; /0.1"},
        {true, 0.6, 666.8558723611482, "line: 360.758 + 196.777 x 0.2 = 400.114; /0.6"},
        {true, 1.2, 382.62222184656036, "beyond yu: 459.147 / 1.2"},
        {true, -0.6, 666.8558723611482, "level ground: the sign of y does not matter"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_Sand({60.0});
        S.b_Cyclic = C.b_Cyclic;
        S.Y(1) = C.Y;
        Compute_PY_Sand(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), C.rd_Es, 1e-9 * C.rd_Es);
    }
}

TEST(PY_Sand, Pure_Curve_Pieces) {
    // The same curve from the pure functions.
    const Sand_Angles G = fn_Sand_Angles(35.0 * 3.141592653589793 / 180.0);
    EXPECT_NEAR(G.Ka, 0.2709900541201443, 1e-15);
    EXPECT_NEAR(G.Kp, 3.690172332142666, 1e-13);
    const double Pst = fn_pu_Wedge_Sand(G, 0.03, 60.0, 60.0, 24.0, G.Ka);
    const double Psd = fn_pu_Flow_Around_Sand(G, 0.03, 60.0, 24.0);
    EXPECT_NEAR(Pst, 468.517006342727, 1e-9);
    EXPECT_NEAR(Psd, 2323.877183214628, 1e-8);
    const Sand_Curve C = fn_Sand_Curve(1.23, 0.86, Pst, 24.0, 5400.0, 60.0);
    EXPECT_NEAR(C.yk, 0.03091104081011507, 1e-12);
    EXPECT_NEAR(C.pk, 166.9196203746214, 1e-9);
    EXPECT_EQ(C.i_Shape, 1);
    EXPECT_EQ(fn_p_Sand(C, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(fn_p_Sand(C, 5.0), C.pu);
}

TEST(PY_Sand, Multipliers_Scale_The_Curve) {
    // pm = 0.8, ym = 1.5, Y = 0.9: y = 0.6 on the curve, p = 472.265;
    // Es = 0.8 x 472.265 / (1.5 x 0.6).
    US_Sand({60.0});
    soil_test::Set_Multipliers(0.8, 1.5, 0.0, 600.0);
    S.Y(1) = 0.9;
    Compute_PY_Sand(1);
    EXPECT_NEAR(S.Es(1), 0.8 * 472.26514239346875 / 0.9, 1e-9);
    // At zero deflection kx, without the multipliers.
    S.Y(1) = 0.0;
    Compute_PY_Sand(1);
    EXPECT_DOUBLE_EQ(S.Es(1), 5400.0);
}

TEST(PY_Sand, Ground_Surface_Gives_No_Resistance) {
    US_Sand({0.0});
    for (const double Y : {0.0, 0.5}) {
        S.Y(1) = Y;
        Compute_PY_Sand(1);
        EXPECT_EQ(S.IERR, 0);
        EXPECT_EQ(S.Es(1), 0.0);
    }
}

TEST(PY_Sand, Default_Modulus_Repairs_The_Layer) {
    // k = 0: the default of Reese et al. for 35 degrees below the water table
    // (0.03 pci <= 0.045 pci): ((0.0166 x 35 - 1.55262) x 35 + 58.42955) x 35
    // - 769.18353 = 85.61622 pci; at zero deflection Es = k z = 85.61622 x 60.
    // A layer without a top value takes the default over its whole depth,
    // its bottom value ignored; the layer's input values are left as read.
    US_Sand({60.0, 120.0}, 35.0, 0.0);
    S.rd_k_Bot(1) = 50.0;
    S.Y(1) = 0.0;
    S.Y(2) = 0.0;
    Compute_PY_Sand(1);
    EXPECT_NEAR(S.Es(1), 85.61622 * 60.0, 1e-9);
    EXPECT_NEAR(S.Es(2), 85.61622 * 120.0, 1e-9);
    EXPECT_EQ(S.rd_k_Top(1), 0.0);
    EXPECT_EQ(S.rd_k_Bot(1), 50.0);
}

TEST(PY_Sand, Zero_Friction_Angle_Is_Input_Error_8) {
    US_Sand({60.0}, 0.0);
    soil_test::Captured_Files F("sand_108");
    Compute_PY_Sand(1);
    F.Close();
    EXPECT_EQ(S.IERR, 108);
    EXPECT_EQ(F.Message().front(), "**** Input Data Error No. 8 ****");
}

TEST(PY_Sand, Implausible_Friction_Angle_Is_A_Warning) {
    US_Sand({60.0, 120.0}, 19.0);
    S.Y(1) = 0.5;
    S.Y(2) = 0.5;
    soil_test::Captured_Files F("sand_302");
    Compute_PY_Sand(1);
    F.Close();
    EXPECT_EQ(S.IERR, 0);
    EXPECT_EQ(S.i_Warning_Count(302), 2);  // once per point
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Message(), "**** Warning ****"));
    EXPECT_GT(S.Es(1), 0.0);
}

TEST(PY_Sand, Unstable_Slope_Is_Input_Error_9) {
    // cos^2(theta) - cos^2(phi) < 1e-10 when the effective slope reaches phi.
    US_Sand({60.0}, 30.0);
    S.rd_Ground_Slope = 32.0 * 3.141592653589793 / 180.0;
    S.rd_Slope_Minus_Batter = S.rd_Ground_Slope;
    soil_test::Captured_Files F("sand_109");
    Compute_PY_Sand(1);
    F.Close();
    EXPECT_EQ(S.IERR, 109);
    const auto R = F.Report();
    EXPECT_EQ(R[0], "**** Input Data Error No. 9 ****");
    EXPECT_EQ(R[3], "Reese sand criteria for layer 1.");
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "In this case, the ground slope angle for layer 1 is 32.00 degrees "));
}

TEST(PY_Sand, Printed_Curve) {
    // The curve at 60 in of the hand computation above, computed into the
    // state: the generator writes no report line and no plot record.
    US_Sand({60.0});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 60.0;
    S.Es(1) = 7.0;
    soil_test::Captured_Files F("sand_print");
    Compute_PY_Sand(1);
    F.Close();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Es(1), 7.0);
    EXPECT_TRUE(F.Report().empty());
    EXPECT_TRUE(F.Plot().empty());

    const PY_Printed_Curve& R = S.PY_Printed(1);
    EXPECT_EQ(R.Form, PY_Printed_Form::Sand);
    EXPECT_EQ(R.i_Layer, 1);
    EXPECT_EQ(R.x, 60.0);
    EXPECT_EQ(R.b, 24.0);
    EXPECT_NEAR(R.Sand.Ps, 468.517006342727, 1e-9);
    EXPECT_LT(R.Sand.Ps, R.Sand.Psd);  // shallow controls
    EXPECT_EQ(R.Sand.A, 1.23);
    EXPECT_EQ(R.Sand.kx, 5400.0);
    EXPECT_EQ(R.Sand.i_Shape, 1);
    EXPECT_FALSE(R.Sand.b_True_Depth);
    EXPECT_FALSE(R.Sand.b_Default_k);
    // Point 13 at ym = 0.4 in with p = pm = B Ps = 402.925; point 15 at
    // yu = 0.9 in with p = pu = A Ps = 576.276.
    EXPECT_DOUBLE_EQ(R.Points[12].y, 0.4);
    EXPECT_NEAR(R.Points[12].p, 0.86 * 468.517006342727, 1e-9);
    EXPECT_DOUBLE_EQ(R.Points[14].y, 0.9);
    EXPECT_NEAR(R.Points[14].p, 1.23 * 468.517006342727, 1e-9);
    EXPECT_EQ(R.Points[0].y, 0.0);
    EXPECT_EQ(R.Points[0].p, 0.0);
}

}  // namespace
