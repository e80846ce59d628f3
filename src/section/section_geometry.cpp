// Geometry of the section in process: rotation into the bending frame,
// polygon clipping by a horizontal line (the part on or below the line, kept
// in the edge order of the outline), shoelace areas, circular segments and
// the slice lookup of a height.
#include "section/section_geometry.h"

#include <cmath>

namespace {

// Points of a clipped polygon closer than 1e-4 (squared distance 1e-8) are
// one point: a clip line through a vertex must not leave a doubled vertex.
constexpr double rd_Duplicate_Distance2 = 1e-8;
// Below this magnitude the cosine of a segment angle counts as 0 (angle pi/2).
constexpr double rd_Zero_Cosine = 1e-12;

// Appends a point to the clipped polygon. A clip of an outline of up to 150
// points never exceeds the table; a longer outline stops growing at the
// capacity and its area is then 0 (more points than Polygon_Area accepts).
void Append_Clip_Point(int& m, double x, double y) {
    if (m >= Max_Polygon_Points) return;
    ++m;
    S.rd_Clip_Poly(m, 1) = x;
    S.rd_Clip_Poly(m, 2) = y;
}

// x where the edge from p to c crosses the line y = rd_Y_Line.
double fn_Crossing_X(double x_p, double y_p, double x_c, double y_c, double rd_Y_Line) {
    if (x_c == x_p) return x_p;  // vertical edge
    return x_p + (rd_Y_Line - y_p) / ((y_c - y_p) / (x_c - x_p));
}

// Removes point j of the clipped polygon by moving the later points down.
void Remove_Clip_Point(int j, int& m) {
    for (int k = j; k < m; ++k) {
        S.rd_Clip_Poly(k, 1) = S.rd_Clip_Poly(k + 1, 1);
        S.rd_Clip_Poly(k, 2) = S.rd_Clip_Poly(k + 1, 2);
    }
    --m;
}

}  // namespace

void Set_Rotation_Matrix(double rd_Direction) {
    S.rd_Rotation(1, 1) = std::cos(rd_Direction);
    S.rd_Rotation(2, 1) = std::sin(rd_Direction);
    S.rd_Rotation(1, 2) = -std::sin(rd_Direction);
    S.rd_Rotation(2, 2) = std::cos(rd_Direction);
}

void Rotate_Polygon(const Table<double, Max_Polygon_Points>& rd_X,
                    const Table<double, Max_Polygon_Points>& rd_Y, Polygon_Table& dst, int n) {
    dst.Fill(0.0);
    for (int i = 1; i <= n; ++i) {
        const double x = rd_X(i);
        const double y = rd_Y(i);
        dst(i, 1) = S.rd_Rotation(1, 1) * x + S.rd_Rotation(1, 2) * y;
        dst(i, 2) = S.rd_Rotation(2, 1) * x + S.rd_Rotation(2, 2) * y;
    }
}

void Polygon_Y_Extent(const Polygon_Table& poly, int n, double& rd_Y_Min_Out, double& rd_Y_Max_Out) {
    rd_Y_Min_Out = poly(1, 2);
    rd_Y_Max_Out = poly(1, 2);
    for (int i = 2; i <= n; ++i) {
        if (poly(i, 2) < rd_Y_Min_Out) rd_Y_Min_Out = poly(i, 2);
        if (poly(i, 2) > rd_Y_Max_Out) rd_Y_Max_Out = poly(i, 2);
    }
}

