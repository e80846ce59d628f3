// Products of counts as the input data file gives them: exact within the
// int range, held at its ends beyond it, so that a count below 1 still
// gives a product below 1.
#include "base/input_counts.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

static_assert(fn_Count_Times(101, 2) == 202);
static_assert(fn_Count_Times(-1, 2) == -2);

TEST(Input_Counts, ProductsWithinTheIntRangeAreExact) {
    EXPECT_EQ(fn_Count_Times(0, 2), 0);
    EXPECT_EQ(fn_Count_Times(1, 2), 2);
    EXPECT_EQ(fn_Count_Times(-3, 2), -6);
    EXPECT_EQ(fn_Count_Times(-1073741824, 2), INT_MIN);
    EXPECT_EQ(fn_Count_Times(1073741823, 2), INT_MAX - 1);
    EXPECT_EQ(fn_Count_Times(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(fn_Count_Times(INT_MAX, 1), INT_MAX);
}

TEST(Input_Counts, ProductsBeyondTheIntRangeAreHeldAtItsEnds) {
    EXPECT_EQ(fn_Count_Times(-1073741825, 2), INT_MIN);
    EXPECT_EQ(fn_Count_Times(INT_MIN, 2), INT_MIN);
    EXPECT_EQ(fn_Count_Times(1073741824, 2), INT_MAX);
    EXPECT_EQ(fn_Count_Times(INT_MAX, 2), INT_MAX);
    EXPECT_EQ(fn_Count_Times(INT_MIN, -1), INT_MAX);
}

}  // namespace
