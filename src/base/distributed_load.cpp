// The distributed lateral load at a node: the mean of a load profile over
// the tributary length of the node (half an increment at the head and tip).
#include "base/distributed_load.h"

#include "base/analysis_state.h"

#include <algorithm>

namespace {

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
