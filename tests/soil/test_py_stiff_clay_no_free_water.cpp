// Stiff clay without free water after Welch and Reese (1972), with and
// without a given initial modulus k: the points of the printed static and
// cyclic curves against hand computation at a shallow depth (the wedge
// resistance governs) and a deep one (flow around the pile governs), the
// limiting modulus, the joins of the curve, the cycle count of static runs,
// the defaults, the moduli at the nodes, the refused inputs, and whole-pile
// runs in equilibrium.
#include "soil/py_stiff_clay_no_free_water.h"
#include "soil/py_stiff_clay_with_k.h"
#include "soil/py_criterion_checks.h"
#include "soil/test_soil_profile.h"
#include "base/analysis_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A 24-in pile in clay of c = 10 psi (1440 psf), g' = 0.03 pci,
// eps50 = 0.007: y50 = 2.5 eps50 b = 0.42 in; layer 1 (z_e = z);
// pct = 3 c b + g' b z + 0.5 c z_e, pcd = 9 c b. Cyclic runs of N = 100
// cycles: stretch 1 + 0.6 log10 100 = 2.2. With a given k: 500 pci static,
// 200 pci cyclic.
constexpr double b = 24.0;
constexpr int StfClyAW = 3;
constexpr int StfClyAK = 4;
Stiff_Clay_Curve fn_Curve_at(double z, bool b_Cyclic, bool b_Initial_Line) {
    const double c = 10.0, g = 0.03, eps50 = 0.007;
    Stiff_Clay_Curve C{};
    C.rd_pu = std::min(fn_pct_StfClyAW(c, g, b, z, z), fn_pcd_StfClyAW(c, b));
    C.rd_y50 = 2.5 * eps50 * b;
    C.rd_Stretch = fn_Cyclic_Stretch_StfClyAW(fn_Cycles_StfClyAW(100.0, b_Cyclic));
    C.b_Initial_Line = b_Initial_Line;
    C.rd_kz = (b_Cyclic ? 200.0 : 500.0) * z;
    return C;
}

struct Case {
    double z;
    bool b_Cyclic;
    int k;
    double y, p;
};

constexpr Case No_Water_Points[] = {
    // z = 24 in, static: pct = 857.28, pcd = 2160.0, pu = 857.28, stretch = 1.0, kz = None
    {24.0, false, 1, 0.0, 0.0},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 2, 0.00013274074074074075, 57.151999999999994},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 3, 0.002123851851851852, 114.30399999999999},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 4, 0.010752000000000003, 171.45600000000002},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 5, 0.03398162962962963, 228.60799999999998},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 6, 0.08296296296296296, 285.76},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 7, 0.17203200000000005, 342.91200000000003},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 8, 0.31871051851851856, 400.064},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 9, 0.5437060740740741, 457.21599999999995},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 10, 0.870912, 514.3679999999999},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 11, 1.3274074074074074, 571.52},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 12, 1.943457185185185, 628.6719999999999},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 13, 2.7525120000000007, 685.8240000000001},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 14, 3.791208296296297, 742.976},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 15, 5.099368296296297, 800.128},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 16, 6.720000000000001, 857.28},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 17, 8.4, 857.28},  // pu
    // z = 24 in, cyclic N = 100: pct = 857.28, pcd = 2160.0, pu = 857.28, stretch = 2.2, kz = None
    {24.0, true, 1, 0.0, 0.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 2, 0.0002920296296296297, 57.151999999999994},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 3, 0.004672474074074075, 114.30399999999999},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 4, 0.02365440000000001, 171.45600000000002},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 5, 0.0747595851851852, 228.60799999999998},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 6, 0.18251851851851852, 285.76},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 7, 0.37847040000000015, 342.91200000000003},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 8, 0.7011631407407409, 400.064},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 9, 1.1961533629629633, 457.21599999999995},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 10, 1.9160064, 514.3679999999999},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 11, 2.9202962962962964, 571.52},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 12, 4.275605807407407, 628.6719999999999},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 13, 6.055526400000002, 685.8240000000001},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 14, 8.340658251851854, 742.976},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 15, 11.218610251851855, 800.128},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 16, 14.784000000000002, 857.28},  // pu
    {24.0, true, 17, 18.480000000000004, 857.28},  // pu
    // z = 300 in, static: pct = 2436.0, pcd = 2160.0, pu = 2160.0, stretch = 1.0, kz = None
    {300.0, false, 1, 0.0, 0.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 2, 0.00013274074074074075, 144.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 3, 0.002123851851851852, 288.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 4, 0.010752000000000003, 432.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 5, 0.03398162962962963, 576.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 6, 0.08296296296296296, 720.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 7, 0.17203200000000005, 864.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 8, 0.31871051851851856, 1008.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 9, 0.5437060740740741, 1152.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 10, 0.870912, 1296.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 11, 1.3274074074074074, 1440.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 12, 1.943457185185185, 1584.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 13, 2.7525120000000007, 1728.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 14, 3.791208296296297, 1872.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 15, 5.099368296296297, 2016.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 16, 6.720000000000001, 2160.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 17, 8.4, 2160.0},  // pu
    // z = 300 in, cyclic N = 100: pct = 2436.0, pcd = 2160.0, pu = 2160.0, stretch = 2.2, kz = None
    {300.0, true, 1, 0.0, 0.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 2, 0.0002920296296296297, 144.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 3, 0.004672474074074075, 288.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 4, 0.02365440000000001, 432.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 5, 0.0747595851851852, 576.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 6, 0.18251851851851852, 720.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 7, 0.37847040000000015, 864.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 8, 0.7011631407407409, 1008.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 9, 1.1961533629629633, 1152.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 10, 1.9160064, 1296.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 11, 2.9202962962962964, 1440.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 12, 4.275605807407407, 1584.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 13, 6.055526400000002, 1728.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 14, 8.340658251851854, 1872.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 15, 11.218610251851855, 2016.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 16, 14.784000000000002, 2160.0},  // pu
    {300.0, true, 17, 18.480000000000004, 2160.0},  // pu
};

