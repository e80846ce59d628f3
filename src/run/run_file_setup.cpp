// The files of a run: NAMES.DAT, the four run files, the names of the
// moment-against-curvature report files, the tests of the input data file
// (empty, too large, a line too long), and the checks that every write to
// the output files succeeded.
//
// No run may destroy a file. Before anything is opened, the names are
// checked for control characters and the run files are compared with each
// other and with NAMES.DAT and M_vs_EI_report_names.txt, by the path an open
// reaches and by identity (hard and symbolic links, links to files not yet
// made). Then the outputs are opened as they are, nothing cut; the list of
// report names is read, each name tried for whether a file can be written
// there; the input data file is opened; and every open file is compared once
// more by what it is (a name such as /proc/self/fd/N reaches a file only
// once open). Only when no output is another file of the run are the
// outputs' old contents replaced. Only regular files are read, and outputs
// are written only to regular files, terminals and sinks of data.
#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/run_messages.h"
#include "base/number_format.h"
#include "base/platform.h"
#include "base/run_file_access.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "base/run_lock.h"
#include "run/run_road.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr std::string_view Names_File = "NAMES.DAT";
constexpr std::string_view MvsEI_Names_File = "M_vs_EI_report_names.txt";

// The largest input data file whose data the tables can hold, with room to
// spare: the biggest tables, 20 sections of 100 user bending curves of 150
// points, take 300 000 lines, and even at 100 characters a line that is
// under half of this size.
constexpr std::int64_t Max_Input_File_Bytes = std::int64_t{64} * 1024 * 1024;

std::string_view fn_Trim_Right(std::string_view v) {
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    return v;
}

// Column (1-based) of the first control character of a name, 0 when it has
// none. A path with a NUL would be cut short by the system without a word.
std::size_t fn_Control_Column(std::string_view c_Name) {
    for (std::size_t i = 0; i < c_Name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(c_Name[i]);
        if (c < 0x20 || c == 0x7F) return i + 1;
    }
    return 0;
}

struct Run_File_Name {
    Text<Path_Length>* p_Name;
    Message_Key id_Unreadable;
    Message_Key id_Too_Long;
    Message_Key id_Control;
    Message_Key id_Blank;
    std::string_view c_Kind;  // how the messages name the file
};

std::array<Run_File_Name, 4> fn_Run_File_Names() {
    return {{
        {&S.c_Input_File_Name, Run_Message::Input_Name_Unreadable, Run_Message::Input_Name_Too_Long,
         Run_Message::Input_Name_Control, Run_Message::Input_Name_Blank, "input data file"},
        {&S.c_Report_File_Name, Run_Message::Report_Name_Unreadable, Run_Message::Report_Name_Too_Long,
         Run_Message::Report_Name_Control, Run_Message::Report_Name_Blank, "output report file"},
        {&S.c_Plot_File_Name, Run_Message::Plot_Name_Unreadable, Run_Message::Plot_Name_Too_Long,
         Run_Message::Plot_Name_Control, Run_Message::Plot_Name_Blank, "plot output file"},
        {&S.c_Run_Message_File_Name, Run_Message::Message_Name_Unreadable, Run_Message::Message_Name_Too_Long,
         Run_Message::Message_Name_Control, Run_Message::Message_Name_Blank, "runtime message file"},
    }};
}

// Lines 1 to 4 of NAMES.DAT. A missing line leaves its name blank.
void Read_Names_File() {
    Text_In F;
    if (!F.Open(std::string(Names_File))) {
        if (F.Kind_Found() != File_Kind::Regular) {
            Raise_Run_Error(Message_Route::Both, Run_Message::Names_File_Not_Regular,
                            {fn_File_Kind_Text(F.Kind_Found())});
        } else {
            Raise_Run_Error(Message_Route::Both, Run_Message::Names_File_Unreadable);
        }
        return;
    }
    Files.Names_File = F.Identity();
    std::string c_Line;
    for (const Run_File_Name& N : fn_Run_File_Names()) {
        const Read_Status i_Status = F.Read_Line(c_Line);
        if (i_Status == Read_Status::End_Of_File) break;
        if (i_Status == Read_Status::Error) {
            Raise_Run_Error(Message_Route::Both, N.id_Unreadable);
            return;
        }
        const std::string_view c_Name = fn_Trim_Right(c_Line);
        if (const std::size_t i_Column = fn_Control_Column(c_Name); i_Column > 0) {
            Raise_Run_Error(Message_Route::Both, N.id_Control, {fn_Format_Integer(static_cast<int>(i_Column), 0)});
            return;
        }
        // A longer path would be cut into the name of some other file.
        if (i_Status == Read_Status::Too_Long || c_Name.size() > static_cast<std::size_t>(Path_Length)) {
            Raise_Run_Error(Message_Route::Both, N.id_Too_Long);
            return;
        }
        N.p_Name->Assign(c_Name);
    }
    for (const Run_File_Name& N : fn_Run_File_Names()) {
        if (N.p_Name->Is_Blank()) {
            Raise_Run_Error(Message_Route::Standard_Error, N.id_Blank);
            return;
        }
    }
}

