// The one-time conversion of the problem data to analysis units. One problem
// is given twice, in US customary and in SI units (tests/fixtures/units):
// read by the readers and converted, every stored quantity of the US run (in
// inches and pounds) must equal the quantity of the SI run (in metres and
// kilonewtons) through the exact factors of the international inch and
// pound-force (0.0254 m/in, 4.4482216152605 N/lbf), within 1e-9 relative.
// The conversion itself is checked entry by entry on hand-filled tables:
// every entry once, only the tables it owns, nothing twice.
#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/input_reader.h"
#include "input/unit_conversion.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using ketra_test::Run_Folder;

namespace {

// Exact definitions: 1 in = 0.0254 m, 1 lbf = 4.4482216152605 N.
constexpr double rd_M_Per_In = 0.0254;
// Feet to metres, 12 × 0.0254. It is used only for the LRFD distributed-load depths, which a US
// run still holds in feet after conversion while the SI run holds metres.
constexpr double rd_M_Per_Ft = 0.3048;
// Kilonewtons per pound-force: 4.4482216152605 N divided by 1000, because the SI side stores
// forces in kN.
constexpr double rd_KN_Per_Lbf = 0.0044482216152605;
// A kip is 1000 lbf, so this is rd_KN_Per_Lbf × 1000. It applies to values that a US run stores in
// kips, such as the thrust levels.
constexpr double rd_KN_Per_Kip = 4.4482216152605;
// Pound-inches to kilonewton-metres as the product of the force and length factors:
// 0.0044482216152605 × 0.0254 ≈ 1.1298e-4.
constexpr double rd_KNm_Per_InLb = rd_KN_Per_Lbf * rd_M_Per_In;                 // moments, rotational stiffness
// Pounds per inch to kilonewtons per metre: 0.0044482216152605 / 0.0254 ≈ 0.17513.
constexpr double rd_KN_Per_M_Per_Lb_Per_In = rd_KN_Per_Lbf / rd_M_Per_In;       // line loads, p
constexpr double rd_M2_Per_In2 = rd_M_Per_In * rd_M_Per_In;                     // areas
constexpr double rd_M4_Per_In4 = rd_M2_Per_In2 * rd_M2_Per_In2;                 // moments of inertia
// Pounds per square inch to kilopascals: 0.0044482216152605 / 0.00064516 ≈ 6.8948. The psi
// strengths of rock and the psf strengths of clay (after the /144 of the conversion) both land
// here.
constexpr double rd_KPa_Per_Psi = rd_KN_Per_Lbf / rd_M2_Per_In2;                // stresses, moduli, strengths
// Pounds per cubic inch to kN/m³: 0.0044482216152605 / 1.6387064e-5 ≈ 271.45. The same factor
// serves unit weights after the pcf /1728 step, and subgrade moduli k, which are read in pci.
constexpr double rd_KN_Per_M3_Per_Pci = rd_KN_Per_Lbf / (rd_M2_Per_In2 * rd_M_Per_In);  // unit weights, k
// Factor for values without a unit. Expect_Same_Problem then compares them with a purely relative
// tolerance.
constexpr double rd_Same = 1.0;                                                  // dimensionless, counts, angles

// Soil model codes of the layers whose strength column is a rock strength.
constexpr int i_Code_Soft_Clay = 1;
// Weak rock selects the psi factor for the rd_k columns in fn_Unconverted_Rows. Its points keep
// their rd_Cu in the rock tests below.
constexpr int i_Code_Weak_Rock = 8;
// Vuggy limestone also keeps its rd_Cu as psi, but its rd_k columns are compared as pci like other
// layers.
constexpr int i_Code_Vuggy_Limestone = 9;

// ---------------------------------------------------------------------------
// Copies of the whole shared state, byte for byte.
using State_Copy = std::unique_ptr<Analysis_State>;

// Snapshot of the global S as raw bytes into a fresh heap object. Later changes to S, such as a
// conversion or the next fixture read, leave the snapshot as it was. The tests copy snapshots back
// into S the same way.
State_Copy fn_Copy_Of_State() {
    auto p = std::make_unique<Analysis_State>();
    // Copies sizeof S bytes over the default-constructed object, so every table entry, used or
    // not, matches S at the moment of the call.
    std::memcpy(static_cast<void*>(p.get()), static_cast<const void*>(&S), sizeof S);
    return p;
}

// Compares whole states as bytes rather than field by field. Any changed entry anywhere in the
// state, in a used slot or not, makes the result false, and so does -0.0 against +0.0.
bool fn_Same_Bytes(const Analysis_State& a, const Analysis_State& b) {
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof a) == 0;
}

// Reads a whole file into a string in binary mode. It is used only to show the reader's report
// when a fixture read fails.
std::string fn_File_Text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Makes each temporary folder name unique within the process. Combined with the process id in
// Read_Units_Fixture, two test processes or two reads in one test never share a folder.
std::atomic<int> i_Read_Count{0};

// Reads a fixture of tests/fixtures/units as KGO does: the tag line, then
// Read_Input_Data; then the unit flag and the contiguous layer tops as KGO
// leaves them before the echo.
void Read_Units_Fixture(std::string_view c_Name) {
    // Gives each read its own folder, for example ketra_units_<pid>_0 and then _1 for the SI read
    // of the same pair.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("ketra_units_" + std::to_string(::getpid()) + "_" +
                                       std::to_string(i_Read_Count++));
    std::filesystem::create_directories(dir);
    // Starts from a cleared state so that nothing from an earlier read or test is left in tables
    // the fixture does not fill. Byte comparisons of whole states rely on this.
    Clear_Analysis_State();
    S.b_PrintAll = true;
    // A failed ASSERT here only returns from this void helper. Callers must therefore check
    // HasFatalFailure before using S.
    ASSERT_TRUE(Files.Input.Open((std::filesystem::path(KETRA_FIXTURE_DIR) / "units" / c_Name).string()));
    ASSERT_TRUE(Files.Report.Open((dir / "out.txt").string(), '.'));
    ASSERT_TRUE(Files.Message.Open((dir / "msg.txt").string(), '.'));
    // The first line of a fixture is its tag line. It is consumed here so that Read_Input_Data
    // starts at the first keyword, as in a normal run.
    std::string c_Tag;
    Files.Input.Read_Line(c_Tag);
    Read_Input_Data();
    Files.Input.Close();
    Files.Report.Close();
    Files.Message.Close();
    // The report is read before the folder is removed so that it can be printed if the reader
    // flagged an error.
    const std::string c_Report = fn_File_Text(dir / "out.txt");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(S.IERR, 0) << c_Report;

    // The flag follows the unit code. For any other code it keeps the value it had after
    // Clear_Analysis_State.
    if (S.IUNITS == i_USCS) S.b_SI_Units = false;
    if (S.IUNITS == i_SI) S.b_SI_Units = true;
    for (int c = 1; c <= S.i_Number_of_Layers; ++c) S.X_Layer_Top_bph(c + 1) = S.X_Layer_Bot_bph(c);
    S.X_Layer_Top_bph(1) = S.X_Ground_Surface_bph;
}

// The fixture pair as read and as converted by the routine of its unit system.
struct Fixture_Pair {
    // The US state before conversion. ConversionChangesOnlyTheTablesItOwns and the flag tests
    // start from it.
    State_Copy US_Read;
    // The US state after Convert_US_Input_Units, the one compared against the SI run.
    State_Copy US;
    // The SI state as read, with b_SI_Units already true from Read_Units_Fixture.
    State_Copy SI_Read;
    // The SI state after Convert_SI_Input_Units.
    State_Copy SI;
};

// Reads and converts the US fixture, then the SI fixture, taking a snapshot before and after each
// conversion. The order matters because each read clears and refills the single global S. On a
// failed read it returns with P only partly filled, so every caller tests HasFatalFailure before
// dereferencing.
void Read_And_Convert_Pair(Fixture_Pair& P) {
    Read_Units_Fixture("units_us.inp");
    // A fatal failure inside Read_Units_Fixture only ended that helper, so this stops the pair
    // here.
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(S.IUNITS, i_USCS);
    ASSERT_FALSE(S.b_SI_Units);
    P.US_Read = fn_Copy_Of_State();
    // Must run while S still holds the US problem. The SI read below wipes it.
    Convert_US_Input_Units();
    P.US = fn_Copy_Of_State();

    Read_Units_Fixture("units_si.inp");
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(S.IUNITS, i_SI);
    ASSERT_TRUE(S.b_SI_Units);
    P.SI_Read = fn_Copy_Of_State();
    Convert_SI_Input_Units();
    P.SI = fn_Copy_Of_State();
}

// ---------------------------------------------------------------------------
// One quantity of the problem in both runs: the SI value must be the US
// value times the factor. rd_Scale is a magnitude (SI units) below which a
// difference is rounding noise, for values that are zero up to rounding
// (bar coordinates on a circle); 0 for a purely relative test.
struct Unit_Row {
    // Label shown by SCOPED_TRACE when a row fails, for example rd_Cu(3).
    std::string c_What;
    // Value from the converted US run in inches, pounds and psi, or feet for the LRFD depths.
    double rd_US;
    // Value from the SI run in metres, kilonewtons and kilopascals.
    double rd_SI;
    // Multiplier taking the US value to the SI value.
    double rd_Factor;
    // Floor for the tolerance, in SI units. Zero means the tolerance depends only on the two
    // values.
    double rd_Scale = 0.0;
};

