// Layering correction by equivalent depths. The wedge of a lower layer is
// confined by the layers above it: its top is given the depth at which a
// deposit of its own soil, reaching up to the ground surface, would have
// built up the same integral of ultimate resistance F0 as the layers above.
// The shallow expressions of the models that have them use that depth.
#include "soil/layering_correction.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "section/section_props_at_depth.h"
#include "soil/py_sand.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr int Num_F1_Panels = 100;                        // panels of Simpson's rule
constexpr double rd_March_Step_m = 0.01;                  // step of the equivalent-depth march, m
constexpr long long Max_March_Steps = 10'000'000;         // the march gives up beyond 100 km
constexpr double rd_Soft_Clay_Cyclic_Factor = 0.7211247851537042;  // 0.5 x 3^(1/3)
constexpr double rd_Stiff_Clay_J = 0.5;                   // J of stiff clay without free water
constexpr double rd_API_K0 = 0.4;                         // at-rest coefficient of API sand
constexpr double rd_API_A_Cyclic = 0.9;                   // API sand factor A, cyclic loading
constexpr double rd_API_A_Static_Intercept = 3.0;         // static A = max(0.9, 3 - 0.8 z/b)
constexpr double rd_API_A_Static_Slope = 0.8;

// Coefficient A of sand against z/b (Reese, Cox and Koop 1974), used by the
// cemented-silt rules.
constexpr std::array<double, 10> Ratio_Points = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
// Both rows are read against Ratio_Points position by position, so each must keep ten entries in
// the same z/b order.
constexpr std::array<double, 10> A_Static = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
constexpr std::array<double, 10> A_Cyclic = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};

// Rock group of the layering correction: from the first such layer down,
// every layer keeps its true depth.
bool fn_Is_Rock_Group(int L) {
    // A layer with no soil model row is not in the rock group.
    const Soil_Model_Row* Row = fn_Soil_Model_of_Layer(L);
    return Row != nullptr && Row->b_Layering_Rock_Group;
}

std::string_view fn_Code_of_Layer(int L) { return fn_Soil_Model_Code(S.i_SoilLayer_py_Type(L)); }

using D = Layering_Deposit;
bool fn_Is_Soft_Clay(D d) { return d == D::Soft_Clay || d == D::Soft_Clay_User_J; }
bool fn_Is_Stiff_Clay_Without_Water(D d) { return d == D::Stiff_Clay_No_Free_Water; }
// Cohesive deposits are marched on their cohesion, while sand-like ones need friction angle and
// unit weight (see fn_March_Properties_Usable).
bool fn_Is_Cohesive_Deposit(D d) {
    return fn_Is_Soft_Clay(d) || fn_Is_Stiff_Clay_Without_Water(d) || d == D::Stiff_Clay_Free_Water;
}
bool fn_Is_Sand_Deposit(D d) { return d == D::Sand || d == D::API_Sand || d == D::Cemented_Silt; }

}  // namespace

// --- Resistances shared by the march and by F1 ------------------------------

double fn_pu_Soft_Clay_Deposit(double c, double b, double rd_Gamma, double J, double zt, double ze, bool b_Cyclic) {
    // This returns before c or b is used as a divisor below.
    if (c <= 0.0 || b <= 0.0) return 0.0;  // no strength, no resistance
    // This is the smaller of the wedge expression and the flow-around limit. gamma zt / c uses the
    // true depth zt, and J ze / b uses the equivalent depth ze. In the march the two are the same
    // z.
    double pu = std::min((3.0 + rd_Gamma * zt / c + J * ze / b) * c * b, rd_Np_Flow_Around * c * b);
    if (b_Cyclic) {
        // xr is the depth at which the cyclic reduction stops growing: at ze = xr/2 the
        // wedge-or-flow value is scaled by the factor times 0.5, and from ze = xr down by the
        // factor alone.
        const double xr = 6.0 * c * b / (rd_Gamma * b + J * c);
        pu = rd_Soft_Clay_Cyclic_Factor * pu * std::min(1.0, ze / xr);
    }
    return pu;
}

double fn_pu_Stiff_Clay_Without_Water(double c, double b, double rd_Gamma, double zt, double ze) {
    if (c <= 0.0 || b <= 0.0) return 0.0;
    // This is the soft-clay form with J fixed at 0.5 and no cyclic reduction.
    return std::min(c * b * (rd_Gamma * zt / c + 3.0 + rd_Stiff_Clay_J * ze / b), rd_Np_Flow_Around * c * b);
}

