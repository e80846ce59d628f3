// Capacities of the fixed tables of the shared state.
#pragma once

constexpr int Max_Nodes = 505;              // nodes of the finite-difference mesh (501 in use)
constexpr int Max_Sections = 20;            // pile sections
constexpr int Max_Section_End_Points = 40;  // two end points per section
constexpr int Max_Layers = 40;              // soil and rock layers
constexpr int Max_Load_Cases = 100;         // load cases kept in the result tables
constexpr int Max_MvsEI_Report_Names = 100; // names of the moment-against-curvature report files
constexpr int Max_Warning_Number = 10000;   // warning numbers 1..9999 and their counts
constexpr int Max_Warning_Count = 10000;    // a warning is counted at most this often
constexpr int Max_Taped_Warnings = 2 * Max_Nodes;  // warnings kept in order by the warning tape
constexpr int Path_Length = 256;            // characters of a file path
constexpr int Title_Lines = 5;              // lines of the problem title

