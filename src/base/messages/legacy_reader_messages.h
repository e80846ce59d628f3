// Keys of the messages of the readers of the two earlier layouts of the input
// data file: their fixed-order options, their keyword loops, their soil layer
// and section readers. Most of their failures carry Input Data Error No. 95.
#pragma once

#include "base/messages/message_table.h"

namespace Legacy_Message {
// Fixed-order options.
constexpr Message_Key Units_Unrecognized{176};              // {line padded to 256 characters}
constexpr Message_Key Option_Unrecognized{195, 40};         // {option words}; after an empty line
constexpr Message_Key Option_Unrecognized_Spaced{195, 41};  // {option words}; an empty line before and after
constexpr Message_Key Option_Unrecognized_Bare{195, 42};    // {option words}; the line alone
constexpr Message_Key Iterations_Below_Limit{195, 43};      // {value}
constexpr Message_Key Iterations_Above_Limit{195, 44};      // {value}

// Sections and their concrete; output report only.
constexpr Message_Key Section_Out_Of_Order{195, 45};      // {expected number} {number found}
constexpr Message_Key Conc_Curve_Option{195, 46};
constexpr Message_Key Conc_Curve_Sequence{195, 47};       // {expected point} {point read}
// Counts beyond the tables they fill.
constexpr Message_Key Section_Count{195, 48};             // {count} {line} {capacity}
constexpr Message_Key Conc_Curve_Count{195, 49};          // {section} {count} {line} {capacity}
constexpr Message_Key User_Thrust_Count{195, 50};         // {section} {count} {line} {capacity}
constexpr Message_Key User_Curve_Point_Count{195, 51};    // {curve} {section} {count} {line} {capacity}

// Soil layers: counts beyond the tables, and a code that names no model of
// the earlier layouts.
constexpr Message_Key Layer_Count{106, 40};               // {line} {count} {capacity}
constexpr Message_Key Unknown_Model_Code{107, 40};        // {layer} {line} {code}
constexpr Message_Key User_PY_Count{126, 40};             // {top or bottom} {layer} {count} {line} {capacity}

// Pile-head loads and push-over deflections beyond their tables.
constexpr Message_Key Load_Case_Count{157, 40};           // {count} {line} {capacity}
constexpr Message_Key Dist_Load_Point_Count{158, 40};     // {count} {line} {capacity}

// LRFD combinations.
constexpr Message_Key Flexure_Factor_Not_Positive{173};  // {combination}
}  // namespace Legacy_Message
