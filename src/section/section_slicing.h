// Cutting of the section in process into Num_Slices horizontal slices of
// equal thickness: per slice the net concrete area, the areas of bars or
// strands, of the casing or pipe wall, of a steel core ring or void and of
// the concrete inside a filled core, and the depth of each slice's
// mid-height below the top face. Reads the depth, width, slice boundaries,
// turned outline, bars and cores that the set-up placed in Section_Work.
#pragma once

// Fills the slice areas of every part of the section by its shape code, and
// rd_Total_Conc_Area and rd_Total_Rebar_Area (not for a steel pipe). Refuses
// (Runtime Error 53, IERR set) a section of no depth, a rectangle of no
// width and more bars than the tables hold.
void Compute_Section_Slice_Areas();

// rd_Slice_Depth(k): (k - 1/2) D / n, accumulated slice by slice.
void Compute_Slice_Depths();

// Bar or strand areas per slice, each bar split by the segments of a circle
// of its nominal area; the concrete loses them. Refuses more than 300 bars
// (Runtime Error 53, IERR set).
void Compute_Rebar_Slice_Areas();

// Core k (1..Num_Voids): the concrete loses the core's disc; the core table
// holds the steel ring (or, for a void, the void) and, for a filled core, the
// concrete inside. Sets i_Core_Top_Slice and i_Core_Bottom_Slice.
void Compute_Core_Slice_Areas(int k);

// Casing or steel pipe wall per slice; the concrete loses it except in a
// steel pipe section. A casing without wall holds nothing.
void Compute_Casing_Slice_Areas();
