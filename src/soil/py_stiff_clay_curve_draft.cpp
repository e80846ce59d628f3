// Stiff clay without free water after Welch and Reese (1972): the pure
// curve, its ultimate resistances and its defaults.
#include "soil/py_stiff_clay_curve_draft.h"

#include "base/analysis_state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double rd_Wedge_Strength_Factor = 3.0;    // pct: 3 c b
constexpr double rd_Wedge_J = 0.5;                  // pct: J c z_e with J = 0.5
constexpr double rd_Flow_Around_Factor = 9.0;       // pcd = 9 c b
constexpr double rd_Curve_Power = 0.25;             // p = 0.5 pu (y/y50)^(1/4)
constexpr double rd_Static_Plateau_y50 = 16.0;      // y/y50 where the static curve reaches pu
constexpr double rd_Cycles_Log_Factor = 0.6;        // stretch 1 + 0.6 log10 N
constexpr double rd_Limiting_y_Widths = 2.0e-5;     // smallest deflection evaluated, pile widths
constexpr double rd_Printed_End_Factor = 1.25;      // last printed point beyond the plateau
constexpr int i_Printed_Steps = 15;                 // printed points 2..16 at y50 r^4 (16 + 9.6 log10 N)

// Default epsilon-50 and initial modulus against the strength: limits of
// 1000, 2000 and 4000 psf in psi and in kPa; k in pci and kN/m3 by class.
constexpr std::array<double, 3> rd_Limits_psi = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr std::array<double, 3> rd_Limits_kPa = {47.88025694, 95.76051388, 191.5210278};
constexpr std::array<double, 4> rd_Default_Eps50 = {0.011, 0.007, 0.005, 0.004};
constexpr std::array<double, 4> rd_k_Cyclic_pci = {100.0, 200.0, 400.0, 800.0};
constexpr std::array<double, 4> rd_k_Static_pci = {250.0, 500.0, 1000.0, 2000.0};
constexpr std::array<double, 4> rd_k_Cyclic_kN_m3 = {27144.71, 54289.4, 108578.9, 217157.7};
constexpr std::array<double, 4> rd_k_Static_kN_m3 = {67861.8, 135723.6, 271447.2, 542894.4};

std::size_t fn_Strength_Class(double c, int i_Units) {
    const std::array<double, 3>& Limits = i_Units == i_SI ? rd_Limits_kPa : rd_Limits_psi;
    std::size_t i = 0;
    while (i < Limits.size() && !(c < Limits[i])) ++i;
    return i;
}

}  // namespace

double fn_pct_StfClyAW(double c, double rd_Gamma, double b, double z, double z_e) {
    return rd_Wedge_Strength_Factor * c * b + rd_Gamma * b * z + rd_Wedge_J * c * z_e;
}

double fn_pcd_StfClyAW(double c, double b) { return rd_Flow_Around_Factor * c * b; }

double fn_Cycles_StfClyAW(double rd_Num_Cycles, bool b_Cyclic) {
    return b_Cyclic ? std::max(1.0, rd_Num_Cycles) : 1.0;
}

double fn_Cycles_StfClyAK(double rd_Num_Cycles, bool b_Cyclic) {
    if (!b_Cyclic) return 1.0;
    return rd_Num_Cycles == 0.0 ? 1.0 : rd_Num_Cycles;
}

double fn_Cyclic_Stretch_StfClyAW(double N) { return 1.0 + rd_Cycles_Log_Factor * std::log10(N); }

double fn_Default_Eps50_StfClyAW(double c, int i_Units) { return rd_Default_Eps50[fn_Strength_Class(c, i_Units)]; }

double fn_Default_k_StfClyAK(double c, bool b_Cyclic, int i_Units) {
    const std::size_t i = fn_Strength_Class(c, i_Units);
    if (i_Units == i_SI) return b_Cyclic ? rd_k_Cyclic_kN_m3[i] : rd_k_Static_kN_m3[i];
    return b_Cyclic ? rd_k_Cyclic_pci[i] : rd_k_Static_pci[i];
}

double fn_p_StfClyAW(const Stiff_Clay_Curve& C, double y) {
    // The stretched quarter-power curve reaches pu at 16 y50 (1 + 0.6 log10 N)
    // and stays there.
    const double rd_Curve = 0.5 * C.rd_pu * std::pow(y / (C.rd_y50 * C.rd_Stretch), rd_Curve_Power);
    const double p = std::min(C.rd_pu, rd_Curve);
    return C.b_Initial_Line ? std::min(p, C.rd_kz * y) : p;
}

double fn_Limiting_y_StfClyAW(double b) { return rd_Limiting_y_Widths * b; }

double fn_Es_Max_StfClyAW(const Stiff_Clay_Curve& C, double b) {
    const double y50 = C.rd_y50;
    return 0.5 * C.rd_pu * std::pow(y50 / fn_Limiting_y_StfClyAW(b), 1.0 - rd_Curve_Power) / y50;
}

double fn_Printed_y_StfClyAW(const Stiff_Clay_Curve& C, int k) {
    const double rd_Plateau = rd_Static_Plateau_y50 * C.rd_Stretch * C.rd_y50;  // (16 + 9.6 log10 N) y50
    if (k >= 17) return rd_Printed_End_Factor * rd_Plateau;
    const double r = static_cast<double>(k - 1) / i_Printed_Steps;
    return rd_Plateau * r * r * r * r;
}
