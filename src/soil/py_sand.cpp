// Sand p-y curves after Reese, Cox and Koop (1974), static and cyclic.
// The ultimate resistance Ps is the lesser of the wedge resistance (with the
// sloping-ground and batter terms) and the flow-around resistance; the curve
// has four pieces: the initial line p = k z y, a parabola p = C y^(1/n) to
// ym = b/60 where p = B Ps, a line to yu = 3b/80 where p = A Ps, and A Ps
// beyond. Static and cyclic loading differ only in A and B.
#include "soil/py_sand.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/unit_factors.h"
#include "base/warning_log.h"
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

constexpr double rd_K0 = 0.4;                        // at-rest earth-pressure coefficient
constexpr double rd_yu_Widths = 3.0 / 80.0;          // yu = 3b/80
constexpr double rd_ym_Widths = 1.0 / 60.0;          // ym = b/60
constexpr double rd_Zero_Friction = 1.0e-10;         // smaller friction angles count as zero, radians
constexpr double rd_Friction_Low_Deg = 20.0;         // plausible friction angles, degrees
constexpr double rd_Friction_High_Deg = 48.0;
constexpr double rd_Stable_Slope_Limit = 1.0e-10;    // cos^2 theta - cos^2 phi below this: unstable slope
constexpr double rd_Level_Slope_Ka = 1.0e-10;        // smaller slopes use the level-ground Ka, radians
constexpr double rd_Level_Slope_R = 1.0e-15;         // smaller slopes have no slope term, radians
constexpr double rd_Side_Limit = 1.0e-14;            // sign test of deflection and slope
constexpr double rd_R_Usable = 1.0e-20;              // smaller R keeps the level-ground wedge
constexpr double rd_R_Vanishing = 1.0e-10;           // smaller R on a slope: the wedge is the flow-around value
constexpr double rd_Zero_Deflection_in = 1.0e-14;    // smaller relative deflections use kx, in
constexpr int i_Friction_Warning = -302;
constexpr double rd_Plateau_Offset_yu = 1.025;       // the last printed point lies at 1.025 yu beyond pu/kx

// Coefficients of Reese, Cox and Koop (1974) against z/b.
constexpr std::array<double, 10> Ratio_Points = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
constexpr std::array<double, 10> A_Static = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
constexpr std::array<double, 10> B_Static = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
constexpr std::array<double, 10> A_Cyclic = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
constexpr std::array<double, 10> B_Cyclic = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

}  // namespace

Sand_Angles fn_Sand_Angles(double rd_Phi_Radians) {
    Sand_Angles G{};
    G.phi = rd_Phi_Radians;
    G.alpha = rd_Phi_Radians / 2.0;
    G.beta = rd_Pi / 4.0 + rd_Phi_Radians / 2.0;
    G.K0 = rd_K0;
    const double rd_Tan_Active = std::tan(rd_Pi / 4.0 - rd_Phi_Radians / 2.0);
    G.Ka = rd_Tan_Active * rd_Tan_Active;
    G.Kp = std::tan(G.beta) * std::tan(G.beta);
    return G;
}

double fn_pu_Wedge_Sand(const Sand_Angles& G, double rd_Gamma, double z_t, double z, double b, double Ka_s) {
    const double tb = std::tan(G.beta);
    const double tp = std::tan(G.phi);
    const double ta = std::tan(G.alpha);
    const double tbp = std::tan(G.beta - G.phi);
    const double sb = std::sin(G.beta);
    return rd_Gamma * z_t *
           (G.K0 * z * tp * sb / (tbp * std::cos(G.alpha)) + tb / tbp * (b + z * tb * ta) +
            G.K0 * z * tb * (tp * sb - ta) - Ka_s * b);
}

double fn_pu_Wedge_Sloping_Sand(const Sand_Angles& G, double rd_Gamma, double z_t, double z, double b, double Ka_s,
                                double t, double R) {
    const double tb = std::tan(G.beta);
    const double tp = std::tan(G.phi);
    const double ta = std::tan(G.alpha);
    const double tbp = std::tan(G.beta - G.phi);
    const double sb = std::sin(G.beta);
    const double D1 = t / R;
    const double W = 4.0 * D1 * D1 * D1 - 3.0 * D1 * D1 + 1.0;
    return rd_Gamma * z_t *
           (tb / tbp * (b / R + z * tb * ta / (R * R)) - Ka_s * b + G.K0 * z * tp * sb / (std::cos(G.alpha) * tbp) * W +
            G.K0 * z * tb * (tp * sb - ta) * W);
}

