// Report section and plot records of the pile buckling study.
#pragma once

// After Compute_Pile_Buckling: the section "Results of Pile Buckling
// Analysis" and the plot records "Line 17a" and "Line 18". With no recorded
// trial it writes Runtime Error No. 47 and the zero "Line 18" record.
void Write_Pile_Buckling_Report();
