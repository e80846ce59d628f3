// Echo of the soil profile: for every layer its p-y model with the model's
// literature source, the properties at the top and the bottom of the layer
// in input units, the notes on properties that the p-y model will default,
// and the depth limit of the liquefied-sand criteria (6 m below the ground
// surface). The block of a layer is chosen by its row of the soil model
// catalogue; massive-rock layers name their rock type and its constant mi.
#include "report/soil_echo.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/properties_echo_messages.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/warning_log.h"
#include "report/soil_summary.h"
#include "soil/py_massive_rock.h"
#include "soil/py_piedmont_residual.h"
#include "soil/soil_model_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr int Value_Column = 56;  // column of "= " on every property line
constexpr int Value_Width = 12;   // field of the value of a property line
constexpr int Rule_Width = 80;
constexpr int Title_Indent = 23;  // blanks before the section title

// Magnitude at or below which an input value counts as not given, so that
// the p-y model computes its default.
constexpr double rd_Not_Given_Limit = 1e-10;

// Depth limit of the liquefied-sand p-y criteria below the ground surface:
// 6 m, and in US runs 6 m expressed in feet.
constexpr double rd_Liquefied_Depth_Limit_SI = 6.0;                    // m
constexpr double rd_Liquefied_Depth_Limit_US = 6.0 / 0.3048;           // ft
constexpr int i_Warning_Liquefied_Depth = -354;

// The line that names rock type t (1..71) and its constant mi.
std::string fn_Rock_Type_Line(int i_Rock_Type) {
    const std::string c_mi = fn_Format_Integer(fn_Hoek_Brown_mi(i_Rock_Type), 0);
    const Rock_Type_Name* R = fn_Rock_Type_Name(i_Rock_Type);
    if (R == nullptr) {
        return "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " + c_mi;
    }
    return "   The rock type is (" + std::string(R->c_Group) + ") " + std::string(R->c_Rock) +
           ", Hoek-Brown Material Constant mi = " + c_mi;
}

// ---------------------------------------------------------------------------
// Property lines.

int fn_Top_Point(int c) { return 2 * c - 1; }
int fn_Bottom_Point(int c) { return 2 * c; }

void Tab_To_Column(int c) { Write_Blanks(c - Files.Report.Next_Column()); }

// The label from column 1, "= " at column 56, the value in 12 columns, then
// the unit text as given (with its leading blank), or nothing.
void Write_Property_Line(std::string_view c_Label, double x, std::string_view c_Unit_Text) {
    Files.Report.Put(c_Label);
    Tab_To_Column(Value_Column);
    Files.Report.Put("= ");
    Write_Real_Value(x, Value_Width);
    Files.Report.Line(c_Unit_Text);
}

// A unit label as the unit text of a property line: a blank and the label
// without its trailing blanks.
std::string fn_Unit(std::string_view c_Label) {
    while (!c_Label.empty() && c_Label.back() == ' ') c_Label.remove_suffix(1);
    return " " + std::string(c_Label);
}

// The two lines "<label> at top of layer" and "<label> at bottom of layer".
void Write_Top_Bottom(std::string_view c_Label, double rd_Top, double rd_Bot, std::string_view c_Unit_Text) {
    Write_Property_Line(std::string(c_Label) + " at top of layer", rd_Top, c_Unit_Text);
    Write_Property_Line(std::string(c_Label) + " at bottom of layer", rd_Bot, c_Unit_Text);
}

// The same for a column of Soil_Points, from the layer's two points.
void Write_Point_Pair(std::string_view c_Label, const Table<double, Max_Soil_Points>& rd_Column, int c,
                      std::string_view c_Unit_Text) {
    Write_Top_Bottom(c_Label, rd_Column(fn_Top_Point(c)), rd_Column(fn_Bottom_Point(c)), c_Unit_Text);
}

std::string_view fn_Blows_Unit() { return S.IUNITS == i_USCS ? " blows/ft" : " blows/0.3 m"; }

void Write_Cohesion(int c) { Write_Point_Pair("   Undrained cohesion", S.rd_Cu, c, fn_Unit(S.c_Unit_Pressure.View())); }
void Write_Epsilon_50(int c) { Write_Point_Pair("   Epsilon-50", S.rd_Eps50, c, ""); }
void Write_Friction_Angle(int c) { Write_Point_Pair("   Friction angle", S.rd_Phi, c, " deg."); }
void Write_Subgrade_k(int c) {
    Write_Top_Bottom("   Subgrade k", S.rd_k_Top(c), S.rd_k_Bot(c), fn_Unit(S.c_Unit_Subgrade.View()));
}

