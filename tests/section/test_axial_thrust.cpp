// Axial force of a section for a trial neutral-axis depth: uniformly
// strained sections against the sum of area times stress worked out by hand
// (the nominal axial capacity 0.85 f'c (Ag - As) + fy As at the crushing
// strain of the concrete model), zero curvature with and without prestress,
// the parts that each shape holds, and a shape outside the table.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "section/axial_thrust.h"
#include "section/material_models.h"
#include "section/section_geometry.h"
#include "section/section_slicing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double rd_Pi = std::numbers::pi;
constexpr double rd_Tiny_Curvature = 1e-15;  // rad/in: a "uniform" strain field

class AxialThrust : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Analysis_State();
        S.IUNITS = i_USCS;
        S.i_Sect_Units = i_Sect_USCS;
        S.i_Section = 1;
        S.Num_Slices = 100;
        S.rd_Num_Slices = 100.0;
        S.i_curve = 1;
        S.i_Thrust_Level = 1;
        Set_Rotation_Matrix(0.0);
    }

    static void Set_Slices(double rd_Y_Top, double D) {
        S.rd_Depth = D;
        S.rd_Slice_Thickness = D / 100.0;
        for (int i = 0; i <= 100; ++i) S.SliceY(i) = rd_Y_Top - i * S.rd_Slice_Thickness;
    }
    static void Add_Bar(double x, double y, double rd_Dia, double rd_Area) {
        const int i = ++S.Num_Bars_Work;
        S.rd_Bar_X_Work(i) = x;
        S.rd_Bar_Y_Work(i) = y;
        S.rd_Bar_Dia_Work(i) = rd_Dia;
        S.rd_Bar_Area_Work(i) = rd_Area;
        Rotate_Polygon(S.rd_Bar_X_Work, S.rd_Bar_Y_Work, S.rd_Bar_XY_Rot, S.Num_Bars_Work);
    }
    static void Slice_And_Set_Concrete(double rd_Fc) {
        Compute_Section_Slice_Areas();
        Compute_Slice_Depths();
        S.rd_Fc_Work = rd_Fc;
        Set_Concrete_Parameters(S.i_Conc_Model);
    }
    // 24 x 12 rectangle, f'c = 4 ksi, four #8 bars (0.79) at y = +-9.5, fy 60.
    static void Set_Rectangular_RC() {
        S.i_Shape_Code = i_Shape_Rectangle;
        S.i_Conc_Model = i_Conc_Parabolic;
        S.i_Core_Conc_Model = i_Conc_None;
        S.i_Reinf_Code = i_Reinf_Bars;
        S.rd_Width = 12.0;
        S.rd_Y_Max = 12.0;
        Set_Slices(12.0, 24.0);
        Add_Bar(-4.0, 9.5, 1.0, 0.79);
        Add_Bar(4.0, 9.5, 1.0, 0.79);
        Add_Bar(-4.0, -9.5, 1.0, 0.79);
        Add_Bar(4.0, -9.5, 1.0, 0.79);
        S.rd_Rebar_E_Work = 29000.0;
        S.rd_Rebar_Fy_Work = 60.0;
        Slice_And_Set_Concrete(4.0);
    }
    // Strain eps (almost) uniform over the depth: a tiny curvature and the
    // neutral axis far below; the strain at depth d is eps - d x 1e-15.
    static void Apply_Uniform_Strain(double rd_Eps) {
        S.rd_Curvature(1, 1) = rd_Tiny_Curvature;
        Compute_Axial_Thrust_Force(rd_Eps / rd_Tiny_Curvature);
    }
};

