// Soil properties at a depth: interpolation, the interface rules of the
// strength, the exact-depth rules of epsilon-50, J and friction angle, the
// depth means, the coefficient functions of the published criteria, and the
// group multipliers. Expected values are worked out by hand in each row.
#include "soil/py_frame.h"
#include "soil/soil_properties.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using soil_test::Add_Layer;
using soil_test::Point_Values;

// Two layers meeting at 120 (strength 500 at the bottom of the upper, 700 at
// the top of the lower), pile 240 long.
void Two_Layers(int i_Upper, int i_Lower, double H = 500.0, double K = 700.0) {
    // Points 1 and 2 are the top and bottom of the upper layer and hold H, points 3 and 4 those of
    // the lower and hold K, with unit weight 0.03, friction angle 30 and epsilon-50 0.01; the
    // tests below index points 2 and 3 as the two sides of the interface at 120.
    soil_test::Start(i_USCS);
    Add_Layer(i_Upper, 0.0, 120.0, {0.03, H, 30.0, 0.01}, {0.03, H, 30.0, 0.01});
    Add_Layer(i_Lower, 120.0, 240.0, {0.03, K, 30.0, 0.01}, {0.03, K, 30.0, 0.01});
    soil_test::Set_Pile(240.0, 24.0);
    // 2.4 is the pile length over 100, the increment Set_Nodes would give; Set_Pile does not set
    // it.
    S.rd_Increment = 2.4;
}

// The codes of the catalogue rows these tests use.
constexpr int SoftClay = 1, StfClyAW = 3, Sand = 5, WeakRock = 8, VuggyLS = 9, Piedmont = 10, CemSilt = 11,
              ElastSG = 13, UserPY = 14, HyLiqSnd = 17;

TEST(Soil_Properties, Strength_At_Interface_By_Soil_Classes) {
    struct Case {
        int i_Upper, i_Lower;
        double H;
        double rd_Expected;
        const char* c_Source;
    };
    // The last two rows differ only in H: cemented silt takes its class from its strength, so 500
    // averages the pair like clay over clay while 0 leaves K, as for a cohesionless upper layer.
    const Case Cases[] = {
        {SoftClay, StfClyAW, 500.0, 600.0, "cohesive over cohesive: (500 + 700)/2"},
        {SoftClay, Sand, 500.0, 500.0, "cohesive over cohesionless: H"},
        {Sand, SoftClay, 500.0, 700.0, "cohesionless over cohesive: K"},
        {SoftClay, WeakRock, 500.0, 850.0, "cohesive over rock: (2 x 500 + 700)/2"},
        {WeakRock, SoftClay, 500.0, 950.0, "rock over cohesive: (500 + 2 x 700)/2"},
        {WeakRock, VuggyLS, 500.0, 600.0, "rock over rock: (500 + 700)/2"},
        {WeakRock, Sand, 500.0, 500.0, "rock over cohesionless: H"},
        {UserPY, SoftClay, 500.0, 700.0, "user input over cohesive: K"},
        {ElastSG, WeakRock, 500.0, 700.0, "elastic over rock: K"},
        {SoftClay, ElastSG, 500.0, 500.0, "cohesive over elastic: H"},
        {CemSilt, SoftClay, 500.0, 600.0, "cemented silt with strength 500 acts as a clay: (500 + 700)/2"},
        {CemSilt, SoftClay, 0.0, 700.0, "cemented silt without strength acts as a sand: K"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        // Each case rebuilds the whole state, so no strength, flag or error code carries over from
        // the previous row.
        Two_Layers(C.i_Upper, C.i_Lower, C.H);
        // At exactly 120 fn_c combines the bottom point of the upper layer with the top point of
        // the lower by their pair of classes; against rock the cohesive side counts double, e.g. 2
        // x 500 + 700 = 1700, halved to 850.
        EXPECT_DOUBLE_EQ(fn_c(120.0), C.rd_Expected);
        EXPECT_TRUE(S.b_At_Layer_Interface);
        // Every pair in this table has a rule, unlike those of the error test below, so no error
        // code is set.
        EXPECT_EQ(S.IERR, 0);
    }
}

TEST(Soil_Properties, Strength_Interface_Tolerance_And_Tip) {
    Two_Layers(SoftClay, StfClyAW);
    // Depths within 1e-6 on either side get the interface rule rather than the value inside one
    // layer; the exact-depth functions further down have no such band.
    EXPECT_DOUBLE_EQ(fn_c(120.0 + 0.5e-6), 600.0);  // within 1e-6 of the interface
    EXPECT_DOUBLE_EQ(fn_c(120.0 - 0.5e-6), 600.0);
    EXPECT_DOUBLE_EQ(fn_c(60.0), 500.0);            // inside layer 1
    // The flag follows the latest call: a depth inside a layer clears it.
    EXPECT_FALSE(S.b_At_Layer_Interface);
    // At the pile tip the value of the upper layer applies.
    S.rd_Pile_Length = 120.0;
    EXPECT_DOUBLE_EQ(fn_c(120.0), 500.0);
}

TEST(Soil_Properties, Strength_Interpolates_Between_Points) {
    soil_test::Start(i_USCS);
    // Only unit weight and strength are given; the other values of each point stay 0.
    Add_Layer(SoftClay, 0.0, 120.0, {0.03, 100.0}, {0.03, 300.0});
    S.rd_Pile_Length = 120.0;
    EXPECT_DOUBLE_EQ(fn_c(30.0), 150.0);   // 100 + 30/120 x 200
    EXPECT_DOUBLE_EQ(fn_c(120.0), 300.0);  // deepest point
}

TEST(Soil_Properties, Strength_Interface_Not_Covered_Is_Runtime_Error_30) {
    const int Lower[] = {Piedmont, HyLiqSnd};
    for (int i_Lower : Lower) {
        SCOPED_TRACE(i_Lower);
        // Soft clay over Piedmont or over HyLiqSnd has no interface rule: fn_c returns 0 and sets
        // IERR 230, which the report shows as Runtime Error No. 30.
        Two_Layers(SoftClay, i_Lower);
        soil_test::Captured_Files F("soil_props_230");
        EXPECT_EQ(fn_c(120.0), 0.0);
        EXPECT_EQ(S.IERR, 230);
        // The files are closed before reading so that all their lines are written.
        F.Close();
        EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), " ***** Runtime Error No. 30 *****"));
    }
    // Sand over sand is refused the same way; here only the return and the code are checked.
    Two_Layers(Sand, Sand);
    EXPECT_EQ(fn_c(120.0), 0.0);
    EXPECT_EQ(S.IERR, 230);
}

