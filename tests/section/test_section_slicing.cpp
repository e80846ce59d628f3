// Cutting of sections into 100 slices: areas of rectangles (exact), circles
// (the slices telescope to the whole circle, so only rounding separates
// their sum from pi D^2 / 4), octagons, hollow, cased and cored sections, bars
// split between slices, slice depths, and the refusals of sections that
// cannot be sliced. Each set-up places the section as the set-up before the
// moment-curvature analysis does (slice boundaries from the top face down).
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "section/section_geometry.h"
#include "section/section_slicing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <string>

namespace {

constexpr double rd_Pi = std::numbers::pi;

// Textbook segment area of height h in a circle of radius R.
double fn_Segment_Reference(double R, double h) {
    if (h <= 0.0) return 0.0;
    if (h >= 2.0 * R) return rd_Pi * R * R;
    return R * R * std::acos((R - h) / R) - (R - h) * std::sqrt(2.0 * R * h - h * h);
}

double fn_Sum(const Table<double, Max_Slices>& T) {
    double s = 0.0;
    for (int k = 1; k <= S.Num_Slices; ++k) s += T(k);
    return s;
}

class SectionSlicing : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Analysis_State();
        c_Report_Path_ = std::filesystem::temp_directory_path() /
                         ("ketra_slicing_" + std::to_string(std::random_device{}()) + ".out");
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
        S.IUNITS = i_USCS;
        S.i_Sect_Units = i_Sect_USCS;
        S.i_Section = 1;
        S.Num_Slices = 100;
        S.rd_Num_Slices = 100.0;
        S.i_Conc_Model = i_Conc_Parabolic;
        S.i_Core_Conc_Model = i_Conc_None;
        Set_Rotation_Matrix(0.0);
    }
    void TearDown() override {
        Files.Report.Close();
        std::filesystem::remove(c_Report_Path_);
    }
    std::string fn_Report() {
        Files.Report.Close();
        std::ifstream f(c_Report_Path_, std::ios::binary);
        std::string c_Text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        std::erase(c_Text, '\r');  // lines end in CR LF; compare with '\n' only
        return c_Text;
    }

    // Slice boundaries from y_top down in steps of D/100.
    static void Set_Slices(double rd_Y_Top, double D) {
        S.rd_Depth = D;
        S.rd_Slice_Thickness = std::fabs(D) / S.rd_Num_Slices;
        for (int i = 0; i <= 100; ++i) S.SliceY(i) = rd_Y_Top - i * S.rd_Slice_Thickness;
    }
    static void Set_Rectangle(double D, double b) {
        S.i_Shape_Code = i_Shape_Rectangle;
        S.rd_Width = b;
        S.rd_Y_Max = D / 2.0;
        S.rd_Y_Min = -D / 2.0;
        Set_Slices(D / 2.0, D);
    }
    static void Set_Circle(int i_Shape, double D) {
        S.i_Shape_Code = i_Shape;
        S.rd_Width = D;
        Set_Slices(D / 2.0, D);
    }
    // Octagon of width D with vertex offsets a from the axes.
    static void Set_Octagon(int i_Shape, double D, double a) {
        S.i_Shape_Code = i_Shape;
        const double h = D / 2.0;
        const double x[8] = {a, h, h, a, -a, -h, -h, -a};
        const double y[8] = {-h, -a, a, h, h, a, -a, -h};
        for (int i = 1; i <= 8; ++i) {
            S.rd_Outline_X(i) = x[i - 1];
            S.rd_Outline_Y(i) = y[i - 1];
        }
        S.Num_Outline_Points = 8;
        Rotate_Polygon(S.rd_Outline_X, S.rd_Outline_Y, S.rd_Outline_Rot, 8);
        Polygon_Y_Extent(S.rd_Outline_Rot, 8, S.rd_Y_Min, S.rd_Y_Max);
        Set_Slices(S.rd_Y_Max, S.rd_Y_Max - S.rd_Y_Min);
    }
    static void Add_Bar(double x, double y, double rd_Dia, double rd_Area) {
        const int i = ++S.Num_Bars_Work;
        S.rd_Bar_X_Work(i) = x;
        S.rd_Bar_Y_Work(i) = y;
        S.rd_Bar_Dia_Work(i) = rd_Dia;
        S.rd_Bar_Area_Work(i) = rd_Area;
        Rotate_Polygon(S.rd_Bar_X_Work, S.rd_Bar_Y_Work, S.rd_Bar_XY_Rot, S.Num_Bars_Work);
    }
    static void Set_Core(double rd_OD, double rd_Wall, bool b_Filled) {
        S.Num_Voids = 1;
        S.rd_Core_OD_Work(1) = rd_OD;
        S.rd_Core_Wall_Work = rd_Wall;
        S.b_Core_Filled = b_Filled;
        S.rd_Void_X(1) = 0.0;
        S.rd_Void_Y(1) = 0.0;
        Rotate_Polygon(S.rd_Void_X, S.rd_Void_Y, S.rd_Core_XY_Rot, 1);
    }

    std::filesystem::path c_Report_Path_;
};

