// Loess p-y curves after Johnson, Sun and Bickerstaff (2006): the pure curve.
#include "soil/py_loess_curve_draft.h"

#include "base/analysis_state.h"
#include "base/unit_factors.h"

#include <cmath>

namespace {

constexpr double rd_Reference_Deflection_in = 0.117;  // yr, in
constexpr double rd_pu0_per_qc = 0.409;               // pu0 = 0.409 qc
constexpr double rd_Cycles_Log_Factor = 0.24;         // pu / (1 + 0.24 ln N)
constexpr double rd_Head_Zone_Widths = 2.0;           // qc is reduced above the depth 2b
constexpr double rd_Head_Factor_At_Head = 0.5;        // the reduction factor at the pile head
constexpr double rd_Hyperbola_Decay = 0.1;            // 1 + 0.1 e^(-y/yr)
// Below this fraction of yr the secant is the initial modulus (the
// hyperbola differs from its tangent by less than a relative 1e-14 there).
constexpr double rd_Initial_Range_yr = 1.0e-14;
// Printed deflections in units of yr.
constexpr std::array<double, Num_Loess_Printed_Points> rd_Printed_y_yr = {
    0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0, 12.0, 16.0, 23.0, 30.0, 40.0, 50.0};

}  // namespace

double fn_Reference_Deflection_KSLoess(int i_Units) {
    return i_Units == i_USCS ? rd_Reference_Deflection_in : rd_Reference_Deflection_in * rd_Metres_Per_Inch;
}

bool fn_Near_Pile_Head_KSLoess(double X, double b) { return rd_Head_Zone_Widths * b > X; }

double fn_qc_Near_Pile_Head_KSLoess(double qc, double X, double b) {
    if (!fn_Near_Pile_Head_KSLoess(X, b)) return qc;
    return qc * (X / (rd_Head_Zone_Widths * b) + rd_Head_Factor_At_Head);
}

double fn_Cycles_KSLoess(double rd_Num_Cycles, bool b_Cyclic) { return b_Cyclic ? rd_Num_Cycles : 1.0; }

double fn_Cycle_Divisor_KSLoess(double N) { return 1.0 + rd_Cycles_Log_Factor * std::log(std::abs(N)); }

double fn_pu0_KSLoess(double qc) { return rd_pu0_per_qc * qc; }

double fn_pu_KSLoess(double pu0, double b, double N) { return pu0 * b / fn_Cycle_Divisor_KSLoess(N); }

Loess_Curve fn_Loess_Curve(double rd_pu, double rd_yr) { return {rd_pu, rd_yr, rd_pu / rd_yr}; }

double fn_p_KSLoess(const Loess_Curve& C, double y) {
    const double r = y / C.rd_yr;
    return C.rd_Ei * y / (1.0 + r * (1.0 + rd_Hyperbola_Decay * std::exp(-r)));
}

double fn_Secant_KSLoess(const Loess_Curve& C, double y) {
    if (y < rd_Initial_Range_yr * C.rd_yr) return C.rd_Ei;
    return fn_p_KSLoess(C, y) / y;
}

double fn_Printed_y_KSLoess(const Loess_Curve& C, int k) {
    return rd_Printed_y_yr[static_cast<std::size_t>(k - 1)] * C.rd_yr;
}
