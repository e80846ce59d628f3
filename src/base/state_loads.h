// Loads and study control data: pile-head load cases, distributed loads, soil
// movements, LRFD loads and combinations, thrust levels, tip shear, slope and
// batter, p-y modifiers, printed p-y depths and the control data of the
// stiffness, push-over and buckling studies. Written by the input reader.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say. Every count is checked by its
// reader against the capacity of its table before anything is stored.
#pragma once

#include "base/fixed_tables.h"
#include "base/state_capacities.h"

constexpr int Max_Dist_Load_Points = 50;                   // points of one distributed-load profile
constexpr int Min_Soil_Movement_Points = 2;                // fewest points of a soil movement profile
constexpr int Max_Soil_Movement_Points = 100;              // points of one soil movement profile
constexpr int Max_PY_Output_Depths = 100;                  // depths of printed p-y curves
constexpr int Max_PY_Output_Y = 50;                        // user deflections of one printed p-y curve
constexpr int Max_PY_Modifier_Points = 80;                 // points of the p- and y-multiplier profile
constexpr int Max_Tip_Shear_Points = 50;                   // points of the tip shear curve
constexpr int Max_LRFD_Loads = 100;                        // unfactored LRFD loads
constexpr int Max_LRFD_Dist_Points = 50;                   // distributed-load points of one LRFD load
constexpr int Max_LRFD_Combinations = 100;                 // LRFD load combinations
constexpr double rd_Default_Resistance_Factor = 0.75;      // replaces an LRFD resistance factor of 0 or less
constexpr int Num_LRFD_Load_Types = 13;                    // DL LL EQ IM W HW Ice Hs Lr Rn Sn Tm Sp
constexpr int Max_Thrust_Levels = 100;                     // axial thrust levels of the section analysis
constexpr int Max_Pushover_User_Points = 200;              // user list of push-over deflections
constexpr int Max_Study_Points = 101;                      // stiffness points, push-over deflections or buckling loads run
constexpr int Max_Head_Load_Rows = 2 * Max_Study_Points;   // rows of the pile-head load table: two steps per study point
constexpr int Input_Text_Length = 256;                     // characters of a title or name line

// A depth of a printed p-y curve that is not on the embedded pile.
enum class PY_Depth_Fault : int { None = 0, Below_Tip, Above_Ground };

struct Load_State {
    // Pile_Head_Loads: rows 1..Num_Load_Cases hold the load cases, written by
    // the LOADING and AXIAL THRUST LOADS readers (the later section wins)
    // and, in an LRFD run, with the factored loads of the combinations (at
    // most 100 either way). The studies after the load cases use the rows as
    // their working data: the stiffness study writes its 2N steps into rows
    // 1..2N (row 1 is put back afterwards), the push-over the head types and
    // deflections of its steps into rows 1..N (2N with both fixities), the
    // buckling study the head values of its trials into rows 1..K; a study
    // whose control codes define no steps runs on the rows as they stand.
    // Rows never written are 0 (no head condition). Shears and axial loads
    // lbs or kN; moments in-lb or kN-m; deflections in or m; slopes radians;
    // rotational restraint in-lb/rad or kN-m/rad.
    int Num_Load_Cases;                                    // load cases of the input, at most 100; 0 or less: none
    Extent_Table<int, Max_Head_Load_Rows> i_Load_Type;     // head condition 1 V-M, 2 V-S, 3 V-R, 4 y-M, 5 y-S
    Extent_Table<double, Max_Head_Load_Rows> rd_Load_Cond1;  // shear (types 1-3) or deflection (4, 5)
    Extent_Table<double, Max_Head_Load_Rows> rd_Load_Cond2;  // moment (1, 4), slope (2, 5) or restraint (3)
    Extent_Table<double, Max_Head_Load_Rows> rd_Load_Axial;  // axial thrust of the case or step
    Table<bool, Max_Load_Cases> b_Compute_Ytop_vs_Length;  // pile-head deflection against pile length wanted

    // Distributed_Load_Profiles: profile 0 for all cases, profile s for case s.
    // Written by the LOADING reader; read by the node model. Indexed
    // (profile)(point). Depths below the pile head already in inches (the
    // reader multiplies US customary feet by 12) or metres; loads lb/in or kN/m.
    Table<int, Max_Load_Cases, 0> Num_Dist_Load_Points;    // points of profile s, 0..50
    Table<Table<double, Max_Dist_Load_Points>, Max_Load_Cases, 0> X_Dist_Load_bph;  // depth of point j of profile s
    Table<Table<double, Max_Dist_Load_Points>, Max_Load_Cases, 0> rd_Dist_Load;     // load at point j of profile s

