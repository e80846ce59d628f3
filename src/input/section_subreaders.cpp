// Sub-readers of the SECTIONS section. Each reads the lines of one kind of
// data of section i_Section into its Section_Data record, converting SI
// millimetre input to metres as it is read, and refuses values that would
// overrun a table or make a later computation divide by zero.
#include "input/section_subreaders.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/section_reader_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "input/value_reader.h"
#include "section/bar_layouts.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>

namespace {

// Marks of a value not yet read: no finite number read from the file is a
// not-a-number, and the least integer is no count, code or number a section
// can use.
constexpr int i_Unread = std::numeric_limits<int>::min();
// The not-a-number mark is caught with std::isnan in Read_Section_Values, because a NaN never
// compares equal to itself, not even to rd_Unread.
constexpr double rd_Unread = std::numeric_limits<double>::quiet_NaN();

constexpr std::size_t Keyword_Line_Width = 256;  // an unrecognised line is shown padded to this width

std::string fn_Int_Text(int i) { return fn_Format_Integer(i, 0); }
std::string fn_Line_Number_Text() { return fn_Int_Text(fn_Input_Line_Number()); }

// Pads only lines shorter than Keyword_Line_Width with blanks. A longer line is returned whole,
// not cut.
std::string fn_Padded_Line(std::string c_Line) {
    if (c_Line.size() < Keyword_Line_Width) c_Line.resize(Keyword_Line_Width, ' ');
    return c_Line;
}

// The section readers' Input Error 99 for an unrecognised option line:
// c_Header to the output report file, then the block showing the line to
// the output report file and the runtime message file.
void Raise_Unrecognized_Option(Message_Key c_Header, const std::string& c_Line, bool b_Header_To_Messages) {
    // Both routes show the same padded copy of the line, so the block reads the same in the report
    // and in the runtime messages.
    const std::string c_Shown = fn_Padded_Line(c_Line);
    // The report always gets the header. The message file gets it only when b_Header_To_Messages
    // is set: Read_Concrete_Data passes false for the tensile option and true for the curve
    // option.
    Write_Message(Message_Route::Report, c_Header);
    Write_Message(Message_Route::Report, Section_Message::Unrecognized_Line_Block, {c_Shown});
    if (b_Header_To_Messages) Write_Message(Message_Route::Message, c_Header);
    Write_Message(Message_Route::Message, Section_Message::Unrecognized_Line_Block, {c_Shown});
    // Logged only after both blocks are written, so the shown line is already in both files when
    // input error 99 is recorded.
    Log_Input_Error(99);
}

// Bar and strand errors are written only to the report, with none to the runtime message file, and
// are logged as input error 95.
void Raise_Rebar_Error(Message_Key key, std::initializer_list<std::string_view> values = {}) {
    Write_Message(Message_Route::Report, key, values);
    Log_Input_Error(95);
}

// Checks the type against the tendon tables before any size is read, because the size check below
// needs an accepted type.
bool fn_Tendon_Type_Accepted(int i_Type) {
    if (fn_Tendon_Type_Listed(i_Type)) return true;
    Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Tendon_Type,
                    {fn_Int_Text(S.i_Section), fn_Line_Number_Text(), fn_Int_Text(i_Type)});
    return false;
}

// The message gives the size found, the type and the largest size listed for that type.
bool fn_Tendon_Size_Accepted(int i_Type, int i_Size) {
    if (fn_Tendon_Size_Listed(i_Type, i_Size)) return true;
    Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Tendon_Size,
                    {fn_Int_Text(S.i_Section), fn_Line_Number_Text(), fn_Int_Text(i_Size), fn_Int_Text(i_Type),
                     fn_Int_Text(fn_Largest_Tendon_Size(i_Type))});
    return false;
}

// ---------------------------------------------------------------------------
// Bars.

