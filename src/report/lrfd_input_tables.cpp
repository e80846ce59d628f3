// The LRFD input tables and the factored loads are not part of this build:
// an LRFD run stops here with a clear runtime message instead of results.
#include "report/lrfd_input_tables.h"

#include "base/missing_phase.h"

void Write_LRFD_Load_Tables() { Stop_At_Missing_Phase("LRFD input tables and factored loads"); }
