// The sections of the earlier layouts: without their shear-capacity lines
// they fill the same sections as the current reader; their values are stored
// as read, and every failure of their own is Input Data Error 95 with its
// exact lines in the output report file.
#include "base/analysis_state.h"
#include "input/section_reader.h"
#include "input_legacy/earlier_section_reader.h"

#include "support/reader_harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using ketra_test::fn_Block;
using ketra_test::fn_Contains;
using ketra_test::fn_Read_Input_With;
using ketra_test::Read_Outcome;

namespace {

// Lines shared by the drilled-shaft bodies after their diameter line: the concrete strength and
// aggregate-size values, the tensile-strength and stress-strain option lines that the readers
// match by their text, and a rebar block that begins with its arrangement and pattern lines. Both
// layouts take this block unchanged, so only the lines before it differ between a current body and
// an earlier one.
constexpr std::string_view c_Concrete_And_Bars =
    "4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n6\n2\n1.0\n0.79\n3.0\n0.5\n";

// Collects a fixed list of section fields from the global state S as name/value pairs, with ints
// and bools converted to double. The states left by two readers can then be compared pair by pair,
// and a mismatch names its field. It must be called right after the read whose result it captures.
std::vector<std::pair<std::string, double>> fn_Section_Fields() {
    std::vector<std::pair<std::string, double>> v = {
        {"Num_Sections", S.Num_Sections},
        {"Num_Section_End_Points", S.Num_Section_End_Points},
        {"rd_Pile_Length", S.rd_Pile_Length},
    };
    // Sections 1 to 3 cover the three-section bodies of the comparison test; the accessors are
    // one-based.
    for (int s = 1; s <= 3; ++s) {
        const Section_Data& D = S.Section(s);
        const std::string n = "(" + std::to_string(s) + ")";
        v.push_back({"i_Section_Type" + n, D.i_Section_Type});
        v.push_back({"rd_Section_Length" + n, D.rd_Section_Length});
        v.push_back({"rd_Diameter" + n, D.rd_Diameter});
        v.push_back({"rd_Casing_Wall" + n, D.rd_Casing_Wall});
        v.push_back({"rd_Casing_Fy" + n, D.rd_Casing_Fy});
        v.push_back({"rd_Casing_E" + n, D.rd_Casing_E});
        v.push_back({"rd_Fc" + n, D.rd_Fc});
        v.push_back({"rd_Aggregate_Size" + n, D.rd_Aggregate_Size});
        v.push_back({"b_Default_Ft" + n, D.b_Default_Ft});
        v.push_back({"b_User_Conc_Curve" + n, D.b_User_Conc_Curve});
        v.push_back({"NumBars" + n, D.NumBars});
        v.push_back({"rd_Bar_X(1)" + n, D.rd_Bar_X(1)});
        v.push_back({"rd_Bar_Y(12)" + n, D.rd_Bar_Y(12)});
        v.push_back({"b_Shear_Capacity_Given" + n, D.b_Shear_Capacity_Given});
        v.push_back({"b_User_Mphi_Input" + n, D.b_User_Mphi_Input});
        v.push_back({"Num_User_Thrusts" + n, D.Num_User_Thrusts});
        // These are the first two points of the first thrust's curve. The third section of the
        // comparison bodies gives one thrust with two points, so these slots hold both read and
        // derived values.
        for (int k = 1; k <= 2; ++k) {
            const std::string p = "(" + std::to_string(k) + ",1)" + n;
            v.push_back({"rd_User_M" + p, D.rd_User_M(k, 1)});
            v.push_back({"rd_User_EI" + p, D.rd_User_EI(k, 1)});
            v.push_back({"rd_User_Phi" + p, D.rd_User_Phi(k, 1)});
        }
    }
    // Points 1 to 6 are the end points of three sections, two per section.
    for (int i = 1; i <= 6; ++i) {
        const std::string p = "(" + std::to_string(i) + ")";
        v.push_back({"X_Section_Point_bph" + p, S.X_Section_Point_bph(i)});
        v.push_back({"D_Section_Point" + p, S.D_Section_Point(i)});
        v.push_back({"I_Section_Point" + p, S.I_Section_Point(i)});
        v.push_back({"A_Section_Point" + p, S.A_Section_Point(i)});
        v.push_back({"E_Section_Point" + p, S.E_Section_Point(i)});
    }
    return v;
}

// The harness calls a reader with no arguments, so each wrapper sets the unit system in S first.
// The section readers convert by it: an SI diameter of 600 mm is stored as 0.6.
void Read_Current_Sections_In_US_Units() {
    S.IUNITS = i_USCS;
    Read_Sections();
}
void Read_Layout2_Sections_In_US_Units() {
    S.IUNITS = i_USCS;
    Read_Sections_Layout2();
}
void Read_Layout1_Sections_In_US_Units() {
    S.IUNITS = i_USCS;
    Read_Sections_Layout1();
}
void Read_Layout2_Sections_In_SI_Units() {
    S.IUNITS = i_SI;
    Read_Sections_Layout2();
}

// This uses EXPECT_EQ rather than ASSERT_EQ because gtest's ASSERT macros return from the function
// and need a void return type. A failing read still yields the fields, whose mismatches then show
// in the comparison.
std::vector<std::pair<std::string, double>> fn_Fields_After(const std::string& c_Body, void (*fn_Reader)()) {
    const Read_Outcome R = fn_Read_Input_With(c_Body, fn_Reader);
    EXPECT_EQ(R.i_Status, 0) << R.c_Report;
    return fn_Section_Fields();
}

TEST(Earlier_Section_Reader, SectionsEqualTheCurrentReaderWithoutShearLines) {
    const std::string c_Current = "3\n1\n1\n10.0\n0.0\n36.0\n" + std::string(c_Concrete_And_Bars) +
                                  "2\n4\n20.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
                                  "3\n-13\n5.0\n0.0\n24.0\n1\n0.0\n2\n0.0\n0.0\n1000.0\n0.001\n";
    const std::string c_Earlier = "3\n1\n1\n10.0\n36.0\n" + std::string(c_Concrete_And_Bars) +
                                  "2\n4\n20.0\n24.0\n0.5\n36000.0\n29000000.0\n"
                                  "3\n-13\n5.0\n24.0\n1\n0.0\n2\n0.0\n0.0\n1000.0\n0.001\n";
    const auto current = fn_Fields_After(c_Current, Read_Current_Sections_In_US_Units);
    const auto earlier = fn_Fields_After(c_Earlier, Read_Layout2_Sections_In_US_Units);
    ASSERT_EQ(current.size(), earlier.size());
    for (std::size_t i = 0; i < current.size(); ++i) {
        SCOPED_TRACE(current[i].first);
        EXPECT_EQ(current[i].second, earlier[i].second);
    }
    EXPECT_EQ(S.rd_Pile_Length, 35.0);
    EXPECT_EQ(S.Section(3).rd_User_EI(2, 1), 1.0e6);
}

// Plants a value in the EI slot of the first curve point past the origin before reading. This lets
// the test tell whether the reader writes that slot or leaves what an earlier read stored.
void Read_Layout1_Over_Earlier_Curve() {
    S.IUNITS = i_USCS;
    S.Section(1).rd_User_EI(2, 1) = 7.0;
    Read_Sections_Layout1();
}

void Read_Layout2_Over_Earlier_Curve() {
    S.IUNITS = i_USCS;
    S.Section(1).rd_User_EI(2, 1) = 7.0;
    Read_Sections_Layout2();
}

// Type -13 gives moment and curvature lines. Layout 2 derives EI = 100 / 0.001 = 100000 and
// overwrites the planted 7.0, while layout 1 leaves 7.0 in place.
TEST(Earlier_Section_Reader, OnlyLayout2CompletesUserCurvePoints) {
    const std::string c_Body = "1\n1\n-13\n5.0\n24.0\n1\n0.0\n2\n0.0\n0.0\n100.0\n0.001\n";
    struct Case {
        void (*fn_Reader)();
        double rd_EI;
    };
    for (const Case& C : {Case{Read_Layout2_Over_Earlier_Curve, 100000.0}, Case{Read_Layout1_Over_Earlier_Curve, 7.0}}) {
        SCOPED_TRACE(C.rd_EI);
        const Read_Outcome R = fn_Read_Input_With(c_Body, C.fn_Reader);
        EXPECT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_DOUBLE_EQ(S.Section(1).rd_User_EI(2, 1), C.rd_EI);
    }
}

TEST(Earlier_Section_Reader, TypesAndUnits) {
    {
        // A 600 mm pipe with a 12 mm wall is stored in metres. The inner diameter is 0.6 - 2 ×
        // 0.012 = 0.576, and the area is π/4 × (0.6² - 0.576²), where atan(1) equals π/4.
        SCOPED_TRACE("an SI pipe in millimetres");
        const Read_Outcome R =
            fn_Read_Input_With("1\n1\n4\n10.0\n600.0\n12.0\n250000.0\n200000000.0\n", Read_Layout2_Sections_In_SI_Units);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.Section(1).rd_Diameter, 0.6);
        EXPECT_EQ(S.Section(1).rd_Casing_Wall, 0.012);
        const double rd_Di = 0.6 - 2.0 * 0.012;
        EXPECT_DOUBLE_EQ(S.A_Section_Point(1), std::atan(1.0) * (0.36 - rd_Di * rd_Di));
    }
    {
        // A 20 ft pipe is followed by a type 14 section. The pile length stays 20, and the
        // micropile section's bottom point stays at 0.0.
        SCOPED_TRACE("a micropile section adds no length");
        const Read_Outcome R = fn_Read_Input_With("2\n1\n4\n20.0\n24.0\n0.5\n36000.0\n29000000.0\n2\n14\n5.0\n",
                                                  Read_Layout1_Sections_In_US_Units);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.rd_Pile_Length, 20.0);
        EXPECT_EQ(S.X_Section_Point_bph(4), 0.0);
    }
    {
        // Type 11 stores its weak-axis depth 13.6 and area 21.4 at both end points. The type 12
        // rectangle below it runs from 10 to 10 + 8 = 18 with widths 20 and 16, so its areas are
        // 20 × 24 = 480 and 16 × 24 = 384.
        SCOPED_TRACE("an elastic H-pile about its weak axis over a tapered elastic-plastic rectangle");
        const Read_Outcome R = fn_Read_Input_With(
            "2\n1\n11\n10.0\n5\n29000000.0\n14.6\n13.6\n0.505\n0.505\n21.4\n904.0\n"
            "2\n12\n8.0\n1\n3000000.0\n5.0E6\n4.0E6\n20.0\n16.0\n24.0\n24.0\n480.0\n384.0\n23040.0\n18432.0\n",
            Read_Layout1_Sections_In_US_Units);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.D_Section_Point(1), 13.6);  // the depth of the H across the weak axis
        EXPECT_EQ(S.D_Section_Point(2), 13.6);
        EXPECT_EQ(S.A_Section_Point(1), 21.4);
        EXPECT_EQ(S.A_Section_Point(2), 21.4);
        EXPECT_EQ(S.D_Section_Point(3), 20.0);  // the rectangle's widths at its top and bottom
        EXPECT_EQ(S.D_Section_Point(4), 16.0);
        EXPECT_EQ(S.A_Section_Point(3), 480.0);
        EXPECT_EQ(S.A_Section_Point(4), 384.0);
        EXPECT_EQ(S.X_Section_Point_bph(3), 10.0);
        EXPECT_EQ(S.X_Section_Point_bph(4), 18.0);
        EXPECT_EQ(S.Section(2).X_Section_Top_bph, 10.0);
        EXPECT_EQ(S.Section(2).X_Section_Bot_bph, 18.0);
    }
    {
        // The type -3 body gives casing and core lines, then the concrete block. The section is
        // stored as type 3 with its core left without concrete.
        SCOPED_TRACE("casing and core without core concrete");
        const Read_Outcome R = fn_Read_Input_With(
            "1\n1\n-3\n10.0\n36.0\n0.5\n36000.0\n29000000.0\n12.0\n0.5\n36000.0\n29000000.0\n" +
                std::string(c_Concrete_And_Bars),
            Read_Layout2_Sections_In_US_Units);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.Section(1).i_Section_Type, 3);
        EXPECT_FALSE(S.Section(1).b_FillCoreWithConcrete);
    }
}

