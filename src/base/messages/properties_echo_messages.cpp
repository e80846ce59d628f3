// Messages of the pile-properties and soil-layering echo: the pile diameter
// check, the rock type of massive rock and the unit-weight plausibility notes.
#include "base/messages/message_table.h"
#include "base/messages/properties_echo_messages.h"

#include <array>

namespace {
using namespace Properties_Echo_Message;

constexpr std::array Rows = {
    Message_Entry{Zero_Pile_Diameter,
                  "\n**** Input Data Error No. 27 ****\n\n"
                  "Problem:  Zero values for one of the following values were entered for \n"
                  "          one or more values of pile diameter.\n\n"
                  "Solution: NONE of these values may be zero. Correct the pile property \n"
                  "          data in your input data.\n", ""},
    Message_Entry{Rock_Type_Unknown,
                  "\n\n**** Input Data Error No. 93 ****\n\n"
                  "Problem:  Soil layer {} is massive rock with its top at {} {} below the\n"
                  "          pile head, and its rock type is given as {}. The rock type selects\n"
                  "          the Hoek-Brown material constant mi of the rock.\n"
                  "Solution: Give a rock type from 1 to 42 for a listed rock, or from 43 to 71\n"
                  "          for a user-defined constant mi = rock type - 39 (4 to 32).\n", ""},
    Message_Entry{Unit_Weight_Warning_Message,
                  "\n**** Warning - Possible Input Data Error ****\n\n"
                  "Values entered for effective unit weights of soil were outside the limits of \n"
                  "20 pcf or 140 pcf.\n\n"
                  "This data may be erroneous. Please check your data.\n",
                  "\n**** Warning - Possible Input Data Error ****\n\n"
                  "Values entered for effective unit weights of soil were outside the limits of \n"
                  "3.15 kN/m3 to 22 kN/m3.\n"
                  "The input data may be erroneous. Please check your data.\n"},
    Message_Entry{Unit_Weight_Warning_Report,
                  "\n**** Warning - Possible Input Data Error ****\n\n"
                  "Values entered for effective unit weights of soil were outside the limits of \n"
                  "20 pcf to 140 pcf.\n",
                  "\n**** Warning - Possible Input Data Error ****\n\n"
                  "Values entered for effective unit weights of soil were outside the limits of \n"
                  "3.15 kN/m3 to 22 kN/m3.\n"
                  "The input data may be erroneous. Please check your data.\n"},
    Message_Entry{Unit_Weight_Minimum,
                  "The minimum input value for effective unit weight = {} pcf\n",
                  "The minimum input value for effective unit weight = {} kN/cu. m\n"},
    Message_Entry{Unit_Weight_Maximum,
                  "The maximum input value for effective unit weight = {} pcf\n",
                  "The maximum input value for effective unit weight = {} kN/cu. m\n"},
    Message_Entry{Unit_Weight_Warning_Close,
                  "This data may be erroneous. Please check your data.\n", ""},
    Message_Entry{Unit_Weight_Generic_Units,
                  "\n**** Warning ****\n\n"
                  "Values of effective unit weight cannot be checked because \n"
                  "generic units have been selected.\n", ""},
};
}  // namespace

std::span<const Message_Entry> fn_Properties_Echo_Messages() { return Rows; }