void Read_Bar_Circle(Section_Data& D) {
    // Set before any value is read, so the section counts as a circle even when a later line
    // fails.
    D.b_Rebar_In_Circle = true;
    // The counts are read into locals and stored in D only after every line of the circle is read.
    int i_Bundles = i_Unread;
    int i_Per_Bundle = i_Unread;
    Read_Section_Values({&D.rd_Rebar_Fy}, {"the yield stress of the bars"});
    if (S.IERR > 0) return;
    Read_Section_Values({&D.rd_Rebar_E}, {"the elastic modulus of the bars"});
    if (S.IERR > 0) return;
    Read_Section_Values({&i_Bundles}, {"the number of bar bundles"});
    if (S.IERR > 0) return;
    Read_Section_Values({&i_Per_Bundle}, {"the number of bars per bundle"});
    if (S.IERR > 0) return;
    // Taken right after the bars-per-bundle count, before the diameter, area, cover and offset
    // lines. This way the error below names where the counts were rather than the last line read.
    const int i_Bundle_Line = fn_Input_Line_Number();
    Read_Section_Values({&D.rd_Bar_Diameter}, {"the bar diameter"});
    if (S.IERR > 0) return;
    Read_Section_Values({&D.rd_Bar_Area}, {"the bar area"});
    if (S.IERR > 0) return;
    Read_Section_Values({&D.rd_Concrete_Cover}, {"the clear cover of the bars"});
    if (S.IERR > 0) return;
    Read_Section_Values({&D.rd_Cage_Offset}, {"the offset of the bar cage"});
    if (S.IERR > 0) return;
    // Only the lengths and the area are converted. The yield stress and modulus are kept as read.
    if (fn_SI_Input()) {
        D.rd_Bar_Diameter /= rd_mm_Per_m;
        D.rd_Bar_Area /= rd_mm2_Per_m2;
        D.rd_Concrete_Cover /= rd_mm_Per_m;
        D.rd_Cage_Offset /= rd_mm_Per_m;
    }
    // The counts are stored as read, even when they are out of range, and are checked below.
    D.i_Num_Bundles = i_Bundles;
    D.Num_Bars_Per_Bundle = i_Per_Bundle;

    // Bundle counts the layout refuses (Runtime Errors 42, 43) give no bars;
    // a circle of more bars than the tables hold is refused here.
    const bool b_Counts_Valid = i_Bundles >= 1 && i_Bundles <= Max_Bars && i_Per_Bundle >= 1 && i_Per_Bundle <= 3;
    // Starts from no bars, so counts outside 1..Max_Bars bundles or 1..3 bars per bundle leave
    // NumBars at 0.
    D.NumBars = 0;
    if (b_Counts_Valid) {
        // Each count can be valid alone while their product overflows the table. For example,
        // Max_Bars bundles of 2 bars gives 2*Max_Bars, which is refused.
        const int i_Bars = i_Bundles * i_Per_Bundle;
        if (i_Bars > Max_Bars) {
            Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Count_Out_Of_Range,
                            {"bars in the circle (bundles times bars per bundle)", fn_Int_Text(S.i_Section),
                             fn_Int_Text(i_Bundle_Line), fn_Int_Text(i_Bars), "1", fn_Int_Text(Max_Bars)});
            return;
        }
        D.NumBars = i_Bars;
        // Every bar of a circle gets the one diameter (A table) and area (B table) read above.
        for (int k = 1; k <= D.NumBars; ++k) {
            D.rd_Bar_A(k) = D.rd_Bar_Diameter;
            D.rd_Bar_B(k) = D.rd_Bar_Area;
        }
    }

    bool b_Done = false;
    // Receives the raw counts, not NumBars. The cage offset is applied only when b_Done reports
    // that positions were set.
    Autoposition_Bars_Circle(D.rd_Bar_X, D.rd_Bar_Y, D.rd_Diameter, D.rd_Concrete_Cover, D.rd_Bar_Diameter,
                             i_Bundles, i_Per_Bundle, b_Done);
    if (!b_Done) return;
    // Shifts every bar in y by the offset. Both values are already in metres under SI input, since
    // the conversion came first.
    if (D.rd_Cage_Offset != 0.0) {
        for (int k = 1; k <= D.NumBars; ++k) D.rd_Bar_Y(k) += D.rd_Cage_Offset;
    }
}

// Zero bars is accepted here, unlike in a circle, where at least one bundle is needed.
void Read_Bar_List(Section_Data& D) {
    D.b_Rebar_In_Circle = false;
    int i_Bars = i_Unread;
    Read_Section_Values({&D.rd_Rebar_Fy}, {"the yield stress of the bars"});
    if (S.IERR > 0) return;
    Read_Section_Values({&D.rd_Rebar_E}, {"the elastic modulus of the bars"});
    if (S.IERR > 0) return;
    Read_Section_Values({&i_Bars}, {"the number of bars"});
    if (S.IERR > 0) return;
    if (!fn_Count_Accepted(i_Bars, 0, Max_Bars, "bars")) return;
    D.NumBars = i_Bars;
    for (int k = 1; k <= D.NumBars; ++k) {
        int i_Number = 0;  // bar number, not used
        // All six values of a bar come from one line. The bar number has an empty name, so
        // Read_Section_Values raises no error when it is missing.
        Read_Section_Values({&i_Number, &D.i_Bar_Code(k), &D.rd_Bar_A(k), &D.rd_Bar_B(k), &D.rd_Bar_X(k),
                             &D.rd_Bar_Y(k)},
                            {"", "the bar size code", "the bar diameter", "the bar area", "the bar x-coordinate",
                             "the bar y-coordinate"});
        if (S.IERR > 0) return;
        // Converted bar by bar, after its line is read. The size code is not a length and stays as
        // read.
        if (fn_SI_Input()) {
            D.rd_Bar_A(k) /= rd_mm_Per_m;
            D.rd_Bar_B(k) /= rd_mm2_Per_m2;
            D.rd_Bar_X(k) /= rd_mm_Per_m;
            D.rd_Bar_Y(k) /= rd_mm_Per_m;
        }
    }
}

