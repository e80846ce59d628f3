// The echo of the pile-head load cases, the tip shear curve, the depths of
// printed p-y curves and the buckling control data. Values are still in the
// units of the input (depths in ft or m). The tip shear curve is checked
// here, and a p-y depth off the pile (found when the input was read) is
// reported; an error is logged and the echo goes on.
#include "report/loading_echo.h"

#include "base/analysis_state.h"
#include "base/messages/echo_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_errors.h"
#include "base/run_files.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Rows of load cases whose type falls outside 1..5 are not shown.
constexpr int i_Load_Types = 5;        // head conditions 1..5
// Target columns of the table row. Each field is followed by blanks up to its column and then by
// one more blank.
constexpr int i_Cond1_Unit_Column = 32;
constexpr int i_Cond2_Label_Column = 39;
constexpr int i_Cond2_Unit_Column = 55;
constexpr int i_Axial_Column = 64;     // the blank before the axial thrust field

// Continues the open line with blanks up to the column (Tc of the layouts).
void Tab_To(int i_Column) { Write_Blanks(i_Column - Files.Report.Next_Column()); }

// Entries of a table that may be shown: the count held to the capacity.
int fn_Shown(int i_Count, int i_Capacity) { return std::clamp(i_Count, 0, i_Capacity); }

// The buckling shear is written in a 12-character field, followed by the force unit label.
void Write_Buckling_Shear() {
    Files.Report.Put("Pile-head shear force for buckling analysis            = ");
    Write_Real_Value(S.rd_Buckling_V, 12);
    Write_Unit_Label(S.c_Unit_Force.View());
}

// The count is right-aligned in 12 characters so it lines up with the real values of the other
// lines.
void Write_Buckling_Load_Count() {
    Files.Report.Line("Number of axial loads for buckling analysis            = " +
                      fn_Format_Integer(S.Num_Buckling_Loads, 12));
}

void Write_Buckling_Max_Load() {
    Files.Report.Put("Maximum compression load for buckling analysis         = ");
    Write_Real_Value(S.rd_Buckling_Max_Q, 12);
    Write_Unit_Label(S.c_Unit_Force.View());
}

// Units of the two head conditions of a load type, as the table shows them.
std::string fn_Cond1_Unit(int t) {
    // For types 1..3 condition 1 is a shear and takes the force unit. For types 4 and 5 it is a
    // displacement and takes the length unit.
    return std::string(t <= 3 ? S.c_Unit_Force.Trimmed() : S.c_Unit_Length.Trimmed());
}

// Types 2 and 5 show a slope as length/length. Types 1, 3 and 4 show length-force.
std::string fn_Cond2_Unit(int t) {
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    if (t == 2 || t == 5) return c_Length + "/" + c_Length;
    return c_Length + "-" + std::string(S.c_Unit_Force.Trimmed());
}

// Types 1 and 4 give a moment (M), type 3 a rotational stiffness (R), and the other types a slope
// (S).
std::string_view fn_Cond2_Label(int t) {
    if (t == 1 || t == 4) return "M = ";
    if (t == 3) return "R = ";
    return "S = ";
}

// The load number is written in 4 characters and the type in 1. Condition 1 is labelled "V = " for
// types 1..3 and "y = " otherwise.
void Write_Load_Row(int L) {
    const int t = S.i_Load_Type(L);
    Files.Report.Put(fn_Format_Integer(L, 4) + "     " + fn_Format_Integer(t, 1) + "     " +
                     (t <= 3 ? "V = " : "y = "));
    Write_Real_Value(S.rd_Load_Cond1(L), 12);
    Tab_To(i_Cond1_Unit_Column);
    Files.Report.Put(" ");
    Files.Report.Put(fn_Cond1_Unit(t));
    Tab_To(i_Cond2_Label_Column);
    Files.Report.Put(fn_Cond2_Label(t));
    Write_Real_Value(S.rd_Load_Cond2(L), 12);
    Tab_To(i_Cond2_Unit_Column);
    Files.Report.Put(" ");
    Files.Report.Put(fn_Cond2_Unit(t));
    Tab_To(i_Axial_Column);
    Files.Report.Put(" ");
    Write_Real_Value(S.rd_Load_Axial(L), 15);
    // The top-y-vs-length column exists only in the wide layout. Types 4 and 5 print N.A. because
    // they have no specified shear.
    if (!S.b_NarrowReport) {
        Write_Blanks(9);
        if (t <= 3) {
            Files.Report.Put(S.b_Compute_Ytop_vs_Length(L) ? " Yes" : " No");
        } else {
            Files.Report.Put(" N.A.");
        }
    }
    Write_Line_End();
}

