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

// The block of an API sand curve (API RP 2A).
void Write_API_Sand_Curve(int k, const PY_Printed_Curve& R) {
    const PY_Printed_API_Sand& V = R.API_Sand;
    const std::string c_Depth(S.c_Unit_Depth.Trimmed());
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    const std::string c_Line_Load(S.c_Unit_Line_Load.Trimmed());
    const int L = R.i_Layer;
    Write_PY_Title(S.b_Cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                              : "p-y Curve Computed Using API Sand Criteria for Static Loading");
    Write_PY_Integer_Line("Soil Layer Number", L, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Depth of p-y curve below pile head", R.x, 3, c_Length);
        Write_PY_Value_Line("Depth of p-y curve below ground surface", R.z, 3, c_Length);
        Write_PY_Value_Line("Equivalent depth of p-y curve below ground surface", V.z_e, 3, c_Length);
        Write_PY_Value_Line("Pile diameter", R.b * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
        Write_PY_Value_Line("Average effective unit weight", V.gamma, 5, S.c_Unit_Subgrade.Trimmed());
    } else {
        Write_PY_Value_Line("Depth of p-y curve below pile head", fn_Depth_for_Print(R.x), 3, c_Depth);
        Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3, c_Depth);
        Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", fn_Depth_for_Print(V.z_e), 3, c_Depth);
        Write_PY_Value_Line("Pile diameter", R.b, 3, c_Length);
        Write_PY_Value_Line("Average effective unit weight", V.gamma * Soil_Units::rd_pcf_per_pci, 3,
                            S.c_Unit_Weight.Trimmed());
    }
    Write_PY_Value_Line("Ground slope angle", fn_Degrees(S.rd_Ground_Slope), 3, "degrees");
    Write_PY_Value_Line("Pile batter angle", fn_Degrees(S.rd_Pile_Batter), 3, "degrees");
    Write_PY_Value_Line("Effective slope angle", fn_Degrees(S.rd_Slope_Minus_Batter), 3, "degrees");
    Write_PY_Value_Line("Angle of friction", V.phi_deg, 3, "degrees");
    Write_PY_Value_Line("A", V.A, 5);
    Write_PY_Value_Line("k_py", V.k, 3, S.c_Unit_Subgrade.Trimmed());
    Write_PY_Value_Line("C1", V.C1, 5);
    Write_PY_Value_Line("C2", V.C2, 5);
    Write_PY_Value_Line("C3", V.C3, 5);
    Write_PY_Value_Line("Pus", V.Pus, 3, c_Line_Load);
    Write_PY_Value_Line("Pud", V.Pud, 3, c_Line_Load);
    Write_PY_Value_Line("Pu", V.pu, 3, c_Line_Load);
    Write_PY_Value_Line("p-multiplier", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier", R.y_Multiplier, 5);
    Write_Text_Line("");
    if (V.b_True_Depth) {
        Write_Text_Line("This layer is below one or more layers of rock. In this case, the ");
        Write_Text_Line("layering correction is not used and the true depth below the ground ");
        Write_Text_Line("surface is used when computing the p-y curve. ");
    } else {
        Write_Text_Line("This p-y curve is computed using the equivalent depth.");
    }
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for API sand", "y(m),  p(kN/m),  for API sand"));
    if (V.b_Default_k) {
        Write_Text_Line("");
        Write_Text_Line("The above p-y curve was computed using the internal default value of k.");
        Write_Text_Line("");
    }
}

// The block of a liquefied sand curve (Rollins et al., 2005).
void Write_Liquefied_Sand_Curve(int k, const PY_Printed_Curve& R) {
    constexpr double rd_Deepest_Calibrated_m = 6.0;  // deepest normalized depth of the tests, m
    const PY_Printed_Liquefied_Sand& V = R.Liquefied_Sand;
    const int L = R.i_Layer;
    const std::string c_Depth(S.c_Unit_Depth.Trimmed());
    const std::string c_Curve_Depth(fn_Is_SI_Run() ? S.c_Unit_Length.Trimmed() : S.c_Unit_Depth.Trimmed());
    Write_PY_Title("p-y Curve Computed Using Liquefied Sand Criteria");
    Files.Report.End_Line();
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head", fn_Depth_for_Print(R.x), 3, c_Curve_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3, c_Curve_Depth);
    if (L != 1) Write_PY_Value_Line("Normalized depth below ground surface in meters*", V.z_r, 3, "m");
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile diameter", R.b * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
    } else {
        Write_PY_Value_Line("Pile diameter", R.b, 3, S.c_Unit_Length.Trimmed());
    }
    Write_PY_Value_Line("Pile diameter in meters ", V.b_m, 3, "m");
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Average effective unit weight", V.gamma, 5, S.c_Unit_Subgrade.Trimmed());
    } else {
        Write_PY_Value_Line("Average effective unit weight ", V.gamma * Soil_Units::rd_pcf_per_pci, 3,
                            S.c_Unit_Weight.Trimmed());
    }
    Write_PY_Value_Line("A ", V.A, 5);
    Write_PY_Value_Line("B ", V.B, 5);
    Write_PY_Value_Line("C ", V.C, 5);
    Write_PY_Value_Line("Pd", V.Pd, 5);
    Write_PY_Value_Line("Upper limit Pu", V.Pu, 3, S.c_Unit_Line_Load.Trimmed());
    Write_PY_Value_Line("Yu ", V.Yu, 5, S.c_Unit_Length.Trimmed());
    Write_PY_Value_Line("p-multiplier", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier", R.y_Multiplier, 5);
    Write_Text_Line("");
    if (L != 1) {
        Write_Text_Line("The depth of the p-y curve was equated to the initial vertical stress divided ");
        Write_Text_Line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
    }
    if (V.z_r > rd_Deepest_Calibrated_m) {
        Write_Text_Line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
        Write_Text_Line("6.0 meters recommended by Rollins, et al. (2005)");
    }
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x, "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ");
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for liquefied sand",
                                                 "y(m),  p(kN/m),  for liquefied sand"));
    Write_Line_End();
}

