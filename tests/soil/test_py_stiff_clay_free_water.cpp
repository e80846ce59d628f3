// Stiff clay below free water after Reese, Cox and Koop (1975): the points
// of the printed static and cyclic curves against hand computation at a
// shallow depth (wedge resistance governs), a deep one (flow around the
// pile governs) and one near the ground surface (the initial line k z y
// governs), the joins of the pieces, the default k and epsilon-50, the
// moduli at the nodes, the errors, and whole-pile runs in equilibrium.
#include "soil/py_stiff_clay_free_water.h"
#include "soil/py_criterion_checks.h"
#include "soil/test_soil_profile.h"
#include "soil/soil_properties.h"
#include "base/analysis_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A 24-in pile in clay of c = ca = 15 psi (2160 psf), g' = 0.025 pci,
// eps50 = 0.005 (y50 = b eps50 = 0.12 in), k = 1000 pci static and 400 pci
// cyclic, layer 1 (z_e = z). The curve at depth z from the published
// expressions: pct = 2 ca b + g' b z + 2.83 ca z_e, pcd = 11 c b.
Stiff_Clay_Free_Water_Curve fn_Curve_at(double z, bool b_Cyclic) {
    const double b = 24.0, c = 15.0, g = 0.025, eps50 = 0.005;
    const double k = b_Cyclic ? 400.0 : 1000.0;
    Stiff_Clay_Free_Water_Curve C{};
    C.rd_pc = std::min(fn_pct_StfClyBW(c, g, b, z, z), fn_pcd_StfClyBW(c, b));
    C.rd_y50 = b * eps50;
    C.rd_As = fn_A_s(z / b);
    C.rd_Ac = fn_A_c(z / b);
    C.rd_kz = k * z;
    C.b_Cyclic = b_Cyclic;
    return C;
}

