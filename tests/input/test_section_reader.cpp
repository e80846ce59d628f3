// The SECTIONS reader and its sub-readers: the fields stored for every
// section type, SI scaling, the end points and the pile length, and every
// numbered error with its exact title and stop code.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/section_reader.h"
#include "input/value_reader.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Reads the whole file in binary mode. That way the CRLF endings the reader writes reach the
// comparisons unchanged, even where text mode would translate them.
std::string fn_Read_File(const std::filesystem::path& c_Path) {
    std::ifstream f(c_Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A fixture file without its leading comment lines ("#").
std::string fn_Fixture(std::string_view c_Name) {
    // KETRA_FIXTURE_DIR names the fixture folder; the section fixtures sit in its sections
    // subfolder.
    std::istringstream in(fn_Read_File(std::filesystem::path(KETRA_FIXTURE_DIR) / "sections" / c_Name));
    std::string c_Line;
    std::string c_Out;
    // Only the leading run of '#' lines is dropped. The first line that is empty or starts with
    // anything else ends the header, and any '#' line after it is kept as data.
    bool b_Header = true;
    while (std::getline(in, c_Line)) {
        if (b_Header && !c_Line.empty() && c_Line.front() == '#') continue;
        b_Header = false;
        // getline strips the newline, so every line, the last one included, gets back exactly one
        // "\n". A '\r' before the newline stays in the line.
        c_Out += c_Line + "\n";
    }
    return c_Out;
}

// Plain substring test, used for both exact blocks and single lines.
bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

// The lines after the keyword line "SECTIONS" are read from a temporary
// input data file into a cleared state with the given unit system.
class SectionReader : public ::testing::Test {
protected:
    // Each test starts from a cleared state with the report and message files open. The input file
    // is opened only for the length of each Read.
    void SetUp() override {
        Clear_Analysis_State();
        // The test name and a random_device value make the file names distinct. Tests running at
        // the same time, or repeated, then do not share files in the temporary directory.
        const std::string c_Stem = std::string("ketra_sections_") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                                   std::to_string(std::random_device{}());
        const auto dir = std::filesystem::temp_directory_path();
        c_Input_Path_ = dir / (c_Stem + ".inp");
        c_Report_Path_ = dir / (c_Stem + ".out");
        c_Message_Path_ = dir / (c_Stem + ".msg");
        Open_Outputs();
    }
    // All three files are closed before they are removed. remove returns false for a path that
    // does not exist, so a test that never wrote its input file does not fail here.
    void TearDown() override {
        Files.Input.Close();
        Files.Report.Close();
        Files.Message.Close();
        for (const auto& p : {c_Input_Path_, c_Report_Path_, c_Message_Path_}) std::filesystem::remove(p);
    }
    // ASSERT_TRUE in a void helper returns from the helper only. The calling test goes on, so a
    // failed open shows up as this assertion plus whatever later checks then fail.
    void Open_Outputs() {
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
        ASSERT_TRUE(Files.Message.Open(c_Message_Path_.string(), '.'));
    }
    // Reads the text as the SECTIONS section; the state is not cleared, so
    // a second call reads over the first.
    void Read(const std::string& c_Text, int i_Units = i_USCS) {
        {
            // The stream is closed at the end of this block, so the text is on disk before
            // Files.Input opens the same path.
            std::ofstream f(c_Input_Path_, std::ios::binary);
            f << c_Text;
        }
        // No OPTIONS section is read in these tests, so the unit system that the SI scaling
        // depends on is set here directly.
        S.IUNITS = i_Units;
        ASSERT_TRUE(Files.Input.Open(c_Input_Path_.string()));
        Read_Sections();
        Files.Input.Close();
    }
    // Closing first flushes what the reader wrote. The report then stays closed, so a test that
    // writes again must reopen it with Open_Outputs; fn_Message behaves the same way.
    std::string fn_Report() {
        Files.Report.Close();
        return fn_Read_File(c_Report_Path_);
    }
    std::string fn_Message() {
        Files.Message.Close();
        return fn_Read_File(c_Message_Path_);
    }

    std::filesystem::path c_Input_Path_;
    std::filesystem::path c_Report_Path_;
    std::filesystem::path c_Message_Path_;
};

// One stored value with its expected value. Integers and flags are passed as doubles so that one
// table can hold every field.
struct Field_Case {
    std::string_view c_Field;
    double rd_Actual;
    double rd_Expected;
};

// Every stored value against its expectation; relative tolerance for the
// SI divisions and products, exact otherwise in effect.
void Check_Fields(const std::vector<Field_Case>& Cases) {
    for (const Field_Case& c : Cases) {
        SCOPED_TRACE(std::string(c.c_Field));
        // The tolerance is 1e-12 relative to the expected value, with 1 as the floor. An expected
        // 29e6 allows 2.9e-5, while 0.0127 is held to 1e-12 absolute.
        EXPECT_NEAR(c.rd_Actual, c.rd_Expected, 1e-12 * std::max(1.0, std::abs(c.rd_Expected)));
    }
}

// Flags as 1.0 or 0.0, so that they fit the Check_Fields tables.
double fn_B(bool b) { return b ? 1.0 : 0.0; }

constexpr double Pi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Section types, one fixture each.

TEST_F(SectionReader, RectangleAndRoundShaftStoreEveryField) {
    Read(fn_Fixture("rect_and_round_us.sec"));
    ASSERT_EQ(S.IERR, 0) << fn_Report();
    const Section_Data& A = S.Section(1);
    const Section_Data& B = S.Section(2);
    // Sections of 10 and 20 make a pile of 30, with two end points per section. The X points are
    // 0, 10, 10, 30: the shared depth appears once for each section. The rectangle's D points hold
    // its width of 18, while its rd_Diameter takes the rectangle depth of 24. Listed bars keep the
    // diameter in A and the area in B.
    Check_Fields({
        {"Num_Sections", double(S.Num_Sections), 2},
        {"Num_Section_End_Points", double(S.Num_Section_End_Points), 4},
        {"rd_Pile_Length = 10 + 20", S.rd_Pile_Length, 30.0},
        {"X point 1", S.X_Section_Point_bph(1), 0.0},
        {"X point 2", S.X_Section_Point_bph(2), 10.0},
        {"X point 3", S.X_Section_Point_bph(3), 10.0},
        {"X point 4", S.X_Section_Point_bph(4), 30.0},
        {"D point 1: rectangle width", S.D_Section_Point(1), 18.0},
        {"D point 2: rectangle width", S.D_Section_Point(2), 18.0},
        {"D point 3: diameter", S.D_Section_Point(3), 36.0},
        {"D point 4: diameter", S.D_Section_Point(4), 36.0},
        // Section 1: rectangle with listed bars.
        {"1 type", double(A.i_Section_Type), 0},
        {"1 length", A.rd_Section_Length, 10.0},
        {"1 shear", A.rd_Shear_Capacity, 0.0},
        {"1 shear given", fn_B(A.b_Shear_Capacity_Given), 0},
        {"1 rect depth", A.rd_Rect_Depth, 24.0},
        {"1 rect width", A.rd_Rect_Width, 18.0},
        {"1 diameter := rect depth", A.rd_Diameter, 24.0},
        {"1 top depth", A.X_Section_Top_bph, 0.0},
        {"1 bottom depth", A.X_Section_Bot_bph, 10.0},
        {"1 fc", A.rd_Fc, 4000.0},
        {"1 aggregate", A.rd_Aggregate_Size, 0.75},
        {"1 default ft", fn_B(A.b_Default_Ft), 1},
        {"1 user curve", fn_B(A.b_User_Conc_Curve), 0},
        {"1 bars in circle", fn_B(A.b_Rebar_In_Circle), 0},
        {"1 fy", A.rd_Rebar_Fy, 60000.0},
        {"1 E", A.rd_Rebar_E, 29.0e6},
        {"1 NumBars", double(A.NumBars), 2},
        {"1 bar 1 code", double(A.i_Bar_Code(1)), 8},
        {"1 bar 1 A", A.rd_Bar_A(1), 1.0},
        {"1 bar 1 B", A.rd_Bar_B(1), 0.79},
        {"1 bar 1 X", A.rd_Bar_X(1), -9.0},
        {"1 bar 1 Y", A.rd_Bar_Y(1), 5.5},
        {"1 bar 2 code", double(A.i_Bar_Code(2)), 9},
        {"1 bar 2 A", A.rd_Bar_A(2), 1.128},
        {"1 bar 2 B", A.rd_Bar_B(2), 1.0},
        {"1 bar 2 X", A.rd_Bar_X(2), 9.0},
        {"1 bar 2 Y", A.rd_Bar_Y(2), -5.5},
        // Section 2: round shaft with a bar circle.
        {"2 type", double(B.i_Section_Type), 1},
        {"2 length", B.rd_Section_Length, 20.0},
        {"2 shear", B.rd_Shear_Capacity, 50000.0},
        {"2 shear given", fn_B(B.b_Shear_Capacity_Given), 1},
        {"2 diameter", B.rd_Diameter, 36.0},
        {"2 fc", B.rd_Fc, 5000.0},
        {"2 aggregate", B.rd_Aggregate_Size, 1.0},
        {"2 default ft", fn_B(B.b_Default_Ft), 0},
        {"2 ft", B.rd_Ft, 450.0},
        {"2 user curve", fn_B(B.b_User_Conc_Curve), 1},
        {"2 curve points", double(B.Num_Conc_Points), 3},
        {"2 strain 2", B.rd_Conc_Strain(2), 0.001},
        {"2 stress 2", B.rd_Conc_Stress(2), 3000.0},
        {"2 strain 3", B.rd_Conc_Strain(3), 0.003},
        {"2 stress 3", B.rd_Conc_Stress(3), 5000.0},
        {"2 bars in circle", fn_B(B.b_Rebar_In_Circle), 1},
        {"2 bundles", double(B.i_Num_Bundles), 6},
        {"2 per bundle", double(B.Num_Bars_Per_Bundle), 2},
        {"2 NumBars = 6 x 2", double(B.NumBars), 12},
        {"2 bar diameter", B.rd_Bar_Diameter, 1.0},
        {"2 bar area", B.rd_Bar_Area, 0.79},
        {"2 cover", B.rd_Concrete_Cover, 3.0},
        {"2 offset", B.rd_Cage_Offset, 0.0},
    });
    // Every bar of the circle carries the circle's bar diameter 1.0 and area 0.79 in its A and B
    // slots. There are 6 bundles of 2, so 12 bars.
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE("bar " + std::to_string(k));
        EXPECT_EQ(B.rd_Bar_A(k), 1.0);
        EXPECT_EQ(B.rd_Bar_B(k), 0.79);
    }
    // Each bundle of two straddles the angle 60 (b - 1) degrees on the
    // circle of radius (36 - 1)/2 - 3 = 14.5 in.
    for (int b = 1; b <= 6; ++b) {
        SCOPED_TRACE("bundle " + std::to_string(b));
        // The midpoint of a bundle's two bars is tested only for its direction. The distance from
        // the centre is checked for each bar on its own.
        const double x = (B.rd_Bar_X(2 * b - 1) + B.rd_Bar_X(2 * b)) / 2.0;
        const double y = (B.rd_Bar_Y(2 * b - 1) + B.rd_Bar_Y(2 * b)) / 2.0;
        const double rd_Angle = (b - 1) * Pi / 3.0;
        // remainder brings the expected angle into the range that atan2 returns. Bundle 5, at 240
        // degrees, is compared as -120 degrees.
        EXPECT_NEAR(std::atan2(y, x), std::remainder(rd_Angle, 2.0 * Pi), 1e-12);
        EXPECT_NEAR(std::hypot(B.rd_Bar_X(2 * b - 1), B.rd_Bar_Y(2 * b - 1)), 14.5, 1e-12);
        EXPECT_NEAR(std::hypot(B.rd_Bar_X(2 * b), B.rd_Bar_Y(2 * b)), 14.5, 1e-12);
    }
    // Three progress lines are expected per section in the message file: section, concrete and
    // rebar.
    const std::string c_Messages = fn_Message();
    for (std::string_view c_Line :
         {"Reading section properties for Section 1\r\n", "Reading concrete property data for Section 1\r\n",
          "Reading rebar property data for Section 1\r\n", "Reading section properties for Section 2\r\n",
          "Reading concrete property data for Section 2\r\n", "Reading rebar property data for Section 2\r\n"}) {
        EXPECT_TRUE(fn_Contains(c_Messages, c_Line)) << c_Line;
    }
    // A read with no error writes nothing to the report.
    EXPECT_EQ(fn_Report(), "");
}

TEST_F(SectionReader, CasingSectionsStoreCasingCoreAndCageOffset) {
    Read(fn_Fixture("casing_and_core_us.sec"));
    ASSERT_EQ(S.IERR, 0) << fn_Report();
    const Section_Data& A = S.Section(1);
    const Section_Data& B = S.Section(2);
    const Section_Data& C = S.Section(3);
    const double R = (48.0 - 1.27) / 2.0 - 4.0;  // 19.365 in
    // Two X points are checked in one entry by weighting the second by 100: section 3 starts at 5
    // + 6 = 11 and ends at 18. The 10 casing bars lie 36 degrees apart on radius R. The cage
    // offset of 1.5 is added to every y, so bar 1 at 0 degrees has y 1.5 and bar 6 at 180 degrees
    // has x -R. Type code -3 stores type 3 with an unfilled core; code 3 stores the same type with
    // a filled one.
    Check_Fields({
        {"pile length 5 + 6 + 7", S.rd_Pile_Length, 18.0},
        {"X points", S.X_Section_Point_bph(5) + 100 * S.X_Section_Point_bph(6), 11.0 + 100 * 18.0},
        {"D point 3: casing diameter", S.D_Section_Point(3), 48.0},
        {"1 type", double(A.i_Section_Type), 2},
        {"1 casing OD", A.rd_Diameter, 48.0},
        {"1 casing wall", A.rd_Casing_Wall, 0.5},
        {"1 casing fy", A.rd_Casing_Fy, 36000.0},
        {"1 casing E", A.rd_Casing_E, 29.0e6},
        {"1 NumBars", double(A.NumBars), 10},
        {"1 cover", A.rd_Concrete_Cover, 4.0},
        {"1 offset", A.rd_Cage_Offset, 1.5},
        {"1 bar 1 x = R", A.rd_Bar_X(1), R},
        {"1 bar 1 y = offset", A.rd_Bar_Y(1), 1.5},
        {"1 bar 2 x = R cos 36", A.rd_Bar_X(2), R * std::cos(Pi / 5.0)},
        {"1 bar 2 y = R sin 36 + offset", A.rd_Bar_Y(2), R * std::sin(Pi / 5.0) + 1.5},
        {"1 bar 6 x = -R", A.rd_Bar_X(6), -R},
        {"2 type (code -3)", double(B.i_Section_Type), 3},
        {"2 filled core", fn_B(B.b_FillCoreWithConcrete), 0},
        {"2 shear given", fn_B(B.b_Shear_Capacity_Given), 1},
        {"2 core OD", B.rd_Core_OD, 20.0},
        {"2 core wall", B.rd_Core_Wall, 0.75},
        {"2 core fy", B.rd_Core_Fy, 50000.0},
        {"2 core E", B.rd_Core_E, 29.5e6},
        {"2 fc", B.rd_Fc, 4500.0},
        {"2 NumBars (No rebar)", double(B.NumBars), 0},
        {"3 type (code 3)", double(C.i_Section_Type), 3},
        {"3 filled core", fn_B(C.b_FillCoreWithConcrete), 1},
        {"3 casing wall", C.rd_Casing_Wall, 0.625},
        {"3 core OD", C.rd_Core_OD, 16.0},
        {"3 core E", C.rd_Core_E, 29.0e6},
    });
}

TEST_F(SectionReader, SteelPipeInSiUnitsIsScaledAndGivesRingProperties) {
    Read(fn_Fixture("steel_pipe_si.sec"), i_SI);
    ASSERT_EQ(S.IERR, 0) << fn_Report();
    const Section_Data& P = S.Section(1);
    const double D = 0.61;
    const double Di = 0.61 - 2 * 0.0127;  // 0.5846 m
    // The 610 mm diameter and the 12.7 mm wall are stored in metres, while fy, E and the shear
    // capacity are kept as read. The end points get ring properties from D and Di = D - 2 × wall:
    // I = π/64 (D⁴ - Di⁴) and A = π/4 (D² - Di²). Each end point gets the same values, since the
    // pipe is not tapered.
    Check_Fields({
        {"type", double(P.i_Section_Type), 4},
        {"diameter 610 mm", P.rd_Diameter, 0.61},
        {"wall 12.7 mm", P.rd_Casing_Wall, 0.0127},
        {"fy as read", P.rd_Casing_Fy, 250000.0},
        {"E as read", P.rd_Casing_E, 2.0e8},
        {"shear", P.rd_Shear_Capacity, 500.0},
        {"pile length", S.rd_Pile_Length, 12.0},
        {"D point 1", S.D_Section_Point(1), 0.61},
        {"D point 2", S.D_Section_Point(2), 0.61},
        {"I point 1", S.I_Section_Point(1), Pi / 64.0 * (D * D * D * D - Di * Di * Di * Di)},
        {"I point 2", S.I_Section_Point(2), Pi / 64.0 * (D * D * D * D - Di * Di * Di * Di)},
        {"A point 1", S.A_Section_Point(1), Pi / 4.0 * (D * D - Di * Di)},
        {"A point 2", S.A_Section_Point(2), Pi / 4.0 * (D * D - Di * Di)},
        {"E point 1", S.E_Section_Point(1), 2.0e8},
        {"E point 2", S.E_Section_Point(2), 2.0e8},
    });
    // Hand value: A = pi/4 (0.3721 - 0.34175716) = 0.0238306 m^2.
    EXPECT_NEAR(S.A_Section_Point(1), 0.0238306, 1e-6);
}

TEST_F(SectionReader, AutoPositionedStrandsOfEveryPrestressedType) {
    Read(fn_Fixture("prestressed_auto_us.sec"));
    ASSERT_EQ(S.IERR, 0) << fn_Report();
    const Section_Data& P1 = S.Section(1);
    const Section_Data& P2 = S.Section(2);
    const Section_Data& P3 = S.Section(3);
    const Section_Data& P4 = S.Section(4);
    const Section_Data& P5 = S.Section(5);
    const Section_Data& P6 = S.Section(6);
    const double s2 = std::sqrt(0.5);
    // The six sections have type codes 5 to 10. Strand diameter, area and fpu come from the tendon
    // type and the size code: tendon type 1 with size 3 gives 0.5 in, 0.153 in² and fpu 270000.
    // The strand E is stored in rd_Rebar_E as 28000. Section 1's 8 strands lie 45 degrees apart on
    // radius 8.75, so strand 7 lands at 270 degrees with y -8.75. Pattern 3 of section 2 leaves
    // its strands at the origin.
    Check_Fields({
        {"pile length", S.rd_Pile_Length, 60.0},
        {"1 type", double(P1.i_Section_Type), 5},
        {"1 auto", fn_B(P1.b_Auto_Strands), 1},
        {"1 tendon type", double(P1.i_Strand_Type), 1},
        {"1 size", double(P1.i_Auto_Strand_Size), 3},
        {"1 size of strand 8", double(P1.i_Strand_Size(8)), 3},
        {"1 strands", double(P1.Num_Strands), 8},
        {"1 prestress", P1.rd_Prestress_1, 200000.0},
        {"1 loss", P1.rd_Prestress_2, 0.2},
        {"1 cover", P1.rd_Strand_Cover, 3.0},
        {"1 pattern", double(P1.i_Strand_Pattern), 0},
        {"1 strand dia (PCI 270 size 3)", P1.rd_Strand_Dia, 0.5},
        {"1 strand area", P1.rd_Strand_Area, 0.153},
        {"1 fpu", P1.rd_Strand_Fpu, 270000.0},
        {"1 E (ksi)", P1.rd_Rebar_E, 28000.0},
        {"1 strand 1 x = 8.75", P1.rd_Bar_X(1), 8.75},
        {"1 strand 2 x = 8.75 cos 45", P1.rd_Bar_X(2), 8.75 * s2},
        {"1 strand 2 y = 8.75 sin 45", P1.rd_Bar_Y(2), 8.75 * s2},
        {"1 strand 7 y = -8.75", P1.rd_Bar_Y(7), -8.75},
        {"2 type", double(P2.i_Section_Type), 6},
        {"2 void", P2.rd_Void_Diameter, 12.0},
        {"2 strand dia (PCI 250 size 6)", P2.rd_Strand_Dia, 0.6},
        {"2 area", P2.rd_Bar_B(6), 0.216},
        {"2 fpu", P2.rd_Strand_Fpu, 250000.0},
        {"2 pattern 3: strand 1 x unplaced", P2.rd_Bar_X(1), 0.0},
        {"2 pattern 3: strand 1 y unplaced", P2.rd_Bar_Y(1), 0.0},
        {"3 type", double(P3.i_Section_Type), 7},
        {"3 width", P3.rd_Diameter, 18.0},
        {"3 chamfer", P3.rd_Chamfer, 1.0},
        {"3 dia (PCI 300 size 4)", P3.rd_Strand_Dia, 0.6},
        {"3 fpu", P3.rd_Strand_Fpu, 300000.0},
        {"3 strand 2 x = -a/3", P3.rd_Bar_X(2), -6.5 / 3.0},
        {"3 strand 2 y = -a", P3.rd_Bar_Y(2), -6.5},
        {"3 strand 6 = right side (a, 2a/3)", P3.rd_Bar_Y(6), 2.0 * 6.5 / 3.0},
        {"3 strand 12 = left side y -2a/3", P3.rd_Bar_Y(12), -2.0 * 6.5 / 3.0},
        {"4 type", double(P4.i_Section_Type), 8},
        {"4 void", P4.rd_Void_Diameter, 8.0},
        {"4 chamfer", P4.rd_Chamfer, 1.0},
        {"4 dia (smooth bar size 0)", P4.rd_Strand_Dia, 0.75},
        {"4 fpu", P4.rd_Strand_Fpu, 145000.0},
        {"4 E (ksi)", P4.rd_Rebar_E, 29000.0},
        {"4 strand 2 x = 0 (row of 3)", P4.rd_Bar_X(2), 0.0},
        {"4 strand 5 y = 2a/3 (side of 2)", P4.rd_Bar_Y(5), 2.0 * 6.625 / 3.0},
        {"5 type", double(P5.i_Section_Type), 9},
        {"5 dia (smooth bar size 5)", P5.rd_Strand_Dia, 1.375},
        {"5 fpu", P5.rd_Strand_Fpu, 160000.0},
        {"5 strand 3 x = a", P5.rd_Bar_X(3), 7.3125},
        {"5 strand 5 at the centre", std::hypot(P5.rd_Bar_X(5), P5.rd_Bar_Y(5)), 0.0},
        {"6 type", double(P6.i_Section_Type), 10},
        {"6 void", P6.rd_Void_Diameter, 10.0},
        {"6 dia (deformed size 0)", P6.rd_Strand_Dia, 0.625},
        {"6 area", P6.rd_Strand_Area, 0.28},
        {"6 fpu by size", P6.rd_Strand_Fpu, 157000.0},
        {"6 strand 2 y = R", P6.rd_Bar_Y(2), 7.1875},
    });
    EXPECT_TRUE(fn_Contains(fn_Message(), "Reading prestressing strand data for Section 6\r\n"));
}

TEST_F(SectionReader, ManualStrandsInSiUnits) {
    Read(fn_Fixture("prestressed_manual_si.sec"), i_SI);
    ASSERT_EQ(S.IERR, 0) << fn_Report();
    const Section_Data& P = S.Section(1);
    const double in = 0.0254;
    // Manual strands in SI. The size codes still select inch values, which are converted with
    // 0.0254 for the diameter and 0.0254² for the area. Coordinates given in mm become metres: 200
    // mm becomes 0.2. fpu stays 270000 in both systems, and a manual list leaves the auto flag at
    // 0.
    Check_Fields({
        {"diameter 600 mm", P.rd_Diameter, 0.6},
        {"fc kPa as read", P.rd_Fc, 40000.0},
        {"aggregate 20 mm", P.rd_Aggregate_Size, 0.02},
        {"auto flag untouched", fn_B(P.b_Auto_Strands), 0},
        {"tendon type", double(P.i_Strand_Type), 1},
        {"strands", double(P.Num_Strands), 3},
        {"prestress", P.rd_Prestress_1, 900.0},
        {"loss", P.rd_Prestress_2, 0.15},
        {"1 size", double(P.i_Strand_Size(1)), 3},
        {"1 x 200 mm", P.rd_Bar_X(1), 0.2},
        {"1 y", P.rd_Bar_Y(1), 0.0},
        {"1 dia 0.5 in", P.rd_Bar_A(1), 0.5 * in},
        {"1 area 0.153 in2", P.rd_Bar_B(1), 0.153 * in * in},
        {"2 size", double(P.i_Strand_Size(2)), 6},
        {"2 x", P.rd_Bar_X(2), -0.1},
        {"2 y", P.rd_Bar_Y(2), 0.1732},
        {"2 dia 0.6 in", P.rd_Bar_A(2), 0.6 * in},
        {"3 dia 0.7 in", P.rd_Bar_A(3), 0.7 * in},
        {"3 area 0.294 in2", P.rd_Bar_B(3), 0.294 * in * in},
        {"3 y", P.rd_Bar_Y(3), -0.1732},
        {"E kPa", P.rd_Rebar_E, 193053204.0},
        {"fpu psi in both systems", P.rd_Strand_Fpu, 270000.0},
    });
}

TEST_F(SectionReader, ElasticSectionOfEveryShape) {
    Read(fn_Fixture("elastic_shapes_us.sec"));
    ASSERT_EQ(S.IERR, 0) << fn_Report();
    const Section_Data& E1 = S.Section(1);
    const Section_Data& E4 = S.Section(4);
    const Section_Data& E5 = S.Section(5);
    const Section_Data& E6 = S.Section(6);
    Check_Fields({
        {"pile length", S.rd_Pile_Length, 30.0},
        {"1 type", double(E1.i_Section_Type), 11},
        {"1 shape", double(E1.i_Elastic_Shape), 1},
        {"1 E", E1.rd_Elastic_E, 3.0e6},
        {"1 W top", E1.rd_Elastic_Width_Top, 12.0},
        {"1 W bot", E1.rd_Elastic_Width_Bot, 14.0},
        {"1 depth top", E1.rd_Elastic_Depth_Top, 12.0},
        {"1 depth bot", E1.rd_Elastic_Depth_Bot, 14.0},
        {"1 A top", E1.rd_Elastic_Area_Top, 144.0},
        {"1 A bot", E1.rd_Elastic_Area_Bot, 196.0},
        {"1 I top", E1.rd_Elastic_I_Top, 1728.0},
        {"1 I bot", E1.rd_Elastic_I_Bot, 3201.33},
        {"1 tapered", fn_B(E1.b_Tapered_Section), 1},
        {"1 shear not read", fn_B(E1.b_Shear_Capacity_Given), 0},
        {"1 top depth", E1.X_Section_Top_bph, 0.0},
        {"1 bottom depth", E1.X_Section_Bot_bph, 5.0},
        {"1 D points: widths", S.D_Section_Point(1) + 100 * S.D_Section_Point(2), 12.0 + 1400.0},
        {"1 A points", S.A_Section_Point(1) + 1000 * S.A_Section_Point(2), 144.0 + 196000.0},
        {"1 I point 1", S.I_Section_Point(1), 1728.0},
        {"1 I point 2", S.I_Section_Point(2), 3201.33},
        {"1 E points", S.E_Section_Point(2), 3.0e6},
        {"2 tapered (equal I)", fn_B(S.Section(2).b_Tapered_Section), 0},
        {"2 D point", S.D_Section_Point(4), 16.0},
        {"3 wall top", S.Section(3).rd_Elastic_Depth_Top, 0.375},
        {"3 A bot", S.Section(3).rd_Elastic_Area_Bot, 14.58},
        {"3 I point 6", S.I_Section_Point(6), 279.0},
        {"4 W top", E4.rd_Elastic_Width_Top, 10.2},
        {"4 depth top", E4.rd_Elastic_Depth_Top, 9.99},
        {"4 depth bot := top", E4.rd_Elastic_Depth_Bot, 9.99},
        {"4 flange", E4.rd_Flange_Thickness, 0.615},
        {"4 web", E4.rd_Web_Thickness, 0.565},
        {"4 A bot := top", E4.rd_Elastic_Area_Bot, 15.5},
        {"4 I bot := top", E4.rd_Elastic_I_Bot, 210.0},
        {"4 not tapered", fn_B(E4.b_Tapered_Section), 0},
        {"4 D points: flange width", S.D_Section_Point(7) + 100 * S.D_Section_Point(8), 10.2 + 1020.0},
        {"4 I point 8", S.I_Section_Point(8), 210.0},
        {"5 I bot := top", E5.rd_Elastic_I_Bot, 71.7},
        {"5 D points: section depth", S.D_Section_Point(9) + 100 * S.D_Section_Point(10), 9.99 + 999.0},
        {"6 pole top", E6.rd_Elastic_Width_Top, 12.0},
        {"6 pole bot", E6.rd_Elastic_Width_Bot, 10.0},
        {"6 hole", E6.rd_Diameter, 24.0},
        {"6 tapered", fn_B(E6.b_Tapered_Section), 1},
        {"6 D points: hole", S.D_Section_Point(11) + 100 * S.D_Section_Point(12), 24.0 + 2400.0},
        {"6 point 3: pole", S.rd_Section_Point_3(11) + 100 * S.rd_Section_Point_3(12), 12.0 + 1000.0},
        {"6 E point", S.E_Section_Point(12), 1.6e6},
        {"6 X bottom", S.X_Section_Point_bph(12), 30.0},
    });
    EXPECT_TRUE(fn_Contains(fn_Message(), "Reading elastic section properties for Section 6\r\n"));
}

TEST_F(SectionReader, ElasticPlasticSectionsInSiUnits) {
    Read(fn_Fixture("elastic_plastic_si.sec"), i_SI);
    ASSERT_EQ(S.IERR, 0) << fn_Report();
    const Section_Data& P = S.Section(1);
    const Section_Data& H = S.Section(2);
    // Dimensions given in mm are stored in metres with the unit's power: 324 mm becomes 0.324 m,
    // 9388 mm² becomes 0.009388 m², and 1.2e9 mm⁴ becomes 0.0012 m⁴. E and the plastic moments are
    // kept as read. So are the shape 4 flange and web thicknesses, 14.2 and 9.4. Shape 4 copies
    // its top plastic moment to the bottom.
    Check_Fields({
        {"1 type", double(P.i_Section_Type), 12},
        {"1 shear top", P.rd_Shear_Capacity, 300.0},
        {"1 shear bot", P.rd_Shear_Capacity_Bot, 200.0},
        {"1 shear given", fn_B(P.b_Shear_Capacity_Given), 1},
        {"1 shape", double(P.i_Elastic_Shape), 3},
        {"1 E as read", P.rd_Elastic_E, 2.0e8},
        {"1 Mp top as read", P.rd_Plastic_Moment_Top, 500.0},
        {"1 Mp bot", P.rd_Plastic_Moment_Bot, 450.0},
        {"1 W 324 mm", P.rd_Elastic_Width_Top, 0.324},
        {"1 wall 9.5 mm", P.rd_Elastic_Depth_Bot, 0.0095},
        {"1 A 9388 mm2", P.rd_Elastic_Area_Top, 0.009388},
        {"1 I 1.2e9 mm4", P.rd_Elastic_I_Top, 0.0012},
        {"1 I 1.1e9 mm4", P.rd_Elastic_I_Bot, 0.0011},
        {"1 tapered", fn_B(P.b_Tapered_Section), 1},
        {"1 D point", S.D_Section_Point(2), 0.324},
        {"1 I point 1", S.I_Section_Point(1), 0.0012},
        {"1 A point 2", S.A_Section_Point(2), 0.009388},
        {"2 shape", double(H.i_Elastic_Shape), 4},
        {"2 Mp top", H.rd_Plastic_Moment_Top, 400.0},
        {"2 Mp bot := top", H.rd_Plastic_Moment_Bot, 400.0},
        {"2 W 256 mm", H.rd_Elastic_Width_Top, 0.256},
        {"2 depth 254 mm", H.rd_Elastic_Depth_Top, 0.254},
        {"2 depth bot", H.rd_Elastic_Depth_Bot, 0.254},
        {"2 flange as read", H.rd_Flange_Thickness, 14.2},
        {"2 web as read", H.rd_Web_Thickness, 9.4},
        {"2 A bot", H.rd_Elastic_Area_Bot, 0.00981},
        {"2 I bot", H.rd_Elastic_I_Bot, 0.00012},
        {"2 not tapered", fn_B(H.b_Tapered_Section), 0},
        {"2 D points", S.D_Section_Point(3) + 100 * S.D_Section_Point(4), 0.256 + 25.6},
        {"pile length", S.rd_Pile_Length, 12.0},
    });
    EXPECT_TRUE(fn_Contains(fn_Message(), "Reading elastic-plastic section properties for Section 2\r\n"));
}

TEST_F(SectionReader, UserBendingCurvesAndMicropile) {
    Read(fn_Fixture("user_curves_us.sec"));
    ASSERT_EQ(S.IERR, 0) << fn_Report();
    const Section_Data& U = S.Section(1);
    const Section_Data& V = S.Section(2);
    const Section_Data& M = S.Section(3);
    // Type code 13 reads moment and EI pairs and derives phi = M / EI, for example 1e6 / 8e9 =
    // 1.25e-4. Code -13 reads moment and curvature and derives EI = M / phi, for example 1e6 /
    // 1e-4 = 1e10, with EI 0 at the origin. The type 14 micropile counts its two end points but
    // adds no length and leaves its X points at 0.
    Check_Fields({
        {"1 type", double(U.i_Section_Type), 13},
        {"1 M-EI input", fn_B(U.b_User_MEI_Input), 1},
        {"1 M-phi input", fn_B(U.b_User_Mphi_Input), 0},
        {"1 diameter", U.rd_Diameter, 24.0},
        {"1 thrusts", double(U.Num_User_Thrusts), 2},
        {"1 thrust 2", U.rd_User_Thrust(2), 100000.0},
        {"1 points 1", double(U.Num_User_MEI_Points(1)), 3},
        {"1 points 2", double(U.Num_User_MEI_Points(2)), 2},
        {"1 M(2,1)", U.rd_User_M(2, 1), 1.0e6},
        {"1 EI(2,1)", U.rd_User_EI(2, 1), 8.0e9},
        {"1 phi(2,1) = 1e6/8e9", U.rd_User_Phi(2, 1), 1.25e-4},
        {"1 phi(1,1) = 0/1e10", U.rd_User_Phi(1, 1), 0.0},
        {"1 phi(1,2) = 5e5/1.25e10", U.rd_User_Phi(1, 2), 4.0e-5},
        {"1 phi(2,2) = 1.5e6/1e10", U.rd_User_Phi(2, 2), 1.5e-4},
        {"2 type (code -13)", double(V.i_Section_Type), 13},
        {"2 M-EI input", fn_B(V.b_User_MEI_Input), 0},
        {"2 M-phi input", fn_B(V.b_User_Mphi_Input), 1},
        {"2 EI(1) at the origin", V.rd_User_EI(1, 1), 0.0},
        {"2 EI(2) = 1e6/1e-4", V.rd_User_EI(2, 1), 1.0e10},
        {"2 EI(3) = 2e6/4e-4", V.rd_User_EI(3, 1), 5.0e9},
        {"2 phi(3) as read", V.rd_User_Phi(3, 1), 4.0e-4},
        {"3 type", double(M.i_Section_Type), 14},
        {"3 length", M.rd_Section_Length, 8.0},
        {"3 shear", M.rd_Shear_Capacity, 1000.0},
        {"3 shear given", fn_B(M.b_Shear_Capacity_Given), 1},
        {"pile length 10 + 15: the micropile adds nothing", S.rd_Pile_Length, 25.0},
        {"end points counted for all sections", double(S.Num_Section_End_Points), 6},
        {"X point 5 untouched", S.X_Section_Point_bph(5), 0.0},
        {"X point 6 untouched", S.X_Section_Point_bph(6), 0.0},
        {"D point 4", S.D_Section_Point(4), 30.0},
    });
}

// ---------------------------------------------------------------------------
// Single behaviours.

constexpr std::string_view Round_Head = "1\n1\n1\n10.0\n0.0\n36.0\n4000.0\n0.75\n"
                                        "Use default concrete tensile strength\n"
                                        "Use internal stress-strain curve for concrete\n";

TEST_F(SectionReader, SiBarCircleIsScaledAndTheCageOffsetAddedOnce) {
    struct Case {
        double rd_Offset_mm;
        double rd_Shift_m;
    };
    // The cage offset in mm is scaled to metres and added to y once. 50 mm moves every bar up by
    // 0.05 m, so bar 3 at 90 degrees sits at 0.3625 + 0.05. The negative offset checks a shift
    // downward.
    for (const Case& c : {Case{50.0, 0.05}, Case{0.0, 0.0}, Case{-25.0, -0.025}}) {
        SCOPED_TRACE(c.rd_Offset_mm);
        // Cleared on every pass, because Read reads over what is already in the state.
        Clear_Analysis_State();
        // A 900 mm pile with 8 bundles of one 25 mm bar each, area 491 mm² and cover 75 mm; the
        // offset comes last.
        Read("1\n1\n1\n10.0\n0.0\n900.0\n30000.0\n20.0\nUse default concrete tensile strength\n"
             "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
             "Rebar in circle\n420000.0\n200000000.0\n8\n1\n25.0\n491.0\n75.0\n" +
                 std::to_string(c.rd_Offset_mm) + "\n",
             i_SI);
        ASSERT_EQ(S.IERR, 0);
        const Section_Data& D = S.Section(1);
        // Bar diameter, area and cover must equal their metre values exactly, not just within a
        // tolerance.
        EXPECT_EQ(D.rd_Bar_Diameter, 0.025);
        EXPECT_EQ(D.rd_Bar_Area, 0.000491);
        EXPECT_EQ(D.rd_Concrete_Cover, 0.075);
        EXPECT_EQ(D.rd_Bar_A(8), 0.025);
        EXPECT_EQ(D.rd_Bar_B(8), 0.000491);
        // Radius (0.9 - 0.025)/2 - 0.075 = 0.3625 m; bar 3 at 90 degrees.
        const double R = 0.3625;
        EXPECT_NEAR(D.rd_Bar_X(1), R, 1e-15);
        EXPECT_NEAR(D.rd_Bar_Y(1), c.rd_Shift_m, 1e-15);
        EXPECT_NEAR(D.rd_Bar_Y(3), R + c.rd_Shift_m, 1e-15);
        EXPECT_NEAR(D.rd_Bar_Y(7), -R + c.rd_Shift_m, 1e-15);
        EXPECT_EQ(D.rd_Bar_Y(9), 0.0);  // beyond the bars: cleared, not shifted
    }
}

TEST_F(SectionReader, SameAsAboveReadsWhatNotSameReads) {
    const std::string c_Rest = "Rebar in circle\n60000.0\n29000000.0\n6\n2\n1.0\n0.79\n3.0\n0.5\n";
    Read(std::string(Round_Head) + "Rebar Arrangement Not Same As Section Above\n" + c_Rest);
    ASSERT_EQ(S.IERR, 0);
    // A copy, because the second read overwrites section 1 in place.
    const Section_Data First = S.Section(1);
    Clear_Analysis_State();
    // "Same As Section Above" on the only section. The same lines that follow it are read and must
    // produce the same 12 bar positions as "Not Same".
    Read(std::string(Round_Head) + "Rebar Arrangement Same As Section Above\n" + c_Rest);
    ASSERT_EQ(S.IERR, 0);
    const Section_Data& Second = S.Section(1);
    EXPECT_EQ(Second.NumBars, 12);
    // The whole table up to Max_Bars is compared, so the slots past bar 12 must match too.
    for (int k = 1; k <= Max_Bars; ++k) {
        EXPECT_EQ(First.rd_Bar_X(k), Second.rd_Bar_X(k));
        EXPECT_EQ(First.rd_Bar_Y(k), Second.rd_Bar_Y(k));
    }
}

TEST_F(SectionReader, NoRebarSetsOnlyTheBarCount) {
    Read(std::string(Round_Head) +
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n6\n2\n1.0\n0.79\n3.0\n"
         "0.0\n");
    ASSERT_EQ(S.IERR, 0);
    const Section_Data Before = S.Section(1);
    // The second read goes over the first without clearing. "No rebar" sets NumBars to 0 but
    // leaves the bundle count, the circle flag and the 12 bars' values from the first read.
    Read(std::string(Round_Head) + "No rebar\n");
    ASSERT_EQ(S.IERR, 0);
    const Section_Data& After = S.Section(1);
    EXPECT_EQ(After.NumBars, 0);
    EXPECT_EQ(After.i_Num_Bundles, 6);
    EXPECT_TRUE(After.b_Rebar_In_Circle);
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(After.rd_Bar_A(k), Before.rd_Bar_A(k));
        EXPECT_EQ(After.rd_Bar_X(k), Before.rd_Bar_X(k));
    }
}

