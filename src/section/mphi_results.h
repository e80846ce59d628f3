// Results of the moment-curvature analysis of the section in process: the
// store of the finished curves in Mphi_Tables, the names of the
// moment-against-curvature report files of its levels, and the factored
// moment capacities with the bending stiffness at the factored moment.
#pragma once

#include "base/analysis_state.h"

#include <array>

// Strength reduction factors of the factored capacities (rows b = 1..3 of
// rd_Factored_Moment and rd_Factored_EI).
constexpr std::array<double, Num_Mphi_Resistance_Factors> rd_Mphi_Resistance_Factors = {0.65, 0.70, 0.75};

// Entry of c_MvsEI_Report_Name for level j of the section in process when
// the section has N levels: (s - 1) N + j, moved past the names that earlier
// sections of the run took when that would share a name.
int fn_MvsEI_Name_Index(int j, int N);

// Checks that the name list holds a name for every level of the section in
// process, not blank and not the name of one of the four run files
// (Runtime Error 8, IERR set, otherwise).
void Check_MvsEI_Report_Names();

// Stores every level of the section in Mphi_Tables (kip-in, kip-in^2 and
// rad/in in US customary runs; the nominal capacities of Mn_Table alone in
// lb-in), takes the names of its report files (i_MvsEI_Name_Base + j) and
// computes the factored capacities.
void Store_Mphi_Tables();
// rd_Factored_Moment(b, j) = phi_b Mn of level j and rd_Factored_EI(b, j),
// the stiffness of the curve at that moment.
void Compute_Factored_Capacities();

// y at x on level j of the curve (x_table, y_table) of n points: linear
// within the segments, the last point's y on the last segment and beyond.
void Interpolate_On_Curve(int j, double x, double& y, const Curve_Point_Table& x_table,
                          const Curve_Point_Table& y_table, int n);
