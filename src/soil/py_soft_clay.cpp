// Soft clay p-y curves after Matlock (1970), static and cyclic loading.
// p_u is the lesser of the wedge resistance (3 + g'z/c + J z_e/b) c b, with
// the sloping-ground factor, and the flow-around resistance 9 c b;
// y50 = 2.5 b eps50. The static curve is p = 0.5 p_u (y/y50)^(1/3) up to
// 8 y50 and p_u beyond; the cyclic curve follows it to 3 y50 and then falls
// to its residual value at 15 y50 above the transition depth Xr.
#include "soil/py_soft_clay.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/warning_log.h"
#include "soil/py_clay_slope.h"
#include "soil/py_frame.h"
#include "soil/py_print.h"
#include "soil/py_units.h"
#include "base/messages/py_messages.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double rd_Xr_Minimum_Widths = 2.5;             // Xr is at least this many pile widths
constexpr double rd_Np_Flow_Around = 9.0;                // bearing factor of flow around the pile
constexpr double rd_y50_per_Width_Eps50 = 2.5;           // y50 = 2.5 b eps50
constexpr double rd_Limiting_y_y50 = 1.0e-5;             // y/y50 below which Es is the limiting modulus
constexpr double rd_Es_Max_Numerator = 0.010772173450159421;    // 0.5 (1e-5)^(1/3)
constexpr double rd_Es_Max_Denominator = 3.0000000000000004e-05;  // 3 x 1e-5
constexpr double rd_Cyclic_Plateau_Factor = 0.7211247851537042;  // 0.5 x 3^(1/3): the static curve at 3 y50
constexpr double rd_Cyclic_Start_y50 = 3.0;              // y/y50 where the cyclic curve leaves the static one
constexpr double rd_Cyclic_End_y50 = 15.0;               // y/y50 where the cyclic curve reaches p15
constexpr double rd_Static_Plateau_y50 = 8.0;            // y/y50 where the static curve reaches p_u
constexpr double rd_Strength_Given = 1.0e-10;            // smaller strengths count as zero, psi or kPa
constexpr double rd_Cycles_For_Cyclic_Title = 2.0;       // from this number of cycles the title says cyclic

// Default epsilon-50 against the undrained strength (psf limits).
constexpr double rd_Eps50_Limit_1_psf = 500.0;
constexpr double rd_Eps50_Limit_2_psf = 1000.0;
constexpr double rd_Eps50_Limit_3_psf = 2000.0;
constexpr double rd_Eps50_Limit_4_psf = 4000.0;
// Strength above which a clay is not soft, for the warning (psf).
constexpr double rd_Soft_Clay_Strength_Limit_psf = 1250.0;

// Everything computed at one point of the range.
struct Soft_Clay_Point {
    PY_Point_Depths D;
    double b, c, gamma, pm, ym, eps50, J, Xr, z_e, Np;
    Clay_Slope_Factors Factors;
    double F;
    Soft_Clay_Curve Curve;
};

