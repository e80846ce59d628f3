// Bending moment of a moment-curvature point: a steel pipe in full
// plasticity against Z Fy, its initial stiffness against E I, a rectangular
// reinforced concrete section against a hand strain-compatibility
// computation with the same concrete model (closed-form integrals of the
// parabola, the neutral axis found by bisection), the part sums on small
// hand-made slice tables, the non-decreasing moments of concrete sections,
// the face strains and the refusal of a point of zero curvature.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "section/material_models.h"
#include "section/neutral_axis.h"
#include "section/section_geometry.h"
#include "section/section_moment.h"
#include "section/section_slicing.h"

#include "section/section_work_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <string>

namespace {

constexpr double rd_Pi = std::numbers::pi;

class SectionMoment : public ketra_test::Section_Work_Test {
protected:
    // Moment of point 1 of level 1 at curvature phi and thrust P.
    static void Solve_Point(double phi, double P) {
        S.rd_Curvature(1, 1) = phi;
        S.rd_Sect_Thrust(1) = P;
        S.rd_NA_Start = S.rd_Depth / 2.0;
        Find_Neutral_Axis(1);
        ASSERT_EQ(S.IERR, 0);
        Compute_Total_Moment(1);
        ASSERT_EQ(S.IERR, 0);
    }
    // A two-slice section for the part sums: D = 10, slice depths 2.5, 7.5
    // (lever arms +2.5 and -2.5 about mid-depth).
    static void Set_Two_Slices(int i_Shape) {
        S.i_Shape_Code = i_Shape;
        S.Num_Slices = 2;
        S.rd_Depth = 10.0;
        S.rd_Slice_Depth(1) = 2.5;
        S.rd_Slice_Depth(2) = 7.5;
        S.rd_Curvature(1, 1) = 0.001;
        S.rd_NA_Depth(1, 1) = 4.0;
    }
};

TEST_F(SectionMoment, SteelPipeInFullPlasticityCarriesZFy) {
    // Z = (D^3 - (D - 2t)^3) / 6 = (13824 - 12167) / 6 = 276.1667 in^3;
    // Z Fy = 9942 kip-in. At 100 times the yield curvature 2 x 0.00124 / 24
    // the elastic core is 1 % of the depth.
    Set_Pipe();
    Solve_Point(100.0 * (36.0 / 29000.0) / 12.0, 0.0);
    EXPECT_NEAR(S.rd_Moment(1, 1), 9942.0, 0.02 * 9942.0);
    EXPECT_NEAR(S.rd_Moment(1, 1), 9942.0, 0.001 * 9942.0) << "well inside the 2 % bound";
    EXPECT_TRUE(S.b_Steel_Yielded);
}

TEST_F(SectionMoment, SteelPipeInitialStiffnessIsEI) {
    // I = pi/64 (24^4 - 23^4) = 2549.3534 in^4; E I = 73931247.2 kip-in^2.
    // At phi = 1e-7 the wall is elastic; the 100 slices integrate y^2 over
    // the ring to within 1e-5.
    Set_Pipe();
    Solve_Point(1e-7, 0.0);
    const double rd_EI = 29000.0 * rd_Pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    EXPECT_NEAR(S.rd_EI(1, 1), rd_EI, 1e-5 * rd_EI);
    EXPECT_NEAR(S.rd_NA_Depth(1, 1), 12.0, 1e-6);
    EXPECT_FALSE(S.b_Steel_Yielded);
    // Face strains: phi c at the top (no concrete prestrain for a pipe), phi (c - D).
    EXPECT_NEAR(S.rd_Strain_Top(1, 1), 1.2e-6, 1e-12);
    EXPECT_NEAR(S.rd_Strain_Bottom(1, 1), -1.2e-6, 1e-12);
}

// Hand strain compatibility of a 12 x 20 rectangle, f'c = 4 ksi (Ec =
// 57000 sqrt(f'c), eps0 = 1.7 f'c / Ec), two bars of pi/4 in^2 at depth 2.5
// and two at 17.5 (E = 29000, fy = 60); concrete in tension cracked.
// Compression resultant of the parabola over depth 0..c with top strain
// et = phi c: (b f'c / phi) (et^2/eps0 - et^3/(3 eps0^2)); its moment about
// mid-depth (D/2 - c) C + (b f'c / phi^2) (2 et^3/(3 eps0) - et^4/(4 eps0^2)).
// The concrete displaced by the top bars is taken out at the stress of their
// depth.
struct Hand_RC_Result {
    double rd_Force, rd_Moment, rd_Top_Strain;
};
Hand_RC_Result fn_Hand_RC(double c, double phi) {
    const double b = 12.0, D = 20.0, fc = 4.0, Es = 29000.0, fy = 60.0, A = 2.0 * rd_Pi / 4.0;
    const double e0 = 1.7 * fc / (57.0 * std::sqrt(1000.0 * fc));
    auto sigma_c = [&](double e) { return e <= 0.0 ? 0.0 : fc * (2.0 * e / e0 - (e / e0) * (e / e0)); };
    auto sigma_s = [&](double e) { return std::clamp(Es * e, -fy, fy); };
    const double et = phi * c;
    const double C = b * fc / phi * (et * et / e0 - et * et * et / (3.0 * e0 * e0));
    const double Mc = (D / 2.0 - c) * C +
                      b * fc / (phi * phi) * (2.0 * std::pow(et, 3) / (3.0 * e0) - std::pow(et, 4) / (4.0 * e0 * e0));
    const double rd_Displaced = A * sigma_c(phi * (c - 2.5));
    const double F_top = A * sigma_s(phi * (c - 2.5));
    const double F_bot = A * sigma_s(phi * (c - 17.5));
    return {C - rd_Displaced + F_top + F_bot, Mc - rd_Displaced * 7.5 + F_top * 7.5 - F_bot * 7.5, et};
}

TEST_F(SectionMoment, RectangularReinforcedConcreteMatchesHandStrainCompatibility) {
    S.i_Shape_Code = i_Shape_Rectangle;
    S.i_Conc_Model = i_Conc_Parabolic;
    S.i_Core_Conc_Model = i_Conc_None;
    S.i_Reinf_Code = i_Reinf_Bars;
    S.rd_Width = 12.0;
    S.rd_Y_Max = 10.0;
    Set_Slices(10.0, 20.0);
    // Bars of diameter 1 and area pi/4 centred on slice mid-heights (13 and 88).
    const double x[4] = {-3.0, 3.0, -3.0, 3.0};
    const double y[4] = {7.5, 7.5, -7.5, -7.5};
    for (int i = 1; i <= 4; ++i) {
        S.rd_Bar_X_Work(i) = x[i - 1];
        S.rd_Bar_Y_Work(i) = y[i - 1];
        S.rd_Bar_Dia_Work(i) = 1.0;
        S.rd_Bar_Area_Work(i) = rd_Pi / 4.0;
    }
    S.Num_Bars_Work = 4;
    Rotate_Polygon(S.rd_Bar_X_Work, S.rd_Bar_Y_Work, S.rd_Bar_XY_Rot, 4);
    S.rd_Rebar_E_Work = 29000.0;
    S.rd_Rebar_Fy_Work = 60.0;
    S.rd_Fc_Work = 4.0;
    Compute_Section_Slice_Areas();
    Compute_Slice_Depths();
    Set_Concrete_Parameters(i_Conc_Parabolic);
    ASSERT_EQ(S.IERR, 0);

    struct Case {
        double phi, P;
        const char* c_Why;
    };
    const Case Cases[] = {
        {2.5e-4, 0.0, "no thrust: c = 3.907, M = 1504.5 kip-in, bottom bars yielded"},
        {1.5e-4, 150.0, "150 kips: c = 7.801, M = 2069.5 kip-in, all bars elastic"},
        {1.0e-4, 0.0, "no thrust, smaller curvature: c = 4.636, M = 925.2 kip-in"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        // Hand neutral axis by bisection on the force balance.
        double lo = 0.1, hi = 19.9;
        for (int i = 0; i < 200; ++i) {
            const double mid = 0.5 * (lo + hi);
            (fn_Hand_RC(mid, C.phi).rd_Force < C.P ? lo : hi) = mid;
        }
        const Hand_RC_Result H = fn_Hand_RC(lo, C.phi);
        ASSERT_LT(H.rd_Top_Strain, S.rd_Eps_Peak) << "the hand integrals cover the ascending parabola only";
        ASSERT_LT(C.phi * (lo - 20.0), S.rd_Eps_Fracture) << "the section is cracked";

        S.IERR = 0;
        Solve_Point(C.phi, C.P);
        EXPECT_NEAR(S.rd_Moment(1, 1), H.rd_Moment, 0.005 * H.rd_Moment);
        EXPECT_NEAR(S.rd_NA_Depth(1, 1), lo, 0.005 * lo);
        EXPECT_TRUE(S.b_Concrete_Cracked);
        EXPECT_DOUBLE_EQ(S.rd_EI(1, 1), S.rd_Moment(1, 1) / C.phi);
        EXPECT_DOUBLE_EQ(S.rd_Strain_Top(1, 1), C.phi * S.rd_NA_Depth(1, 1));
        EXPECT_DOUBLE_EQ(S.rd_Strain_Bottom(1, 1), C.phi * (S.rd_NA_Depth(1, 1) - 20.0));
    }
}

TEST_F(SectionMoment, PartSumsAboutMidDepth) {
    // Two slices, lever arms +2.5 (slice 1) and -2.5 (slice 2).
    Set_Two_Slices(i_Shape_Cased_Circle_Core);
    S.rd_Slice_Conc_Stress(1) = 2.0;        // x area 3 x 2.5 = 15
    S.rd_Slice_Conc_Area(1) = 3.0;
    S.rd_Slice_Conc_Stress(2) = 0.0;
    S.rd_Slice_Bar_Force(1) = 4.0;          // 4 x 2.5 - 6 x 2.5 = -5
    S.rd_Slice_Bar_Force(2) = 6.0;
    S.rd_Slice_Casing_Force(1) = 10.0;      // 10 x 2.5 + 2 x 2.5 = 30
    S.rd_Slice_Casing_Force(2) = -2.0;
    S.i_Core_Top_Slice = 2;                 // core in slice 2 only: -8 x -2.5 = 20
    S.i_Core_Bottom_Slice = 2;
    S.rd_Slice_Steel_Force(1) = 99.0;       // outside the core's slices: not counted
    S.rd_Slice_Steel_Force(2) = -8.0;
    S.rd_Slice_Core_Conc_Stress(1) = 1.0;   // 1 x 2 x 2.5 = 5
    S.rd_Slice_Core_Conc_Area(1) = 2.0;
    Compute_Total_Moment(1);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_DOUBLE_EQ(S.rd_Conc_Moment, 15.0);
    EXPECT_DOUBLE_EQ(S.rd_Rebar_Moment, -5.0);
    EXPECT_DOUBLE_EQ(S.rd_Casing_Moment, 30.0);
    EXPECT_DOUBLE_EQ(S.rd_Core_Moment, 20.0);
    EXPECT_DOUBLE_EQ(S.rd_Core_Conc_Moment, 5.0);
    EXPECT_DOUBLE_EQ(S.rd_Moment(1, 1), 65.0);
    EXPECT_DOUBLE_EQ(S.rd_EI(1, 1), 65000.0);  // 65 / 0.001

    // The parts that each shape holds.
    struct Case {
        int i_Shape;
        double rd_Expected;
        const char* c_Why;
    };
    const Case Cases[] = {
        {i_Shape_Rectangle, 10.0, "concrete + bars"},
        {i_Shape_Rectangle_Core, 30.0, "concrete + bars + core"},
        {i_Shape_Circle, 10.0, "concrete + bars"},
        {i_Shape_Circle_Core, 35.0, "concrete + bars + core + core concrete"},
        {i_Shape_Cased_Circle, 40.0, "concrete + bars + casing"},
        {i_Shape_Steel_Pipe, 30.0, "the pipe wall only"},
        {i_Shape_Polygon, 10.0, "concrete + bars"},
        {i_Shape_Polygon_Voids, 10.0, "concrete + bars"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        S.i_Shape_Code = C.i_Shape;
        Compute_Total_Moment(1);
        EXPECT_DOUBLE_EQ(S.rd_Moment(1, 1), C.rd_Expected);
    }
}

TEST_F(SectionMoment, ConcreteMomentsNeverFallButPipeMomentsDo) {
    Set_Two_Slices(i_Shape_Rectangle);
    S.rd_Slice_Bar_Force(1) = 4.0;  // moment 10
    S.i_curve = 2;
    S.rd_Curvature(2, 1) = 0.002;
    S.rd_NA_Depth(2, 1) = 4.0;
    S.rd_Moment(1, 1) = 25.0;
    Compute_Total_Moment(1);
    EXPECT_EQ(S.rd_Moment(2, 1), 25.0) << "softening: the previous moment is kept";
    EXPECT_EQ(S.rd_EI(2, 1), 12500.0) << "25 / 0.002, over the point's own curvature";

    S.i_Shape_Code = i_Shape_Steel_Pipe;
    S.rd_Slice_Casing_Force(1) = 4.0;
    Compute_Total_Moment(1);
    EXPECT_EQ(S.rd_Moment(2, 1), 10.0) << "a steel pipe keeps its falling branch";

    // The first point of a curve is never raised: an old value is replaced.
    S.i_Shape_Code = i_Shape_Rectangle;
    S.i_curve = 1;
    S.rd_Moment(1, 1) = 50.0;
    Compute_Total_Moment(1);
    EXPECT_EQ(S.rd_Moment(1, 1), 10.0);
}

TEST_F(SectionMoment, FaceStrainsCarryTheConcretePrestrain) {
    // phi = 0.001, c = 4, D = 10: top 0.0003 + 0.004, bottom 0.001 (4 - 10).
    Set_Two_Slices(i_Shape_Circle);
    S.PrestressingStrainInConcrete = 0.0003;
    Compute_Total_Moment(1);
    EXPECT_DOUBLE_EQ(S.rd_Strain_Top(1, 1), 0.0043);
    EXPECT_DOUBLE_EQ(S.rd_Strain_Bottom(1, 1), -0.006);
    S.i_Shape_Code = i_Shape_Steel_Pipe;
    Compute_Total_Moment(1);
    EXPECT_DOUBLE_EQ(S.rd_Strain_Top(1, 1), 0.004);
}

TEST_F(SectionMoment, ShapeOutsideTheTableKeepsTheStoredMoment) {
    Set_Two_Slices(8);  // never assigned
    S.rd_Slice_Bar_Force(1) = 4.0;
    S.rd_Moment(1, 1) = 42.0;
    Compute_Total_Moment(1);
    EXPECT_EQ(S.rd_Moment(1, 1), 42.0);
    EXPECT_EQ(S.rd_EI(1, 1), 42000.0);
}

TEST_F(SectionMoment, PointOfZeroCurvatureIsRefused) {
    Set_Two_Slices(i_Shape_Rectangle);
    S.rd_Curvature(1, 1) = 0.0;
    S.rd_EI(1, 1) = -1.0;
    Compute_Total_Moment(1);
    EXPECT_EQ(S.IERR, 254);
    EXPECT_EQ(S.rd_EI(1, 1), -1.0) << "no stiffness is stored";
    const std::string c_Report = fn_Report();
    EXPECT_EQ(c_Report.rfind("**** Runtime Error No. 54 ****\n\n"
                             "Problem:  The bending stiffness of section 1 cannot be computed for axial thrust no. 1:\n"
                             "          the curvature of moment-curvature point 1 is zero or not a number.\n",
                             0),
              0u);
}

}  // namespace
