// The distributed lateral load of the pile at a depth.
#pragma once

// Mean distributed load per unit length over the tributary length of the
// node at depth X, from profile s (0 the profile of all cases, L that of load
// case L).
double fn_Dist_Load_at_Depth_X(double X, int s);
