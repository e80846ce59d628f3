// Operating-system services: wall clock, local date and time, working
// folder, the cutting of a path into drive, folder, name and extension, the
// path that an open of a name reaches, the writing and closing of files by
// descriptor (POSIX), and the zeroing of memory pages (Linux).
#include "base/platform.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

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

namespace {
// The symbolic links followed for one path before it is given up, as the
// system gives up an open (ELOOP).
constexpr int Max_Links_Followed = 40;

// Puts the parts of a path on a stack of parts still to resolve, the first
// part on top. A path that ends with '/' names a folder: an empty part
// after its last part keeps that.
void Push_Path_Parts(std::string_view c_Path, std::vector<std::string>& Pending) {
    std::vector<std::string_view> Parts;
    std::size_t i = 0;
    while (i < c_Path.size()) {
        const std::size_t i_End = std::min(c_Path.find('/', i), c_Path.size());
        if (i_End > i) Parts.push_back(c_Path.substr(i, i_End - i));
        i = i_End + 1;
    }
    if (!Parts.empty() && c_Path.back() == '/') Pending.emplace_back();
    for (auto it = Parts.rbegin(); it != Parts.rend(); ++it) Pending.emplace_back(*it);
}

std::string fn_Joined_Path(const std::vector<std::string>& Parts) {
    if (Parts.empty()) return "/";
    std::string c;
    for (const std::string& c_Part : Parts) {
        c += '/';
        c += c_Part;
    }
    return c;
}
}  // namespace

std::string fn_Resolved_Path(std::string_view c_Path) {
    if (c_Path.empty()) return {};
    // The parts resolved so far, from the root: never a link, and every one
    // an existing folder until the first part that does not exist. From
    // there on the parts are taken as written, ".." too: the system stops
    // at the missing part and reaches nothing past it, so "nodir/../x" is
    // no name of x. A last part that ends with '/' keeps it: it names a
    // folder, which no open of a file makes.
    std::vector<std::string> Resolved;
    if (c_Path.front() != '/') {
        const std::string c_Here = fn_Working_Folder();  // has no links
        if (c_Here.empty() || c_Here.front() != '/') return {};
        Push_Path_Parts(c_Here, Resolved);
        std::reverse(Resolved.begin(), Resolved.end());
    }
    std::vector<std::string> Pending;
    Push_Path_Parts(c_Path, Pending);
    int i_Links = 0;
    bool b_Missing = false;
    while (!Pending.empty()) {
        std::string c_Part = std::move(Pending.back());
        Pending.pop_back();
        if (c_Part.empty()) {
            if (b_Missing && Pending.empty()) Resolved.emplace_back();
            continue;
        }
        if (c_Part == ".") continue;
        if (c_Part == ".." && !b_Missing) {
            if (!Resolved.empty()) Resolved.pop_back();
            continue;
        }
        Resolved.push_back(std::move(c_Part));
        if (b_Missing) continue;
        const std::string c_So_Far = fn_Joined_Path(Resolved);
        struct stat st {};
        if (::lstat(c_So_Far.c_str(), &st) != 0) {
            b_Missing = true;
            continue;
        }
        if (!S_ISLNK(st.st_mode)) continue;
        // A link is replaced by its target, read relative to the folder
        // that holds the link, whether or not the target exists.
        if (++i_Links > Max_Links_Followed) return {};
        std::array<char, 4096> c_Target{};
        const ssize_t n = ::readlink(c_So_Far.c_str(), c_Target.data(), c_Target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= c_Target.size()) return {};
        const std::string_view c_Link(c_Target.data(), static_cast<std::size_t>(n));
        Resolved.pop_back();
        if (c_Link.front() == '/') Resolved.clear();
        Push_Path_Parts(c_Link, Pending);
    }
    return fn_Joined_Path(Resolved);
}

bool fn_Same_Path(std::string_view c_Path_A, std::string_view c_Resolved_A, std::string_view c_Path_B,
                  std::string_view c_Resolved_B) {
    if (c_Resolved_A.empty() || c_Resolved_B.empty()) return c_Path_A == c_Path_B;
    return c_Resolved_A == c_Resolved_B;
}

std::string fn_System_Error_Text(int i_Error) { return std::generic_category().message(i_Error); }

