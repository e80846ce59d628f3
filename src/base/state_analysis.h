// Pile analysis: Pile_Mesh, Node_Arrays, Section_Props_at_Depth, the node
// maps, Pile_Head_BC, the pile-head system of the finite-difference solver
// and Iteration_State.
// Written by the node model, the finite-difference solver, the p-y
// generators (Es, q), the nodal EI update and the load-case iteration.
// Part of Analysis_State (analysis_state.h): cleared at the start of every
// run, then filled as the group comments say. Internal units throughout:
// inches and pounds (US customary) or metres and kilonewtons (SI), radians.
#pragma once

#include "base/fixed_tables.h"
#include "base/state_capacities.h"

constexpr int Head_System_Order = 5;  // unknowns of the pile-head system: y3, y2, y1, y0, y-1

struct Pile_Analysis_State {
    // Pile_Mesh: written by Build_Pile_Mesh at the start of every load case
    // and by the studies; the p-y-at-depths study sets Num_Nodes to its
    // number of output depths while it runs. The layer node range is set by
    // the caller of each p-y generator.
    int Num_Nodes;                                         // increments + 1 (41..501 with the accepted increments)
    double rd_Increment;                                   // increment length h along the pile, length
    int i_Layer_First_Node;                                // first node of the layer whose p-y curves are generated
    int i_Layer_Last_Node;                                 // last node of that layer

    // Node_Arrays: one entry per node, node 1 at the pile head, 1..Num_Nodes
    // in use; Y(Num_Nodes + 1) holds the phantom node below the tip. The
    // model is rebuilt at the start of every load case; Y is cleared per run
    // and per case. Lengths and forces in internal units.
    Table<double, Max_Nodes> X_bph;                        // depth of the node along the pile below the head, length
    Table<double, Max_Nodes> X_Vert_bph;                   // vertical depth below the head, X_bph cos(batter), length
    Table<double, Max_Nodes> Y;                            // lateral deflection, length (written by Solve_FD_Pass)
    Table<double, Max_Nodes> Es;                           // secant soil modulus p/y, force/length^2
    Table<double, Max_Nodes> EI;                           // flexural rigidity, force length^2
    Table<double, Max_Nodes> EI_Initial;                   // EI of the node's section at zero curvature, force length^2
    Table<double, Max_Nodes> q;                            // distributed lateral load, force/length
    Table<double, Max_Nodes> M_Node;                       // bending moment (Compute_Node_Response), force length
    Table<double, Max_Nodes> V_Node;                       // shear force (Compute_Node_Response), force
    Table<double, Max_Nodes> S_Node;                       // slope (Compute_Node_Response), radians
    Table<double, Max_Nodes> Stress_Node;                  // |P|/A + |M| c/I (per-case results), force/length^2
    Table<double, Max_Nodes> p_Node;                       // soil reaction (per-case results), force/length
    Table<double, Max_Nodes> M_Plastic;                    // plastic moment of an elastic-plastic node (nodal EI update)
    Table<double, Max_Nodes> M_Plastic2;                   // second plastic-moment value of the nodal EI update
    Table<double, Max_Nodes> EI_Secant;                    // secant EI of the nodal EI update, force length^2
    Table<double, Max_Nodes> Y_Soil_Node;                  // lateral soil movement at the node for the current case, length

    // Section_Props_at_Depth: the section at the depth of the last call of
    // Compute_Section_Props_at_Depth. Read by the p-y models (pile width b),
    // the load-case set-up (EI) and Compute_Node_Response (stress).
    double rd_Width_at_X;                                  // width or diameter, used as the pile width b, length
    double rd_I_at_X;                                      // moment of inertia, length^4
    double rd_Area_at_X;                                   // cross-section area, length^2
    double rd_EI_at_X;                                     // flexural rigidity, force length^2
    double rd_Dim2_at_X;                                   // second dimension (pole diameter of an embedded pole), length

    // Node maps: written by Assign_Nodes_To_Sections and
    // Assign_Nodes_To_Layers (or Assign_PY_Output_Depths_To_Layers) at the
    // start of every case. Entries beyond the current nodes keep older values.
    Table<int, Max_Nodes> i_Section_of_Node;               // pile section of node i
    Table<int, Max_Sections> i_First_Node_of_Section;      // first node of section s
    Table<int, Max_Sections> i_Last_Node_of_Section;       // last node of section s (first - 1 when it holds none)
    Table<int, Max_Layers> i_TopNodeInLayer;               // first node of layer c; 0: the layer holds no node
    Table<int, Max_Layers> i_BottomNodeInLayer;            // last node of layer c

    // Pile_Head_BC: the head condition of the current load case or study
    // step, set before its first pass. Compute_Node_Response writes back the
    // computed head shear (types 4, 5) and head moment (types 2, 3, 5). A
    // study step whose type gets no values of its own keeps the head values
    // of the analysis before it.
    int i_Head_BC_Type;                                    // 1 V-M, 2 V-S, 3 V-R, 4 y-M, 5 y-S; another: no head condition
    double rd_Head_Y;                                      // given head deflection (types 4, 5), length
    double rd_Head_V;                                      // head shear: given (types 1-3) or computed (4, 5), force
    double rd_Head_M;                                      // head moment: given (types 1, 4) or computed, force length
    double rd_Head_S;                                      // given head slope (types 2, 5), radians
    double rd_Head_R;                                      // rotational restraint M/S at the head (type 3), force length/radian
    double rd_Axial_Load;                                  // axial load of the case, compression positive, force
    double rd_Tip_Shear_Force;                             // signed tip shear force of the last pass, force

    // Finite-difference solution: the phantom deflections above the head and
    // the pile-head system of the last pass of Solve_FD_Pass (as it stands
    // after a failure: partly eliminated, with the solution of an earlier
    // pass). Rows and unknowns 1..Head_System_Order.
    double rd_Y_Phantom0;                                  // deflection y0 of the phantom node above the head, length
    double rd_Y_Phantom1;                                  // deflection y-1 of the second phantom node, length
    double rd_Y_Node0;                                     // y0 again, under the name the nodal EI update reads, length
    Table2<double, Head_System_Order, Head_System_Order> rd_Head_Matrix;  // [A] of the head system
    Table<double, Head_System_Order> rd_Head_RHS;          // {b} of the head system
    Table<double, Head_System_Order> rd_Head_Solution;     // {x} of the head system, last solved

    // Results of Compute_Node_Response for the node of its last call.
    double rd_M_at_Node;                                   // bending moment, force length
    double rd_V_at_Node;                                   // shear force, force
    double rd_S_at_Node;                                   // slope, radians
    double rd_Stress_at_Node;                              // |P|/A + |M| c/I, force/length^2
    double rd_S_Top;                                       // slope at the pile head, radians

    // Iteration_State: written by Solve_FD_Pass after every pass (rd_dY_Min by
    // the load-case iteration); read by the convergence tests and the
    // iteration lines. Lengths.
    double rd_dY_Max;                                      // largest change of deflection in the last pass
    int i_Node_dY_Max;                                     // first node with that change
    double rd_dY_Max_Prev;                                 // rd_dY_Max of the pass before (0 before pass 1)
    double rd_Delta_dY_Max;                                // |rd_dY_Max - rd_dY_Max_Prev|
    double rd_dY_Min;                                      // smallest rd_dY_Max of the case's passes so far
    int i_Unstable_Modes;                                  // last pass: 0, or the number of unstable modes of a
                                                           // thrust beyond the buckling load (Y then kept)
};