TEST_F(SectionReader, PatternCodeOutsideTheTableSetsPropertiesButNoPositions) {
    // Tendon type 1, size 6, 4 strands and, last, pattern code 3. The size still gives each strand
    // its diameter 0.6 and area 0.217, but pattern 3 places none, so all four stay at the origin.
    Read("1\n1\n5\n10.0\n0.0\n24.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n6\n4\n1.0\n0.1\n2.0\n3\n");
    ASSERT_EQ(S.IERR, 0);
    const Section_Data& D = S.Section(1);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(D.rd_Bar_A(k), 0.6);
        EXPECT_EQ(D.rd_Bar_B(k), 0.217);
        EXPECT_EQ(D.rd_Bar_X(k), 0.0);
        EXPECT_EQ(D.rd_Bar_Y(k), 0.0);
    }
}

TEST_F(SectionReader, OverrideOfTensileStrengthReadsOneMoreLine) {
    // With the default, the next line is already the curve option.
    Read("1\n1\n1\n10.0\n0.0\n36.0\n4000.0\n0.75\nUse default concrete tensile strength\n"
         "Use internal stress-strain curve for concrete\nNo rebar\n");
    EXPECT_EQ(S.IERR, 0);
    Clear_Analysis_State();
    // The override line is followed by its value, 380: the one line the default case does not
    // have. b_Default_Ft turns false.
    Read("1\n1\n1\n10.0\n0.0\n36.0\n4000.0\n0.75\nOverride concrete tensile strength\n380.0\n"
         "Use internal stress-strain curve for concrete\nNo rebar\n");
    EXPECT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Section(1).rd_Ft, 380.0);
    EXPECT_FALSE(S.Section(1).b_Default_Ft);
}

