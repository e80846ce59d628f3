// The small sections of the input data file: title, axial thrusts of a
// bending-stiffness run, tip shear curve, pile batter and ground slope, p- and
// y-multipliers, LRFD loads and LRFD load combinations. Values are stored in
// the units of the input file; every count is checked against the capacity
// of its table before anything is stored.
#include "input/small_sections_reader.h"

#include "base/analysis_state.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "input/thrust_levels.h"
#include "input/value_reader.h"

#include <string>

namespace {

std::string fn_Line_Number_Text() { return fn_Format_Integer(fn_Input_Line_Number(), 0); }

double fn_Radians(double rd_Degrees) { return rd_Degrees * rd_Pi / 180.0; }
}  // namespace

void Read_Title() {
    Files.Message.Line("Reading title data");
    std::string c_Line;
    for (int k = 1; k <= Title_Lines; ++k) {
        if (!Read_Whole_Line(c_Line)) return;
        S.c_Problem_Title(k) = c_Line;
    }
}

// The thrusts of a run that computes the bending stiffness of the sections:
// stored as the axial loads of the cases, sorted ascending. A count of 0 or
// less keeps one case with the axial load it has.
void Read_Axial_Thrust_Loads() {
    S.rd_Thrust_Level.Fill(0.0);
    int n = S.Num_Load_Cases;
    if (!Read_Values({&n})) return;
    if (n > Max_Load_Cases) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Axial_Thrust_Count,
                        {fn_Format_Integer(n, 0), fn_Line_Number_Text()});
        return;
    }
    if (n < 1) {
        S.Num_Load_Cases = 1;
        return;
    }
    S.Num_Load_Cases = n;
    Files.Message.Line("Reading axial thrust force data for EI-only computations");
    for (int k = 1; k <= n; ++k) {
        int i_Thrust_Number = 0;
        if (!Read_Values({&i_Thrust_Number, &S.rd_Load_Axial(k)})) return;
    }
    Sort_Entries_Ascending(S.rd_Load_Axial, n);
}

// A count of 0 or less reads no point. Under tip shear a negative count
// gives no curve to take the force from; when tip shear is switched on only
// later, the echo of the curve stops the run on its count.
void Read_Tip_Shear() {
    int n = S.Num_Tip_Shear_Points;
    if (!Read_Values({&n})) return;
    const bool b_Used = S.b_Options_Read && S.b_UseTipShear;
    if ((n < 0 && b_Used) || n > Max_Tip_Shear_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Tip_Shear_Point_Count,
                        {fn_Format_Integer(n, 0), fn_Line_Number_Text()});
        return;
    }
    S.Num_Tip_Shear_Points = n;
    if (n < 1) return;
    Files.Message.Line("Reading tip shear data");
    for (int j = 1; j <= n; ++j) {
        int i_Point_Number = 0;
        if (!Read_Values({&i_Point_Number, &S.rd_Tip_Displacement(j), &S.rd_Tip_Shear(j)})) return;
    }
}

// Angles are given in degrees and kept in radians.
void Read_Pile_Batter_And_Slope() {
    Files.Message.Line("Reading pile batter and ground slope angles");
    double rd_Slope_Degrees = 0.0;
    double rd_Batter_Degrees = 0.0;
    if (!Read_Values({&rd_Slope_Degrees})) return;
    if (!Read_Values({&rd_Batter_Degrees})) return;
    S.rd_Ground_Slope = fn_Radians(rd_Slope_Degrees);
    S.rd_Pile_Batter = fn_Radians(rd_Batter_Degrees);
    S.rd_Slope_Minus_Batter = S.rd_Ground_Slope - S.rd_Pile_Batter;
}

// The count is stored in every case; the points are read only under
// "UsePYModifiers YES" (otherwise they reach the keyword loop). A count of
// 0 or less reads no point, and the multipliers stay 1.
void Read_Group_Effect_Factors() {
    int n = S.Num_PY_Modifier_Points;
    if (!Read_Values({&n})) return;
    if (n > Max_PY_Modifier_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::PY_Modifier_Point_Count,
                        {fn_Format_Integer(n, 0), fn_Line_Number_Text()});
        return;
    }
    S.Num_PY_Modifier_Points = n;
    if (!S.b_UsePYModifiers) return;
    Files.Message.Line("Reading p-y multiplier data");
    for (int j = 1; j <= n; ++j) {
        int i_Point_Number = 0;
        if (!Read_Values({&i_Point_Number, &S.X_PY_Modifier_bph(j), &S.rd_P_Multiplier(j), &S.rd_Y_Multiplier(j)})) {
            return;
        }
    }
}

