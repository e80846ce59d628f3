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
        const double qc = fn_qc_Near_Pile_Head_KSLoess(fn_qc_at_Depth_X(i_Layer, D.x), D.X, b);
        const Loess_Curve C = fn_Loess_Curve(fn_pu_KSLoess(fn_pu0_KSLoess(qc), b, N), yr);
        if (fn_PY_Print_Mode()) {
            continue;
        }
        const double y = fn_Relative_Deflection(i, ym);
        S.Es(i) = pm / ym * fn_Secant_KSLoess(C, y);
        if (!fn_Check_Finite_Modulus(i, D.x, "loess")) return;
        Apply_Soil_Movement_Load(i, D.X);
    }
}