// Each row passes when the SI value lies within 1e-9 times the largest of |US × factor|, |SI| and
// rd_Scale. For example, a pile length of 600 in gives an expected 15.24 m and a tolerance of
// 1.524e-8 m. Two exact zeros pass with a zero tolerance, but a near-zero pair without a scale
// must match exactly.
void Expect_Same_Problem(const std::vector<Unit_Row>& rows) {
    for (const Unit_Row& R : rows) {
        SCOPED_TRACE(R.c_What);
        const double rd_Expected = R.rd_US * R.rd_Factor;
        const double rd_Tolerance =
            1.0e-9 * std::max({std::abs(rd_Expected), std::abs(R.rd_SI), R.rd_Scale});
        EXPECT_NEAR(R.rd_SI, rd_Expected, rd_Tolerance) << "US value " << R.rd_US;
    }
}

// Builds labels in the index form used throughout, such as rd_Cu(3) or X_Soil_Movement_bph(1, 2).
std::string fn_Name(std::string_view c_Field, int i) { return std::string(c_Field) + "(" + std::to_string(i) + ")"; }
std::string fn_Name(std::string_view c_Field, int i, int j) {
    return std::string(c_Field) + "(" + std::to_string(i) + ", " + std::to_string(j) + ")";
}

// The counts that select the compared entries agree, and the fixture filled
// what it is meant to fill.
void Expect_Same_Counts(const Analysis_State& U, const Analysis_State& M) {
    // These counts pin what the US fixture must contain. If the fixture is edited, the comparisons
    // below would otherwise run over fewer entries without failing.
    EXPECT_EQ(U.Num_Sections, 4);
    EXPECT_EQ(U.i_Number_of_Layers, 12);
    EXPECT_EQ(U.Num_Soil_Points, 24);
    EXPECT_EQ(U.Num_Load_Cases, 2);
    EXPECT_EQ(U.Num_PY_Output_Depths, 3);
    EXPECT_EQ(U.Num_PY_Modifier_Points, 2);
    EXPECT_EQ(U.Num_Tip_Shear_Points, 2);
    EXPECT_EQ(U.Num_Dist_Load_Points(0), 2);
    EXPECT_EQ(U.Num_Soil_Movement_Points(1), 3);
    EXPECT_EQ(U.Num_Soil_Movement_Points(2), 2);
    EXPECT_EQ(U.Num_LRFD_Loads, 2);
    EXPECT_EQ(U.Num_Thrust_Levels, 2);
    // Fifteen counts, listed in the same order in both arrays so that the trace index identifies
    // the count. For example, count 1 is Num_Section_End_Points.
    const int Counts_US[] = {U.Num_Sections, U.Num_Section_End_Points, U.i_Number_of_Layers, U.Num_Soil_Points,
                             U.Num_Unit_Weight_Points, U.Num_Load_Cases, U.Num_PY_Output_Depths,
                             U.Num_PY_Modifier_Points, U.Num_Tip_Shear_Points, U.Num_Dist_Load_Points(0),
                             U.Num_Soil_Movement_Points(1), U.Num_Soil_Movement_Points(2), U.Num_LRFD_Loads,
                             U.Num_LRFD_Combinations, U.Num_Thrust_Levels};
    const int Counts_SI[] = {M.Num_Sections, M.Num_Section_End_Points, M.i_Number_of_Layers, M.Num_Soil_Points,
                             M.Num_Unit_Weight_Points, M.Num_Load_Cases, M.Num_PY_Output_Depths,
                             M.Num_PY_Modifier_Points, M.Num_Tip_Shear_Points, M.Num_Dist_Load_Points(0),
                             M.Num_Soil_Movement_Points(1), M.Num_Soil_Movement_Points(2), M.Num_LRFD_Loads,
                             M.Num_LRFD_Combinations, M.Num_Thrust_Levels};
    // std::size gives the array length. Both arrays have the same length because they are built
    // from the same list of members.
    for (std::size_t i = 0; i < std::size(Counts_US); ++i) {
        SCOPED_TRACE("count " + std::to_string(i));
        EXPECT_EQ(Counts_US[i], Counts_SI[i]);
    }
}

// Every quantity that the conversion changes in a US customary run.
std::vector<Unit_Row> fn_Converted_Rows(const Analysis_State& U, const Analysis_State& M) {
    // Collects one row per entry that Convert_US_Input_Units rewrites. The loops stop at the
    // counts in use in the US run, and Expect_Same_Counts checks that the SI run has the same
    // counts.
    std::vector<Unit_Row> v;
    v.push_back({"rd_Pile_Length", U.rd_Pile_Length, M.rd_Pile_Length, rd_M_Per_In});
    v.push_back({"X_Ground_Surface_bph", U.X_Ground_Surface_bph, M.X_Ground_Surface_bph, rd_M_Per_In});
    // The conversion rebuilds the end-point count: ConversionChangesOnlyTheTablesItOwns restores
    // it and the hand-filled test expects it. It is therefore compared here with factor 1.
    v.push_back({"Num_Section_End_Points", double(U.Num_Section_End_Points), double(M.Num_Section_End_Points),
                 rd_Same});
    // Both ends of each layer are compared in inches against metres.
    for (int c = 1; c <= U.i_Number_of_Layers; ++c) {
        v.push_back({fn_Name("X_Layer_Top_bph", c), U.X_Layer_Top_bph(c), M.X_Layer_Top_bph(c), rd_M_Per_In});
        v.push_back({fn_Name("X_Layer_Bot_bph", c), U.X_Layer_Bot_bph(c), M.X_Layer_Bot_bph(c), rd_M_Per_In});
    }
    // The extra top entry after the last layer holds the last bottom, set by Read_Units_Fixture.
    // It is converted with the others and so is checked as well.
    const int n_Top = U.i_Number_of_Layers + 1;
    v.push_back({fn_Name("X_Layer_Top_bph", n_Top), U.X_Layer_Top_bph(n_Top), M.X_Layer_Top_bph(n_Top), rd_M_Per_In});
    // The unit-weight depths are indexed by the same k and bounded by Num_Soil_Points.
    for (int k = 1; k <= U.Num_Soil_Points; ++k) {
        v.push_back({fn_Name("X_Soil_Point_bph", k), U.X_Soil_Point_bph(k), M.X_Soil_Point_bph(k), rd_M_Per_In});
        v.push_back({fn_Name("X_Unit_Weight_Point_bph", k), U.X_Unit_Weight_Point_bph(k),
                     M.X_Unit_Weight_Point_bph(k), rd_M_Per_In});
        v.push_back({fn_Name("rd_Gamma_Eff", k), U.rd_Gamma_Eff(k), M.rd_Gamma_Eff(k), rd_KN_Per_M3_Per_Pci});
        // Undrained shear strengths (psf, converted) and rock strengths (psi, kept).
        v.push_back({fn_Name("rd_Cu", k), U.rd_Cu(k), M.rd_Cu(k), rd_KPa_Per_Psi});
        v.push_back({fn_Name("rd_Residual_Strength", k), U.rd_Residual_Strength(k), M.rd_Residual_Strength(k),
                     rd_KPa_Per_Psi});
        // Column 0 of the user p-y table holds the depth of the curve, which the conversion turns
        // from feet to inches. The p values in columns 1 and up are compared in
        // fn_Unconverted_Rows.
        if (U.Num_User_PY_Points(k) > 0) {
            v.push_back({fn_Name("rd_User_PY_p depth", k), U.rd_User_PY_p(k, 0), M.rd_User_PY_p(k, 0), rd_M_Per_In});
        }
    }
    // Movement depths are compared for load cases 1 to Num_Load_Cases. The conversion also
    // rewrites row 0, as the hand-filled test shows.
    for (int s = 1; s <= U.Num_Load_Cases; ++s) {
        for (int j = 1; j <= U.Num_Soil_Movement_Points(s); ++j) {
            v.push_back({fn_Name("X_Soil_Movement_bph", s, j), U.X_Soil_Movement_bph(s)(j),
                         M.X_Soil_Movement_bph(s)(j), rd_M_Per_In});
        }
    }
    for (int i = 1; i <= U.Num_Section_End_Points; ++i) {
        v.push_back({fn_Name("X_Section_Point_bph", i), U.X_Section_Point_bph(i), M.X_Section_Point_bph(i),
                     rd_M_Per_In});
    }
    for (int k = 1; k <= U.Num_PY_Output_Depths; ++k) {
        v.push_back({fn_Name("X_PY_Output_bph", k), U.X_PY_Output_bph(k), M.X_PY_Output_bph(k), rd_M_Per_In});
    }
    for (int j = 1; j <= U.Num_PY_Modifier_Points; ++j) {
        v.push_back({fn_Name("X_PY_Modifier_bph", j), U.X_PY_Modifier_bph(j), M.X_PY_Modifier_bph(j), rd_M_Per_In});
    }
    // Section lengths and their top and bottom depths are converted. Section diameters and the
    // other section data are not, and are compared in fn_Unconverted_Rows.
    for (int s = 1; s <= U.Num_Sections; ++s) {
        const Section_Data& A = U.Section(s);
        const Section_Data& B = M.Section(s);
        v.push_back({fn_Name("rd_Section_Length", s), A.rd_Section_Length, B.rd_Section_Length, rd_M_Per_In});
        v.push_back({fn_Name("X_Section_Top_bph", s), A.X_Section_Top_bph, B.X_Section_Top_bph, rd_M_Per_In});
        v.push_back({fn_Name("X_Section_Bot_bph", s), A.X_Section_Bot_bph, B.X_Section_Bot_bph, rd_M_Per_In});
    }
    return v;
}

