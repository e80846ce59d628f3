// Weak rock p-y curves after Reese (1997). The ultimate resistance
// p_ur = alpha_r qu b (1 + 1.4 xr/b) grows down to 3b below the top of the
// rock and is 5.2 alpha_r qu b deeper, alpha_r = 1 - RQD/150; the initial
// modulus K_ir = Eir (100 + 400 xr/(3b)) reaches 500 Eir at 3b. The curve is
// K_ir y up to y_A, then 0.5 p_ur (y/y_rm)^0.25 up to p_ur, y_rm = k_rm b.
#include "soil/py_weak_rock.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "base/warning_log.h"
#include "soil/py_frame.h"
#include "soil/py_node_cache.h"
#include "soil/py_units.h"
#include "soil/soil_model_rows.h"
#include "soil/soil_properties.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double rd_Alpha_r_per_RQD = 0.006666666667;  // 1/150 per percent of RQD
constexpr double rd_Deep_Widths = 3.0;                  // depth below the top of the rock, in widths, of the deep values
constexpr double rd_Shallow_Growth = 1.4;               // growth of p_ur with xr / b
constexpr double rd_Deep_pu_Factor = 5.2;               // p_ur = 5.2 alpha_r qu b below 3b
constexpr double rd_K_ir_Surface = 100.0;               // K_ir / Eir at the top of the rock
constexpr double rd_K_ir_Growth = 400.0;                // growth of K_ir / Eir over 3b
constexpr double rd_K_ir_Deep = 500.0;                  // K_ir / Eir below 3b
constexpr double rd_Y_A_Exponent = 1.333;               // exponent of y_A as Reese (1997) gives it
constexpr double rd_Plateau_Yrm = 16.0;                 // y / y_rm where p reaches p_ur
constexpr double rd_Last_Printed_Yrm = 20.0;            // y / y_rm of the last printed point
constexpr std::array<double, 13> rd_Printed_Fractions = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3,
                                                          0.4,  0.5,  0.6,  0.7,  0.8, 0.9};
constexpr double rd_Xr_Offset = 1.0e-8;                 // xr starts this far below the top of the rock
constexpr double rd_Strength_Given = 1.0e-10;           // smaller strengths count as zero, psi or kPa
constexpr double rd_Max_k_rm = 0.01;                    // largest strain factor accepted
constexpr double rd_k_rm_Low = 5.0e-5;                  // plausible strain factors
constexpr double rd_k_rm_High = 5.0e-4;
constexpr double rd_qu_Low_psi = 100.0;                 // plausible compressive strengths, psi
constexpr double rd_qu_High_psi = 1000.0;
constexpr double rd_qu_Low_kPa = 689.5;                 // the same, kPa
constexpr double rd_qu_High_kPa = 6895.0;
constexpr double rd_RQD_Interface_Given = 1.0e-20;      // an RQD below this is not given at an interface
constexpr double rd_RQD_Max = 100.0;                    // percent

}  // namespace

double fn_Alpha_r_WeakRock(double rd_RQD) { return 1.0 - rd_Alpha_r_per_RQD * rd_RQD; }

bool fn_Deep_WeakRock(double Xr, double b) { return Xr > rd_Deep_Widths * b; }

double fn_pu_WeakRock(double rd_Alpha_r, double qu, double b, double Xr) {
    if (fn_Deep_WeakRock(Xr, b)) return rd_Deep_pu_Factor * rd_Alpha_r * qu * b;
    return rd_Alpha_r * qu * b * (1.0 + rd_Shallow_Growth * Xr / b);
}

double fn_K_ir_WeakRock(double Eir, double b, double Xr) {
    if (fn_Deep_WeakRock(Xr, b)) return rd_K_ir_Deep * Eir;
    return Eir * (rd_K_ir_Surface + rd_K_ir_Growth * Xr / (rd_Deep_Widths * b));
}

