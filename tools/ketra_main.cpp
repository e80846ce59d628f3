// ketra: runs one analysis from the command line.
//   ketra [--comma] DIR
// DIR holds NAMES.DAT (the paths of the input data file, the output report
// file, the plot output file and the runtime message file, one per line,
// relative to DIR or absolute) and M_vs_EI_report_names.txt. The driver
// writes no file itself and opens none of the run's outputs: it changes to
// DIR, reads the names, calls the engine and says how the run ended.
#include "run_file_look.h"

#include "base/state_capacities.h"
#include "run/kgo.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {
using ketra_driver::File_Look;
using ketra_driver::fn_Closing_Line;
using ketra_driver::fn_Is_Device;
using ketra_driver::fn_Is_Regular;
using ketra_driver::fn_Look;
using ketra_driver::fn_Verdict;
using ketra_driver::Judged_File;
using ketra_driver::Watched_Kind;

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

// The bytes of a regular file of the working folder, at most i_Limit of
// them (none for any other kind of file). The status is asked first, so
// that a FIFO or a device in the file's place is not even opened: an open
// could hold the driver, or set a device going. The open descriptor is then
// asked again, in case the name was given another file in between.
std::optional<std::string> fn_Regular_File_Start(const char* c_Name, std::size_t i_Limit) {
    struct statx X {};
    if (::statx(AT_FDCWD, c_Name, AT_NO_AUTOMOUNT, STATX_TYPE, &X) != 0 || !S_ISREG(X.stx_mode)) return std::nullopt;
    const int fd = ::open(c_Name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> c_Bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        c_Bytes.emplace(i_Limit, '\0');
        std::size_t i_Read = 0;
        while (i_Read < i_Limit) {
            const ssize_t n = ::read(fd, c_Bytes->data() + i_Read, i_Limit - i_Read);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            i_Read += static_cast<std::size_t>(n);
        }
        c_Bytes->resize(i_Read);
    }
    ::close(fd);
    return c_Bytes;
}

// The whole lines of the bytes read, their LF taken off. A last line cut by
// the limit of the read is left out; a last line without LF at the end of
// the file is kept.
std::vector<std::string_view> fn_Whole_Lines(std::string_view c_Bytes, bool b_Cut) {
    std::vector<std::string_view> c_Lines;
    while (!c_Bytes.empty()) {
        const std::size_t i_End = c_Bytes.find('\n');
        if (i_End == std::string_view::npos) {
            if (!b_Cut) c_Lines.push_back(c_Bytes);
            break;
        }
        c_Lines.push_back(c_Bytes.substr(0, i_End));
        c_Bytes.remove_prefix(i_End + 1);
    }
    return c_Lines;
}

