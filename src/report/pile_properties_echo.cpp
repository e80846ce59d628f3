// Echo of the pile sections: the pile length and ground depth, the pile
// diameter at every section end point (the width that the p-y curves use),
// and the dimensions, stiffnesses and capacities of every section by type.
// Values are printed in input units (lengths in ft or m, dimensions in in or
// m, stresses in psi or kPa).
#include "report/pile_properties_echo.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/properties_echo_messages.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

// A label that already reaches this column gets no padding, since Tab_To_Column writes no blanks
// then, so its "= " follows the label directly and that line's value sits further right than the
// others.
constexpr int Value_Column = 56;       // column of "= " on every value line
constexpr int Value_Width = 12;        // field of the value of a value line
constexpr int Curve_Value_Width = 20;  // fields of the user bending-curve rows

// Continues the open line with blanks up to column c (nothing when it is
// already there or beyond).
void Tab_To_Column(int c) { Write_Blanks(c - Files.Report.Next_Column()); }

// Formats x in fixed point, w columns wide with d decimals, using the report file's decimal
// symbol, so these lines use the same separator as values written through Write_Real_Value.
std::string fn_Fixed(double x, int w, int d) { return fn_Format_Fixed(x, w, d, Files.Report.Decimal_Symbol()); }

// The label from column 1, "= " at column 56, the value in 12 columns, a
// blank and the unit text.
void Write_Value_Line(std::string_view c_Label, double x, std::string_view c_Unit) {
    Files.Report.Put(c_Label);
    Tab_To_Column(Value_Column);
    Files.Report.Put("= ");
    Write_Real_Value(x, Value_Width);
    Write_Unit_Label(c_Unit);
}

// The label from column 1 and a text from column 56.
void Write_Text_At_Value_Column(std::string_view c_Label, std::string_view c_Text) {
    Files.Report.Put(c_Label);
    Tab_To_Column(Value_Column);
    Files.Report.Line(c_Text);
}

// Unit texts of the value lines, from the unit labels of the run.
struct Unit_Texts {
    std::string c_Section_Length;  // ft or m
    std::string c_Dimension;       // in or m
    std::string c_Area;            // sq. in or sq. m
    std::string c_Inertia;         // in^4 or m^4
    std::string c_Stress;          // psi or kPa
    std::string c_Force_Per_Area;  // lbs/in^2 or kN/m^2 (modulus of the elastic pole)
    std::string c_Stiffness;       // lbs-in^2 or kN-m^2
    std::string c_Moment;          // in-lb or kN-m
    std::string c_Force;           // lbs or kN
};

// Builds the compound units from the trimmed length and force labels. For example, length "in" and
// force "lbs" give area "sq. in", inertia "in^4", modulus "lbs/in^2" and stiffness "lbs-in^2".
// Section lengths take the depth unit, not the length unit.
Unit_Texts fn_Unit_Texts() {
    const std::string c_Length(S.c_Unit_Length.Trimmed());
    const std::string c_Force(S.c_Unit_Force.Trimmed());
    // Aggregate initialisation is positional, so these nine values must stay in the field order of
    // Unit_Texts. A field added or moved there must be added or moved here too.
    return {std::string(S.c_Unit_Depth.Trimmed()),
            c_Length,
            "sq. " + c_Length,
            c_Length + "^4",
            std::string(S.c_Unit_Stress.Trimmed()),
            c_Force + "/" + c_Length + "^2",
            c_Force + "-" + c_Length + "^2",
            std::string(S.c_Unit_Moment.Trimmed()),
            c_Force};
}

// ---------------------------------------------------------------------------
// Section blocks.

