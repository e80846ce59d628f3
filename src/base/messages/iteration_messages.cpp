// Messages of the load-case iteration: excess deflection, no convergence
// with its advice, and a solution that is not a number.
#include "base/messages/iteration_messages.h"
#include "base/messages/message_table.h"

#include <array>

namespace {
// Holds one row for each of the 27 keys declared in Iteration_Message, with no key repeated, each
// pairing a key with its format text and an empty third string. The row order does not follow the
// key numbers. Each {} is filled in order by the values named in the key's header comment, so the
// count of values must match. For example, No_Convergence takes nine: the iteration limit, then
// four value-and-unit pairs. Related texts share a major number with different minor indexes, as
// 209, 209/1, 209/2 and 209/3 do. Raise_Iterations, Capacity_Exceeded and the three NaN texts
// carry no trailing newline of their own.
constexpr std::array Rows = {
    Message_Entry{Iteration_Message::Pushover_Not_A_Number,
                  "\n\n**** Runtime Error No. 28 has occured during pushover analysis ****\n\n"
                  "Either top deflection or maximum change in deflection is not a number after iteration {} "
                  "for pushover analysis.\n\n"
                  "The pushover analysis step is {}\n", ""},
    Message_Entry{Iteration_Message::Pushover_Iterations_Limit,
                  "\n\n\n**** Runtime Error No. 48 ****\n\n"
                  "The limit on iterations has been reached in computing pile pushover analysis. \n"
                  "Please increase the maximum number of iterations to 1000 in the Program Options \n"
                  "and Settings and repeat the analysis.\n", ""},
    Message_Entry{Iteration_Message::Pushover_Iterations_1000,
                  "\n\n\n**** Runtime Error No. 48 ****\n\n"
                  "The limit of 1000 iterations has been reached. Please increase the convergence\n"
                  "tolerance in the Program Options and Settings and repeat the analysis.\n", ""},
    Message_Entry{Iteration_Message::Pushover_Beyond_Buckling,
                  "\n\n**** Runtime Error No. 57 ****\n\n"
                  "Problem:  The axial thrust of push-over step {}, {} {}, is beyond the buckling load\n"
                  "          of the pile: the step has no stable equilibrium.\n"
                  "Solution: Check the axial thrust of the PILE PUSHOVER ANALYSIS DATA.\n", ""},
    Message_Entry{Iteration_Message::Kmatrix_No_Displacement,
                  "\n\n**** Runtime Error No. 58 ****\n\n"
                  "Problem:  Pile-head stiffness step {} gives no pile-head {}: the stiffness,\n"
                  "          a reaction divided by it, has no value.\n"
                  "Solution: Check the pile-head loads of load case 1, which the steps are scaled to.\n"
                  "          A method or point distribution of the FOUNDATION STIFFNESS that defines\n"
                  "          no steps runs step k on load case k: each step needs a load case that\n"
                  "          moves the pile head.\n", ""},
    Message_Entry{Iteration_Message::Kmatrix_Iterations_Limit,
                  "\n\n\nA computational error occurred when computing the pile-head stiffness matrix\n\n"
                  "Loading step = {}\n"
                  "Iteration Count = {}\n\n"
                  "The analysis has reached the iterations limit. Please increase the maximum iterations "
                  "allowed and repeat the analysis.\n", ""},
    Message_Entry{Iteration_Message::Kmatrix_Step_Excess,
                  "\n\n\nA computational error occurred when computing the pile-head stiffness matrix\n\n"
                  "Loading step = {}\n"
                  "Iteration Count = {}\n\n"
                  "Shear Force = {}\n"
                  "Moment      = {}\n", ""},
    Message_Entry{Iteration_Message::Kmatrix_Not_A_Number,
                  "**** Runtime Error No. 28 has occured when computing pile-head stiffness matrix ****\n\n"
                  "Either top deflection or maximum change in deflection is not a number \n"
                  "after iteration {} in the pile-head stiffness computation.\n", ""},
    Message_Entry{Iteration_Message::Kmatrix_Beyond_Buckling,
                  "\n\n**** Runtime Error No. 57 ****\n\n"
                  "Problem:  The axial thrust of pile-head stiffness step {}, {} {}, is beyond the buckling load\n"
                  "          of the pile: the step has no stable equilibrium.\n"
                  "Solution: Check the axial load of load case 1, which every stiffness step carries.\n", ""},
    Message_Entry{Iteration_Message::No_Buckling_Trial,
                  "\n\n**** Runtime Error No. 47 ****\n\n"
                  "Problem: No computations for pile buckling were successful.\n"
                  "         This may be due to either no pile-head loading being specified or \n"
                  "         by specification of pile-head loading that is too high to obtain \n"
                  "         a solution.\n"
                  "Solution: Please revise the input data for control of pile buckling analyses.\n", ""},
    Message_Entry{Iteration_Message::Excess_Deflection_Report,
                  "\n\n**** Runtime Error No. 9 ****\n\n"
                  "An error in the analysis was detected by the program. \n\n"
                  "Problem:  The computed deflection is larger than the specified excess deflection limit.\n\n"
                  "          The computed deflection of the pile head is {} {}\n"
                  "          The specified excess deflection limit is    {} {}\n"
                  "          This error may be due to overloading the pile or bad input data.\n\n"
                  "Solution: Please check input values for pile loading and soil properties for accuracy \n"
                  "          and/or increase the diameter and/or length of the pile if necessary.\n", ""},
    Message_Entry{Iteration_Message::Imposed_Deflection_Beyond_Limit,
                  "\n\n**** Runtime Error No. 9 ****\n\n"
                  "An error in the analysis was detected by the program. \n\n"
                  "Problem:  The pile-head deflection given for load case {} is larger than the specified\n"
                  "          excess deflection limit.\n"
                  "          The given deflection of the pile head is {} {}\n"
                  "          The specified excess deflection limit is {} {}\n\n"
                  "Solution: Please check the pile-head deflection of the load case, or increase the\n"
                  "          maximum allowable deflection if so large a deflection is intended.\n", ""},
    Message_Entry{Iteration_Message::Excess_Deflection_Messages,
                  "\n\n**** Runtime Error No. 9 ****\n\n"
                  "An error in the analysis was detected by the program. \n\n"
                  "Problem:  The computed deflection is larger than the specified excess deflection limit.\n"
                  "          The computed deflection of the pile head is {} {}\n"
                  "          The specified excess deflection limit is    {} {}\n\n"
                  "          This error may be due to overloading the pile or bad input data.\n\n"
                  "Solution: Please check input values for pile loading and soil properties for accuracy \n"
                  "          and/or increase the diameter and/or length of the pile if necessary.\n\n", ""},
    Message_Entry{Iteration_Message::No_Convergence,
                  "\n\n------------------------------------\n"
                  "  ****  Runtime Error No. 10  ****  \n"
                  "------------------------------------\n\n"
                  "The analysis failed to converge within the limit of {} iterations.\n\n"
                  "Maximum change in nodal deflections                      = {} {}\n\n"
                  "Maximum change in nodal deflections from prior iteration = {} {}\n\n"
                  "Minimum change in nodal deflections in all interations   = {} {}\n\n"
                  "Specified convergence tolerance on nodal deflections     = {} {}\n\n\n"
                  "-----------------------------------------------------------------------------\n"
                  "         Analysis of Convergence Performance and Recommendations for         \n"
                  "         Modification of Iterations Limit and Convergence Tolerance          \n"
                  "-----------------------------------------------------------------------------\n\n"
                  "The following recommendations are made on the basis of an analysis of \n"
                  "convergence performance for the last analysis. \n", ""},
    Message_Entry{Iteration_Message::Estimate_Not_Computable,
                  "The estimated number of iterations needed to obtain a solution cannot be computed.\n"
                  "for the current convergence limit values.\n", ""},
    Message_Entry{Iteration_Message::Tolerance_Advice_US,
                  "The current value for convergence tolerance is less than the recommended upper limit of \n"
                  "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value \n"
                  "greater than {} {}.\n\n"
                  "It is recommended that the convergence tolerance not be raised above 0.0001 inches.\n", ""},
    Message_Entry{Iteration_Message::Tolerance_Advice_SI_Estimate,
                  "The current value for convergence tolerance is less than the recommended upper limit of \n"
                  "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value \n"
                  "greater than {} {}.\n\n"
                  "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.\n", ""},
    Message_Entry{Iteration_Message::Estimate,
                  "The estimated number of iterations needed to obtain a solution for the current convergence \n"
                  "tolerance value is {} iterations.\n", ""},
    Message_Entry{Iteration_Message::Raise_Iterations,
                  "A solution may be possible by increasing the maximum number of iterations to above this value.",
                  ""},
    Message_Entry{Iteration_Message::Estimate_Above_1000_US,
                  "The estimated number of iterations required to obtain a solution is greater than 1000, so a \n"
                  "solution can only be obtained if the convergence tolerance is increased in value.\n", ""},
    Message_Entry{Iteration_Message::Estimate_Above_1000_SI,
                  "The estimated number of iterations required to obtain a solution is greater than 1,000, so a \n"
                  "solution can only be obtained if the convergence tolerance is increased in value.\n", ""},
    Message_Entry{Iteration_Message::Tolerance_Advice_SI,
                  "The current value for convergence tolerance is less than the recommended upper limit of \n"
                  "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value \n"
                  "greater than {} {}.\n\n"
                  "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.\n", ""},
    Message_Entry{Iteration_Message::Raise_Limit_To_1000,
                  "The analysis of convergence performance found that it is not likely that a \n"
                  "solution can be obtained by changing the solution criteria for this problem. \n"
                  "However, the maximum number of iterations is less than 1000, so a solution \n"
                  "may be obtained by raising the maximum number of iterations to 1000.\n", ""},
    Message_Entry{Iteration_Message::Capacity_Exceeded,
                  "The analysis of convergence performance found that it is not possible to obtain a \n"
                  "solution by changing the solution criteria for this problem. This indicates that  \n"
                  "the pile is loaded above its structural and/or geotechnical capacity.", ""},
    Message_Entry{Iteration_Message::NaN_Top_Deflection,
                  "**** Runtime Error No. 28 has occured when computing top deflection ****\n\n"
                  "Top deflection is Not-A-Number after iteration {}", ""},
    Message_Entry{Iteration_Message::NaN_Change_Of_Deflection,
                  "**** Runtime Error No. 28 has occured when computing change in deflections ****\n\n"
                  "Maximum change in deflection is Not-A-Number after iteration {}", ""},
    Message_Entry{Iteration_Message::NaN_Node_Values,
                  "**** Runtime Error No. 28 has occured when computing soil moduli, bending stiffness or "
                  "deflections ****\n\n"
                  "A soil modulus, bending stiffness or deflection is Not-A-Number in iteration {}", ""},
};
}  // namespace

// Gives read-only access to the rows without copying them. Rows is a namespace-scope constexpr
// array with static storage, so the returned span stays valid for the whole run. Its size is
// always 27, and callers see the rows in the order written above, not in key order.
std::span<const Message_Entry> fn_Iteration_Messages() { return Rows; }
