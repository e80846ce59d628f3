// Piedmont residual soil, from one of four field tests (SPT, CPT,
// dilatometer or pressuremeter). Its p-y generator is not part of this
// build; layers below it keep their true depth.
#include "soil/soil_model_rows.h"

constinit const Soil_Model_Row Row_Piedmont_Residual = {
    .c_Code = "Piedmont",
    .i_Code = 10,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
    .b_Layers_Below_True_Depth = true,
    .b_Layering_Rock_Group = true,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = nullptr,
    .i_Class = Soil_Class::None,
    .i_Class_No_Strength = Soil_Class::None,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Field_Test_Type, Soil_Property::SPT_N, Soil_Property::Cone_Resistance, Soil_Property::Dilatometer_Modulus, Soil_Property::Pressuremeter_Modulus}),
    .i_Echo_Block = Echo_Block::Piedmont,
    .c_Echo_Title = " is Piedmont residual soil",
    .Names = {{5, "Piedmont"}, {5, "Residual"}, {8, "Piedmont Residual"}},
    .Summary = fn_Summary_Cells({{Col_Test_Type, Soil_Property::Field_Test_Type}, {Col_Test_Property, Soil_Property::Field_Test_Type}}),
};
