// Axial buckling capacity of the pile under a fixed lateral pile-head loading.
// The axial thrust is raised in equal steps from zero to the largest
// compression load; every trial is a full nonlinear lateral analysis. The
// head deflection grows with the thrust as y(1) + x with
// P = x / (b + a x), a hyperbola whose asymptote 1/a estimates the buckling
// load: for a linear pile the head deflection is amplified by 1/(1 - P/Pcr),
// which gives exactly w = x/P = y(1)/Pcr + x/Pcr.
#include "analysis/pile_buckling.h"

#include "analysis/fd_solver.h"
#include "analysis/load_case.h"
#include "analysis/solution_iteration.h"
#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/warning_log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int i_Warning_Max_Q_Reduced = -356;  // largest compression load cut to the axial capacity

// The signed moment and shear of largest magnitude along the pile of the
// current solution; a later node replaces a kept value only when strictly
// larger in magnitude.
void Find_Pile_Maxima(double& rd_M, double& rd_V) {
    rd_M = 0.0;
    rd_V = 0.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        Compute_Node_Response(i);
        if (std::abs(S.M_Node(i)) > std::abs(rd_M)) rd_M = S.M_Node(i);
        if (std::abs(S.V_Node(i)) > std::abs(rd_V)) rd_V = S.V_Node(i);
    }
}

// The largest compression load of the trials: the input value, limited by the
// axial compression capacity of pile section 1 when the section analysis has
// computed it (sections of types below elastic only).
void Limit_Max_Load_To_Structural_Capacity() {
    const Section_Data& D = S.Section(1);
    S.rd_Buckling_Max_Q_Used = S.rd_Buckling_Max_Q;
    S.b_Buckling_Max_Q_Reduced = false;
    S.b_Buckling_Structural_Limit_Known =
        D.i_Section_Type < i_Type_Elastic && S.i_Analysis_Type == i_EI_And_Lateral && D.rd_Sect_Axial_Capacity > 0.0;
    if (!S.b_Buckling_Structural_Limit_Known) return;
    if (S.rd_Buckling_Max_Q_Used > D.rd_Sect_Axial_Capacity) {
        S.rd_Buckling_Max_Q_Used = D.rd_Sect_Axial_Capacity;
        S.b_Buckling_Max_Q_Reduced = true;
        Record_Warning(i_Warning_Max_Q_Reduced);
    }
}

// The head condition type of the trials is the fixity code plus 1: 1
// shear and moment, 2 shear and slope, 3 shear and rotational restraint;
// a code of 3 or more gives a type without head values of the study (a
// code at the top of the integer range stays as it is, a type all the same).
int fn_Buckling_Head_Type() {
    const int i_Code = S.i_Buckling_Fixity;
    return i_Code < std::numeric_limits<int>::max() ? i_Code + 1 : i_Code;
}

void Record_Buckling_Trial(double rd_Thrust) {
    const int n = ++S.Num_Buckling_Points;
    double rd_M = 0.0;
    double rd_V = 0.0;
    Find_Pile_Maxima(rd_M, rd_V);
    S.rd_BK_Thrust(n) = rd_Thrust;
    S.rd_BK_Y_Top(n) = S.Y(1);
    S.rd_BK_M_Max(n) = rd_M;
    S.rd_BK_V_Max(n) = rd_V;
}

// The capacity reported: the fitted asymptote, limited by the largest
// compression load and by the largest thrust that still gave a solution.
// Without a fit (fewer than three trials), and for a fit whose asymptote
// is negative (deflections that shrink as the thrust grows, no buckling
// load at all), the largest thrust that gave a solution stands in for it.
void Limit_Buckling_Capacity(const Buckling_Fit& F) {
    const double rd_Peak = S.rd_BK_Thrust(F.Num_Points);
    double c = F.b_Attempted && !(F.rd_Capacity < 0.0) ? std::min(S.rd_Buckling_Max_Q_Used, F.rd_Capacity) : rd_Peak;
    if (rd_Peak < S.rd_Buckling_Max_Q_Used) c = rd_Peak;
    S.rd_Buckling_Capacity = c;
}
}  // namespace

