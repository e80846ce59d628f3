// The dispatch of the p-y models through the soil model catalogue and the
// pass over the layers: the rows with p-y criteria, the invariants every available generator keeps, the
// count of rock-type layers and the marking of layers below them, layers
// without nodes or without p-y curves, and the stop of a model this build
// does not have.
#include "soil/py_dispatch.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int SoftClay = 1, StfClyBW = 2, StfClyAW = 3, StfClyAK = 4, Sand = 5, APISand = 6, LiqSand = 7,
              WeakRock = 8, VuggyLS = 9, Piedmont = 10, CemSilt = 11, KSLoess = 12, ElastSG = 13, UserPY = 14,
              SoftClyJ = 15, MassRock = 16, HyLiqSnd = 17,
              FrzSoil = 18;

TEST(PY_Dispatch, Table_Rows) {
    int Num_Criteria = 0;
    std::set<std::string_view> Codes;
    for (const Soil_Model_Row* Row : fn_Soil_Model_Table()) {
        SCOPED_TRACE(std::string(Row->c_Code));
        if (!Row->b_Has_PY_Criterion) continue;
        ++Num_Criteria;
        EXPECT_TRUE(Codes.insert(Row->c_Code).second) << "a code appears twice";
        EXPECT_EQ(fn_PY_Model_Row(Row->c_Code), Row);
    }
    EXPECT_EQ(Num_Criteria, 17);
    const std::set<std::string_view> Rock = {"WeakRock", "Vuggy LS", "MassRock", "Piedmont", "Elast SG"};
    const std::set<std::string_view> Layering = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW",
                                                 "StfClyAK", "Sand",     "API Sand", "Cem Silt"};
    for (const Soil_Model_Row* Row : fn_Soil_Model_Table()) {
        if (!Row->b_Has_PY_Criterion) continue;
        SCOPED_TRACE(std::string(Row->c_Code));
        EXPECT_EQ(Row->b_Layers_Below_True_Depth, Rock.count(Row->c_Code) == 1);
        EXPECT_EQ(Row->i_Deposit != Layering_Deposit::None, Layering.count(Row->c_Code) == 1);
    }
    EXPECT_EQ(fn_PY_Model_Row("Frz Soil"), nullptr);
    EXPECT_EQ(fn_PY_Model_Row("Undefined"), nullptr);
    ASSERT_NE(fn_PY_Model_Row("Sand      "), nullptr);  // trailing blanks are not significant
    EXPECT_EQ(fn_PY_Model_Row("Sand      ")->c_Code, "Sand");
}

// A one-layer profile for each available model with one node at z_Node,
// and the ultimate resistance there worked out by hand (infinite for a
// model without one).
struct Model_Setting {
    std::function<void()> Build;
    double rd_pu;
};

