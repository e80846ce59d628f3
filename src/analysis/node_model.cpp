// Nodes of the pile at equal increments of its length, node 1 at the head:
// their depths, the section properties and the distributed load at a depth
// (the mean over a node's tributary length), the lateral soil movement at
// the nodes, and the node ranges of the pile sections and the soil layers.
#include "analysis/node_model.h"

#include "run/analysis_state.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double rd_Pi_Over_4 = 0.7853981633974483;
constexpr double rd_Pi_Over_64 = 0.04908738521234052;
// Two soil-movement points closer than this (length) form a step.
constexpr double rd_Soil_Movement_Step = 1.0e-5;

// Value at the fraction t of a straight line from its top to its bottom
// value; a line with equal ends is constant.
double fn_On_Line(double rd_Top, double rd_Bot, double t) {
    return rd_Top == rd_Bot ? rd_Top : rd_Top + t * (rd_Bot - rd_Top);
}

// Elastic and elastic-plastic sections: the properties at the fraction t of
// the section's length, from its shape (the end-point table cannot follow a
// tapered shape between its two ends).
void Apply_Elastic_Shape(const Section_Data& D, int k, double t) {
    const double E = D.rd_Elastic_E;
    const bool b_Equal_I = D.rd_Elastic_I_Top == D.rd_Elastic_I_Bot;
    const bool b_Equal_Width = D.rd_Elastic_Width_Top == D.rd_Elastic_Width_Bot;
    const bool b_Equal_Depth = D.rd_Elastic_Depth_Top == D.rd_Elastic_Depth_Bot;
    switch (D.i_Elastic_Shape) {
        case i_Shape_Rectangular:
            if (b_Equal_I && b_Equal_Width && b_Equal_Depth) {
                S.rd_Width_at_X = S.D_Section_Point(k - 1);
                S.rd_Area_at_X = S.A_Section_Point(k - 1);
                S.rd_I_at_X = S.I_Section_Point(k - 1);
            } else {
                const double b = fn_On_Line(D.rd_Elastic_Width_Top, D.rd_Elastic_Width_Bot, t);
                const double d = fn_On_Line(D.rd_Elastic_Depth_Top, D.rd_Elastic_Depth_Bot, t);
                S.rd_Width_at_X = b;
                S.rd_Area_at_X = b * d;
                S.rd_I_at_X = b * d * d * d / 12.0;
            }
            break;
        case i_Shape_Circular:
            if (b_Equal_I && b_Equal_Width) {
                S.rd_Width_at_X = D.rd_Elastic_Width_Top;
                S.rd_Area_at_X = S.A_Section_Point(k - 1);
                S.rd_I_at_X = S.I_Section_Point(k - 1);
            } else {
                const double Dia = fn_On_Line(D.rd_Elastic_Width_Top, D.rd_Elastic_Width_Bot, t);
                S.rd_Width_at_X = Dia;
                S.rd_Area_at_X = rd_Pi_Over_4 * Dia * Dia;
                S.rd_I_at_X = rd_Pi_Over_64 * Dia * Dia * Dia * Dia;
            }
            break;
        case i_Shape_Pipe:
            if (b_Equal_I && b_Equal_Width && b_Equal_Depth) {
                S.rd_Width_at_X = D.rd_Elastic_Width_Top;
                S.rd_Area_at_X = S.A_Section_Point(k - 1);
                S.rd_I_at_X = S.I_Section_Point(k - 1);
            } else {
                const double Dia = fn_On_Line(D.rd_Elastic_Width_Top, D.rd_Elastic_Width_Bot, t);
                const double Wall = fn_On_Line(D.rd_Elastic_Depth_Top, D.rd_Elastic_Depth_Bot, t);
                const double Di = Dia - 2.0 * Wall;
                S.rd_Width_at_X = Dia;
                S.rd_Area_at_X = rd_Pi_Over_4 * (Dia * Dia - Di * Di);
                S.rd_I_at_X = rd_Pi_Over_64 * (Dia * Dia * Dia * Dia - Di * Di * Di * Di);
            }
            break;
        case i_Shape_H_Strong_Axis:
            S.rd_Width_at_X = D.rd_Elastic_Width_Top;
            S.rd_Area_at_X = D.rd_Elastic_Area_Top;
            S.rd_I_at_X = D.rd_Elastic_I_Top;
            break;
        case i_Shape_H_Weak_Axis:
            S.rd_Width_at_X = D.rd_Elastic_Depth_Top;
            S.rd_Area_at_X = D.rd_Elastic_Area_Top;
            S.rd_I_at_X = D.rd_Elastic_I_Top;
            break;
        case i_Shape_Embedded_Pole:
            // The p-y width is that of the drilled hole; the pole bends.
            S.rd_Dim2_at_X = D.rd_Elastic_Width_Top;
            S.rd_Width_at_X = D.rd_Diameter;
            if (b_Equal_I && b_Equal_Width) {
                S.rd_Area_at_X = S.A_Section_Point(k - 1);
                S.rd_I_at_X = S.I_Section_Point(k - 1);
            }
            break;
        default:
            return;  // an unknown shape keeps the interpolated values
    }
    S.rd_EI_at_X = E * S.rd_I_at_X;
}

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

