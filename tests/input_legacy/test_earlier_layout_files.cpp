// Whole input data files of the earlier layouts: each fills the problem state
// that the current reader builds from the same pile in the current layout,
// and damaged copies of them end every earlier reader with a status, never a
// crash, an index outside a table or a sanitizer report.
#include "base/analysis_state.h"
#include "input/input_reader.h"
#include "input_legacy/earlier_input_reader.h"
#include "input_legacy/second_input_reader.h"

#include "support/input_mutation.h"
#include "support/reader_harness.h"

#include <gtest/gtest.h>

#include <cstring>
#include <exception>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using ketra_test::fn_File_Text;
using ketra_test::fn_Mutate;
using ketra_test::fn_Read_Input_With;
using ketra_test::Read_Outcome;

namespace {

constexpr unsigned Mutation_Seed = 20261213;  // recorded so that a failure can be replayed
constexpr int Mutations_Per_Seed_File = 150;

std::string fn_Fixture(const std::string& c_Name) {
    return fn_File_Text((std::filesystem::path(KETRA_FIXTURE_DIR) / c_Name).string());
}

// The file without its tag line, which the harness writes itself.
std::string fn_Body(const std::string& c_File) { return c_File.substr(c_File.find('\n') + 1); }

std::vector<unsigned char> fn_State_Bytes() {
    std::vector<unsigned char> v(sizeof S);
    std::memcpy(v.data(), static_cast<const void*>(&S), sizeof S);
    return v;
}

TEST(Earlier_Layout_Files, EachLayoutFillsTheStateOfTheCurrentLayout) {
    const Read_Outcome C = fn_Read_Input_With(fn_Body(fn_Fixture("input/pipe_in_soft_clay.inp")), Read_Input_Data);
    ASSERT_EQ(C.i_Status, 0) << C.c_Report;
    const std::vector<unsigned char> current = fn_State_Bytes();
    struct Case {
        const char* c_File;
        void (*fn_Reader)();
    };
    for (const Case& L : {Case{"legacy/pipe_in_soft_clay_layout2.txt", Read_Input_Data_Layout2},
                          Case{"legacy/pipe_in_soft_clay_layout1.txt", Read_Input_Data_Layout1}}) {
        SCOPED_TRACE(L.c_File);
        const Read_Outcome R = fn_Read_Input_With(fn_Body(fn_Fixture(L.c_File)), L.fn_Reader);
        ASSERT_EQ(R.i_Status, 0) << R.c_Report;
        EXPECT_FALSE(S.b_Options_Read);  // the mark of the current layout's OPTIONS section
        S.b_Options_Read = true;
        EXPECT_TRUE(fn_State_Bytes() == current);
        EXPECT_EQ(S.Section(1).rd_Diameter, 24.0);
        EXPECT_EQ(S.rd_Cu(2), 1500.0);
        EXPECT_EQ(S.IterationsLimit, 500);
        EXPECT_EQ(S.Num_Thrust_Levels, 1);
    }
}

TEST(Earlier_Layout_Files, EverySectionOfLayout2IsRead) {
    const Read_Outcome R =
        fn_Read_Input_With(fn_Body(fn_Fixture("legacy/every_section_layout2.txt")), Read_Input_Data_Layout2);
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    EXPECT_EQ(S.i_Interaction_Code, 2);
    EXPECT_EQ(S.rd_Num_Cycles, 100.0);
    EXPECT_EQ(S.Num_Sections, 2);
    EXPECT_EQ(S.rd_Pile_Length, 18.0);
    EXPECT_EQ(S.Section(1).rd_Diameter, 0.9);
    EXPECT_EQ(S.Section(1).rd_Aggregate_Size, 0.02);
    EXPECT_EQ(S.Section(1).Num_Conc_Points, 3);
    EXPECT_EQ(S.Section(1).NumBars, 8);
    EXPECT_EQ(S.Section(2).rd_User_EI(2, 1), 2.0e6);
    EXPECT_EQ(S.i_Number_of_Layers, 4);
    EXPECT_EQ(S.rd_k_rm(3), 0.0005);
    EXPECT_EQ(S.Num_User_PY_Points(6), 2);
    EXPECT_EQ(S.rd_GSI(7), 50.0);
    EXPECT_EQ(S.Num_Dist_Load_Points(0), 2);
    EXPECT_EQ(S.X_Dist_Load_bph(0)(2), 4.0);
    EXPECT_DOUBLE_EQ(S.rd_Soil_Movement(0)(1), 0.02);
    EXPECT_EQ(S.Num_PY_Output_Depths, 2);
    EXPECT_EQ(S.rd_Kmatrix_Max_S, 0.01);
    EXPECT_EQ(S.rd_Pushover_Y(3), 0.03);
    EXPECT_EQ(S.rd_Buckling_Max_Q, 5000.0);
    EXPECT_EQ(S.Num_Thrust_Levels, 1);
}

// A layout-1 file whose values no earlier reader tests: each is kept as
// given, and the file is read to its END.
TEST(Earlier_Layout_Files, ValuesAreKeptAsGiven) {
    const Read_Outcome R =
        fn_Read_Input_With(fn_Body(fn_Fixture("legacy/values_as_given_layout1.txt")), Read_Input_Data_Layout1);
    ASSERT_EQ(R.i_Status, 0) << R.c_Report;
    EXPECT_TRUE(R.c_Report.empty()) << R.c_Report;
    EXPECT_EQ(S.i_Print_Increment, 2);
    EXPECT_EQ(S.Num_Load_Cases, 2);
    EXPECT_EQ(S.i_Load_Type(1), 7);
    EXPECT_TRUE(S.b_Compute_Ytop_vs_Length(1));
    EXPECT_FALSE(S.b_Compute_Ytop_vs_Length(2));
    EXPECT_EQ(S.Num_Dist_Load_Points(0), -1);
    // Sections: the micropile head and the unknown type add no length, the
    // shaft of length 0 adds none either: the pile is 0 ft long.
    EXPECT_EQ(S.Num_Sections, 3);
    EXPECT_EQ(S.Num_Section_End_Points, 6);
    EXPECT_EQ(S.Section(2).i_Section_Type, 15);
    EXPECT_EQ(S.rd_Pile_Length, 0.0);
    EXPECT_EQ(S.D_Section_Point(5), 36.0);
    EXPECT_EQ(S.D_Section_Point(6), 36.0);
    EXPECT_EQ(S.Section(3).rd_Fc, 0.0);
    EXPECT_EQ(S.Section(3).Num_Conc_Points, -1);
    // Soil: three layers, six points, depths as given.
    EXPECT_EQ(S.i_Number_of_Layers, 3);
    EXPECT_EQ(S.Num_Soil_Points, 6);
    EXPECT_EQ(S.rd_Cu(2), 2.0);
    EXPECT_EQ(S.X_Soil_Point_bph(3), 10.0);
    EXPECT_EQ(S.X_Soil_Point_bph(4), 8.0);
    EXPECT_EQ(S.Num_User_PY_Points(3), 1);
    EXPECT_EQ(S.Num_User_PY_Points(4), 0);
    EXPECT_EQ(S.X_Soil_Point_bph(6), 40.0);
    // Layout 1 neither sorts nor merges the printed depths.
    EXPECT_EQ(S.Num_PY_Output_Depths, 3);
    EXPECT_EQ(S.X_PY_Output_bph(1), 10.0);
    EXPECT_EQ(S.X_PY_Output_bph(3), 5.0);
    // Two load cases of 50 kips each give one thrust level.
    EXPECT_EQ(S.Num_Thrust_Levels, 1);
    EXPECT_EQ(S.rd_Thrust_Level(1), 50.0);
}

// A known status: success, an input error, or a runtime error of the bar and
// strand layouts that the section readers build; never the internal defect
// (291), nor an index outside a table, which surfaces here as an exception.
bool fn_Status_Is_Known(int i_Status) {
    constexpr int i_Internal_Defect = 291;
    return i_Status == 0 || (i_Status > 100 && i_Status < 200) ||
           (i_Status > 200 && i_Status < 300 && i_Status != i_Internal_Defect);
}

TEST(Earlier_Layout_Files, DamagedFilesEndEveryEarlierReaderWithAStatus) {
    struct Seed {
        std::string c_Body;
        void (*fn_Reader)();
    };
    const std::vector<Seed> seeds = {
        {fn_Body(fn_Fixture("legacy/pipe_in_soft_clay_layout2.txt")), Read_Input_Data_Layout2},
        {fn_Body(fn_Fixture("legacy/pipe_in_soft_clay_layout1.txt")), Read_Input_Data_Layout1},
        {fn_Body(fn_Fixture("legacy/every_section_layout2.txt")), Read_Input_Data_Layout2},
        {fn_Body(fn_Fixture("legacy/values_as_given_layout1.txt")), Read_Input_Data_Layout1},
        {fn_Body(fn_Fixture("input/pipe_in_soft_clay.inp")), Read_Input_Data_Copy},
        {fn_Body(fn_Fixture("input/every_reader_section_si.inp")), Read_Input_Data_Copy},
    };
    std::mt19937 g(Mutation_Seed);
    int i_Runs = 0;
    for (const Seed& Z : seeds) {
        for (int m = 0; m < Mutations_Per_Seed_File; ++m) {
            const std::string c_Input = fn_Mutate(Z.c_Body, g);
            ++i_Runs;
            int i_Status = 0;
            try {
                i_Status = fn_Read_Input_With(c_Input, Z.fn_Reader).i_Status;
            } catch (const std::exception& e) {
                FAIL() << "seed " << Mutation_Seed << ", run " << i_Runs << ": " << e.what() << ", input:\n" << c_Input;
            }
            ASSERT_TRUE(fn_Status_Is_Known(i_Status))
                << "seed " << Mutation_Seed << ", run " << i_Runs << ", status " << i_Status << ", input:\n"
                << c_Input;
        }
    }
    EXPECT_EQ(i_Runs, 6 * Mutations_Per_Seed_File);
}

}  // namespace
