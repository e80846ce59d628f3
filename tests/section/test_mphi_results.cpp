// Output of the moment-curvature analysis on small hand-made curves: the
// rows of a level table, the store into Mphi_Tables with the plot records
// Line 4acd and Line 5acd and the moment-against-curvature report files
// (byte for byte), the capacity summaries of a concrete section and of a
// steel pipe, the interpolation on a stored curve, the count records of the
// thrust levels, and the names of the report files: one per curve, never
// shared, never past the list, never a run file.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "report/mphi_results_report.h"
#include "section/mphi_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Reads the whole file in binary mode, so every "\r\n" the code under test wrote reaches the
// comparison unchanged and the checks hold byte for byte.
std::string fn_Read_File(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A plot record: the fields, blanks to column 104, the label from 105.
std::string fn_Record(const std::string& c_Fields, const std::string& c_Label) {
    // Pads the fields with blanks to 104 characters so the label starts at column 105; the fields
    // must not be longer than 104 characters. For example, "    3" gets 99 blanks before its
    // label.
    return c_Fields + std::string(104 - c_Fields.size(), ' ') + c_Label + "\r\n";
}

// One point of a hand-made curve.
struct Point {
    // Set_Level stores the fields as curvature, moment and EI, while the plot records print them
    // as moment, EI and curvature.
    double phi, M, EI;
};

// Each test gets a fresh analysis state, its own temporary folder, an open report file and plot
// file, and a list of eight moment-against-curvature report names in that folder. The tests fill
// levels with Set_Level, call the code under test, then read the files back.
class MphiResults : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs first so that every value set below survives into the test; the loops that call
        // TearDown and SetUp rely on this to start each case from a clean state.
        Clear_Analysis_State();
        // The random suffix keeps runs that happen at the same time from sharing a folder.
        c_Dir_ = std::filesystem::temp_directory_path() /
                 ("ketra_mphi_results_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(c_Dir_);
        // ASSERT in SetUp stops the test if either file cannot be opened, so no test writes to a
        // file that failed to open.
        ASSERT_TRUE(Files.Report.Open((c_Dir_ / "pile.out").string(), '.'));
        ASSERT_TRUE(Files.Plot.Open((c_Dir_ / "pile.plt").string(), '.'));
        S.c_Report_File_Name = (c_Dir_ / "pile.out").string();
        S.c_Plot_File_Name = (c_Dir_ / "pile.plt").string();
        S.c_Input_File_Name = (c_Dir_ / "pile.inp").string();
        S.c_Run_Message_File_Name = (c_Dir_ / "pile.msg").string();
        // Names 1 to 8 are mvsei_1.txt to mvsei_8.txt in the test folder, and the count is 8, so
        // any name index above 8 runs past the list.
        for (int n = 1; n <= 8; ++n) S.c_MvsEI_Report_Name(n) = fn_Name(n);
        S.Num_MvsEI_Report_Names = 8;
        S.IUNITS = i_USCS;
        S.i_Sect_Units = i_Sect_USCS;
        S.i_Analysis_Type = i_EI_And_Lateral;
        S.i_Section = 1;
        S.i_Max_Curve_Points = 150;
        S.i_Shape_Code = i_Shape_Rectangle;
        S.c_Label_Force = "kips";
        S.c_Unit_Moment8 = "in-kip";
    }
    // Closes both files before removing the folder, so nothing is left open in a folder that is
    // being deleted.
    void TearDown() override {
        Files.Report.Close();
        Files.Plot.Close();
        std::filesystem::remove_all(c_Dir_);
    }
    std::string fn_Name(int n) const { return (c_Dir_ / ("mvsei_" + std::to_string(n) + ".txt")).string(); }
    // Closes the report first, so what was buffered reaches the disk before it is read; call it
    // once, after all writing to the report is done.
    std::string fn_Report() {
        Files.Report.Close();
        return fn_Read_File(c_Dir_ / "pile.out");
    }
    // Closes the plot file for the same reason before reading it.
    std::string fn_Plot() {
        Files.Plot.Close();
        return fn_Read_File(c_Dir_ / "pile.plt");
    }
    // Fills level j of the section: its thrust, nominal moment, strain at that moment and the
    // curve points, using 1-based point index k. Num_Sect_Thrusts only grows, so setting level 2
    // after level 1 leaves 2 levels.
    static void Set_Level(int j, double T, double rd_Mn, double rd_Mn_Strain, const std::vector<Point>& P) {
        S.rd_Sect_Thrust(j) = T;
        S.rd_Mn_Work(j) = rd_Mn;
        S.rd_Mn_Strain(j) = rd_Mn_Strain;
        S.Num_Curve_Points(j) = static_cast<int>(P.size());
        for (std::size_t i = 0; i < P.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            S.rd_Curvature(k, j) = P[i].phi;
            S.rd_Moment(k, j) = P[i].M;
            S.rd_EI(k, j) = P[i].EI;
        }
        S.Num_Sect_Thrusts = std::max(S.Num_Sect_Thrusts, j);
    }
    // Two levels: 3 points at no thrust, 2 points at 100 kips.
    static void Set_Two_Levels() {
        // Level 1 has three points and a nominal moment of 2500; level 2 has two points and 3200.
        // The summary and plot tests check values derived from these numbers.
        Set_Level(1, 0.0, 2500.0, 0.003, {{1.0e-5, 1000.0, 1.0e8}, {2.0e-5, 1500.0, 7.5e7}, {4.0e-4, 3000.0, 7.5e6}});
        Set_Level(2, 100.0, 3200.0, 0.0025, {{1.0e-5, 1200.0, 1.2e8}, {5.0e-4, 3200.0, 6.4e6}});
    }

    std::filesystem::path c_Dir_;
};

