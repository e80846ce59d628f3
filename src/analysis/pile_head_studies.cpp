// The studies after the load cases: the steps of the pile-head stiffness
// matrix and of the push-over analysis, as trials of the load-case set-up.
#include "analysis/pile_head_studies.h"

#include "analysis/fd_solver.h"
#include "base/analysis_state.h"

#include <cmath>

namespace {
// A shear or moment of load case 1 below this magnitude is no reference
// for method 0; it is replaced by a small load in the run's units.
constexpr double rd_Zero_Reference = 1.0e-7;
constexpr double rd_Small_Shear_US = 10.0;           // lbs
constexpr double rd_Small_Shear_SI = 0.0444822;      // kN (10 lbs)
constexpr double rd_Small_Moment_US = 1.0;           // in-lbs
constexpr double rd_Small_Moment_SI = 0.0001129848;  // kN-m (1 in-lb)
}  // namespace

double fn_Kmatrix_Step_Value(double rd_X, int k, int N, int i_Distribution) {
    const double x1 = rd_X / N;
    if (i_Distribution == 1) return k * x1;
    if (k == 1 || N == 1) return x1;
    return x1 + (rd_X - x1) * std::log(static_cast<double>(k)) / std::log(static_cast<double>(N));
}

Kmatrix_References fn_Kmatrix_References() {
    switch (S.i_Kmatrix_Method) {
        case 0: {
            const bool b_US = S.IUNITS == i_USCS;
            double V = S.rd_Load_Cond1(1);
            double M = S.rd_Load_Cond2(1);
            if (std::abs(V) < rd_Zero_Reference) V = b_US ? rd_Small_Shear_US : rd_Small_Shear_SI;
            if (std::abs(M) < rd_Zero_Reference) M = b_US ? rd_Small_Moment_US : rd_Small_Moment_SI;
            return {V, M};
        }
        case 1: return {S.Sum_Y_Top(1), S.Sum_S_Top(1)};
        default: return {S.rd_Kmatrix_Max_Y, S.rd_Kmatrix_Max_S};
    }
}

Study_Trial fn_Kmatrix_Step(int k, const Kmatrix_References& R) {
    const int N = S.Num_Kmatrix_Points;
    const bool b_Zero_Rotation = k <= N;
    const int j = b_Zero_Rotation ? k : k - N;
    const double x = fn_Kmatrix_Step_Value(b_Zero_Rotation ? R.rd_Y_or_V : R.rd_S_or_M, j, N,
                                           S.i_Kmatrix_Distribution);
    Study_Trial T{};
    T.rd_Pile_Length = S.rd_Run_Pile_Length;
    T.i_Dist_Load_Profile = S.i_Dist_Load_Profile;
    T.i_Soil_Movement_Profile = 0;
    T.rd_Axial_Load = S.rd_Load_Axial(1);
    if (S.i_Kmatrix_Method == 0) {
        T.i_Head_BC_Type = b_Zero_Rotation ? 2 : 4;
    } else {
        T.i_Head_BC_Type = 5;
    }
    T.rd_Head_Value_1 = b_Zero_Rotation ? x : 0.0;
    T.rd_Head_Value_2 = b_Zero_Rotation ? 0.0 : x;
    T.b_First_PY_Pass = false;
    return T;
}

int fn_Pushover_Step_Count() {
    return S.i_Pushover_Fixity == 2 ? 2 * S.Num_Pushover_Points : S.Num_Pushover_Points;
}

double fn_Pushover_Deflection(int k) {
    const int N = S.Num_Pushover_Points;
    const double y1 = S.rd_Pushover_Min_Y;
    switch (S.i_Pushover_Distribution) {
        case 0:
            if (k == 1 || N == 1) return y1;
            return y1 + (S.rd_Pushover_Max_Y - y1) * std::log(static_cast<double>(k)) /
                            std::log(static_cast<double>(N));
        case 1:
            if (N == 1) return y1;
            return y1 + (k - 1) * (S.rd_Pushover_Max_Y - y1) / (N - 1);
        default: return S.rd_Pushover_Y(k);
    }
}

Study_Trial fn_Pushover_Step(int k) {
    const int N = S.Num_Pushover_Points;
    const bool b_Free = S.i_Pushover_Fixity == 0 || (S.i_Pushover_Fixity == 2 && k <= N);
    Study_Trial T{};
    T.rd_Pile_Length = S.rd_Run_Pile_Length;
    T.i_Dist_Load_Profile = S.i_Dist_Load_Profile;
    T.i_Soil_Movement_Profile = 0;
    T.i_Head_BC_Type = b_Free ? 4 : 5;
    T.rd_Head_Value_1 = fn_Pushover_Deflection(k > N ? k - N : k);
    T.rd_Head_Value_2 = 0.0;
    T.rd_Axial_Load = S.rd_Pushover_Axial;
    T.b_First_PY_Pass = false;
    return T;
}

void Record_Pushover_Step(int k) {
    if (S.i_Head_BC_Type == 4) ++S.Num_PO_Free_Head_Steps;
    if (S.i_Head_BC_Type == 5) ++S.Num_PO_Fixed_Head_Steps;
    S.i_PO_Head_Type(k) = S.i_Head_BC_Type;
    S.rd_PO_M_Max(k) = 0.0;
    S.rd_PO_V_Max(k) = 0.0;
    S.rd_PO_X_M_Max(k) = 0.0;
    S.rd_PO_X_V_Max(k) = 0.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        Compute_Node_Response(i);
        const double M = S.M_Node(i);
        const double V = S.V_Node(i);
        if (i == 1) {
            S.rd_PO_Y_Top(k) = S.Y(1);
            S.rd_PO_M_Top(k) = M;
            S.rd_PO_V_Top(k) = V;
        }
        // Ties go to the deepest node that reaches the largest magnitude.
        if (std::abs(M) >= S.rd_PO_M_Max(k)) {
            S.rd_PO_M_Max(k) = std::abs(M);
            S.rd_PO_X_M_Max(k) = S.X_bph(i);
        }
        if (std::abs(V) >= S.rd_PO_V_Max(k)) {
            S.rd_PO_V_Max(k) = std::abs(V);
            S.rd_PO_X_V_Max(k) = S.X_bph(i);
        }
    }
}