// The first line of a section block, after "   Section " and the number, by
// section type 0..10 and 11..13 (type 3 depends on its core, type 14 has
// a line of its own).
constexpr std::array<std::string_view, 14> c_Section_Type_Texts = {
    " is a rectangular concrete pile",
    " is a round drilled shaft, bored pile, or CIDH pile",
    " is a drilled shaft with permanent casing",
    " is a drilled shaft with casing and concrete-filled core",
    " is a steel pipe pile",
    " is a round prestressed concrete pile",
    " is a circular prestressed concrete pile with void",
    " is a square prestressed concrete pile",
    " is a square prestressed concrete pile with void",
    " is an octagonal prestressed concrete pile",
    " is an octagonal prestressed concrete pile with void",
    " is an elastic pile",
    " is an elastic pile with a specified moment capacity",
    " is a pile with user-defined nonlinear bending properties",
};
// Used instead of the table text only for type 3 when its core is not filled with concrete
// (b_FillCoreWithConcrete false).
constexpr std::string_view c_Void_Core_Text = " is a drilled shaft with casing and void core";

void Write_Length_Line(const Section_Data& D, const Unit_Texts& U) {
    Write_Value_Line("   Length of section", D.rd_Section_Length, U.c_Section_Length);
}

// The shear capacity, or 0 when none was given.
void Write_Shear_Line(const Section_Data& D, const Unit_Texts& U) {
    // A zero, negative or unset capacity prints as 0 rather than its stored value.
    Write_Value_Line("   Shear capacity of section", D.rd_Shear_Capacity > 0.0 ? D.rd_Shear_Capacity : 0.0, U.c_Force);
}

