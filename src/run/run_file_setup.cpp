// The files of a run: NAMES.DAT, the four run files, the names of the
// moment-against-curvature report files, and the test for an empty input
// data file.
#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/run_messages.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "run/run_road.h"

#include <array>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
constexpr std::string_view Names_File = "NAMES.DAT";
constexpr std::string_view MvsEI_Names_File = "M_vs_EI_report_names.txt";

std::string_view fn_Trim_Right(std::string_view v) {
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    return v;
}

struct Run_File_Name {
    Text<Path_Length>* p_Name;
    Message_Key id_Unreadable;
    Message_Key id_Too_Long;
    Message_Key id_Blank;
    std::string_view c_Kind;  // how the messages name the file
};

std::array<Run_File_Name, 4> fn_Run_File_Names() {
    return {{
        {&S.c_Input_File_Name, Run_Message::Input_Name_Unreadable, Run_Message::Input_Name_Too_Long,
         Run_Message::Input_Name_Blank, "input data file"},
        {&S.c_Report_File_Name, Run_Message::Report_Name_Unreadable, Run_Message::Report_Name_Too_Long,
         Run_Message::Report_Name_Blank, "output report file"},
        {&S.c_Plot_File_Name, Run_Message::Plot_Name_Unreadable, Run_Message::Plot_Name_Too_Long,
         Run_Message::Plot_Name_Blank, "plot output file"},
        {&S.c_Run_Message_File_Name, Run_Message::Message_Name_Unreadable, Run_Message::Message_Name_Too_Long,
         Run_Message::Message_Name_Blank, "runtime message file"},
    }};
}

// Lines 1 to 4 of NAMES.DAT. A missing line leaves its name blank.
void Read_Names_File() {
    Text_In F;
    if (!F.Open(std::string(Names_File))) {
        Raise_Run_Error(Message_Route::Both, Run_Message::Names_File_Unreadable);
        return;
    }
    std::string c_Line;
    for (const Run_File_Name& N : fn_Run_File_Names()) {
        const Read_Status i_Status = F.Read_Line(c_Line);
        if (i_Status == Read_Status::End_Of_File) break;
        if (i_Status == Read_Status::Error) {
            Raise_Run_Error(Message_Route::Both, N.id_Unreadable);
            return;
        }
        const std::string_view c_Name = fn_Trim_Right(c_Line);
        // A longer path would be cut into the name of some other file.
        if (c_Name.size() > static_cast<std::size_t>(Path_Length)) {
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

bool fn_Same_File(std::string_view a, std::string_view b) {
    std::error_code ec1;
    std::error_code ec2;
    const auto p_a = std::filesystem::weakly_canonical(std::filesystem::absolute(std::filesystem::path(a), ec1), ec1);
    const auto p_b = std::filesystem::weakly_canonical(std::filesystem::absolute(std::filesystem::path(b), ec2), ec2);
    if (ec1 || ec2) return a == b;
    return p_a.lexically_normal() == p_b.lexically_normal();
}

// Two run files of one name would overwrite each other (or the input data
// file), so such a set of names is refused before anything is opened.
bool fn_Run_File_Names_Distinct() {
    const std::array<Run_File_Name, 4> N = fn_Run_File_Names();
    for (std::size_t i = 0; i < N.size(); ++i) {
        for (std::size_t j = i + 1; j < N.size(); ++j) {
            if (fn_Same_File(N[i].p_Name->Trimmed(), N[j].p_Name->Trimmed())) {
                Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Names_Clash,
                                {N[i].c_Kind, N[j].c_Kind, N[i].p_Name->Trimmed()});
                return false;
            }
        }
    }
    return true;
}

void Open_Run_Files() {
    const std::array<Run_File_Name, 4> N = fn_Run_File_Names();
    const char c_Decimal = S.c_Decimal_Mode == "COMMA" ? ',' : '.';
    auto refuse = [](const Run_File_Name& R) {
        Raise_Run_Error(Message_Route::Both, Run_Message::Run_File_Not_Opened, {R.c_Kind, R.p_Name->Trimmed()});
    };
    if (!Files.Input.Open(std::string(S.c_Input_File_Name.Trimmed()))) return refuse(N[0]);
    if (!Files.Report.Open(std::string(S.c_Report_File_Name.Trimmed()), c_Decimal)) return refuse(N[1]);
    if (!Files.Plot.Open(std::string(S.c_Plot_File_Name.Trimmed()), '.')) return refuse(N[2]);
    if (!Files.Message.Open(std::string(S.c_Run_Message_File_Name.Trimmed()), c_Decimal)) return refuse(N[3]);
}

// The names of the moment-against-curvature report files, one per line.
void Read_MvsEI_Report_Names() {
    Text_In F;
    if (!F.Open(std::string(MvsEI_Names_File))) {
        Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Names_Not_Opened);
        return;
    }
    S.Num_MvsEI_Report_Names = 0;
    std::string c_Line;
    while (!F.At_End()) {
        if (S.Num_MvsEI_Report_Names == Max_MvsEI_Report_Names) {
            Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Names_Too_Many,
                            {fn_Format_Integer(Max_MvsEI_Report_Names, 0)});
            return;
        }
        if (F.Read_Line(c_Line) != Read_Status::Ok) break;
        const std::string_view c_Name = fn_Trim_Right(c_Line);
        if (c_Name.size() > static_cast<std::size_t>(Path_Length)) {
            Raise_Run_Error(Message_Route::Both, Run_Message::MvsEI_Name_Too_Long,
                            {fn_Format_Integer(S.Num_MvsEI_Report_Names + 1, 0)});
            return;
        }
        ++S.Num_MvsEI_Report_Names;
        S.c_MvsEI_Report_Name(S.Num_MvsEI_Report_Names) = c_Name;
    }
}
}  // namespace

void Run_File_Setup() {
    Read_Names_File();
    if (S.IERR > 0) return;
    if (!fn_Run_File_Names_Distinct()) return;
    Open_Run_Files();
    if (S.IERR > 0) return;
    Read_MvsEI_Report_Names();
    if (S.IERR > 0) return;
    if (Files.Input.Size() == 0) {
        Raise_Run_Error(Message_Route::Message, Run_Message::Empty_Input_File);
        return;
    }
}
