// Reader of the soil profile. Each layer line (soil model code, top and bottom
// depth below the pile head) is followed by the property lines of the layer's
// p-y model: one for the top of the layer and one for its bottom, or a
// user-input p-y curve at each. Values are stored as read, in input units;
// the reader refuses what no p-y model could use: a code without a model,
// a value left empty, and user curves that would divide by zero.
#include "input/soil_layer_reader.h"

#include "base/messages/soil_reader_messages.h"
#include "input/value_reader.h"
#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/run_files.h"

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

// Positions of the rock type and the GSI on a massive-rock property line.
// The values of the layer's top hold for the whole layer: at the bottom they
// are read and replaced, so they may be left empty there.
constexpr std::array<int, 2> i_MassRock_Top_Only_Values = {3, 5};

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
int fn_Read_List(std::initializer_list<Value_Target> targets, std::span<const int> i_May_Be_Empty = {}) {
    for (const Value_Target& target : targets) {
        if (auto p = std::get_if<int*>(&target)) **p = i_Not_Given;
        if (auto p = std::get_if<double*>(&target)) **p = rd_Not_Given;
    }
    if (!Read_Values(targets)) return 0;
    int i_Position = 0;
    for (const Value_Target& target : targets) {
        ++i_Position;
        bool b_May_Be_Empty = false;
        for (int i : i_May_Be_Empty) b_May_Be_Empty = b_May_Be_Empty || i == i_Position;
        if (!b_May_Be_Empty && fn_Is_Not_Given(target)) return i_Position;
    }
    return 0;
}

std::string fn_Int(long long i) { return fn_Format_Integer(i, 0); }
std::string fn_Value(double x) { return fn_Format_Scientific(x, 12, 4, Files.Report.Decimal_Symbol()); }
std::string fn_Line() { return fn_Int(fn_Input_Line_Number()); }

int fn_Top_Point(int c) { return 2 * c - 1; }
int fn_Bottom_Point(int c) { return 2 * c; }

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

// The property line of layer c at soil point k (its top or its bottom), with
// the values of the layer's p-y model in the order of the file. rd_k is the
// layer's subgrade modulus (or initial rock modulus) at the same end.
int fn_Read_Property_Line(std::string_view c_Code, int k, double& rd_k, bool b_Bottom) {
    if (c_Code == "SoftClay") return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_Cu(k), &S.rd_Eps50(k)});
    if (c_Code == "SoftClyJ") {
        return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_Cu(k), &S.rd_Eps50(k), &S.rd_J(k)});
    }
    if (c_Code == "StfClyBW" || c_Code == "StfClyAK") {
        return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_Cu(k), &S.rd_Eps50(k), &rd_k});
    }
    if (c_Code == "StfClyAW") return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_Cu(k), &S.rd_Eps50(k)});
    if (c_Code == "Sand" || c_Code == "API Sand") return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_Phi(k), &rd_k});
    if (c_Code == "Liq Sand") return fn_Read_List({&S.rd_Gamma_Eff(k)});
    if (c_Code == "HyLiqSnd") {
        return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_SPT_N(k), &S.rd_Residual_Strength(k), &S.rd_Eps50(k)});
    }
    if (c_Code == "WeakRock") {
        return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_Cu(k), &rd_k, &S.rd_RQD(k), &S.rd_k_rm(k)});
    }
    if (c_Code == "Vuggy LS") return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_Cu(k)});
    if (c_Code == "Piedmont") {
        return fn_Read_List({&S.rd_Gamma_Eff(k), &S.i_Field_Test_Type(k), &S.rd_SPT_N(k), &S.rd_qc(k),
                             &S.rd_E_Dilatometer(k), &S.rd_E_Pressuremeter(k)});
    }
    if (c_Code == "Cem Silt") {
        return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_Cu(k), &S.rd_Phi(k), &S.rd_Eps50(k), &rd_k});
    }
    if (c_Code == "KS Loess") return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_qc(k)});
    if (c_Code == "Elast SG") return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_k_Elastic(k)});
    if (c_Code == "MassRock") {
        return fn_Read_List({&S.rd_Gamma_Eff(k), &S.rd_qu_Rock(k), &S.i_Rock_Type(k), &S.rd_Poisson(k),
                             &S.rd_GSI(k), &S.rd_Ei(k), &S.rd_Em(k)},
                            b_Bottom ? std::span<const int>(i_MassRock_Top_Only_Values) : std::span<const int>());
    }
    return 0;
}

