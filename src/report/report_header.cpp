// Banner, list of run files and date and time that open the output report
// file. A copy of the file list goes to the runtime message file; the drive
// of a path is written only there.
#include "report/report_header.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/platform.h"
#include "base/report_line.h"
#include "base/run_files.h"

#include <array>
#include <string>

namespace {
constexpr int Report_Width = 80;

// Blanks that start a text of length L centred on an 80-column line.
std::string fn_Centring_Blanks(std::size_t L) {
    // The text starts at column 41 − L/2, with integer division, so the result is that column
    // minus one in blanks, clamped at zero. For example, L = 40 gives column 21 and 20 blanks, and
    // L = 41 also gives 20 blanks. Any L of 82 or more gives no blanks at all.
    const int i_Column = 41 - static_cast<int>(L / 2);
    return std::string(static_cast<std::size_t>(std::max(i_Column - 1, 0)), ' ');
}

// The name and the extension are trimmed separately, so trailing blanks that fill the name field
// never end up between the name and its extension.
std::string fn_Name_And_Extension(const Path_Parts& P) {
    auto trim = [](std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    };
    return trim(P.c_Name) + trim(P.c_Extension);
}

// Each run file has four label texts, one for each pairing of target (report or message file) and
// layout (wide or narrow). They are written exactly as stored, trailing blanks included, so a
// message label can differ from its report label by a blank.
struct Run_File_Label {
    std::string_view c_Report_Wide;
    std::string_view c_Message_Wide;
    std::string_view c_Report_Narrow;
    std::string_view c_Message_Narrow;
};

// The order must match fn_Run_File_Parts (input, report, plot, runtime message), because both
// arrays are indexed by the same k.
constexpr std::array<Run_File_Label, 4> Run_File_Labels = {{
    {"Name of input data file:      ", "Name of input data file:      ",
     "Name of the input data file:      ", "Name of the input data file:      "},
    {"Name of output report file:   ", "Name of output report file:  ",
     "Name of the output report file:   ", "Name of the output report file:  "},
    {"Name of plot output file:     ", "Name of plot output file:     ",
     "Name of the plot output file:     ", "Name of the plot output file:     "},
    {"Name of runtime message file: ", "Name of runtime message file: ",
     "Name of the runtime message file: ", "Name of the runtime message file: "},
}};

// Each name is trimmed of blanks before it is split into drive, folder, name and extension.
std::array<Path_Parts, 4> fn_Run_File_Parts() {
    return {fn_Split_Path(S.c_Input_File_Name.Trimmed()), fn_Split_Path(S.c_Report_File_Name.Trimmed()),
            fn_Split_Path(S.c_Plot_File_Name.Trimmed()),
            fn_Split_Path(S.c_Run_Message_File_Name.Trimmed())};
}

// Only the folder of the input file is written as the path for all four files. The report shows it
// without the drive; the message file gets drive and folder together.
void Write_File_List_Wide() {
    const std::array<Path_Parts, 4> P = fn_Run_File_Parts();
    Write_Section_Title("Files Used for Analysis");
    Files.Report.Line("Path to file locations:");
    Files.Report.Line(P[0].c_Folder);
    for (std::size_t k = 0; k < P.size(); ++k) {
        Files.Report.End_Line();
        Files.Report.Line(Run_File_Labels[k].c_Report_Wide);
        Files.Report.Line(fn_Name_And_Extension(P[k]));
    }
    Files.Report.Empty_Lines(2);

    Files.Message.Line("File Path and Names Used for Analysis:");
    Files.Message.End_Line();
    Files.Message.Line("Path to file locations:       " + P[0].c_Drive + P[0].c_Folder);
    for (std::size_t k = 0; k < P.size(); ++k) {
        Files.Message.End_Line();
        Files.Message.Line(Run_File_Labels[k].c_Message_Wide);
        Files.Message.Line(fn_Name_And_Extension(P[k]));
    }
    Files.Message.Empty_Lines(2);
}

// The message heading is written before any report line. The report path and names go through
// Write_Path_Pieces, so long texts wrap at 80 characters.
void Write_File_List_Narrow() {
    const std::array<Path_Parts, 4> P = fn_Run_File_Parts();
    Write_Section_Title("Files Used for Analysis");
    Files.Message.Line("File Path and Names Used for Analysis:");
    Files.Report.Line("Path to file locations on this computer:");
    Write_Path_Pieces(P[0].c_Folder);
    Files.Report.End_Line();
    for (std::size_t k = 0; k < P.size(); ++k) {
        Files.Report.Line(Run_File_Labels[k].c_Report_Narrow);
        Write_Path_Pieces(fn_Name_And_Extension(P[k]));
        // An End_Line separates consecutive entries, but none follows the last one.
        if (k + 1 < P.size()) Files.Report.End_Line();
    }

    Files.Message.End_Line();
    Files.Message.Line("Path to file locations on this computer:       " + P[0].c_Drive + P[0].c_Folder);
    for (std::size_t k = 0; k < P.size(); ++k) {
        Files.Message.End_Line();
        Files.Message.Line(Run_File_Labels[k].c_Message_Narrow);
        Files.Message.Line(fn_Name_And_Extension(P[k]));
    }
    Files.Message.Empty_Lines(2);
}
}  // namespace

