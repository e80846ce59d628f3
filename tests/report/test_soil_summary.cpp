// The end of the soil layering section: the unit-weight plausibility check
// at its limits in both unit systems, and the summary table of input soil
// properties with only the columns that the profile's models use, its cell
// contents by model, and the soil model names.
//
// Summary cells are written out by hand: 10 columns each (a blank and 9:
// 0 as 0.00, above 0.1 up to 1000 with 4 decimals, from 1e-3 with 5,
// above 1000 up to 1e7 without decimals, otherwise E-form with 2 decimals)
// followed by 3 blanks.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "base/warning_log.h"
#include "input/unit_labels.h"
#include "report/soil_summary.h"
#include "support/run_folder.h"

#include "support/echo_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using ketra_test::Run_Folder;

using ketra_test::Expect_Lines;

namespace {

// Type numbers of the soil models; each matches its entry in SoilModelNames, e.g. 16 writes
// "Massive" over "Rock" and 17 writes "Hybrid Liquefied" over "Sand".
constexpr int i_SoftClay = 1, i_StfClyAW = 3, i_Sand = 5, i_API_Sand = 6, i_Liq_Sand = 7, i_WeakRock = 8,
              i_Piedmont = 10, i_KS_Loess = 12, i_Elast_SG = 13, i_SoftClyJ = 15, i_MassRock = 16,
              i_HyLiqSnd = 17;

// Right-aligns c_Text in w columns; longer text is kept whole rather than cut, e.g. R("0.00", 10)
// is six blanks then "0.00", and R("1", 3) is "  1".
std::string R(std::string_view c_Text, std::size_t w) {
    return std::string(w > c_Text.size() ? w - c_Text.size() : 0, ' ') + std::string(c_Text);
}
// Ten-column cells, each followed by three blanks.
std::string Cells(std::initializer_list<std::string_view> c_Cells) {
    // Each cell takes 13 characters, so n cells make 13n; an empty list gives an empty string and
    // an empty cell gives ten blanks.
    std::string s;
    for (std::string_view c : c_Cells) s += R(c, 10) + "   ";
    return s;
}
// The cell for a column that the row's soil model does not use.
const std::string c_Dash = "    --    ";
// The cell the expected rows show where an E50 or kpy point was not set, e.g. point 1 of the soft
// clay layer in OneSoftClayLayer.
const std::string c_Default = "  default ";

// The four leading cells of a top row and of a bottom row: layer number,
// the name line, depth and unit weight.
std::string Top_Lead(std::string_view c, std::string_view c_Name, std::string_view X, std::string_view g) {
    // 3 + 5 + 19 + 3 characters before the two cells, then 26 more: 56 in all, the width of each
    // c_Lead heading, so the property cells line up under their headings.
    return R(c, 3) + "     " + std::string(c_Name) + "   " + Cells({X, g});
}
std::string Bot_Lead(std::string_view c_Name, std::string_view X, std::string_view g) {
    // Eight blanks stand in for the three-column number and its five-blank gap, so the second name
    // line starts under the first.
    return std::string(8, ' ') + std::string(c_Name) + "   " + Cells({X, g});
}

// The four heading rows for the number, name, depth and unit-weight columns, each 56 characters
// wide; the property headings are appended to them as cells.
const std::string c_Lead1 = "Layer         Soil Type          Layer      Effective   ";
const std::string c_Lead2 = "Layer           Name             Depth       Unit Wt.   ";
// Only this third row changes with the unit system: ft and pcf here, m and kN/m3 in the SI row.
const std::string c_Lead3_US = " Num.     (p-y Curve Type)        ft           pcf      ";
const std::string c_Lead3_SI = " Num.     (p-y Curve Type)         m          kN/m3     ";
const std::string c_Lead4 = "-----   -------------------   ----------   ----------   ";
// The rule of 80 dashes above and below the table title.
const std::string c_Rule80(80, '-');

// Adds a helper that fills one layer of the profile in the fixture's state S; tests call Start
// before adding layers and then set each model's properties on the layer's two points.
class Soil_Summary : public ketra_test::Report_Writer_Test {
protected:
    // Layer c of a model between two depths with unit weights 110 and 115.
    void Layer(int c, int i_Type, double X_Top, double X_Bot) {
        // Layer c owns points 2c-1 (top) and 2c (bottom), so layer 2's properties go in index 3
        // and 4, as the tests do with rd_Cu(3) and rd_Cu(4).
        S.i_SoilLayer_py_Type(c) = i_Type;
        S.X_Layer_Top_bph(c) = X_Top;
        S.X_Layer_Bot_bph(c) = X_Bot;
        S.rd_Gamma_Eff(2 * c - 1) = 110.0;
        S.rd_Gamma_Eff(2 * c) = 115.0;
        // The count only grows, so calling Layer again for an existing layer, or out of order,
        // never shrinks the profile.
        S.i_Number_of_Layers = std::max(S.i_Number_of_Layers, c);
        // Two points per layer; the unit-weight count is kept equal so the table reaches every
        // row.
        S.Num_Soil_Points = 2 * S.i_Number_of_Layers;
        S.Num_Unit_Weight_Points = S.Num_Soil_Points;
    }
};

// Concatenates the parts in order, letting expected lines be built from a heading block plus a
// list of rows.
std::vector<std::string> fn_Join(std::vector<std::vector<std::string>> c_Parts) {
    std::vector<std::string> v;
    for (auto& p : c_Parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The title block and the four heading rows of the given cells.
std::vector<std::string> fn_Headings(bool b_US, std::initializer_list<std::string_view> c_Row1,
                                     std::initializer_list<std::string_view> c_Row2,
                                     std::initializer_list<std::string_view> c_Row3) {
    // The dash row gets one dash cell per column, counted from row 1; a column whose row-1 heading
    // is "" still counts, so all three row lists must have the same length.
    std::string c_Row4 = c_Lead4;
    for (std::size_t i = 0; i < c_Row1.size(); ++i) c_Row4 += "----------   ";
    // Two empty lines, a rule, the title indented 24 columns, a rule and an empty line come before
    // the four heading rows; the first heading row is therefore line index 6.
    return {"",
            "",
            c_Rule80,
            std::string(24, ' ') + "Summary of Input Soil Properties",
            c_Rule80,
            "",
            c_Lead1 + Cells(c_Row1),
            c_Lead2 + Cells(c_Row2),
            (b_US ? c_Lead3_US : c_Lead3_SI) + Cells(c_Row3),
            c_Row4};
}

// ---------------------------------------------------------------------------
// Unit-weight check.

const std::string c_Warning_Title = "**** Warning - Possible Input Data Error ****";
// Shared by both unit systems; the limits follow it on a line of their own.
const std::string c_Outside = "Values entered for effective unit weights of soil were outside the limits of ";
// The US block in the message file; its limit line reads "or" while the report's reads "to", so
// the message and report blocks are kept apart.
const std::vector<std::string> c_US_Message = {
    "", c_Warning_Title, "", c_Outside, "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.",
    ""};
// In SI the same block opens both the message file and the report; the report then adds the value
// lines after it, whereas in US the value lines sit inside the block before the closing advice.
const std::vector<std::string> c_SI_Block = {
    "", c_Warning_Title, "", c_Outside, "3.15 kN/m3 to 22 kN/m3.",
    "The input data may be erroneous. Please check your data.", ""};

// The US report block with c_Value_Lines placed between the limit line and the advice, e.g. {"...=
// 20.00 pcf", ""} for a minimum at the lower limit.
std::vector<std::string> fn_US_Report(std::vector<std::string> c_Value_Lines) {
    return fn_Join({{"", c_Warning_Title, "", c_Outside, "20 pcf to 140 pcf.", ""},
                    c_Value_Lines,
                    {"This data may be erroneous. Please check your data.", ""}});
}

// A value equal to a limit counts as outside: 20 and 140 pcf, 3.15 and 22 kN/m3 each warn, while
// 20.01/139.99 and 3.16/21.99 do not; a minimum or maximum line appears only for the extreme that
// is outside.
TEST_F(Soil_Summary, UnitWeightLimitsAreInclusive) {
    // c_Decimal is the decimal sign passed to Start; c_Message holds the expected lines of r.msg
    // and c_Report those of the report.
    struct Case {
        std::string_view c_What;
        int i_Units;
        char c_Decimal;
        std::vector<double> rd_Gammas;
        std::vector<std::string> c_Message;
        std::vector<std::string> c_Report;
    };
    // Values are printed with two decimals and the unit, "pcf" or "kN/cu. m", e.g. 141.25 gives
    // "141.25 pcf".
    const std::string c_Min = "The minimum input value for effective unit weight = ";
    const std::string c_Max = "The maximum input value for effective unit weight = ";
    // Unit code 3 is the generic case: it writes its fixed warning to both outputs whatever the
    // values; code 0 writes nothing even for 1000 and 0, and a US profile with no points writes
    // nothing.
    const std::vector<Case> cases = {
        {"US lowest exactly 20 pcf", i_USCS, '.', {20.0, 120.0, 110.0, 100.0}, c_US_Message,
         fn_US_Report({c_Min + "20.00 pcf", ""})},
        {"US just inside both limits", i_USCS, '.', {20.01, 139.99}, {}, {}},
        {"US highest exactly 140 pcf", i_USCS, '.', {60.0, 140.0}, c_US_Message,
         fn_US_Report({c_Max + "140.00 pcf", ""})},
        {"US both outside; a value below 1 keeps its leading zero", i_USCS, '.', {0.5, 141.25, 100.0}, c_US_Message,
         fn_US_Report({c_Min + "0.50 pcf", "", c_Max + "141.25 pcf", ""})},
        {"SI highest exactly 22 kN/m3", i_SI, '.', {18.0, 22.0}, c_SI_Block,
         fn_Join({c_SI_Block, {c_Max + "22.00 kN/cu. m", ""}})},
        {"SI lowest exactly 3.15 kN/m3", i_SI, '.', {3.15, 10.0}, c_SI_Block,
         fn_Join({c_SI_Block, {c_Min + "3.15 kN/cu. m", ""}})},
        {"SI just inside both limits", i_SI, '.', {3.16, 21.99}, {}, {}},
        {"SI with decimal commas", i_SI, ',', {3.0, 25.0}, c_SI_Block,
         fn_Join({c_SI_Block, {c_Min + "3,00 kN/cu. m", "", c_Max + "25,00 kN/cu. m", ""}})},
        {"generic units cannot be checked", 3, '.', {1000.0, 0.0},
         {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
          "generic units have been selected.", ""},
         {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
          "generic units have been selected.", ""}},
        {"no unit system: nothing", 0, '.', {1000.0, 0.0}, {}, {}},
        {"no unit-weight points: nothing to check", i_USCS, '.', {}, {}, {}},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(std::string(C.c_What));
        // Each case calls Start with its own unit system and decimal sign before setting points,
        // and the expected lines are compared per case.
        Start(C.i_Units, C.c_Decimal);
        // The count is taken from the case's values, so the last case checks a count of zero.
        S.Num_Unit_Weight_Points = static_cast<int>(C.rd_Gammas.size());
        for (std::size_t k = 0; k < C.rd_Gammas.size(); ++k) S.rd_Gamma_Eff(static_cast<int>(k) + 1) = C.rd_Gammas[k];
        // A value past the count is not part of the profile.
        S.rd_Gamma_Eff(static_cast<int>(C.rd_Gammas.size()) + 1) = 5000.0;
        Check_Soil_Unit_Weights();
        // Warning cases too must leave the error code and both warning counts at zero; the check
        // only writes text.
        EXPECT_EQ(S.IERR, 0);
        EXPECT_EQ(S.Num_Warnings, 0);
        EXPECT_EQ(fn_Num_Distinct_Warnings(), 0);
        // The report and the message file r.msg are compared separately, since the US wording
        // differs between them.
        Expect_Lines(Report_Lines(), C.c_Report);
        Expect_Lines(D.Lines("r.msg"), C.c_Message);
    }
}

// ---------------------------------------------------------------------------
// Summary table.

// One soft clay layer: the cohesion and E50-or-krm columns only.
TEST_F(Soil_Summary, OneSoftClayLayer) {
    // One layer at points 1 and 2; only the cohesion and E50-or-krm columns are shown.
    Start(i_USCS);
    Layer(1, i_SoftClay, 0.0, 10.0);
    // 500 lies between 0.1 and 1000, so it prints with four decimals as "500.0000"; depth 0 prints
    // as "0.00".
    S.rd_Cu(1) = 500.0;
    S.rd_Cu(2) = 800.0;
    // 0.01 is at least 1e-3 and not above 0.1, so it prints with five decimals as "0.01000"; point
    // 1, left unset, shows "default".
    S.rd_Eps50(2) = 0.01;
    Write_Soil_Properties_Summary();
    Expect_Lines(Report_Lines(),
                 fn_Join({fn_Headings(true, {" Undrained", "    E50   "}, {" Cohesion ", "    or    "},
                                      {"    psf   ", "    krm   "}),
                          {Top_Lead("1", "       Soft        ", "0.00", "110.0000") + Cells({"500.0000", c_Default}),
                           Bot_Lead("       Clay        ", "10.0000", "115.0000") + Cells({"800.0000", "0.01000"}),
                           ""}}));
}

// Sand over weak rock: columns 2, 3, 4, 5, 7 and 8.
TEST_F(Soil_Summary, SandOverWeakRock) {
    // Sand uses the friction and kpy columns; weak rock uses qu, RQD, krm and the rock mass
    // modulus; the sand's kpy is "default" and the rock's is a dash.
    Start(i_USCS);
    Layer(1, i_Sand, 0.0, 10.0);
    S.rd_Phi(1) = 30.0;
    S.rd_Phi(2) = 32.0;
    Layer(2, i_WeakRock, 10.0, 20.0);
    S.rd_Cu(3) = 800.0;
    // 1200 is above 1000, so it prints without decimals as "1200.", while 800 keeps four decimals.
    S.rd_Cu(4) = 1200.0;
    S.rd_RQD(3) = 50.0;
    S.rd_RQD(4) = 60.0;
    // 0.0005 and 0.0001 are below 1e-3, so they print in E-form as "5.00E-04" and "1.00E-04".
    S.rd_k_rm(3) = 0.0005;
    S.rd_k_rm(4) = 0.0001;
    // Indexed by layer, not point: layer 2's top and bottom values fill the rock mass modulus
    // cells of its two rows, "50000." and "60000.".
    S.rd_k_Top(2) = 50000.0;
    S.rd_k_Bot(2) = 60000.0;
    Write_Soil_Properties_Summary();
    Expect_Lines(
        Report_Lines(),
        fn_Join({fn_Headings(true, {" Angle of ", " Uniaxial ", "", "    E50   ", "", " Rock Mass"},
                             {" Friction ", "    qu    ", "   RQD %  ", "    or    ", "    kpy   ", "  Modulus "},
                             {"    deg.  ", "    psi   ", "", "    krm   ", "    pci   ", "    psi   "}),
                 {Top_Lead("1", "       Sand        ", "0.00", "110.0000") +
                      Cells({"30.0000", c_Dash, c_Dash, c_Dash, c_Default, c_Dash}),
                  Bot_Lead("  (Reese, et al.)  ", "10.0000", "115.0000") +
                      Cells({"32.0000", c_Dash, c_Dash, c_Dash, c_Default, c_Dash}),
                  Top_Lead("2", "       Weak        ", "10.0000", "110.0000") +
                      Cells({c_Dash, "800.0000", "50.0000", "5.00E-04", c_Dash, "50000."}),
                  Bot_Lead("       Rock        ", "20.0000", "115.0000") +
                      Cells({c_Dash, "1200.", "60.0000", "1.00E-04", c_Dash, "60000."}),
                  ""}}));
}

// Massive rock: the rock mass modulus of the top only, "Internally" over
// " Computed " when none was given; the massive-rock group ends the row
// without blanks after its last cell.
TEST_F(Soil_Summary, MassiveRockModulusAndGroup) {
    // Two massive rock layers in SI; the Poisson's ratio heading has "" in row 1 but still counts
    // as a column.
    Start(i_SI);
    Layer(1, i_MassRock, 0.0, 5.0);
    Layer(2, i_MassRock, 5.0, 10.0);
    const double qu[] = {50000.0, 60000.0, 70000.0, 80000.0};
    // Em(1) is 0, so layer 1 shows "Internally" over " Computed " even though Em(2) is 3000; layer
    // 2 shows Em(3) = 5000 as "5000." and a blank cell in place of Em(4).
    const double Em[] = {0.0, 3000.0, 5000.0, 7000.0};
    const double GSI[] = {50.0, 50.0, 70.0, 70.0};
    // 2e6 to 3.5e6 lie above 1000 and up to 1e7, so they print without decimals, e.g. "2000000.".
    const double Ei[] = {2.0e6, 2.5e6, 3.0e6, 3.5e6};
    const double mi[] = {10.0, 10.0, 32.0, 32.0};
    const double nu[] = {0.2, 0.25, 0.3, 0.35};
    for (int k = 1; k <= 4; ++k) {
        S.rd_qu_Rock(k) = qu[k - 1];
        S.rd_Em(k) = Em[k - 1];
        S.rd_GSI(k) = GSI[k - 1];
        S.rd_Ei(k) = Ei[k - 1];
        S.rd_HB_mi(k) = mi[k - 1];
        S.rd_Poisson(k) = nu[k - 1];
    }
    Write_Soil_Properties_Summary();
    // The last cell is right-aligned to ten columns without the three trailing blanks that Cells
    // adds.
    auto Row = [](const std::string& c_Lead, std::initializer_list<std::string_view> c_Cells, std::string_view c_Last) {
        return c_Lead + Cells(c_Cells) + R(c_Last, 10);
    };
    Expect_Lines(
        Report_Lines(),
        fn_Join({fn_Headings(false, {" Uniaxial ", " Rock Mass", " Geologic ", " Int. Rock", "Hoek-Brown", ""},
                             {"    qu    ", "  Modulus ", " Strength ", "  Modulus ", " Material ", " Poisson's"},
                             {"    kPa   ", "    kPa   ", "   Index  ", "    kPa   ", " Index, mi", "   Ratio  "}),
                 {Row(Top_Lead("1", "      Massive      ", "0.00", "110.0000"),
                      {"50000.", "Internally", "50.0000", "2000000.", "10.0000"}, "0.2000"),
                  Row(Bot_Lead("       Rock        ", "5.0000", "115.0000"),
                      {"60000.", " Computed ", "50.0000", "2500000.", "10.0000"}, "0.2500"),
                  Row(Top_Lead("2", "      Massive      ", "5.0000", "110.0000"),
                      {"70000.", "5000.", "70.0000", "3000000.", "32.0000"}, "0.3000"),
                  Row(Bot_Lead("       Rock        ", "10.0000", "115.0000"),
                      {"80000.", "          ", "70.0000", "3500000.", "32.0000"}, "0.3500"),
                  ""}}));
}

// In-situ test columns: hybrid liquefied sand by (N1)60-cs, Piedmont by the
// field test of each row's point (a type outside 1..4: only the gap), loess
// by CPT; hybrid sand also shows its cohesion and its epsilon-50 default.
TEST_F(Soil_Summary, InSituTestColumns) {
    // Two in-situ columns: the test type label, 13 characters wide including its gap, and the
    // property value.
    Start(i_USCS);
    Layer(1, i_HyLiqSnd, 0.0, 5.0);
    // Hybrid liquefied sand takes its value from rd_SPT_N under the label "(N1)60-cs"; its unset
    // cohesion prints "0.00" rather than a dash.
    S.rd_SPT_N(1) = 8.0;
    S.rd_SPT_N(2) = 10.0;
    S.rd_Eps50(2) = 0.02;
    Layer(2, i_Piedmont, 5.0, 10.0);
    // Field test types 1 to 4 select SPT (rd_SPT_N), CPT (rd_qc), DMT (rd_E_Dilatometer) and PMT
    // (rd_E_Pressuremeter), one per point.
    S.i_Field_Test_Type(3) = 1;
    S.rd_SPT_N(3) = 12.0;
    S.i_Field_Test_Type(4) = 2;
    S.rd_qc(4) = 160.0;
    Layer(3, i_Piedmont, 10.0, 15.0);
    S.i_Field_Test_Type(5) = 3;
    S.rd_E_Dilatometer(5) = 2500.0;
    S.i_Field_Test_Type(6) = 4;
    S.rd_E_Pressuremeter(6) = 2000.0;
    Layer(4, i_Piedmont, 15.0, 20.0);
    // Types 7 and 0 lie outside 1..4, so both rows of layer 4 end with only the three-blank gap
    // and no label or value.
    S.i_Field_Test_Type(7) = 7;
    S.i_Field_Test_Type(8) = 0;
    Layer(5, i_KS_Loess, 20.0, 25.0);
    // Loess always reads rd_qc as CPT; its second name line is 19 blanks.
    S.rd_qc(9) = 150.0;
    S.rd_qc(10) = 200.0;
    Write_Soil_Properties_Summary();
    // Builds the two in-situ cells: the label as given, then the value as a ten-column cell.
    auto Test = [](std::string_view c_Test, std::string_view c_Value) { return std::string(c_Test) + Cells({c_Value}); };
    Expect_Lines(
        Report_Lines(),
        fn_Join({fn_Headings(true, {" Undrained", "    E50   ", "  In-situ ", "  In-situ "},
                             {" Cohesion ", "    or    ", "   Test   ", "   Test   "},
                             {"    psf   ", "    krm   ", "   Type   ", " Property "}),
                 {Top_Lead("1", " Hybrid Liquefied  ", "0.00", "110.0000") + Cells({"0.00", c_Default}) +
                      Test(" (N1)60-cs   ", "8.0000"),
                  Bot_Lead("       Sand        ", "5.0000", "115.0000") + Cells({"0.00", "0.02000"}) +
                      Test(" (N1)60-cs   ", "10.0000"),
                  Top_Lead("2", "     Piedmont      ", "5.0000", "110.0000") + Cells({c_Dash, c_Dash}) +
                      Test("    SPT      ", "12.0000"),
                  Bot_Lead("     Residual      ", "10.0000", "115.0000") + Cells({c_Dash, c_Dash}) +
                      Test("    CPT      ", "160.0000"),
                  Top_Lead("3", "     Piedmont      ", "10.0000", "110.0000") + Cells({c_Dash, c_Dash}) +
                      Test("    DMT      ", "2500."),
                  Bot_Lead("     Residual      ", "15.0000", "115.0000") + Cells({c_Dash, c_Dash}) +
                      Test("    PMT      ", "2000."),
                  Top_Lead("4", "     Piedmont      ", "15.0000", "110.0000") + Cells({c_Dash, c_Dash}) + "   ",
                  Bot_Lead("     Residual      ", "20.0000", "115.0000") + Cells({c_Dash, c_Dash}) + "   ",
                  Top_Lead("5", "       Loess       ", "20.0000", "110.0000") + Cells({c_Dash, c_Dash}) +
                      Test("    CPT      ", "150.0000"),
                  Bot_Lead(std::string(19, ' '), "25.0000", "115.0000") + Cells({c_Dash, c_Dash}) +
                      Test("    CPT      ", "200.0000"),
                  ""}}));
}

// Soft clay with J (its E50 cell is "--"), stiff clay without free water
// (E50 default), elastic subgrade and liquefied sand (no column of its own).
TEST_F(Soil_Summary, JFactorAndElasticSubgrade) {
    // Soft clay with J shows a dash for E50 even though rd_Eps50(1) is 0.02; stiff clay without
    // free water shows "default" for both points.
    Start(i_USCS);
    Layer(1, i_SoftClyJ, 0.0, 5.0);
    S.rd_Cu(1) = 300.0;
    S.rd_Cu(2) = 350.0;
    S.rd_Eps50(1) = 0.02;
    S.rd_J(1) = 0.5;
    S.rd_J(2) = 0.25;
    // 2000 and 2500 are above 1000, so they print as "2000." and "2500.".
    Layer(2, i_StfClyAW, 5.0, 10.0);
    S.rd_Cu(3) = 2000.0;
    S.rd_Cu(4) = 2500.0;
    Layer(3, i_Elast_SG, 10.0, 15.0);
    // Elastic subgrade modulus by point, at points 5 and 6 for layer 3.
    S.rd_k_Elastic(5) = 100.0;
    S.rd_k_Elastic(6) = 200.0;
    // Liquefied sand adds no column, and its rows are dashes in all four.
    Layer(4, i_Liq_Sand, 15.0, 20.0);
    Write_Soil_Properties_Summary();
    Expect_Lines(
        Report_Lines(),
        fn_Join({fn_Headings(true, {" Undrained", "    E50   ", "", "  Elastic "},
                             {" Cohesion ", "    or    ", "     J    ", " Subgrade "},
                             {"    psf   ", "    krm   ", "  Factor  ", " Mod. pci "}),
                 {Top_Lead("1", "     Soft Clay     ", "0.00", "110.0000") +
                      Cells({"300.0000", c_Dash, "0.5000", c_Dash}),
                  Bot_Lead("with User-defined J", "5.0000", "115.0000") + Cells({"350.0000", c_Dash, "0.2500", c_Dash}),
                  Top_Lead("2", "    Stiff Clay     ", "5.0000", "110.0000") +
                      Cells({"2000.", c_Default, c_Dash, c_Dash}),
                  Bot_Lead("  w/o Free Water   ", "10.0000", "115.0000") + Cells({"2500.", c_Default, c_Dash, c_Dash}),
                  Top_Lead("3", "      Elastic      ", "10.0000", "110.0000") +
                      Cells({c_Dash, c_Dash, c_Dash, "100.0000"}),
                  Bot_Lead("      Subgrade     ", "15.0000", "115.0000") + Cells({c_Dash, c_Dash, c_Dash, "200.0000"}),
                  Top_Lead("4", "     Liquefied     ", "15.0000", "110.0000") + Cells({c_Dash, c_Dash, c_Dash, c_Dash}),
                  Bot_Lead("       Sand        ", "20.0000", "115.0000") + Cells({c_Dash, c_Dash, c_Dash, c_Dash}),
                  ""}}));
}

// All 15 columns: the heading rows in US and SI units.
TEST_F(Soil_Summary, HeadingsOfAllColumns) {
    // The seven models together use all 15 columns; the SI rows change units and the spacing of
    // "deg.".
    for (int i_Units : {i_USCS, i_SI}) {
        SCOPED_TRACE(i_Units);
        Start(i_Units);
        const int i_Types[] = {i_SoftClay, i_API_Sand, i_WeakRock, i_SoftClyJ, i_MassRock, i_Piedmont, i_Elast_SG};
        // Layer c runs from 5(c-1) to 5c, e.g. layer 3 from 10 to 15.
        for (int c = 1; c <= 7; ++c) Layer(c, i_Types[c - 1], 5.0 * (c - 1), 5.0 * c);
        Write_Soil_Properties_Summary();
        const std::vector<std::string> c_Lines = Report_Lines();
        const bool b_US = i_Units == i_USCS;
        const std::vector<std::string> c_Expected = fn_Headings(
            b_US,
            {" Undrained", " Angle of ", " Uniaxial ", "", "    E50   ", "", "", " Rock Mass", " Geologic ", "  In-situ ",
             "  In-situ ", "  Elastic ", " Int. Rock", "Hoek-Brown", ""},
            {" Cohesion ", " Friction ", "    qu    ", "   RQD %  ", "    or    ", "     J    ", "    kpy   ",
             "  Modulus ", " Strength ", "   Test   ", "   Test   ", " Subgrade ", "  Modulus ", " Material ",
             " Poisson's"},
            b_US ? std::initializer_list<std::string_view>{"    psf   ", "    deg.  ", "    psi   ", "", "    krm   ",
                                                           "  Factor  ", "    pci   ", "    psi   ", "   Index  ",
                                                           "   Type   ", " Property ", " Mod. pci ", "    psi   ",
                                                           " Index, mi", "   Ratio  "}
                 : std::initializer_list<std::string_view>{"    kPa   ", "   deg.   ", "    kPa   ", "", "    krm   ",
                                                           "  Factor  ", "   kN/m3  ", "    kPa   ", "   Index  ",
                                                           "   Type   ", " Property ", "Mod. kN/m3", "    kPa   ",
                                                           " Index, mi", "   Ratio  "});
        // Guards the slice below against a short report.
        ASSERT_GE(c_Lines.size(), c_Expected.size());
        Expect_Lines(std::vector<std::string>(c_Lines.begin(), c_Lines.begin() + static_cast<long>(c_Expected.size())),
                     c_Expected);
        // 7 layers of two rows and the closing empty line follow.
        EXPECT_EQ(c_Lines.size(), c_Expected.size() + 15);
    }
}

// The column switches belong to one call: a later profile without rock
// does not inherit the rock columns of an earlier one.
TEST_F(Soil_Summary, ColumnsFollowEachCallsProfile) {
    // Writes a rock table first, then changes layer 1 to sand and writes again.
    Start(i_USCS);
    Layer(1, i_MassRock, 0.0, 10.0);
    Write_Soil_Properties_Summary();
    // Line index 6 is read below as the first heading row of the second table, so the report is
    // rewound between the two calls.
    Files.Report.Rewind();
    S.i_SoilLayer_py_Type(1) = i_Sand;
    Write_Soil_Properties_Summary();
    const std::vector<std::string> c_Lines = Report_Lines();
    ASSERT_GE(c_Lines.size(), 7u);
    // Sand alone gives the friction column and the kpy column, whose row-1 heading is empty; no
    // rock heading may remain.
    EXPECT_EQ(c_Lines[6], c_Lead1 + Cells({" Angle of ", ""}));
}

// A narrow report gets one empty line; generic units get the rows without
// title and headings.
TEST_F(Soil_Summary, NarrowReportAndGenericUnits) {
    Start(i_USCS);
    // A narrow report writes a single empty line and no table.
    S.b_NarrowReport = true;
    Layer(1, i_SoftClay, 0.0, 10.0);
    Write_Soil_Properties_Summary();
    EXPECT_EQ(Report_Lines(), std::vector<std::string>{""});

    // Unit code 3 writes the layer rows and the closing empty line without title or headings.
    Start(3);
    Layer(1, i_SoftClay, 0.0, 10.0);
    // Here the E50 is set at point 1 only, so the top row shows "0.01000" and the bottom row
    // "default", the reverse of OneSoftClayLayer.
    S.rd_Eps50(1) = 0.01;
    Write_Soil_Properties_Summary();
    Expect_Lines(Report_Lines(),
                 {Top_Lead("1", "       Soft        ", "0.00", "110.0000") + Cells({"0.00", "0.01000"}),
                  Bot_Lead("       Clay        ", "10.0000", "115.0000") + Cells({"0.00", c_Default}), ""});
}

// The soil model names: two lines of 19 characters and one of 34 per type;
// a type outside 1..18 gives blanks.
TEST_F(Soil_Summary, SoilModelNames) {
    // The three widths checked are 19, 19 and 34 characters; type 0 and type 19 give blanks of the
    // same widths.
    struct Case {
        int i_Type;
        std::string_view c_Line1, c_Line2, c_Long;  // as they must appear
    };
    const Case cases[] = {
        {1, "       Soft        ", "       Clay        ", "            Soft Clay             "},
        {2, "    Stiff Clay     ", "  with Free Water  ", "    Stiff Clay with Free Water    "},
        {3, "    Stiff Clay     ", "  w/o Free Water   ", "    Stiff Clay w/o Free Water     "},
        {4, "  Stiff Clay w/o   ", "Free Water, using k", "Stiff Clay w/o Free Water, using k"},
        {5, "       Sand        ", "  (Reese, et al.)  ", "       Sand (Reese, et al.)       "},
        {6, "       API         ", "       Sand        ", "             API Sand             "},
        {7, "     Liquefied     ", "       Sand        ", "          Liquefied Sand          "},
        {8, "       Weak        ", "       Rock        ", "            Weak Rock             "},
        {9, "       Vuggy       ", "     Limestone     ", "         Vuggy Limestone          "},
        {10, "     Piedmont      ", "     Residual      ", "        Piedmont Residual         "},
        {11, "     Cemented      ", "       Silt        ", "          Cemented Silt           "},
        {12, "       Loess       ", "                   ", "              Loess               "},
        {13, "      Elastic      ", "      Subgrade     ", "         Elastic Subgrade         "},
        {14, "     User Input    ", "     p-y Curves    ", "      User Input p-y Curves       "},
        {15, "     Soft Clay     ", "with User-defined J", "  Soft Clay with User-defined J   "},
        {16, "      Massive      ", "       Rock        ", "           Massive Rock           "},
        {17, " Hybrid Liquefied  ", "       Sand        ", "      Hybrid Liquefied Sand       "},
        {18, "      Frozen       ", "       Soil        ", "           Frozen Soil            "},
        {0, "                   ", "                   ", "                                  "},
        {19, "                   ", "                   ", "                                  "},
    };
    // The "|" marks are written between the names so that their exact widths, trailing blanks
    // included, can be seen on one report line; this also requires that none of the three writers
    // ends the line.
    for (const Case& C : cases) {
        SCOPED_TRACE(C.i_Type);
        Start(i_USCS);
        Write_Soil_Type_Line1(C.i_Type);
        Files.Report.Put("|");
        Write_Soil_Type_Line2(C.i_Type);
        Files.Report.Put("|");
        Write_Soil_Model_Long_Name(C.i_Type);
        Files.Report.Put("|");
        EXPECT_EQ(Report_Lines(), std::vector<std::string>{std::string(C.c_Line1) + "|" + std::string(C.c_Line2) +
                                                           "|" + std::string(C.c_Long) + "|"});
    }
}

}  // namespace
