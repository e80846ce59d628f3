// Cemented silt (c-phi soil) p-y curves after Reese and Van Impe (2001),
// static and cyclic loading. The frictional part Pu,phi is the lesser of the
// sand wedge and flow-around resistances (Reese, Cox and Koop 1974, with the
// sloping-ground terms), the cohesive part Pu,c = min(c b Np, 9 c b) with
// Np = 3 + J z_e/b + g' z/c (Matlock 1970). Pm = 1.5 Pu,phi + Pu,c at
// ym = b/60 and Pu = A Pu,phi + Pu,c at yu = 3b/80 fix a parabola and a line
// after the initial line k z_e y; a stiff initial line cuts them off.
#include "soil/py_cemented_silt.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/unit_factors.h"
#include "soil/layering_correction.h"
#include "soil/py_clay_slope.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_sand.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace {

constexpr double rd_J = 0.5;                       // J factor of the cohesive part
constexpr double rd_Pm_Friction_Factor = 1.5;      // Pm = 1.5 Pu,phi + Pu,c
constexpr double rd_ym_Widths = 1.0 / 60.0;        // ym = b/60
constexpr double rd_yu_Widths = 3.0 / 80.0;        // yu = 3b/80
constexpr double rd_Printed_Beyond_yu = 1.05;      // the last printed point lies at 1.05 yu (or 1.05 yur)
constexpr double rd_Strength_Given = 1.0e-10;      // smaller cohesions count as zero, psi or kPa
constexpr double rd_Zero_Friction = 1.0e-10;       // smaller friction angles count as zero, radians
constexpr double rd_Level_Slope = 1.0e-10;         // smaller slopes use the level-ground Ka, radians
constexpr double rd_Flat_Ground = 1.0e-20;         // smaller slopes have no slope term, radians
constexpr double rd_Wedge_Side_Limit = 1.0e-14;    // sign test of deflection and slope for the wedge
constexpr double rd_Clay_Side_Limit = 1.0e-20;     // sign test of deflection and slope for the cohesive part
constexpr double rd_Wedge_Usable = 1.0e-20;        // smaller slope divisors leave no wedge on the slope
constexpr double rd_Zero_Deflection_in = 1.0e-14;  // smaller relative deflections use kx, in
constexpr double rd_Cos_45 = 0.7071067811865476;   // cos(pi/4) of the up-slope factor

// Default modulus: cohesion classes (1000, 2000 and 4000 psf) and the
// friction-angle classes (degrees).
constexpr double rd_Cohesion_Limit_1_psi = 6.944444444444445;
constexpr double rd_Cohesion_Limit_2_psi = 13.88888888888889;
constexpr double rd_Cohesion_Limit_3_psi = 27.77777777777778;
constexpr double rd_Cohesion_Limit_1_kPa = 47.8803;
constexpr double rd_Cohesion_Limit_2_kPa = 95.7606;
constexpr double rd_Cohesion_Limit_3_kPa = 191.5212;
constexpr double rd_Friction_Limit_1_Deg = 30.0;
constexpr double rd_Friction_Limit_2_Deg = 36.0;
constexpr double rd_Above_Water_pci = 0.04507112268518519;  // mean unit weight above which the soil is dry, pci
constexpr double rd_Above_Water_kN_m3 = 12.225;             // the same, kN/m3

// kc by cohesion class 1 to 4, static and cyclic, pci and kN/m3.
constexpr std::array<double, 4> kc_Static_pci = {250.0, 500.0, 1000.0, 2000.0};
constexpr std::array<double, 4> kc_Cyclic_pci = {100.0, 200.0, 400.0, 800.0};
constexpr std::array<double, 4> kc_Static_kN_m3 = {67861.8, 135723.6, 271447.2, 542894.4};
constexpr std::array<double, 4> kc_Cyclic_kN_m3 = {27144.71, 54289.4, 108578.9, 217157.7};
// kphi by friction class 1 to 3, above the water table and submerged.
constexpr std::array<double, 3> kphi_Above_pci = {25.0, 90.0, 225.0};
constexpr std::array<double, 3> kphi_Below_pci = {20.0, 60.0, 125.0};
constexpr std::array<double, 3> kphi_Above_kN_m3 = {6786.18, 24430.24, 61075.6};
constexpr std::array<double, 3> kphi_Below_kN_m3 = {5428.94, 16286.83, 33930.9};

}  // namespace

