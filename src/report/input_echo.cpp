// Echo of the input data and its consistency checks. The values are still in
// the units of the input: depths in ft or m (distributed-load depths already
// in in or m). The checks at the end compare one input group with another
// and end the echo at the first failure; the run then stops with that input
// error, or with the last error a writer of the echo logged.
#include "report/input_echo.h"

#include "base/analysis_state.h"
#include "base/messages/echo_messages.h"
#include "base/messages/message_table.h"
#include "base/messages/run_messages.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "report/loading_echo.h"
#include "report/lrfd_input_tables.h"
#include "report/options_echo.h"
#include "report/pile_properties_echo.h"
#include "report/report_header.h"
#include "report/soil_echo.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Put_Value_Label and the pushover distribution line both pad to this column, so every value of
// the echo lines up under one "="; changing it moves all of them together.
constexpr int i_Value_Column = 56;           // column of "= " on the value lines
// The range test in Write_Cyclic_Loading and the check fn_Enough_Cycles both use this bound. With
// 1.0 cycles the first logs Cycles_Out_Of_Range and the second then raises Too_Few_Cycles and ends
// the echo; with 6000 cycles only the range error is logged and the echo completes.
constexpr double rd_Min_Cycles = 2.0;        // cyclic p-y criteria hold from 2 ...
constexpr double rd_Max_Cycles = 5000.0;     // ... to 5000 cycles of loading
// Write_Distributed_Loads compares each case's point count with this: a case of 2 points gets its
// count line only, while a case of 3 points also gets the heading and its rows.
constexpr int i_Min_Dist_Points_Shown = 3;   // a per-case profile of fewer points shows its count only

// Continues the open line with blanks up to the column (Tc of the layouts).
void Tab_To(int i_Column) { Write_Blanks(i_Column - Files.Report.Next_Column()); }

// Entries of a table that may be shown: the count held to the capacity.
int fn_Shown(int i_Count, int i_Capacity) { return std::clamp(i_Count, 0, i_Capacity); }

// The label, then "= " in column 56; the line stays open for the value.
void Put_Value_Label(std::string_view c_Label) {
    Files.Report.Put(c_Label);
    // Pads with blanks from wherever the label ends up to column 56, so labels of any length share
    // one value column. An empty label gives blanks only, which puts the radians value of
    // Write_Slope_And_Batter under its degrees value.
    Tab_To(i_Value_Column);
    Files.Report.Put("= ");
}

// Writes three heading lines. The depth unit is placed at column 16 and the length unit at column
// 31, over the two 15-wide value fields of Write_Movement_Points.
void Write_Movement_Heading() {
    Files.Report.Line("Point       Depth X     Soil Movement");
    Files.Report.Put(" No.");
    Tab_To(16);
    Files.Report.Put(S.c_Unit_Depth.Padded());
    Tab_To(31);
    Files.Report.Line(S.c_Unit_Length.Padded());
    Files.Report.Line("-----     ----------    -------------");
}

// s selects the profile: 0 is the one applied to all load cases and L is the one for load case L.
void Write_Movement_Points(int s) {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    // The count is held to the table capacity, so a negative count shows no rows and an oversized
    // count shows only the stored points.
    const int n = fn_Shown(S.Num_Soil_Movement_Points(s), Max_Soil_Movement_Points);
    // An empty profile leaves one empty line under its heading in place of the rows.
    if (n <= 0) Files.Report.End_Line();
    for (int j = 1; j <= n; ++j) {
        Files.Report.Line(fn_Format_Integer(j, 3) + "  " + fn_Format_Fixed(S.X_Soil_Movement_bph(s)(j), 15, 5, c_Decimal) +
                          fn_Format_Fixed(S.rd_Soil_Movement(s)(j), 15, 5, c_Decimal));
    }
}

// The depth column is labelled with the length unit, not the depth unit, because distributed-load
// depths are held in length units.
void Write_Dist_Load_Heading() {
    Files.Report.Line("Point           Depth X            Dist. Load");
    Files.Report.Put(" No.");
    Tab_To(20);
    Files.Report.Put(S.c_Unit_Length.Trimmed());
    Tab_To(38);
    Files.Report.Line(S.c_Unit_Line_Load.Trimmed());
    Files.Report.Line("-----          ----------          ----------");
}

