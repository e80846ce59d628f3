// Whole lateral analyses through KGO: the load-case iteration against closed
// forms of a beam on an elastic foundation, equilibrium of the soil
// reactions, the same problem in both unit systems, and the stops of a case
// that does not converge.
#include "base/analysis_state.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

constexpr double Pi = 3.141592653589793;

// A round elastic pile (shape 2) in one elastic-subgrade layer of constant
// subgrade modulus, US customary units. Head condition type 1 (free head)
// or 2 (fixed head: slope 0).
struct Elastic_Problem {
    double rd_Length_ft = 80.0;
    double rd_Diameter_in = 24.0;
    double rd_E_psi = 4.0e6;
    double rd_k_pci = 100.0;
    double rd_H_lb = 10000.0;
    int i_Head_Type = 1;
    double rd_Cond2 = 0.0;
    int i_Increments = 500;
    double rd_Axial_lb = 0.0;

    double fn_I() const { return Pi * std::pow(rd_Diameter_in, 4) / 64.0; }
    double fn_Area() const { return Pi * rd_Diameter_in * rd_Diameter_in / 4.0; }

    std::string Input() const {
        auto num = [](double x) {
            char c[64];
            std::snprintf(c, sizeof c, "%.10g", x);
            return std::string(c);
        };
        return "ZIRUVU8\nTITLE\nelastic pile on elastic subgrade\n\n\n\n\n"
               "OPTIONS\nUnits USCS\nNumberPileIncrements\n" + std::to_string(i_Increments) +
               "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-8\nEND OPTIONS\n"
               "SECTIONS\n1\n1\n11\n" + num(rd_Length_ft) + "\n2\n" + num(rd_E_psi) + "\n" + num(rd_Diameter_in) +
               "\n" + num(rd_Diameter_in) + "\n" + num(fn_Area()) + "\n" + num(fn_Area()) + "\n" + num(fn_I()) +
               "\n" + num(fn_I()) + "\n"
               "SOIL LAYERS\n1\n13 0.0 " + num(rd_Length_ft + 10.0) + "\n100.0 " + num(rd_k_pci) + "\n100.0 " +
               num(rd_k_pci) + "\n"
               "LOADING\n1\n1 " + std::to_string(i_Head_Type) + " " + num(rd_H_lb) + " " + num(rd_Cond2) + " " +
               num(rd_Axial_lb) + " 1\nEND\n";
    }
};

struct Run_Result {
    int i_Status;
    double rd_Y_Top;
    double rd_M_Head;
    double rd_M_Max;     // largest |M| along the pile
    double rd_X_M_Max;   // its depth
    double rd_Reaction;  // integral of the soil reaction p over the pile
    double rd_Reaction_Moment;  // integral of p x about the head
};

Run_Result fn_Run(const std::string& c_Input) {
    Run_Folder D("loop");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, c_Input);
    Run_Result R{};
    R.i_Status = D.Run();
    if (R.i_Status > 0) {
        ADD_FAILURE() << D.Read(Run_Folder::Messages);
        return R;
    }
    R.rd_Y_Top = S.Y(1);
    R.rd_M_Head = S.M_All(1, 1);
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        if (std::abs(S.M_All(i, 1)) > std::abs(R.rd_M_Max)) {
            R.rd_M_Max = S.M_All(i, 1);
            R.rd_X_M_Max = S.X_bph(i);
        }
    }
    // Trapezoid rule over the node spacing.
    for (int i = 1; i < S.Num_Nodes; ++i) {
        const double h = S.X_bph(i + 1) - S.X_bph(i);
        R.rd_Reaction += 0.5 * h * (S.p_All(i, 1) + S.p_All(i + 1, 1));
        R.rd_Reaction_Moment += 0.5 * h * (S.p_All(i, 1) * S.X_bph(i) + S.p_All(i + 1, 1) * S.X_bph(i + 1));
    }
    return R;
}