// The same curves cut by the initial line k z y (k = 500 pci static, 200 pci cyclic).
constexpr Case With_k_Points[] = {
    // z = 24 in, static: pct = 857.28, pcd = 2160.0, pu = 857.28, stretch = 1.0, kz = 12000.0
    {24.0, false, 1, 0.0, 0.0},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 2, 0.00013274074074074075, 1.592888888888889},  // k z y = 12000.0 y
    {24.0, false, 3, 0.002123851851851852, 25.486222222222224},  // k z y = 12000.0 y
    {24.0, false, 4, 0.010752000000000003, 129.02400000000003},  // k z y = 12000.0 y
    {24.0, false, 5, 0.03398162962962963, 228.60799999999998},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 6, 0.08296296296296296, 285.76},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 7, 0.17203200000000005, 342.91200000000003},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 8, 0.31871051851851856, 400.064},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 9, 0.5437060740740741, 457.21599999999995},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 10, 0.870912, 514.3679999999999},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 11, 1.3274074074074074, 571.52},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 12, 1.943457185185185, 628.6719999999999},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 13, 2.7525120000000007, 685.8240000000001},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 14, 3.791208296296297, 742.976},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 15, 5.099368296296297, 800.128},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 16, 6.720000000000001, 857.28},  // 0.5 pu (y/y50)^0.25
    {24.0, false, 17, 8.4, 857.28},  // pu
    // z = 24 in, cyclic N = 100: pct = 857.28, pcd = 2160.0, pu = 857.28,
    // stretch = 2.2, kz = 4800.0
    {24.0, true, 1, 0.0, 0.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 2, 0.0002920296296296297, 1.4017422222222227},  // k z y = 4800.0 y
    {24.0, true, 3, 0.004672474074074075, 22.427875555555563},  // k z y = 4800.0 y
    {24.0, true, 4, 0.02365440000000001, 113.54112000000005},  // k z y = 4800.0 y
    {24.0, true, 5, 0.0747595851851852, 228.60799999999998},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 6, 0.18251851851851852, 285.76},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 7, 0.37847040000000015, 342.91200000000003},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 8, 0.7011631407407409, 400.064},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 9, 1.1961533629629633, 457.21599999999995},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 10, 1.9160064, 514.3679999999999},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 11, 2.9202962962962964, 571.52},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 12, 4.275605807407407, 628.6719999999999},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 13, 6.055526400000002, 685.8240000000001},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 14, 8.340658251851854, 742.976},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 15, 11.218610251851855, 800.128},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {24.0, true, 16, 14.784000000000002, 857.28},  // pu
    {24.0, true, 17, 18.480000000000004, 857.28},  // pu
    // z = 300 in, static: pct = 2436.0, pcd = 2160.0, pu = 2160.0, stretch = 1.0, kz = 150000.0
    {300.0, false, 1, 0.0, 0.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 2, 0.00013274074074074075, 19.91111111111111},  // k z y = 150000.0 y
    {300.0, false, 3, 0.002123851851851852, 288.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 4, 0.010752000000000003, 432.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 5, 0.03398162962962963, 576.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 6, 0.08296296296296296, 720.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 7, 0.17203200000000005, 864.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 8, 0.31871051851851856, 1008.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 9, 0.5437060740740741, 1152.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 10, 0.870912, 1296.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 11, 1.3274074074074074, 1440.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 12, 1.943457185185185, 1584.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 13, 2.7525120000000007, 1728.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 14, 3.791208296296297, 1872.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 15, 5.099368296296297, 2016.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 16, 6.720000000000001, 2160.0},  // 0.5 pu (y/y50)^0.25
    {300.0, false, 17, 8.4, 2160.0},  // pu
    // z = 300 in, cyclic N = 100: pct = 2436.0, pcd = 2160.0, pu = 2160.0,
    // stretch = 2.2, kz = 60000.0
    {300.0, true, 1, 0.0, 0.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 2, 0.0002920296296296297, 17.521777777777782},  // k z y = 60000.0 y
    {300.0, true, 3, 0.004672474074074075, 280.3484444444445},  // k z y = 60000.0 y
    {300.0, true, 4, 0.02365440000000001, 432.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 5, 0.0747595851851852, 576.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 6, 0.18251851851851852, 720.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 7, 0.37847040000000015, 864.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 8, 0.7011631407407409, 1008.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 9, 1.1961533629629633, 1152.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 10, 1.9160064, 1296.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 11, 2.9202962962962964, 1440.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 12, 4.275605807407407, 1584.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 13, 6.055526400000002, 1728.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 14, 8.340658251851854, 1872.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 15, 11.218610251851855, 2016.0},  // 0.5 pu (y/(y50 (1 + 0.6 log10 N)))^0.25
    {300.0, true, 16, 14.784000000000002, 2160.0},  // pu
    {300.0, true, 17, 18.480000000000004, 2160.0},  // pu
};

