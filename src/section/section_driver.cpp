// Section analysis driver: turns the input record of the section in process
// into the work record of the section analysis (codes of shape, concrete and
// reinforcement, dimensions and materials in the work units, bars placed on
// their circle, the outline of square and octagonal piles, the axial
// capacities or the strand table), and hands it to the analysis of its type.
// Work units: in, kips, ksi in US customary runs (input psi divided by
// 1000), m, kN, kPa in SI runs.
#include "section/section_driver.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/section_report_messages.h"
#include "base/number_format.h"
#include "base/unit_factors.h"
#include "section/bar_layouts.h"
#include "section/elastic_sections.h"
#include "section/moment_curvature.h"
#include "section/section_properties.h"
#include "section/user_mei_curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

constexpr double rd_Ksi_Per_Psi = 1.0e-3;           // input stresses psi, work stresses ksi
constexpr double rd_Eps_Cu_Reinforced = 0.003;      // limiting concrete strain, reinforced concrete
constexpr double rd_Eps_Cu_Prestressed = 0.002;     // limiting concrete strain, prestressed concrete
constexpr double rd_Octagon_Half_Side = 0.2071;     // half side of a regular octagon over its width
constexpr int Num_Outline_Vertices = 8;
constexpr int Max_Bars_In_Bundle = 3;
constexpr int i_Moment_Curvature_Mode = 1;

// Entries of the table below that leave the section kind or the shape code
// as the section before left it.
constexpr int i_Kind_Unchanged = 0;
constexpr int i_Shape_Unchanged = 0;

// Section kind (read by the set-up of the moment-curvature analysis) and
// first shape code of each section type 0..14.
struct Type_Codes {
    int i_Kind;
    int i_First_Shape;
};
constexpr std::array<Type_Codes, 15> Section_Type_Codes = {{
    {1, i_Shape_Rectangle},               // 0 rectangular concrete pile
    {2, i_Shape_Circle},                  // 1 drilled shaft
    {3, i_Shape_Cased_Circle},            // 2 drilled shaft with permanent casing
    {4, i_Shape_Cased_Circle_Core},       // 3 drilled shaft with casing and core
    {5, i_Shape_Steel_Pipe},              // 4 steel pipe
    {6, i_Shape_Circle},                  // 5 circular prestressed pile
    {7, i_Shape_Circle_Core},             // 6 hollow circular prestressed pile
    {8, i_Shape_Rectangle},               // 7 square prestressed pile
    {9, i_Shape_Rectangle_Core},          // 8 hollow square prestressed pile
    {8, i_Shape_Unchanged},               // 9 octagonal prestressed pile
    {9, i_Shape_Unchanged},               // 10 hollow octagonal prestressed pile
    {12, i_Shape_Unchanged},              // 11 elastic
    {13, i_Shape_Unchanged},              // 12 elastic-plastic
    {14, i_Shape_Unchanged},              // 13 user M-EI curves
    {i_Kind_Unchanged, i_Shape_Unchanged},  // 14 length and shear capacity only
}};

// Unit labels of the section reports and the three run labels rewritten
// with them.
struct Section_Label_Texts {
    std::string_view c_Length, c_Stress, c_Force, c_Curvature, c_Area, c_Inertia, c_EI8;
    std::string_view c_Unit_Force, c_Unit_Stress, c_Unit_Moment8;
};
constexpr Section_Label_Texts US_Labels = {"in",  "ksi",  "kips", "rad/in", "sq. in.", "in^4", "kip-in^2",
                                           "lbs", "psi", "in-kip"};
constexpr Section_Label_Texts SI_Labels = {"m", "kPa", "kN", "rad/m", "sq. m", "m^4", "kN-m^2", "kN", "kPa", "kN-m"};

bool fn_US() { return S.i_Sect_Units == i_Sect_USCS; }
bool fn_Is_Type(int i_Type, int i_Low, int i_High) { return i_Type >= i_Low && i_Type <= i_High; }
std::string fn_Int(int i) { return fn_Format_Integer(i, 0); }
std::string fn_Value(double x) {
    const std::string c = fn_Format_Scientific(x, 12, 4);
    return c.substr(c.find_first_not_of(' '));
}

// ---------------------------------------------------------------------------
// Sections refused before they are set up.