TEST_F(SectionReader, SecondSectionsSectionStartsThePileAgain) {
    Read(fn_Fixture("rect_and_round_us.sec"));
    ASSERT_EQ(S.IERR, 0);
    // The second read, without clearing, replaces the counts, the end points and the pile length
    // with those of the single pipe section. It reads the SI fixture as USCS, the default of Read;
    // the length of 12.0 is unscaled either way.
    Read(fn_Fixture("steel_pipe_si.sec"));
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Sections, 1);
    EXPECT_EQ(S.Num_Section_End_Points, 2);
    EXPECT_EQ(S.rd_Pile_Length, 12.0);
    EXPECT_EQ(S.X_Section_Point_bph(2), 12.0);
    EXPECT_EQ(S.Section(1).i_Section_Type, 4);
}

TEST_F(SectionReader, TrailingTextAndSpreadValuesFollowTheValueGrammar) {
    // A value line may carry a note after its value; a list may continue on
    // the next line.
    Read("1    one section\n1\n4\n12.0  ft\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n");
    ASSERT_EQ(S.IERR, 0);
    Clear_Analysis_State();
    // The single listed bar spreads its six values over three lines in pairs: number and code,
    // diameter and area, then x and y. The y of 5.5 arrives from the third line.
    Read(std::string(Round_Head) + "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n"
                                   "60000.0\n29000000.0\n1\n1 8\n1.0 0.79\n-9.0 5.5\n");
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Section(1).rd_Bar_Y(1), 5.5);
}