// A file that a run reads or writes, named for the messages; its path is
// resolved once for all the comparisons of names.
struct Named_File {
    std::string_view c_Kind;
    std::string c_Path;
    std::string c_Resolved;  // fn_Resolved_Path
    File_Identity Id;
};

Named_File fn_Named_File(std::string_view c_Kind, std::string_view c_Path) {
    std::string c(c_Path);
    return {c_Kind, c, fn_Resolved_Path(c), fn_File_Identity(c)};
}

bool fn_Same_Name(const Named_File& a, const Named_File& b) {
    return fn_Same_Path(a.c_Path, a.c_Resolved, b.c_Path, b.c_Resolved);
}

// True when two paths that reach one file are one name spelled two ways
// ("x", "./x", "sub/../x"), rather than two names of one file (hard or
// symbolic links): the messages then show the one name or both.
bool fn_Spelled_Alike(const Named_File& a, const Named_File& b) {
    namespace fs = std::filesystem;
    return fs::path(a.c_Path).lexically_normal() == fs::path(b.c_Path).lexically_normal();
}

// The four run files and the two lists of names the run reads.
std::array<Named_File, 6> fn_Files_Of_The_Run() {
    const std::array<Run_File_Name, 4> N = fn_Run_File_Names();
    return {fn_Named_File(N[0].c_Kind, N[0].p_Name->Trimmed()), fn_Named_File(N[1].c_Kind, N[1].p_Name->Trimmed()),
            fn_Named_File(N[2].c_Kind, N[2].p_Name->Trimmed()), fn_Named_File(N[3].c_Kind, N[3].p_Name->Trimmed()),
            fn_Named_File("file NAMES.DAT", Names_File), fn_Named_File("file M_vs_EI_report_names.txt",
                                                                        MvsEI_Names_File)};
}

constexpr std::size_t Num_Run_Files = 4;

// Two run files of one name or of one file would overwrite each other (or
// the input data file), and a run file that is NAMES.DAT or the list of
// report names would replace what the run reads; such a set of names is
// refused before anything is opened.
bool fn_Run_Files_Distinct(const std::array<Named_File, 6>& F) {
    for (std::size_t i = 0; i < Num_Run_Files; ++i) {
        for (std::size_t j = i + 1; j < Num_Run_Files; ++j) {
            if (!fn_Same_Name(F[i], F[j]) && !fn_Same_File(F[i].Id, F[j].Id)) continue;
            if (fn_Spelled_Alike(F[i], F[j])) {
                Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Names_Clash,
                                {F[i].c_Kind, F[j].c_Kind, F[i].c_Path});
            } else {
                Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Same_File,
                                {F[i].c_Kind, F[j].c_Kind, F[i].c_Path, F[j].c_Path});
            }
            return false;
        }
    }
    for (std::size_t i = 0; i < Num_Run_Files; ++i) {
        for (std::size_t j = Num_Run_Files; j < F.size(); ++j) {
            if (fn_Same_Name(F[i], F[j]) || fn_Same_File(F[i].Id, F[j].Id)) {
                const std::string_view c_List = j == Num_Run_Files ? Names_File : MvsEI_Names_File;
                Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Is_Run_List,
                                {F[i].c_Kind, c_List, F[i].c_Path});
                return false;
            }
        }
    }
    return true;
}

