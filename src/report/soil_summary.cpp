// The end of the soil layering section. A plausibility check of the
// effective unit weights, and the table of input soil properties with two
// rows per layer (its top and its bottom) and only the property columns
// that the profile's soil models use. Values are shown in input units.
#include "report/soil_summary.h"

#include "base/messages/properties_echo_messages.h"
#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

// Plausible effective unit weights; values at a limit are suspect too.
constexpr double rd_Min_Unit_Weight_US = 20.0;   // pcf
constexpr double rd_Max_Unit_Weight_US = 140.0;  // pcf
constexpr double rd_Min_Unit_Weight_SI = 3.15;   // kN/m3
constexpr double rd_Max_Unit_Weight_SI = 22.0;   // kN/m3
constexpr int i_Generic_Units = 3;

// ---------------------------------------------------------------------------
// Soil model names by soil type 1..18 (the numbering of the model codes):
// each text with the blanks that centre it in its field.
constexpr int Name_Line_Width = 19;
constexpr int Long_Name_Width = 34;

struct Placed_Text {
    int i_Blanks;  // leading blanks
    std::string_view c_Text;
};

struct Soil_Name_Row {
    Placed_Text Line1;
    Placed_Text Line2;
    Placed_Text Long_Name;
};

constexpr int Num_Named_Soil_Types = 18;
constexpr std::array<Soil_Name_Row, Num_Named_Soil_Types> Soil_Name_Table = {{
    {{7, "Soft"}, {7, "Clay"}, {12, "Soft Clay"}},
    {{4, "Stiff Clay"}, {2, "with Free Water"}, {4, "Stiff Clay with Free Water"}},
    {{4, "Stiff Clay"}, {2, "w/o Free Water"}, {4, "Stiff Clay w/o Free Water"}},
    {{2, "Stiff Clay w/o"}, {0, "Free Water, using k"}, {0, "Stiff Clay w/o Free Water, using k"}},
    {{7, "Sand"}, {2, "(Reese, et al.)"}, {7, "Sand (Reese, et al.)"}},
    {{7, "API"}, {7, "Sand"}, {13, "API Sand"}},
    {{5, "Liquefied"}, {7, "Sand"}, {10, "Liquefied Sand"}},
    {{7, "Weak"}, {7, "Rock"}, {12, "Weak Rock"}},
    {{7, "Vuggy"}, {5, "Limestone"}, {9, "Vuggy Limestone"}},
    {{5, "Piedmont"}, {5, "Residual"}, {8, "Piedmont Residual"}},
    {{5, "Cemented"}, {7, "Silt"}, {10, "Cemented Silt"}},
    {{7, "Loess"}, {0, ""}, {14, "Loess"}},
    {{6, "Elastic"}, {6, "Subgrade"}, {9, "Elastic Subgrade"}},
    {{5, "User Input"}, {5, "p-y Curves"}, {6, "User Input p-y Curves"}},
    {{5, "Soft Clay"}, {0, "with User-defined J"}, {2, "Soft Clay with User-defined J"}},
    {{6, "Massive"}, {7, "Rock"}, {11, "Massive Rock"}},
    {{1, "Hybrid Liquefied"}, {7, "Sand"}, {6, "Hybrid Liquefied Sand"}},
    {{6, "Frozen"}, {7, "Soil"}, {11, "Frozen Soil"}},
}};

// The text placed in a field of w columns (cut when it would overflow).
std::string fn_Field(const Placed_Text& T, int w) {
    std::string c_Field(static_cast<std::size_t>(T.i_Blanks), ' ');
    c_Field += T.c_Text;
    c_Field.resize(static_cast<std::size_t>(w), ' ');
    return c_Field;
}

const Soil_Name_Row* fn_Soil_Name_Row(int i_Type) {
    if (i_Type < 1 || i_Type > Num_Named_Soil_Types) return nullptr;
    return &Soil_Name_Table[static_cast<std::size_t>(i_Type - 1)];
}

// ---------------------------------------------------------------------------
// Optional columns of the summary table, in print order.
enum Summary_Column : int {
    Col_Cohesion = 1,
    Col_Friction = 2,
    Col_Uniaxial = 3,
    Col_RQD = 4,
    Col_E50_Or_krm = 5,
    Col_J = 6,
    Col_kpy = 7,
    Col_Rock_Mass_Modulus = 8,
    Col_GSI = 9,
    Col_Test_Type = 10,
    Col_Test_Property = 11,
    Col_Elastic_Subgrade = 12,
    Col_Intact_Modulus = 13,
    Col_HB_mi = 14,
    Col_Poisson = 15,
};
constexpr int Num_Summary_Columns = 15;

struct Summary_Column_Row {
    std::array<std::string_view, 4> c_Heading;  // row 1, row 2, row 3 US, row 3 SI
    std::array<std::string_view, 7> c_Codes;    // soil model codes that switch the column on
};