std::map<std::string_view, Model_Setting> fn_Model_Settings() {
    std::map<std::string_view, Model_Setting> M;
    // Soft clay at z = 120: pu = c b Np = 133.333 x 6.125 = 816.667 lb/in.
    M["SoftClay"] = {[] {
                         const soil_test::Point_Values P{50.0 / 1728.0, 800.0 / 144.0, 0.0, 0.01};
                         soil_test::Add_Layer(SoftClay, 0.0, 600.0, P, P);
                         soil_test::Set_Pile(600.0, 24.0);
                         soil_test::Set_Nodes({120.0});
                     },
                     816.6666666666665};
    // Sand at z = 60 (static): pu = A Ps = 1.23 x 468.517 = 576.276 lb/in.
    M["Sand"] = {[] {
                     const soil_test::Point_Values P{0.03, 0.0, 35.0, 0.0};
                     soil_test::Add_Layer(Sand, 0.0, 600.0, P, P);
                     S.rd_k_Top(1) = 90.0;
                     S.rd_k_Bot(1) = 90.0;
                     soil_test::Set_Pile(600.0, 24.0);
                     soil_test::Set_Nodes({60.0});
                 },
                 576.2759178015542};
    // API sand at z = 36 (static): A pu = 1.8 x (C1 36 + C2 24) 0.03 x 36 = 1.8 x 204.116 lb/in.
    M["API Sand"] = {[] {
                         const soil_test::Point_Values P{0.03, 0.0, 35.0, 0.0};
                         soil_test::Add_Layer(APISand, 0.0, 600.0, P, P);
                         S.rd_k_Top(1) = 90.0;
                         S.rd_k_Bot(1) = 90.0;
                         soil_test::Set_Pile(600.0, 24.0);
                         soil_test::Set_Nodes({36.0});
                     },
                     1.8 * 204.1162041419193};
    // Liquefied sand at z = 120 in = 3.048 m, b = 0.6096 m: Pd = 3.81 ln(0.6096) + 5.6 = 3.714232,
    // p150 = 29.68 > 15: Pu = 15 Pd = 55.7135 kN/m = 318.132 lb/in.
    M["Liq Sand"] = {[] {
                         soil_test::Add_Layer(LiqSand, 0.0, 600.0, {0.03}, {0.03});
                         soil_test::Set_Pile(600.0, 24.0);
                         soil_test::Set_Nodes({120.0});
                     },
                     318.13212754530184};
    // Piedmont residual soil, SPT N60 = 10: Ei = 220 psi/in, pu = 0.00811202840151955 x 220 x 24^2.
    M["Piedmont"] = {[] {
                         soil_test::Add_Layer(Piedmont, 0.0, 600.0, {0.03}, {0.03});
                         S.i_Field_Test_Type(1) = 1;
                         S.i_Field_Test_Type(2) = 1;
                         S.rd_SPT_N(1) = 10.0;
                         S.rd_SPT_N(2) = 10.0;
                         soil_test::Set_Pile(600.0, 24.0);
                         soil_test::Set_Nodes({120.0});
                     },
                     1027.9562390405574};
    // Hybrid liquefied sand at z = 120 in, N = 10 (Sr = 247.807 psf): pu_res = min(Np Sr b, 9 Sr b)
    // = 54.912 kN/m below Pu_dil = 55.713 kN/m: 313.556 lb/in.
    M["HyLiqSnd"] = {[] {
                         soil_test::Add_Layer(HyLiqSnd, 0.0, 600.0, {0.03}, {0.03});
                         S.rd_SPT_N(1) = 10.0;
                         S.rd_SPT_N(2) = 10.0;
                         soil_test::Set_Pile(600.0, 24.0);
                         soil_test::Set_Nodes({120.0});
                     },
                     313.5563589166667};
    // Elastic subgrade: no ultimate resistance.
    M["Elast SG"] = {[] {
                         soil_test::Add_Layer(ElastSG, 0.0, 360.0, {0.03}, {0.03});
                         S.rd_k_Elastic(1) = 250.0;
                         S.rd_k_Elastic(2) = 400.0;
                         soil_test::Set_Pile(360.0, 24.0);
                         soil_test::Set_Nodes({120.0});
                     },
                     std::numeric_limits<double>::infinity()};
    // Soft clay with J = 0.25 at z = 60 (c = 4 psi, g' = 0.02 pci):
    // Np = 3 + 0.02 x 60 / 4 + 0.25 x 60 / 24 = 3.925, pu = 4 x 24 x 3.925 = 376.8 lb/in.
    M["SoftClyJ"] = {[] {
                         const soil_test::Point_Values P{0.02, 4.0, 0.0, 0.01};
                         soil_test::Add_Layer(SoftClyJ, 0.0, 600.0, P, P);
                         S.rd_J(1) = 0.25;
                         S.rd_J(2) = 0.25;
                         soil_test::Set_Pile(600.0, 24.0);
                         soil_test::Set_Nodes({60.0});
                     },
                     376.8};
    // Stiff clay with free water at z = 48 (c = 15 psi, g' = 0.025 pci,
    // k = 1000 pci): pct = 2 x 15 x 24 + 0.025 x 24 x 48 + 2.83 x 15 x 48 =
    // 2786.4 lb/in < 11 c b; no point of the curve lies above pc.
    M["StfClyBW"] = {[] {
                         const soil_test::Point_Values P{0.025, 15.0, 0.0, 0.005};
                         soil_test::Add_Layer(StfClyBW, 0.0, 600.0, P, P);
                         S.rd_k_Top(1) = 1000.0;
                         S.rd_k_Bot(1) = 1000.0;
                         soil_test::Set_Pile(600.0, 24.0);
                         soil_test::Set_Nodes({48.0});
                     },
                     2786.4};
    // Stiff clay without free water at z = 24 (c = 10 psi, g' = 0.03 pci):
    // pct = 3 x 10 x 24 + 0.03 x 24 x 24 + 0.5 x 10 x 24 = 857.28 lb/in < 9 c b;
    // with k the same pu.
    for (const int i_Code : {StfClyAW, StfClyAK}) {
        M[fn_Soil_Model_Code(i_Code)] = {[i_Code] {
                                             const soil_test::Point_Values P{0.03, 10.0, 0.0, 0.007};
                                             soil_test::Add_Layer(i_Code, 0.0, 600.0, P, P);
                                             S.rd_k_Top(1) = 500.0;
                                             S.rd_k_Bot(1) = 500.0;
                                             soil_test::Set_Pile(600.0, 24.0);
                                             soil_test::Set_Nodes({24.0});
                                         },
                                         857.28};
    }
    // Loess at x = 240 with qc from 300 psi (0) to 600 psi (480 in): qc = 450,
    // pu = 0.409 x 450 x 24 = 4417.2 lb/in (static: one cycle).
    M["KS Loess"] = {[] {
                         soil_test::Add_Layer(KSLoess, 0.0, 480.0, {0.05}, {0.05});
                         S.rd_qc(1) = 300.0;
                         S.rd_qc(2) = 600.0;
                         soil_test::Set_Pile(480.0, 24.0);
                         soil_test::Set_Nodes({240.0});
                     },
                     4417.2};
    // User curves at 0 (p to 520 lb/in) and 480 in (p to 900 lb/in), node at
    // 60 in: the interpolated curve rises to 520 + 380 x 0.125 = 567.5 lb/in.
    M["User p-y"] = {[] {
                         soil_test::Add_Layer(UserPY, 0.0, 480.0, {0.05}, {0.05});
                         const double y_T[] = {0.0, 0.1, 0.3, 1.0, 3.0}, p_T[] = {0.0, 200.0, 400.0, 500.0, 520.0};
                         const double y_B[] = {0.05, 0.2, 0.6, 2.0}, p_B[] = {150.0, 500.0, 800.0, 900.0};
                         S.Num_User_PY_Points(1) = 5;
                         S.Num_User_PY_Points(2) = 4;
                         S.rd_User_PY_p(1, 0) = 0.0;
                         S.rd_User_PY_p(2, 0) = 480.0;
                         for (int j = 1; j <= 5; ++j) {
                             S.rd_User_PY_y(1, j) = y_T[j - 1];
                             S.rd_User_PY_p(1, j) = p_T[j - 1];
                         }
                         for (int j = 1; j <= 4; ++j) {
                             S.rd_User_PY_y(2, j) = y_B[j - 1];
                             S.rd_User_PY_p(2, j) = p_B[j - 1];
                         }
                         soil_test::Set_Pile(480.0, 24.0);
                         soil_test::Set_Nodes({60.0});
                     },
                     567.5};
    // Weak rock at xr = 120 in (5 b): pu = 5.2 alpha_r qu b with
    // alpha_r = 1 - 0.006666666667 x 50: 5.2 x 0.66666666665 x 500 x 24.
    M["WeakRock"] = {[] {
                         soil_test::Add_Layer(WeakRock, 0.0, 600.0, {0.08, 500.0}, {0.08, 500.0});
                         S.rd_k_Top(1) = 50000.0;
                         S.rd_k_Bot(1) = 50000.0;
                         for (int k = 1; k <= 2; ++k) {
                             S.rd_RQD(k) = 50.0;
                             S.rd_k_rm(k) = 0.0005;
                         }
                         soil_test::Set_Pile(600.0, 24.0);
                         soil_test::Set_Nodes({120.0});
                     },
                     41599.999998960004};
    // Vuggy limestone: the largest resistance is b su = 30 x 750 at 0.0024 b.
    M["Vuggy LS"] = {[] {
                         soil_test::Add_Layer(VuggyLS, 0.0, 600.0, {0.08, 1500.0}, {0.08, 1500.0});
                         soil_test::Set_Pile(600.0, 30.0);
                         soil_test::Set_Nodes({150.0});
                     },
                     22500.0};
    // Cemented silt at z = 24 in, static: Pu = A Pu,phi + Pu,c =
    // 2.11 x 147.21707 + 863.04 (test_py_cemented_silt.cpp), reached at yu.
    M["Cem Silt"] = {[] {
                         const soil_test::Point_Values P{0.04, 10.0, 35.0, 0.0};
                         soil_test::Add_Layer(CemSilt, 0.0, 600.0, P, P);
                         S.rd_k_Top(1) = 560.0;
                         S.rd_k_Bot(1) = 560.0;
                         soil_test::Set_Pile(600.0, 24.0);
                         soil_test::Set_Nodes({24.0});
                     },
                     1173.6680187504248};
    // Massive rock at H = z = 120 in: p never reaches p_u = p_ud = 11320.0194
    // (test_py_massive_rock.cpp).
    M["MassRock"] = {[] {
                         soil_test::Add_Layer(MassRock, 0.0, 600.0, {0.05}, {0.05});
                         for (int k = 1; k <= 2; ++k) {
                             S.rd_qu_Rock(k) = 2000.0;
                             S.rd_HB_mi(k) = 10.0;
                             S.rd_GSI(k) = 50.0;
                             S.rd_Poisson(k) = 0.25;
                             S.rd_Ei(k) = 1.0e6;
                             S.rd_Em(k) = 0.0;
                         }
                         soil_test::Set_Pile(600.0, 36.0);
                         soil_test::Set_Nodes({120.0});
                         S.EI_Initial(1) = 3.3e11;
                     },
                     11320.019375837535};
    return M;
}

