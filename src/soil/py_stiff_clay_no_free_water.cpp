// Stiff clay without free water after Welch and Reese (1972), static and
// cyclic loading. The ultimate resistance pu is the lesser of the wedge
// resistance pct = 3 c b + g' b z + 0.5 c z_e (times the sloping-ground
// factor) and the flow-around resistance 9 c b; y50 = 2.5 eps50 b. The
// static curve p = 0.5 pu (y/y50)^(1/4) reaches pu at 16 y50; the cyclic
// curve is the static one stretched in y by 1 + 0.6 log10 N. Below the
// deflection 2e-5 b the secant of the static curve there is the modulus.
#include "soil/py_stiff_clay_no_free_water.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/warning_log.h"
#include "soil/layering_correction.h"
#include "soil/py_clay_slope.h"
#include "soil/py_node_cache.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double rd_Wedge_Strength_Factor = 3.0;    // pct: 3 c b
constexpr double rd_Wedge_J = 0.5;                  // pct: J c z_e with J = 0.5
constexpr double rd_Flow_Around_Factor = 9.0;       // pcd = 9 c b
constexpr double rd_y50_per_Width_Eps50 = 2.5;      // y50 = 2.5 eps50 b
constexpr double rd_Curve_Power = 0.25;             // p = 0.5 pu (y/y50)^(1/4)
constexpr double rd_Static_Plateau_y50 = 16.0;      // y/y50 where the static curve reaches pu
constexpr double rd_Cycles_Log_Factor = 0.6;        // stretch 1 + 0.6 log10 N
constexpr double rd_Limiting_y_Widths = 2.0e-5;     // smallest deflection evaluated, pile widths
constexpr double rd_Printed_End_Factor = 1.25;      // last printed point beyond the plateau
constexpr int i_Printed_Steps = 15;                 // printed points 2..16 at y50 r^4 (16 + 9.6 log10 N)
constexpr double rd_Strength_Given = 1.0e-10;       // smaller strengths count as zero, psi or kPa
constexpr double rd_Level_Ground_Angle = 1.0e-20;   // smaller slope magnitudes are level ground, radians
constexpr double rd_No_Deflection = 1.0e-20;        // at most this deflection takes the negative-y factor

// Default epsilon-50 against the strength: limits of 1000, 2000 and 4000
// psf in psi and in kPa (the rounded kPa limits of the criterion).
constexpr std::array<double, 3> rd_Limits_psi = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr std::array<double, 3> rd_Limits_kPa = {47.88025694, 95.76051388, 191.5210278};
constexpr std::array<double, 4> rd_Default_Eps50 = {0.011, 0.007, 0.005, 0.004};

// Plausible strengths of a stiff clay, for the warnings: 500 and 8000 psf;
// in SI the limits are the rounded 23.94 and 383.04 kPa.
constexpr double rd_Low_Strength_psi = 3.4722222222222223;
constexpr double rd_High_Strength_psi = 55.55555555555556;
constexpr double rd_Low_Strength_kPa = 23.94;
constexpr double rd_High_Strength_kPa = 383.04;

// Warnings of a strength outside that range: {low, high} in US customary
// and in SI runs, for each variant.
struct Strength_Warnings {
    int i_Low_US, i_High_US, i_Low_SI, i_High_SI;
};
constexpr Strength_Warnings No_Water_Warnings = {-3061, -3062, -3063, -3064};
constexpr Strength_Warnings With_k_Warnings = {-3261, -3262, -3263, -3264};

std::size_t fn_Strength_Class(double c, int i_Units) {
    const std::array<double, 3>& Limits = i_Units == i_SI ? rd_Limits_kPa : rd_Limits_psi;
    std::size_t i = 0;
    while (i < Limits.size() && !(c < Limits[i])) ++i;
    return i;
}

