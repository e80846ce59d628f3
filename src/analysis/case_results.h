// Results of one converged load case (or one step of the pile-head stiffness
// study) from the solution held in the node arrays: moment, shear, slope,
// stress and soil reaction at every node, the case maxima overall and per
// pile section, the stored results that the summary, the LRFD tables and the
// stiffness study read, the residual of the beam-column equation and, after
// the last stiffness step, the pile-head stiffness terms. Writes no text.
#pragma once

// Fills the node results (M_Node, V_Node, S_Node, Stress_Node, p_Node),
// Case_Maxima and the equilibrium check of case (or stiffness step)
// i_Load_Case; Case_Head_Results for entries 1..Max_Head_Result_Entries, and
// for load cases 1..100 Case_Section_Envelopes and Case_Node_Results. In the
// stiffness study (b_Kmatrix_Run) it stores only the head results, and on
// the step numbered Num_Load_Cases it forms the stiffness terms
// (Kmatrix_Values). Raises no error.
void Compute_Load_Case_Results(int i_Load_Case);

// Residual of the finite-difference beam-column equation at nodes
// 3..Num_Nodes - 1 of the current solution, into the equilibrium-check
// fields of Case_Results_State. Reads Y (with the phantom node below the
// tip), EI, Es, q, rd_Increment and rd_Axial_Load.
void Check_Case_Equilibrium();

// Sign changes of the deflection between node i and node i + 1 for
// i = 1..Num_Nodes, the last with the point one increment below the tip,
// 2 Y(N) - Y(N-1). A deflection of exactly 0 never counts.
int fn_Count_Zero_Deflection_Points();

// The load cases of the summary of pile-head responses: 1..this count.
int fn_Summary_Case_Count();

// The pile-head deflection and rotation of largest magnitude (signed) over
// the load cases 1..Num_Load_Cases whose results were stored, the first of
// equal magnitudes kept: rd_Max_Top_Deflection and rd_Max_Top_Rotation of
// the summary. Computed once, after the load cases.
void Compute_Pile_Head_Maxima();
