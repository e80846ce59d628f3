// A library preloaded into a process of the driver to make the system refuse
// chosen calls, as a file system does that refuses to rename over a file or
// to cut one, or one that gives no lock: KETRA_REFUSE lists
// "call=N[+][:ERRNO]" items, separated by commas, for the calls renameat,
// ftruncate and flock. The N-th call of that name (counted from 1) fails
// with the error number (EBUSY when none is given); with '+' every call
// from the N-th on fails. KETRA_REFUSE_OPEN lists "PREFIX:ERRNO" items,
// separated by commas: every open of a path that begins with a prefix fails
// with its error number, as a system without /proc or with parts of it
// hidden does. Every other call goes to the system.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>
#include <sys/types.h>

namespace {

struct Refusal {
    long i_First = 0;  // 0: none
    bool b_Onwards = false;
    int i_Error = EBUSY;
    long i_Calls = 0;
};

int fn_Error_Number(std::string_view c) {
    struct Named {
        std::string_view c_Name;
        int i_Error;
    };
    constexpr Named Names[] = {{"EBUSY", EBUSY},   {"EIO", EIO},       {"EXDEV", EXDEV},     {"EPERM", EPERM},
                               {"EACCES", EACCES}, {"ENOSPC", ENOSPC}, {"ETXTBSY", ETXTBSY}, {"EBADF", EBADF},
                               {"ENOLCK", ENOLCK}, {"EINVAL", EINVAL}, {"ENOENT", ENOENT}};
    for (const Named& N : Names) {
        if (N.c_Name == c) return N.i_Error;
    }
    return EBUSY;
}

// The refusal of one call, read once from the environment.
Refusal fn_Refusal_Of(std::string_view c_Call) {
    Refusal R;
    const char* p = std::getenv("KETRA_REFUSE");
    if (p == nullptr) return R;
    std::string_view c_All(p);
    while (!c_All.empty()) {
        const std::size_t i_Comma = c_All.find(',');
        std::string_view c_Item = c_All.substr(0, i_Comma);
        c_All = i_Comma == std::string_view::npos ? std::string_view{} : c_All.substr(i_Comma + 1);
        const std::size_t i_Equal = c_Item.find('=');
        if (i_Equal == std::string_view::npos || c_Item.substr(0, i_Equal) != c_Call) continue;
        c_Item.remove_prefix(i_Equal + 1);
        long n = 0;
        while (!c_Item.empty() && c_Item.front() >= '0' && c_Item.front() <= '9') {
            n = n * 10 + (c_Item.front() - '0');
            c_Item.remove_prefix(1);
        }
        R.i_First = n;
        if (!c_Item.empty() && c_Item.front() == '+') {
            R.b_Onwards = true;
            c_Item.remove_prefix(1);
        }
        if (!c_Item.empty() && c_Item.front() == ':') R.i_Error = fn_Error_Number(c_Item.substr(1));
    }
    return R;
}

// True when this call is to be refused (errno then set).
bool fn_Refused(Refusal& R) {
    ++R.i_Calls;
    if (R.i_First <= 0) return false;
    if (R.i_Calls == R.i_First || (R.b_Onwards && R.i_Calls > R.i_First)) {
        errno = R.i_Error;
        return true;
    }
    return false;
}

template <typename F>
F fn_Next(const char* c_Name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, c_Name));
}

// The error number of an open of the path that KETRA_REFUSE_OPEN refuses, or 0.
int fn_Open_Refusal(const char* c_Path) {
    const char* p = std::getenv("KETRA_REFUSE_OPEN");
    if (p == nullptr || c_Path == nullptr) return 0;
    const std::string_view c_Name(c_Path);
    std::string_view c_All(p);
    while (!c_All.empty()) {
        const std::size_t i_Comma = c_All.find(',');
        const std::string_view c_Item = c_All.substr(0, i_Comma);
        c_All = i_Comma == std::string_view::npos ? std::string_view{} : c_All.substr(i_Comma + 1);
        const std::size_t i_Colon = c_Item.rfind(':');
        if (i_Colon == std::string_view::npos) continue;
        if (c_Name.starts_with(c_Item.substr(0, i_Colon))) return fn_Error_Number(c_Item.substr(i_Colon + 1));
    }
    return 0;
}

// An open through the system's openat unless KETRA_REFUSE_OPEN refuses it;
// the mode is read from the caller's arguments only where an open uses it.
int fn_Open_At(int fd_Folder, const char* c_Path, int i_Flags, va_list a) {
    static const auto Next = fn_Next<int (*)(int, const char*, int, ...)>("openat");
    const mode_t i_Mode = (i_Flags & O_CREAT) != 0 || (i_Flags & O_TMPFILE) == O_TMPFILE
                              ? static_cast<mode_t>(va_arg(a, unsigned))
                              : 0;
    if (const int i_Error = fn_Open_Refusal(c_Path); i_Error != 0) {
        errno = i_Error;
        return -1;
    }
    return Next(fd_Folder, c_Path, i_Flags, i_Mode);
}

}  // namespace

extern "C" {

int openat(int fd_Folder, const char* c_Path, int i_Flags, ...) {
    va_list a;
    va_start(a, i_Flags);
    const int fd = fn_Open_At(fd_Folder, c_Path, i_Flags, a);
    va_end(a);
    return fd;
}

int open(const char* c_Path, int i_Flags, ...) {
    va_list a;
    va_start(a, i_Flags);
    const int fd = fn_Open_At(AT_FDCWD, c_Path, i_Flags, a);
    va_end(a);
    return fd;
}

// The names of the same calls for files of 64-bit offsets, which every
// file of this system has.
int openat64(int fd_Folder, const char* c_Path, int i_Flags, ...) __attribute__((alias("openat")));
int open64(const char* c_Path, int i_Flags, ...) __attribute__((alias("open")));

int flock(int fd, int i_Operation) {
    static Refusal R = fn_Refusal_Of("flock");
    static const auto Next = fn_Next<int (*)(int, int)>("flock");
    if (fn_Refused(R)) return -1;
    return Next(fd, i_Operation);
}

int renameat(int fd_Old, const char* c_Old, int fd_New, const char* c_New) {
    static Refusal R = fn_Refusal_Of("renameat");
    static const auto Next = fn_Next<int (*)(int, const char*, int, const char*)>("renameat");
    if (fn_Refused(R)) return -1;
    return Next(fd_Old, c_Old, fd_New, c_New);
}

int ftruncate(int fd, off_t n) {
    static Refusal R = fn_Refusal_Of("ftruncate");
    static const auto Next = fn_Next<int (*)(int, off_t)>("ftruncate");
    if (fn_Refused(R)) return -1;
    return Next(fd, n);
}

int ftruncate64(int fd, off_t n) { return ftruncate(fd, n); }

}  // extern "C"