// n sections of type 14 (a micropile section, its length only).
std::string fn_Micropile_Sections(int n) {
    // Each section takes three lines: its number, type 14 and a length of 1.0.
    std::string c = std::to_string(n) + "\n";
    for (int s = 1; s <= n; ++s) c += std::to_string(s) + "\n14\n1.0\n";
    return c;
}

// A drilled shaft whose concrete curve has n points.
std::string fn_Shaft_With_Curve(int n) {
    // The drilled shaft asks for a user concrete curve. Its point count sits on the tenth body
    // line, which is the eleventh line of the file once the harness writes its tag line, as the
    // refusal message quotes.
    std::string c = "1\n1\n1\n10.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
                    "Input stress-strain curve for concrete\n" +
                    std::to_string(n) + "\n";
    // Each point line gives its sequence number, a strain of 0.00003 × j and a stress of 3000, so
    // point 100 holds a strain of 0.003.
    for (int j = 1; j <= n; ++j) c += std::to_string(j) + " " + std::to_string(0.00003 * j) + " 3000.0\n";
    return c + "No rebar\n";
}

// A user-curve section with n thrusts of one point, or one thrust of n points.
std::string fn_User_Curves(int i_Thrusts, int i_Points) {
    // Builds a type 13 section with a thrust count; thrust t is 100 × t, so thrust 100 is 10000.
    std::string c = "1\n1\n13\n5.0\n24.0\n" + std::to_string(i_Thrusts) + "\n";
    for (int t = 1; t <= i_Thrusts; ++t) {
        c += std::to_string(100 * t) + ".0\n" + std::to_string(i_Points) + "\n";
        // Each point gives a moment of 1000 × k and an EI of 1.0e9. For type 13 the reader derives
        // curvature as moment over EI, so point 150 holds 150000 / 1.0e9.
        for (int k = 1; k <= i_Points; ++k) c += std::to_string(1000 * k) + ".0\n1.0E9\n";
    }
    return c;
}

