// Soft clay p-y curves after Matlock (1970) with the layer's own J: the
// generator over the node range of a layer. The curve is that of soft clay
// (p = 0.5 pu (y/y50)^(1/3) to 8 y50 static, falling beyond 3 y50 cyclic)
// with J interpolated from the soil points in the wedge resistance
// (3 + g'z/c + J z_e/b) c b and the transition depth; the depth of the J term
// keeps the layering correction's equivalent depth also below Xr.
#include "soil/py_soft_clay_j.h"

#include "base/analysis_state.h"
#include "base/unit_factors.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/warning_log.h"
#include "soil/py_clay_slope.h"
#include "soil/py_frame.h"
#include "soil/py_print.h"
#include "soil/py_soft_clay.h"
#include "soil/py_units.h"
#include "soil/soil_properties.h"

#include <cmath>
#include <string>

namespace {

constexpr double rd_y50_per_Width_Eps50 = 2.5;             // y50 = 2.5 b eps50
constexpr double rd_Strength_Given = 1.0e-10;              // smaller strengths count as zero, psi or kPa
constexpr double rd_Soft_Clay_Strength_Limit_psf = 1250.0;  // above: not a soft clay, for the warning
constexpr double rd_Level_Ground_Angle = 1.0e-20;          // smaller slope magnitudes are level ground, radians
constexpr int i_Unknown_Units_Error = 238;                 // no default epsilon-50 without a unit system

// Everything computed at one point of the range.
struct Soft_Clay_J_Point {
    PY_Point_Depths D;
    double b, c, gamma, pm, ym, eps50, J, Xr, z_e, Np;
    Clay_Slope_Factors Factors;
    double F;
    Soft_Clay_Curve Curve;
};

constexpr double rd_Np_Flow_Around = 9.0;  // bearing factor of flow around the pile
constexpr double rd_Degrees_per_Radian = 180.0 / rd_Pi;

// The report block of the curve at printed depth i, its table and its plot
// records. The cyclic block follows the run's loading.
void Print_PY_SoftClyJ(int i, int i_Layer, const Soft_Clay_J_Point& P) {
    const bool b_Cyclic = P.Curve.b_Cyclic;
    const bool b_SI = fn_Is_SI_Run();
    Write_PY_Title(b_Cyclic ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                            : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Line_Load = fn_Unit_Text("lb/in", "kN/m");
    Write_PY_Integer_Line("Soil Layer Number            ", i_Layer, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(i_Layer) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(i_Layer)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head     ", fn_Depth_for_Print(P.D.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(P.D.z), 3, c_Depth);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", fn_Depth_for_Print(P.z_e), 3, c_Depth);
    Write_PY_Value_Line("Ground slope angle         ", S.rd_Ground_Slope * rd_Degrees_per_Radian, 3, "degrees");
    Write_PY_Value_Line("Pile batter angle          ", S.rd_Pile_Batter * rd_Degrees_per_Radian, 3, "degrees");
    Write_PY_Value_Line("Effective slope angle      ", S.rd_Slope_Minus_Batter * rd_Degrees_per_Radian, 3,
                        "degrees");
    if (b_SI) {
        Write_PY_Value_Line("Pile diameter              ", P.b * Soil_Units::rd_mm_per_m, 3, "mm");
        Write_PY_Value_Line("Average effective unit weight", P.gamma, 5, "kN/m3");
        Write_PY_Value_Line("Undrained cohesion                 ", P.c, 3, "kPa");
    } else {
        Write_PY_Value_Line("Pile diameter              ", P.b, 3, "in");
        Write_PY_Value_Line("Average effective unit weight", P.gamma * Soil_Units::rd_pcf_per_pci, 5, "pcf");
        Write_PY_Value_Line("Undrained cohesion                ", P.c * Soil_Units::rd_psf_per_psi, 3, "psf");
    }
    Write_PY_Value_Line("Epsilon_50         ", P.eps50, 3);
    Write_PY_Value_Line("J parameter                ", P.J, 3);
    Write_PY_Value_Line("pu_s                       ", P.c * P.b * P.Np, 3, c_Line_Load);
    Write_PY_Value_Line("pu_d                       ", rd_Np_Flow_Around * P.c * P.b, 3, c_Line_Load);
    Write_PY_Value_Line("y_50                       ", P.Curve.rd_y50, 5, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("p-multiplier               ", P.pm, 3);
    Write_PY_Value_Line("y-multiplier               ", P.ym, 3);
    if (b_Cyclic) {
        Write_PY_Integer_Line("Number of cycles of loading", static_cast<int>(std::trunc(S.rd_Num_Cycles)), 12);
    }
    Write_PY_Line_7(i, P.D.x,
                    fn_Unit_Text("Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
                                 "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. "));
    Write_PY_Value_Line("Positive-y Sloping Ground Factor", P.Factors.rd_Positive_y, 3);
    Write_PY_Value_Line("Negative-y Sloping Ground Factor", P.Factors.rd_Negative_y, 3);
    Write_PY_Value_Line("Sloping Ground Factor", P.F, 3);
    Write_PY_Value_Line("pu_static            ", P.Curve.rd_pu, 3, c_Line_Load);
    if (b_Cyclic) Write_PY_Value_Line("pu_cyclic          ", P.Curve.rd_p3, 3, c_Line_Load);
    Write_PY_Table_Heading(S.IUNITS);
    PY_Printed_Curve Points{};
    for (int k = 1; k <= Num_Printed_PY_Points; ++k) {
        const double y = fn_Printed_y_SoftClyJ(P.Curve.rd_y50, b_Cyclic, k);
        Points[static_cast<std::size_t>(k - 1)] = {y * P.ym, fn_p_SoftClay(P.Curve, y) * P.pm};
    }
    Write_PY_Curve_Points(Points,
                          fn_Unit_Text("y(in), p(lb/in), for API soft clay", "y(m),  p(kN/m),  for API soft clay"));
}

}  // namespace

void Compute_PY_SoftClyJ(int i_Layer) {
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Soft_Clay_J_Point P{};
        P.D = fn_PY_Point_Depths(i);
        P.b = fn_Pile_Width_at_Depth(P.D.X);
        P.c = fn_c(P.D.x);
        if (S.IERR > 0) return;
        P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
        if (S.IERR > 0) return;
        P.J = fn_J_at_Depth_X(P.D.x);
        P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
        P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
        // The strength is that of a soft clay only below 1250 psf; a value
        // at a layer interface is a mean of two layers and is not judged.
        if (!S.b_At_Layer_Interface && P.c > fn_Stress_from_psf(rd_Soft_Clay_Strength_Limit_psf)) {
            Record_Warning(fn_Is_SI_Run() ? -3042 : -3041);
        }
        if (i > S.i_Layer_First_Node && P.c < rd_Strength_Given) {
            Raise_Run_Error(Message_Route::Both, PY_Message::Soft_Clay_J_Zero_Cohesion);
            return;
        }
        P.eps50 = fn_Eps50_at_Depth_X(P.D.x);
        if (S.IERR > 0) return;
        if (P.eps50 <= 0.0) {
            if (S.IUNITS != i_USCS && S.IUNITS != i_SI) {
                S.IERR = i_Unknown_Units_Error;
                return;
            }
            P.eps50 = fn_Default_Eps50_SoftClay(P.c);
        }

        P.Xr = fn_Transition_Depth_SoftClay(P.c, P.gamma, P.J, P.b);
        P.z_e = i_Layer == 1 ? P.D.z : fn_Layer_Equivalent_Depth(i_Layer, P.D.x);
        P.Np = fn_Np_SoftClay(P.c, P.gamma, P.J, P.D.z, P.z_e, P.b);

        if (!fn_Clay_Slope_Accepted("soft clay with J", i_Layer)) return;
        const double rd_Theta = S.rd_Slope_Minus_Batter;
        P.Factors = fn_Sloping_Ground_Factors_Clay(rd_Theta);
        P.F = fn_Sloping_Ground_Factor_Clay(P.Factors, rd_Theta, fn_Signed_Deflection(i, P.D.x));
        const double Np = std::abs(rd_Theta) > rd_Level_Ground_Angle ? P.Np * P.F : P.Np;
        const double pu = fn_pu_SoftClay(P.c, P.b, Np);
        P.Curve = fn_Soft_Clay_Curve(pu, rd_y50_per_Width_Eps50 * P.b * P.eps50, P.z_e, P.Xr, S.b_Cyclic);

        if (fn_PY_Print_Mode()) {
            Print_PY_SoftClyJ(i, i_Layer, P);
            continue;
        }
        const double y = fn_Relative_Deflection(i, P.ym);
        const bool b_Limiting = fn_In_Limiting_Range_SoftClay(P.Curve, y);
        S.Es(i) = b_Limiting ? P.Curve.rd_Es_Max : fn_Secant_Modulus(fn_p_SoftClay(P.Curve, y), y, P.pm, P.ym);
        if (!std::isfinite(S.Es(i))) {
            Write_Message(Message_Route::Report, b_Limiting ? PY_Message::Soft_Clay_J_Es_Max_Not_A_Number
                                                            : PY_Message::Soft_Clay_J_Es_Not_A_Number,
                          {fn_Format_Integer(i, 0)});
            S.IERR = b_Limiting ? 235 : 236;
            return;
        }
        Apply_Soil_Movement_Load(i, P.D.X);
    }
}
