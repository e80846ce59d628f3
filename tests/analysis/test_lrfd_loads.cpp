// Factored pile-head loads of LRFD combinations against hand calculation:
// totals of the unfactored loads by type, the factored forces and moments of
// a small table of combinations (negative factors included), the batter
// transform at 0, 0.5e-6 rad and 10 degrees, the list of distinct factored
// thrusts with the thrust index of every combination, and the factored
// distributed load at a node.
#include "analysis/lrfd_loads.h"

#include "base/analysis_state.h"
#include "base/unit_factors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Load-type codes, used as the first index of rd_Load_Factor and of the totals by type; type 3
// gets no load here.
constexpr int DL = 1;
constexpr int LL = 2;
constexpr int W = 5;

// Literal values, so the expected battered loads do not depend on the trigonometry under test.
constexpr double cos10 = 0.984807753012208;     // cos(10 degrees)
constexpr double sin10 = 0.17364817766693033;   // sin(10 degrees)

// One unfactored load: t is the type code, and H, M and V go to rd_LRFD_H, rd_LRFD_M and
// rd_LRFD_V.
struct Load_Row {
    int t;
    double H, M, V;
};

// Five unfactored loads, US customary (lbs, in-lbs); the last has a type
// code outside 1..13 and belongs to no total.
constexpr std::array<Load_Row, 5> Loads = {{
    {DL, 1000.0, 20000.0, 50000.0},
    {DL, 500.0, 10000.0, 30000.0},
    {LL, 200.0, 4000.0, 10000.0},
    {W, 3000.0, 90000.0, 0.0},
    {0, 777.0, 7777.0, 77777.0},
}};

// Only three types have factors here. The other types have nothing in the totals (the type-0 load
// is in none), so their factors cannot change the expected H, M and V.
struct Combination_Row {
    double f_DL, f_LL, f_W;
    double H, M, V;          // expected factored loads
    const char* c_Source;
};

// Totals: DL H 1500, M 30000, V 80000; LL 200, 4000, 10000; W 3000, 90000, 0.
constexpr std::array<Combination_Row, 4> Combinations = {{
    {1.25, 1.75, 0.0, 2225.0, 44500.0, 117500.0, "1.25*1500+1.75*200; 1.25*30000+1.75*4000; 1.25*80000+1.75*10000"},
    {0.9, 0.0, 1.0, 4350.0, 117000.0, 72000.0, "0.9*1500+3000; 0.9*30000+90000; 0.9*80000"},
    {1.25, 1.35, 0.4, 3345.0, 78900.0, 113500.0, "1875+270+1200; 37500+5400+36000; 100000+13500"},
    {1.0, -0.5, 0.0, 1400.0, 28000.0, 75000.0, "1500-100; 30000-2000; 80000-5000 (negative factor counts)"},
}};

// Rebuilds the whole input from cleared state in US customary units, with the batter in radians.
// The S tables are 1-based, hence j - 1 and i - 1 into the arrays.
void Set_Loads_And_Combinations(double rd_Batter) {
    Clear_Analysis_State();
    S.IUNITS = i_USCS;
    S.rd_Pile_Batter = rd_Batter;
    // All five loads are entered, the type-0 one included, so the totals must skip it themselves.
    S.Num_LRFD_Loads = static_cast<int>(Loads.size());
    for (int j = 1; j <= S.Num_LRFD_Loads; ++j) {
        const Load_Row& L = Loads[static_cast<std::size_t>(j - 1)];
        S.i_LRFD_Load_Type(j) = L.t;
        S.rd_LRFD_H(j) = L.H;
        S.rd_LRFD_M(j) = L.M;
        S.rd_LRFD_V(j) = L.V;
    }
    S.Num_LRFD_Combinations = static_cast<int>(Combinations.size());
    for (int i = 1; i <= S.Num_LRFD_Combinations; ++i) {
        const Combination_Row& C = Combinations[static_cast<std::size_t>(i - 1)];
        S.rd_Load_Factor(DL, i) = C.f_DL;
        S.rd_Load_Factor(LL, i) = C.f_LL;
        S.rd_Load_Factor(W, i) = C.f_W;
    }
}

