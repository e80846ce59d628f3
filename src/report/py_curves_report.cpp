// Printed p-y curves: report lines, table rows and plot records, and the
// report block of each criterion's curve. Depths print in ft or m, the pile
// width in in or mm, angles in degrees; the other values in analysis units.
#include "report/py_curves_report.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/plot_record.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "soil/py_units.h"

#include <cmath>

namespace {

constexpr int Value_Tab_Column = 56;             // column of the "= " of a value line
constexpr int Table_Field_Width = 12;            // characters of one field of a table row
constexpr int Table_Row_Indent = 2;              // blanks before the deflection field
constexpr int Table_Row_Gap = 6;                 // blanks between the two fields
constexpr double rd_Table_Zero_Limit = 1.0e-12;  // magnitudes below this print as zero
constexpr double rd_Fixed_Large_Limit = 99999999.99;  // above: scientific form
constexpr double rd_Fixed_No_Decimals_Limit = 99999.99999;  // above: no decimals
constexpr double rd_Fixed_Five_Decimals_Limit = 0.001;      // above: five decimals
constexpr double rd_Fixed_Eight_Decimals_Limit = 1.0e-5;    // at least this: eight decimals
constexpr double rd_Cycles_For_Cyclic_Title = 2.0;  // from this number of cycles the soft clay block says cyclic
constexpr int i_Layer_Output_Gap = 3;               // empty lines after the curves of a layer

std::string fn_Trim_Right(std::string_view c_Text) {
    const std::size_t i_Last = c_Text.find_last_not_of(' ');
    return i_Last == std::string_view::npos ? std::string() : std::string(c_Text.substr(0, i_Last + 1));
}

// The label followed by blanks up to the tab column and "= ".
void Put_Label(std::string_view c_Label) {
    Files.Report.Put(c_Label);
    const int i_Column = Files.Report.Next_Column();
    if (i_Column < Value_Tab_Column) Files.Report.Put(std::string(static_cast<std::size_t>(Value_Tab_Column - i_Column), ' '));
    Files.Report.Put("= ");
}

// The block of a sand curve (Reese, Cox and Koop, 1974).
void Write_Sand_Curve(int k, const PY_Printed_Curve& R) {
    const PY_Printed_Sand& V = R.Sand;
    const std::string c_Depth(S.c_Unit_Depth.Trimmed());
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    const std::string c_Line_Load(S.c_Unit_Line_Load.Trimmed());
    const int L = R.i_Layer;
    Write_PY_Title(S.b_Cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                              : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    Write_PY_Integer_Line("Soil Layer Number", L, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head", fn_Depth_for_Print(R.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3, c_Depth);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", fn_Depth_for_Print(V.z_e), 3, c_Depth);
    Write_PY_Value_Line("Ground slope angle", fn_Degrees(S.rd_Ground_Slope), 3, "degrees");
    Write_PY_Value_Line("Pile batter angle", fn_Degrees(S.rd_Pile_Batter), 3, "degrees");
    Write_PY_Value_Line("Effective slope angle", fn_Degrees(S.rd_Slope_Minus_Batter), 3, "degrees");
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile Diameter", R.b * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
    } else {
        Write_PY_Value_Line("Pile Diameter", R.b, 3, c_Length);
    }
    Write_PY_Value_Line("Angle of Friction", V.phi_deg, 3, "degrees");
    Write_PY_Value_Line("Average Effective Unit Weight",
                        fn_Is_SI_Run() ? V.gamma : V.gamma * Soil_Units::rd_pcf_per_pci, 3,
                        S.c_Unit_Weight.Trimmed());
    Write_PY_Value_Line("k_py", V.k, 3, S.c_Unit_Subgrade.Trimmed());
    Write_PY_Value_Line("K active", V.Ka, 3);
    Write_PY_Value_Line("K passive", V.Kp, 3);
    Write_PY_Value_Line("K0", V.K0, 3);
    Write_PY_Value_Line("Pst", V.Pst, 3, c_Line_Load);
    Write_PY_Value_Line("Psd", V.Psd, 3, c_Line_Load);
    Write_PY_Value_Line(V.Psd > V.Pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", V.Ps, 3,
                        c_Line_Load);
    Write_PY_Value_Line(S.b_Cyclic ? "A (cyclic)" : "A (static)", V.A, 4);
    Write_PY_Value_Line(S.b_Cyclic ? "B (cyclic)" : "B (static)", V.B, 4);
    Write_PY_Value_Line("C = Pm/(Ym^(1/n))", V.C, 4);
    Write_PY_Value_Line("n = Pm/(m Ym)", V.n, 4);
    Write_PY_Value_Line("m = (Pu-Pm)/(Yu-Ym)", V.m, 4);
    Write_PY_Value_Line("Yk = [c/(kx)]^(n/(n-1))", V.y_k, 4, c_Length);
    Write_PY_Value_Line("Pk", V.p_k, 3, c_Line_Load);
    Write_PY_Value_Line("Ym = b/60", V.y_m, 4, c_Length);
    Write_PY_Value_Line("Pm = B ps", V.p_m, 3, c_Line_Load);
    Write_PY_Value_Line("Yu = 3b/80", V.y_u, 4, c_Length);
    Write_PY_Value_Line("Pu = A Ps", V.p_u, 3, c_Line_Load);
    Write_PY_Value_Line("Maximum Es value", V.kx, 3, c_Line_Load + "/" + c_Length);
    Write_PY_Value_Line("p-multiplier", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier", R.y_Multiplier, 5);
    Write_Text_Line("");
    if (V.b_True_Depth) {
        Write_Text_Line("This layer is below one or more layers of rock. In this case, the layering ");
        Write_Text_Line("correction is not used and the true depth below the ground surface is used ");
        Write_Text_Line("when computing the p-y curve. ");
    } else {
        Write_Text_Line("This p-y curve is computed using the equivalent depth.");
    }
    Write_Text_Line("");
    if (V.i_Shape == 1) Write_Text_Line("This curve has the normal shape where Yk < Ym < Yu.");
    if (V.i_Shape == 2) Write_Text_Line("This curve has a tri-linear shape because Ym < Yk < Yu.");
    if (V.i_Shape == 3) Write_Text_Line("This curve has a bi-linear shape because Ym < Yu < Yk.");

    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for sand", "y(m),  p(kN/m),  for sand"));
    if (V.b_Default_k) {
        Write_Text_Line("");
        Write_Text_Line("The above p-y curve was computed using internal default values of k.");
    }
    Write_Text_Line("");
}

// The block of a soft clay curve (Matlock, 1970).
void Write_Soft_Clay_Curve(int k, const PY_Printed_Curve& R) {
    const PY_Printed_Soft_Clay& V = R.Soft_Clay;
    const bool b_Cyclic_Title = S.rd_Num_Cycles >= rd_Cycles_For_Cyclic_Title;
    Write_PY_Title(b_Cyclic_Title ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                                  : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Line_Load = fn_Unit_Text("lb/in", "kN/m");
    const int L = R.i_Layer;
    Write_PY_Integer_Line("Soil Layer Number        ", L, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head     ", fn_Depth_for_Print(R.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3, c_Depth);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", fn_Depth_for_Print(V.z_e), 3, c_Depth);
    Write_PY_Value_Line("Ground slope angle             ", fn_Degrees(S.rd_Ground_Slope), 3, "degrees");
    Write_PY_Value_Line("Pile batter angle              ", fn_Degrees(S.rd_Pile_Batter), 3, "degrees");
    Write_PY_Value_Line("Effective slope angle          ", fn_Degrees(S.rd_Slope_Minus_Batter), 3, "degrees");
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile diameter                  ", R.b * Soil_Units::rd_mm_per_m, 3, "mm");
    } else {
        Write_PY_Value_Line("Pile diameter                  ", R.b, 3, "in");
    }
    Write_PY_Value_Line("Average effective unit weight  ", V.gamma, 5, fn_Unit_Text("pci", "kN/m3"));
    if (!fn_Is_SI_Run()) {
        Write_PY_Value_Line("Average effective unit weight", V.gamma * Soil_Units::rd_pcf_per_pci, 3, "pcf");
    }
    Write_PY_Value_Line("Undrained cohesion             ", V.c, 3, fn_Unit_Text("psi", "kPa"));
    if (!fn_Is_SI_Run()) {
        Write_PY_Value_Line("Undrained cohesion           ", V.c * Soil_Units::rd_psf_per_psi, 3, "psf");
    }
    Write_PY_Value_Line("Epsilon_50               ", V.eps50, 4);
    Write_PY_Value_Line("J (default value)              ", V.J, 4);
    Write_PY_Value_Line("Transition depth Xr          ", fn_Depth_for_Print(V.Xr), 3, c_Depth);
    Write_PY_Value_Line("Static pu_s for flat ground    ", V.pu_s, 3, c_Line_Load);
    Write_PY_Value_Line("Static pu_d for flat ground    ", V.pu_d, 3, c_Line_Load);
    Write_PY_Value_Line("y_50                           ", V.y50, 5, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("p-multiplier                   ", R.p_Multiplier, 3);
    Write_PY_Value_Line("y-multiplier                   ", R.y_Multiplier, 3);
    if (b_Cyclic_Title) {
        Write_PY_Value_Line("Number of cycles of loading  ", std::trunc(S.rd_Num_Cycles), 0, "cycles");
    }
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Value_Line("Positive-y Sloping Ground Factor", V.F_Positive, 3);
    Write_PY_Value_Line("Negative-y Sloping Ground Factor", V.F_Negative, 3);
    Write_PY_Value_Line("Sloping Ground Factor", V.F, 3);
    Write_PY_Value_Line("Positive-y, static pu           ", V.pu, 3, c_Line_Load);
    if (b_Cyclic_Title) Write_PY_Value_Line("Positive-y, cyclic pu        ", V.p3, 3, c_Line_Load);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Curve_Points(R.Points,
                          fn_Unit_Text("y(in), p(lb/in), for soft clay", "y(m),  p(kN/m),  for soft clay"));
}

// The block of an elastic subgrade curve.
void Write_Elastic_Subgrade_Curve(int k, const PY_Printed_Curve& R) {
    constexpr int i_Layer_Number_Width = 10;  // columns of the printed layer number
    const int L = R.i_Layer;
    Write_PY_Title("p-y Curve for Elastic Subgrade");
    Write_PY_Integer_Line("Soil Layer Number            ", L, i_Layer_Number_Width);
    const std::string c_L = std::to_string(L);
    const std::string_view c_Depth_Unit = fn_Unit_Text("ft", "m");
    Write_PY_Value_Line(fn_Is_SI_Run() ? "Depth of top of Layer " + c_L + " below pile head"
                                       : "Depth of top of Layer " + c_L + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth_Unit);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(R.x), 3, c_Depth_Unit);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(R.z), 3, c_Depth_Unit);
    Write_PY_Value_Line("Pile diameter              ", R.b, 3, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("Elastic subgrade modulus   ", R.Elastic_Subgrade.k, 3, fn_Unit_Text("pci", "kN/m3"));
    Write_PY_Value_Line("p-multiplier               ", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier               ", R.y_Multiplier, 5);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
                                 "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for elastic subgrade",
                                                 "y(m),  p(kN/m),  for elastic subgrade"));
}

}  // namespace

