// Dimensions and properties of the section in process, written before its
// moment-curvature analysis: one block per section type, the nominal axial
// capacity P0 = 0.85 f'c Ac + fy As (plus the steel of casings and cores),
// the cracking load and tensile capacity of the section, and the details of
// prestressing strands. Work units: in, kips, ksi (US customary) or m, kN,
// kPa (SI); US stresses are printed in psi.
#include "report/section_report.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "report/bar_positions_report.h"
#include "section/section_properties.h"

#include <array>
#include <cmath>
#include <string>

namespace {

// Label lines are tabbed to this column before "= ", whatever the label length.
constexpr int Value_Column = 56;           // column of "= " on every label line
constexpr int Value_Width = 12;            // Write_Real_Value field of a label line
// Width of the length value on square and octagonal prestressed piles, in place of Value_Width.
constexpr int Prestressed_Length_Width = 10;  // length line of square and octagonal piles
constexpr double rd_Psi_Per_Ksi = 1000.0;  // printed stresses of US runs
// Converts section lengths in inches to the feet printed on the length line of US runs.
constexpr double rd_Inches_Per_Foot = 12.0;
constexpr double rd_Percent = 100.0;

// Modulus of rupture of normal-weight concrete, fr = 7.5 sqrt(f'c) with f'c
// in psi (ACI 318); in kPa the same rule with f'c converted to psi.
constexpr double rd_Rupture_Factor_US = 7.5;
// fr in kPa is this factor times sqrt(f'c in psi), since 7.5 times 6.894757 kPa per psi gives
// 51.7107.
constexpr double rd_Rupture_Factor_SI = 51.7106796825;   // 7.5 psi^0.5 in kPa
constexpr double rd_Pa_Per_Psi = 6894.757291;
// Headings indexed by i_Section_Type. The casing-and-core entry is empty because its heading
// depends on b_Core_Filled, and the last four entries are empty strings.
constexpr std::array<std::string_view, 15> c_Block_Heading = {
    "Dimensions and Properties of Rectangular Concrete Pile:",
    "Dimensions and Properties of Drilled Shaft (Bored Pile):",
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
    "",  // type 3: by its core
    "Dimensions and Properties of Steel Pipe Pile:",
    "Dimensions and Properties of Circular Prestressed Pile:",
    "Dimensions and Properties of Hollow Core Circular Prestressed Pile:",
    "Dimensions of Square Prestressed Pile Section:",
    "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:",
    "Dimensions and Properties of Octagonal Prestressed Pile:",
    "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:",
    "", "", "", ""};
// Heading of the casing-and-core section when its core holds concrete.
constexpr std::string_view c_Heading_Filled_Core =
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:";
constexpr std::string_view c_Heading_Hollow_Core =
    "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:";

bool fn_US() { return S.i_Sect_Units == i_Sect_USCS; }
// The record of the section in process, S.i_Section; every block reads its dimensions from here.
const Section_Data& fn_Record() { return S.Section(S.i_Section); }
std::string fn_Fixed(double x, int w, int d) { return fn_Format_Fixed(x, w, d, Files.Report.Decimal_Symbol()); }
std::string_view fn_Length() { return S.c_Label_Length.View(); }
std::string_view fn_Area() { return S.c_Label_Area.View(); }

// Pads with blanks from the current column of the report to Value_Column.
void Tab_To_Value_Column() { Write_Blanks(Value_Column - Files.Report.Next_Column()); }

// The label and "= " at column 56; the line stays open.
void Start_Label_Line(std::string_view c_Label) {
    Files.Report.Put(c_Label);
    Tab_To_Value_Column();
    Files.Report.Put("= ");
}

// Label, "= ", the number in Fw.d and an optional text after one blank.
void Write_Fixed_Line(std::string_view c_Label, double x, int w, int d, std::string_view c_After) {
    Start_Label_Line(c_Label);
    Files.Report.Put(fn_Fixed(x, w, d));
    if (!c_After.empty()) {
        Files.Report.Put(" ");
        Files.Report.Put(c_After);
    }
    Write_Line_End();
}

// A force line of the capacity routines: F12.3, a blank and the force label
// in its 8 characters.
void Write_Force_Line(std::string_view c_Label, double x) {
    Start_Label_Line(c_Label);
    Files.Report.Put(fn_Fixed(x, 12, 3));
    Files.Report.Put(" ");
    Files.Report.Put(S.c_Label_Force.Padded());
    Write_Line_End();
}

// Writes a blank line, the heading, a dash rule of the same length and another blank line.
void Write_Rule_Heading(std::string_view c_Heading) {
    Write_Line_End();
    Write_Text_Line(c_Heading);
    Write_Text_Line(std::string(c_Heading.size(), '-'));
    Write_Line_End();
}

// US section lengths are held in inches and printed in feet, so 480 in prints as 40 ft; SI lengths
// print in m. The width is Value_Width, or 10 on square and octagonal prestressed piles.
void Write_Length_Line(int w) {
    const double L = fn_Record().rd_Section_Length;
    Files.Report.Put("Length of Section");
    Tab_To_Value_Column();
    Files.Report.Put("= ");
    if (fn_US()) {
        Write_Real_Value(L / rd_Inches_Per_Foot, w);
        Write_Unit_Label("ft");
    } else {
        Write_Real_Value(L, w);
        Write_Unit_Label("m");
    }
}

// The bar label is singular only for exactly one bar and padded to eight characters.
void Write_Bar_Count_Line() {
    Start_Label_Line("Number of Reinforcing Bars");
    int w = Value_Width;
    Write_Integer_Value(S.Num_Bars_Work, w);
    Write_Text_Line(S.Num_Bars_Work == 1 ? " bar    " : " bars   ");
}

// Spacing and aggregate lines of a bar circle.
void Write_Circle_Spacing_Lines() {
    const Section_Data& D = fn_Record();
    Write_Property_Line("Edge-to-Edge Bar Spacing", S.rd_Bar_Spacing, fn_Length());
    Write_Property_Line("Maximum Concrete Aggregate Size", D.rd_Aggregate_Size, fn_Length());
    // The ratio line is written only for a positive aggregate size, which keeps the division
    // defined.
    if (D.rd_Aggregate_Size > 0.0) {
        Write_Fixed_Line("Ratio of Bar Spacing to Aggregate Size", S.rd_Bar_Spacing / D.rd_Aggregate_Size, 12, 2, "");
    }
}

void Write_Cage_Offset_Line() {
    Write_Property_Line("Offset of Center of Rebar Cage from Center of Pile", fn_Record().rd_Cage_Offset, fn_Length());
}

// Every section block ends with these two groups, axial before tensile.
void Write_Capacities() {
    Write_Axial_Capacity_Lines();
    Write_Tensile_Capacity_Lines();
}

// Bars given one by one in a rectangular section, as the section record
// holds them.
void Write_Listed_Bar_Details() {
    const Section_Data& D = fn_Record();
    Write_Text_Line("Reinforcing Bar Details:");
    Write_Line_End();
    Write_Text_Line("   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y");
    std::string c_Units = "  Number           Index";
    // Pads or cuts c_Units to i_Column - 1 characters and appends the label, so the label starts
    // at that 1-based column. For example, 38 leaves 37 characters before it.
    auto put_at = [&c_Units](int i_Column, std::string c_Label) {
        c_Units.resize(static_cast<std::size_t>(i_Column - 1), ' ');
        c_Units += c_Label;
    };
    put_at(38, S.c_Label_Length.Padded());
    put_at(53, S.c_Label_Area.Padded());
    put_at(73, S.c_Label_Length.Padded());
    put_at(89, S.c_Label_Length.Padded());
    Write_Text_Line(c_Units);
    Write_Text_Line("----------     ------------     ------------     ------------     ------------     ------------");
    for (int i = 1; i <= S.Num_Bars_Work; ++i) {
        // Each row has the bar number in 5 columns, the bar index in 17, and five blanks. Each of
        // the four values then follows as five blanks and F12.6, in the order A, B, X, Y.
        std::string c_Row = fn_Format_Integer(i, 5) + fn_Format_Integer(D.i_Bar_Code(i), 17) + std::string(5, ' ');
        for (double x : {D.rd_Bar_A(i), D.rd_Bar_B(i), D.rd_Bar_X(i), D.rd_Bar_Y(i)}) {
            c_Row += std::string(5, ' ') + fn_Fixed(x, 12, 6);
        }
        Write_Text_Line(c_Row);
    }
}

// The modulus of rupture is written as a negative value.
void Write_Modulus_Of_Rupture_Line() {
    constexpr std::string_view c_Label = "Modulus of Rupture of Concrete";
    if (fn_US()) {
        // Already in psi: written without the factor of the stress lines.
        const double rd_Fc_Psi = S.rd_Fc_Work * rd_Psi_Per_Ksi;
        Write_Property_Line(c_Label, -rd_Rupture_Factor_US * std::sqrt(rd_Fc_Psi), S.c_Unit_Stress.View());
    } else {
        // Converts kPa to psi: for example, 30000 kPa times 1000 over 6894.757 gives 4351 psi, and
        // 51.71 times its root 65.96 gives about 3411 kPa.
        const double rd_Fc_Psi = S.rd_Fc_Work * 1000.0 / rd_Pa_Per_Psi;
        Write_Property_Line(c_Label, -rd_Rupture_Factor_SI * std::sqrt(rd_Fc_Psi), S.c_Label_Stress.View());
    }
}

void Write_Rectangle_Block() {
    const Section_Data& D = fn_Record();
    // Gross area is depth times width.
    const double A_g = D.rd_Rect_Depth * D.rd_Rect_Width;
    const double A_s = fn_Report_Bar_Area();
    Write_Length_Line(Value_Width);
    Write_Property_Line("Depth of Section", D.rd_Rect_Depth, fn_Length());
    Write_Property_Line("Width of Section", D.rd_Rect_Width, fn_Length());
    Write_Bar_Count_Line();
    Write_Stress_Line("Yield Stress of Reinforcing Bars", S.rd_Rebar_Fy_Work);
    Write_Stress_Line("Modulus of Elasticity of Reinforcing Bars", S.rd_Rebar_E_Work);
    Write_Stress_Line("Compressive Strength of Concrete", S.rd_Fc_Work);
    Write_Modulus_Of_Rupture_Line();
    Write_Property_Line("Gross Area of Pile", A_g, fn_Area());
    Write_Property_Line("Total Area of Reinforcing Steel", A_s, fn_Area());
    // Dividing by 0.01 A_g gives the ratio in percent; for example, 4 in² of steel in 400 in²
    // prints 1.0.
    Write_Property_Line("Area Ratio of Steel Reinforcement", A_s / (0.01 * A_g), "percent");
    Write_Capacities();
    // The bar table appears only when the bars are not laid in a circle.
    if (!S.b_Bars_In_Circle_Work) Write_Listed_Bar_Details();
}

void Write_Drilled_Shaft_Block() {
    const Section_Data& D = fn_Record();
    const double A_g = fn_Circle_Area(D.rd_Diameter);
    const double A_s = fn_Report_Bar_Area();
    const bool b_Circle = S.b_Bars_In_Circle_Work;
    Write_Length_Line(Value_Width);
    Write_Property_Line("Shaft Diameter ", D.rd_Diameter, fn_Length());
    // Cover is reported only for bars in a circle, as are the spacing lines further down.
    if (b_Circle) Write_Property_Line("Concrete Cover Thickness", D.rd_Concrete_Cover, fn_Length());
    Write_Bar_Count_Line();
    Write_Stress_Line("Yield Stress of Reinforcing Bars", S.rd_Rebar_Fy_Work);
    Write_Stress_Line("Modulus of Elasticity of Reinforcing Bars", S.rd_Rebar_E_Work);
    Write_Property_Line("Gross Area of Shaft", A_g, fn_Area());
    Write_Property_Line("Total Area of Reinforcing Steel", A_s, fn_Area());
    // For example, 10 in² of bars in a 1130.97 in² shaft (36 in diameter) gives 0.88 percent.
    Write_Fixed_Line("Area Ratio of Steel Reinforcement ", rd_Percent * A_s / A_g, 12, 2, "percent");
    if (b_Circle) Write_Circle_Spacing_Lines();
    Write_Cage_Offset_Line();
    Write_Capacities();
}

void Write_Casing_Block() {
    const Section_Data& D = fn_Record();
    const double A_g = fn_Circle_Area(D.rd_Diameter);
    const double A_s = fn_Report_Bar_Area();
    // Steel ring of the casing, from the outer diameter and the wall thickness.
    const double A_cas = fn_Ring_Area(D.rd_Diameter, D.rd_Casing_Wall);
    // Concrete area is the gross circle less the casing ring and the bars.
    const double A_c = A_g - A_cas - A_s;
    const bool b_Circle = S.b_Bars_In_Circle_Work;
    Write_Length_Line(Value_Width);
    Write_Property_Line("Outer Diameter of Casing", D.rd_Diameter, fn_Length());
    if (b_Circle) Write_Property_Line("Concrete Cover Thickness Inside Casing", D.rd_Concrete_Cover, fn_Length());
    Write_Property_Line("Casing Wall Thickness", D.rd_Casing_Wall, fn_Length());
    // Casing inertia is computed here from the ring dimensions, while the casing-and-core block
    // reads S.rd_Casing_I.
    Write_Property_Line("Moment of Inertia of Steel Casing", fn_Ring_Inertia(D.rd_Diameter, D.rd_Casing_Wall),
                        S.c_Label_Inertia.View());
    Write_Stress_Line("Yield Stress of Casing", S.rd_Casing_Fy_Work);
    Write_Stress_Line("Elastic Modulus of Casing", S.rd_Casing_E_Work);
    Write_Bar_Count_Line();
    Write_Property_Line("Area of Single Reinforcing Bar", S.rd_Bar_Area_Single, fn_Area());
    if (b_Circle) Write_Circle_Spacing_Lines();
    Write_Cage_Offset_Line();
    Write_Stress_Line("Yield Stress of Reinforcing Bars", S.rd_Rebar_Fy_Work);
    Write_Stress_Line("Modulus of Elasticity of Reinforcing Bars", S.rd_Rebar_E_Work);
    Write_Property_Line("Gross Area of Pile", A_g, fn_Area());
    Write_Property_Line("Area of Concrete", A_c, fn_Area());
    Write_Property_Line("Cross-sectional Area of Steel Casing", A_cas, fn_Area());
    Write_Property_Line("Area of All Steel (Casing and Bars)", A_cas + A_s, fn_Area());
    Write_Fixed_Line("Area Ratio of All Steel to Gross Area of Pile", rd_Percent * (A_cas + A_s) / A_g, 12, 2,
                     "percent");
    Write_Capacities();
}

void Write_Casing_And_Core_Block() {
    const Section_Data& D = fn_Record();
    const double A_g = fn_Circle_Area(D.rd_Diameter);
    const double A_s = fn_Report_Bar_Area();
    // Casing and core areas and inertias come from the shared state, not from the section record.
    const double A_cas = S.rd_Casing_Area;
    const double A_core = S.rd_Core_Area;
    const double D_c = S.rd_Core_OD_Work(1);
    const bool b_Filled = S.b_Core_Filled;
    // A filled core loses only its steel area. A hollow core loses its whole outer circle, wall
    // and void, so A_core is not subtracted a second time.
    const double A_c = b_Filled ? A_g - A_s - A_cas - A_core : A_g - A_s - fn_Circle_Area(D_c) - A_cas;
    const bool b_Circle = S.b_Bars_In_Circle_Work;
    Write_Length_Line(Value_Width);
    Write_Property_Line("Outside Diameter of Casing", D.rd_Diameter, fn_Length());
    if (b_Circle) Write_Property_Line("Concrete Cover Thickness Inside Casing", D.rd_Concrete_Cover, fn_Length());
    Write_Property_Line("Casing Wall Thickness", D.rd_Casing_Wall, fn_Length());
    Write_Property_Line("Moment of Inertia of Steel Casing", S.rd_Casing_I, S.c_Label_Inertia.View());
    Write_Property_Line("Outside Diameter of Core", D_c, fn_Length());
    Write_Property_Line("Core Wall Thickness", S.rd_Core_Wall_Work, fn_Length());
    Write_Property_Line("Moment of Inertia of Steel Core", S.rd_Core_I, S.c_Label_Inertia.View());
    Write_Stress_Line("Yield Stress of Casing", S.rd_Casing_Fy_Work);
    Write_Stress_Line("Elastic Modulus of Casing", S.rd_Casing_E_Work);
    Write_Stress_Line("Yield Stress of Core", S.rd_Core_Fy_Work);
    Write_Stress_Line("Elastic Modulus of Core", S.rd_Core_E_Work);
    Write_Bar_Count_Line();
    // Bar lines other than the count are written only when the section has at least one bar.
    if (S.Num_Bars_Work >= 1) {
        Write_Property_Line("Area of Single Reinforcing Bar", S.rd_Bar_Area_Single, fn_Area());
        Write_Property_Line("Area of All Reinforcing Bars", A_s, fn_Area());
        if (b_Circle) Write_Circle_Spacing_Lines();
        Write_Cage_Offset_Line();
        Write_Stress_Line("Yield Stress of Reinforcing Bars", S.rd_Rebar_Fy_Work);
        Write_Stress_Line("Modulus of Elasticity of Reinforcing Bars", S.rd_Rebar_E_Work);
    }
    Write_Property_Line("Gross Area of Pile", A_g, fn_Area());
    Write_Property_Line("Area of Concrete", A_c, fn_Area());
    Write_Property_Line("Cross-sectional Area of Steel Casing", A_cas, fn_Area());
    Write_Property_Line("Cross-sectional Area of Steel Core", A_core, fn_Area());
    const double rd_Steel = A_s + A_cas + A_core;
    Write_Property_Line("Area of All Steel (Casing, Core, and Bars)", rd_Steel, fn_Area());
    Write_Fixed_Line("Area Ratio of All Steel to Gross Area", rd_Percent * rd_Steel / A_g, 12, 2, "percent");
    Write_Line_End();
    // The note follows the steel ratio and reflects b_Core_Filled, as the heading and A_c do.
    Write_Text_Line(b_Filled ? "Note that the core is assumed to be filled with concrete."
                             : "Note that the core is assumed to be void of concrete.");
    Write_Capacities();
}

void Write_Steel_Pipe_Block() {
    const Section_Data& D = fn_Record();
    const double Fy = S.rd_Casing_Fy_Work;
    const double E = S.rd_Casing_E_Work;
    Write_Length_Line(Value_Width);
    Write_Property_Line("Outer Diameter of Pipe", D.rd_Diameter, fn_Length());
    Write_Property_Line("Pipe Wall Thickness", D.rd_Casing_Wall, fn_Length());
    // The pipe's stresses are printed in the work unit in both systems.
    Write_Property_Line("Yield Stress of Pipe", Fy, S.c_Label_Stress.View());
    Write_Property_Line("Elastic Modulus", E, S.c_Label_Stress.View());
    Write_Property_Line("Cross-sectional Area", S.rd_Pipe_Area, fn_Area());
    Write_Property_Line("Moment of Inertia", S.rd_Pipe_I, S.c_Label_Inertia.View());
    Write_Property_Line("Elastic Bending Stiffness", E * S.rd_Pipe_I, S.c_Unit_EI8.View());
    Start_Label_Line("Plastic Modulus, Z");
    Write_Real_Value(S.rd_Pipe_Z, Value_Width);
    // The unit of Z is the trimmed length label with "^3" appended.
    Write_Text_Line(std::string(S.c_Label_Length.Trimmed()) + "^3");
    Start_Label_Line("Plastic Moment Capacity = Fy Z");
    // Plastic moment is Fy times Z, in the moment unit.
    Write_Real_Value(Fy * S.rd_Pipe_Z, Value_Width);
    Write_Text_Line(S.c_Unit_Moment8.Trimmed());
    Write_Capacities();
}

// A dimension line of a prestressed pile: F10.3 and the length unit.
void Write_Prestressed_Dimension(std::string_view c_Label, double x) {
    Write_Fixed_Line(c_Label, x, 10, 3, S.c_Unit_Length.Trimmed());
}

void Write_Prestressed_Block(int i_Type) {
    const Section_Data& D = fn_Record();
    // Square and octagonal piles are told apart from round ones by type order: every type from
    // i_Type_Prestressed_Square upward counts as square or octagonal.
    const bool b_Square_Or_Octagon = i_Type >= i_Type_Prestressed_Square;
    Write_Length_Line(b_Square_Or_Octagon ? Prestressed_Length_Width : Value_Width);
    switch (i_Type) {
        case i_Type_Prestressed_Round:
            // Round piles use the label-line format and untrimmed length unit instead of the F10.3
            // dimension line.
            Write_Property_Line("Diameter", D.rd_Diameter, S.c_Unit_Length.View());
            break;
        case i_Type_Prestressed_Round_Void:
            Write_Prestressed_Dimension("Outside Diameter", D.rd_Diameter);
            Write_Prestressed_Dimension("Inside Diameter ", D.rd_Void_Diameter);
            Write_Line_End();
            break;
        case i_Type_Prestressed_Square:
            Write_Prestressed_Dimension("Pile Width    ", D.rd_Diameter);
            Write_Prestressed_Dimension("Corner Chamfer", D.rd_Chamfer);
            Write_Line_End();
            break;
        case i_Type_Prestressed_Square_Void:
            Write_Prestressed_Dimension("Pile Width", D.rd_Diameter);
            Write_Prestressed_Dimension("Corner Chamfer", D.rd_Chamfer);
            Write_Line_End();
            Write_Prestressed_Dimension("Inside Void Diameter", D.rd_Void_Diameter);
            break;
        case i_Type_Prestressed_Octagon:
            Write_Prestressed_Dimension("Pile Width", D.rd_Diameter);
            break;
        // After the range check in Write_Section_Properties_Block, only the hollow octagonal pile
        // reaches here.
        default:
            Write_Prestressed_Dimension("Pile Width", D.rd_Diameter);
            Write_Prestressed_Dimension("Inside Void Diameter", D.rd_Void_Diameter);
            break;
    }
    // Every prestressed type ends with the strand details and has no capacity lines here.
    Write_Strand_Details();
}

// Strand type lines of the strand types 0..5.
constexpr std::array<std::string_view, 6> Tendon_Type_Lines = {
    "=    PCI 250", "=    PCI 270", "=    PCI 300",
    "= Smooth 145 ksi bars", "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)"};

}  // namespace

