// Axial force carried by the section in process for a trial depth of the
// neutral axis at the curvature of the current moment-curvature point: slice
// strains, the stresses of every material, stress times slice area per slice
// and per material, and the total by the section's shape code. Forces in
// kips (US customary) or kN (SI), compression positive.
#pragma once

// rd_Total_Axial_Force for the neutral-axis depth c below the top face and
// the curvature rd_Curvature(i_curve, i_Thrust_Level). Leaves the slice
// strains, stresses and forces of this evaluation, and the material totals
// rd_Conc_Force, rd_Rebar_Force, rd_Casing_Force, rd_Core_Force and
// rd_Core_Conc_Force. A shape code outside the table leaves the total of the
// previous call.
void Compute_Axial_Thrust_Force(double c);

// The material sums, each over the slices of the section in process.
void Compute_Concrete_Force();             // concrete outside cores
void Compute_Rebar_Force();                // bars or tendons
void Compute_Casing_Force();               // casing or steel pipe wall (0 without a wall)
void Compute_Core_Force();                 // steel core pipe (0 for a void)
void Compute_Concrete_Force_Inside_Core(); // concrete inside a filled core
