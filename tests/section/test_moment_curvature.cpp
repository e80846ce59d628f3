// Moment-curvature analysis of whole sections, each prepared here as the
// section driver prepares it: a steel pipe against its plastic moment Z Fy
// and its elastic stiffness E I; a rectangular reinforced concrete section
// against a strain-compatibility hand computation with the same concrete
// model and against the ACI rectangular stress block; a round drilled shaft
// against its transformed uncracked stiffness and a capacity estimate; the
// curvature steps and the stop rules; the marks; the capacity rules and
// warnings; the thrust lists of EI-only runs and the capacity errors of
// lateral runs; and the faults that must not come back (yield mark and
// steel stress from slices without steel, prestrain left by an earlier
// section, a pruned thrust list passed on, an unbalanced neutral axis).
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "run/section_road.h"
#include "section/moment_curvature.h"
#include "section/section_geometry.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double rd_Pi = std::numbers::pi;

std::string fn_Read_File(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::string c_Text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::erase(c_Text, '\r');
    return c_Text;
}

// Bar of a section prepared for the analysis: diameter, area, centre.
struct Bar {
    double d, A, x, y;
};

class MomentCurvature : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Analysis_State();
        c_Dir_ = std::filesystem::temp_directory_path() /
                 ("ketra_mphi_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(c_Dir_);
        ASSERT_TRUE(Files.Report.Open((c_Dir_ / "pile.out").string(), '.'));
        ASSERT_TRUE(Files.Plot.Open((c_Dir_ / "pile.plt").string(), '.'));
        S.c_Report_File_Name = (c_Dir_ / "pile.out").string();
        S.c_Plot_File_Name = (c_Dir_ / "pile.plt").string();
        S.IUNITS = i_USCS;
        S.i_Analysis_Type = i_EI_And_Lateral;
        S.b_PrintAll = true;
        S.Num_Sections = 1;
        S.i_Section = 1;
        for (int n = 1; n <= 12; ++n) {
            S.c_MvsEI_Report_Name(n) = (c_Dir_ / ("mvsei_" + std::to_string(n) + ".txt")).string();
        }
        S.Num_MvsEI_Report_Names = 12;
    }
    void TearDown() override {
        Files.Report.Close();
        Files.Plot.Close();
        std::filesystem::remove_all(c_Dir_);
    }
    std::string fn_Report() {
        Files.Report.Close();
        return fn_Read_File(c_Dir_ / "pile.out");
    }
    std::string fn_Plot() {
        Files.Plot.Close();
        return fn_Read_File(c_Dir_ / "pile.plt");
    }

    // The fixed set-up of every section and the labels of US customary runs.
    static void Start_Section(int s, int i_Type) {
        S.i_Section = s;
        S.Section(s).i_Section_Type = i_Type;
        S.Num_Slices = 100;
        S.rd_Num_Slices = 100.0;
        S.i_Max_Curve_Points = 150;
        S.b_Prestress_Report_Done = false;
        S.i_Sect_Units = i_Sect_USCS;
        S.c_Label_Length = "in";
        S.c_Label_Stress = "ksi";
        S.c_Label_Force = "kips";
        S.c_Label_Area = "sq. in.";
        S.c_Unit_Stress = "psi";
        S.c_Unit_Moment8 = "in-kip";
        S.rd_Casing_Wall_Work = 0.0;
        S.Num_Voids = 0;
        S.Num_Bars_Work = 0;
    }
    static void Set_Thrusts(const std::vector<double>& T) {
        S.rd_Thrust_Level.Fill(0.0);
        S.rd_Sect_Thrust.Fill(0.0);
        for (std::size_t i = 0; i < T.size(); ++i) {
            S.rd_Thrust_Level(static_cast<int>(i) + 1) = T[i];
            S.rd_Sect_Thrust(static_cast<int>(i) + 1) = T[i];
        }
        S.Num_Thrust_Levels = static_cast<int>(T.size());
        S.Num_Sect_Thrusts = static_cast<int>(T.size());
    }
    static void Set_Bars(const std::vector<Bar>& B) {
        S.Num_Bars_Work = static_cast<int>(B.size());
        for (std::size_t i = 0; i < B.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            S.rd_Bar_Dia_Work(k) = B[i].d;
            S.rd_Bar_Area_Work(k) = B[i].A;
            S.rd_Bar_X_Work(k) = B[i].x;
            S.rd_Bar_Y_Work(k) = B[i].y;
        }
    }
    static double fn_Bar_Area() {
        double As = 0.0;
        for (int k = 1; k <= S.Num_Bars_Work; ++k) As += S.rd_Bar_Area_Work(k);
        return As;
    }
    // Capacities as the properties block computes them for bar sections:
    // P0 = 0.85 f'c (Ag - As) + fy As, T = -fy As, cracking (Es As + Ec Ac) et.
    static void Set_Bar_Section_Capacities(double Ag) {
        const double As = fn_Bar_Area();
        const double fc = S.rd_Fc_Work;
        const double Ec = 57.0 * std::sqrt(1000.0 * fc);
        const double fr = -0.0075 * std::sqrt(1000.0 * fc);
        const double e0 = 1.7 * fc / Ec;
        const double et = -(1.0 - std::sqrt(1.0 + fr / fc)) * e0;
        S.rd_Pn_Compression = 0.85 * fc * (Ag - As) + S.rd_Rebar_Fy_Work * As;
        S.rd_Pn_Tension = -S.rd_Rebar_Fy_Work * As;
        S.rd_P_Cracking = (S.rd_Rebar_E_Work * As + Ec * (Ag - As)) * et;
        S.rd_Steel_Area_Sum = As;
    }

    // Steel pipe (type 4): D = 24 in, wall 0.5 in, Fy = 36 ksi, E = 29000 ksi.
    static void Prepare_Pipe(int s = 1, double D = 24.0, double t = 0.5, double Fy_psi = 36000.0,
                             double E_psi = 29.0e6) {
        Start_Section(s, i_Type_Steel_Pipe);
        S.Section(s).rd_Diameter = D;
        S.i_Shape_Code = i_Shape_Steel_Pipe;
        S.i_Conc_Model = i_Conc_None;
        S.i_Core_Conc_Model = i_Conc_None;
        S.i_Reinf_Code = i_Reinf_None;
        S.rd_Sect_Depth = D;
        S.rd_Casing_Wall_Work = t;
        S.rd_Casing_Fy_Work = Fy_psi / 1000.0;
        S.rd_Casing_E_Work = E_psi / 1000.0;
        S.rd_Pipe_Area = rd_Pi / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t));
        S.rd_Pipe_Radius = D / 2.0;
        S.rd_Pipe_Fy = Fy_psi;
        S.rd_Pipe_E = E_psi;
        S.rd_Pn_Compression = Fy_psi / 1000.0 * S.rd_Pipe_Area;
        S.rd_Pn_Tension = -S.rd_Pn_Compression;
        S.rd_P_Cracking = 0.0;
    }

    // Rectangular concrete pile (type 0): b = 12 in, h = 24 in, f'c = 4 ksi,
    // three #8 bars (0.79 in^2, 1 in) at d = 21.5 in, fy = 60 ksi.
    static void Prepare_Rectangle(int s = 1, const std::vector<Bar>& B = {{1.0, 0.79, -4.0, -9.5},
                                                                          {1.0, 0.79, 0.0, -9.5},
                                                                          {1.0, 0.79, 4.0, -9.5}}) {
        Start_Section(s, i_Type_Rect_Concrete);
        S.Section(s).rd_Diameter = 24.0;
        S.i_Shape_Code = i_Shape_Rectangle;
        S.i_Conc_Model = i_Conc_Parabolic;
        S.i_Core_Conc_Model = i_Conc_None;
        S.i_Reinf_Code = i_Reinf_Bars;
        S.rd_Sect_Depth = 24.0;
        S.rd_Sect_Width = 12.0;
        S.rd_Fc_Work = 4.0;
        S.rd_Rebar_Fy_Work = 60.0;
        S.rd_Rebar_E_Work = 29000.0;
        S.rd_Aggregate_Work = 0.75;
        Set_Bars(B);
        Set_Bar_Section_Capacities(24.0 * 12.0);
    }

    // Round drilled shaft (type 1): D = 36 in, twelve #9 bars (1.128 in,
    // 1.0 in^2) on a circle with 3 in of cover, f'c = 4 ksi, fy = 60 ksi.
    static void Prepare_Drilled_Shaft(int s = 1, double D = 36.0, int n = 12, double rd_Bar_Dia = 1.128,
                                      double rd_Bar_A = 1.0) {
        Start_Section(s, i_Type_Drilled_Shaft);
        S.Section(s).rd_Diameter = D;
        S.i_Shape_Code = i_Shape_Circle;
        S.i_Conc_Model = i_Conc_Parabolic;
        S.i_Core_Conc_Model = i_Conc_None;
        S.i_Reinf_Code = i_Reinf_Bars;
        S.rd_Sect_Depth = D;
        S.rd_Fc_Work = 4.0;
        S.rd_Rebar_Fy_Work = 60.0;
        S.rd_Rebar_E_Work = 29000.0;
        S.rd_Aggregate_Work = 0.75;
        const double R = (D - rd_Bar_Dia) / 2.0 - 3.0;
        std::vector<Bar> B;
        for (int i = 0; i < n; ++i) {
            const double a = 2.0 * rd_Pi * i / n;
            B.push_back({rd_Bar_Dia, rd_Bar_A, R * std::cos(a), R * std::sin(a)});
        }
        Set_Bars(B);
        Set_Bar_Section_Capacities(rd_Pi / 4.0 * D * D);
    }

    // Round prestressed pile (type 5): D = 24 in, f'c = 6 ksi, sixteen 0.5-in
    // PCI 270 strands (0.153 in^2) on a circle with 3 in of cover, Pi = 400 kips,
    // 20 percent loss.
    static void Prepare_Prestressed(int s = 1) {
        Start_Section(s, i_Type_Prestressed_Round);
        Section_Data& D = S.Section(s);
        D.rd_Diameter = 24.0;
        D.rd_Prestress_1 = 400000.0;
        D.rd_Prestress_2 = 0.2;
        D.i_Strand_Size(1) = 3;
        S.i_Shape_Code = i_Shape_Circle;
        S.i_Conc_Model = i_Conc_Parabolic;
        S.i_Core_Conc_Model = i_Conc_None;
        S.i_Reinf_Code = i_Reinf_PCI_270;
        S.rd_Sect_Depth = 24.0;
        S.rd_Fc_Work = 6.0;
        S.rd_Rebar_Fy_Work = 270.0;
        S.rd_Rebar_E_Work = 28000.0;
        S.rd_Aggregate_Work = 0.75;
        const double R = (24.0 - 0.5) / 2.0 - 3.0;
        std::vector<Bar> B;
        for (int i = 0; i < 16; ++i) {
            const double a = 2.0 * rd_Pi * i / 16;
            B.push_back({0.5, 0.153, R * std::cos(a), R * std::sin(a)});
        }
        Set_Bars(B);
        S.rd_Steel_Area_Sum = 0.0;
    }

    static double fn_Slice_Second_Moment(const Table<double, Max_Slices>& A) {
        double I = 0.0;
        for (int i = 1; i <= S.Num_Slices; ++i) {
            const double y = S.rd_Depth / 2.0 - S.rd_Slice_Depth(i);
            I += A(i) * y * y;
        }
        return I;
    }

    std::filesystem::path c_Dir_;
};

