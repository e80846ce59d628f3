// The studies after the load cases: the steps of the pile-head stiffness
// matrix, and the push-over analysis.
#include "analysis/pile_head_studies.h"

#include "base/analysis_state.h"
#include "base/missing_phase.h"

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
    return T;
}

void Compute_Pushover() { Stop_At_Missing_Phase("push-over analysis"); }
