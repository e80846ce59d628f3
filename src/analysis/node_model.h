// The finite-difference mesh of the pile and the maps of its nodes.
#pragma once

// Nodes at equal increments from the pile head (node 1) to the tip.
void Build_Pile_Mesh();
void Assign_Nodes_To_Sections();
