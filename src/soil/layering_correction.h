// Equivalent depths of the soil layers for the layering correction.
#pragma once

void Compute_Layering_Correction();
