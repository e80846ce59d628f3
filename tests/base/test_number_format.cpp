// Number fields of the report, the runtime message file and the plot file:
// exact characters for every field kind, both decimal symbols, overflow,
// signed zeros, non-finite values and rounding.
#include "base/number_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A quiet not-a-number shared by the tables below. Negating it (-Nan) flips only its sign bit, and
// the tables expect that sign to make no difference to the text.
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
// Infinity of either sign prints as "Infinity" or "-Infinity", right-justified. When the field is
// too narrow for the text, the field is filled with asterisks.
constexpr double Inf = std::numeric_limits<double>::infinity();

// One row for fn_Format_Integer: the value, the width w, the exact text expected, and a note
// naming what the row checks. The note only serves the failure trace.
struct Integer_Case {
    long long i_Value;
    int w;
    std::string_view c_Expected;
    std::string_view c_Source;
};

// A value wider than w gives w asterisks instead of digits, and the minus sign counts toward the
// width. For example, 123456 in I5 gives "*****", and -1234 in I4 needs five columns, so it also
// gives asterisks. A width of 0 uses as many columns as the value needs and never overflows.
TEST(Number_Format, Integer_Iw_And_I0) {
    const Integer_Case Cases[] = {
        {42, 5, "   42", "Iw right-justified"},
        {-42, 5, "  -42", "Iw negative"},
        {0, 1, "0", "I1 of zero"},
        {12345, 5, "12345", "fills the field exactly"},
        {123456, 5, "*****", "too wide: asterisks over the field"},
        {-1234, 4, "****", "the sign does not fit either"},
        {99999, 5, "99999", "largest I5"},
        {100000, 5, "*****", "smallest value too wide for I5"},
        {-7, 0, "-7", "I0: as few columns as needed"},
        {100000, 0, "100000", "I0 never overflows"},
        {0, 0, "0", "I0 of zero"},
        {LLONG_MIN, 0, "-9223372036854775808", "most negative integer"},
        {LLONG_MAX, 19, "9223372036854775807", "largest integer"},
    };
    // SCOPED_TRACE adds the row's note, value and width to any failure, so a failed row can be
    // picked out of the table.
    for (const Integer_Case& c : Cases) {
        SCOPED_TRACE(std::string(c.c_Source) + ": " + std::to_string(c.i_Value) + " w=" +
                     std::to_string(c.w));
        EXPECT_EQ(fn_Format_Integer(c.i_Value, c.w), c.c_Expected);
    }
}

// Like Integer_Case, plus m: the least number of digits, padded with leading zeros.
struct Integer_Digits_Case {
    long long i_Value;
    int w;
    int m;
    std::string_view c_Expected;
    std::string_view c_Source;
};

// The sign goes before the padding zeros, so -7 in I5.3 gives "-007" right-justified as " -007".
// Zero with m = 0 gives a field of blanks. When the m digits alone exceed w, as with 12 in I3.4,
// the field is asterisks.
TEST(Number_Format, Integer_Iw_m) {
    const Integer_Digits_Case Cases[] = {
        {7, 5, 3, "  007", "leading zeros up to m digits"},
        {-7, 5, 3, " -007", "sign before the leading zeros"},
        {1234, 5, 3, " 1234", "more digits than m"},
        {0, 4, 1, "   0", "zero with one digit"},
        {0, 4, 0, "    ", "zero with no digit asked for shows blanks"},
        {12, 3, 4, "***", "m digits do not fit"},
        {5, 0, 2, "05", "least width with two digits"},
        {31, 2, 2, "31", "exact fit"},
    };
    for (const Integer_Digits_Case& c : Cases) {
        SCOPED_TRACE(std::string(c.c_Source) + ": " + std::to_string(c.i_Value));
        EXPECT_EQ(fn_Format_Integer_Digits(c.i_Value, c.w, c.m), c.c_Expected);
    }
}

// One row for the fixed and scientific tests: w is the field width (0 gives the least width the
// text needs), d is the number of decimals, and c_Decimal is the symbol written in place of the
// point.
struct Real_Case {
    double x;
    int w;
    int d;
    char c_Decimal;
    std::string_view c_Expected;
    std::string_view c_Source;
};

