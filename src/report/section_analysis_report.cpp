// Report of the analysis of the pile sections: the title of the section
// pre-pass, the heading of each section and its progress lines, the loss of
// prestress with the PCI estimates of the capacities (PCI Design Handbook),
// the thrust levels analysed, and the warning of an under-reinforced
// section whose curve ran through every point of its table.
#include "report/section_analysis_report.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "base/unit_factors.h"
#include "report/mphi_results_report.h"
#include "section/moment_curvature.h"

#include <string>

namespace {

constexpr int i_Value_Column = 56;  // column of "= " in the label lines of the prestress block

// This is true for USCS section units. It selects the conversion of prestress forces to kips and
// the number of decimals for areas.
bool fn_US() { return S.i_Sect_Units == i_Sect_USCS; }
char fn_Dec() { return Files.Report.Decimal_Symbol(); }

// Interaction input takes precedence over LRFD, and LRFD over pile-head loading.
std::string_view fn_Thrust_Source_Line() {
    if (S.b_ComputeInteraction) return "Axial thrust force values were determined from input values";
    if (S.b_UseLRFD) return "Axial thrust force values were determined from LRFD load combinations";
    return "Axial thrust force values were determined from pile-head loading conditions";
}

// The label from column 1, blanks up to i_Value_Column, "= ".
void Put_Label(std::string_view c_Label) {
    // Next_Column after the label decides the padding. A label that already reaches column 56 gets
    // no blanks, and "= " follows it directly.
    Files.Report.Put(c_Label);
    const int i_Pad = i_Value_Column - Files.Report.Next_Column();
    if (i_Pad > 0) Files.Report.Put(std::string(static_cast<std::size_t>(i_Pad), ' '));
    Files.Report.Put("= ");
}

std::string fn_F12(double x, int d) { return fn_Format_Fixed(x, 12, d, Files.Report.Decimal_Symbol()); }

// A label line: the value in F12.d and, when given, a blank and the unit.
void Write_Label_Value(std::string_view c_Label, double x, int d, std::string_view c_Unit) {
    // A value line has the label, the value in 12 columns and, only for a non-empty unit, a blank
    // and the unit, then ends the line.
    Put_Label(c_Label);
    Files.Report.Put(fn_F12(x, d));
    if (!c_Unit.empty()) {
        Files.Report.Put(" ");
        Files.Report.Put(c_Unit);
    }
    Files.Report.End_Line();
}

}  // namespace

