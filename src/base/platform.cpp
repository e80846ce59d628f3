// Operating-system services: wall clock, local date and time, working
// folder, and the cutting of a path into drive, folder, name and extension.
#include "base/platform.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

double fn_Wall_Clock_Seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Local_Date_Time fn_Local_Date_Time() {
    const std::time_t t = std::time(nullptr);
    std::tm tm_Local{};
    localtime_r(&t, &tm_Local);
    return {tm_Local.tm_year + 1900, tm_Local.tm_mon + 1, tm_Local.tm_mday,
            tm_Local.tm_hour,        tm_Local.tm_min,     tm_Local.tm_sec};
}

std::string fn_Working_Folder() {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::current_path(ec);
    return ec ? std::string() : p.string();
}

Path_Parts fn_Split_Path(std::string_view c_Path) {
    constexpr std::size_t Drive_Length = 3;      // a letter, a colon (and room for one more)
    constexpr std::size_t Extension_Length = 5;  // the dot and up to four characters

    Path_Parts P;
    std::string_view v = c_Path;
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);

    if (v.size() >= 2 && v[1] == ':' &&
        ((v[0] >= 'A' && v[0] <= 'Z') || (v[0] >= 'a' && v[0] <= 'z'))) {
        P.c_Drive = std::string(v.substr(0, 2)).substr(0, Drive_Length);
        v.remove_prefix(2);
    }
    const std::size_t i_Sep = v.find_last_of("/\\");
    std::string_view c_File = v;
    if (i_Sep != std::string_view::npos) {
        P.c_Folder = std::string(v.substr(0, i_Sep + 1));
        c_File = v.substr(i_Sep + 1);
    }
    const std::size_t i_Dot = c_File.find_last_of('.');
    if (i_Dot != std::string_view::npos) {
        P.c_Name = std::string(c_File.substr(0, i_Dot));
        P.c_Extension = std::string(c_File.substr(i_Dot)).substr(0, Extension_Length);
    } else {
        P.c_Name = std::string(c_File);
    }
    return P;
}
