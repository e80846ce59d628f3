// Sand p-y curves after API RP 2A (O'Neill and Murchison 1983), static and
// cyclic: p = A pu tanh(k z y / (A pu)). On level ground pu is the lesser of
// the shallow resistance (C1 z + C2 b) gamma' z and the deep resistance
// C3 b gamma' z; on sloping ground, or with a battered pile, the wedge and
// flow-around resistances of Reese, Cox and Koop (1974) with the slope terms
// of the direction of loading. A = 0.9 for cyclic loading; for static loading
// 3.0 - 0.8 z/b, not less than 0.9.
#include "soil/py_api_sand.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/unit_factors.h"
#include "base/warning_log.h"
#include "soil/layering_correction.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double rd_A_Cyclic = 0.9;              // factor A for cyclic loading, and the least static A
constexpr double rd_A_Static_Surface = 3.0;      // static A at the ground surface
constexpr double rd_A_Static_Slope = 0.8;        // decrease of the static A per pile width of depth
constexpr double rd_Level_Ground = 1.0e-10;      // smaller effective slope angles are level ground, radians
constexpr double rd_Stable_Slope_Limit = 1.0e-10;  // cos^2 theta - cos^2 phi below this: unstable slope
constexpr double rd_Side_Limit = 1.0e-14;        // deflections within this have no direction, length
constexpr double rd_R_Usable = 1.0e-20;          // smaller R keeps the level-ground wedge
constexpr double rd_R_Vanishing = 1.0e-10;       // smaller R: the wedge resistance is the flow-around value
constexpr double rd_Surface_Depth = 1.0e-10;     // shallower points give no resistance, length
constexpr double rd_Zero_Deflection = 1.0e-14;   // smaller relative deflections take the initial slope, length
constexpr double rd_Print_Step_in = 0.05;        // printed step where the initial slope is 0, in
constexpr double rd_Print_Step_m = 0.00127;      // the same, m
constexpr double rd_Pi_Over_16 = rd_Pi / 16.0;   // the last printed point reaches tanh(pi) of A pu
constexpr double rd_Friction_Low_Deg = 20.0;     // plausible friction angles, degrees
constexpr double rd_Friction_High_Deg = 48.0;
constexpr int i_Friction_Warning = -303;

// Everything computed at one point of the range, for the analysis and the
// printed curve.
struct API_Sand_Point {
    PY_Point_Depths D;
    double b, gamma, phi_deg, pm, ym, k, z;
    bool b_Default_k;
    API_Sand_Resistance Resistance;
    API_Sand_Curve Curve;
};

bool fn_Slope_Above_Friction(double rd_Phi_Deg) { return fn_Degrees(S.rd_Ground_Slope) > rd_Phi_Deg; }

void Raise_Unstable_Slope(int i_Layer, double rd_Phi_Deg) {
    const std::string c_Layer = fn_Format_Integer(i_Layer, 0);
    Write_Message(Message_Route::Both, PY_Message::API_Sand_Unstable_Slope, {c_Layer});
    if (fn_Slope_Above_Friction(rd_Phi_Deg)) {
        Write_Message(Message_Route::Both_Report_First, PY_Message::API_Sand_Slope_Above_Friction,
                      {c_Layer, fn_Format_Fixed(fn_Degrees(S.rd_Ground_Slope), 0, 2),
                       fn_Format_Fixed(rd_Phi_Deg, 0, 2)});
    }
    Log_Input_Error(2);
}

// The subgrade modulus of the layer at the depth x, linear between its top
// and bottom values; 0 asks for the default of the criteria.
double fn_Layer_k(int c, double x) {
    if (S.rd_k_Top(c) == S.rd_k_Bot(c)) return S.rd_k_Top(c);
    const double rd_Thickness = S.X_Layer_Bot_bph(c) - S.X_Layer_Top_bph(c);
    if (!(rd_Thickness > 0.0)) return S.rd_k_Top(c);
    return S.rd_k_Top(c) + (x - S.X_Layer_Top_bph(c)) * (S.rd_k_Bot(c) - S.rd_k_Top(c)) / rd_Thickness;
}

// The printed curve k: the values its report block states and 17 points
// spaced evenly up to tanh(pi) of A pu, multiplied.
void Store_Printed_Curve_APISand(int k, int i_Layer, const API_Sand_Point& P) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::API_Sand, i_Layer, P.D, P.b, P.pm, P.ym);
    PY_Printed_API_Sand& V = R.API_Sand;
    V.z_e = P.z;
    V.gamma = P.gamma;
    V.phi_deg = P.phi_deg;
    V.A = P.Curve.A;
    V.k = P.k;
    V.C1 = P.Resistance.C.C1;
    V.C2 = P.Resistance.C.C2;
    V.C3 = P.Resistance.C.C3;
    V.Pus = P.Resistance.Pus;
    V.Pud = P.Resistance.Pud;
    V.pu = P.Resistance.pu;
    V.b_Default_k = P.b_Default_k;
    V.b_True_Depth = S.Num_Layers_Done > 0;
    const double dy = fn_Print_Step_APISand(P.Curve, fn_Is_SI_Run());
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        const double y = (j - 1) * dy;
        R.Points[static_cast<std::size_t>(j - 1)] = {y * P.ym, fn_p_APISand(P.Curve, y) * P.pm};
    }
}

}  // namespace

