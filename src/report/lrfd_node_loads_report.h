// The distributed lateral loads of an LRFD run at the nodes of the current
// mesh, by load type: one block per load type that loads any node.
#pragma once

// Written each time the nodal loads are rebuilt (every load case, and every
// study trial that rebuilds them), right after they are computed.
void Write_LRFD_Node_Loads();
