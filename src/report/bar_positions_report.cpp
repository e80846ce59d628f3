// Bar positions of a drilled shaft and the smallest clear spacing between
// two bars (computed by the section set-up), with its ratio to the maximum
// aggregate size. Positions are
// those of the work bar table: bar circles placed and shifted by the cage
// offset, bars given one by one as input.
#include "report/bar_positions_report.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/unit_factors.h"

#include <cmath>

namespace {

constexpr double rd_Zero_Coordinate = 9.9999e-06; // coordinates up to this magnitude are printed as 0
constexpr int Value_Width = 12;

void Write_Coordinate(double x) {
    if (std::abs(x) <= rd_Zero_Coordinate) {
        Files.Report.Put(fn_Format_Fixed(0.0, 12, 5, Files.Report.Decimal_Symbol()));
    } else {
        Write_Real_Value(x, Value_Width);
    }
}

}  // namespace

void Write_Bar_Positions() {
    const int n = S.Num_Bars_Work;
    if (n < 1) return;
    const bool b_US = S.i_Sect_Units == i_Sect_USCS;
    if (b_US || S.i_Sect_Units == i_Sect_SI) {
        Write_Text_Line("Reinforcing Bar Dimensions and Positions Used in Computations:");
        Write_Line_End();
        Write_Text_Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
        Write_Text_Line(b_US ? "    Number         inches         sq. in.        inches         inches  "
                             : "    Number         meters         sq. m.         meters         meters  ");
        Write_Text_Line("  ----------     ----------     ----------     ----------     ----------");
    }
    for (int i = 1; i <= n; ++i) {
        int w = 7;
        Write_Integer_Value(i, w);
        Write_Blanks(8);
        Write_Real_Value(S.rd_Bar_Dia_Work(i), Value_Width);
        Write_Blanks(3);
        Write_Real_Value(S.b_Bars_In_Circle_Work ? S.rd_Bar_Area_Single : S.rd_Bar_Area_Work(i), Value_Width);
        Write_Blanks(3);
        Write_Coordinate(S.rd_Bar_X_Work(i));
        Write_Blanks(3);
        Write_Coordinate(S.rd_Bar_Y_Work(i));
        Write_Line_End();
    }
    Write_Line_End();
    Write_Line_End();
    Write_Text_Line(S.b_Bars_In_Circle_Work ? "NOTE: The positions of the above rebars were computed by Ketra"
                                            : "NOTE: The positions of the above rebars were input by the user");
    Write_Line_End();
    if (n <= 1) return;

    const double s = S.rd_Min_Bar_Spacing;
    const int i = S.i_Min_Spacing_Bar_1;
    const int j = S.i_Min_Spacing_Bar_2;
    const char c_Dec = Files.Report.Decimal_Symbol();
    if (b_US) {
        Write_Text_Line("Minimum spacing between any two bars not equal to zero = " + fn_Format_Fixed(s, 6, 3, c_Dec) +
                        " inches");
    } else {
        Write_Text_Line("Minimum spacing between any two bars not equal to zero = " +
                        fn_Format_Fixed(rd_Millimetres_Per_Metre * s, 6, 2, c_Dec) + " millimeters");
    }
    Write_Text_Line("between bars " + fn_Format_Integer(i, 0) + " and " + fn_Format_Integer(j, 0) + ".");
    Write_Line_End();
    if (S.rd_Aggregate_Work != 0.0) {
        Write_Text_Line("Ratio of bar spacing to maximum aggregate size = " +
                        fn_Format_Fixed(s / S.rd_Aggregate_Work, 0, 2, c_Dec));
        Write_Line_End();
    }
}
