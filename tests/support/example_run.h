// Whole runs of the example of a steel pipe pile in soft clay in a folder of
// the standard names, and the check that an output holds the whole output of
// such a run.
#pragma once

#include "support/run_folder.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace ketra_test {

// The four outputs of the example, by the names of a standard folder: the
// report, the plot, the runtime message file and the report of the list
// (the example's one section is analysed at one axial thrust).
constexpr std::array<std::string_view, 4> Example_Output_Names = {"pile.out", "pile.plt", "pile.msg", "mc_1.txt"};

// Writes a folder for a whole run of the example, its outputs named with the
// prefix (a folder of a file system of the test's) and the list's reports
// with theirs.
void Write_Example_Run(const Run_Folder& D, const std::string& c_Outputs_In = "", const std::string& c_Reports_In = "");
// Writes an earlier content into each output of the example ("earlier
// pile.out" and so on).
void Write_Old_Outputs(const Run_Folder& D, const std::string& c_Outputs_In = "", const std::string& c_Reports_In = "");
// The outputs of a run of the example that replaced nothing, without the
// lines of its date and run times.
const std::map<std::string, std::string>& fn_Reference_Outputs();
// True when the file holds the whole output of the example (clock lines
// aside).
::testing::AssertionResult fn_Whole_Output(const std::filesystem::path& p, std::string_view c_Output);

}  // namespace ketra_test
