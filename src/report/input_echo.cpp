// Echo of the input data and its consistency checks. The checks end the
// echo at the first failure; the run then stops with that input error.
#include "report/input_echo.h"

#include "report/report_header.h"
#include "run/analysis_state.h"
#include "run/message_table.h"
#include "run/run_messages.h"
#include "run/number_format.h"
#include "run/report_line.h"
#include "run/run_errors.h"
#include "run/run_files.h"

namespace {
void Write_Problem_Title() {
    Write_Section_Title("Problem Title");
    for (int k = 1; k <= Title_Lines; ++k) Files.Report.Line(S.c_Problem_Title(k).Padded());
    Files.Report.Empty_Lines(2);
}

// The pile is described by two end points per section, 2 to 40 in all.
bool fn_Section_End_Points_Valid() {
    const int n = S.Num_Section_End_Points;
    if (n >= 2 && n <= Max_Section_End_Points) return true;
    const std::string c_Count = fn_Format_Integer(n, 0);
    Write_Message(Message_Route::Both, Run_Message::Section_End_Point_Count, {c_Count});
    if (n == 1) Write_Message(Message_Route::Both, Run_Message::Section_End_Point_Count_One);
    Log_Input_Error(17);
    return false;
}
}  // namespace

void Write_Input_Echo() {
    Files.Message.Line("Output of input data begun");
    Files.Message.End_Line();
    Write_Report_Header();
    Write_Analysis_Date_Time();
    Write_Problem_Title();

    if (!fn_Section_End_Points_Valid()) return;

    Files.Message.Line("Output of input data completed");
    Files.Message.End_Line();
}
