// LRFD check of the pile sections against the factored capacities.
// Moment: phi_f Mn at the combination's thrust level; for an elastic-plastic
// section of rectangular, round, pipe or pole shape phi_f Mp at the node of
// the largest moment; a tapered elastic-plastic section is judged node by
// node against the plastic moment of each node. Shear: phi_v Vn, node by
// node for a tapered elastic-plastic section. Elastic sections have no
// capacity; a section without a shear capacity has a shear capacity of 0,
// which any shear exceeds.
#include "analysis/lrfd_checks.h"

#include "base/analysis_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double rd_Unlimited = std::numeric_limits<double>::infinity();
constexpr double rd_No_Value = std::numeric_limits<double>::quiet_NaN();

enum class Action { Moment, Shear };

// |developed / capacity|. A capacity of 0 is exceeded by any action: the
// fraction is infinite, and not a number when nothing is developed either.
double fn_Capacity_Fraction(double rd_Developed, double rd_Capacity) {
    if (rd_Capacity != 0.0 || std::isnan(rd_Developed)) return std::fabs(rd_Developed / rd_Capacity);
    return rd_Developed == 0.0 ? rd_No_Value : rd_Unlimited;
}

// The node that governs a tapered section and what it carries and resists.
struct Node_Judgement {
    int i_Node;           // 0 when the section holds no node
    double rd_Developed;  // moment or shear developed at the node
    double rd_Capacity;   // phi times the node's capacity
};

// |r(i)| of the nodes of section s in combination L, r(i) = developed(i) /
// (phi x capacity(i)): the largest wins, the first of equal magnitudes; a
// ratio that is not a number wins only when no ratio of the section is one.
Node_Judgement fn_Governing_Node(int s, int L, double rd_Phi, Action i_Action) {
    const int i_First = std::max(S.i_First_Node_of_Section(s), 1);
    const int i_Last = std::min(S.i_Last_Node_of_Section(s), Max_Nodes);
    Node_Judgement J{0, 0.0, 0.0};
    double rd_Largest = -1.0;
    for (int i = i_First; i <= i_Last; ++i) {
        const bool b_Moment = i_Action == Action::Moment;
        const double rd_Developed = b_Moment ? S.M_All(i, L) : S.V_All(i, L);
        const double rd_Capacity = rd_Phi * (b_Moment ? S.M_Plastic(i) : S.M_Plastic2(i));
        const double rd_Ratio = fn_Capacity_Fraction(rd_Developed, rd_Capacity);
        if (J.i_Node == 0 || rd_Ratio > rd_Largest) {
            J = {i, rd_Developed, rd_Capacity};
            if (!std::isnan(rd_Ratio)) rd_Largest = rd_Ratio;
        }
    }
    return J;
}

bool fn_Plastic_Moment_Shape(int i_Shape) {
    return i_Shape == i_Shape_Rectangular || i_Shape == i_Shape_Circular || i_Shape == i_Shape_Pipe ||
           i_Shape == i_Shape_Embedded_Pole;
}

bool fn_Node_By_Node(const Section_Data& D) {
    return D.i_Section_Type == i_Type_Elastic_Plastic && D.b_Tapered_Section;
}

// Plastic moment that bounds the largest moment of a non-tapered
// elastic-plastic section: the one of its node. When no node of the section
// carries a moment the section's first node stands for it, and a section
// that holds no node has the plastic moment given at its top.
double fn_Plastic_Moment_of_Section(int s, int L) {
    int i = S.i_Node_M_Max_Sec(s, L);
    if (i < 1 || i > Max_Nodes) i = S.i_First_Node_of_Section(s);
    const bool b_Holds_Node = i >= 1 && i <= Max_Nodes && i <= S.i_Last_Node_of_Section(s);
    return b_Holds_Node ? S.M_Plastic(i) : S.Section(s).rd_Plastic_Moment_Top;
}

void Check_Moment(int s, int L) {
    const Section_Data& D = S.Section(s);
    const double Pf = S.rd_Phi_Flexure(L);
    double rd_Developed = S.M_Max_Sec(s, L);
    S.rd_LRFD_Mom_Developed(s, L) = rd_Developed;
    S.rd_LRFD_Mom_Fraction(s, L) = 0.0;
    if (D.i_Section_Type == i_Type_Elastic) {
        S.i_LRFD_Mom_Check(s, L) = LRFD_Check::Infinite_Capacity;
        S.rd_LRFD_Mom_Capacity(s, L) = rd_Unlimited;
        return;
    }
    double rd_Capacity = 0.0;
    LRFD_Check i_Check = LRFD_Check::Section_Capacity;
    if (fn_Node_By_Node(D)) {
        const Node_Judgement J = fn_Governing_Node(s, L, Pf, Action::Moment);
        i_Check = LRFD_Check::Node_By_Node;
        S.i_LRFD_Mom_Node(s, L) = J.i_Node;
        rd_Developed = J.rd_Developed;
        // A section that holds no node develops nothing; its capacity is the
        // plastic moment given at its top.
        rd_Capacity = J.i_Node != 0 ? J.rd_Capacity : Pf * D.rd_Plastic_Moment_Top;
    } else if (D.i_Section_Type == i_Type_Elastic_Plastic && fn_Plastic_Moment_Shape(D.i_Elastic_Shape)) {
        rd_Capacity = Pf * fn_Plastic_Moment_of_Section(s, L);
    } else {
        rd_Capacity = Pf * S.Mn_Table(s, S.i_Combination_Thrust_Index(L));
    }
    S.i_LRFD_Mom_Check(s, L) = i_Check;
    S.rd_LRFD_Mom_Capacity(s, L) = rd_Capacity;
    S.rd_LRFD_Mom_Developed(s, L) = rd_Developed;
    S.rd_LRFD_Mom_Fraction(s, L) = fn_Capacity_Fraction(rd_Developed, rd_Capacity);
}

