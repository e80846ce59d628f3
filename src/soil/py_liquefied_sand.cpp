// Liquefied sand p-y curves after Rollins et al. (2005): p = Pd A (B y)^C
// with p in kN/m and y in mm, where A, B and C grow or fall with the depth
// in metres (below the first layer, the vertical effective stress divided by
// 10 kN/m3) and Pd is a factor of the pile diameter. The curve starts with
// zero slope and stiffens with deflection up to the lesser of its value at
// 150 mm and 15 kN/m (times Pd). US customary curves are converted into and
// out of the units of the fitted relation.
#include "soil/py_liquefied_sand.h"

#include "base/analysis_state.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double rd_A_Factor_kN_m = 3.0e-7;        // A = 3e-7 (z + 1)^6.05, kN/m
constexpr double rd_A_Exponent = 6.05;
constexpr double rd_B_Factor_per_mm = 2.8;         // B = 2.8 (z + 1)^0.11, per mm
constexpr double rd_B_Exponent = 0.11;
constexpr double rd_C_Factor = 2.85;               // C = 2.85 (z + 1)^-0.41
constexpr double rd_C_Exponent = -0.41;
constexpr double rd_Depth_Offset_m = 1.0;          // the coefficients grow with z + 1 m
constexpr double rd_Pd_Log_Factor = 3.81;          // Pd = 3.81 ln(b) + 5.6, b in m
constexpr double rd_Pd_Constant = 5.6;
constexpr double rd_Pd_Width_Limit_m = 0.3;        // at and below this Pd = b / 0.3 m
constexpr double rd_Pd_at_Width_Limit = 1.0128636155181834;  // 3.81 ln 0.3 + 5.6
constexpr double rd_Limit_Deflection_mm = 150.0;   // the curve is limited at its value at 150 mm
constexpr double rd_Limit_Resistance_kN_m = 15.0;  // ... or at 15 kN/m, whichever is smaller
constexpr double rd_Reference_Weight_kN_m3 = 10.0; // depth = vertical effective stress / 10 kN/m3
constexpr double rd_Reference_Weight_pci = rd_Reference_Weight_kN_m3 / Soil_Units::rd_kN_m3_per_pci;  // 10 kN/m3, pci
constexpr double rd_m_per_in = Soil_Units::rd_Metres_per_Inch;               // m per in
constexpr double rd_mm_per_m = Soil_Units::rd_mm_per_m;                      // mm per m
constexpr double rd_mm_per_in = rd_mm_per_m * rd_m_per_in;                   // mm per in
constexpr double rd_lb_in_per_kN_m = Soil_Units::rd_lb_in_per_kN_m;          // lb/in per kN/m
constexpr double rd_Last_Point_Factor = 1.05;      // the last printed point lies 5 % beyond Yu

// Printed deflections of a curve that is not limited.
constexpr std::array<double, Num_Printed_PY_Points> Printed_y_m = {
    0.0, 0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06, 0.075, 0.09, 0.1, 0.115, 0.125, 0.14, 0.15, 0.1575};
constexpr std::array<double, Num_Printed_PY_Points> Printed_y_in = {
    0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.905511811023622, 6.200787401574804};

// The printed curve k: the values its report block states and the curve at
// the printed deflections, multiplied.
void Store_Printed_Curve_LiqSand(int k, int i_Layer, const PY_Point_Depths& D, double b, double pm, double ym,
                                 double rd_Gamma, const Liq_Sand_Curve& C) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Liquefied_Sand, i_Layer, D, b, pm, ym);
    PY_Printed_Liquefied_Sand& V = R.Liquefied_Sand;
    V.b_m = C.b_m;
    V.gamma = rd_Gamma;
    V.z_r = C.z_r;
    V.A = C.R.A;
    V.B = C.R.B;
    V.C = C.R.C;
    V.Pd = C.Pd;
    V.Pu = C.Pu;
    V.Yu = C.Yu;
    const auto y = fn_Printed_Deflections_LiqSand(C);
    for (std::size_t j = 0; j < y.size(); ++j) R.Points[j] = {y[j] * ym, fn_p_LiqSand(C, y[j]) * pm};
}

}  // namespace

Rollins_Coefficients fn_Rollins_Coefficients(double z_r) {
    const double z1 = z_r + rd_Depth_Offset_m;
    return {rd_A_Factor_kN_m * std::pow(z1, rd_A_Exponent), rd_B_Factor_per_mm * std::pow(z1, rd_B_Exponent),
            rd_C_Factor * std::pow(z1, rd_C_Exponent)};
}

double fn_p_Rollins(const Rollins_Coefficients& R, double y_mm) { return R.A * std::pow(R.B * y_mm, R.C); }

double fn_Pd_LiqSand(double b_m) {
    return b_m > rd_Pd_Width_Limit_m ? rd_Pd_Log_Factor * std::log(b_m) + rd_Pd_Constant : b_m / rd_Pd_Width_Limit_m;
}

double fn_Reference_Depth_LiqSand(bool b_First_Layer, double z_t, double rd_Gamma, bool b_SI) {
    if (b_First_Layer) return b_SI ? z_t : rd_m_per_in * z_t;
    return b_SI ? rd_Gamma * z_t / rd_Reference_Weight_kN_m3 : rd_m_per_in * rd_Gamma * z_t / rd_Reference_Weight_pci;
}

