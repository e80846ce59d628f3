// Stiff clay without free water (Welch and Reese 1972). Its p-y generator
// is not part of this build; the layering correction integrates its
// ultimate resistance (3 + gamma' z_t / c + 0.5 z_e / b) c b, at most 9 c b.
#include "soil/soil_model_rows.h"

#include "soil/layering_correction.h"
#include "soil/soil_properties.h"

double fn_pu_Layering_Stiff_Clay_No_Free_Water(const Layering_Point& P) {
    return fn_pu_Stiff_Clay_Without_Water(fn_c(P.x), P.b, P.rd_Gamma, P.zt, P.ze);
}

constinit const Soil_Model_Row Row_Stiff_Clay_No_Free_Water = {
    .c_Code = "StfClyAW",
    .i_Code = 3,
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
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Undrained_Strength, Soil_Property::Eps50}),
    .i_Echo_Block = Echo_Block::Stiff_Clay_No_Free_Water,
    .c_Echo_Title = " is stiff clay without free water",
    .Names = {{4, "Stiff Clay"}, {2, "w/o Free Water"}, {4, "Stiff Clay w/o Free Water"}},
    .Summary = fn_Summary_Cells({{Col_Cohesion, Soil_Property::Undrained_Strength}, {Col_E50_Or_krm, Soil_Property::Eps50}}),
};
