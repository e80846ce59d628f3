// Progress lines of the passes of a load case.
#pragma once

// Progress lines of pass i_Pass of the current load case: every pass in the
// runtime message file; the last five passes allowed also in the report,
// after a heading that warns of them (written before the convergence test,
// so a case that converges in its last passes carries them too).
void Write_Load_Case_Pass_Lines(int i_Pass);
