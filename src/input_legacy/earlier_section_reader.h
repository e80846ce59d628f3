// The SECTIONS section of the two earlier layouts of the input data file: no
// section type gives a shear capacity, values are stored as read, and the
// failures of the section and concrete lines are Input Data Error 95.
#pragma once

// Layout 2 completes each point of a user bending curve with its curvature
// or EI; layout 1 leaves that to the input echo. Both return with IERR set
// after an input error.
void Read_Sections_Layout2();
void Read_Sections_Layout1();

// The concrete lines of section i_Section: f'c, aggregate size, the tensile
// strength option and the stress-strain curve option.
void Read_Concrete_Data_Earlier();
