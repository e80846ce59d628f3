// The LRFD check of the pile sections: factored capacities, fractions,
// node-by-node judgement of tapered elastic-plastic sections and the
// governing entries, on the two combinations of lrfd_check_fixture.h.
#include "analysis/lrfd_checks.h"
#include "analysis/lrfd_check_fixture.h"
#include "base/analysis_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using ketra_test::Set_Section_Nodes;
using ketra_test::Set_Two_Combinations;

// Expected fraction when a nonzero shear meets a capacity of 0; also the capacity reported for an
// elastic section, whose fraction then comes out 0.
constexpr double rd_Infinity = std::numeric_limits<double>::infinity();

// Checks the fixture as it stands. Each fraction is |developed| / factored capacity, and the
// developed value keeps its sign in its own table: for section 2 in combination 1, |-3603600| /
// 3600000 = 1.001.
TEST(LRFD_Checks, Capacities_Fractions_And_Governing_Entries) {
    Set_Two_Combinations();
    Compute_LRFD_Checks();
    // One expected entry. s is the section and L the combination, in the argument order of every S
    // table read below; c_Source is the hand calculation, shown on failure through SCOPED_TRACE.
    struct Row {
        int s, L;
        double rd_Capacity, rd_Developed, rd_Fraction;
        const char* c_Source;
    };
    const Row Moments[] = {
        {1, 1, 900000.0, 899999.1, 0.999999, "0.9 x 1e6; 899999.1 / 900000"},
        {2, 1, 3600000.0, -3603600.0, 1.001, "0.9 x 4e6; |-3603600| / 3600000"},
        {1, 2, 1800000.0, 1800000.0, 1.0, "0.9 x 2e6 at thrust level 2"},
        {2, 2, 3600000.0, 1800000.0, 0.5, "0.9 x 4e6"},
    };
    for (const Row& R : Moments) {
        SCOPED_TRACE(R.c_Source);
        EXPECT_EQ(S.i_LRFD_Mom_Check(R.s, R.L), LRFD_Check::Section_Capacity);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Capacity(R.s, R.L), R.rd_Capacity);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Developed(R.s, R.L), R.rd_Developed);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Fraction(R.s, R.L), R.rd_Fraction);
        // A whole-section moment check reports node 0, while the shear check below reports node 1;
        // the node-by-node test further down expects real node numbers instead.
        EXPECT_EQ(S.i_LRFD_Mom_Node(R.s, R.L), 0);
    }
    // Section 2 has no shear capacity: a capacity of 0, which any shear
    // exceeds infinitely.
    const Row Shears[] = {
        {1, 1, 75000.0, -60000.0, 0.8, "0.75 x 1e5; 60000 / 75000"},
        {1, 2, 75000.0, 75000.0, 1.0, "75000 / 75000"},
        {2, 1, 0.0, -5000.0, rd_Infinity, "no capacity: |-5000| / 0"},
        {2, 2, 0.0, 9000.0, rd_Infinity, "no capacity: 9000 / 0"},
    };
    for (const Row& R : Shears) {
        SCOPED_TRACE(R.c_Source);
        EXPECT_EQ(S.i_LRFD_Shear_Check(R.s, R.L), LRFD_Check::Section_Capacity);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Shear_Capacity(R.s, R.L), R.rd_Capacity);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Shear_Developed(R.s, R.L), R.rd_Developed);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Shear_Fraction(R.s, R.L), R.rd_Fraction);
        // Whole-section shear checks report node 1, including section 2, whose capacity is 0.
        EXPECT_EQ(S.i_LRFD_Shear_Node(R.s, R.L), 1);
    }
    // 1.001 of (section 2, combination 1) is the largest moment fraction, above 1.0 of (section 1,
    // combination 2).
    EXPECT_EQ(S.i_Gov_Mom_Combination, 1);
    EXPECT_EQ(S.i_Gov_Mom_Section, 2);
    // The first infinite fraction governs the shear.
    EXPECT_EQ(S.i_Gov_Shear_Combination, 1);
    EXPECT_EQ(S.i_Gov_Shear_Section, 2);
}