    // Soil_Movement_Profiles: profile 0 for all cases, profile s for case s.
    // Written by the SOIL MOVEMENTS reader; read by the node model. Indexed
    // (profile)(point). Depths feet or metres (converted with the other
    // depths); movements inches, or metres (the reader divides SI mm by 1000).
    Table<int, Max_Load_Cases, 0> Num_Soil_Movement_Points;  // points of profile s, 2..100 when read
    Table<Table<double, Max_Soil_Movement_Points>, Max_Load_Cases, 0> X_Soil_Movement_bph;  // depth of point j
    Table<Table<double, Max_Soil_Movement_Points>, Max_Load_Cases, 0> rd_Soil_Movement;     // movement at point j

    // PY_Output_Depth_Records: records 1..Num_PY_Output_Depths, sorted by
    // depth without duplicates. Written by the DEPTHS OF PRINTED P-Y CURVES
    // reader (which clears every deflection list); the depths are then
    // narrowed to those on the embedded pile by Select_PY_Output_Depths,
    // which records the first depth off the pile for the echo to report.
    // Depths below the pile head in feet or metres until converted.
    int Num_PY_Output_Depths;                              // printed p-y curves, at most 100; 0 or less: none
    Table<double, Max_PY_Output_Depths> X_PY_Output_bph;   // depth of curve k
    PY_Depth_Fault i_PY_Output_Depth_Fault;                // first depth off the pile: none, below the tip, above ground
    int i_PY_Output_Fault_Point;                           // its input number (0 when none)
    double X_PY_Output_Fault_bph;                          // its depth below the pile head
    Table2<double, Max_PY_Output_Depths, Max_PY_Output_Y> rd_PY_Output_Y;  // user deflection j of curve k
    Table<int, Max_PY_Output_Depths> Num_PY_Output_Y;      // user deflections of curve k

    // PY_Modifiers: points 1..Num_PY_Modifier_Points. Written by the GROUP
    // EFFECT FACTORS reader (the count also by "UsePYModifiers"); read by the
    // p-y generators. Depths feet or metres until converted.
    int Num_PY_Modifier_Points;                            // points of the multiplier profile, at most 80
    Table<double, Max_PY_Modifier_Points> X_PY_Modifier_bph;  // depth of point j below the pile head
    Table<double, Max_PY_Modifier_Points> rd_P_Multiplier;    // p-multiplier at point j
    Table<double, Max_PY_Modifier_Points> rd_Y_Multiplier;    // y-multiplier at point j

    // Tip_Shear_Curve: points 1..Num_Tip_Shear_Points. Written by the TIP
    // SHEAR reader; read by the solver. Displacements in or m, forces lbs or kN.
    int Num_Tip_Shear_Points;                              // points of the curve, at most 50; 0 or less: none
    Table<double, Max_Tip_Shear_Points> rd_Tip_Displacement;  // tip displacement of point j
    Table<double, Max_Tip_Shear_Points> rd_Tip_Shear;         // tip shear force of point j

    // Slope_And_Batter: written by the PILE BATTER AND SLOPE reader, radians.
    double rd_Ground_Slope;                                // ground slope angle
    double rd_Pile_Batter;                                 // pile batter angle
    double rd_Slope_Minus_Batter;                          // ground slope minus pile batter

    // LRFD_Loads: loads 1..Num_LRFD_Loads. Written by the LRFD LOADS reader;
    // read by the LRFD tables and the LRFD distributed loads. Forces lbs or
    // kN, moments in-lb or kN-m; profile depths feet or metres (converted
    // where used), profile loads lb/in or kN/m. Profiles indexed (point, load).
    int Num_LRFD_Loads;                                    // unfactored loads, 1..100 when read
    Table<int, Max_LRFD_Loads> i_LRFD_Load_Type;           // load type code 1..13; other codes belong to no type
    Table<double, Max_LRFD_Loads> rd_LRFD_H;               // horizontal force
    Table<double, Max_LRFD_Loads> rd_LRFD_M;               // moment
    Table<double, Max_LRFD_Loads> rd_LRFD_V;               // vertical (axial) force
    Table<int, Max_LRFD_Loads> Num_LRFD_Dist_Points;       // distributed-load points, 0 or 2..50
    Table2<double, Max_LRFD_Dist_Points, Max_LRFD_Loads> X_LRFD_Dist_bph;    // depth of point k of load j
    Table2<double, Max_LRFD_Dist_Points, Max_LRFD_Loads> rd_LRFD_Dist_Load;  // load at point k of load j

    // LRFD_Combinations: combinations 1..Num_LRFD_Combinations. Written by
    // the LRFD FACTORS AND CASES reader; read by the LRFD tables. Factors
    // indexed (load type, combination).
    int Num_LRFD_Combinations;                             // load combinations, 1..100 when read
    Table2<double, Num_LRFD_Load_Types, Max_LRFD_Combinations> rd_Load_Factor;  // factor of type t in i
    Table<double, Max_LRFD_Combinations> rd_Phi_Flexure;   // resistance factor for flexure (0.75 for <= 0)
    Table<double, Max_LRFD_Combinations> rd_Phi_Shear;     // resistance factor for shear (0.75 for <= 0)
    Table<Text<Input_Text_Length>, Max_LRFD_Combinations> c_Combination_Name;  // name of combination i

