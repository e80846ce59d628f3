// Axial thrust levels of the section analysis from the axial loads of the
// load cases: pounds are turned into kips (the moment-curvature tables of
// US customary runs are in kips), kilonewtons are kept.
#include "input/thrust_levels.h"

#include "base/analysis_state.h"
#include "base/unit_factors.h"

namespace {
}

void Build_Thrust_Levels() {
    if (S.Num_Sections < 1) return;
    // An LRFD run takes its levels from the factored loads, during the echo;
    // "ComputeInteraction YES" takes them from the input thrusts, as always.
    if (S.b_UseLRFD && !S.b_ComputeInteraction) return;

    const int n = S.Num_Load_Cases;  // at most 100, checked by the reader; 0 or less: no level
    S.rd_Thrust_Level.Fill(0.0);
    S.Num_Thrust_Levels = n;
    for (int k = 1; k <= n; ++k) {
        S.rd_Thrust_Level(k) = S.IUNITS == i_USCS ? S.rd_Load_Axial(k) / rd_Pounds_Per_Kip : S.rd_Load_Axial(k);
    }
    Sort_Entries_Ascending(S.rd_Thrust_Level, n);
    if (n < 2) return;

    // Keep the first of equal values (exact comparison; the list is sorted).
    int i_Kept = 1;
    for (int k = 2; k <= n; ++k) {
        const double x = S.rd_Thrust_Level(k);
        bool b_New = true;
        for (int l = 1; l <= i_Kept; ++l) {
            if (S.rd_Thrust_Level(l) == x) b_New = false;
        }
        if (b_New) S.rd_Thrust_Level(++i_Kept) = x;
    }
    S.rd_Thrust_Level.Fill(i_Kept + 1, Max_Thrust_Levels, 0.0);
    S.Num_Thrust_Levels = i_Kept;
}
