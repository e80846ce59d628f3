// The reader of the soil profile: what each soil model's property lines fill,
// the layer and soil-point tables, and every input error of the section.
#include "base/analysis_state.h"
#include "base/messages/message_table.h"
#include "base/messages/soil_reader_messages.h"
#include "base/run_errors.h"
#include "base/run_files.h"
#include "input/soil_layer_reader.h"
#include "input/value_reader.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Reads the whole file in binary mode, so the CRLF line ends written by the program reach the
// comparisons unchanged.
std::string fn_Read_File(const std::filesystem::path& c_Path) {
    std::ifstream f(c_Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool fn_Contains(const std::string& c_Text, std::string_view c_Part) {
    return c_Text.find(c_Part) != std::string::npos;
}

// Every test starts from a cleared state, with the report and the runtime
// message file open on fresh temporary files. Read_Section writes an input
// file, reads up to the keyword line "SOIL LAYERS" as the keyword loop does
// (lines before it are the fixture's comment), and calls the reader.
class SoilLayerReader : public ::testing::Test {
protected:
    // The stem joins the test's name and a random number, so each test and each run writes its own
    // temporary files. The report and message files must open, or the test stops.
    void SetUp() override {
        Clear_Analysis_State();
        const std::string c_Stem = std::string("ketra_soil_reader_") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                                   std::to_string(std::random_device{}());
        const auto c_Temp = std::filesystem::temp_directory_path();
        c_Input_Path_ = c_Temp / (c_Stem + ".inp");
        c_Report_Path_ = c_Temp / (c_Stem + ".out");
        c_Message_Path_ = c_Temp / (c_Stem + ".msg");
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
        ASSERT_TRUE(Files.Message.Open(c_Message_Path_.string(), '.'));
    }
    // All three files are closed before removal. The input file is closed as well, even when no
    // section was read.
    void TearDown() override {
        Files.Input.Close();
        Files.Report.Close();
        Files.Message.Close();
        std::filesystem::remove(c_Input_Path_);
        std::filesystem::remove(c_Report_Path_);
        std::filesystem::remove(c_Message_Path_);
    }

    // Starts a new run in the given unit system and reads the section.
    void Read_Section(std::string_view c_Text, int i_Units = i_USCS) {
        // Closes the input of a previous call and clears the state, so each call reads as a fresh
        // run in the given unit system.
        Files.Input.Close();
        Clear_Analysis_State();
        S.IUNITS = i_Units;
        // b_SI_Units is kept in step with IUNITS because the reader may consult either one.
        S.b_SI_Units = i_Units == i_SI;
        {
            // The inner scope closes the ofstream, so the text is on disk before Files.Input opens
            // the same path.
            std::ofstream f(c_Input_Path_, std::ios::binary);
            f << c_Text;
        }
        ASSERT_TRUE(Files.Input.Open(c_Input_Path_.string()));
        // The keyword loop's step comes first: it consumes the "SOIL LAYERS" line, so
        // Read_Soil_Layers starts on the count line.
        Read_Up_To_Keyword();
        Read_Soil_Layers();
    }
    // Reads a further section from the same open file (a second SOIL LAYERS
    // section of the same run).
    void Read_Next_Section() {
        // The state is not cleared here, so a second section of the same run sees what the first
        // section left.
        Read_Up_To_Keyword();
        Read_Soil_Layers();
    }
    // Skips lines until the keyword. Lines before it, such as a fixture's own comments, are
    // discarded. If the file ends first, c_Line is not the keyword and the assertion fails.
    void Read_Up_To_Keyword() {
        std::string c_Line;
        while (Read_Keyword_Line(c_Line) && c_Line != "SOIL LAYERS") {
        }
        ASSERT_EQ(c_Line, "SOIL LAYERS");
    }
    // The keyword line that follows the section: the reader has read exactly
    // the section's lines.
    std::string fn_Next_Line() {
        // Returns "<end of file>" when no line is left, so a reader that ran past the end of the
        // section shows up as a mismatch.
        std::string c_Line;
        return Read_Keyword_Line(c_Line) ? c_Line : std::string("<end of file>");
    }
    // Closes the report first so that every write is on disk before it is read. The report cannot
    // receive more writes afterwards, so it is read once per run.
    std::string fn_Report() {
        Files.Report.Close();
        return fn_Read_File(c_Report_Path_);
    }
    // Same as fn_Report, for the runtime message file.
    std::string fn_Message() {
        Files.Message.Close();
        return fn_Read_File(c_Message_Path_);
    }

    std::filesystem::path c_Input_Path_;
    std::filesystem::path c_Report_Path_;
    std::filesystem::path c_Message_Path_;
};

// Fixtures are read from the soil subfolder of KETRA_FIXTURE_DIR, given by the build.
std::string fn_Fixture(std::string_view c_Name) {
    return fn_Read_File(std::filesystem::path(KETRA_FIXTURE_DIR) / "soil" / c_Name);
}

// One stored value: the field, what the reader left there, what it must be
// and the line of the fixture it comes from.
struct Stored {
    // The label shown in the trace: the field and the fixture line or reason.
    std::string_view c_Field;
    // The value is copied when the Stored row is built, so rows must be built after the section is
    // read.
    double rd_Actual;
    double rd_Expected;
};

// Exact equality is used because the reader stores the numbers as read, with no conversion.
void Expect_Stored(const std::vector<Stored>& rows) {
    for (const Stored& R : rows) {
        SCOPED_TRACE(R.c_Field);
        EXPECT_EQ(R.rd_Actual, R.rd_Expected);
    }
}

// The layer and soil-point tables that every layer fills in the same way.
void Expect_Layers(const std::vector<int>& i_Codes, const std::vector<double>& X_Tops,
                   const std::vector<double>& X_Bots) {
    // Each layer c adds two soil points: its top at 2c−1 and its bottom at 2c. The unit-weight and
    // gamma points follow the same pattern. For layers 0–10 and 10–25, the points are 0, 10, 10,
    // 25 and the ground surface is 0.
    const int N = static_cast<int>(i_Codes.size());
    EXPECT_EQ(S.i_Number_of_Layers, N);
    EXPECT_EQ(S.Num_Soil_Points, 2 * N);
    EXPECT_EQ(S.Num_Unit_Weight_Points, 2 * N);
    EXPECT_EQ(S.X_Ground_Surface_bph, X_Tops.front());
    for (int c = 1; c <= N; ++c) {
        SCOPED_TRACE("layer " + std::to_string(c));
        const std::size_t i = static_cast<std::size_t>(c - 1);
        EXPECT_EQ(S.i_SoilLayer_py_Type(c), i_Codes[i]);
        EXPECT_EQ(S.X_Layer_Top_bph(c), X_Tops[i]);
        EXPECT_EQ(S.X_Layer_Bot_bph(c), X_Bots[i]);
        EXPECT_EQ(S.X_Soil_Point_bph(2 * c - 1), X_Tops[i]);
        EXPECT_EQ(S.X_Soil_Point_bph(2 * c), X_Bots[i]);
        EXPECT_EQ(S.X_Unit_Weight_Point_bph(2 * c - 1), X_Tops[i]);
        EXPECT_EQ(S.X_Unit_Weight_Point_bph(2 * c), X_Bots[i]);
        EXPECT_EQ(S.X_Gamma_Point_bph(2 * c - 1), X_Tops[i]);
        EXPECT_EQ(S.X_Gamma_Point_bph(2 * c), X_Bots[i]);
    }
}

// ---------------------------------------------------------------------------
// One fixture per family of soil models. The expected values are the numbers
// of the fixture's lines (the reader converts nothing); the columns a model
// does not read must stay at their cleared value 0.

struct Fixture_Case {
    // The fixture file read from the soil folder.
    std::string_view c_File;
    // The soil model code of each layer, in order.
    std::vector<int> i_Codes;
    std::vector<double> X_Tops;
    std::vector<double> X_Bots;
    // A function, not a list of values, so that the Stored rows copy S only after each reading and
    // not when the case table is built.
    std::vector<Stored> (*fn_Fields)();
};

// Soil points 1 and 2 are the two lines of layer 1 (code 1), and points 3 and 4 those of layer 2
// (code 15). Code 1 ignores a fourth value, while code 15 stores it in rd_J.
std::vector<Stored> fn_Soft_Clay_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '110.0 500.0 0.02'", S.rd_Gamma_Eff(1), 110.0},
        {"rd_Cu(1)", S.rd_Cu(1), 500.0},
        {"rd_Eps50(1)", S.rd_Eps50(1), 0.02},
        {"rd_Gamma_Eff(2), line '112.5, 750.0, 0.01, 999.0'", S.rd_Gamma_Eff(2), 112.5},
        {"rd_Cu(2)", S.rd_Cu(2), 750.0},
        {"rd_Eps50(2)", S.rd_Eps50(2), 0.01},
        {"rd_J(2): the fourth value of a soft clay line is not read", S.rd_J(2), 0.0},
        {"rd_Gamma_Eff(3), line '60.0 800.0 0.01 0.5'", S.rd_Gamma_Eff(3), 60.0},
        {"rd_Cu(3)", S.rd_Cu(3), 800.0},
        {"rd_Eps50(3)", S.rd_Eps50(3), 0.01},
        {"rd_J(3)", S.rd_J(3), 0.5},
        {"rd_Gamma_Eff(4), line '62.0 1200.0 0.0 0.25'", S.rd_Gamma_Eff(4), 62.0},
        {"rd_Cu(4)", S.rd_Cu(4), 1200.0},
        {"rd_Eps50(4): 0 is kept for the model's default", S.rd_Eps50(4), 0.0},
        {"rd_J(4)", S.rd_J(4), 0.25},
        {"rd_k_Top(1): soft clay reads no k", S.rd_k_Top(1), 0.0},
        {"rd_Phi(1): soft clay reads no friction angle", S.rd_Phi(1), 0.0},
    };
}