TEST_F(MphiResults, StoreWritesTablesPlotRecordsAndReportFilesByteForByte) {
    // Store_Mphi_Tables must run before Write_Mphi_Results, because the tables and point counts it
    // fills are what the writer reads.
    Set_Two_Levels();
    Store_Mphi_Tables();
    Write_Mphi_Results();
    ASSERT_EQ(S.IERR, 0);

    EXPECT_EQ(S.Num_Mphi_Points(1, 1), 3);
    EXPECT_EQ(S.Num_Mphi_Points(1, 2), 2);
    // In US customary units the table holds 1000 times the level's moment: 2500 kip-in becomes
    // 2.5e6 lb-in, while M_Table keeps kip-in.
    EXPECT_EQ(S.Mn_Table(1, 1), 2.5e6);  // lb-in in US customary runs
    EXPECT_EQ(S.Mn_Table(1, 2), 3.2e6);
    EXPECT_EQ(S.M_Table(1, 1)(3), 3000.0);  // kip-in
    EXPECT_EQ(S.EI_Table(1, 2)(2), 6.4e6);
    EXPECT_EQ(S.Phi_Table(1, 1)(2), 2.0e-5);
    // In a combined EI and lateral run, the store copies each level's thrust into the run's thrust
    // list; the EI-only test checks the opposite.
    EXPECT_EQ(S.rd_Thrust_Level(2), 100.0);

    const std::string c_4 = "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section 1, Thrust ";
    const std::string c_5 = "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=";
    const std::string c_Expected =
        fn_Record("    3            0.0000000E+00  2.5000000E+03", c_4 + "1") +
        fn_Record("  1.0000000E+03  1.0000000E+08  1.0000000E-05", c_5 + "1, CurvPnt#=1") +
        fn_Record("  1.5000000E+03  7.5000000E+07  2.0000000E-05", c_5 + "1, CurvPnt#=2") +
        fn_Record("  3.0000000E+03  7.5000000E+06  4.0000000E-04", c_5 + "1, CurvPnt#=3") +
        fn_Record("    2            1.0000000E+02  3.2000000E+03", c_4 + "2") +
        fn_Record("  1.2000000E+03  1.2000000E+08  1.0000000E-05", c_5 + "2, CurvPnt#=1") +
        fn_Record("  3.2000000E+03  6.4000000E+06  5.0000000E-04", c_5 + "2, CurvPnt#=2");
    // Both levels appear in order, each header followed by its points, with labels numbered by
    // level and point.
    EXPECT_EQ(fn_Plot(), c_Expected);

    // The report files: moment in lb-in and curvature, ES15.8, no header.
    EXPECT_EQ(fn_Read_File(fn_Name(1)),
              " 1.00000000E+06 1.00000000E-05\r\n"
              " 1.50000000E+06 2.00000000E-05\r\n"
              " 3.00000000E+06 4.00000000E-04\r\n");
    // The report of level 2 goes to name 2, because the first section starts at name 1.
    EXPECT_EQ(fn_Read_File(fn_Name(2)),
              " 1.20000000E+06 1.00000000E-05\r\n"
              " 3.20000000E+06 5.00000000E-04\r\n");
    // Only two levels exist, so name 3 is never created, and i_Last_MvsEI_Name records 2 as the
    // last name used.
    EXPECT_FALSE(std::filesystem::exists(fn_Name(3)));
    EXPECT_EQ(S.i_Last_MvsEI_Name, 2);
}

