// Reader of the OPTIONS section of the input data file: the unit system, the
// analysis type, the switches of the run, the mesh and iteration limits and
// the print switches.
#pragma once

#include <string>

// Reads the option lines after the keyword line "OPTIONS" up to "END
// OPTIONS". At "END OPTIONS" the section must have given the unit system and,
// for an analysis with pile-head load cases, the number of pile increments,
// the iterations limit, the deflection limit and the convergence tolerance;
// then S.b_Options_Read is set. Returns with IERR set on bad input.
void Read_Options();

// The checks and settings that every reader of options shares.

// Tests the convergence tolerance in the unit system of the run (inches or
// metres): Input Data Errors 65 to 68. No test for any other unit system.
void Test_Convergence_Tolerance();

// Tests NumberPileIncrements: Input Data Error 55 below 40, 56 above 500.
void Test_Pile_Increments();

// The interaction code of a code word (its first 11 characters, trailing
// blanks cut): AASHTO, ACI318 or Eurocode2; 0 for any other word.
int fn_Interaction_Code_Of(std::string c_Code);

// Sets i_PrintPYCurves (1 or 0) and b_PrintPYCurves together.
void Set_PrintPYCurves(bool b);
