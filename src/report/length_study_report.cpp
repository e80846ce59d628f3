// Report section and plot records of the pile-length study: pile length,
// head deflection and the largest moment and shear of every recorded trial.
#include "report/length_study_report.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/plot_record.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/unit_factors.h"

#include <string>

namespace {
// The length column is narrower than the three value columns, so each row is 11 + 3 × 14 = 53
// characters, matching the dashed line.
constexpr int Length_Width = 11;
constexpr int Value_Width = 14;
constexpr int Head_Value_Width = 15;

// Stored lengths are in inches for USCS: 480 in is shown as 40 ft. SI lengths pass through
// unchanged. The plot records below use the stored value.
double fn_Length_Shown(double x) { return S.IUNITS == i_USCS ? x / rd_Inches_Per_Foot : x; }

// What v1 and v2 mean depends on the load type. v1 is a shear for types 1 to 3 and a deflection
// for types 4 and 5. v2 is a moment for types 1 and 4, a slope for 2 and 5, and a rotational
// restraint for 3. All four texts are built first and each case picks two; an unknown type writes
// nothing.
void Write_Head_Condition(int L) {
    Text_Out& R = Files.Report;
    const char d = R.Decimal_Symbol();
    const std::string F(S.c_Unit_Force.Trimmed());
    const std::string D(S.c_Unit_Length.Trimmed());
    const std::string c_Moment_Unit = D + "-" + F;
    const double v1 = S.rd_Load_Cond1(L);
    const double v2 = S.rd_Load_Cond2(L);
    // Forces and moments are shown with 0 decimals and deflections and slopes with 5; the
    // restraint uses scientific form with 7.
    const std::string c_Shear = "Shear      = " + fn_Format_Fixed(v1, Head_Value_Width, 0, d) + " " + F;
    const std::string c_Deflection = "Deflection = " + fn_Format_Fixed(v1, Head_Value_Width, 5, d) + " " + D;
    const std::string c_Moment = "Moment     = " + fn_Format_Fixed(v2, Head_Value_Width, 0, d) + " " + c_Moment_Unit;
    const std::string c_Slope = "Slope      = " + fn_Format_Fixed(v2, Head_Value_Width, 5, d);
    auto block = [&](std::string_view c_Heading, const std::string& a, const std::string& b) {
        R.Line(c_Heading);
        R.End_Line();
        R.Line(a);
        R.Line(b);
        R.Line("Axial Load = " + fn_Format_Fixed(S.rd_Load_Axial(L), Head_Value_Width, 0, d) + " " + F);
    };
    switch (S.i_Load_Type(L)) {
        case 1: block("Boundary Condition Type 1, Shear and Moment", c_Shear, c_Moment); break;
        case 2: block("Boundary Condition Type 2, Shear and Slope", c_Shear, c_Slope); break;
        case 3:
            block("Boundary Condition Type 3, Shear and Rotational Restraint", c_Shear,
                  "Rot. Rest. = " + fn_Format_Scientific(v2, Head_Value_Width, 7, d) + " " + c_Moment_Unit + "/Radian");
            break;
        case 4: block("Boundary Condition Type 4, Deflection and Moment", c_Deflection, c_Moment); break;
        case 5: block("Boundary Condition Type 5, Deflection and Slope", c_Deflection, c_Slope); break;
        default: break;
    }
}
}  // namespace

void Write_Ytop_vs_Length_Results(int L) {
    Text_Out& R = Files.Report;
    const std::string c_Case = fn_Format_Integer(L, 0);
    // The number of recorded trials selects between the table and the no-success text, and it also
    // sets which plot records are written.
    const int n = S.Num_LS_Points;
    R.Empty_Lines(2);
    R.Line(std::string(80, '-'));
    R.Line(std::string(12, ' ') + "Pile-head Deflection vs. Pile Length for Load Case " + c_Case);
    R.Line(std::string(80, '-'));
    R.End_Line();
    Write_Head_Condition(L);
    if (n >= 1) {
        R.Empty_Lines(2);
        R.Line("    Pile       Pile Head       Maximum       Maximum");
        R.Line("   Length      Deflection      Moment         Shear ");
        R.Line(S.IUNITS == i_USCS ? "    feet         inches        ln-lbs          lbs "
                                  : "   meters        meters         kN-m           kN  ");
        R.Line("------------  ------------  ------------  ------------");
        for (int j = 1; j <= n; ++j) {
            // Only the length is converted for display; deflection, moment and shear are written
            // as stored.
            Write_Real_Value(fn_Length_Shown(S.rd_LS_Length(j)), Length_Width);
            Write_Real_Value(S.rd_LS_Y_Top(j), Value_Width);
            Write_Real_Value(S.rd_LS_M_Max(j), Value_Width);
            Write_Real_Value(S.rd_LS_V_Max(j), Value_Width);
            Write_Line_End();
        }
    } else {
        // With no recorded trial, the text below stands in place of the table.
        R.Empty_Lines(2);
        R.Line("No computations for top deflection vs. pile length were successful for this load case.");
        R.End_Line();
        R.Line("Results of last two iterations:");
        R.End_Line();
        // A series that ends at a trial that does not converge is otherwise
        // reported by its points alone; with no point recorded, the length
        // of that trial is the one result there is.
        if (S.b_LS_Series_Ended) {
            // This appears only when the series was ended by a trial that did not converge; the
            // failed length is converted like the table lengths.
            R.End_Line();
            R.Put("The analysis of the pile shortened to ");
            Write_Real_Value(fn_Length_Shown(S.rd_LS_Failed_Length), Value_Width);
            R.Line(S.IUNITS == i_USCS ? " ft did not converge;" : " m did not converge;");
            R.Line("shorter piles were not analysed.");
            R.End_Line();
        }
    }
    if (n >= 1) {
        Write_Plot_Record(fn_Plot_I5(n), "Line 11a: Num. points on Ytop vs. pile length curve for load case " + c_Case);
        for (int j = 1; j <= n; ++j) {
            Write_Plot_Record(fn_Plot_ES15_7(S.rd_LS_Length(j)) + fn_Plot_ES15_7(S.rd_LS_Y_Top(j)) +
                                  fn_Plot_ES15_7(S.rd_LS_M_Max(j)) + fn_Plot_ES15_7(S.rd_LS_V_Max(j)),
                              S.IUNITS == i_USCS
                                  ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                                  : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
        }
    } else {
        Write_Plot_Record(fn_Plot_I5(0), "Line 11b: Num. points on Ytop vs. pile length curve for load case " + c_Case);
    }
}
