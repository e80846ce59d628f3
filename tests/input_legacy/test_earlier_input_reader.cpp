// The keyword loops of the earlier layouts: a layout-2 file fills the same
// problem state as the equivalent current file; the loops accept their own
// keywords only, and the sections they read in their own way keep their
// rules (one distributed-load and one movement profile, unsorted p-y depths
// in layout 1, study data only under their switches).
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_reader.h"
#include "input_legacy/earlier_input_reader.h"

#include "support/reader_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using ketra_test::fn_Block;
using ketra_test::fn_Contains;
using ketra_test::fn_Read_Input_With;
using ketra_test::Read_Outcome;

namespace {

// A layout-2 options block in SI with every switch that opens a section.
std::string fn_Earlier_Options(std::string_view c_Soil_Movement = "UseSoilMovement YES",
                               std::string_view c_PY_Curves = "PrintPYCurves YES") {
    return "OPTIONS\nUnits SI\nUseLRFD NO\nComputeKmatrix YES\nUseTipShear NO\n" + std::string(c_Soil_Movement) +
           "\nUsePYModifiers NO\nComputeEIOnly NO\nLoading STATIC\nIterationsLimit 100\n"
           "MaxDeflectionLimit 2.54\nConvergenceTolerance 1.0E-5\nNumberPileIncrements 100\nPrintSummaryOnly NO\n"
           "PrintIncrement 1\n" +
           std::string(c_PY_Curves) + "\nComputeInteraction NO\nComputePushover YES\nComputePileBuckling YES\n";
}

constexpr std::string_view c_Sections_Body =
    "LOADING\n2\n1 1 10.0 0.0 100.0 0\n2 2 20.0 0.0 200.0 1\n2\n1 0.0 1.0\n2 5.0 2.0\n"
    "SOIL MOVEMENTS\n2\n1 0.0 10.0\n2 5.0 0.0\n"
    "DEPTHS OF PRINTED P-Y CURVES\n3\n1 5.0\n2 1.0\n3 5.0000001\n"
    "FOUNDATION STIFFNESS\n2\n20\n1\n0.05\n0.01\n"
    "PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.01\n0.02\n0.03\n500.0\n"
    "PILE BUCKLING ANALYSIS DATA\n1\n10\n5.0\n0.0\n0.0\n0.0\n1000.0\nEND\n";

// Snapshots the fields the sections fill as name/value pairs converted to double. The order is
// fixed, so two snapshots taken after different readers can be compared index by index. The names
// serve only as trace labels when a value differs.
std::vector<std::pair<std::string, double>> fn_Loaded_Fields() {
    std::vector<std::pair<std::string, double>> v = {
        {"IUNITS", S.IUNITS},
        {"Num_Load_Cases", S.Num_Load_Cases},
        {"Num_Dist_Load_Points(0)", S.Num_Dist_Load_Points(0)},
        {"Num_Soil_Movement_Points(0)", S.Num_Soil_Movement_Points(0)},
        {"Num_PY_Output_Depths", S.Num_PY_Output_Depths},
        {"i_Kmatrix_Method", S.i_Kmatrix_Method},
        {"Num_Kmatrix_Points", S.Num_Kmatrix_Points},
        {"i_Kmatrix_Distribution", S.i_Kmatrix_Distribution},
        {"rd_Kmatrix_Max_Y", S.rd_Kmatrix_Max_Y},
        {"rd_Kmatrix_Max_S", S.rd_Kmatrix_Max_S},
        {"i_Pushover_Fixity", S.i_Pushover_Fixity},
        {"i_Pushover_Distribution", S.i_Pushover_Distribution},
        {"Num_Pushover_Points", S.Num_Pushover_Points},
        {"rd_Pushover_Axial", S.rd_Pushover_Axial},
        {"i_Buckling_Fixity", S.i_Buckling_Fixity},
        {"Num_Buckling_Loads", S.Num_Buckling_Loads},
        {"rd_Buckling_V", S.rd_Buckling_V},
        {"rd_Buckling_Max_Q", S.rd_Buckling_Max_Q},
        {"Num_Thrust_Levels", S.Num_Thrust_Levels},
    };
    // The shared body gives two load cases and two points in each profile, so the indices 1 and 2
    // cover every row it fills.
    for (int g = 1; g <= 2; ++g) {
        const std::string k = "(" + std::to_string(g) + ")";
        v.push_back({"i_Load_Type" + k, S.i_Load_Type(g)});
        v.push_back({"rd_Load_Cond1" + k, S.rd_Load_Cond1(g)});
        v.push_back({"rd_Load_Axial" + k, S.rd_Load_Axial(g)});
        v.push_back({"b_Compute_Ytop_vs_Length" + k, S.b_Compute_Ytop_vs_Length(g)});
        // Only profile 0 is read back, because these loops read a single distributed-load profile
        // and a single movement profile.
        v.push_back({"X_Dist_Load_bph" + k, S.X_Dist_Load_bph(0)(g)});
        v.push_back({"rd_Dist_Load" + k, S.rd_Dist_Load(0)(g)});
        v.push_back({"X_Soil_Movement_bph" + k, S.X_Soil_Movement_bph(0)(g)});
        v.push_back({"rd_Soil_Movement" + k, S.rd_Soil_Movement(0)(g)});
        v.push_back({"X_PY_Output_bph" + k, S.X_PY_Output_bph(g)});
    }
    // The push-over body lists three deflections (0.01, 0.02, 0.03), so indices 1 to 3 cover them
    // all.
    for (int k = 1; k <= 3; ++k) v.push_back({"rd_Pushover_Y(" + std::to_string(k) + ")", S.rd_Pushover_Y(k)});
    return v;
}

// Each snapshot is taken straight after its own read. A later read therefore cannot change values
// already copied out.
std::vector<std::pair<std::string, double>> fn_Fields_After(const std::string& c_Body, void (*fn_Reader)()) {
    const Read_Outcome R = fn_Read_Input_With(c_Body, fn_Reader);
    EXPECT_EQ(R.i_Status, 0) << R.c_Report;
    return fn_Loaded_Fields();
}

TEST(Earlier_Input_Reader, Layout2StateEqualsTheCurrentReader) {
    // The current layout takes ONE instead of YES for the movement and distributed-load switches.
    // It also puts the values of the limit and tolerance keywords on the line after the keyword.
    // Its options block closes with END OPTIONS.
    const std::string c_Current =
        "OPTIONS\nUnits SI\nComputeKmatrix YES\nUseSoilMovement ONE\nUseDistributedLoading ONE\n"
        "ComputeEIOnly NO\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n1.0E-5\n"
        "NumberPileIncrements\n100\nPrintPYCurves YES\nComputePushover YES\nComputePileBuckling YES\n"
        "END OPTIONS\n" +
        std::string(c_Sections_Body);
    const auto current = fn_Fields_After(c_Current, Read_Input_Data);
    // The layout-2 options put each value on the keyword's own line and have no END OPTIONS line,
    // yet must produce the same fields.
    const auto earlier = fn_Fields_After(fn_Earlier_Options() + std::string(c_Sections_Body), Read_Input_Data_Layout2);
    ASSERT_EQ(current.size(), earlier.size());
    for (std::size_t i = 0; i < current.size(); ++i) {
        SCOPED_TRACE(current[i].first);
        EXPECT_EQ(current[i].second, earlier[i].second);
    }
    // Three depth lines give two depths, because 5.0 and 5.0000001 merge into one.
    EXPECT_EQ(S.Num_PY_Output_Depths, 2);
    EXPECT_DOUBLE_EQ(S.rd_Soil_Movement(0)(1), 0.010);
}

TEST(Earlier_Input_Reader, KeywordLinesOfEachLayout) {
    // An unrecognized line is echoed padded with blanks to 256 characters, so the expected block
    // pads the keyword the same way.
    const std::string c_Padded = [] {
        std::string c = "FOUNDATION STIFFNESS";
        c.resize(256, ' ');
        return c;
    }();
    struct Case {
        std::string c_Body;
        void (*fn_Reader)();
        int i_Status;
        std::string c_Report_Block;
        std::string_view c_Why;
    };
    // Each failing status is 100 plus the error number in its block, for example 161 for No. 61
    // and 199 for No. 99. END must be upper case and start in the first column; trailing blanks
    // after it are accepted. Layout 1 refuses the stiffness, push-over and buckling keywords
    // outright. A file that runs out before END ends with 191. With the movement switch NO, the
    // section reads nothing, so its count line "2" reaches the keyword loop and is the line
    // refused. Counts of 1 and 101 movement points are both refused with No. 53, while the 2 in
    // the shared body is accepted.
    const Case cases[] = {
        {"TITLE\nA pile\n\n\n\n\nEND\n", Read_Input_Data_Layout2, 0, "", "title then END"},
        {"END   \n", Read_Input_Data_Layout1, 0, "", "trailing blanks of END"},
        {"SOIL LAYERS\n1\n1 -2.0 0.0\n0.02 10.0 0.01\n0.02 10.0 0.01\nEND\n", Read_Input_Data_Layout1, 0, "",
         "layout 1 soil layers"},
        {"SOIL LAYERS\n1\n1 -2.0 0.0\n0.02 10.0 0.01\n0.02 10.0 0.01\nEND\n", Read_Input_Data_Layout2, 161,
         fn_Block({"**** INPUT ERROR NO. 61 ****"}), "layout 2 soil layers"},
        {"end\n", Read_Input_Data_Layout2, 199, fn_Block({"***** Input Error No. 99 *****"}), "lower-case end"},
        {" END\n", Read_Input_Data_Layout1, 199, fn_Block({"***** Input Error No. 99 *****"}), "leading blank"},
        {"FOUNDATION STIFFNESS\n1\n", Read_Input_Data_Layout1, 199,
         fn_Block({"", "", "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order",
                   "", c_Padded, "", ""}),
         "no stiffness data in layout 1"},
        {"PILE PUSHOVER ANALYSIS DATA\n", Read_Input_Data_Layout1, 199, "", "no push-over data in layout 1"},
        {"PILE BUCKLING ANALYSIS DATA\n", Read_Input_Data_Layout1, 199, "", "no buckling data in layout 1"},
        {"TITLE\nA pile\n\n\n\n\n", Read_Input_Data_Layout2, 191, "", "a file without END stops in order"},
        {fn_Earlier_Options("UseSoilMovement NO") + "SOIL MOVEMENTS\n2\n1 0.0 10.0\n2 5.0 0.0\nEND\n",
         Read_Input_Data_Layout2, 199, fn_Block({"", "2" + std::string(255, ' '), "", ""}),
         "movement lines without the switch"},
        {fn_Earlier_Options() + "SOIL MOVEMENTS\n1\n1 0.0 10.0\nEND\n", Read_Input_Data_Layout2, 153,
         fn_Block({"**** Input Data Error No. 53 ****", "", "Number of lines specified for soil movement data = 1"}),
         "one movement point"},
        {fn_Earlier_Options() + "SOIL MOVEMENTS\n101\nEND\n", Read_Input_Data_Layout2, 153, "",
         "101 movement points"},
        {"LRFD LOADS\n1\n1 14 1000.0 0.0 0.0 0\nEND\n", Read_Input_Data_Layout1, 0, "",
         "layout 1: an LRFD load type outside 1..13 is read as given"},
        {"LRFD LOADS\n1\n1 0 1000.0 0.0 0.0 0\nEND\n", Read_Input_Data_Layout2, 0, "",
         "layout 2: an LRFD load type outside 1..13 is read as given"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const Read_Outcome R = fn_Read_Input_With(C.c_Body, C.fn_Reader);
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        EXPECT_TRUE(fn_Contains(R.c_Report, C.c_Report_Block)) << R.c_Report;
        // The start message is logged even on runs that end in an error.
        EXPECT_TRUE(fn_Contains(R.c_Messages, "Input of data begun"));
    }
}

TEST(Earlier_Input_Reader, PrintedDepthsAreSortedInLayout2Only) {
    // The four depths include 5.0 and 5.0000005, which layout 2 treats as one depth and layout 1
    // keeps apart.
    const std::string c_Depths = "DEPTHS OF PRINTED P-Y CURVES\n4\n1 10.0\n2 5.0\n3 5.0000005\n4 20.0\nEND\n";
    {
        SCOPED_TRACE("layout 2");
        // Layout 2 sorts the depths and merges the near-equal pair: 10, 5, 5.0000005, 20 becomes
        // 5, 10, 20.
        const Read_Outcome R = fn_Read_Input_With(fn_Earlier_Options() + c_Depths, Read_Input_Data_Layout2);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        ASSERT_EQ(S.Num_PY_Output_Depths, 3);
        EXPECT_EQ(S.X_PY_Output_bph(1), 5.0);
        EXPECT_EQ(S.X_PY_Output_bph(2), 10.0);
        EXPECT_EQ(S.X_PY_Output_bph(3), 20.0);
        EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading p-y output depths and optional y-values data"));
    }
    {
        SCOPED_TRACE("layout 1");
        std::string c_Options = fn_Earlier_Options();
        // The string is cut at ComputePushover, which drops that line and the buckling switch
        // after it. Every layout-1 run in this file uses options cut this way.
        c_Options.resize(c_Options.find("ComputePushover"));
        // Layout 1 keeps all four depths in the order given, without sorting or merging.
        const Read_Outcome R = fn_Read_Input_With(c_Options + c_Depths, Read_Input_Data_Layout1);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        ASSERT_EQ(S.Num_PY_Output_Depths, 4);
        EXPECT_EQ(S.X_PY_Output_bph(1), 10.0);
        EXPECT_EQ(S.X_PY_Output_bph(3), 5.0000005);
        EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading p-y output depths data"));
    }
}

// What an earlier run left, for the sections that clear or keep it.
void Read_Depths_Over_Earlier_Run() {
    // Depths 3, 1 and 1 are left unsorted, with a duplicate and stray y-values. The test can then
    // show that the section sorts, merges and clears them even when it reads no line.
    S.Num_PY_Output_Depths = 3;
    S.X_PY_Output_bph(1) = 3.0;
    S.X_PY_Output_bph(2) = 1.0;
    S.X_PY_Output_bph(3) = 1.0;
    S.Num_PY_Output_Y(1) = 5;
    S.rd_PY_Output_Y(2, 1) = 0.5;
    // The section is called directly with no options read, so the print switch keeps whatever
    // value it already holds. The test's empty input shows that this value makes the section read
    // no line.
    Read_PY_Output_Depths_Layout2();
}

void Read_Loading_Over_Earlier_Run() {
    // Points 1 to 3 are preset to 9.0 so the test can tell which points the section clears and
    // which it leaves alone.
    for (int j = 1; j <= 3; ++j) {
        S.X_Dist_Load_bph(0)(j) = 9.0;
        S.rd_Dist_Load(0)(j) = 9.0;
    }
    Read_Loading_Earlier();
}

TEST(Earlier_Input_Reader, SectionsOverWhatAnEarlierRunLeft) {
    {
        SCOPED_TRACE("p-y depths with the print switch off read no line but are sorted and merged");
        const Read_Outcome R = fn_Read_Input_With("", Read_Depths_Over_Earlier_Run);
        EXPECT_EQ(R.i_Status, 0);
        ASSERT_EQ(S.Num_PY_Output_Depths, 2);
        // After sorting, the preset 3, 1, 1 become 1, 3. The duplicate 1 is merged away and the
        // y-value counts are set back to 0.
        EXPECT_EQ(S.X_PY_Output_bph(1), 1.0);
        EXPECT_EQ(S.X_PY_Output_bph(2), 3.0);
        EXPECT_EQ(S.Num_PY_Output_Y(1), 0);
        EXPECT_EQ(S.Num_PY_Output_Y(2), 0);
        EXPECT_EQ(S.rd_PY_Output_Y(1, 1), 0.0);
    }
    {
        SCOPED_TRACE("no distributed load clears points 1 and 2 of profile 0");
        const Read_Outcome R =
            fn_Read_Input_With("3\n1 1 1.0 0.0 0.0 1\n2 1 1.0 0.0 0.0 0\n3 1 1.0 0.0 0.0 2\n0\n",
                               Read_Loading_Over_Earlier_Run);
        EXPECT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.X_Dist_Load_bph(0)(1), 0.0);
        EXPECT_EQ(S.rd_Dist_Load(0)(2), 0.0);
        // Only points 1 and 2 are cleared, so the 9.0 preset at point 3 survives.
        EXPECT_EQ(S.X_Dist_Load_bph(0)(3), 9.0);
        EXPECT_FALSE(S.b_Compute_Ytop_vs_Length(1));
        EXPECT_TRUE(S.b_Compute_Ytop_vs_Length(2));
        EXPECT_TRUE(S.b_Compute_Ytop_vs_Length(3));
    }
}

void Read_Pushover_Switched_On() {
    // The switch is set first because this section reads its lines only while the push-over switch
    // is on.
    S.b_ComputePushover = true;
    Read_Pushover_Data_Layout2();
}

// With the stiffness switch left off, the section must leave the "2" unread and i_Kmatrix_Method
// at 0.
void Read_Kmatrix_Switched_Off() { Read_Kmatrix_Data_Layout2(); }

TEST(Earlier_Input_Reader, StudySections) {
    {
        SCOPED_TRACE("listed push-over deflections with a count of 0 read the axial line next");
        // The lines are read in order as fixity 1, listed distribution 2, a count of 0 and then
        // the axial load. A count of 0 reads no deflection lines.
        const Read_Outcome R = fn_Read_Input_With("1\n2\n0\n350.0\n", Read_Pushover_Switched_On);
        EXPECT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.rd_Pushover_Axial, 350.0);
    }
    {
        SCOPED_TRACE("stiffness data without the switch read nothing");
        const Read_Outcome R = fn_Read_Input_With("2\n", Read_Kmatrix_Switched_Off);
        EXPECT_EQ(R.i_Status, 0);
        EXPECT_EQ(S.i_Kmatrix_Method, 0);
    }
    {
        SCOPED_TRACE("no note on a large number of steps");
        // Distribution 1 takes a count of 150 followed by two values (0.1 and 0.01) rather than a
        // list. The report must stay empty for that count.
        const Read_Outcome R = fn_Read_Input_With("1\n1\n150\n0.1\n0.01\n0.0\n", Read_Pushover_Switched_On);
        EXPECT_EQ(R.i_Status, 0);
        EXPECT_EQ(S.Num_Pushover_Points, 150);
        EXPECT_EQ(R.c_Report, "");
    }
}

