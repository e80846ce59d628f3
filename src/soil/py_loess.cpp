// Loess p-y curves from the cone tip resistance (Kansas loess). The cone tip
// resistance qc, linear in depth through the layer and reduced above two
// pile widths, gives pu0 = 0.409 qc and the ultimate
// resistance pu = pu0 b / (1 + 0.24 ln N), which falls with the number of
// load cycles N (one under static loading). The curve is the hyperbola
// p = Ei y / (1 + (y/yr)(1 + 0.1 e^(-y/yr))) with Ei = pu / yr: it starts
// with the slope Ei, which is also the modulus at no deflection, and tends
// to pu.
#include "soil/py_loess.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <cmath>

namespace {

constexpr double rd_Reference_Deflection_in = 0.117;  // yr, in
constexpr double rd_pu0_per_qc = 0.409;               // pu0 = 0.409 qc
constexpr double rd_Cycles_Log_Factor = 0.24;         // pu / (1 + 0.24 ln N)
constexpr double rd_Max_Cycles = 10.1;                // the criterion holds for 1 to 10 cycles of loading
constexpr double rd_Head_Zone_Widths = 2.0;           // qc is reduced above the depth 2b
constexpr double rd_Head_Factor_At_Head = 0.5;        // the reduction factor at the pile head
constexpr double rd_Hyperbola_Decay = 0.1;            // 1 + 0.1 e^(-y/yr)
// Below this fraction of yr the secant is the initial modulus (the
// hyperbola differs from its tangent by less than a relative 1e-14 there).
constexpr double rd_Initial_Range_yr = 1.0e-14;
// Printed deflections in units of yr.
constexpr std::array<double, Num_Printed_PY_Points> rd_Printed_y_yr = {
    0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0, 12.0, 16.0, 23.0, 30.0, 40.0, 50.0};

// Everything computed at one point of the range.
struct Loess_Point {
    PY_Point_Depths D;
    double b, pm, ym, qc, qc_Adjusted;
    Loess_Curve Curve;
};

// The number of cycles of a cyclic run must lie in the range of the
// criterion and give a positive divisor 1 + 0.24 ln N.
bool fn_Cycles_Accepted(int i_Layer, double N) {
    if (!S.b_Cyclic) return true;
    const bool b_Too_Many = std::abs(N) > rd_Max_Cycles;
    if (!b_Too_Many && fn_Cycle_Divisor_KSLoess(N) > 0.0) return true;
    Write_Message(Message_Route::Report,
                  b_Too_Many ? PY_Message::Loess_Too_Many_Cycles : PY_Message::Loess_Cycles_Without_Resistance,
                  {fn_Format_Integer(i_Layer, 0), fn_Format_Fixed(N, 12, 1, Files.Report.Decimal_Symbol())});
    Log_Input_Error(70);
    return false;
}

// The printed curve k: the values its report block states and the curve at
// 0 to 50 yr.
void Store_Printed_Curve_KSLoess(int k, int i_Layer, const Loess_Point& P, double N) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Loess, i_Layer, P.D, P.b, P.pm, P.ym);
    PY_Printed_Loess& V = R.Loess;
    V.qc = P.qc;
    V.qc_Adjusted = P.qc_Adjusted;
    V.b_Near_Head = fn_Near_Pile_Head_KSLoess(P.D.X, P.b);
    V.Ei = P.Curve.rd_Ei;
    V.pu0 = fn_pu0_KSLoess(P.qc_Adjusted);
    V.pu = P.Curve.rd_pu;
    V.N = N;
    for (int j = 1; j <= Num_Printed_PY_Points; ++j) {
        const double y = fn_Printed_y_KSLoess(P.Curve, j);
        R.Points[static_cast<std::size_t>(j - 1)] = {P.ym * y, P.pm * fn_p_KSLoess(P.Curve, y)};
    }
}

// F1 integrand of the layering correction: pu at the point for the number
// of cycles of the run's loading.
double fn_pu_Layering_Loess(const Layering_Point& P) {
    const double qc = fn_qc_Near_Pile_Head_KSLoess(fn_qc_at_Depth_X(P.i_Layer, P.x), P.x, P.b);
    return fn_pu_KSLoess(fn_pu0_KSLoess(qc), P.b, fn_Cycles_KSLoess(S.rd_Num_Cycles, S.b_Cyclic));
}

}  // namespace

double fn_Reference_Deflection_KSLoess(int i_Units) {
    return i_Units == i_USCS ? rd_Reference_Deflection_in : rd_Reference_Deflection_in * rd_Metres_Per_Inch;
}

bool fn_Near_Pile_Head_KSLoess(double X, double b) { return rd_Head_Zone_Widths * b > X; }

