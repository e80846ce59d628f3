// Dimensions and properties of the section in process: the nominal axial
// capacity P0 = 0.85 f'c Ac + fy As (plus the steel of casings and cores),
// the cracking load of the concrete and the tensile capacity of the steel,
// the strand table of a prestressed section, and the smallest clear spacing
// c(a, b) = |Pa Pb| - (da + db)/2 of two bars (the concrete must flow
// between them). Work units: in, kips, ksi (US customary) or m, kN, kPa (SI).
#include "section/section_properties.h"

#include "base/analysis_state.h"
#include "base/unit_factors.h"

#include <array>
#include <cmath>

namespace {

// Turns f'c in ksi into psi for the square roots, and fpu in psi into ksi for US strand runs.
constexpr double rd_Psi_Per_Ksi = 1000.0;
constexpr double rd_Pn_Concrete_Factor = 0.85;  // 0.85 f'c of the nominal axial capacity

// Concrete parameters of the tensile capacity: fr = 7.5 sqrt(f'c psi) and
// Ec = 57000 sqrt(f'c psi), written for f'c in ksi (US) and kPa (SI).
constexpr double rd_Fr_Factor_US = 0.0075;
constexpr double rd_Ec_Factor_US = 57.0;
constexpr double rd_Fr_Factor_SI = 51.71067969876;
constexpr double rd_Ec_Factor_SI = 393001.165710576;
constexpr double rd_Psi_Per_kPa = 0.145037738;
constexpr double rd_Peak_Strain_Factor = 1.7;       // eps0 = 1.7 f'c / Ec

// fpu of the tendons is held in psi; SI work stresses are kPa.
constexpr double rd_kPa_Per_Psi = 6894.75729 / 1000.0;

// Reinforcement code of each strand type 0..5.
constexpr std::array<int, 6> Strand_Reinf_Codes = {
    i_Reinf_PCI_250, i_Reinf_PCI_270, i_Reinf_Grade_300, i_Reinf_Smooth_145, i_Reinf_Smooth_160, i_Reinf_Deformed};

constexpr double rd_Touching_Distance = 0.0001;  // clear distances up to this count as touching bars

// Any unit code other than US customary is handled as SI.
bool fn_US() { return S.i_Sect_Units == i_Sect_USCS; }

// Clear distance is the centre distance less the two radii. Bars of diameter 1 with centres 3
// apart give 3 - 1 = 2, and touching or overlapping bars give zero or less.
double fn_Clear_Distance(int a, int b) {
    const double dx = S.rd_Bar_X_Work(a) - S.rd_Bar_X_Work(b);
    const double dy = S.rd_Bar_Y_Work(a) - S.rd_Bar_Y_Work(b);
    return std::sqrt(dx * dx + dy * dy) - (S.rd_Bar_Dia_Work(a) + S.rd_Bar_Dia_Work(b)) / 2.0;
}

}  // namespace

double fn_Circle_Area(double D) { return rd_Pi / 4.0 * D * D; }
// Outer circle less the bore of diameter D - 2t. D = 10 and t = 1 give pi/4 (100 - 64), about
// 28.27.
double fn_Ring_Area(double D, double t) { return rd_Pi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t)); }
double fn_Ring_Inertia(double D, double t) {
    const double d = D - 2.0 * t;
    return rd_Pi / 64.0 * (D * D * D * D - d * d * d * d);
}

// Zero work bars give a sum of 0.
double fn_Work_Bar_Area_Sum() {
    double rd_Sum = 0.0;
    for (int i = 1; i <= S.Num_Bars_Work; ++i) rd_Sum += S.rd_Bar_Area_Work(i);
    return rd_Sum;
}

double fn_Report_Bar_Area() {
    // A bar circle counts Num_Bars_Work bars of rd_Bar_Area_Single, so 8 bars of 0.79 give 6.32.
    // Otherwise each work bar's own area is summed.
    if (S.b_Bars_In_Circle_Work) return S.Num_Bars_Work * S.rd_Bar_Area_Single;
    return fn_Work_Bar_Area_Sum();
}

