// Summary of the pile-head responses of all load cases: one report row per
// case with its head loads, pile-head deflection and rotation and the largest
// moment and shear in the pile, the largest pile-head deflection and
// rotation over the cases, one plot record per case, and in LRFD runs the
// LRFD performance tables and the governing combination.
#pragma once

// Called once after the load cases. Reads Case_Head_Results; a case whose
// results were never stored (it did not converge) is marked in the table,
// left out of the maxima and plotted as zeros. In an LRFD run it also reads
// LRFD_Check_Tables (Compute_LRFD_Checks) and records warning 400 for every
// failed check it prints. Raises no error itself.
void Write_Pile_Head_Summary();
