// Axial buckling capacity of the pile under a fixed lateral pile-head
// loading, from a series of nonlinear analyses under a growing thrust.
#pragma once

#include "analysis/load_case.h"

#include <span>

// The least-squares line w = b + a x through the recorded trials 2..n, with
// x = y(j) - y(1) and w = x / P(j); thrust P = x / (b + a x), whose
// asymptote 1/a is the buckling capacity. The trials are cut before the
// first whose deflection is zero or of the other sign than the first's.
// With fewer than three trials no fit is made. Otherwise a slope that is
// not a number (one or two trials kept after the cut, or every x equal)
// gives a = 0, b = 1 and a capacity of 0; a slope of 0 an infinite one.
struct Buckling_Fit {
    int Num_Points;       // trials kept after the cut
    bool b_Attempted;     // three trials or more were recorded
    bool b_Made;          // a fit was attempted and its slope is a number and not zero
    double a;             // slope, 1/force (0 without a slope)
    double b;             // intercept, length/force (1 without a slope)
    double rd_Capacity;   // 1/a, force (0 without a slope)
    double rd_R2;         // coefficient of determination (0 without a slope)
};
Buckling_Fit fn_Hyperbolic_Buckling_Fit(std::span<const double> rd_Thrust, std::span<const double> rd_Y_Top);

// Runs the trials of the buckling study (thrusts 0 .. the largest
// compression load, in Num_Buckling_Loads equal steps; the checks of the
// control data guarantee 2..101 trials, or no trial for a count of 0 or
// less) and fills Buckling_Results with the recorded trials, the fit and the
// capacity after its limits. The head condition type of the trials is the
// fixity code plus 1; with codes 0..2 the trials carry the study's shear
// and moment, slope or rotational restraint, which rows 1..K of the
// pile-head load table hold afterwards (the shear also for other codes);
// a code of 3 or more sets no head value, and the trials keep the head
// condition the last analysis left. Writes no report of its own (in an LRFD
// run each trial hands its nodal LRFD loads to the given report);
// Num_Buckling_Points = 0 when no trial was recorded. Returns with IERR set
// when a called routine set it.
void Compute_Pile_Buckling(LRFD_Node_Load_Report Report_LRFD_Node_Loads = nullptr);
