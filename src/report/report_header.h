// The opening of the output report file: banner, files of the run, date and
// time of the analysis.
#pragma once

#include <string_view>

void Write_Report_Header();
void Write_Analysis_Date_Time();
// Writes a path in lines of 80 characters (narrow report).
void Write_Path_Pieces(std::string_view c_Path);
