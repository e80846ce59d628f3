// The small sections of the input data file (TITLE, AXIAL THRUST LOADS, TIP
// SHEAR, PILE BATTER AND SLOPE, GROUP EFFECT FACTORS, LRFD LOADS, LRFD
// FACTORS AND CASES) read field by field from hand-written fixtures, and the
// thrust levels built from the axial loads.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_reader.h"
#include "input/thrust_levels.h"

#include "support/reader_harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using ketra_test::fn_Block;
using ketra_test::fn_Contains;
using ketra_test::fn_Read_Input;
using ketra_test::Read_Outcome;

namespace {

std::string fn_Options(std::string_view c_Extra = "", std::string_view c_Units = "Units USCS") {
    return "OPTIONS\n" + std::string(c_Units) +
           "\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
           "ConvergenceTolerance\n1.0E-5\n" +
           std::string(c_Extra) + "END OPTIONS\n";
}

// ---------------------------------------------------------------------------
// TITLE

TEST(Small_Sections, TitleKeepsFiveWholeLines) {
    // A 300-character title line: each title slot holds 256 characters, so the fourth title must
    // come back as exactly 256 'x' and the remaining 44 are dropped.
    const std::string c_Long(300, 'x');
    // TITLE comes before OPTIONS here. The five lines after the keyword are taken whole as the
    // title: commas and digits are not parsed, the blank third line counts as a line, and the
    // trailing blanks of the fifth are kept. OPTIONS is then read as the next keyword.
    const auto R = fn_Read_Input("TITLE\nPile P-7, pier 3\n  indented, with commas, 1 2 3\n\n" + c_Long +
                                 "\nlast line   \n" + fn_Options() + "END\n");
    ASSERT_EQ(R.i_Status, 0);
    // Padded returns the whole 256-character slot: the 16 characters of "Pile P-7, pier 3"
    // followed by 240 blanks.
    EXPECT_EQ(S.c_Problem_Title(1).Padded(), "Pile P-7, pier 3" + std::string(256 - 16, ' '));
    // Trimmed drops only trailing blanks, so the two leading spaces of the input line stay.
    EXPECT_EQ(S.c_Problem_Title(2).Trimmed(), "  indented, with commas, 1 2 3");
    EXPECT_TRUE(S.c_Problem_Title(3).Is_Blank());
    // View returns the stored slot unchanged, which shows that the 300-character line was cut at
    // the slot width.
    EXPECT_EQ(S.c_Problem_Title(4).View(), std::string(256, 'x'));
    EXPECT_EQ(S.c_Problem_Title(5).Trimmed(), "last line");
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading title data\r\n"));
}

// ---------------------------------------------------------------------------
// AXIAL THRUST LOADS and the thrust levels

TEST(Small_Sections, AxialThrustsAreSortedIntoTheAxialLoads) {
    // The thrusts are given in the order 500, 100, 300 and are stored ascending as 100, 300, 500.
    // The load numbers in the first column do not fix the storage order.
    const auto R = fn_Read_Input(fn_Options() + "AXIAL THRUST LOADS\n3\n1 500.0\n2 100.0\n3 300.0\nEND\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_Load_Cases, 3);
    EXPECT_EQ(S.rd_Load_Axial(1), 100.0);
    EXPECT_EQ(S.rd_Load_Axial(2), 300.0);
    EXPECT_EQ(S.rd_Load_Axial(3), 500.0);
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading axial thrust force data for EI-only computations\r\n"));
}

// A count of 0 leaves Num_Load_Cases at 1, and the reader writes its progress message only when it
// has thrust lines to read.
TEST(Small_Sections, NoAxialThrustKeepsOneCaseAndReadsNoFurtherLine) {
    // "END" directly follows the count, so a reader that took a thrust line after a zero count
    // would swallow the END keyword.
    const auto R = fn_Read_Input(fn_Options() + "AXIAL THRUST LOADS\n0\nEND\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_Load_Cases, 1);
    EXPECT_FALSE(fn_Contains(R.c_Messages, "Reading axial thrust force data"));
}

// Thrust levels from the axial loads: kips in US customary runs, kN in SI
// runs, sorted, without repeats.
TEST(Thrust_Levels, BuiltFromTheAxialLoads) {
    // One table row: the unit system passed as IUNITS, the axial loads as stored, the levels
    // expected from them, and a label for the trace.
    struct Case {
        int i_Units;
        std::vector<double> axial;
        std::vector<double> levels;
        std::string_view c_Why;
    };
    // With IUNITS 1 the loads are divided by 1000 (500 lb gives 0.5 kip) before sorting. With
    // IUNITS 2 they are kept as given. A repeated value gives one level, wherever the repeats
    // appear. An empty load list gives no levels.
    const Case cases[] = {
        {1, {500.0, 100.0, 300.0}, {0.1, 0.3, 0.5}, "pounds to kips, sorted"},
        {2, {100.0, 100.0, 200.0}, {100.0, 200.0}, "a repeated thrust is kept once"},
        {2, {200.0, 100.0, 200.0, 100.0}, {100.0, 200.0}, "repeats anywhere"},
        {2, {-50.0}, {-50.0}, "a single thrust"},
        {1, {}, {}, "no case"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        // S is shared global state, so each row starts from a cleared state and sets only the
        // fields that Build_Thrust_Levels reads.
        Clear_Analysis_State();
        S.Num_Sections = 1;
        S.IUNITS = C.i_Units;
        S.Num_Load_Cases = static_cast<int>(C.axial.size());
        for (std::size_t k = 0; k < C.axial.size(); ++k) S.rd_Load_Axial(static_cast<int>(k) + 1) = C.axial[k];
        // Every level slot is first set to 9.0. A slot that is still 9.0 afterwards would show
        // that the builder left it alone, so the loop after the levels checks that it clears every
        // slot past the count.
        S.rd_Thrust_Level.Fill(9.0);
        Build_Thrust_Levels();
        ASSERT_EQ(S.Num_Thrust_Levels, static_cast<int>(C.levels.size()));
        for (std::size_t k = 0; k < C.levels.size(); ++k) {
            EXPECT_DOUBLE_EQ(S.rd_Thrust_Level(static_cast<int>(k) + 1), C.levels[k]);
        }
        // Every slot from one past the built levels up to Max_Thrust_Levels must read 0.
        for (int l = static_cast<int>(C.levels.size()) + 1; l <= Max_Thrust_Levels; ++l) {
            EXPECT_EQ(S.rd_Thrust_Level(l), 0.0);
        }
    }
}

// With "ComputeInteraction YES" the levels come from the input thrusts (the
// report says so), also in an LRFD run; a plain LRFD run takes them from the
// factored loads later, and a run without sections has none.
TEST(Thrust_Levels, WhenTheyAreBuilt) {
    // Each row sets the two run switches and the number of sections, and states whether levels are
    // expected from the two input thrusts.
    struct Case {
        bool b_Interaction, b_LRFD;
        int i_Sections;
        bool b_Built;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {false, false, 1, true, "conventional run"},
        {true, false, 1, true, "interaction: from the input thrusts"},
        {true, true, 1, true, "interaction in an LRFD run"},
        {false, true, 1, false, "LRFD: from the factored loads, later"},
        {false, false, 0, false, "no sections"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Clear_Analysis_State();
        S.b_ComputeInteraction = C.b_Interaction;
        S.b_UseLRFD = C.b_LRFD;
        S.Num_Sections = C.i_Sections;
        // SI units keep the thrusts unconverted, so when levels are built the lowest is 100.0,
        // taken from the second load after sorting.
        S.IUNITS = 2;
        S.Num_Load_Cases = 2;
        S.rd_Load_Axial(1) = 300.0;
        S.rd_Load_Axial(2) = 100.0;
        Build_Thrust_Levels();
        // Built: 2 levels, with 100.0 first. Not built: no levels, and the first slot stays at its
        // cleared 0.
        EXPECT_EQ(S.Num_Thrust_Levels, C.b_Built ? 2 : 0);
        EXPECT_EQ(S.rd_Thrust_Level(1), C.b_Built ? 100.0 : 0.0);
    }
}

// The whole road of an interaction run's thrusts, from the file to the levels.
TEST(Thrust_Levels, InteractionRunTakesTheThrustsOfTheFile) {
    // Two thrusts of 2000 and 1000 lb in a US customary interaction run. The file has no SECTIONS
    // block.
    const auto R = fn_Read_Input(
        "OPTIONS\nUnits USCS\nComputeEIOnly YES\nComputeInteraction YES\nACI318\nEND OPTIONS\n"
        "AXIAL THRUST LOADS\n2\n1 2000.0\n2 1000.0\nEND\n");
    ASSERT_EQ(R.i_Status, 0);
    // The sections reader is not part of this fixture: give the pile a section.
    S.Num_Sections = 1;
    // The thrusts are sorted and converted to kips: 1000 lb becomes the first level of 1.0, and
    // 2000 lb the second of 2.0.
    Build_Thrust_Levels();
    EXPECT_EQ(S.Num_Thrust_Levels, 2);
    EXPECT_EQ(S.rd_Thrust_Level(1), 1.0);
    EXPECT_EQ(S.rd_Thrust_Level(2), 2.0);
}

// ---------------------------------------------------------------------------
// TIP SHEAR, PILE BATTER AND SLOPE, GROUP EFFECT FACTORS

TEST(Small_Sections, TipShearCurve) {
    // Each point line gives its number, the tip displacement and the tip shear. Point 2 reads 0.1
    // and 500.0, and is stored at index 2.
    auto R = fn_Read_Input(fn_Options() + "TIP SHEAR\n3\n1 0.0 0.0\n2 0.1 500.0\n3 1.0 800.0\nEND\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_Tip_Shear_Points, 3);
    EXPECT_EQ(S.rd_Tip_Displacement(2), 0.1);
    EXPECT_EQ(S.rd_Tip_Shear(2), 500.0);
    EXPECT_EQ(S.rd_Tip_Displacement(3), 1.0);
    EXPECT_EQ(S.rd_Tip_Shear(3), 800.0);
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading tip shear data\r\n"));

    // A count of 0 stores no points, reads no further line and writes no progress message.
    R = fn_Read_Input(fn_Options() + "TIP SHEAR\n0\nEND\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_Tip_Shear_Points, 0);
    EXPECT_FALSE(fn_Contains(R.c_Messages, "Reading tip shear data"));

    // 50 points is the capacity of the tip shear table; a count of 51 is refused with stop code
    // 174 in the count test.
    std::string c_Fifty;
    for (int j = 1; j <= 50; ++j) c_Fifty += std::to_string(j) + " " + std::to_string(j) + ".0 1.0\n";
    R = fn_Read_Input(fn_Options() + "TIP SHEAR\n50\n" + c_Fifty + "END\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.rd_Tip_Displacement(50), 50.0);
}

// The ground slope of 10.0 and the batter of 4 are given in degrees and stored in radians:
// 10·π/180 ≈ 0.17453 and 4·π/180 ≈ 0.069813. Their difference, 6° ≈ 0.10472, is stored as well.
TEST(Small_Sections, PileBatterAndGroundSlopeInRadians) {
    const auto R = fn_Read_Input("PILE BATTER AND SLOPE\n10.0\n4\n" + fn_Options() + "END\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.rd_Ground_Slope, 0.17453292519943295);
    EXPECT_EQ(S.rd_Pile_Batter, 0.06981317007977318);
    EXPECT_EQ(S.rd_Slope_Minus_Batter, 0.10471975511965977);
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading pile batter and ground slope angles\r\n"));
}

// The result of the GROUP EFFECT FACTORS section depends on the UsePYModifiers switch in OPTIONS.
TEST(Small_Sections, GroupEffectFactorsOnlyUnderTheirSwitch) {
    // Switch off: the count is kept, and the next line is an unrecognized keyword line.
    auto R = fn_Read_Input(fn_Options() + "GROUP EFFECT FACTORS\n2\n1 0.0 0.8 1.0\n2 10.0 0.6 1.2\nEND\n");
    EXPECT_EQ(R.i_Status, 199);
    EXPECT_EQ(S.Num_PY_Modifier_Points, 2);
    EXPECT_EQ(S.X_PY_Modifier_bph(1), 0.0);
    // The unrecognized line is echoed padded with blanks to 256 characters, followed by CRLF.
    std::string c_Shown = "1 0.0 0.8 1.0";
    c_Shown.resize(256, ' ');
    EXPECT_TRUE(fn_Contains(R.c_Report, c_Shown + "\r\n"));

    // 80 points, each of the form (j, j.0, 0.5, 2.0), fill the table to its capacity when the
    // switch is on. A count of 81 is refused in the count test.
    std::string c_Eighty;
    for (int j = 1; j <= 80; ++j) c_Eighty += std::to_string(j) + " " + std::to_string(j) + ".0 0.5 2.0\n";
    R = fn_Read_Input(fn_Options("UsePYModifiers YES\n") + "GROUP EFFECT FACTORS\n80\n" + c_Eighty + "END\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_PY_Modifier_Points, 80);
    EXPECT_EQ(S.X_PY_Modifier_bph(80), 80.0);
    EXPECT_EQ(S.rd_P_Multiplier(80), 0.5);
    EXPECT_EQ(S.rd_Y_Multiplier(80), 2.0);
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading p-y multiplier data\r\n"));
}

// Each count is one above the capacity of its table: 51 tip shear points, 81 multiplier points,
// 101 thrusts. Each gives its own status, and the abbreviated keyword GROUPEFF reaches the same
// reader.
TEST(Small_Sections, CountsAboveTheirTablesAreRefused) {
    struct Case {
        std::string c_Body;
        int i_Status;
        std::string_view c_Problem;
    };
    const Case cases[] = {
        {fn_Options() + "TIP SHEAR\n51\nEND\n", 174,
         "Problem:  The TIP SHEAR section gives 51 points of the tip shear curve on line 14."},
        {fn_Options("UsePYModifiers NO\n") + "GROUPEFF\n81\nEND\n", 169,
         "Problem:  The GROUP EFFECT FACTORS section gives 81 points of p- and y-multipliers"},
        {fn_Options() + "AXIAL THRUST LOADS\n101\nEND\n", 177,
         "Problem:  The AXIAL THRUST LOADS section gives 101 axial thrusts on line 14."},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Problem);
        const auto R = fn_Read_Input(C.c_Body);
        EXPECT_EQ(R.i_Status, C.i_Status);
        // The problem line goes to both the report and the runtime message file, each followed by
        // CRLF.
        EXPECT_TRUE(fn_Contains(R.c_Report, std::string(C.c_Problem) + "\r\n")) << R.c_Report;
        EXPECT_TRUE(fn_Contains(R.c_Messages, std::string(C.c_Problem) + "\r\n"));
    }
}

// ---------------------------------------------------------------------------
// LRFD LOADS

TEST(LRFD_Loads, LoadsAndTheirProfiles) {
    // Each load line gives the number, the type, H, M, V and the count of profile points. Load 2's
    // two profile lines come right after its own load line and before load 3's line.
    const auto R = fn_Read_Input(fn_Options() +
                                 "LRFD LOADS\n3\n"
                                 "1 1 1000.0 2000.0 30000.0 0\n"
                                 "2 2 500.0 0.0 0.0 2\n"
                                 "1 0.0 10.0\n"
                                 "2 20.0 5.0\n"
                                 "3 13 0.0 -100.0 0.0 0\n"
                                 "END\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_LRFD_Loads, 3);
    EXPECT_EQ(S.i_LRFD_Load_Type(1), 1);
    EXPECT_EQ(S.rd_LRFD_H(1), 1000.0);
    EXPECT_EQ(S.rd_LRFD_M(1), 2000.0);
    EXPECT_EQ(S.rd_LRFD_V(1), 30000.0);
    EXPECT_EQ(S.Num_LRFD_Dist_Points(1), 0);
    EXPECT_EQ(S.Num_LRFD_Dist_Points(2), 2);
    EXPECT_EQ(S.X_LRFD_Dist_bph(2, 2), 20.0);  // feet: converted where it is used
    EXPECT_EQ(S.rd_LRFD_Dist_Load(2, 2), 5.0);
    EXPECT_EQ(S.i_LRFD_Load_Type(3), 13);
    EXPECT_EQ(S.rd_LRFD_M(3), -100.0);
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading LRFD unfactored load data\r\n"));
}

// The load type is not tested: a code outside 1..13 is stored as read, with
// the rest of its line and its profile.
TEST(LRFD_Loads, LoadTypeOutsideTheTypesIsReadAsGiven) {
    // Load types outside 1..13: 0, 14 and a negative code.
    struct Case {
        int i_Type;
        const char* c_Why;
    };
    const Case cases[] = {{0, "type 0"}, {14, "type 14"}, {-3, "a negative type"}};
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const std::string t = std::to_string(C.i_Type);
        // Load 1 carries the odd type and a two-point profile; load 2 follows with type 1. Reading
        // load 2 correctly shows that the reader stays in step after an unchecked type.
        const auto R = fn_Read_Input(fn_Options() + "LRFD LOADS\n2\n1 " + t + " 10.0 20.0 30.0 2\n1 0.0 1.0\n2 5.0 2.0\n" +
                                     "2 1 40.0 0.0 0.0 0\nEND\n");
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.Num_LRFD_Loads, 2);
        EXPECT_EQ(S.i_LRFD_Load_Type(1), C.i_Type);
        EXPECT_EQ(S.rd_LRFD_H(1), 10.0);
        EXPECT_EQ(S.rd_LRFD_M(1), 20.0);
        EXPECT_EQ(S.rd_LRFD_V(1), 30.0);
        EXPECT_EQ(S.Num_LRFD_Dist_Points(1), 2);
        // The profile tables are indexed as (point, load), so (2, 1) is the second point of load
        // 1.
        EXPECT_EQ(S.X_LRFD_Dist_bph(2, 1), 5.0);
        EXPECT_EQ(S.rd_LRFD_Dist_Load(2, 1), 2.0);
        EXPECT_EQ(S.i_LRFD_Load_Type(2), 1);
        EXPECT_EQ(S.rd_LRFD_H(2), 40.0);
    }
}

// Each point k is (k, k.0, 2.0); 50 is the largest profile count the reader accepts.
TEST(LRFD_Loads, ProfileOfFiftyPointsIsTheCapacity) {
    std::string c_Points;
    for (int k = 1; k <= 50; ++k) c_Points += std::to_string(k) + " " + std::to_string(k) + ".0 2.0\n";
    const auto R = fn_Read_Input(fn_Options() + "LRFD LOADS\n1\n1 1 0.0 0.0 0.0 50\n" + c_Points + "END\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_LRFD_Dist_Points(1), 50);
    EXPECT_EQ(S.X_LRFD_Dist_bph(50, 1), 50.0);
}

// Blocks of the LRFD readers: the output report file only.
TEST(LRFD_Loads, ErrorBlocks) {
    // Each row gives the lines after the keyword, the expected status, the exact error block as
    // built by fn_Block, and a label. The status is 100 plus the error number of the block.
    struct Case {
        std::string c_Lines;
        int i_Status;
        std::string c_Block;
        std::string_view c_Why;
    };
    // The load count must lie in 1..100 (error 98). Loads must come in order (97). A profile needs
    // 0 or 2..50 points, so 1, 51 and -2 are refused (95). Profile points must come in order (96).
    const Case cases[] = {
        {"0\n", 198,
         fn_Block({"", "", "***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is 0",
                   "This is outside of the valid range to 1 to 100", "", ""}),
         "no load"},
        {"101\n", 198,
         fn_Block({"", "", "***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is 101",
                   "This is outside of the valid range to 1 to 100", "", ""}),
         "101 loads"},
        {"2\n2 1 0.0 0.0 0.0 0\n", 197,
         fn_Block({"", "", "***** Input Data Error No. 97 *****", "",
                   "Input appears to be out-of-order for LRFD loading", "",
                   "Input load number is 2 and the expected load number is 1", "", ""}),
         "load 2 where 1 is expected"},
        {"1\n1 1 0.0 0.0 0.0 1\n", 195,
         fn_Block({"", "", "***** Input Data Error No. 95 *****", "",
                   "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 "
                   "to 50.",
                   "", "The input number of distributed load points is 1", "", ""}),
         "one point"},
        {"2\n1 1 0.0 0.0 0.0 0\n2 1 0.0 0.0 0.0 51\n", 195,
         fn_Block({"", "", "***** Input Data Error No. 95 *****", "",
                   "Number of distributed load points for LRFD load number 2 is outside of the valid range of 0 or 2 "
                   "to 50.",
                   "", "The input number of distributed load points is 51", "", ""}),
         "51 points: the profiles hold 50"},
        {"1\n1 1 0.0 0.0 0.0 -2\n", 195,
         fn_Block({"", "", "***** Input Data Error No. 95 *****", "",
                   "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 "
                   "to 50.",
                   "", "The input number of distributed load points is -2", "", ""}),
         "negative count"},
        {"1\n1 1 0.0 0.0 0.0 3\n1 0.0 1.0\n2 1.0 1.0\n4 2.0 1.0\n", 196,
         fn_Block({"", "", "***** Input Data Error No. 96 *****", "",
                   "Input appears to be out-of-order for LRFD distributed load 1", "",
                   "Input distributed load point is 4 and the expected point number is 3", "", ""}),
         "point 4 where 3 is expected"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const auto R = fn_Read_Input(fn_Options() + "LRFD LOADS\n" + C.c_Lines + "END\n");
        EXPECT_EQ(R.i_Status, C.i_Status);
        EXPECT_TRUE(fn_Contains(R.c_Report, C.c_Block)) << R.c_Report;
        // These blocks are written to the report only; the runtime message file never receives
        // them.
        EXPECT_FALSE(fn_Contains(R.c_Messages, "Input Data Error"));
    }
}

// ---------------------------------------------------------------------------
// LRFD FACTORS AND CASES

TEST(LRFD_Factors, CombinationsWithTheirNames) {
    // A combination line is its number, 13 load factors, then phi for flexure and phi for shear,
    // 16 values in all. The next line is the combination's name.
    const auto R = fn_Read_Input(fn_Options() +
                                 "LRFD FACTORS AND CASES\n2\n"
                                 "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.85\n"
                                 "Strength I\n"
                                 "2 0.9 0 0 0 1.4 0 0 0 0 0 0 0 0.5 -1.0 0\n"
                                 "  Wind, with a comma\n"
                                 "END\n");
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_EQ(S.Num_LRFD_Combinations, 2);
    EXPECT_EQ(S.rd_Load_Factor(1, 1), 1.25);
    EXPECT_EQ(S.rd_Load_Factor(2, 1), 1.75);
    EXPECT_EQ(S.rd_Load_Factor(13, 1), 0.0);
    EXPECT_EQ(S.rd_Phi_Flexure(1), 0.9);
    EXPECT_EQ(S.rd_Phi_Shear(1), 0.85);
    EXPECT_EQ(S.c_Combination_Name(1).Trimmed(), "Strength I");
    EXPECT_EQ(S.rd_Load_Factor(5, 2), 1.4);
    EXPECT_EQ(S.rd_Load_Factor(13, 2), 0.5);
    // A phi of 0 or less is replaced with 0.75, which the second combination shows for both of its
    // phi values.
    EXPECT_EQ(S.rd_Phi_Flexure(2), 0.75);  // -1 replaced
    EXPECT_EQ(S.rd_Phi_Shear(2), 0.75);    // 0 replaced
    // The name line is stored whole: leading blanks and the comma are kept, not parsed as values.
    EXPECT_EQ(S.c_Combination_Name(2).Trimmed(), "  Wind, with a comma");
    // This progress line ends with a blank before CRLF, and the match includes that blank.
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading LRFD load and resistance factor data \r\n"));
}

// A combination whose factors sum to 0 or less is reported, and the
// following combinations are still read.
TEST(LRFD_Factors, ZeroFactorsAreReportedForEachCombination) {
    // The factor sums are 0 for combination 1, 1.0 for combination 2 and 1.0 − 2.0 = −1.0 for
    // combination 3. Only 1 and 3 are reported, and status 172 is kept.
    const auto R = fn_Read_Input(fn_Options() +
                                 "LRFD FACTORS AND CASES\n3\n"
                                 "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nall zero\n"
                                 "2 1.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nfine\n"
                                 "3 1.0 -2.0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nnegative sum\n"
                                 "END\n");
    EXPECT_EQ(R.i_Status, 172);
    // The name of combination 3 is stored, so reading goes on after the error in combination 1.
    EXPECT_EQ(S.c_Combination_Name(3).Trimmed(), "negative sum");
    for (int i : {1, 3}) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(fn_Contains(
            R.c_Report,
            fn_Block({"", "", "***** Input Data Error No. 72 *****", "",
                      "All input load factors for LRFD analysis are zero.", "",
                      "The number of the LRFD load combination in error is " + std::to_string(i), "", ""})));
    }
    // Combination 2, whose sum is positive, must not appear in any error block.
    EXPECT_FALSE(fn_Contains(R.c_Report, "combination in error is 2\r\n"));
}

// Each count outside 1..100 (0, 101 and the negative −3) gives status 194 and a block that states
// the count as read.
TEST(LRFD_Factors, CombinationCountOutsideOneToHundred) {
    for (int N : {0, 101, -3}) {
        SCOPED_TRACE(N);
        const auto R = fn_Read_Input(fn_Options() + "LRFD FACTORS AND CASES\n" + std::to_string(N) + "\nEND\n");
        EXPECT_EQ(R.i_Status, 194);
        EXPECT_TRUE(fn_Contains(
            R.c_Report, fn_Block({"", "", "***** Input Data Error No. 94 *****", "",
                                  "Number of LRFD load combinations outside of the valid range of 1 "
                                  "to 100.",
                                  "", "Number of LRFD load combinations input is " + std::to_string(N), "", ""})));
    }
}

}  // namespace
