// What the input data leave to be settled once the whole input is read, before
// the echo: the default convergence tolerance and the depths of printed p-y
// curves that lie on the embedded pile. Values are still in the units of the
// input (depths in ft or m).
#pragma once

// Applies the default tolerance (Apply_Default_Tolerance) and, for a run with
// lateral loading that prints p-y curves, selects the output depths
// (Select_PY_Output_Depths). Raises no error: a fault of the depths is kept
// for the echo, which reports it at its place in the report.
void Apply_Input_Defaults();

// Keeps the convergence tolerance as read in rd_Given_Convergence_Tolerance;
// a negative tolerance asks for the default of the unit system, 1e-6 in
// (US customary) or the same length in metres (any other system). A
// tolerance of 0 is kept.
void Apply_Default_Tolerance();

// Keeps the output depths from the ground surface down to the pile tip, in
// order, and sets i_PrintPYCurves to 1 when any is kept, else 0. The first
// depth below the tip or above the ground surface ends the list (the depths
// kept before it stay) and is recorded in the PY_Output_Depth_Fault fields;
// a depth that is not a number is dropped.
void Select_PY_Output_Depths();
