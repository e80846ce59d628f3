// Report section and plot records of the pile buckling study: the head
// condition of the trials, the table of recorded trials, the hyperbolic fit
// of thrust against head deflection and the capacity after its limits.
#include "report/pile_buckling_report.h"

#include "base/analysis_state.h"
#include "base/messages/iteration_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/plot_record.h"
#include "base/report_line.h"
#include "base/run_files.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Every real in the trial table, the capacity lines and the labelled lines shares this width, so
// the columns line up.
constexpr int Value_Width = 12;     // every real of the section
constexpr int Trial_Width = 8;      // trial number of the table
// The same "= " column as the options echo, so value lines align across sections.
constexpr int Label_Column = 56;    // column of "= " on the value lines
constexpr int Head_Value_Width = 15;

// Joins the trimmed length and force names with a hyphen, length first.
std::string fn_Moment_Unit() {
    return std::string(S.c_Unit_Length.Trimmed()) + "-" + std::string(S.c_Unit_Force.Trimmed());
}

// "label", blanks to column 56, "= ", the value, a blank and the unit.
void Write_Labelled_Value(std::string_view c_Label, double x, std::string_view c_Unit) {
    Text_Out& R = Files.Report;
    R.Put(c_Label);
    // std::max clamps the count at zero for a label at or past the column; a negative count
    // converted to size_t would ask for a huge string.
    R.Put(std::string(static_cast<std::size_t>(std::max(0, Label_Column - R.Next_Column())), ' '));
    R.Put("= ");
    Write_Real_Value(x, Value_Width);
    // An empty unit ends the line with no trailing blank; the R-squared line uses this.
    if (c_Unit.empty()) {
        Write_Line_End();
    } else {
        R.Line(" " + std::string(c_Unit));
    }
}

void Write_Head_Condition() {
    Text_Out& R = Files.Report;
    const char d = R.Decimal_Symbol();
    const std::string F(S.c_Unit_Force.Trimmed());
    // The shear line is the same for all three conditions, so it is built once, with no decimals.
    const std::string c_Shear = "Shear      = " + fn_Format_Fixed(S.rd_Buckling_V, Head_Value_Width, 0, d) + " " + F;
    // A fixity code other than 0, 1 or 2 writes nothing, not even the condition heading.
    switch (S.i_Buckling_Fixity) {
        case 0:
            R.Line("Pile-head Condition 0, Shear Force and Moment");
            R.End_Line();
            R.Line(c_Shear);
            R.Line("Moment     = " + fn_Format_Fixed(S.rd_Buckling_M, Head_Value_Width, 0, d) + " " + fn_Moment_Unit());
            break;
        case 1:
            R.Line("Pile-head Condition 1, Shear Force and Pile-head Slope");
            R.End_Line();
            R.Line(c_Shear);
            // The slope is printed without a unit, with 5 decimals.
            R.Line("Slope      = " + fn_Format_Fixed(S.rd_Buckling_S, Head_Value_Width, 5, d));
            break;
        case 2:
            R.Line("Pile-head Condition 2, Shear Force and Rotational Restraint");
            R.End_Line();
            R.Line(c_Shear);
            R.Line("Rot. Rest. = " + fn_Format_Scientific(S.rd_Buckling_R, Head_Value_Width, 7, d) + " " +
                   fn_Moment_Unit() + "/Radian");
            break;
        default: break;
    }
}

void Write_Trial_Table() {
    Text_Out& R = Files.Report;
    R.Empty_Lines(2);
    R.Line("   Trial          Axial        Pile Head        Maximum        Maximum  ");
    R.Line("   Thrust         Thrust       Deflection       Moment          Shear   ");
    R.Line(S.IUNITS == i_USCS ? "   Number           lbs          inches         in-lbs           lbs    "
                              : "   Number           kN           meters          kN-m            kN     ");
    R.Line("------------   ------------   ------------   ------------   ------------");
    // The table lists Num_Buckling_Points trials, while the fit and the plot records use
    // Num_Buckling_Fit_Points.
    for (int j = 1; j <= S.Num_Buckling_Points; ++j) {
        int w = Trial_Width;
        Write_Integer_Value(j, w);
        // Each column takes 15 characters: an 8-wide number plus 7 blanks, or 3 blanks plus a
        // 12-wide real. This matches the rule's 12 dashes and 3 blanks.
        Write_Blanks(7);
        Write_Real_Value(S.rd_BK_Thrust(j), Value_Width);
        Write_Blanks(3);
        Write_Real_Value(S.rd_BK_Y_Top(j), Value_Width);
        Write_Blanks(3);
        Write_Real_Value(S.rd_BK_M_Max(j), Value_Width);
        Write_Blanks(3);
        Write_Real_Value(S.rd_BK_V_Max(j), Value_Width);
        Write_Line_End();
    }
}

