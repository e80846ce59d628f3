// Dimensions and properties of the section in process computed when it is
// set up: areas of circles and rings, the nominal axial capacities in
// compression and tension with the cracking load of the concrete, the work
// record of prestressing strands, and the smallest clear spacing of bars.
// Work units: in, kips, ksi (US customary) or m, kN, kPa (SI).
#pragma once

double fn_Circle_Area(double D);                  // pi D^2 / 4
double fn_Ring_Area(double D, double t);          // ring of outer diameter D, wall t
double fn_Ring_Inertia(double D, double t);       // pi (D^4 - d^4) / 64, d = D - 2t

// Sum of the areas of the work bar table.
double fn_Work_Bar_Area_Sum();
// Total steel area of the bars of the property lines: a bar circle counts
// its bars of one area, bars given one by one add their own areas.
double fn_Report_Bar_Area();

// The shape code of the section has a nominal axial capacity P0, and a
// cracking load of its concrete.
bool fn_Axial_Capacity_Defined();
bool fn_Cracking_Load_Defined();

// Nominal axial structural capacity P0 = 0.85 f'c Ac + fy As (plus the
// steel of casings and cores) by shape code: rd_Pn_Compression and
// rd_Steel_Area_Sum. Nothing for a shape without one.
void Compute_Axial_Capacity();
// Concrete parameters (rd_Fr, rd_Ec, rd_Eps_Peak, rd_Eps_Fracture), the
// cracking load rd_P_Cracking and the tensile capacity rd_Pn_Tension by
// shape code.
void Compute_Tensile_Capacity();
// Prestressed sections: strand materials and the reinforcement code from
// the strand type, and the strand table of the work record.
void Set_Strand_Work_Record();
// Reinforcement code of strand type 0..5, and whether the type is one of them.
bool fn_Strand_Type_Listed(int i_Strand_Type);

// Smallest clear distance between two work bars that exceeds 0.0001 (the
// length unit), with the lower and the higher bar number of the first pair
// that has it. Without such a pair: the clear distance of bars 1 and 2.
// Fewer than two bars: 0, and both numbers the bar count.
void Find_Min_Bar_Spacing(double& rd_Spacing, int& i_First, int& i_Second);
