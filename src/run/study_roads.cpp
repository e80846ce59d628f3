// The roads of the studies after the load cases. Each step is set up as a
// trial (analysis/load_case), iterated by the one iteration core, and its
// outcome decided here: a converged step goes to its results and report, any
// other outcome ends the study with its numbered error.
#include "run/study_roads.h"

#include "analysis/case_results.h"
#include "analysis/load_case.h"
#include "analysis/pile_head_studies.h"
#include "analysis/solution_iteration.h"
#include "base/analysis_state.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/iteration_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "report/load_case_results.h"
#include "run/run_road.h"

#include <string>

namespace {
// Method 1 scales its steps to the head deflection and rotation of load
// case 1: both must exist and differ from zero.
bool fn_Case_1_Reference_Usable() {
    return S.b_Head_Results_Stored(1) && S.Sum_Y_Top(1) != 0.0 && S.Sum_S_Top(1) != 0.0;
}

void Raise_Kmatrix_Step_Failure(Iteration_Outcome i_Outcome, int k, const Study_Trial& T) {
    const char d = Files.Report.Decimal_Symbol();
    const std::string c_Step = fn_Format_Integer(k, 0);
    const std::string c_Pass = fn_Format_Integer(S.i_Iteration, 0);
    switch (i_Outcome) {
        case Iteration_Outcome::Not_A_Number:
            Raise_Run_Error(Message_Route::Report, Iteration_Message::Kmatrix_Not_A_Number, {c_Pass});
            return;
        case Iteration_Outcome::Excess_Deflection:
            Write_Message(Message_Route::Report, Iteration_Message::Kmatrix_Step_Excess,
                          {c_Step, c_Pass, fn_Format_Fixed(T.rd_Head_Value_1, 15, 2, d),
                           fn_Format_Fixed(T.rd_Head_Value_2, 15, 2, d)});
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

void Run_Kmatrix_Steps() {
    const Iteration_Settings T = {S.IterationsLimit,
                                  S.ConvergenceTolerance,
                                  S.MaxDeflectionLimit,
                                  S.i_Analysis_Type >= i_EI_And_Lateral,
                                  true,
                                  nullptr};
    const int N2 = 2 * S.Num_Kmatrix_Points;
    for (int k = 1; k <= N2; ++k) {
        const Study_Trial Step = fn_Kmatrix_Step(k);
        Set_Up_Study_Trial(Step, "Computing pile response for pile-head stiffness case " + fn_Format_Integer(k, 0));
        if (S.IERR > 0) return;
        Iteration_Outcome i_Outcome = Iteration_Outcome::Limit_Reached;
        if (S.IterationsLimit >= 1) i_Outcome = Solution_Iteration(T);
        if (i_Outcome == Iteration_Outcome::Error) return;
        if (i_Outcome != Iteration_Outcome::Converged) {
            Raise_Kmatrix_Step_Failure(i_Outcome, k, Step);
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
}  // namespace

void Run_Pile_Head_Stiffness() {
    if (S.i_Kmatrix_Method == 1 && !fn_Case_1_Reference_Usable()) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Kmatrix_Zero_Case_1);
        return;
    }
    S.b_PrintSummaryOnly = true;
    const int i_Cases_Saved = S.Num_Load_Cases;
    S.Num_Load_Cases = 2 * S.Num_Kmatrix_Points;
    Run_Kmatrix_Steps();
    S.Num_Load_Cases = i_Cases_Saved;
}
