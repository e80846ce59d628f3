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

// What the layouts of the input data file do differently in SECTIONS; every
// check of the values is the same in all of them.
struct Section_Layout_Rules {
    bool b_Shear_Lines;                           // each type gives its shear capacity after the length
    void (*fn_Read_Concrete)();                   // the concrete lines of section i_Section
    bool b_Complete_User_Curves;                  // user curve points get their third quantity at reading
    void (*fn_Raise_Out_Of_Order)(int i_Expected, int i_Found);  // a section number out of sequence
};

// Reads SECTIONS by the rules of a layout.
void Read_Sections_By(const Section_Layout_Rules& R);
