// Report of the moment-curvature analysis of the section in process: the
// rows of each level table, the plot records Line 3a/3c/3d, 4acd and 5acd of
// the stored curves, one moment-against-curvature report file per section
// and thrust level, and the summary of nominal and factored moment
// capacities.
#include "report/mphi_results_report.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/mphi_messages.h"
#include "base/number_format.h"
#include "base/platform.h"
#include "base/plot_record.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "section/mphi_results.h"

#include <array>
#include <cmath>
#include <string>

namespace {

constexpr int i_Marks_Code = 9;  // column code of the three run-message marks

// The plot records pick their unit labels and conversions by i_Sect_Units, while the summaries
// choose their unit lines by IUNITS.
bool fn_US() { return S.i_Sect_Units == i_Sect_USCS; }
char fn_Dec() { return Files.Report.Decimal_Symbol(); }

// Maps a column code to the value of curve point k at level j; code 9 never arrives here because
// Write_Mphi_Level_Rows writes the marks itself, and any code outside 1..11 falls to the default.
double fn_Column_Value(int i_Code, int k, int j) {
    switch (i_Code) {
        case 1: return S.rd_Curvature(k, j);
        case 2: return S.rd_Moment(k, j);
        case 3: return S.rd_EI(k, j);
        case 4: return S.rd_NA_Depth(k, j);
        case 5: return S.rd_Strain_Top(k, j);
        case 6: return S.rd_Strain_Bottom(k, j);
        case 7: return S.rd_Max_Conc_Stress(k, j);
        case 8: return S.rd_Max_Bar_Stress(k, j);
        case 10: return S.rd_Max_Casing_Stress(k, j);
        case 11: return S.rd_Max_Core_Stress(k, j);
        default: return S.rd_Max_Casing_Stress(k, j);  // 12: steel pipe layout
    }
}

std::string fn_Section_Level_Suffix(int s, int j) {
    return fn_Format_Integer(s, 0) + ", Thrust " + fn_Format_Integer(j, 0);
}

// Line 4acd of level j: points, the level's own thrust (in an EI-only run a
// level of the section's pruned list) and the nominal capacity in kip-in.
void Write_Level_Record(int s, int j) {
    // In a US section the nominal capacity is divided by rd_Pounds_Per_Kip before writing, while
    // the thrust goes out as stored.
    const double rd_Mn = fn_US() ? S.Mn_Table(s, j) / rd_Pounds_Per_Kip : S.Mn_Table(s, j);
    const std::string c_Label =
        fn_US() ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ";
    // The record is an I5 point count, ten blanks, then thrust and capacity as ES15.7 fields.
    Write_Plot_Record(fn_Plot_I5(S.Num_Mphi_Points(s, j)) + std::string(10, ' ') +
                          fn_Plot_ES15_7(S.rd_Sect_Thrust(j)) + fn_Plot_ES15_7(rd_Mn),
                      c_Label + fn_Section_Level_Suffix(s, j));
}

void Write_Point_Record(int s, int j, int k) {
    const std::string c_Label =
        fn_US() ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    // Moment, stiffness and curvature of point k are written as stored; the label ends with the
    // numbers, e.g. "Sect#=1, AxLd#=2, CurvPnt#=7".
    Write_Plot_Record(fn_Plot_ES15_7(S.M_Table(s, j)(k)) + fn_Plot_ES15_7(S.EI_Table(s, j)(k)) +
                          fn_Plot_ES15_7(S.Phi_Table(s, j)(k)),
                      c_Label + fn_Format_Integer(s, 0) + ", AxLd#=" + fn_Format_Integer(j, 0) +
                          ", CurvPnt#=" + fn_Format_Integer(k, 0));
}

// Continues the open line with blanks up to column i_Column, then the text.
void Put_At_Column(std::string_view c_Text, int i_Column) {
    // When the open line already reaches or passes i_Column the padding is zero or negative and
    // the text follows at once, so a long label shifts later columns instead of being cut.
    const int i_Pad = i_Column - Files.Report.Next_Column();
    if (i_Pad > 0) Write_Blanks(i_Pad);
    Files.Report.Put(c_Text);
}

void Write_Pipe_Summary(int N) {
    Write_Text_Line("                                            Nominal    ");
    Write_Text_Line("Load               Axial                    Moment     ");
    Write_Text_Line(" No.              Thrust                   Capacity    ");
    // Only one unit line is written, chosen by IUNITS; any other value leaves the heading without
    // units.
    if (S.IUNITS == i_USCS) Write_Text_Line("                   kips                     in-kips    ");
    if (S.IUNITS == i_SI) Write_Text_Line("                    kN                       kN-m      ");
    Write_Text_Line("----         ----------------          ----------------");
    for (int j = 1; j <= N; ++j) {
        // Each row holds the load number in 3 digits, 10 blanks, then thrust and nominal capacity
        // in 16-character fields separated by 10 blanks.
        Files.Report.Put(fn_Format_Integer(j, 3));
        Write_Blanks(10);
        Write_Real_Value(S.rd_Sect_Thrust(j), 16);
        Write_Blanks(10);
        Write_Real_Value(S.rd_Mn_Work(j), 16);
        Write_Line_End();
    }
    Write_Line_End();
    Write_Text_Line("Note that the values in the above table are not factored by a strength");
    Write_Text_Line("reduction factor for LRFD.");
    Write_Line_End();
    Write_Text_Line("The value of the strength reduction factor depends on the provisions of the ");
    Write_Text_Line("LRFD code being followed.");
    Write_Line_End();
    Write_Text_Line("The above values should be multiplied by the appropriate strength reduction ");
    Write_Text_Line("factor to compute ultimate moment capacity according to the LRFD structural ");
    Write_Text_Line("design standard being followed.");
    Write_Line_End();
    Write_Line_End();
}

void Write_Concrete_Summary(int N) {
    const char c = fn_Dec();
    Write_Text_Line("Moment values interpolated at maximum compressive strain = 0.003");
    Write_Text_Line("or maximum developed moment if pile fails at smaller strains.");
    Write_Line_End();
    Write_Text_Line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    Files.Report.Put("  No.");
    // The unit labels go to the fixed columns 20 and 41 and the word Strain to 62, so they sit
    // under the headings above whatever their trimmed length.
    Put_At_Column(S.c_Label_Force.Trimmed(), 20);
    Put_At_Column(S.c_Unit_Moment8.Trimmed(), 41);
    Put_At_Column("Strain", 62);
    Write_Line_End();
    Write_Text_Line(" ----         ----------------     ------------------     ------------");
    for (int j = 1; j <= N; ++j) {
        // Field widths 4, 22, 22 and 21 keep the values under the headings; the strain carries 8
        // decimals against 3 for thrust and moment.
        Files.Report.Line(fn_Format_Integer(j, 4) + fn_Format_Fixed(S.rd_Sect_Thrust(j), 22, 3, c) +
                          fn_Format_Fixed(S.rd_Mn_Work(j), 22, 3, c) + fn_Format_Fixed(S.rd_Mn_Strain(j), 21, 8, c));
    }

    Write_Line_End();
    Write_Text_Line("Note that the values of moment capacity in the table above are not ");
    Write_Text_Line("factored by a strength reduction factor (phi-factor).");
    Write_Line_End();
    Write_Text_Line("In ACI 318, the value of the strength reduction factor depends on whether ");
    Write_Text_Line("the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).");
    Write_Line_End();
    Write_Text_Line("The above values should be multiplied by the appropriate strength reduction ");
    Write_Text_Line("factor to compute ultimate moment capacity according to ACI 318, Section ");
    Write_Text_Line("9.3.2.2 or the value required by the design standard being followed.");
    Write_Line_End();
    Write_Text_Line("The following table presents factored moment capacities and corresponding ");
    Write_Text_Line("bending stiffnesses computed for common resistance factor values used for ");
    Write_Text_Line("reinforced concrete sections.");

    Write_Line_End();
    Write_Text_Line("Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.");
    Write_Text_Line("Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom ");
    if (S.IUNITS == i_USCS) {
        Write_Text_Line(" No.    for Moment      in-kips        kips         in-kips      kip-in^2  ");
    }
    if (S.IUNITS == i_SI) {
        Write_Text_Line(" No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
    }
    Write_Text_Line("-----  ------------  ------------  ------------  ------------  ------------");
    // One block of N rows per resistance factor, in the order of rd_Mphi_Resistance_Factors, with
    // a one-blank line between blocks but none after the last.
    for (int b = 1; b <= Num_Mphi_Resistance_Factors; ++b) {
        const double f = rd_Mphi_Resistance_Factors[static_cast<std::size_t>(b - 1)];
        for (int j = 1; j <= N; ++j) {
            const double Mu = S.rd_Factored_Moment(b, j);
            const double EIu = S.rd_Factored_EI(b, j);
            Files.Report.Put(fn_Format_Integer(j, 4));
            // The factor starts at column 11 as F5.2 with the report's decimal symbol.
            Put_At_Column(fn_Format_Fixed(f, 5, 2, c), 11);
            Write_Blanks(6);
            Write_Real_Value(S.rd_Mn_Work(j), 12);
            Write_Blanks(2);
            // The factored thrust is computed here as factor times thrust, e.g. 0.65 × 100 = 65,
            // while the factored moment and stiffness are read from rd_Factored_Moment and
            // rd_Factored_EI.
            Write_Real_Value(f * S.rd_Sect_Thrust(j), 12);
            Write_Blanks(2);
            Write_Real_Value(Mu, 12);
            Write_Blanks(2);
            Write_Real_Value(EIu, 12);
            Write_Line_End();
        }
        if (b < Num_Mphi_Resistance_Factors) Write_Text_Line(" ");
    }
}

}  // namespace

// Writes one I5 count record whose label names the analysis kind; n is written as given.
void Write_Thrust_Count_Record(Thrust_Count_Record R, int n) {
    switch (R) {
        case Thrust_Count_Record::Conventional:
            Write_Plot_Record(fn_Plot_I5(n), "Line 3a : Number of axial thrusts for conventional analysis");
            break;
        case Thrust_Count_Record::LRFD:
            Write_Plot_Record(fn_Plot_I5(n), "Line 3c : Number of axial thrusts for LRFD analyses");
            break;
        case Thrust_Count_Record::EI_Only:
            Write_Plot_Record(fn_Plot_I5(n), "Line 3d : Number of axial thrusts for EI-only computations");
            break;
    }
}

void Write_Mphi_Level_Rows(int j) {
    // One line per curve point k of level j, with the columns, cell width and gap that
    // Write_Mphi_Table_Heading set.
    for (int k = 1; k <= S.Num_Curve_Points(j); ++k) {
        for (int p = 1; p <= Max_Mphi_Columns; ++p) {
            const int i_Code = S.Mphi_Column_Codes(p);
            if (i_Code < 1 || i_Code > Max_Mphi_Columns) continue;
            if (i_Code == i_Marks_Code) {
                const std::array<char, 3>& F = S.c_Point_Flags(k, j);
                // Stored flag 1 is printed third and flag 2 second, so the printed order differs
                // from the stored one.
                const char c_Mark[3] = {F[0], F[2], F[1]};  // C, then Y or Z, then T
                Files.Report.Put(std::string_view(c_Mark, 3));
                continue;
            }
            Write_Real_Value(fn_Column_Value(i_Code, k, j), S.i_Mphi_Cell_Width);
            Write_Blanks(S.i_Mphi_Gap);
        }
        Write_Line_End();
    }
}

std::string fn_MvsEI_Record(double rd_Moment, double rd_Curvature) {
    // A NaN in either value turns the whole record to zeros, so the file never holds NaN text; the
    // decimal point is always '.' whatever the report's symbol.
    if (std::isnan(rd_Moment) || std::isnan(rd_Curvature)) {
        rd_Moment = 0.0;
        rd_Curvature = 0.0;
    }
    return fn_Format_Scientific(rd_Moment, 15, 8, '.') + fn_Format_Scientific(rd_Curvature, 15, 8, '.');
}

void Write_Mphi_Curve_Files() {
    const int s = S.i_Section;
    const int N = S.Num_Sect_Thrusts;
    for (int j = 1; j <= N; ++j) {
        // File names are indexed from i_MvsEI_Name_Base, one per level: base 10 and level 3 use
        // name 13.
        const int i_Line = S.i_MvsEI_Name_Base + j;
        const std::string c_Name(S.c_MvsEI_Report_Name(i_Line).Trimmed());
        Text_Out F;
        // Reports the name and why it failed: the system error text when one was recorded,
        // otherwise the kind of thing found at the name.
        auto refuse_unopened = [&] {
            Raise_Run_Error(Message_Route::Both_Report_First, Mphi_Message::MvsEI_File_Not_Opened,
                            {fn_Format_Integer(s, 0), fn_Format_Integer(j, 0), c_Name,
                             F.Failure_Error() != 0 ? fn_Output_Error_Text(F.Failure_Error())
                                                    : "It is " + std::string(fn_File_Kind_Text(F.Kind_Found()))});
        };
        // Any refusal returns from the whole function, so the later levels of the section get no
        // file.
        if (!F.Open_Unchanged(c_Name, '.')) return refuse_unopened();
        // What the name reaches once open (a descriptor name such as
        // /proc/self/fd/N reaches a file only now) is compared with the files
        // of the run and the reports written before, before it is changed.
        const File_Identity Id = F.Identity();
        // Both checks run before Start, so a name reaching a run file or an earlier curve report
        // is abandoned before its contents are changed.
        if (const Run_File_Found R = fn_Run_File_That_Is(Id); !R.c_Kind.empty()) {
            F.Abandon();
            Raise_Run_Error(Message_Route::Both_Report_First, Mphi_Message::MvsEI_File_Is_Run_File,
                            {fn_Format_Integer(s, 0), fn_Format_Integer(j, 0), R.c_Kind, R.c_Path, c_Name});
            return;
        }
        if (const int i_Other = fn_Earlier_MvsEI_Report_That_Is(Id, i_Line); i_Other > 0) {
            F.Abandon();
            Raise_Run_Error(Message_Route::Both_Report_First, Mphi_Message::MvsEI_File_Is_Other_Report,
                            {fn_Format_Integer(s, 0), fn_Format_Integer(j, 0), fn_Format_Integer(i_Other, 0),
                             S.c_MvsEI_Report_Name(i_Other).Trimmed(), c_Name});
            return;
        }
        if (!F.Start()) return refuse_unopened();
        // The identity is recorded after Start so that later levels and sections can detect a name
        // that reaches this report.
        Record_MvsEI_Report(i_Line, F.Identity());
        Write_Level_Record(s, j);
        for (int k = 1; k <= S.Num_Mphi_Points(s, j); ++k) {
            Write_Point_Record(s, j, k);
            // In a US section the file's moment is multiplied by rd_Pounds_Per_Kip, while the
            // curvature is written as stored.
            const double rd_M_File = fn_US() ? S.M_Table(s, j)(k) * rd_Pounds_Per_Kip : S.M_Table(s, j)(k);
            F.Line(fn_MvsEI_Record(rd_M_File, S.Phi_Table(s, j)(k)));
        }
        // A full disk or a device that refuses writes leaves a cut file: the
        // run stops rather than report curves it could not keep.
        if (!F.Close()) {
            Raise_Run_Error(Message_Route::Both_Report_First, Mphi_Message::MvsEI_File_Not_Written,
                            {fn_Format_Integer(s, 0), fn_Format_Integer(j, 0), c_Name,
                             fn_System_Error_Text(F.Failure_Error())});
            return;
        }
    }
}

void Write_Mphi_Results() {
    Write_Mphi_Curve_Files();
    // The capacity summary is skipped when IERR is positive once the curve files are done.
    if (S.IERR > 0) return;
    Write_Mphi_Capacity_Summary();
}

void Write_Mphi_Capacity_Summary() {
    const int s = S.i_Section;
    const int N = S.Num_Sect_Thrusts;
    Write_Line_End();
    Write_Line_End();
    Write_Text_Line(std::string(80, '-'));
    Write_Text_Line("   Summary of Results for Nominal (Unfactored) Moment Capacity for Section " +
                    fn_Format_Integer(s, 0));
    Write_Text_Line(std::string(80, '-'));
    Write_Line_End();
    // Steel pipes get the short summary without strains or factored capacities; every other shape
    // gets the concrete summary with both tables.
    if (S.i_Shape_Code == i_Shape_Steel_Pipe) {
        Write_Pipe_Summary(N);
    } else {
        Write_Concrete_Summary(N);
    }
    Write_Line_End();
    Write_Line_End();
}

