// Messages of the keyword reader of the input data file, the options and the
// small sections.
#include "base/messages/input_reader_messages.h"
#include "base/messages/message_table.h"

#include <array>

namespace {
using namespace Input_Message;

// These are the rows of the input-reader messages, grouped by the comments below in the order the
// reader meets them. Most count checks take the count and then the input line number.
// Section_Before_Options takes the section name, the line, then the name again. Option_Not_Given
// takes the option, the line and the option once more. LRFD_Point_Out_Of_Order takes the load, the
// given point and the expected point. Rows with a fixed limit written in the text, such as the
// increment and iteration bounds, carry that limit in the text itself and take no argument for it.
constexpr std::array Rows = {
    // Value and keyword lines.
    Message_Entry{Bad_Value,
                  "\n\n**** Input Data Error No. 90 ****\n\n"
                  "Problem:  A value on line {} of the input data file cannot be read as {}.\n"
                  "          The line reads:\n"
                  "{}\n"
                  "Solution: Correct the value in the input data file.\n", ""},
    Message_Entry{Early_End_Of_File,
                  "\n\n**** Input Data Error No. 91 ****\n\n"
                  "Problem:  The input data file ended after line {} before all values of\n"
                  "          the section being read were given.\n"
                  "Solution: Complete the section in the input data file.\n", ""},
    Message_Entry{No_End_Line,
                  "\n\n**** Input Data Error No. 91 ****\n\n"
                  "Problem:  The input data file ended after line {} without the line END.\n"
                  "Solution: Complete the input data file and end it with the line END.\n", ""},
    Message_Entry{No_End_Options_Line,
                  "\n\n**** Input Data Error No. 91 ****\n\n"
                  "Problem:  The input data file ended after line {} inside the OPTIONS section,\n"
                  "          without the line END OPTIONS.\n"
                  "Solution: End the OPTIONS section with the line END OPTIONS.\n", ""},
    Message_Entry{Unrecognized_Line,
                  "\n\n***** Input Error No. 99 *****\n\n"
                  "The following line is unrecognized or is out-of-order\n\n"
                  "{}\n\n", ""},

    // Keyword loop and order of the sections.
    Message_Entry{Section_Before_Options,
                  "\n\n**** Input Data Error No. 80 ****\n\n"
                  "Problem:  The section {} on line {} stands before the OPTIONS section;\n"
                  "          its reading depends on the unit system and the options.\n"
                  "Solution: Move the OPTIONS section ahead of the section {}.\n", ""},
    Message_Entry{Options_After_Sections,
                  "\n\n**** Input Data Error No. 80 ****\n\n"
                  "Problem:  The OPTIONS section on line {} changes the unit system after\n"
                  "          sections were read in the units of an earlier OPTIONS section.\n"
                  "Solution: Give the unit system once, in the OPTIONS section ahead of those sections.\n", ""},
    Message_Entry{Load_Type_Unknown,
                  "\n\n**** Input Data Error No. 82 ****\n\n"
                  "Problem:  Load case {} on line {} has the pile-head condition type {}.\n"
                  "          The type must be 1 (shear and moment), 2 (shear and slope), 3 (shear and\n"
                  "          rotational restraint), 4 (deflection and moment) or 5 (deflection and slope).\n"
                  "Solution: Correct the load type of the case.\n", ""},
    Message_Entry{No_Thrust_For_EI_Only,
                  "\n\n**** Input Data Error No. 87 ****\n\n"
                  "Problem:  The bending stiffness of the sections is to be computed (ComputeEIOnly YES),\n"
                  "          but the input data file gives no axial thrust force.\n"
                  "Solution: Add the section AXIAL THRUST LOADS with at least one axial thrust.\n", ""},
    Message_Entry{No_LRFD_Thrust_For_EI_Only,
                  "\n\n**** Input Data Error No. 87 ****\n\n"
                  "Problem:  The bending stiffness of the sections is to be computed (ComputeEIOnly YES)\n"
                  "          at the factored axial thrusts of the LRFD load combinations (UseLRFD YES),\n"
                  "          but the input data file gives no LRFD load combination.\n"
                  "Solution: Add the section LRFD FACTORS AND CASES with at least one load combination.\n", ""},
    Message_Entry{Units_Not_Given,
                  "\n\n**** Input Data Error No. 78 ****\n\n"
                  "Problem:  The OPTIONS section ending on line {} gives no unit system.\n"
                  "Solution: Add the line Units USCS (US customary units) or Units SI to the\n"
                  "          OPTIONS section.\n", ""},
    Message_Entry{No_Options_Section,
                  "\n\n**** Input Data Error No. 78 ****\n\n"
                  "Problem:  The input data file reached END on line {} without an OPTIONS section,\n"
                  "          so it gives no unit system and no analysis options.\n"
                  "Solution: Add an OPTIONS section ahead of the other sections.\n", ""},
    Message_Entry{Option_Not_Given,
                  "\n\n**** Input Data Error No. 79 ****\n\n"
                  "Problem:  The option {} is not given in the OPTIONS section ending on line {};\n"
                  "          an analysis of pile-head load cases needs it.\n"
                  "Solution: Add the line {} and its value line to the OPTIONS section.\n", ""},

    // OPTIONS section.
    Message_Entry{Too_Few_Increments,
                  "**** Input Data Error No. 55 ****\n\n"
                  "Problem:  The number of pile increments is less than 40.\n\n"
                  "Solution: Increase the number of pile increments to more than 40, preferably more than 100 "
                  "increments.", ""},
    Message_Entry{Too_Many_Increments,
                  "**** Input Data Error No. 56 ****\n\n"
                  "Problem:  The number of pile increments is more than 500.\n\n"
                  "Solution: Limit the number of pile increments to 500 or less.", ""},
    Message_Entry{Iterations_Below_Limit,
                  "***** Input Data Error No. 81 *****\n\n"
                  "Problem: Input value for iterations limit = {} and is less than 30 iteractions\n"
                  "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n", ""},
    Message_Entry{Iterations_Above_Limit,
                  "***** Input Data Error No. 81 *****\n\n"
                  "Problem: Input value for iterations limit = {} and is more than 1,000 iteractions\n"
                  "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n", ""},
    Message_Entry{Deflection_Limit_Not_Positive,
                  "\n**** Input Data Error No. 75 ****\n\n"
                  "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.\n"
                  "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.\n",
                  ""},
    Message_Entry{Tolerance_Too_Small_US,
                  "\n**** Input Data Error No. 65 ****\n\n"
                  "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"
                  "The recommended value for convergence tolerance is 0.00001 inches.\n", ""},
    Message_Entry{Tolerance_Too_Large_US,
                  "\n**** Input Data Error No. 66 ****\n\n"
                  "Input value for convergence tolerance is too large (more than 0.1 inches). \n"
                  "The recommended value for convergence tolerance is 0.00001 inches.\n", ""},
    Message_Entry{Tolerance_Too_Small_SI,
                  "\n**** Input Data Error No. 67 ****\n\n"
                  "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \n"
                  "The recommended value for convergence tolerance is 2.54E-7 meters.\n", ""},
    Message_Entry{Tolerance_Too_Large_SI,
                  "\n**** Input Data Error No. 68 ****\n\n"
                  "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"
                  "The recommended value for convergence tolerance is 2.54E-7 meters.\n", ""},
    Message_Entry{Interaction_Code_Unknown, "INPUT ERROR - Unrecognized command for interaction code option", ""},

    // Sections read by the keyword loop.
    Message_Entry{Load_Case_Count,
                  "\n\n**** Input Data Error No. 57 ****\n\n"
                  "Problem:  The LOADING section gives {} load cases on line {}.\n"
                  "          The number of load cases must lie between 0 and 100.\n"
                  "Solution: Correct the number of load cases; divide more than 100 cases among\n"
                  "          several input data files.\n", ""},
    Message_Entry{Dist_Load_Point_Count,
                  "\n\n**** Input Data Error No. 58 ****\n\n"
                  "Problem:  The distributed-load profile {} is given {} points on line {}.\n"
                  "          A profile holds 0 to 50 points.\n"
                  "Solution: Correct the number of points; describe the profile with 50 points or fewer.\n", ""},
    Message_Entry{Soil_Movement_Point_Count,
                  "**** Input Data Error No. 53 ****\n\n"
                  "Number of lines specified for soil movement data = {}\n"
                  "The number of lines of soil movement data cannot be less than 2 or exceed 100.\n", ""},
    Message_Entry{PY_Output_Depth_Count,
                  "\n\n**** Input Data Error No. 59 ****\n\n"
                  "Problem:  The number of depths of printed p-y curves is {} on line {}.\n"
                  "          It must lie between 0 and 100.\n"
                  "Solution: Correct the number of depths; print p-y curves at 100 depths or fewer.\n", ""},
    Message_Entry{Pushover_Point_Count,
                  "\n\n**** Input Data Error No. 64 ****\n\n"
                  "Problem:  The number of push-over deflections is {} on line {}.\n"
                  "          A user list holds at most 200 deflections.\n"
                  "Solution: Correct the number of push-over deflections.\n", ""},
    Message_Entry{Kmatrix_Points_Advised,
                  "**** INPUT ERROR ****\n\n"
                  "Problem:  The number of point for K matrix  = {} and exceeds the maximum of 101", ""},
    Message_Entry{Pushover_Points_Advised,
                  "**** INPUT ERROR ****\n\n"
                  "Problem:  The number of pushover steps = {} and exceeds the maximum of 101", ""},
    Message_Entry{Buckling_Loads_Advised,
                  "**** INPUT ERROR ****\n\n"
                  "Problem:  The number of pile buckling steps = {} and exceeds the maximum of 101", ""},
    Message_Entry{Buckling_Trial_Count,
                  "\n\n**** Input Data Error No. 44 ****\n\n"
                  "Problem:  The pile buckling analysis asks for {} axial loads.\n"
                  "          The results of the pile buckling analysis hold at most 101 trials.\n"
                  "Solution: Correct the number of axial loads of the PILE BUCKLING ANALYSIS DATA.\n", ""},
    Message_Entry{Buckling_Single_Load,
                  "\n\n**** Input Data Error No. 44 ****\n\n"
                  "Problem:  The pile buckling analysis asks for 1 axial load.\n"
                  "          The thrust rises in equal steps from zero to the maximum compression\n"
                  "          load: a single load has no step. At least two axial loads are needed.\n"
                  "Solution: Correct the number of axial loads of the PILE BUCKLING ANALYSIS DATA.\n", ""},
    Message_Entry{Kmatrix_Point_Count,
                  "\n\n**** Input Data Error No. 44 ****\n\n"
                  "Problem:  The FOUNDATION STIFFNESS asks for {} stiffness points.\n"
                  "          Each point takes two analyses, one with zero rotation and one with\n"
                  "          zero deflection: the number of points must not exceed 101.\n"
                  "Solution: Correct the number of stiffness points.\n", ""},
    Message_Entry{Kmatrix_Zero_Maximum,
                  "\n\n**** Input Data Error No. 44 ****\n\n"
                  "Problem:  The maximum pile-head deflection or rotation of the FOUNDATION STIFFNESS\n"
                  "          is zero: a stiffness is a reaction divided by a displacement that is not zero.\n"
                  "Solution: Give a maximum pile-head deflection and rotation other than zero.\n", ""},
    Message_Entry{Kmatrix_Zero_Case_1,
                  "\n\n**** Input Data Error No. 44 ****\n\n"
                  "Problem:  The FOUNDATION STIFFNESS scales its steps to the pile-head deflection and\n"
                  "          rotation of load case 1, and load case 1 has no result or a zero deflection\n"
                  "          or rotation: a stiffness is a reaction divided by a displacement that is not zero.\n"
                  "Solution: Use computation method 0 or 2, or a load case 1 that moves the pile head.\n", ""},
    Message_Entry{Pushover_Step_Count,
                  "\n\n**** Input Data Error No. 44 ****\n\n"
                  "Problem:  The PILE PUSHOVER ANALYSIS DATA asks for {} push-over deflections.\n"
                  "          The number of deflections must not exceed 101.\n"
                  "Solution: Correct the number of push-over deflections.\n", ""},

    // Small sections.
    Message_Entry{Axial_Thrust_Count,
                  "\n\n**** Input Data Error No. 77 ****\n\n"
                  "Problem:  The AXIAL THRUST LOADS section gives {} axial thrusts on line {}.\n"
                  "          The number of axial thrusts must lie between 0 and 100.\n"
                  "Solution: Correct the number of axial thrusts; give 100 thrusts or fewer.\n", ""},
    Message_Entry{Tip_Shear_Point_Count,
                  "\n\n**** Input Data Error No. 74 ****\n\n"
                  "Problem:  The TIP SHEAR section gives {} points of the tip shear curve on line {}.\n"
                  "          The curve holds 0 to 50 points.\n"
                  "Solution: Correct the number of points; describe the curve with 50 points or fewer.\n", ""},
    Message_Entry{PY_Modifier_Point_Count,
                  "\n\n**** Input Data Error No. 69 ****\n\n"
                  "Problem:  The GROUP EFFECT FACTORS section gives {} points of p- and y-multipliers\n"
                  "          on line {}. The profile holds 0 to 80 points.\n"
                  "Solution: Correct the number of points; describe the multipliers with 80 points or fewer.\n",
                  ""},
    Message_Entry{LRFD_Load_Count,
                  "\n\n***** Input Data Error No. 98 *****\n\n"
                  "Number of LRFD loads specified is {}\n"
                  "This is outside of the valid range to 1 to 100\n\n", ""},
    Message_Entry{LRFD_Load_Out_Of_Order,
                  "\n\n***** Input Data Error No. 97 *****\n\n"
                  "Input appears to be out-of-order for LRFD loading\n\n"
                  "Input load number is {} and the expected load number is {}\n\n", ""},
    Message_Entry{LRFD_Point_Out_Of_Order,
                  "\n\n***** Input Data Error No. 96 *****\n\n"
                  "Input appears to be out-of-order for LRFD distributed load {}\n\n"
                  "Input distributed load point is {} and the expected point number is {}\n\n", ""},
    Message_Entry{LRFD_Point_Count,
                  "\n\n***** Input Data Error No. 95 *****\n\n"
                  "Number of distributed load points for LRFD load number {} is outside of the valid range of 0 "
                  "or 2 to 50.\n\n"
                  "The input number of distributed load points is {}\n\n", ""},
    Message_Entry{LRFD_Combination_Count,
                  "\n\n***** Input Data Error No. 94 *****\n\n"
                  "Number of LRFD load combinations outside of the valid range of 1 to 100.\n\n"
                  "Number of LRFD load combinations input is {}\n\n", ""},
    Message_Entry{LRFD_Factors_All_Zero,
                  "\n\n***** Input Data Error No. 72 *****\n\n"
                  "All input load factors for LRFD analysis are zero.\n\n"
                  "The number of the LRFD load combination in error is {}\n\n", ""},
};
}  // namespace

// This returns the reader's table as a read-only span over the static array, with no copy made.
// The span stays valid after the call because the array lives for the whole run.
std::span<const Message_Entry> fn_Input_Reader_Messages() { return Rows; }
