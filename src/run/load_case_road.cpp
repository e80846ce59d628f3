// The road of the load cases: every case is set up and iterated until it
// converges; a converged case is reported; a case that does not converge
// ends the run (a deflection-and-moment case only drops out).
#include "run/load_case_road.h"

#include "analysis/case_results.h"
#include "analysis/load_case.h"
#include "analysis/py_output_depths.h"
#include "analysis/solution_iteration.h"
#include "analysis/ytop_vs_length.h"
#include "base/analysis_state.h"
#include "base/messages/analysis_messages.h"
#include "base/messages/iteration_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/plot_record.h"
#include "base/run_files.h"
#include "report/load_case_progress.h"
#include "report/length_study_report.h"
#include "report/load_case_results.h"
#include "report/lrfd_node_loads_report.h"
#include "report/py_curves_report.h"
#include "run/run_road.h"

#include <cmath>

namespace {
// A dropped case has no results, but the plot output file is read by
// position: the records a converged case writes are written with its
// results as zeros (the depths of the nodes kept), so that the records of
// the cases after it, and the summary, stay where they are expected.
void Write_Plot_Records_Of_Dropped_Case(int L) {
    if (L == 1) Write_Plot_Record("    0", "Line 6 : number of output p-y curves");
    Write_Plot_Records_Without_Results(L);
    Write_Plot_Record("    0",
                      "Line 11: Num. points on Ytop vs. Length curve for load case " + fn_Format_Integer(L, 0));
}

// An LRFD combination has no pile-length study: its "Line 11" says so.
void Write_Plot_Line_11_Of_LRFD_Case(int L) {
    Write_Plot_Record("    0",
                      "Line 11: Num. points on Ytop vs. Length curve for LRFD load case " + fn_Format_Integer(L, 0));
}

// A thrust beyond the buckling load: the case has no stable equilibrium and
// the run stops with the thrust named, in both files.
void Raise_Thrust_Beyond_Buckling(int L) {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    std::string c_Thrust = fn_Format_Scientific(S.rd_Axial_Load, 12, 4, c_Decimal);
    c_Thrust.erase(0, c_Thrust.find_first_not_of(' '));
    Raise_Run_Error(Message_Route::Both_Report_First, Analysis_Message::Thrust_Beyond_Buckling,
                    {fn_Format_Integer(L, 0), c_Thrust,
                     S.c_Unit_Force.Trimmed(), fn_Format_Integer(S.i_Iteration, 0),
                     fn_Format_Integer(S.i_Unstable_Modes, 0)});
}

// A head deflection imposed beyond the excess-deflection limit: such a case
// would converge at once to a deflection that the limit forbids, so it is
// stopped before it is solved.
bool fn_Imposed_Deflection_Beyond_Limit() {
    if (S.i_Head_BC_Type != 4 && S.i_Head_BC_Type != 5) return false;
    // Type 5 measures the deflection from the moving soil.
    const double rd_Y_Head = S.i_Head_BC_Type == 5 ? S.rd_Head_Y + S.Y_Soil_Node(1) : S.rd_Head_Y;
    return !(std::fabs(rd_Y_Head) < S.MaxDeflectionLimit);
}

void Raise_Imposed_Deflection_Beyond_Limit(int L) {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    const double rd_Y_Head = S.i_Head_BC_Type == 5 ? S.rd_Head_Y + S.Y_Soil_Node(1) : S.rd_Head_Y;
    Raise_Run_Error(Message_Route::Both_Report_First, Iteration_Message::Imposed_Deflection_Beyond_Limit,
                    {fn_Format_Integer(L, 0), fn_Format_Scientific(rd_Y_Head, 12, 4, c_Decimal),
                     S.c_Unit_Length.Padded(), fn_Format_Scientific(S.MaxDeflectionLimit, 12, 4, c_Decimal),
                     S.c_Unit_Length.Padded()});
}

// The p-y curves at the output depths: each curve is computed, then its
// report block and plot records are written, layer by layer.
void Report_PY_Curves_At_Output_Depths() {
    Write_PY_Output_Depths_Heading();
    Place_PY_Output_Depths();
    for (int c = 1; c <= S.i_Number_of_Layers; ++c) {
        if (!fn_Start_PY_Output_Layer(c)) continue;
        for (int k = S.i_TopNodeInLayer(c); k <= S.i_BottomNodeInLayer(c); ++k) {
            Compute_PY_Output_Curve(c, k);
            if (S.IERR > 0) return;
            Write_Printed_PY_Curve(k);
        }
        Write_PY_Output_Layer_End();
    }
    Restore_Nodes_After_PY_Output();
}

// Reports a converged case and runs what follows it.
void Finish_Converged_Case(int L) {
    Files.Message.End_Line();
    Files.Message.Line("The convergence criteria have been met for load case " + fn_Format_Integer(L, 0));
    if (L == 1) {
        S.i_PrintPYCurves = S.i_PrintPYCurves_Saved;
        if (S.i_PrintPYCurves == 0) {
            Write_Plot_Record("    0", "Line 6 : number of output p-y curves");
        } else {
            Report_PY_Curves_At_Output_Depths();
            if (S.IERR > 0) return;
            S.i_PrintPYCurves = 0;
        }
    }
    S.b_Kmatrix_Run = false;
    for (int s = 1; s <= Max_Sections; ++s) S.M_Max_Sec(s, L) = 0.0;
    Compute_Load_Case_Results(L);
    Write_Load_Case_Results(L, S.i_Iteration);
    if (S.b_UseLRFD) {
        Write_Plot_Line_11_Of_LRFD_Case(L);
    } else if (S.b_Compute_Ytop_vs_Length(L)) {
        Files.Message.End_Line();
        Files.Message.Line("Computing top deflection vs. pile embedment length for load case " +
                           fn_Format_Integer(L, 0) + ".");
        Compute_Ytop_vs_Length(L);
        if (S.IERR > 0) return;
        Write_Ytop_vs_Length_Results(L);
    } else {
        Write_Plot_Record("    0", "Line 11: Num. points on Ytop vs. Length curve for load case " +
                                        fn_Format_Integer(L, 0));
    }
    Files.Message.End_Line();
    Files.Message.Line("Completed analysis of load case " + fn_Format_Integer(L, 0));
    Files.Message.End_Line();
}
}  // namespace

