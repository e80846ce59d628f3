// Report of the sections whose curves come without a moment-curvature
// analysis: elastic and elastic-plastic sections (the plastic moments of
// their nodes in the runtime message file) and sections of user M-EI curves.
// Plot records of their curves carry kips and inches in US customary runs
// (Line 4 in lb-in for the nominal capacity of user curves).
#include "report/section_curves_report.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/plot_record.h"
#include "base/run_files.h"
#include "base/unit_factors.h"

#include <string>

namespace {

// Tables in kips in US customary section units; labels of the plot records
// by the unit system of the run.
double fn_Table_Factor() { return S.i_Sect_Units == i_Sect_USCS ? rd_Pounds_Per_Kip : 1.0; }
std::string fn_Int(int i) { return fn_Format_Integer(i, 0); }

// Writes the plot record of one thrust level: the point count as I5, ten blanks, the thrust, then
// Mn divided by fn_Table_Factor. The divisor follows the section units, but the label follows the
// unit system of the run, so the two choices are made separately.
void Write_Level_Record(std::string_view c_US_Label, std::string_view c_SI_Label, int s, int l) {
    Write_Plot_Record(fn_Plot_I5(S.Num_Mphi_Points(s, l)) + std::string(10, ' ') +
                          fn_Plot_ES15_7(S.rd_Thrust_Level(l)) +
                          fn_Plot_ES15_7(S.Mn_Table(s, l) / fn_Table_Factor()),
                      fn_Is_US_Run() ? c_US_Label : c_SI_Label);
}

// Writes one record per curve point, k = 1 to Num_Mphi_Points, with moment, EI and curvature
// unscaled. The label is the base label, the section number, ", AxLd#=", the level, c_Point_Word
// and k. For example, s=2, l=3, k=4 with ", CurvPnt#=" ends in "Sect#=2, AxLd#=3, CurvPnt#=4".
void Write_Point_Records(std::string_view c_US_Label, std::string_view c_SI_Label, std::string_view c_Point_Word,
                         int s, int l) {
    for (int k = 1; k <= S.Num_Mphi_Points(s, l); ++k) {
        Write_Plot_Record(fn_Plot_ES15_7(S.M_Table(s, l)(k)) + fn_Plot_ES15_7(S.EI_Table(s, l)(k)) +
                              fn_Plot_ES15_7(S.Phi_Table(s, l)(k)),
                          std::string(fn_Is_US_Run() ? c_US_Label : c_SI_Label) + fn_Format_Integer(s, 0) + ", AxLd#=" +
                              fn_Format_Integer(l, 0) + std::string(c_Point_Word) + fn_Format_Integer(k, 0));
    }
}

// Writes the report note of a user-curve section as three lines, closed by End_Line.
void Write_Report_Note(int s) {
    Files.Report.Line("Moment-Curvature properties for Section " + fn_Int(s) + " were determined from input nonlinear ");
    Files.Report.Line("M-EI properties. Bending stiffness values for computations will be determined by ");
    Files.Report.Line("interpolation along and in between curves using curvature and axial thrust values. ");
    Files.Report.End_Line();
}

void Write_Level_Records(int s, int l) {
    const double f = fn_Is_US_Run() ? rd_Pounds_Per_Kip : 1.0;
    const std::string c_Section = fn_Int(s);
    Write_Plot_Record(fn_Plot_I5(S.Num_Mphi_Points(s, l)) + std::string(10, ' ') +
                          fn_Plot_ES15_7(S.rd_Section_Thrust(s, l)) + fn_Plot_ES15_7(S.Mn_Table(s, l) / f),
                      (fn_Is_US_Run() ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
                                 "Cap. (in-kips), Section "
                               : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment "
                                 "Cap. (kN-m), Section ") +
                          c_Section);
    // This prefix is shared by every point of the level; only the point number is appended inside
    // the loop.
    const std::string c_Label =
        std::string(fn_Is_US_Run() ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
                            : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=") +
        c_Section + ", AxLd#=" + fn_Int(l) + ", CurvPnt#=";
    for (int k = 1; k <= S.Num_Mphi_Points(s, l); ++k) {
        Write_Plot_Record(fn_Plot_ES15_7(S.M_Table(s, l)(k)) + fn_Plot_ES15_7(S.EI_Table(s, l)(k)) +
                              fn_Plot_ES15_7(S.Phi_Table(s, l)(k)),
                          c_Label + fn_Int(k));
    }
}

}  // namespace

// Writes the count record only for section 1, then one level record and its point records per
// thrust level. With zero levels, only the count record (section 1) and the report note appear.
void Write_Elastic_Section_Curves(int s) {
    if (s == 1) Write_Plot_Record(fn_Plot_I5(S.Num_Thrust_Levels), "Line 3e : Number of axial thrusts for elastic section");
    for (int l = 1; l <= S.Num_Thrust_Levels; ++l) {
        Write_Level_Record("Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) "
                           "for linear EI pile at top of section",
                           "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) "
                           "for linear EI pile at top of section",
                           s, l);
        Write_Point_Records("Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
                            "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=", ", CurvPnt#=",
                            s, l);
    }
    Files.Report.Line("Moment-curvature properties were derived from elastic section properties");
    Files.Report.Empty_Lines(2);
}

// The message file gets a start line, one line per plastic node, and a completion line after the
// report note.
void Write_Elastic_Plastic_Section(int s) {
    Files.Message.Line("Start of computing elastic-plastic stiffness and moment capacity of Section " +
                       fn_Format_Integer(s, 0));
    for (int n = 1; n <= S.Num_Plastic_Nodes; ++n) {
        // The node number i indexes M_Plastic, while EI is read by the list position n.
        const int i = S.i_Plastic_Node(n);
        Files.Message.Line("Node " + fn_Format_Integer(i, 3) + "   Mom. Cap. = " +
                           fn_Format_Fixed(S.M_Plastic(i), 15, 1, Files.Message.Decimal_Symbol()) + "   EI = " +
                           fn_Format_Scientific(S.rd_Plastic_Node_EI(n), 15, 6, Files.Message.Decimal_Symbol()));
    }
    // Only section 1 writes the thrust count record, as for elastic sections.
    if (s == 1) {
        Write_Plot_Record(fn_Plot_I5(S.Num_Thrust_Levels), "Line 3f : Number of axial thrusts for elastic-plastic section");
    }
    for (int l = 1; l <= S.Num_Thrust_Levels; ++l) {
        Write_Level_Record("Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top "
                           "of section",
                           "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of "
                           "section",
                           s, l);
        Write_Point_Records("Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
                            "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=", ", Pnt#=",
                            s, l);
    }
    Files.Report.Line("Moment-curvature properties were derived from elastic-plastic section properties");
    Files.Report.Empty_Lines(2);
    Files.Message.Line("Completed computing elastic-plastic stiffness of Section " + fn_Format_Integer(s, 0));
}

// The thrust count comes from the section's own record, not from S.Num_Thrust_Levels.
void Write_User_Curve_Section(int s) {
    const int T = S.Section(s).Num_User_Thrusts;
    // For section 1 the count record is written even when T is zero, before the early return.
    if (s == 1) Write_Plot_Record(fn_Plot_I5(T), "Line 3b : Number of axial thrusts for input M-EI section");
    // With no user thrusts, the report note and level records are skipped.
    if (T < 1) return;
    Write_Report_Note(s);
    for (int l = 1; l <= T; ++l) Write_Level_Records(s, l);
}
