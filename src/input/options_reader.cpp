// The OPTIONS section: one keyword line per option, compared whole with the
// option lines of the table below; some options take one value line. Lines
// that name no option are passed over. The values with a valid range are
// tested as they are read; the options a run cannot do without are tested
// at "END OPTIONS".
#include "input/options_reader.h"

#include "base/analysis_state.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "input/input_reader.h"
#include "input/value_reader.h"

#include <array>
#include <string>
#include <string_view>

// The tolerance is tested in the unit system of the run: inches or metres.
void Test_Convergence_Tolerance() {
    const double x = S.ConvergenceTolerance;
    if (S.IUNITS == i_USCS) {
        if (x < rd_Min_Tolerance_US) {
            Raise_Run_Error(Message_Route::Both, Input_Message::Tolerance_Too_Small_US);
            return;
        }
        if (x > rd_Max_Tolerance_US) {
            Raise_Run_Error(Message_Route::Both, Input_Message::Tolerance_Too_Large_US);
            return;
        }
    }
    if (S.IUNITS == i_SI) {
        if (x < rd_Min_Tolerance_SI) {
            Raise_Run_Error(Message_Route::Both, Input_Message::Tolerance_Too_Small_SI);
            return;
        }
        if (x > rd_Max_Tolerance_SI) {
            Raise_Run_Error(Message_Route::Both, Input_Message::Tolerance_Too_Large_SI);
            return;
        }
    }
}

void Test_Pile_Increments() {
    if (S.NumberPileIncrements < Min_Pile_Increments) {
        Raise_Run_Error(Message_Route::Both, Input_Message::Too_Few_Increments);
        return;
    }
    if (S.NumberPileIncrements > Max_Pile_Increments) {
        Raise_Run_Error(Message_Route::Both, Input_Message::Too_Many_Increments);
    }
}

int fn_Interaction_Code_Of(std::string c_Code) {
    constexpr std::size_t Interaction_Code_Length = 11;  // characters of the interaction code compared
    if (c_Code.size() > Interaction_Code_Length) c_Code.resize(Interaction_Code_Length);
    while (!c_Code.empty() && c_Code.back() == ' ') c_Code.pop_back();
    if (c_Code == "AASHTO") return i_Interaction_AASHTO;
    if (c_Code == "ACI318") return i_Interaction_ACI318;
    if (c_Code == "Eurocode2") return i_Interaction_Eurocode2;
    return 0;
}

void Set_PrintPYCurves(bool b) {
    S.i_PrintPYCurves = b ? 1 : 0;
    S.b_PrintPYCurves = b;
}

namespace {
constexpr std::string_view c_End_Options = "END OPTIONS";

// What one OPTIONS section leaves to be tested at its end.
struct Options_Pass {
    bool b_Tolerance_Untested = false;  // tolerance given while no unit system was known
};

void Read_Number_Of_Cycles(Options_Pass&) {
    S.b_Cyclic = true;
    Read_Values({&S.rd_Num_Cycles});
}

void Read_Pile_Increments(Options_Pass&) {
    if (!Read_Values({&S.NumberPileIncrements})) return;
    Test_Pile_Increments();
}

void Read_Iterations_Limit(Options_Pass&) {
    if (!Read_Values({&S.IterationsLimit})) return;
    const std::string c_Value = fn_Format_Integer(S.IterationsLimit, 0);
    if (S.IterationsLimit < Min_Iterations_Limit) {
        Raise_Run_Error(Message_Route::Report, Input_Message::Iterations_Below_Limit, {c_Value});
        return;
    }
    if (S.IterationsLimit > Max_Iterations_Limit) {
        Raise_Run_Error(Message_Route::Report, Input_Message::Iterations_Above_Limit, {c_Value});
    }
}

void Read_Deflection_Limit(Options_Pass&) {
    if (!Read_Values({&S.MaxDeflectionLimit})) return;
    if (S.MaxDeflectionLimit <= 0.0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Deflection_Limit_Not_Positive);
    }
}

