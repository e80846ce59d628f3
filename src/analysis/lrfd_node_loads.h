// Distributed lateral loads of the LRFD loads at the nodes: each load's
// profile of load per unit length against depth is integrated over the
// tributary length of every node, summed by load type and divided by the
// tributary length. None of these routines can fail; none tests or sets IERR.
#pragma once

#include "base/fixed_tables.h"
#include "base/state_loads.h"

// One distributed-load profile: points 1..Num_Points, depths ascending (two
// equal successive depths make a step), loads per unit length.
struct Load_Profile {
    int Num_Points;
    Table<double, Max_LRFD_Dist_Points> X_Depth;  // depth of point k
    Table<double, Max_LRFD_Dist_Points> rd_Load;  // load per unit length at point k
};

// Integral of the profile over the part of [a, b] inside [first depth, last
// depth], linear between points (trapezoid rule); 0 when they do not overlap.
double fn_Profile_Integral(const Load_Profile& P, double a, double b);

// Profile of LRFD load j, depths in the length unit of the analysis (US
// customary feet turned into inches).
Load_Profile fn_LRFD_Load_Profile(int j);

// rd_Node_Dist_Load_by_Type of every node of the current mesh and every load
// type: the mean over the node's tributary length (h/2 at the head and tip
// nodes, h elsewhere) of the summed profiles of the loads of that type.
void Compute_LRFD_Node_Loads();
