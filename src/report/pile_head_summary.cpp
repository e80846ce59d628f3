// Summary of pile-head responses after the load cases. It reads only what the
// per-case results stored; it computes the signed pile-head deflection and
// rotation of largest magnitude over the cases and the rotation in degrees.
// A case that has no stored results (it did not converge) shows its loads
// and a mark in place of every result, so that no number of another case or
// run can pass for its own. An LRFD run goes on with the performance of the
// pile sections in every combination and the governing combination.
#include "report/pile_head_summary.h"

#include "analysis/case_results.h"
#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/plot_record.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "report/lrfd_governing_case.h"
#include "report/lrfd_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr int Summary_Table_Positions = 10;  // column positions of the summary table

// The pile-head rotation in degrees is printed with pi rounded to ten
// significant digits, not rd_Pi: the summary's degree values keep the digits
// they have always had (the last printed digit can differ from an exact pi).
constexpr double rd_Pi_Rounded_For_Degrees = 3.141592654;
constexpr double rd_Degrees_Per_Half_Turn = 180.0;
constexpr int Maximum_Buffer_Width = 15;           // text field of the maxima lines
constexpr int Maximum_Decimals = 10;               // decimals of deflection and rotation
constexpr int Degree_Decimals = 6;
constexpr int Label_Width = 10;                    // heading and load-label texts
constexpr int Case_Number_Width = 3;               // case number and head type, followed by a blank
// Mark of a result cell of a case without stored results.
constexpr std::string_view c_Not_Converged_Mark = "Not Conv.";

// ---------------------------------------------------------------------------
// Conventional summary table: heading entries by column code 1..11.
constexpr int Num_Summary_Column_Codes = 11;

enum Summary_Column : int {
    Col_Case = 1,
    Col_Load1_Label = 2,
    Col_Load1 = 3,
    Col_Load2_Label = 4,
    Col_Load2 = 5,
    Col_Axial = 6,
    Col_Deflection = 7,
    Col_Max_Moment = 8,
    Col_Max_Shear = 9,
    Col_Rotation = 10,
    Col_Head_Type = 11,
};

// How a heading entry is written: its first n characters, or centred in 10
// columns, or centred in the column width.
enum class Heading_Fit { First_Characters, Centered_10, Centered_Width };

struct Summary_Column_Heading {
    std::array<std::string_view, 4> c_Rows;  // row 1, row 2, row 3 US, row 3 SI
    Heading_Fit i_Fit;
    int i_Characters;                        // First_Characters: how many
    std::string_view c_Dashes;               // fixed rule; empty: the column width in dashes
};

constexpr std::array<Summary_Column_Heading, Num_Summary_Column_Codes> Summary_Headings = {{
    {{"Load      ", "Case      ", " No.      ", " No.      "}, Heading_Fit::First_Characters, 4, "----"},
    {{"Load      ", "Type      ", " 1        ", " 1        "}, Heading_Fit::First_Characters, 5, "-----"},
    {{"          ", " Pile-head", "  Load 1  ", "  Load 1  "}, Heading_Fit::Centered_Width, 0, ""},
    {{"   Load   ", "   Type   ", "    2     ", "    2     "}, Heading_Fit::Centered_10, 0, "----------"},
    {{"          ", " Pile-head", "  Load 2  ", "  Load 2  "}, Heading_Fit::Centered_Width, 0, ""},
    {{"   Axial  ", "  Loading ", "    lbs   ", "    kN    "}, Heading_Fit::Centered_Width, 0, ""},
    {{" Pile-head", "Deflection", "  inches  ", "  meters  "}, Heading_Fit::Centered_Width, 0, ""},
    {{"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "}, Heading_Fit::Centered_Width, 0, ""},
    {{" Max Shear", "  in Pile ", "    lbs   ", "    kN    "}, Heading_Fit::Centered_Width, 0, ""},
    {{" Pile-head", " Rotation ", "  radians ", "  radians "}, Heading_Fit::Centered_Width, 0, ""},
    {{"          ", "Load      ", "Type      ", "Type      "}, Heading_Fit::First_Characters, 4, "----"},
}};

