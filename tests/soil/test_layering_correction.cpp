// Layering correction by equivalent depths: a two-layer profile worked out by
// hand, layers continuing a layer of the same model, rock and the layers
// below it, a single layer, the table, and the march that must end on every
// input.
#include "soil/layering_correction.h"
#include "run/number_format.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int SoftClay = 1, StfClyAW = 3, Sand = 5, WeakRock = 8, Piedmont = 10, ElastSG = 13;

// Soft clay (c = 5 psi) from the pile head to 120 in over stiff clay
// without free water (c = 10 psi) to 600 in; gamma' = 0.03 pci throughout;
// a 24-in pile 480 in long.
void Clay_Over_Stiff_Clay() {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(SoftClay, 0.0, 120.0, {0.03, 5.0, 0.0, 0.01}, {0.03, 5.0, 0.0, 0.01});
    soil_test::Add_Layer(StfClyAW, 120.0, 600.0, {0.03, 10.0, 0.0, 0.005}, {0.03, 10.0, 0.0, 0.005});
    soil_test::Set_Pile(480.0, 24.0);
}

// F1(1): the soft clay resistance pu(z) = (3 + 0.03 z / 5 + 0.5 z / 24) x 5 x 24
//   = 360 + 3.22 z (below 9 c b = 1080 over the layer); Simpson's rule is
//   exact for it: 360 x 120 + 1.61 x 120^2 = 66384. At the interface (the
//   last point) the strength is the mean (5 + 10)/2 = 7.5, giving
//   (3 + 0.48 + 2.5) x 180 = 1076.4 instead of 746.4: + 1.2/3 x 330 = 132.
//   F1(1) = F0(2) = 66516 lb.
// Layer 2: p(z) = (3 + 0.003 z + 0.02083 z) x 240 = 720 + 5.72 z (below
//   9 x 10 x 24 = 2160); not deep at its top (1406.4 < 2160). The equivalent
//   depth Z solves 2.86 Z^2 + 720 Z = 66516: Z = 71.867 in, less than the
//   true depth 120 in because the stiffer clay builds resistance faster.
TEST(Layering_Correction, Two_Layers_By_Hand) {
    Clay_Over_Stiff_Clay();
    soil_test::Captured_Files F("layering_two");
    Compute_Layering_Correction();
    F.Close();
    EXPECT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.rd_F1_Layer(1), 66516.0, 1e-8);
    EXPECT_NEAR(S.rd_F0_Layer(2), 66516.0, 1e-8);
    EXPECT_NEAR(S.X_Eq_bgs(2), 71.86721583750997, 1e-3);  // march steps of 1 cm
    EXPECT_EQ(S.X_Eq_bgs(1), 0.0);
    EXPECT_EQ(S.X_Eq_bgs(3), soil_test::rd_Not_Computed);
    EXPECT_EQ(F.Message().front(), "Starting computations of layering depth corrections");

    const auto R = F.Report();
    std::size_t k = 0;
    while (k < R.size() && R[k].find("Layering Correction Equivalent Depths") == std::string::npos) ++k;
    ASSERT_LT(k + 12, R.size());
    EXPECT_EQ(R[k + 3], "         Top of    Equivalent                                                ");
    EXPECT_EQ(R[k + 7], "           ft          ft         Above    Rock Layer      lbs         lbs   ");
    EXPECT_EQ(R[k + 8], "-----  ----------  ----------  ----------  ----------  ----------  ----------");
    auto real10 = [](double v) { return fn_Format_Real_Value(v, 10, '.'); };
    EXPECT_EQ(R[k + 9], "  1    " + real10(0.0) + "  " + real10(0.0) + "  " + "    N.A.  " + "  " + "    No      " +
                            real10(0.0) + "  " + real10(S.rd_F1_Layer(1)));
    EXPECT_EQ(R[k + 10], "  2    " + real10(10.0) + "  " + real10(S.X_Eq_bgs(2) / 12.0) + "  " + "    No    " + "  " +
                            "    No      " + real10(S.rd_F0_Layer(2)) + "  " + "    N.A.  ");
    EXPECT_EQ(R[k + 12], "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
}

TEST(Layering_Correction, Layer_Continuing_The_Same_Model) {
    Clay_Over_Stiff_Clay();
    soil_test::Add_Layer(StfClyAW, 600.0, 700.0, {0.03, 10.0}, {0.03, 10.0});
    S.X_Layer_Bot_bph(2) = 300.0;  // layer 2 from 120 to 300, layer 3 from 300
    S.X_Layer_Top_bph(3) = 300.0;
    Compute_Layering_Correction();
    EXPECT_EQ(S.IERR, 0);
    EXPECT_TRUE(S.b_Same_Type_As_Above(3));
    EXPECT_DOUBLE_EQ(S.X_Eq_bgs(3), S.X_Eq_bgs(2) + 180.0);  // plus the thickness of layer 2
}

