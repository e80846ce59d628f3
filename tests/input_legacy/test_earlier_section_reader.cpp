// The sections of the earlier layouts: without their shear-capacity lines
// they fill the same sections as the current reader, checked the same way;
// their own failures are Input Data Error 95 with their exact lines.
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

constexpr std::string_view c_Concrete_And_Bars =
    "4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n6\n2\n1.0\n0.79\n3.0\n0.5\n";

std::vector<std::pair<std::string, double>> fn_Section_Fields() {
    std::vector<std::pair<std::string, double>> v = {
        {"Num_Sections", S.Num_Sections},
        {"Num_Section_End_Points", S.Num_Section_End_Points},
        {"rd_Pile_Length", S.rd_Pile_Length},
    };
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
        for (int k = 1; k <= 2; ++k) {
            const std::string p = "(" + std::to_string(k) + ",1)" + n;
            v.push_back({"rd_User_M" + p, D.rd_User_M(k, 1)});
            v.push_back({"rd_User_EI" + p, D.rd_User_EI(k, 1)});
            v.push_back({"rd_User_Phi" + p, D.rd_User_Phi(k, 1)});
        }
    }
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
        SCOPED_TRACE("a micropile section adds no length");
        const Read_Outcome R = fn_Read_Input_With("2\n1\n4\n20.0\n24.0\n0.5\n36000.0\n29000000.0\n2\n14\n5.0\n",
                                                  Read_Layout1_Sections_In_US_Units);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_EQ(S.rd_Pile_Length, 20.0);
        EXPECT_EQ(S.X_Section_Point_bph(4), 0.0);
    }
    {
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

TEST(Earlier_Section_Reader, RefusalsGiveTheirStatusAndLines) {
    const std::string c_Round = "1\n1\n1\n10.0\n36.0\n4000.0\n0.75\n";
    struct Case {
        std::string c_Body;
        int i_Status;
        std::string c_Block;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {"2\n1\n4\n20.0\n24.0\n0.5\n36000.0\n29000000.0\n3\n4\n", 195,
         fn_Block({"SECTION DATA OUT-OF-ORDER", "", "Expecting section number 2, but section number 3 was found"}),
         "a section out of sequence"},
        {c_Round + "Use default tensile strength\n", 195,
         fn_Block({"", "INPUT ERROR - Unrecognized command for concrete tensile strength option"}),
         "tensile strength option"},
        {c_Round + "Override concrete tensile strength\n400.0\nUse internal curve\n", 195,
         fn_Block({"", "INPUT ERROR - Unrecognized input for concrete stress-strain option"}), "stress-strain option"},
        {c_Round + "Use default concrete tensile strength\nInput stress-strain curve for concrete\n3\n"
                   "1 0.0 0.0\n2 0.001 3000.0\n4 0.003 4000.0\n",
         195,
         fn_Block({"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
                   "Expecting line no. 3 but line no. 4 was read", "", ""}),
         "a stress-strain point out of sequence"},
        {"1\n1\n15\n10.0\n", 0, "", "a type outside the table: nothing read, refused at the end of the file"},
        {"1\n1\n1\n0.0\n", 134, "", "a section without length"},
        {"21\n", 132, "", "more sections than the table holds"},
        {"1\n1\n4\n20.0\n24.0\n0.5\n36000.0\n0.0\n", 143, "", "a pipe without modulus"},
        {"1\n1\n-13\n5.0\n24.0\n1\n0.0\n2\n0.0\n0.0\n100.0\n0.0\n", 142, "", "a zero curvature past the origin"},
        {"1\n1\n13\n5.0\n24.0\n1\n0.0\n1\n100.0\n0.0\n", 142, "", "a zero EI"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const Read_Outcome R = fn_Read_Input_With(C.c_Body, Read_Layout2_Sections_In_US_Units);
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        EXPECT_TRUE(fn_Contains(R.c_Report, C.c_Block)) << R.c_Report;
    }
}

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