TEST_F(MphiResults, SIStoreKeepsKilonewtonMetresInTablesAndFiles) {
    // SI runs use the section's own SI units together with SI labels.
    S.IUNITS = i_SI;
    S.i_Sect_Units = i_Sect_SI;
    S.c_Label_Force = "kN";
    S.c_Unit_Moment8 = "kN-m";
    Set_Level(1, -50.0, 250.0, 0.003, {{2.0e-4, 100.0, 5.0e5}, {4.0e-3, 250.0, 6.25e4}});
    Store_Mphi_Tables();
    Write_Mphi_Results();
    ASSERT_EQ(S.IERR, 0);
    // In SI the table keeps 250 kN-m as given, with no factor of 1000.
    EXPECT_EQ(S.Mn_Table(1, 1), 250.0);
    const std::string c_Plot = fn_Plot();
    // The first record is the text up to and including the first "\r\n"; a negative thrust keeps
    // its sign in the thrust field.
    EXPECT_EQ(c_Plot.substr(0, c_Plot.find("\r\n") + 2),
              fn_Record("    2           -5.0000000E+01  2.5000000E+02",
                        "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1, "
                        "Thrust 1"));
    EXPECT_NE(c_Plot.find(fn_Record("  1.0000000E+02  5.0000000E+05  2.0000000E-04",
                                    "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, "
                                    "CurvPnt#=1")),
              std::string::npos);
    // The SI report file keeps the moment in kN-m: 100 is written as 1.00000000E+02.
    EXPECT_EQ(fn_Read_File(fn_Name(1)), " 1.00000000E+02 2.00000000E-04\r\n 2.50000000E+02 4.00000000E-03\r\n");
}

TEST_F(MphiResults, ReportFileRecordOfANotANumberHoldsTwoZeros) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN in either value turns both fields into zero, so a record never carries a NaN.
    EXPECT_EQ(fn_MvsEI_Record(nan, 1.0e-5), " 0.00000000E+00 0.00000000E+00");
    EXPECT_EQ(fn_MvsEI_Record(2.0e6, nan), " 0.00000000E+00 0.00000000E+00");
    // Each field is 15 characters wide; a negative value puts its minus sign where a positive
    // value has its leading blank.
    EXPECT_EQ(fn_MvsEI_Record(-2.5e6, 1.0e-5), "-2.50000000E+06 1.00000000E-05");
}

TEST_F(MphiResults, EIOnlyStoreLeavesTheThrustListAsRead) {
    // An EI-only section keeps its own pruned levels; the list of the run
    // stays for the sections after it.
    S.i_Analysis_Type = i_EI_Only;
    // The run's list holds three thrusts that differ from the level's own thrust of 0, so an
    // overwrite would show.
    S.Num_Thrust_Levels = 3;
    S.rd_Thrust_Level(1) = -900.0;
    S.rd_Thrust_Level(2) = 0.0;
    S.rd_Thrust_Level(3) = 100.0;
    Set_Level(1, 0.0, 2500.0, 0.003, {{1.0e-5, 1000.0, 1.0e8}, {2.0e-5, 1500.0, 7.5e7}});
    Store_Mphi_Tables();
    Write_Mphi_Results();
    ASSERT_EQ(S.IERR, 0);
    // After the store, the list still reads -900 and its count stays at 3.
    EXPECT_EQ(S.rd_Thrust_Level(1), -900.0);
    EXPECT_EQ(S.Num_Thrust_Levels, 3);
    // The plot record shows the level's own thrust.
    EXPECT_EQ(fn_Plot().substr(0, 45), "    2            0.0000000E+00  2.5000000E+03");
}

