// Stiff clay without free water after Welch and Reese (1972): the
// generators over the node range of a layer. At each node the ultimate
// resistance pu = min(pct, 9 c b) with pct = 3 c b + g' b z + 0.5 c z_e
// (times the sloping-ground factor) and y50 = 2.5 eps50 b; with a given
// initial modulus k the curve is cut by the line k z y.
#include "soil/py_stiff_clay_no_water.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "base/warning_log.h"
#include "soil/py_clay_slope.h"
#include "soil/py_frame.h"
#include "soil/py_print.h"
#include "soil/py_units.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double rd_Strength_Given = 1.0e-10;          // smaller strengths count as zero, psi or kPa
constexpr double rd_y50_per_Width_Eps50 = 2.5;         // y50 = 2.5 eps50 b
constexpr double rd_Initial_Line_y = 1.0e-14;          // below this deflection Es is the initial slope k z
constexpr double rd_Level_Ground_Angle = 1.0e-20;      // smaller slope magnitudes are level ground, radians
constexpr double rd_No_Deflection = 1.0e-20;           // at most this deflection takes the negative-y factor
// Plausible strengths of a stiff clay, for the warnings: 500 and 8000 psf;
// in SI the limits are the rounded 23.94 and 383.04 kPa.
constexpr double rd_Low_Strength_psi = 3.4722222222222223;
constexpr double rd_High_Strength_psi = 55.55555555555556;
constexpr double rd_Low_Strength_kPa = 23.94;
constexpr double rd_High_Strength_kPa = 383.04;

// The two criteria of the file.
enum class Stiff_Clay_Variant { No_Water, With_k };

// Everything computed at one point of the range.
struct Stiff_Clay_Point {
    PY_Point_Depths D;
    double b, c, gamma, pm, ym, k, eps50, z_e, pct, pcd;
    Stiff_Clay_Curve Curve;
};

// Warnings of a strength outside the plausible range of a stiff clay:
// {low, high} in US customary and in SI runs, for each criterion.
struct Strength_Warnings {
    int i_Low_US, i_High_US, i_Low_SI, i_High_SI;
};
constexpr Strength_Warnings No_Water_Warnings = {-3061, -3062, -3063, -3064};
constexpr Strength_Warnings With_k_Warnings = {-3261, -3262, -3263, -3264};

void Record_Strength_Warnings(double c, Stiff_Clay_Variant V) {
    if (S.b_At_Layer_Interface) return;
    const Strength_Warnings& W = V == Stiff_Clay_Variant::No_Water ? No_Water_Warnings : With_k_Warnings;
    const bool b_SI = fn_Is_SI_Run();
    if (c < (b_SI ? rd_Low_Strength_kPa : rd_Low_Strength_psi)) Record_Warning(b_SI ? W.i_Low_SI : W.i_Low_US);
    if (c > (b_SI ? rd_High_Strength_kPa : rd_High_Strength_psi)) Record_Warning(b_SI ? W.i_High_SI : W.i_High_US);
}

// Initial modulus of the layer at the depth x (StfClyAK): the top value, the
// bottom value equal to it when not positive, linear in depth through the
// layer; the default of the criterion when the top value is 0.
double fn_k_at_Depth(int i_Layer, double x, double c) {
    const double k_Top = S.rd_k_Top(i_Layer);
    const double k_Bot = S.rd_k_Bot(i_Layer) <= 0.0 ? k_Top : S.rd_k_Bot(i_Layer);
    const double x_Top = S.X_Layer_Top_bph(i_Layer);
    const double x_Bot = S.X_Layer_Bot_bph(i_Layer);
    if (k_Top == 0.0 && (S.IUNITS == i_USCS || S.IUNITS == i_SI)) return fn_Default_k_StfClyAK(c, S.b_Cyclic, S.IUNITS);
    if (k_Bot == k_Top || !(x_Bot > x_Top)) return k_Top;
    return k_Top + (k_Bot - k_Top) * (x - x_Top) / (x_Bot - x_Top);
}