// The modulus of node 1 at deflection Y with multipliers pm and ym, through
// the dispatch of a whole pass.
double fn_Es_Through_Dispatch(const Model_Setting& M, double Y, double pm = 1.0, double ym = 1.0) {
    soil_test::Start(i_USCS);
    M.Build();
    if (pm != 1.0 || ym != 1.0) soil_test::Set_Multipliers(pm, ym, 0.0, 600.0);
    S.i_TopNodeInLayer(1) = 1;
    S.i_BottomNodeInLayer(1) = 1;
    S.Y(1) = Y;
    Compute_PY_Curves_All_Layers(2);
    EXPECT_EQ(S.IERR, 0);
    return S.Es(1);
}

TEST(PY_Dispatch, Invariants_Of_Every_Available_Model) {
    const auto Settings = fn_Model_Settings();
    const double Deflections[] = {0.0, 1e-9, 0.001, 0.01, 0.1, 0.5, 1.0, 2.0, 5.0, 20.0, 100.0, -0.7};
    int Num_Checked = 0;
    for (const Soil_Model_Row* R : fn_Soil_Model_Table()) {
        const Soil_Model_Row& Row = *R;
        if (Row.Generator == nullptr) continue;
        SCOPED_TRACE(std::string(Row.c_Code));
        const auto It = Settings.find(Row.c_Code);
        ASSERT_NE(It, Settings.end()) << "a generator without a setting in this test";
        const Model_Setting& M = It->second;
        ++Num_Checked;
        for (const double Y : Deflections) {
            SCOPED_TRACE("Y = " + std::to_string(Y));
            const double Es = fn_Es_Through_Dispatch(M, Y);
            EXPECT_TRUE(std::isfinite(Es));
            EXPECT_GE(Es, 0.0);
            const double p = Es * std::abs(Y);  // the resistance the pile sees
            if (Y == 0.0) {
                EXPECT_EQ(p, 0.0);
            }
            EXPECT_LE(p, M.rd_pu * (1.0 + 1e-12));

            // Two evaluations give the same bits.
            const double Es_Again = fn_Es_Through_Dispatch(M, Y);
            EXPECT_EQ(std::memcmp(&Es, &Es_Again, sizeof Es), 0);

            // Multipliers: p'(Y) = pm p(Y / ym), so p' never exceeds pm pu.
            // Deflections in the small-deflection rule of a model (its initial
            // stiffness, without multipliers) are left out.
            const double pm = 0.7, ym = 2.5;
            if (std::abs(Y) >= 0.01) {
                const double Es_m = fn_Es_Through_Dispatch(M, Y, pm, ym);
                const double p_Plain = fn_Es_Through_Dispatch(M, Y / ym) * std::abs(Y / ym);
                EXPECT_NEAR(Es_m * std::abs(Y), pm * p_Plain, 1e-9 * pm * p_Plain);
                EXPECT_LE(Es_m * std::abs(Y), pm * M.rd_pu * (1.0 + 1e-12));
            }
        }
    }
    EXPECT_EQ(Num_Checked, 17);
}

