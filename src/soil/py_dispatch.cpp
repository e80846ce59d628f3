// The pass of the p-y generators over the soil layers, each layer's
// generator taken from its row of the soil model catalogue.
#include "soil/py_dispatch.h"

#include "base/analysis_state.h"
#include "base/missing_phase.h"

#include <cmath>
#include <string>

const Soil_Model_Row* fn_PY_Model_Row(std::string_view c_Code) {
    const Soil_Model_Row* Row = fn_Soil_Model(c_Code);
    return Row != nullptr && Row->b_Has_PY_Criterion ? Row : nullptr;
}

const Soil_Model_Row* fn_PY_Model_of_Layer(int i_Layer) {
    const Soil_Model_Row* Row = fn_Soil_Model_of_Layer(i_Layer);
    return Row != nullptr && Row->b_Has_PY_Criterion ? Row : nullptr;
}

void Run_PY_Generator(const Soil_Model_Row& Row, int i_Layer) {
    if (Row.Generator != nullptr) {
        Row.Generator(i_Layer);
        return;
    }
    Stop_At_Missing_Phase("p-y curves of soil model code \"" + std::string(Row.c_Code) + "\"");
}

void Dispatch_PY_Layer(int i_Layer) {
    if (S.i_TopNodeInLayer(i_Layer) == 0) return;
    const Soil_Model_Row* Row = fn_PY_Model_of_Layer(i_Layer);
    if (Row == nullptr) return;
    S.i_Layer_First_Node = S.i_TopNodeInLayer(i_Layer);
    S.i_Layer_Last_Node = S.i_BottomNodeInLayer(i_Layer);
    Run_PY_Generator(*Row, i_Layer);
    if (S.IERR > 0) return;
    if (S.Num_Layers_Done > 0) S.b_Layer_PY_Done(i_Layer) = true;
    if (Row->b_Layers_Below_True_Depth) ++S.Num_Layers_Done;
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
