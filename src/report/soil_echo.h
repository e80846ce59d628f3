// The soil and rock layering section of the input echo, with the summary
// of the input soil properties.
#pragma once

// Writes the section "Soil and Rock Layering Information": one block per
// layer naming its p-y model and listing its input properties, the notes on
// defaults, the depth warnings of the liquefied-sand models (warning 354),
// the user p-y curves and the rock type of massive rock; then the extension
// of the profile below the pile tip, the unit-weight check and the summary
// table. It makes the layer tops contiguous (top of layer c+1 := bottom of
// layer c) and sets the Hoek-Brown constant mi of massive-rock layers. A
// rock type outside the table is Input Data Error No. 93 (logged; the
// section ends there and the caller goes on).
void Write_Soil_Layering_Echo();

// The Hoek-Brown material constant mi of rock type t: 1..42 a listed rock,
// 43..71 a user-defined constant t - 39; 0 for any other type.
int fn_Hoek_Brown_mi(int i_Rock_Type);
