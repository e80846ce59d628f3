// Loess p-y curves from the cone tip resistance.
#pragma once

#include "soil/py_loess_curve_draft.h"

void Compute_PY_KSLoess(int i_Layer);
