// Weak rock p-y curves after Reese (1997): points at a shallow and a deep
// depth against hand computation, the printed deflections, and the
// continuity of the ultimate resistance and initial modulus at 3b.
#include "soil/py_weak_rock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double rd_Relative = 1e-6;

// qu = 500 psi, RQD = 50 %, Eir = 50000 psi, k_rm = 0.0005, b = 24 in:
//   alpha_r = 1 - 0.006666666667 x 50 = 0.66666666665; Yrm = k_rm b = 0.012 in
// Xr = 24 in (1 b): Pu = alpha_r qu b (1 + 1.4 x 1) = 19199.99999952 lb/in;
//   K_ir = Eir (100 + 400 x 24/72) = 11666666.67 lb/in^2;
//   Y_A = (Pu / (2 Yrm^0.25 K_ir))^1.333 = 3.37474011e-4 in
// Xr = 120 in (5 b > 3b): Pu = 5.2 alpha_r qu b = 41599.99999896;
//   K_ir = 500 Eir = 2.5e7; Y_A = 3.42481600e-4 in
Weak_Rock_Curve fn_Curve(double Xr) {
    const double b = 24.0;
    const double ar = fn_Alpha_r_WeakRock(50.0);
    return fn_Weak_Rock_Curve(fn_pu_WeakRock(ar, 500.0, b, Xr), fn_K_ir_WeakRock(50000.0, b, Xr), 0.0005, b);
}

TEST(PY_Weak_Rock, Points_At_A_Shallow_And_A_Deep_Depth) {
    struct Case {
        double Xr, y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        {24, 0.00016873700531748137, 1968.5983953706161, "initial line: K_ir y"},
        {24, 0.00033747401063496273, 3931.298355635587, "at Y_A: 0.5 Pu (Y_A/Yrm)^0.25"},
        {24, 0.05, 13715.714062211338, "0.5 x 19200 x (0.05/0.012)^0.25"},
        {24, 0.192, 19199.99999951999, "16 Yrm: Pu"},
        {24, 0.24, 19199.99999951999, "20 Yrm: Pu"},
        {120, 0.00017124079997033397, 4281.019999258349, "initial line: 2.5e7 y"},
        {120, 0.00034248159994066795, 8549.236561029205, "at Y_A: 0.5 Pu (Y_A/Yrm)^0.25"},
        {120, 0.05, 29717.380468124586, "0.5 x 41600 x (0.05/0.012)^0.25"},
        {120, 0.24, 41599.999998960004, "beyond 16 Yrm: Pu"},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE(R.c_Source);
        const Weak_Rock_Curve C = fn_Curve(R.Xr);
        EXPECT_NEAR(fn_p_WeakRock(C, R.y), R.p, rd_Relative * R.p);
    }
    EXPECT_NEAR(fn_Curve(24.0).Y_A, 0.00033747401063496273, 1e-6 * 0.00033747401063496273);
    EXPECT_NEAR(fn_Curve(120.0).Y_A, 0.00034248159994066795, 1e-6 * 0.00034248159994066795);
    EXPECT_EQ(fn_p_WeakRock(fn_Curve(24.0), 0.0), 0.0);
}

// Printed deflections at Xr = 24 in: 0, Y_A, Y_A + f (16 Yrm - Y_A) for
// f = 0.02 ... 0.9, 16 Yrm = 0.192 and 20 Yrm = 0.24.
TEST(PY_Weak_Rock, Printed_Deflections) {
    const double Expected[17] = {0, 0.00033747401063496273, 0.004170724530422263, 0.008003975050209564,
                                 0.011837225569996864, 0.015670476089784165, 0.01950372660957147,
                                 0.038669979208507975, 0.05783623180744447, 0.077002484406381,
                                 0.09616873700531749, 0.11533498960425398, 0.13450124220319049,
                                 0.15366749480212702, 0.1728337474010635, 0.192, 0.24};
    const auto y = fn_Printed_Deflections_WeakRock(fn_Curve(24.0));
    for (int k = 0; k < 17; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_NEAR(y[static_cast<std::size_t>(k)], Expected[k], 1e-12 + rd_Relative * Expected[k]);
    }
}