// An output that is already there as a FIFO, a socket, a folder, a block
// device, a device of the machine or a file of the kernel's interface is
// refused before anything is opened: a FIFO's reader may never read or quit
// halfway through the run, a disk or a folder holds data that no run may
// overwrite, and a device or a kernel file takes lines as commands.
bool fn_Outputs_Writable(const std::array<Named_File, 6>& F) {
    for (std::size_t i = 1; i < Num_Run_Files; ++i) {
        if (fn_Output_Kind_Allowed(F[i].Id.Kind)) continue;
        Raise_Run_Error(Message_Route::Both, Run_Message::Output_File_Not_Writable,
                        {F[i].c_Kind, F[i].c_Path, fn_File_Kind_Text(F[i].Id.Kind)});
        return false;
    }
    return true;
}

struct Output_Channel {
    Text_Out* p_File;
    std::string_view c_Kind;
    std::string_view c_Path;
};

std::array<Output_Channel, 3> fn_Output_Channels() {
    return {{{&Files.Report, "output report file", S.c_Report_File_Name.Trimmed()},
             {&Files.Plot, "plot output file", S.c_Plot_File_Name.Trimmed()},
             {&Files.Message, "runtime message file", S.c_Run_Message_File_Name.Trimmed()}}};
}

// Closes the outputs opened so far without a byte written, removing those
// that the opening made.
void Abandon_Outputs() {
    for (const Output_Channel& C : fn_Output_Channels()) C.p_File->Abandon();
}

// Every output, once open, is compared with the files the run reads and with
// the other outputs by what it is: a name that no comparison of names could
// tell apart (a descriptor name such as /proc/self/fd/N, one folder reached
// through a second mount, a file system that ignores case) is refused here,
// before any output is changed.
bool fn_Open_Outputs_Distinct(const Host_Stream_Files& Streams) {
    const std::array<Output_Channel, 3> C = fn_Output_Channels();
    const File_Identity Input = Files.Input.Identity();
    for (std::size_t i = 0; i < C.size(); ++i) {
        const File_Identity Id = C[i].p_File->Identity();
        if (fn_Same_File(Id, Input)) {
            Abandon_Outputs();
            Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Same_File,
                            {"input data file", C[i].c_Kind, S.c_Input_File_Name.Trimmed(), C[i].c_Path});
            return false;
        }
        for (const auto& [Id_List, c_List] : {std::pair{Files.Names_File, Names_File},
                                              std::pair{Files.MvsEI_Names_File, MvsEI_Names_File}}) {
            if (!fn_Same_File(Id, Id_List)) continue;
            Abandon_Outputs();
            Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Is_Run_List, {C[i].c_Kind, c_List, C[i].c_Path});
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (!fn_Same_File(C[j].p_File->Identity(), Id)) continue;
            Abandon_Outputs();
            Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Same_File,
                            {C[j].c_Kind, C[i].c_Kind, C[j].c_Path, C[i].c_Path});
            return false;
        }
        // A regular file that the host holds as a standard stream is written
        // by the host at a place of its own (after a "> log" or "2>> err"):
        // a run file over it would cut the host's output or be cut by it.
        if (const int i_Stream = fn_Host_Stream_That_Is(Id, Streams); i_Stream >= 0) {
            Abandon_Outputs();
            Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Is_Host_Stream,
                            {C[i].c_Kind, fn_Host_Stream_Text(i_Stream), C[i].c_Path});
            return false;
        }
    }
    return true;
}

void Refuse_Unopened_Run_File(const Run_File_Name& R) {
    Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Not_Opened, {R.c_Kind, R.p_Name->Trimmed()});
}

// The three outputs are opened as they are, nothing cut, before the list of
// report names and the input data file: an output that cannot be opened (a
// missing folder, a folder that may not be written, a trailing '/', a part
// longer than the file system takes, a loop of links, a descriptor name that
// is not open) is refused before anything is changed, and the outputs
// opened before it are closed untouched.
void Open_Outputs_Unchanged() {
    const std::array<Run_File_Name, 4> N = fn_Run_File_Names();
    const char c_Decimal = S.c_Decimal_Mode == "COMMA" ? ',' : '.';
    const std::array<char, 3> c_Symbols = {c_Decimal, '.', c_Decimal};
    const std::array<Output_Channel, 3> C = fn_Output_Channels();
    for (std::size_t i = 0; i < C.size(); ++i) {
        const Run_File_Name& R = N[i + 1];
        if (C[i].p_File->Open_Unchanged(std::string(R.p_Name->Trimmed()), c_Symbols[i])) continue;
        Abandon_Outputs();
        // An output that became a FIFO or the like since the names were
        // checked is refused as it would have been then.
        if (C[i].p_File->Kind_Found() != File_Kind::Regular) {
            Raise_Run_Error(Message_Route::Both, Run_Message::Output_File_Not_Writable,
                            {R.c_Kind, R.p_Name->Trimmed(), fn_File_Kind_Text(C[i].p_File->Kind_Found())});
        } else {
            Refuse_Unopened_Run_File(R);
        }
        return;
    }
}

