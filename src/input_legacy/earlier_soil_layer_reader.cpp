// The soil layers of the earlier layouts. A layer line (soil model code, top
// and bottom depth) is followed by the property lines of its model, one at
// the top and one at the bottom of the layer, by a user p-y curve at each,
// or, for frozen soil, by nothing. Every value is stored as read.
//
// The earlier layouts know no hybrid liquefied sand; their massive-rock
// lines give the geological strength index before Poisson's ratio and no
// rock moduli. Their weak-rock lines end with the strain factor of the rock,
// which is kept in k_rm, the column the weak-rock p-y criterion reads it
// from (in eps50 the criterion would find no strain factor).
//
// Refused are only the inputs that would leave the tables wrong: more
// layers than the soil tables hold, a code that names no model of these
// layouts (its layer would read no property line and the layer and point
// tables would fall out of step), and a user curve longer than its table;
// layout 2 also refuses a first layer wholly above the pile head.
#include "input_legacy/earlier_soil_layer_reader.h"

#include "base/analysis_state.h"
#include "base/messages/legacy_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "input/soil_layer_reader.h"
#include "input/value_reader.h"
#include "soil/soil_model_catalogue.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace {
using P = Soil_Property;

enum class Earlier_Lines { Properties, User_Curves, None };

struct Earlier_Soil_Model {
    std::string_view c_Code;  // code text of the catalogue row
    Earlier_Lines i_Lines;    // what follows the layer line, at its top and at its bottom
    Property_Line Properties;
};

// The models of the earlier layouts in the order they are compared.
constexpr std::array<Earlier_Soil_Model, 17> Earlier_Models = {{
    {"SoftClay", Earlier_Lines::Properties, fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Eps50})},
    {"SoftClyJ", Earlier_Lines::Properties,
     fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Eps50, P::J_Factor})},
    {"StfClyBW", Earlier_Lines::Properties,
     fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Eps50, P::Subgrade_k})},
    {"StfClyAW", Earlier_Lines::Properties, fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Eps50})},
    {"StfClyAK", Earlier_Lines::Properties,
     fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Eps50, P::Subgrade_k})},
    {"Sand", Earlier_Lines::Properties, fn_Property_Line({P::Unit_Weight, P::Friction_Angle, P::Subgrade_k})},
    {"API Sand", Earlier_Lines::Properties, fn_Property_Line({P::Unit_Weight, P::Friction_Angle, P::Subgrade_k})},
    {"Liq Sand", Earlier_Lines::Properties, fn_Property_Line({P::Unit_Weight})},
    {"WeakRock", Earlier_Lines::Properties,
     fn_Property_Line({P::Unit_Weight, P::Rock_Strength, P::Rock_Initial_Modulus, P::RQD, P::k_rm})},
    {"Vuggy LS", Earlier_Lines::Properties, fn_Property_Line({P::Unit_Weight, P::Rock_Strength})},
    {"Piedmont", Earlier_Lines::Properties,
     fn_Property_Line({P::Unit_Weight, P::Field_Test_Type, P::SPT_N, P::Cone_Resistance, P::Dilatometer_Modulus,
                       P::Pressuremeter_Modulus})},
    {"Cem Silt", Earlier_Lines::Properties,
     fn_Property_Line({P::Unit_Weight, P::Undrained_Strength, P::Friction_Angle, P::Eps50, P::Subgrade_k})},
    {"KS Loess", Earlier_Lines::Properties, fn_Property_Line({P::Unit_Weight, P::Cone_Resistance})},
    {"Elast SG", Earlier_Lines::Properties, fn_Property_Line({P::Unit_Weight, P::Elastic_Subgrade})},
    {"User p-y", Earlier_Lines::User_Curves, {}},
    {"Frz Soil", Earlier_Lines::None, {}},
    {"MassRock", Earlier_Lines::Properties,
     fn_Property_Line({P::Unit_Weight, P::Rock_qu, P::Rock_Type, P::GSI, P::Poisson_Ratio})},
}};
constexpr const Earlier_Soil_Model& Massive_Rock = Earlier_Models.back();

std::string fn_Int_Text(int i) { return fn_Format_Integer(i, 0); }
std::string fn_Line_Number_Text() { return fn_Int_Text(fn_Input_Line_Number()); }

// The model of a code number: its catalogue text (none outside 1..20)
// compared with the models of the earlier layouts.
const Earlier_Soil_Model* fn_Earlier_Model(int i_Code) {
    const std::string_view c_Code = fn_Soil_Model_Code(i_Code);
    if (c_Code.empty()) return nullptr;
    for (const Earlier_Soil_Model& M : Earlier_Models) {
        if (M.c_Code == c_Code) return &M;
    }
    return nullptr;
}

