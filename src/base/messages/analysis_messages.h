// Keys of the messages of the pile analysis: the node model and the
// finite-difference solver.
#pragma once

#include "base/messages/message_table.h"

namespace Analysis_Message {
// Runtime Error No. 11: a small pivot in the solution of the finite-difference
// equations, at a node of the pile or in a row of the pile-head system.
constexpr Message_Key Small_Pivot{211};              // {node or row} {pivot}; output report file
constexpr Message_Key Small_Pivot_Run{211, 1};       // the same for the runtime message file
// The tables of the pile-head system that follow the block of a head-system pivot.
constexpr Message_Key Head_Matrix_Title{211, 2};
constexpr Message_Key Head_Matrix_Row{211, 3};       // {row} {A(row,1)} ... {row} {A(row,5)}
constexpr Message_Key Head_RHS_Title{211, 4};
constexpr Message_Key Head_RHS_Entry{211, 5};        // {k} {b(k)}
constexpr Message_Key Head_Solution_Title{211, 6};
constexpr Message_Key Head_Solution_Entry{211, 7};   // {k} {x(k)}
constexpr Message_Key Head_Block_End{211, 8};
// Runtime Error No. 57: the axial thrust of a case is beyond the buckling
// load of the pile in its soil.
constexpr Message_Key Thrust_Beyond_Buckling{257};   // {case} {thrust} {force unit} {pass} {modes}
}  // namespace Analysis_Message