// The quantities that the readers store in analysis units already (or that
// have no unit): the conversion leaves them, and the two runs must agree.
std::vector<Unit_Row> fn_Unconverted_Rows(const Analysis_State& U, const Analysis_State& M) {
    // Rows for values the readers already store in inches, pounds and psi, or that have no unit.
    // Conversion must leave them unchanged, yet the same unit factors must still take them to the
    // SI run.
    std::vector<Unit_Row> v;
    // rd_Scale defaults to 0, so only the bar coordinates pass a scale.
    auto add = [&v](std::string c, double a, double b, double f, double rd_Scale = 0.0) {
        v.push_back({std::move(c), a, b, f, rd_Scale});
    };

    // In inches in a US run. The whole-run inputs show the pairing: 100.0 in the US text against
    // 2.54 in the SI text.
    add("MaxDeflectionLimit", U.MaxDeflectionLimit, M.MaxDeflectionLimit, rd_M_Per_In);
    add("ConvergenceTolerance", U.ConvergenceTolerance, M.ConvergenceTolerance, rd_M_Per_In);
    // Counts and flags are compared as doubles with factor 1. The 1e-9 relative tolerance makes
    // small integers effectively exact.
    add("NumberPileIncrements", U.NumberPileIncrements, M.NumberPileIncrements, rd_Same);
    add("IterationsLimit", U.IterationsLimit, M.IterationsLimit, rd_Same);

    // Pile-head loads: case 1 shear and moment, case 2 deflection and moment.
    add("rd_Load_Cond1(1) shear", U.rd_Load_Cond1(1), M.rd_Load_Cond1(1), rd_KN_Per_Lbf);
    // The rd_Load_Cond1 labels follow the fixture: case 1 is a shear (lbf) and case 2 a deflection
    // (in). The factor depends on the load type given in the fixture.
    add("rd_Load_Cond1(2) deflection", U.rd_Load_Cond1(2), M.rd_Load_Cond1(2), rd_M_Per_In);
    for (int g = 1; g <= U.Num_Load_Cases; ++g) {
        add(fn_Name("i_Load_Type", g), U.i_Load_Type(g), M.i_Load_Type(g), rd_Same);
        add(fn_Name("rd_Load_Cond2 moment", g), U.rd_Load_Cond2(g), M.rd_Load_Cond2(g), rd_KNm_Per_InLb);
        add(fn_Name("rd_Load_Axial", g), U.rd_Load_Axial(g), M.rd_Load_Axial(g), rd_KN_Per_Lbf);
        // The bool becomes 0.0 or 1.0.
        add(fn_Name("b_Compute_Ytop_vs_Length", g), U.b_Compute_Ytop_vs_Length(g), M.b_Compute_Ytop_vs_Length(g),
            rd_Same);
    }
    // The thrust levels of the section analysis are in kips in a US run.
    for (int l = 1; l <= U.Num_Thrust_Levels; ++l) {
        // Kips, not pounds: the US value test expects 50000 lbs to be stored as 50.
        add(fn_Name("rd_Thrust_Level", l), U.rd_Thrust_Level(l), M.rd_Thrust_Level(l), rd_KN_Per_Kip);
    }

    // Distributed loads: the reader converts their depths itself.
    for (int j = 1; j <= U.Num_Dist_Load_Points(0); ++j) {
        // The reader has already converted these depths to inches, so conversion must leave them
        // alone. The hand-filled test checks that it does.
        add(fn_Name("X_Dist_Load_bph", 0, j), U.X_Dist_Load_bph(0)(j), M.X_Dist_Load_bph(0)(j), rd_M_Per_In);
        // Line loads are in lb/in in a US run and kN/m in an SI run.
        add(fn_Name("rd_Dist_Load", 0, j), U.rd_Dist_Load(0)(j), M.rd_Dist_Load(0)(j), rd_KN_Per_M_Per_Lb_Per_In);
    }
    for (int s = 1; s <= U.Num_Load_Cases; ++s) {
        for (int j = 1; j <= U.Num_Soil_Movement_Points(s); ++j) {
            add(fn_Name("rd_Soil_Movement", s, j), U.rd_Soil_Movement(s)(j), M.rd_Soil_Movement(s)(j), rd_M_Per_In);
        }
    }
    for (int j = 1; j <= U.Num_Tip_Shear_Points; ++j) {
        add(fn_Name("rd_Tip_Displacement", j), U.rd_Tip_Displacement(j), M.rd_Tip_Displacement(j), rd_M_Per_In);
        add(fn_Name("rd_Tip_Shear", j), U.rd_Tip_Shear(j), M.rd_Tip_Shear(j), rd_KN_Per_Lbf);
    }
    for (int j = 1; j <= U.Num_PY_Modifier_Points; ++j) {
        add(fn_Name("rd_P_Multiplier", j), U.rd_P_Multiplier(j), M.rd_P_Multiplier(j), rd_Same);
        add(fn_Name("rd_Y_Multiplier", j), U.rd_Y_Multiplier(j), M.rd_Y_Multiplier(j), rd_Same);
    }
    // Angles are in radians in both runs, so they compare one to one.
    add("rd_Ground_Slope", U.rd_Ground_Slope, M.rd_Ground_Slope, rd_Same);
    add("rd_Pile_Batter", U.rd_Pile_Batter, M.rd_Pile_Batter, rd_Same);
    add("rd_Slope_Minus_Batter", U.rd_Slope_Minus_Batter, M.rd_Slope_Minus_Batter, rd_Same);

    // Study control data.
    add("i_Kmatrix_Method", U.i_Kmatrix_Method, M.i_Kmatrix_Method, rd_Same);
    add("Num_Kmatrix_Points", U.Num_Kmatrix_Points, M.Num_Kmatrix_Points, rd_Same);
    add("rd_Kmatrix_Max_Y", U.rd_Kmatrix_Max_Y, M.rd_Kmatrix_Max_Y, rd_M_Per_In);
    // A rotation with no unit.
    add("rd_Kmatrix_Max_S", U.rd_Kmatrix_Max_S, M.rd_Kmatrix_Max_S, rd_Same);
    add("Num_Pushover_Points", U.Num_Pushover_Points, M.Num_Pushover_Points, rd_Same);
    add("rd_Pushover_Max_Y", U.rd_Pushover_Max_Y, M.rd_Pushover_Max_Y, rd_M_Per_In);
    add("rd_Pushover_Min_Y", U.rd_Pushover_Min_Y, M.rd_Pushover_Min_Y, rd_M_Per_In);
    add("rd_Pushover_Axial", U.rd_Pushover_Axial, M.rd_Pushover_Axial, rd_KN_Per_Lbf);
    add("Num_Buckling_Loads", U.Num_Buckling_Loads, M.Num_Buckling_Loads, rd_Same);
    add("rd_Buckling_V", U.rd_Buckling_V, M.rd_Buckling_V, rd_KN_Per_Lbf);
    add("rd_Buckling_M", U.rd_Buckling_M, M.rd_Buckling_M, rd_KNm_Per_InLb);
    add("rd_Buckling_S", U.rd_Buckling_S, M.rd_Buckling_S, rd_Same);
    add("rd_Buckling_R", U.rd_Buckling_R, M.rd_Buckling_R, rd_KNm_Per_InLb);
    add("rd_Buckling_Max_Q", U.rd_Buckling_Max_Q, M.rd_Buckling_Max_Q, rd_KN_Per_Lbf);

    // LRFD loads; the depths of their profiles stay in feet and metres until
    // the nodal loads are built from them.
    for (int j = 1; j <= U.Num_LRFD_Loads; ++j) {
        // LRFD head loads use the same force and moment factors as the ordinary pile-head loads.
        add(fn_Name("rd_LRFD_H", j), U.rd_LRFD_H(j), M.rd_LRFD_H(j), rd_KN_Per_Lbf);
        add(fn_Name("rd_LRFD_M", j), U.rd_LRFD_M(j), M.rd_LRFD_M(j), rd_KNm_Per_InLb);
        add(fn_Name("rd_LRFD_V", j), U.rd_LRFD_V(j), M.rd_LRFD_V(j), rd_KN_Per_Lbf);
        for (int k = 1; k <= U.Num_LRFD_Dist_Points(j); ++k) {
            // Feet against metres, hence 0.3048. The US value test expects the 10 ft depth to be
            // stored as 10.0.
            add(fn_Name("X_LRFD_Dist_bph (ft and m)", k, j), U.X_LRFD_Dist_bph(k, j), M.X_LRFD_Dist_bph(k, j),
                rd_M_Per_Ft);
            add(fn_Name("rd_LRFD_Dist_Load", k, j), U.rd_LRFD_Dist_Load(k, j), M.rd_LRFD_Dist_Load(k, j),
                rd_KN_Per_M_Per_Lb_Per_In);
        }
    }
    // Only combination 1 of the load factors is compared, one entry per LRFD load type.
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
        add(fn_Name("rd_Load_Factor", t, 1), U.rd_Load_Factor(t, 1), M.rd_Load_Factor(t, 1), rd_Same);
    }
    add("rd_Phi_Flexure(1)", U.rd_Phi_Flexure(1), M.rd_Phi_Flexure(1), rd_Same);
    add("rd_Phi_Shear(1)", U.rd_Phi_Shear(1), M.rd_Phi_Shear(1), rd_Same);

    // Soil layers: subgrade moduli in pci, the initial modulus of weak rock in psi.
    for (int c = 1; c <= U.i_Number_of_Layers; ++c) {
        add(fn_Name("i_SoilLayer_py_Type", c), U.i_SoilLayer_py_Type(c), M.i_SoilLayer_py_Type(c), rd_Same);
        // The k columns of a weak-rock layer hold an initial modulus in psi (50000 psi in the
        // fixture). Every other layer code, vuggy limestone included, holds a subgrade modulus in
        // pci.
        const double f = U.i_SoilLayer_py_Type(c) == i_Code_Weak_Rock ? rd_KPa_Per_Psi : rd_KN_Per_M3_Per_Pci;
        add(fn_Name("rd_k_Top", c), U.rd_k_Top(c), M.rd_k_Top(c), f);
        add(fn_Name("rd_k_Bot", c), U.rd_k_Bot(c), M.rd_k_Bot(c), f);
    }
    for (int k = 1; k <= U.Num_Soil_Points; ++k) {
        add(fn_Name("rd_Phi", k), U.rd_Phi(k), M.rd_Phi(k), rd_Same);
        add(fn_Name("rd_Eps50", k), U.rd_Eps50(k), M.rd_Eps50(k), rd_Same);
        add(fn_Name("rd_J", k), U.rd_J(k), M.rd_J(k), rd_Same);
        add(fn_Name("rd_RQD", k), U.rd_RQD(k), M.rd_RQD(k), rd_Same);
        add(fn_Name("rd_k_rm", k), U.rd_k_rm(k), M.rd_k_rm(k), rd_Same);
        add(fn_Name("rd_SPT_N", k), U.rd_SPT_N(k), M.rd_SPT_N(k), rd_Same);
        add(fn_Name("rd_Poisson", k), U.rd_Poisson(k), M.rd_Poisson(k), rd_Same);
        add(fn_Name("rd_GSI", k), U.rd_GSI(k), M.rd_GSI(k), rd_Same);
        add(fn_Name("i_Rock_Type", k), U.i_Rock_Type(k), M.i_Rock_Type(k), rd_Same);
        add(fn_Name("i_Field_Test_Type", k), U.i_Field_Test_Type(k), M.i_Field_Test_Type(k), rd_Same);
        // Cone and modulus values from field tests are in psi in a US run.
        add(fn_Name("rd_qc", k), U.rd_qc(k), M.rd_qc(k), rd_KPa_Per_Psi);
        add(fn_Name("rd_E_Dilatometer", k), U.rd_E_Dilatometer(k), M.rd_E_Dilatometer(k), rd_KPa_Per_Psi);
        add(fn_Name("rd_E_Pressuremeter", k), U.rd_E_Pressuremeter(k), M.rd_E_Pressuremeter(k), rd_KPa_Per_Psi);
        add(fn_Name("rd_k_Elastic", k), U.rd_k_Elastic(k), M.rd_k_Elastic(k), rd_KN_Per_M3_Per_Pci);
        add(fn_Name("rd_qu_Rock", k), U.rd_qu_Rock(k), M.rd_qu_Rock(k), rd_KPa_Per_Psi);
        add(fn_Name("rd_Ei", k), U.rd_Ei(k), M.rd_Ei(k), rd_KPa_Per_Psi);
        add(fn_Name("rd_Em", k), U.rd_Em(k), M.rd_Em(k), rd_KPa_Per_Psi);
        add(fn_Name("Num_User_PY_Points", k), U.Num_User_PY_Points(k), M.Num_User_PY_Points(k), rd_Same);
        // Starts at j = 1 because column 0 is the curve depth, which is compared among the
        // converted rows.
        for (int j = 1; j <= U.Num_User_PY_Points(k); ++j) {
            add(fn_Name("rd_User_PY_y", k, j), U.rd_User_PY_y(k, j), M.rd_User_PY_y(k, j), rd_M_Per_In);
            add(fn_Name("rd_User_PY_p", k, j), U.rd_User_PY_p(k, j), M.rd_User_PY_p(k, j),
                rd_KN_Per_M_Per_Lb_Per_In);
        }
    }

    // Sections and their end points.
    for (int s = 1; s <= U.Num_Sections; ++s) {
        const Section_Data& A = U.Section(s);
        const Section_Data& B = M.Section(s);
        // Prefix that tells the traces of different sections apart, for example "section 2
        // rd_Diameter".
        const std::string c_Sec = "section " + std::to_string(s) + " ";
        add(c_Sec + "i_Section_Type", A.i_Section_Type, B.i_Section_Type, rd_Same);
        add(c_Sec + "rd_Shear_Capacity", A.rd_Shear_Capacity, B.rd_Shear_Capacity, rd_KN_Per_Lbf);
        add(c_Sec + "rd_Diameter", A.rd_Diameter, B.rd_Diameter, rd_M_Per_In);
        add(c_Sec + "rd_Rect_Depth", A.rd_Rect_Depth, B.rd_Rect_Depth, rd_M_Per_In);
        add(c_Sec + "rd_Rect_Width", A.rd_Rect_Width, B.rd_Rect_Width, rd_M_Per_In);
        add(c_Sec + "rd_Casing_Wall", A.rd_Casing_Wall, B.rd_Casing_Wall, rd_M_Per_In);
        add(c_Sec + "rd_Casing_Fy", A.rd_Casing_Fy, B.rd_Casing_Fy, rd_KPa_Per_Psi);
        add(c_Sec + "rd_Casing_E", A.rd_Casing_E, B.rd_Casing_E, rd_KPa_Per_Psi);
        add(c_Sec + "rd_Fc", A.rd_Fc, B.rd_Fc, rd_KPa_Per_Psi);
        add(c_Sec + "rd_Aggregate_Size", A.rd_Aggregate_Size, B.rd_Aggregate_Size, rd_M_Per_In);
        add(c_Sec + "rd_Rebar_Fy", A.rd_Rebar_Fy, B.rd_Rebar_Fy, rd_KPa_Per_Psi);
        add(c_Sec + "rd_Rebar_E", A.rd_Rebar_E, B.rd_Rebar_E, rd_KPa_Per_Psi);
        add(c_Sec + "rd_Bar_Diameter", A.rd_Bar_Diameter, B.rd_Bar_Diameter, rd_M_Per_In);
        // Areas scale with the square of the length factor.
        add(c_Sec + "rd_Bar_Area", A.rd_Bar_Area, B.rd_Bar_Area, rd_M2_Per_In2);
        add(c_Sec + "rd_Concrete_Cover", A.rd_Concrete_Cover, B.rd_Concrete_Cover, rd_M_Per_In);
        add(c_Sec + "NumBars", A.NumBars, B.NumBars, rd_Same);
        // Bars placed on a circle can have coordinates that are zero up to rounding, for example a
        // bar at 90 degrees with an x of about 1e-15 in. A relative test would fail on such
        // values. Using the SI diameter as the scale, say 0.6096 m, allows differences up to
        // 6.1e-10 m.
        const double rd_Scale = B.rd_Diameter;
        for (int k = 1; k <= A.NumBars; ++k) {
            // rd_Bar_A is compared as a length and rd_Bar_B as an area, as the factors here state.
            add(c_Sec + fn_Name("rd_Bar_A", k), A.rd_Bar_A(k), B.rd_Bar_A(k), rd_M_Per_In);
            add(c_Sec + fn_Name("rd_Bar_B", k), A.rd_Bar_B(k), B.rd_Bar_B(k), rd_M2_Per_In2);
            add(c_Sec + fn_Name("rd_Bar_X", k), A.rd_Bar_X(k), B.rd_Bar_X(k), rd_M_Per_In, rd_Scale);
            add(c_Sec + fn_Name("rd_Bar_Y", k), A.rd_Bar_Y(k), B.rd_Bar_Y(k), rd_M_Per_In, rd_Scale);
        }
        add(c_Sec + "i_Elastic_Shape", A.i_Elastic_Shape, B.i_Elastic_Shape, rd_Same);
        add(c_Sec + "rd_Elastic_E", A.rd_Elastic_E, B.rd_Elastic_E, rd_KPa_Per_Psi);
        add(c_Sec + "rd_Elastic_Width_Top", A.rd_Elastic_Width_Top, B.rd_Elastic_Width_Top, rd_M_Per_In);
        add(c_Sec + "rd_Elastic_Width_Bot", A.rd_Elastic_Width_Bot, B.rd_Elastic_Width_Bot, rd_M_Per_In);
        add(c_Sec + "rd_Elastic_Depth_Top", A.rd_Elastic_Depth_Top, B.rd_Elastic_Depth_Top, rd_M_Per_In);
        add(c_Sec + "rd_Elastic_Depth_Bot", A.rd_Elastic_Depth_Bot, B.rd_Elastic_Depth_Bot, rd_M_Per_In);
        add(c_Sec + "rd_Elastic_Area_Top", A.rd_Elastic_Area_Top, B.rd_Elastic_Area_Top, rd_M2_Per_In2);
        add(c_Sec + "rd_Elastic_Area_Bot", A.rd_Elastic_Area_Bot, B.rd_Elastic_Area_Bot, rd_M2_Per_In2);
        // The moment of inertia factor is (0.0254)^4 ≈ 4.162e-7.
        add(c_Sec + "rd_Elastic_I_Top", A.rd_Elastic_I_Top, B.rd_Elastic_I_Top, rd_M4_Per_In4);
        add(c_Sec + "rd_Elastic_I_Bot", A.rd_Elastic_I_Bot, B.rd_Elastic_I_Bot, rd_M4_Per_In4);
    }
    // Properties per end point: diameter, moment of inertia, modulus and area. All must already be
    // in analysis units in a US run.
    for (int i = 1; i <= U.Num_Section_End_Points; ++i) {
        add(fn_Name("D_Section_Point", i), U.D_Section_Point(i), M.D_Section_Point(i), rd_M_Per_In);
        add(fn_Name("I_Section_Point", i), U.I_Section_Point(i), M.I_Section_Point(i), rd_M4_Per_In4);
        add(fn_Name("E_Section_Point", i), U.E_Section_Point(i), M.E_Section_Point(i), rd_KPa_Per_Psi);
        add(fn_Name("A_Section_Point", i), U.A_Section_Point(i), M.A_Section_Point(i), rd_M2_Per_In2);
    }
    return v;
}

