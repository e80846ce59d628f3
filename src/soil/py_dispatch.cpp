// The dispatch table of the p-y models and the pass over the soil layers.
// Adding a criterion means adding its file and filling in its row.
#include "soil/py_dispatch.h"

#include "base/analysis_state.h"
#include "base/missing_phase.h"
#include "soil/py_elastic_subgrade.h"
#include "soil/py_sand.h"
#include "soil/py_loess.h"
#include "soil/py_soft_clay.h"
#include "soil/py_soft_clay_j.h"
#include "soil/py_stiff_clay_free_water.h"
#include "soil/py_stiff_clay_no_water.h"
#include "soil/py_user_curves.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// {code text, generator, rock-type flag, layering-correction flag}, in the
// order the dispatch compares the codes.
constexpr std::array<PY_Model_Row, 17> PY_Models = {{
    {"SoftClay", Compute_PY_SoftClay, false, true},
    {"SoftClyJ", Compute_PY_SoftClyJ, false, true},
    {"StfClyBW", Compute_PY_StfClyBW, false, true},
    {"StfClyAW", Compute_PY_StfClyAW, false, true},
    {"StfClyAK", Compute_PY_StfClyAK, false, true},
    {"Sand", Compute_PY_Sand, false, true},
    {"API Sand", nullptr, false, true},
    {"Liq Sand", nullptr, false, false},
    {"HyLiqSnd", nullptr, false, false},
    {"Cem Silt", nullptr, false, true},
    {"User p-y", Compute_PY_UserPY, false, false},
    {"WeakRock", nullptr, true, false},
    {"Vuggy LS", nullptr, true, false},
    {"MassRock", nullptr, true, false},
    {"KS Loess", Compute_PY_KSLoess, false, false},
    {"Piedmont", nullptr, true, false},
    {"Elast SG", Compute_PY_ElastSG, true, false},
}};

std::string_view fn_Without_Trailing_Blanks(std::string_view c) {
    while (!c.empty() && c.back() == ' ') c.remove_suffix(1);
    return c;
}

}  // namespace

std::span<const PY_Model_Row> fn_PY_Model_Table() { return PY_Models; }

const PY_Model_Row* fn_PY_Model_Row(std::string_view c_Code) {
    const std::string_view c = fn_Without_Trailing_Blanks(c_Code);
    for (const PY_Model_Row& Row : PY_Models) {
        if (Row.c_Code == c) return &Row;
    }
    return nullptr;
}

const PY_Model_Row* fn_PY_Model_of_Layer(int i_Layer) {
    return fn_PY_Model_Row(fn_Soil_Model_Code(S.i_SoilLayer_py_Type(i_Layer)));
}

void Run_PY_Generator(const PY_Model_Row& Row, int i_Layer) {
    if (Row.Generator != nullptr) {
        Row.Generator(i_Layer);
        return;
    }
    Stop_At_Missing_Phase("p-y curves of soil model code \"" + std::string(Row.c_Code) + "\"");
}

void Dispatch_PY_Layer(int i_Layer) {
    if (S.i_TopNodeInLayer(i_Layer) == 0) return;
    const PY_Model_Row* Row = fn_PY_Model_of_Layer(i_Layer);
    if (Row == nullptr) return;
    S.i_Layer_First_Node = S.i_TopNodeInLayer(i_Layer);
    S.i_Layer_Last_Node = S.i_BottomNodeInLayer(i_Layer);
    Run_PY_Generator(*Row, i_Layer);
    if (S.IERR > 0) return;
    if (S.Num_Layers_Done > 0) S.b_Layer_PY_Done(i_Layer) = true;
    if (Row->b_Rock_Type) ++S.Num_Layers_Done;
}

void Compute_PY_Curves_All_Layers(int i_Iteration) {
    S.Num_Layers_Done = 0;
    for (int L = 1; L <= S.i_Number_of_Layers; ++L) {
        Dispatch_PY_Layer(L);
        if (S.IERR > 0) return;
    }
    if (i_Iteration != 1) return;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        if (std::isnan(S.Es(i))) S.Es(i) = 0.0;
    }
}
