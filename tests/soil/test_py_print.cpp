// Printed p-y curves: the field of a table value by its magnitude, the
// table heading of each unit system, and the plot records Line 7 and Line 8.
#include "soil/py_print.h"
#include "soil/test_soil_profile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Each expected field is 12 characters wide, including the NaN text. The magnitude picks the
// format: 5e-13 prints as zero, while 3e-6 falls below 1e-5 and switches to exponent form.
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
        // The trace names the magnitude rule being checked, so a failure points at its case.
        SCOPED_TRACE(C.c_Source);
        EXPECT_EQ(fn_PY_Table_Field(C.v, '.'), C.c_Expected);
    }
    // The second argument is the decimal mark, and a comma keeps the same 12-character width.
    EXPECT_EQ(fn_PY_Table_Field(12.5, ','), "    12,50000");
}

TEST(PY_Print, Table_Heading_And_Row) {
    soil_test::Start(i_USCS);
    soil_test::Captured_Files F("py_print_table");
    // The argument picks the heading, not the started unit system. 1 gives inch labels, 2 gives SI
    // labels, and 3 writes only the dash line.
    Write_PY_Table_Heading(1);
    Write_PY_Table_Row(0.5, 250.0);
    Write_PY_Table_Heading(2);
    Write_PY_Table_Heading(3);
    // The capture is closed before its lines are read, as in every test here.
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
    // With 12 passed, the record carries 17 in its count field and 12 at the end of the label.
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
    // The unit's trailing blanks do not reach the line.
    Write_PY_Value_Line("k_py", 90.0, 3, "pci  ");
    Write_PY_Value_Line("K0", 0.4, 3);
    Write_PY_Integer_Line("Soil Layer Number", 2, 10);
    F.Close();
    const auto R = F.Report();
    ASSERT_EQ(R.size(), 3u);
    // Each name is padded to 55 characters, so "=" falls at column 56 for every kind of line.
    EXPECT_EQ(R[0], "k_py" + std::string(51, ' ') + "=       90.000 pci");
    EXPECT_EQ(R[1], "K0" + std::string(53, ' ') + "=        0.400");
    EXPECT_EQ(R[2], "Soil Layer Number" + std::string(38, ' ') + "=          2");
}

}  // namespace