TEST(PY_Dispatch, Rock_Type_Layers_Are_Counted_And_Layers_Below_Marked) {
    // Elastic subgrade (a rock-type code) over sand: the sand is marked as
    // lying below rock and uses its true depth, not the equivalent depth.
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(ElastSG, 0.0, 120.0, {0.03}, {0.03});
    S.rd_k_Elastic(1) = 100.0;
    S.rd_k_Elastic(2) = 100.0;
    soil_test::Add_Layer(Sand, 120.0, 600.0, {0.03, 0.0, 35.0}, {0.03, 0.0, 35.0});
    S.rd_k_Top(2) = 90.0;
    S.rd_k_Bot(2) = 90.0;
    S.X_Eq_bgs(2) = 1.0;  // would make the sand shallow if it were used
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({60.0, 180.0});
    S.i_TopNodeInLayer(1) = 1;
    S.i_BottomNodeInLayer(1) = 1;
    S.i_TopNodeInLayer(2) = 2;
    S.i_BottomNodeInLayer(2) = 2;
    S.Y(2) = 1.5;
    Compute_PY_Curves_All_Layers(1);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Layers_Done, 1);
    EXPECT_FALSE(S.b_Layer_PY_Done(1));
    EXPECT_TRUE(S.b_Layer_PY_Done(2));
    EXPECT_DOUBLE_EQ(S.Es(1), 2400.0);  // 100 x 24
    const double Es_True_Depth = S.Es(2);

    S.Num_Layers_Done = 0;  // as for a sand without rock above: the equivalent depth
    S.i_Layer_First_Node = 2;
    S.i_Layer_Last_Node = 2;
    Dispatch_PY_Layer(2);
    EXPECT_NE(S.Es(2), Es_True_Depth);
}

