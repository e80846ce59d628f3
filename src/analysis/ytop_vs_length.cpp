// Pile-head deflection of a load case for a series of shorter pile lengths:
// the head deflection of a long pile does not depend on its length; below a
// length of about 3/beta the pile rotates in the soil and the head
// deflection rises, up to the rigid-pile response of a short pile.
#include "analysis/ytop_vs_length.h"

#include "analysis/fd_solver.h"
#include "analysis/load_case.h"
#include "analysis/solution_iteration.h"
#include "base/analysis_state.h"
#include "base/number_format.h"

#include <cmath>

namespace {
// Signed moment and shear of largest magnitude along the pile; a later node
// replaces a kept value only when strictly larger in magnitude.
void Record_Length_Trial(double rd_Length) {
    double rd_M = 0.0;
    double rd_V = 0.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        Compute_Node_Response(i);
        if (std::abs(S.M_Node(i)) > std::abs(rd_M)) rd_M = S.M_Node(i);
        if (std::abs(S.V_Node(i)) > std::abs(rd_V)) rd_V = S.V_Node(i);
    }
    const int n = ++S.Num_LS_Points;
    S.rd_LS_Length(n) = rd_Length;
    S.rd_LS_Y_Top(n) = S.Y(1);
    S.rd_LS_M_Max(n) = rd_M;
    S.rd_LS_V_Max(n) = rd_V;
}
}  // namespace

void Compute_Ytop_vs_Length(int L) {
    const double rd_L0 = S.rd_Pile_Length;
    const double rd_Increment_Saved = S.rd_Increment;
    const int i_Profile_Saved = S.i_Dist_Load_Profile;
    S.Num_LS_Points = 0;
    S.b_LS_Series_Ended = false;
    S.rd_LS_Failed_Length = 0.0;

    // The trials iterate as the load case did, so that the full length
    // reproduces its result.
    const Iteration_Settings T = fn_Case_Iteration_Settings(nullptr);
    Study_Trial Trial{};
    Trial.i_Dist_Load_Profile = i_Profile_Saved;
    Trial.i_Soil_Movement_Profile = -1;
    Trial.i_Soil_Movement_As_Case = L;
    Trial.i_Head_BC_Type = S.i_Load_Type(L);
    Trial.rd_Head_Value_1 = S.rd_Load_Cond1(L);
    Trial.rd_Head_Value_2 = S.rd_Load_Cond2(L);
    Trial.rd_Axial_Load = S.rd_Load_Axial(L);
    // Lengths as whole twentieths of L0, so that the 5 % pile of the last
    // trial is not lost to rounding against the 5 % embedment test.
    const double rd_Min_Embedment = rd_L0 / Max_Length_Trials;
    for (int t = 1; t <= Max_Length_Trials; ++t) {
        const double rd_Length = rd_L0 * (Max_Length_Trials - t + 1) / Max_Length_Trials;
        if (S.X_Ground_Surface_bph + rd_Min_Embedment > rd_Length) break;
        Trial.rd_Pile_Length = rd_Length;
        Set_Up_Study_Trial(Trial, "Computing lateral response of pile for load case number " + fn_Format_Integer(L, 0) +
                                      ", trial length " + fn_Format_Integer(t, 0));
        if (S.IERR > 0) return;
        const Iteration_Outcome i_Outcome =
            S.IterationsLimit >= 1 ? Solution_Iteration(T) : Iteration_Outcome::Limit_Reached;
        if (i_Outcome == Iteration_Outcome::Error) return;
        if (i_Outcome != Iteration_Outcome::Converged) {
            S.b_LS_Series_Ended = true;
            S.rd_LS_Failed_Length = rd_Length;
            break;
        }
        if (std::abs(S.Y(1)) <= S.MaxDeflectionLimit && std::abs(S.rd_dY_Max) < S.ConvergenceTolerance) {
            Record_Length_Trial(rd_Length);
        }
    }
    Build_Case_Nodes(L, rd_L0, i_Profile_Saved);
    S.rd_Pile_Length = rd_L0;
    S.rd_Increment = rd_Increment_Saved;
    S.i_Dist_Load_Profile = i_Profile_Saved;
}
