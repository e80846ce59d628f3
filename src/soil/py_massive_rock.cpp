// Massive rock (Liang et al. 2009). Its p-y generator is not part of this
// build. The layer sets its own moduli at the starting deflections of each
// load case, and layers below it keep their true depth. The Hoek-Brown
// constant mi of the rock comes from its rock type.
#include "soil/py_massive_rock.h"
#include "soil/soil_model_rows.h"

#include "base/analysis_state.h"

#include <array>
#include <cstddef>

namespace {

// Hoek-Brown material constant mi by rock type: types 1..42 name a rock of
// a group, 43..71 give mi = type - 39 directly.
struct Rock_Type_Row {
    Rock_Type_Name Name;
    int i_mi;
};

constexpr int Num_Listed_Rock_Types = 42;
constexpr int Max_Rock_Type = 71;
constexpr int i_User_mi_Offset = 39;  // user-defined types 43..71 give mi 4..32

constexpr std::array<Rock_Type_Row, Num_Listed_Rock_Types> Rock_Type_Table = {{
    {{"sedimentary", "anhydrite"}, 12},
    {{"sedimentary", "breccias"}, 20},
    {{"sedimentary", "chalk"}, 7},
    {{"sedimentary", "claystones"}, 4},
    {{"sedimentary", "conglomerates"}, 21},
    {{"sedimentary", "dolomites"}, 9},
    {{"sedimentary", "greywackes"}, 18},
    {{"sedimentary", "gypsum"}, 10},
    {{"sedimentary", "marls"}, 7},
    {{"sedimentary", "sandstones"}, 17},
    {{"sedimentary", "siltstones"}, 7},
    {{"sedimentary", "shales"}, 6},
    {{"sedimentary", "crystalline limestones"}, 12},
    {{"sedimentary", "micritic limestones"}, 8},
    {{"sedimentary", "sparitic limestones"}, 10},
    {{"metamorphic", "amphibolites"}, 26},
    {{"metamorphic", "gneiss"}, 28},
    {{"metamorphic", "hornfels"}, 19},
    {{"metamorphic", "marble"}, 9},
    {{"metamorphic", "metasandstone"}, 19},
    {{"metamorphic", "migmatite"}, 29},
    {{"metamorphic", "phyllites"}, 7},
    {{"metamorphic", "quartzites"}, 20},
    {{"metamorphic", "schists"}, 10},
    {{"metamorphic", "slates"}, 7},
    {{"igneous", "agglomerate"}, 19},
    {{"igneous", "andesite"}, 25},
    {{"igneous", "basalt"}, 25},
    {{"igneous", "breccia"}, 19},
    {{"igneous", "dacite"}, 25},
    {{"igneous", "diabase"}, 15},
    {{"igneous", "diorite"}, 25},
    {{"igneous", "dolerite"}, 16},
    {{"igneous", "gabbro"}, 27},
    {{"igneous", "granite"}, 32},
    {{"igneous", "granodiorite"}, 29},
    {{"igneous", "norite"}, 20},
    {{"igneous", "obsidian"}, 19},
    {{"igneous", "perioditite"}, 25},
    {{"igneous", "porphyries"}, 20},
    {{"igneous", "rhyolite"}, 25},
    {{"igneous", "tuff"}, 13},
}};

}  // namespace

int fn_Hoek_Brown_mi(int i_Rock_Type) {
    if (i_Rock_Type >= 1 && i_Rock_Type <= Num_Listed_Rock_Types) {
        return Rock_Type_Table[static_cast<std::size_t>(i_Rock_Type - 1)].i_mi;
    }
    if (i_Rock_Type > Num_Listed_Rock_Types && i_Rock_Type <= Max_Rock_Type) return i_Rock_Type - i_User_mi_Offset;
    return 0;
}

const Rock_Type_Name* fn_Rock_Type_Name(int i_Rock_Type) {
    if (i_Rock_Type < 1 || i_Rock_Type > Num_Listed_Rock_Types) return nullptr;
    return &Rock_Type_Table[static_cast<std::size_t>(i_Rock_Type - 1)].Name;
}

void Set_Hoek_Brown_mi() {
    for (int c = 1; c <= S.i_Number_of_Layers; ++c) {
        const Soil_Model_Row* Row = fn_Soil_Model_of_Layer(c);
        if (Row == nullptr || !fn_Reads_Property(*Row, Soil_Property::Rock_Type)) continue;
        const double rd_mi = fn_Hoek_Brown_mi(S.i_Rock_Type(2 * c - 1));
        S.rd_HB_mi(2 * c - 1) = rd_mi;
        S.rd_HB_mi(2 * c) = rd_mi;
    }
}

constinit const Soil_Model_Row Row_Massive_Rock = {
    .c_Code = "MassRock",
    .i_Code = 16,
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
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Rock_qu, Soil_Property::Rock_Type, Soil_Property::Poisson_Ratio, Soil_Property::GSI, Soil_Property::Intact_Modulus, Soil_Property::Rock_Mass_Modulus}),
    .i_Echo_Block = Echo_Block::Massive_Rock,
    .c_Echo_Title = " is massive rock, p-y criteria by Liang et al., 2009",
    .Names = {{6, "Massive"}, {7, "Rock"}, {11, "Massive Rock"}},
    .Summary = fn_Summary_Cells({{Col_Uniaxial, Soil_Property::Rock_qu}, {Col_Rock_Mass_Modulus, Soil_Property::Rock_Mass_Modulus}, {Col_GSI, Soil_Property::GSI}, {Col_Intact_Modulus, Soil_Property::Intact_Modulus}, {Col_HB_mi, Soil_Property::Hoek_Brown_mi}, {Col_Poisson, Soil_Property::Poisson_Ratio}}),
};
