// ketra: runs one analysis from the command line.
//   ketra [--comma] DIR
// DIR holds NAMES.DAT (the paths of the input data file, the output report
// file, the plot output file and the runtime message file, one per line,
// relative to DIR or absolute) and M_vs_EI_report_names.txt. The driver
// writes no file itself: it changes to DIR, calls the engine and says how
// the run ended.
#include "run/kgo.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {
constexpr int Interface_Version = 8006;
constexpr int Decimal_Comma_Mode = 2;
constexpr int Decimal_Point_Mode = 1;

void Print_Usage(std::FILE* out) {
    std::fputs(
        "Usage: ketra [--comma] DIR\n"
        "\n"
        "Runs one Ketra analysis of a laterally loaded pile in the folder DIR.\n"
        "DIR must hold NAMES.DAT, four lines with the paths of the input data\n"
        "file, the output report file, the plot output file and the runtime\n"
        "message file (relative to DIR or absolute), and the file\n"
        "M_vs_EI_report_names.txt with the names of the moment-curvature report\n"
        "files, one per line (it may be empty).\n"
        "\n"
        "  --comma   write decimal commas in the report and the runtime message file\n"
        "  --help    show this text\n"
        "\n"
        "The exit code is 0 when the analysis ended normally or with warnings,\n"
        "and 1 when it ended on an error (the status and its meaning are printed).\n",
        out);
}

// Lines 2 to 4 of NAMES.DAT, the names of the output report file, the plot
// output file and the runtime message file, trimmed as the engine trims
// them (none for a file or a line that is missing). Only a regular file of a
// sensible size is read: a FIFO or a device in its place would hold the
// driver, as the engine refuses to be held.
using Output_Names = std::array<std::optional<std::string>, 3>;
Output_Names fn_Output_Names() {
    constexpr std::uintmax_t Max_Names_File_Bytes = 64 * 1024;  // four paths of at most 256 characters
    Output_Names c_Names;
    std::error_code ec;
    if (!std::filesystem::is_regular_file("NAMES.DAT", ec) ||
        std::filesystem::file_size("NAMES.DAT", ec) > Max_Names_File_Bytes || ec) {
        return c_Names;
    }
    std::ifstream in("NAMES.DAT");
    std::string c_Line;
    for (int k = 1; k <= 4 && std::getline(in, c_Line); ++k) {
        if (k == 1) continue;  // the input data file
        while (!c_Line.empty() && (c_Line.back() == '\r' || c_Line.back() == ' ' || c_Line.back() == '\t')) {
            c_Line.pop_back();
        }
        c_Names[static_cast<std::size_t>(k - 2)] = c_Line;
    }
    return c_Names;
}

// What an output file of the run is at one moment: enough to tell afterwards
// whether the run replaced, wrote, cut or removed it. The times of a file
// system may be coarser than the run, so the content of a regular file is
// compared as well.
struct File_Snapshot {
    bool b_Exists = false;
    bool b_Regular = false;
    bool b_Device = false;
    dev_t i_Device = 0;
    ino_t i_Inode = 0;
    off_t i_Size = 0;
    timespec t_Modified{};
    timespec t_Changed{};
    std::uint64_t i_Content_Hash = 0;
};

// FNV-1a of the bytes of the open file fd, read in blocks.
std::uint64_t fn_Content_Hash(int fd) {
    std::uint64_t i_Hash = 14695981039346656037ULL;
    std::array<unsigned char, 64 * 1024> c_Block{};
    for (;;) {
        const ssize_t n = ::read(fd, c_Block.data(), c_Block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return i_Hash;
        for (ssize_t k = 0; k < n; ++k) i_Hash = (i_Hash ^ c_Block[k]) * 1099511628211ULL;
    }
}

// The snapshot of the file of this name, as the name is (a link is followed).
// Only a regular file is read; it is opened without waiting, so that a FIFO
// put in its place cannot hold the driver.
File_Snapshot fn_Snapshot(const std::string& c_Name) {
    File_Snapshot S;
    struct stat st {};
    if (::stat(c_Name.c_str(), &st) != 0) return S;
    if (S_ISREG(st.st_mode)) {
        const int fd = ::open(c_Name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            struct stat st_Open {};
            if (::fstat(fd, &st_Open) == 0 && S_ISREG(st_Open.st_mode)) {
                st = st_Open;
                S.i_Content_Hash = fn_Content_Hash(fd);
            }
            ::close(fd);
        }
    }
    S.b_Exists = true;
    S.b_Regular = S_ISREG(st.st_mode);
    S.b_Device = S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode);
    S.i_Device = st.st_dev;
    S.i_Inode = st.st_ino;
    S.i_Size = st.st_size;
    S.t_Modified = st.st_mtim;
    S.t_Changed = st.st_ctim;
    return S;
}

