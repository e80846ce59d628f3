// The road of the load cases of a lateral analysis.
#pragma once

// Runs load cases 1..Num_Cases_To_Run: set-up, iteration, and the report of
// each converged case with what follows it (the printed p-y curves after
// case 1, the pile-length study of the case).
void Run_Load_Cases();
