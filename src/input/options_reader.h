// Reader of the OPTIONS section of the input data file: the unit system, the
// analysis type, the switches of the run, the mesh and iteration limits and
// the print switches.
#pragma once

// Reads the option lines after the keyword line "OPTIONS" up to "END
// OPTIONS". At "END OPTIONS" the section must have given the unit system and,
// for an analysis with pile-head load cases, the number of pile increments,
// the iterations limit, the deflection limit and the convergence tolerance;
// then S.b_Options_Read is set. Returns with IERR set on bad input.
void Read_Options();
