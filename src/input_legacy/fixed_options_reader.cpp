// The fixed-order options of the earlier layouts. Every line has its place:
// a switch line is read whole and compared with its accepted texts (case and
// leading blanks count, trailing blanks do not); a value line is a leading
// word, ignored, and the value; the loading line is read in fixed columns.
// The range checks are those of the current OPTIONS reader, except the
// iterations limit, which these layouts report as Input Data Error 95.
#include "input_legacy/fixed_options_reader.h"

#include "base/analysis_state.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/legacy_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "input/options_reader.h"
#include "input/value_reader.h"

#include <string>
#include <string_view>

namespace {
constexpr std::size_t Shown_Line_Length = 256;   // characters of an offending line that are shown
constexpr std::size_t Loading_Type_Column = 8;   // columns 9 to 14 hold the loading type (0-based start)
constexpr std::size_t Loading_Type_Width = 6;
constexpr std::size_t Cycles_Column = 14;        // columns 15 to 20 hold the number of cycles
constexpr std::size_t Cycles_Width = 6;

std::string fn_Without_Trailing_Blanks(std::string c_Line) {
    while (!c_Line.empty() && c_Line.back() == ' ') c_Line.pop_back();
    return c_Line;
}

// Reads the next line whole, with its trailing blanks cut. False (IERR set)
// at the end of the file.
bool Read_Option_Line(std::string& c_Line) {
    if (!Read_Whole_Line(c_Line)) return false;
    c_Line = fn_Without_Trailing_Blanks(c_Line);
    return true;
}

// A line "<option> YES" or "<option> NO". On any other line the message of
// the line is raised and false returned.
bool Read_Switch_Line(std::string_view c_Option, Message_Key k_Failure, std::string_view c_Words, bool& b_Yes) {
    std::string c_Line;
    if (!Read_Option_Line(c_Line)) return false;
    const std::string c_Option_Text(c_Option);
    if (c_Line == c_Option_Text + " YES") {
        b_Yes = true;
        return true;
    }
    if (c_Line == c_Option_Text + " NO") {
        b_Yes = false;
        return true;
    }
    Raise_Run_Error(Message_Route::Report, k_Failure, {c_Words});
    return false;
}

// A value line with a leading word that is not used, so that
// "IterationsLimit 100" and "Iterations 100" are read alike.
bool Read_Named_Value(Value_Target target) {
    std::string c_Word;
    return Read_Values({&c_Word, target});
}

bool Read_Units_Line() {
    std::string c_Line;
    if (!Read_Whole_Line(c_Line)) return false;
    const std::string c_Units = fn_Without_Trailing_Blanks(c_Line);
    if (c_Units == "Units USCS") {
        S.IUNITS = i_USCS;
    } else if (c_Units == "Units SI") {
        S.IUNITS = i_SI;
    } else if (c_Units == "Units GENERAL") {
        S.IUNITS = i_General_Units;
    } else {
        c_Line.resize(Shown_Line_Length, ' ');
        Raise_Run_Error(Message_Route::Both_Report_First, Legacy_Message::Units_Unrecognized, {c_Line});
        return false;
    }
    return true;
}

// Columns 1 to 8 are not read; 9 to 14 hold CYCLIC or STATIC; 15 to 20 the
// number of cycles for either type, a blank field giving none.
bool Read_Loading_Line() {
    std::string c_Line;
    if (!Read_Whole_Line(c_Line)) return false;
    std::string c_Columns = c_Line;
    if (c_Columns.size() < Cycles_Column + Cycles_Width) c_Columns.resize(Cycles_Column + Cycles_Width, ' ');
    const std::string_view c_Type = std::string_view(c_Columns).substr(Loading_Type_Column, Loading_Type_Width);
    if (c_Type == "CYCLIC") {
        S.b_Cyclic = true;
    } else if (c_Type == "STATIC") {
        S.b_Cyclic = false;
    } else {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Option_Unrecognized_Bare, {"loading type option"});
        return false;
    }
    std::string_view c_Cycles = std::string_view(c_Columns).substr(Cycles_Column, Cycles_Width);
    while (!c_Cycles.empty() && c_Cycles.front() == ' ') c_Cycles.remove_prefix(1);
    while (!c_Cycles.empty() && c_Cycles.back() == ' ') c_Cycles.remove_suffix(1);
    if (c_Cycles.empty()) {
        S.rd_Num_Cycles = 0.0;
        return true;
    }
    if (!fn_Parse_Real_Text(c_Cycles, S.rd_Num_Cycles)) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Bad_Value,
                        {fn_Format_Integer(fn_Input_Line_Number(), 0), "a finite number", c_Line});
        return false;
    }
    return true;
}

