// The catalogue of soil models: the rows of the p-y criteria, exported from
// their own files, and the rows of the codes without a criterion, gathered
// in one table by code number. The rows are constant-initialised and the
// table holds only their addresses, so the table is a constant too and no
// order of initialisation between files matters.
#include "soil/soil_model_catalogue.h"
#include "soil/soil_model_rows.h"

#include "base/analysis_state.h"

#include <algorithm>

namespace {

// Frozen soil has a name and belongs to the rock group of the layering
// correction, but no p-y criterion: its nodes keep, for the whole load case,
// the secant modulus with which the case starts.
constexpr Soil_Model_Row Row_Frozen_Soil = {
    .c_Code = "Frz Soil",
    .i_Code = 18,
    .b_Has_PY_Criterion = false,
    .b_Keeps_Starting_Moduli = true,
    .Generator = nullptr,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = true,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = nullptr,
    .i_Class = Soil_Class::None,
    .i_Class_No_Strength = Soil_Class::None,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = {},
    .i_Echo_Block = Echo_Block::None,
    .c_Echo_Title = "",
    .Names = {{6, "Frozen"}, {7, "Soil"}, {11, "Frozen Soil"}},
    .Summary = {},
};

// Codes 19 and 20 are reserved: no criterion and no name.
constexpr Soil_Model_Row fn_Undefined_Row(int i_Code) {
    return {
        .c_Code = "Undefined",
        .i_Code = i_Code,
        .b_Has_PY_Criterion = false,
        .Generator = nullptr,
        .b_Layers_Below_True_Depth = false,
        .b_Layering_Rock_Group = false,
        .i_Deposit = Layering_Deposit::None,
        .pu_Layering = nullptr,
        .i_Class = Soil_Class::None,
        .i_Class_No_Strength = Soil_Class::None,
        .b_User_Curves = false,
        .b_Starts_Own_Moduli = false,
        .Properties = {},
        .i_Echo_Block = Echo_Block::None,
        .c_Echo_Title = "",
        .Names = {},
        .Summary = {},
    };
}
constexpr Soil_Model_Row Row_Undefined_19 = fn_Undefined_Row(19);
constexpr Soil_Model_Row Row_Undefined_20 = fn_Undefined_Row(20);

// Entry i is the row of code number i + 1.
constexpr std::array<const Soil_Model_Row*, Num_Soil_Model_Codes> Soil_Models = {
    &Row_Soft_Clay,          &Row_Stiff_Clay_Free_Water, &Row_Stiff_Clay_No_Free_Water, &Row_Stiff_Clay_With_k,
    &Row_Sand,               &Row_API_Sand,              &Row_Liquefied_Sand,           &Row_Weak_Rock,
    &Row_Vuggy_Limestone,    &Row_Piedmont_Residual,     &Row_Cemented_Silt,            &Row_Loess,
    &Row_Elastic_Subgrade,   &Row_User_Curves,           &Row_Soft_Clay_User_J,         &Row_Massive_Rock,
    &Row_Hybrid_Liquefied_Sand, &Row_Frozen_Soil,        &Row_Undefined_19,             &Row_Undefined_20,
};

std::string_view fn_Without_Trailing_Blanks(std::string_view c) {
    while (!c.empty() && c.back() == ' ') c.remove_suffix(1);
    return c;
}

}  // namespace

const Soil_Model_Row* fn_Soil_Model(int i_Code) {
    if (i_Code < 1 || i_Code > Num_Soil_Model_Codes) return nullptr;
    return Soil_Models[static_cast<std::size_t>(i_Code - 1)];
}

const Soil_Model_Row* fn_Soil_Model(std::string_view c_Code) {
    const std::string_view c = fn_Without_Trailing_Blanks(c_Code);
    for (const Soil_Model_Row* Row : Soil_Models) {
        if (Row->c_Code == c) return Row;
    }
    return nullptr;
}

const Soil_Model_Row* fn_Soil_Model_of_Layer(int i_Layer) { return fn_Soil_Model(S.i_SoilLayer_py_Type(i_Layer)); }

std::string_view fn_Soil_Model_Code(int i_Code) {
    const Soil_Model_Row* Row = fn_Soil_Model(i_Code);
    return Row == nullptr ? std::string_view() : Row->c_Code;
}

std::span<const Soil_Model_Row* const> fn_Soil_Model_Table() { return Soil_Models; }

bool fn_Reads_Property(const Soil_Model_Row& Row, Soil_Property P) {
    const auto V = Row.Properties.fn_Values();
    return std::find(V.begin(), V.end(), P) != V.end();
}

Soil_Class fn_Soil_Class(const Soil_Model_Row* Row, double rd_Strength_at_Interface) {
    if (Row == nullptr) return Soil_Class::None;
    return rd_Strength_at_Interface > 0.0 ? Row->i_Class : Row->i_Class_No_Strength;
}

double* fn_Real_Property(Soil_Property P, int c, bool b_Bottom) {
    const int k = b_Bottom ? 2 * c : 2 * c - 1;
    switch (P) {
        case Soil_Property::Unit_Weight: return &S.rd_Gamma_Eff(k);
        case Soil_Property::Undrained_Strength:
        case Soil_Property::Rock_Strength: return &S.rd_Cu(k);
        case Soil_Property::Eps50: return &S.rd_Eps50(k);
        case Soil_Property::J_Factor: return &S.rd_J(k);
        case Soil_Property::Subgrade_k:
        case Soil_Property::Rock_Initial_Modulus: return b_Bottom ? &S.rd_k_Bot(c) : &S.rd_k_Top(c);
        case Soil_Property::Friction_Angle: return &S.rd_Phi(k);
        case Soil_Property::SPT_N: return &S.rd_SPT_N(k);
        case Soil_Property::Residual_Strength: return &S.rd_Residual_Strength(k);
        case Soil_Property::RQD: return &S.rd_RQD(k);
        case Soil_Property::k_rm: return &S.rd_k_rm(k);
        case Soil_Property::Cone_Resistance: return &S.rd_qc(k);
        case Soil_Property::Dilatometer_Modulus: return &S.rd_E_Dilatometer(k);
        case Soil_Property::Pressuremeter_Modulus: return &S.rd_E_Pressuremeter(k);
        case Soil_Property::Elastic_Subgrade: return &S.rd_k_Elastic(k);
        case Soil_Property::Rock_qu: return &S.rd_qu_Rock(k);
        case Soil_Property::Poisson_Ratio: return &S.rd_Poisson(k);
        case Soil_Property::GSI: return &S.rd_GSI(k);
        case Soil_Property::Intact_Modulus: return &S.rd_Ei(k);
        case Soil_Property::Rock_Mass_Modulus: return &S.rd_Em(k);
        case Soil_Property::Hoek_Brown_mi: return &S.rd_HB_mi(k);
        case Soil_Property::Field_Test_Type:
        case Soil_Property::Rock_Type:
        case Soil_Property::None: break;
    }
    return nullptr;
}

int* fn_Integer_Property(Soil_Property P, int c, bool b_Bottom) {
    const int k = b_Bottom ? 2 * c : 2 * c - 1;
    if (P == Soil_Property::Field_Test_Type) return &S.i_Field_Test_Type(k);
    if (P == Soil_Property::Rock_Type) return &S.i_Rock_Type(k);
    return nullptr;
}