// The property line of layer c at its top (soil point 2c-1) or bottom (2c).
bool fn_Read_Property_Line(const Property_Line& Line, int c, bool b_Bottom) {
    std::array<Value_Target, Max_Property_Values> targets{};
    const auto Values = Line.fn_Values();
    for (std::size_t i = 0; i < Values.size(); ++i) {
        if (int* p = fn_Integer_Property(Values[i], c, b_Bottom)) {
            targets[i] = p;
        } else {
            targets[i] = fn_Real_Property(Values[i], c, b_Bottom);
        }
    }
    return Read_Values(std::span<const Value_Target>(targets.data(), Values.size()));
}

// The user p-y curve of soil point k, at the top or the bottom of layer c:
// its head line (effective unit weight and number of points), then one
// line of y and p per point.
void Read_User_PY_Curve_Lines(int c, bool b_Bottom) {
    const int k = b_Bottom ? 2 * c : 2 * c - 1;
    S.rd_User_PY_p(k, 0) = b_Bottom ? S.X_Layer_Bot_bph(c) : S.X_Layer_Top_bph(c);
    int n = S.Num_User_PY_Points(k);
    if (!Read_Values({&S.rd_Gamma_Eff(k), &n})) return;
    if (n > Max_User_PY_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Legacy_Message::User_PY_Count,
                        {b_Bottom ? "bottom" : "top", fn_Int_Text(c), fn_Int_Text(n), fn_Line_Number_Text(),
                         fn_Int_Text(Max_User_PY_Points)});
        return;
    }
    S.Num_User_PY_Points(k) = n;
    for (int j = 1; j <= n; ++j) {
        if (!Read_Values({&S.rd_User_PY_y(k, j), &S.rd_User_PY_p(k, j)})) return;
    }
}

void Read_Earlier_Layer(int c, bool b_Layout2) {
    if (!Read_Values({&S.i_SoilLayer_py_Type(c), &S.X_Layer_Top_bph(c), &S.X_Layer_Bot_bph(c)})) return;
    if (b_Layout2) {
        Check_Top_Layer(c);
        if (S.IERR > 0) return;
    }
    const Earlier_Soil_Model* M = fn_Earlier_Model(S.i_SoilLayer_py_Type(c));
    if (M == nullptr) {
        Raise_Run_Error(Message_Route::Both_Report_First, Legacy_Message::Unknown_Model_Code,
                        {fn_Int_Text(c), fn_Line_Number_Text(), fn_Int_Text(S.i_SoilLayer_py_Type(c))});
        return;
    }
    switch (M->i_Lines) {
        case Earlier_Lines::None: return;  // frozen soil: its nodes keep their starting moduli
        case Earlier_Lines::User_Curves:
            Read_User_PY_Curve_Lines(c, false);
            if (S.IERR > 0) return;
            Read_User_PY_Curve_Lines(c, true);
            return;
        case Earlier_Lines::Properties:
            if (!fn_Read_Property_Line(M->Properties, c, false)) return;
            if (!fn_Read_Property_Line(M->Properties, c, true)) return;
            break;
    }
    // The massive-rock lines give no rock moduli: none of an earlier profile
    // may stand in for them, so the criterion computes the modulus itself.
    if (M == &Massive_Rock) {
        for (int k : {2 * c - 1, 2 * c}) {
            S.rd_Ei(k) = 0.0;
            S.rd_Em(k) = 0.0;
        }
    }
}

void Read_Earlier_Soil_Layers(bool b_Layout2) {
    Files.Message.Line("Reading soil layering data");
    int Num_Layers = S.i_Number_of_Layers;
    if (!Read_Values({&Num_Layers})) return;
    // A count of 0 or less reads no layer.
    if (Num_Layers > Max_Layers) {
        Raise_Run_Error(Message_Route::Both_Report_First, Legacy_Message::Layer_Count,
                        {fn_Line_Number_Text(), fn_Int_Text(Num_Layers), fn_Int_Text(Max_Layers)});
        return;
    }
    S.i_Number_of_Layers = Num_Layers;
    for (int c = 1; c <= Num_Layers; ++c) {
        Read_Earlier_Layer(c, b_Layout2);
        if (S.IERR > 0) return;
    }
    Store_Soil_Points(std::max(Num_Layers, 0));
}
}  // namespace

void Read_Soil_Layers_Layout2() { Read_Earlier_Soil_Layers(true); }

void Read_Soil_Layers_Layout1() { Read_Earlier_Soil_Layers(false); }
