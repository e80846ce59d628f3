// Messages of the readers of the earlier layouts of the input data file.
#include "base/messages/legacy_reader_messages.h"
#include "base/messages/message_table.h"

#include <array>

namespace {
using namespace Legacy_Message;

constexpr std::array Rows = {
    // Fixed-order options.
    Message_Entry{Units_Unrecognized,
                  "\n\n***** Input Error No. 76 *****\n\n"
                  "The value for engineering units is unrecognized.\n\n"
                  "{}\n\n", ""},
    Message_Entry{Option_Unrecognized, "\nINPUT ERROR - Unrecognized command for {}", ""},
    Message_Entry{Option_Unrecognized_Spaced, "\nINPUT ERROR - Unrecognized command for {}\n", ""},
    Message_Entry{Option_Unrecognized_Bare, "INPUT ERROR - Unrecognized command for {}", ""},
    Message_Entry{Iterations_Below_Limit,
                  "***** Input Data Error No. 95 *****\n\n"
                  "Problem: Input value for iterations limit = {} and is less than 30 iteractions\n"
                  "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n", ""},
    Message_Entry{Iterations_Above_Limit,
                  "***** Input Data Error No. 95 *****\n\n"
                  "Problem: Input value for iterations limit = {} and is more than 1,000 iteractions\n"
                  "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n", ""},

    // Sections and their concrete.
    Message_Entry{Section_Out_Of_Order,
                  "SECTION DATA OUT-OF-ORDER\n\n"
                  "Expecting section number {}, but section number {} was found", ""},
    Message_Entry{Conc_Curve_Option, "\nINPUT ERROR - Unrecognized input for concrete stress-strain option", ""},
    Message_Entry{Conc_Curve_Sequence,
                  "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
                  "Expecting line no. {} but line no. {} was read\n\n", ""},

    // LRFD combinations.
    Message_Entry{Flexure_Factor_Not_Positive,
                  "\n\n***** Input Data Error No. 73 *****\n\n"
                  "The LRFD resistance factor for moment is less than or equal to zero.\n\n"
                  "The number of the LRFD load combination in error is {}\n\n", ""},
};
}  // namespace

std::span<const Message_Entry> fn_Legacy_Reader_Messages() { return Rows; }
