// Sections given by curves of moment against bending stiffness: the m-fold
// refinement of each curve to fill a table row, the zero-moment point put in
// front, the unrefined copy of a full curve, the thrust levels and nominal
// capacities, the report note, the plot records Line 3b, 4b and 5b, and the
// curves refused before anything is written.
//
// Refinement by hand: a curve of N points with n working points (N, plus a
// zero point when the first moment is not 0) is refined m = (150 - N) /
// (n - 1) times, giving (n - 1) m + 1 table points.
#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/run_files.h"
#include "report/section_curves_report.h"
#include "section/section_driver.h"
#include "section/user_mei_curves.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

// A plot record: the fields, blanks up to column 104 and the label.
std::string Record(const std::string& c_Fields, const std::string& c_Label) {
    return c_Fields + std::string(104 - c_Fields.size(), ' ') + c_Label;
}

// Curve l of the section in process: its thrust and its (M, EI) points.
void Curve(int l, double rd_Thrust, const std::vector<std::pair<double, double>>& Points) {
    Section_Data& Sec = S.Section(S.i_Section);
    Sec.Num_User_Thrusts = std::max(Sec.Num_User_Thrusts, l);
    Sec.rd_User_Thrust(l) = rd_Thrust;
    Sec.Num_User_MEI_Points(l) = static_cast<int>(Points.size());
    for (int k = 1; k <= static_cast<int>(Points.size()); ++k) {
        Sec.rd_User_M(k, l) = Points[static_cast<std::size_t>(k - 1)].first;
        Sec.rd_User_EI(k, l) = Points[static_cast<std::size_t>(k - 1)].second;
    }
}

// The tables of the section in process with its thrust list, then its
// report.
void Build_And_Write_User_Curves() {
    Compute_User_Curve_Section(S.i_Section);
    if (S.IERR > 0) return;
    Write_User_Curve_Section(S.i_Section);
}

class User_MEI_Curves : public ::testing::Test {
protected:
    Run_Folder D{"user_mei"};

    void TearDown() override {
        Files.Report.Close();
        Files.Plot.Close();
        Files.Message.Close();
    }
    void Start(int i_Units, int s = 1) {
        TearDown();
        Clear_Analysis_State();
        S.IUNITS = i_Units;
        ASSERT_TRUE(Files.Report.Open((D.Path() / "r.out").string(), '.'));
        ASSERT_TRUE(Files.Plot.Open((D.Path() / "r.plt").string(), '.'));
        ASSERT_TRUE(Files.Message.Open((D.Path() / "r.msg").string(), '.'));
        S.Num_Sections = s;
        S.i_Section = s;
        S.Section(s).i_Section_Type = i_Type_User_Curves;
        S.Section(s).b_User_MEI_Input = true;
    }
    std::vector<std::string> Lines(std::string_view c_Name) {
        TearDown();
        return D.Lines(c_Name);
    }
};

