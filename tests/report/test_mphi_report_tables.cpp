// Report pieces of the moment-curvature tables: the concrete properties
// block, the thrust or loading-direction line, the column set chosen by the
// shape and reinforcement codes (normal and narrow report), the heading
// lines with centred cells, and the legend of the run-message letters.
//
// A normal cell is 13 columns (2 blanks, the 10-character cell, 1 blank)
// followed by a gap of 1 blank; a narrow cell 16 columns (3 + 10 + 3) and a
// gap of 3; the run-message column is 3 characters without a gap.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/unit_labels.h"
#include "report/mphi_report_tables.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

// Builds the expected text of one normal cell: 2 blanks, the 10-character cell and 2 blanks, 14
// characters in all, which is the 13-column cell plus its 1-blank gap; for example "  Bending "
// becomes "    Bending   ".
std::string Normal(std::string_view c_Cell) { return "  " + std::string(c_Cell) + "  "; }
// Builds the expected text of one narrow cell: 3 blanks, the 10-character cell and 6 blanks, 19
// characters, which is the 16-column cell (3 + 10 + 3) plus its 3-blank gap.
std::string Narrow(std::string_view c_Cell) { return "   " + std::string(c_Cell) + "      "; }

// Each test writes into r.out inside its own run folder and reads it back as lines; Start must be
// called before anything is written, because it resets the shared state S and opens the report.
class Mphi_Report_Tables : public ::testing::Test {
protected:
    Run_Folder D{"mphi_tables"};

    // Closes the report however a test ended, including an assertion that returned early, so the
    // next test can open r.out again.
    void TearDown() override { Files.Report.Close(); }
    // Order matters: any earlier report is closed and S is cleared before fields are set, so no
    // value from an earlier case survives. A unit code of 2 selects SI labels and any other code
    // selects US labels.
    void Start(int i_Units, int i_Shape, int i_Reinf) {
        Files.Report.Close();
        Clear_Analysis_State();
        S.IUNITS = i_Units;
        Set_Unit_Labels(i_Units);
        ASSERT_TRUE(Files.Report.Open((D.Path() / "r.out").string(), '.'));
        S.i_Sect_Units = i_Units == 2 ? 2 : 1;
        S.c_Label_Force = i_Units == 2 ? "kN" : "kips";
        S.c_Label_Length = i_Units == 2 ? "m" : "in";
        S.c_Label_Stress = i_Units == 2 ? "kPa" : "ksi";
        S.c_Unit_Stress = i_Units == 2 ? "kPa" : "psi";
        S.i_Shape_Code = i_Shape;
        S.i_Reinf_Code = i_Reinf;
        S.i_Conc_Model = 2;
        S.i_Thrust_Level = 2;
        // Concrete model 2 and thrust level 2 are fixed for every case; the thrust 150.5 is what
        // the heading's thrust line prints as "150.500".
        S.rd_Sect_Thrust(2) = 150.5;
    }
    // The report is closed first so that everything written reaches the file before it is read
    // back.
    std::vector<std::string> Report_Lines() {
        Files.Report.Close();
        return D.Lines("r.out");
    }
    // Reads the 12 column-code slots, indexed from 1 to 12; a slot with no column reads 0.
    std::vector<int> Codes() const {
        std::vector<int> v;
        for (int p = 1; p <= 12; ++p) v.push_back(S.Mphi_Column_Codes(p));
        return v;
    }
};

