// Locale-independent number fields. Every conversion goes through
// std::to_chars, which gives the correctly rounded decimal form of the binary
// value whatever locale the host process has selected; a value exactly
// halfway between two shown forms takes the one away from zero. The decimal
// symbol is put in afterwards.
#include "base/number_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

constexpr std::string_view Not_A_Number_Text = "  Not-a-Number";

// Smallest magnitude that the real-value field shows as anything but zero.
constexpr double Real_Value_Zero_Limit = 1e-12;
// Below this magnitude a value is zero for the choice of the form.
constexpr double Real_Value_Tiny_Limit = 1e-25;
// Magnitudes above this one (up to 10^(w-3) - 1) are shown in fixed form
// without decimals; magnitudes up to it keep decimals.
constexpr double Real_Value_Decimals_Limit = 1000.0;

std::string fn_Asterisks(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

// The text right-justified in w columns; asterisks when it does not fit.
// A width of 0 or less keeps the text as it is (the least-width forms).
std::string fn_Fit_Field(std::string c_Text, int w) {
    if (w <= 0) return c_Text;
    const auto i_Width = static_cast<std::size_t>(w);
    if (c_Text.size() > i_Width) return fn_Asterisks(w);
    c_Text.insert(0, i_Width - c_Text.size(), ' ');
    return c_Text;
}

// The sign and the body right-justified in w columns (w <= 0: as they are);
// asterisks when they do not fit. The field is made in one string.
std::string fn_Signed_Field(bool b_Minus, std::string_view c_Body, int w) {
    const std::size_t n = c_Body.size() + (b_Minus ? 1 : 0);
    std::string c_Field;
    if (w > 0) {
        const auto i_Width = static_cast<std::size_t>(w);
        if (n > i_Width) return fn_Asterisks(w);
        c_Field.assign(i_Width - n, ' ');
    }
    if (b_Minus) c_Field.push_back('-');
    c_Field.append(c_Body);
    return c_Field;
}

// Text of a non-finite value in the fixed and scientific fields.
std::string fn_Non_Finite_Text(double x) {
    if (std::isnan(x)) return "NaN";
    return x < 0.0 ? "-Infinity" : "Infinity";
}

// The longest conversion kept on the stack: a fixed form of the largest
// double (309 integer digits) with up to 1000 decimals.
constexpr int Stack_Chars = 1400;
constexpr int Stack_Precision_Limit = 1000;

// Decimal digits of a finite, non-negative value as std::to_chars gives them:
// correctly rounded, an exact tie going to the even digit. The conversion is
// made in a buffer on the stack; only a precision beyond any field's (above
// Stack_Precision_Limit) takes one from the heap.
std::string fn_Chars(double rd_Abs, std::chars_format i_Format, int i_Precision) {
    if (i_Precision <= Stack_Precision_Limit) {
        std::array<char, Stack_Chars> c_Buffer;
        const std::to_chars_result r = std::to_chars(c_Buffer.data(), c_Buffer.data() + c_Buffer.size(),
                                                     rd_Abs, i_Format, i_Precision);
        if (r.ec != std::errc()) return {};
        return std::string(c_Buffer.data(), r.ptr);
    }
    // A double has at most 309 integer digits; the exponent form is shorter.
    std::string c_Buffer(static_cast<std::size_t>(i_Precision) + 340, '\0');
    const std::to_chars_result r = std::to_chars(c_Buffer.data(), c_Buffer.data() + c_Buffer.size(),
                                                 rd_Abs, i_Format, i_Precision);
    if (r.ec != std::errc()) return {};
    c_Buffer.resize(static_cast<std::size_t>(r.ptr - c_Buffer.data()));
    return c_Buffer;
}

// A positive finite double as m 2^e with m odd.
struct Binary_Form {
    std::uint64_t m;
    int e;
};

Binary_Form fn_Binary_Form(double rd_Abs) {
    int i_Exponent = 0;
    const double rd_Fraction = std::frexp(rd_Abs, &i_Exponent);  // rd_Abs = f 2^E, 0.5 <= f < 1
    // f has at most 53 significant bits, so f 2^53 is an exact integer.
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(rd_Fraction, 53));
    int e = i_Exponent - 53;
    const int i_Zeros = std::countr_zero(m);
    m >>= i_Zeros;
    e += i_Zeros;
    return {m, e};
}