// Totals add up the loads of each type: DL has two, 1000 + 500 = 1500 in H. Type 3 has none, so
// its totals stay 0 with a count of 0.
TEST(LRFD_Loads, TotalsByLoadType) {
    Set_Loads_And_Combinations(0.0);
    Compute_LRFD_Load_Totals();
    struct Row {
        int t;
        double H, M, V;
        int n;
    };
    const std::array<Row, 4> Rows = {{
        {DL, 1500.0, 30000.0, 80000.0, 2},  // 1000+500; 20000+10000; 50000+30000
        {LL, 200.0, 4000.0, 10000.0, 1},
        {W, 3000.0, 90000.0, 0.0, 1},
        {3, 0.0, 0.0, 0.0, 0},              // no earthquake load
    }};
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.t);
        EXPECT_EQ(S.rd_LRFD_Total_H(R.t), R.H);
        EXPECT_EQ(S.rd_LRFD_Total_M(R.t), R.M);
        EXPECT_EQ(S.rd_LRFD_Total_V(R.t), R.V);
        EXPECT_EQ(S.Num_LRFD_Loads_of_Type(R.t), R.n);
    }
    // Counts summed over all types give 4 of the 5 loads.
    int n = 0;
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) n += S.Num_LRFD_Loads_of_Type(t);
    EXPECT_EQ(n, 4) << "the load of type 0 is in no total";
}

// Batters of 0 and ±0.5e-6 rad are expected below the transform's threshold, so the factored loads
// equal the unrotated hand sums. The tolerance is relative, since none of the expected values is
// 0.
TEST(LRFD_Loads, FactoredLoadsOfEachCombination) {
    for (const double rd_Batter : {0.0, 0.5e-6, -0.5e-6}) {
        SCOPED_TRACE(rd_Batter);
        Set_Loads_And_Combinations(rd_Batter);
        Compute_LRFD_Load_Totals();
        Compute_LRFD_Factored_Loads();
        EXPECT_FALSE(fn_LRFD_Batter_Transform_Applies()) << "0.5e-6 rad is within the threshold";
        // Called even though it does not apply, to show that it then leaves the loads unchanged.
        Apply_LRFD_Batter_Transform();
        for (int i = 1; i <= S.Num_LRFD_Combinations; ++i) {
            const Combination_Row& C = Combinations[static_cast<std::size_t>(i - 1)];
            SCOPED_TRACE(C.c_Source);
            EXPECT_NEAR(S.rd_Factored_H(i), C.H, 1e-9 * std::abs(C.H));
            EXPECT_NEAR(S.rd_Factored_M(i), C.M, 1e-9 * std::abs(C.M));
            EXPECT_NEAR(S.rd_Factored_V(i), C.V, 1e-9 * std::abs(C.V));
        }
    }
}

// With c and s the cosine and sine of the batter, shear = cH + sV and axial = -sH + cV; a negative
// batter flips the sign of s. The tolerance adds 1 to the magnitude, so expected values near 0
// still get an absolute margin.
TEST(LRFD_Loads, BatterTransformByHand) {
    struct Row {
        double rd_Degrees, H, V, rd_Shear, rd_Axial;
        const char* c_Source;
    };
    const std::array<Row, 5> Rows = {{
        {0.0, 1000.0, 2000.0, 1000.0, 2000.0, "no batter: unchanged"},
        {10.0, 1000.0, 0.0, 984.807753012208, -173.64817766693034, "c*1000; -s*1000"},
        {10.0, 0.0, 1000.0, 173.64817766693034, 984.807753012208, "s*1000; c*1000"},
        {10.0, 2225.0, 117500.0, 22594.858126316474, 115328.54378362552,
         "2225c + 117500s = 2191.197 + 20403.661; -2225s + 117500c = -386.367 + 115714.911"},
        {-10.0, 1000.0, 0.0, 984.807753012208, 173.64817766693034, "batter the other way: c*1000; +s*1000"},
    }};
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Source);
        const Batter_Loads B = fn_Batter_Transform(R.H, R.V, R.rd_Degrees * rd_Pi / 180.0);
        EXPECT_NEAR(B.rd_Shear, R.rd_Shear, 1e-9 * (1.0 + std::abs(R.rd_Shear)));
        EXPECT_NEAR(B.rd_Axial, R.rd_Axial, 1e-9 * (1.0 + std::abs(R.rd_Axial)));
    }
}

