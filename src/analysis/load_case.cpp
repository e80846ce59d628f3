// One load case of the lateral analysis: the node model, loads, pile-head
// condition, starting soil moduli and EI of the case before its iteration,
// and the blocks of the runtime errors that end an iteration which did not
// converge, went beyond the deflection limit or produced not-a-number.
#include "analysis/load_case.h"

#include "analysis/lrfd_loads.h"
#include "analysis/lrfd_node_loads.h"
#include "analysis/nodal_ei.h"
#include "analysis/node_model.h"
#include "analysis/solution_iteration.h"
#include "base/analysis_state.h"
#include "base/distributed_load.h"
#include "base/messages/iteration_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "section/section_props_at_depth.h"
#include "soil/py_dispatch.h"
#include "soil/py_node_cache.h"

#include <cmath>
#include <limits>
#include <string>

namespace {
constexpr double rd_Start_Modulus_Below_Ground = 50000.0;  // secant modulus of the first pass below the ground


// Threshold of the convergence advice: the recommended largest tolerance.
constexpr double rd_Advice_Tolerance_US = 0.0001;   // inches
constexpr double rd_Advice_Tolerance_SI = 2.54e-6;  // metres
constexpr int i_Advice_Iterations = 1000;

std::string fn_ES12_4(double x, char c_Decimal) { return fn_Format_Scientific(x, 12, 4, c_Decimal); }

bool fn_Sets_Head_Values(Head_Values_For i_For, int i_Type) {
    switch (i_For) {
        case Head_Values_For::Shear_Types: return i_Type >= 1 && i_Type <= 3;
        case Head_Values_For::Deflection_Types: return i_Type == 4 || i_Type == 5;
        default: return true;
    }
}

// A pile-head condition of the given type with the axial load and, for the
// types the caller names, its two values; another type keeps the head
// values as they stand.
void Apply_Head_Values(int i_Type, double v1, double v2, double rd_Axial,
                       Head_Values_For i_For = Head_Values_For::Every_Type) {
    S.rd_Axial_Load = rd_Axial;
    S.i_Head_BC_Type = i_Type;
    S.rd_Tip_Shear_Force = 0.0;
    if (!fn_Sets_Head_Values(i_For, i_Type)) return;
    switch (S.i_Head_BC_Type) {
        case 1: S.rd_Head_V = v1; S.rd_Head_M = v2; break;
        case 2: S.rd_Head_V = v1; S.rd_Head_S = v2; break;
        case 3: S.rd_Head_V = v1; S.rd_Head_R = v2; break;
        case 4: S.rd_Head_Y = v1; S.rd_Head_M = v2; break;
        case 5: S.rd_Head_Y = v1; S.rd_Head_S = v2; break;
        default: break;
    }
}

// Starting moduli: none above the ground surface, a stiff start below it.
// Then the rock pre-pass of the kind, one turn for each node of the pile
// after that node's starting modulus: a turn sets the moduli of the
// pre-pass layers' nodes only, so the starting moduli of all nodes are set
// first and the turns follow.
void Set_Starting_Moduli(Rock_Prepass i_Kind) {
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.Es(i) = S.X_Ground_Surface_bph > S.X_Vert_bph(i) ? 0.0 : rd_Start_Modulus_Below_Ground;
    }
    Run_Rock_Prepass(i_Kind, S.Num_Nodes);
}


// Nodes at equal increments over the pile length, their distributed load
// from the given profile (none yet in an LRFD run, whose loads come from its
// combinations), their EI and their sections and layers. The p-y records
// kept for the nodes before are out of date.
void Build_Nodes(double rd_Length, int i_Dist_Load_Profile) {
    Start_PY_Node_Set_Up();
    S.rd_Pile_Length = rd_Length;
    S.rd_Increment = S.rd_Pile_Length / S.NumberPileIncrements;
    S.i_Dist_Load_Profile = i_Dist_Load_Profile;
    const double rd_Cos_Batter = std::cos(S.rd_Pile_Batter);
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.X_bph(i) = (i - 1) * S.rd_Increment;
        S.X_Vert_bph(i) = S.X_bph(i) * rd_Cos_Batter;
        S.q(i) = S.b_UseLRFD ? 0.0 : fn_Dist_Load_at_Depth_X(S.X_bph(i), S.i_Dist_Load_Profile);
        Compute_Section_Props_at_Depth(S.X_bph(i));
        S.EI(i) = S.rd_EI_at_X;
        S.EI_Initial(i) = S.rd_EI_at_X;
    }
    S.X_bph(S.Num_Nodes) = S.rd_Pile_Length;
    Assign_Nodes_To_Sections(S.Num_Nodes);
    Assign_Nodes_To_Layers(S.Num_Nodes);
}

