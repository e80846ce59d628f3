// Geometry helpers of the section analysis: rotation, vertical extent,
// clipping of a polygon by a horizontal line, strip areas, circular segments
// and the slice lookup of a height. Expected values are worked out by hand
// (or by the closed form of a circular segment) in each row's comment.
#include "base/analysis_state.h"
#include "section/section_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double rd_Pi = std::numbers::pi;

// Area of a circular segment of height h in a circle of radius R, by the
// textbook form R^2 acos((R - h)/R) - (R - h) sqrt(2Rh - h^2).
double fn_Segment_Reference(double R, double h) {
    return R * R * std::acos((R - h) / R) - (R - h) * std::sqrt(2.0 * R * h - h * h);
}

void Set_Polygon(Polygon_Table& poly, const std::vector<std::pair<double, double>>& points) {
    poly.Fill(0.0);
    int i = 0;
    for (const auto& [x, y] : points) {
        ++i;
        poly(i, 1) = x;
        poly(i, 2) = y;
    }
}

class SectionGeometry : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Analysis_State();
        S.Num_Slices = 100;  // Polygon_Area accepts up to Num_Slices points
        S.rd_Num_Slices = 100.0;
        Set_Rotation_Matrix(0.0);
    }
    Polygon_Table Poly_;
};

// Rectangle w = 4, D = 6, counter-clockwise from the bottom left.
const std::vector<std::pair<double, double>> c_Rectangle = {{-2, -3}, {2, -3}, {2, 3}, {-2, 3}};

TEST_F(SectionGeometry, RectangleClippedByHorizontalLines) {
    Set_Polygon(Poly_, c_Rectangle);
    struct Case {
        double rd_Y_Line;
        double rd_Expected;
        const char* c_Why;
    };
    const Case Cases[] = {
        {0.0, 12.0, "w D / 2 = 4 x 6 / 2"},
        {1.5, 18.0, "4 x (1.5 + 3)"},
        {3.0, 24.0, "line at the top: the whole w D"},
        {10.0, 24.0, "line above the top: the whole w D"},
        {-3.0, 0.0, "line at the bottom: a flat polygon"},
        {-5.0, 0.0, "line below the bottom: nothing"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        EXPECT_NEAR(Polygon_Area_Below(Poly_, 4, C.rd_Y_Line), C.rd_Expected, 1e-12);
    }
}

TEST_F(SectionGeometry, VerticalSidesCrossedInBothDirectionsGivePointsOnTheSides) {
    Set_Polygon(Poly_, c_Rectangle);
    Polygon_Area_Below(Poly_, 4, 1.0);
    // Bottom edge (both in), right side (in to out), top (both out), left
    // side (out to in): (-2,-3), (2,-3), (2,1), (-2,1).
    ASSERT_EQ(S.Num_Clip_Points, 4);
    const double rd_Expected[4][2] = {{-2, -3}, {2, -3}, {2, 1}, {-2, 1}};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(S.rd_Clip_Poly(i, 1), rd_Expected[i - 1][0]);
        EXPECT_DOUBLE_EQ(S.rd_Clip_Poly(i, 2), rd_Expected[i - 1][1]);
    }
}

TEST_F(SectionGeometry, ClipLineThroughVerticesDropsTheDoubledPoints) {
    // Diamond of area 2; the line y = 0 runs through (1,0) and (-1,0), so
    // each crossing point equals a vertex. Lower half: triangle of area 1.
    Set_Polygon(Poly_, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}});
    EXPECT_NEAR(Polygon_Area_Below(Poly_, 4, 0.0), 1.0, 1e-15);
    EXPECT_EQ(S.Num_Clip_Points, 3);
}

