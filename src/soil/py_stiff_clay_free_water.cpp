// Stiff clay below free water after Reese, Cox and Koop (1975): the
// generator over the node range of a layer. At each node the ultimate
// resistance pc = min(pct, 11 c b) with pct = 2 ca b + g' b z + 2.83 ca z_e
// (times the sloping-ground factor), y50 = b eps50, and the initial line
// k z y; the secant modulus at the node's deflection.
#include "soil/py_stiff_clay_free_water.h"

#include "base/analysis_state.h"
#include "base/report_line.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/run_errors.h"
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
constexpr double rd_Initial_Line_y = 1.0e-14;          // below this deflection Es is the initial slope k z
constexpr double rd_Level_Ground_Angle = 1.0e-20;      // smaller slope magnitudes are level ground, radians
constexpr double rd_No_Deflection = 1.0e-20;           // at most this deflection takes the negative-y factor
// Plausible strengths of a stiff clay, for the warnings (psf).
constexpr double rd_Low_Strength_psf = 500.0;
constexpr double rd_High_Strength_psf = 8000.0;

// Everything computed at one point of the range.
struct Stiff_Clay_Free_Water_Point {
    PY_Point_Depths D;
    double b, c, ca, gamma, pm, ym, k, eps50, z_e, pct, pcd;
    Stiff_Clay_Free_Water_Curve Curve;
};

// Subgrade modulus of the layer at the depth x: the top value (the bottom
// value when the top one is not positive is taken equal to it), linear in
// depth through the layer; the default of the criterion when the top value
// is not positive.
double fn_k_at_Depth(int i_Layer, double x, double c) {
    const double k_Top = S.rd_k_Top(i_Layer);
    const double k_Bot = S.rd_k_Bot(i_Layer) <= 0.0 ? k_Top : S.rd_k_Bot(i_Layer);
    const double x_Top = S.X_Layer_Top_bph(i_Layer);
    const double x_Bot = S.X_Layer_Bot_bph(i_Layer);
    double k = k_Top;
    if (k_Bot != k_Top && x_Bot > x_Top) k = k_Top + (k_Bot - k_Top) * (x - x_Top) / (x_Bot - x_Top);
    if (k_Top <= 0.0 && (S.IUNITS == i_USCS || S.IUNITS == i_SI)) k = fn_Default_k_StfClyBW(c, S.b_Cyclic, S.IUNITS);
    return k;
}

// The report block of the curve at printed depth i, its table and its plot
// records.
void Print_PY_StfClyBW(int i, int i_Layer, const Stiff_Clay_Free_Water_Point& P) {
    const bool b_Cyclic = P.Curve.b_Cyclic;
    const bool b_SI = fn_Is_SI_Run();
    // The static and cyclic blocks differ in the padding of their labels.
    auto L = [b_Cyclic](std::string_view c_Static, std::string_view c_Cyclic) {
        return std::string(b_Cyclic ? c_Cyclic : c_Static);
    };
    Write_PY_Title(b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                            : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Line_Load = fn_Unit_Text("lb/in", "kN/m");
    Write_PY_Integer_Line(L("Soil Layer Number       ", "Soil Layer Number        "), i_Layer, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(i_Layer) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(i_Layer)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(P.D.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(P.D.z), 3, c_Depth);
    Write_PY_Value_Line(L("Equivalent depth of p-y curve           ", "Equivalent Depth of p-y curve           "),
                        fn_Depth_for_Print(P.z_e), 3, c_Depth);
    if (b_SI) {
        Write_PY_Value_Line(L("Pile diameter           ", "Pile diameter            "), P.b * Soil_Units::rd_mm_per_m,
                            3, "mm");
        Write_PY_Value_Line(L("Undrained cohesion at curve depth      ", "c (at curve depth)       "), P.c, 3, "kPa");
        Write_PY_Value_Line("Average cohesion between ground surface and depth", P.ca, b_Cyclic ? 3 : 5, "kPa");
        Write_PY_Value_Line("Average Eff. Unit Weight  ", P.gamma, 5, "kN/m3");
    } else {
        Write_PY_Value_Line(L("Pile diameter           ", "Pile diameter            "), P.b, 3, "in");
        Write_PY_Value_Line(L("Undrained cohesion at curve depth      ", "c (at curve depth)       "),
                            P.c * Soil_Units::rd_psf_per_psi, 3, "psf");
        Write_PY_Value_Line("Average cohesion between ground surface and depth", P.ca * Soil_Units::rd_psf_per_psi, 5,
                            "psf");
        Write_PY_Value_Line("Average Eff. Unit Weight  ", P.gamma * Soil_Units::rd_pcf_per_pci, 3, "pcf");
    }
    Write_PY_Value_Line(L("k                       ", "k                        "), P.k, 3, fn_Unit_Text("pci", "kN/m3"));
    Write_PY_Value_Line(L("Epsilon50               ", "Epsilon50                "), P.eps50, 5);
    Write_PY_Value_Line(L("y50                     ", "y50                      "), P.Curve.rd_y50, 3,
                        fn_Unit_Text("in", "m"));
    Write_PY_Value_Line(L("As                      ", "As                       "), P.Curve.rd_As, b_Cyclic ? 3 : 5);
    Write_PY_Value_Line(L("Ac (not used)           ", "Ac                       "), P.Curve.rd_Ac, 5);
    Write_PY_Value_Line(L("pct                     ", "pct                      "), P.pct, 3,
                        c_Line_Load);
    Write_PY_Value_Line(L("pcd                     ", "pcd                      "), P.pcd, 3, c_Line_Load);
    Write_PY_Value_Line(L("pc                      ", "pc                       "), P.Curve.rd_pc, 3, c_Line_Load);
    Write_PY_Value_Line(L("pu                      ", "pu                       "), fn_pu_StfClyBW(P.Curve), 3,
                        c_Line_Load);
    Write_PY_Value_Line(L("p-multiplier            ", "p-multiplier             "), P.pm, 5);
    Write_PY_Value_Line(L("y-multiplier            ", "y-multiplier             "), P.ym, 5);
    if (b_Cyclic) Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(S.rd_Num_Cycles), 0, "cycles");
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(i, P.D.x,
                    fn_Unit_Text("Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. "));
    const std::string_view c_Line8 =
        b_Cyclic ? fn_Unit_Text("y(in), p(lb/in), for cyclic stiff clay w/free water",
                                "y(m),  p(kN/m),  for cyclic stiff clay w/free water")
                 : fn_Unit_Text("y(in), p(lb/in), for static stiff clay w/free water",
                                "y(m),  p(kN/m),  for static stiff clay w/free water");
    for (int k = 1; k <= Num_Printed_PY_Points; ++k) {
        const double y = fn_Printed_y_StfClyBW(P.Curve, k);
        const double y_Printed = P.ym * y;
        const double p_Printed = P.pm * fn_p_StfClyBW(P.Curve, y);
        if (b_Cyclic) {
            // The cyclic rows are written with the report-line primitives.
            Write_Blanks(3);
            Write_Real_Value(y_Printed, 12);
            Write_Blanks(5);
            Write_Real_Value(p_Printed, 12);
            Write_Line_End();
        } else {
            Write_PY_Table_Row(y_Printed, p_Printed);
        }
        Write_PY_Line_8(k, y_Printed, p_Printed, c_Line8);
    }
}

void Record_Strength_Warnings(double c) {
    if (S.b_At_Layer_Interface) return;
    if (c < fn_Stress_from_psf(rd_Low_Strength_psf)) Record_Warning(fn_Is_SI_Run() ? -3053 : -3051);
    if (c > fn_Stress_from_psf(rd_High_Strength_psf)) Record_Warning(fn_Is_SI_Run() ? -3054 : -3052);
}

}  // namespace