double fn_pu_Flow_Around_Sand(const Sand_Angles& G, double rd_Gamma, double z_t, double b) {
    const double tb = std::tan(G.beta);
    const double tb4 = tb * tb * tb * tb;
    return (G.K0 * std::tan(G.phi) * tb4 + G.Ka * (tb4 * tb4 - 1.0)) * b * rd_Gamma * z_t;
}

void Compute_Sand_Table_A_B(double z, double b, bool b_Cyclic, double& A, double& B) {
    A = fn_Ratio_Table_Value(z, b, b_Cyclic ? A_Cyclic : A_Static, Ratio_Points);
    B = fn_Ratio_Table_Value(z, b, b_Cyclic ? B_Cyclic : B_Static, Ratio_Points);
}

Sand_Curve fn_Sand_Curve(double A, double B, double Ps, double b, double kx, double z_t) {
    Sand_Curve C{};
    C.kx = kx;
    C.yu = rd_yu_Widths * b;
    C.ym = rd_ym_Widths * b;
    C.pu = A * Ps;
    C.pm = B * Ps;
    C.m = (C.pu - C.pm) / (C.yu - C.ym);
    if (z_t != 0.0) {
        C.n = C.pm / (C.m * C.ym);
        C.C = C.pm / std::pow(C.ym, 1.0 / C.n);
        C.yk = std::pow(C.C / kx, C.n / (C.n - 1.0));
        C.pk = C.C * std::pow(C.yk, 1.0 / C.n);
    }
    if (C.yk < C.ym && C.ym < C.yu) {
        C.i_Shape = 1;
    } else if (C.ym < C.yk && C.yk < C.yu) {
        C.i_Shape = 2;
    } else if (C.ym < C.yu && C.yu < C.yk) {
        C.i_Shape = 3;
    }
    return C;
}

double fn_p_Sand_Unlimited(const Sand_Curve& C, double y) {
    if (y <= C.yk && y < C.ym) return C.kx * y;
    if (y > C.ym) return y > C.yu ? C.pu : C.pm + C.m * (y - C.ym);
    return C.n == 0.0 ? 0.0 : C.C * std::pow(y, 1.0 / C.n);
}

double fn_p_Sand(const Sand_Curve& C, double y) {
    const double p = fn_p_Sand_Unlimited(C, y);
    return p > C.kx * y ? C.kx * y : p;
}

