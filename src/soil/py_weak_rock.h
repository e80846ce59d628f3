// Weak rock p-y curves after Reese (1997): an initial line of slope K_ir up
// to y_A, then p = 0.5 p_ur (y / y_rm)^0.25 up to the ultimate resistance
// p_ur, reached at 16 y_rm. Static loading only.
#pragma once

#include "base/state_py.h"

#include <array>

// The curve at one depth (analysis units).
struct Weak_Rock_Curve {
    double Pu;    // ultimate resistance p_ur, force/length
    double K_ir;  // initial modulus, force/length^2
    double Yrm;   // k_rm b, length
    double Y_A;   // end of the initial line, length
};

// Strength reduction for the rock quality, 1 - RQD/150 (RQD in percent).
double fn_Alpha_r_WeakRock(double rd_RQD);
// True below the depth of three pile widths under the top of the rock,
// where the ultimate resistance and the initial modulus stop growing.
bool fn_Deep_WeakRock(double Xr, double b);
// Ultimate resistance: alpha_r qu b (1 + 1.4 Xr / b) down to 3b below the
// top of the rock, 5.2 alpha_r qu b deeper.
double fn_pu_WeakRock(double rd_Alpha_r, double qu, double b, double Xr);
// Initial modulus: Eir (100 + 400 Xr / (3b)) down to 3b, 500 Eir deeper.
double fn_K_ir_WeakRock(double Eir, double b, double Xr);
// The curve from the ultimate resistance, the initial modulus, the strain
// factor k_rm and the pile width.
Weak_Rock_Curve fn_Weak_Rock_Curve(double Pu, double K_ir, double k_rm, double b);
// Resistance at y >= 0, without multipliers.
double fn_p_WeakRock(const Weak_Rock_Curve& C, double y);
// Deflections of the 17 printed points: the origin, y_A, thirteen points
// from y_A towards 16 y_rm, 16 y_rm and 20 y_rm.
std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_WeakRock(const Weak_Rock_Curve& C);

// Properties of a weak rock layer at the vertical depth x below the pile
// head. The strain factor k_rm and the RQD come from the soil points (an
// interface takes the value of the layer below it where it has one); the
// initial rock modulus Eir is linear between the layer's top and bottom.
double fn_k_rm_at_Depth_X(double x, int i_Layer);
double fn_Eir_at_Depth_X(int i_Layer, double x);
double fn_RQD_at_Depth_X(double x);

void Compute_PY_WeakRock(int i_Layer);