// Each case rebuilds the state, sets which columns to print, the cell width and the gap, writes
// the rows of level 1 and compares the report line.
TEST_F(MphiResults, LevelRowsFollowTheColumnLayout) {
    Set_Level(1, 0.0, 2500.0, 0.003, {{1.0e-5, 2500.0, 2.5e8}});
    S.rd_NA_Depth(1, 1) = 0.5;
    S.rd_Strain_Top(1, 1) = 0.003;
    S.rd_Strain_Bottom(1, 1) = -0.02;
    S.rd_Max_Conc_Stress(1, 1) = 3.5;
    S.rd_Max_Bar_Stress(1, 1) = -60.0;
    S.rd_Max_Casing_Stress(1, 1) = -36.0;
    S.c_Point_Flags(1, 1) = {'C', 'T', 'Y'};
    struct Case {
        std::vector<int> i_Codes;
        int w, gap;
        const char* c_Row;
        const char* c_Where;
    };
    // Write_Real_Value in a cell of w columns: one blank, then by magnitude
    // F(w-1).(w-5) below 10^(9-w), F(w-1).(w-6) up to 1000, F(w-1).0 beyond.
    const Case C[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 13, 1,
         "   0.00001000         2500.    250000000.     0.5000000     0.0030000    -0.0200000     3.5000000"
         "   -60.0000000 CYT",
         "normal layout of a bar section: marks C, Y, T in this order, no gap after them"},
        {{1, 2, 3, 4, 9}, 16, 3,
         "    0.0000100000              2500.         250000000.       0.5000000000   CYT",
         "narrow layout: cells of 16, gaps of 3"},
        {{1, 2, 3, 4, 12, 9}, 13, 1,
         "   0.00001000         2500.    250000000.     0.5000000   -36.0000000 CYT",
         "steel pipe layout: code 12 is the pipe stress"},
    };
    for (const Case& c : C) {
        SCOPED_TRACE(c.c_Where);
        // Each case starts from a fresh state and fresh files, so one row from an earlier case
        // never reaches the next comparison.
        TearDown();
        SetUp();
        Set_Level(1, 0.0, 2500.0, 0.003, {{1.0e-5, 2500.0, 2.5e8}});
        S.rd_NA_Depth(1, 1) = 0.5;
        S.rd_Strain_Top(1, 1) = 0.003;
        S.rd_Strain_Bottom(1, 1) = -0.02;
        S.rd_Max_Conc_Stress(1, 1) = 3.5;
        S.rd_Max_Bar_Stress(1, 1) = -60.0;
        S.rd_Max_Casing_Stress(1, 1) = -36.0;
        // The flags are stored as C, T, Y, but the expected rows show C, Y, T, so the writer
        // orders the marks itself.
        S.c_Point_Flags(1, 1) = {'C', 'T', 'Y'};
        // Every position past this case's codes holds zero.
        S.Mphi_Column_Codes.Fill(0);
        for (std::size_t p = 0; p < c.i_Codes.size(); ++p) S.Mphi_Column_Codes(static_cast<int>(p) + 1) = c.i_Codes[p];
        S.i_Mphi_Cell_Width = c.w;
        S.i_Mphi_Gap = c.gap;
        Write_Mphi_Level_Rows(1);
        // Only one row is expected, because level 1 has a single point.
        EXPECT_EQ(fn_Report(), std::string(c.c_Row) + "\r\n");
    }
}

