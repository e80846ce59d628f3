// Stiff clay without free water after Welch and Reese (1972): the pure
// curve. The ultimate resistance pu is the lesser of the wedge resistance
// pct = 3 c b + g' b z + 0.5 c z_e and the flow-around resistance 9 c b;
// y50 = 2.5 eps50 b. The static curve p = 0.5 pu (y/y50)^(1/4) reaches pu
// at 16 y50; the cyclic curve is the static one stretched in y by
// 1 + 0.6 log10 N. With a given initial modulus k the curve is cut by the
// straight line k z y.
#pragma once

// Everything the curve needs at one depth (analysis units).
struct Stiff_Clay_Curve {
    double rd_pu;       // ultimate resistance min(pct, pcd), force/length
    double rd_y50;      // 2.5 eps50 b, length
    double rd_Stretch;  // 1 + 0.6 log10 N of cyclic loading; 1 under static loading
    double rd_kz;       // slope k z of the initial straight line, force/length^2
    bool b_Initial_Line;  // the curve is cut by k z y (given initial modulus)
};

// Wedge resistance pct = 3 c b + g' b z + 0.5 c z_e: the unit-weight term at
// the true depth z, the strength term at the depth z_e of the layering
// correction.
double fn_pct_StfClyAW(double c, double rd_Gamma, double b, double z, double z_e);
// Flow-around resistance pcd = 9 c b.
double fn_pcd_StfClyAW(double c, double b);
// Number of cycles the curve is made for: one under static loading; under
// cyclic loading the run's count, at least one.
double fn_Cycles_StfClyAW(double rd_Num_Cycles, bool b_Cyclic);
// The same with a given initial modulus: under cyclic loading the run's
// count, one in place of none.
double fn_Cycles_StfClyAK(double rd_Num_Cycles, bool b_Cyclic);
// Stretch of the cyclic curve in y, 1 + 0.6 log10 N.
double fn_Cyclic_Stretch_StfClyAW(double N);
// Default epsilon-50 for the strength c (psi or kPa) in the unit system.
double fn_Default_Eps50_StfClyAW(double c, int i_Units);
// Default initial modulus k (pci or kN/m3) for the strength c (psi or kPa)
// and the loading, in the unit system.
double fn_Default_k_StfClyAK(double c, bool b_Cyclic, int i_Units);
// Resistance at the deflection y >= 0, without multipliers.
double fn_p_StfClyAW(const Stiff_Clay_Curve& C, double y);
// Secant of the static curve at the smallest deflection 2e-5 b that the
// criterion without an initial line evaluates, without multipliers.
double fn_Es_Max_StfClyAW(const Stiff_Clay_Curve& C, double b);
// Smallest deflection for which the curve's secant is used, 2e-5 b.
double fn_Limiting_y_StfClyAW(double b);
// Deflection of printed point k = 1..17.
double fn_Printed_y_StfClyAW(const Stiff_Clay_Curve& C, int k);
