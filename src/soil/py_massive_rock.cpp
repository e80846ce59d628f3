// Massive rock p-y curves after Liang, Yang and Nusairat (2009): the
// hyperbola p = y / (1/K_i + y/p_u). p_u is the lesser of a shallow wedge
// resistance and a deep flow-around resistance, from Mohr-Coulomb
// parameters tangent to the Hoek-Brown envelope (Hoek and Brown 1997;
// Hoek 1990) at the confining stress of each; K_i grows with the rock
// mass modulus and the pile's bending stiffness. The Hoek-Brown constant mi
// comes from the rock type. The layer sets its own moduli at the starting
// deflections of each load case, and layers below it keep their true depth.
#include "soil/py_massive_rock.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/unit_factors.h"
#include "base/warning_log.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace {

// Hoek-Brown material constant mi by rock type: types 1..42 name a rock of
// a group, 43..71 give mi = type - 39 directly.
struct Rock_Type_Row {
    Rock_Type_Name Name;
    int i_mi;
};

constexpr int Num_Listed_Rock_Types = 42;
constexpr int Max_Rock_Type = 71;
constexpr int i_User_mi_Offset = 39;  // user-defined types 43..71 give mi 4..32

constexpr std::array<Rock_Type_Row, Num_Listed_Rock_Types> Rock_Type_Table = {{
    {{"sedimentary", "anhydrite"}, 12},
    {{"sedimentary", "breccias"}, 20},
    {{"sedimentary", "chalk"}, 7},
    {{"sedimentary", "claystones"}, 4},
    {{"sedimentary", "conglomerates"}, 21},
    {{"sedimentary", "dolomites"}, 9},
    {{"sedimentary", "greywackes"}, 18},
    {{"sedimentary", "gypsum"}, 10},
    {{"sedimentary", "marls"}, 7},
    {{"sedimentary", "sandstones"}, 17},
    {{"sedimentary", "siltstones"}, 7},
    {{"sedimentary", "shales"}, 6},
    {{"sedimentary", "crystalline limestones"}, 12},
    {{"sedimentary", "micritic limestones"}, 8},
    {{"sedimentary", "sparitic limestones"}, 10},
    {{"metamorphic", "amphibolites"}, 26},
    {{"metamorphic", "gneiss"}, 28},
    {{"metamorphic", "hornfels"}, 19},
    {{"metamorphic", "marble"}, 9},
    {{"metamorphic", "metasandstone"}, 19},
    {{"metamorphic", "migmatite"}, 29},
    {{"metamorphic", "phyllites"}, 7},
    {{"metamorphic", "quartzites"}, 20},
    {{"metamorphic", "schists"}, 10},
    {{"metamorphic", "slates"}, 7},
    {{"igneous", "agglomerate"}, 19},
    {{"igneous", "andesite"}, 25},
    {{"igneous", "basalt"}, 25},
    {{"igneous", "breccia"}, 19},
    {{"igneous", "dacite"}, 25},
    {{"igneous", "diabase"}, 15},
    {{"igneous", "diorite"}, 25},
    {{"igneous", "dolerite"}, 16},
    {{"igneous", "gabbro"}, 27},
    {{"igneous", "granite"}, 32},
    {{"igneous", "granodiorite"}, 29},
    {{"igneous", "norite"}, 20},
    {{"igneous", "obsidian"}, 19},
    {{"igneous", "perioditite"}, 25},
    {{"igneous", "porphyries"}, 20},
    {{"igneous", "rhyolite"}, 25},
    {{"igneous", "tuff"}, 13},
}};

}  // namespace

int fn_Hoek_Brown_mi(int i_Rock_Type) {
    if (i_Rock_Type >= 1 && i_Rock_Type <= Num_Listed_Rock_Types) {
        return Rock_Type_Table[static_cast<std::size_t>(i_Rock_Type - 1)].i_mi;
    }
    if (i_Rock_Type > Num_Listed_Rock_Types && i_Rock_Type <= Max_Rock_Type) return i_Rock_Type - i_User_mi_Offset;
    return 0;
}

const Rock_Type_Name* fn_Rock_Type_Name(int i_Rock_Type) {
    if (i_Rock_Type < 1 || i_Rock_Type > Num_Listed_Rock_Types) return nullptr;
    return &Rock_Type_Table[static_cast<std::size_t>(i_Rock_Type - 1)].Name;
}

