// The echo of the input data at the head of the output report file, with
// the consistency checks that decide whether the run goes on.
#pragma once

void Write_Input_Echo();