// The deflections start from rest, the phantom nodes above the head and
// below the tip included: the curvature of the head node, and with it the
// first nodal EI of the case, must not come from the last case. No maximum
// of an earlier case may stand for this one.
void Start_Case_From_Rest() {
    S.Y.Fill(0.0);
    S.rd_Y_Phantom0 = 0.0;
    S.rd_Y_Phantom1 = 0.0;
    S.rd_Y_Node0 = 0.0;
    S.rd_M_Max_Case = 0.0;
    S.X_M_Max_Case = 0.0;
    S.rd_V_Max_Case = 0.0;
    S.X_V_Max_Case = 0.0;
}

// The nodal EI of nonlinear sections at the axial load of the case, then,
// unless the first solution is to use the starting moduli, the p-y curves
// at the starting deflections. The curves follow the EI: massive rock takes
// its initial slope from the nodes' initial EI, which the nodes of a section
// whose EI comes from its moment-curvature relation have only once the EI
// is set; curves made before it would leave a shaft carried by such rock
// without support at its first solution. Only sections whose curves the
// run has computed follow the moments: a run without them has neither the
// curves nor the plastic moments that the update reads.
void Start_EI_And_PY_Curves(bool b_First_PY_Pass) {
    S.i_Iteration = 1;
    if (S.i_Analysis_Type >= i_EI_And_Lateral && S.IterationsLimit >= 1) {
        S.rd_P_Thrust = fn_Axial_Load_In_Table_Units();
        S.i_Thrust_Level_Sel = fn_Thrust_Level_For_Load(S.rd_P_Thrust);
        Update_Nodal_EI(S.i_Thrust_Level_Sel, S.rd_P_Thrust);
        if (S.IERR > 0) return;
    }
    if (b_First_PY_Pass) Compute_PY_Curves_All_Layers(1);
}

// The soil movement of load case L at the nodes, by the run's switches.
void Assign_Case_Soil_Movement(int L) {
    if (S.b_UseSoilMovement_ONE && S.Num_Soil_Movement_Points(0) > 1) Assign_Soil_Movement_To_Nodes(S.Num_Nodes, 0);
    if (S.b_UseSoilMovement_ALL && S.Num_Soil_Movement_Points(L) > 1) Assign_Soil_Movement_To_Nodes(S.Num_Nodes, L);
}

// In an LRFD run: the distributed loads of the LRFD loads at the nodes of
// the mesh by load type (reported at once), and the factored distributed
// load of combination c at every node (none for c = 0).
void Put_LRFD_Loads_On_Nodes(int c, LRFD_Node_Load_Report Report_LRFD_Node_Loads) {
    if (!S.b_UseLRFD) return;
    Compute_LRFD_Node_Loads();
    if (Report_LRFD_Node_Loads != nullptr) Report_LRFD_Node_Loads();
    S.q.Fill(0.0);
    if (c < 1) return;
    for (int i = 1; i <= S.Num_Nodes; ++i) S.q(i) = fn_LRFD_Factored_Load(i, c);
}

}  // namespace

void Build_Case_Nodes(int L, double rd_Length, int i_Dist_Load_Profile) {
    Build_Nodes(rd_Length, i_Dist_Load_Profile);
    Assign_Case_Soil_Movement(L);
}