// The elastic (type 11) or elastic-plastic (type 12) shape block.
void Write_Elastic_Shape_Block(const Section_Data& D, const Unit_Texts& U, bool b_Plastic) {
    const int i_Shape = D.i_Elastic_Shape;
    // A shape outside the known range writes nothing more, not even the length line. The "Section
    // n is ..." line has already been written by Write_Section_Block.
    if (i_Shape < i_Shape_Rectangular || i_Shape > i_Shape_Embedded_Pole) return;

    // Rows are picked by i_Shape - 1. Both tables must therefore keep the order of the shape
    // constants, beginning at the constant valued 1. The texts carry their own "= " and padding
    // because they go straight to the value column.
    constexpr std::array<std::string_view, 6> c_Elastic_Shapes = {
        "=     rectangular", "=   Circular Pile", "=   Circular Pipe",
        "= Strong H-Pile",   "=   Weak H-Pile",   "= Embedded Pole"};
    constexpr std::array<std::string_view, 6> c_Plastic_Shapes = {
        "=     rectangular", "=        Circular", "=   Circular Pipe",
        "=   Strong H-Pile", "=     Weak H-Pile", "=   Embedded Pole"};
    const auto i_Row = static_cast<std::size_t>(i_Shape - 1);
    // Only the elastic rectangular shape prints the lowercase "shape" label; every other case
    // prints "Shape".
    const std::string_view c_Shape_Label =
        (i_Shape == i_Shape_Rectangular && !b_Plastic) ? "   Cross-sectional shape" : "   Cross-sectional Shape";
    Write_Text_At_Value_Column(c_Shape_Label, b_Plastic ? c_Plastic_Shapes[i_Row] : c_Elastic_Shapes[i_Row]);
    Write_Length_Line(D, U);

    // The EI products are formed once here because two places print them: the plastic shapes
    // through the lambda, and the embedded pole for both types. Example: E = 29,000,000 psi and I
    // = 100 in^4 give EI = 2.9e9 lb-in^2.
    const double rd_EI_Top = D.rd_Elastic_E * D.rd_Elastic_I_Top;
    const double rd_EI_Bot = D.rd_Elastic_E * D.rd_Elastic_I_Bot;
    auto Write_Bending_Stiffness_Lines = [&] {
        Write_Value_Line("   Top Elastic Bending Stiffness", rd_EI_Top, U.c_Stiffness);
        Write_Value_Line("   Bot Elastic Bending Stiffness", rd_EI_Bot, U.c_Stiffness);
    };

    // Rectangular, circular and pipe shapes share the width, area, inertia and modulus lines.
    // Rectangular adds the two depths, and pipe reuses the depth fields as wall thicknesses.
    switch (i_Shape) {
        case i_Shape_Rectangular:
        case i_Shape_Circular:
        case i_Shape_Pipe:
            Write_Value_Line("   Width of top of section", D.rd_Elastic_Width_Top, U.c_Dimension);
            Write_Value_Line("   Width of bottom of section", D.rd_Elastic_Width_Bot, U.c_Dimension);
            if (i_Shape == i_Shape_Rectangular) {
                Write_Value_Line("   Top Section Depth", D.rd_Elastic_Depth_Top, U.c_Dimension);
                Write_Value_Line("   Bottom Section Depth", D.rd_Elastic_Depth_Bot, U.c_Dimension);
            } else if (i_Shape == i_Shape_Pipe) {
                // For a pipe, rd_Elastic_Depth_Top and rd_Elastic_Depth_Bot hold the wall
                // thicknesses, not a section depth.
                Write_Value_Line("   Wall Thickness at Top", D.rd_Elastic_Depth_Top, U.c_Dimension);
                Write_Value_Line("   Wall Thickness at Bottom", D.rd_Elastic_Depth_Bot, U.c_Dimension);
            }
            Write_Value_Line("   Top Area", D.rd_Elastic_Area_Top, U.c_Area);
            Write_Value_Line("   Bottom Area", D.rd_Elastic_Area_Bot, U.c_Area);
            Write_Value_Line("   Moment of Inertia at Top", D.rd_Elastic_I_Top, U.c_Inertia);
            Write_Value_Line("   Moment of Inertia at Bottom", D.rd_Elastic_I_Bot, U.c_Inertia);
            Write_Value_Line("   Elastic Modulus", D.rd_Elastic_E, U.c_Stress);
            if (b_Plastic) {
                Write_Value_Line("   Plastic Moment Capacity at Top", D.rd_Plastic_Moment_Top, U.c_Moment);
                Write_Value_Line("   Plastic Moment Capacity at Bottom", D.rd_Plastic_Moment_Bot, U.c_Moment);
                Write_Bending_Stiffness_Lines();
            }
            break;
        // H-piles are prismatic in this echo: only the top-end fields are printed, and the bottom
        // width, area and inertia are never shown.
        case i_Shape_H_Strong_Axis:
        case i_Shape_H_Weak_Axis:
            Write_Value_Line("   Flange Width", D.rd_Elastic_Width_Top, U.c_Dimension);
            Write_Value_Line("   Section Depth", D.rd_Elastic_Depth_Top, U.c_Dimension);
            Write_Value_Line("   Flange Thickness", D.rd_Flange_Thickness, U.c_Dimension);
            Write_Value_Line("   Web Thickness", D.rd_Web_Thickness, U.c_Dimension);
            Write_Value_Line("   Section Area", D.rd_Elastic_Area_Top, U.c_Area);
            Write_Value_Line("   Moment of Inertia", D.rd_Elastic_I_Top, U.c_Inertia);
            Write_Value_Line("   Elastic Modulus", D.rd_Elastic_E, U.c_Stress);
            if (b_Plastic) {
                Write_Value_Line("   Plastic Moment Capacity", D.rd_Plastic_Moment_Top, U.c_Moment);
                Write_Bending_Stiffness_Lines();
            }
            break;
        case i_Shape_Embedded_Pole:
            Write_Value_Line("   Diameter of drilled hole", D.rd_Diameter, U.c_Dimension);
            Write_Value_Line("   Diameter of pole at top of section", D.rd_Elastic_Width_Top, U.c_Dimension);
            Write_Value_Line("   Diameter of pole at bottom of section", D.rd_Elastic_Width_Bot, U.c_Dimension);
            Write_Value_Line("   Area of pole at top of section", D.rd_Elastic_Area_Top, U.c_Area);
            Write_Value_Line("   Area of pole area at bottom of section", D.rd_Elastic_Area_Bot, U.c_Area);
            Write_Value_Line("   Moment of inertia of pole at top of section", D.rd_Elastic_I_Top, U.c_Inertia);
            Write_Value_Line("   Moment of inertia of pole at bottom of section", D.rd_Elastic_I_Bot, U.c_Inertia);
            // The modulus unit depends on the type. Type 11 shows the force-per-area text (for
            // example "lbs/in^2"), while type 12 shows the stress label (for example "psi").
            Write_Value_Line("   Elastic modulus of pole", D.rd_Elastic_E, b_Plastic ? U.c_Stress : U.c_Force_Per_Area);
            Write_Value_Line("   Computed EI at top of section", rd_EI_Top, U.c_Stiffness);
            Write_Value_Line("   Computed EI at bottom of section", rd_EI_Bot, U.c_Stiffness);
            if (b_Plastic) {
                Write_Value_Line("   Plastic moment capacity at top of section", D.rd_Plastic_Moment_Top, U.c_Moment);
                Write_Value_Line("   Plastic moment capacity at bottom of section", D.rd_Plastic_Moment_Bot,
                                 U.c_Moment);
            }
            break;
        default: break;
    }
}