// The largest moment against the nominal moment capacity of section 1 at
// the first thrust level, when the section analysis has computed it.
void Write_Moment_Share() {
    // Sections of elastic type or above get neither the share line nor the not-available note.
    if (S.Section(1).i_Section_Type >= i_Type_Elastic) return;
    Text_Out& R = Files.Report;
    const double rd_Mn = S.Mn_Table(1, 1);
    R.End_Line();
    // !(rd_Mn != 0.0) holds for zero and for NaN, so either value gives the note instead of a
    // division.
    if (!S.b_Buckling_Structural_Limit_Known || !(rd_Mn != 0.0)) {
        R.Line("The plastic moment capacity of pile section 1 is not available: the section analysis was not run.");
        R.End_Line();
        return;
    }
    // The maximum is taken over signed moments, and abs is applied only to the ratio. With trial
    // moments 150 and 300 and Mn 1000, the line reads 30.00%.
    double rd_M_Greatest = S.rd_BK_M_Max(1);
    for (int j = 2; j <= S.Num_Buckling_Points; ++j) rd_M_Greatest = std::max(rd_M_Greatest, S.rd_BK_M_Max(j));
    R.Line("Maximum moment is " + fn_Format_Fixed(std::abs(rd_M_Greatest * 100.0 / rd_Mn), 6, 2, R.Decimal_Symbol()) +
           "% of the plastic moment capacity of pile section 1");
    R.End_Line();
}

