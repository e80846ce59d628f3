// The section analysis driver: the codes it derives from the section type
// (kind, shape, reinforcement, concrete models, depth and width, voids,
// outline), the unit labels of the section reports, the US conversion of
// the work stresses, the thrust list, the sections it refuses before they
// are set up, the dispatch with the per-section thrust lists, and whole
// runs of "ComputeEIOnly YES" through KGO.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/unit_labels.h"
#include "run/section_road.h"
#include "section/section_driver.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

constexpr int Unchanged = -77;  // value the driver must leave alone

class Section_Driver : public ::testing::Test {
protected:
    Run_Folder D{"section_driver"};

    void TearDown() override {
        Files.Report.Close();
        Files.Plot.Close();
        Files.Message.Close();
    }
    void Start(int i_Units) {
        TearDown();
        Clear_Analysis_State();
        S.IUNITS = i_Units;
        Set_Unit_Labels(i_Units);
        ASSERT_TRUE(Files.Report.Open((D.Path() / "r.out").string(), '.'));
        ASSERT_TRUE(Files.Plot.Open((D.Path() / "r.plt").string(), '.'));
        ASSERT_TRUE(Files.Message.Open((D.Path() / "r.msg").string(), '.'));
        S.Num_Sections = 1;
        S.i_Section = 1;
    }
    std::vector<std::string> Lines(std::string_view c_Name) {
        TearDown();
        return D.Lines(c_Name);
    }
};

bool fn_Has_Line_Starting(const std::vector<std::string>& c_Lines, std::string_view c_Start) {
    return std::any_of(c_Lines.begin(), c_Lines.end(),
                       [c_Start](const std::string& c) { return c.compare(0, c_Start.size(), c_Start) == 0; });
}

// A section of the type with plain values: 20 in wide or in diameter, a
// 30 x 20 in rectangle, a 1 in casing wall, a 6 in core or void, f'c 4000
// psi, no bars, no strands.
void Plain_Section(Section_Data& D, int i_Type, double rd_Chamfer) {
    D.i_Section_Type = i_Type;
    D.rd_Section_Length = 120.0;
    D.rd_Diameter = 20.0;
    D.rd_Rect_Depth = 30.0;
    D.rd_Rect_Width = 20.0;
    D.rd_Chamfer = rd_Chamfer;
    D.rd_Void_Diameter = 6.0;
    D.rd_Casing_Wall = 1.0;
    D.rd_Casing_Fy = 36000.0;
    D.rd_Casing_E = 29.0e6;
    D.rd_Core_OD = 6.0;
    D.rd_Core_Wall = 0.5;
    D.rd_Core_Fy = 36000.0;
    D.rd_Core_E = 29.0e6;
    D.b_FillCoreWithConcrete = true;
    D.rd_Fc = 4000.0;
    D.rd_Rebar_Fy = 60000.0;
    D.rd_Rebar_E = 29.0e6;
    D.rd_Aggregate_Size = 0.75;
    D.i_Strand_Type = 0;
    D.rd_Strand_Fpu = 250000.0;
    D.rd_Elastic_E = 29.0e6;
    D.rd_Elastic_I_Top = 1000.0;
    D.rd_Elastic_I_Bot = 1000.0;
    D.rd_Plastic_Moment_Top = 1.0e6;
    D.rd_Plastic_Moment_Bot = 1.0e6;
}

// Every case of a table once with US customary and once with SI units.
template <class Case>
std::vector<std::pair<Case, int>> fn_In_Both_Unit_Systems(const std::vector<Case>& Cases) {
    std::vector<std::pair<Case, int>> v;
    for (const Case& C : Cases) {
        v.push_back({C, 1});
        v.push_back({C, 2});
    }
    return v;
}

