// Stiff clay without free water after Welch and Reese (1972) with a given
// initial modulus k: the curve of stiff clay without free water cut by the
// straight line k z y, static and cyclic loading. k varies linearly through
// the layer; 0 at the layer's top asks for the default of the criterion by
// strength and loading; a negative k is refused, since it would give
// negative soil moduli. At no deflection the modulus is k z.
#include "soil/py_stiff_clay_with_k.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "base/warning_log.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_stiff_clay_no_free_water.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"

#include <array>

namespace {

constexpr double rd_Initial_Line_y = 1.0e-14;  // below this deflection Es is the initial slope k z

// Default initial modulus against the strength: limits of 1000, 2000 and
// 4000 psf in psi and in kPa (the rounded kPa limits of the criterion); k in
// pci and kN/m3 by class, as the criterion gives them.
constexpr std::array<double, 3> rd_Limits_psi = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr std::array<double, 3> rd_Limits_kPa = {47.88025694, 95.76051388, 191.5210278};
constexpr std::array<double, 4> rd_k_Cyclic_pci = {100.0, 200.0, 400.0, 800.0};
constexpr std::array<double, 4> rd_k_Static_pci = {250.0, 500.0, 1000.0, 2000.0};
constexpr std::array<double, 4> rd_k_Cyclic_kN_m3 = {27144.71, 54289.4, 108578.9, 217157.7};
constexpr std::array<double, 4> rd_k_Static_kN_m3 = {67861.8, 135723.6, 271447.2, 542894.4};

std::size_t fn_Strength_Class(double c, int i_Units) {
    const std::array<double, 3>& Limits = i_Units == i_SI ? rd_Limits_kPa : rd_Limits_psi;
    std::size_t i = 0;
    while (i < Limits.size() && !(c < Limits[i])) ++i;
    return i;
}

// Initial modulus of the layer at the depth x: the top value, the bottom
// value equal to it when not positive, linear in depth through the layer (a
// layer without thickness has its top value); the default of the criterion
// when the top value is 0.
double fn_k_at_Depth(int i_Layer, double x, double c) {
    const double k_Top = S.rd_k_Top(i_Layer);
    const double k_Bot = S.rd_k_Bot(i_Layer) <= 0.0 ? k_Top : S.rd_k_Bot(i_Layer);
    const double x_Top = S.X_Layer_Top_bph(i_Layer);
    const double x_Bot = S.X_Layer_Bot_bph(i_Layer);
    if (k_Top == 0.0 && (S.IUNITS == i_USCS || S.IUNITS == i_SI)) return fn_Default_k_StfClyAK(c, S.b_Cyclic, S.IUNITS);
    if (k_Bot == k_Top || !(x_Bot > x_Top)) return k_Top;
    return k_Top + (k_Bot - k_Top) * (x - x_Top) / (x_Bot - x_Top);
}

// A negative initial modulus would give negative soil moduli: refused.
bool fn_k_Accepted(int i_Layer) {
    if (!(S.rd_k_Top(i_Layer) < 0.0)) return true;
    Raise_Run_Error(Message_Route::Both, PY_Message::Stiff_Clay_k_Negative,
                    {fn_Format_Integer(i_Layer, 0),
                     fn_Format_Scientific(S.rd_k_Top(i_Layer), 12, 4, Files.Report.Decimal_Symbol()),
                     fn_Unit_Text("pci", "kN/m3")});
    return false;
}

}  // namespace

double fn_Cycles_StfClyAK(double rd_Num_Cycles, bool b_Cyclic) {
    if (!b_Cyclic) return 1.0;
    return rd_Num_Cycles == 0.0 ? 1.0 : rd_Num_Cycles;
}

double fn_Default_k_StfClyAK(double c, bool b_Cyclic, int i_Units) {
    const std::size_t i = fn_Strength_Class(c, i_Units);
    if (i_Units == i_SI) return b_Cyclic ? rd_k_Cyclic_kN_m3[i] : rd_k_Static_kN_m3[i];
    return b_Cyclic ? rd_k_Cyclic_pci[i] : rd_k_Static_pci[i];
}

