// Checks of the control data of the studies after the load cases. The reader
// stores what the file says. A study asked for no step (a count of 0 or
// less) ends without computing and is not refused. Codes that define no
// steps are not refused either: the studies then run on the rows of the
// pile-head load table as they stand. Refused here, before any analysis,
// are only counts whose steps would fill more rows or results than the
// tables hold, a single buckling load (its thrust step is 0/0), and the
// user maxima of the stiffness study that its steps would divide by.
#include "input/study_controls.h"

#include "base/analysis_state.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"

namespace {
// A study runs at most 2 x 101 steps of the stiffness matrix or of the
// push-over with both head fixities, or 101 buckling trials.
static_assert(2 * Max_Study_Points <= Max_Head_Result_Entries, "two steps per point fit the head-result tables");
static_assert(Max_Study_Points <= Max_Buckling_Points, "every buckling trial fits the buckling results");

constexpr int i_Kmatrix_Input_Maxima = 2;  // method 2: steps scaled to the user's maxima
constexpr int i_Last_Kmatrix_Method = 2;    // 0 loads of case 1, 1 displacements of case 1, 2 input maxima
constexpr int i_Last_Kmatrix_Spacing = 1;   // 0 logarithmic, 1 arithmetic

void Check_Kmatrix_Control() {
    if (S.Num_Kmatrix_Points < 1) return;
    if (S.Num_Kmatrix_Points > Max_Study_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Kmatrix_Point_Count,
                        {fn_Format_Integer(S.Num_Kmatrix_Points, 0)});
        return;
    }
    // Steps scaled to a zero maximum impose no displacement: their
    // stiffness would be a reaction divided by 0.
    if (S.i_Kmatrix_Method == i_Kmatrix_Input_Maxima && fn_Kmatrix_Writes_Steps() &&
        (S.rd_Kmatrix_Max_Y == 0.0 || S.rd_Kmatrix_Max_S == 0.0)) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Kmatrix_Zero_Maximum);
    }
}

void Check_Pushover_Control() {
    if (S.Num_Pushover_Points > Max_Study_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Pushover_Step_Count,
                        {fn_Format_Integer(S.Num_Pushover_Points, 0)});
    }
}

// A single trial has the thrust step 0/0.
void Check_Buckling_Control() {
    if (S.Num_Buckling_Loads < 1) return;
    if (S.Num_Buckling_Loads == 1) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Buckling_Single_Load);
        return;
    }
    if (S.Num_Buckling_Loads > Max_Study_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Buckling_Trial_Count,
                        {fn_Format_Integer(S.Num_Buckling_Loads, 0)});
    }
}
}  // namespace

bool fn_Kmatrix_Writes_Steps() {
    return S.i_Kmatrix_Method >= 0 && S.i_Kmatrix_Method <= i_Last_Kmatrix_Method && S.i_Kmatrix_Distribution >= 0 &&
           S.i_Kmatrix_Distribution <= i_Last_Kmatrix_Spacing;
}

void Check_Study_Controls() {
    if (S.b_ComputeKmatrix) {
        Check_Kmatrix_Control();
        if (S.IERR > 0) return;
    }
    if (S.b_ComputePushover) {
        Check_Pushover_Control();
        if (S.IERR > 0) return;
    }
    if (S.b_ComputePileBuckling) Check_Buckling_Control();
}