void Set_Hoek_Brown_mi() {
    for (int c = 1; c <= S.i_Number_of_Layers; ++c) {
        const Soil_Model_Row* Row = fn_Soil_Model_of_Layer(c);
        if (Row == nullptr || !fn_Reads_Property(*Row, Soil_Property::Rock_Type)) continue;
        const double rd_mi = fn_Hoek_Brown_mi(S.i_Rock_Type(2 * c - 1));
        S.rd_HB_mi(2 * c - 1) = rd_mi;
        S.rd_HB_mi(2 * c) = rd_mi;
    }
}

namespace {

constexpr double rd_mb_GSI_Scale = 28.0;        // mb = mi exp((GSI - 100) / 28)
constexpr double rd_s_GSI_Scale = 9.0;          // s = exp((GSI - 100) / 9)
constexpr double rd_Em_GSI_Scale = 21.7;        // Em = Ei / 100 exp(GSI / 21.7)
constexpr double rd_Em_per_Ei = 0.01;
constexpr double rd_K_i_Exponent = 0.284;       // exponent of the relative pile stiffness in K_i
constexpr double rd_Dref_in = 12.0;             // reference pile width, in
constexpr double rd_Dref_m = 0.3048;            // reference pile width, m
// Largest interface shear stress tau_max = f sqrt(qu): f in psi^0.5 and in kPa^0.5.
constexpr double rd_Tau_Max_Factor_psi = 5.4194;
constexpr double rd_Tau_Max_Factor_kPa = 14.23025;
// t of the printed points: p / p_u = t / (1 + t).
constexpr std::array<double, Num_Printed_PY_Points> rd_Printed_t = {
    0.0,
    1.0 / 9.0,
    0.25,
    1.0 / 2.3333333333333335,
    1.0 / 1.5,
    1.0,
    1.0 / 0.6666666666666667,
    1.0 / 0.4285714285714286,
    4.0,
    1.0 / 0.17647058823529416,
    1.0 / 0.11111111111111116,
    1.0 / 0.09289617486338786,
    1.0 / 0.07526881720430101,
    1.0 / 0.06382978723404253,
    1.0 / 0.05263157894736836,
    1.0 / 0.04166666666666674,
    1.2 / 0.04166666666666674,
};
constexpr double rd_Zero_Deflection = 1.0e-14;   // smaller deflections use the initial modulus
constexpr double rd_Max_Poisson = 0.5;           // largest Poisson's ratio accepted
// Plausible ratios of the rock mass modulus (given) and of the intact
// modulus to the compressive strength.
constexpr double rd_Em_Ratio_Low = 10.0;
constexpr double rd_Em_Ratio_High = 350.0;
constexpr double rd_Ei_Ratio_Low = 75.0;
constexpr double rd_Ei_Ratio_High = 350.0;

}  // namespace

Hoek_Brown_Constants fn_Hoek_Brown_Constants(double mi, double GSI) {
    Hoek_Brown_Constants HB{};
    HB.mb = mi * std::exp((GSI - 100.0) / rd_mb_GSI_Scale);
    HB.s = std::exp((GSI - 100.0) / rd_s_GSI_Scale);
    HB.a = std::max(0.5, 0.65 - GSI / 200.0);
    return HB;
}

double fn_Em_Computed_MassRock(double Ei, double GSI) { return rd_Em_per_Ei * Ei * std::exp(GSI / rd_Em_GSI_Scale); }

Mohr_Coulomb_Equivalent fn_Equivalent_Mohr_Coulomb(double sigma3, double qu, const Hoek_Brown_Constants& HB) {
    Mohr_Coulomb_Equivalent M{};
    M.sigma1 = sigma3 + qu * std::pow(HB.mb * sigma3 / qu + HB.s, HB.a);
    const double Delta = M.sigma1 - sigma3;
    const double sigma_n = sigma3 + Delta * Delta / (0.5 * qu * HB.mb + 2.0 * Delta);
    const double tau = (sigma_n - sigma3) * std::sqrt(1.0 + qu * HB.mb / (2.0 * Delta));
    M.phi = rd_Pi / 2.0 - std::asin(2.0 * tau / Delta);
    M.c = tau - sigma_n * std::tan(M.phi);
    return M;
}

