// The second build of the current reader reads every input data file of the
// fixtures and examples to the same problem state, byte for byte, with the
// same report and runtime messages and the same status.
#include "base/analysis_state.h"
#include "input/input_reader.h"
#include "input/options_reader.h"
#include "input/section_subreaders.h"
#include "input/section_reader.h"
#include "input/soil_layer_reader.h"
#include "input_legacy/second_input_reader.h"

#include "support/reader_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using ketra_test::fn_File_Text;
using ketra_test::fn_Read_Input_With;
using ketra_test::Read_Outcome;

namespace {

std::vector<std::filesystem::path> fn_Input_Files() {
    std::vector<std::filesystem::path> v;
    // Input files are gathered from both roots, skipping a root that does not exist. They are
    // sorted so that cases run, and are traced, in a fixed order.
    for (const char* c_Root : {KETRA_FIXTURE_DIR, KETRA_EXAMPLES_DIR}) {
        if (!std::filesystem::exists(c_Root)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(c_Root)) {
            if (e.is_regular_file() && e.path().extension() == ".inp") v.push_back(e.path());
        }
    }
    std::sort(v.begin(), v.end());
    return v;
}

// The file without its tag line, which the harness writes itself.
std::string fn_Body(const std::filesystem::path& p) {
    const std::string c = fn_File_Text(p.string());
    // The harness writes the tag line itself, so the body is the text after the first newline. A
    // file with no newline gives an empty body.
    const std::size_t i = c.find('\n');
    return i == std::string::npos ? std::string() : c.substr(i + 1);
}

struct Read_State {
    Read_Outcome R;
    std::vector<unsigned char> State;
};

Read_State fn_Read(const std::string& c_Body, void (*fn_Reader)()) {
    // The state is copied as raw bytes right after the read, before the next read overwrites it.
    // This lets two reads be compared byte for byte.
    Read_State X{fn_Read_Input_With(c_Body, fn_Reader), std::vector<unsigned char>(sizeof S)};
    std::memcpy(X.State.data(), static_cast<const void*>(&S), sizeof S);
    return X;
}

void Expect_Same_Read(const std::string& c_Body, void (*fn_Current)(), void (*fn_Copy)()) {
    // The same body goes through both readers in turn. Status, report, runtime messages and state
    // bytes must all agree.
    const Read_State A = fn_Read(c_Body, fn_Current);
    const Read_State B = fn_Read(c_Body, fn_Copy);
    EXPECT_EQ(A.R.i_Status, B.R.i_Status);
    EXPECT_EQ(A.R.c_Report, B.R.c_Report);
    EXPECT_EQ(A.R.c_Messages, B.R.c_Messages);
    EXPECT_TRUE(A.State == B.State);
}

TEST(Second_Input_Reader, EveryInputFileGivesTheSameState) {
    const auto files = fn_Input_Files();
    // At least five files are required, so missing fixture or example folders cannot let the loop
    // pass with nothing read.
    ASSERT_GE(files.size(), 5u);
    for (const auto& p : files) {
        SCOPED_TRACE(p.string());
        Expect_Same_Read(fn_Body(p), Read_Input_Data, Read_Input_Data_Copy);
    }
}

void Read_Concrete_Of_Section_1() {
    // Both concrete readers get section 1 set the same way before reading. Their states can then
    // differ only by what they read.
    S.i_Section = 1;
    Read_Concrete_Data();
}

void Read_Concrete_Copy_Of_Section_1() {
    S.i_Section = 1;
    Read_Concrete_Data_Copy();
}

TEST(Second_Input_Reader, SectionReadersGiveTheSameState) {
    struct Case {
        std::string c_Body;
        void (*fn_Current)();
        void (*fn_Copy)();
        std::string_view c_Why;
    };
    // Each pair of readers gets an accepted body and a refused one. The states and reports left by
    // failures are compared as well as those left by success.
    const Case cases[] = {
        {"Units SI\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n"
         "ConvergenceTolerance\n1.0E-5\nEND OPTIONS\n",
         Read_Options, Read_Options_Copy, "options"},
        {"Units SI\nIterationsLimit\n10\n", Read_Options, Read_Options_Copy, "options refused"},
        {"1\n1\n4\n20.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n", Read_Sections, Read_Sections_Copy, "sections"},
        {"1\n1\n1\n10.0\n0.0\n36.0\n4000.0\n0.75\nUse tensile strength\n", Read_Sections, Read_Sections_Copy,
         "sections refused"},
        {"2\n1 0.0 5.0\n0.02 10.0 0.01\n0.03 12.0 0.01\n5 5.0 10.0\n0.04 30.0 90.0\n0.04 32.0 90.0\n",
         Read_Soil_Layers, Read_Soil_Layers_Copy, "soil layers"},
        {"4000.0\n0.75\nOverride concrete tensile strength\n400.0\nInput stress-strain curve for concrete\n2\n"
         "1 0.0 0.0\n2 0.002 4000.0\n",
         Read_Concrete_Of_Section_1, Read_Concrete_Copy_Of_Section_1, "concrete"},
        {"0.0\n", Read_Concrete_Of_Section_1, Read_Concrete_Copy_Of_Section_1, "concrete refused"},
        {"1\n17 0.0 5.0\n", Read_Soil_Layers, Read_Soil_Layers_Copy, "soil layers refused"},
    };
    for (const Case& C : cases) {
        SCOPED_TRACE(C.c_Why);
        Expect_Same_Read(C.c_Body, C.fn_Current, C.fn_Copy);
    }
}

}  // namespace
