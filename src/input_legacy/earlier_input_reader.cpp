// The keyword loops of the earlier layouts. Each keyword line is compared
// whole (case and leading blanks count, trailing blanks do not) with the
// keywords in the order of its layout's table; the first match reads its
// section. The sections that are the same in every layout are read by the
// current reader's routines. Values are stored as read; a count is refused
// only where it would run past the table it fills.
#include "input_legacy/earlier_input_reader.h"

#include "base/analysis_state.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/legacy_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "input/input_reader.h"
#include "input/small_sections_reader.h"
#include "input/thrust_levels.h"
#include "input/value_reader.h"
#include "input_legacy/earlier_section_reader.h"
#include "input_legacy/earlier_soil_layer_reader.h"
#include "input_legacy/fixed_options_reader.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace {
constexpr std::string_view c_End = "END";

std::string fn_Int_Text(int i) { return fn_Format_Integer(i, 0); }
std::string fn_Line_Number_Text() { return fn_Int_Text(fn_Input_Line_Number()); }

struct Keyword_Row {
    std::string_view c_Keyword;
    void (*fn_Read)();
};

// The keyword lines of layout 2, in the order they are compared.
constexpr std::array<Keyword_Row, 17> Layout2_Rows = {{
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options_Layout2},
    {"SECTIONS", Read_Sections_Layout2},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers_Layout2},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_Loading_Earlier},
    {"SOIL MOVEMENTS", Read_Soil_Movements_Earlier},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths_Layout2},
    {"FOUNDATION STIFFNESS", Read_Kmatrix_Data_Layout2},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data_Layout2},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data_Layout2},
}};

// The keyword lines of layout 1: no stiffness, push-over or buckling data.
constexpr std::array<Keyword_Row, 14> Layout1_Rows = {{
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options_Layout1},
    {"SECTIONS", Read_Sections_Layout1},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers_Layout1},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_Loading_Earlier},
    {"SOIL MOVEMENTS", Read_Soil_Movements_Earlier},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths_Layout1},
}};

void Read_Keyword_Sections(std::span<const Keyword_Row> rows) {
    Files.Message.Line("Input of data begun");
    Files.Message.End_Line();
    std::string c_Line;
    while (true) {
        if (!Read_Keyword_Line(c_Line)) return;
        const Keyword_Row* p_Row = nullptr;
        for (const Keyword_Row& R : rows) {
            if (R.c_Keyword == c_Line) {
                p_Row = &R;
                break;
            }
        }
        if (p_Row == nullptr) {
            if (c_Line == c_End) {
                Build_Thrust_Levels();
                return;
            }
            Raise_Unrecognized_Line(c_Line);
            return;
        }
        p_Row->fn_Read();
        if (S.IERR > 0) return;
    }
}
}  // namespace

void Read_Input_Data_Layout2() { Read_Keyword_Sections(Layout2_Rows); }

void Read_Input_Data_Layout1() { Read_Keyword_Sections(Layout1_Rows); }

void Read_Loading_Earlier() {
    Files.Message.Line("Reading pile head loading data");
    int n = S.Num_Load_Cases;
    if (!Read_Values({&n})) return;
    // A count of 0 or less reads no case; the length-study flags and the
    // result tables hold Max_Load_Cases cases.
    if (n > Max_Load_Cases) {
        Raise_Run_Error(Message_Route::Both_Report_First, Legacy_Message::Load_Case_Count,
                        {fn_Int_Text(n), fn_Line_Number_Text(), fn_Int_Text(Max_Load_Cases)});
        return;
    }
    S.Num_Load_Cases = n;
    // The load type is kept as given.
    for (int g = 1; g <= n; ++g) {
        if (!fn_Read_Load_Case_Line(g)) return;
    }

    // The one distributed-load profile: its count line is always there. A
    // count of 0 or less clears points 1 and 2; depths are kept as given.
    int m = S.Num_Dist_Load_Points(0);
    if (!Read_Values({&m})) return;
    if (m > Max_Dist_Load_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Legacy_Message::Dist_Load_Point_Count,
                        {fn_Int_Text(m), fn_Line_Number_Text(), fn_Int_Text(Max_Dist_Load_Points)});
        return;
    }
    S.Num_Dist_Load_Points(0) = m;
    if (m < 1) {
        S.X_Dist_Load_bph(0).Fill(1, 2, 0.0);
        S.rd_Dist_Load(0).Fill(1, 2, 0.0);
        return;
    }
    for (int j = 1; j <= m; ++j) {
        int i_Point_Number = 0;
        if (!Read_Values({&i_Point_Number, &S.X_Dist_Load_bph(0)(j), &S.rd_Dist_Load(0)(j)})) return;
    }
}

void Read_Soil_Movements_Earlier() {
    if (!S.b_UseSoilMovement_ONE) return;
    Files.Message.Line("Reading soil movement data");
    Read_Soil_Movement_Profile(0);
}

void Read_PY_Output_Depths_Layout2() {
    S.rd_PY_Output_Y.Fill(0.0);
    S.Num_PY_Output_Y.Fill(0);
    if (S.i_PrintPYCurves > 0) {
        Files.Message.Line("Reading p-y output depths and optional y-values data");
        Read_PY_Output_Depth_List();
        if (S.IERR > 0) return;
    }
    Sort_PY_Output_Depths();
    Remove_Repeated_PY_Output_Depths();
}

void Read_PY_Output_Depths_Layout1() {
    if (S.i_PrintPYCurves <= 0) return;
    Files.Message.Line("Reading p-y output depths data");
    Read_PY_Output_Depth_List();
}

void Read_Kmatrix_Data_Layout2() {
    if (S.b_ComputeKmatrix) Read_Foundation_Stiffness_Lines(false);
}

// The count is kept as given; only a list of deflections longer than its
// table is refused.
void Read_Pushover_Data_Layout2() {
    if (S.b_ComputePushover) Read_Pushover_Lines(false);
}

void Read_Buckling_Data_Layout2() {
    if (S.b_ComputePileBuckling) Read_Buckling_Lines(false);
}

void Check_LRFD_Combination(int i) {
    double rd_Sum = 0.0;
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) rd_Sum += S.rd_Load_Factor(t, i);
    const std::string c_Combination = fn_Int_Text(i);
    if (rd_Sum <= 0.0) {
        Raise_Run_Error(Message_Route::Report, Input_Message::LRFD_Factors_All_Zero, {c_Combination});
        return;
    }
    if (S.rd_Phi_Flexure(i) <= 0.0) {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Flexure_Factor_Not_Positive, {c_Combination});
    }
}