namespace {

// The kept part of the curve at a node: the curve for a positive deflection
// and for any other (alike on level ground), the multipliers and the
// strength warning that every pass records again.
struct Stiff_Clay_With_k_Node {
    double X;                 // depth along the pile, length
    double x;                 // vertical depth below the pile head, length
    double pm, ym;            // p- and y-multipliers
    std::array<Stiff_Clay_Curve, 2> Curves;  // [0] positive deflection, [1] any other
    int i_Strength_Warning;   // 0: none
};

}  // namespace

void Compute_PY_StfClyAK(int i_Layer) {
    if (!fn_k_Accepted(i_Layer)) return;
    const double N_Cycles = fn_Cycles_StfClyAK(S.rd_Num_Cycles, S.b_Cyclic);
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Stiff_Clay_With_k_Node N_Made;  // made at the first pass of a node set-up
        const Stiff_Clay_With_k_Node* N = fn_Kept_PY_Point<Stiff_Clay_With_k_Node>(i, i_Layer);
        if (N != nullptr) {
            if (N->i_Strength_Warning != 0) Record_Warning(N->i_Strength_Warning);
        } else {
            Stiff_Clay_Point P{};
            if (!fn_Stiff_Clay_Point(i, i_Layer, Stiff_Clay_Variant::With_k, N_Cycles, P)) return;
            P.k = fn_k_at_Depth(i_Layer, P.D.x, P.c);
            P.Curve.b_Initial_Line = true;
            P.Curve.rd_kz = P.k * P.D.z;
            if (fn_PY_Print_Mode()) {
                Store_Printed_Curve_Stiff_Clay(i, i_Layer, Stiff_Clay_Variant::With_k, N_Cycles, P);
                continue;
            }
            N_Made.X = P.D.X;
            N_Made.x = P.D.x;
            N_Made.pm = P.pm;
            N_Made.ym = P.ym;
            for (std::size_t k = 0; k < 2; ++k) {
                N_Made.Curves[k] = P.Curve;
                N_Made.Curves[k].rd_pu = fn_pu_of_Side_StfClyAW(P, k == 0);
            }
            N_Made.i_Strength_Warning = P.i_Strength_Warning;
            Keep_PY_Point(i, i_Layer, N_Made);
            N = &N_Made;
        }
        const Stiff_Clay_Curve& C = N->Curves[fn_Positive_Side_StfClyAW(fn_Signed_Deflection(i, N->x)) ? 0 : 1];
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y < rd_Initial_Line_y ? C.rd_kz : fn_Secant_Modulus(fn_p_StfClyAW(C, y), y, N->pm, N->ym);
        if (!fn_Check_Finite_Modulus(i, N->x, "stiff clay without free water with k")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// The catalogue row of stiff clay without free water with a given k; its
// ultimate resistance is that of stiff clay without free water.
constinit const Soil_Model_Row Row_Stiff_Clay_With_k = {
    .c_Code = "StfClyAK",
    .i_Code = 4,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_StfClyAK,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::Stiff_Clay_No_Free_Water,
    .pu_Layering = fn_pu_Layering_Stiff_Clay_No_Free_Water,
    .i_Class = Soil_Class::Cohesive,
    .i_Class_No_Strength = Soil_Class::Cohesive,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Undrained_Strength, Soil_Property::Eps50, Soil_Property::Subgrade_k}),
    .i_Echo_Block = Echo_Block::Stiff_Clay_k,
    .c_Echo_Title = " is stiff clay with user-defined k-value",
    .Names = {{2, "Stiff Clay w/o"}, {0, "Free Water, using k"}, {0, "Stiff Clay w/o Free Water, using k"}},
    .Summary = fn_Summary_Cells({{Col_Cohesion, Soil_Property::Undrained_Strength}, {Col_E50_Or_krm, Soil_Property::Eps50}, {Col_kpy, Soil_Property::Subgrade_k}}),
};
