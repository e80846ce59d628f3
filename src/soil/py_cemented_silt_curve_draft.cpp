// Cemented silt (c-phi soil) p-y curves: the pure curve. The ultimate
// resistance Pu = A Pu,phi + Pu,c and the resistance Pm = 1.5 Pu,phi + Pu,c
// at ym = b/60 fix a parabola from the initial line to ym and a line to
// yu = 3b/80; a stiff initial line cuts the parabola or the line off.
#include "soil/py_cemented_silt_curve_draft.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double rd_J = 0.5;                       // J factor of the cohesive part
constexpr double rd_Np_Flow_Around = 9.0;          // bearing factor of flow around the pile
constexpr double rd_Pm_Friction_Factor = 1.5;      // Pm = 1.5 Pu,phi + Pu,c
constexpr double rd_ym_Widths = 1.0 / 60.0;        // ym = b/60
constexpr double rd_yu_Widths = 3.0 / 80.0;        // yu = 3b/80

// Default modulus: cohesion classes (psf limits of the criteria) and the
// friction-angle classes (degrees).
constexpr double rd_Cohesion_Limit_1_psi = 6.944444444444445;   // 1000 psf
constexpr double rd_Cohesion_Limit_2_psi = 13.88888888888889;   // 2000 psf
constexpr double rd_Cohesion_Limit_3_psi = 27.77777777777778;   // 4000 psf
constexpr double rd_Cohesion_Limit_1_kPa = 47.8803;
constexpr double rd_Cohesion_Limit_2_kPa = 95.7606;
constexpr double rd_Cohesion_Limit_3_kPa = 191.5212;
constexpr double rd_Friction_Limit_1_Deg = 30.0;
constexpr double rd_Friction_Limit_2_Deg = 36.0;
constexpr double rd_Above_Water_pci = 0.04507112268518519;      // mean unit weight above which the soil is dry, pci
constexpr double rd_Above_Water_kN_m3 = 12.225;                 // the same, kN/m3

// kc by cohesion class 1 to 4: static and cyclic, pci and kN/m3.
constexpr double kc_Static_pci[4] = {250.0, 500.0, 1000.0, 2000.0};
constexpr double kc_Cyclic_pci[4] = {100.0, 200.0, 400.0, 800.0};
constexpr double kc_Static_kN_m3[4] = {67861.8, 135723.6, 271447.2, 542894.4};
constexpr double kc_Cyclic_kN_m3[4] = {27144.71, 54289.4, 108578.9, 217157.7};
// kphi by friction class 1 to 3: above the water table and submerged.
constexpr double kphi_Above_pci[3] = {25.0, 90.0, 225.0};
constexpr double kphi_Below_pci[3] = {20.0, 60.0, 125.0};
constexpr double kphi_Above_kN_m3[3] = {6786.18, 24430.24, 61075.6};
constexpr double kphi_Below_kN_m3[3] = {5428.94, 16286.83, 33930.9};

}  // namespace

double fn_Line_Intersection_Y(double s1, double c1, double s2, double c2) {
    const double rd_Slope_Difference = s1 - s2;
    if (rd_Slope_Difference == 0.0) return std::numeric_limits<double>::infinity();
    return (c2 - c1) / rd_Slope_Difference;
}

double fn_Default_k_CemSilt(double c, double rd_Phi_Deg, double rd_Gamma, bool b_Cyclic, int i_Units) {
    const bool b_SI = i_Units == 2;
    const double L1 = b_SI ? rd_Cohesion_Limit_1_kPa : rd_Cohesion_Limit_1_psi;
    const double L2 = b_SI ? rd_Cohesion_Limit_2_kPa : rd_Cohesion_Limit_2_psi;
    const double L3 = b_SI ? rd_Cohesion_Limit_3_kPa : rd_Cohesion_Limit_3_psi;
    const int i_c = c < L1 ? 0 : c < L2 ? 1 : c < L3 ? 2 : 3;
    const double* kc = b_SI ? (b_Cyclic ? kc_Cyclic_kN_m3 : kc_Static_kN_m3) : (b_Cyclic ? kc_Cyclic_pci : kc_Static_pci);
    const int i_phi = rd_Phi_Deg <= rd_Friction_Limit_1_Deg ? 0 : rd_Phi_Deg <= rd_Friction_Limit_2_Deg ? 1 : 2;
    const bool b_Above_Water = rd_Gamma > (b_SI ? rd_Above_Water_kN_m3 : rd_Above_Water_pci);
    const double* kphi = b_SI ? (b_Above_Water ? kphi_Above_kN_m3 : kphi_Below_kN_m3)
                              : (b_Above_Water ? kphi_Above_pci : kphi_Below_pci);
    return kc[i_c] + kphi[i_phi];
}

