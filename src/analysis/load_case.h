// One load case of the lateral analysis: its set-up before the iteration and
// the runtime errors of an iteration that ends without a solution.
#pragma once

#include "base/messages/message_table.h"

#include <array>
#include <string_view>

// The report of the LRFD distributed loads at the nodes, called right after
// the set-up has put them on the nodes of a case or trial (nullptr: none).
using LRFD_Node_Load_Report = void (*)();

// Node model, distributed loads, pile-head condition of case L, starting
// soil moduli with the rock pre-pass of a load case (vuggy limestone and
// massive rock, once for every node), the nodal EI of nonlinear sections
// and the p-y curves of the first pass. In an LRFD run case L is
// combination L: the nodes carry its factored distributed loads and the
// head its factored shear, moment and axial force, which
// Set_LRFD_Load_Cases has put in row L of the load table.
void Set_Up_Load_Case(int L, LRFD_Node_Load_Report Report_LRFD_Node_Loads = nullptr);

// The pile-head condition types whose two head values a trial sets. A
// trial of another type keeps the head values that the last analysis left
// in the head condition (the solver leaves the head at rest for a type
// outside 1..5).
enum class Head_Values_For {
    Every_Type,       // types 1..5, as a load case sets them
    Shear_Types,      // types 1..3: shear with moment, slope or rotational restraint
    Deflection_Types  // types 4 and 5: deflection with moment or slope
};

// One trial of a study (stiffness step, push-over step, buckling trial,
// shorter pile): a full nonlinear analysis of the pile under its own head
// condition, set up as a load case is.
struct Study_Trial {
    double rd_Pile_Length;        // pile length of the trial, analysis length unit
    int i_Dist_Load_Profile;      // distributed-load profile of the nodes (0: all cases)
    int i_Soil_Movement_Profile;  // soil-movement profile given to the nodes when it holds more than one point; -1 none
    int i_Head_BC_Type;           // pile-head condition type 1..5 (another type: no head condition)
    double rd_Head_Value_1;       // shear (types 1-3) or deflection (4, 5)
    double rd_Head_Value_2;       // moment (1, 4), slope (2, 5) or rotational restraint (3)
    double rd_Axial_Load;         // axial thrust, force
    int i_Soil_Movement_As_Case = 0;  // > 0: the soil movement of that load case instead, by the run's switches
    // In an LRFD run: the combination whose factored distributed loads the
    // nodes carry (0: none), and the report of the nodal loads by type.
    int i_LRFD_Combination = 0;
    LRFD_Node_Load_Report Report_LRFD_Node_Loads = nullptr;
    // The p-y curves of the starting deflections are made before the first
    // solution (buckling and pile-length trials); false: the first solution
    // uses the starting moduli (stiffness and push-over steps).
    bool b_First_PY_Pass = true;
    Head_Values_For i_Head_Values_For = Head_Values_For::Every_Type;
};
// The node model of the trial's length, its loads and head condition, the
// starting moduli with the rock pre-pass of the studies (vuggy limestone
// only, once for every node), the nodal EI and, with b_First_PY_Pass, the
// p-y curves of the first pass; the progress line goes to the runtime
// message file.
void Set_Up_Study_Trial(const Study_Trial& T, std::string_view c_Progress);

// The node mesh of load case L on a pile of the given length (depths,
// distributed load of the profile, EI of the sections, node maps and the
// case's soil movement): the mesh of the case is put back this way after a
// study that shortened the pile.
void Build_Case_Nodes(int L, double rd_Length, int i_Dist_Load_Profile);

// Runtime Error No. 9: the pile-head deflection went beyond the limit.
void Raise_Excess_Deflection();

// Runtime Error No. 10: the case did not converge within the iterations
// limit; the block carries the estimate of the passes it would need and the
// advice of fn_Convergence_Advice.
void Raise_No_Convergence();

// Runtime Error No. 28 of a load case whose solution is not a number
// (IERR := 228): the report heading names the head deflection when it is not
// a number, else the largest change of deflection when that is not, else the
// moduli, stiffnesses or deflections found before or after the pass; every
// node with a deflection, soil modulus or EI that is not a number is listed
// in the runtime message file.
void Raise_Iteration_Not_A_Number();

// What the report says about a case that did not converge: the estimate of
// the passes it would need at the present rate of change of the largest
// change of deflection, and the advice on the iterations limit and the
// convergence tolerance. Blocks are message keys of the iteration messages,
// in the order they are written.
constexpr int Max_Convergence_Advice_Blocks = 4;
struct Convergence_Advice {
    bool b_Estimate_Computable;  // the estimate is a finite whole number of passes
    int i_Estimate;              // passes needed (when computable)
    int Num_Blocks;
    std::array<Message_Key, Max_Convergence_Advice_Blocks> Blocks;
};
// i_Units the unit system code of the run (1 US customary, 2 SI; any other
// code gets the estimate without advice); lengths in the analysis unit.
Convergence_Advice fn_Convergence_Advice(int i_Units, int i_Limit, double rd_dY_Max, double rd_Delta_dY_Max,
                                         double rd_Tolerance);
