// Messages of the section analysis.
#include "run/message_table.h"

#include <array>

namespace {
constexpr std::array<Message_Entry, 0> Rows{};
}  // namespace

std::span<const Message_Entry> fn_Section_Analysis_Messages() { return Rows; }