// ---------------------------------------------------------------------------
// Strands.

void Read_Auto_Strands(Section_Data& D) {
    // Set before reading, so a failing line still leaves the section marked as autopositioned.
    D.b_Auto_Strands = true;
    int i_Type = i_Unread;
    int i_Size = i_Unread;
    int i_Count = i_Unread;
    Read_Section_Values({&i_Type}, {"the tendon type"});
    if (S.IERR > 0) return;
    if (!fn_Tendon_Type_Accepted(i_Type)) return;
    D.i_Strand_Type = i_Type;
    Read_Section_Values({&i_Size}, {"the strand size code"});
    if (S.IERR > 0) return;
    if (!fn_Tendon_Size_Accepted(i_Type, i_Size)) return;
    D.i_Auto_Strand_Size = i_Size;
    Read_Section_Values({&i_Count}, {"the number of strands"});
    if (S.IERR > 0) return;
    // Strands share the bar tables (rd_Bar_X, rd_Bar_Y and the A and B tables), so their count is
    // limited by Max_Bars.
    if (!fn_Count_Accepted(i_Count, 0, Max_Bars, "strands")) return;
    D.Num_Strands = i_Count;
    Read_Section_Values({&D.rd_Prestress_1}, {"the initial prestressing force"});
    if (S.IERR > 0) return;
    Read_Section_Values({&D.rd_Prestress_2}, {"the fraction of loss of prestress"});
    if (S.IERR > 0) return;
    Read_Section_Values({&D.rd_Strand_Cover}, {"the cover of the strands"});
    if (S.IERR > 0) return;
    // Only the cover is a length. The prestressing force and the loss fraction are kept as read.
    if (fn_SI_Input()) D.rd_Strand_Cover /= rd_mm_Per_m;
    Read_Section_Values({&D.i_Strand_Pattern}, {"the strand pattern code"});
    if (S.IERR > 0) return;

    // Every strand gets the one size read above. Its properties are set through
    // Set_Strand_Properties with the section's type.
    for (int k = 1; k <= D.Num_Strands; ++k) {
        D.i_Strand_Size(k) = D.i_Auto_Strand_Size;
        Set_Strand_Properties(k, D.i_Strand_Type, D.i_Strand_Size(k));
    }
    // The strand diameter and area are taken from the first entry of the bar tables after the
    // properties have been set.
    D.rd_Strand_Dia = D.rd_Bar_A(1);
    D.rd_Strand_Area = D.rd_Bar_B(1);

    // Any other pattern code places no strands.
    bool b_Done = false;
    switch (D.i_Strand_Pattern) {
        case i_Pattern_Circle:
            // A circle of strands is placed as bundles of one strand each.
            Autoposition_Bars_Circle(D.rd_Bar_X, D.rd_Bar_Y, D.rd_Diameter, D.rd_Strand_Cover, D.rd_Strand_Dia,
                                     D.Num_Strands, 1, b_Done);
            break;
        case i_Pattern_Square_1:
            Autoposition_Strands_Square_1(D.rd_Bar_X, D.rd_Bar_Y, D.rd_Diameter, D.rd_Strand_Cover,
                                          D.rd_Strand_Dia, D.Num_Strands, b_Done);
            break;
        case i_Pattern_Square_2:
            Autoposition_Strands_Square_2(D.rd_Bar_X, D.rd_Bar_Y, D.rd_Diameter, D.rd_Strand_Cover,
                                          D.rd_Strand_Dia, D.Num_Strands, b_Done);
            break;
        default: break;
    }
}