Mass_Rock_Shallow fn_pu_Shallow_MassRock(double b, double H, double rd_Gamma, double sigma3s, double cs,
                                         double phis) {
    const double xi = phis / 2.0;
    const double beta = rd_Pi / 4.0 + phis / 2.0;
    const double K0 = 1.0 - std::sin(phis);
    const double sigma_m = sigma3s + 0.5 * rd_Gamma * H;
    const double tb = std::tan(beta);
    const double tx = std::tan(xi);
    const double tp = std::tan(phis);
    const double B = (b + 2.0 * H * tb * tx) * cs;
    Mass_Rock_Shallow W{};
    // Side shear on each side face of the wedge: the shear strength
    // cs + K0 sigma_m tan(phis) over the face's length H tan(beta) / cos(xi),
    // a force per unit depth like C4 (the product of the terms is the one
    // reading of them that gives a force per unit depth).
    W.C1 = (cs + K0 * sigma_m * tp) * H * tb / std::cos(xi);
    W.C2 = (((sigma3s + rd_Gamma * H) * b + (2.0 * sigma3s + rd_Gamma * H) * H * tb * tx) * tb +
            2.0 * W.C1 * std::cos(xi) * std::cos(beta) + B) /
           (std::sin(beta) - tp * std::cos(beta));
    W.C3 = B / std::cos(beta) + tp * W.C2;
    W.C4 = K0 * sigma_m * H * tb / std::cos(xi);
    // Active pressure behind the pile, K0 b (gamma H - 2 cs / |tan(45 - xi)| + sigma3s),
    // written without dividing by the unit weight.
    W.C5 = std::max(0.0, K0 * b * (rd_Gamma * H - 2.0 * cs / std::abs(std::tan(rd_Pi / 4.0 - xi)) + sigma3s));
    W.p_us = (2.0 * W.C1 * std::cos(xi) + W.C3) * std::sin(beta) + W.C2 * std::cos(beta) -
             2.0 * W.C4 * std::sin(xi) - W.C5;
    return W;
}

Mass_Rock_Deep fn_pu_Deep_MassRock(double b, double sigma1d, double sigma3d, double cd, double phid, double qu,
                                   int i_Units) {
    Mass_Rock_Deep D{};
    const double t = std::tan(rd_Pi / 4.0 - phid / 2.0);
    D.P_active = std::max(0.0, sigma3d * t * t - 2.0 * cd * std::abs(t));
    D.tau_max = (i_Units == i_USCS ? rd_Tau_Max_Factor_psi : rd_Tau_Max_Factor_kPa) * std::sqrt(qu);
    D.p_ud = b * (rd_Pi / 4.0 * sigma1d - D.P_active + 2.0 * D.tau_max / 3.0);
    return D;
}

double fn_K_i_MassRock(double b, double Em, double nu, double EI, int i_Units) {
    const double Dref = i_Units == i_SI ? rd_Dref_m : rd_Dref_in;
    return (b / Dref) * Em * std::exp(-2.0 * nu) * std::pow(EI / (Em * b * b * b * b), rd_K_i_Exponent);
}

double fn_p_MassRock(double K_i, double p_u, double y) {
    // Without an initial slope (a pile without EI) the curve has no resistance.
    if (y <= 0.0 || K_i == 0.0) return 0.0;
    return y / (1.0 / K_i + y / p_u);
}

std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_MassRock(double K_i, double p_u) {
    std::array<double, Num_Printed_PY_Points> y{};
    const double yr = p_u / K_i;
    for (std::size_t k = 0; k < y.size(); ++k) y[k] = yr * rd_Printed_t[k];
    return y;
}

namespace {

std::string fn_Unit(const auto& c_Label) { return std::string(c_Label.Trimmed()); }
std::string fn_Depth_Text(double x) { return fn_Format_Fixed(x, 0, 3) + " " + fn_Unit(S.c_Unit_Length); }

// A property of layer L linear in depth between its top and bottom soil
// points (the depth and the thickness checked by fn_Poisson_at_Depth_X).
double fn_Layer_Linear(const Table<double, Max_Soil_Points>& v, int L, double x) {
    const int i_Top = 2 * L - 1;
    const int i_Bot = 2 * L;
    const double X0 = S.X_Soil_Point_bph(i_Top);
    const double X1 = S.X_Soil_Point_bph(i_Bot);
    return v(i_Top) + (x - X0) * (v(i_Bot) - v(i_Top)) / (X1 - X0);
}

}  // namespace