// The fit lines stand whether or not a fit was made: without one (fewer
// than three trials of one sign, or deflections that give no slope) the
// estimate is 0, a = 0, b = 1.0 and R-squared 0. The capacity after its
// limits is stated by the limiting lines and the plot record "Line 17a".
void Write_Fit_And_Capacity() {
    Text_Out& R = Files.Report;
    const std::string F(S.c_Unit_Force.Trimmed());
    // The maximum-thrust line reads trial n, the last fitted trial, not the last row of the table.
    const int n = S.Num_Buckling_Fit_Points;
    R.Empty_Lines(2);
    R.Line("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
    R.End_Line();
    R.Put("Pile buckling capacity estimated from hyperbolic curve = ");
    Write_Real_Value(S.rd_Buckling_Fit_Capacity, Value_Width);
    R.Line(" " + F);
    Write_Labelled_Value("Maximum axial thrust from analysis", S.rd_BK_Thrust(n), F);
    // This is the same condition under which Write_Moment_Share printed its not-available note, so
    // both notes appear together.
    if (!S.b_Buckling_Structural_Limit_Known && S.Section(1).i_Section_Type < i_Type_Elastic) {
        R.End_Line();
        R.Line("The axial structural capacity of the pile is not available (the section analysis was not run):");
        R.Line("the maximum compression load stands in for it.");
    }
    // Exact equality: the limiting lines appear only when the capacity holds that very value. When
    // the used load equals the last fitted thrust, both notes print.
    if (S.rd_Buckling_Capacity == S.rd_Buckling_Max_Q_Used) {
        R.End_Line();
        R.Line("Axial Buckling capacity is limited by the axial structural capacity of the ");
        R.Line("pile.");
        R.End_Line();
    }
    if (S.rd_Buckling_Capacity == S.rd_BK_Thrust(n)) {
        R.End_Line();
        R.Line("Axial Buckling capacity is limited by the peak axial thrust reached in the ");
        R.Line("buckling analysis.");
        R.End_Line();
    }
    Write_Labelled_Value("Fitting parameter a (slope)", S.rd_Buckling_Fit_A, F);
    Write_Labelled_Value("Fitting parameter b (intercept)", S.rd_Buckling_Fit_B, F);
    // y(1) is the head deflection of trial 1; the fit measures deflections from it, as the title's
    // [y-y(1)] shows.
    Write_Labelled_Value("Lateral pile deflection at zero axial thrust, y(1)", S.rd_BK_Y_Top(1),
                         S.c_Unit_Length.Trimmed());
    // The empty unit ends the line directly after the value.
    Write_Labelled_Value("R-squared for fitted curve", S.rd_Buckling_Fit_R2, "");
    R.End_Line();
}

void Write_Buckling_Note() {
    Text_Out& R = Files.Report;
    for (std::string_view c : {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
                               "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
                               "conditions. It is recommended that all analyses of pile buckling be performed ",
                               "using the maximum pile-head loads expected for the structure in order to compute",
                               "the most conservative estimate of pile buckling capacity."}) {
        R.Line(c);
    }
    R.End_Line();
    for (std::string_view c : {"The pile buckling capacity estimated from the hyperbolic curve fitting method ",
                               "usually over-estimates the pile buckling capacity for nonlinear piles because ",
                               "buckling capacity may be controlled by the development of a plastic hinge in ",
                               "the pile. Please check the magnitude of maximum moment developed in the pile ",
                               "and compare the value to the plastic moment capacity for the pile. If the ",
                               "values are close, report the buckling capacity as the last computed value of ",
                               "axial thrust for which a solution was reported. "}) {
        R.Line(c);
    }
    R.End_Line();
}

void Plot_Buckling_Records() {
    const bool b_US = S.IUNITS == i_USCS;
    const int n = S.Num_Buckling_Fit_Points;
    Write_Plot_Record(fn_Plot_I5(n) + fn_Plot_ES15_7(S.rd_Buckling_Capacity) + fn_Plot_ES15_7(S.rd_Buckling_Fit_A) +
                          fn_Plot_ES15_7(S.rd_Buckling_Fit_B),
                      b_US ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                           : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
    for (int j = 1; j <= n; ++j) {
        Write_Plot_Record(fn_Plot_ES15_7(S.rd_BK_Thrust(j)) + fn_Plot_ES15_7(S.rd_BK_Y_Top(j)) +
                              fn_Plot_ES15_7(S.rd_BK_M_Max(j)) + fn_Plot_ES15_7(S.rd_BK_V_Max(j)),
                          b_US ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                               : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
    }
}
}  // namespace

void Write_Pile_Buckling_Report() {
    Text_Out& R = Files.Report;
    const std::string F(S.c_Unit_Force.Trimmed());
    // The warning is written before the section title, so it appears above the section in the
    // report.
    if (S.b_Buckling_Max_Q_Reduced) {
        R.Empty_Lines(3);
        R.Line("WARNING:  The maximum compression loading specified for the pile buckling ");
        R.Line("          analysis exceeds the structural capacity of the pile. The maximum ");
        R.Line("          compression loading has been reduced to the axial compression ");
        R.Line("          capacity of the pile.");
        R.End_Line();
    }
    Write_Section_Title("Results of Pile Buckling Analysis");
    R.Put("Maximum Compression Loading for Pile Buckling Analysis = ");
    // This is the load used after any reduction, not the load that was specified.
    Write_Real_Value(S.rd_Buckling_Max_Q_Used, Value_Width);
    R.Line(" " + F);
    R.End_Line();
    Write_Head_Condition();
    if (S.Num_Buckling_Points < 1) {
        Raise_Run_Error(Message_Route::Report, Iteration_Message::No_Buckling_Trial);
        Write_Plot_Record(fn_Plot_I5(0) + fn_Plot_ES15_7(0.0) + fn_Plot_ES15_7(0.0),
                          "Line 18: Number of buckling points computed, Vtop, Mtop");
        return;
    }
    // The plot records come last, after all the report text of the section.
    Write_Trial_Table();
    Write_Moment_Share();
    Write_Fit_And_Capacity();
    Write_Buckling_Note();
    Plot_Buckling_Records();
}