TEST_F(Mphi_Report_Tables, ColumnSetsByShapeAndReinforcement) {
    struct Case {
        const char* c_What;
        int i_Shape;
        int i_Reinf;
        bool b_Narrow;
        std::vector<int> Codes;
        int i_Width;
        int i_Gap;
    };
    // As the heading tests show, code 9 is the run-message column, and it comes last in every set;
    // codes 1 to 8 are the eight value columns of a sectioned shape.
    const std::vector<int> Bars = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0};
    // The narrow set keeps only the first four value columns and the run-message column.
    const std::vector<int> Narrow_Set = {1, 2, 3, 4, 9, 0, 0, 0, 0, 0, 0, 0};
    // Sections with no table: all 12 slots are 0, the cell width is not checked (i_Width 0), and
    // only the 4-line thrust block is written.
    const std::vector<int> None(12, 0);
    const std::vector<Case> Cases = {
        {"rectangle with bars", 1, 2, false, Bars, 13, 1},
        {"circle with bars", 3, 2, false, Bars, 13, 1},
        {"casing", 6, 2, false, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 0, 0}, 13, 1},
        {"casing and core", 7, 2, false, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9, 0}, 13, 1},
        {"steel pipe", 9, 1, false, {1, 2, 3, 4, 12, 9, 0, 0, 0, 0, 0, 0}, 13, 1},
        {"prestressed circle", 3, 5, false, Bars, 13, 1},
        {"prestressed hollow circle", 5, 4, false, Bars, 13, 1},
        {"prestressed polygon with void", 11, 9, false, Bars, 13, 1},
        {"casing and core, narrow", 7, 2, true, Narrow_Set, 16, 3},
        {"steel pipe, narrow", 9, 1, true, Narrow_Set, 16, 3},
        {"hollow circle with bars: no set", 5, 2, false, None, 0, 1},
        {"casing with strands: no set", 6, 5, false, None, 0, 1},
    };
    // Every case restarts from Start in US units, so the narrow flag of one case cannot leak into
    // the next.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        Start(1, C.i_Shape, C.i_Reinf);
        S.b_NarrowReport = C.b_Narrow;
        Write_Mphi_Table_Heading(1);
        EXPECT_EQ(Codes(), C.Codes);
        // The width is checked only when a set exists, but the gap is expected to be 1 even when
        // no set is chosen.
        if (C.i_Width > 0) { EXPECT_EQ(S.i_Mphi_Cell_Width, C.i_Width); }
        EXPECT_EQ(S.i_Mphi_Gap, C.i_Gap);
        const std::vector<std::string> c_Lines = Report_Lines();
        // Thrust line block (4 lines), then 4 heading lines or none.
        EXPECT_EQ(c_Lines.size(), C.i_Width > 0 ? 8u : 4u);
    }
}

// A US circle with bars gives 2 blank lines, the thrust line and 1 blank line, then three title
// rows and a dash row, each ending in the run-message column.
TEST_F(Mphi_Report_Tables, HeadingOfADrilledShaftUS) {
    Start(1, 3, 2);
    Write_Mphi_Table_Heading(1);
    std::string c_Title1, c_Title2, c_Units, c_Dashes;
    // Each cell text is exactly 10 characters, with the words centred, so Normal pads it to the 14
    // characters of the normal layout.
    const std::array<std::array<std::string_view, 3>, 8> Cells = {{
        {"  Bending ", " Curvature", "  rad/in. "},
        {"  Bending ", "  Moment  ", "  in-kip  "},
        {"  Bending ", " Stiffness", "  kip-in2 "},
        {" Depth to ", "  N Axis  ", "    in    "},
        {" Max Comp ", "  Strain  ", "   in/in  "},
        {" Max Tens ", "  Strain  ", "   in/in  "},
        {" Max Conc ", "  Stress  ", "    ksi   "},
        {" Max Steel", "  Stress  ", "    ksi   "},
    }};
    for (const auto& C : Cells) {
        c_Title1 += Normal(C[0]);
        c_Title2 += Normal(C[1]);
        c_Units += Normal(C[2]);
        // 13 dashes under each cell plus the 1-blank gap; the run-message column adds 3 dashes
        // with no gap.
        c_Dashes += std::string(13, '-') + " ";
    }
    // The thrust value takes 11 characters ("    150.500") after "=", and the unit label follows
    // one blank, padded to 8 characters ("kips    ", or "kN      " in SI).
    const std::vector<std::string> c_Expected = {
        "", "", "Axial Thrust Force =    150.500 kips    ", "",
        c_Title1 + "Run", c_Title2 + "Msg", c_Units + "   ", c_Dashes + "---",
    };
    EXPECT_EQ(Report_Lines(), c_Expected);
}