// Rounding is judged on the stored binary value, not on the decimal literal. 0.125 is exact, so it
// is a tie and rounds away from zero to 0.13. 2.675 is stored just below its tie and goes to 2.67.
// A result that shows as zero carries no minus sign. The leading 0 below 1 is kept even in a
// narrow field, so -0.5 with 4 decimals needs 7 columns and overflows width 6.
TEST(Number_Format, Fixed_Fw_d_And_F0_d) {
    const Real_Case Cases[] = {
        {1.5, 8, 3, '.', "   1.500", "Fw.d right-justified"},
        {1.5, 8, 3, ',', "   1,500", "decimal comma in place of the point"},
        {1001.0, 0, 0, '.', "1001.", "d = 0 keeps the symbol after the integer part"},
        {1001.0, 0, 0, ',', "1001,", "d = 0 with a decimal comma"},
        {1000.5, 6, 0, '.', " 1001.", "an exact tie rounds away from zero"},
        {-2.5, 5, 0, '.', "  -3.", "a negative tie rounds away from zero"},
        {0.125, 5, 2, '.', " 0.13", "0.125 is exact: a tie, away from zero"},
        {35184372088832.5625, 0, 3, '.', "35184372088832.563",
         "a tie where doubles are spaced wider than 0.001"},
        {2.675, 5, 2, '.', " 2.67", "2.675 is stored just below the tie: rounds down"},
        {-0.005, 6, 2, '.', " -0.01", "-0.005 is stored just beyond the tie"},
        {0.5, 6, 4, '.', "0.5000", "a 0 before the symbol below 1"},
        {0.5, 0, 4, '.', "0.5000", "F0.d keeps the leading 0"},
        {-0.5, 0, 4, '.', "-0.5000", "F0.d negative below 1"},
        {-0.5, 6, 4, '.', "******", "the kept leading 0 leaves no room for the sign"},
        {-0.0, 6, 2, '.', "  0.00", "negative zero prints as zero"},
        {-0.004, 6, 2, '.', "  0.00", "a value shown as zero has no minus sign"},
        {-1.0e-300, 0, 3, '.', "0.000", "F0.d of a tiny negative value"},
        {0.0, 0, 3, ',', "0,000", "F0.d of zero with a comma"},
        {12345.678, 8, 2, '.', "12345.68", "fills the field exactly"},
        {123456.78, 8, 2, '.', "********", "too wide: asterisks over the field"},
        {-12345.678, 8, 2, '.', "********", "the sign makes it too wide"},
        {1234.5678, 0, 2, ',', "1234,57", "F0.d with a comma"},
        {1.0e22, 0, 0, '.', "10000000000000000000000.", "large integral value in F0.0"},
        {0.1, 22, 20, '.', "0.10000000000000000555", "digits of the binary value"},
        {0.375, 0, 2, '.', "0.38", "3/8 is a tie at 2 decimals: away from zero"},
        {0.625, 0, 1, '.', "0.6", "5/8 is below the tie at 1 decimal"},
        {-0.375, 0, 2, '.', "-0.38", "a negative tie away from zero"},
        {0.999755859375, 0, 11, '.', "0.99975585938", "4095/4096 - 1/8192 + ..., a tie at 11 decimals"},
        {9.5, 0, 0, '.', "10.", "a tie carries into a new digit"},
        {9999.99995, 0, 4, '.', "9999.9999", "not a tie: stored below 9999.99995"},
        {5e-324, 0, 3, '.', "0.000", "the smallest subnormal in fixed form"},
        {1.7976931348623157e308, 12, 0, '.', "************", "the largest double in a narrow field"},
        {0x1p-20, 0, 19, '.', "0.0000009536743164063", "2^-20 is a tie at 19 decimals"},
        {Nan, 6, 2, '.', "   NaN", "not-a-number right-justified"},
        {Nan, 0, 2, '.', "NaN", "not-a-number in F0.d"},
        {Nan, 2, 1, '.', "**", "not-a-number does not fit"},
        {Inf, 10, 2, '.', "  Infinity", "infinity right-justified"},
        {-Inf, 10, 2, '.', " -Infinity", "negative infinity right-justified"},
        {-Inf, 8, 2, '.', "********", "negative infinity does not fit"},
    };
    // The expected text is quoted in the trace so that leading blanks can be seen in a failure
    // message.
    for (const Real_Case& c : Cases) {
        SCOPED_TRACE(std::string(c.c_Source) + ": expected \"" + std::string(c.c_Expected) + "\"");
        EXPECT_EQ(fn_Format_Fixed(c.x, c.w, c.d, c.c_Decimal), c.c_Expected);
    }
}

