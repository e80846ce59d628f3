// Stiff clay without free water after Welch and Reese (1972), static and
// cyclic loading: the curve and the values at a depth that the criterion
// shares with its variant of a given initial modulus k.
#pragma once

#include "soil/py_clay_slope.h"
#include "soil/py_frame.h"

// Everything the curve needs at one depth (analysis units).
struct Stiff_Clay_Curve {
    double rd_pu;         // ultimate resistance min(pct, pcd), force/length
    double rd_y50;        // 2.5 eps50 b, length
    double rd_Stretch;    // 1 + 0.6 log10 N of cyclic loading; 1 under static loading
    double rd_kz;         // slope k z of the initial straight line, force/length^2
    bool b_Initial_Line;  // the curve is cut by k z y (given initial modulus)
};

// Wedge resistance pct = 3 c b + g' b z + 0.5 c z_e: the unit-weight term at
// the true depth z, the strength term at the depth z_e of the layering
// correction.
double fn_pct_StfClyAW(double c, double rd_Gamma, double b, double z, double z_e);
// Flow-around resistance pcd = 9 c b.
double fn_pcd_StfClyAW(double c, double b);
// Number of cycles the curve is made for: one under static loading; under
// cyclic loading the run's count, at least one.
double fn_Cycles_StfClyAW(double rd_Num_Cycles, bool b_Cyclic);
// Stretch of the cyclic curve in y, 1 + 0.6 log10 N.
double fn_Cyclic_Stretch_StfClyAW(double N);
// Default epsilon-50 for the strength c (psi or kPa) in the unit system.
double fn_Default_Eps50_StfClyAW(double c, int i_Units);
// Resistance at the deflection y >= 0, without multipliers.
double fn_p_StfClyAW(const Stiff_Clay_Curve& C, double y);
// Secant of the static curve at the smallest deflection 2e-5 b that the
// criterion without an initial line evaluates, without multipliers.
double fn_Es_Max_StfClyAW(const Stiff_Clay_Curve& C, double b);
// Smallest deflection for which the curve's secant is used, 2e-5 b.
double fn_Limiting_y_StfClyAW(double b);
// Deflection of printed point k = 1..17.
double fn_Printed_y_StfClyAW(const Stiff_Clay_Curve& C, int k);

// The criterion without and with a given initial modulus k.
enum class Stiff_Clay_Variant { No_Water, With_k };

// Everything computed at one point of the node range.
struct Stiff_Clay_Point {
    PY_Point_Depths D;
    double b, c, gamma, pm, ym, k, eps50, z_e, pct, pcd;
    Stiff_Clay_Curve Curve;
    double pct_Level;            // wedge resistance before the sloping-ground factor, force/length
    bool b_Sloping;              // the sloping-ground factor applies (Factors)
    Clay_Slope_Factors Factors;  // factors of a positive deflection and of any other
    int i_Strength_Warning;      // warning of a strength outside the plausible range, 0 none
};

// The values at point i of the node range of layer L for N cycles: the
// strength and its checks and warnings, the unit weight, epsilon-50, the
// depth of the wedge terms, the resistances with the sloping-ground factor
// of the point's deflection and y50 (the initial modulus is the variant's
// own). Returns false when the run stops.
bool fn_Stiff_Clay_Point(int i, int i_Layer, Stiff_Clay_Variant V, double N, Stiff_Clay_Point& P);
// The ultimate resistance of the point for a positive deflection, or for
// any other (no deflection takes the factor of a negative one).
double fn_pu_of_Side_StfClyAW(const Stiff_Clay_Point& P, bool b_Positive_y);
// True when the signed deflection d takes the factor of a positive deflection.
bool fn_Positive_Side_StfClyAW(double d);
// Printed curve k of the point: the values its report block states and the
// curve at y50 r^4 (16 + 9.6 log10 N), r = (j - 1)/15, and 1.25 times the
// last of them.
void Store_Printed_Curve_Stiff_Clay(int k, int i_Layer, Stiff_Clay_Variant V, double N, const Stiff_Clay_Point& P);

void Compute_PY_StfClyAW(int i_Layer);
