// The hyperbolic fit of the buckling study against responses whose buckling
// load is known, and its refusals: too few trials, a deflection changing sign.
#include "analysis/pile_buckling.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <vector>

namespace {

// A linear pile whose head deflection is amplified by 1/(1 - P/Pcr) gives
// w = x/P = y0/Pcr + x/Pcr with x = y - y0: the fit is exact, a = 1/Pcr,
// b = y0/Pcr, R^2 = 1.
TEST(Hyperbolic_Buckling_Fit, RecoversTheBucklingLoadOfAnAmplifiedDeflection) {
    struct Case {
        double rd_Pcr;
        double rd_Y0;
        int K;
        double rd_Max_Share;  // largest thrust / Pcr
        std::string_view c_Why;
    };
    const Case cases[] = {
        {2.664e7, 0.0396, 10, 0.9, "the long pile of the whole-run fixture, lbs and in"},
        {1.0e4, -0.002, 5, 0.5, "a negative head deflection, kN and m, thrust far below Pcr"},
        {400.0, 1.0, 3, 0.25, "the fewest trials a fit takes"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        std::vector<double> P;
        std::vector<double> Y;
        for (int k = 1; k <= C.K; ++k) {
            const double p = (k - 1) * C.rd_Max_Share * C.rd_Pcr / (C.K - 1);
            P.push_back(p);
            Y.push_back(C.rd_Y0 / (1.0 - p / C.rd_Pcr));
        }
        const Buckling_Fit F = fn_Hyperbolic_Buckling_Fit(P, Y);
        EXPECT_TRUE(F.b_Made);
        EXPECT_EQ(F.Num_Points, C.K);
        EXPECT_NEAR(F.rd_Capacity / C.rd_Pcr, 1.0, 1e-9);
        EXPECT_NEAR(F.b * C.rd_Pcr / C.rd_Y0, 1.0, 1e-9);
        EXPECT_NEAR(F.rd_R2, 1.0, 1e-12);
    }
}

// Without three trials of one sign there is no fit: a = 0, b = 1, no
// capacity, never a value left by an earlier fit.
TEST(Hyperbolic_Buckling_Fit, NoFitWithoutThreeTrialsOfOneSign) {
    struct Case {
        std::vector<double> P;
        std::vector<double> Y;
        int i_Points;
        std::string_view c_Why;
    };
    const Case cases[] = {
        {{0.0}, {0.1}, 1, "one trial"},
        {{0.0, 100.0}, {0.1, 0.2}, 2, "two trials: one difference, no slope"},
        {{0.0, 100.0, 200.0, 300.0}, {0.1, -0.2, 0.3, 0.4}, 1, "the second trial deflects the other way: cut at 1"},
        {{0.0, 100.0, 200.0}, {0.0, 0.2, 0.3}, 1, "no deflection at zero thrust: cut at 1"},
        {{0.0, 100.0, 200.0}, {0.1, 0.2, 0.2}, 3, "no growth between the last two: slope 0"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        const Buckling_Fit F = fn_Hyperbolic_Buckling_Fit(C.P, C.Y);
        EXPECT_FALSE(F.b_Made);
        EXPECT_EQ(F.Num_Points, C.i_Points);
        EXPECT_EQ(F.a, 0.0);
        EXPECT_EQ(F.b, 1.0);
        EXPECT_EQ(F.rd_Capacity, 0.0);
        EXPECT_EQ(F.rd_R2, 0.0);
    }
}

// Three trials or more and deflections that grow in proportion to the
// thrust (w = x / P the same at every trial): the slope is 0, the
// asymptote infinite, the intercept that w.
TEST(Hyperbolic_Buckling_Fit, ASlopeOfZeroHasNoFiniteAsymptote) {
    // x = 1, 2 at P = 100, 200: w = 0.01 twice.
    const std::vector<double> P = {0.0, 100.0, 200.0};
    const std::vector<double> Y = {0.1, 1.1, 2.1};
    const Buckling_Fit F = fn_Hyperbolic_Buckling_Fit(P, Y);
    EXPECT_TRUE(F.b_Attempted);
    EXPECT_FALSE(F.b_Made);
    EXPECT_EQ(F.Num_Points, 3);
    EXPECT_EQ(F.a, 0.0);
    EXPECT_DOUBLE_EQ(F.b, 0.01);
    EXPECT_EQ(F.rd_Capacity, std::numeric_limits<double>::infinity());
    EXPECT_EQ(F.rd_R2, 0.0);
}

}  // namespace