double fn_Line_Intersection_Y(double s1, double c1, double s2, double c2) {
    const double rd_Slope_Difference = s1 - s2;
    if (rd_Slope_Difference == 0.0) return std::numeric_limits<double>::infinity();
    return (c2 - c1) / rd_Slope_Difference;
}

double fn_Default_k_CemSilt(double c, double rd_Phi_Deg, double rd_Gamma, bool b_Cyclic, int i_Units) {
    const bool b_SI = i_Units == i_SI;
    const double L1 = b_SI ? rd_Cohesion_Limit_1_kPa : rd_Cohesion_Limit_1_psi;
    const double L2 = b_SI ? rd_Cohesion_Limit_2_kPa : rd_Cohesion_Limit_2_psi;
    const double L3 = b_SI ? rd_Cohesion_Limit_3_kPa : rd_Cohesion_Limit_3_psi;
    const std::size_t i_c = c < L1 ? 0 : c < L2 ? 1 : c < L3 ? 2 : 3;
    const std::array<double, 4>& kc =
        b_SI ? (b_Cyclic ? kc_Cyclic_kN_m3 : kc_Static_kN_m3) : (b_Cyclic ? kc_Cyclic_pci : kc_Static_pci);
    const std::size_t i_phi = rd_Phi_Deg <= rd_Friction_Limit_1_Deg ? 0 : rd_Phi_Deg <= rd_Friction_Limit_2_Deg ? 1 : 2;
    const bool b_Above_Water = rd_Gamma > (b_SI ? rd_Above_Water_kN_m3 : rd_Above_Water_pci);
    const std::array<double, 3>& kphi = b_SI ? (b_Above_Water ? kphi_Above_kN_m3 : kphi_Below_kN_m3)
                                             : (b_Above_Water ? kphi_Above_pci : kphi_Below_pci);
    return kc[i_c] + kphi[i_phi];
}

double fn_Np_CemSilt(double c, double rd_Gamma, double z, double z_e, double b) {
    return 3.0 + rd_J * z_e / b + rd_Gamma * z / c;
}

double fn_pu_Cohesive_CemSilt(double c, double b, double Np) {
    return std::min(c * b * Np, rd_Np_Flow_Around * c * b);
}

Cem_Silt_Curve fn_Cem_Silt_Curve(double rd_Pu_Phi, double rd_Pu_c, double A, double b, double kx) {
    Cem_Silt_Curve C{};
    C.kx = kx;
    C.ym = rd_ym_Widths * b;
    C.yu = rd_yu_Widths * b;
    C.Pm = rd_Pm_Friction_Factor * rd_Pu_Phi + rd_Pu_c;
    C.Pu = A * rd_Pu_Phi + rd_Pu_c;
    C.m = (C.Pu - C.Pm) / (C.yu - C.ym);
    const double rd_Slope_Times_ym = std::abs(C.m) * C.ym;
    C.n = rd_Slope_Times_ym != 0.0 ? C.Pm / rd_Slope_Times_ym : 0.0;
    C.C = C.n != 0.0 ? C.Pm / std::pow(C.ym, 1.0 / C.n) : 0.0;
    C.yk = kx != 0.0 ? std::pow(C.C / kx, C.n / (C.n - 1.0)) : 0.0;
    C.ymu = fn_Line_Intersection_Y(kx, 0.0, C.m, C.Pm - C.m * C.ym);
    C.Pmu = kx * C.ymu;
    C.yur = fn_Line_Intersection_Y(kx, 0.0, 0.0, C.Pu);
    // With Pm = Pu (no frictional part, or A = 1.5) the parabola and the
    // line are flat at Pu: the curve is the bi-linear min(kx y, Pu).
    if (C.yur >= C.yu || C.m == 0.0) {
        C.i_Type = 3;
    } else if (C.ym <= C.ymu && C.ymu < C.yu) {
        C.i_Type = 2;
    } else if (0.0 <= C.yk && C.yk < C.ym) {
        C.i_Type = 1;
    } else {
        C.i_Type = 0;
    }
    return C;
}

