// p-y curves printed at the output depths through whole runs: the points of
// every printed curve against hand-computed points of the published curves
// (Reese, Cox and Koop 1974 for sand; Matlock 1970 for soft clay), curves at
// the ground surface and at the pile tip, a layer without output depths, the
// plot records "Line 6" to "Line 8" and their place, and the node mesh and
// results of load case 1 left as they were; one curve computed into the
// state without any output.
#include "analysis/py_output_depths.h"
#include "base/analysis_state.h"
#include "soil/test_soil_profile.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

constexpr double Pi = 3.141592653589793;

// A 24-inch round elastic pile, 50 ft long, 50 increments, one load case of
// 10 kips, US customary units, in the given soil layers, with the p-y curves
// printed at the given depths (ft) or not at all.
std::string fn_Input(const std::string& c_Layers, const std::string& c_Depths, bool b_Print = true) {
    return "ZIRUVU8\nTITLE\np-y curves at output depths\n\n\n\n\n"
           "OPTIONS\nUnits USCS\nLoading STATIC\nNumberPileIncrements\n50\nIterationsLimit\n100\n"
           "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves " +
           std::string(b_Print ? "YES" : "NO") +
           "\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n50.0\n2\n4000000.0\n24.0\n24.0\n452.389\n452.389\n16286.0\n16286.0\n"
           "SOIL LAYERS\n" + c_Layers +
           "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"
           "DEPTHS OF PRINTED P-Y CURVES\n" + c_Depths + "END\n";
}

// Sand (phi 35 deg, gamma' 50 pcf, k 90 pci) to 20 ft, then two layers of
// soft clay (c 288 psf = 2 psi, gamma' 50 pcf, eps50 0.01) to 40 and 60 ft.
const std::string c_Sand_Over_Clay =
    "3\n5 0.0 20.0\n50.0 35.0 90.0\n50.0 35.0 90.0\n"
    "1 20.0 40.0\n50.0 288.0 0.01\n50.0 288.0 0.01\n"
    "1 40.0 60.0\n50.0 288.0 0.01\n50.0 288.0 0.01\n";
// Depths 15, 0, 5 and 50 ft (the reader sorts them): three in the sand, none
// in the upper clay, one at the pile tip in the lower clay.
const std::string c_Four_Depths = "4\n1 15.0\n2 0.0\n3 5.0\n4 50.0\n";

struct Point {
    double y, p;
};
using Curve = std::array<Point, 17>;

// Reese, Cox and Koop (1974), static loading, level ground, at depth z (in)
// below the ground surface for a pile of width b (in).
Curve fn_Reese_Sand(double z, double A, double B) {
    const double b = 24.0;
    const double g = 50.0 / 1728.0;          // pci
    const double k = 90.0;                   // pci
    const double phi = 35.0 * Pi / 180.0;
    const double alpha = phi / 2.0;
    const double beta = Pi / 4.0 + phi / 2.0;
    const double K0 = 0.4;
    const double Ka = std::pow(std::tan(Pi / 4.0 - phi / 2.0), 2);
    const double t = std::tan(beta - phi);
    const double Pst = g * z *
                       (K0 * z * std::tan(phi) * std::sin(beta) / (t * std::cos(alpha)) +
                        std::tan(beta) / t * (b + z * std::tan(beta) * std::tan(alpha)) +
                        K0 * z * std::tan(beta) * (std::tan(phi) * std::sin(beta) - std::tan(alpha)) - Ka * b);
    const double Psd = (K0 * std::tan(phi) * std::pow(std::tan(beta), 4) + Ka * (std::pow(std::tan(beta), 8) - 1.0)) *
                       b * g * z;
    const double Ps = std::min(Pst, Psd);
    const double yu = 3.0 * b / 80.0;
    const double ym = b / 60.0;
    const double pu = A * Ps;
    const double pm = B * Ps;
    const double m = (pu - pm) / (yu - ym);
    const double kx = k * z;
    const double n = pm / (m * ym);
    const double C = pm / std::pow(ym, 1.0 / n);
    const double yk = std::pow(C / kx, n / (n - 1.0));
    auto p_of = [&](double y) {
        double p = 0.0;
        if (y <= yk && y < ym) {
            p = kx * y;
        } else if (y > ym) {
            p = y > yu ? pu : pm + m * (y - ym);
        } else {
            p = C * std::pow(y, 1.0 / n);
        }
        return std::min(p, kx * y);
    };
    EXPECT_TRUE(yk < ym && ym < yu) << "the normal shape";
    Curve P{};
    std::array<double, 17> y{};
    y[1] = yk;
    for (int j = 3; j <= 12; ++j) y[static_cast<std::size_t>(j - 1)] = yk + (j - 2) * (ym - yk) / 11.0;
    y[12] = ym;
    y[13] = 13.0 * b / 480.0;
    y[14] = yu;
    y[15] = 1.2 * yu;
    y[16] = 1.4 * yu;
    for (std::size_t j = 0; j < 17; ++j) P[j] = {y[j], p_of(y[j])};
    return P;
}