// True when the value lies exactly halfway between two neighbours of the
// shown form with d decimals, found from its binary form without a decimal
// conversion. A tie is x = N 10^q with N ending in 5; N is odd, so q is the
// power of two e of x = m 2^e (m odd).
//  - Fixed form: the tie digit is the (d + 1)th decimal, so q = -(d + 1),
//    and every x = m 2^-(d+1) is one.
//  - Scientific form: N has the d + 2 significant digits of the longer form.
//    For e < 0, N = m 5^-e (an odd multiple of 5); for e >= 0, N = m / 5^e,
//    which ends in 5 when 5^(e+1) divides m.
bool fn_Is_Exact_Tie(double rd_Abs, std::chars_format i_Format, int d) {
    if (rd_Abs == 0.0) return false;
    const Binary_Form B = fn_Binary_Form(rd_Abs);
    if (i_Format != std::chars_format::scientific) return B.e == -(d + 1);

    // 10^(d+1) <= N < 10^(d+2), in exact integer arithmetic: N below 10^19
    // (d + 2 <= 19 digits); longer mantissas than any field shows are
    // decided by the exact decimal expansion instead.
    constexpr int Max_Integer_Digits = 19;
    // Significant digits that settle the exact decimal expansion of any double.
    constexpr int Exact_Scientific_Precision = 770;
    if (d + 2 > Max_Integer_Digits) {
        const std::string c_Longer = fn_Chars(rd_Abs, i_Format, d + 1);
        const std::size_t i_End = c_Longer.find('e');
        if (i_End == std::string::npos || i_End == 0 || c_Longer[i_End - 1] != '5') return false;
        const std::string c_Exact = fn_Chars(rd_Abs, i_Format, Exact_Scientific_Precision);
        if (c_Exact.compare(0, i_End, c_Longer, 0, i_End) != 0) return false;
        for (std::size_t i = i_End; i < c_Exact.size() && c_Exact[i] != 'e'; ++i) {
            if (c_Exact[i] != '0') return false;
        }
        return true;
    }
    std::uint64_t i_Low = 1;  // 10^(d+1)
    for (int k = 0; k < d + 1; ++k) i_Low *= 10;
    const std::uint64_t i_High = i_Low * 10;  // 10^(d+2), below 2^64
    std::uint64_t N = B.m;
    if (B.e < 0) {
        // N = m 5^-e, stopped as soon as it has too many digits.
        for (int k = 0; k < -B.e; ++k) {
            if (N >= i_High || N > std::numeric_limits<std::uint64_t>::max() / 5) return false;
            N *= 5;
        }
    } else {
        for (int k = 0; k < B.e; ++k) {
            if (N % 5 != 0) return false;
            N /= 5;
        }
        if (N % 5 != 0) return false;
    }
    return N >= i_Low && N < i_High;
}

// Adds one unit in the last place of a digit string that may hold a point.
// True when the carry runs past the first digit (a 1 is then put in front).
bool fn_Add_Last_Place_Unit(std::string& c_Digits) {
    for (std::size_t i = c_Digits.size(); i-- > 0;) {
        if (c_Digits[i] == '.') continue;
        if (c_Digits[i] == '9') {
            c_Digits[i] = '0';
            continue;
        }
        ++c_Digits[i];
        return false;
    }
    c_Digits.insert(0, 1, '1');
    return true;
}

// The exponent part in the form std::to_chars writes it: e, sign, at least
// two digits.
std::string fn_Exponent_Chars(int i_Exponent) {
    std::string c_Text = i_Exponent < 0 ? "e-" : "e+";
    const int i_Magnitude = i_Exponent < 0 ? -i_Exponent : i_Exponent;
    if (i_Magnitude < 10) c_Text.push_back('0');
    c_Text += std::to_string(i_Magnitude);
    return c_Text;
}

