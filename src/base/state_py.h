// p-y curves: the state of the p-y generator frame and of the layering
// correction. Written by the soil subsystem (the strength lookups, the
// dispatch and the layering correction) and by the routine that prints the
// p-y curves at output depths; read by the p-y generators and the load-case
// iteration.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "base/fixed_tables.h"
#include "base/state_capacities.h"
#include "base/state_loads.h"

struct PY_State {
    // Interface flag of the strength lookups: written by every call of fn_c
    // and fn_HB_qu_at_Depth_X, read right after the call by the models that
    // treat a depth on a layer interface apart (strength warnings).
    bool b_At_Layer_Interface;                             // the depth lies within 1e-6 of an interior soil point

    // Dispatch: the number of layers of a rock-type soil model code
    // ("WeakRock", "Vuggy LS", "MassRock", "Piedmont", "Elast SG") dispatched
    // so far in the current pass. Reset by every dispatch site before its
    // pass; the p-y-at-depths routine sets it per layer from b_Layer_PY_Done.
    // The models with the layering correction use the equivalent depth only
    // while it is 0.
    int Num_Layers_Done;                                   // rock-type layers dispatched above, this pass

    // Print mode: the vertical depth of printed curve k, 1..Num_PY_Output_Depths,
    // below the pile head (the output depth itself; the pile batter is not
    // applied). Written by the p-y-at-depths routine, read by the generators
    // in print mode instead of X_Vert_bph. Length.
    Table<double, Max_PY_Output_Depths> X_Vert_PY;         // vertical depth of printed curve k

    // Layering correction: rebuilt by Compute_Layering_Correction once per
    // run, before the first load case; read only by its table. Per layer
    // 1..i_Number_of_Layers (F0 up to one layer more). Force (lbs or kN).
    Table<double, 2 * Max_Layers> rd_F0_Layer;             // integral of p_u along the pile over everything above layer L
    Table<double, 2 * Max_Layers> rd_F1_Layer;             // integral of p_u over layer L with its own model
    Table<bool, Max_Layers> b_Same_Type_As_Above;          // layer L continues a layer of the same model above it
    Table<bool, Max_Layers> b_Rock_Or_Below_Rock;          // layer L is rock of the correction's rock group, or lies below one
};
