// The SOIL LAYERS section of the two earlier layouts of the input data file:
// seventeen soil models with their own property lines, read with the checks
// of the current soil layer reader.
#pragma once

// Layout 2 refuses a first layer wholly above the pile head (Input Error 61);
// layout 1 does not. Both return with IERR set after an input error.
void Read_Soil_Layers_Layout2();
void Read_Soil_Layers_Layout1();