TEST(Soil_Properties, Strength_Below_Data_Is_Input_Error_5) {
    Two_Layers(SoftClay, StfClyAW);
    soil_test::Captured_Files F("soil_props_105");
    // 250 lies below the deepest point at 240, so there is no value; IERR 105 appears as Input
    // Data Error No. 5, and the problem lines print both depths in inches.
    EXPECT_EQ(fn_c(250.0), 0.0);
    EXPECT_EQ(S.IERR, 105);
    F.Close();
    const auto R = F.Report();
    ASSERT_FALSE(R.empty());
    EXPECT_EQ(R.front(), "**** Input Data Error No. 5 ****");
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "Problem:  The value for a pile station depth is 250.0000 in"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "          shear strength of soil versus depth at 240.000 in"));
    EXPECT_EQ(F.Message().front(), "**** Input Data Error No. 5 ****");
}

TEST(Soil_Properties, Strength_Layer_Without_Thickness_Is_Input_Error_60) {
    soil_test::Start(i_USCS);
    // Layer 1 runs from 120 to 120 and so has no thickness; the call at 50 is refused with IERR
    // 160, reported as Input Data Error No. 60.
    Add_Layer(SoftClay, 120.0, 120.0, {0.03, 500.0}, {0.03, 500.0});
    Add_Layer(SoftClay, 120.0, 240.0, {0.03, 700.0}, {0.03, 700.0});
    soil_test::Captured_Files F("soil_props_160");
    EXPECT_EQ(fn_c(50.0), 0.0);
    EXPECT_EQ(S.IERR, 160);
    F.Close();
    EXPECT_EQ(F.Report().front(), "**** Input Data Error No. 60 ****");
}

TEST(Soil_Properties, Rock_Strength_Takes_Clay_Side_From_Cohesion) {
    Two_Layers(SoftClay, WeakRock);
    S.rd_qu_Rock(2) = 1000.0;  // bottom of the clay (not used: the cohesive side is rd_Cu)
    S.rd_qu_Rock(3) = 4000.0;  // top of the rock
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120.0), 2500.0);  // (2 x 500 + 4000)/2
    // Inside layer 1 the qu values of the clay points are interpolated directly, whereas at the
    // interface rd_Cu stands in for them.
    S.rd_qu_Rock(1) = 2000.0;
    S.rd_qu_Rock(2) = 3000.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(60.0), 2500.0);   // 2000 + 60/120 x 1000
}

