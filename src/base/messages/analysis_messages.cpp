// Messages of the pile analysis: the node model and the finite-difference
// solver.
#include "base/messages/analysis_messages.h"
#include "base/messages/message_table.h"

#include <array>

namespace {
using namespace Analysis_Message;

// Each Message_Entry here holds three things: a key from Analysis_Message, a text with one {} per
// argument in the order the key's declaration lists, and a third field that is empty in every row.
// The array's element type and length are deduced from the initializer, so adding an entry needs
// no size change. The two pivot rows differ only in the first line of the problem text and both
// print Runtime Error No. 11. Head_Matrix_Row takes ten arguments, a row number before each of the
// five matrix values, and the doubled braces of the vector rows print literal braces around the
// index.
constexpr std::array Rows = {
    Message_Entry{Small_Pivot,
                  "\n\n**** Runtime Error No. 11 ****\n\n"
                  "Problem:  Solution failed due to small pivot value in Gauss solver.\n"
                  "          Node number = {}\n"
                  "          Pivot value = {}\n\n"
                  "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
                  "          Reduce the load on the pile and repeat the analysis.\n"
                  "          You may also consider increasing pile diameter or pile length.", ""},
    Message_Entry{Small_Pivot_Run,
                  "\n\n**** Runtime Error No. 11 ****\n\n"
                  "Problem:  Solution failed due to small pivot value.\n"
                  "          Node number = {}\n"
                  "          Pivot value = {}\n\n"
                  "Solution: This error usually occurs when a lateral bearing capacity failure occurs. \n"
                  "          Reduce the load on the pile and repeat the analysis.\n"
                  "          You may also consider increasing pile diameter or pile length.", ""},
    Message_Entry{Head_Matrix_Title, "\n\n[A] matrix \n", ""},
    Message_Entry{Head_Matrix_Row,
                  "A[{},1] = {}     A[{},2] = {}     A[{},3] = {}     A[{},4] = {}     A[{},5] = {}     ", ""},
    Message_Entry{Head_RHS_Title, "\n\n\n{b} vector \n", ""},
    Message_Entry{Head_RHS_Entry, "b{{}} = {}", ""},
    Message_Entry{Head_Solution_Title, "\n\n\n{x} vector \n", ""},
    Message_Entry{Head_Solution_Entry, "x{{}} = {}", ""},
    Message_Entry{Head_Block_End, "", ""},
    Message_Entry{Thrust_Beyond_Buckling,
                  "\n\n**** Runtime Error No. 57 ****\n\n"
                  "Problem:  The axial thrust of load case {}, {} {}, is beyond the buckling load\n"
                  "          of the pile in the soil: under this thrust the pile has no stable\n"
                  "          position of equilibrium (found in iteration {}, with {} unstable mode(s)\n"
                  "          of deflection). No results are reported for this thrust.\n"
                  "Solution: Reduce the axial thrust, or increase the bending stiffness of the pile,\n"
                  "          and repeat the analysis. A pile-buckling analysis estimates the\n"
                  "          largest thrust the pile can carry.\n", ""},
};
}  // namespace

// Returns the whole table as a read-only span without copying it. The array has static storage at
// namespace scope, so the span stays valid for the rest of the run.
std::span<const Message_Entry> fn_Analysis_Messages() { return Rows; }
