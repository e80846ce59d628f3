// Report of the moment-curvature analysis of the section in process: level
// table rows, the plot records and moment-against-curvature report files of
// the stored curves, and the summary of nominal and factored capacities.
#pragma once

#include <string>

// Which count record of the thrust levels section 1 writes.
enum class Thrust_Count_Record { Conventional, LRFD, EI_Only };  // Line 3a, 3c, 3d
void Write_Thrust_Count_Record(Thrust_Count_Record R, int n);

// The rows of level j of the report table, in the column layout that the
// level heading set (Mphi_Column_Codes, i_Mphi_Cell_Width, i_Mphi_Gap).
void Write_Mphi_Level_Rows(int j);

// One record of a moment-against-curvature report file: the moment (US
// customary in-lb, SI kN-m) and the curvature in ES15.8; two zeros when
// either is not a number.
std::string fn_MvsEI_Record(double rd_Moment, double rd_Curvature);

// For every stored level of the section: the plot records of its curve and
// its report file, named by entry i_MvsEI_Name_Base + j (IERR set when a
// file cannot be created).
void Write_Mphi_Curve_Files();
// The curve files, then (without an error) the capacity summary.
void Write_Mphi_Results();
// Nominal capacities of the levels; for concrete sections the factored
// capacities and the stiffness at them.
void Write_Mphi_Capacity_Summary();
