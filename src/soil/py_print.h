// Printed p-y curves: the lines of a generator's report block, the table of
// the curve's points in the output report file and the plot records
// "Line 7" (the curve) and "Line 8" (its points). Every printed curve has the
// same number of points; a generator computes them with its own curve
// function and hands them to Write_PY_Curve_Points.
#pragma once

#include <array>
#include <string>
#include <string_view>

constexpr int Num_Printed_PY_Points = 17;  // points of every printed p-y curve

// One printed point: the deflection and resistance of the multiplied curve.
struct PY_Print_Point {
    double y;
    double p;
};
using PY_Printed_Curve = std::array<PY_Print_Point, Num_Printed_PY_Points>;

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
void Write_PY_Curve_Points(const PY_Printed_Curve& Points, std::string_view c_Line8_Words);
