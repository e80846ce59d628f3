// LRFD performance tables: one row per load combination and pile section
// with the selected columns (resistance factors, factored capacities,
// moment and shear developed, fractions of the capacities, verdicts,
// pile-top deflection and rotation, combination name), and a verdict line.
#pragma once

#include <array>

// Column codes of the table, in the order of the positions of a layout;
// any other code (16, 17) is no column.
enum LRFD_Column : int {
    LRFD_Col_Case = 1,              // combination number (first row of the combination)
    LRFD_Col_Section = 2,           // section number
    LRFD_Col_Phi_Flexure = 3,       // resistance factor for moment
    LRFD_Col_Mom_Capacity = 4,      // factored moment capacity
    LRFD_Col_Mom_Developed = 5,     // largest moment developed
    LRFD_Col_Mom_Fraction = 6,      // fraction of the moment capacity developed
    LRFD_Col_Mom_Verdict = 7,       // pass or fail for moment
    LRFD_Col_Shear_Developed = 8,   // largest shear developed
    LRFD_Col_Deflection = 9,        // pile-top deflection
    LRFD_Col_Rotation = 10,         // pile-top rotation
    LRFD_Col_Name = 11,             // name of the combination, first 45 characters
    LRFD_Col_Phi_Shear = 12,        // resistance factor for shear
    LRFD_Col_Shear_Capacity = 13,   // factored shear capacity
    LRFD_Col_Shear_Fraction = 14,   // fraction of the shear capacity developed
    LRFD_Col_Shear_Verdict = 15,    // pass or fail for shear
};
constexpr int Num_LRFD_Column_Positions = 15;

// The columns of one table in print order, the width of a value column and
// the blanks before every column but the first.
struct LRFD_Table_Layout {
    std::array<int, Num_LRFD_Column_Positions> i_LRFD_Column_Code;
    int i_LRFD_Column_Width;
    int i_LRFD_Column_Gap;
};

// Writes the heading, the rows of combinations 1..Num_Load_Cases and
// sections 1..Num_Sections and the verdict line from LRFD_Check_Tables
// (Compute_LRFD_Checks). Every FAIL cell written records warning 400 and
// counts in the verdict line, which counts only the cells of this table.
void Write_LRFD_Performance(const LRFD_Table_Layout& Y);
