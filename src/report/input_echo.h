// The echo of the input data at the head of the output report file, with
// the consistency checks that decide whether the run goes on.
#pragma once

// Writes the header and every input group in a fixed order, then checks the
// groups against each other. A failing check writes its message block, logs
// its input error and ends the echo; errors logged by the writers of the
// echo let it go on to its end.
void Write_Input_Echo();

// The short blocks of the echo, each written under its own condition by
// Write_Input_Echo.
void Write_Problem_Title();
void Write_Kmatrix_Control();
void Write_Pushover_Control();
void Write_Slope_And_Batter();
void Write_PY_Modifiers();
void Write_Soil_Movements();
// "Cyclic Loading Type" (with the range test of the number of cycles,
// Input Data Error No. 28) or "Static Loading Type".
void Write_Cyclic_Loading();
void Write_Distributed_Loads();