// The mantissa has one digit before the symbol and d after it. A two-digit exponent follows "E"; a
// three-digit exponent takes the place of the "E", so 1.2345e102 gives "1.2345+102". A carry from
// rounding moves the exponent: 9.99995 at 4 decimals becomes 10.0000, written as "1.0000E+01".
TEST(Number_Format, Scientific_ESw_d) {
    const Real_Case Cases[] = {
        {-123.456, 11, 4, '.', "-1.2346E+02", "layout notation example in ES11.4"},
        {0.0, 10, 4, '.', "0.0000E+00", "layout notation: zero is 0.0000E+00"},
        {-0.0, 11, 4, '.', " 0.0000E+00", "negative zero prints as zero"},
        {1.5e-5, 12, 4, ',', "  1,5000E-05", "decimal comma"},
        {9.99995, 10, 4, '.', "1.0000E+01", "rounding carries into the exponent"},
        {-9.99999, 11, 4, '.', "-1.0000E+01", "negative carry"},
        {1.2345e102, 10, 4, '.', "1.2345+102", "three-digit exponent replaces E"},
        {1.2345e-102, 10, 4, '.', "1.2345-102", "three-digit negative exponent"},
        {-1.2345e102, 11, 4, '.', "-1.2345+102", "three-digit exponent, negative value"},
        {1.2345e99, 10, 4, '.', "1.2345E+99", "largest two-digit exponent"},
        {1234.5, 8, 4, '.', "********", "too wide: asterisks over the field"},
        {1.25, 8, 1, '.', " 1.3E+00", "an exact tie rounds away from zero"},
        {99.5, 7, 1, '.', "1.0E+02", "a tie that carries into the exponent"},
        {-0.000985, 9, 1, '.', " -9.8E-04", "stored just below the tie: rounds down"},
        {2.5, 6, 0, '.', "3.E+00", "d = 0 keeps the symbol; tie away from zero"},
        {5e-324, 15, 7, '.', "  4.9406565-324", "smallest subnormal"},
        {0.125, 0, 1, '.', "1.3E-01", "1/8 is a tie at 1 decimal of the mantissa"},
        {0.0625, 0, 1, '.', "6.3E-02", "1/16 is a tie at 1 decimal"},
        {1125899906842625.0, 0, 14, '.', "1.12589990684263E+15", "an odd integer ending in 5: a tie"},
        {1125899906842624.0, 0, 14, '.', "1.12589990684262E+15", "an even integer below the tie"},
        {2.5e20, 0, 0, '.', "3.E+20", "25 10^19 is a tie at no decimals"},
        {1.5e22, 0, 0, '.', "2.E+22", "15 10^21, exact in a double, is a tie"},
        {0x1p-1074, 0, 0, '.', "5.-324", "the smallest subnormal with no decimals"},
        {2.2250738585072014e-308, 0, 10, '.', "2.2250738585-308", "the smallest normal double"},
        {1.7976931348623157e308, 0, 10, '.', "1.7976931349+308", "the largest double"},
        {0x1p-30, 0, 19, '.', "9.3132257461547851563E-10", "2^-30 is a tie at 19 decimals of the mantissa"},
        {1.0e100, 15, 7, '.', "  1.0000000+100", "ES15.7, three-digit exponent"},
        {0.1, 15, 7, '.', "  1.0000000E-01", "ES15.7"},
        {Nan, 15, 7, '.', "            NaN", "not-a-number right-justified"},
        {Inf, 15, 7, '.', "       Infinity", "infinity right-justified"},
        {-Inf, 15, 7, '.', "      -Infinity", "negative infinity right-justified"},
        {-Inf, 6, 1, '.', "******", "negative infinity does not fit"},
    };
    for (const Real_Case& c : Cases) {
        SCOPED_TRACE(std::string(c.c_Source) + ": expected \"" + std::string(c.c_Expected) + "\"");
        EXPECT_EQ(fn_Format_Scientific(c.x, c.w, c.d, c.c_Decimal), c.c_Expected);
    }
}

