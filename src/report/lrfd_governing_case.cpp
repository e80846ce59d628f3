// The governing LRFD case: the combination and section with the largest
// fraction of the factored moment capacity and, when section 1 has a shear
// capacity, of the factored shear capacity, with the node, depth, developed
// value, capacity and fraction of a section judged node by node (moment)
// or of its governing node (shear). Numbers are formatted into a text field,
// left-adjusted, with the decimal symbol of the report.
#include "report/lrfd_governing_case.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/unit_factors.h"

#include <string>
#include <string_view>

namespace {

constexpr int Value_Width = 15;      // text field of depths, moments and shears
constexpr int Fraction_Width = 10;   // text field of fractions
constexpr int Depth_Decimals = 2;
constexpr int Moment_Decimals = 0;
constexpr int Shear_Decimals = 2;
constexpr int Fraction_Decimals = 4;
constexpr std::string_view c_Not_Applicable = "N/A";


std::string fn_Number(double x, int w, int d) { return fn_Format_Buffered(x, w, d, Files.Report.Decimal_Symbol()); }

// The unit text of the run's unit system; none for another unit code.
std::string_view fn_Unit(std::string_view c_US, std::string_view c_SI) {
    return fn_Is_US_Run() ? c_US : (fn_Is_SI_Run() ? c_SI : std::string_view{});
}

// Depth of node n below the pile head, feet or metres.
std::string fn_Depth_Text(int n, std::string_view c_SI_Unit) {
    const double x = fn_Is_US_Run() ? S.X_bph(n) / rd_Inches_Per_Foot : S.X_bph(n);
    return fn_Number(x, Value_Width, Depth_Decimals) + std::string(fn_Unit(" ft", c_SI_Unit));
}

// A capacity, or N/A for an entry that has none (an elastic section).
std::string fn_Capacity_Text(LRFD_Check i_Check, double rd_Capacity, int d, std::string_view c_Unit) {
    if (!fn_LRFD_Has_Capacity(i_Check)) return std::string(c_Not_Applicable);
    return fn_Number(rd_Capacity, Value_Width, d) + std::string(c_Unit);
}

std::string fn_Fraction_Text(LRFD_Check i_Check, double rd_Fraction) {
    if (!fn_LRFD_Has_Capacity(i_Check)) return std::string(c_Not_Applicable);
    return fn_Number(rd_Fraction, Fraction_Width, Fraction_Decimals);
}

// The opening lines of a block, through the section line.
void Write_Block_Head(std::string_view c_Action, int L, int s) {
    Write_Line_End();
    Write_Line_End();
    Write_Text_Line("The load case and pile section with the greatest level of developed " + std::string(c_Action) +
                    " ");
    Write_Text_Line("capacity:");
    Write_Line_End();
    Write_Text_Line("LRFD Load Case No.                    = " + fn_Format_Integer(L, 0));
    Files.Report.Put("Pile Section No.                      = " + fn_Format_Integer(s, 0));
    if (S.Section(s).b_Tapered_Section) Files.Report.Put("  (Note this section is tapered)");
    Write_Line_End();
}

void Write_Moment_Block() {
    const int L = S.i_Gov_Mom_Combination;
    const int s = S.i_Gov_Mom_Section;
    Write_Block_Head("moment", L, s);
    const int n = S.i_LRFD_Mom_Node(s, L);
    if (n == 0) return;
    const LRFD_Check i_Check = S.i_LRFD_Mom_Check(s, L);
    const std::string_view c_Unit = fn_Unit(" in-lbs", " kN-m");
    Write_Text_Line("Node Number of Max. Developed Moment  = " + fn_Format_Integer(n, 0));
    Write_Text_Line("Depth of Maximum Developed Moment     = " + fn_Depth_Text(n, " m"));
    Write_Text_Line("Maximum Developed Bending Moment      = " +
                    fn_Number(S.rd_LRFD_Mom_Developed(s, L), Value_Width, Moment_Decimals) + std::string(c_Unit));
    Write_Text_Line("Factored Moment Capacity at Node      = " +
                    fn_Capacity_Text(i_Check, S.rd_LRFD_Mom_Capacity(s, L), Moment_Decimals, c_Unit));
    Write_Text_Line("Fraction of Allowable Moment Capacity = " +
                    fn_Fraction_Text(i_Check, S.rd_LRFD_Mom_Fraction(s, L)));
}

void Write_Shear_Block() {
    const int L = S.i_Gov_Shear_Combination;
    const int s = S.i_Gov_Shear_Section;
    Write_Block_Head("shear", L, s);
    const int n = S.i_LRFD_Shear_Node(s, L);
    const LRFD_Check i_Check = S.i_LRFD_Shear_Check(s, L);
    const std::string_view c_Unit = fn_Unit(" lbs", " kN ");
    Write_Text_Line("Node Number of Maximum Shear Force    = " + fn_Format_Integer(n, 0));
    Write_Text_Line("Depth of Maximum Developed Shear      = " + fn_Depth_Text(n, " m "));
    Write_Text_Line("Maximum Developed Shear Force         = " +
                    fn_Number(S.rd_LRFD_Shear_Developed(s, L), Value_Width, Shear_Decimals) + std::string(c_Unit));
    Write_Text_Line("Factored Shear Capacity at Node       = " +
                    fn_Capacity_Text(i_Check, S.rd_LRFD_Shear_Capacity(s, L), Shear_Decimals, c_Unit));
    Write_Text_Line("Fraction of Allowable Shear Capacity  = " +
                    fn_Fraction_Text(i_Check, S.rd_LRFD_Shear_Fraction(s, L)));
}

}  // namespace

void Write_Governing_LRFD_Case() {
    Write_Moment_Block();
    if (S.Section(1).b_Shear_Capacity_Given) Write_Shear_Block();
}
