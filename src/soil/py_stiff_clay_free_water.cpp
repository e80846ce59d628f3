// Stiff clay below free water after Reese, Cox and Koop (1975), static and
// cyclic loading. The ultimate resistance pc is the lesser of the wedge
// resistance pct = 2 ca b + g' b z + 2.83 ca z_e (times the sloping-ground
// factor) and the flow-around resistance pcd = 11 c b; y50 = b eps50. The
// static curve is of square-root form and falls to a residual value beyond
// 6 A_s y50; the cyclic curve is parabolic with its peak at 0.45 yp; both
// are cut by the initial line k z y.
#include "soil/py_stiff_clay_free_water.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/warning_log.h"
#include "soil/layering_correction.h"
#include "soil/py_clay_slope.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double rd_Wedge_Strength_Factor = 2.0;     // pct: 2 ca b
constexpr double rd_Wedge_Depth_Factor = 2.83;       // pct: 2.83 ca z_e
constexpr double rd_Flow_Around_Factor = 11.0;       // pcd = 11 c b

// Static curve: breakpoints in units of ya = A_s y50.
constexpr double rd_Static_Softening_End_ya = 6.0;   // end of the softening piece
constexpr double rd_Static_Linear_End_ya = 18.0;     // end of the falling straight piece
constexpr double rd_Static_Softening_Factor = 0.055; // 0.055 pc (y/ya - 1)^1.25
constexpr double rd_Static_Softening_Power = 1.25;
constexpr double rd_Static_Residual_Offset = 0.411;  // 0.5 sqrt(6 A_s) pc - 0.411 pc
constexpr double rd_Static_Falling_Slope = 0.0625;   // 0.0625 pc per y50
constexpr double rd_Static_Residual_As = 0.75;       // p_r = (0.5 sqrt(6 A_s) - 0.411 - 0.75 A_s) pc

// Cyclic curve: yp = 4.1 A_s y50; breakpoints in units of yp.
constexpr double rd_Cyclic_yp_As_y50 = 4.1;
constexpr double rd_Cyclic_Peak_yp = 0.45;           // the parabola peaks at 0.45 yp
constexpr double rd_Cyclic_Parabola_End_yp = 0.6;
constexpr double rd_Cyclic_Linear_End_yp = 1.8;
constexpr double rd_Cyclic_Parabola_Power = 2.5;
constexpr double rd_Cyclic_Plateau_Ac = 0.936;       // 0.936 A_c pc
constexpr double rd_Cyclic_Falling_Slope = 0.085;    // 0.085 pc per y50
constexpr double rd_Cyclic_Residual_As = 0.4182;     // p_r = (0.936 A_c - 0.4182 A_s) pc

// Default k and epsilon-50 against the strength. The limits are 1000, 2000
// and 4000 psf; k in pci (US customary) and kN/m3 (SI), by class.
constexpr std::array<double, 3> rd_Limits_psi = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr std::array<double, 3> rd_Limits_kPa = {47.88025898033334, 95.76051796066668, 191.52103592133335};
constexpr std::array<double, 4> rd_k_Cyclic_pci = {100.0, 200.0, 400.0, 800.0};
constexpr std::array<double, 4> rd_k_Static_pci = {250.0, 500.0, 1000.0, 2000.0};
constexpr std::array<double, 4> rd_k_Cyclic_kN_m3 = {27144.71, 54289.42, 108578.84, 217157.68};
constexpr std::array<double, 4> rd_k_Static_kN_m3 = {67861.775, 135723.55, 271447.1, 542894.2};
constexpr std::array<double, 4> rd_Default_Eps50 = {0.011, 0.007, 0.005, 0.004};

// Printed points: k = 1..13 at 0.5 (k - 1) A_s y50 (static) or
// 0.05 (k - 1) yp (cyclic), then four more.
constexpr std::array<double, 4> rd_Printed_Tail_ya = {10.0, 14.0, 18.0, 19.0};
constexpr std::array<double, 4> rd_Printed_Tail_yp = {1.0, 1.4, 1.8, 1.9};

constexpr double rd_Strength_Given = 1.0e-10;          // smaller strengths count as zero, psi or kPa
constexpr double rd_Initial_Line_y = 1.0e-14;          // below this deflection Es is the initial slope k z
constexpr double rd_Level_Ground_Angle = 1.0e-20;      // smaller slope magnitudes are level ground, radians
constexpr double rd_No_Deflection = 1.0e-20;           // at most this deflection takes the negative-y factor
// Plausible strengths of a stiff clay, for the warnings (psf).
constexpr double rd_Low_Strength_psf = 500.0;
constexpr double rd_High_Strength_psf = 8000.0;

