// The report block and the plot records of one converged load case, and the
// pile-head stiffness report of the stiffness study, from the results that
// Compute_Load_Case_Results left in the state: pile-head conditions, node
// table (wide or narrow), stress notes and output summary.
#include "report/load_case_results.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/plot_record.h"
#include "base/report_line.h"
#include "base/run_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// Width of the dash rules written above and below the case heading and the stiffness title.
constexpr int Rule_Width = 80;
// In US runs depths are held in inches and divided by this to print feet in the node table and the
// summary; for example X = 30 in prints as 2.5 ft.
constexpr double rd_Inches_Per_Foot = 12.0;
// Deflections, moments, shears and soil reactions below this magnitude are
// printed as 0 (round-off of the solution, not a result).
constexpr double rd_Print_Zero_Limit = 1.0e-20;
// A given head slope below this magnitude is a fixed head.
constexpr double rd_Fixed_Head_Slope = 1.0e-10;

// The label is padded or cut to 55 characters, so "= " starts in this column and the value follows
// in a field of Head_Value_Width characters.
constexpr int Head_Value_Column = 56;        // "= " of a pile-head condition line
constexpr int Head_Value_Width = 12;
// Each summary label already holds 35 characters: for example "Pile-head deflection" is 20, then
// 13 blanks, then "= ".
constexpr int Summary_Label_Width = 35;      // labels of the output summary, "= " included
constexpr int Summary_Value_Width = 14;
// Field width of each of the six values in a row of the stiffness tables.
constexpr int Stiffness_Value_Width = 13;
// The two stiffness title lines get 19 leading blanks, so their text starts in this column.
constexpr int Stiffness_Title_Column = 20;

// ---------------------------------------------------------------------------
// Node table: heading texts and layouts by column code (1-based; code 11 is an
// empty position and has no heading).
constexpr int Node_Table_Positions = 10;  // column positions of the node table
// Codes 1..10 index the heading arrays at code - 1. Code 11 fills unused positions of a layout,
// and both the heading and the row writers skip it.
constexpr int Num_Node_Column_Codes = 10;
constexpr int Code_Empty_Position = 11;

// The enumerator values are the column codes used in the layouts and in the value switch of
// fn_Node_Column_Value.
enum Node_Column : int {
    Col_Depth = 1,
    Col_Deflection = 2,
    Col_Moment = 3,
    Col_Shear = 4,
    Col_Slope = 5,
    Col_Stress = 6,
    Col_EI = 7,
    Col_Soil_Reaction = 8,
    Col_Soil_Spring = 9,
    Col_Dist_Load = 10,
};

// Each text is 10 characters wide. Write_Centered_Label centres it in the layout's field width,
// which is 10 in the wide table and 11 in the narrow one.
constexpr std::array<std::string_view, Num_Node_Column_Codes> c_Node_Table_Head1 = {
    "   Depth  ", " Deflect. ", "  Bending ", "   Shear  ", "   Slope  ",
    "   Total  ", "  Bending ", " Soil Res.", " Soil Spr.", " Distrib. "};
constexpr std::array<std::string_view, Num_Node_Column_Codes> c_Node_Table_Head2 = {
    "     X    ", "     y    ", "  Moment  ", "   Force  ", "     S    ",
    "  Stress  ", " Stiffness", "     p    ", "   Es*h   ", " Lat. Load"};
// The asterisk on the stress unit points to the stress notes printed under the wide table.
constexpr std::array<std::string_view, Num_Node_Column_Codes> c_Node_Table_Units_US = {
    "   feet   ", "  inches  ", "  in-lbs  ", "    lbs   ", "  radians ",
    "   psi*   ", "  in-lb^2 ", "  lb/inch ", "  lb/inch ", "  lb/inch "};
constexpr std::array<std::string_view, Num_Node_Column_Codes> c_Node_Table_Units_SI = {
    "  meters  ", "  meters  ", "   kN-m   ", "    kN    ", "  radians ",
    "   kPa*   ", "  kN-m^2  ", "   kN/m   ", "   kN/m   ", "   kN/m   "};

