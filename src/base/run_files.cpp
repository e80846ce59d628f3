// The channels of the four run files.
#include "base/run_files.h"

Run_File_Set Files;

void Write_Line_To_Both(std::string_view c_Text) {
    Files.Message.Line(c_Text);
    Files.Report.Line(c_Text);
}

void Write_Empty_Lines_To_Both(int n) {
    Files.Message.Empty_Lines(n);
    Files.Report.Empty_Lines(n);
}
