/*
 * Sets up folders for complete runs of the pipe-pile example and checks outputs against a
 * reference run. Write_Example_Run copies the example input and writes the name lists that place
 * each output under its prefix, and Write_Old_Outputs can fill those paths with earlier contents
 * first. fn_Reference_Outputs runs the example once in a folder of its own and keeps each output
 * without its clock lines; fn_Whole_Output compares a file with that kept text.
 */
#include "support/example_run.h"

namespace fs = std::filesystem;

namespace ketra_test {

namespace {
const fs::path& fn_Example_Folder() {
    static const fs::path p = fs::path(KETRA_EXAMPLES_DIR) / "pipe_in_soft_clay";
    return p;
}
}  // namespace

void Write_Example_Run(const Run_Folder& D, const std::string& c_Outputs_In, const std::string& c_Reports_In) {
    D.Write("pile.inp", fn_Read_File(fn_Example_Folder() / "pipe_in_soft_clay.inp"));
    // NAMES.DAT lists the input, then the report, plot and message file, each of these three under
    // the outputs prefix.
    D.Write("NAMES.DAT", "pile.inp\n" + c_Outputs_In + "pile.out\n" + c_Outputs_In + "pile.plt\n" + c_Outputs_In +
                             "pile.msg\n");
    D.Write("M_vs_EI_report_names.txt", c_Reports_In + "mc_1.txt\n");
}

void Write_Old_Outputs(const Run_Folder& D, const std::string& c_Outputs_In, const std::string& c_Reports_In) {
    for (const std::string_view c : Example_Output_Names) {
        // Names starting mc_ are reports of the list and go under the report prefix.
        const std::string c_In = c.starts_with("mc_") ? c_Reports_In : c_Outputs_In;
        D.Write(c_In + std::string(c), "earlier " + std::string(c) + "\r\n");
    }
}

const std::map<std::string, std::string>& fn_Reference_Outputs() {
    static const std::map<std::string, std::string> m = [] {
        Run_Folder D("replacement_reference");
        Write_Example_Run(D);
        std::map<std::string, std::string> Outputs;
        EXPECT_EQ(D.Run(), 0);
        for (const std::string_view c : Example_Output_Names) {
            Outputs[std::string(c)] = fn_Without_Clock_Lines(D.Read(c));
        }
        return Outputs;
    }();
    return m;
}

::testing::AssertionResult fn_Whole_Output(const fs::path& p, std::string_view c_Output) {
    const std::string c = fn_Without_Clock_Lines(fn_Read_File(p));
    if (!c.empty() && c == fn_Reference_Outputs().at(std::string(c_Output))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p << " does not hold the whole " << c_Output << " (" << c.size()
                                         << " bytes against " << fn_Reference_Outputs().at(std::string(c_Output)).size()
                                         << ")";
}

}  // namespace ketra_test