// Static points k = 1..13 at 0.5 (k - 1) As y50, then 10, 14, 18 and
// 19 As y50 (ya = As y50); cyclic points at 0.05 (k - 1) yp, then 1.0,
// 1.4, 1.8 and 1.9 yp with yp = 4.1 As y50. Each p is the lesser of the
// initial line k z y and the piece of the curve named in the comment.
// As = 0.2345 + 0.2958796 r - 0.0786111 r^2 + 0.0068981 r^3 (at most 0.6),
// Ac = 0.2 + 0.153333 r - 0.075 r^2 + 0.011667 r^3 (at most 0.3), r = z_e/b.
struct Printed_Point {
    double z;
    bool b_Cyclic;
    int k;
    double y, p;
};
constexpr Printed_Point Printed_Points[] = {
    // z = 48 in, static: As = 0.5669996, Ac = 0.3, pct = 2786.4, pcd = 3960.0,
    // pc = 2786.4, y50 = 0.12, k z = 48000.0
    {48.0, false, 1, 0.0, 0.0},  // 0.5 pc (y/y50)^0.5
    {48.0, false, 2, 0.034019976, 741.8051501834914},  // 0.5 pc (y/y50)^0.5
    {48.0, false, 3, 0.068039952, 1049.070904027704},  // 0.5 pc (y/y50)^0.5
    {48.0, false, 4, 0.102059928, 1220.4096807188373},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {48.0, false, 5, 0.136079904, 1330.3583003669828},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {48.0, false, 6, 0.17009988, 1404.3249155328565},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {48.0, false, 7, 0.204119856, 1452.5473689414027},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {48.0, false, 8, 0.238139832, 1480.8714787380145},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {48.0, false, 9, 0.272159808, 1493.068884156422},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {48.0, false, 10, 0.306179784, 1491.7615913448085},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {48.0, false, 11, 0.34019976, 1478.8696271798976},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {48.0, false, 12, 0.374219736, 1455.8544532430528},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {48.0, false, 13, 0.408239712, 1423.8624617695643},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {48.0, false, 14, 0.68039952, 1029.506097508137},  // 0.5 sqrt(6 As) pc - 0.411 pc - 0.0625 pc (y - 6 ya)/y50
    {48.0, false, 15, 0.9525593280000001, 634.5341761481368},  // 0.5 sqrt(6 As) pc - 0.411 pc - 0.0625 pc (y - 6 ya)/y50
    {48.0, false, 16, 1.224719136, 239.5622547881369},  // 0.5 sqrt(6 As) pc - 0.411 pc - 0.0625 pc (y - 6 ya)/y50
    {48.0, false, 17, 1.2927590880000002, 239.56225478813684},  // p_r = (0.5 sqrt(6 As) - 0.411 - 0.75 As) pc
    // z = 48 in, cyclic: As = 0.5669996, Ac = 0.3, pct = 2786.4, pcd = 3960.0,
    // pc = 2786.4, y50 = 0.12, k z = 19200.0
    {48.0, true, 1, 0.0, 0.0},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 2, 0.013948190160000002, 213.21348421587865},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 3, 0.027896380320000004, 389.9521590069524},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 4, 0.04184457048, 532.5751902537312},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 5, 0.05579276064000001, 643.6181539350181},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 6, 0.0697409508, 725.8399999999999},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 7, 0.08368914096, 782.2957069976675},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 8, 0.09763733112, 816.4604213817462},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 9, 0.11158552128000002, 832.48},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 10, 0.12553371144000003, 835.92},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 11, 0.1394819016, 832.48},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 12, 0.15343009176000003, 816.4604213817462},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 13, 0.16737828192, 782.2957069976676},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {48.0, true, 14, 0.2789638032, 562.184776649664},  // 0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50
    {48.0, true, 15, 0.39054932448, 341.94843329932786},  // 0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50
    {48.0, true, 16, 0.5021348457600001, 121.71208994899166},  // 0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50
    {48.0, true, 17, 0.53003122608, 121.71208994899177},  // 0.936 Ac pc - 0.102 pc yp/y50
    // z = 240 in, static: As = 0.6, Ac = 0.3, pct = 11052.0, pcd = 3960.0, pc
    // = 3960.0, y50 = 0.12, k z = 240000.0
    {240.0, false, 1, 0.0, 0.0},  // 0.5 pc (y/y50)^0.5
    {240.0, false, 2, 0.036, 1084.4906638602288},  // 0.5 pc (y/y50)^0.5
    {240.0, false, 3, 0.072, 1533.7014050981372},  // 0.5 pc (y/y50)^0.5
    {240.0, false, 4, 0.10799999999999998, 1786.819310518888},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {240.0, false, 5, 0.144, 1951.1813277204576},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {240.0, false, 6, 0.18, 2063.441862189251},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {240.0, false, 7, 0.21599999999999997, 2138.430137974565},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {240.0, false, 8, 0.252, 2184.6200932831507},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {240.0, false, 9, 0.288, 2207.4800501331156},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {240.0, false, 10, 0.32399999999999995, 2210.811468161782},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {240.0, false, 11, 0.36, 2197.397743446936},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {240.0, false, 12, 0.39599999999999996, 2169.357164316777},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {240.0, false, 13, 0.43199999999999994, 2128.3510375301257},  // 0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25
    {240.0, false, 14, 0.72, 1535.2258602800348},  // 0.5 sqrt(6 As) pc - 0.411 pc - 0.0625 pc (y - 6 ya)/y50
    {240.0, false, 15, 1.008, 941.2258602800346},  // 0.5 sqrt(6 As) pc - 0.411 pc - 0.0625 pc (y - 6 ya)/y50
    {240.0, false, 16, 1.2959999999999998, 347.225860280035},  // 0.5 sqrt(6 As) pc - 0.411 pc - 0.0625 pc (y - 6 ya)/y50
    {240.0, false, 17, 1.3679999999999999, 347.22586028003457},  // p_r = (0.5 sqrt(6 As) - 0.411 - 0.75 As) pc
    // z = 240 in, cyclic: As = 0.6, Ac = 0.3, pct = 11052.0, pcd = 3960.0, pc
    // = 3960.0, y50 = 0.12, k z = 96000.0
    {240.0, true, 1, 0.0, 0.0},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 2, 0.014759999999999995, 303.01657963496996},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 3, 0.02951999999999999, 554.1955748160825},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 4, 0.044279999999999986, 756.8898052701607},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 5, 0.05903999999999998, 914.7028027500257},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 6, 0.07379999999999998, 1031.5555555555557},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 7, 0.08855999999999997, 1111.7897644669695},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 8, 0.10331999999999997, 1160.3442681135928},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 9, 0.11807999999999996, 1183.111111111111},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 10, 0.13283999999999996, 1188.0},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 11, 0.14759999999999995, 1183.111111111111},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 12, 0.16235999999999995, 1160.3442681135928},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 13, 0.17711999999999994, 1111.7897644669695},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {240.0, true, 14, 0.2951999999999999, 780.7536000000001},  // 0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50
    {240.0, true, 15, 0.41327999999999987, 449.53920000000016},  // 0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50
    {240.0, true, 16, 0.5313599999999998, 118.32480000000032},  // 0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50
    {240.0, true, 17, 0.5608799999999998, 118.32480000000044},  // 0.936 Ac pc - 0.102 pc yp/y50
    // z = 2 in, static: As = 0.25861471487268517, Ac = 0.2122636684027778, pct
    // = 806.1, pcd = 3960.0, pc = 806.1, y50 = 0.12, k z = 2000.0
    {2.0, false, 1, 0.0, 0.0},  // 0.5 pc (y/y50)^0.5
    {2.0, false, 2, 0.01551688289236111, 31.03376578472222},  // initial line k z y = 2000 y
    {2.0, false, 3, 0.03103376578472222, 62.06753156944444},  // initial line k z y = 2000 y
    {2.0, false, 4, 0.04655064867708333, 93.10129735416665},  // initial line k z y = 2000 y
    {2.0, false, 5, 0.06206753156944444, 124.13506313888888},  // initial line k z y = 2000 y
    // z = 2 in, cyclic: As = 0.25861471487268517, Ac = 0.2122636684027778, pct
    // = 806.1, pcd = 3960.0, pc = 806.1, y50 = 0.12, k z = 800.0
    {2.0, true, 1, 0.0, 0.0},  // Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5)
    {2.0, true, 2, 0.006361921985868055, 5.089537588694444},  // initial line k z y = 800 y
    {2.0, true, 3, 0.01272384397173611, 10.179075177388889},  // initial line k z y = 800 y
    {2.0, true, 4, 0.019085765957604164, 15.268612766083331},  // initial line k z y = 800 y
    {2.0, true, 5, 0.02544768794347222, 20.358150354777777},  // initial line k z y = 800 y
};

