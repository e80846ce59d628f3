// A five-node pile with a known solution, for the tests of the per-case
// results and of their report.
//
// The pile has five nodes 12 in apart and the deflected shape
// y(x) = 0.5 - 0.05 x + 0.0005 x^2 (in), so that every second difference is
// 2 * 0.0005 * h^2 and the moments are M_i = EI_i * 0.001 exactly:
//   EI = 1e9, 1e9, 3e9, 2e9, 1e9  ->  M = 1e6, 1e6, 3e6, 2e6, and 0 at the tip.
// Slopes are y' = -0.05 + 0.001 x: -0.05, -0.038, -0.026, -0.014 (the tip
// takes the backward difference, -0.008). With P = 1000 lb the shears are
// V_1 = EI y''' + P y' = -50 and V_i = (M_{i+1} - M_{i-1}) / 2h + P y'_i:
//   V_2 = 2e6/24 - 38 = 83295.333, V_3 = 1e6/24 - 26 = 41640.667,
//   V_4 = (1e6 - 3e6)/24 - 14 = -83347.333 (the moment below node 4 is that of
//   the point y(60) kept below the tip), V_5 = the tip shear force, 0.
// Deflections 0.5, -0.028, -0.412, -0.652, -0.748: one sign change.
// Es = 0, 100, 200, 300, 400 give p = -Es y = 0, 2.8, 82.4, 195.6, 299.2.
#pragma once

#include "base/analysis_state.h"

namespace ketra_test {

inline double Y_Shape(double x) { return 0.5 - 0.05 * x + 0.0005 * x * x; }

// The five-node pile of the file comment, load case 1 of type 1, US units,
// wide report with node tables, print increment 2.
inline void Set_Quadratic_Pile() {
    Clear_Analysis_State();
    S.b_PrintAll = true;
    S.IUNITS = i_USCS;
    S.i_Analysis_Type = i_EI_And_Lateral;
    S.i_Print_Increment = 2;
    S.Num_Load_Cases = 3;
    S.i_Load_Type(1) = 1;
    S.rd_Load_Cond1(1) = 1500.0;
    S.rd_Load_Cond2(1) = 250000.5;
    S.rd_Load_Axial(1) = 1000.0;

    S.Num_Sections = 1;
    S.Section(1).i_Section_Type = i_Type_Elastic;
    S.Num_Section_End_Points = 2;
    S.X_Section_Point_bph(1) = 0.0;
    S.X_Section_Point_bph(2) = 48.0;
    for (int k = 1; k <= 2; ++k) {
        S.D_Section_Point(k) = 12.0;
        S.I_Section_Point(k) = 1000.0;
        S.A_Section_Point(k) = 100.0;
        S.E_Section_Point(k) = 1.0e6;
    }

    const double EI[] = {1e9, 1e9, 3e9, 2e9, 1e9};
    const double Es[] = {0.0, 100.0, 200.0, 300.0, 400.0};
    S.Num_Nodes = 5;
    S.rd_Increment = 12.0;
    for (int i = 1; i <= 5; ++i) {
        S.X_bph(i) = 12.0 * (i - 1);
        S.Y(i) = Y_Shape(S.X_bph(i));
        S.EI(i) = EI[i - 1];
        S.Es(i) = Es[i - 1];
        S.q(i) = i == 3 ? 2.5 : 0.0;
        S.i_Section_of_Node(i) = 1;
    }
    S.Y(6) = Y_Shape(60.0);
    S.rd_Y_Phantom0 = Y_Shape(-12.0);
    S.rd_Y_Phantom1 = Y_Shape(-24.0);
    S.rd_Axial_Load = 1000.0;
    S.i_Head_BC_Type = 1;
}

}  // namespace ketra_test
