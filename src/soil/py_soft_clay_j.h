// Soft clay p-y curves after Matlock (1970) with the layer's own J, as the
// API recommends, static and cyclic loading.
#pragma once

#include "soil/py_soft_clay_j_curve_draft.h"

void Compute_PY_SoftClyJ(int i_Layer);