TEST(Soil_Properties, Exact_Depth_Values_At_Interface) {
    struct Case {
        double a, b;  // value at the bottom of the upper layer and the top of the lower
        double rd_Expected;
        const char* c_Source;
    };
    const Case Cases[] = {
        {0.01, 0.005, 0.0075, "both given: (0.01 + 0.005)/2"},
        {0.0, 0.005, 0.005, "only the lower given: the lower"},
        {0.01, 0.0, 0.01, "only the upper given: the upper"},
        {0.0, 0.0, 0.0, "neither given: the upper"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        // Epsilon-50, J and friction angle share one interface rule, so all three get the same
        // pair at points 2 and 3 and must give the same result.
        Two_Layers(SoftClay, StfClyAW);
        S.rd_Eps50(2) = C.a;
        S.rd_Eps50(3) = C.b;
        S.rd_J(2) = C.a;
        S.rd_J(3) = C.b;
        S.rd_Phi(2) = C.a;
        S.rd_Phi(3) = C.b;
        // A zero side counts as not given: the mean is taken only when both sides are nonzero,
        // otherwise the nonzero side, or the upper when both are zero.
        EXPECT_DOUBLE_EQ(fn_Eps50_at_Depth_X(120.0), C.rd_Expected);
        EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(120.0), C.rd_Expected);
        EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120.0), C.rd_Expected);
    }
    // At the pile tip the upper value, even when the lower is given.
    Two_Layers(SoftClay, StfClyAW);
    S.rd_Phi(2) = 30.0;
    S.rd_Phi(3) = 36.0;
    S.rd_Pile_Length = 120.0;
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(120.0), 30.0);
    // Half a millionth above the interface the value is interpolated.
    S.rd_Phi(1) = 20.0;
    // These functions have no tolerance band: 0.5e-6 above 120 already interpolates within layer 1
    // between phi 20 at 0 and 30 at 120.
    EXPECT_NEAR(fn_Phi_at_Depth_X(120.0 - 0.5e-6), 30.0 - 10.0 * 0.5e-6 / 120.0, 1e-12);
}

TEST(Soil_Properties, Values_Below_The_Data) {
    Two_Layers(SoftClay, StfClyAW);
    // Below the data J returns 0 without an error and epsilon-50 holds the deepest value; only the
    // friction angle is refused.
    EXPECT_EQ(fn_J_at_Depth_X(300.0), 0.0);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_DOUBLE_EQ(fn_Eps50_at_Depth_X(300.0), 0.01);  // the deepest point's value
    soil_test::Captured_Files F("soil_props_104");
    EXPECT_EQ(fn_Phi_at_Depth_X(300.0), 0.0);
    // IERR 104 appears as Input Data Error No. 4; the depth 300 in is printed as 25.000 feet
    // (300/12), with a full stop only in the report line.
    EXPECT_EQ(S.IERR, 104);
    F.Close();
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "**** Input Data Error No. 4 ****"));
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "Problem:  The value for a pile station depth is 25.000 feet."));
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Message(), "Problem:  The value for a pile station depth is 25.000 feet"));
}

