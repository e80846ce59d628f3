// Keys of the messages of the input echo: the cross-checks of the input
// groups, the cycle range, the tip shear curve and the depths of printed p-y
// curves. The count of section end points uses the run-control keys
// Run_Message::Section_End_Point_Count and Section_End_Point_Count_One.
#pragma once

#include "base/messages/message_table.h"

namespace Echo_Message {
constexpr Message_Key Soil_Profile_Too_Short{118};     // {lowest layer bottom} {pile length}
constexpr Message_Key No_Soil_Layers{118, 1};          // {pile length}
constexpr Message_Key First_Soil_Depth_Below_Ground{119};  // {first depth} {ground surface}
constexpr Message_Key First_Soil_Depth_Above_Ground{120};  // {first depth} {ground surface}
constexpr Message_Key First_Modifier_Above_Ground{121};    // {first modifier depth} {ground surface}
constexpr Message_Key Too_Few_Cycles{122};             // {cycles, I12}
constexpr Message_Key Cycles_Out_Of_Range{128};        // {cycles}
constexpr Message_Key PY_Depth_Above_Ground{129};      // runtime message file text
constexpr Message_Key PY_Depth_Above_Ground_Report{129, 1};  // output report file text
constexpr Message_Key PY_Depth_Below_Tip{130};         // {point} {depth} {depth unit}
constexpr Message_Key Tip_Shear_Curve_Error{150};      // {point}
constexpr Message_Key Tip_Shear_Too_Few_Points{150, 1};  // {points}
}  // namespace Echo_Message
