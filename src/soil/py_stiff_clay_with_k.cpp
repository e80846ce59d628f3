// Stiff clay without free water with a given initial modulus k. Its p-y
// generator is not part of this build; its ultimate resistance is that of
// stiff clay without free water.
#include "soil/soil_model_rows.h"

constinit const Soil_Model_Row Row_Stiff_Clay_With_k = {
    .c_Code = "StfClyAK",
    .i_Code = 4,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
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
