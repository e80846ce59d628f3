// The roads of the studies after the load cases. Each step is set up as a
// trial (analysis/load_case), iterated by the one iteration core, and its
// outcome decided here: a converged step goes to its results and report, any
// other outcome ends the study with its numbered error.
#include "run/study_roads.h"

#include "analysis/case_results.h"
#include "analysis/fd_solver.h"
#include "analysis/load_case.h"
#include "analysis/pile_head_studies.h"
#include "analysis/solution_iteration.h"
#include "base/analysis_state.h"
#include "base/input_counts.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/iteration_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "input/study_controls.h"
#include "report/load_case_results.h"
#include "report/lrfd_node_loads_report.h"
#include "report/pushover_report.h"
#include "run/run_road.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// A displacement of load case 1 below this share of the other (the
// rotation measured as the deflection it makes over one increment) is the
// rounding left by a condition that holds it at zero.
constexpr double rd_Numerical_Zero_Share = 1.0e-9;

// Method 1 scales its steps to the head deflection and rotation of load
// case 1: both must exist and differ from zero. A fixed head leaves a slope
// of rounding size, not zero; stiffnesses divided by it would be absurd.
bool fn_Case_1_Reference_Usable() {
    if (!S.b_Head_Results_Stored(1)) return false;
    const double rd_Y = std::abs(S.Sum_Y_Top(1));
    const double rd_S_h = std::abs(S.Sum_S_Top(1)) * S.rd_Run_Pile_Length / S.NumberPileIncrements;
    const double rd_Scale = rd_Numerical_Zero_Share * std::max(rd_Y, rd_S_h);
    return std::isfinite(rd_Y) && std::isfinite(rd_S_h) && rd_Y > rd_Scale && rd_S_h > rd_Scale;
}

// A step of the stiffness or push-over study carries the distributed loads
// of the last load case: in an LRFD run the factored loads of the last
// combination, rebuilt (and reported) on the step's nodes.
Study_Trial fn_With_LRFD_Loads_Of_Last_Case(Study_Trial T) {
    T.i_LRFD_Combination = S.Num_Cases_To_Run;
    T.Report_LRFD_Node_Loads = Write_LRFD_Node_Loads;
    return T;
}

void Raise_Kmatrix_Step_Failure(Iteration_Outcome i_Outcome, int k) {
    const char d = Files.Report.Decimal_Symbol();
    const std::string c_Step = fn_Format_Integer(k, 0);
    const std::string c_Pass = fn_Format_Integer(S.i_Iteration, 0);
    switch (i_Outcome) {
        case Iteration_Outcome::Not_A_Number:
            Raise_Run_Error(Message_Route::Report, Iteration_Message::Kmatrix_Not_A_Number, {c_Pass});
            return;
        case Iteration_Outcome::Excess_Deflection:
            Write_Message(Message_Route::Report, Iteration_Message::Kmatrix_Step_Excess,
                          {c_Step, c_Pass, fn_Format_Fixed(S.rd_Load_Cond1(k), 15, 2, d),
                           fn_Format_Fixed(S.rd_Load_Cond2(k), 15, 2, d)});
            Raise_Excess_Deflection();
            return;
        case Iteration_Outcome::Beyond_Buckling: {
            std::string c_Thrust = fn_Format_Scientific(S.rd_Axial_Load, 12, 4, d);
            c_Thrust.erase(0, c_Thrust.find_first_not_of(' '));
            Raise_Run_Error(Message_Route::Both_Report_First, Iteration_Message::Kmatrix_Beyond_Buckling,
                            {c_Step, c_Thrust, S.c_Unit_Force.Trimmed()});
            return;
        }
        default:
            Raise_Run_Error(Message_Route::Report, Iteration_Message::Kmatrix_Iterations_Limit, {c_Step, c_Pass});
            return;
    }
}

// The 2N steps, each under the head condition of its row of the load table
// (written by the study before the first step, which overwrites the
// results of load case 1 that method 1 scales to).
void Run_Kmatrix_Steps() {
    const Iteration_Settings T = fn_Case_Iteration_Settings(nullptr);
    const int N2 = fn_Count_Times(S.Num_Kmatrix_Points, 2);
    for (int k = 1; k <= N2; ++k) {
        const Study_Trial Step = fn_With_LRFD_Loads_Of_Last_Case(fn_Kmatrix_Step(k));
        Set_Up_Study_Trial(Step, "Computing pile response for pile-head stiffness case " + fn_Format_Integer(k, 0));
        if (S.IERR > 0) return;
        Iteration_Outcome i_Outcome = Iteration_Outcome::Limit_Reached;
        if (S.IterationsLimit >= 1) i_Outcome = Solution_Iteration(T);
        if (i_Outcome == Iteration_Outcome::Error) return;
        if (i_Outcome != Iteration_Outcome::Converged) {
            Raise_Kmatrix_Step_Failure(i_Outcome, k);
            return;
        }
        // A stiffness is a reaction divided by the head displacement of its
        // step; a step that does not move the head (a zero value in its row,
        // or a row of no head condition, which leaves the head at rest) has
        // none.
        Compute_Node_Response(1);
        const bool b_Push = k <= S.Num_Kmatrix_Points;
        const double rd_Displacement = b_Push ? S.Y(1) : S.rd_S_Top;
        if (!(std::abs(rd_Displacement) > 0.0) || !std::isfinite(rd_Displacement)) {
            Raise_Run_Error(Message_Route::Both_Report_First, Iteration_Message::Kmatrix_No_Displacement,
                            {fn_Format_Integer(k, 0), b_Push ? "deflection" : "rotation"});
            return;
        }
        // The results recognise the last step by the count of cases, and
        // form the stiffness terms and their report there.
        S.b_Kmatrix_Run = true;
        Compute_Load_Case_Results(k);
        Write_Load_Case_Results(k, S.i_Iteration);
        if (!fn_Run_Files_Written(true)) return;
    }
}

