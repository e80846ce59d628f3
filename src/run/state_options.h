// Analysis_Codes and Analysis_Options: the unit system, the analysis type and the
// switches and limits of the OPTIONS section. Written by the options reader;
// read by every phase.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "run/fixed_tables.h"
#include "run/state_capacities.h"

struct Options_State {
    int IUNITS;                                            // 1 US customary, 2 SI, 0 when not given
    bool b_SI_Units;                                       // IUNITS == 2
    int i_Analysis_Type;                                   // 0 load cases, 2 EI only, 3 EI then load cases
    bool b_UseLRFD;                                        // load cases from LRFD combinations
    bool b_ComputeKmatrix;                                 // pile-head stiffness matrix study
    bool b_ComputePushover;                                // push-over study
    bool b_ComputePileBuckling;                            // buckling study
    bool b_ComputeInteraction;                             // thrust levels from the AXIAL THRUST LOADS section
    bool b_PrintSummaryOnly;                               // summary tables only
    bool b_PrintAll;                                       // complement of b_PrintSummaryOnly
    bool b_NarrowReport;                                   // narrow report variants
    bool b_Cyclic;                                         // cyclic loading
    int i_PrintPYCurves;                                   // 1 print p-y curves at chosen depths
    int NumberPileIncrements;                              // 40..500

};
