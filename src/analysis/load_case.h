// One load case of the lateral analysis: its set-up before the iteration and
// the runtime errors of an iteration that ends without a solution.
#pragma once

#include "base/messages/message_table.h"

#include <array>

// Node model, distributed loads, pile-head condition of case L, starting
// soil moduli, the nodal EI of nonlinear sections and the p-y curves of the
// first pass.
void Set_Up_Load_Case(int L);

// Runtime Error No. 9: the pile-head deflection went beyond the limit.
void Raise_Excess_Deflection();

// Runtime Error No. 10: the case did not converge within the iterations
// limit; the block carries the estimate of the passes it would need and the
// advice of fn_Convergence_Advice.
void Raise_No_Convergence();

// Runtime Error No. 28 of a load case whose solution is not a number
// (IERR := 228): the report heading names the head deflection when it is not
// a number, else the largest change of deflection when that is not, else the
// moduli, stiffnesses or deflections found before or after the pass; every
// node with a deflection, soil modulus or EI that is not a number is listed
// in the runtime message file.
void Raise_Iteration_Not_A_Number();

// What the report says about a case that did not converge: the estimate of
// the passes it would need at the present rate of change of the largest
// change of deflection, and the advice on the iterations limit and the
// convergence tolerance. Blocks are message keys of the iteration messages,
// in the order they are written.
constexpr int Max_Convergence_Advice_Blocks = 4;
struct Convergence_Advice {
    bool b_Estimate_Computable;  // the estimate is a finite whole number of passes
    int i_Estimate;              // passes needed (when computable)
    int Num_Blocks;
    std::array<Message_Key, Max_Convergence_Advice_Blocks> Blocks;
};
// i_Units the unit system code of the run (1 US customary, 2 SI; any other
// code gets the estimate without advice); lengths in the analysis unit.
Convergence_Advice fn_Convergence_Advice(int i_Units, int i_Limit, double rd_dY_Max, double rd_Delta_dY_Max,
                                         double rd_Tolerance);
