// Depth once, deflection every pass: the records the p-y generators keep
// between the passes of a node set-up. A pass that reads the kept records
// gives the moduli and loads of a full evaluation, bit for bit, whatever the
// deflections of the pass (signs included, on level and sloping ground); a
// record is read only under its key; runs and studies never read the
// records of another; warnings are counted at every pass as before.
#include "soil/py_api_sand.h"
#include "soil/py_cemented_silt.h"
#include "soil/py_elastic_subgrade.h"
#include "soil/py_hybrid_liquefied_sand.h"
#include "soil/py_liquefied_sand.h"
#include "soil/py_loess.h"
#include "soil/py_piedmont_residual.h"
#include "soil/py_node_cache.h"
#include "soil/py_sand.h"
#include "soil/py_soft_clay.h"
#include "soil/py_stiff_clay_free_water.h"
#include "soil/py_stiff_clay_no_free_water.h"
#include "soil/py_stiff_clay_with_k.h"
#include "soil/py_vuggy_limestone.h"
#include "soil/py_weak_rock.h"
#include "soil/test_soil_profile.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr double rd_Degree = 3.141592653589793 / 180.0;

// One layer of the criterion from the pile head to 600 in (US customary:
// pci, psi), a 24-in pile, nodes from the surface down, soil movement on.
struct Criterion_Row {
    const char* c_Name;
    int i_Code;
    void (*Generator)(int i_Layer);
    soil_test::Point_Values Top, Bottom;  // gamma', c, phi, eps50
    double k;                             // subgrade modulus k_py (sand, stiff clays), pci; 0 none
    double J;                             // J factor (soft clay with J); 0 none
    std::array<double, 2> k_Elastic;     // elastic subgrade modulus at top and bottom, pci
    void (*Set_Columns)();                // the criterion's other property columns; nullptr none
};

// Loess: cone resistance 300 to 600 psi.
void Set_Loess_Columns() {
    S.rd_qc(1) = 300.0;
    S.rd_qc(2) = 600.0;
}
// Hybrid liquefied sand: (N1)60-cs of 10 to 12, the residual strength from it.
void Set_Hybrid_Columns() {
    S.rd_SPT_N(1) = 10.0;
    S.rd_SPT_N(2) = 12.0;
}
// Piedmont residual soil: SPT blow counts of 10 to 30.
void Set_Piedmont_Columns() {
    for (int k = 1; k <= 2; ++k) S.i_Field_Test_Type(k) = 1;
    S.rd_SPT_N(1) = 10.0;
    S.rd_SPT_N(2) = 30.0;
}
// Weak rock (its strength in the strength column): Eir 50000 psi, RQD 50 %,
// k_rm 0.0005.
void Set_Weak_Rock_Columns() {
    S.rd_k_Top(1) = 50000.0;
    S.rd_k_Bot(1) = 50000.0;
    for (int k = 1; k <= 2; ++k) {
        S.rd_RQD(k) = 50.0;
        S.rd_k_rm(k) = 0.0005;
    }
}

const Criterion_Row Criteria[] = {
    {"soft clay", 1, Compute_PY_SoftClay, {0.03, 3.0, 0.0, 0.02}, {0.03, 12.0, 0.0, 0.01}, 0.0, 0.0, {}, nullptr},
    {"soft clay with J", 15, Compute_PY_SoftClyJ, {0.03, 3.0, 0.0, 0.02}, {0.03, 12.0, 0.0, 0.01}, 0.0, 0.25, {}, nullptr},
    {"sand", 5, Compute_PY_Sand, {0.03, 0.0, 35.0, 0.0}, {0.035, 0.0, 38.0, 0.0}, 90.0, 0.0, {}, nullptr},
    {"API sand", 6, Compute_PY_APISand, {0.03, 0.0, 35.0, 0.0}, {0.035, 0.0, 38.0, 0.0}, 90.0, 0.0, {}, nullptr},
    {"elastic subgrade", 13, Compute_PY_ElastSG, {0.03, 0.0, 0.0, 0.0}, {0.03, 0.0, 0.0, 0.0}, 0.0, 0.0,
     {250.0, 400.0}, nullptr},
    {"stiff clay with free water", 2, Compute_PY_StfClyBW, {0.035, 10.0, 0.0, 0.007}, {0.035, 25.0, 0.0, 0.005},
     500.0, 0.0, {}, nullptr},
    {"stiff clay without free water", 3, Compute_PY_StfClyAW, {0.035, 10.0, 0.0, 0.007},
     {0.035, 25.0, 0.0, 0.005}, 0.0, 0.0, {}, nullptr},
    {"stiff clay with k", 4, Compute_PY_StfClyAK, {0.035, 10.0, 0.0, 0.007}, {0.035, 25.0, 0.0, 0.005}, 500.0, 0.0,
     {}, nullptr},
    {"loess", 12, Compute_PY_KSLoess, {0.055, 0.0, 0.0, 0.0}, {0.056, 0.0, 0.0, 0.0}, 0.0, 0.0, {}, Set_Loess_Columns},
    {"liquefied sand", 7, Compute_PY_LiqSand, {0.035, 0.0, 0.0, 0.0}, {0.035, 0.0, 0.0, 0.0}, 0.0, 0.0, {}, nullptr},
    {"hybrid liquefied sand", 17, Compute_PY_HyLiqSnd, {0.035, 0.0, 0.0, 0.0}, {0.035, 0.0, 0.0, 0.0}, 0.0, 0.0, {},
     Set_Hybrid_Columns},
    {"cemented silt", 11, Compute_PY_CemSilt, {0.07, 10.0, 35.0, 0.0}, {0.07, 10.0, 35.0, 0.0}, 560.0, 0.0, {},
     nullptr},
    {"vuggy limestone", 9, Compute_PY_VuggyLS, {0.08, 3000.0, 0.0, 0.0}, {0.08, 3000.0, 0.0, 0.0}, 0.0, 0.0, {},
     nullptr},
    {"Piedmont residual soil", 10, Compute_PY_Piedmont, {0.065, 0.0, 0.0, 0.0}, {0.065, 0.0, 0.0, 0.0}, 0.0, 0.0,
     {}, Set_Piedmont_Columns},
    {"weak rock", 8, Compute_PY_WeakRock, {0.08, 500.0, 0.0, 0.0}, {0.08, 500.0, 0.0, 0.0}, 0.0, 0.0, {},
     Set_Weak_Rock_Columns},
};