// Cohesion, strain and unit weight are per soil point, but k goes to the per-layer rd_k_Top and
// rd_k_Bot. Layer 2, code 3, reads no k, so its layer columns stay 0. Points 5 and 6 are layer 3.
std::vector<Stored> fn_Stiff_Clay_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '120.0 2000.0 0.005 500.0'", S.rd_Gamma_Eff(1), 120.0},
        {"rd_Cu(1)", S.rd_Cu(1), 2000.0},
        {"rd_Eps50(1)", S.rd_Eps50(1), 0.005},
        {"rd_k_Top(1): k of StfClyBW in the layer column", S.rd_k_Top(1), 500.0},
        {"rd_Gamma_Eff(2), line '121.0 2200.0 0.004 600.0'", S.rd_Gamma_Eff(2), 121.0},
        {"rd_Cu(2)", S.rd_Cu(2), 2200.0},
        {"rd_Eps50(2)", S.rd_Eps50(2), 0.004},
        {"rd_k_Bot(1)", S.rd_k_Bot(1), 600.0},
        {"rd_k_Elastic(1): k is not a point column", S.rd_k_Elastic(1), 0.0},
        {"rd_Gamma_Eff(3), line '58.0 3000.0 0.005'", S.rd_Gamma_Eff(3), 58.0},
        {"rd_Cu(3)", S.rd_Cu(3), 3000.0},
        {"rd_Eps50(3)", S.rd_Eps50(3), 0.005},
        {"rd_Gamma_Eff(4), line '59.0 3500.0 0.0'", S.rd_Gamma_Eff(4), 59.0},
        {"rd_Cu(4)", S.rd_Cu(4), 3500.0},
        {"rd_Eps50(4)", S.rd_Eps50(4), 0.0},
        {"rd_k_Top(2): StfClyAW reads no k", S.rd_k_Top(2), 0.0},
        {"rd_k_Bot(2)", S.rd_k_Bot(2), 0.0},
        {"rd_Gamma_Eff(5), line '60.0 4000.0 0.004 1000.0'", S.rd_Gamma_Eff(5), 60.0},
        {"rd_Cu(5)", S.rd_Cu(5), 4000.0},
        {"rd_Eps50(5)", S.rd_Eps50(5), 0.004},
        {"rd_k_Top(3)", S.rd_k_Top(3), 1000.0},
        {"rd_Gamma_Eff(6), line '61.0 4500.0 0.0 0.0'", S.rd_Gamma_Eff(6), 61.0},
        {"rd_Cu(6)", S.rd_Cu(6), 4500.0},
        {"rd_k_Bot(3)", S.rd_k_Bot(3), 0.0},
    };
}

// The friction angle is per point and k is per layer. The first layer's top at −2.0 ft lies above
// the pile head but ends below it.
std::vector<Stored> fn_Sand_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '115.0 32.0 90.0'", S.rd_Gamma_Eff(1), 115.0},
        {"rd_Phi(1)", S.rd_Phi(1), 32.0},
        {"rd_k_Top(1)", S.rd_k_Top(1), 90.0},
        {"rd_Gamma_Eff(2), line '116.0 34.0 125.0'", S.rd_Gamma_Eff(2), 116.0},
        {"rd_Phi(2)", S.rd_Phi(2), 34.0},
        {"rd_k_Bot(1)", S.rd_k_Bot(1), 125.0},
        {"rd_Cu(1): sand reads no cohesion", S.rd_Cu(1), 0.0},
        {"rd_Gamma_Eff(3), line '62.5 36.0 0.0'", S.rd_Gamma_Eff(3), 62.5},
        {"rd_Phi(3)", S.rd_Phi(3), 36.0},
        {"rd_k_Top(2)", S.rd_k_Top(2), 0.0},
        {"rd_Gamma_Eff(4), line '63.0 38.0 0.0'", S.rd_Gamma_Eff(4), 63.0},
        {"rd_Phi(4)", S.rd_Phi(4), 38.0},
        {"rd_k_Bot(2)", S.rd_k_Bot(2), 0.0},
    };
}