// The line's field of n characters that follows "is " (the number of a
// value line of a message block).
std::string fn_Field_Of(const std::string& c_Line, std::size_t n) {
    const std::size_t i = c_Line.find("is ");
    return i == std::string::npos ? std::string() : c_Line.substr(i + 3, n);
}

std::size_t fn_Index(const std::vector<std::string>& Lines, const std::string& c_Prefix, std::size_t i_From = 0) {
    for (std::size_t i = i_From; i < Lines.size(); ++i) {
        if (Lines[i].rfind(c_Prefix, 0) == 0) return i;
    }
    return Lines.size();
}

TEST(Load_Case_Loop, FreeHeadMatchesBeamOnElasticFoundation) {
    // Hetenyi: y0 = 2 H beta / k, Mmax = 0.3224 H / beta at depth pi / (4 beta),
    // with k = Es = k_s b and beta = (k / 4 EI)^(1/4).
    const Elastic_Problem P;
    const double EI = P.rd_E_psi * P.fn_I();
    const double k = P.rd_k_pci * P.rd_Diameter_in;
    const double beta = std::pow(k / (4.0 * EI), 0.25);
    ASSERT_GT(beta * P.rd_Length_ft * 12.0, 5.0);  // a long pile
    const Run_Result R = fn_Run(P.Input());
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_NEAR(R.rd_Y_Top, 2.0 * P.rd_H_lb * beta / k, 0.01 * 2.0 * P.rd_H_lb * beta / k);
    const double rd_M_Max = 0.3224 * P.rd_H_lb / beta;
    EXPECT_NEAR(std::abs(R.rd_M_Max), rd_M_Max, 0.01 * rd_M_Max);
    EXPECT_NEAR(R.rd_X_M_Max, Pi / (4.0 * beta), 0.02 * Pi / (4.0 * beta));
    // Equilibrium: the soil reactions balance the head shear, and their
    // moment about the head balances the zero head moment.
    EXPECT_NEAR(std::abs(R.rd_Reaction), P.rd_H_lb, 0.005 * P.rd_H_lb);
    EXPECT_NEAR(R.rd_Reaction_Moment / (P.rd_H_lb / beta), 0.0, 0.005);
}

TEST(Load_Case_Loop, FixedHeadMatchesBeamOnElasticFoundation) {
    // Fixed head (slope 0): y0 = H beta / k, head moment H / (2 beta).
    Elastic_Problem P;
    P.i_Head_Type = 2;
    const double EI = P.rd_E_psi * P.fn_I();
    const double k = P.rd_k_pci * P.rd_Diameter_in;
    const double beta = std::pow(k / (4.0 * EI), 0.25);
    const Run_Result R = fn_Run(P.Input());
    ASSERT_EQ(R.i_Status, 0);
    EXPECT_NEAR(R.rd_Y_Top, P.rd_H_lb * beta / k, 0.01 * P.rd_H_lb * beta / k);
    EXPECT_NEAR(std::abs(R.rd_M_Head), P.rd_H_lb / (2.0 * beta), 0.01 * P.rd_H_lb / (2.0 * beta));
    EXPECT_NEAR(std::abs(R.rd_Reaction), P.rd_H_lb, 0.005 * P.rd_H_lb);
}