TEST(PY_Dispatch, Layers_Without_Nodes_Or_Curves_Keep_Their_Moduli) {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(FrzSoil, 0.0, 120.0, {0.03}, {0.03});
    soil_test::Add_Layer(SoftClay, 120.0, 600.0, {0.03, 5.0, 0.0, 0.01}, {0.03, 5.0, 0.0, 0.01});
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({60.0, 300.0, 700.0});
    S.i_TopNodeInLayer(1) = 1;
    S.i_BottomNodeInLayer(1) = 1;
    S.i_TopNodeInLayer(2) = 0;  // the layer holds no node
    S.Es(1) = 50000.0;
    S.Es(2) = 50000.0;
    S.Es(3) = std::numeric_limits<double>::quiet_NaN();  // a node of no layer
    Compute_PY_Curves_All_Layers(2);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Es(1), 50000.0);
    EXPECT_EQ(S.Es(2), 50000.0);
    EXPECT_TRUE(std::isnan(S.Es(3)));  // left alone after the first pass
    Compute_PY_Curves_All_Layers(1);
    EXPECT_EQ(S.Es(3), 0.0);           // cleared at the first pass of a case
}

// ---- the start-of-case rock pre-pass ----

// A 36-in pile of 41 nodes every 15 in down to 600 in, in soft clay to 120
// in (nodes 1..8), vuggy limestone of qu = 800 psi to 300 in (nodes 9..21,
// node 9 at its top) and massive rock to 600 in (nodes 22..41). The rock
// mass modulus given runs from 1e6 psi at the top of the rock to -1e6 psi at
// its bottom, so Em/qu (qu = 2000 psi) is 450 and 400 at 315 and 330 in
// (warning -330), 350 down to 50 from 345 to 435 in (no warning), and from
// 450 in down, where Em is 0 or less, the computed modulus is used and
// Ei/qu = 500 gives -331 (11 nodes). Poisson's ratio runs from 0.25 to the
// given value at the bottom.
void Build_Rock_Profile(double rd_Poisson_Bottom, bool b_Soil_Movement) {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(SoftClay, 0.0, 120.0, {0.03, 5.0, 0.0, 0.01}, {0.03, 5.0, 0.0, 0.01});
    soil_test::Add_Layer(VuggyLS, 120.0, 300.0, {0.08, 800.0}, {0.08, 800.0});
    soil_test::Add_Layer(MassRock, 300.0, 600.0, {0.08}, {0.08});
    for (int k = 5; k <= 6; ++k) {
        S.rd_qu_Rock(k) = 2000.0;
        S.rd_HB_mi(k) = 10.0;
        S.rd_GSI(k) = 50.0;
        S.rd_Ei(k) = 1.0e6;
    }
    S.rd_Poisson(5) = 0.25;
    S.rd_Poisson(6) = rd_Poisson_Bottom;
    S.rd_Em(5) = 1.0e6;
    S.rd_Em(6) = -1.0e6;
    soil_test::Set_Pile(600.0, 36.0);
    S.Num_Nodes = 41;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        S.X_bph(i) = 15.0 * (i - 1);
        S.X_Vert_bph(i) = S.X_bph(i);
        S.EI_Initial(i) = 3.3e11;
        S.Es(i) = -1.0;  // what an earlier case left
        S.q(i) = 0.0;
        S.Y_Soil_Node(i) = b_Soil_Movement ? 0.001 * i : 0.0;
    }
    S.b_UseSoilMovement_ONE = b_Soil_Movement;
    const int First[] = {1, 9, 22};
    const int Last[] = {8, 21, 41};
    for (int c = 1; c <= 3; ++c) {
        S.i_TopNodeInLayer(c) = First[c - 1];
        S.i_BottomNodeInLayer(c) = Last[c - 1];
    }
}