Buckling_Fit fn_Hyperbolic_Buckling_Fit(std::span<const double> rd_Thrust, std::span<const double> rd_Y_Top) {
    Buckling_Fit F{};
    F.b = 1.0;
    int n = static_cast<int>(std::min(rd_Thrust.size(), rd_Y_Top.size()));
    F.Num_Points = n;
    F.b_Attempted = n >= 3;
    if (!F.b_Attempted) return F;
    // The curve is cut before the first trial whose deflection is zero or of
    // the other sign than that of the first trial.
    for (int j = 1; j < n; ++j) {
        if (rd_Y_Top[static_cast<std::size_t>(j)] * rd_Y_Top[0] <= 0.0) {
            n = j;
            break;
        }
    }
    F.Num_Points = n;
    const int m = n - 1;
    if (m < 2) return F;  // one or two trials: the slope is not a number
    double rd_X_Mean = 0.0;
    double rd_W_Mean = 0.0;
    auto x = [&](int j) { return rd_Y_Top[static_cast<std::size_t>(j)] - rd_Y_Top[0]; };
    auto w = [&](int j) { return x(j) / rd_Thrust[static_cast<std::size_t>(j)]; };
    for (int j = 1; j <= m; ++j) {
        rd_X_Mean += x(j);
        rd_W_Mean += w(j);
    }
    rd_X_Mean /= m;
    rd_W_Mean /= m;
    double Sxw = 0.0;
    double Sxx = 0.0;
    double Sww = 0.0;
    for (int j = 1; j <= m; ++j) {
        const double dx = x(j) - rd_X_Mean;
        const double dw = w(j) - rd_W_Mean;
        Sxw += dx * dw;
        Sxx += dx * dx;
        Sww += dw * dw;
    }
    // Every x equal: no slope.
    if (!(Sxx > 0.0) || !std::isfinite(Sxw)) return F;
    F.a = Sxw / Sxx;
    F.b = rd_W_Mean - F.a * rd_X_Mean;
    if (!std::isfinite(F.b)) F.b = 1.0;
    F.b_Made = F.a != 0.0;
    // A slope of 0 gives an infinite asymptote, which the largest
    // compression load then limits.
    F.rd_Capacity = F.b_Made ? 1.0 / F.a : std::numeric_limits<double>::infinity();
    F.rd_R2 = Sww > 0.0 ? Sxw * Sxw / (Sxx * Sww) : 0.0;
    return F;
}

void Compute_Pile_Buckling(LRFD_Node_Load_Report Report_LRFD_Node_Loads) {
    S.b_PrintSummaryOnly = false;
    S.Num_Buckling_Points = 0;
    S.Num_Buckling_Fit_Points = 0;
    S.b_Buckling_Fit_Made = false;
    S.rd_Buckling_Fit_Capacity = 0.0;
    S.rd_Buckling_Fit_A = 0.0;
    S.rd_Buckling_Fit_B = 1.0;
    S.rd_Buckling_Fit_R2 = 0.0;
    S.rd_Buckling_Capacity = 0.0;
    Limit_Max_Load_To_Structural_Capacity();

    // The trials iterate as the load cases do; a trial that does not
    // converge, or whose head passes the excess-deflection limit, or whose
    // thrust is beyond the buckling load of the pile on its springs, ends
    // the series: every later trial carries more thrust.
    const Iteration_Settings T = fn_Case_Iteration_Settings(nullptr);
    const int K = S.Num_Buckling_Loads;
    const int i_Head_Type = fn_Buckling_Head_Type();
    const double rd_Second_Value = i_Head_Type == 1   ? S.rd_Buckling_M
                                   : i_Head_Type == 2 ? S.rd_Buckling_S
                                                      : S.rd_Buckling_R;
    const bool b_Head_Values = i_Head_Type >= 1 && i_Head_Type <= 3;
    for (int k = 1; k <= K && S.IterationsLimit >= 1; ++k) {
        const double rd_Thrust = (k - 1) * S.rd_Buckling_Max_Q_Used / (K - 1);
        // Row k of the load table holds the head values of the trial; a
        // code without head values of its own (type 4 and above) keeps the
        // head condition that the last analysis left.
        S.rd_Load_Cond1(k) = S.rd_Buckling_V;
        if (b_Head_Values) S.rd_Load_Cond2(k) = rd_Second_Value;
        // In an LRFD run the trials carry no distributed load; the nodal
        // loads of the LRFD loads are still rebuilt and reported.
        Study_Trial Trial{};
        Trial.rd_Pile_Length = S.rd_Run_Pile_Length;
        Trial.i_Dist_Load_Profile = S.i_Dist_Load_Profile;
        Trial.i_Soil_Movement_Profile = 0;
        Trial.i_Head_BC_Type = i_Head_Type;
        Trial.rd_Head_Value_1 = S.rd_Load_Cond1(k);
        Trial.rd_Head_Value_2 = S.rd_Load_Cond2(k);
        Trial.rd_Axial_Load = rd_Thrust;
        Trial.i_Head_Values_For = Head_Values_For::Shear_Types;
        Trial.Report_LRFD_Node_Loads = Report_LRFD_Node_Loads;
        Set_Up_Study_Trial(Trial, "Computing lateral response of pile buckling trial " + fn_Format_Integer(k, 0));
        if (S.IERR > 0) return;
        const Iteration_Outcome i_Outcome = Solution_Iteration(T);
        if (i_Outcome == Iteration_Outcome::Error) return;
        if (i_Outcome != Iteration_Outcome::Converged) break;
        if (std::abs(S.Y(1)) <= S.MaxDeflectionLimit && std::abs(S.rd_dY_Max) < S.ConvergenceTolerance) {
            Record_Buckling_Trial(rd_Thrust);
        }
    }
    const int n = S.Num_Buckling_Points;
    if (n < 1) return;
    const Buckling_Fit F = fn_Hyperbolic_Buckling_Fit(std::span<const double>(&S.rd_BK_Thrust(1), n),
                                                      std::span<const double>(&S.rd_BK_Y_Top(1), n));
    S.Num_Buckling_Fit_Points = F.Num_Points;
    S.b_Buckling_Fit_Made = F.b_Made;
    S.rd_Buckling_Fit_Capacity = F.rd_Capacity;
    S.rd_Buckling_Fit_A = F.a;
    S.rd_Buckling_Fit_B = F.b;
    S.rd_Buckling_Fit_R2 = F.rd_R2;
    Limit_Buckling_Capacity(F);
}
