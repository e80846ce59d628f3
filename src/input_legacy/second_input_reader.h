// The second build of the current reader: the same grammar, the same checks,
// the same messages and the same problem state as Read_Input_Data and its
// section readers, under entries of its own. No run of the engine reaches
// it.
#pragma once

// Reads the input data file from the line after its tag to "END".
void Read_Input_Data_Copy();

// The OPTIONS, SECTIONS, concrete and SOIL LAYERS readers of the second
// build, each reading from the line after its keyword line.
void Read_Options_Copy();
void Read_Sections_Copy();
void Read_Concrete_Data_Copy();
void Read_Soil_Layers_Copy();
