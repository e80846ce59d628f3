// Piedmont residual soil p-y curves: the initial modulus of each field test
// in both unit systems, points of the three-piece curve at two depths of a
// layer whose test value grows with depth, the joins of the pieces and the
// printed deflections, against hand computation; the generator's printed
// points and moduli, and a whole pile in Piedmont residual soil.
#include "soil/py_piedmont_residual.h"
#include "soil/test_soil_profile.h"

#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double rd_Rel = 1e-6;  // relative tolerance of the hand-computed values

TEST(PY_Piedmont_Curve, Initial_Modulus_Of_Each_Test) {
    struct Case {
        int i_Type;
        double v;
        bool b_SI;
        double Ei;
        const char* c_Source;
    };
    const Case Cases[] = {
        {1, 10.0, false, 220.0, "SPT: 22 x 10 psi/in"},
        {2, 100.0, false, 81.3581360593824, "CPT: 0.813581360593824 x 100"},
        {3, 1000.0, false, 76.0, "DMT: 0.076 x 1000"},
        {4, 1000.0, false, 235.0, "PMT: 0.235 x 1000"},
        {1, 10.0, true, 59718.37025578583, "SPT: 10 x 151.684660449696 / 0.0254 kPa/m"},
        {2, 689.4757293168, true, 22084.433147794534, "CPT: 689.4757 x 0.813581360593824 / 0.0254"},
        {3, 5000.0, true, 14960.62991438574, "DMT: 5000 / 6.894757293168 x 0.52400155404 / 0.0254"},
        {4, 5000.0, true, 46259.842498429585, "PMT: 5000 / 6.894757293168 x 1.62026796315 / 0.0254"},
        {0, 5000.0, true, 0.0, "no test: no modulus"},
        {5, 5000.0, false, 0.0, "no test: no modulus"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_NEAR(fn_Ei_Piedmont(C.i_Type, C.v, C.b_SI), C.Ei, rd_Rel * C.Ei);
    }
    // The SPT correlation is the same in both unit systems: 220 psi/in = 220 x 6.894757 / 0.0254 kPa/m.
    EXPECT_NEAR(fn_Ei_Piedmont(1, 10.0, true), 220.0 * 6.894757293168 / 0.0254, 1e-9);
}

// US customary, b = 24 in: SPT N60 = 10 (Ei = 220 psi/in) at the shallow point
// and 15 (Ei = 330 psi/in) at the deep one. a = 1/(1 + ln 37.5) = 0.216247032.
TEST(PY_Piedmont_Curve, Points_At_Two_Depths) {
    struct Case {
        double Ei, y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        {220.0, 0.01, 52.8, "line: 220 x 24 x 0.01"},
        {220.0, 0.024, 126.72, "y = 0.001 b: the softening piece, ln 1 = 0: 220 x 24 x 0.024"},
        {220.0, 0.1, 365.0540912317616, "220 x 24 x 0.1 (1 - a ln(1000 x 0.1 / 24))"},
        {220.0, 0.5, 906.4549643063737, "220 x 24 x 0.5 (1 - a ln(1000 x 0.5 / 24))"},
        {220.0, 0.9, 1027.9562390405574, "y = 0.0375 b: the plateau 0.00811202840151955 x 220 x 24^2"},
        {220.0, 1.2, 1027.9562390405574, "beyond: the plateau"},
        {330.0, 0.01, 79.2, "line: 330 x 24 x 0.01"},
        {330.0, 0.1, 547.5811368476425, "330 x 24 x 0.1 (1 - a ln(1000 x 0.1 / 24))"},
        {330.0, 0.5, 1359.6824464595604, "330 x 24 x 0.5 (1 - a ln(1000 x 0.5 / 24))"},
        {330.0, 1.2, 1541.9343585608362, "plateau 0.00811202840151955 x 330 x 24^2"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_NEAR(fn_p_Piedmont(C.Ei, 24.0, C.y), C.p, rd_Rel * C.p);
    }
}

TEST(PY_Piedmont_Curve, Pieces_Join_And_Step_Up_At_The_Plateau) {
    const double Ei = 220.0;
    const double b = 24.0;
    // The line and the softening piece meet at 0.001 b.
    EXPECT_NEAR(fn_p_Piedmont(Ei, b, 0.024 * (1.0 - 1e-12)), fn_p_Piedmont(Ei, b, 0.024), 1e-6);
    // The softening piece ends at 0.0375 a Ei b^2 = 0.0081092637 Ei b^2 and the
    // plateau is 0.00811202840151955 Ei b^2: a step of 0.034 %.
    EXPECT_NEAR(fn_p_Piedmont(Ei, b, 0.9 * (1.0 - 1e-12)), 0.008109263686114913 * Ei * b * b, 1e-6);
    EXPECT_NEAR(fn_pu_Piedmont(Ei, b), 1027.9562390405574, rd_Rel * 1027.956);
    EXPECT_EQ(fn_p_Piedmont(Ei, 0.0, 0.5), 0.0);
    EXPECT_EQ(fn_p_Piedmont(0.0, b, 0.5), 0.0);
}

TEST(PY_Piedmont_Curve, Printed_Deflections) {
    // b = 24: 0, 0.024, then steps of (0.9 - 0.024)/14 = 0.0625714, 0.9, 0.945.
    const auto y = fn_Printed_Deflections_Piedmont(24.0);
    EXPECT_EQ(y[0], 0.0);
    EXPECT_DOUBLE_EQ(y[1], 0.024);
    EXPECT_NEAR(y[2], 0.024 + 0.876 / 14.0, 1e-12);
    EXPECT_NEAR(y[14], 0.024 + 13.0 * 0.876 / 14.0, 1e-12);
    EXPECT_DOUBLE_EQ(y[15], 0.9);
    EXPECT_DOUBLE_EQ(y[16], 0.945);
}

// One Piedmont layer from the pile head to 600 in with the SPT N60 growing
// from 10 at the top to 30 at the bottom; a 24-in pile.
void US_Piedmont(std::initializer_list<double> depths) {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(10, 0.0, 600.0, {0.06}, {0.06});
    S.i_Field_Test_Type(1) = 1;
    S.i_Field_Test_Type(2) = 1;
    S.rd_SPT_N(1) = 10.0;
    S.rd_SPT_N(2) = 30.0;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes(depths);
}

// Printed points at the pile head (N60 = 10, Ei = 220 psi/in) and at 150 in
// (N60 = 10 + 150/600 x 20 = 15, Ei = 330 psi/in): y_2 = 0.001 b = 0.024 in,
// steps of (0.9 - 0.024)/14 in, y_16 = 0.0375 b = 0.9 in, y_17 = 0.945 in.
TEST(PY_Piedmont, Printed_Points_At_Two_Depths) {
    struct Case {
        double x;
        int j;
        double y, p;
        const char* c_Source;
    };
    const Case Cases[] = {
        {0.0, 2, 0.024, 126.72, "the line: 220 x 24 x 0.024"},
        {0.0, 3, 0.08657142857142858, 330.2861551570398, "220 x 24 y (1 - a ln(1000 y / 24))"},
        {0.0, 10, 0.5245714285714285, 922.2671437717202, "220 x 24 y (1 - a ln(1000 y / 24))"},
        {0.0, 16, 0.9, 1027.9562390405574, "the plateau 0.00811202840151955 x 220 x 24^2"},
        {150.0, 2, 0.024, 190.08, "the line: 330 x 24 x 0.024"},
        {150.0, 15, 0.8374285714285715, 1537.5941319004091, "330 x 24 y (1 - a ln(1000 y / 24))"},
        {150.0, 17, 0.945, 1541.9343585608362, "the plateau 0.00811202840151955 x 330 x 24^2"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_Piedmont({C.x});
        S.i_PrintPYCurves = 1;
        S.X_Vert_PY(1) = C.x;
        Compute_PY_Piedmont(1);
        ASSERT_EQ(S.IERR, 0);
        const PY_Printed_Curve& R = S.PY_Printed(1);
        ASSERT_EQ(R.Form, PY_Printed_Form::Piedmont_Residual);
        EXPECT_EQ(R.Piedmont.i_Test_Type, 1);
        EXPECT_NEAR(R.Piedmont.Ei, C.x == 0.0 ? 220.0 : 330.0, 1e-9);
        const PY_Printed_Point& Q = R.Points[static_cast<std::size_t>(C.j - 1)];
        EXPECT_NEAR(Q.y, C.y, rd_Rel * C.y);
        EXPECT_NEAR(Q.p, C.p, rd_Rel * C.p);
    }
}

TEST(PY_Piedmont, Moduli_Of_The_Nodes) {
    struct Case {
        double Y, pm, ym, Es;
        const char* c_Source;
    };
    const Case Cases[] = {
        {0.0, 1.0, 1.0, 330.0 * 24.0, "no deflection: Ei b"},
        {0.0, 0.8, 2.0, 330.0 * 24.0 / 2.0, "no deflection: Ei b / ym, without pm"},
        {0.5, 1.0, 1.0, 1359.6824464595604 / 0.5, "330 x 24 x 0.5 (1 - a ln(1000 x 0.5 / 24)) / 0.5"},
        {1.0, 0.8, 2.0, 0.8 * 1359.6824464595604 / 1.0, "pm p(Y/ym) / Y"},
        {3.0, 1.0, 1.0, 1541.9343585608362 / 3.0, "the plateau / 3"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        US_Piedmont({150.0});
        if (C.pm != 1.0 || C.ym != 1.0) soil_test::Set_Multipliers(C.pm, C.ym, 0.0, 600.0);
        S.Y(1) = C.Y;
        Compute_PY_Piedmont(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), C.Es, rd_Rel * C.Es);
    }
}

TEST(PY_Piedmont, Moving_Soil_Loads_The_Pile) {
    // The pile at rest in soil moving 0.5 in: Es from the relative deflection
    // and the load of the moving soil q = Y_soil Es.
    US_Piedmont({150.0});
    S.b_UseSoilMovement_ALL = true;
    S.Y_Soil_Node(1) = 0.5;
    Compute_PY_Piedmont(1);
    EXPECT_NEAR(S.Es(1), 1359.6824464595604 / 0.5, rd_Rel * 2719.4);
    EXPECT_NEAR(S.q(1), 0.5 * S.Es(1), 1e-9);
}

TEST(PY_Piedmont, Layer_Without_Thickness_Takes_Its_Top_Value) {
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(10, 120.0, 120.0, {0.06}, {0.06});
    S.i_Field_Test_Type(1) = 1;
    S.rd_SPT_N(1) = 10.0;
    S.rd_SPT_N(2) = 30.0;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({120.0});
    Compute_PY_Piedmont(1);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_DOUBLE_EQ(S.Es(1), 220.0 * 24.0);
}

// A whole run in US customary units: a 24-in steel pipe pile, 60 ft long,
// in Piedmont residual soil (SPT N60 10 to 30 over 70 ft), 20 kips of head
// shear and 50 kips of axial load, with a printed curve at 10 ft.
constexpr std::string_view Piedmont_Pile =
    "ZIRUVU8\n"
    "TITLE\nPipe pile in Piedmont residual soil\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nUseLRFD NO\nLoading STATIC\n"
    "NumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n1.0E-5\nPrintPYCurves YES\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
    "END OPTIONS\n"
    "LOADING\n1\n1  1  20000.0  0.0  50000.0  1\n"
    "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
    "SOIL LAYERS\n1\n10  0.0  70.0\n110.0  1  10.0  0.0  0.0  0.0\n110.0  1  30.0  0.0  0.0  0.0\n"
    "DEPTHS OF PRINTED P-Y CURVES\n1\n1  10.0\n"
    "END\n";

TEST(PY_Piedmont, Whole_Pile_Converges_And_Its_Soil_Reactions_Balance_The_Head_Load) {
    ketra_test::Run_Folder D("piedmont_pile");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, Piedmont_Pile);
    EXPECT_EQ(D.Run(), 0);
    ASSERT_TRUE(S.b_Head_Results_Stored(1));
    EXPECT_NEAR(S.Sum_V_Top(1), 20000.0, 1e-6);
    double rd_Sum = 0.0;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        rd_Sum += S.p_All(i, 1) * S.rd_Increment * (i == 1 || i == S.Num_Nodes ? 0.5 : 1.0);
    }
    EXPECT_NEAR(rd_Sum, -20000.0, 1e-6 * 20000.0);
    const auto R = D.Lines(ketra_test::Run_Folder::Report);
    EXPECT_EQ(std::count(R.begin(), R.end(), "p-y Curve Computed Using the Piedmont Residual Soil Criteria"), 1);
}

TEST(PY_Piedmont, Field_Test_Outside_1_To_4_Is_Input_Error_93) {
    std::string c_Input(Piedmont_Pile);
    const std::string c_Top = "110.0  1  10.0";
    c_Input.replace(c_Input.find(c_Top), c_Top.size(), "110.0  6  10.0");
    ketra_test::Run_Folder D("piedmont_test_6");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, c_Input);
    EXPECT_EQ(D.Run(), 193);
    const auto R = D.Lines(ketra_test::Run_Folder::Report);
    EXPECT_NE(std::find(R.begin(), R.end(), "**** Input Data Error No. 93 ****"), R.end());
}

}  // namespace
