// Depth of the neutral axis that balances the axial thrust of the current
// moment-curvature point: Newton's method on f(c) = axial force at c minus
// the thrust, with a central-difference derivative, starting from the
// result of the previous point of the thrust level.
#pragma once

// Finds c for point i_curve of thrust level i_Thrust_Level (target thrust
// rd_Sect_Thrust(i_Thrust_Level)) and stores it in rd_NA_Depth(i_curve, j).
// The slice stresses and forces left behind are those of the last force
// evaluation, from which the moment of the point is summed. Where Newton's
// method lands on a flat stretch of the force that does not match the
// thrust, the depth is found by bisection between depths seen on either
// side of the thrust. A search that does not converge within 1000
// iterations, whose force is not a number, or whose force cannot be balanced
// (flat and no depth seen on the other side of the thrust) raises Runtime
// Error 16, sets IERR and leaves rd_NA_Depth unchanged.
void Find_Neutral_Axis(int j);

// Settings of the search by unit system (i_Sect_Units).
struct Neutral_Axis_Settings {
    double rd_Difference_Step;  // h of the central difference, in or m
    double rd_Tolerance;        // largest Newton step accepted as converged, in or m
};
Neutral_Axis_Settings fn_Neutral_Axis_Settings(int i_Units);

constexpr int i_Neutral_Axis_Iterations_Limit = 1000;  // a search converges within 999 iterations
constexpr double rd_Flat_Function_Step = 1e-8;         // step taken where the derivative is exactly 0
