// Piedmont residual soil p-y curves: the modulus from the field test and the
// three-piece curve.
#include "soil/py_piedmont_curve_draft.h"

#include <cmath>

namespace {

// Initial modulus per test value, US customary (psi/in per blow/ft or per psi).
constexpr double rd_Ei_per_N_US = 22.0;
constexpr double rd_Ei_per_qc_US = 0.813581360593824;
constexpr double rd_Ei_per_Edmt_US = 0.076;
constexpr double rd_Ei_per_Epmt_US = 0.235;
// The same in SI (kPa/m per blow/0.3 m or per kPa), applied as written:
// stresses through 6.894757293168 kPa per psi, lengths through 0.0254 m per in.
constexpr double rd_Ei_per_N_SI_kPa = 151.684660449696;       // 22 x 6.894757293168, kPa per blow, before / 0.0254
constexpr double rd_Ei_per_qc_SI = 0.813581360593824;         // 0.118 x 6.894757293168, before / 0.0254
constexpr double rd_kPa_per_psi = 6.894757293168;
constexpr double rd_Ei_per_Edmt_SI_kPa = 0.52400155404;       // 0.076 x 6.89475729
constexpr double rd_Ei_per_Epmt_SI_kPa = 1.62026796315;       // 0.235 x 6.89475729
constexpr double rd_m_per_in = 0.0254;

constexpr double rd_Linear_Widths = 0.001;                    // the line ends at 0.001 b
constexpr double rd_Plateau_Widths = 0.0375;                  // the curve is constant from 0.0375 b
constexpr double rd_Softening = 0.21624703162973105;          // a = 1 / (1 + ln 37.5)
constexpr double rd_Plateau_Factor = 0.00811202840151955;     // pu = 0.00811 Ei b^2
constexpr double rd_Last_Point_Factor = 1.05;                 // the last printed point lies 5 % beyond 0.0375 b

}  // namespace

bool fn_Is_Field_Test_Piedmont(int i_Test_Type) {
    return i_Test_Type >= i_Piedmont_SPT && i_Test_Type <= i_Piedmont_PMT;
}

double fn_Ei_Piedmont(int i_Test_Type, double v, bool b_SI) {
    switch (i_Test_Type) {
        case i_Piedmont_SPT: return b_SI ? v * rd_Ei_per_N_SI_kPa / rd_m_per_in : rd_Ei_per_N_US * v;
        case i_Piedmont_CPT: return b_SI ? v * rd_Ei_per_qc_SI / rd_m_per_in : rd_Ei_per_qc_US * v;
        case i_Piedmont_DMT:
            return b_SI ? v / rd_kPa_per_psi * rd_Ei_per_Edmt_SI_kPa / rd_m_per_in : rd_Ei_per_Edmt_US * v;
        case i_Piedmont_PMT:
            return b_SI ? v / rd_kPa_per_psi * rd_Ei_per_Epmt_SI_kPa / rd_m_per_in : rd_Ei_per_Epmt_US * v;
        default: return 0.0;
    }
}

double fn_pu_Piedmont(double Ei, double b) { return rd_Plateau_Factor * Ei * b * b; }

double fn_p_Piedmont(double Ei, double b, double y) {
    if (y < rd_Linear_Widths * b) return Ei * b * y;
    if (y < rd_Plateau_Widths * b) return Ei * b * y * (1.0 - rd_Softening * std::log(y / b / rd_Linear_Widths));
    return fn_pu_Piedmont(Ei, b);
}

std::array<double, Num_Printed_Points_Piedmont> fn_Printed_Deflections_Piedmont(double b) {
    std::array<double, Num_Printed_Points_Piedmont> y{};
    const double y1 = rd_Linear_Widths * b;
    const double yp = rd_Plateau_Widths * b;
    const double dy = (yp - y1) / 14.0;
    y[1] = y1;
    for (int j = 3; j <= 15; ++j) y[static_cast<std::size_t>(j - 1)] = y[static_cast<std::size_t>(j - 2)] + dy;
    y[15] = yp;
    y[16] = rd_Last_Point_Factor * yp;
    return y;
}
