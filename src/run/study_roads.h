// The roads of the studies after the load cases: every step is a full
// nonlinear analysis set up as a trial and run through the one iteration;
// the road decides what each outcome means and hands converged steps to
// their results and report.
#pragma once

// The 2N steps of the pile-head stiffness matrix (none, and no report,
// when N is 0 or less). A step that does not converge, passes the
// excess-deflection limit or gives not-a-number ends the study with its
// runtime error: no stiffness values are written.
void Run_Pile_Head_Stiffness();

// The push-over steps; after the last, the push-over report and plot
// records (with no step when the count is 0 or less). A step that does not
// converge ends the study with Runtime Error No. 48 (28 for not-a-number,
// 57 beyond the buckling load) and writes nothing of it.
void Run_Pushover();
