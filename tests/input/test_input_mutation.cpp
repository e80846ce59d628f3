// Robustness of the whole road of a run against damaged input data files:
// the valid fixtures are cut, shuffled and corrupted thousands of times with
// a recorded seed, and every run must come back with a status (an error or
// success), never a crash, a hang or a sanitizer report.
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

constexpr unsigned Mutation_Seed = 20261212;  // recorded so that a failure can be replayed
constexpr int Mutations_Per_Seed_File = 250;

std::vector<std::string> fn_Seed_Files() {
    std::vector<std::string> v;
    for (const char* c_Root : {KETRA_FIXTURE_DIR, KETRA_EXAMPLES_DIR}) {
        if (!std::filesystem::exists(c_Root)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(c_Root)) {
            if (e.is_regular_file() && e.path().extension() == ".inp") {
                std::ifstream in(e.path(), std::ios::binary);
                std::ostringstream s;
                s << in.rdbuf();
                v.push_back(s.str());
            }
        }
    }
    std::sort(v.begin(), v.end());  // the same order whatever the directory order
    if (v.empty()) v.push_back("ZIRUVU8\nTITLE\na\nb\nc\nd\ne\nEND\n");
    return v;
}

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
        if ((s[i] >= '0' && s[i] <= '9') || ((s[i] == '-' || s[i] == '.') && i + 1 < s.size() && s[i + 1] >= '0' &&
                                             s[i + 1] <= '9')) {
            std::size_t j = i + 1;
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

std::string fn_Mutate(const std::string& c_Seed, std::mt19937& g) {
    static const std::vector<std::string> Replacements = {
        "abc",   "1e308", "-1e308", "0",     "-1",    "NaN",  "1e999", "99999999999", "2147483647",
        "-2147483648", "100000", "501", "41",  "101",  "301",  "0.0",  "1.0E-300",    "-0.0",
        "",      ",",     "/",     "3*",    "1*5",   "'x'",  "inf",  "1d5",         "7.5"};
    std::uniform_int_distribution<int> pick_kind(0, 8);
    std::vector<std::string> v = fn_Split_Lines(c_Seed);
    auto random_line = [&g, &v]() {
        return std::uniform_int_distribution<std::size_t>(0, v.empty() ? 0 : v.size() - 1)(g);
    };
    switch (pick_kind(g)) {
        case 0:  // truncated anywhere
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
            if (v.size() > 1) std::swap(v[random_line()], v[random_line()]);
            return fn_Join_Lines(v);
        case 4:  // a very long line
            if (!v.empty()) v.insert(v.begin() + static_cast<long>(random_line()), std::string(5000, '9'));
            return fn_Join_Lines(v);
        case 5:  // stray bytes
        {
            std::string s = c_Seed;
            const std::size_t k = std::uniform_int_distribution<std::size_t>(0, s.size())(g);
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
                const auto spans_now = fn_Number_Spans(s);
                if (spans_now.empty()) break;
                const auto [i, len] = spans_now[std::uniform_int_distribution<std::size_t>(0, spans_now.size() - 1)(g)];
                s.replace(i, len, Replacements[std::uniform_int_distribution<std::size_t>(0, Replacements.size() - 1)(g)]);
            }
            return s;
        }
    }
}

// A known status: success, a warning, an input or runtime error, or the
// internal error of the strength lookups; never the internal defect (291),
// which only an index outside a table or a stray exception gives.
bool fn_Status_Is_Known(int i_Status) {
    constexpr int i_Internal_Defect = 291;
    return i_Status <= 0 || (i_Status > 100 && i_Status < 200) ||
           (i_Status > 200 && i_Status < 300 && i_Status != i_Internal_Defect) || i_Status == 999;
}

TEST(Input_Mutation, DamagedFilesEndWithAStatusNeverACrash) {
    const std::vector<std::string> seeds = fn_Seed_Files();
    std::mt19937 g(Mutation_Seed);
    Run_Folder D("mutation");
    D.Write_Standard_Names();
    int i_Runs = 0;
    for (const std::string& c_Seed : seeds) {
        for (int m = 0; m < Mutations_Per_Seed_File; ++m) {
            const std::string c_Input = fn_Mutate(c_Seed, g);
            D.Write(Run_Folder::Input, c_Input);
            const int i_Status = D.Run();
            ++i_Runs;
            ASSERT_TRUE(fn_Status_Is_Known(i_Status)) << "seed " << Mutation_Seed << ", run " << i_Runs
                                                      << ", status " << i_Status << ", input:\n" << c_Input;
            ASSERT_TRUE(D.Exists(Run_Folder::Messages));
        }
    }
    EXPECT_GE(i_Runs, Mutations_Per_Seed_File);
}

}  // namespace
