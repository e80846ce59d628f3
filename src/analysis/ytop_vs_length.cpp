// Pile-head deflection of a load case for a series of shorter pile lengths.
#include "analysis/ytop_vs_length.h"

#include "base/missing_phase.h"

void Compute_Ytop_vs_Length(int) { Stop_At_Missing_Phase("pile-head deflection against pile length"); }
