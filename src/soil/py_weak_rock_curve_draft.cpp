// Weak rock p-y curves after Reese (1997): the pure curve.
#include "soil/py_weak_rock_curve_draft.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double rd_Alpha_r_per_RQD = 0.006666666667;  // 1/150 per percent of RQD
constexpr double rd_Deep_Widths = 3.0;                  // depth below the top of the rock, in widths, of the deep values
constexpr double rd_Shallow_Growth = 1.4;               // growth of p_ur with Xr / b
constexpr double rd_Deep_pu_Factor = 5.2;               // p_ur = 5.2 alpha_r qu b below 3b
constexpr double rd_K_ir_Surface = 100.0;               // K_ir / Eir at the top of the rock
constexpr double rd_K_ir_Growth = 400.0;                // growth of K_ir / Eir over 3b
constexpr double rd_K_ir_Deep = 500.0;                  // K_ir / Eir below 3b
constexpr double rd_Y_A_Exponent = 1.333;               // exponent of y_A as Reese (1997) gives it
constexpr double rd_Plateau_Yrm = 16.0;                 // y / y_rm where p reaches p_ur
constexpr double rd_Last_Printed_Yrm = 20.0;            // y / y_rm of the last printed point
constexpr std::array<double, 13> rd_Printed_Fractions = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                                          0.4,  0.5,  0.6,  0.7,  0.8, 0.9};

}  // namespace

double fn_Alpha_r_WeakRock(double rd_RQD) { return 1.0 - rd_Alpha_r_per_RQD * rd_RQD; }

bool fn_Deep_WeakRock(double Xr, double b) { return Xr > rd_Deep_Widths * b; }

double fn_pu_WeakRock(double rd_Alpha_r, double qu, double b, double Xr) {
    if (fn_Deep_WeakRock(Xr, b)) return rd_Deep_pu_Factor * rd_Alpha_r * qu * b;
    return rd_Alpha_r * qu * b * (1.0 + rd_Shallow_Growth * Xr / b);
}

double fn_K_ir_WeakRock(double Eir, double b, double Xr) {
    if (fn_Deep_WeakRock(Xr, b)) return rd_K_ir_Deep * Eir;
    return Eir * (rd_K_ir_Surface + rd_K_ir_Growth * Xr / (rd_Deep_Widths * b));
}

Weak_Rock_Curve fn_Weak_Rock_Curve(double Pu, double K_ir, double k_rm, double b) {
    Weak_Rock_Curve C{};
    C.Pu = Pu;
    C.K_ir = K_ir;
    C.Yrm = k_rm * b;
    C.Y_A = std::pow(Pu / (2.0 * std::pow(C.Yrm, 0.25) * K_ir), rd_Y_A_Exponent);
    return C;
}

double fn_p_WeakRock(const Weak_Rock_Curve& C, double y) {
    if (y < C.Y_A) return C.K_ir * y;
    return std::min(C.Pu, 0.5 * C.Pu * std::pow(y / C.Yrm, 0.25));
}

std::array<double, 17> fn_Printed_Deflections_WeakRock(const Weak_Rock_Curve& C) {
    std::array<double, 17> y{};
    const double rd_Plateau = rd_Plateau_Yrm * C.Yrm;
    y[1] = C.Y_A;
    for (std::size_t j = 0; j < rd_Printed_Fractions.size(); ++j) {
        y[j + 2] = C.Y_A + rd_Printed_Fractions[j] * (rd_Plateau - C.Y_A);
    }
    y[15] = rd_Plateau;
    y[16] = rd_Last_Printed_Yrm * C.Yrm;
    return y;
}
