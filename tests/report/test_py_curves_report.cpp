// Printed p-y curves: the field of a table value by its magnitude, the
// table heading of each unit system, the plot records Line 7 and Line 8, and
// the report block of each criterion's curve as its generator computed it.
#include "report/py_curves_report.h"
#include "soil/py_api_sand.h"
#include "soil/py_cemented_silt.h"
#include "soil/py_criterion_checks.h"
#include "soil/py_elastic_subgrade.h"
#include "soil/py_hybrid_liquefied_sand.h"
#include "soil/py_liquefied_sand.h"
#include "soil/py_loess.h"
#include "soil/py_massive_rock.h"
#include "soil/py_piedmont_residual.h"
#include "soil/py_sand.h"
#include "soil/py_soft_clay.h"
#include "soil/py_stiff_clay_free_water.h"
#include "soil/py_stiff_clay_no_free_water.h"
#include "soil/py_stiff_clay_with_k.h"
#include "soil/py_user_curves.h"
#include "soil/py_vuggy_limestone.h"
#include "soil/py_weak_rock.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Each case names the formatting branch it reaches, so a failure reports the branch through
// SCOPED_TRACE. The expected fields are 12 characters wide, except the wider NaN text.
TEST(PY_Print, Table_Field_By_Magnitude) {
    struct Case {
        double v;
        const char* c_Expected;
        const char* c_Source;
    };
    // The cases sit on both sides of each threshold: 5e-13 and -5e-13 fall under 1e-12 in
    // magnitude and print as zero, 1e-5 takes F11.8 while 3e-6 takes exponent form, and 123456.7
    // rounds to "123457." with no decimals.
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
    // Each case is checked even when an earlier one fails, because EXPECT_EQ does not stop the
    // loop.
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Source);
        EXPECT_EQ(fn_PY_Table_Field(C.v, '.'), C.c_Expected);
    }
    // The second argument is the decimal mark: 12.5 with ',' gives "12,50000" in the same columns
    // as "12.50000".
    EXPECT_EQ(fn_PY_Table_Field(12.5, ','), "    12,50000");
}

// The unit system chosen by Start does not pick the heading. The argument does: 1 writes a blank
// line, the US customary title and the rule, 2 writes the same three lines with SI units, and 3
// writes only the rule.
TEST(PY_Print, Table_Heading_And_Row) {
    soil_test::Start(i_USCS);
    soil_test::Captured_Files F("py_print_table");
    Write_PY_Table_Heading(1);
    // A row sets y = 0.5 and p = 250 in two fields under the two heading columns, with p
    // right-aligned at "250.00000".
    Write_PY_Table_Row(0.5, 250.0);
    Write_PY_Table_Heading(2);
    // After heading 2 comes no row, so heading 3 must add only the single rule line, not another
    // title.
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
    // Report() holds the lines of the report file in order, so the blank line that starts each
    // heading counts as an element.
    EXPECT_EQ(F.Report(), Expected);
}

// The plot file gets fixed-width records: numbers in E15.7 fields, then blanks up to column 104,
// then the label.
TEST(PY_Print, Plot_Records) {
    soil_test::Start(i_USCS);
    soil_test::Captured_Files F("py_print_plot");
    // The call passes 12, but the count field prints 17. The 12 shows up only at the end of the
    // label, as the curve number.
    Write_PY_Line_7(12, 240.0, "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ");
    Write_PY_Line_8(3, 0.25, -1500.0, "y(in), p(lb/in), for sand");
    F.Close();
    const auto P = F.Plot();
    // Plot() returns the plot lines only, so exactly the two records written above are expected.
    ASSERT_EQ(P.size(), 2u);
    // Two 15-character fields, then 84 blanks, put the label at column 104: "  2.4000000E+02" plus
    // "   17" is 20 characters, and 20 + 84 = 104.
    EXPECT_EQ(P[0], "  2.4000000E+02   17" + std::string(84, ' ') +
                        "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 12");
    EXPECT_EQ(P[1], "  2.5000000E-01 -1.5000000E+03" + std::string(74, ' ') + "Line 8(3): y(in), p(lb/in), for sand");
}

// Value lines pad the label to 55 columns, then write "= " and the formatted value, then the unit
// if one is given.
TEST(PY_Print, Value_Line_Tab_And_Units) {
    soil_test::Start(i_USCS);
    soil_test::Captured_Files F("py_print_value");
    // The precision 3 gives "90.000". The trailing blanks of "pci  " do not appear in the captured
    // line, which ends at "pci".
    Write_PY_Value_Line("k_py", 90.0, 3, "pci  ");
    // With no unit given, the line ends at the number.
    Write_PY_Value_Line("K0", 0.4, 3);
    // The integer goes right-aligned into a field 10 wide: "= " plus nine blanks plus "2".
    Write_PY_Integer_Line("Soil Layer Number", 2, 10);
    F.Close();
    const auto R = F.Report();
    ASSERT_EQ(R.size(), 3u);
    // "k_py" is 4 characters, so 51 blanks bring the '=' to column 56, just after the 55-column
    // label.
    EXPECT_EQ(R[0], "k_py" + std::string(51, ' ') + "=       90.000 pci");
    EXPECT_EQ(R[1], "K0" + std::string(53, ' ') + "=        0.400");
    // The label "Soil Layer Number" is 17 characters, so 38 blanks pad it to 55.
    EXPECT_EQ(R[2], "Soil Layer Number" + std::string(38, ' ') + "=          2");
}