// Narrow report of a casing-and-core section in SI: five columns of 16 with
// gaps of 3.
TEST_F(Mphi_Report_Tables, NarrowHeadingSI) {
    Start(2, 7, 2);
    S.b_NarrowReport = true;
    S.c_Label_Force = "kN";
    Write_Mphi_Table_Heading(1);
    // Four narrow cells are followed directly by the 3-character run-message column; the dash row
    // has 16 dashes and 3 blanks per cell, then "---".
    const std::vector<std::string> c_Expected = {
        "", "", "Axial Thrust Force =    150.500 kN      ", "",
        Narrow("  Bending ") + Narrow("  Bending ") + Narrow("  Bending ") + Narrow(" Depth to ") + "Run",
        Narrow(" Curvature") + Narrow("  Moment  ") + Narrow(" Stiffness") + Narrow("  N Axis  ") + "Msg",
        Narrow("   rad/m  ") + Narrow("   kN-m   ") + Narrow("   kN-m2  ") + Narrow("    m     ") + "   ",
        std::string(16, '-') + "   " + std::string(16, '-') + "   " + std::string(16, '-') + "   " +
            std::string(16, '-') + "   " + "---",
    };
    EXPECT_EQ(Report_Lines(), c_Expected);
}

// A steel pipe uses code 12 as its fifth column, a total-stress cell in place of the strain and
// stress columns; only the first title row and the units row are compared.
TEST_F(Mphi_Report_Tables, PipeHeadingHasTheTotalStress) {
    Start(1, 9, 1);
    Write_Mphi_Table_Heading(1);
    const std::vector<std::string> c_Lines = Report_Lines();
    ASSERT_EQ(c_Lines.size(), 8u);
    EXPECT_EQ(c_Lines[4], Normal("  Bending ") + Normal("  Bending ") + Normal("  Bending ") + Normal(" Depth to ") +
                              Normal(" Max Total") + "Run");
    EXPECT_EQ(c_Lines[6], Normal("  rad/in. ") + Normal("  in-kip  ") + Normal("  kip-in2 ") + Normal("    in    ") +
                              Normal("    ksi   ") + "   ");
}

