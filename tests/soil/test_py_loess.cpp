// Loess p-y curves from the cone tip resistance: the points of the printed
// curves against hand computation near the pile head (the cone resistance
// is reduced there) and deeper, for one cycle and for ten, the secant at
// zero deflection, the cycle count of static runs and the refused counts,
// the reference deflection in both unit systems, soil movement, and
// whole-pile runs in equilibrium.
#include "soil/py_loess.h"
#include "soil/py_criterion_checks.h"
#include "soil/test_soil_profile.h"
#include "base/analysis_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double b = 24.0;    // pile width, in
constexpr double yr = 0.117;  // reference deflection, in

struct Printed_Point {
    double x, N;
    int k;
    double y, p;
};
constexpr Printed_Point Printed_Points[] = {
    // x = 30 in: qc = 318.75, adjusted 358.59375, pu0 = 146.66484375, N = 1,
    // pu = 3519.9562499999997, Ei = 30085.09615384615
    {30.0, 1.0, 1, 0.0, 0.0},  // Ei y / (1 + 0 (1 + 0.1 e^-0))
    {30.0, 1.0, 2, 0.02925, 693.1940486419443},  // Ei y / (1 + 0.25 (1 + 0.1 e^-0.25))
    {30.0, 1.0, 3, 0.0585, 1150.067052399806},  // Ei y / (1 + 0.5 (1 + 0.1 e^-0.5))
    {30.0, 1.0, 4, 0.08775000000000001, 1478.6190983021984},  // Ei y / (1 + 0.75 (1 + 0.1 e^-0.75))
    {30.0, 1.0, 5, 0.117, 1728.189849201873},  // Ei y / (1 + 1 (1 + 0.1 e^-1))
    {30.0, 1.0, 6, 0.17550000000000002, 2084.072583047026},  // Ei y / (1 + 1.5 (1 + 0.1 e^-1.5))
    {30.0, 1.0, 7, 0.234, 2325.6546248424274},  // Ei y / (1 + 2 (1 + 0.1 e^-2))
    {30.0, 1.0, 8, 0.35100000000000003, 2630.1461425637026},  // Ei y / (1 + 3 (1 + 0.1 e^-3))
    {30.0, 1.0, 9, 0.468, 2811.844941075851},  // Ei y / (1 + 4 (1 + 0.1 e^-4))
    {30.0, 1.0, 10, 0.7020000000000001, 3016.464465612002},  // Ei y / (1 + 6 (1 + 0.1 e^-6))
    {30.0, 1.0, 11, 0.936, 3128.756703915914},  // Ei y / (1 + 8 (1 + 0.1 e^-8))
    {30.0, 1.0, 12, 1.4040000000000001, 3249.188541811904},  // Ei y / (1 + 12 (1 + 0.1 e^-12))
    {30.0, 1.0, 13, 1.872, 3312.899964911268},  // Ei y / (1 + 16 (1 + 0.1 e^-16))
    {30.0, 1.0, 14, 2.6910000000000003, 3373.291406216826},  // Ei y / (1 + 23 (1 + 0.1 e^-23))
    {30.0, 1.0, 15, 3.5100000000000002, 3406.409274193517},  // Ei y / (1 + 30 (1 + 0.1 e^-30))
    {30.0, 1.0, 16, 4.680000000000001, 3434.1036585365855},  // Ei y / (1 + 40 (1 + 0.1 e^-40))
    {30.0, 1.0, 17, 5.8500000000000005, 3450.9375},  // Ei y / (1 + 50 (1 + 0.1 e^-50))
    // x = 30 in: qc = 318.75, adjusted 358.59375, pu0 = 146.66484375, N = 10,
    // pu = 2267.106756681425, Ei = 19376.980826336963
    {30.0, 10.0, 1, 0.0, 0.0},  // Ei y / (1 + 0 (1 + 0.1 e^-0))
    {30.0, 10.0, 2, 0.02925, 446.4671716779162},  // Ei y / (1 + 0.25 (1 + 0.1 e^-0.25))
    {30.0, 10.0, 3, 0.0585, 740.7264749760144},  // Ei y / (1 + 0.5 (1 + 0.1 e^-0.5))
    {30.0, 10.0, 4, 0.08775000000000001, 952.3377878117406},  // Ei y / (1 + 0.75 (1 + 0.1 e^-0.75))
    {30.0, 10.0, 5, 0.117, 1113.0794264712295},  // Ei y / (1 + 1 (1 + 0.1 e^-1))
    {30.0, 10.0, 6, 0.17550000000000002, 1342.2936817582383},  // Ei y / (1 + 1.5 (1 + 0.1 e^-1.5))
    {30.0, 10.0, 7, 0.234, 1497.8900131749285},  // Ei y / (1 + 2 (1 + 0.1 e^-2))
    {30.0, 10.0, 8, 0.35100000000000003, 1694.0046032861223},  // Ei y / (1 + 3 (1 + 0.1 e^-3))
    {30.0, 10.0, 9, 0.468, 1811.0317890040665},  // Ei y / (1 + 4 (1 + 0.1 e^-4))
    {30.0, 10.0, 10, 0.7020000000000001, 1942.8215823075625},  // Ei y / (1 + 6 (1 + 0.1 e^-6))
    {30.0, 10.0, 11, 0.936, 2015.1459165039548},  // Ei y / (1 + 8 (1 + 0.1 e^-8))
    {30.0, 10.0, 12, 1.4040000000000001, 2092.7127423454863},  // Ei y / (1 + 12 (1 + 0.1 e^-12))
    {30.0, 10.0, 13, 1.872, 2133.74751310048},  // Ei y / (1 + 16 (1 + 0.1 e^-16))
    {30.0, 10.0, 14, 2.6910000000000003, 2172.6439751316657},  // Ei y / (1 + 23 (1 + 0.1 e^-23))
    {30.0, 10.0, 15, 3.5100000000000002, 2193.9742806594236},  // Ei y / (1 + 30 (1 + 0.1 e^-30))
    {30.0, 10.0, 16, 4.680000000000001, 2211.8114699330977},  // Ei y / (1 + 40 (1 + 0.1 e^-40))
    {30.0, 10.0, 17, 5.8500000000000005, 2222.653683021005},  // Ei y / (1 + 50 (1 + 0.1 e^-50))
    // x = 240 in: qc = 450.0, adjusted 450.0, pu0 = 184.04999999999998, N = 1,
    // pu = 4417.2, Ei = 37753.84615384615
    {240.0, 1.0, 1, 0.0, 0.0},  // Ei y / (1 + 0 (1 + 0.1 e^-0))
    {240.0, 1.0, 2, 0.02925, 869.8905708447928},  // Ei y / (1 + 0.25 (1 + 0.1 e^-0.25))
    {240.0, 1.0, 3, 0.0585, 1443.2213990899527},  // Ei y / (1 + 0.5 (1 + 0.1 e^-0.5))
    {240.0, 1.0, 4, 0.08775000000000001, 1855.5220057125628},  // Ei y / (1 + 0.75 (1 + 0.1 e^-0.75))
    {240.0, 1.0, 5, 0.117, 2168.708830370978},  // Ei y / (1 + 1 (1 + 0.1 e^-1))
    {240.0, 1.0, 6, 0.17550000000000002, 2615.3067708825424},  // Ei y / (1 + 1.5 (1 + 0.1 e^-1.5))
    {240.0, 1.0, 7, 0.234, 2918.4685488218697},  // Ei y / (1 + 2 (1 + 0.1 e^-2))
    {240.0, 1.0, 8, 0.35100000000000003, 3300.57555145249},  // Ei y / (1 + 3 (1 + 0.1 e^-3))
    {240.0, 1.0, 9, 0.468, 3528.5897299775384},  // Ei y / (1 + 4 (1 + 0.1 e^-4))
    {240.0, 1.0, 10, 0.7020000000000001, 3785.367172532709},  // Ei y / (1 + 6 (1 + 0.1 e^-6))
    {240.0, 1.0, 11, 0.936, 3926.282922561147},  // Ei y / (1 + 8 (1 + 0.1 e^-8))
    {240.0, 1.0, 12, 1.4040000000000001, 4077.4130720776834},  // Ei y / (1 + 12 (1 + 0.1 e^-12))
    {240.0, 1.0, 13, 1.872, 4157.364661849434},  // Ei y / (1 + 16 (1 + 0.1 e^-16))
    {240.0, 1.0, 14, 2.6910000000000003, 4233.14999995837},  // Ei y / (1 + 23 (1 + 0.1 e^-23))
    {240.0, 1.0, 15, 3.5100000000000002, 4274.709677419316},  // Ei y / (1 + 30 (1 + 0.1 e^-30))
    {240.0, 1.0, 16, 4.680000000000001, 4309.463414634146},  // Ei y / (1 + 40 (1 + 0.1 e^-40))
    {240.0, 1.0, 17, 5.8500000000000005, 4330.588235294118},  // Ei y / (1 + 50 (1 + 0.1 e^-50))
    // x = 240 in: qc = 450.0, adjusted 450.0, pu0 = 184.04999999999998, N =
    // 10, pu = 2844.9967142668866, Ei = 24316.21123305031
    {240.0, 10.0, 1, 0.0, 0.0},  // Ei y / (1 + 0 (1 + 0.1 e^-0))
    {240.0, 10.0, 2, 0.02925, 560.272529164444},  // Ei y / (1 + 0.25 (1 + 0.1 e^-0.25))
    {240.0, 10.0, 3, 0.0585, 929.5391058522536},  // Ei y / (1 + 0.5 (1 + 0.1 e^-0.5))
    {240.0, 10.0, 4, 0.08775000000000001, 1195.090557253949},  // Ei y / (1 + 0.75 (1 + 0.1 e^-0.75))
    {240.0, 10.0, 5, 0.117, 1396.8055547874253},  // Ei y / (1 + 1 (1 + 0.1 e^-1))
    {240.0, 10.0, 6, 0.17550000000000002, 1684.4469731868094},  // Ei y / (1 + 1.5 (1 + 0.1 e^-1.5))
    {240.0, 10.0, 7, 0.234, 1879.7051145724595},  // Ei y / (1 + 2 (1 + 0.1 e^-2))
    {240.0, 10.0, 8, 0.35100000000000003, 2125.8096982414086},  // Ei y / (1 + 3 (1 + 0.1 e^-3))
    {240.0, 10.0, 9, 0.468, 2272.6673430639266},  // Ei y / (1 + 4 (1 + 0.1 e^-4))
    {240.0, 10.0, 10, 0.7020000000000001, 2438.0506130918434},  // Ei y / (1 + 6 (1 + 0.1 e^-6))
    {240.0, 10.0, 11, 0.936, 2528.810561887316},  // Ei y / (1 + 8 (1 + 0.1 e^-8))
    {240.0, 10.0, 12, 1.4040000000000001, 2626.1493237276695},  // Ei y / (1 + 12 (1 + 0.1 e^-12))
    {240.0, 10.0, 13, 1.872, 2677.6439380084457},  // Ei y / (1 + 16 (1 + 0.1 e^-16))
    {240.0, 10.0, 14, 2.6910000000000003, 2726.455184478954},  // Ei y / (1 + 23 (1 + 0.1 e^-23))
    {240.0, 10.0, 15, 3.5100000000000002, 2753.2226267098654},  // Ei y / (1 + 30 (1 + 0.1 e^-30))
    {240.0, 10.0, 16, 4.680000000000001, 2775.6065505042798},  // Ei y / (1 + 40 (1 + 0.1 e^-40))
    {240.0, 10.0, 17, 5.8500000000000005, 2789.212464967536},  // Ei y / (1 + 50 (1 + 0.1 e^-50))
};