// The warning of a strength outside the plausible range (the two limits
// exclude each other), 0 for none or for a depth on a layer interface.
int fn_Strength_Warning(double c, Stiff_Clay_Variant V) {
    if (S.b_At_Layer_Interface) return 0;
    const Strength_Warnings& W = V == Stiff_Clay_Variant::No_Water ? No_Water_Warnings : With_k_Warnings;
    const bool b_SI = fn_Is_SI_Run();
    if (c < (b_SI ? rd_Low_Strength_kPa : rd_Low_Strength_psi)) return b_SI ? W.i_Low_SI : W.i_Low_US;
    if (c > (b_SI ? rd_High_Strength_kPa : rd_High_Strength_psi)) return b_SI ? W.i_High_SI : W.i_High_US;
    return 0;
}

}  // namespace

double fn_pct_StfClyAW(double c, double rd_Gamma, double b, double z, double z_e) {
    return rd_Wedge_Strength_Factor * c * b + rd_Gamma * b * z + rd_Wedge_J * c * z_e;
}

double fn_pcd_StfClyAW(double c, double b) { return rd_Flow_Around_Factor * c * b; }

double fn_Cycles_StfClyAW(double rd_Num_Cycles, bool b_Cyclic) {
    return b_Cyclic ? std::max(1.0, rd_Num_Cycles) : 1.0;
}

double fn_Cyclic_Stretch_StfClyAW(double N) { return 1.0 + rd_Cycles_Log_Factor * std::log10(N); }

double fn_Default_Eps50_StfClyAW(double c, int i_Units) { return rd_Default_Eps50[fn_Strength_Class(c, i_Units)]; }

double fn_p_StfClyAW(const Stiff_Clay_Curve& C, double y) {
    // The stretched quarter-power curve reaches pu at 16 y50 (1 + 0.6 log10 N)
    // and stays there; the initial line cuts it at every deflection.
    const double rd_Curve = 0.5 * C.rd_pu * std::pow(y / (C.rd_y50 * C.rd_Stretch), rd_Curve_Power);
    const double p = std::min(C.rd_pu, rd_Curve);
    return C.b_Initial_Line ? std::min(p, C.rd_kz * y) : p;
}

double fn_Limiting_y_StfClyAW(double b) { return rd_Limiting_y_Widths * b; }

double fn_Es_Max_StfClyAW(const Stiff_Clay_Curve& C, double b) {
    const double y50 = C.rd_y50;
    return 0.5 * C.rd_pu * std::pow(y50 / fn_Limiting_y_StfClyAW(b), 1.0 - rd_Curve_Power) / y50;
}

double fn_Printed_y_StfClyAW(const Stiff_Clay_Curve& C, int k) {
    const double rd_Plateau = rd_Static_Plateau_y50 * C.rd_Stretch * C.rd_y50;  // (16 + 9.6 log10 N) y50
    if (k >= Num_Printed_PY_Points) return rd_Printed_End_Factor * rd_Plateau;
    const double r = static_cast<double>(k - 1) / i_Printed_Steps;
    return rd_Plateau * r * r * r * r;
}

