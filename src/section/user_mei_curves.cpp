// User M-EI curves: each curve of moment against bending stiffness starts
// from zero moment (with the stiffness of its first point) and is refined
// m-fold by linear interpolation of both M and EI between its points, m the
// largest factor that keeps the curve within 150 points. The curvature of
// every point is M/EI. Tables of US customary runs are in kips and inches.
#include "section/user_mei_curves.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/section_report_messages.h"
#include "base/number_format.h"
#include "base/unit_factors.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr int Max_Work_Curve_Points = Max_User_Curve_Points + 1;  // a zero point added in front

bool fn_US() { return S.IUNITS == i_USCS; }
std::string fn_Int(int i) { return fn_Format_Integer(i, 0); }
std::string fn_Value(double x) {
    const std::string c = fn_Format_Scientific(x, 12, 4);
    return c.substr(c.find_first_not_of(' '));
}

// The curves of the section can be turned into tables: counts within the
// tables, an interval to refine in every curve, and stiffnesses above zero
// (the curvature of a point is M/EI). Raises Runtime Error 53 otherwise.
bool fn_User_Curves_Accepted(const Section_Data& D, int s) {
    namespace M = Section_Report_Message;
    const int T = D.Num_User_Thrusts;
    if (T < 0 || T > Max_User_Thrusts) {
        Raise_Run_Error(Message_Route::Both_Report_First, M::User_Curve_Count,
                        {fn_Int(s), fn_Int(T), fn_Int(Max_User_Thrusts)});
        return false;
    }
    for (int l = 1; l <= T; ++l) {
        const int N = D.Num_User_MEI_Points(l);
        if (N < 1 || N > Max_User_Curve_Points) {
            Raise_Run_Error(Message_Route::Both_Report_First, M::User_Curve_Point_Count,
                            {fn_Int(l), fn_Int(s), fn_Int(N), fn_Int(Max_User_Curve_Points)});
            return false;
        }
        if (N == 1 && D.rd_User_M(1, l) == 0.0) {
            Raise_Run_Error(Message_Route::Both_Report_First, M::User_Curve_Single_Point, {fn_Int(l), fn_Int(s)});
            return false;
        }
        for (int k = 1; k <= N; ++k) {
            const double EI = D.rd_User_EI(k, l);
            if (!(EI > 0.0)) {
                Raise_Run_Error(Message_Route::Both_Report_First, M::User_Curve_EI_Not_Positive,
                                {fn_Int(k), fn_Int(l), fn_Int(s), fn_Value(EI)});
                return false;
            }
        }
    }
    return true;
}

void Store_Point(int s, int l, int p, double M, double EI) {
    S.M_Table(s, l)(p) = M;
    S.EI_Table(s, l)(p) = EI;
    S.Phi_Table(s, l)(p) = M / EI;
}

// The table row of level l from curve l of the section.
void Build_Level(const Section_Data& D, int s, int l) {
    const double f = fn_US() ? rd_Pounds_Per_Kip : 1.0;
    const int N = D.Num_User_MEI_Points(l);

    // Working curve, points 1..n: a zero-moment point first when the curve
    // does not start at zero moment.
    std::array<double, Max_Work_Curve_Points + 1> M_w{};
    std::array<double, Max_Work_Curve_Points + 1> EI_w{};
    const int o = D.rd_User_M(1, l) != 0.0 ? 1 : 0;
    if (o == 1) {
        M_w[1] = 0.0;
        EI_w[1] = D.rd_User_EI(1, l) / f;
    }
    for (int k = 1; k <= N; ++k) {
        M_w[static_cast<std::size_t>(o + k)] = D.rd_User_M(k, l) / f;
        EI_w[static_cast<std::size_t>(o + k)] = D.rd_User_EI(k, l) / f;
    }
    const int n = o + N;
    const int m = (Max_Mphi_Points - N) / (n - 1);

    if (m > 0) {
        int p = 0;
        for (int i = 1; i <= n - 1; ++i) {
            const auto a = static_cast<std::size_t>(i);
            Store_Point(s, l, ++p, M_w[a], EI_w[a]);
            const double dM = (M_w[a + 1] - M_w[a]) / m;
            const double dEI = (EI_w[a + 1] - EI_w[a]) / m;
            for (int j = 1; j <= m - 1; ++j) Store_Point(s, l, ++p, M_w[a] + j * dM, EI_w[a] + j * dEI);
        }
        Store_Point(s, l, p + 1, M_w[static_cast<std::size_t>(n)], EI_w[static_cast<std::size_t>(n)]);
        S.Num_Mphi_Points(s, l) = p + 1;
    } else {
        // The user points alone fill the row; the zero point is not used.
        for (int k = 1; k <= N; ++k) Store_Point(s, l, k, D.rd_User_M(k, l) / f, D.rd_User_EI(k, l) / f);
        S.Num_Mphi_Points(s, l) = N;
    }

    double rd_M_Largest = S.M_Table(s, l)(1);
    for (int k = 2; k <= S.Num_Mphi_Points(s, l); ++k) rd_M_Largest = std::max(rd_M_Largest, S.M_Table(s, l)(k));
    // Nominal capacities are held in lb-in in US customary runs.
    S.Mn_Table(s, l) = rd_M_Largest * f;
}

}  // namespace

void Build_User_MEI_Tables() {
    const int s = S.i_Section;
    const Section_Data& D = S.Section(s);
    if (!fn_User_Curves_Accepted(D, s)) return;

    const int T = D.Num_User_Thrusts;
    S.Num_Thrust_Levels = T;
    if (T < 1) return;

    const double f = fn_US() ? rd_Pounds_Per_Kip : 1.0;
    for (int l = 1; l <= T; ++l) {
        S.rd_Thrust_Level(l) = D.rd_User_Thrust(l) / f;
        Build_Level(D, s, l);
    }
}
