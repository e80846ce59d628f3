// LRFD check of the pile sections: for every load combination and section,
// the factored moment and shear capacities (resistance factor times nominal
// capacity), the largest moment and shear developed, the fraction of the
// capacity developed, and the combination and section that govern each.
// Writes LRFD_Check_Tables only; formats no text and raises no error.
#pragma once

// Clears LRFD_Check_Tables and fills them for combinations
// 1..Num_Load_Cases and sections 1..Num_Sections (within the capacities of
// the tables) from Case_Section_Envelopes, Case_Node_Results, Mn_Table,
// M_Plastic and M_Plastic2 and the resistance factors and thrust levels of
// LRFD_Combinations. Called once after the load cases of an LRFD run.
void Compute_LRFD_Checks();