// Puts back, from the state as read, every field that the conversion of a
// US customary problem is allowed to change; what remains must be the
// state as read, byte for byte.
void Restore_Converted_Fields(Analysis_State& A, const Analysis_State& Read) {
    // The conversion sets the flag, so it is put back first. The fields below are the same ones
    // fn_Converted_Rows compares.
    A.b_SI_Units = Read.b_SI_Units;
    A.rd_Pile_Length = Read.rd_Pile_Length;
    A.X_Ground_Surface_bph = Read.X_Ground_Surface_bph;
    A.X_Unit_Weight_Point_bph = Read.X_Unit_Weight_Point_bph;
    A.X_Soil_Point_bph = Read.X_Soil_Point_bph;
    A.X_Layer_Top_bph = Read.X_Layer_Top_bph;
    A.X_Layer_Bot_bph = Read.X_Layer_Bot_bph;
    A.rd_Cu = Read.rd_Cu;
    A.rd_Residual_Strength = Read.rd_Residual_Strength;
    A.rd_Gamma_Eff = Read.rd_Gamma_Eff;
    A.X_Soil_Movement_bph = Read.X_Soil_Movement_bph;
    A.X_Section_Point_bph = Read.X_Section_Point_bph;
    A.X_PY_Output_bph = Read.X_PY_Output_bph;
    A.Num_Section_End_Points = Read.Num_Section_End_Points;
    A.X_PY_Modifier_bph = Read.X_PY_Modifier_bph;
    // Only column 0, the curve depth, is put back, for every soil point slot. A change to any p
    // value in another column would then still show in the byte comparison.
    for (int k = 1; k <= Max_Soil_Points; ++k) A.rd_User_PY_p(k, 0) = Read.rd_User_PY_p(k, 0);
    // Section records above the last one in use are zero in both states.
    for (int s = 1; s <= Read.Section.Used(); ++s) {
        // Only these three section fields are put back. A converted diameter or any other section
        // field would make the byte comparison fail.
        A.Section(s).rd_Section_Length = Read.Section(s).rd_Section_Length;
        A.Section(s).X_Section_Top_bph = Read.Section(s).X_Section_Top_bph;
        A.Section(s).X_Section_Bot_bph = Read.Section(s).X_Section_Bot_bph;
    }
}

