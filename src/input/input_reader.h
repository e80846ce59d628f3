// The reader of the keyword sections of the input data file, and the readers
// of the sections that it reads itself: LOADING, SOIL MOVEMENTS, DEPTHS OF
// PRINTED P-Y CURVES, FOUNDATION STIFFNESS, PILE PUSHOVER ANALYSIS DATA and
// PILE BUCKLING ANALYSIS DATA.
#pragma once

#include <string_view>

// Reads the input data file from the line after its tag to "END", section by
// section, and builds the thrust levels at "END". Returns at once with IERR
// set on bad input.
void Read_Input_Data();

// Input Error No. 99: writes the block that shows an unrecognized or
// out-of-order input line (blank padded to 256 characters) to the output
// report file and the runtime message file, and logs the stop code.
void Raise_Unrecognized_Line(std::string_view c_Line);

// The sections read by the keyword loop itself.
void Read_Loading();
void Read_Soil_Movements();
void Read_PY_Output_Depths();
void Read_Foundation_Stiffness();
void Read_Pushover_Data();
void Read_Buckling_Data();

// Parts of those sections that the readers of the earlier layouts share.

// The lines of the stiffness, push-over and buckling control data. With
// b_Advise (the current layout) a count past the steps advised writes its
// note to the report.
void Read_Foundation_Stiffness_Lines(bool b_Advise);
void Read_Pushover_Lines(bool b_Advise);
void Read_Buckling_Lines(bool b_Advise);

// The load cases of LOADING: their count (0..100, Input Data Error 57) and
// one line per case; a type without a pile-head condition is Input Data
// Error 82.
void Read_Load_Cases();
// Line g of the load cases, whatever case number it carries: the load type,
// the two head values and the axial load into row g of the load table; its
// last value asks for the pile-head deflection against pile length unless it
// is 1. The type is stored as read. False when the run stops.
bool fn_Read_Load_Case_Line(int g);

// Reads the point count of distributed-load profile s (0 for all cases) and
// checks it against the profile's capacity (Input Data Error 58). False
// when the run stops.
bool fn_Read_Dist_Load_Count(int s, int& n);

// Soil-movement profile s: its count (2..100, Input Data Error 53) and its
// points; SI movements are given in millimetres.
void Read_Soil_Movement_Profile(int s);

// The count of printed p-y depths (0..100, Input Data Error 59) and one line
// of a number (not used) and a depth per record.
void Read_PY_Output_Depth_List();

// The printed p-y depth records in ascending order of depth; then a depth
// within 1e-6 of an earlier one is dropped with its record.
void Sort_PY_Output_Depths();
void Remove_Repeated_PY_Output_Depths();
