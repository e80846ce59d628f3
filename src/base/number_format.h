// Locale-independent number fields of the report, the runtime message file
// and the plot output file. Every function returns the exact characters of
// the field; a value that does not fit fills the field with asterisks.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Iw: integer right-justified in w columns. w = 0 gives I0 (as few columns as
// the value needs).
std::string fn_Format_Integer(long long i_Value, int w);
// Iw.m: at least m digits, with leading zeros, right-justified in w columns.
std::string fn_Format_Integer_Digits(long long i_Value, int w, int m);

// Fw.d: fixed form, d decimals, right-justified in w columns, always a decimal
// symbol (also when d is 0), a 0 before the symbol for magnitudes below 1, a
// minus sign only when the shown value is not zero. w = 0 gives F0.d.
std::string fn_Format_Fixed(double x, int w, int d, char c_Decimal = '.');

// ESw.d: one non-zero digit (0 for zero), the decimal symbol, d digits and the
// exponent as E, its sign and two digits; a three-digit exponent replaces the
// letter E by its sign. Right-justified in w columns.
std::string fn_Format_Scientific(double x, int w, int d, char c_Decimal = '.');

// The field of Write_Real_Value: one blank and x in w - 1 columns, the form
// chosen by the magnitude of x; "  Not-a-Number" fitted to w columns for a
// not-a-number.
std::string fn_Format_Real_Value(double x, int w, char c_Decimal);

// The characters of one field, made without the heap when they fit
// Capacity characters (for writers that put many numbers on a line).
struct Number_Field {
    static constexpr std::size_t Capacity = 64;
    std::array<char, Capacity> c_Chars;  // the field, when it fits
    std::size_t n = 0;                   // characters in c_Chars
    std::string c_Long;                  // a wider field
    bool b_Long = false;
    std::string_view View() const { return b_Long ? std::string_view(c_Long) : std::string_view(c_Chars.data(), n); }
};
// The fields of fn_Format_Real_Value and fn_Format_Scientific.
Number_Field fn_Real_Value_Field(double x, int w, char c_Decimal);
Number_Field fn_Scientific_Field(double x, int w, int d, char c_Decimal = '.');

// A number first formatted with d decimals in a field of w characters, then
// left-adjusted and trimmed; with a decimal point unless c_Decimal says
// otherwise.
std::string fn_Format_Buffered(double x, int w, int d, char c_Decimal = '.');