// pc is the smaller of the wedge and flow-around resistances, built by the caller. r is depth over
// width, and it selects the static factor fn_A_s and, for cyclic loading, fn_A_c.
double fn_pu_Stiff_Clay_With_Water(double pc, double r, bool b_Cyclic) {
    const double As = fn_A_s(r);
    if (!b_Cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
    return pc * (0.936 * fn_A_c(r) - 0.41819999999999996 * As);
}

Sand_Deposit_Factors fn_Sand_Deposit_Factors(Layering_Deposit i_Deposit, double rd_Phi_Deg) {
    const Sand_Angles G = fn_Sand_Angles(rd_Phi_Deg * rd_Pi / 180.0);
    const double tb = std::tan(G.beta);
    const double ta = std::tan(G.alpha);
    const double tp = std::tan(G.phi);
    const double sb = std::sin(G.beta);
    const double tb4 = tb * tb * tb * tb;
    Sand_Deposit_Factors F{};
    if (i_Deposit == Layering_Deposit::Sand) {
        const double tbp = std::tan(G.beta - G.phi);
        F.w1 = G.K0 * tp * sb / (tbp * std::cos(G.alpha)) + tb * tb * ta / tbp + G.K0 * tb * (tp * sb - ta);
        F.w2 = tb / tbp - G.Ka;
        F.w3 = G.K0 * tp * tb4 + G.Ka * (tb4 * tb4 - 1.0);
    } else {
        F.w1 = tb * (G.Kp * ta + rd_API_K0 * (sb * (1.0 / std::cos(G.alpha) + 1.0) * tp - ta));
        F.w2 = G.Kp - G.Ka;
        F.w3 = G.Kp * G.Kp * (G.Kp + rd_API_K0 * tp) - G.Ka;
    }
    return F;
}

double fn_API_A(double z, double b) {
    // Worked example for static loading: z/b = 1 gives 3 - 0.8 = 2.2. At z/b = 2.625 the value
    // reaches the floor of 0.9, which holds below that.
    return S.b_Cyclic ? rd_API_A_Cyclic : std::max(rd_API_A_Cyclic, rd_API_A_Static_Intercept - rd_API_A_Static_Slope * z / b);
}

double fn_Sand_Table_A(double z, double b) {
    return fn_Ratio_Table_Value(z, b, S.b_Cyclic ? A_Cyclic : A_Static, Ratio_Points);
}

// F1 integrands of the criteria whose files cannot hold them.
double fn_pu_Layering_Soft_Clay(const Layering_Point& P) {
    const double c = fn_c(P.x);
    // fn_c can set IERR. Whenever IERR is set after the lookup, the message is written for this
    // point, and the returned c is still integrated.
    if (S.IERR > 0) Write_Message(Message_Route::Message, PY_Message::F1_Soft_Clay_Depth);
    return fn_pu_Soft_Clay_Deposit(c, P.b, P.rd_Gamma, rd_J_Default, P.zt, P.ze, S.b_Cyclic);
}

double fn_pu_Layering_Soft_Clay_User_J(const Layering_Point& P) {
    const double c = fn_c(P.x);
    if (S.IERR > 0) Write_Message(Message_Route::Message, PY_Message::F1_Soft_Clay_Depth);
    return fn_pu_Soft_Clay_Deposit(c, P.b, P.rd_Gamma, fn_J_at_Depth_X(P.x), P.zt, P.ze, S.b_Cyclic);
}

double fn_pu_Layering_Sand(const Layering_Point& P) {
    const Sand_Angles G = fn_Sand_Angles(fn_Phi_at_Depth_X(P.x) * rd_Pi / 180.0);
    double A = 0.0;
    double B = 0.0;
    // Only A is taken here, computed at the equivalent depth; B is not used.
    Compute_Sand_A_B(P.ze, P.b, S.b_Cyclic, A, B);
    // The wedge uses the equivalent depth ze, while flow around uses only the true depth zt.
    const double pu = A * std::min(fn_pu_Wedge_Sand(G, P.rd_Gamma, P.zt, P.ze, P.b, G.Ka),
                                   fn_pu_Flow_Around_Sand(G, P.rd_Gamma, P.zt, P.b));
    // A point below the pile tip is reported with its panel index and depth, and is still counted.
    if (P.x > S.rd_Pile_Length) {
        Write_Message(Message_Route::Message, PY_Message::F1_Point_Below_Tip,
                      {fn_Format_Integer(P.i_Panel, 0), fn_Format_Fixed(P.x, 0, 4), S.c_Unit_Length.Trimmed()});
    }
    return pu;
}

namespace {

// --- The march of the equivalent depth ---------------------------------------

bool fn_March_Properties_Usable(Layering_Deposit i_Deposit, const Layer_Top_Properties& P) {
    if (P.b <= 0.0) return false;
    if (fn_Is_Cohesive_Deposit(i_Deposit)) return P.c > 0.0;
    return P.phi_deg > 0.0 && P.gamma > 0.0;
}

// The depth reached is printed: 0 when the properties cannot be marched, the march limit when it
// ran out. Runtime Error 55 is then logged.
void Raise_Equivalent_Depth_Not_Found(int L, std::string_view c_Code, const Layer_Top_Properties& P, double z) {
    const std::string c_Layer = fn_Format_Integer(L, 0);
    Write_Message(Message_Route::Both_Report_First, PY_Message::Equivalent_Depth_Not_Found,
                  {c_Layer, "\"" + std::string(c_Code) + "\"", fn_Format_Fixed(fn_Depth_for_Print(z), 0, 3),
                   fn_Unit_Text("ft", "m"), fn_Format_Scientific(P.c, 12, 4), fn_Unit_Text("psi", "kPa"),
                   fn_Format_Fixed(P.phi_deg, 0, 3), fn_Format_Scientific(P.gamma, 12, 4),
                   fn_Unit_Text("pci", "kN/m3"), c_Layer});
    Log_Runtime_Error(55);
}

// Returns false when the march itself stopped the run.
bool fn_March_Equivalent_Depth(int L, const Soil_Model_Row& Row) {
    const std::string_view c_Code = Row.c_Code;
    const Layering_Deposit i_Deposit = Row.i_Deposit;
    const Layer_Top_Properties P = fn_Layer_Top_Properties(L, i_Deposit);
    if (fn_Layer_Top_Is_Deep(i_Deposit, P)) return true;  // keeps its true depth

    // An error of the property lookups stands; the march adds none of its own.
    const bool b_Error_Before = S.IERR > 0;
    if (!fn_March_Properties_Usable(i_Deposit, P)) {
        if (b_Error_Before) return true;
        Raise_Equivalent_Depth_Not_Found(L, c_Code, P, 0.0);
        return false;
    }
    const double dz = fn_Length_from_Metres(rd_March_Step_m);
    // The running integral starts at minus F0, the resistance already built by the layers above.
    // It reaches zero at the depth where this layer's own soil, from the surface down, has built
    // the same amount.
    double S_Prev = -S.rd_F0_Layer(L);
    double p_Prev = fn_Layer_Deposit_Resistance(i_Deposit, P, 0.0);
    for (long long k = 1; k <= Max_March_Steps; ++k) {
        const double z_Prev = static_cast<double>(k - 1) * dz;
        const double z = static_cast<double>(k) * dz;
        const double p = fn_Layer_Deposit_Resistance(i_Deposit, P, z);
        // Each step adds one trapezoid of the resistance.
        const double S_Next = S_Prev + (p_Prev + p) * dz / 2.0;
        if (std::isnan(S_Next)) {
            if (b_Error_Before) return true;
            Write_Message(Message_Route::Both_Report_First, PY_Message::Equivalent_Depth_Not_A_Number,
                          {fn_Format_Integer(L, 0), "\"" + std::string(c_Code) + "\"", fn_Format_Integer(L, 0)});
            Log_Runtime_Error(55);
            return false;
        }
        if (S_Next >= 0.0) {
            // The linear zero of the running integral between the last two steps.
            S.X_Eq_bgs(L) = S_Next == S_Prev ? z_Prev : z_Prev - (z - z_Prev) * S_Prev / (S_Next - S_Prev);
            return true;
        }
        S_Prev = S_Next;
        p_Prev = p;
    }
    // An earlier lookup error means the exhausted march is not reported again.
    if (b_Error_Before) return true;
    Raise_Equivalent_Depth_Not_Found(L, c_Code, P, static_cast<double>(Max_March_Steps) * dz);
    return false;
}

}  // namespace

Layer_Top_Properties fn_Layer_Top_Properties(int L, Layering_Deposit i_Deposit) {
    Layer_Top_Properties P{};
    P.T = S.X_Layer_Top_bph(L);
    // Index 2L-1 of the strength tables is the entry taken for layer L's top.
    P.c = S.rd_Cu(2 * L - 1);
    P.phi_deg = S.rd_Phi(2 * L - 1);
    P.gamma = fn_Avg_Eff_Unit_Weight(P.T);
    // This call fills rd_Width_at_X, so it must come before b is read.
    Compute_Section_Props_at_Depth(P.T);
    P.b = S.rd_Width_at_X;
    P.J = i_Deposit == D::Soft_Clay_User_J ? fn_J_at_Depth_X(P.T) : rd_J_Default;
    // A J of zero or less from the depth lookup falls back to the default.
    if (P.J <= 0.0) P.J = rd_J_Default;
    if (i_Deposit == D::Stiff_Clay_Free_Water) P.ca = fn_Avg_Cohesion(P.T);
    if (fn_Is_Sand_Deposit(i_Deposit)) {
        const Sand_Deposit_Factors F = fn_Sand_Deposit_Factors(i_Deposit, P.phi_deg);
        P.w1 = F.w1;
        P.w2 = F.w2;
        P.w3 = F.w3;
    }
    return P;
}

// The deposit is taken to reach the surface, so z serves as both true and equivalent depth.
double fn_Layer_Deposit_Resistance(Layering_Deposit i_Deposit, const Layer_Top_Properties& P, double z) {
    const double c = P.c;
    const double b = P.b;
    if (fn_Is_Soft_Clay(i_Deposit)) return fn_pu_Soft_Clay_Deposit(c, b, P.gamma, P.J, z, z, S.b_Cyclic);
    if (fn_Is_Stiff_Clay_Without_Water(i_Deposit)) return fn_pu_Stiff_Clay_Without_Water(c, b, P.gamma, z, z);
    if (i_Deposit == D::Stiff_Clay_Free_Water) {
        const double pc = std::min((2.0 * P.ca + P.gamma * z) * b + rd_Wedge_Cohesion_BW * P.ca * z,
                                   rd_Np_Flow_Around_BW * c * b);
        // The ratio passed as r is z/b.
        return fn_pu_Stiff_Clay_With_Water(pc, z / b, S.b_Cyclic);
    }
    if (fn_Is_Sand_Deposit(i_Deposit)) {
        const double pst = P.gamma * z * (P.w1 * z + P.w2 * b);
        const double psd = P.gamma * b * z * P.w3;
        double A = 0.0;
        if (i_Deposit == D::Sand) {
            double B = 0.0;
            Compute_Sand_A_B(z, b, S.b_Cyclic, A, B);
        } else {
            A = i_Deposit == D::API_Sand ? fn_API_A(z, b) : fn_Sand_Table_A(z, b);
        }
        return A * std::min(pst, psd);
    }
    // Deposits outside these groups give no resistance.
    return 0.0;
}

// This is true when the shallow expression no longer governs at the layer top, so no equivalent
// depth is needed.
bool fn_Layer_Top_Is_Deep(Layering_Deposit i_Deposit, const Layer_Top_Properties& P) {
    const double T = P.T;
    const double c = P.c;
    const double b = P.b;
    // Worked example: c = 50, b = 1, gamma = 10, J = 0.5 gives a limit of 300 / 35 = 8.57, so a
    // top at T = 10 counts as deep.
    if (fn_Is_Soft_Clay(i_Deposit)) return T > 6.0 * c * b / (P.gamma * b + P.J * c);
    if (fn_Is_Stiff_Clay_Without_Water(i_Deposit)) {
        return (3.0 + P.gamma * T / c + rd_Stiff_Clay_J * T / b) * c * b > rd_Np_Flow_Around * c * b;
    }
    if (i_Deposit == D::Stiff_Clay_Free_Water) {
        return (2.0 * P.ca + P.gamma * T) * b + rd_Wedge_Cohesion_BW * P.ca * T > rd_Np_Flow_Around_BW * c * b;
    }
    if (fn_Is_Sand_Deposit(i_Deposit)) {
        // Without friction or weight the two resistances are both zero and
        // only rounding would decide between them.
        if (P.phi_deg <= 0.0 || P.gamma <= 0.0) return false;
        return P.gamma * T * (P.w1 * T + P.w2 * b) > P.gamma * b * T * P.w3;
    }
    return false;
}

// Simpson's rule integrates the ultimate resistance from the layer top to its bottom or the pile
// tip, whichever is shallower.
void Compute_F1(int L) {
    const Soil_Model_Row* Row = fn_Soil_Model_of_Layer(L);
    const double x_End = std::min(S.X_Layer_Bot_bph(L), S.rd_Pile_Length);
    double x0 = S.X_Layer_Top_bph(L);
    // Layer 1 starts at zero depth. Lower layers start at their true depth below the ground
    // surface and at their equivalent depth.
    double zt0 = L == 1 ? 0.0 : x0 - S.X_Ground_Surface_bph;
    double ze0 = L == 1 ? 0.0 : S.X_Eq_bgs(L);
    // When X_Ground_Surface_bph is negative, layer 1 is integrated from x = 0, and both depths
    // start at -X_Ground_Surface_bph.
    if (S.X_Ground_Surface_bph < 0.0 && L == 1) {
        x0 = 0.0;
        zt0 = -S.X_Ground_Surface_bph;
        ze0 = zt0;
    }
    // Worked example: a layer from 2 to 7 gives dz = 0.05 over 101 points.
    const double dz = (x_End - x0) / Num_F1_Panels;
    // A negative step is only reported; the integral then comes out negative.
    if (dz < 0.0) Write_Message(Message_Route::Message, PY_Message::F1_Negative_Step);

    double rd_Sum = 0.0;
    for (int i = 0; i <= Num_F1_Panels; ++i) {
        const double x = x0 + i * dz;
        const double zt = zt0 + i * dz;
        const double ze = ze0 + i * dz;
        Compute_Section_Props_at_Depth(x);
        const double b = S.rd_Width_at_X;
        const double rd_Gamma = fn_Avg_Eff_Unit_Weight(x);
        const double pu = Row != nullptr && Row->pu_Layering != nullptr
                              ? Row->pu_Layering(Layering_Point{L, i, x, zt, ze, b, rd_Gamma})
                              : 0.0;
        const double rd_Weight = (i == 0 || i == Num_F1_Panels) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        rd_Sum += rd_Weight * pu;
    }
    // Simpson's rule gives h/3 times the weighted sum, where h is the panel width.
    S.rd_F1_Layer(L) = dz / 3.0 * rd_Sum;
}

// This returns false for a single layer or when the march stopped the run, and true otherwise.
bool fn_Compute_Layering_Correction() {
    Files.Message.Line("Starting computations of layering depth corrections");
    Files.Message.End_Line();
    const int n = S.i_Number_of_Layers;
    if (n <= 1) {
        S.X_Eq_bgs(1) = 0.0;
        return false;
    }
    // By default each layer's equivalent depth is its true depth below the ground surface;
    // marching or continuation may overwrite it.
    for (int L = 2; L <= n; ++L) S.X_Eq_bgs(L) = S.X_Layer_Top_bph(L) - S.X_Ground_Surface_bph;
    S.rd_F0_Layer.Fill(0.0);
    S.rd_F1_Layer.Fill(0.0);
    S.b_Same_Type_As_Above.Fill(false);
    S.b_Rock_Or_Below_Rock.Fill(false);
    bool b_Rock_Above = false;
    // From the first rock-group layer down, every layer is flagged.
    for (int L = 1; L <= n; ++L) {
        if (fn_Is_Rock_Group(L)) b_Rock_Above = true;
        S.b_Rock_Or_Below_Rock(L) = b_Rock_Above;
    }

    S.rd_F0_Layer(1) = 0.0;
    Compute_F1(1);
    // F0 of each layer is the sum of F1 over all layers above it, so layer 2 takes F1 of layer 1.
    S.rd_F0_Layer(2) = S.rd_F1_Layer(1);
    for (int L = 2; L <= n; ++L) {
        // Skipped layers keep their true depth, and the F0 of the layer below them is left at
        // zero.
        if (S.b_Rock_Or_Below_Rock(L) || S.X_Layer_Top_bph(L) >= S.rd_Pile_Length) continue;
        // A layer of the same code as the one above continues its deposit.
        if (fn_Code_of_Layer(L) == fn_Code_of_Layer(L - 1)) {
            // Worked example: the layer above has equivalent depth 3 and thickness 2, so this
            // layer starts at 5.
            S.X_Eq_bgs(L) = S.X_Eq_bgs(L - 1) + (S.X_Layer_Bot_bph(L - 1) - S.X_Layer_Top_bph(L - 1));
            S.b_Same_Type_As_Above(L) = true;
        } else {
            const Soil_Model_Row* Row = fn_Soil_Model_of_Layer(L);
            if (Row != nullptr && Row->i_Deposit != Layering_Deposit::None) {
                // A false return stops the whole correction at once, leaving the later layers at
                // their defaults.
                if (!fn_March_Equivalent_Depth(L, *Row)) return false;
            }
        }
        // The last layer's F1 would feed no layer below, so it is not computed.
        if (L < n) {
            Compute_F1(L);
            S.rd_F0_Layer(L + 1) = S.rd_F0_Layer(L) + S.rd_F1_Layer(L);
        }
    }
    return true;
}
