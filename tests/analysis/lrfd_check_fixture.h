// Two LRFD combinations on a pile of two sections, the stored results set by
// hand, for the tests of the LRFD check and of its report (US units).
//
// Combination 1 "Strength I": phi_f 0.9, phi_v 0.75, thrust level 1;
// combination 2 "Service I": phi_f 0.9, phi_v 0.75, thrust level 2.
// Section 1, steel pipe, nodes 1-2, Mn 1e6 (level 1) and 2e6 (level 2) in-lb,
//   shear capacity 1e5 lb: factored moment capacities 900000 and 1800000,
//   factored shear capacity 75000.
// Section 2, drilled shaft, nodes 3-5, Mn 4e6 at both levels (capacity
//   3600000), no shear capacity.
// Developed moments and the fractions |M| / capacity:
//   (1, 1)  899999.1 / 900000   = 0.999999  Pass
//   (2, 1) -3603600  / 3600000  = 1.001     FAIL
//   (1, 2)  1800000  / 1800000  = 1.0       FAIL (exactly 1.0 fails)
//   (2, 2)  1800000  / 3600000  = 0.5       Pass
// Developed shears: (1, 1) -60000 / 75000 = 0.8 Pass; (1, 2) 75000 / 75000 =
// 1.0 FAIL; section 2 has a shear capacity of 0, which its -5000 and 9000
// exceed infinitely: FAIL.
// Governing moment entry: combination 1, section 2 (1.001); governing shear
// entry: combination 1, section 2 (the first infinite fraction).
#pragma once

#include "base/analysis_state.h"

namespace ketra_test {

inline void Set_LRFD_Combination(int L, double rd_Phi_F, double rd_Phi_V, int i_Level, const char* c_Name) {
    S.rd_Phi_Flexure(L) = rd_Phi_F;
    S.rd_Phi_Shear(L) = rd_Phi_V;
    S.i_Combination_Thrust_Index(L) = i_Level;
    S.c_Combination_Name(L) = c_Name;
    S.b_Head_Results_Stored(L) = true;
}

inline void Set_Section_Nodes(int s, int i_First, int i_Last) {
    S.i_First_Node_of_Section(s) = i_First;
    S.i_Last_Node_of_Section(s) = i_Last;
    for (int i = i_First; i <= i_Last; ++i) S.i_Section_of_Node(i) = s;
}

inline void Set_Two_Combinations() {
    Clear_Analysis_State();
    S.IUNITS = i_USCS;
    S.b_UseLRFD = true;
    S.Num_LRFD_Combinations = 2;
    S.Num_Load_Cases = 2;
    S.Num_Sections = 2;
    S.Num_Nodes = 5;
    for (int i = 1; i <= 5; ++i) S.X_bph(i) = 60.0 * (i - 1);  // 0, 5, 10, 15, 20 ft
    Set_LRFD_Combination(1, 0.9, 0.75, 1, "Strength I");
    Set_LRFD_Combination(2, 0.9, 0.75, 2, "Service I");

    Section_Data& D1 = S.Section(1);
    D1.i_Section_Type = i_Type_Steel_Pipe;
    D1.rd_Shear_Capacity = 1.0e5;
    D1.b_Shear_Capacity_Given = true;
    S.Mn_Table(1, 1) = 1.0e6;
    S.Mn_Table(1, 2) = 2.0e6;
    Set_Section_Nodes(1, 1, 2);

    Section_Data& D2 = S.Section(2);
    D2.i_Section_Type = i_Type_Drilled_Shaft;
    S.Mn_Table(2, 1) = 4.0e6;
    S.Mn_Table(2, 2) = 4.0e6;
    Set_Section_Nodes(2, 3, 5);

    S.M_Max_Sec(1, 1) = 899999.1;
    S.M_Max_Sec(2, 1) = -3603600.0;
    S.M_Max_Sec(1, 2) = 1800000.0;
    S.M_Max_Sec(2, 2) = 1800000.0;
    S.i_Node_M_Max_Sec(1, 1) = 2;
    S.i_Node_M_Max_Sec(2, 1) = 3;
    S.i_Node_M_Max_Sec(1, 2) = 2;
    S.i_Node_M_Max_Sec(2, 2) = 4;
    S.V_Max_Sec(1, 1) = -60000.0;
    S.V_Max_Sec(2, 1) = -5000.0;
    S.V_Max_Sec(1, 2) = 75000.0;
    S.V_Max_Sec(2, 2) = 9000.0;

    S.Sum_Y_Top(1) = 0.5;
    S.Sum_S_Top(1) = -0.004;
    S.Sum_Y_Top(2) = 0.25;
    S.Sum_S_Top(2) = -0.002;
}

}  // namespace ketra_test
