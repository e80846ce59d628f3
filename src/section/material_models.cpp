// Stress-strain models of the section analysis.
// Concrete: Hognestad's parabola f'c (2r - r^2), r = eps/eps0, with
// eps0 = 1.7 f'c / Ec and Ec = 57000 sqrt(f'c psi), then a straight line to
// 0.85 f'c at 0.0038; in tension the mirrored parabola up to the modulus of
// rupture (7.5 sqrt(f'c psi) with reinforcing bars, 4 sqrt(f'c psi) with
// tendons), zero once cracked. Bars, casing and core pipe: elastic-perfectly
// plastic. Prestressing tendons: the PCI power-formula branches for 7-wire
// strand and bilinear curves for high-strength bars.
#include "section/material_models.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/section_analysis_messages.h"
#include "base/number_format.h"

#include <cmath>

namespace {

constexpr double rd_Ec_Factor = 57.0;              // Ec = 57 sqrt(1000 f'c) ksi, f'c in ksi
constexpr double rd_Fr_Factor_Bars = 0.0075;       // 7.5 sqrt(f'c psi) psi, sections with bars
constexpr double rd_Fr_Factor_Tendons = 0.004;     // 4 sqrt(f'c psi) psi, prestressed sections
constexpr double rd_Eps0_Factor = 1.7;             // eps0 = 1.7 f'c / Ec
constexpr double rd_Descent_To_Crushing = 0.15;    // f'c falls by 0.15 f'c from eps0 to 0.0038
constexpr double rd_Tendon_E_Strand = 28500.0;     // ksi, 7-wire strand, linear branch
constexpr double rd_Tendon_E_Bar = 29000.0;        // ksi, high-strength bars, linear branch

bool fn_Is_SI() { return S.i_Sect_Units == i_Sect_SI; }

// Tension side of the concrete at eps <= 0 (uncracked): the mirrored
// parabola. Returns false when the concrete cracks here: beyond the modulus
// of rupture, or beyond the peak of the mirrored parabola (where it would
// turn back towards compression).
bool fn_Uncracked_Tension_Stress(double rd_Eps, double rd_Fc, double rd_Eps0, double rd_Fr, double& s) {
    const double r = std::fabs(rd_Eps / rd_Eps0);
    s = -rd_Fc * (2.0 * r - r * r);
    return !(s < rd_Fr || r >= 1.0);
}

// Elastic-perfectly plastic steel: E eps clipped to +-fy; b_Clipped tells
// whether the steel has yielded.
double fn_Elastic_Plastic_Stress(double rd_E, double rd_Fy, double rd_Eps, bool& b_Clipped) {
    double s = rd_E * rd_Eps;
    b_Clipped = false;
    if (s > rd_Fy) {
        s = rd_Fy;
        b_Clipped = true;
    } else if (s < -rd_Fy) {
        s = -rd_Fy;
        b_Clipped = true;
    }
    return s;
}

double fn_Bottom_Face_Strain() {
    return (S.rd_Neutral_Axis_Depth - S.rd_Depth) * S.rd_Trial_Curvature + S.PrestressingStrainInConcrete;
}

}  // namespace

void Compute_Slice_Strains(double phi, double c) {
    S.rd_Trial_Curvature = phi;
    S.rd_Neutral_Axis_Depth = c;
    for (int i = 1; i <= S.Num_Slices; ++i) S.rd_Slice_Strain(i) = (c - S.rd_Slice_Depth(i)) * phi;
}

void Clear_Section_Prestrain() {
    S.PrestressingStrainInConcrete = 0.0;
    S.rd_Steel_Prestrain = 0.0;
    S.rd_Prestress_Steel_Area = 0.0;
}