// The blocks below are written from curves computed by the generators in
// print mode on the small profiles of the soil tests.
std::string fn_Value_Line(std::string c_Label, const std::string& c_Field) {
    // The label is padded, or cut, to exactly 55 characters, which matches the column of '=' in
    // each block's value lines. The caller passes the value field with its own leading blanks and
    // unit.
    c_Label.resize(55, ' ');
    return c_Label + "= " + c_Field;
}

// Both the report and the plot come from a single generator run with printing on. The curve is
// stored for output depth 1 and then written by Write_Printed_PY_Curve(1).
TEST(PY_Curves_Report, Sand_Block) {
    // Sand, phi = 35 degrees, gamma' = 0.03 pci, k = 90 pci, a 24-in pile; the
    // curve at 60 in (the values of the hand computation in test_py_sand.cpp).
    soil_test::Start(i_USCS);
    // The four values are effective unit weight (pci), cohesion, friction angle in degrees, and
    // eps50. The same set is used at the top and bottom of the layer.
    const soil_test::Point_Values V{0.03, 0.0, 35.0, 0.0};
    soil_test::Add_Layer(5, 0.0, 600.0, V, V);
    // Sand takes its k from the top and bottom values of the layer. Both are 90 pci, so k does not
    // vary with depth.
    S.rd_k_Top(1) = 90.0;
    S.rd_k_Bot(1) = 90.0;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({60.0});
    // Printing must be on, and the output depth set, before the generator runs. Otherwise no curve
    // is stored and nothing is written.
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 60.0;
    soil_test::Captured_Files F("sand_block");
    // The generator is called for node 1, which is the node at 60 in set just above.
    Compute_PY_Sand(1);
    // If the computation fails, the later index checks on R would be meaningless, so the test
    // stops here.
    ASSERT_EQ(S.IERR, 0);
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    // Each expected value line is built with the same 55-column padding that the writer uses.
    // fn_Has_Line matches a whole line anywhere in the report.
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Ps = Pst (shallow controls)", "     468.517 lb/in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("A (static)", "      1.2300")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Maximum Es value", "    5400.000 lb/in/in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "This p-y curve is computed using the equivalent depth."));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "This curve has the normal shape where Yk < Ym < Yu."));
    // Point 15 at yu = 0.9 in with p = pu = 576.276.
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "       0.90000         576.27592"));

    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 18u);
    // The depth of 60 in fills the first field, and the curve number 1 ends the label.
    EXPECT_EQ(P[0], "  6.0000000E+01   17" + std::string(84, ' ') +
                        "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(P[13], "  4.0000000E-01  4.0292463E+02" + std::string(74, ' ') +
                         "Line 8(13): y(in), p(lb/in), for sand");
}

// y50 = 2.5 x eps50 x b = 2.5 x 0.01 x 24 = 0.6 in. The depth of 120 in prints as 10 ft, and Xr =
// 230.4 in prints as 19.2 ft.
TEST(PY_Curves_Report, Soft_Clay_Block) {
    // Soft clay, c = 800 psf, gamma' = 50 pcf, eps50 = 0.01, a 24-in pile;
    // the curve at 120 in: y50 = 0.6 in, Xr = 230.4 in, pu = 816.667 lb/in.
    soil_test::Start(i_USCS);
    // Cohesion is entered in psi: 800/144 psi prints back as 800 psf. Unit weight 50/1728 pci is
    // the same as 50 pcf.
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
    // In this block the layer number field is 12 wide, so the 1 is right-aligned after eleven
    // blanks. Other criteria use a width of 10.
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "           1"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Depth of p-y curve below pile head", "      10.000 ft")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("y_50", "     0.60000 in")));
    // The report converts depths from inches to feet: 230.4 / 12 = 19.2.
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Transition depth Xr", "      19.200 ft")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Static pu_s for flat ground", "     816.667 lb/in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Undrained cohesion", "     800.000 psf")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "   y, inches         p, lbs/in   "));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "---------------   ---------------"));
    // Point 16: y = 8 y50 = 4.8 in, p = pu.
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "       4.80000         816.66667"));
    // The report ends on the last table row, with no trailing blank line. Point 17 is at 8.5 y50 =
    // 5.1 in and stays at pu.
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

// In SI the same soft clay block gets SI headings, unit labels and plot labels, and cyclic loading
// adds the cycle count line.
TEST(PY_Curves_Report, Soft_Clay_Block_SI_Labels) {
    soil_test::Start(i_SI);
    const soil_test::Point_Values V{7.85, 38.3, 0.0, 0.01};
    soil_test::Add_Layer(1, 0.0, 15.0, V, V);
    soil_test::Set_Pile(15.0, 0.6);
    soil_test::Set_Nodes({3.0});
    // Cyclic loading changes the title and adds the number-of-cycles line. The count prints in F
    // form, as "100.".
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
    // The cycle count is matched with its exact field, "         100." followed by " cycles".
    EXPECT_TRUE(soil_test::fn_Has_Line(R, c_Cycles + "=         100. cycles"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "   y, meters          p, kN/m    "));
    const auto Plot = F.Plot();
    ASSERT_EQ(Plot.size(), 18u);
    // substr(104) compares only the label, so the numbers in SI units do not need to match a fixed
    // text.
    EXPECT_EQ(Plot[0].substr(104), "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1");
    EXPECT_EQ(Plot[17].substr(104), "Line 8(17): y(m),  p(kN/m),  for soft clay");
}