constexpr std::array<double, 7> Node_Depths = {0.0, 6.0, 24.0, 60.0, 120.0, 300.0, 540.0};  // in

void Set_Up_Criterion(const Criterion_Row& C, double rd_Slope, bool b_Cyclic) {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(C.i_Code, 0.0, 600.0, C.Top, C.Bottom);
    S.rd_k_Top(1) = C.k;
    S.rd_k_Bot(1) = C.k;
    S.rd_J(1) = C.J;
    S.rd_J(2) = C.J;
    S.rd_k_Elastic(1) = C.k_Elastic[0];
    S.rd_k_Elastic(2) = C.k_Elastic[1];
    if (C.Set_Columns != nullptr) C.Set_Columns();
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({Node_Depths[0], Node_Depths[1], Node_Depths[2], Node_Depths[3], Node_Depths[4],
                          Node_Depths[5], Node_Depths[6]});
    S.rd_Ground_Slope = rd_Slope;
    S.rd_Slope_Minus_Batter = rd_Slope;
    S.b_Cyclic = b_Cyclic;
    S.rd_Num_Cycles = b_Cyclic ? 10.0 : 0.0;
    S.b_UseSoilMovement_ONE = true;
}

// One pass of the generator at the deflections Y and soil movements Ys.
void Run_Pass(const Criterion_Row& C, const std::array<double, 7>& Y, const std::array<double, 7>& Ys) {
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.Y(i) = Y[static_cast<std::size_t>(i - 1)];
        S.Y_Soil_Node(i) = Ys[static_cast<std::size_t>(i - 1)];
        S.Es(i) = -1.0;
        S.q(i) = -1.0;
    }
    S.Num_Layers_Done = 0;
    S.i_Layer_First_Node = 1;
    S.i_Layer_Last_Node = S.Num_Nodes;
    C.Generator(1);
}

