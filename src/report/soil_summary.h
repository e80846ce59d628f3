// The end of the soil layering section: the plausibility check of the
// effective unit weights and the table of input soil properties.
#pragma once

// Compares the lowest and highest effective unit weight of all soil points
// with the plausible range (20 to 140 pcf, or 3.15 to 22 kN/m3, limits
// included as suspect) and writes a note to the runtime message file and the
// report when one lies outside. It never stops the run and records no
// warning.
void Check_Soil_Unit_Weights();

// Writes the table "Summary of Input Soil Properties", two rows per layer,
// with only the property columns that the profile's soil models use. A
// narrow report gets one empty line instead.
void Write_Soil_Properties_Summary();

// The soil model name of a soil type number in three forms: two lines of 19
// characters for the table and one line of 34 characters, each written to
// the report with the line left open. A type outside 1..18 writes blanks.
void Write_Soil_Type_Line1(int i_Type);
void Write_Soil_Type_Line2(int i_Type);
void Write_Soil_Model_Long_Name(int i_Type);
