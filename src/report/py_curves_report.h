// Printed p-y curves: the report block of each curve computed at an output
// depth (its title, the values of its criterion, the table of its points)
// and the plot records "Line 6" (the number of curves), "Line 7" (a curve)
// and "Line 8" (its points). The generators compute the curves into the
// state; this writer only formats them.
#pragma once

#include "base/state_py.h"

#include <array>
#include <string>
#include <string_view>

using PY_Printed_Points = std::array<PY_Printed_Point, Num_Printed_PY_Points>;

// Two empty lines, the title, one empty line.
void Write_PY_Title(std::string_view c_Title);
// The label, "= " from column 56, the value in a field of w columns with d
// decimals, and the unit after one blank (none when empty).
void Write_PY_Value_Line(std::string_view c_Label, double rd_Value, int d, std::string_view c_Unit = {},
                         int w = 12);
// The label, "= " from column 56 and the integer in w columns.
void Write_PY_Integer_Line(std::string_view c_Label, int i_Value, int w);

// Heading of the table of a printed curve for the unit system code.
void Write_PY_Table_Heading(int i_Units);
// One row of the table: the deflection and the resistance, each in a field
// chosen by its magnitude.
void Write_PY_Table_Row(double y, double p);
// The field of one value of a table row (12 characters).
std::string fn_PY_Table_Field(double v, char c_Decimal);

// "Line 7": the depth of printed curve k below the pile head, the number of
// points and the model's label followed by k.
void Write_PY_Line_7(int k, double rd_Depth, std::string_view c_Label);
// "Line 8": one point, labelled "Line 8(" j "): " and the model's words.
void Write_PY_Line_8(int j, double y, double p, std::string_view c_Words);

// The points of a curve: for each a table row and its "Line 8" record.
void Write_PY_Curve_Points(const PY_Printed_Points& Points, std::string_view c_Line8_Words);

// Start of the p-y curves at output depths: the "Line 6" record, the notice
// in the runtime message file and the section title of the report.
void Write_PY_Output_Depths_Heading();
// The report block and plot records of printed curve k as its criterion
// computed it (S.PY_Printed(k)); nothing for a curve without a form.
void Write_Printed_PY_Curve(int k);
// After the curves of a layer that holds output depths: three empty lines.
void Write_PY_Output_Layer_End();
