// Cutting of the section in process into horizontal slices. Circles (the
// section itself, bars, cores, casings) are split by cumulative segment
// areas: the part of the circle above the bottom boundary of each slice,
// differenced from the bottom up, so that the parts of every circle add up
// to its whole area. Polygons are split by clipping at the slice boundaries.
#include "section/section_slicing.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/section_analysis_messages.h"
#include "base/number_format.h"
#include "section/section_geometry.h"

#include <cmath>
#include <string>

namespace {

std::string fn_Section_Number() { return fn_Format_Integer(S.i_Section, 0); }
std::string fn_Length_Value(double x) { return fn_Format_Fixed(x, 0, 4, fn_Message_Decimal_Symbol()); }

double fn_Disc_Area(double d) { return rd_Pi * 0.25 * d * d; }

// rd_Cum_Area := the part inside each slice of a circle of diameter d whose
// top and bottom are at y_top and y_bottom; rd_Whole is the area given to
// the circle (pi d^2/4, or a bar's nominal area). Entries outside the
// circle's slices are 0.
void Fill_Circle_Slice_Parts(double d, double y_top, double y_bottom, double rd_Whole) {
    S.rd_Cum_Area.Fill(0.0);
    const int a = fn_FindSliceY(y_top);
    const int b = fn_FindSliceY(y_bottom);
    for (int k = a; k <= b - 1; ++k) S.rd_Cum_Area(k) = Circle_Segment_Area(d, y_top - S.SliceY(k));
    S.rd_Cum_Area(b) = rd_Whole;
    for (int k = b; k >= a + 1; --k) S.rd_Cum_Area(k) -= S.rd_Cum_Area(k - 1);
}

bool fn_Is_Rectangle(int i_Shape) { return i_Shape == i_Shape_Rectangle || i_Shape == i_Shape_Rectangle_Core; }
bool fn_Is_Circle(int i_Shape) {
    return i_Shape == i_Shape_Circle || i_Shape == i_Shape_Circle_Core || i_Shape == i_Shape_Cased_Circle ||
           i_Shape == i_Shape_Cased_Circle_Core;
}
bool fn_Is_Polygon(int i_Shape) { return i_Shape == i_Shape_Polygon || i_Shape == i_Shape_Polygon_Voids; }
bool fn_Is_Sliced_Shape(int i_Shape) {
    return fn_Is_Rectangle(i_Shape) || fn_Is_Circle(i_Shape) || fn_Is_Polygon(i_Shape) ||
           i_Shape == i_Shape_Steel_Pipe;
}

void Compute_Concrete_Slice_Areas() {
    const int n = S.Num_Slices;
    const double t = S.rd_Slice_Thickness;
    const int i_Shape = S.i_Shape_Code;
    if (fn_Is_Rectangle(i_Shape)) {
        for (int k = 1; k <= n; ++k) S.rd_Slice_Conc_Area(k) = S.rd_Depth * S.rd_Width / S.rd_Num_Slices;
    } else if (fn_Is_Circle(i_Shape)) {
        double rd_Above = 0.0;  // circle above the bottom of the slice before
        for (int k = 1; k <= n; ++k) {
            const double rd_Below_Top = Circle_Segment_Area(S.rd_Depth, k * t);
            S.rd_Slice_Conc_Area(k) = rd_Below_Top - rd_Above;
            rd_Above = rd_Below_Top;
        }
    } else if (fn_Is_Polygon(i_Shape)) {
        double rd_Lower = S.rd_Y_Max;
        double rd_Upper = S.rd_Y_Max + t;
        for (int k = 1; k <= n; ++k) {
            rd_Lower -= t;
            rd_Upper -= t;
            S.rd_Slice_Conc_Area(k) = Polygon_Strip_Area(S.rd_Outline_Rot, S.Num_Outline_Points, rd_Lower, rd_Upper);
        }
    }
}

}  // namespace

