// p-y curves at output depths. The output depths stand in for the nodes
// while every layer that holds one computes its curves, one curve at a
// time; the node mesh is then rebuilt. Run once, in load case 1 after it
// has converged.
#include "analysis/py_output_depths.h"

#include "analysis/node_model.h"
#include "base/analysis_state.h"
#include "soil/py_dispatch.h"
#include "soil/py_node_cache.h"

void Place_PY_Output_Depths() {
    // The batter is not applied: a printed curve stands at the vertical
    // depth the user gave, with the section properties at that depth along
    // the pile. The printed curves stand in for the nodes: the p-y records
    // kept for the nodes are out of date.
    Start_PY_Node_Set_Up();
    for (int k = 1; k <= S.Num_PY_Output_Depths; ++k) {
        S.X_bph(k) = S.X_PY_Output_bph(k);
        S.X_Vert_PY(k) = S.X_PY_Output_bph(k);
    }
    Assign_PY_Output_Depths_To_Layers(S.Num_PY_Output_Depths);
}

bool fn_Start_PY_Output_Layer(int L) {
    S.Num_Layers_Done = S.b_Layer_PY_Done(L) ? 1 : 0;
    return S.i_TopNodeInLayer(L) != 0;
}

void Compute_PY_Output_Curve(int L, int k) {
    S.PY_Printed(k) = PY_Printed_Curve{};
    const Soil_Model_Row* R = fn_PY_Model_of_Layer(L);
    if (R == nullptr) return;
    // The generator's range is the one curve: the report block of each
    // curve follows right after it is computed.
    S.i_Layer_First_Node = k;
    S.i_Layer_Last_Node = k;
    Run_PY_Generator(*R, L);
}

void Restore_Nodes_After_PY_Output() {
    Build_Pile_Mesh();
    Assign_Nodes_To_Layers(S.Num_Nodes);
    Assign_Nodes_To_Sections(S.Num_Nodes);
}
