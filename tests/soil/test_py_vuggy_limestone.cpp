// Vuggy limestone p-y curves after Reese and Nyman (1978): points of the
// curve at two depths against hand computation, the joins of its pieces and
// the printed deflections.
#include "soil/py_vuggy_limestone.h"

#include <gtest/gtest.h>

namespace {

constexpr double rd_Relative = 1e-6;

// qu = 1500 psi (su = 750 psi), b = 30 in, gamma' = 0.08 pci:
//   KA = 2000 su = 1.5e6 lb/in^2; yA = 0.0004 b = 0.012 in; yB = 0.0024 b = 0.072 in;
//   pA = 0.8 b su = 18000 lb/in; b su = 22500 lb/in at yB;
//   residual 0.5 gamma b z: 180 lb/in at z = 150 in, 480 lb/in at z = 400 in.
TEST(PY_Vuggy_Limestone, Points_At_Two_Depths) {
    struct Case {
        double z, y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        {150, 0.006, 9000.0, "initial line: 1.5e6 x 0.006"},
        {150, 0.012, 18000.0, "at yA: pA"},
        {150, 0.042, 20250.0, "pA + 100 su (0.042 - 0.012) = 18000 + 75000 x 0.03"},
        {150, 0.072, 22500.0, "at yB: b su"},
        {150, 0.108, 180.0, "beyond yB: 0.5 x 0.08 x 30 x 150"},
        {400, 0.006, 9000.0, "initial line"},
        {400, 0.072, 22500.0, "at yB: b su"},
        {400, 0.108, 480.0, "beyond yB: 0.5 x 0.08 x 30 x 400"},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE(R.c_Source);
        const Vuggy_Limestone_Curve C = fn_Vuggy_Limestone_Curve(1500.0, 30.0, 0.08, R.z);
        EXPECT_NEAR(fn_p_VuggyLS(C, R.y), R.p, rd_Relative * R.p);
    }
    EXPECT_EQ(fn_p_VuggyLS(fn_Vuggy_Limestone_Curve(1500.0, 30.0, 0.08, 150.0), 0.0), 0.0);
}

TEST(PY_Vuggy_Limestone, The_First_Two_Pieces_Join_At_yA) {
    const Vuggy_Limestone_Curve C = fn_Vuggy_Limestone_Curve(1500.0, 30.0, 0.08, 150.0);
    EXPECT_NEAR(C.KA * C.yA, C.pA, 1e-9 * C.pA);
}

// 0, yA = 0.012, then steps of 0.002 b / 15 = 0.004 in to yB = 0.072.
TEST(PY_Vuggy_Limestone, Printed_Deflections) {
    const auto y = fn_Printed_Deflections_VuggyLS(fn_Vuggy_Limestone_Curve(1500.0, 30.0, 0.08, 150.0), 30.0);
    EXPECT_EQ(y[0], 0.0);
    for (int k = 2; k <= 17; ++k) {
        SCOPED_TRACE(k);
        const double Expected = 0.012 + (k - 2) * 0.004;
        EXPECT_NEAR(y[static_cast<std::size_t>(k - 1)], Expected, 1e-12);
    }
}

}  // namespace

// ---- the generator: printed curves, moduli, the warning and a whole pile ----
#include "soil/rock_socket_run.h"
#include "soil/test_soil_profile.h"

#include <cmath>
#include <string>

