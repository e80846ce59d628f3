// The keyword loops of the two earlier layouts of the input data file and the
// sections they read in their own way. Layout 2 knows the seventeen section
// keywords of the current layout; layout 1, the oldest, lacks FOUNDATION
// STIFFNESS, PILE PUSHOVER ANALYSIS DATA and PILE BUCKLING ANALYSIS DATA.
// Both fill the same problem state as the current reader; they keep the
// values of their own sections as given and refuse a count only where it
// would run past the table it fills. No run of the engine reaches them.
#pragma once

// Each reads the input data file from its current line to "END", builds the
// thrust levels there and returns with IERR 0; at the first failure it
// returns with IERR set.
void Read_Input_Data_Layout2();
void Read_Input_Data_Layout1();

// LOADING of both layouts: the load cases (their types as given), then
// always the point count of the one distributed-load profile (profile 0) and
// its points, whose depths are kept as given. A count of 0 or less clears
// points 1 and 2 of profile 0. More than 100 cases or 50 points are refused
// (Input Data Errors 57 and 58).
void Read_Loading_Earlier();

// SOIL MOVEMENTS of both layouts: under "UseSoilMovement YES" the one
// movement profile (profile 0); otherwise nothing is read.
void Read_Soil_Movements_Earlier();

// DEPTHS OF PRINTED P-Y CURVES. Layout 2 clears the optional deflections of
// every record, reads the depths under "PrintPYCurves YES", then sorts them
// and drops repeats; layout 1 only reads the depths under that switch.
void Read_PY_Output_Depths_Layout2();
void Read_PY_Output_Depths_Layout1();

// The study sections of layout 2, each read only under its switch; their
// counts are kept as given, except a push-over list of more than 200
// deflections (Input Data Error 64).
void Read_Kmatrix_Data_Layout2();
void Read_Pushover_Data_Layout2();
void Read_Buckling_Data_Layout2();

// Input Data Error 72 when the load factors of LRFD combination i sum to 0
// or less, else 73 when its resistance factor for moment is 0 or less.
void Check_LRFD_Combination(int i);
