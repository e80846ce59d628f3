// Elastic subgrade p-y curves: a linear p-y relation p = k b y whose
// subgrade modulus k (pci or kN/m3, as input) varies linearly between the
// layer's top and bottom. No ultimate resistance, no static and cyclic
// variants, no sloping-ground factor and no layering correction; the
// secant modulus pm k b / ym holds at every deflection, zero included.
#include "soil/py_elastic_subgrade.h"

#include "base/analysis_state.h"
#include "soil/py_frame.h"
#include "soil/py_print.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"

#include <string>

namespace {

constexpr double rd_Printed_Y_Step_Widths = 0.0125;  // step of the printed deflections, pile widths
constexpr int i_Layer_Number_Width = 10;              // columns of the printed layer number

void Print_PY_ElastSG(int i, int i_Layer, const PY_Point_Depths& D, double k, double b, double pm, double ym) {
    Write_PY_Title("p-y Curve for Elastic Subgrade");
    Write_PY_Integer_Line("Soil Layer Number            ", i_Layer, i_Layer_Number_Width);
    const std::string c_L = std::to_string(i_Layer);
    const std::string_view c_Depth_Unit = fn_Unit_Text("ft", "m");
    Write_PY_Value_Line(fn_Is_SI_Run() ? "Depth of top of Layer " + c_L + " below pile head"
                                       : "Depth of top of Layer " + c_L + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(i_Layer)), 3, c_Depth_Unit);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(D.x), 3, c_Depth_Unit);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(D.z), 3, c_Depth_Unit);
    Write_PY_Value_Line("Pile diameter              ", b, 3, fn_Unit_Text("in", "m"));
    Write_PY_Value_Line("Elastic subgrade modulus   ", k, 3, fn_Unit_Text("pci", "kN/m3"));
    Write_PY_Value_Line("p-multiplier               ", pm, 5);
    Write_PY_Value_Line("y-multiplier               ", ym, 5);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(i, D.x,
                    fn_Unit_Text("Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
                                 "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "));
    PY_Printed_Curve Points{};
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        const double y = rd_Printed_Y_Step_Widths * (j - 1) * b;
        Points[static_cast<std::size_t>(j - 1)] = {ym * y, pm * fn_p_ElastSG(k, b, y)};
    }
    Write_PY_Curve_Points(Points, fn_Unit_Text("y(in), p(lb/in), for elastic subgrade",
                                               "y(m),  p(kN/m),  for elastic subgrade"));
}

}  // namespace

double fn_k_ElastSG(double k_Top, double k_Bot, double x_Top, double x_Bot, double x) {
    if (x_Bot == x_Top) return k_Top;
    return k_Top + (x - x_Top) * (k_Bot - k_Top) / (x_Bot - x_Top);
}

double fn_p_ElastSG(double k, double b, double y) { return k * b * y; }

void Compute_PY_ElastSG(int i_Layer) {
    const int k_Top = 2 * i_Layer - 1;
    const int k_Bot = 2 * i_Layer;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        const PY_Point_Depths D = fn_PY_Point_Depths(i);
        const double k = fn_k_ElastSG(S.rd_k_Elastic(k_Top), S.rd_k_Elastic(k_Bot), S.X_Soil_Point_bph(k_Top),
                                      S.X_Soil_Point_bph(k_Bot), D.x);
        const double pm = fn_p_Multiplier_at_Depth_X(D.x);
        if (S.IERR > 0) return;
        const double ym = fn_y_Multiplier_at_Depth_X(D.x);
        if (S.IERR > 0) return;
        const double b = fn_Pile_Width_at_Depth(D.X);
        if (fn_PY_Print_Mode()) {
            Print_PY_ElastSG(i, i_Layer, D, k, b, pm, ym);
            continue;
        }
        // The secant of a straight line through the origin is its slope.
        S.Es(i) = pm * k * b / ym;
        if (!fn_Check_Finite_Modulus(i, D.x, "elastic subgrade")) return;
        Apply_Soil_Movement_Load(i, D.X);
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
