// Whole runs of the studies after the load cases with counts and codes at
// and past their limits, and the report lines of a buckling study without a
// fit and of a pile-length study without a recorded point. Each case is the
// fixture tests/fixtures/studies/elastic_pile_three_studies.inp with one
// change (or a few): an elastic pipe pile, EI = 7.39297e10 lb-in2, in an
// elastic subgrade of k b = 2400 lb/in2, 60 ft long, under 10 kips with a
// fixed head; stiffness matrix by method 2 (0.1 in, 0.001 rad), push-over
// free and fixed head from 0.05 to 0.1 in, buckling under 10 kips with a
// fixed head up to 1.2e7 lbs, below the free-tip buckling load
// sqrt(k b EI) = 1.332e7 lbs. On this long pile (Hetenyi, 1946), with
// beta = (k b / 4 EI)^0.25 = 9.49146e-3 /in, a fixed head takes
// V = y k b / beta = 252859 y lb/in, and the finite-difference head of 100
// increments 252564 y (0.12 % less).
//
// Counts: a study of 0 or fewer stiffness points or push-over deflections
// ends without a step (the push-over still reports its 0 steps); 0 or fewer
// buckling loads record no trial (Runtime Error No. 47); 101 points or
// deflections run 202 steps; two buckling loads run without a fit; more
// than 101 are refused. Codes: a method, spacing or fixity that defines no
// steps runs the study on the pile-head load table as the load cases and
// the earlier studies left it; a step that then does not displace the head
// of a stiffness step is Runtime Error No. 58.
//
// Counts at the ends of the int range read as written (the echo shows
// them) and act as their sign says: -1073741825, whose double no longer
// fits an int, and -2147483648 run no step or trial, as -1 does;
// 2147483647 is refused as 102 is. A count beyond the int range is not a
// count the reader can hold: Input Data Error No. 90 names its line.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