// Everything the pre-pass leaves behind.
struct Prepass_Outcome {
    std::vector<double> Es, q;
    std::vector<int> Warning_Counts, Warning_List;
    int Num_Warnings, Num_Layers_Done, IERR, i_First, i_Last;
    std::vector<bool> Marks;
};
Prepass_Outcome fn_Prepass_Outcome() {
    const Analysis_State& C = S;
    Prepass_Outcome R{};
    for (int i = 1; i <= C.Num_Nodes; ++i) {
        R.Es.push_back(C.Es(i));
        R.q.push_back(C.q(i));
    }
    for (int k = 1; k < Max_Warning_Number; ++k) R.Warning_Counts.push_back(C.i_Warning_Count(k));
    for (int c = 1; c <= Max_Warning_Count; ++c) R.Warning_List.push_back(C.i_Warning_List(c));
    for (int c = 1; c <= Max_Layers; ++c) R.Marks.push_back(C.b_Layer_PY_Done(c));
    R.Num_Warnings = C.Num_Warnings;
    R.Num_Layers_Done = C.Num_Layers_Done;
    R.IERR = C.IERR;
    R.i_First = C.i_Layer_First_Node;
    R.i_Last = C.i_Layer_Last_Node;
    return R;
}

double fn_Starting_Modulus(int i) { return S.X_Ground_Surface_bph > S.X_Vert_bph(i) ? 0.0 : 50000.0; }

