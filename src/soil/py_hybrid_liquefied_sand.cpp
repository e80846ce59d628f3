// Hybrid p-y curves for liquefied sand after Franke and Rollins (2013). At
// every deflection the resistance is the lesser of the dilative curve of
// Rollins et al. (2005), p = Pd A (B y)^C with its limit, and a residual
// curve of Matlock's (1970) static soft-clay form whose strength is the
// residual shear strength Sr of the liquefied sand (J = 0.5), from the input
// or from the corrected blow count (N1)60-cs. The model works in m, mm,
// kN/m, kPa and kN/m3; US customary points are converted into and out of
// them. How the two curves cross shapes only the printed curve.
#include "soil/py_hybrid_liquefied_sand.h"

#include "base/analysis_state.h"
#include "soil/layering_correction.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double rd_Pd_Log_Factor = 3.81;           // Pd = 3.81 ln(b) + 5.6, b in m
constexpr double rd_Pd_Constant = 5.6;
constexpr double rd_Pd_Width_Limit_m = 0.3;         // below this Pd is scaled by b / 0.3 m
constexpr double rd_Pd_at_Limit = 1.0128636155181834;  // 3.81 ln(0.3) + 5.6
constexpr double rd_N_Linear_Limit = 5.0;           // blow counts below this: the line through the origin
constexpr double rd_N_Cubic_Limit = 16.0;           // beyond this the strength keeps its value at 16
constexpr double rd_Sr_at_N5_psf = 87.928907;       // residual strength at N = 5, psf
constexpr double rd_Eps50_Factor = 0.1537;          // eps50 = 0.1537 exp(-0.229 N)
constexpr double rd_Eps50_Decay = 0.229;
constexpr double rd_Eps50_Least = 0.0005;
constexpr double rd_Eps50_Most = 0.05;
constexpr double rd_Np_Surface = 3.0;               // Matlock: Np = 3 + g' z / Sr + J z / b, at most 9
constexpr double rd_J = 0.5;
constexpr double rd_y50_Widths = 2.5;               // y50 = 2.5 b eps50
constexpr double rd_Plateau_y50 = 8.0;              // the residual curve reaches pu_res at 8 y50
constexpr double rd_Limit_Deflection_m = 0.15;      // the dilative curve is limited at 150 mm ...
constexpr double rd_Limit_Deflection_mm = 150.0;
constexpr double rd_Limit_Resistance_kN_m = 15.0;   // ... or at 15 kN/m (times Pd)
constexpr double rd_Reference_Weight_kN_m3 = 10.0;  // dilative depth = vertical effective stress / 10 kN/m3
constexpr double rd_Last_Point_Factor = 1.5;        // the last printed point lies at 1.5 times the one before
constexpr int i_Crossing_Points = 8;                // printed points up to the first crossing of crossing 4
constexpr double rd_mm_per_m = Soil_Units::rd_mm_per_m;

// Classification by three comparisons: the residual plateau beyond the
// dilative limit (F1), the dilative limit above the residual one (F2) and
// the crossing beyond the dilative limit (F3). Where the residual plateau
// comes first and the crossing lies within the dilative limit, the crossing
// is on the parabola when it lies before the plateau, else the dilative
// curve meets the plateau. The two remaining combinations cannot occur for
// curves that cross once; they print without a classification.
HyLiqSnd_Crossing fn_Crossing(bool F1, bool F2, bool F3, bool b_Crossing_Before_Plateau) {
    if (F1 && F2 && !F3) return HyLiqSnd_Crossing::Dilative_Then_Residual;
    if (F1 && !F2 && F3) return HyLiqSnd_Crossing::Dilative_Only;
    if (F1 && !F2 && !F3) return HyLiqSnd_Crossing::Crossing_Twice;
    if (!F1 && F2 && F3) return HyLiqSnd_Crossing::Dilative_To_Plateau;
    if (!F1 && !F2 && F3) return HyLiqSnd_Crossing::Dilative_Below_Plateau;
    if (!F1 && F2 && !F3) {
        return b_Crossing_Before_Plateau ? HyLiqSnd_Crossing::Dilative_Then_Residual
                                         : HyLiqSnd_Crossing::Dilative_To_Plateau;
    }
    return HyLiqSnd_Crossing::None;
}