TEST(PY_Stiff_Clay_Free_Water, Printed_Points_Against_Hand_Computation) {
    for (const Printed_Point& R : Printed_Points) {
        SCOPED_TRACE("z = " + std::to_string(R.z) + (R.b_Cyclic ? " cyclic" : " static") + ", point " +
                     std::to_string(R.k));
        const Stiff_Clay_Free_Water_Curve C = fn_Curve_at(R.z, R.b_Cyclic);
        const double y = fn_Printed_y_StfClyBW(C, R.k);
        EXPECT_NEAR(y, R.y, 1e-6 * std::abs(R.y));
        EXPECT_NEAR(fn_p_StfClyBW(C, y), R.p, 1e-6 * std::abs(R.p));
    }
}

TEST(PY_Stiff_Clay_Free_Water, Joins_Of_The_Pieces) {
    // Static: continuous at ya and at 18 ya; at 6 ya the softening piece ends
    // 0.055 x 5^1.25 pc = 0.41122 pc below 0.5 sqrt(6 As) pc and the falling
    // line starts 0.411 pc below it: a step up of 0.00022091483583569 pc.
    // Cyclic: continuous at 1.8 yp; at 0.6 yp the parabola gives
    // (1 - (1/3)^2.5) Ac pc = 0.93585 Ac pc against 0.936 Ac pc: a step up
    // of 0.00015002990995849 Ac pc. The deep curves (no initial line).
    const double e = 1e-9;
    for (const bool b_Cyclic : {false, true}) {
        SCOPED_TRACE(b_Cyclic ? "cyclic" : "static");
        const Stiff_Clay_Free_Water_Curve C = fn_Curve_at(240.0, b_Cyclic);
        const double ya = C.rd_As * C.rd_y50;
        const double yp = 4.1 * ya;
        const double pc = C.rd_pc;
        if (!b_Cyclic) {
            EXPECT_NEAR(fn_p_StfClyBW(C, ya * (1 + e)), fn_p_StfClyBW(C, ya * (1 - e)), 1e-6 * pc);
            EXPECT_NEAR(fn_p_StfClyBW(C, 6 * ya * (1 + e)) - fn_p_StfClyBW(C, 6 * ya * (1 - e)),
                        0.00022091483583569493 * pc, 1e-6 * pc);
            EXPECT_NEAR(fn_p_StfClyBW(C, 18 * ya * (1 + e)), fn_p_StfClyBW(C, 18 * ya * (1 - e)), 1e-6 * pc);
        } else {
            EXPECT_NEAR(fn_p_StfClyBW(C, 0.6 * yp * (1 + e)) - fn_p_StfClyBW(C, 0.6 * yp * (1 - e)),
                        0.0001500299099584934 * C.rd_Ac * pc, 1e-6 * pc);
            EXPECT_NEAR(fn_p_StfClyBW(C, 1.8 * yp * (1 + e)), fn_p_StfClyBW(C, 1.8 * yp * (1 - e)), 1e-6 * pc);
        }
    }
}

