// Keys of the messages of the section set-up, the moment-curvature analysis
// and its report files that the section analysis does not share with the
// slicing and the material models. Their texts are in mphi_messages.cpp.
#pragma once

#include "base/messages/message_table.h"

namespace Mphi_Message {
// Runtime Error 53: a section whose moment-curvature analysis would divide
// by zero or give a curve the lateral analysis cannot use.
constexpr Message_Key Pipe_Not_Analysable{253, 20};       // {section} {area} {diameter} {Fy} {E}
constexpr Message_Key Curvature_Step_Not_Positive{253, 21};  // {section} {level} {step}
constexpr Message_Key Prestress_Modulus_Not_Positive{253, 22};  // {section} {Ec} {Es}
constexpr Message_Key No_Bending_Capacity{253, 23};       // {section} {level} {thrust} {Mn} {EI}

// Runtime Error 8: the moment-against-curvature report files.
constexpr Message_Key MvsEI_Name_Missing{208, 20};        // {section} {level} {index} {names read}
constexpr Message_Key MvsEI_Name_Blank{208, 21};          // {section} {level} {index}
constexpr Message_Key MvsEI_Name_Is_Run_File{208, 22};    // {index} {kind of run file} {name}
constexpr Message_Key MvsEI_File_Not_Opened{208, 23};     // {section} {level} {name} {reason}
constexpr Message_Key MvsEI_File_Not_Written{208, 24};    // {section} {level} {name} {system error}
constexpr Message_Key MvsEI_File_Is_Run_File{208, 25};    // {section} {level} {kind} {path} {name}: once open
constexpr Message_Key MvsEI_File_Is_Other_Report{208, 26};  // {section} {level} {line} {name} {line} {name}
}  // namespace Mphi_Message