// ---------------------------------------------------------------------------
// Errors.

struct Error_Case {
    std::string_view c_Why;
    std::string c_Input;
    int i_Units;
    // The expected IERR: 100 plus the number for input errors, and 200 plus the number for the bar
    // circle's runtime errors.
    int i_Stop_Code;
    std::vector<std::string> c_Report_Lines;   // consecutive lines of the report
    std::vector<std::string> c_Message_Lines;  // consecutive lines of the runtime message file
};

// Puts a CRLF after each line, the last included, so an expected block also fixes what follows its
// last line.
std::string fn_Lines(const std::vector<std::string>& c_Lines) {
    std::string c;
    for (const std::string& l : c_Lines) c += l + "\r\n";
    return c;
}

// Input lines are echoed in the error blocks padded with blanks to 256 characters.
std::string fn_Padded(std::string c) {
    c.resize(256, ' ');
    return c;
}

// The code is passed whole, for example "INP00099".
std::string fn_Stop_Line(std::string_view c_Code) {
    return "Ketra ended prematurely due to input error number " + std::string(c_Code);
}

const std::string Round_Section = std::string(Round_Head);
const std::string Bars_Head = Round_Section + "Rebar Arrangement Not Same As Section Above\n";
const std::string Circle_Head = Bars_Head + "Rebar in circle\n60000.0\n29000000.0\n";
const std::string Strand_Head = "1\n1\n5\n10.0\n0.0\n24.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
                                "Use internal stress-strain curve for concrete\n";