void Print_PY_SoftClay(int i, int i_Layer, const Soft_Clay_Point& P) {
    const bool b_Cyclic_Title = S.rd_Num_Cycles >= rd_Cycles_For_Cyclic_Title;
    Write_PY_Title(b_Cyclic_Title ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                                  : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Line_Load = fn_Unit_Text("lb/in", "kN/m");
    Write_PY_Integer_Line("Soil Layer Number        ", i_Layer, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(i_Layer) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(i_Layer)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head     ", fn_Depth_for_Print(P.D.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", fn_Depth_for_Print(P.D.z), 3, c_Depth);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", fn_Depth_for_Print(P.z_e), 3, c_Depth);
    Write_PY_Value_Line("Ground slope angle             ", fn_Degrees(S.rd_Ground_Slope), 3, "degrees");
    Write_PY_Value_Line("Pile batter angle              ", fn_Degrees(S.rd_Pile_Batter), 3, "degrees");
    Write_PY_Value_Line("Effective slope angle          ", fn_Degrees(S.rd_Slope_Minus_Batter), 3,
                        "degrees");
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile diameter                  ", P.b * Soil_Units::rd_mm_per_m, 3, "mm");
    } else {
        Write_PY_Value_Line("Pile diameter                  ", P.b, 3, "in");
    }
    Write_PY_Value_Line("Average effective unit weight  ", P.gamma, 5, fn_Unit_Text("pci", "kN/m3"));
    if (!fn_Is_SI_Run()) {
        Write_PY_Value_Line("Average effective unit weight", P.gamma * Soil_Units::rd_pcf_per_pci, 3, "pcf");
    }
    Write_PY_Value_Line("Undrained cohesion             ", P.c, 3, fn_Unit_Text("psi", "kPa"));
    if (!fn_Is_SI_Run()) {
        Write_PY_Value_Line("Undrained cohesion           ", P.c * Soil_Units::rd_psf_per_psi, 3, "psf");
    }
    Write_PY_Value_Line("Epsilon_50               ", P.eps50, 4);
    Write_PY_Value_Line("J (default value)              ", P.J, 4);
    Write_PY_Value_Line("Transition depth Xr          ", fn_Depth_for_Print(P.Xr), 3, c_Depth);
    Write_PY_Value_Line("Static pu_s for flat ground    ", P.c * P.b * P.Np, 3, c_Line_Load);
    Write_PY_Value_Line("Static pu_d for flat ground    ", rd_Np_Flow_Around * P.c * P.b, 3, c_Line_Load);
    Write_PY_Value_Line("y_50                           ", P.Curve.rd_y50, 5, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("p-multiplier                   ", P.pm, 3);
    Write_PY_Value_Line("y-multiplier                   ", P.ym, 3);
    if (b_Cyclic_Title) {
        Write_PY_Value_Line("Number of cycles of loading  ", std::trunc(S.rd_Num_Cycles), 0, "cycles");
    }
    Write_PY_Line_7(i, P.D.x,
                    fn_Unit_Text("Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. "));
    Write_PY_Value_Line("Positive-y Sloping Ground Factor", P.Factors.rd_Positive_y, 3);
    Write_PY_Value_Line("Negative-y Sloping Ground Factor", P.Factors.rd_Negative_y, 3);
    Write_PY_Value_Line("Sloping Ground Factor", P.F, 3);
    Write_PY_Value_Line("Positive-y, static pu           ", P.Curve.rd_pu, 3, c_Line_Load);
    if (b_Cyclic_Title) Write_PY_Value_Line("Positive-y, cyclic pu        ", P.Curve.rd_p3, 3, c_Line_Load);
    Write_PY_Table_Heading(S.IUNITS);

    const double y50 = P.Curve.rd_y50;
    PY_Printed_Curve Points{};
    for (int k = 1; k <= Num_Printed_PY_Points; ++k) {
        double y = 0.0;
        if (!S.b_Cyclic) {
            if (k >= 2 && k <= 15) y = y50 * std::pow(2.0 * (k - 1) / 15.0, 3);
            if (k == 16) y = rd_Static_Plateau_y50 * y50;
            if (k == 17) y = 8.5 * y50;
        } else {
            if (k >= 2 && k <= 14) y = rd_Cyclic_Start_y50 * y50 * std::pow((k - 1) / 14.0, 3);
            if (k == 15) y = rd_Cyclic_Start_y50 * y50;
            if (k == 16) y = rd_Cyclic_End_y50 * y50;
            if (k == 17) y = 16.0 * y50;
        }
        Points[static_cast<std::size_t>(k - 1)] = {y * P.ym, fn_p_SoftClay(P.Curve, y) * P.pm};
    }
    Write_PY_Curve_Points(Points, fn_Unit_Text("y(in), p(lb/in), for soft clay", "y(m),  p(kN/m),  for soft clay"));
}

}  // namespace

double fn_Transition_Depth_SoftClay(double c, double rd_Gamma, double J, double b) {
    return std::max(rd_Xr_Minimum_Widths * b, 6.0 * c * b / (rd_Gamma * b + J * c));
}

double fn_Np_SoftClay(double c, double rd_Gamma, double J, double z, double z_e, double b) {
    return 3.0 + rd_Gamma * z / c + J * z_e / b;
}

double fn_pu_SoftClay(double c, double b, double Np) {
    return Np < rd_Np_Flow_Around ? c * b * Np : rd_Np_Flow_Around * c * b;
}

double fn_Default_Eps50_SoftClay(double c, int i_Units) {
    if (c < fn_Stress_from_psf(rd_Eps50_Limit_1_psf, i_Units)) return 0.02;
    if (c < fn_Stress_from_psf(rd_Eps50_Limit_2_psf, i_Units)) return 0.01;
    if (c < fn_Stress_from_psf(rd_Eps50_Limit_3_psf, i_Units)) return 0.005;
    if (c < fn_Stress_from_psf(rd_Eps50_Limit_4_psf, i_Units)) return 0.005;
    return 0.004;
}

Soft_Clay_Curve fn_Soft_Clay_Curve(double rd_pu, double rd_y50, double z_e, double Xr, bool b_Cyclic) {
    Soft_Clay_Curve C{};
    C.rd_pu = rd_pu;
    C.rd_y50 = rd_y50;
    C.rd_p3 = rd_Cyclic_Plateau_Factor * rd_pu;
    C.rd_p15 = std::min(C.rd_p3, C.rd_p3 * z_e / Xr);
    // The same expression in both unit systems: pu / y50 is a modulus in the
    // analysis units of either.
    C.rd_Es_Max = (rd_Es_Max_Numerator * rd_pu) / (rd_Es_Max_Denominator * rd_y50);
    C.b_Cyclic = b_Cyclic;
    C.b_Deep = Xr - z_e <= 0.0;
    return C;
}

