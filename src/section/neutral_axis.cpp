// Neutral-axis search of one moment-curvature point. Newton's method on the
// axial force: three force evaluations per iteration (c, c - h, c + h), the
// step -f / f', convergence when the step is within the tolerance and the
// force at c is no worse than the best found so far (else the search
// restarts from the best depth). A converged step must also balance the
// thrust: where Newton's method lands on a stretch where the force does not
// change with c (every fibre yielded or crushed) and still differs from the
// thrust, the search bisects between the depths it has seen on either side
// of the thrust, and reports failure when it has seen none.
#include "section/neutral_axis.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/section_analysis_messages.h"
#include "base/number_format.h"
#include "section/axial_thrust.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A force difference below this fraction of the forces involved is
// rounding, not an unbalanced force.
constexpr double rd_Force_Rounding = 1e-9;

bool fn_Is_Balanced(double f, double rd_Force_At_C, double P) {
    const double rd_Scale = std::max({1.0, std::fabs(rd_Force_At_C), std::fabs(P)});
    return std::fabs(f) <= rd_Force_Rounding * rd_Scale;
}

void Raise_Search_Failure(Message_Key key, std::initializer_list<std::string_view> values) {
    Raise_Run_Error(Message_Route::Report, key, values);
}

// Depths at which the force was found below and above the thrust.
struct Thrust_Bracket {
    bool b_Low = false, b_High = false;
    double rd_Low = 0.0, rd_High = 0.0;
    void Note(double c, double f) {
        if (f < 0.0) {
            b_Low = true;
            rd_Low = c;
        } else if (f > 0.0) {
            b_High = true;
            rd_High = c;
        }
    }
};

enum class Bisection_Outcome { Converged, Limit_Reached, Not_A_Number };

// Halves the bracket until it is within the tolerance; the last force
// evaluation is at the depth returned in c, so the slice state belongs to it.
Bisection_Outcome fn_Bisect_Thrust(Thrust_Bracket B, double P, double rd_Tolerance, int& i, double& c) {
    while (true) {
        c = 0.5 * (B.rd_Low + B.rd_High);
        ++i;
        Compute_Axial_Thrust_Force(c);
        const double f = S.rd_Total_Axial_Force - P;
        S.rd_Axial_Force_Function = f;
        if (!std::isfinite(f)) return Bisection_Outcome::Not_A_Number;
        if (f < 0.0) B.rd_Low = c;
        if (f > 0.0) B.rd_High = c;
        if (f == 0.0 || std::fabs(B.rd_High - B.rd_Low) <= rd_Tolerance) return Bisection_Outcome::Converged;
        if (i >= i_Neutral_Axis_Iterations_Limit) return Bisection_Outcome::Limit_Reached;
    }
}

}  // namespace

Neutral_Axis_Settings fn_Neutral_Axis_Settings(int i_Units) {
    if (i_Units == i_Sect_USCS) return {1e-7, 1e-6};
    return {2.54e-9, 2.54e-8};
}

void Find_Neutral_Axis(int j) {
    namespace M = Section_Analysis_Message;
    const double D = S.rd_Depth;
    const int k = S.i_curve;
    const double P = S.rd_Sect_Thrust(S.i_Thrust_Level);

    Compute_Axial_Thrust_Force(D / 2.0);

    const Neutral_Axis_Settings T = fn_Neutral_Axis_Settings(S.i_Sect_Units);
    const double h = T.rd_Difference_Step;
    // A start left over from another section, or not a number, restarts at mid-depth.
    if (!std::isfinite(S.rd_NA_Start) || std::fabs(S.rd_NA_Start) > D) S.rd_NA_Start = D / 2.0;

    const char c_Dec = fn_Message_Decimal_Symbol();
    const std::string c_Section = fn_Format_Integer(S.i_Section, 0);
    const std::string c_Level = fn_Format_Integer(S.i_Thrust_Level, 0);
    const std::string c_Point = fn_Format_Integer(k, 0);

    int i = 0;
    double rd_Best_C = 0.0;
    double rd_Best_F = 0.0;
    Thrust_Bracket Bracket;
    while (true) {
        const double c = S.rd_NA_Start;
        ++i;
        Compute_Axial_Thrust_Force(c);
        const double rd_F_C = S.rd_Total_Axial_Force;
        Compute_Axial_Thrust_Force(c - h);
        const double rd_F_Minus = S.rd_Total_Axial_Force;
        Compute_Axial_Thrust_Force(c + h);
        const double rd_F_Plus = S.rd_Total_Axial_Force;

        const double f = rd_F_C - P;
        S.rd_Axial_Force_Function = f;
        Bracket.Note(c, f);
        if (i == 1 || std::fabs(rd_Best_F) > std::fabs(f)) {
            rd_Best_C = c;
            rd_Best_F = f;
        }
        S.rd_dfdy = (rd_F_Plus - rd_F_Minus) / (2.0 * h);
        S.rd_NA_Step = S.rd_dfdy == 0.0 ? rd_Flat_Function_Step : -f / S.rd_dfdy;
        const double rd_C_New = c + S.rd_NA_Step;
        S.rd_Neutral_Axis_Depth = rd_C_New;
        S.rd_NA_Start = rd_C_New;

        if (!std::isfinite(f) || !std::isfinite(S.rd_dfdy) || !std::isfinite(rd_C_New)) {
            Raise_Search_Failure(M::Neutral_Axis_Not_A_Number, {c_Section, c_Level, c_Point});
            return;
        }
        if (i >= i_Neutral_Axis_Iterations_Limit) {
            Raise_Search_Failure(M::Neutral_Axis_Not_Found, {});
            return;
        }
        if (std::fabs(S.rd_NA_Step) > T.rd_Tolerance) continue;
        if (std::fabs(f) > std::fabs(rd_Best_F)) {
            S.rd_NA_Start = rd_Best_C;
            continue;
        }
        // A step within the tolerance from a non-zero derivative leaves a
        // force error of at most f' times the tolerance; a flat force must
        // match the thrust itself.
        if (S.rd_dfdy == 0.0 && !fn_Is_Balanced(f, rd_F_C, P)) {
            if (!(Bracket.b_Low && Bracket.b_High)) {
                Raise_Search_Failure(M::Neutral_Axis_Unbalanced,
                                     {c_Section, c_Level, c_Point, fn_Format_Fixed(P, 0, 3, c_Dec),
                                      fn_Format_Fixed(f, 0, 3, c_Dec)});
                return;
            }
            double rd_C_Found = 0.0;
            switch (fn_Bisect_Thrust(Bracket, P, T.rd_Tolerance, i, rd_C_Found)) {
                case Bisection_Outcome::Not_A_Number:
                    Raise_Search_Failure(M::Neutral_Axis_Not_A_Number, {c_Section, c_Level, c_Point});
                    return;
                case Bisection_Outcome::Limit_Reached:
                    Raise_Search_Failure(M::Neutral_Axis_Not_Found, {});
                    return;
                case Bisection_Outcome::Converged:
                    break;
            }
            S.rd_Neutral_Axis_Depth = rd_C_Found;
            S.rd_NA_Start = rd_C_Found;
            S.rd_NA_Depth(k, j) = rd_C_Found;
            return;
        }
        S.rd_NA_Depth(k, j) = rd_C_New;
        return;
    }
}