// The properties of layer c at its top (b_Bottom false) or at its bottom.
void Read_Layer_Properties(int c, bool b_Bottom) {
    const std::string_view c_Code = fn_Soil_Model_Code(S.i_SoilLayer_py_Type(c));
    const int k = b_Bottom ? fn_Bottom_Point(c) : fn_Top_Point(c);
    const double X_End_bph = b_Bottom ? S.X_Layer_Bot_bph(c) : S.X_Layer_Top_bph(c);
    double& rd_k = b_Bottom ? S.rd_k_Bot(c) : S.rd_k_Top(c);

    if (c_Code == "User p-y") {
        Read_User_PY_Curve(c, k, X_End_bph);
        return;
    }
    const int i_Empty = fn_Read_Property_Line(c_Code, k, rd_k, b_Bottom);
    if (S.IERR > 0) return;
    if (i_Empty > 0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Property_Value_Not_Given,
                        {fn_Int(i_Empty), fn_Int(c), fn_Value(X_End_bph), fn_Line()});
        return;
    }
    if (c_Code == "MassRock" && b_Bottom) {
        S.i_Rock_Type(k) = S.i_Rock_Type(fn_Top_Point(c));
        S.rd_GSI(k) = S.rd_GSI(fn_Top_Point(c));
    }
}

// The line of layer c, checked before its property lines are read.
void Read_Layer_Line(int c) {
    const int i_Empty = fn_Read_List({&S.i_SoilLayer_py_Type(c), &S.X_Layer_Top_bph(c), &S.X_Layer_Bot_bph(c)});
    if (S.IERR > 0) return;
    if (i_Empty > 0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Layer_Line_Value_Not_Given,
                        {fn_Int(i_Empty), fn_Int(c), fn_Line()});
        return;
    }
    const double X_Top_bph = S.X_Layer_Top_bph(c);
    const double X_Bot_bph = S.X_Layer_Bot_bph(c);

    // A first layer wholly above the pile head would leave the pile head
    // without overburden for the layering correction of the layers below.
    if (c == 1 && X_Top_bph < 0.0 && X_Bot_bph <= 0.0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Top_Layer_Above_Pile_Head);
        return;
    }

    const int i_Code = S.i_SoilLayer_py_Type(c);
    const std::string_view c_Code = fn_Soil_Model_Code(i_Code);
    if (c_Code.empty()) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Unknown_Model_Code,
                        {fn_Int(c), fn_Line(), fn_Int(i_Code)});
        return;
    }
    if (c_Code == "Frz Soil" || c_Code == "Undefined") {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Model_Without_PY_Criterion,
                        {fn_Int(c), fn_Line(), fn_Int(i_Code), c_Code});
        return;
    }
    // The user curves at the top and the bottom are interpolated in depth.
    if (c_Code == "User p-y" && !(X_Bot_bph > X_Top_bph)) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::User_PY_Layer_Without_Thickness,
                        {fn_Int(c), fn_Line(), fn_Value(X_Top_bph), fn_Value(X_Bot_bph)});
        return;
    }

    // An inverted layer would give its properties a negative thickness to
    // be interpolated over.
    if (X_Bot_bph < X_Top_bph) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Layer_Bottom_Above_Top,
                        {fn_Int(c), fn_Line(), fn_Value(X_Top_bph), fn_Value(X_Bot_bph)});
        return;
    }
}

}  // namespace

void Read_Soil_Layers() {
    Files.Message.Line("Reading soil layering data");

    int Num_Layer_Lines = 0;
    const int i_Empty = fn_Read_List({&Num_Layer_Lines});
    if (S.IERR > 0) return;
    if (i_Empty > 0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Layer_Count_Not_Given, {fn_Line()});
        return;
    }
    if (Num_Layer_Lines < 1 || Num_Layer_Lines > Max_Layers) {
        Raise_Run_Error(Message_Route::Both_Report_First, Soil_Message::Layer_Count_Out_Of_Range,
                        {fn_Line(), fn_Int(Num_Layer_Lines), fn_Int(Max_Layers)});
        return;
    }

    for (int c = 1; c <= Num_Layer_Lines; ++c) {
        Read_Layer_Line(c);
        if (S.IERR > 0) return;
        Read_Layer_Properties(c, false);
        if (S.IERR > 0) return;
        Read_Layer_Properties(c, true);
        if (S.IERR > 0) return;

        const int k_Top = fn_Top_Point(c);
        const int k_Bot = fn_Bottom_Point(c);
        S.X_Soil_Point_bph(k_Top) = S.X_Layer_Top_bph(c);
        S.X_Unit_Weight_Point_bph(k_Top) = S.X_Layer_Top_bph(c);
        S.X_Soil_Point_bph(k_Bot) = S.X_Layer_Bot_bph(c);
        S.X_Unit_Weight_Point_bph(k_Bot) = S.X_Layer_Bot_bph(c);
    }

    S.Num_Soil_Points = 2 * Num_Layer_Lines;
    S.Num_Unit_Weight_Points = S.Num_Soil_Points;
    S.i_Number_of_Layers = Num_Layer_Lines;
    S.X_Ground_Surface_bph = S.X_Layer_Top_bph(1);
}
