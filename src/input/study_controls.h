// Checks of the control data of the studies that run after the load cases,
// made once the whole input data file has been read.
#pragma once

// Input Data Error No. 44 for a buckling study that cannot run: fewer than
// three or more than 101 axial loads (the thrust steps divide by the count
// less one, the fit needs three trials, the result tables hold 101), or a
// pile-head condition code outside 0..2. Input Data Error No. 45 for a
// stiffness study with a method other than 0..2, a spacing other than 0..1,
// fewer than 1 or more than 100 points (2 rows of the head-load table each),
// or method 2 with a zero maximum deflection or rotation. Input Data Error
// No. 46 for a push-over with a fixity or spacing code outside 0..2, or
// fewer than 1 or more than 100 deflections. Checks only
// requested studies.
void Check_Study_Controls();
