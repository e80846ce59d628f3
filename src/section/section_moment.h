// Bending moment of the current moment-curvature point, summed about the
// mid-depth of the section from the slice stresses and forces that the last
// axial-force evaluation of the neutral-axis search left, and the point's
// secant stiffness and face strains. Moments in kip-in (US customary) or
// kN-m (SI).
#pragma once

// Completes point i_curve of thrust level j: rd_Moment (never below the
// previous point's moment, except for a steel pipe), rd_EI = M / phi,
// rd_Strain_Top and rd_Strain_Bottom. A point of zero curvature has no
// secant stiffness: Runtime Error 54, IERR set.
void Compute_Total_Moment(int j);

// The material parts, each about mid-depth, each writing one part variable.
void Compute_Concrete_Moment();       // rd_Conc_Moment
void Compute_Core_Concrete_Moment();  // rd_Core_Conc_Moment
void Compute_Rebar_Moment();          // rd_Rebar_Moment
void Compute_Core_Moment();           // rd_Core_Moment
void Compute_Casing_Moment();         // rd_Casing_Moment
void Compute_Steel_Pipe_Moment();     // rd_Casing_Moment, for the wall of a steel pipe section
