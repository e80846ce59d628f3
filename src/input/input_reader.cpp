// The keyword loop of the input data file and the sections it reads itself:
// pile-head loads with their distributed-load profiles, soil movements, the
// depths of printed p-y curves and the control data of the stiffness,
// push-over and buckling studies. Sections come in any order; one read
// before OPTIONS is read as in US customary input, so SECTIONS, whose
// millimetres are scaled as they are read, may not stand before SI options.
#include "input/input_reader.h"

#include "base/analysis_state.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "input/options_reader.h"
#include "input/section_reader.h"
#include "input/small_sections_reader.h"
#include "input/soil_layer_reader.h"
#include "input/thrust_levels.h"
#include "input/value_reader.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

namespace {
constexpr int i_User_Pushover_Distribution = 2;      // push-over deflections listed one by one
constexpr std::size_t Shown_Line_Length = 256;       // an unrecognized line is shown padded to this width
constexpr double rd_Equal_Depth_Tolerance = 1.0e-6;  // printed p-y depths closer than this are one depth
constexpr int i_No_Length_Study_Flag = 1;            // LOADING flag that asks for no pile-length study

struct Keyword_Row {
    std::string_view c_Keyword;
    void (*fn_Read)();
    bool b_Scaled_While_Read;  // millimetre values are scaled to metres as they are read in SI input
    bool b_Takes_The_Units;    // its values are taken in the unit system in force when it is read
};

// The keyword lines in the order they are compared. A section read before
// OPTIONS is read as in US customary input; a section that reads only under
// a switch of the options then reads nothing, and its value lines reach this
// loop as unrecognized lines.
constexpr std::array<Keyword_Row, 17> Keyword_Rows = {{
    {"TITLE", Read_Title, false, false},
    {"OPTIONS", Read_Options, false, false},
    {"SECTIONS", Read_Sections, true, true},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads, false, false},
    {"SOIL LAYERS", Read_Soil_Layers, false, true},
    {"TIP SHEAR", Read_Tip_Shear, false, false},
    {"PILE BATTER AND SLOPE", Read_Pile_Batter_And_Slope, false, false},
    {"GROUPEFF", Read_Group_Effect_Factors, false, true},
    {"LRFD LOADS", Read_LRFD_Loads, false, false},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases, false, false},
    {"LOADING", Read_Loading, false, true},
    {"SOIL MOVEMENTS", Read_Soil_Movements, false, true},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors, false, true},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_PY_Output_Depths, false, true},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness, false, false},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data, false, true},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data, false, true},
}};

const Keyword_Row* fn_Keyword_Row(std::string_view c_Line) {
    for (const Keyword_Row& R : Keyword_Rows) {
        if (R.c_Keyword == c_Line) return &R;
    }
    return nullptr;
}

std::string fn_Line_Number_Text() { return fn_Format_Integer(fn_Input_Line_Number(), 0); }

}  // namespace

// ---------------------------------------------------------------------------
// LOADING

// Reads the count of distributed-load profile s (0 for all cases) and
// checks it against the capacity of the profile. False when the run stops.
bool fn_Read_Dist_Load_Count(int s, int& n) {
    n = S.Num_Dist_Load_Points(s);
    if (!Read_Values({&n})) return false;
    if (n < 0 || n > Max_Dist_Load_Points) {
        const std::string c_Profile =
            s == 0 ? std::string("for all load cases") : "of load case " + fn_Format_Integer(s, 0);
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Dist_Load_Point_Count,
                        {c_Profile, fn_Format_Integer(n, 0), fn_Line_Number_Text()});
        return false;
    }
    S.Num_Dist_Load_Points(s) = n;
    return true;
}

