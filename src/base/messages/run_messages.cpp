// Messages of run control: NAMES.DAT, the run files, the empty input data
// file, steps this build cannot perform and internal defects.
#include "base/messages/message_table.h"
#include "base/messages/run_messages.h"

#include <array>

namespace {
// Each row pairs a Run_Message key with the text written for it, and each {} in that text takes
// the next value the raiser hands over, in order: Run_File_Not_Written, for example, takes the
// file's kind, then its path, then a reason that the text closes with a period. Many keys share
// one heading, such as Runtime Error No. 7 or No. 8, so the lines below the heading are what tell
// the cases apart. The third string is empty in every row. std::array works out the element type
// and the row count from the initializers, so a row can be added or removed without changing a
// size.
constexpr std::array Run_Message_Rows = {
    Message_Entry{Run_Message::Names_File_Unreadable,
                  "\n\n**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.", ""},
    Message_Entry{Run_Message::Names_File_Not_Regular,
                  "\n\n**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n"
                  "NAMES.DAT is {}, not a regular file, and is not read. No analysis was performed.", ""},
    Message_Entry{Run_Message::Input_Name_Unreadable,
                  "\n\n**** Runtime Error No. 3 ****\n\nThe name of the input data file is corrupted.", ""},
    Message_Entry{Run_Message::Report_Name_Unreadable,
                  "\n\n**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.", ""},
    Message_Entry{Run_Message::Plot_Name_Unreadable,
                  "\n\n**** Runtime Error No. 5 ****\n\nThe name of the plot output file is corrupted.", ""},
    Message_Entry{Run_Message::Message_Name_Unreadable,
                  "\n\n**** Runtime Error No. 6 ****\n\nName of runtime message file is corrupted", ""},
    Message_Entry{Run_Message::Input_Name_Too_Long,
                  "\n\n**** Runtime Error No. 3 ****\n\nThe name of the input data file is corrupted.\n"
                  "The path on line 1 of NAMES.DAT is longer than 256 characters.", ""},
    Message_Entry{Run_Message::Report_Name_Too_Long,
                  "\n\n**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n"
                  "The path on line 2 of NAMES.DAT is longer than 256 characters.", ""},
    Message_Entry{Run_Message::Plot_Name_Too_Long,
                  "\n\n**** Runtime Error No. 5 ****\n\nThe name of the plot output file is corrupted.\n"
                  "The path on line 3 of NAMES.DAT is longer than 256 characters.", ""},
    Message_Entry{Run_Message::Message_Name_Too_Long,
                  "\n\n**** Runtime Error No. 6 ****\n\nName of runtime message file is corrupted\n"
                  "The path on line 4 of NAMES.DAT is longer than 256 characters.", ""},
    Message_Entry{Run_Message::Input_Name_Control,
                  "\n\n**** Runtime Error No. 3 ****\n\nThe name of the input data file is corrupted.\n"
                  "The path on line 1 of NAMES.DAT holds a control character (column {}).", ""},
    Message_Entry{Run_Message::Report_Name_Control,
                  "\n\n**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n"
                  "The path on line 2 of NAMES.DAT holds a control character (column {}).", ""},
    Message_Entry{Run_Message::Plot_Name_Control,
                  "\n\n**** Runtime Error No. 5 ****\n\nThe name of the plot output file is corrupted.\n"
                  "The path on line 3 of NAMES.DAT holds a control character (column {}).", ""},
    Message_Entry{Run_Message::Message_Name_Control,
                  "\n\n**** Runtime Error No. 6 ****\n\nName of runtime message file is corrupted\n"
                  "The path on line 4 of NAMES.DAT holds a control character (column {}).", ""},
    Message_Entry{Run_Message::Input_Name_Blank,
                  "**** Runtime Error No. 17 ****\n\n"
                  "Input data filename information corrupted. No analysis was performed.", ""},
    Message_Entry{Run_Message::Report_Name_Blank,
                  "**** Runtime Error No. 17 ****\n\n"
                  "Output filename information is corrupted. No analysis was performed.", ""},
    Message_Entry{Run_Message::Plot_Name_Blank,
                  "**** Runtime Error No. 17 ****\n\n"
                  "Plot output filename information is corrupted. No analysis was performed.", ""},
    Message_Entry{Run_Message::Message_Name_Blank,
                  "**** Runtime Error No. 17 ****\n\n"
                  "Run message filename information is corrupted. No analysis performed.", ""},
    Message_Entry{Run_Message::Run_File_Not_Opened,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe {} could not be opened:\n{}\n"
                  "Check that the file exists (input data file) or that its folder exists\n"
                  "and may be written to (output files). No analysis was performed.", ""},
    Message_Entry{Run_Message::Run_File_Names_Clash,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe {} and the {} have the same name:\n{}\n"
                  "Each run file needs a name of its own. No analysis was performed.", ""},
    Message_Entry{Run_Message::Run_File_Not_Written,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe {} could not be written:\n{}\n{}.\n"
                  "The file is incomplete and no result of this run may be used. Check that the\n"
                  "disk is not full and that the file may be written to, then repeat the analysis.", ""},
    Message_Entry{Run_Message::Run_File_Same_File,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe {} and the {} are one file under two names:\n{}\n{}\n"
                  "Each run file needs a file of its own. No analysis was performed.", ""},
    Message_Entry{Run_Message::Run_File_Is_Run_List,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe {} is the file {} that the run reads its names from:\n{}\n"
                  "Each run file needs a file of its own. No analysis was performed.", ""},
    Message_Entry{Run_Message::Input_File_Not_Regular,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe input data file is not a regular file:\n{}\n"
                  "It is {}, and only a regular file is read as input data. No analysis was performed.", ""},
    Message_Entry{Run_Message::Output_File_Not_Writable,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe {} is not a regular file:\n{}\n"
                  "It is {}, and a run file is written only to a regular file or to a character\n"
                  "device such as /dev/null. No analysis was performed.", ""},
    Message_Entry{Run_Message::Run_File_Is_Host_Stream,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe {} is the file of the host's {} stream:\n{}\n"
                  "The host reads or writes that file itself, and no run file is written over it.\n"
                  "No analysis was performed.", ""},
    Message_Entry{Run_Message::Run_File_Not_Replaced,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe {} could not be replaced:\n{}\n{}.\n"
                  "No file of the run was changed. Check that the disk has room for a new file and\n"
                  "that the file and its folder may be written to. No analysis was performed.", ""},
    Message_Entry{Run_Message::Run_File_Replaced_In_Part,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe {} could not be replaced:\n{}\n{}.\n"
                  "The system refused a step that every test before allowed, after the {} had\n"
                  "been emptied for this run. No analysis was performed.", ""},
    Message_Entry{Run_Message::Run_File_In_Use,
                  "\n\n**** Runtime Error No. 7 ****\n\nThe {} is being written by another run, or another process changed it\n"
                  "since this run opened it:\n{}\n{}.\n"
                  "No file of the run was changed. Run the analysis again once the other run has ended.\n"
                  "No analysis was performed.", ""},
    Message_Entry{Run_Message::Run_Lock_Holder_Unknown,
                  "\n\n**** Runtime Error No. 7 ****\n\nNAMES.DAT is locked by a process that this run cannot tell apart from its host:\n{}.\n"
                  "A run waits for another run of its folder that holds this lock, and goes on at once\n"
                  "when its host holds it; waiting here could last for ever. No file of the run was changed.\n"
                  "No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Names_Not_Opened,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "The file M_vs_EI_report_names.txt could not be opened in the working folder.\n"
                  "No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Names_Too_Many,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "The file M_vs_EI_report_names.txt holds more than {} names.\n"
                  "No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Name_Too_Long,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "Line {} of the file M_vs_EI_report_names.txt is longer than 256 characters.\n"
                  "No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Names_Not_Regular,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "The file M_vs_EI_report_names.txt is {}, not a regular file, and is not read.\n"
                  "No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Name_Control,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "Line {} of the file M_vs_EI_report_names.txt holds a control character (column {}).\n"
                  "No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Name_Is_Input,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "Line {} of the file M_vs_EI_report_names.txt names the {}:\n{}\n"
                  "A moment-curvature report file would replace it. No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Name_Same_File,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "Line {} of the file M_vs_EI_report_names.txt names the {} under another name:\n{}\n{}\n"
                  "A moment-curvature report file would replace it. No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Name_Not_Writable,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "Line {} of the file M_vs_EI_report_names.txt names {}, not a regular file:\n{}\n"
                  "A moment-curvature report file is written only to a regular file or to a character\n"
                  "device such as /dev/null. No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Names_Repeated,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "Lines {} and {} of the file M_vs_EI_report_names.txt name one file:\n{}\n{}\n"
                  "Each moment-curvature report file needs a file of its own. No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Name_Not_Creatable,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "Line {} of the file M_vs_EI_report_names.txt names a file that cannot be written:\n{}\n{}.\n"
                  "Check that its folder exists and may be written to. No analysis was performed.", ""},
    Message_Entry{Run_Message::MvsEI_Name_Is_Host_Stream,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "Line {} of the file M_vs_EI_report_names.txt names the file of the host's {} stream:\n{}\n"
                  "The host reads or writes that file itself, and no moment-curvature report file is\n"
                  "written over it. No analysis was performed.", ""},
    Message_Entry{Run_Message::Input_File_Too_Large,
                  "\n\n**** Input Data Error No. 92 ****\n\n"
                  "Problem:  The input data file holds {} bytes, more than the {} bytes of the largest\n"
                  "          input data file whose data the tables of the analysis can hold.\n"
                  "Solution: Check that the right file is named on line 1 of NAMES.DAT.\n", ""},
    Message_Entry{Run_Message::Input_Line_Too_Long,
                  "\n\n**** Input Data Error No. 92 ****\n\n"
                  "Problem:  Line {} of the input data file is longer than {} characters, the longest\n"
                  "          line that the input data reader can use.\n"
                  "Solution: Check that the right file is named on line 1 of NAMES.DAT, and write\n"
                  "          long lists of values over several lines.\n", ""},
    Message_Entry{Run_Message::Empty_Input_File,
                  "\n\n**** Input Data Error No. 25 ****\n\n"
                  "Size of the input data file is 0 bytes. No analysis could be performed.\n", ""},
    Message_Entry{Run_Message::Section_End_Point_Count,
                  "\n\n**** Input Data Error No. 17 ****\n\n"
                  "The number of points to define the pile properties is 2 to 40, not the input value of {}\n", ""},
    Message_Entry{Run_Message::Section_End_Point_Count_One,
                  "The number of input values for pile diameter = 1 \n"
                  "Please add the properties for the tip of the pile.\n", ""},
    Message_Entry{Run_Message::Phase_Not_Available,
                  "\n\n**** Runtime Error No. 90 ****\n\n"
                  "This build of Ketra cannot perform the following step of the analysis:\n"
                  "    {}\n"
                  "No results were computed.\n", ""},
    Message_Entry{Run_Message::Internal_Defect,
                  "\n\n**** Runtime Error No. 91 ****\n\n"
                  "The analysis was stopped by an internal error of Ketra:\n"
                  "    {}\n"
                  "No results of this run should be used. Please report the error together\n"
                  "with the input data file.\n", ""},
};
}  // namespace

// Returns a view of every row of the table, in the order the rows are written. The table lives at
// namespace scope for the whole run of the program, so the span never outlives the rows it points
// to. The view is read-only, so a caller cannot change a message text through it.
std::span<const Message_Entry> fn_Run_Messages() { return Run_Message_Rows; }
