// Analysis_State: every table and scalar that the engine's routines share.
// One process-wide instance, S. KGO returns it to its cleared state at the
// start of every call (all numbers 0, all switches false, all texts empty,
// then the start-up constants), so that a run depends only on its input
// files and arguments. Nothing here is allocated per run.
#pragma once

#include "base/fixed_tables.h"
#include "base/state_analysis.h"
#include "base/state_capacities.h"
#include "base/state_loads.h"
#include "base/state_lrfd_checks.h"
#include "base/state_options.h"
#include "base/state_py.h"
#include "base/state_results.h"
#include "base/state_section_work.h"
#include "base/state_sections.h"
#include "base/state_soil.h"

#include <type_traits>

// ---------------------------------------------------------------------------
// Analysis_Codes: unit systems and analysis types.
constexpr int i_USCS = 1;           // US customary units: inches and pounds inside
constexpr int i_SI = 2;             // SI units: metres and kilonewtons inside
constexpr int i_EI_Only = 2;        // bending stiffness of the sections only
constexpr int i_EI_And_Lateral = 3; // sections first, then load cases with nonlinear EI

constexpr int i_Interface_Version = 8006;       // the only interface version KGO accepts
constexpr int i_Refused_Version_Status = 99;    // KGO's answer to any other version
constexpr std::string_view c_Ketra_Version = "2015-08.006";
constexpr std::string_view c_Input_Tag_Expected = "ZIRUVU8";

// The J factor of the soft-clay and cemented-silt p-y models and of the
// layering correction.
constexpr double rd_J_Default = 0.5;

// ---------------------------------------------------------------------------
// The groups of problem data live in their own headers; Analysis_State joins
// them with the run's own state below, so every field is reached as S.name.
struct Analysis_State : Options_State, Section_State, Soil_State, Load_State, Pile_Analysis_State,
                        Section_Work_State, PY_State, Case_Results_State, LRFD_Check_State {
    // Run_Error_State: the stop code of the run. 0 without error, 100 + N for
    // Input Data Error No. N, 200 + N for Runtime Error No. N, 999 for the
    // internal error of the strength lookups. Set only through the loggers of
    // base/run_errors.h (Log_Run_Error and its kin); read after every call
    // that can fail. Cleared per run.
    int IERR;

    // Warning_Log: written by Record_Warning and Write_Warning_Summary.
    // Counts are cleared with the state at the start of a run and kept over
    // all its load cases and studies; the count table keeps the highest
    // warning number recorded, so that the counts are read only up to it.
    int Num_Warnings;                                      // count of the warning last recorded; after the summary, distinct warnings
    Extent_Table<int, Max_Warning_Number> i_Warning_Count; // times warning k was recorded (<= 10000)
    Table<int, Max_Warning_Count> i_Warning_List;          // entry c: code whose own count last reached c
    // Warning tape: while it runs, Record_Warning also keeps every code it
    // counts, in order, so that a computation that would be repeated
    // unchanged can record its warnings again without being repeated.
    // Started and stopped by the warning log's tape routines; cleared per run.
    bool b_Warning_Tape_On;                                // the tape is running
    bool b_Warning_Tape_Full;                              // a code came with every entry taken (not kept)
    int Num_Taped_Warnings;                                // codes kept since the tape started
    Table<int, Max_Taped_Warnings> i_Taped_Warning;        // entry t: the t-th code kept

    // Run_Files: names and modes of the run, set by KGO before the input is read.
    Text<Path_Length> c_Input_File_Name;                   // line 1 of NAMES.DAT
    Text<Path_Length> c_Report_File_Name;                  // line 2 of NAMES.DAT
    Text<Path_Length> c_Plot_File_Name;                    // line 3 of NAMES.DAT
    Text<Path_Length> c_Run_Message_File_Name;             // line 4 of NAMES.DAT
    Text<Path_Length> c_Work_Dir;                          // working folder of the process
    Text<11> c_Version_Text;                               // version printed in the report header
    Text<5> c_Decimal_Mode;                                // "COMMA" or "POINT"
    Table<Text<Path_Length>, Max_MvsEI_Report_Names> c_MvsEI_Report_Name;  // moment-curvature report files
    int Num_MvsEI_Report_Names;                            // names read from M_vs_EI_report_names.txt
    Text<7> c_Input_Tag;                                   // first item of the input data file
    Table<Text<Path_Length>, Title_Lines> c_Problem_Title; // the five title lines

    // Run times, seconds of the wall clock since 1970-01-01 UTC.
    double rd_Run_Start_Time;                              // read first thing in the call
    double rd_MC_End_Time;                                 // end of the section pre-pass, 0 without one

    // Unit_Labels: short unit texts of the unit system, set by Set_Unit_Labels.
    Text<2> c_Unit_Depth;                                  // "ft" / "m "
    Text<2> c_Unit_Dim;                                    // "in" / "mm"
    Text<3> c_Unit_Length;                                 // "in " / "m  "
    Text<3> c_Unit_Force;                                  // "lbs" / "kN "
    Text<4> c_Unit_Stress;                                 // "psi " / "kPa "
    Text<4> c_Unit_Pressure;                               // "psf " / "kPa "
    Text<5> c_Unit_Line_Load;                              // "lb/in" / "kN/m "
    Text<5> c_Unit_Moment;                                 // "in-lb" / "kN-m "
    Text<8> c_Unit_Moment8;                                // moment label of the section reports
    Text<5> c_Unit_Weight;                                 // "pcf" / "kN/m3"
    Text<5> c_Unit_Subgrade;                               // "pci" / "kN/m3"

    // Load-case phase: written by run control and the load-case iteration;
    // cleared per run, the pass values per case.
    int Num_Cases_To_Run;                                  // cases of this run
    int i_Load_Case;                                       // current load case, 1-based
    int i_Iteration;                                       // pass of the current case, 1-based
    int i_PrintPYCurves_Saved;                             // the option's value while the cases run with 0
    int i_Dist_Load_Profile;                               // distributed-load profile of the case: 0 all, L its own
    double rd_Run_Pile_Length;                             // the pile length of the run (studies change the length)
    double rd_P_Thrust;                                    // axial load in the units of the thrust levels
    int i_Thrust_Level_Sel;                                // thrust level chosen for the EI update (0: none)
    double rd_M_Max;                                       // cleared by the iteration at the start of a case; the case maxima are rd_M_Max_Case
    double rd_V_Max;                                       // cleared by the iteration at the start of a case; the case maxima are rd_V_Max_Case
    bool b_Kmatrix_Run;                                    // the stiffness-matrix study is running its steps
    bool b_Last_Case_Dropped;                              // the last case failed to converge and only dropped out
    // The references of the stiffness study, copied from row 1 of the load
    // table before it and again after it (method 0 replaces a zero shear or
    // moment by a small load while the study writes its steps).
    double rd_Kmatrix_V1;                                  // first head value of load case 1: shear, force (deflection, length)
    double rd_Kmatrix_M1;                                  // second head value of load case 1: moment, force length (slope, restraint)
    double rd_Kmatrix_P1;                                  // axial load of load case 1, force
};

static_assert(std::is_trivially_copyable_v<Analysis_State>,
              "the shared state is cleared bytewise at the start of every run");

extern Analysis_State S;

// The unit system of the run: US customary or SI (another code is neither).
inline bool fn_Is_US_Run() { return S.IUNITS == i_USCS; }
inline bool fn_Is_SI_Run() { return S.IUNITS == i_SI; }

// Returns S to its cleared state: every number 0, every switch false, every
// text empty. KGO then sets the start-up constants.
void Clear_Analysis_State();
