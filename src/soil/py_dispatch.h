// Dispatch from the soil model code of a layer to its p-y curve generator.
// The caller sets the node range of the layer; the generator gives every
// node of the range its secant modulus (or, in print mode, prints its curve
// at the output depths of the range).
#pragma once

#include <span>
#include <string_view>

using PY_Generator = void (*)(int i_Layer);

// One soil model with p-y curves.
struct PY_Model_Row {
    std::string_view c_Code;        // soil model code text
    PY_Generator Generator;         // nullptr: the generator is not part of this build
    bool b_Rock_Type;               // layers below it use their true depth, not the equivalent depth
    bool b_Layering_Correction;     // shallow expressions at the equivalent depth of the layering correction
};

std::span<const PY_Model_Row> fn_PY_Model_Table();
// The row of a code text (trailing blanks not significant); nullptr for a
// code without p-y curves ("Frz Soil", "Undefined").
const PY_Model_Row* fn_PY_Model_Row(std::string_view c_Code);
const PY_Model_Row* fn_PY_Model_of_Layer(int i_Layer);

// Runs the generator of the row for layer i_Layer over the node range set
// by the caller; a model whose generator this build lacks stops the run with
// a clear message.
void Run_PY_Generator(const PY_Model_Row& Row, int i_Layer);

// One layer of a dispatch pass: sets the node range from the node-to-layer
// map, runs the layer's generator, then keeps the count of rock-type layers
// (Num_Layers_Done) and marks a layer below one (b_Layer_PY_Done). Layers
// without a node or without p-y curves are passed over.
void Dispatch_PY_Layer(int i_Layer);

// Every layer in turn, Num_Layers_Done reset first; stops at the first
// error. At the first pass of a load case (i_Iteration = 1) a modulus that
// is not a number is then set to 0.
void Compute_PY_Curves_All_Layers(int i_Iteration);
