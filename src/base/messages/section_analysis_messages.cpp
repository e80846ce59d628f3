// Messages of the section analysis: the prestress computation, the
// neutral-axis search, the axial capacity checks of the thrust levels, and
// sections that cannot be sliced or modelled.
#include "base/messages/message_table.h"
#include "base/messages/section_analysis_messages.h"
#include "base/run_files.h"

#include <array>

namespace {
namespace M = Section_Analysis_Message;

// Each entry pairs a key of Section_Analysis_Message with its text, and the key number is 200 plus
// the runtime error number, so Runtime Error No. 16 is stored under 216, {216, 1} and {216, 2}.
// The second string, where given, is the same text with metric units: in becomes m, kips becomes
// kN, and ksi becomes kPa. It is left empty where the text names no unit. Runtime Errors 24 to 27
// also leave it empty, because they take the force label as a value after the thrust and again
// after the capacity, so one string serves both unit systems.
constexpr std::array Rows = {
    Message_Entry{M::Prestress_Concrete_Area,
                  "**** Runtime Error No. 14 ****\n\n"
                  "An error occurred in prestressing computations\n"
                  "The computed area of concrete in the section is less than 0.0 = {}", ""},
    Message_Entry{M::Prestress_Steel_Area,
                  "**** Runtime Error No. 15 ****\n\n"
                  "An error occurred in prestressing computations\n"
                  "The computed area of steel in the section is less than 0.0 = {}", ""},

    Message_Entry{M::Neutral_Axis_Not_Found,
                  "**** Runtime Error No. 16 ****\n\n"
                  "Location of neutral axis was not found within 1,000 iterations.\n"
                  "Convergence for location of neutral axis is not possible.", ""},
    Message_Entry{M::Neutral_Axis_Unbalanced,
                  "**** Runtime Error No. 16 ****\n\n"
                  "Location of neutral axis was not found for section {}, axial thrust no. {},\n"
                  "moment-curvature point {}: the axial force carried by the section does not change\n"
                  "with the depth of the neutral axis and cannot balance the axial thrust of {} kips\n"
                  "(unbalanced force = {} kips).\n"
                  "Convergence for location of neutral axis is not possible.",
                  "**** Runtime Error No. 16 ****\n\n"
                  "Location of neutral axis was not found for section {}, axial thrust no. {},\n"
                  "moment-curvature point {}: the axial force carried by the section does not change\n"
                  "with the depth of the neutral axis and cannot balance the axial thrust of {} kN\n"
                  "(unbalanced force = {} kN).\n"
                  "Convergence for location of neutral axis is not possible."},
    Message_Entry{M::Neutral_Axis_Not_A_Number,
                  "**** Runtime Error No. 16 ****\n\n"
                  "Location of neutral axis was not found for section {}, axial thrust no. {},\n"
                  "moment-curvature point {}: the axial force of the section is not a number.\n"
                  "Convergence for location of neutral axis is not possible.\n"
                  "Solution: Check the dimensions and the material properties of the section.", ""},

    Message_Entry{M::Thrust_Above_Compression,
                  "\n\n**** Runtime Error No. 24 ****\n\n"
                  "Problem:  The axial thrust load for load case no. {} exceeds the axial structural "
                  "capacity in compression.\n"
                  "          Axial thrust load                  = {} {}\n"
                  "          Nominal axial compressive capacity = {} {}\n\n"
                  "Solution: Change the properties of the section to increase the axial structural capacity.\n",
                  ""},
    Message_Entry{M::Thrust_Below_Tension,
                  "\n\n**** Runtime Error No. 25 ****\n\n"
                  "Problem:  The axial thrust load for load case no. {} exceeds the axial structural "
                  "capacity in tension.\n"
                  "          Axial thrust load              = {} {}\n"
                  "          Nominal axial tensile capacity = {} {}\n\n"
                  "Solution: Change the properties of the section to increase the axial structural capacity.\n",
                  ""},
    Message_Entry{M::LRFD_Thrust_Above_Compression,
                  "\n\n**** Runtime Error No. 26 ****\n\n"
                  "Problem:  The axial thrust loading for LRFD load case no. {} exceeds the nominal axial "
                  "compression capacity.\n"
                  "          Factored axial thrust loading      = {} {}\n"
                  "          Nominal axial compression capacity = {} {}\n\n"
                  "Solution: Change the properties of the section to increase the axial structural capacity.\n",
                  ""},
    Message_Entry{M::LRFD_Thrust_Below_Tension,
                  "\n\n**** Runtime Error No. 27 ****\n\n"
                  "Problem:  The axial thrust load for LRFD load case no. {} exceeds the nominal axial "
                  "tension capacity.\n"
                  "          Factored axial thrust load     = {} {}\n"
                  "          Nominal axial tensile capacity = {} {}\n\n"
                  "Solution: Change the properties of the section to increase the axial structural capacity.\n",
                  ""},

    Message_Entry{M::Depth_Not_Positive,
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The depth of section {} in the bending direction is zero or less = {} in\n"
                  "          The section cannot be cut into slices.\n"
                  "Solution: Correct the dimensions of the section.",
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The depth of section {} in the bending direction is zero or less = {} m\n"
                  "          The section cannot be cut into slices.\n"
                  "Solution: Correct the dimensions of the section."},
    Message_Entry{M::Width_Not_Positive,
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The width of rectangular section {} is zero or less = {} in\n"
                  "Solution: Correct the dimensions of the section.",
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The width of rectangular section {} is zero or less = {} m\n"
                  "Solution: Correct the dimensions of the section."},
    Message_Entry{M::Concrete_Too_Weak,
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The compressive strength of the concrete of section {} is too small for the\n"
                  "          concrete stress-strain model = {} ksi\n"
                  "          The strength must be above zero and above the tensile strength of the concrete.\n"
                  "Solution: Correct the compressive strength of the concrete.",
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The compressive strength of the concrete of section {} is too small for the\n"
                  "          concrete stress-strain model = {} kPa\n"
                  "          The strength must be above zero and above the tensile strength of the concrete.\n"
                  "Solution: Correct the compressive strength of the concrete."},
    Message_Entry{M::Too_Many_Bars,
                  "**** Runtime Error No. 53 ****\n\n"
                  "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = {} (more than 300 bars)\n"
                  "Solution: Give section {} no more than 300 bars or strands.", ""},

    Message_Entry{M::Zero_Curvature,
                  "**** Runtime Error No. 54 ****\n\n"
                  "Problem:  The bending stiffness of section {} cannot be computed for axial thrust no. {}:\n"
                  "          the curvature of moment-curvature point {} is zero or not a number.\n"
                  "Solution: Check the dimensions and the elastic moduli of the section.", ""},
};
}  // namespace

// Returns the table as a read-only span over Rows. Rows is a namespace-scope constexpr object with
// static storage, so the span stays valid for the whole program and nothing is copied. std::array
// deduces both the element type and the count of fourteen entries, so an entry added above is
// returned with no change here. The values fill each {} in the order the header lists them.
// Neutral_Axis_Unbalanced takes five: the section, the thrust level, the moment-curvature point,
// the thrust and the unbalanced force. Too_Many_Bars takes the bar count before the section, the
// reverse of most entries.
std::span<const Message_Entry> fn_Section_Analysis_Messages() { return Rows; }

// Defined here although declared in the section analysis header, so the values that the section
// analysis states in its messages use the decimal symbol of the output report file. It asks the
// global Files.Report on every call and keeps no copy of its own, so the symbol it returns is
// whatever the report holds at the moment of the call.
char fn_Message_Decimal_Symbol() { return Files.Report.Decimal_Symbol(); }
