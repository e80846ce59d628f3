// Stiff clay below free water after Reese, Cox and Koop (1975): the pure
// curve, its ultimate resistances and its defaults.
#include "soil/py_stiff_clay_free_water_curve_draft.h"

#include "base/analysis_state.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double rd_Wedge_Strength_Factor = 2.0;     // pct: 2 ca b
constexpr double rd_Wedge_Depth_Factor = 2.83;       // pct: 2.83 ca z_e
constexpr double rd_Flow_Around_Factor = 11.0;       // pcd = 11 c b

// Static curve: breakpoints in units of ya = A_s y50.
constexpr double rd_Static_Softening_End_ya = 6.0;   // end of the softening piece
constexpr double rd_Static_Linear_End_ya = 18.0;     // end of the falling straight piece
constexpr double rd_Static_Softening_Factor = 0.055; // 0.055 pc (y/ya - 1)^1.25
constexpr double rd_Static_Softening_Power = 1.25;
constexpr double rd_Static_Residual_Offset = 0.411;  // 0.5 sqrt(6 A_s) pc - 0.411 pc
constexpr double rd_Static_Falling_Slope = 0.0625;   // 0.0625 pc per y50
constexpr double rd_Static_Residual_As = 0.75;       // p_r = (0.5 sqrt(6 A_s) - 0.411 - 0.75 A_s) pc

// Cyclic curve: yp = 4.1 A_s y50; breakpoints in units of yp.
constexpr double rd_Cyclic_yp_As_y50 = 4.1;
constexpr double rd_Cyclic_Peak_yp = 0.45;           // the parabola peaks at 0.45 yp
constexpr double rd_Cyclic_Parabola_End_yp = 0.6;
constexpr double rd_Cyclic_Linear_End_yp = 1.8;
constexpr double rd_Cyclic_Parabola_Power = 2.5;
constexpr double rd_Cyclic_Plateau_Ac = 0.936;       // 0.936 A_c pc
constexpr double rd_Cyclic_Falling_Slope = 0.085;    // 0.085 pc per y50
constexpr double rd_Cyclic_Residual_As = 0.4182;     // p_r = (0.936 A_c - 0.4182 A_s) pc

// Default k and epsilon-50 against the strength. The limits are 1000, 2000
// and 4000 psf; k in pci (US customary) and kN/m3 (SI), by class.
constexpr std::array<double, 3> rd_Limits_psi = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr std::array<double, 3> rd_Limits_kPa = {47.88025898033334, 95.76051796066668, 191.52103592133335};
constexpr std::array<double, 4> rd_k_Cyclic_pci = {100.0, 200.0, 400.0, 800.0};
constexpr std::array<double, 4> rd_k_Static_pci = {250.0, 500.0, 1000.0, 2000.0};
constexpr std::array<double, 4> rd_k_Cyclic_kN_m3 = {27144.71, 54289.42, 108578.84, 217157.68};
constexpr std::array<double, 4> rd_k_Static_kN_m3 = {67861.775, 135723.55, 271447.1, 542894.2};
constexpr std::array<double, 4> rd_Default_Eps50 = {0.011, 0.007, 0.005, 0.004};

// Printed points: k = 1..13 at 0.5 (k - 1) A_s y50 (static) or
// 0.05 (k - 1) yp (cyclic), then four more.
constexpr std::array<double, 4> rd_Printed_Tail_ya = {10.0, 14.0, 18.0, 19.0};
constexpr std::array<double, 4> rd_Printed_Tail_yp = {1.0, 1.4, 1.8, 1.9};

// Class 0..3 of the strength c among the limits of the unit system.
int fn_Strength_Class(double c, int i_Units) {
    const std::array<double, 3>& Limits = i_Units == i_SI ? rd_Limits_kPa : rd_Limits_psi;
    int i_Class = 0;
    while (i_Class < 3 && !(c < Limits[static_cast<std::size_t>(i_Class)])) ++i_Class;
    return i_Class;
}