TEST(Load_Case_Loop, SameProblemInBothUnitSystems) {
    // The free-head problem again in SI units: 24 in = 0.6096 m, 4e6 psi =
    // 27579.029 MPa, 100 pci = 27144.7 kN/m3, 10000 lb = 44.482216 kN.
    const Elastic_Problem P;
    const Run_Result US = fn_Run(P.Input());
    ASSERT_EQ(US.i_Status, 0);

    const double in = 0.0254;
    const double lbf = 4.4482216152605e-3;  // kN
    const double psi_kPa = lbf / (in * in);
    const double pci_kNm3 = lbf / (in * in * in);
    std::string c = P.Input();
    auto replace = [&c](const std::string& a, const std::string& b) {
        const std::size_t i = c.find(a);
        ASSERT_NE(i, std::string::npos) << a;
        c.replace(i, a.size(), b);
    };
    auto num = [](double x) {
        char s[64];
        std::snprintf(s, sizeof s, "%.12g", x);
        return std::string(s);
    };
    replace("Units USCS", "Units SI");
    replace("ConvergenceTolerance\n1.0E-8", "ConvergenceTolerance\n2.54E-10");
    replace("MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n2.54");
    // Section: length ft -> m, E psi -> kPa, diameter in -> mm, area in2 -> mm2, I in4 -> mm4.
    const double D = P.rd_Diameter_in;
    const std::size_t i_Sec = c.find("SECTIONS\n");
    const std::size_t i_Soil = c.find("SOIL LAYERS\n");
    c.replace(i_Sec, i_Soil - i_Sec,
              "SECTIONS\n1\n1\n11\n" + num(80.0 * 12.0 * in) + "\n2\n" + num(P.rd_E_psi * psi_kPa) + "\n" +
                  num(D * in * 1000.0) + "\n" + num(D * in * 1000.0) + "\n" + num(P.fn_Area() * in * in * 1e6) + "\n" +
                  num(P.fn_Area() * in * in * 1e6) + "\n" + num(P.fn_I() * std::pow(in, 4) * 1e12) + "\n" +
                  num(P.fn_I() * std::pow(in, 4) * 1e12) + "\n");
    const std::size_t i_Soil2 = c.find("SOIL LAYERS\n");
    const std::size_t i_Load = c.find("LOADING\n");
    c.replace(i_Soil2, i_Load - i_Soil2,
              "SOIL LAYERS\n1\n13 0.0 " + num(90.0 * 12.0 * in) + "\n15.7 " + num(P.rd_k_pci * pci_kNm3) + "\n15.7 " +
                  num(P.rd_k_pci * pci_kNm3) + "\n");
    const std::size_t i_Load2 = c.find("LOADING\n");
    c.replace(i_Load2, std::string::npos, "LOADING\n1\n1 1 " + num(P.rd_H_lb * lbf) + " 0 0 1\nEND\n");
    const Run_Result SI = fn_Run(c);
    ASSERT_EQ(SI.i_Status, 0);
    EXPECT_NEAR(SI.rd_Y_Top / in, US.rd_Y_Top, 1e-6 * std::abs(US.rd_Y_Top));
    EXPECT_NEAR(SI.rd_M_Max / (lbf * in), US.rd_M_Max, 1e-6 * std::abs(US.rd_M_Max));
}

TEST(Load_Case_Loop, CaseThatDoesNotConvergeStopsWithRuntimeError10) {
    // A pile in very soft clay pushed far past its capacity: the deflections
    // keep growing through the 30 passes allowed.
    const std::string c_Input =
        "ZIRUVU8\nTITLE\noverloaded pile\n\n\n\n\n"
        "OPTIONS\nUnits USCS\nNumberPileIncrements\n50\nIterationsLimit\n30\nMaxDeflectionLimit\n1.0E6\n"
        "ConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n60.0\n2\n4000000.0\n24.0\n24.0\n452.389\n452.389\n16286.0\n16286.0\n"
        "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 100.0 0.02\n50.0 300.0 0.02\n"
        "LOADING\n1\n1 1 1.0E5 0.0 0.0 1\nEND\n";
    Run_Folder D("noconv");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, c_Input);
    EXPECT_EQ(D.Run(), 210);
    const std::string c_Report = D.Read(Run_Folder::Report);
    EXPECT_NE(c_Report.find("\r\n\r\nAnalysis Case 1 has failed to converge within 30 iterations.\r\n\r\n"
                            "The following lines are a few of the results from the last five iterations.\r\n\r\n"
                            "Iteration 26,    Y(top) ="),
              std::string::npos);
    EXPECT_NE(c_Report.find("Iteration 30,    Y(top) ="), std::string::npos);
    EXPECT_EQ(c_Report.find("Iteration 25,"), std::string::npos);
    EXPECT_NE(c_Report.find("  ****  Runtime Error No. 10  ****  \r\n"), std::string::npos);
    EXPECT_NE(c_Report.find("The analysis failed to converge within the limit of 30 iterations."),
              std::string::npos);
    EXPECT_NE(c_Report.find("Ketra ended prematurely due to runtime error number RUN00010"), std::string::npos);
    EXPECT_EQ(c_Report.find("Computed Values of Pile Loading"), std::string::npos);  // no results reported
    EXPECT_EQ(c_Report.find("ended normally"), std::string::npos);
}