bool Read_Iterations_Limit_Line() {
    if (!Read_Named_Value(&S.IterationsLimit)) return false;
    const std::string c_Value = fn_Format_Integer(S.IterationsLimit, 0);
    if (S.IterationsLimit < Min_Iterations_Limit) {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Iterations_Below_Limit, {c_Value});
        return false;
    }
    if (S.IterationsLimit > Max_Iterations_Limit) {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Iterations_Above_Limit, {c_Value});
        return false;
    }
    return true;
}

// Line 16 and, after "ComputeInteraction YES", line 16a: two words, the
// second naming the design code.
bool Read_Interaction_Lines() {
    std::string c_Line;
    if (!Read_Option_Line(c_Line)) return false;
    if (c_Line == "ComputeInteraction NO") {
        S.b_ComputeInteraction = false;
        return true;
    }
    if (c_Line != "ComputeInteraction YES") {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Option_Unrecognized_Bare,
                        {"compute interaction option"});
        return false;
    }
    S.b_ComputeInteraction = true;
    std::string c_First;
    std::string c_Code;
    if (!Read_Values({&c_First, &c_Code})) return false;
    const int i_Code = fn_Interaction_Code_Of(c_Code);
    if (i_Code == 0) {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Option_Unrecognized_Bare, {"interaction code option"});
        return false;
    }
    S.i_Interaction_Code = i_Code;
    return true;
}

// A closing switch of layout 2: only "<option> YES" sets it; any other line
// clears it without a message.
bool Read_Closing_Switch(std::string_view c_Yes_Line, bool& b_Switch) {
    std::string c_Line;
    if (!Read_Option_Line(c_Line)) return false;
    b_Switch = c_Line == c_Yes_Line;
    return true;
}

void Read_Fixed_Options(bool b_Layout2) {
    using Legacy_Message::Option_Unrecognized;
    Files.Message.Line("Reading analysis options");
    if (!Read_Units_Line()) return;
    if (!Read_Switch_Line("UseLRFD", Option_Unrecognized, "LRFD analysis option", S.b_UseLRFD)) return;
    if (!Read_Switch_Line("ComputeKmatrix", Option_Unrecognized, "compute pile-head stiffness matrix option",
                          S.b_ComputeKmatrix)) {
        return;
    }
    if (!Read_Switch_Line("UseTipShear", Option_Unrecognized, "tip shear option", S.b_UseTipShear)) return;
    if (!Read_Switch_Line("UseSoilMovement", Legacy_Message::Option_Unrecognized_Spaced, "soil movement option",
                          S.b_UseSoilMovement_ONE)) {
        return;
    }
    if (!Read_Switch_Line("UsePYModifiers", Option_Unrecognized, "use of p-y modifiers option",
                          S.b_UsePYModifiers)) {
        return;
    }
    S.Num_PY_Modifier_Points = S.b_UsePYModifiers ? 1 : 0;
    bool b_EI_Only = false;
    if (!Read_Switch_Line("ComputeEIOnly", Option_Unrecognized, "compute nonlinear EI only option", b_EI_Only)) {
        return;
    }
    S.i_Analysis_Type = b_EI_Only ? i_EI_Only : i_EI_And_Lateral;
    if (!Read_Loading_Line()) return;
    if (!Read_Iterations_Limit_Line()) return;
    if (!Read_Named_Value(&S.MaxDeflectionLimit)) return;
    if (!Read_Named_Value(&S.ConvergenceTolerance)) return;
    Test_Convergence_Tolerance();
    if (S.IERR > 0) return;
    if (!Read_Named_Value(&S.NumberPileIncrements)) return;
    Test_Pile_Increments();
    if (S.IERR > 0) return;
    if (!Read_Switch_Line("PrintSummaryOnly", Option_Unrecognized, "print summary only option",
                          S.b_PrintSummaryOnly)) {
        return;
    }
    S.b_PrintAll = !S.b_PrintSummaryOnly;
    if (!Read_Named_Value(&S.i_Print_Increment)) return;
    bool b_Print_PY = false;
    if (!Read_Switch_Line("PrintPYCurves", Option_Unrecognized, "p-y curve output depths option", b_Print_PY)) {
        return;
    }
    Set_PrintPYCurves(b_Print_PY);
    if (!Read_Interaction_Lines()) return;
    if (!b_Layout2) return;
    if (!Read_Closing_Switch("ComputePushover YES", S.b_ComputePushover)) return;
    Read_Closing_Switch("ComputePileBuckling YES", S.b_ComputePileBuckling);
}
}  // namespace

void Read_Options_Layout2() { Read_Fixed_Options(true); }

void Read_Options_Layout1() { Read_Fixed_Options(false); }
