// The program options section of the report. The options are listed under
// five headings as the OPTIONS section set them, the convergence tolerance as
// read; a note states the default that replaced a negative tolerance (1e-6 in
// or the same length in metres, applied when the input was read).
#include "report/options_echo.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The longest label passed to Write_Option_Value below has 54 characters (the printing increment
// line), so every label ends left of this column and each "= " lines up.
constexpr int i_Value_Column = 56;  // column of "= " on the option lines

// Continues the open line with blanks up to the column (Tc of the layouts).
void Tab_To(int i_Column) { Write_Blanks(i_Column - Files.Report.Next_Column()); }

// The label, "= " in column 56 and the value field; ends the line.
void Write_Option_Value(std::string_view c_Label, std::string_view c_Field) {
    // The label must start a fresh line, because Tab_To measures the blanks from the current
    // column of the open report line.
    Files.Report.Put(c_Label);
    // Tab_To hands Write_Blanks the column difference; a label that reached past this column would
    // give a zero or negative count.
    Tab_To(i_Value_Column);
    Files.Report.Put("= ");
    // Line writes the field and closes the line, so each call gives one complete option line.
    Files.Report.Line(c_Field);
}

}  // namespace

// The number of load cycles cut toward zero; a count beyond the integer
// range is held at its end (a not-a-number gives 0).
int fn_Cycles_As_Integer(double rd_Cycles) {
    // The NaN test must come first: every comparison with NaN is false, so a NaN would reach the
    // cast below, which is undefined for it.
    if (std::isnan(rd_Cycles)) return 0;
    // The limits are compared as doubles, so a count such as 3e9 is caught before the cast, which
    // is undefined for values outside the int range.
    constexpr double rd_Int_Max = std::numeric_limits<int>::max();
    constexpr double rd_Int_Min = std::numeric_limits<int>::min();
    if (rd_Cycles >= rd_Int_Max) return std::numeric_limits<int>::max();
    if (rd_Cycles <= rd_Int_Min) return std::numeric_limits<int>::min();
    // The cast truncates toward zero: 12.9 gives 12 and -0.7 gives 0.
    return static_cast<int>(rd_Cycles);
}

