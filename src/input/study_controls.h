// Checks of the control data of the studies that run after the load cases,
// made once the whole input data file has been read.
#pragma once

// Checks only requested studies, and only those asked for at least one step
// or trial: a count of 0 or less ends the stiffness and push-over studies
// without a step, and the buckling study with Runtime Error No. 47.
// Method, spacing and fixity codes are not checked: a code that defines no
// steps runs the study on the pile-head load table as it stands.
// Input Data Error No. 44 for a buckling study of exactly one axial load
// (its thrust step is 0/0) or of more than 101 axial loads, a stiffness
// study of more than 101 points, or by method 2 with a spacing of 0 or 1
// and a zero maximum deflection or rotation, and a push-over of more than
// 101 deflections.
void Check_Study_Controls();

// The stiffness study writes its own steps for a method of 0 (loads of load
// case 1), 1 (displacements of load case 1) or 2 (input maxima) with a
// spacing of 0 (logarithmic) or 1 (arithmetic). Any other method or spacing
// writes none, and the steps run on the pile-head load table as it stands.
bool fn_Kmatrix_Writes_Steps();
