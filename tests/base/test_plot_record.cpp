// Records of the plot output file: I5 and ES15.7 fields, the label from
// column 105, records without a label, and the decimal point that the file
// keeps whatever symbol the report uses.
#include "base/plot_record.h"
#include "base/run_files.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Opens the plot file with the given symbol, runs the writers, closes the
// file and returns its bytes.
std::string fn_Plot_Bytes(char c_Decimal, const std::function<void()>& Writers) {
    // Files is shared by every test, so each call opens the plot file in a fresh run folder, runs
    // the writers and closes the file before reading it. That way the returned bytes are what the
    // file holds once closed. A failed Open is only an EXPECT, so the writers still run.
    const ketra_test::Run_Folder Folder("plot_record");
    EXPECT_TRUE(Files.Plot.Open((Folder.Path() / "plot.txt").string(), c_Decimal));
    Writers();
    Files.Plot.Close();
    return Folder.Read("plot.txt");
}

// Callers size the padding by column arithmetic. For example, a 15-column field run with the label
// at column 105 needs 105 - 1 - 15 = 89 blanks.
std::string fn_Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(Plot_Record, I5_Field) {
    struct Case {
        long long i_Value;
        std::string_view c_Expected;
        std::string_view c_Source;
    };
    // A value whose digits and sign need more than 5 columns is not cut short. The whole field
    // becomes five asterisks: 100000 has six digits.
    const Case Cases[] = {
        {3, "    3", "right-aligned in 5 columns"},
        {0, "    0", "zero"},
        {-12, "  -12", "negative"},
        {99999, "99999", "largest count that fits"},
        {100000, "*****", "too wide: asterisks"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        EXPECT_EQ(fn_Plot_I5(c.i_Value), c.c_Expected);
    }
}

TEST(Plot_Record, ES15_7_Field) {
    struct Case {
        double x;
        std::string_view c_Expected;
        std::string_view c_Source;
    };
    // The 15 columns are a sign slot of two (one blank and '-' for negatives), then one digit, the
    // point, 7 decimals and a four-column exponent. Rounding 9.99999999 gives 10.0000000, so the
    // mantissa is normalised again to 1.0000000E+01. A three-digit exponent drops the E so the
    // width stays 15.
    const Case Cases[] = {
        {-1.0, " -1.0000000E+00", "a value below zero has one leading blank"},
        {0.0, "  0.0000000E+00", "zero has two leading blanks and the digit 0"},
        {-0.0, "  0.0000000E+00", "negative zero is written as zero"},
        {1.0, "  1.0000000E+00", "a positive value has two leading blanks"},
        {123456.789, "  1.2345679E+05", "rounded to 7 decimals"},
        {-0.00012345678, " -1.2345678E-04", "negative exponent"},
        {9.99999999, "  1.0000000E+01", "rounding carries into the exponent"},
        {1.0e-120, "  1.0000000-120", "three-digit exponent drops the letter E"},
        {-2.5e150, " -2.5000000+150", "negative value, three-digit exponent"},
        {std::numeric_limits<double>::quiet_NaN(), "            NaN", "not-a-number"},
        {-std::numeric_limits<double>::infinity(), "      -Infinity", "negative infinity"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        EXPECT_EQ(fn_Plot_ES15_7(c.x), c.c_Expected);
    }
}

TEST(Plot_Record, Line_1_Has_No_Label) {
    // Write_Plot_Fields pads nothing and adds no label, only CRLF after the three I5 fields.
    const std::string c_Bytes = fn_Plot_Bytes('.', [] {
        Write_Plot_Fields(fn_Plot_I5(1) + fn_Plot_I5(1) + fn_Plot_I5(0));
    });
    EXPECT_EQ(c_Bytes, "    1    1    0\r\n");
}

TEST(Plot_Record, Label_From_Column_105) {
    const std::string_view Label_9 = "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI";
    const std::string c_Bytes = fn_Plot_Bytes('.', [&] {
        Write_Plot_Record(fn_Plot_I5(3) + fn_Plot_I5(101) + fn_Plot_I5(1), Label_9);
    });
    // Fields in columns 1-15, blanks in columns 16 to 104, the label from 105.
    EXPECT_EQ(c_Bytes, "    3  101    1" + fn_Blanks(89) + std::string(Label_9) + "\r\n");
    // Plot_Label_Column counts from 1 while find counts from 0, hence the minus one. The 15 field
    // columns and 89 blanks end at column 104.
    EXPECT_EQ(c_Bytes.find("Line 9"), static_cast<std::size_t>(Plot_Label_Column - 1));
}

TEST(Plot_Record, Label_Placement_By_Field_Length) {
    struct Case {
        int i_Field_Length;
        int i_Label_Column;
        std::string_view c_Source;
    };
    // The label starts at column 105 when the fields end before it. Otherwise it starts directly
    // after them, so a label never overwrites a field. For 5 columns of fields there are 105 - 1 -
    // 5 = 99 blanks; for 105 columns the label column is 106 with no blank.
    const Case Cases[] = {
        {5, 105, "zero form of Line 6: 99 blanks follow the count"},
        {90, 105, "six ES15.7 fields (Line 10)"},
        {103, 105, "one blank before the label"},
        {104, 105, "fields end in column 104: the label follows directly"},
        {105, 106, "fields reach column 105: the label follows directly"},
        {120, 121, "eight ES15.7 fields (Line 15): the label starts in column 121"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        const std::string c_Fields(static_cast<std::size_t>(c.i_Field_Length), '9');
        const std::string c_Bytes =
            fn_Plot_Bytes('.', [&] { Write_Plot_Record(c_Fields, "label"); });
        EXPECT_EQ(c_Bytes, c_Fields + fn_Blanks(c.i_Label_Column - 1 - c.i_Field_Length) +
                               "label\r\n");
    }
}

TEST(Plot_Record, Zero_Form_And_Line_10) {
    const std::string c_Bytes = fn_Plot_Bytes(',', [] {
        Write_Plot_Record("    0", "Line 6 : number of output p-y curves");
        std::string c_Fields;
        for (const double x : {0.0, 1.5, -2.0e6, 0.0, 3.25e-3, 2.9e10}) c_Fields += fn_Plot_ES15_7(x);
        Write_Plot_Record(c_Fields, "Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), "
                                    "p(lb/in), EI(lb-in2)");
    });
    // A plot file opened beside a comma report still writes decimal points.
    EXPECT_EQ(c_Bytes,
              "    0" + fn_Blanks(99) + "Line 6 : number of output p-y curves\r\n" +
                  "  0.0000000E+00  1.5000000E+00 -2.0000000E+06  0.0000000E+00  3.2500000E-03"
                  "  2.9000000E+10" +
                  fn_Blanks(14) +
                  "Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), "
                  "EI(lb-in2)\r\n");
}

TEST(Plot_Record, Empty_Label_Writes_The_Fields_Alone) {
    // With an empty label no padding is written, only the fields and CRLF.
    const std::string c_Bytes = fn_Plot_Bytes('.', [] { Write_Plot_Record("    2", ""); });
    EXPECT_EQ(c_Bytes, "    2\r\n");
}

}  // namespace
