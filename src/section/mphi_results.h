// Output of the moment-curvature analysis of the section in process: the
// rows of each level table, the store of the finished curves in Mphi_Tables,
// the plot records Line 3a/3c/3d, 4acd and 5acd, one moment-against-
// curvature report file per section and thrust level, and the summary of
// nominal and factored moment capacities.
#pragma once

#include "base/analysis_state.h"

#include <string>

// Which count record of the thrust levels section 1 writes.
enum class Thrust_Count_Record { Conventional, LRFD, EI_Only };  // Line 3a, 3c, 3d
void Write_Thrust_Count_Record(Thrust_Count_Record R, int n);

// The rows of level j of the report table, in the column layout that the
// level heading set (Mphi_Column_Codes, i_Mphi_Cell_Width, i_Mphi_Gap).
void Write_Mphi_Level_Rows(int j);

// Entry of c_MvsEI_Report_Name for level j of the section in process when
// the section has N levels: (s - 1) N + j, moved past the names that earlier
// sections of the run took when that would share a name.
int fn_MvsEI_Name_Index(int j, int N);

// Checks that the name list holds a name for every level of the section in
// process, not blank and not the name of one of the four run files
// (Runtime Error 8, IERR set, otherwise).
void Check_MvsEI_Report_Names();

// One record of a moment-against-curvature report file: the moment (US
// customary in-lb, SI kN-m) and the curvature in ES15.8; two zeros when
// either is not a number.
std::string fn_MvsEI_Record(double rd_Moment, double rd_Curvature);

// Stores every level of the section in Mphi_Tables and writes its plot
// records and report files (IERR set when a file cannot be created), then
// the capacity summary.
void Store_Mphi_Results();
void Write_Mphi_Capacity_Summary();

// y at x on level j of the curve (x_table, y_table) of n points: linear
// within the segments, the last point's y on the last segment and beyond.
void Interpolate_On_Curve(int j, double x, double& y, const Curve_Point_Table& x_table,
                          const Curve_Point_Table& y_table, int n);