Liq_Sand_Curve fn_Curve_LiqSand(double b, double z_r, bool b_SI) {
    Liq_Sand_Curve C{};
    C.b_SI = b_SI;
    C.b_m = b_SI ? b : rd_m_per_in * b;
    C.Pd = fn_Pd_LiqSand(C.b_m);
    C.z_r = z_r;
    C.R = fn_Rollins_Coefficients(z_r);
    C.p150 = fn_p_Rollins(C.R, rd_Limit_Deflection_mm);
    C.pmax = std::min(C.p150, rd_Limit_Resistance_kN_m);
    C.Pu = C.Pd * C.pmax;
    double rd_Yu_mm = rd_Limit_Deflection_mm;
    if (!(C.p150 < rd_Limit_Resistance_kN_m)) {
        C.b_Limited = true;
        rd_Yu_mm = std::pow(rd_Limit_Resistance_kN_m / C.R.A, 1.0 / C.R.C) / C.R.B;
    }
    if (b_SI) {
        C.Yu = rd_Yu_mm / rd_mm_per_m;
    } else {
        C.Yu = rd_Yu_mm / rd_mm_per_in;
        C.pmax *= rd_lb_in_per_kN_m;
        C.Pu *= rd_lb_in_per_kN_m;
    }
    return C;
}

double fn_pu_LiqSand(const Liq_Sand_Curve& C) { return C.Pu; }

double fn_p_LiqSand(const Liq_Sand_Curve& C, double y) {
    if (C.b_SI) return std::min(C.Pu, C.Pd * fn_p_Rollins(C.R, rd_mm_per_m * y));
    return std::min(C.Pu, rd_lb_in_per_kN_m * C.Pd * fn_p_Rollins(C.R, rd_mm_per_in * y));
}

std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_LiqSand(const Liq_Sand_Curve& C) {
    if (!C.b_Limited) return C.b_SI ? Printed_y_m : Printed_y_in;
    std::array<double, Num_Printed_PY_Points> y{};
    for (int j = 2; j <= 15; ++j) y[static_cast<std::size_t>(j - 1)] = (j - 1) * C.Yu / 15.0;
    y[15] = C.Yu;
    y[16] = rd_Last_Point_Factor * C.Yu;
    return y;
}

namespace {

// The kept part of a liquefied sand curve at a node.
struct Liq_Sand_Node {
    double X;          // depth along the pile, length
    double x;          // vertical depth below the pile head, length
    double pm, ym;     // p- and y-multipliers
    Liq_Sand_Curve Curve;
};

}  // namespace

void Compute_PY_LiqSand(int i_Layer) {
    const bool b_SI = fn_Is_SI_Run();
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Liq_Sand_Node N_Made;  // made at the first pass of a node set-up
        const Liq_Sand_Node* N = fn_Kept_PY_Point<Liq_Sand_Node>(i, i_Layer);
        if (N == nullptr) {
            const PY_Point_Depths D = fn_PY_Point_Depths(i);
            const double pm = fn_p_Multiplier_at_Depth_X(D.x);
            const double ym = fn_y_Multiplier_at_Depth_X(D.x);
            const double b = fn_Pile_Width_at_Depth(D.X);
            if (S.IERR > 0) return;
            const double rd_Gamma = fn_Avg_Eff_Unit_Weight(D.x);
            if (S.IERR > 0) return;
            const Liq_Sand_Curve C =
                fn_Curve_LiqSand(b, fn_Reference_Depth_LiqSand(i_Layer == 1, D.z, rd_Gamma, b_SI), b_SI);

            if (fn_PY_Print_Mode()) {
                Store_Printed_Curve_LiqSand(i, i_Layer, D, b, pm, ym, rd_Gamma, C);
                continue;
            }
            N_Made = {D.X, D.x, pm, ym, C};
            Keep_PY_Point(i, i_Layer, N_Made);
            N = &N_Made;
        }
        // The curve starts with zero slope: no resistance at no deflection.
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y > 0.0 ? fn_Secant_Modulus(fn_p_LiqSand(N->Curve, y), y, N->pm, N->ym) : 0.0;
        if (!fn_Check_Finite_Modulus(i, N->x, "liquefied sand")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

double fn_pu_Liquefied_Sand(int L, double b, double zt, double rd_Gamma) {
    const bool b_SI = fn_Is_SI_Run();
    const double b_m = b_SI ? b : b * rd_m_per_in;
    const double Pd = b_m < rd_Pd_Width_Limit_m ? b_m / rd_Pd_Width_Limit_m * rd_Pd_at_Width_Limit
                                                : rd_Pd_Log_Factor * std::log(b_m) + rd_Pd_Constant;
    const Rollins_Coefficients R = fn_Rollins_Coefficients(fn_Reference_Depth_LiqSand(L == 1, zt, rd_Gamma, b_SI));
    const double pu_kN_m = Pd * std::min(rd_Limit_Resistance_kN_m, fn_p_Rollins(R, rd_Limit_Deflection_mm));
    return b_SI ? pu_kN_m : pu_kN_m * rd_lb_in_per_kN_m;
}

namespace {
double fn_pu_Layering_Liquefied_Sand(const Layering_Point& P) {
    return fn_pu_Liquefied_Sand(P.i_Layer, P.b, P.zt, P.rd_Gamma);
}
}  // namespace

// The catalogue row of liquefied sand.
constinit const Soil_Model_Row Row_Liquefied_Sand = {
    .c_Code = "Liq Sand",
    .i_Code = 7,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_LiqSand,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = fn_pu_Layering_Liquefied_Sand,
    .i_Class = Soil_Class::Cohesionless,
    .i_Class_No_Strength = Soil_Class::Cohesionless,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight}),
    .i_Echo_Block = Echo_Block::Liquefied_Sand,
    .c_Echo_Title = " is liquefiable sand, by Rollins et al., 2004",
    .Names = {{5, "Liquefied"}, {7, "Sand"}, {10, "Liquefied Sand"}},
    .Summary = {},
};
