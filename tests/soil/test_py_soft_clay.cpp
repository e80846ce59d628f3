// Soft clay p-y curves after Matlock (1970): points of the static and cyclic
// curves against hand computation, the limiting modulus, the default
// epsilon-50, the sloping-ground factor and its limit, the same result in
// both unit systems, the errors, and the printed curve computed into the
// state.
#include "soil/py_soft_clay.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int SoftClay = 1;

// One soft clay layer from the ground surface at the pile head to 600 in:
// c = 800 psf (5.5556 psi), gamma' = 50 pcf (0.028935 pci), eps50 = 0.01;
// a 24-in pile 600 in long; nodes at the given depths.
void US_Soft_Clay(std::initializer_list<double> depths) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{50.0 / 1728.0, 800.0 / 144.0, 0.0, 0.01};
    soil_test::Add_Layer(SoftClay, 0.0, 600.0, P, P);
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes(depths);
    S.i_TopNodeInLayer(1) = 1;
    S.i_BottomNodeInLayer(1) = S.Num_Nodes;
}

// Hand computation at z = 120 in (flat ground, layer 1, J = 0.5):
//   Xr = max(2.5 x 24, 6 c b / (g' b + J c)) = 800 / 3.47222 = 230.4 in
//   Np = 3 + g' z / c + J z / b = 3 + 0.625 + 2.5 = 6.125 < 9
//   pu = c b Np = 133.333 x 6.125 = 816.667 lb/in;  y50 = 2.5 x 24 x 0.01 = 0.6 in
//   static: p = 0.5 pu (y / y50)^(1/3) to 8 y50, then pu
//   cyclic: p3 = 0.72112 pu = 588.919; p15 = p3 z / Xr = 306.728
TEST(PY_Soft_Clay, Points_Of_The_Static_And_Cyclic_Curves) {
    struct Case {
        bool b_Cyclic;
        double Y, rd_Es;
        const char* c_Source;
    };
    const Case Cases[] = {
        {false, 0.6, 680.5555555555554, "y = y50: p = 0.5 pu = 408.333; 408.333/0.6"},
        {false, 1.2, 428.72313503367207, "y = 2 y50: p = 408.333 x 2^(1/3) = 514.468; /1.2"},
        {false, 3.0, 232.74672607543926, "y = 5 y50: p = 408.333 x 5^(1/3) = 698.240; /3.0"},
        {false, 4.8, 170.13888888888886, "y = 8 y50: p = pu = 816.667; /4.8"},
        {false, 6.0, 136.1111111111111, "beyond 8 y50: pu / 6"},
        {false, -1.2, 428.72313503367207, "flat ground: the sign of y does not matter"},
        {true, 1.2, 428.72313503367207, "cyclic below 3 y50: the static curve"},
        {true, 1.8, 327.1769858567731, "y = 3 y50: p3 = 588.919; /1.8"},
        {true, 5.4, 82.93027766508486, "p3 + (5.4 - 1.8)(p15 - p3)/(12 x 0.6) = 447.823; /5.4"},
        {true, 9.0, 34.0809360267472, "y = 15 y50: p15 = 306.728; /9"},
        {true, 12.0, 25.560702020060408, "beyond 15 y50: p15 / 12"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_Soft_Clay({120.0});
        S.b_Cyclic = C.b_Cyclic;
        S.Y(1) = C.Y;
        Compute_PY_SoftClay(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), C.rd_Es, 1e-9 * C.rd_Es);
    }
}

TEST(PY_Soft_Clay, Limiting_Modulus_At_Zero_Deflection) {
    // Es_max = 0.5 (1e-5)^(1/3) pu / (3e-5 y50) = 0.0107722 x 816.667 / 1.8e-5,
    // without the multipliers.
    US_Soft_Clay({120.0});
    soil_test::Set_Multipliers(0.5, 2.0, 0.0, 600.0);
    S.Y(1) = 0.0;
    Compute_PY_SoftClay(1);
    EXPECT_NEAR(S.Es(1), 488737.49912760325, 1e-6);
}

TEST(PY_Soft_Clay, Multipliers_Scale_The_Curve) {
    // pm = 0.8, ym = 1.5, Y = 1.8: y = 1.2 on the curve, p = 514.468;
    // Es = 0.8 x 514.468 / (1.5 x 1.2) = 228.652.
    US_Soft_Clay({120.0});
    soil_test::Set_Multipliers(0.8, 1.5, 0.0, 600.0);
    S.Y(1) = 1.8;
    Compute_PY_SoftClay(1);
    EXPECT_NEAR(S.Es(1), 228.6523386846251, 1e-9);
}

TEST(PY_Soft_Clay, Deep_Cyclic_Curve_Keeps_Its_Plateau) {
    // z = 300 > Xr = 230.4: Np = 3 + 1.5625 + 6.25 = 10.81 > 9, pu = 9 c b = 1200;
    // beyond 3 y50 the cyclic curve stays at p3 = 0.72112 x 1200 = 865.350.
    US_Soft_Clay({300.0});
    S.b_Cyclic = true;
    S.Y(1) = 6.0;
    Compute_PY_SoftClay(1);
    EXPECT_NEAR(S.Es(1), 865.349742184445 / 6.0, 1e-9);
}