namespace {

constexpr int VuggyLS = 9;

// One vuggy limestone layer from the ground surface at the pile head to
// 600 in: gamma' 0.08 pci, qu 1500 psi; a 30-in pile.
void US_Vuggy(std::initializer_list<double> depths, double qu = 1500.0) {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(VuggyLS, 0.0, 600.0, {0.08, qu}, {0.08, qu});
    soil_test::Set_Pile(600.0, 30.0);
    soil_test::Set_Nodes(depths);
}

// Printed curves at z = 150 and 400 in with pm 0.8 and ym 1.2: point j is
// (1.2 y_j, 0.8 p(y_j)) at y_j = 0, yA = 0.012, yA + 0.004 k, yB = 0.072;
// the printed curve ends at b su and is the same at both depths.
TEST(PY_Vuggy_Limestone, Printed_Points_At_Two_Depths) {
    struct Case {
        double z;
        int j;
        double y, p;
    };
    const Case Cases[] = {
        {150.0, 1, 0.0, 0.0},
        {150.0, 2, 0.0144, 14400.0},
        {150.0, 3, 0.0192, 14640.0},
        {150.0, 4, 0.024, 14880.0},
        {150.0, 5, 0.0288, 15120.0},
        {150.0, 6, 0.0336, 15360.0},
        {150.0, 7, 0.0384, 15600.0},
        {150.0, 8, 0.0432, 15840.0},
        {150.0, 9, 0.048, 16080.0},
        {150.0, 10, 0.05279999999999999, 16320.0},
        {150.0, 11, 0.0576, 16560.0},
        {150.0, 12, 0.062400000000000004, 16800.0},
        {150.0, 13, 0.0672, 17040.0},
        {150.0, 14, 0.072, 17280.0},
        {150.0, 15, 0.0768, 17520.0},
        {150.0, 16, 0.0816, 17760.0},
        {150.0, 17, 0.08639999999999999, 18000.0},
        {400.0, 1, 0.0, 0.0},
        {400.0, 2, 0.0144, 14400.0},
        {400.0, 3, 0.0192, 14640.0},
        {400.0, 4, 0.024, 14880.0},
        {400.0, 5, 0.0288, 15120.0},
        {400.0, 6, 0.0336, 15360.0},
        {400.0, 7, 0.0384, 15600.0},
        {400.0, 8, 0.0432, 15840.0},
        {400.0, 9, 0.048, 16080.0},
        {400.0, 10, 0.05279999999999999, 16320.0},
        {400.0, 11, 0.0576, 16560.0},
        {400.0, 12, 0.062400000000000004, 16800.0},
        {400.0, 13, 0.0672, 17040.0},
        {400.0, 14, 0.072, 17280.0},
        {400.0, 15, 0.0768, 17520.0},
        {400.0, 16, 0.0816, 17760.0},
        {400.0, 17, 0.08639999999999999, 18000.0},
    };
    for (const double z : {150.0, 400.0}) {
        US_Vuggy({z});
        soil_test::Set_Multipliers(0.8, 1.2, 0.0, 600.0);
        S.i_PrintPYCurves = 1;
        S.X_Vert_PY(1) = z;
        Compute_PY_VuggyLS(1);
        ASSERT_EQ(S.IERR, 0);
        const PY_Printed_Curve& R = S.PY_Printed(1);
        EXPECT_EQ(R.Form, PY_Printed_Form::Vuggy_Limestone);
        EXPECT_EQ(R.Vuggy_Limestone.qu, 1500.0);
        for (const Case& C : Cases) {
            if (C.z != z) continue;
            SCOPED_TRACE("z = " + std::to_string(z) + ", point " + std::to_string(C.j));
            const PY_Printed_Point& Q = R.Points[static_cast<std::size_t>(C.j - 1)];
            EXPECT_NEAR(Q.y, C.y, 1e-6 * C.y);
            EXPECT_NEAR(Q.p, C.p, 1e-6 * C.p);
        }
    }
}

// Moduli with pm 0.8 and ym 1.2: at rest KA / ym = 1.5e6 / 1.2; on the
// initial line pm KA / ym = 1e6; beyond yB the residual 0.5 g' b z:
// 180 lb/in at z = 150 in gives 0.8 x 180 / 0.1 = 1440, 480 lb/in at 400 in
// gives 3840.
TEST(PY_Vuggy_Limestone, Moduli_At_Two_Depths) {
    struct Case {
        double z, Y, Es;
        const char* c_Source;
    };
    const Case Cases[] = {
        {150, 0.0, 1250000.0, "at rest: KA / ym"},
        {150, 0.006, 1000000.0, "initial line: pm KA / ym"},
        {150, 0.1, 1440.0, "residual beyond yB at z = 150"},
        {400, 0.0, 1250000.0, "at rest, deep"},
        {400, 0.1, 3840.0, "residual beyond yB at z = 400"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_Vuggy({C.z});
        soil_test::Set_Multipliers(0.8, 1.2, 0.0, 600.0);
        S.Y(1) = C.Y;
        Compute_PY_VuggyLS(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), C.Es, 1e-9 * C.Es);
    }
}

TEST(PY_Vuggy_Limestone, Strength_Warning_Below_The_Top_Only) {
    US_Vuggy({0.0, 60.0, 120.0}, 800.0);
    Compute_PY_VuggyLS(1);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_EQ(S.i_Warning_Count(308), 2);  // not at the top of the layer
    US_Vuggy({60.0}, 2500.0);
    Compute_PY_VuggyLS(1);
    EXPECT_EQ(S.i_Warning_Count(308), 0);
}

// A shaft socketed 30 ft into vuggy limestone under 10 ft of soft clay
// converges and balances the head shear. Its warning (qu = 800 psi, below
// the range) is counted at each of the 75 nodes below the top of the
// limestone every time the curves are made: with n passes 75 (101 + n)
// times.
TEST(PY_Vuggy_Limestone, Whole_Pile_Socket_Balances_The_Head_Shear) {
    for (const double qu : {1500.0, 800.0}) {
        SCOPED_TRACE(qu);
        ketra_test::Run_Folder D("vuggy_socket");
        D.Write_Standard_Names();
        const std::string c_Line = "140.0 " + std::to_string(qu);
        D.Write(ketra_test::Run_Folder::Input, rock_test::fn_Socket_Input(VuggyLS, c_Line, c_Line));
        const int i_Status = D.Run();
        EXPECT_EQ(S.IERR, 0);
        EXPECT_NEAR(rock_test::fn_Sum_Of_Soil_Reactions(), -50000.0, 1e-6 * 50000.0);
        if (qu == 1500.0) {
            EXPECT_EQ(i_Status, 0);
            continue;
        }
        EXPECT_EQ(i_Status, -308);
        // Nodes of the limestone below its top at 10 ft: 10.4 ft to 40 ft,
        // every 0.4 ft, 75 nodes.
        const int Num_Below_Top = S.i_BottomNodeInLayer(2) - S.i_TopNodeInLayer(2);
        ASSERT_EQ(Num_Below_Top, 75);
        rock_test::Expect_Rock_Warning_Count(D, 308, Num_Below_Top);
    }
}

}  // namespace