// The digits with d decimals in the form std::to_chars writes them (no point
// when d is 0): the nearest decimal value, an exact tie rounded away from
// zero (1000.5 shows as 1001, 0.125 with 2 decimals as 0.13).
// One conversion: an exact tie is known before it, and only a tie needs the
// longer form (which for a tie is exact and ends in its 5).
std::string fn_Rounded_Chars(double rd_Abs, std::chars_format i_Format, int d) {
    if (!fn_Is_Exact_Tie(rd_Abs, i_Format, d)) return fn_Chars(rd_Abs, i_Format, d);
    const std::string c_Longer = fn_Chars(rd_Abs, i_Format, d + 1);

    // The exact longer form less its final 5, one unit up in the last place.
    if (i_Format != std::chars_format::scientific) {
        std::string c_Digits = c_Longer.substr(0, c_Longer.size() - 1);
        if (c_Digits.back() == '.') c_Digits.pop_back();
        fn_Add_Last_Place_Unit(c_Digits);
        return c_Digits;
    }
    const std::size_t i_E = c_Longer.find('e');
    std::string c_Mantissa = c_Longer.substr(0, i_E - 1);
    if (c_Mantissa.back() == '.') c_Mantissa.pop_back();
    int i_Exponent = 0;
    const std::string_view c_Exponent = std::string_view(c_Longer).substr(i_E + 2);
    std::from_chars(c_Exponent.data(), c_Exponent.data() + c_Exponent.size(), i_Exponent);
    if (c_Longer[i_E + 1] == '-') i_Exponent = -i_Exponent;
    if (fn_Add_Last_Place_Unit(c_Mantissa)) {
        // 9.5 became 10: one digit before the point again, exponent up by one.
        c_Mantissa = "1";
        if (d > 0) c_Mantissa += "." + std::string(static_cast<std::size_t>(d), '0');
        ++i_Exponent;
    }
    return c_Mantissa + fn_Exponent_Chars(i_Exponent);
}