TEST(PY_Soft_Clay, Sloping_Ground_Factor) {
    // Effective slope 30 degrees: down the slope 1/(1 + tan 30) = 0.63397,
    // up the slope cos 30 cos 45 / cos 75 = 2.36603. Positive theta: positive y
    // goes down the slope: pu = 816.667 x 0.63397 = 517.746; Es at 1.2 = 271.800.
    // Negative y: Np x F = 14.49 > 9, pu = 9 c b = 1200; Es = 629.961.
    const double rd_30 = 30.0 * 3.141592653589793 / 180.0;
    struct Case {
        double Y, rd_Es;
        const char* c_Source;
    };
    const Case Cases[] = {{1.2, 271.79957642124185, "down the slope"}, {-1.2, 629.9605249474366, "up the slope"}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_Soft_Clay({120.0});
        S.rd_Slope_Minus_Batter = rd_30;
        S.Y(1) = C.Y;
        Compute_PY_SoftClay(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), C.rd_Es, 1e-8);
    }
}

TEST(PY_Soft_Clay, Slope_Of_45_Degrees_Is_Refused) {
    // cos(pi/4 + a) vanishes at 45 degrees: Input Data Error No. 89, no modulus.
    US_Soft_Clay({120.0});
    S.rd_Slope_Minus_Batter = -3.141592653589793 / 4.0;
    S.Es(1) = -1.0;
    soil_test::Captured_Files F("soft_clay_189");
    Compute_PY_SoftClay(1);
    F.Close();
    EXPECT_EQ(S.IERR, 189);
    EXPECT_EQ(S.Es(1), -1.0);
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "**** Input Data Error No. 89 ****"));
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "Ketra ended prematurely due to input error number INP00089"));
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "soft clay criteria for layer 1."));
}

TEST(PY_Soft_Clay, Same_Problem_Same_Result_In_Both_Unit_Systems) {
    // The problem of the US tests in SI units: psf -> kPa x 0.0478803,
    // pcf -> kN/m3 x 0.157087, in -> m x 0.0254. Es in kPa is Es in psi
    // times 6.894757, also the limiting modulus at zero deflection.
    const double rd_kPa_per_psf = 4.4482216152605 / 0.09290304 / 1000.0;
    const double rd_kNm3_per_pcf = 4.4482216152605 / 0.028316846592 / 1000.0;
    const double rd_kPa_per_psi = rd_kPa_per_psf * 144.0;
    for (const bool b_Cyclic : {false, true}) {
        for (const double Y_in : {0.0, 1.2, 5.4}) {
            SCOPED_TRACE(std::string(b_Cyclic ? "cyclic, y = " : "static, y = ") + std::to_string(Y_in));
            US_Soft_Clay({120.0});
            S.b_Cyclic = b_Cyclic;
            S.Y(1) = Y_in;
            Compute_PY_SoftClay(1);
            const double Es_US = S.Es(1);

            soil_test::Start(i_SI);
            const soil_test::Point_Values P{50.0 * rd_kNm3_per_pcf, 800.0 * rd_kPa_per_psf, 0.0, 0.01};
            soil_test::Add_Layer(SoftClay, 0.0, 600.0 * 0.0254, P, P);
            soil_test::Set_Pile(600.0 * 0.0254, 24.0 * 0.0254);
            soil_test::Set_Nodes({120.0 * 0.0254});
            S.b_Cyclic = b_Cyclic;
            S.Y(1) = Y_in * 0.0254;
            Compute_PY_SoftClay(1);
            EXPECT_NEAR(S.Es(1) / (Es_US * rd_kPa_per_psi), 1.0, 1e-12);
        }
    }
}

TEST(PY_Soft_Clay, Default_Epsilon_50) {
    struct Case {
        int i_Units;
        double c, rd_Eps50;
        const char* c_Source;
    };
    const Case Cases[] = {
        {i_USCS, 6.944444444444445, 0.005, "1000 psf"},
        {i_USCS, 6.94, 0.01, "just below 1000 psf"},
        {i_USCS, 3.0, 0.02, "below 500 psf"},
        {i_USCS, 28.0, 0.004, "above 4000 psf"},
        {i_SI, 47.88025898033334, 0.005, "1000 psf in kPa"},
        {i_SI, 47.8, 0.01, "just below 1000 psf in kPa"},
        {i_SI, 191.6, 0.004, "above 4000 psf in kPa"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_EQ(fn_Default_Eps50_SoftClay(C.c, C.i_Units), C.rd_Eps50);
    }
}

TEST(PY_Soft_Clay, Zero_Cohesion) {
    // At the top node of the layer a zero strength passes: pu = 0, Es = 0.
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.03, 0.0, 0.0, 0.01};
    soil_test::Add_Layer(SoftClay, 0.0, 600.0, P, P);
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({60.0, 120.0});
    S.i_TopNodeInLayer(1) = 1;
    S.i_BottomNodeInLayer(1) = 2;
    S.Es(1) = -1.0;
    S.Y(1) = 1.0;
    S.Y(2) = 1.0;
    soil_test::Captured_Files F("soft_clay_112");
    Compute_PY_SoftClay(1);
    F.Close();
    EXPECT_EQ(S.Es(1), 0.0);  // computed at the top node
    EXPECT_EQ(S.IERR, 112);
    const auto M = F.Message();
    ASSERT_GE(M.size(), 5u);
    EXPECT_EQ(M[0], "**** Input Data Error No. 12 ****");
    EXPECT_EQ(M[4], "p-y curve using the Matlock soft clay criteria.");
    const auto R = F.Report();
    EXPECT_EQ(R[0], "**** Input Data Error No. 12 ****");
    EXPECT_EQ(R[4], "p-y curve using the soft clay criteria.");
}

