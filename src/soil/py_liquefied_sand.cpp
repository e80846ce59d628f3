// Liquefied sand (Rollins et al. 2005). Its p-y generator is not part of
// this build; the layering correction integrates its ultimate resistance,
// evaluated in metres and kN/m and returned in the analysis unit.
#include "soil/soil_model_rows.h"

#include "base/analysis_state.h"
#include "soil/py_units.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double rd_Liq_Width_Limit_m = 0.3;              // the diameter factor changes at 0.3 m
constexpr double rd_Liq_Pd_at_Limit = 1.0128636155181834; // 3.81 ln 0.3 + 5.6
constexpr double rd_Liq_Pu_Max_kN_m = 15.0;               // limit of the resistance, kN/m
constexpr double rd_Liq_Reference_Weight_kN_m3 = 10.0;    // vertical stress of a layer below the first / 10 kN/m3
}  // namespace

double fn_pu_Liquefied_Sand(int L, double b, double zt, double rd_Gamma) {
    const bool b_SI = fn_Is_SI_Run();
    const double bm = b_SI ? b : b * Soil_Units::rd_Metres_per_Inch;
    const double Pd = bm < rd_Liq_Width_Limit_m ? bm / rd_Liq_Width_Limit_m * rd_Liq_Pd_at_Limit
                                                : 3.81 * std::log(bm) + 5.6;
    double zm = b_SI ? zt : zt * Soil_Units::rd_Metres_per_Inch;
    if (L > 1) {
        const double rd_Gamma_kN_m3 = b_SI ? rd_Gamma : rd_Gamma * Soil_Units::rd_kN_m3_per_pci;
        zm = zm * rd_Gamma_kN_m3 / rd_Liq_Reference_Weight_kN_m3;
    }
    const double z1 = zm + 1.0;
    const double rd_Curve = 3.0e-7 * std::pow(z1, 6.05) * std::pow(420.0 * std::pow(z1, 0.11), 2.85 * std::pow(z1, -0.41));
    const double pu_kN_m = Pd * std::min(rd_Liq_Pu_Max_kN_m, rd_Curve);
    return b_SI ? pu_kN_m : pu_kN_m * Soil_Units::rd_lb_in_per_kN_m;
}

namespace {
double fn_pu_Layering_Liquefied_Sand(const Layering_Point& P) {
    return fn_pu_Liquefied_Sand(P.i_Layer, P.b, P.zt, P.rd_Gamma);
}
}  // namespace

constinit const Soil_Model_Row Row_Liquefied_Sand = {
    .c_Code = "Liq Sand",
    .i_Code = 7,
    .b_Has_PY_Criterion = true,
    .Generator = nullptr,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = fn_pu_Layering_Liquefied_Sand,
    .i_Class = Soil_Class::Cohesionless,
    .i_Class_No_Strength = Soil_Class::Cohesionless,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight}),
    .i_Echo_Block = Echo_Block::Liquefied_Sand,
    .c_Echo_Title = " is liquefiable sand, by Rollins et al., 2004",
    .Names = {{5, "Liquefied"}, {7, "Sand"}, {10, "Liquefied Sand"}},
    .Summary = {},
};
