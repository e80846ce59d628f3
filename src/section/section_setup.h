// Set-up of the section in process before its moment-curvature analysis:
// working depth and width, the outline, bars and steel inserts placed in the
// bending frame, the 100 slice boundaries, the slice areas, the concrete
// parameters and, for a prestressed section, the effect of the prestress
// after losses (uniform prestrains, axial capacities, cracking load and the
// PCI estimate of the nominal moment).
#pragma once

#include <string_view>

// Prepares the section in process. rd_Station and b_Tapered are 0 and false
// for every analysed section; rd_Direction is the bending direction in
// radians (0). i_Model_1 and i_Model_2 are the concrete model codes of the
// concrete outside and inside a steel core. On an error IERR is set.
void Initialize_EI_Vars(double rd_Station, bool b_Tapered, double rd_Direction, int i_Model_1, int i_Model_2);

// Prestress after losses of a prestressed section whose slices are cut and
// whose concrete parameters are set: PrestressingStrainInConcrete,
// rd_Steel_Prestrain, rd_Prestress_Steel_Area, rd_Pn_Compression,
// rd_Pn_Tension, rd_P_Cracking, the concrete area and stress after losses,
// the PCI service load and moment estimate and c_Mn_Estimate_Label. Refuses (Runtime
// Errors 14 and 15) a section without concrete or without strands.
void Calc_Bending_Strains_Due_To_Prestressing();

// PCI estimate of the nominal moment of a prestressed pile, Mn = k D As fpu:
// the coefficient k and the label of the estimate by section type (5 to 10);
// k = 0 and an empty label for any other type.
struct PCI_Moment_Estimate {
    double rd_Coefficient;
    std::string_view c_Label;
};
PCI_Moment_Estimate fn_PCI_Moment_Estimate(int i_Section_Type);
