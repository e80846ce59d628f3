// Messages of the pile-properties and soil-layering echo: the pile diameter
// check, the soil values no p-y curve can use (the rock type of massive rock,
// the friction angle of API sand, the field test of Piedmont residual soil,
// the residual strength of hybrid liquefied sand) and the unit-weight
// plausibility notes.
#include "base/messages/message_table.h"
#include "base/messages/properties_echo_messages.h"

#include <array>

namespace {
using namespace Properties_Echo_Message;

// Rows 127, 101 and 193 are Input Data Errors 27, 1 and 93; the three 193 rows share that number
// and differ by variants 0, 1 and 2. The six unit-weight rows use stop code 0, so through
// Raise_Run_Error they would log an empty code text. In US runs, the message-file opening carries
// its own closing sentence, while the report opening stops after the limits and leaves that
// sentence to Unit_Weight_Warning_Close. In SI runs, both openings are one text that includes the
// closing sentence. The rock type text maps types 43 to 71 onto mi = type − 39: 43 gives 4 and 71
// gives 32.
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
    Message_Entry{API_Sand_Zero_Friction,
                  "**** Input Data Error No. 1 ****\n\n"
                  "An error was detected in the input data when computing a p-y.\n"
                  "curve using the API sand criteria for layer {}.\n\n"
                  "Problem:  A zero was input for the friction angle for sand.\n\n"
                  "Solution:  Check the friction angle values and revise the \n"
                  "data to correct this problem.\n", ""},
    Message_Entry{Field_Test_Type_Unknown,
                  "\n\n**** Input Data Error No. 93 ****\n\n"
                  "Problem:  Soil layer {} is Piedmont residual soil with its top at {} {} below\n"
                  "          the pile head, and its type of field test is given as {}. The field\n"
                  "          test selects the correlation of the initial modulus of the p-y curve.\n"
                  "Solution: Give the type of field test as 1 for the Standard Penetration Test,\n"
                  "          2 for the Cone Penetration Test, 3 for the Dilatometer Test or 4 for\n"
                  "          the Pressuremeter Test.\n", ""},
    Message_Entry{Residual_Strength_At_One_End,
                  "\n\n**** Input Data Error No. 93 ****\n\n"
                  "Problem:  Soil layer {} is hybrid liquefied sand with a residual shear strength\n"
                  "          of {} {} at its top and {} {} at its bottom. Between the two ends\n"
                  "          the strength would fall to zero, where the residual curve has none.\n"
                  "Solution: Give a residual shear strength greater than zero at both ends of the\n"
                  "          layer, or zero at both ends to have it computed from the SPT\n"
                  "          blowcount (N1)60-cs.\n", ""},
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

// Returns a view of the static Rows; this is the eleventh table fn_Find_Entry reaches.
// Unit_Weight_Minimum and Unit_Weight_Maximum are the only rows here whose SI text differs just in
// the unit printed after the value, pcf against kN/cu. m. All other rows with an SI text differ in
// their limits or in their sentences.
std::span<const Message_Entry> fn_Properties_Echo_Messages() { return Rows; }
