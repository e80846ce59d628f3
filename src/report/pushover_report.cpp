// Report section and plot records of the push-over study: the head shear
// and moment that resist each imposed head deflection and the largest moment
// and shear along the pile, with the depths where they occur.
#include "report/pushover_report.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/plot_record.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/unit_factors.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {
constexpr int Label_Column = 56;       // column of "= " on the parameter lines
constexpr int Value_Width = 12;        // parameter values
constexpr int Cell_Width = 10;         // table cells
constexpr int Step_Number_Width = 5;   // step number of the first cell, then 3 blanks
constexpr int Wide_Columns = 8;
constexpr int Narrow_Columns = 6;      // the depths stay in the plot records only
constexpr int Wide_Gap = 1;
constexpr int Narrow_Gap = 4;
// Fixity codes of the study and the head types of its steps.
constexpr int i_Fixity_Free = 0;
constexpr int i_Fixity_Fixed = 1;
constexpr int i_Fixity_Both = 2;
constexpr int i_Free_Head_Type = 4;   // deflection and moment
constexpr int i_Fixed_Head_Type = 5;  // deflection and slope

// Heading lines 1, 2, US units, SI units of column codes 1..8.
constexpr std::array<std::array<std::string_view, 4>, 8> Headings = {{
    {"Pushover", "  Point ", " Number ", " Number "},
    {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
}};

int fn_Columns() { return S.b_NarrowReport ? Narrow_Columns : Wide_Columns; }
int fn_Gap() { return S.b_NarrowReport ? Narrow_Gap : Wide_Gap; }

// A depth in the report unit: feet in US customary runs.
double fn_Depth_Shown(double x) { return S.IUNITS == i_USCS ? x / rd_Inches_Per_Foot : x; }

void Write_Labelled(std::string_view c_Label) {
    Text_Out& R = Files.Report;
    R.Put(c_Label);
    R.Put(std::string(static_cast<std::size_t>(std::max(0, Label_Column - R.Next_Column())), ' '));
    R.Put("= ");
}

void Write_Methods_And_Parameters() {
    Text_Out& R = Files.Report;
    R.Line("Computation Methods Used for Push-over Analyses:");
    constexpr std::array<std::string_view, 3> Fixity_Lines = {
        " - Computations use free-head conditions", " - Computations use fixed-head conditions",
        " - Computations use both free-head and fixed-head conditions"};
    constexpr std::array<std::string_view, 3> Spacing_Lines = {
        " - Computations use a logarithmic distribution of pile-head deflections",
        " - Computations use an arithmetic distribution of pile-head deflections",
        " - Computations use user-defined pile-head deflections"};
    // A code without a line of its own (possible only for a push-over
    // without steps) writes none.
    auto Write_Line_Of = [&R](const auto& Lines, int i_Code) {
        if (i_Code >= 0 && i_Code < static_cast<int>(Lines.size())) R.Line(Lines[static_cast<std::size_t>(i_Code)]);
    };
    Write_Line_Of(Fixity_Lines, S.i_Pushover_Fixity);
    Write_Line_Of(Spacing_Lines, S.i_Pushover_Distribution);
    R.End_Line();
    const std::string D(S.c_Unit_Length.Trimmed());
    const std::string F(S.c_Unit_Force.Trimmed());
    Write_Labelled("Number of push-over steps");
    R.Line(fn_Format_Integer(S.Num_Pushover_Points, Value_Width));
    Write_Labelled("Minimum pushover deflection");
    Write_Real_Value(S.rd_Pushover_Min_Y, Value_Width);
    R.Line(" " + D);
    Write_Labelled("Maximum pushover deflection");
    Write_Real_Value(S.rd_Pushover_Max_Y, Value_Width);
    R.Line(" " + D);
    Write_Labelled("Axial thrust force for pushover analysis");
    Write_Real_Value(S.rd_Pushover_Axial, Value_Width);
    R.Line(" " + F);
    R.Empty_Lines(2);
}

void Write_Table_Heading() {
    Text_Out& R = Files.Report;
    const std::size_t i_Unit_Line = S.IUNITS == i_USCS ? 2 : 3;
    for (std::size_t l : {std::size_t{0}, std::size_t{1}, i_Unit_Line}) {
        for (int c = 1; c <= fn_Columns(); ++c) {
            if (c > 1) Write_Blanks(fn_Gap());
            const std::string_view t = Headings[static_cast<std::size_t>(c - 1)][l];
            if (c == 1) {
                R.Put(t);
            } else {
                Write_Centered_Label(t, Cell_Width);
            }
        }
        Write_Line_End();
    }
    for (int c = 1; c <= fn_Columns(); ++c) {
        if (c > 1) Write_Blanks(fn_Gap());
        R.Put(std::string(c == 1 ? 8 : Cell_Width, '-'));
    }
    Write_Line_End();
}

// The fixity cell of a step of the given head type: free head (type 4),
// fixed head (type 5), or empty for a step of another type.
std::string_view fn_Fixity_Cell(int i_Head_Type) {
    if (i_Head_Type == i_Free_Head_Type) return " Free-head";
    if (i_Head_Type == i_Fixed_Head_Type) return "Fixed-head";
    return "          ";
}

// Row j of the table and its plot record "Line 17"; the fixity cell as the
// caller gives it.
void Write_Step(int j, std::string_view c_Fixity) {
    Text_Out& R = Files.Report;
    const std::array<double, 6> Values = {S.rd_PO_Y_Top(j), S.rd_PO_V_Top(j), S.rd_PO_M_Max(j), S.rd_PO_V_Max(j),
                                          fn_Depth_Shown(S.rd_PO_X_M_Max(j)), fn_Depth_Shown(S.rd_PO_X_V_Max(j))};
    R.Put(fn_Format_Integer(j, Step_Number_Width) + "   ");
    Write_Blanks(fn_Gap());
    R.Put(c_Fixity);
    for (int c = 3; c <= fn_Columns(); ++c) {
        Write_Blanks(fn_Gap());
        Write_Real_Value(Values[static_cast<std::size_t>(c - 3)], Cell_Width);
    }
    Write_Line_End();
    // The plot record carries the head moment under its "Top M" label and
    // the depths in the unit its label names.
    Write_Plot_Record(fn_Plot_I5(j) + fn_Plot_I5(S.i_PO_Head_Type(j)) + fn_Plot_ES15_7(S.rd_PO_Y_Top(j)) +
                          fn_Plot_ES15_7(S.rd_PO_M_Top(j)) + fn_Plot_ES15_7(S.rd_PO_M_Max(j)) +
                          fn_Plot_ES15_7(S.rd_PO_V_Max(j)) + fn_Plot_ES15_7(fn_Depth_Shown(S.rd_PO_X_M_Max(j))) +
                          fn_Plot_ES15_7(fn_Depth_Shown(S.rd_PO_X_V_Max(j))),
                      S.IUNITS == i_USCS
                          ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                          : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)");
}
}  // namespace

