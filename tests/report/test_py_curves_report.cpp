// Printed p-y curves: the field of a table value by its magnitude, the
// table heading of each unit system, the plot records Line 7 and Line 8, and
// the report block of each criterion's curve as its generator computed it.
#include "report/py_curves_report.h"
#include "soil/py_api_sand.h"
#include "soil/py_elastic_subgrade.h"
#include "soil/py_hybrid_liquefied_sand.h"
#include "soil/py_liquefied_sand.h"
#include "soil/py_piedmont_residual.h"
#include "soil/py_sand.h"
#include "soil/py_soft_clay.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(PY_Print, Table_Field_By_Magnitude) {
    struct Case {
        double v;
        const char* c_Expected;
        const char* c_Source;
    };
    const Case Cases[] = {
        {0.0, "     0.00000", "zero: a blank and F11.5"},
        {5.0e-13, "     0.00000", "below 1e-12: zero"},
        {-5.0e-13, "     0.00000", "below 1e-12 in magnitude: zero"},
        {12.5, "    12.50000", "a blank and F11.5"},
        {-12.5, "   -12.50000", "negative, F11.5"},
        {0.0005, "  0.00050000", "1e-5 to 0.001: a blank and F11.8"},
        {1.0e-5, "  0.00001000", "1e-5 itself: F11.8"},
        {3.0e-6, " 3.00000E-06", "below 1e-5: ES12.5"},
        {123456.7, "     123457.", "1e5 to 1e8: a blank and F11.0"},
        {2.0e9, " 2.00000E+09", "above 99999999.99: ES12.5"},
        {std::numeric_limits<double>::quiet_NaN(), "Not-a-Number", "not a number"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_EQ(fn_PY_Table_Field(C.v, '.'), C.c_Expected);
    }
    EXPECT_EQ(fn_PY_Table_Field(12.5, ','), "    12,50000");
}

TEST(PY_Print, Table_Heading_And_Row) {
    soil_test::Start(i_USCS);
    soil_test::Captured_Files F("py_print_table");
    Write_PY_Table_Heading(1);
    Write_PY_Table_Row(0.5, 250.0);
    Write_PY_Table_Heading(2);
    Write_PY_Table_Heading(3);
    F.Close();
    const std::vector<std::string> Expected = {
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
        "       0.50000         250.00000",
        "",
        "   y, meters          p, kN/m    ",
        "---------------   ---------------",
        "---------------   ---------------",
    };
    EXPECT_EQ(F.Report(), Expected);
}

TEST(PY_Print, Plot_Records) {
    soil_test::Start(i_USCS);
    soil_test::Captured_Files F("py_print_plot");
    Write_PY_Line_7(12, 240.0, "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ");
    Write_PY_Line_8(3, 0.25, -1500.0, "y(in), p(lb/in), for sand");
    F.Close();
    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 2u);
    EXPECT_EQ(P[0], "  2.4000000E+02   17" + std::string(84, ' ') +
                        "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 12");
    EXPECT_EQ(P[1], "  2.5000000E-01 -1.5000000E+03" + std::string(74, ' ') + "Line 8(3): y(in), p(lb/in), for sand");
}

TEST(PY_Print, Value_Line_Tab_And_Units) {
    soil_test::Start(i_USCS);
    soil_test::Captured_Files F("py_print_value");
    Write_PY_Value_Line("k_py", 90.0, 3, "pci  ");
    Write_PY_Value_Line("K0", 0.4, 3);
    Write_PY_Integer_Line("Soil Layer Number", 2, 10);
    F.Close();
    const auto R = F.Report();
    ASSERT_EQ(R.size(), 3u);
    EXPECT_EQ(R[0], "k_py" + std::string(51, ' ') + "=       90.000 pci");
    EXPECT_EQ(R[1], "K0" + std::string(53, ' ') + "=        0.400");
    EXPECT_EQ(R[2], "Soil Layer Number" + std::string(38, ' ') + "=          2");
}

// The blocks below are written from curves computed by the generators in
// print mode on the small profiles of the soil tests.
std::string fn_Value_Line(std::string c_Label, const std::string& c_Field) {
    c_Label.resize(55, ' ');
    return c_Label + "= " + c_Field;
}

