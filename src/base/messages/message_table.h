// Message blocks of the run. Every fatal message the engine writes lives in a
// message table of src/base/messages, keyed by its stop code and a variant number, with
// its US customary and SI texts. The routine that finds a problem names the
// message and hands over the values it states; it does not compose the text.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Stop code (100 + N for Input Data Error No. N, 200 + N for Runtime Error
// No. N) and the variant of its text (several causes may share one number).
struct Message_Key {
    int i_Stop_Code;
    int i_Variant = 0;
};

// One row of a message table. Lines are separated by '\n'; "{}" stands for a
// value handed over by the raiser, in order.
struct Message_Entry {
    Message_Key key;
    std::string_view c_US;
    std::string_view c_SI;  // empty: the same as the US text
};

// The message tables, one per group of raisers.
std::span<const Message_Entry> fn_Run_Messages();           // run control: files, names, defects
std::span<const Message_Entry> fn_Input_Reader_Messages();  // keyword reader, options, small sections
std::span<const Message_Entry> fn_Section_Reader_Messages();  // sections and their sub-readers
std::span<const Message_Entry> fn_Soil_Reader_Messages();   // soil layers
std::span<const Message_Entry> fn_Analysis_Messages();      // node model and finite-difference solver
std::span<const Message_Entry> fn_Section_Analysis_Messages();  // section analysis
std::span<const Message_Entry> fn_PY_Messages();            // soil properties, p-y curves, layering correction
std::span<const Message_Entry> fn_Report_Messages();        // report writers
std::span<const Message_Entry> fn_Iteration_Messages();     // load-case iteration and studies
std::span<const Message_Entry> fn_Echo_Messages();          // input echo and its cross-checks
std::span<const Message_Entry> fn_Properties_Echo_Messages();  // pile-properties and soil-layering echo
std::span<const Message_Entry> fn_Mphi_Messages();          // section set-up, moment-curvature analysis and its files
std::span<const Message_Entry> fn_Section_Report_Messages();  // section analysis driver and user bending curves
std::span<const Message_Entry> fn_Legacy_Reader_Messages();   // readers of the earlier input layouts

// The lines of the message for the unit system of the run, with each "{}"
// replaced in turn by the given values. An unknown key gives a line that
// names it (the table test keeps every raised key in a table).
std::string fn_Message_Text(Message_Key key, std::initializer_list<std::string_view> values = {});
bool fn_Message_Exists(Message_Key key);

// Where a block goes. "Both" writes the runtime message file first, "Both,
// report first" the output report file first.
enum class Message_Route { Report, Message, Both, Both_Report_First, Standard_Error };

void Write_Message(Message_Route route, Message_Key key, std::initializer_list<std::string_view> values = {});
// Writes the block, then logs its stop code with its diagnostic code text.
void Raise_Run_Error(Message_Route route, Message_Key key, std::initializer_list<std::string_view> values = {});