// Refuses the run for an output whose preparation failed: an output made
// where an earlier one was just made (one folder mounted twice) is that
// output under another name; any other failure leaves the output as it was.
void Refuse_Unprepared_Output(std::size_t i_Failed) {
    const std::array<Output_Channel, 3> C = fn_Output_Channels();
    const Output_Channel& F = C[i_Failed];
    const int i_Error = F.p_File->Failure_Error();
    if (i_Error == EEXIST) {
        const File_Identity Id = fn_File_Identity(std::string(F.c_Path));
        for (std::size_t j = 0; j < C.size(); ++j) {
            if (j == i_Failed || !fn_Same_File(C[j].p_File->Identity(), Id)) continue;
            const std::size_t i_First = std::min(j, i_Failed);
            const std::size_t i_Second = std::max(j, i_Failed);
            Abandon_Outputs();
            Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Same_File,
                            {C[i_First].c_Kind, C[i_Second].c_Kind, C[i_First].c_Path, C[i_Second].c_Path});
            return;
        }
    }
    Abandon_Outputs();
    // Another run holds the file, put another file under its name since it
    // was opened, or made the missing file in between: the run is refused
    // as one that meets another, not for want of room.
    if (i_Error == Error_Output_In_Use || i_Error == Error_Output_Moved || i_Error == EEXIST) {
        Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_In_Use,
                        {F.c_Kind, F.c_Path, fn_Output_Error_Text(i_Error)});
        return;
    }
    Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Not_Replaced,
                    {F.c_Kind, F.c_Path, fn_Output_Error_Text(i_Error)});
}

// Every output is prepared before any is started: what can fail (a new
// file made beside the old one, a missing file made, a file to be cut
// tested for seals) comes first, and outputs whose folder keeps the names
// made in it come last, so that a failure finds every other file as it was
// and removes what was made. False once the run is refused.
bool fn_Outputs_Prepared() {
    const std::array<Output_Channel, 3> C = fn_Output_Channels();
    for (const bool b_Leaving_Names : {false, true}) {
        for (std::size_t i = 0; i < C.size(); ++i) {
            if (fn_Preparation_Leaves_Name(C[i].p_File->Pending()) != b_Leaving_Names) continue;
            if (C[i].p_File->Prepare_Start()) continue;
            Refuse_Unprepared_Output(i);
            return false;
        }
    }
    return true;
}

// A report name of the list that reaches an output made just now (one
// folder mounted twice, where no name of the output told) would replace it:
// refused before any output is started.
bool fn_Made_Outputs_Free_Of_Report_Names() {
    const std::array<Output_Channel, 3> C = fn_Output_Channels();
    if (std::none_of(C.begin(), C.end(),
                     [](const Output_Channel& O) { return O.p_File->Pending().Step == Output_Step::Create; })) {
        return true;
    }
    for (int k = 1; k <= S.Num_MvsEI_Report_Names; ++k) {
        const std::string_view c_Name = S.c_MvsEI_Report_Name(k).Trimmed();
        if (c_Name.find_first_not_of(' ') == std::string_view::npos) continue;
        const File_Identity Id = fn_File_Identity(std::string(c_Name));
        for (const Output_Channel& O : C) {
            if (O.p_File->Pending().Step != Output_Step::Create || !fn_Same_File(O.p_File->Identity(), Id)) continue;
            Abandon_Outputs();
            Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Name_Same_File,
                            {fn_Format_Integer(k, 0), O.c_Kind, O.c_Path, c_Name});
            return false;
        }
    }
    return true;
}

