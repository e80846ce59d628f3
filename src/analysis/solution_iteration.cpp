// The iteration of one case: solve, test, regenerate the secant soil moduli
// at the new deflections and, for nonlinear sections, the nodal EI, until
// the largest change of deflection is within the tolerance.
#include "analysis/solution_iteration.h"

#include "analysis/fd_solver.h"
#include "analysis/nodal_ei.h"
#include "base/analysis_state.h"
#include "base/unit_factors.h"
#include "soil/py_dispatch.h"

#include <algorithm>
#include <cmath>

int fn_Thrust_Level_For_Load(double rd_P) {
    return fn_Level_Of_Thrust(rd_P, S.Num_Thrust_Levels, [](int k) { return S.rd_Thrust_Level(k); });
}

double fn_Axial_Load_In_Table_Units() {
    // The moment-curvature tables of US customary runs are in kips.
    return S.IUNITS == i_USCS ? S.rd_Axial_Load / rd_Pounds_Per_Kip : S.rd_Axial_Load;
}

bool fn_Moduli_Not_A_Number() {
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        if (std::isnan(S.Es(i)) || std::isnan(S.EI(i))) return true;
    }
    return false;
}

bool fn_Deflections_Not_A_Number() {
    if (std::isnan(S.rd_dY_Max) || std::isnan(S.rd_Y_Phantom0) || std::isnan(S.rd_Y_Phantom1)) return true;
    for (int i = 1; i <= S.Num_Nodes + 1; ++i) {
        if (std::isnan(S.Y(i))) return true;
    }
    return false;
}

Iteration_Outcome Solution_Iteration(const Iteration_Settings& T) { return Solution_Iteration(T, Solve_FD_Pass); }

Iteration_Outcome Solution_Iteration(const Iteration_Settings& T, Pass_Solver Solve_Pass) {
    for (S.i_Iteration = 1; S.i_Iteration <= T.i_Iterations_Limit; ++S.i_Iteration) {
        S.rd_M_Max = 0.0;
        S.rd_V_Max = 0.0;
        // An error left by the set-up (the first p-y pass of a case is not
        // followed by a test) ends the iteration before anything is solved,
        // so that no later block can replace its number.
        if (S.IERR > 0) return Iteration_Outcome::Error;
        // A modulus or stiffness that is not a number would reach the solver
        // as an unusable pivot and be reported as a singular system; it is a
        // not-a-number solution, found before the pass is solved.
        if (fn_Moduli_Not_A_Number()) return Iteration_Outcome::Not_A_Number;
        S.i_Unstable_Modes = 0;
        Solve_Pass(S.i_Iteration);
        if (S.IERR > 0) return Iteration_Outcome::Error;
        // Secant moduli are never below the tangent moduli of the p-y
        // curves, so a pile that is unstable on them is unstable indeed.
        if (S.i_Unstable_Modes > 0) return Iteration_Outcome::Beyond_Buckling;
        if (fn_Deflections_Not_A_Number()) return Iteration_Outcome::Not_A_Number;

        S.rd_dY_Min = S.i_Iteration == 1 ? S.rd_dY_Max : std::min(S.rd_dY_Min, S.rd_dY_Max);
        if (T.Report_Pass != nullptr) T.Report_Pass(S.i_Iteration);

        if (T.rd_Tolerance >= std::abs(S.rd_dY_Max)) {
            if (S.i_Iteration > Min_Passes_Before_Convergence) return Iteration_Outcome::Converged;
        } else if (T.b_Excess_Deflection_Test && S.i_Iteration > Min_Passes_Before_Excess_Test &&
                   std::abs(S.Y(1)) >= T.rd_Max_Deflection) {
            return Iteration_Outcome::Excess_Deflection;
        }

        // New secant moduli at the new deflections (no pass-1 repair of the
        // start moduli here: this is the regeneration after a solution).
        Compute_PY_Curves_All_Layers(S.i_Iteration + 1);
        if (S.IERR > 0) return Iteration_Outcome::Error;
        if (T.b_Update_EI) {
            S.rd_P_Thrust = fn_Axial_Load_In_Table_Units();
            S.i_Thrust_Level_Sel = fn_Thrust_Level_For_Load(S.rd_P_Thrust);
            Update_Nodal_EI(S.i_Thrust_Level_Sel, S.rd_P_Thrust);
            if (S.IERR > 0) return Iteration_Outcome::Error;
        }
    }
    S.i_Iteration = T.i_Iterations_Limit;
    return Iteration_Outcome::Limit_Reached;
}

Iteration_Settings fn_Case_Iteration_Settings(void (*Report_Pass)(int i_Iteration)) {
    return {S.IterationsLimit,
            S.ConvergenceTolerance,
            S.MaxDeflectionLimit,
            S.i_Analysis_Type >= i_EI_And_Lateral,
            true,
            Report_Pass};
}
