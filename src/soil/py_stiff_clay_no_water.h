// Stiff clay without free water after Welch and Reese (1972), static and
// cyclic loading, without and with a given initial modulus k.
#pragma once

#include "soil/py_stiff_clay_curve_draft.h"

void Compute_PY_StfClyAW(int i_Layer);
void Compute_PY_StfClyAK(int i_Layer);