// ---------------------------------------------------------------------------
// The fixture pair.

TEST(UnitConversion, FixturePairGivesTheSameProblemInBothUnitSystems) {
    // A fixture problem given in both unit systems must, after reading and conversion, give the
    // same quantities within 1e-9 relative.
    Fixture_Pair P;
    Read_And_Convert_Pair(P);
    if (HasFatalFailure()) return;
    // Both runs end up in analysis units: the US run because the conversion set the flag, and the
    // SI run because the flag was set on reading.
    EXPECT_TRUE(P.US->b_SI_Units);
    EXPECT_TRUE(P.SI->b_SI_Units);
    Expect_Same_Counts(*P.US, *P.SI);
    {
        SCOPED_TRACE("converted quantities");
        // Each block has its own trace so that a failure shows which group the row came from.
        Expect_Same_Problem(fn_Converted_Rows(*P.US, *P.SI));
    }
    {
        SCOPED_TRACE("quantities read in analysis units");
        Expect_Same_Problem(fn_Unconverted_Rows(*P.US, *P.SI));
    }
}

// Values of the US run worked out from the fixture by hand, so that the
// comparison above does not rest on the SI file alone.
TEST(UnitConversion, FixtureUSValuesInInchesAndPounds) {
    // Values worked out from the fixture in feet times 12, psf over 144 and pcf over 1728. For
    // example, a 50 ft tip gives 600 in and 400 psf gives 2.7778 psi.
    Fixture_Pair P;
    Read_And_Convert_Pair(P);
    if (HasFatalFailure()) return;
    const Analysis_State& U = *P.US;
    struct Row {
        std::string_view c_What;
        double rd_Actual;
        double rd_Expected;
    };
    const Row rows[] = {
        {"pile length 10 + 20 + 15 + 5 ft", U.rd_Pile_Length, 600.0},
        {"end point 3: top of section 2 at 10 ft", U.X_Section_Point_bph(3), 120.0},
        {"end point 8: pile tip at 50 ft", U.X_Section_Point_bph(8), 600.0},
        {"section 2 length 20 ft", U.Section(2).rd_Section_Length, 240.0},
        {"elastic section 3 top at 30 ft", U.Section(3).X_Section_Top_bph, 360.0},
        {"elastic section 3 bottom at 45 ft", U.Section(3).X_Section_Bot_bph, 540.0},
        {"rectangular section 4 top at 45 ft", U.Section(4).X_Section_Top_bph, 540.0},
        {"rectangular section 4 bottom at 50 ft", U.Section(4).X_Section_Bot_bph, 600.0},
        {"bottom of layer 12 at 90 ft", U.X_Layer_Bot_bph(12), 1080.0},
        {"top of layer 13 := bottom of layer 12", U.X_Layer_Top_bph(13), 1080.0},
        {"soil point 3 at 10 ft", U.X_Soil_Point_bph(3), 120.0},
        {"unit-weight point 24 at 90 ft", U.X_Unit_Weight_Point_bph(24), 1080.0},
        {"soft clay 400 psf", U.rd_Cu(1), 400.0 / 144.0},
        {"soft clay with J 1440 psf = 10 psi", U.rd_Cu(23), 10.0},
        {"weak rock 1002.9 psi kept as read", U.rd_Cu(7), 1002.9},
        {"vuggy limestone 1440 psi kept", U.rd_Cu(9), 1440.0},
        {"hybrid liquefied sand residual 200 psf", U.rd_Residual_Strength(5), 200.0 / 144.0},
        {"unit weight 50 pcf", U.rd_Gamma_Eff(1), 50.0 / 1728.0},
        {"user p-y curve depth 55 ft", U.rd_User_PY_p(17, 0), 660.0},
        {"user p-y curve depth 60 ft", U.rd_User_PY_p(18, 0), 720.0},
        {"user p-y point p 500 lb/in kept", U.rd_User_PY_p(17, 3), 500.0},
        {"soil movement of case 1 at 10 ft", U.X_Soil_Movement_bph(1)(2), 120.0},
        {"soil movement of case 2 at 15 ft", U.X_Soil_Movement_bph(2)(2), 180.0},
        {"soil movement 2 in kept", U.rd_Soil_Movement(1)(1), 2.0},
        {"printed p-y depth 2.5 ft (sorted first)", U.X_PY_Output_bph(1), 30.0},
        {"printed p-y depth 20 ft", U.X_PY_Output_bph(3), 240.0},
        {"p-multiplier depth 30 ft", U.X_PY_Modifier_bph(2), 360.0},
        {"distributed load at 10 ft: converted once by the reader", U.X_Dist_Load_bph(0)(2), 120.0},
        {"LRFD distributed load depth 10 ft: converted where used", U.X_LRFD_Dist_bph(2, 1), 10.0},
        {"tip shear displacement 0.5 in kept", U.rd_Tip_Displacement(2), 0.5},
        {"k of API sand 90 pci kept", U.rd_k_Top(2), 90.0},
        {"initial modulus of weak rock 50000 psi kept", U.rd_k_Top(4), 50000.0},
        {"steel pipe diameter 24 in kept", U.Section(2).rd_Diameter, 24.0},
        {"thrust level 50000 lbs = 50 kips", U.rd_Thrust_Level(1), 50.0},
    };
    for (const Row& R : rows) {
        SCOPED_TRACE(R.c_What);
        // EXPECT_DOUBLE_EQ allows 4 units in the last place. A quotient such as 400.0 / 144.0 may
        // therefore differ from the routine's result by the rounding order.
        EXPECT_DOUBLE_EQ(R.rd_Actual, R.rd_Expected);
    }
    // Two end points per section for the fixture's four sections.
    EXPECT_EQ(U.Num_Section_End_Points, 8);
}

