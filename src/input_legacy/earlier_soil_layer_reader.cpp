// The soil layers of the earlier layouts. A layer line (soil model code, top
// and bottom depth) is followed by the property lines of its model, one at
// the top and one at the bottom of the layer, or by a user p-y curve at
// each. The earlier layouts know no hybrid liquefied sand; their weak-rock
// lines end with the strain factor krm, and their massive-rock lines give
// the geological strength index before Poisson's ratio and no rock moduli.
// The code number selects the catalogue row, whose code text selects the
// property lines of the earlier layouts' own table.
#include "input_legacy/earlier_soil_layer_reader.h"

#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/soil_layer_reader.h"
#include "soil/soil_model_catalogue.h"

#include <array>
#include <string_view>

namespace {
using P = Soil_Property;

struct Earlier_Soil_Model {
    std::string_view c_Code;  // code text of the catalogue row
    bool b_User_Curves;       // a user p-y curve instead of property lines
    Property_Line Properties;
};

// The models of the earlier layouts in the order they are compared. (Frozen
// soil, which has no p-y curves, is refused before this table is read.)
constexpr std::array<Earlier_Soil_Model, 15> Earlier_Models = {{
    {"SoftClay", false, fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Eps50})},
    {"SoftClyJ", false, fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Eps50, P::J_Factor})},
    {"StfClyBW", false, fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Eps50, P::Subgrade_k})},
    {"StfClyAW", false, fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Eps50})},
    {"StfClyAK", false, fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Eps50, P::Subgrade_k})},
    {"Sand", false, fn_Property_Line({P::Unit_Weight, P::Friction_Angle, P::Subgrade_k})},
    {"API Sand", false, fn_Property_Line({P::Unit_Weight, P::Friction_Angle, P::Subgrade_k})},
    {"Liq Sand", false, fn_Property_Line({P::Unit_Weight})},
    {"WeakRock", false,
     fn_Property_Line({P::Unit_Weight, P::Rock_Strength, P::Rock_Initial_Modulus, P::RQD, P::k_rm})},
    {"Vuggy LS", false, fn_Property_Line({P::Unit_Weight, P::Rock_Strength})},
    {"Piedmont", false,
     fn_Property_Line({P::Unit_Weight, P::Field_Test_Type, P::SPT_N, P::Cone_Resistance, P::Dilatometer_Modulus,
                       P::Pressuremeter_Modulus})},
    {"Cem Silt", false,
     fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Friction_Angle, P::Eps50, P::Subgrade_k})},
    {"KS Loess", false, fn_Property_Line({P::Unit_Weight, P::Cone_Resistance})},
    {"Elast SG", false, fn_Property_Line({P::Unit_Weight, P::Elastic_Subgrade})},
    {"User p-y", true, {}},
}};

// Massive rock comes last: its lines lack the rock moduli, which are cleared
// so that no value of an earlier profile stands in for them.
constexpr Earlier_Soil_Model Earlier_Massive_Rock = {
    "MassRock", false, fn_Property_Line({P::Unit_Weight, P::Rock_qu, P::Rock_Type, P::GSI, P::Poisson_Ratio})};

const Earlier_Soil_Model* fn_Earlier_Model(std::string_view c_Code) {
    for (const Earlier_Soil_Model& M : Earlier_Models) {
        if (M.c_Code == c_Code) return &M;
    }
    if (Earlier_Massive_Rock.c_Code == c_Code) return &Earlier_Massive_Rock;
    return nullptr;
}

void Read_Earlier_Layer(int c, bool b_Layout2) {
    Read_Layer_Line_Values(c);
    if (S.IERR > 0) return;
    if (b_Layout2) {
        Check_Top_Layer(c);
        if (S.IERR > 0) return;
    }
    const Soil_Model_Row* Row = fn_Accepted_Soil_Model(c);
    if (Row == nullptr) return;
    if (!Row->b_Has_PY_Criterion) {
        // Frozen soil: no property lines; its nodes keep their starting moduli.
        Check_Layer_Depths(c, false);
        return;
    }
    const Earlier_Soil_Model* M = fn_Earlier_Model(Row->c_Code);
    if (M == nullptr) {
        Raise_Unknown_Soil_Model_Code(c);
        return;
    }
    Check_Layer_Depths(c, M->b_User_Curves);
    if (S.IERR > 0) return;

    const int k_Top = 2 * c - 1;
    const int k_Bot = 2 * c;
    if (M->b_User_Curves) {
        Read_User_PY_Curve(c, k_Top, S.X_Layer_Top_bph(c));
        if (S.IERR > 0) return;
        Read_User_PY_Curve(c, k_Bot, S.X_Layer_Bot_bph(c));
        return;
    }
    Read_Soil_Property_Line(M->Properties, c, false);
    if (S.IERR > 0) return;
    Read_Soil_Property_Line(M->Properties, c, true);
    if (S.IERR > 0) return;
    if (M == &Earlier_Massive_Rock) {
        for (int k : {k_Top, k_Bot}) {
            S.rd_Ei(k) = 0.0;
            S.rd_Em(k) = 0.0;
        }
    }
}

void Read_Earlier_Soil_Layers(bool b_Layout2) {
    Files.Message.Line("Reading soil layering data");
    const int Num_Layers = fn_Read_Soil_Layer_Count();
    if (S.IERR > 0) return;
    for (int c = 1; c <= Num_Layers; ++c) {
        Read_Earlier_Layer(c, b_Layout2);
        if (S.IERR > 0) return;
    }
    Store_Soil_Points(Num_Layers);
}
}  // namespace

void Read_Soil_Layers_Layout2() { Read_Earlier_Soil_Layers(true); }

void Read_Soil_Layers_Layout1() { Read_Earlier_Soil_Layers(false); }