void Compute_Section_Slice_Areas() {
    namespace M = Section_Analysis_Message;
    const int i_Shape = S.i_Shape_Code;
    if (!fn_Is_Sliced_Shape(i_Shape)) return;

    // Slice thicknesses and segment heights are fractions of the depth, and
    // a rectangle's slices of its width: neither may vanish.
    if (!(S.rd_Depth > 0.0)) {
        Raise_Run_Error(Message_Route::Report, M::Depth_Not_Positive,
                        {fn_Section_Number(), fn_Length_Value(S.rd_Depth)});
        return;
    }
    if (fn_Is_Rectangle(i_Shape) && !(S.rd_Width > 0.0)) {
        Raise_Run_Error(Message_Route::Report, M::Width_Not_Positive,
                        {fn_Section_Number(), fn_Length_Value(S.rd_Width)});
        return;
    }

    Compute_Concrete_Slice_Areas();

    switch (i_Shape) {
        case i_Shape_Rectangle:
        case i_Shape_Circle:
        case i_Shape_Polygon:
            Compute_Rebar_Slice_Areas();
            if (S.IERR > 0) return;
            break;
        case i_Shape_Rectangle_Core:
        case i_Shape_Circle_Core:
            Compute_Rebar_Slice_Areas();
            if (S.IERR > 0) return;
            Compute_Core_Slice_Areas(1);
            break;
        case i_Shape_Cased_Circle:
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            if (S.IERR > 0) return;
            break;
        case i_Shape_Cased_Circle_Core:
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            if (S.IERR > 0) return;
            Compute_Core_Slice_Areas(1);
            break;
        case i_Shape_Steel_Pipe:
            Compute_Casing_Slice_Areas();
            return;  // no concrete and no bars: the totals are left as they were
        case i_Shape_Polygon_Voids:
            Compute_Rebar_Slice_Areas();
            if (S.IERR > 0) return;
            for (int k = 1; k <= S.Num_Voids; ++k) Compute_Core_Slice_Areas(k);
            break;
        default:
            return;
    }

    S.rd_Total_Conc_Area = 0.0;
    S.rd_Total_Rebar_Area = 0.0;
    for (int k = 1; k <= S.Num_Slices; ++k) {
        S.rd_Total_Conc_Area += S.rd_Slice_Conc_Area(k);
        S.rd_Total_Rebar_Area += S.rd_Slice_Bar_Area(k);
    }
}

void Compute_Slice_Depths() {
    const int n = S.Num_Slices;
    if (S.i_Shape_Code < 1 || S.i_Shape_Code > 11 || n < 1) return;
    const double rd_Step = S.rd_Depth / n;
    S.rd_Slice_Depth(1) = S.rd_Depth / (2.0 * n);
    for (int k = 2; k <= n; ++k) S.rd_Slice_Depth(k) = S.rd_Slice_Depth(k - 1) + rd_Step;
}

void Compute_Rebar_Slice_Areas() {
    S.rd_Slice_Bar_Area.Fill(0.0);
    S.rd_Cum_Area.Fill(0.0);
    if (S.Num_Bars_Work < 0) return;
    if (S.Num_Bars_Work > Max_Work_Bars) {
        Raise_Run_Error(Message_Route::Report, Section_Analysis_Message::Too_Many_Bars,
                        {fn_Format_Integer(S.Num_Bars_Work, 0), fn_Section_Number()});
        return;
    }

    for (int i = 1; i <= S.Num_Bars_Work; ++i) {
        const double A = S.rd_Bar_Area_Work(i);
        if (!(A > 0.0)) continue;  // a bar of no area holds no steel
        // The extent of the bar comes from its diameter, the split between
        // slices from the circle of its nominal area.
        const double rd_Dbar = std::sqrt(4.0 * A / rd_Pi);
        const double rd_Y_Bar_Top = S.rd_Bar_XY_Rot(i, 2) + S.rd_Bar_Dia_Work(i) / 2.0;
        const double rd_Y_Bar_Bottom = rd_Y_Bar_Top - S.rd_Bar_Dia_Work(i);
        Fill_Circle_Slice_Parts(rd_Dbar, rd_Y_Bar_Top, rd_Y_Bar_Bottom, A);
        for (int k = 1; k <= S.Num_Slices; ++k) S.rd_Slice_Bar_Area(k) += S.rd_Cum_Area(k);
    }

    for (int k = 1; k <= S.Num_Slices; ++k) S.rd_Slice_Conc_Area(k) -= S.rd_Slice_Bar_Area(k);
}