void Set_Concrete_Parameters(int i_Model) {
    Clear_Section_Prestrain();

    // The formulas work in ksi with f'c in psi under the square roots.
    const double rd_To_ksi = fn_Is_SI() ? 1.0 / rd_kPa_Per_ksi : 1.0;
    if (i_Model == i_Conc_Parabolic) {
        const double rd_Fc_ksi = S.rd_Fc_Work * rd_To_ksi;
        const double rd_Fr_Factor = S.i_Reinf_Code == i_Reinf_Bars ? rd_Fr_Factor_Bars : rd_Fr_Factor_Tendons;
        // The model needs a compressive strength above zero and above the
        // tensile strength (else eps0 and the cracking strain are undefined).
        if (!(rd_Fc_ksi > 0.0) || !(rd_Fr_Factor * std::sqrt(1000.0 * rd_Fc_ksi) < rd_Fc_ksi)) {
            Raise_Run_Error(Message_Route::Report, Section_Analysis_Message::Concrete_Too_Weak,
                            {fn_Format_Integer(S.i_Section, 0),
                             fn_Format_Fixed(S.rd_Fc_Work, 0, 4, fn_Message_Decimal_Symbol())});
            return;
        }
    }

    if (fn_Is_SI()) {
        S.rd_Fc_Work /= rd_kPa_Per_ksi;
        S.rd_Rebar_Fy_Work /= rd_kPa_Per_ksi;
        S.rd_Rebar_E_Work /= rd_kPa_Per_ksi;
    }
    if (i_Model == i_Conc_None) {
        S.rd_Ec = 0.0;
    } else if (i_Model == i_Conc_Parabolic) {
        const double rd_Root = std::sqrt(1000.0 * S.rd_Fc_Work);
        S.rd_Ec = rd_Ec_Factor * rd_Root;
        S.rd_Fr = -(S.i_Reinf_Code == i_Reinf_Bars ? rd_Fr_Factor_Bars : rd_Fr_Factor_Tendons) * rd_Root;
        S.rd_Eps_Peak = rd_Eps0_Factor * S.rd_Fc_Work / S.rd_Ec;
        S.rd_Eps_Fracture = -(1.0 - std::sqrt(S.rd_Fr / S.rd_Fc_Work + 1.0)) * S.rd_Eps_Peak;
    }
    if (fn_Is_SI()) {
        S.rd_Ec *= rd_kPa_Per_ksi;
        S.rd_Fc_Work *= rd_kPa_Per_ksi;
        S.rd_Fr *= rd_kPa_Per_ksi;
        S.rd_Rebar_Fy_Work *= rd_kPa_Per_ksi;
        S.rd_Rebar_E_Work *= rd_kPa_Per_ksi;
    }
}

double fn_Concrete_Compression_Stress(double rd_Eps, double rd_Fc, double rd_Eps0) {
    if (rd_Eps > rd_Eps_Crushing) return rd_Crushed_Concrete_Stress;
    const double r = rd_Eps / rd_Eps0;
    // A peak strain at or beyond the crushing strain leaves no descending line.
    if (r < 1.0 || rd_Eps0 >= rd_Eps_Crushing) return rd_Fc * (2.0 * r - r * r);
    return rd_Fc - rd_Descent_To_Crushing * rd_Fc * (rd_Eps - rd_Eps0) / (rd_Eps_Crushing - rd_Eps0);
}

void Compute_Concrete_Stress() {
    const int n = S.Num_Slices;
    if (S.i_Conc_Model != i_Conc_Parabolic) {
        S.rd_Slice_Conc_Stress.Fill(0.0);
        return;
    }
    const double rd_Fc = S.rd_Fc_Work;
    const double rd_Eps0 = S.rd_Eps_Peak;
    // A bottom face beyond the cracking strain cracks all the concrete in tension.
    bool b_Cracked = fn_Bottom_Face_Strain() < S.rd_Eps_Fracture;
    for (int i = 1; i <= n; ++i) {
        const double rd_Eps = S.rd_Slice_Strain(i);
        double s = 0.0;
        if (rd_Eps <= 0.0) {
            if (!b_Cracked) {
                double rd_Tension = 0.0;
                if (fn_Uncracked_Tension_Stress(rd_Eps, rd_Fc, rd_Eps0, S.rd_Fr, rd_Tension) &&
                    !S.b_Precracked_Tension) {
                    s = rd_Tension;
                } else {
                    b_Cracked = true;
                }
            }
        } else {
            s = fn_Concrete_Compression_Stress(rd_Eps, rd_Fc, rd_Eps0);
        }
        S.rd_Slice_Conc_Stress(i) = s;
    }
    S.b_Concrete_Cracked = b_Cracked;
}

void Compute_Core_Concrete_Stress() {
    if (S.i_Core_Conc_Model != i_Conc_Parabolic) return;
    const int n = S.Num_Slices;
    const double rd_Fc = S.rd_Fc_Work;
    const double rd_Eps0 = S.rd_Eps_Peak;
    if (fn_Bottom_Face_Strain() < S.rd_Eps_Fracture) S.b_Concrete_Cracked = true;
    bool b_Cracked = S.b_Concrete_Cracked;
    for (int i = 1; i <= n; ++i) {
        const double rd_Eps = S.rd_Slice_Strain(i);
        double s = 0.0;
        if (rd_Eps <= 0.0 && !b_Cracked) {
            double rd_Tension = 0.0;
            if (fn_Uncracked_Tension_Stress(rd_Eps, rd_Fc, rd_Eps0, S.rd_Fr, rd_Tension)) {
                s = rd_Tension;
            } else {
                b_Cracked = true;
                S.b_Concrete_Cracked = true;
            }
        } else if (rd_Eps > rd_Eps_Crushing) {
            s = rd_Crushed_Concrete_Stress;
        } else if (rd_Eps > 0.0) {
            // The confined core follows the parabola beyond the peak, without
            // the descending line; past r = 2 it carries nothing rather than
            // turning to tension under a compressive strain.
            const double r = rd_Eps / rd_Eps0;
            s = std::fmax(rd_Fc * (2.0 * r - r * r), 0.0);
        }
        S.rd_Slice_Core_Conc_Stress(i) = s;
    }
}

