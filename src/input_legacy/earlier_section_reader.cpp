// The sections of the earlier layouts, read by the current sections reader
// under the rules of these layouts: no shear-capacity lines, their own
// concrete reader, and their own report of a section out of sequence.
#include "input_legacy/earlier_section_reader.h"

#include "base/analysis_state.h"
#include "base/messages/legacy_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "input/section_reader.h"
#include "input/section_subreaders.h"
#include "input/value_reader.h"

#include <limits>
#include <string>

namespace {
constexpr int i_Unread = std::numeric_limits<int>::min();

std::string fn_Int_Text(int i) { return fn_Format_Integer(i, 0); }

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
    Section_Data& D = S.Section(S.i_Section);
    std::string c_Line;
    if (!fn_Read_Concrete_Strengths(D, c_Line)) {
        if (S.IERR == 0) {
            Raise_Run_Error(Message_Route::Report, Legacy_Message::Option_Unrecognized,
                            {"concrete tensile strength option"});
        }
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
