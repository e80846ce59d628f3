// User-input p-y curves: the generator over the node range of a layer. At
// each node p is looked up along y on the layer's top and bottom curves and
// interpolated linearly in the vertical depth between them; at no
// deflection Es is the interpolated secant to the curves' second points.
#include "soil/py_user_curves.h"

#include "base/analysis_state.h"
#include "soil/py_frame.h"
#include "soil/py_print.h"
#include "soil/py_units.h"

#include <array>
#include <span>

namespace {

constexpr double rd_Initial_Modulus_y = 1.0e-14;  // below this deflection Es is the initial modulus

// One user curve of the soil-point table: its points and its depth.
struct User_Curve {
    std::array<double, Max_User_PY_Points> y{}, p{};
    int n = 0;
    double d = 0.0;  // depth of the curve below the pile head
    std::span<const double> Y() const { return std::span<const double>(y).first(static_cast<std::size_t>(n)); }
    std::span<const double> P() const { return std::span<const double>(p).first(static_cast<std::size_t>(n)); }
};

User_Curve fn_User_Curve(int k) {
    User_Curve C;
    C.n = S.Num_User_PY_Points(k);
    C.d = S.rd_User_PY_p(k, 0);
    for (int j = 1; j <= C.n; ++j) {
        C.y[static_cast<std::size_t>(j - 1)] = S.rd_User_PY_y(k, j);
        C.p[static_cast<std::size_t>(j - 1)] = S.rd_User_PY_p(k, j);
    }
    return C;
}

}  // namespace

void Compute_PY_UserPY(int i_Layer) {
    const User_Curve T = fn_User_Curve(2 * i_Layer - 1);
    const User_Curve B = fn_User_Curve(2 * i_Layer);
    const double k_T = fn_Initial_Modulus_User_Curve(T.Y(), T.P());
    const double k_B = fn_Initial_Modulus_User_Curve(B.Y(), B.P());
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        const PY_Point_Depths D = fn_PY_Point_Depths(i);
        const double pm = fn_p_Multiplier_at_Depth_X(D.x);
        const double ym = fn_y_Multiplier_at_Depth_X(D.x);
        const double b = fn_Pile_Width_at_Depth(D.X);
        static_cast<void>(b);
        // The curves belong to the vertical depths of the layer's top and
        // bottom, like every soil property.
        const double k0 = fn_Depth_Interpolation_UserPY(k_T, k_B, T.d, B.d, D.x);
        if (fn_PY_Print_Mode()) {
            continue;
        }
        const double y = fn_Relative_Deflection(i, ym);
        if (y < rd_Initial_Modulus_y) {
            S.Es(i) = k0;
        } else {
            const double p = fn_Depth_Interpolation_UserPY(fn_p_User_Curve(T.Y(), T.P(), y),
                                                           fn_p_User_Curve(B.Y(), B.P(), y), T.d, B.d, D.x);
            S.Es(i) = fn_Secant_Modulus(p, y, pm, ym);
        }
        if (!fn_Check_Finite_Modulus(i, D.x, "user-input p-y curve")) return;
        Apply_Soil_Movement_Load(i, D.X);
    }
}