TEST_F(SectionSlicing, RectangleSlicesAreEqualAndExact) {
    // D = 24, b = 12: every slice 24 x 12 / 100 = 2.88.
    Set_Rectangle(24.0, 12.0);
    Compute_Section_Slice_Areas();
    ASSERT_EQ(S.IERR, 0);
    for (int k = 1; k <= 100; ++k) ASSERT_NEAR(S.rd_Slice_Conc_Area(k), 2.88, 1e-14) << k;
    EXPECT_NEAR(S.rd_Total_Conc_Area, 288.0, 1e-11);
    EXPECT_EQ(S.rd_Total_Rebar_Area, 0.0);
}

TEST_F(SectionSlicing, RectangleWithBarsKeepsItsGrossArea) {
    // Four #8 bars (A = 0.79, d = 1.0) at (+-4, +-9.5): concrete + steel = D b.
    Set_Rectangle(24.0, 12.0);
    Add_Bar(-4.0, 9.5, 1.0, 0.79);
    Add_Bar(4.0, 9.5, 1.0, 0.79);
    Add_Bar(-4.0, -9.5, 1.0, 0.79);
    Add_Bar(4.0, -9.5, 1.0, 0.79);
    Compute_Section_Slice_Areas();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.rd_Total_Rebar_Area, 3.16, 1e-12);
    EXPECT_NEAR(S.rd_Total_Conc_Area + S.rd_Total_Rebar_Area, 288.0, 1e-11);
    for (int k = 1; k <= 100; ++k) {
        // Each slice loses exactly the steel that falls into it.
        ASSERT_NEAR(S.rd_Slice_Conc_Area(k) + S.rd_Slice_Bar_Area(k), 2.88, 1e-13) << k;
        ASSERT_GE(S.rd_Slice_Bar_Area(k), 0.0) << k;
    }
    // Top bars span y = 10.0 .. 9.0: slices 9 (SliceY 9.84 .. 9.60) to 13.
    EXPECT_EQ(S.rd_Slice_Bar_Area(8), 0.0);
    EXPECT_GT(S.rd_Slice_Bar_Area(9), 0.0);
    EXPECT_GT(S.rd_Slice_Bar_Area(13), 0.0);
    EXPECT_EQ(S.rd_Slice_Bar_Area(14), 0.0);
}

TEST_F(SectionSlicing, BarInsideOneSliceGivesItItsWholeArea) {
    // t = 0.24; slice 10 runs from 9.84 down to 9.60. A bar of diameter 0.1
    // centred at 9.72 lies wholly inside it.
    Set_Rectangle(24.0, 12.0);
    Add_Bar(0.0, 9.72, 0.1, 0.0078);
    Compute_Section_Slice_Areas();
    EXPECT_DOUBLE_EQ(S.rd_Slice_Bar_Area(10), 0.0078);
    EXPECT_DOUBLE_EQ(S.rd_Total_Rebar_Area, 0.0078);
    EXPECT_NEAR(S.rd_Slice_Conc_Area(10), 2.88 - 0.0078, 1e-14);
}