// Values one step of the binary form either side of an exact tie, where a
// rounding made in floating point could go the wrong way: below the tie
// rounds down, the tie and above it round up.
TEST(Number_Format, Neighbours_Of_A_Tie) {
    // nextafter toward 0.0 gives the largest double below 0.125, and toward 1.0 the smallest
    // double above it. Each pair brackets a tie by one unit in the last place.
    const double Below_0_125 = std::nextafter(0.125, 0.0);
    const double Above_0_125 = std::nextafter(0.125, 1.0);
    // Negation is exact, so -Below_2_5 is the neighbour of -2.5 on the side toward zero.
    const double Below_2_5 = std::nextafter(2.5, 0.0);
    const double Below_1_25 = std::nextafter(1.25, 0.0);
    const double Below_0_0015 = std::nextafter(0.0015, 0.0);  // 0.0015 is stored just above the tie
    // Every row uses width 0, so only the digits and the symbol are compared, with no padding.
    const Real_Case Fixed_Cases[] = {
        {Below_0_125, 0, 2, '.', "0.12", "just below 0.125: down"},
        {0.125, 0, 2, '.', "0.13", "0.125 is a tie: away from zero"},
        {Above_0_125, 0, 2, '.', "0.13", "just above 0.125: up"},
        {Below_2_5, 0, 0, '.', "2.", "just below 2.5: down"},
        {2.5, 0, 0, '.', "3.", "2.5 is a tie: away from zero"},
        {-Below_2_5, 0, 0, '.', "-2.", "just below the negative tie in magnitude: towards zero"},
        {0.0015, 0, 3, '.', "0.002", "0.0015 is stored just above the tie: up"},
        {Below_0_0015, 0, 3, '.', "0.001", "its neighbour below is under the tie: down"},
    };
    for (const Real_Case& c : Fixed_Cases) {
        SCOPED_TRACE(c.c_Source);
        EXPECT_EQ(fn_Format_Fixed(c.x, c.w, c.d, c.c_Decimal), c.c_Expected);
    }
    // 9.5 with no decimals is a tie that rounds up to 10, so the mantissa becomes 1 and the
    // exponent goes from +00 to +01. Its lower neighbour stays at 9.
    const Real_Case Scientific_Cases[] = {
        {Below_1_25, 0, 1, '.', "1.2E+00", "just below 1.25: down"},
        {1.25, 0, 1, '.', "1.3E+00", "1.25 is a tie: away from zero"},
        {std::nextafter(9.5, 0.0), 0, 0, '.', "9.E+00", "just below 9.5: no carry"},
        {9.5, 0, 0, '.', "1.E+01", "9.5 is a tie: carries into the exponent"},
    };
    for (const Real_Case& c : Scientific_Cases) {
        SCOPED_TRACE(c.c_Source);
        EXPECT_EQ(fn_Format_Scientific(c.x, c.w, c.d, c.c_Decimal), c.c_Expected);
    }
    // Above 1000 the real-value field of 12 columns has no decimals.
    EXPECT_EQ(fn_Format_Real_Value(std::nextafter(1000.5, 0.0), 12, '.'), "       1000.");
    // Together with the line before, this checks the no-decimals row of width 12. 1000.5 is an
    // exact tie and goes away from zero to "1001.", while the double just below it gives "1000.".
    EXPECT_EQ(fn_Format_Real_Value(1000.5, 12, '.'), "       1001.");
}

// There is no d in this row: fn_Format_Real_Value chooses the decimals and the form from the
// magnitude of x and the width w.
struct Real_Value_Case {
    double x;
    int w;
    char c_Decimal;
    std::string_view c_Expected;
    std::string_view c_Source;
};