// Angles, counts, ratios and everything else the conversion does not own
// stay exactly as read; so does an SI problem as a whole.
TEST(UnitConversion, ConversionChangesOnlyTheTablesItOwns) {
    Fixture_Pair P;
    Read_And_Convert_Pair(P);
    if (HasFatalFailure()) return;
    // The US state before conversion, against which every value of the unconverted kinds must
    // match exactly.
    const Analysis_State& A = *P.US_Read;
    const Analysis_State& B = *P.US;
    struct Row {
        std::string_view c_What;
        double rd_Read;
        double rd_Converted;
    };
    const Row rows[] = {
        {"ground slope, rad", A.rd_Ground_Slope, B.rd_Ground_Slope},
        {"pile batter, rad", A.rd_Pile_Batter, B.rd_Pile_Batter},
        {"friction angle of API sand, degrees", A.rd_Phi(3), B.rd_Phi(3)},
        {"largest head rotation of the stiffness study, rad", A.rd_Kmatrix_Max_S, B.rd_Kmatrix_Max_S},
        {"eps50 of soft clay", A.rd_Eps50(1), B.rd_Eps50(1)},
        {"J of soft clay with J", A.rd_J(24), B.rd_J(24)},
        {"RQD of weak rock, percent", A.rd_RQD(7), B.rd_RQD(7)},
        {"k_rm of weak rock", A.rd_k_rm(7), B.rd_k_rm(7)},
        {"Poisson's ratio of massive rock", A.rd_Poisson(19), B.rd_Poisson(19)},
        {"GSI of massive rock", A.rd_GSI(19), B.rd_GSI(19)},
        {"SPT N of hybrid liquefied sand", A.rd_SPT_N(5), B.rd_SPT_N(5)},
        {"p-multiplier", A.rd_P_Multiplier(1), B.rd_P_Multiplier(1)},
        {"y-multiplier", A.rd_Y_Multiplier(2), B.rd_Y_Multiplier(2)},
        {"load factor", A.rd_Load_Factor(2, 1), B.rd_Load_Factor(2, 1)},
        {"number of layers", double(A.i_Number_of_Layers), double(B.i_Number_of_Layers)},
        {"number of soil points", double(A.Num_Soil_Points), double(B.Num_Soil_Points)},
        {"number of printed p-y depths", double(A.Num_PY_Output_Depths), double(B.Num_PY_Output_Depths)},
        {"number of soil movement points", double(A.Num_Soil_Movement_Points(1)),
         double(B.Num_Soil_Movement_Points(1))},
        {"number of bars of section 1", double(A.Section(1).NumBars), double(B.Section(1).NumBars)},
        {"rock type of massive rock", double(A.i_Rock_Type(19)), double(B.i_Rock_Type(19))},
    };
    for (const Row& R : rows) {
        SCOPED_TRACE(R.c_What);
        // Exact equality: a value the conversion does not own must keep all its bits, not just
        // come close.
        EXPECT_EQ(R.rd_Converted, R.rd_Read);
    }

    // Starts from the converted US state and puts back from the read state only the fields the
    // conversion owns. Any other byte that differs means the routine changed something outside its
    // tables.
    State_Copy C = std::make_unique<Analysis_State>();
    std::memcpy(static_cast<void*>(C.get()), static_cast<const void*>(P.US.get()), sizeof(Analysis_State));
    Restore_Converted_Fields(*C, A);
    EXPECT_TRUE(fn_Same_Bytes(*C, A)) << "the US conversion changed a field it does not own";

    // The SI routine may set the flag and nothing else. The flag is made true on the read copy so
    // that the remaining bytes must be identical.
    P.SI_Read->b_SI_Units = true;
    EXPECT_TRUE(fn_Same_Bytes(*P.SI, *P.SI_Read)) << "the SI routine changed a table";
}

// ---------------------------------------------------------------------------
// Every entry of the converted tables, used or not, on hand-filled tables.

// A distinct value for entry i of table t, so that a swapped or missed
// entry shows.
double fn_Fill(int t, int i) { return 1000.0 * t + i + 0.25; }

