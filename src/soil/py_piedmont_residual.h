// Piedmont residual soil p-y curves. The initial modulus Ei
// comes from an in-situ test (SPT, CPT, dilatometer or pressuremeter) by a
// linear correlation; the curve is the line p = Ei b y to y = 0.001 b, a
// logarithmically softening piece p = Ei b y (1 - a ln(1000 y / b)) to
// y = 0.0375 b, and the constant 0.00811 Ei b^2 beyond.
#pragma once

#include "base/state_py.h"

#include <array>

// Field tests of the correlations.
constexpr int i_Piedmont_SPT = 1;  // N60, blows/ft or blows/0.3 m
constexpr int i_Piedmont_CPT = 2;  // cone resistance qc, psi or kPa
constexpr int i_Piedmont_DMT = 3;  // dilatometer modulus, psi or kPa
constexpr int i_Piedmont_PMT = 4;  // pressuremeter modulus, psi or kPa
bool fn_Is_Field_Test_Piedmont(int i_Test_Type);

// Initial modulus Ei from the test value v: psi/in (US customary) or kPa/m
// (SI); 0 for a test type outside 1..4.
double fn_Ei_Piedmont(int i_Test_Type, double v, bool b_SI);

// Ultimate resistance 0.00811202840151955 Ei b^2, lb/in or kN/m.
double fn_pu_Piedmont(double Ei, double b);
// Resistance at y >= 0 without multipliers; y and b in in or m.
double fn_p_Piedmont(double Ei, double b, double y);

// The 17 printed deflections for a width b.
std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_Piedmont(double b);

void Compute_PY_Piedmont(int i_Layer);
