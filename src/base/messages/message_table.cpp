// Lookup of message texts in the message tables and the writer of message
// blocks.
#include "base/messages/message_table.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/platform.h"
#include "base/run_errors.h"
#include "base/run_files.h"

#include <array>

namespace {
// Scans the tables in the listed order and returns the first row whose stop code and variant both
// match. A key present in two tables therefore resolves to the earlier table. Returns null when no
// row matches.
const Message_Entry* fn_Find_Entry(Message_Key key) {
    for (auto fn_Table : {fn_Run_Messages, fn_Input_Reader_Messages, fn_Section_Reader_Messages,
                          fn_Soil_Reader_Messages, fn_Analysis_Messages, fn_Section_Analysis_Messages,
                          fn_PY_Messages, fn_Report_Messages, fn_Iteration_Messages, fn_Echo_Messages,
                          fn_Properties_Echo_Messages, fn_Mphi_Messages,
                          fn_Section_Report_Messages, fn_Legacy_Reader_Messages}) {
        for (const Message_Entry& E : fn_Table()) {
            if (E.key.i_Stop_Code == key.i_Stop_Code && E.key.i_Variant == key.i_Variant) return &E;
        }
    }
    return nullptr;
}

template <class Emit>
void For_Each_Line(std::string_view c_Text, Emit emit) {
    std::size_t i_Start = 0;
    while (true) {
        const std::size_t i_End = c_Text.find('\n', i_Start);
        // With no newline left, the tail is the last line. Text ending in '\n' therefore gives one
        // final empty line: "A\nB\n" writes "A", "B" and "".
        if (i_End == std::string_view::npos) {
            emit(c_Text.substr(i_Start));
            return;
        }
        emit(c_Text.substr(i_Start, i_End - i_Start));
        i_Start = i_End + 1;
    }
}
}  // namespace

bool fn_Message_Exists(Message_Key key) { return fn_Find_Entry(key) != nullptr; }

std::string fn_Message_Text(Message_Key key, std::initializer_list<std::string_view> values) {
    const Message_Entry* E = fn_Find_Entry(key);
    if (E == nullptr) {
        return "**** Message " + fn_Format_Integer(key.i_Stop_Code, 0) + "." + fn_Format_Integer(key.i_Variant, 0) +
               " ****";
    }
    // The SI text is used only in SI runs, and only when the row has one; an empty c_SI falls back
    // to the US text.
    const std::string_view c_Form = (S.IUNITS == i_SI && !E->c_SI.empty()) ? E->c_SI : E->c_US;
    std::string c_Out;
    const std::string_view* p_Value = values.begin();
    for (std::size_t i = 0; i < c_Form.size(); ++i) {
        // Each "{}" takes the next value. Once the values run out, a "{}" writes nothing, and
        // values beyond the last "{}" are dropped. A '{' not followed by '}' is copied as is.
        if (c_Form[i] == '{' && i + 1 < c_Form.size() && c_Form[i + 1] == '}') {
            if (p_Value != values.end()) c_Out.append(*p_Value++);
            ++i;
        } else {
            c_Out.push_back(c_Form[i]);
        }
    }
    return c_Out;
}

void Write_Message(Message_Route route, Message_Key key, std::initializer_list<std::string_view> values) {
    // Values are substituted before the text is split, so a value holding '\n' also becomes
    // several lines.
    const std::string c_Text = fn_Message_Text(key, values);
    auto to_file = [&c_Text](Text_Out& F) {
        For_Each_Line(c_Text, [&F](std::string_view c_Line) { F.Line(c_Line); });
    };
    switch (route) {
        case Message_Route::Report: to_file(Files.Report); break;
        case Message_Route::Message: to_file(Files.Message); break;
        case Message_Route::Both:
            to_file(Files.Message);
            to_file(Files.Report);
            break;
        case Message_Route::Both_Report_First:
            to_file(Files.Report);
            to_file(Files.Message);
            break;
        // Standard error gets the whole block in one call, not split into lines, with one newline
        // added.
        case Message_Route::Standard_Error: Write_To_Standard_Error(c_Text + "\n"); break;
    }
}

void Raise_Run_Error(Message_Route route, Message_Key key, std::initializer_list<std::string_view> values) {
    Write_Message(route, key, values);
    const int i_Stop = key.i_Stop_Code;
    // Stop codes 201 to 299 log runtime code stop − 200, and 101 to 199 log input code stop − 100:
    // 253 gives runtime 53, and 176 gives input 76. Codes 0, 100, 200 and from 300 up log an empty
    // code text.
    if (i_Stop > 200 && i_Stop < 300) {
        Log_Run_Error(fn_Runtime_Error_Code(i_Stop - 200), i_Stop);
    } else if (i_Stop > 100 && i_Stop < 200) {
        Log_Run_Error(fn_Input_Error_Code(i_Stop - 100), i_Stop);
    } else {
        Log_Run_Error("", i_Stop);
    }
}