TEST_F(SectionSlicing, StraddlingBarIsSplitByTheSegmentsOfItsNominalCircle) {
    // Bar A = 0.79 with diameter 1.0 centred at y = 0: its extent 0.5 .. -0.5
    // spans slices 48 (0.72 .. 0.48) to 53 (-0.48 .. -0.72). The split uses
    // the circle of diameter sqrt(4 A / pi) = 1.002925 with its top at 0.5:
    // slice k holds the segment down to SliceY(k) minus the one down to
    // SliceY(k-1); the bottom slice holds the rest of A.
    Set_Rectangle(24.0, 12.0);
    Add_Bar(0.0, 0.0, 1.0, 0.79);
    Compute_Section_Slice_Areas();
    const double R = std::sqrt(4.0 * 0.79 / rd_Pi) / 2.0;
    double rd_Above = 0.0;
    double rd_Sum = 0.0;
    for (int k = 48; k <= 52; ++k) {
        SCOPED_TRACE(k);
        const double rd_Cum = fn_Segment_Reference(R, 0.5 - (12.0 - 0.24 * k));
        EXPECT_NEAR(S.rd_Slice_Bar_Area(k), rd_Cum - rd_Above, 1e-12);
        rd_Above = rd_Cum;
        rd_Sum += S.rd_Slice_Bar_Area(k);
    }
    EXPECT_NEAR(S.rd_Slice_Bar_Area(53), 0.79 - rd_Above, 1e-12);
    EXPECT_NEAR(rd_Sum + S.rd_Slice_Bar_Area(53), 0.79, 1e-15);
    EXPECT_EQ(S.rd_Slice_Bar_Area(47), 0.0);
    EXPECT_EQ(S.rd_Slice_Bar_Area(54), 0.0);
}

TEST_F(SectionSlicing, BarReachingPastTheTopFaceKeepsItsArea) {
    // D = 24: the top face is at 12. A bar of diameter 1.0 centred at 11.8
    // reaches 12.3; its area must stay in the section, in the top slices,
    // with slice 1 holding the part of its circle above SliceY(1) = 11.76.
    Set_Rectangle(24.0, 12.0);
    const double A = rd_Pi / 4.0;  // nominal circle = the bar's own circle
    Add_Bar(0.0, 11.8, 1.0, A);
    Compute_Section_Slice_Areas();
    EXPECT_NEAR(S.rd_Total_Rebar_Area, A, 1e-15);
    EXPECT_NEAR(S.rd_Total_Conc_Area, 288.0 - A, 1e-11);
    EXPECT_NEAR(S.rd_Slice_Bar_Area(1), fn_Segment_Reference(0.5, 12.3 - 11.76), 1e-12);
    EXPECT_EQ(S.rd_Slice_Bar_Area(100), 0.0) << "nothing is misplaced to the bottom slice";
}

TEST_F(SectionSlicing, CircleSlicesSumToTheCircleAndAreSymmetric) {
    // D = 36: the slices telescope to Circle_Segment_Area(D, 100 t), the whole
    // circle pi 36^2 / 4 = 1017.876, up to rounding.
    Set_Circle(i_Shape_Circle, 36.0);
    Compute_Section_Slice_Areas();
    ASSERT_EQ(S.IERR, 0);
    const double rd_Circle = rd_Pi * 36.0 * 36.0 / 4.0;
    EXPECT_NEAR(fn_Sum(S.rd_Slice_Conc_Area), rd_Circle, 1e-12 * rd_Circle);
    EXPECT_NEAR(S.rd_Total_Conc_Area, rd_Circle, 1e-12 * rd_Circle);
    for (int k = 1; k <= 50; ++k) {
        ASSERT_NEAR(S.rd_Slice_Conc_Area(k), S.rd_Slice_Conc_Area(101 - k), 1e-10) << k;
        if (k > 1) ASSERT_GT(S.rd_Slice_Conc_Area(k), S.rd_Slice_Conc_Area(k - 1)) << k;
    }
    // Top slice: segment of height t = 0.36 in a circle of radius 18.
    EXPECT_NEAR(S.rd_Slice_Conc_Area(1), fn_Segment_Reference(18.0, 0.36), 1e-11);
    // Middle slice 50: segment to 18 minus segment to 17.64.
    EXPECT_NEAR(S.rd_Slice_Conc_Area(50), fn_Segment_Reference(18.0, 18.0) - fn_Segment_Reference(18.0, 17.64),
                1e-10);
}