TEST(PY_Stiff_Clay_Free_Water, Residual_Resistance) {
    // Deep: As = 0.6, Ac = 0.3, pc = 11 c b = 3960 lb/in.
    //   static p_r = (0.5 sqrt(3.6) - 0.411 - 0.45) 3960 = 347.2258602800346
    //   cyclic p_r = (0.936 x 0.3 - 0.4182 x 0.6) 3960 = 118.3248
    EXPECT_NEAR(fn_pu_StfClyBW(fn_Curve_at(240.0, false)), 347.2258602800346, 1e-9);
    EXPECT_NEAR(fn_pu_StfClyBW(fn_Curve_at(240.0, true)), 118.3248, 1e-9);
}

TEST(PY_Stiff_Clay_Free_Water, Default_k_And_Epsilon_50) {
    // Classes of c: below 1000 psf, to 2000, to 4000, from 4000 psf.
    struct Case {
        int i_Units;
        double c;
        double k_Static, k_Cyclic, eps50;
        const char* c_Source;
    };
    const Case Cases[] = {
        {i_USCS, 6.9, 250.0, 100.0, 0.011, "below 1000 psf"},
        {i_USCS, 6.944444444444445, 500.0, 200.0, 0.007, "1000 psf"},
        {i_USCS, 13.88888888888889, 1000.0, 400.0, 0.005, "2000 psf"},
        {i_USCS, 27.77777777777778, 2000.0, 800.0, 0.004, "4000 psf"},
        {i_SI, 47.8, 67861.775, 27144.71, 0.011, "below 1000 psf in kPa"},
        {i_SI, 47.88025898033334, 135723.55, 54289.42, 0.007, "1000 psf in kPa"},
        {i_SI, 100.0, 271447.1, 108578.84, 0.005, "2000 to 4000 psf in kPa"},
        {i_SI, 191.52103592133335, 542894.2, 217157.68, 0.004, "4000 psf in kPa"},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE(R.c_Source);
        EXPECT_EQ(fn_Default_k_StfClyBW(R.c, false, R.i_Units), R.k_Static);
        EXPECT_EQ(fn_Default_k_StfClyBW(R.c, true, R.i_Units), R.k_Cyclic);
        EXPECT_EQ(fn_Default_Eps50_StfClyBW(R.c, R.i_Units), R.eps50);
    }
}

constexpr int StfClyBW = 2;

// One layer of the same clay from the ground surface at the pile head to
// 600 in (c = 15 psi, g' = 0.025 pci, eps50 = 0.005), k_Top = k_Bot = k;
// a 24-in pile; nodes at the given depths.
void US_Stiff_Clay(double k, std::initializer_list<double> depths) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.025, 15.0, 0.0, 0.005};
    soil_test::Add_Layer(StfClyBW, 0.0, 600.0, P, P);
    S.rd_k_Top(1) = k;
    S.rd_k_Bot(1) = k;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes(depths);
}

TEST(PY_Stiff_Clay_Free_Water, Secant_Modulus_At_The_Nodes) {
    // p from the rows of the printed-point test's curves, Es = p / y:
    //   z = 48, static, y = 0.2:  0.5 pc (y/y50)^0.5 - 0.055 pc (y/ya - 1)^1.25 = 1447.858; / 0.2
    //   z = 48, cyclic, y = 0.2:  0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50 = 718.036; / 0.2
    //   z = 240, static, y = 0.5: 0.5 sqrt(6 As) pc - 0.411 pc - 0.0625 pc (y
    // - 6 ya)/y50 = 1988.976; / 0.5
    //   z = 240, cyclic, y = 0.5: 0.936 Ac pc - 0.085 pc (y - 0.6 yp)/y50 = 206.290; / 0.5
    //   y = 0: the initial slope k z, without multipliers
    struct Case {
        double z, Y;
        bool b_Cyclic;
        double Es;
    };
    const Case Cases[] = {
        {48.0, 0.2, false, 7239.290863189508},  {48.0, 0.2, true, 3590.17817512752},
        {240.0, 0.5, false, 3977.951720560069}, {240.0, 0.5, true, 412.57919999999945},
        {48.0, -0.2, false, 7239.290863189508}, {48.0, 0.0, false, 48000.0},
        {240.0, 0.0, true, 96000.0},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE("z = " + std::to_string(R.z) + ", Y = " + std::to_string(R.Y) + (R.b_Cyclic ? " cyclic" : ""));
        US_Stiff_Clay(R.b_Cyclic ? 400.0 : 1000.0, {R.z});
        S.b_Cyclic = R.b_Cyclic;
        S.Y(1) = R.Y;
        Compute_PY_StfClyBW(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), R.Es, 1e-9 * R.Es);
    }
}