constexpr double rd_Degrees_per_Radian = 180.0 / rd_Pi;

// The points of the printed curve with their table rows and plot records.
void Print_PY_Points(int i, const Stiff_Clay_Point& P, std::string_view c_Line7, std::string_view c_Line8) {
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(i, P.D.x, c_Line7);
    PY_Printed_Curve Points{};
    for (int k = 1; k <= Num_Printed_PY_Points; ++k) {
        const double y = fn_Printed_y_StfClyAW(P.Curve, k);
        Points[static_cast<std::size_t>(k - 1)] = {P.ym * y, P.pm * fn_p_StfClyAW(P.Curve, y)};
    }
    Write_PY_Curve_Points(Points, c_Line8);
}

// The report block of the criterion without an initial modulus at printed
// depth i.
void Print_PY_StfClyAW(int i, int i_Layer, const Stiff_Clay_Point& P, double N) {
    Write_PY_Title(S.b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                              : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Line_Load = fn_Unit_Text("lb/in", "kN/m");
    // Where the flow-around resistance governs the wedge depth plays no part:
    // the depth printed as the equivalent depth is the true depth.
    const double z_e = P.Curve.rd_pu == P.pcd ? P.D.z : P.z_e;
    Write_PY_Integer_Line("Soil Layer Number         ", i_Layer, 12);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(P.D.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(P.D.z), 3, c_Depth);
    Write_PY_Value_Line("Depth of top of layer " + std::to_string(i_Layer) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(i_Layer)), 3, c_Depth);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", fn_Depth_for_Print(z_e), 3, c_Depth);
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile diameter                  ", P.b * Soil_Units::rd_mm_per_m, 3, "mm");
    } else {
        Write_PY_Value_Line("Pile diameter                  ", P.b, 3, "in");
    }
    Write_PY_Value_Line("Ground slope angle        ", S.rd_Ground_Slope * rd_Degrees_per_Radian, 3, "degrees");
    Write_PY_Value_Line("Pile batter angle         ", S.rd_Pile_Batter * rd_Degrees_per_Radian, 3, "degrees");
    Write_PY_Value_Line("Effective slope angle     ", S.rd_Slope_Minus_Batter * rd_Degrees_per_Radian, 3, "degrees");
    Write_PY_Value_Line("Undrained cohesion        ", P.c, 3, fn_Unit_Text("psi", "kPa"));
    if (!fn_Is_SI_Run()) {
        Write_PY_Value_Line("Undrained cohesion        ", P.c * Soil_Units::rd_psf_per_psi, 3, "psf");
    }
    Write_PY_Value_Line("Average effective unit weight  ", P.gamma, 5, fn_Unit_Text("pci", "kN/m3"));
    if (!fn_Is_SI_Run()) {
        Write_PY_Value_Line("Average effective unit weight  ", P.gamma * Soil_Units::rd_pcf_per_pci, 3, "pcf");
    }
    Write_PY_Value_Line("Epsilon-50                ", P.eps50, 5);
    Write_PY_Value_Line("Pct                       ", P.pct, 3, c_Line_Load);
    Write_PY_Value_Line("Pcd                       ", P.pcd, 3, c_Line_Load);
    Write_PY_Value_Line("Pu                        ", P.Curve.rd_pu, 3, c_Line_Load);
    Write_PY_Value_Line("y50                       ", P.Curve.rd_y50, 5, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("p-multiplier              ", P.pm, 5);
    Write_PY_Value_Line("y-multiplier              ", P.ym, 5);
    if (S.b_Cyclic) Write_PY_Value_Line("Number of cycles of loading ", N, 0, "cycles");
    Print_PY_Points(i, P,
                    fn_Unit_Text("Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. "),
                    fn_Unit_Text("y(in), p(lb/in), for stiff clay w/o water", "y(m),  p(kN/m),  for stiff clay w/o water"));
}

