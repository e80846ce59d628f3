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

// The settings of the load cases and of every study step or trial, from the
// OPTIONS values: their iterations limit, tolerance and deflection limit,
// the EI update of nonlinear sections, the excess-deflection test, and the
// caller's progress lines (nullptr for none).
Iteration_Settings fn_Case_Iteration_Settings(void (*Report_Pass)(int i_Iteration));

enum class Iteration_Outcome {
    Converged,          // tolerance met after more than the minimum number of passes
    Limit_Reached,      // the passes allowed ran out
    Not_A_Number,       // a deflection, soil modulus or bending stiffness is not a number
    Excess_Deflection,  // the head deflected past the limit with the tolerance not met
    Beyond_Buckling,    // the axial thrust is beyond the buckling load: no stable equilibrium
    Error               // a called routine set IERR
};

// Passes needed before a case may converge, and before the excess-deflection
// test acts.
constexpr int Min_Passes_Before_Convergence = 5;
constexpr int Min_Passes_Before_Excess_Test = 10;

// The solution of one pass: new Y and Iteration_State from the current
// moduli, EI and head condition (the finite-difference solver).
using Pass_Solver = void (*)(int i_Iteration);

// Runs passes 1, 2, ... on the case set up by the caller (node model, head
// condition, starting moduli and EI). Leaves S.i_Iteration at the last pass.
// Every pass: an error already in IERR ends the iteration (Error); the
// moduli and EI that enter the pass are tested, the solution is made (a
// thrust beyond the buckling load of the pile on the springs of the pass
// ends the iteration with Beyond_Buckling) and its deflections tested (any
// of them not a number ends the iteration with Not_A_Number); then the convergence and excess-deflection tests, then new
// secant moduli and, with b_Update_EI, new nodal EI.
Iteration_Outcome Solution_Iteration(const Iteration_Settings& T);
// The same with another solution of one pass in place of the
// finite-difference solver (a scripted solution in the tests).
Iteration_Outcome Solution_Iteration(const Iteration_Settings& T, Pass_Solver Solve_Pass);

// True when a soil modulus or a bending stiffness of nodes 1..Num_Nodes is
// not a number: the state a pass must not be solved from.
bool fn_Moduli_Not_A_Number();
// True when the last solution holds a deflection that is not a number: the
// nodes, the phantom nodes above the head and below the tip, or the largest
// change of deflection.
bool fn_Deflections_Not_A_Number();

// The thrust level of the moment-curvature tables for the axial load P
// (table units): 1 at or below the first level, the last at or above the
// last, else the level whose thrust is the largest not above P; 0 without
// thrust levels (or for a load that is not a number).
int fn_Thrust_Level_For_Load(double rd_P);
// The axial load of the current case in the units of the thrust levels.
double fn_Axial_Load_In_Table_Units();