void Check_Points(const Case* Cases, std::size_t n, bool b_Initial_Line) {
    for (std::size_t i = 0; i < n; ++i) {
        const Case& R = Cases[i];
        SCOPED_TRACE("z = " + std::to_string(R.z) + (R.b_Cyclic ? " cyclic" : " static") + ", point " +
                     std::to_string(R.k));
        const Stiff_Clay_Curve C = fn_Curve_at(R.z, R.b_Cyclic, b_Initial_Line);
        const double y = fn_Printed_y_StfClyAW(C, R.k);
        EXPECT_NEAR(y, R.y, 1e-6 * std::abs(R.y));
        EXPECT_NEAR(fn_p_StfClyAW(C, y), R.p, 1e-6 * std::abs(R.p));
    }
}

// Printed points y(k) = P ((k - 1)/15)^4 for k = 1..16 and 1.25 P for
// k = 17, with P = 16 y50 (1 + 0.6 log10 N) the deflection at which the
// curve reaches pu (N = 1 under static loading).
TEST(PY_Stiff_Clay_No_Water, Printed_Points_Against_Hand_Computation) {
    Check_Points(No_Water_Points, std::size(No_Water_Points), false);
}

// The same curves cut by the initial line k z y.
TEST(PY_Stiff_Clay_With_k, Printed_Points_Against_Hand_Computation) {
    Check_Points(With_k_Points, std::size(With_k_Points), true);
}

