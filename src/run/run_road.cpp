// The road of one run: start-up, run files, input, echo and unit
// conversion, then the section pre-pass and/or the load cases with the
// studies that follow them. Every phase that can fail is followed by a test
// of IERR; a failure goes straight to the end block.
#include "run/run_road.h"

#include "analysis/case_results.h"
#include "analysis/lrfd_checks.h"
#include "analysis/lrfd_loads.h"
#include "analysis/node_model.h"
#include "analysis/pile_buckling.h"
#include "base/analysis_state.h"
#include "base/messages/input_reader_messages.h"
#include "base/messages/message_table.h"
#include "base/messages/run_messages.h"
#include "base/number_format.h"
#include "base/platform.h"
#include "base/plot_record.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/run_lock.h"
#include "input/input_defaults.h"
#include "input/input_reader.h"
#include "input/soil_layer_reader.h"
#include "input/study_controls.h"
#include "input/unit_conversion.h"
#include "input/unit_labels.h"
#include "report/input_echo.h"
#include "report/layering_correction_report.h"
#include "report/lrfd_node_loads_report.h"
#include "report/pile_buckling_report.h"
#include "report/pile_head_summary.h"
#include "run/load_case_road.h"
#include "run/section_road.h"
#include "run/study_roads.h"
#include "soil/layering_correction.h"

#include <string>

namespace {
constexpr double rd_Equivalent_Depth_Not_Computed = -12345.0;

// The first item of the input data file: the first word of the first line
// that is not blank, ended by a blank, a comma or the end of the line (a word
// in quotes may hold blanks). Keeps its first 7 characters.
void Read_Input_Tag() {
    std::string c_Line;
    while (true) {
        const Read_Status i_Status = Files.Input.Read_Line(c_Line);
        if (i_Status == Read_Status::End_Of_File) return;  // no item: the tag stays as it was
        if (i_Status == Read_Status::Error) {
            S.c_Input_Tag = "3";
            return;
        }
        const std::size_t i_First = c_Line.find_first_not_of(" \t");
        if (i_First == std::string::npos) continue;
        std::string_view v = std::string_view(c_Line).substr(i_First);
        std::string_view c_Word;
        if (v.front() == '\'' || v.front() == '"') {
            const std::size_t i_Close = v.find(v.front(), 1);
            c_Word = v.substr(1, i_Close == std::string_view::npos ? std::string_view::npos : i_Close - 1);
        } else {
            c_Word = v.substr(0, v.find_first_of(" \t,"));
        }
        S.c_Input_Tag = c_Word;
        return;
    }
}

void Write_Plot_Line_1() {
    Write_Plot_Fields(fn_Plot_I5(S.i_Analysis_Type) + fn_Plot_I5(S.IUNITS) +
                      fn_Plot_I5(S.b_ComputeKmatrix ? 1 : 0));
}

void Write_Plot_Line_2() { Write_Plot_Record(fn_Plot_I5(S.Num_Sections), "Line 2 : Total number of sections"); }

bool fn_Has_User_Curve_Section() {
    for (int s = 1; s <= S.Num_Sections && s <= Max_Sections; ++s) {
        if (S.Section(s).i_Section_Type == i_Type_User_Curves) return true;
    }
    return false;
}

void Write_Zero_Plot_Line_16() {
    Write_Plot_Record(fn_Plot_I5(0) + fn_Plot_I5(0) + fn_Plot_I5(0),
                      "Line 16: Number pushover steps computed, pushover BC type");
}

void Write_Zero_Plot_Line_18() {
    Write_Plot_Record(fn_Plot_I5(0) + fn_Plot_ES15_7(0.0) + fn_Plot_ES15_7(0.0),
                      "Line 18: Number of buckling points computed, Vtop, Mtop");
}

// The summary and the studies after the load cases. Errors raised here
// surface in the end block.
void Post_Case_Analyses() {
    Compute_Pile_Head_Maxima();
    if (S.b_UseLRFD) Compute_LRFD_Checks();
    Write_Pile_Head_Summary();
    Files.Message.Line("Completed analysis of all pile loading cases");
    if (S.b_ComputeKmatrix) {
        Files.Message.Line("Computing pile-head stiffness matrix components.");
        Files.Message.End_Line();
        Run_Pile_Head_Stiffness();
        if (S.IERR > 0) return;
    }
    if (S.b_ComputePushover) {
        Run_Pushover();
        if (S.IERR > 0) return;
    } else {
        Write_Zero_Plot_Line_16();
    }
    if (S.b_ComputePileBuckling) {
        Compute_Pile_Buckling(Write_LRFD_Node_Loads);
        if (S.IERR > 0) return;
        Write_Pile_Buckling_Report();
    } else {
        Write_Zero_Plot_Line_18();
    }
}

// Load cases with the studies that follow them, after the optional
// moment-curvature pre-pass of a run with nonlinear sections.
void Lateral_Analysis() {
    Make_Soil_Layers_Contiguous();
    Write_Plot_Line_2();
    Build_Pile_Mesh();
    S.rd_Run_Pile_Length = S.rd_Pile_Length;
    if (S.i_Analysis_Type == i_EI_And_Lateral) {
        Assign_Nodes_To_Sections();
        if (S.IERR > 0) return;
        Section_Prepass(false);
        if (S.IERR > 0) return;
        S.rd_MC_End_Time = fn_Wall_Clock_Seconds();
    } else {
        S.rd_MC_End_Time = 0.0;
    }
    // The cases run without printing p-y curves; load case 1 prints the
    // curves at the chosen depths once it has converged.
    S.i_PrintPYCurves_Saved = S.i_PrintPYCurves;
    S.i_PrintPYCurves = 0;
    S.Num_Cases_To_Run = S.b_UseLRFD ? S.Num_LRFD_Combinations : S.Num_Load_Cases;
    if (S.b_UseLRFD) Set_LRFD_Load_Cases();
    if (fn_Compute_Layering_Correction()) Write_Layering_Correction_Table();
    if (S.IERR > 0) return;
    S.i_Load_Case = 1;
    if (S.Num_Cases_To_Run >= 1) {
        Run_Load_Cases();
        // A last case that only dropped out (deflection and moment given,
        // no convergence) still lets the summary and the studies run.
        if (S.IERR > 0 && !S.b_Last_Case_Dropped) return;
    }
    Post_Case_Analyses();
}
}  // namespace