TEST(PY_Curves_Report, Sand_Block) {
    // Sand, phi = 35 degrees, gamma' = 0.03 pci, k = 90 pci, a 24-in pile; the
    // curve at 60 in (the values of the hand computation in test_py_sand.cpp).
    soil_test::Start(i_USCS);
    const soil_test::Point_Values V{0.03, 0.0, 35.0, 0.0};
    soil_test::Add_Layer(5, 0.0, 600.0, V, V);
    S.rd_k_Top(1) = 90.0;
    S.rd_k_Bot(1) = 90.0;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({60.0});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 60.0;
    soil_test::Captured_Files F("sand_block");
    Compute_PY_Sand(1);
    ASSERT_EQ(S.IERR, 0);
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Ps = Pst (shallow controls)", "     468.517 lb/in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("A (static)", "      1.2300")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Maximum Es value", "    5400.000 lb/in/in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "This p-y curve is computed using the equivalent depth."));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "This curve has the normal shape where Yk < Ym < Yu."));
    // Point 15 at yu = 0.9 in with p = pu = 576.276.
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "       0.90000         576.27592"));

    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0], "  6.0000000E+01   17" + std::string(84, ' ') +
                        "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(P[13], "  4.0000000E-01  4.0292463E+02" + std::string(74, ' ') +
                         "Line 8(13): y(in), p(lb/in), for sand");
}

TEST(PY_Curves_Report, Soft_Clay_Block) {
    // Soft clay, c = 800 psf, gamma' = 50 pcf, eps50 = 0.01, a 24-in pile;
    // the curve at 120 in: y50 = 0.6 in, Xr = 230.4 in, pu = 816.667 lb/in.
    soil_test::Start(i_USCS);
    const soil_test::Point_Values V{50.0 / 1728.0, 800.0 / 144.0, 0.0, 0.01};
    soil_test::Add_Layer(1, 0.0, 600.0, V, V);
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({120.0});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 120.0;
    soil_test::Captured_Files F("soft_clay_block");
    Compute_PY_SoftClay(1);
    ASSERT_EQ(S.IERR, 0);
    Write_Printed_PY_Curve(1);
    F.Close();

    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "           1"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Depth of p-y curve below pile head", "      10.000 ft")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("y_50", "     0.60000 in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Transition depth Xr", "      19.200 ft")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Static pu_s for flat ground", "     816.667 lb/in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Undrained cohesion", "     800.000 psf")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "   y, inches         p, lbs/in   "));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "---------------   ---------------"));
    // Point 16: y = 8 y50 = 4.8 in, p = pu.
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "       4.80000         816.66667"));
    EXPECT_EQ(R.back(), "       5.10000         816.66667");  // point 17: 8.5 y50

    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 18u);
    const std::string c_Pad7(104 - 20, ' ');
    EXPECT_EQ(P[0], "  1.2000000E+02   17" + c_Pad7 +
                        "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
    const std::string c_Pad8(104 - 30, ' ');
    EXPECT_EQ(P[1], "  0.0000000E+00  0.0000000E+00" + c_Pad8 + "Line 8(1): y(in), p(lb/in), for soft clay");
    EXPECT_EQ(P[16], "  4.8000000E+00  8.1666667E+02" + c_Pad8 + "Line 8(16): y(in), p(lb/in), for soft clay");
}

TEST(PY_Curves_Report, Soft_Clay_Block_SI_Labels) {
    soil_test::Start(i_SI);
    const soil_test::Point_Values V{7.85, 38.3, 0.0, 0.01};
    soil_test::Add_Layer(1, 0.0, 15.0, V, V);
    soil_test::Set_Pile(15.0, 0.6);
    soil_test::Set_Nodes({3.0});
    S.b_Cyclic = true;
    S.rd_Num_Cycles = 100.0;
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 3.0;
    soil_test::Captured_Files F("soft_clay_block_si");
    Compute_PY_SoftClay(1);
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading");
    std::string c_Cycles = "Number of cycles of loading";
    c_Cycles.resize(55, ' ');
    EXPECT_TRUE(soil_test::fn_Has_Line(R, c_Cycles + "=         100. cycles"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "   y, meters          p, kN/m    "));
    const auto Plot = F.Plot();
    ASSERT_EQ(Plot.size(), 18u);
    EXPECT_EQ(Plot[0].substr(104), "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1");
    EXPECT_EQ(Plot[17].substr(104), "Line 8(17): y(m),  p(kN/m),  for soft clay");
}

