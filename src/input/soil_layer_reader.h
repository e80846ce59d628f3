// Reader of the SOIL LAYERS section of the input data file.
#pragma once

// Reads the soil profile from the line after the keyword line "SOIL LAYERS":
// the number of layers, then per layer its line (soil model code, top and
// bottom depth below the pile head) and the property lines of its p-y model
// at the top and at the bottom of the layer. Fills Soil_Layers, Soil_Points
// and User_PY_Curves with the values as read. Returns with IERR > 0 after an
// input data error; the counts are then not set.
void Read_Soil_Layers();

// The lowest layer, from the bottom of the layer above it (the ground surface
// for a single layer), must not have its bottom above its top. A bottom above
// the pile tip is left to the echo, which stops the run on a soil profile
// that does not reach the tip; a bottom at or below the tip stops it here.
// Called once the whole input is read.
void Check_Lowest_Soil_Layer_Order();

// The layers follow each other without gaps: each top becomes the bottom of
// the layer above, the first top the ground surface. The road of a run calls
// it once the whole input is read (the soil points keep the tops as read),
// before the echo and again before the lateral analysis.
void Make_Soil_Layers_Contiguous();
