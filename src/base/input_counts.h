// Arithmetic on counts as the input data file gives them. A count is stored
// as read, anywhere in the int range; only its comparisons with 1 (no step,
// no section) and with its capacity (a refusal) decide what happens. A count
// derived from one, such as the two steps of a study point or the two end
// points of a pile section, must therefore compare the same way, also for a
// count far below zero: it is formed in 64 bits and held at the ends of the
// int range instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// i_Count x i_Factor, held within the int range: below 1 when the count is
// below 1 and the factor positive, beyond every capacity when the true
// product is.
constexpr int fn_Count_Times(int i_Count, int i_Factor) {
    const std::int64_t i_Product = std::int64_t{i_Count} * i_Factor;
    return static_cast<int>(std::clamp<std::int64_t>(i_Product, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}
