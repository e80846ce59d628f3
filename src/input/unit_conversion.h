// One-time conversion of the input data to the analysis units.
#pragma once

void Convert_US_Input_Units();
void Convert_SI_Input_Units();