TEST(PY_Stiff_Clay_No_Water, Limiting_Modulus) {
    // Es_max = 0.5 pu (y50 / (2e-5 b))^0.75 / y50, the secant of the static
    // curve at 2e-5 b = 4.8e-4 in:
    //   z = 24:  0.5 x 857.28 x (0.42 / 4.8e-4)^0.75 / 0.42 = 164191.03693917042
    //   z = 300: 0.5 x 2160 x (0.42 / 4.8e-4)^0.75 / 0.42 = 413695.22185121325
    struct Row {
        double z, Es;
    };
    for (const Row R : {Row{24.0, 164191.03693917042}, Row{300.0, 413695.22185121325}}) {
        SCOPED_TRACE(R.z);
        EXPECT_NEAR(fn_Es_Max_StfClyAW(fn_Curve_at(R.z, false, false), b), R.Es, 1e-6 * R.Es);
    }
    EXPECT_DOUBLE_EQ(fn_Limiting_y_StfClyAW(b), 4.8e-4);
}

TEST(PY_Stiff_Clay_No_Water, Curve_Joins_Its_Plateau) {
    // 0.5 x 16^(1/4) = 1: the quarter-power curve meets pu at 16 y50 (1 +
    // 0.6 log10 N), static and cyclic, without a step.
    for (const bool b_Cyclic : {false, true}) {
        SCOPED_TRACE(b_Cyclic ? "cyclic" : "static");
        const Stiff_Clay_Curve C = fn_Curve_at(24.0, b_Cyclic, false);
        const double y = 16.0 * C.rd_y50 * C.rd_Stretch;
        EXPECT_NEAR(fn_p_StfClyAW(C, y * (1 - 1e-9)), C.rd_pu, 1e-6 * C.rd_pu);
        EXPECT_EQ(fn_p_StfClyAW(C, y * (1 + 1e-9)), C.rd_pu);
    }
}

TEST(PY_Stiff_Clay_With_k, Initial_Line_Holds_Beyond_The_Plateau) {
    // Near the ground surface the initial line can lie below pu at 16 y50:
    // z = 1 in, k = 50 pci, kz = 50 lb/in2; pu = 3 c b + g' b z + 0.5 c z =
    // 720 + 0.72 + 5 = 725.72 lb/in; at 16 y50 = 6.72 in the line gives 336.
    // The curve stays on the line past 16 y50 instead of jumping to pu:
    // at 17 y50 = 7.14 in, p = 357.
    Stiff_Clay_Curve C = fn_Curve_at(1.0, false, true);
    C.rd_kz = 50.0;
    EXPECT_NEAR(C.rd_pu, 725.72, 1e-9);
    EXPECT_NEAR(fn_p_StfClyAW(C, 6.72), 336.0, 1e-9);
    EXPECT_NEAR(fn_p_StfClyAW(C, 6.72 * (1 + 1e-9)), 336.0, 1e-6);
    EXPECT_NEAR(fn_p_StfClyAW(C, 7.14), 357.0, 1e-9);
}

TEST(PY_Stiff_Clay_No_Water, Cycle_Count) {
    // A static run makes its curve for one cycle whatever count is left in
    // the options; a cyclic run uses its count, at least one (no water) or
    // one in place of none (with k).
    struct Row {
        double N;
        bool b_Cyclic;
        double N_AW, N_AK;
    };
    const Row Rows[] = {{0.0, false, 1.0, 1.0},  {20.0, false, 1.0, 1.0}, {0.0, true, 1.0, 1.0},
                        {0.5, true, 1.0, 0.5},   {100.0, true, 100.0, 100.0}};
    for (const Row& R : Rows) {
        SCOPED_TRACE(std::to_string(R.N) + (R.b_Cyclic ? " cyclic" : " static"));
        EXPECT_EQ(fn_Cycles_StfClyAW(R.N, R.b_Cyclic), R.N_AW);
        EXPECT_EQ(fn_Cycles_StfClyAK(R.N, R.b_Cyclic), R.N_AK);
    }
}

