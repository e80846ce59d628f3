// The "Dimensions and Properties" block of the section in process (section
// types 0 to 10), the nominal axial capacities in compression and tension
// with the cracking load of the concrete, and the prestressing strand block.
// Values come from Section_Work as the section driver set it up, in the work
// units (inches, kips and ksi, or metres, kN and kPa).
#pragma once

#include <string_view>

// Label lines of the section reports: the label from column 1, "= " at
// column 56, the value by Write_Real_Value(x, w) and the unit label (an
// empty unit ends the line after the value).
void Write_Property_Line(std::string_view c_Label, double x, std::string_view c_Unit, int w = 12);
// A stress in work units: in US customary runs 1000 times the value (psi),
// otherwise the value (kPa).
void Write_Stress_Line(std::string_view c_Label, double rd_Work_Stress);

// The block of the section type, with the capacity routines (types 0 to 4)
// or the strand block (types 5 to 10) in their places. Types 11 to 14 have
// no block.
void Write_Section_Properties_Block();

// Nominal axial structural capacity P0 by shape code: rd_Pn_Compression and
// rd_Steel_Area_Sum; writes its lines.
void Compute_Axial_Capacity();
// Concrete parameters (rd_Fr, rd_Ec, rd_Eps_Peak, rd_Eps_Fracture), the
// cracking load rd_P_Cracking and the tensile capacity rd_Pn_Tension by
// shape code; writes its lines.
void Compute_Tensile_Capacity();
// Prestressed sections: strand materials and the reinforcement code from
// the strand type, the strand table of the work record, and their lines.
void Write_Strand_Details();