// With an empty unit, the line is closed right after the value; otherwise the unit label follows
// the value.
void Write_Property_Line(std::string_view c_Label, double x, std::string_view c_Unit, int w) {
    Start_Label_Line(c_Label);
    Write_Real_Value(x, w);
    if (c_Unit.empty()) {
        Write_Line_End();
    } else {
        Write_Unit_Label(c_Unit);
    }
}

// US work stresses are ksi and print in psi, so 60 ksi prints as 60000. SI stresses print
// unchanged with the stress label.
void Write_Stress_Line(std::string_view c_Label, double rd_Work_Stress) {
    if (fn_US()) {
        Write_Property_Line(c_Label, rd_Work_Stress * rd_Psi_Per_Ksi, S.c_Unit_Stress.View());
    } else {
        Write_Property_Line(c_Label, rd_Work_Stress, S.c_Label_Stress.View());
    }
}

void Write_Section_Properties_Block() {
    const Section_Data& D = fn_Record();
    const int i_Type = D.i_Section_Type;
    // Types outside the range write nothing at all, not even a heading.
    if (i_Type < i_Type_Rect_Concrete || i_Type > i_Type_Prestressed_Octagon_Void) return;
    if (i_Type == i_Type_Casing_And_Core) {
        // The casing-and-core heading depends on whether the core is filled; other types index
        // c_Block_Heading.
        Write_Rule_Heading(S.b_Core_Filled ? c_Heading_Filled_Core : c_Heading_Hollow_Core);
    } else {
        Write_Rule_Heading(c_Block_Heading[static_cast<std::size_t>(i_Type)]);
    }
    switch (i_Type) {
        case i_Type_Rect_Concrete: Write_Rectangle_Block(); break;
        case i_Type_Drilled_Shaft: Write_Drilled_Shaft_Block(); break;
        case i_Type_Shaft_With_Casing: Write_Casing_Block(); break;
        case i_Type_Casing_And_Core: Write_Casing_And_Core_Block(); break;
        case i_Type_Steel_Pipe: Write_Steel_Pipe_Block(); break;
        // Every remaining type in the range is a prestressed pile.
        default: Write_Prestressed_Block(i_Type); break;
    }
}