bool fn_Cracking_Load_Defined() {
    switch (S.i_Shape_Code) {
        case i_Shape_Rectangle:
        case i_Shape_Cased_Circle:
        case i_Shape_Cased_Circle_Core: return true;
        // A plain circle has a cracking load only when it is reinforced with bars. Every shape not
        // listed returns false.
        case i_Shape_Circle: return S.i_Reinf_Code == i_Reinf_Bars;
        default: return false;
    }
}

// The steel pipe has a nominal axial capacity but no concrete to crack.
bool fn_Axial_Capacity_Defined() { return fn_Cracking_Load_Defined() || S.i_Shape_Code == i_Shape_Steel_Pipe; }

void Compute_Axial_Capacity() {
    // Shapes without a P0 leave rd_Pn_Compression and rd_Steel_Area_Sum as they were.
    if (!fn_Axial_Capacity_Defined()) return;
    const double A_s = fn_Work_Bar_Area_Sum();
    const double fc = S.rd_Fc_Work;
    const double Fy = S.rd_Rebar_Fy_Work;
    const double D = S.rd_Sect_Depth;
    const double t = S.rd_Casing_Wall_Work;
    // The casing ring area is worked out for every admitted shape but used only by the cased
    // shapes and the pipe.
    const double A_cas = fn_Ring_Area(D, t);
    double P0 = 0.0;
    switch (S.i_Shape_Code) {
        case i_Shape_Rectangle:
            // The concrete area is the gross area less the bars. A 12 by 12 section with As = 4,
            // f'c = 4 and fy = 60 gives 0.85 x 4 x 140 + 60 x 4 = 716.
            P0 = rd_Pn_Concrete_Factor * fc * (S.rd_Sect_Depth * S.rd_Sect_Width - A_s) + Fy * A_s;
            break;
        case i_Shape_Circle:
            P0 = rd_Pn_Concrete_Factor * fc * (fn_Circle_Area(D) - A_s) + Fy * A_s;
            break;
        case i_Shape_Cased_Circle:
            // The concrete fills only the inside of the casing, a circle of diameter D - 2t.
            P0 = S.rd_Casing_Fy_Work * A_cas + rd_Pn_Concrete_Factor * fc * (fn_Circle_Area(D - 2.0 * t) - A_s) +
                 Fy * A_s;
            break;
        case i_Shape_Cased_Circle_Core: {
            const double A_core = S.rd_Core_Area;
            const double A_inside = fn_Circle_Area(D - 2.0 * t);
            // A filled core subtracts only its steel ring from the concrete inside the casing. An
            // empty core subtracts its whole outer circle, so its bore holds no concrete.
            // rd_Core_Area is read from the state, which Compute_Tensile_Capacity writes.
            const double A_c = S.b_Core_Filled ? A_inside - A_core - A_s
                                               : A_inside - fn_Circle_Area(S.rd_Core_OD_Work(1)) - A_s;
            P0 = S.rd_Casing_Fy_Work * A_cas + S.rd_Core_Fy_Work * A_core + Fy * A_s +
                 rd_Pn_Concrete_Factor * fc * A_c;
            break;
        }
        // Only the steel pipe reaches this branch, because the guard above admits no other
        // unlisted shape.
        default:  // steel pipe
            P0 = S.rd_Casing_Fy_Work * A_cas;
            break;
    }
    S.rd_Pn_Compression = P0;
    S.rd_Steel_Area_Sum = A_s;
}

