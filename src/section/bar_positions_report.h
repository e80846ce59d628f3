// The bars of a drilled shaft as the section analysis uses them, and the
// smallest clear spacing between two of them.
#pragma once

// Table of the work bars (diameter, area, centre), the note on where the
// positions came from, the smallest clear spacing and its ratio to the
// maximum aggregate size. Nothing when the section has no bars.
void Write_Bar_Positions();

// Smallest clear distance between two work bars that exceeds 0.0001 (the
// length unit), with the lower and the higher bar number of the first pair
// that has it. Without such a pair: the clear distance of bars 1 and 2.
// Fewer than two bars: 0, and both numbers the bar count.
void Find_Min_Bar_Spacing(double& rd_Spacing, int& i_First, int& i_Second);
