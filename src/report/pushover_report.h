// Report section and plot records of the push-over study.
#pragma once

// The section "Results of Push-over Analysis" (methods, parameters and one
// row per converged step: the free-head steps with fixity 0, the fixed-head
// steps with fixity 1, both groups with fixity 2, free-head steps first; no
// row with another fixity) and the plot records "Line 16" and one "Line 17"
// per row.
void Write_Pushover_Results();