TEST(UnitConversion, EveryEntryOfEachConvertedTableOnceUpToItsCapacity) {
    // A cleared state with one soft-clay layer, so no rock rule keeps any rd_Cu entry and every
    // entry up to the capacity is expected to be converted.
    Clear_Analysis_State();
    S.IUNITS = i_USCS;
    S.b_SI_Units = false;
    S.i_Number_of_Layers = 1;
    S.i_SoilLayer_py_Type(1) = i_Code_Soft_Clay;
    S.Num_Sections = 3;
    // Starts at zero so that the 6 expected after the call can only come from the conversion
    // rebuilding it from the three sections.
    S.Num_Section_End_Points = 0;
    // Only the first three printed depths are in use, so the test can show that the entries beyond
    // them are left alone.
    S.Num_PY_Output_Depths = 3;
    S.rd_Pile_Length = 60.0;
    S.X_Ground_Surface_bph = 5.0;
    // Fills every slot, including those past the counts, with distinct values. fn_Fill(1, 3) is
    // 1003.25, and times 12 that is exactly 12039.0, so EXPECT_EQ can demand exact results.
    for (int i = 1; i <= Max_Layers + 1; ++i) S.X_Layer_Top_bph(i) = fn_Fill(1, i);
    for (int i = 1; i <= Max_Layers; ++i) S.X_Layer_Bot_bph(i) = fn_Fill(2, i);
    for (int k = 1; k <= Max_Soil_Points; ++k) {
        S.X_Unit_Weight_Point_bph(k) = fn_Fill(3, k);
        S.X_Soil_Point_bph(k) = fn_Fill(4, k);
        S.rd_Cu(k) = fn_Fill(5, k);
        S.rd_Residual_Strength(k) = fn_Fill(6, k);
        S.rd_Gamma_Eff(k) = fn_Fill(7, k);
        S.rd_User_PY_p(k, 0) = fn_Fill(8, k);
        S.rd_User_PY_p(k, 1) = fn_Fill(9, k);
        S.X_PY_Modifier_bph(k) = fn_Fill(10, k);
    }
    // Row 0 of the movement depths is filled and checked too. The table id 11 + s gives each row
    // its own values.
    for (int s = 0; s <= Max_Load_Cases; ++s) {
        for (int j = 1; j <= Max_Soil_Movement_Points; ++j) S.X_Soil_Movement_bph(s)(j) = fn_Fill(11 + s, j);
    }
    for (int i = 1; i <= Max_Section_End_Points; ++i) S.X_Section_Point_bph(i) = fn_Fill(200, i);
    for (int k = 1; k <= Max_PY_Output_Depths; ++k) S.X_PY_Output_bph(k) = fn_Fill(201, k);
    for (int s = 1; s <= Max_Sections; ++s) {
        S.Section(s).rd_Section_Length = fn_Fill(202, s);
        S.Section(s).X_Section_Top_bph = fn_Fill(203, s);
        S.Section(s).X_Section_Bot_bph = fn_Fill(204, s);
        // The diameter is filled only to show that the conversion leaves it in inches.
        S.Section(s).rd_Diameter = fn_Fill(205, s);
    }
    // These depths are filled to show that the conversion does not convert them a second time
    // after the reader.
    for (int j = 1; j <= Max_Dist_Load_Points; ++j) S.X_Dist_Load_bph(0)(j) = fn_Fill(206, j);

    Convert_US_Input_Units();

    EXPECT_TRUE(S.b_SI_Units);
    // 60 ft becomes 720 in.
    EXPECT_EQ(S.rd_Pile_Length, 720.0);  // 60 ft
    // 5 ft becomes 60 in.
    EXPECT_EQ(S.X_Ground_Surface_bph, 60.0);
    EXPECT_EQ(S.Num_Section_End_Points, 6);  // 2 per section
    for (int i = 1; i <= Max_Layers + 1; ++i) {
        SCOPED_TRACE(fn_Name("X_Layer_Top_bph", i));
        EXPECT_EQ(S.X_Layer_Top_bph(i), 12.0 * fn_Fill(1, i));
    }
    for (int i = 1; i <= Max_Layers; ++i) {
        SCOPED_TRACE(fn_Name("X_Layer_Bot_bph", i));
        EXPECT_EQ(S.X_Layer_Bot_bph(i), 12.0 * fn_Fill(2, i));
    }
    for (int k = 1; k <= Max_Soil_Points; ++k) {
        SCOPED_TRACE(fn_Name("soil point", k));
        EXPECT_EQ(S.X_Unit_Weight_Point_bph(k), 12.0 * fn_Fill(3, k));
        EXPECT_EQ(S.X_Soil_Point_bph(k), 12.0 * fn_Fill(4, k));
        // Psf to psi by dividing by 144. With EXPECT_EQ the result must be the exact bits of that
        // quotient.
        EXPECT_EQ(S.rd_Cu(k), fn_Fill(5, k) / 144.0);
        EXPECT_EQ(S.rd_Residual_Strength(k), fn_Fill(6, k) / 144.0);
        // Pcf to pci by dividing by 1728.
        EXPECT_EQ(S.rd_Gamma_Eff(k), fn_Fill(7, k) / 1728.0);
        EXPECT_EQ(S.rd_User_PY_p(k, 0), 12.0 * fn_Fill(8, k));
        EXPECT_EQ(S.rd_User_PY_p(k, 1), fn_Fill(9, k));  // p of a curve point: lb/in as read
        EXPECT_EQ(S.X_PY_Modifier_bph(k), 12.0 * fn_Fill(10, k));
    }
    for (int s = 0; s <= Max_Load_Cases; ++s) {
        for (int j = 1; j <= Max_Soil_Movement_Points; ++j) {
            SCOPED_TRACE(fn_Name("X_Soil_Movement_bph", s, j));
            EXPECT_EQ(S.X_Soil_Movement_bph(s)(j), 12.0 * fn_Fill(11 + s, j));
        }
    }
    for (int i = 1; i <= Max_Section_End_Points; ++i) {
        SCOPED_TRACE(fn_Name("X_Section_Point_bph", i));
        EXPECT_EQ(S.X_Section_Point_bph(i), 12.0 * fn_Fill(200, i));
    }
    // Only the depths in use are converted; the rest are not depths of this run.
    for (int k = 1; k <= Max_PY_Output_Depths; ++k) {
        SCOPED_TRACE(fn_Name("X_PY_Output_bph", k));
        // Entries 1 to 3 are multiplied by 12 and the rest keep the filled value (factor 1.0).
        EXPECT_EQ(S.X_PY_Output_bph(k), (k <= 3 ? 12.0 : 1.0) * fn_Fill(201, k));
    }
    for (int s = 1; s <= Max_Sections; ++s) {
        SCOPED_TRACE(fn_Name("Section", s));
        EXPECT_EQ(S.Section(s).rd_Section_Length, 12.0 * fn_Fill(202, s));
        EXPECT_EQ(S.Section(s).X_Section_Top_bph, 12.0 * fn_Fill(203, s));
        EXPECT_EQ(S.Section(s).X_Section_Bot_bph, 12.0 * fn_Fill(204, s));
        EXPECT_EQ(S.Section(s).rd_Diameter, fn_Fill(205, s));  // inches as read
    }
    // The reader has converted the LOADING distributed-load depths already.
    for (int j = 1; j <= Max_Dist_Load_Points; ++j) {
        SCOPED_TRACE(fn_Name("X_Dist_Load_bph", 0, j));
        // The value is unchanged: the conversion leaves the depths that LOADING already set in
        // inches.
        EXPECT_EQ(S.X_Dist_Load_bph(0)(j), fn_Fill(206, j));
    }
}

// The strength column of weak rock and vuggy limestone holds a rock
// strength in psi: it keeps its bits. Layer 4 has a rock code but lies
// beyond the accepted layers, so its points are converted like any other.
TEST(UnitConversion, RockStrengthsOfAcceptedRockLayersKeepTheirValues) {
    Clear_Analysis_State();
    S.IUNITS = i_USCS;
    // Three accepted layers. With two soil points per layer, layer c owns points 2c − 1 and 2c, as
    // the expected rows below show.
    S.i_Number_of_Layers = 3;
    S.i_SoilLayer_py_Type(1) = i_Code_Soft_Clay;
    S.i_SoilLayer_py_Type(2) = i_Code_Weak_Rock;
    S.i_SoilLayer_py_Type(3) = i_Code_Vuggy_Limestone;
    // A rock code beyond i_Number_of_Layers must not keep its points from being converted.
    S.i_SoilLayer_py_Type(4) = i_Code_Weak_Rock;
    // 1002.9 / 144 * 144 is not 1002.9 in binary arithmetic: a divide and
    // multiply back would change the rock strength in its last bit.
    for (int k = 1; k <= 8; ++k) S.rd_Cu(k) = 1002.9;
    // Point 9 belongs to no layer, so it is converted like clay: 1440 / 144 = 10.
    S.rd_Cu(9) = 1440.0;

    Convert_US_Input_Units();

    struct Row {
        int k;
        double rd_Expected;
        std::string_view c_Why;
    };
    // Points 3 and 4 belong to the weak-rock layer 2, and points 5 and 6 to the vuggy limestone
    // layer 3, so they keep 1002.9. Points 1 and 2 and points 7 and 8 are divided by 144.
    const Row rows[] = {
        {1, 1002.9 / 144.0, "soft clay, psf to psi"},
        {2, 1002.9 / 144.0, "soft clay, psf to psi"},
        {3, 1002.9, "weak rock, psi as given"},
        {4, 1002.9, "weak rock, psi as given"},
        {5, 1002.9, "vuggy limestone, psi as given"},
        {6, 1002.9, "vuggy limestone, psi as given"},
        {7, 1002.9 / 144.0, "rock code beyond the accepted layers"},
        {8, 1002.9 / 144.0, "rock code beyond the accepted layers"},
        {9, 10.0, "unused point: 1440 psf = 10 psi"},
    };
    for (const Row& R : rows) {
        SCOPED_TRACE(std::string(R.c_Why) + " " + fn_Name("rd_Cu", R.k));
        // Exact equality: kept entries must match 1002.9 bit for bit, and converted ones the exact
        // quotient 1002.9 / 144.0.
        EXPECT_EQ(S.rd_Cu(R.k), R.rd_Expected);
    }
}

// A two-layer case, soft clay over weak rock, with the numbers written out: 1440 psf gives 10 psi,
// rock stays at 1440 psi, 110 pcf gives 110/1728 pci, 60 ft gives 720 in, and a row 0 movement
// depth of 5 ft gives 60 in.
TEST(UnitConversion, SmallUSCaseFromTheEngineeringValues) {
    Clear_Analysis_State();
    S.IUNITS = i_USCS;
    S.i_Number_of_Layers = 2;
    S.i_SoilLayer_py_Type(1) = i_Code_Soft_Clay;
    S.i_SoilLayer_py_Type(2) = i_Code_Weak_Rock;
    S.rd_Cu(1) = 1440.0;
    S.rd_Cu(2) = 1440.0;
    S.rd_Cu(3) = 1440.0;
    S.rd_Cu(4) = 1440.0;
    S.rd_Gamma_Eff(1) = 110.0;
    S.rd_Pile_Length = 60.0;
    S.X_Soil_Movement_bph(0)(1) = 5.0;

    Convert_US_Input_Units();

    EXPECT_EQ(S.rd_Cu(1), 10.0);     // 1440 psf
    EXPECT_EQ(S.rd_Cu(2), 10.0);
    EXPECT_EQ(S.rd_Cu(3), 1440.0);   // weak rock, psi
    EXPECT_EQ(S.rd_Cu(4), 1440.0);
    EXPECT_EQ(S.rd_Gamma_Eff(1), 110.0 / 1728.0);
    EXPECT_EQ(S.rd_Pile_Length, 720.0);
    EXPECT_EQ(S.X_Soil_Movement_bph(0)(1), 60.0);
}

// ---------------------------------------------------------------------------
// Once per run.

TEST(UnitConversion, SecondUSConversionChangesNothing) {
    Fixture_Pair P;
    Read_And_Convert_Pair(P);
    if (HasFatalFailure()) return;
    // Puts the already converted US state back into S. Its set flag must stop a second pass, which
    // would otherwise turn the pile length of 600 in into 7200.
    std::memcpy(static_cast<void*>(&S), static_cast<const void*>(P.US.get()), sizeof S);
    ASSERT_TRUE(S.b_SI_Units);
    Convert_US_Input_Units();
    EXPECT_TRUE(S.b_SI_Units);
    // All bytes, not only the flag, must be as after the first conversion.
    EXPECT_TRUE(fn_Same_Bytes(S, *P.US));
}

