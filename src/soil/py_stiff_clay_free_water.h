// Stiff clay below free water after Reese, Cox and Koop (1975), static and
// cyclic loading.
#pragma once

// Everything the curve needs at one depth (analysis units).
struct Stiff_Clay_Free_Water_Curve {
    double rd_pc;   // ultimate resistance min(pct, pcd), force/length
    double rd_y50;  // b eps50, length
    double rd_As;   // static coefficient A_s at z_e / b
    double rd_Ac;   // cyclic coefficient A_c at z_e / b
    double rd_kz;   // slope k z of the initial straight line, force/length^2
    bool b_Cyclic;  // cyclic loading
};

// Wedge resistance pct = 2 ca b + g' b z + 2.83 ca z_e: the unit-weight term
// at the true depth z, the strength term at the depth z_e of the layering
// correction; ca is the average strength above the depth.
double fn_pct_StfClyBW(double ca, double rd_Gamma, double b, double z, double z_e);
// Flow-around resistance pcd = 11 c b.
double fn_pcd_StfClyBW(double c, double b);
// Default subgrade modulus k (pci or kN/m3) for the strength c (psi or kPa)
// and the loading, in the unit system i_Units.
double fn_Default_k_StfClyBW(double c, bool b_Cyclic, int i_Units);
// Default epsilon-50 for the strength c (psi or kPa) in the unit system.
double fn_Default_Eps50_StfClyBW(double c, int i_Units);
// The residual resistance p_r the curve keeps at large deflections.
double fn_pu_StfClyBW(const Stiff_Clay_Free_Water_Curve& C);
// Resistance at the deflection y >= 0, without multipliers.
double fn_p_StfClyBW(const Stiff_Clay_Free_Water_Curve& C, double y);
// Deflection of printed point k = 1..17.
double fn_Printed_y_StfClyBW(const Stiff_Clay_Free_Water_Curve& C, int k);

void Compute_PY_StfClyBW(int i_Layer);