TEST(PY_Stiff_Clay_No_Water, Defaults) {
    struct Row {
        int i_Units;
        double c, eps50, k_Static, k_Cyclic;
        const char* c_Source;
    };
    const Row Rows[] = {
        {i_USCS, 6.94, 0.011, 250.0, 100.0, "below 1000 psf"},
        {i_USCS, 6.944444444444445, 0.007, 500.0, 200.0, "1000 psf"},
        {i_USCS, 20.0, 0.005, 1000.0, 400.0, "2000 to 4000 psf"},
        {i_USCS, 27.77777777777778, 0.004, 2000.0, 800.0, "4000 psf"},
        {i_SI, 47.88025, 0.011, 67861.8, 27144.71, "just below 47.88025694 kPa"},
        {i_SI, 47.88025694, 0.007, 135723.6, 54289.4, "47.88025694 kPa"},
        {i_SI, 95.76051388, 0.005, 271447.2, 108578.9, "95.76051388 kPa"},
        {i_SI, 191.5210278, 0.004, 542894.4, 217157.7, "191.5210278 kPa"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.c_Source);
        EXPECT_EQ(fn_Default_Eps50_StfClyAW(R.c, R.i_Units), R.eps50);
        EXPECT_EQ(fn_Default_k_StfClyAK(R.c, false, R.i_Units), R.k_Static);
        EXPECT_EQ(fn_Default_k_StfClyAK(R.c, true, R.i_Units), R.k_Cyclic);
    }
}

// One layer of the clay of the tables from the ground surface at the pile
// head to 600 in (c = 10 psi, g' = 0.03 pci, eps50 = 0.007), a 24-in pile,
// nodes at the given depths; with k (code 4) k_Top = k_Bot = k.
void US_Stiff_Clay(int i_Code, double k, std::initializer_list<double> depths) {
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.03, 10.0, 0.0, 0.007};
    soil_test::Add_Layer(i_Code, 0.0, 600.0, P, P);
    S.rd_k_Top(1) = k;
    S.rd_k_Bot(1) = k;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes(depths);
}

void Run_Generator(int i_Code) {
    if (i_Code == StfClyAW) {
        Compute_PY_StfClyAW(1);
    } else {
        Compute_PY_StfClyAK(1);
    }
}

TEST(PY_Stiff_Clay_No_Water, Secant_Modulus_At_The_Nodes) {
    // Es = p / y on the curves of the tables (N = 100 cycles in cyclic runs):
    //   z = 24, y = 1:  0.5 x 857.28 x (1/0.42)^0.25 = 532.452 static;
    // (1/(0.42 x 2.2))^0.25: 437.195 cyclic
    //   z = 300, y = 1: 0.5 x 2160 x (1/0.42)^0.25 = 1341.564 static; 1101.554 cyclic
    //   z = 24, y = 0.005: the curve 141.6 (static) and 116.3 (cyclic) lie above
    //   the line k z y of code 4 (500 x 24 x 0.005 = 60; 200 x 24 x 0.005 = 24):
    //   Es = k z.
    struct Case {
        int i_Code;
        double z, Y;
        bool b_Cyclic;
        double Es;
    };
    const Case Cases[] = {
        {StfClyAW, 24.0, 1.0, false, 532.451890872323},   {StfClyAW, 24.0, 1.0, true, 437.19451375547374},
        {StfClyAW, 300.0, 1.0, false, 1341.5641147398958}, {StfClyAW, 300.0, 1.0, true, 1101.5539260356281},
        {StfClyAW, 24.0, 0.005, false, 28317.367065468767}, {StfClyAW, 24.0, 0.005, true, 23251.297886725955},
        {StfClyAK, 24.0, 1.0, false, 532.451890872323},   {StfClyAK, 24.0, 1.0, true, 437.19451375547374},
        {StfClyAK, 300.0, 1.0, false, 1341.5641147398958}, {StfClyAK, 300.0, 1.0, true, 1101.5539260356281},
        {StfClyAK, 24.0, 0.005, false, 12000.0},          {StfClyAK, 24.0, 0.005, true, 4800.0},
        {StfClyAK, 24.0, 0.0, false, 12000.0},            {StfClyAK, 300.0, 0.0, true, 60000.0},
    };
    for (const Case& R : Cases) {
        SCOPED_TRACE("code " + std::to_string(R.i_Code) + ", z = " + std::to_string(R.z) + ", Y = " +
                     std::to_string(R.Y) + (R.b_Cyclic ? " cyclic" : ""));
        US_Stiff_Clay(R.i_Code, R.b_Cyclic ? 200.0 : 500.0, {R.z});
        S.b_Cyclic = R.b_Cyclic;
        S.rd_Num_Cycles = 100.0;
        S.Y(1) = R.Y;
        Run_Generator(R.i_Code);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.Es(1), R.Es, 1e-9 * R.Es);
    }
}

