// User-input p-y curves at the top and the bottom of the layer, read in
// place of property lines. Its p-y generator is not part of this build; the
// layering correction takes as ultimate resistance the last p of the two
// curves, linear in depth.
#include "soil/soil_model_rows.h"

#include "base/analysis_state.h"

namespace {

double fn_pu_Layering_User_Curves(const Layering_Point& P) {
    const int L = P.i_Layer;
    const double x = P.x;
    const int k_Top = 2 * L - 1;
    const int k_Bot = 2 * L;
    const double p_Top = S.rd_User_PY_p(k_Top, S.Num_User_PY_Points(k_Top));
    const double p_Bot = S.rd_User_PY_p(k_Bot, S.Num_User_PY_Points(k_Bot));
    const double x_Top = S.rd_User_PY_p(k_Top, 0);
    const double x_Bot = S.rd_User_PY_p(k_Bot, 0);
    if (x_Bot == x_Top) return p_Top;
    return p_Top + (x - x_Top) * (p_Bot - p_Top) / (x_Bot - x_Top);
}
}  // namespace

constinit const Soil_Model_Row Row_User_Curves = {
    .c_Code = "User p-y",
    .i_Code = 14,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = fn_pu_Layering_User_Curves,
    .i_Class = Soil_Class::User_Input,
    .i_Class_No_Strength = Soil_Class::User_Input,
    .b_User_Curves = true,
    .b_Starts_Own_Moduli = false,
    .Properties = {},
    .i_Echo_Block = Echo_Block::User_PY,
    .c_Echo_Title = " is modelled using user-specified p-y curves",
    .Names = {{5, "User Input"}, {5, "p-y Curves"}, {6, "User Input p-y Curves"}},
    .Summary = {},
};
