// p-y curves: the state of the p-y generator frame and the layering
// correction (interface flags, layers done, print mode). Written by the soil
// subsystem; read by the load-case iteration.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "run/fixed_tables.h"
#include "run/state_capacities.h"

struct PY_State {
    int i_PY_State_Unused;  // placeholder until the p-y frame defines its records
};
