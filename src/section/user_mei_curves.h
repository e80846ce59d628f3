// Moment-curvature tables of a section given by curves of bending moment
// against bending stiffness EI, one curve per axial thrust.
#pragma once

// Section S.i_Section (type 13): its thrusts become the thrust levels, each
// curve is refined to fill the 150 points of a table row (curvature M/EI at
// every point), the nominal moment capacity of a level is its largest
// moment. A curve that would divide by zero (a single point at zero moment,
// a stiffness of zero or less) or counts beyond the tables are refused with
// Runtime Error 53 before anything is stored.
void Build_User_MEI_Tables();
