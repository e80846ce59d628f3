// The road of the section analysis. For each section: the set-up of its work
// record and its properties block, then the analysis of its type. A
// moment-curvature analysis runs in steps (set-up, thrust limits, each
// thrust level, the store of the curves), and each step's report lines are
// written after the step has left its numbers in the state, in the order
// the report, plot and runtime message files expect them. Every step that
// can fail is followed by a test of IERR.
#include "run/section_road.h"

#include "base/analysis_state.h"
#include "report/mphi_report_tables.h"
#include "report/mphi_results_report.h"
#include "report/section_analysis_report.h"
#include "report/section_curves_report.h"
#include "report/section_report.h"
#include "section/elastic_sections.h"
#include "section/moment_curvature.h"
#include "section/mphi_results.h"
#include "section/section_driver.h"

namespace {
constexpr int i_Moment_Curvature_Mode = 1;  // heading and legend of the level tables
}  // namespace

void Run_Moment_Curvature() {
    Start_Moment_Curvature();
    if (S.IERR > 0) return;
    Write_Prestress_Block();
    if (S.i_Shape_Code != i_Shape_Steel_Pipe) Write_Concrete_Properties();

    Apply_Section_Thrust_Limits();
    if (S.IERR > 0) return;
    Write_Thrust_Limit_Lines();
    Check_MvsEI_Report_Names();
    if (S.IERR > 0) return;

    Write_Thrust_List();
    Write_Run_Message_Legend(i_Moment_Curvature_Mode);
    for (int j = 1; j <= S.Num_Sect_Thrusts; ++j) {
        Prepare_Thrust_Level(j);
        if (S.IERR > 0) return;
        Write_Mphi_Table_Heading(i_Moment_Curvature_Mode);
        Compute_Thrust_Level(j);
        if (S.IERR > 0) return;
        if (!S.b_PrintSummaryOnly) Write_Mphi_Level_Rows(j);
        Write_Too_Many_Points_Warning(j);
    }

    Store_Mphi_Tables();
    Write_Mphi_Results();
}

void Run_Section_Analysis() {
    Set_Up_Section_Analysis();
    if (S.IERR > 0) return;
    Write_Section_Set_Up_Report();

    const int s = S.i_Section;
    switch (S.Section(s).i_Section_Type) {
        case i_Type_Elastic:
            Compute_Elastic_Section_Curves(s);
            Write_Elastic_Section_Curves(s);
            break;
        case i_Type_Elastic_Plastic:
            Compute_Elastic_Plastic_Section(s);
            Write_Elastic_Plastic_Section(s);
            break;
        case i_Type_User_Curves:
            Compute_User_Curve_Section(s);
            if (S.IERR > 0) return;
            Write_User_Curve_Section(s);
            return;
        default: Run_Moment_Curvature(); break;
    }
    if (S.IERR > 0) return;
    Keep_Section_Thrust_List(s);
}

void Section_Prepass(bool b_EI_Only) {
    for (S.i_Section = 1; S.i_Section <= S.Num_Sections; ++S.i_Section) {
        Write_Section_Start(b_EI_Only);
        Run_Section_Analysis();
        if (S.IERR > 0) return;
        Write_Section_Completed(b_EI_Only);
    }
}