// The banner is a rule of Report_Width '=' characters, the centred version line, the two centred
// title lines and a closing rule. After it comes the file list in the layout chosen by
// S.b_NarrowReport.
void Write_Report_Header() {
    const std::string c_Rule(Report_Width, '=');
    Files.Report.Line(c_Rule);
    Files.Report.End_Line();
    const std::string c_Version_Line = "Ketra for Windows, Version " + std::string(S.c_Version_Text.Trimmed());
    Files.Report.Line(fn_Centring_Blanks(c_Version_Line.size()) + c_Version_Line);
    Files.Report.End_Line();
    for (std::string_view c_Line : {std::string_view("Analysis of Individual Piles and Drilled Shafts"),
                                    std::string_view("Subjected to Lateral Loading Using the p-y Method")}) {
        Files.Report.Line(fn_Centring_Blanks(c_Line.size()) + std::string(c_Line));
    }
    Files.Report.End_Line();
    Files.Report.Line(c_Rule);
    Files.Report.End_Line();
    if (S.b_NarrowReport) {
        Write_File_List_Narrow();
    } else {
        Write_File_List_Wide();
    }
}

// The path is cut or padded to 256 characters and written as lines. The first 80 characters are
// always written, even for an empty path, which gives a line of blanks. The pieces starting at 80
// and 160 are written only when they are not all blank, and keep their padding blanks. The last 16
// characters are trimmed and written only if anything is left.
void Write_Path_Pieces(std::string_view c_Path) {
    constexpr std::size_t Piece = 80;
    constexpr std::size_t Path_Field = 256;
    while (!c_Path.empty() && c_Path.back() == ' ') c_Path.remove_suffix(1);
    std::string c_Field(c_Path.substr(0, Path_Field));
    c_Field.resize(Path_Field, ' ');
    auto is_blank = [](std::string_view v) { return v.find_first_not_of(' ') == std::string_view::npos; };

    Files.Report.Line(std::string_view(c_Field).substr(0, Piece));
    for (std::size_t i_Start : {Piece, 2 * Piece}) {
        const std::string_view c_Piece = std::string_view(c_Field).substr(i_Start, Piece);
        if (!is_blank(c_Piece)) Files.Report.Line(c_Piece);
    }
    std::string_view c_Rest = std::string_view(c_Field).substr(3 * Piece);
    while (!c_Rest.empty() && c_Rest.back() == ' ') c_Rest.remove_suffix(1);
    if (!c_Rest.empty()) Files.Report.Line(c_Rest);
}

// The line is 15 blanks, "Date:  ", the month name, the day, ", " and the four-digit year. With a
// two-digit day the date part is at most 15+7+9+1+2+2+4 = 40 characters, so "Time:" starts at
// column 51.
std::string fn_Date_Time_Line(const Local_Date_Time& T) {
    static constexpr std::array<std::string_view, 12> Month_Names = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    constexpr std::size_t Time_Column = 51;
    // Returning here keeps the month index inside Month_Names. The empty result tells the caller
    // to skip the line.
    if (T.i_Month < 1 || T.i_Month > 12) return {};
    std::string c_Line(15, ' ');
    c_Line += "Date:  ";
    c_Line += Month_Names[static_cast<std::size_t>(T.i_Month - 1)];
    c_Line += ' ' + fn_Format_Integer(T.i_Day, 0) + ", " + fn_Format_Integer(T.i_Year, 4);
    // The line is padded to 50 characters only; a longer date is left as it is, so "Time:" moves
    // right.
    c_Line.resize(std::max(c_Line.size(), Time_Column - 1), ' ');
    c_Line += "Time:  " + fn_Format_Integer(T.i_Hour, 2) + ":" + fn_Format_Integer_Digits(T.i_Minute, 2, 2) +
              ":" + fn_Format_Integer_Digits(T.i_Second, 2, 2);
    return c_Line;
}

// The section title is written even when the date line is empty; only the line and its two empty
// lines are then left out.
void Write_Analysis_Date_Time() {
    const std::string c_Line = fn_Date_Time_Line(fn_Local_Date_Time());
    Write_Section_Title("Date and Time of Analysis");
    if (c_Line.empty()) return;
    Files.Report.Line(c_Line);
    Files.Report.Empty_Lines(2);
}
