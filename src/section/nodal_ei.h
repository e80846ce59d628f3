// The nodal EI update: during a load case the bending stiffness of every
// node follows its bending moment along its section's moment-curvature curve.
#pragma once

// Gives every node of a nonlinear section the secant EI of its section's
// curve at the node's curvature, interpolated between thrust levels l and
// l + 1 for the axial load P (table units). Level 0 (no thrust levels)
// leaves the nodal EI as the case set it.
void Update_Nodal_EI(int i_Level, double rd_P);

// Secant EI of node i on the curve of section s at thrust level l, analysis
// units; also sets EI_Initial(i) to the first-point EI of that curve. Reads
// M_Node(i) in table units. A curve without points returns EI(i) unchanged.
double fn_EI_from_Mphi(int i, int s, int l);

// |d2y/dx2| of node i from the current deflections (0 at the tip node).
double fn_Node_Curvature(int i);