// The width 12 rows fix the bands. Below 1e-12 the field shows zero with 4 decimals. From 1e-12 to
// just under 1e-5 it is scientific. From 1e-5 up to 0.001 inclusive it is fixed with 7 decimals,
// then fixed with 6 up to 1000 inclusive, then no decimals up to 10^9 - 1, and scientific beyond
// that. Each field keeps a leading blank: -1000 with 6 decimals takes 12 characters, so the field
// becomes a blank and 11 asterisks.
TEST(Number_Format, Real_Value_Magnitude_Rows) {
    const Real_Value_Case Cases[] = {
        // Width 12: decimals 4 (zero and scientific), 0, 6 and 7; thresholds
        // 10^9 - 1, 0.001 and 0.00001.
        {0.0, 12, '.', "      0.0000", "w 12: zero as 0.0000 in 11 columns"},
        {-0.0, 12, '.', "      0.0000", "w 12: negative zero"},
        {9.0e-13, 12, '.', "      0.0000", "w 12: below 1e-12 taken as zero"},
        {-9.99e-13, 12, '.', "      0.0000", "w 12: negative below 1e-12 taken as zero"},
        {1.0e-30, 12, '.', "      0.0000", "w 12: below 1e-25"},
        {1.0e-12, 12, '.', "  1.0000E-12", "w 12: 1e-12 is not zero: scientific"},
        {-1.23456e-7, 12, '.', " -1.2346E-07", "w 12: below 0.00001: scientific"},
        {9.9999e-6, 12, '.', "  9.9999E-06", "w 12: just below 0.00001"},
        {1.0e-5, 12, '.', "   0.0000100", "w 12: 0.00001 is fixed with 7 decimals"},
        {-0.0005, 12, '.', "  -0.0005000", "w 12: fixed with 7 decimals"},
        {0.001, 12, '.', "   0.0010000", "w 12: 0.001 is fixed with 7 decimals"},
        {0.0010001, 12, '.', "    0.001000", "w 12: above 0.001: 6 decimals"},
        {123.456789, 12, '.', "  123.456789", "w 12: 6 decimals"},
        {1000.0, 12, '.', " 1000.000000", "w 12: 1000 keeps 6 decimals"},
        {-1000.0, 12, '.', " ***********", "w 12: -1000 with 6 decimals needs 12 columns"},
        {1000.5, 12, '.', "       1001.", "w 12: above 1000: no decimals, 1001."},
        {-1000.5, 12, '.', "      -1001.", "w 12: negative, no decimals"},
        {999999999.0, 12, '.', "  999999999.", "w 12: 10^9 - 1 still fixed"},
        {1.0e9, 12, '.', "  1.0000E+09", "w 12: above 10^9 - 1: scientific"},
        {-1.0e9, 12, '.', " -1.0000E+09", "w 12: negative scientific"},
        {1.5e200, 12, '.', "  1.5000+200", "w 12: three-digit exponent"},
        {-1.5e200, 12, '.', " -1.5000+200", "w 12: negative value, three-digit exponent"},
        {-1.5e-200, 12, '.', "      0.0000", "w 12: tiny values never reach the exponent form"},
        {Inf, 12, '.', "    Infinity", "w 12: infinity in the scientific row"},
        {-Inf, 12, '.', "   -Infinity", "w 12: negative infinity"},
        {0.0, 12, ',', "      0,0000", "w 12: comma, zero"},
        {1.0e-5, 12, ',', "   0,0000100", "w 12: comma, 7 decimals"},
        {123.456789, 12, ',', "  123,456789", "w 12: comma, 6 decimals"},
        {1000.5, 12, ',', "       1001,", "w 12: comma, no decimals"},
        {1.0e9, 12, ',', "  1,0000E+09", "w 12: comma, scientific"},
        // Width 10: thresholds 10^7 - 1, 0.1 and 0.001; decimals 2, 0, 4, 5.
        {0.0, 10, '.', "      0.00", "w 10: zero"},
        {1.0e-12, 10, '.', "  1.00E-12", "w 10: 1e-12 scientific"},
        {9.99e-4, 10, '.', "  9.99E-04", "w 10: below 0.001: scientific"},
        {0.001, 10, '.', "   0.00100", "w 10: 0.001 fixed with 5 decimals"},
        {0.1, 10, '.', "   0.10000", "w 10: 0.1 fixed with 5 decimals"},
        {0.2, 10, '.', "    0.2000", "w 10: above 0.1: 4 decimals"},
        {1000.0, 10, '.', " 1000.0000", "w 10: 1000 keeps 4 decimals"},
        {1000.5, 10, '.', "     1001.", "w 10: above 1000: no decimals"},
        {9999999.0, 10, '.', "  9999999.", "w 10: 10^7 - 1 still fixed"},
        {1.0e7, 10, '.', "  1.00E+07", "w 10: above 10^7 - 1: scientific"},
        {-1.0e7, 10, '.', " -1.00E+07", "w 10: negative scientific"},
        {-2.5e-5, 10, '.', " -2.50E-05", "w 10: small negative scientific"},
        {1.0e100, 10, '.', "  1.00+100", "w 10: three-digit exponent"},
        {Inf, 10, '.', "  Infinity", "w 10: infinity"},
        {-Inf, 10, '.', " -Infinity", "w 10: negative infinity fills the 9 columns"},
        {0.001, 10, ',', "   0,00100", "w 10: comma"},
        // Width 16: thresholds 10^13 - 1, 1e-7 and 1e-9; decimals 8, 0, 10, 11.
        {0.0, 16, '.', "      0.00000000", "w 16: zero"},
        {1.0e-12, 16, '.', "  1.00000000E-12", "w 16: 1e-12 scientific"},
        {5.0e-10, 16, '.', "  5.00000000E-10", "w 16: below 1e-9: scientific"},
        {1.0e-9, 16, '.', "   0.00000000100", "w 16: 1e-9 fixed with 11 decimals"},
        {1.0e-7, 16, '.', "   0.00000010000", "w 16: 1e-7 fixed with 11 decimals"},
        {2.0e-7, 16, '.', "    0.0000002000", "w 16: above 1e-7: 10 decimals"},
        {1000.0, 16, '.', " 1000.0000000000", "w 16: 1000 keeps 10 decimals"},
        {1000.5, 16, '.', "           1001.", "w 16: above 1000: no decimals"},
        {9999999999999.0, 16, '.', "  9999999999999.", "w 16: 10^13 - 1 still fixed"},
        {1.0e13, 16, '.', "  1.00000000E+13", "w 16: above 10^13 - 1: scientific"},
        {-Inf, 16, '.', "       -Infinity", "w 16: negative infinity"},
        {1.0e13, 16, ',', "  1,00000000E+13", "w 16: comma"},
    };
    for (const Real_Value_Case& c : Cases) {
        SCOPED_TRACE(std::string(c.c_Source) + ": expected \"" + std::string(c.c_Expected) + "\"");
        EXPECT_EQ(fn_Format_Real_Value(c.x, c.w, c.c_Decimal), c.c_Expected);
    }
}

