// The opening of the output report file: banner, files of the run, date and
// time of the analysis.
#pragma once

#include "base/platform.h"

#include <string>
#include <string_view>

void Write_Report_Header();
void Write_Analysis_Date_Time();
// The date-and-time line of the report for a given local date and time
// ("" for a month outside 1..12).
std::string fn_Date_Time_Line(const Local_Date_Time& T);
// Writes a path in lines of 80 characters (narrow report).
void Write_Path_Pieces(std::string_view c_Path);