// The codes of every section type (kind, shape, reinforcement, concrete
// models, depth and width, voids, outline), the values the type leaves
// alone, and the unit code and labels of the section reports.
TEST_F(Section_Driver, CodesOfEverySectionType) {
    struct Case {
        const char* c_What;
        int i_Type;
        double rd_Chamfer;
        int i_Kind;
        int i_Shape;
        int i_Reinf;
        int i_Conc;
        int i_Core_Conc;
        double rd_Depth;
        double rd_Width;
        int i_Voids;
        int i_Outline;
    };
    const double U = Unchanged;
    const std::vector<Case> Cases = {
        {"rectangular concrete", 0, 0.0, 1, 1, 2, 2, 1, 30.0, 20.0, Unchanged, Unchanged},
        {"drilled shaft", 1, 0.0, 2, 3, 2, 2, 1, 20.0, U, Unchanged, Unchanged},
        {"shaft with casing", 2, 0.0, 3, 6, 2, 2, 1, 20.0, U, Unchanged, Unchanged},
        {"shaft with casing and core", 3, 0.0, 4, 7, 2, 2, 2, 20.0, U, 1, Unchanged},
        {"steel pipe", 4, 0.0, 5, 9, 1, 1, 1, 20.0, U, Unchanged, Unchanged},
        {"circular prestressed", 5, 0.0, 6, 3, 4, 2, 1, 20.0, U, 0, Unchanged},
        {"hollow circular prestressed", 6, 0.0, 7, 5, 4, 2, 1, 20.0, U, 1, Unchanged},
        {"square prestressed, no chamfer", 7, 0.0, 8, 1, 4, 2, 1, 20.0, 20.0, 0, Unchanged},
        {"square prestressed, chamfer", 7, 2.0, 8, 10, 4, 2, 1, 20.0, 20.0, 0, 8},
        {"hollow square, no chamfer", 8, 0.0, 9, 2, 4, 2, 1, 20.0, 20.0, 1, Unchanged},
        // The polygon sections take their extent from the outline; depth and
        // width are set to the width all the same, not left from before.
        {"hollow square, chamfer", 8, 2.0, 9, 11, 4, 2, 1, 20.0, 20.0, 1, 8},
        {"octagonal prestressed", 9, 0.0, 8, 10, 4, 2, 1, 20.0, 20.0, 0, 8},
        {"hollow octagonal prestressed", 10, 0.0, 9, 11, 4, 2, 1, 20.0, 20.0, 1, 8},
        {"elastic", 11, 0.0, 12, Unchanged, Unchanged, 2, Unchanged, U, U, Unchanged, Unchanged},
        {"elastic-plastic", 12, 0.0, 13, Unchanged, Unchanged, 2, Unchanged, U, U, Unchanged, Unchanged},
        {"user M-EI curves", 13, 0.0, 14, Unchanged, Unchanged, 2, Unchanged, U, U, Unchanged, Unchanged},
    };
    for (const auto& [C, i_Units] : fn_In_Both_Unit_Systems(Cases)) {
        SCOPED_TRACE(C.c_What);
        SCOPED_TRACE(i_Units);
        Start(i_Units);
        Plain_Section(S.Section(1), C.i_Type, C.rd_Chamfer);
        S.i_Section_Kind = Unchanged;
        S.i_Shape_Code = Unchanged;
        S.i_Reinf_Code = Unchanged;
        S.i_Conc_Model = Unchanged;
        S.i_Core_Conc_Model = Unchanged;
        S.rd_Sect_Depth = U;
        S.rd_Sect_Width = U;
        S.Num_Voids = Unchanged;
        S.Num_Outline_Points = Unchanged;
        Set_Up_Section_Analysis();
        ASSERT_EQ(S.IERR, 0);
        EXPECT_EQ(S.i_Section_Kind, C.i_Kind);
        EXPECT_EQ(S.i_Shape_Code, C.i_Shape);
        EXPECT_EQ(S.i_Reinf_Code, C.i_Reinf);
        EXPECT_EQ(S.i_Conc_Model, C.i_Conc);
        EXPECT_EQ(S.i_Core_Conc_Model, C.i_Core_Conc);
        EXPECT_EQ(S.rd_Sect_Depth, C.rd_Depth);
        EXPECT_EQ(S.rd_Sect_Width, C.rd_Width);
        EXPECT_EQ(S.Num_Voids, C.i_Voids);
        EXPECT_EQ(S.Num_Outline_Points, C.i_Outline);
        // Unit code and labels of the section reports.
        EXPECT_EQ(S.i_Sect_Units, i_Units);
        EXPECT_EQ(S.c_Label_Force.Trimmed(), i_Units == 1 ? "kips" : "kN");
        EXPECT_EQ(S.c_Unit_Moment8.Trimmed(), i_Units == 1 ? "in-kip" : "kN-m");
        // Fixed set-up of every section.
        EXPECT_EQ(S.Num_Slices, 100);
        EXPECT_EQ(S.i_Max_Curve_Points, 150);
        EXPECT_EQ(S.Num_Stations, 1);
        EXPECT_EQ(S.rd_Load_Direction(1), 0.0);
    }
}