double fn_Poisson_at_Depth_X(double x, int i_Layer) {
    const int L = i_Layer;
    const double X0 = S.X_Soil_Point_bph(2 * L - 1);
    const double X1 = S.X_Soil_Point_bph(2 * L);
    if (x < X0 || x > X1) {
        Raise_PY_Error(Message_Route::Both_Report_First, PY_Message::Poisson_Depth_Outside_Layer,
                       {fn_Format_Integer(L, 0), fn_Depth_Text(X0), fn_Depth_Text(X1), fn_Depth_Text(x)});
        return 0.0;
    }
    if (X1 - X0 <= 0.0) {
        Raise_PY_Error(Message_Route::Both_Report_First, PY_Message::Poisson_Layer_Without_Thickness,
                       {fn_Format_Integer(L, 0), fn_Depth_Text(X0), fn_Depth_Text(X1)});
        return 0.0;
    }
    const double nu = fn_Layer_Linear(S.rd_Poisson, L, x);
    if (nu <= 0.0) {
        Raise_PY_Error(Message_Route::Both_Report_First, PY_Message::Poisson_Not_Positive,
                       {fn_Format_Integer(L, 0), fn_Format_Scientific(nu, 10, 3)});
        return 0.0;
    }
    if (nu > rd_Max_Poisson) {
        Raise_PY_Error(Message_Route::Both_Report_First, PY_Message::Poisson_Above_Half,
                       {fn_Format_Integer(L, 0), fn_Format_Scientific(nu, 10, 3)});
        return 0.0;
    }
    return nu;
}

double fn_Ei_at_Depth_X(int i_Layer, double x) { return fn_Layer_Linear(S.rd_Ei, i_Layer, x); }

double fn_Em_at_Depth_X(int i_Layer, double x) { return fn_Layer_Linear(S.rd_Em, i_Layer, x); }

namespace {

// Everything computed at one point of the range.
struct Mass_Rock_Point {
    PY_Point_Depths D;
    double EI, pm, ym, b, gamma, qu, mi, GSI, nu, Ei, Em, H, sigma3s, sigma3d, p_u, K_i;
    bool b_Em_Given;
    Hoek_Brown_Constants HB;
    Mohr_Coulomb_Equivalent Ms, Md;
    Mass_Rock_Shallow W;
    Mass_Rock_Deep Deep;
};

// Initial EI of the pile at a printed curve: that of the first node of the
// section holding the curve's depth x.
double fn_EI_of_Printed_Curve(double x) {
    int s = S.Num_Sections;
    for (int j = 1; j <= S.Num_Sections; ++j) {
        if (S.X_Section_Point_bph(2 * j) >= x) {
            s = j;
            break;
        }
    }
    return S.EI_Initial(S.i_First_Node_of_Section(s));
}

void Store_Printed_Curve_MassRock(int k, int i_Layer, const Mass_Rock_Point& P) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Massive_Rock, i_Layer, P.D, P.b, P.pm, P.ym);
    PY_Printed_Massive_Rock& V = R.Massive_Rock;
    V.EI = P.EI;
    V.qu = P.qu;
    V.gamma = P.gamma;
    V.nu = P.nu;
    V.mi = P.mi;
    V.GSI = P.GSI;
    V.H = P.H;
    V.mb = P.HB.mb;
    V.a = P.HB.a;
    V.s = P.HB.s;
    V.Ei = P.Ei;
    V.Em = P.Em;
    V.b_Em_Given = P.b_Em_Given;
    V.sigma1s = P.Ms.sigma1;
    V.sigma3s = P.sigma3s;
    V.sigma1d = P.Md.sigma1;
    V.sigma3d = P.sigma3d;
    V.tau_max = P.Deep.tau_max;
    V.P_active = P.Deep.P_active;
    V.cs = P.Ms.c;
    V.phis = P.Ms.phi;
    V.C1 = P.W.C1;
    V.C2 = P.W.C2;
    V.C3 = P.W.C3;
    V.C4 = P.W.C4;
    V.C5 = P.W.C5;
    V.cd = P.Md.c;
    V.phid = P.Md.phi;
    V.p_us = P.W.p_us;
    V.p_ud = P.Deep.p_ud;
    V.p_u = P.p_u;
    V.K_i = P.K_i;
    const std::array<double, Num_Printed_PY_Points> y = fn_Printed_Deflections_MassRock(P.K_i, P.p_u);
    for (std::size_t j = 0; j < y.size(); ++j) R.Points[j] = {y[j] * P.ym, fn_p_MassRock(P.K_i, P.p_u, y[j]) * P.pm};
}

}  // namespace

