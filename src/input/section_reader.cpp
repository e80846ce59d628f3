// Reader of the SECTIONS section: the pile as a stack of up to 20 sections
// from the pile head down. Fills one Section_Data record per section and the
// two end points of each section, and adds the section lengths up to the
// pile length.
#include "input/section_reader.h"

#include "base/analysis_state.h"
#include "base/input_counts.h"
#include "base/messages/message_table.h"
#include "base/messages/section_reader_messages.h"
#include "base/number_format.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "input/section_subreaders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>

namespace {

constexpr double rd_Pi_Over_4 = rd_Pi / 4.0;    // area of a circle over D^2
constexpr double rd_Pi_Over_64 = rd_Pi / 64.0;  // moment of inertia of a circle over D^4
constexpr int i_Unread = std::numeric_limits<int>::min();

std::string fn_Int_Text(int i) { return fn_Format_Integer(i, 0); }

std::string fn_Real_Text(double x) {
    std::string c = fn_Format_Scientific(x, 12, 4);
    const std::size_t i = c.find_first_not_of(' ');
    return i == std::string::npos ? c : c.substr(i);
}

// One value line of a section type, after the section length.
struct Section_Line {
    double Section_Data::*p_Field;
    std::string_view c_What;
    double rd_SI_Divisor;  // millimetre input to metres
};

constexpr Section_Line Shear{&Section_Data::rd_Shear_Capacity, "the shear capacity", 1.0};
constexpr Section_Line Shear_Top{&Section_Data::rd_Shear_Capacity, "the shear capacity at the top", 1.0};
constexpr Section_Line Shear_Bot{&Section_Data::rd_Shear_Capacity_Bot, "the shear capacity at the bottom", 1.0};
constexpr Section_Line Diameter{&Section_Data::rd_Diameter, "the diameter", rd_mm_Per_m};
constexpr Section_Line Width{&Section_Data::rd_Diameter, "the pile width", rd_mm_Per_m};
constexpr Section_Line Rect_Depth{&Section_Data::rd_Rect_Depth, "the depth of the rectangle", rd_mm_Per_m};
constexpr Section_Line Rect_Width{&Section_Data::rd_Rect_Width, "the width of the rectangle", rd_mm_Per_m};
constexpr Section_Line Casing_OD{&Section_Data::rd_Diameter, "the outside diameter of the casing", rd_mm_Per_m};
constexpr Section_Line Casing_Wall{&Section_Data::rd_Casing_Wall, "the wall thickness of the casing", rd_mm_Per_m};
constexpr Section_Line Casing_Fy{&Section_Data::rd_Casing_Fy, "the yield stress of the casing", 1.0};
constexpr Section_Line Casing_E{&Section_Data::rd_Casing_E, "the elastic modulus of the casing", 1.0};
constexpr Section_Line Pipe_Wall{&Section_Data::rd_Casing_Wall, "the wall thickness of the pipe", rd_mm_Per_m};
constexpr Section_Line Pipe_Fy{&Section_Data::rd_Casing_Fy, "the yield stress of the pipe", 1.0};
constexpr Section_Line Pipe_E{&Section_Data::rd_Casing_E, "the elastic modulus of the pipe", 1.0};
constexpr Section_Line Core_OD{&Section_Data::rd_Core_OD, "the outside diameter of the core", rd_mm_Per_m};
constexpr Section_Line Core_Wall{&Section_Data::rd_Core_Wall, "the wall thickness of the core", rd_mm_Per_m};
constexpr Section_Line Core_Fy{&Section_Data::rd_Core_Fy, "the yield stress of the core", 1.0};
constexpr Section_Line Core_E{&Section_Data::rd_Core_E, "the elastic modulus of the core", 1.0};
constexpr Section_Line Void{&Section_Data::rd_Void_Diameter, "the diameter of the void", rd_mm_Per_m};
constexpr Section_Line Chamfer{&Section_Data::rd_Chamfer, "the corner chamfer", rd_mm_Per_m};

constexpr std::array Lines_Rectangle = {Shear, Rect_Depth, Rect_Width};
constexpr std::array Lines_Round = {Shear, Diameter};
constexpr std::array Lines_Casing = {Shear, Casing_OD, Casing_Wall, Casing_Fy, Casing_E};
constexpr std::array Lines_Casing_Core = {Shear, Casing_OD, Casing_Wall, Casing_Fy, Casing_E,
                                          Core_OD, Core_Wall, Core_Fy, Core_E};
constexpr std::array Lines_Pipe = {Shear, Diameter, Pipe_Wall, Pipe_Fy, Pipe_E};
constexpr std::array Lines_Round_Void = {Shear, Diameter, Void};
constexpr std::array Lines_Square = {Shear, Width, Chamfer};
constexpr std::array Lines_Square_Void = {Shear, Width, Void, Chamfer};
constexpr std::array Lines_Octagon = {Shear, Width};
constexpr std::array Lines_Octagon_Void = {Shear, Width, Void};
constexpr std::array Lines_Elastic_Plastic = {Shear_Top, Shear_Bot};
constexpr std::array Lines_Micropile = {Shear};

enum class Sub_Readers { None, Concrete_And_Rebar, Concrete_And_Strands, Elastic, Elastic_Plastic, User_Curves };

struct Section_Type_Row {
    std::span<const Section_Line> Lines;  // after the section length
    Sub_Readers i_Sub_Readers;
};

// Section types 0..14 in order.
const std::array<Section_Type_Row, 15> Section_Types = {{
    {Lines_Rectangle, Sub_Readers::Concrete_And_Rebar},        // 0 rectangular concrete
    {Lines_Round, Sub_Readers::Concrete_And_Rebar},            // 1 drilled shaft
    {Lines_Casing, Sub_Readers::Concrete_And_Rebar},           // 2 shaft with casing
    {Lines_Casing_Core, Sub_Readers::Concrete_And_Rebar},      // 3 shaft with casing and core
    {Lines_Pipe, Sub_Readers::None},                           // 4 steel pipe
    {Lines_Round, Sub_Readers::Concrete_And_Strands},          // 5 prestressed round
    {Lines_Round_Void, Sub_Readers::Concrete_And_Strands},     // 6 prestressed round with void
    {Lines_Square, Sub_Readers::Concrete_And_Strands},         // 7 prestressed square
    {Lines_Square_Void, Sub_Readers::Concrete_And_Strands},    // 8 prestressed square with void
    {Lines_Octagon, Sub_Readers::Concrete_And_Strands},        // 9 prestressed octagon
    {Lines_Octagon_Void, Sub_Readers::Concrete_And_Strands},   // 10 prestressed octagon with void
    {{}, Sub_Readers::Elastic},                                // 11 elastic
    {Lines_Elastic_Plastic, Sub_Readers::Elastic_Plastic},     // 12 elastic-plastic
    {Lines_Round, Sub_Readers::User_Curves},                   // 13 user bending curves
    {Lines_Micropile, Sub_Readers::None},                      // 14 micropile
}};

void Run_Sub_Readers(Sub_Readers i_Kind, const Section_Layout_Rules& R) {
    switch (i_Kind) {
        case Sub_Readers::None: break;
        case Sub_Readers::Concrete_And_Rebar:
            R.fn_Read_Concrete();
            if (S.IERR > 0) return;
            Read_Rebar_Data();
            break;
        case Sub_Readers::Concrete_And_Strands:
            R.fn_Read_Concrete();
            if (S.IERR > 0) return;
            Read_Strand_Data();
            break;
        case Sub_Readers::Elastic: Read_Elastic_Section(); break;
        case Sub_Readers::Elastic_Plastic: Read_Elastic_Plastic_Section(); break;
        case Sub_Readers::User_Curves: Read_User_Bending_Curves(R.b_Complete_User_Curves); break;
    }
}

bool fn_Is_Shear_Line(const Section_Line& L) {
    return L.p_Field == &Section_Data::rd_Shear_Capacity || L.p_Field == &Section_Data::rd_Shear_Capacity_Bot;
}

void Raise_Section_Out_Of_Order(int s, int i_Number) {
    Write_Message(Message_Route::Report, Section_Message::Out_Of_Order, {fn_Int_Text(s), fn_Int_Text(i_Number)});
    Write_Message(Message_Route::Both_Report_First, Section_Message::Out_Of_Order_Block);
    Log_Input_Error(99);
}

// The section's end points: depths from the running pile length, and the
// p-y width and the properties that the type fixes at reading.
void Set_Section_End_Points(int s) {
    Section_Data& D = S.Section(s);
    const int i_Top = 2 * s - 1;
    const int i_Bot = 2 * s;
    S.rd_Pile_Length += D.rd_Section_Length;
    const double X_Top = S.rd_Pile_Length - D.rd_Section_Length;
    const double X_Bot = S.rd_Pile_Length;
    S.X_Section_Point_bph(i_Top) = X_Top;
    S.X_Section_Point_bph(i_Bot) = X_Bot;

    switch (D.i_Section_Type) {
        case i_Type_Rect_Concrete:
            S.D_Section_Point(i_Top) = D.rd_Rect_Width;
            S.D_Section_Point(i_Bot) = D.rd_Rect_Width;
            D.X_Section_Top_bph = X_Top;
            D.X_Section_Bot_bph = X_Bot;
            break;
        case i_Type_Steel_Pipe: {
            const double rd_Di = D.rd_Diameter - 2.0 * D.rd_Casing_Wall;
            const double rd_I = rd_Pi_Over_64 * (std::pow(D.rd_Diameter, 4) - std::pow(rd_Di, 4));
            const double rd_A = rd_Pi_Over_4 * (D.rd_Diameter * D.rd_Diameter - rd_Di * rd_Di);
            for (int i : {i_Top, i_Bot}) {
                S.D_Section_Point(i) = D.rd_Diameter;
                S.I_Section_Point(i) = rd_I;
                S.A_Section_Point(i) = rd_A;
                S.E_Section_Point(i) = D.rd_Casing_E;
            }
            break;
        }
        case i_Type_Elastic:
        case i_Type_Elastic_Plastic:
            switch (D.i_Elastic_Shape) {
                case i_Shape_H_Strong_Axis:
                    S.D_Section_Point(i_Top) = D.rd_Elastic_Width_Top;
                    S.D_Section_Point(i_Bot) = D.rd_Elastic_Width_Top;
                    break;
                case i_Shape_H_Weak_Axis:
                    S.D_Section_Point(i_Top) = D.rd_Elastic_Depth_Top;
                    S.D_Section_Point(i_Bot) = D.rd_Elastic_Depth_Top;
                    break;
                case i_Shape_Embedded_Pole:
                    S.D_Section_Point(i_Top) = D.rd_Diameter;
                    S.D_Section_Point(i_Bot) = D.rd_Diameter;
                    break;
                default:
                    S.D_Section_Point(i_Top) = D.rd_Elastic_Width_Top;
                    S.D_Section_Point(i_Bot) = D.rd_Elastic_Width_Bot;
                    break;
            }
            S.A_Section_Point(i_Top) = D.rd_Elastic_Area_Top;
            S.A_Section_Point(i_Bot) = D.rd_Elastic_Area_Bot;
            D.X_Section_Top_bph = X_Top;
            D.X_Section_Bot_bph = X_Bot;
            break;
        default:
            S.D_Section_Point(i_Top) = D.rd_Diameter;
            S.D_Section_Point(i_Bot) = D.rd_Diameter;
            break;
    }
}

// The dimensions and moduli from which the bending stiffness of a section
// is formed must give a nonnegative, finite stiffness: a negative modulus or
// inertia, or a pipe wall thicker than the radius, would reach the solver as
// a meaningless pile. A zero modulus or inertia of an elastic section gives
// a singular pile, which the first solution reports as not a number; a
// width or diameter of zero or less is reported by the echo of the pile
// properties before anything is computed. False (and the error logged) when
// a value does not hold.
bool fn_Section_Stiffness_Valid(int s) {
    const Section_Data& D = S.Section(s);
    struct Check {
        bool b_Applies;
        std::string_view c_What;
        double rd_Value;
        bool b_Valid;
        std::string_view c_Requirement;
    };
    const int t = D.i_Section_Type;
    const bool b_Cased = (t == i_Type_Shaft_With_Casing || t == i_Type_Casing_And_Core || t == i_Type_Steel_Pipe) &&
                         D.rd_Diameter > 0.0;
    const bool b_Elastic = t == i_Type_Elastic || t == i_Type_Elastic_Plastic;
    const Check Checks[] = {
        {t == i_Type_Rect_Concrete, "depth", D.rd_Rect_Depth, D.rd_Rect_Depth > 0.0, "The depth must be greater than zero."},
        {b_Cased, "wall thickness", D.rd_Casing_Wall, D.rd_Casing_Wall > 0.0 && 2.0 * D.rd_Casing_Wall <= D.rd_Diameter,
         "The wall must be thicker than zero and not thicker than half the diameter."},
        {b_Cased, "elastic modulus of the steel", D.rd_Casing_E, D.rd_Casing_E > 0.0,
         "The elastic modulus must be greater than zero."},
        {b_Cased, "yield stress of the steel", D.rd_Casing_Fy, D.rd_Casing_Fy > 0.0,
         "The yield stress must be greater than zero."},
        {b_Elastic, "elastic modulus", D.rd_Elastic_E, D.rd_Elastic_E >= 0.0,
         "The elastic modulus must not be negative."},
        {b_Elastic, "moment of inertia at the top", D.rd_Elastic_I_Top, D.rd_Elastic_I_Top >= 0.0,
         "The moment of inertia must not be negative."},
        {b_Elastic, "moment of inertia at the bottom", D.rd_Elastic_I_Bot, D.rd_Elastic_I_Bot >= 0.0,
         "The moment of inertia must not be negative."},
    };
    for (const Check& C : Checks) {
        if (!C.b_Applies || C.b_Valid) continue;
        Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Section_Dimension,
                        {C.c_What, fn_Int_Text(s), fn_Real_Text(C.rd_Value), C.c_Requirement});
        return false;
    }
    return true;
}

