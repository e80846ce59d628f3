// Stiff clay without free water after Welch and Reese (1972) with a given
// initial modulus k: the curve cut by the straight line k z y.
#pragma once

// Number of cycles the curve is made for: one under static loading; under
// cyclic loading the run's count, one in place of none.
double fn_Cycles_StfClyAK(double rd_Num_Cycles, bool b_Cyclic);
// Default initial modulus k (pci or kN/m3) for the strength c (psi or kPa)
// and the loading, in the unit system.
double fn_Default_k_StfClyAK(double c, bool b_Cyclic, int i_Units);

void Compute_PY_StfClyAK(int i_Layer);
