// Soft clay with the layer's J after Matlock (1970) as the API recommends:
// the points of the printed static and cyclic curves against hand
// computation with J = 0.25 at a shallow depth (the wedge resistance
// governs) and a deep one below the transition depth (flow around the pile
// governs, and the cyclic curve keeps its plateau); the moduli at the nodes,
// the warning and the errors, and whole-pile runs in equilibrium.
#include "soil/py_soft_clay.h"
#include "soil/py_criterion_checks.h"
#include "soil/test_soil_profile.h"
#include "base/warning_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Printed_Point {
    double z;
    bool b_Cyclic;
    int k;
    double y, p;
};
constexpr Printed_Point Printed_Points[] = {
    // Xr = max(2.5 b, 6 c b/(g' b + J c)) = 389.1891891891892, y50 = 0.6
    // z = 60 in, static: Np = 3 + g' z/c + J z/b = 3.925, pu = 376.79999999999995
    {60.0, false, 1, 0.0, 0.0},  // y = 0
    {60.0, false, 2, 0.001422222222222222, 25.12},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 3, 0.011377777777777777, 50.239999999999995},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 4, 0.03840000000000001, 75.36},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 5, 0.09102222222222221, 100.47999999999999},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 6, 0.17777777777777773, 125.59999999999998},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 7, 0.3072000000000001, 150.72},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 8, 0.48782222222222227, 175.83999999999997},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 9, 0.7281777777777777, 200.95999999999998},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 10, 1.0367999999999997, 226.07999999999996},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 11, 1.4222222222222218, 251.19999999999996},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 12, 1.8929777777777772, 276.31999999999994},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 13, 2.4576000000000007, 301.44},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 14, 3.124622222222223, 326.55999999999995},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 15, 3.902577777777778, 351.67999999999995},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 16, 4.8, 376.79999999999995},  // 0.5 pu (y/y50)^(1/3)
    {60.0, false, 17, 5.1, 376.79999999999995},  // pu
    // z = 60 in, cyclic: Np = 3 + g' z/c + J z/b = 3.925, pu =
    // 376.79999999999995, p3 = 0.5 3^(1/3) pu = 271.7198190459157, p15 = p3
    // min(1, z/Xr) = 41.89013876957867
    {60.0, true, 1, 0.0, 0.0},  // y = 0
    {60.0, true, 2, 0.03, 69.40715343438488},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 3, 0.06, 87.44753362526475},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 4, 0.12, 110.17698837586079},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 5, 0.18, 126.12116779548072},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 6, 0.24, 138.81430686876976},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 7, 0.3, 149.5331790954044},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 8, 0.36, 158.90271414284953},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 9, 0.48, 174.8950672505295},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 10, 0.6, 188.39999999999998},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 11, 0.8999999999999999, 215.6641632970477},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 12, 1.2, 237.36912580019407},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 13, 1.5, 255.69813948324014},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 14, 1.7999999999999998, 271.7198190459157},  // 0.5 pu (y/y50)^(1/3)
    {60.0, true, 15, 5.3999999999999995, 156.80497890774717},  // p3 + (y - 3 y50)(p15 - p3)/(12 y50)
    {60.0, true, 16, 9.0, 41.89013876957864},  // p3 + (y - 3 y50)(p15 - p3)/(12 y50)
    {60.0, true, 17, 9.6, 41.89013876957867},  // p15
    // z = 480 in, static: Np = 3 + g' z/c + J z/b = 10.4, pu = 864.0
    {480.0, false, 1, 0.0, 0.0},  // y = 0
    {480.0, false, 2, 0.001422222222222222, 57.60000000000001},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 3, 0.011377777777777777, 115.2},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 4, 0.03840000000000001, 172.80000000000004},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 5, 0.09102222222222221, 230.4},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 6, 0.17777777777777773, 288.0},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 7, 0.3072000000000001, 345.6},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 8, 0.48782222222222227, 403.2},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 9, 0.7281777777777777, 460.8},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 10, 1.0367999999999997, 518.4},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 11, 1.4222222222222218, 576.0},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 12, 1.8929777777777772, 633.5999999999999},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 13, 2.4576000000000007, 691.2},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 14, 3.124622222222223, 748.8000000000001},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 15, 3.902577777777778, 806.4},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 16, 4.8, 864.0},  // 0.5 pu (y/y50)^(1/3)
    {480.0, false, 17, 5.1, 864.0},  // pu
    // z = 480 in, cyclic: Np = 3 + g' z/c + J z/b = 10.4, pu = 864.0, p3 = 0.5
    // 3^(1/3) pu = 623.0518143728004, p15 = p3 min(1, z/Xr) =
    // 623.0518143728004
    {480.0, true, 1, 0.0, 0.0},  // y = 0
    {480.0, true, 2, 0.03, 159.15016074126473},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 3, 0.06, 200.51663761207206},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 4, 0.12, 252.63513258159165},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 5, 0.18, 289.19503443549723},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 6, 0.24, 318.3003214825294},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 7, 0.3, 342.8786272251311},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 8, 0.36, 364.36291141035565},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 9, 0.48, 401.0332752241441},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 10, 0.6, 432.0},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 11, 0.8999999999999999, 494.51655278303934},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 12, 1.2, 544.2858935545852},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 13, 1.5, 586.3142051844998},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 14, 1.7999999999999998, 623.0518143728004},  // 0.5 pu (y/y50)^(1/3)
    {480.0, true, 15, 5.3999999999999995, 623.0518143728004},  // p3 (z at or below Xr)
    {480.0, true, 16, 9.0, 623.0518143728004},  // p3 (z at or below Xr)
    {480.0, true, 17, 9.6, 623.0518143728004},  // p3 (z at or below Xr)
};

