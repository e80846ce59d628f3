// Loess p-y curves from the cone tip resistance: the generator over the node
// range of a layer. At each node qc is interpolated in depth between the
// layer's top and bottom, reduced near the pile head, and gives
// pu = 0.409 qc b / (1 + 0.24 ln N); the secant modulus of the hyperbolic
// curve at the node's deflection.
#include "soil/py_loess.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "soil/py_frame.h"
#include "soil/py_print.h"
#include "soil/py_units.h"
#include "soil/soil_properties.h"

#include <cmath>
#include <string>

namespace {

constexpr double rd_Max_Cycles = 10.1;  // the criterion holds for 1 to 10 cycles of loading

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

// The report block of the curve at printed depth i, its table and its plot
// records.
void Print_PY_KSLoess(int i, int i_Layer, const PY_Point_Depths& D, double b, double qc, double qc_Adjusted,
                      double pm, double ym, double N, const Loess_Curve& C) {
    Write_PY_Title("p-y Curve for Loess");
    const std::string_view c_Depth = fn_Unit_Text("ft", "m");
    const std::string_view c_Stress = fn_Unit_Text("psi", "kPa");
    Write_PY_Integer_Line("Soil Layer Number               ", i_Layer, 10);
    Write_PY_Value_Line("Depth of top of Layer " + std::to_string(i_Layer) + " below pile head  ",
                        fn_Depth_for_Print(S.X_Layer_Top_bph(i_Layer)), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", fn_Depth_for_Print(D.x), 3, c_Depth);
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", fn_Depth_for_Print(D.z), 3, c_Depth);
    if (fn_Is_SI_Run()) {
        Write_PY_Value_Line("Pile diameter                  ", b * Soil_Units::rd_mm_per_m, 3, "mm");
    } else {
        Write_PY_Value_Line("Pile diameter                  ", b, 3, "in");
    }
    if (fn_Near_Pile_Head_KSLoess(D.X, b)) {
        Write_PY_Value_Line("Depth Adj. Cone tip resistance  ", qc_Adjusted, 3, c_Stress);
    } else {
        Write_PY_Value_Line("Cone tip resistance             ", qc, 3, c_Stress);
    }
    Write_PY_Value_Line("Initial Modulus, Ei             ", C.rd_Ei, 3, c_Stress);
    Write_PY_Value_Line("p_u0                            ", fn_pu0_KSLoess(qc_Adjusted), 3, c_Stress);
    Write_PY_Value_Line("p_u                             ", C.rd_pu, 3, fn_Unit_Text("lb/in", "kN/m"));
    Write_PY_Value_Line("Number of Cycles of Loading     ", std::trunc(N), 0, "cycles");
    Write_PY_Value_Line("p-multiplier                    ", pm, 5);
    Write_PY_Value_Line("y-multiplier                    ", ym, 5);
    Write_PY_Table_Heading(S.IUNITS);
    Write_PY_Line_7(i, D.x,
                    fn_Unit_Text("Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
                                 "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. "));
    PY_Printed_Curve Points{};
    for (int k = 1; k <= Num_Printed_PY_Points; ++k) {
        const double y = fn_Printed_y_KSLoess(C, k);
        Points[static_cast<std::size_t>(k - 1)] = {ym * y, pm * fn_p_KSLoess(C, y)};
    }
    Write_PY_Curve_Points(Points, fn_Unit_Text("y(in), p(lb/in), for Loess", "y(m),  p(kN/m),  for Loess"));
}

}  // namespace

void Compute_PY_KSLoess(int i_Layer) {
    const double N = fn_Cycles_KSLoess(S.rd_Num_Cycles, S.b_Cyclic);
    if (!fn_Cycles_Accepted(i_Layer, N)) return;
    const double yr = fn_Reference_Deflection_KSLoess(S.IUNITS);
    for (int i = S.i_Layer_First_Node; i <= S.i_Layer_Last_Node; ++i) {
        const PY_Point_Depths D = fn_PY_Point_Depths(i);
        const double b = fn_Pile_Width_at_Depth(D.X);
        const double pm = fn_p_Multiplier_at_Depth_X(D.x);
        const double ym = fn_y_Multiplier_at_Depth_X(D.x);
        const double qc = fn_qc_at_Depth_X(i_Layer, D.x);
        const double qc_Adjusted = fn_qc_Near_Pile_Head_KSLoess(qc, D.X, b);
        const Loess_Curve C = fn_Loess_Curve(fn_pu_KSLoess(fn_pu0_KSLoess(qc_Adjusted), b, N), yr);
        if (fn_PY_Print_Mode()) {
            Print_PY_KSLoess(i, i_Layer, D, b, qc, qc_Adjusted, pm, ym, N, C);
            continue;
        }
        const double y = fn_Relative_Deflection(i, ym);
        S.Es(i) = pm / ym * fn_Secant_KSLoess(C, y);
        if (!fn_Check_Finite_Modulus(i, D.x, "loess")) return;
        Apply_Soil_Movement_Load(i, D.X);
    }
}
