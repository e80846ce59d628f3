/*
 * Ends a run that reaches a step this build cannot perform, by raising one runtime message on both
 * routes unless an error is already recorded.
 */
#include "base/missing_phase.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/run_messages.h"

void Stop_At_Missing_Phase(std::string_view c_Step) {
    // An error already counted in S.IERR stands alone, so no second message follows it.
    if (S.IERR > 0) return;
    Raise_Run_Error(Message_Route::Both, Run_Message::Phase_Not_Available, {c_Step});
}