TEST_F(SectionSlicing, OctagonSlicesSumToTheOctagon) {
    // Octagon of width 20 with offsets 0.2071 x 20 = 4.142: area
    // 400 (1 - 2 x 0.2929^2) = 331.367672. Top slice (t = 0.2):
    // 2 (4.142 x 0.2 + 0.2^2 / 2) = 1.6968; middle slices 20 x 0.2 = 4.
    Set_Octagon(i_Shape_Polygon, 20.0, 0.2071 * 20.0);
    EXPECT_DOUBLE_EQ(S.rd_Depth, 20.0);
    Compute_Section_Slice_Areas();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.rd_Total_Conc_Area, 331.367672, 1e-9);
    EXPECT_NEAR(S.rd_Slice_Conc_Area(1), 1.6968, 1e-11);
    EXPECT_NEAR(S.rd_Slice_Conc_Area(100), 1.6968, 1e-11);
    EXPECT_NEAR(S.rd_Slice_Conc_Area(50), 4.0, 1e-11);
}

TEST_F(SectionSlicing, HollowOctagonLosesItsVoid) {
    // Octagon as above with a void of diameter 10: concrete 331.367672 - 25 pi.
    Set_Octagon(i_Shape_Polygon_Voids, 20.0, 0.2071 * 20.0);
    Set_Core(10.0, 0.0, false);
    Compute_Section_Slice_Areas();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.rd_Total_Conc_Area, 331.367672 - 25.0 * rd_Pi, 1e-9);
    EXPECT_NEAR(fn_Sum(S.rd_Slice_Core_Area), 25.0 * rd_Pi, 1e-11);
    EXPECT_EQ(fn_Sum(S.rd_Slice_Core_Conc_Area), 0.0);
    EXPECT_EQ(S.i_Core_Top_Slice, 26);  // void top at 5 = SliceY(25), which belongs to slice 26
}

TEST_F(SectionSlicing, HollowCircleHasAVoidAndNoCoreConcrete) {
    // D = 24 with a void of 12: concrete pi (144 - 36) = 339.292.
    Set_Circle(i_Shape_Circle_Core, 24.0);
    Set_Core(12.0, 0.0, false);
    Compute_Section_Slice_Areas();
    EXPECT_NEAR(S.rd_Total_Conc_Area, rd_Pi * 108.0, 1e-10);
    EXPECT_NEAR(fn_Sum(S.rd_Slice_Core_Area), rd_Pi * 36.0, 1e-11);
    EXPECT_EQ(fn_Sum(S.rd_Slice_Core_Conc_Area), 0.0);
    EXPECT_EQ(S.rd_Total_Core_Conc_Area, 0.0);
}

TEST_F(SectionSlicing, RectangleWithCircularVoid) {
    // 24 x 24 with a void of 10: 576 - 25 pi.
    Set_Rectangle(24.0, 24.0);
    S.i_Shape_Code = i_Shape_Rectangle_Core;
    Set_Core(10.0, 0.0, false);
    Compute_Section_Slice_Areas();
    EXPECT_NEAR(S.rd_Total_Conc_Area, 576.0 - 25.0 * rd_Pi, 1e-10);
}