// Section 1 also writes the section title, the source of the thrusts and the number of sections,
// so these appear once, before the first section's heading. For an EI-only section the start
// message comes before the report heading; for any other section it comes after it.
void Write_Section_Start(bool b_EI_Only) {
    const std::string c_Number = fn_Format_Integer(S.i_Section, 0);
    if (b_EI_Only) {
        Files.Message.Line("Start computing nonlinear bending stiffness of EI only section " + c_Number);
    }
    if (S.i_Section == 1) {
        Write_Section_Title("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
        Files.Report.Line(fn_Thrust_Source_Line());
        Files.Report.End_Line();
        Files.Report.Line("Number of Pile Sections Analyzed = " + fn_Format_Integer(S.Num_Sections, 0));
        Files.Report.End_Line();
    }
    Files.Report.Line("Pile Section No. " + c_Number + ":");
    Files.Report.Line("-------------------");
    if (!b_EI_Only) {
        Files.Message.Line("Starting computation of nonlinear bending stiffness for section " + c_Number);
        Files.Message.End_Line();
    }
}

// This must follow Write_Section_Start for the same S.i_Section, because both messages carry that
// number.
void Write_Section_Completed(bool b_EI_Only) {
    Files.Message.Line((b_EI_Only ? "Completed computing nonlinear bending stiffness of EI only section "
                                  : "Completed computation of nonlinear bending stiffness for section ") +
                       fn_Format_Integer(S.i_Section, 0));
    Files.Message.End_Line();
}

void Write_Prestress_Block() {
    // The block is written only for reinforcement codes from i_Reinf_PCI_250 upward. The flag is
    // set before any output, so the block appears at most once per run, for the first qualifying
    // section.
    if (S.i_Reinf_Code < i_Reinf_PCI_250 || S.b_Prestress_Report_Done) return;
    S.b_Prestress_Report_Done = true;
    const Section_Data& D = S.Section(S.i_Section);
    const std::string_view c_Force = S.c_Label_Force.Trimmed();
    const std::string_view c_Stress = S.c_Label_Stress.Trimmed();
    const std::string c_Area = "sq. " + std::string(S.c_Label_Length.Trimmed());
    // In USCS the force is divided by rd_Pounds_Per_Kip so it is shown in kips; SI values pass
    // unchanged. Only the initial and effective prestress lines use this factor.
    const double rd_Force_Shown = fn_US() ? 1.0 / rd_Pounds_Per_Kip : 1.0;
    const int i_Area_Decimals = fn_US() ? 3 : 6;

    Files.Report.End_Line();
    Files.Report.Line("Computation of Loss of Prestress:");
    Files.Report.Line(std::string(33, '-'));
    Files.Report.End_Line();
    Write_Label_Value("Initial Prestressing Force", D.rd_Prestress_1 * rd_Force_Shown, 3, c_Force);
    Write_Label_Value("Fraction of Loss of Prestress", D.rd_Prestress_2, 3, "");
    // The effective force is initial × (1 − loss fraction). For example, 500 with a loss of 0.2
    // shows 400.
    Write_Label_Value("Effective Prestressing Force After Losses", D.rd_Prestress_1 * (1.0 - D.rd_Prestress_2) * rd_Force_Shown, 3,
                      c_Force);
    Write_Label_Value("Area of Concrete, Ac      ", S.rd_Prestress_Conc_Area, i_Area_Decimals, c_Area);
    Write_Label_Value("Area of Steel, As         ", S.rd_Prestress_Steel_Area, i_Area_Decimals, c_Area);
    Write_Label_Value("Stress in Concrete After Losses, f_pc", S.rd_Prestress_Conc_Stress, 3, c_Stress);
    // The steel stress is the steel prestrain times the working modulus of the reinforcing steel.
    Write_Label_Value("Stress in Steel After Losses", S.rd_Steel_Prestrain * S.rd_Rebar_E_Work, 3, c_Stress);
    Write_Label_Value("Compressive Strain in Concrete After Losses", S.PrestressingStrainInConcrete, 7, "");
    Write_Label_Value("Tensile Strain in Steel After Losses", S.rd_Steel_Prestrain, 7, "");
    Write_Label_Value("Axial Tension Load for Cracking of Concrete", S.rd_P_Cracking, 3, c_Force);
    Files.Report.End_Line();

    Files.Report.Line("Estimated Structural Capacities Computed Using PCI Equations:");
    Files.Report.Line(std::string(61, '-'));
    Files.Report.End_Line();
    // The PCI equation is only label text. Every capacity value comes ready-computed from the
    // state.
    Write_Label_Value("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", S.rd_Pn_Compression, 3, c_Force);
    Write_Label_Value("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag",
                      S.rd_PCI_Service_Load, 3, c_Force);
    Write_Label_Value("Axial Capacity in Tension, Nt = As fpu", S.rd_Pn_Tension, 3, c_Force);
    Write_Label_Value("Nom. Moment Capacity, " + std::string(S.c_Mn_Estimate_Label.View()), S.rd_PCI_Mn_Estimate, 3,
                      S.c_Unit_Moment8.Trimmed());
    Files.Report.End_Line();

    Files.Report.Line("Note:  The estimate of nominal moment capacity is based on equations that    ");
    Files.Report.Line("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
    Files.Report.Line("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
    Files.Report.Line("zero. When input values for these factors are different, the estimated value ");
    Files.Report.Line("of nominal moment capacity will differ from the capacity computed by Ketra   ");
    Files.Report.Line("and should be considered only as an approximate check.");
    Files.Report.End_Line();
}

// Only the EI-only and EI-plus-lateral analysis types write anything here. The thrust count plot
// record is written only while S.i_Section is 1, so it appears once per run.
void Write_Thrust_Limit_Lines() {
    if (S.i_Analysis_Type == i_EI_Only) {
        // When thrusts outside the valid range were pruned, the lines that follow list only the
        // remaining ones.
        if (S.b_Sect_Thrusts_Pruned) {
            Write_Line_End();
            Write_Text_Line(
                "The following computations were performed only for the axial thrust values in the valid range.");
        }
        const int n = S.Num_Sect_Thrusts;
        Write_Line_End();
        Write_Line_End();
        Write_Text_Line("Input Axial Thrust Forces:");
        Write_Text_Line(std::string(26, '-'));
        Write_Line_End();
        Write_Text_Line("Number of Axial Thrust Force Values Determined from Input Data = " + fn_Format_Integer(n, 0));
        Write_Line_End();
        if (S.i_Section == 1) Write_Thrust_Count_Record(Thrust_Count_Record::EI_Only, n);
    } else if (S.i_Analysis_Type == i_EI_And_Lateral) {
        Write_Line_End();
        Write_Line_End();
        if (S.b_UseLRFD) {
            Write_Text_Line("Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = " +
                            fn_Format_Integer(S.Num_Sect_Thrusts, 0));
            if (S.i_Section == 1) Write_Thrust_Count_Record(Thrust_Count_Record::LRFD, S.Num_Sect_Thrusts);
        } else {
            Write_Text_Line("Number of Axial Thrust Force Values Determined from Pile-head Loadings = " +
                            fn_Format_Integer(S.Num_Sect_Thrusts, 0));
            // The conventional record carries S.Num_Thrust_Levels, while the report line shows
            // S.Num_Sect_Thrusts.
            if (S.i_Section == 1) Write_Thrust_Count_Record(Thrust_Count_Record::Conventional, S.Num_Thrust_Levels);
        }
        Write_Line_End();
    }
}

// The list is numbered from 1. Each row is the index in 7 columns, 9 blanks and the thrust in 12
// columns with 3 decimals, which puts the value under the force unit written from column 20.
void Write_Thrust_List() {
    Write_Text_Line("   Number     Axial Thrust Force");
    Write_Text_Line(std::string(19, ' ') + std::string(S.c_Label_Force.Trimmed()));
    Write_Text_Line("   ------     ------------------");
    for (int j = 1; j <= S.Num_Sect_Thrusts; ++j) {
        Write_Text_Line(fn_Format_Integer(j, 7) + std::string(9, ' ') +
                        fn_Format_Fixed(S.rd_Sect_Thrust(j), 12, 3, fn_Dec()));
    }
}

// The warning appears only when the curve for thrust j used every point of its table. The count it
// shows is S.i_Max_Curve_Points.
void Write_Too_Many_Points_Warning(int j) {
    if (!fn_Curve_Used_All_Points(j)) return;
    Write_Line_End();
    Write_Text_Line("Warning: " + fn_Format_Integer(S.i_Max_Curve_Points, 0) +
                    " values were calculated for moment-curvature for axial thrust " + fn_Format_Integer(j, 0) + ".");
    Write_Line_End();
    Write_Text_Line("This usually indicates that the pile is too weak or is under-reinforced,");
    Write_Text_Line("where all reinforcing steel has yielded.");
    Write_Text_Line("The input data should be examined and the amount of steel reinforcement ");
    Write_Text_Line("should be increased if necessary.");
    Write_Line_End();
}

