// Report section and plot records of the push-over study.
#pragma once

// The section "Results of Push-over Analysis" (methods, parameters and one
// row per converged step, free-head steps first) and the plot records
// "Line 16" and one "Line 17" per step.
void Write_Pushover_Results();