// A 24-in pile in loess whose cone tip resistance runs from 300 psi at the
// pile head (x = 0) to 600 psi at x = 480 in: qc(x) = 300 + 300 x / 480.
// Above X = 2b = 48 in it is reduced by the factor X/(2b) + 0.5.
// pu0 = 0.409 qc, pu = pu0 b / (1 + 0.24 ln N), Ei = pu / yr; the curve
// p = Ei y / (1 + (y/yr)(1 + 0.1 e^(-y/yr))). Printed points at f yr with
// f = 0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50.
TEST(PY_Loess, Printed_Points_Against_Hand_Computation) {
    for (const Printed_Point& R : Printed_Points) {
        SCOPED_TRACE("x = " + std::to_string(R.x) + ", N = " + std::to_string(R.N) + ", point " +
                     std::to_string(R.k));
        const double qc = 300.0 + 300.0 * R.x / 480.0;
        const double pu = fn_pu_KSLoess(fn_pu0_KSLoess(fn_qc_Near_Pile_Head_KSLoess(qc, R.x, b)), b, R.N);
        const Loess_Curve C = fn_Loess_Curve(pu, fn_Reference_Deflection_KSLoess(i_USCS));
        const double y = fn_Printed_y_KSLoess(C, R.k);
        EXPECT_NEAR(y, R.y, 1e-6 * std::abs(R.y));
        EXPECT_NEAR(fn_p_KSLoess(C, y), R.p, 1e-6 * std::abs(R.p));
    }
}

