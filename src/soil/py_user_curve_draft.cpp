// User-input p-y curves: the pure curve and its interpolation in depth.
#include "soil/py_user_curve_draft.h"

#include <array>
#include <cstddef>

namespace {

// Printed deflections in pile widths.
constexpr std::array<double, 17> rd_Printed_y_Widths = {0.0,   0.0002,  0.00125, 0.0025, 0.00375, 0.005,
                                                        0.00625, 0.0075, 0.00875, 0.01,   0.01125, 0.0125,
                                                        0.01375, 0.015,  0.04,    0.075,  0.1};

}  // namespace

double fn_p_User_Curve(std::span<const double> rd_y, std::span<const double> rd_p, double y) {
    const std::size_t n = rd_y.size();
    if (y == rd_y[0]) return rd_p[0];
    if (y > rd_y[n - 1]) return rd_p[n - 1];
    // The segment j-1..j that holds y; below the first point, the first one.
    std::size_t j = 1;
    while (j < n - 1 && !(y <= rd_y[j])) ++j;
    return rd_p[j - 1] + (rd_p[j] - rd_p[j - 1]) * (y - rd_y[j - 1]) / (rd_y[j] - rd_y[j - 1]);
}

double fn_Initial_Modulus_User_Curve(std::span<const double> rd_y, std::span<const double> rd_p) {
    return rd_p[1] / rd_y[1];
}

double fn_Depth_Interpolation_UserPY(double v_T, double v_B, double d_T, double d_B, double x) {
    if (x < d_T || x > d_B) return 0.0;
    return v_T + (v_B - v_T) * (x - d_T) / (d_B - d_T);
}

double fn_Printed_y_UserPY(double b, int k) { return rd_Printed_y_Widths[static_cast<std::size_t>(k - 1)] * b; }
