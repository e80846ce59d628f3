// Report-line primitives: the writers that build the lines of the output
// report file piece by piece. Value writers leave the line open; the next
// write of any kind continues it.
#pragma once

#include <string_view>

void Write_Real_Value(double x, int w);
// A width outside 1..16 is first set to 10 in the caller's variable.
void Write_Integer_Value(int i, int& w);
void Write_Line_End();
void Write_Text_Line(std::string_view c_Text);
// One blank, the text without its trailing blanks; ends the line.
void Write_Unit_Label(std::string_view c_Text);
// Exactly 10 characters (blank-padded or cut).
void Write_Text10(std::string_view c_Text);
// For W from 10 to 20: ceil((W-10)/2) blanks, the label, floor((W-10)/2) blanks.
void Write_Centered_Label(std::string_view c_Label, int W);
void Write_Blanks(int n);
// Ends an open line (or writes an empty line), a rule of 80 '-', the title
// from column 41 - L/2, a rule, an empty line.
void Write_Section_Title(std::string_view c_Title);