// k at 120 in is interpolated linearly: 250 + (400 - 250) x 120/360 = 300 pci.
TEST(PY_Curves_Report, Elastic_Subgrade_Block) {
    // k = 250 pci at the top and 400 pci at the bottom of 0..360 in; the
    // curve at 120 in: k = 300 pci, a 24-in pile.
    soil_test::Start(i_USCS);
    // Only the unit weight is given, because this criterion reads k from rd_k_Elastic and not from
    // the layer's point values.
    soil_test::Add_Layer(13, 0.0, 360.0, {0.03}, {0.03});
    // Index 1 holds the top value and index 2 holds the bottom value of layer 1.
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
    // This block uses a 10-wide layer number field.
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

// The "Line 8" records of a written curve hold the points the generator
// computed, to the 8 digits of the plot file.
void Expect_Plot_Points_Of_Curve(const std::vector<std::string>& Plot, const PY_Printed_Curve& C) {
    const auto Points = soil_test::fn_Line_8_Points(Plot);
    // Every printed curve has 17 points. The checks below index C.Points by the same j, so the
    // size must match first.
    ASSERT_EQ(Points.size(), 17u);
    for (std::size_t j = 0; j < Points.size(); ++j) {
        SCOPED_TRACE(j + 1);
        // The tolerance is relative, 1e-7 of the computed value, which covers the rounding of the
        // 8 significant digits in E15.7. A zero point has zero tolerance and must read back as
        // exactly 0.
        EXPECT_NEAR(Points[j].first, C.Points[j].y, 1e-7 * std::abs(C.Points[j].y));
        EXPECT_NEAR(Points[j].second, C.Points[j].p, 1e-7 * std::abs(C.Points[j].p));
    }
}

// One layer of code i_Code from the pile head (ground surface) to 600 in
// with the same values at its top and bottom, a 24-in pile, and one printed
// curve at the depth x.
void Print_Setup(int i_Code, const soil_test::Point_Values& V, double x) {
    // Start resets the run state, so each test, and each pass of a loop that calls this, begins
    // from a fresh profile.
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(i_Code, 0.0, 600.0, V, V);
    soil_test::Set_Pile(600.0, 24.0);
    // The single node sits at the curve depth, and generators are called with node 1.
    soil_test::Set_Nodes({x});
    S.i_PrintPYCurves = 1;
    // Output depth 1 is the curve that Write_Printed_PY_Curve(1) writes.
    S.X_Vert_PY(1) = x;
}

// The block has to follow the loading flag, not the cycle count. b_Cyclic is left as Start sets
// it, and the expected static title shows the run is static.
TEST(PY_Curves_Report, Soft_Clay_Block_Follows_The_Loading) {
    // A static run whose options leave 100 cycles from an earlier cyclic run:
    // the block is the static one, without a number of cycles.
    Print_Setup(1, {50.0 / 1728.0, 800.0 / 144.0, 0.0, 0.01}, 120.0);
    // A nonzero cycle count is set on purpose, so that a block that chose its form from the count
    // would print the cyclic lines.
    S.rd_Num_Cycles = 100.0;
    soil_test::Captured_Files F("soft_clay_block_static");
    Compute_PY_SoftClay(1);
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    // No report line may mention cycles or the cyclic pu.
    for (const std::string& c : R) EXPECT_EQ(c.find("Number of cycles"), std::string::npos);
    for (const std::string& c : R) EXPECT_EQ(c.find("cyclic pu"), std::string::npos);
}

// Np = 3 + g' z / c + J z / b = 3 + 0.02 x 60/4 + 0.25 x 60/24 = 3 + 0.3 + 0.625 = 3.925.
TEST(PY_Curves_Report, Soft_Clay_J_Block) {
    // J = 0.25, c = 4 psi (576 psf), g' = 0.02 pci (34.56 pcf), eps50 = 0.01;
    // at 60 in pu_s = c b Np = 4 x 24 x 3.925 = 376.8 lb/in, y50 = 0.6 in.
    for (const bool b_Cyclic : {false, true}) {
        SCOPED_TRACE(b_Cyclic ? "cyclic" : "static");
        // Code 15 is the soft clay with J layer. Print_Setup restarts, so the static pass leaves
        // no state for the cyclic pass.
        Print_Setup(15, {0.02, 4.0, 0.0, 0.01}, 60.0);
        // J is given at the top (1) and bottom (2) of the layer, so the value at 60 in is 0.25.
        S.rd_J(1) = 0.25;
        S.rd_J(2) = 0.25;
        S.b_Cyclic = b_Cyclic;
        S.rd_Num_Cycles = 100.0;
        soil_test::Captured_Files F("soft_clay_j_block");
        Compute_PY_SoftClyJ(1);
        ASSERT_EQ(S.IERR, 0);
        Write_Printed_PY_Curve(1);
        F.Close();
        const auto R = F.Report();
        EXPECT_EQ(R[2], b_Cyclic ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                                 : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
        EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "           1"));
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("J parameter", "       0.250")));
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("pu_s", "     376.800 lb/in")));
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Undrained cohesion", "     576.000 psf")));
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Average effective unit weight", "    34.56000 pcf")));
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("y_50", "     0.60000 in")));
        // The cycle line must be present exactly when the loading is cyclic, so comparing the
        // result with b_Cyclic tests both directions.
        EXPECT_EQ(soil_test::fn_Has_Line(R, fn_Value_Line("Number of cycles of loading", "         100")), b_Cyclic);
        const auto P = F.Plot();
        ASSERT_EQ(P.size(), 18u);
        EXPECT_EQ(P[0].substr(104), "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1");
        EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), for API soft clay");
        // The plotted points must match the curve the generator stored for output depth 1.
        Expect_Plot_Points_Of_Curve(P, S.PY_Printed(1));
    }
}

