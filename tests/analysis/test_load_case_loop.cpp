// Whole lateral analyses through KGO: the load-case iteration against closed
// forms of a beam on an elastic foundation, equilibrium of the soil
// reactions, the same problem in both unit systems, and the stops of a case
// that does not converge.
#include "run/analysis_state.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
}

}  // namespace
