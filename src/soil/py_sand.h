// Sand p-y curves after Reese, Cox and Koop (1974), static and cyclic.
#pragma once

// Angles and earth-pressure coefficients for a friction angle.
struct Sand_Angles {
    double phi;    // friction angle, radians
    double alpha;  // phi / 2
    double beta;   // 45 degrees + phi / 2
    double K0;     // at-rest coefficient
    double Ka;     // active coefficient tan^2(45 degrees - phi/2)
    double Kp;     // passive coefficient tan^2(beta)
};
Sand_Angles fn_Sand_Angles(double rd_Phi_Radians);

// Wedge resistance: level ground, or sloping ground with t = tan|theta|
// tan(beta) and R = 1 + t when the deflection and the slope angle lie on
// the same side, else 1 - t; Ka_s is the active coefficient of the slope. z_t is the true depth below the
// ground surface (it scales the resistance), z the depth of the wedge
// geometry (the equivalent depth of the layering correction).
double fn_pu_Wedge_Sand(const Sand_Angles& G, double rd_Gamma, double z_t, double z, double b, double Ka_s);
double fn_pu_Wedge_Sloping_Sand(const Sand_Angles& G, double rd_Gamma, double z_t, double z, double b, double Ka_s,
                                double t, double R);
// Flow-around resistance at the true depth z_t.
double fn_pu_Flow_Around_Sand(const Sand_Angles& G, double rd_Gamma, double z_t, double b);

// The four-piece curve: p = kx y; p = C y^(1/n) from yk to ym = b/60; a line
// from (ym, pm) to (yu, pu) with yu = 3b/80; pu beyond yu.
struct Sand_Curve {
    double kx;          // initial slope k z_t, force/length^2
    double pu, pm;      // ultimate resistance A Ps and resistance B Ps at ym, force/length
    double yu, ym;      // 3b/80 and b/60, length
    double m, n, C;     // slope of the line, exponent and coefficient of the parabola
    double yk, pk;      // end of the initial line on the parabola
    int i_Shape;        // 1 normal, 2 tri-linear, 3 bi-linear, 0 none
};
Sand_Curve fn_Sand_Curve(double A, double B, double Ps, double b, double kx, double z_t);
// Resistance at y >= 0 without multipliers: the curve, limited to kx y.
double fn_p_Sand(const Sand_Curve& C, double y);
// The same before the limit kx y.
double fn_p_Sand_Unlimited(const Sand_Curve& C, double y);

// Coefficients A and B of the static or cyclic curve at z/b (tables).
void Compute_Sand_Table_A_B(double z, double b, bool b_Cyclic, double& A, double& B);

void Compute_PY_Sand(int i_Layer);