TEST(PY_Curves_Report, Elastic_Subgrade_Block) {
    // k = 250 pci at the top and 400 pci at the bottom of 0..360 in; the
    // curve at 120 in: k = 300 pci, a 24-in pile.
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(13, 0.0, 360.0, {0.03}, {0.03});
    S.rd_k_Elastic(1) = 250.0;
    S.rd_k_Elastic(2) = 400.0;
    soil_test::Set_Pile(360.0, 24.0);
    soil_test::Set_Nodes({120.0});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 120.0;
    soil_test::Captured_Files F("elastic_block");
    Compute_PY_ElastSG(1);
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve for Elastic Subgrade");
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "         1"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Elastic subgrade modulus", "     300.000 pci")));
    // Point 17: y = 0.2 b = 4.8 in, p = 300 x 24 x 4.8 = 34560.
    EXPECT_EQ(R.back(), "       4.80000       34560.00000");
    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), for elastic subgrade");
    EXPECT_EQ(P[17].substr(0, 30), "  4.8000000E+00  3.4560000E+04");
}

TEST(PY_Curves_Report, Curve_Without_Form_Writes_Nothing) {
    soil_test::Start(i_USCS);
    soil_test::Captured_Files F("no_form_block");
    Write_Printed_PY_Curve(1);
    F.Close();
    EXPECT_TRUE(F.Report().empty());
    EXPECT_TRUE(F.Plot().empty());
}

// The report block and plot records of a curve its generator computed at
// the output depth x of layer L.
struct Printed_Block {
    std::vector<std::string> Report, Plot;
};
Printed_Block fn_Printed_Block(const char* c_Tag, void (*Generator)(int), int L, double x) {
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = x;
    soil_test::Captured_Files F(c_Tag);
    Generator(L);
    EXPECT_EQ(S.IERR, 0);
    Write_Printed_PY_Curve(1);
    F.Close();
    return {F.Report(), F.Plot()};
}

TEST(PY_Curves_Report, API_Sand_Block) {
    // API sand, phi = 35 degrees, gamma' = 0.03 pci (51.84 pcf), no k (the
    // default of Reese et al. below the water table, 85.616 pci), a 24-in
    // pile; the static curve at 36 in: Pus = (C1 36 + C2 24) 0.03 x 36 =
    // 204.116 lb/in governs, A = 3 - 0.8 x 36/24 = 1.8.
    soil_test::Start(i_USCS);
    const soil_test::Point_Values V{0.03, 0.0, 35.0, 0.0};
    soil_test::Add_Layer(6, 0.0, 600.0, V, V);
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({36.0});
    const Printed_Block B = fn_Printed_Block("api_sand_block", Compute_PY_APISand, 1, 36.0);
    const auto& R = B.Report;
    ASSERT_GE(R.size(), 4u);
    EXPECT_EQ(R[2], "p-y Curve Computed Using API Sand Criteria for Static Loading");
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "           1"));
    for (const auto& [c_Label, c_Field] : std::vector<std::pair<std::string, std::string>>{
             {"Equiv. depth of p-y curve below ground surface", "       3.000 ft"},
             {"Pile diameter", "      24.000 in"},
             {"Average effective unit weight", "      51.840 pcf"},
             {"Angle of friction", "      35.000 degrees"},
             {"A", "     1.80000"},
             {"k_py", "      85.616 pci"},
             {"C1", "     2.97045"},
             {"C3", "    53.79345"},
             {"Pus", "     204.116 lb/in"},
             {"Pud", "    1394.326 lb/in"},
             {"Pu", "     204.116 lb/in"},
             {"y-multiplier", "     1.00000"}}) {
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line(c_Label, c_Field))) << c_Label;
    }
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "This p-y curve is computed using the equivalent depth."));
    // Point 9: p = A pu tanh(pi/2) = 367.40917 x 0.9171523 = 336.97018 lb/in.
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "       0.18725         336.97018"));
    ASSERT_GE(R.size(), 3u);
    EXPECT_EQ(R[R.size() - 2], "The above p-y curve was computed using the internal default value of k.");
    EXPECT_EQ(R.back(), "");
    const auto& P = B.Plot;
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(P[17], "  3.7449094E-01  3.6603949E+02" + std::string(74, ' ') +
                         "Line 8(17): y(in), p(lb/in), for API sand");

    // SI labels and units; cyclic loading.
    soil_test::Start(i_SI);
    const soil_test::Point_Values W{9.0, 0.0, 35.0, 0.0};
    soil_test::Add_Layer(6, 0.0, 20.0, W, W);
    S.rd_k_Top(1) = 24430.0;
    S.rd_k_Bot(1) = 24430.0;
    soil_test::Set_Pile(20.0, 0.6);
    soil_test::Set_Nodes({1.0});
    S.b_Cyclic = true;
    const Printed_Block C = fn_Printed_Block("api_sand_block_si", Compute_PY_APISand, 1, 1.0);
    EXPECT_EQ(C.Report[2], "p-y Curve Computed Using API Sand Criteria for Cyclic Loading");
    EXPECT_TRUE(soil_test::fn_Has_Line(C.Report, fn_Value_Line("Equivalent depth of p-y curve below ground surface",
                                                               "       1.000 m")));
    EXPECT_TRUE(soil_test::fn_Has_Line(C.Report, fn_Value_Line("Pile diameter", "     600.000 mm")));
    EXPECT_TRUE(soil_test::fn_Has_Line(C.Report, fn_Value_Line("Average effective unit weight", "     9.00000 kN/m3")));
    EXPECT_TRUE(soil_test::fn_Has_Line(C.Report, fn_Value_Line("A", "     0.90000")));
    EXPECT_FALSE(soil_test::fn_Has_Line(C.Report,
                                        "The above p-y curve was computed using the internal default value of k."));
    EXPECT_EQ(C.Plot[17].substr(104), "Line 8(17): y(m),  p(kN/m),  for API sand");
}

