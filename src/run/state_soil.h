// Soil profile: Soil_Layers, Soil_Points and User_PY_Curves. Written by the
// soil-layer reader (and made contiguous by KGO); read by the echo and the
// p-y generators.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "run/fixed_tables.h"
#include "run/state_capacities.h"

struct Soil_State {
    int i_Number_of_Layers;                                // accepted layers
    double X_Ground_Surface_bph;                           // ground surface below the pile head
    Table<double, Max_Layers + 1> X_Layer_Top_bph;         // top of layer c below the pile head
    Table<double, Max_Layers> X_Layer_Bot_bph;             // bottom of layer c below the pile head
    Table<double, Max_Layers> X_Eq_bgs;                    // equivalent depth of layer tops; -12345 not yet computed
    Table<bool, Max_Layers> b_Layer_PY_Done;               // layer has had its p-y pass

};
