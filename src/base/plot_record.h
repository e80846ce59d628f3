// Records of the plot output file: fixed fields from column 1, the label text
// from column 105. Numbers always carry a decimal point.
#pragma once

#include "base/number_format.h"

#include <string>
#include <string_view>

constexpr int Plot_Label_Column = 105;

std::string fn_Plot_I5(long long i_Value);     // I5
std::string fn_Plot_ES15_7(double x);          // ES15.7
Number_Field fn_Plot_ES15_7_Field(double x);   // ES15.7, made on the stack
// Writes the fields, blanks up to column 104 and the label from column 105;
// fields that reach column 105 are followed by the label directly.
void Write_Plot_Record(std::string_view c_Fields, std::string_view c_Label);
// Writes a record with no label.
void Write_Plot_Fields(std::string_view c_Fields);
