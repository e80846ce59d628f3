// The sections of the earlier layouts, read by the current sections reader
// under the rules of these layouts: no shear-capacity lines, their own
// concrete reader, and their own report of a section out of sequence.
#include "input_legacy/earlier_section_reader.h"

#include "base/analysis_state.h"
#include "base/messages/legacy_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/messages/section_reader_messages.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "input/section_reader.h"
#include "input/section_subreaders.h"
#include "input/value_reader.h"

#include <limits>
#include <string>

namespace {
constexpr int i_Unread = std::numeric_limits<int>::min();

std::string fn_Int_Text(int i) { return fn_Format_Integer(i, 0); }

// A real in the scientific form of the message blocks, without leading blanks.
std::string fn_Real_Text(double x) {
    std::string c = fn_Format_Scientific(x, 12, 4);
    const std::size_t i = c.find_first_not_of(' ');
    return i == std::string::npos ? c : c.substr(i);
}

void Raise_Earlier_Out_Of_Order(int i_Expected, int i_Found) {
    Raise_Run_Error(Message_Route::Report, Legacy_Message::Section_Out_Of_Order,
                    {fn_Int_Text(i_Expected), fn_Int_Text(i_Found)});
}

constexpr Section_Layout_Rules Layout2_Sections = {false, Read_Concrete_Data_Earlier, true,
                                                   Raise_Earlier_Out_Of_Order};
constexpr Section_Layout_Rules Layout1_Sections = {false, Read_Concrete_Data_Earlier, false,
                                                   Raise_Earlier_Out_Of_Order};

// The stress-strain points: a point number, the strain and the stress; a
// number out of sequence is refused once its values are stored.
void Read_Concrete_Curve(Section_Data& D) {
    D.b_User_Conc_Curve = true;
    int i_Count = i_Unread;
    Read_Section_Values({&i_Count}, {"the number of points of the concrete stress-strain curve"});
    if (S.IERR > 0) return;
    if (!fn_Count_Accepted(i_Count, 0, Max_Conc_Curve_Points, "points of the concrete stress-strain curve")) return;
    D.Num_Conc_Points = i_Count;
    for (int j = 1; j <= D.Num_Conc_Points; ++j) {
        int i_Point = i_Unread;
        Read_Section_Values({&i_Point, &D.rd_Conc_Strain(j), &D.rd_Conc_Stress(j)},
                            {"the point number of the concrete stress-strain curve",
                             "the strain of the concrete stress-strain curve",
                             "the stress of the concrete stress-strain curve"});
        if (S.IERR > 0) return;
        if (i_Point != j) {
            Raise_Run_Error(Message_Route::Report, Legacy_Message::Conc_Curve_Sequence,
                            {fn_Int_Text(j), fn_Int_Text(i_Point)});
            return;
        }
    }
}
}  // namespace

void Read_Sections_Layout2() { Read_Sections_By(Layout2_Sections); }

void Read_Sections_Layout1() { Read_Sections_By(Layout1_Sections); }

void Read_Concrete_Data_Earlier() {
    const int s = S.i_Section;
    Section_Data& D = S.Section(s);
    Files.Message.Line("Reading concrete property data for Section " + fn_Int_Text(s));

    // f'c scales every stress of the concrete model.
    Read_Section_Values({&D.rd_Fc}, {"the compressive strength of concrete f'c"});
    if (S.IERR > 0) return;
    if (D.rd_Fc <= 0.0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Concrete_Strength,
                        {fn_Int_Text(s), fn_Format_Integer(fn_Input_Line_Number(), 0),
                         fn_Real_Text(D.rd_Fc)});
        return;
    }
    Read_Section_Values({&D.rd_Aggregate_Size}, {"the maximum aggregate size"});
    if (S.IERR > 0) return;
    if (fn_SI_Input()) D.rd_Aggregate_Size /= rd_mm_Per_m;

    std::string c_Line;
    if (!Read_Keyword_Line(c_Line)) return;
    if (c_Line == "Use default concrete tensile strength") {
        D.b_Default_Ft = true;
    } else if (c_Line == "Override concrete tensile strength") {
        D.b_Default_Ft = false;
        Read_Section_Values({&D.rd_Ft}, {"the tensile strength of concrete"});
        if (S.IERR > 0) return;
    } else {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Option_Unrecognized,
                        {"concrete tensile strength option"});
        return;
    }

    if (!Read_Keyword_Line(c_Line)) return;
    if (c_Line == "Input stress-strain curve for concrete") {
        Read_Concrete_Curve(D);
    } else if (c_Line == "Use internal stress-strain curve for concrete") {
        D.b_User_Conc_Curve = false;
    } else {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Conc_Curve_Option);
    }
}
