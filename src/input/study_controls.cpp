// Checks of the control data of the studies after the load cases. The reader
// stores what the file says. A study asked for no step (a count of 0 or
// less) ends without computing and is not refused. A study that would run
// steps its control data cannot define is refused here, before any
// analysis, with its numbered error: such steps would take their head
// conditions from whatever an earlier analysis left, divide by a thrust
// step of 0/0, or fill more results than the tables hold.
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

constexpr int Max_Kmatrix_Method = 2;    // 0 loads of case 1, 1 displacements of case 1, 2 input maxima
constexpr int Max_Kmatrix_Spacing = 1;   // 0 logarithmic, 1 arithmetic

// A method or spacing without rows of its own would run the steps on the
// load cases' head conditions, and divide their reactions by displacements
// that the steps do not impose (0 where the case gives none).
void Check_Kmatrix_Control() {
    if (S.Num_Kmatrix_Points < 1) return;
    if (S.i_Kmatrix_Method < 0 || S.i_Kmatrix_Method > Max_Kmatrix_Method) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Kmatrix_Method_Code,
                        {fn_Format_Integer(S.i_Kmatrix_Method, 0)});
        return;
    }
    if (S.Num_Kmatrix_Points > Max_Study_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Kmatrix_Point_Count,
                        {fn_Format_Integer(S.Num_Kmatrix_Points, 0)});
        return;
    }
    if (S.i_Kmatrix_Distribution < 0 || S.i_Kmatrix_Distribution > Max_Kmatrix_Spacing) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Kmatrix_Spacing_Code,
                        {fn_Format_Integer(S.i_Kmatrix_Distribution, 0)});
        return;
    }
    if (S.i_Kmatrix_Method == 2 && (S.rd_Kmatrix_Max_Y == 0.0 || S.rd_Kmatrix_Max_S == 0.0)) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Kmatrix_Zero_Maximum);
    }
}

constexpr int Max_Pushover_Fixity = 2;   // 0 free head, 1 fixed head, 2 both in turn
constexpr int Max_Pushover_Spacing = 2;  // 0 logarithmic, 1 arithmetic, 2 user list

// A fixity or spacing without a definition would leave the steps the head
// conditions or the deflections of the load cases (a shear taken as a
// deflection).
void Check_Pushover_Control() {
    if (S.Num_Pushover_Points < 1) return;
    if (S.i_Pushover_Fixity < 0 || S.i_Pushover_Fixity > Max_Pushover_Fixity) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Pushover_Fixity_Code,
                        {fn_Format_Integer(S.i_Pushover_Fixity, 0)});
        return;
    }
    if (S.i_Pushover_Distribution < 0 || S.i_Pushover_Distribution > Max_Pushover_Spacing) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Pushover_Spacing_Code,
                        {fn_Format_Integer(S.i_Pushover_Distribution, 0)});
        return;
    }
    if (S.Num_Pushover_Points > Max_Study_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Pushover_Step_Count,
                        {fn_Format_Integer(S.Num_Pushover_Points, 0)});
    }
}

constexpr int Max_Buckling_Fixity = 2;   // 0 shear and moment, 1 shear and slope, 2 shear and restraint

// A single trial has the thrust step 0/0; a fixity without head values would
// run the trials under the head values an earlier analysis left.
void Check_Buckling_Control() {
    if (S.Num_Buckling_Loads < 1) return;
    if (S.Num_Buckling_Loads == 1) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Buckling_Single_Load);
        return;
    }
    if (S.Num_Buckling_Loads > Max_Study_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Buckling_Trial_Count,
                        {fn_Format_Integer(S.Num_Buckling_Loads, 0)});
        return;
    }
    if (S.i_Buckling_Fixity < 0 || S.i_Buckling_Fixity > Max_Buckling_Fixity) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Buckling_Fixity_Code,
                        {fn_Format_Integer(S.i_Buckling_Fixity, 0)});
    }
}
}  // namespace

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