// At Xr = 3b the shallow expressions reach the deep ones:
// alpha_r qu b (1 + 1.4 x 3) = 5.2 alpha_r qu b and Eir (100 + 400) = 500 Eir.
TEST(PY_Weak_Rock, Continuous_At_Three_Widths) {
    const double b = 24.0;
    const double ar = fn_Alpha_r_WeakRock(50.0);
    const double Below = 72.0 * (1.0 + 1e-12);
    EXPECT_FALSE(fn_Deep_WeakRock(72.0, b));
    EXPECT_TRUE(fn_Deep_WeakRock(Below, b));
    EXPECT_NEAR(fn_pu_WeakRock(ar, 500.0, b, 72.0), fn_pu_WeakRock(ar, 500.0, b, Below), 1e-9 * 41600.0);
    EXPECT_NEAR(fn_K_ir_WeakRock(50000.0, b, 72.0), fn_K_ir_WeakRock(50000.0, b, Below), 1e-9 * 2.5e7);
    const Weak_Rock_Curve Up = fn_Curve(72.0);
    const Weak_Rock_Curve Down = fn_Curve(Below);
    for (const double y : {1e-4, 3.4e-4, 0.01, 0.1, 0.3}) {
        EXPECT_NEAR(fn_p_WeakRock(Up, y), fn_p_WeakRock(Down, y), 1e-9 * 41600.0);
    }
}

TEST(PY_Weak_Rock, Rock_Quality_Reduction) {
    EXPECT_DOUBLE_EQ(fn_Alpha_r_WeakRock(0.0), 1.0);
    EXPECT_NEAR(fn_Alpha_r_WeakRock(100.0), 0.3333333333, 1e-12);
}

}  // namespace

// ---- the generator: printed curves, moduli, errors and a whole pile ----
#include "soil/rock_socket_run.h"
#include "soil/test_soil_profile.h"