// The prepared outputs are put in place: the cuts in place first, while
// every other file is still as it was, then the renames of new files over
// old ones, which the system refuses only where it refuses what every test
// before allowed.
void Start_Outputs() {
    const std::array<Output_Channel, 3> C = fn_Output_Channels();
    std::string c_Started;  // the outputs emptied so far, for the message of a later failure
    for (const bool b_Cuts : {true, false}) {
        for (std::size_t i = 0; i < C.size(); ++i) {
            if (fn_Start_Cuts_In_Place(C[i].p_File->Pending()) != b_Cuts || C[i].p_File->Is_Started()) continue;
            if (C[i].p_File->Start()) {
                if (!c_Started.empty()) c_Started += " and the ";
                c_Started += C[i].c_Kind;
                continue;
            }
            const std::string c_Error = fn_Output_Error_Text(C[i].p_File->Failure_Error());
            for (const Output_Channel& O : C) {
                if (!O.p_File->Is_Started()) O.p_File->Abandon();
            }
            if (c_Started.empty()) {
                Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Not_Replaced, {C[i].c_Kind, C[i].c_Path, c_Error});
            } else {
                Raise_Run_Error(Message_Route::Both_Report_First, Run_Message::Run_File_Replaced_In_Part,
                                {C[i].c_Kind, C[i].c_Path, c_Error, c_Started});
            }
            return;
        }
    }
}

// The input data file is opened; only when every output is open, none is
// another file of the run and every one is prepared are the outputs' old
// contents replaced. A refusal on the way leaves every file as it was.
void Open_Input_And_Start_Outputs(const Host_Stream_Files& Streams) {
    const std::array<Run_File_Name, 4> N = fn_Run_File_Names();
    if (!Files.Input.Open(std::string(S.c_Input_File_Name.Trimmed()))) {
        Abandon_Outputs();
        if (Files.Input.Kind_Found() != File_Kind::Regular) {
            Raise_Run_Error(Message_Route::Both, Run_Message::Input_File_Not_Regular,
                            {S.c_Input_File_Name.Trimmed(), fn_File_Kind_Text(Files.Input.Kind_Found())});
        } else {
            Refuse_Unopened_Run_File(N[0]);
        }
        return;
    }
    if (!fn_Open_Outputs_Distinct(Streams) || !fn_Outputs_Prepared() || !fn_Made_Outputs_Free_Of_Report_Names()) return;
    Start_Outputs();
}

// A name of the list, with its line.
struct MvsEI_Name {
    int i_Line;
    Named_File File;
};

// A moment-curvature report file named like an input of the run, a run file
// or an earlier report of the list would replace it, and one that is a FIFO,
// a socket, a folder, a block device, a device of the machine or a file of
// the kernel's interface is no file to write a report to: refused when the
// name is read, before any report is written.
bool fn_MvsEI_Name_Is_Free(const MvsEI_Name& N, const std::array<Named_File, 6>& Run_Files,
                           const std::vector<MvsEI_Name>& Earlier, const Host_Stream_Files& Streams) {
    const std::string c_Line = fn_Format_Integer(N.i_Line, 0);
    const Named_File& M = N.File;
    for (const Named_File& F : Run_Files) {
        if (!fn_Same_Name(M, F) && !fn_Same_File(M.Id, F.Id)) continue;
        if (fn_Spelled_Alike(M, F)) {
            Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Name_Is_Input, {c_Line, F.c_Kind, M.c_Path});
        } else {
            Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Name_Same_File,
                            {c_Line, F.c_Kind, F.c_Path, M.c_Path});
        }
        return false;
    }
    // A file that the host holds as a standard stream is the host's to write.
    if (const int i_Stream = fn_Host_Stream_That_Is(M.Id, Streams); i_Stream >= 0) {
        Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Name_Is_Host_Stream,
                        {c_Line, fn_Host_Stream_Text(i_Stream), M.c_Path});
        return false;
    }
    // The outputs are open by now: a name that reaches one of them where no
    // name of it could tell (a folder mounted twice) is that output.
    if (const Run_File_Found R = fn_Run_File_That_Is(M.Id); !R.c_Kind.empty()) {
        Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Name_Same_File, {c_Line, R.c_Kind, R.c_Path, M.c_Path});
        return false;
    }
    if (!fn_Output_Kind_Allowed(M.Id.Kind)) {
        Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Name_Not_Writable,
                        {c_Line, fn_File_Kind_Text(M.Id.Kind), M.c_Path});
        return false;
    }
    for (const MvsEI_Name& E : Earlier) {
        if (!fn_Same_Name(M, E.File) && !fn_Same_File(M.Id, E.File.Id)) continue;
        Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Names_Repeated,
                        {fn_Format_Integer(E.i_Line, 0), c_Line, E.File.c_Path, M.c_Path});
        return false;
    }
    // The report is written long after the outputs are replaced: a name that
    // no file can be written to (a missing folder, a trailing '/', a part
    // longer than the file system takes, a descriptor that is not open) is
    // found now, by trying.
    if (int i_Error = 0; !fn_Output_Can_Be_Opened(M.c_Path, i_Error)) {
        Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Name_Not_Creatable,
                        {c_Line, M.c_Path, fn_System_Error_Text(i_Error)});
        return false;
    }
    return true;
}

