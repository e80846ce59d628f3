// Keys of the messages of the pile-properties and soil-layering echo. The
// values each message states are listed beside its key, in the order the
// raiser hands them over.
#pragma once

#include "base/messages/message_table.h"

namespace Properties_Echo_Message {
// A section end point with a pile diameter of zero or less.
constexpr Message_Key Zero_Pile_Diameter{127};
// A massive-rock layer whose rock type selects no Hoek-Brown constant mi.
// {layer} {depth of the layer top} {depth unit} {rock type}
constexpr Message_Key Rock_Type_Unknown{193};
// An API sand layer with a friction angle of zero or less at its top or
// bottom. {layer}
constexpr Message_Key API_Sand_Zero_Friction{101};
// A Piedmont residual soil layer whose type of field test names no test.
// {layer} {depth of the layer top} {depth unit} {test type}
constexpr Message_Key Field_Test_Type_Unknown{193, 1};
// A hybrid liquefied sand layer with a residual strength above zero at one
// end only. {layer} {top value} {unit} {bottom value} {unit}
constexpr Message_Key Residual_Strength_At_One_End{193, 2};

// The plausibility check of the effective unit weights: notes, the run goes
// on. US and SI texts differ; the runtime message file and the report get
// different opening blocks in US runs.
constexpr Message_Key Unit_Weight_Warning_Message{0, 1271};  // runtime message file
constexpr Message_Key Unit_Weight_Warning_Report{0, 1272};   // output report file
constexpr Message_Key Unit_Weight_Minimum{0, 1273};          // {lowest unit weight}
constexpr Message_Key Unit_Weight_Maximum{0, 1274};          // {highest unit weight}
constexpr Message_Key Unit_Weight_Warning_Close{0, 1275};    // closing line of the US report block
constexpr Message_Key Unit_Weight_Generic_Units{0, 1276};    // generic units: nothing can be checked
}  // namespace Properties_Echo_Message