// Curvature from moment and EI (moment-EI input), or EI from moment and
// curvature (moment-curvature input) for every point of curve k. A point
// of zero EI has no curvature; it is given 0 (the section reader refuses
// such points, so this only keeps the division safe).
void Complete_User_Curve(Section_Data& D, int k, int Num_Points) {
    // If both input flags are set, the moment-EI branch runs and the curvatures are derived; given
    // EI values are left untouched.
    if (D.b_User_MEI_Input) {
        for (int j = 1; j <= Num_Points; ++j) {
            const double rd_EI = D.rd_User_EI(j, k);
            // Example: M = 1,000,000 in-lb and EI = 1e10 lb-in^2 give a curvature of 1e-4
            // radians/inch.
            D.rd_User_Phi(j, k) = rd_EI == 0.0 ? 0.0 : D.rd_User_M(j, k) / rd_EI;
        }
    } else if (D.b_User_Mphi_Input) {
        for (int j = 1; j <= Num_Points; ++j) {
            const double rd_Phi = D.rd_User_Phi(j, k);
            // A zero curvature, as at a curve's origin, would divide by zero, so its EI is set to
            // 0 here and then patched below.
            D.rd_User_EI(j, k) = rd_Phi == 0.0 ? 0.0 : D.rd_User_M(j, k) / rd_Phi;
        }
        // The origin of the curve takes the stiffness of its first interval.
        if (Num_Points >= 2 && D.rd_User_EI(1, k) == 0.0) D.rd_User_EI(1, k) = D.rd_User_EI(2, k);
    }
}