void Check_Shear(int s, int L) {
    const Section_Data& D = S.Section(s);
    const double Ps = S.rd_Phi_Shear(L);
    double rd_Developed = S.V_Max_Sec(s, L);
    S.rd_LRFD_Shear_Developed(s, L) = rd_Developed;
    S.rd_LRFD_Shear_Fraction(s, L) = 0.0;
    if (D.i_Section_Type == i_Type_Elastic) {
        S.i_LRFD_Shear_Check(s, L) = LRFD_Check::Infinite_Capacity;
        S.rd_LRFD_Shear_Capacity(s, L) = rd_Unlimited;
        return;
    }
    // A section without a shear capacity (none given, or 0 or less) is
    // checked as a whole against a capacity of 0: any shear fails it.
    const bool b_Given = D.b_Shear_Capacity_Given;
    double rd_Capacity = b_Given ? Ps * D.rd_Shear_Capacity : 0.0;
    LRFD_Check i_Check = LRFD_Check::Section_Capacity;
    if (b_Given && fn_Node_By_Node(D)) {
        const Node_Judgement J = fn_Governing_Node(s, L, Ps, Action::Shear);
        i_Check = LRFD_Check::Node_By_Node;
        rd_Developed = J.rd_Developed;
        if (J.i_Node != 0) {
            S.i_LRFD_Shear_Node(s, L) = J.i_Node;
            rd_Capacity = J.rd_Capacity;
        }
    }
    S.i_LRFD_Shear_Check(s, L) = i_Check;
    S.rd_LRFD_Shear_Capacity(s, L) = rd_Capacity;
    S.rd_LRFD_Shear_Developed(s, L) = rd_Developed;
    S.rd_LRFD_Shear_Fraction(s, L) = fn_Capacity_Fraction(rd_Developed, rd_Capacity);
}

// The entry with the largest fraction, scanning combinations outward and
// sections inward; ties keep the earlier entry. The running maximum starts
// at 0, or at the fraction of entry (1, 1) when that is a number, so that
// (1, 1) governs when no fraction is above 0, and a fraction that is not a
// number (capacity and demand both 0) neither governs nor hides a larger
// fraction elsewhere. An infinite fraction (a shear against a capacity of
// 0) governs unless an earlier entry is infinite too.
void Find_Governing_Entry(const Table2<double, Max_Sections, Max_Load_Cases>& F, int n_L, int n_s, int& i_L,
                          int& i_s) {
    i_L = 1;
    i_s = 1;
    double rd_Largest = 0.0;
    if (n_L >= 1 && n_s >= 1 && !std::isnan(F(1, 1))) rd_Largest = F(1, 1);
    for (int L = 1; L <= n_L; ++L) {
        for (int s = 1; s <= n_s; ++s) {
            if (F(s, L) > rd_Largest) {
                rd_Largest = F(s, L);
                i_L = L;
                i_s = s;
            }
        }
    }
}

}  // namespace

void Compute_LRFD_Checks() {
    S.i_LRFD_Mom_Check.Fill(LRFD_Check::Not_Checked);
    S.rd_LRFD_Mom_Capacity.Fill(0.0);
    S.rd_LRFD_Mom_Developed.Fill(0.0);
    S.rd_LRFD_Mom_Fraction.Fill(0.0);
    S.i_LRFD_Mom_Node.Fill(0);
    S.i_LRFD_Shear_Check.Fill(LRFD_Check::Not_Checked);
    S.rd_LRFD_Shear_Capacity.Fill(0.0);
    S.rd_LRFD_Shear_Developed.Fill(0.0);
    S.rd_LRFD_Shear_Fraction.Fill(0.0);
    S.i_LRFD_Shear_Node.Fill(1);

    const int n_L = std::clamp(S.Num_Load_Cases, 0, Max_Load_Cases);
    const int n_s = std::clamp(S.Num_Sections, 0, Max_Sections);
    for (int L = 1; L <= n_L; ++L) {
        for (int s = 1; s <= n_s; ++s) {
            Check_Moment(s, L);
            Check_Shear(s, L);
        }
    }
    Find_Governing_Entry(S.rd_LRFD_Mom_Fraction, n_L, n_s, S.i_Gov_Mom_Combination, S.i_Gov_Mom_Section);
    Find_Governing_Entry(S.rd_LRFD_Shear_Fraction, n_L, n_s, S.i_Gov_Shear_Combination, S.i_Gov_Shear_Section);
}
