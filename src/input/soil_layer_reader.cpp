// Reader of the soil profile. Each layer line (soil model code, top and bottom
// depth below the pile head) is followed by the property lines of the layer's
// p-y model: one for the top of the layer and one for its bottom, or a
// user-input p-y curve at each, as the layer's row of the soil model
// catalogue lists them. Values are stored as read, in input units; the
// Hoek-Brown constant mi of massive rock follows from its rock type. The
// reader refuses what no p-y model could use: a code without a model, a
// value left empty, and user curves that would divide by zero.
#include "input/soil_layer_reader.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/soil_reader_messages.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "input/value_reader.h"
#include "soil/py_massive_rock.h"
#include "soil/soil_model_catalogue.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace {

// Marks of a value that the file has not given. A real read from the file is
// always finite; the integer mark is the lowest integer, which no valid soil
// count, code or type takes (a file that gives it is told it gave no value).
constexpr int i_Not_Given = std::numeric_limits<int>::min();
constexpr double rd_Not_Given = std::numeric_limits<double>::quiet_NaN();

constexpr int i_Min_User_PY_Points = 2;  // the initial modulus is the secant to point 2

bool fn_Is_Not_Given(const Value_Target& target) {
    if (auto p = std::get_if<int*>(&target)) return **p == i_Not_Given;
    if (auto p = std::get_if<double*>(&target)) return std::isnan(**p);
    return false;
}


// Reads one list of values. Each target is first marked as not given, so that
// a null value or a slash that ends the list early leaves the mark. Returns
// the position (from 1) of the first value left empty, not counting the
// positions in i_May_Be_Empty; 0 when every value was given, and also when
// the read itself failed (IERR is then set).
int fn_Read_List(std::span<const Value_Target> targets, std::span<const bool> b_May_Be_Empty = {}) {
    for (const Value_Target& target : targets) {
        if (auto p = std::get_if<int*>(&target)) **p = i_Not_Given;
        if (auto p = std::get_if<double*>(&target)) **p = rd_Not_Given;
    }
    if (!Read_Values(targets)) return 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const bool b_Empty_Allowed = i < b_May_Be_Empty.size() && b_May_Be_Empty[i];
        if (!b_Empty_Allowed && fn_Is_Not_Given(targets[i])) return static_cast<int>(i) + 1;
    }
    return 0;
}
int fn_Read_List(std::initializer_list<Value_Target> targets) {
    return fn_Read_List(std::span<const Value_Target>(targets.begin(), targets.size()));
}

std::string fn_Int(long long i) { return fn_Format_Integer(i, 0); }
std::string fn_Value(double x) { return fn_Format_Scientific(x, 12, 4, Files.Report.Decimal_Symbol()); }
std::string fn_Line() { return fn_Int(fn_Input_Line_Number()); }

int fn_Top_Point(int c) { return 2 * c - 1; }
int fn_Bottom_Point(int c) { return 2 * c; }

// The property line of layer c at its top or its bottom: the values of the
// row's property line in file order. At the bottom, the values that hold for
// the whole layer from its top may be left empty.
int fn_Read_Property_Line(const Property_Line& Line, int c, bool b_Bottom) {
    std::array<Value_Target, Max_Property_Values> targets{};
    std::array<bool, Max_Property_Values> b_May_Be_Empty{};
    const auto P = Line.fn_Values();
    for (std::size_t i = 0; i < P.size(); ++i) {
        if (int* p = fn_Integer_Property(P[i], c, b_Bottom)) {
            targets[i] = p;
        } else {
            targets[i] = fn_Real_Property(P[i], c, b_Bottom);
        }
        b_May_Be_Empty[i] = b_Bottom && fn_Property_Info(P[i]).b_Layer_Value;
    }
    return fn_Read_List(std::span<const Value_Target>(targets.data(), P.size()),
                        std::span<const bool>(b_May_Be_Empty.data(), P.size()));
}

// The values that hold for the whole layer take the top's value at the
// bottom.
void Copy_Layer_Values_To_Bottom(const Property_Line& Line, int c) {
    for (Soil_Property P : Line.fn_Values()) {
        if (!fn_Property_Info(P).b_Layer_Value) continue;
        if (int* p = fn_Integer_Property(P, c, true)) {
            *p = *fn_Integer_Property(P, c, false);
        } else {
            *fn_Real_Property(P, c, true) = *fn_Real_Property(P, c, false);
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The steps that every reader of soil layers shares.

void Read_Soil_Property_Line(const Property_Line& Line, int c, bool b_Bottom) {
    const double X_End_bph = b_Bottom ? S.X_Layer_Bot_bph(c) : S.X_Layer_Top_bph(c);
    const int i_Empty = fn_Read_Property_Line(Line, c, b_Bottom);
    if (S.IERR > 0) return;
    if (i_Empty > 0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Property_Value_Not_Given,
                        {fn_Int(i_Empty), fn_Int(c), fn_Value(X_End_bph), fn_Line()});
        return;
    }
    if (b_Bottom) Copy_Layer_Values_To_Bottom(Line, c);
}

void Read_Layer_Line_Values(int c) {
    const int i_Empty = fn_Read_List({&S.i_SoilLayer_py_Type(c), &S.X_Layer_Top_bph(c), &S.X_Layer_Bot_bph(c)});
    if (S.IERR > 0) return;
    if (i_Empty > 0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Layer_Line_Value_Not_Given,
                        {fn_Int(i_Empty), fn_Int(c), fn_Line()});
    }
}

void Check_Top_Layer(int c) {
    // A first layer wholly above the pile head would leave the pile head
    // without overburden for the layering correction of the layers below.
    if (c == 1 && S.X_Layer_Top_bph(c) < 0.0 && S.X_Layer_Bot_bph(c) <= 0.0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Top_Layer_Above_Pile_Head);
    }
}

