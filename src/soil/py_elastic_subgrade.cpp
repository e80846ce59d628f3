// Elastic subgrade p-y curves: a linear p-y relation p = k b y whose
// subgrade modulus k (pci or kN/m3, as input) varies linearly between the
// layer's top and bottom. No ultimate resistance, no static and cyclic
// variants, no sloping-ground factor and no layering correction; the
// secant modulus pm k b / ym holds at every deflection, zero included.
#include "soil/py_elastic_subgrade.h"

#include "base/analysis_state.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/soil_model_rows.h"

namespace {

constexpr double rd_Printed_Y_Step_Widths = 0.0125;  // step of the printed deflections, pile widths

// The printed curve k: the modulus at its depth and the straight line at
// deflections of 0 to 0.2 b in steps of 0.0125 b.
void Store_Printed_Curve_ElastSG(int k, int i_Layer, const PY_Point_Depths& D, double rd_k, double b, double pm,
                                 double ym) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Elastic_Subgrade, i_Layer, D, b, pm, ym);
    R.Elastic_Subgrade.k = rd_k;
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        const double y = rd_Printed_Y_Step_Widths * (j - 1) * b;
        R.Points[static_cast<std::size_t>(j - 1)] = {ym * y, pm * fn_p_ElastSG(rd_k, b, y)};
    }
}

}  // namespace

double fn_k_ElastSG(double k_Top, double k_Bot, double x_Top, double x_Bot, double x) {
    if (x_Bot == x_Top) return k_Top;
    return k_Top + (x - x_Top) * (k_Bot - k_Top) / (x_Bot - x_Top);
}

double fn_p_ElastSG(double k, double b, double y) { return k * b * y; }

namespace {

// The kept part of an elastic subgrade curve at a node: its secant modulus,
// the same at every deflection.
struct Elastic_Subgrade_Node {
    double X;   // depth along the pile, length
    double x;   // vertical depth below the pile head, length
    double Es;  // pm k b / ym, force/length^2
};

}  // namespace

void Compute_PY_ElastSG(int i_Layer) {
    const int k_Top = 2 * i_Layer - 1;
    const int k_Bot = 2 * i_Layer;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Elastic_Subgrade_Node N_Made;  // made at the first pass of a node set-up
        const Elastic_Subgrade_Node* N = fn_Kept_PY_Point<Elastic_Subgrade_Node>(i, i_Layer);
        if (N == nullptr) {
            const PY_Point_Depths D = fn_PY_Point_Depths(i);
            const double k = fn_k_ElastSG(S.rd_k_Elastic(k_Top), S.rd_k_Elastic(k_Bot), S.X_Soil_Point_bph(k_Top),
                                          S.X_Soil_Point_bph(k_Bot), D.x);
            const double pm = fn_p_Multiplier_at_Depth_X(D.x);
            if (S.IERR > 0) return;
            const double ym = fn_y_Multiplier_at_Depth_X(D.x);
            if (S.IERR > 0) return;
            const double b = fn_Pile_Width_at_Depth(D.X);
            if (fn_PY_Print_Mode()) {
                Store_Printed_Curve_ElastSG(i, i_Layer, D, k, b, pm, ym);
                continue;
            }
            // The secant of a straight line through the origin is its slope.
            N_Made = {D.X, D.x, pm * k * b / ym};
            Keep_PY_Point(i, i_Layer, N_Made);
            N = &N_Made;
        }
        S.Es(i) = N->Es;
        if (!fn_Check_Finite_Modulus(i, N->x, "elastic subgrade")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// The catalogue row of the elastic subgrade: no ultimate resistance, and
// layers below it keep their true depth.
constinit const Soil_Model_Row Row_Elastic_Subgrade = {
    .c_Code = "Elast SG",
    .i_Code = 13,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_ElastSG,
    .b_Layers_Below_True_Depth = true,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = nullptr,
    .i_Class = Soil_Class::Elastic,
    .i_Class_No_Strength = Soil_Class::Elastic,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Elastic_Subgrade}),
    .i_Echo_Block = Echo_Block::Elastic_Subgrade,
    .c_Echo_Title = " is modelled using an elastic subgrade modulus",
    .Names = {{6, "Elastic"}, {6, "Subgrade"}, {9, "Elastic Subgrade"}},
    .Summary = fn_Summary_Cells({{Col_Elastic_Subgrade, Soil_Property::Elastic_Subgrade}}),
};