TEST(PY_Loess, Cone_Resistance_Near_The_Pile_Head) {
    // Factor X/(2b) + 0.5 above X = 2b: 0.5 at the pile head, 1.0 at 2b and
    // below (no reduction).
    EXPECT_DOUBLE_EQ(fn_qc_Near_Pile_Head_KSLoess(400.0, 0.0, b), 200.0);
    EXPECT_DOUBLE_EQ(fn_qc_Near_Pile_Head_KSLoess(400.0, 24.0, b), 400.0);
    EXPECT_DOUBLE_EQ(fn_qc_Near_Pile_Head_KSLoess(400.0, 47.9, b), 400.0 * (47.9 / 48.0 + 0.5));
    EXPECT_DOUBLE_EQ(fn_qc_Near_Pile_Head_KSLoess(400.0, 48.0, b), 400.0);
    EXPECT_DOUBLE_EQ(fn_qc_Near_Pile_Head_KSLoess(400.0, 300.0, b), 400.0);
}

TEST(PY_Loess, Secant_At_Zero_Deflection_Is_The_Initial_Modulus) {
    // pu = 4417.2 lb/in (x = 240 in, N = 1): Ei = pu / yr = 37753.84615384615.
    // At y = 0 p/y has no value; the secant there is Ei, and it joins the
    // secant of the curve at small deflections: at y = 1e-6 yr,
    // p/y = Ei / (1 + 1e-6 (1 + 0.1 e^-1e-6)) = 37753.80462...
    const Loess_Curve C = fn_Loess_Curve(4417.2, yr);
    EXPECT_DOUBLE_EQ(C.rd_Ei, 37753.84615384615);
    EXPECT_EQ(fn_Secant_KSLoess(C, 0.0), C.rd_Ei);
    EXPECT_NEAR(fn_Secant_KSLoess(C, 1e-6 * yr), 37753.84615384615 / (1.0 + 1e-6 * (1.0 + 0.1 * std::exp(-1e-6))),
                1e-9);
    EXPECT_TRUE(std::isfinite(fn_Secant_KSLoess(C, 1e-300)));
}