double Polygon_Area_Below(const Polygon_Table& poly, int n, double rd_Y_Line) {
    for (int i = 1; i <= n; ++i) S.b_Clip_Inside(i) = (poly(i, 2) <= rd_Y_Line);

    // Edges (1,2) .. (n-1,n), then the closing edge (n,1), each from a
    // previous point p to a current point c.
    int m = 0;
    for (int k = 1; k <= n; ++k) {
        const int p = k;
        const int c = k < n ? k + 1 : 1;
        const double x_p = poly(p, 1), y_p = poly(p, 2);
        const double x_c = poly(c, 1), y_c = poly(c, 2);
        const bool b_P_In = S.b_Clip_Inside(p);
        const bool b_C_In = S.b_Clip_Inside(c);
        if (b_P_In && b_C_In) {
            if (m == 0) Append_Clip_Point(m, x_p, y_p);
            Append_Clip_Point(m, x_c, y_c);
        } else if (b_P_In) {
            if (m == 0) Append_Clip_Point(m, x_p, y_p);
            Append_Clip_Point(m, fn_Crossing_X(x_p, y_p, x_c, y_c, rd_Y_Line), rd_Y_Line);
        } else if (b_C_In) {
            Append_Clip_Point(m, fn_Crossing_X(x_p, y_p, x_c, y_c, rd_Y_Line), rd_Y_Line);
            Append_Clip_Point(m, x_c, y_c);
        }
    }

    // A closed walk ends on its first point.
    if (m >= 1 && S.rd_Clip_Poly(m, 1) == S.rd_Clip_Poly(1, 1) && S.rd_Clip_Poly(m, 2) == S.rd_Clip_Poly(1, 2)) {
        --m;
    }

    // Near-duplicate points. After a removal the comparison goes on from the
    // point before i (the first point excepted).
    int i = 1;
    while (i < m) {
        int j = i + 1;
        while (j <= m) {
            const double dx = S.rd_Clip_Poly(i, 1) - S.rd_Clip_Poly(j, 1);
            const double dy = S.rd_Clip_Poly(i, 2) - S.rd_Clip_Poly(j, 2);
            if (dx * dx + dy * dy < rd_Duplicate_Distance2) {
                Remove_Clip_Point(j, m);
                if (i > 1) --i;
            }
            ++j;
        }
        ++i;
    }

    S.Num_Clip_Points = m;
    return Polygon_Area(S.rd_Clip_Poly, m);
}

double Polygon_Strip_Area(const Polygon_Table& poly, int n, double rd_Y_Lower, double rd_Y_Upper) {
    const double rd_Upper = Polygon_Area_Below(poly, n, rd_Y_Upper);
    const double rd_Lower = Polygon_Area_Below(poly, n, rd_Y_Lower);
    return rd_Upper - rd_Lower;
}

double Polygon_Area(const Polygon_Table& poly, int n) {
    if (n < 3 || n > S.Num_Slices) return 0.0;
    double rd_Sum = poly(n, 1) * poly(1, 2) - poly(1, 1) * poly(n, 2);
    for (int k = 1; k <= n - 1; ++k) rd_Sum += poly(k, 1) * poly(k + 1, 2) - poly(k + 1, 1) * poly(k, 2);
    return 0.5 * rd_Sum;
}

double fn_Clamped_Arc_Cosine(double b) {
    if (std::fabs(b) > 1.0) {
        if (b > 0.99) b = 1.0;
        if (b < -0.99) b = -1.0;
    }
    if (std::fabs(b) < rd_Zero_Cosine) return rd_Pi / 2.0;
    const double s = std::sqrt(std::fabs(1.0 - b * b)) / b;
    return b > 0.0 ? std::atan(s) : std::atan(s) + rd_Pi;
}

double Circle_Segment_Area(double rd_D, double rd_H) {
    if (!(rd_D > 0.0)) return 0.0;  // no circle: nothing to divide by
    const double rd_Theta = fn_Clamped_Arc_Cosine(1.0 - rd_H / (0.5 * rd_D));
    return rd_D * rd_D / 8.0 * (2.0 * rd_Theta - std::sin(2.0 * rd_Theta));
}

int fn_FindSliceY(double y) {
    const int n = S.Num_Slices;
    if (n >= 1 && y > S.SliceY(0)) return 1;
    for (int i = 1; i <= n; ++i) {
        if (S.SliceY(i - 1) >= y && y > S.SliceY(i)) return i;
    }
    return n;
}
