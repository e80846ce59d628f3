// Operating-system services: wall clock, local date and time, working
// folder, the cutting of a path into drive, folder, name and extension, the
// kind and identity of files, their opening by path and their writing by
// descriptor (POSIX), and the zeroing of memory pages (Linux).
#include "base/platform.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#if defined(__linux__)
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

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
File_Kind fn_Kind_Of_Mode(mode_t i_Mode) {
    if (S_ISREG(i_Mode)) return File_Kind::Regular;
    if (S_ISDIR(i_Mode)) return File_Kind::Folder;
    if (S_ISFIFO(i_Mode)) return File_Kind::Fifo;
    if (S_ISCHR(i_Mode)) return File_Kind::Character_Device;
    if (S_ISBLK(i_Mode)) return File_Kind::Block_Device;
    if (S_ISSOCK(i_Mode)) return File_Kind::Socket;
    return File_Kind::Other;
}

// The lowest descriptor at which the engine keeps a file: 0, 1 and 2 are the
// host's standard streams, whether the host has them open or not.
constexpr int First_Engine_Descriptor = 3;

// open(2) with the descriptor moved above the standard streams; a number
// that the host had closed is closed again.
int fn_Open_Descriptor(const char* c_Path, int i_Flags, mode_t i_Mode = 0) {
    const int fd = ::open(c_Path, i_Flags | O_CLOEXEC | O_NOCTTY, i_Mode);
    if (fd < 0 || fd >= First_Engine_Descriptor) return fd;
    const int fd_Moved = ::fcntl(fd, F_DUPFD_CLOEXEC, First_Engine_Descriptor);
    const int i_Saved_Error = errno;
    ::close(fd);
    errno = i_Saved_Error;
    return fd_Moved;
}
}  // namespace