void Compute_Tensile_Capacity() {
    const double fc = S.rd_Fc_Work;
    if (fn_US()) {
        // The rupture stress is negative (tension) and in ksi. f'c = 4 ksi gives sqrt(4000) =
        // 63.25, fr = -0.474 and Ec = 3605.
        S.rd_Fr = -rd_Fr_Factor_US * std::sqrt(rd_Psi_Per_Ksi * fc);
        S.rd_Ec = rd_Ec_Factor_US * std::sqrt(rd_Psi_Per_Ksi * fc);
    } else {
        S.rd_Fr = -rd_Fr_Factor_SI * std::sqrt(rd_Psi_Per_kPa * fc);
        S.rd_Ec = rd_Ec_Factor_SI * std::sqrt(rd_Psi_Per_kPa * fc);
    }
    S.rd_Eps_Peak = rd_Peak_Strain_Factor * fc / S.rd_Ec;
    // Continuing that example: eps0 = 1.7 x 4 / 3605 = 0.001886 and 1 + fr/fc = 0.8814. The
    // fracture strain is then -(1 - 0.9388) x 0.001886, about -0.000115, negative like fr.
    S.rd_Eps_Fracture = -(1.0 - std::sqrt(1.0 + S.rd_Fr / fc)) * S.rd_Eps_Peak;

    const double A_s = fn_Work_Bar_Area_Sum();
    const double E = S.rd_Rebar_E_Work;
    const double Fy = S.rd_Rebar_Fy_Work;
    const double D = S.rd_Sect_Depth;
    const double t = S.rd_Casing_Wall_Work;
    double A_c = 0.0;
    double rd_Stiffness = 0.0;  // sum of E A of the parts
    // The tensile capacity is negative: every steel part yielding in tension.
    double T = 0.0;
    switch (S.i_Shape_Code) {
        case i_Shape_Rectangle:
            A_c = S.rd_Sect_Depth * S.rd_Sect_Width - A_s;
            rd_Stiffness = E * A_s + S.rd_Ec * A_c;
            T = -Fy * A_s;
            break;
        case i_Shape_Circle:
            // A circle without bars gets a zero cracking load. It returns before rd_Pn_Tension,
            // rd_Conc_Area and rd_Steel_Area_Sum are written.
            if (S.i_Reinf_Code != i_Reinf_Bars) {
                S.rd_P_Cracking = 0.0;
                return;
            }
            A_c = fn_Circle_Area(D) - A_s;
            rd_Stiffness = E * A_s + S.rd_Ec * A_c;
            T = -Fy * A_s;
            break;
        case i_Shape_Cased_Circle: {
            // Here the concrete area is the full circle of D less the casing ring and the bars,
            // not the inside circle used by Compute_Axial_Capacity.
            S.rd_Casing_Area = fn_Ring_Area(D, t);
            const double A_cas = S.rd_Casing_Area;
            A_c = fn_Circle_Area(D) - A_cas - A_s;
            rd_Stiffness = S.rd_Casing_E_Work * A_cas + E * A_s + S.rd_Ec * A_c;
            T = -(S.rd_Casing_Fy_Work * A_cas + Fy * A_s);
            break;
        }
        case i_Shape_Cased_Circle_Core: {
            const double D_c = S.rd_Core_OD_Work(1);
            const double t_c = S.rd_Core_Wall_Work;
            S.rd_Casing_Area = fn_Ring_Area(D, t);
            S.rd_Core_Area = fn_Ring_Area(D_c, t_c);
            const double A_cas = S.rd_Casing_Area;
            const double A_core = S.rd_Core_Area;
            if (S.b_Core_Filled) {
                A_c = fn_Circle_Area(D) - A_cas - A_core - A_s;
            } else {
                // An unfilled core also removes its bore of diameter D_c - 2 t_c, besides the
                // casing, the core ring and the bars.
                const double d_c = D_c - 2.0 * t_c;
                A_c = rd_Pi / 4.0 * (D * D - d_c * d_c) - A_cas - A_core - A_s;
            }
            rd_Stiffness = S.rd_Casing_E_Work * A_cas + S.rd_Core_E_Work * A_core + E * A_s + S.rd_Ec * A_c;
            T = -(S.rd_Casing_Fy_Work * A_cas + S.rd_Core_Fy_Work * A_core + Fy * A_s);
            break;
        }
        case i_Shape_Steel_Pipe:
            S.rd_P_Cracking = 0.0;
            // The pipe writes only the zero cracking load and its tensile yield. The concrete area
            // and the steel area sum are left untouched.
            S.rd_Pn_Tension = -S.rd_Casing_Fy_Work * fn_Ring_Area(D, t);
            return;
        default:
            S.rd_P_Cracking = 0.0;
            return;
    }
    // The cracking load is the summed axial stiffness of all parts at the fracture strain, so it
    // is negative like that strain.
    S.rd_P_Cracking = rd_Stiffness * S.rd_Eps_Fracture;
    S.rd_Pn_Tension = T;
    S.rd_Conc_Area = A_c;
    S.rd_Steel_Area_Sum = A_s;
}

