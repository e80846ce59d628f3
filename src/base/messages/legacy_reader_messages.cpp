// Messages of the readers of the earlier layouts of the input data file.
#include "base/messages/legacy_reader_messages.h"
#include "base/messages/message_table.h"

#include <array>

namespace {
using namespace Legacy_Message;

// Every row leaves the SI text empty, so SI runs print the same words as US runs. Where a text
// prints an Input Data Error number, the stop code is 100 plus that number: Layer_Count {106, 40}
// prints No. 6, and Units_Unrecognized {176} prints No. 76. The three Option_Unrecognized rows
// differ only in their newlines, which Write_Message turns into empty lines. Variant 40 gives one
// empty line before the text, 41 one before and one after, and 42 none. Units_Unrecognized opens
// with two empty lines, and its closing "\n\n" gives two more after the value line.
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
    Message_Entry{Section_Count,
                  "\nINPUT ERROR - Number of pile sections = {} (line {} of the input data file) "
                  "exceeds the maximum of {}", ""},
    Message_Entry{Conc_Curve_Count,
                  "\nINPUT ERROR - Number of points of the concrete stress-strain curve of Section {} = {} "
                  "(line {} of the input data file) exceeds the maximum of {}", ""},
    Message_Entry{User_Thrust_Count,
                  "\nINPUT ERROR - Number of axial thrusts with a user bending curve of Section {} = {} "
                  "(line {} of the input data file) exceeds the maximum of {}", ""},
    Message_Entry{User_Curve_Point_Count,
                  "\nINPUT ERROR - Number of points of user bending curve {} of Section {} = {} "
                  "(line {} of the input data file) exceeds the maximum of {}", ""},

    // Soil layers.
    Message_Entry{Layer_Count,
                  "\n\n**** Input Data Error No. 6 ****\n\n"
                  "Problem:  The number of soil layers given on line {} of the input data file\n"
                  "          is {}. The soil tables hold at most {} layers.\n"
                  "Solution: Combine thin layers of similar soil into one layer.\n", ""},
    Message_Entry{Unknown_Model_Code,
                  "\n\n**** Input Data Error No. 7 ****\n\n"
                  "Problem:  The line of soil layer {} (line {} of the input data file) gives\n"
                  "          the soil model code {}, which names no soil model of this layout\n"
                  "          of the input data file.\n"
                  "Solution: Give the layer a soil model code from 1 to 16, or 18.\n", ""},
    Message_Entry{User_PY_Count,
                  "\n\n**** Input Data Error No. 26 ****\n\n"
                  "Problem:  The user-input p-y curve at the {} of soil layer {} has {} points\n"
                  "          (line {} of the input data file). A curve holds at most {} points.\n"
                  "Solution: Give the curve with fewer points.\n", ""},

    // Pile-head loads and push-over deflections.
    Message_Entry{Load_Case_Count,
                  "\n\n**** Input Data Error No. 57 ****\n\n"
                  "Problem:  The LOADING section gives {} load cases on line {}.\n"
                  "          The load tables hold at most {} load cases.\n"
                  "Solution: Divide the load cases among several input data files.\n", ""},
    Message_Entry{Dist_Load_Point_Count,
                  "\n\n**** Input Data Error No. 58 ****\n\n"
                  "Problem:  The distributed-load profile is given {} points on line {}.\n"
                  "          A profile holds at most {} points.\n"
                  "Solution: Describe the profile with fewer points.\n", ""},

    // LRFD combinations.
    Message_Entry{Flexure_Factor_Not_Positive,
                  "\n\n***** Input Data Error No. 73 *****\n\n"
                  "The LRFD resistance factor for moment is less than or equal to zero.\n\n"
                  "The number of the LRFD load combination in error is {}\n\n", ""},
};
}  // namespace

// The span views Rows, which has static storage, so the view stays valid for the whole run.
// fn_Find_Entry scans this table last, after the other thirteen, so a key that also appears in an
// earlier table is never found here. Each key's "{}" count matches the values its header comment
// lists: User_Curve_Point_Count takes five values, and Conc_Curve_Option takes none.
std::span<const Message_Entry> fn_Legacy_Reader_Messages() { return Rows; }