TEST(Load_Case_Loop, ExcessDeflectionStopsWithRuntimeError9) {
    const std::string c_Input =
        "ZIRUVU8\nTITLE\noverloaded pile\n\n\n\n\n"
        "OPTIONS\nUnits USCS\nNumberPileIncrements\n50\nIterationsLimit\n100\nMaxDeflectionLimit\n1.0\n"
        "ConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n60.0\n2\n4000000.0\n24.0\n24.0\n452.389\n452.389\n16286.0\n16286.0\n"
        "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 100.0 0.02\n50.0 300.0 0.02\n"
        "LOADING\n1\n1 1 1.0E5 0.0 0.0 1\nEND\n";
    Run_Folder D("excess");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, c_Input);
    EXPECT_EQ(D.Run(), 209);
    const std::string c_Messages = D.Read(Run_Folder::Messages);
    EXPECT_NE(c_Messages.find("**** Runtime Error No. 9 ****"), std::string::npos);
    EXPECT_NE(c_Messages.find("Iteration 11,"), std::string::npos);
    EXPECT_EQ(c_Messages.find("Iteration 12,"), std::string::npos);

    // The block in the report, the head deflection of pass 11 against the limit.
    const std::vector<std::string> R = D.Lines(Run_Folder::Report);
    const std::size_t i = fn_Index(R, "**** Runtime Error No. 9 ****");
    ASSERT_LT(i + 14, R.size());
    const std::vector<std::string> Expected = {
        "**** Runtime Error No. 9 ****",
        "",
        "An error in the analysis was detected by the program. ",
        "",
        "Problem:  The computed deflection is larger than the specified excess deflection limit.",
        "",
        "          The computed deflection of the pile head is " + fn_Field_Of(R[i + 6], 12) + " in ",
        "          The specified excess deflection limit is      1.0000E+00 in ",
        "          This error may be due to overloading the pile or bad input data.",
        "",
        "Solution: Please check input values for pile loading and soil properties for accuracy ",
        "          and/or increase the diameter and/or length of the pile if necessary.",
        "",
    };
    EXPECT_EQ(std::vector<std::string>(R.begin() + static_cast<long>(i), R.begin() + static_cast<long>(i + 13)),
              Expected);
    EXPECT_GE(std::stod(fn_Field_Of(R[i + 6], 12)), 1.0);
    EXPECT_EQ(R[i - 1], "");
    EXPECT_EQ(R[i - 2], "");
    EXPECT_EQ(S.i_Iteration, 11);
}

// ---------------------------------------------------------------------------
// A 24-inch round elastic pile, 50 ft long, in one layer of soft clay
// (c = 288 psf, gamma' = 50 pcf, eps50 = 0.01), US customary units, with the
// load lines and options given.
std::string fn_Clay_Input(const std::string& c_Loads, const std::string& c_Tolerance = "1.0E-5",
                          int i_Limit = 100) {
    return "ZIRUVU8\nTITLE\npile in soft clay\n\n\n\n\n"
           "OPTIONS\nUnits USCS\nNumberPileIncrements\n50\nIterationsLimit\n" + std::to_string(i_Limit) +
           "\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n" + c_Tolerance + "\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n50.0\n2\n4000000.0\n24.0\n24.0\n452.389\n452.389\n16286.0\n16286.0\n"
           "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 288.0 0.01\n50.0 288.0 0.01\n"
           "LOADING\n" + c_Loads + "END\n";
}