// Tested at once when the unit system is known, else at the end of the section.
void Read_Convergence_Tolerance(Options_Pass& P) {
    if (!Read_Values({&S.ConvergenceTolerance})) return;
    P.b_Tolerance_Untested = S.IUNITS != i_USCS && S.IUNITS != i_SI;
    if (!P.b_Tolerance_Untested) Test_Convergence_Tolerance();
}

void Read_Print_Increment(Options_Pass&) {
    S.b_PrintSummaryOnly = false;
    S.b_PrintAll = true;
    Read_Values({&S.i_Print_Increment});
}

// The code text is compared whole (case counts, trailing blanks do not); an
// unknown code is an unrecognized input line, shown as the option line.
void Read_Interaction_Code(Options_Pass&) {
    S.b_ComputeInteraction = true;
    std::string c_Code;
    if (!Read_Values({&c_Code})) return;
    const int i_Code = fn_Interaction_Code_Of(c_Code);
    if (i_Code != 0) {
        S.i_Interaction_Code = i_Code;
    } else {
        Write_Message(Message_Route::Report, Input_Message::Interaction_Code_Unknown);
        Raise_Unrecognized_Line("ComputeInteraction YES");
    }
}

struct Option_Row {
    std::string_view c_Line;
    void (*fn_Apply)(Options_Pass&);
};

// The option lines in the order they are compared.
constexpr std::array<Option_Row, 38> Option_Rows = {{
    {"Units USCS", [](Options_Pass&) { S.IUNITS = i_USCS; }},
    {"Units SI", [](Options_Pass&) { S.IUNITS = i_SI; }},
    {"UseLRFD YES", [](Options_Pass&) { S.b_UseLRFD = true; }},
    {"UseLRFD NO", [](Options_Pass&) { S.b_UseLRFD = false; }},
    {"ComputeEIOnly YES", [](Options_Pass&) { S.i_Analysis_Type = i_EI_Only; }},
    {"ComputeEIOnly NO", [](Options_Pass&) { S.i_Analysis_Type = i_EI_And_Lateral; }},
    {"Loading STATIC", [](Options_Pass&) { S.b_Cyclic = false; }},
    {"Loading CYCLIC", Read_Number_Of_Cycles},
    {"UsePYModifiers YES", [](Options_Pass&) { S.b_UsePYModifiers = true; S.Num_PY_Modifier_Points = 1; }},
    {"UsePYModifiers NO", [](Options_Pass&) { S.b_UsePYModifiers = false; S.Num_PY_Modifier_Points = 0; }},
    {"UseTipShear YES", [](Options_Pass&) { S.b_UseTipShear = true; }},
    {"UseTipShear NO", [](Options_Pass&) { S.b_UseTipShear = false; }},
    {"UseDistributedLoading ONE",
     [](Options_Pass&) { S.b_UseDistributedLoading_ONE = true; S.b_UseDistributedLoading_ALL = false; }},
    {"UseDistributedLoading ALL",
     [](Options_Pass&) { S.b_UseDistributedLoading_ONE = false; S.b_UseDistributedLoading_ALL = true; }},
    {"UseDistributedLoading NO",
     [](Options_Pass&) { S.b_UseDistributedLoading_ONE = false; S.b_UseDistributedLoading_ALL = false; }},
    {"UseSoilMovement ONE", [](Options_Pass&) { S.b_UseSoilMovement_ONE = true; S.b_UseSoilMovement_ALL = false; }},
    {"UseSoilMovement ALL", [](Options_Pass&) { S.b_UseSoilMovement_ONE = false; S.b_UseSoilMovement_ALL = true; }},
    {"UseSoilMovement NO", [](Options_Pass&) { S.b_UseSoilMovement_ONE = false; S.b_UseSoilMovement_ALL = false; }},
    {"ComputeKmatrix YES", [](Options_Pass&) { S.b_ComputeKmatrix = true; }},
    {"ComputeKmatrix NO", [](Options_Pass&) { S.b_ComputeKmatrix = false; }},
    {"ComputePushover YES", [](Options_Pass&) { S.b_ComputePushover = true; }},
    {"ComputePushover NO", [](Options_Pass&) { S.b_ComputePushover = false; }},
    {"ComputePileBuckling YES", [](Options_Pass&) { S.b_ComputePileBuckling = true; }},
    {"ComputePileBuckling NO", [](Options_Pass&) { S.b_ComputePileBuckling = false; }},
    {"NumberPileIncrements", Read_Pile_Increments},
    {"IterationsLimit", Read_Iterations_Limit},
    {"MaxDeflectionLimit", Read_Deflection_Limit},
    {"ConvergenceTolerance", Read_Convergence_Tolerance},
    {"PrintPYCurves YES", [](Options_Pass&) { Set_PrintPYCurves(true); }},
    {"PrintPYCurves NO", [](Options_Pass&) { Set_PrintPYCurves(false); }},
    {"PrintSummaryOnly YES", [](Options_Pass&) { S.b_PrintSummaryOnly = true; S.b_PrintAll = false; }},
    {"PrintSummaryOnly NO", Read_Print_Increment},
    {"PrintNarrowReport YES", [](Options_Pass&) { S.b_NarrowReport = true; }},
    {"PrintNarrowReport NO", [](Options_Pass&) { S.b_NarrowReport = false; }},
    {"ComputeShearCapacity YES", [](Options_Pass&) { S.b_ComputeShearCapacity = true; }},
    {"ComputeShearCapacity NO", [](Options_Pass&) { S.b_ComputeShearCapacity = false; }},
    {"ComputeInteraction YES", Read_Interaction_Code},
    {"ComputeInteraction NO", [](Options_Pass&) { S.b_ComputeInteraction = false; }},
}};

