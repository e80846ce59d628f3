// LRFD performance tables. This build of the engine does not yet check the
// sections against the factored capacities: an LRFD run stops here with the
// message of a step that is not available, never with partial verdicts.
#include "report/lrfd_tables.h"

#include "base/missing_phase.h"

void Write_LRFD_Performance_Tables() { Stop_At_Missing_Phase("LRFD performance tables"); }