// Logs the tip shear curve error to both routes, naming point k.
void Raise_Tip_Shear_Error(int k) {
    Raise_Run_Error(Message_Route::Both, Echo_Message::Tip_Shear_Curve_Error, {fn_Format_Integer(k, 0)});
}

// The curve has at least one point, starts at a displacement of exactly 0
// and its displacements increase from point to point. A single point gives
// its force at every tip deflection. False after the first fault (logged).
bool fn_Tip_Shear_Curve_Valid(int n) {
    // No point gives no force to take: the tip would silently carry no shear.
    if (n < 1) {
        // The error carries the point count that was given.
        Raise_Run_Error(Message_Route::Both, Echo_Message::Tip_Shear_Too_Few_Points, {fn_Format_Integer(n, 0)});
        return false;
    }
    // The first displacement must be exactly 0.0. Even a tiny round-off value is rejected.
    if (S.rd_Tip_Displacement(1) != 0.0) {
        Raise_Tip_Shear_Error(1);
        return false;
    }
    for (int k = 2; k <= n; ++k) {
        // A displacement equal to or below the one before it fails at that point; for example 0,
        // 0.5, 0.5 fails at point 3.
        if (S.rd_Tip_Displacement(k - 1) >= S.rd_Tip_Displacement(k)) {
            Raise_Tip_Shear_Error(k);
            return false;
        }
    }
    return true;
}

// Reports the first output depth that Select_PY_Output_Depths found off the
// embedded pile. False when there was one (its error logged).
bool fn_PY_Output_Depths_Valid() {
    // Only the fault recorded by Select_PY_Output_Depths is checked here; no depth is tested
    // again.
    switch (S.i_PY_Output_Depth_Fault) {
        case PY_Depth_Fault::None: return true;
        case PY_Depth_Fault::Below_Tip:
            // The error names the depth's point number, the depth with 2 decimals and the depth
            // unit.
            Raise_Run_Error(Message_Route::Both, Echo_Message::PY_Depth_Below_Tip,
                            {fn_Format_Integer(S.i_PY_Output_Fault_Point, 0),
                             fn_Format_Fixed(S.X_PY_Output_Fault_bph, 0, 2, Files.Report.Decimal_Symbol()),
                             S.c_Unit_Depth.Trimmed()});
            return false;
        case PY_Depth_Fault::Above_Ground:
            // An above-ground depth sends one text to the runtime message file and logs another as
            // the report error.
            Write_Message(Message_Route::Message, Echo_Message::PY_Depth_Above_Ground);
            Raise_Run_Error(Message_Route::Report, Echo_Message::PY_Depth_Above_Ground_Report);
            return false;
    }
    return true;
}

void Write_User_PY_Y_Values(int k) {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    const std::string c_Depth(S.c_Unit_Depth.Trimmed());
    Files.Report.Line("User-specified y-values for p-y curve " + fn_Format_Integer(k, 0) + " at " +
                      fn_Format_Fixed(S.X_PY_Output_bph(k), 0, 3, c_Decimal) + " " + c_Depth);
    Files.Report.End_Line();
    Files.Report.Line("Point          y-value    ");
    Files.Report.Line(" No.              " + std::string(S.c_Unit_Length.Trimmed()));
    Files.Report.Line("-----     ----------------");
    // At most Max_PY_Output_Y rows are listed, whatever count was given.
    const int n = fn_Shown(S.Num_PY_Output_Y(k), Max_PY_Output_Y);
    for (int j = 1; j <= n; ++j) {
        Files.Report.Put(fn_Format_Integer(j, 3));
        Write_Blanks(7);
        Write_Real_Value(S.rd_PY_Output_Y(k, j), 12);
        Write_Line_End();
    }
    Files.Report.End_Line();
}

}  // namespace