// The label of a plot record (from column 105), shortened to its first n characters.
std::vector<std::string> fn_Plot_Labels(const std::vector<std::string>& Plot, std::size_t n = 9) {
    std::vector<std::string> v;
    for (const std::string& c : Plot) v.push_back(c.size() > 104 ? c.substr(104, n) : c.substr(0, 0));
    return v;
}

int fn_Count(const std::vector<std::string>& Lines, const std::string& c_Text) {
    int n = 0;
    for (const std::string& c : Lines) n += c.find(c_Text) != std::string::npos ? 1 : 0;
    return n;
}

int fn_Occurrences(const std::string& c_Line, const std::string& c_Text) {
    int n = 0;
    for (std::size_t i = c_Line.find(c_Text); i != std::string::npos; i = c_Line.find(c_Text, i + 1)) ++n;
    return n;
}


TEST(Load_Case_Loop, LinearCaseConvergesInTheSixthPass) {
    // An elastic pile on a linear subgrade is solved exactly in pass 1; the
    // change of pass 2 is zero, but a case needs more than five passes.
    const Elastic_Problem P;
    Run_Folder D("sixth");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, P.Input());
    ASSERT_EQ(D.Run(), 0);
    const std::vector<std::string> M = D.Lines(Run_Folder::Messages);
    EXPECT_EQ(fn_Count(M, "Iteration 6,"), 1);
    EXPECT_EQ(fn_Count(M, "Iteration 7,"), 0);
    EXPECT_EQ(fn_Count(D.Lines(Run_Folder::Report), "Number of iterations             =              6"), 1);
}

TEST(Load_Case_Loop, NoConvergenceBlockAndAdvice) {
    // The soft-clay pile with its head pushed 1 in (head condition 4) and a
    // tolerance of 1e-10 in: after 30 passes the largest change is 1.1534e-7 in
    // and falls by 5.9616e-8 in per pass, so N = 30 + 1.1524e-7 / 5.9616e-8 = 31.
    // A case of a shear-and-moment head condition would end the run; this one
    // is the only case and drops out.
    Run_Folder D("advice");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Clay_Input("1\n1 4 1.0 0.0 0.0 1\n", "1.0E-10", 30));
    EXPECT_EQ(D.Run(), 210);
    const std::vector<std::string> R = D.Lines(Run_Folder::Report);
    const std::size_t i = fn_Index(R, "  ****  Runtime Error No. 10  ****  ");
    ASSERT_LT(i + 31, R.size());
    const std::vector<std::string> Expected = {
        "  ****  Runtime Error No. 10  ****  ",
        "------------------------------------",
        "",
        "The analysis failed to converge within the limit of 30 iterations.",
        "",
        "Maximum change in nodal deflections                      =   1.1534E-07 in",
        "",
        "Maximum change in nodal deflections from prior iteration =   5.9616E-08 in",
        "",
        "Minimum change in nodal deflections in all interations   =   1.1534E-07 in",
        "",
        "Specified convergence tolerance on nodal deflections     =   1.0000E-10 in",
        "",
        "",
        "-----------------------------------------------------------------------------",
        "         Analysis of Convergence Performance and Recommendations for         ",
        "         Modification of Iterations Limit and Convergence Tolerance          ",
        "-----------------------------------------------------------------------------",
        "",
        "The following recommendations are made on the basis of an analysis of ",
        "convergence performance for the last analysis. ",
        "",
        "The estimated number of iterations needed to obtain a solution for the current convergence ",
        "tolerance value is 31 iterations.",
        "",
        "A solution may be possible by increasing the maximum number of iterations to above this value.",
        "The current value for convergence tolerance is less than the recommended upper limit of ",
        "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
        "greater than   1.1534E-07 in.",
        "",
        "It is recommended that the convergence tolerance not be raised above 0.0001 inches.",
        "",
    };
    EXPECT_EQ(std::vector<std::string>(R.begin() + static_cast<long>(i), R.begin() + static_cast<long>(i + 32)),
              Expected);
}

