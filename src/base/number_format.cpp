// Locale-independent number fields. The shown digits are those of the exact
// binary value rounded to the nearest decimal form, a value exactly halfway
// between two shown forms taking the one away from zero. The fields of the
// report and the plot file (at most 19 shown digits that fit 64 bits) are
// rounded without a decimal conversion: by one multiplication by a power of
// ten where its rounding error cannot reach a halfway point, else exactly in
// integers of 128 bits; their characters are written straight into a field
// on the stack. Any other field goes through std::to_chars, which gives the
// correctly rounded decimal form whatever locale the host process has
// selected.
#include "base/number_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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
        c_Mantissa.assign(1, '1');
        if (d > 0) {
            c_Mantissa.push_back('.');
            c_Mantissa.append(static_cast<std::size_t>(d), '0');
        }
        ++i_Exponent;
    }
    c_Mantissa.append(fn_Exponent_Chars(i_Exponent));
    return c_Mantissa;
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
constexpr double fn_Power_Of_Ten_Computed(int n) {
    double rd_Power = 1.0;
    for (int i = 0; i < (n < 0 ? -n : n); ++i) rd_Power *= 10.0;
    return n < 0 ? 1.0 / rd_Power : rd_Power;
}

// The same values, made once for the thresholds of the widths in use.
constexpr int Power_Table_Limit = 64;
constexpr std::array<double, 2 * Power_Table_Limit + 1> fn_Power_Of_Ten_Table() {
    std::array<double, 2 * Power_Table_Limit + 1> P{};
    for (int n = -Power_Table_Limit; n <= Power_Table_Limit; ++n) {
        P[static_cast<std::size_t>(n + Power_Table_Limit)] = fn_Power_Of_Ten_Computed(n);
    }
    return P;
}
constexpr std::array<double, 2 * Power_Table_Limit + 1> Power_Of_Ten_Table = fn_Power_Of_Ten_Table();

