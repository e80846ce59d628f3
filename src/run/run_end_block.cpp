// The end of every run but a refused one: the closing lines, the summary of
// warnings, the run times, the closing of the four files and the status.
#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/platform.h"
#include "base/run_files.h"
#include "base/run_lock.h"
#include "base/warning_log.h"
#include "run/run_road.h"

#include <string>

namespace {
constexpr int i_Several_Warnings_Status = -300;

void Write_Error_End_Lines() {
    std::string c_Line;
    if (S.IERR >= 100 && S.IERR <= 199) {
        c_Line = "The analysis ended due to input error No. " + fn_Format_Integer(S.IERR - 100, 0) + ".";
    } else if (S.IERR >= 200 && S.IERR <= 299) {
        c_Line = "The analysis ended due to runtime error No. " + fn_Format_Integer(S.IERR - 200, 0) + ".";
    } else {
        return;
    }
    for (Text_Out* F : {&Files.Message, &Files.Report}) {
        F->End_Line();
        F->Line(c_Line);
        F->End_Line();
    }
}

// Seconds in F15.3, left-adjusted and trimmed, always with a decimal point.
std::string fn_Seconds_Text(double rd_Seconds) { return fn_Format_Buffered(rd_Seconds, 15, 3); }

void Write_Run_Time_Lines() {
    const double rd_MC_Seconds = S.rd_MC_End_Time > 0.0 ? S.rd_MC_End_Time - S.rd_Run_Start_Time : 0.0;
    Files.Message.Line("Runtime for moment-curvature computations = " + fn_Seconds_Text(rd_MC_Seconds) +
                       " seconds");
    Files.Message.End_Line();
    const double rd_Total = fn_Wall_Clock_Seconds() - S.rd_Run_Start_Time;
    Files.Message.Line("Runtime for entire analysis by Ketra      = " + fn_Seconds_Text(rd_Total) + " seconds");
}
}  // namespace

int Run_End_Block() {
    // What is buffered is written now: a file that failed on the way becomes
    // the run's error before any closing line is written.
    fn_Run_Files_Written(true);
    Write_Error_End_Lines();

    // The announcement, the summary and the status all follow the counts, so
    // that they always agree.
    const int i_Distinct_Warnings = fn_Num_Distinct_Warnings();
    if (i_Distinct_Warnings > 0) {
        Files.Message.Empty_Lines(2);
        Files.Message.Line("This analysis ended with one or more warning messages. ");
        Files.Message.End_Line();
        Files.Message.Line("See the output report file for more details about these messages.");
        Files.Message.Empty_Lines(2);
        Write_Warning_Summary();
    }

    if (S.IERR == 0) {
        // The report is finished first: the runtime message file says that
        // the analysis ended normally only once the report holds it in full.
        Files.Report.End_Line();
        Files.Report.Line("This analysis ended normally ");
        Files.Report.End_Line();
        if (fn_Run_Files_Written(true)) {
            Files.Message.End_Line();
            Files.Message.Line("This analysis ended normally ");
            Files.Message.End_Line();
        } else {
            Write_Error_End_Lines();
        }
    }
    Write_Run_Time_Lines();

    Files.Input.Close();
    bool b_Closed = true;
    for (Text_Out* F : {&Files.Report, &Files.Plot, &Files.Message}) {
        if (F->Is_Open() && !F->Close()) b_Closed = false;
    }
    // A file whose last lines or closing failed: the run cannot report
    // success (its block goes to the standard error stream).
    if (!b_Closed) fn_Run_Files_Written(false);
    Forget_Run_File_Identities();
    Release_Run_Lock(Files.fd_Run_Lock);  // a run of the folder that waits may start

    if (S.IERR > 0) return S.IERR;
    if (i_Distinct_Warnings == 1) {
        const Analysis_State& C = S;
        for (int k = 1; k <= C.i_Warning_Count.Used() && k < Max_Warning_Number; ++k) {
            if (C.i_Warning_Count(k) != 0) return -k;
        }
    }
    if (i_Distinct_Warnings > 1) return i_Several_Warnings_Status;
    return 0;
}