double fn_p_CemSilt(const Cem_Silt_Curve& C, double y) {
    switch (C.i_Type) {
        case 1:
            if (y < C.yk) return C.kx * y;
            if (y <= C.ym) return C.C * std::pow(y, 1.0 / C.n);
            if (y <= C.yu) return C.Pm + C.m * (y - C.ym);
            return C.Pu;
        case 2:
            if (y < C.ymu) return C.kx * y;
            if (y < C.yu) return C.Pmu + C.m * (y - C.ymu);
            return C.Pu;
        case 3:
            return y < C.yur ? C.kx * y : C.Pu;
        default:
            return 0.0;
    }
}

std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_CemSilt(const Cem_Silt_Curve& C) {
    std::array<double, Num_Printed_PY_Points> y{};
    auto at = [&y](int k) -> double& { return y[static_cast<std::size_t>(k - 1)]; };
    switch (C.i_Type) {
        case 1:
            at(2) = C.yk;
            for (int j = 1; j <= 12; ++j) at(2 + j) = C.yk + j * (C.ym - C.yk) / 13.0;
            at(15) = C.ym;
            at(16) = C.yu;
            at(17) = rd_Printed_Beyond_yu * C.yu;
            break;
        case 2:
            for (int k = 1; k <= 14; ++k) at(k) = (k - 1) * C.ymu / 14.0;
            at(15) = C.ymu;
            at(16) = C.yu;
            at(17) = rd_Printed_Beyond_yu * C.yu;
            break;
        case 3: {
            const double rd_Scale = std::isfinite(C.yur) ? C.yur : C.yu;
            for (int k = 1; k <= 16; ++k) at(k) = (k - 1) * rd_Scale / 15.0;
            at(17) = rd_Printed_Beyond_yu * rd_Scale;
            break;
        }
        default: break;  // no shape: every point stays at the origin
    }
    return y;
}

namespace {

// Everything computed at one point of the range.
struct Cem_Silt_Point {
    PY_Point_Depths D;
    double b, pm, ym, gamma, c, phi_deg, k, A, B, z_e, Pst, Psd, Pu_Phi, Pu_c;
    Cem_Silt_Curve Curve;
};

std::string fn_Unit(const auto& c_Label) { return std::string(c_Label.Trimmed()); }

// Subgrade modulus k at x: the layer's own (linear between its top and
// bottom values; a bottom value of 0 stands for the top value), or the
// default of the criteria when the top value is not positive.
double fn_k_at_Depth_CemSilt(int L, double x, double c, double rd_Phi_Deg, double rd_Gamma) {
    const double k_Top = S.rd_k_Top(L);
    if (k_Top <= 0.0) return fn_Default_k_CemSilt(c, rd_Phi_Deg, rd_Gamma, S.b_Cyclic, S.IUNITS);
    const double k_Bot = S.rd_k_Bot(L) == 0.0 ? k_Top : S.rd_k_Bot(L);
    if (k_Bot == k_Top) return k_Top;
    const double rd_Thickness = S.X_Layer_Bot_bph(L) - S.X_Layer_Top_bph(L);
    return k_Top + (x - S.X_Layer_Top_bph(L)) * (k_Bot - k_Top) / rd_Thickness;
}

// True when the deflection d and the signed slope theta lie on the same
// side of the limit (both above it or both below it).
bool fn_Same_Side(double d, double theta, double rd_Limit) {
    return (d > rd_Limit && theta > rd_Limit) || (d < rd_Limit && theta < rd_Limit);
}

// Cohesive-part factor on sloping ground: 1/(1 + tan a) pushed down the
// slope, cos a cos(45)/cos(a + 45) pushed up it (Reese and Van Impe 2001).
double fn_Slope_Factor_Cohesive_Side(bool b_Same_Side, double theta) {
    const double a = std::abs(theta);
    return b_Same_Side ? 1.0 / (1.0 + std::tan(a)) : rd_Cos_45 * std::cos(a) / std::cos(a + rd_Pi / 4.0);
}

void Store_Printed_Curve_CemSilt(int k, int i_Layer, const Cem_Silt_Point& P) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Cemented_Silt, i_Layer, P.D, P.b, P.pm, P.ym);
    const Cem_Silt_Curve& C = P.Curve;
    PY_Printed_Cemented_Silt& V = R.Cemented_Silt;
    V.z_e = P.z_e;
    V.gamma = P.gamma;
    V.c = P.c;
    V.phi_deg = P.phi_deg;
    V.k = P.k;
    V.A = P.A;
    V.B = P.B;
    V.y_m = C.ym;
    V.y_u = C.yu;
    V.Pu_Phi = P.Pu_Phi;
    V.Pu_c = P.Pu_c;
    V.Pm = C.Pm;
    V.Pu = C.Pu;
    V.m = C.m;
    V.n = C.n;
    V.C = C.C;
    V.y_k = C.yk;
    V.p_k = C.yk * C.kx;
    V.y_mu = C.ymu;
    V.p_mu = C.Pmu;
    V.y_ur = C.yur;
    V.i_Type = C.i_Type;
    const std::array<double, Num_Printed_PY_Points> y = fn_Printed_Deflections_CemSilt(C);
    for (std::size_t j = 0; j < y.size(); ++j) R.Points[j] = {y[j] * P.ym, fn_p_CemSilt(C, y[j]) * P.pm};
}

