// The studies after the load cases: the steps of the pile-head stiffness
// matrix and of the push-over analysis. Both write their steps into the
// pile-head load table and run each step under the head condition of its
// row.
#pragma once

#include "analysis/load_case.h"

// Pile-head stiffness matrix: 2N steps, N = Num_Kmatrix_Points; steps 1..N
// push the head sideways with zero rotation, steps N+1..2N rotate it with
// zero deflection. The step values rise to a reference value X in N steps,
// arithmetic (X/N, 2X/N, .., X) or logarithmic (x(1) = X/N,
// x(k) = x(1) + (X - x(1)) ln k / ln N).
double fn_Kmatrix_Step_Value(double rd_X, int k, int N, int i_Distribution);
// Rows 1..2N of the load table as the steps, from the reference values in
// rd_Kmatrix_V1, rd_Kmatrix_M1 and rd_Kmatrix_P1 (load case 1's first and
// second head values and axial load) or the case's results: method 0 shear
// and zero slope (type 2), then zero deflection and a moment (type 4), from
// the shear and moment of load case 1, a value below 1e-7 replaced (and
// stored back) by 10 lb or 1 in-lb in the run's units; method 1 deflection
// and zero slope, then zero deflection and a slope (type 5), from the head
// deflection and rotation of load case 1; method 2 the same from the
// user's maxima. Every row carries the axial load of load case 1. Writes
// nothing unless fn_Kmatrix_Writes_Steps(); 1 <= N <= 101.
void Write_Kmatrix_Step_Rows();
// Step k of the stiffness study as a trial: the head condition of row k of
// the load table (type, head values by type, axial load). Every step solves
// first on its starting moduli.
Study_Trial fn_Kmatrix_Step(int k);

// Push-over: the head is pushed to imposed deflections with a free head
// (type 4, zero moment), a fixed head (type 5, zero slope) or both in turn
// (fixity 0, 1, 2), in rows 1..N (2N with both) of the load table.
// Deflection k = 1..N: logarithmic y(1) = min, y(k) = min + (max - min)
// ln k / ln N; arithmetic min + (k - 1)(max - min) / (N - 1); or the user's
// list. Another fixity writes no head types or moments and slopes, another
// spacing no deflections: the steps then run on the rows as they stand.
// With both fixities the deflections of rows 1..N, written or not, are
// copied into rows N+1..2N. A count of 0 or less writes nothing; the checks
// of the control data guarantee at most 101 deflections.
void Write_Pushover_Step_Rows();
// Steps of the push-over: 2N with both fixities, else N (0 for N < 1).
int fn_Pushover_Step_Count();
// Step k = 1..fn_Pushover_Step_Count() as a trial: the head type of row k,
// its deflection with its moment (type 4) or slope (type 5), and the
// push-over axial thrust. A row of another type sets no head value. Every
// step solves first on its starting moduli.
Study_Trial fn_Pushover_Step(int k);
// Records converged step k: its head results, the largest moment and shear
// magnitudes along the pile and the depth of the deepest node reaching each.
void Record_Pushover_Step(int k);