const Soil_Model_Row* fn_Accepted_Soil_Model(int c) {
    const int i_Code = S.i_SoilLayer_py_Type(c);
    const Soil_Model_Row* Row = fn_Soil_Model(i_Code);
    if (Row == nullptr) {
        Raise_Unknown_Soil_Model_Code(c);
        return nullptr;
    }
    if (!Row->b_Has_PY_Criterion && !Row->b_Keeps_Starting_Moduli) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Model_Without_PY_Criterion,
                        {fn_Int(c), fn_Line(), fn_Int(i_Code), Row->c_Code});
        return nullptr;
    }
    return Row;
}

void Raise_Unknown_Soil_Model_Code(int c) {
    Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Unknown_Model_Code,
                    {fn_Int(c), fn_Line(), fn_Int(S.i_SoilLayer_py_Type(c))});
}

void Check_Layer_Depths(int c, bool b_User_Curves, bool b_Lowest) {
    const double X_Top_bph = S.X_Layer_Top_bph(c);
    const double X_Bot_bph = S.X_Layer_Bot_bph(c);

    // The user curves at the top and the bottom are interpolated in depth.
    if (b_User_Curves && !(X_Bot_bph > X_Top_bph)) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::User_PY_Layer_Without_Thickness,
                        {fn_Int(c), fn_Line(), fn_Value(X_Top_bph), fn_Value(X_Bot_bph)});
        return;
    }

    // An inverted layer would give its properties a negative thickness to
    // be interpolated over. The lowest layer of the current layout is
    // checked once the pile length is known (Check_Lowest_Soil_Layer_Order).
    if (!b_Lowest && X_Bot_bph < X_Top_bph) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Layer_Bottom_Above_Top,
                        {fn_Int(c), fn_Line(), fn_Value(X_Top_bph), fn_Value(X_Bot_bph)});
        return;
    }

    // Two layers that share depths leave those depths with two soil models;
    // the strength lookups would find no pair of layers at the interface.
    // (A gap is closed later: each top is moved up to the bottom above.)
    if (c > 1 && X_Top_bph < S.X_Layer_Bot_bph(c - 1)) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Layers_Overlap,
                        {fn_Int(c), fn_Line(), fn_Value(X_Top_bph), fn_Int(c - 1), fn_Value(S.X_Layer_Bot_bph(c - 1)),
                         fn_Int(c - 1), fn_Int(c)});
    }
}

int fn_Read_Soil_Layer_Count() {
    int Num_Layer_Lines = 0;
    const int i_Empty = fn_Read_List({&Num_Layer_Lines});
    if (S.IERR > 0) return 0;
    if (i_Empty > 0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Layer_Count_Not_Given, {fn_Line()});
        return 0;
    }
    if (Num_Layer_Lines < 1 || Num_Layer_Lines > Max_Layers) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Layer_Count_Out_Of_Range,
                        {fn_Line(), fn_Int(Num_Layer_Lines), fn_Int(Max_Layers)});
        return 0;
    }
    return Num_Layer_Lines;
}

void Store_Soil_Points(int Num_Layers) {
    for (int c = 1; c <= Num_Layers; ++c) {
        const int k_Top = fn_Top_Point(c);
        const int k_Bot = fn_Bottom_Point(c);
        S.X_Soil_Point_bph(k_Top) = S.X_Layer_Top_bph(c);
        S.X_Unit_Weight_Point_bph(k_Top) = S.X_Layer_Top_bph(c);
        S.X_Soil_Point_bph(k_Bot) = S.X_Layer_Bot_bph(c);
        S.X_Unit_Weight_Point_bph(k_Bot) = S.X_Layer_Bot_bph(c);
    }
    S.Num_Soil_Points = 2 * Num_Layers;
    S.Num_Unit_Weight_Points = S.Num_Soil_Points;
    S.i_Number_of_Layers = Num_Layers;
    S.X_Ground_Surface_bph = S.X_Layer_Top_bph(1);
    Set_Hoek_Brown_mi();
}

