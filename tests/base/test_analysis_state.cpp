// The clearing of the shared state: whatever a run wrote, large tables and
// small fields, the state is zero bytes afterwards, and the large tables
// remember the rows that were used.
#include "base/analysis_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

bool fn_State_Is_Zero() {
    const auto Zero = std::make_unique<Analysis_State>();
    std::memset(static_cast<void*>(Zero.get()), 0, sizeof(Analysis_State));
    return std::memcmp(static_cast<const void*>(&S), static_cast<const void*>(Zero.get()), sizeof S) == 0;
}

// Writes made before the first clearing in a process are cleared as well:
// under ctest each test runs in a process of its own, so this clearing is
// the first one, which gives the state's pages back to the system; the
// second one finds and clears the written blocks.
TEST(Analysis_State, WritesBeforeTheFirstClearingAreCleared) {
    for (const char* c_Which : {"first clearing of the process (under ctest)", "a later clearing"}) {
        SCOPED_TRACE(c_Which);
        S.IERR = 217;
        S.c_Decimal_Mode = "COMMA";
        S.Section(1).rd_Diameter = 24.0;
        S.Y_All(101, 10) = 1.0;
        S.i_Warning_Count(Max_Warning_Number) = 3;
        S.EI_Table(Max_Sections, Max_Mphi_Levels)(Max_Mphi_Points) = 3.0;
        Clear_Analysis_State();
        EXPECT_TRUE(fn_State_Is_Zero());
        EXPECT_EQ(S.Section.Used(), 0);
        EXPECT_EQ(S.Y_All.Used_Columns(), 0);
    }
}

TEST(Analysis_State, ClearingLeavesEveryByteZero) {
    struct Row {
        const char* c_What;
        void (*Write)();
    };
    const Row rows[] = {
        {"nothing written", [] {}},
        {"a scalar and a text", [] {
             S.IERR = 217;
             S.c_Decimal_Mode = "COMMA";
         }},
        {"the last section record, its last user curve point",
         [] { S.Section(Max_Sections).rd_User_Phi(Max_User_Curve_Points, Max_User_Thrusts) = 1.5; }},
        {"fields of a section record before, between and after its user curves", [] {
             S.Section(2).i_Section_Type = 13;
             S.Section(2).Num_User_MEI_Points(1) = 3;
             S.Section(2).rd_User_M(3, 1) = 7.0;
             S.Section(2).rd_User_EI(1, 2) = 8.0;
             S.Section(2).rd_Sect_Tensile_Capacity = -9.0;
         }},
        {"the first and the last moment-curvature curve", [] {
             S.M_Table(1, 1)(1) = 2.0;
             S.EI_Table(Max_Sections, Max_Mphi_Levels)(Max_Mphi_Points) = 3.0;
         }},
        {"the last point of the section in process", [] {
             S.rd_Curvature(Max_Mphi_Points, Max_Mphi_Levels) = 4.0;
             S.c_Point_Flags(Max_Mphi_Points, 1)[2] = 'Y';
         }},
        {"the results of the last node in the last case",
         [] { S.EI_All(Max_Nodes, Max_Load_Cases) = 5.0; }},
        {"a whole table filled", [] { S.Phi_Table.Fill(Table<double, Max_Mphi_Points>{}); }},
        {"the warning counts and the last node table entry", [] {
             S.i_Warning_Count(Max_Warning_Number) = 3;
             S.Y(Max_Nodes - 1) = 6.0;
         }},
    };
    for (const Row& R : rows) {
        SCOPED_TRACE(R.c_What);
        Clear_Analysis_State();
        R.Write();
        Clear_Analysis_State();
        EXPECT_TRUE(fn_State_Is_Zero());
        EXPECT_EQ(S.Section.Used(), 0);
        EXPECT_EQ(S.Phi_Table.Used_Rows(), 0);
        EXPECT_EQ(S.EI_All.Used_Columns(), 0);
    }
}

TEST(Analysis_State, ExtentTablesRememberTheHighestRowReached) {
    Clear_Analysis_State();
    EXPECT_EQ(S.Section.Used(), 0);
    S.Section(3).rd_Diameter = 1.0;
    S.Section(2).rd_Diameter = 1.0;
    EXPECT_EQ(S.Section.Used(), 3);
    // The per-case results count their cases (columns).
    S.Y_All(101, 10) = 1.0;
    S.Y_All(505, 7) = 1.0;
    EXPECT_EQ(S.Y_All.Used_Columns(), 10);
    EXPECT_EQ(S.M_All.Used_Columns(), 0);
    // Reading through the constant state counts nothing.
    const Analysis_State& C = S;
    EXPECT_EQ(C.M_All(505, 100), 0.0);
    EXPECT_EQ(S.M_All.Used_Columns(), 0);
    S.c_Point_Flags.Fill({'C', 'T', 'Y'});
    EXPECT_EQ(S.c_Point_Flags.Used_Rows(), Max_Mphi_Points);
    Clear_Analysis_State();
    EXPECT_TRUE(fn_State_Is_Zero());
}

}  // namespace