// A section of length and shear capacity only keeps the work values of the
// concrete or steel section above it.
TEST_F(Section_Driver, MicropileKeepsTheWorkValuesAbove) {
    Start(1);
    S.Num_Sections = 2;
    Plain_Section(S.Section(1), i_Type_Steel_Pipe, 0.0);
    Set_Up_Section_Analysis();
    ASSERT_EQ(S.IERR, 0);
    S.i_Section = 2;
    S.Section(2).i_Section_Type = i_Type_Micropile;
    S.Section(2).rd_Fc = 12345.0;
    Set_Up_Section_Analysis();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.i_Section_Kind, 5);
    EXPECT_EQ(S.i_Shape_Code, i_Shape_Steel_Pipe);
    EXPECT_EQ(S.i_Conc_Model, i_Conc_None);
    EXPECT_DOUBLE_EQ(S.rd_Casing_Fy_Work, 36.0);
    EXPECT_DOUBLE_EQ(S.rd_Fc_Work, 4.0);
}

// Outlines: a square of half width h with chamfer c has its corners at
// (h - c, -h), (h, -(h - c)), ...; an octagon uses 0.2071 D for h - c.
TEST_F(Section_Driver, OutlinesOfSquareAndOctagon) {
    struct Case {
        int i_Type;
        double rd_Chamfer;
        double a;  // h - c or 0.2071 D
    };
    for (const Case& C : {Case{7, 2.0, 8.0}, Case{9, 0.0, 0.2071 * 20.0}}) {
        SCOPED_TRACE(C.i_Type);
        Start(1);
        Plain_Section(S.Section(1), C.i_Type, C.rd_Chamfer);
        Set_Up_Section_Analysis();
        ASSERT_EQ(S.IERR, 0);
        const double h = 10.0;
        const double a = C.a;
        const double X[8] = {a, h, h, a, -a, -h, -h, -a};
        const double Y[8] = {-h, -a, a, h, h, a, -a, -h};
        ASSERT_EQ(S.Num_Outline_Points, 8);
        for (int i = 1; i <= 8; ++i) {
            EXPECT_DOUBLE_EQ(S.rd_Outline_X(i), X[i - 1]) << i;
            EXPECT_DOUBLE_EQ(S.rd_Outline_Y(i), Y[i - 1]) << i;
        }
    }
}

TEST_F(Section_Driver, UnitLabelsOfTheSectionReports) {
    struct Case {
        int i_Units;
        int i_Sect_Units;
        std::vector<std::string> c_Labels;  // length, stress, force, curvature, area, inertia, EI, force, stress, moment
    };
    const std::vector<std::string> US = {"in", "ksi", "kips", "rad/in", "sq. in.", "in^4", "kip-in^2", "lbs", "psi",
                                         "in-kip"};
    const std::vector<std::string> SI = {"m", "kPa", "kN", "rad/m", "sq. m", "m^4", "kN-m^2", "kN", "kPa", "kN-m"};
    for (const Case& C : {Case{1, 1, US}, Case{2, 2, SI}}) {
        SCOPED_TRACE(C.i_Units);
        Start(C.i_Units);
        Plain_Section(S.Section(1), i_Type_Elastic, 0.0);
        Set_Up_Section_Analysis();
        EXPECT_EQ(S.i_Sect_Units, C.i_Sect_Units);
        const std::vector<std::string> c_Got = {
            std::string(S.c_Label_Length.Trimmed()),  std::string(S.c_Label_Stress.Trimmed()),
            std::string(S.c_Label_Force.Trimmed()),   std::string(S.c_Label_Curvature.Trimmed()),
            std::string(S.c_Label_Area.Trimmed()),    std::string(S.c_Label_Inertia.Trimmed()),
            std::string(S.c_Unit_EI8.Trimmed()),      std::string(S.c_Unit_Force.Trimmed()),
            std::string(S.c_Unit_Stress.Trimmed()),   std::string(S.c_Unit_Moment8.Trimmed())};
        EXPECT_EQ(c_Got, C.c_Labels);
    }
    // Any other unit system keeps the unit code and labels of the section before.
    Start(1);
    Plain_Section(S.Section(1), i_Type_Elastic, 0.0);
    Set_Up_Section_Analysis();
    S.IUNITS = 0;
    S.c_Label_Force = "xx";
    Set_Up_Section_Analysis();
    EXPECT_EQ(S.i_Sect_Units, 1);
    EXPECT_EQ(S.c_Label_Force.Trimmed(), "xx");
}