TEST(PY_Stiff_Clay_No_Water, Limiting_Modulus_With_Multipliers) {
    // pm = 0.8, ym = 1.5 at y = 0: (pm / ym) Es_max = 0.8 / 1.5 x 164191.037 at z = 24.
    US_Stiff_Clay(StfClyAW, 0.0, {24.0});
    soil_test::Set_Multipliers(0.8, 1.5, 0.0, 600.0);
    Compute_PY_StfClyAW(1);
    EXPECT_NEAR(S.Es(1), 0.8 / 1.5 * 164191.03693917042, 1e-6);
}

TEST(PY_Stiff_Clay_No_Water, Cycle_Count_Is_Not_Changed) {
    // A static run whose options leave 0 or 20 cycles: the curve is the
    // static one and the count stays as it was.
    for (const int i_Code : {StfClyAW, StfClyAK}) {
        for (const double N : {0.0, 0.5, 20.0}) {
            SCOPED_TRACE("code " + std::to_string(i_Code) + ", N = " + std::to_string(N));
            US_Stiff_Clay(i_Code, 500.0, {24.0});
            S.rd_Num_Cycles = N;
            S.Y(1) = 1.0;
            Run_Generator(i_Code);
            EXPECT_NEAR(S.Es(1), 532.451890872323, 1e-9);
            EXPECT_EQ(S.rd_Num_Cycles, N);
        }
    }
}

TEST(PY_Stiff_Clay_With_k, Negative_k_Is_Refused) {
    US_Stiff_Clay(StfClyAK, -200.0, {24.0});
    S.Es(1) = -1.0;
    soil_test::Captured_Files F("stiff_clay_k_189");
    Compute_PY_StfClyAK(1);
    F.Close();
    EXPECT_EQ(S.IERR, 189);
    EXPECT_EQ(S.Es(1), -1.0);
    const auto M = F.Message();
    ASSERT_GE(M.size(), 5u);
    EXPECT_EQ(M[0], "**** Input Data Error No. 89 ****");
    EXPECT_EQ(M[3], "Problem:  The initial modulus k at the top of soil layer 1 of stiff clay without");
    EXPECT_EQ(M[4], "          free water is  -2.0000E+02 pci. A negative k gives negative soil moduli.");
    EXPECT_EQ(F.Report()[0], "**** Input Data Error No. 89 ****");
    EXPECT_TRUE(soil_test::fn_Has_Line(F.Report(), "Ketra ended prematurely due to input error number INP00089"));
}

TEST(PY_Stiff_Clay_With_k, Default_k_And_Bottom_Value) {
    // k_Top = 0: the default for c = 10 psi (1440 psf), 500 pci static, even
    // with a positive bottom value; a bottom value of 0 or less stands for the
    // top value; the layer data keep what was read.
    US_Stiff_Clay(StfClyAK, 0.0, {24.0});
    S.rd_k_Bot(1) = 900.0;
    Compute_PY_StfClyAK(1);
    EXPECT_NEAR(S.Es(1), 500.0 * 24.0, 1e-9);

    US_Stiff_Clay(StfClyAK, 300.0, {24.0});
    S.rd_k_Bot(1) = 0.0;
    Compute_PY_StfClyAK(1);
    EXPECT_NEAR(S.Es(1), 300.0 * 24.0, 1e-9);
    EXPECT_EQ(S.rd_k_Bot(1), 0.0);

    // k from 300 at the top (0 in) to 900 at the bottom (600 in): 324 at 24 in.
    US_Stiff_Clay(StfClyAK, 300.0, {24.0});
    S.rd_k_Bot(1) = 900.0;
    Compute_PY_StfClyAK(1);
    EXPECT_NEAR(S.Es(1), 324.0 * 24.0, 1e-9);
}

