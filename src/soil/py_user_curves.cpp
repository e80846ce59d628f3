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
#include <string>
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

// The report block of the curve at printed depth i, its table and its plot
// records.
void Print_PY_UserPY(int i, int i_Layer, const PY_Point_Depths& D, double b, double pm, double ym, const User_Curve& T,
                     const User_Curve& B) {
    Write_PY_Title("p-y Curve Computed by Interpolation Between User-input Curves");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    Write_PY_Integer_Line("Soil Layer Number           ", i_Layer, 12);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(i_Layer) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(i_Layer)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head       ", fn_Depth_for_Print(D.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface  ", fn_Depth_for_Print(D.z), 3, c_Depth);
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile diameter               ", b * Soil_Units::rd_mm_per_m, 3, "mm");
    } else {
        Write_PY_Value_Line("Pile diameter               ", b, 3, "in");
    }
    Write_PY_Value_Line("p-multiplier                ", pm, 3);
    Write_PY_Value_Line("y-multiplier                ", ym, 3);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(i, D.x,
                    fn_Unit_Text("Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. "));
    PY_Printed_Curve Points{};
    for (int k = 1; k <= Num_Printed_PY_Points; ++k) {
        const double y = fn_Printed_y_UserPY(b, k);
        const double p = fn_Depth_Interpolation_UserPY(fn_p_User_Curve(T.Y(), T.P(), y),
                                                       fn_p_User_Curve(B.Y(), B.P(), y), T.d, B.d, D.x);
        Points[static_cast<std::size_t>(k - 1)] = {ym * y, pm * p};
    }
    Write_PY_Curve_Points(Points, fn_Unit_Text("y(in), p(lb/in), for user-input p-y curve",
                                               "y(m),  p(kN/m),  for user-input p-y curve"));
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
        // The curves belong to the vertical depths of the layer's top and
        // bottom, like every soil property.
        const double k0 = fn_Depth_Interpolation_UserPY(k_T, k_B, T.d, B.d, D.x);
        if (fn_PY_Print_Mode()) {
            Print_PY_UserPY(i, i_Layer, D, b, pm, ym, T, B);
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