// True when the file differs between the two snapshots. A device (the null
// device, a terminal) is never counted as a file the run changed.
bool fn_Changed(const File_Snapshot& Before, const File_Snapshot& After) {
    if (Before.b_Device || After.b_Device) return false;
    if (Before.b_Exists != After.b_Exists) return true;
    if (!After.b_Exists) return false;
    auto same_time = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
    if (Before.b_Regular != After.b_Regular || Before.i_Device != After.i_Device || Before.i_Inode != After.i_Inode ||
        Before.i_Size != After.i_Size || !same_time(Before.t_Modified, After.t_Modified) ||
        !same_time(Before.t_Changed, After.t_Changed)) {
        return true;
    }
    return After.b_Regular && Before.i_Content_Hash != After.i_Content_Hash;
}

std::string fn_Status_Meaning(int i_Status) {
    if (i_Status == 0) return "the analysis ended normally";
    if (i_Status == -300) return "the analysis ended with several kinds of warnings";
    if (i_Status < 0) return "the analysis ended with warning " + std::to_string(-i_Status);
    if (i_Status == 99) return "the engine refused the interface version";
    if (i_Status > 100 && i_Status < 200) return "the analysis stopped on Input Data Error No. " + std::to_string(i_Status - 100);
    if (i_Status > 200 && i_Status < 300) return "the analysis stopped on Runtime Error No. " + std::to_string(i_Status - 200);
    return "the analysis stopped on internal error " + std::to_string(i_Status);
}
}  // namespace

int main(int argc, char** argv) {
    int i_Decimal_Mode = Decimal_Point_Mode;
    std::string c_Dir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            Print_Usage(stdout);
            return 0;
        }
        if (a == "--comma") {
            i_Decimal_Mode = Decimal_Comma_Mode;
        } else if (!a.empty() && a.front() == '-') {
            std::fprintf(stderr, "ketra: unknown option %s\n", argv[i]);
            Print_Usage(stderr);
            return 2;
        } else if (c_Dir.empty()) {
            c_Dir = a;
        } else {
            std::fputs("ketra: give one folder only\n", stderr);
            return 2;
        }
    }
    if (c_Dir.empty()) {
        Print_Usage(stderr);
        return 2;
    }
    std::error_code ec;
    std::filesystem::current_path(c_Dir, ec);
    if (ec) {
        std::fprintf(stderr, "ketra: cannot change to folder %s: %s\n", c_Dir.c_str(), ec.message().c_str());
        return 2;
    }
    if (!std::filesystem::exists("NAMES.DAT", ec)) {
        std::fprintf(stderr, "ketra: folder %s holds no NAMES.DAT\n", c_Dir.c_str());
    }

    // The three output files as they stand before the run: afterwards the
    // driver says which of them the run changed. A run refused at set-up
    // gives its message on the standard error stream only and changes none.
    const Output_Names c_Outputs = fn_Output_Names();
    std::array<File_Snapshot, 3> Before;
    for (std::size_t k = 0; k < c_Outputs.size(); ++k) {
        if (c_Outputs[k]) Before[k] = fn_Snapshot(*c_Outputs[k]);
    }

    const int i_Status = KGO(Interface_Version, i_Decimal_Mode);

    const std::filesystem::path p_Dir = std::filesystem::current_path(ec);
    auto where = [&p_Dir](const std::optional<std::string>& c_Name) {
        const std::filesystem::path p(c_Name.value_or("(not named)"));
        return (p.is_absolute() ? p : p_Dir / p).lexically_normal().string();
    };
    std::printf("ketra: status %d: %s; report: %s; plot: %s\n", i_Status, fn_Status_Meaning(i_Status).c_str(),
                where(c_Outputs[0]).c_str(), where(c_Outputs[1]).c_str());
    const bool b_Success = i_Status <= 0;
    if (!b_Success) {
        constexpr std::array<const char*, 3> c_Kinds = {"the output report file", "the plot output file",
                                                        "the runtime message file"};
        std::vector<std::string> c_Changed;
        std::array<bool, 3> b_Readable{};  // changed, and a regular file to read now
        for (std::size_t k = 0; k < c_Outputs.size(); ++k) {
            if (!c_Outputs[k]) continue;
            const File_Snapshot After = fn_Snapshot(*c_Outputs[k]);
            if (!fn_Changed(Before[k], After)) continue;
            c_Changed.push_back(std::string(c_Kinds[k]) + " " + where(c_Outputs[k]));
            b_Readable[k] = After.b_Regular;
        }
        if (c_Changed.empty()) {
            std::fprintf(stderr,
                         "ketra: the analysis failed (status %d) before any of its files was changed; the message "
                         "is above, and no file of the folder was written\n",
                         i_Status);
        } else {
            std::string c_List = c_Changed.front();
            for (std::size_t k = 1; k < c_Changed.size(); ++k) {
                c_List += (k + 1 == c_Changed.size() ? " and " : ", ") + c_Changed[k];
            }
            const std::string c_See = b_Readable[2]   ? "see " + std::string(c_Kinds[2]) + " " + where(c_Outputs[2])
                                      : b_Readable[0] ? "see " + std::string(c_Kinds[0]) + " " + where(c_Outputs[0])
                                                      : std::string("the message is above");
            std::fprintf(stderr, "ketra: the analysis failed (status %d); it changed %s; %s\n", i_Status,
                         c_List.c_str(), c_See.c_str());
        }
    }
    return b_Success ? 0 : 1;
}