// The heading and its rule are written even when no axial capacity is defined; only the force line
// is skipped then.
void Write_Axial_Capacity_Lines() {
    Write_Line_End();
    Write_Text_Line("Axial Structural Capacities:");
    Write_Text_Line(std::string(28, '-'));
    Write_Line_End();
    if (!fn_Axial_Capacity_Defined()) return;
    // Steel pipes show Fy As, and all other shapes show the concrete-and-steel formula.
    Write_Force_Line(S.i_Shape_Code == i_Shape_Steel_Pipe ? "Nom. Axial Structural Capacity = Fy As"
                                                          : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
                     S.rd_Pn_Compression);
}

// Steel pipes get only the tensile capacity. Other shapes get the cracking load and tensile
// capacity only when the cracking load is defined, and otherwise nothing. The two closing blank
// lines are written only when lines were written.
void Write_Tensile_Capacity_Lines() {
    if (S.i_Shape_Code == i_Shape_Steel_Pipe) {
        Write_Force_Line("Nominal Axial Tensile Capacity", S.rd_Pn_Tension);
    } else if (fn_Cracking_Load_Defined()) {
        Write_Force_Line("Tensile Load for Cracking of Concrete", S.rd_P_Cracking);
        Write_Force_Line("Nominal Axial Tensile Capacity", S.rd_Pn_Tension);
    } else {
        return;
    }
    Write_Line_End();
    Write_Line_End();
}

