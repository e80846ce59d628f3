// The load cases: one finite-difference solution per pass with the secant
// soil moduli of the p-y curves, iterated to convergence.
#include "analysis/load_case_loop.h"

#include "run/missing_phase.h"

void Run_Load_Cases() { Stop_At_Missing_Phase("iteration of the pile-head load cases"); }
void Compute_Pile_Head_Stiffness() { Stop_At_Missing_Phase("pile-head stiffness matrix"); }
void Compute_Pushover() { Stop_At_Missing_Phase("push-over analysis"); }
void Compute_Pile_Buckling() { Stop_At_Missing_Phase("pile buckling analysis"); }