// Two US curves starting at zero moment, two points each: m = 148, 149 table
// points. Curve 1: M 0 to 1e6 in-lb, EI 2e9 to 1e9 lb-in^2, at 100 kips;
// curve 2: M 0 to 2e6 in-lb, EI 3e9 to 1e9, at 200 kips.
TEST_F(User_MEI_Curves, TwoPointCurvesFillTheRowUS) {
    Start(1);
    Curve(1, 100000.0, {{0.0, 2.0e9}, {1.0e6, 1.0e9}});
    Curve(2, 200000.0, {{0.0, 3.0e9}, {2.0e6, 1.0e9}});
    Build_And_Write_User_Curves();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Thrust_Levels, 2);
    EXPECT_DOUBLE_EQ(S.rd_Thrust_Level(1), 100.0);
    EXPECT_DOUBLE_EQ(S.rd_Thrust_Level(2), 200.0);
    ASSERT_EQ(S.Num_Mphi_Points(1, 1), 149);
    ASSERT_EQ(S.Num_Mphi_Points(1, 2), 149);
    struct Point {
        int k;
        double M;    // kip-in
        double EI;   // kip-in^2
    };
    // Point 1 + j: M = j 1000 / 148, EI = 2e6 - j 1e6 / 148 (level 1).
    for (const Point& P : {Point{1, 0.0, 2.0e6}, Point{2, 1000.0 / 148.0, 2.0e6 - 1.0e6 / 148.0},
                           Point{75, 74000.0 / 148.0, 1.5e6}, Point{149, 1000.0, 1.0e6}}) {
        SCOPED_TRACE(P.k);
        EXPECT_NEAR(S.M_Table(1, 1)(P.k), P.M, 1e-9);
        EXPECT_NEAR(S.EI_Table(1, 1)(P.k), P.EI, 1e-6);
        EXPECT_NEAR(S.Phi_Table(1, 1)(P.k), P.M / P.EI, 1e-15);
    }
    // Nominal capacities in lb-in: the largest moment times 1000.
    EXPECT_DOUBLE_EQ(S.Mn_Table(1, 1), 1.0e6);
    EXPECT_DOUBLE_EQ(S.Mn_Table(1, 2), 2.0e6);

    const std::vector<std::string> c_Report = Lines("r.out");
    const std::vector<std::string> c_Note = {
        "Moment-Curvature properties for Section 1 were determined from input nonlinear ",
        "M-EI properties. Bending stiffness values for computations will be determined by ",
        "interpolation along and in between curves using curvature and axial thrust values. ",
        "",
    };
    EXPECT_EQ(c_Report, c_Note);

    const std::vector<std::string> c_Plot = D.Lines("r.plt");
    ASSERT_EQ(c_Plot.size(), 1u + 2u * 150u);
    EXPECT_EQ(c_Plot[0], Record("    2", "Line 3b : Number of axial thrusts for input M-EI section"));
    EXPECT_EQ(c_Plot[1], Record("  149" + std::string(10, ' ') + "  1.0000000E+02  1.0000000E+03",
                                "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                                "(in-kips), Section 1"));
    EXPECT_EQ(c_Plot[2], Record("  0.0000000E+00  2.0000000E+06  0.0000000E+00",
                                "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, "
                                "AxLd#=1, CurvPnt#=1"));
    EXPECT_EQ(c_Plot[150], Record("  1.0000000E+03  1.0000000E+06  1.0000000E-03",
                                  "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, "
                                  "AxLd#=1, CurvPnt#=149"));
    EXPECT_EQ(c_Plot[151], Record("  149" + std::string(10, ' ') + "  2.0000000E+02  2.0000000E+03",
                                  "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
                                  "Cap. (in-kips), Section 1"));
}

// A curve that does not start at zero moment gets a zero point in front with
// the stiffness of its first point: N = 3, n = 4, m = 147 / 3 = 49, 148
// points. SI values are stored unchanged.
TEST_F(User_MEI_Curves, ZeroPointInFrontSI) {
    Start(2);
    Curve(1, 50.0, {{100.0, 50000.0}, {200.0, 40000.0}, {300.0, 30000.0}});
    Build_And_Write_User_Curves();
    ASSERT_EQ(S.IERR, 0);
    ASSERT_EQ(S.Num_Mphi_Points(1, 1), 148);
    EXPECT_DOUBLE_EQ(S.M_Table(1, 1)(1), 0.0);
    EXPECT_DOUBLE_EQ(S.EI_Table(1, 1)(1), 50000.0);
    // Point 50 is the first user point (1 + 49), point 99 the second.
    EXPECT_NEAR(S.M_Table(1, 1)(50), 100.0, 1e-9);
    EXPECT_NEAR(S.M_Table(1, 1)(99), 200.0, 1e-9);
    EXPECT_NEAR(S.EI_Table(1, 1)(99), 40000.0, 1e-9);
    EXPECT_NEAR(S.M_Table(1, 1)(148), 300.0, 1e-12);
    EXPECT_NEAR(S.Phi_Table(1, 1)(148), 0.01, 1e-15);
    EXPECT_DOUBLE_EQ(S.Mn_Table(1, 1), 300.0);
    EXPECT_DOUBLE_EQ(S.rd_Thrust_Level(1), 50.0);

    const std::vector<std::string> c_Plot = Lines("r.plt");
    ASSERT_EQ(c_Plot.size(), 1u + 1u + 148u);
    EXPECT_EQ(c_Plot[1], Record("  148" + std::string(10, ' ') + "  5.0000000E+01  3.0000000E+02",
                                "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. "
                                "(kN-m), Section 1"));
    EXPECT_EQ(c_Plot[149], Record("  3.0000000E+02  3.0000000E+04  1.0000000E-02",
                                  "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=1, "
                                  "AxLd#=1, CurvPnt#=148"));
}

// 150 points and a nonzero first moment: n - 1 = 150, m = 0, the user points
// are copied as they are and the zero point is not used.
TEST_F(User_MEI_Curves, FullCurveCopiedUnrefined) {
    Start(2);
    std::vector<std::pair<double, double>> Points;
    for (int k = 1; k <= 150; ++k) Points.push_back({10.0 * k, 1000.0 - k});
    Curve(1, 0.0, Points);
    Build_And_Write_User_Curves();
    ASSERT_EQ(S.IERR, 0);
    ASSERT_EQ(S.Num_Mphi_Points(1, 1), 150);
    EXPECT_DOUBLE_EQ(S.M_Table(1, 1)(1), 10.0);
    EXPECT_DOUBLE_EQ(S.EI_Table(1, 1)(1), 999.0);
    EXPECT_DOUBLE_EQ(S.M_Table(1, 1)(150), 1500.0);
    EXPECT_DOUBLE_EQ(S.Phi_Table(1, 1)(150), 1500.0 / 850.0);
}

// A section of user curves other than the first writes no Line 3b; its
// thrusts replace the thrust levels.
TEST_F(User_MEI_Curves, LaterSectionWritesNoCountRecord) {
    Start(2, 2);
    S.Num_Thrust_Levels = 3;
    Curve(1, 75.0, {{0.0, 100.0}, {10.0, 50.0}});
    Build_And_Write_User_Curves();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Thrust_Levels, 1);
    EXPECT_DOUBLE_EQ(S.rd_Thrust_Level(1), 75.0);
    const std::vector<std::string> c_Plot = Lines("r.plt");
    ASSERT_EQ(c_Plot.size(), 1u + 149u);
    EXPECT_EQ(c_Plot[0].substr(104), "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment "
                                     "Cap. (kN-m), Section 2");
}