// Unlike Write_Movement_Points, an empty profile writes nothing here.
void Write_Dist_Load_Points(int s) {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    const int n = fn_Shown(S.Num_Dist_Load_Points(s), Max_Dist_Load_Points);
    for (int j = 1; j <= n; ++j) {
        // Each row holds the point number in 3 columns, then the depth and the load, each 20 wide
        // with 3 decimals.
        Files.Report.Line(fn_Format_Integer(j, 3) + fn_Format_Fixed(S.X_Dist_Load_bph(s)(j), 20, 3, c_Decimal) +
                          fn_Format_Fixed(S.rd_Dist_Load(s)(j), 20, 3, c_Decimal));
    }
}

// The per-case profiles exist for the cases the profile tables hold.
int fn_Profile_Cases_Shown() { return fn_Shown(S.Num_Load_Cases, Max_Load_Cases); }

// ---------------------------------------------------------------------------
// Cross-checks of the input groups. Each writes its block to the runtime
// message file and then to the report, logs its error and returns false.

// The pile is described by two end points per section, 2 to 40 in all.
bool fn_Section_End_Points_Valid() {
    const int n = S.Num_Section_End_Points;
    if (n >= 2 && n <= Max_Section_End_Points) return true;
    // The route carries the count, for example 0 or 41. A count of exactly one also gets a second
    // message, and the error is logged in a separate call.
    Write_Message(Message_Route::Both, Run_Message::Section_End_Point_Count, {fn_Format_Integer(n, 0)});
    if (n == 1) Write_Message(Message_Route::Both, Run_Message::Section_End_Point_Count_One);
    Log_Input_Error(17);
    return false;
}

// The soil profile reaches at least to the pile tip. Without any soil layer
// nothing supports the pile at all: that fails the same check.
bool fn_Soil_Profile_Deep_Enough() {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    // The count is held to Max_Layers so that the bottom read below stays inside the layer table.
    const int n = std::min(S.i_Number_of_Layers, Max_Layers);
    // A count of zero or less means there is no layer to compare with; the pile length goes into
    // the message instead.
    if (n < 1) {
        Raise_Run_Error(Message_Route::Both, Echo_Message::No_Soil_Layers,
                        {fn_Format_Scientific(S.rd_Pile_Length, 12, 4, c_Decimal)});
        return false;
    }
    const double X_Bottom = S.X_Layer_Bot_bph(n);
    // Only a pile longer than the profile fails. With the last layer bottom at 30 and a pile
    // length of 30 the check passes, and a length of 31 fails.
    if (!(S.rd_Pile_Length > X_Bottom)) return true;
    Raise_Run_Error(Message_Route::Both, Echo_Message::Soil_Profile_Too_Short,
                    {fn_Format_Scientific(X_Bottom, 12, 4, c_Decimal),
                     fn_Format_Scientific(S.rd_Pile_Length, 12, 4, c_Decimal)});
    return false;
}

// The soil profile starts exactly at the ground surface.
bool fn_First_Soil_Depth_At_Ground() {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    const double X_First = S.X_Unit_Weight_Point_bph(1);
    const double X_Ground = S.X_Ground_Surface_bph;
    // The depths must be exactly equal, with no tolerance. A first depth deeper than the ground
    // gets the below-ground message with 12-wide fields; any other mismatch gets the above-ground
    // message with unpadded fields.
    if (X_First > X_Ground) {
        Raise_Run_Error(Message_Route::Both, Echo_Message::First_Soil_Depth_Below_Ground,
                        {fn_Format_Fixed(X_First, 12, 4, c_Decimal), fn_Format_Fixed(X_Ground, 12, 4, c_Decimal)});
        return false;
    }
    if (X_First == X_Ground) return true;
    Raise_Run_Error(Message_Route::Both, Echo_Message::First_Soil_Depth_Above_Ground,
                    {fn_Format_Fixed(X_First, 0, 4, c_Decimal), fn_Format_Fixed(X_Ground, 0, 4, c_Decimal)});
    return false;
}

// The p-multiplier profile does not start above the ground surface.
bool fn_First_Modifier_Not_Above_Ground() {
    // With modifiers off the check is skipped. Otherwise it fails only when the ground surface
    // lies deeper than the first modifier point, and an equal depth passes.
    if (!S.b_UsePYModifiers) return true;
    const char c_Decimal = Files.Report.Decimal_Symbol();
    const double X_First = S.X_PY_Modifier_bph(1);
    if (!(S.X_Ground_Surface_bph > X_First)) return true;
    Raise_Run_Error(Message_Route::Both, Echo_Message::First_Modifier_Above_Ground,
                    {fn_Format_Scientific(X_First, 12, 4, c_Decimal),
                     fn_Format_Scientific(S.X_Ground_Surface_bph, 12, 4, c_Decimal)});
    return false;
}