// The text is "Not-a-Number", 12 characters, after two leading blanks. When w - 2 is less than 12
// the text is cut from the right; at w 16 it is right-justified with four blanks.
TEST(Number_Format, Real_Value_Not_A_Number) {
    const Real_Value_Case Cases[] = {
        {Nan, 10, '.', "  Not-a-Nu", "cut to its first 10 characters"},
        {Nan, 12, '.', "  Not-a-Numb", "cut to its first 12 characters"},
        {Nan, 14, '.', "  Not-a-Number", "the whole 14-character text"},
        {Nan, 16, ',', "    Not-a-Number", "two blanks, then the whole text"},
        {-Nan, 12, '.', "  Not-a-Numb", "the sign of a not-a-number is ignored"},
    };
    for (const Real_Value_Case& c : Cases) {
        SCOPED_TRACE(std::string(c.c_Source) + ": w=" + std::to_string(c.w));
        EXPECT_EQ(fn_Format_Real_Value(c.x, c.w, c.c_Decimal), c.c_Expected);
    }
}

// Widths 10 to 20 are tried against values from every band, including infinities and not-a-number.
// The length check covers all of them, including widths outside the three whose bands the earlier
// table lists.
TEST(Number_Format, Real_Value_Field_Width) {
    // Every finite value at every width in use takes exactly w columns.
    const double Values[] = {0.0,     -3.0e-13, 1.0e-12, -7.5e-9, 3.3e-6, 0.00042, -0.07,
                             1.0,     -999.99,  1000.0,  1000.5,  -5.0e6, 1.0e9,   -7.0e15,
                             1.0e17,  2.0e120,  -Inf,    Inf,     Nan};
    for (int w = 10; w <= 20; ++w) {
        for (const double x : Values) {
            SCOPED_TRACE("w=" + std::to_string(w) + " x=" + std::to_string(x));
            const std::string c_Field = fn_Format_Real_Value(x, w, '.');
            EXPECT_EQ(c_Field.size(), static_cast<std::size_t>(w));
            // The leading-blank check is skipped for not-a-number.
            if (!std::isnan(x)) {
                EXPECT_EQ(c_Field.front(), ' ');
            }
        }
    }
}

// d decimals in a buffer field of w columns; the result then has its leading blanks removed.
struct Buffered_Case {
    double x;
    int w;
    int d;
    std::string_view c_Expected;
    std::string_view c_Source;
};

// Trimming makes the result left-adjusted, but overflow is still judged in w columns. 123.0 with 3
// decimals needs 7 columns ("123.000"), so in 5 columns the result is "*****".
TEST(Number_Format, Buffered_Left_Adjusted_And_Trimmed) {
    const Buffered_Case Cases[] = {
        {1.23456, 15, 3, "1.235", "3 decimals in 15 columns, then trimmed"},
        {-42.0, 15, 3, "-42.000", "negative"},
        {0.0, 15, 3, "0.000", "zero"},
        {-0.0001, 15, 3, "0.000", "shown as zero: no minus sign"},
        {12.3456, 15, 0, "12.", "no decimals keeps the point"},
        {123.0, 5, 3, "*****", "too wide for its buffer field"},
    };
    for (const Buffered_Case& c : Cases) {
        SCOPED_TRACE(c.c_Source);
        EXPECT_EQ(fn_Format_Buffered(c.x, c.w, c.d), c.c_Expected);
    }
}

