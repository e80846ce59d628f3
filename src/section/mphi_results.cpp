// Results of the moment-curvature analysis: the store of the curves
// (kip-in, kip-in^2 and rad/in in US customary runs; the nominal capacities
// of Mn_Table alone in lb-in), the names of the moment-against-curvature
// report files, and the factored moment capacities phi Mn with the bending
// stiffness of the curve at phi Mn.
#include "section/mphi_results.h"

#include "base/messages/message_table.h"
#include "base/messages/mphi_messages.h"
#include "base/number_format.h"
#include "base/unit_factors.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

bool fn_US() { return S.i_Sect_Units == i_Sect_USCS; }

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

}  // namespace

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

void Store_Mphi_Tables() {
    const int s = S.i_Section;
    const int N = S.Num_Sect_Thrusts;
    const bool b_EI_Only = S.i_Analysis_Type == i_EI_Only;
    for (int j = 1; j <= N; ++j) {
        S.Num_Mphi_Points(s, j) = S.Num_Curve_Points(j);
        // An EI-only run keeps the thrust list as read: each section prunes
        // its own copy to the levels within its axial capacities.
        if (!b_EI_Only) S.rd_Thrust_Level(j) = S.rd_Sect_Thrust(j);
        S.Mn_Table(s, j) = fn_US() ? S.rd_Mn_Work(j) * rd_Pounds_Per_Kip : S.rd_Mn_Work(j);
        for (int k = 1; k <= S.Num_Mphi_Points(s, j); ++k) {
            S.M_Table(s, j)(k) = S.rd_Moment(k, j);
            S.EI_Table(s, j)(k) = S.rd_EI(k, j);
            S.Phi_Table(s, j)(k) = S.rd_Curvature(k, j);
        }
    }
    S.i_MvsEI_Name_Base = fn_MvsEI_Name_Index(0, N);
    S.i_Last_MvsEI_Name = S.i_MvsEI_Name_Base + N;
    Compute_Factored_Capacities();
}

void Compute_Factored_Capacities() {
    const int s = S.i_Section;
    for (int b = 1; b <= Num_Mphi_Resistance_Factors; ++b) {
        const double f = rd_Mphi_Resistance_Factors[static_cast<std::size_t>(b - 1)];
        for (int j = 1; j <= S.Num_Sect_Thrusts; ++j) {
            const double Mu = f * S.rd_Mn_Work(j);
            double EIu = 0.0;
            Interpolate_On_Curve(j, Mu, EIu, S.rd_Moment, S.rd_EI, S.Num_Mphi_Points(s, j));
            S.rd_Factored_Moment(b, j) = Mu;
            S.rd_Factored_EI(b, j) = EIu;
        }
    }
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
