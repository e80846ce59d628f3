// Results of the load cases: Case_Head_Results, Case_Section_Envelopes,
// Case_Node_Results, the values of the last computed case (Case_Maxima, the
// equilibrium check), the pile-head stiffness values, the results of the
// buckling, push-over and pile-length studies and the layout and maxima of
// the summary of pile-head responses.
// Written by the per-case results (Compute_Load_Case_Results) and the
// summary writer (Write_Pile_Head_Summary); read by the per-case report, the
// summary, the LRFD performance tables and the pile-head stiffness study.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say. Internal units throughout:
// inches, pounds and radians (US customary) or metres, kilonewtons and
// radians (SI).
#pragma once

#include "base/fixed_tables.h"
#include "base/state_capacities.h"

// Entries of the pile-head result tables: the load cases, or the 2n steps of
// the pile-head stiffness study (n up to 101), with room to spare.
constexpr int Max_Head_Result_Entries = 204;

// Trials of the pile buckling study.
constexpr int Max_Buckling_Points = 101;
// Trial lengths of the pile-length study: 100 %, 95 %, .., 5 % of the pile.
constexpr int Max_Length_Trials = 20;

struct Case_Results_State {
    // Case_Head_Results: entry L of load case L (in the stiffness study: of
    // step L, overwriting entries 1..2n after the summary has read them).
    // Written by Compute_Load_Case_Results for every converged case or step;
    // an entry of a case that was never computed keeps its cleared state and
    // b_Head_Results_Stored(L) stays false.
    Table<bool, Max_Head_Result_Entries> b_Head_Results_Stored;  // entry L holds the results of a reported case
    Table<double, Max_Head_Result_Entries> Y_Top_Case;     // deflection of node 1, length
    Table<double, Max_Head_Result_Entries> S_Top_Case;     // slope at the pile head, radians
    Table<double, Max_Head_Result_Entries> M_Top_Case;     // moment at node 1, force length
    Table<double, Max_Head_Result_Entries> V_Top_Case;     // shear at node 1, force
    Table<double, Max_Head_Result_Entries> Sum_Y_Top;      // pile-head deflection for the summary, length
    Table<double, Max_Head_Result_Entries> Sum_S_Top;      // pile-head rotation for the summary, radians
    Table<double, Max_Head_Result_Entries> Sum_V_Top;      // pile-head shear for the summary, force
    Table<double, Max_Head_Result_Entries> Sum_M_Max;      // signed moment of largest magnitude along the pile, force length
    Table<double, Max_Head_Result_Entries> Sum_V_Max;      // signed shear of largest magnitude along the pile, force

    // Case_Section_Envelopes: per pile section s = 1..20 and load case
    // L = 1..100. Written by Compute_Load_Case_Results for load cases only
    // (never by stiffness steps); every entry of case L is cleared before its
    // nodes are scanned. Read by the LRFD performance tables.
    Table2<double, Max_Sections, Max_Load_Cases> M_Max_Sec;      // signed largest moment of section s in case L, force length
    Table2<double, Max_Sections, Max_Load_Cases> V_Max_Sec;      // signed largest shear of section s in case L, force
    Table2<int, Max_Sections, Max_Load_Cases> i_Node_M_Max_Sec;  // node of M_Max_Sec; 0 when no node of s carries a moment

    // Case_Node_Results: per node i = 1..Num_Nodes and load case L = 1..100,
    // as computed for the node table (before tiny values are printed as 0).
    // Stored case after case; a run clears the cases it reached.
    // Written by Compute_Load_Case_Results for load cases only. M_All and V_All
    // are read by the LRFD check of tapered elastic-plastic sections.
    Extent_Table2_By_Column<double, Max_Nodes, Max_Load_Cases> Y_All;       // deflection of node i in case L, length
    Extent_Table2_By_Column<double, Max_Nodes, Max_Load_Cases> M_All;       // moment of node i in case L, force length
    Extent_Table2_By_Column<double, Max_Nodes, Max_Load_Cases> V_All;       // shear of node i in case L, force
    Extent_Table2_By_Column<double, Max_Nodes, Max_Load_Cases> p_All;       // soil reaction of node i in case L, force/length
    Extent_Table2_By_Column<double, Max_Nodes, Max_Load_Cases> EI_All;      // bending stiffness of node i in case L, force length^2

    // Case_Maxima: values of the last call of Compute_Load_Case_Results, all
    // cleared at its start; read by the case's report. A depth stays 0 (the pile head) when no node
    // carries a moment (or shear) other than 0.
    double rd_M_Max_Case;                                  // signed moment of largest magnitude, force length
    double X_M_Max_Case;                                   // depth below the pile head of its node, length
    double rd_V_Max_Case;                                  // signed shear of largest magnitude, force
    double X_V_Max_Case;                                   // depth below the pile head of its node, length
    int Num_Zero_Deflection_Points;                        // sign changes of the deflection, the point below the tip included

