// Hybrid p-y curves for liquefied sand after Franke and Rollins (2013). At
// every deflection the resistance is the lesser of the dilative curve of
// Rollins et al. (2005) and a residual curve of Matlock's static soft-clay
// form with the residual shear strength Sr of the liquefied sand (J = 0.5). Evaluated in m, mm, kN/m, kPa and kN/m3; US
// customary points are converted into and out of these units.
#pragma once

#include "soil/py_liquefied_sand.h"

#include <array>

// Diameter factor for a width b_m in metres: 3.81 ln(b_m) + 5.6 from 0.3 m
// on, the same value scaled by b_m / 0.3 below it (continuous at 0.3 m).
double fn_Pd_HyLiqSnd(double b_m);
// Residual strength from the corrected blow count (N1)60-cs, psf: the line
// through the origin to 87.93 psf at N = 5, a cubic to N = 16 and its value
// at 16 beyond.
double fn_Sr_from_N_psf_HyLiqSnd(double N);
// Epsilon-50 from the blow count: 0.1537 exp(-0.229 N), within 0.0005..0.05.
double fn_Eps50_from_N_HyLiqSnd(double N);

// One point, in the run's units (in, psi, pci or m, kPa, kN/m3).
struct HyLiqSnd_Input {
    double b;           // pile width
    double z_t;         // depth below the ground surface
    double rd_Gamma;    // mean effective unit weight from the ground surface
    double Sr;          // residual shear strength in use
    double eps50;       // epsilon-50 in use
    bool b_First_Layer; // the dilative depth is the true depth in the first layer
};

// How the two curves cross; it shapes the printed curve and its note only.
enum class HyLiqSnd_Crossing {
    None = 0,                  // no classification: the printed points span both curves
    Dilative_Only = 1,         // the dilative curve lies below the residual curve throughout
    Dilative_Then_Residual = 2,// the dilative curve below, the residual curve above the crossing
    Dilative_To_Plateau = 3,   // the dilative curve meets the residual plateau before its own limit
    Crossing_Twice = 4,        // dilative, residual parabola, then the dilative limit
    Dilative_Below_Plateau = 5 // the residual curve reaches its plateau first; no crossing printed
};

struct HyLiqSnd_Curve {
    bool b_SI;
    double b_m;           // pile width, m
    double Pd;            // diameter factor
    double pu_res;        // residual ultimate resistance, kN/m
    double y50;           // deflection at half pu_res, m
    double z_r;           // depth of the dilative coefficients, m
    Rollins_Coefficients R;
    double p150;          // dilative curve at 150 mm without Pd, kN/m
    double Pu_dil;        // limit of the dilative curve, kN/m
    double Yu_dil;        // deflection where the dilative curve reaches it, m
    double y_1i, p_1i;    // unlimited dilative curve meets the residual parabola, m and kN/m
    HyLiqSnd_Crossing Type;
    double y_2, p_2;      // second point of crossings 3 and 4, m and kN/m
};
HyLiqSnd_Curve fn_Curve_HyLiqSnd(const HyLiqSnd_Input& In, bool b_SI);

// The dilative, residual and hybrid curves at y_m >= 0 (m), kN/m.
double fn_p_Dilative_HyLiqSnd(const HyLiqSnd_Curve& C, double y_m);
double fn_p_Residual_HyLiqSnd(const HyLiqSnd_Curve& C, double y_m);
double fn_p_HyLiqSnd_SI(const HyLiqSnd_Curve& C, double y_m);
// The hybrid curve at y >= 0 in the run's length unit, in lb/in or kN/m.
double fn_p_HyLiqSnd(const HyLiqSnd_Curve& C, double y);
// Ultimate resistance in lb/in or kN/m: the lesser of the two limits.
double fn_pu_HyLiqSnd(const HyLiqSnd_Curve& C);

// The 17 printed deflections, m.
std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_HyLiqSnd(const HyLiqSnd_Curve& C);

void Compute_PY_HyLiqSnd(int i_Layer);