struct Summary_Table_Variant {
    std::array<int, Summary_Table_Positions> i_Codes;
    int i_Width;
    int i_Gap;
};
constexpr Summary_Table_Variant Wide_Summary = {{1, 2, 3, 4, 5, 6, 7, 10, 9, 8}, 10, 1};
constexpr Summary_Table_Variant Narrow_Summary = {{1, 11, 7, 10, 9, 8, 0, 0, 0, 0}, 12, 3};

// Load labels by head condition type 1..5 (1 V-M, 2 V-S, 3 V-R, 4 y-M, 5 y-S).
struct Load_Labels {
    std::string_view c_Load1_US;
    std::string_view c_Load1_SI;
    std::string_view c_Load2_US;
    std::string_view c_Load2_SI;
};
constexpr std::array<Load_Labels, 5> Load_Label_Table = {{
    {"V, lb     ", "V, kN     ", " M, in-lb ", "  M, kN-m "},
    {"V, lb     ", "V, kN     ", "  S, rad  ", "  S, rad  "},
    {"V, lb     ", "V, kN     ", "R, in-lb/r", " R, kN-m/r"},
    {"y, in     ", "y, m      ", " M, in-lb ", "  M, kN-m "},
    {"y, in     ", "y, m      ", "  S, rad  ", "  S, rad  "},
}};

constexpr std::array<std::string_view, 5> Definitions_US = {
    "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
    "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
    "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians"};
constexpr std::array<std::string_view, 5> Definitions_SI = {
    "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
    "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
    "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
    "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
    "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians"};

// ---------------------------------------------------------------------------
// LRFD summary table: fixed headings and layouts.
constexpr std::array<std::string_view, 3> LRFD_Narrow_Heading = {
    "                         Maximum        Maximum                 ",
    "Load     Pile-head       Moment          Shear        Pile-Head ",
    "Case    Deflection       in Pile        in Pile       Rotation  "};
constexpr std::string_view LRFD_Narrow_Units_US = " No.      inches         in-lbs           lbs          radians  ";
constexpr std::string_view LRFD_Narrow_Units_SI = " No.      meters          kN-m            kN           radians  ";
constexpr std::string_view LRFD_Narrow_Rule = "----   ------------   ------------   ------------   ------------";

constexpr std::string_view LRFD_Wide_First_Line =
    "                                                                          Maximum        Maximum                    ";
constexpr std::array<std::string_view, 3> LRFD_Wide_Heading_US = {
    "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ",
    "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ",
    " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   "};
constexpr std::array<std::string_view, 3> LRFD_Wide_Heading_SI = {
    "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ",
    "Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ",
    " No.        kN              kN-m           kN             meters           kN-m            kN             radians   "};
constexpr std::string_view LRFD_Wide_Rule =
    "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------";

constexpr int LRFD_Wide_Width = 14;
constexpr int LRFD_Wide_Gap = 2;
constexpr int LRFD_Narrow_Width = 13;
constexpr int LRFD_Narrow_Gap = 2;

// ---------------------------------------------------------------------------

// Cases to summarise: the count of the run, within the result tables.
bool fn_Has_Results(int k) { return S.b_Head_Results_Stored(k); }

void Write_Case_Number(int k) {
    int w = Case_Number_Width;
    Write_Integer_Value(k, w);
    Write_Blanks(1);
}

// A result cell: the value, or the mark of a case without results.
void Write_Result_Cell(int k, double x, int w) {
    if (fn_Has_Results(k)) {
        Write_Real_Value(x, w);
    } else {
        Write_Centered_Label(c_Not_Converged_Mark, w);
    }
}

void Write_Definitions() {
    Write_Text_Line("Definitions of Pile-head Loading Conditions:");
    Write_Line_End();
    if (!fn_Is_US_Run() && !fn_Is_SI_Run()) return;
    for (const std::string_view c_Line : fn_Is_US_Run() ? Definitions_US : Definitions_SI) Write_Text_Line(c_Line);
    Write_Line_End();
    Write_Line_End();
}

