// Reader of the SECTIONS section of the input data file.
#pragma once

// Reads the number of sections and every section after the keyword line
// "SECTIONS": Section_Data, Section_End_Points, rd_Pile_Length. Returns with
// IERR set after an input error.
void Read_Sections();
