// Moment-curvature analysis of the sliced section in process (S.i_Section)
// at every axial thrust level of its list: the curvature raised step by
// step, the neutral axis balanced against the thrust at each step, the
// bending moment, secant EI, face strains, extreme stresses and state marks
// of every point, the stop rules at the material limits, and the nominal
// moment capacity of each level at a top-face strain of 0.003.
#pragma once

// Steps of the analysis, in the order of a section; each sets IERR on a
// fatal error and then returns.
// The set-up of the section (slices, materials, prestress after losses)
// with the axial capacities of a prestressed section.
void Start_Moment_Curvature();
// The thrust levels of the section against its axial capacities: an
// EI-only run keeps the levels within them (b_Sect_Thrusts_Pruned when some
// are dropped), a run with load cases refuses a level outside them.
void Apply_Section_Thrust_Limits();
// Level j: the set-up again when its thrust differs from the level before,
// the first curvature step checked, the state of axial tension.
void Prepare_Thrust_Level(int j);
// Level j: its curve, its nominal moment capacity and their checks.
void Compute_Thrust_Level(int j);
// The curve of level j (not a steel pipe, thrust not negative) used every
// point the table holds: the section is too weak or under-reinforced.
bool fn_Curve_Used_All_Points(int j);

// Analyses every level of rd_Sect_Thrust for section S.i_Section and stores
// the curves, through the steps above, without any report. i_Mode is 1, the
// only analysis mode.
void Compute_Moment_Curvature(int i_Mode);
