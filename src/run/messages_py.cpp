// Messages of the soil properties, the p-y curves and the layering correction.
#include "run/message_table.h"

#include <array>

namespace {
constexpr std::array<Message_Entry, 0> Rows{};
}  // namespace

std::span<const Message_Entry> fn_PY_Messages() { return Rows; }