bool fn_Same_Bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(PY_Node_Cache, KeptRecordsGiveTheModuliOfAFullEvaluation) {
    // The first pass makes the records at deflections of one sign; the
    // second reads them at deflections of both signs, zero, tiny and large,
    // with the soil moving; a fresh node set-up evaluates the second pass in
    // full. Each slope side picks its own kept curve.
    const std::array<double, 7> Y_First = {0.8, 0.6, 0.4, 0.2, 0.05, 0.01, 0.001};
    const std::array<double, 7> Y_Second = {-0.9, 0.0, 1.0e-16, -1.0e-12, 0.3, -0.02, 2.5};
    const std::array<double, 7> Ys_Second = {0.01, 0.02, 0.0, -0.01, 0.05, 0.0, 0.1};
    const std::array<double, 7> Ys_None = {};
    struct Ground {
        const char* c_Name;
        double rd_Slope;
        bool b_Cyclic;
    };
    const Ground Grounds[] = {
        {"level, static", 0.0, false},
        {"level, cyclic", 0.0, true},
        {"10 degrees down the positive side", 10.0 * rd_Degree, false},
        {"10 degrees down the negative side", -10.0 * rd_Degree, true},
    };
    for (const Criterion_Row& C : Criteria) {
        for (const Ground& G : Grounds) {
            SCOPED_TRACE(std::string(C.c_Name) + ", " + G.c_Name);
            Set_Up_Criterion(C, G.rd_Slope, G.b_Cyclic);
            Start_PY_Node_Set_Up();
            Run_Pass(C, Y_First, Ys_None);
            ASSERT_EQ(S.IERR, 0);
            for (int i = 1; i <= S.Num_Nodes; ++i) EXPECT_TRUE(fn_Has_Kept_PY_Point(i, 1));

            Run_Pass(C, Y_Second, Ys_Second);
            ASSERT_EQ(S.IERR, 0);
            std::vector<double> Es_Kept, q_Kept;
            for (int i = 1; i <= S.Num_Nodes; ++i) {
                Es_Kept.push_back(S.Es(i));
                q_Kept.push_back(S.q(i));
            }

            Start_PY_Node_Set_Up();
            for (int i = 1; i <= S.Num_Nodes; ++i) EXPECT_FALSE(fn_Has_Kept_PY_Point(i, 1));
            Run_Pass(C, Y_Second, Ys_Second);
            ASSERT_EQ(S.IERR, 0);
            for (int i = 1; i <= S.Num_Nodes; ++i) {
                SCOPED_TRACE("node " + std::to_string(i));
                const auto k = static_cast<std::size_t>(i - 1);
                EXPECT_TRUE(std::isfinite(S.Es(i)));
                EXPECT_TRUE(fn_Same_Bits(Es_Kept[k], S.Es(i))) << Es_Kept[k] << " against " << S.Es(i);
                EXPECT_TRUE(fn_Same_Bits(q_Kept[k], S.q(i))) << q_Kept[k] << " against " << S.q(i);
            }
        }
    }
}

