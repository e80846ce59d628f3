// LRFD performance tables: six heading lines, one row per load combination
// and pile section, and the verdict line. The numbers come from
// LRFD_Check_Tables; a fraction of 1.0 or more, or one that is not a number,
// fails and records warning 400.
#include "report/lrfd_tables.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/warning_log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr int i_Failure_Warning = -400;
constexpr int Heading_Lines = 6;          // four heading lines, the unit line and the rule
constexpr int Case_Digits = 3;            // combination number, then one blank
constexpr int Section_Digits = 4;         // section number, then three blanks
constexpr int Section_Trailing_Blanks = 3;
constexpr int Name_Width = 45;            // characters of the combination name shown
constexpr int Factor_Width = 7;           // resistance factor: F7.2 and three blanks, centred
constexpr int Factor_Decimals = 2;

constexpr std::string_view c_Infinite = " Infinite ";
constexpr std::string_view c_Not_Applicable = "    N/A   ";
constexpr std::string_view c_Fail = "   FAIL   ";
constexpr std::string_view c_Pass = "   Pass   ";

// Fixed heading texts of the combination, section and name columns.
constexpr std::array<std::string_view, Heading_Lines> Case_Heading = {"    ", "Load", "Case", " No.", "    ", "----"};
constexpr std::array<std::string_view, Heading_Lines> Section_Heading = {"       ", "       ", "Section",
                                                                         "  No.  ",  "       ", "-------"};
constexpr std::string_view c_Name_Heading = "        Name of Load Case Combination        ";
constexpr int Name_Heading_Blanks = 44;

// Heading lines 1-4 and the US and SI unit texts of the value columns,
// centred in the column width; an empty text is a blank label.
struct LRFD_Column_Heading {
    std::array<std::string_view, 4> c_Lines;
    std::string_view c_Unit_US;
    std::string_view c_Unit_SI;
};
constexpr std::array<LRFD_Column_Heading, Num_LRFD_Column_Positions> LRFD_Headings = {{
    {{"", "", "", ""}, "", ""},  // 1: fixed texts
    {{"", "", "", ""}, "", ""},  // 2: fixed texts
    {{"", "Resistance", "  Factor  ", "for Moment"}, "", ""},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   "},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   "},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, "", ""},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, "", ""},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    "},
    {{"", " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  "},
    {{"", " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians "},
    {{"", "", "", ""}, "", ""},  // 11: fixed texts
    {{"", "Resistance", "  Factor  ", " for Shear"}, "", ""},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    "},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, "", ""},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, "", ""},
}};

bool fn_Is_Column(int c) { return c >= LRFD_Col_Case && c <= LRFD_Col_Shear_Verdict; }

// Walks the printed positions of the layout: the gap before every printed
// cell but the one at position 1, then the cell.
template <class F>
void For_Each_Cell(const LRFD_Table_Layout& Y, F&& Write_Cell) {
    for (int p = 1; p <= Num_LRFD_Column_Positions; ++p) {
        const int c = Y.i_LRFD_Column_Code[static_cast<std::size_t>(p - 1)];
        if (!fn_Is_Column(c)) continue;
        if (p != 1) Write_Blanks(Y.i_LRFD_Column_Gap);
        Write_Cell(c);
    }
}

// Heading line k = 0..5 of column c.
void Write_Heading_Cell(const LRFD_Table_Layout& Y, int c, int k) {
    const int w = Y.i_LRFD_Column_Width;
    const auto i_Line = static_cast<std::size_t>(k);
    switch (c) {
        case LRFD_Col_Case: Files.Report.Put(Case_Heading[i_Line]); return;
        case LRFD_Col_Section: Files.Report.Put(Section_Heading[i_Line]); return;
        case LRFD_Col_Name:
            if (k == 3) {
                Files.Report.Put(c_Name_Heading);
            } else if (k == 5) {
                Files.Report.Put(std::string(Name_Width, '-'));
            } else {
                Write_Blanks(Name_Heading_Blanks);
            }
            return;
        default: break;
    }
    const LRFD_Column_Heading& H = LRFD_Headings[static_cast<std::size_t>(c - 1)];
    if (k < 4) {
        Write_Centered_Label(H.c_Lines[i_Line], w);
    } else if (k == 4) {
        Write_Centered_Label(fn_Is_US_Run() ? H.c_Unit_US : (fn_Is_SI_Run() ? H.c_Unit_SI : ""), w);
    } else {
        Files.Report.Put(std::string(static_cast<std::size_t>(std::max(w, 0)), '-'));
    }
}

// The resistance factor as F7.2 and three blanks, centred, with the decimal
// symbol of the report.
void Write_Factor_Cell(double rd_Phi, int w) {
    Write_Centered_Label(
        fn_Format_Fixed(rd_Phi, Factor_Width, Factor_Decimals, Files.Report.Decimal_Symbol()) + "   ", w);
}