TEST(Soil_Properties, Mean_Effective_Unit_Weight) {
    soil_test::Start(i_USCS);
    // Ground surface at 12; unit weight rises from 0 to 0.06 through layer 1 and is 0.03
    // throughout layer 2.
    Add_Layer(SoftClay, 12.0, 132.0, {0.0, 500.0}, {0.06, 500.0});
    Add_Layer(Sand, 132.0, 252.0, {0.03, 0.0, 30.0}, {0.03, 0.0, 30.0});
    S.rd_Increment = 1.0;
    struct Case {
        double x, rd_Expected;
        const char* c_Source;
    };
    // The mean runs from the ground surface at 12, so 72 covers 60 of layer 1 where the weight
    // climbs from 0 to 0.03, mean 0.015, and 192 covers 180: all 120 of layer 1 with mean 0.03 and
    // 60 of layer 2 at 0.03.
    const Case Cases[] = {
        {6.0, 0.0, "above the ground surface"},
        {12.0, 0.06, "at the ground surface: the first unit weight above 0"},
        {72.0, 0.015, "half-way in layer 1: (0 + 0.03)/2"},
        {192.0, (0.03 * 120.0 + 0.03 * 60.0) / 180.0, "(0.03 x 120 + 0.03 x 60)/180"},
        {252.0 + 1e-7, 0.03 * 240.0 / 240.0000001, "within the tolerance below the data"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        // Just past 252 the divisor is the full 240.0000001 below the surface, though only 240 is
        // integrated, and no error is set.
        EXPECT_NEAR(fn_Avg_Eff_Unit_Weight(C.x), C.rd_Expected, 1e-15);
        EXPECT_EQ(S.IERR, 0);
    }
    soil_test::Captured_Files F("soil_props_115");
    // At 264 the depth below the surface is 252 but the data end 240 below it; the complete part
    // is divided by 252 and IERR 115 is set.
    EXPECT_NEAR(fn_Avg_Eff_Unit_Weight(264.0), 0.03 * 240.0 / 252.0, 1e-15);  // complete segments only
    EXPECT_EQ(S.IERR, 115);
    F.Close();
    // The error header is the second line of the message file; the depth 264 prints as 22.0000
    // feet (264/12), with "feet." in the message and "ft" in the report.
    EXPECT_EQ(F.Message()[1], "**** Input Data Error No. 15 ****");
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Message(), "Problem:  The value for a pile nodal depth is 22.0000 feet."));
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "Problem:  The value for a pile nodal depth is 22.0000 ft"));
}

TEST(Soil_Properties, Mean_Cohesion) {
    soil_test::Start(i_USCS);
    Add_Layer(SoftClay, 0.0, 120.0, {0.03, 2.0}, {0.03, 4.0});
    S.rd_Increment = 1.0;
    EXPECT_DOUBLE_EQ(fn_Avg_Cohesion(60.0), 2.5);   // (2 + 3)/2
    EXPECT_DOUBLE_EQ(fn_Avg_Cohesion(0.0), 2.0);    // at the surface: the strength there
    soil_test::Captured_Files F("soil_props_103");
    // Past the data at 120 the mean of 3 over the covered 120 is spread over all 150, giving 2.4,
    // and IERR 103 is set, reported as Input Data Error No. 3.
    EXPECT_DOUBLE_EQ(fn_Avg_Cohesion(150.0), 3.0 * 120.0 / 150.0);
    EXPECT_EQ(S.IERR, 103);
    F.Close();
    EXPECT_EQ(F.Report().front(), "**** Input Data Error No. 3 ****");
}

TEST(Soil_Properties, Ratio_Table) {
    // The first argument over the second gives the table ratio; below the first point the first
    // segment's slope is extended, beyond the last point the last value is held.
    const std::array<double, 10> Points = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    const std::array<double, 10> A = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
    EXPECT_DOUBLE_EQ(fn_Ratio_Table_Value(54.0, 24.0, A, Points), 1.355);   // 2.25: 1.48 + 0.5 x (1.23 - 1.48)
    EXPECT_DOUBLE_EQ(fn_Ratio_Table_Value(12.0, 24.0, A, Points), 2.48);    // a table point
    EXPECT_DOUBLE_EQ(fn_Ratio_Table_Value(168.0, 24.0, A, Points), 0.88);   // beyond 6
    EXPECT_DOUBLE_EQ(fn_Ratio_Table_Value(-12.0, 24.0, A, Points), 3.18);   // 2.83 - 0.5 x (2.48 - 2.83)/0.5
}