// The study proper: its steps in rows 1..2N of the load table, then the
// steps, with the count of cases at 2N while they run (the results
// recognise the last step by it).
void Compute_Pile_Head_Stiffness() {
    S.b_PrintSummaryOnly = true;
    // No point asked for: the study ends without a step or a report.
    if (S.Num_Kmatrix_Points < 1) return;
    if (S.i_Kmatrix_Method == 1 && fn_Kmatrix_Writes_Steps() && !fn_Case_1_Reference_Usable()) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Kmatrix_Zero_Case_1);
        return;
    }
    Write_Kmatrix_Step_Rows();
    const int i_Cases_Saved = S.Num_Load_Cases;
    S.Num_Load_Cases = fn_Count_Times(S.Num_Kmatrix_Points, 2);
    Run_Kmatrix_Steps();
    S.Num_Load_Cases = i_Cases_Saved;
}
}  // namespace

namespace {
constexpr int i_Advised_Iterations = 1000;  // the largest iterations limit advised

void Raise_Pushover_Step_Failure(Iteration_Outcome i_Outcome, int k) {
    const char d = Files.Report.Decimal_Symbol();
    switch (i_Outcome) {
        case Iteration_Outcome::Not_A_Number:
            Raise_Run_Error(Message_Route::Report, Iteration_Message::Pushover_Not_A_Number,
                            {fn_Format_Integer(S.i_Iteration, 0), fn_Format_Integer(k, 0)});
            return;
        case Iteration_Outcome::Beyond_Buckling: {
            std::string c_Thrust = fn_Format_Scientific(S.rd_Axial_Load, 12, 4, d);
            c_Thrust.erase(0, c_Thrust.find_first_not_of(' '));
            Raise_Run_Error(Message_Route::Both_Report_First, Iteration_Message::Pushover_Beyond_Buckling,
                            {fn_Format_Integer(k, 0), c_Thrust, S.c_Unit_Force.Trimmed()});
            return;
        }
        default:
            Raise_Run_Error(Message_Route::Report, S.i_Iteration < i_Advised_Iterations
                                                       ? Iteration_Message::Pushover_Iterations_Limit
                                                       : Iteration_Message::Pushover_Iterations_1000);
            return;
    }
}
}  // namespace

void Run_Pushover() {
    S.b_PrintSummaryOnly = true;
    Write_Pushover_Step_Rows();
    S.Num_PO_Free_Head_Steps = 0;
    S.Num_PO_Fixed_Head_Steps = 0;
    const Iteration_Settings T = fn_Case_Iteration_Settings(nullptr);
    const int n = fn_Pushover_Step_Count();
    for (int k = 1; k <= n; ++k) {
        Set_Up_Study_Trial(fn_With_LRFD_Loads_Of_Last_Case(fn_Pushover_Step(k)),
                           "Computing pile response for pushover case " + fn_Format_Integer(k, 0));
        if (S.IERR > 0) return;
        Iteration_Outcome i_Outcome = Iteration_Outcome::Limit_Reached;
        if (S.IterationsLimit >= 1) i_Outcome = Solution_Iteration(T);
        if (i_Outcome == Iteration_Outcome::Error) return;
        if (i_Outcome != Iteration_Outcome::Converged) {
            Raise_Pushover_Step_Failure(i_Outcome, k);
            return;
        }
        Record_Pushover_Step(k);
    }
    Write_Pushover_Results();
}

// Load case 1 is the reference of the study: its row of the load table is
// kept and its head values and axial load copied into the reference
// values, and both are put back after the study (so that a replaced zero
// load of method 0 does not last). Rows 2..2N keep the steps.
void Run_Pile_Head_Stiffness() {
    const int i_Type_1 = S.i_Load_Type(1);
    const double rd_Cond1_1 = S.rd_Load_Cond1(1);
    const double rd_Cond2_1 = S.rd_Load_Cond2(1);
    const double rd_Axial_1 = S.rd_Load_Axial(1);
    S.rd_Kmatrix_V1 = rd_Cond1_1;
    S.rd_Kmatrix_M1 = rd_Cond2_1;
    S.rd_Kmatrix_P1 = rd_Axial_1;
    Compute_Pile_Head_Stiffness();
    S.i_Load_Type(1) = i_Type_1;
    S.rd_Load_Cond1(1) = rd_Cond1_1;
    S.rd_Load_Cond2(1) = rd_Cond2_1;
    S.rd_Load_Axial(1) = rd_Axial_1;
    S.rd_Kmatrix_V1 = rd_Cond1_1;
    S.rd_Kmatrix_M1 = rd_Cond2_1;
    S.rd_Kmatrix_P1 = rd_Axial_1;
}
