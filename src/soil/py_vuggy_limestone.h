// Vuggy limestone (strong rock) p-y curves after Reese and Nyman (1978):
// p = 2000 su y up to y_A = 0.0004 b, a line to b su at y_B = 0.0024 b, and
// beyond y_B the brittle rock keeps only a residual resistance 0.5 gamma b z.
#pragma once

#include "base/state_py.h"

#include <array>

// The curve at one depth (analysis units).
struct Vuggy_Limestone_Curve {
    double su;          // shear strength of the rock, qu / 2, stress
    double KA;          // initial modulus 2000 su, force/length^2
    double yA;          // 0.0004 b, length
    double yB;          // 0.0024 b, length
    double pA;          // 0.8 b su, force/length
    double p_Residual;  // 0.5 gamma b z beyond y_B, force/length
};

// The curve from the compressive strength qu, the pile width, the mean
// effective unit weight and the depth below the ground surface.
Vuggy_Limestone_Curve fn_Vuggy_Limestone_Curve(double qu, double b, double rd_Gamma, double z);
// Resistance at y >= 0, without multipliers.
double fn_p_VuggyLS(const Vuggy_Limestone_Curve& C, double y);
// Deflections of the 17 printed points: the origin, y_A, fourteen steps of
// 0.002 b / 15 and y_B (the residual part is not printed).
std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_VuggyLS(const Vuggy_Limestone_Curve& C, double b);

void Compute_PY_VuggyLS(int i_Layer);
