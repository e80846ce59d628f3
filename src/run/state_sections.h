// Pile sections: Section_Data and Section_End_Points. Written by the section
// readers; read by the echo, the node model and the section analysis.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "run/fixed_tables.h"
#include "run/state_capacities.h"

struct Section_State {
    int Num_Sections;                                      // pile sections, 1..20
    int i_Section;                                         // section in process
    int Num_Section_End_Points;                            // 2 per section; 0 until the sections are read
    double rd_Pile_Length;                                 // sum of the section lengths

};