TEST_F(MphiResults, ConcreteSummaryListsNominalAndFactoredCapacities) {
    Set_Two_Levels();
    // Set directly, because Store_Mphi_Tables is not called here.
    S.Num_Mphi_Points(1, 1) = 3;
    S.Num_Mphi_Points(1, 2) = 2;
    // Computing the factored capacities must come before the summary that prints them.
    Compute_Factored_Capacities();
    Write_Mphi_Capacity_Summary();
    // Level 1: Mu = 0.65 x 2500 = 1625 between points 2 (1500, 7.5e7) and 3
    // (3000, 7.5e6), the last segment: EI of point 3 = 7.5e6; level 2 has two
    // points: EI of point 2 whatever Mu is.
    const std::string c_Expected =
        "\r\n\r\n" + std::string(80, '-') + "\r\n" +
        "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1\r\n" + std::string(80, '-') +
        "\r\n\r\n"
        "Moment values interpolated at maximum compressive strain = 0.003\r\n"
        "or maximum developed moment if pile fails at smaller strains.\r\n"
        "\r\n"
        " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.\r\n"
        "  No.              kips                 in-kip               Strain\r\n"
        " ----         ----------------     ------------------     ------------\r\n"
        "   1                 0.000              2500.000           0.00300000\r\n"
        "   2               100.000              3200.000           0.00250000\r\n"
        "\r\n"
        "Note that the values of moment capacity in the table above are not \r\n"
        "factored by a strength reduction factor (phi-factor).\r\n"
        "\r\n"
        "In ACI 318, the value of the strength reduction factor depends on whether \r\n"
        "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).\r\n"
        "\r\n"
        "The above values should be multiplied by the appropriate strength reduction \r\n"
        "factor to compute ultimate moment capacity according to ACI 318, Section \r\n"
        "9.3.2.2 or the value required by the design standard being followed.\r\n"
        "\r\n"
        "The following table presents factored moment capacities and corresponding \r\n"
        "bending stiffnesses computed for common resistance factor values used for \r\n"
        "reinforced concrete sections.\r\n"
        "\r\n"
        "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.\r\n"
        "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom \r\n"
        " No.    for Moment      in-kips        kips         in-kips      kip-in^2  \r\n"
        "-----  ------------  ------------  ------------  ------------  ------------\r\n"
        "   1       0.65             2500.        0.0000         1625.      7500000.\r\n"
        "   2       0.65             3200.     65.000000         2080.      6400000.\r\n"
        " \r\n"
        "   1       0.70             2500.        0.0000         1750.      7500000.\r\n"
        "   2       0.70             3200.     70.000000         2240.      6400000.\r\n"
        " \r\n"
        "   1       0.75             2500.        0.0000         1875.      7500000.\r\n"
        "   2       0.75             3200.     75.000000         2400.      6400000.\r\n"
        "\r\n\r\n";
    // At level 2, factor 0.65 gives a thrust of 0.65 x 100 = 65 and a moment of 0.65 x 3200 =
    // 2080; factor 0.70 gives 70 and 2240. Blank rows with one space separate the factor blocks.
    EXPECT_EQ(fn_Report(), c_Expected);
}

TEST_F(MphiResults, SteelPipeSummaryHasNoFactoredTable) {
    // A steel pipe changes the summary layout.
    S.i_Shape_Code = i_Shape_Steel_Pipe;
    // The moment 9874.25 prints as "9874." in the nominal table.
    Set_Level(1, 0.0, 9874.25, 0.006, {{1.0e-5, 700.0, 7.0e7}, {2.0e-5, 9874.25, 4.9e8}});
    Compute_Factored_Capacities();
    Write_Mphi_Capacity_Summary();
    const std::string r = fn_Report();
    EXPECT_NE(r.find("                                            Nominal    \r\n"
                     "Load               Axial                    Moment     \r\n"
                     " No.              Thrust                   Capacity    \r\n"
                     "                   kips                     in-kips    \r\n"
                     "----         ----------------          ----------------\r\n"
                     "  1                0.00000000                     9874.\r\n"
                     "\r\n"
                     "Note that the values in the above table are not factored by a strength\r\n"),
              std::string::npos)
        << r;
    // No "Resist." header appears, so the factored table is left out for a pipe.
    EXPECT_EQ(r.find("Resist."), std::string::npos);
}