// ---------------------------------------------------------------------------
// Rounding against a reference worked out by another route: the exact decimal
// expansion of the binary value (std::to_chars with enough digits to end it),
// rounded by hand, a next digit of 5 or more going up. For an exact tie that
// is away from zero; above a tie it is the nearest value.

// Adds one unit in the last place of a digit string; true when a new leading
// digit appeared.
bool fn_Reference_Add_Unit(std::string& c_Digits) {
    // The index runs from the last digit down to the first; the post-decrement in the test keeps
    // the unsigned index from wrapping below 0. A 9 becomes 0 and the carry moves left. The first
    // digit that is not 9 is raised by one and ends the carry, so "0999" becomes "1000" and the
    // function returns false.
    for (std::size_t i = c_Digits.size(); i-- > 0;) {
        if (c_Digits[i] == '9') {
            c_Digits[i] = '0';
            continue;
        }
        ++c_Digits[i];
        return false;
    }
    // Every digit was 9: "999" became "000" and now becomes "1000". The string grows by one, and
    // the caller uses the true result to shift the point or the exponent.
    c_Digits.insert(0, 1, '1');
    return true;
}

// With a precision given, std::to_chars writes the value correctly rounded to that many digits. A
// precision long enough gives the exact expansion, padded with zeros. The 2000-character buffer is
// cut back to the end that to_chars reports.
std::string fn_Exact(double x, std::chars_format f, int i_Precision) {
    std::string c_Buffer(2000, '\0');
    const auto r = std::to_chars(c_Buffer.data(), c_Buffer.data() + c_Buffer.size(), x, f, i_Precision);
    c_Buffer.resize(static_cast<std::size_t>(r.ptr - c_Buffer.data()));
    return c_Buffer;
}

// F0.d of a positive value.
std::string fn_Reference_Fixed(double x, int d) {
    // A double's fraction ends within 1074 binary places, so it has no more than 1074 decimal
    // places. With 1100 the expansion is exact, and since d is at most 17, the digit after the
    // last kept one always exists.
    const std::string c_Exact = fn_Exact(x, std::chars_format::fixed, 1100);
    const std::size_t i_Point = c_Exact.find('.');
    const std::size_t i_Decimals = static_cast<std::size_t>(d);
    std::size_t i_Integer_Digits = i_Point;
    // The integer digits and the first d decimals are joined into one digit string, so a carry can
    // pass through the point. For example, 9.96 at d = 1 gives "99"; the next digit, 6, turns that
    // into "100", and the point moves one place right to give "10.0".
    std::string c_Digits = c_Exact.substr(0, i_Point) + c_Exact.substr(i_Point + 1, i_Decimals);
    // Only the first dropped digit decides. A 5 followed by zeros in the exact expansion is a tie
    // and goes up, which is away from zero for these positive values.
    if (c_Exact[i_Point + 1 + i_Decimals] >= '5' && fn_Reference_Add_Unit(c_Digits)) ++i_Integer_Digits;
    // Example: 0.125 at d = 2 gives the digits "012"; the next digit is 5, so they become "013",
    // returned as "0.13".
    return c_Digits.substr(0, i_Integer_Digits) + "." + c_Digits.substr(i_Integer_Digits);
}

// ES0.d of a positive value.
std::string fn_Reference_Scientific(double x, int d) {
    // Scientific form writes "d.ddd…e±XX". 780 digits after the first are enough to end the
    // expansion of these values, so rounding is again decided by the exact digits.
    const std::string c_Exact = fn_Exact(x, std::chars_format::scientific, 780);
    const std::size_t i_E = c_Exact.find('e');
    int i_Exponent = std::stoi(c_Exact.substr(i_E + 1));
    // The first digit is joined to the digits between the point and the 'e', giving one digit
    // string without the point.
    const std::string c_All = c_Exact.substr(0, 1) + c_Exact.substr(2, i_E - 2);
    // The scientific form shows d + 1 mantissa digits: one before the symbol and d after it.
    const std::size_t i_Shown = static_cast<std::size_t>(d) + 1;
    std::string c_Digits = c_All.substr(0, i_Shown);
    // A carry into a new leading digit turns "9" into "10". The trailing 0 is dropped and the
    // exponent is raised, so 9.5 at d = 0 becomes "1.E+01".
    if (c_All[i_Shown] >= '5' && fn_Reference_Add_Unit(c_Digits)) {
        c_Digits.pop_back();
        ++i_Exponent;
    }
    // The exponent is padded to two digits, with its sign written separately.
    const int i_Magnitude = std::abs(i_Exponent);
    std::string c_Exponent = std::to_string(i_Magnitude);
    if (c_Exponent.size() < 2) c_Exponent.insert(0, 1, '0');
    // "E" is written only for a two-digit exponent. A three-digit one stands alone after its sign,
    // as in "5.-324".
    return c_Digits.substr(0, 1) + "." + c_Digits.substr(1) + (c_Exponent.size() <= 2 ? "E" : "") +
           (i_Exponent < 0 ? "-" : "+") + c_Exponent;
}