double fn_Static_Curve(const Stiff_Clay_Free_Water_Curve& C, double y) {
    const double pc = C.rd_pc;
    const double y50 = C.rd_y50;
    const double ya = C.rd_As * y50;
    const double rd_Rising = 0.5 * pc * std::sqrt(y / y50);
    if (y <= ya) return rd_Rising;
    if (y <= rd_Static_Softening_End_ya * ya) {
        return rd_Rising - rd_Static_Softening_Factor * pc * std::pow(y / ya - 1.0, rd_Static_Softening_Power);
    }
    if (y <= rd_Static_Linear_End_ya * ya) {
        return 0.5 * std::sqrt(rd_Static_Softening_End_ya * C.rd_As) * pc - rd_Static_Residual_Offset * pc -
               rd_Static_Falling_Slope * pc * (y - rd_Static_Softening_End_ya * ya) / y50;
    }
    return fn_pu_StfClyBW(C);
}

double fn_Cyclic_Curve(const Stiff_Clay_Free_Water_Curve& C, double y) {
    const double pc = C.rd_pc;
    const double y50 = C.rd_y50;
    const double yp = rd_Cyclic_yp_As_y50 * (C.rd_As * y50);
    if (y <= rd_Cyclic_Parabola_End_yp * yp) {
        const double rd_Peak = rd_Cyclic_Peak_yp * yp;
        return C.rd_Ac * pc * (1.0 - std::pow(std::abs((y - rd_Peak) / rd_Peak), rd_Cyclic_Parabola_Power));
    }
    if (y <= rd_Cyclic_Linear_End_yp * yp) {
        return rd_Cyclic_Plateau_Ac * C.rd_Ac * pc -
               rd_Cyclic_Falling_Slope * pc * (y - rd_Cyclic_Parabola_End_yp * yp) / y50;
    }
    return fn_pu_StfClyBW(C);
}

}  // namespace

double fn_pct_StfClyBW(double ca, double rd_Gamma, double b, double z, double z_e) {
    return rd_Wedge_Strength_Factor * ca * b + rd_Gamma * b * z + rd_Wedge_Depth_Factor * ca * z_e;
}

double fn_pcd_StfClyBW(double c, double b) { return rd_Flow_Around_Factor * c * b; }

double fn_Default_k_StfClyBW(double c, bool b_Cyclic, int i_Units) {
    const auto i = static_cast<std::size_t>(fn_Strength_Class(c, i_Units));
    if (i_Units == i_SI) return b_Cyclic ? rd_k_Cyclic_kN_m3[i] : rd_k_Static_kN_m3[i];
    return b_Cyclic ? rd_k_Cyclic_pci[i] : rd_k_Static_pci[i];
}

double fn_Default_Eps50_StfClyBW(double c, int i_Units) {
    return rd_Default_Eps50[static_cast<std::size_t>(fn_Strength_Class(c, i_Units))];
}

double fn_pu_StfClyBW(const Stiff_Clay_Free_Water_Curve& C) {
    if (C.b_Cyclic) return (rd_Cyclic_Plateau_Ac * C.rd_Ac - rd_Cyclic_Residual_As * C.rd_As) * C.rd_pc;
    return (0.5 * std::sqrt(rd_Static_Softening_End_ya * C.rd_As) - rd_Static_Residual_Offset -
            rd_Static_Residual_As * C.rd_As) *
           C.rd_pc;
}

double fn_p_StfClyBW(const Stiff_Clay_Free_Water_Curve& C, double y) {
    const double rd_Curve = C.b_Cyclic ? fn_Cyclic_Curve(C, y) : fn_Static_Curve(C, y);
    return std::min(C.rd_kz * y, rd_Curve);
}

double fn_Printed_y_StfClyBW(const Stiff_Clay_Free_Water_Curve& C, int k) {
    const double ya = C.rd_As * C.rd_y50;
    const double yp = rd_Cyclic_yp_As_y50 * ya;
    // Point 13 lies on the last breakpoint, 6 ya or 0.6 yp, and takes the
    // piece that ends there.
    if (k <= 13) return C.b_Cyclic ? (k - 1) / 20.0 * yp : 0.5 * (k - 1) * ya;
    const auto j = static_cast<std::size_t>(k - 14);
    return C.b_Cyclic ? rd_Printed_Tail_yp[j] * yp : rd_Printed_Tail_ya[j] * ya;
}
