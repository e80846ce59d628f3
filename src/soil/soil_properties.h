// Soil properties at a depth: strength, friction angle, epsilon-50, J, cone
// resistance and the mean effective unit weight from the soil-point table,
// with the rules that decide a value exactly on a layer interface; and the
// coefficient functions of the published p-y criteria. Depths are vertical
// depths below the pile head in the analysis unit. The functions that can
// fail write their message, log the stop code and return 0.0; the caller
// tests IERR after the call.
#pragma once

#include <array>

// Strength at a depth from rd_Cu (undrained shear strength; the rock's
// compressive strength in weak-rock and vuggy-limestone layers). At a layer
// interface the soil classes of the two layers' catalogue rows decide the
// value. Sets b_At_Layer_Interface.
double fn_c(double x);
// Compressive strength of massive rock at a depth from rd_qu_Rock, with the
// same interface rules. Sets b_At_Layer_Interface.
double fn_HB_qu_at_Depth_X(double x);

double fn_Eps50_at_Depth_X(double x);
double fn_J_at_Depth_X(double x);
double fn_Phi_at_Depth_X(double x);  // degrees
double fn_qc_at_Depth_X(int i_Layer, double x);

// Mean effective unit weight from the ground surface down to x.
double fn_Avg_Eff_Unit_Weight(double x);
// Mean of rd_Cu from the ground surface down to x.
double fn_Avg_Cohesion(double x);

// Value of a ten-point table at the ratio z / b (ascending points; the first
// segment is extended below the first point, the last value holds beyond the
// last point).
double fn_Ratio_Table_Value(double z, double b, const std::array<double, 10>& values,
                            const std::array<double, 10>& points);

// Default subgrade modulus k of sand after Reese et al., pci or kN/m3, for a
// friction angle in radians and a mean effective unit weight (pci or kN/m3).
double fn_Default_k_Sand(double rd_Phi_Radians, double rd_Gamma, int i_Unit_Code);

// Coefficients of stiff clay with free water (Reese, Cox and Koop 1975).
double fn_A_s(double r);
double fn_A_c(double r);
// Coefficients A and B of sand (Reese, Cox and Koop 1974) as polynomials of
// r = z / b.
void Compute_Sand_A_B(double z, double b, bool b_Cyclic, double& A, double& B);

// Residual shear strength of liquefied sand of layer i_Layer at a depth
// (psi or kPa): the input value, or the value derived from the corrected
// blow count (N1)60-cs when the layer gives no residual strength.
double fn_Residual_Strength_at_Depth_X(int i_Layer, double x);
