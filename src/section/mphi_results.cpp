// Output of the moment-curvature analysis: level table rows, the store of
// the curves (kip-in, kip-in^2 and rad/in in US customary runs; the nominal
// capacities of Mn_Table alone in lb-in), the plot records of the curves,
// the moment-against-curvature report files and the table of nominal and
// factored moment capacities with the bending stiffness at the factored
// moment.
#include "section/mphi_results.h"

#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/plot_record.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/messages/mphi_messages.h"
#include "base/unit_factors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr int i_Marks_Code = 9;  // column code of the three run-message marks
// Strength reduction factors of the factored-capacity table.
constexpr std::array<double, 3> rd_Resistance_Factors = {0.65, 0.70, 0.75};

bool fn_US() { return S.i_Sect_Units == i_Sect_USCS; }
char fn_Dec() { return Files.Report.Decimal_Symbol(); }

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
    const double rd_Mn = fn_US() ? S.Mn_Table(s, j) / rd_Pounds_Per_Kip : S.Mn_Table(s, j);
    const std::string c_Label =
        fn_US() ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ";
    Write_Plot_Record(fn_Plot_I5(S.Num_Mphi_Points(s, j)) + std::string(10, ' ') +
                          fn_Plot_ES15_7(S.rd_Sect_Thrust(j)) + fn_Plot_ES15_7(rd_Mn),
                      c_Label + fn_Section_Level_Suffix(s, j));
}

void Write_Point_Record(int s, int j, int k) {
    const std::string c_Label =
        fn_US() ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    Write_Plot_Record(fn_Plot_ES15_7(S.M_Table(s, j)(k)) + fn_Plot_ES15_7(S.EI_Table(s, j)(k)) +
                          fn_Plot_ES15_7(S.Phi_Table(s, j)(k)),
                      c_Label + fn_Format_Integer(s, 0) + ", AxLd#=" + fn_Format_Integer(j, 0) +
                          ", CurvPnt#=" + fn_Format_Integer(k, 0));
}

// The names of the four run files, which no report file may overwrite.
struct Run_File_Kind {
    std::string_view c_Kind;
    const Text<Path_Length>* p_Name;
};
std::array<Run_File_Kind, 4> fn_Run_Files() {
    return {{{"input data file", &S.c_Input_File_Name},
             {"output report file", &S.c_Report_File_Name},
             {"plot output file", &S.c_Plot_File_Name},
             {"runtime message file", &S.c_Run_Message_File_Name}}};
}

// Continues the open line with blanks up to column i_Column, then the text.
void Put_At_Column(std::string_view c_Text, int i_Column) {
    const int i_Pad = i_Column - Files.Report.Next_Column();
    if (i_Pad > 0) Write_Blanks(i_Pad);
    Files.Report.Put(c_Text);
}