// Loads numbered 1..n in order, each with a distributed-load profile of 0 or
// 2..50 points numbered in order. The load type is stored as read: a code
// outside 1..13 belongs to no load type, so no combination factors the load
// and no table of the load types counts it.
void Read_LRFD_Loads() {
    Files.Message.Line("Reading LRFD unfactored load data");
    int n = S.Num_LRFD_Loads;
    if (!Read_Values({&n})) return;
    if (n < 1 || n > Max_LRFD_Loads) {
        Raise_Run_Error(Message_Route::Report, Input_Message::LRFD_Load_Count, {fn_Format_Integer(n, 0)});
        return;
    }
    S.Num_LRFD_Loads = n;
    for (int j = 1; j <= n; ++j) {
        int m = 0;
        int p = S.Num_LRFD_Dist_Points(j);
        if (!Read_Values({&m, &S.i_LRFD_Load_Type(j), &S.rd_LRFD_H(j), &S.rd_LRFD_M(j), &S.rd_LRFD_V(j), &p})) {
            return;
        }
        if (m != j) {
            Raise_Run_Error(Message_Route::Report, Input_Message::LRFD_Load_Out_Of_Order,
                            {fn_Format_Integer(m, 0), fn_Format_Integer(j, 0)});
            return;
        }
        if (p != 0 && (p < 2 || p > Max_LRFD_Dist_Points)) {
            Raise_Run_Error(Message_Route::Report, Input_Message::LRFD_Point_Count,
                            {fn_Format_Integer(j, 0), fn_Format_Integer(p, 0)});
            return;
        }
        S.Num_LRFD_Dist_Points(j) = p;
        for (int k = 1; k <= p; ++k) {
            int q = 0;
            if (!Read_Values({&q, &S.X_LRFD_Dist_bph(k, j), &S.rd_LRFD_Dist_Load(k, j)})) return;
            if (q != k) {
                Raise_Run_Error(Message_Route::Report, Input_Message::LRFD_Point_Out_Of_Order,
                                {fn_Format_Integer(j, 0), fn_Format_Integer(q, 0), fn_Format_Integer(k, 0)});
                return;
            }
        }
    }
}

// Per combination: a number (not used), the 13 load factors in load-type
// order and the two resistance factors, then a line with its name.
void Read_LRFD_Factors_And_Cases() {
    Files.Message.Line("Reading LRFD load and resistance factor data ");
    int N = S.Num_LRFD_Combinations;
    if (!Read_Values({&N})) return;
    if (N < 1 || N > Max_LRFD_Combinations) {
        Raise_Run_Error(Message_Route::Report, Input_Message::LRFD_Combination_Count, {fn_Format_Integer(N, 0)});
        return;
    }
    S.Num_LRFD_Combinations = N;
    for (int i = 1; i <= N; ++i) {
        int i_Combination_Number = 0;
        auto f = [i](int t) { return &S.rd_Load_Factor(t, i); };
        if (!Read_Values({&i_Combination_Number, f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10), f(11),
                          f(12), f(13), &S.rd_Phi_Flexure(i), &S.rd_Phi_Shear(i)})) {
            return;
        }
        std::string c_Name;
        if (!Read_Whole_Line(c_Name)) return;
        S.c_Combination_Name(i) = c_Name;
        if (S.rd_Phi_Flexure(i) <= 0.0) S.rd_Phi_Flexure(i) = rd_Default_Resistance_Factor;
        if (S.rd_Phi_Shear(i) <= 0.0) S.rd_Phi_Shear(i) = rd_Default_Resistance_Factor;
        double rd_Sum = 0.0;
        for (int t = 1; t <= Num_LRFD_Load_Types; ++t) rd_Sum += S.rd_Load_Factor(t, i);
        if (rd_Sum <= 0.0) {
            Raise_Run_Error(Message_Route::Report, Input_Message::LRFD_Factors_All_Zero, {fn_Format_Integer(i, 0)});
        }
    }
}
