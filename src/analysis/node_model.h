// The finite-difference model of the pile: its nodes, the lateral soil
// movement at the nodes, and the maps of the nodes to the pile sections and soil layers.
// None of these routines can fail; none tests or sets IERR.
#pragma once

// Nodes at equal increments from the pile head (node 1) to the tip: Num_Nodes,
// rd_Increment, X_bph and X_Vert_bph; a new node set-up for the kept p-y
// records.
void Build_Pile_Mesh();

// i_Section_of_Node, i_First_Node_of_Section and i_Last_Node_of_Section for
// nodes 1..n.
void Assign_Nodes_To_Sections(int n);
// The same for the current mesh, nodes 1..Num_Nodes.
void Assign_Nodes_To_Sections();

// i_TopNodeInLayer and i_BottomNodeInLayer from X_Vert_bph(1..n).
void Assign_Nodes_To_Layers(int n);
// The same from X_bph(1..n) holding the depths of the printed p-y curves.
void Assign_PY_Output_Depths_To_Layers(int n);

// Y_Soil_Node(1..n) from soil-movement profile s (0 all cases, L load case L).
void Assign_Soil_Movement_To_Nodes(int n, int s);