const std::string Concrete_Head = "1\n1\n1\n10.0\n0.0\n36.0\n4000.0\n0.75\n";

std::vector<Error_Case> fn_Error_Cases() {
    // The geometry cases work as follows. A 0.5 in pile with a 1.0 in bar gives error 39. Cover
    // 17.5 on a 36 in pile with a 1.0 in bar leaves a circle of (36 - 1)/2 - 17.5 = 0, which gives
    // error 44. The limits are 1 to 20 sections, 0 to 300 bars or strands, 1 to 100 thrusts and 1
    // to 150 curve points. A null "," or a slash in place of a value gives error 41.
    return {
        // Input Error 99 of the section and concrete readers.
        {"section number out of order", "1\n2\n1\n", i_USCS, 199,
         {"SECTION DATA OUT-OF-ORDER", "", "Expecting section number 1, but section number 2 was found", "", "",
          "***** Input Error No. 99 *****", "", "The input line was unrecognized or is out-of-order", "", "", "", "",
          fn_Stop_Line("INP00099")},
         {"", "", "***** Input Error No. 99 *****", "", "The input line was unrecognized or is out-of-order", "",
          ""}},
        {"tensile strength option", Concrete_Head + "Use the default tensile strength\n", i_USCS, 199,
         {"", "INPUT ERROR - Unrecognized command for concrete tensile strength option", "", "",
          "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order", "",
          fn_Padded("Use the default tensile strength"), "", "", "", "", fn_Stop_Line("INP00099")},
         {"Reading concrete property data for Section 1", "", "", "***** Input Error No. 99 *****", "",
          "The following line is unrecognized or is out-of-order", "", fn_Padded("Use the default tensile strength"),
          "", ""}},
        {"concrete curve out of sequence (third line numbered 4)",
         Concrete_Head + "Use default concrete tensile strength\nInput stress-strain curve for concrete\n3\n"
                         "1 0.0 0.0\n2 0.001 3000.0\n4 0.003 5000.0\n",
         i_USCS, 199,
         {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
          "Expecting line no. 3 but line no. 4 was read", "", "", "", "", "***** Input Error No. 99 *****", "",
          "The following line is unrecognized or is out-of-order", "",
          fn_Padded("Input stress-strain curve for concrete"), "", "", "", "", fn_Stop_Line("INP00099")},
         {"", "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve", "",
          "Expecting line no. 3 but line no. 4 was read", "", "", "", "", "***** Input Error No. 99 *****"}},
        {"concrete curve option", Concrete_Head + "Use default concrete tensile strength\nInternal curve\n", i_USCS, 199,
         {"", "INPUT ERROR - Unrecognized input for concrete stress-strain option", "", "",
          "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order", "",
          fn_Padded("Internal curve")},
         {"", "INPUT ERROR - Unrecognized input for concrete stress-strain option", "", "",
          "***** Input Error No. 99 *****"}},
        // Input Data Error 95 of the bar and strand readers: report only.
        {"rebar continuation option", Round_Section + "Rebar Arrangement As Above\n", i_USCS, 195,
         {"", "INPUT ERROR - Unrecognized command for rebar continuation from section above option", "", "",
          fn_Stop_Line("INP00095")},
         {}},
        {"rebar arrangement", Bars_Head + "Rebar in square\n", i_USCS, 195,
         {"", "INPUT ERROR - Unrecognized command for rebar arrangement of section 1:", "Rebar in square",
          "The arrangement is \"Rebar in circle\" or \"Rebar in noncircular pattern\".", "", "",
          fn_Stop_Line("INP00095")},
         {}},
        {"manual strands numbered 1, 3", Strand_Head + "Manually-positioned strands\n1\n2\n1.0\n0.1\n1 3 2.0 0.0\n"
                                                       "3 3 -2.0 0.0\n",
         i_USCS, 195, {"INPUT ERROR - Input lines out-of-order for strand no. 2", "", "", fn_Stop_Line("INP00095")},
         {}},
        {"strand option", Strand_Head + "Automatic strands\n", i_USCS, 195,
         {"INPUT ERROR - Unrecognized input for strand no. 1", "", "", "", fn_Stop_Line("INP00095")}, {}},
        // Runtime Errors of the bar circle: report only, no diagnostic line.
        {"bar wider than the pile", "1\n1\n1\n10.0\n0.0\n0.5\n4000.0\n0.75\nUse default concrete tensile strength\n"
                                    "Use internal stress-strain curve for concrete\n"
                                    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n"
                                    "29000000.0\n6\n1\n1.0\n0.79\n3.0\n0.0\n",
         i_USCS, 239,
         {"**** RUNTIME ERROR NO. 39 ****", "", "", "Problem:  Input rebar diameter is greater than pile diameter.",
          "Solution: Correct the pile geometry data.", ""},
         {}},
        {"cover of zero", Circle_Head + "6\n1\n1.0\n0.79\n0.0\n0.0\n", i_USCS, 241,
         {"**** RUNTIME ERROR NO. 41 ****", "", "", "Problem:  Clear cover over rebar is less than zero.",
          "Solution: Correct pile geometry data.", ""},
         {}},
        {"no bundles", Circle_Head + "0\n1\n1.0\n0.79\n3.0\n0.0\n", i_USCS, 242,
         {"**** RUNTIME ERROR NO. 42 ****", "", "",
          "Problem:  Number of bar bundles is less than zero or greater than 300.",
          "Solution: Correct pile geometry data.", ""},
         {}},
        {"no bars per bundle", Circle_Head + "6\n0\n1.0\n0.79\n3.0\n0.0\n", i_USCS, 243,
         {"**** RUNTIME ERROR NO. 43 ****", "", "",
          "Problem:  Number of bars per bundle is less than zero or greater than 3.",
          "Solution: Correct pile geometry data.", ""},
         {}},
        {"bar circle radius of zero", Circle_Head + "6\n1\n1.0\n0.79\n17.5\n0.0\n", i_USCS, 244,
         {"**** RUNTIME ERROR NO. 44 ****", "", "",
          "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
          "Solution: Correct pile geometry data.", ""},
         {}},
        // Input Data Errors 32 to 42.
        {"21 sections", "21\n", i_USCS, 132,
         {"**** Input Data Error No. 32 ****", "",
          "Problem:  The number of pile sections on line 1 of the input data file is 21.",
          "          A pile is made of 1 to 20 sections.", "Solution: Give 1 to 20 sections in the SECTIONS section.",
          "", "", "", fn_Stop_Line("INP00032")},
         {"**** Input Data Error No. 32 ****"}},
        {"section length of zero", "1\n1\n4\n0.0\n", i_USCS, 134,
         {"**** Input Data Error No. 34 ****", "",
          "Problem:  The length of section 1 on line 4 of the input data file is 0.0000E+00 ft."},
         {}},
        {"negative section length, SI", "1\n1\n4\n-2.5\n", i_SI, 134,
         {"Problem:  The length of section 1 on line 4 of the input data file is -2.5000E+00 m."}, {}},
        {"pile of micropiles only", "1\n1\n14\n8.0\n0.0\n", i_USCS, 135,
         {"**** Input Data Error No. 35 ****", "", "Problem:  The pile has no length: every section read is of type 14"},
         {}},
        {"f'c of zero", "1\n1\n1\n10.0\n0.0\n36.0\n0.0\n", i_USCS, 136,
         {"**** Input Data Error No. 36 ****", "",
          "Problem:  The compressive strength of concrete f'c of section 1 on line 7",
          "          of the input data file is 0.0000E+00 psi. It must be greater than zero."},
         {}},
        {"negative f'c, SI", "1\n1\n1\n10.0\n0.0\n900.0\n-30000.0\n", i_SI, 136,
         {"          of the input data file is -3.0000E+04 kPa. It must be greater than zero."}, {}},
        {"301 listed bars", Bars_Head + "Rebar in noncircular pattern\n60000.0\n29000000.0\n301\n", i_USCS, 137,
         {"**** Input Data Error No. 37 ****", "",
          "Problem:  The number of bars of section 1 on line 15 of the input data file",
          "          is 301. It must be 0 to 300."},
         {}},
        {"101 bundles of 3", Circle_Head + "101\n3\n1.0\n0.79\n3.0\n0.0\n", i_USCS, 137,
         {"Problem:  The number of bars in the circle (bundles times bars per bundle) of section 1 on line 16 of "
          "the input data file"},
         {}},
        {"301 auto strands", Strand_Head + "Autoposition strands\n1\n3\n301\n", i_USCS, 137,
         {"Problem:  The number of strands of section 1 on line 14 of the input data file", "          is 301. It must be 0 to 300."},
         {}},
        {"-1 manual strands", Strand_Head + "Manually-positioned strands\n1\n-1\n", i_USCS, 137,
         {"          is -1. It must be 0 to 300."}, {}},
        {"101 concrete curve points",
         Concrete_Head + "Use default concrete tensile strength\nInput stress-strain curve for concrete\n101\n", i_USCS,
         137, {"Problem:  The number of points of the concrete stress-strain curve of section 1 on line 11 of the input data file"}, {}},
        {"101 user thrusts", "1\n1\n13\n10.0\n0.0\n24.0\n101\n", i_USCS, 137,
         {"Problem:  The number of axial thrusts with a bending curve of section 1 on line 7 of the input data file",
          "          is 101. It must be 1 to 100."},
         {}},
        {"no user thrust", "1\n1\n13\n10.0\n0.0\n24.0\n0\n", i_USCS, 137, {"          is 0. It must be 1 to 100."}, {}},
        {"151 points of a curve", "1\n1\n13\n10.0\n0.0\n24.0\n1\n0.0\n151\n", i_USCS, 137,
         {"Problem:  The number of points of bending curve 1 of section 1 on line 9 of the input data file",
          "          is 151. It must be 1 to 150."},
         {}},
        {"tendon type 6", Strand_Head + "Autoposition strands\n6\n", i_USCS, 138,
         {"**** Input Data Error No. 38 ****", "",
          "Problem:  The tendon type of section 1 on line 12 of the input data file is 6."},
         {}},
        {"tendon type -1, manual", Strand_Head + "Manually-positioned strands\n-1\n", i_USCS, 138,
         {"Problem:  The tendon type of section 1 on line 12 of the input data file is -1."}, {}},
        {"size 8 of PCI 270", Strand_Head + "Autoposition strands\n1\n8\n", i_USCS, 139,
         {"**** Input Data Error No. 39 ****", "",
          "Problem:  The strand size code of section 1 on line 13 of the input data",
          "          file is 8. Tendon type 1 has the size codes 0 to 7."},
         {}},
        {"size 5 of PCI 300, manual", Strand_Head + "Manually-positioned strands\n2\n1\n1.0\n0.1\n1 5 0.0 0.0\n",
         i_USCS, 139, {"          file is 5. Tendon type 2 has the size codes 0 to 4."}, {}},
        {"section length left null", "1\n1\n4\n,\n", i_USCS, 141,
         {"**** Input Data Error No. 41 ****", "", "Problem:  A value is missing on line 4 of the input data file:",
          "          the section length of section 1.",
          "Solution: Give the value; a null value or a slash cannot stand for it."},
         {}},
        {"number of sections cut by a slash", "/\n", i_USCS, 141,
         {"          the number of pile sections."}, {}},
        {"bar coordinate cut by a slash",
         Bars_Head + "Rebar in noncircular pattern\n60000.0\n29000000.0\n1\n1 8 1.0 0.79 -9.0 /\n", i_USCS, 141,
         {"Problem:  A value is missing on line 16 of the input data file:", "          the bar y-coordinate of section 1."},
         {}},
        {"EI of zero", "1\n1\n13\n10.0\n0.0\n24.0\n1\n0.0\n2\n0.0\n1.0e10\n1.0e6\n0.0\n", i_USCS, 142,
         {"**** Input Data Error No. 42 ****", "",
          "Problem:  Point 2 of curve 1 of section 1 on line 13 of the input data",
          "          file has a bending stiffness EI of zero."},
         {}},
        {"zero curvature at a moment", "1\n1\n-13\n10.0\n0.0\n24.0\n1\n0.0\n2\n0.0\n0.0\n1.0e6\n0.0\n", i_USCS, 142,
         {"Problem:  Point 2 of curve 1 of section 1 on line 13 of the input data",
          "          file has a curvature of zero with a moment other than zero."},
         {}},
        {"single point at zero moment", "1\n1\n13\n10.0\n0.0\n24.0\n1\n0.0\n1\n0.0\n1.0e10\n", i_USCS, 142,
         {"Problem:  Curve 1 of section 1 ending on line 11 of the input data file",
          "          has a single point at zero moment, so no bending stiffness."},
         {}},
    };
}

