// Keys of the messages of the soil-layer reader. The values each message
// states are listed beside its key, in the order the raiser hands them over.
#pragma once

#include "base/messages/message_table.h"

namespace Soil_Message {
// The first layer lies wholly above the pile head.
constexpr Message_Key Top_Layer_Above_Pile_Head{161};
// {line} {number of layers} {capacity}
constexpr Message_Key Layer_Count_Out_Of_Range{106};
// {layer} {line} {code}
constexpr Message_Key Unknown_Model_Code{107};
// {layer} {line} {code} {code text}
constexpr Message_Key Model_Without_PY_Criterion{124};
// {layer} {depth} {number of points} {line} {capacity} {capacity}
constexpr Message_Key User_PY_Count_Out_Of_Range{126};
// {layer} {depth} {point} {y of the point} {point before} {y of the point before} {line}
constexpr Message_Key User_PY_Y_Not_Increasing{147};
// {layer} {depth} {line}
constexpr Message_Key User_PY_Second_Y_Zero{147, 1};
// {layer} {line} {top depth} {bottom depth}
constexpr Message_Key User_PY_Layer_Without_Thickness{152};
constexpr Message_Key Layer_Bottom_Above_Top{154};          // {layer} {line} {top} {bottom}
// {layer} {line} {top} {layer above} {its bottom} {layer above} {layer}
constexpr Message_Key Layers_Overlap{154, 1};
constexpr Message_Key Lowest_Layer_Bottom_Above_Top{154, 2};  // {layer} {top} {bottom}

// A value of a list that the file leaves empty (a null value, or a slash
// that ends the list early). {line} is the line on which the list ends.
constexpr Message_Key Layer_Count_Not_Given{151};             // {line}
constexpr Message_Key Layer_Line_Value_Not_Given{151, 1};     // {position} {layer} {line}
constexpr Message_Key Property_Value_Not_Given{151, 2};       // {position} {layer} {depth} {line}
constexpr Message_Key User_PY_Head_Value_Not_Given{151, 3};   // {position} {layer} {depth} {line}
constexpr Message_Key User_PY_Point_Value_Not_Given{151, 4};  // {position} {point} {layer} {depth} {line}
}  // namespace Soil_Message
