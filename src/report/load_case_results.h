// Results of one converged load case (or one step of the pile-head stiffness
// study): the report block with the pile-head conditions, the node table and
// the output summary; the plot records of the nodes; the soil reactions, the
// case maxima overall and per pile section, and the stored results that the
// summary, the LRFD tables and the stiffness study read afterwards.
#pragma once

// Reports case (or stiffness step) i_Load_Case after i_Iterations passes,
// from the solution held in the node arrays. Writes Case_Head_Results, and
// for load cases 1..100 Case_Section_Envelopes and Case_Node_Results. In the
// stiffness study (b_Kmatrix_Run) it writes only the head results, and on
// the step numbered Num_Load_Cases the stiffness values with their report
// and plot records. Raises no error.
void Write_Load_Case_Results(int i_Load_Case, int i_Iterations);

// Residual of the finite-difference beam-column equation at nodes
// 3..Num_Nodes - 1 of the current solution, into the equilibrium-check
// fields of Case_Results_State. Reads Y (with the phantom node below the
// tip), EI, Es, q, rd_Increment and rd_Axial_Load.
void Check_Case_Equilibrium();

// Sign changes of the deflection between node i and node i + 1 for
// i = 1..Num_Nodes, the last with the point one increment below the tip,
// 2 Y(N) - Y(N-1). A deflection of exactly 0 never counts.
int fn_Count_Zero_Deflection_Points();

// The plot records of a case that has no results (a case that only dropped
// out): Line 9 with load case 1, then one Line 10 per node with its depth
// and zeros, so that the records read by position after it stay in place.
void Write_Plot_Records_Without_Results(int L);
