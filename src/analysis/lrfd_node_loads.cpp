// Nodal values of the LRFD distributed lateral loads by load type: the exact
// integral of each piecewise-linear profile over a node's tributary length,
// divided by that length, so that the nodal loads carry the profile's total.
#include "analysis/lrfd_node_loads.h"

#include "analysis/lrfd_loads.h"
#include "base/analysis_state.h"
#include "base/unit_factors.h"

#include <algorithm>

namespace {

// Load at depth x on the segment from point k - 1 to point k.
double fn_Segment_Load(const Load_Profile& P, int k, double x) {
    const double x0 = P.X_Depth(k - 1);
    const double x1 = P.X_Depth(k);
    const double w0 = P.rd_Load(k - 1);
    const double w1 = P.rd_Load(k);
    return w0 + (w1 - w0) * (x - x0) / (x1 - x0);
}

// Area of the trapezoid of load from depth x0 (load w0) to x1 (load w1).
double fn_Trapezoid(double x0, double w0, double x1, double w1) { return 0.5 * (x1 - x0) * (w0 + w1); }

}  // namespace

double fn_Profile_Integral(const Load_Profile& P, double a, double b) {
    const int p = P.Num_Points;
    if (p < 1) return 0.0;
    const double D_First = P.X_Depth(1);
    const double D_Last = P.X_Depth(p);
    if (a > D_Last || b < D_First) return 0.0;

    // Start: the first point at or below a, and the load just below a (the
    // right-hand value of a step that sits at a).
    int k1 = 1;
    double w_a = P.rd_Load(1);
    if (a < D_First) {
        a = D_First;
    } else {
        while (k1 < p && P.X_Depth(k1) < a) ++k1;
        w_a = (k1 == 1 || P.X_Depth(k1) == a) ? P.rd_Load(k1) : fn_Segment_Load(P, k1, a);
    }
    if (k1 < p && P.X_Depth(k1) == a && P.X_Depth(k1 + 1) == a) {
        ++k1;
        w_a = P.rd_Load(k1);
    }

    // End: the first point at or below b, and the load just above b.
    int k2 = p;
    double w_b = P.rd_Load(p);
    if (b > D_Last) {
        b = D_Last;
    } else {
        k2 = 1;
        while (k2 < p && P.X_Depth(k2) < b) ++k2;
        w_b = (k2 == 1 || P.X_Depth(k2) == b) ? P.rd_Load(k2) : fn_Segment_Load(P, k2, b);
    }
    if (b <= a || k2 < k1) return 0.0;

    if (k1 == k2) return fn_Trapezoid(a, w_a, b, w_b);
    // One point inside: the trapezoids on either side of it, summed directly
    // (no whole segment taken and given back, so no digits are lost).
    const double D1 = P.X_Depth(k1);
    const double W1 = P.rd_Load(k1);
    if (k2 == k1 + 1) return ((D1 - a) * (w_a + W1) + (b - D1) * (W1 + w_b)) / 2.0;
    // From a to point k1, the whole segments from point k1 to point k2, less
    // the part of the last segment below b.
    double I = fn_Trapezoid(a, w_a, P.X_Depth(k1), P.rd_Load(k1));
    for (int k = k1; k < k2; ++k) I += fn_Trapezoid(P.X_Depth(k), P.rd_Load(k), P.X_Depth(k + 1), P.rd_Load(k + 1));
    I -= fn_Trapezoid(b, w_b, P.X_Depth(k2), P.rd_Load(k2));
    return I;
}

Load_Profile fn_LRFD_Load_Profile(int j) {
    Load_Profile P{};
    P.Num_Points = S.Num_LRFD_Dist_Points(j);
    const double rd_To_Length = fn_Is_US_Run() ? rd_Inches_Per_Foot : 1.0;
    for (int k = 1; k <= P.Num_Points; ++k) {
        P.X_Depth(k) = S.X_LRFD_Dist_bph(k, j) * rd_To_Length;
        P.rd_Load(k) = S.rd_LRFD_Dist_Load(k, j);
    }
    return P;
}

void Compute_LRFD_Node_Loads() {
    S.rd_Node_Dist_Load_by_Type.Fill(0.0);
    const int N = S.Num_Nodes;
    const double h = S.rd_Increment;
    for (int j = 1; j <= S.Num_LRFD_Loads; ++j) {
        const int t = S.i_LRFD_Load_Type(j);
        if (!fn_Is_LRFD_Load_Type(t) || S.Num_LRFD_Dist_Points(j) < 1) continue;
        const Load_Profile P = fn_LRFD_Load_Profile(j);
        for (int i = 1; i <= N; ++i) {
            const double a = std::max(0.0, S.X_bph(i) - 0.5 * h);
            const double b = std::min(S.X_bph(i) + 0.5 * h, S.rd_Pile_Length);
            S.rd_Node_Dist_Load_by_Type(i, t) += fn_Profile_Integral(P, a, b);
        }
    }
    // Mean load over the tributary length: half an increment at the head and
    // tip nodes, a whole one elsewhere.
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
        for (int i = 1; i <= N; ++i) {
            const double rd_Tributary = (i == 1 || i == N) ? 0.5 * h : h;
            S.rd_Node_Dist_Load_by_Type(i, t) /= rd_Tributary;
        }
    }
}
