// The stop code of a run: its code text and the line that the logger adds to
// the output report file.
#include "base/run_errors.h"

#include "base/analysis_state.h"
#include "base/run_files.h"

#include <string>
#include <string_view>

namespace {

constexpr int Error_Code_Length = 8;   // "INP" or "RUN" and five digits
constexpr int Error_Number_Digits = 5;

// The family prefix and N in five digits with leading zeros. A number that
// does not fit five digits fills the field with asterisks, as every fixed
// number field of the reports does.
std::string fn_Error_Code(std::string_view c_Family, int N) {
    std::string c_Code(c_Family);
    if (N < 0 || N > 99999) {
        c_Code.append(Error_Number_Digits, '*');
        return c_Code;
    }
    const std::string c_Digits = std::to_string(N);
    c_Code.append(Error_Number_Digits - c_Digits.size(), '0');
    c_Code.append(c_Digits);
    return c_Code;
}

// The code text as the line prints it: exactly eight characters.
std::string fn_Code_Field(std::string_view c_Error_Code) {
    std::string c_Field(c_Error_Code.substr(0, Error_Code_Length));
    c_Field.resize(Error_Code_Length, ' ');
    return c_Field;
}

// The one place that sets the stop code of a run.
void Set_Stop_Code(int i_Error_Number) { S.IERR = i_Error_Number; }

}  // namespace

std::string fn_Input_Error_Code(int N) { return fn_Error_Code("INP", N); }
std::string fn_Runtime_Error_Code(int N) { return fn_Error_Code("RUN", N); }

void Log_Run_Error(std::string_view c_Error_Code, int i_Error_Number) {
    if (i_Error_Number >= 1 && i_Error_Number <= 199) {
        Files.Report.Empty_Lines(2);
        Files.Report.Line("Ketra ended prematurely due to input error number " +
                          fn_Code_Field(c_Error_Code));
    } else if (i_Error_Number >= 201 && i_Error_Number <= 299) {
        Files.Report.Empty_Lines(2);
        Files.Report.Line("Ketra ended prematurely due to runtime error number " +
                          fn_Code_Field(c_Error_Code));
    }

    // An empty input data file stops the run before anything is read; its
    // message block follows the stop line.
    if (i_Error_Number == 125) {
        Files.Report.Empty_Lines(1);
        Files.Report.Line("**** Input Data Error No. 25 ****");
        Files.Report.Empty_Lines(1);
        Files.Report.Line("Length of input file is 0 bytes. No analysis can be performed.");
    }

    Set_Stop_Code(i_Error_Number);
}

void Log_Run_Error_Without_Stop_Line(int i_Error_Number) { Set_Stop_Code(i_Error_Number); }

void Log_Input_Error(int N) { Log_Run_Error(fn_Input_Error_Code(N), 100 + N); }
void Log_Runtime_Error(int N) { Log_Run_Error(fn_Runtime_Error_Code(N), 200 + N); }
