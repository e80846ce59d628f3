// The road of one run of the engine, phase by phase.
#pragma once

// Performs one run after the version test; returns the run's status.
int Run_Analysis(int i_Decimal_Mode, double rd_Start_Time);
// Closes whatever a run left open after an internal defect and returns the
// status of the stopped run.
int Stop_After_Defect(const char* c_What);

// Phases, in the order of a run.
void Run_Start_Up(int i_Decimal_Mode, double rd_Start_Time);
void Run_File_Setup();
void Input_Phase();
int Run_End_Block();

// True when every write to the report, the plot output file and the runtime
// message file has succeeded so far (with b_Flush, what is buffered is
// written first). The first failed file is reported once: its block goes to
// the standard error stream and to the run files that still work, and it
// becomes Runtime Error No. 7 unless the run has stopped on another error.
bool fn_Run_Files_Written(bool b_Flush);
