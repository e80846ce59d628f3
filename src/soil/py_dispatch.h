// Dispatch from the soil model code of a layer to its p-y curve generator,
// through the layer's row of the soil model catalogue. The caller sets the
// node range of the layer; the generator gives every node of the range its
// secant modulus (or, in print mode, prints its curve at the output depths
// of the range).
#pragma once

#include "soil/soil_model_catalogue.h"

#include <string_view>

// The row of a code text with a p-y criterion (trailing blanks not
// significant); nullptr for a code without one ("Frz Soil", "Undefined").
const Soil_Model_Row* fn_PY_Model_Row(std::string_view c_Code);
// The row of layer L when its code has a p-y criterion, else nullptr.
const Soil_Model_Row* fn_PY_Model_of_Layer(int i_Layer);

// Runs the generator of the row for layer i_Layer over the node range set
// by the caller; a criterion whose generator this build lacks stops the run
// with a clear message (Runtime Error 90).
void Run_PY_Generator(const Soil_Model_Row& Row, int i_Layer);

// One layer of a dispatch pass: sets the node range from the node-to-layer
// map, runs the layer's generator, then keeps the count of layers whose
// layers below use their true depth (Num_Layers_Done) and marks a layer
// below one (b_Layer_PY_Done). Layers without a node or without a p-y
// criterion are passed over.
void Dispatch_PY_Layer(int i_Layer);

// Every layer in turn, Num_Layers_Done reset first; stops at the first
// error. At the first pass of a load case (i_Iteration = 1) a modulus that
// is not a number is then set to 0.
void Compute_PY_Curves_All_Layers(int i_Iteration);
