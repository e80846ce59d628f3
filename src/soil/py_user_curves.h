// User-input p-y curves, interpolated between the curves at the top and the
// bottom of the layer.
#pragma once

#include <span>

// Resistance of one curve of n >= 2 points with increasing deflections
// y(0..n-1) and resistances p(0..n-1) at the deflection y >= 0: linear
// between its points, the last p beyond its last point, along its first
// segment below its first point.
double fn_p_User_Curve(std::span<const double> rd_y, std::span<const double> rd_p, double y);
// Initial modulus of one curve: the secant to its second point.
double fn_Initial_Modulus_User_Curve(std::span<const double> rd_y, std::span<const double> rd_p);
// Linear interpolation in depth of the values v_T at depth d_T and v_B at
// d_B (d_B > d_T) at the depth x; 0 outside d_T..d_B, where the layer's
// curves say nothing.
double fn_Depth_Interpolation_UserPY(double v_T, double v_B, double d_T, double d_B, double x);
// Deflection of printed point k = 1..17 for the pile width b.
double fn_Printed_y_UserPY(double b, int k);

void Compute_PY_UserPY(int i_Layer);