bool fn_Section_Type_Known(int i_Type) { return i_Type >= i_Type_Rect_Concrete && i_Type <= i_Type_Micropile; }

void Read_One_Section(int s, const Section_Layout_Rules& R) {
    Files.Message.Line("Reading section properties for Section " + fn_Int_Text(s));

    int i_Number = i_Unread;
    Read_Section_Values({&i_Number}, {"the section number"});
    if (S.IERR > 0) return;
    if (i_Number != s) {
        R.fn_Raise_Out_Of_Order(s, i_Number);
        return;
    }

    int i_Code = i_Unread;
    Read_Section_Values({&i_Code}, {"the section type code"});
    if (S.IERR > 0) return;
    Section_Data& D = S.Section(s);
    if (i_Code == i_Type_Casing_And_Core || i_Code == i_Code_Hollow_Core) {
        D.b_FillCoreWithConcrete = i_Code == i_Type_Casing_And_Core;
    }
    if (i_Code == i_Type_User_Curves || i_Code == i_Code_User_Mphi) {
        D.b_User_MEI_Input = i_Code == i_Type_User_Curves;
        D.b_User_Mphi_Input = i_Code == i_Code_User_Mphi;
    }
    D.i_Section_Type = i_Code == i_Code_Hollow_Core || i_Code == i_Code_User_Mphi ? -i_Code : i_Code;
    // A code that names no type reads no further line of the section: the
    // next line is read as what follows the section. A file that still
    // reaches its end is stopped there (Check_Unknown_Section_Types).
    if (!fn_Section_Type_Known(D.i_Section_Type)) return;

    Read_Section_Values({&D.rd_Section_Length}, {"the section length"});
    if (S.IERR > 0) return;
    if (D.rd_Section_Length <= 0.0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Section_Length,
                        {fn_Int_Text(s), fn_Format_Integer(fn_Input_Line_Number(), 0),
                         fn_Real_Text(D.rd_Section_Length)});
        return;
    }

    const Section_Type_Row& T = Section_Types[static_cast<std::size_t>(D.i_Section_Type)];
    for (const Section_Line& L : T.Lines) {
        if (!R.b_Shear_Lines && fn_Is_Shear_Line(L)) continue;
        double& rd_Value = D.*L.p_Field;
        Read_Section_Values({&rd_Value}, {L.c_What});
        if (S.IERR > 0) return;
        if (fn_SI_Input()) rd_Value /= L.rd_SI_Divisor;
    }
    if (D.i_Section_Type != i_Type_Elastic) D.b_Shear_Capacity_Given = R.b_Shear_Lines && D.rd_Shear_Capacity > 0.0;
    if (D.i_Section_Type == i_Type_Rect_Concrete) D.rd_Diameter = D.rd_Rect_Depth;

    Run_Sub_Readers(T.i_Sub_Readers, R);
    if (S.IERR > 0) return;
    if (!fn_Section_Stiffness_Valid(s)) return;

    // A micropile section adds no length and no end points.
    if (D.i_Section_Type != i_Type_Micropile) Set_Section_End_Points(s);
}

}  // namespace

