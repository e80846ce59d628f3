// Piedmont residual soil p-y curves. The initial modulus Ei comes from an
// in-situ test by a linear correlation: the Standard Penetration Test, the
// Cone Penetration Test, the dilatometer or the pressuremeter. The curve is
// the line p = Ei b y to y = 0.001 b, the softening piece
// p = Ei b y (1 - a ln(1000 y / b)) with a = 1 / (1 + ln 37.5) to 0.0375 b,
// and the constant 0.00811 Ei b^2 beyond (a step of 0.034 % up).
#include "soil/py_piedmont_residual.h"

#include "base/analysis_state.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"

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

constexpr double rd_Zero_Deflection = 1.0e-14;               // smaller relative deflections take the initial slope, length

// The test value of the layer's column at the vertical depth x, linear
// between its top and bottom soil points; a layer without thickness has the
// value of its top.
double fn_Test_Value(const Table<double, Max_Soil_Points>& v, int c, double x) {
    const int k_Top = 2 * c - 1;
    const int k_Bot = 2 * c;
    const double rd_Thickness = S.X_Soil_Point_bph(k_Bot) - S.X_Soil_Point_bph(k_Top);
    if (!(rd_Thickness > 0.0)) return v(k_Top);
    return v(k_Top) + (x - S.X_Soil_Point_bph(k_Top)) / rd_Thickness * (v(k_Bot) - v(k_Top));
}

// The column of the field test.
const Table<double, Max_Soil_Points>& fn_Test_Column(int i_Test_Type) {
    switch (i_Test_Type) {
        case i_Piedmont_CPT: return S.rd_qc;
        case i_Piedmont_DMT: return S.rd_E_Dilatometer;
        case i_Piedmont_PMT: return S.rd_E_Pressuremeter;
        default: return S.rd_SPT_N;
    }
}

// The printed curve k: the test, its value and the modulus at its depth,
// and the curve at the printed deflections, multiplied.
void Store_Printed_Curve_Piedmont(int k, int i_Layer, const PY_Point_Depths& D, double b, double pm, double ym,
                                  int i_Test_Type, double v, double Ei) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Piedmont_Residual, i_Layer, D, b, pm, ym);
    R.Piedmont.i_Test_Type = i_Test_Type;
    R.Piedmont.v = v;
    R.Piedmont.Ei = Ei;
    const auto y = fn_Printed_Deflections_Piedmont(b);
    for (std::size_t j = 0; j < y.size(); ++j) R.Points[j] = {y[j] * ym, fn_p_Piedmont(Ei, b, y[j]) * pm};
}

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

std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_Piedmont(double b) {
    std::array<double, Num_Printed_PY_Points> y{};
    const double y1 = rd_Linear_Widths * b;
    const double yp = rd_Plateau_Widths * b;
    const double dy = (yp - y1) / 14.0;
    y[1] = y1;
    for (int j = 3; j <= 15; ++j) y[static_cast<std::size_t>(j - 1)] = y[static_cast<std::size_t>(j - 2)] + dy;
    y[15] = yp;
    y[16] = rd_Last_Point_Factor * yp;
    return y;
}

namespace {

// The kept part of a Piedmont residual soil curve at a node.
struct Piedmont_Node {
    double X;          // depth along the pile, length
    double x;          // vertical depth below the pile head, length
    double pm, ym;     // p- and y-multipliers
    double b;          // pile width, length
    double Ei;         // initial modulus, force/length^3
};

}  // namespace

void Compute_PY_Piedmont(int i_Layer) {
    const int c = i_Layer;
    const int i_Test_Type = S.i_Field_Test_Type(2 * c - 1);  // the top point's test holds for the layer
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Piedmont_Node N_Made;  // made at the first pass of a node set-up
        const Piedmont_Node* N = fn_Kept_PY_Point<Piedmont_Node>(i, c);
        if (N == nullptr) {
            const PY_Point_Depths D = fn_PY_Point_Depths(i);
            const double pm = fn_p_Multiplier_at_Depth_X(D.x);
            const double ym = fn_y_Multiplier_at_Depth_X(D.x);
            const double b = fn_Pile_Width_at_Depth(D.X);
            if (S.IERR > 0) return;
            const double v = fn_Test_Value(fn_Test_Column(i_Test_Type), c, D.x);
            const double Ei = fn_Ei_Piedmont(i_Test_Type, v, fn_Is_SI_Run());

            if (fn_PY_Print_Mode()) {
                Store_Printed_Curve_Piedmont(i, c, D, b, pm, ym, i_Test_Type, v, Ei);
                continue;
            }
            N_Made = {D.X, D.x, pm, ym, b, Ei};
            Keep_PY_Point(i, c, N_Made);
            N = &N_Made;
        }
        // At no relative deflection the secant is the initial slope Ei b,
        // divided by the y-multiplier.
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y < rd_Zero_Deflection ? N->Ei * N->b / N->ym
                                         : fn_Secant_Modulus(fn_p_Piedmont(N->Ei, N->b, y), y, N->pm, N->ym);
        if (!fn_Check_Finite_Modulus(i, N->x, "Piedmont residual soil")) return;
        // The modulus acts on the deflection relative to the moving soil,
        // which loads the pile as in the other criteria.
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// The catalogue row of Piedmont residual soil: no ultimate resistance for
// the layering correction, and layers below it keep their true depth.
constinit const Soil_Model_Row Row_Piedmont_Residual = {
    .c_Code = "Piedmont",
    .i_Code = 10,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_Piedmont,
    .b_Layers_Below_True_Depth = true,
    .b_Layering_Rock_Group = true,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = nullptr,
    .i_Class = Soil_Class::None,
    .i_Class_No_Strength = Soil_Class::None,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Field_Test_Type, Soil_Property::SPT_N, Soil_Property::Cone_Resistance, Soil_Property::Dilatometer_Modulus, Soil_Property::Pressuremeter_Modulus}),
    .i_Echo_Block = Echo_Block::Piedmont,
    .c_Echo_Title = " is Piedmont residual soil",
    .Names = {{5, "Piedmont"}, {5, "Residual"}, {8, "Piedmont Residual"}},
    .Summary = fn_Summary_Cells({{Col_Test_Type, Soil_Property::Field_Test_Type}, {Col_Test_Property, Soil_Property::Field_Test_Type}}),
};
