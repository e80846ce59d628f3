// The end of the soil layering section. A plausibility check of the
// effective unit weights, and the table of input soil properties with two
// rows per layer (its top and its bottom) and only the property columns
// that the profile's soil models fill, each model's name and cells taken
// from its row of the soil model catalogue. Values are shown in input units.
#include "report/soil_summary.h"

#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/properties_echo_messages.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "soil/soil_model_catalogue.h"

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
// Soil model names, from the catalogue row of the soil type.
constexpr int Name_Line_Width = 19;
constexpr int Long_Name_Width = 34;

// The text placed in a field of w columns (cut when it would overflow).
std::string fn_Field(const Placed_Text& T, int w) {
    std::string c_Field(static_cast<std::size_t>(T.i_Blanks), ' ');
    c_Field += T.c_Text;
    c_Field.resize(static_cast<std::size_t>(w), ' ');
    return c_Field;
}

const Soil_Model_Names* fn_Soil_Name_Row(int i_Type) {
    const Soil_Model_Row* Row = fn_Soil_Model(i_Type);
    return Row == nullptr ? nullptr : &Row->Names;
}

// ---------------------------------------------------------------------------
// Headings of the optional columns of the summary table (Summary_Column
// order): row 1, row 2, row 3 US, row 3 SI.
constexpr std::string_view c_Blank10 = "          ";

using Column_Heading = std::array<std::string_view, 4>;
constexpr std::array<Column_Heading, Num_Summary_Columns> Summary_Headings = {{
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   "},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   "},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "},
    {c_Blank10, "   RQD %  ", c_Blank10, c_Blank10},
    {"    E50   ", "    or    ", "    krm   ", "    krm   "},
    {c_Blank10, "     J    ", "  Factor  ", "  Factor  "},
    {c_Blank10, "    kpy   ", "    pci   ", "   kN/m3  "},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "},
    {" Geologic ", " Strength ", "   Index  ", "   Index  "},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   "},
    {"  In-situ ", "   Test   ", " Property ", " Property "},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
    {c_Blank10, " Poisson's", "   Ratio  ", "   Ratio  "},
}};

constexpr int Cell_Width = 10;
constexpr int Cell_Gap = 3;
constexpr std::string_view c_No_Value = "    --    ";
constexpr std::string_view c_Default = "  default ";

// The property with which the row of layer c fills a column (None: it
// leaves the column empty).
Soil_Property fn_Cell_Property(const Soil_Model_Row* Row, int i_Column) {
    return Row == nullptr ? Soil_Property::None : Row->Summary[static_cast<std::size_t>(i_Column)];
}

using Column_Switches = std::array<bool, Num_Summary_Columns + 1>;  // entry 0 unused

Column_Switches fn_Column_Switches(int N) {
    Column_Switches b_On{};
    for (int c = 1; c <= N; ++c) {
        const Soil_Model_Row* Row = fn_Soil_Model_of_Layer(c);
        for (int i = 1; i <= Num_Summary_Columns; ++i) {
            if (fn_Cell_Property(Row, i) != Soil_Property::None) b_On[static_cast<std::size_t>(i)] = true;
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
            const Column_Heading& C = Summary_Headings[static_cast<std::size_t>(i - 1)];
            std::string_view c_Cell = "----------";
            if (i_Row < 2) c_Cell = C[static_cast<std::size_t>(i_Row)];
            if (i_Row == 2) c_Cell = b_US ? C[2] : C[3];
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

// The cell of a column that the row fills with property P: the value, or
// "default" for a property whose 0 asks the p-y criterion for its default.
void Write_Property_Cell(Soil_Property P, int c, bool b_Top) {
    const double x = *fn_Real_Property(P, c, !b_Top);
    if (fn_Property_Info(P).b_Zero_Is_Default) {
        Write_Value_Or_Default_Cell(x);
    } else {
        Write_Value_Cell(x);
    }
}

// The field test and its value as one 26-character pair (the test-type and
// test-property columns).
void Write_Test_Pair(Soil_Property P, int k) {
    auto Write_Test = [](std::string_view c_Test, double x) {
        Files.Report.Put(c_Test);
        Write_Value_Cell(x);
    };
    switch (P) {
        case Soil_Property::Field_Test_Type:
            switch (S.i_Field_Test_Type(k)) {
                case 1: Write_Test("    SPT      ", S.rd_SPT_N(k)); break;
                case 2: Write_Test("    CPT      ", S.rd_qc(k)); break;
                case 3: Write_Test("    DMT      ", S.rd_E_Dilatometer(k)); break;
                case 4: Write_Test("    PMT      ", S.rd_E_Pressuremeter(k)); break;
                default: Write_Blanks(Cell_Gap); break;
            }
            break;
        case Soil_Property::Cone_Resistance: Write_Test("    CPT      ", S.rd_qc(k)); break;
        case Soil_Property::SPT_N: Write_Test(" (N1)60-cs   ", S.rd_SPT_N(k)); break;
        default:
            Write_Text_Cell(c_No_Value);
            Write_Text_Cell(c_No_Value);
            break;
    }
}

// The rock mass modulus of the layer's top holds for the layer; the bottom
// row only completes the "Internally Computed" mark.
void Write_Rock_Mass_Modulus_Cell(int c, bool b_Top) {
    const double rd_Em_Top = S.rd_Em(2 * c - 1);
    if (b_Top) {
        rd_Em_Top > 0.0 ? Write_Value_Cell(rd_Em_Top) : Write_Text_Cell("Internally");
    } else {
        Write_Text_Cell(rd_Em_Top > 0.0 ? c_Blank10 : " Computed ");
    }
}

// The cells of the switched-on columns for layer c at soil point k (its
// top when b_Top, else its bottom).
void Write_Property_Cells(const Column_Switches& b_On, int c, int k, bool b_Top) {
    const Soil_Model_Row* Row = fn_Soil_Model_of_Layer(c);
    for (int i = 1; i <= Col_Elastic_Subgrade; ++i) {
        if (!fn_On(b_On, i) || i == Col_Test_Property) continue;
        const Soil_Property P = fn_Cell_Property(Row, i);
        if (i == Col_Test_Type) {
            Write_Test_Pair(P, k);
        } else if (P == Soil_Property::None) {
            Write_Text_Cell(c_No_Value);
        } else if (P == Soil_Property::Rock_Mass_Modulus) {
            Write_Rock_Mass_Modulus_Cell(c, b_Top);
        } else {
            Write_Property_Cell(P, c, b_Top);
        }
    }
    // The intact modulus, mi and Poisson's ratio are shown for every layer
    // once a layer fills them; the last column ends without a gap.
    if (fn_On(b_On, Col_Intact_Modulus)) {
        Write_Value_Cell(S.rd_Ei(k));
        Write_Value_Cell(S.rd_HB_mi(k));
        Write_Real_Value(S.rd_Poisson(k), Cell_Width);
    }
}

}  // namespace

void Write_Soil_Type_Line1(int i_Type) {
    const Soil_Model_Names* R = fn_Soil_Name_Row(i_Type);
    Files.Report.Put(R == nullptr ? std::string(Name_Line_Width, ' ') : fn_Field(R->Line1, Name_Line_Width));
}

void Write_Soil_Type_Line2(int i_Type) {
    const Soil_Model_Names* R = fn_Soil_Name_Row(i_Type);
    Files.Report.Put(R == nullptr ? std::string(Name_Line_Width, ' ') : fn_Field(R->Line2, Name_Line_Width));
}

void Write_Soil_Model_Long_Name(int i_Type) {
    const Soil_Model_Names* R = fn_Soil_Name_Row(i_Type);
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