// A section without a shear capacity is checked against a capacity of 0:
// what it develops decides its fraction, and the first infinite fraction
// governs; a section that develops no shear either has a fraction that is
// not a number, which never governs.
TEST(LRFD_Checks, Shear_Without_A_Capacity_Fails_And_Can_Govern) {
    // One case for section 2. The shears of section 1 stay those of the fixture, with fractions
    // 0.8 and 1.0, and these govern once section 2 yields no number.
    struct Row {
        double rd_Capacity_2;             // shear capacity given to section 2 (0 or less: none)
        bool b_Tapered_2;                 // section 2 a tapered elastic-plastic section
        double V21, V22;                  // shears of section 2 in combinations 1 and 2
        double rd_Fraction_21, rd_Fraction_22;  // NaN stands for not a number
        int i_Gov_L, i_Gov_s;
        const char* c_Source;
    };
    // A comparison with NaN always fails under EXPECT_EQ, so rows marked NaN are checked with
    // std::isnan instead.
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const Row Rows[] = {
        {0.0, false, -5000.0, 9000.0, rd_Infinity, rd_Infinity, 1, 2, "none given: the first infinite fraction"},
        {-100.0, false, -5000.0, 9000.0, rd_Infinity, rd_Infinity, 1, 2,
         "a negative capacity is none: 0, not -75"},
        {0.0, false, 0.0, 9000.0, NaN, rd_Infinity, 2, 2, "0 / 0 in combination 1: combination 2 governs"},
        {0.0, false, 0.0, 0.0, NaN, NaN, 2, 1, "no shear in section 2: 1.0 of (section 1, combination 2)"},
        {0.0, true, 0.0, 9000.0, NaN, rd_Infinity, 2, 2,
         "a tapered section without a capacity is judged as a whole, at node 1"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Source);
        // Each row starts again from the fixture, so the tapered settings and shears of one row do
        // not carry into the next.
        Set_Two_Combinations();
        Section_Data& D = S.Section(2);
        if (R.b_Tapered_2) {
            D.i_Section_Type = i_Type_Elastic_Plastic;
            D.i_Elastic_Shape = i_Shape_Rectangular;
            D.b_Tapered_Section = true;
            for (int i = 3; i <= 5; ++i) S.M_Plastic(i) = 4.0e6;
        }
        // With b_Shear_Capacity_Given false, the capacity is expected to be read as none whether
        // it is 0 or -100: the checked capacity is 0, never 0.75 x -100 = -75.
        D.rd_Shear_Capacity = R.rd_Capacity_2;
        D.b_Shear_Capacity_Given = false;
        S.V_Max_Sec(2, 1) = R.V21;
        S.V_Max_Sec(2, 2) = R.V22;
        // With V22 = 9000 this puts 18000 at node 4. The expected developed shear stays 9000 at
        // node 1, so a section without a capacity is judged on its section-wide maximum even when
        // tapered.
        S.V_All(4, 2) = 2.0 * R.V22;  // a node shear that a node-by-node check would report
        Compute_LRFD_Checks();
        const double rd_Fractions[] = {R.rd_Fraction_21, R.rd_Fraction_22};
        const double rd_Shears[] = {R.V21, R.V22};
        for (int L = 1; L <= 2; ++L) {
            SCOPED_TRACE(L);
            EXPECT_EQ(S.i_LRFD_Shear_Check(2, L), LRFD_Check::Section_Capacity);
            EXPECT_EQ(S.rd_LRFD_Shear_Capacity(2, L), 0.0);
            EXPECT_EQ(S.rd_LRFD_Shear_Developed(2, L), rd_Shears[L - 1]);
            EXPECT_EQ(S.i_LRFD_Shear_Node(2, L), 1);
            const double f = S.rd_LRFD_Shear_Fraction(2, L);
            if (std::isnan(rd_Fractions[L - 1])) {
                EXPECT_TRUE(std::isnan(f)) << f;
            } else {
                EXPECT_EQ(f, rd_Fractions[L - 1]);
            }
        }
        // When section 2 develops no shear, both of its fractions are NaN. The governing entry
        // then falls to 1.0 of section 1 in combination 2, above its 0.8 in combination 1.
        EXPECT_EQ(S.i_Gov_Shear_Combination, R.i_Gov_L);
        EXPECT_EQ(S.i_Gov_Shear_Section, R.i_Gov_s);
    }
}