// A value of the layer's top and bottom soil points at the vertical depth
// x, linear between the layer's top and bottom; a layer without thickness
// has the value of its top.
double fn_Layer_Value(const Table<double, Max_Soil_Points>& v, int c, double x) {
    const double rd_Thickness = S.X_Layer_Bot_bph(c) - S.X_Layer_Top_bph(c);
    if (!(rd_Thickness > 0.0)) return v(2 * c - 1);
    return v(2 * c - 1) + (x - S.X_Layer_Top_bph(c)) / rd_Thickness * (v(2 * c) - v(2 * c - 1));
}

// The strength and epsilon-50 at one point, with where they came from.
struct Residual_Properties {
    double N;              // corrected blow count (N1)60-cs
    double Sr;             // residual shear strength, psi or kPa
    double Sr_psf;         // the same in psf
    bool b_Sr_From_N;      // the layer gives no residual strength
    double eps50;          // epsilon-50 in use
    bool b_Eps50_Given;    // the layer's own epsilon-50
};

Residual_Properties fn_Residual_Properties(int c, double x, double rd_Eps50_Input, bool b_SI) {
    Residual_Properties P{};
    P.N = fn_Layer_Value(S.rd_SPT_N, c, x);
    P.b_Sr_From_N = S.rd_Residual_Strength(2 * c - 1) <= 0.0 && S.rd_Residual_Strength(2 * c) <= 0.0;
    if (P.b_Sr_From_N) {
        P.Sr_psf = fn_Sr_from_N_psf_HyLiqSnd(P.N);
        P.Sr = fn_Stress_from_psf(P.Sr_psf, b_SI ? i_SI : i_USCS);
    } else {
        P.Sr = fn_Layer_Value(S.rd_Residual_Strength, c, x);
        P.Sr_psf = b_SI ? P.Sr / Soil_Units::rd_kPa_per_psf : P.Sr * Soil_Units::rd_psf_per_psi;
    }
    // Each point decides for itself: its own epsilon-50 where the layer
    // gives one, else the value of its blow count.
    P.b_Eps50_Given = rd_Eps50_Input > 0.0;
    P.eps50 = P.b_Eps50_Given ? rd_Eps50_Input : fn_Eps50_from_N_HyLiqSnd(P.N);
    return P;
}

// The printed curve k: the values its report block states and the hybrid
// curve at the printed deflections of its crossing, multiplied, in the
// run's units.
void Store_Printed_Curve_HyLiqSnd(int k, int i_Layer, const PY_Point_Depths& D, double b, double pm, double ym,
                                  double rd_Gamma, const Residual_Properties& P, const HyLiqSnd_Curve& C) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Hybrid_Liquefied_Sand, i_Layer, D, b, pm, ym);
    PY_Printed_Hybrid_Liquefied_Sand& V = R.Hybrid_Liquefied_Sand;
    V.b_m = C.b_m;
    V.gamma = rd_Gamma;
    V.z_r = C.z_r;
    V.b_Sr_From_N = P.b_Sr_From_N;
    V.N = P.N;
    V.Sr_psf = P.Sr_psf;
    V.eps50 = P.eps50;
    V.b_Eps50_Given = P.b_Eps50_Given;
    V.A = C.R.A;
    V.B = C.R.B;
    V.C = C.R.C;
    V.Pd = C.Pd;
    V.y50 = C.y50;
    V.pu_res = C.pu_res;
    V.Yu_dil = C.Yu_dil;
    V.Pu_dil = C.Pu_dil;
    V.i_Crossing = static_cast<int>(C.Type);
    V.y_1i = C.y_1i;
    V.p_1i = C.p_1i;
    V.y_2 = C.y_2;
    V.p_2 = C.p_2;
    V.b_Last_In_Layer = k == S.i_Layer_Last_Node;
    const double rd_Length = C.b_SI ? 1.0 : 1.0 / Soil_Units::rd_Metres_per_Inch;      // run length per m
    const double rd_Force = C.b_SI ? 1.0 : Soil_Units::rd_lb_in_per_kN_m;               // run force/length per kN/m
    const auto y = fn_Printed_Deflections_HyLiqSnd(C);
    for (std::size_t j = 0; j < y.size(); ++j) {
        R.Points[j] = {y[j] * rd_Length * ym, fn_p_HyLiqSnd_SI(C, y[j]) * rd_Force * pm};
    }
}

}  // namespace

