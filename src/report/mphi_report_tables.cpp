// Report pieces of the moment-curvature tables: the concrete properties of
// the section, the heading of each thrust level's table with its column set
// (chosen by the shape and the reinforcement), and the legend of the marks
// C (cracked), Y (yielded), T (tension-controlled) and Z (shallow tensile
// zone) that the rows carry.
#include "report/mphi_report_tables.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "report/section_report.h"

#include <array>
#include <string>

namespace {

// Normal tables use 13-character cells with one blank between columns; narrow tables use
// 16-character cells with three blanks and carry only the Narrow_Columns set.
constexpr int Normal_Cell_Width = 13;
constexpr int Narrow_Cell_Width = 16;
constexpr int Normal_Gap = 1;
constexpr int Narrow_Gap = 3;
// Rows 1 and 2 are the title rows, row 3 the US unit row and row 4 the SI unit row, numbered from
// 1 as fn_Mphi_Heading_Cell takes them.
constexpr int Heading_Rows = 4;

// Heading cells by column code 1..12: the two title rows, US and SI units.
constexpr std::array<std::array<std::string_view, Heading_Rows>, Max_Mphi_Columns> Heading_Cells = {{
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run       ", "Msg       ", "          ", "          "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
}};

// Column sets of the level tables, in print order; 0 marks no column.
using Column_Codes = std::array<int, Max_Mphi_Columns>;
// Write_Mphi_Table_Heading copies Normal or Narrow into Mphi_Column_Codes; trailing zeros leave
// the remaining positions empty.
struct Column_Set {
    Column_Codes Normal;
    Column_Codes Narrow;
};
constexpr Column_Codes Narrow_Columns = {1, 2, 3, 4, 9};
constexpr Column_Set Bars_Columns = {{1, 2, 3, 4, 5, 6, 7, 8, 9}, Narrow_Columns};
// Code 9, the run-message marks, comes last in each normal set, after the stress columns the
// section has: casing (10), then core (11) for the cored cased circle, or total stress (12) alone
// for the pipe.
constexpr Column_Set Casing_Columns = {{1, 2, 3, 4, 5, 6, 7, 8, 10, 9}, Narrow_Columns};
constexpr Column_Set Casing_Core_Columns = {{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}, Narrow_Columns};
constexpr Column_Set Pipe_Columns = {{1, 2, 3, 4, 12, 9}, Narrow_Columns};

// The column set of the section in process; nullptr when none applies.
const Column_Set* fn_Column_Set() {
    const int c = S.i_Shape_Code;
    const int r = S.i_Reinf_Code;
    // Tests run in order, so a rectangle or circle with bars is matched here before the
    // prestressed test below; a cored cased circle or a steel pipe gets its set whatever the
    // reinforcement code.
    if ((c == i_Shape_Rectangle || c == i_Shape_Circle) && r == i_Reinf_Bars) return &Bars_Columns;
    if (c == i_Shape_Cased_Circle && r == i_Reinf_Bars) return &Casing_Columns;
    if (c == i_Shape_Cased_Circle_Core) return &Casing_Core_Columns;
    if (c == i_Shape_Steel_Pipe) return &Pipe_Columns;
    // Reinforcement codes above i_Reinf_Bars on these shapes use the bars set; a circle with such
    // a code misses the first test and lands here. A cased circle without bars matches no test and
    // gets nullptr.
    const bool b_Prestressed_Shape = c == i_Shape_Circle || c == i_Shape_Circle_Core || c == i_Shape_Rectangle ||
                                     c == i_Shape_Polygon || c == i_Shape_Rectangle_Core ||
                                     c == i_Shape_Polygon_Voids;
    if (b_Prestressed_Shape && r > i_Reinf_Bars) return &Bars_Columns;
    return nullptr;
}

// One line of the heading: per column its cell (or the run-message text)
// and the gap.
void Write_Heading_Line(int i_Row, std::string_view c_Run_Message_Cell, bool b_Dashes) {
    // Positions are walked in the same order and with the same skips as Write_Mphi_Level_Rows, so
    // each heading cell sits over its value column.
    for (int p = 1; p <= Max_Mphi_Columns; ++p) {
        const int c = S.Mphi_Column_Codes(p);
        if (c < 1 || c > Max_Mphi_Columns) continue;
        // The marks column is three characters wide with no gap after it, matching the three mark
        // letters of each row; the caller passes its text for each heading line.
        if (c == i_Col_Run_Message) {
            Files.Report.Put(c_Run_Message_Cell);
            continue;
        }
        if (b_Dashes) {
            Files.Report.Put(std::string(static_cast<std::size_t>(S.i_Mphi_Cell_Width), '-'));
        } else {
            Write_Centered_Label(fn_Mphi_Heading_Cell(c, i_Row), S.i_Mphi_Cell_Width);
        }
        Write_Blanks(S.i_Mphi_Gap);
    }
    Write_Line_End();
}

}  // namespace

std::string_view fn_Mphi_Heading_Cell(int i_Code, int i_Row) {
    // Codes or rows out of range give an empty view instead of indexing past the table.
    if (i_Code < 1 || i_Code > Max_Mphi_Columns || i_Row < 1 || i_Row > Heading_Rows) return {};
    return Heading_Cells[static_cast<std::size_t>(i_Code - 1)][static_cast<std::size_t>(i_Row - 1)];
}

