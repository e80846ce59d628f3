// The "Program Options and Settings" section of the input echo: one line per
// option of the OPTIONS section, and the default convergence tolerance.
#pragma once

// Writes the section and replaces a negative convergence tolerance by the
// default of the unit system (1e-6 in, or 2.54e-8 m).
void Write_Program_Options();

// The number of load cycles as the echo prints it: cut toward zero, held at
// the ends of the integer range, 0 for a not-a-number.
int fn_Cycles_As_Integer(double rd_Cycles);
