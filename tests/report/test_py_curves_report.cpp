// Printed p-y curves: the field of a table value by its magnitude, the
// table heading of each unit system, the plot records Line 7 and Line 8, and
// the report block of each criterion's curve as its generator computed it.
#include "report/py_curves_report.h"
#include "soil/py_elastic_subgrade.h"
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

}  // namespace