TEST(Load_Case_Loop, LastCaseOfHeadCondition4DropsOutAfterTheSummary) {
    // Case 1 (no load) converges in pass 6; case 2 (head deflection 1 in) does
    // not converge within 30 passes at a tolerance of 1e-10 in. It drops out:
    // no results, the summary marks it, and the run ends with Runtime Error 10.
    Run_Folder D("drop_last");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Clay_Input("2\n1 1 0.0 0.0 0.0 1\n2 4 1.0 0.0 0.0 1\n", "1.0E-10", 30));
    EXPECT_EQ(D.Run(), 210);
    const std::vector<std::string> M = D.Lines(Run_Folder::Messages);
    EXPECT_EQ(fn_Count(M, "Completed analysis of load case 1"), 1);
    EXPECT_EQ(fn_Count(M, "Completed analysis of load case 2"), 0);
    EXPECT_EQ(fn_Count(M, "Completed analysis of all pile loading cases"), 1);
    const std::vector<std::string> R = D.Lines(Run_Folder::Report);
    EXPECT_EQ(fn_Count(R, "Output Summary for Load Case No. 1:"), 1);
    EXPECT_EQ(fn_Count(R, "Output Summary for Load Case No. 2:"), 0);
    // The summary follows the error block; the dropped case's row shows no results.
    const std::size_t i_Error = fn_Index(R, "  ****  Runtime Error No. 10  ****  ");
    const std::size_t i_Summary = fn_Index(R, "            Summary of Pile-head Responses for Conventional Analyses");
    ASSERT_LT(i_Error, i_Summary);
    ASSERT_LT(i_Summary, R.size());
    const std::size_t i_Row_2 = fn_Index(R, "  2  y, in ", i_Summary);
    ASSERT_LT(i_Row_2, R.size());
    EXPECT_EQ(fn_Occurrences(R[i_Row_2], "Not Conv."), 4);  // deflection, rotation, shear, moment
    EXPECT_EQ(fn_Occurrences(R[i_Row_2 - 1], "Not Conv."), 0);
    EXPECT_EQ(R[R.size() - 2], "The analysis ended due to runtime error No. 10.");

    // The plot output file keeps its order: the dropped case has its node
    // records (results as zeros) and its "Line 11", then one "Line 13" per case.
    const std::vector<std::string> Plot = D.Lines(Run_Folder::Plot);
    const std::vector<std::string> Labels = fn_Plot_Labels(Plot);
    std::vector<std::string> Expected = {"", "Line 2 : ", "Line 6 : ", "Line 9:  "};
    for (int L = 1; L <= 2; ++L) {
        for (int i = 1; i <= 51; ++i) Expected.push_back("Line 10( ");
        Expected.push_back("Line 11: ");
    }
    Expected.insert(Expected.end(), {"Line 13: ", "Line 13: ", "Line 16: ", "Line 18: "});
    EXPECT_EQ(Labels, Expected);
    // Node 26 of case 2: its depth, 25 ft = 300 in, and zeros.
    const std::size_t i_Node_26 = 4 + 51 + 1 + 25;
    EXPECT_EQ(Plot[i_Node_26].substr(0, 90),
              "  3.0000000E+02  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00");
    EXPECT_EQ(Plot[4 + 51 + 1 + 51].substr(104), "Line 11: Num. points on Ytop vs. Length curve for load case 2");
}