void Write_Capacity_Cell(LRFD_Check i_Check, double rd_Capacity, int w) {
    if (fn_LRFD_Has_Capacity(i_Check)) {
        Write_Real_Value(rd_Capacity, w);
    } else {
        Write_Centered_Label(i_Check == LRFD_Check::Infinite_Capacity ? c_Infinite : c_Not_Applicable, w);
    }
}

void Write_Fraction_Cell(LRFD_Check i_Check, double rd_Fraction, int w) {
    if (fn_LRFD_Has_Capacity(i_Check)) {
        Write_Real_Value(rd_Fraction, w);
    } else {
        Write_Centered_Label(c_Not_Applicable, w);
    }
}

// A checked fraction of 1.0 or more, or one that is not a number, fails.
void Write_Verdict_Cell(LRFD_Check i_Check, double rd_Fraction, int w, int& n_Failures) {
    if (!fn_LRFD_Has_Capacity(i_Check)) {
        Write_Centered_Label(c_Not_Applicable, w);
        return;
    }
    if (std::isnan(rd_Fraction) || std::fabs(rd_Fraction) >= 1.0) {
        Write_Centered_Label(c_Fail, w);
        Record_Warning(i_Failure_Warning);
        ++n_Failures;
        return;
    }
    Write_Centered_Label(c_Pass, w);
}

void Write_Row(const LRFD_Table_Layout& Y, int L, int s, int& n_Failures) {
    const int w = Y.i_LRFD_Column_Width;
    For_Each_Cell(Y, [&](int c) {
        switch (c) {
            case LRFD_Col_Case:
                if (s == 1) {
                    int i_Width = Case_Digits;
                    Write_Integer_Value(L, i_Width);
                    Write_Blanks(1);
                } else {
                    Write_Blanks(Case_Digits + 1);
                }
                break;
            case LRFD_Col_Section: {
                int i_Width = Section_Digits;
                Write_Integer_Value(s, i_Width);
                Write_Blanks(Section_Trailing_Blanks);
                break;
            }
            case LRFD_Col_Phi_Flexure: Write_Factor_Cell(S.rd_Phi_Flexure(L), w); break;
            case LRFD_Col_Mom_Capacity:
                Write_Capacity_Cell(S.i_LRFD_Mom_Check(s, L), S.rd_LRFD_Mom_Capacity(s, L), w);
                break;
            case LRFD_Col_Mom_Developed: Write_Real_Value(S.rd_LRFD_Mom_Developed(s, L), w); break;
            case LRFD_Col_Mom_Fraction:
                Write_Fraction_Cell(S.i_LRFD_Mom_Check(s, L), S.rd_LRFD_Mom_Fraction(s, L), w);
                break;
            case LRFD_Col_Mom_Verdict:
                Write_Verdict_Cell(S.i_LRFD_Mom_Check(s, L), S.rd_LRFD_Mom_Fraction(s, L), w, n_Failures);
                break;
            case LRFD_Col_Shear_Developed: Write_Real_Value(S.rd_LRFD_Shear_Developed(s, L), w); break;
            case LRFD_Col_Deflection: Write_Real_Value(S.Sum_Y_Top(L), w); break;
            case LRFD_Col_Rotation: Write_Real_Value(S.Sum_S_Top(L), w); break;
            case LRFD_Col_Name: Files.Report.Put(S.c_Combination_Name(L).Padded().substr(0, Name_Width)); break;
            case LRFD_Col_Phi_Shear: Write_Factor_Cell(S.rd_Phi_Shear(L), w); break;
            case LRFD_Col_Shear_Capacity:
                Write_Capacity_Cell(S.i_LRFD_Shear_Check(s, L), S.rd_LRFD_Shear_Capacity(s, L), w);
                break;
            case LRFD_Col_Shear_Fraction:
                Write_Fraction_Cell(S.i_LRFD_Shear_Check(s, L), S.rd_LRFD_Shear_Fraction(s, L), w);
                break;
            case LRFD_Col_Shear_Verdict:
                Write_Verdict_Cell(S.i_LRFD_Shear_Check(s, L), S.rd_LRFD_Shear_Fraction(s, L), w, n_Failures);
                break;
            default: break;
        }
    });
    Write_Line_End();
}

}  // namespace

void Write_LRFD_Performance(const LRFD_Table_Layout& Y) {
    for (int k = 0; k < Heading_Lines; ++k) {
        For_Each_Cell(Y, [&](int c) { Write_Heading_Cell(Y, c, k); });
        Write_Line_End();
    }
    const int n_L = std::clamp(S.Num_Load_Cases, 0, Max_Load_Cases);
    const int n_s = std::clamp(S.Num_Sections, 0, Max_Sections);
    int n_Failures = 0;
    for (int L = 1; L <= n_L; ++L) {
        for (int s = 1; s <= n_s; ++s) Write_Row(Y, L, s, n_Failures);
    }
    Write_Line_End();
    if (n_Failures == 0) {
        Write_Text_Line("All LRFD load combinations have passed for all pile sections.");
    } else {
        Write_Text_Line(fn_Format_Integer(n_Failures, 0) + " LRFD load combinations have failed.");
    }
}