// Code 7 reads only the unit weight from each line. Code 17 reads four values, including SPT N,
// residual strength and strain.
std::vector<Stored> fn_Liquefied_Sand_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '55.0'", S.rd_Gamma_Eff(1), 55.0},
        {"rd_Gamma_Eff(2), line '56.0'", S.rd_Gamma_Eff(2), 56.0},
        {"rd_Phi(1): liquefied sand reads the unit weight only", S.rd_Phi(1), 0.0},
        {"rd_Gamma_Eff(3), line '57.0 12.0 0.0 0.0'", S.rd_Gamma_Eff(3), 57.0},
        {"rd_SPT_N(3)", S.rd_SPT_N(3), 12.0},
        {"rd_Residual_Strength(3)", S.rd_Residual_Strength(3), 0.0},
        {"rd_Eps50(3)", S.rd_Eps50(3), 0.0},
        {"rd_Gamma_Eff(4), line '58.0 14.0 150.0 0.02'", S.rd_Gamma_Eff(4), 58.0},
        {"rd_SPT_N(4)", S.rd_SPT_N(4), 14.0},
        {"rd_Residual_Strength(4)", S.rd_Residual_Strength(4), 150.0},
        {"rd_Eps50(4)", S.rd_Eps50(4), 0.02},
    };
}

// The rock strength is kept in the rd_Cu column and the initial modulus in the per-layer k
// columns. RQD and k_rm are per point.
std::vector<Stored> fn_Weak_Rock_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '140.0 1000.0 50000.0 60.0 0.0005'", S.rd_Gamma_Eff(1), 140.0},
        {"rd_Cu(1): compressive strength of the rock", S.rd_Cu(1), 1000.0},
        {"rd_k_Top(1): initial rock modulus", S.rd_k_Top(1), 50000.0},
        {"rd_RQD(1)", S.rd_RQD(1), 60.0},
        {"rd_k_rm(1)", S.rd_k_rm(1), 0.0005},
        {"rd_Gamma_Eff(2), line '141.0 1200.0 70000.0 75.0 0.00005'", S.rd_Gamma_Eff(2), 141.0},
        {"rd_Cu(2)", S.rd_Cu(2), 1200.0},
        {"rd_k_Bot(1)", S.rd_k_Bot(1), 70000.0},
        {"rd_RQD(2)", S.rd_RQD(2), 75.0},
        {"rd_k_rm(2)", S.rd_k_rm(2), 0.00005},
        {"rd_qu_Rock(1): weak rock strength is not the massive-rock column", S.rd_qu_Rock(1), 0.0},
    };
}

std::vector<Stored> fn_Vuggy_Limestone_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '150.0 4000.0'", S.rd_Gamma_Eff(1), 150.0},
        {"rd_Cu(1)", S.rd_Cu(1), 4000.0},
        {"rd_Gamma_Eff(2), line '151.0 5000.0'", S.rd_Gamma_Eff(2), 151.0},
        {"rd_Cu(2)", S.rd_Cu(2), 5000.0},
    };
}

// The bottom line gives rock type 9 and GSI 40, which are replaced by the top's 5 and 60, so a
// layer keeps a single rock type. rd_HB_mi is then filled from that type for both points.
std::vector<Stored> fn_Massive_Rock_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '155.0 8000.0 5 0.25 60.0 2000000.0 0.0'", S.rd_Gamma_Eff(1), 155.0},
        {"rd_qu_Rock(1)", S.rd_qu_Rock(1), 8000.0},
        {"i_Rock_Type(1)", static_cast<double>(S.i_Rock_Type(1)), 5},
        {"rd_Poisson(1)", S.rd_Poisson(1), 0.25},
        {"rd_GSI(1)", S.rd_GSI(1), 60.0},
        {"rd_Ei(1)", S.rd_Ei(1), 2000000.0},
        {"rd_Em(1)", S.rd_Em(1), 0.0},
        {"rd_Gamma_Eff(2), line '156.0 9000.0 9 0.3 40.0 2500000.0 900000.0'", S.rd_Gamma_Eff(2), 156.0},
        {"rd_qu_Rock(2)", S.rd_qu_Rock(2), 9000.0},
        {"i_Rock_Type(2): replaced by the top's 5", static_cast<double>(S.i_Rock_Type(2)), 5},
        {"rd_Poisson(2)", S.rd_Poisson(2), 0.3},
        {"rd_GSI(2): replaced by the top's 60", S.rd_GSI(2), 60.0},
        {"rd_Ei(2)", S.rd_Ei(2), 2500000.0},
        {"rd_Em(2)", S.rd_Em(2), 900000.0},
        {"rd_HB_mi(1): mi of rock type 5 (conglomerates)", S.rd_HB_mi(1), 21.0},
        {"rd_HB_mi(2): the top's mi", S.rd_HB_mi(2), 21.0},
    };
}

// The field test type is stored with all of the line's values. Type 1 layers give SPT N, type 3
// layers give cone, dilatometer and pressuremeter values, and unused values stay as read.
std::vector<Stored> fn_Piedmont_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '118.0 1 12.0 0.0 0.0 0.0'", S.rd_Gamma_Eff(1), 118.0},
        {"i_Field_Test_Type(1)", static_cast<double>(S.i_Field_Test_Type(1)), 1},
        {"rd_SPT_N(1)", S.rd_SPT_N(1), 12.0},
        {"rd_qc(1)", S.rd_qc(1), 0.0},
        {"rd_Gamma_Eff(2), line '119.0 1 18.0 0.0 0.0 0.0'", S.rd_Gamma_Eff(2), 119.0},
        {"i_Field_Test_Type(2)", static_cast<double>(S.i_Field_Test_Type(2)), 1},
        {"rd_SPT_N(2)", S.rd_SPT_N(2), 18.0},
        {"rd_Gamma_Eff(3), line '120.0 3 0.0 150.0 2500.0 1800.0'", S.rd_Gamma_Eff(3), 120.0},
        {"i_Field_Test_Type(3)", static_cast<double>(S.i_Field_Test_Type(3)), 3},
        {"rd_SPT_N(3)", S.rd_SPT_N(3), 0.0},
        {"rd_qc(3)", S.rd_qc(3), 150.0},
        {"rd_E_Dilatometer(3)", S.rd_E_Dilatometer(3), 2500.0},
        {"rd_E_Pressuremeter(3)", S.rd_E_Pressuremeter(3), 1800.0},
        {"rd_Gamma_Eff(4), line '121.0 3 0.0 160.0 3000.0 2000.0'", S.rd_Gamma_Eff(4), 121.0},
        {"i_Field_Test_Type(4)", static_cast<double>(S.i_Field_Test_Type(4)), 3},
        {"rd_qc(4)", S.rd_qc(4), 160.0},
        {"rd_E_Dilatometer(4)", S.rd_E_Dilatometer(4), 3000.0},
        {"rd_E_Pressuremeter(4)", S.rd_E_Pressuremeter(4), 2000.0},
    };
}

