// Messages of the section analysis driver and the user bending curves.
#include "base/messages/message_table.h"
#include "base/messages/section_report_messages.h"

#include <array>

namespace {
namespace M = Section_Report_Message;

// Every entry is a Runtime Error No. 53 text, each under its own key of Section_Report_Message.
// Three entries state a quantity and have a metric second text: the plastic moment in in-lbs or
// kN-m, and the bending stiffness of the elastic-plastic section and of a curve point in lb-in^2
// or kN-m^2. The other entries leave the second text empty. Values fill each {} in order.
// Micropile_Without_Work_Values takes the section, the section above it and that section's type.
// User_Curve_Count takes the section, its curve count and the most allowed. User_Curve_Point_Count
// takes the curve, the section, its point count and the largest count allowed.
constexpr std::array Rows = {
    Message_Entry{M::Bars_Per_Bundle_Not_Positive,
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The bar circle of section {} has {} bars per bundle. A bundle\n"
                  "          holds 1, 2 or 3 bars.\n"
                  "Solution: Correct the number of bars per bundle of the section.\n", ""},
    Message_Entry{M::Micropile_First,
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  Section {} is given by its length and shear capacity only and is\n"
                  "          the first section. Its bending stiffness is computed with the\n"
                  "          properties of the section above it, and there is none.\n"
                  "Solution: Give the section its full properties, or place it below a\n"
                  "          concrete or steel pipe section.\n", ""},
    Message_Entry{M::Micropile_Without_Work_Values,
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  Section {} is given by its length and shear capacity only. Its\n"
                  "          bending stiffness is computed with the properties of the section\n"
                  "          above it, but section {} is of type {} (elastic, elastic-plastic or\n"
                  "          user curves), which gives no properties to compute with.\n"
                  "Solution: Give the section its full properties, or place it below a\n"
                  "          concrete or steel pipe section.\n", ""},
    Message_Entry{M::Plastic_Moment_Not_Positive,
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The plastic moment at the top of elastic-plastic section {} is\n"
                  "          zero or less = {} in-lbs\n"
                  "Solution: Give the section a plastic moment capacity above zero.\n",
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The plastic moment at the top of elastic-plastic section {} is\n"
                  "          zero or less = {} kN-m\n"
                  "Solution: Give the section a plastic moment capacity above zero.\n"},
    Message_Entry{M::Elastic_Plastic_EI_Not_Positive,
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The bending stiffness E I at the top of elastic-plastic section {}\n"
                  "          is zero or less = {} lb-in^2\n"
                  "Solution: Give the section an elastic modulus and a moment of inertia\n"
                  "          above zero.\n",
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The bending stiffness E I at the top of elastic-plastic section {}\n"
                  "          is zero or less = {} kN-m^2\n"
                  "Solution: Give the section an elastic modulus and a moment of inertia\n"
                  "          above zero.\n"},
    Message_Entry{M::User_Curve_Count,
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  Section {} has {} bending curves; at most {} can be used.\n"
                  "Solution: Give the section fewer axial thrusts with bending curves.\n", ""},
    Message_Entry{M::User_Curve_Point_Count,
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  Bending curve {} of section {} has {} points; a curve has 1 to {}\n"
                  "          points.\n"
                  "Solution: Correct the number of points of the curve.\n", ""},
    Message_Entry{M::User_Curve_Single_Point,
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  Bending curve {} of section {} is a single point at zero moment,\n"
                  "          so it gives no bending stiffness to interpolate.\n"
                  "Solution: Give a further point of the curve.\n", ""},
    Message_Entry{M::User_Curve_EI_Not_Positive,
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  Point {} of bending curve {} of section {} has a bending\n"
                  "          stiffness of zero or less = {} lb-in^2\n"
                  "          Its curvature, the moment divided by the stiffness, cannot be formed.\n"
                  "Solution: Give every point of the curve a bending stiffness above zero.\n",
                  "\n\n**** Runtime Error No. 53 ****\n\n"
                  "Problem:  Point {} of bending curve {} of section {} has a bending\n"
                  "          stiffness of zero or less = {} kN-m^2\n"
                  "          Its curvature, the moment divided by the stiffness, cannot be formed.\n"
                  "Solution: Give every point of the curve a bending stiffness above zero.\n"},
};
}  // namespace

// Returns the nine entries of Rows as a read-only span. Rows has static storage, so the span stays
// valid for the whole program and needs no copy. std::array deduces the count, so an entry added
// to the list above is returned with no change here.
std::span<const Message_Entry> fn_Section_Report_Messages() { return Rows; }
