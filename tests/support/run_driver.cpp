/*
 * Runs the driver, at the path KETRA_CLI_PATH fixed at build time, through popen with its error
 * stream merged into its output, and collects that output and its exit code.
 */
#include "support/run_driver.h"

#include <array>
#include <sys/wait.h>

namespace ketra_test {

std::FILE* fn_Start_Driver(const std::string& c_Arguments, const std::string& c_Before) {
    const std::string c_Command = c_Before + " " + KETRA_CLI_PATH + " " + c_Arguments + " 2>&1";
    return ::popen(c_Command.c_str(), "r");
}

Driver_Result fn_Finish_Driver(std::FILE* p) {
    Driver_Result R{-1, {}};
    // A failed popen gives exit -1 and no output.
    if (p == nullptr) return R;
    std::array<char, 512> c_Buffer{};
    while (std::fgets(c_Buffer.data(), static_cast<int>(c_Buffer.size()), p) != nullptr) R.c_Output += c_Buffer.data();
    const int i_Wait = ::pclose(p);
    R.i_Exit = WIFEXITED(i_Wait) ? WEXITSTATUS(i_Wait) : -1;
    return R;
}

Driver_Result fn_Run_Shell(const std::string& c_Command) {
    std::string c_Line = c_Command;
    for (std::size_t i; (i = c_Line.find("{ketra}")) != std::string::npos;) c_Line.replace(i, 7, KETRA_CLI_PATH);
    // The braces make 2>&1 cover the whole line: "flock NAMES.DAT {ketra} ." runs as "{ flock
    // NAMES.DAT <driver> . ; } 2>&1".
    return fn_Finish_Driver(::popen(("{ " + c_Line + " ; } 2>&1").c_str(), "r"));
}

std::string fn_Refusing_Environment(std::string_view c_Refusals) {
    return "ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" LD_PRELOAD=" + std::string(KETRA_REFUSE_CALLS_PATH) +
           " KETRA_REFUSE=" + std::string(c_Refusals);
}

}  // namespace ketra_test
