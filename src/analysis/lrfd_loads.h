// Factored pile-head loads of LRFD load combinations: the totals of the
// unfactored loads by load type, the factored horizontal force, moment and
// vertical force of each combination, their transform for pile batter into
// transverse shear and axial force, and the distinct factored axial thrusts
// that become the thrust levels of the section analysis.
// None of these routines can fail; none tests or sets IERR.
#pragma once

// Batters smaller than this (radians) leave the factored loads as summed.
constexpr double rd_Batter_Transform_Threshold = 1e-6;
// Factored axial thrusts closer than this (lbs or kN) are one thrust level.
constexpr double rd_LRFD_Thrust_Tolerance = 1e-15;

// True for the load type codes 1..13 (DL LL EQ IM W HW Ice Hs Lr Rn Sn Tm Sp).
bool fn_Is_LRFD_Load_Type(int t);

// Transverse shear and axial force of a pile of batter rd_Batter (radians)
// under a horizontal force H and a vertical force V:
// shear = H cos + V sin, axial = -H sin + V cos.
struct Batter_Loads {
    double rd_Shear;
    double rd_Axial;
};
Batter_Loads fn_Batter_Transform(double rd_H, double rd_V, double rd_Batter);

// rd_LRFD_Total_H/M/V and Num_LRFD_Loads_of_Type from LRFD_Loads. A load
// whose type code is outside 1..13 belongs to no total.
void Compute_LRFD_Load_Totals();

// rd_Factored_H/M/V of every combination: the sum over the 13 types of the
// load factor times the type's total (zero and negative factors included).
void Compute_LRFD_Factored_Loads();

// True when the pile batter is large enough for the factored horizontal and
// vertical forces to be turned into transverse shear and axial force.
bool fn_LRFD_Batter_Transform_Applies();

// The batter transform of the factored forces of every combination (when it
// applies): rd_Factored_H becomes the transverse shear, rd_Factored_V the
// axial force; the moment is unchanged.
void Apply_LRFD_Batter_Transform();

// rd_LRFD_Thrust_List and Num_Unique_LRFD_Thrusts from the factored axial
// forces (ascending, near-equal values once, lbs or kN) and
// i_Combination_Thrust_Index of every combination.
void Build_LRFD_Thrust_List();

// The thrust list in the units of the section analysis (kips in US
// customary runs, kN in SI runs) and the thrust levels taken from it.
void Set_LRFD_Thrust_Levels();

// The steps above in order, without the echo's tables: the preparation of a
// run that computes the bending stiffness of the sections only, whose echo
// shows no loading. The head loads are in the analysis units already, so it
// may run before or after the unit conversion.
void Prepare_LRFD_Factored_Loads();

// The load cases of an LRFD run, one per combination: the count of cases,
// and the rows of the pile-head load table, each a shear-and-moment
// condition with the factored shear, moment and axial force of its
// combination: each case takes its head condition from its row, and the
// stiffness study, which scales its steps to the loads of load case 1,
// takes those of the first combination.
void Set_LRFD_Load_Cases();

// Factored distributed load at node i for combination c: the sum over the 13
// load types of the load factor times the node's load of that type
// (LRFD_Node_Loads), lb/in or kN/m.
double fn_LRFD_Factored_Load(int i_Node, int i_Combination);
