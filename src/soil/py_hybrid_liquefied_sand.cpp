// Hybrid liquefied sand (Franke and Rollins 2013): the lesser of the
// liquefied-sand resistance and a clay-like resistance of the residual
// strength Sr, (3 + gamma' z / Sr + 0.5 z / b) Sr b, at most 9 Sr b. Its
// p-y generator is not part of this build.
#include "soil/soil_model_rows.h"

#include "soil/layering_correction.h"
#include "soil/soil_properties.h"

#include <algorithm>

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

constinit const Soil_Model_Row Row_Hybrid_Liquefied_Sand = {
    .c_Code = "HyLiqSnd",
    .i_Code = 17,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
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