// A 24-in pile in soft clay of c = 4 psi (576 psf), g' = 0.02 pci,
// eps50 = 0.01 and J = 0.25, layer 1 (z_e = z): y50 = 2.5 b eps50.
// Static points at y50 (2 (k - 1)/15)^3 for k = 1..16 and 8.5 y50; cyclic
// points at f y50 with f = 0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1,
// 1.5, 2, 2.5, 3, 9, 15, 16.
TEST(PY_Soft_Clay_J, Printed_Points_Against_Hand_Computation) {
    const double b = 24.0, c = 4.0, g = 0.02, eps50 = 0.01, J = 0.25;
    for (const Printed_Point& R : Printed_Points) {
        SCOPED_TRACE("z = " + std::to_string(R.z) + (R.b_Cyclic ? " cyclic" : " static") + ", point " +
                     std::to_string(R.k));
        const double Xr = fn_Transition_Depth_SoftClay(c, g, J, b);
        const double pu = fn_pu_SoftClay(c, b, fn_Np_SoftClay(c, g, J, R.z, R.z, b));
        const Soft_Clay_Curve C = fn_Soft_Clay_Curve(pu, 2.5 * b * eps50, R.z, Xr, R.b_Cyclic);
        const double y = fn_Printed_y_SoftClyJ(C.rd_y50, R.b_Cyclic, R.k);
        EXPECT_NEAR(y, R.y, 1e-6 * std::abs(R.y));
        EXPECT_NEAR(fn_p_SoftClay(C, y), R.p, 1e-6 * std::abs(R.p));
    }
}

constexpr int SoftClyJ = 15;
constexpr int SoftClay = 1;

// The clay of the tables (c = 4 psi, g' = 0.02 pci, eps50 = 0.01, J) in one
// layer from the pile head (ground surface) to 600 in, a 24-in pile, nodes at
// the given depths.
void US_Soft_Clay_J(int i_Code, double J, std::initializer_list<double> depths) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.02, 4.0, 0.0, 0.01};
    soil_test::Add_Layer(i_Code, 0.0, 600.0, P, P);
    S.rd_J(1) = J;
    S.rd_J(2) = J;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes(depths);
}

TEST(PY_Soft_Clay_J, Secant_Modulus_At_The_Nodes) {
    // J = 0.25, Xr = 389.189 in, y50 = 0.6 in:
    //   z = 60, pu = 376.8: y = 1.2 static 0.5 pu 2^(1/3) / 1.2 = 197.8125...;
    //     y = 5.4 cyclic p3 + (5.4 - 1.8)(p15 - p3)/7.2 = 156.805; / 5.4
    //   z = 480, pu = 864: y = 1.2 static 0.5 x 864 x 2^(1/3) / 1.2; y = 5.4
    // cyclic p3 = 623.052; / 5.4
    struct Case {
        double z, Y;
        bool b_Cyclic;
        double Es;
    };
    const Case Cases[] = {
        {60.0, 1.2, false, 0.5 * 376.8 * 1.2599210498948732 / 1.2},
        {60.0, 5.4, true, (271.7198190459157 + 3.6 * (41.89013876957867 - 271.7198190459157) / 7.2) / 5.4},
        {480.0, 1.2, false, 0.5 * 864.0 * 1.2599210498948732 / 1.2},
        {480.0, 5.4, true, 623.0518143728004 / 5.4},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE("z = " + std::to_string(R.z) + (R.b_Cyclic ? " cyclic" : " static"));
        US_Soft_Clay_J(SoftClyJ, 0.25, {R.z});
        S.b_Cyclic = R.b_Cyclic;
        S.Y(1) = R.Y;
        Compute_PY_SoftClyJ(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), R.Es, 1e-9 * R.Es);
    }
}

