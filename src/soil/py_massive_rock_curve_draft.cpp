// Massive rock p-y curves after Liang, Yang and Nusairat (2009): the pure
// curve and its ultimate resistances.
#include "soil/py_massive_rock_curve_draft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
constexpr std::array<double, 17> rd_Printed_t = {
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
    M.phi = std::numbers::pi / 2.0 - std::asin(2.0 * tau / Delta);
    M.c = tau - sigma_n * std::tan(M.phi);
    return M;
}

Mass_Rock_Shallow fn_pu_Shallow_MassRock(double b, double H, double rd_Gamma, double sigma3s, double cs,
                                         double phis) {
    const double xi = phis / 2.0;
    const double beta = std::numbers::pi / 4.0 + phis / 2.0;
    const double K0 = 1.0 - std::sin(phis);
    const double sigma_m = sigma3s + 0.5 * rd_Gamma * H;
    const double tb = std::tan(beta);
    const double tx = std::tan(xi);
    const double tp = std::tan(phis);
    const double B = (b + 2.0 * H * tb * tx) * cs;
    Mass_Rock_Shallow W{};
    // Side shear on each side face of the wedge: the shear strength
    // cs + K0 sigma_m tan(phis) over the face's length H tan(beta) / cos(xi).
    W.C1 = (cs + K0 * sigma_m * tp) * H * tb / std::cos(xi);
    W.C2 = (((sigma3s + rd_Gamma * H) * b + (2.0 * sigma3s + rd_Gamma * H) * H * tb * tx) * tb +
            2.0 * W.C1 * std::cos(xi) * std::cos(beta) + B) /
           (std::sin(beta) - tp * std::cos(beta));
    W.C3 = B / std::cos(beta) + tp * W.C2;
    W.C4 = K0 * sigma_m * H * tb / std::cos(xi);
    // Active pressure on the back of the pile, K0 b (gamma H - 2 cs / tan(45 - xi) + sigma3s),
    // written without dividing by gamma.
    W.C5 = std::max(0.0, K0 * b * (rd_Gamma * H - 2.0 * cs / std::abs(std::tan(std::numbers::pi / 4.0 - xi)) + sigma3s));
    W.p_us = (2.0 * W.C1 * std::cos(xi) + W.C3) * std::sin(beta) + W.C2 * std::cos(beta) -
             2.0 * W.C4 * std::sin(xi) - W.C5;
    return W;
}

Mass_Rock_Deep fn_pu_Deep_MassRock(double b, double sigma1d, double sigma3d, double cd, double phid, double qu,
                                   int i_Units) {
    Mass_Rock_Deep D{};
    const double t = std::tan(std::numbers::pi / 4.0 - phid / 2.0);
    D.P_active = std::max(0.0, sigma3d * t * t - 2.0 * cd * std::abs(t));
    D.tau_max = (i_Units == 1 ? rd_Tau_Max_Factor_psi : rd_Tau_Max_Factor_kPa) * std::sqrt(qu);
    D.p_ud = b * (std::numbers::pi / 4.0 * sigma1d - D.P_active + 2.0 * D.tau_max / 3.0);
    return D;
}

double fn_K_i_MassRock(double b, double Em, double nu, double EI, int i_Units) {
    const double Dref = i_Units == 2 ? rd_Dref_m : rd_Dref_in;
    return (b / Dref) * Em * std::exp(-2.0 * nu) * std::pow(EI / (Em * b * b * b * b), rd_K_i_Exponent);
}

double fn_p_MassRock(double K_i, double p_u, double y) {
    if (y <= 0.0) return 0.0;
    return y / (1.0 / K_i + y / p_u);
}

std::array<double, 17> fn_Printed_Deflections_MassRock(double K_i, double p_u) {
    std::array<double, 17> y{};
    const double yr = p_u / K_i;
    for (std::size_t k = 0; k < y.size(); ++k) y[k] = yr * rd_Printed_t[k];
    return y;
}
