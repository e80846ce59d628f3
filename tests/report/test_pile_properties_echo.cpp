// The echo of the pile sections: the whole section for the steel pipe
// example, the block of every section type and elastic shape, the diameter
// table in both unit systems and decimal modes, the completion of the user
// bending curves, and Input Data Error No. 27.
//
// Expected lines are written out by hand from the layout of the section:
// value lines carry "= " in column 56 and the value in a 12-column field
// (a blank and 11 columns: 0 as 0.0000, magnitudes up to 1000 with 6
// decimals, larger ones up to 1e9 with none, beyond that E-form).
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_reader.h"
#include "input/unit_labels.h"
#include "report/pile_properties_echo.h"
#include "support/run_folder.h"

#include "support/echo_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using ketra_test::Run_Folder;

using ketra_test::Expect_Lines;

namespace {

// Right-justifies c_Text in w columns. Text longer than w is returned whole, so R("5", 3) gives "
// 5" and R("12345", 3) gives "12345".
std::string R(std::string_view c_Text, std::size_t w) {
    return std::string(w > c_Text.size() ? w - c_Text.size() : 0, ' ') + std::string(c_Text);
}
// A value field of 12 columns, written by hand as it must appear.
std::string R12(std::string_view c_Text) { return R(c_Text, 12); }

// Blank-pads the label to exactly 55 columns, so the "=" of a value line falls in column 56. A
// longer label would be cut at 55.
std::string fn_Pad55(std::string_view c_Label) {
    std::string s(c_Label);
    s.resize(55, ' ');
    return s;
}
// A value line: the label, "= " in column 56, the value field and the unit.
std::string V(std::string_view c_Label, std::string_view c_Field, std::string_view c_Unit) {
    // Column layout: the label fills columns 1 to 55, "=" is in 56 and a blank in 57, then the
    // 12-column field, a blank and the unit. For "24.000000" the field is three blanks and the
    // nine characters.
    return fn_Pad55(c_Label) + "= " + R12(c_Field) + " " + std::string(c_Unit);
}
// A row of the diameter table: I3, 8 blanks, F10.3, 5 blanks, F13.x.
std::string Diameter_Row(std::string_view k, std::string_view x, std::string_view d) {
    // Total width 3 + 8 + 10 + 5 + 13 = 39 columns, the length the capacity test uses to recognise
    // a diameter row.
    return R(k, 3) + std::string(8, ' ') + R(x, 10) + std::string(5, ' ') + R(d, 13);
}
// A row of a user bending curve: 3 blanks, I4, 7 blanks, three 20-column
// values separated by 5 blanks.
std::string Curve_Row(std::string_view j, std::string_view m, std::string_view ei, std::string_view phi) {
    // Total width 3 + 4 + 7 + 20 + 5 + 20 + 5 + 20 = 84 columns; moment, stiffness and curvature
    // come in the order given.
    return "   " + R(j, 4) + "       " + R(m, 20) + "     " + R(ei, 20) + "     " + R(phi, 20);
}

const std::string c_Rule80(80, '-');

// Tests begin the report through Start and read it back with Report_Lines; the helpers below only
// prepare the state the echo reads.
class Pile_Properties_Echo : public ketra_test::Report_Writer_Test {
protected:
    // Reads a whole input data file as the run does (the tag line, then the
    // keyword sections), then starts the report afresh.
    void Read_Input_File(const std::string& c_Path) {
        // An ASSERT inside this helper returns only from the helper. The test goes on, and its own
        // expectations then fail on a wrong or empty report.
        ASSERT_TRUE(Files.Input.Open(c_Path));
        std::string c_Tag;
        // The tag line is read and dropped so that Read_Input_Data starts at the keyword sections.
        Files.Input.Read_Line(c_Tag);
        Read_Input_Data();
        ASSERT_EQ(S.IERR, 0);
        // The unit labels depend on the IUNITS read from the file, so they can be set only after
        // reading.
        Set_Unit_Labels(S.IUNITS);
        // Rewinding drops whatever reading wrote to the report, so the lines read back begin with
        // the echo itself.
        Files.Report.Rewind();
    }
    // One section of the given set-up over two positive end points.
    void One_Section(const std::function<void(Section_Data&)>& Set_Up) {
        // End points at 0 and 10, both with diameter 1, keep every end-point diameter positive, so
        // the echo raises no input error. Pile and section are both 10 long, which gives the
        // "10.000000" length line.
        S.Num_Sections = 1;
        S.Num_Section_End_Points = 2;
        S.X_Section_Point_bph(1) = 0.0;
        S.X_Section_Point_bph(2) = 10.0;
        S.D_Section_Point(1) = 1.0;
        S.D_Section_Point(2) = 1.0;
        S.rd_Pile_Length = 10.0;
        Section_Data& Sec = S.Section(1);
        Sec.rd_Section_Length = 10.0;
        // Set_Up runs last so a case can override anything set above; the SI pipe case does this
        // with a length of 6.
        Set_Up(Sec);
    }
};

void Expect_Lines(const std::vector<std::string>& c_Got, const std::vector<std::string>& c_Expected) {
    // Sizes are compared first, then each line, with its number from 1 in the failure trace.
    ASSERT_EQ(c_Got.size(), c_Expected.size());
    for (std::size_t i = 0; i < c_Got.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(c_Got[i], c_Expected[i]);
    }
}

// The lines after "Pile Section No. 1:" and its empty line.
std::vector<std::string> fn_Section_Block(const std::vector<std::string>& c_Lines) {
    // Returns everything from two lines past the heading to the end of the report, including the
    // trailing empty lines. If no heading is found, a non-fatal failure is recorded and the empty
    // result makes the caller's size check fail.
    for (std::size_t i = 0; i < c_Lines.size(); ++i) {
        if (c_Lines[i] == "Pile Section No. 1:") return {c_Lines.begin() + static_cast<long>(i) + 2, c_Lines.end()};
    }
    ADD_FAILURE() << "no block of section 1";
    return {};
}

// The section of the steel pipe pile of the example: 24 in outside
// diameter, 60 ft long, no shear capacity given; two end points at 0 and
// 60 ft.
std::vector<std::string> fn_Pipe_Example_Section() {
    // 34 lines: the framed title, the counts, the two-row diameter table and the block of the
    // single section, then three closing empty lines. The shear capacity was not given, so it
    // prints as "0.0000".
    return {"",
            c_Rule80,
            std::string(21, ' ') + "Pile Structural Properties and Geometry",  // 41 - 39/2 = column 22
            c_Rule80,
            "",
            fn_Pad55("Number of pile sections defined ") + "=            1",
            fn_Pad55("Total length of pile ") + "=       60.000 ft",
            fn_Pad55("Depth of ground surface below top of pile") + "=       0.0000 ft",
            "",
            "Pile diameters used for p-y curve computations are defined using 2 points.",
            "",
            "p-y curves are computed using pile diameter values interpolated with depth over ",
            "the length of the pile. A summary of values of pile diameter vs. depth follows.",
            "",
            "            Depth Below           Pile    ",
            "Point        Pile Head          Diameter  ",
            " No.            feet             inches   ",
            "-----      -------------     -------------",
            Diameter_Row("1", "0.000", "24.0000"),
            Diameter_Row("2", "60.000", "24.0000"),
            "",
            "",
            "Input Structural Properties for Pile Sections:",
            "----------------------------------------------",
            "",
            "Pile Section No. 1:",
            "",
            "   Section 1 is a steel pipe pile",
            V("   Length of section", "60.000000", "ft"),
            V("   Pile diameter", "24.000000", "in"),
            V("   Shear capacity of section", "0.0000", "lbs"),
            "",
            "",
            ""};
}

TEST_F(Pile_Properties_Echo, PipePileExampleUS) {
    Start(i_USCS);
    Read_Input_File(KETRA_FIXTURE_DIR "/input/pipe_in_soft_clay.inp");
    // Kept so the section index after the echo can be compared with the value the reader left.
    const int i_Section_Read = S.i_Section;
    Write_Pile_Properties();
    EXPECT_EQ(S.IERR, 0);
    EXPECT_EQ(S.i_Section, i_Section_Read);  // the echo only reads
    Expect_Lines(Report_Lines(), fn_Pipe_Example_Section());
}

// The same section inside the report of a whole run of the example.
TEST(Pile_Properties_Echo_Run, ReportOfTheExampleHoldsTheSection) {
    // Runs the whole program on the example input in its own folder under the standard file names.
    Run_Folder R("pile_echo_run");
    R.Write_Standard_Names();
    // Binary mode copies the input bytes unchanged, line endings included.
    std::ifstream in(KETRA_FIXTURE_DIR "/input/pipe_in_soft_clay.inp", std::ios::binary);
    R.Write(Run_Folder::Input, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    R.Run();
    const std::vector<std::string> c_Lines = R.Lines(Run_Folder::Report);
    const std::vector<std::string> c_Section = fn_Pipe_Example_Section();
    std::size_t i_At = 0;
    while (i_At + 2 < c_Lines.size() && c_Lines[i_At + 2] != c_Section[2]) ++i_At;
    // The check also guarantees the slice compared below lies inside the report.
    ASSERT_LE(i_At + c_Section.size(), c_Lines.size()) << "no pile section in the report";
    Expect_Lines(std::vector<std::string>(c_Lines.begin() + static_cast<long>(i_At),
                                          c_Lines.begin() + static_cast<long>(i_At + c_Section.size())),
                 c_Section);
}

// Numbers written straight into the report take its decimal symbol.
TEST_F(Pile_Properties_Echo, PipePileExampleDecimalComma) {
    // Only the report takes the comma. The section count is an integer and has no decimal symbol
    // to change.
    Start(i_USCS, ',');
    Read_Input_File(KETRA_FIXTURE_DIR "/input/pipe_in_soft_clay.inp");
    Write_Pile_Properties();
    const std::vector<std::string> c_Lines = Report_Lines();
    ASSERT_GE(c_Lines.size(), 31u);
    // The indexes follow fn_Pipe_Example_Section: 6 and 7 are the length and depth lines, 19 the
    // second diameter row, and 28 and 30 the length and shear lines of section 1.
    EXPECT_EQ(c_Lines[6], fn_Pad55("Total length of pile ") + "=       60,000 ft");
    EXPECT_EQ(c_Lines[7], fn_Pad55("Depth of ground surface below top of pile") + "=       0,0000 ft");
    EXPECT_EQ(c_Lines[19], Diameter_Row("2", "60,000", "24,0000"));
    EXPECT_EQ(c_Lines[28], V("   Length of section", "60,000000", "ft"));
    EXPECT_EQ(c_Lines[30], V("   Shear capacity of section", "0,0000", "lbs"));
}

// SI: the diameter table has its own unit line and two decimals; the
// number of sections and the unit labels follow the unit system.
TEST_F(Pile_Properties_Echo, DiameterTableSI) {
    Start(i_SI);
    // Two steel pipe sections over four end points. Points 2 and 3 both lie at depth 5.0, marking
    // the step from 0.61 to 0.508 m.
    S.Num_Sections = 2;
    S.Num_Section_End_Points = 4;
    S.rd_Pile_Length = 15.5;
    S.X_Ground_Surface_bph = 1.25;
    const double X[] = {0.0, 5.0, 5.0, 15.5};
    const double Dia[] = {0.61, 0.61, 0.508, 0.508};
    for (int k = 1; k <= 4; ++k) {
        S.X_Section_Point_bph(k) = X[k - 1];
        S.D_Section_Point(k) = Dia[k - 1];
    }
    // Sections are counted from 1.
    for (int s = 1; s <= 2; ++s) S.Section(s).i_Section_Type = i_Type_Steel_Pipe;
    S.Section(1).rd_Section_Length = 5.0;
    S.Section(1).rd_Diameter = 0.61;
    S.Section(2).rd_Section_Length = 10.5;
    S.Section(2).rd_Diameter = 0.508;
    // Only section 2 has a shear capacity; section 1 keeps 0 and prints "0.0000".
    S.Section(2).rd_Shear_Capacity = 750.0;
    Write_Pile_Properties();
    EXPECT_EQ(S.i_Section, 0);  // the echo only reads
    const std::vector<std::string> c_Lines = Report_Lines();
    // The SI diameter column shows two decimals, so 0.508 becomes "0.51", while the section blocks
    // print it as 0.508000 with six.
    const std::vector<std::string> c_Expected = {
        fn_Pad55("Number of pile sections defined ") + "=            2",
        fn_Pad55("Total length of pile ") + "=       15.500 m ",  // both characters of the depth unit
        fn_Pad55("Depth of ground surface below top of pile") + "=       1.2500 m",
        "",
        "Pile diameters used for p-y curve computations are defined using 4 points.",
        "",
        "p-y curves are computed using pile diameter values interpolated with depth over ",
        "the length of the pile. A summary of values of pile diameter vs. depth follows.",
        "",
        "            Depth Below           Pile    ",
        "Point        Pile Head          Diameter  ",
        "               meters         millimeters ",
        "-----      -------------     -------------",
        Diameter_Row("1", "0.000", "0.61"),
        Diameter_Row("2", "5.000", "0.61"),
        Diameter_Row("3", "5.000", "0.51"),
        Diameter_Row("4", "15.500", "0.51"),
        "",
        "",
        "Input Structural Properties for Pile Sections:",
        "----------------------------------------------",
        "",
        "Pile Section No. 1:",
        "",
        "   Section 1 is a steel pipe pile",
        V("   Length of section", "5.000000", "m"),
        V("   Pile diameter", "0.610000", "m"),
        V("   Shear capacity of section", "0.0000", "kN"),
        "",
        "Pile Section No. 2:",
        "",
        "   Section 2 is a steel pipe pile",
        V("   Length of section", "10.500000", "m"),
        V("   Pile diameter", "0.508000", "m"),
        V("   Shear capacity of section", "750.000000", "kN"),
        "",
        "",
        ""};
    Expect_Lines(std::vector<std::string>(c_Lines.begin() + 5, c_Lines.end()), c_Expected);
}

// The block of every section type and elastic shape (US units unless the
// case says SI). Dimensions chosen so that each value field is easy to
// write by hand: 10 ft sections, shear 25000 lbs.
struct Block_Case {
    // Names the case in the failure trace.
    std::string_view c_What;
    int i_Units;
    // Fills section 1 after One_Section has set the shared values.
    std::function<void(Section_Data&)> Set_Up;
    // The lines expected after the section heading and its empty line, without the three closing
    // empty lines that the test loop adds.
    std::vector<std::string> c_Block;
};

// The elastic values shared by the shape cases: a tapered rectangle 12 x 12
// to 14 x 14 in, E = 3,000,000 psi; EI at the top 3e6 x 1728 = 5.184e9 and
// at the bottom 3e6 x 3201.33 = 9.60399e9 lb-in^2.
void Elastic_Rectangle(Section_Data& Sec) {
    // Magnitudes above 1000 take no decimals, so 1728 prints as "1728." and 3201.33 as "3201.",
    // and 9.60399e9 rounds to 9.6040E+09 in E-form. The flange and web thicknesses serve the
    // H-pile shapes, and the diameter of 24 is the drilled hole of the embedded pole.
    Sec.rd_Elastic_E = 3.0e6;
    Sec.rd_Elastic_Width_Top = 12.0;
    Sec.rd_Elastic_Width_Bot = 14.0;
    Sec.rd_Elastic_Depth_Top = 12.0;
    Sec.rd_Elastic_Depth_Bot = 14.0;
    Sec.rd_Elastic_Area_Top = 144.0;
    Sec.rd_Elastic_Area_Bot = 196.0;
    Sec.rd_Elastic_I_Top = 1728.0;
    Sec.rd_Elastic_I_Bot = 3201.33;
    Sec.rd_Plastic_Moment_Top = 2.5e6;
    Sec.rd_Plastic_Moment_Bot = 2.0e6;
    Sec.rd_Flange_Thickness = 0.5;
    Sec.rd_Web_Thickness = 0.4;
    Sec.rd_Diameter = 24.0;
}

// Every US case here keeps One_Section's 10 ft length.
const std::string c_Length_Line = V("   Length of section", "10.000000", "ft");

TEST_F(Pile_Properties_Echo, BlockOfEverySectionType) {
    // All cases that use this helper are in US units, hence the fixed lbs unit.
    auto Shear_Line = [](std::string_view c_Field) { return V("   Shear capacity of section", c_Field, "lbs"); };
    // Each case pairs the type and shape codes with the lines they must produce. Types 11 and 12
    // take their dimensions from Elastic_Rectangle before the codes are set.
    const std::vector<Block_Case> cases = {
        {"0 rectangular concrete", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 0;
             Sec.rd_Shear_Capacity = 25000.0;
         },
         {"   Section 1 is a rectangular concrete pile", c_Length_Line, Shear_Line("25000.")}},
        {"1 drilled shaft; a negative shear capacity shows as 0", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 1;
             Sec.rd_Diameter = 36.0;
             Sec.rd_Shear_Capacity = -5.0;
         },
         {"   Section 1 is a round drilled shaft, bored pile, or CIDH pile", c_Length_Line,
          V("   Shaft Diameter", "36.000000", "in"), Shear_Line("0.0000")}},
        {"2 shaft with casing", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 2;
             Sec.rd_Diameter = 48.0;
         },
         {"   Section 1 is a drilled shaft with permanent casing", c_Length_Line,
          V("   Casing outside diameter", "48.000000", "in"), Shear_Line("0.0000")}},
        {"3 casing and filled core", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 3;
             // For type 3 the core flag chooses between the concrete-filled and the void label;
             // the other lines stay the same.
             Sec.b_FillCoreWithConcrete = true;
             Sec.rd_Diameter = 48.0;
         },
         {"   Section 1 is a drilled shaft with casing and concrete-filled core", c_Length_Line,
          V("   Section Diameter", "48.000000", "in"), Shear_Line("0.0000")}},
        {"3 casing and hollow core (code -3)", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 3;
             Sec.b_FillCoreWithConcrete = false;
             Sec.rd_Diameter = 48.0;
         },
         {"   Section 1 is a drilled shaft with casing and void core", c_Length_Line,
          V("   Section Diameter", "48.000000", "in"), Shear_Line("0.0000")}},
        {"4 steel pipe", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 4;
             Sec.rd_Diameter = 24.0;
             Sec.rd_Shear_Capacity = 1.0e10;  // beyond 1e9: E-form
         },
         {"   Section 1 is a steel pipe pile", c_Length_Line, V("   Pile diameter", "24.000000", "in"),
          Shear_Line("1.0000E+10")}},
        {"5 round prestressed", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 5;
             Sec.rd_Diameter = 24.0;
         },
         {"   Section 1 is a round prestressed concrete pile", c_Length_Line,
          V("   Pile Diameter", "24.000000", "in"), Shear_Line("0.0000")}},
        {"6 round prestressed with void", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 6;
             Sec.rd_Diameter = 24.0;
             Sec.rd_Void_Diameter = 12.0;
         },
         {"   Section 1 is a circular prestressed concrete pile with void", c_Length_Line,
          V("   Pile Diameter", "24.000000", "in"), V("   Void Diameter", "12.000000", "in"), Shear_Line("0.0000")}},
        {"7 square prestressed", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 7;
             Sec.rd_Diameter = 18.0;
             Sec.rd_Chamfer = 0.75;
         },
         {"   Section 1 is a square prestressed concrete pile", c_Length_Line,
          V("   Pile Width", "18.000000", "in"), V("   Corner Chamfer", "0.750000", "in"), Shear_Line("0.0000")}},
        {"8 square prestressed with void", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 8;
             Sec.rd_Diameter = 18.0;
             Sec.rd_Void_Diameter = 8.0;
             Sec.rd_Chamfer = 0.75;
         },
         {"   Section 1 is a square prestressed concrete pile with void", c_Length_Line,
          V("   Pile Width", "18.000000", "in"), V("   Void Diameter", "8.000000", "in"),
          V("   Corner Chamfer", "0.750000", "in"), Shear_Line("0.0000")}},
        {"9 octagonal prestressed", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 9;
             Sec.rd_Diameter = 20.0;
         },
         {"   Section 1 is an octagonal prestressed concrete pile", c_Length_Line,
          V("   Pile Width", "20.000000", "in"), Shear_Line("0.0000")}},
        {"10 octagonal prestressed with void", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 10;
             Sec.rd_Diameter = 20.0;
             Sec.rd_Void_Diameter = 10.0;
         },
         {"   Section 1 is an octagonal prestressed concrete pile with void", c_Length_Line,
          V("   Pile Width", "20.000000", "in"), V("   Void Diameter", "10.000000", "in"), Shear_Line("0.0000")}},
        {"11 elastic, shape 1 rectangular (label with a small s)", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 11;
             // Shape 1 shows top and bottom depths. Shape 2 shows no depths, and shape 3 prints
             // the same depth values as wall thicknesses.
             Sec.i_Elastic_Shape = 1;
         },
         {"   Section 1 is an elastic pile", fn_Pad55("   Cross-sectional shape") + "=     rectangular", c_Length_Line,
          V("   Width of top of section", "12.000000", "in"), V("   Width of bottom of section", "14.000000", "in"),
          V("   Top Section Depth", "12.000000", "in"), V("   Bottom Section Depth", "14.000000", "in"),
          V("   Top Area", "144.000000", "sq. in"), V("   Bottom Area", "196.000000", "sq. in"),
          V("   Moment of Inertia at Top", "1728.", "in^4"), V("   Moment of Inertia at Bottom", "3201.", "in^4"),
          V("   Elastic Modulus", "3000000.", "psi")}},
        {"11 elastic, shape 2 circular", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 11;
             Sec.i_Elastic_Shape = 2;
         },
         {"   Section 1 is an elastic pile", fn_Pad55("   Cross-sectional Shape") + "=   Circular Pile", c_Length_Line,
          V("   Width of top of section", "12.000000", "in"), V("   Width of bottom of section", "14.000000", "in"),
          V("   Top Area", "144.000000", "sq. in"), V("   Bottom Area", "196.000000", "sq. in"),
          V("   Moment of Inertia at Top", "1728.", "in^4"), V("   Moment of Inertia at Bottom", "3201.", "in^4"),
          V("   Elastic Modulus", "3000000.", "psi")}},
        {"11 elastic, shape 3 pipe", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 11;
             Sec.i_Elastic_Shape = 3;
         },
         {"   Section 1 is an elastic pile", fn_Pad55("   Cross-sectional Shape") + "=   Circular Pipe", c_Length_Line,
          V("   Width of top of section", "12.000000", "in"), V("   Width of bottom of section", "14.000000", "in"),
          V("   Wall Thickness at Top", "12.000000", "in"), V("   Wall Thickness at Bottom", "14.000000", "in"),
          V("   Top Area", "144.000000", "sq. in"), V("   Bottom Area", "196.000000", "sq. in"),
          V("   Moment of Inertia at Top", "1728.", "in^4"), V("   Moment of Inertia at Bottom", "3201.", "in^4"),
          V("   Elastic Modulus", "3000000.", "psi")}},
        {"11 elastic, shape 4 strong H-pile", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 11;
             // The H-pile shapes show a single area and moment of inertia, the top values 144 and
             // 1728, with the flange and web thicknesses from Elastic_Rectangle.
             Sec.i_Elastic_Shape = 4;
         },
         {"   Section 1 is an elastic pile", fn_Pad55("   Cross-sectional Shape") + "= Strong H-Pile", c_Length_Line,
          V("   Flange Width", "12.000000", "in"), V("   Section Depth", "12.000000", "in"),
          V("   Flange Thickness", "0.500000", "in"), V("   Web Thickness", "0.400000", "in"),
          V("   Section Area", "144.000000", "sq. in"), V("   Moment of Inertia", "1728.", "in^4"),
          V("   Elastic Modulus", "3000000.", "psi")}},
        {"11 elastic, shape 5 weak H-pile", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 11;
             Sec.i_Elastic_Shape = 5;
         },
         {"   Section 1 is an elastic pile", fn_Pad55("   Cross-sectional Shape") + "=   Weak H-Pile", c_Length_Line,
          V("   Flange Width", "12.000000", "in"), V("   Section Depth", "12.000000", "in"),
          V("   Flange Thickness", "0.500000", "in"), V("   Web Thickness", "0.400000", "in"),
          V("   Section Area", "144.000000", "sq. in"), V("   Moment of Inertia", "1728.", "in^4"),
          V("   Elastic Modulus", "3000000.", "psi")}},
        {"11 elastic, shape 6 embedded pole: modulus in force per length squared", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 11;
             // The embedded pole shows the drilled hole from rd_Diameter and the EI at both ends:
             // 3e6 x 1728 = 5.184e9 and 3e6 x 3201.33 = 9.60399e9. Both exceed 1e9, so they print
             // in E-form.
             Sec.i_Elastic_Shape = 6;
         },
         {"   Section 1 is an elastic pile", fn_Pad55("   Cross-sectional Shape") + "= Embedded Pole", c_Length_Line,
          V("   Diameter of drilled hole", "24.000000", "in"),
          V("   Diameter of pole at top of section", "12.000000", "in"),
          V("   Diameter of pole at bottom of section", "14.000000", "in"),
          V("   Area of pole at top of section", "144.000000", "sq. in"),
          V("   Area of pole area at bottom of section", "196.000000", "sq. in"),
          V("   Moment of inertia of pole at top of section", "1728.", "in^4"),
          V("   Moment of inertia of pole at bottom of section", "3201.", "in^4"),
          V("   Elastic modulus of pole", "3000000.", "lbs/in^2"),
          V("   Computed EI at top of section", "5.1840E+09", "lbs-in^2"),
          V("   Computed EI at bottom of section", "9.6040E+09", "lbs-in^2")}},
        {"11 elastic, shape 7: only the first line", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 11;
             Sec.i_Elastic_Shape = 7;
         },
         {"   Section 1 is an elastic pile"}},
        {"12 elastic-plastic, shape 1 rectangular", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 12;
             Sec.i_Elastic_Shape = 1;
             // Type 12 also reads a bottom shear capacity; 30000 and 35000 are above 1000 and
             // print without decimals.
             Sec.rd_Shear_Capacity = 30000.0;
             Sec.rd_Shear_Capacity_Bot = 35000.0;
         },
         {"   Section 1 is an elastic pile with a specified moment capacity",
          fn_Pad55("   Cross-sectional Shape") + "=     rectangular", c_Length_Line,
          V("   Width of top of section", "12.000000", "in"), V("   Width of bottom of section", "14.000000", "in"),
          V("   Top Section Depth", "12.000000", "in"), V("   Bottom Section Depth", "14.000000", "in"),
          V("   Top Area", "144.000000", "sq. in"), V("   Bottom Area", "196.000000", "sq. in"),
          V("   Moment of Inertia at Top", "1728.", "in^4"), V("   Moment of Inertia at Bottom", "3201.", "in^4"),
          V("   Elastic Modulus", "3000000.", "psi"), V("   Plastic Moment Capacity at Top", "2500000.", "in-lb"),
          V("   Plastic Moment Capacity at Bottom", "2000000.", "in-lb"),
          V("   Top Elastic Bending Stiffness", "5.1840E+09", "lbs-in^2"),
          V("   Bot Elastic Bending Stiffness", "9.6040E+09", "lbs-in^2"),
          V("   Shear Capacity at top of section", "30000.", "lbs"),
          V("   Shear Capacity at bottom of section", "35000.", "lbs")}},
        {"12 elastic-plastic, shape 2 circular; no shear capacity: 0 at both ends", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 12;
             Sec.i_Elastic_Shape = 2;
             Sec.rd_Shear_Capacity = 0.0;
             Sec.rd_Shear_Capacity_Bot = 35000.0;
         },
         {"   Section 1 is an elastic pile with a specified moment capacity",
          fn_Pad55("   Cross-sectional Shape") + "=        Circular", c_Length_Line,
          V("   Width of top of section", "12.000000", "in"), V("   Width of bottom of section", "14.000000", "in"),
          V("   Top Area", "144.000000", "sq. in"), V("   Bottom Area", "196.000000", "sq. in"),
          V("   Moment of Inertia at Top", "1728.", "in^4"), V("   Moment of Inertia at Bottom", "3201.", "in^4"),
          V("   Elastic Modulus", "3000000.", "psi"), V("   Plastic Moment Capacity at Top", "2500000.", "in-lb"),
          V("   Plastic Moment Capacity at Bottom", "2000000.", "in-lb"),
          V("   Top Elastic Bending Stiffness", "5.1840E+09", "lbs-in^2"),
          V("   Bot Elastic Bending Stiffness", "9.6040E+09", "lbs-in^2"),
          V("   Shear Capacity at top of section", "0.0000", "lbs"),
          V("   Shear Capacity at bottom of section", "0.0000", "lbs")}},
        {"12 elastic-plastic, shape 3 pipe", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 12;
             Sec.i_Elastic_Shape = 3;
         },
         {"   Section 1 is an elastic pile with a specified moment capacity",
          fn_Pad55("   Cross-sectional Shape") + "=   Circular Pipe", c_Length_Line,
          V("   Width of top of section", "12.000000", "in"), V("   Width of bottom of section", "14.000000", "in"),
          V("   Wall Thickness at Top", "12.000000", "in"), V("   Wall Thickness at Bottom", "14.000000", "in"),
          V("   Top Area", "144.000000", "sq. in"), V("   Bottom Area", "196.000000", "sq. in"),
          V("   Moment of Inertia at Top", "1728.", "in^4"), V("   Moment of Inertia at Bottom", "3201.", "in^4"),
          V("   Elastic Modulus", "3000000.", "psi"), V("   Plastic Moment Capacity at Top", "2500000.", "in-lb"),
          V("   Plastic Moment Capacity at Bottom", "2000000.", "in-lb"),
          V("   Top Elastic Bending Stiffness", "5.1840E+09", "lbs-in^2"),
          V("   Bot Elastic Bending Stiffness", "9.6040E+09", "lbs-in^2"),
          V("   Shear Capacity at top of section", "0.0000", "lbs"),
          V("   Shear Capacity at bottom of section", "0.0000", "lbs")}},
        {"12 elastic-plastic, shape 4 strong H-pile", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 12;
             // For the H-pile shapes, type 12 prints a single plastic moment, the top value 2.5e6.
             Sec.i_Elastic_Shape = 4;
         },
         {"   Section 1 is an elastic pile with a specified moment capacity",
          fn_Pad55("   Cross-sectional Shape") + "=   Strong H-Pile", c_Length_Line,
          V("   Flange Width", "12.000000", "in"), V("   Section Depth", "12.000000", "in"),
          V("   Flange Thickness", "0.500000", "in"), V("   Web Thickness", "0.400000", "in"),
          V("   Section Area", "144.000000", "sq. in"), V("   Moment of Inertia", "1728.", "in^4"),
          V("   Elastic Modulus", "3000000.", "psi"), V("   Plastic Moment Capacity", "2500000.", "in-lb"),
          V("   Top Elastic Bending Stiffness", "5.1840E+09", "lbs-in^2"),
          V("   Bot Elastic Bending Stiffness", "9.6040E+09", "lbs-in^2"),
          V("   Shear Capacity at top of section", "0.0000", "lbs"),
          V("   Shear Capacity at bottom of section", "0.0000", "lbs")}},
        {"12 elastic-plastic, shape 5 weak H-pile", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 12;
             Sec.i_Elastic_Shape = 5;
         },
         {"   Section 1 is an elastic pile with a specified moment capacity",
          fn_Pad55("   Cross-sectional Shape") + "=     Weak H-Pile", c_Length_Line,
          V("   Flange Width", "12.000000", "in"), V("   Section Depth", "12.000000", "in"),
          V("   Flange Thickness", "0.500000", "in"), V("   Web Thickness", "0.400000", "in"),
          V("   Section Area", "144.000000", "sq. in"), V("   Moment of Inertia", "1728.", "in^4"),
          V("   Elastic Modulus", "3000000.", "psi"), V("   Plastic Moment Capacity", "2500000.", "in-lb"),
          V("   Top Elastic Bending Stiffness", "5.1840E+09", "lbs-in^2"),
          V("   Bot Elastic Bending Stiffness", "9.6040E+09", "lbs-in^2"),
          V("   Shear Capacity at top of section", "0.0000", "lbs"),
          V("   Shear Capacity at bottom of section", "0.0000", "lbs")}},
        {"12 elastic-plastic, shape 6 embedded pole: modulus as a stress", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 12;
             Sec.i_Elastic_Shape = 6;
         },
         {"   Section 1 is an elastic pile with a specified moment capacity",
          fn_Pad55("   Cross-sectional Shape") + "=   Embedded Pole", c_Length_Line,
          V("   Diameter of drilled hole", "24.000000", "in"),
          V("   Diameter of pole at top of section", "12.000000", "in"),
          V("   Diameter of pole at bottom of section", "14.000000", "in"),
          V("   Area of pole at top of section", "144.000000", "sq. in"),
          V("   Area of pole area at bottom of section", "196.000000", "sq. in"),
          V("   Moment of inertia of pole at top of section", "1728.", "in^4"),
          V("   Moment of inertia of pole at bottom of section", "3201.", "in^4"),
          V("   Elastic modulus of pole", "3000000.", "psi"),
          V("   Computed EI at top of section", "5.1840E+09", "lbs-in^2"),
          V("   Computed EI at bottom of section", "9.6040E+09", "lbs-in^2"),
          V("   Plastic moment capacity at top of section", "2500000.", "in-lb"),
          V("   Plastic moment capacity at bottom of section", "2000000.", "in-lb"),
          V("   Shear Capacity at top of section", "0.0000", "lbs"),
          V("   Shear Capacity at bottom of section", "0.0000", "lbs")}},
        {"12 elastic-plastic, shape 7: first line and the two shear lines", i_USCS,
         [](Section_Data& Sec) {
             Elastic_Rectangle(Sec);
             Sec.i_Section_Type = 12;
             Sec.i_Elastic_Shape = 7;
             // Shape 7 drops every dimension line but keeps both shear lines with their values.
             Sec.rd_Shear_Capacity = 30000.0;
             Sec.rd_Shear_Capacity_Bot = 35000.0;
         },
         {"   Section 1 is an elastic pile with a specified moment capacity",
          V("   Shear Capacity at top of section", "30000.", "lbs"),
          V("   Shear Capacity at bottom of section", "35000.", "lbs")}},
        {"12 elastic-plastic SI, shape 3 pipe: SI unit texts", i_SI,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 12;
             Sec.i_Elastic_Shape = 3;
             // Overrides One_Section's 10 with 6 m, so this case builds its own length line.
             Sec.rd_Section_Length = 6.0;
             Sec.rd_Elastic_E = 2.0e8;
             Sec.rd_Elastic_Width_Top = 0.3;
             Sec.rd_Elastic_Width_Bot = 0.2;
             Sec.rd_Elastic_Depth_Top = 0.0095;
             // The wall thickness of 0.0095 m lies above 1e-3 and prints as "0.009500".
             Sec.rd_Elastic_Depth_Bot = 0.0095;
             Sec.rd_Elastic_Area_Top = 0.009388;
             Sec.rd_Elastic_Area_Bot = 0.009388;
             Sec.rd_Elastic_I_Top = 1.2e-3;
             // The bottom EI is 2e8 x 1.1e-3 = 220000, which prints without decimals like the top
             // value.
             Sec.rd_Elastic_I_Bot = 1.1e-3;
             Sec.rd_Plastic_Moment_Top = 500.0;
             Sec.rd_Plastic_Moment_Bot = 450.0;
             Sec.rd_Shear_Capacity = 324.0;
             Sec.rd_Shear_Capacity_Bot = 300.0;
         },
         // Magnitudes above 1e-3 keep 6 decimals; EI 2e8 x 1.2e-3 = 240000.
         {"   Section 1 is an elastic pile with a specified moment capacity",
          fn_Pad55("   Cross-sectional Shape") + "=   Circular Pipe", V("   Length of section", "6.000000", "m"),
          V("   Width of top of section", "0.300000", "m"), V("   Width of bottom of section", "0.200000", "m"),
          V("   Wall Thickness at Top", "0.009500", "m"), V("   Wall Thickness at Bottom", "0.009500", "m"),
          V("   Top Area", "0.009388", "sq. m"), V("   Bottom Area", "0.009388", "sq. m"),
          V("   Moment of Inertia at Top", "0.001200", "m^4"), V("   Moment of Inertia at Bottom", "0.001100", "m^4"),
          V("   Elastic Modulus", "200000000.", "kPa"), V("   Plastic Moment Capacity at Top", "500.000000", "kN-m"),
          V("   Plastic Moment Capacity at Bottom", "450.000000", "kN-m"),
          V("   Top Elastic Bending Stiffness", "240000.", "kN-m^2"),
          V("   Bot Elastic Bending Stiffness", "220000.", "kN-m^2"),
          V("   Shear Capacity at top of section", "324.000000", "kN"),
          V("   Shear Capacity at bottom of section", "300.000000", "kN")}},
        {"14 micropile: no section line, width and length only", i_USCS,
         [](Section_Data& Sec) {
             Sec.i_Section_Type = 14;
             Sec.rd_Diameter = 9.625;
             // The shear capacity of 25000 is set, but the micropile block has no shear line to
             // show it.
             Sec.rd_Shear_Capacity = 25000.0;
         },
         {fn_Pad55("   Section type") + "= Micropile", c_Length_Line, V("   Section Width", "9.625000", "in")}},
        {"15: a type outside 0..14 writes no block", i_USCS, [](Section_Data& Sec) { Sec.i_Section_Type = 15; }, {}},
        {"-1: a type outside 0..14 writes no block", i_USCS, [](Section_Data& Sec) { Sec.i_Section_Type = -1; }, {}},
    };
    // Each case starts a fresh report in its own units with a single section.
    for (const Block_Case& C : cases) {
        SCOPED_TRACE(std::string(C.c_What));
        Start(C.i_Units);
        One_Section(C.Set_Up);
        Write_Pile_Properties();
        EXPECT_EQ(S.IERR, 0);
        std::vector<std::string> c_Expected = C.c_Block;
        // In a one-section report the block ends with the three closing empty lines.
        for (int i = 0; i < 3; ++i) c_Expected.push_back("");
        Expect_Lines(fn_Section_Block(Report_Lines()), c_Expected);
    }
}

