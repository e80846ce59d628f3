// Report pieces of the moment-curvature tables: the concrete properties of
// the section, the heading of each thrust level's table with its column set
// (chosen by the shape and the reinforcement), and the legend of the marks
// C (cracked), Y (yielded), T (tension-controlled) and Z (shallow tensile
// zone) that the rows carry.
#include "section/mphi_report_tables.h"

#include "run/analysis_state.h"
#include "run/number_format.h"
#include "run/report_line.h"
#include "run/run_files.h"
#include "section/section_report.h"

#include <array>
#include <string>

namespace {

constexpr int Normal_Cell_Width = 13;
constexpr int Narrow_Cell_Width = 16;
constexpr int Normal_Gap = 1;
constexpr int Narrow_Gap = 3;
constexpr int Heading_Rows = 4;

// Heading cells by column code 1..12: the two title rows, US and SI units.
constexpr std::array<std::array<std::string_view, Heading_Rows>, Max_Mphi_Columns> Heading_Cells = {{
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run       ", "Msg       ", "          ", "          "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
}};

}  // namespace

std::string_view fn_Mphi_Heading_Cell(int i_Code, int i_Row) {
    if (i_Code < 1 || i_Code > Max_Mphi_Columns || i_Row < 1 || i_Row > Heading_Rows) return {};
    return Heading_Cells[static_cast<std::size_t>(i_Code - 1)][static_cast<std::size_t>(i_Row - 1)];
}