// Notes on the properties that the p-y model will compute.
void Write_Epsilon_50_Note(int c, bool b_Empty_Line_After) {
    if (std::fabs(S.rd_Eps50(fn_Top_Point(c))) > rd_Not_Given_Limit) return;
    Files.Report.Line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
    if (b_Empty_Line_After) Files.Report.End_Line();
}

void Write_Subgrade_k_Note(int c) {
    if (std::fabs(S.rd_k_Top(c)) > rd_Not_Given_Limit || std::fabs(S.rd_k_Bot(c)) > rd_Not_Given_Limit) return;
    Files.Report.Line("   NOTE: Default values for subgrade k will be computed for this layer.");
}

// ---------------------------------------------------------------------------
// Liquefied sands.

// True when the bottom of layer c lies deeper below the ground surface than
// the p-y criteria of liquefied sand were calibrated for. Only US and SI
// runs are tested.
bool fn_Below_Liquefied_Depth_Limit(int c) {
    const double z = S.X_Layer_Bot_bph(c) - S.X_Ground_Surface_bph;
    if (S.IUNITS == i_USCS) return z > rd_Liquefied_Depth_Limit_US;
    if (S.IUNITS == i_SI) return z > rd_Liquefied_Depth_Limit_SI;
    return false;
}

void Write_Liquefied_Sand_Warning(int c) {
    if (!fn_Below_Liquefied_Depth_Limit(c)) return;
    if (S.IUNITS == i_USCS) {
        Files.Report.Line("   Warning : The depth of this layer is deeper than the recommended depth limit ");
        Files.Report.Line("             for using the p-y criteria for liquefied sand.");
        Files.Report.End_Line();
        Files.Report.Line("   Please consult the Ketra Technical Manual for additional background ");
        Files.Report.Line("   information regarding limitations on the use of the liquefied sand criteria.");
        Files.Report.End_Line();
    } else {
        Files.Report.Line("   Warning : The depth of this layer is deeper than the recommended depth ");
        Files.Report.Line("             limit for using the p-y criteria for liquefied sand.");
        Files.Report.End_Line();
        Files.Report.Line("   Please consult the Ketra Technical Manual for additional background ");
        Files.Report.Line("   information regarding limitations on the use of the liquefied sand ");
        Files.Report.Line("   criteria.");
        Files.Report.End_Line();
    }
    Record_Warning(i_Warning_Liquefied_Depth);
}

// Hybrid liquefied sand (Franke and Rollins, 2013): the residual strength
// is shown when one was given, else the blow count from which it is
// correlated.
void Write_Hybrid_Sand_Lines(int c) {
    const int k_Top = fn_Top_Point(c);
    const int k_Bot = fn_Bottom_Point(c);
    if (S.rd_Residual_Strength(k_Top) == 0.0 && S.rd_Residual_Strength(k_Bot) == 0.0) {
        Write_Property_Line("   SPT (N1)60-cs at top of layer   ", S.rd_SPT_N(k_Top), fn_Blows_Unit());
        Write_Property_Line("   SPT (N1)60-cs at bottom of layer", S.rd_SPT_N(k_Bot), fn_Blows_Unit());
    } else {
        const std::string c_Unit = fn_Unit(S.c_Unit_Pressure.View());
        Write_Property_Line("   Residual Strength at top of layer   ", S.rd_Residual_Strength(k_Top), c_Unit);
        Write_Property_Line("   Residual Strength at bottom of layer", S.rd_Residual_Strength(k_Bot), c_Unit);
    }
    Write_Epsilon_50(c);
}