void Write_Strand_Details() {
    const Section_Data& D = fn_Record();
    const bool b_US = fn_US();
    const bool b_Type_Listed = fn_Strand_Type_Listed(D.i_Strand_Type);

    Write_Line_End();
    Write_Text_Line("Prestressing Strand Details:");
    Write_Text_Line(std::string(28, '-'));
    Write_Line_End();
    if (b_Type_Listed) {
        Files.Report.Put("Strand Type");
        Tab_To_Value_Column();
        // Strand type indexes the six-entry table, so this line and fpu appear only for types that
        // fn_Strand_Type_Listed accepts.
        Write_Text_Line(Tendon_Type_Lines[static_cast<std::size_t>(D.i_Strand_Type)]);
        Write_Fixed_Line("Yield Stress, fpu", S.rd_Rebar_Fy_Work, 10, 0, S.c_Label_Stress.Trimmed());
    }
    // Stress-strain equations are written only for the three PCI and grade 300 reinforcement
    // codes; other codes add nothing.
    switch (S.i_Reinf_Code) {
        case i_Reinf_PCI_250:
            Write_Text_Line("Stress-strain curve defined using PCI 250 7-wire Lo-lax equation");
            Write_Text_Line("If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)");
            break;
        case i_Reinf_PCI_270:
            Write_Text_Line("Stress-strain curve defined using PCI 270 7-wire Lo-lax equation");
            Write_Text_Line("If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)");
            break;
        case i_Reinf_Grade_300:
            Write_Text_Line("Stress-strain curve defined using grade 300 equation");
            Write_Text_Line("If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))");
            break;
        default: break;
    }
    Start_Label_Line("Number of Reinforcing Strands");
    // The count goes after "= " as a ten-column integer.
    Write_Text_Line(fn_Format_Integer(D.Num_Strands, 10));
    // The area gets three decimals in US runs and seven in SI; the cover below gets three or five.
    Write_Fixed_Line("Cross-sectional Area of Single Strand", D.rd_Strand_Area, 10, b_US ? 3 : 7,
                     S.c_Label_Area.Trimmed());
    Write_Fixed_Line("Concrete Cover Thickness Over Strands", D.rd_Strand_Cover, 10, b_US ? 3 : 5,
                     S.c_Label_Length.Trimmed());

    Write_Line_End();
    Write_Text_Line("Prestressing Strand Geometry:");
    Write_Text_Line(std::string(29, '-'));
    Write_Line_End();
    Write_Text_Line("Strand     Diameter       Area            X             Y");
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    std::string c_Units = "  No.";
    // Same column placement as in the bar table, 1-based: labels start at columns 12, 29, 43 and
    // 57.
    auto put_at = [&c_Units](int i_Column, const std::string& c_Label) {
        c_Units.resize(static_cast<std::size_t>(i_Column - 1), ' ');
        c_Units += c_Label;
    };
    put_at(12, c_Length);
    put_at(29, "sq. " + c_Length);
    put_at(43, c_Length);
    put_at(57, c_Length);
    Write_Text_Line(c_Units);
    Write_Text_Line("------    ---------    ----------    ----------    ----------");
    // Strand geometry gets three decimals in US runs and six in SI.
    const int i_Decimals = b_US ? 3 : 6;
    for (int i = 1; i <= D.Num_Strands; ++i) {
        std::string c_Row = fn_Format_Integer(i, 4);
        // Strand geometry is read from the work bar arrays by strand number, each value in 14
        // columns.
        for (double x : {S.rd_Bar_Dia_Work(i), S.rd_Bar_Area_Work(i), S.rd_Bar_X_Work(i), S.rd_Bar_Y_Work(i)}) {
            c_Row += fn_Fixed(x, 14, i_Decimals);
        }
        Write_Text_Line(c_Row);
    }
}

void Write_Section_Set_Up_Report() {
    const int i_Type = fn_Record().i_Section_Type;
    Write_Section_Properties_Block();
    // Bar positions follow for the types from drilled shaft to casing and core, which relies on
    // their numbering being contiguous.
    if (i_Type >= i_Type_Drilled_Shaft && i_Type <= i_Type_Casing_And_Core) Write_Bar_Positions();
}