bool fn_Stiff_Clay_Point(int i, int i_Layer, Stiff_Clay_Variant V, double N, Stiff_Clay_Point& P) {
    P.D = fn_PY_Point_Depths(i);
    P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
    P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
    P.b = fn_Pile_Width_at_Depth(P.D.X);
    P.c = fn_c(P.D.x);
    if (S.IERR > 0) return false;
    // A zero strength is accepted only at the top point of the layer.
    if (i > S.i_TopNodeInLayer(i_Layer) && P.c < rd_Strength_Given) {
        if (V == Stiff_Clay_Variant::With_k) {
            Raise_Run_Error(Message_Route::Both, PY_Message::Stiff_Clay_k_Zero_Cohesion);
        } else {
            Raise_Run_Error(Message_Route::Both_Report_First, PY_Message::Stiff_Clay_Zero_Cohesion);
        }
        return false;
    }
    P.i_Strength_Warning = fn_Strength_Warning(P.c, V);
    if (P.i_Strength_Warning != 0) Record_Warning(P.i_Strength_Warning);
    if (i_Layer == 1) {
        // Only its check of the depth against the strength data.
        fn_Avg_Cohesion(P.D.x);
        if (S.IERR > 0) return false;
    }
    P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
    if (S.IERR > 0) return false;
    P.eps50 = fn_Eps50_at_Depth_X(P.D.x);
    if (S.IERR > 0) return false;
    if (P.eps50 <= 0.0 && (S.IUNITS == i_USCS || S.IUNITS == i_SI)) {
        P.eps50 = fn_Default_Eps50_StfClyAW(P.c, S.IUNITS);
    }
    P.z_e = i_Layer == 1 ? P.D.z : fn_Layer_Equivalent_Depth(i_Layer, P.D.x);

    P.pct = fn_pct_StfClyAW(P.c, P.gamma, P.b, P.D.z, P.z_e);
    P.pct_Level = P.pct;
    const double rd_Theta = S.rd_Slope_Minus_Batter;
    P.b_Sloping = std::abs(rd_Theta) > rd_Level_Ground_Angle;
    P.Factors = {1.0, 1.0};
    if (P.b_Sloping) {
        if (!fn_Clay_Slope_Accepted("stiff clay without free water", i_Layer)) return false;
        P.Factors = fn_Sloping_Ground_Factors_Clay(rd_Theta);
        const bool b_Positive_y = fn_Positive_Side_StfClyAW(fn_Signed_Deflection(i, P.D.x));
        P.pct *= b_Positive_y ? P.Factors.rd_Positive_y : P.Factors.rd_Negative_y;
    }
    P.pcd = fn_pcd_StfClyAW(P.c, P.b);
    P.Curve.rd_pu = std::min(P.pct, P.pcd);
    P.Curve.rd_y50 = rd_y50_per_Width_Eps50 * P.eps50 * P.b;
    P.Curve.rd_Stretch = fn_Cyclic_Stretch_StfClyAW(N);
    return true;
}

bool fn_Positive_Side_StfClyAW(double d) { return d > rd_No_Deflection; }

double fn_pu_of_Side_StfClyAW(const Stiff_Clay_Point& P, bool b_Positive_y) {
    if (!P.b_Sloping) return std::min(P.pct_Level, P.pcd);
    const double pct = P.pct_Level * (b_Positive_y ? P.Factors.rd_Positive_y : P.Factors.rd_Negative_y);
    return std::min(pct, P.pcd);
}

void Store_Printed_Curve_Stiff_Clay(int k, int i_Layer, Stiff_Clay_Variant V, double N, const Stiff_Clay_Point& P) {
    const bool b_With_k = V == Stiff_Clay_Variant::With_k;
    const PY_Printed_Form Form =
        b_With_k ? PY_Printed_Form::Stiff_Clay_With_k : PY_Printed_Form::Stiff_Clay_No_Free_Water;
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, Form, i_Layer, P.D, P.b, P.pm, P.ym);
    PY_Printed_Stiff_Clay& W = R.Stiff_Clay;
    // Where the flow-around resistance governs, the depth of the wedge terms
    // plays no part: the criterion without k states the true depth.
    W.z_e = !b_With_k && P.Curve.rd_pu == P.pcd ? P.D.z : P.z_e;
    W.c = P.c;
    W.gamma = P.gamma;
    W.eps50 = P.eps50;
    W.k = P.k;
    W.pct = P.pct;
    W.pcd = P.pcd;
    W.pu = P.Curve.rd_pu;
    W.y50 = P.Curve.rd_y50;
    W.N = N;
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        const double y = fn_Printed_y_StfClyAW(P.Curve, j);
        R.Points[static_cast<std::size_t>(j - 1)] = {P.ym * y, P.pm * fn_p_StfClyAW(P.Curve, y)};
    }
}