// The columns of the table in print order, the width of a value column and
// the blanks before every column but the first.
struct Summary_Layout {
    std::array<int, Summary_Table_Positions> i_Codes;
    int i_Width;
    int i_Gap;
};

Summary_Layout fn_Summary_Layout() {
    const Summary_Table_Variant& V = S.b_NarrowReport ? Narrow_Summary : Wide_Summary;
    Summary_Layout Y{};
    for (int p = 1; p <= Summary_Table_Positions; ++p) {
        Y.i_Codes[static_cast<std::size_t>(p - 1)] = V.i_Codes[static_cast<std::size_t>(p - 1)];
    }
    Y.i_Width = V.i_Width;
    Y.i_Gap = V.i_Gap;
    return Y;
}

bool fn_Is_Column(int i_Code) { return i_Code >= 1 && i_Code <= Num_Summary_Column_Codes; }

// One heading line: i_Row 0..2 the heading rows (2 in the run's units), 3 the rule.
void Write_Summary_Heading_Line(const Summary_Layout& Y, int i_Row) {
    for (int p = 1; p <= Summary_Table_Positions; ++p) {
        const int c = Y.i_Codes[static_cast<std::size_t>(p - 1)];
        if (!fn_Is_Column(c)) continue;
        if (p != 1) Write_Blanks(Y.i_Gap);
        const Summary_Column_Heading& H = Summary_Headings[static_cast<std::size_t>(c - 1)];
        if (i_Row == 3) {
            Files.Report.Put(H.c_Dashes.empty() ? std::string(static_cast<std::size_t>(Y.i_Width), '-')
                                                : std::string(H.c_Dashes));
            continue;
        }
        const int i_Entry = i_Row < 2 ? i_Row : (fn_Is_US_Run() ? 2 : 3);
        const std::string_view c_Text = H.c_Rows[static_cast<std::size_t>(i_Entry)];
        switch (H.i_Fit) {
            case Heading_Fit::First_Characters:
                Files.Report.Put(c_Text.substr(0, static_cast<std::size_t>(H.i_Characters)));
                break;
            case Heading_Fit::Centered_10: Write_Centered_Label(c_Text, Label_Width); break;
            case Heading_Fit::Centered_Width: Write_Centered_Label(c_Text, Y.i_Width); break;
        }
    }
    Write_Line_End();
}

void Write_Conventional_Heading(const Summary_Layout& Y) {
    Write_Summary_Heading_Line(Y, 0);
    Write_Summary_Heading_Line(Y, 1);
    if (fn_Is_US_Run() || fn_Is_SI_Run()) Write_Summary_Heading_Line(Y, 2);
    Write_Summary_Heading_Line(Y, 3);
}

void Write_LRFD_Heading() {
    // The narrow heading has its rule whatever the unit system; its text lines
    // belong to the US and SI forms only.
    if (S.b_NarrowReport) {
        if (fn_Is_US_Run() || fn_Is_SI_Run()) {
            for (const std::string_view c_Line : LRFD_Narrow_Heading) Write_Text_Line(c_Line);
            Write_Text_Line(fn_Is_US_Run() ? LRFD_Narrow_Units_US : LRFD_Narrow_Units_SI);
        }
        Write_Text_Line(LRFD_Narrow_Rule);
        return;
    }
    if (!fn_Is_US_Run() && !fn_Is_SI_Run()) return;
    Write_Text_Line(LRFD_Wide_First_Line);
    for (const std::string_view c_Line : fn_Is_US_Run() ? LRFD_Wide_Heading_US : LRFD_Wide_Heading_SI) {
        Write_Text_Line(c_Line);
    }
    Write_Text_Line(LRFD_Wide_Rule);
}

