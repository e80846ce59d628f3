// Messages of the soil properties, the p-y curves and the layering correction.
#include "base/messages/message_table.h"
#include "base/messages/py_messages.h"
#include "base/run_errors.h"

#include <array>

namespace {
using namespace PY_Message;

// Five rows carry an SI text: the four friction-angle and unit-weight depth rows, where feet and
// ft become meters and m, and the cemented-silt report block. Every other row that shows a unit
// takes it through a "{}" value, as in "{} {}", so one text serves both unit systems. Rows ending
// without '\n', such as Interface_Not_Covered and Rock_Interface_Not_Covered, lack the closing
// empty line Write_Message gives the others. In Weak_Rock_k_rm_Out_Of_Range_Report, a value
// holding '\n' is split into several lines, since substitution comes before splitting.
constexpr std::array Rows = {
    // Strength of soil at a depth.
    Message_Entry{Depth_Below_Strength_Data,
                  "**** Input Data Error No. 5 ****\n\n"
                  "An error was detected that is related to an incompatibility between \n"
                  "the input data defining pile embedment depth and values of shear \n"
                  "strength of soil versus depth.\n\n"
                  "Problem:  The value for a pile station depth is {} {}\n"
                  "          This depth is below the deepest extent of the input curve for \n"
                  "          shear strength of soil versus depth at {} {}\n\n"
                  "Solution: Please revise the input data by either extending the \n"
                  "          maximum depth for shear strength of soil or shorten the \n"
                  "          pile to be entirely within the defined soil layers.\n",
                  ""},
    Message_Entry{Strength_Layer_Without_Thickness,
                  "**** Input Data Error No. 60 ****\n\n"
                  "An error was found in the strength of soil input data when interpolating \n"
                  "to obtain values of cohesion or uniaxial compressive strength.\n\n"
                  "Problem:  The depth increment between the upper and lower soil depths in a \n"
                  "          layer is zero. The depth of computation is {} {}\n\n"
                  "Solution: Examine the program output file to find the depth in question\n"
                  "          and correct the soil layer depth values. \n",
                  ""},
    Message_Entry{Interface_Not_Covered,
                  "\n\n ***** Runtime Error No. 30 *****\n\n"
                  " Error in fn_c, please report by email to ketra-support@example.org\n\n"
                  " X value for f(c) = {}\n"
                  " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)\n"
                  " Soil type above        = {}\n"
                  " Soil type below        = {}\n"
                  " cohesionless           = 2\n"
                  " cohesive               = 1\n"
                  " JBOT index             = {} = index number of strength value below depth in question\n"
                  " At tip condition       = {}, T = true, F = false\n"
                  " i_SoilLayer_py_Type(JBOT/2)          = {}\n"
                  " i_SoilLayer_py_Type(JBOT/2+1)        = {}",
                  ""},
    Message_Entry{Interface_Not_Located,
                  "\n\n Internal error in function C (undrained shear strength)\n"
                  " The layer interface cannot be located\n"
                  " Please contact Dovrel for support\n\n"
                  " Elevation             = {}\n"
                  " b_AtInterface         = {}\n"
                  " b_InMiddle            = {}\n"
                  " b_AtTip               = {}\n"
                  " b_AtNode              = {}\n"
                  " Layer index above     = {}\n"
                  " Layer index below     = {}\n"
                  " DABS(X-XLayerBottom(KTOP))    = {}\n"
                  " DABS(X-XLayerTop(KBOT))    = {}",
                  ""},

    // Compressive strength of rock at a depth.
    Message_Entry{Depth_Below_Rock_Data_Report,
                  "**** Input Data Error No. 5 ****\n\n"
                  "An error was detected that is related to an incompatibility between \n"
                  "the input data defining pile embedment depth and values of uniaxial \n"
                  "compressive strength of rock versus depth.\n\n"
                  "Problem:  The value for a pile station depth is {} {}\n"
                  "This depth is below the deepest extent of the input curve for \n"
                  "uniaxial compressive strength versus depth at {} {}\n\n"
                  "Solution:  Please revise the input data by either extending the \n"
                  "maximum depth for uniaxial compressive strength or shorten the \n"
                  "pile to be entirely within the defined soil layers.\n",
                  ""},
    Message_Entry{Depth_Below_Rock_Data_Message,
                  "**** Input Data Error No. 5 ****\n\n"
                  "An error was detected that is related to an incompatibility \n"
                  "between the input data defining pile embedment depth and rock \n"
                  "uniaxial compressive strength values versus depth.\n\n"
                  "Problem:  The value for a pile station depth is {} {}\n"
                  "This depth is below the deepest extent of the input curve for \n"
                  "uniaxial compressive strength versus depth at {} {}\n\n"
                  "Solution:  Please revise the input data by either extending \n"
                  "the maximum depth for uniaxial compressive strength or shorten the \n"
                  "pile to be entirely within the defined soil layers.\n",
                  ""},
    Message_Entry{Rock_Layer_Without_Thickness,
                  "**** Input Data Error No. 60 ****\n\n"
                  "An error was found in the strength of soil input data when interpolating \n"
                  "to obtain values of cohesion or uniaxial compressive strength.\n\n"
                  "Problem:  The depth increment between the upper and lower soil depths in a \n"
                  "layer is zero. The depth of computation is {}\n\n"
                  "Solution:  Examine the program output file to find the depth in question\n"
                  "and correct the soil layer depth values. \n",
                  ""},
    Message_Entry{Rock_Interface_Not_Covered,
                  "\n\n ***** Runtime Error No. 30 *****\n\n"
                  " Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to "
                  "ketra-support@example.org\n\n"
                  " X value for f(qu) = {}\n"
                  " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)\n"
                  " Soil type above        = {}\n"
                  " Soil type below        = {}\n"
                  " cohesionless           = 2\n"
                  " cohesive               = 1\n"
                  " JBOT index             = {} = index number of strength value below depth in question\n"
                  " At tip condition       = {}, T = true, F = false\n"
                  " i_SoilLayer_py_Type(JBOT/2)          = {}\n"
                  " i_SoilLayer_py_Type(JBOT/2+1)        = {}",
                  ""},
    Message_Entry{Rock_Interface_Not_Located,
                  "\n\n Internal error in function C (undrained shear strength)\n"
                  " The layer interface cannot be located\n"
                  " Please contact Dovrel for support\n\n"
                  " Elevation             = {}\n"
                  " b_XElevAtLayerInterface         = {}\n"
                  " b_XElevInPileMiddle            = {}\n"
                  " b_XElevAtPileTip               = {}\n"
                  " b_AtNode              = {}\n"
                  " Layer index above     = {}\n"
                  " Layer index below     = {}\n"
                  " DABS(X-XLayerBottom(KTOP))    = {}\n"
                  " DABS(X-XLayerTop(KBOT))    = {}",
                  ""},

    // Other properties at a depth.
    Message_Entry{Depth_Below_Friction_Data_Report,
                  "\n**** Input Data Error No. 4 ****\n\n"
                  "An error was detected that is related to an incompatibility                 \n"
                  "between the input data defining the embedment of the pile and\n"
                  "the maximum depth of the soil shear strength data.\n\n"
                  "Problem:  The value for a pile station depth is {} feet.\n"
                  "This depth is below the deepest extent of the input data for\n"
                  "soil friction angle versus depth.\n\n"
                  "Solution:  Please revise the input data by either extending \n"
                  "the maximum depth for soil friction angle or shorten the \n"
                  "pile to correct this problem.\n",
                  "\n**** Input Data Error No. 4 ****\n\n"
                  "An error was detected that is related to an incompatibility                 \n"
                  "between the input data defining the embedment of the pile and\n"
                  "the maximum depth of the soil shear strength data.\n\n"
                  "Problem:  The value for a pile station depth is {} meters.\n"
                  "This depth is below the deepest extent of the input data for\n"
                  "soil friction angle versus depth.\n\n"
                  "Solution:  Please revise the input data by either extending \n"
                  "the maximum depth for soil friction angle or shorten the \n"
                  "pile to correct this problem.\n"},
    Message_Entry{Depth_Below_Friction_Data_Message,
                  "\n**** Input Data Error No. 4 ****\n\n"
                  "An error was detected that is related to an incompatibility\n"
                  "between the input data defining the embedment of the pile and\n"
                  "the maximum depth of the soil shear strength data.\n\n"
                  "Problem:  The value for a pile station depth is {} feet\n"
                  "This depth is below the deepest extent of the input data for\n"
                  "soil friction angle versus depth.\n\n"
                  "Solution:  Please revise the input data by either extending \n"
                  "the maximum depth for soil friction angle or shorten the \n"
                  "pile to correct this problem.\n",
                  "\n**** Input Data Error No. 4 ****\n\n"
                  "An error was detected that is related to an incompatibility\n"
                  "between the input data defining the embedment of the pile and\n"
                  "the maximum depth of the soil shear strength data.\n\n"
                  "Problem:  The value for a pile station depth is {} meters\n"
                  "This depth is below the deepest extent of the input data for\n"
                  "soil friction angle versus depth.\n\n"
                  "Solution:  Please revise the input data by either extending \n"
                  "the maximum depth for soil friction angle or shorten the \n"
                  "pile to correct this problem.\n"},
    Message_Entry{Depth_Below_Cohesion_Data,
                  "**** Input Data Error No. 3 ****\n\n"
                  "An error was detected that is related to an incompatibility\n"
                  "between the input data defining the embedment of the pile and\n"
                  "the maximum depth of the soil shear strength data.\n\n"
                  "Problem:  The value for a pile station depth is {}\n"
                  "          This depth is {} below the deepest extent of the \n"
                  "          input data for soil shear strength versus depth.\n\n"
                  "Solution: Please revise the input data by either extending the maximum\n"
                  "          depth for soil shear strength or shorten the pile to correct\n"
                  "          this problem.\n",
                  ""},
    Message_Entry{Depth_Below_Unit_Weight_Message,
                  "\n**** Input Data Error No. 15 ****\n\n"
                  "An error was encountered due to an incompatibility between the data \n"
                  "defining pile penetration depth and effective unit weights versus depth. \n\n"
                  "Problem:  The value for a pile nodal depth is {} feet.\n"
                  "          This depth is below the deepest extent of the input data for\n"
                  "          effective unit weight versus depth.\n\n"
                  "Solution: Please revise the input data by either extending the maximum\n"
                  "          depth for effective unit weight or shorten the length of pile\n"
                  "          to be within the range of defined soil layers.\n",
                  "\n**** Input Data Error No. 15 ****\n\n"
                  "An error was encountered due to an incompatibility between the data \n"
                  "defining pile penetration depth and effective unit weights versus depth. \n\n"
                  "Problem:  The value for a pile nodal depth is {} meters. \n"
                  "          This depth is below the deepest extent of the input data for\n"
                  "          effective unit weight versus depth.\n\n"
                  "Solution: Please revise the input data by either extending the maximum\n"
                  "          depth for effective unit weight or shorten the length of pile\n"
                  "          to be within the range of defined soil layers.\n"},
    Message_Entry{Depth_Below_Unit_Weight_Report,
                  "\n**** Input Data Error No. 15 ****\n\n"
                  "An error was encountered due to an incompatibility between the data \n"
                  "defining pile penetration depth and effective unit weights versus depth. \n\n"
                  "Problem:  The value for a pile nodal depth is {} ft\n"
                  "          The pile penetration depth is below the deepest extent of the input \n"
                  "          data for effective unit weight versus depth.\n\n"
                  "Solution: Please revise the input data by either extending the maximum\n"
                  "          depth for effective unit weight or shorten the length of pile\n"
                  "          to be within the range of defined soil layers.\n",
                  "\n**** Input Data Error No. 15 ****\n\n"
                  "An error was encountered due to an incompatibility between the data \n"
                  "defining pile penetration depth and effective unit weights versus depth. \n\n"
                  "Problem:  The value for a pile nodal depth is {} m \n"
                  "          The pile penetration depth is below the deepest extent of the input \n"
                  "          data for effective unit weight versus depth.\n\n"
                  "Solution: Please revise the input data by either extending the maximum\n"
                  "          depth for effective unit weight or shorten the length of pile\n"
                  "          to be within the range of defined soil layers.\n"},
    Message_Entry{Default_k_In_Generic_Units,
                  "\n\n**** Runtime Error No. 13 ****\n\n"
                  "Problem:  Generic units have been selected for use in computations in      \n"
                  "combination with default values of k for a layer classified as API sand    \n"
                  "criteria. This combination of data cannot be used because Ketra cannot     \n"
                  "compute default values of subgrade modulus in generic units.               \n\n"
                  "Solution:  You must select either US customary for SI units for the        \n"
                  "units of computation to use a default value for subgrade subgrade modulus  \n"
                  "for the API sand criteria or enter an appropriate proper value by entering \n"
                  "a non-zero for k.",
                  ""},

    // Layering correction.
    Message_Entry{F1_Negative_Step,
                  "An error has occurred in the computation of F1 DeltaX in the layering computations", ""},
    Message_Entry{F1_Soft_Clay_Depth,
                  "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1", ""},
    Message_Entry{F1_Point_Below_Tip, "Xpnt falls below the pile tip for point {} at {} {}", ""},
    Message_Entry{Equivalent_Depth_Not_Found,
                  "\n\n**** Runtime Error No. 55 ****\n\n"
                  "The layering correction found no equivalent depth for soil layer {} (soil model {}).\n\n"
                  "Problem:  A deposit of the soil of this layer, with the properties at the top of\n"
                  "          the layer, does not build up the lateral resistance of the layers above\n"
                  "          it within a depth of {} {} below the ground surface.\n"
                  "          At the top of the layer the strength is {} {}, the friction angle\n"
                  "          {} degrees and the mean effective unit weight {} {}.\n\n"
                  "Solution: Check the strength, friction angle and effective unit weight at the\n"
                  "          top of layer {}; its p-y model needs values greater than zero there.\n",
                  ""},
    Message_Entry{Equivalent_Depth_Not_A_Number,
                  "\n\n**** Runtime Error No. 55 ****\n\n"
                  "The layering correction found no equivalent depth for soil layer {} (soil model {}).\n\n"
                  "Problem:  The lateral resistance of the soil of this layer, with the properties at\n"
                  "          the top of the layer, is not a number.\n\n"
                  "Solution: Check the soil properties and the pile width at the top of layer {}.\n",
                  ""},

    // Soft clay.
    Message_Entry{Soft_Clay_Zero_Cohesion_Message,
                  "**** Input Data Error No. 12 ****\n\n"
                  "An error was detected that is related to an incompatibility between the input \n"
                  "data defining soil layering and soil shear strength values when computing a \n"
                  "p-y curve using the Matlock soft clay criteria.\n\n"
                  "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n\n"
                  "Solution:  Please check the depth values for soil layering and soil shear \n"
                  "strength values and revise the input data.\n",
                  ""},
    Message_Entry{Soft_Clay_Zero_Cohesion_Report,
                  "**** Input Data Error No. 12 ****\n\n"
                  "An error was detected that is related to an incompatibility between the input \n"
                  "data defining soil layering and soil shear strength values when computing a \n"
                  "p-y curve using the soft clay criteria.\n\n"
                  "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n\n"
                  "Solution:  Please check the depth values for soil layering and soil shear \n"
                  "strength values and revise the input data.\n",
                  ""},
    Message_Entry{Soft_Clay_Es_Max_Not_A_Number,
                  "**** Runtime Error No. 33 ****\n\n"
                  "The default value of soil modulus computed in soft clay is not-a-number for node number {}\n\n"
                  "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
                  ""},
    Message_Entry{Soft_Clay_Es_Not_A_Number,
                  "**** Runtime Error No. 34 ****\n\n"
                  "The computed value of soil modulus computed in soft clay is not-a-number for node number {}\n\n"
                  "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
                  ""},
    Message_Entry{Clay_Slope_Too_Steep,
                  "\n\n**** Input Data Error No. 89 ****\n\n"
                  "An error was found in the input data when computing a p-y curve using the \n"
                  "{} criteria for layer {}.\n\n"
                  "Problem:  The effective slope angle (ground slope minus pile batter) is {} degrees\n"
                  "          (ground slope {} degrees, pile batter {} degrees). The sloping-ground\n"
                  "          factor of the clay criteria holds only for effective slope angles of\n"
                  "          less than 45 degrees in magnitude.\n\n"
                  "Solution: Check the ground slope and pile batter angles and revise the input data.\n",
                  ""},

    // Sand.
    Message_Entry{Sand_Zero_Friction,
                  "**** Input Data Error No. 8 ****\n\n"
                  "An error was detected in the input data for friction angle.\n"
                  "Problem:  Zero was input for the friction angle for a sand when computing \n"
                  "          a p-y curve using the Reese et al. criteria.\n\n"
                  "Solution: Check values of soil strength values and revise the input data.\n",
                  ""},
    Message_Entry{Sand_Friction_Out_Of_Range,
                  "\n**** Warning ****\n\n"
                  "An unreasonable value for friction angle was input for a Reese sand layer. \n"
                  "The input value is either smaller than 20 degrees or higher than 48 degrees.\n"
                  "The input data should be checked for correctness.\n\n"
                  "The input value for friction angle was used in computations.\n",
                  ""},
    Message_Entry{Sand_Unstable_Slope,
                  "**** Input Data Error No. 9 ****\n\n"
                  "An error was found in the input data when computing a p-y curve using the \n"
                  "Reese sand criteria for layer {}.\n\n"
                  "Problem:  The angle of the ground slope can not be greater than the \n"
                  "          friction angle of the sand because the slope would be unstable.\n\n"
                  "Solution: Set the value for slope angle to be less than the angle of friction.\n",
                  ""},
    Message_Entry{Sand_Slope_Above_Friction,
                  "In this case, the ground slope angle for layer {} is {} degrees \n"
                  "and is greater than the sand's friction angle of {} degrees. \n\n"
                  "The friction angle of this sand must be higher than the ground slope angle.",
                  ""},
    Message_Entry{Sand_Es_Not_A_Number,
                  "**** Runtime Error No. 31 ****\n\n"
                  "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
                  "node number {}. Depth of node below pile head = {} {}\n\n"
                  "This problem is usually due to a required soil property being left equal to zero \n"
                  "or the combined effect of pile batter and ground slope exceeding the friction \n"
                  "angle of one of the sand layers.\n",
                  ""},
    Message_Entry{Sand_Es_Not_A_Number_Slope,
                  "**** Runtime Error No. 31 ****\n\n"
                  "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
                  "node number {}. Depth of node below pile head = {} {}\n\n"
                  "This problem is usually due to a required soil property being left equal to zero \n"
                  "or the combined effect of pile batter and ground slope exceeding the friction \n"
                  "angle of one of the sand layers.\n\n"
                  "In this case, for layer {} the ground slope angle is {} degrees \n"
                  "and is greater than the friction angle of {} degrees. \n\n"
                  "The friction angle of this soil must be higher than the ground slope angle in order to run.",
                  ""},
    Message_Entry{Sand_Es_Initial_Not_A_Number,
                  "**** Runtime Error No. 32 ****\n\n"
                  "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
                  "node number {}. Nodal depth below pile head = {} {}\n\n"
                  "This problem is usually due to a required soil property being left equal to zero \n"
                  "or the combined effect of pile batter and ground slope exceeding the friction \n"
                  "angle of one of the sand layers.\n",
                  ""},
    Message_Entry{Sand_Es_Initial_Not_A_Number_Slope,
                  "**** Runtime Error No. 32 ****\n\n"
                  "The computed value of soil modulus computed in Reese Sand is not-a-number for \n"
                  "node number {}. Nodal depth below pile head = {} {}\n\n"
                  "This problem is usually due to a required soil property being left equal to zero \n"
                  "or the combined effect of pile batter and ground slope exceeding the friction \n"
                  "angle of one of the sand layers.\n\n"
                  "In this case, for layer {} the ground slope angle is {} degrees \n"
                  "and is greater than the friction angle of {} degrees. \n\n"
                  "The friction angle of this soil must be higher than the ground slope angle in order to run.",
                  ""},

    // API sand.
    Message_Entry{API_Sand_Unstable_Slope,
                  "**** Input Data Error No. 2 ****\n\n"
                  "An error was detected in the input data when computing a p-y curve using the \n"
                  "API criteria for sand for layer {}.\n\n"
                  "Problem:  The combined angles of pile batter and ground slope can not be \n"
                  "          greater than the internal friction angle of the sand.\n\n"
                  "Solution: Set the combined values for pile batter and ground slope angle to \n"
                  "          be less than the angle of friction.\n",
                  ""},
    Message_Entry{API_Sand_Slope_Above_Friction,
                  "In this case, for layer {} the ground slope angle is {} degrees \n"
                  "and is greater than the friction angle of {} degrees. \n\n"
                  "The friction angle of this soil must be higher than the ground slope angle in order to run.",
                  ""},

    // Any model without a test of its own.
    // Soft clay with the layer's J.
    Message_Entry{Soft_Clay_J_Zero_Cohesion,
                  "**** Input Data Error No. 71 ****\n\n"
                  "An error was detected that is related to an incompatibility between the input \n"
                  "data defining soil layering and soil shear strength values when computing a \n"
                  "p-y curve using the API soft clay criteria.\n"
                  "Problem:  A negative or zero value of cohesion was input for a soft clay with J.\n"
                  "Solution: Please compare the depth values for soil layering and soil shear \n"
                  "          strength values and revise the input data.\n",
                  ""},
    Message_Entry{Soft_Clay_J_Es_Max_Not_A_Number,
                  "**** Runtime Error No. 35 ****\n\n"
                  "The default value of soil modulus computed in API soft clay is not-a-number for node number {}\n\n"
                  "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
                  ""},
    Message_Entry{Soft_Clay_J_Es_Not_A_Number,
                  "**** Runtime Error No 36. ****\n\n"
                  "The computed value of soil modulus computed in API soft clay is not-a-number for node number {}\n\n"
                  "This problem is usually due to a required soil property or a y-multiplier equal to zero.",
                  ""},

    // Stiff clay with free water.
    Message_Entry{Stiff_Clay_Free_Water_Zero_Cohesion,
                  "**** Input Data Error No. 14 ****\n\n"
                  "An error was detected in the input data used to compute p-y curves in \n"
                  "stiff clay with free water.\n\n"
                  "Problem:  A zero was input for the cohesion of a stiff clay. \n\n"
                  "Solution:  Check and compare the values of shear strength and revise the \n"
                  "input so that the strength values are correct for the soil type specified.\n",
                  ""},

    // Stiff clay without free water, without and with k.
    Message_Entry{Stiff_Clay_Zero_Cohesion,
                  "**** Input Data Error No. 13 ****\n\n"
                  "An error was detected in the input data.\n"
                  "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n"
                  "Solution: Please check the values of soil shear strength and revise the input data.\n",
                  ""},
    Message_Entry{Stiff_Clay_k_Zero_Cohesion,
                  "**** Input Data Error No. 13 ****\n\n"
                  "An error was detected in the input data.\n"
                  "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n"
                  "Solution:  Please check the values of soil shear strength and revise \n"
                  "the input data.\n",
                  ""},
    Message_Entry{Stiff_Clay_k_Negative,
                  "**** Input Data Error No. 89 ****\n\n"
                  "An error was detected in the input data.\n"
                  "Problem:  The initial modulus k at the top of soil layer {} of stiff clay without\n"
                  "          free water is {} {}. A negative k gives negative soil moduli.\n\n"
                  "Solution:  Enter a positive value of k, or 0 to use the default k of the \n"
                  "criteria, and revise the input data.\n",
                  ""},

    // Loess.
    Message_Entry{Loess_Too_Many_Cycles,
                  "\n\n**** Input Data Error No. 70 ****\n\n"
                  "Problem: Soil layer {} is a loess and the input value for the number of cycles of loading = {}\n"
                  "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. \n"
                  "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.\n",
                  ""},
    Message_Entry{Loess_Cycles_Without_Resistance,
                  "\n\n**** Input Data Error No. 70 ****\n\n"
                  "Problem: Soil layer {} is a loess and the input value for the number of cycles of loading = {}\n"
                  "With this value the divisor 1 + 0.24 ln N of the ultimate resistance of loess is zero or negative.\n"
                  "The soil model for loess is valid only for 1 to 10 cycles of loading. \n"
                  "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.\n",
                  ""},

    Message_Entry{Es_Not_Finite,
                  "\n\n**** Runtime Error No. 56 ****\n\n"
                  "The computed value of soil modulus computed in {} is not a finite number for node number {}.\n"
                  "Depth of node below pile head = {} {}\n\n"
                  "This problem is usually due to a required soil property or a y-multiplier equal to zero.\n",
                  ""},

    // Cemented silt (c-phi soil).
    Message_Entry{Cem_Silt_Zero_Cohesion,
                  "**** Input Data Error No. 48 ****\n\n"
                  "Problem:  A negative or zero value of cohesion was input for Layer {},\n"
                  "          a soil defined as cemented silt.\n\n"
                  "          Layer = {}, Depth = {} {}, c = {} {}\n\n"
                  "Solution: Please revise and correct the input data. \n"
                  "          Both cohesion and friction angle should be non-zero for cemented silt.\n",
                  ""},
    Message_Entry{Cem_Silt_Zero_Friction,
                  "**** Input Data Error No. 10 ****\n\n"
                  "Problem:  A negative or zero value was input for the friction angle for a silt.\n\n"
                  "Solution:  Please revise and correct the input data. \n"
                  "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n",
                  ""},
    Message_Entry{Cem_Silt_Slope_Above_Friction,
                  "**** Runtime Error No. 23 ****\n\n"
                  "A runtime error occurred due to the input ground slope angle being greater \n"
                  "than the angle of friction for cemented silt for layer {}.\n\n"
                  "Problem:  The angle of the ground slope can not be greater than the angle of \n"
                  "          friction for cemented silt.\n\n"
                  "Solution: Set the value for slope angle to be less than the angle of friction \n"
                  "          or convert the layer into an equivalent strength clay layer.\n",
                  ""},
    Message_Entry{Cem_Silt_No_Curve_Shape_Report,
                  "\n"
                  "\n"
                  "**** Runtime Error No. 46 ****\n"
                  "\n"
                  "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
                  "Solution: Check the input data for the cemented c-phi soil layers.\n"
                  "\n"
                  "Soil Layer Number                                      = {}\n"
                  "{}= {}\n"
                  "Depth of p-y curve below pile head                     = {}\n"
                  "Depth of p-y curve below ground surface                = {}\n"
                  "Equiv. depth of p-y curve below ground surface         = {}\n"
                  "Pile diameter                                          = {}\n"
                  "Avg. eff. unit weight to depth                         = {}\n"
                  "Average Effective Unit Weight                          = {}\n"
                  "Undrained cohesion                                     = {}\n"
                  "Undrained cohesion                                     = {}\n"
                  "Angle of friction, phi                                 = {}\n"
                  "k (interp. from input)                                 = {}\n"
                  "x/B ratio                                              = {}\n"
                  "A parameter = fn(x/B)                                  = {}\n"
                  "B parameter = fn(x/B)                                  = {}\n"
                  "ym = b/60                                              = {}\n"
                  "yu = 3b/80                                             = {}\n"
                  "Pu,phi                                                 = {}\n"
                  "Pu,c                                                   = {}\n"
                  "Pm = 1.5 Pu,phi + 1.0 Pu,c                             = {}\n"
                  "Pu = A Pu,phi + Pu,c                                   = {}\n",
                  "\n"
                  "\n"
                  "**** Runtime Error No. 46 ****\n"
                  "\n"
                  "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
                  "Solution: Check the input data for the cemented c-phi soil layers.\n"
                  "\n"
                  "Soil Layer Number                                      = {}\n"
                  "{}= {}\n"
                  "Depth of p-y curve below pile head                     = {}\n"
                  "Depth of p-y curve below ground surface                = {}\n"
                  "Equiv. depth of p-y curve below ground surface         = {}\n"
                  "Pile diameter                                          = {}\n"
                  "Avg. eff. unit weight to depth                         = {}\n"
                  "Undrained cohesion                                     = {}\n"
                  "Angle of friction, phi                                 = {}\n"
                  "k (interp. from input)                                 = {}\n"
                  "x/B ratio                                              = {}\n"
                  "A parameter = fn(x/B)                                  = {}\n"
                  "B parameter = fn(x/B)                                  = {}\n"
                  "ym = b/60                                              = {}\n"
                  "yu = 3b/80                                             = {}\n"
                  "Pu,phi                                                 = {}\n"
                  "Pu,c                                                   = {}\n"
                  "Pm = 1.5 Pu,phi + 1.0 Pu,c                             = {}\n"
                  "Pu = A Pu,phi + Pu,c                                   = {}\n"},
    Message_Entry{Cem_Silt_No_Curve_Shape_Message,
                  "**** Runtime Error No. 46 ****\n"
                  "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
                  "Solution: Check the input data for the cemented c-phi soil layers.\n",
                  ""},

    // Weak rock (Reese 1997).
    Message_Entry{Weak_Rock_Zero_Strength,
                  "**** Input Data Error No. 62 ****\n\n"
                  "Problem:   The input value for compressive strength is less than or equal to zero.\n\n"
                  "Solution:  Check the input values for layer {}\n",
                  ""},
    Message_Entry{Weak_Rock_Zero_Strength_Below_Top,
                  "**** Input Data Error No. 16 ****\n\n"
                  "An error was detected when computing the p-y curve for weak rock.\n"
                  "Problem:   The input value for the compressive strength of a weak rock was \n"
                  "           input as negative or zero (0).\n\n"
                  "Solution:  Check the depth values for soil layering and soil shear strength \n"
                  "           values and correct the input data.\n",
                  ""},
    Message_Entry{Weak_Rock_k_rm_Out_Of_Range_Message,
                  "**** Input Data Error No. 63 ****\n\n"
                  "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
                  "          or greater than 0.01 at depth = {} {}\n",
                  ""},
    Message_Entry{Weak_Rock_k_rm_Out_Of_Range_Report,
                  "**** Input Data Error No. 63 ****\n\n"
                  "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
                  "          or greater than 0.01 at depth = {} {}\n"
                  "Solution: Check the input values for layer {}\n\n\n"
                  "The input data are:\n\n"
                  "   Depth        k_rm   \n"
                  "   {}\n"
                  "----------   ----------\n"
                  "{}",
                  ""},
    Message_Entry{Weak_Rock_Layer_Without_Thickness,
                  "**** Runtime Error No. 20 ****\n\n"
                  "Problem:  The top and bottom elevations for weak rock layer are equal.\n"
                  "Solution: Correct the input data for elevations defining weak rock layer.\n",
                  ""},
    Message_Entry{Depth_Below_RQD_Data,
                  "**** Input Data Error No. 31 ****\n\n"
                  "An error was detected that is related to an incompatibility\n"
                  "between the input data defining the embedment of the pile and\n"
                  "the maximum depth of the soil shear strength data.\n\n"
                  "Problem:  The value for a pile station depth is {}\n"
                  "This depth is below the deepest extent of the input data for\n"
                  "RQD versus depth.\n\n"
                  "Solution:  Revise the input data by either extending the \n"
                  "maximum depth for RQD or shorten the pile to correct this \n"
                  "problem.\n",
                  ""},
    Message_Entry{RQD_Out_Of_Range,
                  "**** Input Data Error No. 49 ****\n\n"
                  "Problem:  The interpolated value of RQD used for p-y curves in weak rock \n"
                  "was found to be invalid because it was either less than zero or more than \n"
                  "100 percent.\n\n"
                  "Solution:  Check your input data and revise in the data for RQD.\n\n"
                  "The interpolated value of RQD = {} %\n",
                  ""},
    Message_Entry{Weak_Rock_Modulus_Not_Positive,
                  "**** Input Data Error No. 88 ****\n\n"
                  "Problem:  The initial rock modulus Eir of weak rock layer {} is zero or negative\n"
                  "          at depth {} {}: Eir = {} {}\n"
                  "          The initial slope of the p-y curve, K_ir, is proportional to Eir.\n\n"
                  "Solution: Enter a positive initial rock modulus at the top and the bottom of the layer.\n",
                  ""},

    // Massive rock (Liang et al. 2009).
    Message_Entry{Poisson_Depth_Outside_Layer,
                  "\n\n***** Input Error No. 83 *****\n\n"
                  "The nodal point depth is out-of-range for Poisson's ratio for layer {}.\n\n"
                  "Top depth of layer         = ,{}\n"
                  "Bottom depth of layer      = ,{}\n"
                  "Nodal point depth of layer = ,{}\n"
                  "Please revise the input data for this layer.\n",
                  ""},
    Message_Entry{Poisson_Layer_Without_Thickness,
                  "\n\n***** Input Error No. 84 *****\n\n"
                  "The depth range for Poisson's ratio is less than or equal to zero for layer {}.\n\n"
                  "Top depth of layer         = ,{}\n"
                  "Bottom depth of layer      = ,{}\n\n"
                  "Please revise the input data for this layer.\n",
                  ""},
    Message_Entry{Poisson_Not_Positive,
                  "\n\n***** Input Error No. 85 *****\n\n"
                  "The interpolated value for Poisson's ratio is less than or equal to zero for layer {}.\n\n"
                  "Interpolated value of Poisson's ratio = {}\n"
                  "Please revise the input data for this layer.\n",
                  ""},
    Message_Entry{Poisson_Above_Half,
                  "\n\n***** Input Error No. 86 *****\n\n"
                  "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer {}.\n\n"
                  "Interpolated value of Poisson's ratio = {}\n"
                  "Please revise the input data for this layer.\n",
                  ""},
    Message_Entry{Mass_Rock_Strength_Not_Positive,
                  "**** Input Data Error No. 89 ****\n\n"
                  "Problem:  The uniaxial compressive strength of massive rock layer {} is zero or negative\n"
                  "          at depth {}: qu = {} {}\n"
                  "          The Hoek-Brown strength of the rock mass is proportional to qu.\n\n"
                  "Solution: Enter a positive uniaxial compressive strength for the layer.\n",
                  ""},
    Message_Entry{Mass_Rock_Modulus_Not_Positive,
                  "**** Input Data Error No. 89 ****\n\n"
                  "Problem:  The rock mass modulus of massive rock layer {} is zero or negative\n"
                  "          at depth {}. No rock mass modulus is given there and the intact\n"
                  "          rock modulus from which it is computed is Ei = {} {}\n\n"
                  "Solution: Enter a positive intact rock modulus or a positive rock mass modulus.\n",
                  ""},

    // Any model: a negative modulus.
    Message_Entry{Es_Negative,
                  "\n\n**** Runtime Error No. 56 ****\n\n"
                  "The computed value of soil modulus computed in {} is negative for node number {}.\n"
                  "Depth of node below pile head = {} {}\n\n"
                  "A negative soil modulus would push the pile instead of resisting it; this problem\n"
                  "is usually due to a negative soil property, such as a subgrade modulus, in the input.\n",
                  ""},
};
}  // namespace

// This is the seventh table fn_Find_Entry scans, so a key here hides the same key in any later
// table, such as the echo or legacy tables. Where a problem has both a _Report and a _Message row,
// their texts differ only in wording or line breaks. Each is a separate key and is written by its
// own call.
std::span<const Message_Entry> fn_PY_Messages() { return Rows; }

// Writes the block as Write_Message does, then logs the key's stop code unchanged. Unlike
// Raise_Run_Error, it never maps the code through the 100 and 200 ranges to fn_Input_Error_Code or
// fn_Runtime_Error_Code.
void Raise_PY_Error(Message_Route route, Message_Key key, std::initializer_list<std::string_view> values) {
    // Route Both writes the runtime message file before the report, Both_Report_First writes the
    // report first, and Standard_Error writes the whole text in one call. A key missing from every
    // table still writes one line that names it: {999, 3} writes "**** Message 999.3 ****".
    Write_Message(route, key, values);
    // The stop code is handed over only after the text is written, so the block is already in its
    // file or files when Log_Run_Error_Without_Stop_Line receives it.
    Log_Run_Error_Without_Stop_Line(key.i_Stop_Code);
}
