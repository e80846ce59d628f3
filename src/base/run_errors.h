// The stop code of a run and its logger.
#pragma once

#include <string>
#include <string_view>

// Records a fatal error: writes the "ended prematurely" line to the output
// report file for input errors (1..199) and runtime errors (201..299), the
// text of Input Data Error No. 25 for 125, and sets IERR.
void Log_Run_Error(std::string_view c_Error_Code, int i_Error_Number);

// Records a fatal error whose message block the raiser has written, without
// the "ended prematurely" line: the stops whose report ends with the block
// itself (a not-a-number in the iteration, a bar layout that cannot be
// built). Sets IERR and writes nothing.
void Log_Run_Error_Without_Stop_Line(int i_Error_Number);

// "INP" or "RUN" and the error's own number in five digits: "INP00053".
std::string fn_Input_Error_Code(int N);
std::string fn_Runtime_Error_Code(int N);

// Logs Input Data Error No. N (stop code 100 + N) or Runtime Error No. N
// (stop code 200 + N) with its code text.
void Log_Input_Error(int N);
void Log_Runtime_Error(int N);
