// A temporary working folder for whole runs of the engine: writes NAMES.DAT,
// M_vs_EI_report_names.txt and an input data file, calls KGO there and reads
// back the files of the run.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ketra_test {

class Run_Folder {
public:
    explicit Run_Folder(std::string_view c_Tag);
    ~Run_Folder();
    Run_Folder(const Run_Folder&) = delete;
    Run_Folder& operator=(const Run_Folder&) = delete;

    const std::filesystem::path& Path() const { return dir_; }
    // Writes a file of the folder with exactly these bytes.
    void Write(std::string_view c_Name, std::string_view c_Bytes) const;
    // NAMES.DAT with the four standard names and an empty names list.
    void Write_Standard_Names() const;
    // Runs KGO in the folder (the working folder is restored afterwards).
    int Run(int version_code = 8006, int decimal_mode = 1) const;
    std::string Read(std::string_view c_Name) const;
    bool Exists(std::string_view c_Name) const;
    // The lines of a file without their CR LF ends.
    std::vector<std::string> Lines(std::string_view c_Name) const;

    static constexpr std::string_view Input = "pile.inp";
    static constexpr std::string_view Report = "pile.out";
    static constexpr std::string_view Plot = "pile.plt";
    static constexpr std::string_view Messages = "pile.msg";

private:
    std::filesystem::path dir_;
};

// The bytes of a file (empty when it cannot be read).
std::string fn_Read_File(const std::filesystem::path& p);

// The status and the three run files of one whole run of an input data
// file, made in a folder of its own named after c_Tag.
struct Run_Files {
    int i_Status;
    std::string c_Report;
    std::string c_Plot;
    std::string c_Messages;
};
Run_Files fn_Run_Input(std::string_view c_Tag, const std::string& c_Input);

// Names the captured files of a run (see Capture_Run_Files); the test suite
// sets it to the name of the running test.
inline std::string (*fn_Run_Label)() = nullptr;

// Removes the lines that hold the date and time of the run and the run
// times, which differ from one run to the next.
std::string fn_Without_Clock_Lines(const std::string& c_Text);

}  // namespace ketra_test