double fn_Pd_HyLiqSnd(double b_m) {
    return b_m >= rd_Pd_Width_Limit_m ? rd_Pd_Log_Factor * std::log(b_m) + rd_Pd_Constant
                                      : rd_Pd_at_Limit * b_m / rd_Pd_Width_Limit_m;
}

double fn_Sr_from_N_psf_HyLiqSnd(double N) {
    const double Nc = std::min(N, rd_N_Cubic_Limit);
    if (Nc < rd_N_Linear_Limit) return rd_Sr_at_N5_psf * Nc / rd_N_Linear_Limit;
    return ((0.083467 * Nc + 2.000777) * Nc - 12.642774) * Nc + 90.689977;
}

double fn_Eps50_from_N_HyLiqSnd(double N) {
    return std::clamp(rd_Eps50_Factor * std::exp(-rd_Eps50_Decay * N), rd_Eps50_Least, rd_Eps50_Most);
}

HyLiqSnd_Curve fn_Curve_HyLiqSnd(const HyLiqSnd_Input& In, bool b_SI) {
    HyLiqSnd_Curve C{};
    C.b_SI = b_SI;
    C.b_m = b_SI ? In.b : In.b * Soil_Units::rd_Metres_per_Inch;
    C.Pd = fn_Pd_HyLiqSnd(C.b_m);

    // Residual curve (Matlock 1970 with the residual strength), in the run's
    // units and then in kN/m. Without strength or width it offers nothing.
    if (In.Sr > 0.0 && In.b > 0.0) {
        const double Np = rd_Np_Surface + In.rd_Gamma * In.z_t / In.Sr + rd_J * In.z_t / In.b;
        C.pu_res = std::min(Np * In.Sr * In.b, rd_Np_Flow_Around * In.Sr * In.b);
        if (!b_SI) C.pu_res /= Soil_Units::rd_lb_in_per_kN_m;
    }
    C.y50 = rd_y50_Widths * C.b_m * In.eps50;

    // Dilative curve (Rollins et al. 2005) at the depth in metres.
    const double z_t_m = b_SI ? In.z_t : In.z_t * Soil_Units::rd_Metres_per_Inch;
    const double rd_Gamma_kN_m3 = b_SI ? In.rd_Gamma : In.rd_Gamma * Soil_Units::rd_kN_m3_per_pci;
    C.z_r = In.b_First_Layer ? z_t_m : rd_Gamma_kN_m3 * z_t_m / rd_Reference_Weight_kN_m3;
    C.R = fn_Rollins_Coefficients(C.z_r);
    C.p150 = fn_p_Rollins(C.R, rd_Limit_Deflection_mm);
    C.Pu_dil = C.Pd * std::min(C.p150, rd_Limit_Resistance_kN_m);
    C.Yu_dil = C.p150 < rd_Limit_Resistance_kN_m
                   ? rd_Limit_Deflection_m
                   : std::pow(rd_Limit_Resistance_kN_m / C.R.A, 1.0 / C.R.C) / C.R.B / rd_mm_per_m;

    // Where the unlimited dilative curve meets the residual parabola
    // 0.5 pu_res (y/y50)^(1/3).
    const double rd_Dilative_Factor = C.Pd * C.R.A * std::pow(C.R.B, C.R.C) * std::pow(rd_mm_per_m, C.R.C);
    C.y_1i = std::pow(std::pow(1.0 / C.y50, 1.0 / 3.0) * C.pu_res / (2.0 * rd_Dilative_Factor),
                      1.0 / (C.R.C - 1.0 / 3.0));
    C.p_1i = C.Pd * fn_p_Rollins(C.R, rd_mm_per_m * C.y_1i);
    const double y_Plateau = rd_Plateau_y50 * C.y50;
    C.Type = fn_Crossing(y_Plateau > C.Yu_dil, C.Pu_dil > C.pu_res, C.y_1i > C.Yu_dil, C.y_1i <= y_Plateau);
    if (C.Type == HyLiqSnd_Crossing::Crossing_Twice) {
        // The residual parabola reaches the dilative limit.
        C.y_2 = C.y50 * std::pow(2.0 * C.Pu_dil / C.pu_res, 3.0);
        C.p_2 = C.Pu_dil;
    } else if (C.Type == HyLiqSnd_Crossing::Dilative_To_Plateau) {
        // The dilative curve reaches the residual plateau.
        C.y_2 = std::pow(C.pu_res / (C.Pd * C.R.A * std::pow(C.R.B, C.R.C)), 1.0 / C.R.C) / rd_mm_per_m;
        C.p_2 = C.pu_res;
    }
    return C;
}

