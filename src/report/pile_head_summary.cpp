#include "report/pile_head_summary.h"

#include "run/missing_phase.h"

void Write_Pile_Head_Summary() { Stop_At_Missing_Phase("summary of pile-head responses"); }