TEST(UnitConversion, USConversionDoesNothingWhenTheDataAreInAnalysisUnits) {
    Fixture_Pair P;
    Read_And_Convert_Pair(P);
    if (HasFatalFailure()) return;
    // The US problem as read, marked as converted already.
    std::memcpy(static_cast<void*>(&S), static_cast<const void*>(P.US_Read.get()), sizeof S);
    S.b_SI_Units = true;
    const State_Copy Before = fn_Copy_Of_State();
    Convert_US_Input_Units();
    EXPECT_TRUE(fn_Same_Bytes(S, *Before));
    // The fixture pile length of 10 + 20 + 15 + 5 ft stays at 50 because the set flag alone stops
    // the conversion.
    EXPECT_EQ(S.rd_Pile_Length, 50.0);  // still feet

    // An SI problem reaches the US routine with the flag set by KGO.
    std::memcpy(static_cast<void*>(&S), static_cast<const void*>(P.SI_Read.get()), sizeof S);
    // The SI read state already has the flag set, so the US routine has nothing to do.
    ASSERT_TRUE(S.b_SI_Units);
    Convert_US_Input_Units();
    EXPECT_TRUE(fn_Same_Bytes(S, *P.SI_Read));
}

// Without the US customary code the routine only marks the data, whatever
// the code: an SI problem whose flag is not set yet, or no unit system.
TEST(UnitConversion, USConversionConvertsOnlyUSCustomaryProblems) {
    Fixture_Pair P;
    Read_And_Convert_Pair(P);
    if (HasFatalFailure()) return;
    // Codes other than i_USCS, including i_SI, zero and 3, all get the same treatment: the flag is
    // set and nothing else changes.
    for (const int i_Units : {i_SI, 0, 3}) {
        SCOPED_TRACE("IUNITS " + std::to_string(i_Units));
        std::memcpy(static_cast<void*>(&S), static_cast<const void*>(P.US_Read.get()), sizeof S);
        S.IUNITS = i_Units;
        S.b_SI_Units = false;
        // The expected state is the starting state with only the flag set, so a conversion of any
        // table would show as a byte difference.
        State_Copy Expected = fn_Copy_Of_State();
        Expected->b_SI_Units = true;
        Convert_US_Input_Units();
        EXPECT_TRUE(S.b_SI_Units);
        EXPECT_TRUE(fn_Same_Bytes(S, *Expected));
    }
}

TEST(UnitConversion, SIRoutineOnlyMarksTheData) {
    Fixture_Pair P;
    Read_And_Convert_Pair(P);
    if (HasFatalFailure()) return;
    // The expected result is the SI state as read with the flag set, the same for both starting
    // values of the flag.
    State_Copy Expected = std::make_unique<Analysis_State>();
    std::memcpy(static_cast<void*>(Expected.get()), static_cast<const void*>(P.SI_Read.get()), sizeof S);
    Expected->b_SI_Units = true;
    // Whether the flag is already set or not, the SI routine ends with it set and all tables
    // unchanged.
    for (const bool b_Flag : {true, false}) {
        SCOPED_TRACE(b_Flag ? "flag set" : "flag not set");
        std::memcpy(static_cast<void*>(&S), static_cast<const void*>(P.SI_Read.get()), sizeof S);
        S.b_SI_Units = b_Flag;
        Convert_SI_Input_Units();
        EXPECT_TRUE(S.b_SI_Units);
        EXPECT_TRUE(fn_Same_Bytes(S, *Expected));
    }
}

// ---------------------------------------------------------------------------
// Whole runs: KGO converts a US customary problem exactly once, after the
// echo, and leaves an SI problem as read. The state of the process after
// the run holds the analysis units.

constexpr std::string_view c_Pipe_US = R"(ZIRUVU8   24-inch steel pipe, 60 ft, in soft clay to 70 ft (US customary)
OPTIONS
Units USCS
ComputeEIOnly NO
NumberPileIncrements
100
IterationsLimit
500
MaxDeflectionLimit
100.0
ConvergenceTolerance
1.0E-5
END OPTIONS
LOADING
1
1  1  10000.0  0.0  50000.0  1
SECTIONS
1
1
4
60.0
0.0
24.0
0.5
36000.0
29000000.0
SOIL LAYERS
1
1  0.0  70.0
50.0   400.0  0.02
50.0  1500.0  0.01
END
)";

// The US problem again, in SI units. Each number is the US value through the same factors, for
// example 10000.0 lbf against 44.482216152605 kN, 60.0 ft against 18.288 m, and 400 psf against
// 400/144 × 6.8948 ≈ 19.152 kPa.
constexpr std::string_view c_Pipe_SI = R"(ZIRUVU8   610-mm steel pipe, 18.288 m, in soft clay to 21.336 m (SI)
OPTIONS
Units SI
ComputeEIOnly NO
NumberPileIncrements
100
IterationsLimit
500
MaxDeflectionLimit
2.54
ConvergenceTolerance
2.54E-7
END OPTIONS
LOADING
1
1  1  44.482216152605  0.0  222.411080763025  1
SECTIONS
1
1
4
18.288
0.0
609.6
12.7
248211.26255406102
199947961.5018825
SOIL LAYERS
1
1  0.0  21.336
7.85437319231231  19.15210359213434  0.02
7.85437319231231  71.82038847050376  0.01
END
)";

// The outcome of one whole run: its status, its message file text and a snapshot of the global
// state right after it.
struct Run_Result {
    int i_Status = 0;
    std::string c_Messages;
    State_Copy State;
};

// Runs a complete problem from a fresh run folder holding the standard file names and the given
// input text.
Run_Result fn_Run(std::string_view c_Tag, std::string_view c_Input) {
    Run_Folder D(c_Tag);
    D.Write_Standard_Names();
    D.Write(Run_Folder::Input, c_Input);
    Run_Result R;
    R.i_Status = D.Run();
    R.c_Messages = D.Read(Run_Folder::Messages);
    // The snapshot must be taken right after the run, because the next run reuses the global S.
    R.State = fn_Copy_Of_State();
    return R;
}

TEST(UnitConversion, WholeRunConvertsUSCustomaryInputOnce) {
    // The US and SI versions of one pipe problem, each run in full.
    const Run_Result U = fn_Run("units_run_us", c_Pipe_US);
    const Run_Result M = fn_Run("units_run_si", c_Pipe_SI);
    // Both runs must have finished reading their input, otherwise the state compared below would
    // be incomplete. The messages are printed on failure.
    ASSERT_NE(U.c_Messages.find("Reading of input data completed"), std::string::npos) << U.c_Messages;
    ASSERT_NE(M.c_Messages.find("Reading of input data completed"), std::string::npos) << M.c_Messages;
    const Analysis_State& A = *U.State;
    const Analysis_State& B = *M.State;
    EXPECT_TRUE(A.b_SI_Units);
    EXPECT_TRUE(B.b_SI_Units);

    struct Row {
        std::string_view c_What;
        double rd_Actual;
        double rd_Expected;
    };
    // After a whole run the US state holds inches, pounds and psi converted once (60 ft becomes
    // 720 in, 70 ft becomes 840 in), while the SI state keeps the values as read.
    const Row rows[] = {
        {"US pile length 60 ft", A.rd_Pile_Length, 720.0},
        {"US pipe tip end point", A.X_Section_Point_bph(2), 720.0},
        {"US layer bottom 70 ft", A.X_Layer_Bot_bph(1), 840.0},
        {"US soil point 2 at 70 ft", A.X_Soil_Point_bph(2), 840.0},
        {"US strength 400 psf", A.rd_Cu(1), 400.0 / 144.0},
        {"US unit weight 50 pcf", A.rd_Gamma_Eff(1), 50.0 / 1728.0},
        {"SI pile length as read", B.rd_Pile_Length, 18.288},
        {"SI layer bottom as read", B.X_Layer_Bot_bph(1), 21.336},
        {"SI strength as read", B.rd_Cu(1), 19.15210359213434},
    };
    for (const Row& R : rows) {
        SCOPED_TRACE(R.c_What);
        EXPECT_DOUBLE_EQ(R.rd_Actual, R.rd_Expected);
    }
    // Cross-checks the two runs through the unit factors, including the end-point diameter and
    // moment of inertia derived from the section data.
    Expect_Same_Problem({
        {"rd_Pile_Length", A.rd_Pile_Length, B.rd_Pile_Length, rd_M_Per_In},
        {"X_Layer_Bot_bph(1)", A.X_Layer_Bot_bph(1), B.X_Layer_Bot_bph(1), rd_M_Per_In},
        {"rd_Cu(2)", A.rd_Cu(2), B.rd_Cu(2), rd_KPa_Per_Psi},
        {"rd_Gamma_Eff(2)", A.rd_Gamma_Eff(2), B.rd_Gamma_Eff(2), rd_KN_Per_M3_Per_Pci},
        {"D_Section_Point(1)", A.D_Section_Point(1), B.D_Section_Point(1), rd_M_Per_In},
        {"I_Section_Point(1)", A.I_Section_Point(1), B.I_Section_Point(1), rd_M4_Per_In4},
    });
}

}  // namespace
