// A section work record ready for the neutral-axis and moment routines: a
// cleared state, US customary section units, 100 slices, no rotation, and
// the output report file open on a temporary file; with two hand-made
// sections (a steel pipe, and the slices of a section of given depth).
#pragma once

#include "base/analysis_state.h"
#include "base/run_files.h"
#include "section/section_geometry.h"
#include "section/section_slicing.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <unistd.h>

namespace ketra_test {

class Section_Work_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Analysis_State();
        static std::atomic<int> i_Count{0};
        c_Report_Path_ = std::filesystem::temp_directory_path() /
                         ("ketra_section_work_" + std::to_string(::getpid()) + "_" + std::to_string(i_Count++) + ".out");
        ASSERT_TRUE(Files.Report.Open(c_Report_Path_.string(), '.'));
        S.IUNITS = i_USCS;
        S.i_Sect_Units = i_Sect_USCS;
        S.i_Section = 1;
        S.Num_Slices = 100;
        S.rd_Num_Slices = 100.0;
        S.i_curve = 1;
        S.i_Thrust_Level = 1;
        Set_Rotation_Matrix(0.0);
    }
    void TearDown() override {
        Files.Report.Close();
        std::filesystem::remove(c_Report_Path_);
    }
    std::string fn_Report() {
        Files.Report.Close();
        std::ifstream f(c_Report_Path_, std::ios::binary);
        std::string c_Text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        std::erase(c_Text, '\r');  // lines end in CR LF; compare with '\n' only
        return c_Text;
    }

    static void Set_Slices(double rd_Y_Top, double D) {
        S.rd_Depth = D;
        S.rd_Slice_Thickness = D / 100.0;
        for (int i = 0; i <= 100; ++i) S.SliceY(i) = rd_Y_Top - i * S.rd_Slice_Thickness;
    }
    // Steel pipe D = 24 in, wall 0.5 in, E = 29000 ksi, Fy = 36 ksi.
    static void Set_Pipe() {
        S.i_Shape_Code = i_Shape_Steel_Pipe;
        S.i_Conc_Model = i_Conc_None;
        S.i_Reinf_Code = i_Reinf_None;
        Set_Slices(12.0, 24.0);
        S.rd_Casing_Wall_Work = 0.5;
        S.rd_Casing_E_Work = 29000.0;
        S.rd_Casing_Fy_Work = 36.0;
        Compute_Section_Slice_Areas();
        Compute_Slice_Depths();
    }

    std::filesystem::path c_Report_Path_;
};

}  // namespace ketra_test