TEST(PY_Soft_Clay_J, Same_As_Soft_Clay_With_J_Of_One_Half_In_The_First_Layer) {
    for (const bool b_Cyclic : {false, true}) {
        for (const double z : {0.0, 60.0, 480.0}) {
            for (const double Y : {0.0, 0.3, 2.0, 12.0}) {
                SCOPED_TRACE(std::to_string(z) + ", " + std::to_string(Y) + (b_Cyclic ? " cyclic" : ""));
                US_Soft_Clay_J(SoftClay, 0.5, {z});
                S.b_Cyclic = b_Cyclic;
                S.Y(1) = Y;
                Compute_PY_SoftClay(1);
                const double Es_Soft_Clay = S.Es(1);
                US_Soft_Clay_J(SoftClyJ, 0.5, {z});
                S.b_Cyclic = b_Cyclic;
                S.Y(1) = Y;
                Compute_PY_SoftClyJ(1);
                EXPECT_EQ(S.Es(1), Es_Soft_Clay);
            }
        }
    }
}

TEST(PY_Soft_Clay_J, Strength_Warning_Only_At_A_Layer_Interface) {
    // A strength above the soft clay range (1250 psf = 8.6806 psi, 59.85
    // kPa) is warned only at a node on a layer interface, where the strength
    // is the mean of the two layers' values there; inside a layer nothing.
    struct Case {
        int i_Units;
        double c_Top, c_Interface;  // strength at the ground surface and on both sides of the interface
        double x_Interface, x_Node;  // depths below the pile head
        int i_Warning;               // warning number recorded once, 0 none
        const char* c_Source;
    };
    const Case Cases[] = {
        {i_USCS, 1300.0 / 144.0, 1300.0 / 144.0, 300.0, 120.0, 0, "1300 psf inside layer 1"},
        {i_USCS, 400.0 / 144.0, 1300.0 / 144.0, 300.0, 300.0, 3041, "1300 psf on both sides of the interface"},
        {i_USCS, 400.0 / 144.0, 1200.0 / 144.0, 300.0, 300.0, 0, "1200 psf at the interface: a soft clay"},
        {i_SI, 65.0, 65.0, 8.0, 4.0, 0, "65 kPa inside layer 1"},
        {i_SI, 20.0, 65.0, 8.0, 8.0, 3042, "65 kPa on both sides of the interface"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        soil_test::Start(C.i_Units);
        const double gamma = C.i_Units == i_USCS ? 0.02 : 8.0;
        const double x_Bottom = 2.0 * C.x_Interface;
        soil_test::Add_Layer(SoftClyJ, 0.0, C.x_Interface, {gamma, C.c_Top, 0.0, 0.01},
                             {gamma, C.c_Interface, 0.0, 0.01});
        soil_test::Add_Layer(SoftClyJ, C.x_Interface, x_Bottom, {gamma, C.c_Interface, 0.0, 0.01},
                             {gamma, C.c_Interface, 0.0, 0.01});
        for (int k = 1; k <= 4; ++k) S.rd_J(k) = 0.5;
        soil_test::Set_Pile(x_Bottom, C.i_Units == i_USCS ? 24.0 : 0.6);
        soil_test::Set_Nodes({C.x_Node});
        const int L = C.x_Node < C.x_Interface ? 1 : 2;
        S.i_TopNodeInLayer(L) = 1;
        Compute_PY_SoftClyJ(L);
        EXPECT_EQ(S.IERR, 0);
        EXPECT_EQ(S.i_Warning_Count(3041), C.i_Warning == 3041 ? 1 : 0);
        EXPECT_EQ(S.i_Warning_Count(3042), C.i_Warning == 3042 ? 1 : 0);
    }
}

TEST(PY_Soft_Clay_J, Zero_Cohesion_Below_The_First_Node) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.02, 0.0, 0.0, 0.01};
    soil_test::Add_Layer(SoftClyJ, 0.0, 600.0, P, P);
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({60.0, 120.0});
    S.Y(1) = 1.0;
    S.Y(2) = 1.0;
    soil_test::Captured_Files F("soft_clay_j_171");
    Compute_PY_SoftClyJ(1);
    F.Close();
    EXPECT_EQ(S.IERR, 171);
    EXPECT_EQ(F.Message()[0], "**** Input Data Error No. 71 ****");
    EXPECT_EQ(F.Message()[5], "Problem:  A negative or zero value of cohesion was input for a soft clay with J.");
    EXPECT_EQ(F.Report()[0], "**** Input Data Error No. 71 ****");
}

