// The sections of the earlier layouts. After its number and type lines a
// section gives one value per line: its length, the dimensions and steel of
// its type (no shear capacity), then its concrete with its bars or strands,
// its elastic shape, or its user bending curves. Values are stored as read;
// SI dimensions, given in millimetres, are stored in metres.
//
// Their own failures are reported to the output report file and logged as
// Input Data Error 95: a section out of sequence, an unknown concrete option,
// a stress-strain point out of sequence, and a count beyond the table it
// fills. The bar, strand and elastic lines are read by the sub-readers of the
// current layout, with their own failures.
#include "input_legacy/earlier_section_reader.h"

#include "base/analysis_state.h"
#include "base/input_counts.h"
#include "base/messages/legacy_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "input/section_subreaders.h"
#include "input/value_reader.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

namespace {
constexpr double rd_Pi_Over_4 = rd_Pi / 4.0;    // area of a circle over D^2
constexpr double rd_Pi_Over_64 = rd_Pi / 64.0;  // moment of inertia of a circle over D^4

std::string fn_Int_Text(int i) { return fn_Format_Integer(i, 0); }
std::string fn_Line_Number_Text() { return fn_Int_Text(fn_Input_Line_Number()); }

// One line of a section type after its length: the field it fills, and
// whether SI input gives it in millimetres.
struct Section_Line {
    double Section_Data::*p_Field;
    bool b_Millimetres;
};

constexpr Section_Line Diameter{&Section_Data::rd_Diameter, true};
constexpr Section_Line Rect_Depth{&Section_Data::rd_Rect_Depth, true};
constexpr Section_Line Rect_Width{&Section_Data::rd_Rect_Width, true};
constexpr Section_Line Casing_Wall{&Section_Data::rd_Casing_Wall, true};
constexpr Section_Line Casing_Fy{&Section_Data::rd_Casing_Fy, false};
constexpr Section_Line Casing_E{&Section_Data::rd_Casing_E, false};
constexpr Section_Line Core_OD{&Section_Data::rd_Core_OD, true};
constexpr Section_Line Core_Wall{&Section_Data::rd_Core_Wall, true};
constexpr Section_Line Core_Fy{&Section_Data::rd_Core_Fy, false};
constexpr Section_Line Core_E{&Section_Data::rd_Core_E, false};
constexpr Section_Line Void{&Section_Data::rd_Void_Diameter, true};
constexpr Section_Line Chamfer{&Section_Data::rd_Chamfer, true};

constexpr std::array Lines_Rectangle = {Rect_Depth, Rect_Width};
constexpr std::array Lines_Round = {Diameter};
constexpr std::array Lines_Casing = {Diameter, Casing_Wall, Casing_Fy, Casing_E};
constexpr std::array Lines_Casing_And_Core = {Diameter, Casing_Wall, Casing_Fy, Casing_E,
                                              Core_OD,  Core_Wall,   Core_Fy,   Core_E};
constexpr std::array Lines_Round_Void = {Diameter, Void};
constexpr std::array Lines_Chamfered = {Diameter, Chamfer};
constexpr std::array Lines_Chamfered_Void = {Diameter, Void, Chamfer};

enum class Sub_Readers { None, Concrete_And_Rebar, Concrete_And_Strands, Elastic, Elastic_Plastic, User_Curves };

struct Section_Type_Row {
    std::span<const Section_Line> Lines;  // after the section length
    Sub_Readers i_Sub_Readers;
};

// Section types 0..14 in order.
const std::array<Section_Type_Row, 15> Section_Types = {{
    {Lines_Rectangle, Sub_Readers::Concrete_And_Rebar},         // 0 rectangular concrete
    {Lines_Round, Sub_Readers::Concrete_And_Rebar},             // 1 drilled shaft
    {Lines_Casing, Sub_Readers::Concrete_And_Rebar},            // 2 shaft with casing
    {Lines_Casing_And_Core, Sub_Readers::Concrete_And_Rebar},   // 3 shaft with casing and core
    {Lines_Casing, Sub_Readers::None},                          // 4 steel pipe
    {Lines_Round, Sub_Readers::Concrete_And_Strands},           // 5 prestressed round
    {Lines_Round_Void, Sub_Readers::Concrete_And_Strands},      // 6 prestressed round with void
    {Lines_Chamfered, Sub_Readers::Concrete_And_Strands},       // 7 prestressed square
    {Lines_Chamfered_Void, Sub_Readers::Concrete_And_Strands},  // 8 prestressed square with void
    {Lines_Round, Sub_Readers::Concrete_And_Strands},           // 9 prestressed octagon
    {Lines_Round_Void, Sub_Readers::Concrete_And_Strands},      // 10 prestressed octagon with void
    {{}, Sub_Readers::Elastic},                                 // 11 elastic
    {{}, Sub_Readers::Elastic_Plastic},                         // 12 elastic-plastic
    {Lines_Round, Sub_Readers::User_Curves},                    // 13 user bending curves
    {{}, Sub_Readers::None},                                    // 14 micropile: its length only
}};

bool fn_Section_Type_Listed(int i_Type) { return i_Type >= i_Type_Rect_Concrete && i_Type <= i_Type_Micropile; }

// The third quantity of a user curve point, M over EI or over the
// curvature. A point with a zero divisor (the origin of a moment-curvature
// curve) has none: 0 is stored.
double fn_Third_Quantity(double rd_M, double rd_Divisor) { return rd_Divisor == 0.0 ? 0.0 : rd_M / rd_Divisor; }

// The user bending curves of section s: per axial thrust its value, its
// number of points and per point the moment and the EI (type 13) or the
// curvature (type -13). With b_Complete_Points each point also gets its
// curvature or EI.
void Read_User_Curves(Section_Data& D, int s, bool b_Complete_Points) {
    int i_Thrusts = D.Num_User_Thrusts;
    if (!Read_Values({&i_Thrusts})) return;
    if (i_Thrusts > Max_User_Thrusts) {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::User_Thrust_Count,
                        {fn_Int_Text(s), fn_Int_Text(i_Thrusts), fn_Line_Number_Text(), fn_Int_Text(Max_User_Thrusts)});
        return;
    }
    D.Num_User_Thrusts = i_Thrusts;
    for (int t = 1; t <= i_Thrusts; ++t) {
        if (!Read_Values({&D.rd_User_Thrust(t)})) return;
        int i_Points = D.Num_User_MEI_Points(t);
        if (!Read_Values({&i_Points})) return;
        if (i_Points > Max_User_Curve_Points) {
            Raise_Run_Error(Message_Route::Report, Legacy_Message::User_Curve_Point_Count,
                            {fn_Int_Text(t), fn_Int_Text(s), fn_Int_Text(i_Points), fn_Line_Number_Text(),
                             fn_Int_Text(Max_User_Curve_Points)});
            return;
        }
        D.Num_User_MEI_Points(t) = i_Points;
        for (int k = 1; k <= i_Points; ++k) {
            double& rd_M = D.rd_User_M(k, t);
            if (D.b_User_MEI_Input) {
                if (!Read_Values({&rd_M})) return;
                if (!Read_Values({&D.rd_User_EI(k, t)})) return;
                if (b_Complete_Points) D.rd_User_Phi(k, t) = fn_Third_Quantity(rd_M, D.rd_User_EI(k, t));
            } else if (D.b_User_Mphi_Input) {
                if (!Read_Values({&rd_M})) return;
                if (!Read_Values({&D.rd_User_Phi(k, t)})) return;
                if (b_Complete_Points) D.rd_User_EI(k, t) = fn_Third_Quantity(rd_M, D.rd_User_Phi(k, t));
            }
        }
    }
}

