// Results of the load cases: Case_Head_Results, Case_Node_Results and
// Case_Section_Envelopes. Written by the per-case results writer; read by the
// summary of pile-head responses, the LRFD tables and the studies.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "run/fixed_tables.h"
#include "run/state_capacities.h"

struct Case_Results_State {
    // Case_Section_Envelopes and Case_Node_Results: per load case results.
    Table2<double, Max_Sections, Max_Load_Cases> M_Max_Sec; // largest moment of section s in case L
    Table2<double, Max_Sections, Max_Load_Cases> V_Max_Sec; // largest shear of section s in case L
    Table2<double, Max_Nodes, Max_Load_Cases> Y_All;        // deflection of node i in case L
    Table2<double, Max_Nodes, Max_Load_Cases> M_All;        // moment of node i in case L
    Table2<double, Max_Nodes, Max_Load_Cases> V_All;        // shear of node i in case L
    Table2<double, Max_Nodes, Max_Load_Cases> p_All;        // soil reaction of node i in case L
    Table2<double, Max_Nodes, Max_Load_Cases> EI_All;       // bending stiffness of node i in case L
};
