// The table of the layering correction in the output report: for every
// layer its top, its equivalent depth, whether it continues the layer above
// or lies in or below rock, and its integrals F0 and F1 of the ultimate
// resistance (depths in ft or m, integrals in lbs or kN).
#include "report/layering_correction_report.h"

#include "base/analysis_state.h"
#include "base/number_format.h"
#include "base/report_line.h"
#include "base/run_files.h"
#include "soil/py_units.h"

void Write_Layering_Correction_Table() {
    // The layer count is used unclamped to index every per-layer table below.
    const int n = S.i_Number_of_Layers;
    Write_Section_Title("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Write_Text_Line("         Top of    Equivalent                                                ");
    Write_Text_Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    Write_Text_Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    Write_Text_Line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
    // Only the USCS and SI codes get a unit line; any other code leaves the table without one.
    if (S.IUNITS == i_USCS) {
        Write_Text_Line("           ft          ft         Above    Rock Layer      lbs         lbs   ");
    } else if (S.IUNITS == i_SI) {
        Write_Text_Line("         meters      meters       Above    Rock Layer      kN          kN    ");
    }
    Write_Text_Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
    for (int L = 1; L <= n; ++L) {
        int w = 3;
        Write_Integer_Value(L, w);
        Write_Blanks(4);
        // The top and the equivalent depth both pass through fn_Depth_for_Print before they are
        // written.
        Write_Real_Value(fn_Depth_for_Print(S.X_Layer_Top_bph(L)), 10);
        Write_Blanks(2);
        Write_Real_Value(fn_Depth_for_Print(S.X_Eq_bgs(L)), 10);
        Write_Blanks(2);
        // The first layer has no layer above it to compare with.
        if (L == 1) {
            Files.Report.Put("    N.A.  ");
        } else {
            Files.Report.Put(S.b_Same_Type_As_Above(L) ? "    Yes   " : "    No    ");
        }
        Write_Blanks(2);
        // For a layer in or below rock both integral columns show N.A. For other layers F0 is
        // written, and F1 is written for every layer except the last.
        if (!S.b_Rock_Or_Below_Rock(L)) {
            Files.Report.Put("    No      ");
            Write_Real_Value(S.rd_F0_Layer(L), 10);
            Write_Blanks(2);
            if (L == n) {
                Files.Report.Put("    N.A.  ");
            } else {
                Write_Real_Value(S.rd_F1_Layer(L), 10);
            }
        } else {
            Files.Report.Put("    Yes   ");
            Write_Blanks(2);
            Files.Report.Put("    N.A.    ");
            Write_Blanks(2);
            Files.Report.Put("    N.A.    ");
        }
        Write_Line_End();
    }
    // Two empty lines follow the notes and close the section.
    Write_Text_Line("");
    Write_Text_Line("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    Write_Text_Line("       for Layer n. Layering correction equivalent depths are computed only ");
    Write_Text_Line("       for soil types with both shallow-depth and deep-depth expressions for ");
    Write_Text_Line("       peak lateral load transfer. These soil types are soft and stiff clays, ");
    Write_Text_Line("       non-liquefied sands, and cemented c-phi soil. ");
    Write_Text_Line("");
    Write_Text_Line("");
}
