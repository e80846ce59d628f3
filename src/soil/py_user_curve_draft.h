// User-input p-y curves: the pure curve. The user gives one curve at the top
// and one at the bottom of the layer; at a depth between them p is
// interpolated first along y on each curve and then linearly in depth.
// Beyond its last point a curve keeps its last resistance; below its first
// point it follows its first segment.
#pragma once

#include <span>

// Resistance of one curve of n >= 2 points with increasing deflections
// y(0..n-1) and resistances p(0..n-1) at the deflection y >= 0.
double fn_p_User_Curve(std::span<const double> rd_y, std::span<const double> rd_p, double y);
// Initial modulus of one curve: the secant to its second point.
double fn_Initial_Modulus_User_Curve(std::span<const double> rd_y, std::span<const double> rd_p);
// Linear interpolation in depth of the values v_T at depth d_T and v_B at
// d_B (d_B > d_T) at the depth x; 0 outside d_T..d_B, where the layer's
// curves say nothing.
double fn_Depth_Interpolation_UserPY(double v_T, double v_B, double d_T, double d_B, double x);
// Deflection of printed point k = 1..17 for the pile width b.
double fn_Printed_y_UserPY(double b, int k);
