// Nodal EI update from the moment-curvature tables. The tables of US
// customary runs are in kips and inches, the node arrays in pounds: moments
// and stiffnesses cross that boundary here, with the factor 1000.
#include "analysis/nodal_ei.h"

#include "analysis/fd_solver.h"
#include "base/analysis_state.h"
#include "base/unit_factors.h"

#include <algorithm>
#include <cmath>

namespace {
double fn_Table_Factor() { return S.IUNITS == i_USCS ? rd_Pounds_Per_Kip : 1.0; }

// The first section whose bottom is at or below the depth (a node on a
// boundary belongs to the upper section); the last section for a node below
// the pile tip.
int fn_Table_Section_Of_Depth(double rd_X) {
    const int n = std::min(S.Num_Section_End_Points / 2, Max_Sections);
    for (int s = 1; s <= n; ++s) {
        if (S.X_Section_Point_bph(2 * s) >= rd_X) return s;
    }
    return std::max(n, 1);
}
}  // namespace

double fn_Node_Curvature(int i) {
    const double h2 = S.rd_Increment * S.rd_Increment;
    if (i >= S.Num_Nodes || h2 <= 0.0) return 0.0;
    const double y_Above = i == 1 ? S.rd_Y_Node0 : S.Y(i - 1);
    return std::abs((S.Y(i + 1) - 2.0 * S.Y(i) + y_Above) / h2);
}

double fn_EI_from_Mphi(int i, int s, int l) {
    const double f = fn_Table_Factor();
    const int n = S.Num_Mphi_Points(s, l);
    const auto& Phi = S.Phi_Table(s, l);
    const auto& M = S.M_Table(s, l);
    const auto& EI = S.EI_Table(s, l);
    // A curve without points gives no stiffness: the node keeps its EI
    // rather than a zero one that the solver could not use.
    if (n < 1) return S.EI(i);
    S.EI_Initial(i) = EI(1) * f;
    if (std::abs(S.M_Node(i)) <= M(1)) return EI(1) * f;
    const double phi = fn_Node_Curvature(i);
    if (phi <= Phi(1)) return EI(1) * f;
    if (phi < Phi(n)) {
        int m = n - 1;
        for (int k = 1; k <= n - 1; ++k) {
            if (Phi(k) < phi && phi <= Phi(k + 1)) {
                m = k;
                break;
            }
        }
        const double rd_M_At_Phi =
            M(m) == M(m + 1) ? M(m) : M(m) + (M(m + 1) - M(m)) * (phi - Phi(m)) / (Phi(m + 1) - Phi(m));
        return rd_M_At_Phi / phi * f;
    }
    return M(n) / phi * f;
}

void Update_Nodal_EI(int i_Level, double rd_P) {
    if (i_Level < 1 || i_Level > S.Num_Thrust_Levels) return;
    const double f = fn_Table_Factor();
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        const int i_Node_Section = S.i_Section_of_Node(i);
        const int i_Type = S.Section(std::clamp(i_Node_Section, 1, Max_Sections)).i_Section_Type;
        if (i_Type == i_Type_Elastic) continue;
        const int s = fn_Table_Section_Of_Depth(S.X_bph(i));

        // The thrusts at which the curves of section s were made.
        const bool b_Own_List = S.Num_Section_Thrusts(s) > 0;
        const int N = b_Own_List ? S.Num_Section_Thrusts(s) : S.Num_Thrust_Levels;
        auto T = [s, b_Own_List](int k) { return b_Own_List ? S.rd_Section_Thrust(s, k) : S.rd_Thrust_Level(k); };
        const int l = b_Own_List ? fn_Level_Of_Thrust(rd_P, N, T) : i_Level;
        if (l < 1) continue;

        Compute_Node_Response(i);
        S.M_Node(i) /= f;
        const double rd_M_Max_Node = std::max(S.M_Table(s, l)(1), std::abs(S.M_Node(i)));

        if (i_Type == i_Type_Elastic_Plastic) {
            const double rd_Mp = S.M_Plastic(i) / f;
            const double phi = fn_Node_Curvature(i);
            if (rd_Mp <= std::abs(rd_M_Max_Node) && phi != 0.0) {
                S.EI(i) = std::abs(rd_Mp / phi) * f;
            } else {
                S.EI(i) = S.rd_EI_at_X;
                S.EI_Initial(i) = S.rd_EI_at_X;
            }
            continue;
        }

        const double E1 = fn_EI_from_Mphi(i, s, l);
        S.EI(i) = E1;
        if (l < N && rd_P > T(1)) {
            // Linear interpolation in thrust between levels l and l + 1 (the
            // levels are distinct and ascending).
            const double E2 = fn_EI_from_Mphi(i, s, l + 1);
            const double T1 = T(l);
            const double T2 = T(l + 1);
            if (T2 > T1) S.EI(i) = E2 - (E2 - E1) * (T2 - rd_P) / (T2 - T1);
        }
    }
}
