// Report of the analysis of the pile sections: the title of the section
// pre-pass and the heading of each section with its progress lines in the
// runtime message file, the prestress block of a prestressed section, the
// thrust levels of a section against its axial capacities, and the warning
// of a curve that used every point of its table.
#pragma once

// Before section S.i_Section: the title block (section 1), its heading, and
// the start line of the runtime message file.
void Write_Section_Start(bool b_EI_Only);
// After section S.i_Section: the completion line of the runtime message file.
void Write_Section_Completed(bool b_EI_Only);

// Loss of prestress and the PCI estimates of a prestressed section, once
// per section (b_Prestress_Report_Done).
void Write_Prestress_Block();

// The count of the thrust levels analysed (with the note of levels dropped
// in an EI-only run) and, for section 1, its plot record.
void Write_Thrust_Limit_Lines();
// The thrust levels of the section.
void Write_Thrust_List();
// The warning of level j when its curve used every point of the table.
void Write_Too_Many_Points_Warning(int j);