// Types outside 0..5 are not listed. Set_Strand_Work_Record then keeps the reinforcement code
// already in the state.
bool fn_Strand_Type_Listed(int i_Strand_Type) {
    return i_Strand_Type >= 0 && i_Strand_Type < static_cast<int>(Strand_Reinf_Codes.size());
}

// b_Tapered is always cleared for a strand section.
void Set_Strand_Work_Record() {
    const Section_Data& D = S.Section(S.i_Section);
    S.rd_Cover_Work = D.rd_Strand_Cover;
    S.rd_Rebar_E_Work = D.rd_Rebar_E;
    S.rd_Prestress_Initial = D.rd_Prestress_1;
    S.rd_Prestress_Loss = D.rd_Prestress_2;
    S.b_Tapered = false;
    // fpu is held in psi. 270000 psi gives 270 ksi in US runs, or about 1861585 kPa in SI.
    S.rd_Rebar_Fy_Work = fn_US() ? D.rd_Strand_Fpu / rd_Psi_Per_Ksi : D.rd_Strand_Fpu * rd_kPa_Per_Psi;
    if (fn_Strand_Type_Listed(D.i_Strand_Type)) {
        S.i_Reinf_Code = Strand_Reinf_Codes[static_cast<std::size_t>(D.i_Strand_Type)];
    }
    S.Num_Bars_Work = D.Num_Strands;
    for (int i = 1; i <= D.Num_Strands; ++i) {
        // The strand diameter comes from rd_Bar_A. The area comes from rd_Bar_B unless all strands
        // share rd_Strand_Area.
        S.rd_Bar_Dia_Work(i) = D.rd_Bar_A(i);
        S.rd_Bar_X_Work(i) = D.rd_Bar_X(i);
        S.rd_Bar_Y_Work(i) = D.rd_Bar_Y(i);
        S.rd_Bar_Area_Work(i) = D.b_Same_Strand_Area ? D.rd_Strand_Area : D.rd_Bar_B(i);
    }
}

void Find_Min_Bar_Spacing(double& rd_Spacing, int& i_First, int& i_Second) {
    const int n = S.Num_Bars_Work;
    // With 0 or 1 bars there is no pair, so the spacing is 0 and both numbers are set to the bar
    // count.
    if (n < 2) {
        rd_Spacing = 0.0;
        i_First = n;
        i_Second = n;
        return;
    }
    bool b_Found = false;
    // Each unordered pair is visited once, with a < b.
    for (int a = 1; a <= n - 1; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            const double c = fn_Clear_Distance(a, b);
            // Touching, bundled or overlapping pairs are skipped, so they cannot drive the minimum
            // to zero or below.
            if (c <= rd_Touching_Distance) continue;
            // Strict less-than keeps the first pair found on a tie. With 2 for (1,2), 1.5 for
            // (1,3) and 1.5 for (2,3), the result is 1.5 with bars 1 and 3.
            if (!b_Found || c < rd_Spacing) {
                rd_Spacing = c;
                i_First = a;
                i_Second = b;
                b_Found = true;
            }
        }
    }
    // When every pair touches, bars 1 and 2 are reported with their own clear distance, which is
    // then 0.0001 or less.
    if (!b_Found) {
        rd_Spacing = fn_Clear_Distance(1, 2);
        i_First = 1;
        i_Second = 2;
    }
}
