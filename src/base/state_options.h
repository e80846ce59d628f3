// Analysis_Codes and Analysis_Options: the unit system, the analysis type and the
// switches and limits of the OPTIONS section. Written by the options reader
// (and b_SI_Units by KGO and the unit conversion); read by every phase.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say.
#pragma once

#include "base/fixed_tables.h"
#include "base/state_capacities.h"

// Limits of the OPTIONS values. Lengths are inches (US customary) or metres
// (SI), the units of the run's unit system.
constexpr int Min_Pile_Increments = 40;                     // fewest pile increments of the mesh
constexpr int Max_Pile_Increments = 500;                    // most pile increments of the mesh
constexpr int Min_Iterations_Limit = 30;                    // fewest iterations a case may be given
constexpr int Max_Iterations_Limit = 1000;                  // most iterations a case may be given
constexpr double rd_Min_Tolerance_US = 1.0e-10;             // smallest convergence tolerance, inches
constexpr double rd_Max_Tolerance_US = 0.1;                 // largest convergence tolerance, inches
constexpr double rd_Min_Tolerance_SI = 2.5e-12;             // smallest convergence tolerance, metres
constexpr double rd_Max_Tolerance_SI = 0.00254;             // largest convergence tolerance, metres

// Interaction diagram codes of "ComputeInteraction YES".
constexpr int i_Interaction_AASHTO = 1;
constexpr int i_Interaction_ACI318 = 2;
constexpr int i_Interaction_Eurocode2 = 3;

struct Options_State {
    // Analysis_Codes. Written by the options reader; b_SI_Units by KGO after
    // reading and by the unit conversion. 0 means "not given": the reader
    // refuses a file without a unit system.
    int IUNITS;                                            // 1 US customary, 2 SI, 0 when not given
    bool b_SI_Units;                                       // problem data in analysis units (SI, or converted)
    int i_Analysis_Type;                                   // 0 load cases, 2 EI only, 3 EI then load cases

    // Analysis_Options: switches. Written by the options reader; read by the
    // section readers that depend on them, the echo and the analysis.
    bool b_Options_Read;                                   // an OPTIONS section has been read and accepted
    bool b_UseLRFD;                                        // load cases from LRFD combinations
    bool b_Cyclic;                                         // cyclic loading
    double rd_Num_Cycles;                                  // number of load cycles (a real, as read)
    bool b_UsePYModifiers;                                 // p- and y-multipliers of GROUP EFFECT FACTORS
    bool b_UseTipShear;                                    // tip shear resistance curve
    bool b_UseDistributedLoading_ONE;                      // one distributed-load profile for all cases
    bool b_UseDistributedLoading_ALL;                      // one distributed-load profile per case
    bool b_UseSoilMovement_ONE;                            // one soil movement profile for all cases
    bool b_UseSoilMovement_ALL;                            // one soil movement profile per case
    bool b_ComputeKmatrix;                                 // pile-head stiffness matrix study
    bool b_ComputePushover;                                // push-over study
    bool b_ComputePileBuckling;                            // buckling study
    bool b_ComputeShearCapacity;                           // kept as read; no computation uses it
    bool b_ComputeInteraction;                             // thrust levels from the AXIAL THRUST LOADS section
    int i_Interaction_Code;                                // 1 AASHTO, 2 ACI318, 3 Eurocode2; no computation uses it

    // Analysis_Options: mesh and iteration limits. Written by the options
    // reader, which tests their ranges; 0 means "not given" (a run with load
    // cases refuses that). A negative tolerance is replaced by the default of
    // the unit system once the input is read (Apply_Default_Tolerance).
    // Lengths in inches or metres, never converted.
    int NumberPileIncrements;                              // pile increments of the mesh, 40..500
    int IterationsLimit;                                   // iterations allowed per load case, 30..1000
    double MaxDeflectionLimit;                             // excess pile-head deflection, > 0
    double ConvergenceTolerance;                           // largest change of deflection accepted (default applied)
    double rd_Given_Convergence_Tolerance;                 // the tolerance as read; negative: the default was asked for

    // Analysis_Options: printing. Written by the options reader (KGO sets
    // b_PrintAll at start-up); read by the report writers. i_PrintPYCurves is
    // reset by the selection of the output depths and held at 0 while the
    // load cases run (i_PrintPYCurves_Saved).
    int i_PrintPYCurves;                                   // 1 print p-y curves at chosen depths, else 0 (0 also when no depth is kept)
    bool b_PrintPYCurves;                                  // the PrintPYCurves option as read
    bool b_PrintSummaryOnly;                               // summary tables only
    bool b_PrintAll;                                       // complement of b_PrintSummaryOnly
    int i_Print_Increment;                                 // node printing increment, as read
    bool b_NarrowReport;                                   // narrow report variants
};
