// Layering correction: the equivalent depth of the top of every layer.
#include "soil/layering_correction.h"

#include "run/missing_phase.h"

void Compute_Layering_Correction() { Stop_At_Missing_Phase("layering correction of the soil profile"); }