namespace {

constexpr int WeakRock = 8;
constexpr int SoftClay = 1;

// One weak rock layer from the ground surface at the pile head to 600 in:
// gamma' 0.08 pci, qu 500 psi, Eir 50000 psi, RQD 50 %, k_rm 0.0005; a
// 24-in pile; points at the given depths.
void US_Weak_Rock(std::initializer_list<double> depths) {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(WeakRock, 0.0, 600.0, {0.08, 500.0}, {0.08, 500.0});
    S.rd_k_Top(1) = 50000.0;
    S.rd_k_Bot(1) = 50000.0;
    for (int k = 1; k <= 2; ++k) {
        S.rd_RQD(k) = 50.0;
        S.rd_k_rm(k) = 0.0005;
    }
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes(depths);
}

// Printed curves at x = 24 in (xr = 24 + 1e-8 in, within 3b) and 120 in
// (below 3b) with p-multiplier 0.8 and y-multiplier 1.2: point j is
// (1.2 y_j, 0.8 p(y_j)) at y_j = 0, Y_A, Y_A + f (16 Yrm - Y_A), 16 Yrm,
// 20 Yrm, as in the table above; Pu and K_ir with xr = x + 1e-8:
//   x = 24:  Pu = 0.66666666665 x 500 x 24 (1 + 1.4 xr/24) = 19200.0000042, K_ir = 11666666.6694,
//            Y_A = (Pu/(2 x 0.012^0.25 K_ir))^1.333 = 3.37474011e-4
//   x = 120: Pu = 41599.999999, K_ir = 2.5e7, Y_A = 3.42481600e-4
TEST(PY_Weak_Rock, Printed_Points_At_A_Shallow_And_A_Deep_Depth) {
    struct Case {
        double x;
        int j;
        double y, p;
    };
    const Case Cases[] = {
        {24.0, 1, 0.0, 0.0},
        {24.0, 2, 0.00040496881276463306, 3145.0386852780885},
        {24.0, 3, 0.00500486943650934, 5896.832410629961},
        {24.0, 4, 0.009604770060254049, 6940.525275858479},
        {24.0, 5, 0.014204670683998754, 7653.822557169242},
        {24.0, 6, 0.018804571307743462, 8209.873328922193},
        {24.0, 7, 0.02340447193148817, 8671.521571212605},
        {24.0, 8, 0.04640397505021172, 10289.858277560144},
        {24.0, 9, 0.06940347816893525, 11379.309403181986},
        {24.0, 10, 0.0924029812876588, 12223.40194435849},
        {24.0, 11, 0.11540248440638232, 12921.840817700295},
        {24.0, 12, 0.13840198752510582, 13522.474738931394},
        {24.0, 13, 0.1614014906438294, 14052.302250595456},
        {24.0, 14, 0.18440099376255295, 14528.186670631063},
        {24.0, 15, 0.20740049688127646, 14961.427941422757},
        {24.0, 16, 0.2304, 15360.000003349327},
        {24.0, 17, 0.288, 15360.000003349327},
        {120.0, 1, 0.0, 0.0},
        {120.0, 2, 0.0004109779199288015, 6839.389248823365},
        {120.0, 3, 0.005010758361530226, 12780.22688631632},
        {120.0, 4, 0.00961053880313165, 15040.06222488459},
        {120.0, 5, 0.014210319244733073, 16584.930564360508},
        {120.0, 6, 0.018810099686334496, 17789.3661141168},
        {120.0, 7, 0.023409880127935923, 18789.382017063584},
        {120.0, 8, 0.04640878233594304, 22295.27031946266},
        {120.0, 9, 0.06940768454395016, 24655.54393146738},
        {120.0, 10, 0.09240658675195729, 26484.295880511534},
        {120.0, 11, 0.11540548895996441, 27997.50399369452},
        {120.0, 12, 0.13840439116797154, 29298.82246816805},
        {120.0, 13, 0.16140329337597864, 30446.73988504044},
        {120.0, 14, 0.18440219558398577, 31477.789067116137},
        {120.0, 15, 0.20740109779199287, 32416.45067890182},
        {120.0, 16, 0.2304, 33279.999999168},
        {120.0, 17, 0.288, 33279.999999168},
    };
    for (const double x : {24.0, 120.0}) {
        US_Weak_Rock({x});
        soil_test::Set_Multipliers(0.8, 1.2, 0.0, 600.0);
        S.i_PrintPYCurves = 1;
        S.X_Vert_PY(1) = x;
        Compute_PY_WeakRock(1);
        ASSERT_EQ(S.IERR, 0);
        const PY_Printed_Curve& R = S.PY_Printed(1);
        EXPECT_EQ(R.Form, PY_Printed_Form::Weak_Rock);
        for (const Case& C : Cases) {
            if (C.x != x) continue;
            SCOPED_TRACE("x = " + std::to_string(x) + ", point " + std::to_string(C.j));
            const PY_Printed_Point& Q = R.Points[static_cast<std::size_t>(C.j - 1)];
            EXPECT_NEAR(Q.y, C.y, 1e-6 * C.y);
            EXPECT_NEAR(Q.p, C.p, 1e-6 * C.p);
        }
    }
}

// The group multipliers act on the initial line too: Es = pm K_ir / ym
// below Y_A and at rest, pm p(y/ym) / |Y| beyond (pm 0.8, ym 1.2).
//   x = 24:  0.8 x 11666666.6694 / 1.2 = 7777777.78;  Y = 0.06: 0.8 p(0.05) / 0.06 = 182876.188
//   x = 120: 0.8 x 2.5e7 / 1.2 = 16666666.67;        Y = 0.06: 396231.740
TEST(PY_Weak_Rock, Multipliers_Act_On_The_Initial_Line) {
    struct Case {
        double x, Y, Es;
        const char* c_Source;
    };
    const Case Cases[] = {
        {24.0, 0.0, 7777777.77962963, "at rest: pm K_ir / ym"},
        {24.0, 1e-4, 7777777.77962963, "y = 1e-4/1.2 below Y_A: pm K_ir / ym"},
        {24.0, 0.06, 182876.18754060028, "beyond Y_A: pm p(Y/ym) / Y"},
        {120.0, 0.0, 16666666.666666668, "at rest, deep"},
        {120.0, 1e-4, 16666666.666666668, "below Y_A, deep"},
        {120.0, 0.06, 396231.73957499454, "beyond Y_A, deep"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_Weak_Rock({C.x});
        soil_test::Set_Multipliers(0.8, 1.2, 0.0, 600.0);
        S.Y(1) = C.Y;
        Compute_PY_WeakRock(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), C.Es, 1e-6 * C.Es);
    }
}

TEST(PY_Weak_Rock, Rock_Without_Strength_Or_Modulus_Is_Refused) {
    // qu = 0 at the first node, on the interface with a soft clay above
    // whose bottom strength is 0 as well: refused, not 0/0.
    {
        soil_test::Start(i_USCS);
        soil_test::Add_Layer(SoftClay, 0.0, 120.0, {0.03, 5.0, 0.0, 0.01}, {0.03, 0.0, 0.0, 0.01});
        soil_test::Add_Layer(WeakRock, 120.0, 600.0, {0.08, 0.0}, {0.08, 500.0});
        S.rd_k_Top(2) = 50000.0;
        S.rd_k_Bot(2) = 50000.0;
        for (int k = 3; k <= 4; ++k) {
            S.rd_RQD(k) = 50.0;
            S.rd_k_rm(k) = 0.0005;
        }
        soil_test::Set_Pile(600.0, 24.0);
        soil_test::Set_Nodes({120.0, 240.0});
        soil_test::Captured_Files F("weak_rock_no_strength");
        Compute_PY_WeakRock(2);
        F.Close();
        EXPECT_TRUE(S.b_At_Layer_Interface);
        EXPECT_EQ(S.IERR, 162);
        EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "**** Input Data Error No. 62 ****"));
    }
    // Eir <= 0 at the layer's bottom gives no initial line.
    {
        US_Weak_Rock({60.0, 590.0});
        S.rd_k_Bot(1) = -1000.0;
        soil_test::Captured_Files F("weak_rock_no_modulus");
        Compute_PY_WeakRock(1);
        F.Close();
        EXPECT_EQ(S.IERR, 188);
        EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "**** Input Data Error No. 88 ****"));
    }
    // k_rm above 0.01: Input Data Error 63 with the table of the input.
    {
        US_Weak_Rock({60.0});
        S.rd_k_rm(1) = 0.02;
        S.rd_k_rm(2) = 0.02;
        soil_test::Captured_Files F("weak_rock_k_rm");
        Compute_PY_WeakRock(1);
        F.Close();
        EXPECT_EQ(S.IERR, 163);
        EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "----------   ----------"));
    }
}

// Weak rock makes the number of cycles at least one for the rest of the run.
TEST(PY_Weak_Rock, Number_Of_Cycles_Made_At_Least_One) {
    US_Weak_Rock({60.0});
    S.rd_Num_Cycles = 0.0;
    Compute_PY_WeakRock(1);
    EXPECT_EQ(S.rd_Num_Cycles, 1.0);
    S.rd_Num_Cycles = 100.0;
    Compute_PY_WeakRock(1);
    EXPECT_EQ(S.rd_Num_Cycles, 100.0);
}

// A shaft socketed 30 ft into weak rock under 10 ft of soft clay converges,
// and the soil reactions along it balance the head shear of 50 kips.
TEST(PY_Weak_Rock, Whole_Pile_Socket_Balances_The_Head_Shear) {
    ketra_test::Run_Folder D("weak_rock_socket");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input,
            rock_test::fn_Socket_Input(WeakRock, "140.0 500.0 50000.0 50.0 0.0005", "140.0 500.0 50000.0 50.0 0.0005"));
    const int i_Status = D.Run();
    EXPECT_EQ(i_Status, 0);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_NEAR(rock_test::fn_Sum_Of_Soil_Reactions(), -50000.0, 1e-6 * 50000.0);
}

}  // namespace
