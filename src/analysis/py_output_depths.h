// p-y curves computed at the depths the user listed, once per run. The
// output depths stand in for the nodes while the generators compute the
// curves in print mode; the node mesh is then rebuilt.
#pragma once

// Puts printed curve k at output depth k (no batter: a printed curve stands
// at the vertical depth the user gave) and maps the curves to the layers.
void Place_PY_Output_Depths();

// Starts layer L: sets the count of rock-type layers above it for the
// layering correction. True when the layer holds an output depth.
bool fn_Start_PY_Output_Layer(int L);

// Computes printed curve k of layer L into S.PY_Printed(k) with the layer's
// generator in print mode; a layer without p-y curves leaves it empty.
void Compute_PY_Output_Curve(int L, int k);

// Rebuilds the node mesh and its maps to layers and sections.
void Restore_Nodes_After_PY_Output();