// A load label of head condition type i_Type, in n columns. A type without
// labels leaves the columns blank.
void Write_Load_Label(int i_Type, bool b_Load1, int n) {
    if (!fn_Is_US_Run() && !fn_Is_SI_Run()) return;
    if (i_Type < 1 || i_Type > static_cast<int>(Load_Label_Table.size())) {
        Write_Blanks(n);
        return;
    }
    const Load_Labels& T = Load_Label_Table[static_cast<std::size_t>(i_Type - 1)];
    const std::string_view c_Label =
        b_Load1 ? (fn_Is_US_Run() ? T.c_Load1_US : T.c_Load1_SI) : (fn_Is_US_Run() ? T.c_Load2_US : T.c_Load2_SI);
    Files.Report.Put(c_Label.substr(0, static_cast<std::size_t>(n)));
}

// Case k, of head condition type i_Type.
void Write_Conventional_Row(const Summary_Layout& Y, int k, int i_Type) {
    const int w = Y.i_Width;
    for (int p = 1; p <= Summary_Table_Positions; ++p) {
        const int c = Y.i_Codes[static_cast<std::size_t>(p - 1)];
        if (!fn_Is_Column(c)) continue;
        if (p != 1) Write_Blanks(Y.i_Gap);
        switch (c) {
            case Col_Case: Write_Case_Number(k); break;
            case Col_Load1_Label: Write_Load_Label(i_Type, true, 5); break;
            case Col_Load1: Write_Real_Value(S.rd_Load_Cond1(k), w); break;
            case Col_Load2_Label: Write_Load_Label(i_Type, false, Label_Width); break;
            case Col_Load2: Write_Real_Value(S.rd_Load_Cond2(k), w); break;
            case Col_Axial: Write_Real_Value(S.rd_Load_Axial(k), w); break;
            case Col_Deflection: Write_Result_Cell(k, S.Sum_Y_Top(k), w); break;
            case Col_Max_Moment: Write_Result_Cell(k, S.Sum_M_Max(k), w); break;
            case Col_Max_Shear: Write_Result_Cell(k, S.Sum_V_Max(k), w); break;
            case Col_Rotation: Write_Result_Cell(k, S.Sum_S_Top(k), w); break;
            case Col_Head_Type: Write_Case_Number(i_Type); break;
            default: break;
        }
    }
}

// Factored shear, moment and axial force of combination k, the head loads the
// combination was solved with (LRFD_Factored_Loads).
std::array<double, 3> fn_Factored_Head_Loads(int k) {
    return {S.rd_Factored_H(k), S.rd_Factored_M(k), S.rd_Factored_V(k)};
}

void Write_LRFD_Row(const Summary_Layout& Y, int k) {
    const int w = Y.i_Width;
    const int g = Y.i_Gap;
    Write_Case_Number(k);
    if (!S.b_NarrowReport) {
        for (const double x : fn_Factored_Head_Loads(k)) {
            Write_Blanks(g);
            Write_Real_Value(x, w);
        }
    }
    for (const double x : {S.Sum_Y_Top(k), S.Sum_M_Max(k), S.Sum_V_Max(k), S.Sum_S_Top(k)}) {
        Write_Blanks(g);
        Write_Result_Cell(k, x, w);
    }
}

void Write_Summary_Rows(Summary_Layout Y, int n) {
    if (S.b_UseLRFD) {
        Y.i_Width = S.b_NarrowReport ? LRFD_Narrow_Width : LRFD_Wide_Width;
        Y.i_Gap = S.b_NarrowReport ? LRFD_Narrow_Gap : LRFD_Wide_Gap;
    }
    for (int k = 1; k <= n; ++k) {
        if (S.b_UseLRFD) {
            Write_LRFD_Row(Y, k);
        } else {
            Write_Conventional_Row(Y, k, S.i_Load_Type(k));
        }
        Write_Line_End();
    }
}

// One record per case; a case without results is plotted as zeros.
void Write_Plot_Line_13(int n) {
    const std::string_view c_Label =
        fn_Is_US_Run() ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                   : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)";
    for (int k = 1; k <= n; ++k) {
        const bool b = fn_Has_Results(k);
        Write_Plot_Record(fn_Plot_ES15_7(b ? S.Sum_V_Top(k) : 0.0) + fn_Plot_ES15_7(b ? S.Sum_Y_Top(k) : 0.0) +
                              fn_Plot_ES15_7(b ? S.Sum_M_Max(k) : 0.0) + fn_Plot_ES15_7(b ? S.Sum_V_Max(k) : 0.0) +
                              fn_Plot_ES15_7(b ? S.Sum_S_Top(k) : 0.0),
                          c_Label);
    }
}