void Write_Hybrid_Sand_Notes(int c) {
    const int k_Top = fn_Top_Point(c);
    const int k_Bot = fn_Bottom_Point(c);
    if (fn_Below_Liquefied_Depth_Limit(c)) {
        Files.Report.Line("   Warning: The depth of this layer is deeper than the recommended depth ");
        Files.Report.Line("             limit for using the p-y criteria for liquefied sand.");
        Files.Report.End_Line();
        Files.Report.Line("   Please consult the Ketra Technical Manual for additional background ");
        Files.Report.Line("   information regarding limitations on the use of the hybrid liquefied ");
        Files.Report.Line("   sand model.");
        Files.Report.End_Line();
        Record_Warning(i_Warning_Liquefied_Depth);
    }
    if (S.rd_SPT_N(k_Top) <= 0.0 && S.rd_SPT_N(k_Bot) <= 0.0) {
        Files.Report.Line("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.");
        Files.Report.Line("          so values of residual strength and epsilon-50 will be computed ");
        Files.Report.Line("          from the correlations documented in the Ketra Technical Manual. ");
        Files.Report.End_Line();
    }
    if (S.rd_SPT_N(k_Top) > 0.0 && S.rd_SPT_N(k_Bot) > 0.0 && S.rd_Residual_Strength(k_Top) > 0.0 &&
        S.rd_Residual_Strength(k_Bot) > 0.0) {
        Files.Report.Line("   Note:  Non-zero values were input for both SPT blowcount and residual ");
        Files.Report.Line("          shear strength. In this case, the input values for residual shear ");
        Files.Report.Line("          will be used in lieu of the values of SPT blowcount in computation ");
        Files.Report.Line("          of the hybrid p-y curves for the liquefied sand. ");
        Files.Report.End_Line();
    }
    if (S.rd_Eps50(k_Top) > 0.0) {
        Files.Report.Line("   Note:  Non-zero values were input for epsilon-50. In this case, the input ");
        Files.Report.Line("          values of epsilon-50 will be used in lieu of SPT blowcount when ");
        Files.Report.Line("          computing the hybrid p-y curves for liquefied sand. ");
        Files.Report.End_Line();
    }
}