TEST_F(Section_Driver, WorkStressesOfUSRunsInKsi) {
    Start(1);
    S.Num_Sections = 0;
    Plain_Section(S.Section(1), i_Type_Casing_And_Core, 0.0);
    Set_Up_Section_Analysis();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Sections, 1);
    EXPECT_DOUBLE_EQ(S.rd_Rebar_Fy_Work, 60.0);
    EXPECT_DOUBLE_EQ(S.rd_Rebar_E_Work, 29000.0);
    EXPECT_DOUBLE_EQ(S.rd_Fc_Work, 4.0);
    EXPECT_DOUBLE_EQ(S.rd_Casing_Fy_Work, 36.0);
    EXPECT_DOUBLE_EQ(S.rd_Core_E_Work, 29000.0);
    EXPECT_DOUBLE_EQ(S.rd_Eps_Cu, 0.003);
    // Casing and core rings: pi/4 (20^2 - 18^2) and pi/4 (6^2 - 5^2).
    EXPECT_NEAR(S.rd_Casing_Area, 0.25 * 3.141592653589793 * 76.0, 1e-12);
    EXPECT_NEAR(S.rd_Core_Area, 0.25 * 3.141592653589793 * 11.0, 1e-12);
    EXPECT_DOUBLE_EQ(S.rd_Void_X(1), 0.0);
    EXPECT_DOUBLE_EQ(S.rd_Core_OD_Work(1), 6.0);

    Start(2);
    Plain_Section(S.Section(1), i_Type_Prestressed_Round, 0.0);
    Set_Up_Section_Analysis();
    EXPECT_DOUBLE_EQ(S.rd_Fc_Work, 4000.0);
    EXPECT_DOUBLE_EQ(S.rd_Eps_Cu, 0.002);
}

// Steel pipe: the values of the analysis as stored in the section record.
TEST_F(Section_Driver, SteelPipeValues) {
    Start(1);
    Plain_Section(S.Section(1), i_Type_Steel_Pipe, 0.0);
    Set_Up_Section_Analysis();
    EXPECT_NEAR(S.rd_Pipe_Area, 0.25 * 3.141592653589793 * (400.0 - 324.0), 1e-12);
    EXPECT_DOUBLE_EQ(S.rd_Pipe_Radius, 10.0);
    EXPECT_DOUBLE_EQ(S.rd_Pipe_Fy, 36000.0);
    EXPECT_DOUBLE_EQ(S.rd_Pipe_E, 29.0e6);
}

TEST_F(Section_Driver, ThrustListFromTheThrustLevels) {
    Start(1);
    S.Num_Thrust_Levels = 3;
    for (int l = 1; l <= 100; ++l) S.rd_Thrust_Level(l) = 10.0 * l;
    Plain_Section(S.Section(1), i_Type_Drilled_Shaft, 0.0);
    Set_Up_Section_Analysis();
    EXPECT_EQ(S.Num_Sect_Thrusts, 3);
    // All 100 entries are copied whatever the count.
    EXPECT_DOUBLE_EQ(S.rd_Sect_Thrust(3), 30.0);
    EXPECT_DOUBLE_EQ(S.rd_Sect_Thrust(100), 1000.0);
}

