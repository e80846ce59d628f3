// Moment-curvature analysis of the sliced section in process (S.i_Section)
// at every axial thrust level of its list: the curvature raised step by
// step, the neutral axis balanced against the thrust at each step, the
// bending moment, secant EI, face strains, extreme stresses and state marks
// of every point, the stop rules at the material limits, and the nominal
// moment capacity of each level at a top-face strain of 0.003.
#pragma once

// Analyses every level of rd_Sect_Thrust for section S.i_Section and stores
// and reports the curves. i_Mode is 1, the only analysis mode. On a fatal
// error IERR is set and the routine returns.
void Compute_Moment_Curvature(int i_Mode);
