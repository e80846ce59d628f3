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

// The start-of-case rock pre-pass. Before the first solution of a load case
// the layers whose criterion sets its own starting moduli (vuggy limestone
// and massive rock) run their generators at the starting deflections, once
// for every node of the pile; a step or trial of the studies runs only the
// layers that do so in the studies too (vuggy limestone).
enum class Rock_Prepass { Load_Case, Study_Trial };

// One turn of the pre-pass, the turn of one node: every layer of the
// pre-pass that holds a node, in layer order, sets the node range, runs its
// generator, is marked in b_Layer_PY_Done when Num_Layers_Done > 0 and is
// counted in Num_Layers_Done, which is not reset first. Stops at the first
// error.
void Run_Rock_Prepass_Turn(Rock_Prepass i_Kind);

// i_Turns turns of the pre-pass, one per node of the pile, with the outcome
// of i_Turns calls of Run_Rock_Prepass_Turn: the moduli and soil-movement
// loads of the pre-pass layers, every warning of every turn, the count and
// the marks. The first turn is computed; the others, which would compute
// the same values, only record its warnings again and count and mark.
void Run_Rock_Prepass(Rock_Prepass i_Kind, int i_Turns);

// Every layer in turn, Num_Layers_Done reset first; stops at the first
// error. At the first pass of a load case (i_Iteration = 1) a modulus that
// is not a number is then set to 0.
void Compute_PY_Curves_All_Layers(int i_Iteration);
