// What the driver knows of a file of the run without opening it: one statx
// of its name gives its type, device, file number, size and times. Two
// looks, before and after the call of the engine, tell whether the file
// changed during the call, may have changed, or certainly did not; the
// closing line of a failed run is made from those verdicts. The driver and
// its tests share this header.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <vector>

#include "base/kernel_file_systems.h"

namespace ketra_driver {

// One look at a file through its name, a symbolic link followed as the name
// follows it. A name that reaches no file looks missing.
struct File_Look {
    bool b_Exists = false;
    std::uint32_t i_Type = 0;          // the S_IFMT bits of the mode
    std::uint32_t i_Device_Major = 0;  // the device of the file system that holds the file
    std::uint32_t i_Device_Minor = 0;
    std::uint64_t i_Inode = 0;
    std::uint64_t i_Size = 0;          // bytes
    timespec t_Modified{};             // last change of the content
    timespec t_Changed{};              // last change of the content, the name or the attributes
    bool b_Kernel_File = false;        // a file of the kernel's interface (/proc, /sys): no file of data
};

inline bool fn_Is_Device(const File_Look& L) { return L.b_Exists && (L.i_Type == S_IFCHR || L.i_Type == S_IFBLK); }
inline bool fn_Is_Regular(const File_Look& L) { return L.b_Exists && L.i_Type == S_IFREG; }

// The look asks for the status only: the file is not opened, and an
// automount point met as the last part of the name is not mounted for it.
inline File_Look fn_Look(const std::string& c_Name) {
    File_Look L;
    struct statx X {};
    constexpr unsigned i_Wanted = STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_CTIME;
    if (c_Name.empty() || ::statx(AT_FDCWD, c_Name.c_str(), AT_NO_AUTOMOUNT, i_Wanted, &X) != 0) return L;
    L.b_Exists = true;
    L.i_Type = X.stx_mode & S_IFMT;
    L.i_Device_Major = X.stx_dev_major;
    L.i_Device_Minor = X.stx_dev_minor;
    L.i_Inode = X.stx_ino;
    L.i_Size = X.stx_size;
    L.t_Modified = {static_cast<time_t>(X.stx_mtime.tv_sec), static_cast<long>(X.stx_mtime.tv_nsec)};
    L.t_Changed = {static_cast<time_t>(X.stx_ctime.tv_sec), static_cast<long>(X.stx_ctime.tv_nsec)};
    // Such file systems have no disk (a device of major 0); their type is
    // asked of the name, which opens nothing either.
    struct statfs fs {};
    L.b_Kernel_File = L.i_Type == S_IFREG && L.i_Device_Major == 0 && ::statfs(c_Name.c_str(), &fs) == 0 &&
                      fn_Kernel_File_System(static_cast<unsigned long>(fs.f_type));
    return L;
}

enum class File_Verdict { Unchanged, Changed, May_Have_Changed };

// The step of the times that the file system gave the file. The kernel
// stamps files with its coarse clock, whose step is t_Coarse_Resolution; a
// file whose two times both fall on whole seconds is taken to be on a file
// system that counts whole seconds, or the two seconds of FAT.
inline timespec fn_Time_Granularity(const File_Look& L, const timespec& t_Coarse_Resolution) {
    constexpr timespec t_Whole_Seconds = {2, 0};
    if (L.t_Modified.tv_nsec == 0 && L.t_Changed.tv_nsec == 0) return t_Whole_Seconds;
    return t_Coarse_Resolution;
}

// a + b > c, for times whose nanoseconds lie in [0, 1e9).
inline bool fn_Later_Than(const timespec& a, const timespec& b, const timespec& c) {
    constexpr long Nanoseconds_Per_Second = 1000000000L;
    time_t i_Seconds = a.tv_sec + b.tv_sec;
    long i_Nanoseconds = a.tv_nsec + b.tv_nsec;
    if (i_Nanoseconds >= Nanoseconds_Per_Second) {
        ++i_Seconds;
        i_Nanoseconds -= Nanoseconds_Per_Second;
    }
    return i_Seconds > c.tv_sec || (i_Seconds == c.tv_sec && i_Nanoseconds > c.tv_nsec);
}

// What happened to a file between the look before the call, which started
// at t_Start (the fine real-time clock), and the look after it. A device
// (the null device, a terminal) keeps nothing of the run's as a file and is
// never counted, nor is a file of the kernel's interface, whose times the
// kernel sets as it shows the file and which the engine never writes. Two equal looks still leave the file in doubt when its
// change time does not lie clearly before the start: a change within one
// step of the file's clock after the start could carry the time that the
// file already had.
inline File_Verdict fn_Verdict(const File_Look& Before, const File_Look& After, const timespec& t_Start,
                               const timespec& t_Coarse_Resolution) {
    if (fn_Is_Device(Before) || fn_Is_Device(After) || Before.b_Kernel_File || After.b_Kernel_File) {
        return File_Verdict::Unchanged;
    }
    if (Before.b_Exists != After.b_Exists) return File_Verdict::Changed;
    if (!After.b_Exists) return File_Verdict::Unchanged;
    auto same_time = [](const timespec& a, const timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    if (Before.i_Type != After.i_Type || Before.i_Device_Major != After.i_Device_Major ||
        Before.i_Device_Minor != After.i_Device_Minor || Before.i_Inode != After.i_Inode ||
        Before.i_Size != After.i_Size || !same_time(Before.t_Modified, After.t_Modified) ||
        !same_time(Before.t_Changed, After.t_Changed)) {
        return File_Verdict::Changed;
    }
    if (fn_Later_Than(After.t_Changed, fn_Time_Granularity(After, t_Coarse_Resolution), t_Start)) {
        return File_Verdict::May_Have_Changed;
    }
    return File_Verdict::Unchanged;
}

enum class Watched_Kind { Report, Plot, Messages, MvsEI_Report };
constexpr std::array<std::string_view, 4> Watched_Kind_Words = {
    "the output report file", "the plot output file", "the runtime message file",
    "the moment-against-curvature report file"};

// A watched file of a failed run, judged.
struct Judged_File {
    Watched_Kind Kind;
    std::string c_Path;   // absolute, as the words name it
    File_Verdict Verdict;
    bool b_Device;        // a device before or after the run
    bool b_Regular_After; // a regular file after the run
};

inline std::string fn_Named(const Judged_File& F) {
    return std::string(Watched_Kind_Words[static_cast<std::size_t>(F.Kind)]) + " " + F.c_Path;
}

// "A", "A and B", "A, B and C".
inline std::string fn_Joined(const std::vector<std::string>& c_Items) {
    std::string c_List;
    for (std::size_t k = 0; k < c_Items.size(); ++k) {
        if (k > 0) c_List += k + 1 == c_Items.size() ? " and " : ", ";
        c_List += c_Items[k];
    }
    return c_List;
}

// The closing line after a run that failed with status i_Status (no line
// end). It says which watched files changed or may have changed during the
// run, never that the run changed them: another process may have written
// one meanwhile. The engine writes its message block to the runtime message
// file and the report once it has opened them, and to the standard error
// stream while they are not open; the line says where to read it.
inline std::string fn_Closing_Line(int i_Status, std::span<const Judged_File> Files) {
    const Judged_File* p_Report = nullptr;
    const Judged_File* p_Messages = nullptr;
    std::vector<std::string> c_Changed;
    std::vector<std::string> c_In_Doubt;
    for (const Judged_File& F : Files) {
        if (F.Kind == Watched_Kind::Report && p_Report == nullptr) p_Report = &F;
        if (F.Kind == Watched_Kind::Messages && p_Messages == nullptr) p_Messages = &F;
        if (F.Verdict == File_Verdict::Changed) c_Changed.push_back(fn_Named(F));
        if (F.Verdict == File_Verdict::May_Have_Changed) c_In_Doubt.push_back(fn_Named(F));
    }
    const bool b_Messages_Device = p_Messages != nullptr && p_Messages->b_Device;
    const std::string c_Failed = "ketra: the analysis failed (status " + std::to_string(i_Status) + ")";
    if (c_Changed.empty() && c_In_Doubt.empty() && !b_Messages_Device) {
        return c_Failed + " before any of its files was changed; the message is above, and no file of the folder "
                          "was written";
    }

    std::string c_Changes;
    if (!c_Changed.empty()) {
        c_Changes = "during the run " + fn_Joined(c_Changed) + " changed";
        if (!c_In_Doubt.empty()) c_Changes += ", and " + fn_Joined(c_In_Doubt) + " may have changed";
    } else if (!c_In_Doubt.empty()) {
        c_Changes = "during the run " + fn_Joined(c_In_Doubt) + " may have changed";
    } else {
        c_Changes = "no file of the run changed during it";
    }

    // A runtime message file that is a regular file certainly unchanged,
    // missing or of another kind never took the message: it is above. A
    // changed report alone does not tell, since another process may have
    // changed it; it does when the message file is a device.
    std::string c_Where = "the message is above";
    if (b_Messages_Device) {
        if (p_Report != nullptr && p_Report->Verdict == File_Verdict::Changed && p_Report->b_Regular_After) {
            c_Where = "see " + fn_Named(*p_Report);
        } else {
            std::vector<std::string> c_Devices = {fn_Named(*p_Messages)};
            if (p_Report != nullptr && p_Report->b_Device) c_Devices.push_back(fn_Named(*p_Report));
            c_Where = "the message is above or went to " + fn_Joined(c_Devices);
        }
    } else if (p_Messages != nullptr && p_Messages->b_Regular_After) {
        if (p_Messages->Verdict == File_Verdict::Changed) {
            c_Where = "see " + fn_Named(*p_Messages);
        } else if (p_Messages->Verdict == File_Verdict::May_Have_Changed) {
            c_Where = "the message is in " + fn_Named(*p_Messages) + " if it changed, else above";
        }
    }
    return c_Failed + "; " + c_Changes + "; " + c_Where;
}

}  // namespace ketra_driver