void Read_Sections() {
    constexpr Section_Layout_Rules Current_Layout = {true, Read_Concrete_Data, true, Raise_Section_Out_Of_Order};
    Read_Sections_By(Current_Layout);
}

void Read_Sections_By(const Section_Layout_Rules& R) {
    S.i_Section = 0;  // no section yet: messages name none
    int i_Count = i_Unread;
    Read_Section_Values({&i_Count}, {"the number of pile sections"});
    if (S.IERR > 0) return;
    if (i_Count > Max_Sections) {
        Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Section_Count,
                        {fn_Format_Integer(fn_Input_Line_Number(), 0), fn_Int_Text(i_Count)});
        return;
    }
    // A count of 0 or less reads no section; the echo of the pile
    // properties stops the run on its count of end points.
    S.Num_Sections = i_Count;
    S.rd_Pile_Length = 0.0;
    S.X_Section_Point_bph(1) = 0.0;
    S.Num_Section_End_Points = fn_Count_Times(S.Num_Sections, 2);
    if (S.Num_Sections < 1) return;

    bool b_Unknown_Type = false;
    for (int s = 1; s <= S.Num_Sections; ++s) {
        S.i_Section = s;
        Read_One_Section(s, R);
        if (S.IERR > 0) return;
        if (!fn_Section_Type_Known(S.Section(s).i_Section_Type)) b_Unknown_Type = true;
    }

    // Only micropile sections, which add no length, were read.
    if (S.rd_Pile_Length <= 0.0 && !b_Unknown_Type) {
        Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Pile_Length);
    }
}

void Check_Unknown_Section_Types() {
    for (int s = 1; s <= std::min(S.Num_Sections, Max_Sections); ++s) {
        const Section_Data& D = S.Section(s);
        if (!fn_Section_Type_Known(D.i_Section_Type)) {
            Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Section_Type_Code,
                            {fn_Int_Text(s), fn_Int_Text(D.i_Section_Type)});
            return;
        }
        const bool b_Elastic = D.i_Section_Type == i_Type_Elastic || D.i_Section_Type == i_Type_Elastic_Plastic;
        if (b_Elastic && (D.i_Elastic_Shape < i_Shape_Rectangular || D.i_Elastic_Shape > i_Shape_Embedded_Pole)) {
            Raise_Run_Error(Message_Route::Both_Report_First, Section_Message::Elastic_Shape,
                            {fn_Int_Text(s), fn_Int_Text(D.i_Elastic_Shape)});
            return;
        }
    }
}
