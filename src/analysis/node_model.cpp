// Nodes of the pile at equal increments of its length, node 1 at the head:
// their depths, the lateral soil movement at the nodes, and the node ranges
// of the pile sections and the soil layers.
#include "analysis/node_model.h"

#include "base/analysis_state.h"
#include "soil/py_node_cache.h"

#include <algorithm>
#include <cmath>

namespace {

// Two soil-movement points closer than this (length) form a step.
constexpr double rd_Soil_Movement_Step = 1.0e-5;

// Node ranges of the soil layers from the depths x(1..n), ascending: a node
// belongs to the layer whose top is at or above it and whose bottom is below
// it, so a node on a layer boundary belongs to the lower layer.
template <class Depth_Of_Node>
void Assign_Depths_To_Layers(int n, Depth_Of_Node x) {
    S.i_TopNodeInLayer.Fill(0);
    S.i_BottomNodeInLayer.Fill(0);
    const int L = S.i_Number_of_Layers;
    if (L < 1 || n < 1) return;
    int i_Previous = 0;  // the last layer found with nodes
    for (int c = 1; c <= L; ++c) {
        int k = n;
        for (int i = 1; i <= n; ++i) {
            if (x(i) >= S.X_Layer_Top_bph(c)) {
                k = i;
                break;
            }
        }
        if (x(k) > S.X_Layer_Bot_bph(c)) continue;  // thinner than an increment: no node
        S.i_TopNodeInLayer(c) = k;
        if (i_Previous > 0) S.i_BottomNodeInLayer(i_Previous) = k - 1;
        i_Previous = c;
        if (S.X_Layer_Bot_bph(c) >= x(n)) break;  // the layer reaches the tip
    }
    if (i_Previous > 0) S.i_BottomNodeInLayer(i_Previous) = n;
}

}  // namespace

void Build_Pile_Mesh() {
    // New nodes: the p-y records kept for the nodes before are out of date.
    Start_PY_Node_Set_Up();
    S.Num_Nodes = S.NumberPileIncrements + 1;
    S.rd_Increment = S.rd_Pile_Length / S.NumberPileIncrements;
    const double rd_Cos_Batter = std::cos(S.rd_Pile_Batter);
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.X_bph(i) = (i - 1) * S.rd_Increment;
        S.X_Vert_bph(i) = S.X_bph(i) * rd_Cos_Batter;
    }
    // The last node sits exactly at the tip, whatever the rounding of the product.
    S.X_bph(S.Num_Nodes) = S.rd_Pile_Length;
}

void Assign_Nodes_To_Sections(int n) {
    const int i_Sections = std::max(S.Num_Sections, 1);
    if (i_Sections == 1) {
        S.i_Section_of_Node.Fill(1);
        S.i_First_Node_of_Section(1) = 1;
        S.i_Last_Node_of_Section(1) = n;
        return;
    }
    S.i_Section_of_Node(1) = 1;
    for (int j = 2; j <= n; ++j) {
        // The last section whose length holds the node; a node on a boundary
        // belongs to the upper section. A node that no section holds (a gap
        // in the section table) stays with the section of the node above.
        int i_Found = S.i_Section_of_Node(j - 1);
        for (int s = 1; s <= i_Sections; ++s) {
            if (S.X_Section_Point_bph(2 * s - 1) < S.X_bph(j) && S.X_bph(j) <= S.X_Section_Point_bph(2 * s)) {
                i_Found = s;
            }
        }
        S.i_Section_of_Node(j) = i_Found;
    }
    // Node ranges. A section shorter than an increment may hold no node; its
    // range is then empty (last node = first node - 1).
    S.i_First_Node_of_Section(1) = 1;
    S.i_Last_Node_of_Section(i_Sections) = n;
    for (int s = 2; s <= i_Sections; ++s) {
        int i_First = 0;
        for (int j = 1; j <= n; ++j) {
            if (S.i_Section_of_Node(j) == s) {
                i_First = j;
                break;
            }
        }
        if (i_First == 0) {
            // The first node below the section.
            i_First = n + 1;
            for (int j = 1; j <= n; ++j) {
                if (S.i_Section_of_Node(j) > s) {
                    i_First = j;
                    break;
                }
            }
        }
        S.i_First_Node_of_Section(s) = i_First;
    }
    for (int s = 1; s < i_Sections; ++s) {
        int i_Last = S.i_First_Node_of_Section(s) - 1;
        for (int j = 1; j <= n - 1; ++j) {
            if (S.i_Section_of_Node(j) == s && S.i_Section_of_Node(j + 1) != s) {
                i_Last = j;
                break;
            }
        }
        S.i_Last_Node_of_Section(s) = i_Last;
    }
}

void Assign_Nodes_To_Sections() { Assign_Nodes_To_Sections(S.Num_Nodes); }

void Assign_Nodes_To_Layers(int n) {
    Assign_Depths_To_Layers(n, [](int i) { return S.X_Vert_bph(i); });
}

void Assign_PY_Output_Depths_To_Layers(int n) {
    Assign_Depths_To_Layers(n, [](int i) { return S.X_bph(i); });
}

void Assign_Soil_Movement_To_Nodes(int n, int s) {
    if (n < 1) return;
    const int M = S.Num_Soil_Movement_Points(s);
    auto z = [s](int j) { return S.X_Soil_Movement_bph(s)(j); };
    auto u = [s](int j) { return S.rd_Soil_Movement(s)(j); };
    int j = 2;  // segment of the previous node: nodes lie in ascending order
    for (int i = 1; i <= n; ++i) {
        const double x = S.X_bph(i);
        if (M < 2 || x < z(1) || x > z(M)) {
            S.Y_Soil_Node(i) = 0.0;
            continue;
        }
        if (j > 2 && x <= z(j - 1)) j = 2;  // a node above the previous one: search again
        while (x > z(j)) ++j;
        const double z0 = z(j - 1);
        const double z1 = z(j);
        S.Y_Soil_Node(i) = std::fabs(z1 - z0) < rd_Soil_Movement_Step
                               ? (u(j - 1) + u(j)) / 2.0
                               : u(j - 1) + (x - z0) * (u(j) - u(j - 1)) / (z1 - z0);
    }
}