namespace {
// Points 1..n of profile s: a point number (not used), the depth below the
// pile head and the load. US customary depths are given in feet.
void Read_Dist_Load_Points(int s, int n) {
    for (int j = 1; j <= n; ++j) {
        int i_Point_Number = 0;
        if (!Read_Values({&i_Point_Number, &S.X_Dist_Load_bph(s)(j), &S.rd_Dist_Load(s)(j)})) return;
    }
    if (S.IUNITS == i_USCS) {
        for (int j = 1; j <= n; ++j) S.X_Dist_Load_bph(s)(j) *= rd_Inches_Per_Foot;
    }
}

// One profile for all cases. A count of 0 clears every profile's points
// (the counts stay as they are).
void Read_Dist_Load_Profile_For_All_Cases() {
    int n = 0;
    if (!fn_Read_Dist_Load_Count(0, n)) return;
    if (n < 1) {
        for (int s = 0; s <= Max_Load_Cases; ++s) {
            S.X_Dist_Load_bph(s).Fill(0.0);
            S.rd_Dist_Load(s).Fill(0.0);
        }
        return;
    }
    Read_Dist_Load_Points(0, n);
}

// One profile per case; a case with no points has its first two cleared.
void Read_Dist_Load_Profiles_Per_Case() {
    for (int h = 1; h <= S.Num_Load_Cases; ++h) {
        int n = 0;
        if (!fn_Read_Dist_Load_Count(h, n)) return;
        if (n < 1) {
            S.X_Dist_Load_bph(h).Fill(1, 2, 0.0);
            S.rd_Dist_Load(h).Fill(1, 2, 0.0);
            continue;
        }
        Read_Dist_Load_Points(h, n);
        if (S.IERR > 0) return;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// SOIL MOVEMENTS

// Profile s: its count (2..100), then a point number (not used), the depth
// below the pile head and the movement per point. SI movements are given in
// millimetres.
void Read_Soil_Movement_Profile(int s) {
    int n = S.Num_Soil_Movement_Points(s);
    if (!Read_Values({&n})) return;
    if (n < Min_Soil_Movement_Points || n > Max_Soil_Movement_Points) {
        Raise_Run_Error(Message_Route::Both, Input_Message::Soil_Movement_Point_Count, {fn_Format_Integer(n, 0)});
        return;
    }
    S.Num_Soil_Movement_Points(s) = n;
    for (int j = 1; j <= n; ++j) {
        int i_Point_Number = 0;
        if (!Read_Values({&i_Point_Number, &S.X_Soil_Movement_bph(s)(j), &S.rd_Soil_Movement(s)(j)})) return;
    }
    if (S.IUNITS == i_SI) {
        for (int j = 1; j <= n; ++j) S.rd_Soil_Movement(s)(j) /= rd_Millimetres_Per_Metre;
    }
}

// ---------------------------------------------------------------------------
// DEPTHS OF PRINTED P-Y CURVES

namespace {
void Exchange_PY_Output_Records(int i, int j) {
    std::swap(S.X_PY_Output_bph(i), S.X_PY_Output_bph(j));
    std::swap(S.Num_PY_Output_Y(i), S.Num_PY_Output_Y(j));
    for (int k = 1; k <= Max_PY_Output_Y; ++k) std::swap(S.rd_PY_Output_Y(i, k), S.rd_PY_Output_Y(j, k));
}
}  // namespace

void Sort_PY_Output_Depths() {
    const int n = S.Num_PY_Output_Depths;
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (S.X_PY_Output_bph(i) > S.X_PY_Output_bph(j)) Exchange_PY_Output_Records(i, j);
        }
    }
}

// A depth within 1e-6 of an earlier one is dropped; the records behind it
// move up one place.
void Remove_Repeated_PY_Output_Depths() {
    for (int i = 1; i <= S.Num_PY_Output_Depths; ++i) {
        int j = i + 1;
        while (j <= S.Num_PY_Output_Depths) {
            if (std::abs(S.X_PY_Output_bph(i) - S.X_PY_Output_bph(j)) < rd_Equal_Depth_Tolerance) {
                for (int k = j; k < S.Num_PY_Output_Depths; ++k) Exchange_PY_Output_Records(k, k + 1);
                --S.Num_PY_Output_Depths;
            } else {
                ++j;
            }
        }
    }
}

void Raise_Unrecognized_Line(std::string_view c_Line) {
    std::string c_Shown(c_Line.substr(0, Shown_Line_Length));
    c_Shown.resize(Shown_Line_Length, ' ');
    Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Unrecognized_Line, {c_Shown});
}

void Read_Loading() {
    Read_Load_Cases();
    if (S.IERR > 0) return;
    if (S.b_UseDistributedLoading_ONE) Read_Dist_Load_Profile_For_All_Cases();
    if (S.IERR > 0) return;
    if (S.b_UseDistributedLoading_ALL) Read_Dist_Load_Profiles_Per_Case();
}

