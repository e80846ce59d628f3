// Soft clay p-y curves after Matlock (1970), static and cyclic loading.
// p_u is the lesser of the wedge resistance (3 + g'z/c + J z_e/b) c b, with
// the sloping-ground factor, and the flow-around resistance 9 c b;
// y50 = 2.5 b eps50. The static curve is p = 0.5 p_u (y/y50)^(1/3) up to
// 8 y50 and p_u beyond; the cyclic curve follows it to 3 y50 and then falls
// to its residual value at 15 y50 above the transition depth Xr. Soft clay
// with J takes J from the layer instead of the default 0.5.
#include "soil/py_soft_clay.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/warning_log.h"
#include "soil/py_clay_slope.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <array>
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
constexpr double rd_Printed_Static_Last_y50 = 8.5;       // y/y50 of the last printed point, static curve
constexpr double rd_Printed_Cyclic_Last_y50 = 16.0;      // y/y50 of the last printed point, cyclic curve
constexpr double rd_Level_Ground_Angle = 1.0e-20;        // smaller slope magnitudes are level ground, radians
// Printed deflections of the cyclic curve with the layer's J, in units of y50.
constexpr std::array<double, Num_Printed_PY_Points> rd_Printed_Cyclic_y50_J = {
    0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

// Default epsilon-50 against the undrained strength (psf limits).
constexpr double rd_Eps50_Limit_1_psf = 500.0;
constexpr double rd_Eps50_Limit_2_psf = 1000.0;
constexpr double rd_Eps50_Limit_3_psf = 2000.0;
constexpr double rd_Eps50_Limit_4_psf = 4000.0;
// Strength above which a clay is not soft, for the warning (psf).
constexpr double rd_Soft_Clay_Strength_Limit_psf = 1250.0;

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

double fn_Printed_y_SoftClyJ(double y50, bool b_Cyclic, int k) {
    if (b_Cyclic) return rd_Printed_Cyclic_y50_J[static_cast<std::size_t>(k - 1)] * y50;
    if (k == Num_Printed_PY_Points) return rd_Printed_Static_Last_y50 * y50;
    if (k == Num_Printed_PY_Points - 1) return rd_Static_Plateau_y50 * y50;
    const double r = 2.0 * (k - 1) / 15.0;
    return y50 * r * r * r;
}

namespace {

// Everything computed at one point of the range.
struct Soft_Clay_Point {
    PY_Point_Depths D;
    double b, c, gamma, pm, ym, eps50, J, Xr, z_e, Np;
    Clay_Slope_Factors Factors;
    double F;
    Soft_Clay_Curve Curve;
};

// The printed curve k: the values its report block states and the curve at
// deflections that crowd towards the origin, y = y50 (2(j - 1)/15)^3 up to
// 8 y50 for static loading and y = 3 y50 ((j - 1)/14)^3 up to 3 y50 for
// cyclic loading, then the breakpoints and one point beyond.
void Store_Printed_Curve_SoftClay(int k, int i_Layer, const Soft_Clay_Point& P) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Soft_Clay, i_Layer, P.D, P.b, P.pm, P.ym);
    PY_Printed_Soft_Clay& V = R.Soft_Clay;
    V.z_e = P.z_e;
    V.gamma = P.gamma;
    V.c = P.c;
    V.eps50 = P.eps50;
    V.J = P.J;
    V.Xr = P.Xr;
    V.pu_s = P.c * P.b * P.Np;
    V.pu_d = rd_Np_Flow_Around * P.c * P.b;
    V.y50 = P.Curve.rd_y50;
    V.F_Positive = P.Factors.rd_Positive_y;
    V.F_Negative = P.Factors.rd_Negative_y;
    V.F = P.F;
    V.pu = P.Curve.rd_pu;
    V.p3 = P.Curve.rd_p3;

    const double y50 = P.Curve.rd_y50;
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        double y = 0.0;
        if (!S.b_Cyclic) {
            if (j >= 2 && j <= 15) y = y50 * std::pow(2.0 * (j - 1) / 15.0, 3);
            if (j == 16) y = rd_Static_Plateau_y50 * y50;
            if (j == 17) y = rd_Printed_Static_Last_y50 * y50;
        } else {
            if (j >= 2 && j <= 14) y = rd_Cyclic_Start_y50 * y50 * std::pow((j - 1) / 14.0, 3);
            if (j == 15) y = rd_Cyclic_Start_y50 * y50;
            if (j == 16) y = rd_Cyclic_End_y50 * y50;
            if (j == 17) y = rd_Printed_Cyclic_Last_y50 * y50;
        }
        R.Points[static_cast<std::size_t>(j - 1)] = {y * P.ym, fn_p_SoftClay(P.Curve, y) * P.pm};
    }
}

}  // namespace