// Sections that cannot be set up are refused before any report line of
// theirs: Runtime Error 53 (the bar layout's own errors for a circle that
// cannot be placed).
TEST_F(Section_Driver, RefusedSections) {
    struct Case {
        const char* c_What;
        std::function<void()> Fill;
        int i_Stop;
        std::string c_Title;
        std::string c_Problem;
    };
    const std::string c_53 = "**** Runtime Error No. 53 ****";
    const std::vector<Case> Cases = {
        {"bar circle of no bars per bundle",
         [] {
             Plain_Section(S.Section(1), i_Type_Drilled_Shaft, 0.0);
             S.Section(1).b_Rebar_In_Circle = true;
             S.Section(1).NumBars = 6;
             S.Section(1).Num_Bars_Per_Bundle = 0;
         },
         253, c_53, "Problem:  The bar circle of section 1 has 0 bars per bundle. A bundle"},
        {"first section of length and shear only", [] { S.Section(1).i_Section_Type = i_Type_Micropile; }, 253, c_53,
         "Problem:  Section 1 is given by its length and shear capacity only and is"},
        {"length and shear only below an elastic section",
         [] {
             S.Num_Sections = 2;
             S.i_Section = 2;
             Plain_Section(S.Section(1), i_Type_Elastic, 0.0);
             S.Section(2).i_Section_Type = i_Type_Micropile;
         },
         253, c_53, "Problem:  Section 2 is given by its length and shear capacity only. Its"},
        {"length and shear only below user curves",
         [] {
             S.Num_Sections = 2;
             S.i_Section = 2;
             S.Section(1).i_Section_Type = i_Type_User_Curves;
             S.Section(2).i_Section_Type = i_Type_Micropile;
         },
         253, c_53, "Problem:  Section 2 is given by its length and shear capacity only. Its"},
        {"zero plastic moment",
         [] {
             Plain_Section(S.Section(1), i_Type_Elastic_Plastic, 0.0);
             S.Section(1).rd_Plastic_Moment_Top = 0.0;
         },
         253, c_53, "Problem:  The plastic moment at the top of elastic-plastic section 1 is"},
        {"zero EI of an elastic-plastic section",
         [] {
             Plain_Section(S.Section(1), i_Type_Elastic_Plastic, 0.0);
             S.Section(1).rd_Elastic_I_Top = 0.0;
         },
         253, c_53, "Problem:  The bending stiffness E I at the top of elastic-plastic section 1"},
        {"bar wider than the pile",
         [] {
             Plain_Section(S.Section(1), i_Type_Drilled_Shaft, 0.0);
             Section_Data& D = S.Section(1);
             D.b_Rebar_In_Circle = true;
             D.NumBars = 6;
             D.Num_Bars_Per_Bundle = 1;
             D.rd_Bar_Diameter = 25.0;
             D.rd_Concrete_Cover = 3.0;
         },
         239, "**** RUNTIME ERROR NO. 39 ****", ""},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_What);
        Start(1);
        C.Fill();
        Run_Section_Analysis();
        EXPECT_EQ(S.IERR, C.i_Stop);
        const std::vector<std::string> c_Report = Lines("r.out");
        EXPECT_TRUE(fn_Has_Line_Starting(c_Report, C.c_Title));
        if (!C.c_Problem.empty()) {
            EXPECT_TRUE(fn_Has_Line_Starting(c_Report, C.c_Problem));
        }
        EXPECT_FALSE(fn_Has_Line_Starting(c_Report, "Dimensions"));
        EXPECT_TRUE(D.Lines("r.plt").empty());
    }
}

// The elastic section is dispatched and its tables filled; the thrusts of
// its tables are kept with the section.
TEST_F(Section_Driver, ElasticSectionDispatched) {
    Start(1);
    S.Num_Thrust_Levels = 2;
    S.rd_Thrust_Level(1) = 0.0;
    S.rd_Thrust_Level(2) = 100.0;
    Plain_Section(S.Section(1), i_Type_Elastic, 0.0);
    Compute_Section_Nonlinear_EI();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.Num_Mphi_Points(1, 2), 150);
    // EI0 = 29e6 x 1000 lb-in^2 = 29e6 kip-in^2; the first point at curvature 10.
    EXPECT_DOUBLE_EQ(S.EI_Table(1, 1)(1), 29.0e6);
    EXPECT_EQ(S.Num_Section_Thrusts(1), 2);
    EXPECT_DOUBLE_EQ(S.rd_Section_Thrust(1, 2), 100.0);
}

