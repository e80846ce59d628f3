// The short unit texts that every printed quantity carries, by unit system:
// 1 US customary, 2 SI, 3 generic length and force.
#include "input/unit_labels.h"

#include "base/analysis_state.h"

#include <array>

namespace {
// One unit system's label texts. Trailing blanks pad each kind to one width in all three systems:
// for example "psi ", "kPa " and "F/L2" are all four characters, so printed columns line up
// whatever the system.
struct Unit_Label_Column {
    std::string_view c_Depth, c_Dim, c_Length, c_Force, c_Stress, c_Pressure, c_Line_Load,
        c_Weight, c_Subgrade, c_Moment, c_Moment8;
};

// Rows are in unit-system order, so code 1 is row 0, code 2 is row 1 and code 3 is row 2.
constexpr std::array<Unit_Label_Column, 3> Unit_Label_Columns = {{
    {"ft", "in", "in ", "lbs", "psi ", "psf ", "lb/in", "pcf  ", "pci  ", "in-lb", "in-lb   "},
    {"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ", "kN-m    "},
    {"L ", "L ", "L  ", "F  ", "F/L2", "F/L2", "F/L  ", "F/L3 ", "F/L3 ", "F-L  ", "F-L     "},
}};
}  // namespace

void Set_Unit_Labels(int i_Unit_System) {
    // Any other code would index outside the three rows, so it returns before the lookup and keeps
    // every label as it was.
    if (i_Unit_System < 1 || i_Unit_System > 3) return;
    const Unit_Label_Column& U = Unit_Label_Columns[static_cast<std::size_t>(i_Unit_System - 1)];
    S.c_Unit_Depth = U.c_Depth;
    S.c_Unit_Dim = U.c_Dim;
    S.c_Unit_Length = U.c_Length;
    S.c_Unit_Force = U.c_Force;
    S.c_Unit_Stress = U.c_Stress;
    S.c_Unit_Pressure = U.c_Pressure;
    S.c_Unit_Line_Load = U.c_Line_Load;
    S.c_Unit_Weight = U.c_Weight;
    S.c_Unit_Subgrade = U.c_Subgrade;
    S.c_Unit_Moment = U.c_Moment;
    S.c_Unit_Moment8 = U.c_Moment8;
}