void Compute_Core_Slice_Areas(int k) {
    const int n = S.Num_Slices;
    S.rd_Slice_Core_Area.Fill(0.0);
    S.rd_Slice_Core_Conc_Area.Fill(0.0);
    S.rd_Cum_Area.Fill(0.0);

    // Outer circle: the concrete loses the whole disc.
    const double rd_Dc = S.rd_Core_OD_Work(k);
    const double rd_Core_Y = S.rd_Core_XY_Rot(k, 2);
    const double rd_Top = rd_Core_Y + rd_Dc / 2.0;
    const double rd_Bottom = rd_Top - rd_Dc;
    S.i_Core_Top_Slice = fn_FindSliceY(rd_Top);
    S.i_Core_Bottom_Slice = fn_FindSliceY(rd_Bottom);
    Fill_Circle_Slice_Parts(rd_Dc, rd_Top, rd_Bottom, fn_Disc_Area(rd_Dc));
    for (int j = 1; j <= n; ++j) S.rd_Slice_Core_Area(j) = S.rd_Cum_Area(j);
    for (int j = 1; j <= n; ++j) S.rd_Slice_Conc_Area(j) -= S.rd_Slice_Core_Area(j);

    // A void: its area stays in the core table, and there is no concrete in it.
    if (S.rd_Core_Wall_Work <= 0.0 && !S.b_Core_Filled) return;

    // Inner circle: the core table keeps the steel ring, and the inside is
    // the core's concrete. A wall of half the diameter or more leaves a
    // solid steel disc with nothing inside.
    const double rd_Wall = S.rd_Core_Wall_Work > 0.0 ? S.rd_Core_Wall_Work : 0.0;
    const double rd_Di = rd_Dc - 2.0 * rd_Wall;
    S.rd_Cum_Area.Fill(0.0);
    if (rd_Di > 0.0) {
        Fill_Circle_Slice_Parts(rd_Di, rd_Top - rd_Wall, rd_Core_Y - rd_Dc / 2.0 + rd_Wall, fn_Disc_Area(rd_Di));
        for (int j = 1; j <= n; ++j) S.rd_Slice_Core_Area(j) -= S.rd_Cum_Area(j);
    }

    if (S.i_Core_Conc_Model != i_Conc_None) {
        S.rd_Total_Core_Conc_Area = 0.0;
        for (int j = 1; j <= n; ++j) {
            S.rd_Slice_Core_Conc_Area(j) = S.rd_Cum_Area(j);
            S.rd_Total_Core_Conc_Area += S.rd_Cum_Area(j);
        }
    }
    if (!S.b_Core_Filled) {
        S.rd_Slice_Core_Conc_Area.Fill(0.0);
        S.rd_Total_Core_Conc_Area = 0.0;
    }
}

void Compute_Casing_Slice_Areas() {
    const int n = S.Num_Slices;
    const double D = S.rd_Depth;
    S.rd_Slice_Casing_Area.Fill(0.0);
    S.rd_Cum_Area.Fill(0.0);

    const double rd_Wall = S.rd_Casing_Wall_Work;
    if (!(rd_Wall > 0.0)) return;  // no wall: no casing area, the concrete keeps its areas

    // Outer circle of diameter D, top at D/2.
    Fill_Circle_Slice_Parts(D, D / 2.0, -D / 2.0, fn_Disc_Area(D));
    for (int k = 1; k <= n; ++k) S.rd_Slice_Casing_Area(k) = S.rd_Cum_Area(k);

    // Inner circle; a wall of half the diameter or more is solid steel.
    const double rd_Di = D - 2.0 * rd_Wall;
    if (rd_Di > 0.0) {
        Fill_Circle_Slice_Parts(rd_Di, D / 2.0 - rd_Wall, rd_Wall - D / 2.0, fn_Disc_Area(rd_Di));
        for (int k = 1; k <= n; ++k) S.rd_Slice_Casing_Area(k) -= S.rd_Cum_Area(k);
    }

    if (S.i_Shape_Code != i_Shape_Steel_Pipe) {
        for (int k = 1; k <= n; ++k) S.rd_Slice_Conc_Area(k) -= S.rd_Slice_Casing_Area(k);
    }
}