// A run starts from a cleared state, so an option that the file does not
// give is 0: no unit system, no mesh, no iterations. The unit system is
// needed by every run; the mesh and iteration limits by every run with
// pile-head load cases (their given values are never 0: the ranges above
// exclude it).
void Check_Options_Complete(const Options_Pass& P) {
    const std::string c_Line_Number = fn_Format_Integer(fn_Input_Line_Number(), 0);
    if (S.IUNITS != i_USCS && S.IUNITS != i_SI) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Units_Not_Given, {c_Line_Number});
        return;
    }
    if (P.b_Tolerance_Untested) {
        Test_Convergence_Tolerance();
        if (S.IERR > 0) return;
    }
    if (S.i_Analysis_Type == i_EI_Only) return;

    struct Required_Option {
        std::string_view c_Name;
        bool b_Given;
    };
    const Required_Option Required[] = {
        {"NumberPileIncrements", S.NumberPileIncrements != 0},
        {"IterationsLimit", S.IterationsLimit != 0},
        {"MaxDeflectionLimit", S.MaxDeflectionLimit != 0.0},
        {"ConvergenceTolerance", S.ConvergenceTolerance != 0.0},
    };
    for (const Required_Option& R : Required) {
        if (R.b_Given) continue;
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Option_Not_Given,
                        {R.c_Name, c_Line_Number, R.c_Name});
        return;
    }
}
}  // namespace

void Read_Options() {
    Files.Message.Line("Reading analysis options");
    Options_Pass P;
    std::string c_Line;
    while (true) {
        if (Files.Input.At_End()) {
            Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::No_End_Options_Line,
                            {fn_Format_Integer(fn_Input_Line_Number(), 0)});
            return;
        }
        if (!Read_Keyword_Line(c_Line)) return;
        if (c_Line == c_End_Options) {
            Check_Options_Complete(P);
            if (S.IERR > 0) return;
            S.b_Options_Read = true;
            return;
        }
        for (const Option_Row& R : Option_Rows) {
            if (R.c_Line != c_Line) continue;
            R.fn_Apply(P);
            break;
        }
        if (S.IERR > 0) return;
    }
}
