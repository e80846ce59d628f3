// Records of the plot output file. The host that reads the file finds each
// number by its columns, so the numbers always carry a decimal point, and the
// label that people read stands apart from column 105 on.
#include "base/plot_record.h"

#include "base/number_format.h"
#include "base/run_files.h"

namespace {
constexpr int Plot_Integer_Width = 5;
constexpr int Plot_Real_Width = 15;
constexpr int Plot_Real_Decimals = 7;
constexpr char Plot_Decimal_Symbol = '.';
}  // namespace

std::string fn_Plot_I5(long long i_Value) { return fn_Format_Integer(i_Value, Plot_Integer_Width); }

std::string fn_Plot_ES15_7(double x) {
    return fn_Format_Scientific(x, Plot_Real_Width, Plot_Real_Decimals, Plot_Decimal_Symbol);
}

Number_Field fn_Plot_ES15_7_Field(double x) {
    return fn_Scientific_Field(x, Plot_Real_Width, Plot_Real_Decimals, Plot_Decimal_Symbol);
}

void Write_Plot_Record(std::string_view c_Fields, std::string_view c_Label) {
    Files.Plot.Put(c_Fields);
    // The columns are counted from the start of the record's own text.
    const auto i_Label_Offset = static_cast<std::size_t>(Plot_Label_Column - 1);
    if (!c_Label.empty() && c_Fields.size() < i_Label_Offset) {
        Files.Plot.Put_Repeated(' ', static_cast<int>(i_Label_Offset - c_Fields.size()));
    }
    Files.Plot.Line(c_Label);
}

void Write_Plot_Fields(std::string_view c_Fields) { Files.Plot.Line(c_Fields); }
