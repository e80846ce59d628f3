// The studies after the load cases: pile-head stiffness matrix, push-over
// and buckling analyses.
#include "analysis/pile_head_studies.h"

#include "base/missing_phase.h"

void Compute_Pile_Head_Stiffness() { Stop_At_Missing_Phase("pile-head stiffness matrix"); }
void Compute_Pushover() { Stop_At_Missing_Phase("push-over analysis"); }
void Compute_Pile_Buckling() { Stop_At_Missing_Phase("pile buckling analysis"); }
