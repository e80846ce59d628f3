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

// Put_Label pads each label with blanks up to this column before writing "= ". A label that
// already reaches or passes it gets no blanks, so "= " follows it directly. Trailing blanks inside
// a shorter label therefore never move the "= ".
constexpr int Value_Tab_Column = 56;             // column of the "= " of a value line
// fn_PY_Table_Field asks for 12 columns in every branch: either one blank plus an 11-wide fixed
// field, or a 12-wide scientific field. The "Not-a-Number" text is also 12 characters.
constexpr int Table_Field_Width = 12;            // characters of one field of a table row
// A table row is these 2 blanks, the y field, Table_Row_Gap blanks and the p field, which comes to
// 32 characters.
constexpr int Table_Row_Indent = 2;              // blanks before the deflection field
constexpr int Table_Row_Gap = 6;                 // blanks between the two fields
// Any magnitude below this is replaced by an exact zero before a branch is chosen. So 3e-13 and
// -3e-13 both print as a plain 0.00000, with no sign and no exponent form.
constexpr double rd_Table_Zero_Limit = 1.0e-12;  // magnitudes below this print as zero
// The limits below are checked from the largest down, on the absolute value. For example,
// 123456789.0 exceeds this one and prints in scientific form, while 150000.0 falls to the next
// check.
constexpr double rd_Fixed_Large_Limit = 99999999.99;  // above: scientific form
// Values above this, up to the large limit, print with no decimals. For example, 150000.0 prints
// as a whole number in 11 columns.
constexpr double rd_Fixed_No_Decimals_Limit = 99999.99999;  // above: no decimals
// Values above this, up to the no-decimals limit, print with five decimals, e.g. 12.5. A value of
// exactly 0.001 is not above it and takes the eight-decimal branch.
constexpr double rd_Fixed_Five_Decimals_Limit = 0.001;      // above: five decimals
// Values from this up to 0.001 print with eight decimals, e.g. 0.0005. Values smaller than this
// but not zeroed, e.g. 5e-6, fall through to scientific form.
constexpr double rd_Fixed_Eight_Decimals_Limit = 1.0e-5;    // at least this: eight decimals
// Write_PY_Output_Layer_End writes this many empty lines to separate the curves of one layer from
// the next.
constexpr int i_Layer_Output_Gap = 3;               // empty lines after the curves of a layer

// Drops trailing blanks only and keeps leading ones. An empty or all-blank text gives an empty
// string, which the value-line writers take as "no unit".
std::string fn_Trim_Right(std::string_view c_Text) {
    // find_last_not_of gives npos when every character is a blank or the view is empty.
    const std::size_t i_Last = c_Text.find_last_not_of(' ');
    return i_Last == std::string_view::npos ? std::string() : std::string(c_Text.substr(0, i_Last + 1));
}

// The label followed by blanks up to the tab column and "= ".
void Put_Label(std::string_view c_Label) {
    Files.Report.Put(c_Label);
    // The column is read after the label is written, so the padding depends on the label's real
    // length.
    const int i_Column = Files.Report.Next_Column();
    // The subtraction only happens when the column is short of the tab, so the blank count passed
    // to std::string is never negative.
    if (i_Column < Value_Tab_Column) Files.Report.Put(std::string(static_cast<std::size_t>(Value_Tab_Column - i_Column), ' '));
    Files.Report.Put("= ");
}

// The block of a sand curve (Reese, Cox and Koop, 1974).
void Write_Sand_Curve(int k, const PY_Printed_Curve& R) {
    // The sand values were worked out before this point. The block only formats them, so each
    // printed number is exactly the stored one apart from unit scaling.
    const PY_Printed_Sand& V = R.Sand;
    // The unit texts come from the run's unit strings, trimmed, rather than from fixed "ft"/"m"
    // literals as in the clay blocks.
    const std::string c_Depth(S.c_Unit_Depth.Trimmed());
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    const std::string c_Line_Load(S.c_Unit_Line_Load.Trimmed());
    const int L = R.i_Layer;
    // The title follows the run's cyclic flag, and so do the A and B labels further down.
    Write_PY_Title(S.b_Cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                              : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    Write_PY_Integer_Line("Soil Layer Number", L, 12);
    // The layer number goes into the label text itself. For example, layer 3 gives "Depth of top
    // of Layer 3 below pile head".
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head", fn_Depth_for_Print(R.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3, c_Depth);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", fn_Depth_for_Print(V.z_e), 3, c_Depth);
    Write_PY_Value_Line("Ground slope angle", fn_Degrees(S.rd_Ground_Slope), 3, "degrees");
    Write_PY_Value_Line("Pile batter angle", fn_Degrees(S.rd_Pile_Batter), 3, "degrees");
    Write_PY_Value_Line("Effective slope angle", fn_Degrees(S.rd_Slope_Minus_Batter), 3, "degrees");
    // In SI runs the width R.b is scaled to millimetres for printing. In US runs it prints as
    // held, with the length unit.
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile Diameter", R.b * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
    } else {
        Write_PY_Value_Line("Pile Diameter", R.b, 3, c_Length);
    }
    Write_PY_Value_Line("Angle of Friction", V.phi_deg, 3, "degrees");
    // SI runs print the unit weight as held. US runs scale it by rd_pcf_per_pci so that it matches
    // the weight unit text.
    Write_PY_Value_Line("Average Effective Unit Weight",
                        fn_Is_SI_Run() ? V.gamma : V.gamma * Soil_Units::rd_pcf_per_pci, 3,
                        S.c_Unit_Weight.Trimmed());
    Write_PY_Value_Line("k_py", V.k, 3, S.c_Unit_Subgrade.Trimmed());
    Write_PY_Value_Line("K active", V.Ka, 3);
    Write_PY_Value_Line("K passive", V.Kp, 3);
    Write_PY_Value_Line("K0", V.K0, 3);
    Write_PY_Value_Line("Pst", V.Pst, 3, c_Line_Load);
    Write_PY_Value_Line("Psd", V.Psd, 3, c_Line_Load);
    // The label names the controlling term from the comparison, but the value printed is V.Ps as
    // stored. For example, Pst = 100 and Psd = 250 gives "Ps = Pst (shallow controls)" over V.Ps.
    Write_PY_Value_Line(V.Psd > V.Pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", V.Ps, 3,
                        c_Line_Load);
    // A and B get four decimals, while most other sand values get three.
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
    // The unit of the largest Es is built as line load over length, e.g. "lb/in/in" if those are
    // the run's unit texts.
    Write_PY_Value_Line("Maximum Es value", V.kx, 3, c_Line_Load + "/" + c_Length);
    Write_PY_Value_Line("p-multiplier", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier", R.y_Multiplier, 5);
    Write_Text_Line("");
    // Only one of the two depth notes is written. b_True_Depth selects the rock-overlain case, and
    // otherwise the equivalent-depth note.
    if (V.b_True_Depth) {
        Write_Text_Line("This layer is below one or more layers of rock. In this case, the layering ");
        Write_Text_Line("correction is not used and the true depth below the ground surface is used ");
        Write_Text_Line("when computing the p-y curve. ");
    } else {
        Write_Text_Line("This p-y curve is computed using the equivalent depth.");
    }
    Write_Text_Line("");
    // Exactly one shape line appears for codes 1 to 3. Any other i_Shape writes no shape line.
    if (V.i_Shape == 1) Write_Text_Line("This curve has the normal shape where Yk < Ym < Yu.");
    if (V.i_Shape == 2) Write_Text_Line("This curve has a tri-linear shape because Ym < Yk < Yu.");
    if (V.i_Shape == 3) Write_Text_Line("This curve has a bi-linear shape because Ym < Yu < Yk.");

    // The table heading takes the run's unit code, so units other than 1 or 2 get only the dashes
    // line.
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for sand", "y(m),  p(kN/m),  for sand"));
    // The default-k note comes after the table and sits between empty lines.
    if (V.b_Default_k) {
        Write_Text_Line("");
        Write_Text_Line("The above p-y curve was computed using internal default values of k.");
    }
    Write_Text_Line("");
}