TEST(Load_Case_Loop, FirstAndOnlyCaseDroppedKeepsThePlotRecordsOfCase1) {
    Run_Folder D("drop_only");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Clay_Input("1\n1 4 1.0 0.0 0.0 1\n", "1.0E-10", 30));
    EXPECT_EQ(D.Run(), 210);
    const std::vector<std::string> Plot = D.Lines(Run_Folder::Plot);
    ASSERT_GE(Plot.size(), 4u);
    EXPECT_EQ(Plot[2], std::string("    0") + std::string(99, ' ') + "Line 6 : number of output p-y curves");
    EXPECT_EQ(Plot[3].substr(0, 15), "    1   51    1");  // one case, 51 nodes, US customary
    EXPECT_EQ(fn_Count(Plot, "Line 10("), 51);
    EXPECT_EQ(fn_Count(Plot, "Line 13:"), 1);
}

TEST(Load_Case_Loop, CaseOfHeadCondition4ThatIsNotLastStopsTheNextCase) {
    // Case 1 drops out; case 2 starts, meets the error and the run ends
    // without the summary.
    Run_Folder D("drop_first");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Clay_Input("2\n1 4 1.0 0.0 0.0 1\n2 1 0.0 0.0 0.0 1\n", "1.0E-10", 30));
    EXPECT_EQ(D.Run(), 210);
    const std::vector<std::string> M = D.Lines(Run_Folder::Messages);
    EXPECT_EQ(fn_Count(M, "Computing lateral response of pile for load number 2"), 1);
    EXPECT_EQ(fn_Count(M, "Completed analysis of load case"), 0);
    EXPECT_EQ(fn_Count(M, "Completed analysis of all pile loading cases"), 0);
    const std::vector<std::string> R = D.Lines(Run_Folder::Report);
    EXPECT_EQ(fn_Count(R, "Summary of Pile-head Responses"), 0);
    EXPECT_EQ(fn_Count(R, "Output Summary for Load Case"), 0);
}

TEST(Load_Case_Loop, ZeroLine6OnlyWithLoadCase1) {
    // Printing of p-y curves off: load case 1 writes the zero "Line 6", the
    // later cases none.
    Run_Folder D("line6");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Clay_Input("3\n1 1 5000.0 0.0 0.0 1\n2 1 10000.0 0.0 0.0 1\n3 1 0.0 0.0 0.0 1\n"));
    ASSERT_EQ(D.Run(), 0);
    const std::vector<std::string> Plot = D.Lines(Run_Folder::Plot);
    EXPECT_EQ(fn_Count(Plot, "Line 6 :"), 1);
    ASSERT_GE(Plot.size(), 4u);
    EXPECT_EQ(Plot[2], std::string("    0") + std::string(99, ' ') + "Line 6 : number of output p-y curves");
    EXPECT_EQ(Plot[3].substr(104, 7), "Line 9:");
    EXPECT_EQ(fn_Count(Plot, "Line 10("), 3 * 51);
    EXPECT_EQ(fn_Count(Plot, "Line 11:"), 3);
}

TEST(Load_Case_Loop, MaximaOfAnEarlierCaseDoNotCarryOver) {
    // Case 2 carries no load: its moments and shears are all zero and its
    // depths of maximum moment and shear are the pile head, whatever case 1 had.
    Run_Folder D("maxima");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Clay_Input("2\n1 1 10000.0 0.0 0.0 1\n2 1 0.0 0.0 0.0 1\n"));
    ASSERT_EQ(D.Run(), 0);
    const std::vector<std::string> R = D.Lines(Run_Folder::Report);
    const std::size_t i_Case_2 = fn_Index(R, "Output Summary for Load Case No. 2:");
    ASSERT_LT(i_Case_2, R.size());
    const std::size_t i_Case_1 = fn_Index(R, "Output Summary for Load Case No. 1:");
    const std::size_t i_Depth_1 = fn_Index(R, "Depth of maximum bending moment  =", i_Case_1);
    ASSERT_LT(i_Depth_1, i_Case_2);
    EXPECT_EQ(R[i_Depth_1].find("0.000000 feet"), std::string::npos);  // case 1: below the head
    EXPECT_EQ(R[fn_Index(R, "Depth of maximum bending moment  =", i_Case_2)],
              "Depth of maximum bending moment  =       0.000000 feet below pile head");
    EXPECT_EQ(R[fn_Index(R, "Depth of maximum shear force     =", i_Case_2)],
              "Depth of maximum shear force     =       0.000000 feet below pile head");
    EXPECT_EQ(R[fn_Index(R, "Maximum bending moment           =", i_Case_2)],
              "Maximum bending moment           =       0.000000 inch-lbs");
}

