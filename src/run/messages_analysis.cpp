// Messages of the node model and the finite-difference solver.
#include "run/message_table.h"

#include <array>

namespace {
constexpr std::array<Message_Entry, 0> Rows{};
}  // namespace

std::span<const Message_Entry> fn_Analysis_Messages() { return Rows; }