// The pre-pass as the start of a case describes it, node by node (each
// node's starting modulus, then a turn of every pre-pass layer), against
// the pre-pass that computes one turn and replays the others: the same
// moduli and soil-movement loads, bit for bit, the same warnings in the
// same order, the same count of layers and the same marks, from any count
// and marks an earlier case left, and the same stop on an error. After an
// error the case ends and its moduli are not used; they are compared only
// without one.
TEST(PY_Dispatch, Rock_Prepass_Gives_What_One_Turn_Per_Node_Gives) {
    struct Case {
        const char* c_What;
        Rock_Prepass i_Kind;
        int Num_Layers_Done_Before;  // left by the last pass of an earlier case
        bool b_Layer_1_Marked;
        int IERR_Before;             // a case dropped before this one
        double rd_Poisson_Bottom;
        bool b_Soil_Movement;
        int IERR;                    // expected stop code
    };
    const Case Cases[] = {
        {"first case of a run", Rock_Prepass::Load_Case, 0, false, 0, 0.25, false, 0},
        {"a later case, with soil movement", Rock_Prepass::Load_Case, 2, true, 0, 0.25, true, 0},
        {"a study step: vuggy limestone only", Rock_Prepass::Study_Trial, 1, false, 0, 0.25, false, 0},
        {"massive rock stops at a Poisson's ratio above 0.5", Rock_Prepass::Load_Case, 0, false, 0, 0.8, false,
         186},
        {"after a dropped case the stop is already set", Rock_Prepass::Load_Case, 3, false, 210, 0.25, false, 210},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        auto Start = [&C] {
            Build_Rock_Profile(C.rd_Poisson_Bottom, C.b_Soil_Movement);
            S.Num_Layers_Done = C.Num_Layers_Done_Before;
            S.b_Layer_PY_Done(1) = C.b_Layer_1_Marked;
            S.IERR = C.IERR_Before;
        };
        soil_test::Captured_Files F("rock_prepass");
        Start();
        for (int i = 1; i <= S.Num_Nodes; ++i) {
            S.Es(i) = fn_Starting_Modulus(i);
            Run_Rock_Prepass_Turn(C.i_Kind);
            if (S.IERR > 0) break;
        }
        const Prepass_Outcome Literal = fn_Prepass_Outcome();

        Start();
        for (int i = 1; i <= S.Num_Nodes; ++i) S.Es(i) = fn_Starting_Modulus(i);
        Run_Rock_Prepass(C.i_Kind, S.Num_Nodes);
        const Prepass_Outcome Fast = fn_Prepass_Outcome();

        EXPECT_EQ(Fast.IERR, C.IERR);
        EXPECT_EQ(Literal.IERR, C.IERR);
        if (C.IERR == 0) {
            EXPECT_EQ(std::memcmp(Fast.Es.data(), Literal.Es.data(), Fast.Es.size() * sizeof(double)), 0);
            EXPECT_EQ(std::memcmp(Fast.q.data(), Literal.q.data(), Fast.q.size() * sizeof(double)), 0);
        }
        EXPECT_TRUE(Fast.Warning_Counts == Literal.Warning_Counts);
        EXPECT_TRUE(Fast.Warning_List == Literal.Warning_List);
        EXPECT_EQ(Fast.Num_Warnings, Literal.Num_Warnings);
        EXPECT_EQ(Fast.Num_Layers_Done, Literal.Num_Layers_Done);
        EXPECT_TRUE(Fast.Marks == Literal.Marks);
        EXPECT_EQ(Fast.i_First, Literal.i_First);
        EXPECT_EQ(Fast.i_Last, Literal.i_Last);
    }
}

