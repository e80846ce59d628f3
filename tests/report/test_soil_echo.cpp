// The echo of the soil profile: the whole section for the US example and an
// SI profile in decimal-comma mode, the block of every soil model with its
// notes, the liquefied-sand depth limit (warning 354) at its boundary, the
// user p-y curves, the rock types of massive rock with their constant mi,
// the layer tops, and Input Data Error No. 93 (rock type outside the table).
//
// Expected lines are written out by hand: property lines carry "= " in
// column 56 and the value in a 12-column field (0 as 0.0000, magnitudes
// above 1e-3 up to 1000 with 6 decimals, up to 1e-5 with 7, above 1000 up
// to 1e9 without decimals); summary cells are 10 columns (0 as 0.00, above
// 0.1 up to 1000 with 4 decimals, above 1000 up to 1e7 without decimals,
// beyond that E-form with 2 decimals).
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_reader.h"
#include "input/soil_layer_reader.h"
#include "input/unit_labels.h"
#include "report/soil_echo.h"
#include "soil/py_massive_rock.h"
#include "support/run_folder.h"

#include "support/echo_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

using ketra_test::Run_Folder;

using ketra_test::Expect_Lines;

namespace {

// Soil model code numbers.
constexpr int i_SoftClay = 1, i_StfClyBW = 2, i_StfClyAW = 3, i_StfClyAK = 4, i_Sand = 5, i_API_Sand = 6,
              i_Liq_Sand = 7, i_WeakRock = 8, i_Vuggy_LS = 9, i_Piedmont = 10, i_Cem_Silt = 11, i_KS_Loess = 12,
              i_Elast_SG = 13, i_User_PY = 14, i_SoftClyJ = 15, i_MassRock = 16, i_HyLiqSnd = 17, i_Frz_Soil = 18;

// Right-justifies c_Text in a field of w columns. A text longer than w is kept whole, not cut, so
// an overlong value widens the line. For example, R("0.00", 10) gives six blanks, then "0.00".
std::string R(std::string_view c_Text, std::size_t w) {
    return std::string(w > c_Text.size() ? w - c_Text.size() : 0, ' ') + std::string(c_Text);
}
// Pads the label with blanks to exactly 55 characters, or cuts it to 55 if it is longer, so the "=
// " that follows always starts in column 56.
std::string fn_Pad55(std::string_view c_Label) {
    std::string s(c_Label);
    s.resize(55, ' ');
    return s;
}
// A property line: the label, "= " in column 56, the 12-column value field
// and, when there is one, a blank and the unit.
std::string P(std::string_view c_Label, std::string_view c_Field, std::string_view c_Unit = "") {
    // For P("   Epsilon-50 at top of layer", "0.0000") the line is the 55 label columns, "= ", six
    // blanks and "0.0000": 69 characters with no trailing blank. A unit adds one blank and the
    // unit text after the field.
    return fn_Pad55(c_Label) + "= " + R(c_Field, 12) + (c_Unit.empty() ? "" : " " + std::string(c_Unit));
}
// A row of a user p-y curve: I3, 12 blanks, y in 12 columns, 10 blanks, p.
std::string PY_Row(std::string_view j, std::string_view y, std::string_view p) {
    // The row is 3 + 12 + 12 + 10 + 12 = 49 columns wide, the same width as the dashed heading
    // line of the p-y tables, so y and p end under the ends of their dash runs.
    return R(j, 3) + std::string(12, ' ') + R(y, 12) + std::string(10, ' ') + R(p, 12);
}
// Ten-column summary cells, each followed by three blanks.
std::string Cells(std::initializer_list<std::string_view> c_Cells) {
    std::string s;
    // Each cell takes 13 columns: the value right-justified in 10, then three blanks. An empty
    // list yields an empty string.
    for (std::string_view c : c_Cells) s += R(c, 10) + "   ";
    return s;
}

// Horizontal rule of 80 dashes that frames both the section heading and the summary heading.
const std::string c_Rule80(80, '-');
// Ten-column cell for a property the layer's soil model does not have; the two dashes sit in
// columns 5 and 6.
const std::string c_Dash_Cell = "    --    ";

// Fixture over the shared report-writing test base. Its helpers fill the shared analysis data S,
// either directly or through the soil-layer reader, so the echo runs on a controlled profile.
class Soil_Echo : public ketra_test::Report_Writer_Test {
protected:
    // Reads the SOIL LAYERS section of a fixture file (the lines before its
    // keyword line are the fixture's comment) and starts the report afresh.
    void Read_Soil_Fixture(const std::string& c_Name) {
        // A failed fatal assertion inside this helper returns from the helper only, as gtest fatal
        // assertions do in a void function.
        ASSERT_TRUE(Files.Input.Open(std::string(KETRA_FIXTURE_DIR) + "/echo_properties/" + c_Name));
        std::string c_Line;
        // Discards lines until the "SOIL LAYERS" keyword has been read or the read stops returning
        // Ok. The keyword line itself is consumed, so Read_Soil_Layers begins at the first data
        // line of the section.
        while (Files.Input.Read_Line(c_Line) == Read_Status::Ok && c_Line != "SOIL LAYERS") {
        }
        Read_Soil_Layers();
        // A nonzero IERR would mean the reader rejected the fixture, and any echo after it would
        // run on a half-read profile.
        ASSERT_EQ(S.IERR, 0);
        // Rewinding both files before the echo makes the report and message lines that the tests
        // compare begin with what the echo writes.
        Files.Report.Rewind();
        Files.Message.Rewind();
    }
    // Layer c of the given model between two depths, with plausible unit
    // weights of 110 and 115 pcf; the counts follow the highest layer set.
    void Layer(int c, int i_Type, double X_Top, double X_Bot) {
        // Layer-indexed data take c directly, while the point arrays below take point numbers, two
        // per layer.
        S.i_SoilLayer_py_Type(c) = i_Type;
        S.X_Layer_Top_bph(c) = X_Top;
        S.X_Layer_Bot_bph(c) = X_Bot;
        // Point 2c-1 is the layer's top and 2c its bottom: layer 3 uses points 5 and 6. This is
        // why other tests write rd_Eps50(5) to reach the top of layer 3, or i_Rock_Type(3) to
        // reach the top of layer 2.
        for (int k : {2 * c - 1, 2 * c}) {
            const double X = k == 2 * c - 1 ? X_Top : X_Bot;
            S.X_Soil_Point_bph(k) = X;
            // The unit-weight points share the soil points' depths, so the echoed top and bottom
            // unit weights sit at the layer's own depths.
            S.X_Unit_Weight_Point_bph(k) = X;
            // The top point gets 110 and the bottom point 115, the values fn_Common_Lines_US
            // expects.
            S.rd_Gamma_Eff(k) = k == 2 * c - 1 ? 110.0 : 115.0;
        }
        // std::max keeps the count at the highest layer set so far, so calling Layer(1, ...) after
        // Layer(2, ...) still leaves two layers.
        S.i_Number_of_Layers = std::max(S.i_Number_of_Layers, c);
        // Two points per layer: three layers give six soil points and six unit-weight points.
        S.Num_Soil_Points = 2 * S.i_Number_of_Layers;
        S.Num_Unit_Weight_Points = S.Num_Soil_Points;
        // Only layer 1 moves the ground surface. With X_Top = 2.0 the ground lies 2 ft below the
        // pile head, and the liquefied-sand depth limit is measured from there.
        if (c == 1) S.X_Ground_Surface_bph = X_Top;
    }
};

// The layer blocks: the lines after the section heading and the layer
// count, up to the line of the profile's extension below the pile tip.
std::vector<std::string> fn_Layer_Blocks(const std::vector<std::string>& c_Lines) {
    // Indices 0 to 5 of the section are the rule, heading, rule, an empty line, the layer-count
    // line and another empty line, so the blocks start at index 6.
    std::size_t i_End = 6;
    while (i_End < c_Lines.size() && c_Lines[i_End].rfind(" (Depth of the lowest", 0) != 0) ++i_End;
    // With fewer than six lines there are no blocks. In that case the loop above has already
    // stopped at once, because i_End starts at 6.
    if (c_Lines.size() < 6) return {};
    // Returns the half-open range from index 6 up to the extension line, copied into a new vector.
    return {c_Lines.begin() + 6, c_Lines.begin() + static_cast<long>(i_End)};
}

// The four lines every block opens with, for a layer from 0 to 10 ft with
// unit weights 110 and 115 pcf.
std::vector<std::string> fn_Common_Lines_US() {
    // Depth 0 prints as "0.0000" and depth 10 as "10.000000", under the value rules at the head of
    // the file.
    return {P("   Distance from top of pile to top of layer", "0.0000", "ft"),
            P("   Distance from top of pile to bottom of layer", "10.000000", "ft"),
            P("   Effective unit weight at top of layer", "110.000000", "pcf"),
            P("   Effective unit weight at bottom of layer", "115.000000", "pcf")};
}

// Concatenates the parts in order. They are taken by value, so callers can pass braced lists built
// from temporaries.
std::vector<std::string> fn_Join(std::vector<std::vector<std::string>> c_Parts) {
    std::vector<std::string> v;
    for (auto& p : c_Parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The soil section of the steel pipe example (US): one soft clay layer
// from 0 to 70 ft below the pile head, a 60 ft pile; the whole section with
// its summary table.
std::vector<std::string> fn_Soft_Clay_Example_Section() {
    // The four leading heading columns of the summary: layer number, name, depth and unit weight.
    // The cells of the model's own properties are appended to each of them.
    const std::string c_Lead1 = "Layer         Soil Type          Layer      Effective   ";
    const std::string c_Lead2 = "Layer           Name             Depth       Unit Wt.   ";
    const std::string c_Lead3 = " Num.     (p-y Curve Type)        ft           pcf      ";
    const std::string c_Lead4 = "-----   -------------------   ----------   ----------   ";
    // Index 1 is the section heading that ReportOfTheExampleHoldsTheSection searches for. 1500 is
    // above 1000 and prints as "1500." without decimals; 400 prints as "400.000000". In the
    // summary, a layer's top row carries its number and the first word of its name, and its bottom
    // row carries blanks and the second word.
    return {c_Rule80,
            std::string(23, ' ') + "Soil and Rock Layering Information",
            c_Rule80,
            "",
            "The soil profile is modelled using 1 layers",
            "",
            "Layer 1 is soft clay, p-y criteria by Matlock, 1970",
            "",
            P("   Distance from top of pile to top of layer", "0.0000", "ft"),
            P("   Distance from top of pile to bottom of layer", "70.000000", "ft"),
            P("   Effective unit weight at top of layer", "50.000000", "pcf"),
            P("   Effective unit weight at bottom of layer", "50.000000", "pcf"),
            P("   Undrained cohesion at top of layer", "400.000000", "psf"),
            P("   Undrained cohesion at bottom of layer", "1500.", "psf"),
            P("   Epsilon-50 at top of layer", "0.020000"),
            P("   Epsilon-50 at bottom of layer", "0.010000"),
            "",
            "",
            " (Depth of the lowest soil layer extends 10.000 ft below the pile tip)",
            "",
            "",
            "",
            c_Rule80,
            std::string(24, ' ') + "Summary of Input Soil Properties",
            c_Rule80,
            "",
            c_Lead1 + Cells({" Undrained", "    E50   "}),
            c_Lead2 + Cells({" Cohesion ", "    or    "}),
            c_Lead3 + Cells({"    psf   ", "    krm   "}),
            c_Lead4 + Cells({"----------", "----------"}),
            "  1     " + std::string("       Soft        ") + "   " +
                Cells({"0.00", "50.0000", "400.0000", "0.02000"}),
            std::string(8, ' ') + "       Clay        " + "   " + Cells({"70.0000", "50.0000", "1500.", "0.01000"}),
            ""};
}

// Reads the whole example input the way a run does, then echoes only the soil section and compares
// it line for line with the hand-written expectation.
TEST_F(Soil_Echo, SoftClayExampleUS) {
    Start(i_USCS);
    // KETRA_FIXTURE_DIR is a string literal here, so adjacent-literal concatenation builds the
    // path.
    ASSERT_TRUE(Files.Input.Open(KETRA_FIXTURE_DIR "/input/pipe_in_soft_clay.inp"));
    std::string c_Tag;
    // The first line of the input file is read into c_Tag and dropped, so Read_Input_Data starts
    // at the second line.
    Files.Input.Read_Line(c_Tag);
    Read_Input_Data();
    ASSERT_EQ(S.IERR, 0);
    // Rewinding after the read leaves only the echo's own output to compare.
    Files.Report.Rewind();
    Files.Message.Rewind();
    Write_Soil_Layering_Echo();
    EXPECT_EQ(S.IERR, 0);
    Expect_Lines(Report_Lines(), fn_Soft_Clay_Example_Section());
    // The example's values raise no warning, so nothing may reach the message file.
    EXPECT_TRUE(D.Lines("r.msg").empty());
}

// The same section inside the report of a whole run of the example.
TEST(Soil_Echo_Run, ReportOfTheExampleHoldsTheSection) {
    // Runs the program on the example in its own run folder, then finds the soil section inside
    // the full report.
    Run_Folder R("soil_echo_run");
    R.Write_Standard_Names();
    // Binary mode passes every byte, line endings included, to the run's input file unchanged.
    std::ifstream in(KETRA_FIXTURE_DIR "/input/pipe_in_soft_clay.inp", std::ios::binary);
    R.Write(Run_Folder::Input, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    R.Run();
    const std::vector<std::string> c_Lines = R.Lines(Run_Folder::Report);
    const std::vector<std::string> c_Section = fn_Soft_Clay_Example_Section();
    std::size_t i_At = 0;
    while (i_At + 1 < c_Lines.size() && c_Lines[i_At + 1] != c_Section[1]) ++i_At;
    // Guards the slice below from running past the report's end.
    ASSERT_LE(i_At + c_Section.size(), c_Lines.size()) << "no soil section in the report";
    Expect_Lines(std::vector<std::string>(c_Lines.begin() + static_cast<long>(i_At),
                                          c_Lines.begin() + static_cast<long>(i_At + c_Section.size())),
                 c_Section);
}

// An SI profile in decimal-comma mode: values written directly take the
// comma, the extension below the pile tip (formatted in a buffer) keeps a
// point. The liquefied sand ends exactly 6 m below the ground surface: no
// warning. The highest unit weight, 22.5, reaches the limit of 22 kN/m3.
TEST_F(Soil_Echo, ProfileSI_DecimalComma) {
    // The second argument of Start selects the decimal separator, here a comma.
    Start(i_SI, ',');
    Read_Soil_Fixture("soil_profile_si.txt");
    // The lowest layer ends at 12 m, so a 10 m pile gives the extension line's 2.000 m, written
    // with a point.
    S.rd_Pile_Length = 10.0;
    Write_Soil_Layering_Echo();
    EXPECT_EQ(S.IERR, 0);
    // The liquefied sand ends at 6 m with the ground at 0 m. That is exactly on the limit, which
    // is excluded, so warning 354 is not counted.
    EXPECT_EQ(S.i_Warning_Count(354), 0);
    // Points 5 and 6 are the top and bottom of layer 3; the reader stored the granite constant 32
    // at both.
    EXPECT_DOUBLE_EQ(S.rd_HB_mi(5), 32.0);
    EXPECT_DOUBLE_EQ(S.rd_HB_mi(6), 32.0);

    // The same seven lines are expected twice: inside the report after the extension line, and on
    // their own in the message file.
    const std::vector<std::string> c_Warning = {
        "",
        "**** Warning - Possible Input Data Error ****",
        "",
        "Values entered for effective unit weights of soil were outside the limits of ",
        "3.15 kN/m3 to 22 kN/m3.",
        "The input data may be erroneous. Please check your data.",
        ""};
    const std::string c_Lead1 = "Layer         Soil Type          Layer      Effective   ";
    const std::string c_Lead2 = "Layer           Name             Depth       Unit Wt.   ";
    const std::string c_Lead3 = " Num.     (p-y Curve Type)         m          kN/m3     ";
    const std::string c_Lead4 = "-----   -------------------   ----------   ----------   ";
    // Columns 2, 3, 7, 8, 9 and 13 to 15; the last cell has no blanks after it.
    auto Row = [](std::string_view c_Lead, std::initializer_list<std::string_view> c_Cells,
                  std::string_view c_Last) { return std::string(c_Lead) + Cells(c_Cells) + R(c_Last, 10); };
    // The top row holds the layer number and the first word of the name centred in 19 columns; the
    // bottom row holds blanks for the number and the second word.
    const std::string c_Top1 = "  1     " + std::string("       API         ") + "   ";
    const std::string c_Bot1 = std::string(8, ' ') + "       Sand        " + "   ";
    const std::string c_Top2 = "  2     " + std::string("     Liquefied     ") + "   ";
    const std::string c_Bot2 = std::string(8, ' ') + "       Sand        " + "   ";
    const std::string c_Top3 = "  3     " + std::string("      Massive      ") + "   ";
    const std::string c_Bot3 = std::string(8, ' ') + "       Rock        " + "   ";

    // Worked values: 2e7 is above 1e7, so its summary cell is "2,00E+07". 20000 is above 1000, so
    // it prints "20000," without decimals. Zero prints "0,00" in a cell and "0,0000" in a property
    // line. The rock layer's bottom row is expected with a blank rock-mass-modulus cell.
    Expect_Lines(
        Report_Lines(),
        fn_Join({{c_Rule80, std::string(23, ' ') + "Soil and Rock Layering Information", c_Rule80, "",
                  "The soil profile is modelled using 3 layers", "",
                  "Layer 1 is sand, p-y criteria by API RP-2A, 1987", "",
                  P("   Distance from top of pile to top of layer", "0,0000", "m"),
                  P("   Distance from top of pile to bottom of layer", "2,000000", "m"),
                  P("   Effective unit weight at top of layer", "18,000000", "kN/m3"),
                  P("   Effective unit weight at bottom of layer", "18,500000", "kN/m3"),
                  P("   Friction angle at top of layer", "35,000000", "deg."),
                  P("   Friction angle at bottom of layer", "36,000000", "deg."),
                  P("   Subgrade k at top of layer", "20000,", "kN/m3"),
                  P("   Subgrade k at bottom of layer", "25000,", "kN/m3"), "", "",
                  "Layer 2 is liquefiable sand, by Rollins et al., 2004", "",
                  P("   Distance from top of pile to top of layer", "2,000000", "m"),
                  P("   Distance from top of pile to bottom of layer", "6,000000", "m"),
                  P("   Effective unit weight at top of layer", "8,000000", "kN/m3"),
                  P("   Effective unit weight at bottom of layer", "8,500000", "kN/m3"), "", "",
                  "Layer 3 is massive rock, p-y criteria by Liang et al., 2009", "",
                  P("   Distance from top of pile to top of layer", "6,000000", "m"),
                  P("   Distance from top of pile to bottom of layer", "12,000000", "m"),
                  P("   Effective unit weight at top of layer", "22,000000", "kN/m3"),
                  P("   Effective unit weight at bottom of layer", "22,500000", "kN/m3"),
                  P("   Uniaxial compressive strength at top of layer", "50000,", "kPa"),
                  P("   Uniaxial compressive strength at bottom of layer", "60000,", "kPa"),
                  P("   Poisson's ratio at top of layer", "0,250000"),
                  P("   Poisson's ratio at bottom of layer", "0,300000"),
                  P("   Option 1: Intact rock modulus at top of layer", "20000000,", "kPa"),
                  P("             Intact rock modulus at bottom of layer", "25000000,", "kPa"),
                  P("   Option 1: Geologic Strength Index for layer ", "60,000000"),
                  P("   Option 2: Rock mass modulus at top of layer", "5000000,", "kPa"),
                  P("             Rock mass modulus at bottom of layer", "6000000,", "kPa"),
                  "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
                  "            in massive rock.",
                  "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", "", "",
                  " (Depth of the lowest soil layer extends 2.000 m  below the pile tip)", ""},
                 c_Warning,
                 {"The maximum input value for effective unit weight = 22,50 kN/cu. m", "", "", "", c_Rule80,
                  std::string(24, ' ') + "Summary of Input Soil Properties", c_Rule80, "",
                  c_Lead1 + Cells({" Angle of ", " Uniaxial ", "", " Rock Mass", " Geologic ", " Int. Rock",
                                   "Hoek-Brown", ""}),
                  c_Lead2 + Cells({" Friction ", "    qu    ", "    kpy   ", "  Modulus ", " Strength ", "  Modulus ",
                                   " Material ", " Poisson's"}),
                  c_Lead3 + Cells({"   deg.   ", "    kPa   ", "   kN/m3  ", "    kPa   ", "   Index  ", "    kPa   ",
                                   " Index, mi", "   Ratio  "}),
                  c_Lead4 + Cells({"----------", "----------", "----------", "----------", "----------",
                                   "----------", "----------", "----------"}),
                  Row(c_Top1, {"0,00", "18,0000", "35,0000", c_Dash_Cell, "20000,", c_Dash_Cell, c_Dash_Cell, "0,00",
                               "0,00"},
                      "0,00"),
                  Row(c_Bot1, {"2,0000", "18,5000", "36,0000", c_Dash_Cell, "25000,", c_Dash_Cell, c_Dash_Cell, "0,00",
                               "0,00"},
                      "0,00"),
                  Row(c_Top2, {"2,0000", "8,0000", c_Dash_Cell, c_Dash_Cell, c_Dash_Cell, c_Dash_Cell, c_Dash_Cell,
                               "0,00", "0,00"},
                      "0,00"),
                  Row(c_Bot2, {"6,0000", "8,5000", c_Dash_Cell, c_Dash_Cell, c_Dash_Cell, c_Dash_Cell, c_Dash_Cell,
                               "0,00", "0,00"},
                      "0,00"),
                  Row(c_Top3, {"6,0000", "22,0000", c_Dash_Cell, "50000,", c_Dash_Cell, "5000000,", "60,0000",
                               "2,00E+07", "32,0000"},
                      "0,2500"),
                  Row(c_Bot3, {"12,0000", "22,5000", c_Dash_Cell, "60000,", c_Dash_Cell, "          ", "60,0000",
                               "2,50E+07", "32,0000"},
                      "0,3000"),
                  ""}}));
    // The message file holds the warning block and nothing else.
    EXPECT_EQ(D.Lines("r.msg"), c_Warning);
}

// The block of every soil model after its four common lines, with the
// notes that announce default values (US units, layer 0 to 10 ft).
TEST_F(Soil_Echo, BlockOfEverySoilModel) {
    // One case per soil model or variant. Set_Up fills the model's own values after Layer has set
    // depths and unit weights; the captureless lambdas convert to the plain function pointer.
    struct Case {
        std::string_view c_What;
        int i_Type;
        void (*Set_Up)();
        std::string_view c_Title;
        std::vector<std::string> c_Own;    // the model's own lines
        std::vector<std::string> c_Notes;  // after the empty line that closes the property lines
    };
    // The cases expect this note when epsilon-50 is zero at the top of the layer, and not when it
    // is zero only at the bottom.
    const std::string c_Eps_Note = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
    // The cases expect this note when both k values are zero, or the top one is at most 1e-10.
    // They expect no note when only the bottom k of 500 pci is given.
    const std::string c_k_Note = "   NOTE: Default values for subgrade k will be computed for this layer.";
    // Cohesion lines shared by the clay-like models; 500 and 800 psf print with six decimals.
    const std::vector<std::string> c_Clay = {P("   Undrained cohesion at top of layer", "500.000000", "psf"),
                                             P("   Undrained cohesion at bottom of layer", "800.000000", "psf")};
    // What follows the closing empty line differs by model. Soft clay and the J variant put an
    // empty line after the epsilon-50 note, while stiff clay without free water does not. Stiff
    // clay with free water puts one between its two notes, and the user-k stiff clay puts none.
    const std::vector<Case> cases = {
        {"soft clay, epsilon-50 0 at the top: note and an empty line", i_SoftClay,
         [] {
             S.rd_Cu(1) = 500.0;
             S.rd_Cu(2) = 800.0;
             // Only the bottom epsilon-50 is given, so the top prints "0.0000" and the note is
             // expected.
             S.rd_Eps50(2) = 0.01;
         },
         " is soft clay, p-y criteria by Matlock, 1970",
         fn_Join({c_Clay, {P("   Epsilon-50 at top of layer", "0.0000"), P("   Epsilon-50 at bottom of layer", "0.010000")}}),
         {c_Eps_Note, ""}},
        {"soft clay, epsilon-50 0 only at the bottom: no note", i_SoftClay,
         [] {
             S.rd_Cu(1) = 500.0;
             S.rd_Cu(2) = 800.0;
             // Top given, bottom zero: no note, so only the top value decides the note.
             S.rd_Eps50(1) = 0.01;
         },
         " is soft clay, p-y criteria by Matlock, 1970",
         fn_Join({c_Clay, {P("   Epsilon-50 at top of layer", "0.010000"), P("   Epsilon-50 at bottom of layer", "0.0000")}}),
         {}},
        {"soft clay with J", i_SoftClyJ,
         [] {
             S.rd_Cu(1) = 500.0;
             S.rd_Cu(2) = 800.0;
             S.rd_J(1) = 0.5;
             S.rd_J(2) = 0.25;
         },
         " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
         fn_Join({c_Clay,
                  {P("   Epsilon-50 at top of layer", "0.0000"), P("   Epsilon-50 at bottom of layer", "0.0000"),
                   P("   p-y J factor at top of layer", "0.500000"), P("   p-y J factor at bottom of layer", "0.250000")}}),
         {c_Eps_Note, ""}},
        {"stiff clay with free water, k 0 at the top only: no subgrade note", i_StfClyBW,
         [] {
             S.rd_Cu(1) = 500.0;
             S.rd_Cu(2) = 800.0;
             S.rd_Eps50(1) = 0.005;
             S.rd_Eps50(2) = 0.004;
             // k_Top and k_Bot take the layer number; this gives layer 1 a bottom k of 500 pci and
             // leaves its top k at zero.
             S.rd_k_Bot(1) = 500.0;
         },
         " is stiff clay with water-induced erosion",
         fn_Join({c_Clay,
                  {P("   Epsilon-50 at top of layer", "0.005000"), P("   Epsilon-50 at bottom of layer", "0.004000"),
                   P("   Subgrade k at top of layer", "0.0000", "pci"),
                   P("   Subgrade k at bottom of layer", "500.000000", "pci")}}),
         {}},
        {"stiff clay with free water, all defaults: both notes", i_StfClyBW,
         [] {
             S.rd_Cu(1) = 500.0;
             S.rd_Cu(2) = 800.0;
         },
         " is stiff clay with water-induced erosion",
         fn_Join({c_Clay,
                  {P("   Epsilon-50 at top of layer", "0.0000"), P("   Epsilon-50 at bottom of layer", "0.0000"),
                   P("   Subgrade k at top of layer", "0.0000", "pci"),
                   P("   Subgrade k at bottom of layer", "0.0000", "pci")}}),
         {c_Eps_Note, "", c_k_Note}},
        {"stiff clay without free water: note without an empty line", i_StfClyAW,
         [] {
             S.rd_Cu(1) = 500.0;
             S.rd_Cu(2) = 800.0;
         },
         " is stiff clay without free water",
         fn_Join({c_Clay, {P("   Epsilon-50 at top of layer", "0.0000"), P("   Epsilon-50 at bottom of layer", "0.0000")}}),
         {c_Eps_Note}},
        {"stiff clay with k: both notes, no empty line between", i_StfClyAK,
         [] {
             S.rd_Cu(1) = 500.0;
             S.rd_Cu(2) = 800.0;
             S.rd_k_Top(1) = 5e-13;  // at most 1e-10: counts as not given (and prints as 0)
         },
         " is stiff clay with user-defined k-value",
         fn_Join({c_Clay,
                  {P("   Epsilon-50 at top of layer", "0.0000"), P("   Epsilon-50 at bottom of layer", "0.0000"),
                   P("   Subgrade k at top of layer", "0.0000", "pci"),
                   P("   Subgrade k at bottom of layer", "0.0000", "pci")}}),
         {c_Eps_Note, c_k_Note}},
        {"sand (Reese), k not given", i_Sand,
         [] {
             S.rd_Phi(1) = 30.0;
             S.rd_Phi(2) = 32.5;
         },
         " is sand, p-y criteria by Reese et al., 1974",
         {P("   Friction angle at top of layer", "30.000000", "deg."),
          P("   Friction angle at bottom of layer", "32.500000", "deg."),
          P("   Subgrade k at top of layer", "0.0000", "pci"), P("   Subgrade k at bottom of layer", "0.0000", "pci")},
         {c_k_Note}},
        {"API sand with k", i_API_Sand,
         [] {
             S.rd_Phi(1) = 30.0;
             S.rd_Phi(2) = 32.5;
             S.rd_k_Top(1) = 90.0;
             S.rd_k_Bot(1) = 100.0;
         },
         " is sand, p-y criteria by API RP-2A, 1987",
         {P("   Friction angle at top of layer", "30.000000", "deg."),
          P("   Friction angle at bottom of layer", "32.500000", "deg."),
          P("   Subgrade k at top of layer", "90.000000", "pci"),
          P("   Subgrade k at bottom of layer", "100.000000", "pci")},
         {}},
        {"liquefied sand within the depth limit", i_Liq_Sand, [] {}, " is liquefiable sand, by Rollins et al., 2004",
         {},
         {}},
        {"hybrid liquefied sand by SPT, no residual strength", i_HyLiqSnd,
         [] {
             // SPT given and residual strength zero: the block prints the SPT and epsilon-50 lines
             // and no note.
             S.rd_SPT_N(1) = 12.0;
             S.rd_SPT_N(2) = 14.0;
         },
         " is hybrid liquefied sand, by Franke & Rollins, 2013",
         {P("   SPT (N1)60-cs at top of layer", "12.000000", "blows/ft"),
          P("   SPT (N1)60-cs at bottom of layer", "14.000000", "blows/ft"),
          P("   Epsilon-50 at top of layer", "0.0000"), P("   Epsilon-50 at bottom of layer", "0.0000")},
         {}},
        {"hybrid liquefied sand, residual strength 25 over 50, SPT 0, epsilon-50 given: notes A and C", i_HyLiqSnd,
         [] {
             // SPT left at zero with residual strength given: the SPT-zero note A is still
             // expected. Note C follows because epsilon-50 is nonzero.
             S.rd_Residual_Strength(1) = 25.0;
             S.rd_Residual_Strength(2) = 50.0;
             S.rd_Eps50(1) = 0.02;
             S.rd_Eps50(2) = 0.02;
         },
         " is hybrid liquefied sand, by Franke & Rollins, 2013",
         {P("   Residual Strength at top of layer", "25.000000", "psf"),
          P("   Residual Strength at bottom of layer", "50.000000", "psf"),
          P("   Epsilon-50 at top of layer", "0.020000"), P("   Epsilon-50 at bottom of layer", "0.020000")},
         {"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
          "          so values of residual strength and epsilon-50 will be computed ",
          "          from the correlations documented in the Ketra Technical Manual. ", "",
          "   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
          "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
          "          computing the hybrid p-y curves for liquefied sand. ", ""}},
        {"hybrid liquefied sand with both SPT and residual strength: note B", i_HyLiqSnd,
         [] {
             // Both SPT and residual strength are nonzero. Only the residual strength is printed,
             // and note B says it is used in place of SPT.
             S.rd_SPT_N(1) = 10.0;
             S.rd_SPT_N(2) = 12.0;
             S.rd_Residual_Strength(1) = 100.0;
             S.rd_Residual_Strength(2) = 150.0;
         },
         " is hybrid liquefied sand, by Franke & Rollins, 2013",
         {P("   Residual Strength at top of layer", "100.000000", "psf"),
          P("   Residual Strength at bottom of layer", "150.000000", "psf"),
          P("   Epsilon-50 at top of layer", "0.0000"), P("   Epsilon-50 at bottom of layer", "0.0000")},
         {"   Note:  Non-zero values were input for both SPT blowcount and residual ",
          "          shear strength. In this case, the input values for residual shear ",
          "          will be used in lieu of the values of SPT blowcount in computation ",
          "          of the hybrid p-y curves for the liquefied sand. ", ""}},
        {"weak rock", i_WeakRock,
         [] {
             S.rd_Cu(1) = 800.0;
             S.rd_Cu(2) = 1200.0;
             S.rd_k_Top(1) = 50000.0;
             S.rd_k_Bot(1) = 60000.0;
             S.rd_RQD(1) = 50.0;
             S.rd_RQD(2) = 60.0;
             // Values from 1e-5 up to 1e-3 print with seven decimals: 0.0005 as "0.0005000".
             S.rd_k_rm(1) = 0.0005;
             S.rd_k_rm(2) = 0.0001;
         },
         " is weak rock, p-y criteria by Reese, 1997",
         {P("   Uniaxial compressive strength at top of layer", "800.000000", "psi"),
          P("   Uniaxial compressive strength at bottom of layer", "1200.", "psi"),
          P("   Initial modulus of rock at top of layer", "50000.", "psi"),
          P("   Initial modulus of rock at bottom of layer", "60000.", "psi"),
          P("   RQD of rock at top of layer", "50.000000", "%"), P("   RQD of rock at bottom of layer", "60.000000", "%"),
          P("   k rm of rock at top of layer", "0.0005000"), P("   k rm of rock at bottom of layer", "0.0001000")},
         {}},
        {"vuggy limestone", i_Vuggy_LS,
         [] {
             // 5000 and 6000 psi are above 1000 and print without decimals.
             S.rd_Cu(1) = 5000.0;
             S.rd_Cu(2) = 6000.0;
         },
         " is strong rock (vuggy limestone)",
         {P("   Uniaxial compressive strength at top of layer", "5000.", "psi"),
          P("   Uniaxial compressive strength at bottom of layer", "6000.", "psi")},
         {}},
        {"cemented silt, defaults: both notes", i_Cem_Silt,
         [] {
             S.rd_Cu(1) = 500.0;
             S.rd_Cu(2) = 800.0;
             S.rd_Phi(1) = 28.0;
             S.rd_Phi(2) = 30.0;
         },
         " is cemented silt with cohesion and friction",
         fn_Join({c_Clay,
                  {P("   Friction angle at top of layer", "28.000000", "deg."),
                   P("   Friction angle at bottom of layer", "30.000000", "deg."),
                   P("   Epsilon-50 at top of layer", "0.0000"), P("   Epsilon-50 at bottom of layer", "0.0000"),
                   P("   Subgrade k at top of layer", "0.0000", "pci"),
                   P("   Subgrade k at bottom of layer", "0.0000", "pci")}}),
         {c_Eps_Note, c_k_Note}},
        {"loess", i_KS_Loess,
         [] {
             S.rd_qc(1) = 150.0;
             S.rd_qc(2) = 200.0;
         },
         " is loess silt",
         {P("   Cone tip resistance at top of layer", "150.000000", "psi"),
          P("   Cone tip resistance at bottom of layer", "200.000000", "psi")},
         {}},
        {"elastic subgrade", i_Elast_SG,
         [] {
             S.rd_k_Elastic(1) = 100.0;
             S.rd_k_Elastic(2) = 200.0;
         },
         " is modelled using an elastic subgrade modulus",
         {P("   Elastic subgrade at top of layer", "100.000000", "pci"),
          P("   Elastic subgrade at bottom of layer", "200.000000", "pci")},
         {}},
    };
    // Every case calls Start, sets a layer from 0 to 10 ft and a 10 ft pile, so the extension
    // below the tip is zero.
    for (const Case& C : cases) {
        SCOPED_TRACE(std::string(C.c_What));
        Start(i_USCS);
        Layer(1, C.i_Type, 0.0, 10.0);
        S.rd_Pile_Length = 10.0;
        // The case's values are set after Layer, so they add to the common depths and unit weights
        // instead of replacing them.
        C.Set_Up();
        Write_Soil_Layering_Echo();
        EXPECT_EQ(S.IERR, 0);
        // Expected block: title and empty line, the four common lines, the model's lines, an empty
        // line, the notes, and a closing empty line.
        std::vector<std::string> c_Expected = {"Layer 1" + std::string(C.c_Title), ""};
        c_Expected = fn_Join({c_Expected, fn_Common_Lines_US(), C.c_Own, {""}, C.c_Notes, {""}});
        Expect_Lines(fn_Layer_Blocks(Report_Lines()), c_Expected);
    }
}

// Piedmont residual soil: the field test of the layer's top point picks
// the lines.
TEST_F(Soil_Echo, PiedmontFieldTests) {
    // Each case pairs the field-test code at the top point with a unit system and the three lines
    // that test should print.
    struct Case {
        int i_Test_Top;
        int i_Units;
        std::vector<std::string> c_Own;
    };
    const std::vector<Case> cases = {
        {1, i_USCS,
         {"   The type of field test is the Standard Penetration Test (SPT)",
          P("   SPT N60 at top of layer", "12.000000", "blows/ft"), P("   SPT N60 at bottom of layer", "18.000000", "blows/ft")}},
        {1, i_SI,
         {"   The type of field test is the Standard Penetration Test (SPT)",
          P("   SPT N60 at top of layer", "12.000000", "blows/0.3 m"),
          P("   SPT N60 at bottom of layer", "18.000000", "blows/0.3 m")}},
        {2, i_USCS,
         {"   The type of field test is the Cone Penetration Test (CPT)",
          P("   Cone tip resistance at top of layer", "150.000000", "psi"),
          P("   Cone tip resistance at bottom of layer", "160.000000", "psi")}},
        {3, i_USCS,
         {"   The type of field test is the Dilatometer Test (DMT)",
          P("   Dilatometer modulus at top of layer", "2500.", "psi"),
          P("   Dilatometer modulus at bottom of layer", "3000.", "psi")}},
        {4, i_SI,
         {"   The type of field test is the Pressuremeter Test (PMT)",
          P("   Pressuremeter modulus at top of layer", "1800.", "kPa"),
          P("   Pressuremeter modulus at bottom of layer", "2000.", "kPa")}},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(std::to_string(C.i_Test_Top) + (C.i_Units == i_SI ? " SI" : " US"));
        Start(C.i_Units);
        Layer(1, i_Piedmont, 0.0, 10.0);
        S.rd_Pile_Length = 10.0;
        S.i_Field_Test_Type(1) = C.i_Test_Top;
        S.i_Field_Test_Type(2) = 2;  // the bottom point's type is not consulted
        // All four field tests get values at once, so whichever test the top point selects finds
        // its values present.
        S.rd_SPT_N(1) = 12.0;
        S.rd_SPT_N(2) = 18.0;
        S.rd_qc(1) = 150.0;
        S.rd_qc(2) = 160.0;
        S.rd_E_Dilatometer(1) = 2500.0;
        S.rd_E_Dilatometer(2) = 3000.0;
        S.rd_E_Pressuremeter(1) = 1800.0;
        S.rd_E_Pressuremeter(2) = 2000.0;
        Write_Soil_Layering_Echo();
        const std::vector<std::string> c_Blocks = fn_Layer_Blocks(Report_Lines());
        // Title, empty line and four common lines make 6, and the closing empty lines make 2; the
        // model's own lines lie in between.
        ASSERT_EQ(c_Blocks.size(), 6u + C.c_Own.size() + 2u);
        // The title does not depend on the field test.
        EXPECT_EQ(c_Blocks[0], "Layer 1 is Piedmont residual soil");
        EXPECT_EQ(std::vector<std::string>(c_Blocks.begin() + 6, c_Blocks.end() - 2), C.c_Own);
    }
}

// Warning 354: the bottom of a liquefied-sand layer deeper than 6 m below
// the ground surface (19.68503937007874 ft in US runs), the limit itself
// excluded. The ground surface lies 2 ft (or 0.5 m) below the pile head.
TEST_F(Soil_Echo, LiquefiedSandDepthLimit) {
    // The US and SI texts wrap at different places. The hybrid text differs again, with no blank
    // before its colon and "hybrid liquefied sand model", so each is checked in full.
    const std::vector<std::string> c_Liq_US = {
        "   Warning : The depth of this layer is deeper than the recommended depth limit ",
        "             for using the p-y criteria for liquefied sand.",
        "",
        "   Please consult the Ketra Technical Manual for additional background ",
        "   information regarding limitations on the use of the liquefied sand criteria.",
        ""};
    const std::vector<std::string> c_Liq_SI = {
        "   Warning : The depth of this layer is deeper than the recommended depth ",
        "             limit for using the p-y criteria for liquefied sand.",
        "",
        "   Please consult the Ketra Technical Manual for additional background ",
        "   information regarding limitations on the use of the liquefied sand ",
        "   criteria.",
        ""};
    const std::vector<std::string> c_Hybrid = {
        "   Warning: The depth of this layer is deeper than the recommended depth ",
        "             limit for using the p-y criteria for liquefied sand.",
        "",
        "   Please consult the Ketra Technical Manual for additional background ",
        "   information regarding limitations on the use of the hybrid liquefied ",
        "   sand model.",
        ""};
    struct Case {
        std::string_view c_What;
        int i_Units;
        int i_Type;
        // X_Ground is passed as the top of layer 1, which Layer also makes the ground surface.
        double X_Ground, X_Bot;
        const std::vector<std::string>* c_Warning;  // null: none
    };
    // 21.7 - 2.0 = 19.7 ft exceeds 6 m = 6 / 0.3048 = 19.68503937007874 ft, so it warns; 21.68 -
    // 2.0 = 19.68 ft does not. In SI, 6.5 - 0.5 = 6.0 m sits on the limit and does not warn, while
    // 6.501 - 0.5 = 6.001 m does. With unit code 3, even 100 is not tested.
    const Case cases[] = {
        {"US 19.7 ft below the ground", i_USCS, i_Liq_Sand, 2.0, 21.7, &c_Liq_US},
        {"US 19.68 ft below the ground", i_USCS, i_Liq_Sand, 2.0, 21.68, nullptr},
        {"US exactly 6 m in feet", i_USCS, i_Liq_Sand, 0.0, 19.68503937007874, nullptr},
        {"US 19.685 ft: deeper than 6 m in feet", i_USCS, i_Liq_Sand, 0.0, 19.6851, &c_Liq_US},
        {"SI exactly 6 m", i_SI, i_Liq_Sand, 0.5, 6.5, nullptr},
        {"SI 6.001 m", i_SI, i_Liq_Sand, 0.5, 6.501, &c_Liq_SI},
        {"generic units: not tested", 3, i_Liq_Sand, 0.0, 100.0, nullptr},
        {"hybrid US 19.7 ft", i_USCS, i_HyLiqSnd, 2.0, 21.7, &c_Hybrid},
        {"hybrid SI 6.001 m", i_SI, i_HyLiqSnd, 0.5, 6.501, &c_Hybrid},
        {"hybrid SI exactly 6 m", i_SI, i_HyLiqSnd, 0.5, 6.5, nullptr},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(std::string(C.c_What));
        Start(C.i_Units);
        Layer(1, C.i_Type, C.X_Ground, C.X_Bot);
        // A pile as long as the layer's bottom keeps the extension at zero in every case.
        S.rd_Pile_Length = C.X_Bot;
        // Hybrid sand with SPT values, so that no other note is written.
        S.rd_SPT_N(1) = 10.0;
        S.rd_SPT_N(2) = 10.0;
        Write_Soil_Layering_Echo();
        // A warned case counts warning 354 exactly once.
        EXPECT_EQ(S.i_Warning_Count(354), C.c_Warning == nullptr ? 0 : 1);
        EXPECT_EQ(S.IERR, 0);
        const std::vector<std::string> c_Blocks = fn_Layer_Blocks(Report_Lines());
        // Hybrid sand prints four lines of its own (two SPT, two epsilon-50); liquefied sand
        // prints none.
        const std::size_t Num_Own = C.i_Type == i_HyLiqSnd ? 4 : 0;
        // Without a warning, only the closing empty line follows the property lines; with one, the
        // warning lines come first and that line after them.
        std::vector<std::string> c_Expected = {""};
        if (C.c_Warning != nullptr) c_Expected = fn_Join({*C.c_Warning, {""}});
        ASSERT_GE(c_Blocks.size(), 7u + Num_Own);
        // Index 6 + Num_Own is the empty line that closes the property lines; the comparison
        // starts one past it.
        EXPECT_EQ(std::vector<std::string>(c_Blocks.begin() + 7 + static_cast<long>(Num_Own), c_Blocks.end()),
                  c_Expected);
    }
}

// User-specified p-y curves in US units, read from a fixture: the top
// curve's depth formatted in a buffer, the bottom one in the shortest form.
TEST_F(Soil_Echo, UserPYCurvesUS) {
    // The layer runs from 2 to 12 ft in the fixture.
    Start(i_USCS);
    Read_Soil_Fixture("user_py_us.txt");
    // A 12 ft pile matches the layer's 12 ft bottom, so the extension is zero.
    S.rd_Pile_Length = 12.0;
    Write_Soil_Layering_Echo();
    // Under US units the y column is in inches and the p column in lb/inch.
    const std::vector<std::string> c_Heading = {"Point                y                     p     ",
                                                " No.              inches                lb/inch  ",
                                                "-----          ------------          ------------"};
    // Both curve depths are expected with four decimals: "2.0000" at the top and "12.0000" at the
    // bottom.
    Expect_Lines(fn_Layer_Blocks(Report_Lines()),
                 fn_Join({{"Layer 1 is modelled using user-specified p-y curves", "",
                           P("   Distance from top of pile to top of layer", "2.000000", "ft"),
                           P("   Distance from top of pile to bottom of layer", "12.000000", "ft"),
                           P("   Effective unit weight at top of layer", "110.000000", "pcf"),
                           P("   Effective unit weight at bottom of layer", "112.000000", "pcf"), "", "", "",
                           "User-specified p-y curve at top of layer 1 at depth = 2.0000 ft", ""},
                          c_Heading,
                          {PY_Row("1", "0.0000", "0.0000"), PY_Row("2", "0.100000", "100.000000"),
                           PY_Row("3", "1.000000", "400.000000"), "",
                           "User-specified p-y curve at bottom of layer 1 at depth = 12.0000 ft", ""},
                          c_Heading,
                          {PY_Row("1", "0.0000", "0.0000"), PY_Row("2", "0.500000", "300.000000"), "", ""}}));
}

// SI with decimal commas: the top depth keeps its point, the bottom depth
// and the curve values take the comma; the depth unit keeps both of its
// characters. A curve with no points shows its heading only.
TEST_F(Soil_Echo, UserPYCurvesSI_DecimalComma) {
    Start(i_SI, ',');
    // The layer runs from 1.5 to 4.25 m; the 4.0 m pile below is not checked here.
    Layer(1, i_User_PY, 1.5, 4.25);
    S.rd_Pile_Length = 4.0;
    // Index 0 of each curve is set to the layer's top and bottom depths, which the headings expect
    // as 1.5000 and 4,2500 m.
    S.rd_User_PY_p(1, 0) = 1.5;
    S.rd_User_PY_p(2, 0) = 4.25;
    // Curve 1 has two points but only point 2 is set, so point 1 is expected as "0,0000" in both
    // columns.
    S.Num_User_PY_Points(1) = 2;
    S.rd_User_PY_y(1, 2) = 0.01;
    S.rd_User_PY_p(1, 2) = 50.0;
    // With zero points, the bottom curve prints its heading and no rows.
    S.Num_User_PY_Points(2) = 0;
    Write_Soil_Layering_Echo();
    const std::vector<std::string> c_Blocks = fn_Layer_Blocks(Report_Lines());
    const std::vector<std::string> c_Heading = {"Point                y                     p     ",
                                                " No.              meters                  kN/m   ",
                                                "-----          ------------          ------------"};
    // The first six block lines are the title, an empty line and the four common lines; a user p-y
    // layer has no property lines of its own.
    ASSERT_GE(c_Blocks.size(), 6u);
    Expect_Lines(std::vector<std::string>(c_Blocks.begin() + 6, c_Blocks.end()),
                 fn_Join({{"", "", "", "User-specified p-y curve at top of layer 1 at depth = 1.5000 m ", ""},
                          c_Heading,
                          {PY_Row("1", "0,0000", "0,0000"), PY_Row("2", "0,010000", "50,000000"), "",
                           "User-specified p-y curve at bottom of layer 1 at depth = 4,2500 m ", ""},
                          c_Heading,
                          {"", ""}}));
}

// Massive rock: the rock-type line; the constant mi of the table, which the
// reader stores at both points of the layer.
TEST_F(Soil_Echo, MassiveRockTypesGiveMi) {
    struct Case {
        int i_Rock_Type;
        std::string_view c_Line;
        double rd_mi;
    };
    const Case cases[] = {
        {1, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12", 12.0},
        {4, "   The rock type is (sedimentary) claystones, Hoek-Brown Material Constant mi = 4", 4.0},
        {15, "   The rock type is (sedimentary) sparitic limestones, Hoek-Brown Material Constant mi = 10", 10.0},
        {16, "   The rock type is (metamorphic) amphibolites, Hoek-Brown Material Constant mi = 26", 26.0},
        {25, "   The rock type is (metamorphic) slates, Hoek-Brown Material Constant mi = 7", 7.0},
        {26, "   The rock type is (igneous) agglomerate, Hoek-Brown Material Constant mi = 19", 19.0},
        {35, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", 32.0},
        {39, "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25", 25.0},
        {42, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13", 13.0},
        {43, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4", 4.0},
        {71, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32", 32.0},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.i_Rock_Type);
        Start(i_USCS);
        Layer(1, i_MassRock, 0.0, 10.0);
        S.rd_Pile_Length = 10.0;
        // Both points of the layer get the same rock type.
        S.i_Rock_Type(1) = C.i_Rock_Type;
        S.i_Rock_Type(2) = C.i_Rock_Type;
        S.rd_qu_Rock(1) = 8000.0;
        S.rd_qu_Rock(2) = 9000.0;
        S.rd_Poisson(1) = 0.25;
        S.rd_Poisson(2) = 0.3;
        S.rd_GSI(1) = 60.0;
        // GSI is given once per layer, at point 1, matching the single "for layer" line.
        S.rd_Ei(1) = 2.0e6;
        S.rd_Ei(2) = 2.5e6;
        Write_Soil_Layering_Echo();
        EXPECT_EQ(S.IERR, 0);
        // The table constant for the type. Types 43 to 71 give type - 39: 43 gives 4 and 71 gives
        // 32.
        EXPECT_EQ(fn_Hoek_Brown_mi(C.i_Rock_Type), C.rd_mi);
        // Called after the echo; rd_HB_mi is then checked at both points of layer 1.
        Set_Hoek_Brown_mi();  // as the reader does
        EXPECT_DOUBLE_EQ(S.rd_HB_mi(1), C.rd_mi);
        EXPECT_DOUBLE_EQ(S.rd_HB_mi(2), C.rd_mi);
        // With the rock mass modulus zero at both points, Option 1 is announced. The SI profile
        // gives a rock mass modulus and announces Option 2.
        Expect_Lines(fn_Layer_Blocks(Report_Lines()),
                     fn_Join({{"Layer 1 is massive rock, p-y criteria by Liang et al., 2009", ""},
                              fn_Common_Lines_US(),
                              {P("   Uniaxial compressive strength at top of layer", "8000.", "psi"),
                               P("   Uniaxial compressive strength at bottom of layer", "9000.", "psi"),
                               P("   Poisson's ratio at top of layer", "0.250000"),
                               P("   Poisson's ratio at bottom of layer", "0.300000"),
                               P("   Option 1: Intact rock modulus at top of layer", "2000000.", "psi"),
                               P("             Intact rock modulus at bottom of layer", "2500000.", "psi"),
                               P("   Option 1: Geologic Strength Index for layer ", "60.000000"),
                               P("   Option 2: Rock mass modulus at top of layer", "0.0000", "psi"),
                               P("             Rock mass modulus at bottom of layer", "0.0000", "psi"),
                               "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
                               "            in massive rock.",
                               std::string(C.c_Line), "", ""}}));
    }
}

// Input Data Error No. 93: a massive-rock layer whose rock type selects no
// constant mi. The block goes to the report and then to the runtime message
// file in place of the rock-type line; mi is left as it was and the section
// ends there (no extension line, no summary).
TEST_F(Soil_Echo, RockTypeOutsideTableIsInputError93) {
    struct Case {
        int i_Rock_Type;
    };
    // Types 0, 72, -3 and 1000 all lie outside 1 to 71.
    for (const Case& C : {Case{0}, Case{72}, Case{-3}, Case{1000}}) {
        SCOPED_TRACE(C.i_Rock_Type);
        Start(i_USCS);
        // Layer 1 is soft clay with its top epsilon-50 given, so its block carries no note and the
        // error is raised for layer 2.
        Layer(1, i_SoftClay, 0.0, 5.0);
        S.rd_Eps50(1) = 0.01;
        Layer(2, i_MassRock, 5.0, 10.0);
        S.rd_Pile_Length = 10.0;
        // Point 3 is the top of layer 2, and only it gets the rock type.
        S.i_Rock_Type(3) = C.i_Rock_Type;
        // Sentinel values at points 3 and 4 show that the failed lookup leaves rd_HB_mi untouched.
        S.rd_HB_mi(3) = 7.0;
        S.rd_HB_mi(4) = 0.0;
        Write_Soil_Layering_Echo();
        // The expected IERR pairs 193 with the title No. 93, as the next test pairs 101 with No.
        // 1.
        EXPECT_EQ(S.IERR, 193);
        EXPECT_DOUBLE_EQ(S.rd_HB_mi(3), 7.0);
        EXPECT_DOUBLE_EQ(S.rd_HB_mi(4), 0.0);
        const std::vector<std::string> c_Block = {
            "",
            "",
            "**** Input Data Error No. 93 ****",
            "",
            "Problem:  Soil layer 2 is massive rock with its top at 5.000 ft below the",
            "          pile head, and its rock type is given as " + std::to_string(C.i_Rock_Type) +
                ". The rock type selects",
            "          the Hoek-Brown material constant mi of the rock.",
            "Solution: Give a rock type from 1 to 42 for a listed rock, or from 43 to 71",
            "          for a user-defined constant mi = rock type - 39 (4 to 32).",
            ""};
        const std::vector<std::string> c_Report = Report_Lines();
        EXPECT_EQ(D.Lines("r.msg"), c_Block);
        // Tail: the last line of the Option note, the error block, two empty lines and the
        // termination line naming INP00093. No extension line or summary may come after it.
        std::vector<std::string> c_Tail = {"            in massive rock."};
        c_Tail = fn_Join({c_Tail, c_Block, {"", "", "Ketra ended prematurely due to input error number INP00093"}});
        // Keeps the tail slice inside the report.
        ASSERT_GE(c_Report.size(), c_Tail.size());
        Expect_Lines(std::vector<std::string>(c_Report.end() - static_cast<long>(c_Tail.size()), c_Report.end()),
                     c_Tail);
    }
}

// Soil values no p-y curve can use end the echo with an input error after
// the layer's block: a friction angle of zero or less in API sand (its curve
// divides by the ultimate resistance, which vanishes with the angle), a
// field test outside 1..4 in Piedmont residual soil (no correlation gives a
// modulus), and a residual strength above zero at one end of a hybrid
// liquefied sand layer only (the strength would be interpolated through
// zero and divided by). Zero at both ends asks for the strength from the
// blow count and passes.
TEST_F(Soil_Echo, Values_No_PY_Curve_Can_Use_Are_Input_Errors) {
    // Set_Up is a std::function here, although every lambda below captures nothing.
    struct Case {
        const char* c_What;
        int i_Type;
        std::function<void()> Set_Up;
        int i_IERR;
        std::string c_Title;
    };
    const std::vector<Case> cases = {
        {"API sand, friction angle 0 at the top", i_API_Sand,
         [] {
             // A zero angle at the top alone is enough for error No. 1.
             S.rd_Phi(1) = 0.0;
             S.rd_Phi(2) = 30.0;
         },
         101, "**** Input Data Error No. 1 ****"},
        {"API sand, friction angle below 0 at the bottom", i_API_Sand,
         [] {
             S.rd_Phi(1) = 30.0;
             S.rd_Phi(2) = -2.0;
         },
         101, "**** Input Data Error No. 1 ****"},
        {"API sand, friction angles above 0", i_API_Sand,
         [] {
             S.rd_Phi(1) = 30.0;
             S.rd_Phi(2) = 32.0;
         },
         0, ""},
        {"Piedmont, field test 5", i_Piedmont, [] { S.i_Field_Test_Type(1) = 5; }, 193,
         "**** Input Data Error No. 93 ****"},
        {"Piedmont, field test 0", i_Piedmont, [] { S.i_Field_Test_Type(1) = 0; }, 193,
         "**** Input Data Error No. 93 ****"},
        {"Piedmont, field test 4", i_Piedmont, [] { S.i_Field_Test_Type(1) = 4; }, 0, ""},
        {"hybrid liquefied sand, residual strength 0 over 50", i_HyLiqSnd,
         [] { S.rd_Residual_Strength(2) = 50.0; }, 193, "**** Input Data Error No. 93 ****"},
        {"hybrid liquefied sand, residual strength 40 over -10", i_HyLiqSnd,
         [] {
             S.rd_Residual_Strength(1) = 40.0;
             S.rd_Residual_Strength(2) = -10.0;
         },
         193, "**** Input Data Error No. 93 ****"},
        {"hybrid liquefied sand, residual strength 0 at both ends", i_HyLiqSnd, [] {}, 0, ""},
    };
    // Each case starts over with Start, a 0-to-10 ft layer of the case's model and a 10 ft pile,
    // then applies its own values.
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_What);
        Start(i_USCS);
        Layer(1, C.i_Type, 0.0, 10.0);
        S.rd_Pile_Length = 10.0;
        C.Set_Up();
        Write_Soil_Layering_Echo();
        EXPECT_EQ(S.IERR, C.i_IERR);
        const std::vector<std::string> c_Report = Report_Lines();
        // True when any report line starts with the error title prefix.
        const bool b_Error_Title =
            std::find_if(c_Report.begin(), c_Report.end(), [](const std::string& c) {
                return c.rfind("**** Input Data Error", 0) == 0;
            }) != c_Report.end();
        // Passing cases must produce no error block at all, and failing ones must produce one.
        EXPECT_EQ(b_Error_Title, C.i_IERR != 0);
        if (C.i_IERR != 0) {
            // A failing case's exact title must appear as a whole line.
            EXPECT_NE(std::find(c_Report.begin(), c_Report.end(), C.c_Title), c_Report.end());
        }
    }
    // The block of the Piedmont layer names the layer, its top and the test.
    Start(i_USCS);
    Layer(1, i_Piedmont, 0.0, 10.0);
    S.rd_Pile_Length = 10.0;
    S.i_Field_Test_Type(1) = 7;
    Write_Soil_Layering_Echo();
    const std::vector<std::string> c_Report = Report_Lines();
    EXPECT_NE(std::find(c_Report.begin(), c_Report.end(),
                        "Problem:  Soil layer 1 is Piedmont residual soil with its top at 0.000 ft below"),
              c_Report.end());
    EXPECT_NE(std::find(c_Report.begin(), c_Report.end(),
                        "          the pile head, and its type of field test is given as 7. The field"),
              c_Report.end());
}

// The tops of the layers are made equal to the bottoms of the layers above,
// in the report and in the shared data (the slot after the last layer too);
// the top of layer 1 is left as it is.
TEST_F(Soil_Echo, LayerTopsMadeContiguous) {
    Start(i_USCS);
    Layer(1, i_SoftClay, 0.0, 10.0);
    // Layer 2 starts at 12 ft, leaving a 2 ft gap under layer 1; layer 3 starts at 30 ft, already
    // flush with layer 2's bottom.
    Layer(2, i_SoftClay, 12.0, 30.0);
    Layer(3, i_SoftClay, 30.0, 60.0);
    S.rd_Pile_Length = 50.0;
    // Runs before the echo, which prints the adjusted tops.
    Make_Soil_Layers_Contiguous();  // as the road does before the echo
    Write_Soil_Layering_Echo();
    // Layer 1's top stays at 0, and layer 2's top becomes 10, the bottom of layer 1.
    EXPECT_DOUBLE_EQ(S.X_Layer_Top_bph(1), 0.0);
    EXPECT_DOUBLE_EQ(S.X_Layer_Top_bph(2), 10.0);
    EXPECT_DOUBLE_EQ(S.X_Layer_Top_bph(3), 30.0);
    // Slot 4, past the three layers, receives layer 3's bottom of 60.
    EXPECT_DOUBLE_EQ(S.X_Layer_Top_bph(4), 60.0);
    const std::vector<std::string> c_Lines = Report_Lines();
    std::vector<std::string> c_Tops;
    for (const std::string& c : c_Lines) {
        // Keeps only the top-depth lines, one per printed block.
        if (c.rfind("   Distance from top of pile to top of layer", 0) == 0) c_Tops.push_back(c);
    }
    EXPECT_EQ(c_Tops, (std::vector<std::string>{P("   Distance from top of pile to top of layer", "0.0000", "ft"),
                                                P("   Distance from top of pile to top of layer", "10.000000", "ft"),
                                                P("   Distance from top of pile to top of layer", "30.000000", "ft")}));
}

// A layer whose code has no block (frozen soil) gets no output at all; the
// others keep their numbers. Its rows still appear in the summary.
TEST_F(Soil_Echo, LayerWithoutBlockIsSkipped) {
    Start(i_USCS);
    Layer(1, i_SoftClay, 0.0, 10.0);
    // Frozen soil has no block but keeps number 2, so the following block is titled Layer 3.
    Layer(2, i_Frz_Soil, 10.0, 20.0);
    Layer(3, i_SoftClay, 20.0, 30.0);
    // Points 1 and 5 are the tops of layers 1 and 3. A nonzero top epsilon-50 keeps the note out
    // of both blocks, which the count of 24 relies on.
    S.rd_Eps50(1) = S.rd_Eps50(5) = 0.01;
    S.rd_Pile_Length = 30.0;
    Write_Soil_Layering_Echo();
    const std::vector<std::string> c_Lines = Report_Lines();
    std::vector<std::string> c_Titles;
    for (const std::string& c : c_Lines) {
        if (c.rfind("Layer ", 0) == 0 && c.find(" is ") != std::string::npos) c_Titles.push_back(c);
    }
    EXPECT_EQ(c_Titles, (std::vector<std::string>{"Layer 1 is soft clay, p-y criteria by Matlock, 1970",
                                                  "Layer 3 is soft clay, p-y criteria by Matlock, 1970"}));
    // Two blocks of 8 property lines, each with its title, empty lines and
    // closing lines: 2 x (2 + 8 + 2) lines.
    EXPECT_EQ(fn_Layer_Blocks(c_Lines).size(), 24u);
    // The summary still lists layer 2, its name split over two rows as "Frozen" and "Soil".
    int Num_Frozen_Rows = 0;
    for (const std::string& c : c_Lines) {
        if (c.rfind("  2     " + std::string("      Frozen       "), 0) == 0) ++Num_Frozen_Rows;
        if (c.rfind(std::string(8, ' ') + "       Soil        ", 0) == 0) ++Num_Frozen_Rows;
    }
    EXPECT_EQ(Num_Frozen_Rows, 2);
}

// The extension of the profile below the pile tip is written whatever its
// sign; a profile without layers has none to write.
TEST_F(Soil_Echo, ExtensionBelowPileTip) {
    struct Case {
        int Num_Layers;
        double X_Bot, rd_Pile_Length;
        std::string_view c_Line;  // empty: no line
    };
    // Worked values: bottom 55 minus pile 60 gives -5.000, and 60 - 59.9994 = 0.0006 rounds to
    // 0.001 with three decimals.
    const Case cases[] = {
        {1, 55.0, 60.0, " (Depth of the lowest soil layer extends -5.000 ft below the pile tip)"},
        {1, 60.0, 60.0, " (Depth of the lowest soil layer extends 0.000 ft below the pile tip)"},
        {1, 60.0, 59.9994, " (Depth of the lowest soil layer extends 0.001 ft below the pile tip)"},
        {0, 0.0, 60.0, ""},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(std::string(C.c_Line));
        Start(i_USCS);
        // With no layers, Layer is not called, so the counts stay as Start left them.
        if (C.Num_Layers > 0) {
            Layer(1, i_SoftClay, 0.0, C.X_Bot);
            S.rd_Eps50(1) = 0.01;
        }
        S.rd_Pile_Length = C.rd_Pile_Length;
        Write_Soil_Layering_Echo();
        const std::vector<std::string> c_Lines = Report_Lines();
        int Num_Found = 0;
        for (const std::string& c : c_Lines) {
            if (c.rfind(" (Depth of the lowest", 0) == 0) {
                ++Num_Found;
                EXPECT_EQ(c, C.c_Line);
            }
        }
        // Each case expects exactly one extension line, or none when c_Line is empty.
        EXPECT_EQ(Num_Found, C.c_Line.empty() ? 0 : 1);
        if (C.Num_Layers == 0) {
            ASSERT_GE(c_Lines.size(), 6u);
            // Index 4 is the layer-count line, present even with zero layers.
            EXPECT_EQ(c_Lines[4], "The soil profile is modelled using 0 layers");
        }
    }
}

TEST(Hoek_Brown_mi, TableAndUserTypes) {
    struct Case {
        int i_Type, i_mi;
    };
    // Types 1 to 42 take the table's constant, and 43 to 71 give type - 39 (50 gives 11); 0, 72
    // and -1 give 0.
    for (const Case& C : {Case{1, 12}, Case{12, 6}, Case{22, 7}, Case{34, 27}, Case{42, 13}, Case{43, 4},
                          Case{50, 11}, Case{71, 32}, Case{0, 0}, Case{72, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(C.i_Type);
        EXPECT_EQ(fn_Hoek_Brown_mi(C.i_Type), C.i_mi);
    }
}

}  // namespace
