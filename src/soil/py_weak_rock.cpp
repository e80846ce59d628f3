// Weak rock (Reese 1997). Its p-y generator is not part of this build. The
// strength column holds the uniaxial compressive strength of the rock, and
// the layer moduli its initial modulus; layers below it keep their true
// depth.
#include "soil/soil_model_rows.h"

constinit const Soil_Model_Row Row_Weak_Rock = {
    .c_Code = "WeakRock",
    .i_Code = 8,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
    .b_Layers_Below_True_Depth = true,
    .b_Layering_Rock_Group = true,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = nullptr,
    .i_Class = Soil_Class::Rock,
    .i_Class_No_Strength = Soil_Class::Rock,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Rock_Strength, Soil_Property::Rock_Initial_Modulus, Soil_Property::RQD, Soil_Property::k_rm}),
    .i_Echo_Block = Echo_Block::Weak_Rock,
    .c_Echo_Title = " is weak rock, p-y criteria by Reese, 1997",
    .Names = {{7, "Weak"}, {7, "Rock"}, {12, "Weak Rock"}},
    .Summary = fn_Summary_Cells({{Col_Uniaxial, Soil_Property::Rock_Strength}, {Col_RQD, Soil_Property::RQD}, {Col_E50_Or_krm, Soil_Property::k_rm}, {Col_Rock_Mass_Modulus, Soil_Property::Rock_Initial_Modulus}}),
};
