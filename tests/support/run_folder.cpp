/*
 * Gives each whole-engine test a temporary folder named after its tag, the process id and a
 * counter. A test writes its files with Write, calls Run, which sets the process's working folder
 * to it around KGO, and reads the outputs back before the destructor removes the folder; with
 * KETRA_CAPTURE_DIR set, each run's files are also copied out.
 */
#include "support/run_folder.h"

#include "run/kgo.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ketra_test {

namespace {
// The folder and capture counters are separate, and both are atomic, so two threads never draw the
// same number.
std::atomic<int> i_Folder_Count{0};
std::atomic<int> i_Capture_Count{0};

// With KETRA_CAPTURE_DIR set, the files of every run are copied to a folder
// named after the test and the run's number within the process, so that the
// outputs of two builds can be compared file by file (tools/compare_runs.sh).
void Capture_Run_Files(const std::filesystem::path& p_Run, int i_Status) {
    const char* c_Capture = std::getenv("KETRA_CAPTURE_DIR");
    if (c_Capture == nullptr || *c_Capture == '\0') return;
    std::string c_Name = fn_Run_Label != nullptr ? fn_Run_Label() : std::string("run");
    // A slash would make a nested folder: "Suite/Param.0" becomes "Suite_Param.0".
    for (char& c : c_Name) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path p_Out =
        std::filesystem::path(c_Capture) / (c_Name + "." + std::to_string(i_Capture_Count++));
    // Every filesystem error goes to ec and is ignored, so capturing never ends a run or a test.
    std::error_code ec;
    std::filesystem::create_directories(p_Out, ec);
    for (const auto& E : std::filesystem::directory_iterator(p_Run, ec)) {
        if (E.is_regular_file()) std::filesystem::copy_file(E.path(), p_Out / E.path().filename(), ec);
    }
    std::ofstream(p_Out / "status.txt") << i_Status << "\n";
}
}  // namespace

Run_Folder::Run_Folder(std::string_view c_Tag) {
    dir_ = std::filesystem::temp_directory_path() /
           ("ketra_" + std::string(c_Tag) + "_" + std::to_string(::getpid()) + "_" +
            std::to_string(i_Folder_Count++));
    // Clears a leftover folder of the same name, from an earlier process with the same id.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

Run_Folder::~Run_Folder() {
    // The error code keeps the destructor from throwing when removal fails.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void Run_Folder::Write(std::string_view c_Name, std::string_view c_Bytes) const {
    std::ofstream out(dir_ / std::string(c_Name), std::ios::binary);
    out.write(c_Bytes.data(), static_cast<std::streamsize>(c_Bytes.size()));
}

void Run_Folder::Write_Standard_Names() const {
    Write("NAMES.DAT", std::string(Input) + "\n" + std::string(Report) + "\n" + std::string(Plot) + "\n" +
                           std::string(Messages) + "\n");
    Write("M_vs_EI_report_names.txt", "");
}

int Run_Folder::Run(int version_code, int decimal_mode) const {
    const std::filesystem::path p_Before = std::filesystem::current_path();
    // KGO finds NAMES.DAT and the relative names in it through the working folder, which holds for
    // the whole process while it runs.
    std::filesystem::current_path(dir_);
    const int i_Status = KGO(version_code, decimal_mode);
    std::filesystem::current_path(p_Before);
    Capture_Run_Files(dir_, i_Status);
    return i_Status;
}

std::string fn_Read_File(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Run_Folder::Read(std::string_view c_Name) const { return fn_Read_File(dir_ / std::string(c_Name)); }

bool Run_Folder::Exists(std::string_view c_Name) const { return std::filesystem::exists(dir_ / std::string(c_Name)); }

std::vector<std::string> Run_Folder::Lines(std::string_view c_Name) const {
    std::vector<std::string> v;
    std::istringstream in(Read(c_Name));
    std::string c_Line;
    while (std::getline(in, c_Line)) {
        // One CR is taken off each line, so CR LF and LF files give the same lines; a missing file
        // gives none.
        if (!c_Line.empty() && c_Line.back() == '\r') c_Line.pop_back();
        v.push_back(c_Line);
    }
    return v;
}

Run_Files fn_Run_Input(std::string_view c_Tag, const std::string& c_Input) {
    Run_Folder D(c_Tag);
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, c_Input);
    // The folder is removed on return, so every output is copied into the result first; a missing
    // output reads as empty.
    Run_Files R;
    R.i_Status = D.Run();
    R.c_Report = D.Read(Run_Folder::Report);
    R.c_Plot = D.Read(Run_Folder::Plot);
    R.c_Messages = D.Read(Run_Folder::Messages);
    return R;
}

std::string fn_Without_Clock_Lines(const std::string& c_Text) {
    std::istringstream in(c_Text);
    std::string c_Line;
    std::string c_Out;
    while (std::getline(in, c_Line)) {
        if (c_Line.find("Date:  ") != std::string::npos && c_Line.find("Time:  ") != std::string::npos) continue;
        if (c_Line.rfind("Runtime for ", 0) == 0) continue;
        // Each kept line gets an LF, so a CR before an LF stays, and a last line without LF gains
        // one.
        c_Out += c_Line;
        c_Out += '\n';
    }
    return c_Out;
}

}  // namespace ketra_test
