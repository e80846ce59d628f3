// Keys of the messages of the input data reader: the value reader, the
// keyword loop, the OPTIONS section and the small sections.
#pragma once

#include "base/messages/message_table.h"

namespace Input_Message {
// Value and keyword lines.
constexpr Message_Key Bad_Value{190};                  // {line number} {kind} {line}
constexpr Message_Key Early_End_Of_File{191};          // {line number}
constexpr Message_Key No_End_Line{191, 1};             // {line number}
constexpr Message_Key No_End_Options_Line{191, 2};     // {line number}
constexpr Message_Key Unrecognized_Line{199};          // {line padded to 256 characters}

// Keyword loop and order of the sections.
constexpr Message_Key Section_Before_Options{180};     // {section} {line number} {section}
constexpr Message_Key Options_After_Sections{180, 1};  // {line number}: a later OPTIONS section changes the units
constexpr Message_Key Load_Type_Unknown{182};          // {case} {line number} {type}
constexpr Message_Key No_Thrust_For_EI_Only{187};      // bending stiffness only, no axial thrust given
constexpr Message_Key No_LRFD_Thrust_For_EI_Only{187, 1};  // the same in an LRFD run: no load combination given
constexpr Message_Key Units_Not_Given{178};            // {line number}
constexpr Message_Key No_Options_Section{178, 1};      // {line number}
constexpr Message_Key Option_Not_Given{179};           // {option} {line number} {option}

// OPTIONS section.
constexpr Message_Key Too_Few_Increments{155};
constexpr Message_Key Too_Many_Increments{156};
constexpr Message_Key Iterations_Below_Limit{181};     // {value}
constexpr Message_Key Iterations_Above_Limit{181, 1};  // {value}
constexpr Message_Key Deflection_Limit_Not_Positive{175};
constexpr Message_Key Tolerance_Too_Small_US{165};
constexpr Message_Key Tolerance_Too_Large_US{166};
constexpr Message_Key Tolerance_Too_Small_SI{167};
constexpr Message_Key Tolerance_Too_Large_SI{168};
constexpr Message_Key Interaction_Code_Unknown{199, 1};  // written before the Input Error 99 block

// Sections read by the keyword loop.
constexpr Message_Key Load_Case_Count{157};            // {count} {line number}
constexpr Message_Key Dist_Load_Point_Count{158};      // {profile text} {count} {line number}
constexpr Message_Key Soil_Movement_Point_Count{153};  // {count}
constexpr Message_Key PY_Output_Depth_Count{159};      // {count} {line number}
constexpr Message_Key Pushover_Point_Count{164};       // {count} {line number}
constexpr Message_Key Kmatrix_Points_Advised{0, 1801};   // {count}; a note, the run goes on
constexpr Message_Key Pushover_Points_Advised{0, 1802};  // {count}; a note, the run goes on
constexpr Message_Key Buckling_Loads_Advised{0, 1803};   // {count}; a note, the run goes on
constexpr Message_Key Buckling_Trial_Count{144};       // {count}: the buckling results hold 101 trials
constexpr Message_Key Buckling_Single_Load{144, 2};    // one axial load: its thrust step is 0/0
constexpr Message_Key Kmatrix_Point_Count{144, 11};     // {count}: at most 101 points (2 steps each)
constexpr Message_Key Kmatrix_Zero_Maximum{144, 13};    // method 2 with a zero maximum deflection or rotation
constexpr Message_Key Kmatrix_Zero_Case_1{144, 14};     // method 1 without a head deflection and rotation of case 1
constexpr Message_Key Pushover_Step_Count{144, 22};     // {count}: at most 101 deflections

// Small sections.
constexpr Message_Key Axial_Thrust_Count{177};         // {count} {line number}
constexpr Message_Key Tip_Shear_Point_Count{174};      // {count} {line number}
constexpr Message_Key PY_Modifier_Point_Count{169};    // {count} {line number}
constexpr Message_Key LRFD_Load_Count{198};            // {count}
constexpr Message_Key LRFD_Load_Out_Of_Order{197};     // {number read} {number expected}
constexpr Message_Key LRFD_Point_Out_Of_Order{196};    // {load} {point read} {point expected}
constexpr Message_Key LRFD_Point_Count{195};           // {load} {count}
constexpr Message_Key LRFD_Combination_Count{194};     // {count}
constexpr Message_Key LRFD_Factors_All_Zero{172};      // {combination}
}  // namespace Input_Message
