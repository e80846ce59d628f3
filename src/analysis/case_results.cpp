// Results of one converged load case: moment, shear, slope and stress at
// every node, the soil reaction p, the case maxima overall and per section,
// the stored results and the residual of the beam-column equation; in the
// pile-head stiffness study K22 = |V/y|, K32 = |M/y| (zero rotation) and
// K23 = |V/S|, K33 = |M/S| (zero deflection).
#include "analysis/case_results.h"

#include "analysis/fd_solver.h"
#include "base/analysis_state.h"
#include "base/distributed_load.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// First node and node one above the last of the equilibrium check: the
// equation of node i reaches the moments of nodes i - 1 and i + 1.
constexpr int Equilibrium_First_Node = 3;

// Case L may index the per-case tables of the given capacity.
bool fn_Case_In(int L, int i_Capacity) { return L >= 1 && L <= i_Capacity; }

// Soil reaction per unit length at node i, at depth x.
double fn_Soil_Reaction(int i, double x) {
    double p = 0.0;
    if (S.b_UseSoilMovement_ONE || S.b_UseSoilMovement_ALL) {
        p = -(S.Y(i) - S.Y_Soil_Node(i)) * S.Es(i) - fn_Dist_Load_at_Depth_X(x, S.i_Dist_Load_Profile);
    } else {
        p = -S.Es(i) * S.Y(i);
    }
    // An infinite modulus at a node that does not move carries no reaction.
    if (std::isnan(p) && S.Y(i) == 0.0) p = 0.0;
    return p;
}

// Moment and shear of node i into the case maxima and, for a load case, into
// the envelope of the node's section. The first node of equal magnitudes wins.
void Record_Maxima(int i, double x, double M, double V, bool b_Envelopes, int L) {
    if (std::fabs(M) > std::fabs(S.rd_M_Max_Case)) {
        S.rd_M_Max_Case = M;
        S.X_M_Max_Case = x;
    }
    if (std::fabs(V) > std::fabs(S.rd_V_Max_Case)) {
        S.rd_V_Max_Case = V;
        S.X_V_Max_Case = x;
    }
    const int s = S.i_Section_of_Node(i);
    if (!b_Envelopes || s < 1 || s > Max_Sections) return;
    if (std::fabs(M) > std::fabs(S.M_Max_Sec(s, L))) {
        S.M_Max_Sec(s, L) = M;
        S.i_Node_M_Max_Sec(s, L) = i;
    }
    if (std::fabs(V) > std::fabs(S.V_Max_Sec(s, L))) S.V_Max_Sec(s, L) = V;
}

// Pile-head stiffness terms of the study's 2n steps: steps 1..n hold the
// head rotation at zero, steps n+1..2n the head deflection.
void Compute_Stiffness_Values() {
    // The steps 1..2n must fit the head tables.
    const int n = std::clamp(S.Num_Kmatrix_Points, 0, Max_Head_Result_Entries / 2);
    // A zero displacement gives no stiffness (the study refuses such a
    // step before it gets here): not a number, never a division by zero.
    auto fn_K = [](double rd_Reaction, double rd_Displacement) {
        return rd_Displacement != 0.0 ? std::fabs(rd_Reaction / rd_Displacement)
                                      : std::numeric_limits<double>::quiet_NaN();
    };
    for (int j = 1; j <= n; ++j) {
        S.rd_K22(j) = fn_K(S.V_Top_Case(j), S.Y_Top_Case(j));
        S.rd_K32(j) = fn_K(S.M_Top_Case(j), S.Y_Top_Case(j));
    }
    for (int j = n + 1; j <= 2 * n; ++j) {
        S.rd_K23(j) = fn_K(S.V_Top_Case(j), S.S_Top_Case(j));
        S.rd_K33(j) = fn_K(S.M_Top_Case(j), S.S_Top_Case(j));
    }
}

}  // namespace

void Check_Case_Equilibrium() {
    S.rd_Equilibrium_Residual_Max = 0.0;
    S.i_Node_Equilibrium_Residual_Max = 0;
    S.rd_Equilibrium_Term_Max = 0.0;
    const int n = S.Num_Nodes;
    const double h = S.rd_Increment;
    if (n < Equilibrium_First_Node + 1 || h == 0.0) return;
    const double h2 = h * h;
    // Second difference of the deflection at node k (node n + 1 is the point
    // below the tip that the solver keeps).
    auto d2y = [](int k) { return S.Y(k - 1) - 2.0 * S.Y(k) + S.Y(k + 1); };
    auto M = [&](int k) { return S.EI(k) * d2y(k) / h2; };
    for (int i = Equilibrium_First_Node; i <= n - 1; ++i) {
        const double rd_Bending = (M(i - 1) - 2.0 * M(i) + M(i + 1)) / h2;
        const double rd_Axial = S.rd_Axial_Load * d2y(i) / h2;
        const double rd_Soil = S.Es(i) * S.Y(i);
        const double rd_Load = S.q(i);
        const double rd_Residual = std::fabs(rd_Bending + rd_Axial + rd_Soil - rd_Load);
        if (S.i_Node_Equilibrium_Residual_Max == 0 || rd_Residual > S.rd_Equilibrium_Residual_Max) {
            S.rd_Equilibrium_Residual_Max = rd_Residual;
            S.i_Node_Equilibrium_Residual_Max = i;
        }
        S.rd_Equilibrium_Term_Max = std::max({S.rd_Equilibrium_Term_Max, std::fabs(rd_Bending), std::fabs(rd_Axial),
                                              std::fabs(rd_Soil), std::fabs(rd_Load)});
    }
}