TEST(PY_Loess, Cycle_Count) {
    // A static run makes its curve for one cycle whatever count is left in
    // the options; a cyclic run uses its count. The divisor 1 + 0.24 ln |N|
    // is 1 for one cycle, 1.552620422318571 for ten, and vanishes at
    // |N| = e^(-1/0.24) = 0.015503853599009314.
    EXPECT_EQ(fn_Cycles_KSLoess(0.0, false), 1.0);
    EXPECT_EQ(fn_Cycles_KSLoess(7.0, false), 1.0);
    EXPECT_EQ(fn_Cycles_KSLoess(7.0, true), 7.0);
    EXPECT_EQ(fn_Cycle_Divisor_KSLoess(1.0), 1.0);
    EXPECT_NEAR(fn_Cycle_Divisor_KSLoess(10.0), 1.552620422318571, 1e-12);
    EXPECT_NEAR(fn_Cycle_Divisor_KSLoess(0.015503853599009314), 0.0, 1e-15);
    EXPECT_NEAR(fn_Cycle_Divisor_KSLoess(-10.0), 1.552620422318571, 1e-12);
}

TEST(PY_Loess, Reference_Deflection) {
    // 0.117 in, and 0.117 x 0.0254 = 0.0029718 m.
    EXPECT_EQ(fn_Reference_Deflection_KSLoess(i_USCS), 0.117);
    EXPECT_NEAR(fn_Reference_Deflection_KSLoess(i_SI), 0.0029718, 1e-18);
}

