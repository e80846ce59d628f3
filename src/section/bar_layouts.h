// Generated positions of reinforcing bars and prestressing strands, and the
// property table of prestressing tendons. Positions are measured from the
// centre of the section, x across and y in the plane of bending.
#pragma once

#include "base/state_sections.h"

using Bar_Coordinates = Table<double, Max_Bars>;

// Places n_Bundles bundles of n_Per_Bundle bars at equal angles on the
// circle of bar centres of radius (D - d_Bar)/2 - cover, bundle 1 on the +x
// axis, and clears the rest of X and Y. Checks its data first: a bar wider
// than the pile (Runtime Error 39) or a pile diameter of zero or less (40)
// return with b_Done false; a cover of zero or less (41), a bundle count
// outside 1..300 (42), 1..3 bars per bundle violated (43) and a circle
// radius of zero or less (44) are reported and the layout goes on, b_Done
// true. A bar diameter above 100 in magnitude is taken as 0 (also in the
// caller's variable). Each error writes its block to the output report file
// and sets IERR; no diagnostic code is logged.
void Autoposition_Bars_Circle(Bar_Coordinates& X, Bar_Coordinates& Y, double rd_D, double rd_Cover,
                              double& rd_d_Bar, int n_Bundles, int n_Per_Bundle, bool& b_Done);

// Place N strands on the sides of a square of half-side a = (W - d)/2 -
// cover, counter-clockwise from the corner (-a, -a): bottom row, right side,
// top row, left side, and an odd strand at the centre. Routine 1 puts the
// two strands of N mod 4 = 2 (or 3) into the rows, routine 2 onto the sides.
// They write X(1..N) and Y(1..N), test nothing and set b_Done true.
void Autoposition_Strands_Square_1(Bar_Coordinates& X, Bar_Coordinates& Y, double rd_Width, double rd_Cover,
                                   double rd_d, int N, bool& b_Done);
void Autoposition_Strands_Square_2(Bar_Coordinates& X, Bar_Coordinates& Y, double rd_Width, double rd_Cover,
                                   double rd_d, int N, bool& b_Done);

// Tendon types 0..5 and their size codes 0..fn_Largest_Tendon_Size(type).
constexpr int Num_Tendon_Types = 6;
bool fn_Tendon_Type_Listed(int i_Tendon_Type);
int fn_Largest_Tendon_Size(int i_Tendon_Type);  // -1 for a type outside the table
bool fn_Tendon_Size_Listed(int i_Tendon_Type, int i_Size_Code);

// Strand k of section i_Section: its diameter rd_Bar_A(k) and area
// rd_Bar_B(k) from the size code (in the units of the run), and the
// section's rd_Strand_Fpu and tendon modulus rd_Rebar_E from the type. A
// type or size code outside the table leaves the strand unchanged.
void Set_Strand_Properties(int k, int i_Tendon_Type, int i_Size_Code);