// Matlock (1970), static loading: pu the lesser of (3 + g' z / c + J z / b) c b
// and 9 c b, y50 = 2.5 b eps50, p = 0.5 pu (y / y50)^(1/3) to 8 y50, pu beyond.
// Printed at y = y50 (2 (k - 1) / 15)^3, so p = 0.5 pu 2 (k - 1) / 15, then at
// 8 y50 and 8.5 y50.
Curve fn_Matlock_Clay(double z, double c, double g, double b, double eps50) {
    const double Np = 3.0 + g * z / c + 0.5 * z / b;
    const double pu = std::min(Np, 9.0) * c * b;
    const double y50 = 2.5 * b * eps50;
    Curve P{};
    for (int k = 1; k <= 15; ++k) {
        const double r = 2.0 * (k - 1) / 15.0;
        P[static_cast<std::size_t>(k - 1)] = {y50 * r * r * r, 0.5 * pu * r};
    }
    P[15] = {8.0 * y50, pu};
    P[16] = {8.5 * y50, pu};
    return P;
}

// The printed curves of the plot output file: "Line 7" depth and point count,
// then its "Line 8" points.
struct Printed_Curve {
    double rd_Depth = 0.0;
    int Num_Points = 0;
    std::string c_Label;
    std::vector<Point> Points;
};

std::vector<Printed_Curve> fn_Printed_Curves(const std::vector<std::string>& Plot, int* p_Line_6 = nullptr) {
    std::vector<Printed_Curve> v;
    for (std::size_t i = 0; i < Plot.size(); ++i) {
        const std::string& c = Plot[i];
        if (c.size() < 105) continue;
        const std::string c_Label = c.substr(104);
        if (c_Label.rfind("Line 6 :", 0) == 0 && p_Line_6 != nullptr) *p_Line_6 = std::stoi(c.substr(0, 5));
        if (c_Label.rfind("Line 7:", 0) == 0) {
            Printed_Curve C;
            C.rd_Depth = std::stod(c.substr(0, 15));
            C.Num_Points = std::stoi(c.substr(15, 5));
            C.c_Label = c_Label;
            v.push_back(C);
        }
        if (c_Label.rfind("Line 8(", 0) == 0 && !v.empty()) {
            v.back().Points.push_back({std::stod(c.substr(0, 15)), std::stod(c.substr(15, 15))});
        }
    }
    return v;
}

void Expect_Curve(const Printed_Curve& P, const Curve& Expected) {
    ASSERT_EQ(P.Num_Points, 17);
    ASSERT_EQ(P.Points.size(), 17u);
    for (std::size_t k = 0; k < 17; ++k) {
        SCOPED_TRACE("point " + std::to_string(k + 1));
        // ES15.7 keeps 8 significant digits.
        EXPECT_NEAR(P.Points[k].y, Expected[k].y, 1e-7 * std::abs(Expected[k].y) + 1e-12);
        EXPECT_NEAR(P.Points[k].p, Expected[k].p, 1e-7 * std::abs(Expected[k].p) + 1e-9);
    }
}