// Load of a distributed-load profile at a depth strictly inside its segment
// ending at point j.
double fn_Load_On_Segment(int s, int j, double x) {
    const double z0 = S.X_Dist_Load_bph(s)(j - 1);
    const double z1 = S.X_Dist_Load_bph(s)(j);
    const double w0 = S.rd_Dist_Load(s)(j - 1);
    const double w1 = S.rd_Dist_Load(s)(j);
    return w0 + (x - z0) * (w1 - w0) / (z1 - z0);
}

}  // namespace

void Build_Pile_Mesh() {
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

void Compute_Section_Props_at_Depth(double X) {
    const int K = S.Num_Section_End_Points;
    if (K < 1) {
        // No section is known: a pile without stiffness or width.
        S.rd_Width_at_X = 0.0;
        S.rd_I_at_X = 0.0;
        S.rd_Area_at_X = 0.0;
        S.rd_EI_at_X = 0.0;
        return;
    }
    int k = 0;
    for (int j = 2; j <= K; ++j) {
        if (X <= S.X_Section_Point_bph(j)) {
            k = j;
            break;
        }
    }
    double t = 1.0;  // fraction of the way from point k - 1 to point k
    if (k == 0 || X == S.X_Section_Point_bph(K) || X == S.X_Section_Point_bph(k)) {
        // On an end point (at a section boundary the bottom of the upper
        // section), or below the last one.
        if (k == 0 || X == S.X_Section_Point_bph(K)) k = K;
        S.rd_Width_at_X = S.D_Section_Point(k);
        S.rd_I_at_X = S.I_Section_Point(k);
        S.rd_Area_at_X = S.A_Section_Point(k);
        S.rd_EI_at_X = S.E_Section_Point(k) * S.I_Section_Point(k);
    } else {
        const double x0 = S.X_Section_Point_bph(k - 1);
        const double x1 = S.X_Section_Point_bph(k);
        // A depth above the first point takes the first point's values.
        t = x1 > x0 ? std::clamp((X - x0) / (x1 - x0), 0.0, 1.0) : 0.0;
        auto interpolate = [k, t](const Table<double, Max_Section_End_Points>& v) {
            return v(k - 1) + t * (v(k) - v(k - 1));
        };
        S.rd_Width_at_X = interpolate(S.D_Section_Point);
        S.rd_Dim2_at_X = interpolate(S.rd_Section_Point_3);
        S.rd_Area_at_X = interpolate(S.A_Section_Point);
        S.rd_I_at_X = interpolate(S.I_Section_Point);
        const double EI0 = S.E_Section_Point(k - 1) * S.I_Section_Point(k - 1);
        const double EI1 = S.E_Section_Point(k) * S.I_Section_Point(k);
        S.rd_EI_at_X = EI0 + t * (EI1 - EI0);
    }
    const int s = k / 2;
    if (k < 2 || s < 1 || s > Max_Sections) return;
    const Section_Data& D = S.Section(s);
    if (D.i_Section_Type == i_Type_Elastic || D.i_Section_Type == i_Type_Elastic_Plastic) Apply_Elastic_Shape(D, k, t);
}

double fn_Dist_Load_at_Depth_X(double X, int s) {
    const int N = S.Num_Dist_Load_Points(s);
    if (N <= 0) return 0.0;
    auto z = [s](int j) { return S.X_Dist_Load_bph(s)(j); };
    auto w = [s](int j) { return S.rd_Dist_Load(s)(j); };
    const double h = S.rd_Increment;
    const double x1 = std::max(0.0, X - h / 2.0);
    const double x2 = std::min(S.rd_Pile_Length, X + h / 2.0);
    if (z(1) >= x2 || x1 > z(N)) return 0.0;

    // Lower end of the loaded part of the tributary interval. On a step (two
    // points at one depth) it takes the load below the step.
    double rd_Lower = x1;
    double rd_Lower_Load = 0.0;
    int j = 1;
    while (z(j) < x1) ++j;  // the first point at or below x1; one exists as x1 <= z(N)
    if (z(j) == x1 || x1 < z(1)) {
        rd_Lower = z(j);
        while (j < N && z(j + 1) == z(j)) ++j;
        rd_Lower_Load = w(j);
    } else {
        rd_Lower_Load = fn_Load_On_Segment(s, j, x1);
    }

    // Upper end. On a step it takes the load above the step.
    double rd_Upper = x2;
    double rd_Upper_Load = 0.0;
    if (x2 > z(N)) {
        rd_Upper = z(N);
        rd_Upper_Load = w(N);
    } else {
        int m = 1;
        while (z(m) < x2) ++m;
        rd_Upper_Load = z(m) == x2 ? w(m) : fn_Load_On_Segment(s, m, x2);
    }

    // Trapezoids over the pieces between the ends and the points between them.
    double rd_Integral = 0.0;
    double x_Prev = rd_Lower;
    double w_Prev = rd_Lower_Load;
    for (int i = 1; i <= N; ++i) {
        if (z(i) <= rd_Lower || z(i) >= rd_Upper) continue;
        rd_Integral += 0.5 * (w_Prev + w(i)) * (z(i) - x_Prev);
        x_Prev = z(i);
        w_Prev = w(i);
    }
    rd_Integral += 0.5 * (w_Prev + rd_Upper_Load) * (rd_Upper - x_Prev);

    // The head and tip nodes own half an increment.
    const bool b_End_Node = X == 0.0 || X == S.rd_Pile_Length;
    return rd_Integral / (b_End_Node ? h / 2.0 : h);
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