// The pattern fields of an earlier "Autoposition strands" of the section are
// kept, as is b_Auto_Strands.
void Read_Manual_Strands(Section_Data& D) {
    // The type and count are validated before any strand line is read. Each strand then brings its
    // own size, checked against that type.
    int i_Type = i_Unread;
    int i_Count = i_Unread;
    Read_Section_Values({&i_Type}, {"the tendon type"});
    if (S.IERR > 0) return;
    if (!fn_Tendon_Type_Accepted(i_Type)) return;
    D.i_Strand_Type = i_Type;
    Read_Section_Values({&i_Count}, {"the number of strands"});
    if (S.IERR > 0) return;
    if (!fn_Count_Accepted(i_Count, 0, Max_Bars, "strands")) return;
    D.Num_Strands = i_Count;
    Read_Section_Values({&D.rd_Prestress_1}, {"the initial prestressing force"});
    if (S.IERR > 0) return;
    Read_Section_Values({&D.rd_Prestress_2}, {"the fraction of loss of prestress"});
    if (S.IERR > 0) return;

    for (int k = 1; k <= D.Num_Strands; ++k) {
        int i_Number = i_Unread;
        int i_Size = i_Unread;
        double rd_X = rd_Unread;
        double rd_Y = rd_Unread;
        // Each strand line holds its number, size code, x and y. All four are named, so a missing
        // one raises a missing-value error.
        Read_Section_Values({&i_Number, &i_Size, &rd_X, &rd_Y},
                            {"the strand number", "the strand size code", "the strand x-coordinate",
                             "the strand y-coordinate"});
        if (S.IERR > 0) return;
        // A size refused here stops the reading. The strands before it stay stored.
        if (!fn_Tendon_Size_Accepted(D.i_Strand_Type, i_Size)) return;
        D.i_Strand_Size(k) = i_Size;
        // The coordinates are converted from millimetres one by one, as each line is read.
        D.rd_Bar_X(k) = fn_SI_Input() ? rd_X / rd_mm_Per_m : rd_X;
        D.rd_Bar_Y(k) = fn_SI_Input() ? rd_Y / rd_mm_Per_m : rd_Y;
        Set_Strand_Properties(k, D.i_Strand_Type, D.i_Strand_Size(k));
        // The number is checked after the strand is stored. The first mismatch reports the
        // expected number k through the rebar error (input error 95).
        if (i_Number != k) {
            Raise_Rebar_Error(Section_Message::Strand_Out_Of_Order, {fn_Int_Text(k)});
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Elastic and elastic-plastic sections.

struct Elastic_Line {
    // A member pointer lets one loop in Read_Elastic_Shape fill a different Section_Data field for
    // each line.
    double Section_Data::*p_Field;
    std::string_view c_What;
    // A divisor of 1.0 leaves the value as read under SI input. This holds for the modulus, the
    // plastic moments, the flange and the web.
    double rd_SI_Divisor;   // millimetre input to metres
    bool b_Plastic_Only;    // read by elastic-plastic sections only
};

// The modulus is the first line of every shape and is read for both elastic and elastic-plastic
// sections.
constexpr Elastic_Line Line_E{&Section_Data::rd_Elastic_E, "the elastic modulus", 1.0, false};
constexpr Elastic_Line Line_Mp_Top{&Section_Data::rd_Plastic_Moment_Top, "the plastic moment at the top", 1.0, true};
constexpr Elastic_Line Line_Mp_Bot{&Section_Data::rd_Plastic_Moment_Bot, "the plastic moment at the bottom", 1.0,
                                   true};
constexpr Elastic_Line Line_W_Top{&Section_Data::rd_Elastic_Width_Top, "the width at the top", rd_mm_Per_m, false};
constexpr Elastic_Line Line_W_Bot{&Section_Data::rd_Elastic_Width_Bot, "the width at the bottom", rd_mm_Per_m,
                                  false};
constexpr Elastic_Line Line_Depth_Top{&Section_Data::rd_Elastic_Depth_Top, "the section depth at the top",
                                      rd_mm_Per_m, false};
constexpr Elastic_Line Line_Depth_Bot{&Section_Data::rd_Elastic_Depth_Bot, "the section depth at the bottom",
                                      rd_mm_Per_m, false};
// A pipe's wall thickness is stored in the depth fields, so a pipe has no separate depth.
constexpr Elastic_Line Line_Wall_Top{&Section_Data::rd_Elastic_Depth_Top, "the wall thickness at the top",
                                     rd_mm_Per_m, false};
constexpr Elastic_Line Line_Wall_Bot{&Section_Data::rd_Elastic_Depth_Bot, "the wall thickness at the bottom",
                                     rd_mm_Per_m, false};
constexpr Elastic_Line Line_A_Top{&Section_Data::rd_Elastic_Area_Top, "the area at the top", rd_mm2_Per_m2, false};
constexpr Elastic_Line Line_A_Bot{&Section_Data::rd_Elastic_Area_Bot, "the area at the bottom", rd_mm2_Per_m2,
                                  false};
constexpr Elastic_Line Line_I_Top{&Section_Data::rd_Elastic_I_Top, "the moment of inertia at the top",
                                  rd_mm4_Per_m4, false};
constexpr Elastic_Line Line_I_Bot{&Section_Data::rd_Elastic_I_Bot, "the moment of inertia at the bottom",
                                  rd_mm4_Per_m4, false};
constexpr Elastic_Line Line_Flange{&Section_Data::rd_Flange_Thickness, "the flange thickness", 1.0, false};
constexpr Elastic_Line Line_Web{&Section_Data::rd_Web_Thickness, "the web thickness", 1.0, false};
// A pole's diameters are stored in the width fields, so an embedded pole can copy them to its end
// points from there.
constexpr Elastic_Line Line_Pole_Top{&Section_Data::rd_Elastic_Width_Top, "the pole diameter at the top",
                                     rd_mm_Per_m, false};
constexpr Elastic_Line Line_Pole_Bot{&Section_Data::rd_Elastic_Width_Bot, "the pole diameter at the bottom",
                                     rd_mm_Per_m, false};
// The hole diameter goes into the section's rd_Diameter, the same field the bar and strand
// autopositioning use.
constexpr Elastic_Line Line_Hole{&Section_Data::rd_Diameter, "the diameter of the drilled hole", rd_mm_Per_m, false};

// The lines of each shape in file order. An H-pile gives one value for the
// top and the bottom of its plastic moment, depth, area and inertia.
constexpr std::array<Elastic_Line, 11> Rectangle_Lines = {
    Line_E, Line_Mp_Top, Line_Mp_Bot, Line_W_Top, Line_W_Bot, Line_Depth_Top, Line_Depth_Bot,
    Line_A_Top, Line_A_Bot, Line_I_Top, Line_I_Bot};
// A circle has no depth lines, so its depth fields keep whatever they held.
constexpr std::array<Elastic_Line, 9> Circle_Lines = {
    Line_E, Line_Mp_Top, Line_Mp_Bot, Line_W_Top, Line_W_Bot, Line_A_Top, Line_A_Bot, Line_I_Top, Line_I_Bot};
constexpr std::array<Elastic_Line, 11> Pipe_Lines = {
    Line_E, Line_Mp_Top, Line_Mp_Bot, Line_W_Top, Line_W_Bot, Line_Wall_Top, Line_Wall_Bot,
    Line_A_Top, Line_A_Bot, Line_I_Top, Line_I_Bot};
// Eight lines with only top values. The bottom fields are copied from the top after reading.
constexpr std::array<Elastic_Line, 8> H_Pile_Lines = {
    Line_E, Line_Mp_Top, Line_W_Top, Line_Depth_Top, Line_Flange, Line_Web, Line_A_Top, Line_I_Top};
constexpr std::array<Elastic_Line, 10> Pole_Lines = {
    Line_E, Line_Mp_Top, Line_Mp_Bot, Line_Pole_Top, Line_Pole_Bot, Line_A_Top, Line_A_Bot, Line_I_Top,
    Line_I_Bot, Line_Hole};

// Any code other than the five listed gets the pole lines. Read_Elastic_Shape calls this only for
// codes within the known range.
std::span<const Elastic_Line> fn_Elastic_Lines(int i_Shape) {
    switch (i_Shape) {
        case i_Shape_Rectangular: return Rectangle_Lines;
        case i_Shape_Circular: return Circle_Lines;
        case i_Shape_Pipe: return Pipe_Lines;
        case i_Shape_H_Strong_Axis:
        case i_Shape_H_Weak_Axis: return H_Pile_Lines;
        default: return Pole_Lines;
    }
}

// Elastic and elastic-plastic sections share these lines. They differ only in the plastic-moment
// lines, which are read when b_Plastic is set.
void Read_Elastic_Shape(bool b_Plastic) {
    const int s = S.i_Section;
    Section_Data& D = S.Section(s);
    Files.Message.Line(std::string(b_Plastic ? "Reading elastic-plastic section properties for Section "
                                             : "Reading elastic section properties for Section ") +
                       fn_Int_Text(s));
    int i_Shape = i_Unread;
    Read_Section_Values({&i_Shape}, {"the elastic shape code"});
    if (S.IERR > 0) return;
    D.i_Elastic_Shape = i_Shape;
    // A shape code that names no shape reads no shape line: the next line is
    // read as what follows the section, and a file that still reaches its
    // end is stopped there (Check_Unknown_Section_Types).
    const bool b_Shape_Known = i_Shape >= i_Shape_Rectangular && i_Shape <= i_Shape_Embedded_Pole;
    // An unknown shape loops over an empty span, so only the shape code is consumed.
    for (const Elastic_Line& L : b_Shape_Known ? fn_Elastic_Lines(i_Shape) : std::span<const Elastic_Line>{}) {
        // Skipping these lines changes the count. For example, an elastic rectangle reads 9 of its
        // 11 lines, and an elastic H-pile reads 7 of its 8.
        if (L.b_Plastic_Only && !b_Plastic) continue;
        // A reference into the record, so the conversion below acts on the stored value.
        double& rd_Value = D.*L.p_Field;
        Read_Section_Values({&rd_Value}, {L.c_What});
        if (S.IERR > 0) return;
        // For example, an SI width of 300 mm becomes 0.3 m. Areas and inertias use the squared and
        // fourth-power divisors.
        if (fn_SI_Input()) rd_Value /= L.rd_SI_Divisor;
    }
    const bool b_H_Pile = i_Shape == i_Shape_H_Strong_Axis || i_Shape == i_Shape_H_Weak_Axis;
    // The copy happens after the loop, so it uses the converted top values. Width is not copied,
    // since an H-pile reads both width lines.
    if (b_H_Pile) {
        if (b_Plastic) D.rd_Plastic_Moment_Bot = D.rd_Plastic_Moment_Top;
        D.rd_Elastic_Depth_Bot = D.rd_Elastic_Depth_Top;
        D.rd_Elastic_Area_Bot = D.rd_Elastic_Area_Top;
        D.rd_Elastic_I_Bot = D.rd_Elastic_I_Top;
    }

    // End points: inertia and modulus; the pole diameter of an embedded pole.
    const int i_Top = 2 * s - 1;
    const int i_Bot = 2 * s;
    S.I_Section_Point(i_Top) = D.rd_Elastic_I_Top;
    S.I_Section_Point(i_Bot) = D.rd_Elastic_I_Bot;
    S.E_Section_Point(i_Top) = D.rd_Elastic_E;
    S.E_Section_Point(i_Bot) = D.rd_Elastic_E;
    // Only an embedded pole fills rd_Section_Point_3, with its top and bottom diameters.
    if (i_Shape == i_Shape_Embedded_Pole) {
        S.rd_Section_Point_3(i_Top) = D.rd_Elastic_Width_Top;
        S.rd_Section_Point_3(i_Bot) = D.rd_Elastic_Width_Bot;
    }
    // An H-pile is never tapered, as its inertias were made equal above. Other shapes are tapered
    // only when the two inertias differ.
    D.b_Tapered_Section = !b_H_Pile && D.rd_Elastic_I_Top != D.rd_Elastic_I_Bot;
}

}  // namespace

// ---------------------------------------------------------------------------

bool fn_SI_Input() { return S.IUNITS == i_SI; }

// Marks every target unread, then reads. The first target still marked and given a non-empty name
// raises Missing_Value and ends the check.
void Read_Section_Values(std::initializer_list<Value_Target> targets,
                         std::initializer_list<std::string_view> c_Whats) {
    for (const Value_Target& T : targets) {
        if (auto p = std::get_if<int*>(&T)) **p = i_Unread;
        if (auto p = std::get_if<double*>(&T)) **p = rd_Unread;
    }
    // When Read_Values fails, no missing-value check is made here.
    if (!Read_Values(targets)) return;

    const std::string_view* p_What = c_Whats.begin();
    for (const Value_Target& T : targets) {
        // Names pair with targets in order. Targets past the last name get an empty name and so
        // are never reported.
        const std::string_view c_What = p_What != c_Whats.end() ? *p_What++ : std::string_view();
        bool b_Missing = false;
        if (auto p = std::get_if<int*>(&T)) b_Missing = **p == i_Unread;
        if (auto p = std::get_if<double*>(&T)) b_Missing = std::isnan(**p);
        if (!b_Missing || c_What.empty()) continue;
        std::string c_Named(c_What);
        // The section suffix is added only once a section number of 1 or more is set.
        if (S.i_Section >= 1) c_Named += " of section " + fn_Int_Text(S.i_Section);
        Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Missing_Value,
                        {fn_Line_Number_Text(), c_Named});
        // Only the first missing value of a line is reported.
        return;
    }
}

// Formats in scientific notation with width 12 and 4 digits, then drops the leading blanks of the
// padded field.
std::string fn_Real_Text(double x) {
    std::string c = fn_Format_Scientific(x, 12, 4);
    const std::size_t i = c.find_first_not_of(' ');
    return i == std::string::npos ? c : c.substr(i);
}

// Both bounds are inclusive. Callers pass 0 where an empty list is allowed and 1 where it is not.
bool fn_Count_Accepted(int i_Count, int i_Least, int i_Most, std::string_view c_What) {
    if (i_Count >= i_Least && i_Count <= i_Most) return true;
    Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Count_Out_Of_Range,
                    {c_What, fn_Int_Text(S.i_Section), fn_Line_Number_Text(), fn_Int_Text(i_Count),
                     fn_Int_Text(i_Least), fn_Int_Text(i_Most)});
    return false;
}