namespace {

// The kept part of a soft clay curve at a node: the curve for each side of
// the sloping-ground factor (all three alike on level ground), the
// multipliers, and the strength warning that every pass records again.
struct Soft_Clay_Node {
    double X;                // depth along the pile, length
    double x;                // vertical depth below the pile head, length
    double pm, ym;           // p- and y-multipliers
    std::array<Soft_Clay_Curve, Num_Clay_Slope_Sides> Curves;  // by Clay_Slope_Side
    int i_Strength_Warning;  // warning code of a strength above a soft clay's, 0 none
};

// The curve of the point with the sloping-ground factor F on the bearing
// factor (none on level ground).
Soft_Clay_Curve fn_Soft_Clay_Curve_of_Point(const Soft_Clay_Point& P, double rd_Theta, double F) {
    const double Np = std::abs(rd_Theta) > rd_Level_Ground_Angle ? P.Np * F : P.Np;
    const double pu = fn_pu_SoftClay(P.c, P.b, Np);
    return fn_Soft_Clay_Curve(pu, rd_y50_per_Width_Eps50 * P.b * P.eps50, P.z_e, P.Xr, S.b_Cyclic);
}

Soft_Clay_Node fn_Soft_Clay_Node(const Soft_Clay_Point& P, double rd_Theta, int i_Strength_Warning) {
    Soft_Clay_Node N{};
    N.X = P.D.X;
    N.x = P.D.x;
    N.pm = P.pm;
    N.ym = P.ym;
    for (int k = 0; k < Num_Clay_Slope_Sides; ++k) {
        const double F = fn_Clay_Slope_Factor_of_Side(P.Factors, static_cast<Clay_Slope_Side>(k));
        N.Curves[static_cast<std::size_t>(k)] = fn_Soft_Clay_Curve_of_Point(P, rd_Theta, F);
    }
    N.i_Strength_Warning = i_Strength_Warning;
    return N;
}

// The secant modulus of node i at its deflection of the pass, and the load
// of moving soil. A modulus that is not a number stops the run with the
// message of the limiting range or of the curve. Returns false then.
bool fn_Set_Soft_Clay_Modulus(int i, const Soft_Clay_Node& N, Message_Key Es_Max_Not_A_Number,
                              Message_Key Es_Not_A_Number) {
    const Clay_Slope_Side i_Side = fn_Clay_Slope_Side(S.rd_Slope_Minus_Batter, fn_Signed_Deflection(i, N.x));
    const Soft_Clay_Curve& C = N.Curves[static_cast<std::size_t>(i_Side)];
    const double y = fn_Relative_Deflection(i, N.ym);
    const bool b_Limiting = fn_In_Limiting_Range_SoftClay(C, y);
    S.Es(i) = b_Limiting ? C.rd_Es_Max : fn_Secant_Modulus(fn_p_SoftClay(C, y), y, N.pm, N.ym);
    if (!std::isfinite(S.Es(i))) {
        Raise_PY_Error(Message_Route::Report, b_Limiting ? Es_Max_Not_A_Number : Es_Not_A_Number,
                       {fn_Format_Integer(i, 0)});
        return false;
    }
    Apply_Soil_Movement_Load(i, N.X);
    return true;
}

int fn_Soft_Clay_Strength_Warning() { return fn_Is_SI_Run() ? -3042 : -3041; }

}  // namespace