constexpr int KSLoess = 12;

// The loess of the tables: one layer from the pile head (ground surface) to
// 480 in with qc = 300 psi at its top and 600 psi at its bottom, a 24-in
// pile, nodes at the given depths.
void US_Loess(std::initializer_list<double> depths) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.055, 0.0, 0.0, 0.0};
    soil_test::Add_Layer(KSLoess, 0.0, 480.0, P, P);
    S.rd_qc(1) = 300.0;
    S.rd_qc(2) = 600.0;
    soil_test::Set_Pile(480.0, 24.0);
    soil_test::Set_Nodes(depths);
}

TEST(PY_Loess, Secant_Modulus_At_The_Nodes) {
    // y = 0.1 in, Es = Ei / (1 + (y/yr)(1 + 0.1 e^(-y/yr))) with yr = 0.117:
    //   x = 30:  Ei = 0.409 x 358.594 x 24 / 0.117 = 30085.096 (N = 1), /
    // 1.55262 = 19376.981 (N = 10)
    //   x = 240: Ei = 0.409 x 450 x 24 / 0.117 = 37753.846 (N = 1), 24316.211 (N = 10)
    //   y = 0: the initial modulus, scaled like the curve: (pm/ym) Ei with pm = 0.8, ym = 1.5
    struct Case {
        double x, Y;
        bool b_Cyclic;
        bool b_Multipliers;
        double Es;
    };
    const Case Cases[] = {
        {30.0, 0.1, false, false, 15909.111656413985},  {30.0, 0.1, true, false, 10246.620118944762},
        {240.0, 0.1, false, false, 19964.375411970494}, {240.0, 0.1, true, false, 12858.503678675783},
        {30.0, 0.0, false, true, 16045.384615384612},   {240.0, 0.0, true, true, 12968.645990960165},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE("x = " + std::to_string(R.x) + ", Y = " + std::to_string(R.Y) + (R.b_Cyclic ? " cyclic" : ""));
        US_Loess({R.x});
        S.b_Cyclic = R.b_Cyclic;
        S.rd_Num_Cycles = 10.0;
        if (R.b_Multipliers) soil_test::Set_Multipliers(0.8, 1.5, 0.0, 480.0);
        S.Y(1) = R.Y;
        Compute_PY_KSLoess(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), R.Es, 1e-9 * R.Es);
    }
}

TEST(PY_Loess, Static_Run_Takes_One_Cycle_Whatever_Was_Left) {
    // A static run whose options leave 0 cycles (or 20, from an earlier
    // cyclic run): the curve of one cycle, and the count stays as it was.
    for (const double N : {0.0, 20.0, 0.015503853599009314}) {
        SCOPED_TRACE(N);
        US_Loess({240.0});
        S.rd_Num_Cycles = N;
        S.Y(1) = 0.1;
        Compute_PY_KSLoess(1);
        EXPECT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), 19964.375411970494, 1e-9 * 19964.375411970494);
        EXPECT_EQ(S.rd_Num_Cycles, N);
    }
}

