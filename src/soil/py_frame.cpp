// The frame shared by the p-y generators: depths, width, multipliers,
// relative deflection, secant modulus and the load of moving soil.
#include "soil/py_frame.h"

#include "base/analysis_state.h"
#include "base/distributed_load.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "section/section_props_at_depth.h"
#include "soil/py_units.h"

#include <cmath>
#include <string>

namespace {

// A layer bottom lying above the pile head by more than this (converted to the run's length) makes
// fn_Layer_Equivalent_Depth measure from the top of layer 1.
constexpr double rd_Above_Pile_Head_Tolerance_in = -1.0e-8;  // a layer bottom below this lies above the pile head, in

// Finds j, the first tabulated depth at or below x, then interpolates between rows j-1 and j. For
// example, with depths 0 and 10 and values 0.5 and 1.0, x = 4 gives j = 2 and 0.5 + 0.05 × 4 =
// 0.7.
double fn_Multiplier_at_Depth(const Table<double, Max_PY_Modifier_Points>& v, double x) {
    const int n = S.Num_PY_Modifier_Points;
    if (!S.b_UsePYModifiers || n < 2) return 1.0;
    if (x < S.X_PY_Modifier_bph(1) || x > S.X_PY_Modifier_bph(n)) return 1.0;
    int j = n;
    for (int k = 2; k <= n; ++k) {
        if (x <= S.X_PY_Modifier_bph(k)) {
            j = k;
            break;
        }
    }
    // This test runs before the step test, so X_PY_Modifier_bph(j + 1) below is only read when j <
    // n.
    if (x == S.X_PY_Modifier_bph(n)) return v(j);
    if (x == S.X_PY_Modifier_bph(j)) {
        // At a step, where depths 10 and 10 sit at rows 2 and 3, x = 10 takes v(3).
        return S.X_PY_Modifier_bph(j + 1) == S.X_PY_Modifier_bph(j) ? v(j + 1) : v(j);
    }
    const double X0 = S.X_PY_Modifier_bph(j - 1);
    const double X1 = S.X_PY_Modifier_bph(j);
    return v(j - 1) + (v(j) - v(j - 1)) / (X1 - X0) * (x - X0);
}

}  // namespace

double fn_p_Multiplier_at_Depth_X(double x) { return fn_Multiplier_at_Depth(S.rd_P_Multiplier, x); }

double fn_y_Multiplier_at_Depth_X(double x) { return fn_Multiplier_at_Depth(S.rd_Y_Multiplier, x); }

bool fn_PY_Print_Mode() { return S.i_PrintPYCurves != 0; }

PY_Point_Depths fn_PY_Point_Depths(int i) {
    PY_Point_Depths D{};
    D.X = S.X_bph(i);
    // In print mode, i numbers a printed curve, so its vertical depth comes from the print depths
    // rather than the node table.
    D.x = fn_PY_Print_Mode() ? S.X_Vert_PY(i) : S.X_Vert_bph(i);
    D.z = D.x - S.X_Ground_Surface_bph;
    return D;
}

PY_Printed_Curve& fn_Start_Printed_Curve(int k, PY_Printed_Form Form, int i_Layer, const PY_Point_Depths& D, double b,
                                         double pm, double ym) {
    PY_Printed_Curve& R = S.PY_Printed(k);
    // Clearing the record first keeps no part of a curve of another form that was printed earlier
    // at k.
    R = PY_Printed_Curve{};
    R.Form = Form;
    R.i_Layer = i_Layer;
    R.x = D.x;
    R.z = D.z;
    R.b = b;
    R.p_Multiplier = pm;
    R.y_Multiplier = ym;
    return R;
}

double fn_Pile_Width_at_Depth(double X) {
    // The width is read from the state that Compute_Section_Props_at_Depth fills, so the call must
    // come first.
    Compute_Section_Props_at_Depth(X);
    return S.rd_Width_at_X;
}

// The absolute value drops the sign; fn_Signed_Deflection keeps it.
double fn_Relative_Deflection(int i, double ym) { return std::abs(S.Y(i) - S.Y_Soil_Node(i)) / ym; }

double fn_Secant_Modulus(double p, double y, double pm, double ym) { return pm * p / (ym * y); }

void Apply_Soil_Movement_Load(int i, double X) {
    if (!S.b_UseSoilMovement_ONE && !S.b_UseSoilMovement_ALL) return;
    // q(i) is overwritten, not added to, so each generator pass sets it afresh from the current
    // Es(i).
    S.q(i) = S.Y_Soil_Node(i) * S.Es(i) + fn_Dist_Load_at_Depth_X(X, S.i_Dist_Load_Profile);
}

double fn_Signed_Deflection(int i, double x) {
    if (!fn_PY_Print_Mode()) return S.Y(i);
    // In print mode i numbers the printed curve, not a node: the deflection
    // is taken from the converged nodes around the curve's depth.
    const int n = S.Num_Nodes;
    if (n < 1) return 0.0;
    if (x <= S.X_Vert_bph(1)) return S.Y(1);
    for (int k = 2; k <= n; ++k) {
        if (S.X_Vert_bph(k) >= x) {
            const double x0 = S.X_Vert_bph(k - 1);
            const double x1 = S.X_Vert_bph(k);
            // Two nodes at one depth take the deflection of the lower node.
            if (x1 <= x0) return S.Y(k);
            return S.Y(k - 1) + (S.Y(k) - S.Y(k - 1)) * (x - x0) / (x1 - x0);
        }
    }
    // A curve below the last node takes the last node's deflection.
    return S.Y(n);
}

// Layer 1 always uses the true depth.
bool fn_Uses_Equivalent_Depth(int i_Layer) { return i_Layer > 1 && S.Num_Layers_Done == 0; }

double fn_Layer_Equivalent_Depth(int i_Layer, double x) {
    double z_e = fn_Uses_Equivalent_Depth(i_Layer) ? S.X_Eq_bgs(i_Layer) + (x - S.X_Layer_Top_bph(i_Layer))
                                                   : x - S.X_Ground_Surface_bph;
    const double rd_Tolerance = fn_Length_from_Inches(rd_Above_Pile_Head_Tolerance_in);
    const bool b_Two_Layers = S.i_Number_of_Layers >= 2;
    // This test overrides either depth chosen above.
    if (S.X_Layer_Bot_bph(1) < rd_Tolerance || (b_Two_Layers && S.X_Layer_Bot_bph(2) < rd_Tolerance)) {
        z_e = x - S.X_Layer_Top_bph(1);
    }
    return z_e;
}

bool fn_Check_Finite_Modulus(int i, double x, std::string_view c_Model) {
    if (std::isfinite(S.Es(i))) return true;
    Write_Message(Message_Route::Both_Report_First, PY_Message::Es_Not_Finite,
                  {c_Model, fn_Format_Integer(i, 0), fn_Format_Fixed(fn_Depth_for_Print(x), 0, 3),
                   fn_Is_SI_Run() ? std::string(S.c_Unit_Length.Trimmed()) : std::string(S.c_Unit_Depth.Trimmed())});
    // Returning false lets the calling generator stop its node loop at once.
    Log_Runtime_Error(56);
    return false;
}