double fn_p_Dilative_HyLiqSnd(const HyLiqSnd_Curve& C, double y_m) {
    if (y_m > C.Yu_dil) return C.Pu_dil;
    return C.Pd * fn_p_Rollins(C.R, rd_mm_per_m * y_m);
}

double fn_p_Residual_HyLiqSnd(const HyLiqSnd_Curve& C, double y_m) {
    if (C.pu_res <= 0.0 || C.y50 <= 0.0) return 0.0;
    if (y_m > rd_Plateau_y50 * C.y50) return C.pu_res;
    return 0.5 * C.pu_res * std::cbrt(y_m / C.y50);
}

double fn_p_HyLiqSnd_SI(const HyLiqSnd_Curve& C, double y_m) {
    return std::min(fn_p_Dilative_HyLiqSnd(C, y_m), fn_p_Residual_HyLiqSnd(C, y_m));
}

double fn_p_HyLiqSnd(const HyLiqSnd_Curve& C, double y) {
    if (C.b_SI) return fn_p_HyLiqSnd_SI(C, y);
    return fn_p_HyLiqSnd_SI(C, y * Soil_Units::rd_Metres_per_Inch) * Soil_Units::rd_lb_in_per_kN_m;
}

double fn_pu_HyLiqSnd(const HyLiqSnd_Curve& C) {
    const double pu = std::min(C.Pu_dil, C.pu_res);
    return C.b_SI ? pu : pu * Soil_Units::rd_lb_in_per_kN_m;
}

std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_HyLiqSnd(const HyLiqSnd_Curve& C) {
    std::array<double, Num_Printed_PY_Points> y{};
    auto at = [&y](int j) -> double& { return y[static_cast<std::size_t>(j - 1)]; };
    // Evenly to the deflection Y_end (points 1 to 16), then 1.5 Y_end.
    auto even_to = [&](double Y_end) {
        for (int j = 1; j <= 15; ++j) at(j) = (j - 1) * Y_end / 15.0;
        at(16) = Y_end;
        at(17) = rd_Last_Point_Factor * Y_end;
    };
    const double y_Plateau = rd_Plateau_y50 * C.y50;
    switch (C.Type) {
        case HyLiqSnd_Crossing::Dilative_Only:
        case HyLiqSnd_Crossing::Dilative_Below_Plateau: even_to(C.Yu_dil); break;
        case HyLiqSnd_Crossing::Dilative_To_Plateau: even_to(C.y_2); break;
        case HyLiqSnd_Crossing::Dilative_Then_Residual: {
            // Points 2..ns up to the crossing, in proportion to the share of
            // the resistance the dilative curve carries; ns is held within
            // 2..15 so that both segments fit before points 16 and 17.
            const double rd_ns = std::trunc(17.0 * C.p_1i / C.pu_res) - 1.0;
            const int ns = rd_ns >= 15.0 ? 15 : (rd_ns >= 2.0 ? static_cast<int>(rd_ns) : 2);
            for (int j = 2; j <= ns; ++j) at(j) = (j - 1) * C.y_1i / (ns - 1);
            for (int m = 1; m <= 15 - ns; ++m) at(ns + m) = C.y_1i + m * (y_Plateau - C.y_1i) / (16 - ns);
            at(16) = std::max(y_Plateau, C.Yu_dil);
            at(17) = rd_Last_Point_Factor * at(16);
            break;
        }
        case HyLiqSnd_Crossing::Crossing_Twice:
            for (int j = 2; j <= i_Crossing_Points; ++j) at(j) = (j - 1) * C.y_1i / i_Crossing_Points;
            at(9) = C.y_1i;
            for (int m = 1; m <= 6; ++m) at(9 + m) = C.y_1i + m * (C.y_2 - C.y_1i) / 7.0;
            at(16) = C.y_2;
            at(17) = rd_Last_Point_Factor * C.y_2;
            break;
        case HyLiqSnd_Crossing::None: even_to(std::max(y_Plateau, C.Yu_dil)); break;
    }
    return y;
}

