// Sand after API RP 2A. Its p-y generator is not part of this build; the
// layering correction integrates its ultimate resistance A min(p_st, p_sd)
// with the wedge and flow-around coefficients of the API expressions.
#include "soil/soil_model_rows.h"

#include "soil/layering_correction.h"
#include "soil/soil_properties.h"

#include <algorithm>

namespace {

double fn_pu_Layering_API_Sand(const Layering_Point& P) {
    const Sand_Deposit_Factors F = fn_Sand_Deposit_Factors(Layering_Deposit::API_Sand, fn_Phi_at_Depth_X(P.x));
    const double pst = P.rd_Gamma * P.zt * (P.ze * F.w1 + F.w2 * P.b);
    const double psd = P.rd_Gamma * P.b * P.zt * F.w3;
    return fn_API_A(P.zt, P.b) * std::min(pst, psd);
}
}  // namespace

constinit const Soil_Model_Row Row_API_Sand = {
    .c_Code = "API Sand",
    .i_Code = 6,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::API_Sand,
    .pu_Layering = fn_pu_Layering_API_Sand,
    .i_Class = Soil_Class::Cohesionless,
    .i_Class_No_Strength = Soil_Class::Cohesionless,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Friction_Angle, Soil_Property::Subgrade_k}),
    .i_Echo_Block = Echo_Block::API_Sand,
    .c_Echo_Title = " is sand, p-y criteria by API RP-2A, 1987",
    .Names = {{7, "API"}, {7, "Sand"}, {13, "API Sand"}},
    .Summary = fn_Summary_Cells({{Col_Friction, Soil_Property::Friction_Angle}, {Col_kpy, Soil_Property::Subgrade_k}}),
};