TEST(Soil_Properties, Default_Sand_Modulus) {
    soil_test::Start(i_USCS);
    // Angles go in as radians.
    const double rd_Rad = 3.141592653589793 / 180.0;
    struct Case {
        double phi_deg, gamma, rd_Expected;
        const char* c_Source;
    };
    // A cubic in degrees gives the submerged modulus and a quadratic the dry one, chosen by unit
    // weight with 0.045 pci still submerged; both reach about 10.21 at 27.6423 degrees, so one
    // line to the origin serves below it, and from 45 degrees on the value at 45 is held.
    const Case Cases[] = {
        {35.0, 0.04, 85.61622, "submerged: ((0.0166 x 35 - 1.55262) x 35 + 58.42955) x 35 - 769.18353"},
        {35.0, 0.045, 85.61622, "0.045 pci counts as submerged"},
        {35.0, 0.05, 142.527, "dry: (0.4168 x 35 - 8.1254) x 35 - 83.664"},
        {20.0, 0.04, 20.0 * 10.206825192482938 / 27.6423, "below 27.6423 degrees: linear to the origin"},
        {50.0, 0.04, 228.76571999999987, "beyond 45 degrees, submerged"},
        {50.0, 0.05, 394.71299999999997, "beyond 45 degrees, dry"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_NEAR(fn_Default_k_Sand(C.phi_deg * rd_Rad, C.gamma, i_USCS), C.rd_Expected, 1e-9);
    }
    // Continuous where the pieces meet.
    const double rd_Low = 27.6423 * rd_Rad;
    // 1e-12 below the break uses the line and the break itself the polynomial; they must agree
    // within 1e-6, wet and dry alike.
    EXPECT_NEAR(fn_Default_k_Sand(rd_Low - 1e-12, 0.04, i_USCS), fn_Default_k_Sand(rd_Low, 0.04, i_USCS), 1e-6);
    EXPECT_NEAR(fn_Default_k_Sand(rd_Low - 1e-12, 0.05, i_USCS), fn_Default_k_Sand(rd_Low, 0.05, i_USCS), 1e-6);
    EXPECT_NEAR(fn_Default_k_Sand(45.0 * rd_Rad, 0.04, i_USCS), 228.76572, 1e-9);
    EXPECT_NEAR(fn_Default_k_Sand(45.0 * rd_Rad, 0.05, i_USCS), 394.713, 1e-9);

    // SI: the same moduli in kN/m3 (x 271.4471378), the water-table limit
    // 0.045 pci = 12.2151 kN/m3 converted the same way.
    soil_test::Start(i_SI);
    // 228.76572 x 271.4471378 = 62097.8 and 394.713 x 271.4471378 = 107143.7: 12 kN/m3 lies below
    // the converted limit and 13 above it.
    EXPECT_NEAR(fn_Default_k_Sand(50.0 * rd_Rad, 12.0, i_SI), 62097.79992075618, 1e-6);
    EXPECT_NEAR(fn_Default_k_Sand(50.0 * rd_Rad, 13.0, i_SI), 107143.7141024514, 1e-6);
    // Exactly the converted limit still counts as submerged, while 12.22, just above it, is dry.
    EXPECT_NEAR(fn_Default_k_Sand(35.0 * rd_Rad, 0.045 * 271.4471378, i_SI), 85.61622 * 271.4471378, 1e-6);
    EXPECT_NEAR(fn_Default_k_Sand(35.0 * rd_Rad, 12.22, i_SI), 142.527 * 271.4471378, 1e-6);

    soil_test::Captured_Files F("soil_props_213");
    // A unit code of neither system returns 0 with IERR 213, reported as Runtime Error No. 13.
    EXPECT_EQ(fn_Default_k_Sand(35.0 * rd_Rad, 12.0, 3), 0.0);
    EXPECT_EQ(S.IERR, 213);
    F.Close();
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "**** Runtime Error No. 13 ****"));
}

TEST(Soil_Properties, Stiff_Clay_And_Sand_Coefficients) {
    // fn_A_s is the cubic 0.2345 + 0.2958796x - 0.0786111x^2 + 0.0068981x^3 capped at 0.6, as the
    // value at 1 and the cap at 3.3 and 4 show.
    EXPECT_DOUBLE_EQ(fn_A_s(4.0), 0.6);
    EXPECT_DOUBLE_EQ(fn_A_s(3.3), 0.6);  // the cubic gives 0.6027; limited to 0.6
    EXPECT_DOUBLE_EQ(fn_A_s(0.0), 0.2345);
    EXPECT_NEAR(fn_A_s(1.0), 0.2345 + 0.2958796 - 0.0786111 + 0.0068981, 1e-15);
    EXPECT_DOUBLE_EQ(fn_A_c(2.0), 0.3);
    EXPECT_NEAR(fn_A_c(1.0), 0.29, 1e-15);  // 0.2 + 0.153333 - 0.075 + 0.011667
    EXPECT_DOUBLE_EQ(fn_A_c(0.0), 0.2);

    for (const bool b_Cyclic : {false, true}) {
        SCOPED_TRACE(b_Cyclic ? "cyclic" : "static");
        double A = 0.0, B = 0.0, A_Deep = 0.0, B_Deep = 0.0;
        // At 4.6 both coefficients are the deep constants, 0.88 and 0.5 static or 0.55 cyclic, and
        // at 4.5 they must already be within 0.004 of them, so the curve meets the constants
        // without a visible jump.
        Compute_Sand_A_B(4.5, 1.0, b_Cyclic, A, B);
        Compute_Sand_A_B(4.6, 1.0, b_Cyclic, A_Deep, B_Deep);
        EXPECT_DOUBLE_EQ(A_Deep, 0.88);
        EXPECT_DOUBLE_EQ(B_Deep, b_Cyclic ? 0.55 : 0.5);
        EXPECT_NEAR(A, A_Deep, 0.004);
        EXPECT_NEAR(B, B_Deep, 0.004);
    }
    double A = 0.0, B = 0.0;
    Compute_Sand_A_B(0.0, 1.0, false, A, B);
    EXPECT_DOUBLE_EQ(A, 2.8640755231);
    EXPECT_DOUBLE_EQ(B, 2.231503527);
}