void Run_Sub_Readers(Sub_Readers i_Kind, Section_Data& D, int s, bool b_Complete_Points) {
    switch (i_Kind) {
        case Sub_Readers::None: break;
        case Sub_Readers::Concrete_And_Rebar:
            Read_Concrete_Data_Earlier();
            if (S.IERR > 0) return;
            Read_Rebar_Data();
            break;
        case Sub_Readers::Concrete_And_Strands:
            Read_Concrete_Data_Earlier();
            if (S.IERR > 0) return;
            Read_Strand_Data();
            break;
        case Sub_Readers::Elastic: Read_Elastic_Section(); break;
        case Sub_Readers::Elastic_Plastic: Read_Elastic_Plastic_Section(); break;
        case Sub_Readers::User_Curves: Read_User_Curves(D, s, b_Complete_Points); break;
    }
}

// The end points of section s: their depths from the running pile length,
// and the width (and for a pipe the stiffness) that the type fixes.
void Set_Section_End_Points(int s) {
    Section_Data& D = S.Section(s);
    const int i_Top = 2 * s - 1;
    const int i_Bot = 2 * s;
    const double X_Top = S.rd_Pile_Length;
    S.rd_Pile_Length += D.rd_Section_Length;
    const double X_Bot = S.rd_Pile_Length;
    S.X_Section_Point_bph(i_Top) = X_Top;
    S.X_Section_Point_bph(i_Bot) = X_Bot;

    auto Set_Widths = [&](double rd_Top, double rd_Bot) {
        S.D_Section_Point(i_Top) = rd_Top;
        S.D_Section_Point(i_Bot) = rd_Bot;
    };
    switch (D.i_Section_Type) {
        case i_Type_Rect_Concrete:
            Set_Widths(D.rd_Rect_Width, D.rd_Rect_Width);
            D.X_Section_Top_bph = X_Top;
            D.X_Section_Bot_bph = X_Bot;
            break;
        case i_Type_Steel_Pipe: {
            const double rd_D = D.rd_Diameter;
            const double rd_Di = rd_D - 2.0 * D.rd_Casing_Wall;
            Set_Widths(rd_D, rd_D);
            for (int i : {i_Top, i_Bot}) {
                S.I_Section_Point(i) = rd_Pi_Over_64 * (std::pow(rd_D, 4) - std::pow(rd_Di, 4));
                S.E_Section_Point(i) = D.rd_Casing_E;
                S.A_Section_Point(i) = rd_Pi_Over_4 * (rd_D * rd_D - rd_Di * rd_Di);
            }
            break;
        }
        case i_Type_Elastic:
        case i_Type_Elastic_Plastic: {
            const int i_Shape = D.i_Elastic_Shape;
            const bool b_H_Pile = i_Shape == i_Shape_H_Strong_Axis || i_Shape == i_Shape_H_Weak_Axis;
            if (i_Shape >= i_Shape_Rectangular && i_Shape <= i_Shape_Pipe) {
                Set_Widths(D.rd_Elastic_Width_Top, D.rd_Elastic_Width_Bot);
            } else if (i_Shape == i_Shape_H_Strong_Axis) {
                Set_Widths(D.rd_Elastic_Width_Top, D.rd_Elastic_Width_Top);
            } else if (i_Shape == i_Shape_H_Weak_Axis) {
                Set_Widths(D.rd_Elastic_Depth_Top, D.rd_Elastic_Depth_Top);
            } else if (i_Shape == i_Shape_Embedded_Pole) {
                Set_Widths(D.rd_Diameter, D.rd_Diameter);
            }
            // An H-pile section gives one area for its whole length.
            S.A_Section_Point(i_Top) = D.rd_Elastic_Area_Top;
            S.A_Section_Point(i_Bot) = D.i_Section_Type == i_Type_Elastic && b_H_Pile ? D.rd_Elastic_Area_Top
                                                                                      : D.rd_Elastic_Area_Bot;
            if (D.i_Section_Type == i_Type_Elastic_Plastic) {
                D.X_Section_Top_bph = X_Top;
                D.X_Section_Bot_bph = X_Bot;
            }
            break;
        }
        default: Set_Widths(D.rd_Diameter, D.rd_Diameter); break;
    }
}