namespace {

// The kept part of a massive rock curve at a node: the initial modulus and
// ultimate resistance, made for the node's initial EI (read again at every
// pass: a record made for another EI is made anew), and the warning on the
// rock modulus that every pass records again.
struct Mass_Rock_Node {
    double X;          // depth along the pile, length
    double x;          // vertical depth below the pile head, length
    double EI;         // initial EI of the pile the record was made for, force length^2
    double pm, ym;     // p- and y-multipliers
    double K_i;        // initial modulus, force/length^2
    double p_u;        // ultimate resistance, force/length
    int i_Warning;     // modulus ratio outside the plausible range, 0 none
};

}  // namespace

void Compute_PY_MassRock(int i_Layer) {
    const int L = i_Layer;
    // The initial modulus grows with the pile's initial EI at the node. A
    // node whose EI_Initial is not a number takes the EI of the node before
    // it in this call (none before the first: K_i = 0). At the start of a
    // load case a section whose EI comes from its moment-curvature relation
    // has none yet, and its curve starts with K_i = 0; the first pass, after
    // the nodal EI is set, makes the curve again with the section's EI.
    double rd_EI_Before = 0.0;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        const double rd_EI = std::isnan(S.EI_Initial(i)) ? rd_EI_Before : S.EI_Initial(i);
        rd_EI_Before = rd_EI;
        Mass_Rock_Node N_Made;  // made at the first pass of a node set-up
        const Mass_Rock_Node* N = fn_Kept_PY_Point<Mass_Rock_Node>(i, L);
        if (N != nullptr && N->EI != rd_EI) N = nullptr;
        if (N != nullptr) {
            if (N->i_Warning != 0) Record_Warning(N->i_Warning);
        } else {
            Mass_Rock_Point P{};
            P.D = fn_PY_Point_Depths(i);
            P.EI = fn_PY_Print_Mode() ? fn_EI_of_Printed_Curve(P.D.x) : rd_EI;
            P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
            P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
            P.b = fn_Pile_Width_at_Depth(P.D.X);
            P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
            if (S.IERR > 0) return;
            P.qu = fn_HB_qu_at_Depth_X(P.D.x);
            if (S.IERR > 0) return;
            // The Hoek-Brown envelope is scaled by qu: without strength it has
            // no value.
            if (P.qu <= 0.0) {
                Raise_Run_Error(Message_Route::Both, PY_Message::Mass_Rock_Strength_Not_Positive,
                                {fn_Format_Integer(L, 0), fn_Depth_Text(P.D.x), fn_Format_Scientific(P.qu, 12, 4),
                                 fn_Unit(S.c_Unit_Stress)});
                return;
            }
            P.mi = S.rd_HB_mi(2 * L - 1);
            P.GSI = S.rd_GSI(2 * L - 1);
            P.nu = fn_Poisson_at_Depth_X(P.D.x, L);
            if (S.IERR > 0) return;
            P.Ei = fn_Ei_at_Depth_X(L, P.D.x);
            const double Em_Given = fn_Em_at_Depth_X(L, P.D.x);
            int i_Warning = 0;
            P.b_Em_Given = Em_Given > 0.0;
            if (P.b_Em_Given) {
                const double r = Em_Given / P.qu;
                if (r < rd_Em_Ratio_Low || r > rd_Em_Ratio_High) i_Warning = -330;
                P.Em = Em_Given;
            } else {
                const double r = P.Ei / P.qu;
                if (r < rd_Ei_Ratio_Low || r > rd_Ei_Ratio_High) i_Warning = -331;
                P.Em = fn_Em_Computed_MassRock(P.Ei, P.GSI);
            }
            if (i_Warning != 0) Record_Warning(i_Warning);
            // K_i divides by the rock mass modulus.
            if (!(P.Em > 0.0)) {
                Raise_Run_Error(Message_Route::Both, PY_Message::Mass_Rock_Modulus_Not_Positive,
                                {fn_Format_Integer(L, 0), fn_Depth_Text(P.D.x), fn_Format_Scientific(P.Ei, 12, 4),
                                 fn_Unit(S.c_Unit_Stress)});
                return;
            }
            P.HB = fn_Hoek_Brown_Constants(P.mi, P.GSI);

            // Socket depth below the top of the rock, along the pile; the
            // shallow wedge is confined by the overburden at a third of it.
            P.H = P.D.X - S.X_Layer_Top_bph(L);
            const double H3 = P.H / 3.0;
            P.sigma3s = std::max(0.0, fn_Avg_Eff_Unit_Weight(S.X_Layer_Top_bph(L) + H3) * H3);
            if (S.IERR > 0) return;
            P.sigma3d = std::max(0.0, P.D.z * P.gamma);
            P.Ms = fn_Equivalent_Mohr_Coulomb(P.sigma3s, P.qu, P.HB);
            P.Md = fn_Equivalent_Mohr_Coulomb(P.sigma3d, P.qu, P.HB);
            P.W = fn_pu_Shallow_MassRock(P.b, P.H, P.gamma, P.sigma3s, P.Ms.c, P.Ms.phi);
            P.Deep = fn_pu_Deep_MassRock(P.b, P.Md.sigma1, P.sigma3d, P.Md.c, P.Md.phi, P.qu, S.IUNITS);
            P.p_u = P.Deep.p_ud < P.W.p_us ? P.Deep.p_ud : P.W.p_us;
            P.K_i = fn_K_i_MassRock(P.b, P.Em, P.nu, P.EI, S.IUNITS);

            if (fn_PY_Print_Mode()) {
                Store_Printed_Curve_MassRock(i, L, P);
                continue;
            }
            N_Made.X = P.D.X;
            N_Made.x = P.D.x;
            N_Made.EI = P.EI;
            N_Made.pm = P.pm;
            N_Made.ym = P.ym;
            N_Made.K_i = P.K_i;
            N_Made.p_u = P.p_u;
            N_Made.i_Warning = i_Warning;
            Keep_PY_Point(i, L, N_Made);
            N = &N_Made;
        }
        // At rest the initial modulus K_i / ym (without the p-multiplier).
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y < rd_Zero_Deflection ? N->K_i / N->ym
                                         : fn_Secant_Modulus(fn_p_MassRock(N->K_i, N->p_u, y), y, N->pm, N->ym);
        if (!fn_Check_Usable_Modulus(i, N->x, "massive rock")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// The catalogue row of massive rock.
constinit const Soil_Model_Row Row_Massive_Rock = {
    .c_Code = "MassRock",
    .i_Code = 16,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_MassRock,
    .b_Layers_Below_True_Depth = true,
    .b_Layering_Rock_Group = true,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = nullptr,
    .i_Class = Soil_Class::Rock,
    .i_Class_No_Strength = Soil_Class::Rock,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = true,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Rock_qu, Soil_Property::Rock_Type, Soil_Property::Poisson_Ratio, Soil_Property::GSI, Soil_Property::Intact_Modulus, Soil_Property::Rock_Mass_Modulus}),
    .i_Echo_Block = Echo_Block::Massive_Rock,
    .c_Echo_Title = " is massive rock, p-y criteria by Liang et al., 2009",
    .Names = {{6, "Massive"}, {7, "Rock"}, {11, "Massive Rock"}},
    .Summary = fn_Summary_Cells({{Col_Uniaxial, Soil_Property::Rock_qu}, {Col_Rock_Mass_Modulus, Soil_Property::Rock_Mass_Modulus}, {Col_GSI, Soil_Property::GSI}, {Col_Intact_Modulus, Soil_Property::Intact_Modulus}, {Col_HB_mi, Soil_Property::Hoek_Brown_mi}, {Col_Poisson, Soil_Property::Poisson_Ratio}}),
};