void Run_Load_Cases() {
    const Iteration_Settings T = fn_Case_Iteration_Settings(Write_Load_Case_Pass_Lines);
    S.b_Last_Case_Dropped = false;
    for (S.i_Load_Case = 1; S.i_Load_Case <= S.Num_Cases_To_Run; ++S.i_Load_Case) {
        const int L = S.i_Load_Case;
        Set_Up_Load_Case(L, Write_LRFD_Node_Loads);
        if (S.IERR > 0) return;
        if (fn_Imposed_Deflection_Beyond_Limit()) {
            Raise_Imposed_Deflection_Beyond_Limit(L);
            return;
        }

        Iteration_Outcome i_Outcome = Iteration_Outcome::Limit_Reached;
        if (S.IterationsLimit >= 1) i_Outcome = Solution_Iteration(T);
        switch (i_Outcome) {
            case Iteration_Outcome::Error: return;
            case Iteration_Outcome::Not_A_Number: Raise_Iteration_Not_A_Number(); return;
            case Iteration_Outcome::Excess_Deflection: Raise_Excess_Deflection(); return;
            case Iteration_Outcome::Beyond_Buckling: Raise_Thrust_Beyond_Buckling(L); return;
            case Iteration_Outcome::Limit_Reached:
                Raise_No_Convergence();
                if (S.i_Head_BC_Type != 4) return;
                // A deflection-and-moment case drops out: it reports no
                // results (the summary marks it as not converged) and the
                // next case stops at its first test of the error. When it
                // is the last case the summary and the studies still run.
                Write_Plot_Records_Of_Dropped_Case(L);
                S.b_Last_Case_Dropped = L == S.Num_Cases_To_Run;
                continue;
            case Iteration_Outcome::Converged:
                Finish_Converged_Case(L);
                if (S.IERR > 0 || !fn_Run_Files_Written(true)) return;
                break;
        }
    }
}