// Returns false both on an input error (IERR set) and on an unknown tensile-option line (IERR 0,
// with c_Line holding the line). Read_Concrete_Data tells the two apart by IERR.
bool fn_Read_Concrete_Strengths(Section_Data& D, std::string& c_Line) {
    const int s = S.i_Section;
    Files.Message.Line("Reading concrete property data for Section " + fn_Int_Text(s));

    // f'c scales every stress of the concrete model; zero or less would make
    // them all meaningless.
    Read_Section_Values({&D.rd_Fc}, {"the compressive strength of concrete f'c"});
    if (S.IERR > 0) return false;
    // Zero and negative strengths are refused. The value is shown in scientific form.
    if (D.rd_Fc <= 0.0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Concrete_Strength,
                        {fn_Int_Text(s), fn_Line_Number_Text(), fn_Real_Text(D.rd_Fc)});
        return false;
    }
    Read_Section_Values({&D.rd_Aggregate_Size}, {"the maximum aggregate size"});
    if (S.IERR > 0) return false;
    // f'c stays as read. Only the aggregate size is a length to convert.
    if (fn_SI_Input()) D.rd_Aggregate_Size /= rd_mm_Per_m;

    if (!Read_Keyword_Line(c_Line)) return false;
    if (c_Line == "Use default concrete tensile strength") {
        D.b_Default_Ft = true;
        return true;
    }
    if (c_Line == "Override concrete tensile strength") {
        D.b_Default_Ft = false;
        Read_Section_Values({&D.rd_Ft}, {"the tensile strength of concrete"});
        // True only when the tensile strength was read without an error.
        return S.IERR == 0;
    }
    return false;
}

