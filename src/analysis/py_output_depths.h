// p-y curves printed at the depths the user listed, once per run.
#pragma once

// Prints the curves of every soil layer that holds an output depth (its
// generator in print mode), then rebuilds the node mesh and maps.
void Compute_PY_at_Output_Depths();
