// ketra: runs one analysis from the command line.
//   ketra [--comma] DIR
// DIR holds NAMES.DAT (the paths of the input data file, the output report
// file, the plot output file and the runtime message file, one per line,
// relative to DIR or absolute) and M_vs_EI_report_names.txt. The driver
// writes no file itself: it changes to DIR, calls the engine and says how
// the run ended.
#include "run/kgo.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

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

// Line i_Line of NAMES.DAT for the closing line. Only a regular file of a
// sensible size is read: a FIFO or a device in its place would hold the
// driver, as the engine refuses to be held.
std::string fn_Names_Line(int i_Line) {
    constexpr std::uintmax_t Max_Names_File_Bytes = 64 * 1024;  // four paths of at most 256 characters
    std::error_code ec;
    if (!std::filesystem::is_regular_file("NAMES.DAT", ec) ||
        std::filesystem::file_size("NAMES.DAT", ec) > Max_Names_File_Bytes || ec) {
        return "(not named)";
    }
    std::ifstream in("NAMES.DAT");
    std::string c_Line;
    for (int k = 1; k <= i_Line && std::getline(in, c_Line); ++k) {
        if (k == i_Line) {
            while (!c_Line.empty() && (c_Line.back() == '\r' || c_Line.back() == ' ')) c_Line.pop_back();
            return c_Line;
        }
    }
    return "(not named)";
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

    // The runtime message file as it stands before the run: a run refused
    // before its files are opened leaves it as it was (or absent) and gives
    // its message on the standard error stream only.
    const std::filesystem::path p_Messages_Before = fn_Names_Line(4);
    const bool b_Messages_Existed = std::filesystem::exists(p_Messages_Before, ec);
    const auto t_Messages_Before = b_Messages_Existed ? std::filesystem::last_write_time(p_Messages_Before, ec)
                                                      : std::filesystem::file_time_type{};

    const int i_Status = KGO(Interface_Version, i_Decimal_Mode);

    const std::filesystem::path p_Dir = std::filesystem::current_path(ec);
    auto where = [&p_Dir](const std::string& c_Name) {
        const std::filesystem::path p(c_Name);
        return (p.is_absolute() ? p : p_Dir / p).lexically_normal().string();
    };
    std::printf("ketra: status %d: %s; report: %s; plot: %s\n", i_Status, fn_Status_Meaning(i_Status).c_str(),
                where(fn_Names_Line(2)).c_str(), where(fn_Names_Line(3)).c_str());
    const bool b_Success = i_Status <= 0;
    if (!b_Success) {
        const bool b_Messages_Written =
            std::filesystem::exists(p_Messages_Before, ec) &&
            (!b_Messages_Existed || std::filesystem::last_write_time(p_Messages_Before, ec) != t_Messages_Before);
        if (b_Messages_Written) {
            std::fprintf(stderr, "ketra: the analysis failed (status %d); see the runtime message file %s\n",
                         i_Status, where(fn_Names_Line(4)).c_str());
        } else {
            std::fprintf(stderr,
                         "ketra: the analysis failed (status %d) before its files were opened; the message is "
                         "above, and no file of the folder was written\n",
                         i_Status);
        }
    }
    return b_Success ? 0 : 1;
}