// pct = 2 c b + g' b z + 2.83 c z = 720 + 28.8 + 2037.6 = 2786.4 lb/in at z = 48 in.
TEST(PY_Curves_Report, Stiff_Clay_Free_Water_Blocks) {
    // c = 15 psi (2160 psf), g' = 0.025 pci, eps50 = 0.005, k = 1000 pci; at
    // 48 in pc = pct = 2786.4 lb/in, As = 0.5670, static p_r =
    // (0.5 sqrt(6 As) - 0.411 - 0.75 As) pc = 239.562 lb/in. The cyclic rows
    // are written with the report-line primitives.
    for (const bool b_Cyclic : {false, true}) {
        SCOPED_TRACE(b_Cyclic ? "cyclic" : "static");
        // Code 2 is the free-water stiff clay layer. k comes from the layer's top and bottom
        // values set next.
        Print_Setup(2, {0.025, 15.0, 0.0, 0.005}, 48.0);
        S.rd_k_Top(1) = 1000.0;
        S.rd_k_Bot(1) = 1000.0;
        S.b_Cyclic = b_Cyclic;
        S.rd_Num_Cycles = 100.0;
        soil_test::Captured_Files F("stiff_clay_free_water_block");
        Compute_PY_StfClyBW(1);
        ASSERT_EQ(S.IERR, 0);
        Write_Printed_PY_Curve(1);
        F.Close();
        const auto R = F.Report();
        EXPECT_EQ(R[2], b_Cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                                 : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("pc", "    2786.400 lb/in")));
        // The cohesion label differs between the static and cyclic blocks, but the value is the
        // same: 15 psi x 144 = 2160 psf.
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line(b_Cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth",
                                                            "    2160.000 psf")));
        EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("k", "    1000.000 pci")));
        // Only the static block prints pu and As. The cyclic block prints the cycle count instead.
        if (!b_Cyclic) {
            EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("pu", "     239.562 lb/in")));
            EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("As", "     0.56700")));
        } else {
            EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Number of Cycles of Loading", "        100. cycles")));
        }
        // The heading, the rule and one row per point end the block.
        ASSERT_GE(R.size(), 19u);
        // The rule is followed by exactly 17 rows to the end of the report, so it is the 18th line
        // from the end.
        EXPECT_EQ(R[R.size() - 18], "---------------   ---------------");
        const auto P = F.Plot();
        ASSERT_EQ(P.size(), 18u);
        EXPECT_EQ(P[0].substr(104),
                  "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1");
        EXPECT_EQ(P[1].substr(104), b_Cyclic ? "Line 8(1): y(in), p(lb/in), for cyclic stiff clay w/free water"
                                             : "Line 8(1): y(in), p(lb/in), for static stiff clay w/free water");
        Expect_Plot_Points_Of_Curve(P, S.PY_Printed(1));
    }
}

