// The table of the layering correction in the output report.
#pragma once

// Writes "Layering Correction Equivalent Depths of Soil & Rock Layers" from
// the equivalent depths and integrals that the layering correction left in
// the state (after fn_Compute_Layering_Correction returned true).
void Write_Layering_Correction_Table();