void Read_Concrete_Data() {
    Section_Data& D = S.Section(S.i_Section);
    std::string c_Line;
    if (!fn_Read_Concrete_Strengths(D, c_Line)) {
        // Raised only when no error was set, so an input error already reported is not followed by
        // a second message.
        if (S.IERR == 0) Raise_Unrecognized_Option(Section_Message::Tensile_Option, c_Line, false);
        return;
    }

    if (!Read_Keyword_Line(c_Line)) return;
    if (c_Line == "Input stress-strain curve for concrete") {
        D.b_User_Conc_Curve = true;
        int i_Count = i_Unread;
        Read_Section_Values({&i_Count}, {"the number of points of the concrete stress-strain curve"});
        if (S.IERR > 0) return;
        // Zero points is accepted. No point lines follow then.
        if (!fn_Count_Accepted(i_Count, 0, Max_Conc_Curve_Points, "points of the concrete stress-strain curve")) {
            return;
        }
        D.Num_Conc_Points = i_Count;
        for (int j = 1; j <= D.Num_Conc_Points; ++j) {
            int i_Point = i_Unread;
            Read_Section_Values({&i_Point, &D.rd_Conc_Strain(j), &D.rd_Conc_Stress(j)},
                                {"the point number of the concrete stress-strain curve",
                                 "the strain of the concrete stress-strain curve",
                                 "the stress of the concrete stress-strain curve"});
            if (S.IERR > 0) return;
            // Points must be numbered 1, 2, 3, … in order. The first one out of place is reported
            // with its expected and found numbers.
            if (i_Point != j) {
                const std::string c_Shown = fn_Padded_Line("Input stress-strain curve for concrete");
                // Each route gets the sequence message followed by the padded option line, report
                // first.
                for (Message_Route route : {Message_Route::Report, Message_Route::Message}) {
                    Write_Message(route, Section_Message::Conc_Curve_Sequence, {fn_Int_Text(j), fn_Int_Text(i_Point)});
                    Write_Message(route, Section_Message::Unrecognized_Line_Block, {c_Shown});
                }
                Log_Input_Error(99);
                return;
            }
        }
    } else if (c_Line == "Use internal stress-strain curve for concrete") {
        D.b_User_Conc_Curve = false;
    } else {
        Raise_Unrecognized_Option(Section_Message::Conc_Curve_Option, c_Line, true);
    }
}

