// Nodes of the pile: equal increments of the pile length, node 1 at the head.
#include "analysis/node_model.h"

#include "run/analysis_state.h"
#include "run/missing_phase.h"

void Build_Pile_Mesh() {
    S.Num_Nodes = S.NumberPileIncrements + 1;
    S.rd_Increment = S.rd_Pile_Length / S.NumberPileIncrements;
    for (int i = 1; i <= S.Num_Nodes; ++i) S.X_bph(i) = (i - 1) * S.rd_Increment;
    // The last node sits exactly at the tip, whatever the rounding of the sum.
    S.X_bph(S.Num_Nodes) = S.rd_Pile_Length;
}

void Assign_Nodes_To_Sections() { Stop_At_Missing_Phase("assignment of the nodes to the pile sections"); }
