// The reader of the keyword sections of the input data file.
#pragma once

// Reads the input data file from the line after its tag to "END".
void Read_Input_Data();