// i_Columns holds the column code at each of the ten positions, i_Width is the field width of
// every column, and i_Gap is the number of blanks written after a field.
struct Node_Table_Variant {
    std::array<int, Node_Table_Positions> i_Columns;
    int i_Width;
    int i_Gap;
};
// All ten columns in code order, 10 characters wide, separated by 1 blank.
constexpr Node_Table_Variant Wide_Node_Table = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10, 1};
// Depth, deflection, moment, shear, soil reaction and then EI, so p comes before EI. Fields are 11
// wide with 2-blank gaps, and the last four positions are empty.
constexpr Node_Table_Variant Narrow_Node_Table = {{1, 2, 3, 4, 8, 7, 11, 11, 11, 11}, 11, 2};

// Column code at position k = 1..Node_Table_Positions of a layout.
int fn_Node_Column_Code(const Node_Table_Variant& T, int k) { return T.i_Columns[static_cast<std::size_t>(k - 1)]; }

// i_Code must be in 1..10. Both callers skip other codes before they get here.
std::string_view fn_Node_Heading(const std::array<std::string_view, Num_Node_Column_Codes>& c_Texts, int i_Code) {
    return c_Texts[static_cast<std::size_t>(i_Code - 1)];
}

// ---------------------------------------------------------------------------
// Pile-head condition lines by head condition type 1..5.
enum class Head_Value { Load1, Load2, Axial };
// Chooses fixed or scientific formatting for the value of a condition line. Rotations use
// scientific form.
enum class Head_Form { Fixed, Scientific };

// One condition line: its label, the value it shows, and the decimals and unit for each unit
// system.
struct Head_Value_Line {
    std::string_view c_Label;
    Head_Value i_Value;
    Head_Form i_Form;
    int i_Decimals_US;
    std::string_view c_Unit_US;
    int i_Decimals_SI;
    std::string_view c_Unit_SI;
};

// A title, whether a blank line follows it, and three lines in the order condition 1, condition 2,
// axial load.
struct Head_Condition_Block {
    std::string_view c_Title;
    bool b_Empty_Line_After_Title;
    std::array<Head_Value_Line, 3> Lines;
};