// The names of the moment-against-curvature report files, one per line,
// checked against the files of the run before any output is opened.
void Read_MvsEI_Report_Names(const std::array<Named_File, 6>& Run_Files, const Host_Stream_Files& Streams) {
    Text_In F;
    if (!F.Open(std::string(MvsEI_Names_File))) {
        if (F.Kind_Found() != File_Kind::Regular) {
            Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Names_Not_Regular,
                            {fn_File_Kind_Text(F.Kind_Found())});
        } else {
            Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Names_Not_Opened);
        }
        return;
    }
    Files.MvsEI_Names_File = F.Identity();
    S.Num_MvsEI_Report_Names = 0;
    std::vector<MvsEI_Name> Names_Read;  // the names that are not blank
    std::string c_Line;
    while (!F.At_End()) {
        if (S.Num_MvsEI_Report_Names == Max_MvsEI_Report_Names) {
            Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Names_Too_Many,
                            {fn_Format_Integer(Max_MvsEI_Report_Names, 0)});
            return;
        }
        const Read_Status i_Status = F.Read_Line(c_Line);
        if (i_Status == Read_Status::End_Of_File || i_Status == Read_Status::Error) break;
        const int i_Line = S.Num_MvsEI_Report_Names + 1;
        const std::string_view c_Name = fn_Trim_Right(c_Line);
        if (const std::size_t i_Column = fn_Control_Column(c_Name); i_Column > 0) {
            Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Name_Control,
                            {fn_Format_Integer(i_Line, 0), fn_Format_Integer(static_cast<int>(i_Column), 0)});
            return;
        }
        if (i_Status == Read_Status::Too_Long || c_Name.size() > static_cast<std::size_t>(Path_Length)) {
            Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Name_Too_Long, {fn_Format_Integer(i_Line, 0)});
            return;
        }
        // A blank name is left to the section analysis, which names the
        // section that needs it.
        if (c_Name.find_first_not_of(' ') != std::string_view::npos) {
            MvsEI_Name N{i_Line, fn_Named_File("", c_Name)};
            if (!fn_MvsEI_Name_Is_Free(N, Run_Files, Names_Read, Streams)) return;
            Names_Read.push_back(std::move(N));
        }
        ++S.Num_MvsEI_Report_Names;
        S.c_MvsEI_Report_Name(S.Num_MvsEI_Report_Names) = c_Name;
    }
}

// An input data file larger than the tables can hold, or with a line longer
// than the reader can use, is refused before it is read: no run reads for
// ever or holds an endless line in memory.
void Check_Input_File_Bounds() {
    const std::int64_t i_Size = Files.Input.Size();
    if (i_Size > Max_Input_File_Bytes) {
        Raise_Run_Error(Message_Route::Both_Report_First, Run_Message::Input_File_Too_Large,
                        {std::to_string(i_Size), std::to_string(Max_Input_File_Bytes)});
        return;
    }
    std::string c_Line;
    while (true) {
        const Read_Status i_Status = Files.Input.Read_Line(c_Line);
        if (i_Status == Read_Status::Too_Long) {
            Raise_Run_Error(Message_Route::Both_Report_First, Run_Message::Input_Line_Too_Long,
                            {fn_Format_Integer(Files.Input.Lines_Read(), 0),
                             std::to_string(Max_Text_Line_Length)});
            return;
        }
        if (i_Status != Read_Status::Ok) break;
    }
    Files.Input.Rewind();
}

