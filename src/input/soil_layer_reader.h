// Reader of the SOIL LAYERS section of the input data file.
#pragma once

#include "soil/soil_model_catalogue.h"

// Reads the soil profile from the line after the keyword line "SOIL LAYERS":
// the number of layers, then per layer its line (soil model code, top and
// bottom depth below the pile head) and the property lines of its p-y model
// at the top and at the bottom of the layer. Fills Soil_Layers, Soil_Points
// and User_PY_Curves with the values as read. Returns with IERR > 0 after an
// input data error; the counts are then not set.
void Read_Soil_Layers();

// The lowest layer, from the bottom of the layer above it (the ground surface
// for a single layer), must not have its bottom above its top. A bottom above
// the pile tip is left to the echo, which stops the run on a soil profile
// that does not reach the tip; a bottom at or below the tip stops it here.
// Called once the whole input is read.
void Check_Lowest_Soil_Layer_Order();

// The layers follow each other without gaps: each top becomes the bottom of
// the layer above, the first top the ground surface. The road of a run calls
// it once the whole input is read (the soil points keep the tops as read),
// before the echo and again before the lateral analysis.
void Make_Soil_Layers_Contiguous();

// The steps of reading a soil profile that every reader of soil layers
// shares. Each raises its input error and leaves IERR set on failure.

// The number of layers: given, and 1..Max_Layers (Input Data Error 6). 0
// after an error.
int fn_Read_Soil_Layer_Count();

// The line of layer c: soil model code, top and bottom depth, all given.
void Read_Layer_Line_Values(int c);

// Input Error 61: the first layer lies wholly above the pile head.
void Check_Top_Layer(int c);

// The catalogue row of layer c's code; nullptr (and an input error) for a
// code that names no model, or a model without p-y curves that does not
// keep its starting moduli.
const Soil_Model_Row* fn_Accepted_Soil_Model(int c);

// Input Data Error 7 for the code of layer c: it names no soil model.
void Raise_Unknown_Soil_Model_Code(int c);

// A user-curve layer needs a thickness; no layer overlaps the layer above,
// and no layer is inverted (the lowest layer of the current layout, b_Lowest,
// is checked later, by Check_Lowest_Soil_Layer_Order).
void Check_Layer_Depths(int c, bool b_User_Curves, bool b_Lowest = false);

// One property line of layer c at its top (soil point 2c-1) or bottom (2c),
// every value given; at the bottom, the values that hold for the whole layer
// may be left empty and take the top's value.
void Read_Soil_Property_Line(const Property_Line& Line, int c, bool b_Bottom);

// The user p-y curve of soil point k of layer c at depth X_Curve_bph: its
// head line (effective unit weight, 2..Max_User_PY_Points points) and one
// line per point, deflection first, deflections increasing.
void Read_User_PY_Curve(int c, int k, double X_Curve_bph);

// The soil points of layers 1..Num_Layers (top and bottom depths), the
// counts, the ground surface and the Hoek-Brown constant of massive rock.
void Store_Soil_Points(int Num_Layers);
