// Checks of the control data of the studies that run after the load cases,
// made once the whole input data file has been read.
#pragma once

// Checks only requested studies, and only those asked for at least one step
// or trial: a count of 0 or less ends the stiffness and push-over studies
// without a step, and the buckling study with Runtime Error No. 47.
// Input Data Error No. 44 for a buckling study of exactly one axial load
// (its thrust step is 0/0), of more than 101 axial loads, or with a
// pile-head condition code outside 0..2. Input Data Error No. 45 for a
// stiffness study with a method other than 0..2, more than 101 points, a
// spacing other than 0..1, or method 2 with a zero maximum deflection or
// rotation. Input Data Error No. 46 for a push-over with a fixity or
// spacing code outside 0..2, or more than 101 deflections.
void Check_Study_Controls();
