// Keys of the messages of the section analysis: slicing, material models,
// neutral-axis search, moment sum, set-up and moment-curvature analysis.
// Their texts are in section_analysis_messages.cpp.
#pragma once

#include "base/messages/message_table.h"

namespace Section_Analysis_Message {
// Runtime Errors 14 and 15 of the prestress computation of the set-up.
constexpr Message_Key Prestress_Concrete_Area{214};   // {Ac, F15.5}
constexpr Message_Key Prestress_Steel_Area{215};      // {As, F15.5}

// Runtime Error 16 of the neutral-axis search.
constexpr Message_Key Neutral_Axis_Not_Found{216};         // 1000 iterations without convergence
constexpr Message_Key Neutral_Axis_Unbalanced{216, 1};     // {section} {level} {point} {thrust} {force}
constexpr Message_Key Neutral_Axis_Not_A_Number{216, 2};   // {section} {level} {point}

// Runtime Errors 24 to 27: a thrust level beyond the axial capacities.
// Values: {level} {thrust F15.3} {force label} {capacity F15.3} {force label}.
constexpr Message_Key Thrust_Above_Compression{224};
constexpr Message_Key Thrust_Below_Tension{225};
constexpr Message_Key LRFD_Thrust_Above_Compression{226};
constexpr Message_Key LRFD_Thrust_Below_Tension{227};

// Runtime Error 53: a section that cannot be sliced or modelled.
constexpr Message_Key Depth_Not_Positive{253};        // {section} {depth}
constexpr Message_Key Width_Not_Positive{253, 1};     // {section} {width}
constexpr Message_Key Concrete_Too_Weak{253, 2};      // {section} {f'c}
constexpr Message_Key Too_Many_Bars{253, 3};          // {count} {section}

// Runtime Error 54: a moment-curvature point of zero curvature.
constexpr Message_Key Zero_Curvature{254};            // {section} {level} {point}
}  // namespace Section_Analysis_Message

// Decimal symbol of the values that the section analysis states in its
// messages: that of the output report file.
char fn_Message_Decimal_Symbol();
