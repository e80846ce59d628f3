// Messages of the keyword reader of the input data file, the options and the
// small sections.
#include "input/input_messages.h"
#include "run/message_table.h"

#include <array>

namespace {
// The element type and the count (three) are deduced from the initializers, so a row is added by
// appending it here. Early_End_Of_File and No_End_Line are separate keys but both print error No.
// 91. Bad_Value's text has three {} slots: the line number, what the value should be read as, and
// the text of the line.
constexpr std::array Rows = {
    Message_Entry{Input_Message::Bad_Value,
                  "\n\n**** Input Data Error No. 90 ****\n\n"
                  "Problem:  A value on line {} of the input data file cannot be read as {}.\n"
                  "          The line reads:\n"
                  "{}\n"
                  "Solution: Correct the value in the input data file.\n", ""},
    Message_Entry{Input_Message::Early_End_Of_File,
                  "\n\n**** Input Data Error No. 91 ****\n\n"
                  "Problem:  The input data file ended after line {} before all values of\n"
                  "          the section being read were given.\n"
                  "Solution: Complete the section in the input data file.\n", ""},
    Message_Entry{Input_Message::No_End_Line,
                  "\n\n**** Input Data Error No. 91 ****\n\n"
                  "Problem:  The input data file ended after line {} without the line END.\n"
                  "Solution: Complete the input data file and end it with the line END.\n", ""},
};
}  // namespace

// Rows has static storage, so the returned span stays valid for the whole run and never copies the
// table.
std::span<const Message_Entry> fn_Input_Reader_Messages() { return Rows; }