namespace {

// The kept part of a hybrid liquefied sand curve at a node.
struct HyLiqSnd_Node {
    double X;          // depth along the pile, length
    double x;          // vertical depth below the pile head, length
    double pm, ym;     // p- and y-multipliers
    HyLiqSnd_Curve Curve;
};

}  // namespace

void Compute_PY_HyLiqSnd(int i_Layer) {
    const int c = i_Layer;
    const bool b_SI = fn_Is_SI_Run();
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        HyLiqSnd_Node N_Made;  // made at the first pass of a node set-up
        const HyLiqSnd_Node* N = fn_Kept_PY_Point<HyLiqSnd_Node>(i, c);
        if (N == nullptr) {
            const PY_Point_Depths D = fn_PY_Point_Depths(i);
            const double pm = fn_p_Multiplier_at_Depth_X(D.x);
            const double ym = fn_y_Multiplier_at_Depth_X(D.x);
            const double b = fn_Pile_Width_at_Depth(D.X);
            if (S.IERR > 0) return;
            const double rd_Gamma = fn_Avg_Eff_Unit_Weight(D.x);
            if (S.IERR > 0) return;
            const double rd_Eps50_Input = fn_Eps50_at_Depth_X(D.x);
            if (S.IERR > 0) return;
            const Residual_Properties P = fn_Residual_Properties(c, D.x, rd_Eps50_Input, b_SI);
            const HyLiqSnd_Curve C = fn_Curve_HyLiqSnd({b, D.z, rd_Gamma, P.Sr, P.eps50, c == 1}, b_SI);

            if (fn_PY_Print_Mode()) {
                Store_Printed_Curve_HyLiqSnd(i, c, D, b, pm, ym, rd_Gamma, P, C);
                continue;
            }
            N_Made = {D.X, D.x, pm, ym, C};
            Keep_PY_Point(i, c, N_Made);
            N = &N_Made;
        }
        // Both curves start with zero resistance: none at no deflection.
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y > 0.0 ? fn_Secant_Modulus(fn_p_HyLiqSnd(N->Curve, y), y, N->pm, N->ym) : 0.0;
        if (!fn_Check_Finite_Modulus(i, N->x, "hybrid liquefied sand")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

namespace {

double fn_pu_Layering_Hybrid_Liquefied_Sand(const Layering_Point& P) {
    const double Sr = fn_Residual_Strength_at_Depth_X(P.i_Layer, P.x);
    const double b = P.b;
    const double zt = P.zt;
    const double pu_Residual =
        Sr > 0.0 && b > 0.0 ? std::min(b * (0.5 * zt / b + 3.0 + P.rd_Gamma * zt / Sr) * Sr, rd_Np_Flow_Around * b * Sr)
                            : 0.0;
    return std::min(fn_pu_Liquefied_Sand(P.i_Layer, b, zt, P.rd_Gamma), pu_Residual);
}
}  // namespace

// The catalogue row of the hybrid liquefied sand; its F1 integrand is the
// lesser of the liquefied-sand and residual-strength resistances.
constinit const Soil_Model_Row Row_Hybrid_Liquefied_Sand = {
    .c_Code = "HyLiqSnd",
    .i_Code = 17,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_HyLiqSnd,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = fn_pu_Layering_Hybrid_Liquefied_Sand,
    .i_Class = Soil_Class::None,
    .i_Class_No_Strength = Soil_Class::None,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::SPT_N, Soil_Property::Residual_Strength, Soil_Property::Eps50}),
    .i_Echo_Block = Echo_Block::Hybrid_Liquefied_Sand,
    .c_Echo_Title = " is hybrid liquefied sand, by Franke & Rollins, 2013",
    .Names = {{1, "Hybrid Liquefied"}, {7, "Sand"}, {6, "Hybrid Liquefied Sand"}},
    .Summary = fn_Summary_Cells({{Col_Cohesion, Soil_Property::Undrained_Strength}, {Col_E50_Or_krm, Soil_Property::Eps50}, {Col_Test_Type, Soil_Property::SPT_N}, {Col_Test_Property, Soil_Property::SPT_N}}),
};
