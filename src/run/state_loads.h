// Loads and study control data: pile-head load cases, distributed loads, soil
// movements, LRFD loads and combinations, thrust levels, tip shear, slope and
// batter, p-y modifiers, printed p-y depths and the control data of the
// stiffness, push-over and buckling studies. Written by the input reader.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "run/fixed_tables.h"
#include "run/state_capacities.h"

struct Load_State {
    int Num_Load_Cases;                                    // pile-head load cases of the input
    int Num_LRFD_Combinations;                             // LRFD load combinations
};