namespace {

// Everything computed at one point of the range, for the analysis and the
// printed block.
struct Sand_Point {
    PY_Point_Depths D;
    double b, gamma, phi_deg, pm, ym, k, z, Pst, Psd, Ps, A, B;
    bool b_Default_k;
    Sand_Angles G;
    Sand_Curve Curve;
};

bool fn_Slope_Above_Friction(double rd_Phi_Deg) { return fn_Degrees(S.rd_Ground_Slope) > rd_Phi_Deg; }

void Raise_Es_Not_A_Number(int i, int i_Layer, double x, double rd_Phi_Deg, bool b_Initial) {
    const std::string c_Depth = fn_Format_Fixed(fn_Depth_for_Print(x), 0, 3);
    const std::string c_Unit(fn_Is_SI_Run() ? S.c_Unit_Length.Trimmed() : S.c_Unit_Depth.Trimmed());
    const std::string c_Node = fn_Format_Integer(i, 0);
    if (fn_Slope_Above_Friction(rd_Phi_Deg)) {
        Raise_PY_Error(Message_Route::Report,
                       b_Initial ? PY_Message::Sand_Es_Initial_Not_A_Number_Slope
                                 : PY_Message::Sand_Es_Not_A_Number_Slope,
                       {c_Node, c_Depth, c_Unit, fn_Format_Integer(i_Layer, 0),
                        fn_Format_Fixed(fn_Degrees(S.rd_Ground_Slope), 0, 2),
                        fn_Format_Fixed(rd_Phi_Deg, 0, 2)});
    } else {
        Raise_PY_Error(Message_Route::Report,
                       b_Initial ? PY_Message::Sand_Es_Initial_Not_A_Number : PY_Message::Sand_Es_Not_A_Number,
                       {c_Node, c_Depth, c_Unit});
    }
}

void Raise_Unstable_Slope(int i_Layer, double rd_Phi_Deg) {
    Write_Message(Message_Route::Both, PY_Message::Sand_Unstable_Slope, {fn_Format_Integer(i_Layer, 0)});
    if (fn_Slope_Above_Friction(rd_Phi_Deg)) {
        Write_Message(Message_Route::Both_Report_First, PY_Message::Sand_Slope_Above_Friction,
                      {fn_Format_Integer(i_Layer, 0), fn_Format_Fixed(fn_Degrees(S.rd_Ground_Slope), 0, 2),
                       fn_Format_Fixed(rd_Phi_Deg, 0, 2)});
    }
    Log_Input_Error(9);
}

// Abscissae of the printed curve by its shape.
std::array<double, Num_Printed_PY_Points> fn_Printed_Abscissae(const Sand_Curve& C) {
    std::array<double, Num_Printed_PY_Points> y{};
    auto at = [&y](int j) -> double& { return y[static_cast<std::size_t>(j - 1)]; };
    switch (C.i_Shape) {
        case 1:
            at(2) = C.yk;
            for (int j = 3; j <= 12; ++j) at(j) = C.yk + (j - 2) * (C.ym - C.yk) / 11.0;
            at(13) = C.ym;
            at(14) = (C.ym + C.yu) / 2.0;
            at(15) = C.yu;
            at(16) = 1.2 * C.yu;
            at(17) = 1.4 * C.yu;
            break;
        case 2: {
            const double s = (C.pu - C.pk) / (C.yu - C.yk);
            const double y_int = (C.pu - C.yu * s) / (C.kx - s);
            at(2) = y_int;
            for (int j = 3; j <= 14; ++j) at(j) = y_int + (j - 2) * (C.yu - y_int) / 13.0;
            at(15) = C.yu;
            at(16) = 1.2 * C.yu;
            at(17) = 1.4 * C.yu;
            break;
        }
        case 3: {
            const double y_pu = C.pu / C.kx;
            for (int j = 2; j <= 15; ++j) at(j) = (j - 1) * y_pu / 14.0;
            at(16) = 1.2 * y_pu;
            at(17) = 1.4 * y_pu;
            break;
        }
        default: break;  // no shape: every point stays at the origin
    }
    return y;
}

// The printed curve k: the values its report block states and the curve at
// the abscissae of its shape, multiplied.
void Store_Printed_Curve_Sand(int k, int i_Layer, const Sand_Point& P) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Sand, i_Layer, P.D, P.b, P.pm, P.ym);
    const Sand_Curve& C = P.Curve;
    PY_Printed_Sand& V = R.Sand;
    V.z_e = P.z;
    V.gamma = P.gamma;
    V.phi_deg = P.phi_deg;
    V.k = P.k;
    V.Ka = P.G.Ka;
    V.Kp = P.G.Kp;
    V.K0 = P.G.K0;
    V.Pst = P.Pst;
    V.Psd = P.Psd;
    V.Ps = P.Ps;
    V.A = P.A;
    V.B = P.B;
    V.C = C.C;
    V.n = C.n;
    V.m = C.m;
    V.y_k = C.yk;
    V.p_k = C.pk;
    V.y_m = C.ym;
    V.p_m = C.pm;
    V.y_u = C.yu;
    V.p_u = C.pu;
    V.kx = C.kx;
    V.i_Shape = C.i_Shape;
    V.b_Default_k = P.b_Default_k;
    V.b_True_Depth = S.Num_Layers_Done > 0;

    const std::array<double, Num_Printed_PY_Points> y = fn_Printed_Abscissae(C);
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        const double yj = y[static_cast<std::size_t>(j - 1)];
        PY_Printed_Point Q{yj, fn_p_Sand(C, yj)};
        // Where the initial line cuts the last points off, they are placed
        // on the plateau instead.
        if (fn_p_Sand_Unlimited(C, yj) > C.kx * yj) {
            if (j == 16) Q = {C.pu / C.kx, C.pu};
            if (j == 17) Q = {rd_Plateau_Offset_yu * C.yu + C.pu / C.kx, C.pu};
        }
        R.Points[static_cast<std::size_t>(j - 1)] = {Q.y * P.ym, Q.p * P.pm};
    }
}

}  // namespace