int fn_Count(const std::vector<std::string>& Lines, const std::string& c_Text) {
    int n = 0;
    for (const std::string& c : Lines) n += c == c_Text ? 1 : 0;
    return n;
}

TEST(PY_At_Output_Depths, Printed_Points_Equal_The_Published_Curves) {
    Run_Folder D("py_depths");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Input(c_Sand_Over_Clay, c_Four_Depths));
    ASSERT_EQ(D.Run(), 0) << D.Read(Run_Folder::Messages);
    int i_Line_6 = -1;
    const std::vector<Printed_Curve> P = fn_Printed_Curves(D.Lines(Run_Folder::Plot), &i_Line_6);
    EXPECT_EQ(i_Line_6, 4);
    ASSERT_EQ(P.size(), 4u);

    // Ascending depths; the curve at the ground surface and the one at the tip.
    const std::array<double, 4> Depths = {0.0, 60.0, 180.0, 600.0};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(P[k].rd_Depth, Depths[k]);
        const std::string c_Model = k < 3 ? "Reese sand" : "Soft clay";
        EXPECT_EQ(P[k].c_Label,
                  "Line 7:  " + c_Model + " p-y curve depth (in), no. p-y points on curve no. " + std::to_string(k + 1));
    }
    // Sand at the ground surface: no resistance at any deflection.
    ASSERT_EQ(P[0].Points.size(), 17u);
    for (const Point& Q : P[0].Points) EXPECT_EQ(Q.p, 0.0);
    {
        SCOPED_TRACE("sand at 5 ft: z/b = 2.5, A = 1.23, B = 0.86");
        Expect_Curve(P[1], fn_Reese_Sand(60.0, 1.23, 0.86));
    }
    {
        SCOPED_TRACE("sand at 15 ft: z/b = 7.5, A = 0.88, B = 0.50");
        Expect_Curve(P[2], fn_Reese_Sand(180.0, 0.88, 0.50));
    }
    {
        // 50 ft below the ground, below the transition depth: the true depth,
        // and Np above 9, so pu = 9 c b = 432 lb/in.
        SCOPED_TRACE("soft clay at the pile tip, 50 ft");
        Expect_Curve(P[3], fn_Matlock_Clay(600.0, 2.0, 50.0 / 1728.0, 24.0, 0.01));
        EXPECT_NEAR(P[3].Points[16].p, 432.0, 1e-4);
    }

    // The report: the title once, four curves, three empty lines after the
    // curves of each layer with output depths and none for the upper clay.
    const std::vector<std::string> R = D.Lines(Run_Folder::Report);
    EXPECT_EQ(fn_Count(R, "                    p-y Curves Reported for Specified Depths"), 1);
    EXPECT_EQ(fn_Count(R, "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria"), 3);
    EXPECT_EQ(fn_Count(R, "p-y Curve Computed Using the Soft Clay Criteria for Static Loading"), 1);
    EXPECT_EQ(fn_Count(R, "Soil Layer Number                                      =            2"), 0);
    const std::vector<std::string> M = D.Lines(Run_Folder::Messages);
    bool b_Found = false;
    for (std::size_t i = 1; i < M.size(); ++i) {
        if (M[i] == "Computing p-y curves for output at user-specified depths.") {
            b_Found = true;
            EXPECT_EQ(M[i - 1], "");
        }
    }
    EXPECT_TRUE(b_Found);

    // The node mesh and maps are rebuilt: node i at (i - 1) h, the tip at
    // the pile length exactly, the output depths kept apart.
    ASSERT_EQ(S.Num_Nodes, 51);
    for (int i = 1; i <= 51; ++i) EXPECT_DOUBLE_EQ(S.X_bph(i), 12.0 * (i - 1));
    EXPECT_EQ(S.X_bph(51), 600.0);
    EXPECT_EQ(S.X_Vert_PY(1), 0.0);
    EXPECT_EQ(S.X_Vert_PY(4), 600.0);
    EXPECT_EQ(S.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(S.i_TopNodeInLayer(2), 21);
    EXPECT_EQ(S.i_TopNodeInLayer(3), 41);
    EXPECT_EQ(S.i_BottomNodeInLayer(3), 51);
}

