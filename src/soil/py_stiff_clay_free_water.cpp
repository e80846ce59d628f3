// Stiff clay with free water (Reese, Cox and Koop 1975). Its p-y generator
// is not part of this build; the layering correction integrates its
// ultimate resistance: the wedge (2 c b + 2.83 c z_e + gamma' b z_t), at
// most the flow-around value 11 c b, reduced by the factors A_s or A_c.
#include "soil/soil_model_rows.h"

#include "base/analysis_state.h"
#include "soil/layering_correction.h"
#include "soil/soil_properties.h"

#include <algorithm>

namespace {

double fn_pu_Layering_Stiff_Clay_Free_Water(const Layering_Point& P) {
    const double c = fn_c(P.x);
    double pu = 0.0;
    if (c > 0.0 && P.b > 0.0) {
        const double pc = std::min((2.0 * P.b + rd_Wedge_Cohesion_BW * P.ze) * c + P.rd_Gamma * P.b * P.zt,
                                   rd_Np_Flow_Around_BW * c * P.b);
        pu = fn_pu_Stiff_Clay_With_Water(pc, P.ze / P.b, S.b_Cyclic);
    }
    return pu;
}
}  // namespace

constinit const Soil_Model_Row Row_Stiff_Clay_Free_Water = {
    .c_Code = "StfClyBW",
    .i_Code = 2,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::Stiff_Clay_Free_Water,
    .pu_Layering = fn_pu_Layering_Stiff_Clay_Free_Water,
    .i_Class = Soil_Class::Cohesive,
    .i_Class_No_Strength = Soil_Class::Cohesive,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Undrained_Strength, Soil_Property::Eps50, Soil_Property::Subgrade_k}),
    .i_Echo_Block = Echo_Block::Stiff_Clay_Free_Water,
    .c_Echo_Title = " is stiff clay with water-induced erosion",
    .Names = {{4, "Stiff Clay"}, {2, "with Free Water"}, {4, "Stiff Clay with Free Water"}},
    .Summary = fn_Summary_Cells({{Col_Cohesion, Soil_Property::Undrained_Strength}, {Col_E50_Or_krm, Soil_Property::Eps50}, {Col_kpy, Soil_Property::Subgrade_k}}),
};
