// Liquefied sand p-y curves after Rollins et al. (2005):
// p = Pd A (B y)^C with p in kN/m and y in mm, A, B and C functions of the
// depth in metres and Pd a factor of the pile diameter; the curve starts with
// zero slope, stiffens with deflection and is limited at 15 kN/m (times Pd)
// or at its value at 150 mm, whichever is smaller. The relation is fitted in
// kN, m and mm; US customary curves are converted into and out of it.
#pragma once

#include "base/state_py.h"

#include <array>

// Coefficients of Rollins et al. (2005) at the depth z_r, m.
struct Rollins_Coefficients {
    double A;  // kN/m
    double B;  // per mm
    double C;  // exponent
};
Rollins_Coefficients fn_Rollins_Coefficients(double z_r);
// The curve without the diameter factor and the limit: A (B y)^C, kN/m, y in mm.
double fn_p_Rollins(const Rollins_Coefficients& R, double y_mm);

// Diameter factor for a width b_m in metres: 3.81 ln(b_m) + 5.6 above 0.3 m,
// b_m / 0.3 at and below it.
double fn_Pd_LiqSand(double b_m);

// Depth of the coefficients, m: the true depth in the first layer; below it
// the initial vertical effective stress divided by 10 kN/m3. z_t and the
// mean effective unit weight gamma in the run's units (in and pci, or m and
// kN/m3).
double fn_Reference_Depth_LiqSand(bool b_First_Layer, double z_t, double rd_Gamma, bool b_SI);

// One curve, in the run's units where marked.
struct Liq_Sand_Curve {
    bool b_SI;
    double b_m;             // pile width, m
    double Pd;              // diameter factor
    double z_r;             // depth of the coefficients, m
    Rollins_Coefficients R;
    double p150;            // A (150 B)^C, kN/m
    double pmax;            // the lesser of p150 and 15 kN/m, in lb/in or kN/m
    double Pu;              // Pd pmax, in lb/in or kN/m
    double Yu;              // deflection where the limit is reached, in or m
    bool b_Limited;         // the curve reaches 15 kN/m before 150 mm
};
// b in the run's length unit (in or m), z_r in metres.
Liq_Sand_Curve fn_Curve_LiqSand(double b, double z_r, bool b_SI);

// Ultimate resistance Pu, lb/in or kN/m.
double fn_pu_LiqSand(const Liq_Sand_Curve& C);
// Resistance at y >= 0 (in or m) without multipliers, lb/in or kN/m.
double fn_p_LiqSand(const Liq_Sand_Curve& C, double y);

// The 17 printed deflections, in or m.
std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_LiqSand(const Liq_Sand_Curve& C);

void Compute_PY_LiqSand(int i_Layer);
