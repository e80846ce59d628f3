// Report-line primitives. They hold no state of their own: whether a line is
// open is kept by the report file, and every number uses the decimal symbol
// the report was opened with.
#include "base/report_line.h"

#include "base/number_format.h"
#include "base/run_files.h"

#include <string>

namespace {

constexpr int Section_Rule_Width = 80;
constexpr int Section_Title_Centre_Column = 41;
constexpr int Text10_Width = 10;
constexpr int Centered_Label_Min_Width = 10;
constexpr int Centered_Label_Max_Width = 20;
constexpr int Integer_Min_Width = 1;
constexpr int Integer_Max_Width = 16;
constexpr int Integer_Default_Width = 10;

std::string_view fn_Without_Trailing_Blanks(std::string_view c_Text) {
    const std::size_t i_Last = c_Text.find_last_not_of(' ');
    return i_Last == std::string_view::npos ? std::string_view{} : c_Text.substr(0, i_Last + 1);
}

// The text in exactly n columns: cut on the right or padded with blanks.
std::string fn_Text_In_Columns(std::string_view c_Text, int n) {
    std::string c_Field(c_Text.substr(0, static_cast<std::size_t>(n)));
    c_Field.resize(static_cast<std::size_t>(n), ' ');
    return c_Field;
}

}  // namespace

void Write_Real_Value(double x, int w) {
    Files.Report.Put(fn_Real_Value_Field(x, w, Files.Report.Decimal_Symbol()).View());
}

void Write_Integer_Value(int i, int& w) {
    if (w < Integer_Min_Width || w > Integer_Max_Width) w = Integer_Default_Width;
    Files.Report.Put(fn_Format_Integer(i, w));
}

void Write_Line_End() { Files.Report.End_Line(); }

void Write_Text_Line(std::string_view c_Text) { Files.Report.Line(c_Text); }

void Write_Unit_Label(std::string_view c_Text) {
    Files.Report.Put(" ");
    Files.Report.Line(fn_Without_Trailing_Blanks(c_Text));
}

void Write_Text10(std::string_view c_Text) {
    Files.Report.Put(fn_Text_In_Columns(c_Text, Text10_Width));
}

void Write_Centered_Label(std::string_view c_Label, int W) {
    if (W < Centered_Label_Min_Width || W > Centered_Label_Max_Width) return;
    const int i_Spare = W - Text10_Width;
    const int i_Before = (i_Spare + 1) / 2;
    const int i_After = i_Spare / 2;
    std::string c_Cell(static_cast<std::size_t>(i_Before), ' ');
    c_Cell += fn_Text_In_Columns(c_Label, Text10_Width);
    c_Cell.append(static_cast<std::size_t>(i_After), ' ');
    Files.Report.Put(c_Cell);
}

void Write_Blanks(int n) {
    if (n <= 0) return;
    Files.Report.Put_Repeated(' ', n);
}

void Write_Section_Title(std::string_view c_Title) {
    // An open line is ended; with none open this writes an empty line.
    Files.Report.End_Line();
    const std::string c_Rule(Section_Rule_Width, '-');
    Files.Report.Line(c_Rule);
    const int i_Length = static_cast<int>(c_Title.size());
    int i_Start_Column = Section_Title_Centre_Column - i_Length / 2;
    if (i_Start_Column < 1) i_Start_Column = 1;
    std::string c_Line(static_cast<std::size_t>(i_Start_Column - 1), ' ');
    c_Line += c_Title;
    Files.Report.Line(c_Line);
    Files.Report.Line(c_Rule);
    Files.Report.End_Line();
}