void Read_Rebar_Data() {
    const int s = S.i_Section;
    Section_Data& D = S.Section(s);
    Files.Message.Line("Reading rebar property data for Section " + fn_Int_Text(s));

    std::string c_Line;
    if (!Read_Keyword_Line(c_Line)) return;
    // "No rebar" ends the bar data. NumBars is cleared, and no arrangement line follows.
    if (c_Line == "No rebar") {
        D.NumBars = 0;
        return;
    }
    // "Same As Section Above" is followed by the section's bars in full too.
    if (c_Line != "Rebar Arrangement Same As Section Above" && c_Line != "Rebar Arrangement Not Same As Section Above") {
        Raise_Rebar_Error(Section_Message::Rebar_Continuation);
        return;
    }

    // Both continuation lines lead to the same arrangement line and the same reading.
    if (!Read_Keyword_Line(c_Line)) return;
    if (c_Line == "Rebar in circle") {
        Read_Bar_Circle(D);
    } else if (c_Line == "Rebar in noncircular pattern") {
        Read_Bar_List(D);
    } else {
        Raise_Rebar_Error(Section_Message::Rebar_Arrangement, {fn_Int_Text(s), c_Line});
    }
}

void Read_Strand_Data() {
    const int s = S.i_Section;
    Section_Data& D = S.Section(s);
    Files.Message.Line("Reading prestressing strand data for Section " + fn_Int_Text(s));

    std::string c_Line;
    if (!Read_Keyword_Line(c_Line)) return;
    // Unlike bars, strands have no "none" option here: either keyword reads a full strand set.
    if (c_Line == "Autoposition strands") {
        Read_Auto_Strands(D);
    } else if (c_Line == "Manually-positioned strands") {
        Read_Manual_Strands(D);
    } else {
        // No strand has been read yet: the message names the first one.
        Raise_Rebar_Error(Section_Message::Strand_Option, {fn_Int_Text(1)});
    }
}

