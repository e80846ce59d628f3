// The OPTIONS section of the two earlier layouts of the input data file: a
// fixed sequence of option lines, one option per line, with no closing line.
// These are the only readers that accept "Units GENERAL" (unit system 3).
#pragma once

constexpr int i_General_Units = 3;  // unit system code of "Units GENERAL": nothing is converted

// Layout 2: lines 1 to 16 (with 16a after "ComputeInteraction YES"), then the
// push-over switch (17) and the buckling switch (18). Returns after the last
// line, or at once with IERR set after a line it does not accept.
void Read_Options_Layout2();

// Layout 1: the same sequence without its last two lines.
void Read_Options_Layout1();
