// Keys of the messages of the input data reader.
#pragma once

#include "run/message_table.h"

namespace Input_Message {
constexpr Message_Key Bad_Value{190};          // {line number} {kind} {line}
constexpr Message_Key Early_End_Of_File{191};  // {line number}
constexpr Message_Key No_End_Line{191, 1};     // {line number}
}  // namespace Input_Message