// An elastic section gets an infinite capacity for both checks, so even 1e12 developed divides to
// a fraction of 0 and cannot govern.
TEST(LRFD_Checks, Elastic_Section_Has_No_Capacity_And_Never_Governs) {
    Set_Two_Combinations();
    S.Section(2).i_Section_Type = i_Type_Elastic;
    // The flag is set and a capacity of 1.0 is given to show that both are ignored for an elastic
    // section: its shear fraction stays 0 instead of 1e12.
    S.Section(2).b_Shear_Capacity_Given = true;  // an elastic section has no shear check either
    S.Section(2).rd_Shear_Capacity = 1.0;
    S.M_Max_Sec(2, 1) = 1.0e12;
    S.V_Max_Sec(2, 1) = 1.0e12;
    Compute_LRFD_Checks();
    EXPECT_EQ(S.i_LRFD_Mom_Check(2, 1), LRFD_Check::Infinite_Capacity);
    EXPECT_EQ(S.rd_LRFD_Mom_Capacity(2, 1), rd_Infinity);
    EXPECT_EQ(S.rd_LRFD_Mom_Developed(2, 1), 1.0e12);
    EXPECT_EQ(S.rd_LRFD_Mom_Fraction(2, 1), 0.0);
    EXPECT_EQ(S.i_LRFD_Shear_Check(2, 1), LRFD_Check::Infinite_Capacity);
    EXPECT_EQ(S.rd_LRFD_Shear_Fraction(2, 1), 0.0);
    // The largest fraction left is 1.0 of combination 2, section 1.
    EXPECT_EQ(S.i_Gov_Mom_Combination, 2);
    EXPECT_EQ(S.i_Gov_Mom_Section, 1);
}

// The largest fraction wins. A tie keeps the entry met first: combination 1 before combination 2,
// then section 1 before section 2. In the second row, 1.0 of (2, 1) ties with 1.0 of (1, 2), and
// combination 1 wins. With all fractions at 0, nothing beats (1, 1).
TEST(LRFD_Checks, Governing_Entry_Is_The_Largest_Fraction_Ties_To_The_Earlier) {
    struct Row {
        double M11, M21, M12, M22;  // moments of (section, combination)
        int i_Gov_L, i_Gov_s;
        const char* c_Source;
    };
    // Capacities: (1, 1) 900000, (2, 1) 3600000, (1, 2) 1800000, (2, 2) 3600000.
    const Row Rows[] = {
        {899999.1, -3603600.0, 1800000.0, 1800000.0, 1, 2, "1.001 is the largest"},
        {899999.1, 3600000.0, 1800000.0, 1800000.0, 1, 2, "1.0 in combinations 1 and 2: the earlier combination"},
        {900000.0, 3600000.0, 1800000.0, 3600000.0, 1, 1, "1.0 everywhere: combination 1, section 1"},
        {450000.0, 1800000.0, 900000.0, 3600000.0, 2, 2, "0.5, 0.5, 0.5, 1.0"},
        {0.0, 0.0, 0.0, 0.0, 1, 1, "no moment anywhere: (1, 1)"},
        {0.0, 0.0, 0.0, 36.0, 2, 2, "a fraction of 1e-5 above zeros"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Source);
        Set_Two_Combinations();
        // Only the moments change from row to row; the capacities stay those listed above the
        // table, so the last row gives 36 / 3600000 = 1e-5.
        S.M_Max_Sec(1, 1) = R.M11;
        S.M_Max_Sec(2, 1) = R.M21;
        S.M_Max_Sec(1, 2) = R.M12;
        S.M_Max_Sec(2, 2) = R.M22;
        Compute_LRFD_Checks();
        EXPECT_EQ(S.i_Gov_Mom_Combination, R.i_Gov_L);
        EXPECT_EQ(S.i_Gov_Mom_Section, R.i_Gov_s);
    }
}

// With both sections elastic every fraction is 0, so both governing entries keep combination 1 and
// section 1.
TEST(LRFD_Checks, All_Sections_Elastic_Name_Combination_1_Section_1) {
    Set_Two_Combinations();
    S.Section(1).i_Section_Type = i_Type_Elastic;
    S.Section(1).b_Shear_Capacity_Given = false;
    S.Section(2).i_Section_Type = i_Type_Elastic;
    Compute_LRFD_Checks();
    EXPECT_EQ(S.i_Gov_Mom_Combination, 1);
    EXPECT_EQ(S.i_Gov_Mom_Section, 1);
    EXPECT_EQ(S.i_Gov_Shear_Combination, 1);
    EXPECT_EQ(S.i_Gov_Shear_Section, 1);
}