Weak_Rock_Curve fn_Weak_Rock_Curve(double Pu, double K_ir, double k_rm, double b) {
    Weak_Rock_Curve C{};
    C.Pu = Pu;
    C.K_ir = K_ir;
    C.Yrm = k_rm * b;
    C.Y_A = std::pow(Pu / (2.0 * std::pow(C.Yrm, 0.25) * K_ir), rd_Y_A_Exponent);
    return C;
}

double fn_p_WeakRock(const Weak_Rock_Curve& C, double y) {
    if (y < C.Y_A) return C.K_ir * y;
    return std::min(C.Pu, 0.5 * C.Pu * std::pow(y / C.Yrm, 0.25));
}

std::array<double, Num_Printed_PY_Points> fn_Printed_Deflections_WeakRock(const Weak_Rock_Curve& C) {
    std::array<double, Num_Printed_PY_Points> y{};
    const double rd_Plateau = rd_Plateau_Yrm * C.Yrm;
    y[1] = C.Y_A;
    for (std::size_t j = 0; j < rd_Printed_Fractions.size(); ++j) {
        y[j + 2] = C.Y_A + rd_Printed_Fractions[j] * (rd_Plateau - C.Y_A);
    }
    y[15] = rd_Plateau;
    y[16] = rd_Last_Printed_Yrm * C.Yrm;
    return y;
}

double fn_k_rm_at_Depth_X(double x, int i_Layer) {
    const int N = S.Num_Soil_Points;
    int j = N;
    for (int k = 2; k <= N; ++k) {
        if (x <= S.X_Soil_Point_bph(k)) {
            j = k;
            break;
        }
    }
    if (x == S.X_Soil_Point_bph(N)) return S.rd_k_rm(N);
    if (x == S.X_Soil_Point_bph(j)) {
        const bool b_Interface = j < N && x != S.rd_Pile_Length && S.X_Soil_Point_bph(j + 1) == x;
        return b_Interface && S.rd_k_rm(j + 1) > 0.0 ? S.rd_k_rm(j + 1) : S.rd_k_rm(j);
    }
    const int i_Top = 2 * i_Layer - 1;
    const int i_Bot = 2 * i_Layer;
    const double X0 = S.X_Soil_Point_bph(i_Top);
    const double X1 = S.X_Soil_Point_bph(i_Bot);
    return S.rd_k_rm(i_Top) + (x - X0) * (S.rd_k_rm(i_Bot) - S.rd_k_rm(i_Top)) / (X1 - X0);
}

double fn_Eir_at_Depth_X(int i_Layer, double x) {
    const double X0 = S.X_Layer_Top_bph(i_Layer);
    const double X1 = S.X_Layer_Bot_bph(i_Layer);
    if (X1 == X0) {
        Log_Runtime_Error(20);
        Write_Message(Message_Route::Both_Report_First, PY_Message::Weak_Rock_Layer_Without_Thickness);
        return 0.0;
    }
    return S.rd_k_Top(i_Layer) + (x - X0) * (S.rd_k_Bot(i_Layer) - S.rd_k_Top(i_Layer)) / (X1 - X0);
}