// A count of 0 or less reads no section; the echo of the pile properties
// stops the run on the count of end points, twice the count.
TEST_F(SectionReader, CountOfZeroOrLessReadsNoSection) {
    // A count of 0 or -1. The end points are still set to twice the count, so -1 gives -2.
    for (int n : {0, -1}) {
        SCOPED_TRACE(n);
        Clear_Analysis_State();
        Read(std::to_string(n) + "\n1\n");
        EXPECT_EQ(S.IERR, 0);
        EXPECT_EQ(S.Num_Sections, n);
        EXPECT_EQ(S.Num_Section_End_Points, 2 * n);
        EXPECT_EQ(S.rd_Pile_Length, 0.0);
        EXPECT_EQ(fn_Input_Line_Number(), 1);  // the line after the count is left unread
    }
}

// A type code or an elastic shape code that names nothing reads no further
// line of the section; once the whole input is read such a section stops the
// run, since it has no length, dimensions or stiffness.
TEST_F(SectionReader, UnknownTypeOrShapeReadsNoFurtherLine) {
    struct Case {
        std::string_view c_Why;
        std::string c_Input;
        int i_Lines_Read;
        int i_Stop_Code;
        std::vector<std::string> c_Report_Lines;
    };
    const Case cases[] = {
        {"section type code 15", "1\n1\n15\n10.0\n", 3, 133,
         {"**** Input Data Error No. 33 ****", "",
          "Problem:  Section 1 has the section type code 15. The codes are 0 to 14,"}},
        {"section type code -5", "1\n1\n-5\n10.0\n", 3, 133,
         {"Problem:  Section 1 has the section type code -5. The codes are 0 to 14,"}},
        {"elastic shape 7", "1\n1\n11\n10.0\n7\n29000000.0\n", 5, 140,
         {"**** Input Data Error No. 40 ****", "",
          "Problem:  Section 1 has the elastic shape code 7. The shape codes are 1 to 6;"}},
        {"elastic-plastic shape 0", "1\n1\n12\n10.0\n0.0\n0.0\n0\n29000000.0\n", 7, 140,
         {"Problem:  Section 1 has the elastic shape code 0. The shape codes are 1 to 6;"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.c_Why));
        Clear_Analysis_State();
        Read(c.c_Input);
        // The reader raises nothing itself. Check_Unknown_Section_Types, called after it, sets the
        // stop code: 133 for the type and 140 for the shape.
        EXPECT_EQ(S.IERR, 0);
        EXPECT_EQ(fn_Input_Line_Number(), c.i_Lines_Read);
        Check_Unknown_Section_Types();
        EXPECT_EQ(S.IERR, c.i_Stop_Code);
        EXPECT_TRUE(fn_Contains(fn_Report(), fn_Lines(c.c_Report_Lines)));
        // fn_Report left the report closed, so both outputs are reopened for the next case.
        Files.Report.Close();
        Files.Message.Close();
        Open_Outputs();
    }
}

