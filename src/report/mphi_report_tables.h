// Pieces of the moment-curvature report that do not depend on the computed
// points: the concrete properties block, the thrust (or loading direction)
// line, the column set and heading lines of the level tables, and the legend
// of the run-message letters. The rows themselves are written by the
// moment-curvature report with the cell width and gap fixed here.
#pragma once

#include <string_view>

// Column codes of the level tables (Mphi_Column_Codes): what a column holds.
constexpr int i_Col_Curvature = 1;
constexpr int i_Col_Moment = 2;
constexpr int i_Col_EI = 3;
constexpr int i_Col_NA_Depth = 4;
constexpr int i_Col_Strain_Top = 5;
constexpr int i_Col_Strain_Bottom = 6;
constexpr int i_Col_Conc_Stress = 7;
constexpr int i_Col_Bar_Stress = 8;
constexpr int i_Col_Run_Message = 9;
constexpr int i_Col_Casing_Stress = 10;
constexpr int i_Col_Core_Stress = 11;
constexpr int i_Col_Total_Stress = 12;

// Heading cell of column code 1..12, row 1 and 2 (titles), 3 (US units) or 4
// (SI units); exactly 10 characters.
std::string_view fn_Mphi_Heading_Cell(int i_Code, int i_Row);

// Concrete strength, modulus, modulus of rupture, peak and fracture strains
// and aggregate size of a concrete section (not the steel pipe).
void Write_Concrete_Properties();
// Mode 0 or 1: the thrust line of level i_Thrust_Level; mode 2: the loading
// direction line; then the column set and the heading lines. Nothing when
// only the summary is printed.
void Write_Mphi_Table_Heading(int i_Mode);
// The title, unit and dash lines of the chosen columns.
void Write_Mphi_Column_Heads();
// Mode 1 only: the meaning of the run-message letters of the rows.
void Write_Run_Message_Legend(int i_Mode);
