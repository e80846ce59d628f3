// Elastic subgrade p-y curves: the modulus k linear through the layer, the
// constant secant modulus pm k b / ym, a layer without thickness, and the
// printed straight line computed into the state.
#include "soil/py_elastic_subgrade.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int ElastSG = 13;

// One elastic subgrade layer 0..360 in with k = 250 pci at the top and 400
// pci at the bottom; a 24-in pile.
void US_Elastic(std::initializer_list<double> depths) {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(ElastSG, 0.0, 360.0, {0.03}, {0.03});
    S.rd_k_Elastic(1) = 250.0;
    S.rd_k_Elastic(2) = 400.0;
    soil_test::Set_Pile(360.0, 24.0);
    soil_test::Set_Nodes(depths);
}

TEST(PY_Elastic_Subgrade, Modulus_At_Any_Deflection) {
    struct Case {
        double x, Y, pm, ym, rd_Es;
        const char* c_Source;
    };
    const Case Cases[] = {
        {120.0, 0.0, 1.0, 1.0, 7200.0, "k = 250 + 120 x 150/360 = 300; k b = 7200, zero deflection too"},
        {120.0, 2.5, 1.0, 1.0, 7200.0, "the same at any deflection"},
        {0.0, 1.0, 1.0, 1.0, 6000.0, "top: 250 x 24"},
        {360.0, 1.0, 1.0, 1.0, 9600.0, "bottom: 400 x 24"},
        {120.0, 1.0, 0.8, 1.5, 3840.0, "0.8 x 7200 / 1.5"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_Elastic({C.x});
        if (C.pm != 1.0 || C.ym != 1.0) soil_test::Set_Multipliers(C.pm, C.ym, 0.0, 360.0);
        S.Y(1) = C.Y;
        Compute_PY_ElastSG(1);
        EXPECT_EQ(S.IERR, 0);
        EXPECT_DOUBLE_EQ(S.Es(1), C.rd_Es);
    }
}

TEST(PY_Elastic_Subgrade, Layer_Without_Thickness_Takes_Its_Top_Modulus) {
    EXPECT_DOUBLE_EQ(fn_k_ElastSG(250.0, 400.0, 120.0, 120.0, 120.0), 250.0);
    EXPECT_DOUBLE_EQ(fn_p_ElastSG(300.0, 24.0, 0.5), 3600.0);
}

TEST(PY_Elastic_Subgrade, Modulus_That_Is_Not_Finite_Stops_The_Run) {
    US_Elastic({120.0});
    soil_test::Set_Multipliers(1.0, 0.0, 0.0, 360.0);
    soil_test::Captured_Files F("elastic_256");
    Compute_PY_ElastSG(1);
    F.Close();
    EXPECT_EQ(S.IERR, 256);
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "**** Runtime Error No. 56 ****"));
}

TEST(PY_Elastic_Subgrade, Soil_Movement_Loads_The_Pile) {
    US_Elastic({120.0});
    S.b_UseSoilMovement_ONE = true;
    S.Y(1) = 1.0;
    S.Y_Soil_Node(1) = 0.5;
    Compute_PY_ElastSG(1);
    EXPECT_DOUBLE_EQ(S.q(1), 0.5 * 7200.0);  // no distributed load
}

TEST(PY_Elastic_Subgrade, Printed_Straight_Line) {
    // k = 300 pci at 120 in; point j at y = 0.0125 (j - 1) b, p = k b y.
    US_Elastic({120.0});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 120.0;
    soil_test::Captured_Files F("elastic_print");
    Compute_PY_ElastSG(1);
    F.Close();
    EXPECT_TRUE(F.Report().empty());
    EXPECT_TRUE(F.Plot().empty());
    const PY_Printed_Curve& R = S.PY_Printed(1);
    EXPECT_EQ(R.Form, PY_Printed_Form::Elastic_Subgrade);
    EXPECT_DOUBLE_EQ(R.Elastic_Subgrade.k, 300.0);
    // Point 17: y = 0.2 b = 4.8 in, p = 300 x 24 x 4.8 = 34560.
    EXPECT_DOUBLE_EQ(R.Points[16].y, 4.8);
    EXPECT_DOUBLE_EQ(R.Points[16].p, 34560.0);
    EXPECT_DOUBLE_EQ(R.Points[1].y, 0.3);
    EXPECT_DOUBLE_EQ(R.Points[1].p, 2160.0);
}

}  // namespace