// Runs of the bending stiffness only: a section of user curves keeps its
// thrusts to itself, and the section after it is analysed at the run's
// thrusts. With load cases the user's thrusts become the run's.
TEST_F(Section_Driver, UserCurvesKeepTheirThrustsInEIOnlyRuns) {
    for (int i_Analysis : {i_EI_Only, i_EI_And_Lateral}) {
        SCOPED_TRACE(i_Analysis);
        Start(2);
        S.i_Analysis_Type = i_Analysis;
        S.Num_Sections = 3;
        S.Num_Thrust_Levels = 2;
        S.rd_Thrust_Level(1) = 0.0;
        S.rd_Thrust_Level(2) = 100.0;
        Plain_Section(S.Section(1), i_Type_Elastic, 0.0);
        Section_Data& U = S.Section(2);
        U.i_Section_Type = i_Type_User_Curves;
        U.b_User_MEI_Input = true;
        U.Num_User_Thrusts = 1;
        U.rd_User_Thrust(1) = 500.0;
        U.Num_User_MEI_Points(1) = 2;
        U.rd_User_M(1, 1) = 0.0;
        U.rd_User_EI(1, 1) = 1000.0;
        U.rd_User_M(2, 1) = 10.0;
        U.rd_User_EI(2, 1) = 500.0;
        Plain_Section(S.Section(3), i_Type_Elastic, 0.0);
        for (int s = 1; s <= 3; ++s) {
            S.i_Section = s;
            Compute_Section_Nonlinear_EI();
            ASSERT_EQ(S.IERR, 0);
        }
        EXPECT_EQ(S.Num_Section_Thrusts(1), 2);
        EXPECT_EQ(S.Num_Section_Thrusts(2), 1);
        EXPECT_DOUBLE_EQ(S.rd_Section_Thrust(2, 1), 500.0);
        if (i_Analysis == i_EI_Only) {
            EXPECT_EQ(S.Num_Thrust_Levels, 2);
            EXPECT_EQ(S.Num_Section_Thrusts(3), 2);
            EXPECT_DOUBLE_EQ(S.rd_Section_Thrust(3, 2), 100.0);
            EXPECT_EQ(S.Num_Mphi_Points(3, 2), 150);
        } else {
            EXPECT_EQ(S.Num_Thrust_Levels, 1);
            EXPECT_EQ(S.Num_Section_Thrusts(3), 1);
            EXPECT_DOUBLE_EQ(S.rd_Section_Thrust(3, 1), 500.0);
        }
    }
}

// ---------------------------------------------------------------------------
// Whole runs through KGO.

const std::string c_EI_Only_Head =
    "ZIRUVU8\n"
    "TITLE\nBending stiffness only\nline 2\nline 3\nline 4\nline 5\n"
    "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeEIOnly YES\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
    "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
    "ComputePileBuckling NO\nNumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
    "ComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
    "AXIAL THRUST LOADS\n2\n1  0.0\n2  100000.0\n";
const std::string c_Soil_And_End =
    "SOIL LAYERS\n1\n1  0.0  70.0\n50.0   400.0  0.02\n50.0  1500.0  0.01\nEND\n";

// Elastic section of E 29e6 psi and I 16286 in^4 (a 24 in round shape).
const std::string c_Elastic_Section = "11\n60.0\n2\n29000000.0\n24.0\n24.0\n452.389\n452.389\n16286.0\n16286.0\n";

std::vector<std::string> fn_Plot_Labels(const std::vector<std::string>& c_Plot, std::string_view c_Start) {
    std::vector<std::string> v;
    for (const std::string& c : c_Plot) {
        if (c.size() > 104 && c.compare(104, c_Start.size(), c_Start) == 0) v.push_back(c);
    }
    return v;
}

TEST(Section_Driver_Run, ElasticSectionEIOnly) {
    Run_Folder F("ei_only_elastic");
    F.Write_Standard_Names();
    F.Write(Run_Folder::Input, c_EI_Only_Head + "SECTIONS\n1\n1\n" + c_Elastic_Section + c_Soil_And_End);
    EXPECT_EQ(F.Run(), 0);
    const std::vector<std::string> c_Report = F.Lines(Run_Folder::Report);
    EXPECT_TRUE(fn_Has_Line_Starting(c_Report, "Moment-curvature properties were derived from elastic section"));
    const std::vector<std::string> c_Plot = F.Lines(Run_Folder::Plot);
    const std::vector<std::string> c_Count = fn_Plot_Labels(c_Plot, "Line 3e");
    ASSERT_EQ(c_Count.size(), 1u);
    EXPECT_EQ(c_Count[0].substr(0, 5), "    2");
    EXPECT_EQ(fn_Plot_Labels(c_Plot, "Line 5e").size(), 300u);
}