TEST_F(SectionReader, EveryNumberedErrorStopsWithItsTitleAndStopCode) {
    for (const Error_Case& c : fn_Error_Cases()) {
        SCOPED_TRACE(std::string(c.c_Why));
        Clear_Analysis_State();
        // Closed and reopened because fn_Report and fn_Message of the previous case left them
        // closed.
        Files.Report.Close();
        Files.Message.Close();
        Open_Outputs();
        Read(c.c_Input, c.i_Units);
        EXPECT_EQ(S.IERR, c.i_Stop_Code);
        const std::string c_Report = fn_Report();
        const std::string c_Messages = fn_Message();
        EXPECT_TRUE(fn_Contains(c_Report, fn_Lines(c.c_Report_Lines))) << c_Report;
        // An empty message list leaves the message file unchecked here. The absence check below
        // covers the report-only errors.
        if (!c.c_Message_Lines.empty()) {
            EXPECT_TRUE(fn_Contains(c_Messages, fn_Lines(c.c_Message_Lines))) << c_Messages;
        }
        // Input errors end with the stop line; the layout's runtime errors
        // log no diagnostic code.
        const bool b_Input_Error = c.i_Stop_Code < 200;
        // N is the error number for input errors: 199 gives INP00099 and 132 gives INP00032. For a
        // runtime code such as 239, N is 139. The stop-line text cannot match then, and its
        // absence is what a false b_Input_Error demands.
        const int N = c.i_Stop_Code - 100;
        EXPECT_EQ(fn_Contains(c_Report, "Ketra ended prematurely due to input error number INP000" +
                                            std::string(N < 10 ? "0" : "") + std::to_string(N)),
                  b_Input_Error);
        // No case, runtime errors included, may write a runtime stop line.
        EXPECT_FALSE(fn_Contains(c_Report, "runtime error number"));
        // Messages sent to the output report file only stay out of the runtime
        // message file.
        if (c.i_Stop_Code == 195 || c.i_Stop_Code > 200) {
            // Input Data Error 95 and the runtime errors are report-only: no text containing ERROR
            // may reach the message file.
            EXPECT_FALSE(fn_Contains(c_Messages, "ERROR")) << c_Messages;
        }
    }
}

