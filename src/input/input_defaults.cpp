// Settles the input after it is read: the default convergence tolerance of
// the unit system and the selection of the p-y output depths that lie on the
// embedded pile, both before the echo shows the input.
#include "input/input_defaults.h"

#include "base/analysis_state.h"

#include <algorithm>

namespace {

constexpr double rd_Default_Tolerance_US = 1.0e-6;  // inches
constexpr double rd_Default_Tolerance_SI = 2.54e-8; // metres: 1e-6 in

}  // namespace

void Apply_Default_Tolerance() {
    S.rd_Given_Convergence_Tolerance = S.ConvergenceTolerance;
    if (S.ConvergenceTolerance < 0.0) {
        S.ConvergenceTolerance = S.IUNITS == i_USCS ? rd_Default_Tolerance_US : rd_Default_Tolerance_SI;
    }
}

void Select_PY_Output_Depths() {
    const int N = std::clamp(S.Num_PY_Output_Depths, 0, Max_PY_Output_Depths);
    S.i_PY_Output_Depth_Fault = PY_Depth_Fault::None;
    S.i_PY_Output_Fault_Point = 0;
    S.X_PY_Output_Fault_bph = 0.0;
    S.i_PrintPYCurves = 0;
    S.Num_PY_Output_Depths = 0;
    for (int k = 1; k <= N; ++k) {
        const double X = S.X_PY_Output_bph(k);
        if (X >= S.X_Ground_Surface_bph && X >= 0.0 && X <= S.rd_Pile_Length) {
            ++S.Num_PY_Output_Depths;
            S.X_PY_Output_bph(S.Num_PY_Output_Depths) = X;
            S.i_PrintPYCurves = 1;
        } else if (X > S.rd_Pile_Length) {
            S.i_PY_Output_Depth_Fault = PY_Depth_Fault::Below_Tip;
            S.i_PY_Output_Fault_Point = k;
            S.X_PY_Output_Fault_bph = X;
            return;
        } else if (X < S.X_Ground_Surface_bph || X < 0.0) {
            S.i_PY_Output_Depth_Fault = PY_Depth_Fault::Above_Ground;
            S.i_PY_Output_Fault_Point = k;
            S.X_PY_Output_Fault_bph = X;
            return;
        }
        // A depth that is not a number is dropped.
    }
}

void Apply_Input_Defaults() {
    Apply_Default_Tolerance();
    if (S.i_Analysis_Type != i_EI_Only && S.i_PrintPYCurves == 1) Select_PY_Output_Depths();
}