// ---------------------------------------------------------------------------
// Piedmont residual soil: the field test of the layer's top point names the
// property that is shown.
void Write_Piedmont_Lines(int c) {
    const int k_Top = fn_Top_Point(c);
    const int k_Bot = fn_Bottom_Point(c);
    const std::string c_Stress = fn_Unit(S.c_Unit_Stress.View());
    switch (S.i_Field_Test_Type(k_Top)) {
        case 1:
            Files.Report.Line("   The type of field test is the Standard Penetration Test (SPT)");
            Write_Property_Line("   SPT N60 at top of layer             ", S.rd_SPT_N(k_Top), fn_Blows_Unit());
            Write_Property_Line("   SPT N60 at bottom of layer          ", S.rd_SPT_N(k_Bot), fn_Blows_Unit());
            break;
        case 2:
            Files.Report.Line("   The type of field test is the Cone Penetration Test (CPT)");
            Write_Property_Line("   Cone tip resistance at top of layer     ", S.rd_qc(k_Top), c_Stress);
            Write_Property_Line("   Cone tip resistance at bottom of layer  ", S.rd_qc(k_Bot), c_Stress);
            break;
        case 3:
            Files.Report.Line("   The type of field test is the Dilatometer Test (DMT)");
            Write_Property_Line("   Dilatometer modulus at top of layer     ", S.rd_E_Dilatometer(k_Top), c_Stress);
            Write_Property_Line("   Dilatometer modulus at bottom of layer  ", S.rd_E_Dilatometer(k_Bot), c_Stress);
            break;
        case 4:
            Files.Report.Line("   The type of field test is the Pressuremeter Test (PMT)");
            Write_Property_Line("   Pressuremeter modulus at top of layer   ", S.rd_E_Pressuremeter(k_Top), c_Stress);
            Write_Property_Line("   Pressuremeter modulus at bottom of layer", S.rd_E_Pressuremeter(k_Bot), c_Stress);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------------------
// User-specified p-y curves at the top and the bottom of layer c.
void Write_User_PY_Table(int k) {
    Files.Report.Line("Point                y                     p     ");
    if (S.IUNITS == i_USCS) Files.Report.Line(" No.              inches                lb/inch  ");
    if (S.IUNITS == i_SI) Files.Report.Line(" No.              meters                  kN/m   ");
    Files.Report.Line("-----          ------------          ------------");
    const int Num_Rows = std::clamp(S.Num_User_PY_Points(k), 0, Max_User_PY_Points);
    for (int j = 1; j <= Num_Rows; ++j) {
        int w = 3;
        Write_Integer_Value(j, w);
        Write_Blanks(12);
        Write_Real_Value(S.rd_User_PY_y(k, j), Value_Width);
        Write_Blanks(10);
        Write_Real_Value(S.rd_User_PY_p(k, j), Value_Width);
        Write_Line_End();
    }
}

void Write_User_PY_Curves(int c) {
    const std::string c_Layer = fn_Format_Integer(c, 0);
    const std::string c_Unit_Depth = S.c_Unit_Depth.Padded();
    const int k_Top = fn_Top_Point(c);
    const int k_Bot = fn_Bottom_Point(c);

    Files.Report.Empty_Lines(2);
    Files.Report.Line("User-specified p-y curve at top of layer " + c_Layer + " at depth = " +
                      fn_Format_Buffered(S.rd_User_PY_p(k_Top, 0), 15, 4) + " " + c_Unit_Depth);
    Files.Report.End_Line();
    Write_User_PY_Table(k_Top);

    Files.Report.End_Line();
    Files.Report.Line("User-specified p-y curve at bottom of layer " + c_Layer + " at depth = " +
                      fn_Format_Fixed(S.rd_User_PY_p(k_Bot, 0), 0, 4, Files.Report.Decimal_Symbol()) + " " +
                      c_Unit_Depth);
    Files.Report.End_Line();
    Write_User_PY_Table(k_Bot);
    Files.Report.End_Line();
}

// ---------------------------------------------------------------------------
// Massive rock (Liang et al., 2009): strength, Poisson's ratio, the two ways
// to the rock mass modulus, and the rock type that gives mi (set by the
// reader). False after an input error (rock type outside the table).
bool fn_Write_Massive_Rock_Lines(int c) {
    const int k_Top = fn_Top_Point(c);
    const int k_Bot = fn_Bottom_Point(c);
    const std::string c_Stress = fn_Unit(S.c_Unit_Stress.View());
    Write_Point_Pair("   Uniaxial compressive strength", S.rd_qu_Rock, c, c_Stress);
    Write_Point_Pair("   Poisson's ratio", S.rd_Poisson, c, "");
    Write_Property_Line("   Option 1: Intact rock modulus at top of layer", S.rd_Ei(k_Top), c_Stress);
    Write_Property_Line("             Intact rock modulus at bottom of layer", S.rd_Ei(k_Bot), c_Stress);
    Write_Property_Line("   Option 1: Geologic Strength Index for layer ", S.rd_GSI(k_Top), "");
    Write_Property_Line("   Option 2: Rock mass modulus at top of layer", S.rd_Em(k_Top), c_Stress);
    Write_Property_Line("             Rock mass modulus at bottom of layer", S.rd_Em(k_Bot), c_Stress);
    if (S.rd_Em(k_Top) > 0.0) {
        Files.Report.Line("   Option 2 will use the input value of rock mass modulus to compute the p-y curve ");
    } else {
        Files.Report.Line("   Option 1 will be used to compute values of rock mass modulus for the p-y curve ");
    }
    Files.Report.Line("            in massive rock.");

    // mi comes only from the table: a type outside it has no constant.
    const int i_Rock_Type = S.i_Rock_Type(k_Top);
    if (fn_Hoek_Brown_mi(i_Rock_Type) == 0) {
        Raise_Run_Error(Message_Route::Both_Report_First, Properties_Echo_Message::Rock_Type_Unknown,
                        {fn_Format_Integer(c, 0), fn_Format_Buffered(S.X_Layer_Top_bph(c), 15, 3),
                         S.c_Unit_Depth.Trimmed(), fn_Format_Integer(i_Rock_Type, 0)});
        return false;
    }
    Files.Report.Line(fn_Rock_Type_Line(i_Rock_Type));
    return true;
}

// ---------------------------------------------------------------------------
// Blocks by the echo block of the layer's catalogue row.

// The model's own property lines after the four common lines.
void Write_Model_Lines(Echo_Block i_Block, int c) {
    const std::string c_Stress = fn_Unit(S.c_Unit_Stress.View());
    switch (i_Block) {
        case Echo_Block::Soft_Clay:
        case Echo_Block::Stiff_Clay_No_Free_Water:
            Write_Cohesion(c);
            Write_Epsilon_50(c);
            break;
        case Echo_Block::Soft_Clay_J:
            Write_Cohesion(c);
            Write_Epsilon_50(c);
            Write_Point_Pair("   p-y J factor", S.rd_J, c, "");
            break;
        case Echo_Block::Stiff_Clay_Free_Water:
        case Echo_Block::Stiff_Clay_k:
            Write_Cohesion(c);
            Write_Epsilon_50(c);
            Write_Subgrade_k(c);
            break;
        case Echo_Block::Sand:
        case Echo_Block::API_Sand:
            Write_Friction_Angle(c);
            Write_Subgrade_k(c);
            break;
        case Echo_Block::Hybrid_Liquefied_Sand: Write_Hybrid_Sand_Lines(c); break;
        case Echo_Block::Weak_Rock:
            Write_Point_Pair("   Uniaxial compressive strength", S.rd_Cu, c, c_Stress);
            Write_Top_Bottom("   Initial modulus of rock", S.rd_k_Top(c), S.rd_k_Bot(c), c_Stress);
            Write_Point_Pair("   RQD of rock", S.rd_RQD, c, " %");
            Write_Point_Pair("   k rm of rock", S.rd_k_rm, c, "");
            break;
        case Echo_Block::Vuggy_Limestone: Write_Point_Pair("   Uniaxial compressive strength", S.rd_Cu, c, c_Stress); break;
        case Echo_Block::Cemented_Silt:
            Write_Cohesion(c);
            Write_Friction_Angle(c);
            Write_Epsilon_50(c);
            Write_Subgrade_k(c);
            break;
        case Echo_Block::Loess: Write_Point_Pair("   Cone tip resistance", S.rd_qc, c, c_Stress); break;
        case Echo_Block::Piedmont: Write_Piedmont_Lines(c); break;
        case Echo_Block::Elastic_Subgrade:
            Write_Point_Pair("   Elastic subgrade", S.rd_k_Elastic, c, fn_Unit(S.c_Unit_Subgrade.View()));
            break;
        default: break;
    }
}

// The notes and warnings that follow the empty line after the property lines.
void Write_Model_Notes(Echo_Block i_Block, int c) {
    switch (i_Block) {
        case Echo_Block::Soft_Clay:
        case Echo_Block::Soft_Clay_J: Write_Epsilon_50_Note(c, true); break;
        case Echo_Block::Stiff_Clay_Free_Water:
            Write_Epsilon_50_Note(c, true);
            Write_Subgrade_k_Note(c);
            break;
        case Echo_Block::Stiff_Clay_No_Free_Water: Write_Epsilon_50_Note(c, false); break;
        case Echo_Block::Stiff_Clay_k:
        case Echo_Block::Cemented_Silt:
            Write_Epsilon_50_Note(c, false);
            Write_Subgrade_k_Note(c);
            break;
        case Echo_Block::Sand:
        case Echo_Block::API_Sand: Write_Subgrade_k_Note(c); break;
        case Echo_Block::Liquefied_Sand: Write_Liquefied_Sand_Warning(c); break;
        case Echo_Block::Hybrid_Liquefied_Sand: Write_Hybrid_Sand_Notes(c); break;
        case Echo_Block::User_PY: Write_User_PY_Curves(c); break;
        default: break;
    }
}

// Values of layer c that no p-y curve of its block can use: an input error
// after the block, and false.
bool fn_Layer_Values_Usable(Echo_Block i_Block, int c) {
    const int k_Top = fn_Top_Point(c);
    const int k_Bot = fn_Bottom_Point(c);
    const std::string c_Layer = fn_Format_Integer(c, 0);
    switch (i_Block) {
        case Echo_Block::API_Sand:
            // The curve divides by its ultimate resistance, which vanishes
            // with the friction angle.
            if (S.rd_Phi(k_Top) > 0.0 && S.rd_Phi(k_Bot) > 0.0) return true;
            Raise_Run_Error(Message_Route::Both, Properties_Echo_Message::API_Sand_Zero_Friction, {c_Layer});
            return false;
        case Echo_Block::Hybrid_Liquefied_Sand: {
            // Zero at both ends asks for the strength from the blow count.
            const double Sr_Top = S.rd_Residual_Strength(k_Top);
            const double Sr_Bot = S.rd_Residual_Strength(k_Bot);
            if ((Sr_Top > 0.0) == (Sr_Bot > 0.0)) return true;
            const std::string c_Unit(S.c_Unit_Pressure.Trimmed());
            Raise_Run_Error(Message_Route::Both_Report_First, Properties_Echo_Message::Residual_Strength_At_One_End,
                            {c_Layer, fn_Format_Fixed(Sr_Top, 0, 3), c_Unit, fn_Format_Fixed(Sr_Bot, 0, 3), c_Unit});
            return false;
        }
        case Echo_Block::Piedmont: {
            const int i_Test_Type = S.i_Field_Test_Type(k_Top);
            if (fn_Is_Field_Test_Piedmont(i_Test_Type)) return true;
            Raise_Run_Error(Message_Route::Both_Report_First, Properties_Echo_Message::Field_Test_Type_Unknown,
                            {c_Layer, fn_Format_Buffered(S.X_Layer_Top_bph(c), 15, 3), S.c_Unit_Depth.Trimmed(),
                             fn_Format_Integer(i_Test_Type, 0)});
            return false;
        }
        default: return true;
    }
}

// The block of layer c; false after an input error.
bool fn_Write_Layer_Block(int c) {
    const Soil_Model_Row* R = fn_Soil_Model_of_Layer(c);
    if (R == nullptr || R->i_Echo_Block == Echo_Block::None) return true;  // a code without a p-y model shows no block

    Files.Report.Line("Layer " + fn_Format_Integer(c, 0) + std::string(R->c_Echo_Title));
    Files.Report.End_Line();
    const std::string c_Depth = fn_Unit(S.c_Unit_Depth.View());
    const std::string c_Weight = fn_Unit(S.c_Unit_Weight.View());
    Write_Property_Line("   Distance from top of pile to top of layer", S.X_Layer_Top_bph(c), c_Depth);
    Write_Property_Line("   Distance from top of pile to bottom of layer", S.X_Layer_Bot_bph(c), c_Depth);
    Write_Property_Line("   Effective unit weight at top of layer", S.rd_Gamma_Eff(fn_Top_Point(c)), c_Weight);
    Write_Property_Line("   Effective unit weight at bottom of layer", S.rd_Gamma_Eff(fn_Bottom_Point(c)), c_Weight);

    if (R->i_Echo_Block == Echo_Block::Massive_Rock) {
        // The option text and the rock type come before the empty line here.
        if (!fn_Write_Massive_Rock_Lines(c)) return false;
        Files.Report.Empty_Lines(2);
        return true;
    }
    Write_Model_Lines(R->i_Echo_Block, c);
    Files.Report.End_Line();
    Write_Model_Notes(R->i_Echo_Block, c);
    Files.Report.End_Line();
    return fn_Layer_Values_Usable(R->i_Echo_Block, c);
}

}  // namespace

void Write_Soil_Layering_Echo() {
    if (Files.Report.Line_Is_Open()) Files.Report.End_Line();
    const std::string c_Rule(Rule_Width, '-');
    Files.Report.Line(c_Rule);
    Files.Report.Line(std::string(Title_Indent, ' ') + "Soil and Rock Layering Information");
    Files.Report.Line(c_Rule);
    Files.Report.End_Line();

    const int N = S.i_Number_of_Layers;
    Files.Report.Line("The soil profile is modelled using " + fn_Format_Integer(N, 0) + " layers");
    Files.Report.End_Line();

    // The layer table holds Max_Layers layers; the reader accepts no more.
    const int Num_Blocks = std::min(N, Max_Layers);
    for (int c = 1; c <= Num_Blocks; ++c) {
        if (!fn_Write_Layer_Block(c)) return;
    }

    // Without a layer there is no lowest layer to compare with the pile tip
    // (the echo's checks reject such a profile).
    if (Num_Blocks >= 1) {
        const double d = S.X_Layer_Bot_bph(Num_Blocks) - S.rd_Pile_Length;
        Files.Report.Line(" (Depth of the lowest soil layer extends " + fn_Format_Buffered(d, 15, 3) + " " +
                          S.c_Unit_Depth.Padded() + " below the pile tip)");
        Files.Report.End_Line();
    }

    Check_Soil_Unit_Weights();
    Write_Soil_Properties_Summary();
}