TEST(PY_Curves_Report, Stiff_Clay_No_Free_Water_Blocks) {
    // c = 10 psi, g' = 0.03 pci, eps50 = 0.007; at 24 in pu = pct =
    // 3 c b + g' b z + 0.5 c z = 857.28 lb/in, y50 = 0.42 in; with k = 500 pci.
    for (const int i_Code : {3, 4}) {
        for (const bool b_Cyclic : {false, true}) {
            SCOPED_TRACE(std::to_string(i_Code) + (b_Cyclic ? " cyclic" : " static"));
            // Codes 3 and 4 use the same soil values. They differ in generator, subtitle, labels,
            // formats and plot labels, as checked below.
            Print_Setup(i_Code, {0.03, 10.0, 0.0, 0.007}, 24.0);
            S.rd_k_Top(1) = 500.0;
            S.rd_k_Bot(1) = 500.0;
            S.b_Cyclic = b_Cyclic;
            S.rd_Num_Cycles = 100.0;
            soil_test::Captured_Files F("stiff_clay_block");
            // The code decides the generator: 3 runs Compute_PY_StfClyAW and 4 runs
            // Compute_PY_StfClyAK.
            if (i_Code == 3) {
                Compute_PY_StfClyAW(1);
            } else {
                Compute_PY_StfClyAK(1);
            }
            ASSERT_EQ(S.IERR, 0);
            Write_Printed_PY_Curve(1);
            F.Close();
            const auto R = F.Report();
            EXPECT_EQ(R[2], std::string("p-y Curve Computed Using ") + (b_Cyclic ? "Cyclic" : "Static") +
                                " Criteria for Stiff Clay without Free Water");
            EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Pu", "     857.280 lb/in")));
            const auto P = F.Plot();
            ASSERT_EQ(P.size(), 18u);
            if (i_Code == 3) {
                EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("y50", "     0.42000 in")));
                EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Depth of top of layer 1 below pile head", "       0.000 ft")));
                EXPECT_EQ(soil_test::fn_Has_Line(R, fn_Value_Line("Number of cycles of loading", "        100. cycles")),
                          b_Cyclic);
                EXPECT_EQ(P[0].substr(104),
                          "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1");
                EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), for stiff clay w/o water");
            } else {
                EXPECT_EQ(R[3], "with Option of Defining Initial k");
                // The code 4 block labels k as "kpy" when cyclic and "k_py" when static, and
                // prints it in F form as "500.". It prints y50 with 3 decimals, where code 3 uses
                // 5.
                EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line(b_Cyclic ? "kpy" : "k_py", "        500. pci")));
                EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("y50", "       0.420 in")));
                EXPECT_EQ(soil_test::fn_Has_Line(R, fn_Value_Line("Number of Cycles of Loading", "        100. cycles")),
                          b_Cyclic);
                EXPECT_EQ(P[0].substr(104),
                          "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. 1");
                EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), for stiff clay w/o water with k");
            }
            Expect_Plot_Points_Of_Curve(P, S.PY_Printed(1));
        }
    }
}

TEST(PY_Curves_Report, Loess_Block) {
    // qc from 300 psi (0) to 600 psi (600 in): 315 psi at 30 in, reduced by
    // 30/48 + 0.5 to 354.375 psi; pu = 0.409 x 354.375 x 24 = 3478.545 lb/in
    // for the one cycle of a static run.
    Print_Setup(12, {0.055, 0.0, 0.0, 0.0}, 30.0);
    S.rd_qc(1) = 300.0;
    S.rd_qc(2) = 600.0;
    // A zero cycle count still prints as one cycle in the report.
    S.rd_Num_Cycles = 0.0;
    soil_test::Captured_Files F("loess_block");
    Compute_PY_KSLoess(1);
    ASSERT_EQ(S.IERR, 0);
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve for Loess");
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "         1"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Depth Adj. Cone tip resistance", "     354.375 psi")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("p_u", "    3478.545 lb/in")));
    // The cycle count prints in F form as "1.".
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Number of Cycles of Loading", "          1. cycles")));
    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), for Loess");
    Expect_Plot_Points_Of_Curve(P, S.PY_Printed(1));
}

// Curve 1 is at depth 0 with p = 100 at y = 1, and curve 2 is at 600 in with p = 300. Halfway
// down, at 300 in, p = 200 at y = 1.
TEST(PY_Curves_Report, User_Curves_Block) {
    // Curves at the pile head (0, 0; 1, 100) and at 600 in (0, 0; 1, 300):
    // at 300 in p = 200 y up to y = 1.
    Print_Setup(14, {0.05, 0.0, 0.0, 0.0}, 300.0);
    for (int k = 1; k <= 2; ++k) {
        S.Num_User_PY_Points(k) = 2;
        // Index 0 of the p array holds the depth of curve k, and indices 1 and 2 hold its points.
        S.rd_User_PY_p(k, 0) = k == 1 ? 0.0 : 600.0;
        S.rd_User_PY_y(k, 1) = 0.0;
        S.rd_User_PY_p(k, 1) = 0.0;
        S.rd_User_PY_y(k, 2) = 1.0;
        S.rd_User_PY_p(k, 2) = k == 1 ? 100.0 : 300.0;
    }
    soil_test::Captured_Files F("user_block");
    // The generator interpolates between the two user curves by depth.
    Compute_PY_UserPY(1);
    ASSERT_EQ(S.IERR, 0);
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve Computed by Interpolation Between User-input Curves");
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "           1"));
    // Point 17: y = 0.1 b = 2.4 in beyond the curves' last points: p = 200.
    EXPECT_EQ(R.back(), "       2.40000         200.00000");
    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), for user-input p-y curve");
    Expect_Plot_Points_Of_Curve(P, S.PY_Printed(1));
}

// With no curve computed for output depth 1, the writer must write nothing to either file.
TEST(PY_Curves_Report, Curve_Without_Form_Writes_Nothing) {
    soil_test::Start(i_USCS);
    soil_test::Captured_Files F("no_form_block");
    // No generator has run after Start, so no stored curve has a form for output depth 1.
    Write_Printed_PY_Curve(1);
    F.Close();
    // Both files must be empty. A heading alone would also fail this.
    EXPECT_TRUE(F.Report().empty());
    EXPECT_TRUE(F.Plot().empty());
}

