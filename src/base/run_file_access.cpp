// What a run file is and how it is opened and replaced (POSIX, with the
// file-system types, file attributes and seals of Linux where the system
// has them).
#include "base/run_file_access.h"

#include "base/kernel_file_systems.h"
#include "base/platform.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/vfs.h>
#endif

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

// openat(2) with the descriptor moved above the standard streams; a number
// that the host had closed is closed again.
int fn_Open_Descriptor_At(int fd_Folder, const char* c_Path, int i_Flags, mode_t i_Mode = 0) {
    const int fd = ::openat(fd_Folder, c_Path, i_Flags | O_CLOEXEC | O_NOCTTY, i_Mode);
    if (fd < 0 || fd >= First_Engine_Descriptor) return fd;
    const int fd_Moved = ::fcntl(fd, F_DUPFD_CLOEXEC, First_Engine_Descriptor);
    const int i_Saved_Error = errno;
    ::close(fd);
    errno = i_Saved_Error;
    return fd_Moved;
}

int fn_Open_Descriptor(const char* c_Path, int i_Flags, mode_t i_Mode = 0) {
    return fn_Open_Descriptor_At(AT_FDCWD, c_Path, i_Flags, i_Mode);
}

void Close_If_Open(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Takes the run's lock on an open file without waiting: 0, or
// Error_Output_In_Use when another run holds it. A file system that keeps no
// locks (or a lock that the system cannot give) leaves the file unlocked.
int fn_Lock_Output_File(int fd) {
    return fn_Try_Exclusive_Lock(fd) == Lock_Try::Held_Elsewhere ? Error_Output_In_Use : 0;
}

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


// The kind of a file from its status and, for a regular file, the file
// system that holds it (fn_Statfs gives its type; false when it cannot).
template <typename Statfs>
File_Kind fn_Kind_Of(const struct stat& st, Statfs fn_Statfs) {
    const File_Kind Kind = fn_Kind_Of_Mode(st.st_mode);
    if (Kind == File_Kind::Character_Device && !fn_Device_Takes_Output(st.st_rdev)) return File_Kind::Machine_Device;
#if defined(__linux__)
    struct statfs fs {};
    // Such file systems have no disk: their device numbers are of major 0
    // (as those of tmpfs and overlays), and only those are asked further.
    if (Kind == File_Kind::Regular && major(st.st_dev) == 0 && fn_Statfs(fs) &&
        fn_Kernel_File_System(static_cast<unsigned long>(fs.f_type))) {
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

bool fn_Same_Stat(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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

Host_Stream_Files fn_Host_Stream_Files() {
    Host_Stream_Files Streams;
    for (int i_Stream = 0; i_Stream < First_Engine_Descriptor; ++i_Stream) {
        struct stat st {};
        if (::fstat(i_Stream, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        Streams[static_cast<std::size_t>(i_Stream)] = {File_Kind::Regular, static_cast<std::uint64_t>(st.st_dev),
                                                       static_cast<std::uint64_t>(st.st_ino)};
    }
    return Streams;
}

int fn_Host_Stream_That_Is(const File_Identity& Id, const Host_Stream_Files& Streams) {
    if (Id.Kind != File_Kind::Regular) return -1;
    for (std::size_t i = 0; i < Streams.size(); ++i) {
        if (fn_Same_File(Id, Streams[i])) return static_cast<int>(i);
    }
    return -1;
}

std::string_view fn_Host_Stream_Text(int i_Stream) {
    constexpr std::array<std::string_view, 3> Texts = {"standard input", "standard output", "standard error"};
    return i_Stream >= 0 && i_Stream < 3 ? Texts[static_cast<std::size_t>(i_Stream)] : "standard stream";
}

std::string fn_Output_Error_Text(int i_Error) {
    if (i_Error == Error_Output_In_Use) return "Another run is writing this file";
    if (i_Error == Error_Output_Moved) return "Its name reaches another file than the one opened";
    return fn_System_Error_Text(i_Error);
}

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

namespace {

// The symbolic links followed for one name before it is given up, as the
// system gives up an open (ELOOP).
constexpr int Max_Links_Followed = 40;

// A name cut at its last '/': the folder that holds it ("." for a name
// without one, "/" for one at the root), the folder as written with its
// '/' ("" without one), and the last part.
struct Folder_And_Name {
    std::string c_Folder;
    std::string c_Prefix;
    std::string c_Name;
};

Folder_And_Name fn_Folder_And_Name(const std::string& c_Path) {
    const std::size_t i_Slash = c_Path.rfind('/');
    if (i_Slash == std::string::npos) return {".", "", c_Path};
    return {i_Slash == 0 ? std::string("/") : c_Path.substr(0, i_Slash), c_Path.substr(0, i_Slash + 1),
            c_Path.substr(i_Slash + 1)};
}

// Where an open of c_Path that may create its file would make it, found as
// the system finds it: the folder part resolved by the system itself, and a
// last part that is a symbolic link followed from the link's own folder
// until it names nothing. Gives 0 with the folder (fd_Folder, a path
// descriptor) and the name in it, or the error number of the open: ENOENT
// or ENOTDIR for a folder that is missing or not a folder, EISDIR for a
// name that ends with '/' or is "." or "..", ELOOP, ENAMETOOLONG, ENOENT
// for a folder of the kernel's interface, and EEXIST when the name reaches
// a file after all.
int fn_Find_Creation_Place(const std::string& c_Path, int& fd_Folder, std::string& c_Leaf, long& i_Name_Max) {
    fd_Folder = -1;
    i_Name_Max = 0;
    std::string c_Name = c_Path;
    int fd_Base = AT_FDCWD;  // the folder that a relative c_Name is read from
    for (int i_Links = 0;; ++i_Links) {
        const auto fail = [&fd_Base](int i_Error) {
            Close_If_Open(fd_Base);
            return i_Error;
        };
        if (c_Name.empty()) return fail(ENOENT);
        if (c_Name.back() == '/') return fail(EISDIR);
        if (i_Links > Max_Links_Followed) return fail(ELOOP);
        auto [c_Folder, c_Prefix, c_Last] = fn_Folder_And_Name(c_Name);
        if (c_Last == "." || c_Last == "..") return fail(EISDIR);
        const int fd = fn_Open_Descriptor_At(fd_Base, c_Folder.c_str(), O_PATH | O_DIRECTORY);
        if (fd < 0) return fail(errno);
        Close_If_Open(fd_Base);
        fd_Base = fd;
        // A folder of the kernel's interface makes no file of the run, and
        // its names are no names of files: a descriptor name of /proc/self/fd
        // that is not open (the folder's own descriptor may take its number)
        // reaches nothing, as the open said.
#if defined(__linux__)
        struct statfs fs {};
        if (::fstatfs(fd, &fs) == 0) {
            if (fn_Kernel_File_System(static_cast<unsigned long>(fs.f_type))) return fail(ENOENT);
            i_Name_Max = fs.f_namelen;
        }
#endif
        struct stat st {};
        if (::fstatat(fd, c_Last.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return fail(errno);
            fd_Folder = fd;
            c_Leaf = std::move(c_Last);
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) return fail(EEXIST);
        std::array<char, 4096> c_Target{};
        const ssize_t n = ::readlinkat(fd, c_Last.c_str(), c_Target.data(), c_Target.size());
        if (n < 0) return fail(errno);
        if (static_cast<std::size_t>(n) >= c_Target.size()) return fail(ENAMETOOLONG);
        c_Name.assign(c_Target.data(), static_cast<std::size_t>(n));
    }
}

// Whether a file can be made under the name c_Leaf in the folder, tried
// without leaving a name behind: a file of the folder without a name (which
// the folder's permissions, a read-only or full file system and a quota
// refuse as they would refuse the named one) and the length of the name
// against the folder's limit (i_Name_Max, or asked when 0). Where the file
// system makes no unnamed files the folder's permissions are asked.
int fn_Try_Creation_Place(int fd_Folder, const std::string& c_Leaf, long i_Name_Max) {
    if (i_Name_Max <= 0) i_Name_Max = ::fpathconf(fd_Folder, _PC_NAME_MAX);
    if (i_Name_Max > 0 && c_Leaf.size() > static_cast<std::size_t>(i_Name_Max)) return ENAMETOOLONG;
#if defined(O_TMPFILE)
    const int fd = fn_Open_Descriptor_At(fd_Folder, ".", O_TMPFILE | O_WRONLY, 0600);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
#endif
    if (::faccessat(fd_Folder, ".", W_OK | X_OK, AT_EACCESS) != 0) return errno;
    return 0;
}

// True when a name made in the folder cannot be removed or renamed again:
// an append-only or immutable folder, named by c_Folder from fd_Base (an
// empty name for fd_Base itself). The folder's attributes are read from its
// status where the file system tells them there, else asked for.
bool fn_Folder_Keeps_Names(int fd_Base, const char* c_Folder) {
#if defined(__linux__)
    const bool b_Self = *c_Folder == '\0';
    constexpr std::uint64_t Keeping = STATX_ATTR_APPEND | STATX_ATTR_IMMUTABLE;
    struct statx stx {};
    if (::statx(fd_Base, c_Folder, b_Self ? AT_EMPTY_PATH : 0, 0, &stx) == 0 &&
        (stx.stx_attributes_mask & Keeping) == Keeping) {
        return (stx.stx_attributes & Keeping) != 0;
    }
#if defined(FS_IOC_GETFLAGS)
    const int fd = fn_Open_Descriptor_At(fd_Base, b_Self ? "." : c_Folder, O_RDONLY | O_DIRECTORY | O_NONBLOCK);
    if (fd < 0) return false;
    int i_Attributes = 0;
    const bool b_Known = ::ioctl(fd, FS_IOC_GETFLAGS, &i_Attributes) == 0;
    ::close(fd);
    return b_Known && (i_Attributes & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
#endif
#endif
    (void)fd_Base;
    (void)c_Folder;
    return false;
}

// EPERM when the open file carries seals that would refuse its cut or the
// run's writes; 0 otherwise. Only memory files take seals, and they lie on
// file systems without a disk (device numbers of major 0).
int fn_Seal_Refusal(int fd, const struct stat& st) {
    if (major(st.st_dev) != 0) return 0;
#if defined(F_GET_SEALS)
    const int i_Seals = ::fcntl(fd, F_GET_SEALS);
    if (i_Seals < 0) return 0;  // a file that takes no seals
    int i_Refusing = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;
#if defined(F_SEAL_FUTURE_WRITE)
    i_Refusing |= F_SEAL_FUTURE_WRITE;
#endif
    return (i_Seals & i_Refusing) != 0 ? EPERM : 0;
#else
    (void)fd;
    return 0;
#endif
}

// How the output's name reaches the old file, once its lock is taken.
struct Name_Reach {
    int i_Error = 0;          // Error_Output_Moved: the name reaches another file, or none
    bool b_Own_Name = false;  // the name itself is the file (not a link, nor a descriptor name)
    bool b_Mount_Root = false;  // the file is mounted over its name
    unsigned i_Links = 0;
    unsigned i_Owner = 0;
};

// Asks the name once more: a run that replaced the file since it was opened
// has put another file under the name, and the file opened is no output any
// more. The name is looked at itself first (for the replacement, which
// renames over that name alone), then through its links.
Name_Reach fn_Name_Reach(const Output_File& O, const struct stat& st_Old) {
    Name_Reach R;
    struct statx sx {};
    if (O.c_Path.empty() || O.c_Path.back() == '/' ||
        ::statx(AT_FDCWD, O.c_Path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_INO | STATX_NLINK | STATX_UID,
                &sx) != 0) {
        // A name that no longer reaches a file; any other refusal of the
        // look-up (the name's folders are not ours to read) leaves the open
        // file as the output, cut in place.
        if (errno == ENOENT || errno == ENOTDIR) R.i_Error = Error_Output_Moved;
        return R;
    }
    const bool b_Same = makedev(sx.stx_dev_major, sx.stx_dev_minor) == st_Old.st_dev && sx.stx_ino == st_Old.st_ino;
    if (S_ISREG(sx.stx_mode) && b_Same) {
        R.b_Own_Name = true;
        R.b_Mount_Root = (sx.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 &&
                         (sx.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
        R.i_Links = sx.stx_nlink;
        R.i_Owner = sx.stx_uid;
        return R;
    }
    struct stat st_Name {};
    if (!S_ISLNK(sx.stx_mode) || ::stat(O.c_Path.c_str(), &st_Name) != 0 || !fn_Same_Stat(st_Name, st_Old)) {
        R.i_Error = Error_Output_Moved;
    }
    return R;
}

// True when the open file carries extended attributes beyond the security
// labels that the system gives every new file itself: an access control
// list or attributes of the user, which a new file renamed over the old one
// would not have.
bool fn_Carries_Attributes(int fd) {
    std::array<char, 1024> c_Names{};
    const ssize_t n = ::flistxattr(fd, c_Names.data(), c_Names.size());
    if (n < 0) return errno == ERANGE;  // more names than labels ever take
    constexpr std::string_view Labels = "security.";
    for (std::size_t i = 0; i < static_cast<std::size_t>(n);) {
        const std::string_view c_Name(c_Names.data() + i);
        if (!c_Name.starts_with(Labels)) return true;
        i += c_Name.size() + 1;
    }
    return false;
}

// True when the old file may be replaced by a new file renamed over its
// name: the name itself reaches the file (not a link, nor a descriptor
// name), the file has no other name (which would keep the old content), the
// run owns it (the new file is the run's), no file is mounted over the name
// (a rename over a mount point is refused), it carries no access control
// list or attributes of the user (which the new file would drop) and its
// folder lets names be removed. The name is then kept as a path from the
// working folder (fd_Folder AT_FDCWD), as it was given.
bool fn_Renamable(Output_File& O, const Name_Reach& R) {
    if (!R.b_Own_Name || R.b_Mount_Root || R.i_Links != 1 || R.i_Owner != ::geteuid()) return false;
    if (fn_Carries_Attributes(O.fd)) return false;
    if (fn_Folder_Keeps_Names(AT_FDCWD, fn_Folder_And_Name(O.c_Path).c_Folder.c_str())) return false;
    O.fd_Folder = AT_FDCWD;
    O.c_Leaf = O.c_Path;
    return true;
}

// The new file beside the old one, under a passing name of its own (the old
// file's number, which no other output of the run shares), with the old
// file's permission bits and group. False with the error number when the
// file system has no room for it; true with no file (fd_New -1) when the
// folder may not be written or the new file cannot take the old file's
// bits or group, so that the old file is cut in place instead.
bool fn_Make_Replacement(Output_File& O, const struct stat& st_Old, int& i_Error) {
    constexpr int Max_Tries = 100;
    const mode_t i_Mode = st_Old.st_mode & 07777;
    char c_Stem[40];
    std::snprintf(c_Stem, sizeof c_Stem, ".ketra-%llx-", static_cast<unsigned long long>(st_Old.st_ino));
    const std::string c_Prefix = fn_Folder_And_Name(O.c_Leaf).c_Prefix;  // beside the old file
    for (int i_Try = 0; i_Try < Max_Tries && O.fd_New < 0; ++i_Try) {
        std::string c_Name = c_Prefix + c_Stem + std::to_string(i_Try) + ".tmp";
        O.fd_New = fn_Open_Descriptor_At(O.fd_Folder, c_Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, i_Mode);
        if (O.fd_New >= 0) {
            O.c_Temp_Leaf = std::move(c_Name);
        } else if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC || errno == EDQUOT) {
            // A folder that may not be written, or a file system without
            // room for one more file: the old file is cut in place, which
            // needs no new file.
            return true;
        } else if (errno != EEXIST) {
            i_Error = errno;
            return false;
        }
    }
    if (O.fd_New < 0) {
        i_Error = EEXIST;
        return false;
    }
    // The group first: a change of group clears the set-user and set-group
    // bits that the permission bits then give back; the umask may have
    // narrowed the bits of the new file.
    struct stat st_New {};
    bool b_Alike = ::fstat(O.fd_New, &st_New) == 0;
    const bool b_Regroup = b_Alike && st_New.st_gid != st_Old.st_gid;
    if (b_Regroup) b_Alike = ::fchown(O.fd_New, static_cast<uid_t>(-1), st_Old.st_gid) == 0;
    if (b_Alike && (b_Regroup || (st_New.st_mode & 07777) != i_Mode)) b_Alike = ::fchmod(O.fd_New, i_Mode) == 0;
    if (!b_Alike) {
        ::unlinkat(O.fd_Folder, O.c_Temp_Leaf.c_str(), 0);
        O.c_Temp_Leaf.clear();
        Close_If_Open(O.fd_New);
        return true;
    }
    O.Id_New = fn_Identity_Of(st_New, [](auto&) { return false; });
    // Locked before it is renamed over the old file, whose lock is held
    // until then: no other run takes the name's file in between.
    (void)fn_Lock_Output_File(O.fd_New);
    return true;
}

// Removes the file that the preparation made, while its name still
// reaches it.
void Remove_Made_File(Output_File& O) {
    const std::string& c_Made = O.Step == Output_Step::Rename ? O.c_Temp_Leaf : O.c_Leaf;
    if (O.fd_New < 0 || c_Made.empty()) return;
    struct stat st_Made {};
    struct stat st_Name {};
    if (::fstat(O.fd_New, &st_Made) == 0 && ::fstatat(O.fd_Folder, c_Made.c_str(), &st_Name, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st_Name.st_mode) && fn_Same_Stat(st_Made, st_Name)) {
        ::unlinkat(O.fd_Folder, c_Made.c_str(), 0);
    }
}

}  // namespace

bool fn_Open_Output_Unchanged(const std::string& c_Path, Output_File& O, File_Kind& Kind_Found, int& i_Error) {
    Abandon_Output(O);
    O.c_Path = c_Path;
    Kind_Found = File_Kind::Regular;
    i_Error = 0;
    // A file of a kind that takes no output is not even opened: an open
    // alone can set a device going (a watchdog) or end a FIFO's reading.
    if (const File_Identity F = fn_File_Identity(c_Path); !fn_Output_Kind_Allowed(F.Kind)) {
        Kind_Found = F.Kind;
        return false;
    }
    // Opened without waiting (a FIFO with no reader would hold the open) and
    // without cutting, then tested on the open file itself, so that what is
    // written is what was tested and compared.
    O.fd = fn_Open_Descriptor(c_Path.c_str(), O_WRONLY | O_NONBLOCK);
    if (O.fd < 0) {
        int i_Open_Error = errno;
        if (i_Open_Error == ENOENT) {
            long i_Name_Max = 0;
            i_Open_Error = fn_Find_Creation_Place(c_Path, O.fd_Folder, O.c_Leaf, i_Name_Max);
            if (i_Open_Error == 0) i_Open_Error = fn_Try_Creation_Place(O.fd_Folder, O.c_Leaf, i_Name_Max);
            if (i_Open_Error == 0) {
                O.Step = Output_Step::Create;
                O.b_Folder_Keeps_Names = fn_Folder_Keeps_Names(O.fd_Folder, "");
                O.b_Open = true;
                return true;
            }
            Close_If_Open(O.fd_Folder);
        }
        // A file that became a kind that takes no output in between is
        // refused as that kind.
        if (const File_Identity F = fn_File_Identity(c_Path); !fn_Output_Kind_Allowed(F.Kind)) {
            Kind_Found = F.Kind;
            return false;
        }
        i_Error = i_Open_Error;
        return false;
    }
    O.b_Open = true;
    O.Id = fn_Open_File_Identity(O.fd);
    if (O.Id.Kind == File_Kind::Missing) {
        i_Error = errno;  // the open file could not be examined
        Abandon_Output(O);
        return false;
    }
    if (!fn_Output_Kind_Allowed(O.Id.Kind)) {
        Kind_Found = O.Id.Kind;
        Abandon_Output(O);
        return false;
    }
    return true;
}

bool fn_Prepare_Output(Output_File& O, int& i_Error) {
    i_Error = 0;
    if (!O.b_Open) {
        i_Error = EBADF;
        return false;
    }
    if (O.b_Prepared) return true;
    if (O.Step == Output_Step::Create) {
        // Made exclusively at the place found when it was opened: a file
        // that another name of the run (a folder mounted twice) or another
        // process made there in between is no file of this output.
        O.fd_New = fn_Open_Descriptor_At(O.fd_Folder, O.c_Leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        if (O.fd_New < 0) {
            i_Error = errno;
            return false;
        }
        (void)fn_Lock_Output_File(O.fd_New);
        O.Id = fn_Open_File_Identity(O.fd_New);
        O.b_Prepared = true;
        return true;
    }
    struct stat st {};
    if (::fstat(O.fd, &st) != 0) {
        i_Error = errno;
        return false;
    }
    // A device has no content to replace.
    O.Step = Output_Step::Keep;
    if (S_ISREG(st.st_mode)) {
        if (const int i_Seal_Error = fn_Seal_Refusal(O.fd, st); i_Seal_Error != 0) {
            i_Error = i_Seal_Error;
            return false;
        }
        // The lock first, then the name: once the lock is held, no other
        // run puts a file under the name until this run lets it go.
        if (const int i_Lock_Error = fn_Lock_Output_File(O.fd); i_Lock_Error != 0) {
            i_Error = i_Lock_Error;
            return false;
        }
        const Name_Reach R = fn_Name_Reach(O, st);
        if (R.i_Error != 0) {
            i_Error = R.i_Error;
            return false;
        }
        if (st.st_size > 0) {
            O.Step = Output_Step::Cut;
            if (fn_Renamable(O, R)) {
                if (!fn_Make_Replacement(O, st, i_Error)) return false;
                if (O.fd_New >= 0) O.Step = Output_Step::Rename;
            }
        }
    }
    O.b_Prepared = true;
    return true;
}

int fn_Start_Output(Output_File& O, int& i_Error) {
    i_Error = 0;
    if (!O.b_Prepared && !fn_Prepare_Output(O, i_Error)) {
        Abandon_Output(O);
        return -1;
    }
    auto fail = [&O, &i_Error](int i_Step_Error) {
        i_Error = i_Step_Error;
        Abandon_Output(O);
        return -1;
    };
    // An output that was there was opened without waiting; a file made by
    // the preparation was not.
    int fd_Write = -1;
    bool b_Waits = true;
    // The old file is written as it was found (cut first where it is to be
    // cut), through the descriptor opened without waiting.
    auto take_old_file = [&fd_Write, &b_Waits, &O] {
        std::swap(fd_Write, O.fd);
        b_Waits = false;
    };
    switch (O.Step) {
        case Output_Step::Keep:
            take_old_file();
            break;
        case Output_Step::Create:
            std::swap(fd_Write, O.fd_New);
            break;
        case Output_Step::Cut:
            if (::ftruncate(O.fd, 0) != 0) return fail(errno);
            take_old_file();
            break;
        case Output_Step::Rename: {
            // Renamed over the old file only while the name still reaches it.
            struct stat st_Name {};
            if (::fstatat(O.fd_Folder, O.c_Leaf.c_str(), &st_Name, AT_SYMLINK_NOFOLLOW) != 0 ||
                static_cast<std::uint64_t>(st_Name.st_dev) != O.Id.i_Device ||
                static_cast<std::uint64_t>(st_Name.st_ino) != O.Id.i_Inode) {
                return fail(Error_Output_Moved);
            }
            // The old file stays open, and locked, until the new one has its
            // name. A rename that the system refuses (a file mounted over the
            // name, a file system that refuses to rename over a file another
            // client holds open) leaves the old file where it was: it is cut
            // in place instead, as a file that cannot be renamed over is, and
            // the new file is removed.
            if (::renameat(O.fd_Folder, O.c_Temp_Leaf.c_str(), O.fd_Folder, O.c_Leaf.c_str()) != 0) {
                const int i_Rename_Error = errno;
                if (::ftruncate(O.fd, 0) != 0) return fail(i_Rename_Error);
                Remove_Made_File(O);
                Close_If_Open(O.fd_New);
                O.c_Temp_Leaf.clear();
                take_old_file();
                break;
            }
            O.c_Temp_Leaf.clear();
            std::swap(fd_Write, O.fd_New);
            O.Id = O.Id_New;
            break;
        }
    }
    // Writes wait for the file again (the flags that may be changed were
    // all clear but this one).
    if (!b_Waits) ::fcntl(fd_Write, F_SETFL, 0);
    const File_Identity Id = O.Id;
    Abandon_Output(O);  // the old file and the folder are closed; nothing is left to remove
    O.Id = Id;
    return fd_Write;
}

void Abandon_Output(Output_File& O) {
    Remove_Made_File(O);
    Close_If_Open(O.fd_New);
    Close_If_Open(O.fd);
    Close_If_Open(O.fd_Folder);
    O = Output_File{};
}

bool fn_Preparation_Leaves_Name(const Output_File& O) {
    return O.Step == Output_Step::Create && O.b_Folder_Keeps_Names;
}

bool fn_Start_Cuts_In_Place(const Output_File& O) { return O.Step == Output_Step::Cut; }

bool fn_Output_Can_Be_Opened(const std::string& c_Path, int& i_Error) {
    Output_File O;
    File_Kind Kind = File_Kind::Regular;
    if (!fn_Open_Output_Unchanged(c_Path, O, Kind, i_Error)) {
        if (i_Error == 0) i_Error = EINVAL;  // a kind of file that takes no output
        return false;
    }
    Abandon_Output(O);
    return true;
}

Lock_Try fn_Try_Exclusive_Lock(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? Lock_Try::Held_Elsewhere : Lock_Try::Not_Given;
    }
    return Lock_Try::Taken;
}

int fn_Open_Engine_Descriptor(const char* c_Path, int i_Flags) { return fn_Open_Descriptor(c_Path, i_Flags); }
