// Keys of the messages of run control: NAMES.DAT, the run files, the empty
// input data file and internal defects.
#pragma once

#include "base/messages/message_table.h"

namespace Run_Message {
constexpr Message_Key Names_File_Unreadable{202};      // NAMES.DAT cannot be opened
constexpr Message_Key Names_File_Not_Regular{202, 1};  // {kind}: NAMES.DAT is a FIFO, a device, a folder ...
constexpr Message_Key Input_Name_Unreadable{203};      // line 1 of NAMES.DAT cannot be read
constexpr Message_Key Report_Name_Unreadable{204};     // line 2
constexpr Message_Key Plot_Name_Unreadable{205};       // line 3
constexpr Message_Key Message_Name_Unreadable{206};    // line 4
constexpr Message_Key Input_Name_Too_Long{203, 1};     // line 1 longer than a path may be
constexpr Message_Key Report_Name_Too_Long{204, 1};
constexpr Message_Key Plot_Name_Too_Long{205, 1};
constexpr Message_Key Message_Name_Too_Long{206, 1};
constexpr Message_Key Input_Name_Control{203, 2};      // {column}: line 1 holds a control character
constexpr Message_Key Report_Name_Control{204, 2};
constexpr Message_Key Plot_Name_Control{205, 2};
constexpr Message_Key Message_Name_Control{206, 2};
constexpr Message_Key Input_Name_Blank{217, 1};        // blank name of the input data file
constexpr Message_Key Report_Name_Blank{217, 2};
constexpr Message_Key Plot_Name_Blank{217, 3};
constexpr Message_Key Message_Name_Blank{217, 4};
constexpr Message_Key Run_File_Not_Opened{207};        // {file kind} {path}
constexpr Message_Key Run_File_Names_Clash{207, 1};    // {kind} {kind} {path}
constexpr Message_Key Run_File_Not_Written{207, 2};    // {kind} {path} {system error}: a write or the closing failed
constexpr Message_Key Run_File_Same_File{207, 3};      // {kind} {kind} {path} {path}: two names of one file
constexpr Message_Key Run_File_Is_Run_List{207, 4};    // {kind} {list name} {path}: NAMES.DAT or the report names list
constexpr Message_Key Input_File_Not_Regular{207, 5};  // {path} {kind}
constexpr Message_Key Output_File_Not_Writable{207, 6};  // {file kind} {path} {kind}: a FIFO, a folder ...
constexpr Message_Key Run_File_Is_Host_Stream{207, 7};  // {file kind} {stream} {path}: a file the host writes itself
constexpr Message_Key Run_File_Not_Replaced{207, 8};    // {file kind} {path} {system error}: nothing changed
constexpr Message_Key Run_File_Replaced_In_Part{207, 9};  // {file kind} {path} {system error} {kinds}: earlier started
constexpr Message_Key Run_File_In_Use{207, 10};         // {file kind} {path} {reason}: another run writes it; nothing changed
constexpr Message_Key Run_Lock_Holder_Unknown{207, 11};  // {reason}: NAMES.DAT's lock held by a process not told from the host
constexpr Message_Key MvsEI_Names_Not_Opened{208};
constexpr Message_Key MvsEI_Names_Too_Many{208, 1};    // {capacity}
constexpr Message_Key MvsEI_Name_Too_Long{208, 2};     // {line number}
constexpr Message_Key MvsEI_Names_Not_Regular{208, 3}; // {kind}
constexpr Message_Key MvsEI_Name_Control{208, 4};      // {line number} {column}
constexpr Message_Key MvsEI_Name_Is_Input{208, 5};     // {line number} {kind of file} {path}: same name
constexpr Message_Key MvsEI_Name_Same_File{208, 6};    // {line number} {kind of file} {path} {path}: same file
constexpr Message_Key MvsEI_Name_Not_Writable{208, 7}; // {line number} {kind} {path}: a FIFO, a folder ...
constexpr Message_Key MvsEI_Names_Repeated{208, 8};    // {line number} {line number} {path} {path}: one file
constexpr Message_Key MvsEI_Name_Not_Creatable{208, 9}; // {line number} {path} {system error}: no file can be made
constexpr Message_Key MvsEI_Name_Is_Host_Stream{208, 10};  // {line number} {stream} {path}: a file the host writes
constexpr Message_Key Input_File_Too_Large{192};       // {size} {limit}
constexpr Message_Key Input_Line_Too_Long{192, 1};     // {line number} {limit}
constexpr Message_Key Empty_Input_File{125};
constexpr Message_Key Section_End_Point_Count{117};    // {count}
constexpr Message_Key Section_End_Point_Count_One{117, 1};
constexpr Message_Key Phase_Not_Available{290};        // {step}
constexpr Message_Key Internal_Defect{291};            // {what}
}  // namespace Run_Message