TEST_F(MphiResults, InterpolationOnACurve) {
    // Points (M, EI): (100, 10), (200, 8), (300, 5), (400, 2).
    Set_Level(1, 0.0, 400.0, 0.003, {{1, 100, 10}, {2, 200, 8}, {3, 300, 5}, {4, 400, 2}});
    struct Case {
        double x;
        int n;
        double y;
        const char* c_Where;
    };
    const Case C[] = {
        {50.0, 4, 11.0, "below the first point: the first segment extended, 10 + (50-100)(8-10)/100"},
        {100.0, 4, 10.0, "on the first point"},
        {150.0, 4, 9.0, "first segment"},
        {250.0, 4, 6.5, "middle segment, 8 + 50 (5-8)/100"},
        {300.0, 4, 5.0, "on an inner point: end of the middle segment"},
        {350.0, 4, 2.0, "last segment: the last point's EI, not interpolated"},
        {900.0, 4, 2.0, "beyond the last point"},
        {150.0, 2, 8.0, "two points: the second point's EI whatever the moment"},
        {150.0, 1, 10.0, "one point: its EI"},
    };
    for (const Case& c : C) {
        SCOPED_TRACE(c.c_Where);
        // The -1 start value makes a call that never sets y fail every case.
        double y = -1.0;
        // The arguments are the level, the moment, the EI result, the moment table, the EI table
        // and the number of points to use.
        Interpolate_On_Curve(1, c.x, y, S.rd_Moment, S.rd_EI, c.n);
        EXPECT_DOUBLE_EQ(y, c.y);
    }
    // A flat first segment (the moment held at the first point's value).
    Set_Level(2, 0.0, 100.0, 0.003, {{1, 100, 10}, {2, 100, 5}, {3, 150, 3}});
    double y = -1.0;
    Interpolate_On_Curve(2, 80.0, y, S.rd_Moment, S.rd_EI, 3);
    EXPECT_DOUBLE_EQ(y, 10.0);
}

TEST_F(MphiResults, ThrustCountRecords) {
    // Each call writes one plot record: the count right-aligned in five columns, then the label at
    // column 105.
    Write_Thrust_Count_Record(Thrust_Count_Record::Conventional, 3);
    Write_Thrust_Count_Record(Thrust_Count_Record::LRFD, 12);
    Write_Thrust_Count_Record(Thrust_Count_Record::EI_Only, 1);
    EXPECT_EQ(fn_Plot(), fn_Record("    3", "Line 3a : Number of axial thrusts for conventional analysis") +
                             fn_Record("   12", "Line 3c : Number of axial thrusts for LRFD analyses") +
                             fn_Record("    1", "Line 3d : Number of axial thrusts for EI-only computations"));
}

TEST_F(MphiResults, ReportFileNamesAreNeverShared) {
    // n = (s - 1) N + j, moved on past the names earlier sections took.
    struct Case {
        // s is the section, N the number of levels, i_Last the last name used before, j the level
        // and n the expected name index.
        int s, N, i_Last, j, n;
        const char* c_Where;
    };
    const Case C[] = {
        {1, 3, 0, 1, 1, "section 1, first level"},
        {2, 3, 3, 1, 4, "two sections of 3 levels: section 2 uses 4 to 6"},
        {2, 3, 3, 3, 6, "its last level"},
        {2, 2, 3, 1, 4, "section 2 pruned to 2 levels: (s-1) N = 2 would share names 3 and 4"},
        {2, 5, 3, 1, 6, "section 2 with more levels keeps (s-1) N + j"},
        {3, 2, 0, 1, 5, "sections before it wrote no file (elastic sections)"},
    };
    for (const Case& c : C) {
        SCOPED_TRACE(c.c_Where);
        S.i_Section = c.s;
        S.i_Last_MvsEI_Name = c.i_Last;
        EXPECT_EQ(fn_MvsEI_Name_Index(c.j, c.N), c.n);
    }
}