constexpr std::string_view c_Blank10 = "          ";

constexpr std::array<Summary_Column_Row, Num_Summary_Columns> Summary_Columns = {{
    {{" Undrained", " Cohesion ", "    psf   ", "    kPa   "},
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"}},
    {{" Angle of ", " Friction ", "    deg.  ", "   deg.   "}, {"Sand", "API Sand", "Cem Silt"}},
    {{" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "}, {"Vuggy LS", "WeakRock", "MassRock"}},
    {{c_Blank10, "   RQD %  ", c_Blank10, c_Blank10}, {"WeakRock"}},
    {{"    E50   ", "    or    ", "    krm   ", "    krm   "},
     {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"}},
    {{c_Blank10, "     J    ", "  Factor  ", "  Factor  "}, {"SoftClyJ"}},
    {{c_Blank10, "    kpy   ", "    pci   ", "   kN/m3  "}, {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"}},
    {{" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "}, {"WeakRock", "MassRock"}},
    {{" Geologic ", " Strength ", "   Index  ", "   Index  "}, {"MassRock"}},
    {{"  In-situ ", "   Test   ", "   Type   ", "   Type   "}, {"Piedmont", "KS Loess", "HyLiqSnd"}},
    {{"  In-situ ", "   Test   ", " Property ", " Property "}, {"Piedmont", "KS Loess", "HyLiqSnd"}},
    {{"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"}, {"Elast SG"}},
    {{" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "}, {"MassRock"}},
    {{"Hoek-Brown", " Material ", " Index, mi", " Index, mi"}, {"MassRock"}},
    {{c_Blank10, " Poisson's", "   Ratio  ", "   Ratio  "}, {"MassRock"}},
}};

constexpr int Cell_Width = 10;
constexpr int Cell_Gap = 3;
constexpr std::string_view c_No_Value = "    --    ";
constexpr std::string_view c_Default = "  default ";

bool fn_Column_Lists_Code(int i_Column, std::string_view c_Code) {
    if (c_Code.empty()) return false;
    const auto& c_Codes = Summary_Columns[static_cast<std::size_t>(i_Column - 1)].c_Codes;
    return std::find(c_Codes.begin(), c_Codes.end(), c_Code) != c_Codes.end();
}

using Column_Switches = std::array<bool, Num_Summary_Columns + 1>;  // entry 0 unused

Column_Switches fn_Column_Switches(int N) {
    Column_Switches b_On{};
    for (int c = 1; c <= N; ++c) {
        const std::string_view c_Code = fn_Soil_Model_Code(S.i_SoilLayer_py_Type(c));
        for (int i = 1; i <= Num_Summary_Columns; ++i) {
            if (fn_Column_Lists_Code(i, c_Code)) b_On[static_cast<std::size_t>(i)] = true;
        }
    }
    return b_On;
}

bool fn_On(const Column_Switches& b_On, int i) { return b_On[static_cast<std::size_t>(i)]; }

void Write_Headings(const Column_Switches& b_On) {
    const bool b_US = S.IUNITS == i_USCS;
    const std::string c_Rule(80, '-');
    Files.Report.Empty_Lines(2);
    Files.Report.Line(c_Rule);
    Files.Report.Line(std::string(24, ' ') + "Summary of Input Soil Properties");
    Files.Report.Line(c_Rule);
    Files.Report.End_Line();

    const std::array<std::string_view, 4> c_Lead_Ins = {
        "Layer         Soil Type          Layer      Effective   ",
        "Layer           Name             Depth       Unit Wt.   ",
        b_US ? " Num.     (p-y Curve Type)        ft           pcf      "
             : " Num.     (p-y Curve Type)         m          kN/m3     ",
        "-----   -------------------   ----------   ----------   "};
    for (int i_Row = 0; i_Row < 4; ++i_Row) {
        Files.Report.Put(c_Lead_Ins[static_cast<std::size_t>(i_Row)]);
        for (int i = 1; i <= Num_Summary_Columns; ++i) {
            if (!fn_On(b_On, i)) continue;
            const Summary_Column_Row& C = Summary_Columns[static_cast<std::size_t>(i - 1)];
            std::string_view c_Cell = "----------";
            if (i_Row < 2) c_Cell = C.c_Heading[static_cast<std::size_t>(i_Row)];
            if (i_Row == 2) c_Cell = b_US ? C.c_Heading[2] : C.c_Heading[3];
            Write_Text10(c_Cell);
            Write_Blanks(Cell_Gap);
        }
        Write_Line_End();
    }
}

// One cell: a value in 10 columns or a 10-character text, then the gap.
void Write_Value_Cell(double x) {
    Write_Real_Value(x, Cell_Width);
    Write_Blanks(Cell_Gap);
}
void Write_Text_Cell(std::string_view c_Text) {
    Write_Text10(c_Text);
    Write_Blanks(Cell_Gap);
}
// A value, or "default" when exactly 0 (the p-y model computes it).
void Write_Value_Or_Default_Cell(double x) {
    if (x == 0.0) {
        Write_Text_Cell(c_Default);
    } else {
        Write_Value_Cell(x);
    }
}

// The cells of the switched-on columns for layer c at soil point k (its
// top when b_Top, else its bottom).
void Write_Property_Cells(const Column_Switches& b_On, int c, int k, bool b_Top) {
    const std::string_view c_Code = fn_Soil_Model_Code(S.i_SoilLayer_py_Type(c));
    const int k_Layer_Top = 2 * c - 1;
    const double rd_k_Layer = b_Top ? S.rd_k_Top(c) : S.rd_k_Bot(c);
    auto is = [&c_Code](std::string_view c) { return c_Code == c; };

    if (fn_On(b_On, Col_Cohesion)) {
        fn_Column_Lists_Code(Col_Cohesion, c_Code) ? Write_Value_Cell(S.rd_Cu(k)) : Write_Text_Cell(c_No_Value);
    }
    if (fn_On(b_On, Col_Friction)) {
        fn_Column_Lists_Code(Col_Friction, c_Code) ? Write_Value_Cell(S.rd_Phi(k)) : Write_Text_Cell(c_No_Value);
    }
    if (fn_On(b_On, Col_Uniaxial)) {
        if (is("MassRock")) {
            Write_Value_Cell(S.rd_qu_Rock(k));
        } else if (is("Vuggy LS") || is("WeakRock")) {
            Write_Value_Cell(S.rd_Cu(k));
        } else {
            Write_Text_Cell(c_No_Value);
        }
    }
    if (fn_On(b_On, Col_RQD)) is("WeakRock") ? Write_Value_Cell(S.rd_RQD(k)) : Write_Text_Cell(c_No_Value);
    if (fn_On(b_On, Col_E50_Or_krm)) {
        if (is("WeakRock")) {
            Write_Value_Cell(S.rd_k_rm(k));
        } else if (fn_Column_Lists_Code(Col_E50_Or_krm, c_Code)) {
            Write_Value_Or_Default_Cell(S.rd_Eps50(k));
        } else {
            Write_Text_Cell(c_No_Value);
        }
    }
    if (fn_On(b_On, Col_J)) is("SoftClyJ") ? Write_Value_Cell(S.rd_J(k)) : Write_Text_Cell(c_No_Value);
    if (fn_On(b_On, Col_kpy)) {
        fn_Column_Lists_Code(Col_kpy, c_Code) ? Write_Value_Or_Default_Cell(rd_k_Layer) : Write_Text_Cell(c_No_Value);
    }
    if (fn_On(b_On, Col_Rock_Mass_Modulus)) {
        if (is("WeakRock")) {
            Write_Value_Or_Default_Cell(rd_k_Layer);
        } else if (is("MassRock")) {
            // The modulus of the layer's top holds for the layer; the bottom
            // row only completes the "Internally Computed" mark.
            const double rd_Em_Top = S.rd_Em(k_Layer_Top);
            if (b_Top) {
                rd_Em_Top > 0.0 ? Write_Value_Cell(rd_Em_Top) : Write_Text_Cell("Internally");
            } else {
                Write_Text_Cell(rd_Em_Top > 0.0 ? c_Blank10 : " Computed ");
            }
        } else {
            Write_Text_Cell(c_No_Value);
        }
    }
    if (fn_On(b_On, Col_GSI)) is("MassRock") ? Write_Value_Cell(S.rd_GSI(k)) : Write_Text_Cell(c_No_Value);
    if (fn_On(b_On, Col_Test_Type)) {
        // The test type and its property form one 26-character pair.
        auto Write_Test = [](std::string_view c_Test, double x) {
            Files.Report.Put(c_Test);
            Write_Value_Cell(x);
        };
        if (is("Piedmont")) {
            switch (S.i_Field_Test_Type(k)) {
                case 1: Write_Test("    SPT      ", S.rd_SPT_N(k)); break;
                case 2: Write_Test("    CPT      ", S.rd_qc(k)); break;
                case 3: Write_Test("    DMT      ", S.rd_E_Dilatometer(k)); break;
                case 4: Write_Test("    PMT      ", S.rd_E_Pressuremeter(k)); break;
                default: Write_Blanks(Cell_Gap); break;
            }
        } else if (is("KS Loess")) {
            Write_Test("    CPT      ", S.rd_qc(k));
        } else if (is("HyLiqSnd")) {
            Write_Test(" (N1)60-cs   ", S.rd_SPT_N(k));
        } else {
            Write_Text_Cell(c_No_Value);
            Write_Text_Cell(c_No_Value);
        }
    }
    if (fn_On(b_On, Col_Elastic_Subgrade)) {
        is("Elast SG") ? Write_Value_Cell(S.rd_k_Elastic(k)) : Write_Text_Cell(c_No_Value);
    }
    if (fn_On(b_On, Col_Intact_Modulus)) {
        Write_Value_Cell(S.rd_Ei(k));
        Write_Value_Cell(S.rd_HB_mi(k));
        Write_Real_Value(S.rd_Poisson(k), Cell_Width);
    }
}

}  // namespace

void Write_Soil_Type_Line1(int i_Type) {
    const Soil_Name_Row* R = fn_Soil_Name_Row(i_Type);
    Files.Report.Put(R == nullptr ? std::string(Name_Line_Width, ' ') : fn_Field(R->Line1, Name_Line_Width));
}

void Write_Soil_Type_Line2(int i_Type) {
    const Soil_Name_Row* R = fn_Soil_Name_Row(i_Type);
    Files.Report.Put(R == nullptr ? std::string(Name_Line_Width, ' ') : fn_Field(R->Line2, Name_Line_Width));
}

void Write_Soil_Model_Long_Name(int i_Type) {
    const Soil_Name_Row* R = fn_Soil_Name_Row(i_Type);
    Files.Report.Put(R == nullptr ? std::string(Long_Name_Width, ' ') : fn_Field(R->Long_Name, Long_Name_Width));
}

void Check_Soil_Unit_Weights() {
    using namespace Properties_Echo_Message;
    if (S.IUNITS == i_Generic_Units) {
        Write_Message(Message_Route::Both, Unit_Weight_Generic_Units);
        return;
    }
    if (S.IUNITS != i_USCS && S.IUNITS != i_SI) return;
    // Only the points of accepted layers hold unit weights.
    const int Num_Points = std::min(S.Num_Unit_Weight_Points, Max_Soil_Points);
    if (Num_Points < 1) return;
    double gmin = S.rd_Gamma_Eff(1);
    double gmax = S.rd_Gamma_Eff(1);
    for (int k = 2; k <= Num_Points; ++k) {
        gmin = std::min(gmin, S.rd_Gamma_Eff(k));
        gmax = std::max(gmax, S.rd_Gamma_Eff(k));
    }

    const bool b_US = S.IUNITS == i_USCS;
    const double rd_Low = b_US ? rd_Min_Unit_Weight_US : rd_Min_Unit_Weight_SI;
    const double rd_High = b_US ? rd_Max_Unit_Weight_US : rd_Max_Unit_Weight_SI;
    const bool b_Low = gmin <= rd_Low;
    const bool b_High = gmax >= rd_High;
    if (!b_Low && !b_High) return;
    const char c_Decimal = Files.Report.Decimal_Symbol();
    Write_Message(Message_Route::Message, Unit_Weight_Warning_Message);
    Write_Message(Message_Route::Report, Unit_Weight_Warning_Report);
    if (b_Low) Write_Message(Message_Route::Report, Unit_Weight_Minimum, {fn_Format_Fixed(gmin, 0, 2, c_Decimal)});
    if (b_High) Write_Message(Message_Route::Report, Unit_Weight_Maximum, {fn_Format_Fixed(gmax, 0, 2, c_Decimal)});
    if (b_US) Write_Message(Message_Route::Report, Unit_Weight_Warning_Close);
}

void Write_Soil_Properties_Summary() {
    if (S.b_NarrowReport) {
        Files.Report.End_Line();
        return;
    }
    const int N = std::min(S.i_Number_of_Layers, Max_Layers);
    const Column_Switches b_On = fn_Column_Switches(N);
    if (S.IUNITS == i_USCS || S.IUNITS == i_SI) Write_Headings(b_On);

    for (int c = 1; c <= N; ++c) {
        const int i_Type = S.i_SoilLayer_py_Type(c);
        int w = 3;
        Write_Integer_Value(c, w);
        Write_Blanks(5);
        Write_Soil_Type_Line1(i_Type);
        Write_Blanks(Cell_Gap);
        Write_Value_Cell(S.X_Layer_Top_bph(c));
        Write_Value_Cell(S.rd_Gamma_Eff(2 * c - 1));
        Write_Property_Cells(b_On, c, 2 * c - 1, true);
        Write_Line_End();

        Write_Blanks(8);
        Write_Soil_Type_Line2(i_Type);
        Write_Blanks(Cell_Gap);
        Write_Value_Cell(S.X_Layer_Bot_bph(c));
        Write_Value_Cell(S.rd_Gamma_Eff(2 * c));
        Write_Property_Cells(b_On, c, 2 * c, false);
        Write_Line_End();
    }
    Files.Report.End_Line();
}