void Write_Pipe_Summary(int N) {
    Write_Text_Line("                                            Nominal    ");
    Write_Text_Line("Load               Axial                    Moment     ");
    Write_Text_Line(" No.              Thrust                   Capacity    ");
    if (S.IUNITS == i_USCS) Write_Text_Line("                   kips                     in-kips    ");
    if (S.IUNITS == i_SI) Write_Text_Line("                    kN                       kN-m      ");
    Write_Text_Line("----         ----------------          ----------------");
    for (int j = 1; j <= N; ++j) {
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

void Write_Concrete_Summary(int s, int N) {
    const char c = fn_Dec();
    Write_Text_Line("Moment values interpolated at maximum compressive strain = 0.003");
    Write_Text_Line("or maximum developed moment if pile fails at smaller strains.");
    Write_Line_End();
    Write_Text_Line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    Files.Report.Put("  No.");
    Put_At_Column(S.c_Label_Force.Trimmed(), 20);
    Put_At_Column(S.c_Unit_Moment8.Trimmed(), 41);
    Put_At_Column("Strain", 62);
    Write_Line_End();
    Write_Text_Line(" ----         ----------------     ------------------     ------------");
    for (int j = 1; j <= N; ++j) {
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
    for (std::size_t b = 0; b < rd_Resistance_Factors.size(); ++b) {
        const double f = rd_Resistance_Factors[b];
        for (int j = 1; j <= N; ++j) {
            const double Mu = f * S.rd_Mn_Work(j);
            double EIu = 0.0;
            Interpolate_On_Curve(j, Mu, EIu, S.rd_Moment, S.rd_EI, S.Num_Mphi_Points(s, j));
            Files.Report.Put(fn_Format_Integer(j, 4));
            Put_At_Column(fn_Format_Fixed(f, 5, 2, c), 11);
            Write_Blanks(6);
            Write_Real_Value(S.rd_Mn_Work(j), 12);
            Write_Blanks(2);
            Write_Real_Value(f * S.rd_Sect_Thrust(j), 12);
            Write_Blanks(2);
            Write_Real_Value(Mu, 12);
            Write_Blanks(2);
            Write_Real_Value(EIu, 12);
            Write_Line_End();
        }
        if (b + 1 < rd_Resistance_Factors.size()) Write_Text_Line(" ");
    }
}

}  // namespace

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
    for (int k = 1; k <= S.Num_Curve_Points(j); ++k) {
        for (int p = 1; p <= Max_Mphi_Columns; ++p) {
            const int i_Code = S.Mphi_Column_Codes(p);
            if (i_Code < 1 || i_Code > Max_Mphi_Columns) continue;
            if (i_Code == i_Marks_Code) {
                const std::array<char, 3>& F = S.c_Point_Flags(k, j);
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

int fn_MvsEI_Name_Index(int j, int N) {
    return std::max((S.i_Section - 1) * N, S.i_Last_MvsEI_Name) + j;
}

void Check_MvsEI_Report_Names() {
    namespace M = Mphi_Message;
    const int N = S.Num_Sect_Thrusts;
    const std::string c_Section = fn_Format_Integer(S.i_Section, 0);
    for (int j = 1; j <= N; ++j) {
        const int n = fn_MvsEI_Name_Index(j, N);
        const std::string c_Level = fn_Format_Integer(j, 0);
        if (n > S.Num_MvsEI_Report_Names) {
            Raise_Run_Error(Message_Route::Report, M::MvsEI_Name_Missing,
                            {c_Section, c_Level, fn_Format_Integer(n, 0),
                             fn_Format_Integer(S.Num_MvsEI_Report_Names, 0)});
            return;
        }
        const std::string_view c_Name = S.c_MvsEI_Report_Name(n).Trimmed();
        if (c_Name.empty()) {
            Raise_Run_Error(Message_Route::Report, M::MvsEI_Name_Blank, {c_Section, c_Level, fn_Format_Integer(n, 0)});
            return;
        }
        for (const Run_File_Kind& R : fn_Run_Files()) {
            if (R.p_Name->Trimmed() == c_Name) {
                Raise_Run_Error(Message_Route::Report, M::MvsEI_Name_Is_Run_File,
                                {fn_Format_Integer(n, 0), R.c_Kind, c_Name});
                return;
            }
        }
    }
}

std::string fn_MvsEI_Record(double rd_Moment, double rd_Curvature) {
    if (std::isnan(rd_Moment) || std::isnan(rd_Curvature)) {
        rd_Moment = 0.0;
        rd_Curvature = 0.0;
    }
    return fn_Format_Scientific(rd_Moment, 15, 8, '.') + fn_Format_Scientific(rd_Curvature, 15, 8, '.');
}

void Store_Mphi_Results() {
    const int s = S.i_Section;
    const int N = S.Num_Sect_Thrusts;
    const bool b_EI_Only = S.i_Analysis_Type == i_EI_Only;
    const int i_Name_Base = fn_MvsEI_Name_Index(0, N);
    for (int j = 1; j <= N; ++j) {
        S.Num_Mphi_Points(s, j) = S.Num_Curve_Points(j);
        // An EI-only run keeps the thrust list as read: each section prunes
        // its own copy to the levels within its axial capacities.
        if (!b_EI_Only) S.rd_Thrust_Level(j) = S.rd_Sect_Thrust(j);
        S.Mn_Table(s, j) = fn_US() ? S.rd_Mn_Work(j) * rd_Pounds_Per_Kip : S.rd_Mn_Work(j);

        const std::string c_Name(S.c_MvsEI_Report_Name(i_Name_Base + j).Trimmed());
        Text_Out F;
        if (!F.Open(c_Name, '.')) {
            Raise_Run_Error(Message_Route::Report, Mphi_Message::MvsEI_File_Not_Opened,
                            {fn_Format_Integer(s, 0), fn_Format_Integer(j, 0), c_Name});
            return;
        }
        Write_Level_Record(s, j);

        for (int k = 1; k <= S.Num_Mphi_Points(s, j); ++k) {
            S.M_Table(s, j)(k) = S.rd_Moment(k, j);
            S.EI_Table(s, j)(k) = S.rd_EI(k, j);
            S.Phi_Table(s, j)(k) = S.rd_Curvature(k, j);
            Write_Point_Record(s, j, k);
            const double rd_M_File = fn_US() ? S.M_Table(s, j)(k) * rd_Pounds_Per_Kip : S.M_Table(s, j)(k);
            F.Line(fn_MvsEI_Record(rd_M_File, S.Phi_Table(s, j)(k)));
        }
        F.Close();
    }
    S.i_Last_MvsEI_Name = i_Name_Base + N;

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
    if (S.i_Shape_Code == i_Shape_Steel_Pipe) {
        Write_Pipe_Summary(N);
    } else {
        Write_Concrete_Summary(s, N);
    }
    Write_Line_End();
    Write_Line_End();
}

void Interpolate_On_Curve(int j, double x, double& y, const Curve_Point_Table& x_table,
                          const Curve_Point_Table& y_table, int n) {
    n = std::clamp(n, 0, Max_Mphi_Points);
    std::array<double, Max_Mphi_Points + 2> X{};
    std::array<double, Max_Mphi_Points + 2> Y{};
    for (int k = 1; k <= n; ++k) {
        X[k] = x_table(k, j);
        Y[k] = y_table(k, j);
    }
    // A curve of one point (or none) has no segment.
    if (n <= 1) {
        y = Y[1];
        return;
    }
    int i = 1;
    while (x > X[i + 1] && i + 2 <= n) ++i;
    if (i + 1 == n) {
        y = Y[n];
        return;
    }
    // A segment without rise in x (a moment held at the previous point's
    // value) gives its first point's y rather than a division by zero.
    if (X[i + 1] == X[i]) {
        y = Y[i];
        return;
    }
    y = Y[i] + (x - X[i]) * (Y[i + 1] - Y[i]) / (X[i + 1] - X[i]);
}
