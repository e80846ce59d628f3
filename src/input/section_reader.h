// Reader of the SECTIONS section of the input data file.
#pragma once

// Reads the number of sections and every section after the keyword line
// "SECTIONS": Section_Data, Section_End_Points, rd_Pile_Length. Returns with
// IERR set after an input error.
void Read_Sections();

// A section whose type code (or elastic shape code) names no type had none of
// its lines read, so it has no length, dimensions or stiffness. Called once
// the whole input is read; when the reading ended normally in spite of such
// a section, the run stops here.
void Check_Unknown_Section_Types();
