// Soft clay with a given J: the printed deflections.
#include "soil/py_soft_clay_j_curve_draft.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr double rd_Static_Plateau_y50 = 8.0;  // the static curve reaches pu at 8 y50
constexpr double rd_Static_Last_y50 = 8.5;     // the last printed static point
constexpr int i_Static_Cube_Steps = 15;        // static points 1..16 at y50 (2 (k - 1)/15)^3
// Cyclic printed deflections in units of y50.
constexpr std::array<double, 17> rd_Cyclic_y_y50 = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                                    1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

}  // namespace

double fn_Printed_y_SoftClyJ(double y50, bool b_Cyclic, int k) {
    if (b_Cyclic) return rd_Cyclic_y_y50[static_cast<std::size_t>(k - 1)] * y50;
    if (k == 17) return rd_Static_Last_y50 * y50;
    if (k == 16) return rd_Static_Plateau_y50 * y50;
    const double r = 2.0 * (k - 1) / i_Static_Cube_Steps;
    return y50 * r * r * r;
}
