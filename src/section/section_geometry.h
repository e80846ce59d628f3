// Geometry of the section in process: turning points into the bending
// frame, the vertical extent of a polygon, the area of a polygon below a
// horizontal line or between two lines, the area of a circular segment, and
// the slice that holds a height. x is horizontal and y upward; the
// compression face is the top. Lengths in or m, areas in^2 or m^2.
#pragma once

#include "base/analysis_state.h"

#include "base/unit_factors.h"

// rd_Rotation of the section in process for bending in the direction a
// (radians): (1,1) cos a, (2,1) sin a, (1,2) -sin a, (2,2) cos a.
void Set_Rotation_Matrix(double rd_Direction);

// dst := the points 1..n of (rd_X, rd_Y) turned by rd_Rotation; every other
// row of dst is 0, and n < 1 leaves dst all 0.
void Rotate_Polygon(const Table<double, Max_Polygon_Points>& rd_X,
                    const Table<double, Max_Polygon_Points>& rd_Y, Polygon_Table& dst, int n);

// Smallest and largest y of points 1..n; with n < 2 both are the y of point 1.
void Polygon_Y_Extent(const Polygon_Table& poly, int n, double& rd_Y_Min_Out, double& rd_Y_Max_Out);

// Signed area of the part of the polygon (points 1..n) with y <= rd_Y_Line,
// positive for a counter-clockwise polygon. Leaves the clipped polygon in
// rd_Clip_Poly and its point count in Num_Clip_Points.
double Polygon_Area_Below(const Polygon_Table& poly, int n, double rd_Y_Line);

// Area of the polygon between the lines y = rd_Y_Lower and y = rd_Y_Upper.
double Polygon_Strip_Area(const Polygon_Table& poly, int n, double rd_Y_Lower, double rd_Y_Upper);

// Signed shoelace area of points 1..n; 0 when n < 3 or n > Num_Slices.
double Polygon_Area(const Polygon_Table& poly, int n);

// Arc cosine of b in 0..pi, with b first clamped to -1..1 and pi/2 returned
// for |b| < 1e-12: the one arc cosine of the section analysis.
double fn_Clamped_Arc_Cosine(double b);

// Area of the part of a circle of diameter rd_D within the distance rd_H of
// its top (rd_H measured downward): 0 for rd_H <= 0, the whole circle for
// rd_H >= rd_D, and 0 for a circle of no diameter.
double Circle_Segment_Area(double rd_D, double rd_H);

// Index of the slice that holds height y (y in the coordinates of SliceY):
// the first i with SliceY(i-1) >= y > SliceY(i). A height above the top face
// belongs to slice 1 and one at or below the bottom boundary to the bottom
// slice, so that a bar or insert reaching past a face stays in the section.
int fn_FindSliceY(double y);
