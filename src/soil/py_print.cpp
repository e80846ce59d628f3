// Printed p-y curves: report lines, table rows and plot records.
#include "soil/py_print.h"

#include "base/number_format.h"
#include "base/plot_record.h"
#include "base/run_files.h"

#include <cmath>

namespace {

// Put_Label pads the report line with blanks to this column before "= ", so value lines align.
constexpr int Value_Tab_Column = 56;             // column of the "= " of a value line
constexpr int Table_Field_Width = 12;            // characters of one field of a table row
constexpr int Table_Row_Indent = 2;              // blanks before the deflection field
constexpr int Table_Row_Gap = 6;                 // blanks between the two fields
constexpr double rd_Table_Zero_Limit = 1.0e-12;  // magnitudes below this print as zero
constexpr double rd_Fixed_Large_Limit = 99999999.99;  // above: scientific form
constexpr double rd_Fixed_No_Decimals_Limit = 99999.99999;  // above: no decimals
constexpr double rd_Fixed_Five_Decimals_Limit = 0.001;      // above: five decimals
constexpr double rd_Fixed_Eight_Decimals_Limit = 1.0e-5;    // at least this: eight decimals

// An all-blank or empty text gives an empty string, which lets Write_PY_Value_Line drop the unit
// and its blank.
std::string fn_Trim_Right(std::string_view c_Text) {
    const std::size_t i_Last = c_Text.find_last_not_of(' ');
    return i_Last == std::string_view::npos ? std::string() : std::string(c_Text.substr(0, i_Last + 1));
}

// The label followed by blanks up to the tab column and "= ".
void Put_Label(std::string_view c_Label) {
    Files.Report.Put(c_Label);
    const int i_Column = Files.Report.Next_Column();
    // A label that already reaches or passes the tab column gets no padding, and "= " follows it
    // directly.
    if (i_Column < Value_Tab_Column) Files.Report.Put(std::string(static_cast<std::size_t>(Value_Tab_Column - i_Column), ' '));
    Files.Report.Put("= ");
}

}  // namespace

void Write_PY_Title(std::string_view c_Title) {
    Files.Report.Empty_Lines(2);
    Files.Report.Line(c_Title);
    Files.Report.End_Line();
}

void Write_PY_Value_Line(std::string_view c_Label, double rd_Value, int d, std::string_view c_Unit, int w) {
    Put_Label(c_Label);
    Files.Report.Put(fn_Format_Fixed(rd_Value, w, d, Files.Report.Decimal_Symbol()));
    const std::string c_Trimmed = fn_Trim_Right(c_Unit);
    if (!c_Trimmed.empty()) Files.Report.Put(" " + c_Trimmed);
    Files.Report.End_Line();
}

void Write_PY_Integer_Line(std::string_view c_Label, int i_Value, int w) {
    Put_Label(c_Label);
    Files.Report.Put(fn_Format_Integer(i_Value, w));
    Files.Report.End_Line();
}

// Code 1 prints the inch and pound heading and code 2 the meter and kN heading, each after an
// empty line. Any other code prints only the dashed rule.
void Write_PY_Table_Heading(int i_Units) {
    if (i_Units == 1) {
        Files.Report.End_Line();
        Files.Report.Line("   y, inches         p, lbs/in   ");
    } else if (i_Units == 2) {
        Files.Report.End_Line();
        Files.Report.Line("   y, meters          p, kN/m    ");
    }
    Files.Report.Line("---------------   ---------------");
}

// NaN gives the text "Not-a-Number". Otherwise the magnitude picks the form, testing the limits
// from large to small.
std::string fn_PY_Table_Field(double v, char c_Decimal) {
    if (std::isnan(v)) return "Not-a-Number";
    double a = std::abs(v);
    // Tiny values of either sign are set to zero, so a value such as -1e-13 prints as a plain zero
    // with no minus sign.
    if (a < rd_Table_Zero_Limit) {
        v = 0.0;
        a = 0.0;
    }
    // Each fixed form gets a leading blank before 11 columns. So 123456.7 passes 99999.99999 and
    // prints with no decimals, and 0.0005 lies between 1e-5 and 0.001 and gets eight decimals.
    if (a == 0.0) return " " + fn_Format_Fixed(0.0, 11, 5, c_Decimal);
    if (a > rd_Fixed_Large_Limit) return fn_Format_Scientific(v, Table_Field_Width, 5, c_Decimal);
    if (a > rd_Fixed_No_Decimals_Limit) return " " + fn_Format_Fixed(v, 11, 0, c_Decimal);
    if (a > rd_Fixed_Five_Decimals_Limit) return " " + fn_Format_Fixed(v, 11, 5, c_Decimal);
    if (a >= rd_Fixed_Eight_Decimals_Limit) return " " + fn_Format_Fixed(v, 11, 8, c_Decimal);
    // Magnitudes below 1e-5, such as 5e-6, fall through to the scientific form.
    return fn_Format_Scientific(v, Table_Field_Width, 5, c_Decimal);
}

void Write_PY_Table_Row(double y, double p) {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    Files.Report.Put(std::string(Table_Row_Indent, ' '));
    Files.Report.Put(fn_PY_Table_Field(y, c_Decimal));
    Files.Report.Put(std::string(Table_Row_Gap, ' '));
    Files.Report.Put(fn_PY_Table_Field(p, c_Decimal));
    Files.Report.End_Line();
}

// The record always states Num_Printed_PY_Points as its point count, so every curve must hand over
// exactly that many points.
void Write_PY_Line_7(int k, double rd_Depth, std::string_view c_Label) {
    Write_Plot_Record(fn_Plot_ES15_7(rd_Depth) + fn_Plot_I5(Num_Printed_PY_Points),
                      std::string(c_Label) + fn_Format_Integer(k, 0));
}

void Write_PY_Line_8(int j, double y, double p, std::string_view c_Words) {
    Write_Plot_Record(fn_Plot_ES15_7(y) + fn_Plot_ES15_7(p),
                      "Line 8(" + fn_Format_Integer(j, 0) + "): " + std::string(c_Words));
}

void Write_PY_Curve_Points(const PY_Printed_Curve& Points, std::string_view c_Line8_Words) {
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        const PY_Print_Point& P = Points[static_cast<std::size_t>(j - 1)];
        Write_PY_Table_Row(P.y, P.p);
        Write_PY_Line_8(j, P.y, P.p, c_Line8_Words);
    }
}
