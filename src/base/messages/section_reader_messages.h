// Keys of the messages of the SECTIONS reader, its sub-readers and the bar
// circle layout. Blocks that share the reader's general error numbers 95 and
// 99 use variants from 30 up, apart from the keyword loop's own variants.
#pragma once

#include "base/messages/message_table.h"

namespace Section_Message {
// Input Error 99 (stop code 199): the section and concrete readers.
constexpr Message_Key Out_Of_Order{199, 30};          // {expected number} {number found}
constexpr Message_Key Out_Of_Order_Block{199, 31};    // the Input Error 99 block without the line
constexpr Message_Key Tensile_Option{199, 32};        // concrete tensile strength option line
constexpr Message_Key Unrecognized_Line_Block{199, 33};  // {line padded to 256}
constexpr Message_Key Conc_Curve_Sequence{199, 34};   // {expected point} {point read}
constexpr Message_Key Conc_Curve_Option{199, 35};     // concrete stress-strain option line

// Input Data Error 95 (stop code 195): bars and strands; output report only.
constexpr Message_Key Rebar_Continuation{195, 30};
constexpr Message_Key Rebar_Arrangement{195, 31};     // {section} {line}
constexpr Message_Key Strand_Out_Of_Order{195, 32};   // {strand number}
constexpr Message_Key Strand_Option{195, 33};         // {strand number}

// Runtime Errors 39 to 44 of the bar circle layout; output report only.
constexpr Message_Key Bar_Larger_Than_Pile{239};
constexpr Message_Key Pile_Diameter_Not_Positive{240};
constexpr Message_Key Cover_Not_Positive{241};
constexpr Message_Key Bundle_Count{242};
constexpr Message_Key Bars_Per_Bundle{243};
constexpr Message_Key Bar_Circle_Not_Positive{244};

// Input Data Errors 32 to 42 of the section readers.
constexpr Message_Key Section_Dimension{143};         // {what} {section} {value} {requirement}
constexpr Message_Key Section_Count{132};             // {line} {count}: more sections than the table holds
constexpr Message_Key Section_Type_Code{133};         // {section} {code}: found once the input is read
constexpr Message_Key Section_Length{134};            // {section} {line} {length}
constexpr Message_Key Pile_Length{135};
constexpr Message_Key Concrete_Strength{136};         // {section} {line} {f'c}
constexpr Message_Key Count_Out_Of_Range{137};        // {what} {section} {line} {count} {least} {most}
constexpr Message_Key Tendon_Type{138};               // {section} {line} {type}
constexpr Message_Key Tendon_Size{139};               // {section} {line} {size} {type} {largest size}
constexpr Message_Key Elastic_Shape{140};             // {section} {shape}: found once the input is read
constexpr Message_Key Missing_Value{141};             // {line} {what, with its section}
constexpr Message_Key User_Curve_Zero_EI{142};        // {point} {curve} {section} {line}
constexpr Message_Key User_Curve_Zero_Phi{142, 1};    // {point} {curve} {section} {line}
constexpr Message_Key User_Curve_No_Interval{142, 2}; // {curve} {section} {line}
}  // namespace Section_Message