std::vector<Stored> fn_Cemented_Silt_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '105.0 400.0 30.0 0.005 200.0'", S.rd_Gamma_Eff(1), 105.0},
        {"rd_Cu(1)", S.rd_Cu(1), 400.0},
        {"rd_Phi(1)", S.rd_Phi(1), 30.0},
        {"rd_Eps50(1)", S.rd_Eps50(1), 0.005},
        {"rd_k_Top(1)", S.rd_k_Top(1), 200.0},
        {"rd_Gamma_Eff(2), line '106.0 450.0 31.0 0.004 250.0'", S.rd_Gamma_Eff(2), 106.0},
        {"rd_Cu(2)", S.rd_Cu(2), 450.0},
        {"rd_Phi(2)", S.rd_Phi(2), 31.0},
        {"rd_Eps50(2)", S.rd_Eps50(2), 0.004},
        {"rd_k_Bot(1)", S.rd_k_Bot(1), 250.0},
    };
}

std::vector<Stored> fn_Loess_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '95.0 300.0'", S.rd_Gamma_Eff(1), 95.0},
        {"rd_qc(1)", S.rd_qc(1), 300.0},
        {"rd_Gamma_Eff(2), line '96.0 420.0'", S.rd_Gamma_Eff(2), 96.0},
        {"rd_qc(2)", S.rd_qc(2), 420.0},
    };
}

// The elastic subgrade modulus is a per-point column, unlike the k of clays and sands, so the
// layer columns stay 0.
std::vector<Stored> fn_Elastic_Subgrade_Fields() {
    return {
        {"rd_Gamma_Eff(1), line '100.0 250.0'", S.rd_Gamma_Eff(1), 100.0},
        {"rd_k_Elastic(1)", S.rd_k_Elastic(1), 250.0},
        {"rd_Gamma_Eff(2), line '101.0 400.0'", S.rd_Gamma_Eff(2), 101.0},
        {"rd_k_Elastic(2)", S.rd_k_Elastic(2), 400.0},
        {"rd_k_Top(1): the elastic modulus is a point column", S.rd_k_Top(1), 0.0},
        {"rd_k_Bot(1)", S.rd_k_Bot(1), 0.0},
    };
}

// Index 0 of rd_User_PY_p holds the depth of a curve: the layer top (0) for curve 1 and the bottom
// (10) for curve 2. Indices 1 to the count hold the points.
std::vector<Stored> fn_User_PY_Fields() {
    return {
        {"rd_User_PY_p(1, 0): depth of the top curve = layer top", S.rd_User_PY_p(1, 0), 0.0},
        {"rd_Gamma_Eff(1), line '110.0 3'", S.rd_Gamma_Eff(1), 110.0},
        {"Num_User_PY_Points(1)", static_cast<double>(S.Num_User_PY_Points(1)), 3},
        {"rd_User_PY_y(1, 1), line '0.0 0.0'", S.rd_User_PY_y(1, 1), 0.0},
        {"rd_User_PY_p(1, 1)", S.rd_User_PY_p(1, 1), 0.0},
        {"rd_User_PY_y(1, 2), line '0.1 100.0'", S.rd_User_PY_y(1, 2), 0.1},
        {"rd_User_PY_p(1, 2)", S.rd_User_PY_p(1, 2), 100.0},
        {"rd_User_PY_y(1, 3), line '1.0 400.0'", S.rd_User_PY_y(1, 3), 1.0},
        {"rd_User_PY_p(1, 3)", S.rd_User_PY_p(1, 3), 400.0},
        {"rd_User_PY_p(2, 0): depth of the bottom curve = layer bottom", S.rd_User_PY_p(2, 0), 10.0},
        {"rd_Gamma_Eff(2), line '112.0 2'", S.rd_Gamma_Eff(2), 112.0},
        {"Num_User_PY_Points(2)", static_cast<double>(S.Num_User_PY_Points(2)), 2},
        {"rd_User_PY_y(2, 1), line '0.0 0.0'", S.rd_User_PY_y(2, 1), 0.0},
        {"rd_User_PY_p(2, 1)", S.rd_User_PY_p(2, 1), 0.0},
        {"rd_User_PY_y(2, 2), line '0.5 300.0'", S.rd_User_PY_y(2, 2), 0.5},
        {"rd_User_PY_p(2, 2)", S.rd_User_PY_p(2, 2), 300.0},
        {"rd_User_PY_y(2, 3): beyond the count, untouched", S.rd_User_PY_y(2, 3), 0.0},
    };
}

// The table is built once, on first use. Each entry pairs a fixture with its layer codes, tops,
// bottoms and field checks.
const std::vector<Fixture_Case>& fn_Fixture_Cases() {
    static const std::vector<Fixture_Case> Cases = {
        {"soft_clays.txt", {1, 15}, {0.0, 10.0}, {10.0, 25.0}, fn_Soft_Clay_Fields},
        {"stiff_clays.txt", {2, 3, 4}, {0.0, 5.0, 15.0}, {5.0, 15.0, 30.0}, fn_Stiff_Clay_Fields},
        {"sands.txt", {5, 6}, {-2.0, 12.0}, {12.0, 40.0}, fn_Sand_Fields},
        {"liquefied_sands.txt", {7, 17}, {0.0, 8.0}, {8.0, 18.0}, fn_Liquefied_Sand_Fields},
        {"weak_rock.txt", {8}, {0.0}, {20.0}, fn_Weak_Rock_Fields},
        {"vuggy_limestone.txt", {9}, {3.0}, {30.0}, fn_Vuggy_Limestone_Fields},
        {"massive_rock.txt", {16}, {0.0}, {25.0}, fn_Massive_Rock_Fields},
        {"piedmont.txt", {10, 10}, {0.0, 10.0}, {10.0, 20.0}, fn_Piedmont_Fields},
        {"cemented_silt.txt", {11}, {0.0}, {15.0}, fn_Cemented_Silt_Fields},
        {"loess.txt", {12}, {0.0}, {12.0}, fn_Loess_Fields},
        {"elastic_subgrade.txt", {13}, {0.0}, {30.0}, fn_Elastic_Subgrade_Fields},
        {"user_py.txt", {14}, {0.0}, {10.0}, fn_User_PY_Fields},
    };
    return Cases;
}

