// Vuggy limestone (strong rock) p-y curves after Reese and Nyman (1978). The
// rock's shear strength su is half its uniaxial compressive strength; the
// curve is 2000 su y up to y_A = 0.0004 b, then a line of slope 100 su to
// b su at y_B = 0.0024 b; beyond y_B the brittle rock keeps the residual
// resistance 0.5 gamma' b z. The layer sets its own moduli at the starting
// deflections of each load case and of each step or trial of the studies,
// and layers below it keep their true depth.
#include "soil/py_vuggy_limestone.h"

#include "base/analysis_state.h"
#include "base/warning_log.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

namespace {

constexpr double rd_su_per_qu = 0.5;              // shear strength of the rock per compressive strength
constexpr double rd_KA_per_su = 2000.0;           // initial modulus per shear strength
constexpr double rd_yA_Widths = 0.0004;           // y_A / b
constexpr double rd_yB_Widths = 0.0024;           // y_B / b, where p reaches b su
constexpr double rd_pA_Widths = 0.8;              // p_A / (b su)
constexpr double rd_Second_Slope_per_su = 100.0;  // slope from y_A to y_B per shear strength
constexpr double rd_Residual_Factor = 0.5;        // residual resistance 0.5 gamma b z
constexpr double rd_Printed_Step_Widths = 0.002 / 15.0;  // step of the printed points, in widths
constexpr double rd_Zero_Deflection = 1.0e-14;    // smaller deflections use the initial modulus
constexpr double rd_qu_Low_psi = 1000.0;          // plausible compressive strengths, psi
constexpr double rd_qu_High_psi = 2500.0;
constexpr double rd_qu_Low_kPa = 6894.76;         // the same, kPa
constexpr double rd_qu_High_kPa = 17236.89;
constexpr int i_Strength_Warning = -308;

}  // namespace

Vuggy_Limestone_Curve fn_Vuggy_Limestone_Curve(double qu, double b, double rd_Gamma, double z) {
    Vuggy_Limestone_Curve C{};
    C.su = rd_su_per_qu * qu;
    C.KA = rd_KA_per_su * C.su;
    C.yA = rd_yA_Widths * b;
    C.yB = rd_yB_Widths * b;
    C.pA = rd_pA_Widths * b * C.su;
    C.p_Residual = rd_Residual_Factor * rd_Gamma * b * z;
    return C;
}

double fn_p_VuggyLS(const Vuggy_Limestone_Curve& C, double y) {
    if (y < C.yA) return C.KA * y;
    if (y <= C.yB) return C.pA + rd_Second_Slope_per_su * C.su * (y - C.yA);
    return C.p_Residual;
}

std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_VuggyLS(const Vuggy_Limestone_Curve& C, double b) {
    std::array<double, Num_Printed_PY_Points> y{};
    y[1] = C.yA;
    for (int j = 1; j <= 14; ++j) y[static_cast<std::size_t>(j + 1)] = C.yA + j * (rd_Printed_Step_Widths * b);
    y[16] = C.yB;
    return y;
}

namespace {

// The kept part of a vuggy limestone curve at a node, with the strength
// warning that every pass records again.
struct Vuggy_Limestone_Node {
    double X;                 // depth along the pile, length
    double x;                 // vertical depth below the pile head, length
    double pm, ym;            // p- and y-multipliers
    Vuggy_Limestone_Curve Curve;
    bool b_Strength_Warning;  // the strength lies outside the plausible range
};

}  // namespace

void Compute_PY_VuggyLS(int i_Layer) {
    const int L = i_Layer;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Vuggy_Limestone_Node N_Made;  // made at the first pass of a node set-up
        const Vuggy_Limestone_Node* N = fn_Kept_PY_Point<Vuggy_Limestone_Node>(i, L);
        if (N != nullptr) {
            if (N->b_Strength_Warning) Record_Warning(i_Strength_Warning);
        } else {
            const PY_Point_Depths D = fn_PY_Point_Depths(i);
            const double pm = fn_p_Multiplier_at_Depth_X(D.x);
            const double ym = fn_y_Multiplier_at_Depth_X(D.x);
            const double b = fn_Pile_Width_at_Depth(D.X);
            const double qu = fn_c(D.x);
            if (S.IERR > 0) return;
            const double gamma = fn_Avg_Eff_Unit_Weight(D.x);
            if (S.IERR > 0) return;
            // The strength is tested below the top of the layer only.
            bool b_Warning = false;
            if (D.x > S.X_Layer_Top_bph(L)) {
                const bool b_SI = fn_Is_SI_Run();
                const double rd_Low = b_SI ? rd_qu_Low_kPa : rd_qu_Low_psi;
                const double rd_High = b_SI ? rd_qu_High_kPa : rd_qu_High_psi;
                b_Warning = qu < rd_Low || qu > rd_High;
                if (b_Warning) Record_Warning(i_Strength_Warning);
            }
            const Vuggy_Limestone_Curve C = fn_Vuggy_Limestone_Curve(qu, b, gamma, D.z);

            if (fn_PY_Print_Mode()) {
                PY_Printed_Curve& R = fn_Start_Printed_Curve(i, PY_Printed_Form::Vuggy_Limestone, L, D, b, pm, ym);
                R.Vuggy_Limestone.qu = qu;
                const std::array<double, Num_Printed_PY_Points> y = fn_Printed_Deflections_VuggyLS(C, b);
                for (std::size_t j = 0; j < y.size(); ++j) R.Points[j] = {y[j] * ym, fn_p_VuggyLS(C, y[j]) * pm};
                continue;
            }
            N_Made = {D.X, D.x, pm, ym, C, b_Warning};
            Keep_PY_Point(i, L, N_Made);
            N = &N_Made;
        }
        // The deflection relative to the moving soil, as in the other
        // criteria; at rest the initial modulus KA / ym.
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y < rd_Zero_Deflection ? N->Curve.KA / N->ym
                                         : fn_Secant_Modulus(fn_p_VuggyLS(N->Curve, y), y, N->pm, N->ym);
        if (!fn_Check_Usable_Modulus(i, N->x, "vuggy limestone")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// The catalogue row of vuggy limestone.
constinit const Soil_Model_Row Row_Vuggy_Limestone = {
    .c_Code = "Vuggy LS",
    .i_Code = 9,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_VuggyLS,
    .b_Layers_Below_True_Depth = true,
    .b_Layering_Rock_Group = true,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = nullptr,
    .i_Class = Soil_Class::Rock,
    .i_Class_No_Strength = Soil_Class::Rock,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = true,
    .b_Starts_Own_Moduli_In_Studies = true,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Rock_Strength}),
    .i_Echo_Block = Echo_Block::Vuggy_Limestone,
    .c_Echo_Title = " is strong rock (vuggy limestone)",
    .Names = {{7, "Vuggy"}, {5, "Limestone"}, {9, "Vuggy Limestone"}},
    .Summary = fn_Summary_Cells({{Col_Uniaxial, Soil_Property::Rock_Strength}}),
};