namespace {

// Character devices that take an output as a file would: the sinks of data
// of the memory driver (null, zero, full, random, urandom) and terminals
// (virtual consoles and serial lines, the controlling terminal and the
// console, pseudo-terminals).
bool fn_Device_Takes_Output(dev_t i_Device) {
    constexpr unsigned Memory_Major = 1;
    constexpr std::array<unsigned, 5> Sink_Minors = {3, 5, 7, 8, 9};
    constexpr unsigned Tty_Major = 4;
    constexpr unsigned Tty_Aux_Major = 5;  // 5:0 the controlling terminal, 5:1 the console
    constexpr unsigned First_Pts_Major = 136;
    constexpr unsigned Last_Pts_Major = 143;
    const unsigned i_Major = major(i_Device);
    const unsigned i_Minor = minor(i_Device);
    if (i_Major == Memory_Major) return std::ranges::find(Sink_Minors, i_Minor) != Sink_Minors.end();
    if (i_Major == Tty_Major) return true;
    if (i_Major == Tty_Aux_Major) return i_Minor <= 1;
    return i_Major >= First_Pts_Major && i_Major <= Last_Pts_Major;
}

#if defined(__linux__)
// The file systems through which the kernel shows and takes its settings.
bool fn_Kernel_File_System(const struct statfs& fs) {
    constexpr unsigned long Configfs_Magic = 0x62656570;  // not in every kernel's headers
    constexpr std::array<unsigned long, 14> Kernel_Types = {
        PROC_SUPER_MAGIC,   SYSFS_MAGIC,         DEBUGFS_MAGIC,  TRACEFS_MAGIC,  SECURITYFS_MAGIC,
        CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, BPF_FS_MAGIC,   Configfs_Magic, EFIVARFS_MAGIC,
        PSTOREFS_MAGIC,     SELINUX_MAGIC,       SMACK_MAGIC,    BINFMTFS_MAGIC};
    return std::ranges::find(Kernel_Types, static_cast<unsigned long>(fs.f_type)) != Kernel_Types.end();
}
#endif

// The kind of a file from its status and, for a regular file, the file
// system that holds it (fn_Statfs fills it in; false when it cannot).
template <typename Statfs>
File_Kind fn_Kind_Of(const struct stat& st, Statfs fn_Statfs) {
    const File_Kind Kind = fn_Kind_Of_Mode(st.st_mode);
    if (Kind == File_Kind::Character_Device && !fn_Device_Takes_Output(st.st_rdev)) return File_Kind::Machine_Device;
#if defined(__linux__)
    struct statfs fs {};
    // Such file systems have no disk: their device numbers are of major 0
    // (as those of tmpfs and overlays), and only those are asked further.
    if (Kind == File_Kind::Regular && major(st.st_dev) == 0 && fn_Statfs(fs) && fn_Kernel_File_System(fs)) {
        return File_Kind::Kernel_File;
    }
#else
    (void)fn_Statfs;
#endif
    return Kind;
}

template <typename Statfs>
File_Identity fn_Identity_Of(const struct stat& st, Statfs fn_Statfs) {
    return {fn_Kind_Of(st, fn_Statfs), static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

}  // namespace

File_Identity fn_File_Identity(const std::string& c_Path) {
    struct stat st {};
    if (::stat(c_Path.c_str(), &st) != 0) return {};
    return fn_Identity_Of(st, [&c_Path](auto& fs) { return ::statfs(c_Path.c_str(), &fs) == 0; });
}

bool fn_Same_File(const File_Identity& a, const File_Identity& b) {
    return a.Kind != File_Kind::Missing && b.Kind != File_Kind::Missing && a.i_Device == b.i_Device &&
           a.i_Inode == b.i_Inode;
}

File_Identity fn_Open_File_Identity(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    return fn_Identity_Of(st, [fd](auto& fs) { return ::fstatfs(fd, &fs) == 0; });
}

bool fn_Output_Kind_Allowed(File_Kind Kind) {
    return Kind == File_Kind::Missing || Kind == File_Kind::Regular || Kind == File_Kind::Character_Device;
}

namespace {
// The symbolic links followed for one path before it is given up, as the
// system gives up an open (ELOOP).
constexpr int Max_Links_Followed = 40;

// Puts the parts of a path on a stack of parts still to resolve, the first
// part on top.
void Push_Path_Parts(std::string_view c_Path, std::vector<std::string>& Pending) {
    std::vector<std::string_view> Parts;
    std::size_t i = 0;
    while (i < c_Path.size()) {
        const std::size_t i_End = std::min(c_Path.find('/', i), c_Path.size());
        if (i_End > i) Parts.push_back(c_Path.substr(i, i_End - i));
        i = i_End + 1;
    }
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
    // an existing folder until the first part that does not exist; from
    // there on the parts are taken as written ("." and ".." aside), for the
    // system would find none of them either.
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
        if (c_Part == ".") continue;
        if (c_Part == "..") {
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

std::string_view fn_File_Kind_Text(File_Kind Kind) {
    switch (Kind) {
        case File_Kind::Missing: return "missing";
        case File_Kind::Regular: return "a regular file";
        case File_Kind::Folder: return "a folder";
        case File_Kind::Fifo: return "a FIFO (named pipe)";
        case File_Kind::Character_Device: return "a character device";
        case File_Kind::Block_Device: return "a block device";
        case File_Kind::Socket: return "a socket";
        case File_Kind::Kernel_File: return "a file of the kernel's interface (/proc, /sys)";
        case File_Kind::Machine_Device: return "a character device other than a terminal or /dev/null and its like";
        case File_Kind::Other: break;
    }
    return "not a regular file";
}

std::string fn_System_Error_Text(int i_Error) { return std::generic_category().message(i_Error); }


std::FILE* fn_Open_Regular_For_Reading(const std::string& c_Path, File_Kind& Kind_Found, int& i_Error) {
    Kind_Found = File_Kind::Regular;
    i_Error = 0;
    // Opened without waiting (a FIFO with no writer would hold the open),
    // then tested on the open file itself, so that what is read is what was
    // tested.
    const int fd = fn_Open_Descriptor(c_Path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        i_Error = errno;
        const File_Identity F = fn_File_Identity(c_Path);
        if (F.Kind != File_Kind::Missing) Kind_Found = F.Kind;
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        i_Error = errno;
        ::close(fd);
        return nullptr;
    }
    Kind_Found = fn_Kind_Of_Mode(st.st_mode);
    if (Kind_Found != File_Kind::Regular) {
        ::close(fd);
        return nullptr;
    }
    const int i_Flags = ::fcntl(fd, F_GETFL);
    if (i_Flags >= 0) ::fcntl(fd, F_SETFL, i_Flags & ~O_NONBLOCK);
    std::FILE* fp = ::fdopen(fd, "rb");
    if (fp == nullptr) {
        i_Error = errno;
        ::close(fd);
    }
    return fp;
}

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

// The old content of a regular file is replaced by a new file of the same
// name, not cut in place: cutting a file makes the file system free its
// blocks at once (with a discard of each block on some mounts) and, on
// ext4, write the new content out when the file is closed, which costs a
// run more than all its writing. Only a file that the name alone reaches
// (its one link, not a symbolic link) and that the process owns is
// replaced; the new file keeps its permission bits and its group. Any other
// file is cut in place, as is the old file when the new one cannot be made.
// fd is the old file open for writing; returns the descriptor to write to.
int fn_Replace_Old_Content(const std::string& c_Path, int fd, const struct stat& st_Old, int& i_Error) {
    constexpr int i_Create_Flags = O_WRONLY | O_CREAT | O_EXCL;
    struct stat st_Name {};
    const bool b_Replaceable = ::lstat(c_Path.c_str(), &st_Name) == 0 && S_ISREG(st_Name.st_mode) &&
                               st_Name.st_dev == st_Old.st_dev && st_Name.st_ino == st_Old.st_ino &&
                               st_Old.st_nlink == 1 && st_Old.st_uid == ::geteuid();
    if (b_Replaceable && ::unlink(c_Path.c_str()) == 0) {
        const mode_t i_Mode = st_Old.st_mode & 07777;
        const int fd_New = fn_Open_Descriptor(c_Path.c_str(), i_Create_Flags, i_Mode);
        if (fd_New >= 0) {
            ::close(fd);
            struct stat st_New {};
            if (::fstat(fd_New, &st_New) == 0) {
                // The umask may have narrowed the bits, and the folder may
                // give new files another group.
                if ((st_New.st_mode & 07777) != i_Mode) ::fchmod(fd_New, i_Mode);
                if (st_New.st_gid != st_Old.st_gid) ::fchown(fd_New, static_cast<uid_t>(-1), st_Old.st_gid);
            }
            return fd_New;
        }
        // The new file could not be made (the name was taken again in
        // between, or the file system has no room for another file): the
        // name is opened and cut as any other file.
        ::close(fd);
        const int fd_Again = fn_Open_Descriptor(c_Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, i_Mode);
        if (fd_Again < 0) i_Error = errno;
        return fd_Again;
    }
    if (::ftruncate(fd, 0) != 0) {
        i_Error = errno;
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

namespace {

// Permission bits of a new output, narrowed by the process's umask.
constexpr mode_t New_File_Permissions = 0666;

// Makes a missing output where an open of its name would make it, and only
// there, so that the run knows the file as one of its own making: at the
// name itself, or, for a name that is a link to a file not made yet, at the
// path the link reaches (an exclusive make follows no link).
int fn_Create_New_Output(const std::string& c_Path, int i_Flags, std::string& c_Created_Path) {
    int fd = fn_Open_Descriptor(c_Path.c_str(), i_Flags | O_CREAT | O_EXCL, New_File_Permissions);
    if (fd >= 0) {
        c_Created_Path = c_Path;
        return fd;
    }
    if (errno != EEXIST) return -1;
    const std::string c_Target = fn_Resolved_Path(c_Path);
    if (c_Target.empty()) {
        errno = ELOOP;
        return -1;
    }
    fd = fn_Open_Descriptor(c_Target.c_str(), i_Flags | O_CREAT | O_EXCL, New_File_Permissions);
    if (fd >= 0) {
        c_Created_Path = c_Target;
        return fd;
    }
    // Made by another process in between: opened as it now is.
    if (errno == EEXIST) return fn_Open_Descriptor(c_Path.c_str(), i_Flags);
    return -1;
}

}  // namespace

int fn_Open_Output_Unchanged(const std::string& c_Path, File_Kind& Kind_Found, int& i_Error,
                             std::string& c_Created_Path, File_Identity& Id) {
    Kind_Found = File_Kind::Regular;
    i_Error = 0;
    c_Created_Path.clear();
    Id = {};
    // Opened without waiting (a FIFO with no reader would hold the open) and
    // without cutting, then tested on the open file itself, so that what is
    // written is what was tested and compared.
    constexpr int i_Flags = O_WRONLY | O_NONBLOCK;
    // A file of a kind that takes no output is not even opened: an open
    // alone can set a device going (a watchdog) or end a FIFO's reading.
    if (const File_Identity F = fn_File_Identity(c_Path); !fn_Output_Kind_Allowed(F.Kind)) {
        Kind_Found = F.Kind;
        return -1;
    }
    int fd = fn_Open_Descriptor(c_Path.c_str(), i_Flags);
    if (fd < 0 && errno == ENOENT) fd = fn_Create_New_Output(c_Path, i_Flags, c_Created_Path);
    if (fd < 0) {
        i_Error = errno;
        const File_Identity F = fn_File_Identity(c_Path);
        if (!fn_Output_Kind_Allowed(F.Kind)) {
            Kind_Found = F.Kind;
            i_Error = 0;
        }
        return -1;
    }
    auto refuse = [&] {
        Abandon_Output(fd, c_Created_Path);
        c_Created_Path.clear();
        Id = {};
        return -1;
    };
    Id = fn_Open_File_Identity(fd);
    if (Id.Kind == File_Kind::Missing) {
        i_Error = errno;  // the open file could not be examined
        return refuse();
    }
    if (!fn_Output_Kind_Allowed(Id.Kind)) {
        Kind_Found = Id.Kind;
        return refuse();
    }
    return fd;
}

int fn_Start_Output(const std::string& c_Path, int fd, int& i_Error, File_Identity& Id) {
    i_Error = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        i_Error = errno;
        ::close(fd);
        return -1;
    }
    // A device has no content to replace; an empty file neither.
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        const int fd_Old = fd;
        fd = fn_Replace_Old_Content(c_Path, fd, st, i_Error);
        if (fd < 0) return -1;
        if (fd != fd_Old) Id = fn_Open_File_Identity(fd);
    }
    const int i_Flags = ::fcntl(fd, F_GETFL);
    if (i_Flags >= 0 && (i_Flags & O_NONBLOCK) != 0) ::fcntl(fd, F_SETFL, i_Flags & ~O_NONBLOCK);
    return fd;
}

void Abandon_Output(int fd, const std::string& c_Created_Path) {
    if (fd < 0) return;
    if (!c_Created_Path.empty()) {
        // Removed only while the path still names the file that was made.
        struct stat st_Open {};
        struct stat st_Name {};
        if (::fstat(fd, &st_Open) == 0 && ::lstat(c_Created_Path.c_str(), &st_Name) == 0 &&
            S_ISREG(st_Name.st_mode) && st_Name.st_dev == st_Open.st_dev && st_Name.st_ino == st_Open.st_ino) {
            ::unlink(c_Created_Path.c_str());
        }
    }
    ::close(fd);
}

bool fn_Output_Can_Be_Opened(const std::string& c_Path, int& i_Error) {
    File_Kind Kind = File_Kind::Regular;
    std::string c_Created_Path;
    File_Identity Id;
    const int fd = fn_Open_Output_Unchanged(c_Path, Kind, i_Error, c_Created_Path, Id);
    if (fd < 0) {
        if (i_Error == 0) i_Error = EINVAL;  // a kind of file that takes no output
        return false;
    }
    Abandon_Output(fd, c_Created_Path);
    return true;
}

namespace {

// While it lives, SIGPIPE is blocked in the calling thread: a write to a
// pipe or socket whose reader has gone then fails with EPIPE and leaves the
// signal pending instead of ending the process. A SIGPIPE that the writes
// raised is taken back before the thread's mask is restored; one that was
// pending before is left to the host. The signal dispositions of the process
// are not touched.
class Broken_Pipe_Guard {
public:
    Broken_Pipe_Guard() {
        sigemptyset(&Pipe_Signal_);
        sigaddset(&Pipe_Signal_, SIGPIPE);
        sigset_t Pending;
        sigemptyset(&Pending);
        b_Was_Pending_ = ::sigpending(&Pending) == 0 && sigismember(&Pending, SIGPIPE) == 1;
        b_Blocked_ = ::pthread_sigmask(SIG_BLOCK, &Pipe_Signal_, &Old_Mask_) == 0;
    }
    Broken_Pipe_Guard(const Broken_Pipe_Guard&) = delete;
    Broken_Pipe_Guard& operator=(const Broken_Pipe_Guard&) = delete;
    ~Broken_Pipe_Guard() {
        if (!b_Blocked_) return;
        if (!b_Was_Pending_) {
            sigset_t Pending;
            sigemptyset(&Pending);
            if (::sigpending(&Pending) == 0 && sigismember(&Pending, SIGPIPE) == 1) {
                const timespec No_Wait{0, 0};
                while (::sigtimedwait(&Pipe_Signal_, nullptr, &No_Wait) < 0 && errno == EINTR) {
                }
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &Old_Mask_, nullptr);
    }

private:
    sigset_t Pipe_Signal_;
    sigset_t Old_Mask_;
    bool b_Was_Pending_ = false;
    bool b_Blocked_ = false;
};

}  // namespace

bool fn_Write_Bytes(int fd, std::string_view c_Bytes, int& i_Error) {
    i_Error = 0;
    const Broken_Pipe_Guard Guard;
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