void Write_PY_Title(std::string_view c_Title) {
    Files.Report.Empty_Lines(2);
    Files.Report.Line(c_Title);
    Files.Report.End_Line();
}

void Write_PY_Value_Line(std::string_view c_Label, double rd_Value, int d, std::string_view c_Unit, int w) {
    Put_Label(c_Label);
    Files.Report.Put(fn_Format_Fixed(rd_Value, w, d, Files.Report.Decimal_Symbol()));
    const std::string c_Trimmed = fn_Trim_Right(c_Unit);
    if (!c_Trimmed.empty()) Files.Report.Put(" " + c_Trimmed);
    Files.Report.End_Line();
}

void Write_PY_Integer_Line(std::string_view c_Label, int i_Value, int w) {
    Put_Label(c_Label);
    Files.Report.Put(fn_Format_Integer(i_Value, w));
    Files.Report.End_Line();
}

void Write_PY_Table_Heading(int i_Units) {
    if (i_Units == 1) {
        Files.Report.End_Line();
        Files.Report.Line("   y, inches         p, lbs/in   ");
    } else if (i_Units == 2) {
        Files.Report.End_Line();
        Files.Report.Line("   y, meters          p, kN/m    ");
    }
    Files.Report.Line("---------------   ---------------");
}

std::string fn_PY_Table_Field(double v, char c_Decimal) {
    if (std::isnan(v)) return "Not-a-Number";
    double a = std::abs(v);
    if (a < rd_Table_Zero_Limit) {
        v = 0.0;
        a = 0.0;
    }
    if (a == 0.0) return " " + fn_Format_Fixed(0.0, 11, 5, c_Decimal);
    if (a > rd_Fixed_Large_Limit) return fn_Format_Scientific(v, Table_Field_Width, 5, c_Decimal);
    if (a > rd_Fixed_No_Decimals_Limit) return " " + fn_Format_Fixed(v, 11, 0, c_Decimal);
    if (a > rd_Fixed_Five_Decimals_Limit) return " " + fn_Format_Fixed(v, 11, 5, c_Decimal);
    if (a >= rd_Fixed_Eight_Decimals_Limit) return " " + fn_Format_Fixed(v, 11, 8, c_Decimal);
    return fn_Format_Scientific(v, Table_Field_Width, 5, c_Decimal);
}