// Node model, loads, head condition, starting moduli and EI of case L.
void Set_Up_Load_Case(int L, LRFD_Node_Load_Report Report_LRFD_Node_Loads) {
    Build_Nodes(S.rd_Run_Pile_Length, S.b_UseDistributedLoading_ALL ? L : 0);
    Put_LRFD_Loads_On_Nodes(L, Report_LRFD_Node_Loads);
    Assign_Case_Soil_Movement(L);

    Files.Message.Line("Computing lateral response of pile for load number " + fn_Format_Integer(L, 0));
    // The warning counts are kept over the whole run: a warning of the input
    // echo, of the section analysis or of an earlier case must reach the
    // summary, not be cleared by a later case.
    Start_Case_From_Rest();
    Set_Starting_Moduli(Rock_Prepass::Load_Case);
    if (S.IERR > 0) return;
    // In an LRFD run the rows of the load table are the combinations'
    // factored loads (Set_LRFD_Load_Cases).
    Apply_Head_Values(S.i_Load_Type(L), S.rd_Load_Cond1(L), S.rd_Load_Cond2(L), S.rd_Load_Axial(L));
    Start_EI_And_PY_Curves(true);
}

void Set_Up_Study_Trial(const Study_Trial& T, std::string_view c_Progress) {
    Build_Nodes(T.rd_Pile_Length, T.i_Dist_Load_Profile);
    Put_LRFD_Loads_On_Nodes(T.i_LRFD_Combination, T.Report_LRFD_Node_Loads);
    if (T.i_Soil_Movement_As_Case > 0) {
        Assign_Case_Soil_Movement(T.i_Soil_Movement_As_Case);
    } else if (T.i_Soil_Movement_Profile >= 0 && S.Num_Soil_Movement_Points(T.i_Soil_Movement_Profile) > 1) {
        Assign_Soil_Movement_To_Nodes(S.Num_Nodes, T.i_Soil_Movement_Profile);
    }
    Files.Message.Line(c_Progress);
    Start_Case_From_Rest();
    Set_Starting_Moduli(Rock_Prepass::Study_Trial);
    if (S.IERR > 0) return;
    Apply_Head_Values(T.i_Head_BC_Type, T.rd_Head_Value_1, T.rd_Head_Value_2, T.rd_Axial_Load, T.i_Head_Values_For);
    Start_EI_And_PY_Curves(T.b_First_PY_Pass);
}

void Raise_Excess_Deflection() {
    const std::string c_Unit(S.c_Unit_Length.Padded());
    const std::string c_Y = fn_ES12_4(S.Y(1), Files.Report.Decimal_Symbol());
    const std::string c_Limit = fn_ES12_4(S.MaxDeflectionLimit, Files.Report.Decimal_Symbol());
    Write_Message(Message_Route::Report, Iteration_Message::Excess_Deflection_Report, {c_Y, c_Unit, c_Limit, c_Unit});
    Write_Message(Message_Route::Message, Iteration_Message::Excess_Deflection_Messages,
                  {c_Y, c_Unit, c_Limit, c_Unit});
    Log_Runtime_Error(9);
}

// The block of a case that did not converge, with the estimate of the
// passes it would need and advice on the limits.
void Raise_No_Convergence() {
    const char d = Files.Report.Decimal_Symbol();
    const std::string u(S.c_Unit_Length.Trimmed());
    const std::string c_dY = fn_ES12_4(S.rd_dY_Max, d);
    Write_Message(Message_Route::Report, Iteration_Message::No_Convergence,
                  {fn_Format_Integer(S.IterationsLimit, 0), c_dY, u, fn_ES12_4(S.rd_Delta_dY_Max, d), u,
                   fn_ES12_4(S.rd_dY_Min, d), u, fn_ES12_4(S.ConvergenceTolerance, d), u});

    const Convergence_Advice A = fn_Convergence_Advice(S.IUNITS, S.IterationsLimit, S.rd_dY_Max,
                                                       S.rd_Delta_dY_Max, S.ConvergenceTolerance);
    const std::string c_N = fn_Format_Integer(A.i_Estimate, 0);
    for (int k = 0; k < A.Num_Blocks; ++k) {
        const Message_Key key = A.Blocks[static_cast<std::size_t>(k)];
        if (key.i_Stop_Code == Iteration_Message::Estimate.i_Stop_Code &&
            key.i_Variant == Iteration_Message::Estimate.i_Variant) {
            Write_Message(Message_Route::Report, key, {c_N});
        } else {
            Write_Message(Message_Route::Report, key, {c_dY, u});
        }
    }
    Log_Runtime_Error(10);
}