// The label of a value line of the printed block, padded to the column of
// its "= ", for the lines that Runtime Error 46 repeats.
std::string fn_Value_Label(std::string c_Label) {
    constexpr std::size_t i_Label_Width = 55;  // "= " starts in column 56
    if (c_Label.size() < i_Label_Width) c_Label.append(i_Label_Width - c_Label.size(), ' ');
    return c_Label;
}

// Runtime Error 46: no curve type fits the breakpoints. The report block
// repeats the values of the curve; the runtime message file gets the
// heading, the problem and the solution.
void Raise_No_Curve_Shape(int L, const Cem_Silt_Point& P) {
    auto v = [](double x, int d, const std::string& c_Unit) {
        const std::string c = fn_Format_Fixed(x, 12, d);
        return c_Unit.empty() ? c : c + " " + c_Unit;
    };
    const std::string c_Depth = fn_Unit(S.c_Unit_Depth);
    const std::string c_Length = fn_Unit(S.c_Unit_Length);
    const std::string c_Line_Load = fn_Unit(S.c_Unit_Line_Load);
    const std::string c_Layer = fn_Format_Integer(L, 12);
    const std::string c_Top_Label = fn_Value_Label("Depth of top of Layer " + std::to_string(L) + " below pile head  ");
    const std::string c_Top = v(fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 3, c_Depth);
    const std::string c_x = v(fn_Depth_for_Print(P.D.x), 3, c_Depth);
    const std::string c_z = v(fn_Depth_for_Print(P.D.z), 3, c_Depth);
    const std::string c_ze = v(fn_Depth_for_Print(P.z_e), 3, c_Depth);
    const std::string c_b = fn_Is_SI_Run() ? v(P.b * Soil_Units::rd_mm_per_m, 3, fn_Unit(S.c_Unit_Dim)) : v(P.b, 3, c_Length);
    const std::string c_Gamma = v(P.gamma, 5, fn_Unit(S.c_Unit_Subgrade));
    const std::string c_Gamma_pcf = v(P.gamma * Soil_Units::rd_pcf_per_pci, 3, fn_Unit(S.c_Unit_Weight));
    const std::string c_c = v(P.c, 3, fn_Unit(S.c_Unit_Stress));
    const std::string c_c_psf = v(P.c * Soil_Units::rd_psf_per_psi, 3, fn_Unit(S.c_Unit_Pressure));
    const std::string c_Phi = v(P.phi_deg, 3, "deg.");
    const std::string c_k = v(P.k, 3, fn_Unit(S.c_Unit_Subgrade));
    const std::string c_Ratio = v(P.z_e / P.b, 3, "");
    const std::string c_A = v(P.A, 5, "");
    const std::string c_B = v(P.B, 5, "");
    const std::string c_ym = v(P.Curve.ym, 5, c_Length);
    const std::string c_yu = v(P.Curve.yu, 5, c_Length);
    const std::string c_Pu_Phi = v(P.Pu_Phi, 3, c_Line_Load);
    const std::string c_Pu_c = v(P.Pu_c, 3, c_Line_Load);
    const std::string c_Pm = v(P.Curve.Pm, 3, c_Line_Load);
    const std::string c_Pu = v(P.Curve.Pu, 3, c_Line_Load);
    Write_Message(Message_Route::Message, PY_Message::Cem_Silt_No_Curve_Shape_Message);
    if (fn_Is_SI_Run()) {
        Raise_Run_Error(Message_Route::Report, PY_Message::Cem_Silt_No_Curve_Shape_Report,
                        {c_Layer, c_Top_Label, c_Top, c_x, c_z, c_ze, c_b, c_Gamma, c_c, c_Phi, c_k, c_Ratio, c_A,
                         c_B, c_ym, c_yu, c_Pu_Phi, c_Pu_c, c_Pm, c_Pu});
    } else {
        Raise_Run_Error(Message_Route::Report, PY_Message::Cem_Silt_No_Curve_Shape_Report,
                        {c_Layer, c_Top_Label, c_Top, c_x, c_z, c_ze, c_b, c_Gamma, c_Gamma_pcf, c_c, c_c_psf, c_Phi,
                         c_k, c_Ratio, c_A, c_B, c_ym, c_yu, c_Pu_Phi, c_Pu_c, c_Pm, c_Pu});
    }
}

}  // namespace

