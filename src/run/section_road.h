// The road of the section analysis: every pile section in turn, each set up,
// reported and analysed, its numbers computed before the report reads them.
#pragma once

// Moment-curvature analysis of every section, before (or instead of) the
// load cases. Stops at the first section that sets IERR.
void Section_Prepass(bool b_EI_Only);
// Section S.i_Section: its set-up with its properties block, then the
// curves of its type with their report. IERR set on a failure.
void Run_Section_Analysis();
// The moment-curvature analysis of the sliced section in process, step by
// step, each step's report written after it.
void Run_Moment_Curvature();
