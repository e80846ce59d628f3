/*
 * Runs one input reader over a given text in a temporary folder, through the global analysis state
 * and the global Files streams, and returns IERR with the report and message texts.
 */
#include "support/reader_harness.h"

#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_reader.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ketra_test {

namespace {
// With the process id it gives each harness folder its own name, across threads and processes.
std::atomic<int> i_Harness_Count{0};
}  // namespace

std::string fn_File_Text(const std::string& c_Path) {
    std::ifstream in(c_Path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Read_Outcome fn_Read_Input(std::string_view c_Body) { return fn_Read_Input_With(c_Body, Read_Input_Data); }

Read_Outcome fn_Read_Input_With(std::string_view c_Body, void (*fn_Reader)()) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("ketra_reader_" + std::to_string(::getpid()) + "_" + std::to_string(i_Harness_Count++));
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "in.inp", std::ios::binary);
        out << "ZIRUVU8\n" << c_Body;
    }
    Clear_Analysis_State();
    S.b_PrintAll = true;
    Files.Input.Open((dir / "in.inp").string());
    Files.Report.Open((dir / "out.txt").string(), '.');
    Files.Message.Open((dir / "msg.txt").string(), '.');
    std::string c_Tag;
    // The tag line is read and dropped here, so the reader begins at the body.
    Files.Input.Read_Line(c_Tag);
    fn_Reader();
    Files.Input.Close();
    Files.Report.Close();
    Files.Message.Close();
    Read_Outcome R{S.IERR, fn_File_Text((dir / "out.txt").string()), fn_File_Text((dir / "msg.txt").string())};
    std::filesystem::remove_all(dir);
    return R;
}

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

// Every line ends in CR LF, the last too: {"A", "B"} gives "A\r\nB\r\n".
std::string fn_Block(std::initializer_list<std::string_view> lines) {
    std::string c;
    for (std::string_view l : lines) {
        c += l;
        c += "\r\n";
    }
    return c;
}

}  // namespace ketra_test
