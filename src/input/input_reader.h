// The reader of the keyword sections of the input data file, and the readers
// of the sections that it reads itself: LOADING, SOIL MOVEMENTS, DEPTHS OF
// PRINTED P-Y CURVES, FOUNDATION STIFFNESS, PILE PUSHOVER ANALYSIS DATA and
// PILE BUCKLING ANALYSIS DATA.
#pragma once

#include <string_view>

// Reads the input data file from the line after its tag to "END", section by
// section, and builds the thrust levels at "END". Returns at once with IERR
// set on bad input.
void Read_Input_Data();

// Input Error No. 99: writes the block that shows an unrecognized or
// out-of-order input line (blank padded to 256 characters) to the output
// report file and the runtime message file, and logs the stop code.
void Raise_Unrecognized_Line(std::string_view c_Line);

// The sections read by the keyword loop itself.
void Read_Loading();
void Read_Soil_Movements();
void Read_PY_Output_Depths();
void Read_Foundation_Stiffness();
void Read_Pushover_Data();
void Read_Buckling_Data();
