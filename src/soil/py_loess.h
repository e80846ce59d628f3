// Loess p-y curves from the cone tip resistance (Kansas loess).
#pragma once

#include <array>

// Everything the curve needs at one depth (analysis units).
struct Loess_Curve {
    double rd_pu;  // ultimate resistance, force/length
    double rd_yr;  // reference deflection, length
    double rd_Ei;  // initial modulus pu / yr, force/length^2
};

// Reference deflection yr: 0.117 in, in the analysis unit of the unit system.
double fn_Reference_Deflection_KSLoess(int i_Units);
// True where the cone tip resistance is reduced: X < 2b.
bool fn_Near_Pile_Head_KSLoess(double X, double b);
// Cone tip resistance reduced near the pile head: qc (X/(2b) + 0.5) where
// the depth X along the pile is less than 2b.
double fn_qc_Near_Pile_Head_KSLoess(double qc, double X, double b);
// Number of cycles the curve is made for: one under static loading, the
// run's count under cyclic loading.
double fn_Cycles_KSLoess(double rd_Num_Cycles, bool b_Cyclic);
// Divisor 1 + 0.24 ln |N| of the ultimate resistance; the cycle count is
// usable only where it is positive.
double fn_Cycle_Divisor_KSLoess(double N);
// pu0 = 0.409 qc (psi or kPa).
double fn_pu0_KSLoess(double qc);
// pu = pu0 b / (1 + 0.24 ln |N|).
double fn_pu_KSLoess(double pu0, double b, double N);
Loess_Curve fn_Loess_Curve(double rd_pu, double rd_yr);
// Resistance at the deflection y >= 0, without multipliers.
double fn_p_KSLoess(const Loess_Curve& C, double y);
// Secant p/y at y >= 0, without multipliers; the initial modulus Ei at and
// near zero deflection, where p/y has no value of its own.
double fn_Secant_KSLoess(const Loess_Curve& C, double y);
// Deflection of printed point k = 1..17.
double fn_Printed_y_KSLoess(const Loess_Curve& C, int k);

void Compute_PY_KSLoess(int i_Layer);
