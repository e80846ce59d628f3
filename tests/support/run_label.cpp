// Captured runs of the test suite are named after the test that made them.
#include "support/run_folder.h"

#include <gtest/gtest.h>

namespace ketra_test {
namespace {

std::string fn_Current_Test_Name() {
    const auto* T = ::testing::UnitTest::GetInstance()->current_test_info();
    if (T == nullptr) return "run";
    return std::string(T->test_suite_name()) + "." + T->name();
}

const bool b_Registered = (fn_Run_Label = fn_Current_Test_Name, true);

}  // namespace
}  // namespace ketra_test