// n load cases of a 1000 lb shear each, then a distributed load of m points.
std::string fn_Loading(int n, int m) {
    // Every case is type 1 with a 1000.0 shear and 0 in the last column. Point j is at depth j.0
    // with value 10.0, so point 50 lies at 50.0.
    std::string c = "LOADING\n" + std::to_string(n) + "\n";
    for (int g = 1; g <= n; ++g) c += std::to_string(g) + " 1 1000.0 0.0 0.0 0\n";
    c += std::to_string(m) + "\n";
    for (int j = 1; j <= m; ++j) c += std::to_string(j) + " " + std::to_string(j) + ".0 10.0\n";
    return c;
}

// Values these sections store as read, and the counts that would run past
// the tables they fill.
TEST(Earlier_Input_Reader, CountsAreHeldToTheTablesTheyFill) {
    struct Case {
        std::string c_Section;  // after the options, before END
        int i_Status;
        int i_Line;                          // of the refused count, counted from the keyword line (1)
        std::string (*fn_Block_At)(int L);   // the message block, with the line number L in the file
        double (*fn_Field)();
        double rd_Expected;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {fn_Loading(100, 0), 0, 0, nullptr, [] { return static_cast<double>(S.Num_Load_Cases); }, 100.0,
         "as many load cases as the result tables hold"},
        {"LOADING\n101\n", 157, 2,
         [](int L) {
             return fn_Block({"", "", "**** Input Data Error No. 57 ****", "",
                              "Problem:  The LOADING section gives 101 load cases on line " + std::to_string(L) + ".",
                              "          The load tables hold at most 100 load cases."});
         },
         [] { return static_cast<double>(S.Num_Load_Cases); }, 0.0, "more load cases than the result tables hold"},
        {"LOADING\n-1\n0\n", 0, 0, nullptr, [] { return static_cast<double>(S.Num_Load_Cases); }, -1.0,
         "a negative number of load cases reads none"},
        {"LOADING\n1\n1 7 10.0 0.0 0.0 0\n0\n", 0, 0, nullptr,
         [] { return static_cast<double>(S.i_Load_Type(1)); }, 7.0, "a load type is kept as given"},
        {fn_Loading(1, 50), 0, 0, nullptr, [] { return S.X_Dist_Load_bph(0)(50); }, 50.0,
         "a distributed load as long as its profile"},
        {fn_Loading(1, 51), 158, 4,
         [](int L) {
             return fn_Block({"", "", "**** Input Data Error No. 58 ****", "",
                              "Problem:  The distributed-load profile is given 51 points on line " + std::to_string(L) +
                                  ".",
                              "          A profile holds at most 50 points."});
         },
         [] { return static_cast<double>(S.Num_Dist_Load_Points(0)); }, 0.0,
         "a distributed load of more than 50 points"},
        {fn_Loading(1, -2), 0, 0, nullptr, [] { return static_cast<double>(S.Num_Dist_Load_Points(0)); }, -2.0,
         "a negative number of distributed-load points reads none"},
        {"DEPTHS OF PRINTED P-Y CURVES\n101\n", 159, 0, nullptr,
         [] { return static_cast<double>(S.Num_PY_Output_Depths); }, 0.0, "more printed depths than records"},
        {"SECTIONS\n1\n1\n15\n", 0, 0, nullptr, [] { return static_cast<double>(S.Section(1).i_Section_Type); },
         15.0, "a section of a type outside the table reads nothing and is kept to the end"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        // Every case must give the same status and the same field value under both earlier
        // layouts.
        for (void (*fn_Reader)() : {Read_Input_Data_Layout2, Read_Input_Data_Layout1}) {
            std::string c_Options = fn_Earlier_Options();
            if (fn_Reader == Read_Input_Data_Layout1) c_Options.resize(c_Options.find("ComputePushover"));
            const int i_Options_End = static_cast<int>(std::count(c_Options.begin(), c_Options.end(), '\n')) + 1;
            // A refused count stops the read, so only the cases that pass get an END line.
            const std::string c_End = C.i_Status == 0 ? "END\n" : "";
            const Read_Outcome R = fn_Read_Input_With(c_Options + C.c_Section + c_End, fn_Reader);
            EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
            if (C.fn_Block_At != nullptr) {
                EXPECT_TRUE(fn_Contains(R.c_Report, C.fn_Block_At(i_Options_End + C.i_Line))) << R.c_Report;
            }
            EXPECT_EQ(C.fn_Field(), C.rd_Expected);
        }
    }
}

void Read_Listed_Pushover() {
    // This helper sets the same switch as Read_Pushover_Switched_On before reading the push-over
    // section.
    S.b_ComputePushover = true;
    Read_Pushover_Data_Layout2();
}

TEST(Earlier_Input_Reader, PushoverCountIsKeptAsGiven) {
    struct Case {
        std::string_view c_Body;
        int i_Status;
        int i_Points;
        double rd_Axial;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"1\n2\n-1\n350.0\n", 0, -1, 350.0, "a negative count of listed deflections reads none"},
        {"1\n1\n250\n0.1\n0.01\n350.0\n", 0, 250, 350.0, "a count with spaced deflections is not tested"},
        {"1\n2\n201\n", 164, 0, 0.0, "a list longer than its table"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const Read_Outcome R = fn_Read_Input_With(C.c_Body, Read_Listed_Pushover);
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        EXPECT_EQ(S.Num_Pushover_Points, C.i_Points);
        EXPECT_EQ(S.rd_Pushover_Axial, C.rd_Axial);
    }
    const Read_Outcome R = fn_Read_Input_With("1\n2\n201\n", Read_Listed_Pushover);
    EXPECT_TRUE(fn_Contains(R.c_Report, fn_Block({"", "", "**** Input Data Error No. 64 ****", "",
                                                  "Problem:  The number of push-over deflections is 201 on line 4.",
                                                  "          A user list holds at most 200 deflections."})))
        << R.c_Report;
}

void Check_Combination_1() {
    // Every load factor of combination 1 is zeroed, so its factors are all zero and the check
    // refuses it with No. 72.
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) S.rd_Load_Factor(t, 1) = 0.0;
    Check_LRFD_Combination(1);
}

