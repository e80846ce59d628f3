// Messages of the readers of the pile sections.
#include "run/message_table.h"

#include <array>

namespace {
constexpr std::array<Message_Entry, 0> Rows{};
}  // namespace

std::span<const Message_Entry> fn_Section_Reader_Messages() { return Rows; }