TEST(PY_Loess, Cycle_Counts_Outside_The_Criterion_Are_Refused) {
    // Cyclic runs: more than 10.1 cycles, and counts whose divisor
    // 1 + 0.24 ln |N| is zero or negative (|N| <= e^(-1/0.24) = 0.0155,
    // N = 0 included), are Input Data Error No. 70 before any node.
    struct Row {
        double N;
        const char* c_Line;
    };
    const Row Rows[] = {
        {10.2, "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. "},
        {0.0, "With this value the divisor 1 + 0.24 ln N of the ultimate resistance of loess is zero or negative."},
        {0.015503853599009314,
         "With this value the divisor 1 + 0.24 ln N of the ultimate resistance of loess is zero or negative."},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.N);
        US_Loess({240.0});
        S.b_Cyclic = true;
        S.rd_Num_Cycles = R.N;
        S.Es(1) = -1.0;
        soil_test::Captured_Files F("loess_170");
        Compute_PY_KSLoess(1);
        F.Close();
        EXPECT_EQ(S.IERR, 170);
        EXPECT_EQ(S.Es(1), -1.0);
        const auto Lines = F.Report();
        ASSERT_GE(Lines.size(), 6u);
        EXPECT_EQ(Lines[2], "**** Input Data Error No. 70 ****");
        EXPECT_TRUE(soil_test::fn_Has_Line(Lines, R.c_Line));
    }
    // 10 and 10.1 cycles pass.
    for (const double N : {10.0, 10.1}) {
        US_Loess({240.0});
        S.b_Cyclic = true;
        S.rd_Num_Cycles = N;
        Compute_PY_KSLoess(1);
        EXPECT_EQ(S.IERR, 0);
    }
}

TEST(PY_Loess, Layer_Without_Thickness_Takes_Its_Top_Value) {
    // Top and bottom at 240 in: qc = 300 (the top value), no division by the
    // thickness: Ei = 0.409 x 300 x 24 / 0.117 = 25169.23076923077.
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.055, 0.0, 0.0, 0.0};
    soil_test::Add_Layer(KSLoess, 240.0, 240.0, P, P);
    S.X_Ground_Surface_bph = 0.0;
    S.rd_qc(1) = 300.0;
    S.rd_qc(2) = 600.0;
    soil_test::Set_Pile(480.0, 24.0);
    soil_test::Set_Nodes({240.0});
    Compute_PY_KSLoess(1);
    EXPECT_NEAR(S.Es(1), 25169.23076923077, 1e-8);
}

TEST(PY_Loess, Soil_Movement_Loads_The_Pile) {
    // With soil movement the moving soil loads the pile: q = Y_soil Es.
    US_Loess({240.0});
    S.b_UseSoilMovement_ALL = true;
    S.Y(1) = 0.3;
    S.Y_Soil_Node(1) = 0.2;
    Compute_PY_KSLoess(1);
    EXPECT_NEAR(S.Es(1), 19964.375411970494, 1e-9 * 19964.375411970494);
    EXPECT_NEAR(S.q(1), 0.2 * S.Es(1), 1e-9);
}

TEST(PY_Loess, Whole_Pile_Run_Converges_In_Equilibrium) {
    // A 24-in steel pipe pile, 60 ft long, free head, 10 kips of head shear.
    // Loess with qc from 300 psi at the ground surface to 600 psi at 70 ft, static and 5 cycles.
    // The run converges, the soil reactions balance the head shear, and the
    // curves printed at 10 ft and 40 ft are the criterion's.
    struct Layer_Case {
        const char* c_Layer;
        const char* c_Line7;
    };
    const Layer_Case Cases[] = {
        {"12 0.0 70.0\n95.0 300.0\n96.0 600.0\n",
         "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. "},
    };
    for (const Layer_Case& L : Cases) {
        for (const double rd_Cycles : {0.0, 5.0}) {
            SCOPED_TRACE(std::string(L.c_Layer) + (rd_Cycles > 0.0 ? "cyclic" : "static"));
            soil_test::Expect_Converged_In_Equilibrium(
                soil_test::fn_Run_Whole_Pile(soil_test::fn_Whole_Pile_Input(L.c_Layer, rd_Cycles)), L.c_Line7);
        }
    }
}

