// Sloping ground in the clay criteria. Up the slope the wedge grows with
// cos(pi/4 + a) in the denominator, which reaches zero at a = 45 degrees:
// steeper effective slopes are refused as an input error instead of giving
// an infinite or negative resistance.
#include "soil/py_clay_slope.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/unit_factors.h"
#include "soil/py_units.h"

#include <cmath>

namespace {
constexpr double rd_Level_Ground_Angle = 1.0e-20;   // smaller slope magnitudes are level ground, radians
constexpr double rd_No_Deflection = 1.0e-20;        // smaller deflection magnitudes use the factor 1 (a zero test)
constexpr double rd_Cos_45_Degrees = 0.70710678119; // cos(pi/4) of the up-slope factor
}  // namespace

double fn_Max_Clay_Slope_Angle() { return rd_Pi / 4.0; }

Clay_Slope_Factors fn_Sloping_Ground_Factors_Clay(double rd_Theta) {
    const double a = std::abs(rd_Theta);
    const double rd_Down = 1.0 / (1.0 + std::tan(a));
    const double rd_Up = std::cos(a) * rd_Cos_45_Degrees / std::cos(rd_Pi / 4.0 + a);
    if (rd_Theta > rd_Level_Ground_Angle) return {rd_Down, rd_Up};
    return {rd_Up, rd_Down};
}

Clay_Slope_Side fn_Clay_Slope_Side(double rd_Theta, double d) {
    if (std::abs(rd_Theta) <= rd_Level_Ground_Angle) return Clay_Slope_Side::Level;
    if (d > rd_No_Deflection) return Clay_Slope_Side::Positive_y;
    if (d < -rd_No_Deflection) return Clay_Slope_Side::Negative_y;
    return Clay_Slope_Side::Level;
}

double fn_Clay_Slope_Factor_of_Side(const Clay_Slope_Factors& F, Clay_Slope_Side i_Side) {
    switch (i_Side) {
        case Clay_Slope_Side::Positive_y: return F.rd_Positive_y;
        case Clay_Slope_Side::Negative_y: return F.rd_Negative_y;
        case Clay_Slope_Side::Level: break;
    }
    return 1.0;
}

double fn_Sloping_Ground_Factor_Clay(const Clay_Slope_Factors& F, double rd_Theta, double d) {
    return fn_Clay_Slope_Factor_of_Side(F, fn_Clay_Slope_Side(rd_Theta, d));
}

bool fn_Clay_Slope_Accepted(std::string_view c_Model, int i_Layer) {
    if (std::abs(S.rd_Slope_Minus_Batter) < fn_Max_Clay_Slope_Angle()) return true;
    Raise_Run_Error(Message_Route::Both_Report_First, PY_Message::Clay_Slope_Too_Steep,
                    {c_Model, fn_Format_Integer(i_Layer, 0),
                     fn_Format_Fixed(fn_Degrees(S.rd_Slope_Minus_Batter), 0, 2),
                     fn_Format_Fixed(fn_Degrees(S.rd_Ground_Slope), 0, 2),
                     fn_Format_Fixed(fn_Degrees(S.rd_Pile_Batter), 0, 2)});
    return false;
}