// The block of a failed output file goes to the standard error stream and
// to the run files that still work. It becomes the run's error unless the
// run has stopped on another one already.
void Report_Failed_Output(const Output_Channel& C) {
    const std::string c_Reason = fn_System_Error_Text(C.p_File->Failure_Error());
    const std::initializer_list<std::string_view> values = {C.c_Kind, C.c_Path, c_Reason};
    Write_Message(Message_Route::Standard_Error, Run_Message::Run_File_Not_Written, values);
    if (Files.Message.Is_Open() && !Files.Message.Failed()) {
        Write_Message(Message_Route::Message, Run_Message::Run_File_Not_Written, values);
    }
    if (Files.Report.Is_Open() && !Files.Report.Failed()) {
        Write_Message(Message_Route::Report, Run_Message::Run_File_Not_Written, values);
    }
    if (S.IERR == 0) Log_Runtime_Error(Run_Message::Run_File_Not_Written.i_Stop_Code - 200);
}

// Takes the run lock of the folder. A run of the same folder that is still
// going is waited for (its outputs are this run's, and it may be writing
// them), once the run has said so on the standard error stream; a lock that
// the host holds lets the run go on at once; a holder that cannot be told
// apart from the host refuses the run.
void Take_Run_Lock() {
    int fd = fn_Open_Run_Lock(std::string(Names_File));
    if (fd < 0) return;
    for (int i_Look = 1;; ++i_Look) {
        const Run_Lock_Look L = fn_Look_At_Run_Lock(fd);
        switch (L.Holder) {
            case Run_Lock_Holder::None:
                if (L.b_Locked) {
                    Files.fd_Run_Lock = fd;
                } else {
                    Release_Run_Lock(fd);
                }
                return;
            case Run_Lock_Holder::Host: Release_Run_Lock(fd); return;
            case Run_Lock_Holder::Unknown:
                Release_Run_Lock(fd);
                Raise_Run_Error(Message_Route::Both, Run_Message::Run_Lock_Holder_Unknown,
                                {fn_Run_Lock_Doubt_Text(L.Doubt)});
                return;
            case Run_Lock_Holder::Other:
                if (i_Look == 1) {
                    const std::string c_Process =
                        L.i_Process > 0 ? " (process " + std::to_string(L.i_Process) + ")" : std::string();
                    Write_To_Standard_Error("Waiting for another run of this folder" + c_Process +
                                            " to end: it holds the lock of NAMES.DAT.\n");
                }
                Pause_After_Look(i_Look);
                break;
        }
    }
}
}  // namespace

void Run_File_Setup() {
    Take_Run_Lock();
    if (S.IERR > 0) return;
    Read_Names_File();
    if (S.IERR > 0) return;
    const std::array<Named_File, 6> Run_Files = fn_Files_Of_The_Run();
    if (!fn_Run_Files_Distinct(Run_Files) || !fn_Outputs_Writable(Run_Files)) return;
    Open_Outputs_Unchanged();
    if (S.IERR > 0) return;
    const Host_Stream_Files Streams = fn_Host_Stream_Files();
    // The list is read before any output is changed: a run refused for its
    // list leaves every file as it was.
    Read_MvsEI_Report_Names(Run_Files, Streams);
    if (S.IERR > 0) {
        Abandon_Outputs();
        return;
    }
    Open_Input_And_Start_Outputs(Streams);
    if (S.IERR > 0) return;
    if (Files.Input.Size() == 0) {
        Raise_Run_Error(Message_Route::Message, Run_Message::Empty_Input_File);
        return;
    }
    Check_Input_File_Bounds();
}

bool fn_Run_Files_Written(bool b_Flush) {
    bool b_All_Written = true;
    for (const Output_Channel& C : fn_Output_Channels()) {
        if (b_Flush && C.p_File->Is_Open()) C.p_File->Flush();
        if (!C.p_File->Failed()) continue;
        b_All_Written = false;
        if (!Files.b_Failure_Reported) {
            Files.b_Failure_Reported = true;
            Report_Failed_Output(C);
        }
    }
    return b_All_Written;
}
