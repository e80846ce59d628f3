// The roads of the studies after the load cases: every step is a full
// nonlinear analysis set up as a trial and run through the one iteration;
// the road decides what each outcome means and hands converged steps to
// their results and report.
#pragma once

// The 2N steps of the pile-head stiffness matrix (none, and no report,
// when N is 0 or less), written into rows 1..2N of the pile-head load table
// and run under the head conditions of those rows; a method or spacing
// that defines no steps runs them on the rows as they stand. Row 1 and the
// reference values of load case 1 are put back afterwards. A step that
// does not converge, passes the excess-deflection limit, gives
// not-a-number or does not displace the head ends the study with its
// runtime error: no stiffness values are written.
void Run_Pile_Head_Stiffness();

// The push-over steps, written into the pile-head load table (types and
// deflections as the fixity and spacing define them; the rows as they
// stand otherwise); after the last, the push-over report and plot records
// (with no step when the count is 0 or less). A step that does not
// converge ends the study with Runtime Error No. 48 (28 for not-a-number,
// 57 beyond the buckling load) and writes nothing of it.
void Run_Pushover();