// Unit weight 0.04 pci, cohesion 10 psi and phi 35 degrees. Cohesion prints as 10 x 144 = 1440
// psf.
TEST(PY_Curves_Report, Cemented_Silt_Block) {
    // c = 10 psi, phi = 35 degrees, gamma' = 0.04 pci, k = 560 pci, a 24-in
    // pile; the static curve at 24 in: Pu = 2.11 x 147.21707 + 863.04 =
    // 1173.668 lb/in (test_py_cemented_silt.cpp), a type 1 curve.
    soil_test::Start(i_USCS);
    const soil_test::Point_Values V{0.04, 10.0, 35.0, 0.0};
    soil_test::Add_Layer(11, 0.0, 600.0, V, V);
    S.rd_k_Top(1) = 560.0;
    S.rd_k_Bot(1) = 560.0;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({24.0});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 24.0;
    soil_test::Captured_Files F("cemented_silt_block");
    Compute_PY_CemSilt(1);
    ASSERT_EQ(S.IERR, 0);
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "           1"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Angle of friction, phi", "      35.000 deg.")));
    // The report converts cohesion from psi to psf.
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Undrained cohesion", "    1440.000 psf")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Pu = A Pu,phi + Pu,c", "    1173.668 lb/in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(
        R, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu."));
    // Point 17: y = 1.05 yu = 0.945 in, p = Pu.
    EXPECT_EQ(R.back(), "       0.94500        1173.66802");
    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), for cemented c-phi");
}

// The strength reduction is 1 - (2/3)(RQD/100) = 1 - 0.3333 = 0.6667, and Yrm = k_rm b = 0.0005 x
// 24 = 0.012 in.
TEST(PY_Curves_Report, Weak_Rock_Block) {
    // qu = 500 psi, Eir = 50000 psi, RQD = 50 %, k_rm = 0.0005, a 24-in
    // pile; the curve at 120 in (below 3b): Pu = 5.2 x 0.66666666665 x 500 x
    // 24 = 41600.000 lb/in, K_ir = 500 Eir = 2.5e7, Yrm = 0.012 in.
    soil_test::Start(i_USCS);
    // For this rock layer the second point value holds qu = 500 psi, per the comment above.
    soil_test::Add_Layer(8, 0.0, 600.0, {0.08, 500.0}, {0.08, 500.0});
    // Eir is read from the top and bottom k values of the layer.
    S.rd_k_Top(1) = 50000.0;
    S.rd_k_Bot(1) = 50000.0;
    // RQD and k_rm are set at the top (1) and bottom (2) of the layer so that they are constant
    // with depth.
    for (int k = 1; k <= 2; ++k) {
        S.rd_RQD(k) = 50.0;
        S.rd_k_rm(k) = 0.0005;
    }
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({120.0});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 120.0;
    soil_test::Captured_Files F("weak_rock_block");
    Compute_PY_WeakRock(1);
    ASSERT_EQ(S.IERR, 0);
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve Computed Using Weak Rock Criteria");
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "           1"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Eir", "      50000. psi")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("K_ir", " 2.50000E+07 lb/in/in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Yrm", "     0.01200 in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Pu", "   41600.000 lb/in")));
    // Point 17: y = 20 Yrm = 0.24 in, p = Pu; then an empty line.
    EXPECT_EQ(R[R.size() - 2], "       0.24000       41600.00000");
    // This block ends with an empty line, unlike the soft clay and elastic subgrade blocks.
    EXPECT_EQ(R.back(), "");
    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), for weak rock");
}

// su = qu/2 = 750 psi, so the end point is p = b su = 30 x 750 = 22500 lb/in. The curve depth of
// 150 in prints as 12.5 ft.
TEST(PY_Curves_Report, Vuggy_Limestone_Block) {
    // qu = 1500 psi, a 30-in pile: the printed curve ends at y_B = 0.072 in
    // with p = b su = 30 x 750 = 22500 lb/in.
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(9, 0.0, 600.0, {0.08, 1500.0}, {0.08, 1500.0});
    soil_test::Set_Pile(600.0, 30.0);
    soil_test::Set_Nodes({150.0});
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 150.0;
    soil_test::Captured_Files F("vuggy_block");
    Compute_PY_VuggyLS(1);
    // IERR is not checked here. Only the written text is compared.
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Uniaxial compressive strength", "    1500.000 psi")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Depth of p-y curve below pile head", "      12.500 ft")));
    // The report ends on the last row, y_B = 0.072 in, with no trailing blank line.
    EXPECT_EQ(R.back(), "       0.07200       22500.00000");
    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), for vuggy limestone rock");
}

// Em is computed from the rock properties. At this depth the deep limit is smaller than the
// shallow one and governs.
TEST(PY_Curves_Report, Massive_Rock_Block) {
    // qu = 2000 psi, mi = 10, GSI = 50, nu = 0.25, Ei = 1e6 psi (Em
    // computed), a 36-in pile of EI 3.3e11; the curve at H = z = 120 in:
    // p_ud = 11320.019 lb/in < p_us (test_py_massive_rock.cpp).
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(16, 0.0, 600.0, {0.05}, {0.05});
    // The rock properties are set at the top and bottom of layer 1 so that they are constant with
    // depth.
    for (int k = 1; k <= 2; ++k) {
        S.rd_qu_Rock(k) = 2000.0;
        S.rd_HB_mi(k) = 10.0;
        S.rd_GSI(k) = 50.0;
        S.rd_Poisson(k) = 0.25;
        S.rd_Ei(k) = 1.0e6;
    }
    soil_test::Set_Pile(600.0, 36.0);
    soil_test::Set_Nodes({120.0});
    // One pile section starting at node 1, with its EI, gives the generator the pile stiffness at
    // the curve node.
    S.Num_Sections = 1;
    S.i_First_Node_of_Section(1) = 1;
    S.EI_Initial(1) = 3.3e11;
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = 120.0;
    soil_test::Captured_Files F("massive_rock_block");
    Compute_PY_MassRock(1);
    ASSERT_EQ(S.IERR, 0);
    Write_Printed_PY_Curve(1);
    F.Close();
    const auto R = F.Report();
    EXPECT_EQ(R[2], "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "         1"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Hoek-Brown Material Index, mi", "        10")));
    // The label records which limit controls, here the deep condition.
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("p_u (deep conditions control)", "   11320.019 lb/in")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "Computation Option 1: Rock mass modulus value computed internally."));
    const auto P = F.Plot();
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y (in), p (lb/in), for Massive Rock");
}