// At 10 degrees the transform rotates the H and V of every combination and keeps the moment. For
// combination 1, the shear is 2225c + 117500s = 22594.858.
TEST(LRFD_Loads, FactoredLoadsOfABatteredPile) {
    Set_Loads_And_Combinations(10.0 * rd_Pi / 180.0);
    Compute_LRFD_Load_Totals();
    Compute_LRFD_Factored_Loads();
    EXPECT_TRUE(fn_LRFD_Batter_Transform_Applies());
    Apply_LRFD_Batter_Transform();
    for (int i = 1; i <= S.Num_LRFD_Combinations; ++i) {
        const Combination_Row& C = Combinations[static_cast<std::size_t>(i - 1)];
        SCOPED_TRACE(C.c_Source);
        const double rd_Shear = cos10 * C.H + sin10 * C.V;
        const double rd_Axial = -sin10 * C.H + cos10 * C.V;
        EXPECT_NEAR(S.rd_Factored_H(i), rd_Shear, 1e-9 * std::abs(rd_Shear));
        EXPECT_NEAR(S.rd_Factored_M(i), C.M, 1e-9 * std::abs(C.M)) << "the moment is not transformed";
        EXPECT_NEAR(S.rd_Factored_V(i), rd_Axial, 1e-9 * std::abs(rd_Axial));
    }
    EXPECT_NEAR(S.rd_Factored_H(1), 22594.858126316474, 1e-6);  // 2225c + 117500s
    EXPECT_NEAR(S.rd_Factored_V(1), 115328.54378362552, 1e-6);  // -2225s + 117500c
}

// Factored axial forces set directly, the list built from them.
struct Thrust_Row {
    int i_Units;
    std::array<double, 4> V;   // factored axial force of combinations 1..n
    int n;                     // combinations
    std::array<double, 4> List;  // expected thrust levels
    int Num_Unique;
    std::array<int, 4> Index;  // expected index of each combination
    const char* c_Source;
};