void Compute_PY_SoftClay(int i_Layer) {
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Soft_Clay_Node N_Made;  // made at the first pass of a node set-up
        const Soft_Clay_Node* N = fn_Kept_PY_Point<Soft_Clay_Node>(i, i_Layer);
        if (N != nullptr) {
            if (N->i_Strength_Warning != 0) Record_Warning(N->i_Strength_Warning);
        } else {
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
            int i_Warning = 0;
            if (!S.b_At_Layer_Interface && P.c > fn_Stress_from_psf(rd_Soft_Clay_Strength_Limit_psf)) {
                i_Warning = fn_Soft_Clay_Strength_Warning();
                Record_Warning(i_Warning);
            }
            // A zero strength is accepted only at the top point of the layer,
            // where a soft clay at the ground surface may start without strength.
            if (i > S.i_TopNodeInLayer(i_Layer) && P.c < rd_Strength_Given) {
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

            if (fn_PY_Print_Mode()) {
                P.F = fn_Sloping_Ground_Factor_Clay(P.Factors, rd_Theta, fn_Signed_Deflection(i, P.D.x));
                P.Curve = fn_Soft_Clay_Curve_of_Point(P, rd_Theta, P.F);
                Store_Printed_Curve_SoftClay(i, i_Layer, P);
                continue;
            }
            N_Made = fn_Soft_Clay_Node(P, rd_Theta, i_Warning);
            Keep_PY_Point(i, i_Layer, N_Made);
            N = &N_Made;
        }
        if (!fn_Set_Soft_Clay_Modulus(i, *N, PY_Message::Soft_Clay_Es_Max_Not_A_Number,
                                      PY_Message::Soft_Clay_Es_Not_A_Number)) {
            return;
        }
    }
}

namespace {

// The printed curve k with the layer's J: the values its report block
// states and the curve at y50 (2(j - 1)/15)^3 up to 8 y50 for static
// loading, at fixed multiples of y50 up to 16 y50 for cyclic loading.
void Store_Printed_Curve_SoftClyJ(int k, int i_Layer, const Soft_Clay_Point& P) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Soft_Clay_J, i_Layer, P.D, P.b, P.pm, P.ym);
    PY_Printed_Soft_Clay& V = R.Soft_Clay;
    V.z_e = P.z_e;
    V.gamma = P.gamma;
    V.c = P.c;
    V.eps50 = P.eps50;
    V.J = P.J;
    V.Xr = P.Xr;
    V.pu_s = P.c * P.b * P.Np;
    V.pu_d = rd_Np_Flow_Around * P.c * P.b;
    V.y50 = P.Curve.rd_y50;
    V.F_Positive = P.Factors.rd_Positive_y;
    V.F_Negative = P.Factors.rd_Negative_y;
    V.F = P.F;
    V.pu = P.Curve.rd_pu;
    V.p3 = P.Curve.rd_p3;
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        const double y = fn_Printed_y_SoftClyJ(P.Curve.rd_y50, P.Curve.b_Cyclic, j);
        R.Points[static_cast<std::size_t>(j - 1)] = {y * P.ym, fn_p_SoftClay(P.Curve, y) * P.pm};
    }
}

}  // namespace