TEST(PY_At_Output_Depths, Plot_Records_Come_Before_The_Results_Of_Case_1) {
    Run_Folder D("py_depths_plot");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, fn_Input(c_Sand_Over_Clay, c_Four_Depths));
    ASSERT_EQ(D.Run(), 0);
    const std::vector<std::string> Plot = D.Lines(Run_Folder::Plot);
    ASSERT_GT(Plot.size(), 3u + 4u * 18u + 1u);
    EXPECT_EQ(Plot[2], "    4" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::size_t i = 3 + static_cast<std::size_t>(18 * k);
        EXPECT_EQ(Plot[i].substr(104, 7), "Line 7:");
        EXPECT_EQ(Plot[i + 1].substr(104, 10), "Line 8(1):");
        EXPECT_EQ(Plot[i + 17].substr(104, 11), "Line 8(17):");
    }
    EXPECT_EQ(Plot[3 + 72].substr(0, 15), "    1   51    1");
    EXPECT_EQ(Plot[3 + 72].substr(104, 7), "Line 9:");
}

TEST(PY_At_Output_Depths, Printing_Leaves_The_Results_Of_Case_1) {
    // The same run without printed curves gives the same solution, bit for bit.
    Run_Folder A("py_depths_on");
    A.Write_Standard_Names();
    A.Write(Run_Folder::Input, fn_Input(c_Sand_Over_Clay, c_Four_Depths));
    ASSERT_EQ(A.Run(), 0);
    std::vector<double> Y_With, M_With, p_With;
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        Y_With.push_back(S.Y_All(i, 1));
        M_With.push_back(S.M_All(i, 1));
        p_With.push_back(S.p_All(i, 1));
    }
    Run_Folder B("py_depths_off");
    B.Write_Standard_Names();
    B.Write(Run_Folder::Input, fn_Input(c_Sand_Over_Clay, "", false));
    ASSERT_EQ(B.Run(), 0);
    ASSERT_EQ(static_cast<std::size_t>(S.Num_Nodes), Y_With.size());
    for (int i = 1; i <= S.Num_Nodes; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(S.Y_All(i, 1), Y_With[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(S.M_All(i, 1), M_With[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(S.p_All(i, 1), p_With[static_cast<std::size_t>(i - 1)]);
    }
    const std::vector<std::string> Plot = B.Lines(Run_Folder::Plot);
    ASSERT_GT(Plot.size(), 3u);
    EXPECT_EQ(Plot[2], "    0" + std::string(99, ' ') + "Line 6 : number of output p-y curves");
}

TEST(PY_At_Output_Depths, Soft_Clay_In_SI_Units) {
    // Soft clay only, SI: c = 14 kPa, gamma' = 8 kN/m3, eps50 0.01, a pile of
    // 0.6096 m; curves at the ground surface (Np = 3) and at 1.5 m (Np =
    // 3 + 8 x 1.5 / 14 + 0.5 x 1.5 / 0.6096 = 5.0875, below 9).
    const double in = 0.0254;
    auto num = [](double x) {
        char c[64];
        std::snprintf(c, sizeof c, "%.12g", x);
        return std::string(c);
    };
    const double D_mm = 24.0 * in * 1000.0;
    const double A_mm2 = 452.389 * in * in * 1e6;
    const double I_mm4 = 16286.0 * std::pow(in, 4) * 1e12;
    const double E_kPa = 4.0e6 * 4.4482216152605e-3 / (in * in);
    const std::string c_Input =
        "ZIRUVU8\nTITLE\np-y curves at output depths, SI\n\n\n\n\n"
        "OPTIONS\nUnits SI\nLoading STATIC\nNumberPileIncrements\n50\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\nPrintPYCurves YES\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n15.0\n2\n" + num(E_kPa) + "\n" + num(D_mm) + "\n" + num(D_mm) + "\n" + num(A_mm2) + "\n" +
        num(A_mm2) + "\n" + num(I_mm4) + "\n" + num(I_mm4) + "\n"
        "SOIL LAYERS\n1\n1 0.0 20.0\n8.0 14.0 0.01\n8.0 14.0 0.01\n"
        "LOADING\n1\n1 1 40.0 0.0 0.0 1\n"
        "DEPTHS OF PRINTED P-Y CURVES\n2\n1 1.5\n2 0.0\nEND\n";
    Run_Folder D("py_depths_si");
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, c_Input);
    ASSERT_EQ(D.Run(), 0) << D.Read(Run_Folder::Messages);
    const std::vector<Printed_Curve> P = fn_Printed_Curves(D.Lines(Run_Folder::Plot));
    ASSERT_EQ(P.size(), 2u);
    const double b = D_mm / 1000.0;
    EXPECT_EQ(P[0].rd_Depth, 0.0);
    EXPECT_EQ(P[1].rd_Depth, 1.5);
    EXPECT_EQ(P[1].c_Label, "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 2");
    {
        SCOPED_TRACE("ground surface: pu = 3 c b");
        Expect_Curve(P[0], fn_Matlock_Clay(0.0, 14.0, 8.0, b, 0.01));
        EXPECT_NEAR(P[0].Points[16].p, 3.0 * 14.0 * b, 1e-6);
    }
    {
        SCOPED_TRACE("1.5 m");
        Expect_Curve(P[1], fn_Matlock_Clay(1.5, 14.0, 8.0, b, 0.01));
    }
}

TEST(PY_At_Output_Depths, One_Curve_Is_Computed_Into_The_State) {
    // Soft clay over frozen soil (no p-y curves); printed curve 1 at 120 in
    // in the clay, curve 2 at 420 in in the frozen soil.
    soil_test::Start(i_USCS);
    const soil_test::Point_Values V{50.0 / 1728.0, 800.0 / 144.0, 0.0, 0.01};
    soil_test::Add_Layer(1, 0.0, 300.0, V, V);
    soil_test::Add_Layer(18, 300.0, 600.0, V, V);
    soil_test::Set_Pile(600.0, 24.0);
    S.i_PrintPYCurves = 1;
    S.Num_PY_Output_Depths = 2;
    S.X_PY_Output_bph(1) = 120.0;
    S.X_PY_Output_bph(2) = 420.0;
    Place_PY_Output_Depths();
    ASSERT_EQ(S.i_TopNodeInLayer(1), 1);
    ASSERT_EQ(S.i_TopNodeInLayer(2), 2);
    S.PY_Printed(2).Form = PY_Printed_Form::Sand;

    soil_test::Captured_Files F("py_depths_state");
    ASSERT_TRUE(fn_Start_PY_Output_Layer(1));
    Compute_PY_Output_Curve(1, 1);
    ASSERT_TRUE(fn_Start_PY_Output_Layer(2));
    Compute_PY_Output_Curve(2, 2);
    F.Close();
    EXPECT_EQ(S.IERR, 0);
    EXPECT_TRUE(F.Report().empty());
    EXPECT_TRUE(F.Plot().empty());
    EXPECT_EQ(S.PY_Printed(1).Form, PY_Printed_Form::Soft_Clay);
    EXPECT_EQ(S.PY_Printed(1).x, 120.0);
    // pu = c b Np at 120 in = 816.667 lb/in (the soft clay hand computation).
    EXPECT_NEAR(S.PY_Printed(1).Soft_Clay.pu, 816.6666666666666, 1e-9);
    EXPECT_EQ(S.PY_Printed(2).Form, PY_Printed_Form::None);
}

}  // namespace