TEST(PY_Curves_Report, Liquefied_Sand_Block) {
    // Layer 2 of liquefied sand, gamma' = 9 kN/m3, a 0.6 m pile; the curve
    // at 8 m: z_r = 9 x 8 / 10 = 7.2 m, deeper than the 6 m of the tests;
    // Pd = 3.81 ln(0.6) + 5.6 = 3.65375, limited: Pu = 15 Pd = 54.806 kN/m.
    soil_test::Start(i_SI);
    soil_test::Add_Layer(7, 0.0, 2.0, {9.0}, {9.0});
    soil_test::Add_Layer(7, 2.0, 20.0, {9.0}, {9.0});
    soil_test::Set_Pile(20.0, 0.6);
    soil_test::Set_Nodes({8.0});
    const Printed_Block B = fn_Printed_Block("liquefied_sand_block", Compute_PY_LiqSand, 2, 8.0);
    const auto& R = B.Report;
    ASSERT_GE(R.size(), 6u);
    EXPECT_EQ(R[2], "p-y Curve Computed Using Liquefied Sand Criteria");
    EXPECT_EQ(R[3], "");
    EXPECT_EQ(R[4], "");
    EXPECT_EQ(R[5], fn_Value_Line("Depth of top of Layer 2 below pile head", "       2.000 m"));
    for (const auto& [c_Label, c_Field] : std::vector<std::pair<std::string, std::string>>{
             {"Normalized depth below ground surface in meters*", "       7.200 m"},
             {"Pile diameter", "     600.000 mm"},
             {"Pile diameter in meters ", "       0.600 m"},
             {"Average effective unit weight", "     9.00000 kN/m3"},
             {"Pd", "     3.65375"},
             {"Upper limit Pu", "      54.806 kN/m"}}) {
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line(c_Label, c_Field))) << c_Label;
    }
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "by 10 kN/m3, as recommended by Rollins, et al. (2005)"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "6.0 meters recommended by Rollins, et al. (2005)"));
    EXPECT_EQ(R[R.size() - 2], "       0.01897          54.80632");
    EXPECT_EQ(R.back(), "");
    const auto& P = B.Plot;
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(m),  p(kN/m),  for liquefied sand");
}