// True when the name holds a control character, which the engine refuses
// in a name before it opens any file of the list or of the run.
bool fn_Has_Control(std::string_view c_Name) {
    return std::any_of(c_Name.begin(), c_Name.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Lines 2 to 4 of NAMES.DAT, the names of the output report file, the plot
// output file and the runtime message file, trimmed as the engine trims
// them (none for a file or a line that is missing).
using Output_Names = std::array<std::optional<std::string>, 3>;
Output_Names fn_Output_Names() {
    constexpr std::size_t Max_Names_File_Bytes = 64 * 1024;  // four paths of at most 256 characters, with room
    Output_Names c_Names;
    const std::optional<std::string> c_Bytes = fn_Regular_File_Start("NAMES.DAT", Max_Names_File_Bytes);
    if (!c_Bytes) return c_Names;
    const std::vector<std::string_view> c_Lines = fn_Whole_Lines(*c_Bytes, c_Bytes->size() == Max_Names_File_Bytes);
    for (std::size_t k = 1; k < 4 && k < c_Lines.size(); ++k) {
        std::string_view c_Line = c_Lines[k];
        while (!c_Line.empty() && (c_Line.back() == '\r' || c_Line.back() == ' ' || c_Line.back() == '\t')) {
            c_Line.remove_suffix(1);
        }
        c_Names[k - 1] = std::string(c_Line);
    }
    return c_Names;
}

// The names of the moment-against-curvature reports in the list, as the
// engine reads them: a line loses its LF, then one CR, then the blanks and
// tabs on its right; a blank line names no file but counts among the
// engine's Max_MvsEI_Report_Names lines. The engine refuses the list at a
// name with a control character or longer than a path, so the names after
// it are never written. Only the first bytes of the list are read, as many
// as that many lines of the longest paths with CR LF take.
std::vector<std::string> fn_MvsEI_Report_Names() {
    constexpr std::size_t Max_List_Bytes = Max_MvsEI_Report_Names * (Path_Length + 2);  // a path and CR LF a line
    std::vector<std::string> c_Names;
    const std::optional<std::string> c_Bytes = fn_Regular_File_Start("M_vs_EI_report_names.txt", Max_List_Bytes);
    if (!c_Bytes) return c_Names;
    const std::vector<std::string_view> c_Lines = fn_Whole_Lines(*c_Bytes, c_Bytes->size() == Max_List_Bytes);
    for (std::size_t k = 0; k < c_Lines.size() && k < static_cast<std::size_t>(Max_MvsEI_Report_Names); ++k) {
        std::string_view c_Name = c_Lines[k];
        if (!c_Name.empty() && c_Name.back() == '\r') c_Name.remove_suffix(1);
        while (!c_Name.empty() && (c_Name.back() == ' ' || c_Name.back() == '\t')) c_Name.remove_suffix(1);
        if (fn_Has_Control(c_Name) || c_Name.size() > static_cast<std::size_t>(Path_Length)) break;
        if (c_Name.find_first_not_of(' ') != std::string_view::npos) c_Names.emplace_back(c_Name);
    }
    return c_Names;
}

// An output of the run that the driver watches: its kind, its name as the
// run reads it (relative to the working folder or absolute) and its look
// before the call.
struct Watched_File {
    Watched_Kind Kind;
    std::string c_Name;
    File_Look Before;
};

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

    // The outputs as they stand before the call: after a failed run the
    // driver says which of them changed during it. Each is looked at by its
    // status alone, never opened: an output may be a device or a file of the
    // kernel's interface, which an open or a read could set going.
    const Output_Names c_Outputs = fn_Output_Names();
    std::vector<Watched_File> Watched;
    for (std::size_t k = 0; k < c_Outputs.size(); ++k) {
        if (c_Outputs[k] && !fn_Has_Control(*c_Outputs[k])) {
            Watched.push_back({static_cast<Watched_Kind>(k), *c_Outputs[k], {}});
        }
    }
    for (std::string& c_Name : fn_MvsEI_Report_Names()) {
        Watched.push_back({Watched_Kind::MvsEI_Report, std::move(c_Name), {}});
    }
    for (Watched_File& W : Watched) W.Before = fn_Look(W.c_Name);

    timespec t_Start{};
    ::clock_gettime(CLOCK_REALTIME, &t_Start);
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
        timespec t_Coarse_Resolution{};
        ::clock_getres(CLOCK_REALTIME_COARSE, &t_Coarse_Resolution);
        std::vector<Judged_File> Judged;
        for (const Watched_File& W : Watched) {
            const File_Look After = fn_Look(W.c_Name);
            Judged_File F{W.Kind, where(W.c_Name), fn_Verdict(W.Before, After, t_Start, t_Coarse_Resolution),
                          fn_Is_Device(W.Before) || fn_Is_Device(After), fn_Is_Regular(After)};
            // A file named twice is judged once, as the first name reads it.
            const bool b_Named_Before = std::any_of(Judged.begin(), Judged.end(),
                                                    [&F](const Judged_File& G) { return G.c_Path == F.c_Path; });
            if (!b_Named_Before) Judged.push_back(std::move(F));
        }
        std::fprintf(stderr, "%s\n", fn_Closing_Line(i_Status, Judged).c_str());
    }
    return b_Success ? 0 : 1;
}
