// The run lock of a folder and the judging of who holds it (POSIX flock,
// with the process and lock tables that Linux shows under /proc).
#include "base/run_lock.h"

#include "base/run_file_access.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

// The processes followed up from this one before the chain is taken as
// endless (a table that changes while it is read could loop).
constexpr int Max_Ancestors = 4096;

// The judgement is made again when it finds no holder at all: the lock may
// have been let go, or passed to another, between the try and the look.
constexpr int Max_Judgements = 3;

// The pauses between the looks of a run that waits: doubled from the first
// up to the last, which is then kept.
constexpr long First_Pause_Microseconds = 1000;
constexpr long Longest_Pause_Microseconds = 50000;

// The whole text of a file of the system's interface; false when it cannot
// be opened or read.
bool fn_Read_System_File(const std::string& c_Path, std::string& c_Text) {
    c_Text.clear();
    const int fd = fn_Open_Engine_Descriptor(c_Path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    std::array<char, 4096> c_Block{};
    bool b_Read = true;
    for (;;) {
        const ssize_t n = ::read(fd, c_Block.data(), c_Block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            b_Read = n == 0;
            break;
        }
        c_Text.append(c_Block.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    return b_Read;
}

// A whole decimal number, or -1.
long long fn_Whole_Number(std::string_view c, int i_Base = 10) {
    long long n = -1;
    const auto [p, ec] = std::from_chars(c.data(), c.data() + c.size(), n, i_Base);
    return ec == std::errc() && p == c.data() + c.size() ? n : -1;
}

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> fn_Words(std::string_view c_Line) {
    std::vector<std::string_view> c_Words;
    while (!c_Line.empty()) {
        const std::size_t i_Start = c_Line.find_first_not_of(" \t");
        if (i_Start == std::string_view::npos) break;
        c_Line.remove_prefix(i_Start);
        const std::size_t i_End = std::min(c_Line.find_first_of(" \t"), c_Line.size());
        c_Words.push_back(c_Line.substr(0, i_End));
        c_Line.remove_prefix(i_End);
    }
    return c_Words;
}

template <typename F>
void For_Each_Line(std::string_view c_Text, F fn) {
    while (!c_Text.empty()) {
        const std::size_t i_End = std::min(c_Text.find('\n'), c_Text.size());
        fn(c_Text.substr(0, i_End));
        c_Text.remove_prefix(std::min(i_End + 1, c_Text.size()));
    }
}

// This process as the system's tables number it (the tables under /proc
// number processes as the namespace of their mount sees them), -1 when
// they cannot be read.
int fn_This_Process() {
    std::array<char, 32> c_Link{};
    const ssize_t n = ::readlink("/proc/self", c_Link.data(), c_Link.size() - 1);
    if (n <= 0) return -1;
    return static_cast<int>(fn_Whole_Number(std::string_view(c_Link.data(), static_cast<std::size_t>(n))));
}

// The parent of a process from its status line; 0 for none that can be
// seen here, -1 when the line cannot be read (the process has ended).
int fn_Parent_Process(int i_Process) {
    std::string c;
    if (!fn_Read_System_File("/proc/" + std::to_string(i_Process) + "/stat", c)) return -1;
    // "pid (name) state ppid ...": the name may hold blanks and parentheses.
    const std::size_t i_Close = c.rfind(')');
    if (i_Close == std::string::npos) return -1;
    const std::vector<std::string_view> c_Words = fn_Words(std::string_view(c).substr(i_Close + 1));
    return c_Words.size() >= 2 ? static_cast<int>(fn_Whole_Number(c_Words[1])) : -1;
}

// True when the process still runs (or has ended and not yet been waited
// for). A process of another user counts, though no signal may be sent to it.
bool fn_Process_Lives(int i_Process) { return ::kill(i_Process, 0) == 0 || errno == EPERM; }

// True when a descriptor of the process reaches the file through an open
// that holds a flock lock on it (the descriptor's information lists the
// locks its open holds). b_Read is false when the descriptors of a living
// process cannot be read.
bool fn_Process_Holds_Lock(int i_Process, const struct stat& st_File, bool& b_Read) {
    b_Read = true;
    const std::string c_Process = "/proc/" + std::to_string(i_Process);
    const int fd_Folder = fn_Open_Engine_Descriptor((c_Process + "/fd").c_str(), O_RDONLY | O_DIRECTORY);
    if (fd_Folder < 0) {
        // A process that has ended holds nothing any more.
        b_Read = errno == ENOENT || errno == ESRCH;
        return false;
    }
    DIR* p_Folder = ::fdopendir(fd_Folder);
    if (p_Folder == nullptr) {
        ::close(fd_Folder);
        b_Read = false;
        return false;
    }
    bool b_Holds = false;
    std::string c_Info;
    while (const dirent* p_Entry = ::readdir(p_Folder)) {
        if (p_Entry->d_name[0] == '.') continue;
        struct stat st {};
        if (::fstatat(::dirfd(p_Folder), p_Entry->d_name, &st, 0) != 0) continue;
        if (st.st_dev != st_File.st_dev || st.st_ino != st_File.st_ino) continue;
        if (!fn_Read_System_File(c_Process + "/fdinfo/" + p_Entry->d_name, c_Info)) continue;
        For_Each_Line(c_Info, [&b_Holds](std::string_view c_Line) {
            if (!c_Line.starts_with("lock:")) return;
            const std::vector<std::string_view> c_Words = fn_Words(c_Line);
            b_Holds = b_Holds || std::ranges::find(c_Words, "FLOCK") != c_Words.end();
        });
        if (b_Holds) break;
    }
    ::closedir(p_Folder);
    return b_Holds;
}

// The processes that took the flock locks held on the file, from the
// system's table of locks ("1: FLOCK  ADVISORY  WRITE 4242 fe:00:1234 0
// EOF"; a line "1: -> FLOCK ..." is a request that waits, no lock). A lock
// is known by its file number and device; where the table numbers the
// device otherwise than the file's status does (a subvolume, an overlay),
// the file number alone is used.
bool fn_Lock_Table_Holders(const struct stat& st_File, std::vector<Run_Lock_Taker>& Takers) {
    std::string c_Table;
    if (!fn_Read_System_File("/proc/locks", c_Table)) return false;
    std::vector<Run_Lock_Taker> Same_Device;
    std::vector<Run_Lock_Taker> Same_Number;
    For_Each_Line(c_Table, [&](std::string_view c_Line) {
        const std::vector<std::string_view> w = fn_Words(c_Line);
        if (w.size() < 6 || w[1] != "FLOCK") return;
        const std::string_view c_File = w[5];
        const std::size_t i_First = c_File.find(':');
        const std::size_t i_Second = c_File.find(':', i_First + 1);
        if (i_First == std::string_view::npos || i_Second == std::string_view::npos) return;
        const long long i_Inode = fn_Whole_Number(c_File.substr(i_Second + 1));
        if (i_Inode < 0 || static_cast<unsigned long long>(i_Inode) != static_cast<unsigned long long>(st_File.st_ino)) {
            return;
        }
        const long long i_Major = fn_Whole_Number(c_File.substr(0, i_First), 16);
        const long long i_Minor = fn_Whole_Number(c_File.substr(i_First + 1, i_Second - i_First - 1), 16);
        const Run_Lock_Taker T{static_cast<int>(fn_Whole_Number(w[4])), false};
        const bool b_Same_Device = i_Major >= 0 && i_Minor >= 0 &&
                                   makedev(static_cast<unsigned>(i_Major), static_cast<unsigned>(i_Minor)) == st_File.st_dev;
        (b_Same_Device ? Same_Device : Same_Number).push_back(T);
    });
    Takers = Same_Device.empty() ? Same_Number : Same_Device;
    for (Run_Lock_Taker& T : Takers) T.b_Lives = T.i_Process > 0 && fn_Process_Lives(T.i_Process);
    return true;
}

// What the system shows of the holders of the lock on the file.
Run_Lock_Evidence fn_Run_Lock_Evidence(const struct stat& st_File) {
    Run_Lock_Evidence E;
    E.b_Lock_Table_Read = fn_Lock_Table_Holders(st_File, E.Takers);
    E.b_Chain_Read = true;
    int i_Process = fn_This_Process();
    E.b_Chain_Known = i_Process > 0;
    for (int k = 0; i_Process > 0; ++k) {
        if (k == Max_Ancestors) {
            E.b_Chain_Known = false;
            break;
        }
        E.i_Chain.push_back(i_Process);
        bool b_Read = true;
        if (fn_Process_Holds_Lock(i_Process, st_File, b_Read)) E.b_Chain_Holds = true;
        if (!b_Read) E.b_Chain_Read = false;
        const int i_Parent = fn_Parent_Process(i_Process);
        // A parent that cannot be read (a /proc that hides the processes of
        // other users) leaves the rest of the chain unknown.
        if (i_Parent < 0) E.b_Chain_Known = false;
        i_Process = i_Parent;
    }
    E.b_Chain_Read = E.b_Chain_Read && E.b_Chain_Known;
    return E;
}

}  // namespace

Run_Lock_Look fn_Judge_Run_Lock(const Run_Lock_Evidence& E) {
    Run_Lock_Look L;
    auto in_chain = [&E](int i_Process) { return std::ranges::find(E.i_Chain, i_Process) != E.i_Chain.end(); };
    if (E.b_Chain_Holds ||
        std::ranges::any_of(E.Takers, [&](const Run_Lock_Taker& T) { return T.i_Process > 0 && in_chain(T.i_Process); })) {
        L.Holder = Run_Lock_Holder::Host;
        return L;
    }
    L.Holder = Run_Lock_Holder::Unknown;
    if (!E.b_Lock_Table_Read) {
        L.Doubt = Run_Lock_Doubt::No_Lock_Table;
        return L;
    }
    // A process of another namespace (or another machine's lock through a
    // network file system) may be the host's own ancestor.
    if (E.Takers.empty() || std::ranges::any_of(E.Takers, [](const Run_Lock_Taker& T) { return T.i_Process <= 0; })) {
        L.Doubt = Run_Lock_Doubt::Hidden_Process;
        return L;
    }
    // A living process that took the lock and is none of the chain's is
    // another run, once the chain is known to its first process.
    if (!E.b_Chain_Known) {
        L.Doubt = Run_Lock_Doubt::Unknown_Ancestors;
        return L;
    }
    L.Holder = Run_Lock_Holder::Other;
    for (const Run_Lock_Taker& T : E.Takers) {
        if (T.b_Lives) {
            L.i_Process = T.i_Process;
            return L;
        }
    }
    // Every process that took a lock has ended: the lock is held by the
    // processes that have its open, which are none of the host's when every
    // descriptor of the chain was read.
    if (E.b_Chain_Read) return L;
    L.Holder = Run_Lock_Holder::Unknown;
    L.Doubt = Run_Lock_Doubt::Unread_Ancestors;
    return L;
}

int fn_Open_Run_Lock(const std::string& c_Path) {
    return fn_Open_Engine_Descriptor(c_Path.c_str(), O_RDONLY | O_NONBLOCK);
}

Run_Lock_Look fn_Look_At_Run_Lock(int fd) {
    Run_Lock_Look L;
    struct stat st {};
    for (int k = 1; k <= Max_Judgements; ++k) {
        const Lock_Try Try = fn_Try_Exclusive_Lock(fd);
        if (Try != Lock_Try::Held_Elsewhere) {
            L = Run_Lock_Look{};
            L.b_Locked = Try == Lock_Try::Taken;
            return L;
        }
        if (k == 1 && ::fstat(fd, &st) != 0) return Run_Lock_Look{};
        L = fn_Judge_Run_Lock(fn_Run_Lock_Evidence(st));
        if (L.Holder != Run_Lock_Holder::Unknown) return L;
    }
    return L;
}

void Pause_After_Look(int i_Look) {
    long i_Microseconds = First_Pause_Microseconds;
    for (int k = 1; k < i_Look && i_Microseconds < Longest_Pause_Microseconds; ++k) i_Microseconds *= 2;
    i_Microseconds = std::min(i_Microseconds, Longest_Pause_Microseconds);
    const timespec t{0, i_Microseconds * 1000};
    ::nanosleep(&t, nullptr);  // a signal only makes the next look come sooner
}

void Release_Run_Lock(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::string_view fn_Run_Lock_Doubt_Text(Run_Lock_Doubt Doubt) {
    switch (Doubt) {
        case Run_Lock_Doubt::No_Lock_Table: return "The system's table of locks (/proc/locks) cannot be read";
        case Run_Lock_Doubt::Hidden_Process: return "It is held by a process that this run cannot see";
        case Run_Lock_Doubt::Unread_Ancestors:
            return "The process that took it has ended, and the descriptors of a process that this run\n"
                   "descends from cannot be read";
        case Run_Lock_Doubt::Unknown_Ancestors:
            return "The processes that this run descends from cannot all be found in /proc";
        case Run_Lock_Doubt::None: break;
    }
    return "Its holder cannot be known";
}
