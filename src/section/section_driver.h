// Nonlinear bending stiffness of the pile sections.
#pragma once

// Section S.i_Section: sets up the work record of its type, writes its
// dimensions and properties, and computes its moment-curvature tables (the
// moment-curvature analysis, the elastic or elastic-plastic section, or the
// user M-EI curves). On a failure IERR is set.
void Compute_Section_Nonlinear_EI();

// The set-up half of the above, without the analysis: the fixed values, the
// section kind and shape code, the unit labels of the section reports, the
// work record of the type with its report block and the thrust list of the
// section. Sections that cannot be set up are refused with IERR set.
void Set_Up_Section_Analysis();