void Check_Combination_2() {
    // Combination 2 gets one nonzero factor so its factors are not all zero. A moment resistance
    // factor of 0.0 is then what gives No. 73.
    S.rd_Load_Factor(3, 2) = 1.25;
    S.rd_Phi_Flexure(2) = 0.0;
    Check_LRFD_Combination(2);
}

TEST(Earlier_Input_Reader, LRFDCombinationCheck) {
    struct Case {
        void (*fn_Reader)();
        int i_Status;
        std::string c_Block;
    };
    const Case cases[] = {
        {Check_Combination_1, 172,
         fn_Block({"", "", "***** Input Data Error No. 72 *****", "", "All input load factors for LRFD analysis are zero.",
                   "", "The number of the LRFD load combination in error is 1", "", ""})},
        {Check_Combination_2, 173,
         fn_Block({"", "", "***** Input Data Error No. 73 *****", "",
                   "The LRFD resistance factor for moment is less than or equal to zero.", "",
                   "The number of the LRFD load combination in error is 2", "", ""})},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.i_Status);
        // The checks are called directly with empty input, so they read no lines and act only on
        // the values set above.
        const Read_Outcome R = fn_Read_Input_With("", C.fn_Reader);
        EXPECT_EQ(R.i_Status, C.i_Status);
        EXPECT_TRUE(fn_Contains(R.c_Report, C.c_Block)) << R.c_Report;
    }
}

}  // namespace
