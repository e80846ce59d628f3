// The LRFD input sections of the echo: unfactored loads by load group and
// load type, their totals, the load and resistance factors by combination,
// and the factored pile-head loads and thrusts they give.
#pragma once

void Write_LRFD_Load_Tables();
