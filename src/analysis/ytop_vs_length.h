// Pile-head deflection against pile length for a load case.
#pragma once

// The pile of load case L analysed at 20 trial lengths, L0 (the run's pile
// length) and each 5 % of L0 shorter than the one before (L0 (20 - t + 1)
// / 20 for trial t, exact for every t), under the head condition, loads and
// soil movement of the case. A trial is analysed only when the pile still
// reaches 5 % of L0 below the ground surface. Converged trials with the head
// deflection within the limit are recorded in Length_Study_Results; a trial
// that does not converge (or passes the excess-deflection limit, is beyond
// the buckling load or gives not-a-number) ends the series, and the shorter
// ones are not run. Afterwards the pile length, the increment, the
// distributed-load profile and the node mesh of the load cases are put back.
// Returns with IERR set when a called routine set it.
void Compute_Ytop_vs_Length(int L);