void Write_PY_Table_Row(double y, double p) {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    Files.Report.Put(std::string(Table_Row_Indent, ' '));
    Files.Report.Put(fn_PY_Table_Field(y, c_Decimal));
    Files.Report.Put(std::string(Table_Row_Gap, ' '));
    Files.Report.Put(fn_PY_Table_Field(p, c_Decimal));
    Files.Report.End_Line();
}

void Write_PY_Line_7(int k, double rd_Depth, std::string_view c_Label) {
    Write_Plot_Record(fn_Plot_ES15_7(rd_Depth) + fn_Plot_I5(Num_Printed_PY_Points),
                      std::string(c_Label) + fn_Format_Integer(k, 0));
}

void Write_PY_Line_8(int j, double y, double p, std::string_view c_Words) {
    Write_Plot_Record(fn_Plot_ES15_7(y) + fn_Plot_ES15_7(p),
                      "Line 8(" + fn_Format_Integer(j, 0) + "): " + std::string(c_Words));
}

void Write_PY_Curve_Points(const PY_Printed_Points& Points, std::string_view c_Line8_Words) {
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        const PY_Printed_Point& P = Points[static_cast<std::size_t>(j - 1)];
        Write_PY_Table_Row(P.y, P.p);
        Write_PY_Line_8(j, P.y, P.p, c_Line8_Words);
    }
}

void Write_PY_Output_Depths_Heading() {
    Write_Plot_Record(fn_Plot_I5(S.Num_PY_Output_Depths), "Line 6 : number of output p-y curves");
    Files.Message.End_Line();
    Files.Message.Line("Computing p-y curves for output at user-specified depths.");
    Write_Section_Title("p-y Curves Reported for Specified Depths");
}

void Write_Printed_PY_Curve(int k) {
    const PY_Printed_Curve& R = S.PY_Printed(k);
    switch (R.Form) {
        case PY_Printed_Form::Sand: Write_Sand_Curve(k, R); break;
        case PY_Printed_Form::Soft_Clay: Write_Soft_Clay_Curve(k, R); break;
        case PY_Printed_Form::Elastic_Subgrade: Write_Elastic_Subgrade_Curve(k, R); break;
        case PY_Printed_Form::None: break;
    }
}

void Write_PY_Output_Layer_End() { Files.Report.Empty_Lines(i_Layer_Output_Gap); }
