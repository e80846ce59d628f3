// Sub-readers of the SECTIONS section: the concrete, bar, strand, elastic
// and elastic-plastic lines and the user bending curves of the section
// i_Section, and the value reading that all section readers share.
#pragma once

#include "input/value_reader.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Reads one list of values of the section being read. Every value is
// required: a null value or a slash that leaves one unread stops the run
// with Input Data Error 41, naming c_What of the first missing value (an
// empty c_What marks a value that may be left out). Sets IERR on failure.
void Read_Section_Values(std::initializer_list<Value_Target> targets,
                         std::initializer_list<std::string_view> c_Whats);

// The divisors from millimetre input to metres, and the unit system test.
#include "base/unit_factors.h"

constexpr double rd_mm_Per_m = rd_Millimetres_Per_Metre;  // SI section dimensions are read in millimetres
constexpr double rd_mm2_Per_m2 = 1.0e6;
constexpr double rd_mm4_Per_m4 = 1.0e12;
bool fn_SI_Input();

// Checks a count read from the file against the least and most that its
// table takes: Input Data Error 37 when it lies outside. False on error.
bool fn_Count_Accepted(int i_Count, int i_Least, int i_Most, std::string_view c_What);

// A real in the scientific form of the message blocks, without leading blanks.
std::string fn_Real_Text(double x);

// The head of the concrete lines of section i_Section, the same in every
// layout of the input data file: f'c (above 0), the aggregate size and the
// tensile-strength option with its value. False when reading stopped with an
// error, or when the option line (left in c_Line) is neither option and IERR
// is still 0: the caller reports it in its layout's words.
struct Section_Data;
bool fn_Read_Concrete_Strengths(Section_Data& D, std::string& c_Line);

void Read_Concrete_Data();
void Read_Rebar_Data();
void Read_Strand_Data();
void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();
// Each point's curvature (M-EI curves) or EI (M-curvature curves) follows
// from its two values unless b_Complete_Points is false; the values that
// would divide by zero are refused either way.
void Read_User_Bending_Curves(bool b_Complete_Points = true);