bool fn_All_Digits_Zero(std::string_view c_Digits) {
    for (const char c : c_Digits) {
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

// 10^n for the thresholds of the real-value field: exact for 0 <= n <= 22,
// and for negative n the double nearest to 10^n (one correctly rounded
// division of exact values).
double fn_Power_Of_Ten(int n) {
    double rd_Power = 1.0;
    for (int i = 0; i < (n < 0 ? -n : n); ++i) rd_Power *= 10.0;
    return n < 0 ? 1.0 / rd_Power : rd_Power;
}

// The unsigned digits of an integer magnitude.
std::string fn_Integer_Digits(long long i_Value) {
    std::array<char, 24> c_Buffer{};
    const unsigned long long i_Magnitude =
        i_Value < 0 ? 0ULL - static_cast<unsigned long long>(i_Value)
                    : static_cast<unsigned long long>(i_Value);
    const std::to_chars_result r =
        std::to_chars(c_Buffer.data(), c_Buffer.data() + c_Buffer.size(), i_Magnitude);
    return std::string(c_Buffer.data(), r.ptr);
}

}  // namespace

std::string fn_Format_Integer(long long i_Value, int w) {
    std::string c_Text = fn_Integer_Digits(i_Value);
    if (i_Value < 0) c_Text.insert(0, 1, '-');
    return fn_Fit_Field(std::move(c_Text), w);
}

std::string fn_Format_Integer_Digits(long long i_Value, int w, int m) {
    std::string c_Digits = fn_Integer_Digits(i_Value);
    // With no digits asked for, the value zero shows no digit at all.
    if (i_Value == 0 && m <= 0) c_Digits.clear();
    if (m > 0 && c_Digits.size() < static_cast<std::size_t>(m)) {
        c_Digits.insert(0, static_cast<std::size_t>(m) - c_Digits.size(), '0');
    }
    if (i_Value < 0) c_Digits.insert(0, 1, '-');
    if (c_Digits.empty() && w <= 0) return " ";
    return fn_Fit_Field(std::move(c_Digits), w);
}

std::string fn_Format_Fixed(double x, int w, int d, char c_Decimal) {
    if (!std::isfinite(x)) return fn_Fit_Field(fn_Non_Finite_Text(x), w);
    if (d < 0) d = 0;
    std::string c_Text = fn_Rounded_Chars(std::fabs(x), std::chars_format::fixed, d);
    if (d == 0) {
        c_Text.push_back(c_Decimal);
    } else {
        const std::size_t i_Point = c_Text.find('.');
        if (i_Point != std::string::npos) c_Text[i_Point] = c_Decimal;
    }
    // A value whose shown digits are all zero carries no sign.
    return fn_Signed_Field(x < 0.0 && !fn_All_Digits_Zero(c_Text), c_Text, w);
}

std::string fn_Format_Scientific(double x, int w, int d, char c_Decimal) {
    if (!std::isfinite(x)) return fn_Fit_Field(fn_Non_Finite_Text(x), w);
    if (d < 0) d = 0;
    // The conversion already carries a rounded-up mantissa into the
    // exponent (9.99995 with 4 digits gives 1.0000e+01).
    std::string c_Text = fn_Rounded_Chars(std::fabs(x), std::chars_format::scientific, d);
    std::size_t i_E = c_Text.find('e');
    if (i_E == std::string::npos) return fn_Asterisks(w > 0 ? w : 1);

    // The mantissa's decimal symbol, in place.
    if (d == 0) {
        c_Text.insert(i_E, 1, c_Decimal);
        ++i_E;
    } else {
        const std::size_t i_Point = c_Text.find('.');
        if (i_Point != std::string::npos && i_Point < i_E) c_Text[i_Point] = c_Decimal;
    }
    // Two exponent digits follow the letter E; three take its place.
    if (c_Text.size() - (i_E + 2) <= 2) {
        c_Text[i_E] = 'E';
    } else {
        c_Text.erase(i_E, 1);
    }
    return fn_Signed_Field(x < 0.0, c_Text, w);
}

std::string fn_Format_Real_Value(double x, int w, char c_Decimal) {
    if (std::isnan(x)) {
        // The text takes the whole field, without a blank of its own.
        if (w <= 0) return {};
        const auto i_Width = static_cast<std::size_t>(w);
        if (i_Width <= Not_A_Number_Text.size()) {
            return std::string(Not_A_Number_Text.substr(0, i_Width));
        }
        return std::string(i_Width - Not_A_Number_Text.size(), ' ') +
               std::string(Not_A_Number_Text);
    }
    if (w <= 0) return {};
    const int a = w - 1;  // columns after the leading blank
    if (a == 0) return " ";

    double rd_Abs = std::fabs(x);
    if (rd_Abs < Real_Value_Zero_Limit) {
        x = 0.0;  // a negative zero included
        rd_Abs = 0.0;
    }

    std::string c_Field;
    if (rd_Abs == 0.0 || rd_Abs < Real_Value_Tiny_Limit) {
        c_Field = fn_Format_Fixed(0.0, a, w - 8, c_Decimal);
    } else if (rd_Abs > fn_Power_Of_Ten(w - 3) - 1.0) {
        // Infinities land here and show as a word in the same columns.
        c_Field = fn_Format_Scientific(x, a, w - 8, c_Decimal);
    } else if (rd_Abs > Real_Value_Decimals_Limit) {
        c_Field = fn_Format_Fixed(x, a, 0, c_Decimal);
    } else if (rd_Abs > fn_Power_Of_Ten(9 - w)) {
        c_Field = fn_Format_Fixed(x, a, w - 6, c_Decimal);
    } else if (rd_Abs >= fn_Power_Of_Ten(7 - w)) {
        c_Field = fn_Format_Fixed(x, a, w - 5, c_Decimal);
    } else {
        c_Field = fn_Format_Scientific(x, a, w - 8, c_Decimal);
    }
    return " " + c_Field;
}

std::string fn_Format_Buffered(double x, int w, int d) {
    const std::string c_Field = fn_Format_Fixed(x, w, d, '.');
    const std::size_t i_First = c_Field.find_first_not_of(' ');
    if (i_First == std::string::npos) return {};
    const std::size_t i_Last = c_Field.find_last_not_of(' ');
    return c_Field.substr(i_First, i_Last - i_First + 1);
}
