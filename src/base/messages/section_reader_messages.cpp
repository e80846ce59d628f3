// Messages of the readers of the pile sections and of the bar circle layout.
#include "base/messages/message_table.h"
#include "base/messages/section_reader_messages.h"

#include <array>

namespace {
// Rows mixes four groups of keys. Input Error 99 is stored under 199 with variants 30 to 35, and
// Input Data Error 95 under 195 with variants 30 to 33. Runtime Errors 39 to 44 are stored under
// 239 to 244, and Input Data Errors 32 to 43 under 132 to 143. Only Section_Length and
// Concrete_Strength carry a metric second text (ft becomes m, psi becomes kPa); every other entry
// leaves it empty. Out_Of_Order_Block and Unrecognized_Line_Block open with the same Input Error
// 99 heading. The second ends with the offending line, and the first stops before it.
constexpr std::array Rows = {
    // The section and concrete readers' Input Error 99 pieces.
    Message_Entry{Section_Message::Out_Of_Order,
                  "SECTION DATA OUT-OF-ORDER\n\n"
                  "Expecting section number {}, but section number {} was found", ""},
    Message_Entry{Section_Message::Out_Of_Order_Block,
                  "\n\n***** Input Error No. 99 *****\n\n"
                  "The input line was unrecognized or is out-of-order\n\n", ""},
    Message_Entry{Section_Message::Tensile_Option,
                  "\nINPUT ERROR - Unrecognized command for concrete tensile strength option", ""},
    Message_Entry{Section_Message::Unrecognized_Line_Block,
                  "\n\n***** Input Error No. 99 *****\n\n"
                  "The following line is unrecognized or is out-of-order\n\n{}\n\n", ""},
    Message_Entry{Section_Message::Conc_Curve_Sequence,
                  "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
                  "Expecting line no. {} but line no. {} was read\n\n", ""},
    Message_Entry{Section_Message::Conc_Curve_Option,
                  "\nINPUT ERROR - Unrecognized input for concrete stress-strain option", ""},

    // Bars and strands, Input Data Error 95.
    Message_Entry{Section_Message::Rebar_Continuation,
                  "\nINPUT ERROR - Unrecognized command for rebar continuation from section above option", ""},
    Message_Entry{Section_Message::Rebar_Arrangement,
                  "\nINPUT ERROR - Unrecognized command for rebar arrangement of section {}:\n"
                  "{}\n"
                  "The arrangement is \"Rebar in circle\" or \"Rebar in noncircular pattern\".", ""},
    Message_Entry{Section_Message::Strand_Out_Of_Order,
                  "INPUT ERROR - Input lines out-of-order for strand no. {}", ""},
    Message_Entry{Section_Message::Strand_Option,
                  "INPUT ERROR - Unrecognized input for strand no. {}\n", ""},

    // The bar circle layout.
    Message_Entry{Section_Message::Bar_Larger_Than_Pile,
                  "**** RUNTIME ERROR NO. 39 ****\n\n\n"
                  "Problem:  Input rebar diameter is greater than pile diameter.\n"
                  "Solution: Correct the pile geometry data.\n", ""},
    Message_Entry{Section_Message::Pile_Diameter_Not_Positive,
                  "**** RUNTIME ERROR NO. 40 ****\n\n\n"
                  "Problem:  Input pile diameter is less than zero.\n"
                  "Solution: Correct the pile geometry data.\n", ""},
    Message_Entry{Section_Message::Cover_Not_Positive,
                  "**** RUNTIME ERROR NO. 41 ****\n\n\n"
                  "Problem:  Clear cover over rebar is less than zero.\n"
                  "Solution: Correct pile geometry data.\n", ""},
    Message_Entry{Section_Message::Bundle_Count,
                  "**** RUNTIME ERROR NO. 42 ****\n\n\n"
                  "Problem:  Number of bar bundles is less than zero or greater than 300.\n"
                  "Solution: Correct pile geometry data.\n", ""},
    Message_Entry{Section_Message::Bars_Per_Bundle,
                  "**** RUNTIME ERROR NO. 43 ****\n\n\n"
                  "Problem:  Number of bars per bundle is less than zero or greater than 3.\n"
                  "Solution: Correct pile geometry data.\n", ""},
    Message_Entry{Section_Message::Bar_Circle_Not_Positive,
                  "**** RUNTIME ERROR NO. 44 ****\n\n\n"
                  "Problem:  Computed diameter of rebar circle is less than or equal to zero.\n"
                  "Solution: Correct pile geometry data.\n", ""},

    // Input Data Errors of the section readers.
    Message_Entry{Section_Message::Section_Count,
                  "\n\n**** Input Data Error No. 32 ****\n\n"
                  "Problem:  The number of pile sections on line {} of the input data file is {}.\n"
                  "          A pile is made of 1 to 20 sections.\n"
                  "Solution: Give 1 to 20 sections in the SECTIONS section.\n", ""},
    Message_Entry{Section_Message::Section_Type_Code,
                  "\n\n**** Input Data Error No. 33 ****\n\n"
                  "Problem:  Section {} has the section type code {}. The codes are 0 to 14,\n"
                  "          -3 (casing with a hollow core) and -13 (moment-curvature curves);\n"
                  "          no further line of the section was read, so it has no length,\n"
                  "          dimensions or materials.\n"
                  "Solution: Correct the section type code.\n", ""},
    Message_Entry{Section_Message::Section_Dimension,
                  "\n\n**** Input Data Error No. 43 ****\n\n"
                  "Problem:  The {} of section {} is {}.\n"
                  "          {}\n"
                  "Solution: Correct the dimensions and material properties of the section.\n", ""},
    Message_Entry{Section_Message::Section_Length,
                  "\n\n**** Input Data Error No. 34 ****\n\n"
                  "Problem:  The length of section {} on line {} of the input data file is {} ft.\n"
                  "          A section must be longer than zero.\n"
                  "Solution: Correct the section length.\n",
                  "\n\n**** Input Data Error No. 34 ****\n\n"
                  "Problem:  The length of section {} on line {} of the input data file is {} m.\n"
                  "          A section must be longer than zero.\n"
                  "Solution: Correct the section length.\n"},
    Message_Entry{Section_Message::Pile_Length,
                  "\n\n**** Input Data Error No. 35 ****\n\n"
                  "Problem:  The pile has no length: every section read is of type 14\n"
                  "          (micropile), which adds no length to the pile.\n"
                  "Solution: Give the length of the pile in sections of other types.\n", ""},
    Message_Entry{Section_Message::Concrete_Strength,
                  "\n\n**** Input Data Error No. 36 ****\n\n"
                  "Problem:  The compressive strength of concrete f'c of section {} on line {}\n"
                  "          of the input data file is {} psi. It must be greater than zero.\n"
                  "Solution: Correct the concrete strength.\n",
                  "\n\n**** Input Data Error No. 36 ****\n\n"
                  "Problem:  The compressive strength of concrete f'c of section {} on line {}\n"
                  "          of the input data file is {} kPa. It must be greater than zero.\n"
                  "Solution: Correct the concrete strength.\n"},
    Message_Entry{Section_Message::Count_Out_Of_Range,
                  "\n\n**** Input Data Error No. 37 ****\n\n"
                  "Problem:  The number of {} of section {} on line {} of the input data file\n"
                  "          is {}. It must be {} to {}.\n"
                  "Solution: Correct the number in the input data file.\n", ""},
    Message_Entry{Section_Message::Tendon_Type,
                  "\n\n**** Input Data Error No. 38 ****\n\n"
                  "Problem:  The tendon type of section {} on line {} of the input data file is {}.\n"
                  "          The tendon types are 0 PCI 250 strand, 1 PCI 270 strand,\n"
                  "          2 PCI 300 strand, 3 smooth 145 ksi bar, 4 smooth 160 ksi bar\n"
                  "          and 5 deformed bar.\n"
                  "Solution: Correct the tendon type.\n", ""},
    Message_Entry{Section_Message::Tendon_Size,
                  "\n\n**** Input Data Error No. 39 ****\n\n"
                  "Problem:  The strand size code of section {} on line {} of the input data\n"
                  "          file is {}. Tendon type {} has the size codes 0 to {}.\n"
                  "Solution: Correct the strand size code.\n", ""},
    Message_Entry{Section_Message::Elastic_Shape,
                  "\n\n**** Input Data Error No. 40 ****\n\n"
                  "Problem:  Section {} has the elastic shape code {}. The shape codes are 1 to 6;\n"
                  "          no shape line of the section was read, so it has no dimensions\n"
                  "          or stiffness.\n"
                  "Solution: Correct the shape code.\n", ""},
    Message_Entry{Section_Message::Missing_Value,
                  "\n\n**** Input Data Error No. 41 ****\n\n"
                  "Problem:  A value is missing on line {} of the input data file:\n"
                  "          {}.\n"
                  "Solution: Give the value; a null value or a slash cannot stand for it.\n", ""},
    Message_Entry{Section_Message::User_Curve_Zero_EI,
                  "\n\n**** Input Data Error No. 42 ****\n\n"
                  "Problem:  Point {} of curve {} of section {} on line {} of the input data\n"
                  "          file has a bending stiffness EI of zero.\n"
                  "Solution: Give a bending stiffness other than zero.\n", ""},
    Message_Entry{Section_Message::User_Curve_Zero_Phi,
                  "\n\n**** Input Data Error No. 42 ****\n\n"
                  "Problem:  Point {} of curve {} of section {} on line {} of the input data\n"
                  "          file has a curvature of zero with a moment other than zero.\n"
                  "Solution: Correct the point. Only the first point of a curve, at zero\n"
                  "          moment, may have zero curvature.\n", ""},
    Message_Entry{Section_Message::User_Curve_No_Interval,
                  "\n\n**** Input Data Error No. 42 ****\n\n"
                  "Problem:  Curve {} of section {} ending on line {} of the input data file\n"
                  "          has a single point at zero moment, so no bending stiffness.\n"
                  "Solution: Give a further point of the curve.\n", ""},
};
}  // namespace

// Returns Rows as a read-only span. Rows has static storage, so the span outlives every caller and
// nothing is copied. The values fill each {} in the order the header lists them.
// Count_Out_Of_Range takes six: what is counted, the section, the line, the count, and then the
// least and most allowed. For example, a count of 0 with limits 1 and 300 reads "is 0. It must be
// 1 to 300." Tendon_Size takes five, ending with the tendon type and its largest size code.
// User_Curve_No_Interval takes three and has no point number.
std::span<const Message_Entry> fn_Section_Reader_Messages() { return Rows; }
