// Keys of the messages of the load-case iteration.
#pragma once

#include "base/messages/message_table.h"

namespace Iteration_Message {
constexpr Message_Key Excess_Deflection_Report{209};      // {head deflection} {unit} {limit} {unit}
constexpr Message_Key Excess_Deflection_Messages{209, 1}; // the same, as in the runtime message file
constexpr Message_Key Imposed_Deflection_Beyond_Limit{209, 2};  // {case} {deflection} {unit} {limit} {unit}
constexpr Message_Key No_Convergence{210};                // {limit} {dY} {u} {delta dY} {u} {min dY} {u} {tol} {u}
constexpr Message_Key Estimate_Not_Computable{210, 1};
constexpr Message_Key Tolerance_Advice_US{210, 2};        // {dY} {unit}
constexpr Message_Key Tolerance_Advice_SI_Estimate{210, 3}; // {dY} {unit}: estimate not computable
constexpr Message_Key Estimate{210, 4};                   // {N}
constexpr Message_Key Raise_Iterations{210, 5};
constexpr Message_Key Estimate_Above_1000_US{210, 6};
constexpr Message_Key Estimate_Above_1000_SI{210, 7};
constexpr Message_Key Tolerance_Advice_SI{210, 8};        // {dY} {unit}
constexpr Message_Key Raise_Limit_To_1000{210, 9};
constexpr Message_Key Capacity_Exceeded{210, 10};
constexpr Message_Key NaN_Top_Deflection{228};            // {pass}
constexpr Message_Key NaN_Change_Of_Deflection{228, 1};   // {pass}
constexpr Message_Key NaN_Node_Values{228, 2};            // {pass}: moduli, EI or phantom deflections
constexpr Message_Key No_Buckling_Trial{247};            // no trial of the buckling study converged
constexpr Message_Key Kmatrix_Iterations_Limit{245};     // {step} {pass}: a stiffness step reached the iterations limit
constexpr Message_Key Kmatrix_Step_Excess{209, 3};        // {step} {pass} {value 1} {value 2}: before the Runtime Error 9 block
constexpr Message_Key Kmatrix_Not_A_Number{228, 3};       // {pass}
constexpr Message_Key Kmatrix_Beyond_Buckling{257, 1};    // {step} {thrust} {force unit}
constexpr Message_Key Kmatrix_No_Displacement{258};     // {step} {deflection or rotation}
constexpr Message_Key Pushover_Not_A_Number{228, 4};      // {pass} {step}
constexpr Message_Key Pushover_Iterations_Limit{248};     // the limit on iterations, below 1000 passes
constexpr Message_Key Pushover_Iterations_1000{248, 1};   // the limit of 1000 passes
constexpr Message_Key Pushover_Beyond_Buckling{257, 2};   // {step} {thrust} {force unit}
}  // namespace Iteration_Message
