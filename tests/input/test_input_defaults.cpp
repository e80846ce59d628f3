// The step that settles the input after it is read: the default convergence
// tolerance and the selection of the p-y output depths on the embedded pile,
// both without any output file.
#include "base/analysis_state.h"
#include "input/input_defaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(Input_Defaults, ToleranceDefaultOfTheUnitSystem) {
    struct Case {
        int i_Units;
        double rd_Given;
        double rd_Expected;
        const char* c_Why;
    };
    // A negative tolerance takes the default of the units: 1e-6 in for USCS, and 1e-6 x 0.0254 =
    // 2.54e-8 m for SI and for any other code. Zero and positive values stay as given.
    const Case cases[] = {
        {i_USCS, -0.001, 1.0e-6, "negative: 1e-6 in"},
        {i_SI, -1.0, 2.54e-8, "negative: 1e-6 in in metres"},
        {3, -2.0, 2.54e-8, "any other unit system: the metre default"},
        {i_USCS, 0.0, 0.0, "0 is kept"},
        {i_SI, 1.0e-5, 1.0e-5, "a given tolerance is kept"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        // S is shared state, so each case starts from a cleared state and sets only the fields
        // that the step reads.
        Clear_Analysis_State();
        S.IUNITS = C.i_Units;
        S.ConvergenceTolerance = C.rd_Given;
        Apply_Default_Tolerance();
        EXPECT_EQ(S.ConvergenceTolerance, C.rd_Expected);
        // The value as read is kept apart from the one put to use.
        EXPECT_EQ(S.rd_Given_Convergence_Tolerance, C.rd_Given);
    }
}

TEST(Input_Defaults, OutputDepthsOnTheEmbeddedPile) {
    // Ground 2 ft below the pile head, pile 60 ft long.
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> X;
        std::vector<double> Kept;
        PY_Depth_Fault i_Fault;
        int i_Point;
        const char* c_Why;
    };
    // The embedded pile spans 2.0 to 60.0 from the head, and both ends are kept. A depth of 1.99
    // faults at point 1 and nothing is kept; 60.004 passes the tip at point 2, so 5.0 is kept and
    // the rest is dropped. A NaN depth is skipped without a fault.
    const Case cases[] = {
        {{2.0, 12.5, 60.0}, {2.0, 12.5, 60.0}, PY_Depth_Fault::None, 0, "ground surface to tip"},
        {{5.0, NaN, 7.0}, {5.0, 7.0}, PY_Depth_Fault::None, 0, "a depth that is not a number is dropped"},
        {{}, {}, PY_Depth_Fault::None, 0, "no depth: nothing printed"},
        {{1.99, 10.0}, {}, PY_Depth_Fault::Above_Ground, 1, "above the ground surface"},
        {{5.0, 60.004, 1.0}, {5.0}, PY_Depth_Fault::Below_Tip, 2, "below the tip ends the list"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Clear_Analysis_State();
        S.X_Ground_Surface_bph = 2.0;
        S.rd_Pile_Length = 60.0;
        S.i_PrintPYCurves = 1;
        S.b_PrintPYCurves = true;
        S.Num_PY_Output_Depths = static_cast<int>(C.X.size());
        // The depth list is numbered from 1, and the case vectors from 0.
        for (int k = 1; k <= S.Num_PY_Output_Depths; ++k) S.X_PY_Output_bph(k) = C.X[static_cast<std::size_t>(k - 1)];
        Apply_Input_Defaults();
        EXPECT_EQ(S.IERR, 0);  // a fault is kept for the echo to report
        ASSERT_EQ(S.Num_PY_Output_Depths, static_cast<int>(C.Kept.size()));
        for (int k = 1; k <= S.Num_PY_Output_Depths; ++k) {
            EXPECT_EQ(S.X_PY_Output_bph(k), C.Kept[static_cast<std::size_t>(k - 1)]);
        }
        // Printing of p-y curves is switched off when no depth is left, while the option flag
        // keeps what was read.
        EXPECT_EQ(S.i_PrintPYCurves, C.Kept.empty() ? 0 : 1);
        EXPECT_TRUE(S.b_PrintPYCurves);  // the option as read
        EXPECT_EQ(S.i_PY_Output_Depth_Fault, C.i_Fault);
        EXPECT_EQ(S.i_PY_Output_Fault_Point, C.i_Point);
        // The fault point indexes the given list from 1, and the depth at that point is kept for
        // the echo.
        if (C.i_Point > 0) {
            EXPECT_EQ(S.X_PY_Output_Fault_bph, C.X[static_cast<std::size_t>(C.i_Point - 1)]);
        }
    }
}

TEST(Input_Defaults, NoSelectionWithoutLateralLoadingOrCurves) {
    for (const bool b_EI_Only : {true, false}) {
        SCOPED_TRACE(b_EI_Only ? "bending stiffness only" : "no p-y curves asked for");
        Clear_Analysis_State();
        S.rd_Pile_Length = 60.0;
        // Either an analysis of bending stiffness only, or a lateral one with p-y printing off,
        // skips the selection. A depth 10 ft past the 60 ft tip is then left as it is, with no
        // fault.
        S.i_Analysis_Type = b_EI_Only ? i_EI_Only : i_EI_And_Lateral;
        S.i_PrintPYCurves = b_EI_Only ? 1 : 0;
        S.Num_PY_Output_Depths = 1;
        S.X_PY_Output_bph(1) = 70.0;  // below the tip, yet not examined
        Apply_Input_Defaults();
        EXPECT_EQ(S.Num_PY_Output_Depths, 1);
        EXPECT_EQ(S.i_PY_Output_Depth_Fault, PY_Depth_Fault::None);
    }
}

}  // namespace
