// User-input p-y curves, interpolated between the curves at the top and the
// bottom of the layer.
#pragma once

#include "soil/py_user_curve_draft.h"

void Compute_PY_UserPY(int i_Layer);
