// The command-line driver run as the host runs it, in a process of its own
// started by the shell: its exit code and what it wrote to its standard
// output and error streams, together.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace ketra_test {

struct Driver_Result {
    int i_Exit;  // -1 when the driver did not exit by itself (a signal ended it)
    std::string c_Output;
};

// Starts the driver with the arguments; c_Before is put before the command
// as the shell reads it (assignments of the environment, "ulimit -f 64;").
// Several drivers started one after another run at once.
std::FILE* fn_Start_Driver(const std::string& c_Arguments, const std::string& c_Before = "");
// Waits for a driver started by fn_Start_Driver.
Driver_Result fn_Finish_Driver(std::FILE* p);
inline Driver_Result fn_Run_Driver(const std::string& c_Arguments, const std::string& c_Before = "") {
    return fn_Finish_Driver(fn_Start_Driver(c_Arguments, c_Before));
}

// Runs a command line of the shell in which "{ketra}" stands for the
// driver, its standard error stream joined to its output: the driver run
// under another command ("flock NAMES.DAT {ketra} .") or with more after it.
Driver_Result fn_Run_Shell(const std::string& c_Command);

// The assignments that preload the library of refused calls, with the
// refusals it makes (its KETRA_REFUSE, such as "renameat=2,ftruncate=1").
// A build with AddressSanitizer is told to let the library come first.
std::string fn_Refusing_Environment(std::string_view c_Refusals);

}  // namespace ketra_test
