// What the engine needs of the operating system beyond files: the working
// folder, the parts of a path, the wall clock and the local date and time.
#pragma once

#include <string>
#include <string_view>

// Seconds of the wall clock since 1970-01-01 UTC, with sub-second resolution.
double fn_Wall_Clock_Seconds();

struct Local_Date_Time {
    int i_Year;
    int i_Month;   // 1..12
    int i_Day;
    int i_Hour;
    int i_Minute;
    int i_Second;
};
Local_Date_Time fn_Local_Date_Time();

// The current working folder of the process ("" when it cannot be read).
std::string fn_Working_Folder();

// A path cut into its drive (a letter and a colon, kept in 3 characters),
// its folder with leading and trailing separators, its base name and its
// extension with the dot (kept in 5 characters). Both '/' and '\' separate.
struct Path_Parts {
    std::string c_Drive;
    std::string c_Folder;
    std::string c_Name;
    std::string c_Extension;
};
Path_Parts fn_Split_Path(std::string_view c_Path);
