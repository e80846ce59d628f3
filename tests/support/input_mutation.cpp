/*
 * Makes one damaged copy of a seed text. fn_Mutate draws one of nine kinds from the generator: the
 * line kinds split the seed with fn_Split_Lines, change the list and join it again, while the cut,
 * the stray bytes and the number replacements work on the raw text, the last finding numbers with
 * fn_Number_Spans.
 */
#include "support/input_mutation.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace ketra_test {

namespace {

// Lines are cut at LF only, so the CR of a CR LF end stays in its line; a last line without LF is
// kept.
std::vector<std::string> fn_Split_Lines(const std::string& c_Text) {
    std::vector<std::string> v;
    std::istringstream in(c_Text);
    std::string c_Line;
    while (std::getline(in, c_Line)) v.push_back(c_Line);
    return v;
}

std::string fn_Join_Lines(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& c : v) s += c + "\n";
    return s;
}

// Positions of the numbers of a text: runs of digits with sign, point and exponent.
std::vector<std::pair<std::size_t, std::size_t>> fn_Number_Spans(const std::string& s) {
    std::vector<std::pair<std::size_t, std::size_t>> v;
    std::size_t i = 0;
    while (i < s.size()) {
        // A number starts at a digit, or at a minus or point followed by a digit; a plus never
        // starts one.
        if ((s[i] >= '0' && s[i] <= '9') || ((s[i] == '-' || s[i] == '.') && i + 1 < s.size() && s[i + 1] >= '0' &&
                                             s[i + 1] <= '9')) {
            std::size_t j = i + 1;
            // The span then takes digits, points and exponent letters, with a sign only right
            // after E or e: in "a=-1.5E+3," the span starts at 2 and has length 7.
            while (j < s.size() && ((s[j] >= '0' && s[j] <= '9') || s[j] == '.' || s[j] == 'E' || s[j] == 'e' ||
                                    ((s[j] == '+' || s[j] == '-') && (s[j - 1] == 'E' || s[j - 1] == 'e')))) {
                ++j;
            }
            v.emplace_back(i, j - i);
            i = j;
        } else {
            ++i;
        }
    }
    return v;
}

}  // namespace

std::string fn_Mutate(const std::string& c_Seed, std::mt19937& g) {
    static const std::vector<std::string> Replacements = {
        "abc",   "1e308", "-1e308", "0",     "-1",    "NaN",  "1e999", "99999999999", "2147483647",
        "-2147483648", "100000", "501", "41",  "101",  "301",  "0.0",  "1.0E-300",    "-0.0",
        "",      ",",     "/",     "3*",    "1*5",   "'x'",  "inf",  "1d5",         "7.5"};
    // Kinds 0 to 5 each take one draw in nine, and 6, 7 and 8 all fall to default, so a third of
    // the copies get number replacements.
    std::uniform_int_distribution<int> pick_kind(0, 8);
    std::vector<std::string> v = fn_Split_Lines(c_Seed);
    auto random_line = [&g, &v]() {
        return std::uniform_int_distribution<std::size_t>(0, v.empty() ? 0 : v.size() - 1)(g);
    };
    switch (pick_kind(g)) {
        case 0:  // truncated anywhere
            // The length may equal the seed's size, so the whole seed can come back uncut.
            return c_Seed.substr(0, std::uniform_int_distribution<std::size_t>(0, c_Seed.size())(g));
        case 1:  // a line deleted
            if (!v.empty()) v.erase(v.begin() + static_cast<long>(random_line()));
            return fn_Join_Lines(v);
        case 2:  // a line duplicated
            if (!v.empty()) {
                const std::size_t k = random_line();
                v.insert(v.begin() + static_cast<long>(k), v[k]);
            }
            return fn_Join_Lines(v);
        case 3:  // two lines exchanged
            // The two draws are independent and may pick the same line, which leaves the text as
            // it was.
            if (v.size() > 1) std::swap(v[random_line()], v[random_line()]);
            return fn_Join_Lines(v);
        case 4:  // a very long line
            if (!v.empty()) v.insert(v.begin() + static_cast<long>(random_line()), std::string(5000, '9'));
            return fn_Join_Lines(v);
        case 5:  // stray bytes
        {
            std::string s = c_Seed;
            const std::size_t k = std::uniform_int_distribution<std::size_t>(0, s.size())(g);
            // The explicit length keeps all four bytes, the first of which would otherwise end the
            // C string.
            s.insert(k, std::string("\0\r\x7f\xff", 4));
            return s;
        }
        default:  // numbers replaced by text, huge, negative, zero, NaN, counts past every table
        {
            std::string s = c_Seed;
            const auto spans = fn_Number_Spans(s);
            if (spans.empty()) return s;
            const int n = std::uniform_int_distribution<int>(1, 3)(g);
            for (int r = 0; r < n; ++r) {
                // Spans are found again each round, because a replacement shifts later positions
                // and can remove or split numbers.
                const auto spans_now = fn_Number_Spans(s);
                if (spans_now.empty()) break;
                const auto [i, len] = spans_now[std::uniform_int_distribution<std::size_t>(0, spans_now.size() - 1)(g)];
                s.replace(i, len, Replacements[std::uniform_int_distribution<std::size_t>(0, Replacements.size() - 1)(g)]);
            }
            return s;
        }
    }
}

}  // namespace ketra_test