// Fixity codes 0, 1 and 2 each write a condition line, the load count, the shear, a second head
// value and the maximum load. Any other code writes only the title and the blank lines.
void Write_Buckling_Control() {
    Write_Section_Title("Control Data for Pile Buckling Analysis");
    switch (S.i_Buckling_Fixity) {
        case 0:
            Files.Report.Line("Pile-head fixity condition for pile buckling analysis  = shear and moment");
            Write_Buckling_Load_Count();
            Write_Buckling_Shear();
            Files.Report.Put("Pile-head moment for buckling analysis                 = ");
            Write_Real_Value(S.rd_Buckling_M, 12);
            Write_Unit_Label(S.c_Unit_Moment.View());
            Write_Buckling_Max_Load();
            break;
        case 1:
            Files.Report.Line("Pile-head fixity condition for pile buckling analysis  = shear and slope");
            Write_Buckling_Load_Count();
            Write_Buckling_Shear();
            Files.Report.Put("Pile-head slope for buckling analysis                  = ");
            Write_Real_Value(S.rd_Buckling_S, 12);
            // The slope is always labelled in radians, whatever the unit system.
            Files.Report.Line(" radians");
            Write_Buckling_Max_Load();
            break;
        case 2:
            Files.Report.Line("Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness");
            Write_Buckling_Load_Count();
            Write_Buckling_Shear();
            Files.Report.Put("Pile-head rotational stiffness for buckling analysis   = ");
            Write_Real_Value(S.rd_Buckling_R, 12);
            // The stiffness unit is built from the trimmed moment unit followed by "/radian".
            Files.Report.Put(" ");
            Files.Report.Put(S.c_Unit_Moment.Trimmed());
            Files.Report.Line("/radian");
            Write_Buckling_Max_Load();
            break;
        default: break;
    }
    Files.Report.Empty_Lines(3);
}