TEST(PY_Loess, Printed_Curves) {
    // The generator in print mode at the depths of the table, one cycle in a
    // static run (whatever count the options leave) and ten in a cyclic one:
    // each printed curve holds the table's points and the number of cycles
    // it is made for; nothing is stored in Es and nothing is written.
    for (const double N : {1.0, 10.0}) {
        for (const double x : {30.0, 240.0}) {
            SCOPED_TRACE("x = " + std::to_string(x) + ", N = " + std::to_string(N));
            US_Loess({x});
            S.b_Cyclic = N > 1.0;
            S.rd_Num_Cycles = N > 1.0 ? N : 0.0;
            S.i_PrintPYCurves = 1;
            S.X_Vert_PY(1) = x;
            S.Es(1) = 7.0;
            soil_test::Captured_Files F("loess_print");
            Compute_PY_KSLoess(1);
            F.Close();
            ASSERT_EQ(S.IERR, 0);
            EXPECT_EQ(S.Es(1), 7.0);
            EXPECT_TRUE(F.Report().empty());
            const PY_Printed_Curve& C = S.PY_Printed(1);
            EXPECT_EQ(C.Form, PY_Printed_Form::Loess);
            EXPECT_EQ(C.Loess.N, N);
            EXPECT_EQ(C.Loess.b_Near_Head, x < 48.0);
            EXPECT_NEAR(C.Loess.qc_Adjusted, x < 48.0 ? 358.59375 : 450.0, 1e-9);
            for (const Printed_Point& R : Printed_Points) {
                if (R.x != x || R.N != N) continue;
                SCOPED_TRACE(R.k);
                soil_test::Expect_Printed_Value(C.Points[static_cast<std::size_t>(R.k - 1)].y, R.y);
                soil_test::Expect_Printed_Value(C.Points[static_cast<std::size_t>(R.k - 1)].p, R.p);
            }
        }
    }
}

TEST(PY_Loess, Same_Problem_Same_Result_In_Both_Unit_Systems) {
    // qc in kPa and the pile in metres: pu0 b is in kN/m, yr = 0.0029718 m is
    // 0.117 in, and Es in kPa is Es in psi times 6.894757.
    const double rd_kPa_per_psi = 4.4482216152605 / (0.0254 * 0.0254) / 1000.0;
    const double rd_kN_m3_per_pci = 4.4482216152605 / (0.0254 * 0.0254 * 0.0254) / 1000.0;
    for (const double Y_in : {0.0, 0.1, 2.0}) {
        SCOPED_TRACE(Y_in);
        US_Loess({240.0});
        S.Y(1) = Y_in;
        Compute_PY_KSLoess(1);
        const double Es_US = S.Es(1);

        soil_test::Start(i_SI);
        const soil_test::Point_Values P{0.055 * rd_kN_m3_per_pci, 0.0, 0.0, 0.0};
        soil_test::Add_Layer(KSLoess, 0.0, 480.0 * 0.0254, P, P);
        S.rd_qc(1) = 300.0 * rd_kPa_per_psi;
        S.rd_qc(2) = 600.0 * rd_kPa_per_psi;
        soil_test::Set_Pile(480.0 * 0.0254, 24.0 * 0.0254);
        soil_test::Set_Nodes({240.0 * 0.0254});
        S.Y(1) = Y_in * 0.0254;
        Compute_PY_KSLoess(1);
        EXPECT_NEAR(S.Es(1) / (Es_US * rd_kPa_per_psi), 1.0, 1e-12);
    }
}

}  // namespace