TEST(PY_Curves_Report, Hybrid_Liquefied_Sand_Block) {
    // US customary: a 0.6 m pile, gamma' = 9 kN/m3, (N1)60-cs = 10 (Sr =
    // 247.807 psf), the curve at 4 m: the curves cross twice, at 2.27789 in
    // (247.548 lb/in) and where the parabola reaches Pu_dil = 54.806 kN/m =
    // 312.952 lb/in, at 4.60243 in.
    soil_test::Start(i_USCS);
    const double g = 9.0 / 271.4471378;
    soil_test::Add_Layer(17, 0.0, 8.0 / 0.0254, {g}, {g});
    S.rd_SPT_N(1) = 10.0;
    S.rd_SPT_N(2) = 10.0;
    soil_test::Set_Pile(8.0 / 0.0254, 0.6 / 0.0254);
    soil_test::Set_Nodes({4.0 / 0.0254});
    const Printed_Block B = fn_Printed_Block("hybrid_sand_block", Compute_PY_HyLiqSnd, 1, 4.0 / 0.0254);
    const auto& R = B.Report;
    ASSERT_GE(R.size(), 5u);
    EXPECT_EQ(R[2], "p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    EXPECT_EQ(R[3], std::string(60, '-'));
    EXPECT_EQ(R[4], "");
    for (const auto& [c_Label, c_Field] : std::vector<std::pair<std::string, std::string>>{
             {"Depth of p-y curve below ground surface", "      13.123 ft"},
             {"Pile Diameter", "      23.622 in"},
             {"Average Effective Unit Weight", "     0.03316 pci"},
             {"Input value for SPT blowcount (N1)60-cs", "        10.0 bl/ft"},
             {"Computed value for residual shear strength", "    247.8069 psf"},
             {"Value of Epsilon_50 computed from STP blowcount", "      0.0156"},
             {"A Coefficient ", "    0.005080"},
             {"Pu on Residual Curve", "     365.857 lb/in"},
             {"Number of intersection points between curves", "           2"},
             {"First intersection point y_1i ", "     2.27789 in"},
             {"Second intersection point p_2i ", "     312.952 lb/in"},
             {"Upper limit for Pu", "     312.952 lb/in"}}) {
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line(c_Label, c_Field))) << c_Label;
    }
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "       4.60243         312.95210"));
    EXPECT_EQ(R.back(), "liquefied sand. The intersection points of the two curves are detailed above.");
    const auto& P = B.Plot;
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104),
              "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), hybrid model for liquefied sand");
}

TEST(PY_Curves_Report, Piedmont_Block) {
    // SI, dilatometer modulus 5000 kPa at the top: Ei = 5000 / 6.894757293168
    // x 0.52400155404 / 0.0254 = 14960.630 kPa/m; a 0.6 m pile at the top of
    // the layer: the plateau 0.00811202840151955 x 14960.630 x 0.36 = 43.690 kN/m.
    soil_test::Start(i_SI);
    soil_test::Add_Layer(10, 0.0, 15.0, {9.0}, {9.0});
    S.i_Field_Test_Type(1) = 3;
    S.rd_E_Dilatometer(1) = 5000.0;
    S.rd_E_Dilatometer(2) = 9000.0;
    soil_test::Set_Pile(15.0, 0.6);
    soil_test::Set_Nodes({0.0});
    const Printed_Block B = fn_Printed_Block("piedmont_block", Compute_PY_Piedmont, 1, 0.0);
    const auto& R = B.Report;
    ASSERT_GE(R.size(), 5u);
    EXPECT_EQ(R[2], "p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "         1"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Type of Field Test", "Dilatometer Test")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("DMT Edmt", "    5000.000  kPa")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Initial p-y Modulus from Field Tests", "   14960.630 kPa/m")));
    EXPECT_EQ(R.back(), "       0.02363          43.68998");
    const auto& P = B.Plot;
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(m),  p(kN/m),  for Piedmont residual soil");

    // US customary SPT labels.
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(10, 0.0, 600.0, {0.06}, {0.06});
    S.i_Field_Test_Type(1) = 1;
    S.rd_SPT_N(1) = 10.0;
    S.rd_SPT_N(2) = 10.0;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({120.0});
    const Printed_Block U = fn_Printed_Block("piedmont_block_us", Compute_PY_Piedmont, 1, 120.0);
    EXPECT_TRUE(soil_test::fn_Has_Line(U.Report, fn_Value_Line("Type of Field Test", "Standard Penetration Test")));
    EXPECT_TRUE(soil_test::fn_Has_Line(U.Report, fn_Value_Line("SPT  N60-value", "      10.000  blows/ft")));
    EXPECT_TRUE(soil_test::fn_Has_Line(U.Report, fn_Value_Line("Initial p-y Modulus from Field Tests", "     220.000 psi/in")));
    // The plateau 0.00811202840151955 x 220 x 24^2 = 1027.956 lb/in from 0.9 in.
    EXPECT_EQ(U.Report.back(), "       0.94500        1027.95624");
}

}  // namespace
