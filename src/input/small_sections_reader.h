// Readers of the small sections of the input data file: the title, the axial
// thrusts of a bending-stiffness run, the tip shear curve, the pile batter and
// ground slope, the p- and y-multipliers, and the LRFD loads and combinations.
// Each reads the lines after its keyword line and stores the values in the
// units of the input file; each returns with IERR set on bad input.
#pragma once

void Read_Title();
void Read_Axial_Thrust_Loads();
void Read_Tip_Shear();
void Read_Pile_Batter_And_Slope();
void Read_Group_Effect_Factors();  // keywords "GROUP EFFECT FACTORS" and "GROUPEFF"
void Read_LRFD_Loads();
// Goes on with the next combination after a combination whose load factors
// sum to zero or less, and returns with that error logged.
void Read_LRFD_Factors_And_Cases();
