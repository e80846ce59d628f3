// Report of elastic and elastic-plastic sections and of sections of user
// M-EI curves: their notes in the output report file, their curves in the
// plot output file and, for elastic-plastic sections, the plastic moments
// of the nodes in the runtime message file.
#pragma once

// Section s of type 11, after Compute_Elastic_Section_Curves.
void Write_Elastic_Section_Curves(int s);
// Section s of type 12, after Compute_Elastic_Plastic_Section.
void Write_Elastic_Plastic_Section(int s);
// Section s of type 13, after its tables and thrust list are kept.
void Write_User_Curve_Section(int s);
