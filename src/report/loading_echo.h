// Sections of the input echo for the pile-head loads, the tip shear curve,
// the depths of printed p-y curves and the control data of the buckling
// study.
#pragma once

// "Control Data for Pile Buckling Analysis".
void Write_Buckling_Control();
// "Pile-head Loading and Pile-head Fixity Conditions": one row per load case.
void Write_Pile_Head_Loading();
// "Shear Resistance Curve at Pile Tip" with the check of the curve
// (Input Data Error No. 50).
void Write_Tip_Shear_Curve();
// "Specified Depths for Output of p-y Curves": the depths kept on the
// embedded pile by Select_PY_Output_Depths, or Input Data Error No. 29
// (above the ground surface) or No. 30 (below the tip) for the first depth
// it found off the pile.
void Write_PY_Output_Depths();
