// Nonlinear bending stiffness of the pile sections.
#pragma once

// Section S.i_Section: sets up the work record of its type and computes its
// moment-curvature tables (the moment-curvature analysis, the elastic or
// elastic-plastic section, or the user M-EI curves), without any report.
// On a failure IERR is set.
void Compute_Section_Nonlinear_EI();

// The set-up half of the above, without the analysis: the fixed values, the
// section kind and shape code, the unit labels of the section reports, the
// work record of the type with its axial capacities (types 0 to 4) or its
// strand table (types 5 to 10), and the thrust list of the section.
// Sections that cannot be set up are refused with IERR set.
void Set_Up_Section_Analysis();

// The analysis half: the curves of section s by its type, then the list of
// thrusts at which they were made.
void Compute_Section_Curves(int s);
// Section s of user M-EI curves: its tables and its thrust list; in an
// EI-only run the thrust list of the run is left as it was.
void Compute_User_Curve_Section(int s);
// The thrusts at which the tables of section s were made
// (Num_Section_Thrusts, rd_Section_Thrust).
void Keep_Section_Thrust_List(int s);
