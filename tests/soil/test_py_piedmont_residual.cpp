// Piedmont residual soil p-y curves: the initial modulus of each field test
// in both unit systems, points of the three-piece curve at two depths of a
// layer whose test value grows with depth, the joins of the pieces and the
// printed deflections, against hand computation.
#include "soil/py_piedmont_residual.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double rd_Rel = 1e-6;  // relative tolerance of the hand-computed values

TEST(PY_Piedmont_Curve, Initial_Modulus_Of_Each_Test) {
    struct Case {
        int i_Type;
        double v;
        bool b_SI;
        double Ei;
        const char* c_Source;
    };
    const Case Cases[] = {
        {1, 10.0, false, 220.0, "SPT: 22 x 10 psi/in"},
        {2, 100.0, false, 81.3581360593824, "CPT: 0.813581360593824 x 100"},
        {3, 1000.0, false, 76.0, "DMT: 0.076 x 1000"},
        {4, 1000.0, false, 235.0, "PMT: 0.235 x 1000"},
        {1, 10.0, true, 59718.37025578583, "SPT: 10 x 151.684660449696 / 0.0254 kPa/m"},
        {2, 689.4757293168, true, 22084.433147794534, "CPT: 689.4757 x 0.813581360593824 / 0.0254"},
        {3, 5000.0, true, 14960.62991438574, "DMT: 5000 / 6.894757293168 x 0.52400155404 / 0.0254"},
        {4, 5000.0, true, 46259.842498429585, "PMT: 5000 / 6.894757293168 x 1.62026796315 / 0.0254"},
        {0, 5000.0, true, 0.0, "no test: no modulus"},
        {5, 5000.0, false, 0.0, "no test: no modulus"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_NEAR(fn_Ei_Piedmont(C.i_Type, C.v, C.b_SI), C.Ei, rd_Rel * C.Ei);
    }
    // The SPT correlation is the same in both unit systems: 220 psi/in = 220 x 6.894757 / 0.0254 kPa/m.
    EXPECT_NEAR(fn_Ei_Piedmont(1, 10.0, true), 220.0 * 6.894757293168 / 0.0254, 1e-9);
}

// US customary, b = 24 in: SPT N60 = 10 (Ei = 220 psi/in) at the shallow point
// and 15 (Ei = 330 psi/in) at the deep one. a = 1/(1 + ln 37.5) = 0.216247032.
TEST(PY_Piedmont_Curve, Points_At_Two_Depths) {
    struct Case {
        double Ei, y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        {220.0, 0.01, 52.8, "line: 220 x 24 x 0.01"},
        {220.0, 0.024, 126.72, "y = 0.001 b: the softening piece, ln 1 = 0: 220 x 24 x 0.024"},
        {220.0, 0.1, 365.0540912317616, "220 x 24 x 0.1 (1 - a ln(1000 x 0.1 / 24))"},
        {220.0, 0.5, 906.4549643063737, "220 x 24 x 0.5 (1 - a ln(1000 x 0.5 / 24))"},
        {220.0, 0.9, 1027.9562390405574, "y = 0.0375 b: the plateau 0.00811202840151955 x 220 x 24^2"},
        {220.0, 1.2, 1027.9562390405574, "beyond: the plateau"},
        {330.0, 0.01, 79.2, "line: 330 x 24 x 0.01"},
        {330.0, 0.1, 547.5811368476425, "330 x 24 x 0.1 (1 - a ln(1000 x 0.1 / 24))"},
        {330.0, 0.5, 1359.6824464595604, "330 x 24 x 0.5 (1 - a ln(1000 x 0.5 / 24))"},
        {330.0, 1.2, 1541.9343585608362, "plateau 0.00811202840151955 x 330 x 24^2"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_NEAR(fn_p_Piedmont(C.Ei, 24.0, C.y), C.p, rd_Rel * C.p);
    }
}

TEST(PY_Piedmont_Curve, Pieces_Join_And_Step_Up_At_The_Plateau) {
    const double Ei = 220.0;
    const double b = 24.0;
    // The line and the softening piece meet at 0.001 b.
    EXPECT_NEAR(fn_p_Piedmont(Ei, b, 0.024 * (1.0 - 1e-12)), fn_p_Piedmont(Ei, b, 0.024), 1e-6);
    // The softening piece ends at 0.0375 a Ei b^2 = 0.0081092637 Ei b^2 and the
    // plateau is 0.00811202840151955 Ei b^2: a step of 0.034 %.
    EXPECT_NEAR(fn_p_Piedmont(Ei, b, 0.9 * (1.0 - 1e-12)), 0.008109263686114913 * Ei * b * b, 1e-6);
    EXPECT_NEAR(fn_pu_Piedmont(Ei, b), 1027.9562390405574, rd_Rel * 1027.956);
    EXPECT_EQ(fn_p_Piedmont(Ei, 0.0, 0.5), 0.0);
    EXPECT_EQ(fn_p_Piedmont(0.0, b, 0.5), 0.0);
}

TEST(PY_Piedmont_Curve, Printed_Deflections) {
    // b = 24: 0, 0.024, then steps of (0.9 - 0.024)/14 = 0.0625714, 0.9, 0.945.
    const auto y = fn_Printed_Deflections_Piedmont(24.0);
    EXPECT_EQ(y[0], 0.0);
    EXPECT_DOUBLE_EQ(y[1], 0.024);
    EXPECT_NEAR(y[2], 0.024 + 0.876 / 14.0, 1e-12);
    EXPECT_NEAR(y[14], 0.024 + 13.0 * 0.876 / 14.0, 1e-12);
    EXPECT_DOUBLE_EQ(y[15], 0.9);
    EXPECT_DOUBLE_EQ(y[16], 0.945);
}

}  // namespace