API_Sand_Coefficients fn_API_Sand_Coefficients(const Sand_Angles& G, double Ka_a) {
    const double tb = std::tan(G.beta);
    const double ta = std::tan(G.alpha);
    const double tp = std::tan(G.phi);
    const double sb = std::sin(G.beta);
    API_Sand_Coefficients C{};
    C.C1 = tb * (G.Kp * ta + G.K0 * (tp * sb * (1.0 / std::cos(G.alpha) + 1.0) - ta));
    C.C2 = G.Kp - Ka_a;
    C.C3 = G.Kp * G.Kp * (G.Kp + G.K0 * tp) - Ka_a;
    return C;
}

double fn_A_APISand(double z_t, double b, bool b_Cyclic) {
    if (b_Cyclic) return rd_A_Cyclic;
    return std::max(rd_A_Cyclic, rd_A_Static_Surface - rd_A_Static_Slope * z_t / b);
}

double fn_Slope_Stability_APISand(double theta, double phi) {
    const double cs = std::cos(std::abs(theta));
    return cs * cs - std::cos(phi) * std::cos(phi);
}

double fn_Ka_Slope_APISand(double theta, double phi) {
    const double cs = std::cos(std::abs(theta));
    const double rH = std::sqrt(fn_Slope_Stability_APISand(theta, phi));
    return cs * (cs - rH) / (cs + rH);
}

bool fn_Toward_Slope_APISand(double d, double theta) {
    if (std::abs(d) <= rd_Side_Limit) return true;
    return (d > 0.0) == (theta > 0.0);
}

double fn_Direction_Factor_APISand(double d, double theta, double t) {
    return fn_Toward_Slope_APISand(d, theta) ? 1.0 + t : 1.0 - t;
}

API_Sand_Resistance fn_pu_APISand(const Sand_Angles& G, double rd_Gamma, double z, double z_t, double b,
                                  double theta, double d) {
    return fn_pu_APISand_Toward(G, rd_Gamma, z, z_t, b, theta, fn_Toward_Slope_APISand(d, theta));
}

API_Sand_Resistance fn_pu_APISand_Toward(const Sand_Angles& G, double rd_Gamma, double z, double z_t, double b,
                                         double theta, bool b_Toward) {
    API_Sand_Resistance P{};
    P.R = 1.0;
    if (std::abs(theta) <= rd_Level_Ground) {
        P.C = fn_API_Sand_Coefficients(G, G.Ka);
        P.Pus = (P.C.C1 * z + P.C.C2 * b) * rd_Gamma * z_t;
        P.Pud = P.C.C3 * b * rd_Gamma * z_t;
    } else {
        const double Ka_s = fn_Ka_Slope_APISand(theta, G.phi);
        P.C = fn_API_Sand_Coefficients(G, Ka_s);
        const double t = std::tan(std::abs(theta)) * std::tan(G.beta);
        P.R = b_Toward ? 1.0 + t : 1.0 - t;
        P.Pus = P.R > rd_R_Usable ? fn_pu_Wedge_Sloping_Sand(G, rd_Gamma, z_t, z, b, Ka_s, t, P.R)
                                  : fn_pu_Wedge_Sand(G, rd_Gamma, z_t, z, b, Ka_s);
        P.Pud = fn_pu_Flow_Around_Sand(G, rd_Gamma, z_t, b);
        if (P.R <= rd_R_Vanishing) P.Pus = P.Pud;
    }
    P.pu = std::min(P.Pus, P.Pud);
    return P;
}

double fn_p_APISand(const API_Sand_Curve& C, double y) {
    const double Apu = C.A * C.pu;
    if (C.z_t < rd_Surface_Depth || !(Apu > 0.0)) return 0.0;
    return Apu * std::tanh(C.k * C.z_t * y / Apu);
}

double fn_Print_Step_APISand(const API_Sand_Curve& C, bool b_SI) {
    const double kx = C.k * C.z_t;
    if (kx == 0.0) return b_SI ? rd_Print_Step_m : rd_Print_Step_in;
    return rd_Pi_Over_16 * C.A * C.pu / kx;
}

namespace {

// The kept part of an API sand curve at a node: the curve for each
// direction of the deflection against the slope (alike on level ground),
// the initial slope, the multipliers, and the friction-angle warning that
// every pass records again.
struct API_Sand_Node {
    double X;            // depth along the pile, length
    double x;            // vertical depth below the pile head, length
    double pm, ym;       // p- and y-multipliers
    double kz;           // initial slope k z_t, force/length^2
    std::array<API_Sand_Curve, 2> Curves;  // [0] toward the side the slope falls to (R = 1 + t), [1] against it
    bool b_Friction_Warning;               // the friction angle lies outside the plausible range
};

}  // namespace

