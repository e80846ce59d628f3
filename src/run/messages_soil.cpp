// Messages of the reader of the soil layers.
#include "run/message_table.h"

#include <array>

namespace {
constexpr std::array<Message_Entry, 0> Rows{};
}  // namespace

std::span<const Message_Entry> fn_Soil_Reader_Messages() { return Rows; }