// The reader stores values as read in both unit systems (the conversion of US
// customary input comes after the echo), so each fixture gives the same
// values with IUNITS 1 and 2.
TEST_F(SoilLayerReader, EachSoilModelFillsTheColumnsOfItsPropertyLines) {
    // Every fixture is read twice, once per unit system, and both readings must store the same
    // numbers.
    for (const int i_Units : {i_USCS, i_SI}) {
        for (const Fixture_Case& C : fn_Fixture_Cases()) {
            SCOPED_TRACE(std::string(C.c_File) + (i_Units == i_SI ? ", SI" : ", US customary"));
            Read_Section(fn_Fixture(C.c_File), i_Units);
            ASSERT_EQ(S.IERR, 0);
            EXPECT_EQ(fn_Next_Line(), "END");
            Expect_Layers(C.i_Codes, C.X_Tops, C.X_Bots);
            Expect_Stored(C.fn_Fields());
        }
    }
    // 28 characters is "Reading soil layering data" (26) plus CRLF. The report must be empty
    // because no fixture raises an error.
    EXPECT_EQ(fn_Message().substr(0, 28), "Reading soil layering data\r\n");
    EXPECT_EQ(fn_Report(), "");
}

// Each layer takes three lines: the layer line (code, top, bottom) and the property lines for its
// top and its bottom.
TEST_F(SoilLayerReader, TwoLayersTakeSixLinesAfterTheCount) {
    // Soft clay 0 to 10 ft over sand 10 to 30 ft.
    Read_Section("SOIL LAYERS\n2\n1 0 10\n100 500 0.01\n100 600 0.01\n5 10 30\n60 30 0\n60 32 0\nEND\n");
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(fn_Next_Line(), "END");
    Expect_Layers({1, 5}, {0.0, 10.0}, {10.0, 30.0});
}

// Frozen soil has no p-y criterion: it reads no property line, still adds
// its two soil points, and its nodes keep their starting moduli.
TEST_F(SoilLayerReader, FrozenSoilReadsNoPropertyLine) {
    // Code 18 has a layer line only, so "END" follows it directly.
    Read_Section("SOIL LAYERS\n2\n1 0 10\n100 500 0.01\n100 600 0.01\n18 10 30\nEND\n");
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(fn_Next_Line(), "END");
    Expect_Layers({1, 18}, {0.0, 10.0}, {10.0, 30.0});
}

