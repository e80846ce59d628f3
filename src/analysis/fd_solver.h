// Finite-difference solution of the laterally loaded beam-column on springs,
// EI y'''' + P y'' + Es y = q, with a pile-head condition, a moment-free tip
// and an optional tip shear force. The five-point equations are eliminated
// from the tip upward into the two-term recursion
//     y_j = delta_j y_{j-1} - alpha_j y_{j-2} + beta_j + gamma_j,
// the head conditions close the recursion at the top in a small dense system,
// and the deflections follow by substitution downward. One pass costs O(n).
#pragma once

#include "base/fixed_tables.h"
#include "base/state_analysis.h"

#include <array>
#include <span>

// A pivot at or below this magnitude ends the elimination as singular.
constexpr double rd_Pivot_Floor = 1.0e-50;
// A pivot that has lost all but about three significant digits to
// cancellation (its magnitude below this fraction of the magnitudes it was
// formed from) ends the elimination as singular too.
constexpr double rd_Pivot_Relative_Tolerance = 1.0e-13;

// Pile-head condition of one solution (the Pile_Head_BC values it reads).
struct FD_Head_Condition {
    int i_Head_BC_Type = 1;            // 1 V-M, 2 V-S, 3 V-R, 4 y-M, 5 y-S; others keep y1, y2
    double rd_Head_Y = 0.0;            // given deflection (4, 5), length
    double rd_Head_V = 0.0;            // given shear (1, 2, 3), force
    double rd_Head_M = 0.0;            // given moment (1, 4), force length
    double rd_Head_S = 0.0;            // given slope (2, 5), radians
    double rd_Head_R = 0.0;            // rotational restraint (3), force length/radian
    double rd_Head_Soil_Movement = 0.0;  // soil movement at node 1, added to the deflection of type 5
};

// One linearised beam-column. The spans are node-indexed: entry j belongs to
// node j = 1..n and entry 0 is not read, so each holds n + 1 entries.
struct FD_Beam_Column {
    std::span<const double> EI;        // flexural rigidity, force length^2
    std::span<const double> Es;        // secant soil modulus, force/length^2
    std::span<const double> q;         // distributed load, force/length
    double rd_Increment = 0.0;         // node spacing h, length
    double rd_Axial_Load = 0.0;        // axial load P, compression positive, force
    double rd_Tip_Shear_Force = 0.0;   // shear at the tip, with the sign of the tip deflection, force
    FD_Head_Condition Head;
};

// Coefficients of the recursion, node-indexed like the inputs (n + 1 entries).
struct FD_Band_Coefficients {
    std::span<double> rd_Alpha;
    std::span<double> rd_Delta;
    std::span<double> rd_Beta;         // part carried by the distributed load
    std::span<double> rd_Gamma;        // part carried by the tip shear force
    std::span<double> rd_Pivot;        // the pivot of each node's equation
};

using Head_Matrix = std::array<std::array<double, Head_System_Order>, Head_System_Order>;
using Head_Vector = std::array<double, Head_System_Order>;

// The dense pile-head system: A x = b in its leading m x m block, 0-based.
struct FD_Head_System {
    Head_Matrix A{};
    Head_Vector b{};
    Head_Vector x{};                   // the solution (keeps its earlier values until solved)
    int m = 0;                         // order in use: 5 (types 1-3), 4 (type 4), 0 (solved directly)
};

enum class FD_Solve_Status { Solved, Band_Pivot, Head_Pivot, Beyond_Buckling };

// Outcome of an elimination; on a failure the row (pile node for the band,
// elimination step of the head system, 1-based) and the pivot found there.
// A head system solved in full reports its weakest pivot (the smallest
// against the magnitudes it was formed from) with Status Solved.
struct FD_Pivot_Report {
    FD_Solve_Status Status = FD_Solve_Status::Solved;
    int i_Row = 0;
    double rd_Pivot = 0.0;
};

// True when a pivot formed from terms of total magnitude rd_Scale may be
// divided by: finite, above the floor and above rd_Tolerance times rd_Scale
// (not the remnant of a cancellation).
bool fn_Pivot_Is_Sound(double rd_Pivot, double rd_Scale, double rd_Tolerance = rd_Pivot_Relative_Tolerance);

// Elimination from the tip upward into the recursion coefficients. Every
// pivot is tested; the first unsound one stops it. A pile of fewer than four
// nodes fails at once.
FD_Pivot_Report fn_Eliminate_FD_Band(const FD_Beam_Column& B, const FD_Band_Coefficients& C);