// Values near and at ties of every kind, and values of every magnitude:
//  - odd multiples of powers of two, m 2^j (ties of the fixed form at
//    j = -(d+1), of the scientific form where m 5^-j has d + 2 digits);
//  - short decimals scaled by powers of ten (ties exact in binary and their
//    stored neighbours);
//  - the extremes of the exponent: subnormals, the smallest normal, the
//    largest double and their neighbours;
//  - doubles of random bits (seed 20261212).
std::vector<double> fn_Rounding_Values() {
    // Every value collected here is positive and finite, which the two reference functions above
    // require.
    std::vector<double> v;
    for (int j = -70; j <= 70; ++j) {
        // std::ldexp(m, j) is exactly m times 2^j. With odd m, the binary fraction of the value
        // ends exactly at place -j, which places ties at fixed points.
        for (const double m : {1.0, 3.0, 5.0, 7.0, 15.0, 25.0, 125.0, 1023.0, 4095.0, 65535.0, 9007199254740991.0}) {
            v.push_back(std::ldexp(m, j));
        }
    }
    for (int q = -30; q <= 30; ++q) {
        for (const double m : {0.5, 1.5, 2.5, 9.5, 12.25, 99.5, 0.125, 1.0625, 4.999, 9.999995}) {
            // The product is the double that the multiplication gives, not necessarily the decimal
            // m 10^q. Both of its neighbours are added, so the stored value and the values on
            // either side of it are all tested.
            const double x = m * std::pow(10.0, q);
            v.push_back(x);
            v.push_back(std::nextafter(x, 0.0));
            v.push_back(std::nextafter(x, Inf));
        }
    }
    // The extremes: subnormals, both sides of the smallest normal, large and small powers, and the
    // largest double.
    for (const double x : {5e-324, 1e-323, 0x1p-1060, 2.2250738585072009e-308, 2.2250738585072014e-308,
                           1e-308, 1e-300, 1e300, 1e308, 1.7976931348623157e308, 0x1p1000, 0x1p-1000}) {
        v.push_back(x);
    }
    // A fixed seed makes the random values the same on every run. Values are drawn until the list
    // reaches 3000 entries in total.
    std::mt19937_64 Random(20261212);
    while (v.size() < 3000) {
        // Clearing the top bit makes each value non-negative. memcpy reads the 64 bits as a
        // double, so subnormals and every exponent can occur.
        const std::uint64_t i_Bits = Random() & 0x7fffffffffffffffULL;
        double x = 0.0;
        std::memcpy(&x, &i_Bits, sizeof x);
        // Zero, infinities and not-a-number patterns are dropped here.
        if (std::isfinite(x) && x > 0.0) v.push_back(x);
    }
    return v;
}

// For each value, every d from 0 to 17 is compared against the reference. ASSERT_EQ stops the test
// at the first mismatch, and the trace names x and d.
TEST(Number_Format, Rounding_Agrees_With_The_Exact_Expansion) {
    for (const double x : fn_Rounding_Values()) {
        for (int d = 0; d <= 17; ++d) {
            SCOPED_TRACE("x = " + fn_Exact(x, std::chars_format::general, 17) + ", d = " + std::to_string(d));
            // The fixed form is compared at every d for values below 1e18, but only with d up to 3
            // for larger values. The scientific form on the next line is compared for every value
            // at every d.
            if (x < 1e18 || d < 4) ASSERT_EQ(fn_Format_Fixed(x, 0, d), fn_Reference_Fixed(x, d));
            ASSERT_EQ(fn_Format_Scientific(x, 0, d), fn_Reference_Scientific(x, d));
        }
    }
}

}  // namespace
