// The "Dimensions and Properties" block of the section in process (section
// types 0 to 10), the nominal axial capacities in compression and tension
// with the cracking load of the concrete, and the prestressing strand block.
// Values come from Section_Work as the section set-up computed them, in the
// work units (inches, kips and ksi, or metres, kN and kPa).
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

// The axial capacity lines of a section of types 0 to 4: the heading, and
// P0 of the shapes that have one (rd_Pn_Compression).
void Write_Axial_Capacity_Lines();
// The cracking load (rd_P_Cracking) and the tensile capacity
// (rd_Pn_Tension) of the shapes that have them.
void Write_Tensile_Capacity_Lines();
// Prestressed sections: the strand type and materials, and the strand
// table of the work record.
void Write_Strand_Details();

// The set-up report of the section in process: its properties block, and
// for drilled shafts (types 1 to 3) the bar positions.
void Write_Section_Set_Up_Report();