TEST(Load_Case_Loop, IdenticalCasesWithNonlinearStiffnessGiveIdenticalResults) {
    // An elastic-plastic pile (Mp = 1.5e6 in-lb) whose stiffness follows the
    // moments: case 2 repeats case 1 and must start from rest, so its passes
    // and results are those of case 1 to the last bit.
    const std::string c_Input =
        "ZIRUVU8\nTITLE\nelastic-plastic pile\n\n\n\n\n"
        "OPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n50\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n12\n50.0\n0.0\n0.0\n2\n4000000.0\n1500000.0\n1500000.0\n24.0\n24.0\n452.389\n452.389\n"
        "16286.0\n16286.0\n"
        "SOIL LAYERS\n1\n1 0.0 60.0\n50.0 288.0 0.01\n50.0 288.0 0.01\n"
        "LOADING\n2\n1 1 12000.0 0.0 0.0 1\n2 1 12000.0 0.0 0.0 1\nEND\n";
    Run_Folder D("repeat");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, c_Input);
    ASSERT_EQ(D.Run(), 0);
    ASSERT_EQ(S.i_Analysis_Type, i_EI_And_Lateral);
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(S.Y_All(i, 1), S.Y_All(i, 2));
        EXPECT_EQ(S.M_All(i, 1), S.M_All(i, 2));
        EXPECT_EQ(S.EI_All(i, 1), S.EI_All(i, 2));
    }
    const std::vector<std::string> M = D.Lines(Run_Folder::Messages);
    const std::size_t i_Case_2 = fn_Index(M, "Computing lateral response of pile for load number 2");
    const std::size_t i_Case_1 = fn_Index(M, "Computing lateral response of pile for load number 1");
    ASSERT_LT(i_Case_2, M.size());
    EXPECT_EQ(M[i_Case_1 + 1], M[i_Case_2 + 1]);  // the same first pass
}

}  // namespace

namespace {

// A warning of the section analysis, recorded before the load cases, still
// reaches the summary and the status of a run with two load cases.
TEST(Load_Case_Loop, WarningsOfTheSectionAnalysisOutliveTheLoadCases) {
    const std::string c_Input =
        "ZIRUVU8\nTITLE\nlightly reinforced shaft\n\n\n\n\n"
        "OPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n120\nIterationsLimit\n500\n"
        "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n1\n60.0\n0.0\n48.0\n4000.0\n0.75\n"
        "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
        "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n6\n1\n0.5\n0.2\n3.0\n0.0\n"
        "SOIL LAYERS\n1\n5 0.0 70.0\n120.0 36.0 125.0\n120.0 36.0 125.0\n"
        "LOADING\n2\n1 1 20000.0 0.0 0.0 1\n2 1 40000.0 0.0 0.0 1\nEND\n";
    Run_Folder D("warn_kept");
    D.Write_Standard_Names();
    D.Write("M_vs_EI_report_names.txt", "mc1.txt\nmc2.txt\n");
    D.Write(Run_Folder::Input, c_Input);
    EXPECT_EQ(D.Run(), -305);
    const std::string c_Report = D.Read(Run_Folder::Report);
    EXPECT_NE(c_Report.find("The following warning was reported 1 times"), std::string::npos);
    EXPECT_NE(c_Report.find("Too many values were calculated for moment-curvature."), std::string::npos);
    EXPECT_NE(D.Read(Run_Folder::Messages).find("This analysis ended with one or more warning messages. "),
              std::string::npos);
}

}  // namespace
