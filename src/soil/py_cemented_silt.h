// Cemented silt (c-phi soil) p-y curves, static and cyclic, after Reese and
// Van Impe (2001): the ultimate resistance adds a frictional part (the sand
// wedge and flow-around resistances of Reese, Cox and Koop 1974) and a
// cohesive part (Matlock 1970); the curve is an initial line k z_e y, a
// parabola to ym = b/60, a line to yu = 3b/80 and the ultimate resistance
// beyond.
#pragma once

#include "base/state_py.h"

#include <array>

// The pieces of the curve at one depth (analysis units).
struct Cem_Silt_Curve {
    double kx;    // initial slope k z_e, force/length^2
    double Pm;    // 1.5 Pu,phi + Pu,c: resistance at ym, force/length
    double Pu;    // A Pu,phi + Pu,c: ultimate resistance, force/length
    double ym;    // b/60, length
    double yu;    // 3b/80, length
    double m;     // slope of the line from (ym, Pm) to (yu, Pu), force/length^2
    double n;     // exponent of the parabola p = C y^(1/n)
    double C;     // coefficient of the parabola
    double yk;    // where the initial line meets the parabola, length
    double ymu;   // where the initial line meets the line through (ym, Pm), length
    double Pmu;   // kx ymu, force/length
    double yur;   // where the initial line reaches Pu, length
    int i_Type;   // 1 with the parabola, 2 tri-linear, 3 bi-linear, 0 no shape
};

// Deflection at which the lines p = s1 y + c1 and p = s2 y + c2 meet;
// +infinity when they are parallel (they meet at no finite deflection).
double fn_Line_Intersection_Y(double s1, double c1, double s2, double c2);

// Default subgrade modulus k = kc + kphi (pci or kN/m3) after the tables of
// the criteria: kc by the cohesion class and the loading, kphi by the
// friction-angle class and whether the soil lies above the water table
// (mean effective unit weight above 0.04507 pci, 12.225 kN/m3). c in psi or
// kPa, phi in degrees, gamma in pci or kN/m3; i_Units 1 US customary, 2 SI.
double fn_Default_k_CemSilt(double c, double rd_Phi_Deg, double rd_Gamma, bool b_Cyclic, int i_Units);

// Bearing factor of the cohesive part, Np = 3 + J z_e / b + gamma z / c.
double fn_Np_CemSilt(double c, double rd_Gamma, double z, double z_e, double b);
// Cohesive part Pu,c = min(c b Np, 9 c b).
double fn_pu_Cohesive_CemSilt(double c, double b, double Np);

// The curve from the frictional and cohesive parts, the coefficient A, the
// pile width and the initial slope.
Cem_Silt_Curve fn_Cem_Silt_Curve(double rd_Pu_Phi, double rd_Pu_c, double A, double b, double kx);
// Resistance at y >= 0, without multipliers (0 for a curve of no shape).
double fn_p_CemSilt(const Cem_Silt_Curve& C, double y);

// Deflections of the 17 printed points by curve type: type 1 the origin,
// yk, twelve points to ym, ym, yu and 1.05 yu; type 2 fourteen points from
// the origin to ymu, ymu, yu and 1.05 yu; type 3 sixteen points from the
// origin to yur and 1.05 yur (with no initial stiffness, kx = 0, the curve
// is p = 0 and the points run to yu instead of an infinite yur).
std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_CemSilt(const Cem_Silt_Curve& C);

void Compute_PY_CemSilt(int i_Layer);