// One user-input p-y curve: its head line (effective unit weight and number
// of points), then one line per point, deflection y first.
void Read_User_PY_Curve(int c, int k, double X_Curve_bph) {
    const std::string c_Depth = fn_Value(X_Curve_bph);
    S.rd_User_PY_p(k, 0) = X_Curve_bph;

    int Num_Points = 0;
    int i_Empty = fn_Read_List({&S.rd_Gamma_Eff(k), &Num_Points});
    if (S.IERR > 0) return;
    if (i_Empty > 0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::User_PY_Head_Value_Not_Given,
                        {fn_Int(i_Empty), fn_Int(c), c_Depth, fn_Line()});
        return;
    }
    if (Num_Points < i_Min_User_PY_Points || Num_Points > Max_User_PY_Points) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::User_PY_Count_Out_Of_Range,
                        {fn_Int(c), c_Depth, fn_Int(Num_Points), fn_Line(), fn_Int(Max_User_PY_Points),
                         fn_Int(Max_User_PY_Points)});
        return;
    }

    for (int j = 1; j <= Num_Points; ++j) {
        i_Empty = fn_Read_List({&S.rd_User_PY_y(k, j), &S.rd_User_PY_p(k, j)});
        if (S.IERR > 0) return;
        if (i_Empty > 0) {
            Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::User_PY_Point_Value_Not_Given,
                            {fn_Int(i_Empty), fn_Int(j), fn_Int(c), c_Depth, fn_Line()});
            return;
        }
        // The curve is interpolated between neighbouring points, which needs
        // deflections that increase from point to point.
        if (j > 1 && !(S.rd_User_PY_y(k, j) > S.rd_User_PY_y(k, j - 1))) {
            Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::User_PY_Y_Not_Increasing,
                            {fn_Int(c), c_Depth, fn_Int(j), fn_Value(S.rd_User_PY_y(k, j)), fn_Int(j - 1),
                             fn_Value(S.rd_User_PY_y(k, j - 1)), fn_Line()});
            return;
        }
        // The initial modulus of the curve is p/y of its second point.
        if (j == 2 && S.rd_User_PY_y(k, j) == 0.0) {
            Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::User_PY_Second_Y_Zero,
                            {fn_Int(c), c_Depth, fn_Line()});
            return;
        }
    }
    S.Num_User_PY_Points(k) = Num_Points;
}

namespace {

// The properties of layer c at its top (b_Bottom false) or at its bottom.
void Read_Layer_Properties(int c, bool b_Bottom) {
    const Soil_Model_Row& Row = *fn_Soil_Model_of_Layer(c);  // the layer line was accepted
    const int k = b_Bottom ? fn_Bottom_Point(c) : fn_Top_Point(c);
    const double X_End_bph = b_Bottom ? S.X_Layer_Bot_bph(c) : S.X_Layer_Top_bph(c);

    if (Row.b_User_Curves) {
        Read_User_PY_Curve(c, k, X_End_bph);
        return;
    }
    Read_Soil_Property_Line(Row.Properties, c, b_Bottom);
}

// The line of layer c, checked before its property lines are read.
void Read_Layer_Line(int c, bool b_Lowest) {
    Read_Layer_Line_Values(c);
    if (S.IERR > 0) return;
    Check_Top_Layer(c);
    if (S.IERR > 0) return;
    const Soil_Model_Row* Row = fn_Accepted_Soil_Model(c);
    if (Row == nullptr) return;
    Check_Layer_Depths(c, Row->b_User_Curves, b_Lowest);
}

}  // namespace

void Read_Soil_Layers() {
    Files.Message.Line("Reading soil layering data");

    const int Num_Layer_Lines = fn_Read_Soil_Layer_Count();
    if (S.IERR > 0) return;

    for (int c = 1; c <= Num_Layer_Lines; ++c) {
        Read_Layer_Line(c, c == Num_Layer_Lines);
        if (S.IERR > 0) return;
        Read_Layer_Properties(c, false);
        if (S.IERR > 0) return;
        Read_Layer_Properties(c, true);
        if (S.IERR > 0) return;
    }
    Store_Soil_Points(Num_Layer_Lines);
}

void Check_Lowest_Soil_Layer_Order() {
    const int N = S.i_Number_of_Layers;
    if (N < 1) return;
    const double X_Top_bph = N == 1 ? S.X_Layer_Top_bph(1) : S.X_Layer_Bot_bph(N - 1);
    const double X_Bot_bph = S.X_Layer_Bot_bph(N);
    if (X_Bot_bph >= X_Top_bph || X_Bot_bph < S.rd_Pile_Length) return;
    Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Lowest_Layer_Bottom_Above_Top,
                    {fn_Int(N), fn_Value(X_Top_bph), fn_Value(X_Bot_bph)});
}

void Make_Soil_Layers_Contiguous() {
    for (int c = 1; c <= S.i_Number_of_Layers; ++c) S.X_Layer_Top_bph(c + 1) = S.X_Layer_Bot_bph(c);
    S.X_Layer_Top_bph(1) = S.X_Ground_Surface_bph;
}