namespace {

// The sides of the deflection against the slope: the wedge and the
// cohesive part tell them with limits of their own, so a deflection picks
// one of four curves (all alike on flat ground).
struct Cem_Silt_Sides {
    bool b_Wedge_Same_Side;     // the wedge takes 1 + t
    bool b_Cohesive_Same_Side;  // the cohesive part takes the down-slope factor
};

Cem_Silt_Sides fn_Sides_CemSilt(double d, double theta_s) {
    return {fn_Same_Side(d, theta_s, rd_Wedge_Side_Limit), fn_Same_Side(d, theta_s, rd_Clay_Side_Limit)};
}

std::size_t fn_Side_Index(const Cem_Silt_Sides& W) {
    return (W.b_Wedge_Same_Side ? 0U : 1U) + (W.b_Cohesive_Same_Side ? 0U : 2U);
}

// What the point's sides share: the angles, the active coefficient on the
// slope and the initial slope.
struct Cem_Silt_Ground {
    Sand_Angles G;
    double theta_s;  // effective slope angle, signed, radians
    double theta;    // its magnitude
    double Ka;       // active coefficient of the ground
    double kx;       // initial slope k z_e, force/length^2
};

// The resistances and the curve of the point on the given sides.
void Set_Side_CemSilt(Cem_Silt_Point& P, const Cem_Silt_Ground& R, const Cem_Silt_Sides& W) {
    P.Psd = fn_pu_Flow_Around_Sand(R.G, P.gamma, P.D.z, P.b);
    if (R.theta <= rd_Flat_Ground) {
        P.Pst = fn_pu_Wedge_Sand(R.G, P.gamma, P.D.z, P.z_e, P.b, R.Ka);
    } else {
        const double t = std::tan(R.G.beta) * std::tan(R.theta);
        const double fs = W.b_Wedge_Same_Side ? 1.0 + t : 1.0 - t;
        // A pile pushed across a slope too steep for a wedge (fs <= 0)
        // meets the flow-around resistance.
        P.Pst = fs > rd_Wedge_Usable ? fn_pu_Wedge_Sloping_Sand(R.G, P.gamma, P.D.z, P.z_e, P.b, R.Ka, t, fs) : P.Psd;
    }
    P.Pu_Phi = std::min(P.Pst, P.Psd);

    double Np = fn_Np_CemSilt(P.c, P.gamma, P.D.z, P.z_e, P.b);
    if (R.theta > rd_Flat_Ground) Np *= fn_Slope_Factor_Cohesive_Side(W.b_Cohesive_Same_Side, R.theta_s);
    P.Pu_c = fn_pu_Cohesive_CemSilt(P.c, P.b, Np);
    P.Curve = fn_Cem_Silt_Curve(P.Pu_Phi, P.Pu_c, P.A, P.b, R.kx);
}

// Point i of layer L at the point's deflection, with its checks: false when
// the run stops (a curve without a shape included).
bool fn_Cem_Silt_Point(int i, int L, Cem_Silt_Point& P, Cem_Silt_Ground& R) {
    P.D = fn_PY_Point_Depths(i);
    P.b = fn_Pile_Width_at_Depth(P.D.X);
    P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
    P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
    P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
    if (S.IERR > 0) return false;
    P.c = fn_c(P.D.x);
    if (S.IERR > 0) return false;
    // A cemented soil has cohesion at every depth, its top included: a
    // zero cohesion would divide the unit-weight term of Np by zero.
    if (P.c < rd_Strength_Given) {
        Raise_Run_Error(Message_Route::Both, PY_Message::Cem_Silt_Zero_Cohesion,
                        {fn_Format_Integer(L, 0), fn_Format_Integer(L, 0), fn_Format_Fixed(P.D.x, 0, 3),
                         fn_Unit(S.c_Unit_Length), fn_Format_Fixed(P.c, 0, 4), fn_Unit(S.c_Unit_Stress)});
        return false;
    }
    P.phi_deg = fn_Phi_at_Depth_X(P.D.x);
    if (S.IERR > 0) return false;
    const double phi = P.phi_deg * rd_Pi / 180.0;
    if (phi < rd_Zero_Friction) {
        Raise_Run_Error(Message_Route::Both, PY_Message::Cem_Silt_Zero_Friction);
        return false;
    }
    P.k = fn_k_at_Depth_CemSilt(L, P.D.x, P.c, P.phi_deg, P.gamma);
    Compute_Sand_Table_A_B(P.D.z, P.b, S.b_Cyclic, P.A, P.B);

    R.theta_s = S.rd_Slope_Minus_Batter;
    R.theta = std::abs(R.theta_s);
    if (R.theta > phi) {
        Raise_Run_Error(Message_Route::Both, PY_Message::Cem_Silt_Slope_Above_Friction, {fn_Format_Integer(L, 0)});
        return false;
    }
    // The up-slope factor of the cohesive part needs a slope below 45
    // degrees; a steeper one is refused as for the clays.
    if (R.theta > rd_Flat_Ground && !fn_Clay_Slope_Accepted("cemented silt", L)) return false;

    R.G = fn_Sand_Angles(phi);
    const double rd_Cos_Slope = std::cos(R.theta);
    const double H = rd_Cos_Slope * rd_Cos_Slope - std::cos(phi) * std::cos(phi);
    R.Ka = R.theta > rd_Level_Slope ? rd_Cos_Slope * (rd_Cos_Slope - std::sqrt(H)) / (rd_Cos_Slope + std::sqrt(H))
                                    : R.G.Ka;

    P.z_e = fn_Layer_Equivalent_Depth(L, P.D.x);
    R.kx = P.k * P.z_e;
    Set_Side_CemSilt(P, R, fn_Sides_CemSilt(fn_Signed_Deflection(i, P.D.x), R.theta_s));
    if (P.Curve.i_Type == 0) {
        Raise_No_Curve_Shape(L, P);
        return false;
    }
    return true;
}

// The kept part of a cemented silt curve at a node: the curve of each pair
// of sides and the initial slope. A kept curve without a shape is never
// evaluated: the full evaluation of the point stops the run as it must.
struct Cem_Silt_Node {
    double X;          // depth along the pile, length
    double x;          // vertical depth below the pile head, length
    double pm, ym;     // p- and y-multipliers
    double kx;         // initial slope k z_e, force/length^2
    std::array<Cem_Silt_Curve, 4> Curves;  // by fn_Side_Index
};

}  // namespace