// The user bending curves of a type-13 section, one table per axial thrust.
void Write_User_Curves(Section_Data& D, const Unit_Texts& U) {
    // Any unit system other than USCS gets the SI column headings. The diameter table instead
    // prints no unit line at all for an unknown system.
    const bool b_US = S.IUNITS == i_USCS;
    Files.Report.Put("   Number of axial thrust force values");
    Tab_To_Column(Value_Column);
    // The count is printed as given, even when it exceeds Max_User_Thrusts. Only the first
    // Max_User_Thrusts curves are then shown.
    Files.Report.Line("= " + fn_Format_Integer(D.Num_User_Thrusts, Value_Width));

    const int Num_Curves = std::min(D.Num_User_Thrusts, Max_User_Thrusts);
    for (int k = 1; k <= Num_Curves; ++k) {
        Files.Report.End_Line();
        Files.Report.Put("   Axial Thrust Force No. (" + fn_Format_Integer(k, 0) + ")");
        Tab_To_Column(Value_Column);
        Files.Report.Put("= ");
        Write_Real_Value(D.rd_User_Thrust(k), Value_Width);
        Write_Unit_Label(U.c_Force);

        // With neither input form flagged, only the thrust line of each curve is printed; no
        // completion and no table follow.
        if (!D.b_User_MEI_Input && !D.b_User_Mphi_Input) continue;
        const int Num_Points = D.Num_User_MEI_Points(k);
        // The row count is clamped to 0..Max_User_Curve_Points, so a negative count prints no rows
        // and a large one stops at the array size. The header line still shows the unclamped
        // count.
        const int Num_Rows = std::clamp(Num_Points, 0, Max_User_Curve_Points);
        // Completion writes the derived column into D itself, which is why D is passed by
        // non-const reference down from Write_Section_Block. It runs before the rows so the third
        // column printed below is already filled.
        Complete_User_Curve(D, k, Num_Rows);

        const std::string c_Curve = fn_Format_Integer(k, 0);
        if (D.b_User_MEI_Input) {
            Files.Report.Put("   Number of Moment-vs.-EI Points on Curve " + c_Curve);
            Tab_To_Column(Value_Column);
            Files.Report.Line("= " + fn_Format_Integer(Num_Points, 15));
            Files.Report.End_Line();
            Files.Report.Line("   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
            Files.Report.Line(b_US ? "    No.              in-lbs                  lb-in2                  radians/inch   "
                                   : "    No.            kN-meters                 kN-m2                  radians/meter   ");
        } else {
            Files.Report.Put("   Number of Moment-vs.-Curvature Points on Curve " + c_Curve);
            Tab_To_Column(Value_Column);
            Files.Report.Line("= " + fn_Format_Integer(Num_Points, 15));
            Files.Report.End_Line();
            Files.Report.Line("   Point         Bending Moment            Computed EI            Bending Curvature ");
            Files.Report.Line(b_US ? "    No.              in-lbs                   lb-in2                 radians/inch   "
                                   : "    No.            kN-meters                  kN-m2                 radians/meter   ");
        }
        Files.Report.Line("   -----      --------------------     --------------------     --------------------");
        // Each row is 3 blanks, a 4-wide point number and 7 blanks, then three 20-wide values
        // separated by 5 blanks. That matches the dashed rule: 3 + 5 + 6 = 14 columns before each
        // 20-dash field.
        for (int j = 1; j <= Num_Rows; ++j) {
            int w = 4;
            Write_Blanks(3);
            Write_Integer_Value(j, w);
            Write_Blanks(7);
            Write_Real_Value(D.rd_User_M(j, k), Curve_Value_Width);
            Write_Blanks(5);
            Write_Real_Value(D.rd_User_EI(j, k), Curve_Value_Width);
            Write_Blanks(5);
            Write_Real_Value(D.rd_User_Phi(j, k), Curve_Value_Width);
            Write_Line_End();
        }
    }
    // The two empty lines follow the last curve, including when there are no curves.
    Files.Report.Empty_Lines(2);
}

// The block of section s by its type; a type outside 0..14 writes none.
void Write_Section_Block(int s, const Unit_Texts& U) {
    // A non-const reference is needed because the type-13 path completes the user curves inside
    // the section data.
    Section_Data& D = S.Section(s);
    const int i_Type = D.i_Section_Type;
    // Types are taken as the contiguous range from i_Type_Rect_Concrete to i_Type_Micropile
    // (0..14). Any other value prints no block, leaving only the "Pile Section No." heading.
    if (i_Type < i_Type_Rect_Concrete || i_Type > i_Type_Micropile) return;

    // The micropile is handled before the type-text table is read. That table has entries only for
    // types 0..13, so indexing it with type 14 must not happen.
    if (i_Type == i_Type_Micropile) {
        Write_Text_At_Value_Column("   Section type", "= Micropile");
        Write_Length_Line(D, U);
        Write_Value_Line("   Section Width", D.rd_Diameter, U.c_Dimension);
        return;
    }

    // Type 3 switches to the void-core text when its core is not concrete-filled; every other type
    // indexes the table directly by its number.
    const std::string_view c_Type_Text = (i_Type == i_Type_Casing_And_Core && !D.b_FillCoreWithConcrete)
                                             ? c_Void_Core_Text
                                             : c_Section_Type_Texts[static_cast<std::size_t>(i_Type)];
    Files.Report.Line("   Section " + fn_Format_Integer(s, 0) + std::string(c_Type_Text));

    switch (i_Type) {
        case i_Type_Rect_Concrete:
            Write_Length_Line(D, U);
            Write_Shear_Line(D, U);
            break;
        case i_Type_Drilled_Shaft:
        case i_Type_Shaft_With_Casing:
        case i_Type_Casing_And_Core:
        case i_Type_Steel_Pipe:
        case i_Type_Prestressed_Round:
        case i_Type_User_Curves: {
            // The labels are indexed by i_Type - 1 for types 1..5; for example, type 4 (steel
            // pipe) gives index 3, "   Pile diameter". Type 13 lies past this table and gets its
            // own label.
            constexpr std::array<std::string_view, 5> c_Diameter_Labels = {
                "   Shaft Diameter", "   Casing outside diameter", "   Section Diameter", "   Pile diameter",
                "   Pile Diameter"};
            const std::string_view c_Label = i_Type == i_Type_User_Curves
                                                 ? "   Section diameter"
                                                 : c_Diameter_Labels[static_cast<std::size_t>(i_Type - 1)];
            Write_Length_Line(D, U);
            Write_Value_Line(c_Label, D.rd_Diameter, U.c_Dimension);
            Write_Shear_Line(D, U);
            // The user curves come after the length, diameter and shear lines, so the type-13
            // block ends with its curve tables and their two blank lines.
            if (i_Type == i_Type_User_Curves) Write_User_Curves(D, U);
            break;
        }
        case i_Type_Prestressed_Round_Void:
            Write_Length_Line(D, U);
            Write_Value_Line("   Pile Diameter", D.rd_Diameter, U.c_Dimension);
            Write_Value_Line("   Void Diameter", D.rd_Void_Diameter, U.c_Dimension);
            Write_Shear_Line(D, U);
            break;
        case i_Type_Prestressed_Square:
        case i_Type_Prestressed_Square_Void:
        case i_Type_Prestressed_Octagon:
        case i_Type_Prestressed_Octagon_Void:
            Write_Length_Line(D, U);
            Write_Value_Line("   Pile Width", D.rd_Diameter, U.c_Dimension);
            if (i_Type == i_Type_Prestressed_Square_Void || i_Type == i_Type_Prestressed_Octagon_Void) {
                Write_Value_Line("   Void Diameter", D.rd_Void_Diameter, U.c_Dimension);
            }
            // A corner chamfer is printed only for the square shapes, with or without a void;
            // octagons have none.
            if (i_Type == i_Type_Prestressed_Square || i_Type == i_Type_Prestressed_Square_Void) {
                Write_Value_Line("   Corner Chamfer", D.rd_Chamfer, U.c_Dimension);
            }
            Write_Shear_Line(D, U);
            break;
        case i_Type_Elastic:
            Write_Elastic_Shape_Block(D, U, false);
            break;
        case i_Type_Elastic_Plastic: {
            Write_Elastic_Shape_Block(D, U, true);
            // The top capacity alone decides both lines. With a positive top value, the bottom
            // prints as stored; otherwise both print 0.
            const bool b_Given = D.rd_Shear_Capacity > 0.0;
            Write_Value_Line("   Shear Capacity at top of section", b_Given ? D.rd_Shear_Capacity : 0.0, U.c_Force);
            Write_Value_Line("   Shear Capacity at bottom of section", b_Given ? D.rd_Shear_Capacity_Bot : 0.0,
                             U.c_Force);
            break;
        }
        default: break;
    }
}

// ---------------------------------------------------------------------------

void Write_Pile_Summary_Lines() {
    Files.Report.Put("Number of pile sections defined ");
    Tab_To_Column(Value_Column);
    Files.Report.Line("= " + fn_Format_Integer(S.Num_Sections, Value_Width));
    Files.Report.Put("Total length of pile ");
    Tab_To_Column(Value_Column);
    // The pile length uses 3 decimals and the padded depth unit, while the ground depth below uses
    // 4 decimals and the trimmed unit.
    Files.Report.Line("= " + fn_Fixed(S.rd_Pile_Length, Value_Width, 3) + " " + S.c_Unit_Depth.Padded());
    Files.Report.Put("Depth of ground surface below top of pile");
    Tab_To_Column(Value_Column);
    Files.Report.Line("= " + fn_Fixed(S.X_Ground_Surface_bph, Value_Width, 4) + " " +
                      std::string(S.c_Unit_Depth.Trimmed()));
    Files.Report.End_Line();
}

// The pile diameter at every section end point. Points beyond the table's
// capacity are not shown (the echo's count check rejects such a pile).
void Write_Diameter_Table() {
    // The heading reports the stored point count n, even when the table below shows fewer rows.
    const int n = S.Num_Section_End_Points;
    Files.Report.Line("Pile diameters used for p-y curve computations are defined using " + fn_Format_Integer(n, 0) +
                      " points.");
    Files.Report.End_Line();
    Files.Report.Line("p-y curves are computed using pile diameter values interpolated with depth over ");
    Files.Report.Line("the length of the pile. A summary of values of pile diameter vs. depth follows.");
    Files.Report.End_Line();
    Files.Report.Line("            Depth Below           Pile    ");
    Files.Report.Line("Point        Pile Head          Diameter  ");
    // Exactly one unit line is printed for USCS or SI; any other unit system gets no unit line
    // under the headings.
    if (S.IUNITS == i_USCS) Files.Report.Line(" No.            feet             inches   ");
    if (S.IUNITS == i_SI) Files.Report.Line("               meters         millimeters ");
    Files.Report.Line("-----      -------------     -------------");
    // Rows stop at Max_Section_End_Points, matching the size of the point arrays.
    const int Num_Rows = std::min(n, Max_Section_End_Points);
    for (int k = 1; k <= Num_Rows; ++k) {
        int w = 3;
        Write_Integer_Value(k, w);
        Write_Blanks(8);
        Files.Report.Put(fn_Fixed(S.X_Section_Point_bph(k), 10, 3));
        Write_Blanks(5);
        // Diameters print with 2 decimals in SI (millimetres) and 4 in USCS (inches). For example,
        // 610 mm shows as "610.00" and 24 in as "24.0000", right-aligned in 13 columns.
        Files.Report.Put(S.IUNITS == i_SI ? fn_Fixed(S.D_Section_Point(k), 13, 2)
                                          : fn_Fixed(S.D_Section_Point(k), 13, 4));
        Write_Line_End();
    }
}

bool fn_Any_Diameter_Not_Positive() {
    const int Num_Points = std::min(S.Num_Section_End_Points, Max_Section_End_Points);
    for (int k = 1; k <= Num_Points; ++k) {
        // Written as !(x > 0) so that zero, negative and NaN diameters all count as failures. Only
        // the points the table can hold are checked.
        if (!(S.D_Section_Point(k) > 0.0)) return true;
    }
    return false;
}

}  // namespace