void Run_Start_Up(int i_Decimal_Mode, double rd_Start_Time) {
    Files.Input.Close();
    Files.Report.Close();
    Files.Plot.Close();
    Files.Message.Close();
    Files.Message.Echo_To_Stderr_When_Closed(true);
    for (Text_Out* F : {&Files.Report, &Files.Plot, &Files.Message}) F->Clear_Failure();
    Files.b_Failure_Reported = false;
    Forget_Run_File_Identities();
    Release_Run_Lock(Files.fd_Run_Lock);

    Clear_Analysis_State();
    S.rd_Run_Start_Time = rd_Start_Time;
    S.c_Decimal_Mode = i_Decimal_Mode == 2 ? "COMMA" : "POINT";
    S.c_Version_Text = c_Ketra_Version;
    S.c_Work_Dir = fn_Working_Folder();
    S.b_PrintAll = true;
    S.X_Eq_bgs(1) = 0.0;
    S.X_Eq_bgs.Fill(2, Max_Layers, rd_Equivalent_Depth_Not_Computed);
}

void Input_Phase() {
    Read_Input_Tag();
    if (S.c_Input_Tag.View() == c_Input_Tag_Expected) {
        Read_Input_Data();
        if (S.IERR > 0) return;
        Check_Study_Controls();
        if (S.IERR > 0) return;
    }
    Files.Message.Line("Reading of input data completed");
    Files.Message.End_Line();

    if (S.IUNITS == i_USCS) S.b_SI_Units = false;
    if (S.IUNITS == i_SI) S.b_SI_Units = true;
    Set_Unit_Labels(S.IUNITS);
    Files.Report.Rewind();
    Write_Plot_Line_1();
    Make_Soil_Layers_Contiguous();
    Apply_Input_Defaults();
}

int Run_Analysis(int i_Decimal_Mode, double rd_Start_Time) {
    // A phase ends the run on an error, and on an output file that could not
    // be written: a run never goes on to report success with a cut file.
    auto fn_Stop = [] { return !fn_Run_Files_Written(true) || S.IERR > 0; };
    Run_Start_Up(i_Decimal_Mode, rd_Start_Time);
    Run_File_Setup();
    if (fn_Stop()) return Run_End_Block();
    Input_Phase();
    if (fn_Stop()) return Run_End_Block();

    Write_Input_Echo();
    if (fn_Stop()) return Run_End_Block();
    if (S.IUNITS == i_USCS) {
        Convert_US_Input_Units();
    } else {
        Convert_SI_Input_Units();
    }
    if (fn_Stop()) return Run_End_Block();

    if (S.i_Analysis_Type == i_EI_Only) {
        // An LRFD run computes its sections at the factored axial thrusts of
        // its combinations; its echo shows no loading, so the factored loads
        // are prepared here.
        if (S.b_UseLRFD) Prepare_LRFD_Factored_Loads();
        // Sections of user curves bring their own thrusts; every other
        // section needs at least one thrust to compute anything.
        if (S.Num_Thrust_Levels == 0 && !fn_Has_User_Curve_Section()) {
            Raise_Run_Error(Message_Route::Both, S.b_UseLRFD ? Input_Message::No_LRFD_Thrust_For_EI_Only
                                                             : Input_Message::No_Thrust_For_EI_Only);
            return Run_End_Block();
        }
        Write_Plot_Line_2();
        Section_Prepass(true);
        if (S.IERR == 0) S.rd_MC_End_Time = fn_Wall_Clock_Seconds();
    } else {
        Lateral_Analysis();
    }
    return Run_End_Block();
}

int Stop_After_Defect(const char* c_What) {
    // The defect is reported in whatever files are open; the end block then
    // closes them. A second defect while doing so leaves the files as they are.
    try {
        Raise_Run_Error(Message_Route::Both, Run_Message::Internal_Defect, {c_What});
        return Run_End_Block();
    } catch (...) {
        return Run_Message::Internal_Defect.i_Stop_Code;
    }
}