// The type code and its sign: -3 is type 3 without concrete in its core,
// 13 and -13 are the user curves given with EI or with the curvature.
void Read_Section_Type(Section_Data& D) {
    if (!Read_Values({&D.i_Section_Type})) return;
    switch (D.i_Section_Type) {
        case i_Type_Casing_And_Core: D.b_FillCoreWithConcrete = true; break;
        case i_Code_Hollow_Core:
            D.b_FillCoreWithConcrete = false;
            D.i_Section_Type = i_Type_Casing_And_Core;
            break;
        case i_Type_User_Curves:
            D.b_User_MEI_Input = true;
            D.b_User_Mphi_Input = false;
            break;
        case i_Code_User_Mphi:
            D.b_User_MEI_Input = false;
            D.b_User_Mphi_Input = true;
            D.i_Section_Type = i_Type_User_Curves;
            break;
        default: break;
    }
}

void Read_One_Section(int s, bool b_Complete_Points) {
    Files.Message.Line("Reading section properties for Section " + fn_Int_Text(s));
    int i_Number = 0;
    if (!Read_Values({&i_Number})) return;
    if (i_Number != s) {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Section_Out_Of_Order,
                        {fn_Int_Text(s), fn_Int_Text(i_Number)});
        return;
    }
    Section_Data& D = S.Section(s);
    Read_Section_Type(D);
    if (S.IERR > 0) return;
    // A type outside the table reads no further line and adds no length.
    if (!fn_Section_Type_Listed(D.i_Section_Type)) return;

    if (!Read_Values({&D.rd_Section_Length})) return;
    const Section_Type_Row& T = Section_Types[static_cast<std::size_t>(D.i_Section_Type)];
    for (const Section_Line& L : T.Lines) {
        double& rd_Value = D.*L.p_Field;
        if (!Read_Values({&rd_Value})) return;
        if (L.b_Millimetres && fn_SI_Input()) rd_Value /= rd_mm_Per_m;
    }
    if (D.i_Section_Type == i_Type_Rect_Concrete) D.rd_Diameter = D.rd_Rect_Depth;
    D.b_Shear_Capacity_Given = false;  // no section of these layouts gives one

    Run_Sub_Readers(T.i_Sub_Readers, D, s, b_Complete_Points);
    if (S.IERR > 0) return;
    // A micropile section leaves the pile length and its end points as they are.
    if (D.i_Section_Type != i_Type_Micropile) Set_Section_End_Points(s);
}

