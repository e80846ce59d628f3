// Reader of the SOIL LAYERS section of the input data file.
#pragma once

// Reads the soil profile from the line after the keyword line "SOIL LAYERS":
// the number of layers, then per layer its line (soil model code, top and
// bottom depth below the pile head) and the property lines of its p-y model
// at the top and at the bottom of the layer. Fills Soil_Layers, Soil_Points
// and User_PY_Curves with the values as read. Returns with IERR > 0 after an
// input data error; the counts are then not set.
void Read_Soil_Layers();
