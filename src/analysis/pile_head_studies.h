// The studies after the load cases: the steps of the pile-head stiffness
// matrix and of the push-over analysis.
#pragma once

#include "analysis/load_case.h"

// Pile-head stiffness matrix: 2N steps, N = Num_Kmatrix_Points; steps 1..N
// push the head sideways with zero rotation, steps N+1..2N rotate it with
// zero deflection. The step values rise to a reference value X in N steps,
// arithmetic (X/N, 2X/N, .., X) or logarithmic (x(1) = X/N,
// x(k) = x(1) + (X - x(1)) ln k / ln N). The reference values are, by
// method, the head loads of load case 1 (0), its head deflection and
// rotation (1), or the user's maxima (2); for a study of at least one point
// the checks of the control data guarantee a method 0..2, a spacing 0..1,
// at most 101 points and non-zero references of methods 1 and 2.
double fn_Kmatrix_Step_Value(double rd_X, int k, int N, int i_Distribution);
// The reference values of the study (a zero shear or moment of method 0 is
// replaced by 10 lb or 1 in-lb, in the run's units).
struct Kmatrix_References {
    double rd_Y_or_V;  // shear (method 0) or head deflection (1, 2)
    double rd_S_or_M;  // moment (method 0) or head rotation (1, 2)
};
Kmatrix_References fn_Kmatrix_References();
// Step k = 1..2N of the study as a trial, from the references taken before
// the first step (the steps' own results overwrite those of load case 1): method 0 shear and zero slope
// (type 2), then zero deflection and a moment (type 4); methods 1 and 2
// deflection and zero slope, then zero deflection and a slope (type 5).
// Every step carries the axial load of load case 1, and solves first on its
// starting moduli.
Study_Trial fn_Kmatrix_Step(int k, const Kmatrix_References& R);

// Push-over: the head is pushed to imposed deflections with a free head
// (type 4, zero moment), a fixed head (type 5, zero slope) or both in turn
// (fixity 0, 1, 2). Deflection k = 1..N: logarithmic y(1) = min,
// y(k) = min + (max - min) ln k / ln N; arithmetic min + (k - 1)(max - min)
// / (N - 1); or the user's list. For a push-over of at least one
// deflection the checks of the control data guarantee fixity 0..2, spacing
// 0..2 and at most 101 deflections. A count of 0 or less gives no step.
int fn_Pushover_Step_Count();
double fn_Pushover_Deflection(int k);
// Step k = 1..fn_Pushover_Step_Count() as a trial; every step carries the
// push-over axial thrust, and solves first on its starting moduli.
Study_Trial fn_Pushover_Step(int k);
// Records converged step k: its head results, the largest moment and shear
// magnitudes along the pile and the depth of the deepest node reaching each.
void Record_Pushover_Step(int k);