bool fn_Zero_Fill_Pages(void* p, std::size_t n) {
#if defined(__linux__)
    // On Linux a private anonymous page given back with MADV_DONTNEED reads
    // as zero afterwards.
    const long i_Page_Size = ::sysconf(_SC_PAGESIZE);
    if (i_Page_Size <= 0) return false;
    const auto i_Page = static_cast<std::uintptr_t>(i_Page_Size);
    const auto i_Begin = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t i_End = i_Begin + n;
    const std::uintptr_t i_First_Page = (i_Begin + i_Page - 1) / i_Page * i_Page;
    const std::uintptr_t i_End_Page = i_End / i_Page * i_Page;
    if (i_First_Page < i_End_Page &&
        ::madvise(reinterpret_cast<void*>(i_First_Page), i_End_Page - i_First_Page, MADV_DONTNEED) != 0) {
        return false;
    }
    // The parts of pages at either end, shared with other data, are written.
    if (i_First_Page >= i_End_Page) {
        std::memset(p, 0, n);
    } else {
        std::memset(p, 0, i_First_Page - i_Begin);
        std::memset(reinterpret_cast<void*>(i_End_Page), 0, i_End - i_End_Page);
    }
    return true;
#else
    (void)p;
    (void)n;
    return false;
#endif
}

namespace {

// While it lives, SIGPIPE and SIGXFSZ are blocked in the calling thread: a
// write to a pipe or socket whose reader has gone then fails with EPIPE, and
// a write past the host's limit of file size (ulimit -f) fails with EFBIG,
// leaving the signal pending instead of ending the process, so that the run
// stops with its error. A signal that the writes raised is taken back before
// the thread's mask is restored; one that was pending before is left to the
// host. The signal dispositions of the process are not touched.
class Write_Signal_Guard {
public:
    Write_Signal_Guard() {
        sigemptyset(&Signals_);
        sigaddset(&Signals_, SIGPIPE);
        sigaddset(&Signals_, SIGXFSZ);
        sigset_t Pending;
        sigemptyset(&Pending);
        if (::sigpending(&Pending) == 0) {
            b_Was_Pending_[0] = sigismember(&Pending, SIGPIPE) == 1;
            b_Was_Pending_[1] = sigismember(&Pending, SIGXFSZ) == 1;
        }
        b_Blocked_ = ::pthread_sigmask(SIG_BLOCK, &Signals_, &Old_Mask_) == 0;
    }
    Write_Signal_Guard(const Write_Signal_Guard&) = delete;
    Write_Signal_Guard& operator=(const Write_Signal_Guard&) = delete;
    ~Write_Signal_Guard() {
        if (!b_Blocked_) return;
        sigset_t Pending;
        sigemptyset(&Pending);
        if (::sigpending(&Pending) == 0) {
            Take_Back(Pending, SIGPIPE, b_Was_Pending_[0]);
            Take_Back(Pending, SIGXFSZ, b_Was_Pending_[1]);
        }
        ::pthread_sigmask(SIG_SETMASK, &Old_Mask_, nullptr);
    }

private:
    // Takes a pending signal back when the writes raised it.
    static void Take_Back(const sigset_t& Pending, int i_Signal, bool b_Was_Pending) {
        if (b_Was_Pending || sigismember(&Pending, i_Signal) != 1) return;
        sigset_t One;
        sigemptyset(&One);
        sigaddset(&One, i_Signal);
        const timespec No_Wait{0, 0};
        while (::sigtimedwait(&One, nullptr, &No_Wait) < 0 && errno == EINTR) {
        }
    }

    sigset_t Signals_;
    sigset_t Old_Mask_;
    std::array<bool, 2> b_Was_Pending_ = {false, false};  // SIGPIPE, SIGXFSZ
    bool b_Blocked_ = false;
};

}  // namespace

bool fn_Write_Bytes(int fd, std::string_view c_Bytes, int& i_Error) {
    i_Error = 0;
    const Write_Signal_Guard Guard;
    const char* p = c_Bytes.data();
    std::size_t n = c_Bytes.size();
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0) {
            if (errno == EINTR) continue;
            i_Error = errno;
            return false;
        }
        if (k == 0) {
            i_Error = EIO;
            return false;
        }
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

void Write_To_Standard_Error(std::string_view c_Text) {
    int i_Error = 0;
    // Nothing is left to tell of a standard error stream that fails.
    (void)fn_Write_Bytes(STDERR_FILENO, c_Text, i_Error);
}

bool fn_Truncate_File(int fd, int& i_Error) {
    i_Error = 0;
    struct stat st {};
    // Only a regular file has a length to cut; a device or a pipe written
    // to simply goes on.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return true;
    if (::ftruncate(fd, 0) != 0) {
        i_Error = errno;
        return false;
    }
    ::lseek(fd, 0, SEEK_SET);
    return true;
}

bool fn_Close_File(int fd, int& i_Error) {
    i_Error = 0;
    if (::close(fd) != 0 && errno != EINTR) {
        i_Error = errno;
        return false;
    }
    return true;
}
