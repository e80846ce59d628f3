// The bars of a drilled shaft as the section analysis uses them, and the
// smallest clear spacing between two of them.
#pragma once

// Table of the work bars (diameter, area, centre), the note on where the
// positions came from, the smallest clear spacing (rd_Min_Bar_Spacing, set
// up with the section) and its ratio to the maximum aggregate size. Nothing
// when the section has no bars.
void Write_Bar_Positions();