double fn_qc_Near_Pile_Head_KSLoess(double qc, double X, double b) {
    if (!fn_Near_Pile_Head_KSLoess(X, b)) return qc;
    return qc * (X / (rd_Head_Zone_Widths * b) + rd_Head_Factor_At_Head);
}

double fn_Cycles_KSLoess(double rd_Num_Cycles, bool b_Cyclic) { return b_Cyclic ? rd_Num_Cycles : 1.0; }

double fn_Cycle_Divisor_KSLoess(double N) { return 1.0 + rd_Cycles_Log_Factor * std::log(std::abs(N)); }

double fn_pu0_KSLoess(double qc) { return rd_pu0_per_qc * qc; }

double fn_pu_KSLoess(double pu0, double b, double N) { return pu0 * b / fn_Cycle_Divisor_KSLoess(N); }

Loess_Curve fn_Loess_Curve(double rd_pu, double rd_yr) { return {rd_pu, rd_yr, rd_pu / rd_yr}; }

double fn_p_KSLoess(const Loess_Curve& C, double y) {
    const double r = y / C.rd_yr;
    return C.rd_Ei * y / (1.0 + r * (1.0 + rd_Hyperbola_Decay * std::exp(-r)));
}

double fn_Secant_KSLoess(const Loess_Curve& C, double y) {
    if (y < rd_Initial_Range_yr * C.rd_yr) return C.rd_Ei;
    return fn_p_KSLoess(C, y) / y;
}

double fn_Printed_y_KSLoess(const Loess_Curve& C, int k) {
    return rd_Printed_y_yr[static_cast<std::size_t>(k - 1)] * C.rd_yr;
}

namespace {

// The kept part of a loess curve at a node.
struct Loess_Node {
    double X;          // depth along the pile, length
    double x;          // vertical depth below the pile head, length
    double pm, ym;     // p- and y-multipliers
    Loess_Curve Curve;
};

}  // namespace

void Compute_PY_KSLoess(int i_Layer) {
    const double N = fn_Cycles_KSLoess(S.rd_Num_Cycles, S.b_Cyclic);
    if (!fn_Cycles_Accepted(i_Layer, N)) return;
    const double yr = fn_Reference_Deflection_KSLoess(S.IUNITS);
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Loess_Node N_Made;  // made at the first pass of a node set-up
        const Loess_Node* K = fn_Kept_PY_Point<Loess_Node>(i, i_Layer);
        if (K == nullptr) {
            Loess_Point P{};
            P.D = fn_PY_Point_Depths(i);
            P.b = fn_Pile_Width_at_Depth(P.D.X);
            P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
            P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
            P.qc = fn_qc_at_Depth_X(i_Layer, P.D.x);
            P.qc_Adjusted = fn_qc_Near_Pile_Head_KSLoess(P.qc, P.D.X, P.b);
            P.Curve = fn_Loess_Curve(fn_pu_KSLoess(fn_pu0_KSLoess(P.qc_Adjusted), P.b, N), yr);
            if (fn_PY_Print_Mode()) {
                Store_Printed_Curve_KSLoess(i, i_Layer, P, N);
                continue;
            }
            N_Made = {P.D.X, P.D.x, P.pm, P.ym, P.Curve};
            Keep_PY_Point(i, i_Layer, N_Made);
            K = &N_Made;
        }
        // The secant of the multiplied curve p' = pm p(y'/ym); at no
        // deflection its initial slope (pm / ym) Ei.
        const double y = fn_Relative_Deflection(i, K->ym);
        S.Es(i) = K->pm / K->ym * fn_Secant_KSLoess(K->Curve, y);
        if (!fn_Check_Finite_Modulus(i, K->x, "loess")) return;
        Apply_Soil_Movement_Load(i, K->X);
    }
}

// The catalogue row of loess.
constinit const Soil_Model_Row Row_Loess = {
    .c_Code = "KS Loess",
    .i_Code = 12,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_KSLoess,
    .b_Layers_Below_True_Depth = false,
    .b_Layering_Rock_Group = false,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = fn_pu_Layering_Loess,
    .i_Class = Soil_Class::Cohesionless,
    .i_Class_No_Strength = Soil_Class::Cohesionless,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Cone_Resistance}),
    .i_Echo_Block = Echo_Block::Loess,
    .c_Echo_Title = " is loess silt",
    .Names = {{7, "Loess"}, {0, ""}, {14, "Loess"}},
    .Summary = fn_Summary_Cells({{Col_Test_Type, Soil_Property::Cone_Resistance}, {Col_Test_Property, Soil_Property::Cone_Resistance}}),
};
