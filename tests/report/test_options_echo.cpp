// The program options section: its lines for the switches of the OPTIONS
// section, and the default convergence tolerance.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_defaults.h"
#include "report/options_echo.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using ketra_test::Run_Folder;

namespace {

// An 80-dash rule is written above and below the centred section title.
const std::string c_Rule(80, '-');

// The options as a run echoes them: the default tolerance applied when the
// input is read, then the echo.
void Settle_And_Write_Options() {
    // The default step runs before the echo, yet the tolerance line still shows the value that was
    // read, while S.ConvergenceTolerance afterwards holds the default, as the tolerance cases
    // check.
    Apply_Default_Tolerance();
    Write_Program_Options();
}

// SetUp clears S, opens the report with '.' as the decimal mark, and then sets the options of one
// fixture input; tests change only the fields they study.
class Options_Echo : public ::testing::Test {
protected:
    Run_Folder D{"options_echo"};
    void SetUp() override {
        Clear_Analysis_State();
        Open_Report('.');
        // The options of tests/fixtures/input/pipe_in_soft_clay.inp.
        S.IUNITS = i_USCS;
        S.c_Unit_Length = "in ";
        S.IterationsLimit = 500;
        S.ConvergenceTolerance = 1.0e-5;
        S.MaxDeflectionLimit = 100.0;
        S.NumberPileIncrements = 100;
        S.i_Print_Increment = 1;
        S.c_Decimal_Mode = "POINT";
    }
    // Any open report is closed first. The character passed sets the decimal mark used in numbers,
    // so ',' prints "2,5400E-07"; the wording of the decimal-symbol line follows c_Decimal_Mode
    // instead.
    void Open_Report(char c_Decimal) {
        Files.Report.Close();
        Files.Report.Open((D.Path() / "r.out").string(), c_Decimal);
    }
    // Closing before reading makes sure every written line is in the file.
    std::vector<std::string> Report() {
        Files.Report.Close();
        return D.Lines("r.out");
    }
    void TearDown() override { Files.Report.Close(); }
};

// Whole-line exact match by linear scan; it returns false for an empty report.
bool fn_Has_Line(const std::vector<std::string>& v, const std::string& c) {
    for (const std::string& s : v) {
        if (s == c) return true;
    }
    return false;
}

// Hand-written from the layout: label, "= " in column 56, I12 / ES12.4 /
// F12.4 / I0 values, units after one blank.
TEST_F(Options_Echo, ConventionalUsRun) {
    Settle_And_Write_Options();
    // The section ends with three empty lines. Numbers use I12, ES12.4 or F12.4 after "= " in
    // column 56, and the length unit follows after one blank.
    const std::vector<std::string> expected = {
        "",
        c_Rule,
        "                          Program Options and Settings",  // 28 characters from column 27
        c_Rule,
        "",
        "Computational Options:",
        " - Use unfactored loads in computations (conventional analysis)",
        "Engineering Units Used for Data Input and Computations:",
        " - US Customary System Units (pounds, feet, inches)",
        "",
        "Analysis Control Options:",
        " - Maximum number of iterations allowed                =          500",
        " - Deflection tolerance for convergence                =   1.0000E-05 in",
        " - Maximum allowable deflection                        =     100.0000 in",
        " - Number of pile increments                           =          100",
        "",
        "Loading Type and Number of Cycles of Loading:",
        " - Static loading specified",
        "",
        " - Use of p-y modification factors for p-y curves not selected",
        " - No distributed lateral loads are entered",
        " - Loading by lateral soil movements acting on pile not selected",
        " - Input of shear resistance at the pile tip not selected",
        " - Computation of pile-head foundation stiffness matrix not selected",
        " - Push-over analysis of pile not selected",
        " - Buckling analysis of pile not selected",
        "",
        "Output Options:",
        " - Output files use decimal points to denote decimal symbols.",
        " - Values of pile-head deflection, bending moment, shear force, and ",
        "   soil reaction are printed for full length of pile.",
        " - Printing Increment (nodal spacing of output points) = 1",
        " - No p-y curves to be computed and reported for user-specified depths",
        " - Print using wide report formats",
        "",
        "",
        "",
    };
    EXPECT_EQ(Report(), expected);
    // A positive tolerance is left unchanged by the default step.
    EXPECT_EQ(S.ConvergenceTolerance, 1.0e-5);
}

// A comma report needs both settings: Open_Report(',') for the numbers and c_Decimal_Mode "COMMA"
// for the wording of the decimal-symbol line.
TEST_F(Options_Echo, SiRunWithEveryStudyAndCyclicLoading) {
    S.IUNITS = i_SI;
    S.c_Unit_Length = "m  ";
    S.b_UseLRFD = true;
    S.ConvergenceTolerance = 2.54e-7;
    S.MaxDeflectionLimit = 2.54;
    S.b_Cyclic = true;
    // The cycle count is held as a double but printed through the integer format, so 50.0 appears
    // as "50" followed by " cycles ".
    S.rd_Num_Cycles = 50.0;
    S.b_UsePYModifiers = true;
    S.b_UseDistributedLoading_ONE = true;
    S.b_UseSoilMovement_ALL = true;
    S.b_UseTipShear = true;
    S.b_ComputeKmatrix = true;
    S.b_ComputePushover = true;
    S.b_ComputePileBuckling = true;
    // Summary-only output replaces the full-length printing lines with two summary lines, and the
    // printing-increment line is dropped.
    S.b_PrintSummaryOnly = true;
    S.i_PrintPYCurves = 1;
    S.b_PrintPYCurves = true;
    // The narrow format adds the note line about omitted output.
    S.b_NarrowReport = true;
    S.c_Decimal_Mode = "COMMA";
    Open_Report(',');
    Settle_And_Write_Options();
    const std::vector<std::string> v = Report();
    const std::vector<std::string> expected_tail = {
        "Computational Options:",
        " - Use Load and Resistance Factors (LRFD) in computations",
        "Engineering Units Used for Data Input and Computations:",
        " - International System Units (kilonewtons, meters, millimeters)",
        "",
        "Analysis Control Options:",
        " - Maximum number of iterations allowed                =          500",
        " - Deflection tolerance for convergence                =   2,5400E-07 m",
        " - Maximum allowable deflection                        =       2,5400 m",
        " - Number of pile increments                           =          100",
        "",
        "Loading Type and Number of Cycles of Loading:",
        " - Cyclic loading specified",
        " - Number of cycles of loading                         =           50 cycles ",
        " - Analysis uses p-y modification factors for p-y curves",
        " - Analysis includes loading by one distributed lateral load acting on pile",
        " - Analysis includes loading by multiple lateral soil movement profiles acting on pile",
        " - Analysis includes tip shear resistance for short pile or shaft",
        " - Compute pile-head foundation stiffness matrix  ",
        " - Compute push-over analysis of pile for specified deflections",
        " - Compute buckling analysis of pile for specified loading",
        "",
        "Output Options:",
        " - Output files use decimal commas to denote decimal symbols.",
        " - Report only summary tables of pile-head deflection, maximum bending moment,",
        "   and maximum shear force in output report file.",
        " - p-y curves computed and reported at user-specified depths",
        " - Print using narrow report formats",
        "   (Note: Some output information is omitted from the narrow report formats)",
        "",
        "",
        "",
    };
    // The first 5 lines are the blank line, the rule, the title, the rule and a blank line;
    // checking the size first keeps the begin() + 5 slice in range.
    ASSERT_EQ(v.size(), expected_tail.size() + 5);
    EXPECT_EQ(std::vector<std::string>(v.begin() + 5, v.end()), expected_tail);
}

TEST_F(Options_Echo, EiOnlyRunListsUnitsAndOutputOptionsOnly) {
    // An EI-only analysis drops the control, loading and study sections, leaving the units and
    // output options. The tolerance of -1 is replaced by the US default 1e-6 and followed by the
    // note.
    S.i_Analysis_Type = i_EI_Only;
    S.ConvergenceTolerance = -1.0;
    Settle_And_Write_Options();
    const std::vector<std::string> v = Report();
    const std::vector<std::string> expected = {
        "Computational Options:",
        " - Compute nonlinear bending properties of pile only",
        "Engineering Units Used for Data Input and Computations:",
        " - US Customary System Units (pounds, feet, inches)",
        "",
        "Output Options:",
        " - Output files use decimal points to denote decimal symbols.",
        " - Print using wide report formats",
        "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)",
        "",
        "",
        "",
        "",
    };
    // Guards the begin() + 5 slice before the comparison.
    ASSERT_GE(v.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(v.begin() + 5, v.end()), expected);
    EXPECT_EQ(S.ConvergenceTolerance, 1.0e-6);
}

// A negative tolerance is replaced by the default of the unit system and a note is written. Zero
// is kept with no note, and any system other than US falls back to the metre default.
TEST_F(Options_Echo, NegativeToleranceIsReplacedByTheDefaultOfTheUnitSystem) {
    struct Case {
        int i_Units;
        double rd_Tolerance;
        const char* c_Tolerance_Line;  // as printed: the value read
        const char* c_Note;            // "" when no note is written
        double rd_After;
        const char* c_Why;
    };
    const Case cases[] = {
        {i_USCS, -0.001, " - Deflection tolerance for convergence                =  -1.0000E-03 in",
         "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)", 1.0e-6,
         "US default 1e-6 in"},
        // 1e-6 in is 2.54e-8 m: the note states the value that is set.
        {i_SI, -1.0, " - Deflection tolerance for convergence                =  -1.0000E+00 m",
         "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)", 2.54e-8,
         "SI default 2.54e-8 m"},
        {i_USCS, 0.0, " - Deflection tolerance for convergence                =   0.0000E+00 in", "", 0.0,
         "a tolerance of 0 is kept"},
        {3, -2.0, " - Deflection tolerance for convergence                =  -2.0000E+00 m",
         "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)", 2.54e-8,
         "another unit system gets the metre default"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        // Each case clears S and reopens the report, so the cases share no option values.
        Clear_Analysis_State();
        Open_Report('.');
        S.IUNITS = C.i_Units;
        // The length unit is 3 characters, printed after one blank behind the value.
        S.c_Unit_Length = C.i_Units == i_USCS ? "in " : "m  ";
        S.ConvergenceTolerance = C.rd_Tolerance;
        Settle_And_Write_Options();
        const std::vector<std::string> v = Report();
        EXPECT_TRUE(fn_Has_Line(v, C.c_Tolerance_Line));
        const bool b_Note = std::string(C.c_Note).size() > 0;
        // Either wording of the note counts here; which wording appears is checked through
        // v[v.size() - 5] below.
        EXPECT_EQ(fn_Has_Line(v, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)") ||
                      fn_Has_Line(v, "(Specified convergence tolerance of 0 reset by program to 2.54E-08 meters)"),
                  b_Note);
        if (b_Note) {
            // The note, its empty line and the three empty lines end the section.
            ASSERT_GE(v.size(), 5u);
            EXPECT_EQ(v[v.size() - 5], C.c_Note);
        }
        EXPECT_EQ(S.ConvergenceTolerance, C.rd_After);
        // No unit line for a unit system other than 1 or 2.
        EXPECT_EQ(fn_Has_Line(v, " - US Customary System Units (pounds, feet, inches)"), C.i_Units == i_USCS);
        EXPECT_EQ(fn_Has_Line(v, " - International System Units (kilonewtons, meters, millimeters)"),
                  C.i_Units == i_SI);
    }
}

TEST_F(Options_Echo, PerCaseDistributedLoadsWithoutSoilMovements) {
    // Per-case distributed loading gives the "multiple" wording and removes the "No distributed"
    // line, while soil movement stays unselected.
    S.b_UseDistributedLoading_ALL = true;
    Settle_And_Write_Options();
    const std::vector<std::string> v = Report();
    EXPECT_TRUE(fn_Has_Line(v, " - Analysis includes loading by multiple distributed lateral loads acting on pile"));
    EXPECT_FALSE(fn_Has_Line(v, " - No distributed lateral loads are entered"));
    EXPECT_TRUE(fn_Has_Line(v, " - Loading by lateral soil movements acting on pile not selected"));
}

TEST(Options_Echo_Cycles, CutTowardZeroAndHeldToTheIntegerRange) {
    struct Case {
        double rd_Cycles;
        int i_Expected;
    };
    // Values are cut toward zero (5000.9 to 5000, -1.5 to -1), clamped to the int range (1e12 to
    // 2147483647), and NaN gives 0. The minimum is written as -2147483647 - 1 because the literal
    // 2147483648 does not fit in an int.
    const Case cases[] = {{1.5, 1}, {2.0, 2}, {5000.9, 5000}, {-1.5, -1}, {1.0e12, 2147483647}, {-1.0e12, -2147483647 - 1},
                          {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case& C : cases) {
        SCOPED_TRACE(C.rd_Cycles);
        EXPECT_EQ(fn_Cycles_As_Integer(C.rd_Cycles), C.i_Expected);
    }
}

}  // namespace
