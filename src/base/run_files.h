// The four files of a run: the input data file, the output report file, the
// plot output file and the runtime message file. KGO opens them after
// NAMES.DAT is read and closes them in its end block; every subsystem writes
// to them through these channels.
#pragma once

#include "base/text_file.h"

struct Run_File_Set {
    Text_In Input;     // input data file
    Text_Out Report;   // output report file (decimal symbol of the run)
    Text_Out Plot;     // plot output file (always a decimal point)
    Text_Out Message;  // runtime message file (decimal symbol of the run)
    bool b_Failure_Reported = false;  // a failed output file has been reported in this run
};

extern Run_File_Set Files;

// Writes one whole line to the runtime message file, then to the report.
void Write_Line_To_Both(std::string_view c_Text);
void Write_Empty_Lines_To_Both(int n);
