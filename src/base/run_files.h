// The four files of a run: the input data file, the output report file, the
// plot output file and the runtime message file. KGO opens them after
// NAMES.DAT is read and closes them in its end block; every subsystem writes
// to them through these channels.
//
// Besides the channels the set keeps what each file of the run is (its
// device and file number), taken while it was open: NAMES.DAT and the list
// of report names, read and closed before the outputs are opened, and each
// moment-against-curvature report once written. A file that the run is about
// to write is compared with these, whatever name reached it, before a byte
// of it is changed.
#pragma once

#include "base/text_file.h"

#include <string_view>
#include <vector>

struct Run_File_Set {
    Text_In Input;     // input data file
    Text_Out Report;   // output report file (decimal symbol of the run)
    Text_Out Plot;     // plot output file (always a decimal point)
    Text_Out Message;  // runtime message file (decimal symbol of the run)
    File_Identity Names_File;        // NAMES.DAT, as read
    File_Identity MvsEI_Names_File;  // M_vs_EI_report_names.txt, as read
    // A moment-against-curvature report written in this run, by the line of
    // the list that names it.
    struct Written_Report {
        int i_Line;
        File_Identity Id;
    };
    std::vector<Written_Report> MvsEI_Reports;
    bool b_Failure_Reported = false;  // a failed output file has been reported in this run
    // NAMES.DAT, held open and locked from the set-up of the run to its end
    // (fn_Look_At_Run_Lock), -1 when not locked (the host holds the lock, or
    // the file system gives none).
    int fd_Run_Lock = -1;
};

extern Run_File_Set Files;

// A file of the run, named for messages: how the messages call it and the
// name the run knows it by.
struct Run_File_Found {
    std::string_view c_Kind;  // "" when the file is none of the run's
    std::string_view c_Path;
};
// The file of the run (the input data file, NAMES.DAT, the list of report
// names, or an open output) that the open file Id is.
Run_File_Found fn_Run_File_That_Is(const File_Identity& Id);
// The line of the list whose report, written in this run, is the file Id,
// other than line i_Line itself; 0 when there is none.
int fn_Earlier_MvsEI_Report_That_Is(const File_Identity& Id, int i_Line);
// Keeps what the report of line i_Line is, once written.
void Record_MvsEI_Report(int i_Line, const File_Identity& Id);
// Forgets what the closed files of the run were: once closed, a file may be
// removed and its number given to another.
void Forget_Run_File_Identities();

// Writes one whole line to the runtime message file, then to the report.
void Write_Line_To_Both(std::string_view c_Text);
void Write_Empty_Lines_To_Both(int n);
