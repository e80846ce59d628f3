// The second build differs from the current reader in the arrangement of its
// routines only, so each entry runs the current reader's routine: one
// grammar, one set of checks and one set of message texts for both.
#include "input_legacy/second_input_reader.h"

#include "input/input_reader.h"
#include "input/options_reader.h"
#include "input/section_reader.h"
#include "input/section_subreaders.h"
#include "input/soil_layer_reader.h"

void Read_Input_Data_Copy() { Read_Input_Data(); }

void Read_Options_Copy() { Read_Options(); }

void Read_Sections_Copy() { Read_Sections(); }

void Read_Concrete_Data_Copy() { Read_Concrete_Data(); }

void Read_Soil_Layers_Copy() { Read_Soil_Layers(); }
