// Section properties at a depth below the pile head: the width, area,
// moment of inertia and EI interpolated between the end points of the pile
// sections, or from the shape of an elastic section of tapering size.
#include "section/section_props_at_depth.h"

#include "base/analysis_state.h"
#include "base/unit_factors.h"

#include <algorithm>

namespace {

constexpr double rd_Pi_Over_4 = rd_Pi / 4.0;    // circle area over D^2
constexpr double rd_Pi_Over_64 = rd_Pi / 64.0;  // circle moment of inertia over D^4

// Value at the fraction t of a straight line from its top to its bottom
// value; a line with equal ends is constant.
double fn_On_Line(double rd_Top, double rd_Bot, double t) {
    return rd_Top == rd_Bot ? rd_Top : rd_Top + t * (rd_Bot - rd_Top);
}

// Elastic and elastic-plastic sections: the properties at the fraction t of
// the section's length, from its shape (the end-point table cannot follow a
// tapered shape between its two ends).
void Apply_Elastic_Shape(const Section_Data& D, int k, double t) {
    const double E = D.rd_Elastic_E;
    const bool b_Equal_I = D.rd_Elastic_I_Top == D.rd_Elastic_I_Bot;
    const bool b_Equal_Width = D.rd_Elastic_Width_Top == D.rd_Elastic_Width_Bot;
    const bool b_Equal_Depth = D.rd_Elastic_Depth_Top == D.rd_Elastic_Depth_Bot;
    switch (D.i_Elastic_Shape) {
        case i_Shape_Rectangular:
            if (b_Equal_I && b_Equal_Width && b_Equal_Depth) {
                S.rd_Width_at_X = S.D_Section_Point(k - 1);
                S.rd_Area_at_X = S.A_Section_Point(k - 1);
                S.rd_I_at_X = S.I_Section_Point(k - 1);
            } else {
                const double b = fn_On_Line(D.rd_Elastic_Width_Top, D.rd_Elastic_Width_Bot, t);
                const double d = fn_On_Line(D.rd_Elastic_Depth_Top, D.rd_Elastic_Depth_Bot, t);
                S.rd_Width_at_X = b;
                S.rd_Area_at_X = b * d;
                S.rd_I_at_X = b * d * d * d / 12.0;
            }
            break;
        case i_Shape_Circular:
            if (b_Equal_I && b_Equal_Width) {
                S.rd_Width_at_X = D.rd_Elastic_Width_Top;
                S.rd_Area_at_X = S.A_Section_Point(k - 1);
                S.rd_I_at_X = S.I_Section_Point(k - 1);
            } else {
                const double Dia = fn_On_Line(D.rd_Elastic_Width_Top, D.rd_Elastic_Width_Bot, t);
                S.rd_Width_at_X = Dia;
                S.rd_Area_at_X = rd_Pi_Over_4 * Dia * Dia;
                S.rd_I_at_X = rd_Pi_Over_64 * Dia * Dia * Dia * Dia;
            }
            break;
        case i_Shape_Pipe:
            if (b_Equal_I && b_Equal_Width && b_Equal_Depth) {
                S.rd_Width_at_X = D.rd_Elastic_Width_Top;
                S.rd_Area_at_X = S.A_Section_Point(k - 1);
                S.rd_I_at_X = S.I_Section_Point(k - 1);
            } else {
                const double Dia = fn_On_Line(D.rd_Elastic_Width_Top, D.rd_Elastic_Width_Bot, t);
                const double Wall = fn_On_Line(D.rd_Elastic_Depth_Top, D.rd_Elastic_Depth_Bot, t);
                const double Di = Dia - 2.0 * Wall;
                S.rd_Width_at_X = Dia;
                S.rd_Area_at_X = rd_Pi_Over_4 * (Dia * Dia - Di * Di);
                S.rd_I_at_X = rd_Pi_Over_64 * (Dia * Dia * Dia * Dia - Di * Di * Di * Di);
            }
            break;
        case i_Shape_H_Strong_Axis:
            S.rd_Width_at_X = D.rd_Elastic_Width_Top;
            S.rd_Area_at_X = D.rd_Elastic_Area_Top;
            S.rd_I_at_X = D.rd_Elastic_I_Top;
            break;
        case i_Shape_H_Weak_Axis:
            S.rd_Width_at_X = D.rd_Elastic_Depth_Top;
            S.rd_Area_at_X = D.rd_Elastic_Area_Top;
            S.rd_I_at_X = D.rd_Elastic_I_Top;
            break;
        case i_Shape_Embedded_Pole:
            // The p-y width is that of the drilled hole; the pole bends.
            S.rd_Dim2_at_X = D.rd_Elastic_Width_Top;
            S.rd_Width_at_X = D.rd_Diameter;
            if (b_Equal_I && b_Equal_Width) {
                S.rd_Area_at_X = S.A_Section_Point(k - 1);
                S.rd_I_at_X = S.I_Section_Point(k - 1);
            }
            break;
        default:
            return;  // an unknown shape keeps the interpolated values
    }
    S.rd_EI_at_X = E * S.rd_I_at_X;
}

}  // namespace

void Compute_Section_Props_at_Depth(double X) {
    const int K = S.Num_Section_End_Points;
    if (K < 1) {
        // No section is known: a pile without stiffness or width.
        S.rd_Width_at_X = 0.0;
        S.rd_I_at_X = 0.0;
        S.rd_Area_at_X = 0.0;
        S.rd_EI_at_X = 0.0;
        return;
    }
    int k = 0;
    for (int j = 2; j <= K; ++j) {
        if (X <= S.X_Section_Point_bph(j)) {
            k = j;
            break;
        }
    }
    double t = 1.0;  // fraction of the way from point k - 1 to point k
    if (k == 0 || X == S.X_Section_Point_bph(K) || X == S.X_Section_Point_bph(k)) {
        // On an end point (at a section boundary the bottom of the upper
        // section), or below the last one.
        if (k == 0 || X == S.X_Section_Point_bph(K)) k = K;
        S.rd_Width_at_X = S.D_Section_Point(k);
        S.rd_I_at_X = S.I_Section_Point(k);
        S.rd_Area_at_X = S.A_Section_Point(k);
        S.rd_EI_at_X = S.E_Section_Point(k) * S.I_Section_Point(k);
    } else {
        const double x0 = S.X_Section_Point_bph(k - 1);
        const double x1 = S.X_Section_Point_bph(k);
        // A depth above the first point takes the first point's values.
        t = x1 > x0 ? std::clamp((X - x0) / (x1 - x0), 0.0, 1.0) : 0.0;
        auto interpolate = [k, t](const Table<double, Max_Section_End_Points>& v) {
            return v(k - 1) + t * (v(k) - v(k - 1));
        };
        S.rd_Width_at_X = interpolate(S.D_Section_Point);
        S.rd_Dim2_at_X = interpolate(S.rd_Section_Point_3);
        S.rd_Area_at_X = interpolate(S.A_Section_Point);
        S.rd_I_at_X = interpolate(S.I_Section_Point);
        const double EI0 = S.E_Section_Point(k - 1) * S.I_Section_Point(k - 1);
        const double EI1 = S.E_Section_Point(k) * S.I_Section_Point(k);
        S.rd_EI_at_X = EI0 + t * (EI1 - EI0);
    }
    const int s = k / 2;
    if (k < 2 || s < 1 || s > Max_Sections) return;
    const Section_Data& D = S.Section(s);
    if (D.i_Section_Type == i_Type_Elastic || D.i_Section_Type == i_Type_Elastic_Plastic) Apply_Elastic_Shape(D, k, t);
}
