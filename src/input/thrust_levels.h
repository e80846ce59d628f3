// The axial thrust levels for which the section analysis computes its
// moment-curvature curves, built from the axial loads when the reading ends.
#pragma once

// Fills rd_Thrust_Level and Num_Thrust_Levels from the axial loads of the
// load cases (or the thrusts of AXIAL THRUST LOADS): kips in US customary
// runs, kN in SI runs, ascending, without repeated values. Does nothing
// without sections, and in an LRFD run without "ComputeInteraction YES",
// whose levels come from the factored loads.
void Build_Thrust_Levels();

// Sorts entries 1..n of a table in ascending order (n within the table).
template <class Table_Type>
void Sort_Entries_Ascending(Table_Type& a, int n) {
    for (int i = 1; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (a(i) > a(j)) {
                const auto x = a(i);
                a(i) = a(j);
                a(j) = x;
            }
        }
    }
}