double fn_RQD_at_Depth_X(double x) {
    const int N = S.Num_Soil_Points;
    int k = 0;
    for (int j = 2; j <= N; ++j) {
        if (S.X_Soil_Point_bph(j) >= x) {
            k = j;
            break;
        }
    }
    if (k == 0) {
        Raise_Run_Error(Message_Route::Both_Report_First, PY_Message::Depth_Below_RQD_Data,
                        {fn_Format_Scientific(x, 12, 4)});
        return 0.0;
    }
    double rd_RQD = 0.0;
    if (x == S.X_Soil_Point_bph(N)) {
        rd_RQD = S.rd_RQD(k);
    } else if (x == S.X_Soil_Point_bph(k)) {
        rd_RQD = S.rd_RQD(k);
        if (k < N && S.X_Soil_Point_bph(k + 1) == x) {
            const double a = S.rd_RQD(k);
            const double c = S.rd_RQD(k + 1);
            const bool b_a = a >= rd_RQD_Interface_Given;
            const bool b_c = c >= rd_RQD_Interface_Given;
            rd_RQD = b_a && b_c ? (a + c) * 0.5 : (b_c ? c : a);
        }
    } else {
        const double X0 = S.X_Soil_Point_bph(k - 1);
        const double X1 = S.X_Soil_Point_bph(k);
        rd_RQD = S.rd_RQD(k - 1) + (x - X0) * (S.rd_RQD(k) - S.rd_RQD(k - 1)) / (X1 - X0);
    }
    if (rd_RQD < 0.0 || rd_RQD > rd_RQD_Max) {
        Raise_Run_Error(Message_Route::Both, PY_Message::RQD_Out_Of_Range, {fn_Format_Scientific(rd_RQD, 12, 4)});
        return 0.0;
    }
    return rd_RQD;
}

namespace {

// Everything computed at one point of the range.
struct Weak_Rock_Point {
    PY_Point_Depths D;
    double b, pm, ym, qu, RQD, Eir, Alpha_r, gamma, k_rm, Xr;
    Weak_Rock_Curve Curve;
};

std::string fn_Unit(const auto& c_Label) { return std::string(c_Label.Trimmed()); }

// Depth below the top of the unbroken run of weak rock and vuggy limestone
// layers that holds the point x of layer L, plus a small offset.
double fn_Depth_Below_Rock_Top(int L, double x) {
    double Xr = x - S.X_Layer_Top_bph(L) + rd_Xr_Offset;
    for (int c = L - 1; c >= 1; --c) {
        const Soil_Model_Row* Row = fn_Soil_Model_of_Layer(c);
        if (Row != &Row_Weak_Rock && Row != &Row_Vuggy_Limestone) break;
        Xr += S.X_Layer_Bot_bph(c) - S.X_Layer_Top_bph(c);
    }
    return Xr;
}

void Raise_k_rm_Out_Of_Range(int L, double x) {
    const std::string c_Depth = fn_Format_Fixed(x, 0, 3);
    const std::string c_Length = fn_Unit(S.c_Unit_Length);
    const char c_Decimal = Files.Report.Decimal_Symbol();
    std::string c_Rows;
    for (int j = 1; j <= S.Num_Soil_Points; ++j) {
        c_Rows += fn_Format_Real_Value(S.X_Soil_Point_bph(j), 10, c_Decimal) + "   " +
                  fn_Format_Real_Value(S.rd_k_rm(j), 10, c_Decimal) + "\n";
    }
    Write_Message(Message_Route::Message, PY_Message::Weak_Rock_k_rm_Out_Of_Range_Message, {c_Depth, c_Length});
    Raise_Run_Error(Message_Route::Report, PY_Message::Weak_Rock_k_rm_Out_Of_Range_Report,
                    {c_Depth, c_Length, fn_Format_Integer(L, 0), c_Length, c_Rows});
}

void Store_Printed_Curve_WeakRock(int k, int i_Layer, const Weak_Rock_Point& P) {
    PY_Printed_Curve& R = fn_Start_Printed_Curve(k, PY_Printed_Form::Weak_Rock, i_Layer, P.D, P.b, P.pm, P.ym);
    PY_Printed_Weak_Rock& V = R.Weak_Rock;
    V.gamma = P.gamma;
    V.qu = P.qu;
    V.Eir = P.Eir;
    V.RQD = P.RQD;
    V.k_rm = P.k_rm;
    V.Alpha_r = P.Alpha_r;
    V.Xr = P.Xr;
    V.K_ir = P.Curve.K_ir;
    V.Yrm = P.Curve.Yrm;
    V.Y_A = P.Curve.Y_A;
    V.Pu = P.Curve.Pu;
    const std::array<double, Num_Printed_PY_Points> y = fn_Printed_Deflections_WeakRock(P.Curve);
    for (std::size_t j = 0; j < y.size(); ++j) R.Points[j] = {y[j] * P.ym, fn_p_WeakRock(P.Curve, y[j]) * P.pm};
}

}  // namespace