// What the pre-pass leaves, worked out by hand. A load case runs both rock
// layers 41 times: the 12 limestone nodes below its top warn each time
// (41 x 12 = 492), the rock warns -330 at 2 nodes and -331 at the 11 nodes
// from 450 in down (41 x 2 = 82, 41 x 11 = 451), and the count runs from 0 to
// 2 x 41 = 82, every rock layer marked (the count is above 0 from the
// second turn on). The limestone starts at its initial modulus 2000 su =
// 2000 x 400 = 800000 psi. A study step runs the limestone alone: no rock
// warning, a count of 41, and the rock nodes keep their starting modulus.
TEST(PY_Dispatch, Rock_Prepass_Of_A_Load_Case_And_Of_A_Study_Step) {
    struct Case {
        Rock_Prepass i_Kind;
        int Num_308, Num_330, Num_331, Num_Layers_Done;
        bool b_Rock_Marked;
        double Es_Rock;  // at 450 in
    };
    const Case Cases[] = {
        {Rock_Prepass::Load_Case, 492, 82, 451, 82, true, std::nan("")},
        {Rock_Prepass::Study_Trial, 492, 0, 0, 41, false, 50000.0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.i_Kind == Rock_Prepass::Load_Case ? "load case" : "study step");
        Build_Rock_Profile(0.25, false);
        for (int i = 1; i <= S.Num_Nodes; ++i) S.Es(i) = fn_Starting_Modulus(i);
        Run_Rock_Prepass(C.i_Kind, S.Num_Nodes);
        EXPECT_EQ(S.IERR, 0);
        EXPECT_EQ(S.i_Warning_Count(308), C.Num_308);
        EXPECT_EQ(S.i_Warning_Count(330), C.Num_330);
        EXPECT_EQ(S.i_Warning_Count(331), C.Num_331);
        EXPECT_EQ(S.Num_Layers_Done, C.Num_Layers_Done);
        EXPECT_FALSE(S.b_Layer_PY_Done(1));
        EXPECT_TRUE(S.b_Layer_PY_Done(2));
        EXPECT_EQ(S.b_Layer_PY_Done(3), C.b_Rock_Marked);
        EXPECT_EQ(S.Es(5), 50000.0);   // soft clay: its starting modulus
        EXPECT_EQ(S.Es(15), 800000.0); // limestone at 210 in
        if (!std::isnan(C.Es_Rock)) EXPECT_EQ(S.Es(31), C.Es_Rock);
        if (std::isnan(C.Es_Rock)) EXPECT_NE(S.Es(31), 50000.0);
    }
}

TEST(PY_Dispatch, Every_Criterion_Has_Its_Generator) {
    // Every soil model code the reader accepts makes p-y curves: no layer
    // of a run can reach the stop of a model without its generator.
    int Num_Criteria = 0;
    for (int i_Code = 1; i_Code <= Num_Soil_Model_Codes; ++i_Code) {
        const Soil_Model_Row* R = fn_Soil_Model(i_Code);
        ASSERT_NE(R, nullptr);
        SCOPED_TRACE(std::string(R->c_Code));
        if (!R->b_Has_PY_Criterion) continue;
        ++Num_Criteria;
        EXPECT_NE(R->Generator, nullptr);
    }
    EXPECT_EQ(Num_Criteria, 17);
}

}  // namespace
