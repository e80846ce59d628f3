// The frame that every p-y generator shares: the depths of a point of the
// node range, the pile width there, the group p- and y-multipliers, the
// deflection relative to the moving soil, the secant modulus, the nodal load
// of soil movement and the depth that the layering correction gives. A
// generator loops over its node range and takes all of these from here.
#pragma once

#include "base/state_py.h"

#include <string_view>

// Group-effect multipliers at the vertical depth x below the pile head: 1.0
// without "UsePYModifiers", above the first and below the last tabulated
// depth; a depth listed twice (a step) takes the row below the step.
double fn_p_Multiplier_at_Depth_X(double x);
double fn_y_Multiplier_at_Depth_X(double x);

// True while the generators compute their printed curves at the output
// depths instead of giving the nodes their moduli.
bool fn_PY_Print_Mode();

// Depths of point i of the node range (in print mode, of printed curve i).
struct PY_Point_Depths {
    double X;  // depth along the pile below the pile head (section width, distributed load)
    double x;  // vertical depth below the pile head (soil properties, multipliers)
    double z;  // depth below the ground surface, x - X_Ground_Surface_bph
};
PY_Point_Depths fn_PY_Point_Depths(int i);

// Printed curve k of the form's criterion in layer i_Layer at the depths D,
// with the pile width and the multipliers there: cleared, its common part
// filled. The generator fills the part of its criterion and the points.
PY_Printed_Curve& fn_Start_Printed_Curve(int k, PY_Printed_Form Form, int i_Layer, const PY_Point_Depths& D, double b,
                                         double pm, double ym);

// Pile width b at the depth X along the pile (Section_Props_at_Depth).
double fn_Pile_Width_at_Depth(double X);

// Deflection of node i relative to the moving soil, divided by the
// y-multiplier.
double fn_Relative_Deflection(int i, double ym);

// The secant modulus of the multiplied curve p' = pm p(y'/ym) at the
// deflection y = y'/ym: pm p / (ym y).
double fn_Secant_Modulus(double p, double y, double pm, double ym);

// With soil movement the moving soil loads the pile: q(i) = Y_Soil_Node(i)
// Es(i) plus the distributed load at X.
void Apply_Soil_Movement_Load(int i, double X);

// The signed deflection at a point: Y(i) at a node; in print mode the
// converged deflection interpolated at the vertical depth of the curve.
double fn_Signed_Deflection(int i, double x);

// Depth below the ground surface of the point at vertical depth x in layer
// L > 1 for the shallow expressions of the models with the layering
// correction: the equivalent depth while no rock-type layer lies above
// (Num_Layers_Done = 0), else the true depth; measured from the top of layer
// 1 when one of the first two layers ends above the pile head.
double fn_Layer_Equivalent_Depth(int i_Layer, double x);
// True when the layering correction's equivalent depth applies to layer L.
bool fn_Uses_Equivalent_Depth(int i_Layer);

// A modulus that is not a finite number stops the run (models without an
// error of their own). Returns true when Es(i) is finite.
bool fn_Check_Finite_Modulus(int i, double x, std::string_view c_Model);
