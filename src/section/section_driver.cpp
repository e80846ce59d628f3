// Section analysis: sets up the section in process and computes its
// moment-curvature relations and nominal moment capacity.
#include "section/section_driver.h"

#include "run/missing_phase.h"

void Compute_Section_Nonlinear_EI() {
    Stop_At_Missing_Phase("moment-curvature analysis of the pile sections");
}
