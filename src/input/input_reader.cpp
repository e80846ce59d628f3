// Reader of the keyword sections of the input data file.
#include "input/input_reader.h"

#include "run/missing_phase.h"

void Read_Input_Data() { Stop_At_Missing_Phase("reading of the keyword sections of the input data file"); }