    // Equilibrium check of the last computed case: the residual of the
    // finite-difference beam-column equation
    //   (M(i-1) - 2 M(i) + M(i+1))/h^2 + P (y(i-1) - 2 y(i) + y(i+1))/h^2 + Es(i) y(i) - q(i)
    // with M(k) = EI(k) (y(k-1) - 2 y(k) + y(k+1))/h^2, at nodes 3..Num_Nodes - 1
    // (all 0 with fewer than four nodes). Written by Compute_Load_Case_Results;
    // read by nothing else in a run (a diagnostic of the solution).
    double rd_Equilibrium_Residual_Max;                    // largest |residual|, force/length
    int i_Node_Equilibrium_Residual_Max;                   // its node (0 when no node was checked)
    double rd_Equilibrium_Term_Max;                        // largest magnitude of the four terms, force/length

    // Kmatrix_Values: pile-head stiffness terms of the stiffness study, per
    // step. Formed by the last step's call of Compute_Load_Case_Results.
    Table<double, Max_Head_Result_Entries> rd_K22;         // |V/y| of zero-rotation step j = 1..n, force/length
    Table<double, Max_Head_Result_Entries> rd_K32;         // |M/y| of zero-rotation step j = 1..n, force length/length
    Table<double, Max_Head_Result_Entries> rd_K23;         // |V/S| of zero-deflection step j = n+1..2n, force/radian
    Table<double, Max_Head_Result_Entries> rd_K33;         // |M/S| of zero-deflection step j = n+1..2n, force length/radian

    // Buckling_Results: the trials of the pile buckling study. Written by
    // Compute_Pile_Buckling (cleared with the run, rewritten by each study);
    // read by the buckling report and its plot records. Entry j = 1..
    // Num_Buckling_Points is the j-th recorded (converged) trial.
    int Num_Buckling_Points;                               // recorded trials
    Table<double, Max_Buckling_Points> rd_BK_Thrust;       // axial thrust of the trial, force
    Table<double, Max_Buckling_Points> rd_BK_Y_Top;        // pile-head deflection, length
    Table<double, Max_Buckling_Points> rd_BK_M_Max;        // signed moment of largest magnitude, force length
    Table<double, Max_Buckling_Points> rd_BK_V_Max;        // signed shear of largest magnitude, force
    int Num_Buckling_Fit_Points;                           // recorded trials the fit used (cut at a sign change)
    bool b_Buckling_Fit_Made;                              // the fit had a slope that is a number
    double rd_Buckling_Fit_Capacity;                       // 1/a of the hyperbolic fit (0 without a fit), force
    double rd_Buckling_Fit_A;                              // slope a of w = b + a x, 1/force
    double rd_Buckling_Fit_B;                              // intercept b, length/force
    double rd_Buckling_Fit_R2;                             // coefficient of determination of the fit
    bool b_Buckling_Structural_Limit_Known;                // the axial capacity of section 1 was computed
    bool b_Buckling_Max_Q_Reduced;                         // the largest load was cut to that capacity
    double rd_Buckling_Max_Q_Used;                         // largest compression load of the trials, force
    double rd_Buckling_Capacity;                           // reported capacity after the limits, force

    // Pushover_Results: the steps of the push-over study, free-head steps
    // 1..Num_PO_Free_Head_Steps first, then the fixed-head steps. Written by
    // the push-over road for converged steps (counts cleared before the
    // steps); read by the push-over report and its plot records.
    int Num_PO_Free_Head_Steps;                            // converged steps of head type 4
    int Num_PO_Fixed_Head_Steps;                           // converged steps of head type 5
    Table<int, Max_Head_Result_Entries> i_PO_Head_Type;    // head condition of step j: 4 free, 5 fixed
    Table<double, Max_Head_Result_Entries> rd_PO_Y_Top;    // pile-head deflection, length
    Table<double, Max_Head_Result_Entries> rd_PO_M_Top;    // pile-head moment (node 1), force length
    Table<double, Max_Head_Result_Entries> rd_PO_V_Top;    // pile-head shear (node 1), force
    Table<double, Max_Head_Result_Entries> rd_PO_M_Max;    // largest moment magnitude along the pile, force length
    Table<double, Max_Head_Result_Entries> rd_PO_X_M_Max;  // depth below the head of its deepest node, length
    Table<double, Max_Head_Result_Entries> rd_PO_V_Max;    // largest shear magnitude along the pile, force
    Table<double, Max_Head_Result_Entries> rd_PO_X_V_Max;  // depth below the head of its deepest node, length

    // Length_Study_Results: the trials of the pile-length study of the last
    // load case that asked for it. Written by Compute_Ytop_vs_Length (count
    // cleared at each call); read by its report and plot records.
    int Num_LS_Points;                                     // recorded trials
    bool b_LS_Series_Ended;                                // a trial failed and the shorter ones were not run
    double rd_LS_Failed_Length;                            // pile length of that trial, length
    Table<double, Max_Length_Trials> rd_LS_Length;         // pile length of the trial, length
    Table<double, Max_Length_Trials> rd_LS_Y_Top;          // pile-head deflection, length
    Table<double, Max_Length_Trials> rd_LS_M_Max;          // signed moment of largest magnitude, force length
    Table<double, Max_Length_Trials> rd_LS_V_Max;          // signed shear of largest magnitude, force

    // The maxima of the summary of pile-head responses: set by
    // Compute_Pile_Head_Maxima after the load cases, over the cases with
    // stored results only; read by the summary.
    double rd_Max_Top_Deflection;                          // signed pile-head deflection of largest magnitude, length
    double rd_Max_Top_Rotation;                            // signed pile-head rotation of largest magnitude, radians
};
