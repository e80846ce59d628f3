// Soft clay p-y curves after Matlock (1970), static and cyclic loading.
#pragma once

// Everything the curve needs at one depth (analysis units).
struct Soft_Clay_Curve {
    double rd_pu;      // ultimate resistance, force/length
    double rd_y50;     // deflection at half the ultimate resistance, length
    double rd_p3;      // cyclic resistance beyond 3 y50 at or below the transition depth
    double rd_p15;     // cyclic resistance beyond 15 y50 above the transition depth
    double rd_Es_Max;  // limiting modulus below 1e-5 y50, force/length^2
    bool b_Cyclic;     // cyclic loading
    bool b_Deep;       // the depth of the J term is at or below the transition depth
};

// Transition depth Xr = max(2.5 b, 6 c b / (gamma' b + J c)).
double fn_Transition_Depth_SoftClay(double c, double rd_Gamma, double J, double b);
// Bearing factor on flat ground Np = 3 + gamma' z / c + J z_e / b: the
// unit-weight term at the true depth z, the J term at the depth z_e of the
// layering correction.
double fn_Np_SoftClay(double c, double rd_Gamma, double J, double z, double z_e, double b);
// Ultimate resistance c b Np, at most the flow-around value 9 c b.
double fn_pu_SoftClay(double c, double b, double Np);
// Default epsilon-50 for the strength c in the analysis unit (psi or kPa) of
// the unit system i_Units.
double fn_Default_Eps50_SoftClay(double c, int i_Units);
// The curve at one depth.
Soft_Clay_Curve fn_Soft_Clay_Curve(double rd_pu, double rd_y50, double z_e, double Xr, bool b_Cyclic);
// Resistance at the deflection y >= 0, without multipliers; below 1e-5 y50
// the limiting modulus: p = y Es_max.
double fn_p_SoftClay(const Soft_Clay_Curve& C, double y);
// True in the limiting range, where Es is Es_max without multipliers.
bool fn_In_Limiting_Range_SoftClay(const Soft_Clay_Curve& C, double y);

void Compute_PY_SoftClay(int i_Layer);
