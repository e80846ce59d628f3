// Neutral-axis search: a depth that balances a given thrust (elastic steel
// pipe in closed form, reinforced concrete by the balance of the force
// itself), the start value, the flat force at zero curvature, a Newton step
// into a fully yielded plateau, and the three ways the search fails with
// Runtime Error 16 (no balance possible, not a number, 1000 iterations).
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "section/axial_thrust.h"
#include "section/material_models.h"
#include "section/neutral_axis.h"
#include "section/section_geometry.h"
#include "section/section_slicing.h"

#include "section/section_work_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>
#include <random>
#include <string>

namespace {

class NeutralAxis : public ketra_test::Section_Work_Test {
protected:
    // 24 x 12 rectangle, f'c 4 ksi, four #8 bars at y = +-9.5, fy 60 ksi.
    static void Set_Rectangular_RC() {
        S.i_Shape_Code = i_Shape_Rectangle;
        S.i_Conc_Model = i_Conc_Parabolic;
        S.i_Core_Conc_Model = i_Conc_None;
        S.i_Reinf_Code = i_Reinf_Bars;
        S.rd_Width = 12.0;
        S.rd_Y_Max = 12.0;
        Set_Slices(12.0, 24.0);
        const double x[4] = {-4.0, 4.0, -4.0, 4.0};
        const double y[4] = {9.5, 9.5, -9.5, -9.5};
        for (int i = 1; i <= 4; ++i) {
            S.rd_Bar_X_Work(i) = x[i - 1];
            S.rd_Bar_Y_Work(i) = y[i - 1];
            S.rd_Bar_Dia_Work(i) = 1.0;
            S.rd_Bar_Area_Work(i) = 0.79;
        }
        S.Num_Bars_Work = 4;
        Rotate_Polygon(S.rd_Bar_X_Work, S.rd_Bar_Y_Work, S.rd_Bar_XY_Rot, 4);
        S.rd_Rebar_E_Work = 29000.0;
        S.rd_Rebar_Fy_Work = 60.0;
        S.rd_Fc_Work = 4.0;
        Compute_Section_Slice_Areas();
        Compute_Slice_Depths();
        Set_Concrete_Parameters(i_Conc_Parabolic);
    }
    static void Set_Point(double phi, double P) {
        S.rd_Curvature(1, 1) = phi;
        S.rd_Sect_Thrust(1) = P;
        S.rd_NA_Start = S.rd_Depth / 2.0;
    }
    static double fn_Slice_Area_Sum(const Table<double, Max_Slices>& T) {
        double s = 0.0;
        for (int k = 1; k <= 100; ++k) s += T(k);
        return s;
    }
};

TEST_F(NeutralAxis, ElasticPipeBalancesItsThrustInClosedForm) {
    // Elastic wall: F = E phi sum A_i (c - d_i) = E phi A (c - D/2), the slice
    // areas being symmetric about mid-depth; so c = D/2 + P / (E A phi).
    Set_Pipe();
    const double A = fn_Slice_Area_Sum(S.rd_Slice_Casing_Area);
    struct Case {
        double phi, P;
        const char* c_Why;
    };
    const Case Cases[] = {
        {1e-5, 0.0, "no thrust: mid-depth"},
        {1e-5, 200.0, "c = 12 + 200 / 10.705 = 30.68, below the section"},
        {5e-5, 300.0, "c = 12 + 300 / 53.52 = 17.61, top strain 8.8e-4 below yield 1.24e-3"},
        {5e-5, -300.0, "tension: c = 12 - 5.61"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        S.IERR = 0;
        Set_Point(C.phi, C.P);
        Find_Neutral_Axis(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.rd_NA_Depth(1, 1), 12.0 + C.P / (29000.0 * A * C.phi), 1e-6);
        EXPECT_FALSE(S.b_Steel_Yielded);
    }
}

TEST_F(NeutralAxis, ElasticPipeInSIUnits) {
    // The same pipe in metres and kPa: D = 0.6096, wall 0.0127, E = 199947961;
    // at phi = 0.002 rad/m and 1000 kN, c = 0.3048 + 0.105 = 0.41 m, the wall
    // elastic (top strain 8.2e-4). The tolerance is 2.54e-8 m.
    S.IUNITS = i_SI;
    S.i_Sect_Units = i_Sect_SI;
    S.i_Shape_Code = i_Shape_Steel_Pipe;
    Set_Slices(0.3048, 0.6096);
    S.rd_Casing_Wall_Work = 0.0127;
    S.rd_Casing_E_Work = 199947961.0;
    S.rd_Casing_Fy_Work = 248211.0;
    Compute_Section_Slice_Areas();
    Compute_Slice_Depths();
    const double A = fn_Slice_Area_Sum(S.rd_Slice_Casing_Area);
    Set_Point(0.002, 1000.0);
    Find_Neutral_Axis(1);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.rd_NA_Depth(1, 1), 0.3048 + 1000.0 / (199947961.0 * A * 0.002), 2.54e-8);
    const Neutral_Axis_Settings T = fn_Neutral_Axis_Settings(i_Sect_SI);
    EXPECT_EQ(T.rd_Difference_Step, 2.54e-9);
    EXPECT_EQ(T.rd_Tolerance, 2.54e-8);
    const Neutral_Axis_Settings U = fn_Neutral_Axis_Settings(i_Sect_USCS);
    EXPECT_EQ(U.rd_Difference_Step, 1e-7);
    EXPECT_EQ(U.rd_Tolerance, 1e-6);
}

TEST_F(NeutralAxis, ReinforcedConcreteBalancesAGivenThrust) {
    // The force left by the search at the depth found equals the thrust
    // within the force change of one tolerance step (slope x 1e-6 in).
    Set_Rectangular_RC();
    struct Case {
        double phi, P;
        const char* c_Why;
    };
    const Case Cases[] = {
        {1e-5, 0.0, "uncracked, no thrust"},
        {2e-4, 0.0, "cracked, bottom bars yielded"},
        {2e-4, 300.0, "compression"},
        {5e-5, -50.0, "tension"},
        {4e-4, 450.0, "heavy compression, crushed top (c = 20.9, top strain 0.0083)"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        S.IERR = 0;
        Set_Point(C.phi, C.P);
        Find_Neutral_Axis(1);
        ASSERT_EQ(S.IERR, 0);
        const double c = S.rd_NA_Depth(1, 1);
        Compute_Axial_Thrust_Force(c);
        EXPECT_NEAR(S.rd_Total_Axial_Force, C.P, std::fabs(S.rd_dfdy) * 1e-6 + 1e-9);
        EXPECT_GT(c, 0.0);
    }
}

TEST_F(NeutralAxis, StartBeyondTheDepthOrNotANumberRestartsAtMidDepth) {
    Set_Pipe();
    const double A = fn_Slice_Area_Sum(S.rd_Slice_Casing_Area);
    for (double rd_Start : {1e6, -30.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(rd_Start);
        Set_Point(5e-5, 300.0);
        S.rd_NA_Start = rd_Start;
        Find_Neutral_Axis(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.rd_NA_Depth(1, 1), 12.0 + 300.0 / (29000.0 * A * 5e-5), 1e-6);
        EXPECT_EQ(S.rd_NA_Start, S.rd_Neutral_Axis_Depth) << "the next point starts from this result";
    }
}

TEST_F(NeutralAxis, FlatBalancedForceEndsAfterOneStep) {
    // Zero curvature, no thrust: the force is 0 everywhere; the derivative is
    // exactly 0, the step +1e-8, and the search ends at start + 1e-8.
    Set_Pipe();
    Set_Point(0.0, 0.0);
    S.rd_NA_Start = 5.0;
    Find_Neutral_Axis(1);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.rd_NA_Depth(1, 1), 5.0 + 1e-8);
    EXPECT_EQ(S.rd_dfdy, 0.0);
}

TEST_F(NeutralAxis, FlatUnbalancedForceIsNotReportedAsConverged) {
    // Zero curvature with a thrust of 100 kips: nothing can balance it.
    Set_Pipe();
    Set_Point(0.0, 100.0);
    S.rd_NA_Depth(1, 1) = -7.0;
    Find_Neutral_Axis(1);
    EXPECT_EQ(S.IERR, 216);
    EXPECT_EQ(S.rd_NA_Depth(1, 1), -7.0) << "no depth is stored";
    const std::string c_Report = fn_Report();
    EXPECT_EQ(c_Report.rfind("**** Runtime Error No. 16 ****", 0), 0u);
    EXPECT_NE(c_Report.find("cannot balance the axial thrust of 100.000 kips\n(unbalanced force = -100.000 kips)."),
              std::string::npos);
    EXPECT_NE(c_Report.find("Convergence for location of neutral axis is not possible."), std::string::npos);
    EXPECT_NE(c_Report.find("Ketra ended prematurely due to runtime error number RUN00016"), std::string::npos);
}

TEST_F(NeutralAxis, NewtonStepIntoAYieldedPlateauIsCaughtByBisection) {
    // Pipe at phi = 3e-4 with 1200 kips (below Fy A = 1328.9): the first
    // Newton step from mid-depth lands where the whole wall has yielded in
    // compression (force 1328.9, derivative 0). The search must not stop
    // there 128.9 kips out of balance; it bisects between mid-depth (force
    // below the thrust) and that depth.
    Set_Pipe();
    Set_Point(3e-4, 1200.0);
    Find_Neutral_Axis(1);
    ASSERT_EQ(S.IERR, 0);
    const double c = S.rd_NA_Depth(1, 1);
    EXPECT_EQ(S.rd_Neutral_Axis_Depth, c) << "the slice state left behind belongs to the depth found";
    EXPECT_NEAR(fn_Slice_Area_Sum(S.rd_Slice_Casing_Force), 1200.0, 0.01);
    // Wall between top (strain 3e-4 c) and bottom: partly yielded, so c lies
    // below mid-depth and above the depth of full yield, 24 + 0.00124/3e-4.
    EXPECT_GT(c, 12.0);
    EXPECT_LT(c, 24.0 + (36.0 / 29000.0) / 3e-4);
}

TEST_F(NeutralAxis, ForceThatIsNotANumberStopsTheSearch) {
    Set_Pipe();
    S.rd_Casing_E_Work = std::numeric_limits<double>::quiet_NaN();
    Set_Point(1e-4, 0.0);
    Find_Neutral_Axis(1);
    EXPECT_EQ(S.IERR, 216);
    const std::string c_Report = fn_Report();
    EXPECT_EQ(c_Report.rfind("**** Runtime Error No. 16 ****", 0), 0u);
    EXPECT_NE(c_Report.find("moment-curvature point 1: the axial force of the section is not a number."),
              std::string::npos);
}

TEST_F(NeutralAxis, ThrustInsideAJumpOfTheForceEndsAfterAThousandIterations) {
    // One PCI 250 strand (0.153 in^2, wholly in slice 88 at depth 21) with a
    // prestrain of -0.005 at phi = 5e-4: its stress jumps from -216.667 to
    // -216.6 ksi where its strain passes -0.0076, i.e. at c = 21 - 2.6/0.5 =
    // 15.8; the force jumps by 0.0102 kips there. A thrust in the middle of
    // the jump has no balancing depth: Newton's method hops across the jump
    // by more than the tolerance for ever.
    S.i_Shape_Code = i_Shape_Rectangle;
    S.i_Conc_Model = i_Conc_Parabolic;
    S.i_Core_Conc_Model = i_Conc_None;
    S.i_Reinf_Code = i_Reinf_PCI_250;
    S.rd_Width = 12.0;
    S.rd_Y_Max = 12.0;
    Set_Slices(12.0, 24.0);
    S.Num_Bars_Work = 1;
    S.rd_Bar_Dia_Work(1) = 0.05;
    S.rd_Bar_Area_Work(1) = 0.153;
    S.rd_Bar_XY_Rot(1, 2) = 12.0 - 87.5 * 0.24;
    S.rd_Fc_Work = 6.0;
    S.rd_Rebar_E_Work = 28500.0;
    S.rd_Rebar_Fy_Work = 250.0;
    Compute_Section_Slice_Areas();
    Compute_Slice_Depths();
    Set_Concrete_Parameters(i_Conc_Parabolic);
    ASSERT_DOUBLE_EQ(S.rd_Slice_Bar_Area(88), 0.153);
    S.rd_Steel_Prestrain = -0.005;
    S.rd_Curvature(1, 1) = 5e-4;
    const double rd_C_Jump = S.rd_Slice_Depth(88) + (-0.0076 + 0.005) / 5e-4;
    Compute_Axial_Thrust_Force(rd_C_Jump - 1e-9);
    const double rd_F_Below = S.rd_Total_Axial_Force;
    Compute_Axial_Thrust_Force(rd_C_Jump + 1e-9);
    const double rd_F_Above = S.rd_Total_Axial_Force;
    ASSERT_NEAR(rd_F_Above - rd_F_Below, 0.153 * (250.0 - 0.04 / 0.0012 - 216.6), 1e-6);

    S.rd_Sect_Thrust(1) = 0.5 * (rd_F_Below + rd_F_Above);
    S.rd_NA_Start = rd_C_Jump + 0.001;
    S.rd_NA_Depth(1, 1) = -7.0;
    Find_Neutral_Axis(1);
    EXPECT_EQ(S.IERR, 216);
    EXPECT_EQ(S.rd_NA_Depth(1, 1), -7.0);
    const std::string c_Report = fn_Report();
    EXPECT_EQ(c_Report.rfind("**** Runtime Error No. 16 ****\n\n"
                             "Location of neutral axis was not found within 1,000 iterations.\n"
                             "Convergence for location of neutral axis is not possible.\n",
                             0),
              0u);
}

}  // namespace
