// API sand p-y curves (API RP 2A, after O'Neill and Murchison 1983): the
// pure curve and its ultimate resistances, level and sloping ground.
#include "soil/py_api_sand_curve_draft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double rd_A_Cyclic = 0.9;              // factor A for cyclic loading, and the least static A
constexpr double rd_A_Static_Surface = 3.0;      // static A at the ground surface
constexpr double rd_A_Static_Slope = 0.8;        // decrease of the static A per width of depth
constexpr double rd_Level_Ground = 1.0e-10;      // smaller effective slope angles are level ground, radians
constexpr double rd_Side_Limit = 1.0e-14;        // deflections within this have no direction, in or m
constexpr double rd_R_Usable = 1.0e-20;          // smaller R keeps the level-ground wedge
constexpr double rd_R_Vanishing = 1.0e-10;       // smaller R: the wedge resistance is the flow-around value
constexpr double rd_Surface_Depth = 1.0e-10;     // shallower points give no resistance, in or m
constexpr double rd_Print_Step_in = 0.05;        // printed step where the initial slope is 0, in
constexpr double rd_Print_Step_m = 0.00127;      // the same, m
constexpr double rd_Pi_Over_16 = std::numbers::pi / 16.0;

}  // namespace

API_Sand_Coefficients fn_API_Sand_Coefficients(const Sand_Angles& G, double Ka_a) {
    const double tb = std::tan(G.beta);
    const double ta = std::tan(G.alpha);
    const double tp = std::tan(G.phi);
    const double sb = std::sin(G.beta);
    API_Sand_Coefficients C{};
    C.C1 = tb * (G.Kp * ta + G.K0 * (tp * sb * (1.0 / std::cos(G.alpha) + 1.0) - ta));
    C.C2 = G.Kp - Ka_a;
    C.C3 = G.Kp * G.Kp * (G.Kp + G.K0 * tp) - Ka_a;
    return C;
}

double fn_A_APISand(double z_t, double b, bool b_Cyclic) {
    if (b_Cyclic) return rd_A_Cyclic;
    return std::max(rd_A_Cyclic, rd_A_Static_Surface - rd_A_Static_Slope * z_t / b);
}

double fn_Ka_Slope_APISand(double theta, double phi) {
    const double cs = std::cos(std::abs(theta));
    const double H = cs * cs - std::cos(phi) * std::cos(phi);
    const double rH = std::sqrt(H);
    return cs * (cs - rH) / (cs + rH);
}

double fn_Direction_Factor_APISand(double d, double theta, double t) {
    if (std::abs(d) <= rd_Side_Limit) return 1.0 + t;
    const bool b_Same_Side = (d > 0.0) == (theta > 0.0);
    return b_Same_Side ? 1.0 + t : 1.0 - t;
}

API_Sand_Resistance fn_pu_APISand(const Sand_Angles& G, double rd_Gamma, double z, double z_t, double b,
                                  double theta, double d) {
    API_Sand_Resistance P{};
    P.R = 1.0;
    if (std::abs(theta) <= rd_Level_Ground) {
        P.C = fn_API_Sand_Coefficients(G, G.Ka);
        P.Pus = (P.C.C1 * z + P.C.C2 * b) * rd_Gamma * z_t;
        P.Pud = P.C.C3 * b * rd_Gamma * z_t;
    } else {
        const double Ka_s = fn_Ka_Slope_APISand(theta, G.phi);
        P.C = fn_API_Sand_Coefficients(G, Ka_s);
        const double t = std::tan(std::abs(theta)) * std::tan(G.beta);
        P.R = fn_Direction_Factor_APISand(d, theta, t);
        P.Pus = P.R > rd_R_Usable ? fn_pu_Wedge_Sloping_Sand(G, rd_Gamma, z_t, z, b, Ka_s, t, P.R)
                                  : fn_pu_Wedge_Sand(G, rd_Gamma, z_t, z, b, Ka_s);
        P.Pud = fn_pu_Flow_Around_Sand(G, rd_Gamma, z_t, b);
        if (P.R <= rd_R_Vanishing) P.Pus = P.Pud;
    }
    P.pu = std::min(P.Pus, P.Pud);
    return P;
}

double fn_p_APISand(const API_Sand_Curve& C, double y) {
    const double Apu = C.A * C.pu;
    if (C.z_t < rd_Surface_Depth || Apu <= 0.0) return 0.0;
    return Apu * std::tanh(C.k * C.z_t * y / Apu);
}

double fn_Print_Step_APISand(const API_Sand_Curve& C, bool b_SI) {
    const double kx = C.k * C.z_t;
    if (kx == 0.0) return b_SI ? rd_Print_Step_m : rd_Print_Step_in;
    return rd_Pi_Over_16 * C.A * C.pu / kx;
}