void Compute_PY_CemSilt(int i_Layer) {
    const int L = i_Layer;
    const double theta_s = S.rd_Slope_Minus_Batter;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Cem_Silt_Node N_Made;  // made at the first pass of a node set-up
        const Cem_Silt_Node* N = fn_Kept_PY_Point<Cem_Silt_Node>(i, L);
        std::size_t k = 0;
        if (N != nullptr) {
            k = fn_Side_Index(fn_Sides_CemSilt(fn_Signed_Deflection(i, N->x), theta_s));
            if (N->Curves[k].i_Type == 0) N = nullptr;
        }
        if (N == nullptr) {
            Cem_Silt_Point P{};
            Cem_Silt_Ground R{};
            if (!fn_Cem_Silt_Point(i, L, P, R)) return;
            if (fn_PY_Print_Mode()) {
                Store_Printed_Curve_CemSilt(i, L, P);
                continue;
            }
            N_Made.X = P.D.X;
            N_Made.x = P.D.x;
            N_Made.pm = P.pm;
            N_Made.ym = P.ym;
            N_Made.kx = R.kx;
            for (std::size_t j = 0; j < N_Made.Curves.size(); ++j) {
                Cem_Silt_Point Q = P;
                Set_Side_CemSilt(Q, R, {j % 2 == 0, j < 2});
                N_Made.Curves[j] = Q.Curve;
            }
            Keep_PY_Point(i, L, N_Made);
            N = &N_Made;
            k = fn_Side_Index(fn_Sides_CemSilt(fn_Signed_Deflection(i, N->x), theta_s));
        }
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y < fn_Length_from_Inches(rd_Zero_Deflection_in)
                      ? N->kx
                      : fn_Secant_Modulus(fn_p_CemSilt(N->Curves[k], y), y, N->pm, N->ym);
        if (!fn_Check_Usable_Modulus(i, N->x, "cemented silt")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// The F1 integrand of the layering correction: the frictional resistance
// A min(p_st, p_sd) with the API coefficients and the sand table's A.
namespace {

double fn_pu_Layering_Cemented_Silt(const Layering_Point& P) {
    const Sand_Deposit_Factors F = fn_Sand_Deposit_Factors(Layering_Deposit::Cemented_Silt, fn_Phi_at_Depth_X(P.x));
    const double pst = P.rd_Gamma * P.ze * (P.ze * F.w1 + F.w2 * P.b);
    const double psd = P.rd_Gamma * P.b * P.zt * F.w3;
    return fn_Sand_Table_A(P.ze, P.b) * std::min(pst, psd);
}
}  // namespace


constinit const Soil_Model_Row Row_Cemented_Silt = {
    .c_Code = "Cem Silt",
    .i_Code = 11,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_CemSilt,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::Cemented_Silt,
    .pu_Layering = fn_pu_Layering_Cemented_Silt,
    .i_Class = Soil_Class::Cohesive,
    .i_Class_No_Strength = Soil_Class::Cohesionless,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Undrained_Strength, Soil_Property::Friction_Angle, Soil_Property::Eps50, Soil_Property::Subgrade_k}),
    .i_Echo_Block = Echo_Block::Cemented_Silt,
    .c_Echo_Title = " is cemented silt with cohesion and friction",
    .Names = {{5, "Cemented"}, {7, "Silt"}, {10, "Cemented Silt"}},
    .Summary = fn_Summary_Cells({{Col_Cohesion, Soil_Property::Undrained_Strength}, {Col_Friction, Soil_Property::Friction_Angle}, {Col_E50_Or_krm, Soil_Property::Eps50}, {Col_kpy, Soil_Property::Subgrade_k}}),
};