// The numbers of the maxima lines carry a decimal point whatever the report's
// decimal symbol.
std::string fn_Maximum_Text(double x, int d) { return fn_Format_Buffered(x, Maximum_Buffer_Width, d); }

void Write_Maxima() {
    if (fn_Is_US_Run() || fn_Is_SI_Run()) {
        Write_Line_End();
        Write_Line_End();
        Write_Text_Line("Maximum pile-head deflection = " + fn_Maximum_Text(S.rd_Max_Top_Deflection, Maximum_Decimals) +
                        (fn_Is_US_Run() ? " inches" : " meters"));
    }
    const double rd_Degrees = rd_Degrees_Per_Half_Turn * S.rd_Max_Top_Rotation / rd_Pi_Rounded_For_Degrees;
    Write_Text_Line("Maximum pile-head rotation   = " + fn_Maximum_Text(S.rd_Max_Top_Rotation, Maximum_Decimals) +
                    " radians = " + fn_Maximum_Text(rd_Degrees, Degree_Decimals) + " deg. ");
}

// LRFD performance of the sections after the summary table. The wide report
// has one table, with the shear-capacity columns after the moment columns
// when section 1 has a shear capacity; the narrow report has a moment table
// and then, when section 1 has a shear capacity, a shear table. Column
// codes as in report/lrfd_tables.h; 17 is an empty position.
constexpr int LRFD_Column_Width = 12;
constexpr int LRFD_Wide_Column_Gap = 1;
constexpr int LRFD_Narrow_Column_Gap = 4;
constexpr LRFD_Table_Layout LRFD_Wide_Table = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17}, LRFD_Column_Width, LRFD_Wide_Column_Gap};
constexpr LRFD_Table_Layout LRFD_Wide_Table_With_Shear = {
    {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, LRFD_Column_Width, LRFD_Wide_Column_Gap};
constexpr LRFD_Table_Layout LRFD_Narrow_Moment_Table = {
    {1, 2, 3, 4, 5, 7, 17, 17, 17, 17, 17, 17, 17, 17, 17}, LRFD_Column_Width, LRFD_Narrow_Column_Gap};
constexpr LRFD_Table_Layout LRFD_Narrow_Shear_Table = {
    {1, 2, 12, 13, 8, 15, 17, 17, 17, 17, 17, 17, 17, 17, 17}, LRFD_Column_Width, LRFD_Narrow_Column_Gap};

void Write_LRFD_Performance_Section() {
    Write_Section_Title("LRFD Performance by Load Case Combination");
    const bool b_Shear_Capacity = S.Section(1).b_Shear_Capacity_Given;
    if (!S.b_NarrowReport) {
        Write_LRFD_Performance(b_Shear_Capacity ? LRFD_Wide_Table_With_Shear : LRFD_Wide_Table);
    } else {
        Write_LRFD_Performance(LRFD_Narrow_Moment_Table);
        Write_Line_End();
        if (b_Shear_Capacity) Write_LRFD_Performance(LRFD_Narrow_Shear_Table);
    }
    Write_Governing_LRFD_Case();
}

}  // namespace

void Write_Pile_Head_Summary() {
    const Summary_Layout Y = fn_Summary_Layout();
    Write_Section_Title(S.b_UseLRFD ? "Summary of Pile Responses for LRFD Analyses"
                                    : "Summary of Pile-head Responses for Conventional Analyses");
    if (S.b_UseLRFD) {
        Write_LRFD_Heading();
    } else {
        Write_Definitions();
        Write_Conventional_Heading(Y);
    }
    const int n = fn_Summary_Case_Count();
    Write_Summary_Rows(Y, n);
    Write_Plot_Line_13(n);
    Write_Maxima();
    if (S.b_UseLRFD) Write_LRFD_Performance_Section();
}