// Class 0..3 of the strength c among the limits of the unit system.
int fn_Strength_Class(double c, int i_Units) {
    const std::array<double, 3>& Limits = i_Units == i_SI ? rd_Limits_kPa : rd_Limits_psi;
    int i_Class = 0;
    while (i_Class < 3 && !(c < Limits[static_cast<std::size_t>(i_Class)])) ++i_Class;
    return i_Class;
}

double fn_Static_Curve(const Stiff_Clay_Free_Water_Curve& C, double y) {
    const double pc = C.rd_pc;
    const double y50 = C.rd_y50;
    const double ya = C.rd_As * y50;
    const double rd_Rising = 0.5 * pc * std::sqrt(y / y50);
    if (y <= ya) return rd_Rising;
    if (y <= rd_Static_Softening_End_ya * ya) {
        return rd_Rising - rd_Static_Softening_Factor * pc * std::pow(y / ya - 1.0, rd_Static_Softening_Power);
    }
    if (y <= rd_Static_Linear_End_ya * ya) {
        return 0.5 * std::sqrt(rd_Static_Softening_End_ya * C.rd_As) * pc - rd_Static_Residual_Offset * pc -
               rd_Static_Falling_Slope * pc * (y - rd_Static_Softening_End_ya * ya) / y50;
    }
    return fn_pu_StfClyBW(C);
}

double fn_Cyclic_Curve(const Stiff_Clay_Free_Water_Curve& C, double y) {
    const double pc = C.rd_pc;
    const double y50 = C.rd_y50;
    const double yp = rd_Cyclic_yp_As_y50 * (C.rd_As * y50);
    if (y <= rd_Cyclic_Parabola_End_yp * yp) {
        const double rd_Peak = rd_Cyclic_Peak_yp * yp;
        return C.rd_Ac * pc * (1.0 - std::pow(std::abs((y - rd_Peak) / rd_Peak), rd_Cyclic_Parabola_Power));
    }
    if (y <= rd_Cyclic_Linear_End_yp * yp) {
        return rd_Cyclic_Plateau_Ac * C.rd_Ac * pc -
               rd_Cyclic_Falling_Slope * pc * (y - rd_Cyclic_Parabola_End_yp * yp) / y50;
    }
    return fn_pu_StfClyBW(C);
}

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

// The printed curve k: the values its report block states and the curve at
// 0.5 (j - 1) A_s y50 up to 6 A_s y50 (static) or 0.05 (j - 1) yp up to
// 0.6 yp (cyclic), then the breakpoints and one point beyond.
void Store_Printed_Curve_StfClyBW(int k, int i_Layer, const Stiff_Clay_Free_Water_Point& P) {
    PY_Printed_Curve& R =
        fn_Start_Printed_Curve(k, PY_Printed_Form::Stiff_Clay_Free_Water, i_Layer, P.D, P.b, P.pm, P.ym);
    PY_Printed_Stiff_Clay_Free_Water& V = R.Stiff_Clay_Free_Water;
    V.z_e = P.z_e;
    V.c = P.c;
    V.ca = P.ca;
    V.gamma = P.gamma;
    V.k = P.k;
    V.eps50 = P.eps50;
    V.y50 = P.Curve.rd_y50;
    V.As = P.Curve.rd_As;
    V.Ac = P.Curve.rd_Ac;
    V.pct = P.pct;
    V.pcd = P.pcd;
    V.pc = P.Curve.rd_pc;
    V.pu = fn_pu_StfClyBW(P.Curve);
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        const double y = fn_Printed_y_StfClyBW(P.Curve, j);
        R.Points[static_cast<std::size_t>(j - 1)] = {P.ym * y, P.pm * fn_p_StfClyBW(P.Curve, y)};
    }
}

// The warning of a strength outside the plausible range (the two limits
// exclude each other), 0 for none or for a depth on a layer interface.
int fn_Strength_Warning(double c) {
    if (S.b_At_Layer_Interface) return 0;
    if (c < fn_Stress_from_psf(rd_Low_Strength_psf)) return fn_Is_SI_Run() ? -3053 : -3051;
    if (c > fn_Stress_from_psf(rd_High_Strength_psf)) return fn_Is_SI_Run() ? -3054 : -3052;
    return 0;
}