// Cyclic loading needs at least two cycles.
bool fn_Enough_Cycles() {
    // This passes for static loading or when there are at least 2 cycles; only the low end is
    // checked here, and the upper bound is only logged by Write_Cyclic_Loading.
    if (!S.b_Cyclic || !(S.rd_Num_Cycles < rd_Min_Cycles)) return true;
    Raise_Run_Error(Message_Route::Both, Echo_Message::Too_Few_Cycles,
                    {fn_Format_Integer(fn_Cycles_As_Integer(S.rd_Num_Cycles), 12)});
    return false;
}

}  // namespace

void Write_Problem_Title() {
    Write_Section_Title("Problem Title");
    // Every title line is written padded, whether it is blank or not.
    for (int k = 1; k <= Title_Lines; ++k) Files.Report.Line(S.c_Problem_Title(k).Padded());
    Files.Report.Empty_Lines(2);
}

void Write_Kmatrix_Control() {
    Text_Out& R = Files.Report;
    Write_Section_Title("Control Data for Pile-head Stiffness Computations");
    // A method other than 0, 1 or 2 writes no method line, but the point count still follows. Only
    // method 2 adds the two user limits.
    switch (S.i_Kmatrix_Method) {
        case 0:
            R.Line("  Computation Method 0 - Use loads from Load Case 1");
            R.End_Line();
            break;
        case 1:
            R.Line("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
            R.End_Line();
            break;
        case 2:
            R.Line("  Computation Method 2 - Use user-specified maximum pile-head displacements");
            R.End_Line();
            Put_Value_Label("  - Maximum pile-head displacement");
            Write_Real_Value(S.rd_Kmatrix_Max_Y, 12);
            Write_Unit_Label(S.c_Unit_Length.View());
            Put_Value_Label("  - Maximum pile-head rotation    ");
            Write_Real_Value(S.rd_Kmatrix_Max_S, 12);
            R.Line(" radians");
            break;
        default: break;
    }
    Put_Value_Label("  Number of K-matrix points to generate");
    R.Line(fn_Format_Integer(S.Num_Kmatrix_Points, 12));
    // A distribution code other than 0 or 1 writes no distribution line.
    if (S.i_Kmatrix_Distribution == 0) {
        Put_Value_Label("  Point distribution method");
        R.Line("logarithmic distribution");
    } else if (S.i_Kmatrix_Distribution == 1) {
        Put_Value_Label("  Point distribution method");
        R.Line("arithmetic distribution");
    }
    R.Empty_Lines(3);
}

void Write_Pushover_Control() {
    Text_Out& R = Files.Report;
    Write_Section_Title("Control Data for Pushover Analysis");
    constexpr std::string_view c_Fixity_Label = "Pile-head fixity condition";
    switch (S.i_Pushover_Fixity) {
        case 0: Put_Value_Label(c_Fixity_Label); R.Line("free head"); break;
        case 1: Put_Value_Label(c_Fixity_Label); R.Line("fixed head"); break;
        case 2: Put_Value_Label(c_Fixity_Label); R.Line("free and fixed head"); break;
        default: break;
    }
    if (S.i_Pushover_Distribution >= 2) {
        // A user list: only the values the list holds can be shown.
        R.End_Line();
        // This line shows the input count even when it exceeds Max_Pushover_User_Points; the rows
        // that follow are held to that capacity.
        R.Line("  Number of user-defined pushover displacement values = " + fn_Format_Integer(S.Num_Pushover_Points, 0));
        R.End_Line();
        R.Line("     Point          Displacement");
        R.Put("      No.");
        Tab_To(26);
        R.Line(S.c_Unit_Length.Trimmed());
        R.Line("  ------------      ------------");
        const int n = fn_Shown(S.Num_Pushover_Points, Max_Pushover_User_Points);
        for (int k = 1; k <= n; ++k) {
            R.Put(fn_Format_Integer(k, 9));
            Write_Blanks(11);
            Write_Real_Value(S.rd_Pushover_Y(k), 12);
            Write_Line_End();
        }
    } else {
        Put_Value_Label("Number of pushover points to generate");
        R.Line(fn_Format_Integer(S.Num_Pushover_Points, 12));
        // Distribution codes below 0 also take this branch and print the count and the limits
        // without a method line.
        if (S.i_Pushover_Distribution == 0 || S.i_Pushover_Distribution == 1) {
            R.Put("Pushover point distribution method");
            Tab_To(i_Value_Column);
            // The "=" is written here instead of through Put_Value_Label, and the blanks
            // right-align the word: "=  logarithmic" and "=   arithmetic" are both 14 characters.
            R.Line(S.i_Pushover_Distribution == 0 ? "=  logarithmic" : "=   arithmetic");
            R.End_Line();
        }
        Put_Value_Label("Minimum pushover pile-head deflection");
        Write_Real_Value(S.rd_Pushover_Min_Y, 12);
        R.Put(" ");
        R.Line(S.c_Unit_Length.Padded());
        Put_Value_Label("Maximum pushover pile-head deflection");
        Write_Real_Value(S.rd_Pushover_Max_Y, 12);
        R.Put(" ");
        R.Line(S.c_Unit_Length.Padded());
    }
    R.Empty_Lines(3);
}

void Write_Slope_And_Batter() {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    Text_Out& R = Files.Report;
    auto Write_Angle = [&](std::string_view c_Label, double rd_Radians) {
        Put_Value_Label(c_Label);
        // Converts radians to degrees: 0.1 rad gives 180 × 0.1 / π = 5.730 degrees.
        R.Line(fn_Format_Fixed(180.0 * rd_Radians / rd_Pi, 12, 3, c_Decimal) + " degrees");
        Put_Value_Label("");
        R.Line(fn_Format_Fixed(rd_Radians, 12, 3, c_Decimal) + " radians");
    };
    Write_Section_Title("Ground Slope and Pile Batter Angles");
    Write_Angle("Ground Slope Angle", S.rd_Ground_Slope);
    R.End_Line();
    Write_Angle("Pile Batter Angle", S.rd_Pile_Batter);
    R.Empty_Lines(2);
}

void Write_PY_Modifiers() {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    Text_Out& R = Files.Report;
    Write_Section_Title("p-y Modification Factors for Group Action");
    // The count line shows the input count, while the rows below are held to
    // Max_PY_Modifier_Points.
    R.Line("Distribution of p-y modifiers with depth defined using " + fn_Format_Integer(S.Num_PY_Modifier_Points, 0) +
           " points");
    R.End_Line();
    R.Line("Point      Depth X         p-mult         y-mult");
    R.Line(" No.          " + std::string(S.c_Unit_Depth.Trimmed()));
    R.Line("-----     ----------     ----------     ----------");
    const int n = fn_Shown(S.Num_PY_Modifier_Points, Max_PY_Modifier_Points);
    // With no rows, one empty line stands under the dashes.
    if (n <= 0) R.End_Line();
    for (int k = 1; k <= n; ++k) {
        R.Line(fn_Format_Integer(k, 3) + fn_Format_Fixed(S.X_PY_Modifier_bph(k), 17, 3, c_Decimal) +
               fn_Format_Fixed(S.rd_P_Multiplier(k), 15, 4, c_Decimal) +
               fn_Format_Fixed(S.rd_Y_Multiplier(k), 15, 4, c_Decimal));
    }
    R.Empty_Lines(3);
}

void Write_Soil_Movements() {
    Text_Out& R = Files.Report;
    // The two flags are tested separately, so both blocks are written when both are set. The
    // all-cases profile is index 0.
    if (S.b_UseSoilMovement_ONE) {
        Write_Section_Title("Lateral Soil Movements Applied to All Load Cases");
        R.Line("Profile of soil movement with depth defined using " +
               fn_Format_Integer(S.Num_Soil_Movement_Points(0), 0) + " points");
        R.End_Line();
        Write_Movement_Heading();
        Write_Movement_Points(0);
        R.Empty_Lines(3);
    }
    if (S.b_UseSoilMovement_ALL) {
        Write_Section_Title("Lateral Soil Movements Applied to Individual Load Cases");
        // Only cases within Max_Load_Cases have profiles to show.
        const int n = fn_Profile_Cases_Shown();
        for (int L = 1; L <= n; ++L) {
            R.Line("Profile of soil movement with depth for load case " + fn_Format_Integer(L, 0) + " defined using " +
                   fn_Format_Integer(S.Num_Soil_Movement_Points(L), 0) + " points");
            R.End_Line();
            Write_Movement_Heading();
            Write_Movement_Points(L);
            R.End_Line();
        }
        R.End_Line();
    }
}

void Write_Cyclic_Loading() {
    Text_Out& R = Files.Report;
    // Static loading returns before the cycle count is formatted or range-tested.
    if (!S.b_Cyclic) {
        Write_Section_Title("Static Loading Type");
        R.Line("Static loading criteria were used when computing p-y curves for all analyses.");
        R.Empty_Lines(2);
        return;
    }
    // The count is formatted once and used both in the report line and in the error message.
    const std::string c_Cycles = fn_Format_Integer(fn_Cycles_As_Integer(S.rd_Num_Cycles), 0);
    Write_Section_Title("Cyclic Loading Type");
    R.Line("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
    R.End_Line();
    R.Line("Number of cycles of loading = " + c_Cycles);
    R.End_Line();
    // Logged without ending the echo; a failing cross-check replaces it.
    if (S.rd_Num_Cycles < rd_Min_Cycles || S.rd_Num_Cycles > rd_Max_Cycles) {
        // The range is 2 to 5000 inclusive: 5000 passes and 5001 is logged.
        Raise_Run_Error(Message_Route::Both, Echo_Message::Cycles_Out_Of_Range, {c_Cycles});
    }
}

void Write_Distributed_Loads() {
    Text_Out& R = Files.Report;
    // The whole section is skipped when the all-cases profile has no points, whatever the per-case
    // flag says.
    if (S.Num_Dist_Load_Points(0) <= 0) return;
    if (S.b_UseDistributedLoading_ONE) {
        Write_Section_Title("Distributed Lateral Loading Used For All Load Cases");
        R.Line("Distributed lateral load intensity defined using " + fn_Format_Integer(S.Num_Dist_Load_Points(0), 0) +
               " points");
        R.End_Line();
        Write_Dist_Load_Heading();
        Write_Dist_Load_Points(0);
        R.Empty_Lines(3);
    }
    if (S.b_UseDistributedLoading_ALL) {
        Write_Section_Title("Distributed Lateral Loading for Individual Load Cases");
        const int n = fn_Profile_Cases_Shown();
        for (int L = 1; L <= n; ++L) {
            const int m = S.Num_Dist_Load_Points(L);
            R.Line("Distributed lateral load intensity for Load Case " + fn_Format_Integer(L, 0) + " defined using " +
                   fn_Format_Integer(m, 0) + " points");
            R.End_Line();
            // A case below the minimum keeps its count line and skips its heading and rows.
            if (m < i_Min_Dist_Points_Shown) continue;
            Write_Dist_Load_Heading();
            Write_Dist_Load_Points(L);
            R.Empty_Lines(2);
        }
        R.Empty_Lines(2);
    }
}

void Write_Input_Echo() {
    // The matching "completed" line is written only after every check passes, so its absence in
    // the message file marks an echo that stopped.
    Files.Message.Line("Output of input data begun");
    Files.Message.End_Line();
    Write_Report_Header();
    Write_Analysis_Date_Time();
    Write_Problem_Title();
    Write_Program_Options();
    Write_Pile_Properties();

    // The writers below may log an input error; the echo still goes on to
    // its end so that the whole input is shown, and the checks that follow
    // replace that error when one of them fails.
    if (S.i_Analysis_Type != i_EI_Only) {
        // An EI-only analysis skips every soil, loading and control block below, and later runs
        // only the end-point check.
        if (S.b_ComputeKmatrix) Write_Kmatrix_Control();
        if (S.b_ComputePushover) Write_Pushover_Control();
        if (S.b_ComputePileBuckling) Write_Buckling_Control();
        Write_Slope_And_Batter();
        Write_Soil_Layering_Echo();
        if (S.b_UsePYModifiers) Write_PY_Modifiers();
        if (S.b_UseSoilMovement_ONE || S.b_UseSoilMovement_ALL) Write_Soil_Movements();
        Write_Cyclic_Loading();
        Write_Distributed_Loads();
        // LRFD load tables take the place of the ordinary pile-head loading block; only one of the
        // two is written.
        if (S.b_UseLRFD) {
            Write_LRFD_Load_Tables();
        } else {
            Write_Pile_Head_Loading();
        }
        if (S.b_UseTipShear) Write_Tip_Shear_Curve();
        if (S.b_PrintPYCurves) Write_PY_Output_Depths();
    }

    // The checks run in a fixed order, and the first failure returns, so the checks after it are
    // neither run nor reported.
    if (!fn_Section_End_Points_Valid()) return;
    if (S.i_Analysis_Type != i_EI_Only) {
        if (!fn_Soil_Profile_Deep_Enough()) return;
        if (!fn_First_Soil_Depth_At_Ground()) return;
        if (!fn_First_Modifier_Not_Above_Ground()) return;
        if (!fn_Enough_Cycles()) return;
    }

    // This is reached only when every check that applies has passed.
    Files.Message.Line("Output of input data completed");
    Files.Message.End_Line();
}