std::string fn_Fixture() {
    std::ifstream in(KETRA_FIXTURE_DIR "/studies/elastic_pile_three_studies.inp", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int fn_Count(const std::string& c_Text, std::string_view c_Part) {
    int n = 0;
    for (std::size_t i = c_Text.find(c_Part); i != std::string::npos; i = c_Text.find(c_Part, i + 1)) ++n;
    return n;
}

enum class Run_File { Report, Plot, Messages };

// How often a text stands in one file of the run (0: never).
struct Expected_Text {
    Run_File i_File;
    std::string c_Text;
    int i_Times;
};

struct Case {
    std::string c_Why;
    std::string c_Old;  // the line (or lines) of the fixture that changes
    std::string c_New;
    int i_Status;
    std::string c_End;  // first line of the error block, or the normal end
    std::vector<Expected_Text> Texts;
    std::vector<std::pair<std::string, std::string>> More_Edits = {};  // further lines of the fixture changed
};

constexpr std::string_view c_Normal_End = "This analysis ended normally ";

const std::string c_Kmatrix_Points = "2                         stiffness points";
// The whole stiffness block: a method other than 2 reads no maxima.
const std::string c_Kmatrix_Block =
    "2                         method 2: input maximum displacements\n"
    "2                         stiffness points\n"
    "1                         arithmetic spacing\n"
    "0.1                       largest pile-head deflection, in\n"
    "0.001                     largest pile-head rotation, radians\n";
const std::string c_Kmatrix_Spacing = "1                         arithmetic spacing\n0.1";
const std::string c_Pushover_Count = "2                         push-over deflections";
const std::string c_Pushover_Fixity = "2                         free head, then fixed head";
const std::string c_Pushover_Codes = c_Pushover_Fixity + "\n1                         arithmetic spacing\n" + c_Pushover_Count;
const std::string c_Buckling_Loads = "3                         axial loads";
const std::string c_Buckling_Fixity = "1                         pile-head condition 1";
const std::string c_Buckling_Shear = "10000.0                   shear, lbs";
const std::string c_Load_Case = "1  2  10000.0  0.0  0.0  1 ";
const std::string c_Load_Count = "1                                  number of load cases\n" + c_Load_Case;
const std::string c_Pushover_Block = c_Pushover_Codes +
                                     "\n0.1                       largest pile-head deflection, in\n"
                                     "0.05                      smallest pile-head deflection, in\n";
// A fixed head pushed 0.05 in as load case 1 (type 5, slope 0).
const std::pair<std::string, std::string> c_Fixed_Head_Case_1 = {c_Load_Case, "1  5  0.05  0.0  0.0  1 "};

const std::string c_Kmatrix_Title = "Computed Pile-head Stiffness Matrix Values";
const std::string c_No_Deflection =
    "**** Runtime Error No. 58 ****\r\n\r\n"
    "Problem:  Pile-head stiffness step 2 gives no pile-head deflection: the stiffness,\r\n";
const std::string c_Kmatrix_Step = "Computing pile response for pile-head stiffness case ";
const std::string c_Pushover_Title = "Results of Push-over Analysis";
const std::string c_Line_17 = "Line 17: point#";
const std::string c_Line_17a = "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept";
const std::string c_Line_18 = "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)";
// The engine's own line of the capacity after its limits, which the report
// does not have: the limiting lines and "Line 17a" state that capacity.
const std::string c_Capacity_Line = "Pile buckling capacity                                 =";

// A plot record: the fields, blanks up to column 104, the label.
std::string fn_Record(std::string c_Fields, std::string_view c_Label) {
    c_Fields.resize(104, ' ');
    return c_Fields + std::string(c_Label);
}

const std::string c_Line_16_Label =
    "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type";

// An echo or report line of a count: the label, "=", the count in 12 columns.
std::string fn_Count_Line(std::string_view c_Label, std::string_view c_Count) {
    std::string c_Line = "\r\n" + std::string(c_Label);
    c_Line.resize(2 + 55, ' ');
    return c_Line + "= " + std::string(12 - c_Count.size(), ' ') + std::string(c_Count) + "\r\n";
}

// Counts far below zero: twice the first no longer fits an int.
constexpr std::string_view c_Far_Below_Zero[] = {"-1073741825", "-2147483648"};
constexpr std::string_view c_Largest_Int = "2147483647";

std::string fn_Input_Error(int N, std::string_view c_Problem) {
    return "**** Input Data Error No. " + std::to_string(N) + " ****\r\n\r\n" + std::string(c_Problem) + "\r\n";
}

// The fit lines of a study without a fit: estimate 0, a = 0, b = 1.0,
// R-squared 0, in the layout of a fit.
std::vector<Expected_Text> fn_No_Fit_Lines() {
    return {
        {Run_File::Report, "\r\nPile buckling capacity estimated from hyperbolic curve =       0.0000 lbs\r\n", 1},
        {Run_File::Report, "\r\nFitting parameter a (slope)                            =       0.0000 lbs\r\n", 1},
        {Run_File::Report, "\r\nFitting parameter b (intercept)                        =     1.000000 lbs\r\n", 1},
        {Run_File::Report, "\r\nR-squared for fitted curve                             =       0.0000\r\n\r\nNote:", 1},
        {Run_File::Report, "No hyperbolic fit", 0},
        {Run_File::Report, c_Capacity_Line, 0},
    };
}

std::vector<Case> fn_Cases() {
    std::vector<Case> v = {
        // Pile-head stiffness matrix.
        {"101 stiffness points: 202 steps, from 0.1/101 in and 0.001/101 rad up to the maxima",
         c_Kmatrix_Points, "101 stiffness points", 0, std::string(c_Normal_End),
         {{Run_File::Plot, fn_Record("  101", "Line 14: Number of stiffness matrix K-values computed"), 1},
          {Run_File::Plot, "Line 15:", 101},
          {Run_File::Plot, "  9.9009901E-04  9.9009901E-06  Line 15:", 1},
          {Run_File::Plot, "  1.0000000E-01  1.0000000E-03  Line 15:", 1},
          {Run_File::Messages, c_Kmatrix_Step + "202\r\n", 1}}},
        {"no stiffness point: the study ends without a step", c_Kmatrix_Points, "0 stiffness points", 0,
         std::string(c_Normal_End),
         {{Run_File::Report, c_Kmatrix_Title, 0},
          {Run_File::Plot, "Line 14", 0},
          {Run_File::Messages, "Computing pile-head stiffness matrix components.", 1},
          {Run_File::Messages, c_Kmatrix_Step, 0},
          {Run_File::Report, c_Pushover_Title, 1}}},
        {"a negative number of stiffness points ends the study as 0 does", c_Kmatrix_Points, "-3 stiffness points",
         0, std::string(c_Normal_End),
         {{Run_File::Report, c_Kmatrix_Title, 0}, {Run_File::Messages, c_Kmatrix_Step, 0}}},
        {"no stiffness point with an undefined method: nothing runs, nothing is refused", c_Kmatrix_Block,
         "3 method\n0 points\n1 spacing\n", 0, std::string(c_Normal_End), {{Run_File::Report, c_Kmatrix_Title, 0}}},
        {"102 stiffness points: more steps than the head results hold", c_Kmatrix_Points, "102 stiffness points", 144,
         fn_Input_Error(44, "Problem:  The FOUNDATION STIFFNESS asks for 102 stiffness points."),
         {{Run_File::Report, "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101", 1}}},
        // A method or spacing without steps of its own: step k runs on row k
        // of the load table. Row 1 is load case 1; row 2, which no case
        // fills, has no head condition and leaves the head at rest.
        {"method 3: step 1 on load case 1, step 2 on an empty row: no deflection to divide by",
         c_Kmatrix_Block, "3 method\n2 points\n1 spacing\n", 258, c_No_Deflection,
         {{Run_File::Messages, c_Kmatrix_Step + "2\r\n", 1},
          {Run_File::Messages, c_Kmatrix_Step + "3\r\n", 0},
          {Run_File::Report, c_Kmatrix_Title, 0},
          {Run_File::Plot, "Line 14", 0},
          {Run_File::Report, c_Pushover_Title, 0}}},
        {"spacing 2: the maxima are not used, and the steps run on the rows as they stand", c_Kmatrix_Spacing,
         "2 spacing\n0.1", 258, c_No_Deflection, {{Run_File::Messages, c_Kmatrix_Step + "2\r\n", 1}}},
        // Two load cases for the two steps of one point: a fixed head under
        // 10 kips, y = V beta / k b, then a head turned 0.001 rad without
        // deflection. The stiffnesses of a long pile: K22 = k b / beta =
        // 252859 lb/in, K32 = K23 = k b / (2 beta^2) = 1.33203e7 lb,
        // K33 = k b / (2 beta^3) = 1.40340e9 in-lb/rad; the finite-difference
        // values lie within 0.3 % of them.
        {"method 5 on two load cases: the stiffnesses of the load cases' head conditions", c_Kmatrix_Block,
         "5 method\n1 point\n1 spacing\n", 0, std::string(c_Normal_End),
         {{Run_File::Plot, fn_Record("    1", "Line 14: Number of stiffness matrix K-values computed"), 1},
          {Run_File::Plot,
           "  1.0000000E+04  1.4017534E+06  2.5256358E+05  1.3347138E+07  1.3289177E+07  1.4017534E+09"
           "  3.9593990E-02  1.0000000E-03  Line 15:",
           1},
          {Run_File::Report, "\r\n    0.0395940      0.00000       10000.      526172.      252564.    13289177.\r\n", 1},
          {Run_File::Report, "\r\n      0.00000    0.0010000       13347.     1401753.    13347138.  1401753400.\r\n", 1},
          {Run_File::Report, "Computations Based", 0}},
         {{c_Load_Count, "2 load cases\n1  2  10000.0  0.0  0.0  1\n2  5  0.0  0.001  0.0  1 "}}},

        // Push-over.
        {"101 deflections with both fixities: 202 steps", c_Pushover_Count, "101 push-over deflections", 0,
         std::string(c_Normal_End),
         {{Run_File::Plot, "  101  101    2", 1},
          {Run_File::Plot, c_Line_17, 202},
          {Run_File::Report, "\r\nNumber of push-over steps                              =          101\r\n", 1}}},
        {"no deflection: the results writer runs with both counts 0", c_Pushover_Count, "0 push-over deflections", 0,
         std::string(c_Normal_End),
         {{Run_File::Report, c_Pushover_Title, 1},
          {Run_File::Report, "\r\nNumber of push-over steps                              =            0\r\n", 1},
          {Run_File::Plot, "    0    0    2", 1},
          {Run_File::Plot, c_Line_17, 0},
          {Run_File::Messages, "Computing pile response for pushover case", 0}}},
        {"a negative number of deflections runs no step either", c_Pushover_Count, "-1 push-over deflections", 0,
         std::string(c_Normal_End),
         {{Run_File::Report, "\r\nNumber of push-over steps                              =           -1\r\n", 1},
          {Run_File::Plot, "    0    0    2", 1},
          {Run_File::Plot, c_Line_17, 0}}},
        {"no deflection with an undefined fixity: the writer has no fixity line", c_Pushover_Codes,
         "3 fixity\n1 spacing\n0 deflections", 0, std::string(c_Normal_End),
         {{Run_File::Report, "Computation Methods Used for Push-over Analyses:\r\n"
                             " - Computations use an arithmetic distribution of pile-head deflections\r\n", 1},
          {Run_File::Plot, "    0    0    3", 1}}},
        {"102 deflections: more steps than the push-over results hold", c_Pushover_Count,
         "102 push-over deflections", 144,
         fn_Input_Error(44, "Problem:  The PILE PUSHOVER ANALYSIS DATA asks for 102 push-over deflections."),
         {{Run_File::Report, "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101", 1}}},
        // A fixity without head types of its own: the steps take the types
        // of rows 1 and 2, load case 1 (shear and slope, its values those
        // the last analysis left) and the stiffness study's second step
        // (fixed head), whose deflection the push-over sets to 0.1 in. The
        // results writer has no rows for such a fixity; "Line 16" counts the
        // one fixed-head step.
        {"fixity 3: the steps run on the head types of the load table as the stiffness study left it",
         c_Pushover_Fixity, "3 fixity", 0, std::string(c_Normal_End),
         {{Run_File::Plot, "    0    1    3", 1},
          {Run_File::Plot, c_Line_17, 0},
          {Run_File::Messages, "Computing pile response for pushover case 2\r\n", 1},
          {Run_File::Report, "Computations use free-head", 0},
          {Run_File::Report, "Computations use both", 0},
          {Run_File::Report, "Computations use fixed-head", 0}}},
        {"fixity 3 without the stiffness study: row 2 has no head condition, and no step is counted",
         c_Pushover_Fixity, "3 fixity", 0, std::string(c_Normal_End),
         {{Run_File::Plot, "    0    0    3", 1}, {Run_File::Plot, c_Line_17, 0}},
         {{"ComputeKmatrix YES", "ComputeKmatrix NO"}}},
        // A spacing without deflections of its own: the fixed-head steps
        // take the deflections of rows 1 and 2, load case 1's 0.05 in and
        // the 0.1 in of the stiffness study's second step; V = 252520 y,
        // 0.13 % below k b / beta.
        {"spacing 3 after the stiffness study: the deflections of the rows as it left them", c_Pushover_Block,
         "1 fixity\n3 spacing\n2 deflections\n", 0, std::string(c_Normal_End),
         {{Run_File::Plot, "    0    2    1", 1},
          {Run_File::Report, "\r\n    1    Fixed-head    0.05000     12626.", 1},
          {Run_File::Report, "\r\n    2    Fixed-head    0.10000     25252.", 1}},
         {c_Fixed_Head_Case_1}},
        {"spacing 3 without the stiffness study: row 2 holds no deflection", c_Pushover_Block,
         "1 fixity\n3 spacing\n2 deflections\n", 0, std::string(c_Normal_End),
         {{Run_File::Plot, "    0    2    1", 1},
          {Run_File::Report, "\r\n    1    Fixed-head    0.05000     12626.", 1},
          {Run_File::Report, "\r\n    2    Fixed-head       0.00       0.00       0.00       0.00", 1}},
         {c_Fixed_Head_Case_1, {"ComputeKmatrix YES", "ComputeKmatrix NO"}}},

        // Pile buckling.
        {"two axial loads: thrusts 0 and 1.2e7 lbs, no fit; the capacity is the last thrust", c_Buckling_Loads,
         "2 axial loads", 0, std::string(c_Normal_End),
         {{Run_File::Plot, "    2  1.2000000E+07  0.0000000E+00  1.0000000E+00", 1},
          {Run_File::Plot, c_Line_18, 2},
          {Run_File::Report, "\r\nAxial Buckling capacity is limited by the axial structural capacity of the \r\n", 1},
          {Run_File::Report, "\r\nAxial Buckling capacity is limited by the peak axial thrust reached in the \r\n", 1}}},
        {"one axial load: its thrust step is 0/0", c_Buckling_Loads, "1 axial loads", 144,
         fn_Input_Error(44, "Problem:  The pile buckling analysis asks for 1 axial load."), {}},
        {"no axial load: no trial is recorded", c_Buckling_Loads, "0 axial loads", 247,
         "**** Runtime Error No. 47 ****\r\n\r\nProblem: No computations for pile buckling were successful.\r\n",
         {{Run_File::Report, "   Trial          Axial        Pile Head", 0},
          {Run_File::Plot, "    0  0.0000000E+00  0.0000000E+00", 1},
          {Run_File::Plot, "Line 17a", 0},
          {Run_File::Messages, "Computing lateral response of pile buckling trial", 0}}},
        {"a negative number of axial loads records no trial either", c_Buckling_Loads, "-1 axial loads", 247,
         "**** Runtime Error No. 47 ****\r\n", {}},
        {"102 axial loads: more trials than the buckling results hold", c_Buckling_Loads, "102 axial loads", 144,
         fn_Input_Error(44, "Problem:  The pile buckling analysis asks for 102 axial loads."), {}},
        // A code of 3 or more sets no head value: type 4 keeps the head
        // deflection and moment that the last push-over step (a fixed head
        // at 0.1 in) left, and the head stays there whatever the thrust; no
        // head-condition lines. Every deflection is the same: the fit has
        // no slope (a = 0, b = 1) and a capacity of 0, which stands, as
        // the last thrust is the largest compression load: no limiting line.
        {"fixity 3: deflection and moment of the head as the push-over left them", c_Buckling_Fixity,
         "3 condition", 0, std::string(c_Normal_End),
         {{Run_File::Report, "Pile-head Condition", 0},
          {Run_File::Report, "\r\nLateral pile deflection at zero axial thrust, y(1)     =     0.100000 in\r\n", 1},
          {Run_File::Report, "\r\n       3          12000000.       0.100000      -1328918.", 1},
          {Run_File::Report, "Axial Buckling capacity is limited", 0},
          {Run_File::Plot, "    3  0.0000000E+00  0.0000000E+00  1.0000000E+00", 1},
          {Run_File::Plot, c_Line_18, 3}}},
        // Type 6 is no head condition: the solver leaves the head at rest,
        // and a zero head deflection at zero thrust cuts the fit to one trial.
        {"fixity 5: no head condition, the head stays at rest", c_Buckling_Fixity, "5 condition", 0,
         std::string(c_Normal_End),
         {{Run_File::Report, "Pile-head Condition", 0},
          {Run_File::Report, "\r\n       3          12000000.         0.0000         0.0000         0.0000\r\n", 1},
          {Run_File::Plot, "    1  0.0000000E+00  0.0000000E+00  1.0000000E+00", 1},
          {Run_File::Plot, c_Line_18, 1}}},

        // No head deflection at zero thrust: the fit is cut to the first
        // trial, and the capacity is its thrust, 0.
        {"zero head deflection at zero thrust: the fit is cut to one trial", c_Buckling_Shear, "0.0 shear", 0,
         std::string(c_Normal_End),
         {{Run_File::Plot, "    1  0.0000000E+00  0.0000000E+00  1.0000000E+00", 1},
          {Run_File::Plot, c_Line_18, 1},
          {Run_File::Report, "\r\nMaximum axial thrust from analysis                     =       0.0000 lbs\r\n", 1},
          {Run_File::Report, "\r\nAxial Buckling capacity is limited by the peak axial thrust reached in the \r\n", 1},
          {Run_File::Report, "Axial Buckling capacity is limited by the axial structural capacity", 0}}},

        // Pile-length study of a free head under 2e7 lbs: every trial
        // converges with a head deflection (158 in for the whole pile,
        // 2 V beta / k b) above the 100 in limit, and none is recorded.
        {"pile-length study without a recorded point", c_Load_Case, "1  1  2.0E7  0.0  0.0  0 ", 0,
         std::string(c_Normal_End),
         {{Run_File::Report,
           "\r\n\r\nNo computations for top deflection vs. pile length were successful for this load case.\r\n"
           "\r\nResults of last two iterations:\r\n\r\n",
           1},
          {Run_File::Plot, fn_Record("    0", "Line 11b: Num. points on Ytop vs. pile length curve for load case 1"), 1},
          {Run_File::Plot, "Line 12:", 0},
          {Run_File::Messages, ", trial length ", 20}}},
    };
    // Counts at the ends of the int range.
    for (const std::string_view c_Count : c_Far_Below_Zero) {
        const std::string N(c_Count);
        v.push_back({N + " stiffness points: the study ends without a step, as 0 does", c_Kmatrix_Points,
                     N + " stiffness points", 0, std::string(c_Normal_End),
                     {{Run_File::Report, fn_Count_Line("  Number of K-matrix points to generate", N), 1},
                      {Run_File::Report, c_Kmatrix_Title, 0},
                      {Run_File::Plot, "Line 14", 0},
                      {Run_File::Messages, c_Kmatrix_Step, 0},
                      {Run_File::Report, c_Pushover_Title, 1}}});
        v.push_back({N + " push-over deflections, both fixities: no step, and the results writer runs",
                     c_Pushover_Count, N + " push-over deflections", 0, std::string(c_Normal_End),
                     {{Run_File::Report, fn_Count_Line("Number of pushover points to generate", N), 1},
                      {Run_File::Report, c_Pushover_Title, 1},
                      {Run_File::Report, fn_Count_Line("Number of push-over steps", N), 1},
                      {Run_File::Plot, fn_Record("    0    0    2", c_Line_16_Label), 1},
                      {Run_File::Plot, c_Line_17, 0},
                      {Run_File::Messages, "Computing pile response for pushover case", 0}}});
        v.push_back({N + " push-over deflections, fixed head: no step either", c_Pushover_Codes,
                     "1 fixity\n1 spacing\n" + N + " deflections", 0, std::string(c_Normal_End),
                     {{Run_File::Report, fn_Count_Line("Number of push-over steps", N), 1},
                      {Run_File::Plot, fn_Record("    0    0    1", c_Line_16_Label), 1},
                      {Run_File::Plot, c_Line_17, 0}}});
        v.push_back({N + " axial loads: no trial is recorded, as for 0", c_Buckling_Loads, N + " axial loads", 247,
                     "**** Runtime Error No. 47 ****\r\n\r\nProblem: No computations for pile buckling were "
                     "successful.\r\n",
                     {{Run_File::Report, fn_Count_Line("Number of axial loads for buckling analysis", N), 1},
                      {Run_File::Plot, "    0  0.0000000E+00  0.0000000E+00", 1},
                      {Run_File::Plot, "Line 17a", 0},
                      {Run_File::Messages, "Computing lateral response of pile buckling trial", 0},
                      {Run_File::Plot, fn_Record("    2    2    2", c_Line_16_Label), 1}}});
    }
    const std::string c_Max(c_Largest_Int);
    v.push_back({c_Max + " stiffness points: refused as 102 are", c_Kmatrix_Points, c_Max + " stiffness points", 144,
                 fn_Input_Error(44, "Problem:  The FOUNDATION STIFFNESS asks for " + c_Max + " stiffness points."),
                 {{Run_File::Report,
                   "Problem:  The number of point for K matrix  = " + c_Max + " and exceeds the maximum of 101", 1},
                  {Run_File::Messages, c_Kmatrix_Step, 0}}});
    v.push_back({c_Max + " push-over deflections: refused as 102 are", c_Pushover_Count,
                 c_Max + " push-over deflections", 144,
                 fn_Input_Error(44, "Problem:  The PILE PUSHOVER ANALYSIS DATA asks for " + c_Max +
                                        " push-over deflections."),
                 {{Run_File::Report,
                   "Problem:  The number of pushover steps = " + c_Max + " and exceeds the maximum of 101", 1},
                  {Run_File::Plot, "Line 16", 0}}});
    v.push_back({c_Max + " axial loads: refused as 102 are", c_Buckling_Loads, c_Max + " axial loads", 144,
                 fn_Input_Error(44, "Problem:  The pile buckling analysis asks for " + c_Max + " axial loads."),
                 {{Run_File::Messages, "Computing lateral response of pile buckling trial", 0}}});
    // Beyond the int range the count cannot be held: its line is named.
    for (const std::string_view c_Count : {"-2147483649", "2147483648"}) {
        const std::string N(c_Count);
        v.push_back({N + " push-over deflections: not an integer the reader can hold", c_Pushover_Count,
                     N + " push-over deflections", 190,
                     fn_Input_Error(90, "Problem:  A value on line 67 of the input data file cannot be read as an "
                                        "integer.\r\n          The line reads:\r\n" +
                                            N + " push-over deflections"),
                     {{Run_File::Report, "Results of Push-over Analysis", 0}, {Run_File::Plot, "Line 16", 0}}});
    }

    // The fit lines of the studies without a fit.
    for (Case& C : v) {
        if (C.c_Why.starts_with("two axial loads") || C.c_Why.starts_with("zero head deflection") ||
            (C.c_Why.starts_with("fixity") && C.c_Old == c_Buckling_Fixity)) {
            for (const Expected_Text& T : fn_No_Fit_Lines()) C.Texts.push_back(T);
        }
    }
    return v;
}

TEST(Study_Counts_Run, CountsAndCodesAtAndPastTheirLimits) {
    const std::string c_Fixture = fn_Fixture();
    ASSERT_FALSE(c_Fixture.empty());
    for (const Case& C : fn_Cases()) {
        SCOPED_TRACE(C.c_Why);
        std::string c_Input = c_Fixture;
        std::vector<std::pair<std::string, std::string>> Edits = {{C.c_Old, C.c_New}};
        Edits.insert(Edits.end(), C.More_Edits.begin(), C.More_Edits.end());
        for (const auto& [c_Old, c_New] : Edits) {
            const std::size_t i = c_Input.find(c_Old);
            ASSERT_NE(i, std::string::npos) << c_Old;
            c_Input.replace(i, c_Old.size(), c_New);
        }
        const ketra_test::Run_Files R = ketra_test::fn_Run_Input("study_counts", c_Input);
        EXPECT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        EXPECT_EQ(fn_Count(R.c_Report, "\r\n" + C.c_End), 1) << R.c_Report;
        if (C.i_Status == 0) EXPECT_EQ(fn_Count(R.c_Messages, C.c_End), 1);
        for (const Expected_Text& T : C.Texts) {
            SCOPED_TRACE(T.c_Text);
            const std::string& c_File = T.i_File == Run_File::Report ? R.c_Report
                                        : T.i_File == Run_File::Plot ? R.c_Plot
                                                                     : R.c_Messages;
            EXPECT_EQ(fn_Count(c_File, T.c_Text), T.i_Times);
        }
    }
}

}  // namespace
