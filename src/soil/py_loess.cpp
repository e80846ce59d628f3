// Loess from the cone tip resistance qc. Its p-y generator is not part of
// this build; the layering correction integrates its ultimate resistance
// 0.409 b qc / (1 + 0.24 ln N), qc reduced above two pile widths.
#include "soil/soil_model_rows.h"

#include "base/analysis_state.h"
#include "soil/soil_properties.h"

#include <cmath>

namespace {
constexpr double rd_Loess_Factor = 0.409;        // pu = 0.409 b qc / (1 + 0.24 ln N)
constexpr double rd_Loess_Cycles_Factor = 0.24;

double fn_pu_Layering_Loess(const Layering_Point& P) {
    const double b = P.b;
    const double x = P.x;
    double qc = fn_qc_at_Depth_X(P.i_Layer, x);
    if (x < 2.0 * b) qc *= x / (2.0 * b) + 0.5;
    return rd_Loess_Factor * b * qc / (1.0 + rd_Loess_Cycles_Factor * std::log(std::abs(S.rd_Num_Cycles)));
}
}  // namespace

constinit const Soil_Model_Row Row_Loess = {
    .c_Code = "KS Loess",
    .i_Code = 12,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = fn_pu_Layering_Loess,
    .i_Class = Soil_Class::Cohesionless,
    .i_Class_No_Strength = Soil_Class::Cohesionless,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Cone_Resistance}),
    .i_Echo_Block = Echo_Block::Loess,
    .c_Echo_Title = " is loess silt",
    .Names = {{7, "Loess"}, {0, ""}, {14, "Loess"}},
    .Summary = fn_Summary_Cells({{Col_Test_Type, Soil_Property::Cone_Resistance}, {Col_Test_Property, Soil_Property::Cone_Resistance}}),
};