// The mode selects the line before the heading. Mode 1 writes the 4-line thrust block, mode 2
// writes the loading-direction line and a blank line, and mode 3 writes neither. With unit system
// 0 the units row is dropped (4 + 3 = 7 lines), and summary-only output writes nothing.
TEST_F(Mphi_Report_Tables, ModesUnitsAndSummaryOnly) {
    struct Case {
        const char* c_What;
        int i_Units;
        int i_Mode;
        bool b_Summary_Only;
        std::vector<std::string> c_First;  // the first lines
        std::size_t n_Lines;
    };
    const std::vector<Case> Cases = {
        {"no unit system: titles and dashes only", 0, 1, false, {"", "", "Axial Thrust Force =    150.500 kips    "},
         7},
        {"mode 2: loading direction", 1, 2, false, {"Direction of Loading =      0.000 degrees", ""}, 6},
        {"mode 3: neither line", 1, 3, false, {}, 4},
        {"summary only: nothing", 1, 1, true, {}, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        Start(C.i_Units, 3, 2);
        S.b_PrintSummaryOnly = C.b_Summary_Only;
        Write_Mphi_Table_Heading(C.i_Mode);
        const std::vector<std::string> c_Lines = Report_Lines();
        EXPECT_EQ(c_Lines.size(), C.n_Lines);
        // Only the leading lines listed are compared; an empty list checks the line count alone.
        for (std::size_t i = 0; i < C.c_First.size() && i < c_Lines.size(); ++i) EXPECT_EQ(c_Lines[i], C.c_First[i]);
    }
}

// f'c 5 ksi, Ec 4030.5 ksi, fr -0.53 ksi: stresses printed in psi.
TEST_F(Mphi_Report_Tables, ConcretePropertiesUS) {
    Start(1, 3, 2);
    S.rd_Fc_Work = 5.0;
    S.rd_Ec = 4030.5;
    S.rd_Fr = -0.53;
    S.rd_Eps_Peak = 0.0021;
    S.rd_Eps_Fracture = -0.000125;
    S.rd_Aggregate_Work = 0.75;
    Write_Concrete_Properties();
    // Builds one property line: the label is padded to 55 characters so that "= " starts in column
    // 56, the value is right-aligned in 12 characters, and the unit follows with its own leading
    // blank.
    auto V = [](std::string c_Label, std::string c_Value, std::string c_Unit) {
        c_Label.resize(55, ' ');
        return c_Label + "= " + std::string(12 - c_Value.size(), ' ') + c_Value + c_Unit;
    };
    const std::vector<std::string> c_Expected = {
        "",
        "Concrete Properties:",
        "--------------------",
        "",
        V("Compressive Strength of Concrete", "5000.", " psi"),
        V("Modulus of Elasticity of Concrete", "4030500.", " psi"),
        V("Modulus of Rupture of Concrete", "-530.000000", " psi"),
        V("Compression Strain at Peak Stress", "0.002100", ""),
        V("Tensile Strain at Fracture of Concrete", "-0.0001250", ""),
        V("Maximum Coarse Aggregate Size", "0.750000", " in"),
    };
    EXPECT_EQ(Report_Lines(), c_Expected);
}

// In SI the kPa values are printed without conversion: 40000 appears as "40000." right-aligned in
// 12 characters. The rupture line uses the prestressed wording for shape 10 with reinforcement 5.
TEST_F(Mphi_Report_Tables, ConcretePropertiesOfPrestressedSI) {
    Start(2, 10, 5);
    S.rd_Fc_Work = 40000.0;
    S.rd_Fr = -3300.0;
    Write_Concrete_Properties();
    const std::vector<std::string> c_Lines = Report_Lines();
    ASSERT_EQ(c_Lines.size(), 10u);
    EXPECT_EQ(c_Lines[4], std::string("Compressive Strength of Concrete").append(23, ' ') + "=       40000. kPa");
    EXPECT_EQ(c_Lines[6].substr(0, 42), "Modulus of Rupture of Prestressed Concrete");
}

TEST_F(Mphi_Report_Tables, NoConcreteNoProperties) {
    // A steel pipe (shape 9) with concrete model 2, and a circle with concrete model 1, both write
    // no property block at all.
    for (auto [i_Shape, i_Model] : {std::pair{9, 2}, std::pair{3, 1}}) {
        Start(1, i_Shape, 2);
        S.i_Conc_Model = i_Model;
        Write_Concrete_Properties();
        EXPECT_TRUE(Report_Lines().empty());
    }
}

TEST_F(Mphi_Report_Tables, RunMessageLegend) {
    Start(1, 3, 2);
    Write_Run_Message_Legend(1);
    std::vector<std::string> c_Lines = Report_Lines();
    ASSERT_EQ(c_Lines.size(), 17u);
    EXPECT_EQ(c_Lines[2], "Definitions of Run Messages and Notes:");
    // The underline is 38 dashes, the length of the heading above it.
    EXPECT_EQ(c_Lines[3], std::string(38, '-'));
    EXPECT_EQ(c_Lines[5], "  C = concrete in section has cracked in tension.");
    // This definition ends with a blank and continues on the next line of the report.
    EXPECT_EQ(c_Lines[7], "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ");
    EXPECT_EQ(c_Lines[16], "Tensile stresses and strains are negative in sign.");

    // A steel pipe gets a 4-line legend with a single letter and a singular heading in place of
    // the 17-line concrete legend.
    Start(1, 9, 1);
    Write_Run_Message_Legend(1);
    EXPECT_EQ(Report_Lines(),
              (std::vector<std::string>{"", "Definition of Run Messages:", "", "   Y = part of pipe section has yielded."}));

    // Mode 0, or summary-only output in mode 1, writes no legend.
    for (auto [i_Mode, b_Summary] : {std::pair{0, false}, std::pair{1, true}}) {
        Start(1, 3, 2);
        S.b_PrintSummaryOnly = b_Summary;
        Write_Run_Message_Legend(i_Mode);
        EXPECT_TRUE(Report_Lines().empty());
    }
}

}  // namespace
