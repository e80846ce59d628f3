/*
 * Turns a folder's append-only flag on or off with the file-system flag ioctls: the flags are
 * read, only the append bit is changed, and the whole set is written back; a failed open, read or
 * write returns false.
 */
#include "support/file_attributes.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace ketra_test {

bool fn_Set_Append_Only(const std::filesystem::path& p_Folder, bool b_On) {
    const int fd = ::open(p_Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int i_Attributes = 0;
    bool b_Done = ::ioctl(fd, FS_IOC_GETFLAGS, &i_Attributes) == 0;
    if (b_Done) {
        i_Attributes = b_On ? (i_Attributes | FS_APPEND_FL) : (i_Attributes & ~FS_APPEND_FL);
        b_Done = ::ioctl(fd, FS_IOC_SETFLAGS, &i_Attributes) == 0;
    }
    ::close(fd);
    return b_Done;
}

}  // namespace ketra_test