// The list holds the distinct factored axial forces in ascending order: in kips for US customary
// input (5000 lbs becomes 5.0), unchanged in SI. Each combination is indexed to its level, so 40,
// -10, 25, 0 give levels -10, 0, 25, 40 and indices 4, 1, 3, 2. Values within 1e-16 of each other
// collapse onto the smallest, which becomes the level of all of them.
TEST(LRFD_Loads, ThrustListAndIndices) {
    const std::array<Thrust_Row, 6> Rows = {{
        {i_USCS, {5000.0, 3000.0, 5000.0}, 3, {3.0, 5.0}, 2, {2, 1, 2}, "lbs to kips, equal thrusts once"},
        {i_SI, {5000.0, 3000.0, 5000.0}, 3, {3000.0, 5000.0}, 2, {2, 1, 2}, "kN kept"},
        {i_SI, {40.0, -10.0, 25.0, 0.0}, 4, {-10.0, 0.0, 25.0, 40.0}, 4, {4, 1, 3, 2}, "ascending, tension first"},
        {i_SI, {7.0}, 1, {7.0}, 1, {1}, "one combination"},
        {i_SI, {0.0, 1e-16, 3.0}, 3, {0.0, 3.0}, 2, {1, 1, 2}, "1e-16 dropped as equal to 0, indexed to it"},
        {i_SI, {1e-16, -1e-16, 0.0}, 3, {-1e-16}, 1, {1, 1, 1}, "0 and 1e-16 dropped as equal to -1e-16"},
    }};
    for (const Thrust_Row& R : Rows) {
        SCOPED_TRACE(R.c_Source);
        Clear_Analysis_State();
        S.IUNITS = R.i_Units;
        S.Num_LRFD_Combinations = R.n;
        // Only the axial forces are set, since the list is built from rd_Factored_V alone.
        for (int i = 1; i <= R.n; ++i) S.rd_Factored_V(i) = R.V[static_cast<std::size_t>(i - 1)];
        Build_LRFD_Thrust_List();
        Set_LRFD_Thrust_Levels();
        // ASSERT ends the row before reading levels that a wrong count would leave unset.
        ASSERT_EQ(S.Num_Unique_LRFD_Thrusts, R.Num_Unique);
        // Set_LRFD_Thrust_Levels copies the list and its count into rd_Thrust_Level and
        // Num_Thrust_Levels.
        EXPECT_EQ(S.Num_Thrust_Levels, R.Num_Unique);
        for (int k = 1; k <= R.Num_Unique; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(S.rd_Thrust_Level(k), R.List[static_cast<std::size_t>(k - 1)]);
            EXPECT_EQ(S.rd_LRFD_Thrust_List(k), R.List[static_cast<std::size_t>(k - 1)]);
        }
        for (int i = 1; i <= R.n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(S.i_Combination_Thrust_Index(i), R.Index[static_cast<std::size_t>(i - 1)]);
        }
    }
}

// The axial forces 117500, 72000, 113500 and 75000 lbs become 117.5, 72, 113.5 and 75 kips.
// Sorted, combination 2 is level 1, combination 4 level 2, combination 3 level 3 and combination 1
// level 4.
TEST(LRFD_Loads, PreparedRunGivesLevelsInKips) {
    Set_Loads_And_Combinations(0.0);
    // The preparation of an LRFD run, in the order of the echo's tables.
    Compute_LRFD_Load_Totals();
    Compute_LRFD_Factored_Loads();
    Apply_LRFD_Batter_Transform();
    Build_LRFD_Thrust_List();
    Set_LRFD_Thrust_Levels();
    // Axial forces 117500, 72000, 113500, 75000 lbs.
    ASSERT_EQ(S.Num_Thrust_Levels, 4);
    const std::array<double, 4> Levels = {72.0, 75.0, 113.5, 117.5};
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(S.rd_Thrust_Level(k), Levels[static_cast<std::size_t>(k - 1)], 1e-9);
    const std::array<int, 4> Index = {4, 1, 3, 2};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(S.i_Combination_Thrust_Index(i), Index[static_cast<std::size_t>(i - 1)]);
}

// fn_LRFD_Factored_Load(node, combination) sums factor x nodal distributed load over the types. A
// negative factor subtracts, and a type whose factor is 0 adds nothing however large its load.
TEST(LRFD_Loads, FactoredDistributedLoadAtANode) {
    Clear_Analysis_State();
    S.rd_Node_Dist_Load_by_Type(7, DL) = 2.0;
    S.rd_Node_Dist_Load_by_Type(7, LL) = 4.0;
    S.rd_Node_Dist_Load_by_Type(7, W) = 10.0;
    S.rd_Node_Dist_Load_by_Type(8, W) = 99.0;
    S.rd_Load_Factor(DL, 3) = 1.25;
    S.rd_Load_Factor(LL, 3) = -0.5;
    S.rd_Load_Factor(W, 3) = 0.0;
    EXPECT_DOUBLE_EQ(fn_LRFD_Factored_Load(7, 3), 0.5);  // 1.25*2 - 0.5*4 + 0*10
    EXPECT_DOUBLE_EQ(fn_LRFD_Factored_Load(8, 3), 0.0);  // 0*99
}

}  // namespace
