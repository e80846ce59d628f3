// Warnings never stop a run: they are counted by number over the whole run
// (every load case and study adds to the same counts) and summarised once at
// its end.
#pragma once

#include <string_view>

// Counts one occurrence of warning |code| (code negative, |code| < 10000).
void Record_Warning(int i_Warning_Code);
// Clears the counts. A run starts with them cleared (with the whole state) and
// never clears them again: they are kept over every load case.
void Clear_Warning_Counts();
// The warning tape. A computation known to give the same results and the
// same warnings every time it is repeated runs once between
// Start_Warning_Tape and fn_Stop_Warning_Tape; Replay_Warning_Tape then
// records its warnings again, in their order, as the repetitions would have.
void Start_Warning_Tape();
// Stops the tape; false when more warnings came than it keeps (it cannot be
// replayed then).
bool fn_Stop_Warning_Tape();
// Stops the tape and records the codes on it again, in order, i_Times times
// over.
void Replay_Warning_Tape(int i_Times);
// Number of distinct warnings with a count.
int fn_Num_Distinct_Warnings();
// Writes the summary of warnings to the output report file and leaves the
// number of distinct warnings in Num_Warnings.
void Write_Warning_Summary();
// The lines of the text of warning k (empty when it has none), joined by '\n'.
std::string_view fn_Warning_Text(int k);
