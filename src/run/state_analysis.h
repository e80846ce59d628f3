// Pile analysis: Pile_Mesh, Node_Arrays, Pile_Head_BC and Iteration_State.
// Written by the node model, the finite-difference solver, the p-y
// generators (Es, q) and the load-case iteration.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "run/fixed_tables.h"
#include "run/state_capacities.h"

struct Pile_Analysis_State {
    // Pile_Mesh and Node_Arrays: node 1 at the pile head, 1..Num_Nodes in use.
    int Num_Nodes;                                         // increments + 1
    double rd_Increment;                                   // increment length along the pile
    Table<double, Max_Nodes> X_bph;                        // depth of the node below the pile head
    Table<double, Max_Nodes> Y;                            // lateral deflection

};