// The kept part of the curve at a node: the curve for a positive deflection
// and for any other (alike on level ground), the multipliers, the strength
// (the mean strength of the next node takes it) and the strength warning
// that every pass records again.
struct Stiff_Clay_Free_Water_Node {
    double X;                  // depth along the pile, length
    double x;                  // vertical depth below the pile head, length
    double c;                  // undrained shear strength, force/length^2
    double pm, ym;             // p- and y-multipliers
    std::array<Stiff_Clay_Free_Water_Curve, 2> Curves;  // [0] positive deflection, [1] any other
    int i_Strength_Warning;    // 0: none
};

// F1 integrand of the layering correction: the wedge (2 c b + 2.83 c z_e +
// g' b z_t), at most the flow-around value 11 c b, reduced by the factors
// A_s or A_c.
double fn_pu_Layering_Stiff_Clay_Free_Water(const Layering_Point& P) {
    const double c = fn_c(P.x);
    double pu = 0.0;
    if (c > 0.0 && P.b > 0.0) {
        const double pc = std::min((2.0 * P.b + rd_Wedge_Cohesion_BW * P.ze) * c + P.rd_Gamma * P.b * P.zt,
                                   rd_Np_Flow_Around_BW * c * P.b);
        pu = fn_pu_Stiff_Clay_With_Water(pc, P.ze / P.b, S.b_Cyclic);
    }
    return pu;
}

}  // namespace

double fn_pct_StfClyBW(double ca, double rd_Gamma, double b, double z, double z_e) {
    return rd_Wedge_Strength_Factor * ca * b + rd_Gamma * b * z + rd_Wedge_Depth_Factor * ca * z_e;
}

double fn_pcd_StfClyBW(double c, double b) { return rd_Flow_Around_Factor * c * b; }

double fn_Default_k_StfClyBW(double c, bool b_Cyclic, int i_Units) {
    const auto i = static_cast<std::size_t>(fn_Strength_Class(c, i_Units));
    if (i_Units == i_SI) return b_Cyclic ? rd_k_Cyclic_kN_m3[i] : rd_k_Static_kN_m3[i];
    return b_Cyclic ? rd_k_Cyclic_pci[i] : rd_k_Static_pci[i];
}

double fn_Default_Eps50_StfClyBW(double c, int i_Units) {
    return rd_Default_Eps50[static_cast<std::size_t>(fn_Strength_Class(c, i_Units))];
}

double fn_pu_StfClyBW(const Stiff_Clay_Free_Water_Curve& C) {
    if (C.b_Cyclic) return (rd_Cyclic_Plateau_Ac * C.rd_Ac - rd_Cyclic_Residual_As * C.rd_As) * C.rd_pc;
    return (0.5 * std::sqrt(rd_Static_Softening_End_ya * C.rd_As) - rd_Static_Residual_Offset -
            rd_Static_Residual_As * C.rd_As) *
           C.rd_pc;
}

double fn_p_StfClyBW(const Stiff_Clay_Free_Water_Curve& C, double y) {
    const double rd_Curve = C.b_Cyclic ? fn_Cyclic_Curve(C, y) : fn_Static_Curve(C, y);
    return std::min(C.rd_kz * y, rd_Curve);
}

double fn_Printed_y_StfClyBW(const Stiff_Clay_Free_Water_Curve& C, int k) {
    const double ya = C.rd_As * C.rd_y50;
    const double yp = rd_Cyclic_yp_As_y50 * ya;
    // Point 13 lies on the last breakpoint, 6 ya or 0.6 yp, and takes the
    // piece that ends there.
    if (k <= 13) return C.b_Cyclic ? (k - 1) / 20.0 * yp : 0.5 * (k - 1) * ya;
    const auto j = static_cast<std::size_t>(k - 14);
    return C.b_Cyclic ? rd_Printed_Tail_yp[j] * yp : rd_Printed_Tail_ya[j] * ya;
}

