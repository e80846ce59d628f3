// The nodal EI update: during a load case the bending stiffness of every
// node follows its bending moment along its section's moment-curvature curve.
#pragma once

// Gives every node of a nonlinear section the secant EI of its section's
// curve at the node's curvature, interpolated between thrust levels l and
// l + 1 for the axial load P (table units). A section whose curves were made
// at thrusts of its own (user curves, or a list pruned for the section) has
// its level chosen again from its own list. Level 0 (no thrust levels)
// leaves the nodal EI as the case set it.
void Update_Nodal_EI(int i_Level, double rd_P);

// The level of a list of n ascending thrusts T(1..n) for the axial load P:
// 1 at or below the first, n at or above the last, else the level whose
// thrust is the largest not above P; 0 for an empty list.
template <class Thrust_Of_Level>
int fn_Level_Of_Thrust(double rd_P, int n, Thrust_Of_Level T) {
    if (n < 1) return 0;
    if (rd_P <= T(1)) return 1;
    for (int l = 1; l < n; ++l) {
        if (T(l) <= rd_P && rd_P < T(l + 1)) return l;
    }
    if (rd_P >= T(n)) return n;
    return 0;
}

// Secant EI of node i on the curve of section s at thrust level l, analysis
// units; also sets EI_Initial(i) to the first-point EI of that curve. Reads
// M_Node(i) in table units. A curve without points returns EI(i) unchanged.
double fn_EI_from_Mphi(int i, int s, int l);

// |d2y/dx2| of node i from the current deflections (0 at the tip node).
double fn_Node_Curvature(int i);
