// Progress lines of the passes of a load case, in the runtime message file
// and, for the last passes allowed, in the output report file.
#include "report/load_case_progress.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/run_files.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {
constexpr int i_Passes_Reported_At_Limit = 5;              // last passes copied to the report
constexpr std::size_t i_Iteration_Line_Column = 17;        // column of "Y(top) =" in the runtime message file

// The progress line of a pass, put piece by piece into the file's line (no
// text of the whole line is built): the pass number, blanks to the column of
// "Y(top) =", then the head deflection and the largest change of the pass.
void Put_Iteration_Line(Text_Out& F, int i_Pass, std::size_t i_Column) {
    constexpr std::string_view c_Blanks = "                                ";
    const char c_Decimal = F.Decimal_Symbol();
    const std::string c_Pass = fn_Format_Integer(i_Pass, 0);
    F.Put("Iteration ");
    F.Put(c_Pass);
    F.Put(",");
    const std::size_t i_Length = std::string_view("Iteration ,").size() + c_Pass.size();
    if (i_Length < i_Column - 1) F.Put(c_Blanks.substr(0, std::min(c_Blanks.size(), i_Column - 1 - i_Length)));
    F.Put("Y(top) =");
    F.Put(fn_Format_Scientific(S.Y(1), 12, 4, c_Decimal));
    F.Put(", dYmax =");
    F.Put(fn_Format_Scientific(S.rd_dY_Max, 12, 4, c_Decimal));
    F.Put(" at node ");
    F.Put(fn_Format_Integer(S.i_Node_dY_Max, 0));
    F.Put(", Delta dYmax =");
    F.Put(fn_Format_Scientific(S.rd_Delta_dY_Max, 12, 4, c_Decimal));
    F.End_Line();
}
}  // namespace

void Write_Load_Case_Pass_Lines(int i_Pass) {
    Put_Iteration_Line(Files.Message, i_Pass, i_Iteration_Line_Column);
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
    Put_Iteration_Line(Files.Report, i_Pass, i_Iteration_Line_Column + 1);
}