void Write_Pile_Head_Loading() {
    Text_Out& R = Files.Report;
    Write_Section_Title("Pile-head Loading and Pile-head Fixity Conditions");
    R.Line("Number of loads specified = " + fn_Format_Integer(S.Num_Load_Cases, 0));
    R.End_Line();
    if (!S.b_NarrowReport) {
        R.Line("Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
        // Unit codes other than USCS and SI leave out the second heading line.
        if (S.IUNITS == i_USCS) {
            R.Line(" No.    Type             1                       2                 Force, lbs      vs. Pile Length");
        } else if (S.IUNITS == i_SI) {
            R.Line(" No.    Type             1                       2                 Force, kN       vs. Pile Length");
        }
        R.Line("-----   ----   --------------------   -----------------------   ----------------   ---------------");
    } else {
        R.Line("Load    Load         Condition               Condition            Axial Thrust  ");
        if (S.IUNITS == i_USCS) {
            R.Line(" No.    Type             1                       2                 Force, lbs   ");
        } else if (S.IUNITS == i_SI) {
            R.Line(" No.    Type             1                       2                 Force, kN    ");
        }
        R.Line("-----   ----   --------------------   -----------------------   ----------------");
    }

    // Rows are shown for the cases the load tables hold.
    const int n = fn_Shown(S.Num_Load_Cases, Max_Load_Cases);
    // Cases beyond Max_Load_Cases are not listed, even though the count line above shows every
    // case.
    for (int L = 1; L <= n; ++L) {
        const int t = S.i_Load_Type(L);
        if (t < 1 || t > i_Load_Types) continue;
        Write_Load_Row(L);
    }

    R.End_Line();
    R.Line("V = shear force applied normal to pile axis");
    R.Line("M = bending moment applied to pile head");
    R.Line("y = lateral deflection normal to pile axis");
    R.Line("S = pile slope relative to original pile batter angle");
    R.Line("R = rotational stiffness applied to pile head");
    R.Line("Values of top y vs. pile lengths can be computed only for load types with");
    R.Line("specified shear loading (Load Types 1, 2, and 3).");
    R.Line("Thrust force is assumed to be acting axially for all pile batter angles.");
    R.Empty_Lines(2);
}

void Write_Tip_Shear_Curve() {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    Text_Out& R = Files.Report;
    Write_Section_Title("Shear Resistance Curve at Pile Tip");
    R.Line("Point     Displacement     Tip Shear Force");
    R.Put(" No.");
    // The unit labels start in columns 16 and 36, under the Displacement and Tip Shear Force
    // headings.
    Tab_To(16);
    R.Put(S.c_Unit_Length.Trimmed());
    Tab_To(36);
    R.Line(S.c_Unit_Force.Trimmed());
    R.Line("-----     ------------     ---------------");

    const int n = fn_Shown(S.Num_Tip_Shear_Points, Max_Tip_Shear_Points);
    // With no points one empty line stands in place of the rows.
    if (n <= 0) R.End_Line();
    for (int k = 1; k <= n; ++k) {
        R.Line(fn_Format_Integer(k, 4) + std::string(5, ' ') + fn_Format_Fixed(S.rd_Tip_Displacement(k), 10, 3, c_Decimal) +
               std::string(10, ' ') + fn_Format_Fixed(S.rd_Tip_Shear(k), 10, 3, c_Decimal));
    }

    // An invalid curve logs its error and leaves out the three closing blank lines.
    if (!fn_Tip_Shear_Curve_Valid(n)) return;
    R.Empty_Lines(3);
}

void Write_PY_Output_Depths() {
    const char c_Decimal = Files.Report.Decimal_Symbol();
    const std::string c_Depth(S.c_Unit_Depth.Trimmed());
    Text_Out& R = Files.Report;
    Write_Section_Title("Specified Depths for Output of p-y Curves");
    // On a recorded fault only the section title is written.
    if (!fn_PY_Output_Depths_Valid()) return;

    R.Line("Lateral load-transfer (p-y) curves are computed and output at " +
           fn_Format_Integer(S.Num_PY_Output_Depths, 0) + " depths.");
    R.Line("(Note that load-transfer values are computeded at the specified depths and ");
    R.Line("may differ from values computed at nodal points )");
    R.Empty_Lines(2);

    R.Line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
    R.Put(" No.");
    Tab_To(22);
    R.Put(c_Depth);
    Tab_To(49);
    R.Line(c_Depth);
    R.Line("-----      ---------------------      --------------------------");
    // The second depth is measured below the ground; with X = 10 and the ground 2 below the head
    // it prints 8.000.
    for (int k = 1; k <= S.Num_PY_Output_Depths; ++k) {
        const double X = S.X_PY_Output_bph(k);
        R.Line(fn_Format_Integer(k, 3) + fn_Format_Fixed(X, 22, 3, c_Decimal) +
               fn_Format_Fixed(X - S.X_Ground_Surface_bph, 27, 3, c_Decimal));
    }

    // The ground depth goes through a text buffer: always a decimal point.
    R.End_Line();
    R.Line("Depth of ground surface below top of pile = " + fn_Format_Buffered(S.X_Ground_Surface_bph, 15, 4) +
           " " + c_Depth);

    // A block of user y-values is written only for depths that have at least one value.
    for (int k = 1; k <= S.Num_PY_Output_Depths; ++k) {
        if (S.Num_PY_Output_Y(k) > 0) Write_User_PY_Y_Values(k);
    }
    R.Empty_Lines(3);
}