TEST(PY_Stiff_Clay_Free_Water, Default_k_Leaves_The_Input_As_Read) {
    // k_Top = 0 asks for the default: c = 15 psi (2160 psf) takes 1000 pci
    // static, so at y = 0 Es = k z = 48000 at z = 48. A bottom value of 0
    // stands for the top one; the layer data keep what was read.
    US_Stiff_Clay(0.0, {48.0});
    S.Y(1) = 0.0;
    Compute_PY_StfClyBW(1);
    EXPECT_NEAR(S.Es(1), 48000.0, 1e-9);
    EXPECT_EQ(S.rd_k_Bot(1), 0.0);

    US_Stiff_Clay(300.0, {48.0});
    S.rd_k_Bot(1) = -5.0;
    Compute_PY_StfClyBW(1);
    EXPECT_NEAR(S.Es(1), 300.0 * 48.0, 1e-9);
    EXPECT_EQ(S.rd_k_Bot(1), -5.0);
}

TEST(PY_Stiff_Clay_Free_Water, Zero_Cohesion_Below_The_First_Node) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.025, 0.0, 0.0, 0.005};
    soil_test::Add_Layer(StfClyBW, 0.0, 600.0, P, P);
    S.rd_k_Top(1) = 500.0;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({60.0, 120.0});
    S.Y(1) = 1.0;
    S.Y(2) = 1.0;
    soil_test::Captured_Files F("stiff_clay_free_water_114");
    Compute_PY_StfClyBW(1);
    F.Close();
    EXPECT_EQ(S.Es(1), 0.0);  // the first node passes: pc = 0
    EXPECT_EQ(S.IERR, 114);
    const auto R = F.Report();
    ASSERT_GE(R.size(), 6u);
    EXPECT_EQ(R[0], "**** Input Data Error No. 14 ****");
    EXPECT_EQ(R[5], "Problem:  A zero was input for the cohesion of a stiff clay. ");
    EXPECT_EQ(F.Message()[0], "**** Input Data Error No. 14 ****");
}

TEST(PY_Stiff_Clay_Free_Water, Modulus_That_Is_Not_A_Number_Stops_The_Run) {
    // A y-multiplier of 0: y = |Y| / 0 is infinite and p / (0 x y) is not a
    // number, under either loading.
    for (const bool b_Cyclic : {false, true}) {
        SCOPED_TRACE(b_Cyclic ? "cyclic" : "static");
        US_Stiff_Clay(1000.0, {120.0});
        S.b_Cyclic = b_Cyclic;
        soil_test::Set_Multipliers(1.0, 0.0, 0.0, 600.0);
        S.Y(1) = 1.0;
        soil_test::Captured_Files F("stiff_clay_free_water_256");
        Compute_PY_StfClyBW(1);
        F.Close();
        EXPECT_EQ(S.IERR, 256);
    }
}

TEST(PY_Stiff_Clay_Free_Water, Whole_Pile_Run_Converges_In_Equilibrium) {
    // A 24-in steel pipe pile, 60 ft long, free head, 10 kips of head shear.
    // Stiff clay below water from 1500 to 3000 psf over 70 ft, k from 500 to
    // 1000 pci, static and 100 cycles.
    // The run converges, the soil reactions balance the head shear, and the
    // curves printed at 10 ft and 40 ft are the criterion's.
    struct Layer_Case {
        const char* c_Layer;
        const char* c_Line7;
    };
    const Layer_Case Cases[] = {
        {"2 0.0 70.0\n55.0 1500.0 0.007 500.0\n60.0 3000.0 0.005 1000.0\n",
         "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. "},
    };
    for (const Layer_Case& L : Cases) {
        for (const double rd_Cycles : {0.0, 100.0}) {
            SCOPED_TRACE(std::string(L.c_Layer) + (rd_Cycles > 0.0 ? "cyclic" : "static"));
            soil_test::Expect_Converged_In_Equilibrium(
                soil_test::fn_Run_Whole_Pile(soil_test::fn_Whole_Pile_Input(L.c_Layer, rd_Cycles)), L.c_Line7);
        }
    }
}