// Every failure of the section and concrete lines is Input Data Error 95,
// written to the output report file only.
TEST(Earlier_Section_Reader, RefusalsAreInputDataError95) {
    // These are the drilled-shaft lines up to the aggregate size; each case appends its own option
    // lines.
    const std::string c_Round = "1\n1\n1\n10.0\n36.0\n4000.0\n0.75\n";
    struct Case {
        std::string c_Body;
        std::string c_Block;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"2\n1\n4\n20.0\n24.0\n0.5\n36000.0\n29000000.0\n3\n4\n",
         fn_Block({"SECTION DATA OUT-OF-ORDER", "", "Expecting section number 2, but section number 3 was found"}),
         "a section out of sequence"},
        {c_Round + "Use default tensile strength\n",
         fn_Block({"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"}),
         "tensile strength option"},
        {c_Round + "Override concrete tensile strength\n400.0\nUse internal curve\n",
         fn_Block({"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"}), "stress-strain option"},
        {c_Round + "Use default concrete tensile strength\nInput stress-strain curve for concrete\n3\n"
                   "1 0.0 0.0\n2 0.001 3000.0\n4 0.003 4000.0\n",
         fn_Block({"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
                   "Expecting line no. 3 but line no. 4 was read", "", ""}),
         "a stress-strain point out of sequence"},
        {"21\n",
         fn_Block({"", "INPUT ERROR - Number of pile sections = 21 (line 2 of the input data file) exceeds the "
                       "maximum of 20"}),
         "more sections than the tables hold"},
        {fn_Shaft_With_Curve(101),
         fn_Block({"", "INPUT ERROR - Number of points of the concrete stress-strain curve of Section 1 = 101 (line 11 "
                       "of the input data file) exceeds the maximum of 100"}),
         "a concrete curve beyond its table"},
        {fn_User_Curves(101, 1),
         fn_Block({"", "INPUT ERROR - Number of axial thrusts with a user bending curve of Section 1 = 101 (line 7 "
                       "of the input data file) exceeds the maximum of 100"}),
         "more thrusts than the curve table holds"},
        {fn_User_Curves(1, 151),
         fn_Block({"", "INPUT ERROR - Number of points of user bending curve 1 of Section 1 = 151 (line 9 of the "
                       "input data file) exceeds the maximum of 150"}),
         "a bending curve beyond its table"},
    };
    // Each case runs through both earlier section readers, and both must refuse it alike.
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        for (void (*fn_Reader)() : {Read_Layout2_Sections_In_US_Units, Read_Layout1_Sections_In_US_Units}) {
            const Read_Outcome R = fn_Read_Input_With(C.c_Body, fn_Reader);
            // The harness status is 100 plus the input error number, as the soil tests also show
            // with 161, 106 and 126.
            EXPECT_EQ(R.i_Status, 195) << R.c_Report;
            EXPECT_TRUE(fn_Contains(R.c_Report, C.c_Block + fn_Block({"", "", "Ketra ended prematurely due to input "
                                                                              "error number INP00095"})))
                << R.c_Report;
            // The error text must appear only in the output report file, never in the messages.
            EXPECT_FALSE(fn_Contains(R.c_Messages, "INPUT ERROR")) << R.c_Messages;
        }
    }
}