namespace {

// The kept part of the curve at a node: the curve and its modulus below the
// smallest deflection evaluated, for a positive deflection and for any
// other (alike on level ground), the multipliers and the strength warning
// that every pass records again.
struct Stiff_Clay_No_Water_Node {
    double X;                 // depth along the pile, length
    double x;                 // vertical depth below the pile head, length
    double pm, ym;            // p- and y-multipliers
    double y_Limit;           // smallest deflection whose secant is used, 2e-5 b
    std::array<Stiff_Clay_Curve, 2> Curves;  // [0] positive deflection, [1] any other
    std::array<double, 2> Es_Limit;          // pm / ym times the secant at y_Limit, by side
    int i_Strength_Warning;   // 0: none
};

}  // namespace

void Compute_PY_StfClyAW(int i_Layer) {
    const double N_Cycles = fn_Cycles_StfClyAW(S.rd_Num_Cycles, S.b_Cyclic);
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Stiff_Clay_No_Water_Node N_Made;  // made at the first pass of a node set-up
        const Stiff_Clay_No_Water_Node* N = fn_Kept_PY_Point<Stiff_Clay_No_Water_Node>(i, i_Layer);
        if (N != nullptr) {
            if (N->i_Strength_Warning != 0) Record_Warning(N->i_Strength_Warning);
        } else {
            Stiff_Clay_Point P{};
            if (!fn_Stiff_Clay_Point(i, i_Layer, Stiff_Clay_Variant::No_Water, N_Cycles, P)) return;
            if (fn_PY_Print_Mode()) {
                Store_Printed_Curve_Stiff_Clay(i, i_Layer, Stiff_Clay_Variant::No_Water, N_Cycles, P);
                continue;
            }
            N_Made.X = P.D.X;
            N_Made.x = P.D.x;
            N_Made.pm = P.pm;
            N_Made.ym = P.ym;
            N_Made.y_Limit = fn_Limiting_y_StfClyAW(P.b);
            for (std::size_t k = 0; k < 2; ++k) {
                N_Made.Curves[k] = P.Curve;
                N_Made.Curves[k].rd_pu = fn_pu_of_Side_StfClyAW(P, k == 0);
                N_Made.Es_Limit[k] = P.pm / P.ym * fn_Es_Max_StfClyAW(N_Made.Curves[k], P.b);
            }
            N_Made.i_Strength_Warning = P.i_Strength_Warning;
            Keep_PY_Point(i, i_Layer, N_Made);
            N = &N_Made;
        }
        const std::size_t k = fn_Positive_Side_StfClyAW(fn_Signed_Deflection(i, N->x)) ? 0 : 1;
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y < N->y_Limit ? N->Es_Limit[k]
                                 : fn_Secant_Modulus(fn_p_StfClyAW(N->Curves[k], y), y, N->pm, N->ym);
        if (!fn_Check_Finite_Modulus(i, N->x, "stiff clay without free water")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// F1 integrand of the layering correction, with or without a given k:
// (3 + g' z_t / c + 0.5 z_e / b) c b, at most 9 c b.
double fn_pu_Layering_Stiff_Clay_No_Free_Water(const Layering_Point& P) {
    return fn_pu_Stiff_Clay_Without_Water(fn_c(P.x), P.b, P.rd_Gamma, P.zt, P.ze);
}

// The catalogue row of stiff clay without free water.
constinit const Soil_Model_Row Row_Stiff_Clay_No_Free_Water = {
    .c_Code = "StfClyAW",
    .i_Code = 3,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_StfClyAW,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::Stiff_Clay_No_Free_Water,
    .pu_Layering = fn_pu_Layering_Stiff_Clay_No_Free_Water,
    .i_Class = Soil_Class::Cohesive,
    .i_Class_No_Strength = Soil_Class::Cohesive,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Undrained_Strength, Soil_Property::Eps50}),
    .i_Echo_Block = Echo_Block::Stiff_Clay_No_Free_Water,
    .c_Echo_Title = " is stiff clay without free water",
    .Names = {{4, "Stiff Clay"}, {2, "w/o Free Water"}, {4, "Stiff Clay w/o Free Water"}},
    .Summary = fn_Summary_Cells({{Col_Cohesion, Soil_Property::Undrained_Strength}, {Col_E50_Or_krm, Soil_Property::Eps50}}),
};