void Raise_Iteration_Not_A_Number() {
    const std::string c_Pass = fn_Format_Integer(S.i_Iteration, 0);
    Message_Key key = Iteration_Message::NaN_Node_Values;
    if (std::isnan(S.Y(1))) {
        key = Iteration_Message::NaN_Top_Deflection;
    } else if (std::isnan(S.rd_dY_Max)) {
        key = Iteration_Message::NaN_Change_Of_Deflection;
    }
    Write_Message(Message_Route::Report, key, {c_Pass});
    const std::string c_Head = "Iteration " + c_Pass;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        const std::string c_Node = fn_Format_Integer(i, 0);
        if (std::isnan(S.Y(i))) {
            Files.Message.Line(c_Head + ", computed deflection Y is not-a-number at node " + c_Node);
        }
        if (std::isnan(S.Es(i))) {
            Files.Message.Line(c_Head + ", computed soil modulus Es is not-a-number at node " + c_Node);
        }
        if (std::isnan(S.EI(i))) Files.Message.Line(c_Head + ", computed EI is not-a-number at node " + c_Node);
    }
    // The report ends with the block: no stop line follows it.
    Log_Run_Error_Without_Stop_Line(key.i_Stop_Code);
}

Convergence_Advice fn_Convergence_Advice(int i_Units, int i_Limit, double rd_dY_Max, double rd_Delta_dY_Max,
                                         double rd_Tolerance) {
    Convergence_Advice A{};
    auto add = [&A](Message_Key key) { A.Blocks[static_cast<std::size_t>(A.Num_Blocks++)] = key; };
    const bool b_US = i_Units == i_USCS;
    const bool b_SI = i_Units == i_SI;
    const double rd_Advice_Tolerance = b_US ? rd_Advice_Tolerance_US : rd_Advice_Tolerance_SI;
    const double dY = rd_dY_Max;
    const double tol = rd_Tolerance;

    // Passes needed at the present rate of change. When the largest change
    // of deflection has stopped changing the estimate is infinite (or not a
    // number); it is a count of passes only when it is finite and within the
    // range of the program's integers.
    const double rd_Estimate = std::abs(i_Limit + (dY - tol) / rd_Delta_dY_Max);
    A.b_Estimate_Computable =
        std::isfinite(rd_Estimate) && rd_Estimate <= static_cast<double>(std::numeric_limits<int>::max());
    if (!A.b_Estimate_Computable) {
        add(Iteration_Message::Estimate_Not_Computable);
        if (b_US && tol < rd_Advice_Tolerance_US && i_Limit <= i_Advice_Iterations && dY < rd_Advice_Tolerance_US) {
            add(Iteration_Message::Tolerance_Advice_US);
        }
        if (b_SI && tol < rd_Advice_Tolerance_SI && dY < rd_Advice_Tolerance_SI) {
            add(Iteration_Message::Tolerance_Advice_SI_Estimate);
        }
        return A;
    }

    const int N = static_cast<int>(rd_Estimate);
    A.i_Estimate = N;
    add(Iteration_Message::Estimate);
    if (!b_US && !b_SI) return A;
    // The tolerance is below the recommended largest one (in US customary
    // runs also with at most 1000 passes allowed).
    const bool b_Tight = b_US ? (tol < rd_Advice_Tolerance_US && i_Limit <= i_Advice_Iterations)
                              : tol < rd_Advice_Tolerance_SI;
    if (b_Tight && N < i_Advice_Iterations) add(Iteration_Message::Raise_Iterations);
    if (b_Tight && N > i_Advice_Iterations) {
        add(b_US ? Iteration_Message::Estimate_Above_1000_US : Iteration_Message::Estimate_Above_1000_SI);
    }
    if (b_Tight && dY < rd_Advice_Tolerance) {
        add(b_US ? Iteration_Message::Tolerance_Advice_US : Iteration_Message::Tolerance_Advice_SI);
    }
    if (dY >= rd_Advice_Tolerance) {
        if (N < i_Advice_Iterations && i_Limit < i_Advice_Iterations) {
            add(Iteration_Message::Raise_Limit_To_1000);
        } else if (i_Limit >= i_Advice_Iterations || N > i_Advice_Iterations) {
            add(Iteration_Message::Capacity_Exceeded);
        }
    }
    return A;
}