// Both entry points share Read_Elastic_Shape, which reads the section number from S.i_Section.
void Read_Elastic_Section() { Read_Elastic_Shape(false); }
void Read_Elastic_Plastic_Section() { Read_Elastic_Shape(true); }

// With b_Complete_Points set, each point gets its third quantity at reading: EI from M and
// curvature, or curvature from M and EI.
void Read_User_Bending_Curves(bool b_Complete_Points) {
    const int s = S.i_Section;
    Section_Data& D = S.Section(s);
    int i_Thrusts = i_Unread;
    Read_Section_Values({&i_Thrusts}, {"the number of axial thrusts with a bending curve"});
    if (S.IERR > 0) return;
    // At least one thrust is needed, unlike the bar and strand counts, which accept zero.
    if (!fn_Count_Accepted(i_Thrusts, 1, Max_User_Thrusts, "axial thrusts with a bending curve")) return;
    D.Num_User_Thrusts = i_Thrusts;

    for (int t = 1; t <= D.Num_User_Thrusts; ++t) {
        Read_Section_Values({&D.rd_User_Thrust(t)}, {"the axial thrust of a bending curve"});
        if (S.IERR > 0) return;
        int i_Points = i_Unread;
        Read_Section_Values({&i_Points}, {"the number of points of a bending curve"});
        if (S.IERR > 0) return;
        // The message names the curve by its thrust index, for example "points of bending curve
        // 2".
        if (!fn_Count_Accepted(i_Points, 1, Max_User_Curve_Points, "points of bending curve " + fn_Int_Text(t))) {
            return;
        }
        D.Num_User_MEI_Points(t) = i_Points;

        for (int k = 1; k <= i_Points; ++k) {
            // The tables are indexed by point, then thrust.
            double& rd_M = D.rd_User_M(k, t);
            Read_Section_Values({&rd_M}, {"the moment of a bending curve point"});
            if (S.IERR > 0) return;
            // b_User_MEI_Input selects moment–stiffness pairs; otherwise each point gives moment
            // and curvature.
            if (D.b_User_MEI_Input) {
                double& rd_EI = D.rd_User_EI(k, t);
                Read_Section_Values({&rd_EI}, {"the bending stiffness EI of a bending curve point"});
                if (S.IERR > 0) return;
                // Zero stiffness would make the curvature M/EI a division by zero, so it is
                // refused.
                if (rd_EI == 0.0) {
                    Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::User_Curve_Zero_EI,
                                    {fn_Int_Text(k), fn_Int_Text(t), fn_Int_Text(s), fn_Line_Number_Text()});
                    return;
                }
                // For example, M = 100 with EI = 50000 gives a curvature of 0.002.
                if (b_Complete_Points) D.rd_User_Phi(k, t) = rd_M / rd_EI;
            } else {
                double& rd_Phi = D.rd_User_Phi(k, t);
                Read_Section_Values({&rd_Phi}, {"the curvature of a bending curve point"});
                if (S.IERR > 0) return;
                // Zero curvature is the origin of a curve, where the stiffness
                // is taken from the next point later; anywhere else it would
                // be an infinite stiffness.
                if (rd_Phi == 0.0) {
                    // Zero curvature is allowed only at point 1 with zero moment. For example, (0,
                    // 0) as the first point passes, but (5, 0) or zero curvature at point 2 is
                    // refused.
                    if (k != 1 || rd_M != 0.0) {
                        Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::User_Curve_Zero_Phi,
                                        {fn_Int_Text(k), fn_Int_Text(t), fn_Int_Text(s), fn_Line_Number_Text()});
                        return;
                    }
                    // The origin gets EI 0 as a placeholder, since M/phi would divide by zero
                    // there.
                    if (b_Complete_Points) D.rd_User_EI(k, t) = 0.0;
                } else if (b_Complete_Points) {
                    // For example, M = 200 with a curvature of 0.004 gives EI = 50000.
                    D.rd_User_EI(k, t) = rd_M / rd_Phi;
                }
            }
        }

        // A curve is refined between its points, starting from zero moment:
        // a single point at zero moment leaves no interval to refine.
        if (i_Points == 1 && D.rd_User_M(1, t) == 0.0) {
            // Checked after all points of the curve are read, so the line number is that of its
            // last point.
            Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::User_Curve_No_Interval,
                            {fn_Int_Text(t), fn_Int_Text(s), fn_Line_Number_Text()});
            return;
        }
    }
}
