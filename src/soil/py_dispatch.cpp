// The pass of the p-y generators over the soil layers, each layer's
// generator taken from its row of the soil model catalogue.
#include "soil/py_dispatch.h"

#include "base/analysis_state.h"
#include "base/missing_phase.h"
#include "base/warning_log.h"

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

namespace {

// The row of layer c when the layer takes part in the pre-pass of the kind
// and holds a node, else nullptr.
const Soil_Model_Row* fn_Rock_Prepass_Row(Rock_Prepass i_Kind, int c) {
    if (S.i_TopNodeInLayer(c) == 0) return nullptr;
    const Soil_Model_Row* Row = fn_PY_Model_of_Layer(c);
    if (Row == nullptr) return nullptr;
    const bool b_Taken = i_Kind == Rock_Prepass::Load_Case ? Row->b_Starts_Own_Moduli
                                                           : Row->b_Starts_Own_Moduli_In_Studies;
    return b_Taken ? Row : nullptr;
}

}  // namespace

void Run_Rock_Prepass_Turn(Rock_Prepass i_Kind) {
    for (int c = 1; c <= S.i_Number_of_Layers; ++c) {
        const Soil_Model_Row* Row = fn_Rock_Prepass_Row(i_Kind, c);
        if (Row == nullptr) continue;
        S.i_Layer_First_Node = S.i_TopNodeInLayer(c);
        S.i_Layer_Last_Node = S.i_BottomNodeInLayer(c);
        Run_PY_Generator(*Row, c);
        if (S.Num_Layers_Done > 0) S.b_Layer_PY_Done(c) = true;
        if (S.IERR > 0) return;
        ++S.Num_Layers_Done;
    }
}

void Run_Rock_Prepass(Rock_Prepass i_Kind, int i_Turns) {
    if (i_Turns < 1) return;
    // The generators of the pre-pass read the deflections, the soil
    // movement, the initial EI and the soil and section properties of their
    // nodes, which no turn changes, and neither the count nor the marks: every
    // turn gives the same moduli and loads and raises the same warnings, in
    // the same order. A tape that cannot hold the warnings of a turn leaves
    // every turn to be computed.
    Start_Warning_Tape();
    Run_Rock_Prepass_Turn(i_Kind);
    const bool b_Taped = fn_Stop_Warning_Tape();
    if (S.IERR > 0) return;
    if (!b_Taped) {
        for (int t = 2; t <= i_Turns; ++t) {
            Run_Rock_Prepass_Turn(i_Kind);
            if (S.IERR > 0) return;
        }
        return;
    }
    Replay_Warning_Tape(i_Turns - 1);
    // After the first turn the count is above 0: every later turn marks each
    // of its layers and counts it once.
    for (int c = 1; c <= S.i_Number_of_Layers; ++c) {
        if (fn_Rock_Prepass_Row(i_Kind, c) == nullptr) continue;
        S.b_Layer_PY_Done(c) = true;
        S.Num_Layers_Done += i_Turns - 1;
    }
}