bool fn_In_Limiting_Range_SoftClay(const Soft_Clay_Curve& C, double y) { return y < rd_Limiting_y_y50 * C.rd_y50; }

double fn_p_SoftClay(const Soft_Clay_Curve& C, double y) {
    const double y50 = C.rd_y50;
    if (fn_In_Limiting_Range_SoftClay(C, y)) return y * C.rd_Es_Max;
    const double rd_Static = 0.5 * C.rd_pu * std::cbrt(y / y50);
    if (y <= rd_Cyclic_Start_y50 * y50) return rd_Static;
    if (!C.b_Cyclic) return y <= rd_Static_Plateau_y50 * y50 ? rd_Static : C.rd_pu;
    if (C.b_Deep) return C.rd_p3;
    if (y > rd_Cyclic_End_y50 * y50) return C.rd_p15;
    return C.rd_p3 + (y - rd_Cyclic_Start_y50 * y50) * (C.rd_p15 - C.rd_p3) /
                         ((rd_Cyclic_End_y50 - rd_Cyclic_Start_y50) * y50);
}

void Compute_PY_SoftClay(int i_Layer) {
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Soft_Clay_Point P{};
        P.D = fn_PY_Point_Depths(i);
        P.b = fn_Pile_Width_at_Depth(P.D.X);
        P.c = fn_c(P.D.x);
        if (S.IERR > 0) return;
        P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
        if (S.IERR > 0) return;
        P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
        P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
        P.eps50 = fn_Eps50_at_Depth_X(P.D.x);
        if (S.IERR > 0) return;
        P.J = rd_J_Default;

        if (P.eps50 <= 0.0) P.eps50 = fn_Default_Eps50_SoftClay(P.c, S.IUNITS);
        if (!S.b_At_Layer_Interface && P.c > fn_Stress_from_psf(rd_Soft_Clay_Strength_Limit_psf)) {
            Record_Warning(fn_Is_SI_Run() ? -3042 : -3041);
        }
        if (i > S.i_Layer_First_Node && P.c < rd_Strength_Given) {
            Write_Message(Message_Route::Message, PY_Message::Soft_Clay_Zero_Cohesion_Message);
            Write_Message(Message_Route::Report, PY_Message::Soft_Clay_Zero_Cohesion_Report);
            Log_Input_Error(12);
            return;
        }

        P.Xr = fn_Transition_Depth_SoftClay(P.c, P.gamma, P.J, P.b);
        P.z_e = i_Layer == 1 ? P.D.z : fn_Layer_Equivalent_Depth(i_Layer, P.D.x);
        if (P.D.x > P.Xr) P.z_e = P.D.z;
        P.Np = fn_Np_SoftClay(P.c, P.gamma, P.J, P.D.z, P.z_e, P.b);

        if (!fn_Clay_Slope_Accepted("soft clay", i_Layer)) return;
        const double rd_Theta = S.rd_Slope_Minus_Batter;
        P.Factors = fn_Sloping_Ground_Factors_Clay(rd_Theta);
        P.F = fn_Sloping_Ground_Factor_Clay(P.Factors, rd_Theta, fn_Signed_Deflection(i, P.D.x));
        const double Np = std::abs(rd_Theta) > 1.0e-20 ? P.Np * P.F : P.Np;

        const double pu = fn_pu_SoftClay(P.c, P.b, Np);
        P.Curve = fn_Soft_Clay_Curve(pu, rd_y50_per_Width_Eps50 * P.b * P.eps50, P.z_e, P.Xr, S.b_Cyclic);

        if (fn_PY_Print_Mode()) {
            Print_PY_SoftClay(i, i_Layer, P);
            continue;
        }
        const double y = fn_Relative_Deflection(i, P.ym);
        const bool b_Limiting = fn_In_Limiting_Range_SoftClay(P.Curve, y);
        S.Es(i) = b_Limiting ? P.Curve.rd_Es_Max : fn_Secant_Modulus(fn_p_SoftClay(P.Curve, y), y, P.pm, P.ym);
        if (!std::isfinite(S.Es(i))) {
            Raise_PY_Error(Message_Route::Report,
                           b_Limiting ? PY_Message::Soft_Clay_Es_Max_Not_A_Number
                                      : PY_Message::Soft_Clay_Es_Not_A_Number,
                           {fn_Format_Integer(i, 0)});
            return;
        }
        Apply_Soil_Movement_Load(i, P.D.X);
    }
}