TEST(PY_Stiff_Clay_No_Water, Zero_Cohesion_Below_The_First_Node) {
    struct Row {
        int i_Code;
        const char* c_First_File;  // the file that gets the block first
    };
    for (const Row R : {Row{StfClyAW, "report"}, Row{StfClyAK, "message"}}) {
        SCOPED_TRACE(R.i_Code);
        soil_test::Start(i_USCS);
        const soil_test::Point_Values P{0.03, 0.0, 0.0, 0.007};
        soil_test::Add_Layer(R.i_Code, 0.0, 600.0, P, P);
        S.rd_k_Top(1) = 500.0;
        soil_test::Set_Pile(600.0, 24.0);
        soil_test::Set_Nodes({60.0, 120.0});
        soil_test::Captured_Files F("stiff_clay_113");
        Run_Generator(R.i_Code);
        F.Close();
        EXPECT_EQ(S.IERR, 113);
        EXPECT_EQ(F.Report()[3], "Problem:  Zero was input for cohesion of stiff clay without free water.");
        EXPECT_EQ(F.Message()[3], "Problem:  Zero was input for cohesion of stiff clay without free water.");
    }
}

TEST(PY_Stiff_Clay_No_Water, Whole_Pile_Run_Converges_In_Equilibrium) {
    // A 24-in steel pipe pile, 60 ft long, free head, 10 kips of head shear.
    // Stiff clay above water from 1500 to 3000 psf over 70 ft, without and
    // with k (500 to 1000 pci), static and 100 cycles.
    // The run converges, the soil reactions balance the head shear, and the
    // curves printed at 10 ft and 40 ft are the criterion's.
    struct Layer_Case {
        const char* c_Layer;
        const char* c_Line7;
    };
    const Layer_Case Cases[] = {
        {"3 0.0 70.0\n55.0 1500.0 0.007\n60.0 3000.0 0.005\n",
         "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. "},
        {"4 0.0 70.0\n55.0 1500.0 0.007 500.0\n60.0 3000.0 0.005 1000.0\n",
         "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. "},
    };
    for (const Layer_Case& L : Cases) {
        for (const double rd_Cycles : {0.0, 100.0}) {
            SCOPED_TRACE(std::string(L.c_Layer) + (rd_Cycles > 0.0 ? "cyclic" : "static"));
            soil_test::Expect_Converged_In_Equilibrium(
                soil_test::fn_Run_Whole_Pile(soil_test::fn_Whole_Pile_Input(L.c_Layer, rd_Cycles)), L.c_Line7);
        }
    }
}

TEST(PY_Stiff_Clay_No_Water, Printed_Curves) {
    // The generators in print mode at the depths of the tables: each printed
    // curve holds the table's points and the number of cycles it is made for
    // (one in a static run); nothing is stored in Es and nothing is written.
    struct Variant {
        int i_Code;
        const Case* Points;
        std::size_t n;
        PY_Printed_Form Form;
    };
    const Variant Variants[] = {
        {StfClyAW, No_Water_Points, std::size(No_Water_Points), PY_Printed_Form::Stiff_Clay_No_Free_Water},
        {StfClyAK, With_k_Points, std::size(With_k_Points), PY_Printed_Form::Stiff_Clay_With_k},
    };
    for (const Variant& V : Variants) {
        for (const bool b_Cyclic : {false, true}) {
            for (const double z : {24.0, 300.0}) {
                SCOPED_TRACE("code " + std::to_string(V.i_Code) + ", z = " + std::to_string(z) +
                             (b_Cyclic ? " cyclic" : " static"));
                US_Stiff_Clay(V.i_Code, b_Cyclic ? 200.0 : 500.0, {z});
                S.b_Cyclic = b_Cyclic;
                S.rd_Num_Cycles = 100.0;
                S.i_PrintPYCurves = 1;
                S.X_Vert_PY(1) = z;
                S.Es(1) = 7.0;
                soil_test::Captured_Files F("stiff_clay_print");
                Run_Generator(V.i_Code);
                F.Close();
                ASSERT_EQ(S.IERR, 0);
                EXPECT_EQ(S.Es(1), 7.0);
                EXPECT_TRUE(F.Report().empty());
                const PY_Printed_Curve& C = S.PY_Printed(1);
                EXPECT_EQ(C.Form, V.Form);
                EXPECT_EQ(C.Stiff_Clay.N, b_Cyclic ? 100.0 : 1.0);
                for (std::size_t j = 0; j < V.n; ++j) {
                    const Case& R = V.Points[j];
                    if (R.z != z || R.b_Cyclic != b_Cyclic) continue;
                    SCOPED_TRACE(R.k);
                    soil_test::Expect_Printed_Value(C.Points[static_cast<std::size_t>(R.k - 1)].y, R.y);
                    soil_test::Expect_Printed_Value(C.Points[static_cast<std::size_t>(R.k - 1)].p, R.p);
                }
            }
        }
    }
}