// The report block and plot records of a curve its generator computed at
// the output depth x of layer L.
struct Printed_Block {
    std::vector<std::string> Report, Plot;
};
// The profile and pile must already be set. The generator is called with layer L, and the curve is
// stored for output depth 1.
Printed_Block fn_Printed_Block(const char* c_Tag, void (*Generator)(int), int L, double x) {
    // Printing is switched on here, so callers only have to set the soil and pile.
    S.i_PrintPYCurves = 1;
    S.X_Vert_PY(1) = x;
    soil_test::Captured_Files F(c_Tag);
    Generator(L);
    // EXPECT rather than ASSERT, because gtest allows ASSERT only in functions that return void. A
    // failed run still returns its blocks.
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
    // Guards the R[2] and R[4] reads below.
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
    // The note about the default k is the second-to-last line, followed by an empty line.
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
    // b_Cyclic is set before the helper runs the generator, so it computes the cyclic curve.
    const Printed_Block C = fn_Printed_Block("api_sand_block_si", Compute_PY_APISand, 1, 1.0);
    EXPECT_EQ(C.Report[2], "p-y Curve Computed Using API Sand Criteria for Cyclic Loading");
    EXPECT_TRUE(soil_test::fn_Has_Line(C.Report, fn_Value_Line("Equivalent depth of p-y curve below ground surface",
                                                               "       1.000 m")));
    EXPECT_TRUE(soil_test::fn_Has_Line(C.Report, fn_Value_Line("Pile diameter", "     600.000 mm")));
    EXPECT_TRUE(soil_test::fn_Has_Line(C.Report, fn_Value_Line("Average effective unit weight", "     9.00000 kN/m3")));
    EXPECT_TRUE(soil_test::fn_Has_Line(C.Report, fn_Value_Line("A", "     0.90000")));
    // k was given, so the default-k note must be absent.
    EXPECT_FALSE(soil_test::fn_Has_Line(C.Report,
                                        "The above p-y curve was computed using the internal default value of k."));
    EXPECT_EQ(C.Plot[17].substr(104), "Line 8(17): y(m),  p(kN/m),  for API sand");
}

// z_r = 9 x 8 / 10 = 7.2 m; Pd = 3.81 ln(0.6) + 5.6 = 3.65375; Pu = 15 Pd = 54.806 kN/m.
TEST(PY_Curves_Report, Liquefied_Sand_Block) {
    // Layer 2 of liquefied sand, gamma' = 9 kN/m3, a 0.6 m pile; the curve
    // at 8 m: z_r = 9 x 8 / 10 = 7.2 m, deeper than the 6 m of the tests;
    // Pd = 3.81 ln(0.6) + 5.6 = 3.65375, limited: Pu = 15 Pd = 54.806 kN/m.
    soil_test::Start(i_SI);
    soil_test::Add_Layer(7, 0.0, 2.0, {9.0}, {9.0});
    // A second layer starting at 2 m puts the curve in layer 2, so the block reports the top of
    // layer 2.
    soil_test::Add_Layer(7, 2.0, 20.0, {9.0}, {9.0});
    soil_test::Set_Pile(20.0, 0.6);
    soil_test::Set_Nodes({8.0});
    const Printed_Block B = fn_Printed_Block("liquefied_sand_block", Compute_PY_LiqSand, 2, 8.0);
    const auto& R = B.Report;
    ASSERT_GE(R.size(), 6u);
    EXPECT_EQ(R[2], "p-y Curve Computed Using Liquefied Sand Criteria");
    // This block has two empty lines after the title, and no layer number line.
    EXPECT_EQ(R[3], "");
    EXPECT_EQ(R[4], "");
    // The depth of the top of layer 2 prints in meters.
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
    // The last row, y = 0.01897 m at Pu = 54.80632 kN/m, is followed by an empty line.
    EXPECT_EQ(R[R.size() - 2], "       0.01897          54.80632");
    EXPECT_EQ(R.back(), "");
    const auto& P = B.Plot;
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(m),  p(kN/m),  for liquefied sand");
}