TEST_F(SectionGeometry, TooManyOrTooFewPointsGiveNoArea) {
    // A 120-gon (more points than slices) has area 0; so have 2 points.
    Poly_.Fill(0.0);
    for (int i = 1; i <= 120; ++i) {
        const double a = 2.0 * rd_Pi * (i - 1) / 120.0;
        Poly_(i, 1) = std::cos(a);
        Poly_(i, 2) = std::sin(a);
    }
    EXPECT_EQ(Polygon_Area_Below(Poly_, 120, 5.0), 0.0);
    EXPECT_EQ(S.Num_Clip_Points, 120);
    EXPECT_EQ(Polygon_Area(Poly_, 2), 0.0);
    // The same 120-gon is measured when the slices allow it:
    // 0.5 n sin(2 pi / n) = 3.140157...
    S.Num_Slices = 120;
    EXPECT_NEAR(Polygon_Area(Poly_, 120), 0.5 * 120 * std::sin(2.0 * rd_Pi / 120.0), 1e-13);
}

TEST_F(SectionGeometry, OctagonAreaAndStrips) {
    // Octagon of width D = 20 with vertex offsets 0.2071 D = 4.142 from the
    // axes: area D^2 (1 - 2 (0.5 - 0.2071)^2) = 400 x 0.82841918 = 331.367672.
    const double D = 20.0, h = 10.0, a = 0.2071 * D;
    Set_Polygon(Poly_, {{a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}});
    EXPECT_NEAR(Polygon_Area_Below(Poly_, 8, 11.0), 331.367672, 1e-9);
    struct Case {
        double rd_Lower, rd_Upper, rd_Expected;
        const char* c_Why;
    };
    const Case Cases[] = {
        {9.8, 10.0, 1.6968, "top strip: width 2 (4.142 + 10 - y), integral 2 (4.142 x 0.2 + 0.02)"},
        {-1.0, 1.0, 40.0, "middle strip: full width 20 x 2"},
        {-10.0, -9.8, 1.6968, "bottom strip: mirror of the top"},
        {-20.0, 20.0, 331.367672, "strip holding everything"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        EXPECT_NEAR(Polygon_Strip_Area(Poly_, 8, C.rd_Lower, C.rd_Upper), C.rd_Expected, 1e-9);
    }
}

TEST_F(SectionGeometry, ShoelaceAreaIsSignedByOrientation) {
    Set_Polygon(Poly_, c_Rectangle);
    EXPECT_DOUBLE_EQ(Polygon_Area(Poly_, 4), 24.0);
    Set_Polygon(Poly_, {{-2, 3}, {2, 3}, {2, -3}, {-2, -3}});  // clockwise
    EXPECT_DOUBLE_EQ(Polygon_Area(Poly_, 4), -24.0);
}

TEST_F(SectionGeometry, CircleSegmentAreas) {
    const double D = 36.0, R = 18.0;
    struct Case {
        double rd_H, rd_Expected;
        const char* c_Why;
    };
    const Case Cases[] = {
        {0.0, 0.0, "h = 0: nothing"},
        {-1.0, 0.0, "h < 0: nothing"},
        {D / 2.0, rd_Pi * D * D / 8.0, "h = D/2: half the circle"},
        {D, rd_Pi * D * D / 4.0, "h = D: the whole circle"},
        {D + 5.0, rd_Pi * D * D / 4.0, "h > D: the whole circle"},
        {D / 4.0, fn_Segment_Reference(R, D / 4.0), "R^2 (pi/3 - sqrt(3)/4) = 0.614185 R^2 = 199.0"},
        {0.36, fn_Segment_Reference(R, 0.36), "a thin top slice, textbook segment form"},
        {30.0, fn_Segment_Reference(R, 30.0), "below the centre, textbook segment form"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        EXPECT_NEAR(Circle_Segment_Area(D, C.rd_H), C.rd_Expected, 1e-10 * D * D);
    }
    EXPECT_EQ(Circle_Segment_Area(0.0, 1.0), 0.0) << "a circle of no diameter has no area";
    EXPECT_EQ(Circle_Segment_Area(-2.0, 1.0), 0.0);
}

TEST_F(SectionGeometry, ClampedArcCosine) {
    struct Case {
        double b, rd_Expected;
        const char* c_Why;
    };
    const Case Cases[] = {
        {0.5, rd_Pi / 3.0, "acos 0.5"},
        {-0.5, 2.0 * rd_Pi / 3.0, "acos -0.5"},
        {1e-13, rd_Pi / 2.0, "below 1e-12: pi/2"},
        {1.0, 0.0, "acos 1"},
        {-1.0, rd_Pi, "acos -1"},
        {1.0000001, 0.0, "clamped to 1"},
        {-1.0000001, rd_Pi, "clamped to -1"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        EXPECT_NEAR(fn_Clamped_Arc_Cosine(C.b), C.rd_Expected, 1e-15);
    }
}

TEST_F(SectionGeometry, SliceOfAHeight) {
    // 100 slices of 1 from y = 50 down to y = -50.
    for (int i = 0; i <= 100; ++i) S.SliceY(i) = 50.0 - i;
    struct Case {
        double y;
        int i_Expected;
        const char* c_Why;
    };
    const Case Cases[] = {
        {50.0, 1, "the top boundary belongs to slice 1"},
        {49.5, 1, "inside slice 1"},
        {49.0, 2, "an inner boundary belongs to the slice below it"},
        {0.0, 51, "SliceY(50) = 0 belongs to slice 51"},
        {-49.5, 100, "inside the bottom slice"},
        {-50.0, 100, "the bottom boundary: the bottom slice"},
        {-60.0, 100, "below the section: the bottom slice"},
        {60.0, 1, "above the section: the top slice, so a bar reaching past the face stays in it"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        EXPECT_EQ(fn_FindSliceY(C.y), C.i_Expected);
    }
}

TEST_F(SectionGeometry, RotationTurnsPointsAndClearsTheRest) {
    Table<double, Max_Polygon_Points> x, y;
    x(1) = 1.0;
    y(1) = 0.0;
    x(2) = 0.0;
    y(2) = 2.0;
    Polygon_Table Dst;
    Dst.Fill(7.0);
    Rotate_Polygon(x, y, Dst, 0);
    for (int i = 1; i <= Max_Polygon_Points; ++i) {
        ASSERT_EQ(Dst(i, 1), 0.0);
        ASSERT_EQ(Dst(i, 2), 0.0);
    }

    Dst.Fill(7.0);
    Rotate_Polygon(x, y, Dst, 2);  // zero direction: unchanged
    EXPECT_EQ(Dst(1, 1), 1.0);
    EXPECT_EQ(Dst(2, 2), 2.0);
    EXPECT_EQ(Dst(3, 1), 0.0);

    Set_Rotation_Matrix(rd_Pi / 2.0);  // a quarter turn: (1,0) -> (0,1), (0,2) -> (-2,0)
    Rotate_Polygon(x, y, Dst, 2);
    EXPECT_NEAR(Dst(1, 1), 0.0, 1e-15);
    EXPECT_NEAR(Dst(1, 2), 1.0, 1e-15);
    EXPECT_NEAR(Dst(2, 1), -2.0, 1e-15);
    EXPECT_NEAR(Dst(2, 2), 0.0, 1e-15);
}

TEST_F(SectionGeometry, VerticalExtent) {
    Set_Polygon(Poly_, {{0, -1}, {1, 0.5}, {0, 4}, {-1, 0}});
    double rd_Low = 0.0, rd_High = 0.0;
    Polygon_Y_Extent(Poly_, 4, rd_Low, rd_High);
    EXPECT_EQ(rd_Low, -1.0);
    EXPECT_EQ(rd_High, 4.0);
    Polygon_Y_Extent(Poly_, 1, rd_Low, rd_High);
    EXPECT_EQ(rd_Low, -1.0);
    EXPECT_EQ(rd_High, -1.0);
}

}  // namespace
