// The channels of the four run files and what each file of the run is.
#include "base/run_files.h"

#include "base/analysis_state.h"

#include <array>

Run_File_Set Files;

// Checks the six known files in the listed order and returns the first match, so a file that is
// both the input and an output is named as the input; with no match, c_Kind is empty.
Run_File_Found fn_Run_File_That_Is(const File_Identity& Id) {
    struct Known_File {
        Run_File_Found Name;
        File_Identity Id;
    };
    const std::array<Known_File, 6> Known = {{
        {{"input data file", S.c_Input_File_Name.Trimmed()}, Files.Input.Identity()},
        {{"file NAMES.DAT", "NAMES.DAT"}, Files.Names_File},
        {{"file M_vs_EI_report_names.txt", "M_vs_EI_report_names.txt"}, Files.MvsEI_Names_File},
        {{"output report file", S.c_Report_File_Name.Trimmed()}, Files.Report.Identity()},
        {{"plot output file", S.c_Plot_File_Name.Trimmed()}, Files.Plot.Identity()},
        {{"runtime message file", S.c_Run_Message_File_Name.Trimmed()}, Files.Message.Identity()},
    }};
    for (const Known_File& K : Known) {
        if (fn_Same_File(Id, K.Id)) return K.Name;
    }
    return {};
}

// The entry of line i_Line itself is skipped, so writing a line's report again is not taken as a
// clash with its own earlier copy.
int fn_Earlier_MvsEI_Report_That_Is(const File_Identity& Id, int i_Line) {
    for (const Run_File_Set::Written_Report& R : Files.MvsEI_Reports) {
        if (R.i_Line != i_Line && fn_Same_File(Id, R.Id)) return R.i_Line;
    }
    return 0;
}

// Replaces the identity of a line already recorded instead of adding a second entry, keeping one
// entry per line.
void Record_MvsEI_Report(int i_Line, const File_Identity& Id) {
    for (Run_File_Set::Written_Report& R : Files.MvsEI_Reports) {
        if (R.i_Line == i_Line) {
            R.Id = Id;
            return;
        }
    }
    Files.MvsEI_Reports.push_back({i_Line, Id});
}

// Only the stored identities are cleared; those of the open channels are taken from the channels.
void Forget_Run_File_Identities() {
    Files.Names_File = {};
    Files.MvsEI_Names_File = {};
    Files.MvsEI_Reports.clear();
}

// The message file is written before the report.
void Write_Line_To_Both(std::string_view c_Text) {
    Files.Message.Line(c_Text);
    Files.Report.Line(c_Text);
}

void Write_Empty_Lines_To_Both(int n) {
    Files.Message.Empty_Lines(n);
    Files.Report.Empty_Lines(n);
}
