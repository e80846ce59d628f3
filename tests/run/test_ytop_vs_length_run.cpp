// Whole runs of the pile-length study on the linear problem of
// tests/fixtures/studies/elastic_pile_elastic_subgrade.inp with a free head
// under 10 kips (EI = 7.39297e10 lb-in2, k b = 2400 lb/in2, 1/beta = 105 in,
// L0 = 60 ft = 6.8/beta). A long pile's head deflection does not depend on
// its length; below about 3/beta (26 ft) it rises; a short pile (beta L
// well below 1) is rigid: with y = y0 - theta x, the soil balances the shear,
// k b (y0 L - theta L^2 / 2) = V, and the zero head moment,
// k b (y0 L^2 / 2 - theta L^3 / 3) = 0, so y0 = 4 V / (k b L).
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using ketra_test::Run_Folder;

namespace {

constexpr double rd_Spring = 100.0 * 24.0;  // k b, lb/in2
constexpr double rd_Shear = 10000.0;        // lbs

std::string fn_Input(bool b_Study, std::string_view c_Extra_Cases = "") {
    std::ifstream in(KETRA_FIXTURE_DIR "/studies/elastic_pile_elastic_subgrade.inp", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string c = s.str();
    const std::vector<std::pair<std::string, std::string>> Edits = {
        {"ComputePileBuckling YES", "ComputePileBuckling NO"},
        {"1                                  number of load cases",
         std::to_string(1 + std::count(c_Extra_Cases.begin(), c_Extra_Cases.end(), '\n')) + " load cases"},
        {"1  2  10000.0  0.0  0.0  1 ",
         std::string("1  1  10000.0  0.0  0.0  ") + (b_Study ? "0" : "1") +
             (c_Extra_Cases.empty() ? "" : "\n" + std::string(c_Extra_Cases.substr(0, c_Extra_Cases.size() - 1)))},
    };
    // Each edit replaces the rest of its line.
    for (const auto& [c_Old, c_New] : Edits) {
        const std::size_t i = c.find(c_Old);
        if (i == std::string::npos) return "";
        c.replace(i, c.find('\n', i) - i, c_New);
    }
    const std::size_t i = c.find("PILE BUCKLING ANALYSIS DATA");
    const std::size_t j = c.find("END\n", i);
    if (i == std::string::npos || j == std::string::npos) return "";
    c.erase(i, j - i);
    return c;
}

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

using Run_Result = ketra_test::Run_Files;

// The report without its date and run-time lines.
Run_Result fn_Run(const std::string& c_Input) {
    Run_Result R = ketra_test::fn_Run_Input("length_study", c_Input);
    R.c_Report = ketra_test::fn_Without_Clock_Lines(R.c_Report);
    return R;
}

struct LS_Row {
    double L, Y, M, V;
};
std::vector<LS_Row> fn_LS_Rows(const std::string& c_Plot) {
    std::vector<LS_Row> v;
    std::istringstream in(c_Plot);
    for (std::string c; std::getline(in, c);) {
        if (!fn_Contains(c, "Line 12:")) continue;
        v.push_back({std::stod(c.substr(0, 15)), std::stod(c.substr(15, 15)), std::stod(c.substr(30, 15)),
                     std::stod(c.substr(45, 15))});
    }
    return v;
}

TEST(Ytop_vs_Length_Run, LongPileKeepsItsDeflectionShortPileIsRigid) {
    const Run_Result R = fn_Run(fn_Input(true));
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    const std::vector<LS_Row> P = fn_LS_Rows(R.c_Plot);
    // All 20 lengths, the last at exactly 5 % of the pile (36 in) and still
    // 5 % embedded: not lost to rounding.
    ASSERT_EQ(P.size(), 20u);
    EXPECT_TRUE(fn_Contains(R.c_Plot, "   20 "));
    for (std::size_t t = 0; t < 20; ++t) EXPECT_DOUBLE_EQ(P[t].L, 720.0 * (20 - t) / 20.0);
    // Full length: the load case's own result.
    const std::size_t i = R.c_Report.find("Pile-head deflection             =");
    ASSERT_NE(i, std::string::npos);
    EXPECT_NEAR(P[0].Y / std::stod(R.c_Report.substr(i + 34, 16)), 1.0, 1e-7);
    // Down to about 4/beta (36 ft) the length hardly matters.
    for (std::size_t t = 1; t <= 8; ++t) EXPECT_NEAR(P[t].Y / P[0].Y, 1.0, 0.002);
    // Below 3/beta (26 ft) the deflection rises, every shortening more.
    for (std::size_t t = 12; t < 20; ++t) EXPECT_GT(P[t].Y, P[t - 1].Y * 1.01);
    // The 3 ft pile, beta L = 0.34, is rigid: y0 = 4 V / (k b L).
    EXPECT_NEAR(P[19].Y / (4.0 * rd_Shear / (rd_Spring * 36.0)), 1.0, 0.05);
    EXPECT_NEAR(P[18].Y / (4.0 * rd_Shear / (rd_Spring * 72.0)), 1.0, 0.05);
}

// The study puts the pile back: a case after it gives the same report and
// plot records as in a run without the study.
TEST(Ytop_vs_Length_Run, TheNextLoadCaseSeesTheWholePileAgain) {
    const std::string c_Case_2 = "2  1  20000.0  5000.0  0.0  1\n";
    const Run_Result With = fn_Run(fn_Input(true, c_Case_2));
    const Run_Result Without = fn_Run(fn_Input(false, c_Case_2));
    ASSERT_EQ(With.i_Status, 0);
    ASSERT_EQ(Without.i_Status, 0);
    auto fn_Case_2 = [](const std::string& c) {
        const std::size_t j = c.find("for Lateral Loading for Load Case Number 2");
        return j == std::string::npos ? std::string() : c.substr(j);
    };
    const std::string c_With = fn_Case_2(With.c_Report);
    ASSERT_FALSE(c_With.empty());
    EXPECT_EQ(c_With, fn_Case_2(Without.c_Report));
    // The plot records from those of case 2 on are the same.
    const std::string c_Tail = "Line 11: Num. points on Ytop vs. Length curve for load case 1";
    const std::size_t k = With.c_Plot.find("Line 11a:");
    const std::size_t m = Without.c_Plot.find(c_Tail);
    ASSERT_NE(k, std::string::npos);
    ASSERT_NE(m, std::string::npos);
    const std::size_t k2 = With.c_Plot.find('\n', With.c_Plot.rfind("Line 12:")) + 1;
    const std::size_t m2 = Without.c_Plot.find('\n', m) + 1;
    EXPECT_EQ(With.c_Plot.substr(k2), Without.c_Plot.substr(m2));
    EXPECT_EQ(With.c_Plot.substr(0, With.c_Plot.rfind('\n', k) + 1),
              Without.c_Plot.substr(0, Without.c_Plot.rfind('\n', m) + 1));
}

// Soft clay (tests/fixtures/buckling/elastic_pipe_thrust.inp) under 10 kips:
// the 6 ft pile cannot carry the shear. Its trial ends the series without
// a message; the table holds the 18 lengths that carried it, none after.
TEST(Ytop_vs_Length_Run, APileTooShortToCarryTheLoadEndsTheSeriesWithoutAMessage) {
    std::ifstream in(KETRA_FIXTURE_DIR "/buckling/elastic_pipe_thrust.inp", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    std::string c = s.str();
    const std::string c_Case = "1  1  10000.0  0.0  6.0E6  1";
    const std::size_t i = c.find(c_Case);
    ASSERT_NE(i, std::string::npos);
    c.replace(i, c_Case.size(), "1  1  10000.0  0.0  0.0  0");
    const Run_Result R = fn_Run(c);
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    const std::vector<LS_Row> P = fn_LS_Rows(R.c_Plot);
    ASSERT_EQ(P.size(), 18u);
    EXPECT_DOUBLE_EQ(P.back().L, 108.0);
    EXPECT_TRUE(fn_Contains(R.c_Plot, "   18 "));
    EXPECT_FALSE(fn_Contains(R.c_Report, "The analysis of the pile shortened to"));
    for (std::size_t t = 1; t < P.size(); ++t) EXPECT_GT(P[t].Y, P[0].Y * 0.999);
}

}  // namespace