TEST(Section_Driver_Run, SteelPipeEIOnly) {
    Run_Folder F("ei_only_pipe");
    F.Write_Standard_Names();
    F.Write("M_vs_EI_report_names.txt", "mvsei1.txt\nmvsei2.txt\n");
    F.Write(Run_Folder::Input, c_EI_Only_Head + "SECTIONS\n1\n1\n4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n" +
                                   c_Soil_And_End);
    EXPECT_EQ(F.Run(), 0);
    const std::vector<std::string> c_Report = F.Lines(Run_Folder::Report);
    auto V = [](std::string c_Label, std::string_view c_Rest) {
        c_Label.resize(55, ' ');
        return c_Label + std::string(c_Rest);
    };
    // A = pi/4 (24^2 - 23^2) = 36.913714 in^2, Z = (24^3 - 23^3)/6 = 276.166667
    // in^3, Fy Z = 9942 in-kip, Fy A = 1328.894 kips.
    for (const std::string& c_Line : {
             std::string("Dimensions and Properties of Steel Pipe Pile:"),
             V("Cross-sectional Area", "=    36.913714 sq. in."),
             V("Plastic Modulus, Z", "=   276.166667in^3"),
             V("Plastic Moment Capacity = Fy Z", "=        9942.in-kip"),
             V("Nom. Axial Structural Capacity = Fy As", "=     1328.894 kips    "),
             V("Nominal Axial Tensile Capacity", "=    -1328.894 kips    "),
         }) {
        EXPECT_NE(std::find(c_Report.begin(), c_Report.end(), c_Line), c_Report.end()) << c_Line;
    }
    const std::vector<std::string> c_Plot = F.Lines(Run_Folder::Plot);
    EXPECT_EQ(fn_Plot_Labels(c_Plot, "Line 3d").size(), 1u);
    EXPECT_EQ(fn_Plot_Labels(c_Plot, "Line 4acd").size(), 2u);
}

// Section 1 elastic, section 2 user M-EI curves at a thrust of 500 kips,
// section 3 elastic: section 3 is still analysed at the input thrusts 0 and
// 100 kips.
TEST(Section_Driver_Run, UserCurvesBetweenElasticSectionsEIOnly) {
    Run_Folder F("ei_only_user_curves");
    F.Write_Standard_Names();
    const std::string c_User = "13\n30.0\n0.0\n24.0\n1\n500000.0\n2\n0.0\n2.0e10\n1.0e7\n1.0e10\n";
    F.Write(Run_Folder::Input, c_EI_Only_Head + "SECTIONS\n3\n1\n" + c_Elastic_Section + "2\n" + c_User + "3\n" +
                                   c_Elastic_Section + c_Soil_And_End);
    EXPECT_EQ(F.Run(), 0);
    const std::vector<std::string> c_Plot = F.Lines(Run_Folder::Plot);
    // One Line 3e (section 1), one Line 4b with 149 points at 500 kips.
    EXPECT_EQ(fn_Plot_Labels(c_Plot, "Line 3e").size(), 1u);
    const std::vector<std::string> c_4b = fn_Plot_Labels(c_Plot, "Line 4b");
    ASSERT_EQ(c_4b.size(), 1u);
    EXPECT_EQ(c_4b[0].substr(0, 45), "  149" + std::string(10, ' ') + "  5.0000000E+02  1.0000000E+04");
    EXPECT_EQ(fn_Plot_Labels(c_Plot, "Line 5b").size(), 149u);
    // Sections 1 and 3 at the two input thrusts.
    const std::vector<std::string> c_4e = fn_Plot_Labels(c_Plot, "Line 4e");
    ASSERT_EQ(c_4e.size(), 4u);
    EXPECT_EQ(c_4e[2].substr(15, 15), "  0.0000000E+00");
    EXPECT_EQ(c_4e[3].substr(15, 15), "  1.0000000E+02");
    const std::vector<std::string> c_Report = F.Lines(Run_Folder::Report);
    EXPECT_TRUE(fn_Has_Line_Starting(c_Report, "Moment-Curvature properties for Section 2 were determined"));
}

}  // namespace