// The whole echo, including a bad diameter table, is written before the diameter check. A run
// stopped by the zero-diameter error therefore already shows the offending values in the report.
void Write_Pile_Properties() {
    Write_Section_Title("Pile Structural Properties and Geometry");
    Write_Pile_Summary_Lines();
    Write_Diameter_Table();

    Files.Report.Empty_Lines(2);
    Files.Report.Line("Input Structural Properties for Pile Sections:");
    Files.Report.Line("----------------------------------------------");

    // Sections beyond the table's capacity have no data to show; the
    // sections reader refuses such a count.
    const Unit_Texts U = fn_Unit_Texts();
    // Each section gets a "Pile Section No." heading even when its type is out of range and
    // Write_Section_Block prints nothing under it.
    const int Num_Blocks = std::min(S.Num_Sections, Max_Sections);
    for (int s = 1; s <= Num_Blocks; ++s) {
        Files.Report.End_Line();
        Files.Report.Line("Pile Section No. " + fn_Format_Integer(s, 0) + ":");
        Files.Report.End_Line();
        Write_Section_Block(s, U);
    }

    // On a non-positive diameter, the error is raised and the function returns without the three
    // closing blank lines written on success.
    if (fn_Any_Diameter_Not_Positive()) {
        Raise_Run_Error(Message_Route::Both_Report_First, Properties_Echo_Message::Zero_Pile_Diameter);
        return;
    }
    Files.Report.Empty_Lines(3);
}
