#include "input/soil_layer_reader.h"

#include "run/missing_phase.h"

void Read_Soil_Layers() { Stop_At_Missing_Phase("reading of the SOIL LAYERS section"); }
