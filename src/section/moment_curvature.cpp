// Moment-curvature analysis of the sliced section in process.
#include "section/moment_curvature.h"

#include "run/missing_phase.h"

void Compute_Moment_Curvature(int /*i_Mode*/) { Stop_At_Missing_Phase("moment-curvature analysis of a nonlinear pile section"); }