// Soft clay with the layer's J (Matlock 1970, as the API recommends): J
// interpolated from the soil points in the wedge resistance and the
// transition depth, and the depth of the J term that keeps the layering
// correction's equivalent depth also below Xr.
void Compute_PY_SoftClyJ(int i_Layer) {
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Soft_Clay_Node N_Made;  // made at the first pass of a node set-up
        const Soft_Clay_Node* N = fn_Kept_PY_Point<Soft_Clay_Node>(i, i_Layer);
        if (N != nullptr) {
            if (N->i_Strength_Warning != 0) Record_Warning(N->i_Strength_Warning);
        } else {
            Soft_Clay_Point P{};
            P.D = fn_PY_Point_Depths(i);
            P.b = fn_Pile_Width_at_Depth(P.D.X);
            P.c = fn_c(P.D.x);
            if (S.IERR > 0) return;
            P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
            if (S.IERR > 0) return;
            P.J = fn_J_at_Depth_X(P.D.x);
            P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
            P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
            // The strength is that of a soft clay only below 1250 psf. This
            // criterion judges it only at the nodes on a layer interface; a
            // strong clay inside a layer raises nothing.
            int i_Warning = 0;
            if (S.b_At_Layer_Interface && P.c > fn_Stress_from_psf(rd_Soft_Clay_Strength_Limit_psf)) {
                i_Warning = fn_Soft_Clay_Strength_Warning();
                Record_Warning(i_Warning);
            }
            // A zero strength is accepted only at the top point of the layer.
            if (i > S.i_TopNodeInLayer(i_Layer) && P.c < rd_Strength_Given) {
                Raise_Run_Error(Message_Route::Both, PY_Message::Soft_Clay_J_Zero_Cohesion);
                return;
            }
            P.eps50 = fn_Eps50_at_Depth_X(P.D.x);
            if (S.IERR > 0) return;
            if (P.eps50 <= 0.0) P.eps50 = fn_Default_Eps50_SoftClay(P.c, S.IUNITS);

            P.Xr = fn_Transition_Depth_SoftClay(P.c, P.gamma, P.J, P.b);
            P.z_e = i_Layer == 1 ? P.D.z : fn_Layer_Equivalent_Depth(i_Layer, P.D.x);
            P.Np = fn_Np_SoftClay(P.c, P.gamma, P.J, P.D.z, P.z_e, P.b);

            if (!fn_Clay_Slope_Accepted("soft clay with J", i_Layer)) return;
            const double rd_Theta = S.rd_Slope_Minus_Batter;
            P.Factors = fn_Sloping_Ground_Factors_Clay(rd_Theta);

            if (fn_PY_Print_Mode()) {
                P.F = fn_Sloping_Ground_Factor_Clay(P.Factors, rd_Theta, fn_Signed_Deflection(i, P.D.x));
                P.Curve = fn_Soft_Clay_Curve_of_Point(P, rd_Theta, P.F);
                Store_Printed_Curve_SoftClyJ(i, i_Layer, P);
                continue;
            }
            N_Made = fn_Soft_Clay_Node(P, rd_Theta, i_Warning);
            Keep_PY_Point(i, i_Layer, N_Made);
            N = &N_Made;
        }
        if (!fn_Set_Soft_Clay_Modulus(i, *N, PY_Message::Soft_Clay_J_Es_Max_Not_A_Number,
                                      PY_Message::Soft_Clay_J_Es_Not_A_Number)) {
            return;
        }
    }
}

// The catalogue row of soft clay; the F1 integrand is the layering correction's.
constinit const Soil_Model_Row Row_Soft_Clay = {
    .c_Code = "SoftClay",
    .i_Code = 1,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_SoftClay,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::Soft_Clay,
    .pu_Layering = fn_pu_Layering_Soft_Clay,
    .i_Class = Soil_Class::Cohesive,
    .i_Class_No_Strength = Soil_Class::Cohesive,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Undrained_Strength, Soil_Property::Eps50}),
    .i_Echo_Block = Echo_Block::Soft_Clay,
    .c_Echo_Title = " is soft clay, p-y criteria by Matlock, 1970",
    .Names = {{7, "Soft"}, {7, "Clay"}, {12, "Soft Clay"}},
    .Summary = fn_Summary_Cells({{Col_Cohesion, Soil_Property::Undrained_Strength}, {Col_E50_Or_krm, Soil_Property::Eps50}}),
};

// Soft clay with a J factor given per soil point: the same curve with the
// layer's J.
constinit const Soil_Model_Row Row_Soft_Clay_User_J = {
    .c_Code = "SoftClyJ",
    .i_Code = 15,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_SoftClyJ,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::Soft_Clay_User_J,
    .pu_Layering = fn_pu_Layering_Soft_Clay_User_J,
    .i_Class = Soil_Class::Cohesive,
    .i_Class_No_Strength = Soil_Class::Cohesive,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Undrained_Strength, Soil_Property::Eps50, Soil_Property::J_Factor}),
    .i_Echo_Block = Echo_Block::Soft_Clay_J,
    .c_Echo_Title = " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
    .Names = {{5, "Soft Clay"}, {0, "with User-defined J"}, {2, "Soft Clay with User-defined J"}},
    .Summary = fn_Summary_Cells({{Col_Cohesion, Soil_Property::Undrained_Strength}, {Col_J, Soil_Property::J_Factor}}),
};
