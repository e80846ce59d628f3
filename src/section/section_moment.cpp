// Bending moment of a moment-curvature point: every material part summed
// slice by slice as force times lever arm (D/2 - depth of the slice's
// mid-height), the parts chosen by the section's shape code.
#include "section/section_moment.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/section_analysis_messages.h"
#include "base/number_format.h"

#include <cmath>

namespace {

// Lever arm of slice i about mid-depth: positive above it and negative below. With D = 24, a slice
// whose mid-height lies 3 below the top face has an arm of 12 - 3 = 9.
double fn_Lever_Arm(int i) { return S.rd_Depth / 2.0 - S.rd_Slice_Depth(i); }

}  // namespace

// Each of the five part routines starts its total at zero, so calling one again replaces its
// earlier sum instead of adding to it.
void Compute_Concrete_Moment() {
    S.rd_Conc_Moment = 0.0;
    for (int i = 1; i <= S.Num_Slices; ++i) {
        S.rd_Conc_Moment += S.rd_Slice_Conc_Stress(i) * S.rd_Slice_Conc_Area(i) * fn_Lever_Arm(i);
    }
}

void Compute_Core_Concrete_Moment() {
    S.rd_Core_Conc_Moment = 0.0;
    for (int i = 1; i <= S.Num_Slices; ++i) {
        S.rd_Core_Conc_Moment += S.rd_Slice_Core_Conc_Stress(i) * S.rd_Slice_Core_Conc_Area(i) * fn_Lever_Arm(i);
    }
}

void Compute_Rebar_Moment() {
    S.rd_Rebar_Moment = 0.0;
    for (int i = 1; i <= S.Num_Slices; ++i) S.rd_Rebar_Moment += S.rd_Slice_Bar_Force(i) * fn_Lever_Arm(i);
}

// Only the slices from i_Core_Top_Slice to i_Core_Bottom_Slice carry core steel force. A top index
// past the bottom one gives an empty range and a zero moment.
void Compute_Core_Moment() {
    S.rd_Core_Moment = 0.0;
    for (int i = S.i_Core_Top_Slice; i <= S.i_Core_Bottom_Slice; ++i) {
        S.rd_Core_Moment += S.rd_Slice_Steel_Force(i) * fn_Lever_Arm(i);
    }
}

void Compute_Casing_Moment() {
    S.rd_Casing_Moment = 0.0;
    for (int i = 1; i <= S.Num_Slices; ++i) S.rd_Casing_Moment += S.rd_Slice_Casing_Force(i) * fn_Lever_Arm(i);
}

// The wall of a steel pipe is summed as the casing, so its moment lands in rd_Casing_Moment.
void Compute_Steel_Pipe_Moment() { Compute_Casing_Moment(); }

void Compute_Total_Moment(int j) {
    const int k = S.i_curve;
    // All five part moments are cleared first, so a part the shape does not use reads zero
    // afterwards rather than a value left from an earlier section or point.
    S.rd_Conc_Moment = 0.0;
    S.rd_Core_Conc_Moment = 0.0;
    S.rd_Rebar_Moment = 0.0;
    S.rd_Core_Moment = 0.0;
    S.rd_Casing_Moment = 0.0;

    // b_Summed is false only for an unlisted shape code. The stored rd_Moment(k, j) is then kept,
    // but the stiffness and face strains below are still worked out from it.
    bool b_Summed = true;
    double rd_Sum = 0.0;
    switch (S.i_Shape_Code) {
        case i_Shape_Rectangle:
        case i_Shape_Circle:
        case i_Shape_Polygon:
        case i_Shape_Polygon_Voids:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            rd_Sum = S.rd_Conc_Moment + S.rd_Rebar_Moment;
            break;
        case i_Shape_Rectangle_Core:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Core_Moment();
            rd_Sum = S.rd_Conc_Moment + S.rd_Rebar_Moment + S.rd_Core_Moment;
            break;
        case i_Shape_Circle_Core:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Core_Moment();
            Compute_Core_Concrete_Moment();
            rd_Sum = S.rd_Conc_Moment + S.rd_Rebar_Moment + S.rd_Core_Moment + S.rd_Core_Conc_Moment;
            break;
        case i_Shape_Cased_Circle:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Casing_Moment();
            rd_Sum = S.rd_Conc_Moment + S.rd_Rebar_Moment + S.rd_Casing_Moment;
            break;
        case i_Shape_Cased_Circle_Core:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Casing_Moment();
            Compute_Core_Moment();
            Compute_Core_Concrete_Moment();
            rd_Sum = S.rd_Conc_Moment + S.rd_Rebar_Moment + S.rd_Casing_Moment + S.rd_Core_Moment +
                     S.rd_Core_Conc_Moment;
            break;
        case i_Shape_Steel_Pipe:
            Compute_Steel_Pipe_Moment();
            rd_Sum = S.rd_Casing_Moment;
            break;
        default:
            b_Summed = false;  // the moment already stored for the point remains
            break;
    }

    if (b_Summed) {
        S.rd_Moment(k, j) = rd_Sum;
        // Past the peak a reinforced concrete curve keeps its largest moment;
        // a steel pipe curve keeps its falling branch.
        if (S.i_Shape_Code != i_Shape_Steel_Pipe && k > 1 && S.rd_Moment(k - 1, j) > S.rd_Moment(k, j)) {
            // With 1200 at point k - 1 and 1150 summed at point k, point k keeps 1200. Point 1 has
            // no earlier point and keeps its own sum.
            S.rd_Moment(k, j) = S.rd_Moment(k - 1, j);
        }
    }

    const double phi = S.rd_Curvature(k, j);
    // A zero, infinite or NaN curvature stops here once the error is raised, so rd_EI and both
    // face strains keep their earlier values for this point.
    if (phi == 0.0 || !std::isfinite(phi)) {
        Raise_Run_Error(Message_Route::Report, Section_Analysis_Message::Zero_Curvature,
                        {fn_Format_Integer(S.i_Section, 0), fn_Format_Integer(j, 0), fn_Format_Integer(k, 0)});
        return;
    }
    // Secant stiffness of the point: M = 1200 at phi = 0.0004 gives EI = 3,000,000.
    S.rd_EI(k, j) = S.rd_Moment(k, j) / phi;

    // c is the neutral-axis depth from the top face. The bending strain varies linearly with
    // depth: phi c at the top and phi (c - D) at the bottom, which is negative while the axis lies
    // inside the section.
    const double c = S.rd_NA_Depth(k, j);
    // Concrete shapes add the uniform prestress strain of the concrete to the top-face strain. A
    // steel pipe has no concrete and takes the bending strain only.
    S.rd_Strain_Top(k, j) = S.i_Shape_Code == i_Shape_Steel_Pipe ? phi * c : S.PrestressingStrainInConcrete + phi * c;
    S.rd_Strain_Bottom(k, j) = phi * (c - S.rd_Depth);
}