TEST(PY_Stiff_Clay_Free_Water, Printed_Curves) {
    // The generator in print mode at the depths of the table: each printed
    // curve holds the table's points; nothing is stored in Es and nothing is
    // written.
    for (const bool b_Cyclic : {false, true}) {
        for (const double z : {48.0, 240.0}) {
            SCOPED_TRACE("z = " + std::to_string(z) + (b_Cyclic ? " cyclic" : " static"));
            US_Stiff_Clay(b_Cyclic ? 400.0 : 1000.0, {z});
            S.b_Cyclic = b_Cyclic;
            S.rd_Num_Cycles = 100.0;
            S.i_PrintPYCurves = 1;
            S.X_Vert_PY(1) = z;
            S.Es(1) = 7.0;
            soil_test::Captured_Files F("stiff_clay_free_water_print");
            Compute_PY_StfClyBW(1);
            F.Close();
            ASSERT_EQ(S.IERR, 0);
            EXPECT_EQ(S.Es(1), 7.0);
            EXPECT_TRUE(F.Report().empty());
            const PY_Printed_Curve& C = S.PY_Printed(1);
            EXPECT_EQ(C.Form, PY_Printed_Form::Stiff_Clay_Free_Water);
            for (const Printed_Point& R : Printed_Points) {
                if (R.z != z || R.b_Cyclic != b_Cyclic) continue;
                SCOPED_TRACE(R.k);
                soil_test::Expect_Printed_Value(C.Points[static_cast<std::size_t>(R.k - 1)].y, R.y);
                soil_test::Expect_Printed_Value(C.Points[static_cast<std::size_t>(R.k - 1)].p, R.p);
            }
        }
    }
}

TEST(PY_Stiff_Clay_Free_Water, Layer_Without_Thickness_Takes_Its_Top_Modulus) {
    // A layer whose top and bottom lie at 48 in: k = k_Top = 300 pci without
    // a division by the thickness; Es(0) = k z = 14400.
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.025, 15.0, 0.0, 0.005};
    soil_test::Add_Layer(StfClyBW, 48.0, 48.0, P, P);
    S.X_Ground_Surface_bph = 0.0;
    S.rd_k_Top(1) = 300.0;
    S.rd_k_Bot(1) = 900.0;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({48.0});
    Compute_PY_StfClyBW(1);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.Es(1), 14400.0, 1e-9);
}

TEST(PY_Stiff_Clay_Free_Water, Same_Problem_Same_Result_In_Both_Unit_Systems) {
    // The problem of the US tests in SI units (psi -> kPa x 6.894757,
    // pci -> kN/m3 x 271.4471, in -> m x 0.0254): Es in kPa is Es in psi
    // times 6.894757, at no deflection too.
    const double rd_kPa_per_psi = 4.4482216152605 / (0.0254 * 0.0254) / 1000.0;
    const double rd_kN_m3_per_pci = 4.4482216152605 / (0.0254 * 0.0254 * 0.0254) / 1000.0;
    for (const bool b_Cyclic : {false, true}) {
        for (const double Y_in : {0.0, 0.2, 0.5}) {
            SCOPED_TRACE(std::string(b_Cyclic ? "cyclic, y = " : "static, y = ") + std::to_string(Y_in));
            US_Stiff_Clay(1000.0, {48.0});
            S.b_Cyclic = b_Cyclic;
            S.Y(1) = Y_in;
            Compute_PY_StfClyBW(1);
            const double Es_US = S.Es(1);

            soil_test::Start(i_SI);
            const soil_test::Point_Values P{0.025 * rd_kN_m3_per_pci, 15.0 * rd_kPa_per_psi, 0.0, 0.005};
            soil_test::Add_Layer(StfClyBW, 0.0, 600.0 * 0.0254, P, P);
            S.rd_k_Top(1) = 1000.0 * rd_kN_m3_per_pci;
            S.rd_k_Bot(1) = 1000.0 * rd_kN_m3_per_pci;
            soil_test::Set_Pile(600.0 * 0.0254, 24.0 * 0.0254);
            soil_test::Set_Nodes({48.0 * 0.0254});
            S.b_Cyclic = b_Cyclic;
            S.Y(1) = Y_in * 0.0254;
            Compute_PY_StfClyBW(1);
            EXPECT_NEAR(S.Es(1) / (Es_US * rd_kPa_per_psi), 1.0, 1e-12);
        }
    }
}

}  // namespace
