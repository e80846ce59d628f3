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