TEST(PY_Stiff_Clay_With_k, Layer_Without_Thickness_Takes_Its_Top_Modulus) {
    // A layer whose top and bottom lie at 24 in: k = k_Top = 300 pci without
    // a division by the thickness; Es(0) = k z = 7200.
    soil_test::Start(i_USCS);
    const soil_test::Point_Values P{0.03, 10.0, 0.0, 0.007};
    soil_test::Add_Layer(StfClyAK, 24.0, 24.0, P, P);
    S.X_Ground_Surface_bph = 0.0;
    S.rd_k_Top(1) = 300.0;
    S.rd_k_Bot(1) = 900.0;
    soil_test::Set_Pile(600.0, 24.0);
    soil_test::Set_Nodes({24.0});
    Compute_PY_StfClyAK(1);
    EXPECT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.Es(1), 7200.0, 1e-9);
}

TEST(PY_Stiff_Clay_No_Water, Same_Problem_Same_Result_In_Both_Unit_Systems) {
    // The problem of the US tests in SI units: Es in kPa is Es in psi times
    // 6.894757, at no deflection (the limiting modulus, the line k z) too.
    const double rd_kPa_per_psi = 4.4482216152605 / (0.0254 * 0.0254) / 1000.0;
    const double rd_kN_m3_per_pci = 4.4482216152605 / (0.0254 * 0.0254 * 0.0254) / 1000.0;
    for (const int i_Code : {StfClyAW, StfClyAK}) {
        for (const bool b_Cyclic : {false, true}) {
            for (const double Y_in : {0.0, 0.005, 1.0}) {
                SCOPED_TRACE(std::to_string(i_Code) + (b_Cyclic ? " cyclic, y = " : " static, y = ") +
                             std::to_string(Y_in));
                US_Stiff_Clay(i_Code, 500.0, {24.0});
                S.b_Cyclic = b_Cyclic;
                S.rd_Num_Cycles = 100.0;
                S.Y(1) = Y_in;
                Run_Generator(i_Code);
                const double Es_US = S.Es(1);

                soil_test::Start(i_SI);
                const soil_test::Point_Values P{0.03 * rd_kN_m3_per_pci, 10.0 * rd_kPa_per_psi, 0.0, 0.007};
                soil_test::Add_Layer(i_Code, 0.0, 600.0 * 0.0254, P, P);
                S.rd_k_Top(1) = 500.0 * rd_kN_m3_per_pci;
                S.rd_k_Bot(1) = 500.0 * rd_kN_m3_per_pci;
                soil_test::Set_Pile(600.0 * 0.0254, 24.0 * 0.0254);
                soil_test::Set_Nodes({24.0 * 0.0254});
                S.b_Cyclic = b_Cyclic;
                S.rd_Num_Cycles = 100.0;
                S.Y(1) = Y_in * 0.0254;
                Run_Generator(i_Code);
                EXPECT_NEAR(S.Es(1) / (Es_US * rd_kPa_per_psi), 1.0, 1e-12);
            }
        }
    }
}

}  // namespace