bool fn_Read_Load_Case_Line(int g) {
    int i_Case_Number = 0;
    int i_Length_Flag = S.b_Compute_Ytop_vs_Length(g) ? 0 : i_No_Length_Study_Flag;
    if (!Read_Values({&i_Case_Number, &S.i_Load_Type(g), &S.rd_Load_Cond1(g), &S.rd_Load_Cond2(g),
                      &S.rd_Load_Axial(g), &i_Length_Flag})) {
        return false;
    }
    S.b_Compute_Ytop_vs_Length(g) = i_Length_Flag != i_No_Length_Study_Flag;
    return true;
}

void Read_Load_Cases() {
    Files.Message.Line("Reading pile head loading data");
    int n = S.Num_Load_Cases;
    if (!Read_Values({&n})) return;
    // A count of 0 or less reads no case.
    if (n > Max_Load_Cases) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Load_Case_Count,
                        {fn_Format_Integer(n, 0), fn_Line_Number_Text()});
        return;
    }
    S.Num_Load_Cases = n;

    for (int g = 1; g <= n; ++g) {
        if (!fn_Read_Load_Case_Line(g)) return;
        // A type without a head condition would leave the head free of any
        // load and report a pile at rest.
        if (S.i_Load_Type(g) < 1 || S.i_Load_Type(g) > 5) {
            Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Load_Type_Unknown,
                            {fn_Format_Integer(g, 0), fn_Line_Number_Text(), fn_Format_Integer(S.i_Load_Type(g), 0)});
            return;
        }
    }
}

void Read_Soil_Movements() {
    if (S.b_UseSoilMovement_ONE) {
        Files.Message.Line("Reading soil movement data");
        Read_Soil_Movement_Profile(0);
        return;
    }
    if (S.b_UseSoilMovement_ALL) {
        Files.Message.Line("Reading multiple soil movement profile data");
        for (int h = 1; h <= S.Num_Load_Cases; ++h) {
            Read_Soil_Movement_Profile(h);
            if (S.IERR > 0) return;
        }
    }
}

void Read_PY_Output_Depth_List() {
    int n = S.Num_PY_Output_Depths;
    if (!Read_Values({&n})) return;
    // A count of 0 or less reads no depth.
    if (n > Max_PY_Output_Depths) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::PY_Output_Depth_Count,
                        {fn_Format_Integer(n, 0), fn_Line_Number_Text()});
        return;
    }
    S.Num_PY_Output_Depths = n;
    for (int k = 1; k <= n; ++k) {
        int i_Depth_Number = 0;
        if (!Read_Values({&i_Depth_Number, &S.X_PY_Output_bph(k)})) return;
    }
}

// The user deflections of every record are cleared; the depths are read
// only under "PrintPYCurves YES", then sorted and freed of repeats.
void Read_PY_Output_Depths() {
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

// Read whatever "ComputeKmatrix" says.
void Read_Foundation_Stiffness_Lines(bool b_Advise) {
    if (!Read_Values({&S.i_Kmatrix_Method})) return;
    if (!Read_Values({&S.Num_Kmatrix_Points})) return;
    if (b_Advise && S.Num_Kmatrix_Points > Max_Study_Points) {
        Write_Message(Message_Route::Report, Input_Message::Kmatrix_Points_Advised,
                      {fn_Format_Integer(S.Num_Kmatrix_Points, 0)});
    }
    if (!Read_Values({&S.i_Kmatrix_Distribution})) return;
    if (S.i_Kmatrix_Method == 2) {
        if (!Read_Values({&S.rd_Kmatrix_Max_Y})) return;
        Read_Values({&S.rd_Kmatrix_Max_S});
    }
}

void Read_Pushover_Lines(bool b_Advise) {
    if (!Read_Values({&S.i_Pushover_Fixity})) return;
    if (!Read_Values({&S.i_Pushover_Distribution})) return;
    int n = S.Num_Pushover_Points;
    if (!Read_Values({&n})) return;
    // A count of 0 or less reads no deflection and runs no step.
    if (S.i_Pushover_Distribution == i_User_Pushover_Distribution && n > Max_Pushover_User_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Pushover_Point_Count,
                        {fn_Format_Integer(n, 0), fn_Line_Number_Text()});
        return;
    }
    S.Num_Pushover_Points = n;
    if (b_Advise && n > Max_Study_Points) {
        Write_Message(Message_Route::Report, Input_Message::Pushover_Points_Advised, {fn_Format_Integer(n, 0)});
    }
    if (S.i_Pushover_Distribution == 0 || S.i_Pushover_Distribution == 1) {
        if (!Read_Values({&S.rd_Pushover_Max_Y})) return;
        if (!Read_Values({&S.rd_Pushover_Min_Y})) return;
    } else if (S.i_Pushover_Distribution == i_User_Pushover_Distribution) {
        for (int k = 1; k <= n; ++k) {
            if (!Read_Values({&S.rd_Pushover_Y(k)})) return;
        }
    }
    Read_Values({&S.rd_Pushover_Axial});
}