// Reads the run state S and writes report lines only. The analysis-control, loading and
// print-detail blocks are left out of an EI-only run.
void Write_Program_Options() {
    // When b_UseLRFD is set as well, the computational options list both the LRFD line and the
    // EI-only line.
    const bool b_EI_Only = S.i_Analysis_Type == i_EI_Only;
    // The decimal symbol is read once, so every real field below follows the report's point or
    // comma setting.
    const char c_Decimal = Files.Report.Decimal_Symbol();
    // The trimmed length unit follows the tolerance and deflection fields.
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    Text_Out& R = Files.Report;

    Write_Section_Title("Program Options and Settings");
    R.Line("Computational Options:");
    // The conventional line is written only when neither LRFD nor EI-only is set.
    if (!S.b_UseLRFD && !b_EI_Only) R.Line(" - Use unfactored loads in computations (conventional analysis)");
    if (S.b_UseLRFD) R.Line(" - Use Load and Resistance Factors (LRFD) in computations");
    if (b_EI_Only) R.Line(" - Compute nonlinear bending properties of pile only");

    R.Line("Engineering Units Used for Data Input and Computations:");
    // A unit code other than USCS or SI writes neither a unit line nor the blank line.
    if (S.IUNITS == i_USCS) {
        R.Line(" - US Customary System Units (pounds, feet, inches)");
        R.End_Line();
    } else if (S.IUNITS == i_SI) {
        R.Line(" - International System Units (kilonewtons, meters, millimeters)");
        R.End_Line();
    }

    if (!b_EI_Only) {
        R.Line("Analysis Control Options:");
        Write_Option_Value(" - Maximum number of iterations allowed", fn_Format_Integer(S.IterationsLimit, 12));
        // The tolerance is echoed as given, so a negative input shows here as negative, while the
        // note at the end states the default.
        Write_Option_Value(" - Deflection tolerance for convergence",
                           fn_Format_Scientific(S.rd_Given_Convergence_Tolerance, 12, 4, c_Decimal) + " " + c_Length);
        Write_Option_Value(" - Maximum allowable deflection",
                           fn_Format_Fixed(S.MaxDeflectionLimit, 12, 4, c_Decimal) + " " + c_Length);
        Write_Option_Value(" - Number of pile increments", fn_Format_Integer(S.NumberPileIncrements, 12));
        R.End_Line();

        R.Line("Loading Type and Number of Cycles of Loading:");
        // Each branch writes two lines: the cyclic branch its count line, the static branch a
        // blank line.
        if (S.b_Cyclic) {
            R.Line(" - Cyclic loading specified");
            Write_Option_Value(" - Number of cycles of loading",
                               fn_Format_Integer(fn_Cycles_As_Integer(S.rd_Num_Cycles), 12) + " cycles ");
        } else {
            R.Line(" - Static loading specified");
            R.End_Line();
        }

        R.Line(S.b_UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                                  : " - Use of p-y modification factors for p-y curves not selected");
        // The one-load and multiple-load flags are tested independently: both set gives both
        // lines, and neither set gives the "No distributed" line.
        if (S.b_UseDistributedLoading_ONE) {
            R.Line(" - Analysis includes loading by one distributed lateral load acting on pile");
        }
        if (S.b_UseDistributedLoading_ALL) {
            R.Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
        }
        if (!S.b_UseDistributedLoading_ONE && !S.b_UseDistributedLoading_ALL) {
            R.Line(" - No distributed lateral loads are entered");
        }
        if (S.b_UseSoilMovement_ONE) {
            R.Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
        }
        if (S.b_UseSoilMovement_ALL) {
            R.Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
        }
        if (!S.b_UseSoilMovement_ONE && !S.b_UseSoilMovement_ALL) {
            R.Line(" - Loading by lateral soil movements acting on pile not selected");
        }
        R.Line(S.b_UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                               : " - Input of shear resistance at the pile tip not selected");
        R.Line(S.b_ComputeKmatrix ? " - Compute pile-head foundation stiffness matrix  "
                                  : " - Computation of pile-head foundation stiffness matrix not selected");
        R.Line(S.b_ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                   : " - Push-over analysis of pile not selected");
        R.Line(S.b_ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                       : " - Buckling analysis of pile not selected");
        R.End_Line();
    }

    R.Line("Output Options:");
    // Any mode other than exactly "COMMA" reports decimal points.
    R.Line(S.c_Decimal_Mode == "COMMA" ? " - Output files use decimal commas to denote decimal symbols."
                                       : " - Output files use decimal points to denote decimal symbols.");
    if (!b_EI_Only) {
        if (S.b_PrintSummaryOnly) {
            R.Line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
            R.Line("   and maximum shear force in output report file.");
        } else {
            R.Line(" - Values of pile-head deflection, bending moment, shear force, and ");
            R.Line("   soil reaction are printed for full length of pile.");
            Write_Option_Value(" - Printing Increment (nodal spacing of output points)",
                               fn_Format_Integer(S.i_Print_Increment, 0));
        }
        R.Line(S.b_PrintPYCurves ? " - p-y curves computed and reported at user-specified depths"
                                      : " - No p-y curves to be computed and reported for user-specified depths");
    }
    // The narrow or wide line is written for every run type, EI-only included.
    if (S.b_NarrowReport) {
        R.Line(" - Print using narrow report formats");
        R.Line("   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        R.Line(" - Print using wide report formats");
    }

    // A negative tolerance asked for the default; the note states the value
    // that the load cases use. A tolerance of 0 is kept.
    if (S.rd_Given_Convergence_Tolerance < 0.0) {
        // The SI note is written for every unit code other than USCS, unlike the unit block above,
        // which tests for SI explicitly.
        if (S.IUNITS == i_USCS) {
            R.Line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
        } else {
            R.Line("(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)");
        }
        R.End_Line();
    }
    // Three empty lines separate this section from the next one.
    R.Empty_Lines(3);
}
