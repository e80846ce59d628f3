// Stiff clay below free water after Reese, Cox and Koop (1975), static and
// cyclic loading.
#pragma once

#include "soil/py_stiff_clay_free_water_curve_draft.h"

void Compute_PY_StfClyBW(int i_Layer);