// The run is in US customary units, so every metre length is divided by 0.0254 to give inches.
TEST(PY_Curves_Report, Hybrid_Liquefied_Sand_Block) {
    // US customary: a 0.6 m pile, gamma' = 9 kN/m3, (N1)60-cs = 10 (Sr =
    // 247.807 psf), the curve at 4 m: the curves cross twice, at 2.27789 in
    // (247.548 lb/in) and where the parabola reaches Pu_dil = 54.806 kN/m =
    // 312.952 lb/in, at 4.60243 in.
    soil_test::Start(i_USCS);
    const double g = 9.0 / 271.4471378;
    // The layer runs from 0 to 8 m, expressed in inches.
    soil_test::Add_Layer(17, 0.0, 8.0 / 0.0254, {g}, {g});
    S.rd_SPT_N(1) = 10.0;
    S.rd_SPT_N(2) = 10.0;
    soil_test::Set_Pile(8.0 / 0.0254, 0.6 / 0.0254);
    soil_test::Set_Nodes({4.0 / 0.0254});
    // The curve depth of 4 m, in inches, prints as 13.123 ft.
    const Printed_Block B = fn_Printed_Block("hybrid_sand_block", Compute_PY_HyLiqSnd, 1, 4.0 / 0.0254);
    const auto& R = B.Report;
    ASSERT_GE(R.size(), 5u);
    EXPECT_EQ(R[2], "p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    // The title is underlined with 60 dashes, then an empty line.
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
    // At the second intersection the curve reaches the upper limit: y = 4.60243 in, p = 312.95210
    // lb/in.
    EXPECT_TRUE(soil_test::fn_Has_Line(R, "       4.60243         312.95210"));
    // This block ends on a text note, not on a table row or an empty line.
    EXPECT_EQ(R.back(), "liquefied sand. The intersection points of the two curves are detailed above.");
    const auto& P = B.Plot;
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104),
              "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(in), p(lb/in), hybrid model for liquefied sand");
}

// A node at depth 0 puts the curve at the top of the layer, where the dilatometer value of 5000
// kPa applies.
TEST(PY_Curves_Report, Piedmont_Block) {
    // SI, dilatometer modulus 5000 kPa at the top: Ei = 5000 / 6.894757293168
    // x 0.52400155404 / 0.0254 = 14960.630 kPa/m; a 0.6 m pile at the top of
    // the layer: the plateau 0.00811202840151955 x 14960.630 x 0.36 = 43.690 kN/m.
    soil_test::Start(i_SI);
    soil_test::Add_Layer(10, 0.0, 15.0, {9.0}, {9.0});
    // Field test type 3 selects the dilatometer values. Type 1, used below, selects the SPT
    // blowcounts.
    S.i_Field_Test_Type(1) = 3;
    S.rd_E_Dilatometer(1) = 5000.0;
    S.rd_E_Dilatometer(2) = 9000.0;
    soil_test::Set_Pile(15.0, 0.6);
    // The node at 0 m matches the depth passed to fn_Printed_Block.
    soil_test::Set_Nodes({0.0});
    const Printed_Block B = fn_Printed_Block("piedmont_block", Compute_PY_Piedmont, 1, 0.0);
    const auto& R = B.Report;
    ASSERT_GE(R.size(), 5u);
    EXPECT_EQ(R[2], "p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    EXPECT_EQ(R[4], fn_Value_Line("Soil Layer Number", "         1"));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Type of Field Test", "Dilatometer Test")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("DMT Edmt", "    5000.000  kPa")));
    EXPECT_TRUE(soil_test::fn_Has_Line(R, fn_Value_Line("Initial p-y Modulus from Field Tests", "   14960.630 kPa/m")));
    // The block ends on the plateau row, p = 43.68998 kN/m at y = 0.02363 m.
    EXPECT_EQ(R.back(), "       0.02363          43.68998");
    const auto& P = B.Plot;
    ASSERT_EQ(P.size(), 18u);
    EXPECT_EQ(P[0].substr(104), "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. 1");
    EXPECT_EQ(P[17].substr(104), "Line 8(17): y(m),  p(kN/m),  for Piedmont residual soil");

    // US customary SPT labels.
    soil_test::Start(i_USCS);
    soil_test::Add_Layer(10, 0.0, 600.0, {0.06}, {0.06});
    // Field test type 1 reads the SPT N values at the top and bottom of the layer.
    S.i_Field_Test_Type(1) = 1;
    S.rd_SPT_N(1) = 10.0;
    S.rd_SPT_N(2) = 10.0;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({120.0});
    const Printed_Block U = fn_Printed_Block("piedmont_block_us", Compute_PY_Piedmont, 1, 120.0);
    EXPECT_TRUE(soil_test::fn_Has_Line(U.Report, fn_Value_Line("Type of Field Test", "Standard Penetration Test")));
    EXPECT_TRUE(soil_test::fn_Has_Line(U.Report, fn_Value_Line("SPT  N60-value", "      10.000  blows/ft")));
    // The initial modulus prints in psi/in, and the block ends on the plateau row at 1.05 x 0.9 =
    // 0.945 in.
    EXPECT_TRUE(soil_test::fn_Has_Line(U.Report, fn_Value_Line("Initial p-y Modulus from Field Tests", "     220.000 psi/in")));
    // The plateau 0.00811202840151955 x 220 x 24^2 = 1027.956 lb/in from 0.9 in.
    EXPECT_EQ(U.Report.back(), "       0.94500        1027.95624");
}

}  // namespace
