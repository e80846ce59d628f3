// Nonlinear bending stiffness of the pile sections.
#pragma once

// Moment-curvature analysis of section S.i_Section at every thrust level.
void Compute_Section_Nonlinear_EI();
