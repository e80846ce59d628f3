#include "input/section_reader.h"

#include "run/missing_phase.h"

void Read_Sections() { Stop_At_Missing_Phase("reading of the SECTIONS section"); }
