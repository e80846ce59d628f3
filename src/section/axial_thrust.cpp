// Axial force of the section in process for a trial neutral-axis depth: the
// stress of every material at the strain of every slice times the slice area
// of that material, summed per material and over the parts that the
// section's shape code holds.
#include "section/axial_thrust.h"

#include "base/analysis_state.h"
#include "section/material_models.h"

// Sums the per-slice concrete forces. It reads the stresses left by Compute_Concrete_Stress, so it
// must run after that call. Each slice force is overwritten, and the total starts at zero, so no
// earlier call adds to it.
void Compute_Concrete_Force() {
    S.rd_Conc_Force = 0.0;
    for (int i = 1; i <= S.Num_Slices; ++i) {
        S.rd_Slice_Conc_Force(i) = S.rd_Slice_Conc_Stress(i) * S.rd_Slice_Conc_Area(i);
        S.rd_Conc_Force += S.rd_Slice_Conc_Force(i);
    }
}

// Same sum for bars or tendons, reading the stresses that Compute_Bar_Stress must have set first.
void Compute_Rebar_Force() {
    S.rd_Rebar_Force = 0.0;
    for (int i = 1; i <= S.Num_Slices; ++i) {
        S.rd_Slice_Bar_Force(i) = S.rd_Slice_Bar_Area(i) * S.rd_Slice_Bar_Stress(i);
        S.rd_Rebar_Force += S.rd_Slice_Bar_Force(i);
    }
}

void Compute_Casing_Force() {
    S.rd_Casing_Force = 0.0;
    // The negated test sends a zero, negative or NaN wall thickness to the zero branch. Filling
    // the slice table keeps no casing forces from an earlier evaluation.
    if (!(S.rd_Casing_Wall_Work > 0.0)) {
        S.rd_Slice_Casing_Force.Fill(0.0);
        return;
    }
    for (int i = 1; i <= S.Num_Slices; ++i) {
        S.rd_Slice_Casing_Force(i) = S.rd_Slice_Casing_Area(i) * S.rd_Slice_Casing_Stress(i);
        S.rd_Casing_Force += S.rd_Slice_Casing_Force(i);
    }
}

void Compute_Core_Force() {
    // A void carries no force; slices outside the core hold none either.
    S.rd_Core_Force = 0.0;
    S.rd_Slice_Steel_Force.Fill(0.0);
    // The slice table is already zeroed, so a void leaves every slice at zero, and slices outside
    // the core range stay zero when the loop runs. A top slice below the bottom slice runs no
    // slice.
    if (!(S.rd_Core_OD_Work(1) > 0.0 && S.rd_Core_Wall_Work > 0.0)) return;
    for (int i = S.i_Core_Top_Slice; i <= S.i_Core_Bottom_Slice; ++i) {
        S.rd_Slice_Steel_Force(i) = S.rd_Slice_Core_Area(i) * S.rd_Slice_Steel_Stress(i);
        S.rd_Core_Force += S.rd_Slice_Steel_Force(i);
    }
}

void Compute_Concrete_Force_Inside_Core() {
    S.rd_Core_Conc_Force = 0.0;
    // With no core concrete model, or an unfilled core, the total and every slice force are zero.
    if (S.i_Core_Conc_Model == i_Conc_None || !S.b_Core_Filled) {
        S.rd_Slice_Core_Conc_Force.Fill(0.0);
        return;
    }
    for (int i = 1; i <= S.Num_Slices; ++i) {
        S.rd_Slice_Core_Conc_Force(i) = S.rd_Slice_Core_Conc_Stress(i) * S.rd_Slice_Core_Conc_Area(i);
        S.rd_Core_Conc_Force += S.rd_Slice_Core_Conc_Force(i);
    }
}

void Compute_Axial_Thrust_Force(double c) {
    // Strains come first from the curvature of the current point and the trial depth c; every
    // stress call below reads them.
    Compute_Slice_Strains(S.rd_Curvature(S.i_curve, S.i_Thrust_Level), c);

    // In each branch a material's force sum follows its own stress call. Only the materials of the
    // shape enter the total; the totals of materials outside the branch are left as earlier calls
    // set them.
    switch (S.i_Shape_Code) {
        case i_Shape_Rectangle:
        case i_Shape_Circle:
        case i_Shape_Polygon:
            Compute_Concrete_Stress();
            Compute_Bar_Stress();
            Compute_Concrete_Force();
            Compute_Rebar_Force();
            // For example, 300 of concrete and -50 of bars give a total of 250, with compression
            // positive.
            S.rd_Total_Axial_Force = S.rd_Conc_Force + S.rd_Rebar_Force;
            break;
        case i_Shape_Polygon_Voids:
            Compute_Concrete_Stress();
            Compute_Concrete_Force();
            Compute_Bar_Stress();
            Compute_Rebar_Force();
            S.rd_Total_Axial_Force = S.rd_Conc_Force + S.rd_Rebar_Force;
            break;
        case i_Shape_Rectangle_Core:
            Compute_Concrete_Stress();
            Compute_Bar_Stress();
            Compute_Core_Steel_Stress();
            Compute_Concrete_Force();
            Compute_Rebar_Force();
            Compute_Core_Force();
            S.rd_Total_Axial_Force = S.rd_Conc_Force + S.rd_Rebar_Force + S.rd_Core_Force;
            break;
        case i_Shape_Circle_Core:
            Compute_Concrete_Stress();
            Compute_Concrete_Force();
            Compute_Bar_Stress();
            Compute_Rebar_Force();
            Compute_Core_Steel_Stress();
            Compute_Core_Force();
            Compute_Core_Concrete_Stress();
            Compute_Concrete_Force_Inside_Core();
            // The core concrete stress is computed after the core steel, inside the circle, and
            // its force is added as a fourth term.
            S.rd_Total_Axial_Force = S.rd_Conc_Force + S.rd_Rebar_Force + S.rd_Core_Force + S.rd_Core_Conc_Force;
            break;
        case i_Shape_Cased_Circle:
            Compute_Concrete_Stress();
            Compute_Concrete_Force();
            Compute_Casing_Stress();
            Compute_Casing_Force();
            Compute_Bar_Stress();
            Compute_Rebar_Force();
            S.rd_Total_Axial_Force = S.rd_Conc_Force + S.rd_Casing_Force + S.rd_Rebar_Force;
            break;
        case i_Shape_Cased_Circle_Core:
            Compute_Concrete_Stress();
            Compute_Concrete_Force();
            Compute_Casing_Stress();
            Compute_Casing_Force();
            Compute_Bar_Stress();
            Compute_Rebar_Force();
            Compute_Core_Steel_Stress();
            Compute_Core_Force();
            Compute_Core_Concrete_Stress();
            Compute_Concrete_Force_Inside_Core();
            S.rd_Total_Axial_Force =
                S.rd_Rebar_Force + S.rd_Core_Force + S.rd_Core_Conc_Force + S.rd_Conc_Force + S.rd_Casing_Force;
            break;
        case i_Shape_Steel_Pipe:
            Compute_Casing_Stress();
            Compute_Casing_Force();
            // A steel pipe has only its wall, so the total is the casing force alone.
            S.rd_Total_Axial_Force = S.rd_Casing_Force;
            break;
        default:
            break;
    }
}