// Every case has a bottom below the pile head at 0, or exactly at it when top and bottom are both
// 0. That rules out input error 61, whose cases are in the test below.
TEST_F(SoilLayerReader, FirstLayerMayStartAboveThePileHeadWhenItEndsBelowIt) {
    struct Case {
        std::string_view c_Layer_Line;
        double X_Top;
        double X_Bot;
        std::string_view c_Why;
    };
    const Case Cases[] = {
        {"1 -5 3", -5.0, 3.0, "top above the pile head, bottom below it"},
        {"1 0 0", 0.0, 0.0, "top and bottom at the pile head"},
        {"1 0 10", 0.0, 10.0, "ground surface at the pile head"},
        {"1 2 10", 2.0, 10.0, "ground surface below the pile head"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        // Each case rewrites the input and clears the state through Read_Section.
        Read_Section("SOIL LAYERS\n1\n" + std::string(C.c_Layer_Line) + "\n100 500 0.01\n100 600 0.01\nEND\n");
        ASSERT_EQ(S.IERR, 0);
        Expect_Layers({1}, {C.X_Top}, {C.X_Bot});
    }
}

// The count, the code, the top and the bottom sit on separate lines. The reader keeps reading
// lines until a record has all its values.
TEST_F(SoilLayerReader, ValuesMayBeSpreadOverLinesAndComeWithRepeatCounts) {
    // The count and the layer line continue onto further lines when values
    // are missing on a line; 2*120 gives the unit weight and the cohesion.
    Read_Section("SOIL LAYERS\n1\n1\n0\n12\n2*120 0.01\n100\n700\n0.02\nEND\n");
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(fn_Next_Line(), "END");
    Expect_Layers({1}, {0.0}, {12.0});
    Expect_Stored({
        {"rd_Gamma_Eff(1)", S.rd_Gamma_Eff(1), 120.0},
        {"rd_Cu(1)", S.rd_Cu(1), 120.0},
        {"rd_Eps50(1)", S.rd_Eps50(1), 0.01},
        {"rd_Gamma_Eff(2)", S.rd_Gamma_Eff(2), 100.0},
        {"rd_Cu(2)", S.rd_Cu(2), 700.0},
        {"rd_Eps50(2)", S.rd_Eps50(2), 0.02},
    });
}

// The empty fields between commas are null values for the bottom's rock type and GSI. They are not
// errors, because the top's 43 and 55 replace them.
TEST_F(SoilLayerReader, MassiveRockBottomMayLeaveRockTypeAndGsiEmpty) {
    // The bottom's rock type and GSI are replaced by the top's, so null
    // values there are not missing values.
    Read_Section("SOIL LAYERS\n1\n16 0 20\n150 8000 43 0.25 55 2e6 0\n151,8500,,0.3,,2.2e6,0\nEND\n");
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(fn_Next_Line(), "END");
    Expect_Stored({
        {"i_Rock_Type(2)", static_cast<double>(S.i_Rock_Type(2)), 43},
        {"rd_GSI(2)", S.rd_GSI(2), 55.0},
        {"rd_Poisson(2)", S.rd_Poisson(2), 0.3},
        {"rd_Ei(2)", S.rd_Ei(2), 2.2e6},
    });
}

// Layer c spans c−1 to c with code 13; its top k is c and its bottom k is c+1000. Layer 40
// therefore gives points 79 and 80 with k 40 and 1040, filling the 80 soil points.
TEST_F(SoilLayerReader, FortyLayersFillTheTablesToTheirCapacity) {
    std::string c_Text = "SOIL LAYERS\n40\n";
    for (int c = 1; c <= 40; ++c) {
        c_Text += "13 " + std::to_string(c - 1) + " " + std::to_string(c) + "\n100 " + std::to_string(c) +
                  "\n100 " + std::to_string(c + 1000) + "\n";
    }
    Read_Section(c_Text + "END\n");
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(fn_Next_Line(), "END");
    EXPECT_EQ(S.i_Number_of_Layers, 40);
    EXPECT_EQ(S.Num_Soil_Points, 80);
    EXPECT_EQ(S.X_Soil_Point_bph(80), 40.0);
    EXPECT_EQ(S.rd_k_Elastic(79), 40.0);
    EXPECT_EQ(S.rd_k_Elastic(80), 1040.0);
}

TEST_F(SoilLayerReader, UserCurvesOfFortyNinePointsAreAccepted) {
    std::string c_Text = "SOIL LAYERS\n1\n14 0 10\n100 49\n";
    // Point j is (j−1, 10(j−1)), so point 49 is y 48.0 and p 480.0.
    for (int j = 1; j <= 49; ++j) c_Text += std::to_string(j - 1) + " " + std::to_string(10 * (j - 1)) + "\n";
    c_Text += "100 2\n0 0\n1 50\nEND\n";
    Read_Section(c_Text);
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(fn_Next_Line(), "END");
    EXPECT_EQ(S.Num_User_PY_Points(1), 49);
    EXPECT_EQ(S.rd_User_PY_y(1, 49), 48.0);
    EXPECT_EQ(S.rd_User_PY_p(1, 49), 480.0);
    // The bottom curve's own count of 2 is still read after the 49-point curve.
    EXPECT_EQ(static_cast<double>(S.Num_User_PY_Points(2)), 2);
}

// The curve's y values are −0.1, 0.2, 1: they increase and point 2 is not zero, so the curve is
// accepted.
TEST_F(SoilLayerReader, UserCurveMayStartBelowZeroDeflection) {
    // Point 1 at a negative deflection is extrapolated by the model; only a
    // zero deflection at point 2 would divide by zero.
    Read_Section("SOIL LAYERS\n1\n14 0 10\n100 3\n-0.1 -10\n0.2 50\n1 100\n100 2\n0 0\n1 50\nEND\n");
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(S.rd_User_PY_y(1, 1), -0.1);
}

// The second section's counts and ground surface replace the first's, but the reader does not
// clear point columns beyond its own count.
TEST_F(SoilLayerReader, SecondSectionSetsTheProfileAnew) {
    // Three clay layers, then a section of one sand layer: the counts and the
    // ground surface are those of the second section; points beyond its count
    // keep what the first section left.
    Read_Section(
        "SOIL LAYERS\n3\n1 0 5\n100 500 0.01\n100 500 0.01\n1 5 10\n100 600 0.01\n100 600 0.01\n"
        "1 10 20\n100 700 0.01\n100 800 0.01\nSOIL LAYERS\n1\n5 1 30\n60 30 0\n60 32 0\nEND\n");
    ASSERT_EQ(S.IERR, 0);
    Read_Next_Section();
    ASSERT_EQ(S.IERR, 0);
    EXPECT_EQ(fn_Next_Line(), "END");
    Expect_Layers({5}, {1.0}, {30.0});
    // Point 6 is the bottom of the first section's layer 3, left untouched by the one-layer second
    // section.
    EXPECT_EQ(S.rd_Cu(6), 800.0);
    EXPECT_EQ(S.rd_Cu(1), 500.0);  // sand reads no cohesion
    EXPECT_EQ(S.rd_Phi(1), 30.0);
}

// ---------------------------------------------------------------------------
// Every numbered input error of the section: the title, the stop code, a line
// of the explanation with the values it states, and the counts not set.

struct Error_Case {
    std::string_view c_Why;
    // The count line and what follows, with no END; the test adds "SOIL LAYERS" before it and
    // "END" after it.
    std::string c_Section;  // the lines after "SOIL LAYERS"
    int i_Units;
    // 100 plus the error number in the title.
    int i_Stop_Code;
    std::string_view c_Title;
    std::string_view c_Detail;  // one line of the block, in full
};

const std::vector<Error_Case>& fn_Error_Cases() {
    static const std::vector<Error_Case> Cases = {
        {"no layers", "0\n", i_USCS, 106, "**** Input Data Error No. 6 ****",
         "          is 0. A soil profile has at least 1 and at most 40 layers."},
        {"a negative number of layers", "-3\n", i_USCS, 106, "**** Input Data Error No. 6 ****",
         "          is -3. A soil profile has at least 1 and at most 40 layers."},
        {"41 layers exceed the 80 soil points", "41\n1 0 1\n1 1 1\n1 1 1\n", i_USCS, 106,
         "**** Input Data Error No. 6 ****",
         "Problem:  The number of soil layers given on line 2 of the input data file"},
        {"model code 0", "1\n0 0 10\n100 1\n100 1\n", i_USCS, 107, "**** Input Data Error No. 7 ****",
         "          the soil model code 0, which names no soil model."},
        {"model code 21", "1\n21 0 10\n100 1\n100 1\n", i_USCS, 107, "**** Input Data Error No. 7 ****",
         "          the soil model code 21, which names no soil model."},
        {"model code -1 in layer 2", "2\n1 0 5\n100 500 0\n100 500 0\n-1 5 10\n", i_USCS, 107,
         "**** Input Data Error No. 7 ****",
         "Problem:  The line of soil layer 2 (line 6 of the input data file) gives"},
        {"code 19 is undefined", "1\n19 0 10\n", i_USCS, 124, "**** Input Data Error No. 24 ****",
         "          the soil model code 19, \"Undefined\", for which no p-y curves can be"},
        {"code 20 is undefined", "1\n20 0 10\n", i_SI, 124, "**** Input Data Error No. 24 ****",
         "          the soil model code 20, \"Undefined\", for which no p-y curves can be"},
        {"user curve of 0 points", "1\n14 0 10\n100 3\n0 0\n1 10\n2 20\n100 0\n", i_USCS, 126,
         "**** Input Data Error No. 26 ****", "          has 0 points (line 8 of the input data file)."},
        {"user curve of 1 point", "1\n14 0 10\n100 1\n0 0\n", i_USCS, 126, "**** Input Data Error No. 26 ****",
         "Problem:  The user-input p-y curve of soil layer 1 at the depth   0.0000E+00 ft"},
        {"user curve of -2 points", "1\n14 0 10\n100 -2\n", i_USCS, 126, "**** Input Data Error No. 26 ****",
         "          has -2 points (line 4 of the input data file)."},
        {"user curve of 50 points, SI", "1\n14 1.5 10\n20 50\n", i_SI, 126, "**** Input Data Error No. 26 ****",
         "Problem:  The user-input p-y curve of soil layer 1 at the depth   1.5000E+00 m"},
        {"user curve of 50 points: the capacity", "1\n14 1.5 10\n20 50\n", i_USCS, 126,
         "**** Input Data Error No. 26 ****", "          A user-input p-y curve has at least 2 and at most 49 points."},
        {"user curve with equal deflections", "1\n14 0 10\n100 3\n0 0\n0.5 10\n0.5 20\n", i_USCS, 147,
         "**** Input Data Error No. 47 ****",
         "          the deflection of point 3,   5.0000E-01 in, is not greater than the"},
        {"user curve with decreasing deflections, SI", "1\n14 0 10\n100 2\n0.01 0\n0.005 20\n", i_SI, 147,
         "**** Input Data Error No. 47 ****",
         "          deflection of point 1,   1.0000E-02 m (line 6 of the input data file)."},
        {"bottom user curve not increasing", "1\n14 0 10\n100 2\n0 0\n1 10\n100 2\n1 0\n1 10\n", i_USCS, 147,
         "**** Input Data Error No. 47 ****",
         "Problem:  In the user-input p-y curve of soil layer 1 at the depth   1.0000E+01 ft,"},
        {"user curve with zero deflection at point 2", "1\n14 0 10\n100 3\n-0.1 -5\n0 0\n1 10\n", i_USCS, 147,
         "**** Input Data Error No. 47 ****",
         "          the deflection of point 2 is zero (line 6 of the input data file)."},
        {"user p-y layer without thickness", "1\n14 5 5\n", i_USCS, 152, "**** Input Data Error No. 52 ****",
         "          user-input p-y curves at its top,   5.0000E+00 ft, and at its bottom,   5.0000E+00 ft."},
        {"user p-y layer upside down, SI", "1\n14 5 4\n", i_SI, 152, "**** Input Data Error No. 52 ****",
         "          user-input p-y curves at its top,   5.0000E+00 m, and at its bottom,   4.0000E+00 m."},
        {"clay 0-20 ft over sand 10-70 ft", "2\n1 0 20\n50 400 0.02\n50 1200 0.01\n5 10 70\n60 30 0\n60 35 0\n", i_USCS,
         154, "**** Input Data Error No. 54 ****",
         "Problem:  Soil layer 2 (line 6 of the input data file) begins at   1.0000E+01 ft, above"},
        {"third layer reaching into the second, SI",
         "3\n1 0 5\n8 20 0.02\n8 30 0.01\n5 5 10\n9 30 0\n9 32 0\n5 8 12\n9 32 0\n9 34 0\n", i_SI, 154,
         "**** Input Data Error No. 54 ****",
         "          the bottom of soil layer 2,   1.0000E+01 m: the two layers overlap, and no soil"},
        {"second layer wholly above the first", "2\n1 10 20\n50 400 0.02\n50 1200 0.01\n1 0 5\n", i_USCS, 154,
         "**** Input Data Error No. 54 ****",
         "Solution: Give soil layer 1 a bottom at or above the top of soil layer 2, so that"},
        {"number of layers null", ",\n", i_USCS, 151, "**** Input Data Error No. 51 ****",
         "Problem:  The number of soil layers is not given on line 2 of the input"},
        {"number of layers cut by a slash", "/\n", i_USCS, 151, "**** Input Data Error No. 51 ****",
         "Problem:  The number of soil layers is not given on line 2 of the input"},
        {"layer bottom cut by a slash", "1\n1 0 /\n", i_USCS, 151, "**** Input Data Error No. 51 ****",
         "Problem:  Value 3 of the line of soil layer 1 is not given (the line"},
        {"layer code null", "1\n,0,10\n", i_USCS, 151, "**** Input Data Error No. 51 ****",
         "Problem:  Value 1 of the line of soil layer 1 is not given (the line"},
        {"clay strength null", "1\n1 0 10\n100,,0.01\n", i_USCS, 151, "**** Input Data Error No. 51 ****",
         "Problem:  Value 2 of the soil properties of soil layer 1 at the depth"},
        {"sand k missing at the bottom, SI", "1\n5 0 10\n18 30 0\n18 32 /\n", i_SI, 151,
         "**** Input Data Error No. 51 ****", "            1.0000E+01 m is not given (the line ends on line 5 of the input data"},
        {"massive rock top rock type null", "1\n16 0 20\n150,8000,,0.25,55,2e6,0\n", i_USCS, 151,
         "**** Input Data Error No. 51 ****",
         "Problem:  Value 3 of the soil properties of soil layer 1 at the depth"},
        {"massive rock bottom Em null", "1\n16 0 20\n150 8000 5 0.25 55 2e6 0\n150 8000 5 0.25 55 2e6,,\n", i_USCS,
         151, "**** Input Data Error No. 51 ****",
         "Problem:  Value 7 of the soil properties of soil layer 1 at the depth"},
        {"user curve count null", "1\n14 0 10\n100,,\n", i_USCS, 151, "**** Input Data Error No. 51 ****",
         "Problem:  Value 2 of the head line of the user-input p-y curve of soil"},
        {"user point p null", "1\n14 0 10\n100 2\n0 0\n1 /\n", i_USCS, 151, "**** Input Data Error No. 51 ****",
         "Problem:  Value 2 of point 2 of the user-input p-y curve of soil layer 1"},
    };
    return Cases;
}

TEST_F(SoilLayerReader, EveryInputErrorHasItsTitleAndStopCode) {
    // Each case tears down and sets up again because fn_Report and fn_Message close the files, and
    // each case needs fresh, empty ones.
    for (const Error_Case& C : fn_Error_Cases()) {
        SCOPED_TRACE(C.c_Why);
        TearDown();
        SetUp();
        Read_Section("SOIL LAYERS\n" + C.c_Section + "END\n", C.i_Units);
        EXPECT_EQ(S.IERR, C.i_Stop_Code);
        // After any input error, the layer and point counts stay 0.
        EXPECT_EQ(S.i_Number_of_Layers, 0);
        EXPECT_EQ(S.Num_Soil_Points, 0);
        EXPECT_EQ(S.Num_Unit_Weight_Points, 0);
        const std::string c_Report = fn_Report();
        const std::string c_Message = fn_Message();
        // The title must stand on its own line, followed by a blank line and then "Problem:  ", in
        // both files.
        const std::string c_Title = "\r\n" + std::string(C.c_Title) + "\r\n\r\nProblem:  ";
        EXPECT_TRUE(fn_Contains(c_Report, c_Title)) << c_Report;
        EXPECT_TRUE(fn_Contains(c_Message, c_Title)) << c_Message;
        EXPECT_TRUE(fn_Contains(c_Report, "\r\n" + std::string(C.c_Detail) + "\r\n")) << c_Report;
        EXPECT_TRUE(fn_Contains(c_Report, "Solution: ")) << c_Report;
        // The stop code minus 100 is the error number, which fn_Input_Error_Code turns into the
        // code in the ending line; for 61 that code is INP00061.
        const std::string c_Code = fn_Input_Error_Code(C.i_Stop_Code - 100);
        EXPECT_TRUE(fn_Contains(c_Report, "Ketra ended prematurely due to input error number " + c_Code + "\r\n"))
            << c_Report;
    }
}

// The first layer wholly above the pile head, with the block exactly as the
// users of the program know it, to the report and then the message file.
TEST_F(SoilLayerReader, TopLayerAbovePileHeadStopsWithInputError61) {
    // The block is matched byte for byte, including the blanks before the CRLF of several lines.
    const std::string c_Block =
        "\r\n"
        "**** INPUT ERROR NO. 61 ****\r\n"
        "\r\n"
        "There is an error in the definition of the depth range for the top soil layer.\r\n"
        "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. \r\n"
        "          This may cause the algorithm  for layering correction to p-y curves to \r\n"
        "          generate incorrect p-y curves for layers below the top layer.\r\n"
        "Solution: The top soil layer must extend from the ground surface to below the pile head. \r\n"
        "          Soil layer 1 must be defined so that the vertical effective stress at the pile \r\n"
        "          head is correctly generated with the correct vertical thickness for the top layer. \r\n"
        "          One way to correct the input data is to combine the upper soil layers into a single \r\n"
        "          layer with an effective unit weight that results in the correct effective stress \r\n"
        "          at the pile head and to extend the upper layer to just below the top of the pile.\r\n"
        "\r\n";
    struct Case {
        std::string_view c_Layer_Line;
        int i_Units;
        std::string_view c_Why;
    };
    const Case Cases[] = {
        {"1 -5 0", i_USCS, "top above the pile head, bottom at it"},
        {"1 -5 -1", i_USCS, "the whole layer above the pile head"},
        {"5 -2 -1", i_SI, "any model, either unit system"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        TearDown();
        SetUp();
        Read_Section("SOIL LAYERS\n1\n" + std::string(C.c_Layer_Line) + "\n100 500 0.01\n100 600 0.01\nEND\n",
                     C.i_Units);
        EXPECT_EQ(S.IERR, 161);
        EXPECT_EQ(S.i_Number_of_Layers, 0);
        EXPECT_EQ(S.Num_Soil_Points, 0);
        // The ground surface stays at its cleared 0 because the layer is refused.
        EXPECT_EQ(S.X_Ground_Surface_bph, 0.0);
        // The report holds the block, two more line ends and the ending line. The message file
        // holds the progress line and then the block.
        EXPECT_EQ(fn_Report(), c_Block + "\r\n\r\nKetra ended prematurely due to input error number INP00061\r\n");
        EXPECT_EQ(fn_Message(), "Reading soil layering data\r\n" + c_Block);
    }
}

// These rows only check the stop code and the layer count, so no files are read back.
// Read_Section's own clearing is enough between rows.
TEST_F(SoilLayerReader, ValueReaderErrorsStopTheReader) {
    struct Case {
        std::string c_Section;
        int i_Stop_Code;
        std::string_view c_Why;
    };
    // Status 190 is a value that cannot be read as the number or integer required. Status 191 is a
    // file that ends inside a record, here with no END and no final newline.
    const std::vector<Case> Cases = {
        {"2\n1 0 ten\n", 190, "a depth that is not a number"},
        {"1\n1.5 0 10\n", 190, "a model code that is not an integer"},
        {"1\n10 0 10\n100 1.0 5 0 0 0\n", 190, "a field test type that is not an integer"},
        {"1\n1 0 10\n100 500", 191, "the file ends inside a property line"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.c_Why);
        Read_Section("SOIL LAYERS\n" + C.c_Section);
        EXPECT_EQ(S.IERR, C.i_Stop_Code);
        EXPECT_EQ(S.i_Number_of_Layers, 0);
    }
}

// Every message of the reader carries a title with its own number.
TEST(SoilReaderMessages, TitlesCarryTheirOwnNumbers) {
    // The stop code minus 100 must appear in the entry's title. Error 61 uses the upper-case title
    // form. The SI text is checked only when an entry has one.
    for (const Message_Entry& E : fn_Soil_Reader_Messages()) {
        const int N = E.key.i_Stop_Code - 100;
        SCOPED_TRACE(N);
        const std::string c_Title = N == 61 ? "**** INPUT ERROR NO. 61 ****"
                                            : "**** Input Data Error No. " + std::to_string(N) + " ****";
        EXPECT_TRUE(fn_Contains(std::string(E.c_US), c_Title));
        if (!E.c_SI.empty()) { EXPECT_TRUE(fn_Contains(std::string(E.c_SI), c_Title)); }
        // No other entry may share both the stop code and the variant of this one.
        for (const Message_Entry& F : fn_Soil_Reader_Messages()) {
            if (&F != &E) {
                EXPECT_FALSE(F.key.i_Stop_Code == E.key.i_Stop_Code && F.key.i_Variant == E.key.i_Variant);
            }
        }
    }
}

}  // namespace

namespace {

// Through a whole run: the keyword loop hands the section to the reader, and
// an input error of the reader ends the run with its stop code.
// Overlapping layers (tests/fixtures/input/overlapping_layers.inp: clay 0 to
// 20 ft, sand 10 to 70 ft) are refused when read; they used to reach the
// strength lookups and end with the internal error 999 after 51 lines of a
// depth message.
TEST(SoilLayerReaderRun, OverlappingLayersEndTheRunWhenRead) {
    // A whole run in its own folder: the overlapping-layers fixture is copied in under the
    // standard input name, and the run must return stop code 154.
    ketra_test::Run_Folder D("soil_overlap");
    D.Write_Standard_Names();
    std::filesystem::copy_file(KETRA_FIXTURE_DIR "/input/overlapping_layers.inp",
                               D.Path() / std::string(ketra_test::Run_Folder::Input));
    EXPECT_EQ(D.Run(), 154);
    // The block and the ending line must appear in both the report and the message file, and no
    // depth message from later stages may appear.
    for (std::string_view c_File : {ketra_test::Run_Folder::Report, ketra_test::Run_Folder::Messages}) {
        const std::string c_Text = D.Read(c_File);
        EXPECT_TRUE(fn_Contains(c_Text, "\r\n**** Input Data Error No. 54 ****\r\n\r\n"
                                        "Problem:  Soil layer 2 (line 18 of the input data file) begins at   "
                                        "1.0000E+01 ft, above\r\n"
                                        "          the bottom of soil layer 1,   2.0000E+01 ft: the two layers "
                                        "overlap, and no soil\r\n"))
            << c_Text;
        EXPECT_TRUE(fn_Contains(c_Text, "The analysis ended due to input error No. 54.\r\n"));
        EXPECT_FALSE(fn_Contains(c_Text, "An incorrect depth was input"));
    }
}

TEST(SoilLayerReaderRun, InputError61EndsTheRun) {
    ketra_test::Run_Folder D("soil61");
    D.Write_Standard_Names();
    // The section gives a first layer from −5 to 0, whose bottom is at the pile head, so the run
    // must end with stop code 161.
    D.Write(ketra_test::Run_Folder::Input,
            "ZIRUVU8\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n"
            "100.0\nConvergenceTolerance\n1.0E-5\nEND OPTIONS\n"
            "SOIL LAYERS\n1\n1 -5 0\n100 500 0.01\n100 600 0.01\nEND\n");
    EXPECT_EQ(D.Run(), 161);
    const std::string c_Report = D.Read(ketra_test::Run_Folder::Report);
    EXPECT_TRUE(fn_Contains(c_Report, "\r\n**** INPUT ERROR NO. 61 ****\r\n")) << c_Report;
    const std::string c_Messages = D.Read(ketra_test::Run_Folder::Messages);
    // In the message file the block follows the reader's progress line directly.
    EXPECT_TRUE(fn_Contains(c_Messages, "Reading soil layering data\r\n\r\n**** INPUT ERROR NO. 61 ****\r\n"))
        << c_Messages;
}

}  // namespace