TEST_F(AxialThrust, RectangularSectionAtTheCrushingStrainCarriesItsNominalCapacity) {
    // At 0.0038 the concrete carries 0.85 f'c = 3.4 ksi and the bars
    // (29000 x 0.0038 = 110 > 60) fy: 0.85 x 4 (288 - 3.16) + 60 x 3.16
    // = 968.456 + 189.6 = 1158.056 kips.
    Set_Rectangular_RC();
    ASSERT_EQ(S.IERR, 0);
    Apply_Uniform_Strain(0.0038);
    EXPECT_NEAR(S.rd_Total_Axial_Force, 1158.056, 1e-6);
    EXPECT_NEAR(S.rd_Conc_Force, 968.456, 1e-6);
    EXPECT_NEAR(S.rd_Rebar_Force, 189.6, 1e-9);
    EXPECT_TRUE(S.b_Steel_Yielded);
}

TEST_F(AxialThrust, UniformStrainsGiveTheSumOfAreaTimesStress) {
    Set_Rectangular_RC();
    // eps0 = 0.00188627 for f'c = 4 ksi (57000 sqrt(f'c) modulus).
    const double e0 = 1.7 * 4.0 / (57.0 * std::sqrt(4000.0));
    struct Case {
        double rd_Eps, rd_Conc_Stress, rd_Bar_Stress;
        const char* c_Why;
    };
    const Case Cases[] = {
        {0.001, 4.0 * (2.0 * 0.001 / e0 - (0.001 / e0) * (0.001 / e0)), 29.0, "parabola; bars 29000 x 0.001"},
        {e0, 4.0, 29000.0 * e0, "peak of the concrete; bars 54.70 ksi, elastic"},
        {0.003, 4.0 - 0.6 * (0.003 - e0) / (0.0038 - e0), 60.0, "descending line; bars yielded"},
        {0.005, 0.001, 60.0, "concrete crushed to 0.001 ksi"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        Apply_Uniform_Strain(C.rd_Eps);
        const double rd_Expected = C.rd_Conc_Stress * (288.0 - 3.16) + C.rd_Bar_Stress * 3.16;
        EXPECT_NEAR(S.rd_Total_Axial_Force, rd_Expected, 1e-6 * rd_Expected);
    }
}

TEST_F(AxialThrust, ZeroCurvatureCarriesNothingWithBars) {
    Set_Rectangular_RC();
    S.rd_Curvature(1, 1) = 0.0;
    for (double c : {-5.0, 0.0, 7.0, 50.0}) {
        SCOPED_TRACE(c);
        Compute_Axial_Thrust_Force(c);
        EXPECT_EQ(S.rd_Total_Axial_Force, 0.0);
    }
}

TEST_F(AxialThrust, ZeroCurvatureOfAPrestressedSectionCarriesTheTendonForce) {
    // Circular prestressed pile D = 24, eight PCI 270 strands of 0.153 at
    // radius 9 with a prestrain of -0.005: each strand 28500 x -0.005 =
    // -142.5 ksi; total 8 x 0.153 x -142.5 = -174.42 kips; concrete at
    // strain 0 carries nothing.
    S.i_Shape_Code = i_Shape_Circle;
    S.i_Conc_Model = i_Conc_Parabolic;
    S.i_Core_Conc_Model = i_Conc_None;
    S.i_Reinf_Code = i_Reinf_PCI_270;
    Set_Slices(12.0, 24.0);
    for (int b = 0; b < 8; ++b) {
        const double a = b * rd_Pi / 4.0;
        Add_Bar(9.0 * std::cos(a), 9.0 * std::sin(a), 0.5, 0.153);
    }
    S.rd_Rebar_E_Work = 28500.0;
    Slice_And_Set_Concrete(6.0);
    ASSERT_EQ(S.IERR, 0);
    S.rd_Steel_Prestrain = -0.005;
    S.PrestressingStrainInConcrete = 0.0002;
    S.rd_Curvature(1, 1) = 0.0;
    Compute_Axial_Thrust_Force(12.0);
    EXPECT_NEAR(S.rd_Total_Axial_Force, -174.42, 1e-9);
    EXPECT_EQ(S.rd_Conc_Force, 0.0);
    EXPECT_FALSE(S.b_Steel_Yielded) << "tendons raise no yield flag";
}

TEST_F(AxialThrust, SteelPipeCarriesItsWallForceOnly) {
    // D = 24, t = 0.5: A = pi/4 (576 - 529) = 36.91371; at 0.001 the wall
    // carries 29 ksi: 1070.498 kips; at 0.002 Fy = 36: 1328.894 kips.
    S.i_Shape_Code = i_Shape_Steel_Pipe;
    S.i_Conc_Model = i_Conc_None;
    S.i_Reinf_Code = i_Reinf_None;
    Set_Slices(12.0, 24.0);
    S.rd_Casing_Wall_Work = 0.5;
    S.rd_Casing_E_Work = 29000.0;
    S.rd_Casing_Fy_Work = 36.0;
    S.rd_Slice_Conc_Area.Fill(3.0);  // a pipe has no concrete; stale areas must not count
    Compute_Section_Slice_Areas();
    Compute_Slice_Depths();
    const double A = 36.91371367968007;
    Apply_Uniform_Strain(0.001);
    EXPECT_NEAR(S.rd_Total_Axial_Force, 29.0 * A, 1e-6);
    EXPECT_FALSE(S.b_Steel_Yielded);
    Apply_Uniform_Strain(0.002);
    EXPECT_NEAR(S.rd_Total_Axial_Force, 36.0 * A, 1e-9);
    EXPECT_TRUE(S.b_Steel_Yielded);

    // Without a wall the pipe carries nothing, and its slice forces are cleared.
    S.rd_Casing_Wall_Work = 0.0;
    Apply_Uniform_Strain(0.001);
    EXPECT_EQ(S.rd_Total_Axial_Force, 0.0);
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(S.rd_Slice_Casing_Force(i), 0.0);
}

TEST_F(AxialThrust, CasedShaftAddsTheCasing) {
    // D = 36, casing wall 0.5 (E 29000, Fy 36), f'c = 4, no bars. At 0.001:
    // casing 29 x pi/4 (36^2 - 35^2) = 1617.14; concrete
    // 4 (2 r - r^2), r = 0.001 / 0.00188627, over pi/4 35^2.
    S.i_Shape_Code = i_Shape_Cased_Circle;
    S.i_Conc_Model = i_Conc_Parabolic;
    S.i_Core_Conc_Model = i_Conc_None;
    S.i_Reinf_Code = i_Reinf_Bars;
    Set_Slices(18.0, 36.0);
    S.rd_Casing_Wall_Work = 0.5;
    S.rd_Casing_E_Work = 29000.0;
    S.rd_Casing_Fy_Work = 36.0;
    Slice_And_Set_Concrete(4.0);
    Apply_Uniform_Strain(0.001);
    const double r = 0.001 / (1.7 * 4.0 / (57.0 * std::sqrt(4000.0)));
    const double rd_Casing = 29.0 * rd_Pi / 4.0 * (36.0 * 36.0 - 35.0 * 35.0);
    const double rd_Concrete = 4.0 * (2.0 * r - r * r) * rd_Pi / 4.0 * 35.0 * 35.0;
    EXPECT_NEAR(S.rd_Casing_Force, rd_Casing, 1e-6 * rd_Casing);
    EXPECT_NEAR(S.rd_Conc_Force, rd_Concrete, 1e-6 * rd_Concrete);
    EXPECT_NEAR(S.rd_Total_Axial_Force, rd_Casing + rd_Concrete, 1e-6 * (rd_Casing + rd_Concrete));
}

TEST_F(AxialThrust, CasingAndCoreSectionsSumEveryPart) {
    // D = 48, casing 0.5; steel core OD 12, wall 0.5 (E 29000, Fy 50); f'c 4.
    // At 0.001: casing 29 x pi/4 (48^2 - 47^2); core 29 x pi/4 (144 - 121);
    // concrete s(0.001) x pi/4 (47^2 - 144); filled core s(0.001) x pi/4 121,
    // where the core concrete follows the same parabola below the peak.
    S.i_Shape_Code = i_Shape_Cased_Circle_Core;
    S.i_Conc_Model = i_Conc_Parabolic;
    S.i_Core_Conc_Model = i_Conc_Parabolic;
    S.i_Reinf_Code = i_Reinf_Bars;
    Set_Slices(24.0, 48.0);
    S.rd_Casing_Wall_Work = 0.5;
    S.rd_Casing_E_Work = 29000.0;
    S.rd_Casing_Fy_Work = 36.0;
    S.Num_Voids = 1;
    S.rd_Core_OD_Work(1) = 12.0;
    S.rd_Core_Wall_Work = 0.5;
    S.rd_Core_E_Work = 29000.0;
    S.rd_Core_Fy_Work = 50.0;
    S.b_Core_Filled = true;
    Slice_And_Set_Concrete(4.0);
    Apply_Uniform_Strain(0.001);
    const double q = rd_Pi / 4.0;
    const double r = 0.001 / (1.7 * 4.0 / (57.0 * std::sqrt(4000.0)));
    const double s = 4.0 * (2.0 * r - r * r);
    EXPECT_NEAR(S.rd_Casing_Force, 29.0 * q * (48.0 * 48.0 - 47.0 * 47.0), 1e-6);
    EXPECT_NEAR(S.rd_Core_Force, 29.0 * q * 23.0, 1e-6);
    EXPECT_NEAR(S.rd_Conc_Force, s * q * (47.0 * 47.0 - 144.0), 1e-6);
    EXPECT_NEAR(S.rd_Core_Conc_Force, s * q * 121.0, 1e-6);
    EXPECT_NEAR(S.rd_Total_Axial_Force,
                S.rd_Casing_Force + S.rd_Core_Force + S.rd_Conc_Force + S.rd_Core_Conc_Force + S.rd_Rebar_Force,
                1e-9);

    // A hollow core carries no core concrete although its model is 2.
    S.b_Core_Filled = false;
    Compute_Section_Slice_Areas();
    Apply_Uniform_Strain(0.001);
    EXPECT_EQ(S.rd_Core_Conc_Force, 0.0);
    EXPECT_NEAR(S.rd_Core_Force, 29.0 * q * 23.0, 1e-6);
}

TEST_F(AxialThrust, VoidOfAHollowPrestressedPileCarriesNothing) {
    // Hollow circle D = 24 with a void of 12, no strands: the force is the
    // concrete of pi (144 - 36) at the stress of the strain, nothing in the void.
    S.i_Shape_Code = i_Shape_Circle_Core;
    S.i_Conc_Model = i_Conc_Parabolic;
    S.i_Core_Conc_Model = i_Conc_None;
    S.i_Reinf_Code = i_Reinf_PCI_270;
    Set_Slices(12.0, 24.0);
    S.Num_Voids = 1;
    S.rd_Core_OD_Work(1) = 12.0;
    S.rd_Core_Wall_Work = 0.0;
    Slice_And_Set_Concrete(6.0);
    Apply_Uniform_Strain(0.0038);
    EXPECT_EQ(S.rd_Core_Force, 0.0);
    EXPECT_EQ(S.rd_Core_Conc_Force, 0.0);
    EXPECT_NEAR(S.rd_Total_Axial_Force, 0.85 * 6.0 * rd_Pi * 108.0, 1e-6);
}

TEST_F(AxialThrust, ShapeOutsideTheTableLeavesThePreviousTotal) {
    Set_Rectangular_RC();
    S.i_Shape_Code = 4;  // never assigned
    S.rd_Total_Axial_Force = 123.0;
    Apply_Uniform_Strain(0.001);
    EXPECT_EQ(S.rd_Total_Axial_Force, 123.0);
}

}  // namespace