TEST_F(SectionReader, ManualStrandOutOfOrderIsStoredBeforeTheStop) {
    // The strand line "3 4 -2.0 1.0" is numbered 3 where 2 is due. Its size, its position and the
    // diameter and area taken from the size are still stored in slot 2 before the read stops with
    // 195.
    Read(Strand_Head + "Manually-positioned strands\n1\n2\n1.0\n0.1\n1 3 2.0 0.0\n3 4 -2.0 1.0\n");
    EXPECT_EQ(S.IERR, 195);
    const Section_Data& D = S.Section(1);
    EXPECT_EQ(D.i_Strand_Size(2), 4);
    EXPECT_EQ(D.rd_Bar_X(2), -2.0);
    EXPECT_EQ(D.rd_Bar_Y(2), 1.0);
    EXPECT_EQ(D.rd_Bar_A(2), 0.5);    // PCI 270 size 4
    EXPECT_EQ(D.rd_Bar_B(2), 0.167);
}

TEST_F(SectionReader, ConcreteCurvePointOutOfSequenceIsStoredBeforeTheStop) {
    // The point numbered 4 goes into slot 3, the slot the reader was expecting, before the stop
    // with 199.
    Read(Concrete_Head + "Use default concrete tensile strength\nInput stress-strain curve for concrete\n3\n"
                         "1 0.0 0.0\n2 0.001 3000.0\n4 0.003 5000.0\n");
    EXPECT_EQ(S.IERR, 199);
    EXPECT_EQ(S.Section(1).rd_Conc_Strain(3), 0.003);
    EXPECT_EQ(S.Section(1).rd_Conc_Stress(3), 5000.0);
}

TEST_F(SectionReader, RefusedCountsWriteNothingPastTheTables) {
    // Counts far beyond the tables are refused before any entry is written:
    // the range-checked tables would end the test with an index defect.
    for (const std::string& c_Input :
         {Bars_Head + "Rebar in noncircular pattern\n60000.0\n29000000.0\n100000\n",
          Circle_Head + "300\n3\n1.0\n0.79\n3.0\n0.0\n", Circle_Head + "2000000000\n2000000000\n1.0\n0.79\n3.0\n0.0\n",
          Strand_Head + "Autoposition strands\n1\n3\n1000\n",
          Concrete_Head + "Use default concrete tensile strength\nInput stress-strain curve for concrete\n500\n",
          std::string("1\n1\n13\n10.0\n0.0\n24.0\n1000\n"), std::string("1\n1\n13\n10.0\n0.0\n24.0\n1\n0.0\n1000\n"),
          std::string("25\n")}) {
        SCOPED_TRACE(c_Input);
        Clear_Analysis_State();
        // Each count must be refused with an error and without an exception. The counts are:
        // 100000 bars; 300 bundles of 3, which is 900; two factors of 2000000000, whose product is
        // beyond the range of a 32-bit int; 1000 strands; 500 curve points; 1000 thrusts; 1000
        // points of a curve; and 25 sections.
        EXPECT_NO_THROW(Read(c_Input));
        EXPECT_GT(S.IERR, 0);
    }
}

// Through the whole engine: the keyword loop hands the SECTIONS lines to the
// reader after the options.
std::string fn_Options(std::string_view c_Units) {
    // The same required options as the options tests, with the unit line varying.
    return "OPTIONS\n" + std::string(c_Units) +
           "\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
           "ConvergenceTolerance\n1.0E-5\nEND OPTIONS\n";
}

TEST(Section_Reader_Run, KgoStopsWithTheSectionReadersError) {
    ketra_test::Run_Folder D("sections");
    D.Write_Standard_Names();
    // The whole engine runs on the files of a Run_Folder: the first line, then OPTIONS, then
    // SECTIONS with a count of 21. Run returns the stop code, and 132 is the same code the reader
    // gives on its own.
    D.Write(ketra_test::Run_Folder::Input, "ZIRUVU8\n" + fn_Options("Units USCS") + "SECTIONS\n21\nEND\n");
    EXPECT_EQ(D.Run(), 132);
    const std::string c_Messages = D.Read(ketra_test::Run_Folder::Messages);
    EXPECT_TRUE(fn_Contains(c_Messages, "**** Input Data Error No. 32 ****\r\n")) << c_Messages;
}

TEST(Section_Reader_Run, KgoReadsTheSectionsOfAWholeFile) {
    ketra_test::Run_Folder D("sections");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input,
            "ZIRUVU8\n" + fn_Options("Units SI") + "SECTIONS\n" + fn_Fixture("steel_pipe_si.sec") + "END\n");
    // The file has no soil: the run goes on past the reading and stops later.
    const int i_Status = D.Run();
    // None of the section reader's own codes may end the run: not 132 to 142, not 195 and not 199.
    EXPECT_TRUE(i_Status < 132 || i_Status > 142) << i_Status;
    EXPECT_NE(i_Status, 195);
    EXPECT_NE(i_Status, 199);
    const std::string c_Messages = D.Read(ketra_test::Run_Folder::Messages);
    // The section's progress line must come directly before the completion line.
    EXPECT_TRUE(fn_Contains(c_Messages, "Reading section properties for Section 1\r\n"
                                        "Reading of input data completed\r\n"))
        << c_Messages;
    // These checks read S after Run, so they rely on the run leaving its state in this process's
    // S. The values in metres show that the SI scaling was applied.
    EXPECT_EQ(S.Num_Sections, 1);
    EXPECT_EQ(S.Section(1).rd_Diameter, 0.61);
    EXPECT_EQ(S.Section(1).rd_Casing_Wall, 0.0127);
}

}  // namespace