double fn_Deformed_Tendon_Fy(int i_Size) {
    if (i_Size == 0) return 157.0;
    if (i_Size == 2 || i_Size == 4) return 160.0;
    return 150.0;
}

double fn_Tendon_Stress_ksi(int i_Code, double e, double rd_Deformed_Fy) {
    const double rd_Abs = std::fabs(e);
    const double rd_Sign = e < 0.0 ? -1.0 : 1.0;
    switch (i_Code) {
        case i_Reinf_PCI_250:
            if (e > -0.0076 && e <= 0.0076) return rd_Tendon_E_Strand * e;
            return rd_Sign * (250.0 - 0.04 / (rd_Abs - 0.0064));
        case i_Reinf_PCI_270:
            if (rd_Abs <= 0.0086) return rd_Tendon_E_Strand * e;
            return rd_Sign * (270.0 - 0.04 / (rd_Abs - 0.007));
        case i_Reinf_Grade_300:
            if (e > -0.0088846 && e <= 0.0088846) return rd_Tendon_E_Strand * e;
            return rd_Sign * (300.0 - 0.0835 / (rd_Abs - 0.0071));
        case i_Reinf_Smooth_145:
            if (rd_Abs <= 0.005) return rd_Tendon_E_Bar * e;
            return rd_Sign * 145.0;
        case i_Reinf_Smooth_160:
            if (rd_Abs <= 0.005517241379310344) return rd_Tendon_E_Bar * e;
            return rd_Sign * 160.0;
        case i_Reinf_Deformed:
            if (rd_Abs <= rd_Deformed_Fy / rd_Tendon_E_Bar) return rd_Tendon_E_Bar * e;
            return rd_Sign * rd_Deformed_Fy;
        default:
            return 0.0;
    }
}

void Compute_Bar_Stress() {
    const int n = S.Num_Slices;
    S.rd_Slice_Bar_Stress.Fill(0.0);
    const int i_Code = S.i_Reinf_Code;
    // Only slices that hold bars or strands carry a bar stress: an empty
    // slice neither yields nor shows a stress.
    if (i_Code == i_Reinf_Bars) {
        for (int i = 1; i <= n; ++i) {
            if (!(S.rd_Slice_Bar_Area(i) > 0.0)) continue;
            bool b_Clipped = false;
            S.rd_Slice_Bar_Stress(i) =
                fn_Elastic_Plastic_Stress(S.rd_Rebar_E_Work, S.rd_Rebar_Fy_Work, S.rd_Slice_Strain(i), b_Clipped);
            if (b_Clipped && S.Num_Bars_Work > 0) S.b_Steel_Yielded = true;
        }
    } else if (i_Code >= i_Reinf_PCI_250 && i_Code <= i_Reinf_Deformed) {
        const double rd_Deformed_Fy = fn_Deformed_Tendon_Fy(S.i_First_Strand_Size);
        const double rd_Unit = fn_Is_SI() ? rd_kPa_Per_ksi : 1.0;
        for (int i = 1; i <= n; ++i) {
            if (!(S.rd_Slice_Bar_Area(i) > 0.0)) continue;
            const double e = S.rd_Slice_Strain(i) + S.rd_Steel_Prestrain;
            S.rd_Slice_Bar_Stress(i) = fn_Tendon_Stress_ksi(i_Code, e, rd_Deformed_Fy) * rd_Unit;
        }
    }
}

void Compute_Core_Steel_Stress() {
    // Slices outside the core's range hold no core steel.
    S.rd_Slice_Steel_Stress.Fill(0.0);
    if (!(S.rd_Core_Wall_Work > 0.0)) return;
    for (int i = S.i_Core_Top_Slice; i <= S.i_Core_Bottom_Slice; ++i) {
        if (!(S.rd_Slice_Core_Area(i) > 0.0)) continue;
        bool b_Clipped = false;
        S.rd_Slice_Steel_Stress(i) =
            fn_Elastic_Plastic_Stress(S.rd_Core_E_Work, S.rd_Core_Fy_Work, S.rd_Slice_Strain(i), b_Clipped);
        if (b_Clipped) S.b_Steel_Yielded = true;
    }
}

void Compute_Casing_Stress() {
    const int n = S.Num_Slices;
    for (int i = 1; i <= n; ++i) {
        double s = 0.0;
        if (S.rd_Slice_Casing_Area(i) > 0.0) {
            bool b_Clipped = false;
            s = fn_Elastic_Plastic_Stress(S.rd_Casing_E_Work, S.rd_Casing_Fy_Work, S.rd_Slice_Strain(i), b_Clipped);
            if (b_Clipped) S.b_Steel_Yielded = true;
        }
        S.rd_Slice_Casing_Stress(i) = s;
    }
}
