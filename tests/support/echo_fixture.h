// A cleared state of one unit system with the output report file and the
// runtime message file open in a temporary folder, for the tests of the
// report writers; and the comparison of written lines with expected ones.
#pragma once

#include "base/analysis_state.h"
#include "base/run_files.h"
#include "input/unit_labels.h"
#include "support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ketra_test {

class Report_Writer_Test : public ::testing::Test {
protected:
    Run_Folder D{"report_writer"};

    void TearDown() override {
        Files.Input.Close();
        Files.Report.Close();
        Files.Message.Close();
    }
    // A cleared state of the given unit system with the report and the
    // runtime message file open.
    void Start(int i_Units, char c_Decimal = '.') {
        Files.Input.Close();
        Files.Report.Close();
        Files.Message.Close();
        Clear_Analysis_State();
        S.IUNITS = i_Units;
        Set_Unit_Labels(i_Units);
        ASSERT_TRUE(Files.Report.Open((D.Path() / "r.out").string(), c_Decimal));
        ASSERT_TRUE(Files.Message.Open((D.Path() / "r.msg").string(), c_Decimal));
    }
    std::vector<std::string> Report_Lines() {
        Files.Report.Close();
        Files.Message.Close();
        return D.Lines("r.out");
    }
    std::vector<std::string> Message_Lines() {
        Files.Report.Close();
        Files.Message.Close();
        return D.Lines("r.msg");
    }
};

// Line by line, with the line number in the trace of a difference.
inline void Expect_Lines(const std::vector<std::string>& c_Got, const std::vector<std::string>& c_Expected) {
    EXPECT_EQ(c_Got.size(), c_Expected.size());
    for (std::size_t i = 0; i < std::min(c_Got.size(), c_Expected.size()); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(c_Got[i], c_Expected[i]);
    }
}

}  // namespace ketra_test