namespace {

// The kept part of a weak rock curve at a node, with the warnings on the
// strength and on k_rm that every pass records again.
struct Weak_Rock_Node {
    double X;                 // depth along the pile, length
    double x;                 // vertical depth below the pile head, length
    double pm, ym;            // p- and y-multipliers
    Weak_Rock_Curve Curve;
    int i_Strength_Warning;   // strength outside the plausible range, 0 none
    int i_k_rm_Warning;       // k_rm outside the plausible range, 0 none
};

// The warning of a strength outside the plausible range (the two limits
// exclude each other), 0 for none.
int fn_Strength_Warning_WeakRock(double qu) {
    if (fn_Is_SI_Run()) {
        if (qu < rd_qu_Low_kPa) return -3073;
        if (qu > rd_qu_High_kPa) return -3074;
    } else {
        if (qu < rd_qu_Low_psi) return -3071;
        if (qu > rd_qu_High_psi) return -3072;
    }
    return 0;
}

void Record_Kept_Warnings(const Weak_Rock_Node& N) {
    if (N.i_Strength_Warning != 0) Record_Warning(N.i_Strength_Warning);
    if (N.i_k_rm_Warning != 0) Record_Warning(N.i_k_rm_Warning);
}

}  // namespace

void Compute_PY_WeakRock(int i_Layer) {
    const int L = i_Layer;
    // The number of cycles is made at least one for the rest of the run, as
    // the criteria of the other models expect (weak rock has no cyclic curve).
    if (S.rd_Num_Cycles <= 0.0) S.rd_Num_Cycles = 1.0;
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        Weak_Rock_Node N_Made;  // made at the first pass of a node set-up
        const Weak_Rock_Node* N = fn_Kept_PY_Point<Weak_Rock_Node>(i, L);
        if (N != nullptr) {
            Record_Kept_Warnings(*N);
        } else {
            Weak_Rock_Point P{};
            P.D = fn_PY_Point_Depths(i);
            P.pm = fn_p_Multiplier_at_Depth_X(P.D.x);
            P.ym = fn_y_Multiplier_at_Depth_X(P.D.x);
            P.b = fn_Pile_Width_at_Depth(P.D.X);
            P.qu = fn_c(P.D.x);
            if (S.IERR > 0) return;
            N_Made.i_Strength_Warning = S.b_At_Layer_Interface ? 0 : fn_Strength_Warning_WeakRock(P.qu);
            if (N_Made.i_Strength_Warning != 0) Record_Warning(N_Made.i_Strength_Warning);
            // Rock without strength has no curve: refused at every node, a
            // layer interface and the first node of the range included.
            if (P.qu <= 0.0) {
                Raise_Run_Error(Message_Route::Both, PY_Message::Weak_Rock_Zero_Strength, {fn_Format_Integer(L, 0)});
                return;
            }
            P.RQD = fn_RQD_at_Depth_X(P.D.x);
            if (S.IERR > 0) return;
            P.Eir = fn_Eir_at_Depth_X(L, P.D.x);
            if (S.IERR > 0) return;
            // Without a positive initial modulus the initial line and y_A do not exist.
            if (P.Eir <= 0.0) {
                Raise_Run_Error(Message_Route::Both, PY_Message::Weak_Rock_Modulus_Not_Positive,
                                {fn_Format_Integer(L, 0), fn_Format_Fixed(P.D.x, 0, 3), fn_Unit(S.c_Unit_Length),
                                 fn_Format_Scientific(P.Eir, 12, 4), fn_Unit(S.c_Unit_Stress)});
                return;
            }
            P.Alpha_r = fn_Alpha_r_WeakRock(P.RQD);
            if (i > S.i_Layer_First_Node && P.qu < rd_Strength_Given) {
                Raise_Run_Error(Message_Route::Both, PY_Message::Weak_Rock_Zero_Strength_Below_Top);
                return;
            }
            P.gamma = fn_Avg_Eff_Unit_Weight(P.D.x);
            if (S.IERR > 0) return;
            P.k_rm = fn_k_rm_at_Depth_X(P.D.x, L);
            if (P.k_rm <= 0.0 || P.k_rm > rd_Max_k_rm) {
                Raise_k_rm_Out_Of_Range(L, P.D.x);
                return;
            }
            N_Made.i_k_rm_Warning = 0;
            if (P.k_rm < rd_k_rm_Low) N_Made.i_k_rm_Warning = -316;
            if (P.k_rm > rd_k_rm_High) N_Made.i_k_rm_Warning = -317;
            if (N_Made.i_k_rm_Warning != 0) Record_Warning(N_Made.i_k_rm_Warning);

            P.Xr = fn_Depth_Below_Rock_Top(L, P.D.x);
            P.Curve = fn_Weak_Rock_Curve(fn_pu_WeakRock(P.Alpha_r, P.qu, P.b, P.Xr),
                                         fn_K_ir_WeakRock(P.Eir, P.b, P.Xr), P.k_rm, P.b);

            if (fn_PY_Print_Mode()) {
                Store_Printed_Curve_WeakRock(i, L, P);
                continue;
            }
            N_Made.X = P.D.X;
            N_Made.x = P.D.x;
            N_Made.pm = P.pm;
            N_Made.ym = P.ym;
            N_Made.Curve = P.Curve;
            Keep_PY_Point(i, L, N_Made);
            N = &N_Made;
        }
        // The group multipliers act on the whole curve, its initial line
        // included: p' = pm p(y'/ym), so Es = pm K_ir / ym below y_A and at
        // rest.
        const double y = fn_Relative_Deflection(i, N->ym);
        S.Es(i) = y < N->Curve.Y_A ? N->pm * N->Curve.K_ir / N->ym
                                   : fn_Secant_Modulus(fn_p_WeakRock(N->Curve, y), y, N->pm, N->ym);
        if (!fn_Check_Usable_Modulus(i, N->x, "weak rock")) return;
        Apply_Soil_Movement_Load(i, N->X);
    }
}

