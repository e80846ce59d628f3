// User-input p-y curves at the top and the bottom of the layer, read in
// place of property lines. At a depth between them p is looked up along y
// on each curve (linear between points, the last p beyond the last point,
// the first segment below the first point) and interpolated linearly in the
// vertical depth; at no deflection the modulus is the interpolated secant
// to the curves' second points.
#include "soil/py_user_curves.h"

#include "base/analysis_state.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/soil_model_rows.h"

#include <array>
#include <cstddef>

namespace {

constexpr double rd_Initial_Modulus_y = 1.0e-14;  // below this deflection Es is the initial modulus
// Printed deflections in pile widths.
constexpr std::array<double, Num_Printed_PY_Points> rd_Printed_y_Widths = {
    0.0,    0.0002, 0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
    0.01,   0.01125, 0.0125, 0.01375, 0.015,   0.04,  0.075,   0.1};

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

// p at the deflection y and the vertical depth x between the two curves.
double fn_p_Between_Curves(const User_Curve& T, const User_Curve& B, double x, double y) {
    return fn_Depth_Interpolation_UserPY(fn_p_User_Curve(T.Y(), T.P(), y), fn_p_User_Curve(B.Y(), B.P(), y), T.d,
                                         B.d, x);
}

// F1 integrand of the layering correction: the last p of the two curves,
// linear in depth.
double fn_pu_Layering_User_Curves(const Layering_Point& P) {
    const int L = P.i_Layer;
    const double x = P.x;
    const int k_Top = 2 * L - 1;
    const int k_Bot = 2 * L;
    const double p_Top = S.rd_User_PY_p(k_Top, S.Num_User_PY_Points(k_Top));
    const double p_Bot = S.rd_User_PY_p(k_Bot, S.Num_User_PY_Points(k_Bot));
    const double x_Top = S.rd_User_PY_p(k_Top, 0);
    const double x_Bot = S.rd_User_PY_p(k_Bot, 0);
    if (x_Bot == x_Top) return p_Top;
    return p_Top + (x - x_Top) * (p_Bot - p_Top) / (x_Bot - x_Top);
}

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

namespace {

// The kept part of a user-input curve at a node: the curve itself lies
// between the layer's two curves at every pass.
struct User_Curve_Node {
    double X;          // depth along the pile, length
    double x;          // vertical depth below the pile head, length
    double pm, ym;     // p- and y-multipliers
    double k_Initial;  // initial modulus at the depth, force/length^2
};

}  // namespace

void Compute_PY_UserPY(int i_Layer) {
    const User_Curve T = fn_User_Curve(2 * i_Layer - 1);
    const User_Curve B = fn_User_Curve(2 * i_Layer);
    const double k_T = fn_Initial_Modulus_User_Curve(T.Y(), T.P());
    const double k_B = fn_Initial_Modulus_User_Curve(B.Y(), B.P());
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        User_Curve_Node N_Made;  // made at the first pass of a node set-up
        const User_Curve_Node* N = fn_Kept_PY_Point<User_Curve_Node>(i, i_Layer);
        if (N == nullptr) {
            const PY_Point_Depths D = fn_PY_Point_Depths(i);
            const double pm = fn_p_Multiplier_at_Depth_X(D.x);
            const double ym = fn_y_Multiplier_at_Depth_X(D.x);
            if (fn_PY_Print_Mode()) {
                const double b = fn_Pile_Width_at_Depth(D.X);
                PY_Printed_Curve& R = fn_Start_Printed_Curve(i, PY_Printed_Form::User_Curves, i_Layer, D, b, pm, ym);
                for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
                    const double y = fn_Printed_y_UserPY(b, j);
                    R.Points[static_cast<std::size_t>(j - 1)] = {ym * y, pm * fn_p_Between_Curves(T, B, D.x, y)};
                }
                continue;
            }
            N_Made = {D.X, D.x, pm, ym, fn_Depth_Interpolation_UserPY(k_T, k_B, T.d, B.d, D.x)};
            Keep_PY_Point(i, i_Layer, N_Made);
            N = &N_Made;
        }
        // The curves belong to the vertical depths of the layer's top and
        // bottom, like every soil property, also on a battered pile.
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y < rd_Initial_Modulus_y ? N->k_Initial
                                           : fn_Secant_Modulus(fn_p_Between_Curves(T, B, N->x, y), y, N->pm, N->ym);
        if (!fn_Check_Finite_Modulus(i, N->x, "user-input p-y curve")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// The catalogue row of user-input p-y curves.
constinit const Soil_Model_Row Row_User_Curves = {
    .c_Code = "User p-y",
    .i_Code = 14,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_UserPY,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = fn_pu_Layering_User_Curves,
    .i_Class = Soil_Class::User_Input,
    .i_Class_No_Strength = Soil_Class::User_Input,
    .b_User_Curves = true,
    .b_Starts_Own_Moduli = false,
    .Properties = {},
    .i_Echo_Block = Echo_Block::User_PY,
    .c_Echo_Title = " is modelled using user-specified p-y curves",
    .Names = {{5, "User Input"}, {5, "p-y Curves"}, {6, "User Input p-y Curves"}},
    .Summary = {},
};
