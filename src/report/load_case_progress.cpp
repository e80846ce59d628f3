// Progress lines of the passes of a load case, in the runtime message file
// and, for the last passes allowed, in the output report file.
#include "report/load_case_progress.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/run_files.h"

#include <string>

namespace {
constexpr int i_Passes_Reported_At_Limit = 5;              // last passes copied to the report
constexpr std::size_t i_Iteration_Line_Column = 17;        // column of "Y(top) =" in the runtime message file

std::string fn_ES12_4(double x, char c_Decimal) { return fn_Format_Scientific(x, 12, 4, c_Decimal); }

std::string fn_Iteration_Line(int i_Pass, std::size_t i_Column, char c_Decimal) {
    std::string c = "Iteration " + fn_Format_Integer(i_Pass, 0) + ",";
    if (c.size() < i_Column - 1) c.resize(i_Column - 1, ' ');
    c += "Y(top) =" + fn_ES12_4(S.Y(1), c_Decimal) + ", dYmax =" + fn_ES12_4(S.rd_dY_Max, c_Decimal) +
         " at node " + fn_Format_Integer(S.i_Node_dY_Max, 0) + ", Delta dYmax =" +
         fn_ES12_4(S.rd_Delta_dY_Max, c_Decimal);
    return c;
}
}  // namespace

void Write_Load_Case_Pass_Lines(int i_Pass) {
    Files.Message.Line(fn_Iteration_Line(i_Pass, i_Iteration_Line_Column, Files.Message.Decimal_Symbol()));
    const int i_First_Reported = S.IterationsLimit - i_Passes_Reported_At_Limit + 1;
    if (i_Pass < i_First_Reported) return;
    if (i_Pass == i_First_Reported) {
        Files.Report.Empty_Lines(2);
        Files.Report.Line("Analysis Case " + fn_Format_Integer(S.i_Load_Case, 0) + " has failed to converge within " +
                          fn_Format_Integer(S.IterationsLimit, 0) + " iterations.");
        Files.Report.End_Line();
        Files.Report.Line("The following lines are a few of the results from the last five iterations.");
        Files.Report.End_Line();
    }
    Files.Report.Line(fn_Iteration_Line(i_Pass, i_Iteration_Line_Column + 1, Files.Report.Decimal_Symbol()));
}
