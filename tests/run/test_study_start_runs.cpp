// Whole runs on the start of a load case and of the steps and trials of the
// studies. The vuggy limestone and massive rock curves are made at the
// starting deflections once for every node of the pile before the first
// solution of a load case (the limestone alone in the studies), so their
// warnings are counted that many times; the stiffness and push-over steps
// then solve first on the starting moduli, the buckling and pile-length
// trials on the curves of the starting deflections, made after the nodal
// EI. A push-over step that starts this way converges to the load case of
// the same head deflection and balances its head shear; the full-length
// trial of the pile-length study repeats its load case.
#include "base/analysis_state.h"
#include "soil/rock_socket_run.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using ketra_test::fn_Read_File;
using ketra_test::Run_Folder;

namespace {

// c with block c_Old replaced by c_New; empty (and a failed test) when the
// block is not found.
std::string fn_Edited(std::string c, const std::string& c_Old, const std::string& c_New) {
    const std::size_t i = c.find(c_Old);
    if (i == std::string::npos) {
        ADD_FAILURE() << "no block\n" << c_Old;
        return "";
    }
    return c.replace(i, c_Old.size(), c_New);
}

bool fn_Has_Line(const std::string& c_Text, const std::string& c_Line) {
    std::istringstream in(c_Text);
    for (std::string c; std::getline(in, c);) {
        if (!c.empty() && c.back() == '\r') c.pop_back();
        if (c == c_Line) return true;
    }
    return false;
}

// The three studies on the elastic pipe pile of
// tests/fixtures/studies/elastic_pile_three_studies.inp (60 ft, 100
// increments of 7.2 in), with the elastic subgrade down to 58 ft over the
// given rock layer to 70 ft, and the pile-length study for load case 1.
// Four nodes lie in the rock, below its top: 698.4, 705.6, 712.8 and 720 in.
std::string fn_Studies_On_Rock(const std::string& c_Rock_Layer) {
    const std::string c = fn_Read_File(KETRA_FIXTURE_DIR "/studies/elastic_pile_three_studies.inp");
    const std::string c_Soil = fn_Edited(
        c,
        "1                         number of layers\n"
        "13  0.0  70.0             soil model 13 (elastic subgrade), top and bottom depth below the pile head, ft\n"
        "50.0   100.0              top: effective unit weight pcf, subgrade modulus pci\n"
        "50.0   100.0              bottom: effective unit weight pcf, subgrade modulus pci\n",
        "2\n13  0.0  58.0\n50.0  100.0\n50.0  100.0\n" + c_Rock_Layer);
    return fn_Edited(c_Soil, "1  2  10000.0  0.0  0.0  1 ", "1  2  10000.0  0.0  0.0  0 ");
}

// Every analysis of these runs converges in 6 passes (the least a case
// needs): the rock nodes hardly move, so every curve is met on its initial
// slope or within the tolerance of it, and the subgrade is linear. A layer
// makes its curves once for every pass but the last, and in three of the
// analyses once more before the first solution: 5 or 6 times, plus 101
// times in the rock pre-pass when it takes part in it. The runs hold 1 load
// case, 1 pile-length trial that reaches the rock (the full length: a pile
// of 57 ft or less ends above it), 4 stiffness steps, 4 push-over steps and
// 3 buckling trials.
//   Vuggy limestone of qu = 800 psi, below the range (-308), in every
//   pre-pass: 4 x [(101 + 6) case + (101 + 6) length trial + 4 (101 + 5)
//   stiffness + 4 (101 + 5) push-over + 3 (101 + 6) buckling]
//   = 4 x 1383 = 5532.
//   Massive rock with Ei/qu = 1e6/2000 = 500, above the range (-331), in
//   the pre-pass of the load case only: 4 x [(101 + 6) + 6 + 4 x 5 + 4 x 5
//   + 3 x 6] = 4 x 171 = 684.
TEST(Study_Start_Runs, Warnings_Of_The_Rock_Counted_In_Every_Analysis) {
    struct Case {
        const char* c_What;
        std::string c_Rock_Layer;
        int i_Status;
        int i_Warning;
        int i_Count;
    };
    const Case Cases[] = {
        {"vuggy limestone", "9  58.0  70.0\n140.0  800.0\n140.0  800.0\n", -308, 308, 5532},
        {"massive rock",
         "16  58.0  70.0\n140.0 2000.0 10 0.25 50.0 1000000.0 0.0\n140.0 2000.0 10 0.25 50.0 1000000.0 0.0\n", -331,
         331, 684},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        const ketra_test::Run_Files R = ketra_test::fn_Run_Input("rock_prepass", fn_Studies_On_Rock(C.c_Rock_Layer));
        ASSERT_EQ(R.i_Status, C.i_Status) << R.c_Report;
        EXPECT_EQ(S.i_TopNodeInLayer(2), 98);
        EXPECT_EQ(S.i_Warning_Count(C.i_Warning), C.i_Count);
        EXPECT_TRUE(fn_Has_Line(R.c_Report, "The following warning was reported " + std::to_string(C.i_Count) +
                                                " times"));
        EXPECT_TRUE(fn_Has_Line(R.c_Report, "Number of iterations             =              6"));
    }
}

// The socketed shaft of soil/rock_socket_run.h (36 in, 40 ft, soft clay to
// 10 ft over rock) pushed to 0.2 in at a free head: once as load case 1
// (deflection 0.2 in and zero moment), once as the one step of a push-over.
// The step solves first on the starting moduli, the case on the curves of
// the starting deflections; both converge to within the tolerance of 1e-7
// in, so their head shears agree to about 1e-6. The step's soil reactions
// balance its head shear and, about the pile head, its zero head moment.
TEST(Study_Start_Runs, A_Pushover_Step_Converges_To_The_Load_Case_Of_Its_Deflection) {
    struct Case {
        const char* c_What;
        int i_Code;
        std::string c_Point;
    };
    const Case Cases[] = {
        {"vuggy limestone", 9, "140.0 1500.0"},
        {"massive rock", 16, "150.0 2000.0 10 0.25 50.0 300000.0 0.0"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        std::string c = rock_test::fn_Socket_Input(C.i_Code, C.c_Point, C.c_Point);
        c = fn_Edited(c, "END OPTIONS\n", "ComputePushover YES\nEND OPTIONS\n");
        c = fn_Edited(c, "LOADING\n1\n1 1 50000.0 0.0 0.0 1\nEND\n",
                      "LOADING\n1\n1 4 0.2 0.0 0.0 1\nPILE PUSHOVER ANALYSIS DATA\n0\n1\n1\n0.2\n0.2\n0.0\nEND\n");
        const ketra_test::Run_Files R = ketra_test::fn_Run_Input("rock_pushover", c);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        ASSERT_EQ(S.Num_PO_Free_Head_Steps, 1);
        EXPECT_EQ(S.rd_PO_Y_Top(1), 0.2);
        const double V = S.rd_PO_V_Top(1);
        EXPECT_GT(std::abs(V), 1000.0);
        EXPECT_NEAR(V, S.V_Top_Case(1), 1e-5 * std::abs(V));

        double rd_Force = 0.0;
        double rd_Moment = 0.0;
        for (int i = 1; i < S.Num_Nodes; ++i) {
            const double h = S.X_bph(i + 1) - S.X_bph(i);
            rd_Force += 0.5 * h * (S.p_Node(i) + S.p_Node(i + 1));
            rd_Moment += 0.5 * h * (S.p_Node(i) * S.X_bph(i) + S.p_Node(i + 1) * S.X_bph(i + 1));
        }
        EXPECT_NEAR(rd_Force, -V, 1e-6 * std::abs(V));
        EXPECT_NEAR(rd_Moment, 0.0, 1e-6 * S.rd_PO_M_Max(1));
    }
}

// The 48-in concrete shaft of drilled_shaft_nonlinear in massive rock from
// the ground surface to 70 ft (qu 2000 psi, GSI 50, Ei 300000 psi), under
// load case 1 of the example (100 kips, 500 in-kips, 300 kips axial) with
// the pile-length study, and a buckling study of three thrusts up to 1000
// kips under the same head loads. The shaft has no EI until its
// moment-curvature relation is known, so the rock curves of a trial are
// made after its nodal EI, as in the load case: made before it, they would
// have no initial slope and the shaft no support at the first solution.
// All 20 length trials and 3 buckling trials converge; the full-length
// trial iterates exactly as the load case and gives its head deflection
// bit for bit.
TEST(Study_Start_Runs, A_Shaft_In_Massive_Rock_Alone_Runs_Its_Length_And_Buckling_Trials) {
    const std::filesystem::path c_Example = std::filesystem::path(KETRA_EXAMPLES_DIR) / "drilled_shaft_nonlinear";
    std::string c = fn_Read_File(c_Example / "drilled_shaft_nonlinear.inp");
    c = fn_Edited(c,
                  "5  0.0  70.0              soil model 5 (sand), top and bottom depth below the pile head, ft\n"
                  "120.0  36.0  125.0        top: effective unit weight pcf, friction angle deg, k pci\n"
                  "120.0  36.0  125.0        bottom\n",
                  "16  0.0  70.0\n130.0 2000.0 10 0.25 50.0 300000.0 0.0\n130.0 2000.0 10 0.25 50.0 300000.0 0.0\n");
    c = fn_Edited(c, "ComputeEIOnly NO\n", "ComputeEIOnly NO\nComputePileBuckling YES\n");
    c = fn_Edited(c,
                  "2                                      number of load cases\n"
                  "1  1  100000.0  500000.0  300000.0  1   shear lbs, moment in-lbs, axial lbs\n"
                  "2  1  200000.0       0.0  300000.0  1\n",
                  "1\n1  1  100000.0  500000.0  300000.0  0\n");
    c = fn_Edited(c, "\nEND\n", "\nPILE BUCKLING ANALYSIS DATA\n0\n3\n100000.0\n500000.0\n0.0\n0.0\n1.0E6\nEND\n");
    Run_Folder D("shaft_in_rock_trials");
    D.Write_Standard_Names();
    D.Write("M_vs_EI_report_names.txt", fn_Read_File(c_Example / "M_vs_EI_report_names.txt"));
    D.Write(Run_Folder::Input, c);
    ASSERT_EQ(D.Run(), 0) << D.Read(Run_Folder::Report);
    EXPECT_EQ(S.Num_LS_Points, 20);
    EXPECT_EQ(S.rd_LS_Y_Top(1), S.Y_Top_Case(1));
    EXPECT_EQ(S.Num_Buckling_Points, 3);
}

// An elastic-plastic pipe (plastic moment 5e6 in-lbs) in the elastic
// subgrade of tests/fixtures/studies/elastic_pile_three_studies.inp, in a run
// that does not compute the sections' bending stiffness: its EI stays the
// elastic one in the push-over steps as in the load case, for the plastic
// moments the nodal EI update would read are never computed. The linear
// pile gives the head shears of a beam on an elastic foundation (Hetenyi,
// 1946): y k b / (2 beta) with a free head and y k b / beta with a fixed
// one, k b = 2400 lb/in2, EI = 29e6 x 2549.3 lb-in2, beta = (k b / 4 EI)^(1/4).
TEST(Study_Start_Runs, Without_Section_Curves_An_Elastic_Plastic_Pile_Stays_Elastic_In_The_Studies) {
    std::string c = fn_Read_File(KETRA_FIXTURE_DIR "/studies/elastic_pile_three_studies.inp");
    c = fn_Edited(c, "ComputeEIOnly NO\n", "");
    c = fn_Edited(c, "ComputeKmatrix YES", "ComputeKmatrix NO");
    c = fn_Edited(c, "ComputePileBuckling YES", "ComputePileBuckling NO");
    const std::size_t i = c.find("PILE BUCKLING ANALYSIS DATA");
    ASSERT_NE(i, std::string::npos);
    c.replace(i, c.find("END\n", i) - i, "");
    const std::size_t j = c.find("11              section type: elastic");
    const std::size_t k = c.find("SOIL LAYERS");
    ASSERT_NE(j, std::string::npos);
    ASSERT_NE(k, std::string::npos);
    c.replace(j, k - j,
              "12\n60.0\n0.0\n0.0\n3\n29000000.0\n5000000.0\n5000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n"
              "2549.3\n2549.3\nAXIAL THRUST LOADS\n1\n1 0.0\n");
    const ketra_test::Run_Files R = ketra_test::fn_Run_Input("elastic_plastic_studies", c);
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    ASSERT_EQ(S.Section(1).i_Section_Type, 12);
    ASSERT_EQ(S.Num_PO_Free_Head_Steps, 2);
    ASSERT_EQ(S.Num_PO_Fixed_Head_Steps, 2);
    const double rd_Spring = 2400.0;
    const double rd_Beta = std::pow(rd_Spring / (4.0 * 29.0e6 * 2549.3), 0.25);
    for (int k_Step = 1; k_Step <= 4; ++k_Step) {
        SCOPED_TRACE(k_Step);
        const bool b_Free = k_Step <= 2;
        const double y = S.rd_PO_Y_Top(k_Step);
        const double V = y * rd_Spring / (b_Free ? 2.0 * rd_Beta : rd_Beta);
        EXPECT_NEAR(S.rd_PO_V_Top(k_Step) / V, 1.0, 0.01);
        EXPECT_LT(S.rd_PO_M_Max(k_Step), 5.0e6);  // below the plastic moment
    }
}

}  // namespace
