// Layering correction by equivalent depths. The wedge of a lower layer is
// confined by the layers above it: its top is given the depth at which a
// deposit of its own soil, reaching up to the ground surface, would have
// built up the same integral of ultimate resistance F0 as the layers above.
// The shallow expressions of the models that have them use that depth.
#include "soil/layering_correction.h"

#include "section/section_props_at_depth.h"
#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "soil/py_dispatch.h"
#include "soil/py_sand.h"
#include "soil/py_units.h"
#include "base/messages/py_messages.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr int Num_F1_Panels = 100;                        // panels of Simpson's rule
constexpr double rd_March_Step_m = 0.01;                  // step of the equivalent-depth march, m
constexpr long long Max_March_Steps = 10'000'000;         // the march gives up beyond 100 km
constexpr double rd_Soft_Clay_Cyclic_Factor = 0.7211247851537042;  // 0.5 x 3^(1/3)
constexpr double rd_Np_Flow_Around = 9.0;                 // soft and stiff clay without free water
constexpr double rd_Np_Flow_Around_BW = 11.0;             // stiff clay with free water
constexpr double rd_Stiff_Clay_J = 0.5;                   // J of stiff clay without free water
constexpr double rd_Wedge_Cohesion_BW = 2.83;             // cohesion term of stiff clay with free water
constexpr double rd_API_K0 = 0.4;                         // at-rest coefficient of API sand
constexpr double rd_API_A_Cyclic = 0.9;                   // API sand factor A, cyclic loading
constexpr double rd_API_A_Static_Intercept = 3.0;         // static A = max(0.9, 3 - 0.8 z/b)
constexpr double rd_API_A_Static_Slope = 0.8;
constexpr double rd_Liq_Width_Limit_m = 0.3;              // liquefied sand: diameter factor changes at 0.3 m
constexpr double rd_Liq_Pd_at_Limit = 1.0128636155181834; // 3.81 ln 0.3 + 5.6
constexpr double rd_Liq_Pu_Max_kN_m = 15.0;               // limit of the liquefied-sand resistance, kN/m
constexpr double rd_Liq_Reference_Weight_kN_m3 = 10.0;    // vertical stress of a layer below the first / 10 kN/m3
constexpr double rd_Loess_Factor = 0.409;                 // loess: pu = 0.409 b qc / (1 + 0.24 ln N)
constexpr double rd_Loess_Cycles_Factor = 0.24;

// Coefficient A of sand against z/b (Reese, Cox and Koop 1974), used by the
// cemented-silt rules.
constexpr std::array<double, 10> Ratio_Points = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
constexpr std::array<double, 10> A_Static = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
constexpr std::array<double, 10> A_Cyclic = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};

// Rock group of the layering correction: from the first such layer down,
// every layer keeps its true depth.
constexpr std::array<std::string_view, 5> Rock_Group = {"WeakRock", "Vuggy LS", "Piedmont", "MassRock", "Frz Soil"};

bool fn_Is_Rock_Group(std::string_view c_Code) {
    return std::find(Rock_Group.begin(), Rock_Group.end(), c_Code) != Rock_Group.end();
}

std::string_view fn_Code_of_Layer(int L) { return fn_Soil_Model_Code(S.i_SoilLayer_py_Type(L)); }

bool fn_Is_Soft_Clay(std::string_view c) { return c == "SoftClay" || c == "SoftClyJ"; }
bool fn_Is_Stiff_Clay_Without_Water(std::string_view c) { return c == "StfClyAW" || c == "StfClyAK"; }
bool fn_Is_Cohesive_Code(std::string_view c) {
    return fn_Is_Soft_Clay(c) || fn_Is_Stiff_Clay_Without_Water(c) || c == "StfClyBW";
}

// --- Resistances shared by the march and by F1 ------------------------------

