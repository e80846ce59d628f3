// Section analysis working records: Section_Work, Section_Slices,
// Section_Curve_Work and Mphi_Tables. Written and read by the section
// analysis; Mphi_Tables also read by the nodal EI update and the reports.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "run/fixed_tables.h"
#include "run/state_capacities.h"

struct Section_Work_State {
    int i_Section_Work_Unused;  // placeholder until the section analysis defines its records
};
