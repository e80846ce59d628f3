// Reading the lines of the input data file. Keyword lines are read whole;
// value lines are read free-format: one read takes a fixed list of values,
// starting on the next line and continuing over further lines until the list
// is complete; what is left on its last line is not used.
//  - Values are separated by blanks, by a comma (with or without blanks) or
//    by the end of a line; empty and blank lines add nothing.
//  - Two commas in a row (or a comma first) give a null value: that variable
//    keeps its value. A slash ends the read: the rest of the list keeps its
//    values.
//  - r*v stands for r copies of v, r* for r null values.
//  - Integers have no decimal point. Reals may have a decimal point and an
//    exponent (E or D); the decimal mark is the point.
//  - A text is unquoted (ended by a blank, comma or slash) or in apostrophes
//    or quotation marks.
// A value that is not a number of its item's type (or not finite), and an end
// of the file before the list is complete, stop the run with an input error.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

using Value_Target = std::variant<int*, double*, std::string*>;

// Reads one list of values. False (and IERR set) when the run must stop.
// An empty list reads no line.
bool Read_Values(std::span<const Value_Target> targets);
inline bool Read_Values(std::initializer_list<Value_Target> targets) {
    return Read_Values(std::span<const Value_Target>(targets.begin(), targets.size()));
}

// Reads the next line as a keyword line: at most 256 characters, trailing
// blanks removed. False (and IERR set) at the end of the file.
bool Read_Keyword_Line(std::string& c_Line);

// Reads the next line whole (at most 256 characters, trailing blanks kept up
// to that length). False (and IERR set) at the end of the file.
bool Read_Whole_Line(std::string& c_Line);

// Reads one real number written alone in c_Text (no blanks), by the rules
// of a value line; false, and rd_Out unchanged, when it is not one.
bool fn_Parse_Real_Text(std::string_view c_Text, double& rd_Out);

// Number of the last line read from the input data file (for messages).
int fn_Input_Line_Number();