// The head system of head types 1 to 4 from the coefficients of nodes 1 to 3
// (m := 0 for the other types).
void Build_Head_System(const FD_Beam_Column& B, const FD_Band_Coefficients& C, FD_Head_System& H);

// Gauss elimination of the leading m x m block with row exchanges, every
// pivot tested against the floor and rd_Tolerance (the last one included);
// the row of a failure is the elimination step, 1-based. On a failure A and
// b are left partly eliminated (rows exchanged) and x unchanged. A system
// with an infinite coefficient, or a right side that is not finite, gives a
// solution that is not a number.
FD_Pivot_Report fn_Gauss_Solve(Head_Matrix& A, Head_Vector& b, Head_Vector& x, int m,
                               double rd_Tolerance = rd_Pivot_Relative_Tolerance);

// True when the soil leaves the pile free to move as a rigid body in a way
// that the head condition does not prevent, so that the equations have no
// unique solution. A lateral translation is free under a given head shear
// (types 1 to 3) without a soil spring at some node; a rotation is free
// under a given head moment or restraint (types 1, 3 without restraint) with
// springs at fewer than two nodes, or about a head of given deflection
// (type 4) without a spring below the head, unless an axial load holds it (a
// pile turned as a rigid body needs a transverse force P times the rotation
// at its tip). A node has a spring when k h^4 changes its equation's
// diagonal in floating point.
bool fn_Rigid_Body_Movement_Free(const FD_Beam_Column& B);

// The number of independent deflected shapes in which the pile under its
// axial thrust, on the soil springs of the pass and with its head condition,
// would deflect without any lateral load holding it: the negative
// eigenvalues of the stiffness of the equations. By Sylvester's law of
// inertia they are the negative pivots of a symmetric elimination: the
// pivots of the nodes below node 2 from the band elimination (the equations
// are symmetric once the tip equation is halved, a positive scaling that
// keeps the signs), and the inertia of the two head equations (one for a
// given head deflection) that remain once the pivots of the band are taken
// out and the phantom nodes are replaced through the head condition. 0 for
// a stable pile; above 0 the thrust is beyond the buckling load, and a
// solution of the equations is an unstable equilibrium, not a result.
// Needs the coefficients of a successful elimination.
int fn_Num_Unstable_Modes(const FD_Beam_Column& B, const FD_Band_Coefficients& C);

// The whole solution: elimination, head condition and substitution. y is
// node-indexed with n + 2 entries: y[0] the phantom y0 above the head, y[1..n]
// the nodes, y[n + 1] the phantom below the tip. On entry y[1], y[2], y[0]
// and rd_Y_Phantom1 hold the previous solution (kept by an unknown head
// type); on a failure y is not changed. A pile free to move as a rigid body
// fails at the weakest pivot of its head system; a thrust beyond the
// buckling load fails with Beyond_Buckling (i_Row: the number of unstable
// modes) before the head system is solved.
FD_Pivot_Report fn_Solve_FD_Band(const FD_Beam_Column& B, const FD_Band_Coefficients& C, FD_Head_System& H,
                                 std::span<double> y, double& rd_Y_Phantom1);

// Force of the state's tip shear curve at the tip deflection y_tip: the
// curve's force at |y_tip| (linear between points, the last force beyond the
// last point; the force of a single point at every deflection), with the
// sign of y_tip. 0 without a point.
double fn_Tip_Shear_Force(double rd_Y_Tip);

// One solution pass over Analysis_State: new Y(1..Num_Nodes + 1), the
// phantoms and Iteration_State. A small pivot ends the pass with Runtime
// Error No. 11, Y keeping the previous pass. A thrust beyond the buckling
// load leaves Y as it was and the number of unstable modes in
// i_Unstable_Modes (0 after any other pass).
void Solve_FD_Pass(int i_Iteration);

// x with A x = b for the leading m x m block of the state's head tables; a
// small pivot writes Runtime Error No. 11 with the tables and logs it.
void Solve_Head_System(Table2<double, Head_System_Order, Head_System_Order>& A, Table<double, Head_System_Order>& b,
                       Table<double, Head_System_Order>& x, int m);

// Moment, slope, shear and stress at node i from the current solution, into
// rd_M_at_Node, rd_S_at_Node, rd_V_at_Node, rd_Stress_at_Node and M_Node,
// S_Node, V_Node(i). Callers go through the nodes in increasing order: the
// shear of node i uses the moment stored for node i - 1.
void Compute_Node_Response(int i);
