// The one iteration of the finite-difference solution with the secant soil
// moduli of the p-y curves, shared by the load cases and the stiffness-matrix,
// push-over, buckling and pile-length studies. Each caller states what differs
// in its settings; the core computes and returns its outcome, and the caller
// decides what an outcome means (a runtime error or a report line).
#pragma once

struct Iteration_Settings {
    int i_Iterations_Limit;        // passes allowed
    double rd_Tolerance;           // largest change of deflection accepted, analysis length unit
    double rd_Max_Deflection;      // excess-deflection limit of the pile head, analysis length unit
    bool b_Update_EI;              // nonlinear sections follow the bending moments
    bool b_Excess_Deflection_Test; // stop on an excess head deflection after the tenth pass
    // Called after the solution and not-a-number test of every pass, before
    // the convergence test: the progress lines of the caller (may be empty).
    void (*Report_Pass)(int i_Iteration);
};

enum class Iteration_Outcome {
    Converged,          // tolerance met after more than the minimum number of passes
    Limit_Reached,      // the passes allowed ran out
    Not_A_Number,       // the head deflection or the largest change is not a number
    Excess_Deflection,  // the head deflected past the limit with the tolerance not met
    Error               // a called routine set IERR
};

// Passes needed before a case may converge, and before the excess-deflection
// test acts.
constexpr int Min_Passes_Before_Convergence = 5;
constexpr int Min_Passes_Before_Excess_Test = 10;

// Runs passes 1, 2, ... on the case set up by the caller (node model, head
// condition, starting moduli and EI). Leaves S.i_Iteration at the last pass.
Iteration_Outcome Solution_Iteration(const Iteration_Settings& T);

// The thrust level of the moment-curvature tables for the axial load P
// (table units): 1 at or below the first level, the last at or above the
// last, else the level whose thrust is the largest not above P.
int fn_Thrust_Level_For_Load(double rd_P);
// The axial load of the current case in the units of the thrust levels.
double fn_Axial_Load_In_Table_Units();
