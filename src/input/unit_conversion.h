// One-time conversion of the problem data to the analysis units: inches,
// pounds, psi and pci for US customary problems; SI problems are read in
// metres and kilonewtons, which are their analysis units already.
#pragma once

// Converts the depths along the pile (feet to inches), the undrained shear
// and residual strengths (psf to psi) and the effective unit weights (pcf to
// pci) of a US customary problem, as the readers left them, and marks the
// problem data as converted (b_SI_Units true). Does nothing when b_SI_Units
// is already true; converts nothing, and only marks, when IUNITS is not 1.
void Convert_US_Input_Units();

// An SI problem is already in analysis units: only marks the problem data
// as converted (b_SI_Units true).
void Convert_SI_Input_Units();