void Compute_PY_APISand(int i_Layer) {
    const int c = i_Layer;
    const double theta = S.rd_Slope_Minus_Batter;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        API_Sand_Node N_Made;  // made at the first pass of a node set-up
        const API_Sand_Node* N = fn_Kept_PY_Point<API_Sand_Node>(i, c);
        if (N != nullptr) {
            if (N->b_Friction_Warning) Record_Warning(i_Friction_Warning);
        } else {
            API_Sand_Point P{};
            P.D = fn_PY_Point_Depths(i);
            P.b = fn_Pile_Width_at_Depth(P.D.X);
            if (S.IERR > 0) return;
            P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
            if (S.IERR > 0) return;
            P.phi_deg = fn_Phi_at_Depth_X(P.D.x);
            if (S.IERR > 0) return;
            P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
            P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
            const double phi = rd_Pi * P.phi_deg / 180.0;
            N_Made.b_Friction_Warning = P.phi_deg < rd_Friction_Low_Deg || P.phi_deg > rd_Friction_High_Deg;
            if (N_Made.b_Friction_Warning) Record_Warning(i_Friction_Warning);

            // Subgrade modulus: the layer's own, or the default of the criteria
            // for the whole layer when its top value is not positive (the curve
            // then says so) and where the layer's values give none at the point.
            P.b_Default_k = S.rd_k_Top(c) <= 0.0;
            P.k = P.b_Default_k ? 0.0 : fn_Layer_k(c, P.D.x);

            if (std::abs(theta) > rd_Level_Ground && fn_Slope_Stability_APISand(theta, phi) < rd_Stable_Slope_Limit) {
                Raise_Unstable_Slope(c, P.phi_deg);
                return;
            }
            if (P.k <= 0.0) {
                P.k = fn_Default_k_Sand(phi, P.gamma, S.IUNITS);
                if (S.IERR > 0) return;
            }

            const double z_t = P.D.z;
            P.z = c == 1 ? z_t : fn_Layer_Equivalent_Depth(c, P.D.x);
            const double A = fn_A_APISand(z_t, P.b, S.b_Cyclic);

            if (fn_PY_Print_Mode()) {
                P.Resistance = fn_pu_APISand(fn_Sand_Angles(phi), P.gamma, P.z, z_t, P.b, theta,
                                             fn_Signed_Deflection(i, P.D.x));
                P.Curve = {A, P.Resistance.pu, P.k, z_t};
                Store_Printed_Curve_APISand(i, c, P);
                continue;
            }
            const Sand_Angles G = fn_Sand_Angles(phi);
            for (int k = 0; k < 2; ++k) {
                const API_Sand_Resistance R = fn_pu_APISand_Toward(G, P.gamma, P.z, z_t, P.b, theta, k == 0);
                N_Made.Curves[static_cast<std::size_t>(k)] = {A, R.pu, P.k, z_t};
            }
            N_Made.X = P.D.X;
            N_Made.x = P.D.x;
            N_Made.pm = P.pm;
            N_Made.ym = P.ym;
            N_Made.kz = P.k * z_t;
            Keep_PY_Point(i, c, N_Made);
            N = &N_Made;
        }
        const API_Sand_Curve& C = N->Curves[fn_Toward_Slope_APISand(fn_Signed_Deflection(i, N->x), theta) ? 0 : 1];
        // At no relative deflection the secant is the initial slope k z,
        // without the multipliers.
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y < rd_Zero_Deflection ? N->kz : fn_Secant_Modulus(fn_p_APISand(C, y), y, N->pm, N->ym);
        if (!fn_Check_Finite_Modulus(i, N->x, "API sand")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

namespace {
double fn_pu_Layering_API_Sand(const Layering_Point& P) {
    const Sand_Deposit_Factors F = fn_Sand_Deposit_Factors(Layering_Deposit::API_Sand, fn_Phi_at_Depth_X(P.x));
    const double pst = P.rd_Gamma * P.zt * (P.ze * F.w1 + F.w2 * P.b);
    const double psd = P.rd_Gamma * P.b * P.zt * F.w3;
    return fn_API_A(P.zt, P.b) * std::min(pst, psd);
}
}  // namespace

// The catalogue row of API sand; the F1 integrand takes the wedge and
// flow-around coefficients of the layering correction.
constinit const Soil_Model_Row Row_API_Sand = {
    .c_Code = "API Sand",
    .i_Code = 6,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_APISand,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::API_Sand,
    .pu_Layering = fn_pu_Layering_API_Sand,
    .i_Class = Soil_Class::Cohesionless,
    .i_Class_No_Strength = Soil_Class::Cohesionless,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Friction_Angle, Soil_Property::Subgrade_k}),
    .i_Echo_Block = Echo_Block::API_Sand,
    .c_Echo_Title = " is sand, p-y criteria by API RP-2A, 1987",
    .Names = {{7, "API"}, {7, "Sand"}, {13, "API Sand"}},
    .Summary = fn_Summary_Cells({{Col_Friction, Soil_Property::Friction_Angle}, {Col_kpy, Soil_Property::Subgrade_k}}),
};