// What the earlier layouts store as read, with no test of the values.
TEST(Earlier_Section_Reader, ValuesAreStoredAsRead) {
    // fn_Field is a plain function pointer; the captureless lambdas below convert to it and read S
    // after the read.
    struct Case {
        std::string c_Body;
        double (*fn_Field)();
        double rd_Expected;
        std::string_view c_Why;
    };
    // A count of -2 gives -4 end points, twice the count. For -1073741825, twice the count is
    // -2147483650, which lies below the int range, and the expected value is the lowest int,
    // -2147483648.
    const Case cases[] = {
        {"1\n1\n4\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n", [] { return S.rd_Pile_Length; }, 0.0,
         "a section without length"},
        {"1\n1\n4\n-5.0\n24.0\n0.5\n36000.0\n29000000.0\n", [] { return S.X_Section_Point_bph(2); }, -5.0,
         "a negative length moves the bottom above the top"},
        {"1\n1\n4\n20.0\n24.0\n0.5\n36000.0\n0.0\n", [] { return S.E_Section_Point(2); }, 0.0,
         "a pipe without modulus"},
        {"1\n1\n4\n20.0\n24.0\n13.0\n36000.0\n29000000.0\n", [] { return S.Section(1).rd_Casing_Wall; }, 13.0,
         "a pipe wall thicker than the radius"},
        {"1\n1\n1\n10.0\n36.0\n0.0\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nNo rebar\n",
         [] { return S.Section(1).rd_Fc; }, 0.0, "a concrete strength of zero"},
        {fn_Shaft_With_Curve(100), [] { return S.Section(1).rd_Conc_Strain(100); }, 0.003,
         "a concrete curve as long as its table"},
        {"1\n1\n1\n10.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
         "Input stress-strain curve for concrete\n-2\nNo rebar\n",
         [] { return static_cast<double>(S.Section(1).Num_Conc_Points); }, -2.0,
         "a negative number of curve points reads none"},
        {"0\n", [] { return static_cast<double>(S.Num_Section_End_Points); }, 0.0, "no section"},
        {"-2\n", [] { return static_cast<double>(S.Num_Section_End_Points); }, -4.0,
         "a negative count: twice the count, no section read"},
        {"-1073741825\n", [] { return static_cast<double>(S.Num_Section_End_Points); }, -2147483648.0,
         "a count far below zero: twice the count held at the end of the int range"},
        {"-2147483648\n", [] { return static_cast<double>(S.Num_Sections); }, -2147483648.0,
         "the lowest int reads as written"},
        {fn_Micropile_Sections(20), [] { return static_cast<double>(S.Num_Sections); }, 20.0,
         "as many sections as the tables hold"},
        {"2\n1\n15\n2\n4\n20.0\n24.0\n0.5\n36000.0\n29000000.0\n", [] { return S.X_Section_Point_bph(4); },
         20.0, "a type 15 section reads only its number and type lines and adds no length"},
        {"1\n1\n-13\n5.0\n24.0\n1\n0.0\n2\n0.0\n0.0\n100.0\n0.0\n",
         [] { return S.Section(1).rd_User_EI(2, 1); }, 0.0,
         "layout 2: a zero curvature past the origin gives no EI"},
        {"1\n1\n13\n5.0\n24.0\n1\n0.0\n1\n100.0\n0.0\n", [] { return S.Section(1).rd_User_Phi(1, 1); }, 0.0,
         "layout 2: a zero EI gives no curvature"},
        {fn_User_Curves(100, 1), [] { return S.Section(1).rd_User_Thrust(100); }, 10000.0,
         "as many thrusts as the curve table holds"},
        {fn_User_Curves(1, 150), [] { return S.Section(1).rd_User_Phi(150, 1); }, 150000.0 / 1.0e9,
         "a bending curve as long as its table"},
    };
    // Every case uses the layout 2 reader. Status 0 shows that none of these values is refused.
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const Read_Outcome R = fn_Read_Input_With(C.c_Body, Read_Layout2_Sections_In_US_Units);
        EXPECT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(C.fn_Field(), C.rd_Expected);
    }
}

// The curve's third line carries the number 4. Its strain and stress are still stored in slot 3
// before the reader ends with Input Data Error 95 (status 195). The progress message for section 1
// was written before the refusal.
TEST(Earlier_Section_Reader, PointOutOfSequenceIsStoredFirst) {
    const Read_Outcome R = fn_Read_Input_With(
        "1\n1\n1\n10.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
        "Input stress-strain curve for concrete\n3\n1 0.0 0.0\n2 0.001 3000.0\n4 0.003 4000.0\n",
        Read_Layout2_Sections_In_US_Units);
    EXPECT_EQ(R.i_Status, 195);
    EXPECT_EQ(S.Section(1).rd_Conc_Strain(3), 0.003);
    EXPECT_EQ(S.Section(1).rd_Conc_Stress(3), 4000.0);
    EXPECT_TRUE(fn_Contains(R.c_Messages, "Reading concrete property data for Section 1"));
}

}  // namespace
