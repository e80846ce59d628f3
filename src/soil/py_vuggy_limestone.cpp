// Strong rock (vuggy limestone). Its p-y generator is not part of this
// build. The strength column holds the uniaxial compressive strength of the
// rock; the layer sets its own moduli at the starting deflections of each
// load case, and layers below it keep their true depth.
#include "soil/soil_model_rows.h"

constinit const Soil_Model_Row Row_Vuggy_Limestone = {
    .c_Code = "Vuggy LS",
    .i_Code = 9,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
    .b_Layers_Below_True_Depth = true,
    .b_Layering_Rock_Group = true,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = nullptr,
    .i_Class = Soil_Class::Rock,
    .i_Class_No_Strength = Soil_Class::Rock,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = true,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Rock_Strength}),
    .i_Echo_Block = Echo_Block::Vuggy_Limestone,
    .c_Echo_Title = " is strong rock (vuggy limestone)",
    .Names = {{7, "Vuggy"}, {5, "Limestone"}, {9, "Vuggy Limestone"}},
    .Summary = fn_Summary_Cells({{Col_Uniaxial, Soil_Property::Rock_Strength}}),
};