// A dimension of magnitude from 1e-5 up to 1e-3 shows 7 decimals.
TEST_F(Pile_Properties_Echo, SmallDimensionTakesSevenDecimals) {
    Start(i_SI);
    One_Section([](Section_Data& Sec) {
        Sec.i_Section_Type = 4;
        // 0.0005 lies between 1e-5 and 1e-3, so the field takes 7 decimals: "0.0005000".
        Sec.rd_Diameter = 0.0005;
    });
    Write_Pile_Properties();
    const std::vector<std::string> c_Block = fn_Section_Block(Report_Lines());
    ASSERT_GE(c_Block.size(), 3u);
    // c_Block[0] is the type line and c_Block[1] the length line, so the diameter line is third.
    EXPECT_EQ(c_Block[2], V("   Pile diameter", "0.0005000", "m"));
}

// User bending curves given as moment and EI (US): curvature M/EI is
// computed and stored, two thrusts with their own tables.
TEST_F(Pile_Properties_Echo, UserCurvesMomentAndEI_US) {
    Start(i_USCS);
    One_Section([](Section_Data& Sec) {
        Sec.i_Section_Type = 13;
        // Points are given as moment and EI, and the echo derives each curvature as M/EI.
        Sec.b_User_MEI_Input = true;
        Sec.rd_Diameter = 24.0;
        Sec.Num_User_Thrusts = 2;
        Sec.rd_User_Thrust(1) = 0.0;
        Sec.rd_User_Thrust(2) = 100000.0;
        Sec.Num_User_MEI_Points(1) = 3;
        Sec.Num_User_MEI_Points(2) = 2;
        // Curve 1 starts at moment 0, which gives curvature 0 and prints as "0.000000000000" in
        // both columns.
        const double M1[] = {0.0, 1.0e6, 2.0e6}, EI1[] = {1.0e10, 8.0e9, 5.0e9};
        const double M2[] = {5.0e5, 1.5e6}, EI2[] = {1.25e10, 1.0e10};
        for (int j = 1; j <= 3; ++j) {
            Sec.rd_User_M(j, 1) = M1[j - 1];
            Sec.rd_User_EI(j, 1) = EI1[j - 1];
        }
        for (int j = 1; j <= 2; ++j) {
            Sec.rd_User_M(j, 2) = M2[j - 1];
            Sec.rd_User_EI(j, 2) = EI2[j - 1];
        }
    });
    // The echo stores the curvatures it derives in the section, so the state is read after it
    // runs.
    Write_Pile_Properties();
    const Section_Data& Sec = S.Section(1);
    // Curvatures M/EI: 0, 1e6/8e9 = 1.25e-4, 2e6/5e9 = 4e-4; 5e5/1.25e10 = 4e-5, 1.5e6/1e10 = 1.5e-4.
    EXPECT_DOUBLE_EQ(Sec.rd_User_Phi(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(Sec.rd_User_Phi(2, 1), 1.25e-4);
    EXPECT_DOUBLE_EQ(Sec.rd_User_Phi(3, 1), 4.0e-4);
    EXPECT_DOUBLE_EQ(Sec.rd_User_Phi(1, 2), 4.0e-5);
    EXPECT_DOUBLE_EQ(Sec.rd_User_Phi(2, 2), 1.5e-4);

    const std::string c_Heading = "   Point         Bending Moment         Bending Stiffness        Computed Curvature ";
    const std::string c_Units = "    No.              in-lbs                  lb-in2                  radians/inch   ";
    // The thrust fields follow the usual 12-column rule, so 0 prints as "0.0000" and 100000 as
    // "100000.". A curvature of 1.25e-4 is below 1000 and takes 14 decimals: "0.00012500000000".
    const std::string c_Dashes = "   -----      --------------------     --------------------     --------------------";
    // 20-column values: 0 with 12 decimals, above 1000 without decimals,
    // below 1000 (and above 1e-11) with 14 decimals.
    Expect_Lines(fn_Section_Block(Report_Lines()),
                 {"   Section 1 is a pile with user-defined nonlinear bending properties",
                  c_Length_Line,
                  V("   Section diameter", "24.000000", "in"),
                  V("   Shear capacity of section", "0.0000", "lbs"),
                  fn_Pad55("   Number of axial thrust force values") + "=            2",
                  "",
                  V("   Axial Thrust Force No. (1)", "0.0000", "lbs"),
                  fn_Pad55("   Number of Moment-vs.-EI Points on Curve 1") + "=               3",
                  "",
                  c_Heading,
                  c_Units,
                  c_Dashes,
                  Curve_Row("1", "0.000000000000", "10000000000.", "0.000000000000"),
                  Curve_Row("2", "1000000.", "8000000000.", "0.00012500000000"),
                  Curve_Row("3", "2000000.", "5000000000.", "0.00040000000000"),
                  "",
                  V("   Axial Thrust Force No. (2)", "100000.", "lbs"),
                  fn_Pad55("   Number of Moment-vs.-EI Points on Curve 2") + "=               2",
                  "",
                  c_Heading,
                  c_Units,
                  c_Dashes,
                  Curve_Row("1", "500000.", "12500000000.", "0.00004000000000"),
                  Curve_Row("2", "1500000.", "10000000000.", "0.00015000000000"),
                  "",
                  "",
                  "",
                  "",
                  ""});
}

// User bending curves given as moment and curvature (SI): EI = M/phi, and
// the origin point (curvature 0) takes the EI of the second point.
TEST_F(Pile_Properties_Echo, UserCurvesMomentAndCurvature_SI) {
    Start(i_SI);
    One_Section([](Section_Data& Sec) {
        Sec.i_Section_Type = 13;
        // Points are given as moment and curvature, and the echo derives each EI as M/phi.
        Sec.b_User_Mphi_Input = true;
        Sec.rd_Diameter = 0.6;
        // A shear capacity of 400 kN is below 1000 and prints as "400.000000".
        Sec.rd_Shear_Capacity = 400.0;
        Sec.Num_User_Thrusts = 1;
        Sec.rd_User_Thrust(1) = 250.0;
        Sec.Num_User_MEI_Points(1) = 3;
        // The first point is the origin, where M/phi would be 0/0, so its EI comes from the next
        // point instead.
        const double M[] = {0.0, 100.0, 150.0}, Phi[] = {0.0, 0.002, 0.005};
        for (int j = 1; j <= 3; ++j) {
            Sec.rd_User_M(j, 1) = M[j - 1];
            Sec.rd_User_Phi(j, 1) = Phi[j - 1];
        }
    });
    Write_Pile_Properties();
    // The derived EI values are stored back in the section, so they are read after the echo.
    const Section_Data& Sec = S.Section(1);
    // EI: 100/0.002 = 50000, 150/0.005 = 30000; the origin takes 50000.
    EXPECT_DOUBLE_EQ(Sec.rd_User_EI(1, 1), 50000.0);
    EXPECT_DOUBLE_EQ(Sec.rd_User_EI(2, 1), 50000.0);
    EXPECT_DOUBLE_EQ(Sec.rd_User_EI(3, 1), 30000.0);
    Expect_Lines(fn_Section_Block(Report_Lines()),
                 {"   Section 1 is a pile with user-defined nonlinear bending properties",
                  V("   Length of section", "10.000000", "m"),
                  V("   Section diameter", "0.600000", "m"),
                  V("   Shear capacity of section", "400.000000", "kN"),
                  fn_Pad55("   Number of axial thrust force values") + "=            1",
                  "",
                  V("   Axial Thrust Force No. (1)", "250.000000", "kN"),
                  fn_Pad55("   Number of Moment-vs.-Curvature Points on Curve 1") + "=               3",
                  "",
                  "   Point         Bending Moment            Computed EI            Bending Curvature ",
                  "    No.            kN-meters                  kN-m2                 radians/meter   ",
                  "   -----      --------------------     --------------------     --------------------",
                  Curve_Row("1", "0.000000000000", "50000.", "0.000000000000"),
                  Curve_Row("2", "100.00000000000000", "50000.", "0.00200000000000"),
                  Curve_Row("3", "150.00000000000000", "30000.", "0.00500000000000"),
                  "",
                  "",
                  "",
                  "",
                  ""});
}

// The echo only reads: the section in process (set by the section reader and
// the moment-curvature pre-pass) is left as it was, whatever the count.
TEST_F(Pile_Properties_Echo, SectionCounterIsLeftAlone) {
    // The count runs from none to 20 sections.
    for (const int Num_Sections : {0, 1, 3, 20}) {
        SCOPED_TRACE(Num_Sections);
        Start(i_USCS);
        S.Num_Sections = Num_Sections;
        // The value 99 is set before each run, so any change the echo makes to the section index
        // shows up as a different value.
        S.i_Section = 99;
        Write_Pile_Properties();
        EXPECT_EQ(S.i_Section, 99);
    }
}

// More end points or sections than the tables hold: the rows and blocks
// stop at the capacities, the counts are shown as given.
TEST_F(Pile_Properties_Echo, CountsBeyondCapacitiesReadNoFurther) {
    Start(i_USCS);
    S.Num_Sections = 25;
    S.Num_Section_End_Points = 45;
    // Only the first Max_Section_End_Points diameters are filled, each with 12, so every printed
    // row ends in "12.0000".
    for (int k = 1; k <= Max_Section_End_Points; ++k) S.D_Section_Point(k) = 12.0;
    Write_Pile_Properties();
    EXPECT_EQ(S.IERR, 0);
    const std::vector<std::string> c_Lines = Report_Lines();
    int Num_Rows = 0;
    int Num_Blocks = 0;
    for (const std::string& c : c_Lines) {
        // A diameter row is 39 columns wide, as built by Diameter_Row, and ends in the 12-inch
        // value. rfind at position 0 tests whether the line starts with the section heading.
        if (c.size() == 39 && c.substr(c.size() - 7) == "12.0000") ++Num_Rows;
        if (c.rfind("Pile Section No. ", 0) == 0) ++Num_Blocks;
    }
    EXPECT_EQ(Num_Rows, Max_Section_End_Points);
    EXPECT_EQ(Num_Blocks, Max_Sections);
    // The counts 25 and 45 appear as given, even though only Max_Sections blocks and
    // Max_Section_End_Points rows follow them.
    EXPECT_EQ(c_Lines[5], fn_Pad55("Number of pile sections defined ") + "=           25");
    EXPECT_EQ(c_Lines[9], "Pile diameters used for p-y curve computations are defined using 45 points.");
}

// Input Data Error No. 27: a pile diameter of zero or less at any end
// point. The block goes to the report and then to the runtime message file;
// the three closing empty lines of the section are not written.
TEST_F(Pile_Properties_Echo, ZeroOrNegativeDiameterIsInputError27) {
    struct Case {
        std::string_view c_What;
        std::vector<double> rd_Diameters;
        // The IERR each case expects: 0 when every end-point diameter is positive, 127 otherwise.
        int i_Stop_Code;
    };
    const Case cases[] = {
        {"all positive", {24.0, 24.0, 18.0, 18.0}, 0},
        {"zero at the head", {0.0, 24.0, 18.0, 18.0}, 127},
        {"negative at the tip", {24.0, 24.0, 18.0, -18.0}, 127},
        {"tiny but positive", {1e-9, 24.0}, 0},
        {"no end points", {}, 0},
    };
    const std::vector<std::string> c_Block = {
        "",
        "**** Input Data Error No. 27 ****",
        "",
        "Problem:  Zero values for one of the following values were entered for ",
        "          one or more values of pile diameter.",
        "",
        "Solution: NONE of these values may be zero. Correct the pile property ",
        "          data in your input data.",
        ""};
    for (const Case& C : cases) {
        SCOPED_TRACE(std::string(C.c_What));
        Start(i_USCS);
        // The end-point count comes from the case, and its diameters fill the table from index 1.
        S.Num_Section_End_Points = static_cast<int>(C.rd_Diameters.size());
        for (std::size_t k = 0; k < C.rd_Diameters.size(); ++k) {
            S.D_Section_Point(static_cast<int>(k) + 1) = C.rd_Diameters[k];
        }
        Write_Pile_Properties();
        EXPECT_EQ(S.IERR, C.i_Stop_Code);
        const std::vector<std::string> c_Report = Report_Lines();
        const std::vector<std::string> c_Messages = D.Lines("r.msg");
        // On success nothing goes to the message file, and the report ends with the three closing
        // empty lines of the section.
        if (C.i_Stop_Code == 0) {
            EXPECT_TRUE(c_Messages.empty());
            ASSERT_GE(c_Report.size(), 3u);
            EXPECT_EQ(std::vector<std::string>(c_Report.end() - 3, c_Report.end()),
                      std::vector<std::string>(3, ""));
            continue;
        }
        // The message file holds exactly the error block, with nothing before or after it.
        EXPECT_EQ(c_Messages, c_Block);
        // Report: the block after the sections heading, then the stop line.
        std::vector<std::string> c_Expected = {"Input Structural Properties for Pile Sections:",
                                               "----------------------------------------------"};
        c_Expected.insert(c_Expected.end(), c_Block.begin(), c_Block.end());
        // The error block is followed by two empty lines and the stop line instead of the three
        // closing empty lines.
        c_Expected.insert(c_Expected.end(), {"", "", "Ketra ended prematurely due to input error number INP00027"});
        ASSERT_GE(c_Report.size(), c_Expected.size());
        // Only the tail of the report is compared, since the title, counts and diameter table come
        // before the error block.
        Expect_Lines(std::vector<std::string>(c_Report.end() - static_cast<long>(c_Expected.size()), c_Report.end()),
                     c_Expected);
    }
}

}  // namespace
