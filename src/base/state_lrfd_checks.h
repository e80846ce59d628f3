// LRFD_Check_Tables: every pile section checked against the factored moment
// and shear capacities in every LRFD load combination, and the combination
// and section that come nearest to (or furthest beyond) each capacity.
// Written by Compute_LRFD_Checks after the load cases of an LRFD run, which
// clears and refills the whole group at every call; read by the LRFD
// performance tables and the governing-case report. Part of Analysis_State
// (analysis_state.h), cleared at the start of every run. Indexed (section s,
// combination L), s = 1..20, L = 1..100. Internal units: in-lb and lb (US
// customary) or kN-m and kN (SI).
#pragma once

#include "base/fixed_tables.h"
#include "base/state_capacities.h"

// How one entry was checked. The cleared value is Not_Checked.
enum class LRFD_Check : int {
    Not_Checked = 0,    // outside the sections and combinations of the run
    Infinite_Capacity,  // elastic section: no capacity, fraction 0, never fails
    Section_Capacity,   // one factored capacity for the whole section (0 for the shear of a
                        // section without a shear capacity, which fails)
    Node_By_Node,       // tapered elastic-plastic section: judged at its governing node
};

// True for an entry judged against a factored capacity (it can pass or fail).
constexpr bool fn_LRFD_Has_Capacity(LRFD_Check i_Check) {
    return i_Check == LRFD_Check::Section_Capacity || i_Check == LRFD_Check::Node_By_Node;
}

struct LRFD_Check_State {
    Table2<LRFD_Check, Max_Sections, Max_Load_Cases> i_LRFD_Mom_Check;    // how the moment was checked
    Table2<double, Max_Sections, Max_Load_Cases> rd_LRFD_Mom_Capacity;    // phi_f x nominal (or plastic) moment; +infinity when unlimited, force length
    Table2<double, Max_Sections, Max_Load_Cases> rd_LRFD_Mom_Developed;   // signed moment developed (at the governing node), force length
    Table2<double, Max_Sections, Max_Load_Cases> rd_LRFD_Mom_Fraction;    // |developed / capacity|: infinite for a capacity of 0, not a number when nothing is developed either; 0 without a check
    Table2<int, Max_Sections, Max_Load_Cases> i_LRFD_Mom_Node;            // governing node of a node-by-node check, else 0

    Table2<LRFD_Check, Max_Sections, Max_Load_Cases> i_LRFD_Shear_Check;  // how the shear was checked
    Table2<double, Max_Sections, Max_Load_Cases> rd_LRFD_Shear_Capacity;  // phi_v x shear capacity; +infinity when unlimited, 0 without one, force
    Table2<double, Max_Sections, Max_Load_Cases> rd_LRFD_Shear_Developed; // signed shear developed (at the governing node), force
    Table2<double, Max_Sections, Max_Load_Cases> rd_LRFD_Shear_Fraction;  // |developed / capacity|: infinite for a capacity of 0, not a number when nothing is developed either; 0 without a check
    Table2<int, Max_Sections, Max_Load_Cases> i_LRFD_Shear_Node;          // governing node of a node-by-node check, else 1

    // The entries with the largest fraction that is a number (an infinite
    // fraction included), ties to the earlier combination and then the
    // earlier section; (1, 1) when no fraction is above 0.
    int i_Gov_Mom_Combination;                             // combination L of the governing moment entry
    int i_Gov_Mom_Section;                                 // section s of the governing moment entry
    int i_Gov_Shear_Combination;                           // combination L of the governing shear entry
    int i_Gov_Shear_Section;                               // section s of the governing shear entry
};
