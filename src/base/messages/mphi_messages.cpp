// Messages of the section set-up, the moment-curvature analysis and its
// moment-against-curvature report files.
#include "base/messages/message_table.h"
#include "base/messages/mphi_messages.h"

#include <array>

namespace {
namespace M = Mphi_Message;

// The four Runtime Error 53 rows, stop code 253, each carry an SI text that changes only the units
// printed after the values. Sq. in and in become sq. m and m, psi and ksi become kPa, rad/in
// becomes rad/m, kips becomes kN, in-kip becomes kN-m, and kip-in^2 becomes kN-m^2. The seven
// Runtime Error 8 rows, stop code 208, leave c_SI empty and open with two empty lines, while the
// 53 rows start at their heading. Through Raise_Run_Error, 253 logs fn_Runtime_Error_Code(53) and
// 208 logs fn_Runtime_Error_Code(8).
constexpr std::array Rows = {
    Message_Entry{M::Pipe_Not_Analysable,
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The moment-curvature analysis of steel pipe section {} needs a wall area,\n"
                  "          an outside diameter, a yield stress and an elastic modulus above zero.\n"
                  "          Cross-sectional area of pipe = {} sq. in.\n"
                  "          Outside diameter of pipe     = {} in\n"
                  "          Yield stress of pipe         = {} psi\n"
                  "          Elastic modulus of pipe      = {} psi\n"
                  "Solution: Correct the dimensions and the material properties of the pipe.\n",
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The moment-curvature analysis of steel pipe section {} needs a wall area,\n"
                  "          an outside diameter, a yield stress and an elastic modulus above zero.\n"
                  "          Cross-sectional area of pipe = {} sq. m\n"
                  "          Outside diameter of pipe     = {} m\n"
                  "          Yield stress of pipe         = {} kPa\n"
                  "          Elastic modulus of pipe      = {} kPa\n"
                  "Solution: Correct the dimensions and the material properties of the pipe.\n"},
    Message_Entry{M::Curvature_Step_Not_Positive,
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The first curvature step of the moment-curvature analysis of section {}\n"
                  "          for axial thrust no. {} is zero, negative or not a number = {} rad/in\n"
                  "Solution: Check the dimensions, the material properties and the axial thrust of the section.\n",
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  The first curvature step of the moment-curvature analysis of section {}\n"
                  "          for axial thrust no. {} is zero, negative or not a number = {} rad/m\n"
                  "Solution: Check the dimensions, the material properties and the axial thrust of the section.\n"},
    Message_Entry{M::Prestress_Modulus_Not_Positive,
                  "**** Runtime Error No. 53 ****\n\n"
                  "An error occurred in prestressing computations\n"
                  "Problem:  The elastic moduli of the concrete and of the strands of section {} must be above zero.\n"
                  "          Modulus of elasticity of concrete = {} ksi\n"
                  "          Modulus of elasticity of strands  = {} ksi\n"
                  "Solution: Correct the concrete strength and the strand type of the section.\n",
                  "**** Runtime Error No. 53 ****\n\n"
                  "An error occurred in prestressing computations\n"
                  "Problem:  The elastic moduli of the concrete and of the strands of section {} must be above zero.\n"
                  "          Modulus of elasticity of concrete = {} kPa\n"
                  "          Modulus of elasticity of strands  = {} kPa\n"
                  "Solution: Correct the concrete strength and the strand type of the section.\n"},
    Message_Entry{M::No_Bending_Capacity,
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  Section {} has no bending resistance at axial thrust no. {} = {} kips.\n"
                  "          Nominal moment capacity  = {} in-kip\n"
                  "          Initial bending stiffness = {} kip-in^2\n"
                  "          A moment capacity or bending stiffness of zero or less cannot be used.\n"
                  "Solution: Check the dimensions, the reinforcement and the material properties of the section.\n",
                  "**** Runtime Error No. 53 ****\n\n"
                  "Problem:  Section {} has no bending resistance at axial thrust no. {} = {} kN.\n"
                  "          Nominal moment capacity  = {} kN-m\n"
                  "          Initial bending stiffness = {} kN-m^2\n"
                  "          A moment capacity or bending stiffness of zero or less cannot be used.\n"
                  "Solution: Check the dimensions, the reinforcement and the material properties of the section.\n"},

    Message_Entry{M::MvsEI_Name_Missing,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "The moment-against-curvature report file of section {}, axial thrust no. {} needs\n"
                  "name no. {} of the file M_vs_EI_report_names.txt, which holds {} names.\n"
                  "Solution: List one file name per section and axial thrust in M_vs_EI_report_names.txt.\n",
                  ""},
    Message_Entry{M::MvsEI_Name_Blank,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "The moment-against-curvature report file of section {}, axial thrust no. {} needs\n"
                  "name no. {} of the file M_vs_EI_report_names.txt, which is blank.\n"
                  "Solution: List one file name per section and axial thrust in M_vs_EI_report_names.txt.\n",
                  ""},
    Message_Entry{M::MvsEI_Name_Is_Run_File,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "Name no. {} of the file M_vs_EI_report_names.txt is the name of the {}:\n"
                  "{}\n"
                  "Solution: Give every moment-against-curvature report file a name of its own.\n",
                  ""},
    Message_Entry{M::MvsEI_File_Not_Opened,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "The moment-against-curvature report file of section {}, axial thrust no. {}\n"
                  "could not be created:\n"
                  "{}\n"
                  "{}.\n"
                  "Solution: Check that its folder exists and may be written to, that the disk has room\n"
                  "for a new file, and that no other run writes it.\n",
                  ""},
    Message_Entry{M::MvsEI_File_Not_Written,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "The moment-against-curvature report file of section {}, axial thrust no. {}\n"
                  "could not be written:\n"
                  "{}\n"
                  "{}.\n"
                  "The file is incomplete and no result of this run may be used.\n"
                  "Solution: Check that the disk is not full and that the file may be written to.\n",
                  ""},
    Message_Entry{M::MvsEI_File_Is_Run_File,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "The moment-against-curvature report file of section {}, axial thrust no. {}\n"
                  "is the {} under another name:\n"
                  "{}\n"
                  "{}\n"
                  "No curve was written to it.\n"
                  "Solution: Give every moment-against-curvature report file a file of its own.\n",
                  ""},
    Message_Entry{M::MvsEI_File_Is_Other_Report,
                  "\n\n**** Runtime Error No. 8 ****\n\n"
                  "The moment-against-curvature report file of section {}, axial thrust no. {}\n"
                  "is the report file of line {} of the file M_vs_EI_report_names.txt under another name:\n"
                  "{}\n"
                  "{}\n"
                  "No curve was written to it.\n"
                  "Solution: Give every moment-against-curvature report file a file of its own.\n",
                  ""},
};
}  // namespace

// Every row here ends in '\n', so each block written through Write_Message closes with one empty
// line. The span views static storage, and this is the twelfth table fn_Find_Entry scans.
std::span<const Message_Entry> fn_Mphi_Messages() { return Rows; }