double fn_Power_Of_Ten(int n) {
    if (n < -Power_Table_Limit || n > Power_Table_Limit) return fn_Power_Of_Ten_Computed(n);
    return Power_Of_Ten_Table[static_cast<std::size_t>(n + Power_Table_Limit)];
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

// ---------------------------------------------------------------------------
// Rounding in integers. A positive finite double is m 2^e with m below 2^53;
// its value times 10^p, rounded to the nearest integer with an exact tie
// going up, is found from m, e and p with one multiplication or one division
// of integers of at most 128 bits (or, when that is certain to give the same
// integer, by one multiplication of doubles). No decimal conversion of the
// double is made, so there is no second rounding.

__extension__ typedef unsigned __int128 Uint128;

constexpr int Max_Power_Of_Ten_128 = 38;  // 10^38 < 2^128 < 10^39

constexpr std::array<Uint128, Max_Power_Of_Ten_128 + 1> fn_Powers_Of_Ten_128() {
    std::array<Uint128, Max_Power_Of_Ten_128 + 1> P{};
    Uint128 v = 1;
    for (std::size_t i = 0; i < P.size(); ++i) {
        P[i] = v;
        v *= 10;
    }
    return P;
}
constexpr std::array<Uint128, Max_Power_Of_Ten_128 + 1> Powers_Of_Ten_128 = fn_Powers_Of_Ten_128();

int fn_Bit_Width(Uint128 v) {
    const auto i_High = static_cast<std::uint64_t>(v >> 64);
    if (i_High != 0) return 64 + static_cast<int>(std::bit_width(i_High));
    return static_cast<int>(std::bit_width(static_cast<std::uint64_t>(v)));
}

// The integer quotient of n / d rounded to the nearest, an exact half up.
Uint128 fn_Rounded_Quotient(Uint128 n, Uint128 d) {
    if ((n >> 64) == 0 && (d >> 64) == 0) {
        const auto n64 = static_cast<std::uint64_t>(n);
        const auto d64 = static_cast<std::uint64_t>(d);
        const std::uint64_t q = n64 / d64;
        const std::uint64_t r = n64 - q * d64;
        return q + (r >= d64 - r ? 1 : 0);
    }
    const Uint128 q = n / d;
    const Uint128 r = n - q * d;
    return q + (r >= d - r ? 1 : 0);
}

// A positive finite double as m 2^e, m below 2^53 (not reduced).
struct Binary_Value {
    std::uint64_t m;
    int e;
};

Binary_Value fn_Binary_Value(double rd_Abs) {
    const auto i_Bits = std::bit_cast<std::uint64_t>(rd_Abs);
    const auto i_Biased_Exponent = static_cast<int>(i_Bits >> 52);
    const std::uint64_t m = i_Bits & ((std::uint64_t{1} << 52) - 1);
    if (i_Biased_Exponent == 0) return {m, -1074};  // subnormal
    return {m | (std::uint64_t{1} << 52), i_Biased_Exponent - 1075};
}

// Powers of ten that a double holds exactly.
constexpr int Max_Exact_Double_Power = 22;
constexpr std::array<double, Max_Exact_Double_Power + 1> fn_Exact_Double_Powers() {
    std::array<double, Max_Exact_Double_Power + 1> P{};
    double v = 1.0;
    for (double& x : P) {
        x = v;
        v *= 10.0;
    }
    return P;
}
constexpr std::array<double, Max_Exact_Double_Power + 1> Exact_Double_Powers = fn_Exact_Double_Powers();

// The quick road of fn_Scaled_Integer: y = x 10^p in one correctly rounded
// multiplication or division by an exact power of ten lies within half a
// unit in the last place of y (at most y 2^-53) from the exact value, so
// when y is farther than y 2^-50 from the nearest halfway point its
// rounding is that of the exact value. False when that is not certain.
bool fn_Scaled_Integer_Quick(double rd_Abs, int p, std::uint64_t& N) {
    constexpr double Smallest_Normal = 0x1p-1022;
    constexpr double Integer_Limit = 0x1p52;   // below it y and its integer part are exact in a double
    constexpr double Error_Margin = 0x1p-50;  // relative, well above the 2^-53 of one rounding
    if (p < -Max_Exact_Double_Power || p > Max_Exact_Double_Power || rd_Abs < Smallest_Normal) return false;
    const double y = p >= 0 ? rd_Abs * Exact_Double_Powers[static_cast<std::size_t>(p)]
                            : rd_Abs / Exact_Double_Powers[static_cast<std::size_t>(-p)];
    if (!(y < Integer_Limit)) return false;
    const auto i_Whole = static_cast<std::uint64_t>(y);  // y >= 0: truncation is the integer part
    const double rd_Fraction = y - static_cast<double>(i_Whole);
    if (std::fabs(rd_Fraction - 0.5) <= y * Error_Margin) return false;
    N = i_Whole + (rd_Fraction > 0.5 ? 1 : 0);
    return true;
}

// N = rd_Abs 10^p rounded to the nearest integer, an exact tie up (away from
// zero). False when N or a step of the exact arithmetic leaves 64 or 128 bits
// (the caller then takes the long road).
bool fn_Scaled_Integer(double rd_Abs, int p, std::uint64_t& N) {
    if (rd_Abs == 0.0) {
        N = 0;
        return true;
    }
    if (fn_Scaled_Integer_Quick(rd_Abs, p, N)) return true;
    const Binary_Value B = fn_Binary_Value(rd_Abs);
    const std::uint64_t m = B.m;
    const int e = B.e;
    if (p < -Max_Power_Of_Ten_128 || p > Max_Power_Of_Ten_128) return false;
    const int i_Width_m = static_cast<int>(std::bit_width(m));
    Uint128 v = 0;
    if (p >= 0) {
        const Uint128 P10 = Powers_Of_Ten_128[static_cast<std::size_t>(p)];
        const int i_Width_P = fn_Bit_Width(P10);
        if (e >= 0) {
            if (i_Width_m + e + i_Width_P > 128) return false;
            v = (static_cast<Uint128>(m) << e) * P10;
        } else {
            const int k = -e;
            if (i_Width_m + i_Width_P > 128 || k > 127) return false;
            const Uint128 P = static_cast<Uint128>(m) * P10;
            const Uint128 i_Rest = P & ((static_cast<Uint128>(1) << k) - 1);
            v = (P >> k) + (i_Rest >= (static_cast<Uint128>(1) << (k - 1)) ? 1 : 0);
        }
    } else {
        const Uint128 D10 = Powers_Of_Ten_128[static_cast<std::size_t>(-p)];
        if (e >= 0) {
            if (i_Width_m + e > 127) return false;
            v = fn_Rounded_Quotient(static_cast<Uint128>(m) << e, D10);
        } else {
            const int k = -e;
            if (fn_Bit_Width(D10) + k > 127) return false;
            v = fn_Rounded_Quotient(m, D10 << k);
        }
    }
    if ((v >> 64) != 0) return false;
    N = static_cast<std::uint64_t>(v);
    return true;
}

constexpr std::array<std::uint64_t, 20> fn_Powers_Of_Ten_64() {
    std::array<std::uint64_t, 20> P{};
    std::uint64_t v = 1;
    for (std::size_t i = 0; i < P.size(); ++i) {
        P[i] = v;
        v *= 10;
    }
    return P;
}
constexpr std::array<std::uint64_t, 20> Powers_Of_Ten_64 = fn_Powers_Of_Ten_64();

// Significant digits of a mantissa made in integers: 19 fit 64 bits.
constexpr int Max_Integer_Mantissa_Digits = 19;

// A field under construction on the stack.
class Field_Builder {
public:
    explicit Field_Builder(char* p_Begin, std::size_t i_Capacity) : p_(p_Begin), i_Capacity_(i_Capacity) {}
    bool Fits(std::size_t n) const { return i_Size_ + n <= i_Capacity_; }
    void Put(char c) { p_[i_Size_++] = c; }
    void Put(char c, std::size_t n) {
        std::memset(p_ + i_Size_, c, n);
        i_Size_ += n;
    }
    void Put(std::string_view v) {
        std::memcpy(p_ + i_Size_, v.data(), v.size());
        i_Size_ += v.size();
    }
    // The lowest i_Count decimal digits of N, leading zeros included.
    void Put_Digits(std::uint64_t N, std::size_t i_Count) {
        static constexpr char Digit_Pairs[] =
            "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            "8081828384858687888990919293949596979899";
        char* p = p_ + i_Size_;
        i_Size_ += i_Count;
        // Four digits a step: the two pairs of a step do not wait for each other.
        while (i_Count >= 4) {
            i_Count -= 4;
            const std::uint64_t i_Four = N % 10000;
            N /= 10000;
            std::memcpy(p + i_Count, Digit_Pairs + 2 * (i_Four / 100), 2);
            std::memcpy(p + i_Count + 2, Digit_Pairs + 2 * (i_Four % 100), 2);
        }
        while (i_Count >= 2) {
            i_Count -= 2;
            std::memcpy(p + i_Count, Digit_Pairs + 2 * (N % 100), 2);
            N /= 100;
        }
        if (i_Count == 1) p[0] = static_cast<char>('0' + N % 10);
    }
    std::size_t Size() const { return i_Size_; }

private:
    char* p_;
    std::size_t i_Capacity_;
    std::size_t i_Size_ = 0;
};

// Decimal digits of N (1 for zero).
std::size_t fn_Decimal_Length(std::uint64_t N) {
    // An estimate from the binary length (1233 / 4096 is just above
    // log10(2)), at most one too small.
    constexpr unsigned Log10_2_Numerator = 1233;
    constexpr unsigned Log10_2_Shift = 12;
    const auto i_Estimate = static_cast<std::size_t>((std::bit_width(N) * Log10_2_Numerator) >> Log10_2_Shift);
    return i_Estimate + (i_Estimate < Powers_Of_Ten_64.size() && N >= Powers_Of_Ten_64[i_Estimate] ? 1 : 0) +
           (N == 0 ? 1 : 0);
}

// How a field of a body of i_Body characters (and a sign) starts.
enum class Field_Start { Body, Asterisks, Too_Long };

// Puts the blanks and the sign in front of the body, right-justified in w
// columns (w <= 0: as they are), or asterisks over the field when they do
// not fit; Too_Long when the field is longer than the builder holds.
inline Field_Start fn_Start_Signed_Field(Field_Builder& F, bool b_Minus, std::size_t i_Body, int w) {
    const std::size_t n = i_Body + (b_Minus ? 1 : 0);
    if (w > 0) {
        const auto i_Width = static_cast<std::size_t>(w);
        if (!F.Fits(i_Width)) return Field_Start::Too_Long;
        if (n > i_Width) {
            F.Put('*', i_Width);
            return Field_Start::Asterisks;
        }
        F.Put(' ', i_Width - n);
    } else if (!F.Fits(n)) {
        return Field_Start::Too_Long;
    }
    if (b_Minus) F.Put('-');
    return Field_Start::Body;
}

// Fw.d of a finite value made in integers into F; false when the value is
// outside the range of the exact integer road or the field outside F.
bool fn_Put_Fixed_Exact(Field_Builder& F, double x, int w, int d, char c_Decimal) {
    std::uint64_t N = 0;
    if (d > Max_Integer_Mantissa_Digits || !fn_Scaled_Integer(std::fabs(x), d, N)) return false;
    const auto i_Decimals = static_cast<std::size_t>(d);
    const std::size_t i_Length = fn_Decimal_Length(N);
    // Below 1 the integer part is a single 0 and the decimals are padded
    // with zeros in front.
    const std::size_t i_Integer_Digits = i_Length > i_Decimals ? i_Length - i_Decimals : 1;
    const std::size_t i_Body = i_Integer_Digits + 1 + i_Decimals;
    // A value whose shown digits are all zero carries no sign.
    const Field_Start i_Start = fn_Start_Signed_Field(F, x < 0.0 && N != 0, i_Body, w);
    if (i_Start != Field_Start::Body) return i_Start == Field_Start::Asterisks;
    const std::uint64_t i_Unit = Powers_Of_Ten_64[i_Decimals];
    F.Put_Digits(N / i_Unit, i_Integer_Digits);
    F.Put(c_Decimal);
    F.Put_Digits(N % i_Unit, i_Decimals);
    return true;
}

// ESw.d of a finite value made in integers into F; false when outside the
// range of the exact integer road or the field outside F.
bool fn_Put_Scientific_Exact(Field_Builder& F, double x, int w, int d, char c_Decimal) {
    if (d + 1 > Max_Integer_Mantissa_Digits) return false;
    const double rd_Abs = std::fabs(x);
    std::uint64_t N = 0;
    int E = 0;
    if (rd_Abs != 0.0) {
        // E = floor(log10 x) from the binary exponent, corrected by the
        // digits it gives: 10^d <= N < 10^(d+1) for the right one.
        const Binary_Value B = fn_Binary_Value(rd_Abs);
        const int i_Log2 = static_cast<int>(std::bit_width(B.m)) - 1 + B.e;  // 2^i_Log2 <= x
        // log10(2) is about 78913 / 2^18; the shift rounds towards minus infinity.
        constexpr int Log10_2_Numerator = 78913;
        constexpr int Log10_2_Shift = 18;
        E = (i_Log2 * Log10_2_Numerator) >> Log10_2_Shift;
        const std::uint64_t i_Low = Powers_Of_Ten_64[static_cast<std::size_t>(d)];
        const std::uint64_t i_High = Powers_Of_Ten_64[static_cast<std::size_t>(d) + 1];
        bool b_Found = false;
        for (int i_Try = 0; i_Try < 3 && !b_Found; ++i_Try) {
            if (!fn_Scaled_Integer(rd_Abs, d - E, N)) return false;
            if (N < i_Low) {
                --E;
            } else if (N > i_High) {
                ++E;
            } else {
                b_Found = true;
            }
        }
        if (!b_Found) return false;
        // Rounded up to 10^(d+1): one digit before the point again, the
        // exponent up by one (9.99995 with 4 digits gives 1.0000E+01).
        if (N == i_High) {
            N = i_Low;
            ++E;
        }
    }
    const int i_Exponent_Magnitude = E < 0 ? -E : E;
    constexpr int Three_Digit_Exponent = 100;
    constexpr int Max_Exponent = 999;
    if (i_Exponent_Magnitude > Max_Exponent) return false;
    // Two exponent digits follow the letter E; three take its place: the
    // exponent part is 4 characters either way.
    constexpr std::size_t Exponent_Chars = 4;
    const auto i_Decimals = static_cast<std::size_t>(d);
    const std::size_t i_Body = 2 + i_Decimals + Exponent_Chars;
    const Field_Start i_Start = fn_Start_Signed_Field(F, x < 0.0, i_Body, w);
    if (i_Start != Field_Start::Body) return i_Start == Field_Start::Asterisks;
    const std::uint64_t i_Unit = Powers_Of_Ten_64[i_Decimals];
    F.Put_Digits(N / i_Unit, 1);
    F.Put(c_Decimal);
    F.Put_Digits(N % i_Unit, i_Decimals);
    if (i_Exponent_Magnitude < Three_Digit_Exponent) F.Put('E');
    F.Put(E < 0 ? '-' : '+');
    if (i_Exponent_Magnitude >= Three_Digit_Exponent) F.Put(static_cast<char>('0' + i_Exponent_Magnitude / 100));
    F.Put(static_cast<char>('0' + i_Exponent_Magnitude / 10 % 10));
    F.Put(static_cast<char>('0' + i_Exponent_Magnitude % 10));
    return true;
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
    std::array<char, Number_Field::Capacity> c_Chars;
    Field_Builder F(c_Chars.data(), c_Chars.size());
    if (fn_Put_Fixed_Exact(F, x, w, d, c_Decimal)) return std::string(c_Chars.data(), F.Size());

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
    std::array<char, Number_Field::Capacity> c_Chars;
    Field_Builder F(c_Chars.data(), c_Chars.size());
    if (fn_Put_Scientific_Exact(F, x, w, d, c_Decimal)) return std::string(c_Chars.data(), F.Size());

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

namespace {

// The form of the real-value field of a finite or infinite value in w
// columns, chosen by its magnitude; a magnitude below the zero limit is
// shown as zero (x is set to it, a negative zero included).
struct Real_Value_Form {
    bool b_Scientific;
    int d;  // decimals
};

Real_Value_Form fn_Real_Value_Form(double& x, int w) {
    double rd_Abs = std::fabs(x);
    if (rd_Abs < Real_Value_Zero_Limit) {
        x = 0.0;
        rd_Abs = 0.0;
    }
    Real_Value_Form Form{false, 0};
    if (rd_Abs == 0.0 || rd_Abs < Real_Value_Tiny_Limit) {
        Form = {false, w - 8};
    } else if (rd_Abs > fn_Power_Of_Ten(w - 3) - 1.0) {
        // Infinities land here and show as a word in the same columns.
        Form = {true, w - 8};
    } else if (rd_Abs > Real_Value_Decimals_Limit) {
        Form = {false, 0};
    } else if (rd_Abs > fn_Power_Of_Ten(9 - w)) {
        Form = {false, w - 6};
    } else if (rd_Abs >= fn_Power_Of_Ten(7 - w)) {
        Form = {false, w - 5};
    } else {
        Form = {true, w - 8};
    }
    if (Form.d < 0) Form.d = 0;
    return Form;
}

// The real-value field into F (which holds at least w characters).
void Put_Real_Value(Field_Builder& F, double x, int w, char c_Decimal) {
    if (std::isnan(x)) {
        // The text takes the whole field, without a blank of its own.
        const auto i_Width = static_cast<std::size_t>(w);
        if (i_Width <= Not_A_Number_Text.size()) {
            F.Put(Not_A_Number_Text.substr(0, i_Width));
        } else {
            F.Put(' ', i_Width - Not_A_Number_Text.size());
            F.Put(Not_A_Number_Text);
        }
        return;
    }
    F.Put(' ');
    const int a = w - 1;  // columns after the leading blank
    if (a == 0) return;
    const Real_Value_Form Form = fn_Real_Value_Form(x, w);
    if (std::isfinite(x) && (Form.b_Scientific ? fn_Put_Scientific_Exact(F, x, a, Form.d, c_Decimal)
                                               : fn_Put_Fixed_Exact(F, x, a, Form.d, c_Decimal))) {
        return;
    }
    F.Put(Form.b_Scientific ? fn_Format_Scientific(x, a, Form.d, c_Decimal)
                            : fn_Format_Fixed(x, a, Form.d, c_Decimal));
}

}  // namespace

Number_Field fn_Real_Value_Field(double x, int w, char c_Decimal) {
    Number_Field R;
    if (w <= 0) return R;
    const auto i_Width = static_cast<std::size_t>(w);
    if (i_Width <= Number_Field::Capacity) {
        Field_Builder F(R.c_Chars.data(), R.c_Chars.size());
        Put_Real_Value(F, x, w, c_Decimal);
        R.n = F.Size();
        return R;
    }
    R.c_Long.resize(i_Width);
    Field_Builder F(R.c_Long.data(), R.c_Long.size());
    Put_Real_Value(F, x, w, c_Decimal);
    R.c_Long.resize(F.Size());
    R.b_Long = true;
    return R;
}

std::string fn_Format_Real_Value(double x, int w, char c_Decimal) {
    return std::string(fn_Real_Value_Field(x, w, c_Decimal).View());
}

Number_Field fn_Scientific_Field(double x, int w, int d, char c_Decimal) {
    Number_Field R;
    if (std::isfinite(x) && w > 0 && static_cast<std::size_t>(w) <= Number_Field::Capacity) {
        Field_Builder F(R.c_Chars.data(), R.c_Chars.size());
        if (fn_Put_Scientific_Exact(F, x, w, d < 0 ? 0 : d, c_Decimal)) {
            R.n = F.Size();
            return R;
        }
    }
    R.c_Long = fn_Format_Scientific(x, w, d, c_Decimal);
    R.b_Long = true;
    return R;
}

std::string fn_Format_Buffered(double x, int w, int d, char c_Decimal) {
    const std::string c_Field = fn_Format_Fixed(x, w, d, c_Decimal);
    const std::size_t i_First = c_Field.find_first_not_of(' ');
    if (i_First == std::string::npos) return {};
    const std::size_t i_Last = c_Field.find_last_not_of(' ');
    return c_Field.substr(i_First, i_Last - i_First + 1);
}