// Indexed by load type - 1. Write_Head_Conditions checks that the type is in 1..5 before indexing.
constexpr std::array<Head_Condition_Block, 5> Head_Condition_Blocks = {{
    {"Pile-head conditions are Shear and Moment (Loading Type 1)",
     true,
     {{{"Shear force at pile head", Head_Value::Load1, Head_Form::Fixed, 1, " lbs", 3, " kN"},
       {"Applied moment at pile head", Head_Value::Load2, Head_Form::Fixed, 1, " in-lbs", 3, " kN-m"},
       {"Axial thrust load on pile head", Head_Value::Axial, Head_Form::Fixed, 1, " lbs", 3, " kN"}}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
     true,
     {{{"Shear force at pile head", Head_Value::Load1, Head_Form::Fixed, 1, " lbs", 1, " kN"},
       {"Rotation of pile head", Head_Value::Load2, Head_Form::Scientific, 3, " radians", 3, " radians"},
       {"Axial load at pile head", Head_Value::Axial, Head_Form::Fixed, 1, " lbs", 1, " kN"}}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
     false,
     {{{"Shear force at pile head", Head_Value::Load1, Head_Form::Fixed, 1, " lb", 3, " kN"},
       {"Rotational stiffness", Head_Value::Load2, Head_Form::Fixed, 1, " in-lb/rad", 3, " kN-m/rad"},
       {"Axial load at pile head", Head_Value::Axial, Head_Form::Fixed, 1, " lbs", 3, " kN"}}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
     false,
     {{{"Displacement of pile head", Head_Value::Load1, Head_Form::Fixed, 6, " inches", 6, " meters"},
       {"Moment at pile head", Head_Value::Load2, Head_Form::Fixed, 1, " in-lbs", 3, " kN-m"},
       {"Axial load at pile head", Head_Value::Axial, Head_Form::Fixed, 1, " lbs", 3, " kN"}}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
     false,
     {{{"Displacement of pile head", Head_Value::Load1, Head_Form::Fixed, 6, " inches", 6, " meters"},
       {"Rotation of pile head", Head_Value::Load2, Head_Form::Scientific, 3, " radians", 3, " radians"},
       {"Axial load on pile head", Head_Value::Axial, Head_Form::Fixed, 1, " lbs", 3, " kN"}}}},
}};

// ---------------------------------------------------------------------------
// Output summary of a case: label, value and unit of each line.
enum class Summary_Value {
    // Selects which state value or count a summary line prints.
    Head_Deflection,
    Head_Slope,
    Max_Moment,
    Max_Shear,
    Depth_Max_Moment,
    Depth_Max_Shear,
    // These two are written as integers. Their empty units tell Write_Output_Summary to end the
    // line without a real value.
    Iterations,
    Zero_Deflection_Points,
};

// One line of the output summary.
struct Output_Summary_Line {
    std::string_view c_Label;
    Summary_Value i_Value;
    std::string_view c_Unit_US;  // empty: an integer without unit
    std::string_view c_Unit_SI;
};

// The summary lines are printed in this order.
constexpr std::array<Output_Summary_Line, 8> Output_Summary_Lines = {{
    {"Pile-head deflection             = ", Summary_Value::Head_Deflection, " inches", " meters"},
    {"Computed slope at pile head      = ", Summary_Value::Head_Slope, " radians", " radians"},
    {"Maximum bending moment           = ", Summary_Value::Max_Moment, " inch-lbs", " kN-m"},
    {"Maximum shear force              = ", Summary_Value::Max_Shear, " lbs", " kN"},
    {"Depth of maximum bending moment  = ", Summary_Value::Depth_Max_Moment, " feet below pile head",
     " meters below pile head"},
    {"Depth of maximum shear force     = ", Summary_Value::Depth_Max_Shear, " feet below pile head",
     " meters below pile head"},
    {"Number of iterations             = ", Summary_Value::Iterations, "", ""},
    {"Number of zero deflection points = ", Summary_Value::Zero_Deflection_Points, "", ""},
}};

// Printed under the wide node table instead of the single elastic note whenever any section is not
// elastic.
constexpr std::array<std::string_view, 6> Nonlinear_Stress_Note = {
    "* This analysis computed pile response using nonlinear moment-curvature rela-  ",
    "  tionships. Values of total stress due to combined axial and bending stresses ",
    "  are computed only for elastic sections only and do not equal the actual      ",
    "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ",
    "  polated from the output for nonlinear bending properties relative to the     ",
    "  magnitude of bending moment developed in the pile."};

// ---------------------------------------------------------------------------
// Stiffness report texts.
constexpr std::array<std::string_view, 3> Kmatrix_Method_Lines = {
    "  Computations Based on Loads Defined in Load Case 1",
    "  Computations Based Maximum Displacements Computed in Load Case 1",
    "  Computations Based on Input Maximum Displacements"};

// The first heading line is shared by both unit systems; the second and third are chosen by the
// run's units.
struct Stiffness_Table_Heading {
    std::string_view c_Line1;
    std::string_view c_Line2_US;
    std::string_view c_Line2_SI;
    std::string_view c_Line3_US;
    std::string_view c_Line3_SI;
};

// Heading of the first table, steps 1..n, with the K[2,2] and K[3,2] columns.
constexpr Stiffness_Table_Heading Zero_Rotation_Heading = {
    "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
    "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
    "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
    "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ",
    "     meters       radians       kN          kN-m          kN/m        kN-m/m  "};
// Heading of the second table, steps n+1..2n, with the K[2,3] and K[3,3] columns.
constexpr Stiffness_Table_Heading Zero_Deflection_Heading = {
    "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
    "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ",
    "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ",
    "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ",
    "     meters       radians       kN           kN-m        kN/rad      kN-m/rad "};
// Six 11-dash rules, one under each 13-character column.
constexpr std::string_view Stiffness_Table_Rule =
    "  -----------  -----------  -----------  -----------  -----------  -----------";

// ---------------------------------------------------------------------------
// The values of one node as the table and the plot records show them.
struct Node_Values {
    double X;        // depth below the pile head, length
    double Y;        // deflection, printed copy
    double M;        // moment, printed copy
    double V;        // shear, printed copy
    double S;        // slope
    double Stress;   // combined axial and bending stress
    double EI;       // flexural rigidity
    double p;        // soil reaction, printed copy
    double Spring;   // Es times the node's tributary length
    double q;        // distributed load
};


// Magnitudes strictly below 1e-20 become 0 whatever their sign, so 3e-25 and -5e-21 both print as
// 0, while exactly 1e-20 is kept.
double fn_Printed(double x) { return std::fabs(x) < rd_Print_Zero_Limit ? 0.0 : x; }

// A negative count gives an empty string instead of a length error.
std::string fn_Blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

void Write_Rule() { Write_Text_Line(std::string(Rule_Width, '-')); }

// A fixed or scientific number written straight into the report, with the
// report's decimal symbol.
std::string fn_Report_Number(double x, Head_Form i_Form, int w, int d) {
    // The decimal symbol comes from the report file, so these numbers match the rest of the
    // report.
    const char c_Decimal = Files.Report.Decimal_Symbol();
    return i_Form == Head_Form::Fixed ? fn_Format_Fixed(x, w, d, c_Decimal) : fn_Format_Scientific(x, w, d, c_Decimal);
}

// Case L may index the per-case tables of the given capacity.
bool fn_Case_In(int L, int i_Capacity) { return L >= 1 && L <= i_Capacity; }

// ---------------------------------------------------------------------------
void Write_Case_Heading(int L) {
    // Two blank lines come before the rule that opens every case heading.
    Write_Line_End();
    Write_Line_End();
    Write_Rule();
    Write_Text_Line(fn_Blanks(17) + "Computed Values of Pile Loading and Deflection");
    // The LRFD second line is longer, so it starts with 17 blanks against 19 for the plain one.
    if (S.b_UseLRFD) {
        Write_Text_Line(fn_Blanks(17) + "for Lateral Loading for LRFD Load Case Number " + fn_Format_Integer(L, 0));
    } else {
        Write_Text_Line(fn_Blanks(19) + "for Lateral Loading for Load Case Number " + fn_Format_Integer(L, 0));
    }
    Write_Rule();
    Write_Line_End();
    // Plain cases end the heading here. LRFD cases add a line that names their combination.
    if (!S.b_UseLRFD) return;
    std::string c_Line = "Load Case No. " + fn_Format_Integer(L, 0) + ":  ";
    // The combination name is read only when L is inside the combination table. Otherwise
    // Input_Text_Length blanks keep the line at the same length.
    if (fn_Case_In(L, Max_LRFD_Combinations)) {
        c_Line += S.c_Combination_Name(L).Padded();
    } else {
        c_Line += fn_Blanks(Input_Text_Length);
    }
    Write_Text_Line(c_Line);
    Write_Line_End();
    Write_Line_End();
}

void Write_Head_Conditions(int L) {
    const int i_Type = S.i_Load_Type(L);
    // Load types outside 1..5 write nothing at all, not even the closing blank line.
    if (i_Type < 1 || i_Type > static_cast<int>(Head_Condition_Blocks.size())) return;
    const Head_Condition_Block& B = Head_Condition_Blocks[static_cast<std::size_t>(i_Type - 1)];
    Write_Text_Line(B.c_Title);
    if (B.b_Empty_Line_After_Title) Write_Line_End();
    // The values are written only for US or SI runs. Any other unit code leaves only the title and
    // the blank line.
    if (fn_Is_US_Run() || fn_Is_SI_Run()) {
        for (const Head_Value_Line& H : B.Lines) {
            double x = S.rd_Load_Axial(L);
            if (H.i_Value == Head_Value::Load1) x = S.rd_Load_Cond1(L);
            if (H.i_Value == Head_Value::Load2) x = S.rd_Load_Cond2(L);
            std::string c_Line(H.c_Label);
            // Pads or cuts the label to 55 characters so "= " lands in column 56.
            c_Line.resize(Head_Value_Column - 1, ' ');
            c_Line += "= ";
            // Example: a type 1 US shear of 1500 is written fixed in 12 characters with 1 decimal,
            // as "      1500.0", followed by " lbs".
            c_Line += fn_Report_Number(x, H.i_Form, Head_Value_Width, fn_Is_US_Run() ? H.i_Decimals_US : H.i_Decimals_SI);
            c_Line += fn_Is_US_Run() ? H.c_Unit_US : H.c_Unit_SI;
            Write_Text_Line(c_Line);
        }
    }
    Write_Line_End();
    // For type 2 the second condition is the head slope. A magnitude below 1e-10 is reported as a
    // fixed head.
    if (i_Type == 2) {
        Write_Text_Line(std::fabs(S.rd_Load_Cond2(L)) < rd_Fixed_Head_Slope
                            ? "(Zero slope for this load indicates fixed-head conditions)"
                            : "(Non-zero slope for this load does indicates rotated pile-head condition)");
        Write_Line_End();
    }
}

// One heading line of the node table: the texts by code, or dashes.
void Write_Node_Table_Heading_Line(const Node_Table_Variant& T,
                                   const std::array<std::string_view, Num_Node_Column_Codes>* c_Texts) {
    // Positions holding code 11 write neither a field nor a gap. A gap follows every field written
    // before position 10, so the narrow heading lines end with a 2-blank gap after the EI field.
    for (int k = 1; k <= Node_Table_Positions; ++k) {
        const int i_Code = fn_Node_Column_Code(T, k);
        if (i_Code < 1 || i_Code >= Code_Empty_Position) continue;
        if (c_Texts != nullptr) {
            // With no texts the field is filled with dashes, which gives the rule under the
            // heading.
            Write_Centered_Label(fn_Node_Heading(*c_Texts, i_Code), T.i_Width);
        } else {
            Files.Report.Put(std::string(static_cast<std::size_t>(T.i_Width), '-'));
        }
        if (k != Node_Table_Positions) Write_Blanks(T.i_Gap);
    }
    Write_Line_End();
}

// Two heading lines, a units line only in US or SI runs, then the dash line.
void Write_Node_Table_Heading(const Node_Table_Variant& T) {
    Write_Node_Table_Heading_Line(T, &c_Node_Table_Head1);
    Write_Node_Table_Heading_Line(T, &c_Node_Table_Head2);
    if (fn_Is_US_Run()) Write_Node_Table_Heading_Line(T, &c_Node_Table_Units_US);
    if (fn_Is_SI_Run()) Write_Node_Table_Heading_Line(T, &c_Node_Table_Units_SI);
    Write_Node_Table_Heading_Line(T, nullptr);
}

double fn_Node_Column_Value(int i_Code, const Node_Values& N) {
    switch (i_Code) {
        // Only the table converts depth to feet in US runs. The plot record keeps X in inches,
        // which matches its "nodal depth(in)" label.
        case Col_Depth: return fn_Is_US_Run() ? N.X / rd_Inches_Per_Foot : N.X;
        case Col_Deflection: return N.Y;
        case Col_Moment: return N.M;
        case Col_Shear: return N.V;
        case Col_Slope: return N.S;
        case Col_Stress: return N.Stress;
        case Col_EI: return N.EI;
        case Col_Soil_Reaction: return N.p;
        case Col_Soil_Spring: return N.Spring;
        case Col_Dist_Load: return N.q;
        // Returns 0 for codes outside 1..10, which the row writer never passes.
        default: return 0.0;
    }
}

void Write_Node_Table_Row(const Node_Table_Variant& T, const Node_Values& N) {
    for (int k = 1; k <= Node_Table_Positions; ++k) {
        const int i_Code = fn_Node_Column_Code(T, k);
        if (i_Code < 1 || i_Code >= Code_Empty_Position) continue;
        Write_Real_Value(fn_Node_Column_Value(i_Code, N), T.i_Width);
        // The gap is left out only after the distributed-load column. Wide rows therefore end
        // without a gap, and narrow rows end with one after EI, which matches the heading lines.
        if (i_Code != Col_Dist_Load) Write_Blanks(T.i_Gap);
    }
    Write_Line_End();
}

// Three I5 fields: the number of load cases, the number of nodes and the unit code.
void Write_Plot_Line_9() {
    Write_Plot_Record(fn_Plot_I5(S.Num_Load_Cases) + fn_Plot_I5(S.Num_Nodes) + fn_Plot_I5(S.IUNITS),
                      "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
}

// The pieces of a plot record joined in a buffer on the stack.
template <std::size_t N>
class Record_Buffer {
public:
    // Anything that does not fit in the remaining capacity is dropped without error, and View
    // returns only the filled characters.
    void Append(std::string_view v) {
        const std::size_t k = std::min(v.size(), c_.size() - n_);
        std::copy_n(v.data(), k, c_.data() + n_);
        n_ += k;
    }
    std::string_view View() const { return {c_.data(), n_}; }

private:
    std::array<char, N> c_{};
    std::size_t n_ = 0;
};

void Write_Plot_Line_10(int i, const Node_Values& N) {
    // The six 15-character fields take 90 characters, and either label, including the node number,
    // fits within the same capacity.
    constexpr std::size_t Record_Chars = 128;  // six ES15.7 fields; the label
    Record_Buffer<Record_Chars> c_Fields;
    // Fields are in the order X, y, M, V, p, EI. y, M, V and p are the printed copies, so values
    // below 1e-20 appear as zero.
    for (const double x : {N.X, N.Y, N.M, N.V, N.p, N.EI}) c_Fields.Append(fn_Plot_ES15_7_Field(x).View());
    Record_Buffer<Record_Chars> c_Label;
    c_Label.Append("Line 10(");
    c_Label.Append(fn_Format_Integer(i, 3));
    c_Label.Append(fn_Is_US_Run() ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                              : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
    Write_Plot_Record(c_Fields.View(), c_Label.View());
}

// Every section of the pile is elastic (or there is none).
bool fn_All_Sections_Elastic() {
    // Only sections up to Max_Sections are checked. A count of zero or less skips the loop and
    // counts as all elastic.
    const int n = std::min(S.Num_Sections, Max_Sections);
    for (int s = 1; s <= n; ++s) {
        if (S.Section(s).i_Section_Type != i_Type_Elastic) return false;
    }
    return true;
}

void Write_Stress_Notes() {
    Write_Line_End();
    if (fn_All_Sections_Elastic()) {
        Write_Text_Line("* The above values of total stress are combined axial and bending stresses. ");
    } else {
        for (const std::string_view c_Line : Nonlinear_Stress_Note) Write_Text_Line(c_Line);
    }
    Write_Line_End();
}

void Write_Output_Summary(int L, int i_Iterations) {
    Write_Line_End();
    Write_Text_Line("Output Summary for Load Case No. " + fn_Format_Integer(L, 0) + ":");
    Write_Line_End();
    // With neither US nor SI units only the title and its blank line are written, with no summary
    // lines and no closing blank line.
    if (!fn_Is_US_Run() && !fn_Is_SI_Run()) return;
    // Depths of maxima are held in inches for US runs and printed in feet; SI depths stay in
    // meters.
    const double rd_Depth_Factor = fn_Is_US_Run() ? 1.0 / rd_Inches_Per_Foot : 1.0;
    for (const Output_Summary_Line& O : Output_Summary_Lines) {
        Files.Report.Put(O.c_Label.substr(0, Summary_Label_Width));
        int w = Summary_Value_Width;
        double x = 0.0;
        switch (O.i_Value) {
            case Summary_Value::Head_Deflection: x = S.Y(1); break;
            case Summary_Value::Head_Slope: x = S.rd_S_Top; break;
            case Summary_Value::Max_Moment: x = S.rd_M_Max_Case; break;
            case Summary_Value::Max_Shear: x = S.rd_V_Max_Case; break;
            case Summary_Value::Depth_Max_Moment: x = S.X_M_Max_Case * rd_Depth_Factor; break;
            case Summary_Value::Depth_Max_Shear: x = S.X_V_Max_Case * rd_Depth_Factor; break;
            // Integer lines write their value inside the switch. x stays 0 and is never printed,
            // because the empty unit below ends the line.
            case Summary_Value::Iterations: Write_Integer_Value(i_Iterations, w); break;
            case Summary_Value::Zero_Deflection_Points: Write_Integer_Value(S.Num_Zero_Deflection_Points, w); break;
        }
        // The US unit alone marks an integer line, which holds because both units are empty on
        // exactly those two lines.
        if (O.c_Unit_US.empty()) {
            Write_Line_End();
            continue;
        }
        // The real value is written in 14 characters, and the unit text then ends the line.
        Write_Real_Value(x, w);
        Write_Text_Line(fn_Is_US_Run() ? O.c_Unit_US : O.c_Unit_SI);
    }
    Write_Line_End();
}

// ---------------------------------------------------------------------------
// Pile-head stiffness values of the study's 2n steps.
void Write_Stiffness_Table(const Stiffness_Table_Heading& H, int j_First, int j_Last, bool b_Zero_Rotation) {
    // Three heading lines and the rule come first, then one row per step.
    Write_Text_Line(H.c_Line1);
    Write_Text_Line(fn_Is_US_Run() ? H.c_Line2_US : H.c_Line2_SI);
    Write_Text_Line(fn_Is_US_Run() ? H.c_Line3_US : H.c_Line3_SI);
    Write_Text_Line(Stiffness_Table_Rule);
    // With n = 0 neither table gets rows, since j_First is already past j_Last.
    for (int j = j_First; j <= j_Last; ++j) {
        // The deflection is printed with its sign; every other column is printed as an absolute
        // value.
        Write_Real_Value(S.Y_Top_Case(j), Stiffness_Value_Width);
        Write_Real_Value(std::fabs(S.S_Top_Case(j)), Stiffness_Value_Width);
        Write_Real_Value(std::fabs(S.V_Top_Case(j)), Stiffness_Value_Width);
        Write_Real_Value(std::fabs(S.M_Top_Case(j)), Stiffness_Value_Width);
        // b_Zero_Rotation chooses between the K[2,2] and K[3,2] columns and the K[2,3] and K[3,3]
        // columns of step j.
        Write_Real_Value(std::fabs(b_Zero_Rotation ? S.rd_K22(j) : S.rd_K23(j)), Stiffness_Value_Width);
        Write_Real_Value(std::fabs(b_Zero_Rotation ? S.rd_K32(j) : S.rd_K33(j)), Stiffness_Value_Width);
        Write_Line_End();
    }
}

void Write_Stiffness_Values() {
    // The steps 1..2n must fit the head tables.
    const int n = std::clamp(S.Num_Kmatrix_Points, 0, Max_Head_Result_Entries / 2);
    Write_Line_End();
    Write_Line_End();
    Write_Rule();
    Write_Text_Line(fn_Blanks(Stiffness_Title_Column - 1) + "    Computed Pile-head Stiffness Matrix Values   ");
    Write_Text_Line(fn_Blanks(Stiffness_Title_Column - 1) + "   K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head  ");
    Write_Rule();
    Write_Line_End();
    Write_Text_Line("Computation Method Used for Pile-head Stiffnesses");
    Write_Text_Line("-------------------------------------------------");
    Write_Line_End();
    // Method codes 0..2 pick a line. Any other value writes neither the line nor its blank line.
    if (S.i_Kmatrix_Method >= 0 && S.i_Kmatrix_Method < static_cast<int>(Kmatrix_Method_Lines.size())) {
        Write_Text_Line(Kmatrix_Method_Lines[static_cast<std::size_t>(S.i_Kmatrix_Method)]);
        Write_Line_End();
    }

    // Row j pairs zero-rotation step j with zero-deflection step n + j.
    Write_Plot_Record(fn_Plot_I5(n), "Line 14: Number of stiffness matrix K-values computed");
    for (int j = 1; j <= n; ++j) {
        Write_Plot_Fields(fn_Plot_ES15_7(std::fabs(S.V_Top_Case(j))) + fn_Plot_ES15_7(std::fabs(S.M_Top_Case(n + j))) +
                          fn_Plot_ES15_7(S.rd_K22(j)) + fn_Plot_ES15_7(S.rd_K23(n + j)) +
                          fn_Plot_ES15_7(S.rd_K32(j)) + fn_Plot_ES15_7(S.rd_K33(n + j)) +
                          fn_Plot_ES15_7(std::fabs(S.Y_Top_Case(j))) +
                          fn_Plot_ES15_7(std::fabs(S.S_Top_Case(n + j))) +
                          "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    }

    Write_Line_End();
    Write_Text_Line("  The K[2,2] and K[3,2] stiffnesses are computed using the zero rotation and ");
    Write_Text_Line("  shear pile-head condition. ");
    Write_Line_End();
    Write_Text_Line("  K[2,2] = abs(Shear Reaction/Top y)");
    Write_Text_Line("  K[3,2] = abs(Moment Reaction/Top y)");
    Write_Line_End();
    // The first table holds steps 1..n, all solved with zero head rotation.
    Write_Stiffness_Table(Zero_Rotation_Heading, 1, n, true);

    Write_Line_End();
    Write_Text_Line("  The K[2,3] and K[3,3] stiffnesses are computed using the zero displacment and ");
    Write_Text_Line("  moment pile-head condition. ");
    Write_Line_End();
    Write_Text_Line("  K[2,3] = abs(Shear Reaction/Top Rotation) ");
    Write_Text_Line("  K[3,3] = abs(Moment Reaction/Top Rotation)");
    Write_Line_End();
    // The second table holds steps n+1..2n, all solved with zero head deflection.
    Write_Stiffness_Table(Zero_Deflection_Heading, n + 1, 2 * n, false);
    Write_Line_End();
}

}  // namespace

// ---------------------------------------------------------------------------
void Write_Load_Case_Results(int i_Load_Case, int i_Iterations) {
    const int L = i_Load_Case;
    const bool b_Kmatrix = S.b_Kmatrix_Run;
    const bool b_Head_Report = !b_Kmatrix && !S.b_PrintSummaryOnly;
    // The node table needs both a full report and the analysis type i_EI_And_Lateral.
    const bool b_Node_Table = !S.b_PrintSummaryOnly && S.i_Analysis_Type == i_EI_And_Lateral;

    if (b_Head_Report) Write_Case_Heading(L);
    if (L == 1 && !b_Kmatrix) Write_Plot_Line_9();
    // An LRFD case is solved with the factored loads of its combination, not
    // with a row of the pile-head load table: its heading names the
    // combination, and the factored loads stand in the summary.
    if (b_Head_Report && !S.b_UseLRFD && fn_Case_In(L, Max_Load_Cases)) Write_Head_Conditions(L);

    // The narrow layout is used whenever b_NarrowReport is set.
    const Node_Table_Variant& T = S.b_NarrowReport ? Narrow_Node_Table : Wide_Node_Table;
    if (b_Node_Table) Write_Node_Table_Heading(T);

    const int n = S.Num_Nodes;
    const double h = S.rd_Increment;
    // Rows are printed at nodes 1, 1 + inc, 1 + 2·inc and so on; with an increment of 5 these are
    // nodes 1, 6 and 11. An increment of zero or less prints only node 1.
    long long i_Next_Row = 1;
    for (int i = 1; i <= n; ++i) {
        Node_Values N{};
        N.X = S.X_bph(i);
        N.Y = fn_Printed(S.Y(i));
        N.M = fn_Printed(S.M_Node(i));
        N.V = fn_Printed(S.V_Node(i));
        N.S = S.S_Node(i);
        N.Stress = S.Stress_Node(i);
        N.EI = S.EI(i);
        N.p = fn_Printed(S.p_Node(i));
        // The end nodes count half an increment. With Es = 100 and h = 12, node 1 and node n get
        // 600 and interior nodes get 1200.
        N.Spring = S.Es(i) * h * (i == 1 || i == n ? 0.5 : 1.0);
        N.q = S.q(i);

        if (!b_Kmatrix) Write_Plot_Line_10(i, N);
        if (i == i_Next_Row) {
            if (b_Node_Table) Write_Node_Table_Row(T, N);
            i_Next_Row += S.i_Print_Increment;
        }
    }

    // The stress notes go only under the wide table, because the narrow layout has no stress
    // column.
    if (b_Node_Table && !S.b_NarrowReport) Write_Stress_Notes();

    if (!S.b_PrintSummaryOnly) Write_Output_Summary(L, i_Iterations);
    // Step number Num_Load_Cases is the last step of the study, so the stiffness values are
    // written once, after it.
    if (b_Kmatrix && L == S.Num_Load_Cases) Write_Stiffness_Values();
}

void Write_Plot_Records_Without_Results(int L) {
    if (L == 1) Write_Plot_Line_9();
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        Node_Values N{};
        N.X = S.X_bph(i);
        Write_Plot_Line_10(i, N);
    }
}
