// Checks of the control data of the studies after the load cases. The reader
// stores what the file says; a study whose control data cannot give a sound
// result is refused here, before any analysis, with its numbered error.
#include "input/study_controls.h"

#include "base/analysis_state.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"

namespace {
constexpr int Min_Buckling_Loads = 3;    // trial 1 without thrust and two for the fit
constexpr int Max_Buckling_Loads = Max_Buckling_Points;
constexpr int Max_Buckling_Fixity = 2;   // 0 shear and moment, 1 shear and slope, 2 shear and restraint
constexpr int Max_Kmatrix_Method = 2;    // 0 loads of case 1, 1 displacements of case 1, 2 input maxima
constexpr int Max_Kmatrix_Spacing = 1;   // 0 logarithmic, 1 arithmetic
// Each stiffness point takes two rows of the head-load table.
constexpr int Max_Kmatrix_Points = Max_Head_Load_Entries / 2;

void Check_Kmatrix_Control() {
    if (S.i_Kmatrix_Method < 0 || S.i_Kmatrix_Method > Max_Kmatrix_Method) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Kmatrix_Method_Code,
                        {fn_Format_Integer(S.i_Kmatrix_Method, 0)});
        return;
    }
    if (S.Num_Kmatrix_Points < 1 || S.Num_Kmatrix_Points > Max_Kmatrix_Points) {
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
// Both head fixities take two steps per deflection.
constexpr int Max_Pushover_Steps = Max_Head_Load_Entries / 2;

void Check_Pushover_Control() {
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
    if (S.Num_Pushover_Points < 1 || S.Num_Pushover_Points > Max_Pushover_Steps) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Pushover_Step_Count,
                        {fn_Format_Integer(S.Num_Pushover_Points, 0)});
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
    if (S.b_ComputePileBuckling) {
        if (S.Num_Buckling_Loads < Min_Buckling_Loads || S.Num_Buckling_Loads > Max_Buckling_Loads) {
            Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Buckling_Trial_Count,
                            {fn_Format_Integer(S.Num_Buckling_Loads, 0)});
            return;
        }
        if (S.i_Buckling_Fixity < 0 || S.i_Buckling_Fixity > Max_Buckling_Fixity) {
            Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Buckling_Fixity_Code,
                            {fn_Format_Integer(S.i_Buckling_Fixity, 0)});
            return;
        }
    }
}