void Write_Pushover_Results() {
    Write_Section_Title("Results of Push-over Analysis");
    Write_Methods_And_Parameters();
    Write_Table_Heading();
    Write_Plot_Record(fn_Plot_I5(S.Num_PO_Free_Head_Steps) + fn_Plot_I5(S.Num_PO_Fixed_Head_Steps) +
                          fn_Plot_I5(S.i_Pushover_Fixity),
                      "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, "
                      "pushover BC type");
    // The rows by fixity: the free-head steps, the fixed-head steps, or
    // both groups, the second always fixed-head. A fixity without steps of
    // its own writes no row.
    const int n_Free = S.Num_PO_Free_Head_Steps;
    const int n_Fixed = S.Num_PO_Fixed_Head_Steps;
    const int i_Fixity = S.i_Pushover_Fixity;
    int n_First = 0;
    if (i_Fixity == i_Fixity_Free || i_Fixity == i_Fixity_Both) n_First = n_Free;
    if (i_Fixity == i_Fixity_Fixed) n_First = n_Fixed;
    for (int j = 1; j <= n_First; ++j) Write_Step(j, fn_Fixity_Cell(S.i_PO_Head_Type(j)));
    if (i_Fixity != i_Fixity_Both) return;
    for (int j = n_Free + 1; j <= n_Free + n_Fixed; ++j) Write_Step(j, fn_Fixity_Cell(i_Fixed_Head_Type));
}
