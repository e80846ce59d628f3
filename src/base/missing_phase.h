// The stop of a run that reaches a step this build of the engine cannot
// perform: a clear runtime message and a non-zero status, never results.
#pragma once

#include <string_view>

void Stop_At_Missing_Phase(std::string_view c_Step);