// A section given by its length and shear capacity only borrows the work
// record of the section above it, which only a concrete or steel pipe
// section fills.
bool fn_Micropile_Accepted(int s) {
    namespace M = Section_Report_Message;
    if (s <= 1) {
        Raise_Run_Error(Message_Route::Both_Report_First, M::Micropile_First, {fn_Int(s)});
        return false;
    }
    const int i_Type_Above = S.Section(s - 1).i_Section_Type;
    if (fn_Is_Type(i_Type_Above, i_Type_Elastic, i_Type_User_Curves)) {
        Raise_Run_Error(Message_Route::Both_Report_First, M::Micropile_Without_Work_Values,
                        {fn_Int(s), fn_Int(s - 1), fn_Int(i_Type_Above)});
        return false;
    }
    return true;
}

bool fn_Section_Accepted(int s) {
    namespace M = Section_Report_Message;
    const Section_Data& D = S.Section(s);
    const int i_Type = D.i_Section_Type;
    if (i_Type == i_Type_Micropile) return fn_Micropile_Accepted(s);
    // The bundles of a bar circle are NumBars / bars per bundle.
    if (fn_Is_Type(i_Type, i_Type_Rect_Concrete, i_Type_Casing_And_Core) && D.b_Rebar_In_Circle &&
        (D.Num_Bars_Per_Bundle < 1 || D.Num_Bars_Per_Bundle > Max_Bars_In_Bundle)) {
        Raise_Run_Error(Message_Route::Both_Report_First, M::Bars_Per_Bundle_Not_Positive,
                        {fn_Int(s), fn_Int(D.Num_Bars_Per_Bundle)});
        return false;
    }
    // The elastic-plastic curve steps its curvature by Mp / (E I) / 100.
    if (i_Type == i_Type_Elastic_Plastic) {
        if (!(D.rd_Plastic_Moment_Top > 0.0)) {
            Raise_Run_Error(Message_Route::Both_Report_First, M::Plastic_Moment_Not_Positive,
                            {fn_Int(s), fn_Value(D.rd_Plastic_Moment_Top)});
            return false;
        }
        const double EI0 = D.rd_Elastic_E * D.rd_Elastic_I_Top;
        if (!(EI0 > 0.0)) {
            Raise_Run_Error(Message_Route::Both_Report_First, M::Elastic_Plastic_EI_Not_Positive,
                            {fn_Int(s), fn_Value(EI0)});
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Steps of the set-up.

void Set_Fixed_Values(const Section_Data& D) {
    S.Num_Slices = Max_Slices;
    S.rd_Num_Slices = static_cast<double>(Max_Slices);
    S.i_Max_Curve_Points = Max_Mphi_Points;
    S.b_Prestress_Report_Done = false;
    S.Num_Sections = std::max(S.Num_Sections, 1);
    S.b_Bars_In_Circle_Work = D.b_Rebar_In_Circle;
}

void Set_Kind_And_Shape(const Section_Data& D) {
    const int i_Type = D.i_Section_Type;
    const Type_Codes& C = Section_Type_Codes[static_cast<std::size_t>(i_Type)];
    if (C.i_Kind != i_Kind_Unchanged) S.i_Section_Kind = C.i_Kind;
    if (C.i_First_Shape != i_Shape_Unchanged) S.i_Shape_Code = C.i_First_Shape;
    if (i_Type == i_Type_Steel_Pipe) {
        S.rd_Pipe_Area = fn_Ring_Area(D.rd_Diameter, D.rd_Casing_Wall);
        S.rd_Pipe_Radius = D.rd_Diameter / 2.0;
        S.rd_Pipe_E = D.rd_Casing_E;
        S.rd_Pipe_Fy = D.rd_Casing_Fy;
    }
}

void Set_Unit_Labels_Of_Section() {
    if (S.IUNITS == i_USCS) {
        S.i_Sect_Units = i_Sect_USCS;
    } else if (S.IUNITS == i_SI) {
        S.i_Sect_Units = i_Sect_SI;
    } else {
        return;  // labels and unit code of the section before
    }
    const Section_Label_Texts& L = fn_US() ? US_Labels : SI_Labels;
    S.c_Label_Length = L.c_Length;
    S.c_Label_Stress = L.c_Stress;
    S.c_Label_Force = L.c_Force;
    S.c_Label_Curvature = L.c_Curvature;
    S.c_Label_Area = L.c_Area;
    S.c_Label_Inertia = L.c_Inertia;
    S.c_Unit_EI8 = L.c_EI8;
    S.c_Unit_Force = L.c_Unit_Force;
    S.c_Unit_Stress = L.c_Unit_Stress;
    S.c_Unit_Moment8 = L.c_Unit_Moment8;
}

void Set_Common_Values(Section_Data& D) {
    S.rd_Load_Direction(1) = 0.0;
    S.rd_Station_Position = 0.0;
    S.Num_Stations = 1;
    // A section of length and shear capacity only keeps the materials of
    // the section above it, with which it is analysed.
    if (D.i_Section_Type != i_Type_Micropile) {
        S.i_Section_Type_Work = D.i_Section_Type;
        S.i_Conc_Model = i_Conc_Parabolic;
        S.rd_Fc_Work = D.rd_Fc;
    }
    D.rd_Sect_Axial_Capacity = 0.0;
    D.rd_Sect_Tensile_Capacity = 0.0;
}

void Clear_Casing() {
    S.rd_Casing_Fy_Work = 0.0;
    S.rd_Casing_E_Work = 0.0;
    S.rd_Casing_Wall_Work = 0.0;
}

void Set_Casing_From(const Section_Data& D) {
    S.rd_Casing_Fy_Work = D.rd_Casing_Fy;
    S.rd_Casing_E_Work = D.rd_Casing_E;
    S.rd_Casing_Wall_Work = D.rd_Casing_Wall;
}

// One circular core or void at the centre of the section.
void Set_Central_Void(double rd_Diameter, double rd_Wall) {
    S.Num_Voids = 1;
    S.rd_Core_OD_Work(1) = rd_Diameter;
    S.rd_Core_Wall_Work = rd_Wall;
    S.rd_Void_X(1) = 0.0;
    S.rd_Void_Y(1) = 0.0;
}

// Edge-to-edge spacing of neighbouring bundles of a placed bar circle: bar 2
// against the first bar of the next bundle (bar 1 for single bars).
double fn_Circle_Spacing(const Section_Data& D) {
    const int a = D.Num_Bars_Per_Bundle == 1 ? 1 : D.Num_Bars_Per_Bundle + 1;
    const double dx = D.rd_Bar_X(a) - D.rd_Bar_X(2);
    const double dy = D.rd_Bar_Y(a) - D.rd_Bar_Y(2);
    return std::sqrt(dx * dx + dy * dy) - D.rd_Bar_Diameter;
}

// The work bar table of a concrete section with bars (types 0 to 3).
// Returns false when the bar circle could not be placed (IERR is set).
bool fn_Bar_Table_Set(Section_Data& D) {
    const int i_Type = D.i_Section_Type;
    if (D.NumBars < 1) {
        S.Num_Bars_Work = 0;
        S.rd_Bar_Spacing = 0.0;
        return true;
    }
    S.Num_Bars_Work = D.NumBars;
    if (!D.b_Rebar_In_Circle) {
        for (int i = 1; i <= D.NumBars; ++i) {
            S.rd_Bar_Dia_Work(i) = D.rd_Bar_A(i);
            S.rd_Bar_Area_Work(i) = D.rd_Bar_B(i);
            S.rd_Bar_X_Work(i) = D.rd_Bar_X(i);
            S.rd_Bar_Y_Work(i) = D.rd_Bar_Y(i);
        }
        return true;
    }
    for (int i = 1; i <= D.NumBars; ++i) {
        S.rd_Bar_Dia_Work(i) = D.rd_Bar_Diameter;
        S.rd_Bar_Area_Work(i) = D.rd_Bar_Area;
    }
    if (i_Type == i_Type_Rect_Concrete) {
        // A rectangle has no circle of its own: the bars stay where the
        // reader placed them (on the circle of the section depth, cage
        // offset included).
        for (int i = 1; i <= D.NumBars; ++i) {
            S.rd_Bar_X_Work(i) = D.rd_Bar_X(i);
            S.rd_Bar_Y_Work(i) = D.rd_Bar_Y(i);
        }
        return true;
    }
    const double rd_Circle_D =
        i_Type == i_Type_Drilled_Shaft ? D.rd_Diameter : D.rd_Diameter - 2.0 * D.rd_Casing_Wall;
    bool b_Done = false;
    Autoposition_Bars_Circle(D.rd_Bar_X, D.rd_Bar_Y, rd_Circle_D, D.rd_Concrete_Cover, D.rd_Bar_Diameter,
                             D.NumBars / D.Num_Bars_Per_Bundle, D.Num_Bars_Per_Bundle, b_Done);
    if (!b_Done) return false;
    S.rd_Bar_Spacing = fn_Circle_Spacing(D);
    for (int i = 1; i <= D.NumBars; ++i) {
        S.rd_Bar_X_Work(i) = D.rd_Bar_X(i);
        S.rd_Bar_Y_Work(i) = D.rd_Bar_Y(i) + D.rd_Cage_Offset;
    }
    return true;
}

// Types 0 to 3: concrete with bars, casing and core. Returns false when the
// section must not be analysed (IERR is set).
bool fn_Reinforced_Section_Set(Section_Data& D) {
    const int i_Type = D.i_Section_Type;
    S.rd_Rebar_Fy_Work = D.rd_Rebar_Fy;
    S.rd_Rebar_E_Work = D.rd_Rebar_E;
    S.rd_Cover_Work = D.rd_Concrete_Cover;
    S.rd_Bar_Area_Single = D.rd_Bar_Area;
    S.rd_Eps_Cu = rd_Eps_Cu_Reinforced;
    S.rd_Aggregate_Work = D.rd_Aggregate_Size;
    S.i_Reinf_Code = i_Reinf_Bars;
    S.i_Core_Conc_Model = i_Conc_None;
    switch (i_Type) {
        case i_Type_Rect_Concrete:
            S.i_Shape_Code = i_Shape_Rectangle;
            S.rd_Sect_Depth = D.rd_Rect_Depth;
            S.rd_Sect_Width = D.rd_Rect_Width;
            S.rd_Gross_Area = D.rd_Rect_Depth * D.rd_Rect_Width;
            Clear_Casing();
            break;
        case i_Type_Drilled_Shaft:
            S.i_Shape_Code = i_Shape_Circle;
            Clear_Casing();
            break;
        case i_Type_Shaft_With_Casing:
            S.i_Shape_Code = i_Shape_Cased_Circle;
            Set_Casing_From(D);
            S.rd_Casing_Area = fn_Ring_Area(D.rd_Diameter, D.rd_Casing_Wall);
            S.rd_Casing_I = fn_Ring_Inertia(D.rd_Diameter, D.rd_Casing_Wall);
            break;
        default:
            S.i_Shape_Code = i_Shape_Cased_Circle_Core;
            S.i_Core_Conc_Model = i_Conc_Parabolic;
            Set_Casing_From(D);
            S.b_Core_Filled = D.b_FillCoreWithConcrete;
            Set_Central_Void(D.rd_Core_OD, D.rd_Core_Wall);
            S.rd_Core_Fy_Work = D.rd_Core_Fy;
            S.rd_Core_E_Work = D.rd_Core_E;
            S.rd_Casing_Area = fn_Ring_Area(D.rd_Diameter, D.rd_Casing_Wall);
            S.rd_Casing_I = fn_Ring_Inertia(D.rd_Diameter, D.rd_Casing_Wall);
            S.rd_Core_Area = fn_Ring_Area(D.rd_Core_OD, D.rd_Core_Wall);
            S.rd_Core_I = fn_Ring_Inertia(D.rd_Core_OD, D.rd_Core_Wall);
            break;
    }
    if (i_Type != i_Type_Rect_Concrete) {
        S.rd_Sect_Depth = D.rd_Diameter;
        S.rd_Gross_Area = fn_Circle_Area(D.rd_Diameter);
    }
    if (fn_US()) {
        S.rd_Rebar_Fy_Work *= rd_Ksi_Per_Psi;
        S.rd_Rebar_E_Work *= rd_Ksi_Per_Psi;
        S.rd_Fc_Work *= rd_Ksi_Per_Psi;
        S.rd_Casing_Fy_Work *= rd_Ksi_Per_Psi;
        S.rd_Casing_E_Work *= rd_Ksi_Per_Psi;
        if (i_Type == i_Type_Casing_And_Core) {
            S.rd_Core_Fy_Work *= rd_Ksi_Per_Psi;
            S.rd_Core_E_Work *= rd_Ksi_Per_Psi;
        }
    }
    return fn_Bar_Table_Set(D);
}

void Set_Steel_Pipe(const Section_Data& D) {
    S.i_Shape_Code = i_Shape_Steel_Pipe;
    S.i_Reinf_Code = i_Reinf_None;
    S.i_Conc_Model = i_Conc_None;
    S.i_Core_Conc_Model = i_Conc_None;
    S.rd_Sect_Depth = D.rd_Diameter;
    Set_Casing_From(D);
    if (fn_US()) {
        S.rd_Casing_Fy_Work *= rd_Ksi_Per_Psi;
        S.rd_Casing_E_Work *= rd_Ksi_Per_Psi;
        S.rd_Fc_Work *= rd_Ksi_Per_Psi;
    }
    S.rd_Pipe_I = fn_Ring_Inertia(D.rd_Diameter, D.rd_Casing_Wall);
    const double d = D.rd_Diameter - 2.0 * D.rd_Casing_Wall;
    S.rd_Pipe_Z = D.rd_Diameter * D.rd_Diameter * D.rd_Diameter / 6.0 - d * d * d / 6.0;
}

// Eight-vertex outline centred on the section, counter-clockwise from the
// bottom right: a square of half width h with corners cut at a from the
// axes (a = h - chamfer), or an octagon (a = half its side).
void Set_Eight_Point_Outline(double h, double a) {
    const std::array<std::array<double, 2>, Num_Outline_Vertices> P = {{
        {a, -h}, {h, -a}, {h, a}, {a, h}, {-a, h}, {-h, a}, {-h, -a}, {-a, -h}}};
    for (int i = 1; i <= Num_Outline_Vertices; ++i) {
        S.rd_Outline_X(i) = P[static_cast<std::size_t>(i - 1)][0];
        S.rd_Outline_Y(i) = P[static_cast<std::size_t>(i - 1)][1];
    }
    S.Num_Outline_Points = Num_Outline_Vertices;
}

// Types 5 to 10: concrete with strands, with the strand table and the
// strand materials.
void Set_Prestressed_Section(const Section_Data& D) {
    const int i_Type = D.i_Section_Type;
    const double W = D.rd_Diameter;
    const double c = D.rd_Chamfer;
    S.rd_Eps_Cu = rd_Eps_Cu_Prestressed;
    S.rd_Aggregate_Work = D.rd_Aggregate_Size;
    S.i_Core_Conc_Model = i_Conc_None;
    if (fn_US()) S.rd_Fc_Work *= rd_Ksi_Per_Psi;
    switch (i_Type) {
        case i_Type_Prestressed_Round:
            S.i_Shape_Code = i_Shape_Circle;
            S.rd_Sect_Depth = W;
            S.Num_Voids = 0;
            S.rd_Core_OD_Work(1) = 0.0;
            S.rd_Core_Wall_Work = 0.0;
            break;
        case i_Type_Prestressed_Round_Void:
            S.i_Shape_Code = i_Shape_Circle_Core;
            S.rd_Sect_Depth = W;
            Set_Central_Void(D.rd_Void_Diameter, 0.0);
            break;
        case i_Type_Prestressed_Square:
            S.i_Shape_Code = c == 0.0 ? i_Shape_Rectangle : i_Shape_Polygon;
            S.rd_Sect_Depth = W;
            S.rd_Sect_Width = W;
            if (c != 0.0) Set_Eight_Point_Outline(W / 2.0, W / 2.0 - c);
            S.Num_Voids = 0;
            break;
        case i_Type_Prestressed_Square_Void:
            // The outline of a chamfered square gives its extent; its depth
            // and width are set all the same, not left from the section
            // before.
            S.i_Shape_Code = c == 0.0 ? i_Shape_Rectangle_Core : i_Shape_Polygon_Voids;
            S.rd_Sect_Depth = W;
            S.rd_Sect_Width = W;
            if (c != 0.0) Set_Eight_Point_Outline(W / 2.0, W / 2.0 - c);
            Set_Central_Void(D.rd_Void_Diameter, 0.0);
            break;
        case i_Type_Prestressed_Octagon:
            S.i_Shape_Code = i_Shape_Polygon;
            S.rd_Sect_Depth = W;
            S.rd_Sect_Width = W;
            Set_Eight_Point_Outline(W / 2.0, rd_Octagon_Half_Side * W);
            S.Num_Voids = 0;
            break;
        default:
            S.i_Shape_Code = i_Shape_Polygon_Voids;
            S.rd_Sect_Depth = W;
            S.rd_Sect_Width = W;
            Set_Eight_Point_Outline(W / 2.0, rd_Octagon_Half_Side * W);
            Set_Central_Void(D.rd_Void_Diameter, 0.0);
            break;
    }
    Set_Strand_Work_Record();
}

// The capacities of a section of types 0 to 4 for the rest of the run, in
// lbs (US customary) or kN.
void Keep_Axial_Capacities(Section_Data& D) {
    const double f = fn_US() ? rd_Pounds_Per_Kip : 1.0;
    D.rd_Sect_Axial_Capacity = S.rd_Pn_Compression * f;
    D.rd_Sect_Tensile_Capacity = S.rd_Pn_Tension * f;
}

void Set_Thrust_List() {
    // An LRFD run holds its distinct factored thrusts in the thrust levels.
    S.Num_Sect_Thrusts = S.Num_Thrust_Levels;
    for (int j = 1; j <= Max_Mphi_Levels; ++j) S.rd_Sect_Thrust(j) = S.rd_Thrust_Level(j);
}

// The thrust list of the run, as a section of user curves found it.
struct Run_Thrust_List {
    int Num_Levels;
    Table<double, Max_Thrust_Levels> rd_Level;
};

}  // namespace

void Set_Up_Section_Analysis() {
    const int s = S.i_Section;
    Section_Data& D = S.Section(s);
    const int i_Type = D.i_Section_Type;
    Set_Fixed_Values(D);
    if (!fn_Section_Accepted(s)) return;
    Set_Kind_And_Shape(D);
    Set_Unit_Labels_Of_Section();
    Set_Common_Values(D);

    if (fn_Is_Type(i_Type, i_Type_Rect_Concrete, i_Type_Casing_And_Core)) {
        if (!fn_Reinforced_Section_Set(D)) return;
    } else if (i_Type == i_Type_Steel_Pipe) {
        Set_Steel_Pipe(D);
    } else if (fn_Is_Type(i_Type, i_Type_Prestressed_Round, i_Type_Prestressed_Octagon_Void)) {
        Set_Prestressed_Section(D);
    }

    if (fn_Is_Type(i_Type, i_Type_Rect_Concrete, i_Type_Steel_Pipe)) {
        Compute_Axial_Capacity();
        Compute_Tensile_Capacity();
        Keep_Axial_Capacities(D);
    }
    if (fn_Is_Type(i_Type, i_Type_Drilled_Shaft, i_Type_Casing_And_Core) && S.Num_Bars_Work > 1) {
        Find_Min_Bar_Spacing(S.rd_Min_Bar_Spacing, S.i_Min_Spacing_Bar_1, S.i_Min_Spacing_Bar_2);
    }
    Set_Thrust_List();
}

// The thrusts at which the tables of section s were made.
void Keep_Section_Thrust_List(int s) {
    const int n = std::clamp(S.Num_Thrust_Levels, 0, Max_Mphi_Levels);
    S.Num_Section_Thrusts(s) = n;
    for (int l = 1; l <= Max_Mphi_Levels; ++l) S.rd_Section_Thrust(s, l) = l <= n ? S.rd_Thrust_Level(l) : 0.0;
}

void Compute_User_Curve_Section(int s) {
    // In a run of the bending stiffness only, the user's thrusts are this
    // section's own: the sections after it are analysed at the run's
    // thrusts, not at these.
    const Run_Thrust_List Saved{S.Num_Thrust_Levels, S.rd_Thrust_Level};
    Build_User_MEI_Tables();
    if (S.IERR > 0) return;
    Keep_Section_Thrust_List(s);
    if (S.i_Analysis_Type == i_EI_Only) {
        S.Num_Thrust_Levels = Saved.Num_Levels;
        S.rd_Thrust_Level = Saved.rd_Level;
    }
}

void Compute_Section_Curves(int s) {
    switch (S.Section(s).i_Section_Type) {
        case i_Type_Elastic: Compute_Elastic_Section_Curves(s); break;
        case i_Type_Elastic_Plastic: Compute_Elastic_Plastic_Section(s); break;
        case i_Type_User_Curves: Compute_User_Curve_Section(s); return;
        default: Compute_Moment_Curvature(i_Moment_Curvature_Mode); break;
    }
    if (S.IERR > 0) return;
    Keep_Section_Thrust_List(s);
}

void Compute_Section_Nonlinear_EI() {
    Set_Up_Section_Analysis();
    if (S.IERR > 0) return;
    Compute_Section_Curves(S.i_Section);
}
