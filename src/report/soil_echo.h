// The soil and rock layering section of the input echo, with the summary
// of the input soil properties.
#pragma once

// Writes the section "Soil and Rock Layering Information": one block per
// layer naming its p-y model and listing its input properties, the notes on
// defaults, the depth warnings of the liquefied-sand models (warning 354),
// the user p-y curves and the rock type of massive rock; then the extension
// of the profile below the pile tip, the unit-weight check and the summary
// table. The layer tops are contiguous already (the road makes them so
// before the echo) and mi is set by the reader; the echo writes no problem
// data. A rock type outside the table is Input Data Error No. 93 (logged;
// the section ends there and the caller goes on).
void Write_Soil_Layering_Echo();