// All five head values are read whatever the fixity.
void Read_Buckling_Lines(bool b_Advise) {
    if (!Read_Values({&S.i_Buckling_Fixity})) return;
    if (!Read_Values({&S.Num_Buckling_Loads})) return;
    if (b_Advise && S.Num_Buckling_Loads > Max_Study_Points) {
        Write_Message(Message_Route::Report, Input_Message::Buckling_Loads_Advised,
                      {fn_Format_Integer(S.Num_Buckling_Loads, 0)});
    }
    for (double* p : {&S.rd_Buckling_V, &S.rd_Buckling_M, &S.rd_Buckling_S, &S.rd_Buckling_R, &S.rd_Buckling_Max_Q}) {
        if (!Read_Values({p})) return;
    }
}

void Read_Foundation_Stiffness() { Read_Foundation_Stiffness_Lines(true); }

// Read only under "ComputePushover YES" (and "ComputePileBuckling YES"
// below); otherwise the value lines reach the keyword loop.
void Read_Pushover_Data() {
    if (S.b_ComputePushover) Read_Pushover_Lines(true);
}

void Read_Buckling_Data() {
    if (S.b_ComputePileBuckling) Read_Buckling_Lines(true);
}

void Read_Input_Data() {
    Files.Message.Line("Input of data begun");
    Files.Message.End_Line();
    std::string c_Line;
    // Once a section that takes the unit system in force is in, a later
    // OPTIONS section may not change the units.
    bool b_Units_Taken = false;
    // A section scaled while read that stands before OPTIONS was read as
    // US customary input: SI options would leave its millimetres unscaled.
    const Keyword_Row* p_Scaled_Before_Options = nullptr;
    std::string c_Scaled_Before_Options_Line;
    while (true) {
        if (!Read_Keyword_Line(c_Line)) return;
        const Keyword_Row* R = fn_Keyword_Row(c_Line);
        if (R == nullptr) {
            if (c_Line != "END") {
                Raise_Unrecognized_Line(c_Line);
                return;
            }
            if (!S.b_Options_Read) {
                Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::No_Options_Section,
                                {fn_Line_Number_Text()});
                return;
            }
            Check_Unknown_Section_Types();
            if (S.IERR > 0) return;
            Check_Lowest_Soil_Layer_Order();
            if (S.IERR > 0) return;
            Build_Thrust_Levels();
            return;
        }
        const std::string c_Keyword_Line = fn_Line_Number_Text();
        if (R->b_Scaled_While_Read && !S.b_Options_Read && p_Scaled_Before_Options == nullptr) {
            p_Scaled_Before_Options = R;
            c_Scaled_Before_Options_Line = c_Keyword_Line;
        }
        if (R->b_Takes_The_Units && S.b_Options_Read) b_Units_Taken = true;
        const int i_Units_Before = S.IUNITS;
        R->fn_Read();
        if (S.IERR > 0) return;
        if (R->fn_Read != Read_Options) continue;
        if (p_Scaled_Before_Options != nullptr && S.IUNITS == i_SI) {
            Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Section_Before_Options,
                            {p_Scaled_Before_Options->c_Keyword, c_Scaled_Before_Options_Line,
                             p_Scaled_Before_Options->c_Keyword});
            return;
        }
        if (b_Units_Taken && S.IUNITS != i_Units_Before) {
            Raise_Run_Error(Message_Route::Both_Report_First, Input_Message::Options_After_Sections,
                            {c_Keyword_Line});
            return;
        }
    }
}