void Compute_PY_StfClyBW(int i_Layer) {
    double c_Previous = 0.0;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Stiff_Clay_Free_Water_Point P{};
        P.D = fn_PY_Point_Depths(i);
        P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
        P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
        P.b = fn_Pile_Width_at_Depth(P.D.X);
        P.c = fn_c(P.D.x);
        if (S.IERR > 0) return;
        if (i > S.i_Layer_First_Node && P.c < rd_Strength_Given) {
            Raise_Run_Error(Message_Route::Both_Report_First, PY_Message::Stiff_Clay_Free_Water_Zero_Cohesion);
            return;
        }
        Record_Strength_Warnings(P.c);
        P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
        if (S.IERR > 0) return;
        // The average strength above the depth: the mean of this node's and
        // the previous node's strength; from the ground surface in layer 1.
        P.ca = i == S.i_Layer_First_Node ? P.c : 0.5 * (c_Previous + P.c);
        c_Previous = P.c;
        if (i_Layer == 1) {
            P.ca = fn_Avg_Cohesion(P.D.x);
            if (S.IERR > 0) return;
        }
        P.k = fn_k_at_Depth(i_Layer, P.D.x, P.c);
        P.eps50 = fn_Eps50_at_Depth_X(P.D.x);
        if (S.IERR > 0) return;
        if (P.eps50 <= 0.0 && (S.IUNITS == i_USCS || S.IUNITS == i_SI)) {
            P.eps50 = fn_Default_Eps50_StfClyBW(P.c, S.IUNITS);
        }
        P.z_e = i_Layer == 1 ? P.D.z : fn_Layer_Equivalent_Depth(i_Layer, P.D.x);

        P.pct = fn_pct_StfClyBW(P.ca, P.gamma, P.b, P.D.z, P.z_e);
        const double rd_Theta = S.rd_Slope_Minus_Batter;
        if (std::abs(rd_Theta) > rd_Level_Ground_Angle) {
            if (!fn_Clay_Slope_Accepted("stiff clay with free water", i_Layer)) return;
            // At no deflection the factor of a negative deflection applies.
            const double d = fn_Signed_Deflection(i, P.D.x);
            P.pct *= fn_Sloping_Ground_Factor_Clay(fn_Sloping_Ground_Factors_Clay(rd_Theta), rd_Theta,
                                                   d > rd_No_Deflection ? d : -1.0);
        }
        P.pcd = fn_pcd_StfClyBW(P.c, P.b);
        P.Curve.rd_pc = std::min(P.pct, P.pcd);
        P.Curve.rd_y50 = P.b * P.eps50;
        P.Curve.rd_As = fn_A_s(P.z_e / P.b);
        P.Curve.rd_Ac = fn_A_c(P.z_e / P.b);
        P.Curve.rd_kz = P.k * P.D.z;
        P.Curve.b_Cyclic = S.b_Cyclic;

        if (fn_PY_Print_Mode()) {
            Print_PY_StfClyBW(i, i_Layer, P);
            continue;
        }
        const double y = fn_Relative_Deflection(i, P.ym);
        S.Es(i) = y < rd_Initial_Line_y ? P.Curve.rd_kz
                                        : fn_Secant_Modulus(fn_p_StfClyBW(P.Curve, y), y, P.pm, P.ym);
        if (!fn_Check_Finite_Modulus(i, P.D.x, "stiff clay with free water")) return;
        Apply_Soil_Movement_Load(i, P.D.X);
    }
}