TEST_F(MphiResults, ReportFileNameRefusals) {
    struct Case {
        int i_Names;
        int i_Blank;       // entry made blank, 0 for none
        int i_Run_File;    // entry set to the report file's name, 0 for none
        const char* c_Message;
        const char* c_Where;
    };
    const Case C[] = {
        {2, 0, 0,
         "\r\n\r\n**** Runtime Error No. 8 ****\r\n\r\n"
         "The moment-against-curvature report file of section 2, axial thrust no. 1 needs\r\n"
         "name no. 3 of the file M_vs_EI_report_names.txt, which holds 2 names.\r\n"
         "Solution: List one file name per section and axial thrust in M_vs_EI_report_names.txt.\r\n\r\n",
         "the list runs out"},
        {8, 4, 0,
         "\r\n\r\n**** Runtime Error No. 8 ****\r\n\r\n"
         "The moment-against-curvature report file of section 2, axial thrust no. 2 needs\r\n"
         "name no. 4 of the file M_vs_EI_report_names.txt, which is blank.\r\n"
         "Solution: List one file name per section and axial thrust in M_vs_EI_report_names.txt.\r\n\r\n",
         "a blank name"},
        {8, 0, 3,
         "\r\n\r\n**** Runtime Error No. 8 ****\r\n\r\n"
         "Name no. 3 of the file M_vs_EI_report_names.txt is the name of the output report file:\r\n",
         "the name of the output report file"},
    };
    for (const Case& c : C) {
        SCOPED_TRACE(c.c_Where);
        TearDown();
        SetUp();
        S.i_Section = 2;
        // Section 2 has two levels and name 2 was the last used, so level 1 takes (2 - 1) x 2 + 1
        // = 3 and level 2 takes 4. That makes the list of 2 run out, a blank entry 4 fail, and
        // entry 3 clash when it is the report file's name.
        S.i_Last_MvsEI_Name = 2;
        S.Num_MvsEI_Report_Names = c.i_Names;
        // An entry of blanks only counts as blank.
        if (c.i_Blank > 0) S.c_MvsEI_Report_Name(c.i_Blank) = "   ";
        if (c.i_Run_File > 0) S.c_MvsEI_Report_Name(c.i_Run_File) = S.c_Report_File_Name.View();
        Set_Level(1, 0.0, 1.0, 0.003, {{1.0e-5, 1.0, 1.0e5}});
        Set_Level(2, 10.0, 1.0, 0.003, {{1.0e-5, 1.0, 1.0e5}});
        Check_MvsEI_Report_Names();
        // Each refusal sets IERR to 208, and the message must open the report.
        EXPECT_EQ(S.IERR, 208);
        const std::string r = fn_Report();
        EXPECT_EQ(r.substr(0, std::string(c.c_Message).size()), c.c_Message);
    }
}

TEST_F(MphiResults, ReportFileThatCannotBeCreatedStopsTheRun) {
    // The folder does not exist, so creating the file fails; the run must stop with the same error
    // code as the refusals of names.
    S.c_MvsEI_Report_Name(1) = (c_Dir_ / "no_such_folder" / "m.txt").string();
    Set_Level(1, 0.0, 1.0, 0.003, {{1.0e-5, 1.0, 1.0e5}});
    Store_Mphi_Tables();
    Write_Mphi_Results();
    EXPECT_EQ(S.IERR, 208);
    EXPECT_NE(fn_Report().find("The moment-against-curvature report file of section 1, axial thrust no. 1\r\n"
                               "could not be created:\r\n"),
              std::string::npos);
}

// The descriptor at which this process holds the file p open (-1 when it
// holds none): the number that /proc/self/fd/N and /dev/fd/N name it by.
int fn_Descriptor_Of(const std::filesystem::path& p) {
    namespace fs = std::filesystem;
    // The path is made canonical so it matches the resolved target of a descriptor link; the file
    // must exist, or canonical throws. A read_symlink that fails gives an empty path, which never
    // matches, and a /proc that cannot be read leaves the loop empty and returns -1.
    const fs::path p_Real = fs::canonical(p);
    std::error_code ec;
    for (const auto& E : fs::directory_iterator("/proc/self/fd", ec)) {
        std::error_code ec_Link;
        if (fs::read_symlink(E.path(), ec_Link) == p_Real) return std::stoi(E.path().filename().string());
    }
    return -1;
}