namespace {

// The resistances and the curve of a point for one direction of the
// deflection against the slope: the wedge with the slope term R = 1 + t
// when the deflection and the effective slope angle lie on the same side,
// else 1 - t (on level ground the two are alike).
struct Sand_Side {
    double Pst, Psd, Ps;  // wedge, flow-around and governing resistance, force/length
    Sand_Curve Curve;
};

bool fn_Same_Side_Sand(double d, double theta) {
    return (d > rd_Side_Limit && theta > rd_Side_Limit) || (d < rd_Side_Limit && theta < rd_Side_Limit);
}

Sand_Side fn_Sand_Side(const Sand_Point& P, double theta, double Ka_s, double z_t, double kx, bool b_Same_Side) {
    Sand_Side Q{};
    Q.Pst = fn_pu_Wedge_Sand(P.G, P.gamma, z_t, P.z, P.b, Ka_s);
    double R = 1.0;
    if (std::abs(theta) > rd_Level_Slope_R) {
        const double t = std::tan(std::abs(theta)) * std::tan(P.G.beta);
        R = b_Same_Side ? 1.0 + t : 1.0 - t;
        if (R > rd_R_Usable) Q.Pst = fn_pu_Wedge_Sloping_Sand(P.G, P.gamma, z_t, P.z, P.b, Ka_s, t, R);
    }
    Q.Psd = fn_pu_Flow_Around_Sand(P.G, P.gamma, z_t, P.b);
    if (R <= rd_R_Vanishing && std::abs(theta) > rd_R_Vanishing) Q.Pst = Q.Psd;
    Q.Ps = std::min(Q.Pst, Q.Psd);
    Q.Curve = fn_Sand_Curve(P.A, P.B, Q.Ps, P.b, kx, z_t);
    return Q;
}

// The kept part of a sand curve at a node: the curve for each direction of
// the deflection against the slope, the initial slope, the multipliers,
// and the friction-angle warning that every pass writes and records again.
struct Sand_Node {
    double X;             // depth along the pile, length
    double x;             // vertical depth below the pile head, length
    double phi_deg;       // friction angle, degrees (for the message of a modulus that is not a number)
    double pm, ym;        // p- and y-multipliers
    double kx;            // initial slope k z, force/length^2
    std::array<Sand_Curve, 2> Curves;  // [0] same side as the slope, [1] the other side
    bool b_Friction_Warning;           // the friction angle lies outside the plausible range
};

void Warn_Friction_Out_Of_Range() {
    Write_Message(Message_Route::Message, PY_Message::Sand_Friction_Out_Of_Range);
    Record_Warning(i_Friction_Warning);
}

}  // namespace

