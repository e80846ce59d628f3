// Stiff clay below free water after Reese, Cox and Koop (1975): the
// generator over the node range of a layer. At each node the ultimate
// resistance pc = min(pct, 11 c b) with pct = 2 ca b + g' b z + 2.83 ca z_e
// (times the sloping-ground factor), y50 = b eps50, and the initial line
// k z y; the secant modulus at the node's deflection.
#include "soil/py_stiff_clay_free_water.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/run_errors.h"
#include "base/warning_log.h"
#include "soil/py_clay_slope.h"
#include "soil/py_frame.h"
#include "soil/py_print.h"
#include "soil/py_units.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double rd_Strength_Given = 1.0e-10;          // smaller strengths count as zero, psi or kPa
constexpr double rd_Initial_Line_y = 1.0e-14;          // below this deflection Es is the initial slope k z
constexpr double rd_Level_Ground_Angle = 1.0e-20;      // smaller slope magnitudes are level ground, radians
constexpr double rd_No_Deflection = 1.0e-20;           // at most this deflection takes the negative-y factor
// Plausible strengths of a stiff clay, for the warnings (psf).
constexpr double rd_Low_Strength_psf = 500.0;
constexpr double rd_High_Strength_psf = 8000.0;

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

void Record_Strength_Warnings(double c) {
    if (S.b_At_Layer_Interface) return;
    if (c < fn_Stress_from_psf(rd_Low_Strength_psf)) Record_Warning(fn_Is_SI_Run() ? -3053 : -3051);
    if (c > fn_Stress_from_psf(rd_High_Strength_psf)) Record_Warning(fn_Is_SI_Run() ? -3054 : -3052);
}

}  // namespace

void Compute_PY_StfClyBW(int i_Layer) {
    double c_Previous = 0.0;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Stiff_Clay_Free_Water_Point P{};
        P.D = fn_PY_Point_Depths(i);
        P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
        P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
        P.b = fn_Pile_Width_at_Depth(P.D.X);
        P.c = fn_c(P.D.x);
        if (S.IERR > 0) return;
        if (i > S.i_Layer_First_Node && P.c < rd_Strength_Given) {
            Raise_Run_Error(Message_Route::Both_Report_First, PY_Message::Stiff_Clay_Free_Water_Zero_Cohesion);
            return;
        }
        Record_Strength_Warnings(P.c);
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
        const double rd_Theta = S.rd_Slope_Minus_Batter;
        if (std::abs(rd_Theta) > rd_Level_Ground_Angle) {
            if (!fn_Clay_Slope_Accepted("stiff clay with free water", i_Layer)) return;
            // At no deflection the factor of a negative deflection applies.
            const double d = fn_Signed_Deflection(i, P.D.x);
            P.pct *= fn_Sloping_Ground_Factor_Clay(fn_Sloping_Ground_Factors_Clay(rd_Theta), rd_Theta,
                                                   d > rd_No_Deflection ? d : -1.0);
        }
        P.pcd = fn_pcd_StfClyBW(P.c, P.b);
        P.Curve.rd_pc = std::min(P.pct, P.pcd);
        P.Curve.rd_y50 = P.b * P.eps50;
        P.Curve.rd_As = fn_A_s(P.z_e / P.b);
        P.Curve.rd_Ac = fn_A_c(P.z_e / P.b);
        P.Curve.rd_kz = P.k * P.D.z;
        P.Curve.b_Cyclic = S.b_Cyclic;

        if (fn_PY_Print_Mode()) {
            continue;
        }
        const double y = fn_Relative_Deflection(i, P.ym);
        S.Es(i) = y < rd_Initial_Line_y ? P.Curve.rd_kz
                                        : fn_Secant_Modulus(fn_p_StfClyBW(P.Curve, y), y, P.pm, P.ym);
        if (!fn_Check_Finite_Modulus(i, P.D.x, "stiff clay with free water")) return;
        Apply_Soil_Movement_Load(i, P.D.X);
    }
}