double fn_Np_CemSilt(double c, double rd_Gamma, double z, double z_e, double b) {
    return 3.0 + rd_J * z_e / b + rd_Gamma * z / c;
}

double fn_pu_Cohesive_CemSilt(double c, double b, double Np) {
    return std::min(c * b * Np, rd_Np_Flow_Around * c * b);
}

Cem_Silt_Curve fn_Cem_Silt_Curve(double rd_Pu_Phi, double rd_Pu_c, double A, double b, double kx) {
    Cem_Silt_Curve C{};
    C.kx = kx;
    C.ym = rd_ym_Widths * b;
    C.yu = rd_yu_Widths * b;
    C.Pm = rd_Pm_Friction_Factor * rd_Pu_Phi + rd_Pu_c;
    C.Pu = A * rd_Pu_Phi + rd_Pu_c;
    C.m = (C.Pu - C.Pm) / (C.yu - C.ym);
    const double rd_Slope_Times_ym = std::abs(C.m) * C.ym;
    C.n = rd_Slope_Times_ym != 0.0 ? C.Pm / rd_Slope_Times_ym : 0.0;
    C.C = C.n != 0.0 ? C.Pm / std::pow(C.ym, 1.0 / C.n) : 0.0;
    C.yk = kx != 0.0 ? std::pow(C.C / kx, C.n / (C.n - 1.0)) : 0.0;
    C.ymu = fn_Line_Intersection_Y(kx, 0.0, C.m, C.Pm - C.m * C.ym);
    C.Pmu = kx * C.ymu;
    C.yur = fn_Line_Intersection_Y(kx, 0.0, 0.0, C.Pu);
    // With Pm = Pu (no frictional part, or A = 1.5) the parabola and the
    // line are flat at Pu: the curve is the bi-linear min(kx y, Pu).
    if (C.yur >= C.yu || C.m == 0.0) {
        C.i_Type = 3;
    } else if (C.ym <= C.ymu && C.ymu < C.yu) {
        C.i_Type = 2;
    } else if (0.0 <= C.yk && C.yk < C.ym) {
        C.i_Type = 1;
    } else {
        C.i_Type = 0;
    }
    return C;
}

double fn_p_CemSilt(const Cem_Silt_Curve& C, double y) {
    switch (C.i_Type) {
        case 1:
            if (y < C.yk) return C.kx * y;
            if (y <= C.ym) return C.C * std::pow(y, 1.0 / C.n);
            if (y <= C.yu) return C.Pm + C.m * (y - C.ym);
            return C.Pu;
        case 2:
            if (y < C.ymu) return C.kx * y;
            if (y < C.yu) return C.Pmu + C.m * (y - C.ymu);
            return C.Pu;
        case 3:
            return y < C.yur ? C.kx * y : C.Pu;
        default:
            return 0.0;
    }
}

std::array<double, 17> fn_Printed_Deflections_CemSilt(const Cem_Silt_Curve& C) {
    std::array<double, 17> y{};
    auto at = [&y](int k) -> double& { return y[static_cast<std::size_t>(k - 1)]; };
    switch (C.i_Type) {
        case 1:
            at(2) = C.yk;
            for (int j = 1; j <= 12; ++j) at(2 + j) = C.yk + j * (C.ym - C.yk) / 13.0;
            at(15) = C.ym;
            at(16) = C.yu;
            at(17) = 1.05 * C.yu;
            break;
        case 2:
            for (int k = 1; k <= 14; ++k) at(k) = (k - 1) * C.ymu / 14.0;
            at(15) = C.ymu;
            at(16) = C.yu;
            at(17) = 1.05 * C.yu;
            break;
        case 3: {
            const double rd_Scale = std::isfinite(C.yur) ? C.yur : C.yu;
            for (int k = 1; k <= 16; ++k) at(k) = (k - 1) * rd_Scale / 15.0;
            at(17) = 1.05 * rd_Scale;
            break;
        }
        default: break;  // no shape: every point stays at the origin
    }
    return y;
}