// The catalogue row of weak rock: its strength column holds the uniaxial
// compressive strength, the layer moduli its initial modulus; layers below it
// keep their true depth.
constinit const Soil_Model_Row Row_Weak_Rock = {
    .c_Code = "WeakRock",
    .i_Code = 8,
    .b_Has_PY_Criterion = true,
    .Generator = Compute_PY_WeakRock,
    .b_Layers_Below_True_Depth = true,
    .b_Layering_Rock_Group = true,
    .i_Deposit = Layering_Deposit::None,
    .pu_Layering = nullptr,
    .i_Class = Soil_Class::Rock,
    .i_Class_No_Strength = Soil_Class::Rock,
    .b_User_Curves = false,
    .b_Starts_Own_Moduli = false,
    .Properties = fn_Property_Line({Soil_Property::Unit_Weight, Soil_Property::Rock_Strength, Soil_Property::Rock_Initial_Modulus, Soil_Property::RQD, Soil_Property::k_rm}),
    .i_Echo_Block = Echo_Block::Weak_Rock,
    .c_Echo_Title = " is weak rock, p-y criteria by Reese, 1997",
    .Names = {{7, "Weak"}, {7, "Rock"}, {12, "Weak Rock"}},
    .Summary = fn_Summary_Cells({{Col_Uniaxial, Soil_Property::Rock_Strength}, {Col_RQD, Soil_Property::RQD}, {Col_E50_Or_krm, Soil_Property::k_rm}, {Col_Rock_Mass_Modulus, Soil_Property::Rock_Initial_Modulus}}),
};