// Soft clay: the wedge with the unit-weight term at zt and the J term at ze.
double fn_pu_Soft_Clay_Deposit(double c, double b, double rd_Gamma, double J, double zt, double ze, bool b_Cyclic) {
    if (c <= 0.0 || b <= 0.0) return 0.0;  // no strength, no resistance
    double pu = std::min((3.0 + rd_Gamma * zt / c + J * ze / b) * c * b, rd_Np_Flow_Around * c * b);
    if (b_Cyclic) {
        const double xr = 6.0 * c * b / (rd_Gamma * b + J * c);
        pu = rd_Soft_Clay_Cyclic_Factor * pu * std::min(1.0, ze / xr);
    }
    return pu;
}

double fn_pu_Stiff_Clay_Without_Water(double c, double b, double rd_Gamma, double zt, double ze) {
    if (c <= 0.0 || b <= 0.0) return 0.0;
    return std::min(c * b * (rd_Gamma * zt / c + 3.0 + rd_Stiff_Clay_J * ze / b), rd_Np_Flow_Around * c * b);
}

// Stiff clay with free water from the wedge value pc and the ratio r = z/b.
double fn_pu_Stiff_Clay_With_Water(double pc, double r, bool b_Cyclic) {
    const double As = fn_A_s(r);
    if (!b_Cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
    return pc * (0.936 * fn_A_c(r) - 0.41819999999999996 * As);
}

// Wedge and flow-around coefficients of a sand deposit: the wedge
// resistance is gamma' z (w1 z + w2 b), the flow-around resistance
// gamma' b z w3. Sand after Reese, Cox and Koop (1974); API sand and
// cemented silt after API RP 2A.
struct Sand_Deposit_Factors {
    double w1, w2, w3;
};
Sand_Deposit_Factors fn_Sand_Deposit_Factors(std::string_view c_Code, double rd_Phi_Deg) {
    const Sand_Angles G = fn_Sand_Angles(rd_Phi_Deg * std::numbers::pi / 180.0);
    const double tb = std::tan(G.beta);
    const double ta = std::tan(G.alpha);
    const double tp = std::tan(G.phi);
    const double sb = std::sin(G.beta);
    const double tb4 = tb * tb * tb * tb;
    Sand_Deposit_Factors F{};
    if (c_Code == "Sand") {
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
    return S.b_Cyclic ? rd_API_A_Cyclic : std::max(rd_API_A_Cyclic, rd_API_A_Static_Intercept - rd_API_A_Static_Slope * z / b);
}

double fn_Sand_Table_A(double z, double b) {
    return fn_Ratio_Table_Value(z, b, S.b_Cyclic ? A_Cyclic : A_Static, Ratio_Points);
}

// Liquefied sand (Rollins et al. 2005), evaluated in metres and kN/m and
// returned in the analysis unit.
double fn_pu_Liquefied_Sand(int L, double b, double zt, double rd_Gamma) {
    const bool b_SI = fn_Is_SI_Run();
    const double bm = b_SI ? b : b * Soil_Units::rd_Metres_per_Inch;
    const double Pd = bm < rd_Liq_Width_Limit_m ? bm / rd_Liq_Width_Limit_m * rd_Liq_Pd_at_Limit
                                                : 3.81 * std::log(bm) + 5.6;
    double zm = b_SI ? zt : zt * Soil_Units::rd_Metres_per_Inch;
    if (L > 1) {
        const double rd_Gamma_kN_m3 = b_SI ? rd_Gamma : rd_Gamma * Soil_Units::rd_kN_m3_per_pci;
        zm = zm * rd_Gamma_kN_m3 / rd_Liq_Reference_Weight_kN_m3;
    }
    const double z1 = zm + 1.0;
    const double rd_Curve = 3.0e-7 * std::pow(z1, 6.05) * std::pow(420.0 * std::pow(z1, 0.11), 2.85 * std::pow(z1, -0.41));
    const double pu_kN_m = Pd * std::min(rd_Liq_Pu_Max_kN_m, rd_Curve);
    return b_SI ? pu_kN_m : pu_kN_m * Soil_Units::rd_lb_in_per_kN_m;
}

// User-input curves: the last p of the layer's top and bottom curves,
// linear in depth.
double fn_pu_User_Curves(int L, double x) {
    const int k_Top = 2 * L - 1;
    const int k_Bot = 2 * L;
    const double p_Top = S.rd_User_PY_p(k_Top, S.Num_User_PY_Points(k_Top));
    const double p_Bot = S.rd_User_PY_p(k_Bot, S.Num_User_PY_Points(k_Bot));
    const double x_Top = S.rd_User_PY_p(k_Top, 0);
    const double x_Bot = S.rd_User_PY_p(k_Bot, 0);
    if (x_Bot == x_Top) return p_Top;
    return p_Top + (x - x_Top) * (p_Bot - p_Top) / (x_Bot - x_Top);
}

// --- The march of the equivalent depth ---------------------------------------

bool fn_March_Properties_Usable(std::string_view c_Code, const Layer_Top_Properties& P) {
    if (P.b <= 0.0) return false;
    if (fn_Is_Cohesive_Code(c_Code)) return P.c > 0.0;
    return P.phi_deg > 0.0 && P.gamma > 0.0;
}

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
bool fn_March_Equivalent_Depth(int L, std::string_view c_Code) {
    const Layer_Top_Properties P = fn_Layer_Top_Properties(L, c_Code);
    if (fn_Layer_Top_Is_Deep(c_Code, P)) return true;  // keeps its true depth

    // An error of the property lookups stands; the march adds none of its own.
    const bool b_Error_Before = S.IERR > 0;
    if (!fn_March_Properties_Usable(c_Code, P)) {
        if (b_Error_Before) return true;
        Raise_Equivalent_Depth_Not_Found(L, c_Code, P, 0.0);
        return false;
    }
    const double dz = fn_Length_from_Metres(rd_March_Step_m);
    double S_Prev = -S.rd_F0_Layer(L);
    double p_Prev = fn_Layer_Deposit_Resistance(c_Code, P, 0.0);
    for (long long k = 1; k <= Max_March_Steps; ++k) {
        const double z_Prev = static_cast<double>(k - 1) * dz;
        const double z = static_cast<double>(k) * dz;
        const double p = fn_Layer_Deposit_Resistance(c_Code, P, z);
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
    if (b_Error_Before) return true;
    Raise_Equivalent_Depth_Not_Found(L, c_Code, P, static_cast<double>(Max_March_Steps) * dz);
    return false;
}

// --- The table ---------------------------------------------------------------

void Write_Layering_Table() {
    const int n = S.i_Number_of_Layers;
    Write_Section_Title("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Write_Text_Line("         Top of    Equivalent                                                ");
    Write_Text_Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    Write_Text_Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    Write_Text_Line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
    if (S.IUNITS == i_USCS) {
        Write_Text_Line("           ft          ft         Above    Rock Layer      lbs         lbs   ");
    } else if (S.IUNITS == i_SI) {
        Write_Text_Line("         meters      meters       Above    Rock Layer      kN          kN    ");
    }
    Write_Text_Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
    for (int L = 1; L <= n; ++L) {
        int w = 3;
        Write_Integer_Value(L, w);
        Write_Blanks(4);
        Write_Real_Value(fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 10);
        Write_Blanks(2);
        Write_Real_Value(fn_Depth_for_Print(S.X_Eq_bgs(L)), 10);
        Write_Blanks(2);
        if (L == 1) {
            Files.Report.Put("    N.A.  ");
        } else {
            Files.Report.Put(S.b_Same_Type_As_Above(L) ? "    Yes   " : "    No    ");
        }
        Write_Blanks(2);
        if (!S.b_Rock_Or_Below_Rock(L)) {
            Files.Report.Put("    No      ");
            Write_Real_Value(S.rd_F0_Layer(L), 10);
            Write_Blanks(2);
            if (L == n) {
                Files.Report.Put("    N.A.  ");
            } else {
                Write_Real_Value(S.rd_F1_Layer(L), 10);
            }
        } else {
            Files.Report.Put("    Yes   ");
            Write_Blanks(2);
            Files.Report.Put("    N.A.    ");
            Write_Blanks(2);
            Files.Report.Put("    N.A.    ");
        }
        Write_Line_End();
    }
    Write_Text_Line("");
    Write_Text_Line("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    Write_Text_Line("       for Layer n. Layering correction equivalent depths are computed only ");
    Write_Text_Line("       for soil types with both shallow-depth and deep-depth expressions for ");
    Write_Text_Line("       peak lateral load transfer. These soil types are soft and stiff clays, ");
    Write_Text_Line("       non-liquefied sands, and cemented c-phi soil. ");
    Write_Text_Line("");
    Write_Text_Line("");
}

}  // namespace

Layer_Top_Properties fn_Layer_Top_Properties(int L, std::string_view c_Code) {
    Layer_Top_Properties P{};
    P.T = S.X_Layer_Top_bph(L);
    P.c = S.rd_Cu(2 * L - 1);
    P.phi_deg = S.rd_Phi(2 * L - 1);
    P.gamma = fn_Avg_Eff_Unit_Weight(P.T);
    Compute_Section_Props_at_Depth(P.T);
    P.b = S.rd_Width_at_X;
    P.J = c_Code == "SoftClyJ" ? fn_J_at_Depth_X(P.T) : rd_J_Default;
    if (P.J <= 0.0) P.J = rd_J_Default;
    if (c_Code == "StfClyBW") P.ca = fn_Avg_Cohesion(P.T);
    if (c_Code == "Sand" || c_Code == "API Sand" || c_Code == "Cem Silt") {
        const Sand_Deposit_Factors F = fn_Sand_Deposit_Factors(c_Code, P.phi_deg);
        P.w1 = F.w1;
        P.w2 = F.w2;
        P.w3 = F.w3;
    }
    return P;
}

double fn_Layer_Deposit_Resistance(std::string_view c_Code, const Layer_Top_Properties& P, double z) {
    const double c = P.c;
    const double b = P.b;
    if (fn_Is_Soft_Clay(c_Code)) return fn_pu_Soft_Clay_Deposit(c, b, P.gamma, P.J, z, z, S.b_Cyclic);
    if (fn_Is_Stiff_Clay_Without_Water(c_Code)) return fn_pu_Stiff_Clay_Without_Water(c, b, P.gamma, z, z);
    if (c_Code == "StfClyBW") {
        const double pc = std::min((2.0 * P.ca + P.gamma * z) * b + rd_Wedge_Cohesion_BW * P.ca * z,
                                   rd_Np_Flow_Around_BW * c * b);
        return fn_pu_Stiff_Clay_With_Water(pc, z / b, S.b_Cyclic);
    }
    if (c_Code == "Sand" || c_Code == "API Sand" || c_Code == "Cem Silt") {
        const double pst = P.gamma * z * (P.w1 * z + P.w2 * b);
        const double psd = P.gamma * b * z * P.w3;
        double A = 0.0;
        if (c_Code == "Sand") {
            double B = 0.0;
            Compute_Sand_A_B(z, b, S.b_Cyclic, A, B);
        } else {
            A = c_Code == "API Sand" ? fn_API_A(z, b) : fn_Sand_Table_A(z, b);
        }
        return A * std::min(pst, psd);
    }
    return 0.0;
}

bool fn_Layer_Top_Is_Deep(std::string_view c_Code, const Layer_Top_Properties& P) {
    const double T = P.T;
    const double c = P.c;
    const double b = P.b;
    if (fn_Is_Soft_Clay(c_Code)) return T > 6.0 * c * b / (P.gamma * b + P.J * c);
    if (fn_Is_Stiff_Clay_Without_Water(c_Code)) {
        return (3.0 + P.gamma * T / c + rd_Stiff_Clay_J * T / b) * c * b > rd_Np_Flow_Around * c * b;
    }
    if (c_Code == "StfClyBW") {
        return (2.0 * P.ca + P.gamma * T) * b + rd_Wedge_Cohesion_BW * P.ca * T > rd_Np_Flow_Around_BW * c * b;
    }
    if (c_Code == "Sand" || c_Code == "API Sand" || c_Code == "Cem Silt") {
        // Without friction or weight the two resistances are both zero and
        // only rounding would decide between them.
        if (P.phi_deg <= 0.0 || P.gamma <= 0.0) return false;
        return P.gamma * T * (P.w1 * T + P.w2 * b) > P.gamma * b * T * P.w3;
    }
    return false;
}

void Compute_F1(int L) {
    const std::string_view c_Code = fn_Code_of_Layer(L);
    const double x_End = std::min(S.X_Layer_Bot_bph(L), S.rd_Pile_Length);
    double x0 = S.X_Layer_Top_bph(L);
    double zt0 = L == 1 ? 0.0 : x0 - S.X_Ground_Surface_bph;
    double ze0 = L == 1 ? 0.0 : S.X_Eq_bgs(L);
    if (S.X_Ground_Surface_bph < 0.0 && L == 1) {
        x0 = 0.0;
        zt0 = -S.X_Ground_Surface_bph;
        ze0 = zt0;
    }
    const double dz = (x_End - x0) / Num_F1_Panels;
    if (dz < 0.0) Write_Message(Message_Route::Message, PY_Message::F1_Negative_Step);

    double rd_Sum = 0.0;
    for (int i = 0; i <= Num_F1_Panels; ++i) {
        const double x = x0 + i * dz;
        const double zt = zt0 + i * dz;
        const double ze = ze0 + i * dz;
        Compute_Section_Props_at_Depth(x);
        const double b = S.rd_Width_at_X;
        const double rd_Gamma = fn_Avg_Eff_Unit_Weight(x);
        double pu = 0.0;
        if (fn_Is_Soft_Clay(c_Code)) {
            const double c = fn_c(x);
            if (S.IERR > 0) Write_Message(Message_Route::Message, PY_Message::F1_Soft_Clay_Depth);
            const double J = c_Code == "SoftClay" ? rd_J_Default : fn_J_at_Depth_X(x);
            pu = fn_pu_Soft_Clay_Deposit(c, b, rd_Gamma, J, zt, ze, S.b_Cyclic);
        } else if (c_Code == "StfClyBW") {
            const double c = fn_c(x);
            if (c > 0.0 && b > 0.0) {
                const double pc = std::min((2.0 * b + rd_Wedge_Cohesion_BW * ze) * c + rd_Gamma * b * zt,
                                           rd_Np_Flow_Around_BW * c * b);
                pu = fn_pu_Stiff_Clay_With_Water(pc, ze / b, S.b_Cyclic);
            }
        } else if (fn_Is_Stiff_Clay_Without_Water(c_Code)) {
            pu = fn_pu_Stiff_Clay_Without_Water(fn_c(x), b, rd_Gamma, zt, ze);
        } else if (c_Code == "Sand") {
            const Sand_Angles G = fn_Sand_Angles(fn_Phi_at_Depth_X(x) * std::numbers::pi / 180.0);
            double A = 0.0;
            double B = 0.0;
            Compute_Sand_A_B(ze, b, S.b_Cyclic, A, B);
            pu = A * std::min(fn_pu_Wedge_Sand(G, rd_Gamma, zt, ze, b, G.Ka), fn_pu_Flow_Around_Sand(G, rd_Gamma, zt, b));
            if (x > S.rd_Pile_Length) {
                Write_Message(Message_Route::Message, PY_Message::F1_Point_Below_Tip,
                              {fn_Format_Integer(i, 0), fn_Format_Fixed(x, 0, 4), S.c_Unit_Length.Trimmed()});
            }
        } else if (c_Code == "API Sand") {
            const Sand_Deposit_Factors F = fn_Sand_Deposit_Factors(c_Code, fn_Phi_at_Depth_X(x));
            const double pst = rd_Gamma * zt * (ze * F.w1 + F.w2 * b);
            const double psd = rd_Gamma * b * zt * F.w3;
            pu = fn_API_A(zt, b) * std::min(pst, psd);
        } else if (c_Code == "Cem Silt") {
            const Sand_Deposit_Factors F = fn_Sand_Deposit_Factors(c_Code, fn_Phi_at_Depth_X(x));
            const double pst = rd_Gamma * ze * (ze * F.w1 + F.w2 * b);
            const double psd = rd_Gamma * b * zt * F.w3;
            pu = fn_Sand_Table_A(ze, b) * std::min(pst, psd);
        } else if (c_Code == "Liq Sand") {
            pu = fn_pu_Liquefied_Sand(L, b, zt, rd_Gamma);
        } else if (c_Code == "HyLiqSnd") {
            const double Sr = fn_Residual_Strength_at_Depth_X(L, x);
            const double pu_Residual =
                Sr > 0.0 && b > 0.0 ? std::min(b * (0.5 * zt / b + 3.0 + rd_Gamma * zt / Sr) * Sr, rd_Np_Flow_Around * b * Sr)
                                    : 0.0;
            pu = std::min(fn_pu_Liquefied_Sand(L, b, zt, rd_Gamma), pu_Residual);
        } else if (c_Code == "User p-y") {
            pu = fn_pu_User_Curves(L, x);
        } else if (c_Code == "KS Loess") {
            double qc = fn_qc_at_Depth_X(L, x);
            if (x < 2.0 * b) qc *= x / (2.0 * b) + 0.5;
            pu = rd_Loess_Factor * b * qc / (1.0 + rd_Loess_Cycles_Factor * std::log(std::abs(S.rd_Num_Cycles)));
        }
        const double rd_Weight = (i == 0 || i == Num_F1_Panels) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        rd_Sum += rd_Weight * pu;
    }
    S.rd_F1_Layer(L) = dz / 3.0 * rd_Sum;
}

void Compute_Layering_Correction() {
    Files.Message.Line("Starting computations of layering depth corrections");
    Files.Message.End_Line();
    const int n = S.i_Number_of_Layers;
    if (n <= 1) {
        S.X_Eq_bgs(1) = 0.0;
        return;
    }
    for (int L = 2; L <= n; ++L) S.X_Eq_bgs(L) = S.X_Layer_Top_bph(L) - S.X_Ground_Surface_bph;
    S.rd_F0_Layer.Fill(0.0);
    S.rd_F1_Layer.Fill(0.0);
    S.b_Same_Type_As_Above.Fill(false);
    S.b_Rock_Or_Below_Rock.Fill(false);
    bool b_Rock_Above = false;
    for (int L = 1; L <= n; ++L) {
        if (fn_Is_Rock_Group(fn_Code_of_Layer(L))) b_Rock_Above = true;
        S.b_Rock_Or_Below_Rock(L) = b_Rock_Above;
    }

    S.rd_F0_Layer(1) = 0.0;
    Compute_F1(1);
    S.rd_F0_Layer(2) = S.rd_F1_Layer(1);
    for (int L = 2; L <= n; ++L) {
        if (S.b_Rock_Or_Below_Rock(L) || S.X_Layer_Top_bph(L) >= S.rd_Pile_Length) continue;
        const std::string_view c_Code = fn_Code_of_Layer(L);
        if (c_Code == fn_Code_of_Layer(L - 1)) {
            S.X_Eq_bgs(L) = S.X_Eq_bgs(L - 1) + (S.X_Layer_Bot_bph(L - 1) - S.X_Layer_Top_bph(L - 1));
            S.b_Same_Type_As_Above(L) = true;
        } else {
            const PY_Model_Row* Row = fn_PY_Model_Row(c_Code);
            if (Row != nullptr && Row->b_Layering_Correction) {
                if (!fn_March_Equivalent_Depth(L, c_Code)) return;
            }
        }
        if (L < n) {
            Compute_F1(L);
            S.rd_F0_Layer(L + 1) = S.rd_F0_Layer(L) + S.rd_F1_Layer(L);
        }
    }
    Write_Layering_Table();
}