// A report file name that reaches a file of the run only once it is open (a
// descriptor name of the open report, plot or input data file, or a link to
// a report written just before) is compared, once open, with the files of
// the run and the reports before it: the run stops with Runtime Error 8 and
// the file it reaches keeps what it holds, a report written before
// included.
TEST_F(MphiResults, AReportFileThatIsARunFileOnceOpenIsNotWritten) {
    // The first row of level 1's curve; finding it in a run file would show a curve was written
    // there.
    const std::string c_Rows_1 = " 1.00000000E+06 1.00000000E-05\r\n";  // the first row of report 1
    struct Case {
        const char* c_Where;
        int i_Target;  // 1 report, 2 plot, 3 input data file, 4 the report of line 1 through a link
        const char* c_Spelling;
        // The placeholders are replaced after the run, once the descriptor name and the run file's
        // path are known.
        std::string c_Message;  // with @ for the descriptor name and # for the run file's name
    };
    const std::string c_Head =
        "\r\n\r\n**** Runtime Error No. 8 ****\r\n\r\n"
        "The moment-against-curvature report file of section 1, axial thrust no. ";
    const Case cases[] = {
        {"the open output report file", 1, "/proc/self/fd/",
         c_Head + "1\r\nis the output report file under another name:\r\n#\r\n@\r\nNo curve was written to it.\r\n"},
        {"the open plot output file", 2, "/dev/fd/",
         c_Head + "1\r\nis the plot output file under another name:\r\n#\r\n@\r\n"},
        {"the open input data file", 3, "/proc/self/fd/",
         c_Head + "1\r\nis the input data file under another name:\r\n#\r\n@\r\n"},
        {"the report of line 1, written just before", 4, "",
         c_Head +
             "2\r\nis the report file of line 1 of the file M_vs_EI_report_names.txt under another name:\r\n#\r\n@\r\n"
             "No curve was written to it.\r\n"
             "Solution: Give every moment-against-curvature report file a file of its own.\r\n"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Where);
        TearDown();
        SetUp();
        const std::filesystem::path p_Input = c_Dir_ / "pile.inp";
        { std::ofstream(p_Input, std::ios::binary) << "the input data\n"; }
        // Opening the input gives it a descriptor that fn_Descriptor_Of can find.
        ASSERT_TRUE(Files.Input.Open(p_Input.string()));
        std::string c_Name;
        std::string c_Run_File;
        int i_Line = 1;
        // The link points at report 1 and is given as name 2. Level 1 writes report 1 normally,
        // and level 2 would reach that same file only through the link.
        if (C.i_Target == 4) {
            std::filesystem::create_symlink(fn_Name(1), c_Dir_ / "link.txt");
            c_Name = (c_Dir_ / "link.txt").string();
            c_Run_File = fn_Name(1);
            i_Line = 2;
        } else {
            const std::filesystem::path p_Target = C.i_Target == 1   ? c_Dir_ / "pile.out"
                                                   : C.i_Target == 2 ? c_Dir_ / "pile.plt"
                                                                     : p_Input;
            const int fd = fn_Descriptor_Of(p_Target);
            // Descriptors 0 to 2 are the standard streams, so a match must be a file this run
            // opened.
            ASSERT_GE(fd, 3);
            c_Name = C.c_Spelling + std::to_string(fd);
            c_Run_File = p_Target.string();
        }
        S.c_MvsEI_Report_Name(i_Line) = c_Name;
        Set_Two_Levels();
        Store_Mphi_Tables();
        Write_Mphi_Results();
        // The input is closed before the files are read back.
        Files.Input.Close();
        EXPECT_EQ(S.IERR, 208);

        std::string c_Message = C.c_Message;
        c_Message.replace(c_Message.find('#'), 1, c_Run_File);
        c_Message.replace(c_Message.find('@'), 1, c_Name);
        // Both reads close their files, so these come after the run is finished.
        const std::string c_Plot = fn_Plot();
        const std::string c_Report = fn_Report();
        EXPECT_NE(c_Report.find(c_Message), std::string::npos) << c_Report;
        // No row of a curve reached a run file, and no run file was cut.
        EXPECT_EQ(c_Report.find(c_Rows_1), std::string::npos);
        EXPECT_EQ(c_Plot.find(c_Rows_1), std::string::npos);
        // A file cut while another descriptor kept writing at its old offset would show zero
        // bytes, so their absence shows no run file was cut.
        EXPECT_EQ(c_Report.find('\0'), std::string::npos);
        EXPECT_EQ(c_Plot.find('\0'), std::string::npos);
        // The plot file holds the records of the curves written before the
        // refusal, and nothing else.
        if (C.i_Target == 4) {
            EXPECT_EQ(c_Plot.rfind("    3            0.0000000E+00  2.5000000E+03", 0), 0u);
            EXPECT_EQ(c_Plot.find("Thrust 2"), std::string::npos);
        } else {
            // In the other cases, level 1 is refused before any plot record is written.
            EXPECT_EQ(c_Plot, "");
        }
        EXPECT_EQ(fn_Read_File(p_Input), "the input data\n");
        if (C.i_Target == 4) {
            // Report 1 holds its own curve, and only it.
            EXPECT_EQ(fn_Read_File(fn_Name(1)),
                      " 1.00000000E+06 1.00000000E-05\r\n"
                      " 1.50000000E+06 2.00000000E-05\r\n"
                      " 3.00000000E+06 4.00000000E-04\r\n");
        }
    }
}

}  // namespace