TEST(Layering_Correction, Rock_And_Layers_Below_Keep_Their_True_Depth) {
    struct Case {
        int i_Middle;
        bool b_Rock;
        const char* c_Source;
    };
    const Case Cases[] = {
        {WeakRock, true, "weak rock belongs to the rock group"},
        {Piedmont, true, "Piedmont residual soil belongs to the rock group"},
        {ElastSG, false, "elastic subgrade does not"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        // A sand on top: its resistance needs no strength at the interface
        // (the strength rules have no value where a layer meets Piedmont soil).
        soil_test::Start(i_USCS);
        soil_test::Add_Layer(Sand, 0.0, 120.0, {0.03, 0.0, 35.0}, {0.03, 0.0, 35.0});
        soil_test::Add_Layer(C.i_Middle, 120.0, 240.0, {0.03, 100.0}, {0.03, 100.0});
        soil_test::Add_Layer(StfClyAW, 240.0, 600.0, {0.03, 10.0}, {0.03, 10.0});
        soil_test::Set_Pile(480.0, 24.0);
        soil_test::Captured_Files F("layering_rock");
        Compute_Layering_Correction();
        F.Close();
        EXPECT_EQ(S.IERR, 0);
        EXPECT_EQ(S.b_Rock_Or_Below_Rock(2), C.b_Rock);
        EXPECT_EQ(S.b_Rock_Or_Below_Rock(3), C.b_Rock);
        EXPECT_DOUBLE_EQ(S.X_Eq_bgs(2), 120.0);
        if (C.b_Rock) {
            EXPECT_DOUBLE_EQ(S.X_Eq_bgs(3), 240.0);
            const auto R = F.Report();
            bool b_Found = false;
            for (const std::string& c : R) {
                if (c.rfind("  3 ", 0) == 0) {
                    b_Found = true;
                    EXPECT_EQ(c.substr(c.size() - 38), "    Yes     " "    N.A.    " "  " "    N.A.    ");
                }
            }
            EXPECT_TRUE(b_Found);
        } else {
            // Below an elastic layer with no ultimate resistance of its own,
            // F0(3) = F1(1) + 0 and the stiff clay marches to it.
            EXPECT_LT(S.X_Eq_bgs(3), 240.0);
        }
    }
}

TEST(Layering_Correction, Single_Layer_Needs_No_Correction) {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(SoftClay, 0.0, 600.0, {0.03, 5.0}, {0.03, 5.0});
    soil_test::Set_Pile(480.0, 24.0);
    soil_test::Captured_Files F("layering_single");
    Compute_Layering_Correction();
    F.Close();
    EXPECT_EQ(S.X_Eq_bgs(1), 0.0);
    EXPECT_TRUE(F.Report().empty());
}

TEST(Layering_Correction, Layer_Below_The_Tip_Keeps_Its_Depth) {
    Clay_Over_Stiff_Clay();
    S.rd_Pile_Length = 100.0;
    Compute_Layering_Correction();
    EXPECT_DOUBLE_EQ(S.X_Eq_bgs(2), 120.0);
}

TEST(Layering_Correction, No_Resistance_Above_Gives_Depth_Zero) {
    // Elastic subgrade has no ultimate resistance in F1: F0(2) = 0 and the
    // clay's equivalent depth is 0.
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(ElastSG, 0.0, 120.0, {0.03}, {0.03});
    soil_test::Add_Layer(StfClyAW, 120.0, 600.0, {0.03, 10.0}, {0.03, 10.0});
    soil_test::Set_Pile(480.0, 24.0);
    Compute_Layering_Correction();
    EXPECT_EQ(S.IERR, 0);
    EXPECT_EQ(S.X_Eq_bgs(2), 0.0);
}

TEST(Layering_Correction, March_Ends_On_Every_Input) {
    struct Case {
        int i_Code;
        soil_test::Point_Values P;
        const char* c_Source;
    };
    const Case Cases[] = {
        {Sand, {0.03, 0.0, 0.0}, "zero friction angle: no resistance at any depth"},
        {Sand, {0.0, 0.0, 35.0}, "zero unit weight: no resistance at any depth"},
        {StfClyAW, {0.03, 0.0}, "zero strength"},
        {Sand, {1.0e-18, 0.0, 35.0}, "a resistance that grows too little: bounded march"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        soil_test::Start(i_USCS);
        // The soft clay above has the unit weight of the layer below, so that
        // the mean unit weight at the top of the lower layer is that value.
        soil_test::Add_Layer(SoftClay, 0.0, 120.0, {C.P.gamma, 5.0}, {C.P.gamma, 5.0});
        soil_test::Add_Layer(C.i_Code, 120.0, 600.0, C.P, C.P);
        soil_test::Set_Pile(480.0, 24.0);
        S.rd_Increment = 4.8;
        soil_test::Captured_Files F("layering_march");
        Compute_Layering_Correction();
        F.Close();
        EXPECT_EQ(S.IERR, 255);
        EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "**** Runtime Error No. 55 ****"));
    }
}

}  // namespace
