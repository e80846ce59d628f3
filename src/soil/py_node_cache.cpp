// The node set-up count that keys the kept p-y records.
#include "soil/py_node_cache.h"

void Start_PY_Node_Set_Up() { ++S.i_PY_Node_Set_Up; }