void Read_Earlier_Sections(bool b_Complete_Points) {
    int i_Count = S.Num_Sections;
    if (!Read_Values({&i_Count})) return;
    if (i_Count > Max_Sections) {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Section_Count,
                        {fn_Int_Text(i_Count), fn_Line_Number_Text(), fn_Int_Text(Max_Sections)});
        return;
    }
    S.Num_Sections = i_Count;
    S.rd_Pile_Length = 0.0;
    S.X_Section_Point_bph(1) = 0.0;
    S.Num_Section_End_Points = fn_Count_Times(S.Num_Sections, 2);
    S.i_Section = 1;
    for (int s = 1; s <= S.Num_Sections; ++s) {
        S.i_Section = s;
        Read_One_Section(s, b_Complete_Points);
        if (S.IERR > 0) return;
    }
}

// The stress-strain points: a point number, the strain and the stress; a
// number out of sequence is refused once its values are stored.
void Read_Concrete_Curve(Section_Data& D, int s) {
    D.b_User_Conc_Curve = true;
    int i_Count = D.Num_Conc_Points;
    if (!Read_Values({&i_Count})) return;
    if (i_Count > Max_Conc_Curve_Points) {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Conc_Curve_Count,
                        {fn_Int_Text(s), fn_Int_Text(i_Count), fn_Line_Number_Text(),
                         fn_Int_Text(Max_Conc_Curve_Points)});
        return;
    }
    D.Num_Conc_Points = i_Count;
    for (int j = 1; j <= i_Count; ++j) {
        int i_Point = 0;
        if (!Read_Values({&i_Point, &D.rd_Conc_Strain(j), &D.rd_Conc_Stress(j)})) return;
        if (i_Point != j) {
            Raise_Run_Error(Message_Route::Report, Legacy_Message::Conc_Curve_Sequence,
                            {fn_Int_Text(j), fn_Int_Text(i_Point)});
            return;
        }
    }
}
}  // namespace

void Read_Sections_Layout2() { Read_Earlier_Sections(true); }

void Read_Sections_Layout1() { Read_Earlier_Sections(false); }

void Read_Concrete_Data_Earlier() {
    const int s = S.i_Section;
    Section_Data& D = S.Section(s);
    Files.Message.Line("Reading concrete property data for Section " + fn_Int_Text(s));
    if (!Read_Values({&D.rd_Fc})) return;
    if (!Read_Values({&D.rd_Aggregate_Size})) return;
    if (fn_SI_Input()) D.rd_Aggregate_Size /= rd_mm_Per_m;

    std::string c_Line;
    if (!Read_Keyword_Line(c_Line)) return;
    if (c_Line == "Use default concrete tensile strength") {
        D.b_Default_Ft = true;
    } else if (c_Line == "Override concrete tensile strength") {
        D.b_Default_Ft = false;
        if (!Read_Values({&D.rd_Ft})) return;
    } else {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Option_Unrecognized,
                        {"concrete tensile strength option"});
        return;
    }

    if (!Read_Keyword_Line(c_Line)) return;
    if (c_Line == "Input stress-strain curve for concrete") {
        Read_Concrete_Curve(D, s);
    } else if (c_Line == "Use internal stress-strain curve for concrete") {
        D.b_User_Conc_Curve = false;
    } else {
        Raise_Run_Error(Message_Route::Report, Legacy_Message::Conc_Curve_Option);
    }
}
