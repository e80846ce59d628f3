// Cemented silt with cohesion and friction (c-phi soil). Its p-y generator
// is not part of this build; the layering correction integrates the
// frictional resistance A min(p_st, p_sd) with the API coefficients and the
// sand table's A. At an interface it acts as a clay where it has strength.
#include "soil/soil_model_rows.h"

#include "soil/layering_correction.h"
#include "soil/soil_properties.h"

#include <algorithm>

namespace {

double fn_pu_Layering_Cemented_Silt(const Layering_Point& P) {
    const Sand_Deposit_Factors F = fn_Sand_Deposit_Factors(Layering_Deposit::Cemented_Silt, fn_Phi_at_Depth_X(P.x));
    const double pst = P.rd_Gamma * P.ze * (P.ze * F.w1 + F.w2 * P.b);
    const double psd = P.rd_Gamma * P.b * P.zt * F.w3;
    return fn_Sand_Table_A(P.ze, P.b) * std::min(pst, psd);
}
}  // namespace

constinit const Soil_Model_Row Row_Cemented_Silt = {
    .c_Code = "Cem Silt",
    .i_Code = 11,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::Cemented_Silt,
    .pu_Layering = fn_pu_Layering_Cemented_Silt,
    .i_Class = Soil_Class::Cohesive,
    .i_Class_No_Strength = Soil_Class::Cohesionless,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Undrained_Strength, Soil_Property::Friction_Angle, Soil_Property::Eps50, Soil_Property::Subgrade_k}),
    .i_Echo_Block = Echo_Block::Cemented_Silt,
    .c_Echo_Title = " is cemented silt with cohesion and friction",
    .Names = {{5, "Cemented"}, {7, "Silt"}, {10, "Cemented Silt"}},
    .Summary = fn_Summary_Cells({{Col_Cohesion, Soil_Property::Undrained_Strength}, {Col_Friction, Soil_Property::Friction_Angle}, {Col_E50_Or_krm, Soil_Property::Eps50}, {Col_kpy, Soil_Property::Subgrade_k}}),
};