void Compute_PY_Sand(int i_Layer) {
    const int c = i_Layer;
    const double theta = S.rd_Slope_Minus_Batter;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Sand_Node N_Made;  // made at the first pass of a node set-up
        const Sand_Node* N = fn_Kept_PY_Point<Sand_Node>(i, c);
        if (N != nullptr) {
            if (N->b_Friction_Warning) Warn_Friction_Out_Of_Range();
        } else {
            Sand_Point P{};
            P.D = fn_PY_Point_Depths(i);
            P.b = fn_Pile_Width_at_Depth(P.D.X);
            P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
            if (S.IERR > 0) return;
            P.phi_deg = fn_Phi_at_Depth_X(P.D.x);
            if (S.IERR > 0) return;
            P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
            P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
            const double phi = rd_Pi * P.phi_deg / 180.0;

            // Subgrade modulus: the layer's own, or the default of the criteria
            // for the whole layer when its top value is not positive.
            if (S.rd_k_Top(c) <= 0.0) {
                P.b_Default_k = true;
                P.k = fn_Default_k_Sand(phi, P.gamma, S.IUNITS);
                if (S.IERR > 0) return;
            } else if (S.rd_k_Top(c) == S.rd_k_Bot(c)) {
                P.k = S.rd_k_Top(c);
            } else {
                const double rd_Thickness = S.X_Layer_Bot_bph(c) - S.X_Layer_Top_bph(c);
                P.k = rd_Thickness > 0.0 ? S.rd_k_Top(c) + (P.D.x - S.X_Layer_Top_bph(c)) *
                                                               (S.rd_k_Bot(c) - S.rd_k_Top(c)) / rd_Thickness
                                         : S.rd_k_Top(c);
            }

            if (phi < rd_Zero_Friction) {
                Write_Message(Message_Route::Message, PY_Message::Sand_Zero_Friction);
                Log_Input_Error(8);
                return;
            }
            N_Made.b_Friction_Warning = P.phi_deg < rd_Friction_Low_Deg || P.phi_deg > rd_Friction_High_Deg;
            if (N_Made.b_Friction_Warning) Warn_Friction_Out_Of_Range();

            P.G = fn_Sand_Angles(phi);
            const double rd_Cos_Slope = std::cos(std::abs(theta));
            const double H = rd_Cos_Slope * rd_Cos_Slope - std::cos(phi) * std::cos(phi);
            if (H < rd_Stable_Slope_Limit) {
                Raise_Unstable_Slope(c, P.phi_deg);
                return;
            }
            const double Ka_s = std::abs(theta) > rd_Level_Slope_Ka
                                    ? rd_Cos_Slope * (rd_Cos_Slope - std::sqrt(H)) / (rd_Cos_Slope + std::sqrt(H))
                                    : P.G.Ka;

            const double z_t = P.D.z;
            if (c == 1) {
                P.z = P.D.x - S.X_Layer_Top_bph(1);
            } else {
                P.z = fn_Layer_Equivalent_Depth(c, P.D.x);
            }
            const double kx = P.k * z_t;
            Compute_Sand_Table_A_B(P.z, P.b, S.b_Cyclic, P.A, P.B);

            if (fn_PY_Print_Mode()) {
                const bool b_Same_Side = std::abs(theta) > rd_Level_Slope_R &&
                                         fn_Same_Side_Sand(fn_Signed_Deflection(i, P.D.x), theta);
                const Sand_Side Q = fn_Sand_Side(P, theta, Ka_s, z_t, kx, b_Same_Side);
                P.Pst = Q.Pst;
                P.Psd = Q.Psd;
                P.Ps = Q.Ps;
                P.Curve = Q.Curve;
                Store_Printed_Curve_Sand(i, c, P);
                continue;
            }
            N_Made.X = P.D.X;
            N_Made.x = P.D.x;
            N_Made.phi_deg = P.phi_deg;
            N_Made.pm = P.pm;
            N_Made.ym = P.ym;
            N_Made.kx = kx;
            N_Made.Curves[0] = fn_Sand_Side(P, theta, Ka_s, z_t, kx, true).Curve;
            N_Made.Curves[1] = fn_Sand_Side(P, theta, Ka_s, z_t, kx, false).Curve;
            Keep_PY_Point(i, c, N_Made);
            N = &N_Made;
        }
        // On level ground both curves are the level-ground curve.
        const bool b_Other_Side = std::abs(theta) > rd_Level_Slope_R &&
                                  !fn_Same_Side_Sand(fn_Signed_Deflection(i, N->x), theta);
        const Sand_Curve& C = N->Curves[b_Other_Side ? 1 : 0];
        const double y = fn_Relative_Deflection(i, N->ym);
        const bool b_Initial = y < fn_Length_from_Inches(rd_Zero_Deflection_in, S.IUNITS);
        S.Es(i) = b_Initial ? N->kx : fn_Secant_Modulus(fn_p_Sand(C, y), y, N->pm, N->ym);
        if (!std::isfinite(S.Es(i))) {
            Raise_Es_Not_A_Number(i, c, N->x, N->phi_deg, b_Initial);
            return;
        }
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// The catalogue row of sand; the F1 integrand is the layering correction's.
constinit const Soil_Model_Row Row_Sand = {
    .c_Code = "Sand",
    .i_Code = 5,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_Sand,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::Sand,
    .pu_Layering = fn_pu_Layering_Sand,
    .i_Class = Soil_Class::Cohesionless,
    .i_Class_No_Strength = Soil_Class::Cohesionless,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Friction_Angle, Soil_Property::Subgrade_k}),
    .i_Echo_Block = Echo_Block::Sand,
    .c_Echo_Title = " is sand, p-y criteria by Reese et al., 1974",
    .Names = {{7, "Sand"}, {2, "(Reese, et al.)"}, {7, "Sand (Reese, et al.)"}},
    .Summary = fn_Summary_Cells({{Col_Friction, Soil_Property::Friction_Angle}, {Col_kpy, Soil_Property::Subgrade_k}}),
};