TEST(LRFD_Checks, A_Fraction_That_Is_Not_A_Number_Neither_Governs_Nor_Hides_A_Failure) {
    // Capacity 0 with no moment developed: 0 / 0.
    Set_Two_Combinations();
    // A zero Mn_Table entry brings the expected moment capacity of entry (1, 1) to 0, and with no
    // moment developed the fraction is 0 / 0.
    S.Mn_Table(1, 1) = 0.0;
    S.M_Max_Sec(1, 1) = 0.0;
    Compute_LRFD_Checks();
    EXPECT_TRUE(std::isnan(S.rd_LRFD_Mom_Fraction(1, 1)));
    EXPECT_EQ(S.i_Gov_Mom_Combination, 1);  // 1.001 of section 2 still governs
    EXPECT_EQ(S.i_Gov_Mom_Section, 2);

    // Elsewhere, it does not displace entry (1, 1) of fraction 0.
    Set_Two_Combinations();
    S.M_Max_Sec(1, 1) = 0.0;
    S.M_Max_Sec(2, 1) = 0.0;
    S.M_Max_Sec(1, 2) = 0.0;
    S.M_Max_Sec(2, 2) = 0.0;
    // All four moments are 0, so every other fraction is 0. The NaN of entry (2, 2), met last,
    // must not replace the first entry.
    S.Mn_Table(2, 2) = 0.0;
    Compute_LRFD_Checks();
    EXPECT_TRUE(std::isnan(S.rd_LRFD_Mom_Fraction(2, 2)));
    EXPECT_EQ(S.i_Gov_Mom_Combination, 1);
    EXPECT_EQ(S.i_Gov_Mom_Section, 1);
}

// Moment capacity of a non-tapered elastic-plastic section is 0.9 x the plastic moment at the node
// of its largest moment. With no moment it uses the first node; with an empty node range (first
// node 6 after last node 5) it uses the section top. H-piles take 0.9 x Mn_Table(2, 1) whatever
// the node.
TEST(LRFD_Checks, Elastic_Plastic_Moment_Capacity_By_Shape_And_Node) {
    struct Row {
        int i_Shape;
        int i_Node_Of_Max;      // i_Node_M_Max_Sec(2, 1)
        int i_First, i_Last;    // node range of section 2
        double rd_Capacity;
        const char* c_Source;
    };
    // M_Plastic at nodes 3, 4, 5: 2e6, 1.5e6, 1e6; Mp at the top 2.5e6;
    // Mn_Table(2, 1) 4e6; phi_f 0.9.
    const Row Rows[] = {
        {i_Shape_Circular, 4, 3, 5, 1350000.0, "0.9 x M_Plastic(4) at the node of the largest moment"},
        {i_Shape_Rectangular, 5, 3, 5, 900000.0, "0.9 x M_Plastic(5)"},
        {i_Shape_Pipe, 0, 3, 5, 1800000.0, "no moment: 0.9 x M_Plastic of the first node, 3"},
        {i_Shape_Embedded_Pole, 0, 6, 5, 2250000.0, "no node in the section: 0.9 x Mp at its top"},
        {i_Shape_H_Strong_Axis, 4, 3, 5, 3600000.0, "H-pile: 0.9 x Mn"},
        {i_Shape_H_Weak_Axis, 0, 3, 5, 3600000.0, "H-pile: 0.9 x Mn"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Source);
        Set_Two_Combinations();
        Section_Data& D = S.Section(2);
        D.i_Section_Type = i_Type_Elastic_Plastic;
        D.i_Elastic_Shape = R.i_Shape;
        D.rd_Plastic_Moment_Top = 2.5e6;
        S.M_Plastic(3) = 2.0e6;
        S.M_Plastic(4) = 1.5e6;
        S.M_Plastic(5) = 1.0e6;
        S.i_First_Node_of_Section(2) = R.i_First;
        S.i_Last_Node_of_Section(2) = R.i_Last;
        S.i_Node_M_Max_Sec(2, 1) = R.i_Node_Of_Max;
        // A row with node 0 stands for no moment, so the section-wide maximum is zeroed to match.
        if (R.i_Node_Of_Max == 0) S.M_Max_Sec(2, 1) = 0.0;
        Compute_LRFD_Checks();
        EXPECT_EQ(S.i_LRFD_Mom_Check(2, 1), LRFD_Check::Section_Capacity);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Capacity(2, 1), R.rd_Capacity);
        EXPECT_EQ(S.i_LRFD_Mom_Node(2, 1), 0);
    }
}

