// Messages of the load-case iteration and its studies.
#include "run/message_table.h"

#include <array>

namespace {
constexpr std::array<Message_Entry, 0> Rows{};
}  // namespace

std::span<const Message_Entry> fn_Iteration_Messages() { return Rows; }