TEST(PY_Soft_Clay, Modulus_That_Is_Not_A_Number_Stops_The_Run) {
    // A y-multiplier of 0: y = |Y| / 0 is infinite and p / (0 x y) is not a number.
    US_Soft_Clay({120.0});
    soil_test::Set_Multipliers(1.0, 0.0, 0.0, 600.0);
    S.Y(1) = 1.0;
    soil_test::Captured_Files F("soft_clay_234");
    Compute_PY_SoftClay(1);
    F.Close();
    EXPECT_EQ(S.IERR, 234);
    const auto R = F.Report();
    ASSERT_GE(R.size(), 3u);
    EXPECT_EQ(R[0], "**** Runtime Error No. 34 ****");
    EXPECT_EQ(R[2], "The computed value of soil modulus computed in soft clay is not-a-number for node number 1");
}

TEST(PY_Soft_Clay, Printed_Curve) {
    // The curve at 120 in of the hand computation above, computed into the
    // state: print mode gives no modulus and writes no report line and no
    // plot record.
    US_Soft_Clay({120.0});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 120.0;
    S.Es(1) = 7.0;
    soil_test::Captured_Files F("soft_clay_print");
    Compute_PY_SoftClay(1);
    F.Close();
    EXPECT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Es(1), 7.0);  // print mode stores nothing
    EXPECT_TRUE(F.Report().empty());
    EXPECT_TRUE(F.Plot().empty());

    const PY_Printed_Curve& R = S.PY_Printed(1);
    EXPECT_EQ(R.Form, PY_Printed_Form::Soft_Clay);
    EXPECT_EQ(R.i_Layer, 1);
    EXPECT_EQ(R.x, 120.0);
    EXPECT_DOUBLE_EQ(R.Soft_Clay.y50, 0.6);
    EXPECT_NEAR(R.Soft_Clay.Xr, 230.4, 1e-9);
    EXPECT_NEAR(R.Soft_Clay.pu_s, 816.6666666666666, 1e-9);
    EXPECT_NEAR(R.Soft_Clay.pu_d, 9.0 * 800.0 / 144.0 * 24.0, 1e-9);
    EXPECT_NEAR(R.Soft_Clay.c * 144.0, 800.0, 1e-9);
    EXPECT_EQ(R.Soft_Clay.F, 1.0);
    // Point 16: y = 8 y50 = 4.8 in, p = pu; point 17: 8.5 y50 on the plateau.
    EXPECT_DOUBLE_EQ(R.Points[15].y, 4.8);
    EXPECT_NEAR(R.Points[15].p, 816.6666666666666, 1e-9);
    EXPECT_DOUBLE_EQ(R.Points[16].y, 5.1);
    EXPECT_NEAR(R.Points[16].p, 816.6666666666666, 1e-9);
    EXPECT_EQ(R.Points[0].y, 0.0);
    EXPECT_EQ(R.Points[0].p, 0.0);
}

TEST(PY_Soft_Clay, Printed_Curve_SI_Labels) {
    // Cyclic loading in SI: the points follow the cyclic curve, y up to
    // 16 y50 with y50 = 2.5 x 0.6 x 0.01 = 0.015 m, and the plateau p3.
    soil_test::Start(i_SI);
    const soil_test::Point_Values P{7.85, 38.3, 0.0, 0.01};
    soil_test::Add_Layer(SoftClay, 0.0, 15.0, P, P);
    soil_test::Set_Pile(15.0, 0.6);
    soil_test::Set_Nodes({3.0});
    S.b_Cyclic = true;
    S.rd_Num_Cycles = 100.0;
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 3.0;
    soil_test::Captured_Files F("soft_clay_print_si");
    Compute_PY_SoftClay(1);
    F.Close();
    EXPECT_EQ(S.IERR, 0);
    EXPECT_TRUE(F.Report().empty());
    const PY_Printed_Curve& R = S.PY_Printed(1);
    EXPECT_EQ(R.Form, PY_Printed_Form::Soft_Clay);
    EXPECT_DOUBLE_EQ(R.Soft_Clay.y50, 0.015);
    EXPECT_DOUBLE_EQ(R.Points[14].y, 3.0 * 0.015);
    EXPECT_NEAR(R.Points[14].p, R.Soft_Clay.p3, 1e-9);
    EXPECT_DOUBLE_EQ(R.Points[16].y, 16.0 * 0.015);
}

}  // namespace