// ---------------------------------------------------------------------------
// Steel pipe.

TEST_F(MomentCurvature, SteelPipeReachesItsPlasticMomentAndStartsAtEI) {
    // D = 24, t = 0.5: Z = (24^3 - 23^3)/6 = 276.1667 in^3, Mp = Z Fy = 9942 kip-in;
    // I = pi/64 (24^4 - 23^4) = 2549.353 in^4, E I = 7.39312e7 kip-in^2.
    Prepare_Pipe();
    Set_Thrusts({0.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    const double Mp = 276.1666666666667 * 36.0;
    EXPECT_NEAR(S.rd_Mn_Work(1) / Mp, 1.0, 0.02);
    EXPECT_LT(S.rd_Mn_Work(1), Mp);  // the elastic core keeps the moment below Mp
    EXPECT_DOUBLE_EQ(S.Mn_Table(1, 1), S.rd_Mn_Work(1) * 1000.0);  // lb-in

    // The first point is elastic: E I exactly, and E sum(A_i y_i^2) of the
    // slices (the wall at the mid-heights of the 100 slices) to rounding.
    const double EI_Exact = 29000.0 * rd_Pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const double EI_Slices = 29000.0 * fn_Slice_Second_Moment(S.rd_Slice_Casing_Area);
    EXPECT_NEAR(S.rd_EI(1, 1) / EI_Exact, 1.0, 1e-5);
    EXPECT_NEAR(S.rd_EI(1, 1) / EI_Slices, 1.0, 1e-8);
}

// The analysis alone writes no report, plot record or curve file, and gives
// bit for bit the curves of the road that writes them.
TEST_F(MomentCurvature, ComputeStepsWriteNothingAndMatchTheRoad) {
    Prepare_Pipe();
    Set_Thrusts({0.0, 100.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    const int N = S.Num_Mphi_Points(1, 2);
    const double rd_Mn = S.Mn_Table(1, 2);
    const double rd_M_Last = S.M_Table(1, 2)(N);
    EXPECT_TRUE(fn_Report().empty());
    EXPECT_TRUE(fn_Plot().empty());
    EXPECT_FALSE(std::filesystem::exists(c_Dir_ / "mvsei_1.txt"));
    ASSERT_TRUE(Files.Report.Open((c_Dir_ / "pile.out").string(), '.'));
    ASSERT_TRUE(Files.Plot.Open((c_Dir_ / "pile.plt").string(), '.'));

    Prepare_Pipe();
    Set_Thrusts({0.0, 100.0});
    S.i_Last_MvsEI_Name = 0;
    Run_Moment_Curvature();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Mphi_Points(1, 2), N);
    EXPECT_EQ(S.Mn_Table(1, 2), rd_Mn);
    EXPECT_EQ(S.M_Table(1, 2)(N), rd_M_Last);
    EXPECT_TRUE(std::filesystem::exists(c_Dir_ / "mvsei_2.txt"));
    EXPECT_NE(fn_Plot().find("Line 4acd"), std::string::npos);
}

TEST_F(MomentCurvature, SteelPipeCurveEndsAtFiveTimesTheYieldStrainLessTheAxialStrain) {
    // The first step is ((1.7 Fy/E - P/(A E)) / R) / 80; the last point is
    // the first whose extreme fibre strain reaches 5 Fy/E - P/(A E).
    struct Case {
        double P;
        const char* c_Where;
    };
    const Case C[] = {{0.0, "no thrust"}, {400.0, "compression 400 kips"}, {-300.0, "tension 300 kips"}};
    for (const Case& c : C) {
        SCOPED_TRACE(c.c_Where);
        Clear_Analysis_State();
        S.IUNITS = i_USCS;
        S.i_Analysis_Type = i_EI_And_Lateral;
        S.c_MvsEI_Report_Name(1) = (c_Dir_ / "pipe.txt").string();
        S.Num_MvsEI_Report_Names = 1;
        Prepare_Pipe();
        Set_Thrusts({c.P});
        Compute_Moment_Curvature(1);
        ASSERT_EQ(S.IERR, 0);
        const double A = S.rd_Pipe_Area;
        const double ey = 36.0 / 29000.0;
        const double ea = c.P / (A * 29000.0);
        EXPECT_DOUBLE_EQ(S.rd_Curvature(1, 1), ((1.7 * ey - ea) / 12.0) / 80.0);
        const int N = S.Num_Curve_Points(1);
        auto extreme = [](int k) { return std::max(std::fabs(S.rd_Strain_Top(k, 1)), std::fabs(S.rd_Strain_Bottom(k, 1))); };
        EXPECT_GE(extreme(N), 5.0 * ey - ea);
        EXPECT_LT(extreme(N - 1), 5.0 * ey - ea);
        EXPECT_DOUBLE_EQ(S.rd_Mn_Work(1), S.rd_Moment(N, 1));  // a pipe's capacity is its last moment
        EXPECT_EQ(S.c_Point_Flags(N, 1)[2], 'Y');
        EXPECT_EQ(S.c_Point_Flags(1, 1)[2], ' ');
    }
}

// ---------------------------------------------------------------------------
// Rectangular reinforced concrete section.

TEST_F(MomentCurvature, RectangleMatchesStrainCompatibilityAndTheStressBlock) {
    Prepare_Rectangle();
    Set_Thrusts({0.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    // Hand strain compatibility at a top strain of 0.003, the same concrete
    // model (Ec = 57 sqrt(4000) = 3605.0 ksi, eps0 = 1.7 f'c/Ec = 0.0018863,
    // parabola to eps0, line to 0.85 f'c at 0.0038, no tension), closed-form
    // integrals of the stress over the strain: c = 3.82648 in, C = T = 142.2
    // kips (bars yielded, eps_s = 0.01386), centroid of C 1.58827 in below
    // the top: Mn = 142.2 (12 - 1.58827) + 142.2 (21.5 - 12) = 2831.448 kip-in.
    EXPECT_NEAR(S.rd_Mn_Work(1) / 2831.448, 1.0, 0.005);
    EXPECT_DOUBLE_EQ(S.rd_Mn_Strain(1), 0.003);
    // ACI 318 stress block: a = As fy / (0.85 f'c b) = 142.2 / 40.8 = 3.4853 in,
    // Mn = As fy (d - a/2) = 142.2 (21.5 - 1.7426) = 2809.496 kip-in.
    EXPECT_NEAR(S.rd_Mn_Work(1) / 2809.496, 1.0, 0.02);
}

TEST_F(MomentCurvature, SIRunGivesTheSameCurveInItsOwnUnits) {
    // The rectangle of the test above in metres, kN and kPa: every point is
    // the US point converted (1 kip-in = 4.4482216 x 0.0254 kN-m).
    constexpr double m = 0.0254, kPa = 6894.757293168, kN = 4.4482216152605;
    Prepare_Rectangle();
    Set_Thrusts({0.0, 100.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    const int N1 = S.Num_Curve_Points(1), N2 = S.Num_Curve_Points(2);
    const double Mn1 = S.rd_Mn_Work(1), Mn2 = S.rd_Mn_Work(2), EI1 = S.rd_EI(1, 1);

    TearDown();
    SetUp();
    S.IUNITS = i_SI;
    Prepare_Rectangle(1, {{m, 0.79 * m * m, -4.0 * m, -9.5 * m},
                          {m, 0.79 * m * m, 0.0, -9.5 * m},
                          {m, 0.79 * m * m, 4.0 * m, -9.5 * m}});
    S.i_Sect_Units = i_Sect_SI;
    S.c_Label_Force = "kN";
    S.Section(1).rd_Diameter = 24.0 * m;
    S.rd_Sect_Depth = 24.0 * m;
    S.rd_Sect_Width = 12.0 * m;
    S.rd_Fc_Work = 4.0 * kPa;
    S.rd_Rebar_Fy_Work = 60.0 * kPa;
    S.rd_Rebar_E_Work = 29000.0 * kPa;
    S.rd_Pn_Compression *= kN;
    S.rd_Pn_Tension *= kN;
    S.rd_P_Cracking *= kN;
    Set_Thrusts({0.0, 100.0 * kN});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_NEAR(S.rd_Curvature(1, 1), 1.25e-6 / m, 1e-15);
    EXPECT_EQ(S.Num_Curve_Points(1), N1);
    EXPECT_EQ(S.Num_Curve_Points(2), N2);
    EXPECT_NEAR(S.rd_Mn_Work(1) / (Mn1 * kN * m), 1.0, 1e-6);
    EXPECT_NEAR(S.rd_Mn_Work(2) / (Mn2 * kN * m), 1.0, 1e-6);
    EXPECT_NEAR(S.rd_EI(1, 1) / (EI1 * kN * m * m), 1.0, 1e-6);
    EXPECT_EQ(S.Mn_Table(1, 1), S.rd_Mn_Work(1));  // kN-m, no factor 1000
}

TEST_F(MomentCurvature, NominalMomentIsInterpolatedAtATopStrainOf0003) {
    Prepare_Rectangle();
    Set_Thrusts({0.0, 100.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    for (int j = 1; j <= 2; ++j) {
        SCOPED_TRACE(j);
        const int N = S.Num_Curve_Points(j);
        int b = 1;
        while (b <= N && !(S.rd_Strain_Top(b, j) > 0.003)) ++b;
        ASSERT_LE(b, N);
        const int a = b - 1;
        const double e_a = S.rd_Strain_Top(a, j), e_b = S.rd_Strain_Top(b, j);
        const double M_a = S.rd_Moment(a, j), M_b = S.rd_Moment(b, j);
        EXPECT_LT(e_a, 0.003);
        EXPECT_NEAR(S.rd_Mn_Work(j), M_a + (M_b - M_a) * (0.003 - e_a) / (e_b - e_a), 1e-9 * M_b);
        // The curve ends at the first point at or beyond the crushing strain.
        EXPECT_GE(S.rd_Strain_Top(N, j), 0.0038);
        EXPECT_LT(S.rd_Strain_Top(N - 1, j), 0.0038);
    }
    // A compressive thrust below the balance point raises the capacity.
    EXPECT_GT(S.rd_Mn_Work(2), S.rd_Mn_Work(1));
}

TEST_F(MomentCurvature, CurvatureStepsGrowAtPoints40And80And120) {
    // One bar of 0.2 in^2: an under-reinforced section whose curve uses all
    // 150 points. The step is 1.25e-6 rad/in (D = 24 in rounds to one 24-in
    // width), doubled at point 40, four times larger at 80, six at 120.
    Prepare_Rectangle(1, {{0.5, 0.2, 0.0, -9.5}});
    Set_Thrusts({0.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    ASSERT_EQ(S.Num_Curve_Points(1), 150);
    struct Case {
        int k;
        double n;  // increments of 1.25e-6 rad/in
    };
    const Case C[] = {{1, 1}, {39, 39}, {40, 41}, {79, 119}, {80, 127}, {119, 439}, {120, 487}, {150, 1927}};
    for (const Case& c : C) {
        SCOPED_TRACE(c.k);
        EXPECT_NEAR(S.rd_Curvature(c.k, 1), c.n * 1.25e-6, 1e-15);
    }
}

TEST_F(MomentCurvature, InitialStepShrinksWithTheSectionDiameter) {
    // 1.25e-6 / max(1, nearest whole number of D / 24) rad/in, halves rounded away from zero.
    struct Case {
        double D;
        double rd_Step;
    };
    const Case C[] = {{24.0, 1.25e-6}, {35.9, 1.25e-6}, {36.0, 0.625e-6}, {59.9, 0.625e-6}, {60.0, 1.25e-6 / 3.0}};
    for (const Case& c : C) {
        SCOPED_TRACE(c.D);
        Clear_Analysis_State();
        S.IUNITS = i_USCS;
        S.i_Analysis_Type = i_EI_Only;
        S.c_MvsEI_Report_Name(1) = (c_Dir_ / "step.txt").string();
        S.Num_MvsEI_Report_Names = 1;
        Prepare_Drilled_Shaft(1, c.D, 8);
        Set_Thrusts({0.0});
        S.b_PrintSummaryOnly = true;
        Compute_Moment_Curvature(1);
        ASSERT_EQ(S.IERR, 0);
        EXPECT_NEAR(S.rd_Curvature(1, 1), c.rd_Step, 1e-18);
    }
}

TEST_F(MomentCurvature, UnderReinforcedCurveUsesAllPointsAndWarns) {
    // A curve of 150 points under zero or compressive thrust gives warning
    // 305 with its text; one that ends before the top strain reaches 0.003
    // takes the moment of the point before its last and, under compression,
    // warning 355.
    struct Case {
        double P;
        bool b_305, b_355;
        const char* c_Where;
    };
    const Case C[] = {{0.0, true, false, "no thrust: 305 only"},
                      {2.0, true, true, "small compression: 305 and 355"},
                      {-5.0, false, false, "tension: neither"}};
    for (const Case& c : C) {
        SCOPED_TRACE(c.c_Where);
        TearDown();
        SetUp();
        Prepare_Rectangle(1, {{0.5, 0.2, 0.0, -9.5}});
        Set_Thrusts({c.P});
        Run_Moment_Curvature();
        ASSERT_EQ(S.IERR, 0);
        ASSERT_EQ(S.Num_Curve_Points(1), 150);
        ASSERT_LT(S.rd_Strain_Top(150, 1), 0.003);
        EXPECT_DOUBLE_EQ(S.rd_Mn_Work(1), S.rd_Moment(149, 1));
        EXPECT_DOUBLE_EQ(S.rd_Mn_Strain(1), S.rd_Strain_Top(149, 1));
        EXPECT_EQ(S.i_Warning_Count(305), c.b_305 ? 1 : 0);
        EXPECT_EQ(S.i_Warning_Count(355), c.b_355 ? 1 : 0);
        const std::string r = fn_Report();
        const std::string c_305 =
            "\nWarning: 150 values were calculated for moment-curvature for axial thrust 1.\n\n"
            "This usually indicates that the pile is too weak or is under-reinforced,\n"
            "where all reinforcing steel has yielded.\n"
            "The input data should be examined and the amount of steel reinforcement \n"
            "should be increased if necessary.\n\n";
        EXPECT_EQ(r.find(c_305) != std::string::npos, c.b_305);
    }
}

TEST_F(MomentCurvature, MarksFollowCrackingYieldAndTensionControl) {
    Prepare_Rectangle();
    Set_Thrusts({0.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    const int N = S.Num_Curve_Points(1);
    EXPECT_EQ(S.c_Point_Flags(1, 1)[0], ' ');  // uncracked at the first step
    EXPECT_EQ(S.c_Point_Flags(N, 1)[0], 'C');
    EXPECT_EQ(S.c_Point_Flags(1, 1)[2], ' ');
    EXPECT_EQ(S.c_Point_Flags(N, 1)[2], 'Y');
    for (int k = 1; k <= N; ++k) {
        SCOPED_TRACE(k);
        // Tension-controlled: bar strain beyond -0.005 with the top at 0.003 or more
        // (the bars at d = 21.5 in: strain (c - 21.5) phi).
        const double rd_Bar_Strain = (S.rd_NA_Depth(k, 1) - 21.5) * S.rd_Curvature(k, 1);
        const bool b_T = rd_Bar_Strain < -0.005 && S.rd_Strain_Top(k, 1) >= 0.003;
        EXPECT_EQ(S.c_Point_Flags(k, 1)[1], b_T ? 'T' : ' ');
    }
    EXPECT_EQ(S.c_Point_Flags(N, 1)[1], 'T');  // eps_s = 0.0139 at 0.003
}

TEST_F(MomentCurvature, YieldMarkAndSteelStressComeFromSlicesThatHoldSteel) {
    // Bars near mid-depth (y = -0.5 in) stay elastic while the bottom face,
    // which holds no steel, is strained beyond the yield strain
    // fy/Es = 0.00207: no Y mark, and the largest steel stress is the stress
    // of the bars (their strain (c - 12.5) phi times Es, within the spread of
    // the strain over the slices of a 1-in bar), below fy.
    Prepare_Rectangle(1, {{1.0, 0.79, -4.0, -0.5}, {1.0, 0.79, 4.0, -0.5}});
    Set_Thrusts({0.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    const double ey = 60.0 / 29000.0;
    int i_Checked = 0;
    for (int k = 1; k <= S.Num_Curve_Points(1); ++k) {
        const double rd_Bar_Strain = (S.rd_NA_Depth(k, 1) - 12.5) * S.rd_Curvature(k, 1);
        if (!(S.rd_Strain_Bottom(k, 1) < -1.5 * ey && std::fabs(rd_Bar_Strain) < 0.85 * ey)) continue;
        SCOPED_TRACE(k);
        ++i_Checked;
        EXPECT_EQ(S.c_Point_Flags(k, 1)[2], ' ');
        EXPECT_LT(std::fabs(S.rd_Max_Bar_Stress(k, 1)), 60.0);
        EXPECT_NEAR(S.rd_Max_Bar_Stress(k, 1), 29000.0 * rd_Bar_Strain, 0.1 * 60.0);
    }
    EXPECT_GT(i_Checked, 0);
}

// ---------------------------------------------------------------------------
// Round drilled shaft.

TEST_F(MomentCurvature, DrilledShaftStartsAtItsTransformedStiffnessAndHasAPlausibleCapacity) {
    Prepare_Drilled_Shaft();
    Set_Thrusts({0.0, 500.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    // Uncracked first point: the concrete parabola starts with the tangent
    // 2 f'c / eps0 = 2 Ec / 1.7; the bars with Es. EI0 = Et (I_g - sum As y^2)
    // + Es sum As y^2, I_g = pi 36^4 / 64 = 82448 in^4.
    const double Ec = 57.0 * std::sqrt(4000.0);
    const double Et = 2.0 * Ec / 1.7;
    double Isy = 0.0;
    for (int i = 1; i <= 12; ++i) Isy += 1.0 * S.rd_Bar_Y_Work(i) * S.rd_Bar_Y_Work(i);
    const double EI0 = Et * (rd_Pi * std::pow(36.0, 4) / 64.0 - Isy) + 29000.0 * Isy;
    EXPECT_NEAR(S.rd_EI(1, 1) / EI0, 1.0, 0.01);
    // Capacity without thrust: the bars' tension As fy acting over a lever arm
    // between 0.6 D and 0.8 D (As = 12 in^2, fy = 60 ksi: 6 bars in tension,
    // 360 kips, arm 21.6 to 28.8 in) gives a range of 7776 to 10368 kip-in.
    EXPECT_GT(S.rd_Mn_Work(1), 7776.0);
    EXPECT_LT(S.rd_Mn_Work(1), 10368.0);
    EXPECT_GT(S.rd_Mn_Work(2), S.rd_Mn_Work(1));
    // The curve never falls, and EI falls from the first point on.
    for (int j = 1; j <= 2; ++j) {
        for (int k = 2; k <= S.Num_Curve_Points(j); ++k) {
            ASSERT_GE(S.rd_Moment(k, j), S.rd_Moment(k - 1, j));
            // (within the neutral-axis tolerance of 1e-6 in)
            ASSERT_LE(S.rd_EI(k, j), S.rd_EI(k - 1, j) * (1.0 + 1e-5));
        }
    }
}

// ---------------------------------------------------------------------------
// Prestressed section.

TEST_F(MomentCurvature, PrestressedCurveEndsWhenTheNeutralAxisIsShallow) {
    Prepare_Prestressed();
    Set_Thrusts({0.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    const int N = S.Num_Curve_Points(1);
    // The curve ends at the first point that crushes the top or whose
    // neutral axis lies within the top tenth of the depth (mark Z).
    for (int k = 1; k < N; ++k) {
        ASSERT_LT(S.rd_Strain_Top(k, 1), 0.0038);
        ASSERT_GE(S.rd_NA_Depth(k, 1), 2.4);
        ASSERT_NE(S.c_Point_Flags(k, 1)[2], 'Z');
    }
    const bool b_Shallow = S.rd_NA_Depth(N, 1) < 2.4;
    EXPECT_TRUE(b_Shallow || S.rd_Strain_Top(N, 1) >= 0.0038);
    EXPECT_EQ(S.c_Point_Flags(N, 1)[2] == 'Z', b_Shallow);
    // The capacities of a prestressed section are kept in pounds.
    EXPECT_DOUBLE_EQ(S.Section(1).rd_Sect_Axial_Capacity, S.rd_Pn_Compression * 1000.0);
    EXPECT_DOUBLE_EQ(S.Section(1).rd_Sect_Tensile_Capacity, S.rd_Pn_Tension * 1000.0);
    // The top strain carries the prestress strain of the concrete.
    EXPECT_DOUBLE_EQ(S.rd_Strain_Top(1, 1),
                     S.PrestressingStrainInConcrete + S.rd_Curvature(1, 1) * S.rd_NA_Depth(1, 1));
}

TEST_F(MomentCurvature, PrestrainOfAPrestressedSectionDoesNotReachTheNextSection) {
    S.Num_Sections = 2;
    Prepare_Prestressed(1);
    Set_Thrusts({0.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    ASSERT_GT(S.PrestressingStrainInConcrete, 0.0);

    Prepare_Drilled_Shaft(2);
    Set_Thrusts({0.0});
    Compute_Moment_Curvature(1);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.PrestressingStrainInConcrete, 0.0);
    EXPECT_EQ(S.rd_Steel_Prestrain, 0.0);
    EXPECT_EQ(S.rd_Prestress_Steel_Area, 0.0);
    EXPECT_DOUBLE_EQ(S.rd_Strain_Top(1, 1), S.rd_Curvature(1, 1) * S.rd_NA_Depth(1, 1));
}

// ---------------------------------------------------------------------------
// Thrust levels.

TEST_F(MomentCurvature, EIOnlyRunKeepsTheLevelsStrictlyWithinTheCapacities) {
    S.i_Analysis_Type = i_EI_Only;
    Prepare_Pipe();
    const double P0 = S.rd_Pn_Compression;
    Set_Thrusts({-P0, -100.0, 0.0, 500.0, P0});  // both capacities exactly: dropped
    Run_Moment_Curvature();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Sect_Thrusts, 3);
    EXPECT_EQ(S.rd_Sect_Thrust(1), -100.0);
    EXPECT_EQ(S.rd_Sect_Thrust(2), 0.0);
    EXPECT_EQ(S.rd_Sect_Thrust(3), 500.0);
    EXPECT_EQ(S.rd_Sect_Thrust(4), 0.0);
    // The list as read stays for the next section.
    EXPECT_EQ(S.Num_Thrust_Levels, 5);
    EXPECT_EQ(S.rd_Thrust_Level(1), -P0);
    EXPECT_EQ(S.rd_Thrust_Level(5), P0);
    const std::string r = fn_Report();
    EXPECT_NE(r.find("\nThe following computations were performed only for the axial thrust values in the valid range.\n"
                     "\n\nInput Axial Thrust Forces:\n--------------------------\n\n"
                     "Number of Axial Thrust Force Values Determined from Input Data = 3\n\n"
                     "   Number     Axial Thrust Force\n"
                     "                   kips\n"
                     "   ------     ------------------\n"
                     "      1             -100.000\n"
                     "      2                0.000\n"
                     "      3              500.000\n"),
              std::string::npos);
    EXPECT_EQ(fn_Plot().substr(0, 5), "    3");
}

TEST_F(MomentCurvature, EIOnlyRunWithEveryLevelValidWritesNoValidRangeLine) {
    S.i_Analysis_Type = i_EI_Only;
    Prepare_Pipe();
    Set_Thrusts({0.0, 100.0});
    Run_Moment_Curvature();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Sect_Thrusts, 2);
    EXPECT_EQ(fn_Report().find("valid range"), std::string::npos);
}

TEST_F(MomentCurvature, EIOnlyPruningOfOneSectionDoesNotShrinkTheNextOnesList) {
    // Section 1, a weak pipe, drops the largest thrust; section 2, a strong
    // pipe, starts again from the list as read and keeps all three levels.
    S.i_Analysis_Type = i_EI_Only;
    S.Num_Sections = 2;
    Prepare_Pipe(1, 12.0, 0.25);  // P0 = 36 pi/4 (144 - 132.25) = 332.2 kips
    Set_Thrusts({0.0, 200.0, 600.0});
    Run_Moment_Curvature();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Sect_Thrusts, 2);

    Prepare_Pipe(2, 24.0, 0.5);  // P0 = 1328.9 kips
    // The driver starts every section from the list of the thrust levels.
    S.Num_Sect_Thrusts = S.Num_Thrust_Levels;
    S.rd_Sect_Thrust = S.rd_Thrust_Level;
    Run_Moment_Curvature();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Sect_Thrusts, 3);
    EXPECT_EQ(S.Num_Mphi_Points(2, 3), S.Num_Curve_Points(3));
    EXPECT_GT(S.Num_Mphi_Points(2, 3), 1);
    // Section 1 wrote names 1 and 2; section 2 takes 4 to 6 ((s - 1) N + j),
    // beyond the names of section 1.
    EXPECT_TRUE(std::filesystem::exists(c_Dir_ / "mvsei_1.txt"));
    EXPECT_TRUE(std::filesystem::exists(c_Dir_ / "mvsei_2.txt"));
    EXPECT_FALSE(std::filesystem::exists(c_Dir_ / "mvsei_3.txt"));
    EXPECT_TRUE(std::filesystem::exists(c_Dir_ / "mvsei_4.txt"));
    EXPECT_TRUE(std::filesystem::exists(c_Dir_ / "mvsei_6.txt"));
}

TEST_F(MomentCurvature, LateralRunRefusesALevelBeyondTheAxialCapacities) {
    struct Case {
        bool b_LRFD;
        double P;
        int i_Stop;
        const char* c_Title;
        const char* c_Problem;
    };
    const Case C[] = {
        {false, 2000.0, 224, "**** Runtime Error No. 24 ****",
         "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in compression."},
        {false, -2000.0, 225, "**** Runtime Error No. 25 ****",
         "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in tension."},
        {true, 2000.0, 226, "**** Runtime Error No. 26 ****",
         "Problem:  The axial thrust loading for LRFD load case no. 2 exceeds the nominal axial compression capacity."},
        {true, -2000.0, 227, "**** Runtime Error No. 27 ****",
         "Problem:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial tension capacity."},
    };
    for (const Case& c : C) {
        SCOPED_TRACE(c.i_Stop);
        TearDown();
        SetUp();
        S.b_UseLRFD = c.b_LRFD;
        Prepare_Pipe();
        Set_Thrusts({0.0, c.P});
        Run_Moment_Curvature();
        EXPECT_EQ(S.IERR, c.i_Stop);
        EXPECT_EQ(S.Num_Mphi_Points(1, 1), 0);  // nothing analysed or stored
        const std::string r = fn_Report();
        EXPECT_NE(r.find(std::string("\n\n") + c.c_Title + "\n\n" + c.c_Problem + "\n"), std::string::npos);
        const std::string c_Sign = c.P < 0.0 ? "-" : " ";
        EXPECT_NE(r.find("=       " + c_Sign + "2000.000 kips    \n"), std::string::npos);
        EXPECT_NE(r.find("=       " + c_Sign + "1328.894 kips    \n"), std::string::npos);
    }
}

TEST_F(MomentCurvature, LateralRunWritesItsCountLineAndPlotRecord) {
    Prepare_Pipe();
    Set_Thrusts({0.0, 100.0});
    Run_Moment_Curvature();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_NE(fn_Report().find("\n\nNumber of Axial Thrust Force Values Determined from Pile-head Loadings = 2\n\n"),
              std::string::npos);
    const std::string p = fn_Plot();
    EXPECT_EQ(p.substr(0, p.find('\n')),
              "    2" + std::string(99, ' ') + "Line 3a : Number of axial thrusts for conventional analysis");
    EXPECT_EQ(S.rd_Thrust_Level(2), 100.0);
}

TEST_F(MomentCurvature, UnbalancedNeutralAxisStopsTheSectionWithRuntimeError16) {
    // A thrust above the squash load Fy A = 1328.9 kips, let through by a
    // capacity set too high: the neutral-axis search fails, and nothing of
    // the section is stored.
    Prepare_Pipe();
    S.rd_Pn_Compression = 1.0e9;
    Set_Thrusts({0.0, 1400.0});
    Run_Moment_Curvature();
    EXPECT_EQ(S.IERR, 216);
    EXPECT_EQ(S.Num_Mphi_Points(1, 1), 0);
    EXPECT_NE(fn_Report().find("**** Runtime Error No. 16 ****"), std::string::npos);
}

TEST_F(MomentCurvature, PipeWithoutYieldStressIsRefused) {
    Prepare_Pipe(1, 24.0, 0.5, 0.0);
    Set_Thrusts({0.0});
    Run_Moment_Curvature();
    EXPECT_EQ(S.IERR, 253);
    const std::string r = fn_Report();
    EXPECT_NE(r.find("**** Runtime Error No. 53 ****\n\n"
                     "Problem:  The moment-curvature analysis of steel pipe section 1 needs a wall area,\n"),
              std::string::npos);
    EXPECT_NE(r.find("          Yield stress of pipe         = 0.000 psi\n"), std::string::npos);
}

TEST_F(MomentCurvature, SectionWithoutBendingResistanceIsRefused) {
    // A rectangle of neither concrete nor bars carries no moment: its first
    // point has M = 0 and EI = 0, which the lateral analysis cannot use.
    Prepare_Rectangle(1, {});
    S.i_Conc_Model = i_Conc_None;
    Set_Thrusts({0.0});
    Run_Moment_Curvature();
    EXPECT_EQ(S.IERR, 253);
    EXPECT_EQ(S.Num_Mphi_Points(1, 1), 0);  // nothing stored
    const std::string r = fn_Report();
    EXPECT_NE(r.find("**** Runtime Error No. 53 ****\n\n"
                     "Problem:  Section 1 has no bending resistance at axial thrust no. 1 = 0.000 kips.\n"
                     "          Nominal moment capacity  = 0.000 in-kip\n"
                     "          Initial bending stiffness = 0.000000E+00 kip-in^2\n"),
              std::string::npos)
        << r;
}

TEST_F(MomentCurvature, MissingReportFileNameStopsBeforeTheAnalysis) {
    // The names list holds one name; a section with two levels needs two.
    Prepare_Pipe();
    S.Num_MvsEI_Report_Names = 1;
    Set_Thrusts({0.0, 100.0});
    Run_Moment_Curvature();
    EXPECT_EQ(S.IERR, 208);
    EXPECT_EQ(S.Num_Curve_Points(1), 0);
    EXPECT_NE(fn_Report().find("\n\n**** Runtime Error No. 8 ****\n\n"
                               "The moment-against-curvature report file of section 1, axial thrust no. 2 needs\n"
                               "name no. 2 of the file M_vs_EI_report_names.txt, which holds 1 names.\n"),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// A whole EI-only run of two steel pipes through KGO.

TEST(MomentCurvatureRun, EIOnlyRunOfTwoPipesWritesOneReportFilePerCurve) {
    // Section 1 (12 in x 0.25 in, Fy A = 332.2 kips) keeps the thrusts 0 and
    // 200 kips of the list 0, 200, 600 kips; section 2 (24 in x 0.5 in, Fy A
    // = 1328.9 kips) starts again from the whole list and keeps all three.
    ketra_test::Run_Folder D("mphi_ei_only");
    D.Write_Standard_Names();
    D.Write("M_vs_EI_report_names.txt", "m1.txt\nm2.txt\nm3.txt\nm4.txt\nm5.txt\nm6.txt\n");
    D.Write(ketra_test::Run_Folder::Input,
            "ZIRUVU8\nTITLE\nTwo pipes, bending stiffness only\n\n\n\n\n"
            "OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n"
            "SECTIONS\n2\n"
            "1\n4\n20.0\n0.0\n12.0\n0.25\n36000.0\n29000000.0\n"
            "2\n4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"
            "AXIAL THRUST LOADS\n3\n1 0.0\n2 200000.0\n3 600000.0\n"
            "SOIL LAYERS\n1\n1 0.0 70.0\n50.0 400.0 0.02\n50.0 1200.0 0.01\n"
            "END\n");
    ASSERT_EQ(D.Run(), 0) << D.Read(ketra_test::Run_Folder::Report);

    const std::vector<std::string> P = D.Lines(ketra_test::Run_Folder::Plot);
    int i_Level_Records = 0;
    std::string c_First_Point;
    for (const std::string& c : P) {
        if (c.find("Line 4acd") != std::string::npos) ++i_Level_Records;
        if (c.ends_with("Sect#=1, AxLd#=1, CurvPnt#=1")) c_First_Point = c;
    }
    EXPECT_EQ(i_Level_Records, 5);
    ASSERT_GE(P.size(), 3u);
    EXPECT_EQ(P[2].substr(0, 5), "    2");  // Line 3d of section 1
    EXPECT_NE(P[2].find("Line 3d"), std::string::npos);

    for (const char* c_Name : {"m1.txt", "m2.txt", "m4.txt", "m5.txt", "m6.txt"}) {
        SCOPED_TRACE(c_Name);
        EXPECT_TRUE(D.Exists(c_Name));
    }
    EXPECT_FALSE(D.Exists("m3.txt"));
    // The first record of section 1, level 1: the moment of Line 5acd point 1
    // (kip-in) times 1000 and the curvature.
    ASSERT_FALSE(c_First_Point.empty());
    const double M = std::stod(c_First_Point.substr(0, 15));
    const double phi = std::stod(c_First_Point.substr(30, 15));
    const std::string c_Record = D.Lines("m1.txt").at(0);
    EXPECT_NEAR(std::stod(c_Record.substr(0, 15)) / (M * 1000.0), 1.0, 1e-7);
    EXPECT_NEAR(std::stod(c_Record.substr(15, 15)) / phi, 1.0, 1e-7);
}

}  // namespace