TEST_F(SectionSlicing, CasedCircleSplitsWallAndConcrete) {
    // D = 36 with a casing wall of 0.5: wall pi/4 (36^2 - 35^2) = 55.763,
    // concrete inside pi/4 35^2 = 962.113.
    Set_Circle(i_Shape_Cased_Circle, 36.0);
    S.rd_Casing_Wall_Work = 0.5;
    Compute_Section_Slice_Areas();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_NEAR(fn_Sum(S.rd_Slice_Casing_Area), rd_Pi / 4.0 * (36.0 * 36.0 - 35.0 * 35.0), 1e-10);
    EXPECT_NEAR(S.rd_Total_Conc_Area, rd_Pi / 4.0 * 35.0 * 35.0, 1e-9);
    for (int k = 1; k <= 100; ++k) {
        ASSERT_GT(S.rd_Slice_Casing_Area(k), 0.0) << k;
        ASSERT_GE(S.rd_Slice_Conc_Area(k), -1e-12) << k;
    }
    // Slice 1 lies wholly in the wall (0.36 < 0.5): no concrete in it.
    EXPECT_NEAR(S.rd_Slice_Conc_Area(1), 0.0, 1e-12);
}

TEST_F(SectionSlicing, CasingWithoutWallHoldsNothing) {
    Set_Circle(i_Shape_Cased_Circle, 36.0);
    S.rd_Casing_Wall_Work = 0.0;
    S.rd_Slice_Casing_Area.Fill(5.0);  // left over from an earlier section
    Compute_Section_Slice_Areas();
    EXPECT_EQ(fn_Sum(S.rd_Slice_Casing_Area), 0.0);
    EXPECT_NEAR(S.rd_Total_Conc_Area, rd_Pi * 324.0, 1e-9);
}

TEST_F(SectionSlicing, CasingAndFilledCore) {
    // D = 48, casing wall 0.5; steel core OD 12, wall 0.5, filled:
    // casing pi/4 (48^2 - 47^2), core ring pi/4 (144 - 121), core concrete
    // pi/4 121, concrete between pi/4 (47^2 - 144).
    Set_Circle(i_Shape_Cased_Circle_Core, 48.0);
    S.i_Core_Conc_Model = i_Conc_Parabolic;
    S.rd_Casing_Wall_Work = 0.5;
    Set_Core(12.0, 0.5, true);
    Compute_Section_Slice_Areas();
    ASSERT_EQ(S.IERR, 0);
    const double q = rd_Pi / 4.0;
    EXPECT_NEAR(fn_Sum(S.rd_Slice_Casing_Area), q * (48.0 * 48.0 - 47.0 * 47.0), 1e-10);
    EXPECT_NEAR(fn_Sum(S.rd_Slice_Core_Area), q * (144.0 - 121.0), 1e-10);
    EXPECT_NEAR(fn_Sum(S.rd_Slice_Core_Conc_Area), q * 121.0, 1e-10);
    EXPECT_NEAR(S.rd_Total_Core_Conc_Area, q * 121.0, 1e-10);
    EXPECT_NEAR(S.rd_Total_Conc_Area, q * (47.0 * 47.0 - 144.0), 1e-9);
    for (int k = 1; k <= 100; ++k) ASSERT_GE(S.rd_Slice_Core_Area(k), -1e-12) << k;
}

TEST_F(SectionSlicing, CasingAndHollowCoreHasNoCoreConcrete) {
    Set_Circle(i_Shape_Cased_Circle_Core, 48.0);
    S.i_Core_Conc_Model = i_Conc_Parabolic;
    S.rd_Casing_Wall_Work = 0.5;
    Set_Core(12.0, 0.5, false);
    Compute_Section_Slice_Areas();
    const double q = rd_Pi / 4.0;
    EXPECT_NEAR(fn_Sum(S.rd_Slice_Core_Area), q * (144.0 - 121.0), 1e-10);
    EXPECT_EQ(fn_Sum(S.rd_Slice_Core_Conc_Area), 0.0);
    EXPECT_NEAR(S.rd_Total_Conc_Area, q * (47.0 * 47.0 - 144.0), 1e-9);
}