// Section 2 of the fixture as a tapered elastic-plastic rectangle with
// plastic moments 2e6, 1.5e6, 1e6 and shear capacities 50000, 40000, 30000
// at nodes 3, 4, 5.
void Set_Tapered_Section_2() {
    Set_Two_Combinations();
    Section_Data& D = S.Section(2);
    D.i_Section_Type = i_Type_Elastic_Plastic;
    D.i_Elastic_Shape = i_Shape_Rectangular;
    D.b_Tapered_Section = true;
    // A whole-section shear check of this section uses the given 50000: 0.75 x 50000 = 37500, as
    // the test of a section without nodes expects.
    D.b_Shear_Capacity_Given = true;
    D.rd_Shear_Capacity = 50000.0;
    D.rd_Plastic_Moment_Top = 2.0e6;
    const double Mp[] = {2.0e6, 1.5e6, 1.0e6};
    const double Vp[] = {50000.0, 40000.0, 30000.0};
    for (int i = 3; i <= 5; ++i) {
        S.M_Plastic(i) = Mp[i - 3];
        // M_Plastic2 holds the node shear capacities, factored by 0.75 to 37500, 30000 and 22500.
        S.M_Plastic2(i) = Vp[i - 3];
    }
}

// Each node's ratio is |M_All| or |V_All| over that node's factored capacity. The entry takes the
// node with the largest ratio, with its capacity and its signed value. In the first row the moment
// ratios 0.5, 0.8, 0.5 pick node 4, with -1080000 over 1350000; the shear ratios 0.2667, 0.5,
// 0.6667 pick node 5.
TEST(LRFD_Checks, Tapered_Section_Is_Judged_Node_By_Node) {
    struct Row {
        double M3, M4, M5;          // M_All of nodes 3..5 in combination 1
        double V3, V4, V5;          // V_All
        int i_Mom_Node;
        double rd_Mom_Capacity, rd_Mom_Developed, rd_Mom_Fraction;
        int i_Shear_Node;
        double rd_Shear_Capacity, rd_Shear_Developed, rd_Shear_Fraction;
        const char* c_Source;
    };
    // Factored capacities (phi_f 0.9, phi_v 0.75): moment 1.8e6, 1.35e6, 0.9e6;
    // shear 37500, 30000, 22500.
    const Row Rows[] = {
        {0.9e6, -1.08e6, 0.45e6, 10000.0, -15000.0, 15000.0,  //
         4, 1350000.0, -1080000.0, 0.8, 5, 22500.0, 15000.0, 15000.0 / 22500.0,
         "r = 0.5, -0.8, 0.5 and 0.2667, -0.5, 0.6667"},
        {0.9e6, 0.675e6, -0.45e6, 15000.0, 12000.0, -9000.0,  //
         3, 1800000.0, 900000.0, 0.5, 3, 37500.0, 15000.0, 0.4,
         "equal ratios 0.5 and 0.4: the first node"},
        {0.0, 0.0, 0.0, 0.0, 0.0, 0.0,  //
         3, 1800000.0, 0.0, 0.0, 3, 37500.0, 0.0, 0.0, "nothing developed: the first node"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Source);
        Set_Tapered_Section_2();
        const double M[] = {R.M3, R.M4, R.M5};
        const double V[] = {R.V3, R.V4, R.V5};
        for (int i = 3; i <= 5; ++i) {
            S.M_All(i, 1) = M[i - 3];
            S.V_All(i, 1) = V[i - 3];
        }
        Compute_LRFD_Checks();
        EXPECT_EQ(S.i_LRFD_Mom_Check(2, 1), LRFD_Check::Node_By_Node);
        EXPECT_EQ(S.i_LRFD_Mom_Node(2, 1), R.i_Mom_Node);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Capacity(2, 1), R.rd_Mom_Capacity);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Developed(2, 1), R.rd_Mom_Developed);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Fraction(2, 1), R.rd_Mom_Fraction);
        EXPECT_EQ(S.i_LRFD_Shear_Check(2, 1), LRFD_Check::Node_By_Node);
        EXPECT_EQ(S.i_LRFD_Shear_Node(2, 1), R.i_Shear_Node);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Shear_Capacity(2, 1), R.rd_Shear_Capacity);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Shear_Developed(2, 1), R.rd_Shear_Developed);
        EXPECT_DOUBLE_EQ(S.rd_LRFD_Shear_Fraction(2, 1), R.rd_Shear_Fraction);
    }
}