void Compute_PY_StfClyBW(int i_Layer) {
    double c_Previous = 0.0;
    const double rd_Theta = S.rd_Slope_Minus_Batter;
    const bool b_Sloping = std::abs(rd_Theta) > rd_Level_Ground_Angle;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Stiff_Clay_Free_Water_Node N_Made;  // made at the first pass of a node set-up
        const Stiff_Clay_Free_Water_Node* N = fn_Kept_PY_Point<Stiff_Clay_Free_Water_Node>(i, i_Layer);
        if (N != nullptr) {
            if (N->i_Strength_Warning != 0) Record_Warning(N->i_Strength_Warning);
            c_Previous = N->c;
        } else {
            Stiff_Clay_Free_Water_Point P{};
            P.D = fn_PY_Point_Depths(i);
            P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
            P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
            P.b = fn_Pile_Width_at_Depth(P.D.X);
            P.c = fn_c(P.D.x);
            if (S.IERR > 0) return;
            // A zero strength is accepted only at the top point of the layer.
            if (i > S.i_TopNodeInLayer(i_Layer) && P.c < rd_Strength_Given) {
                Raise_Run_Error(Message_Route::Both_Report_First, PY_Message::Stiff_Clay_Free_Water_Zero_Cohesion);
                return;
            }
            const int i_Warning = fn_Strength_Warning(P.c);
            if (i_Warning != 0) Record_Warning(i_Warning);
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
            Clay_Slope_Factors Factors{1.0, 1.0};
            if (b_Sloping) {
                if (!fn_Clay_Slope_Accepted("stiff clay with free water", i_Layer)) return;
                Factors = fn_Sloping_Ground_Factors_Clay(rd_Theta);
            }
            P.pcd = fn_pcd_StfClyBW(P.c, P.b);
            P.Curve.rd_y50 = P.b * P.eps50;
            P.Curve.rd_As = fn_A_s(P.z_e / P.b);
            P.Curve.rd_Ac = fn_A_c(P.z_e / P.b);
            P.Curve.rd_kz = P.k * P.D.z;
            P.Curve.b_Cyclic = S.b_Cyclic;

            // At no deflection the factor of a negative deflection applies.
            const double pct_Level = P.pct;
            auto pc_of_Side = [&](bool b_Positive_y) {
                const double pct = b_Sloping ? pct_Level * (b_Positive_y ? Factors.rd_Positive_y
                                                                         : Factors.rd_Negative_y)
                                             : pct_Level;
                return std::min(pct, P.pcd);
            };
            if (fn_PY_Print_Mode()) {
                const bool b_Positive_y = fn_Signed_Deflection(i, P.D.x) > rd_No_Deflection;
                if (b_Sloping) P.pct *= b_Positive_y ? Factors.rd_Positive_y : Factors.rd_Negative_y;
                P.Curve.rd_pc = pc_of_Side(b_Positive_y);
                Store_Printed_Curve_StfClyBW(i, i_Layer, P);
                continue;
            }
            N_Made.X = P.D.X;
            N_Made.x = P.D.x;
            N_Made.c = P.c;
            N_Made.pm = P.pm;
            N_Made.ym = P.ym;
            N_Made.Curves[0] = P.Curve;
            N_Made.Curves[0].rd_pc = pc_of_Side(true);
            N_Made.Curves[1] = P.Curve;
            N_Made.Curves[1].rd_pc = pc_of_Side(false);
            N_Made.i_Strength_Warning = i_Warning;
            Keep_PY_Point(i, i_Layer, N_Made);
            N = &N_Made;
        }
        const bool b_Positive_y = fn_Signed_Deflection(i, N->x) > rd_No_Deflection;
        const Stiff_Clay_Free_Water_Curve& C = N->Curves[b_Positive_y ? 0 : 1];
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y < rd_Initial_Line_y ? C.rd_kz : fn_Secant_Modulus(fn_p_StfClyBW(C, y), y, N->pm, N->ym);
        if (!fn_Check_Finite_Modulus(i, N->x, "stiff clay with free water")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// The catalogue row of stiff clay with free water.
constinit const Soil_Model_Row Row_Stiff_Clay_Free_Water = {
    .c_Code = "StfClyBW",
    .i_Code = 2,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_StfClyBW,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::Stiff_Clay_Free_Water,
    .pu_Layering = fn_pu_Layering_Stiff_Clay_Free_Water,
    .i_Class = Soil_Class::Cohesive,
    .i_Class_No_Strength = Soil_Class::Cohesive,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Undrained_Strength, Soil_Property::Eps50, Soil_Property::Subgrade_k}),
    .i_Echo_Block = Echo_Block::Stiff_Clay_Free_Water,
    .c_Echo_Title = " is stiff clay with water-induced erosion",
    .Names = {{4, "Stiff Clay"}, {2, "with Free Water"}, {4, "Stiff Clay with Free Water"}},
    .Summary = fn_Summary_Cells({{Col_Cohesion, Soil_Property::Undrained_Strength}, {Col_E50_Or_krm, Soil_Property::Eps50}, {Col_kpy, Soil_Property::Subgrade_k}}),
};