// The report block of the criterion with an initial modulus at printed
// depth i.
void Print_PY_StfClyAK(int i, int i_Layer, const Stiff_Clay_Point& P, double N) {
    const bool b_Cyclic = S.b_Cyclic;
    Files.Report.Empty_Lines(2);
    Files.Report.Line(b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                               : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Files.Report.Line("with Option of Defining Initial k");
    Files.Report.End_Line();
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Line_Load = fn_Unit_Text("lb/in", "kN/m");
    const bool b_SI = fn_Is_SI_Run();
    Write_PY_Integer_Line("Soil Layer Number         ", i_Layer, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(i_Layer) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(i_Layer)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(P.D.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(P.D.z), 3, c_Depth);
    Write_PY_Value_Line(b_Cyclic ? "Equivalent Depth of p-y curve           " : "Equivalent depth of p-y curve           ",
                        fn_Depth_for_Print(P.z_e), 3, c_Depth);
    Write_PY_Value_Line("Pile diameter                  ", b_SI ? P.b * Soil_Units::rd_mm_per_m : P.b, 3,
                        b_SI ? "mm" : "in");
    Write_PY_Value_Line("Undrained cohesion     ", b_SI ? P.c : P.c * Soil_Units::rd_psf_per_psi, 3,
                        b_SI ? "kPa" : "psf");
    Write_PY_Value_Line(b_Cyclic ? "Average Eff. Unit Weight  " : "Average eff. unit weight  ",
                        b_SI ? P.gamma : P.gamma * Soil_Units::rd_pcf_per_pci, b_SI ? 5 : 3, b_SI ? "kN/m3" : "pcf");
    Write_PY_Value_Line(b_Cyclic ? "kpy                         " : "k_py                       ", P.k, 0,
                        fn_Unit_Text("pci", "kN/m3"));
    Write_PY_Value_Line(b_Cyclic ? "Epsilon-50                " : "Epsilon_50                ", P.eps50, 5);
    Write_PY_Value_Line("Pct                       ", P.pct, 3, c_Line_Load);
    Write_PY_Value_Line("Pcd                       ", P.pcd, 3, c_Line_Load);
    Write_PY_Value_Line("Pu                        ", P.Curve.rd_pu, 3, c_Line_Load);
    Write_PY_Value_Line("y50                       ", P.Curve.rd_y50, 3, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("p-multiplier              ", P.pm, 5);
    Write_PY_Value_Line("y-multiplier              ", P.ym, 5);
    if (b_Cyclic) Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(N), 0, "cycles");
    Print_PY_Points(
        i, P,
        fn_Unit_Text("Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
                     "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. "),
        fn_Unit_Text("y(in), p(lb/in), for stiff clay w/o water with k",
                     "y(m),  p(kN/m),  for stiff clay w/o water with k"));
}

// A negative initial modulus would give negative soil moduli: refused.
bool fn_k_Accepted(int i_Layer) {
    if (!(S.rd_k_Top(i_Layer) < 0.0)) return true;
    Raise_Run_Error(Message_Route::Both, PY_Message::Stiff_Clay_k_Negative,
                    {fn_Format_Integer(i_Layer, 0),
                     fn_Format_Scientific(S.rd_k_Top(i_Layer), 12, 4, Files.Report.Decimal_Symbol()),
                     fn_Unit_Text("pci", "kN/m3")});
    return false;
}

void Compute_PY_Stiff_Clay(int i_Layer, Stiff_Clay_Variant V) {
    const bool b_With_k = V == Stiff_Clay_Variant::With_k;
    if (b_With_k && !fn_k_Accepted(i_Layer)) return;
    const double N = b_With_k ? fn_Cycles_StfClyAK(S.rd_Num_Cycles, S.b_Cyclic)
                              : fn_Cycles_StfClyAW(S.rd_Num_Cycles, S.b_Cyclic);
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Stiff_Clay_Point P{};
        P.D = fn_PY_Point_Depths(i);
        P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
        P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
        P.b = fn_Pile_Width_at_Depth(P.D.X);
        P.c = fn_c(P.D.x);
        if (S.IERR > 0) return;
        if (i > S.i_Layer_First_Node && P.c < rd_Strength_Given) {
            if (b_With_k) {
                Raise_Run_Error(Message_Route::Both, PY_Message::Stiff_Clay_k_Zero_Cohesion);
            } else {
                Raise_Run_Error(Message_Route::Both_Report_First, PY_Message::Stiff_Clay_Zero_Cohesion);
            }
            return;
        }
        Record_Strength_Warnings(P.c, V);
        if (i_Layer == 1) {
            // Only its check of the depth against the strength data.
            fn_Avg_Cohesion(P.D.x);
            if (S.IERR > 0) return;
        }
        P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
        if (S.IERR > 0) return;
        P.eps50 = fn_Eps50_at_Depth_X(P.D.x);
        if (S.IERR > 0) return;
        if (P.eps50 <= 0.0 && (S.IUNITS == i_USCS || S.IUNITS == i_SI)) {
            P.eps50 = fn_Default_Eps50_StfClyAW(P.c, S.IUNITS);
        }
        P.z_e = i_Layer == 1 ? P.D.z : fn_Layer_Equivalent_Depth(i_Layer, P.D.x);

        P.pct = fn_pct_StfClyAW(P.c, P.gamma, P.b, P.D.z, P.z_e);
        const double rd_Theta = S.rd_Slope_Minus_Batter;
        if (std::abs(rd_Theta) > rd_Level_Ground_Angle) {
            if (!fn_Clay_Slope_Accepted("stiff clay without free water", i_Layer)) return;
            // At no deflection the factor of a negative deflection applies.
            const double d = fn_Signed_Deflection(i, P.D.x);
            P.pct *= fn_Sloping_Ground_Factor_Clay(fn_Sloping_Ground_Factors_Clay(rd_Theta), rd_Theta,
                                                   d > rd_No_Deflection ? d : -1.0);
        }
        P.pcd = fn_pcd_StfClyAW(P.c, P.b);
        P.Curve.rd_pu = std::min(P.pct, P.pcd);
        P.Curve.rd_y50 = rd_y50_per_Width_Eps50 * P.eps50 * P.b;
        P.Curve.rd_Stretch = fn_Cyclic_Stretch_StfClyAW(N);
        P.Curve.b_Initial_Line = b_With_k;
        if (b_With_k) {
            P.k = fn_k_at_Depth(i_Layer, P.D.x, P.c);
            P.Curve.rd_kz = P.k * P.D.z;
        }

        if (fn_PY_Print_Mode()) {
            if (b_With_k) {
                Print_PY_StfClyAK(i, i_Layer, P, N);
            } else {
                Print_PY_StfClyAW(i, i_Layer, P, N);
            }
            continue;
        }
        const double y = fn_Relative_Deflection(i, P.ym);
        if (b_With_k) {
            S.Es(i) = y < rd_Initial_Line_y ? P.Curve.rd_kz
                                            : fn_Secant_Modulus(fn_p_StfClyAW(P.Curve, y), y, P.pm, P.ym);
        } else {
            S.Es(i) = y < fn_Limiting_y_StfClyAW(P.b)
                          ? P.pm / P.ym * fn_Es_Max_StfClyAW(P.Curve, P.b)
                          : fn_Secant_Modulus(fn_p_StfClyAW(P.Curve, y), y, P.pm, P.ym);
        }
        if (!fn_Check_Finite_Modulus(i, P.D.x, "stiff clay without free water")) return;
        Apply_Soil_Movement_Load(i, P.D.X);
    }
}

}  // namespace

void Compute_PY_StfClyAW(int i_Layer) { Compute_PY_Stiff_Clay(i_Layer, Stiff_Clay_Variant::No_Water); }

void Compute_PY_StfClyAK(int i_Layer) { Compute_PY_Stiff_Clay(i_Layer, Stiff_Clay_Variant::With_k); }
