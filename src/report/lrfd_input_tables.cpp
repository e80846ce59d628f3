// The LRFD input sections of the echo: the unfactored loads by load group
// with their distributed-load profiles, their totals by load type, the load
// and resistance factors of the combinations, the factored pile-head loads
// (before and after the batter transform) and the sorted factored thrusts.
// The numbers come from the LRFD load preparation of src/analysis; the
// values are those of the input, before the unit conversion.
#include "report/lrfd_input_tables.h"

#include "analysis/lrfd_loads.h"
#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/unit_factors.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// Texts of the load types 1..13: the group table, the totals table and the
// term of a factored-load line.
struct Load_Type_Texts {
    // c_Group follows the group number and its four spaces with no separator, so each text must
    // keep its 16 characters for the three force columns of the row to line up under their
    // headings.
    std::string_view c_Group;   // 16 characters
    std::string_view c_Total;   // 17 characters
    // Term put after a 5-wide factor in the factored-load formula; its length is 3 or 4
    // characters, so the formula's terms are not column-aligned.
    std::string_view c_Term;
};
// Entry k-1 belongs to load type k, so the order must match the type codes 1..13 and the DL, LL,
// EQ, ..., Spec column order of the factor summary header.
constexpr std::array<Load_Type_Texts, Num_LRFD_Load_Types> Type_Texts = {{
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL"},
    {"Live Load   (LL)", "Live Loads   (LL)", "*LL"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ"},
    {"Impact Load (IM)", "Impact Load  (IM)", "*IM"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W "},
    {"Water Load  (HW)", "Water Loads  (HW)", "*HW"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr"},
    {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn"},
    {"Temperature (Tm)", "Temperature  (Tm)", "*Tm"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp"},
}};

// Shifts the 1-based type code to the 0-based array index (type 5 gives index 4, the wind texts);
// there is no range check, so callers test fn_Is_LRFD_Load_Type or loop over
// 1..Num_LRFD_Load_Types.
const Load_Type_Texts& fn_Type_Texts(int t) { return Type_Texts[static_cast<std::size_t>(t - 1)]; }


// Fixed-point text of width w with d decimals, using the decimal symbol of the report file so
// every table of this echo writes numbers alike.
std::string fn_F(double x, int w, int d) { return fn_Format_Fixed(x, w, d, Files.Report.Decimal_Symbol()); }
std::string fn_I(int i, int w) { return fn_Format_Integer(i, w); }
// Underline of n dashes, n being the length of the title above it: "Totals of Unfactored Loads by
// Load Type for LRFD Analyses:" has 58 characters and gets fn_Rule(58).
std::string fn_Rule(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

std::string fn_Name(int i) { return S.c_Combination_Name(i).Padded(); }

// Unfactored loads, one row per load group, and the profiles of the loads
// that carry a distributed load.
void Write_Unfactored_Loads() {
    Write_Section_Title("Unfactored Loading Groups for LRFD Analysis");
    Write_Text_Line("Number of Loading Groups = " + fn_I(S.Num_LRFD_Loads, 0));
    Write_Line_End();
    Write_Text_Line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
    Write_Text_Line(fn_Is_US_Run() ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
                            : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
    Write_Text_Line("-----  -----------------  ------------  ------------  ------------  ------------");
    // Each row: group number in 4 characters plus 4 spaces, the 16-character type text, horizontal
    // force, moment and axial force in 14 characters each, then the number of distributed points
    // in 9.
    for (int j = 1; j <= S.Num_LRFD_Loads; ++j) {
        const int t = S.i_LRFD_Load_Type(j);
        std::string c_Line = fn_I(j, 4) + "    ";
        // A type code outside 1..13 leaves the type text out instead of reading past the table, so
        // that row's numbers start 16 characters further left.
        if (fn_Is_LRFD_Load_Type(t)) c_Line += fn_Type_Texts(t).c_Group;
        c_Line += fn_F(S.rd_LRFD_H(j), 14, 2) + fn_F(S.rd_LRFD_M(j), 14, 2) + fn_F(S.rd_LRFD_V(j), 14, 2) +
                  fn_I(S.Num_LRFD_Dist_Points(j), 9);
        Write_Text_Line(c_Line);
    }
    // Second pass over the groups: a profile block is written only for a group with at least one
    // distributed point, so groups with a count of 0 or less get none.
    for (int j = 1; j <= S.Num_LRFD_Loads; ++j) {
        const int p = S.Num_LRFD_Dist_Points(j);
        if (p <= 0) continue;
        Files.Report.Empty_Lines(2);
        Write_Text_Line("Number of Distributed Loading Points Input for Load Group " + fn_I(j, 0) + " = " +
                        fn_I(p, 0));
        Write_Line_End();
        Write_Text_Line("Point           Depth          Distributed Load");
        Write_Text_Line(fn_Is_US_Run() ? "                  ft               lb/inch   "
                                : "                  m                kN/m      ");
        Write_Text_Line("-----     ----------------     ----------------");
        for (int k = 1; k <= p; ++k) {
            // Point tables are indexed point first, group second; depth and load are each 21 wide
            // with 2 decimals.
            Write_Text_Line(fn_I(k, 4) + fn_F(S.X_LRFD_Dist_bph(k, j), 21, 2) +
                            fn_F(S.rd_LRFD_Dist_Load(k, j), 21, 2));
        }
    }
}

// Reads the totals by type that Compute_LRFD_Load_Totals fills, so Write_LRFD_Load_Tables calls
// that first.
void Write_Load_Type_Totals() {
    Files.Report.Empty_Lines(2);
    Write_Text_Line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    Write_Text_Line(fn_Rule(58));
    Write_Line_End();
    Write_Text_Line("Number of Defined Unfactored Load Cases = " + fn_I(S.Num_LRFD_Loads, 0));
    Write_Line_End();
    Write_Text_Line("This table presents the sum of unfactored pile-head loads for each load type.");
    Write_Line_End();
    Write_Text_Line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
    Write_Text_Line(fn_Is_US_Run() ? "      Type              lbs         in-lbs         lbs           Loads   "
                            : "      Type              kN           kN-M           kN           Loads   ");
    Write_Text_Line("-----------------  ------------  ------------  ------------  ------------");
    // Every type 1..13 gets a row, including types with no loads, whose count column then holds
    // the count the state reports for them.
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
        Write_Text_Line(std::string(fn_Type_Texts(t).c_Total) + fn_F(S.rd_LRFD_Total_H(t), 14, 2) +
                        fn_F(S.rd_LRFD_Total_M(t), 14, 2) + fn_F(S.rd_LRFD_Total_V(t), 14, 2) +
                        fn_I(S.Num_LRFD_Loads_of_Type(t), 10));
    }
    // Three empty lines close this section; the factor summary that follows begins directly with
    // its rule.
    Files.Report.Empty_Lines(3);
}

void Write_Factor_Summary() {
    Write_Text_Line(fn_Rule(77));
    Write_Text_Line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    Write_Text_Line(fn_Rule(77));
    Write_Line_End();
    Write_Text_Line("Number of Factored Load Combinations = " + fn_I(S.Num_LRFD_Combinations, 0));
    Write_Line_End();
    // The narrow report stops after the count, since each row of the factor table holds 13 factor
    // columns, two resistance factors and the name.
    if (S.b_NarrowReport) return;
    Write_Text_Line("Summary of Load and Resistance Factors:");
    Write_Text_Line(fn_Rule(39));
    Write_Line_End();
    Write_Text_Line(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec  "
                    " M Rf   V Rf   Name");
    Write_Text_Line("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----  "
                    " ----   ----   ---------------------");
    for (int i = 1; i <= S.Num_LRFD_Combinations; ++i) {
        std::string c_Line = fn_I(i, 3) + " ";
        for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
            // Factors are printed as stored here; a resistance factor of 0 or less is not replaced
            // in this table, unlike in the factored-load blocks.
            const double f = S.rd_Load_Factor(t, i);
            // A factor of 0 or less is written as "    -- ", seven characters like fn_F(f, 7, 2),
            // so the later columns keep their place.
            c_Line += f > 0.0 ? fn_F(f, 7, 2) : std::string("    -- ");
        }
        c_Line += fn_F(S.rd_Phi_Flexure(i), 7, 2) + fn_F(S.rd_Phi_Shear(i), 7, 2) + "   " + fn_Name(i);
        Write_Text_Line(c_Line);
    }
}

// A resistance factor of 0 or less is shown as the value that replaces it.
double fn_Shown_Resistance_Factor(double rd_Phi) { return rd_Phi > 0.0 ? rd_Phi : rd_Default_Resistance_Factor; }

// The factored-load formula of combination i: the load types with a
// positive factor, in code order.
std::string fn_Factored_Load_Formula(int i) {
    std::string c_Line = "Factored Load = ";
    // Example: a combination with 1.25 for DL and 1.75 for LL and no other positive factor gives
    // "Factored Load =  1.25*DL + 1.75*LL ", each factor 5 wide.
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
        const double f = S.rd_Load_Factor(t, i);
        // The negated test also skips a factor that is not a number, as well as zero and negative
        // ones.
        if (!(f > 0.0)) continue;
        // The " +" separator goes before every term except the DL term.
        if (t != 1) c_Line += " +";
        c_Line += fn_F(f, 5, 2) + std::string(fn_Type_Texts(t).c_Term);
    }
    return c_Line + " ";
}

// Prints the factored H, V and M that Compute_LRFD_Factored_Loads stores, which
// Write_LRFD_Load_Tables calls just before; one block per combination.
void Write_Factored_Loads() {
    Files.Report.Empty_Lines(3);
    Write_Text_Line(fn_Rule(78));
    Write_Text_Line(std::string(18, ' ') + "Computed Factored Loads for LRFD Analyses");
    Write_Text_Line(fn_Rule(78));
    Write_Line_End();
    const std::string_view c_Force = fn_Is_US_Run() ? " lbs" : " kN";
    const std::string_view c_Moment = fn_Is_US_Run() ? " in-lbs" : " kN-m";
    for (int i = 1; i <= S.Num_LRFD_Combinations; ++i) {
        Write_Text_Line("Factored Load Combination No. " + fn_I(i, 0));
        Write_Text_Line(fn_Rule(33));
        Write_Line_End();
        Write_Text_Line("Load Combination Name = " + fn_Name(i));
        Write_Line_End();
        // Resistance factors go through fn_Shown_Resistance_Factor, so a factor of 0 or less
        // appears as rd_Default_Resistance_Factor, with 3 decimals.
        Write_Text_Line("Structural Resistance Factor for Flexure = " +
                        fn_F(fn_Shown_Resistance_Factor(S.rd_Phi_Flexure(i)), 5, 3));
        Write_Text_Line("Structural Resistance Factor for Shear   = " +
                        fn_F(fn_Shown_Resistance_Factor(S.rd_Phi_Shear(i)), 5, 3));
        Write_Line_End();
        Write_Text_Line(fn_Factored_Load_Formula(i));
        Write_Line_End();
        Write_Text_Line("Factored Horizontal Force = " + fn_F(S.rd_Factored_H(i), 24, 2) + std::string(c_Force));
        Write_Text_Line("Factored Vertical Force   = " + fn_F(S.rd_Factored_V(i), 24, 2) + std::string(c_Force));
        Write_Text_Line("Factored Moment           = " + fn_F(S.rd_Factored_M(i), 24, 2) + std::string(c_Moment));
        Write_Line_End();
    }
}

// The factored totals of every combination; the narrow report leaves the
// name column out.
void Write_Factored_Totals() {
    Write_Line_End();
    Write_Text_Line("Totals of Factored Loads by Load Combination:");
    Write_Text_Line(fn_Rule(45));
    Files.Report.Empty_Lines(2);
    const bool b_Names = !S.b_NarrowReport;
    if (b_Names) {
        Write_Text_Line("      Load             Factored           Factored           Factored      ");
        Write_Text_Line("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination "
                        "Name  ");
        // A unit row is written only for US or SI runs; any other unit code leaves the heading
        // without one.
        if (fn_Is_US_Run()) {
            Write_Text_Line("     Number               lbs              in-lbs               lbs        ");
        } else if (fn_Is_SI_Run()) {
            Write_Text_Line("     Number               kN                kN-m                kN         ");
        }
        Write_Text_Line("----------------   ----------------   ----------------   ----------------   "
                        "--------------------------------------------------------------");
    } else {
        Write_Text_Line("      Load             Factored           Factored           Factored    ");
        Write_Text_Line("   Combination       Horiz. Force          Moment           Vert. Force  ");
        if (fn_Is_US_Run()) {
            Write_Text_Line("     Number               lbs              in-lbs               lbs      ");
        } else if (fn_Is_SI_Run()) {
            Write_Text_Line("     Number               kN                kN-m                kN       ");
        }
        Write_Text_Line("----------------   ----------------   ----------------   ----------------");
    }
    for (int i = 1; i <= S.Num_LRFD_Combinations; ++i) {
        // Combination number in 9 plus 7 spaces fills the 16-dash first column; each value in 19
        // is 3 spaces of gap plus a 16-dash column.
        std::string c_Line = fn_I(i, 9) + std::string(7, ' ') + fn_F(S.rd_Factored_H(i), 19, 2) +
                             fn_F(S.rd_Factored_M(i), 19, 2) + fn_F(S.rd_Factored_V(i), 19, 2);
        if (b_Names) c_Line += "   " + fn_Name(i);
        Write_Text_Line(c_Line);
    }
}

// The factored forces after the transform for pile batter, with the
// transform that made them.
void Write_Batter_Transform() {
    // The batter angle is in radians, as std::cos and std::sin take; it is turned into degrees
    // only for the printed line.
    const double c = std::cos(S.rd_Pile_Batter);
    const double s = std::sin(S.rd_Pile_Batter);
    Files.Report.Empty_Lines(2);
    Write_Text_Line("Factored Loads Transformed for Pile Batter by Load Combination:");
    Write_Text_Line(fn_Rule(63));
    Write_Line_End();
    Write_Text_Line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
    Write_Text_Line("using the following:");
    Write_Line_End();
    Write_Text_Line("Pile PileBatter = " + fn_F(S.rd_Pile_Batter * rd_Degrees_Per_Radian, 7, 3) + " degrees");
    Write_Line_End();
    Write_Text_Line("Transformation Matrix and Equations:");
    Write_Line_End();
    Write_Text_Line("   T(1,1) =  Cos(PileBatter) = " + fn_F(c, 8, 4));
    Write_Text_Line("   T(1,2) = Sin(PileBatter) = " + fn_F(s, 8, 4));
    Write_Line_End();
    Write_Text_Line("   T(2,1) = -Sin(PileBatter) = " + fn_F(-s, 8, 4));
    Write_Text_Line("   T(2,2) = Cos(PileBatter) = " + fn_F(c, 8, 4));
    Files.Report.Empty_Lines(2);
    // Example: a batter of 10 degrees gives cos 0.9848 and sin 0.1736, so H = 1000 and V = 5000
    // become shear 984.8 + 868.2 = 1853.0 and axial -173.6 + 4924.0 = 4750.4.
    Write_Text_Line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    Write_Text_Line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    Files.Report.Empty_Lines(2);
    Write_Text_Line("      Load             Factored           Factored          Factored");
    Write_Text_Line("  Combination         Shear Force          Moment          Axial Force      Load Combination "
                    "Name  ");
    Write_Text_Line("----------------   ----------------   ----------------   ----------------   "
                    "--------------------------------------------------------------");
    // The shear and axial columns read rd_Factored_H and rd_Factored_V, the same members as the
    // totals table; they show the transformed loads only as Apply_LRFD_Batter_Transform, run just
    // before, left them.
    for (int i = 1; i <= S.Num_LRFD_Combinations; ++i) {
        Write_Text_Line(fn_I(i, 9) + std::string(7, ' ') + fn_F(S.rd_Factored_H(i), 19, 2) +
                        fn_F(S.rd_Factored_M(i), 19, 2) + fn_F(S.rd_Factored_V(i), 19, 2) + fn_Name(i));
    }
}

// The distinct factored thrusts, in lbs or kN as the combinations give them.
void Write_Thrust_List() {
    // The count and list come from Build_LRFD_Thrust_List, which Write_LRFD_Load_Tables calls just
    // before this.
    const int n = S.Num_Unique_LRFD_Thrusts;
    Files.Report.Empty_Lines(2);
    Write_Text_Line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    Write_Text_Line(fn_Rule(66));
    Write_Line_End();
    Write_Text_Line("Number of Unique Axial Thrust Values = " + fn_I(n, 0));
    Write_Line_End();
    Write_Text_Line("Number   Factored Axial Thrust");
    Write_Text_Line("------   ---------------------");
    // Thrust number in 4 characters, thrust in 16 with 3 decimals; n of 0 leaves only the
    // headings.
    for (int k = 1; k <= n; ++k) Write_Text_Line(fn_I(k, 4) + fn_F(S.rd_LRFD_Thrust_List(k), 16, 3));
}

}  // namespace

// Each compute step runs before the table that prints its results; the totals table comes before
// the optional batter transform, and the thrust list is built after it.
void Write_LRFD_Load_Tables() {
    Write_Unfactored_Loads();
    Compute_LRFD_Load_Totals();
    Write_Load_Type_Totals();
    Write_Factor_Summary();
    Compute_LRFD_Factored_Loads();
    Write_Factored_Loads();
    Write_Factored_Totals();
    // When the transform does not apply, neither the transform nor its section runs, and the
    // thrusts are built from the loads as factored.
    if (fn_LRFD_Batter_Transform_Applies()) {
        Apply_LRFD_Batter_Transform();
        Write_Batter_Transform();
    }
    Build_LRFD_Thrust_List();
    Write_Thrust_List();
    // Called after the thrust list is printed.
    Set_LRFD_Thrust_Levels();
}