// The block of a soft clay curve (Matlock, 1970). The cyclic block follows
// the run's loading, not a number of cycles left in the options.
void Write_Soft_Clay_Curve(int k, const PY_Printed_Curve& R) {
    // The soft clay and soft clay J blocks both read the Soft_Clay part of the record. Only the
    // printed lines differ.
    const PY_Printed_Soft_Clay& V = R.Soft_Clay;
    // The run's loading flag decides the title, the cycle count line and the cyclic pu line alike,
    // so the three always agree.
    const bool b_Cyclic_Title = S.b_Cyclic;
    Write_PY_Title(b_Cyclic_Title ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                                  : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    // Fixed unit words are used here rather than the run's unit strings. fn_Unit_Text picks the US
    // or SI text.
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
    // The unit weight first prints as held with five decimals. US runs then add the same value
    // scaled to pcf.
    Write_PY_Value_Line("Average effective unit weight  ", V.gamma, 5, fn_Unit_Text("pci", "kN/m3"));
    if (!fn_Is_SI_Run()) {
        Write_PY_Value_Line("Average effective unit weight", V.gamma * Soil_Units::rd_pcf_per_pci, 3, "pcf");
    }
    // The cohesion prints as held in psi or kPa. US runs add a second line scaled to psf.
    Write_PY_Value_Line("Undrained cohesion             ", V.c, 3, fn_Unit_Text("psi", "kPa"));
    if (!fn_Is_SI_Run()) {
        Write_PY_Value_Line("Undrained cohesion           ", V.c * Soil_Units::rd_psf_per_psi, 3, "psf");
    }
    Write_PY_Value_Line("Epsilon_50               ", V.eps50, 4);
    Write_PY_Value_Line("J (default value)              ", V.J, 4);
    // Xr goes through fn_Depth_for_Print like the other depths, so it shares their printed unit.
    Write_PY_Value_Line("Transition depth Xr          ", fn_Depth_for_Print(V.Xr), 3, c_Depth);
    Write_PY_Value_Line("Static pu_s for flat ground    ", V.pu_s, 3, c_Line_Load);
    Write_PY_Value_Line("Static pu_d for flat ground    ", V.pu_d, 3, c_Line_Load);
    Write_PY_Value_Line("y_50                           ", V.y50, 5, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("p-multiplier                   ", R.p_Multiplier, 3);
    Write_PY_Value_Line("y-multiplier                   ", R.y_Multiplier, 3);
    // std::trunc cuts toward zero, so a cycle count of 10.7 prints as 10, not 11.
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
    // The cyclic pu line (V.p3) appears only in cyclic runs. The static pu line always appears.
    if (b_Cyclic_Title) Write_PY_Value_Line("Positive-y, cyclic pu        ", V.p3, 3, c_Line_Load);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Curve_Points(R.Points,
                          fn_Unit_Text("y(in), p(lb/in), for soft clay", "y(m),  p(kN/m),  for soft clay"));
}

// The block of a soft clay curve with the layer's J (Matlock, 1970, as the
// API recommends). The cyclic block follows the run's loading.
void Write_Soft_Clay_J_Curve(int k, const PY_Printed_Curve& R) {
    // The same Soft_Clay values as Write_Soft_Clay_Curve are printed here, with different labels,
    // decimals and unit lines.
    const PY_Printed_Soft_Clay& V = R.Soft_Clay;
    const bool b_Cyclic = S.b_Cyclic;
    // The run's unit system is read once here, and that one value drives every unit choice in the
    // block.
    const bool b_SI = fn_Is_SI_Run();
    Write_PY_Title(b_Cyclic ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                            : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Line_Load = fn_Unit_Text("lb/in", "kN/m");
    const int L = R.i_Layer;
    Write_PY_Integer_Line("Soil Layer Number            ", L, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head     ", fn_Depth_for_Print(R.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3, c_Depth);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", fn_Depth_for_Print(V.z_e), 3, c_Depth);
    Write_PY_Value_Line("Ground slope angle         ", fn_Degrees(S.rd_Ground_Slope), 3, "degrees");
    Write_PY_Value_Line("Pile batter angle          ", fn_Degrees(S.rd_Pile_Batter), 3, "degrees");
    Write_PY_Value_Line("Effective slope angle      ", fn_Degrees(S.rd_Slope_Minus_Batter), 3, "degrees");
    // In SI runs each of these values prints once in SI units. In US runs each prints once in US
    // units (in, pcf, psf), with no pci or psi line.
    if (b_SI) {
        Write_PY_Value_Line("Pile diameter              ", R.b * Soil_Units::rd_mm_per_m, 3, "mm");
        Write_PY_Value_Line("Average effective unit weight", V.gamma, 5, "kN/m3");
        Write_PY_Value_Line("Undrained cohesion                 ", V.c, 3, "kPa");
    } else {
        Write_PY_Value_Line("Pile diameter              ", R.b, 3, "in");
        // Scaled from the held value to pcf, and still printed with five decimals.
        Write_PY_Value_Line("Average effective unit weight", V.gamma * Soil_Units::rd_pcf_per_pci, 5, "pcf");
        Write_PY_Value_Line("Undrained cohesion                ", V.c * Soil_Units::rd_psf_per_psi, 3, "psf");
    }
    Write_PY_Value_Line("Epsilon_50         ", V.eps50, 3);
    Write_PY_Value_Line("J parameter                ", V.J, 3);
    Write_PY_Value_Line("pu_s                       ", V.pu_s, 3, c_Line_Load);
    Write_PY_Value_Line("pu_d                       ", V.pu_d, 3, c_Line_Load);
    Write_PY_Value_Line("y_50                       ", V.y50, 5, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("p-multiplier               ", R.p_Multiplier, 3);
    Write_PY_Value_Line("y-multiplier               ", R.y_Multiplier, 3);
    if (b_Cyclic) {
        // The count is truncated toward zero and then cast, so 10.7 prints as the integer 10 in 12
        // columns.
        Write_PY_Integer_Line("Number of cycles of loading", static_cast<int>(std::trunc(S.rd_Num_Cycles)), 12);
    }
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
                                 "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. "));
    Write_PY_Value_Line("Positive-y Sloping Ground Factor", V.F_Positive, 3);
    Write_PY_Value_Line("Negative-y Sloping Ground Factor", V.F_Negative, 3);
    Write_PY_Value_Line("Sloping Ground Factor", V.F, 3);
    Write_PY_Value_Line("pu_static            ", V.pu, 3, c_Line_Load);
    // The cyclic pu line is written only in cyclic runs, after the static pu line.
    if (b_Cyclic) Write_PY_Value_Line("pu_cyclic          ", V.p3, 3, c_Line_Load);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Curve_Points(R.Points,
                          fn_Unit_Text("y(in), p(lb/in), for API soft clay", "y(m),  p(kN/m),  for API soft clay"));
}

// The block of a stiff clay curve with free water (Reese, Cox and Koop,
// 1975). Its static and cyclic blocks pad their labels differently; the
// cyclic rows are written with the report-line primitives.
void Write_Stiff_Clay_Free_Water_Curve(int k, const PY_Printed_Curve& R) {
    // The static and cyclic forms differ in label wording (Ac, Equivalent/Equivalent Depth, c), in
    // some decimal counts, and in how the table rows are written.
    const PY_Printed_Stiff_Clay_Free_Water& V = R.Stiff_Clay_Free_Water;
    const bool b_Cyclic = S.b_Cyclic;
    const bool b_SI = fn_Is_SI_Run();
    // Picks the static or cyclic label. Because Put_Label pads to the tab column, a difference of
    // trailing blanks between the two does not move the "= ". Only differences in wording show.
    auto L = [b_Cyclic](std::string_view c_Static, std::string_view c_Cyclic) {
        return std::string(b_Cyclic ? c_Cyclic : c_Static);
    };
    Write_PY_Title(b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                            : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Line_Load = fn_Unit_Text("lb/in", "kN/m");
    const int i_Layer = R.i_Layer;
    Write_PY_Integer_Line(L("Soil Layer Number       ", "Soil Layer Number        "), i_Layer, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(i_Layer) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(i_Layer)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(R.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(R.z), 3, c_Depth);
    Write_PY_Value_Line(L("Equivalent depth of p-y curve           ", "Equivalent Depth of p-y curve           "),
                        fn_Depth_for_Print(V.z_e), 3, c_Depth);
    if (b_SI) {
        Write_PY_Value_Line(L("Pile diameter           ", "Pile diameter            "), R.b * Soil_Units::rd_mm_per_m,
                            3, "mm");
        Write_PY_Value_Line(L("Undrained cohesion at curve depth      ", "c (at curve depth)       "), V.c, 3, "kPa");
        // In SI the average cohesion has three decimals when cyclic and five when static. In US
        // runs it is scaled to psf and always has five.
        Write_PY_Value_Line("Average cohesion between ground surface and depth", V.ca, b_Cyclic ? 3 : 5, "kPa");
        Write_PY_Value_Line("Average Eff. Unit Weight  ", V.gamma, 5, "kN/m3");
    } else {
        Write_PY_Value_Line(L("Pile diameter           ", "Pile diameter            "), R.b, 3, "in");
        Write_PY_Value_Line(L("Undrained cohesion at curve depth      ", "c (at curve depth)       "),
                            V.c * Soil_Units::rd_psf_per_psi, 3, "psf");
        Write_PY_Value_Line("Average cohesion between ground surface and depth", V.ca * Soil_Units::rd_psf_per_psi, 5,
                            "psf");
        // In US runs the unit weight prints only scaled to pcf, with three decimals. SI prints it
        // as held with five.
        Write_PY_Value_Line("Average Eff. Unit Weight  ", V.gamma * Soil_Units::rd_pcf_per_pci, 3, "pcf");
    }
    Write_PY_Value_Line(L("k                       ", "k                        "), V.k, 3, fn_Unit_Text("pci", "kN/m3"));
    Write_PY_Value_Line(L("Epsilon50               ", "Epsilon50                "), V.eps50, 5);
    Write_PY_Value_Line(L("y50                     ", "y50                      "), V.y50, 3, fn_Unit_Text("in", "m"));
    // As gets three decimals in cyclic runs and five in static ones.
    Write_PY_Value_Line(L("As                      ", "As                       "), V.As, b_Cyclic ? 3 : 5);
    // Ac is printed in both loadings. The static label marks it "(not used)".
    Write_PY_Value_Line(L("Ac (not used)           ", "Ac                       "), V.Ac, 5);
    Write_PY_Value_Line(L("pct                     ", "pct                      "), V.pct, 3, c_Line_Load);
    Write_PY_Value_Line(L("pcd                     ", "pcd                      "), V.pcd, 3, c_Line_Load);
    Write_PY_Value_Line(L("pc                      ", "pc                       "), V.pc, 3, c_Line_Load);
    Write_PY_Value_Line(L("pu                      ", "pu                       "), V.pu, 3, c_Line_Load);
    Write_PY_Value_Line(L("p-multiplier            ", "p-multiplier             "), R.p_Multiplier, 5);
    Write_PY_Value_Line(L("y-multiplier            ", "y-multiplier             "), R.y_Multiplier, 5);
    // The count is truncated toward zero and printed with no decimals, e.g. 10.7 gives 10.
    if (b_Cyclic) Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(S.rd_Num_Cycles), 0, "cycles");
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. "));
    const std::string_view c_Line8 =
        b_Cyclic ? fn_Unit_Text("y(in), p(lb/in), for cyclic stiff clay w/free water",
                                "y(m),  p(kN/m),  for cyclic stiff clay w/free water")
                 : fn_Unit_Text("y(in), p(lb/in), for static stiff clay w/free water",
                                "y(m),  p(kN/m),  for static stiff clay w/free water");
    // Static curves use the shared table writer, whose fields come from fn_PY_Table_Field.
    if (!b_Cyclic) {
        Write_PY_Curve_Points(R.Points, c_Line8);
        return;
    }
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        // j counts from 1 for the record label, so the array index is j-1. R.Points must hold at
        // least Num_Printed_PY_Points points.
        const PY_Printed_Point& P = R.Points[static_cast<std::size_t>(j - 1)];
        Write_Blanks(3);
        Write_Real_Value(P.y, 12);
        Write_Blanks(5);
        Write_Real_Value(P.p, 12);
        Write_Line_End();
        Write_PY_Line_8(j, P.y, P.p, c_Line8);
    }
}

// The block of a stiff clay curve without free water (Welch and Reese,
// 1972).
void Write_Stiff_Clay_No_Free_Water_Curve(int k, const PY_Printed_Curve& R) {
    // The no-free-water and with-k blocks both read the Stiff_Clay part of the record.
    const PY_Printed_Stiff_Clay& V = R.Stiff_Clay;
    const bool b_SI = fn_Is_SI_Run();
    Write_PY_Title(S.b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                              : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Line_Load = fn_Unit_Text("lb/in", "kN/m");
    const int L = R.i_Layer;
    Write_PY_Integer_Line("Soil Layer Number         ", L, 12);
    // In this block the curve depths print before the depth of the layer top, in the reverse of
    // the other blocks.
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(R.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(R.z), 3, c_Depth);
    Write_PY_Value_Line("Depth of top of layer " + std::to_string(L) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", fn_Depth_for_Print(V.z_e), 3, c_Depth);
    // A single line covers both unit systems: the millimetre scaling and "mm" in SI, and the raw
    // width with "in" in US.
    Write_PY_Value_Line("Pile diameter                  ", b_SI ? R.b * Soil_Units::rd_mm_per_m : R.b, 3,
                        b_SI ? "mm" : "in");
    Write_PY_Value_Line("Ground slope angle        ", fn_Degrees(S.rd_Ground_Slope), 3, "degrees");
    Write_PY_Value_Line("Pile batter angle         ", fn_Degrees(S.rd_Pile_Batter), 3, "degrees");
    Write_PY_Value_Line("Effective slope angle     ", fn_Degrees(S.rd_Slope_Minus_Batter), 3, "degrees");
    // The cohesion and unit weight print as held first. US runs then add psf and pcf lines with
    // the same labels.
    Write_PY_Value_Line("Undrained cohesion        ", V.c, 3, fn_Unit_Text("psi", "kPa"));
    if (!b_SI) Write_PY_Value_Line("Undrained cohesion        ", V.c * Soil_Units::rd_psf_per_psi, 3, "psf");
    Write_PY_Value_Line("Average effective unit weight  ", V.gamma, 5, fn_Unit_Text("pci", "kN/m3"));
    if (!b_SI) {
        Write_PY_Value_Line("Average effective unit weight  ", V.gamma * Soil_Units::rd_pcf_per_pci, 3, "pcf");
    }
    Write_PY_Value_Line("Epsilon-50                ", V.eps50, 5);
    Write_PY_Value_Line("Pct                       ", V.pct, 3, c_Line_Load);
    Write_PY_Value_Line("Pcd                       ", V.pcd, 3, c_Line_Load);
    Write_PY_Value_Line("Pu                        ", V.pu, 3, c_Line_Load);
    Write_PY_Value_Line("y50                       ", V.y50, 5, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("p-multiplier              ", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier              ", R.y_Multiplier, 5);
    // V.N is passed as held with zero decimals and no truncation, so any fraction is left to
    // fn_Format_Fixed's rounding.
    if (S.b_Cyclic) Write_PY_Value_Line("Number of cycles of loading ", V.N, 0, "cycles");
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for stiff clay w/o water",
                                                 "y(m),  p(kN/m),  for stiff clay w/o water"));
}

// The block of a stiff clay curve without free water with a given initial
// modulus k (Welch and Reese, 1972, cut by the line k z y).
void Write_Stiff_Clay_With_k_Curve(int k, const PY_Printed_Curve& R) {
    const PY_Printed_Stiff_Clay& V = R.Stiff_Clay;
    const bool b_Cyclic = S.b_Cyclic;
    const bool b_SI = fn_Is_SI_Run();
    // The title is written by hand, not with Write_PY_Title, because it needs a second line. The
    // spacing matches: two empty lines before it and one line ended after it.
    Files.Report.Empty_Lines(2);
    Files.Report.Line(b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                               : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Files.Report.Line("with Option of Defining Initial k");
    Files.Report.End_Line();
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Line_Load = fn_Unit_Text("lb/in", "kN/m");
    const int L = R.i_Layer;
    Write_PY_Integer_Line("Soil Layer Number         ", L, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(R.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(R.z), 3, c_Depth);
    // Static and cyclic labels differ only in capitals and trailing blanks, and the trailing
    // blanks do not move the "= ".
    Write_PY_Value_Line(b_Cyclic ? "Equivalent Depth of p-y curve           " : "Equivalent depth of p-y curve           ",
                        fn_Depth_for_Print(V.z_e), 3, c_Depth);
    Write_PY_Value_Line("Pile diameter                  ", b_SI ? R.b * Soil_Units::rd_mm_per_m : R.b, 3,
                        b_SI ? "mm" : "in");
    // SI runs print the cohesion as held in kPa. US runs scale it to psf.
    Write_PY_Value_Line("Undrained cohesion     ", b_SI ? V.c : V.c * Soil_Units::rd_psf_per_psi, 3,
                        b_SI ? "kPa" : "psf");
    // SI runs print five decimals in kN/m3. US runs print three decimals in pcf after scaling.
    Write_PY_Value_Line(b_Cyclic ? "Average Eff. Unit Weight  " : "Average eff. unit weight  ",
                        b_SI ? V.gamma : V.gamma * Soil_Units::rd_pcf_per_pci, b_SI ? 5 : 3, b_SI ? "kN/m3" : "pcf");
    // k prints with no decimals here, while other blocks give k_py three.
    Write_PY_Value_Line(b_Cyclic ? "kpy                         " : "k_py                       ", V.k, 0,
                        fn_Unit_Text("pci", "kN/m3"));
    Write_PY_Value_Line(b_Cyclic ? "Epsilon-50                " : "Epsilon_50                ", V.eps50, 5);
    Write_PY_Value_Line("Pct                       ", V.pct, 3, c_Line_Load);
    Write_PY_Value_Line("Pcd                       ", V.pcd, 3, c_Line_Load);
    Write_PY_Value_Line("Pu                        ", V.pu, 3, c_Line_Load);
    Write_PY_Value_Line("y50                       ", V.y50, 3, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("p-multiplier              ", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier              ", R.y_Multiplier, 5);
    // The count comes from the curve's own V.N, truncated toward zero, and not from the run's
    // rd_Num_Cycles.
    if (b_Cyclic) Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(V.N), 0, "cycles");
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(
        k, R.x,
        fn_Unit_Text("Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
                     "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for stiff clay w/o water with k",
                                                 "y(m),  p(kN/m),  for stiff clay w/o water with k"));
}

// The block of a loess curve (from the cone tip resistance).
// The number of cycles is the one the curve is made for.
void Write_Loess_Curve(int k, const PY_Printed_Curve& R) {
    // The loess block is the only one here that prints a cycle count in both static and cyclic
    // runs.
    const PY_Printed_Loess& V = R.Loess;
    Write_PY_Title("p-y Curve for Loess");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Stress = fn_Unit_Text("psi", "kPa");
    const int L = R.i_Layer;
    // The layer number is 10 columns wide here, against 12 in most blocks.
    Write_PY_Integer_Line("Soil Layer Number               ", L, 10);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(R.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(R.z), 3, c_Depth);
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile diameter                  ", R.b * Soil_Units::rd_mm_per_m, 3, "mm");
    } else {
        Write_PY_Value_Line("Pile diameter                  ", R.b, 3, "in");
    }
    // Near the head the depth-adjusted cone resistance is printed. Otherwise the plain one is
    // printed. Only one of the two appears.
    if (V.b_Near_Head) {
        Write_PY_Value_Line("Depth Adj. Cone tip resistance  ", V.qc_Adjusted, 3, c_Stress);
    } else {
        Write_PY_Value_Line("Cone tip resistance             ", V.qc, 3, c_Stress);
    }
    Write_PY_Value_Line("Initial Modulus, Ei             ", V.Ei, 3, c_Stress);
    Write_PY_Value_Line("p_u0                            ", V.pu0, 3, c_Stress);
    Write_PY_Value_Line("p_u                             ", V.pu, 3, fn_Unit_Text("lb/in", "kN/m"));
    // Printed in every run, truncated toward zero, with zero decimals.
    Write_PY_Value_Line("Number of Cycles of Loading     ", std::trunc(V.N), 0, "cycles");
    Write_PY_Value_Line("p-multiplier                    ", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier                    ", R.y_Multiplier, 5);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for Loess", "y(m),  p(kN/m),  for Loess"));
}

// The block of a curve interpolated between user-input curves.
void Write_User_Curves_Curve(int k, const PY_Printed_Curve& R) {
    // Curves interpolated from user input carry only depths, the width and the multipliers. No
    // model parameters print.
    Write_PY_Title("p-y Curve Computed by Interpolation Between User-input Curves");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const int L = R.i_Layer;
    Write_PY_Integer_Line("Soil Layer Number           ", L, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head       ", fn_Depth_for_Print(R.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface  ", fn_Depth_for_Print(R.z), 3, c_Depth);
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile diameter               ", R.b * Soil_Units::rd_mm_per_m, 3, "mm");
    } else {
        Write_PY_Value_Line("Pile diameter               ", R.b, 3, "in");
    }
    // The multipliers get three decimals here, against five in most blocks.
    Write_PY_Value_Line("p-multiplier                ", R.p_Multiplier, 3);
    Write_PY_Value_Line("y-multiplier                ", R.y_Multiplier, 3);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for user-input p-y curve",
                                                 "y(m),  p(kN/m),  for user-input p-y curve"));
}

// The block of an elastic subgrade curve.
void Write_Elastic_Subgrade_Curve(int k, const PY_Printed_Curve& R) {
    // This width is local to the block and only sets the printed layer number.
    constexpr int i_Layer_Number_Width = 10;  // columns of the printed layer number
    const int L = R.i_Layer;
    Write_PY_Title("p-y Curve for Elastic Subgrade");
    Write_PY_Integer_Line("Soil Layer Number            ", L, i_Layer_Number_Width);
    const std::string c_L = std::to_string(L);
    const std::string_view c_Depth_Unit = fn_Unit_Text("ft", "m");
    // The two labels differ only in trailing blanks, which Put_Label's padding absorbs, so both
    // place the "= " at the tab column.
    Write_PY_Value_Line(fn_Is_SI_Run() ? "Depth of top of Layer " + c_L + " below pile head"
                                       : "Depth of top of Layer " + c_L + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth_Unit);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(R.x), 3, c_Depth_Unit);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(R.z), 3, c_Depth_Unit);
    // This block prints R.b without the millimetre scaling and labels it "in" or "m". An SI width
    // therefore shows in metres here.
    Write_PY_Value_Line("Pile diameter              ", R.b, 3, fn_Unit_Text("in", "m"));
    // The subgrade modulus is the curve's only model value and prints as held.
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

// The label, "= " from column 56, the value in scientific form (12 columns,
// d decimals) and the unit after one blank.
void Write_PY_Scientific_Line(std::string_view c_Label, double rd_Value, int d, std::string_view c_Unit) {
    // The same layout as Write_PY_Value_Line, but the value is in 12-column scientific form with d
    // decimals and the report's decimal symbol.
    Put_Label(c_Label);
    Files.Report.Put(fn_Format_Scientific(rd_Value, 12, d, Files.Report.Decimal_Symbol()));
    // Trailing blanks are trimmed, and an empty or all-blank unit writes nothing after the value,
    // not even the blank.
    const std::string c_Trimmed = fn_Trim_Right(c_Unit);
    if (!c_Trimmed.empty()) Files.Report.Put(" " + c_Trimmed);
    Files.Report.End_Line();
}

// The label, "= " from column 56, the value as Write_Real_Value writes it
// in 12 columns and the unit text as given.
void Write_PY_Real_Value_Line(std::string_view c_Label, double rd_Value, std::string_view c_Unit_Text = {}) {
    // Unlike the other value lines, no blank is added before the unit text and nothing is trimmed.
    // Callers pass a leading blank themselves, as in " lb-in^2". The default empty text writes
    // nothing.
    Put_Label(c_Label);
    Write_Real_Value(rd_Value, 12);
    Files.Report.Put(c_Unit_Text);
    Files.Report.End_Line();
}

// The block of a cemented silt curve (c-phi soil).
void Write_Cemented_Silt_Curve(int k, const PY_Printed_Curve& R) {
    // The curve type V.i_Type picks which extra parameter lines appear between the Pu line and the
    // multipliers.
    const PY_Printed_Cemented_Silt& V = R.Cemented_Silt;
    const int L = R.i_Layer;
    const std::string c_L = std::to_string(L);
    // The run's unit texts are used, as in the sand blocks, and not fixed literals.
    const std::string c_Depth(S.c_Unit_Depth.Trimmed());
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    const std::string c_Line_Load(S.c_Unit_Line_Load.Trimmed());
    const bool b_US = !fn_Is_SI_Run();
    Write_PY_Title(S.b_Cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                              : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    Write_PY_Integer_Line("Soil Layer Number       ", L, 12);
    Write_PY_Value_Line("Depth of top of Layer " + c_L + " below pile head  ", fn_Depth_for_Print(S.X_Layer_Top_bph(L)),
                        3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head     ", fn_Depth_for_Print(R.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3, c_Depth);
    // The equivalent depth of the layer top below the head is the ground surface depth below the
    // head plus the equivalent depth below the ground. For example, 24 + 36 = 60 in held units
    // before fn_Depth_for_Print converts it.
    Write_PY_Value_Line("Equiv. depth of top of Layer " + c_L + " below pile head",
                        fn_Depth_for_Print(S.X_Ground_Surface_bph + S.X_Eq_bgs(L)), 3, c_Depth);
    Write_PY_Value_Line("Equiv. depth of top of Layer " + c_L + " below ground surface",
                        fn_Depth_for_Print(S.X_Eq_bgs(L)), 3, c_Depth);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", fn_Depth_for_Print(V.z_e), 3, c_Depth);
    if (b_US) {
        Write_PY_Value_Line("Pile diameter              ", R.b, 3, c_Length);
    } else {
        Write_PY_Value_Line("Pile diameter              ", R.b * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
    }
    // The unit weight prints as held with the subgrade unit text. US runs then add it scaled to
    // pcf with the weight unit text.
    Write_PY_Value_Line("Avg. eff. unit weight to depth ", V.gamma, 5, S.c_Unit_Subgrade.Trimmed());
    if (b_US) {
        Write_PY_Value_Line("Average Effective Unit Weight", V.gamma * Soil_Units::rd_pcf_per_pci, 3,
                            S.c_Unit_Weight.Trimmed());
    }
    Write_PY_Value_Line("Undrained cohesion             ", V.c, 3, S.c_Unit_Stress.Trimmed());
    if (b_US) {
        Write_PY_Value_Line("Undrained cohesion           ", V.c * Soil_Units::rd_psf_per_psi, 3,
                            S.c_Unit_Pressure.Trimmed());
    }
    Write_PY_Value_Line("Angle of friction, phi         ", V.phi_deg, 3, "deg.");
    Write_PY_Value_Line("k (interp. from input)         ", V.k, 3, S.c_Unit_Subgrade.Trimmed());
    // Both lengths are taken as held, with no print scaling, so the ratio has no unit. For
    // example, z_e = 120 and b = 24 gives 5.000.
    Write_PY_Value_Line("x/B ratio                      ", V.z_e / R.b, 3);
    Write_PY_Value_Line("A parameter = fn(x/B)          ", V.A, 5);
    Write_PY_Value_Line("B parameter = fn(x/B)          ", V.B, 5);
    Write_PY_Value_Line("ym = b/60                      ", V.y_m, 5, c_Length);
    Write_PY_Value_Line("yu = 3b/80                     ", V.y_u, 5, c_Length);
    Write_PY_Value_Line("Pu,phi                         ", V.Pu_Phi, 3, c_Line_Load);
    Write_PY_Value_Line("Pu,c                           ", V.Pu_c, 3, c_Line_Load);
    Write_PY_Value_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c     ", V.Pm, 3, c_Line_Load);
    Write_PY_Value_Line("Pu = A Pu,phi + Pu,c           ", V.Pu, 3, c_Line_Load);
    // Type 1 adds the parabola values (m, n, C, y_k, p_k), type 2 adds Ymu and Pmu, and type 3
    // adds Yur with the Pu value.
    switch (V.i_Type) {
        case 1:
            Write_Text_Line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
            Write_PY_Value_Line("Slope m from point m to point u", V.m, 5);
            Write_PY_Value_Line("Parabola exponent n            ", V.n, 5);
            Write_PY_Value_Line("S                              ", V.C, 5);
            Write_PY_Value_Line("yk                             ", V.y_k, 5, c_Length);
            Write_PY_Value_Line("Pk                             ", V.p_k, 3, c_Line_Load);
            break;
        case 2:
            Write_Text_Line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
            Write_PY_Value_Line("Ymu                            ", V.y_mu, 5, c_Length);
            Write_PY_Value_Line("Pmu                            ", V.p_mu, 5, c_Line_Load);
            break;
        case 3:
            Write_Text_Line("This is a type 3 (bi-linear) curve with Yu < Yur.");
            Write_PY_Value_Line("Yur                            ", V.y_ur, 5, c_Length);
            Write_PY_Value_Line("Pur                            ", V.Pu, 5, c_Line_Load);
            break;
        // Any other type writes neither a type sentence nor extra values.
        default: break;
    }
    Write_PY_Value_Line("p-multiplier                   ", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier                   ", R.y_Multiplier, 5);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for cemented c-phi",
                                                 "y(m),  p(kN/m),  for cemented c-phi"));
}

// The depth lines of the rock blocks: the top of the layer in ft or m, the
// curve's depths in ft (US customary) or in the length unit (SI), and the
// pile width in in or mm.
void Write_Rock_Depth_Lines(const PY_Printed_Curve& R, std::string_view c_Top_Tail, std::string_view c_x_Label,
                            std::string_view c_z_Label, std::string_view c_Width_Label) {
    // Shared by the weak rock, vuggy limestone and massive rock blocks. Each passes its own label
    // texts, so padding differences stay with the caller.
    const int L = R.i_Layer;
    const std::string c_Depth(S.c_Unit_Depth.Trimmed());
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    const bool b_US = !fn_Is_SI_Run();
    // c_Top_Tail completes the label after the layer number, e.g. " below pile head  ".
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + std::string(c_Top_Tail),
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    // Both curve depths go through fn_Depth_for_Print. Only the unit text differs: depth unit in
    // US runs, length unit in SI runs.
    Write_PY_Value_Line(c_x_Label, fn_Depth_for_Print(R.x), 3, b_US ? c_Depth : c_Length);
    Write_PY_Value_Line(c_z_Label, fn_Depth_for_Print(R.z), 3, b_US ? c_Depth : c_Length);
    if (b_US) {
        Write_PY_Value_Line(c_Width_Label, R.b, 3, c_Length);
    } else {
        Write_PY_Value_Line(c_Width_Label, R.b * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
    }
}

// The block of a weak rock curve (Reese, 1997).
void Write_Weak_Rock_Curve(int k, const PY_Printed_Curve& R) {
    // The weak rock values print mostly as held. Only the unit weight and the rock depths are
    // converted.
    const PY_Printed_Weak_Rock& V = R.Weak_Rock;
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    const std::string c_Line_Load(S.c_Unit_Line_Load.Trimmed());
    const std::string c_Stress(S.c_Unit_Stress.Trimmed());
    Write_PY_Title("p-y Curve Computed Using Weak Rock Criteria");
    Write_PY_Integer_Line("Soil Layer Number              ", R.i_Layer, 12);
    Write_Rock_Depth_Lines(R, " below pile head  ", "Depth of p-y curve below pile head      ",
                           "Depth of p-y curve below ground surface ", "Pile diameter                       ");
    // SI prints the unit weight as held with five decimals and the subgrade unit text. US prints
    // it scaled to pcf with three decimals.
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Average effective unit weight  ", V.gamma, 5, S.c_Unit_Subgrade.Trimmed());
    } else {
        Write_PY_Value_Line("Average effective unit weight", V.gamma * Soil_Units::rd_pcf_per_pci, 3,
                            S.c_Unit_Weight.Trimmed());
    }
    Write_PY_Value_Line("Unconfined compressive strength", V.qu, 3, c_Stress);
    // Eir has no decimals.
    Write_PY_Value_Line("Eir                            ", V.Eir, 0, c_Stress);
    Write_PY_Value_Line("RQD                            ", V.RQD, 3, "%");
    Write_PY_Value_Line("k_rm                           ", V.k_rm, 5);
    Write_PY_Value_Line("Alpha_r                        ", V.Alpha_r, 3);
    // Xr prints as held in the length unit, without fn_Depth_for_Print.
    Write_PY_Value_Line("Xr                             ", V.Xr, 3, c_Length);
    // K_ir is a modulus: force per length per length.
    Write_PY_Scientific_Line("K_ir                           ", V.K_ir, 5, c_Line_Load + "/" + c_Length);
    // Yu is not stored but computed here from the width as 3b/80. For example, b = 24 gives
    // 0.90000.
    Write_PY_Value_Line("Yu                             ", 3.0 * R.b / 80.0, 5, c_Length);
    Write_PY_Value_Line("Yrm                            ", V.Yrm, 5, c_Length);
    Write_PY_Scientific_Line("Y_A                            ", V.Y_A, 5, c_Length);
    Write_PY_Value_Line("Pu                             ", V.Pu, 3, c_Line_Load);
    Write_PY_Value_Line("p-multiplier                   ", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier                   ", R.y_Multiplier, 5);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for weak rock", "y(m),  p(kN/m),  for weak rock"));
    Write_Text_Line("");
}

// The block of a vuggy limestone curve (Reese and Nyman, 1978).
void Write_Vuggy_Limestone_Curve(int k, const PY_Printed_Curve& R) {
    // Vuggy limestone prints only the depths, the width, the compressive strength and the
    // multipliers.
    Write_PY_Title("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
    Write_PY_Integer_Line("Soil Layer Number           ", R.i_Layer, 12);
    Write_Rock_Depth_Lines(R, " below pile head  ", "Depth of p-y curve below pile head      ",
                           "Depth of p-y curve below ground surface ", "Pile diameter                ");
    Write_PY_Value_Line("Uniaxial compressive strength", R.Vuggy_Limestone.qu, 3, S.c_Unit_Stress.Trimmed());
    Write_PY_Value_Line("p-multiplier                 ", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier                 ", R.y_Multiplier, 5);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for vuggy limestone rock",
                                                 "y(m),  p(kN/m),  for vuggy limestone rock"));
}

// The block of a massive rock curve (Liang, Yang and Nusairat, 2009).
void Write_Massive_Rock_Curve(int k, const PY_Printed_Curve& R) {
    // One width serves both the layer number and the integer mi.
    constexpr int i_Layer_Number_Width = 10;  // columns of the printed layer number and of mi
    const PY_Printed_Massive_Rock& V = R.Massive_Rock;
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    const std::string c_Line_Load(S.c_Unit_Line_Load.Trimmed());
    const std::string c_Stress(S.c_Unit_Stress.Trimmed());
    // The unit system is read once. It sets the EI unit text, the unit weight scaling and the
    // depth units of Write_Rock_Depth_Lines.
    const bool b_US = !fn_Is_SI_Run();
    Write_PY_Title("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    Write_PY_Integer_Line("Soil Layer Number             ", R.i_Layer, i_Layer_Number_Width);
    Write_Rock_Depth_Lines(R, " below pile head  ", "Depth of p-y curve below pile head",
                           "Depth of p-y curve below ground surface", "Pile diameter                 ");
    // EI uses the Write_Real_Value form in 12 columns, not a fixed decimal count. Its unit text
    // carries its own leading blank.
    Write_PY_Real_Value_Line("Bending Stiffness of pile     ", V.EI, b_US ? " lb-in^2" : " kN-m^2");
    Write_PY_Value_Line("Uniaxial compressive strength ", V.qu, 3, c_Stress);
    // US runs scale the unit weight to pcf. SI runs print it as held. Both print three decimals
    // with the weight unit text.
    Write_PY_Value_Line("Average Effective Unit Weight", b_US ? V.gamma * Soil_Units::rd_pcf_per_pci : V.gamma, 3,
                        S.c_Unit_Weight.Trimmed());
    Write_PY_Value_Line("Poisson's Ratio              ", V.nu, 4);
    // The cast to int drops any fraction, so an mi of 12.9 prints as 12.
    Write_PY_Integer_Line("Hoek-Brown Material Index, mi ", static_cast<int>(V.mi), i_Layer_Number_Width);
    Write_PY_Value_Line("Geological Strength Index, GSI", V.GSI, 3);
    Write_PY_Value_Line("H_socket                      ", V.H, 3, c_Length);
    // The blast damage factor is printed as a constant 0.0, not read from the curve.
    Write_PY_Value_Line("Blast damage factor           ", 0.0, 3);
    Write_PY_Value_Line("m_b                           ", V.mb, 3);
    Write_PY_Real_Value_Line("a                             ", V.a);
    Write_PY_Real_Value_Line("s                             ", V.s);
    Write_PY_Real_Value_Line("Intact Rock Modulus           ", V.Ei, " " + c_Stress);
    // The label records whether Em came from the input or was computed. The two labels differ only
    // in words and trailing blanks.
    Write_PY_Real_Value_Line(V.b_Em_Given ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed) ", V.Em,
                             " " + c_Stress);
    Write_PY_Value_Line("Sigma_1 for p_us              ", V.sigma1s, 3, c_Stress);
    Write_PY_Value_Line("Sigma at H_socket/3 for p_us  ", V.sigma3s, 3, c_Stress);
    Write_PY_Value_Line("Sigma_1 for p_ud              ", V.sigma1d, 3, c_Stress);
    Write_PY_Value_Line("Sigma_3 used for p_ud         ", V.sigma3d, 3, c_Stress);
    Write_PY_Value_Line("Maximum interface shear stress, Tau_max", V.tau_max, 3, c_Stress);
    Write_PY_Value_Line("P_active                      ", V.P_active, 3, c_Stress);
    Write_PY_Value_Line("Effective cohesion for p_us   ", V.cs, 3, c_Stress);
    // The friction angle prints twice: as held in radians and converted to degrees by fn_Degrees.
    Write_PY_Value_Line("Effective friction in radians for p_us ", V.phis, 3, "rad");
    Write_PY_Value_Line("Effective friction in degrees for p_us ", fn_Degrees(V.phis), 3, "deg");
    Write_PY_Real_Value_Line("C1                            ", V.C1, " " + c_Line_Load);
    Write_PY_Real_Value_Line("C2                            ", V.C2, " " + c_Line_Load);
    Write_PY_Real_Value_Line("C3                            ", V.C3, " " + c_Line_Load);
    Write_PY_Real_Value_Line("C4                            ", V.C4, " " + c_Line_Load);
    Write_PY_Real_Value_Line("C5                            ", V.C5, " " + c_Line_Load);
    Write_PY_Value_Line("Effective cohesion for p_ud   ", V.cd, 3, c_Stress);
    Write_PY_Value_Line("Effective friction angle in radians for p_ud", V.phid, 3, "rad");
    Write_PY_Value_Line("Effective friction angle in degrees for p_ud", fn_Degrees(V.phid), 3, "deg");
    Write_PY_Value_Line("p_us                          ", V.p_us, 3, c_Line_Load);
    Write_PY_Value_Line("p_ud                          ", V.p_ud, 3, c_Line_Load);
    // The label names the controlling case from the comparison, while the value is V.p_u as
    // stored. For example, p_us = 50 and p_ud = 80 gives "shallow conditions control".
    Write_PY_Value_Line(V.p_ud > V.p_us ? "p_u (shallow conditions control)" : "p_u (deep conditions control)   ",
                        V.p_u, 3, c_Line_Load);
    Write_PY_Value_Line("K_i                           ", V.K_i, 3, c_Stress);
    Write_PY_Value_Line("p-multiplier                  ", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier                  ", R.y_Multiplier, 5);
    Write_Text_Line("");
    // The closing option sentence repeats the b_Em_Given choice already shown in the modulus
    // label.
    Write_Text_Line(V.b_Em_Given ? "Computation Option 2: Input value for rock mass modulus used in computations."
                                 : "Computation Option 1: Rock mass modulus value computed internally.");
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x,
                    fn_Unit_Text("Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
                                 "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y (in), p (lb/in), for Massive Rock",
                                                 "y (m),  p (kN/m),  for Massive Rock"));
}

// The block of an API sand curve (API RP 2A).
void Write_API_Sand_Curve(int k, const PY_Printed_Curve& R) {
    // The API sand block lays out its depth, width and unit weight lines separately for each unit
    // system.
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
    // SI runs print the curve depths as held with the length unit and skip fn_Depth_for_Print. The
    // top of the layer above still goes through it.
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Depth of p-y curve below pile head", R.x, 3, c_Length);
        Write_PY_Value_Line("Depth of p-y curve below ground surface", R.z, 3, c_Length);
        Write_PY_Value_Line("Equivalent depth of p-y curve below ground surface", V.z_e, 3, c_Length);
        Write_PY_Value_Line("Pile diameter", R.b * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
        Write_PY_Value_Line("Average effective unit weight", V.gamma, 5, S.c_Unit_Subgrade.Trimmed());
    } else {
        // US runs pass the curve depths through fn_Depth_for_Print and label them with the depth
        // unit.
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
    // As in the Reese sand block, one of two depth notes follows the parameter list.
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
    // The default-k note is followed by an empty line here, which the Reese sand note lacks.
    if (V.b_Default_k) {
        Write_Text_Line("");
        Write_Text_Line("The above p-y curve was computed using the internal default value of k.");
        Write_Text_Line("");
    }
}

// The block of a liquefied sand curve (Rollins et al., 2005).
void Write_Liquefied_Sand_Curve(int k, const PY_Printed_Curve& R) {
    // Only the note test uses this depth, in metres. The normalized depth V.z_r is compared as
    // held.
    constexpr double rd_Deepest_Calibrated_m = 6.0;  // deepest normalized depth of the tests, m
    const PY_Printed_Liquefied_Sand& V = R.Liquefied_Sand;
    const int L = R.i_Layer;
    const std::string c_Depth(S.c_Unit_Depth.Trimmed());
    // SI curve depths carry the length unit text and US ones the depth unit text. The layer-top
    // depth always carries the depth unit.
    const std::string c_Curve_Depth(fn_Is_SI_Run() ? S.c_Unit_Length.Trimmed() : S.c_Unit_Depth.Trimmed());
    Write_PY_Title("p-y Curve Computed Using Liquefied Sand Criteria");
    // An extra ended line follows the title, and no layer number line is written.
    Files.Report.End_Line();
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head", fn_Depth_for_Print(R.x), 3, c_Curve_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3, c_Curve_Depth);
    // Layer 1 gets neither the normalized depth line nor the stress note below.
    if (L != 1) Write_PY_Value_Line("Normalized depth below ground surface in meters*", V.z_r, 3, "m");
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile diameter", R.b * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
    } else {
        Write_PY_Value_Line("Pile diameter", R.b, 3, S.c_Unit_Length.Trimmed());
    }
    // The width in metres prints in every run, next to the width in run units.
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
    // The note appears only when the normalized depth is strictly above 6.0 m. For example, 6.5
    // gives the note and 6.0 does not.
    if (V.z_r > rd_Deepest_Calibrated_m) {
        Write_Text_Line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
        Write_Text_Line("6.0 meters recommended by Rollins, et al. (2005)");
    }
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(k, R.x, "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ");
    Write_PY_Curve_Points(R.Points, fn_Unit_Text("y(in), p(lb/in), for liquefied sand",
                                                 "y(m),  p(kN/m),  for liquefied sand"));
    // One more ended line closes the block after the table.
    Write_Line_End();
}

// The block of a hybrid liquefied sand curve (Franke and Rollins, 2013). The
// model's values are in SI units; US customary runs print deflections in
// inches and resistances in lb/in.
void Write_Hybrid_Liquefied_Sand_Curve(int k, const PY_Printed_Curve& R) {
    // As in the liquefied sand block, this limit only decides the depth warning.
    constexpr double rd_Deepest_Calibrated_m = 6.0;  // deepest normalized depth of the tests, m
    // A coefficients at or below this print in scientific form, so 0.0001 itself and any negative
    // A do too.
    constexpr double rd_Least_Fixed_A = 0.0001;      // smaller coefficients A print in exponent form
    constexpr int i_Rule_Width = 60;
    const PY_Printed_Hybrid_Liquefied_Sand& V = R.Hybrid_Liquefied_Sand;
    const bool b_SI = fn_Is_SI_Run();
    const int L = R.i_Layer;
    // US runs label model lengths "in" whatever the run's length unit text. SI runs use the run's
    // text.
    const std::string c_Length = b_SI ? std::string(S.c_Unit_Length.Trimmed()) : std::string("in");
    const std::string c_Line_Load(S.c_Unit_Line_Load.Trimmed());
    // The model's lengths are held in metres. This factor gives the printed length per metre: 1 in
    // SI, and one over metres per inch in US runs.
    const double rd_Length = b_SI ? 1.0 : 1.0 / Soil_Units::rd_Metres_per_Inch;  // printed length per m
    // The factor that turns a held kN/m resistance into the printed one: 1 in SI, the lb/in per
    // kN/m factor in US runs.
    const double rd_Force = b_SI ? 1.0 : Soil_Units::rd_lb_in_per_kN_m;         // printed force/length per kN/m

    // The title and a 60-dash rule are written by hand, with the same two empty lines before and
    // one ended line after as Write_PY_Title.
    Files.Report.Empty_Lines(2);
    Files.Report.Line("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    Files.Report.Line(std::string(i_Rule_Width, '-'));
    Files.Report.End_Line();
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(L) + " below pile head",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, S.c_Unit_Depth.Trimmed());
    // The curve depths use the length unit text in SI and a fixed "ft" in US.
    Write_PY_Value_Line("Depth of p-y curve below pile head", fn_Depth_for_Print(R.x), 3,
                        b_SI ? c_Length : std::string("ft"));
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(R.z), 3,
                        b_SI ? c_Length : std::string("ft"));
    if (L != 1) Write_PY_Value_Line("Normalized depth below ground surface in meters", V.z_r, 3, "m");
    if (b_SI) {
        // The SI width is built from the curve's metre width V.b_m, while the US width prints R.b
        // as held.
        Write_PY_Value_Line("Pile Diameter", V.b_m * Soil_Units::rd_mm_per_m, 3, S.c_Unit_Dim.Trimmed());
    } else {
        Write_PY_Value_Line("Pile Diameter", R.b, 3, "in");
    }
    Write_PY_Value_Line("Pile Diameter in meters ", V.b_m, 3, "m");
    if (b_SI) {
        Write_PY_Value_Line("Average Effective Unit Weight", V.gamma, 5, S.c_Unit_Subgrade.Trimmed());
    } else {
        // US runs print the unit weight twice: as held in pci with five decimals, and scaled to
        // pcf with three.
        Write_PY_Value_Line("Average Effective Unit Weight", V.gamma, 5, "pci");
        Write_PY_Value_Line("Average Effective Unit Weight", V.gamma * Soil_Units::rd_pcf_per_pci, 3, "pcf");
    }
    // The blowcount and residual strength lines appear only when Sr came from N. Sr is held in psf
    // and scaled to kPa only in SI runs.
    if (V.b_Sr_From_N) {
        Write_PY_Value_Line("Input value for SPT blowcount (N1)60-cs", V.N, 1, b_SI ? "bl/0.3 m" : "bl/ft");
        Write_PY_Value_Line("Computed value for residual shear strength",
                            b_SI ? V.Sr_psf * Soil_Units::rd_kPa_per_psf : V.Sr_psf, 4, b_SI ? "kPa" : "psf");
    }
    // The label tells whether Epsilon_50 was given or computed. The value prints as held.
    Write_PY_Value_Line(V.b_Eps50_Given ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                        V.eps50, 4);
    // Larger A values print fixed with six decimals. Smaller ones are written by hand in
    // scientific form with five decimals, with no unit.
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
    // Lengths are scaled from metres by rd_Length and resistances from kN/m by rd_Force before
    // printing.
    Write_PY_Value_Line("Y50 on Residual Curve", V.y50 * rd_Length, 5, c_Length);
    // Yu on the residual curve is not stored but computed as 8 times y50. For example, y50 = 0.01
    // m gives 0.08 m in SI.
    Write_PY_Value_Line("Yu on Residual Curve", 8.0 * V.y50 * rd_Length, 5, c_Length);
    Write_PY_Value_Line("Pu on Residual Curve", V.pu_res * rd_Force, 3, c_Line_Load);
    Write_PY_Value_Line("Yu on Dilative Curve ", V.Yu_dil * rd_Length, 5, c_Length);
    Write_PY_Value_Line("Pu on Dilative Curve", V.Pu_dil * rd_Force, 3, c_Line_Load);
    const std::string_view c_Count = "Number of intersection points between curves";
    // Crossing codes 1 and 5 print a count of 0. Code 2 prints one point from y_1i and p_1i, code
    // 3 one point from y_2 and p_2, and code 4 both points. Any other code writes no count line.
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
    // The upper limit printed is the dilative curve's Pu, the same value as the "Pu on Dilative
    // Curve" line.
    Write_PY_Value_Line("Upper limit for Pu", V.Pu_dil * rd_Force, 3, c_Line_Load);
    Write_PY_Value_Line("p-multiplier", R.p_Multiplier, 5);
    Write_PY_Value_Line("y-multiplier", R.y_Multiplier, 5);
    Write_Text_Line("");
    // The normalization note is skipped for layer 1, matching the skipped normalized depth line.
    // US runs add an empty line after it.
    if (L != 1) {
        Write_Text_Line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
        if (b_SI) {
            Write_Text_Line("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        } else {
            Write_Text_Line("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
            Write_Text_Line("");
        }
    }
    // The warning appears only above 6.0 m of normalized depth. US runs also state the limit in
    // feet and add an empty line.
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
    // An ended line closes the table before the optional crossing note.
    Write_Line_End();
    // Only the layer's last curve goes on to write the crossing note, so it appears once per
    // layer, after that layer's curves.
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
    // SI curve depths carry the length unit text and US ones the depth unit text. The layer-top
    // depth always carries the depth unit.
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
    // These unit texts carry a leading blank. fn_Trim_Right keeps leading blanks, so they reach
    // the value line as given.
    const std::string_view c_Stress = b_SI ? " kPa" : " psi";
    // Writes a "Type of Field Test" line with the test name after the "= ", then the field value
    // V.v with the given label and unit.
    auto test_lines = [&](std::string_view c_Test, std::string_view c_Label, std::string_view c_Unit) {
        Put_Label("Type of Field Test");
        Files.Report.Put(c_Test);
        Files.Report.End_Line();
        Write_PY_Value_Line(c_Label, V.v, 3, c_Unit);
    };
    // Test types 1 to 4 each write a test line and a value line. Any other type writes neither.
    switch (V.i_Test_Type) {
        case 1: test_lines("Standard Penetration Test", "SPT  N60-value", b_SI ? " blows/0.3 m" : " blows/ft"); break;
        case 2: test_lines("Cone Penetration Test", "CPT qc", c_Stress); break;
        case 3: test_lines("Dilatometer Test", "DMT Edmt", c_Stress); break;
        case 4: test_lines("Pressuremeter Test", "DMT Epmt", c_Stress); break;
        default: break;
    }
    // The initial modulus unit is the stress unit over the length unit, e.g. "psi/in" in a US run.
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

// Every block title gets two empty lines before it. The title is followed by one more ended line.
void Write_PY_Title(std::string_view c_Title) {
    Files.Report.Empty_Lines(2);
    Files.Report.Line(c_Title);
    Files.Report.End_Line();
}

// Writes the label padded to the tab column and "= ", then the value as a fixed field w wide with
// d decimals and the report's decimal symbol. The trimmed unit follows after one blank, and an
// empty unit writes none.
void Write_PY_Value_Line(std::string_view c_Label, double rd_Value, int d, std::string_view c_Unit, int w) {
    Put_Label(c_Label);
    Files.Report.Put(fn_Format_Fixed(rd_Value, w, d, Files.Report.Decimal_Symbol()));
    const std::string c_Trimmed = fn_Trim_Right(c_Unit);
    if (!c_Trimmed.empty()) Files.Report.Put(" " + c_Trimmed);
    Files.Report.End_Line();
}

// The same label layout as the value lines, with the integer right in w columns and no unit.
void Write_PY_Integer_Line(std::string_view c_Label, int i_Value, int w) {
    Put_Label(c_Label);
    Files.Report.Put(fn_Format_Integer(i_Value, w));
    Files.Report.End_Line();
}

// Unit code 1 gets the inch heading and code 2 the metre heading, each after an ended line. Any
// other code writes only the dashes line.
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

// Picks the form by magnitude, from the limits above, and keeps every result 12 characters wide.
// NaN returns the 12-character text "Not-a-Number" before any comparison.
std::string fn_PY_Table_Field(double v, char c_Decimal) {
    if (std::isnan(v)) return "Not-a-Number";
    double a = std::abs(v);
    if (a < rd_Table_Zero_Limit) {
        // v is reset too, so a tiny negative value prints as an unsigned zero.
        v = 0.0;
        a = 0.0;
    }
    // Exact zero, or a zeroed tiny value, prints as 0.00000 after one blank.
    if (a == 0.0) return " " + fn_Format_Fixed(0.0, 11, 5, c_Decimal);
    if (a > rd_Fixed_Large_Limit) return fn_Format_Scientific(v, Table_Field_Width, 5, c_Decimal);
    if (a > rd_Fixed_No_Decimals_Limit) return " " + fn_Format_Fixed(v, 11, 0, c_Decimal);
    if (a > rd_Fixed_Five_Decimals_Limit) return " " + fn_Format_Fixed(v, 11, 5, c_Decimal);
    if (a >= rd_Fixed_Eight_Decimals_Limit) return " " + fn_Format_Fixed(v, 11, 8, c_Decimal);
    return fn_Format_Scientific(v, Table_Field_Width, 5, c_Decimal);
}

void Write_PY_Table_Row(double y, double p) {
    // The decimal symbol is read once, and both fields of the row use it.
    const char c_Decimal = Files.Report.Decimal_Symbol();
    Files.Report.Put(std::string(Table_Row_Indent, ' '));
    Files.Report.Put(fn_PY_Table_Field(y, c_Decimal));
    Files.Report.Put(std::string(Table_Row_Gap, ' '));
    Files.Report.Put(fn_PY_Table_Field(p, c_Decimal));
    Files.Report.End_Line();
}

// The record holds the depth in ES15.7 form and the printed point count in I5. Its label ends with
// the curve number k at width 0, e.g. "...curve no. 3".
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
        case PY_Printed_Form::Soft_Clay_J: Write_Soft_Clay_J_Curve(k, R); break;
        case PY_Printed_Form::Stiff_Clay_Free_Water: Write_Stiff_Clay_Free_Water_Curve(k, R); break;
        case PY_Printed_Form::Stiff_Clay_No_Free_Water: Write_Stiff_Clay_No_Free_Water_Curve(k, R); break;
        case PY_Printed_Form::Stiff_Clay_With_k: Write_Stiff_Clay_With_k_Curve(k, R); break;
        case PY_Printed_Form::Loess: Write_Loess_Curve(k, R); break;
        case PY_Printed_Form::User_Curves: Write_User_Curves_Curve(k, R); break;
        case PY_Printed_Form::Cemented_Silt: Write_Cemented_Silt_Curve(k, R); break;
        case PY_Printed_Form::Weak_Rock: Write_Weak_Rock_Curve(k, R); break;
        case PY_Printed_Form::Vuggy_Limestone: Write_Vuggy_Limestone_Curve(k, R); break;
        case PY_Printed_Form::Massive_Rock: Write_Massive_Rock_Curve(k, R); break;
        case PY_Printed_Form::API_Sand: Write_API_Sand_Curve(k, R); break;
        case PY_Printed_Form::Liquefied_Sand: Write_Liquefied_Sand_Curve(k, R); break;
        case PY_Printed_Form::Hybrid_Liquefied_Sand: Write_Hybrid_Liquefied_Sand_Curve(k, R); break;
        case PY_Printed_Form::Piedmont_Residual: Write_Piedmont_Curve(k, R); break;
        // A curve of form None writes nothing, neither report lines nor plot records.
        case PY_Printed_Form::None: break;
    }
}

// Separates one layer's curves from the next with i_Layer_Output_Gap empty lines.
void Write_PY_Output_Layer_End() { Files.Report.Empty_Lines(i_Layer_Output_Gap); }
