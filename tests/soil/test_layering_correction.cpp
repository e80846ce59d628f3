// Layering correction by equivalent depths: a two-layer profile worked out by
// hand, layers continuing a layer of the same model, rock and the layers
// below it, a single layer, the table, and the march that must end on every
// input.
#include "base/number_format.h"
#include "report/layering_correction_report.h"
#include "soil/layering_correction.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The layering correction as the road of a run makes it: the computation,
// then its table when due.
void Compute_Layering_Correction() {
    if (fn_Compute_Layering_Correction()) Write_Layering_Correction_Table();
}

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

namespace {

// A whole run: soft clay (300 to 500 psf, 45 to 48 pcf) to 15 ft over sand
// (33 degrees, 58 pcf at its top) on a 20-in pipe, with printed curves.
// F1(1): over the clay Np stays below 9 and pu = (3 + g' z / c + 0.5 z / b) c b
//   = 3 c b + g'_mean z b + 0.5 c z; with c and g'_mean linear in z the
//   integrand is a quadratic, and Simpson's rule gives its integral exactly:
//   63000 lb (the interface point takes the clay's strength, clay over sand).
// X_Eq(2): the depth Z at which the integral of the static sand resistance
//   A min(pst, psd) (A from the polynomial of r = z/b, properties at the top
//   of the sand: phi = 33, mean g' = 46.5 pcf) reaches 63000 lb; a fine
//   quadrature solved by bisection gives Z = 132.2108 in (11.0176 ft).
constexpr const char* Layered_Run_Input =
    "ZIRUVU8   soft clay over sand with printed p-y curves\n"
    "OPTIONS\n"
    "Units USCS\n"
    "Loading STATIC\n"
    "NumberPileIncrements\n110\n"
    "IterationsLimit\n500\n"
    "MaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n1.0E-5\n"
    "PrintPYCurves YES\n"
    "PrintSummaryOnly NO\n1\n"
    "PrintNarrowReport NO\n"
    "END OPTIONS\n"
    "SECTIONS\n1\n1\n11\n55.0\n3\n29000000.0\n20.0\n20.0\n0.5\n0.5\n30.63\n30.63\n1457.0\n1457.0\n"
    "SOIL LAYERS\n2\n"
    "1  0.0  15.0\n45.0   300.0  0.02\n48.0   500.0  0.02\n"
    "5  15.0  65.0\n58.0   33.0  60.0\n62.0   36.0  60.0\n"
    "LOADING\n1\n1  1  10000.0  0.0  20000.0  1\n"
    "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 30.0\n"
    "END\n";

TEST(Layering_Correction, Whole_Run_With_Printed_Curves) {
    const ketra_test::Run_Folder D("layering_run");
    D.Write_Standard_Names();
    D.Write(ketra_test::Run_Folder::Input, Layered_Run_Input);
    const int i_Status = D.Run();
    ASSERT_EQ(i_Status, 0) << D.Read(ketra_test::Run_Folder::Report);
    EXPECT_NEAR(S.rd_F0_Layer(2), 63000.0, 1e-6);
    EXPECT_NEAR(S.X_Eq_bgs(2), 132.2108, 0.01);  // 1-cm march steps

    const auto P = D.Lines(ketra_test::Run_Folder::Plot);
    std::vector<std::string> Line7;
    int i_Line8 = 0;
    for (const std::string& c : P) {
        if (c.size() > 104 && c.compare(104, 7, "Line 7:") == 0) Line7.push_back(c);
        if (c.size() > 104 && c.compare(104, 7, "Line 8(") == 0) ++i_Line8;
    }
    ASSERT_EQ(Line7.size(), 2u);
    EXPECT_EQ(Line7[0], "  6.0000000E+01   17" + std::string(84, ' ') +
                            "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(Line7[1], "  3.6000000E+02   17" + std::string(84, ' ') +
                            "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 2");
    EXPECT_EQ(i_Line8, 34);
    const auto R = D.Lines(ketra_test::Run_Folder::Report);
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "p-y Curve Computed Using the Soft Clay Criteria for Static Loading"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria"));
}

}  // namespace