TEST(Soil_Properties, Residual_Strength_From_Blow_Count) {
    soil_test::Start(i_USCS);
    // Only the unit weight is given, so the residual strength comes from the blow counts set below
    // at both points of layer 1.
    Add_Layer(HyLiqSnd, 0.0, 120.0, {0.03}, {0.03});
    struct Case {
        double N, rd_psf;
        const char* c_Source;
    };
    const Case Cases[] = {
        {3.0, 87.928907 * 3.0 / 5.0, "linear below N = 5"},
        {5.0, 87.928907, "N = 5 from the cubic"},
        {16.0, 742.485337, "N = 16"},
        {25.0, 742.485337, "beyond 16 the value of 16"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        S.rd_SPT_N(1) = C.N;
        S.rd_SPT_N(2) = C.N;
        // Expected values are worked in psf and divided by 144, the square inches in a square
        // foot, to give psi.
        EXPECT_NEAR(fn_Residual_Strength_at_Depth_X(1, 60.0), C.rd_psf / 144.0, 1e-7);
    }
    // With residual strengths given, the result is their interpolation at mid-depth, 3 from 2 and
    // 4, although the blow counts of 25 are still set.
    S.rd_Residual_Strength(1) = 2.0;
    S.rd_Residual_Strength(2) = 4.0;
    EXPECT_DOUBLE_EQ(fn_Residual_Strength_at_Depth_X(1, 60.0), 3.0);
}

TEST(PY_Multipliers, Profile_With_A_Step) {
    soil_test::Start(i_USCS);
    S.Num_PY_Modifier_Points = 4;
    // Rows 2 and 3 share the depth 120, which makes a step in both multipliers.
    const double X[] = {60.0, 120.0, 120.0, 240.0};
    const double Pm[] = {0.5, 0.7, 0.9, 1.0};
    const double Ym[] = {1.0, 2.0, 3.0, 1.0};
    for (int j = 1; j <= 4; ++j) {
        S.X_PY_Modifier_bph(j) = X[j - 1];
        S.rd_P_Multiplier(j) = Pm[j - 1];
        S.rd_Y_Multiplier(j) = Ym[j - 1];
    }
    // Until the flag is set the multiplier is 1 whatever the rows hold.
    EXPECT_EQ(fn_p_Multiplier_at_Depth_X(90.0), 1.0);  // "UsePYModifiers NO"
    S.b_UsePYModifiers = true;
    struct Case {
        double x, pm, ym;
        const char* c_Source;
    };
    // Above 60 both multipliers are 1, at the shared depth the lower row applies, and between rows
    // they are linear, e.g. at 180 pm 0.9 + 0.5 x 0.1 = 0.95 and ym 3 - 0.5 x 2 = 2; row 4 holds 1
    // and 1, so the last two cases cannot tell a held last row from the default of 1.
    const Case Cases[] = {
        {30.0, 1.0, 1.0, "above the first depth"},
        {90.0, 0.6, 1.5, "half-way between rows 1 and 2"},
        {120.0, 0.9, 3.0, "at the step: the row below it"},
        {180.0, 0.95, 2.0, "half-way between rows 3 and 4"},
        {240.0, 1.0, 1.0, "the last depth"},
        {250.0, 1.0, 1.0, "below the last depth"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(C.x), C.pm);
        EXPECT_DOUBLE_EQ(fn_y_Multiplier_at_Depth_X(C.x), C.ym);
    }
}

}  // namespace