    // LRFD_Factored_Loads: rebuilt once per LRFD run from LRFD_Loads and
    // LRFD_Combinations by the LRFD load tables of the echo
    // (Write_LRFD_Load_Tables), before the unit conversion; read by the load cases of the combinations and the LRFD
    // reports. Totals indexed by load type 1..13; factored loads, thrust
    // indices by combination. Forces lbs or kN, moments in-lb or kN-m: the
    // analysis units already. After a batter transform rd_Factored_H holds the
    // transverse shear and rd_Factored_V the axial force.
    Table<double, Num_LRFD_Load_Types> rd_LRFD_Total_H;    // sum of the horizontal forces of type t
    Table<double, Num_LRFD_Load_Types> rd_LRFD_Total_M;    // sum of the moments of type t
    Table<double, Num_LRFD_Load_Types> rd_LRFD_Total_V;    // sum of the vertical forces of type t
    Table<int, Num_LRFD_Load_Types> Num_LRFD_Loads_of_Type;  // loads of type t
    Table<double, Max_LRFD_Combinations> rd_Factored_H;    // factored horizontal force (shear) of combination i
    Table<double, Max_LRFD_Combinations> rd_Factored_M;    // factored moment of combination i
    Table<double, Max_LRFD_Combinations> rd_Factored_V;    // factored vertical (axial) force of combination i
    int Num_Unique_LRFD_Thrusts;                           // distinct factored axial thrusts, 1..100
    Table<double, Max_LRFD_Combinations> rd_LRFD_Thrust_List;  // thrust k, ascending; kips or kN
    Table<int, Max_LRFD_Combinations> i_Combination_Thrust_Index;  // list entry of the thrust of combination i

    // LRFD_Node_Loads: mean distributed lateral load over the tributary length
    // of node i from all loads of type t, indexed (node, type), lb/in or kN/m.
    // Rebuilt by Compute_LRFD_Node_Loads at every load case of an LRFD run,
    // after the mesh; read through fn_LRFD_Factored_Load.
    Table2<double, Max_Nodes, Num_LRFD_Load_Types> rd_Node_Dist_Load_by_Type;  // load at node i of type t

    // Mphi_Tables thrust levels: levels 1..Num_Thrust_Levels, ascending and
    // distinct. Written at the end of reading by Build_Thrust_Levels, in an
    // LRFD run by the LRFD tables, and rewritten by the section analysis;
    // read by the section analysis and the nodal EI update. Kips or kN.
    int Num_Thrust_Levels;                                 // thrust levels, 0..100
    Table<double, Max_Thrust_Levels> rd_Thrust_Level;      // axial thrust of level l

    // Kmatrix_Control: written by the FOUNDATION STIFFNESS reader; read by the
    // pile-head stiffness study. Deflection in or m, rotation radians.
    int i_Kmatrix_Method;                                  // 0 loads of case 1, 1 its displacements, 2 user maxima
    int Num_Kmatrix_Points;                                // stiffness points to generate, at most 101; 0 or less: none
    int i_Kmatrix_Distribution;                            // 0 logarithmic, 1 arithmetic spacing
    double rd_Kmatrix_Max_Y;                               // largest pile-head deflection (method 2)
    double rd_Kmatrix_Max_S;                               // largest pile-head rotation (method 2)

    // Pushover_Control: written by the PILE PUSHOVER ANALYSIS DATA reader
    // (a user list of at most 200 deflections); read by the push-over study.
    // Deflections in or m, thrust lbs or kN.
    int i_Pushover_Fixity;                                 // 0 free head, 1 fixed head, 2 both
    int i_Pushover_Distribution;                           // 0 logarithmic, 1 arithmetic, 2 user list
    int Num_Pushover_Points;                               // push-over deflections, at most 101 run; 0 or less: none
    double rd_Pushover_Max_Y;                              // largest pile-head deflection (0 and 1)
    double rd_Pushover_Min_Y;                              // smallest pile-head deflection (0 and 1)
    Table<double, Max_Pushover_User_Points> rd_Pushover_Y;  // user deflection k (distribution 2)
    double rd_Pushover_Axial;                              // axial thrust during the push-over

    // Buckling_Control: written by the PILE BUCKLING ANALYSIS DATA reader;
    // read by the buckling study. Forces lbs or kN, moment in-lb or kN-m.
    int i_Buckling_Fixity;                                 // 1 V and slope, 2 V and rotational stiffness, else V and M
    int Num_Buckling_Loads;                                // axial loads of the study, 2..101 when run; 0 or less: none
    double rd_Buckling_V;                                  // pile-head shear
    double rd_Buckling_M;                                  // pile-head moment
    double rd_Buckling_S;                                  // pile-head slope, radians
    double rd_Buckling_R;                                  // rotational stiffness, per radian
    double rd_Buckling_Max_Q;                              // largest compression load
};
