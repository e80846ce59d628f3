// Messages of the input echo: the cross-checks between input groups, the
// range of load cycles, the tip shear curve and the printed p-y depths.
#include "base/messages/echo_messages.h"
#include "base/messages/message_table.h"

#include <array>

namespace {
// These are the rows of the input-echo messages, keyed by Echo_Message, with {} filled in argument
// order. Pairs with one error number split by condition: an empty soil profile gets its own text
// (it takes only the pile length, since no layer bottom exists), and cyclic loading has two
// cycle-count texts, Nos. 22 and 28, each taking the count. The two p-y rows for No. 29 have no
// placeholder and differ only in indentation. PY_Depth_Below_Tip takes point, depth and depth
// unit. The two tip-shear rows share No. 50 but report either the point in error or the count of
// points.
constexpr std::array Echo_Message_Rows = {
    Message_Entry{Echo_Message::Soil_Profile_Too_Short,
                  "**** Input Data Error No. 18 ****\n\n"
                  "Problem: The depth at the bottom of the lowermost soil layer is {}\n"
                  "         This depth is higher than the tip of the pile at {}.\n"
                  "Solution: Increase the depth of the soil profile or shorten the pile length.\n", ""},
    Message_Entry{Echo_Message::No_Soil_Layers,
                  "**** Input Data Error No. 18 ****\n\n"
                  "Problem: No soil layer was entered, so no soil supports the pile down to its tip at {}.\n"
                  "Solution: Enter the soil and rock layers down to the tip of the pile.\n", ""},
    Message_Entry{Echo_Message::First_Soil_Depth_Below_Ground,
                  "**** Input Data Error No. 19 ****\n\n"
                  "The depth of the first point of the data for effective unit\n"
                  "is located at {} below the top of the pile.\n"
                  "The ground surface is located at {}.\n"
                  "The first point for the effective unit weight should be located\n"
                  "at the same elevation as the ground surface.\n", ""},
    Message_Entry{Echo_Message::First_Soil_Depth_Above_Ground,
                  "**** Input Data Error No. 20 ****\n\n"
                  "Problem:  The first depth of the soil profile is located at {}\n"
                  "          below the top of the pile.\n"
                  "          The ground surface is elevation is located at {}.\n"
                  "Solution: Correct the input data so that the first depth of the soil profile \n"
                  "          data is be located at the same elevation as the ground surface.\n", ""},
    Message_Entry{Echo_Message::First_Modifier_Above_Ground,
                  "**** Input Data Error No. 21 ****\n\n"
                  "Problem:  The depth for the first data for p-multipliers is \n"
                  "          located at {} below the top of the pile.\n"
                  "          The ground surface is located at {}.\n"
                  "Solution: Correct the input data so that the first depth for \n"
                  "          the p-multiplier data is the same as the elevation as the \n"
                  "          ground surface.\n", ""},
    Message_Entry{Echo_Message::Too_Few_Cycles,
                  "**** Input Data Error No. 22 ****\n\n"
                  "Loading was specified as cyclic, but the number of cycles of \n"
                  "loading was specified as {} (must range from 2 to 5000).\n", ""},
    Message_Entry{Echo_Message::Cycles_Out_Of_Range,
                  "\n\n**** Input Data Error No. 28 ****\n\n"
                  "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
                  "are outside the valid range of 2 to 5,000.\n\n"
                  "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
                  "or specify static loading.\n"
                  "Number of cycles of loading = {}\n\n", ""},
    Message_Entry{Echo_Message::PY_Depth_Above_Ground,
                  "**** Input Data Error No. 29 ****\n\n"
                  "Problem:  A depth above the ground surface was specified for the printing\n"
                  "of a p-y curve.\n\n"
                  "Solution:  Specify a depth between the ground surface and pile tip.\n", ""},
    Message_Entry{Echo_Message::PY_Depth_Above_Ground_Report,
                  "**** Input Data Error No. 29 ****\n\n"
                  "Problem:  A depth above the ground surface was specified for the printing \n"
                  "          of a p-y curve.\n\n"
                  "Solution: Specify a depth between the ground surface and pile tip.\n", ""},
    Message_Entry{Echo_Message::PY_Depth_Below_Tip,
                  "**** Input Data Error No. 30 ****\n\n\n"
                  "Problem:  Printing of a p-y curve was specified below the pile tip.\n\n\n"
                  "Solution:  Specify printing depths only for depths above the pile tip.\n\n\n"
                  "Input Point {} at {} {} was not printed because it is below the pile tip.", ""},
    Message_Entry{Echo_Message::Tip_Shear_Curve_Error,
                  "**** Input Data Error No. 50 ****\n\n"
                  "Problem:   The input data for shear resistance at the pile tip appears to be in \n"
                  "           error at point {}.\n\n"
                  "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n"
                  "           increase in deflection and magnitude.", ""},
    Message_Entry{Echo_Message::Tip_Shear_Too_Few_Points,
                  "**** Input Data Error No. 50 ****\n\n"
                  "Problem:   Shear resistance at the pile tip was specified with {} points.\n"
                  "           At least 1 point is needed to define the curve.\n\n"
                  "Solution:  Enter the curve of shear resistance at the pile tip with 1 or more\n"
                  "           points, starting at (0,0), or do not use shear resistance at the tip.", ""},
};
}  // namespace

// This exposes the echo table as a read-only span over the static array, which lives for the whole
// run, so callers can hold the span.
std::span<const Message_Entry> fn_Echo_Messages() { return Echo_Message_Rows; }