TEST(PY_Soft_Clay_J, Modulus_That_Is_Not_A_Number_Stops_The_Run) {
    US_Soft_Clay_J(SoftClyJ, 0.25, {120.0});
    soil_test::Set_Multipliers(1.0, 0.0, 0.0, 600.0);
    S.Y(1) = 1.0;
    soil_test::Captured_Files F("soft_clay_j_236");
    Compute_PY_SoftClyJ(1);
    F.Close();
    EXPECT_EQ(S.IERR, 236);
    EXPECT_EQ(F.Report()[0], "**** Runtime Error No 36. ****");
}

TEST(PY_Soft_Clay_J, Whole_Pile_Run_Converges_In_Equilibrium) {
    // A 24-in steel pipe pile, 60 ft long, free head, 10 kips of head shear.
    // Soft clay with J = 0.25 from 400 psf at the ground surface to 1200 psf
    // at 70 ft, static and 100 cycles.
    // The run converges, the soil reactions balance the head shear, and the
    // curves printed at 10 ft and 40 ft are the criterion's.
    struct Layer_Case {
        const char* c_Layer;
        const char* c_Line7;
    };
    const Layer_Case Cases[] = {
        {"15 0.0 70.0\n50.0 400.0 0.02 0.25\n50.0 1200.0 0.01 0.25\n",
         "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. "},
    };
    for (const Layer_Case& L : Cases) {
        for (const double rd_Cycles : {0.0, 100.0}) {
            SCOPED_TRACE(std::string(L.c_Layer) + (rd_Cycles > 0.0 ? "cyclic" : "static"));
            soil_test::Expect_Converged_In_Equilibrium(
                soil_test::fn_Run_Whole_Pile(soil_test::fn_Whole_Pile_Input(L.c_Layer, rd_Cycles)), L.c_Line7);
        }
    }
}

TEST(PY_Soft_Clay_J, Printed_Curves) {
    // The generator in print mode at the depths of the table: each printed
    // curve holds the table's points; nothing is stored in Es and nothing is
    // written.
    for (const bool b_Cyclic : {false, true}) {
        for (const double z : {60.0, 480.0}) {
            SCOPED_TRACE("z = " + std::to_string(z) + (b_Cyclic ? " cyclic" : " static"));
            US_Soft_Clay_J(SoftClyJ, 0.25, {z});
            S.b_Cyclic = b_Cyclic;
            S.rd_Num_Cycles = 100.0;
            S.i_PrintPYCurves = 1;
            S.X_Vert_PY(1) = z;
            S.Es(1) = 7.0;
            soil_test::Captured_Files F("soft_clay_j_print");
            Compute_PY_SoftClyJ(1);
            F.Close();
            ASSERT_EQ(S.IERR, 0);
            EXPECT_EQ(S.Es(1), 7.0);
            EXPECT_TRUE(F.Report().empty());
            const PY_Printed_Curve& C = S.PY_Printed(1);
            EXPECT_EQ(C.Form, PY_Printed_Form::Soft_Clay_J);
            EXPECT_EQ(C.Soft_Clay.J, 0.25);
            for (const Printed_Point& R : Printed_Points) {
                if (R.z != z || R.b_Cyclic != b_Cyclic) continue;
                SCOPED_TRACE(R.k);
                soil_test::Expect_Printed_Value(C.Points[static_cast<std::size_t>(R.k - 1)].y, R.y);
                soil_test::Expect_Printed_Value(C.Points[static_cast<std::size_t>(R.k - 1)].p, R.p);
            }
        }
    }
}

}  // namespace
