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
