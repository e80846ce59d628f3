// Messages of the report writers.
#include "base/messages/message_table.h"

#include <array>

namespace {
constexpr std::array<Message_Entry, 0> Rows{};
}  // namespace

std::span<const Message_Entry> fn_Report_Messages() { return Rows; }
