// Factored pile-head loads of LRFD load combinations, the batter transform of
// the factored forces and the list of distinct factored axial thrusts.
#include "analysis/lrfd_loads.h"

#include "base/analysis_state.h"
#include "base/unit_factors.h"

#include <cmath>
#include <utility>

bool fn_Is_LRFD_Load_Type(int t) { return t >= 1 && t <= Num_LRFD_Load_Types; }

Batter_Loads fn_Batter_Transform(double rd_H, double rd_V, double rd_Batter) {
    const double c = std::cos(rd_Batter);
    const double s = std::sin(rd_Batter);
    return {c * rd_H + s * rd_V, -s * rd_H + c * rd_V};
}

void Compute_LRFD_Load_Totals() {
    S.rd_LRFD_Total_H.Fill(0.0);
    S.rd_LRFD_Total_M.Fill(0.0);
    S.rd_LRFD_Total_V.Fill(0.0);
    S.Num_LRFD_Loads_of_Type.Fill(0);
    for (int j = 1; j <= S.Num_LRFD_Loads; ++j) {
        const int t = S.i_LRFD_Load_Type(j);
        if (!fn_Is_LRFD_Load_Type(t)) continue;
        S.rd_LRFD_Total_H(t) += S.rd_LRFD_H(j);
        S.rd_LRFD_Total_M(t) += S.rd_LRFD_M(j);
        S.rd_LRFD_Total_V(t) += S.rd_LRFD_V(j);
        S.Num_LRFD_Loads_of_Type(t) += 1;
    }
}

void Compute_LRFD_Factored_Loads() {
    S.rd_Factored_H.Fill(0.0);
    S.rd_Factored_M.Fill(0.0);
    S.rd_Factored_V.Fill(0.0);
    for (int i = 1; i <= S.Num_LRFD_Combinations; ++i) {
        for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
            const double f = S.rd_Load_Factor(t, i);
            S.rd_Factored_H(i) += f * S.rd_LRFD_Total_H(t);
            S.rd_Factored_M(i) += f * S.rd_LRFD_Total_M(t);
            S.rd_Factored_V(i) += f * S.rd_LRFD_Total_V(t);
        }
    }
}

bool fn_LRFD_Batter_Transform_Applies() { return std::abs(S.rd_Pile_Batter) > rd_Batter_Transform_Threshold; }

void Apply_LRFD_Batter_Transform() {
    if (!fn_LRFD_Batter_Transform_Applies()) return;
    for (int i = 1; i <= S.Num_LRFD_Combinations; ++i) {
        const Batter_Loads B = fn_Batter_Transform(S.rd_Factored_H(i), S.rd_Factored_V(i), S.rd_Pile_Batter);
        S.rd_Factored_H(i) = B.rd_Shear;
        S.rd_Factored_V(i) = B.rd_Axial;
    }
}

namespace {

// Position of the listed thrust nearest to x, ties to the later entry: the
// entry equal to x when there is one, and for a thrust dropped as nearly
// equal to a listed one, that listed thrust.
int fn_Nearest_Thrust_Index(double x, int n) {
    int i_Best = 1;
    double rd_Best = std::abs(S.rd_LRFD_Thrust_List(1) - x);
    for (int k = 2; k <= n; ++k) {
        const double d = std::abs(S.rd_LRFD_Thrust_List(k) - x);
        if (d <= rd_Best) {
            rd_Best = d;
            i_Best = k;
        }
    }
    return i_Best;
}

}  // namespace

void Build_LRFD_Thrust_List() {
    const int N = S.Num_LRFD_Combinations;
    S.rd_LRFD_Thrust_List.Fill(0.0);
    S.i_Combination_Thrust_Index.Fill(0);
    S.Num_Unique_LRFD_Thrusts = 0;
    if (N < 1) return;
    for (int i = 1; i <= N; ++i) S.rd_LRFD_Thrust_List(i) = S.rd_Factored_V(i);

    // Exchange sort: entry i takes the smallest of the entries after it.
    for (int i = 1; i < N; ++i) {
        for (int j = i + 1; j <= N; ++j) {
            if (S.rd_LRFD_Thrust_List(j) < S.rd_LRFD_Thrust_List(i)) {
                std::swap(S.rd_LRFD_Thrust_List(i), S.rd_LRFD_Thrust_List(j));
            }
        }
    }

    // Keep the first of near-equal thrusts; the later ones move up.
    int n = N;
    for (int i = 1; i <= n; ++i) {
        int j = i + 1;
        while (j <= n) {
            if (std::abs(S.rd_LRFD_Thrust_List(i) - S.rd_LRFD_Thrust_List(j)) < rd_LRFD_Thrust_Tolerance) {
                for (int k = j; k < n; ++k) S.rd_LRFD_Thrust_List(k) = S.rd_LRFD_Thrust_List(k + 1);
                S.rd_LRFD_Thrust_List(n) = 0.0;
                --n;
            } else {
                ++j;
            }
        }
    }
    S.Num_Unique_LRFD_Thrusts = n;

    for (int i = 1; i <= N; ++i) S.i_Combination_Thrust_Index(i) = fn_Nearest_Thrust_Index(S.rd_Factored_V(i), n);
}

void Set_LRFD_Thrust_Levels() {
    const int n = S.Num_Unique_LRFD_Thrusts;
    // The section analysis works in kips in US customary runs.
    if (fn_Is_US_Run()) {
        for (int k = 1; k <= n; ++k) S.rd_LRFD_Thrust_List(k) /= rd_Pounds_Per_Kip;
    }
    S.rd_Thrust_Level.Fill(0.0);
    for (int k = 1; k <= n; ++k) S.rd_Thrust_Level(k) = S.rd_LRFD_Thrust_List(k);
    S.Num_Thrust_Levels = n;
}

void Prepare_LRFD_Factored_Loads() {
    Compute_LRFD_Load_Totals();
    Compute_LRFD_Factored_Loads();
    Apply_LRFD_Batter_Transform();
    Build_LRFD_Thrust_List();
    Set_LRFD_Thrust_Levels();
}

void Set_LRFD_Load_Cases() {
    S.Num_Load_Cases = S.Num_LRFD_Combinations;
    for (int i = 1; i <= S.Num_LRFD_Combinations; ++i) {
        S.i_Load_Type(i) = 1;
        S.rd_Load_Cond1(i) = S.rd_Factored_H(i);
        S.rd_Load_Cond2(i) = S.rd_Factored_M(i);
        S.rd_Load_Axial(i) = S.rd_Factored_V(i);
    }
}

double fn_LRFD_Factored_Load(int i_Node, int i_Combination) {
    double q = 0.0;
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
        q += S.rd_Load_Factor(t, i_Combination) * S.rd_Node_Dist_Load_by_Type(i_Node, t);
    }
    return q;
}
