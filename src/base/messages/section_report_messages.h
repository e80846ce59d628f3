// Keys of the messages of the section analysis driver and the user bending
// curves: sections whose set-up or curves would divide by zero or start from
// values that no section has set. Their texts are in section_report_messages.cpp.
#pragma once

#include "base/messages/message_table.h"

namespace Section_Report_Message {
// Runtime Error 53: a section that cannot be modelled.
constexpr Message_Key Bars_Per_Bundle_Not_Positive{253, 40};  // {section} {bars per bundle}
constexpr Message_Key Micropile_First{253, 41};               // {section}
constexpr Message_Key Micropile_Without_Work_Values{253, 42}; // {section} {section before} {its type}
constexpr Message_Key Plastic_Moment_Not_Positive{253, 43};   // {section} {Mp}
constexpr Message_Key Elastic_Plastic_EI_Not_Positive{253, 44};  // {section} {E I}
constexpr Message_Key User_Curve_Count{253, 45};              // {section} {curves} {largest}
constexpr Message_Key User_Curve_Point_Count{253, 46};        // {curve} {section} {points} {largest}
constexpr Message_Key User_Curve_Single_Point{253, 47};       // {curve} {section}
constexpr Message_Key User_Curve_EI_Not_Positive{253, 48};    // {point} {curve} {section} {EI}
}  // namespace Section_Report_Message