void Write_Concrete_Properties() {
    // Steel pipes and concrete models other than the parabolic one write nothing, not even the
    // leading blank line.
    if (S.i_Shape_Code == i_Shape_Steel_Pipe || S.i_Conc_Model != i_Conc_Parabolic) return;
    Write_Line_End();
    Write_Text_Line("Concrete Properties:");
    Write_Text_Line(std::string(20, '-'));
    Write_Line_End();
    Write_Stress_Line("Compressive Strength of Concrete", S.rd_Fc_Work);
    Write_Stress_Line("Modulus of Elasticity of Concrete", S.rd_Ec);
    // The rupture label depends only on whether the reinforcement is plain bars; every other code
    // is labelled prestressed.
    Write_Stress_Line(S.i_Reinf_Code == i_Reinf_Bars ? "Modulus of Rupture of Concrete"
                                                     : "Modulus of Rupture of Prestressed Concrete",
                      S.rd_Fr);
    Write_Property_Line("Compression Strain at Peak Stress", S.rd_Eps_Peak, "");
    Write_Property_Line("Tensile Strain at Fracture of Concrete", S.rd_Eps_Fracture, "");
    Write_Property_Line("Maximum Coarse Aggregate Size", S.rd_Aggregate_Work, S.c_Label_Length.View());
}

void Write_Mphi_Table_Heading(int i_Mode) {
    if (S.b_PrintSummaryOnly) return;
    const char c_Dec = Files.Report.Decimal_Symbol();
    // Modes 0 and 1 write the thrust of level i_Thrust_Level; mode 2 writes the first loading
    // direction; any other mode goes straight to the columns.
    if (i_Mode == 0 || i_Mode == 1) {
        Write_Line_End();
        Write_Line_End();
        Write_Text_Line("Axial Thrust Force = " + fn_Format_Fixed(S.rd_Sect_Thrust(S.i_Thrust_Level), 10, 3, c_Dec) +
                        " " + S.c_Label_Force.Padded());
        Write_Line_End();
    } else if (i_Mode == 2) {
        Write_Text_Line("Direction of Loading = " + fn_Format_Fixed(S.rd_Load_Direction(1), 10, 3, c_Dec) +
                        " degrees");
        Write_Line_End();
    }
    // Gap and codes are reset before the set is chosen so that, when no set applies,
    // Mphi_Column_Codes is left all zero: no heading lines follow and Write_Mphi_Level_Rows writes
    // only empty lines.
    S.i_Mphi_Gap = Normal_Gap;
    S.Mphi_Column_Codes.Fill(0);
    const Column_Set* p_Set = fn_Column_Set();
    if (p_Set == nullptr) return;
    const Column_Codes& Codes = S.b_NarrowReport ? p_Set->Narrow : p_Set->Normal;
    for (int p = 1; p <= Max_Mphi_Columns; ++p) S.Mphi_Column_Codes(p) = Codes[static_cast<std::size_t>(p - 1)];
    if (S.b_NarrowReport) {
        S.i_Mphi_Cell_Width = Narrow_Cell_Width;
        S.i_Mphi_Gap = Narrow_Gap;
    } else {
        S.i_Mphi_Cell_Width = Normal_Cell_Width;
    }
    Write_Mphi_Column_Heads();
}

void Write_Mphi_Column_Heads() {
    if (S.b_PrintSummaryOnly) return;
    Write_Heading_Line(1, "Run", false);
    Write_Heading_Line(2, "Msg", false);
    // One unit row is written for USCS or SI; for any other IUNITS value the titles go straight to
    // the dashes.
    if (S.IUNITS == i_USCS) Write_Heading_Line(3, "   ", false);
    if (S.IUNITS == i_SI) Write_Heading_Line(4, "   ", false);
    // Row 0 is never looked up, since b_Dashes makes every value cell a run of dashes of the cell
    // width.
    Write_Heading_Line(0, "---", true);
}

void Write_Run_Message_Legend(int i_Mode) {
    if (i_Mode != 1 || S.b_PrintSummaryOnly) return;
    // The steel pipe gets a short legend with the Y mark alone; every other shape gets C, Y, T and
    // Z and the sign conventions.
    if (S.i_Shape_Code != i_Shape_Steel_Pipe) {
        Write_Line_End();
        Write_Line_End();
        Write_Text_Line("Definitions of Run Messages and Notes:");
        Write_Text_Line(std::string(38, '-'));
        Write_Line_End();
        for (std::string_view c_Line : {
                 "  C = concrete in section has cracked in tension.",
                 "  Y = stress in reinforcing steel has reached yield stress.",
                 "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
                 "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
                 "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
                 "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
                 "      section depth.",
                 "",
                 "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
                 "Position of neutral axis is measured from edge of compression side of pile.",
                 "Compressive stresses and strains are positive in sign.",
                 "Tensile stresses and strains are negative in sign.",
             }) {
            Write_Text_Line(c_Line);
        }
    } else {
        Write_Line_End();
        Write_Text_Line("Definition of Run Messages:");
        Write_Line_End();
        Write_Text_Line("   Y = part of pipe section has yielded.");
    }
}