TEST_F(SectionSlicing, SmallFilledCoreKeepsItsConcrete) {
    // A core of OD 0.2 and wall 0.05 centred at the middle of slice 50
    // (y = 0.12, t = 0.24): its inner circle of 0.1 lies within one slice;
    // its concrete, pi/4 0.01, must not be lost.
    Set_Circle(i_Shape_Cased_Circle_Core, 24.0);
    S.i_Core_Conc_Model = i_Conc_Parabolic;
    S.rd_Casing_Wall_Work = 0.5;
    Set_Core(0.2, 0.05, true);
    S.rd_Void_Y(1) = 0.12;
    Rotate_Polygon(S.rd_Void_X, S.rd_Void_Y, S.rd_Core_XY_Rot, 1);
    Compute_Section_Slice_Areas();
    EXPECT_NEAR(S.rd_Total_Core_Conc_Area, rd_Pi / 4.0 * 0.01, 1e-15);
    EXPECT_NEAR(S.rd_Slice_Core_Conc_Area(50), rd_Pi / 4.0 * 0.01, 1e-15);
    EXPECT_NEAR(fn_Sum(S.rd_Slice_Core_Area), rd_Pi / 4.0 * (0.04 - 0.01), 1e-15);
}

TEST_F(SectionSlicing, SteelPipeGetsOnlyWallAreas) {
    // D = 24, wall 0.5: pi/4 (576 - 529) = 36.9137. Concrete and totals untouched.
    Set_Circle(i_Shape_Steel_Pipe, 24.0);
    S.rd_Casing_Wall_Work = 0.5;
    S.rd_Slice_Conc_Area.Fill(7.0);
    S.rd_Total_Conc_Area = 11.0;
    S.rd_Total_Rebar_Area = 13.0;
    Compute_Section_Slice_Areas();
    EXPECT_NEAR(fn_Sum(S.rd_Slice_Casing_Area), 36.91371367968007, 1e-11);
    EXPECT_EQ(S.rd_Slice_Conc_Area(1), 7.0);
    EXPECT_EQ(S.rd_Slice_Conc_Area(50), 7.0);
    EXPECT_EQ(S.rd_Total_Conc_Area, 11.0);
    EXPECT_EQ(S.rd_Total_Rebar_Area, 13.0);
}

TEST_F(SectionSlicing, SliceDepthsAccumulateFromHalfASlice) {
    Set_Rectangle(24.0, 12.0);
    Compute_Slice_Depths();
    EXPECT_DOUBLE_EQ(S.rd_Slice_Depth(1), 0.12);
    EXPECT_DOUBLE_EQ(S.rd_Slice_Depth(2), 0.12 + 0.24);
    EXPECT_NEAR(S.rd_Slice_Depth(100), 23.88, 1e-12);
    for (int k = 2; k <= 100; ++k) ASSERT_NEAR(S.rd_Slice_Depth(k) - S.rd_Slice_Depth(k - 1), 0.24, 1e-13);
}

TEST_F(SectionSlicing, SectionWithoutDepthIsRefused) {
    Set_Circle(i_Shape_Circle, 0.0);
    Compute_Section_Slice_Areas();
    EXPECT_EQ(S.IERR, 253);
    const std::string c_Report = fn_Report();
    EXPECT_NE(c_Report.find("**** Runtime Error No. 53 ****"), std::string::npos);
    EXPECT_NE(c_Report.find("The depth of section 1 in the bending direction is zero or less = 0.0000 in"),
              std::string::npos);
}

TEST_F(SectionSlicing, RectangleWithoutWidthIsRefused) {
    Set_Rectangle(24.0, 0.0);
    Compute_Section_Slice_Areas();
    EXPECT_EQ(S.IERR, 253);
    EXPECT_NE(fn_Report().find("The width of rectangular section 1 is zero or less = 0.0000 in"),
              std::string::npos);
}

TEST_F(SectionSlicing, MoreBarsThanTheTablesHoldAreRefused) {
    Set_Rectangle(24.0, 12.0);
    S.Num_Bars_Work = 301;
    Compute_Section_Slice_Areas();
    EXPECT_EQ(S.IERR, 253);
    const std::string c_Report = fn_Report();
    EXPECT_NE(c_Report.find("**** Runtime Error No. 53 ****"), std::string::npos);
    EXPECT_NE(c_Report.find("  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 "
                            "(more than 300 bars)"),
              std::string::npos);
    EXPECT_NE(c_Report.find("Ketra ended prematurely due to runtime error number RUN00053"), std::string::npos);
}

}  // namespace
