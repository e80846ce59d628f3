// The studies after the load cases: the steps of the pile-head stiffness
// matrix and of the push-over analysis, written into the pile-head load
// table and run as trials of the load-case set-up.
#include "analysis/pile_head_studies.h"

#include "analysis/fd_solver.h"
#include "base/analysis_state.h"
#include "base/input_counts.h"
#include "input/study_controls.h"

#include <cmath>

namespace {
// A shear or moment of load case 1 below this magnitude is no reference
// for method 0; it is replaced by a small load in the run's units.
constexpr double rd_Zero_Reference = 1.0e-7;
constexpr double rd_Small_Shear_US = 10.0;           // lbs
constexpr double rd_Small_Shear_SI = 0.0444822;      // kN (10 lbs)
constexpr double rd_Small_Moment_US = 1.0;           // in-lbs
constexpr double rd_Small_Moment_SI = 0.0001129848;  // kN-m (1 in-lb)

constexpr int i_Last_Pushover_Fixity = 2;   // 0 free head, 1 fixed head, 2 both in turn
constexpr int i_Last_Pushover_Spacing = 2;  // 0 logarithmic, 1 arithmetic, 2 user list
constexpr int i_Both_Fixities = 2;

// Head types of the steps.
constexpr int i_Shear_And_Slope = 2;
constexpr int i_Deflection_And_Moment = 4;
constexpr int i_Deflection_And_Slope = 5;

// A reference load of method 0: a magnitude below 1e-7 becomes the given
// small load of the run's unit system (none for another unit code).
double fn_Nonzero_Reference(double x, double rd_Small_US, double rd_Small_SI) {
    if (std::abs(x) >= rd_Zero_Reference) return x;
    if (S.IUNITS == i_USCS) return rd_Small_US;
    if (S.IUNITS == i_SI) return rd_Small_SI;
    return x;
}

void Write_Load_Row(int k, int i_Type, double v1, double v2, double rd_Axial) {
    S.i_Load_Type(k) = i_Type;
    S.rd_Load_Cond1(k) = v1;
    S.rd_Load_Cond2(k) = v2;
    S.rd_Load_Axial(k) = rd_Axial;
}

// A trial under the head condition of row k of the load table, on the pile
// of the run with the distributed loads of the last case; the soil
// movement is rebuilt only from the all-cases profile.
Study_Trial fn_Load_Row_Trial(int k) {
    Study_Trial T{};
    T.rd_Pile_Length = S.rd_Run_Pile_Length;
    T.i_Dist_Load_Profile = S.i_Dist_Load_Profile;
    T.i_Soil_Movement_Profile = 0;
    T.i_Head_BC_Type = S.i_Load_Type(k);
    T.rd_Head_Value_1 = S.rd_Load_Cond1(k);
    T.rd_Head_Value_2 = S.rd_Load_Cond2(k);
    T.rd_Axial_Load = S.rd_Load_Axial(k);
    return T;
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
}  // namespace

double fn_Kmatrix_Step_Value(double rd_X, int k, int N, int i_Distribution) {
    const double x1 = rd_X / N;
    if (i_Distribution == 1) return k * x1;
    if (k == 1 || N == 1) return x1;
    return x1 + (rd_X - x1) * std::log(static_cast<double>(k)) / std::log(static_cast<double>(N));
}

void Write_Kmatrix_Step_Rows() {
    if (!fn_Kmatrix_Writes_Steps()) return;
    int i_Push_Type = i_Deflection_And_Slope;
    int i_Turn_Type = i_Deflection_And_Slope;
    double rd_Push = 0.0;  // shear or deflection of the last zero-rotation step
    double rd_Turn = 0.0;  // moment or rotation of the last zero-deflection step
    switch (S.i_Kmatrix_Method) {
        case 0:
            S.rd_Kmatrix_V1 = fn_Nonzero_Reference(S.rd_Kmatrix_V1, rd_Small_Shear_US, rd_Small_Shear_SI);
            S.rd_Kmatrix_M1 = fn_Nonzero_Reference(S.rd_Kmatrix_M1, rd_Small_Moment_US, rd_Small_Moment_SI);
            i_Push_Type = i_Shear_And_Slope;
            i_Turn_Type = i_Deflection_And_Moment;
            rd_Push = S.rd_Kmatrix_V1;
            rd_Turn = S.rd_Kmatrix_M1;
            break;
        case 1:
            rd_Push = S.Sum_Y_Top(1);
            rd_Turn = S.Sum_S_Top(1);
            break;
        default:
            rd_Push = S.rd_Kmatrix_Max_Y;
            rd_Turn = S.rd_Kmatrix_Max_S;
            break;
    }
    const int N = S.Num_Kmatrix_Points;
    for (int j = 1; j <= N; ++j) {
        Write_Load_Row(j, i_Push_Type, fn_Kmatrix_Step_Value(rd_Push, j, N, S.i_Kmatrix_Distribution), 0.0,
                       S.rd_Kmatrix_P1);
        Write_Load_Row(N + j, i_Turn_Type, 0.0, fn_Kmatrix_Step_Value(rd_Turn, j, N, S.i_Kmatrix_Distribution),
                       S.rd_Kmatrix_P1);
    }
}

Study_Trial fn_Kmatrix_Step(int k) {
    Study_Trial T = fn_Load_Row_Trial(k);
    T.b_First_PY_Pass = false;
    return T;
}

void Write_Pushover_Step_Rows() {
    const int N = S.Num_Pushover_Points;
    // A count below 1 runs no step: no row is written, however far below
    // zero the count lies.
    if (N < 1) return;
    const int i_Fixity = S.i_Pushover_Fixity;
    if (i_Fixity >= 0 && i_Fixity <= i_Last_Pushover_Fixity) {
        for (int k = 1; k <= N; ++k) {
            S.i_Load_Type(k) = i_Fixity == 1 ? i_Deflection_And_Slope : i_Deflection_And_Moment;
            S.rd_Load_Cond2(k) = 0.0;
        }
        if (i_Fixity == i_Both_Fixities) {
            for (int k = N + 1; k <= fn_Count_Times(N, 2); ++k) {
                S.i_Load_Type(k) = i_Deflection_And_Slope;
                S.rd_Load_Cond2(k) = 0.0;
            }
        }
    }
    if (S.i_Pushover_Distribution >= 0 && S.i_Pushover_Distribution <= i_Last_Pushover_Spacing) {
        for (int k = 1; k <= N; ++k) S.rd_Load_Cond1(k) = fn_Pushover_Deflection(k);
    }
    if (i_Fixity == i_Both_Fixities) {
        for (int k = 1; k <= N; ++k) S.rd_Load_Cond1(N + k) = S.rd_Load_Cond1(k);
    }
}

int fn_Pushover_Step_Count() {
    const int N = S.Num_Pushover_Points;
    if (N < 1) return 0;
    return S.i_Pushover_Fixity == i_Both_Fixities ? fn_Count_Times(N, 2) : N;
}

Study_Trial fn_Pushover_Step(int k) {
    Study_Trial T = fn_Load_Row_Trial(k);
    T.rd_Axial_Load = S.rd_Pushover_Axial;
    T.b_First_PY_Pass = false;
    T.i_Head_Values_For = Head_Values_For::Deflection_Types;
    return T;
}

void Record_Pushover_Step(int k) {
    if (S.i_Head_BC_Type == i_Deflection_And_Moment) ++S.Num_PO_Free_Head_Steps;
    if (S.i_Head_BC_Type == i_Deflection_And_Slope) ++S.Num_PO_Fixed_Head_Steps;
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