TEST(LRFD_Checks, A_Node_Ratio_That_Is_Not_A_Number_Does_Not_Block_The_Others) {
    // Node 3 has no plastic moment and no moment: 0 / 0.
    Set_Tapered_Section_2();
    S.M_Plastic(3) = 0.0;
    S.M_All(3, 1) = 0.0;
    S.M_All(4, 1) = 0.27e6;  // 0.2
    S.M_All(5, 1) = 0.45e6;  // 0.5
    Compute_LRFD_Checks();
    // Node 3 gives 0 / 0 = NaN, yet node 5 at 0.5 is still chosen over node 4 at 0.2, so a NaN met
    // first does not hold the maximum.
    EXPECT_EQ(S.i_LRFD_Mom_Node(2, 1), 5);
    EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Fraction(2, 1), 0.5);
}

TEST(LRFD_Checks, Tapered_Section_Without_Nodes_Develops_Nothing) {
    Set_Tapered_Section_2();
    Set_Section_Nodes(1, 1, 5);
    // The first node comes after the last, so no node lies in the section. Nothing is developed
    // and both fractions are 0, while the capacities fall back to the top plastic moment and the
    // given shear capacity.
    S.i_First_Node_of_Section(2) = 6;
    S.i_Last_Node_of_Section(2) = 5;
    Compute_LRFD_Checks();
    EXPECT_EQ(S.i_LRFD_Mom_Node(2, 1), 0);
    EXPECT_DOUBLE_EQ(S.rd_LRFD_Mom_Capacity(2, 1), 1800000.0);  // 0.9 x Mp at the top
    EXPECT_EQ(S.rd_LRFD_Mom_Fraction(2, 1), 0.0);
    EXPECT_EQ(S.i_LRFD_Shear_Node(2, 1), 1);
    EXPECT_DOUBLE_EQ(S.rd_LRFD_Shear_Capacity(2, 1), 37500.0);  // 0.75 x 50000
    EXPECT_EQ(S.rd_LRFD_Shear_Fraction(2, 1), 0.0);
}

// The first call picks node 4 for both checks (1e6 / 1.35e6 and 1e4 / 30000). Later calls must
// keep neither those nodes nor the entries of a section no longer counted.
TEST(LRFD_Checks, Every_Call_Starts_From_Cleared_Tables) {
    Set_Tapered_Section_2();
    S.M_All(4, 1) = 1.0e6;
    S.V_All(4, 1) = 1.0e4;
    Compute_LRFD_Checks();
    ASSERT_EQ(S.i_LRFD_Mom_Node(2, 1), 4);
    ASSERT_EQ(S.i_LRFD_Shear_Node(2, 1), 4);
    // The same state without the taper, or with one section fewer: no node
    // and no entry of the earlier call is left.
    S.Section(2).b_Tapered_Section = false;
    Compute_LRFD_Checks();
    EXPECT_EQ(S.i_LRFD_Mom_Node(2, 1), 0);
    EXPECT_EQ(S.i_LRFD_Shear_Node(2, 1), 1);
    // With one section left, the entries of section 2 are expected to be Not_Checked, with zero
    // capacity and zero developed value.
    S.Num_Sections = 1;
    Compute_LRFD_Checks();
    EXPECT_EQ(S.i_LRFD_Mom_Check(2, 1), LRFD_Check::Not_Checked);
    EXPECT_EQ(S.rd_LRFD_Mom_Capacity(2, 1), 0.0);
    EXPECT_EQ(S.rd_LRFD_Mom_Developed(2, 1), 0.0);
}

}  // namespace
