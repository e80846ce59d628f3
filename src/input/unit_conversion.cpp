// Conversion of the input data to analysis units: inches and pounds for US
// customary problems; SI problems are read in analysis units already.
#include "input/unit_conversion.h"

#include "run/analysis_state.h"
#include "run/missing_phase.h"

void Convert_US_Input_Units() {
    if (S.b_SI_Units) return;
    Stop_At_Missing_Phase("conversion of US customary input data to analysis units");
}

void Convert_SI_Input_Units() { S.b_SI_Units = true; }
