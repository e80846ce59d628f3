// Report section and plot records of the pile-length study of a load case.
#pragma once

// "Pile-head Deflection vs. Pile Length for Load Case L": the head condition
// of the case, the table of recorded trials (or the lines saying none was
// recorded, ending with "Results of last two iterations:" and then the
// length of the trial that ended the series); the plot records "Line 11a"
// and "Line 12", or "Line 11b" without a recorded trial.
void Write_Ytop_vs_Length_Results(int L);
