// Report of one converged load case (or one step of the pile-head stiffness
// study): the report block with the pile-head conditions, the node table and
// the output summary, and the plot records of the nodes. It only reads the
// results that Compute_Load_Case_Results (analysis/case_results.h) left in
// the state.
#pragma once

// Reports case (or stiffness step) i_Load_Case after i_Iterations passes,
// from the node results, case maxima and zero-deflection count computed for
// it. In the stiffness study (b_Kmatrix_Run) it writes no node records, and
// on the step numbered Num_Load_Cases the stiffness values with their report
// and plot records. Raises no error.
void Write_Load_Case_Results(int i_Load_Case, int i_Iterations);

// The plot records of a case that has no results (a case that only dropped
// out): Line 9 with load case 1, then one Line 10 per node with its depth
// and zeros, so that the records read by position after it stay in place.
void Write_Plot_Records_Without_Results(int L);