// The block of a hybrid liquefied sand curve (Franke and Rollins, 2013). The
// model's values are in SI units; US customary runs print deflections in
// inches and resistances in lb/in.
void Write_Hybrid_Liquefied_Sand_Curve(int k, const PY_Printed_Curve& R) {
    constexpr double rd_Deepest_Calibrated_m = 6.0;  // deepest normalized depth of the tests, m
    constexpr double rd_Least_Fixed_A = 0.0001;      // smaller coefficients A print in exponent form
    constexpr int i_Rule_Width = 60;
    const PY_Printed_Hybrid_Liquefied_Sand& V = R.Hybrid_Liquefied_Sand;
    const bool b_SI = fn_Is_SI_Run();
    const int L = R.i_Layer;
    const std::string c_Length = b_SI ? std::string(S.c_Unit_Length.Trimmed()) : std::string("in");
    const std::string c_Line_Load(S.c_Unit_Line_Load.Trimmed());
    const double rd_Length = b_SI ? 1.0 : 1.0 / Soil_Units::rd_Metres_per_Inch;  // printed length per m
    const double rd_Force = b_SI ? 1.0 : Soil_Units::rd_lb_in_per_kN_m;         // printed force/length per kN/m

    Files.Report.Empty_Lines(2);
    Files.Report.Line("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    Files.Report.Line(std::string(i_Rule_Width, '-'));
    Files.Report.End_Line();
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, S.c_Unit_Depth.Trimmed());
    Write_PY_Value_Line("Depth of p-y curve below pile head", fn_Depth_for_Print(R.x), 3,
                        b_SI ? c_Length : std::string("ft"));
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3,
                        b_SI ? c_Length : std::string("ft"));
    if (L != 1) Write_PY_Value_Line("Normalized depth below ground surface in meters", V.z_r, 3, "m");
    if (b_SI) {
        Write_PY_Value_Line("Pile Diameter", V.b_m * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
    } else {
        Write_PY_Value_Line("Pile Diameter", R.b, 3, "in");
    }
    Write_PY_Value_Line("Pile Diameter in meters ", V.b_m, 3, "m");
    if (b_SI) {
        Write_PY_Value_Line("Average Effective Unit Weight", V.gamma, 5, S.c_Unit_Subgrade.Trimmed());
    } else {
        Write_PY_Value_Line("Average Effective Unit Weight", V.gamma, 5, "pci");
        Write_PY_Value_Line("Average Effective Unit Weight", V.gamma * Soil_Units::rd_pcf_per_pci, 3, "pcf");
    }
    if (V.b_Sr_From_N) {
        Write_PY_Value_Line("Input value for SPT blowcount (N1)60-cs", V.N, 1, b_SI ? "bl/0.3 m" : "bl/ft");
        Write_PY_Value_Line("Computed value for residual shear strength",
                            b_SI ? V.Sr_psf * Soil_Units::rd_kPa_per_psf : V.Sr_psf, 4, b_SI ? "kPa" : "psf");
    }
    Write_PY_Value_Line(V.b_Eps50_Given ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                        V.eps50, 4);
    if (V.A > rd_Least_Fixed_A) {
        Write_PY_Value_Line("A Coefficient ", V.A, 6);
    } else {
        Put_Label("A Coefficient ");
        Files.Report.Put(fn_Format_Scientific(V.A, 12, 5, Files.Report.Decimal_Symbol()));
        Files.Report.End_Line();
    }
    Write_PY_Value_Line("B Coefficient ", V.B, 6);
    Write_PY_Value_Line("C Coefficient ", V.C, 6);
    Write_PY_Value_Line("Diameter Factor Pd", V.Pd, 6);
    Write_PY_Value_Line("Y50 on Residual Curve", V.y50 * rd_Length, 5, c_Length);
    Write_PY_Value_Line("Yu on Residual Curve", 8.0 * V.y50 * rd_Length, 5, c_Length);
    Write_PY_Value_Line("Pu on Residual Curve", V.pu_res * rd_Force, 3, c_Line_Load);
    Write_PY_Value_Line("Yu on Dilative Curve ", V.Yu_dil * rd_Length, 5, c_Length);
    Write_PY_Value_Line("Pu on Dilative Curve", V.Pu_dil * rd_Force, 3, c_Line_Load);
    const std::string_view c_Count = "Number of intersection points between curves";
    switch (V.i_Crossing) {
        case 1:
        case 5: Write_PY_Integer_Line(c_Count, 0, 12); break;
        case 2:
        case 3: {
            Write_PY_Integer_Line(c_Count, 1, 12);
            const bool b_First = V.i_Crossing == 2;
            Write_PY_Value_Line("Intersection point y_i ", (b_First ? V.y_1i : V.y_2) * rd_Length, 5, c_Length);
            Write_PY_Value_Line("Intersection point p_i ", (b_First ? V.p_1i : V.p_2) * rd_Force, 3, c_Line_Load);
            break;
        }
        case 4:
            Write_PY_Integer_Line(c_Count, 2, 12);
            Write_PY_Value_Line("First intersection point y_1i ", V.y_1i * rd_Length, 5, c_Length);
            Write_PY_Value_Line("First intersection point p_1i ", V.p_1i * rd_Force, 3, c_Line_Load);
            Write_PY_Value_Line("Second intersection point y_2i ", V.y_2 * rd_Length, 5, c_Length);
            Write_PY_Value_Line("Second intersection point p_2i ", V.p_2 * rd_Force, 3, c_Line_Load);
            break;
        default: break;
    }
    Write_PY_Value_Line("Upper limit for Pu", V.Pu_dil * rd_Force, 3, c_Line_Load);
    Write_PY_Value_Line("p-multiplier", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier", R.y_Multiplier, 5);
    Write_Text_Line("");
    if (L != 1) {
        Write_Text_Line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
        if (b_SI) {
            Write_Text_Line("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        } else {
            Write_Text_Line("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
            Write_Text_Line("");
        }
    }
    if (V.z_r > rd_Deepest_Calibrated_m) {
        Write_Text_Line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        if (b_SI) {
            Write_Text_Line("of 6.0 meters recommended by Rollins, et al. (2005)");
        } else {
            Write_Text_Line("of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
            Write_Text_Line("");
        }
    }
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ");
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), hybrid model for liquefied sand",
                                                 "y(m), p(kN/m), hybrid model for liquefied sand"));
    Write_Line_End();
    if (!V.b_Last_In_Layer) return;
    // How the two curves make up the hybrid curve, after the layer's last curve.
    switch (V.i_Crossing) {
        case 1:
            Write_Text_Line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
            Write_Text_Line("because it underlies the residual stress curve.");
            break;
        case 2:
            Write_Text_Line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
            Write_Text_Line("liquefied sand and the upper section is defined by residual stress curve.");
            Write_Text_Line("The intersection point of the two curves is detailed above.");
            break;
        case 3:
            Write_Text_Line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
            Write_Text_Line(b_SI ? "curve at a pile displacement less than 0.150 meters (150 mm)."
                                 : "curve at a pile displacement less than 5.906 inches (150 mm).");
            Write_Text_Line("The intersection point of the two curves is detailed above.");
            break;
        case 4:
            Write_Text_Line("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
            Write_Text_Line("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
            Write_Text_Line("two curves. The first section of the p-y curve is defined by the dilative ");
            Write_Text_Line("curve for liquefied sand, the middle section of the p-y curve is defined by ");
            Write_Text_Line("the parabolic section of the residual strength curve, and the upper section ");
            Write_Text_Line("of the p-y curve is defined by the peak strength of the dilative curve for ");
            Write_Text_Line("liquefied sand. The intersection points of the two curves are detailed above.");
            break;
        default: break;
    }
}

// The block of a Piedmont residual soil curve.
void Write_Piedmont_Curve(int k, const PY_Printed_Curve& R) {
    constexpr int i_Layer_Number_Width = 10;  // columns of the printed layer number
    const PY_Printed_Piedmont& V = R.Piedmont;
    const bool b_SI = fn_Is_SI_Run();
    const int L = R.i_Layer;
    const std::string c_Depth(S.c_Unit_Depth.Trimmed());
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    const std::string c_Curve_Depth = b_SI ? c_Length : c_Depth;
    Write_PY_Title("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    Write_PY_Integer_Line("Soil Layer Number", L, i_Layer_Number_Width);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head", fn_Depth_for_Print(R.x), 3, c_Curve_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3, c_Curve_Depth);
    if (b_SI) {
        Write_PY_Value_Line("Pile diameter", R.b * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
    } else {
        Write_PY_Value_Line("Pile diameter", R.b, 3, c_Length);
    }
    const std::string_view c_Stress = b_SI ? " kPa" : " psi";
    auto test_lines = [&](std::string_view c_Test, std::string_view c_Label, std::string_view c_Unit) {
        Put_Label("Type of Field Test");
        Files.Report.Put(c_Test);
        Files.Report.End_Line();
        Write_PY_Value_Line(c_Label, V.v, 3, c_Unit);
    };
    switch (V.i_Test_Type) {
        case 1: test_lines("Standard Penetration Test", "SPT  N60-value", b_SI ? " blows/0.3 m" : " blows/ft"); break;
        case 2: test_lines("Cone Penetration Test", "CPT qc", c_Stress); break;
        case 3: test_lines("Dilatometer Test", "DMT Edmt", c_Stress); break;
        case 4: test_lines("Pressuremeter Test", "DMT Epmt", c_Stress); break;
        default: break;
    }
    Write_PY_Value_Line("Initial p-y Modulus from Field Tests", V.Ei, 3,
                        std::string(S.c_Unit_Stress.Trimmed()) + "/" + c_Length);
    Write_PY_Value_Line("p-multiplier", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier", R.y_Multiplier, 5);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for Piedmont residual soil",
                                                 "y(m),  p(kN/m),  for Piedmont residual soil"));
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
        case PY_Printed_Form::API_Sand: Write_API_Sand_Curve(k, R); break;
        case PY_Printed_Form::Liquefied_Sand: Write_Liquefied_Sand_Curve(k, R); break;
        case PY_Printed_Form::Hybrid_Liquefied_Sand: Write_Hybrid_Liquefied_Sand_Curve(k, R); break;
        case PY_Printed_Form::Piedmont_Residual: Write_Piedmont_Curve(k, R); break;
        case PY_Printed_Form::None: break;
    }
}

void Write_PY_Output_Layer_End() { Files.Report.Empty_Lines(i_Layer_Output_Gap); }
