// The SOIL LAYERS section of the two earlier layouts of the input data file:
// seventeen soil models with their own property lines, every value stored
// as read.
#pragma once

// Layout 2 refuses a first layer wholly above the pile head (Input Error 61);
// layout 1 does not. Both refuse more than 40 layers (Input Data Error 6), a
// code that names none of their models (7) and a user p-y curve of more than
// 49 points (26), and return with IERR set.
void Read_Soil_Layers_Layout2();
void Read_Soil_Layers_Layout1();
