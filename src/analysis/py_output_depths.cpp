// p-y curves at output depths. The output depths stand in for the nodes
// while every layer that holds one prints its curves; the node mesh is then
// rebuilt. Run once, in load case 1 after it has converged.
#include "analysis/py_output_depths.h"

#include "analysis/node_model.h"
#include "base/analysis_state.h"
#include "base/plot_record.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "soil/py_dispatch.h"

void Compute_PY_at_Output_Depths() {
    Write_Plot_Record(fn_Plot_I5(S.Num_PY_Output_Depths), "Line 6 : number of output p-y curves");
    Files.Message.End_Line();
    Files.Message.Line("Computing p-y curves for output at user-specified depths.");
    Write_Section_Title("p-y Curves Reported for Specified Depths");

    // The batter is not applied: a printed curve stands at the vertical
    // depth the user gave, with the section properties at that depth along
    // the pile.
    for (int k = 1; k <= S.Num_PY_Output_Depths; ++k) {
        S.X_bph(k) = S.X_PY_Output_bph(k);
        S.X_Vert_PY(k) = S.X_PY_Output_bph(k);
    }
    Assign_PY_Output_Depths_To_Layers(S.Num_PY_Output_Depths);

    for (int c = 1; c <= S.i_Number_of_Layers; ++c) {
        S.Num_Layers_Done = S.b_Layer_PY_Done(c) ? 1 : 0;
        if (S.i_TopNodeInLayer(c) == 0) continue;
        S.i_Layer_First_Node = S.i_TopNodeInLayer(c);
        S.i_Layer_Last_Node = S.i_BottomNodeInLayer(c);
        if (const PY_Model_Row* R = fn_PY_Model_of_Layer(c)) {
            Run_PY_Generator(*R, c);
            if (S.IERR > 0) return;
        }
        Files.Report.Empty_Lines(3);
    }

    Build_Pile_Mesh();
    Assign_Nodes_To_Layers(S.Num_Nodes);
    Assign_Nodes_To_Sections(S.Num_Nodes);
}
