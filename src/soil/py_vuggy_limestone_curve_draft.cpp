// Vuggy limestone p-y curves after Reese and Nyman (1978): the pure curve.
#include "soil/py_vuggy_limestone_curve_draft.h"

namespace {

constexpr double rd_su_per_qu = 0.5;          // shear strength of the rock per compressive strength
constexpr double rd_KA_per_su = 2000.0;       // initial modulus per shear strength
constexpr double rd_yA_Widths = 0.0004;       // y_A / b
constexpr double rd_yB_Widths = 0.0024;       // y_B / b, where p reaches b su
constexpr double rd_pA_Widths = 0.8;          // p_A / (b su)
constexpr double rd_Second_Slope_per_su = 100.0;  // slope from y_A to y_B per shear strength
constexpr double rd_Residual_Factor = 0.5;    // residual resistance 0.5 gamma b z
constexpr double rd_Printed_Step_Widths = 0.002 / 15.0;  // step of the printed points, in widths

}  // namespace

Vuggy_Limestone_Curve fn_Vuggy_Limestone_Curve(double qu, double b, double rd_Gamma, double z) {
    Vuggy_Limestone_Curve C{};
    C.su = rd_su_per_qu * qu;
    C.KA = rd_KA_per_su * C.su;
    C.yA = rd_yA_Widths * b;
    C.yB = rd_yB_Widths * b;
    C.pA = rd_pA_Widths * b * C.su;
    C.p_Residual = rd_Residual_Factor * rd_Gamma * b * z;
    return C;
}

double fn_p_VuggyLS(const Vuggy_Limestone_Curve& C, double y) {
    if (y < C.yA) return C.KA * y;
    if (y <= C.yB) return C.pA + rd_Second_Slope_per_su * C.su * (y - C.yA);
    return C.p_Residual;
}

std::array<double, 17> fn_Printed_Deflections_VuggyLS(const Vuggy_Limestone_Curve& C, double b) {
    std::array<double, 17> y{};
    y[1] = C.yA;
    for (int j = 1; j <= 14; ++j) y[static_cast<std::size_t>(j + 1)] = C.yA + j * (rd_Printed_Step_Widths * b);
    y[16] = C.yB;
    return y;
}