TEST(PY_Node_Cache, ARecordIsReadOnlyUnderItsKey) {
    struct Case {
        const char* c_What;
        void (*Change)();
        bool b_Kept;
    };
    const Case cases[] = {
        {"the same set-up, layer and pass state", [] {}, true},
        {"a new node set-up", [] { Start_PY_Node_Set_Up(); }, false},
        {"a rock-type layer dispatched above", [] { S.Num_Layers_Done = 1; }, false},
        {"print mode", [] { S.i_PrintPYCurves = 1; }, false},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_What);
        Set_Up_Criterion(Criteria[0], 0.0, false);
        Start_PY_Node_Set_Up();
        Run_Pass(Criteria[0], {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, {});
        ASSERT_EQ(S.IERR, 0);
        C.Change();
        EXPECT_EQ(fn_Has_Kept_PY_Point(4, 1), C.b_Kept);
        EXPECT_FALSE(fn_Has_Kept_PY_Point(4, 2));  // the record of layer 1 is not layer 2's
    }
    // Before the first node set-up of a run nothing is kept: the state was
    // written by hand and may change between calls.
    Set_Up_Criterion(Criteria[0], 0.0, false);
    Run_Pass(Criteria[0], {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, {});
    EXPECT_FALSE(fn_Has_Kept_PY_Point(4, 1));
}

// A 24-in steel pipe pile, 60 ft long, 100 increments, free head, in one
// layer from the surface to 70 ft (US customary input); the load line's
// last field 0 asks for the pile-length study of the case.
std::string fn_Pile_Input(const std::string& c_Layer, double rd_Length_ft = 60.0, bool b_Length_Study = false) {
    return "ZIRUVU8\nTITLE\nsteel pipe pile, one soil layer\n\n\n\n\n"
           "OPTIONS\nUnits USCS\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
           "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
           "LOADING\n1\n1 1 15000.0 0.0 0.0 " + std::string(b_Length_Study ? "0" : "1") + "\n"
           "SECTIONS\n1\n1\n4\n" + std::to_string(rd_Length_ft) + "\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
           "SOIL LAYERS\n1\n" + c_Layer + "END\n";
}

const std::string c_Soft_Clay_A = "1 0.0 70.0\n50.0 400.0 0.02\n50.0 1200.0 0.01\n";
const std::string c_Soft_Clay_B = "1 0.0 70.0\n60.0 900.0 0.01\n60.0 2400.0 0.005\n";

TEST(PY_Node_Cache, RunsInOneProcessGiveTheirOwnResults) {
    // The same node count and layer in both runs: a record left over from
    // the other run would be read under the same key.
    const ketra_test::Run_Files A1 = ketra_test::fn_Run_Input("cache_run_a", fn_Pile_Input(c_Soft_Clay_A));
    const double Y_A1 = S.Y(1);
    const ketra_test::Run_Files B1 = ketra_test::fn_Run_Input("cache_run_b", fn_Pile_Input(c_Soft_Clay_B));
    const double Y_B1 = S.Y(1);
    const ketra_test::Run_Files A2 = ketra_test::fn_Run_Input("cache_run_a", fn_Pile_Input(c_Soft_Clay_A));
    const double Y_A2 = S.Y(1);
    const ketra_test::Run_Files B2 = ketra_test::fn_Run_Input("cache_run_b", fn_Pile_Input(c_Soft_Clay_B));
    const double Y_B2 = S.Y(1);
    // A status below 0 is a run that ended normally with warnings.
    ASSERT_LE(A1.i_Status, 0);
    ASSERT_LE(B1.i_Status, 0);
    EXPECT_EQ(A1.i_Status, A2.i_Status);
    EXPECT_EQ(B1.i_Status, B2.i_Status);
    EXPECT_NE(Y_A1, Y_B1);
    EXPECT_TRUE(fn_Same_Bits(Y_A1, Y_A2));
    EXPECT_TRUE(fn_Same_Bits(Y_B1, Y_B2));
    EXPECT_EQ(ketra_test::fn_Without_Clock_Lines(A1.c_Report), ketra_test::fn_Without_Clock_Lines(A2.c_Report));
    EXPECT_EQ(ketra_test::fn_Without_Clock_Lines(B1.c_Report), ketra_test::fn_Without_Clock_Lines(B2.c_Report));
    EXPECT_EQ(A1.c_Plot, A2.c_Plot);
    EXPECT_EQ(B1.c_Plot, B2.c_Plot);
}

TEST(PY_Node_Cache, AStudyAfterTheLoadCaseMakesItsOwnRecords) {
    // Trial t of the pile-length study has the pile of (21 - t)/20 of 60 ft
    // and the same 100 increments: the records of the load case (the same
    // node numbers in the same layer) do not fit it. A run of the trial's
    // pile as its own load case is the reference.
    const ketra_test::Run_Files Study =
        ketra_test::fn_Run_Input("cache_length_study", fn_Pile_Input(c_Soft_Clay_A, 60.0, true));
    ASSERT_EQ(Study.i_Status, 0);
    struct Trial {
        int t;
        double rd_Length_ft;
    };
    const Trial Trials[] = {{2, 57.0}, {5, 48.0}, {10, 33.0}};
    std::vector<double> Y_Study;
    for (const Trial& T : Trials) {
        ASSERT_GE(S.Num_LS_Points, T.t);
        EXPECT_EQ(S.rd_LS_Length(T.t), 12.0 * T.rd_Length_ft);
        Y_Study.push_back(S.rd_LS_Y_Top(T.t));
    }
    for (std::size_t k = 0; k < std::size(Trials); ++k) {
        SCOPED_TRACE("trial " + std::to_string(Trials[k].t));
        const ketra_test::Run_Files R =
            ketra_test::fn_Run_Input("cache_length_reference", fn_Pile_Input(c_Soft_Clay_A, Trials[k].rd_Length_ft));
        ASSERT_EQ(R.i_Status, 0);
        EXPECT_TRUE(fn_Same_Bits(Y_Study[k], S.Y(1))) << Y_Study[k] << " against " << S.Y(1);
    }
}

TEST(PY_Node_Cache, WarningsAreCountedAtEveryPass) {
    // A warning raised while a record is made is raised again at every pass
    // that reads it: once per node and generator call. With one load case of
    // n passes the generator runs n times (the set-up, then after every
    // pass but the last).
    struct Case {
        const char* c_What;
        std::string c_Layer;
        int i_Warning;       // warning number counted
        int i_Nodes;         // nodes that raise it
    };
    const Case cases[] = {
        // c = 1000 + 1000 x / 70 psf is above 1250 psf below 17.5 ft: nodes
        // 31 to 101 (x = 0.6 (i - 1) ft).
        {"soft clay stronger than a soft clay", "1 0.0 70.0\n50.0 1000.0 0.01\n50.0 2000.0 0.005\n", 3041, 71},
        // A friction angle of 50 degrees is out of range at every node.
        {"sand of an unusual friction angle", "5 0.0 70.0\n60.0 50.0 90.0\n60.0 50.0 90.0\n", 302, 101},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_What);
        const ketra_test::Run_Files R = ketra_test::fn_Run_Input("cache_warnings", fn_Pile_Input(C.c_Layer));
        ASSERT_EQ(R.i_Status, -C.i_Warning);  // ended normally; the code of the warning
        const int n_Passes = S.i_Iteration;
        ASSERT_GT(n_Passes, 3);
        const int n_Expected = C.i_Nodes * n_Passes;
        EXPECT_EQ(S.i_Warning_Count(C.i_Warning), n_Expected);
        EXPECT_NE(R.c_Report.find("The following warning was reported " + std::to_string(n_Expected) + " times"),
                  std::string::npos);
    }
}

}  // namespace