TEST_F(User_MEI_Curves, NoThrustsOnlyTheCountRecord) {
    Start(1);
    S.Num_Thrust_Levels = 4;
    Build_And_Write_User_Curves();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Thrust_Levels, 0);
    EXPECT_TRUE(Lines("r.out").empty());
    EXPECT_EQ(D.Lines("r.plt"),
              std::vector<std::string>{Record("    0", "Line 3b : Number of axial thrusts for input M-EI section")});
}

// Curves that would divide by zero, and counts beyond the tables, are
// refused with Runtime Error 53 before any record is written.
TEST_F(User_MEI_Curves, RefusedCurves) {
    struct Case {
        const char* c_What;
        std::function<void(User_MEI_Curves&)> Fill;
        std::string c_Problem;
    };
    const std::vector<Case> Cases = {
        {"single point at zero moment", [](User_MEI_Curves&) { Curve(1, 0.0, {{0.0, 100.0}}); },
         "Problem:  Bending curve 1 of section 1 is a single point at zero moment,"},
        {"zero stiffness", [](User_MEI_Curves&) { Curve(1, 0.0, {{0.0, 100.0}, {10.0, 0.0}}); },
         "Problem:  Point 2 of bending curve 1 of section 1 has a bending"},
        {"negative stiffness in the second curve",
         [](User_MEI_Curves&) {
             Curve(1, 0.0, {{0.0, 100.0}, {10.0, 50.0}});
             Curve(2, 10.0, {{5.0, -100.0}, {10.0, 50.0}});
         },
         "Problem:  Point 1 of bending curve 2 of section 1 has a bending"},
        {"no points", [](User_MEI_Curves&) { Curve(1, 0.0, {}); },
         "Problem:  Bending curve 1 of section 1 has 0 points; a curve has 1 to 150"},
        {"too many curves",
         [](User_MEI_Curves&) { S.Section(1).Num_User_Thrusts = 101; },
         "Problem:  Section 1 has 101 bending curves; at most 100 can be used."},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        Start(1);
        S.Num_Thrust_Levels = 2;
        C.Fill(*this);
        Build_And_Write_User_Curves();
        EXPECT_EQ(S.IERR, 253);
        EXPECT_EQ(S.Num_Thrust_Levels, 2);
        const std::vector<std::string> c_Report = Lines("r.out");
        ASSERT_GE(c_Report.size(), 5u);
        EXPECT_EQ(c_Report[2], "**** Runtime Error No. 53 ****");
        EXPECT_EQ(c_Report[4], C.c_Problem);
        EXPECT_TRUE(D.Lines("r.plt").empty());
    }
}

}  // namespace