int fn_Count_Zero_Deflection_Points() {
    const int n = S.Num_Nodes;
    int i_Count = 0;
    for (int i = 1; i <= n; ++i) {
        const double y0 = S.Y(i);
        const double y1 = i < n ? S.Y(i + 1) : 2.0 * S.Y(n) - (n > 1 ? S.Y(n - 1) : S.Y(n));
        if ((y0 > 0.0 && y1 < 0.0) || (y0 < 0.0 && y1 > 0.0)) ++i_Count;
    }
    return i_Count;
}

void Compute_Load_Case_Results(int i_Load_Case) {
    const int L = i_Load_Case;
    const bool b_Kmatrix = S.b_Kmatrix_Run;
    // Case numbers outside the tables store nothing there; stiffness steps
    // store only their head results.
    const bool b_Head_Slot = fn_Case_In(L, Max_Head_Result_Entries);
    const bool b_Case_Slot = !b_Kmatrix && fn_Case_In(L, Max_Load_Cases);

    S.rd_M_Max_Case = 0.0;
    S.X_M_Max_Case = 0.0;
    S.rd_V_Max_Case = 0.0;
    S.X_V_Max_Case = 0.0;
    if (b_Case_Slot) {
        for (int s = 1; s <= Max_Sections; ++s) {
            S.M_Max_Sec(s, L) = 0.0;
            S.V_Max_Sec(s, L) = 0.0;
            S.i_Node_M_Max_Sec(s, L) = 0;
        }
    }

    const int n = S.Num_Nodes;
    for (int i = 1; i <= n; ++i) {
        Compute_Node_Response(i);
        S.Stress_Node(i) = S.rd_Stress_at_Node;
        const double x = S.X_bph(i);
        const double M = S.rd_M_at_Node;
        const double V = S.rd_V_at_Node;
        Record_Maxima(i, x, M, V, b_Case_Slot, L);
        const double p = fn_Soil_Reaction(i, x);
        S.p_Node(i) = p;

        if (i == 1 && b_Head_Slot) {
            S.Sum_V_Top(L) = V;
            S.Y_Top_Case(L) = S.Y(1);
            S.S_Top_Case(L) = S.rd_S_Top;
            S.M_Top_Case(L) = M;
            S.V_Top_Case(L) = V;
        }
        if (b_Case_Slot) {
            S.Y_All(i, L) = S.Y(i);
            S.M_All(i, L) = M;
            S.V_All(i, L) = V;
            S.p_All(i, L) = p;
            S.EI_All(i, L) = S.EI(i);
        }
    }
    Check_Case_Equilibrium();

    if (b_Head_Slot) {
        S.Sum_Y_Top(L) = S.Y(1);
        S.Sum_S_Top(L) = S.S_Top_Case(L);
        S.Sum_M_Max(L) = S.rd_M_Max_Case;
        S.Sum_V_Max(L) = S.rd_V_Max_Case;
        S.b_Head_Results_Stored(L) = true;
    }
    S.Num_Zero_Deflection_Points = fn_Count_Zero_Deflection_Points();

    if (b_Kmatrix && L == S.Num_Load_Cases) Compute_Stiffness_Values();
}

int fn_Summary_Case_Count() { return std::clamp(S.Num_Load_Cases, 0, Max_Load_Cases); }

void Compute_Pile_Head_Maxima() {
    S.rd_Max_Top_Deflection = 0.0;
    S.rd_Max_Top_Rotation = 0.0;
    const int n = fn_Summary_Case_Count();
    for (int k = 1; k <= n; ++k) {
        if (!S.b_Head_Results_Stored(k)) continue;
        if (std::fabs(S.Sum_Y_Top(k)) > std::fabs(S.rd_Max_Top_Deflection)) S.rd_Max_Top_Deflection = S.Sum_Y_Top(k);
        if (std::fabs(S.Sum_S_Top(k)) > std::fabs(S.rd_Max_Top_Rotation)) S.rd_Max_Top_Rotation = S.Sum_S_Top(k);
    }
}
